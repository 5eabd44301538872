#include "services/shared/ImplServiceQdr_StatutEleve.h"

#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/Type_Eleve.h"
#include "model/shared/TableQdr_StatutEleve.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::shared {

using model::shared::TypeStatutEleve;

namespace {

model::shared::TXiStatutEleve& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiStatutEleve(); }

}  // namespace

TServiceStatutEleve::TRes TServiceStatutEleve::CreerSurModele(const mc::TypeStatutEleve& AStatutEleve,
                                                              Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiQDR), LigneQdrDe<TypeStatutEleve>(AStatutEleve));
  return {};
}

TServiceStatutEleve::TRes TServiceStatutEleve::Creer(const core::String& ALibelleLong, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(FBaseXiQDR), [&](TypeStatutEleve& s) { s.LibelleLong = ALibelleLong; });
  return {};
}

TServiceStatutEleve::TRes TServiceStatutEleve::ModifierLibelleLong(Cardinal ANumeroStatutEleve,
                                                                   const core::String& ALibelleLong) {
  ModifierArticle(Table(FBaseXiQDR), ANumeroStatutEleve, [&](TypeStatutEleve& s) { s.LibelleLong = ALibelleLong; });
  return {};
}

TServiceStatutEleve::TRes TServiceStatutEleve::ModifierLibelleCourt(Cardinal ANumeroStatutEleve,
                                                                    const core::String& ALibelleCourt) {
  ModifierArticle(Table(FBaseXiQDR), ANumeroStatutEleve, [&](TypeStatutEleve& s) { s.LibelleCourt = ALibelleCourt; });
  return {};
}

TServiceStatutEleve::TRes TServiceStatutEleve::ModifierCodeSconet(Cardinal ANumeroStatutEleve,
                                                                  const core::String& ACodeSconet) {
  ModifierArticle(Table(FBaseXiQDR), ANumeroStatutEleve, [&](TypeStatutEleve& s) { s.CodeSconet = ACodeSconet; });
  return {};
}

TServiceStatutEleve::TRes TServiceStatutEleve::Supprimer(Cardinal ANumeroStatutEleve) {
  using model::assessment::TypeGenreAnnee;
  auto& table = Table(FBaseXiQDR);
  table.VerifierReference(ANumeroStatutEleve, false);
  EnTransaction(*this, [&] {
    if (auto* vlq = BaseVlqDe(FBaseXiQDR))
      for (const TypeGenreAnnee annee : {TypeGenreAnnee::IA_Precedente, TypeGenreAnnee::IA_Encours})
        CascadeParArticle<mc::IServiceEleve>(
            *FListeProxies, vlq->XiEleve()->NumerosArticlesDeStatutEleveNumero(ANumeroStatutEleve, {annee}),
            [&](mc::IServiceEleve& s, Cardinal n) {
              LeverSiErreur(s.ModifierStatut(n, Enumere<mc::TypeGenreAnnee>(annee), 0));
            });
    table.DetruireCS(ANumeroStatutEleve);
  });
  return {};
}

}  // namespace services::shared

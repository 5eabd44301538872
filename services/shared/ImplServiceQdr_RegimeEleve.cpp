#include "services/shared/ImplServiceQdr_RegimeEleve.h"

#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/Type_Eleve.h"
#include "model/shared/TableQdr_RegimeEleve.h"
#include "services/shared/LignesContratsQdr.h"
#include "services/shared/ReferencesQdr.h"

namespace services::shared {

using model::shared::TypeRegimeEleve;
using model::shared::TypeRepasEleve;

namespace {

model::shared::TXiRegimeEleve& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiRegimeEleve(); }

TypeRepasEleve Repas(const mc::TypeRepasEleve& AGenre) { return LigneQdrDe<TypeRepasEleve>(AGenre); }

}  // namespace

void TServiceRegimeEleve::CreerSurModele(const mc::TypeRegimeEleve& ARegimeEleve, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiQDR), LigneQdrDe<TypeRegimeEleve>(ARegimeEleve));
}

TServiceRegimeEleve::TRes TServiceRegimeEleve::Creer(const core::String& ALibelleLong, const mc::TypeRepasEleve& AGenreRegime,
                                                     bool AInternat, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(FBaseXiQDR), [&](TypeRegimeEleve& r) {
    r.LibelleLong = ALibelleLong;
    r.GenreRegime = Repas(AGenreRegime);
    r.Internat = AInternat;
  });
  return {};
}

TServiceRegimeEleve::TRes TServiceRegimeEleve::ModifierLibelleLong(Cardinal ANumeroRegimeEleve,
                                                                   const core::String& ALibelleLong) {
  ModifierArticle(Table(FBaseXiQDR), ANumeroRegimeEleve, [&](TypeRegimeEleve& r) { r.LibelleLong = ALibelleLong; });
  return {};
}

TServiceRegimeEleve::TRes TServiceRegimeEleve::ModifierLibelleCourt(Cardinal ANumeroRegimeEleve,
                                                                    const core::String& ALibelleCourt) {
  ModifierArticle(Table(FBaseXiQDR), ANumeroRegimeEleve, [&](TypeRegimeEleve& r) { r.LibelleCourt = ALibelleCourt; });
  return {};
}

TServiceRegimeEleve::TRes TServiceRegimeEleve::ModifierGenre(Cardinal ANumeroRegimeEleve, const mc::TypeRepasEleve& AGenre) {
  ModifierArticle(Table(FBaseXiQDR), ANumeroRegimeEleve, [&](TypeRegimeEleve& r) { r.GenreRegime = Repas(AGenre); });
  return {};
}

TServiceRegimeEleve::TRes TServiceRegimeEleve::ModifierCodeSconet(Cardinal ANumeroRegimeEleve,
                                                                  const core::String& ACodeSconet) {
  ModifierArticle(Table(FBaseXiQDR), ANumeroRegimeEleve, [&](TypeRegimeEleve& r) { r.CodeSconet = ACodeSconet; });
  return {};
}

TServiceRegimeEleve::TRes TServiceRegimeEleve::ModifierInternat(Cardinal ANumeroRegimeEleve, bool AInternat) {
  ModifierArticle(Table(FBaseXiQDR), ANumeroRegimeEleve, [&](TypeRegimeEleve& r) { r.Internat = AInternat; });
  return {};
}

TServiceRegimeEleve::TRes TServiceRegimeEleve::Supprimer(Cardinal ANumeroRegimeEleve) {
  using model::assessment::TypeGenreAnnee;
  auto& table = Table(FBaseXiQDR);
  table.VerifierReference(ANumeroRegimeEleve, false);
  EnTransaction(*this, [&] {
    if (auto* vlq = BaseVlqDe(FBaseXiQDR))
      DetacherTableau<mc::IServiceEleve>(
          *FListeProxies,
          vlq->XiEleve()->NumerosArticlesDeRegimeNumero(ANumeroRegimeEleve,
                                                         {TypeGenreAnnee::IA_Precedente, TypeGenreAnnee::IA_Encours}),
          &mc::IServiceEleve::ModifierRegimeTableau);
    table.DetruireCS(ANumeroRegimeEleve);
  });
  return {};
}

}  // namespace services::shared

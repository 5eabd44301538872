#include "services/shared/ImplServiceQdr_Provenance.h"

#include "model/assessment/TableVlq_Eleve.h"
#include "model/shared/TableQdr_Provenance.h"
#include "services/shared/LignesContratsQdr.h"
#include "services/shared/ReferencesQdr.h"

namespace services::shared {

using model::shared::TypeProvenance;

namespace {

model::shared::TXiProvenance& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiProvenance(); }

}  // namespace

void TServiceProvenance::CreerSurModele(const mc::TypeProvenance& AProvenance, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiQDR), LigneQdrDe<TypeProvenance>(AProvenance));
}

void TServiceProvenance::Creer(const core::String& ALibelleLong, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(FBaseXiQDR), [&](TypeProvenance& p) { p.LibelleLong = ALibelleLong; });
}

void TServiceProvenance::ModifierLibelleLong(Cardinal ANumeroProvenance, const core::String& ALibelleLong) {
  ModifierArticle(Table(FBaseXiQDR), ANumeroProvenance, [&](TypeProvenance& p) { p.LibelleLong = ALibelleLong; });
}

void TServiceProvenance::ModifierLibelleCourt(Cardinal ANumeroProvenance, const core::String& ALibelleCourt) {
  ModifierArticle(Table(FBaseXiQDR), ANumeroProvenance, [&](TypeProvenance& p) { p.LibelleCourt = ALibelleCourt; });
}

void TServiceProvenance::ModifierCodeSconet(Cardinal ANumeroProvenance, const core::String& ACodeSconet) {
  ModifierArticle(Table(FBaseXiQDR), ANumeroProvenance, [&](TypeProvenance& p) { p.CodeSconet = ACodeSconet; });
}

void TServiceProvenance::Supprimer(Cardinal ANumeroProvenance) {
  auto& table = Table(FBaseXiQDR);
  table.VerifierReference(ANumeroProvenance, false);
  EnTransaction(*this, [&] {
    if (auto* vlq = BaseVlqDe(FBaseXiQDR))
      DetacherTableau<mc::IServiceEleve>(*FListeProxies, vlq->XiEleve()->NumerosArticlesDeProvenanceNumero(ANumeroProvenance),
                                         &mc::IServiceEleve::ModifierProvenanceTableau);
    table.DetruireCS(ANumeroProvenance);
  });
}

}  // namespace services::shared

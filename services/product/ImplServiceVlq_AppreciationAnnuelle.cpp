#include "services/product/ImplServiceVlq_AppreciationAnnuelle.h"

#include "model/assessment/TableVlq_AppreciationAnnuelle.h"
#include "services/product/LignesContrats.h"

namespace services::product {

namespace ma = model::assessment;

namespace {
ma::TXiAppreciationAnnuelle& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiAppreciationAnnuelle(); }
}  // namespace

TServiceAppreciationAnnuelle::TResultat TServiceAppreciationAnnuelle::CreerSurModele(
    const mc::TypeAppreciationAnnuelle& AAppreciationAnnuelle, Cardinal& ANumeroCree) {
  ANumeroCree =
      shared::CreerSurModele(Table(FBaseXiVlq), LigneDe<ma::TypeAppreciationAnnuelle>(AAppreciationAnnuelle));
  return {};
}

TServiceAppreciationAnnuelle::TResultat TServiceAppreciationAnnuelle::Creer(Cardinal ANumeroEleve,
                                                                            Cardinal ANumeroMetaMatiere,
                                                                            Cardinal ANumeroNiveau,
                                                                            Cardinal ANumeroService,
                                                                            const core::String& ALibelle,
                                                                            Cardinal& ANumeroCree) {
  auto& b = BaseVlq(FBaseXiVlq);
  b.XiEleve()->VerifierReference(ANumeroEleve, false);
  b.XiNiveau()->VerifierReference(ANumeroNiveau, false);
  b.XiMetaMatiere()->VerifierReference(ANumeroMetaMatiere, true);
  b.XiService()->VerifierReference(ANumeroService, true);
  ANumeroCree = shared::CreerArticle(Table(FBaseXiVlq), [&](ma::TypeAppreciationAnnuelle& a) {
    a.NumeroEleve = ANumeroEleve;
    a.NumeroMetaMatiere = ANumeroMetaMatiere;
    a.NumeroNiveau = ANumeroNiveau;
    a.NumeroService = ANumeroService;
    a.Libelle = ALibelle;
  });
  return {};
}

TServiceAppreciationAnnuelle::TResultat TServiceAppreciationAnnuelle::Modifier(
    Cardinal ANumeroAppreciationAnnuelle, const mc::TypeAppreciationAnnuelle& AAppreciationAnnuelle) {
  shared::ModifierEnregistrement(Table(FBaseXiVlq), ANumeroAppreciationAnnuelle,
                                 LigneDe<ma::TypeAppreciationAnnuelle>(AAppreciationAnnuelle));
  return {};
}

TServiceAppreciationAnnuelle::TResultat TServiceAppreciationAnnuelle::ModifierLibelle(
    Cardinal ANumeroAppreciationAnnuelle, const core::String& ALibelle) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroAppreciationAnnuelle,
                          [&](ma::TypeAppreciationAnnuelle& a) { a.Libelle = ALibelle; });
  return {};
}

TServiceAppreciationAnnuelle::TResultat TServiceAppreciationAnnuelle::Supprimer(Cardinal ANumeroAppreciationAnnuelle) {
  auto& table = Table(FBaseXiVlq);
  table.VerifierReference(ANumeroAppreciationAnnuelle, false);
  table.DetruireCS(ANumeroAppreciationAnnuelle);
  return {};
}

}  // namespace services::product

#include "services/product/ImplServiceVlq_AppreciationGenerique.h"

#include "model/assessment/TableVlq_AppreciationGenerique.h"
#include "services/product/LignesContrats.h"

namespace services::product {

namespace ma = model::assessment;

namespace {
ma::TXiAppreciationGenerique& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiAppreciationGenerique(); }
}  // namespace

TServiceAppreciationGenerique::TResultat TServiceAppreciationGenerique::CreerSurModele(
    const mc::TypeAppreciationGenerique& AAppreciationGenerique, Cardinal& ANumeroCree) {
  ANumeroCree =
      shared::CreerSurModele(Table(FBaseXiVlq), LigneDe<ma::TypeAppreciationGenerique>(AAppreciationGenerique));
  return {};
}

TServiceAppreciationGenerique::TResultat TServiceAppreciationGenerique::Creer(Cardinal ANumeroFamilleGenerique,
                                                                              const core::String& ALibelle,
                                                                              Cardinal ANumeroProfesseur,
                                                                              Cardinal& ANumeroCree) {
  auto& b = BaseVlq(FBaseXiVlq);
  b.XiFamilleGenerique()->VerifierReference(ANumeroFamilleGenerique, false);
  b.XiProfesseur()->VerifierReference(ANumeroProfesseur, true);
  ANumeroCree = shared::CreerArticle(Table(FBaseXiVlq), [&](ma::TypeAppreciationGenerique& a) {
    a.NumeroFamilleGenerique = ANumeroFamilleGenerique;
    a.Libelle = ALibelle;
    a.NumeroProfesseur = ANumeroProfesseur;
  });
  return {};
}

TServiceAppreciationGenerique::TResultat TServiceAppreciationGenerique::ModifierLibelle(
    Cardinal ANumeroAppreciationGenerique, const core::String& ALibelle) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroAppreciationGenerique,
                          [&](ma::TypeAppreciationGenerique& a) { a.Libelle = ALibelle; });
  return {};
}

TServiceAppreciationGenerique::TResultat TServiceAppreciationGenerique::Supprimer(Cardinal ANumeroAppreciationGenerique) {
  auto& table = Table(FBaseXiVlq);
  table.VerifierReference(ANumeroAppreciationGenerique, false);
  table.DetruireCS(ANumeroAppreciationGenerique);
  return {};
}

TServiceAppreciationGenerique::TResultat TServiceAppreciationGenerique::SupprimerTableau(
    const core::TCardinalDynArray& ATableauAppreciationGeneriques, TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiVlq), ATableauAppreciationGeneriques, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::product

#include "services/product/ImplServiceVlq_RelationTravailAFaireEleve.h"

namespace services::product {

namespace sl = model::schoollife;

TServiceRelationTravailAFaireEleve::TResultat TServiceRelationTravailAFaireEleve::CreerSurModele(
    const mc::TypeRelationTravailAFaireEleve& ARelation, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(), LigneDe<sl::TypeRelationTravailAFaireEleve>(ARelation));
  return {};
}

TServiceRelationTravailAFaireEleve::TResultat TServiceRelationTravailAFaireEleve::Creer(Cardinal ANumeroEleve,
                                                                                        Cardinal ANumeroTravailAFaire,
                                                                                        core::TDateTime ADateRealisation,
                                                                                        Cardinal& ANumeroCree) {
  auto& b = BaseVlq(FBaseXiVlq);
  b.XiEleve()->VerifierReference(ANumeroEleve, false);
  b.XiTravailAFaire()->VerifierReference(ANumeroTravailAFaire, false);
  ANumeroCree = shared::CreerArticle(Table(), [&](sl::TypeRelationTravailAFaireEleve& r) {
    r.NumeroEleve = ANumeroEleve;
    r.NumeroTravailAFaire = ANumeroTravailAFaire;
    r.DateRealisation = ADateRealisation;
  });
  return {};
}

TServiceRelationTravailAFaireEleve::TResultat TServiceRelationTravailAFaireEleve::ModifierDateRealisation(
    Cardinal ANumero, core::TDateTime ADateRealisation) {
  shared::ModifierArticle(Table(), ANumero,
                          [&](sl::TypeRelationTravailAFaireEleve& r) { r.DateRealisation = ADateRealisation; });
  return {};
}

TServiceRelationTravailAFaireEleve::TResultat TServiceRelationTravailAFaireEleve::Supprimer(Cardinal ANumero) {
  Table().VerifierReference(ANumero, false);
  Table().DetruireCS(ANumero);
  return {};
}

TServiceRelationTravailAFaireEleve::TResultat TServiceRelationTravailAFaireEleve::SupprimerTableau(
    const core::TCardinalDynArray& ATableau, TOption AOption) {
  return shared::SupprimerTableau(Table(), ATableau, AOption, [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::product

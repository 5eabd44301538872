#include "services/product/ImplServiceVlq_ModeleTravailAFaire.h"

#include "services/shared/LignesContratsQdr.h"

namespace services::product {

namespace sl = model::schoollife;

TServiceModeleTravailAFaire::TResultat TServiceModeleTravailAFaire::CreerSurModele(const mc::TypeModeleTravailAFaire& AModele,
                                                                                   Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(), LigneDe<sl::TypeModeleTravailAFaire>(AModele));
  return {};
}

TServiceModeleTravailAFaire::TResultat TServiceModeleTravailAFaire::Creer(Cardinal ANumeroProfesseur,
                                                                          const core::String& ALibelle,
                                                                          mc::TypeGenreTravailAFaire AGenreTAF,
                                                                          Cardinal& ANumeroCree) {
  BaseVlq(FBaseXiVlq).XiProfesseur()->VerifierReference(ANumeroProfesseur, true);
  ANumeroCree = shared::CreerArticle(Table(), [&](sl::TypeModeleTravailAFaire& m) {
    m.NumeroProfesseur = ANumeroProfesseur;
    m.Libelle = ALibelle;
    m.GenreTAF = shared::Enumere<sl::TypeGenreTravailAFaire>(AGenreTAF);
  });
  return {};
}

TServiceModeleTravailAFaire::TResultat TServiceModeleTravailAFaire::ModifierLibelle(Cardinal ANumero,
                                                                                    const core::String& ALibelle) {
  shared::ModifierArticleModifiable(Table(), ANumero, [&](sl::TypeModeleTravailAFaire& m) { m.Libelle = ALibelle; });
  return {};
}

TServiceModeleTravailAFaire::TResultat TServiceModeleTravailAFaire::Supprimer(Cardinal ANumero) {
  VerifierSupprimable(Table(), ANumero);
  Table().DetruireCS(ANumero);
  return {};
}

TServiceModeleTravailAFaire::TResultat TServiceModeleTravailAFaire::SupprimerTableau(const core::TCardinalDynArray& ATableau,
                                                                                     TOption AOption) {
  return shared::SupprimerTableau(Table(), ATableau, AOption, [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::product

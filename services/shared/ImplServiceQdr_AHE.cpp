#include "services/shared/ImplServiceQdr_AHE.h"

#include "model/shared/TableQdr_AHE.h"

namespace services::shared {

using model::shared::TypeAHE;

void TServiceAHE::CreerSurModele(const mc::TypeAHE& AAHE, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(), LigneQdrDe<TypeAHE>(AAHE));
}

void TServiceAHE::ModifierCode(Cardinal ANumeroAHE, const String& ACode) {
  ModifierArticle(Table(), ANumeroAHE, [&](TypeAHE& a) { a.Code = ACode; });
}

void TServiceAHE::ModifierLibelle(Cardinal ANumeroAHE, const String& ALibelle) {
  ModifierArticle(Table(), ANumeroAHE, [&](TypeAHE& a) { a.Libelle = ALibelle; });
}

void TServiceAHE::ModifierLibelleLong(Cardinal ANumeroAHE, const String& ALibelleLong) {
  ModifierArticle(Table(), ANumeroAHE, [&](TypeAHE& a) { a.LibelleLong = ALibelleLong; });
}

void TServiceAHE::ModifierGenre(Cardinal ANumeroAHE, mc::TypeGenreAHE AGenre) {
  ModifierArticle(Table(), ANumeroAHE, [&](TypeAHE& a) { a.Genre = Enumere<model::shared::TypeGenreAHE>(AGenre); });
}

TRef<core::IResultat> TServiceAHE::ModifierGenreTableau(const core::TCardinalDynArray& ATableauAHE,
                                                        mc::TypeGenreAHE AGenre, TypeOptionOperationTableau AOption) {
  return ModifierTableau(Table(), ATableauAHE, AOption, [&](Cardinal n) { ModifierGenre(n, AGenre); });
}

void TServiceAHE::ModifierDepuisGEP(Cardinal ANumeroAHE, bool ADepuisGEP) {
  ModifierArticle(Table(), ANumeroAHE, [&](TypeAHE& a) { a.DepuisGEP = ADepuisGEP; });
}

TRef<core::IResultat> TServiceAHE::ModifierDepuisGEPTableau(const core::TCardinalDynArray& ATableauAHE,
                                                            bool ADepuisGEP, TypeOptionOperationTableau AOption) {
  return ModifierTableau(Table(), ATableauAHE, AOption, [&](Cardinal n) { ModifierDepuisGEP(n, ADepuisGEP); });
}

void TServiceAHE::Supprimer(Cardinal ANumeroAHE) {
  EnTransaction(*this, [&] {
    Table().VerifierReference(ANumeroAHE, false);
    Table().DetruireCS(ANumeroAHE);
  });
}

}  // namespace services::shared

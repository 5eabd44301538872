#include "services/shared/ImplServiceQdr_Site.h"

#include "model/shared/TableQdr_Site.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::shared {

using model::shared::TypeSite;

namespace {

model::shared::TXiSite& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiSite(); }

}  // namespace

void TServiceSite::CreerSurModele(const mc::TypeSite& ASite, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiQDR), LigneQdrDe<TypeSite>(ASite));
}

void TServiceSite::Creer(const core::String& ANom, core::Integer ACouleur, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(FBaseXiQDR), [&](TypeSite& s) {
    s.Nom = ANom;
    s.Couleur = ACouleur;
  });
}

void TServiceSite::ModifierNom(Cardinal ANumeroSite, const core::String& ANom) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroSite, [&](TypeSite& s) { s.Nom = ANom; });
}

void TServiceSite::ModifierCouleur(Cardinal ANumeroSite, core::Integer ACouleur) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroSite, [&](TypeSite& s) { s.Couleur = ACouleur; });
}

TServiceSite::TRes TServiceSite::ModifierCouleurTableau(const TNumeros& ATableauSites, core::Integer ACouleur,
                                                        TOption AOption) {
  return ModifierTableauEchecs(Table(FBaseXiQDR), ATableauSites, AOption,
                               [&](Cardinal n) { ModifierCouleur(n, ACouleur); });
}

void TServiceSite::Supprimer(Cardinal ANumeroSite) {
  auto& table = Table(FBaseXiQDR);
  table.VerifierReference(ANumeroSite, false);
  SupprimerArticle(*this, table, ANumeroSite, [] {});
}

TServiceSite::TRes TServiceSite::SupprimerTableau(const TNumeros& ATableauSites, TOption AOption) {
  return SupprimerTableauEchecs(Table(FBaseXiQDR), ATableauSites, AOption, [&](Cardinal n) { Supprimer(n); });
}

void TServiceSite::ModifierGenreActivation(mc::TypeGenreActivation) {}
void TServiceSite::ModifierActivationPause(Cardinal, bool) {}
void TServiceSite::ModifierPositionPause(Cardinal, Cardinal) {}
void TServiceSite::ModifierMaxChangementsProfs(Cardinal) {}
void TServiceSite::ModifierMaxChangementsEleves(Cardinal) {}

}  // namespace services::shared

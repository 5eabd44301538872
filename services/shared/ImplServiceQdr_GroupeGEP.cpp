#include "services/shared/ImplServiceQdr_GroupeGEP.h"

#include "model/shared/TableQdr_GroupeGEP.h"

namespace services::shared {

using G = ms::TypeGroupeGEP;

void TServiceGroupeGEP::CreerSurModele(const mc::TypeGroupeGEP& AGroupeGEP, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(), LigneQdrDe<G>(AGroupeGEP));
}

void TServiceGroupeGEP::Creer(Cardinal ANumeroEtablissementBase, const String& ANom, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(), [&](G& g) {
    g.NumeroEtablissementBase = ANumeroEtablissementBase;
    g.Nom = ANom;
  });
}

void TServiceGroupeGEP::ModifierNom(Cardinal ANumeroGroupeGEP, const String& ANom) {
  ModifierArticle(Table(), ANumeroGroupeGEP, [&](G& g) { g.Nom = ANom; });
}

void TServiceGroupeGEP::ModifierEffectif(Cardinal ANumeroGroupeGEP, Cardinal AEffectif) {
  ModifierArticle(Table(), ANumeroGroupeGEP, [&](G& g) { g.Effectif = AEffectif; });
}

void TServiceGroupeGEP::ModifierTraite(Cardinal ANumeroGroupeGEP, bool ATraite) {
  ModifierArticle(Table(), ANumeroGroupeGEP, [&](G& g) { g.Traite = ATraite; });
}

void TServiceGroupeGEP::ModifierANFF(Cardinal ANumeroGroupeGEP, const String& AANFF) {
  ModifierArticle(Table(), ANumeroGroupeGEP, [&](G& g) { g.ANFF = AANFF; });
}

void TServiceGroupeGEP::ModifierEtablissementBase(Cardinal ANumeroGroupeGEP, Cardinal ANumeroEtablissementBase) {
  VerifierReference(*BaseQdr(FBaseXiQDR).XiEtablissementBase(), ANumeroEtablissementBase, false);
  ModifierArticle(Table(), ANumeroGroupeGEP, [&](G& g) { g.NumeroEtablissementBase = ANumeroEtablissementBase; });
}

void TServiceGroupeGEP::ModifierContrat(Cardinal ANumeroGroupeGEP, Cardinal ANumeroContrat) {
  VerifierReference(*BaseQdr(FBaseXiQDR).XiContrat(), ANumeroContrat, true);
  ModifierArticle(Table(), ANumeroGroupeGEP, [&](G& g) { g.NumeroContrat = ANumeroContrat; });
}

TRef<core::IResultat> TServiceGroupeGEP::ModifierContratTableau(const core::TCardinalDynArray& ATableauGroupes,
                                                                Cardinal ANumeroContrat,
                                                                TypeOptionOperationTableau AOption) {
  return ModifierTableau(Table(), ATableauGroupes, AOption, [&](Cardinal n) { ModifierContrat(n, ANumeroContrat); });
}

void TServiceGroupeGEP::Supprimer(Cardinal ANumeroGroupeGEP) {
  VerifierReference(Table(), ANumeroGroupeGEP, false);
  EnTransaction(*this, [&] { Table().DetruireCS(ANumeroGroupeGEP); });
}

TRef<core::IResultat> TServiceGroupeGEP::SupprimerTableau(const core::TCardinalDynArray& ATableauGroupesGEP,
                                                          TypeOptionOperationTableau AOption) {
  return shared::SupprimerTableau(Table(), ATableauGroupesGEP, AOption, [&](Cardinal n) { Supprimer(n); });
}

}  // namespace services::shared

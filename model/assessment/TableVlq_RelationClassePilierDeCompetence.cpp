#include "model/assessment/TableVlq_RelationClassePilierDeCompetence.h"

#include <algorithm>

#include "model/assessment/TableVlq_Classe.h"
#include "model/shared/TableQdr_Palier.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"

QUORVEL_TABLE_INSTANCIEE(model::assessment::TypeRelationClassePilierDeCompetence);

namespace model::assessment {

using R = TypeRelationClassePilierDeCompetence;
using model::shared::TypeOrigineCreationPilier;

void TXiRelationClassePilierDeCompetence_Base::InitialiserReferencement() {
  TXiConvention::InitialiserReferencement();
  DeclarerReferences({{u"NumeroClasse", FTableClasse, false},
                      {u"NumeroPalier", FTablePalier, false},
                      {u"NumeroPilierDeCompetence", FTablePilierDeCompetence, false}});
}

TCardinalDynArray TXiRelationClassePilierDeCompetence_Base::NumerosArticlesDePalierNumero(Cardinal ANumero) {
  TCardinalDynArray r;
  for (const Cardinal n : *this)
    if (Lire(n)->NumeroPalier == ANumero) r.push_back(n);
  return r;
}

TCardinalDynArray TXiRelationClassePilierDeCompetence::NumerosArticlesDeClasseEtPilier(Cardinal ANumeroClasse,
                                                                                      Cardinal ANumeroPilier) {
  R cle{};
  cle.NumeroClasse = ANumeroClasse;
  cle.NumeroPilierDeCompetence = ANumeroPilier;
  return FIndexParClassePilierDeCompetenceEtPalier->TrouverNumeros(cle, 2);
}

TCardinalDynArray TXiRelationClassePilierDeCompetence::NumerosArticlesDeClasseEtPalier(Cardinal ANumeroClasse,
                                                                                      Cardinal ANumeroPalier) {
  TCardinalDynArray r;
  for (const Cardinal n : NumerosArticlesDeClasseNumero(ANumeroClasse))
    if (Lire(n)->NumeroPalier == ANumeroPalier) r.push_back(n);
  return r;
}

TCardinalDynArray TXiRelationClassePilierDeCompetence::NumerosArticlesDePilierEtPalier(Cardinal ANumeroPilier,
                                                                                      Cardinal ANumeroPalier) {
  R cle{};
  cle.NumeroPilierDeCompetence = ANumeroPilier;
  cle.NumeroPalier = ANumeroPalier;
  return FIndexParPilierDeCompetencePalierEtClasse->TrouverNumeros(cle, 2);
}

TCardinalDynArray TXiRelationClassePilierDeCompetence::NumerosClasseDePilierNumero(Cardinal ANumeroPilier) {
  TCardinalDynArray r;
  for (const Cardinal n : NumerosArticlesDePilierDeCompetenceNumero(ANumeroPilier)) {
    const Cardinal classe = Lire(n)->NumeroClasse;
    if (std::find(r.begin(), r.end(), classe) == r.end()) r.push_back(classe);
  }
  return r;
}

TCardinalDynArray TXiRelationClassePilierDeCompetence::NumerosClasseDePilierEtPalier(Cardinal ANumeroPilierDeCompetence,
                                                                                    Cardinal ANumeroPalier) {
  return ValeursDe(&R::NumeroClasse, NumerosArticlesDePilierEtPalier(ANumeroPilierDeCompetence, ANumeroPalier));
}

TCardinalDynArray TXiRelationClassePilierDeCompetence::NumerosPiliersDeClasse(Cardinal ANumeroClasse) {
  TCardinalDynArray r;
  // Index 2 keeps a class's rows of one pillar together.
  for (const Cardinal n : NumerosArticlesDeClasseNumero(ANumeroClasse)) {
    const Cardinal pilier = Lire(n)->NumeroPilierDeCompetence;
    if (r.empty() || r.back() != pilier) r.push_back(pilier);
  }
  return r;
}

TCardinalDynArray TXiRelationClassePilierDeCompetence::PiliersTriesParOrdre(Cardinal ANumeroClasse, TypeTri ATri) {
  TCardinalDynArray r;
  if (!FTablePilierDeCompetence) return r;
  const TCardinalDynArray siens = NumerosPiliersDeClasse(ANumeroClasse);
  for (const Cardinal p : FTablePilierDeCompetence->NumerosArticlesTriesParOrdre()) {
    if (!std::binary_search(siens.begin(), siens.end(), p)) continue;
    const bool perso = FTablePilierDeCompetence->LePilierDeCompetenceEstUnPilierPerso(p);
    if (ATri == TypeTri::Tous || (ATri == TypeTri::Persos) == perso) r.push_back(p);
  }
  return r;
}

TCardinalDynArray TXiRelationClassePilierDeCompetence::NumerosPiliersDeClasseTriesParOrdre(Cardinal ANumeroClasse,
                                                                                          bool AAvecPiliersPerso) {
  return PiliersTriesParOrdre(ANumeroClasse, AAvecPiliersPerso ? TypeTri::Tous : TypeTri::SocleCommun);
}

TCardinalDynArray TXiRelationClassePilierDeCompetence::NumerosPiliersPersosDeClasseTriesParOrdre(Cardinal ANumeroClasse) {
  return PiliersTriesParOrdre(ANumeroClasse, TypeTri::Persos);
}

TCardinalDynArray TXiRelationClassePilierDeCompetence::NumerosPaliersDeClasseEtPilier(Cardinal ANumeroClasse,
                                                                                     Cardinal ANumeroPilierDeCompetence) {
  return ValeursDe(&R::NumeroPalier, NumerosArticlesDeClasseEtPilier(ANumeroClasse, ANumeroPilierDeCompetence));
}

TCardinalDynArray TXiRelationClassePilierDeCompetence::NumerosArticlesLVEDeClasse(Cardinal ANumeroClasse) {
  const Cardinal lve = FTablePilierDeCompetence ? FTablePilierDeCompetence->GetNumeroLVEA2() : 0;
  return lve == 0 ? TCardinalDynArray{} : NumerosArticlesDeClasseEtPilier(ANumeroClasse, lve);
}

bool TXiRelationClassePilierDeCompetence::ExistePilierDePalier(Cardinal ANumeroPalier, bool APerso) {
  if (!FTablePilierDeCompetence) return false;
  for (const Cardinal n : NumerosArticlesDePalierNumero(ANumeroPalier)) {
    const auto* pilier = FTablePilierDeCompetence->Lire(Lire(n)->NumeroPilierDeCompetence);
    if (pilier && (pilier->OrigineCreation == TypeOrigineCreationPilier::OCPIL_Utilisateur) == APerso) return true;
  }
  return false;
}

}  // namespace model::assessment

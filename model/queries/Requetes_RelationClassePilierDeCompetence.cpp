#include "model/queries/Requetes_RelationClassePilierDeCompetence.h"

#include "model/queries/ListeDistincte.h"

namespace model::queries {

bool TRequetesRelationClassePilierDeCompetence::PilierDuMode(Cardinal ANumeroPilier, TypeModeRecap AModeRecap) const {
  switch (AModeRecap) {
    case TypeModeRecap::mPiliersSocleCom1:
      return !FXiPilierDeCompetence->LePilierDeCompetenceEstUnPilierPerso(ANumeroPilier);
    case TypeModeRecap::mPiliersPersos:
      return FXiPilierDeCompetence->LePilierDeCompetenceEstUnPilierPerso(ANumeroPilier);
    default:
      return true;
  }
}

TCardinalDynArray TRequetesRelationClassePilierDeCompetence::NumerosArticlesNiveauxDePalier(Cardinal ANumeroPalier,
                                                                                          TypeModeRecap AModeRecap) {
  TListeDistincte r;
  for (const Cardinal n : FXiRelationClassePilierDeCompetence->NumerosArticlesDePalierNumero(ANumeroPalier)) {
    const model::assessment::TypeRelationClassePilierDeCompetence* rel = FXiRelationClassePilierDeCompetence->Lire(n);
    if (!rel || !PilierDuMode(rel->NumeroPilierDeCompetence, AModeRecap)) continue;
    if (const model::assessment::TypeClasse* c = FXiClasse->Lire(rel->NumeroClasse)) r.Ajouter(c->NumeroNiveau);
  }
  return r.Extraire();
}

TCardinalDynArray TRequetesRelationClassePilierDeCompetence::NumeroArticlesClassesDePalierEtNiveau(
    Cardinal ANumeroPalier, Cardinal ANumeroNiveau, TypeModeRecap AModeRecap) {
  TListeDistincte r;
  for (const Cardinal classe : FXiClasse->NumerosArticlesDeNiveauNumero(ANumeroNiveau)) {
    bool retenue = false;
    for (const Cardinal n :
         FXiRelationClassePilierDeCompetence->NumerosArticlesDeClasseEtPalier(classe, ANumeroPalier)) {
      if (PilierDuMode(FXiRelationClassePilierDeCompetence->Lire(n)->NumeroPilierDeCompetence, AModeRecap)) {
        retenue = true;
        break;
      }
    }
    if (retenue) r.Ajouter(classe);
  }
  return r.Extraire();
}

}  // namespace model::queries

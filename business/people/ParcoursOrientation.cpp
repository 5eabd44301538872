#include "business/people/ParcoursOrientation.h"

#include "model/schoollife/TableVlq_RelationOptionEtablissement.h"
#include "model/schoollife/TableVlq_RelationSpecialiteEtablissement.h"
#include "model/schoollife/TableVlq_RelationSpecialiteOption.h"
#include "model/schoollife/TableVlq_Specialite.h"
#include "model/shared/TableQdr_Etablissement.h"
#include "model/shared/TableQdr_Orientation.h"

namespace business::people {

namespace {

// ATable positioned on each row of ACibles in turn for the callback.
template <class T>
bool Parcourir(objectdb::TXiClientServeur<T>* ATable, const TCardinalDynArray& ACibles, const TRappelParcours& ARappel) {
  if (!ATable || ACibles.empty()) return false;
  TSauvegardeCurseur<T> garde(ATable);
  for (const Cardinal n : ACibles) {
    if (!ATable->AccederParNumero(n)) continue;
    if (ARappel()) return true;
  }
  return false;
}

// The current row's number of a table, 0 when it is on none or missing.
template <class T>
Cardinal Courant(objectdb::TXiClientServeur<T>* ATable) {
  return ATable && ATable->Existe(ATable->NumArticleCourant) ? ATable->NumArticleCourant : 0;
}

TBaseXiVlq* Base() { return BaseXiVlqCouranteOuNul(); }

}  // namespace

bool ParcourirEtablissementsDeLaRelationSpecialiteOptionCourante(const TRappelParcours& ARappel) {
  TBaseXiVlq* b = Base();
  if (!b || !b->XiRelationOptionEtablissement()) return false;
  const Cardinal paire = Courant(b->XiRelationSpecialiteOption());
  if (!paire) return false;
  return Parcourir(b->XiEtablissement(),
                   b->XiRelationOptionEtablissement()->NumerosEtablissementsDeRelationSpecialiteOptionNumero(paire), ARappel);
}

bool ParcourirEtablissementsDeLaSpecialiteCourante(const TRappelParcours& ARappel) {
  TBaseXiVlq* b = Base();
  if (!b || !b->XiRelationSpecialiteEtablissement()) return false;
  const Cardinal specialite = Courant(b->XiSpecialite());
  if (!specialite) return false;
  return Parcourir(b->XiEtablissement(),
                   b->XiRelationSpecialiteEtablissement()->NumerosEtablissementsDeSpecialiteNumero(specialite), ARappel);
}

bool ParcourirSpecialitesDeLOrientationCourante(const TRappelParcours& ARappel) {
  TBaseXiVlq* b = Base();
  if (!b || !b->XiSpecialite()) return false;
  const Cardinal orientation = Courant(b->XiOrientation());
  if (!orientation) return false;
  return Parcourir(b->XiSpecialite(), b->XiSpecialite()->NumerosArticlesDOrientationNumero(orientation), ARappel);
}

Cardinal NombreSpecialitesDeLOrientation(Cardinal ANumeroOrientation) {
  TBaseXiVlq* b = Base();
  if (!b || !b->XiSpecialite() || ANumeroOrientation == 0) return 0;
  return static_cast<Cardinal>(b->XiSpecialite()->NumerosArticlesDOrientationNumero(ANumeroOrientation).size());
}

}  // namespace business::people

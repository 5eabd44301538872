#include "business/people/ParcoursRelations.h"

#include "business/assessment/BaseVlqCourante.h"
#include "business/people/EnveloppesServices.h"
#include "model/assessment/TableVlq_RelationEtablissementLV1.h"
#include "model/schoollife/TableVlq_RelationOrientationEtablissement.h"
#include "model/schoollife/TableVlq_RelationSpecialiteOption.h"
#include "model/schoollife/TableVlq_Specialite.h"
#include "model/shared/TableQdr_Etablissement.h"
#include "model/shared/TableQdr_InternetRelationRepasAliment.h"
#include "model/shared/TableQdr_LV1.h"
#include "model/shared/TableQdr_Option.h"
#include "model/shared/TableQdr_Orientation.h"
#include "objectdb/NetBase.h"

namespace business::people {

namespace {

// The relations whose first number field is ACourant's current row, in
// that index's order; the relation table and the target table on each.
template <class R, class T>
bool ParcourirCibles(objectdb::TXiClientServeur<R>* ARelations, objectdb::TIndexComparaison<R>* AIndex,
                     Cardinal R::*ACle, const objectdb::TXiCourant* ACourant, Cardinal R::*ACible, T* ACibles,
                     const TRappelParcours& ARappel) {
  if (!ARelations || !ACourant) return false;
  R cle{};
  cle.*ACle = ACourant->NumArticleCourant;
  const TCardinalDynArray relations = AIndex->TrouverNumeros(cle, 1);
  TSauvegardeCurseur garde(ARelations);
  TSauvegardeCurseur gardeCibles(ACibles);
  for (const Cardinal n : relations) {
    const R* r = ARelations->Lire(n);
    if (!r) continue;  // deleted by an earlier callback
    const Cardinal cible = r->*ACible;
    ARelations->AccederParNumero(n);
    if (ACibles) ACibles->AccederParNumero(cible);
    if (ARappel()) return true;
  }
  return false;
}

bool EnConversion() {
  const objectdb::TNetBase* net = business::assessment::BaseVlq().NetBase;
  return net && net->EnConversion();
}

// Deletes through ASupprimerCourante, the table on each, the rows that
// AADetruire picks, all picked before the first deletion.
template <class R, class P>
void SupprimerRelations(objectdb::TXiClientServeur<R>* ARelations, P AADetruire, bool (*ASupprimerCourante)()) {
  if (!ARelations) return;
  TCardinalDynArray aDetruire;
  for (const Cardinal n : ARelations->IndexCreation()->NumerosArticles())
    if (const R* r = ARelations->Lire(n); r && AADetruire(*r)) aDetruire.push_back(n);
  TSauvegardeCurseur garde(ARelations);
  for (const Cardinal n : aDetruire)
    if (ARelations->AccederParNumero(n)) ASupprimerCourante();
}

}  // namespace

bool ParcourirRelationsRepasAliment(const TRappelParcours& ARappel) {
  return ParcourirTable(BaseXiVlqCourante("ParcourirRelationsRepasAliment").XiInternetRelationRepasAliment(), ARappel);
}

bool ParcourirRelationsOrientationEtablissement(const TRappelParcours& ARappel) {
  return ParcourirTable(
      BaseXiVlqCourante("ParcourirRelationsOrientationEtablissement").XiRelationOrientationEtablissement(), ARappel);
}

bool ParcourirRelationsSpecialiteOption(const TRappelParcours& ARappel) {
  return ParcourirTable(BaseXiVlqCourante("ParcourirRelationsSpecialiteOption").XiRelationSpecialiteOption(), ARappel);
}

bool ParcourirLV1DeLEtablissementCourant(const TRappelParcours& ARappel) {
  using R = model::assessment::TypeRelationEtablissementLV1;
  TBaseXiVlq& b = BaseXiVlqCourante("ParcourirLV1DeLEtablissementCourant");
  auto* relations = b.XiRelationEtablissementLV1();
  return relations && ParcourirCibles(relations, relations->IndexParEtablissementEtLV1(), &R::NumeroEtablissement,
                                      b.XiEtablissement(), &R::NumeroLV1, b.XiLV1(), ARappel);
}

bool ParcourirEtablissementsDeLOrientationCourante(const TRappelParcours& ARappel) {
  using R = model::schoollife::TypeRelationOrientationEtablissement;
  TBaseXiVlq& b = BaseXiVlqCourante("ParcourirEtablissementsDeLOrientationCourante");
  auto* relations = b.XiRelationOrientationEtablissement();
  return relations && ParcourirCibles(relations, relations->IndexParOrientationEtEtablissement(),
                                      &R::NumeroOrientation, b.XiOrientation(), &R::NumeroEtablissement,
                                      b.XiEtablissement(), ARappel);
}

bool ParcourirOptionsDeLaSpecialiteCourante(const TRappelParcours& ARappel) {
  using R = model::schoollife::TypeRelationSpecialiteOption;
  TBaseXiVlq& b = BaseXiVlqCourante("ParcourirOptionsDeLaSpecialiteCourante");
  auto* relations = b.XiRelationSpecialiteOption();
  return relations && ParcourirCibles(relations, relations->IndexParSpecialiteEtOption(), &R::NumeroSpecialite,
                                      b.XiSpecialite(), &R::NumeroOption, b.XiOption(), ARappel);
}

Cardinal NombreOptionsDeLaSpecialiteCourante() {
  Cardinal nombre = 0;
  ParcourirOptionsDeLaSpecialiteCourante([&] {
    ++nombre;
    return false;
  });
  return nombre;
}

bool ParcourirAlimentsDuRepasParPlat(Cardinal ANumeroRepas, model::shared::TypeGenrePlat APlat,
                                     const TRappelParcours& ARappel) {
  if (ANumeroRepas == 0) return true;
  TBaseXiVlq& b = BaseXiVlqCourante("ParcourirAlimentsDuRepasParPlat");
  auto* aliments = b.XiInternetAliment();
  auto* relations = b.XiInternetRelationRepasAliment();
  if (!aliments || !relations) return true;
  TSauvegardeCurseur gardeRelations(relations);
  TSauvegardeCurseur gardeAliments(aliments);
  for (const Cardinal n : aliments->IndexCreation()->NumerosArticles()) {
    const model::shared::TypeInternetAliment* a = aliments->Lire(n);
    if (!a || a->Plat != APlat) continue;  // another kind, or deleted by an earlier callback
    const Cardinal relation = relations->NumeroArticleDInternetRepasEtInternetAliment(ANumeroRepas, n);
    if (relation == 0) continue;
    relations->AccederParNumero(relation);
    aliments->AccederParNumero(n);
    ARappel();  // its answer does not stop the walk
  }
  return true;
}

void CorrigerRelationsEtablissementLV1AuChargement() {
  if (!EnConversion()) return;
  SupprimerRelations(
      BaseXiVlqCourante("CorrigerRelationsEtablissementLV1AuChargement").XiRelationEtablissementLV1(),
      [](const model::assessment::TypeRelationEtablissementLV1& r) { return r.NumeroLV1 == 0; },
      &SupprimerRelationEtablissementLV1Courante);
}

void CorrigerRelationsOrientationEtablissementAuChargement() {
  if (!EnConversion()) return;
  SupprimerRelations(
      BaseXiVlqCourante("CorrigerRelationsOrientationEtablissementAuChargement").XiRelationOrientationEtablissement(),
      [](const model::schoollife::TypeRelationOrientationEtablissement& r) { return r.NumeroEtablissement == 0; },
      &SupprimerRelationOrientationEtablissementCourante);
}

void CorrigerRelationsSpecialiteOptionAuChargement() {
  if (!EnConversion()) return;
  SupprimerRelations(
      BaseXiVlqCourante("CorrigerRelationsSpecialiteOptionAuChargement").XiRelationSpecialiteOption(),
      [](const model::schoollife::TypeRelationSpecialiteOption& r) {
        return r.NumeroSpecialite == 0 || r.NumeroOption == 0;
      },
      &SupprimerRelationSpecialiteOptionCourante);
}

void CorrigerRelationsRepasAlimentAuChargement(const core::TypeVersion& AVersionLue) {
  // Older bases could keep the links of a deleted meal or food.
  if (!AVersionLue.InferieurA(core::TypeVersion(10, 0, 0, 8))) return;
  SupprimerRelations(
      BaseXiVlqCourante("CorrigerRelationsRepasAlimentAuChargement").XiInternetRelationRepasAliment(),
      [](const model::shared::TypeInternetRelationRepasAliment& r) {
        return r.NumeroInternetRepas == 0 || r.NumeroInternetAliment == 0;
      },
      &SupprimerRelationRepasAlimentCourante);
}

}  // namespace business::people

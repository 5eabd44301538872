#include "business/people/ParcoursRelations.h"

#include "business/assessment/BaseVlqCourante.h"
#include "business/people/EnveloppesServices.h"
#include "model/assessment/TableVlq_RelationEtablissementLV1.h"
#include "model/shared/TableQdr_Etablissement.h"
#include "model/shared/TableQdr_LV1.h"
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
  return net && net->AEtat(objectdb::TypeEtatBase::ebEnConversion);
}

}  // namespace

bool ParcourirLV1DeLEtablissementCourant(const TRappelParcours& ARappel) {
  using R = model::assessment::TypeRelationEtablissementLV1;
  TBaseXiVlq& b = BaseXiVlqCourante("ParcourirLV1DeLEtablissementCourant");
  auto* relations = b.XiRelationEtablissementLV1();
  return relations && ParcourirCibles(relations, relations->IndexParEtablissementEtLV1(), &R::NumeroEtablissement,
                                      b.XiEtablissement(), &R::NumeroLV1, b.XiLV1(), ARappel);
}

void CorrigerRelationsEtablissementLV1AuChargement() {
  if (!EnConversion()) return;
  auto* relations = BaseXiVlqCourante("CorrigerRelationsEtablissementLV1AuChargement").XiRelationEtablissementLV1();
  if (!relations) return;
  TCardinalDynArray sansLangue;
  for (const Cardinal n : relations->IndexCreation()->NumerosArticles())
    if (const auto* r = relations->Lire(n); r && r->NumeroLV1 == 0) sansLangue.push_back(n);
  TSauvegardeCurseur garde(relations);
  for (const Cardinal n : sansLangue)
    if (relations->AccederParNumero(n)) SupprimerRelationEtablissementLV1Courante();
}

}  // namespace business::people

#include "business/people/VlqServiceMetaMatiere.h"

#include "business/assessment/VlqService.h"
#include "business/people/VlqMatiere.h"
#include "model/assessment/TableVlq_RelationNiveauMetaMatiere.h"
#include "model/assessment/TableVlq_RelationProfMetaMatiere.h"

namespace business::people {

namespace as = business::assessment;

bool ParcourirServicesDeLaRelationNiveauMetaMatiereCourante(const TRappelParcours& ARappel) {
  TBaseXiVlq& b = BaseXiVlqCourante("ParcourirServicesDeLaRelationNiveauMetaMatiereCourante");
  auto* relations = b.XiRelationNiveauMetaMatiere();
  auto* metas = b.XiMetaMatiere();
  const auto* r = relations && metas ? relations->Lire(relations->NumArticleCourant) : nullptr;
  if (!r || !metas->Lire(r->NumeroMetaMatiere)) return false;
  const Cardinal niveau = r->NumeroNiveau;
  as::TSauvegardeCurseur sauve(metas);
  metas->AccederParNumero(r->NumeroMetaMatiere);
  return ParcourirMatieresDeLaMetaMatiereCourante([&] {
    return as::ParcourirServicesDeLaMatiereCourante(
        [&] { return as::NumeroNiveauDuServiceCourant() == niveau && ARappel(); });
  });
}

bool ParcourirServicesDeLaRelationProfMetaMatiereCourante(const TRappelParcours& ARappel) {
  TBaseXiVlq& b = BaseXiVlqCourante("ParcourirServicesDeLaRelationProfMetaMatiereCourante");
  auto* relations = b.XiRelationProfMetaMatiere();
  const auto* r = relations ? relations->Lire(relations->NumArticleCourant) : nullptr;
  if (!r) return false;
  const Cardinal niveau = r->NumeroNiveau, meta = r->NumeroMetaMatiere;
  return as::ParcourirServicesDuProfesseurNumero(
      [&] {
        return as::NumeroNiveauDuServiceCourant() == niveau && as::NumeroMetaMatiereDuServiceCourant() == meta &&
               ARappel();
      },
      r->NumeroProfesseur);
}

}  // namespace business::people

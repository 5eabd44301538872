#include "business/assessment/ServiceVlq_RelationNiveauMetaMatiere.h"

#include "business/assessment/EnveloppesVlq.h"
#include "model/assessment/TableVlq_RelationNiveauMetaMatiere.h"

namespace business::assessment {

namespace {
namespace e = enveloppes;
using I = IServiceRelationNiveauMetaMatiere;
}  // namespace

bool AffecterNiveauALaMetaMatiere(Cardinal ANumeroNiveau, Cardinal ANumeroMetaMatiere) {
  return e::Creer<I>(BaseVlq().RelationsNiveauMetaMatiere, [&](I& s, Cardinal& cree) {
    return s.AffecterNiveauALaMetaMatiere(ANumeroNiveau, ANumeroMetaMatiere, cree);
  });
}

bool SupprimerRelationNiveauMetaMatiere(Cardinal ANumero) {
  return e::Appeler<I>([&](I& s) { return s.Supprimer(ANumero); });
}
bool SupprimerRelationNiveauMetaMatiereCourante() {
  return e::SurCourant(BaseVlq().RelationsNiveauMetaMatiere, &SupprimerRelationNiveauMetaMatiere);
}

}  // namespace business::assessment

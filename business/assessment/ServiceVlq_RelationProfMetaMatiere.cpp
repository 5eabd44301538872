#include "business/assessment/ServiceVlq_RelationProfMetaMatiere.h"

#include "business/assessment/EnveloppesVlq.h"
#include "model/assessment/TableVlq_RelationProfMetaMatiere.h"

namespace business::assessment {

namespace {
namespace e = enveloppes;
using I = IServiceRelationProfMetaMatiere;
}  // namespace

bool CreerRelationProfMetaMatiere(Cardinal ANumeroProfesseur, Cardinal ANumeroMetaMatiere, Cardinal ANumeroNiveau) {
  return e::Creer<I>(BaseVlq().RelationsProfMetaMatiere, [&](I& s, Cardinal& cree) {
    return s.Creer(ANumeroProfesseur, ANumeroMetaMatiere, ANumeroNiveau, cree);
  });
}

bool ModifierRelationProfMetaMatiere(Cardinal ANumero,
                                     const model::assessment::TypeRelationProfMetaMatiere& ARelation) {
  // The contract takes the row by address in its table's layout.
  return e::Appeler<I>([&](I& s) {
    return s.Modifier(ANumero, reinterpret_cast<const model::contracts::TypeRelationProfMetaMatiere&>(ARelation));
  });
}

bool SupprimerRelationProfMetaMatiere(Cardinal ANumero) {
  return e::Appeler<I>([&](I& s) { return s.Supprimer(ANumero); });
}
bool SupprimerRelationProfMetaMatiereCourante() {
  return e::SurCourant(BaseVlq().RelationsProfMetaMatiere, &SupprimerRelationProfMetaMatiere);
}

}  // namespace business::assessment

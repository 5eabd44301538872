#pragma once
// The disciplines an inspector covers, over the current base: a link by its
// pair, the links and disciplines of an inspector (in discipline order),
// the links of a discipline (in inspector order), and whether a teacher is
// among those an inspector sees in the inspectors' space: the teachers of
// one of its disciplines. Reads go through the relation table's indexes;
// no cursor moves.
#include "business/people/CadreObjetsVlq.h"
#include "model/assessment/TableVlq_RelationInspecteurDiscipline.h"

namespace business::people {

using model::assessment::TypeRelationInspecteurDiscipline;

class TRelationInspecteurDiscipline {
 public:
  TRelationInspecteurDiscipline() = delete;
  static bool Existe(Cardinal ANumeroInspecteur, Cardinal ANumeroDiscipline);
  // 0 when the pair has no link.
  static Cardinal GetArticleNumero(Cardinal ANumeroInspecteur, Cardinal ANumeroDiscipline);
  // Links have no built-in rows.
  static bool EstUnArticleParDefaut(const TypeRelationInspecteurDiscipline&) { return false; }
  static bool EstUnArticleParDefaut(Cardinal) { return false; }
  static void GetListeArticlesDInspecteur(Cardinal ANumeroInspecteur, TListeCardinal& AListe);
  // Without 0 and each once, at its first place.
  static void GetListeDisciplineDInspecteur(Cardinal ANumeroInspecteur, TListeCardinal& AListe);
  static void GetListeArticlesDeDiscipline(Cardinal ANumeroDiscipline, TListeCardinal& AListe);
  // False when either number is 0.
  static bool LeProfesseurFaitPartieDesProfsInspectesParLInspecteur(Cardinal ANumeroProfesseur,
                                                                    Cardinal ANumeroInspecteur);
};

}  // namespace business::people

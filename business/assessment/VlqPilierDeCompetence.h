#pragma once
// The pillars of the common base of competences as the competence and
// exam pages read them, and the lists of a student's pillars that the
// national exam counts. Everything reads the product base of the current
// base number; without one the kinds are PC_CompetencesPersonnalisees, the
// texts empty and the lists empty.
#include "core/Tableaux.h"
#include "core/Types.h"
#include "model/assessment/Type_Bulletin.h"

namespace business::assessment {

using core::Cardinal;
using core::String;
using core::TCardinalDynArray;

// The kinds of pillar, as the report cards also name them.
using model::assessment::TypePilierDeCompetenceEnGenre;

class TPilierDeCompetence {
 public:
  // PC_CompetencesPersonnalisees for a missing row and for a pillar that is
  // none of the six special ones.
  static TypePilierDeCompetenceEnGenre GetTypePilierDeCompetence(Cardinal ANumeroPilier);
  // The attestation's text of a special pillar, the row's label for
  // another; empty for a missing row.
  static String StrLibelleAttestation(Cardinal ANumeroPilier);
  // The text of a kind; empty for a value outside the kinds.
  static String StrPilierDeCompetenceSelonTypeCompetence(core::Byte AGenre);
  static String StrPilierDeCompetenceSelonTypeCompetence(TypePilierDeCompetenceEnGenre AGenre) {
    return StrPilierDeCompetenceSelonTypeCompetence(static_cast<core::Byte>(AGenre));
  }
};

// Student number in, pillar numbers out; empty for student 0.
class TRelationElevePilierDeCompetence {
 public:
  // One entry per relation, in the relations' order: those evaluated
  // (neither TEC_NonRempli nor TEC_NonEvalue), those acquired.
  static TCardinalDynArray ListeDesPiliersEvaluesDEleveNumero(Cardinal ANumeroEleve);
  static TCardinalDynArray ListeDesPiliersAcquisDEleveNumero(Cardinal ANumeroEleve);

  // What the exam counts of all the student's pillars, of the acquired ones,
  // of the evaluated ones: in the pillars' order; the modern-language pillar
  // once per relation of the language service his exam information names,
  // or once when it names none and he has a relation of that pillar, never
  // without one.
  static TCardinalDynArray GetListeDesPiliersDElevePourBrevet(Cardinal ANumeroEleve);
  static TCardinalDynArray GetListeDesPiliersAcquisDElevePourBrevet(Cardinal ANumeroEleve);
  static TCardinalDynArray GetListeDesPiliersEvaluesDElevePourBrevet(Cardinal ANumeroEleve);
  static Cardinal GetNombreDesPilierDElevePourBrevet(Cardinal ANumeroEleve) {
    return static_cast<Cardinal>(GetListeDesPiliersDElevePourBrevet(ANumeroEleve).size());
  }
  static Cardinal GetNombreDesPilierAcquisDElevePourBrevet(Cardinal ANumeroEleve) {
    return static_cast<Cardinal>(GetListeDesPiliersAcquisDElevePourBrevet(ANumeroEleve).size());
  }
  static Cardinal GetNombreDesPilierEvaluesDElevePourBrevet(Cardinal ANumeroEleve) {
    return static_cast<Cardinal>(GetListeDesPiliersEvaluesDElevePourBrevet(ANumeroEleve).size());
  }
};

}  // namespace business::assessment

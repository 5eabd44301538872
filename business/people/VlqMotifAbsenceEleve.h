#pragma once
// The reasons of student absences over the current base: the row of a
// label, a reason's colour, whether it is an exemption and its label.
// Missing rows give 0, white, false or an empty text.
#include "business/people/CadreObjetsVlq.h"
#include "model/schoollife/TableVlq_MotifAbsenceEleve.h"

namespace business::people {

using model::schoollife::TypeMotifAbsenceEleve;

// The colour of a missing reason.
inline constexpr Cardinal kCouleurBlanche = 16777215;

class TMotifAbsenceEleve {
 public:
  TMotifAbsenceEleve() = delete;
  // The row at or after AArticle's label in the label index whose trimmed
  // label equals AArticle's trimmed label, case included; 0 when none.
  static Cardinal GetArticleNumero(const TypeMotifAbsenceEleve& AArticle);
  static Cardinal GetArticleNumero(Cardinal A_IBase, const TypeMotifAbsenceEleve& AArticle);
  static Cardinal GetCouleur(Cardinal ANumero);
};

// False for 0 and for a missing row.
bool MotifEstUneDispense(Cardinal ANumeroMotif);
String StrLibelleMotifAbsence(Cardinal ANumeroMotif);

}  // namespace business::people

#pragma once
// Students' disciplinary files over the current base: lookups and lists,
// the category's colour and text, the subtitle, and the corrections of an
// old base. A number that names no file gives an empty text or false.
#include "business/people/CadreObjetsVlq.h"
#include "business/people/VlqObjetDossier.h"
#include "core/TypeVersion.h"
#include "model/schoollife/TableVlq_Dossier.h"

namespace business::people {

using model::schoollife::TypeDossier;

class TDossier {
 public:
  TDossier() = delete;
  // The file of the same student dated exactly the same; 0 when none.
  static Cardinal GetArticleNumero(const TypeDossier& ADossier);
  static Cardinal GetArticleNumero(Cardinal A_IBase, const TypeDossier& ADossier);
  // The student's files by date.
  static TCardinalDynArray ListeDossiersDEleve(Cardinal ANumeroEleve);
  // Those whose day lies in [ADateDebut, ADateFin].
  static TCardinalDynArray ListeDossiersDEleve(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin);
  // White for a missing file and for the internship and "none" categories.
  static TColor GetCouleurCategorieDossier(Cardinal ANumeroDossier);
  static String StrCommentaire(Cardinal ANumeroDossier);
  // The translated name of the behaviour, health, social and miscellaneous
  // categories; empty for the others.
  static String StrGenreCategorieDossier(Cardinal ANumeroDossier);
  // The staff member in charge, then for the behaviour, health and
  // miscellaneous categories the place, the victim and the witness.
  static String StrSousTitreComplet(Cardinal ANumeroDossier);
};

// Its web publication; false for 0 or a missing row.
bool DossierEstPublie(Cardinal ANumero);
// Bases read from before 9.0.0.11: a punishment held by several files loses
// the files that hold it alone, but keeps one file when all are of that sort.
void CorrigerDossiersApresChargement(const core::TypeVersion& AVersionBase);

}  // namespace business::people

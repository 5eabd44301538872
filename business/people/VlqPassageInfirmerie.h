#pragma once
// Students' visits to the infirmary over the current base: lookups, the
// lists and counts of a student's visits over a period, their display
// texts, and the walks of a student's visits of one day. A visit without
// return time (HeureRetour 0) is still open: no period list or count holds
// it. Missing rows give 0, empty texts or empty lists.
#include "business/people/CadreObjetsVlq.h"
#include "model/queries/RequetesVisu_Individu.h"
#include "model/schoollife/TableVlq_PassageInfirmerie.h"

namespace business::people {

using model::schoollife::TypeIssueInterventionInfirmerie;
using model::schoollife::TypePassageInfirmerie;
using model::schoollife::TypeTypeInterventionInfirmerie;

class TPassageInfirmerie {
 public:
  TPassageInfirmerie() = delete;
  // The visit of the same student at exactly the same departure; 0 when none.
  static Cardinal GetArticleNumero(const TypePassageInfirmerie& APassageInfirmerie);
  static Cardinal GetArticleNumero(Cardinal A_IBase, const TypePassageInfirmerie& APassageInfirmerie);
  // In departure order, those with HeureDepart <= ADateFin and HeureRetour >
  // ADateDebut.
  static TCardinalDynArray ListePassagesInfirmerieDEleve(Cardinal ANumeroEleve, TDateTime ADateDebut,
                                                         TDateTime ADateFin);
  static Cardinal NombreDePassageInfirmerieDeLEleveSurLaPeriode(Cardinal ANumeroEleve, TDateTime ADateDebut,
                                                                TDateTime ADateFin);
};

// Display texts, from a visit number (empty for a missing row) or a row.
class TChainePassageInfirmerie : public TPassageInfirmerie {
 public:
  TChainePassageInfirmerie() = delete;
  static String StrEleve(Cardinal ANumero, model::queries::TypeModeNomEtPrenom AModeNomEtPrenom);
  static String StrEleve(const TypePassageInfirmerie& APassage, model::queries::TypeModeNomEtPrenom AModeNomEtPrenom);
  // The student's last class between departure and return.
  static String StrClasse(Cardinal ANumero);
  static String StrClasse(const TypePassageInfirmerie& APassage);
  // "Le dd/mm/yy de 10h05 à 10h50"; without return "Le dd/mm/yy à 10h05".
  static String StrDate(Cardinal ANumero);
  static String StrDate(const TypePassageInfirmerie& APassage);
  // "45min", "1h15"; "?" without return.
  static String StrDuree(Cardinal ANumero);
  static String StrDuree(const TypePassageInfirmerie& APassage);
  static String StrSymptome(Cardinal ANumero);
  static String StrSymptome(const TypePassageInfirmerie& APassage);
  static String StrActe(Cardinal ANumero);
  static String StrActe(const TypePassageInfirmerie& APassage);
  static String StrType(Cardinal ANumero);
  static String StrType(const TypePassageInfirmerie& APassage);
  static String StrIssue(Cardinal ANumero);
  static String StrIssue(const TypePassageInfirmerie& APassage);
  static String StrAccompagnateur(Cardinal ANumero, model::queries::TypeModeNomEtPrenom AModeNomEtPrenom);
  static String StrAccompagnateur(const TypePassageInfirmerie& APassage,
                                  model::queries::TypeModeNomEtPrenom AModeNomEtPrenom);
  // The comment as stored, or each line break made a blank unless
  // AAvecRetourChariot.
  static String StrCommentaire(Cardinal ANumero, bool AAvecRetourChariot);
  static String StrCommentaire(const TypePassageInfirmerie& APassage, bool AAvecRetourChariot);
};

// The translated texts of the kinds and outcomes; empty for TII_Aucun,
// III_Aucun and any value out of range.
String StrTypeInterventionInfirmerie(TypeTypeInterventionInfirmerie AType);
String StrIssueInterventionInfirmerie(TypeIssueInterventionInfirmerie AIssue);

// The student's visits that left on ADate's day, in departure order, the
// visit table positioned on each.
bool ParcourirPassagesInfirmerieEleveDuJour(Cardinal ANumeroEleve, const TRappelParcours& ARappel, TDateTime ADate);
// The same for the student table's current student.
bool ParcourirPassagesInfirmerieEleveCourantDuJour(const TRappelParcours& ARappel, TDateTime ADate);

}  // namespace business::people

#pragma once
// Meta-subjects over the current base (BaseVlq): lookups by label, the
// in-use and deletion tests, the walks over meta-subjects, exam tests and
// students' subjects, the load-time corrections, and the Boolean wrappers
// of the level, subject, meta-subject and subject-student services.
//
// A meta-subject is in use when a subject belongs to it, or a history row,
// an exam test or an annual appraisal names it. Lookups answer 0, false or
// nothing for absent rows, except EstNiveauA2LangueRegionale and
// StrLibelle, which raise the missing-row exception. Wrappers never raise:
// true on success, false on an error result or any exception. Walks and
// reads leave the tables' cursors as they found them unless they say they
// position.
#include "business/assessment/ParcoursVlq.h"
#include "core/TypeVersion.h"
#include "core/Types.h"
#include "model/shared/TableQdr_MetaMatiere.h"

namespace business::assessment {

using core::String;
using model::shared::TypeMetaMatiere;

class TMetaMatiere {
 public:
  TMetaMatiere() = delete;
  static bool Existe(const String& ALibelle) { return GetArticleNumero(ALibelle) != 0; }
  // Trimmed, ignoring case and accents.
  static Cardinal GetArticleNumero(const String& ALibelle);
  static Cardinal GetArticleNumero(Cardinal A_iBase, const String& ALibelle);
  // By meta-subject index; then, when asked, the subject of each
  // meta-subject-student row of the meta-subject, repetitions kept.
  static TCardinalDynArray ListeMatieresDeMetaMatiereNumero(Cardinal ANumeroMetaMatiere,
                                                            bool AAvecRelationMetaMatiereEleve);
  static bool EstAffecteeAAuMoinsUneMatiere(Cardinal ANumeroMetaMatiere);
  static bool EstNiveauA2LangueRegionale(Cardinal ANumero);
  static Cardinal NumeroArticleNiveauA2LangueRegionale();
  // Case-sensitive, among the meta-subjects whose subjects show their equivalences.
  static bool EstImposePourAfficherSesMatieresDEquivalence(Cardinal ANumero);
  // Always three numbers: arts, history-geography-civics, history-geography.
  static TCardinalDynArray ListeHistoireDesArts();
  // Libelle + "-" + LibelleLong.
  static String StrLibelle(Cardinal ANumero);
};

// The students' meta-subject rows (meta-subject, subject, student): which
// subjects of a student count under a meta-subject. The searches run over
// the whole table in that order.
class TRelationMetaMatiereEleve {
 public:
  TRelationMetaMatiereEleve() = delete;
  static TCardinalDynArray GetTableauRelationsMetaMatiereEleveDeMetaMatiereEtDEleveNumero(Cardinal ANumeroMetaMatiere,
                                                                                         Cardinal ANumeroEleve);
  static TCardinalDynArray GetTableauRelationsMetaMatiereEleveDeMatiereEtDEleveNumero(Cardinal ANumeroMatiere,
                                                                                     Cardinal ANumeroEleve);
  // The rows' subjects in that order; with the flag, only those one of the
  // student's services teaches.
  static TCardinalDynArray GetTableauMatiereDesRelationsMetaMatiereEleveDeMetaMatiereEtDEleveNumero(
      Cardinal ANumeroMetaMatiere, Cardinal ANumeroEleve, bool AUniquementSiLieeAUnServiceDeLEleve);
  // Of the first row of the student and subject; 0 when none.
  static Cardinal NumeroMetaMatiereDansRelationEleveEtMatiere(Cardinal ANumeroEleve, Cardinal ANumeroMatiere);
  static Cardinal NumeroRelationEntreLaMetaMatiereLEleveEtLaMatiere(Cardinal ANumeroMetaMatiere,
                                                                    Cardinal ANumeroEleve, Cardinal ANumeroMatiere);
  static Cardinal NumeroRelationEntreLaMetaMatiereLEleveEtLaMatiere(Cardinal A_iBase, Cardinal ANumeroMetaMatiere,
                                                                    Cardinal ANumeroEleve, Cardinal ANumeroMatiere);
  // The labels of the subjects his services teach, joined by ", ", the
  // first letter of the text in upper case; empty when none.
  static String StrListeDesMatieresDessRelationsMetaMatiereEleveDeMetaMatiereEtDEleveNumero(
      Cardinal ANumeroMetaMatiere, Cardinal ANumeroEleve);
  static bool ArticleReference(Cardinal) { return false; }
  static bool SuppressionArticleImpossible(Cardinal) { return false; }
};

// Creation order, each made current.
bool ParcourirMetaMatieres(const TRappelParcours& ARappel);
// Positions the meta-subject table on the exact label; true on a hit.
bool AccederAMetaMatiereDeLibelle(const model::shared::TypeChaineCourte30& ALibelle);
String StrLibelleMetaMatiereCourante();
// The long label; with AAvecLibelleCourt, "OPTION FACULTATIVE" is followed
// by a blank and the short label.
String StrLibelleLongMetaMatiereCourante(bool AAvecLibelleCourt);
String StrLibelleLongMetaMatiere(Cardinal ANumero, bool AAvecLibelleCourt);
bool MetaMatiereCouranteEstUtilisee();
bool MetaMatiereEstUtilisee(Cardinal ANumero);
bool MetaMatiereNonSupprimable(Cardinal ANumero);
// Those deletable and unused, by identifier, in one array call; none, no call.
bool SupprimerMetaMatieresInutilisees();
// The current meta-subject's rank in the label index becomes its order,
// written in the table directly.
void AffecterOrdreMetaMatiereCourante();
// Walking by order and label: the first has order 0 or two follow with the same.
bool OrdresMetaMatieresAReprendre();
// The load-time correction of the standard labels, by the version of the
// base loaded (AVersion); true.
bool CorrigerMetaMatieresAuChargement(const core::TypeVersion& AVersion);
// The subject takes the meta-subject of its label's correspondence, else of
// its label cut to 30 (created when missing), coloured ACouleur; the
// meta-subjects left unused go.
bool AffecterMetaMatiereParCorrespondance(Cardinal ANumeroMatiere, model::shared::TColor ACouleur);
bool AffecterMetaMatiereParCorrespondanceMatiereCourante(model::shared::TColor ACouleur);

// The current exam's tests by order, each test's meta-subject made current.
bool ParcourirMetaMatieresDeLExamenCourant(const TRappelParcours& ARappel);
bool MetaMatiereEstDansUnExamen(Cardinal ANumeroMetaMatiere);

// The wrappers.
bool CreerNiveau(const String& ALibelle);
bool SupprimerNiveau(Cardinal ANumeroNiveau);
bool ModifierMetaMatiereDeMatiere(Cardinal ANumeroMatiere, Cardinal ANumeroMetaMatiere);
bool CreerMetaMatiere(const String& ALibelle, const String& ALibelleLong, Cardinal ANumeroPilierDeCompetence,
                      Cardinal& ANumeroCree);
bool ModifierMetaMatiere(Cardinal ANumero, const TypeMetaMatiere& AMetaMatiere, bool AForcerModification);
bool ModifierMetaMatiereCourante(const TypeMetaMatiere& AMetaMatiere, bool AForcerModification);
bool ModifierCouleurMetaMatiere(Cardinal ANumero, model::shared::TColor ACouleur);
bool ModifierPilierDeCompetenceMetaMatiere(Cardinal ANumero, Cardinal ANumeroPilier);
bool SupprimerTableauMetaMatieres(const TCardinalDynArray& ATableau);

}  // namespace business::assessment

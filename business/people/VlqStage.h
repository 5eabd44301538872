#pragma once
// The internships over the current base: which sessions, students and
// classes have internships, the display texts of an internship, and the
// load-time correction that removes the internships of archived students.
#include "business/people/CadreObjetsVlq.h"
#include "core/TypeVersion.h"
#include "model/contracts/Contrats.h"
#include "model/queries/RequetesVisu_Individu.h"
#include "model/schoollife/TableVlq_Stage.h"

namespace objectdb {
class TChargementBase;
}  // namespace objectdb

namespace business::people {

using model::contracts::GetServiceStage;
using model::queries::TypeModeNomEtPrenom;
using model::schoollife::TypeEtatStage;
using model::schoollife::TypeStage;

class TStage {
 public:
  TStage() = delete;
  static bool EstUnArticleParDefaut(const TypeStage&) { return false; }
  static bool EstUnArticleParDefaut(Cardinal) { return false; }
  static Cardinal GetNumeroEntrepriseParDefaut() { return 0; }
  // No reference keeps an internship from being deleted.
  static bool ArticleReference(Cardinal) { return false; }
  static bool SuppressionArticleImpossible(Cardinal) { return false; }
  static bool SessionDeStageNumeroUtilisee(Cardinal ANumeroSessionDeStage);
  static bool SessionDeStageEtEleveUtilisee(Cardinal ANumeroSessionDeStage, Cardinal ANumeroEleve);
  // A student placed in the session while a member of the class over the
  // session's dates; raises the missing-row exception for a missing session.
  static bool SessionDeStageEtClasseUtilisee(Cardinal ANumeroSessionDeStage, Cardinal ANumeroClasse);
  static bool ExisteUneOffreDeStageAvecSessionDeStage(Cardinal ANumeroSessionDeStage);
  // The kind of the internship's session; 0 for a missing internship.
  static Cardinal GetNumeroTypeDeStageDArticle(const TypeStage& AStage);
  static Cardinal GetNumeroTypeDeStageDArticle(Cardinal ANumero);
  static bool LEleveAAuMoinsUnStageNonInterrompu(Cardinal ANumeroEleve);
};

// Texts of an internship. The ones said to raise do so for a number naming
// no internship; the others are empty then.
class TChaineStage : public TStage {
 public:
  TChaineStage() = delete;
  static String StrEleve(Cardinal ANumero, TypeModeNomEtPrenom AModeNomEtPrenom);
  static String StrEleve(const TypeStage& AStage, TypeModeNomEtPrenom AModeNomEtPrenom);
  // These raise.
  static String StrDateNaissanceEleve(Cardinal ANumero);
  static String StrAdresseEleve(Cardinal ANumero);
  static String StrPortableEleve(Cardinal ANumero);
  static String StrEMailEleve(Cardinal ANumero);
  static String StrClasseEleve(Cardinal ANumero);
  static String StrProfPrincipalEleve(Cardinal ANumero);
  static String StrSessionDeStage(Cardinal ANumero);
  static String StrSessionDeStage(const TypeStage& AStage);
  static String StrTypeDeStage(Cardinal ANumero);
  static String StrTypeDeStage(const TypeStage& AStage);
  static String StrSujetDeStage(Cardinal ANumero);
  static String StrSujetDeStage(const TypeStage& AStage);
  static String StrSujetDetaille(Cardinal ANumero, bool ASupprimerRC);
  static String StrSujetDetaille(const TypeStage& AStage, bool ASupprimerRC);
  static String StrEntreprise(Cardinal ANumero);
  static String StrEntreprise(const TypeStage& AStage);
  static String StrAdresse1(Cardinal ANumero);
  static String StrAdresse2(Cardinal ANumero);
  static String StrAdresse3(Cardinal ANumero);
  static String StrAdresse4(Cardinal ANumero);
  static String StrCodePostal(Cardinal ANumero);
  static String StrVille(Cardinal ANumero);
  static String StrPays(Cardinal ANumero);
  // In blank-separated pairs.
  static String StrFixe(Cardinal ANumero);
  static String StrFax(Cardinal ANumero);
  // Raises.
  static String StrActiviteEntreprise(Cardinal ANumero);
  static String StrEtat(Cardinal ANumero);
  static String StrEtat(const TypeStage& AStage);
  // These raise; empty for a date that is not positive.
  static String StrDateDebut(Cardinal ANumero, const String& AFormat);
  static String StrDateFin(Cardinal ANumero, const String& AFormat);
  static String StrDateInterruption(Cardinal ANumero, const String& AFormat);
  static String StrDateDebut(Cardinal ANumero, bool AAvecAnnee);
  static String StrDateFin(Cardinal ANumero, bool AAvecAnnee);
  static String StrDateInterruption(Cardinal ANumero, bool AAvecAnnee);
  // "du <first day> au <last day>", then, when asked for an interrupted
  // internship, " (Interrompu le <date>)". Raises.
  static String StrPeriode(Cardinal ANumero, bool AAvecAnnee, bool AAfficherInterruption);
  // "Du <first day> au <last day>". Raises.
  static String StrPeriodePublipostage(Cardinal ANumero, bool AAvecAnnee);
  // "Ident = n; Eleve = ... Entreprise = ... SessionStage = ...".
  static String StrInfos(Cardinal ANumero);
  static String StrInfos(const TypeStage& AStage);
};

class TTraitementStage : public TStage {
 public:
  TTraitementStage() = delete;
  // After a load: a base older than 11.0.0.9, or one being converted, loses
  // the internships of its archived students.
  static void TraitementApresChargementBase(const core::TypeVersion& AVersionLue,
                                            const objectdb::TChargementBase& AChargement);
  // Through SupprimerStages; nothing is called when there are none.
  static void SupprimerStagesDElevesHistoriques();
};

}  // namespace business::people

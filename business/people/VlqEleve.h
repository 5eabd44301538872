#pragma once
// Students over the current base: lookups (exact as stored, by trimmed name
// ignoring case and accents, by login never giving an archived student),
// display texts, the web-space logins and passwords, and the exit date.
// Logins and passwords leave here encoded only; no clear one is logged.
#include <functional>

#include "business/people/CadreObjetsVlq.h"
#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"
#include "core/TypeVersion.h"
#include "model/assessment/Type_Bulletin.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/queries/Requetes_ServiceNotation.h"
#include "model/queries/RequetesVisu_Individu.h"

namespace model::contracts {
struct TypeEleve;
}

namespace business::people {

using model::assessment::TypeEnumereLibelleNiveauParDefaut;
using model::assessment::TypeGenreOrientation;
using model::params::TypeGenreRepasEleve;
using model::queries::TypeModeNomEtPrenom;

class TEleve {
 public:
  TEleve() = delete;
  // Nom, Prenom and birth date equal as stored, case included; 0 otherwise.
  static Cardinal GetArticleNumero(const model::assessment::TypeEleve& AEleve);
  static Cardinal GetArticleNumero(Cardinal A_IBase, const model::assessment::TypeEleve& AEleve);
  // Trimmed names compared ignoring case and accents, equal birth date.
  static Cardinal GetByNomPrenomDateDeNaissance(const String& ANom, const String& APrenom, TDateTime ADateNaissance,
                                                model::assessment::TypeEleve& AEleve);
  // The first student of that login (case ignored) who is not archived.
  static Cardinal GetArticleNumeroParLogin(const core::TypeLoginCrypte& ALogin);
  // Raises the missing-row exception.
  static bool EstHistorique(Cardinal ANumero);
  // At least one year-history row of the student, of any year.
  static bool LEleveEstArchiveDansLHistorique(Cardinal ANumero);
  // The encoded password of an existing student who is not archived; false otherwise.
  static bool GetMotDePasse(Cardinal ANumero, core::TypeMotDePasseCrypte& AMotDePasse);
  static String StrOptionLangueRegionaleActive(Cardinal ANumero);
  // The class of that date when there is exactly one; empty otherwise.
  static String StrClasseALaDate(Cardinal ANumero, TDateTime ADate);

  // The name lookup, answering only an archived student.
  static Cardinal GetArticleHistoriqueNumero(const String& ANom, const String& APrenom, TDateTime ADateNaissance);
  // The student's last class is of that level.
  static bool EstDeNiveau(Cardinal ANumeroEleve, TypeEnumereLibelleNiveauParDefaut ANiveau);
  // The students of a teaching service over the notation dates of the
  // period: of its group (kept only when also in its class, if it has one),
  // else of its class; ascending.
  static TCardinalDynArray ListeElevesDuServiceNumero(Cardinal ANumeroService,
                                                      const model::queries::TypePeriodeNotationCalcul& APeriode);
  // The subject services (no sub-subject one) of the student's classes and
  // groups over the period, ascending; leaves the student table on him.
  static TCardinalDynArray ListeNumeroServicesPeresEleve(Cardinal ANumeroEleve, TDateTime ADateDebut,
                                                         TDateTime ADateFin);
  // Over the school year.
  static bool TrouverMatiereDansServicesDeLEleve(Cardinal ANumeroMatiere, Cardinal ANumeroEleve);
  static TCardinalDynArray ListeServicesDansLaMatiereNumeroPourEleveNumero(Cardinal ANumeroMatiere,
                                                                           Cardinal ANumeroEleve);
  // The teams of all his classes (without part services), then of all his
  // groups, duplicates kept.
  static TCardinalDynArray GetTableauEquipePedagogiqueDEleve(Cardinal ANumeroEleve);
  static bool LeProfesseurFaitPartieDeLEquipePedagogiqueDEleve(Cardinal ANumeroProfesseur, Cardinal ANumeroEleve);
  // Not empty once trimmed.
  static bool IneValid(const String& AIne);
  // In array order.
  static TCardinalDynArray ListeDesElevesDuTableauAvecOptionLangueRegionale(const TCardinalDynArray& ATableauEleves);
  static String StrNomEtPrenom(Cardinal ANumero);
  // His establishment code, else the base's main one.
  static String StrCodeEtabl(const model::assessment::TypeEleve& AEleve);
  static String StrCodePostal(Cardinal ANumero);
  static core::TypeLoginCrypte StrLogin(Cardinal ANumero);
};

// Display texts; empty for a missing student. The cursor comes back.
String StrEleveNumero(Cardinal ANumero);
String StrNomEtPrenomEleveSelonMode(Cardinal ANumero, TypeModeNomEtPrenom AMode);
String StrNomEtPrenomEleveCourant();
String StrPremierPrenomEleve(Cardinal ANumero);
String StrPremierPrenomEleveCourant();
// An archived student's text is "VlqEleveHistorique" translated; else his
// classes over the period in class-name order, separated by ", ".
String StrClassesEleve(Cardinal ANumero, TDateTime ADateDebut, TDateTime ADateFin);
String StrClassesEleveCourant(TDateTime ADateDebut, TDateTime ADateFin);
// The class of ClasseDeLEleveEntreLesDates; an archived student's is the
// class of his latest history year (current or past), empty without one.
String StrClasseEleve(Cardinal ANumero, TDateTime ADateDebut, TDateTime ADateFin);
// The four address lines joined by blanks, "\r\n", postal code and city.
String StrAdresseEleve(Cardinal ANumero);
String StrEmailEleve(Cardinal ANumero);
String StrEmailEleveCourant();
// The short date; empty when not positive.
String StrDateNaissanceEleve(Cardinal ANumero);
String StrDateNaissanceEleveCourant();
// "VlqExamenScolaireSerie" translated, a blank and the exam's long label.
String StrSerieExamenEleve(Cardinal ANumero);
String StrAbreviationExamenEleve(Cardinal ANumero);

// Five blank-separated pairs; a number longer than 10 characters unchanged.
String StrTelephonePortableEleve(Cardinal ANumero);
String MiseEnFormeTelephonePortable(const String& ANumero);
// Trimmed, then spaced in pairs when asked; else as stored.
String TelephoneAvecEspaces(const String& ANumero, bool AAvecEspaces);

// Encoded values; an empty encoded one for a missing student.
core::TypeLoginCrypte LoginEleve(Cardinal ANumero);
core::TypeLoginCrypte LoginEleveCourant();
core::TypeLoginCrypte LoginENTEleve(Cardinal ANumero);
core::TypeLoginCrypte LoginENTEleveCourant();
core::TypeMotDePasseCrypte MotDePasseEleve(Cardinal ANumero);
core::TypeMotDePasseCrypte MotDePasseEleveCourant();
// Some student other than the excluded one has that login, case ignored.
bool LoginDejaUtilise(Cardinal ANumeroEleveExclu, const core::TypeLoginCrypte& ALogin);
bool LoginDejaUtiliseParAutreQueEleveCourant(const core::TypeLoginCrypte& ALogin);
// The base of a login proposal: the name, completed from the first name up
// to 5 characters and then with digits 0 to 8 from the process's random
// source; "-", "_", "," and "'" removed, upper case.
String BaseLoginEleve(const String& ANom, const String& APrenom);
// The encoded base, then the base followed by 1, 2... while another student
// holds it; after 1000 the last proposal stays. Empty for a missing student.
core::TypeLoginCrypte GenererLoginEleve(Cardinal ANumero);
core::TypeLoginCrypte GenererLoginEleveCourant();

// Upper-case letters and digits without repetition from the secret source.
core::TypeMotDePasseCrypte GenererMotDePasseEleveAleatoire(int ANombreCaracteres);
// The secret text source (tests install a double; an empty one restores it).
using TSourceSecrete = std::function<String(int ANombreCaracteres)>;
void InstallerSourceSecreteMotsDePasse(TSourceSecrete ASource);
// 16 characters of the same alphabet from the same source, encoded as a login.
core::TypeLoginCrypte GenererIdentifiantAleatoire();

// The current student row changed in memory only: no service call.
bool ModifierEstExportePostBacEleveCourant(bool AValeur);
// False for 0 or a missing student.
bool EleveEstHistorique(Cardinal ANumero);
bool EleveCourantEstHistorique();
// Empties the array, fills it with the students not archived, in creation
// order, and gives their count.
Cardinal NumerosElevesNonHistoriques(TCardinalDynArray& ATableau);
// Positions the student table (not restored); true when found.
bool PositionnerEleveParIdent(Cardinal AIdent);
bool ExisteEleveDIdent(Cardinal AIdent);
// The key is held to 13 characters.
bool PositionnerEleveParNumeroNational(const String& ANumeroNational);

// False for a missing student, or a diet of the current year missing or
// without that meal; else that meal in his weekly regime on the date's day.
bool ElevePrendRepas(Cardinal ANumeroEleve, TypeGenreRepasEleve AGenreRepas, TDateTime ADate);
// False for 0 or a missing diet.
bool RegimeComprendRepas(Cardinal ANumeroRegime, TypeGenreRepasEleve AGenreRepas);
bool RegimeComprendRepasMidi(Cardinal ANumeroRegime);
bool RegimeCourantComprendRepasMidi();
// Creation order.
bool ParcourirRegimes(const TRappelParcours& ARappel);

// Adds the student's groups over the school year.
void GroupesDeLEleve(Cardinal ANumeroEleve, core::TTableauIndices& AGroupes);
void GroupesDeLEleveCourant(core::TTableauIndices& AGroupes);
// Copies each filled attestation of AEleve to the student through the
// service; a failure is ignored.
void RecopierAttestationsASSR(Cardinal ANumeroEleve, const model::assessment::TypeEleve& AEleve);
// Out of each of his groups over the period, then of every class there.
void RetirerEleveDeSesClassesEtGroupes(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin);

// Orientation rows. The walk goes over the current student's rows by step
// then rank, the table on each (the callback may delete its row); the
// search puts the table on the row of that student, step and rank, or on
// none.
bool ParcourirOrientationsEleveCourant(const TRappelParcours& ARappel);
bool PositionnerOrientationEleve(Cardinal ANumeroEleve, Cardinal AOrdre, TypeGenreOrientation AGenreOrientation);
bool SupprimerOrientationEleve(Cardinal ANumero);
bool SupprimerOrientationEleveCourante();
// The opinion's text for 0 to 4; any other value leaves ATexte as it was.
void StrAvisOrientation(core::Byte AAvis, String& ATexte);
// The period suits an orientation kind: T2 requests and council opinions
// in the second trimester or first semester; T3 requests and council
// decisions in the third trimester, second semester or a year-long period.
bool PeriodeNotationEstDeGenre(Cardinal ANumeroPeriodeNotation, TypeGenreOrientation AGenreOrientation);

// The current student's share of a class's change of notation kind: his
// teaching-service relations, then his appraisals, moved to the periods of
// the new kind; then, towards Annuelle, his orientation rows of the second
// trimester's family request and of the council's opinion deleted. Every
// write through its wrapper, a refusal let go.
void AdapterEleveAuChangementDeNotation(model::params::TypeGenreNotation AGenre);
// After a base is read, given the version stored (compared on its four
// numbers): before 9.0.0.16 every student's post-baccalaureate export mark
// cleared in memory; before 10.0.1.0 every student's national identifier
// reset to all bits set; before 12.0.0.1 or while converting, the exam
// information made for each student lacking it (his default first-language
// A2 relation when his last class of the year is lower-secondary, else 0);
// then the guardians of archived students purged.
void CorrigerElevesAuChargement(const core::TypeVersion& AVersion);
// The links of archived students deleted in one array call, then the
// guardians they leave without student in another; nothing without such a link.
void PurgerResponsablesDElevesHistoriques();

// The students whose positions the result graphs colour by; empty at start.
TypeTableauIndices& TableauIndicesEleves();
void ReinitialiserTableauIndicesEleves();

// Boolean wrappers of the student service.
bool ModifierIdentSconetEleve(Cardinal ANumeroEleve, Cardinal AIdentSconet);
bool ModifierEleve(Cardinal ANumeroEleve, const model::contracts::TypeEleve& AEleve, bool ATenterDeRestaurer);
bool ModifierDernierEtablissementEleves(const TCardinalDynArray& ATableauEleves, Cardinal ANumeroEtablissement);
// The login crosses the contract as its hexadecimal text.
bool ModifierLoginCASEleve(Cardinal ANumeroEleve, const core::TypeLoginCrypte& ALoginCAS);
bool ModifierExamenScolaireEleves(const TCardinalDynArray& ATableauEleves, Cardinal ANumeroExamenScolaire);
bool ModifierAttributHistoriqueEleve(Cardinal ANumeroEleve, bool AHistorique);
bool ModifierAttributHistoriqueEleveCourant(bool AHistorique);
bool SupprimerEleves(const TCardinalDynArray& ATableauEleves);

// 0 stays 0; a date before the last grade gives that grade's date when
// forced, else -1 (refused); otherwise the date. Positions the student table.
TDateTime DateSortieEleveAutorisee(Cardinal ANumeroEleve, bool AForcer, TDateTime ADateSortie);

}  // namespace business::people

#pragma once
// Guardians over the current base: lookups by name (walks of the name
// index with search cursors, so the table's cursor never moves), lists in
// name order, the permissions of their contact data, the roles they hold
// through their links with students, the mail-merge selection, the SMS
// checks over arrays of guardians and the display texts.
//
// EstExtrait is this process's working selection: it is written by the
// table's local modification only, never through a service, so nothing is
// sent to the database server and nothing outlives the loaded base.
//
// StrLoginEtMDPEleves gives the students' clear logins and passwords for
// the letters to parents. Its result is a secret: never log it, trace it,
// put it in an error text nor serve it to a web page.
#include "business/people/CadreObjetsVlq.h"
#include "core/TypeVersion.h"
#include "model/queries/RequetesVisu_Individu.h"
#include "model/shared/TableQdr_Responsable.h"

namespace objectdb {
class TNetBase;
}

namespace business::people {

using model::queries::TypeModeNomEtPrenom;
using model::shared::TypeCoordonnees;
using model::shared::TypeResponsable;
using model::shared::TypeTelephonePortable;

class TResponsable {
 public:
  TResponsable() = delete;
  // The guardian of those names, civility and first address line, found
  // accent-blind (the first line cut to its stored 32 characters); 0 when none.
  static bool Existe(const String& ANom, const String& APrenom, const String& AAdresse1, Cardinal ANumeroCivilite);
  static Cardinal GetArticleNumero(const String& ANom, const String& APrenom, const String& AAdresse1,
                                   Cardinal ANumeroCivilite);
  // The first of GetListeArticlesDeNomPrenomEtAdresse; 0 when empty.
  static Cardinal GetArticleNumero(Cardinal A_IBase, const String& ANom, const String& APrenom,
                                   const String& AAdresse1);
  static Cardinal GetArticleNumero(const String& ANom, const String& APrenom, const String& AAdresse1);
  // The guardian of those names linked to the student with that civility,
  // else the last linked one met; 0 when none is linked.
  static Cardinal GetArticleNumero(Cardinal ANumeroEleve, const String& ANom, const String& APrenom,
                                   Cardinal ANumeroCivilite);
  // The first guardian at or after the surname in the name index; 0 past the end.
  static Cardinal GetArticleNumeroPourParseur(const String& ANom);
  // From the same place, the first one among the extracted guardians of the class.
  static Cardinal GetArticleNumeroPourParseur(Cardinal ANumeroClasse, bool AResponsableLegal1, const String& ANom);
  // Guardians have no built-in rows.
  static bool EstUnArticleParDefaut(const TypeResponsable&) { return false; }
  static bool EstUnArticleParDefaut(Cardinal) { return false; }
  static Cardinal NumeroArticleParDefaut() { return 0; }
  static Cardinal NumeroCiviliteParDefaut() { return 0; }
  static Cardinal NumeroPaysParDefaut() { return 0; }
  static bool ArticleReference(Cardinal) { return false; }
  static bool SuppressionArticleImpossible(Cardinal) { return false; }
  static Cardinal GetNombreDArticles();
};

class TListeResponsable {
 public:
  TListeResponsable() = delete;
  // Name-index order.
  static TListeCardinal GetListeArticlesNomsASC();
  static TListeCardinal GetListeArticleExtraitEtNomsASC();
  static Cardinal RemplirTableauDArticlesExtrait(TCardinalDynArray& ATableauArticle);
  static Cardinal RemplirTableauDArticlesExtrait(TypeTableauIndices& ATableauArticle);
  static Cardinal GetNombreExtraits();
  // From the surname on in the name index, while the names are the asked
  // ones (trimmed, case and accents ignored).
  static TListeCardinal GetListeArticlesDeNom(const String& ANom);
  static TListeCardinal GetListeArticlesDeNomEtPrenom(const String& ANom, const String& APrenom);
  // The same walk, ended by the first guardian whose first address line
  // differs (same comparison): a later matching one is not listed.
  static TListeCardinal GetListeArticlesDeNomPrenomEtAdresse(const String& ANom, const String& APrenom,
                                                             const String& AAdresse1);
  static TListeCardinal GetListeArticlesDeNomPrenomEtAdresse(Cardinal AIBase, const String& ANom,
                                                             const String& APrenom, const String& AAdresse1);
  // The guardians linked to no student, in name order.
  static TListeCardinal GetListeArticleNonAffectes();
  // Creation order; the count.
  static Cardinal GetTableauResponsablesDeCivilite(Cardinal ANoCivilite, TCardinalDynArray& ATableauArticle);
  static Cardinal GetTableauResponsablesDeSituation(Cardinal ANoSituation, TCardinalDynArray& ATableauArticle);
  static Cardinal GetTableauResponsablesDeProfession(Cardinal ANoProfession, TCardinalDynArray& ATableauArticle);
  static Cardinal GetTableauResponsablesDePays(Cardinal ANoPays, TCardinalDynArray& ATableauArticle);
  static bool PaysNumeroUtilise(Cardinal ANumeroPays);
  // The four lines and the postal code equal ignoring case, the same town
  // and country; false when either guardian is missing.
  static bool LesResponsablesOntLaMemeAdresse(Cardinal ANumeroResponsable1, Cardinal ANumeroResponsable2);
};

class TGestionResponsable {
 public:
  TGestionResponsable() = delete;
  static bool IlExisteUnResponsableDeMemeNom(const String& ANom);
  static bool IlExisteUnResponsableDeMemeNomEtPrenom(const String& ANom, const String& APrenom);
  // The contact data's flags; false for a missing guardian.
  static bool EMailAutorise(Cardinal ANumero);
  static bool CourrierPapierAutorise(Cardinal ANumero);
  static bool AdressePrivee(Cardinal ANumero);
  static bool SMSAutorise(Cardinal ANumero);
  static bool EMailProfAutorise(Cardinal) { return false; }
  // The row's field, 0 for a missing guardian.
  static Cardinal IdentSconet(Cardinal ANumero);
  // Some guardian other than ANoArticleCourant has that identifier.
  static bool LIdentSconetEstDejaUtilise(Cardinal AIdentSconet, Cardinal ANoArticleCourant);
  // Ident + 100000, lowered while another guardian holds it; all bits set
  // for a missing guardian.
  static Cardinal GetIdentSconetUnique(Cardinal ANumero);
  // Some link of the guardian has that value (0: another contact).
  static bool EstResponsableLegal1(Cardinal ANumero);
  static bool EstResponsableLegal2(Cardinal ANumero);
  static bool EstResponsableLegalAutre(Cardinal ANumero);
  static bool EstResponsableAccesParent(Cardinal ANumero);
  // Some link carries the flag. APourTous: every link lacking it is, for a
  // legal guardian, a mere contact's one (a guardian who is nowhere legal
  // guardian needs the flag on all his links).
  static bool EstResponsableAccesParent(Cardinal ANumero, bool& APourTous);
  static bool EstDestinataireBulletin(Cardinal ANumero, bool& APourTous);
  static bool EstDestinataireInfosEleve(Cardinal ANumero, bool& APourTous);
  static bool EstDestinataireInfosProfesseur(Cardinal ANumero, bool& APourTous);
  // Read with Get: raises for a missing guardian.
  static bool EstDestinataireInfosGenerales(Cardinal ANumero);
  static bool AUneAdresseDefinie(const TypeCoordonnees& ACoordonnees);
  static bool AUneAdresseDefinie(Cardinal ANumero);
  static bool AUnTelephoneDefini(const TypeCoordonnees& ACoordonnees);
  static bool AUnTelephoneDefini(Cardinal ANumero);
  static bool AUnTelephoneFixeDefini(const TypeCoordonnees& ACoordonnees) { return !ACoordonnees.TelephoneFixe.empty(); }
  static bool AUnTelephonePortableDefini(const TypeCoordonnees& ACoordonnees) {
    return !ACoordonnees.TelephonePortable.Numero.empty();
  }
  static bool AUnTelephoneBureauDefini(const TypeCoordonnees& ACoordonnees) {
    return !ACoordonnees.AutreTelephone.empty();
  }
  static bool AUnTelephoneBureauDefini(Cardinal ANumero);
  // After a base is read: one read before 11.0.0.5 loses its guardians
  // linked to no student, in one array deletion whose refusal is let go.
  // The net base is not read.
  static void TraitementApresChargementBase(const core::TypeVersion& AVersionLue, objectdb::TNetBase* ANetBase);
};

class TGestionExtractionResponsable {
 public:
  TGestionExtractionResponsable() = delete;
  static bool EstExtrait(Cardinal ANumero);
  // In memory only, and only when the flag changes.
  static void ModifierExtractionDeResponsable(Cardinal ANumero, bool AExtraire);
  static void ModifierExtractionDeTousLesResponsables(bool AExtraire);
  // Extracting clears every flag first; then each listed guardian gets AExtraire.
  static void ModifierExtractionDesResponsablesSelectionnes(const TListeCardinal& AListeResponsable, bool AExtraire);
  static void ModifierExtractionDesResponsablesSelectionnes(const TypeTableauIndices& ATableauResponsables,
                                                            bool AExtraire);
  // Every guardian to the opposite, then the listed ones to AExtraire.
  static void ModifierExtractionResponsablesDeLaListePourAffichage(const TListeCardinal& AListeResponsable,
                                                                    bool AExtraire);
  // Exactly the guardians linked to no student.
  static void ExtraireLesResponsablesNonAffectes();
  // Ascending.
  static TCardinalDynArray GetListeDIdentDeTousLesArticles();
};

// Each operation counts an array's element once per occurrence.
class TPublipostageResponsable {
 public:
  TPublipostageResponsable() = delete;
  // The e-mail text only; the consent is not read.
  static bool AuMoinsUnResponsableDuTableauAUneAdresseEmailDefinie(const TCardinalDynArray& ATableauResponsables);
  static bool AuMoinsUnResponsableDuTableauAUneAdresseEmailDefinie(const TypeTableauIndices& ATableauResponsables);
  // Accepting SMS, recipient of some student's information, correct number.
  static Cardinal NombreResponsablesDuTableauAyantUnNumeroSMSCorrect(const TCardinalDynArray& ATableauResponsables);
  static Cardinal NombreResponsablesDuTableauAyantUnNumeroSMSCorrect(const TypeTableauIndices& ATableauResponsables);
  // Not allowing SMS, or allowing it without a mobile number.
  static Cardinal NombreResponsablesDuTableauSansNumeroSMS(const TCardinalDynArray& ATableauResponsables);
  static Cardinal NombreResponsablesDuTableauSansNumeroSMS(const TypeTableauIndices& ATableauResponsables);
  static Cardinal NombreResponsablesDuTableauAvecNumeroSMSIncorrect(const TCardinalDynArray& ATableauResponsables);
  static Cardinal NombreResponsablesDuTableauAvecNumeroSMSIncorrect(const TypeTableauIndices& ATableauResponsables);
  // Clears every flag, then extracts those allowing SMS with an incorrect number.
  static void ExtraireResponsablesAvecMauvaisSMSDuTableau(const TCardinalDynArray& ATableauResponsables);
  static void ExtraireResponsablesAvecMauvaisSMSDuTableau(const TypeTableauIndices& ATableauResponsables);
};

// Texts; the overloads on a number read with Get (raising for a missing
// guardian) unless their comment says otherwise.
class TChaineResponsable {
 public:
  TChaineResponsable() = delete;
  static String StrCivilite(const TypeResponsable& AArticle);
  static String StrCivilite(Cardinal ANumero);
  static String StrNom(Cardinal ANumero);
  static String StrPrenoms(Cardinal ANumero);
  // The civility first when asked, but in MNP_Nom_IPrenom and
  // MNP_INom_IPrenom, which build from the names alone; trimmed. Modes
  // other than the seven plain ones give nothing but that civility.
  static String StrNomEtPrenoms(const TypeResponsable& AArticle, TypeModeNomEtPrenom AMode, bool AAvecCivilite);
  static String StrNomEtPrenoms(Cardinal ANumero, TypeModeNomEtPrenom AMode, bool AAvecCivilite);
  // The address view's fields; empty for a missing guardian.
  static String StrAdresse1(Cardinal ANumero);
  static String StrAdresse2(Cardinal ANumero);
  static String StrAdresse3(Cardinal ANumero);
  static String StrAdresse4(Cardinal ANumero);
  static String StrCodePostal(Cardinal ANumero);
  static String StrVille(Cardinal ANumero);
  static String StrPays(Cardinal ANumero);
  static String StrPays(const TypeCoordonnees& ACoordonnees);
  // The field; with AAvecEspaces a number of at most 10 characters is
  // trimmed and spaced in pairs. Empty for a missing guardian.
  static String StrTelFixe(Cardinal ANumero, bool AAvecEspaces);
  static String StrTelFixe(const TypeCoordonnees& ACoordonnees, bool AAvecEspaces);
  static String StrTelPortable(Cardinal ANumero, bool AAvecEspaces);
  static String StrTelPortable(const TypeCoordonnees& ACoordonnees, bool AAvecEspaces);
  static String StrTelBureau(Cardinal ANumero, bool AAvecEspaces);
  static String StrTelBureau(const TypeCoordonnees& ACoordonnees, bool AAvecEspaces);
  static String StrIndicatifPortable(Cardinal ANumero);
  static String StrEmail(Cardinal ANumero);
  // Long labels; empty for a missing guardian.
  static String StrSituation(Cardinal ANumero);
  static String StrSituation(const TypeResponsable& AArticle);
  static String StrProfession(Cardinal ANumero);
  static String StrProfession(const TypeResponsable& AArticle);
  // Decimal, empty when 0.
  static String StrNbEnfantsACharge(Cardinal ANumero);
  static String StrNbEnfantsACharge(const TypeResponsable& AArticle);
  static String StrNbEnfantsSecondDegre(Cardinal ANumero);
  static String StrNbEnfantsSecondDegre(const TypeResponsable& AArticle);
  static String StrNbEnfantsEtablissement(Cardinal ANumero);
  static String StrNbEnfantsEtablissement(const TypeResponsable& AArticle);
  // The guardian's students, "A, B and C" with the translated conjunction;
  // empty without student (or guardian).
  static String StrEleves(Cardinal ANumero);
  // SECRET: the clear login and password of each child whose link grants
  // the parents' space, for the letters to parents only.
  static String StrLoginEtMDPEleves(Cardinal ANumero);
  // The same children's ENT logins.
  static String StrLoginElevesENT(Cardinal ANumero);
};

// A mobile number SMS can reach: 10 characters, or 9 with "+212", or 6
// with "+687", converting to a non-zero signed 32-bit integer. Never raises.
bool EstNumeroSMSCorrect(const TypeTelephonePortable& ATelephonePortable);

}  // namespace business::people

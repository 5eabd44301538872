#pragma once
// Teachers over the current base: lookups by name, ident, web login, ENT
// login and NUMEN; display names; logins and passwords (encoded: the only
// clear text that leaves is StrMotDePasseInternetAffiche's, for the desktop
// and the letters, never for a page, a journal or an error); the lists that
// leave the empty teacher out; teaching teams of classes and groups; the
// classes and groups a teacher teaches; the principal-teacher tests; the
// owner of a teacher-edition base.
//
// Name lookups compare trimmed names ignoring case and accents. A number
// naming no row gives 0, false or an empty text; the displays of the
// current row expect a row. Every routine leaves the cursors as it found
// them unless its comment says it positions.
#include <functional>

#include "business/people/CadreObjetsVlq.h"
#include "core/Resultat.h"
#include "core/Tableaux.h"
#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"

namespace objectdb {
class TNetBase;
}

namespace business::people {

using core::TypeLoginCrypte;
using core::TypeMotDePasseCrypte;

class TProfesseur {
 public:
  TProfesseur() = delete;
  // Both texts trimmed first; 0 (false) when none.
  static bool Existe(const String& ANom, const String& APrenom);
  static Cardinal GetNumero(Cardinal A_IBase, const String& ANom, const String& APrenom);
  static Cardinal GetNumero(const String& ANom, const String& APrenom);
  static Cardinal GetNumeroParIdent(Cardinal AIdent);
  static Cardinal GetArticleNumeroParLogin(const TypeLoginCrypte& ALogin);
  static TypeMotDePasseCrypte GetMotDePasse(Cardinal ANumero);
  // The teacher-edition password of the base, carried by the empty teacher.
  static TypeMotDePasseCrypte GetMotDePasseBrisquetProfesseurBidon();
  static TypeLoginCrypte GetLogin(Cardinal ANumero);
  // "*****" when the password is masked, else the password itself in clear.
  static String StrMotDePasseInternetAffiche(Cardinal ANumeroProfesseur);
  static bool MasquerMotDePasseInternet(Cardinal ANumeroProfesseur);
  static String StrProfesseur(Cardinal ANumero, bool AAvecCivilite, bool AAvecPrenom);
  static String StrCodePostal(Cardinal ANumero);
  static bool LeProfesseurFaitPartieDeLEquipePedagogiqueDeLaClasse(Cardinal ANumeroProfesseur, Cardinal ANumeroClasse);
  static bool LeProfesseurFaitPartieDeLEquipePedagogiqueDuGroupe(Cardinal ANumeroProfesseur, Cardinal ANumeroGroupe);
  // The teacher exists and a year-history row names him (as a teacher of
  // the base); the walk stops at the first.
  static bool LeProfesseurADesDonneesDansLHistorique(Cardinal ANumero);
  static bool LeProfesseurAutoriseConsultationCahierDeTextes(Cardinal ANumero);
  // The names alone, compared ignoring case (accents count): <0, 0, >0.
  static int CompareProfNumeroParNom(Cardinal X, Cardinal Y);
  // Name order, named teachers only.
  static TCardinalDynArray GetTableauProfesseursNonHistoriques();
  // Creation order, named teachers only.
  static TListeCardinal GetListeProfesseurs();
  static Cardinal GetNbrProfesseurs();
  // Creation order, the empty teacher included when it matches.
  static TListeCardinal GetListeProfesseurDeDiscipline(Cardinal ANumeroDiscipline);
  // The owner of a teacher-edition base and the same teacher in the current
  // base (by name, else by ident; 0 when none). A base without its owner
  // row raises EResultat "Professeur propriétaire non trouvé dans la base
  // Brisquet"; one that is no product base raises std::bad_cast. Nil on
  // success.
  [[nodiscard]] static core::TRef<core::IResultat> GetNumeroProfesseurProprietaire(objectdb::TNetBase& ANetBaseBrisquet,
                                                                                   Cardinal& ANumeroProfesseur);
  [[nodiscard]] static core::TRef<core::IResultat> GetNumeroProfesseurProprietaire(objectdb::TNetBase& ANetBaseBrisquet,
                                                                                   Cardinal& ANumeroProfesseurBrisquet,
                                                                                   Cardinal& ANumeroProfesseurVelmare);
};

class TListeProfesseur {
 public:
  TListeProfesseur() = delete;
  // The classes of the teacher's services, then, with AAvecClasseDeCours,
  // of the courses he is a resource of; each once, in the order met.
  static TCardinalDynArray GetTableauClassesDeProfesseur(Cardinal ANumero, bool AAvecClasseDeCours);
  // The classes of his services over a whole class.
  static TCardinalDynArray GetTableauClassesEntieresDeProfesseur(Cardinal ANumero);
  // The groups of his services, then of his courses.
  static TCardinalDynArray GetTableauGroupesDeProfesseur(Cardinal ANumero);
  // The class's team members teaching at least one of the meta-subjects in
  // the class, in team order.
  static TCardinalDynArray GetTableauProfesseursEnseignantLesMetaMatieresPourLaClasseNumero(
      Cardinal ANumeroClasse, const TCardinalDynArray& AListeMetaMatieres);
};

// Positions the teacher table on the owner of the web login; false, the
// cursor untouched, when none.
bool PositionnerProfesseurDeLogin(const TypeLoginCrypte& ALogin);
// The text cut to 16; the first such teacher, 0 when none.
Cardinal NumeroProfesseurDeNUMEN(const String& ANUMEN);
// The text trimmed and upper-cased before it is encoded.
Cardinal NumeroProfesseurDeLoginENT(const String& ALogin);
// The teacher of every service of the class, then every resource of its
// courses; no duplicate, sorted. Empty for a missing class.
void RemplirEquipePedagogiqueDeLaClasse(core::TArrayOfNumero& AArray, Cardinal ANumeroClasse);
// Principal teacher of the current student's class over the school year.
bool LeProfesseurEstProfPrincipalDeLEleveCourant(Cardinal ANumeroProfesseur);
bool LeProfesseurEstProfPrincipalDeLEleve(Cardinal ANumeroProfesseur, Cardinal ANumeroEleve);
// Of some class, as first or second principal teacher.
bool LeProfesseurEstProfPrincipal(Cardinal ANumeroProfesseur);
// Of some class of the level "3EME".
bool LeProfesseurEstProfPrincipalDeTroisieme(Cardinal ANumeroProfesseur);
// The teachers after the first in name order (the empty teacher, in a base
// that has it), the table positioned on each for ACallback(AIndices) until
// it answers true; the next row is noted before each call. The cursor
// comes back; the callback's last answer.
using TRappelProfesseur = std::function<bool(TypeTableauIndices& AIndices)>;
bool ParcourirProfesseurs(const TRappelProfesseur& ACallback, TypeTableauIndices& AIndices);

// Of the teacher table's current row: empty civility for none.
String StrCiviliteProfesseurCourant();
// Civility and a blank (when asked and not empty), name, a blank and the
// first name when asked.
String StrProfesseurCourant(bool AAvecCivilite, bool AAvecPrenom);
String StrProfesseurNumero(Cardinal ANumero, bool AAvecCivilite, bool AAvecPrenom);
TypeLoginCrypte LoginDuProfesseurCourant();
TypeLoginCrypte LoginDuProfesseur(Cardinal ANumero);
TypeMotDePasseCrypte MotDePasseDuProfesseurCourant();
TypeMotDePasseCrypte MotDePasseDuProfesseur(Cardinal ANumero);
String StrEMailProfesseur(Cardinal ANumero);
bool ProfesseurDestinataireInfosParent(Cardinal ANumero);
bool ConsultationCDTAutoriseeProfesseurCourant();
bool ConsultationCDTAutoriseeProfesseur(Cardinal ANumero);
// The first 19 characters of the web settings text.
String StrParametresInternetProfesseur(Cardinal ANumero);

// The sorted teacher numbers the result graphs fill and read; empty at start.
class TContexteListeProfesseurs {
 public:
  static TypeTableauIndices& IndicesProfesseurs();
  static void Reinitialiser();
};

}  // namespace business::people

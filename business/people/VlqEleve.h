#pragma once
// Students over the current base: lookups (exact as stored, by trimmed name
// ignoring case and accents, by login never giving an archived student),
// display texts, the web-space logins and passwords, and the exit date.
// Logins and passwords leave here encoded only; no clear one is logged.
#include <functional>

#include "business/people/CadreObjetsVlq.h"
#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"

namespace business::people {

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
  // The encoded password of an existing student who is not archived; false otherwise.
  static bool GetMotDePasse(Cardinal ANumero, core::TypeMotDePasseCrypte& AMotDePasse);
  static String StrOptionLangueRegionaleActive(Cardinal ANumero);
  // The class of that date when there is exactly one; empty otherwise.
  static String StrClasseALaDate(Cardinal ANumero, TDateTime ADate);
};

// Five blank-separated pairs; a number longer than 10 characters unchanged.
String StrTelephonePortableEleve(Cardinal ANumero);
String MiseEnFormeTelephonePortable(const String& ANumero);

core::TypeLoginCrypte LoginEleve(Cardinal ANumero);
core::TypeMotDePasseCrypte MotDePasseEleve(Cardinal ANumero);
// Some student other than the excluded one has that login, case ignored.
bool LoginDejaUtilise(Cardinal ANumeroEleveExclu, const core::TypeLoginCrypte& ALogin);
// The base of a login proposal: the name, completed from the first name up
// to 5 characters and then with digits 0 to 8 from the process's random
// source; "-", "_", "," and "'" removed, upper case.
String BaseLoginEleve(const String& ANom, const String& APrenom);
// The encoded base, then the base followed by 1, 2... while another student
// holds it; after 1000 the last proposal stays. Empty for a missing student.
core::TypeLoginCrypte GenererLoginEleve(Cardinal ANumero);

// Upper-case letters and digits without repetition from the secret source.
core::TypeMotDePasseCrypte GenererMotDePasseEleveAleatoire(int ANombreCaracteres);
// The secret text source (tests install a double; an empty one restores it).
using TSourceSecrete = std::function<String(int ANombreCaracteres)>;
void InstallerSourceSecreteMotsDePasse(TSourceSecrete ASource);

// 0 stays 0; a date before the last grade gives that grade's date when
// forced, else -1 (refused); otherwise the date. Positions the student table.
TDateTime DateSortieEleveAutorisee(Cardinal ANumeroEleve, bool AForcer, TDateTime ADateSortie);

}  // namespace business::people

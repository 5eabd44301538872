#pragma once
// The internship tutors over the current base: lookups by company and
// names, by name for the parser and by web login; the generation of their
// web logins and passwords; the display texts; the Boolean wrappers of the
// tutors' service.
//
// Logins and passwords leave here encoded, except from StrLoginEnClair,
// StrLogin and StrMotDePasse, which give the clear text to the screens that
// show it: it never goes to a journal, trace, exception or capture.
#include "business/people/CadreObjetsVlq.h"
#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"
#include "model/contracts/Contrats.h"
#include "model/queries/RequetesVisu_Individu.h"
#include "model/schoollife/TableVlq_MaitreDeStage.h"

namespace business::people {

using model::contracts::GetServiceMaitreDeStage;
using model::queries::TypeModeNomEtPrenom;
using model::schoollife::TypeMaitreDeStage;

class TMaitreDeStage {
 public:
  TMaitreDeStage() = delete;
  // Names cut to 25 characters; the first tutor at or after (company,
  // name, first names), accepted when of that company with equal names,
  // trimmed, case and accents ignored; else 0.
  static Cardinal GetArticleNumero(Cardinal ANumeroEntreprise, const String& ANom, const String& APrenoms);
  static Cardinal GetArticleNumero(Cardinal A_IBase, Cardinal ANumeroEntreprise, const String& ANom,
                                   const String& APrenoms);
  static bool Existe(Cardinal ANumeroEntreprise, const String& ANom, const String& APrenoms);
  // The first tutor at or after (company, name), or (name) for company 0,
  // accepted when of that company (unless 0) with an equal name.
  static Cardinal GetArticleNumeroPourParseur(Cardinal ANumeroEntreprise, const String& ANom);
  // The first tutor of that web login, case ignored; 0 when none.
  static Cardinal GetArticleNumeroParLogin(const core::TypeLoginCrypte& ALogin);
  // False for a missing tutor.
  static bool EstExtrait(Cardinal ANumero);
  static bool EstMasque(Cardinal ANumero);
  // Twelve upper-case letters and digits, none repeated, from the
  // cryptographic generator; no uniqueness test.
  static core::TypeMotDePasseCrypte GetMotDePasseAleatoire();
};

// ANoArticleCourant: the tutor the login is for, 0 for one not yet created.
// Web logins are unique among tutors only.
class TGestionMaitreDeStage : public TMaitreDeStage {
 public:
  TGestionMaitreDeStage() = delete;
  static bool LeLoginEstDejaUtilise(const core::TypeLoginCrypte& ALogin, Cardinal ANoArticleCourant);
  static bool LeLoginEstVide(const core::TypeLoginCrypte& ALogin);
  // Five upper-case letters without repetition, drawn again while used.
  static core::TypeLoginCrypte GetLoginAleatoire(Cardinal ANoArticleCourant);
  // The upper-cased name without "-_,'": whole from five characters on,
  // else completed by the first name and then digits from 0 to 8 up to
  // five; then the first free of it, it + "1", it + "2"...
  static core::TypeLoginCrypte GetLoginDeNom(const String& ANom, const String& APrenom, Cardinal ANoArticleCourant);
  // Three characters of the name and two of the first name, completed the same way.
  static core::TypeLoginCrypte GetLoginDeNomEtPrenom(const String& ANom, const String& APrenom,
                                                     Cardinal ANoArticleCourant);
  static core::TypeLoginCrypte GetInitialisationLogin(const String& ANom, const String& APrenoms,
                                                      const core::TypeLoginCrypte& ALogin);
  static core::TypeMotDePasseCrypte GetInitialisationMotDePasse(const core::TypeMotDePasseCrypte& AMotDePasse);
  // The encoded empty text for a missing tutor.
  static core::TypeLoginCrypte GetLogin(Cardinal ANumero);
  static core::TypeMotDePasseCrypte GetMotDePasse(Cardinal ANumero);
};

// A number naming no tutor raises the table's missing-row exception.
class TChaineMaitreDeStage : public TMaitreDeStage {
 public:
  TChaineMaitreDeStage() = delete;
  static String StrEntreprise(Cardinal ANumero);
  static String StrEntreprise(const TypeMaitreDeStage& AMaitreDeStage);
  static String StrCivilite(Cardinal ANumero);
  static String StrCivilite(const TypeMaitreDeStage& AMaitreDeStage);
  static String StrNom(Cardinal ANumero);
  static String StrPrenoms(Cardinal ANumero);
  static String StrEmail(Cardinal ANumero);
  static String StrIndicatifPortable(Cardinal ANumero);
  // Modes 5, 7 and 8 build their text afresh, without the civility.
  static String StrNomEtPrenoms(Cardinal ANumero, TypeModeNomEtPrenom AMode, bool AAvecCivilite);
  static String StrNomEtPrenoms(const TypeMaitreDeStage& AMaitreDeStage, TypeModeNomEtPrenom AMode,
                                bool AAvecCivilite);
  static String StrTelFixe(Cardinal ANumero, bool AAvecEspaces);
  static String StrTelFixe(const TypeMaitreDeStage& AMaitreDeStage, bool AAvecEspaces);
  static String StrTelPortable(Cardinal ANumero, bool AAvecEspaces);
  static String StrTelPortable(const TypeMaitreDeStage& AMaitreDeStage, bool AAvecEspaces);
  static String StrFax(Cardinal ANumero, bool AAvecEspaces);
  static String StrFax(const TypeMaitreDeStage& AMaitreDeStage, bool AAvecEspaces);
  // Empty when ANumeroProfesseur is not 0; else the clear login.
  static String StrLogin(Cardinal ANumero, Cardinal ANumeroProfesseur);
  static String StrLogin(const TypeMaitreDeStage& AMaitreDeStage, Cardinal ANumeroProfesseur);
  static String StrLoginEnClair(Cardinal ANumero);
  static String StrLoginEnClair(const TypeMaitreDeStage& AMaitreDeStage);
  // "*****" when AUtiliseMasque and the tutor's mask are both set; else the clear password.
  static String StrMotDePasse(Cardinal ANumero, bool AUtiliseMasque);
  static String StrMotDePasse(const TypeMaitreDeStage& AMaitreDeStage, bool AUtiliseMasque);
  // Empty without a function.
  static String StrFonction(Cardinal ANumero);
  static String StrFonction(const TypeMaitreDeStage& AMaitreDeStage);
};

// The encoded password of the tutor table's current row, and of a tutor
// (the encoded empty text for a missing one); the cursor is untouched.
core::TypeMotDePasseCrypte MotDePasseMaitreDeStageCourant();
core::TypeMotDePasseCrypte MotDePasseMaitreDeStage(Cardinal ANumero);

// Wrappers of the tutors' service: false for anything that fails, never raise.
bool ModifierSMSAutoriseMaitreDeStage(Cardinal ANumero, bool AValeur);
bool ModifierDestinataireBulletinMaitreDeStage(Cardinal ANumero, bool AValeur);
bool ModifierDestinataireCourrierMaitreDeStage(Cardinal ANumero, bool AValeur);
// The CAS login travels as the hexadecimal text of its encoded form, wiped after the call.
bool ModifierLoginCASMaitreDeStage(Cardinal ANumero, const core::TypeLoginCrypte& ALoginCAS);

}  // namespace business::people

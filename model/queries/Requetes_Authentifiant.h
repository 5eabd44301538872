#pragma once
// Logins and passwords of the school base's people: who owns a login, which
// login and password a person holds for each kind of access, whether a
// proposed login is free, and what login or password a new account gets.
// Every web identification goes through the owner lookups, so they answer
// from the tables as they are at the call and never raise: an unknown person
// or row gives 0, false, the empty login or a row of the table's defaults.
//
// Logins are compared only in their encoded form (clear texts equal ignoring
// case, core/Type_LoginCrypte.h). The only clear passwords handled here are
// the ones drawn here: they come from the cryptographic generator and leave
// encoded, never in a message or a journal. Digits and random logins come
// from the process's injected random source, so that tests can fix them.
//
// Holds the five tables it reads; owns none. Main thread only.
#include <memory>

#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"
#include "model/shared/TableQdr_Authentifiant.h"
#include "model/shared/TableQdr_InspecteurPedagogique.h"
#include "model/shared/TableQdr_Personnel.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_Responsable.h"
#include "objectdb/BaseXi.h"

namespace model::queries {

using core::Cardinal;
using core::Integer;
using core::String;
using core::TypeLoginCrypte;
using core::TypeMotDePasseCrypte;
using model::shared::TXiAuthentifiant;
using model::shared::TXiInspecteurPedagogique;
using model::shared::TXiPersonnel;
using model::shared::TXiProfesseur;
using model::shared::TXiResponsable;
using model::shared::TypeAuthentifiant;
using model::shared::TypeGenreAuthentifiant;
using model::shared::TypeGenreConnexion;

enum class TypeModeCalculLogin : core::Byte { MCL_Nom, MCL_3LettresNomEt2LettresPrenom, MCL_Aleatoire };

// Length of the generated passwords of new accounts and of resets.
inline constexpr Integer kLongueurMotDePasseInitial = 6;
inline constexpr Integer kLongueurMotDePasseAleatoire = 12;
// A computed login tries suffixes 1 to this; the last stays, used or not.
inline constexpr Integer kNombreEssaisLogin = 1000;

class TRequetesAuthentifiant : public objectdb::TRequetesXi {
 public:
  TRequetesAuthentifiant(TXiAuthentifiant* AXiAuthentifiant, TXiInspecteurPedagogique* AXiInspecteurPedagogique,
                         TXiResponsable* AXiResponsable, TXiProfesseur* AXiProfesseur, TXiPersonnel* AXiPersonnel);
  ~TRequetesAuthentifiant() override;

  // The overridable operations, in the order of the interface.
 protected:
  // The teacher-and-staff check: used unless only the person to ignore (a
  // teacher when AEstProfesseurAIgnorer) holds the login of this kind. The
  // person found is a teacher before a staff member, 0 for a row nobody
  // refers to.
  virtual bool LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreProfOuPersonnel(
      TypeGenreAuthentifiant AGenre, const TypeLoginCrypte& ALogin, Cardinal ANumeroAIgnorer,
      bool AEstProfesseurAIgnorer, Cardinal& ANumeroTrouve, bool& AEstProfesseurTrouve);
 public:
  virtual bool TrouverProfOuPersonnelDAuthentifiant(Cardinal ANumeroAuthentifiant, Cardinal& ANumeroPersonne,
                                                    bool& AEstProfesseur);
  virtual void LoginSelonModeDeGenreProfesseurNumero(Cardinal ANumeroProfesseur, TypeModeCalculLogin AMode,
                                                     TypeGenreAuthentifiant AGenre, TypeLoginCrypte& ALogin);
  virtual TypeAuthentifiant GetAuthentifiantDeProfesseurNumero(Cardinal ANumeroProfesseur);
  virtual TypeAuthentifiant GetAuthentifiantENTDeProfesseurNumero(Cardinal ANumeroProfesseur);
  virtual TypeAuthentifiant GetAuthentifiantCASDeProfesseurNumero(Cardinal ANumeroProfesseur);
  virtual TypeAuthentifiant GetAuthentifiantBrisquetDeProfesseurNumero(Cardinal ANumeroProfesseur);

  // --- constants and generation
  // 16 for an ENT login, 5 for every other kind.
  static Integer TailleloginMinDeGenre(TypeGenreAuthentifiant AGenre);
  // Upper-case letters and digits without look-alikes, none repeated.
  static TypeMotDePasseCrypte MotdePasseAleatoire(Integer ALongueur);
  // Six characters for the product's own login, empty for the others.
  static TypeMotDePasseCrypte MotdePasseInitialDeGenre(TypeGenreAuthentifiant AGenre);
  static TypeMotDePasseCrypte GetMotDePasseAleatoire();
  static TypeMotDePasseCrypte InitialisationMotDePasse() { return GetMotDePasseAleatoire(); }
  static TypeMotDePasseCrypte InitialisationMotDePasseSiVide(const TypeMotDePasseCrypte& AMotDePasse);
  // "*****" for a masked row, never its password.
  static TypeMotDePasseCrypte MotDePasseSuivantMasqueDAuthentifiant(const TypeAuthentifiant& AAuthentifiant);

  // --- logins of new accounts (computed and made unique); the kinds a
  // person cannot have leave ALogin as the caller gave it
  void LoginInitialDeGenreProfesseur(const String& ANom, const String& APrenom, TypeGenreAuthentifiant AGenre,
                                     Cardinal ANumeroProfesseur, TypeLoginCrypte& ALogin);
  void LoginInitialDeGenrePersonnel(const String& ANom, const String& APrenom, TypeGenreAuthentifiant AGenre,
                                    TypeLoginCrypte& ALogin);
  void LoginInitialDeGenreResponsable(const String& ANom, const String& APrenom, TypeGenreAuthentifiant AGenre,
                                      TypeLoginCrypte& ALogin);
  void LoginInitialDeGenreInspecteur(const String& ANom, const String& APrenom, TypeGenreAuthentifiant AGenre,
                                     TypeLoginCrypte& ALogin);
  void InitialisationLoginDeGenreResponsableSiVide(const String& ANom, const String& APrenom, TypeLoginCrypte& ALogin,
                                                   TypeGenreAuthentifiant AGenre);

  // --- logins of existing people in a given mode; the empty login for a
  // missing person
  void LoginSelonModeDeGenreProfesseur(const String& ANom, const String& APrenom, TypeModeCalculLogin AMode,
                                       TypeGenreAuthentifiant AGenre, Cardinal ANumeroProfesseur,
                                       TypeLoginCrypte& ALogin);
  void LoginSelonModeDeGenrePersonnelNumero(Cardinal ANumeroPersonnel, TypeModeCalculLogin AMode,
                                            TypeGenreAuthentifiant AGenre, TypeLoginCrypte& ALogin);
  void LoginSelonModeDeGenreResponsableNumero(Cardinal ANumeroResponsable, TypeModeCalculLogin AMode,
                                              TypeGenreAuthentifiant AGenre, TypeLoginCrypte& ALogin);
  void LoginSelonModeDeGenreInspecteurNumero(Cardinal ANumeroInspecteur, TypeModeCalculLogin AMode,
                                             TypeGenreAuthentifiant AGenre, TypeLoginCrypte& ALogin);

  // --- owner of an encoded login, 0 when none
  // The teacher owning the login; 0 when a staff member or nobody does. With
  // AAvecMotDePasse the teacher's password is given, else the empty one.
  Cardinal NumeroProfesseurDeLogin(const TypeLoginCrypte& ALogin, bool AAvecMotDePasse,
                                   TypeMotDePasseCrypte& AMotDePasse);
  Cardinal NumeroProfesseurDeLoginENT(const TypeLoginCrypte& ALogin);
  Cardinal NumeroProfesseurDeLoginCAS(const TypeLoginCrypte& ALogin);
  // The staff member owning the CAS login; 0 when a teacher or nobody does.
  Cardinal NumeroPersonnelDeLoginCAS(const TypeLoginCrypte& ALogin);
  Cardinal NumeroResponsableDeLogin(const TypeLoginCrypte& ALogin);
  Cardinal NumeroResponsableDeLoginENT(const TypeLoginCrypte& ALogin);
  Cardinal NumeroInspecteurDeLogin(const TypeLoginCrypte& ALogin);
  Cardinal NumeroInspecteurDeLoginCAS(const TypeLoginCrypte& ALogin);

  // --- free and used logins
  bool LoginDeGenreLibrePourLeProfesseurNumero(TypeGenreAuthentifiant AGenre, const TypeLoginCrypte& ALogin,
                                               Cardinal ANumeroProfesseur);
  // Used unless only the person to ignore holds it; a row nobody refers to
  // still holds its login. The person found is 0 then.
  bool LoginPourGenreAuthentifiantEstDejaUtiliseParUnAutreResponsable(TypeGenreAuthentifiant AGenre,
                                                                      const TypeLoginCrypte& ALogin,
                                                                      Cardinal ANumeroResponsableAIgnorer,
                                                                      Cardinal& ANumeroResponsableTrouve);
  bool LoginPourGenreAuthentifiantEstDejaUtilisePourConnexionAcademie(TypeGenreAuthentifiant AGenre,
                                                                      const TypeLoginCrypte& ALogin,
                                                                      Cardinal ANumeroInspecteurAIgnorer,
                                                                      Cardinal& ANumeroInspecteurTrouve);
  bool LoginCASExisteEtNEstPasVide(Cardinal ANumeroAuthentifiant);

  // --- owner of a login row: found only when exactly one person refers to
  // it (the guardian form takes the first guardian in article order)
  bool TrouverPersonnelDAuthentifiant(Cardinal ANumeroAuthentifiant, Cardinal& ANumeroPersonnel);
  bool TrouverInspecteurDAuthentifiant(Cardinal ANumeroAuthentifiant, Cardinal& ANumeroInspecteur);
  bool TrouverResponsableDAuthentifiant(Cardinal ANumeroAuthentifiant, Cardinal& ANumeroResponsable);

  // --- a person's row of each kind: the table's defaults with the kind and
  // connection of the access, or the referenced row whole
  TypeAuthentifiant GetAuthentifiantDePersonnel(Cardinal ANumeroPersonnel);
  TypeAuthentifiant GetAuthentifiantCASDePersonnel(Cardinal ANumeroPersonnel);
  TypeAuthentifiant GetAuthentifiantDeResponsable(Cardinal ANumeroResponsable);
  TypeAuthentifiant GetAuthentifiantENTDeResponsable(Cardinal ANumeroResponsable);
  TypeAuthentifiant GetAuthentifiantCASDeResponsable(Cardinal ANumeroResponsable);
  TypeAuthentifiant GetAuthentifiantDInspecteur(Cardinal ANumeroInspecteur);
  TypeAuthentifiant GetAuthentifiantCASDInspecteur(Cardinal ANumeroInspecteur);

  // --- accessors over those rows
  TypeLoginCrypte GetLoginDeProfesseurNumero(Cardinal N) { return GetAuthentifiantDeProfesseurNumero(N).Login; }
  TypeLoginCrypte GetLoginENTDeProfesseurNumero(Cardinal N) { return GetAuthentifiantENTDeProfesseurNumero(N).Login; }
  TypeLoginCrypte GetLoginCASDeProfesseurNumero(Cardinal N) { return GetAuthentifiantCASDeProfesseurNumero(N).Login; }
  TypeMotDePasseCrypte GetMotDePasseDeProfesseurNumero(Cardinal N) {
    return GetAuthentifiantDeProfesseurNumero(N).MotDePasse;
  }
  TypeMotDePasseCrypte GetMotDePasseBrisquetDeProfesseurNumero(Cardinal N) {
    return GetAuthentifiantBrisquetDeProfesseurNumero(N).MotDePasse;
  }
  bool GetMasquerMotdePasseDeProfesseurNumero(Cardinal N) { return GetAuthentifiantDeProfesseurNumero(N).MasquerMDP; }
  TypeMotDePasseCrypte GetMotDePasseSuivantMasqueDeProfesseurNumero(Cardinal N) {
    return MotDePasseSuivantMasqueDAuthentifiant(GetAuthentifiantDeProfesseurNumero(N));
  }
  TypeLoginCrypte GetLoginDePersonnel(Cardinal N) { return GetAuthentifiantDePersonnel(N).Login; }
  TypeLoginCrypte GetLoginCASDePersonnel(Cardinal N) { return GetAuthentifiantCASDePersonnel(N).Login; }
  TypeMotDePasseCrypte GetMotDePasseDePersonnel(Cardinal N) { return GetAuthentifiantDePersonnel(N).MotDePasse; }
  TypeMotDePasseCrypte GetMotDePasseSuivantMasqueDePersonnelNumero(Cardinal N) {
    return MotDePasseSuivantMasqueDAuthentifiant(GetAuthentifiantDePersonnel(N));
  }
  bool MasquerMDPDePersonnel(Cardinal N) { return GetAuthentifiantDePersonnel(N).MasquerMDP; }
  TypeLoginCrypte GetLoginDeResponsable(Cardinal N) { return GetAuthentifiantDeResponsable(N).Login; }
  TypeLoginCrypte GetLoginENTDeResponsable(Cardinal N) { return GetAuthentifiantENTDeResponsable(N).Login; }
  TypeLoginCrypte GetLoginCASDeResponsable(Cardinal N) { return GetAuthentifiantCASDeResponsable(N).Login; }
  TypeMotDePasseCrypte GetMotDePasseDeResponsable(Cardinal N) { return GetAuthentifiantDeResponsable(N).MotDePasse; }
  bool MasquerMDPDeResponsable(Cardinal N) { return GetAuthentifiantDeResponsable(N).MasquerMDP; }
  TypeLoginCrypte GetLoginDInspecteur(Cardinal N) { return GetAuthentifiantDInspecteur(N).Login; }
  TypeLoginCrypte GetLoginCASDInspecteur(Cardinal N) { return GetAuthentifiantCASDInspecteur(N).Login; }
  TypeMotDePasseCrypte GetMotDePasseDInspecteur(Cardinal N) { return GetAuthentifiantDInspecteur(N).MotDePasse; }
  TypeMotDePasseCrypte GetMotDePasseSuivantMasqueDInspecteur(Cardinal N) {
    return MotDePasseSuivantMasqueDAuthentifiant(GetAuthentifiantDInspecteur(N));
  }
  bool MasquerMDPDInspecteur(Cardinal N) { return GetAuthentifiantDInspecteur(N).MasquerMDP; }
  bool ExisteAuthentifiantCASDeResponsable(Cardinal ANumeroResponsable);

 private:
  // Whose logins a computed one must differ from.
  struct TControleLogin {
    TypeGenreConnexion FConnexion;
    Cardinal FNumeroAIgnorer = 0;
    bool FEstProfesseur = false;
  };
  void CalculerLogin(TypeModeCalculLogin AMode, const String& ANom, const String& APrenom,
                     TypeGenreAuthentifiant AGenre, const TControleLogin& AControle, TypeLoginCrypte& ALogin);
  void CalculerLoginDeNom(TypeModeCalculLogin AMode, const String& ANom, const String& APrenom,
                          TypeGenreAuthentifiant AGenre, const TControleLogin& AControle, TypeLoginCrypte& ALogin);
  void CalculerLoginAleatoire(TypeGenreAuthentifiant AGenre, const TControleLogin& AControle,
                              TypeLoginCrypte& ALogin);
  bool LoginEstUtilise(TypeGenreAuthentifiant AGenre, const TypeLoginCrypte& ALogin, const TControleLogin& AControle);

  // The people referring to a row through the field of its kind.
  objectdb::TCardinalDynArray ProfesseursDAuthentifiant(Cardinal ANumero, TypeGenreAuthentifiant AGenre);
  objectdb::TCardinalDynArray PersonnelsDAuthentifiant(Cardinal ANumero, TypeGenreAuthentifiant AGenre);
  objectdb::TCardinalDynArray ResponsablesDAuthentifiant(Cardinal ANumero, TypeGenreAuthentifiant AGenre);
  objectdb::TCardinalDynArray InspecteursDAuthentifiant(Cardinal ANumero, TypeGenreAuthentifiant AGenre);
  using TReferents = objectdb::TCardinalDynArray (TRequetesAuthentifiant::*)(Cardinal, TypeGenreAuthentifiant);
  // The one person of the academy connection row's kind, else none.
  bool SeulReferentAcademie(Cardinal ANumeroAuthentifiant, TReferents AReferents, Cardinal& ANumeroTrouve);
  // The owner of the login among teachers and staff when of the kind asked, else 0.
  Cardinal ProprietaireProfOuPersonnel(TypeGenreAuthentifiant AGenre, const TypeLoginCrypte& ALogin, bool AProfesseur);
  // The row of the number when it exists with this connection.
  const TypeAuthentifiant* LireAuthentifiant(Cardinal ANumero, TypeGenreConnexion AConnexion) const;
  // The defaults of the table with the kind and connection, or the row whole.
  TypeAuthentifiant AuthentifiantOuDefaut(Cardinal ANumeroAuthentifiant, TypeGenreAuthentifiant AGenre,
                                          TypeGenreConnexion AConnexion);

  TXiAuthentifiant* FXiAuthentifiant;                  // not owned
  TXiInspecteurPedagogique* FXiInspecteurPedagogique;  // not owned
  TXiResponsable* FXiResponsable;                      // not owned
  TXiProfesseur* FXiProfesseur;                        // not owned
  TXiPersonnel* FXiPersonnel;                          // not owned
  // The teachers and staff members naming each login row in their own login
  // field, which every login asks for (defined with the queries).
  class TParLogin;
  std::unique_ptr<TParLogin> FProfesseursParLogin, FPersonnelsParLogin;
};

}  // namespace model::queries

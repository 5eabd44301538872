#pragma once
// The four tables of the users base: the server profiles, the users, the
// user groups and the assignments of a user to a group within a profile.
// Rows keep the fields of the users-base file's latest blocks. Logins and
// passwords stay in their encoded forms (core/Type_LoginCrypte.h,
// core/Type_MotDePasseCrypte.h), the database server's too; a row never
// shows a clear password.
//
// Built-in numbers (set by the initial-row managers, 0 while none):
// FNumeroMonoProfil (profiles), FNumeroSuperviseur and FNumeroInvite (users),
// FNumeroGroupeAdministration (groups). The users and groups register their
// built-in rows with AjouterPreExistant.
#include <array>

#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

enum class TypeGenreUtilisateur : Byte { GU_Standard, GU_SuperUtilisateur, GU_Invite, GU_ENT, GU_SSO };
QUORVEL_DECRIRE_ENUM(TypeGenreUtilisateur, GU_Standard, GU_SuperUtilisateur, GU_Invite, GU_ENT, GU_SSO)

// From the widest to the narrowest: an old file's values above GA_Modif
// other than GA_Consult read as GA_Modif.
enum class TypeAutorisationGroupe : Byte {
  GA_Admin,
  GA_Modif,
  GA_ModifRestreinte,
  GA_Bulletin,
  GA_Releve,
  GA_BilanAnnuel,
  GA_Consult
};
QUORVEL_DECRIRE_ENUM(TypeAutorisationGroupe, GA_Admin, GA_Modif, GA_ModifRestreinte, GA_Bulletin, GA_Releve,
                     GA_BilanAnnuel, GA_Consult)

// A group's rights: right n is bit n mod 8 of byte n div 8 (32 bytes).
using TypeDroits = core::TEnsemble<Byte, 0, 255>;
static_assert(TypeDroits::kOctets == 32, "32-byte set of rights");
// The rights AMin to AMax, both included.
TypeDroits DroitsDe(Integer AMin, Integer AMax);

// An IPv4 socket address as the file keeps it (16 bytes).
struct TypeAdresseHote {
  Word Famille = 0;
  Word Port = 0;
  Cardinal Adresse = 0;
  Cardinal Zero1 = 0;
  Cardinal Zero2 = 0;
};
QUORVEL_DECRIRE_RECORD(TypeAdresseHote, Famille, Port, Adresse, Zero1, Zero2)

struct TypeProfilServeur {
  Cardinal Ident = 0;
  String Nom;            // 32 characters
  String PortTcpEcoute;  // decimal text, 30 characters
  String BaseAssociee;   // 255 characters
  String PosteHote;      // 30 characters
  TypeAdresseHote AdresseHote;
  bool Iconifier = false;
  bool DemarrerEnService = false;
};
QUORVEL_DECRIRE_RECORD(TypeProfilServeur, Ident, Nom, PortTcpEcoute, BaseAssociee, PosteHote, AdresseHote, Iconifier,
                       DemarrerEnService)

struct TypeUtilisateur {
  Cardinal Ident = 0;
  String NomUtilisateur;  // 32 characters
  core::TypeLoginCrypte Login;
  core::TypeMotDePasseCrypte MotDePasse;
  bool MDPModifiable = true;
  bool AdminPotentiel = false;
  TypeGenreUtilisateur GenreUtilisateur = TypeGenreUtilisateur::GU_Standard;
};
QUORVEL_DECRIRE_RECORD(TypeUtilisateur, Ident, NomUtilisateur, Login, MotDePasse, MDPModifiable, AdminPotentiel,
                       GenreUtilisateur)

struct TypeGroupeUtilisateurs {
  Cardinal Ident = 0;
  String Nom;  // 32 characters
  TypeAutorisationGroupe Autorisations = TypeAutorisationGroupe::GA_Consult;
  TypeDroits Droits;
  bool DeconnexionAuto = false;
  Cardinal DelaiDeconnexion = 900;  // seconds
};
QUORVEL_DECRIRE_RECORD(TypeGroupeUtilisateurs, Ident, Nom, Autorisations, Droits, DeconnexionAuto, DelaiDeconnexion)

struct TypeAffectationUtilisateur {
  Cardinal Ident = 0;
  Cardinal NumeroProfilServeur = 0;       // a TXiProfilServeur row
  Cardinal NumeroGroupeUtilisateurs = 0;  // a TXiGroupeUtilisateurs row
  Cardinal NumeroUtilisateur = 0;         // a TXiUtilisateur row
};
QUORVEL_DECRIRE_RECORD(TypeAffectationUtilisateur, Ident, NumeroProfilServeur, NumeroGroupeUtilisateurs,
                       NumeroUtilisateur)

// ---- server profiles ----

class TXiProfilServeur_Base : public TXiConvention<TypeProfilServeur> {
 public:
  Cardinal NumeroArticleDeNom(const String& ANom) { return NumeroArticleDe(FIndexParNom, &TypeProfilServeur::Nom, ANom); }
  TIndex IndexParNom() const { return FIndexParNom; }

 protected:
  TIndex FIndexParNom = CreerIndexSuivant(NonUnique, {u"Nom"});  // 2
};

class TXiProfilServeur : public TXiProfilServeur_Base {
 public:
  // The name and the port trimmed; an empty or non-numeric port becomes
  // the default "49500". Applied to the profiles an old file gives.
  static void Corriger(TypeProfilServeur& AProfil);
  Cardinal GetNumeroMonoProfil() const { return FNumeroMonoProfil; }
  void Vider() override;

  Cardinal FNumeroMonoProfil = 0;
  bool FEstMonoProfil = false;  // this program knows one profile only
};

// ---- users ----

class TXiUtilisateur_Base : public TXiConvention<TypeUtilisateur> {
 public:
  Cardinal NumeroArticleDeGenre(TypeGenreUtilisateur AGenre) {
    return NumeroArticleDe(FIndexParGenre, &TypeUtilisateur::GenreUtilisateur, AGenre);
  }
  // Logins compare as their encoded type does (clear texts, case ignored).
  Cardinal NumeroDeLogin(const core::TypeLoginCrypte& ALogin) {
    return NumeroArticleDe(FIndexParLogin, &TypeUtilisateur::Login, ALogin);
  }
  Cardinal NumeroArticleDeNom(const String& ANom) {
    return NumeroArticleDe(FIndexParNom, &TypeUtilisateur::NomUtilisateur, ANom);
  }
  TIndex IndexParGenre() const { return FIndexParGenre; }
  TIndex IndexParLogin() const { return FIndexParLogin; }
  TIndex IndexParNom() const { return FIndexParNom; }

 protected:
  TIndex FIndexParGenre = CreerIndexSuivant(NonUnique, {u"GenreUtilisateur"});  // 2
  TIndex FIndexParLogin = CreerIndexSuivant(NonUnique, {u"Login"});             // 3
  TIndex FIndexParNom = CreerIndexSuivant(NonUnique, {u"NomUtilisateur"});      // 4
};

class TXiUtilisateur : public TAvecArticlesPreExistants<TXiUtilisateur_Base> {
 public:
  void AjouterPreExistant(Cardinal ANumero) { AjouterPreExistants(ANumero); }
  // Encoded empty login and password, changeable password.
  void InitialiserArticle(TypeUtilisateur& AUtilisateur) override;
  void Vider() override;

  Cardinal FNumeroSuperviseur = 0;
  Cardinal FNumeroInvite = 0;
};

// ---- user groups ----

class TXiGroupeUtilisateurs_Base : public TXiConvention<TypeGroupeUtilisateurs> {
 public:
  Cardinal NumeroArticleDAutorisations(TypeAutorisationGroupe AAutorisations) {
    return NumeroArticleDe(FIndexParAutorisations, &TypeGroupeUtilisateurs::Autorisations, AAutorisations);
  }
  Cardinal NumeroArticleDeNom(const String& ANom) {
    return NumeroArticleDe(FIndexParNom, &TypeGroupeUtilisateurs::Nom, ANom);
  }
  TIndex IndexParAutorisations() const { return FIndexParAutorisations; }
  TIndex IndexParNom() const { return FIndexParNom; }

 protected:
  TIndex FIndexParAutorisations = CreerIndexSuivant(NonUnique, {u"Autorisations"});  // 2
  TIndex FIndexParNom = CreerIndexSuivant(NonUnique, {u"Nom"});                      // 3
};

class TXiGroupeUtilisateurs : public TAvecArticlesPreExistants<TXiGroupeUtilisateurs_Base> {
 public:
  void AjouterPreExistant(Cardinal ANumero) { AjouterPreExistants(ANumero); }
  void Vider() override;

  Cardinal FNumeroGroupeAdministration = 0;
};

// ---- assignments ----

class TXiAffectationUtilisateur_Base : public TXiConvention<TypeAffectationUtilisateur> {
 public:
  // One argument per referenced table, in alphabetical order of the names.
  TXiAffectationUtilisateur_Base(TXiGroupeUtilisateurs* ATableGroupes, TXiProfilServeur* ATableProfils,
                                 TXiUtilisateur* ATableUtilisateurs)
      : FTableGroupes(ATableGroupes), FTableProfils(ATableProfils), FTableUtilisateurs(ATableUtilisateurs) {}
  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences({{u"NumeroProfilServeur", FTableProfils, false},
                        {u"NumeroGroupeUtilisateurs", FTableGroupes, false},
                        {u"NumeroUtilisateur", FTableUtilisateurs, false}});
  }
  Cardinal NumeroArticleDeProfilEtUtilisateur(Cardinal ANumeroProfil, Cardinal ANumeroUtilisateur) {
    return NumeroArticleDe(FIndexParProfilEtUtilisateur, &TypeAffectationUtilisateur::NumeroProfilServeur,
                           ANumeroProfil, &TypeAffectationUtilisateur::NumeroUtilisateur, ANumeroUtilisateur);
  }
  TIndex IndexParProfilEtUtilisateur() const { return FIndexParProfilEtUtilisateur; }

 protected:
  TXiGroupeUtilisateurs* FTableGroupes;    // not owned
  TXiProfilServeur* FTableProfils;         // not owned
  TXiUtilisateur* FTableUtilisateurs;      // not owned
  TIndex FIndexParProfilEtUtilisateur =
      CreerIndexSuivant(NonUnique, {u"NumeroProfilServeur", u"NumeroUtilisateur"});  // 2
};

class TXiAffectationUtilisateur : public TXiAffectationUtilisateur_Base {
 public:
  using TXiAffectationUtilisateur_Base::TXiAffectationUtilisateur_Base;
  bool LUtilisateurEstConnuDuProfilServeur(Cardinal ANumeroUtilisateur, Cardinal ANumeroProfil) {
    return ANumeroUtilisateur != 0 && ANumeroProfil != 0 &&
           NumeroArticleDeProfilEtUtilisateur(ANumeroProfil, ANumeroUtilisateur) != 0;
  }
  // The authorisation of the user's group in the profile; GA_Consult, the
  // narrowest, when the user is not assigned there or the group is gone.
  TypeAutorisationGroupe AutorisationsDeLUtilisateurPourLeProfil(Cardinal ANumeroUtilisateur, Cardinal ANumeroProfil);
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeProfilServeur);
QUORVEL_TABLE_EXTERNE(model::shared::TypeUtilisateur);
QUORVEL_TABLE_EXTERNE(model::shared::TypeGroupeUtilisateurs);
QUORVEL_TABLE_EXTERNE(model::shared::TypeAffectationUtilisateur);

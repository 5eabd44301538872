#pragma once
// Login records: one per person and kind of access, holding the login and
// the password in their encoded forms (core/Type_LoginCrypte.h,
// core/Type_MotDePasseCrypte.h). The bytes are the database server's too:
// they are stored and compared as they are, never decoded here, and a
// record never shows its clear password. Logins compare through the encoded
// type's comparison (clear texts, case ignored), so "dupont" and "DUPONT"
// are one key. The teacher, staff and guardian tables point to these rows.
#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

enum class TypeGenreAuthentifiant : Byte { GAut_Marvix, GAut_ENT, GAut_CAS, GAut_Brisquet };
QUORVEL_DECRIRE_ENUM(TypeGenreAuthentifiant, GAut_Marvix, GAut_ENT, GAut_CAS, GAut_Brisquet)

enum class TypeGenreConnexion : Byte {
  GConnex_PersonnelProfs,
  GConnex_Resp,
  GConnex_Eleves,
  GConnex_MaitresStages,
  GConnex_Academie
};
QUORVEL_DECRIRE_ENUM(TypeGenreConnexion, GConnex_PersonnelProfs, GConnex_Resp, GConnex_Eleves, GConnex_MaitresStages,
                     GConnex_Academie)

enum class TypeModificationMotDePasse : Byte { TMMDP_Initialisation, TMMDP_RecuperationZKT, TMMDP_Utilisateur };
QUORVEL_DECRIRE_ENUM(TypeModificationMotDePasse, TMMDP_Initialisation, TMMDP_RecuperationZKT, TMMDP_Utilisateur)

struct TypeAuthentifiant {
  Cardinal Ident = 0;
  TypeGenreAuthentifiant GenreAuthentifiant = TypeGenreAuthentifiant::GAut_Marvix;
  TypeGenreConnexion GenreConnexion = TypeGenreConnexion::GConnex_PersonnelProfs;
  core::TypeLoginCrypte Login;
  core::TypeMotDePasseCrypte MotDePasse;
  bool MasquerMDP = false;
  TypeModificationMotDePasse GenreModifMDP = TypeModificationMotDePasse::TMMDP_Initialisation;
  TDateTime DateModifMDP = 0;
};
QUORVEL_DECRIRE_RECORD(TypeAuthentifiant, Ident, GenreAuthentifiant, GenreConnexion, Login, MotDePasse, MasquerMDP,
                       GenreModifMDP, DateModifMDP)

class TXiAuthentifiant_Base : public TXiConvention<TypeAuthentifiant> {
 public:
  TXiAuthentifiant_Base();
  // The row of the unique index on (login, kinds); 0 when none.
  Cardinal NumeroArticleDeLoginGenreConnexionEtGenreAuth(const core::TypeLoginCrypte& ALogin,
                                                         TypeGenreConnexion AGenreConnexion,
                                                         TypeGenreAuthentifiant AGenreAuthentifiant);
  TIndex IndexParLoginGenreConnexionEtGenreAuth() const { return FIndexParLoginGenreConnexionEtGenreAuth; }
  TIndex IndexParGenreAuthEtGenreConnexion() const { return FIndexParGenreAuthEtGenreConnexion; }

 protected:
  TIndex FIndexParLoginGenreConnexionEtGenreAuth =
      CreerIndexSuivant(Unique, {u"Login", u"GenreConnexion", u"GenreAuthentifiant"});  // 2
  TIndex FIndexParGenreAuthEtGenreConnexion =
      CreerIndexSuivant(NonUnique, {u"GenreAuthentifiant", u"GenreConnexion"});  // 3

 private:
  // The rows by a hash of their login's collation weights and kinds, for the
  // lookups: each step of the index search decodes two logins. A hook the
  // table owns, built at the first lookup and kept along every change.
  class TRepertoire;
  TRepertoire* FRepertoire;
};

class TXiAuthentifiant : public TXiAuthentifiant_Base {
 public:
  // Encoded empty login and password, not masked, TMMDP_Initialisation,
  // changed now (the injected clock).
  void InitialiserArticle(TypeAuthentifiant& AAuthentifiant) override;
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeAuthentifiant);

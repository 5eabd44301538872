#pragma once
// The stored users base: one file of signature 341 (0x0155), product 5, the
// ordinary base-file layout (objectdb/NetFichier.h) holding four tables,
// field by field: "ProfilServeur", "Utilisateur", "GroupeUtilisateurs"
// (rows as in memory) and "AffectationUtilisateur" (the idents of its
// profile, group and user, all three required). The control file's
// extension is ".profils"; it has no parameters of its own and saves no
// modification.
//
// Reading: a current file whose header names another application than the
// base's write version (case ignored) is refused with "Fichier profils avec
// mauvais nom de produit". A file of any other signature is of the old
// stand-alone format (version 1.0.0.0, no application name), read by
// TNetFormatterBaseUtilisateursAncienne into the same four tables.
//
// The base runs the four initial-row managers after each load.
#include <array>
#include <cstdint>

#include "formats/shared/GestionnairesArticlesInitiauxUTI.h"
#include "formats/shared/NetTableQdr_Commun.h"
#include "model/shared/BaseXiUtilisateurs.h"
#include "objectdb/NetBaseTrans.h"
#include "objectdb/NetDatabaseFormatter.h"

namespace formats::shared {

using model::shared::TypeAffectationUtilisateur;
using model::shared::TypeGroupeUtilisateurs;
using model::shared::TypeProfilServeur;
using model::shared::TypeUtilisateur;

inline constexpr core::Word kSignatureBaseUtilisateurs = 341;
inline constexpr const char16_t* kMessageMauvaisProduitProfils = u"Fichier profils avec mauvais nom de produit";

// ---- stored tables ----

struct TypeNetAffectationUtilisateur {
  Cardinal Ident = 0;
  Cardinal IdentProfilServeur = 0;
  Cardinal IdentGroupeUtilisateurs = 0;
  Cardinal IdentUtilisateur = 0;
};
QUORVEL_DECRIRE_RECORD(TypeNetAffectationUtilisateur, Ident, IdentProfilServeur, IdentGroupeUtilisateurs,
                       IdentUtilisateur)

// A table whose stored record is its row.
template <class Row>
class TNetXiUtiCopie : public TNetXiCommunProduitsType<Row, Row> {
 public:
  using TNetXiCommunProduitsType<Row, Row>::TNetXiCommunProduitsType;
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const Row& ANet, Row& AXi, TypeNetCommande) override {
    AXi = ANet;
    return {};
  }
  [[nodiscard]] TRef<core::IErreur> SerialiserArticle(const Row& AXi, Row& ANet, TypeNetCommande, Cardinal) override {
    ANet = AXi;
    return {};
  }
};

QUORVEL_NET_QDR_CLASSE(TNetProfilServeur, TNetXiUtiCopie<TypeProfilServeur>)
QUORVEL_NET_QDR_CLASSE(TNetUtilisateur, TNetXiUtiCopie<TypeUtilisateur>)
QUORVEL_NET_QDR_CLASSE(TNetGroupeUtilisateurs, TNetXiUtiCopie<TypeGroupeUtilisateurs>)

QUORVEL_NET_QDR_COURANT_SUR(TNetXiCommunProduitsType, TNetAffectationUtilisateur, TypeAffectationUtilisateur,
                            TypeNetAffectationUtilisateur)

// ---- formatters ----

class TNetFormatterBaseUtilisateurs
    : public objectdb::TFormatNetDatabase<kSignatureBaseUtilisateurs, TypeProduitQuorvel::Tzq_BASEUTILISATEUR> {
  QUORVEL_CLASSE(TNetFormatterBaseUtilisateurs, objectdb::TNetDatabaseFormatter)

 public:
  using TFormatNetDatabase::TFormatNetDatabase;
  // The inherited header, then the product-name check.
  [[nodiscard]] TRef<core::IErreur> LireEnteteFichier() override;
};

class TNetBaseUtilisateurs;

// The old stand-alone format of the profile files (read only). Four
// sections follow one another: server profiles, users, user groups and
// assignments. Each starts with three little-endian Cardinals (record
// version, record count, the table's ident counter), then the count of
// fixed-size blocks (the size by section and version, see the .cpp), then a
// Cardinal end mark: 555, 666, 666, 555. Under a profile section of version
// 5, a users or groups section of version 9 is of version 10. Strings are
// ANSI short strings up to version 4 of the profiles and 9 of the users and
// groups, the core's short strings after.
//
// Reading is bounded: each count times its block size is checked against
// what the stream still holds before any row is made (EReadError, the
// formatter's reading error, as for any short read). An unknown version or a
// wrong end mark raises EExceptionLectureStream with the section's message,
// and the base is not loaded. No message carries a login or a password.
class TNetFormatterBaseUtilisateursAncienne : public objectdb::TNetFormatter {
  QUORVEL_CLASSE(TNetFormatterBaseUtilisateursAncienne, objectdb::TNetFormatter)

 public:
  explicit TNetFormatterBaseUtilisateursAncienne(objectdb::TNetFichier* ANetFichier)
      : objectdb::TNetFormatter(ANetFichier, GetEncodageFichier()) {}
  explicit TNetFormatterBaseUtilisateursAncienne(core::IFormatter* AFormatter) : objectdb::TNetFormatter(AFormatter) {}

  static bool EstConcerneEnLecture(core::Word ASignature, const String&, core::IFormatter*) {
    return ASignature != kSignatureBaseUtilisateurs;
  }
  static TypeProduitQuorvel GetProduitQuorvel() { return TypeProduitQuorvel::Tzq_BASEUTILISATEUR; }
  // No table read yet; the base's write version kept. A base loaded from a
  // stream takes that version's name with the numbers 1.0.0.0.
  [[nodiscard]] TRef<core::IErreur> LireEnteteFichier() override;
  bool NetDonneeSuivante() override { return FCompteurTableALire < 4; }
  // The next section, between its table's before- and after-reading steps.
  [[nodiscard]] TRef<core::IErreur> LireNetDonnee(objectdb::TCustomNetDonnee*& ANetDonnee) override;
  // Product 5, version 1.0.0.0 with no application name: read.
  objectdb::TypeInfosVersionFichier InfosVersionFichier(core::TypeVersion& AVersion,
                                                        TypeProduitQuorvel& AProduit) override;
  static core::TypeVersion Version() { return core::TypeVersion(1, 0, 0, 0); }

  Cardinal FCompteurTableALire = 0;
  core::TypeVersion FVersionEcriture{};
  Cardinal FVersionProfilServeur = 0;

 private:
  TNetBaseUtilisateurs& Base();

  TNetBaseUtilisateurs* FBase = nullptr;
};

// Writes the current format; reads it, then recognises the old one.
class TListeNetFormatterClassBaseUtilisateurs : public objectdb::TListeNetFormatterClass {
 protected:
  void InitialiserFormatters() override;
};

class TNetControleBaseUtilisateurs : public objectdb::TNetControleBase {
 public:
  explicit TNetControleBaseUtilisateurs(objectdb::TNetBase* ANetBase);
  static std::unique_ptr<objectdb::TNetControleBase> CreateControleBase(objectdb::TNetBase* ANetBase) {
    return std::make_unique<TNetControleBaseUtilisateurs>(ANetBase);
  }
};

// ---- the base ----

// The users-base intervention hook: adjusts what an older file gives.
struct IInterventionsBaseUtilisateurs : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{0C7D2E94-5A1B-4C3F-8E6D-9B2A4F1C7E35}");
  // The rights of a group read from a file of version AVersion.
  virtual void ConvertirDroitsGroupe(TypeGroupeUtilisateurs& AGroupe, const core::TypeVersion& AVersion) = 0;
  // A server profile read from an old file.
  virtual void AjusterProfilServeurAncien(TypeProfilServeur& AProfil) = 0;
};

class TNetBaseUtilisateurs : public objectdb::TNetBaseMonoFichier {
 public:
  // ABaseXi: the in-memory users base, not owned; it outlives this base.
  TNetBaseUtilisateurs(Cardinal ARangBase, model::shared::TBaseXiUtilisateurs* ABaseXi,
                       objectdb::TNetControleBaseClass AControleBaseClass = &TNetControleBaseUtilisateurs::CreateControleBase,
                       TRef<objectdb::IListeNetFormatterClass> AListe = {});
  ~TNetBaseUtilisateurs() override;

  // The write version: the program's numbers under the product name
  // AProduit; the base is not yet of any version.
  void InitVersion(const String& AProduit);

  model::shared::TBaseXiUtilisateurs* BaseXiUTI() const { return FBaseXiUTI; }
  // The four tables in their order: profiles, users, groups, assignments.
  objectdb::TNetXi* NetXi(size_t ARang) const { return FNetXi[ARang]; }

  // Read from an older version; not used by the current format.
  TRef<IInterventionsBaseUtilisateurs> FInterventionsBaseUtilisateurs;

  // The product's four managers on the in-memory base, attached to their
  // tables at each declaration (none by default).
  void AttacherGestionnairesVLQ();

 protected:
  void DeclarerNetDonnees() override;

 private:
  void AttacherGestionnaires();

  model::shared::TBaseXiUtilisateurs* FBaseXiUTI;
  std::array<objectdb::TNetXi*, 4> FNetXi{};
  std::array<TRef<objectdb::IGestionnaireArticlesInitiaux>, 4> FGestionnaires;
};

}  // namespace formats::shared

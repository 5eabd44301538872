#pragma once
// The formatters of old multi-file bases: one file per table, each holding
// one data item read in the full format.
//
// A file with a header (TNetXiMultiFichierAvecEnteteFormatter) begins with
// 316 bytes, little-endian:
//   0    Word      signature of the concrete formatter
//   2    Byte      file version
//   3    Byte      file sub-version
//   4    256       base version: the application's name as an ANSI short
//                  string (length byte, 255 bytes), then at 260, 264, 268,
//                  272 the four Cardinal numbers
//   276  40        base identifier: length byte, up to 39 ANSI bytes
// A headerless file (TNetXiMultiFichierSansEnteteFormatter) is recognised by
// its first record slot, filled with 0xFF bytes.
// TNetXiMultiFichierAvecEnteteEtCompteurFormatter has no behaviour of its
// own: its class tells a stored table that its file holds an ident counter
// before the articles.
#include "objectdb/NetFichier.h"

namespace formats::shared {

using core::Integer;
using core::String;
using core::TRef;
using core::Word;

inline constexpr Integer kTailleEnteteMultiFichier = 316;

// The first 276 bytes are those of a base file's header, a packed record:
// the bytes follow it without a gap (checked below).
struct TypeEnteteMultiFichier {
  objectdb::TypeEnteteNetFichier Entete;
  core::Byte IdentifiantBase[40];
};
static_assert(alignof(TypeEnteteMultiFichier) == 1);
static_assert(sizeof(TypeEnteteMultiFichier) == kTailleEnteteMultiFichier);
static_assert(offsetof(TypeEnteteMultiFichier, IdentifiantBase) == 276);

class TNetXiMultiFichierFormatter : public objectdb::TNetFormatter {
  QUORVEL_CLASSE(TNetXiMultiFichierFormatter, objectdb::TNetFormatter)

 public:
  explicit TNetXiMultiFichierFormatter(objectdb::TNetFichier* ANetFichier)
      : objectdb::TNetFormatter(ANetFichier, GetEncodageFichier()) {}
  explicit TNetXiMultiFichierFormatter(core::IFormatter* AFormatter) : objectdb::TNetFormatter(AFormatter) {}

  // Resets the data-item counter.
  [[nodiscard]] TRef<core::IErreur> LireEnteteFichier() override;
  // True on the first call only: a file holds one data item.
  bool NetDonneeSuivante() override { return FNbNetDonneesLues++ == 0; }
  // The file's item 0, in the full format; its deserialisation exception
  // becomes the returned error.
  [[nodiscard]] TRef<core::IErreur> LireNetDonnee(objectdb::TCustomNetDonnee*& ANetDonnee) override;
  // No version information; the outputs are left as they are.
  objectdb::TypeInfosVersionFichier InfosVersionFichier(core::TypeVersion&, objectdb::TypeProduitQuorvel&) override {
    return objectdb::TypeInfosVersionFichier::ivSansVersion;
  }

  static objectdb::TypeProduitQuorvel GetProduitQuorvel() { return objectdb::TypeProduitQuorvel::Tzq_NONASSIGNE; }
  static bool EstConcerneEnLecture(Word, const String&, core::IFormatter*) { return false; }
  static Integer GetTailleEnteteFichier() { return 0; }
  // Where the table's record slots begin: after the file's header.
  virtual Integer DebutDonnees() const { return GetTailleEnteteFichier(); }

 protected:
  Integer FNbNetDonneesLues = 0;
};

class TNetXiMultiFichierSansEnteteFormatter : public TNetXiMultiFichierFormatter {
  QUORVEL_CLASSE(TNetXiMultiFichierSansEnteteFormatter, TNetXiMultiFichierFormatter)

 public:
  using TNetXiMultiFichierFormatter::TNetXiMultiFichierFormatter;
  // Signature 0xFFFF and the first four bytes all 0xFF; the position is kept.
  static bool EstConcerneEnLecture(Word ASignature, const String& ASuffixe, core::IFormatter* AFormatter);
};

class TNetXiMultiFichierAvecEnteteFormatter : public TNetXiMultiFichierFormatter {
  QUORVEL_CLASSE(TNetXiMultiFichierAvecEnteteFormatter, TNetXiMultiFichierFormatter)

 public:
  using TNetXiMultiFichierFormatter::TNetXiMultiFichierFormatter;

  // The counter reset, then the header: fewer than 316 bytes raise
  // "LireEnteteFichier %s : Erreur chargement"; another base's identifier
  // returns "IdentifiantBase différent dans le fichier %s" and the file is
  // read all the same.
  [[nodiscard]] TRef<core::IErreur> LireEnteteFichier() override;
  static Integer GetTailleEnteteFichier() { return kTailleEnteteMultiFichier; }
  Integer DebutDonnees() const override { return GetTailleEnteteFichier(); }
  const TypeEnteteMultiFichier& Entete() const { return FEntete; }

  // The concrete formatter's: its signature and the header it writes.
  virtual Word SignatureEntete() const = 0;
  virtual void RemplirEntete(TypeEnteteMultiFichier& AEntete) = 0;

 protected:
  // The identifier of the base being read: the base of the file's data item.
  virtual String IdentifiantBaseAttendu();

 private:
  TypeEnteteMultiFichier FEntete{};
};

class TNetXiMultiFichierAvecEnteteEtCompteurFormatter : public TNetXiMultiFichierAvecEnteteFormatter {
  QUORVEL_CLASSE(TNetXiMultiFichierAvecEnteteEtCompteurFormatter, TNetXiMultiFichierAvecEnteteFormatter)

 public:
  using TNetXiMultiFichierAvecEnteteFormatter::TNetXiMultiFichierAvecEnteteFormatter;
};

// The class operations of a concrete header formatter of signature Sig.
template <Word Sig, class Parent>
class TFormatMultiFichierAvecEntete : public Parent {
 public:
  using Parent::Parent;
  Word SignatureEntete() const override { return Sig; }
  static bool EstConcerneEnLecture(Word ASignature, const String&, core::IFormatter*) { return ASignature == Sig; }
};

}  // namespace formats::shared

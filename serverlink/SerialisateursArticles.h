#pragma once
// Serializers of table rows for service calls. A record number means
// nothing to the peer: it travels as the row's persistent ident and comes
// back as the local number of the row with that ident. A whole record
// travels in its table's stored layout (TNetXi), which both programs share.
// Tables are named in serialized descriptions by their persisted form's
// name, looked up through the formatter's serialization context on reading.
//
// Byte forms of the values:
//   number             Cardinal ident (number 0 <-> ident 0)
//   number and genre   Byte genre, Cardinal ident (5 bytes)
//   record             the stored record image
// Descriptions (after the base part of TObjetSerialisable):
//   TSerialisateurNumeroArticle         String table name
//   TSerialisateurNumeroEtGenreArticle  the genre description as an object,
//                                       Int32 count, count String table names ("" for none)
//   TSerialisateurArticle               Int32 declared record size, String table name
//
// Numbers of an array whose table a genre parameter chooses travel each as
// a number and genre, the genre being the call's one; in memory they are
// the array's plain 32-bit values.
//
// Tables are not owned: they outlive the proxies that name them.
#include <vector>

#include "core/SerialiseurParametres.h"
#include "objectdb/NetXi.h"
#include "objectdb/XiClientServeur.h"

namespace serverlink {

class TProxyGeneriqueServiceInvocable;

// The value layouts of the number holders: the holder's value address is
// the number's; the genre of a number and genre pair is kept beside it.
struct TConteneurParametreCardinal {
  core::Cardinal FValeur = 0;
};
struct TConteneurNumeroEtGenreArticle : TConteneurParametreCardinal {
  core::Byte FGenre = 0;
};

// "Il ne peut pas y avoir de numéro associé à cette valeur du genre".
class ENumeroSansTable : public core::EResultat {
 public:
  ENumeroSansTable();
};

// A 32-bit unsigned value in memory; the subclasses write and read it.
class TSerialisateurParametreCardinal : public core::TSerialisateurParametre {
  QUORVEL_CLASSE(TSerialisateurParametreCardinal, core::TSerialisateurParametre)

 public:
  core::Integer TailleMemoire() override { return 4; }
  size_t TailleNative() const override { return sizeof(TConteneurParametreCardinal); }
  size_t AlignementNatif() const override { return alignof(TConteneurParametreCardinal); }
  void Construire(void* AValeur) const override { new (AValeur) TConteneurParametreCardinal(); }
  void Detruire(void*) const override {}
  void Copier(const void* ASrc, void* ADst, bool) const override;
  void Effacer(void* AValeur, bool) const override { static_cast<TConteneurParametreCardinal*>(AValeur)->FValeur = 0; }

 protected:
  TSerialisateurParametreCardinal() { FTypeNatif = true; }
};

class TSerialisateurNumeroArticle : public TSerialisateurParametreCardinal {
  QUORVEL_CLASSE(TSerialisateurNumeroArticle, TSerialisateurParametreCardinal)

 public:
  explicit TSerialisateurNumeroArticle(bool = true) {}
  explicit TSerialisateurNumeroArticle(objectdb::TXiClientServeur_* AXiClientServeur) : FXiClientServeur(AXiClientServeur) {}
  objectdb::TXiClientServeur_* Table() const { return FXiClientServeur; }

  void Ecrire(const void* AValeur, core::IFormatter& AFormateur, bool) const override;
  void Lire(void* AValeur, core::IFormatter& AFormateur, bool) const override;
  void SerialiserTout(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;
  void TracerDeclaration(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;

 private:
  objectdb::TXiClientServeur_* FXiClientServeur = nullptr;
};

class TSerialisateurNumeroEtGenreArticle : public TSerialisateurParametreCardinal {
  QUORVEL_CLASSE(TSerialisateurNumeroEtGenreArticle, TSerialisateurParametreCardinal)

 public:
  // Read from a stream: owns an empty genre description.
  explicit TSerialisateurNumeroEtGenreArticle(bool = true);
  // AInfoParametreGenre is used, not owned; entry g of ATables is the table
  // of genre value g (nullptr: the genre has none).
  TSerialisateurNumeroEtGenreArticle(core::TInfoParametreServiceInvocable* AInfoParametreGenre,
                                     std::vector<objectdb::TXiClientServeur_*> ATables);
  ~TSerialisateurNumeroEtGenreArticle() override;

  // The serializer of an array's elements: each value is a plain number
  // (no genre beside it), the genre the one the array's parameter was given
  // last, before it is written. Set by the one who declares or accepts it.
  void SetElementDeTableau() { FElementDeTableau = true; }

  size_t TailleNative() const override {
    return FElementDeTableau ? sizeof(TConteneurParametreCardinal) : sizeof(TConteneurNumeroEtGenreArticle);
  }
  size_t AlignementNatif() const override { return alignof(TConteneurNumeroEtGenreArticle); }
  void Construire(void* AValeur) const override {
    if (FElementDeTableau)
      new (AValeur) TConteneurParametreCardinal();
    else
      new (AValeur) TConteneurNumeroEtGenreArticle();
  }
  // The genre comes from its own parameter (AArguments is a TVecteurArguments);
  // an array's elements keep it for the values written next (AConteneur null).
  void LireAutresParametresSurPile(void* AArguments, core::Integer ANombre, core::TConteneurParametre* AConteneur) override;
  void Ecrire(const void* AValeur, core::IFormatter& AFormateur, bool) const override;
  void Lire(void* AValeur, core::IFormatter& AFormateur, bool) const override;
  void SerialiserTout(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;
  void TracerDeclaration(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;

  const std::vector<objectdb::TXiClientServeur_*>& Tables() const { return FTables; }
  core::TInfoParametreServiceInvocable* InfoParametreGenre() const { return FInfoParametreGenre; }

 private:
  objectdb::TXiClientServeur_* TableDuGenre(core::Byte AGenre) const;
  // The genre's description this serializer made or read, if any.
  core::TPossede<core::TInfoParametreServiceInvocable> FInfoParametreGenrePossede;
  // Not owned: FInfoParametreGenrePossede's, or the declaring caller's.
  core::TInfoParametreServiceInvocable* FInfoParametreGenre = nullptr;
  std::vector<objectdb::TXiClientServeur_*> FTables;
  bool FElementDeTableau = false;
  // The call's genre, for an array's elements: the main thread writes one
  // call's parameters at a time.
  core::Byte FGenreAppel = 0;
};

// The declared (32-bit) size of a table's record, the one that travels.
core::Integer TailleDeclareeArticle(const objectdb::TXiClientServeur_& ATable);

class TSerialisateurArticle : public core::TSerialisateurParametreRaw {
  QUORVEL_CLASSE(TSerialisateurArticle, core::TSerialisateurParametreRaw)

 public:
  explicit TSerialisateurArticle(bool = true) {}
  explicit TSerialisateurArticle(objectdb::TNetXi* ANetXi);
  objectdb::TNetXi* NetXi() const { return FNetXi; }

  size_t TailleNative() const override;
  size_t AlignementNatif() const override { return alignof(std::max_align_t); }
  void Construire(void* AValeur) const override;
  void Detruire(void* AValeur) const override;
  void Copier(const void* ASrc, void* ADst, bool) const override;
  void Effacer(void* AValeur, bool) const override;
  void Ecrire(const void* AValeur, core::IFormatter& AFormateur, bool) const override;
  void Lire(void* AValeur, core::IFormatter& AFormateur, bool) const override;
  void SerialiserTout(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;
  void TracerDeclaration(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) override;

 private:
  const objectdb::TypeGestionContenuArticle& Gestion() const;
  objectdb::TNetXi* FNetXi = nullptr;
};

// Replace the serializer of AParametre ("param" or "param.champ", ignoring
// case) of the first method named AMethode; a missing method or parameter
// raises, naming it.
void DeclarerParametreArticle(TProxyGeneriqueServiceInvocable& AProxy, const core::String& AMethode,
                              const core::String& AParametre, objectdb::TNetXi* ATable);
void DeclarerParametreNumeroArticle(TProxyGeneriqueServiceInvocable& AProxy, const core::String& AMethode,
                                    const core::String& AParametre, objectdb::TXiClientServeur_* ATable);
void DeclarerParametreNumeroEtGenreArticle(TProxyGeneriqueServiceInvocable& AProxy, const core::String& AMethode,
                                           const core::String& AParametre,
                                           std::vector<objectdb::TXiClientServeur_*> ATables,
                                           const core::String& AParametreGenre);

}  // namespace serverlink

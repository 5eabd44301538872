#pragma once
// References between tables: a record holds record numbers (or idents) of
// records of other tables in 32-bit fields. Each table declares which of its
// fields are references and to which table they point (a fixed table, or one
// chosen per record by a one-byte genre field). The declarations make the
// client-server changes refuse records that point to missing records and
// refuse to delete records still pointed to; the reverse question (who
// points to this record) is one binary search in an index of the referencing
// table, reusing a suitable index the table already has.
#include <functional>
#include <memory>
#include <vector>

#include "objectdb/XiClientServeur.h"

namespace objectdb {

class TReferencement {
 public:
  TReferencement(TXiClientServeur_* owner, TInfoChamp* champ, bool nullAutorise, bool parIdent);
  virtual ~TReferencement();

  virtual TXiClientServeur_* TableReferencee(const void* record) const = 0;
  virtual void EnregistrerInverse() = 0;
  virtual void OublierInverse() = 0;
  virtual bool EstAutoReference() const = 0;
  virtual String StrDestination() const = 0;
  virtual bool MemeReference(const void* a, const void* b) const = 0;
  // Numbers of the owner's records that point to `numero` of `cible`.
  virtual void ListeNumerosReferencant(TXiClientServeur_* cible, Cardinal numero, TCardinalDynArray& liste,
                                       bool ignorerSoi) = 0;

  Cardinal Valeur(const void* record) const { return *reinterpret_cast<const Cardinal*>(FChamp->Adresse(record)); }
  void SetValeur(void* record, Cardinal v) const {
    *reinterpret_cast<Cardinal*>(static_cast<uint8_t*>(record) + FChamp->FOffset) = v;
  }
  bool EstValide(const void* record) const;
  String ToString() const;
  String ToStringAvecNumeros(const TCardinalDynArray& numeros) const;
  // Table the owner's search index belongs to; builds it on first use.
  TIndexComparaison_* IndexRecherche();

  TXiClientServeur_* FOwner;
  TInfoChamp* FChamp;
  bool FNullAutorise;
  bool FParIdent;
  TypeComparateurChamps FComparateur;
  TIndexComparaison_* FIndexRecherche_ = nullptr;

 protected:
  void ChoisirIndex(const std::vector<TInfoChamp*>& champs);
  // Owner records whose key equals the scratch record, but `exclu`.
  void Chercher(const void* cle, Cardinal exclu, TCardinalDynArray& liste);
  Cardinal ValeurCherchee(TXiClientServeur_* cible, Cardinal numero) const;
};

class TReferencementSimple : public TReferencement {
 public:
  TReferencementSimple(TXiClientServeur_* owner, TInfoChamp* champ, TXiClientServeur_* cible, bool nullAutorise,
                       bool parIdent);
  TXiClientServeur_* TableReferencee(const void*) const override { return FTableDest; }
  void EnregistrerInverse() override;
  void OublierInverse() override;
  bool EstAutoReference() const override { return FTableDest == FOwner; }
  String StrDestination() const override;
  bool MemeReference(const void* a, const void* b) const override { return Valeur(a) == Valeur(b); }
  void ListeNumerosReferencant(TXiClientServeur_* cible, Cardinal numero, TCardinalDynArray& liste,
                               bool ignorerSoi) override;
  TXiClientServeur_* FTableDest;
};

class TReferencementParGenre : public TReferencement {
 public:
  TReferencementParGenre(TXiClientServeur_* owner, TInfoChamp* champ, TInfoChamp* champGenre,
                         const core::TDescriptionType* typeGenre, std::vector<TXiClientServeur_*> tables,
                         bool nullAutorise, bool parIdent);
  TXiClientServeur_* TableReferencee(const void* record) const override;
  void EnregistrerInverse() override;
  void OublierInverse() override;
  bool EstAutoReference() const override;
  String StrDestination() const override;
  bool MemeReference(const void* a, const void* b) const override;
  void ListeNumerosReferencant(TXiClientServeur_* cible, Cardinal numero, TCardinalDynArray& liste,
                               bool ignorerSoi) override;
  core::Byte Genre(const void* record) const { return *static_cast<const core::Byte*>(FChampGenre->Adresse(record)); }

  Integer FMaxValGenre;
  TInfoChamp* FChampGenre;
  const core::TDescriptionType* FTypeInfoChampGenre;
  std::vector<TXiClientServeur_*> FTables;
};

// --- used by the comparison of two bases
bool TableReferenceeParChamp(const TXiClientServeur_& table, const TInfoChamp* champ, const void* record,
                             TXiClientServeur_*& cible);
std::vector<TInfoChamp*> ChampsAutoReferences(const TXiClientServeur_& table);
// The index's key holds a field that can point to the index's own table.
bool IndexAvecAutoReference(const TIndexComparaison_& index);
TIndexComparaison_* IndexUniqueHorsIdent(const TXiClientServeur_& table);
std::unique_ptr<TXiClientServeur_> CreerTableDeMemeClasse(const TXiClientServeur_& table);

// Gives the new record number of `numero`, a record of `cible`; may set
// `cible` to the table the new number belongs to (an ident is then read there).
using TProcTraductionReference = std::function<Cardinal(TXiClientServeur_*& cible, Cardinal numero)>;
// Raises EExceptionReferencementInvalide when the record has invalid
// references; then rewrites each reference field of the record through the
// translation. A null reference stays null; a field whose record has no
// target table (a genre without table) is left as it is.
void TraduireReferences(TXiClientServeur_& table, void* record, const TProcTraductionReference& traduction);

}  // namespace objectdb

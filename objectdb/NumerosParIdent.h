#pragma once
// TNumerosParIdent: the record number of each ident of a table, kept beside
// its unique ident index so that a lookup by ident (every received command,
// every reference read by ident) is one read or one hashed probe instead of
// a search of the index with a scratch key record. Idents come from the
// table's counter, so they mostly stay close to its row count: while they do,
// a plain array indexed by ident holds the numbers (4 bytes an ident, where
// a hash kept at most half full takes 16 to 32 a record); an ident far past
// the others turns it into open addressing.
//
// It is a hook of the table: built from the records at the first lookup,
// then followed through creations, modifications (an ident may change) and
// deletions. Whatever it cannot follow step by step (a rollback, emptying
// the table, a change made while another is under way) drops it, and the
// next lookup builds it again, so it always answers what the index would.
// A table that is never looked up by ident pays one empty call per change.
//
// Valid only for an ident index that holds every record with at most one
// record per ident (uniformly unique); the table checks that. Main thread only.
#include <cstdint>
#include <vector>

#include "objectdb/Xi.h"

namespace objectdb {

// Final: a load's entry that finds it among its table's hooks calls it
// without the virtual dispatch, knowing its creation hooks.
class TNumerosParIdent final : public THookXi {
 public:
  // AOffsetIdent: where the Cardinal ident lies in the table's records.
  explicit TNumerosParIdent(Integer AOffsetIdent) : FOffsetIdent(AOffsetIdent) {}

  // The number of the record holding the ident, 0 when none does. Inline
  // once built: a load asks it for every reference it reads.
  Cardinal Numero(Cardinal AIdent) {
    if (!FConstruit || !FTableHook) return NumeroEnConstruisant(AIdent);
    if (FDirect) return AIdent < FParIdent.size() ? FParIdent[AIdent] : 0;
    const size_t masque = FCases.size() - 1;
    for (size_t i = Depart(AIdent);; i = (i + 1) & masque) {
      const TCase& c = FCases[i];
      if (c.Numero == 0) return 0;
      if (c.Ident == AIdent) return c.Numero;
    }
  }
  bool Construit() const { return FConstruit; }
  // Whether the numbers are held in the array form (idents close together).
  bool ParTableau() const { return FDirect; }

  // A load creates its rows before any lookup by ident: the map is not
  // built yet, and the test is all a row pays. AvantCreation is THookXi's
  // (it accepts every row and changes nothing).
  void ApresCreation(Cardinal numero) override {
    if (!FConstruit) [[likely]] return;
    PoserCree(numero);
  }
  bool AvantModification(Cardinal numero, const void* ancien, const void* nouveau) override;
  void ApresModification(Cardinal numero) override;
  bool AvantSuppression(Cardinal numero, const void* record) override;
  void ApresSuppression(Cardinal numero) override;
  void HookVider() override { Abandonner(); }
  void HookRollback(TBackupHook*) override { Abandonner(); }

 private:
  // Open addressing with linear probing; a slot whose number is 0 is free
  // (record numbers start at 1).
  struct TCase {
    Cardinal Ident = 0;
    Cardinal Numero = 0;
  };
  Cardinal IdentDe(const void* record) const;
  [[gnu::noinline]] void PoserCree(Cardinal numero);
  Cardinal NumeroEnConstruisant(Cardinal AIdent);
  // Idents come from a counter: below the table's size they keep their own
  // slot, so neighbouring idents share cache lines; the high bits folded in
  // spread idents that differ only there.
  size_t Depart(Cardinal ident) const {
    const uint64_t x = ident;
    return static_cast<size_t>(x ^ (x >> FBits) ^ (x >> (2 * FBits))) & (FCases.size() - 1);
  }
  // Whether idents up to AIdent fit the array for ANombre records: it then
  // takes at most half of what the hash would.
  static bool Dense(Cardinal AIdent, size_t ANombre) { return AIdent <= 2 * ANombre + 64; }
  void Construire();
  void Abandonner();
  // To open addressing over ACases slots (a power of two), from either form.
  void Redimensionner(size_t ACases);
  void Poser(Cardinal ident, Cardinal numero);
  void Oter(Cardinal ident, Cardinal numero);
  // Notes the record a change is about to touch, for its Apres call.
  void NoterEnCours(Cardinal numero, const void* record);

  Integer FOffsetIdent;
  bool FConstruit = false;
  // The array form: FParIdent[ident] is the number, 0 for none.
  bool FDirect = false;
  std::vector<Cardinal> FParIdent;
  std::vector<TCase> FCases;
  size_t FNombre = 0;
  unsigned FBits = 0;  // log2 of the slot count
  // The change under way, between its Avant and Apres calls.
  Cardinal FNumeroEnCours = 0;
  Cardinal FIdentEnCours = 0;
};

}  // namespace objectdb

#pragma once
// The registry of the product base's table comparers, for one pair of
// product bases (the source: a teacher's base; the destination: the
// school's): one comparer per compared table, handed out by table class.
//
// Two ways to make one:
// - CreateAvecAnciensComparateurs, what the import uses: the 88 comparers
//   (the 21 of the shared tables, then the 67 of the product tables)
//   registered in their fixed order; the comparison root's generic
//   comparers and field lists are not built.
// - Create: the comparison root (a generic comparer per table, the field
//   lists with the product tables' additions) and no registry, so that
//   GetComparateurTable finds nothing.
//
// The registry owns its comparers and frees each once with itself. The
// interfaces GetComparateurTable hands out do not keep a comparer alive:
// they must not be used after the registry is freed. Both bases must
// outlive it.
#include <memory>
#include <optional>
#include <vector>

#include "compare/comparers/ComparateursQdr.h"

namespace compare {

class TComparateurBasesVLQ : public TComparateurBasesQdr {
 public:
  enum class TMode : uint8_t { AvecAnciensComparateurs, Racine };
  static std::unique_ptr<TComparateurBasesVLQ> CreateAvecAnciensComparateurs(TBaseXiVlq& ABaseXiSrc,
                                                                             TBaseXiVlq& ABaseXiDest);
  static std::unique_ptr<TComparateurBasesVLQ> Create(TBaseXiVlq& ABaseXiSrc, TBaseXiVlq& ABaseXiDest);

  // Made through core::Creer (or the two above).
  TComparateurBasesVLQ(TBaseXiVlq& ABaseXiSrc, TBaseXiVlq& ABaseXiDest, TMode AMode);
  ~TComparateurBasesVLQ() override;
  void AfterConstruction() override;

  // False, with an empty reference, for a class without comparer, and always on an object made by Create.
  bool GetComparateurTable(TClasseTable AClasse, TRef<IComparateurTable>& AComparateur) override;

  TBaseXiVlq& BaseXiVlqSrc() const { return FBaseXiSrc; }
  TBaseXiVlq& BaseXiVlqDest() const { return FBaseXiDest; }
  // The registered comparers, by table class; null on an object made by Create.
  const TComparateursTables* AssociationClasseAncienComparateur() const {
    return FAssociationClasseAncienComparateur ? &*FAssociationClasseAncienComparateur : nullptr;
  }

 protected:
  void InitialiserChampsAAfficher() override;
  void InitialiserChampsNonCompares() override;

 private:
  // Replaces an entry of the same class.
  void AjouterAncienComparateur(TClasseTable AClasse, TComparateursTables::mapped_type AComparateur);

  TBaseXiVlq& FBaseXiSrc;
  TBaseXiVlq& FBaseXiDest;
  TMode FMode;
  std::optional<TComparateursTables> FAssociationClasseAncienComparateur;
};

// The names of the registry's comparers in their registration order: the
// shared tables' then the product tables'.
const std::vector<const char16_t*>& NomsComparateursEnregistres();

}  // namespace compare

#pragma once
// Index arrays: 32-bit unsigned indices kept as sets (strictly increasing,
// the usual case) or as plain sequences when the caller asks for the unsorted
// operations. Positions are 1-based. Two forms share the algorithms:
//  - TTableauIndices, an object grown and shrunk by whole pages (16);
//  - TypeTableauIndices, a plain record embedded in other records, handled by
//    free routines and grown by steps of 5.
// The storage length is the capacity; slots past the count hold 0.
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "core/ObjetSerialisable.h"
#include "core/Types.h"

namespace core {

using TCardinalDynArray = std::vector<Cardinal>;

class TArrayOfNumero;
class TTableauIndices;

// Returning true stops the walk.
using TypeMethodeParcoursIndice =
    std::function<bool(TTableauIndices* ASender, Cardinal AIndice, void* AParametre)>;

namespace detail {
// The shared algorithms, over a storage whose length is the capacity.
struct TIndices {
  std::vector<Cardinal>& Table;
  Integer& Nombre;
  Integer Page;

  Integer Capacite() const { return static_cast<Integer>(Table.size()); }
  Cardinal Rang(Cardinal x) const;
  bool Trouver(Cardinal x, Integer& APosition) const;
  bool TrouverNonTrie(Cardinal x, Integer& APosition) const;
  void GrandirPour(Integer ANombre);  // whole pages, at least one
  void InsererEn(Integer APosition, Cardinal x);
  bool Ajouter(Cardinal x);
  bool AjouterAvecDoublon(Cardinal x);
  bool AjouterNonTrie(Cardinal x);
  bool AjouterEnIemePosition(Cardinal x, Integer APosition);
  void SupprimerIeme(Integer APosition);
  bool Supprimer(Cardinal x);
  bool SupprimerNonTrie(Cardinal x);
};
}  // namespace detail

// Written as the count then each index (no temporary flag).
class TTableauIndices : public TObjetSerialisable {
  QUORVEL_CLASSE(TTableauIndices, TObjetSerialisable)

 public:
  explicit TTableauIndices(Integer ATaillePage = 16) : TObjetSerialisable(false), FTaillePage(ATaillePage) {}
  // A copy of ATableauSrc (page 16), or an empty array for nullptr.
  explicit TTableauIndices(const TTableauIndices* ATableauSrc);
  // The reader's constructor: page size 0 until a stream is read.
  explicit TTableauIndices(bool ADetacher) : TObjetSerialisable(ADetacher), FTaillePage(0) {}
  ~TTableauIndices() override = default;

  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  // A count that is negative or larger than what remains raises, and the
  // array keeps what it held.
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

  Integer NombreElements() const { return FNombreElements; }
  Integer NombreMaxElements() const { return static_cast<Integer>(FTable.size()); }
  Integer TaillePage() const { return FTaillePage; }

  void Vider();
  // Position of x in the set, or of the first greater index (count + 1 when none).
  Cardinal RangIndice(Cardinal AIndice) const;
  bool TrouverIndice(Cardinal AIndice, Integer& APositionTrouvee) const;
  bool TrouverIndice(Cardinal AIndice) const;
  bool TrouverIndiceNonTrie(Cardinal AIndice, Integer& APositionTrouvee) const;
  bool AjouterUnIndice(Cardinal AIndice);
  bool AjouterUnIndiceAvecDoublon(Cardinal AIndice);
  bool AjouterUnIndiceNonTrie(Cardinal AIndice);
  // Positions between the count and APosition are filled with 0.
  bool AjouterEnIemePosition(Cardinal AIndice, Integer APosition);
  // Positions outside 1..count are ignored.
  void SupprimerIemeElement(Integer APosition);
  bool SupprimerUnIndice(Cardinal AIndice);
  bool SupprimerUnIndiceNonTrie(Cardinal AIndice);
  virtual void SupprimerDoublons();

  void Assign(const TTableauIndices& ASrc);
  void Add(const TTableauIndices& ASrc);
  void Sub(const TTableauIndices& ASrc);
  void AddNonTries(const TTableauIndices& ASrc);
  void Sommer(const TTableauIndices& ASrc);
  bool Parcourir(const TypeMethodeParcoursIndice& ATraitement, void* AParametre, Integer& ARetour);
  void TrierRapidement();
  void TrierABulle();
  bool EstInclusDans(const TTableauIndices& ASrc) const;
  bool AUnIndiceEnCommun(const TTableauIndices& ASrc) const;
  // A new set (page size of ASrc); the caller owns it.
  std::unique_ptr<TTableauIndices> Intersection(const TTableauIndices& ASrc) const;
  void AjouterIndices(std::span<const Cardinal> AIndices);
  void AjouterIndices(std::initializer_list<Cardinal> AIndices) {
    AjouterIndices(std::span<const Cardinal>(AIndices.begin(), AIndices.size()));
  }
  TCardinalDynArray Items() const;
  // 0 outside 1..count.
  Cardinal GetIndice(Integer APosition) const;

 protected:
  detail::TIndices Algo() { return {FTable, FNombreElements, FTaillePage}; }
  detail::TIndices Algo() const {
    return {const_cast<std::vector<Cardinal>&>(FTable), const_cast<Integer&>(FNombreElements), FTaillePage};
  }
  void GrandirPour(Integer ANombre) { Algo().GrandirPour(ANombre); }

  Integer FNombreElements = 0;
  Integer FTaillePage;
  std::vector<Cardinal> FTable;
};

// The record form; a default (zero) record is an empty array with no block.
struct TypeTableauIndices {
  Cardinal NombreMaxElements = 0;
  Cardinal NombreElements = 0;
  std::vector<Cardinal> Table;  // its length is NombreMaxElements
};

void InitialiserTableauIndices(TypeTableauIndices& ATableau);
void LibererTableauIndices(TypeTableauIndices& ATableau);
void ReinitialiserTableauIndices(TypeTableauIndices& ATableau);
Cardinal RangIndiceTableau(const TypeTableauIndices& ATableau, Cardinal AIndice);
bool TrouverIndiceTableau(const TypeTableauIndices& ATableau, Cardinal AIndice, Integer& APosition);
bool TrouverIndiceTableauNonTrie(const TypeTableauIndices& ATableau, Cardinal AIndice, Integer& APosition);
bool AjouterIndiceTableau(TypeTableauIndices& ATableau, Cardinal AIndice);
bool AjouterIndiceTableauAvecDoublon(TypeTableauIndices& ATableau, Cardinal AIndice);
bool AjouterIndiceTableauNonTrie(TypeTableauIndices& ATableau, Cardinal AIndice);
void SupprimerIemeElementTableau(TypeTableauIndices& ATableau, Integer APosition);
bool SupprimerIndiceTableau(TypeTableauIndices& ATableau, Cardinal AIndice);
void CopierTableauIndices(const TypeTableauIndices& ASrc, TypeTableauIndices& ADst);
void SommerTableauIndices(const TypeTableauIndices& ASrc, TypeTableauIndices& ADst);
TCardinalDynArray TableauIndicesVersTableau(const TypeTableauIndices& ASrc);
Cardinal IndiceTableau(const TypeTableauIndices& ASrc, Integer APosition);

}  // namespace core

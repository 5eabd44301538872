#include "core/TableauIndex.h"

#include <algorithm>
#include <utility>

namespace core {

namespace detail {

Cardinal TIndices::Rang(Cardinal x) const {
  Integer bas = 0, haut = Nombre + 1;
  while (haut > bas + 1) {
    const Integer mil = static_cast<Integer>((static_cast<uint32_t>(bas) + static_cast<uint32_t>(haut)) >> 1);
    const Cardinal v = Table[static_cast<size_t>(mil - 1)];
    if (v >= x) haut = mil;
    if (v <= x) bas = mil;
  }
  return static_cast<Cardinal>(haut);
}

bool TIndices::Trouver(Cardinal x, Integer& APosition) const {
  if (Nombre == 0) {
    APosition = 1;
    return false;
  }
  APosition = static_cast<Integer>(Rang(x));
  return APosition <= Nombre && Table[static_cast<size_t>(APosition - 1)] == x;
}

bool TIndices::TrouverNonTrie(Cardinal x, Integer& APosition) const {
  for (Integer p = 1; p <= Nombre; ++p)
    if (Table[static_cast<size_t>(p - 1)] == x) {
      APosition = p;
      return true;
    }
  return false;
}

void TIndices::GrandirPour(Integer ANombre) {
  // A page size of 0 (an array made detached, before any read) grows by 16.
  const Integer page = Page > 0 ? Page : 16;
  Integer capacite = Capacite() + page;
  while (capacite < ANombre) capacite += page;
  Table.resize(static_cast<size_t>(capacite), 0);
}

void TIndices::InsererEn(Integer APosition, Cardinal x) {
  if (Nombre >= Capacite()) GrandirPour(Nombre + 1);
  auto debut = Table.begin() + (APosition - 1);
  std::move_backward(debut, Table.begin() + Nombre, Table.begin() + Nombre + 1);
  *debut = x;
  ++Nombre;
}

bool TIndices::Ajouter(Cardinal x) {
  Integer p;
  if (Trouver(x, p)) return false;
  InsererEn(p, x);
  return true;
}

bool TIndices::AjouterAvecDoublon(Cardinal x) {
  InsererEn(Nombre == 0 ? 1 : static_cast<Integer>(Rang(x)), x);
  return true;
}

bool TIndices::AjouterNonTrie(Cardinal x) {
  InsererEn(Nombre + 1, x);
  return true;
}

bool TIndices::AjouterEnIemePosition(Cardinal x, Integer APosition) {
  if (APosition < 1) return false;
  if (APosition > Capacite() || Nombre >= Capacite()) GrandirPour(std::max(APosition, Nombre + 1));
  if (APosition > Nombre) {
    std::fill(Table.begin() + Nombre, Table.begin() + (APosition - 1), 0);
    Nombre = APosition;
  } else {
    std::move_backward(Table.begin() + (APosition - 1), Table.begin() + Nombre, Table.begin() + Nombre + 1);
    ++Nombre;
  }
  Table[static_cast<size_t>(APosition - 1)] = x;
  return true;
}

void TIndices::SupprimerIeme(Integer APosition) {
  if (APosition < 1 || APosition > Nombre) return;
  std::move(Table.begin() + APosition, Table.begin() + Nombre, Table.begin() + (APosition - 1));
  Table[static_cast<size_t>(Nombre - 1)] = 0;
  --Nombre;
  // Give a page back as soon as a whole page is free.
  const Integer page = Page > 0 ? Page : 16;
  if (Capacite() - page == Nombre) {
    Table.resize(static_cast<size_t>(Nombre));
    Table.shrink_to_fit();
  }
}

bool TIndices::Supprimer(Cardinal x) {
  Integer p;
  if (!Trouver(x, p)) return false;
  SupprimerIeme(p);
  return true;
}

bool TIndices::SupprimerNonTrie(Cardinal x) {
  Integer p;
  if (!TrouverNonTrie(x, p)) return false;
  SupprimerIeme(p);
  return true;
}

}  // namespace detail

namespace {

// Quicksort (Hoare partition) pivoting on the range's middle index, so
// sorted input, the usual case, stays n log n. The smaller side recurses and
// the larger one loops, so the stack stays shallow.
void TriRapide(Cardinal* a, Integer lo, Integer hi) {
  while (lo < hi) {
    const Cardinal pivot = a[lo + (hi - lo) / 2];
    Integer i = lo - 1, j = hi + 1;
    for (;;) {
      do ++i;
      while (a[i] < pivot);
      do --j;
      while (a[j] > pivot);
      if (j <= i) break;
      std::swap(a[i], a[j]);
    }
    if (j - lo < hi - j) {
      TriRapide(a, lo, j);
      lo = j + 1;
    } else {
      TriRapide(a, j + 1, hi);
      hi = j;
    }
  }
}

}  // namespace

TTableauIndices::TTableauIndices(const TTableauIndices* ATableauSrc) : TTableauIndices(16) {
  if (ATableauSrc) Assign(*ATableauSrc);
}

void TTableauIndices::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
  AFormatter->WriteInteger(FNombreElements);
  for (Integer p = 0; p < FNombreElements; ++p) AFormatter->WriteCardinal(FTable[p]);
}

void TTableauIndices::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
  Integer nombre = 0;
  if (AFormatter->ReadInteger(nombre) < 0) throw EReadError();
  if (nombre < 0) throw EReadError();
  if (TStream* s = AFormatter->GetStream(); s && static_cast<int64_t>(nombre) * 4 > s->Restant()) throw EReadError();
  std::vector<Cardinal> lus;
  lus.reserve(static_cast<size_t>(std::min(nombre, 1 << 16)));
  for (Integer p = 0; p < nombre; ++p) {
    Cardinal v = 0;
    if (AFormatter->ReadCardinal(v) < 0) throw EReadError();
    lus.push_back(v);
  }
  Vider();
  if (FTaillePage <= 0) FTaillePage = 16;
  const Integer capacite = (nombre + FTaillePage - 1) / FTaillePage * FTaillePage;
  lus.resize(static_cast<size_t>(capacite), 0);
  FTable = std::move(lus);
  FNombreElements = nombre;
}

void TTableauIndices::Vider() {
  FTable.clear();
  FTable.shrink_to_fit();
  FNombreElements = 0;
}

Cardinal TTableauIndices::RangIndice(Cardinal AIndice) const { return Algo().Rang(AIndice); }
bool TTableauIndices::TrouverIndice(Cardinal AIndice, Integer& APositionTrouvee) const {
  return Algo().Trouver(AIndice, APositionTrouvee);
}
bool TTableauIndices::TrouverIndice(Cardinal AIndice) const {
  Integer p;
  return Algo().Trouver(AIndice, p);
}
bool TTableauIndices::TrouverIndiceNonTrie(Cardinal AIndice, Integer& APositionTrouvee) const {
  return Algo().TrouverNonTrie(AIndice, APositionTrouvee);
}
bool TTableauIndices::AjouterUnIndice(Cardinal AIndice) { return Algo().Ajouter(AIndice); }
bool TTableauIndices::AjouterUnIndiceAvecDoublon(Cardinal AIndice) { return Algo().AjouterAvecDoublon(AIndice); }
bool TTableauIndices::AjouterUnIndiceNonTrie(Cardinal AIndice) { return Algo().AjouterNonTrie(AIndice); }
bool TTableauIndices::AjouterEnIemePosition(Cardinal AIndice, Integer APosition) {
  return Algo().AjouterEnIemePosition(AIndice, APosition);
}
void TTableauIndices::SupprimerIemeElement(Integer APosition) { Algo().SupprimerIeme(APosition); }
bool TTableauIndices::SupprimerUnIndice(Cardinal AIndice) { return Algo().Supprimer(AIndice); }
bool TTableauIndices::SupprimerUnIndiceNonTrie(Cardinal AIndice) { return Algo().SupprimerNonTrie(AIndice); }

void TTableauIndices::SupprimerDoublons() {
  TTableauIndices uniques(16);  // a local set, freed here
  for (Integer p = 0; p < FNombreElements; ++p) {
    Integer inutile;
    if (!uniques.TrouverIndiceNonTrie(FTable[p], inutile)) uniques.AjouterUnIndiceNonTrie(FTable[p]);
  }
  Vider();
  AddNonTries(uniques);
}

void TTableauIndices::Assign(const TTableauIndices& ASrc) {
  if (&ASrc == this) return;
  Vider();
  FTable = ASrc.FTable;
  FNombreElements = ASrc.FNombreElements;
}

void TTableauIndices::Add(const TTableauIndices& ASrc) {
  if (&ASrc == this) return;
  if (FTable.empty()) {
    Assign(ASrc);
    return;
  }
  const Integer total = FNombreElements + ASrc.FNombreElements;
  if (total > NombreMaxElements()) GrandirPour(total);
  Integer i = 0, j = 0;  // 0-based here
  while (j < ASrc.FNombreElements) {
    const Cardinal v = ASrc.FTable[j];
    while (i < FNombreElements && v > FTable[i]) ++i;
    if (i >= FNombreElements) {
      std::copy(ASrc.FTable.begin() + j, ASrc.FTable.begin() + ASrc.FNombreElements, FTable.begin() + i);
      FNombreElements += ASrc.FNombreElements - j;
      return;
    }
    if (v == FTable[i]) {
      ++j;
      continue;
    }
    std::move_backward(FTable.begin() + i, FTable.begin() + FNombreElements, FTable.begin() + FNombreElements + 1);
    FTable[i] = v;
    ++FNombreElements;
    ++i;
    ++j;
  }
}

void TTableauIndices::Sub(const TTableauIndices& ASrc) {
  if (FNombreElements == 0) return;
  if (&ASrc == this) {
    while (FNombreElements > 0) SupprimerIemeElement(FNombreElements);
    return;
  }
  for (Integer j = 0; j < ASrc.FNombreElements; ++j) SupprimerUnIndice(ASrc.FTable[j]);
}

void TTableauIndices::AddNonTries(const TTableauIndices& ASrc) {
  if (FTable.empty()) {
    Assign(ASrc);
    return;
  }
  const TCardinalDynArray source = ASrc.Items();  // ASrc may be this array
  const Integer total = FNombreElements + static_cast<Integer>(source.size());
  if (total > NombreMaxElements()) GrandirPour(total);
  std::copy(source.begin(), source.end(), FTable.begin() + FNombreElements);
  FNombreElements = total;
}

void TTableauIndices::Sommer(const TTableauIndices& ASrc) {
  if (FTable.empty()) {
    Assign(ASrc);
    return;
  }
  if (FNombreElements != ASrc.FNombreElements) return;
  for (Integer p = 0; p < FNombreElements; ++p) FTable[p] += ASrc.FTable[p];  // wraps around
}

bool TTableauIndices::Parcourir(const TypeMethodeParcoursIndice& ATraitement, void* AParametre,
                                Integer& ARetour) {
  ARetour = 0;
  bool resultat = false;
  for (Integer p = 1; !resultat && p <= FNombreElements; ++p) {
    resultat = ATraitement(this, FTable[p - 1], AParametre);
    ARetour = p;
  }
  return resultat;
}

void TTableauIndices::TrierRapidement() {
  if (FNombreElements > 1) TriRapide(FTable.data(), 0, FNombreElements - 1);
}

void TTableauIndices::TrierABulle() {
  if (FNombreElements < 2) return;
  bool echange = true;
  while (echange) {
    echange = false;
    for (Integer p = 0; p + 1 < FNombreElements; ++p)
      if (FTable[p] > FTable[p + 1]) {
        std::swap(FTable[p], FTable[p + 1]);
        echange = true;
      }
  }
}

bool TTableauIndices::EstInclusDans(const TTableauIndices& ASrc) const {
  Integer i = 0, j = 0;
  while (i < FNombreElements) {
    if (j >= ASrc.FNombreElements || FTable[i] < ASrc.FTable[j]) return false;
    if (FTable[i] == ASrc.FTable[j]) ++i;
    ++j;
  }
  return true;
}

bool TTableauIndices::AUnIndiceEnCommun(const TTableauIndices& ASrc) const {
  Integer i = 0, j = 0;
  while (i < FNombreElements && j < ASrc.FNombreElements) {
    if (FTable[i] == ASrc.FTable[j]) return true;
    if (FTable[i] < ASrc.FTable[j])
      ++i;
    else
      ++j;
  }
  return false;
}

std::unique_ptr<TTableauIndices> TTableauIndices::Intersection(const TTableauIndices& ASrc) const {
  auto r = Creer<TTableauIndices>(ASrc.FTaillePage);
  Integer i = 0, j = 0;
  while (i < FNombreElements && j < ASrc.FNombreElements) {
    if (FTable[i] == ASrc.FTable[j]) {
      r->AjouterUnIndiceNonTrie(FTable[i]);
      ++i;
      ++j;
    } else if (FTable[i] < ASrc.FTable[j]) {
      ++i;
    } else {
      ++j;
    }
  }
  return r;
}

void TTableauIndices::AjouterIndices(std::span<const Cardinal> AIndices) {
  for (Cardinal v : AIndices) AjouterUnIndice(v);
}

TCardinalDynArray TTableauIndices::Items() const {
  return TCardinalDynArray(FTable.begin(), FTable.begin() + FNombreElements);
}

Cardinal TTableauIndices::GetIndice(Integer APosition) const {
  if (APosition < 1 || APosition > FNombreElements) return 0;
  return FTable[static_cast<size_t>(APosition - 1)];
}

// --- the record form, page 5 ---

namespace {

const bool kDeclare = (TObjetSerialisable::Declarer<TTableauIndices>(), true);
constexpr Integer kPageRecord = 5;

template <typename F>
auto SurRecord(TypeTableauIndices& t, F&& f) {
  Integer nombre = static_cast<Integer>(t.NombreElements);
  detail::TIndices a{t.Table, nombre, kPageRecord};
  struct Synchro {
    TypeTableauIndices& t;
    Integer& nombre;
    ~Synchro() {
      t.NombreElements = static_cast<Cardinal>(nombre);
      t.NombreMaxElements = static_cast<Cardinal>(t.Table.size());
    }
  } synchro{t, nombre};
  return f(a);
}

template <typename F>
auto SurRecordLecture(const TypeTableauIndices& t, F&& f) {
  Integer nombre = static_cast<Integer>(t.NombreElements);
  detail::TIndices a{const_cast<std::vector<Cardinal>&>(t.Table), nombre, kPageRecord};
  return f(std::as_const(a));
}

}  // namespace

void InitialiserTableauIndices(TypeTableauIndices& ATableau) {
  ATableau.Table.assign(kPageRecord, 0);
  ATableau.NombreMaxElements = kPageRecord;
  ATableau.NombreElements = 0;
}

void LibererTableauIndices(TypeTableauIndices& ATableau) {
  ATableau.Table.clear();
  ATableau.Table.shrink_to_fit();
  ATableau.NombreMaxElements = 0;
  ATableau.NombreElements = 0;
}

void ReinitialiserTableauIndices(TypeTableauIndices& ATableau) {
  LibererTableauIndices(ATableau);
  InitialiserTableauIndices(ATableau);
}

Cardinal RangIndiceTableau(const TypeTableauIndices& ATableau, Cardinal AIndice) {
  return SurRecordLecture(ATableau, [&](const detail::TIndices& a) { return a.Rang(AIndice); });
}
bool TrouverIndiceTableau(const TypeTableauIndices& ATableau, Cardinal AIndice, Integer& APosition) {
  return SurRecordLecture(ATableau, [&](const detail::TIndices& a) { return a.Trouver(AIndice, APosition); });
}
bool TrouverIndiceTableauNonTrie(const TypeTableauIndices& ATableau, Cardinal AIndice, Integer& APosition) {
  return SurRecordLecture(ATableau,
                          [&](const detail::TIndices& a) { return a.TrouverNonTrie(AIndice, APosition); });
}
bool AjouterIndiceTableau(TypeTableauIndices& ATableau, Cardinal AIndice) {
  return SurRecord(ATableau, [&](detail::TIndices& a) { return a.Ajouter(AIndice); });
}
bool AjouterIndiceTableauAvecDoublon(TypeTableauIndices& ATableau, Cardinal AIndice) {
  return SurRecord(ATableau, [&](detail::TIndices& a) { return a.AjouterAvecDoublon(AIndice); });
}
bool AjouterIndiceTableauNonTrie(TypeTableauIndices& ATableau, Cardinal AIndice) {
  return SurRecord(ATableau, [&](detail::TIndices& a) { return a.AjouterNonTrie(AIndice); });
}
void SupprimerIemeElementTableau(TypeTableauIndices& ATableau, Integer APosition) {
  SurRecord(ATableau, [&](detail::TIndices& a) { a.SupprimerIeme(APosition); });
}
bool SupprimerIndiceTableau(TypeTableauIndices& ATableau, Cardinal AIndice) {
  return SurRecord(ATableau, [&](detail::TIndices& a) { return a.Supprimer(AIndice); });
}

void CopierTableauIndices(const TypeTableauIndices& ASrc, TypeTableauIndices& ADst) {
  if (&ASrc == &ADst) return;
  ADst.Table = ASrc.Table;
  ADst.NombreMaxElements = static_cast<Cardinal>(ADst.Table.size());
  ADst.NombreElements = std::min(ASrc.NombreElements, ADst.NombreMaxElements);
}

void SommerTableauIndices(const TypeTableauIndices& ASrc, TypeTableauIndices& ADst) {
  if (ADst.Table.empty()) {
    CopierTableauIndices(ASrc, ADst);
    return;
  }
  if (ASrc.NombreElements != ADst.NombreElements) return;
  for (Cardinal p = 0; p < ADst.NombreElements && p < ASrc.Table.size(); ++p) ADst.Table[p] += ASrc.Table[p];
}

TCardinalDynArray TableauIndicesVersTableau(const TypeTableauIndices& ASrc) {
  const size_t n = std::min<size_t>(ASrc.NombreElements, ASrc.Table.size());
  return TCardinalDynArray(ASrc.Table.begin(), ASrc.Table.begin() + static_cast<std::ptrdiff_t>(n));
}

Cardinal IndiceTableau(const TypeTableauIndices& ASrc, Integer APosition) {
  if (APosition < 1 || static_cast<Cardinal>(APosition) > ASrc.NombreElements ||
      static_cast<size_t>(APosition) > ASrc.Table.size())
    return 0;
  return ASrc.Table[static_cast<size_t>(APosition - 1)];
}

}  // namespace core

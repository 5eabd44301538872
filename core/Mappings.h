#pragma once
// Mappings: the value-type counterpart of the associations. A record mapping
// unique keys to values, kept in key order and optionally in (value, key)
// order. A copy shares the storage; the first write to either side gives
// that side its own (copy-on-write). Couples never move once stored and no
// operation removes a single couple: a mapping grows until Vider. Arrays
// grow by steps of 10. Key iterators walk a snapshot.
#include <memory>
#include <vector>

#include "core/Bissection.h"
#include "core/Listes.h"
#include "core/Types.h"

namespace core {

// Value orders of the mappings: numbers and strings by value (strings by
// UTF-16 code unit); lists by item count first, then item by item.
template <class T>
struct OrdreMapping {
  static int Comparer(const T& a, const T& b) { return a < b ? -1 : (b < a ? 1 : 0); }
};
template <>
struct OrdreMapping<ListeCardinal> {
  static int Comparer(const ListeCardinal& a, const ListeCardinal& b) {
    if (a.Count() != b.Count()) return a.Count() < b.Count() ? -1 : 1;
    for (Integer i = 0; i < a.Count(); ++i) {
      const Cardinal x = a.GetItem(i), y = b.GetItem(i);
      if (x != y) return x < y ? -1 : 1;
    }
    return 0;
  }
};

namespace detail {
template <class T>
void RendrePrive(std::shared_ptr<std::vector<T>>& ATab) {
  if (!ATab)
    ATab = std::make_shared<std::vector<T>>();
  else if (ATab.use_count() > 1)
    ATab = std::make_shared<std::vector<T>>(*ATab);
}
template <class T>
void GrandirPrive(std::shared_ptr<std::vector<T>>& ATab, size_t APas) {
  RendrePrive(ATab);
  ATab->resize(ATab->size() + APas);
}
}  // namespace detail

template <class K, class V>
class TIterateurMappingClef;

template <class K, class V>
struct _TEMPLATE_MAPPING {
  struct TCouple {
    K Cle{};
    V Valeur{};
  };
  using _TAB_ASSOCS = std::vector<TCouple>;
  using TIndex = std::vector<Integer>;

  std::shared_ptr<_TAB_ASSOCS> Assocs;
  std::shared_ptr<TIndex> Trous;
  std::shared_ptr<TIndex> IndexParCle;
  std::shared_ptr<TIndex> IndexParValeur;
  Integer NbAssocs = 0;
  Integer NbAssocsIndexees = 0;
  bool AvecLookupInverse = false;

  void Vider() {
    Trous.reset();
    NbAssocs = 0;
    NbAssocsIndexees = 0;
  }
  void SetAvecLookupInverse(bool Value) {
    AvecLookupInverse = Value;
    Vider();
  }
  void Assign(const _TEMPLATE_MAPPING& ASource) {
    if (&ASource == this) return;
    AvecLookupInverse = ASource.AvecLookupInverse;
    Vider();
    auto copie = [](const auto& sp) {
      using T = typename std::decay_t<decltype(sp)>::element_type;
      return sp ? std::make_shared<T>(*sp) : nullptr;
    };
    Assocs = copie(ASource.Assocs);
    Trous = copie(ASource.Trous);
    IndexParCle = copie(ASource.IndexParCle);
    IndexParValeur = copie(ASource.IndexParValeur);
    NbAssocs = ASource.NbAssocs;
    NbAssocsIndexees = ASource.NbAssocsIndexees;
  }

  void SetValeur(const K& ACle, const V& AValeur) {
    Integer p;
    if (ChercherCle(ACle, p))
      Remplacer(p, AValeur);
    else
      AjouterEn(p, ACle, AValeur);
  }
  V GetValeur(const K& ACle) const {
    Integer p;
    return ChercherCle(ACle, p) ? CoupleEn(*IndexParCle, p).Valeur : V{};
  }
  bool CleEstPresente(const K& ACle) const {
    Integer p;
    return ChercherCle(ACle, p);
  }
  Integer NombreCles() const { return NbAssocsIndexees; }

  // New key iterator over a snapshot; by value only with the inverse lookup.
  TIterateurMappingClef<K, V> Cles(bool ATriParValeur, bool AReverse) const;

 protected:
  static int ComparerCles(const K& a, const K& b) { return OrdreMapping<K>::Comparer(a, b); }
  static int ComparerValeurs(const V& a, const V& b) { return OrdreMapping<V>::Comparer(a, b); }
  const TCouple& CoupleEn(const TIndex& AIndex, Integer APos) const {
    return (*Assocs)[static_cast<size_t>(AIndex[static_cast<size_t>(APos)])];
  }

  bool ChercherCle(const K& ACle, Integer& APos) const {
    return Bissection(
        NbAssocsIndexees, [&](Integer i) { return ComparerCles(ACle, CoupleEn(*IndexParCle, i).Cle); }, APos);
  }
  // (value, key) over the value index.
  Integer PositionParValeur(const K& ACle, const V& AValeur) const {
    Integer p;
    Bissection(
        NbAssocsIndexees,
        [&](Integer i) {
          const TCouple& c = CoupleEn(*IndexParValeur, i);
          const int r = ComparerValeurs(AValeur, c.Valeur);
          return r != 0 ? r : ComparerCles(ACle, c.Cle);
        },
        p);
    return p;
  }

  static void Inserer(std::shared_ptr<TIndex>& AIndex, Integer ANombre, Integer APos, Integer ASlot) {
    if (!AIndex || ANombre >= static_cast<Integer>(AIndex->size()))
      detail::GrandirPrive(AIndex, kPas);
    else
      detail::RendrePrive(AIndex);
    TIndex& t = *AIndex;
    for (Integer i = ANombre; i > APos; --i) t[static_cast<size_t>(i)] = t[static_cast<size_t>(i - 1)];
    t[static_cast<size_t>(APos)] = ASlot;
  }
  static void Retirer(std::shared_ptr<TIndex>& AIndex, Integer ANombre, Integer APos) {
    detail::RendrePrive(AIndex);
    TIndex& t = *AIndex;
    for (Integer i = APos; i + 1 < ANombre; ++i) t[static_cast<size_t>(i)] = t[static_cast<size_t>(i + 1)];
  }

  void AjouterEn(Integer p, const K& ACle, const V& AValeur) {
    if (!Assocs || NbAssocs >= static_cast<Integer>(Assocs->size()))
      detail::GrandirPrive(Assocs, kPas);
    else
      detail::RendrePrive(Assocs);
    const Integer slot = NbAssocs++;
    (*Assocs)[static_cast<size_t>(slot)] = TCouple{ACle, AValeur};
    const Integer q = AvecLookupInverse ? PositionParValeur(ACle, AValeur) : 0;
    Inserer(IndexParCle, NbAssocsIndexees, p, slot);
    if (AvecLookupInverse) Inserer(IndexParValeur, NbAssocsIndexees, q, slot);
    ++NbAssocsIndexees;
  }

  void Remplacer(Integer p, const V& AValeur) {
    detail::RendrePrive(Assocs);
    const Integer slot = (*IndexParCle)[static_cast<size_t>(p)];
    TCouple& c = (*Assocs)[static_cast<size_t>(slot)];
    if (AvecLookupInverse) {
      Retirer(IndexParValeur, NbAssocsIndexees, PositionParValeur(c.Cle, c.Valeur));
      --NbAssocsIndexees;  // the value index holds one entry less meanwhile
      c.Valeur = AValeur;
      Inserer(IndexParValeur, NbAssocsIndexees, PositionParValeur(c.Cle, AValeur), slot);
      ++NbAssocsIndexees;
    } else {
      c.Valeur = AValeur;
    }
  }

  static constexpr size_t kPas = 10;
};

// Walks a snapshot of one index: the references it holds make the mapping
// copy its arrays before its next write.
template <class K, class V>
class TIterateurMapping {
 public:
  using TMapping = _TEMPLATE_MAPPING<K, V>;
  TIterateurMapping(const TMapping& AMapping, bool ATriParValeur, bool AReverse)
      : FIndex(ATriParValeur && AMapping.AvecLookupInverse ? AMapping.IndexParValeur : AMapping.IndexParCle),
        FReverse(AReverse),
        FAssocs(AMapping.Assocs) {
    const Integer n = AMapping.NbAssocsIndexees;
    FIndexCourant = AReverse ? n : -1;
    FLimIndex = AReverse ? 0 : n - 1;
    // An empty mapping ends at once either way.
    if (n == 0) FIndexCourant = FLimIndex;
  }
  bool MoveNext() {
    if (FIndexCourant == FLimIndex) return false;
    FIndexCourant += FReverse ? -1 : 1;
    return true;
  }

 protected:
  const typename TMapping::TCouple& Courant() const {
    return (*FAssocs)[static_cast<size_t>((*FIndex)[static_cast<size_t>(FIndexCourant)])];
  }
  std::shared_ptr<typename TMapping::TIndex> FIndex;
  Integer FLimIndex = 0;
  Integer FIndexCourant = 0;
  bool FReverse;
  std::shared_ptr<typename TMapping::_TAB_ASSOCS> FAssocs;
};

template <class K, class V>
class TIterateurMappingClef : public TIterateurMapping<K, V> {
 public:
  using TIterateurMapping<K, V>::TIterateurMapping;
  const K& GetCurrent() const { return this->Courant().Cle; }
  TIterateurMappingClef& GetEnumerator() { return *this; }

  // Range-for over the same walk.
  struct Fin {};
  struct Pas {
    TIterateurMappingClef* FIt;
    bool FFini;
    const K& operator*() const { return FIt->GetCurrent(); }
    Pas& operator++() {
      FFini = !FIt->MoveNext();
      return *this;
    }
    bool operator!=(Fin) const { return !FFini; }
  };
  Pas begin() { return Pas{this, !this->MoveNext()}; }
  Fin end() const { return {}; }
};

template <class K, class V>
TIterateurMappingClef<K, V> _TEMPLATE_MAPPING<K, V>::Cles(bool ATriParValeur, bool AReverse) const {
  return TIterateurMappingClef<K, V>(*this, ATriParValeur, AReverse);
}

using MappingCardinalCardinal = _TEMPLATE_MAPPING<Cardinal, Cardinal>;
using MappingStringCardinal = _TEMPLATE_MAPPING<String, Cardinal>;

struct MappingCardinalListeCardinal : _TEMPLATE_MAPPING<Cardinal, ListeCardinal> {
  // Appends AValeur to the key's list, creating the key with a one-item list.
  void AjouterALaListe(Cardinal ACle, Cardinal AValeur) {
    Integer p;
    if (ChercherCle(ACle, p)) {
      ListeCardinal copie = CoupleEn(*IndexParCle, p).Valeur;
      copie.Ajouter(AValeur);  // the copy gets its own storage
      Remplacer(p, copie);
    } else {
      ListeCardinal liste;
      liste.Ajouter(AValeur);
      AjouterEn(p, ACle, liste);
    }
  }
};

}  // namespace core

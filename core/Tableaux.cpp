#include "core/Tableaux.h"

#include <algorithm>
#include <functional>
#include <type_traits>

namespace core {

EFluxTableauInvalide::EFluxTableauInvalide(const char* ARaison) : FRaison(ARaison) {}

TCustomArray::TCustomArray(Integer AIncrementTaille) : TObjetSerialisable(false), FIncrementTaille(AIncrementTaille) {}
// The reader's constructor: the increment of the system's arrays until the
// stream gives its own.
TCustomArray::TCustomArray(bool ADetacher) : TObjetSerialisable(ADetacher), FIncrementTaille(100) {}

void TCustomArray::Vider() {
  for (Integer i = 0, n = GetNombreElements(); i < n; ++i) ViderElement(i);
  SetNombreElements(0);
}

void TCustomArray::SetModeComparaison(Integer Value) {
  if (Value == FModeComparaison) return;
  if (FToujoursTrie) {
    Trier(Value, FParamComparaison);
  } else {
    FModeComparaison = Value;
    FTrie = false;
  }
}

void TCustomArray::SetParamComparaison(TObject* Value) {
  if (Value == FParamComparaison) return;
  if (FToujoursTrie) {
    Trier(FModeComparaison, Value);
  } else {
    FParamComparaison = Value;
    FTrie = false;
  }
  if (FParamLu && FParamLu.get() != FParamComparaison) FParamLu.reset();
}

void TCustomArray::SetToujoursTrie(bool Value) {
  if (Value == FToujoursTrie) return;
  if (Value)
    Trier();
  else
    FDoublonsAutorises = true;
  FToujoursTrie = Value;
}

void TCustomArray::SetDoublonsAutorises(bool Value) {
  if (Value == FDoublonsAutorises) return;
  if (Value) {
    FDoublonsAutorises = true;
    return;
  }
  SetToujoursTrie(true);
  FDoublonsAutorises = IlYADesDoublons();
}

void TCustomArray::Trier(Integer AMode, TObject* AParam) {
  if (FTrie && AMode == FModeComparaison && AParam == FParamComparaison) return;
  FModeComparaison = AMode;
  FParamComparaison = AParam;
  TrierTout();
  FTrie = true;
}

bool TCustomArray::IlYADesDoublons(Integer AMode, TObject* AParam) const {
  const bool trie = FTrie && AMode == FModeComparaison && AParam == FParamComparaison;
  if (!FDoublonsAutorises && trie) return false;
  const Integer n = GetNombreElements();
  if (n < 2) return false;
  for (Integer i = 0; i + 1 < n; ++i) {
    const Integer fin = trie ? i + 2 : n;
    for (Integer j = i + 1; j < fin; ++j)
      if (ComparerElements(i, j, AMode, AParam) == 0) return true;
  }
  return false;
}

void TCustomArray::CopierReglages(const TCustomArray& ATableau) {
  FIncrementTaille = ATableau.FIncrementTaille;
  FLibererElements = ATableau.FLibererElements;
  FTrie = ATableau.FTrie;
  FModeComparaison = ATableau.FModeComparaison;
  FParamComparaison = ATableau.FParamComparaison;
  FToujoursTrie = ATableau.FToujoursTrie;
  FDoublonsAutorises = ATableau.FDoublonsAutorises;
  FTraceActive = ATableau.FTraceActive;
}

void TCustomArray::Assign(const TCustomArray& ATableau) {
  if (&ATableau == this) return;
  Vider();
  CopierReglages(ATableau);
  FParamLu.reset();  // the copy shares the source's parameter, it does not own it
}

// Stream layout: the serializable object's flag, capacity, increment,
// ownership flag, sorted flag, mode, comparison parameter (polymorphic),
// kept-sorted flag, duplicates flag, trace flag, count, then the elements.
void TCustomArray::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TObjetSerialisable::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteInteger(GetTaille());
  AFormatter->WriteInteger(FIncrementTaille);
  AFormatter->WriteBool(FLibererElements);
  AFormatter->WriteBool(FTrie);
  AFormatter->WriteInteger(FModeComparaison);
  AFormatter->SerialiserObjet(FParamComparaison, TFSComplet::Format());
  AFormatter->WriteBool(FToujoursTrie);
  AFormatter->WriteBool(FDoublonsAutorises);
  AFormatter->WriteBool(FTraceActive);
  const Integer n = GetNombreElements();
  AFormatter->WriteInteger(n);
  for (Integer i = 0; i < n; ++i) SerialiserElement(i, AFormatter, AFormat);
}

// Everything is read before anything changes: a bad stream raises and
// leaves the array as it was. The ownership flag read is not obeyed (the
// array owns the objects it makes); counts are checked against the capacity
// and against what remains in the stream.
void TCustomArray::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TObjetSerialisable::DeserialiserTout(AFormatter, AFormat);
  Integer taille = 0, increment = 0, mode = 0, nombre = 0;
  bool liberer = false, trie = false, toujoursTrie = false, doublons = true, trace = true;
  detail::VerifierLecture(AFormatter->ReadInteger(taille));
  detail::VerifierLecture(AFormatter->ReadInteger(increment));
  detail::VerifierLecture(AFormatter->ReadBool(liberer));
  detail::VerifierLecture(AFormatter->ReadBool(trie));
  detail::VerifierLecture(AFormatter->ReadInteger(mode));
  std::unique_ptr<TObject, TLibereur> param(AFormatter->DeserialiserObjet(TFSComplet::Format()));
  detail::VerifierLecture(AFormatter->ReadBool(toujoursTrie));
  detail::VerifierLecture(AFormatter->ReadBool(doublons));
  detail::VerifierLecture(AFormatter->ReadBool(trace));
  detail::VerifierLecture(AFormatter->ReadInteger(nombre));
  if (taille < 0 || nombre < 0) throw EFluxTableauInvalide("taille ou nombre d'éléments négatif");
  if (nombre > taille) throw EFluxTableauInvalide("plus d'éléments que la capacité");
  if (TStream* s = AFormatter->GetStream(); s && nombre > s->Restant())
    throw EFluxTableauInvalide("plus d'éléments que le flux n'en contient");
  PreparerLecture(nombre);
  try {
    for (Integer i = 0; i < nombre; ++i) LireElementEnAttente(AFormatter, AFormat);
  } catch (...) {
    AbandonnerLecture();
    throw;
  }
  Vider();
  FIncrementTaille = increment;
  FTrie = trie;
  FModeComparaison = mode;
  FParamLu = std::move(param);
  FParamComparaison = FParamLu.get();
  FToujoursTrie = toujoursTrie && trie;
  FDoublonsAutorises = doublons;
  FTraceActive = trace;
  (void)liberer;
  ValiderLecture(taille);
}

String TCustomArray::TracerAttributs(TCustomTraceur* ATraceur) const {
  if (!FTraceActive) return String();
  TCustomTraceur* t = ATraceur ? ATraceur : GetTraceurParDefaut();
  auto nombre = [](Integer v) { return TMethodesInteger::TexteValeur(v); };
  return t->TracerAttribut(u"NombreElements", nombre(GetNombreElements())) +
         t->TracerAttribut(u"Taille", nombre(GetTaille())) +
         t->TracerAttribut(u"IncrementTaille", nombre(FIncrementTaille)) +
         t->TracerAttribut(u"LibererElements", nombre(FLibererElements)) + t->TracerAttribut(u"Trie", nombre(FTrie)) +
         t->TracerAttribut(u"ModeComparaison", nombre(FModeComparaison)) +
         t->TracerAttribut(u"ToujoursTrie", nombre(FToujoursTrie)) +
         t->TracerAttribut(u"DoublonsAutorises", nombre(FDoublonsAutorises));
}

String TCustomArray::TracerElements(bool AComplet, TCustomTraceur* ATraceur) const {
  if (!FTraceActive) return String();
  TCustomTraceur* t = ATraceur ? ATraceur : GetTraceurParDefaut();
  String r = t->TracerDebutParagraphe(u"ParamComparaison", u"ParamComparaison");
  r += TracerValeur<TMethodesObject>(FParamComparaison, AComplet, t);
  r += t->TracerFinParagraphe(u"ParamComparaison");
  r += t->TracerDebutParagraphe(u"Elements", u"Elements");
  for (Integer i = 0, n = GetNombreElements(); i < n; ++i) {
    r += t->TracerDebutParagraphe(u"Element", TMethodesInteger::TexteValeur(i));
    r += TracerElement(i, AComplet, t);
    r += t->TracerFinParagraphe(u"Element");
  }
  return r + t->TracerFinParagraphe(u"Elements");
}

String TCustomArray::Tracer(bool AComplet, TCustomTraceur* ATraceur) const {
  if (!FTraceActive) return String();
  TCustomTraceur* t = ATraceur ? ATraceur : GetTraceurParDefaut();
  return t->TracerDebutParagraphe(u"Tableau", ClasseType()->Nom) + TracerAttributs(t) + TracerElements(AComplet, t) +
         t->TracerFinParagraphe(u"Tableau");
}

// --- searching and sorting, once per element kind ---

template <class M, class P>
bool _ARRAY_Classe<M, P>::ChercherElement(const T& AValeur, Integer AMode, TObject* AParam, Integer& AIndiceTrouve,
                                          Integer AIndiceDepart, bool ACroissant) const {
  AIndiceTrouve = AIndiceDepart;
  const Integer n = GetNombreElements();
  if (AIndiceDepart < 0 || AIndiceDepart >= n) return false;
  const T* e = FElements.data();
  auto c = [&](Integer i) { return M::Comparer(AValeur, e[i], AMode, AParam); };
  if (FTrie && AMode == FModeComparaison && AParam == FParamComparaison) {
    if constexpr (std::is_integral_v<T>) return BisecterEntiers(AValeur, AMode, AIndiceTrouve, AIndiceDepart, ACroissant);
    bool trouve = false;
    if (ACroissant) {
      Integer bas = AIndiceDepart - 1, haut = n;
      while (haut > bas + 1) {
        const Integer mil = (bas + haut) / 2;
        const TypeResultatComparaison r = c(mil);
        if (r == -1 || r == 0) {
          haut = mil;
          trouve = trouve || r == 0;
        } else if (r == 1) {
          bas = mil;
        } else {
          break;
        }
      }
      AIndiceTrouve = haut;
      return trouve;
    }
    Integer bas = -1, haut = AIndiceDepart + 1;
    while (haut > bas + 1) {
      const Integer mil = (bas + haut) / 2;
      const TypeResultatComparaison r = c(mil);
      if (r == -1) {
        haut = mil;
      } else if (r == 0 || r == 1) {
        bas = mil;
        trouve = trouve || r == 0;
      } else {
        return trouve;
      }
    }
    AIndiceTrouve = bas;
    return trouve;
  }
  const Integer pas = ACroissant ? 1 : -1;
  for (Integer i = AIndiceDepart; ACroissant ? i < n : i >= 0; i += pas) {
    const TypeResultatComparaison r = c(i);
    if (r == 0) {
      AIndiceTrouve = i;
      return true;
    }
    if (r != -1 && r != 1) {
      AIndiceTrouve = i;
      return false;
    }
  }
  AIndiceTrouve = ACroissant ? n : -1;
  return false;
}

// Whole numbers: the library's bisection lands where the loop above does
// (the first element not below the value ascending, the last not above it
// descending), and found means that element is the value.
template <class M, class P>
bool _ARRAY_Classe<M, P>::BisecterEntiers(const T& AValeur, Integer AMode, Integer& AIndiceTrouve,
                                          Integer AIndiceDepart, bool ACroissant) const {
  const T* e = FElements.data();
  if (ACroissant) {
    const T* debut = e + AIndiceDepart;
    const T* fin = e + FElements.size();
    const T* p = AMode == 1 ? std::lower_bound(debut, fin, AValeur, std::greater<T>())
                            : std::lower_bound(debut, fin, AValeur);
    AIndiceTrouve = static_cast<Integer>(p - e);
    return p != fin && *p == AValeur;
  }
  const T* fin = e + AIndiceDepart + 1;
  const T* p = AMode == 1 ? std::upper_bound(e, fin, AValeur, std::greater<T>()) : std::upper_bound(e, fin, AValeur);
  AIndiceTrouve = static_cast<Integer>(p - e) - 1;
  return AIndiceTrouve >= 0 && e[AIndiceTrouve] == AValeur;
}

// Quicksort on the middle element. Elements equal to the pivot stop both
// scans, so runs of equal values split evenly instead of going quadratic;
// the smaller side recurses and the larger one loops. An equal pair found
// allows duplicates; a comparison out of -1..1 abandons the range.
template <class M, class P>
bool _ARRAY_Classe<M, P>::TrierPlage(Integer lo, Integer hi) {
  T* e = FElements.data();
  const Integer mode = FModeComparaison;
  TObject* param = FParamComparaison;
  auto cmp = [&](const T& a, const T& b) { return M::Comparer(a, b, mode, param); };
  while (hi > lo) {
    if (hi - lo < 16) {
      for (Integer i = lo + 1; i <= hi; ++i) {
        for (Integer j = i; j > lo; --j) {
          const TypeResultatComparaison r = cmp(e[j], e[j - 1]);
          if (r == 0) FDoublonsAutorises = true;
          if (r != -1) {
            if (r != 0 && r != 1) return false;
            break;
          }
          std::swap(e[j], e[j - 1]);
        }
      }
      return true;
    }
    std::swap(e[lo], e[lo + (hi - lo) / 2]);
    const T& pivot = e[lo];
    Integer i = lo, j = hi + 1;
    for (;;) {
      TypeResultatComparaison r;
      while ((r = cmp(e[++i], pivot)) == -1)
        if (i == hi) break;
      if (r == 0) FDoublonsAutorises = true;
      if (r < -1 || r > 1) return false;
      while (--j > lo && (r = cmp(e[j], pivot)) == 1) {
      }
      if (j > lo) {
        if (r == 0) FDoublonsAutorises = true;
        if (r < -1 || r > 1) return false;
      }
      if (i >= j) break;
      std::swap(e[i], e[j]);
    }
    std::swap(e[lo], e[j]);
    if (j - lo < hi - j) {
      TrierPlage(lo, j - 1);
      lo = j + 1;
    } else {
      TrierPlage(j + 1, hi);
      hi = j - 1;
    }
  }
  return true;
}

template <class M, class P>
void _ARRAY_Classe<M, P>::TrierTout() {
  if (GetNombreElements() < 2) return;
  if constexpr (std::is_integral_v<T>) {
    // Whole numbers are totally ordered: the library's sort gives the same
    // array, and an equal neighbour is the equal pair the quicksort would meet.
    if (FModeComparaison == 1)
      std::sort(FElements.begin(), FElements.end(), std::greater<T>());
    else
      std::sort(FElements.begin(), FElements.end());
    if (std::adjacent_find(FElements.begin(), FElements.end()) != FElements.end()) FDoublonsAutorises = true;
  } else {
    TrierPlage(0, GetNombreElements() - 1);
  }
}

template class _ARRAY_Classe<TMethodesObject, TParametreObject>;
template class _ARRAY_Classe<TMethodesString, TParametreString>;
template class _ARRAY_Classe<TMethodesClass, TParametreClass>;
template class _ARRAY_Classe<TMethodesCardinal, TParametreCardinal>;
template class _ARRAY_Classe<TMethodesInteger, TParametreInteger>;
template class _ARRAY_Classe<TMethodesDateTime, TParametreDateTime>;

// --- cardinals and record numbers ---

std::unique_ptr<TCustomArray> TArrayOfCardinal::Dupliquer() const {
  auto r = std::make_unique<TArrayOfCardinal>(0, 100);
  r->AfterConstruction();
  r->Assign(*this);
  return r;
}

void TArrayOfCardinal::SetItems(const TCardinalDynArray& AItems) {
  Vider();
  FElements = AItems;
  FTaille = GetNombreElements();
  FTrie = false;
}

void TArrayOfCardinal::AjouterElements(const TCardinalDynArray& ATableau) {
  for (Cardinal v : ATableau) AjouterElement(v);
}

TArrayOfNumero::TArrayOfNumero(bool AAvecDoublons, bool AToujoursTrie) : TArrayOfCardinal(0, 100) {
  SetDoublonsAutorises(AAvecDoublons);
  SetToujoursTrie(AToujoursTrie);
}

std::unique_ptr<TCustomArray> TArrayOfNumero::Dupliquer() const {
  auto r = std::make_unique<TArrayOfNumero>(0, 100);
  r->AfterConstruction();
  r->Assign(*this);
  return r;
}

void TableauIndicesVersArrayOfNumero(const TypeTableauIndices& ASrc, TArrayOfNumero& ATableau) {
  ATableau.Vider();
  for (Cardinal v : TableauIndicesVersTableau(ASrc)) ATableau.AjouterElement(v);
}

namespace {
// Declared at start-up, so readers find the classes by name.
const bool kDeclares = [] {
  TObjetSerialisable::Declarer<TArrayOfObject>();
  TObjetSerialisable::Declarer<TArrayOfString>();
  TObjetSerialisable::Declarer<TArrayOfClass>();
  TObjetSerialisable::Declarer<TArrayOfCardinal>();
  TObjetSerialisable::Declarer<TArrayOfNumero>();
  TObjetSerialisable::Declarer<TArrayOfInteger>();
  TObjetSerialisable::Declarer<TArrayOfDateTime>();
  return true;
}();
}  // namespace

}  // namespace core

#include "business/assessment/VlqCalcul.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "business/assessment/ContexteCalculMoyenne.h"
#include "core/Chaines.h"
#include "core/FormatNombres.h"

namespace business::assessment {

using core::Cardinal;
using core::Integer;
using core::String;
using core::StringView;
using core::Word;

namespace {

constexpr TypeNote NoteUn = ConstruireNote(1, 0);
// Values from -31 to -1 read as signed: never rounded nor bounded.
constexpr TypeNote DebutValeursNonArrondies = 65505;

constexpr bool EstMarque(TypeNote ANote) { return ANote >= Marque(-7); }

// h / 100.0 for every low byte: the same doubles as the division, without
// paying for one in every product of an average.
constexpr auto Centiemes = [] {
  std::array<double, 256> t{};
  for (size_t h = 0; h < t.size(); ++h) t[h] = static_cast<double>(h) / 100.0;
  return t;
}();

// Trunc that never overflows: beyond the 64-bit range only the low 32 bits of
// the integer part remain, which is all that the 16- and 32-bit forms keep.
int64_t Tronquer(double AX) {
  if (std::fabs(AX) < 9.0e18) return static_cast<int64_t>(AX);  // the conversion truncates
  return static_cast<int64_t>(std::fmod(std::trunc(AX), 4294967296.0));
}

// Integer part x 256 + hundredths of AX (of |AX| when ASignee), modulo 2^64.
[[gnu::always_inline]] inline uint64_t ReelEnForme(double AX, bool ASignee, bool& ANegatif) {
  ANegatif = false;
  if (!std::isfinite(AX)) return 0;
  if (ASignee && AX < 0) {
    ANegatif = true;
    AX = -AX;
  }
  int64_t i = Tronquer(AX);
  const double fraction = AX - (std::fabs(AX) < 9.0e18 ? static_cast<double>(i) : std::trunc(AX));
  int64_t d = Tronquer(fraction * 100 + 0.01);
  if (d >= 100) {
    d = 0;
    ++i;
  }
  return static_cast<uint64_t>(i) * 256 + static_cast<uint64_t>(d);
}

// MultiplierNotes, inlined in the sums that averages run on every request:
// the product of the reals read as a grade. In hundredths the exact product
// is a x b / 10 000, and the reading adds 0.01 before truncating to the
// hundredth, so its boundaries fall where a x b ends in 99. Anywhere else the
// exact value lies at least 0.01 from a boundary and the real product, off by
// less than 1e-10, reads the same: the integers give it, the 0.01 changing
// nothing there. On a boundary the real product's own rounding decides, and
// it is computed.
[[gnu::always_inline]] inline TypeNoteLongue Produit(TypeNote A, TypeNote B) {
  const uint32_t a = uint32_t(A >> 8) * 100 + (A & 0xFF), b = uint32_t(B >> 8) * 100 + (B & 0xFF);
  const uint32_t p = a * b;  // at most 25 755 squared
  const uint32_t centiemes = p / 100;
  if (p - 100 * centiemes != 99) return (centiemes / 100) * 256 + centiemes % 100;
  bool negatif;
  return static_cast<TypeNoteLongue>(ReelEnForme(NoteNonSigneeEnReel(A) * NoteNonSigneeEnReel(B), false, negatif));
}

// The base's scale, read once per routine, and what the routines derive from it.
struct TypeEchelle {
  TypeNote E = TCalculMoyenne::GetBaremeNotation();
  TypeNote MilieuE = TCalculMoyenne::GetNoteMoyenne();

  TypeNote Milieu(TypeNote ABareme) const {
    return ABareme == E ? MilieuE : static_cast<TypeNote>(DiviserNoteLongueParEntier(ABareme, 2));
  }
  // A grade on its scale brought to the base's scale.
  TypeNoteLongue SurE(TypeNote ANote, TypeNote ABareme) const {
    return DiviserNotesLongues(MultiplierNotes(ANote, E), ABareme);
  }
};

// Entries the loops may visit: the counter, within the arrays actually held.
size_t Nombre(const TypeTableauDeNotes& T) { return std::min<size_t>(T.NombreTotalNotes, T.FTableNotes.size()); }

// Bonus grades weigh nothing once the series holds a normal or optional grade.
bool SansBonus(const TypeTableauDeNotes& T) { return T.NombreNotes != 0 || T.NombreNotesFacultativesNotes != 0; }

// A series' arrays as plain pointers, taken once by the loops. Read through
// the vectors, each access after a store to a byte array or a call loads the
// vector's pointer again, a store through a byte pointer aliasing anything.
struct TSerie {
  const TypeNote *Notes, *Coefficients, *Baremes;
  const core::Byte *Bonus, *Facultatives, *SiSuperieures, *Ramener;
  size_t N;  // Nombre
  explicit TSerie(const TypeTableauDeNotes& T)
      : Notes(T.FTableNotes.data()),
        Coefficients(T.FTableCoefficients.data()),
        Baremes(T.FTableBaremes.data()),
        Bonus(T.FTableFacultatifsBonus.data()),
        Facultatives(T.FTableFacultatifsNotes.data()),
        SiSuperieures(T.FTableSiSuperieuresA10.data()),
        Ramener(T.FTableRamenerSur20.data()),
        N(Nombre(T)) {}
};

// The entries that the statistics and the weighted sums count.
struct TypeFiltreComptees {
  bool FSansBonus;
  explicit TypeFiltreComptees(const TypeTableauDeNotes& T) : FSansBonus(SansBonus(T)) {}
  bool Compte(const TSerie& S, size_t i) const { return !EstMarque(S.Notes[i]) && !(FSansBonus && S.Bonus[i]); }
  bool Compte(const TypeTableauDeNotes& T, size_t i) const { return Compte(TSerie(T), i); }
};

// Appends entries to a series, through its arrays' pointers taken again only
// when the series grows.
class TAjout {
 public:
  TAjout(TypeTableauDeNotes& T, TypeNote E) : FT(T), FE(E) { Pointer(); }
  [[gnu::always_inline]] void operator()(TypeNote ANote, TypeNote ACoefficient, bool AFacultatifNote,
                                         bool AFacultatifBonus, bool ASiSuperieureA10, TypeNote ABareme,
                                         bool ARamenerSur20) {
    TypeTableauDeNotes& T = FT;
    // The counters are 16-bit: a full series takes no more rather than wrap.
    if (T.NombreTotalNotes == 0xFFFF) return;
    if (T.NombreTotalNotes >= T.NombreMaxNotes) {
      T.SetNombreMaxNotes(static_cast<Word>(std::min<Cardinal>(0xFFFF, T.NombreTotalNotes + 5u)));
      Pointer();
    }
    const size_t i = T.NombreTotalNotes++;
    if (!EstMarque(ANote)) {
      if (AFacultatifBonus) ++T.NombreNotesFacultativesBonus;
      if (AFacultatifNote) ++T.NombreNotesFacultativesNotes;
      if (!AFacultatifBonus && !AFacultatifNote) ++T.NombreNotes;
    } else {
      ACoefficient = 0;
    }
    if (ABareme != FE) ++T.NombreNotesSurBaremeAutreQue20;
    FNotes[i] = ANote;
    FCoefficients[i] = ACoefficient;
    FBaremes[i] = ABareme;
    FFacultatives[i] = AFacultatifNote;
    FBonus[i] = AFacultatifBonus;
    FSiSuperieures[i] = ASiSuperieureA10;
    FRamener[i] = ARamenerSur20;
  }
  // Entry i of a series, as it is.
  [[gnu::always_inline]] void Entree(const TSerie& S, size_t i) {
    (*this)(S.Notes[i], S.Coefficients[i], S.Facultatives[i], S.Bonus[i], S.SiSuperieures[i], S.Baremes[i],
            S.Ramener[i]);
  }

 private:
  void Pointer() {
    FNotes = FT.FTableNotes.data();
    FCoefficients = FT.FTableCoefficients.data();
    FBaremes = FT.FTableBaremes.data();
    FBonus = FT.FTableFacultatifsBonus.data();
    FFacultatives = FT.FTableFacultatifsNotes.data();
    FSiSuperieures = FT.FTableSiSuperieuresA10.data();
    FRamener = FT.FTableRamenerSur20.data();
  }
  TypeTableauDeNotes& FT;
  TypeNote FE;
  TypeNote *FNotes, *FCoefficients, *FBaremes;
  core::Byte *FBonus, *FFacultatives, *FSiSuperieures, *FRamener;
};

// No optional or bonus entry, nor with ASiSuperieure one that counts only
// above the middle: extracting the normal grades keeps every entry.
bool ToutesNormales(const TSerie& S, bool ASiSuperieure) {
  // Eight flags at a time.
  const auto aucun = [n = S.N](const core::Byte* ADrapeaux) {
    uint64_t tous = 0;
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
      uint64_t huit;
      std::memcpy(&huit, ADrapeaux + i, 8);
      tous |= huit;
    }
    for (; i < n; ++i) tous |= ADrapeaux[i];
    return tous == 0;
  };
  return aucun(S.Facultatives) && aucun(S.Bonus) && (!ASiSuperieure || aucun(S.SiSuperieures));
}

// Every entry of S appended as Ajouter appends it, into an empty series with
// room for them all: the arrays copied whole, then the counters and the
// marks' coefficients set as Ajouter sets them. False, with nothing done,
// when the series is not such.
bool CopierSerie(const TSerie& S, TypeTableauDeNotes& ADest, TypeNote E) {
  if (ADest.NombreTotalNotes != 0 || S.N >= 0xFFFF || ADest.NombreMaxNotes < S.N || ADest.FTableNotes.size() < S.N)
    return false;
  const size_t n = S.N;
  TypeNote* coefficients = ADest.FTableCoefficients.data();
  std::copy_n(S.Notes, n, ADest.FTableNotes.data());
  std::copy_n(S.Coefficients, n, coefficients);
  std::copy_n(S.Baremes, n, ADest.FTableBaremes.data());
  std::copy_n(S.Bonus, n, ADest.FTableFacultatifsBonus.data());
  std::copy_n(S.Facultatives, n, ADest.FTableFacultatifsNotes.data());
  std::copy_n(S.SiSuperieures, n, ADest.FTableSiSuperieuresA10.data());
  std::copy_n(S.Ramener, n, ADest.FTableRamenerSur20.data());
  Word normales = 0, autresBaremes = 0;
  for (size_t i = 0; i < n; ++i) {
    if (EstMarque(S.Notes[i]))
      coefficients[i] = 0;
    else
      ++normales;
    autresBaremes += S.Baremes[i] != E;
  }
  ADest.NombreTotalNotes = static_cast<Word>(n);
  ADest.NombreNotes = static_cast<Word>(ADest.NombreNotes + normales);
  ADest.NombreNotesSurBaremeAutreQue20 = static_cast<Word>(ADest.NombreNotesSurBaremeAutreQue20 + autresBaremes);
  return true;
}

void Extraire(const TypeTableauDeNotes& ASource, TypeTableauDeNotes& ADest, OptionsExtraction AOptions,
              const TypeEchelle& AEchelle) {
  const bool toutes = AOptions.Contient(OptionExtraction::Toutes);
  if (toutes && ADest.EstVide()) {
    CopierTableauDeNotes(ASource, ADest);
    return;
  }
  // The source's arrays are read by pointer while the destination grows.
  if (&ASource == &ADest) {
    const TypeTableauDeNotes copie = ASource;
    Extraire(copie, ADest, AOptions, AEchelle);
    return;
  }
  if (ADest.EstVide()) InitialiserTableauDeNotes(ADest);
  const bool normales = AOptions.Contient(OptionExtraction::Normales);
  const bool facultatives = AOptions.Contient(OptionExtraction::Facultatives);
  const bool bonus = AOptions.Contient(OptionExtraction::BonusAuDessusDuMilieu);
  const bool siSuperieure = AOptions.Contient(OptionExtraction::AppliquerSiSuperieureA10);
  const TSerie S(ASource);
  if (!toutes && normales && !facultatives && !bonus && ToutesNormales(S, siSuperieure) &&
      CopierSerie(S, ADest, AEchelle.E))
    return;
  TAjout ajout(ADest, AEchelle.E);
  for (size_t i = 0; i < S.N; ++i) {
    if (!toutes) {
      const TypeNote note = S.Notes[i];
      const bool estFacultative = S.Facultatives[i];
      const bool estBonus = S.Bonus[i];
      // A mark compares above every middle; AjouterNote neutralises it.
      const auto auDessusDuMilieu = [&] { return note > AEchelle.Milieu(S.Baremes[i]); };
      const bool choisie = (normales && !estFacultative && !estBonus) || (facultatives && estFacultative) ||
                           (bonus && estBonus && auDessusDuMilieu());
      if (!choisie) continue;
      if (siSuperieure && S.SiSuperieures[i] && !auDessusDuMilieu()) continue;
    }
    ajout.Entree(S, i);
  }
}

// The sum of the grades, weighted or not; with ACoefficients, also the sum of
// the coefficients that SommeCoefficients gives, in the same pass.
template <bool AvecCoefficients>
[[gnu::always_inline]] inline TypeNoteLongue Sommes(const TypeTableauDeNotes& T, bool APonderee,
                                                    const TypeEchelle& AEchelle, TypeNoteLongue* ACoefficients) {
  const bool sansBonus = SansBonus(T);
  TypeNoteLongue coefficients = 0;
  TypeNoteLongue somme = 0;
  const TSerie S(T);
  for (size_t i = 0; i < S.N; ++i) {
    const TypeNote note = S.Notes[i];
    if (EstMarque(note)) continue;
    if (!APonderee) {
      somme = AdditionnerNotesLongues(somme, note);
      continue;
    }
    TypeNoteLongue g = note;
    TypeNote bareme = S.Baremes[i];
    if (S.Ramener[i]) {
      g = AEchelle.SurE(note, bareme);
      bareme = AEchelle.E;
    }
    const TypeNote coefficient = S.Coefficients[i];
    if (sansBonus && S.Bonus[i]) {
      const TypeNote milieu = AEchelle.Milieu(bareme);
      if (g > milieu)
        somme = AdditionnerNotesLongues(
            somme, MultiplierNoteLongueParCoefficient(SoustraireNotesLongues(g, milieu), coefficient));
    } else {
      somme = AdditionnerNotesLongues(somme, Produit(static_cast<TypeNote>(g), coefficient));
      if constexpr (AvecCoefficients) coefficients = AdditionnerNotesLongues(coefficients, coefficient);
    }
  }
  if constexpr (AvecCoefficients) *ACoefficients = coefficients;
  return somme;
}

TypeNoteLongue SommeNotes(const TypeTableauDeNotes& T, bool APonderee, const TypeEchelle& AEchelle) {
  return Sommes<false>(T, APonderee, AEchelle, nullptr);
}

TypeNoteLongue SommeCoefficients(const TypeTableauDeNotes& T) {
  const TypeFiltreComptees filtre(T);
  TypeNoteLongue somme = 0;
  const TSerie S(T);
  for (size_t i = 0; i < S.N; ++i)
    if (filtre.Compte(S, i)) somme = AdditionnerNotesLongues(somme, S.Coefficients[i]);
  return somme;
}

TypeNoteLongue SommeBaremes(const TypeTableauDeNotes& T, bool APonderee, const TypeEchelle& AEchelle) {
  const TypeFiltreComptees filtre(T);
  TypeNoteLongue somme = 0;
  const TSerie S(T);
  for (size_t i = 0; i < S.N; ++i) {
    if (!APonderee) {
      if (!EstMarque(S.Notes[i])) somme = AdditionnerNotesLongues(somme, S.Baremes[i]);
      continue;
    }
    if (!filtre.Compte(S, i)) continue;
    const TypeNote bareme = S.Ramener[i] ? AEchelle.E : S.Baremes[i];
    somme = AdditionnerNotesLongues(somme, Produit(bareme, S.Coefficients[i]));
  }
  return somme;
}

// The weighted mean of a working series; AAutresBaremes is the counter of
// the series it was drawn from.
TypeNote MoyenneDeTravail(const TypeTableauDeNotes& W, bool AAutresBaremes, const TypeEchelle& AEchelle) {
  TypeNoteLongue numerateur, denominateur;
  if (AAutresBaremes) {
    numerateur = MultiplierNoteLongueParCoefficient(SommeNotes(W, true, AEchelle), AEchelle.E);
    denominateur = SommeBaremes(W, true, AEchelle);
  } else {
    numerateur = Sommes<true>(W, true, AEchelle, &denominateur);
  }
  if (denominateur == 0) return NoteSansValeur;
  return static_cast<TypeNote>(DiviserNotesLongues(numerateur, denominateur));
}

// The value that the highest and lowest choices compare.
TypeNote ValeurComparee(TypeNote ANote, TypeNote ABareme) {
  return static_cast<TypeNote>(DiviserNotesLongues(ANote, ABareme));
}

// The counted entry that ARemplace prefers to every earlier choice, starting
// from AValeurDepart with coefficient 0; index from 1, or -1.
template <class FRemplace>
Integer IndiceChoisi(const TypeTableauDeNotes& T, TypeNote AValeurDepart, FRemplace ARemplace) {
  const TypeFiltreComptees filtre(T);
  const TSerie S(T);
  const bool autresBaremes = T.NombreNotesSurBaremeAutreQue20 != 0;
  TypeNote valeur = AValeurDepart, coefficient = 0;
  Integer indice = -1;
  for (size_t i = 0; i < S.N; ++i) {
    if (!filtre.Compte(S, i)) continue;
    const TypeNote v = autresBaremes ? ValeurComparee(S.Notes[i], S.Baremes[i]) : S.Notes[i];
    const TypeNote c = S.Coefficients[i];
    if (ARemplace(v, c, valeur, coefficient)) {
      valeur = v;
      coefficient = c;
      indice = static_cast<Integer>(i + 1);
    }
  }
  return indice;
}

// Step 2 of the rounding: the mode alone, without the bound.
TypeNote ArrondirSelonMode(TypeNote ANote, TypeArrondi AArrondi) {
  const double x = NoteEnReel(ANote);
  switch (AArrondi) {
    case TypeArrondi::DemiPointSuperieur: return ReelEnNote(static_cast<double>(Tronquer(100 * x + 49.9) / 50) / 2);
    case TypeArrondi::PointSuperieur: return ReelEnNote(static_cast<double>(Tronquer(100 * x + 99.9) / 100));
    case TypeArrondi::DixiemePointSuperieur:
      return ReelEnNote(static_cast<double>(Tronquer(100 * x + 9.9) / 10) / 10);
    // nearbyint: the default rounding mode, ties to even; the 0.0001 makes exact halves go up.
    case TypeArrondi::DemiPointLePlusProche: return ReelEnNote(std::nearbyint(2 * x + 0.0001) / 2);
    case TypeArrondi::PointLePlusProche: return ReelEnNote(std::nearbyint(x + 0.0001));
    case TypeArrondi::DixiemePointLePlusProche: return ReelEnNote(std::nearbyint(10 * x + 0.0001) / 10);
    default: return ANote;
  }
}

void Arrondir(TypeNote& ANote, TypeArrondi AArrondi, TypeNote E) {
  if (ANote >= DebutValeursNonArrondies) return;
  ANote = ArrondirSelonMode(ANote, AArrondi);
  if (ANote > E) ANote = E;
}

// The highest and the lowest entries as IndiceNoteLaPlusHaute and
// IndiceNoteLaPlusBasse choose them, with their values, in one pass.
struct TExtremes {
  Integer Haute = -1, Basse = -1;
  TypeNote ValeurHaute = 0, ValeurBasse = 0xFFFF;
};

TExtremes Extremes(const TypeTableauDeNotes& T) {
  const TypeFiltreComptees filtre(T);
  const TSerie S(T);
  const bool autresBaremes = T.NombreNotesSurBaremeAutreQue20 != 0;
  TExtremes e;
  TypeNote coefficientHaut = 0, coefficientBas = 0;
  for (size_t i = 0; i < S.N; ++i) {
    if (!filtre.Compte(S, i)) continue;
    const TypeNote v = autresBaremes ? ValeurComparee(S.Notes[i], S.Baremes[i]) : S.Notes[i];
    const TypeNote c = S.Coefficients[i];
    if (v > e.ValeurHaute || (v == e.ValeurHaute && c >= coefficientHaut)) {
      e.ValeurHaute = v;
      coefficientHaut = c;
      e.Haute = static_cast<Integer>(i + 1);
    }
    if (v < e.ValeurBasse || (v == e.ValeurBasse && c > coefficientBas)) {
      e.ValeurBasse = v;
      coefficientBas = c;
      e.Basse = static_cast<Integer>(i + 1);
    }
  }
  return e;
}

void CoefficientsNoteHauteEtBasse(TypeTableauDeNotes& T, TypeNote AHaute, TypeNote ABasse) {
  if (T.NombreNotes == 0) return;
  const auto multiplier = [&T](Integer AIndice, TypeNote AFacteur) {
    if (AIndice < 1) return;
    T.SetCoefficient(AIndice, static_cast<TypeNote>(MultiplierNotes(T.GetCoefficient(AIndice), AFacteur)));
  };
  if (AHaute != NoteUn && ABasse != NoteUn) {
    const TExtremes e = Extremes(T);
    multiplier(e.Haute, AHaute);
    // The lowest is chosen after the highest's coefficient changed. Among
    // entries of the lowest value only coefficients and order decide, so the
    // change matters only when the highest has that value too: every counted
    // entry then has the same, and the choice is made again.
    multiplier(e.Basse >= 1 && e.ValeurHaute != e.ValeurBasse ? e.Basse : IndiceNoteLaPlusBasse(T), ABasse);
    return;
  }
  if (AHaute != NoteUn) multiplier(IndiceNoteLaPlusHaute(T), AHaute);
  if (ABasse != NoteUn) multiplier(IndiceNoteLaPlusBasse(T), ABasse);
}

// Only marks: one real mark repeated gives it, -1 yields to any other mark,
// -2 entries are ignored, two different real marks give -2.
TypeNote MarqueCommune(const TypeTableauDeNotes& T) {
  TypeNote r = NoteSansValeur;
  const size_t n = Nombre(T);
  for (size_t i = 0; i < n; ++i) {
    const TypeNote v = T.FTableNotes[i];
    if (v == NoteSansValeur || v == r) continue;
    if (r == NoteVide || r == NoteSansValeur) {
      r = v;
    } else if (v != NoteVide) {
      return NoteSansValeur;
    }
  }
  return r;
}

TypeNote MoyenneUneEntree(const TypeTableauDeNotes& T, bool ANette, TypeArrondi AArrondi, const TypeEchelle& AEchelle) {
  const TypeNote g = T.FTableNotes[0], bareme = T.FTableBaremes[0];
  if (ANette && T.FTableSiSuperieuresA10[0] && !(g > AEchelle.Milieu(bareme))) return NoteSansValeur;
  TypeNote r = g;
  if (EstUneNote(g) && T.NombreNotesSurBaremeAutreQue20 != 0) r = static_cast<TypeNote>(AEchelle.SurE(g, bareme));
  if (ANette) Arrondir(r, AArrondi, AEchelle.E);
  return r;
}

TypeNote MoyenneBrute(const TypeTableauDeNotes& T, const TypeEchelle& AEchelle) {
  if (T.NombreNotesSurBaremeAutreQue20 == 0) {
    const Cardinal nombre = Cardinal(T.NombreNotes) + T.NombreNotesFacultativesNotes + T.NombreNotesFacultativesBonus;
    return static_cast<TypeNote>(
        DiviserNoteLongueParEntier(SommeNotes(T, false, AEchelle), static_cast<Word>(std::min<Cardinal>(nombre, 0xFFFF))));
  }
  return static_cast<TypeNote>(DiviserNotesLongues(
      MultiplierNoteLongueParCoefficient(SommeNotes(T, false, AEchelle), AEchelle.E), SommeBaremes(T, false, AEchelle)));
}

// The optional grades of T above the mean m of the normal grades in W.
void AjouterFacultativesAuDessus(const TypeTableauDeNotes& T, TypeTableauDeNotes& W, TypeNote m,
                                 const TypeEchelle& AEchelle) {
  if (m == NoteSansValeur) return;
  const bool autresBaremes = T.NombreNotesSurBaremeAutreQue20 != 0;
  const TSerie S(T);
  TAjout ajout(W, AEchelle.E);
  for (size_t i = 0; i < S.N; ++i) {
    const TypeNote g = S.Notes[i], bareme = S.Baremes[i];
    if (!S.Facultatives[i] || EstMarque(g)) continue;
    if (S.SiSuperieures[i] && !(g > AEchelle.Milieu(bareme))) continue;
    const TypeNoteLongue surE = autresBaremes ? AEchelle.SurE(g, bareme) : g;
    if (!(surE > m)) continue;
    if (autresBaremes)
      ajout.Entree(S, i);
    else
      ajout(g, S.Coefficients[i], true, S.Bonus[i], S.SiSuperieures[i], AEchelle.E, false);
  }
}

TypeNote MoyenneNette(const TypeTableauDeNotes& T, TypeNote AHaute, TypeNote ABasse, TypeArrondi AArrondi,
                      const TypeEchelle& AEchelle) {
  // The working series is private to this call; its storage is reused from
  // one call to the next, averages being recomputed on every request.
  thread_local TypeTableauDeNotes W;
  // Room for every entry at once: W never outlives this call, so how it grows
  // is not seen. The arrays keep their size from one call to the next, every
  // loop stopping at the counter and Ajouter writing each field of an entry
  // it counts: only the counters start again from zero.
  if (W.FTableNotes.size() < std::max<size_t>(5, T.NombreTotalNotes))
    W.SetNombreMaxNotes(std::max<Word>(5, T.NombreTotalNotes));
  W.NombreMaxNotes = static_cast<Word>(W.FTableNotes.size());
  W.NombreNotes = W.NombreNotesFacultativesBonus = W.NombreNotesFacultativesNotes = 0;
  W.NombreNotesSurBaremeAutreQue20 = W.NombreTotalNotes = 0;
  const bool autresBaremes = T.NombreNotesSurBaremeAutreQue20 != 0;
  const OptionExtraction siSup = OptionExtraction::AppliquerSiSuperieureA10;
  if (T.NombreNotes > 0) {
    Extraire(T, W, {OptionExtraction::Normales, siSup}, AEchelle);
    CoefficientsNoteHauteEtBasse(W, AHaute, ABasse);
    if (T.NombreNotesFacultativesNotes > 0)
      AjouterFacultativesAuDessus(T, W, MoyenneDeTravail(W, autresBaremes, AEchelle), AEchelle);
  } else if (T.NombreNotesFacultativesNotes > 0) {
    Extraire(T, W, {OptionExtraction::Facultatives, siSup}, AEchelle);
    CoefficientsNoteHauteEtBasse(W, AHaute, ABasse);
  } else {
    Extraire(T, W, {OptionExtraction::Toutes}, AEchelle);
    CoefficientsNoteHauteEtBasse(W, AHaute, ABasse);
  }
  if ((T.NombreNotes > 0 || T.NombreNotesFacultativesNotes > 0) && T.NombreNotesFacultativesBonus > 0)
    Extraire(T, W, {OptionExtraction::BonusAuDessusDuMilieu, siSup}, AEchelle);
  TypeNote r = MoyenneDeTravail(W, autresBaremes, AEchelle);
  Arrondir(r, AArrondi, AEchelle.E);
  return r;
}

}  // namespace

// --- TCalculMoyenne

TypeNote TCalculMoyenne::GetBaremeNotation() { return TContexteCalculMoyenne::Requetes().GetBaremeNotation(); }

TypeNote TCalculMoyenne::GetNoteMoyenne() {
  return static_cast<TypeNote>(DiviserNoteLongueParEntier(GetBaremeNotation(), 2));
}

TypeNote TCalculMoyenne::GetNoteDeuxCinquieme() {
  return static_cast<TypeNote>(
      DiviserNoteLongueParEntier(MultiplierNoteLongueParCoefficient(GetBaremeNotation(), ConstruireNote(2, 0)), 5));
}

TypeNote TCalculMoyenne::GetNoteTroisCinquieme() {
  return static_cast<TypeNote>(
      DiviserNoteLongueParEntier(MultiplierNoteLongueParCoefficient(GetBaremeNotation(), ConstruireNote(3, 0)), 5));
}

Word TCalculMoyenne::GetMaxValNote() { return PartieEntiereNote(GetBaremeNotation()); }

// --- Tests and parts

bool EstUneNote(TypeNote ANote) { return !EstMarque(ANote); }
bool EstNoteRenseignee(TypeNote ANote) { return ANote != NoteVide && ANote != NoteSansValeur; }

int SigneNote(TypeNote ANote) {
  if (EstMarque(ANote)) return 0;
  return (ANote & BitSigneNote) ? -1 : 1;
}

core::Byte PartieEntiereNote(TypeNote ANote) { return static_cast<core::Byte>(ANote >> 8); }
core::Byte CentiemesNote(TypeNote ANote) { return static_cast<core::Byte>(ANote & 0xFF); }
Cardinal PartieEntiereNoteLongue(TypeNoteLongue ANote) { return ANote / 256; }
Cardinal CentiemesNoteLongue(TypeNoteLongue ANote) { return ANote % 256; }
TypeNote AjouterSigneMoins(TypeNote ANote) { return ANote | BitSigneNote; }
TypeNote RetirerSigneMoins(TypeNote ANote) { return ANote & static_cast<TypeNote>(~BitSigneNote); }

StringView TexteMarque(TypeNote ANote, bool ACourt) {
  // Long and short texts of -3 to -7: the short texts of -6 and -7 are those of -4 and -5.
  static constexpr StringView longs[] = {u"Abs", u"Disp", u"N.Not", u"Inap", u"N.Rdu"};
  static constexpr StringView courts[] = {u"AB", u"DI", u"NN", u"DI", u"NN"};
  if (ANote < Marque(-7) || ANote > Marque(-3)) return {};
  const size_t i = static_cast<size_t>(Marque(-3) - ANote);
  return ACourt ? courts[i] : longs[i];
}

// --- Arithmetic

TypeNoteLongue AdditionnerNotes(TypeNote A, TypeNote B) { return AdditionnerNotesLongues(A, B); }

TypeNoteLongue AdditionnerNotesLongues(TypeNoteLongue A, TypeNoteLongue B) {
  Cardinal h = A % 256 + B % 256, retenue = 0;
  if (h >= 100) {
    h -= 100;
    retenue = 1;
  }
  return (A / 256 + B / 256 + retenue) * 256 + h;
}

TypeNote SoustraireNotes(TypeNote A, TypeNote B) { return static_cast<TypeNote>(SoustraireNotesLongues(A, B)); }

TypeNoteLongue SoustraireNotesLongues(TypeNoteLongue A, TypeNoteLongue B) {
  if (A < B) std::swap(A, B);
  Cardinal i = A / 256 - B / 256, ha = A % 256;
  const Cardinal hb = B % 256;
  if (hb > ha) {
    ha += 100;
    --i;
  }
  return i * 256 + (ha - hb);
}

TypeNoteLongue MultiplierNotes(TypeNote A, TypeNote B) { return Produit(A, B); }

TypeNoteLongue MultiplierNoteLongueParCoefficient(TypeNoteLongue A, TypeNote C) {
  const uint64_t ai = A / 256, ah = A % 256, ci = C / 256, ch = C % 256;
  // A x Ch/100 truncated to the hundredth, then A x Ci exactly.
  const uint64_t p = ai * ch + (ah * ch) / 100;
  const TypeNoteLongue premiere = static_cast<TypeNoteLongue>((p / 100) * 256 + p % 100);
  const TypeNoteLongue seconde = static_cast<TypeNoteLongue>((ai * ci + (ah * ci) / 100) * 256 + (ah * ci) % 100);
  return AdditionnerNotesLongues(premiere, seconde);
}

TypeNoteLongue DiviserNoteLongueParEntier(TypeNoteLongue A, Word N) {
  if (N == 0) return NoteSansValeur;
  if (N == 1) return A;
  Cardinal q = (A / 256) / N;
  const Cardinal r = (A / 256) % N;
  Cardinal d = (A % 256 + 100 * r + N / 2) / N;
  if (d >= 100) {
    d = 0;
    ++q;
  }
  return q * 256 + d;
}

TypeNoteLongue DiviserNotesLongues(TypeNoteLongue A, TypeNoteLongue B) {
  if (B == 0) return NoteSansValeur;
  const uint64_t a = uint64_t(A / 256) * 100 + A % 256, b = uint64_t(B / 256) * 100 + B % 256;
  uint64_t q = a / b, d = ((a % b) * 100 + b / 2) / b;
  if (d >= 100) {
    d = 0;
    ++q;
  }
  return static_cast<TypeNoteLongue>(q * 256 + d);
}

TypeNote AppliquerBonusMalus(TypeNote ANote, TypeNote ABonus) {
  if (!EstUneNote(ANote) || !EstUneNote(ABonus)) return ANote;
  TypeNoteLongue r;
  if (SigneNote(ABonus) == -1) {
    const TypeNote b = RetirerSigneMoins(ABonus);
    r = b > ANote ? 0 : SoustraireNotes(ANote, b);
  } else {
    r = AdditionnerNotes(ANote, ABonus);
  }
  const TypeNote E = TCalculMoyenne::GetBaremeNotation();
  return r > E ? E : static_cast<TypeNote>(r);
}

// --- Conversions

double NoteEnReel(TypeNote ANote) {
  const TypeNote magnitude = RetirerSigneMoins(ANote);
  return (PartieEntiereNote(magnitude) + Centiemes[CentiemesNote(magnitude)]) * SigneNote(ANote);
}

double NoteNonSigneeEnReel(TypeNote AValeur) { return AValeur / 256 + Centiemes[AValeur % 256]; }
double NoteLongueEnReel(TypeNoteLongue AValeur) { return AValeur / 256 + Centiemes[AValeur % 256]; }

TypeNote ReelEnNote(double AX) {
  bool negatif;
  const TypeNote r = static_cast<TypeNote>(ReelEnForme(AX, true, negatif));
  return negatif ? AjouterSigneMoins(r) : r;
}

TypeNote ReelEnNoteNonSignee(double AX) {
  bool negatif;
  return static_cast<TypeNote>(ReelEnForme(AX, false, negatif));
}

TypeNoteLongue ReelEnNoteLongue(double AX) {
  bool negatif;
  const uint64_t r = ReelEnForme(AX, true, negatif);
  return negatif ? static_cast<TypeNoteLongue>((r & 0xFFFF) | BitSigneNote) : static_cast<TypeNoteLongue>(r);
}

TypeNoteLongue ReelEnNoteLongueNonSignee(double AX) {
  bool negatif;
  return static_cast<TypeNoteLongue>(ReelEnForme(AX, false, negatif));
}

String NoteEnChaine(TypeNote ANote, bool ADeuxChiffres, bool ACourt) {
  if (EstMarque(ANote)) return String(TexteMarque(ANote, ACourt));
  const bool troisChiffres = ANote >= ConstruireNote(100, 0) && !(ANote & BitSigneNote);
  const StringView motif = troisChiffres ? u"000.0" : ADeuxChiffres ? u"00.00" : u"0.00";
  return core::FormaterReel(motif, NoteEnReel(ANote));
}

TypeNote ChaineEnNote(StringView ATexte) {
  if (ATexte.empty()) return NoteSansValeur;
  const auto commeMarque = [ATexte](TypeNote AMarque, bool AAvecDerniere) {
    const StringView texte = TexteMarque(AMarque, false);
    return core::TMethodesChaine::CaracteresIdentiques(ATexte.front(), texte.front()) &&
           (!AAvecDerniere || core::TMethodesChaine::CaracteresIdentiques(ATexte.back(), texte.back()));
  };
  if (commeMarque(NoteAbsent, false)) return NoteAbsent;
  if (commeMarque(NoteDispense, false)) return NoteDispense;
  if (commeMarque(NoteNonNote, true)) return NoteNonNote;
  if (commeMarque(NoteInapte, false)) return NoteInapte;
  if (commeMarque(NoteNonRendu, true)) return NoteNonRendu;
  return ReelEnNote(core::ChaineEnReel(ATexte));
}

String CoefficientEnChaine(TypeNote AValeur, bool AAvecDecimales) {
  if (!EstNoteRenseignee(AValeur)) return {};
  return core::FormaterReel(AAvecDecimales ? u"0.00" : u"0", NoteNonSigneeEnReel(AValeur));
}

TypeNote ChaineEnCoefficient(StringView ATexte) {
  double x = 0;
  if (ATexte.empty() || !core::EssayerChaineEnReel(ATexte, x)) return NoteSansValeur;
  return ReelEnNoteNonSignee(x);
}

// --- Series

void InitialiserTableauDeNotes(TypeTableauDeNotes& T) {
  T.Vider();
  T.SetNombreMaxNotes(5);
}

void ViderTableauDeNotes(TypeTableauDeNotes& T) { T.Vider(); }

void CopierTableauDeNotes(const TypeTableauDeNotes& ASource, TypeTableauDeNotes& ADest) {
  if (&ASource == &ADest) return;
  ADest.Vider();
  ADest.Assigner(ASource);
}

void AjouterNote(TypeNote ANote, TypeNote ACoefficient, bool AFacultatifNote, bool AFacultatifBonus,
                 bool ASiSuperieureA10, TypeNote ABareme, bool ARamenerSur20, TypeTableauDeNotes& T) {
  TAjout(T, TCalculMoyenne::GetBaremeNotation())(ANote, ACoefficient, AFacultatifNote, AFacultatifBonus,
                                                 ASiSuperieureA10, ABareme, ARamenerSur20);
}

void ExtraireNotes(const TypeTableauDeNotes& ASource, TypeTableauDeNotes& ADest, OptionsExtraction AOptions) {
  Extraire(ASource, ADest, AOptions, TypeEchelle{});
}

TypeNoteLongue SommeDesNotes(const TypeTableauDeNotes& T, bool APonderee) {
  return SommeNotes(T, APonderee, TypeEchelle{});
}

TypeNoteLongue SommeDesCoefficients(const TypeTableauDeNotes& T) { return SommeCoefficients(T); }

TypeNoteLongue SommeDesBaremes(const TypeTableauDeNotes& T, bool APonderee) {
  return SommeBaremes(T, APonderee, TypeEchelle{});
}

TypeNote CalculerMoyenne(const TypeTableauDeNotes& T, bool ANette, TypeNote ACoefficientNoteHaute,
                         TypeNote ACoefficientNoteBasse, TypeArrondi AArrondi) {
  if (Nombre(T) == 0) return NoteSansValeur;
  const TypeEchelle echelle;
  if (Nombre(T) == 1) return MoyenneUneEntree(T, ANette, AArrondi, echelle);
  if (T.NombreNotes == 0 && T.NombreNotesFacultativesNotes == 0 && T.NombreNotesFacultativesBonus == 0)
    return MarqueCommune(T);
  if (!ANette) return MoyenneBrute(T, echelle);
  return MoyenneNette(T, ACoefficientNoteHaute, ACoefficientNoteBasse, AArrondi, echelle);
}

void AppliquerArrondi(TypeNote& ANote, TypeArrondi AArrondi) {
  Arrondir(ANote, AArrondi, TCalculMoyenne::GetBaremeNotation());
}

void AppliquerCoefficientsNoteHauteEtBasse(TypeTableauDeNotes& T, TypeNote ACoefficientNoteHaute,
                                           TypeNote ACoefficientNoteBasse) {
  CoefficientsNoteHauteEtBasse(T, ACoefficientNoteHaute, ACoefficientNoteBasse);
}

Integer IndiceNoteLaPlusHaute(const TypeTableauDeNotes& T) {
  // At equal value the larger coefficient wins, and at equal coefficient the later entry.
  return IndiceChoisi(T, 0, [](TypeNote v, TypeNote c, TypeNote valeur, TypeNote coefficient) {
    return v > valeur || (v == valeur && c >= coefficient);
  });
}

Integer IndiceNoteLaPlusBasse(const TypeTableauDeNotes& T) {
  // At equal value the larger coefficient wins, and at equal coefficient the earlier entry.
  return IndiceChoisi(T, 0xFFFF, [](TypeNote v, TypeNote c, TypeNote valeur, TypeNote coefficient) {
    return v < valeur || (v == valeur && c > coefficient);
  });
}

TypeNote NoteMoyenneDuBareme(TypeNote ABareme) { return TypeEchelle{}.Milieu(ABareme); }

// --- Statistics

TypeNote NoteLaPlusHaute(const TypeTableauDeNotes& T) {
  if (Nombre(T) == 0) return NoteSansValeur;
  const TypeFiltreComptees filtre(T);
  const bool autresBaremes = T.NombreNotesSurBaremeAutreQue20 != 0;
  TypeNote note = 0;
  TypeNoteLongue rapport = DiviserNotesLongues(0, TCalculMoyenne::GetBaremeNotation());
  for (size_t i = 0, n = Nombre(T); i < n; ++i) {
    if (!filtre.Compte(T, i)) continue;
    const TypeNote g = T.FTableNotes[i];
    if (!autresBaremes) {
      note = std::max(note, g);
      continue;
    }
    const TypeNoteLongue r = DiviserNotesLongues(g, T.FTableBaremes[i]);
    if (r > rapport) {
      note = g;
      rapport = r;
    }
  }
  return note;
}

TypeNote NoteLaPlusBasse(const TypeTableauDeNotes& T) {
  const TypeFiltreComptees filtre(T);
  const bool autresBaremes = T.NombreNotesSurBaremeAutreQue20 != 0;
  const TypeNote E = TCalculMoyenne::GetBaremeNotation();
  TypeNote note = autresBaremes ? E : NoteVide;
  TypeNoteLongue rapport = DiviserNotesLongues(E, E);
  for (size_t i = 0, n = Nombre(T); i < n; ++i) {
    if (!filtre.Compte(T, i)) continue;
    const TypeNote g = T.FTableNotes[i];
    if (!autresBaremes) {
      note = std::min(note, g);
      continue;
    }
    const TypeNoteLongue r = DiviserNotesLongues(g, T.FTableBaremes[i]);
    if (r < rapport) {
      note = g;
      rapport = r;
    }
  }
  return note;
}

Integer NombreDeNotesEntre(const TypeTableauDeNotes& T, TypeNote AMinimum, TypeNote AMaximum) {
  const TypeFiltreComptees filtre(T);
  const TypeEchelle echelle;
  Integer nombre = 0;
  for (size_t i = 0, n = Nombre(T); i < n; ++i) {
    if (!filtre.Compte(T, i)) continue;
    const TypeNote g = T.FTableNotes[i], bareme = T.FTableBaremes[i];
    const TypeNote v = bareme == echelle.E ? g : static_cast<TypeNote>(echelle.SurE(g, bareme));
    if (AMinimum <= v && v <= AMaximum) ++nombre;
  }
  return nombre;
}

double PourcentageDeNotesEntre(const TypeTableauDeNotes& T, TypeNote AMinimum, TypeNote AMaximum,
                               Cardinal ANombreDecimales) {
  if (T.NombreNotes == 0) return 0;
  const double puissance = std::pow(10.0, ANombreDecimales);
  const double pourcentage = puissance * NombreDeNotesEntre(T, AMinimum, AMaximum) * 100 / T.NombreNotes;
  return static_cast<double>(Tronquer(pourcentage)) / puissance;
}

Integer RangDeLaNote(TypeNote ANote, TypeNote ABareme, const TypeTableauDeNotes& T) {
  if (!EstUneNote(ANote)) return 0;
  const bool autresBaremes = T.NombreNotesSurBaremeAutreQue20 != 0;
  const TypeNoteLongue reference = autresBaremes ? DiviserNotesLongues(ANote, ABareme) : ANote;
  Integer rang = 1;
  for (size_t i = 0, n = Nombre(T); i < n; ++i) {
    const TypeNote g = T.FTableNotes[i];
    if (EstMarque(g)) continue;
    const TypeNoteLongue v = autresBaremes ? DiviserNotesLongues(g, T.FTableBaremes[i]) : g;
    if (v > reference) ++rang;
  }
  return rang;
}

void CalculerEcartsMoyens(const TypeTableauDeNotes& T, TypeNote& AEcartSup, TypeNote& AEcartInf, TypeNote AMoyenne,
                          TypeArrondi AArrondi) {
  AEcartSup = 0;
  AEcartInf = 0;
  if (!EstUneNote(AMoyenne) || Nombre(T) == 0 || T.NombreNotes == 0) return;
  TypeNoteLongue sommeSup = 0, sommeInf = 0;
  Word nombreSup = 0, nombreInf = 0;
  for (size_t i = 0, n = Nombre(T); i < n; ++i) {
    const TypeNote g = T.FTableNotes[i];
    if (EstMarque(g) || g == AMoyenne) continue;
    if (g > AMoyenne) {
      sommeSup = AdditionnerNotesLongues(sommeSup, SoustraireNotes(g, AMoyenne));
      ++nombreSup;
    } else {
      sommeInf = AdditionnerNotesLongues(sommeInf, SoustraireNotes(g, AMoyenne));
      ++nombreInf;
    }
  }
  if (nombreSup) AEcartSup = ArrondirSelonMode(static_cast<TypeNote>(DiviserNoteLongueParEntier(sommeSup, nombreSup)), AArrondi);
  if (nombreInf) AEcartInf = ArrondirSelonMode(static_cast<TypeNote>(DiviserNoteLongueParEntier(sommeInf, nombreInf)), AArrondi);
}

}  // namespace business::assessment

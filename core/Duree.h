#pragma once
// Durations: a real number of days (1/24 is an hour, 1/1440 a minute), with
// arithmetic and comparisons that tolerate rounding error, and formatters
// to and from text ("12h05"). Not-a-number means "no duration" (what a
// failed reading gives); infinities are allowed values. The binary form is
// the 8-byte real.
#include <stdexcept>

#include "core/DescriptionTypes.h"
#include "core/Resultat.h"
#include "core/Types.h"

namespace core {

struct TypeDuree {
  double FValeur = 0;

  static TypeDuree DepuisReel(double AJours) { return TypeDuree{AJours}; }
  double VersReel() const { return FValeur; }
  // ANumerateur / ADenominateur days: minutes m are DepuisFraction(m, 1440).
  static TypeDuree DepuisFraction(Integer ANumerateur, Integer ADenominateur);
  static TypeDuree DepuisQuotient(double ANumerateur, Integer ADenominateur);
  static TypeDuree Indefinie();

  double ProduitParEntier(Integer AN) const { return AN * FValeur; }
  // The nearest integer of AN x FValeur, halves up.
  Integer ProduitEntier(Integer AN) const;
  TypeDuree MultiplierParReel(double AX) const { return TypeDuree{AX * FValeur}; }
  TypeDuree DiviserParReel(double AX) const { return TypeDuree{FValeur / AX}; }
  // Whole times ADuree fits, absorbing representation error; 2147483647
  // for a zero duration.
  Integer NombreDeFois(const TypeDuree& ADuree) const;
  bool EstInfinie() const;
  bool EstIndefinie() const;

  friend TypeDuree operator*(const TypeDuree& d, double x) { return d.MultiplierParReel(x); }
  friend TypeDuree operator*(double x, const TypeDuree& d) { return d.MultiplierParReel(x); }
  friend TypeDuree operator/(const TypeDuree& d, double x) { return d.DiviserParReel(x); }
  friend TypeDuree operator+(const TypeDuree& a, const TypeDuree& b) { return TypeDuree{a.FValeur + b.FValeur}; }
  friend TypeDuree operator-(const TypeDuree& a, const TypeDuree& b) { return TypeDuree{a.FValeur - b.FValeur}; }

  // Tolerant comparisons (relative 1e-12, at least 1e-12).
  friend bool operator==(const TypeDuree& a, const TypeDuree& b);
  friend bool operator!=(const TypeDuree& a, const TypeDuree& b) { return !(a == b); }
  friend bool operator>(const TypeDuree& a, const TypeDuree& b);
  friend bool operator==(const TypeDuree& a, double b);
  friend bool operator>(const TypeDuree& a, double b);
  friend bool operator<(const TypeDuree& a, double b);
};
static_assert(sizeof(TypeDuree) == 8, "duration layout");

// -1, 0 or 1 with the tolerance of durations.
int ComparerReelsDuree(double A, double B);
// 0 at once for bitwise identical values (two identical not-a-numbers are
// equal), else the tolerant comparison.
int ComparerDurees(const TypeDuree& A, const TypeDuree& B);

class TComparerDuree {
 public:
  static int ComparerDurees(const void* A, const void* B);
  static TComparateur_ GetComparateur() { return &ComparerDurees; }
};

const TDescriptionType& QuorvelDescriptionDe(TypeDuree*);

// The error of a text that is not a duration.
class TErreurChaineEnDuree : public TErreur {
  QUORVEL_CLASSE(TErreurChaineEnDuree, TErreur)

 public:
  // "Impossible de convertir en durée la chaîne "<text>"." and the detail.
  explicit TErreurChaineEnDuree(StringView AChaine = {}, StringView AMessage = {});
  static TRef<TErreurChaineEnDuree> Create(StringView AChaine, StringView AMessage = {});
  static TRef<TErreurChaineEnDuree> CreateFmt(StringView AChaine, const String& AFormat,
                                              std::initializer_list<TArgumentFormat> AArguments);
};

// Raised by ChaineEnDuree with the error's message.
class EChaineEnDuree : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TCustomFormateurDuree : public TObject {
 public:
  virtual String DureeEnChaine(const TypeDuree& ADuree) = 0;
  // Nil when the text was read; on failure ADuree is not-a-number and the
  // caller holds the error.
  virtual TRef<TErreurChaineEnDuree> TryChaineEnDuree(StringView AChaine, TypeDuree& ADuree) = 0;

  TypeDuree ChaineEnDureeDef(StringView AChaine, const TypeDuree& ADefaut);
  TypeDuree ChaineEnDuree(StringView AChaine);
};

// "1 234h05": hours with a thousands separator, the hour unit, two-digit
// minutes and the minutes unit. Reads "12h30", "12H30MN", "(1h)", "-1h30", "45".
class TFormateurDureeEnHeuresEtMinutes : public TCustomFormateurDuree {
 public:
  TFormateurDureeEnHeuresEtMinutes(StringView AUniteHeures, StringView AUniteMinutes, StringView ASeparateurMilliers);

  String DureeEnChaine(const TypeDuree& ADuree) override;
  TRef<TErreurChaineEnDuree> TryChaineEnDuree(StringView AChaine, TypeDuree& ADuree) override;

 private:
  String FUniteHeures;
  String FUniteMinutes;
  String FSeparateurMilliers;
  String FMasqueUnites;
  String FMasqueSeparateurMilliers;
};

// "1.5 soit 1 jour 12 heures"; reads back the number before the first blank.
class TFormateurDureePourDebogage : public TCustomFormateurDuree {
 public:
  String DureeEnChaine(const TypeDuree& ADuree) override;
  TRef<TErreurChaineEnDuree> TryChaineEnDuree(StringView AChaine, TypeDuree& ADuree) override;
};

// The display formatter: hour letter "h", no minutes unit, a blank between
// thousands.
TFormateurDureeEnHeuresEtMinutes& FormateurDureeAffichage();

}  // namespace core

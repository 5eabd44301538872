#pragma once
// The marking periods: the three trimesters, two semesters and the year
// that every base carries (built in, official, each the row standing for its
// standard period), and the periods users add. The initial-row step
// declares the six after every load; emptying the table forgets only which
// rows are built in, the official set and the standard rows stay until
// declared again.
#include <array>
#include <initializer_list>

#include "model/assessment/TableVlq_Commun.h"
#include "model/shared/Type_PeriodeDeNotation.h"

namespace model::assessment {

using model::shared::TypeGenrePeriodeNotation;
using core::TDateTime;
using model::shared::TypePeriodeDeNotation;

// pnTrimestre1 .. pnAnnuelle.
using TypeGenrePeriodeNotationStd = TypeGenrePeriodeNotation;
inline constexpr int kNombrePeriodesStd = static_cast<int>(TypeGenrePeriodeNotation::pnAnnuelle) + 1;

enum class TypePeriodeNotationOfficielle : uint8_t {
  PremierTrimestre,
  SecondTrimestre,
  TroisiemeTrimestre,
  PremierSemestre,
  SecondSemestre,
  PeriodeContinue,
};
QUORVEL_DECRIRE_ENUM(TypePeriodeNotationOfficielle, PremierTrimestre, SecondTrimestre, TroisiemeTrimestre,
                     PremierSemestre, SecondSemestre, PeriodeContinue)

struct TypePeriodeNotation {
  Cardinal Ident = 0;
  TypeChaineCourte20 Libelle;  // unique
  TypePeriodeDeNotation InfosPeriodeNotation;
  bool Modifiable = false;  // false for the built-in periods, created so
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;
};
QUORVEL_DECRIRE_RECORD(TypePeriodeNotation, Ident, Libelle, InfosPeriodeNotation, Modifiable, DateDebut, DateFin)

class TXiPeriodeNotation_Base : public TXiConvention<TypePeriodeNotation> {
 public:
  Cardinal NumeroArticleDeLibelle(const TypeChaineCourte20& ALibelle) {
    return NumeroArticleDe(FIndexParLibelle, &TypePeriodeNotation::Libelle, ALibelle);
  }

  TIndex IndexParLibelle() const { return FIndexParLibelle; }
  TIndex IndexParIModifiableEtLibelle() const { return FIndexParIModifiableEtLibelle; }
  TIndex IndexParPeriodeNotation() const { return FIndexParPeriodeNotation; }
  TIndex IndexParModifiableEtLibelle() const { return FIndexParModifiableEtLibelle; }

 protected:
  TIndex FIndexParLibelle = CreerIndexSuivant(Unique, {u"Libelle"});                                      // 2
  TIndex FIndexParIModifiableEtLibelle = CreerIndexSuivant(NonUnique, {u"!Modifiable", u"Libelle"});      // 3
  TIndex FIndexParPeriodeNotation = CreerIndexSuivant(NonUnique, {u"InfosPeriodeNotation"});              // 4
  TIndex FIndexParModifiableEtLibelle = CreerIndexSuivant(NonUnique, {u"Modifiable", u"Libelle"});        // 5
};

class TXiPeriodeNotation : public TAvecArticlesPreExistants<TXiPeriodeNotation_Base> {
 public:
  // Longer text is cut at 20.
  Cardinal NumeroArticleDeLibelle(const String& ALibelle) {
    return TXiPeriodeNotation_Base::NumeroArticleDeLibelle(TypeChaineCourte20(ALibelle));
  }

  void AjouterOfficielles(Cardinal ANumero) { FPeriodesOfficielles.Ajouter(ANumero); }
  // A later declaration replaces an earlier one.
  void DeclarerPeriodeStd(Cardinal ANumero, TypeGenrePeriodeNotationStd AGenre) {
    if (EstStd(AGenre)) FPeriodesStd[Indice(AGenre)] = ANumero;
  }
  // 0 until declared.
  Cardinal GetPeriodeStd(TypeGenrePeriodeNotationStd AGenre) const {
    return EstStd(AGenre) ? FPeriodesStd[Indice(AGenre)] : 0;
  }
  TCardinalDynArray GetPeriodesStd(std::initializer_list<TypeGenrePeriodeNotationStd> AGenres) const;
  bool EstPeriodeOfficielleDeclaree(Cardinal ANumero) const { return FPeriodesOfficielles.Contient(ANumero); }

  // Neither a built-in row nor one created unmodifiable; false for a number naming no row.
  bool EstModifiable(Cardinal ANumero) override;
  bool EstSupprimable(Cardinal ANumero) override { return EstModifiable(ANumero); }

  // The standard period the row stands for; pnUtilisateur otherwise.
  TypeGenrePeriodeNotation GetGenrePeriode(Cardinal ANumero) const;
  bool EstPeriodeOfficielle(Cardinal ANumero) const {
    return GetGenrePeriode(ANumero) != TypeGenrePeriodeNotation::pnUtilisateur;
  }
  // PeriodeContinue for a row outside the official set.
  TypePeriodeNotationOfficielle NumeroPeriodeToTypePeriodeNotationOfficielle(Cardinal ANumero) const;
  // Every modifiable row, by label (index 3).
  TCardinalDynArray NumerosPeriodesNonOfficiellesParLibelle();

 protected:
  core::EnsembleCardinal FPeriodesOfficielles;
  std::array<Cardinal, kNombrePeriodesStd> FPeriodesStd{};

 private:
  static bool EstStd(TypeGenrePeriodeNotation AGenre) { return Indice(AGenre) < kNombrePeriodesStd; }
  static int Indice(TypeGenrePeriodeNotation AGenre) { return static_cast<int>(AGenre); }
};

// A table declared ahead of its own work whose only declared reference is
// its marking period (field NumeroPeriodeNotation), so that a period it
// uses cannot be deleted; its users find its rows by period.
template <class T, bool ANulAutorise>
class TXiProvisoireDePeriode : public TXiProvisoire<T> {
 public:
  explicit TXiProvisoireDePeriode(TXiPeriodeNotation* ATablePeriodeNotation)
      : FTablePeriodeNotation(ATablePeriodeNotation) {}
  void InitialiserReferencement() override {
    TXiProvisoire<T>::InitialiserReferencement();
    this->DeclarerReference(u"NumeroPeriodeNotation", FTablePeriodeNotation, ANulAutorise);
  }
  TCardinalDynArray NumerosArticlesDePeriodeNotationNumero(Cardinal ANumero) {
    return this->NumerosArticlesDe(&T::NumeroPeriodeNotation, ANumero);
  }

 protected:
  TXiPeriodeNotation* FTablePeriodeNotation;  // not owned
};

// The keys of the six built-in labels, in the order the initial-row step
// declares them, and of the three example periods of a new base.
struct TypePeriodeStdDeclaree {
  TypeGenrePeriodeNotationStd Genre;
  TypePeriodeDeNotation Infos;
  const char16_t* CleLibelle;
};
extern const std::array<TypePeriodeStdDeclaree, kNombrePeriodesStd> kPeriodesStd;
extern const std::array<const char16_t*, 3> kClesPeriodesExemples;

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypePeriodeNotation);

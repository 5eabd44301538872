#pragma once
// The timetable grid of a base: places (the smallest slot) per sequence,
// sequences per day, the sequence's length, the open days and the first day
// of the week, with the half-board service, the breaks and the free
// half-days. It derives the place arithmetic every page uses and converts
// between the three day numberings:
//   system day     1 Sunday .. 7 Saturday;
//   weekly day     0..6 from the first day of the week (PremierJourSemaine);
//   timetable day  0..JoursParSemaine-1, the open days only, in weekly order.
//
// Setters follow the parameter-set rule (equal value: nothing; else backup,
// store, maybe recompute, then the modification command unless local);
// TraiterCommandeModification replays a received command. Indexes that come
// from a command (service, week, day, break, half-day) are checked: one out
// of range is ignored rather than written past an array.
#include <array>

#include "core/Duree.h"
#include "core/Ensemble.h"
#include "model/params/ParametresSelonPays.h"
#include "objectdb/ParametresBase.h"

namespace model::params {

using TypeTableauJours = std::array<bool, 7>;  // over the timetable day
inline constexpr int kNombreServicesDP = 4;
inline constexpr int kNombreSemainesRemplissage = 52;
// Filling per week 1..52 (index 0..51) and weekly day 0..6.
using TypeRemplissage = std::array<std::array<Cardinal, 7>, kNombreSemainesRemplissage>;

struct TypeServiceDemiPension {
  Cardinal FDebutService = 0;
  Cardinal FFinService = 0;
  Cardinal FEffectifService = 0;
  TypeRemplissage FRemplissage{};
  bool FServiceActif = false;
  friend bool operator==(const TypeServiceDemiPension&, const TypeServiceDemiPension&) = default;
};

struct TypeDemiPension {
  bool FActivation = false;
  bool FActivationRepartition = false;
  Cardinal FDebutDemiPension = 0;  // first place of the lunch period
  Cardinal FFinDemiPension = 0;    // first place after it
  std::array<TypeServiceDemiPension, kNombreServicesDP> FServices{};
  friend bool operator==(const TypeDemiPension&, const TypeDemiPension&) = default;
};

// Breaks 1 (morning) and 2 (afternoon), at index break - 1.
struct TypeInterClasse {
  std::array<bool, 2> FActive{};
  std::array<Byte, 2> FPlace{255, 255};
  friend bool operator==(const TypeInterClasse&, const TypeInterClasse&) = default;
};

struct TypeInfoGrilleCalcul {
  Cardinal JoursParSemaine, JoursParSemaineMoins1, SequencesParJour, PlacesParSequence, PlacesParJour,
      PlacesParJourMoins1, PlacesParSemaine, PlacesParSemaineMoins1, BitsetsParSemaineMoins1, BitsetsParSemaine;
};

using TypeJoursZKT = core::TEnsemble<Byte, 0, 6>;

class TParametresGrille : public objectdb::TParametresBase {
 public:
  // Command indexes; 3, 5, 6, 7 and 8 are not used.
  enum : Integer {
    cPlacesParSequence = 0,
    cSequencesParJour = 1,
    cDureeSequence = 2,
    cPremierJourSemaine = 4,
    cDemiPensionServiceRemplissage = 9,
    cDemiPensionServiceActif = 10,
    cDemiPensionServicesInactifFrom = 11,
    cDemiPensionServiceEffectif = 12,
    cDemiPensionServiceDebutFin = 13,
    cDemiPensionDebutFin = 14,
    cDemiPensionActivations = 15,
    cJourneeContinue = 16,
    cJoursConcernesDemiPension = 17,
    cInterClasseActive = 18,
    cInterClassePlace = 19,
    cJoursLibres = 20,
    cAvecHeuresPleinesApresMidi = 21,
    cGrilleImposeeparZKT = 22,
    cJoursOuvres = 23
  };

  String NomClasse() const override { return u"TParametresGrille"; }
  void Initialiser() override;
  void InitialiserParametresGrille(const TypeParametresGrilleNouvelleBase& AParametres);
  void TraiterCommandeModification(Integer AIdentifiantMethode, core::TDictionnaireParametres& AParametres) override;

  // Loaders' initialisers: no backup, command or notification.
  void InitialiserDemiPension(const TypeDemiPension& ADemiPension) { FDemiPension = ADemiPension; }
  void InitialiserDemiPension();  // the defaults
  void InitialiserJoursConcernesDemiPension(const TypeTableauJours& AJours) { FJoursConcernesDemiPension = AJours; }
  void InitialiserInterClasse(const TypeInterClasse& AInterClasse) { FInterClasse = AInterClasse; }
  void InitialiserJoursLibres(const TypeDemiJoursLibres& AJoursLibres) { FJoursLibres = AJoursLibres; }
  void InitialiserPremierJourSemaine(Cardinal AValeur) { FPremierJourSemaine = AValeur; }
  void InitialiserSequencesParJour(Cardinal AValeur);
  void InitialiserPlacesParSequence(Cardinal AValeur);
  void InitialiserDureeSequence(const core::TypeDuree& AValeur);
  void InitialiserJoursOuvres(const TypeJoursOuvres& AValeur);

  void MettreAJourLesChampsCalcules();

  // Setters.
  void SetPlacesParSequence(Cardinal APlacesParSequence);
  void SetSequencesParJour(Cardinal ASequencesParJour);
  void SetDureeSequence(const core::TypeDuree& ADureeSequence);
  void SetPremierJourSemaine(Cardinal APremierJourSemaine);
  void SetDemiPensionServiceRemplissage(Cardinal AService, Cardinal ASemaine, Cardinal AJour, Cardinal AValeur);
  void SetDemiPensionServiceRemplissage(Cardinal AService, const TypeRemplissage& AValeur);
  void SetDemiPensionServiceActif(Cardinal AService, bool AValeur);
  void SetDemiPensionServicesInactifFrom(Cardinal AService);
  void SetDemiPensionServiceEffectif(Cardinal AService, Cardinal AValeur);
  void SetDemiPensionServiceDebutFin(Cardinal AService, Cardinal ADebut, Cardinal AFin);
  void SetDemiPensionDebutFin(Cardinal ADebut, Cardinal AFin);
  void SetDemiPensionActivations(bool AActivation, bool AActivationRepartition);
  void SetJourneeContinue(bool AJourneeContinue);
  void SetJoursConcernesDemiPension(Cardinal AJour, bool AValeur);
  void SetInterClasseActive(Cardinal AInterClasse, bool AValeur);
  void SetInterClassePlace(Cardinal AInterClasse, Byte AValeur);
  void SetJoursLibres(TypeDemiJournee ADemiJour, Cardinal AJour, bool AVAleur);
  void SetAvecHeuresPleinesApresMidi(bool AAvecHeuresPleinesApresMidi);
  void SetGrilleImposeeparZKT(bool AGrilleImposeeparZKT);
  void SetJoursOuvres(const TypeJoursOuvres& AJoursOuvres);

  // Stored fields.
  Cardinal PlacesParSequence() const { return FPlacesParSequence; }
  Cardinal SequencesParJour() const { return FSequencesParJour; }
  const core::TypeDuree& DureeSequence() const { return FDureeSequence; }
  Cardinal PremierJourSemaine() const { return FPremierJourSemaine; }
  const TypeJoursOuvres& JoursOuvres() const { return FJoursOuvres; }
  const TypeDemiPension& DemiPension() const { return FDemiPension; }
  bool JourneeContinue() const { return FJourneeContinue; }
  const TypeTableauJours& JoursConcernesDemiPension() const { return FJoursConcernesDemiPension; }
  const TypeInterClasse& InterClasse() const { return FInterClasse; }
  const TypeDemiJoursLibres& JoursLibres() const { return FJoursLibres; }
  bool AvecHeuresPleinesApresMidi() const { return FAvecHeuresPleinesApresMidi; }
  bool GrilleImposeeparZKT() const { return FGrilleImposeeparZKT; }

  // Derived fields.
  Cardinal JoursParSemaine() const { return FJoursParSemaine; }
  Cardinal JoursParSemaineMoins1() const { return FJoursParSemaineMoins1; }
  Cardinal PlacesParJour() const { return FPlacesParJour; }
  Cardinal PlacesParJourMoins1() const { return FPlacesParJourMoins1; }
  const core::TypeDuree& DureePlace() const { return FDureePlace; }
  Cardinal PlacesParSemaine() const { return FPlacesParSemaine; }
  Cardinal NONPLACE() const { return FPlacesParSemaine; }
  Cardinal PlacesParSemaineMoins1() const { return FPlacesParSemaineMoins1; }
  Cardinal BitsetsParSemaineMoins1() const { return FBitsetsParSemaineMoins1; }
  Cardinal BitsetsParSemaine() const { return FBitsetsParSemaine; }
  Integer DureeSequenceEnMinutes() const { return FDureeSequenceEnMinutes; }
  Integer DureePlaceEnMinutes() const { return FDureePlaceEnMinutes; }
  Cardinal PlacesParSemaineComplete() const { return FPlacesParSemaineComplete; }
  Cardinal PlaceDemiJournee() const { return FPlaceDemiJournee; }

  // Durations and places.
  TypeInfoGrilleCalcul ExtractInfosBase() const;
  Integer DureeEnSequencesEntieres(const core::TypeDuree& ADuree) const { return ADuree.NombreDeFois(FDureeSequence); }
  Integer DureeEnNombrePlaces(const core::TypeDuree& ADuree) const { return ADuree.NombreDeFois(FDureePlace); }
  double NombrePlacesEnDuree(Cardinal ANbPlaces) const { return FDureePlace.FValeur * ANbPlaces; }
  Integer NombreSequencesMaxDansUnJour() const;

  // Open days. The walks and searches need an open day: with none they
  // return their start date.
  bool EstUnJourOuvre(TDateTime ADate) const { return EstOuvertHebdo(DateEnJourHebdo(ADate)); }
  Integer NombreJoursOuvres(TDateTime ADebut, TDateTime AFin) const;
  TDateTime DatePlusXJoursOuvres(TDateTime ADate, Cardinal ANbJours) const;
  TDateTime DateMoinsXJoursOuvres(TDateTime ADate, Cardinal ANbJours) const;
  // Whole dates; a first day of the week outside 1..7 is taken modulo 7.
  TDateTime DateDebutSemaineDeLaDate(TDateTime ADate) const;
  TDateTime DateFinSemaineDeLaDate(TDateTime ADate) const;
  Integer DernierJourOuvreDeLaSemaineHebdo() const;
  Integer DernierJourOuvreDeLaSemaineSysteme() const;

  // Day numberings.
  // Inline: the place arithmetic runs them for every place it checks.
  Integer JourSystemeEnJourHebdo(Integer AJourSysteme) const {
    const Integer j = AJourSysteme - static_cast<Integer>(FPremierJourSemaine);
    return j < 0 ? j + 7 : j;
  }
  Integer JourHebdoEnJourSysteme(Integer AJourHebdo) const;
  Integer DateEnJourHebdo(TDateTime ADate) const { return JourSystemeEnJourHebdo(JourSystemeDeLaDate(ADate)); }
  Integer JourHebdoLundiEnJourHebdo(Integer AJourHebdoLundi) const;
  Integer JourHebdoEnJourZkT(Integer AJourHebdo) const { return AJourHebdo - NombreFermesAvant(AJourHebdo); }
  Integer JourHebdoEnJourZkT(Integer AJourHebdo, bool& ATrouve) const;
  Integer DateEnJourZKT(TDateTime ADate) const { return JourHebdoEnJourZkT(DateEnJourHebdo(ADate)); }
  Integer JourZKTEnJourHebdo(Integer AJourZKT) const;
  Integer JourZKTEnJourSysteme(Integer AJourZKT) const { return JourHebdoEnJourSysteme(JourZKTEnJourHebdo(AJourZKT)); }

  bool EstOuvertHebdo(Integer AJourHebdo) const {
    return AJourHebdo >= 0 && AJourHebdo < 7 && FJoursOuvres[static_cast<size_t>(AJourHebdo)];
  }
  bool EstLibre(TypeDemiJournee ADemiJour, Cardinal AJourZKT) const {
    return AJourZKT < 7 && FJoursLibres[static_cast<size_t>(ADemiJour)][AJourZKT];
  }
  bool LaPlaceEstDansDemiJNonTravaillee(Cardinal APlace) const;
  TypeJoursZKT JoursSemaine_DemiPension() const;

  // 1 Sunday .. 7 Saturday of the date's day (1899-12-30 was a Saturday).
  static Integer JourSystemeDeLaDate(TDateTime ADate) {
    core::Int64 r = (static_cast<core::Int64>(ADate) + 6) % 7;
    if (r < 0) r += 7;
    return static_cast<Integer>(r) + 1;
  }

 private:
  template <class T, class E>
  void Modifier(T& AChamp, const T& AValeur, Integer AIndex, E AEntrees, bool ARecalculer = false);
  void ModifierCelluleRemplissage(Cardinal AService, Cardinal ASemaine, Cardinal AJour, Cardinal AValeur);
  Integer PremierJourSemaineNormalise() const;
  Integer NombreFermesAvant(Integer AJourHebdo) const {
    Integer fermes = 0;
    for (Integer j = 0; j < AJourHebdo && j < 7; ++j) fermes += FJoursOuvres[static_cast<size_t>(j)] ? 0 : 1;
    return fermes;
  }

  Cardinal FPlacesParSequence = 0;
  Cardinal FSequencesParJour = 0;
  core::TypeDuree FDureeSequence{};
  Cardinal FPremierJourSemaine = 2;
  TypeJoursOuvres FJoursOuvres{};
  TypeDemiPension FDemiPension;
  bool FJourneeContinue = false;
  TypeTableauJours FJoursConcernesDemiPension{};
  TypeInterClasse FInterClasse;
  TypeDemiJoursLibres FJoursLibres{};
  bool FAvecHeuresPleinesApresMidi = false;
  bool FGrilleImposeeparZKT = false;

  Cardinal FJoursParSemaine = 0;
  Cardinal FJoursParSemaineMoins1 = 0;
  Cardinal FPlacesParJour = 0;
  Cardinal FPlacesParJourMoins1 = 0;
  core::TypeDuree FDureePlace{};
  Cardinal FPlacesParSemaine = 0;
  Cardinal FPlacesParSemaineMoins1 = 0;
  Cardinal FBitsetsParSemaineMoins1 = 0;
  Cardinal FBitsetsParSemaine = 0;
  Integer FDureeSequenceEnMinutes = 0;
  Integer FDureePlaceEnMinutes = 0;
  Cardinal FPlacesParSemaineComplete = 0;
  Cardinal FPlaceDemiJournee = 0;
};

}  // namespace model::params

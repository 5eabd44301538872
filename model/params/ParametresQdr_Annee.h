#pragma once
// The school year of a base: its first and last day, the weeks numbered from
// 1 (week 1 starts on the grid's first day of the week on or before the first
// day; at most 52 weeks), the weeks of the weekly and fortnightly
// frequencies, the closed half-days, the official marking-period ends and
// the year's label. A new base's dates come from the zone A holidays of the
// holiday file, or 1 September and 363 days later.
//
// The set references the base's grid (not owned); the derived week bounds
// read the grid's first day of the week only when the dates are set.
#include <array>
#include <string>
#include <vector>

#include "core/DeclarationChemin.h"
#include "core/Domaine.h"
#include "model/params/ParametresQdr_Grille.h"
#include "model/params/Type_DemiJournee.h"

namespace model::params {

using core::TypeDomaine;

enum class TypeFrequencePlace : Byte { H, QZ1, QZ2 };
inline constexpr int kNombreFrequencesPlace = 3;
enum class TypeGenrePeriode : Byte { SemaineA, SemaineB, SemaineAB, SemaineQ };
TypeFrequencePlace FrequencePlaceDeGenrePeriode(TypeGenrePeriode APeriode);

enum class TypePeriodeNotationOfficielle : Byte {
  PremierTrimestre,
  SecondTrimestre,
  TroisiemeTrimestre,
  PremierSemestre,
  SecondSemestre,
  PeriodeContinue
};
inline constexpr int kNombrePeriodesNotationOfficielles = 6;

// The fortnight frequency is the only numerator (2); its colours are at
// positions 1 to 4 (index position - 1). Red in the low byte.
inline constexpr Cardinal kNumerateurQuinzaine = 2;
using TypeCouleursFrequences = std::array<Integer, 4>;
using TypeDomainesFrequences = std::array<TypeDomaine, kNombreFrequencesPlace>;

class TParametresAnnee : public objectdb::TParametresBase {
 public:
  enum : Integer {
    cNombreSemaines = 1,
    cDomainesFrequences = 2,
    cCouleursFrequences = 3,
    cFrequencesActives = 4,
    cPremiereEtDerniereDate = 5,
    cSemainesCompletesFeriees = 6,
    cJourFermeture = 7,
    cNbDemiJourneesOuvrees = 8,
    cDateNotationDebut = 9,
    cDateNotationFin = 10,
    cAnneeScolaire = 11,
    cDateFinPeriodeNotationOfficielle = 12
  };

  explicit TParametresAnnee(TParametresGrille* AParamGrille) : FParametresGrille(AParamGrille) {}

  String NomClasse() const override { return u"TParametresAnnee"; }
  // The defaults. The holiday file is read first: when it fails, the set
  // keeps its values and the error goes up.
  void Initialiser() override;
  // The folder of the holiday file; the program's folder when empty.
  void SetDossierVacances(const std::filesystem::path& ADossier);

  // Loaders' initialisers: no check, backup or command.
  void InitialiserFrequences(const TypeDomainesFrequences& ADomainesFrequences,
                             const TypeCouleursFrequences& ACouleursFrequences, bool AFrequencesActives);
  void InitialiserJoursFermeture(const TArrayDemiJourOfTDateTime& AJoursFermetures) {
    FTableauJoursFermeture.Assign(AJoursFermetures);
  }
  void InitialiserDatesFinPeriodesNotationOfficielles();

  void TraiterCommandeModification(Integer AIdentifiantMethode, core::TDictionnaireParametres& AParametres) override;

  void SetNombreSemaines(Cardinal ANombreSemaines);
  void SetDomainesFrequences(TypeFrequencePlace AFreqPlace, const TypeDomaine& AValeur);
  void SetCouleursFrequences(Cardinal ANumerateur, Cardinal ANumeroFreq, Integer AValeur);
  void SetFrequencesActives(Cardinal ANumerateur, bool AValeur);
  void SetPremiereEtDerniereDate(TDateTime AValeurPremiere, TDateTime AValeurDerniere, bool AForcer);
  void SetSemainesCompletesFeriees(const TypeDomaine& ASemainesCompletesFeriees);
  void SetJourFermeture(TypeDemiJournee ADemiJournee, TDateTime AJour, bool AOnAjoute);
  void SetNbDemiJourneesOuvrees(Integer ANbDemiJourneesOuvrees);
  void SetDateNotationDebut(TDateTime ADateNotationDebut);
  void SetDateNotationFin(TDateTime ADateNotationFin);
  void SetAnneeScolaire(const String& AAnneeScolaire);
  void SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle APeriodeNotationOfficielle, TDateTime ADate);

  TParametresGrille* ParametresGrille() const { return FParametresGrille; }
  const TypeDomainesFrequences& DomainesFrequences() const { return FDomainesFrequences; }
  const TypeCouleursFrequences& CouleursFrequences() const { return FCouleursFrequences; }
  bool FrequencesActives() const { return FFrequencesActives; }
  TDateTime PremiereDate() const { return FPremiereDate; }
  TDateTime DerniereDate() const { return FDerniereDate; }
  Cardinal NombreSemaines() const { return FNombreSemaines; }
  TDateTime GetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle APeriode) const {
    return FDatesFinPeriodesNotationOfficielles[static_cast<size_t>(APeriode)];
  }
  TDateTime DateNotationDebut() const { return FDateNotationDebut; }
  TDateTime DateNotationFin() const { return FDateNotationFin; }
  const String& AnneeScolaire() const { return FAnneeScolaire; }
  const TypeDomaine& SemainesCompletesFeriees() const { return FSemainesCompletesFeriees; }
  const TypeDomaine& DomaineAnneeScolaire() const { return FDomaineAnneeScolaire; }
  TDateTime DateDebutPremiereSemaine() const { return FDateDebutPremiereSemaine; }
  TDateTime DateFinDerniereSemaine() const { return FDateFinDerniereSemaine; }
  const TArrayDemiJourOfTDateTime& TableauJoursFermeture() const { return FTableauJoursFermeture; }
  Integer NbDemiJourneesOuvrees() const { return FNbDemiJourneesOuvrees; }

  // Weeks are seven days from DateDebutPremiereSemaine, numbered from 1.
  Integer SemaineCourante() const;
  Integer SemaineDeLaDate(TDateTime ADate, bool& ADansAnnee) const;
  TDateTime DateDebutSemaine(Integer ASemaine) const { return FDateDebutPremiereSemaine + 7.0 * (ASemaine - 1); }
  // "dd/mm/yyyy<separator>dd/mm/yyyy", from the week's first day to its last
  // open day, within the year; empty for week 0.
  String SemaineEnChaine(Integer ASemaine, const String& ASeparateur) const;
  Integer AnneePremiereDate() const;
  bool DateAnterieureAAnneeScolaire(TDateTime ADate) const { return ADate != 0 && ADate < FPremiereDate; }
  Integer NbSemainesTravaillees(const TypeDomaine& ADomaine) const;
  double PoidsPourDomaineDuDomaine(const TypeDomaine& ADomaineDenominateur, const TypeDomaine& ADomaine) const;
  const TypeDomaine& DomaineDeGenrePeriode(TypeGenrePeriode APeriode) const {
    return FDomainesFrequences[static_cast<size_t>(FrequencePlaceDeGenrePeriode(APeriode))];
  }
  // One "Septembre 2010" per month begun before DerniereDate.
  void AjouterMoisDeLAnneeALaListe(std::vector<String>& AListe) const;

 private:
  void CalculerSemainesDeLAnnee();

  TParametresGrille* FParametresGrille;
  // The path's native form: this header only declares std::filesystem::path.
  std::string FDossierVacances;
  TypeDomainesFrequences FDomainesFrequences{};
  TypeCouleursFrequences FCouleursFrequences{};
  bool FFrequencesActives = true;
  TDateTime FPremiereDate = 0;
  TDateTime FDerniereDate = 0;
  Cardinal FNombreSemaines = 0;
  std::array<TDateTime, kNombrePeriodesNotationOfficielles> FDatesFinPeriodesNotationOfficielles{};
  TDateTime FDateNotationDebut = 0;
  TDateTime FDateNotationFin = 0;
  String FAnneeScolaire;
  TypeDomaine FSemainesCompletesFeriees{};
  TypeDomaine FDomaineAnneeScolaire{};
  TDateTime FDateDebutPremiereSemaine = 0;
  TDateTime FDateFinDerniereSemaine = 0;
  TArrayDemiJourOfTDateTime FTableauJoursFermeture;
  Integer FNbDemiJourneesOuvrees = 0;
};

}  // namespace model::params

#include "model/params/ParametresQdr_Annee.h"

#include <cmath>
#include <filesystem>

#include "core/Calendrier.h"
#include "model/params/ModificationParametres.h"
#include "model/params/UtilitaireQdr_VacancesScolaires.h"
#include "objectdb/Publisher.h"
#include "platform/Horloge.h"

namespace model::params {

using core::TCustomParametres;
using core::TDictionnaireParametres;

namespace {

constexpr Integer kCouleurQuinzaine1 = 3718890;   // red 234, green 190, blue 56
constexpr Integer kCouleurQuinzaine2 = 16763289;  // red 153, green 201, blue 255

Integer Annee(TDateTime ADate) {
  int a, m, j;
  platform::DecoderDate(std::floor(ADate), a, m, j);
  return a;
}

// Week number counted in weeks of seven days from the first week's first day.
Integer Semaine(TDateTime ADate, TDateTime ADebut) { return core::TMethodesCalendrier::NumeroSemaine(ADate, ADebut, false); }

}  // namespace

TypeFrequencePlace FrequencePlaceDeGenrePeriode(TypeGenrePeriode APeriode) {
  switch (APeriode) {
    case TypeGenrePeriode::SemaineA:
      return TypeFrequencePlace::QZ1;
    case TypeGenrePeriode::SemaineB:
      return TypeFrequencePlace::QZ2;
    default:
      return TypeFrequencePlace::H;
  }
}

// --- defaults ---

void TParametresAnnee::SetDossierVacances(const std::filesystem::path& ADossier) { FDossierVacances = ADossier.native(); }

void TParametresAnnee::Initialiser() {
  TDateTime premiere = platform::EncoderDate(Annee(platform::HorlogeCourante().Maintenant()), 9, 1);
  TDateTime derniere = premiere + 363;
  bool trouve = false;
  if (PaysDeLInstallation() == kPaysFrance) {
    // Read before any field changes: a faulty file leaves the set as it was.
    const TRecuperateurDatesAnneeScolaireZone vacances(TypeZoneDeVacances::ZoneA, premiere, derniere,
                                                      std::filesystem::path(FDossierVacances));
    const TDateTime debut = vacances.GetDateDebutAnneeScolaire(), fin = vacances.GetDateFinAnneeScolaire();
    // Both bounds are needed: a zero one is no date of the year.
    if (vacances.LesVacancesScolairesSontDefinies() && debut != 0 && fin != 0) {
      premiere = debut;
      derniere = fin;
      trouve = true;
    }
  }
  if (!trouve && FParametresGrille) {
    const TDateTime debutSemaine = FParametresGrille->DateDebutSemaineDeLaDate(premiere);
    const TDateTime decalage = debutSemaine == std::floor(premiere) ? 0 : debutSemaine + 7 - std::floor(premiere);
    premiere += decalage;
    derniere += decalage;
  }
  FPremiereDate = premiere;
  FDerniereDate = derniere;
  CalculerSemainesDeLAnnee();
  FNombreSemaines = ParametresSelonPays().NombreSemainesParDefaut;
  FSemainesCompletesFeriees = TypeDomaine::Vide();
  FNbDemiJourneesOuvrees = 0;
  InitialiserFrequences({}, {kCouleurQuinzaine1, kCouleurQuinzaine2, 0, 0}, true);
  InitialiserDatesFinPeriodesNotationOfficielles();
  FDateNotationDebut = FPremiereDate;
  FDateNotationFin = FDerniereDate;
  FAnneeScolaire = core::TMethodesCalendrier::StrAnneeScolaire(FPremiereDate);
}

void TParametresAnnee::InitialiserFrequences(const TypeDomainesFrequences& ADomainesFrequences,
                                             const TypeCouleursFrequences& ACouleursFrequences,
                                             bool AFrequencesActives) {
  FDomainesFrequences = ADomainesFrequences;
  FCouleursFrequences = ACouleursFrequences;
  FFrequencesActives = AFrequencesActives;
}

void TParametresAnnee::InitialiserDatesFinPeriodesNotationOfficielles() {
  const Integer jours = static_cast<Integer>(std::floor(FDerniereDate) - std::floor(FPremiereDate));
  const Integer quart = jours / 4, moitie = jours / 2;
  auto& fins = FDatesFinPeriodesNotationOfficielles;
  using P = TypePeriodeNotationOfficielle;
  fins[static_cast<size_t>(P::PremierTrimestre)] = FPremiereDate + quart;
  fins[static_cast<size_t>(P::SecondTrimestre)] = FPremiereDate + 2 * quart;
  fins[static_cast<size_t>(P::PremierSemestre)] = FPremiereDate + moitie;
  for (P p : {P::TroisiemeTrimestre, P::SecondSemestre, P::PeriodeContinue})
    fins[static_cast<size_t>(p)] = FDerniereDate;
}

void TParametresAnnee::CalculerSemainesDeLAnnee() {
  if (FParametresGrille) {
    FDateDebutPremiereSemaine = FParametresGrille->DateDebutSemaineDeLaDate(FPremiereDate);
    FDateFinDerniereSemaine = FParametresGrille->DateFinSemaineDeLaDate(FDerniereDate);
  } else {
    FDateDebutPremiereSemaine = std::floor(FPremiereDate);
    FDateFinDerniereSemaine = std::floor(FDerniereDate);
  }
  if (FDateFinDerniereSemaine - FDateDebutPremiereSemaine >= 364) {
    FDateFinDerniereSemaine = FDateDebutPremiereSemaine + 363;
    FDerniereDate = FDateFinDerniereSemaine;
  }
  const Integer n = Semaine(FDateFinDerniereSemaine, FDateDebutPremiereSemaine);
  FDomaineAnneeScolaire = TypeDomaine::Vide();
  FDomaineAnneeScolaire.InclurePlage(1, n >= 52 ? 52 : n);
}

// --- setters ---

void TParametresAnnee::SetNombreSemaines(Cardinal ANombreSemaines) {
  ModifierParametre(*this, FNombreSemaines, ANombreSemaines, cNombreSemaines,
                    [&] { return TCustomParametres{MakeCardinal(FNombreSemaines)}; });
}

void TParametresAnnee::SetDomainesFrequences(TypeFrequencePlace AFreqPlace, const TypeDomaine& AValeur) {
  const auto f = static_cast<size_t>(AFreqPlace);
  if (f >= FDomainesFrequences.size() || !TypeDomaine::Different(FDomainesFrequences[f], AValeur)) return;
  VerifierInitTransaction();
  FDomainesFrequences[f] = AValeur;
  if (!GestionLocale())
    NetModifier(cDomainesFrequences,
                {MakeCardinal(static_cast<Cardinal>(f), u"FP"), MakeDomaine(FDomainesFrequences[f], u"DM")}, false);
}

void TParametresAnnee::SetCouleursFrequences(Cardinal ANumerateur, Cardinal ANumeroFreq, Integer AValeur) {
  if (ANumerateur != kNumerateurQuinzaine || ANumeroFreq < 1 || ANumeroFreq > FCouleursFrequences.size()) return;
  ModifierParametre(*this, FCouleursFrequences[ANumeroFreq - 1], AValeur, cCouleursFrequences, [&] {
    return TCustomParametres{MakeCardinal(ANumerateur, u"NU"), MakeCardinal(ANumeroFreq, u"NF"),
                             MakeInteger(AValeur, u"CO")};
  });
}

void TParametresAnnee::SetFrequencesActives(Cardinal ANumerateur, bool AValeur) {
  if (ANumerateur != kNumerateurQuinzaine) return;
  ModifierParametre(*this, FFrequencesActives, AValeur, cFrequencesActives, [&] {
    return TCustomParametres{MakeCardinal(ANumerateur, u"NF"), MakeBoolean(AValeur, u"AC")};
  });
}

void TParametresAnnee::SetPremiereEtDerniereDate(TDateTime AValeurPremiere, TDateTime AValeurDerniere, bool AForcer) {
  const bool different = AValeurPremiere != FPremiereDate || AValeurDerniere != FDerniereDate;
  if (!different && !AForcer) return;
  VerifierInitTransaction();
  FPremiereDate = AValeurPremiere;
  FDerniereDate = AValeurDerniere;
  CalculerSemainesDeLAnnee();
  if (!GestionLocale())
    NetModifier(cPremiereEtDerniereDate,
                {MakeDateTime(u"PP", FPremiereDate), MakeDateTime(u"PD", FDerniereDate), MakeBoolean(AForcer, u"PF")},
                false);
  if (different) NotifierApresModification(*this, &FPremiereDate, u"DATESANNEESCOLAIRE");
}

void TParametresAnnee::SetSemainesCompletesFeriees(const TypeDomaine& ASemainesCompletesFeriees) {
  if (TypeDomaine::Different(FSemainesCompletesFeriees, ASemainesCompletesFeriees))
    FSemainesCompletesFeriees = ASemainesCompletesFeriees;
}

void TParametresAnnee::SetJourFermeture(TypeDemiJournee ADemiJournee, TDateTime AJour, bool AOnAjoute) {
  if (static_cast<int>(ADemiJournee) >= kNombreDemiJournees) return;
  VerifierInitTransaction();
  FTableauJoursFermeture.ModifierJourFermeture(ADemiJournee, AOnAjoute, AJour);
  if (!GestionLocale())
    NetModifier(cJourFermeture,
                {MakeCardinal(static_cast<Cardinal>(ADemiJournee), u"DJ"), MakeDateTime(u"JO", AJour),
                 MakeBoolean(AOnAjoute, u"OA")},
                false);
}

void TParametresAnnee::SetNbDemiJourneesOuvrees(Integer ANbDemiJourneesOuvrees) {
  ModifierParametre(*this, FNbDemiJourneesOuvrees, ANbDemiJourneesOuvrees, cNbDemiJourneesOuvrees,
                    [&] { return TCustomParametres{MakeInteger(FNbDemiJourneesOuvrees)}; });
}

void TParametresAnnee::SetDateNotationDebut(TDateTime ADateNotationDebut) {
  ModifierParametre(*this, FDateNotationDebut, ADateNotationDebut, cDateNotationDebut,
                    [&] { return TCustomParametres{MakeDateTime(u"", FDateNotationDebut)}; });
}

void TParametresAnnee::SetDateNotationFin(TDateTime ADateNotationFin) {
  ModifierParametre(*this, FDateNotationFin, ADateNotationFin, cDateNotationFin,
                    [&] { return TCustomParametres{MakeDateTime(u"", FDateNotationFin)}; });
}

void TParametresAnnee::SetAnneeScolaire(const String& AAnneeScolaire) {
  ModifierParametre(*this, FAnneeScolaire, AAnneeScolaire, cAnneeScolaire,
                    [&] { return TCustomParametres{MakeChaine(FAnneeScolaire)}; });
}

void TParametresAnnee::SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle APeriodeNotationOfficielle,
                                                           TDateTime ADate) {
  const auto p = static_cast<size_t>(APeriodeNotationOfficielle);
  if (p >= FDatesFinPeriodesNotationOfficielles.size()) return;
  ModifierParametre(*this, FDatesFinPeriodesNotationOfficielles[p], ADate, cDateFinPeriodeNotationOfficielle, [&] {
    return TCustomParametres{MakeCardinal(static_cast<Cardinal>(p), u"PER"), MakeDateTime(u"DATE", ADate)};
  });
}

void TParametresAnnee::TraiterCommandeModification(Integer AIdentifiantMethode, TDictionnaireParametres& AParametres) {
  const TDictionnaireParametres& p = AParametres;
  switch (AIdentifiantMethode) {
    case cNombreSemaines:
      return SetNombreSemaines(p.GetCardinal(u""));
    case cDomainesFrequences: {
      const Cardinal fp = p.GetCardinal(u"FP");
      const TypeDomaine dm = p.GetDomaine(u"DM");
      if (fp >= kNombreFrequencesPlace) return;
      return SetDomainesFrequences(static_cast<TypeFrequencePlace>(fp), dm);
    }
    case cCouleursFrequences: {
      const Cardinal nu = p.GetCardinal(u"NU"), nf = p.GetCardinal(u"NF");
      return SetCouleursFrequences(nu, nf, p.GetInteger(u"CO"));
    }
    case cFrequencesActives: {
      const Cardinal nf = p.GetCardinal(u"NF");
      return SetFrequencesActives(nf, p.GetBoolean(u"AC"));
    }
    case cPremiereEtDerniereDate: {
      const TDateTime pp = p.GetDateTime(u"PP"), pd = p.GetDateTime(u"PD");
      return SetPremiereEtDerniereDate(pp, pd, p.GetBoolean(u"PF"));
    }
    case cSemainesCompletesFeriees:
      return SetSemainesCompletesFeriees(p.GetDomaine(u""));
    case cJourFermeture: {
      const Cardinal dj = p.GetCardinal(u"DJ");
      const TDateTime jo = p.GetDateTime(u"JO");
      const bool oa = p.GetBoolean(u"OA");
      if (dj >= kNombreDemiJournees) return;
      return SetJourFermeture(static_cast<TypeDemiJournee>(dj), jo, oa);
    }
    case cNbDemiJourneesOuvrees:
      return SetNbDemiJourneesOuvrees(p.GetInteger(u""));
    case cDateNotationDebut:
      return SetDateNotationDebut(p.GetDateTime(u""));
    case cDateNotationFin:
      return SetDateNotationFin(p.GetDateTime(u""));
    case cAnneeScolaire:
      return SetAnneeScolaire(p.GetChaine(u""));
    case cDateFinPeriodeNotationOfficielle: {
      const Cardinal per = p.GetCardinal(u"PER");
      const TDateTime date = p.GetDateTime(u"DATE");
      if (per >= kNombrePeriodesNotationOfficielles) return;
      return SetDateFinPeriodeNotationOfficielle(static_cast<TypePeriodeNotationOfficielle>(per), date);
    }
    default:
      return;
  }
}

// --- queries ---

Integer TParametresAnnee::SemaineCourante() const {
  TDateTime d = platform::HorlogeCourante().Maintenant();
  if (d < FPremiereDate) d = FPremiereDate;
  if (d > FDerniereDate) d = FDerniereDate;
  return Semaine(d, FDateDebutPremiereSemaine);
}

Integer TParametresAnnee::SemaineDeLaDate(TDateTime ADate, bool& ADansAnnee) const {
  ADansAnnee = false;
  if (ADate < FDateDebutPremiereSemaine) return 0;
  if (std::floor(ADate) > FDateFinDerniereSemaine) return Semaine(FDateFinDerniereSemaine, FDateDebutPremiereSemaine);
  ADansAnnee = true;
  return Semaine(ADate, FDateDebutPremiereSemaine);
}

String TParametresAnnee::SemaineEnChaine(Integer ASemaine, const String& ASeparateur) const {
  if (ASemaine == 0) return String();
  const TDateTime debutSemaine = DateDebutSemaine(ASemaine);
  const Integer dernierOuvre =
      FParametresGrille
          ? FParametresGrille->JourZKTEnJourHebdo(static_cast<Integer>(FParametresGrille->JoursParSemaineMoins1()))
          : 6;
  const TDateTime debut = std::max(FPremiereDate, debutSemaine);
  const TDateTime fin = std::min(FDerniereDate, debutSemaine + dernierOuvre);
  return core::TMethodesCalendrier::DateCourte(debut) + ASeparateur + core::TMethodesCalendrier::DateCourte(fin);
}

Integer TParametresAnnee::AnneePremiereDate() const { return Annee(FPremiereDate); }

Integer TParametresAnnee::NbSemainesTravaillees(const TypeDomaine& ADomaine) const {
  return TypeDomaine::DepuisImage(ADomaine.ImageMasquee() & ~FSemainesCompletesFeriees.ImageMasquee())
      .NombreSemaines();
}

double TParametresAnnee::PoidsPourDomaineDuDomaine(const TypeDomaine& ADomaineDenominateur,
                                                   const TypeDomaine& ADomaine) const {
  const Integer denominateur = NbSemainesTravaillees(ADomaineDenominateur);
  if (denominateur == 0) return 0;
  const TypeDomaine commun = TypeDomaine::DepuisImage(ADomaineDenominateur.ImageMasquee() & ADomaine.ImageMasquee());
  return static_cast<double>(NbSemainesTravaillees(commun)) / denominateur;
}

void TParametresAnnee::AjouterMoisDeLAnneeALaListe(std::vector<String>& AListe) const {
  TDateTime d = FPremiereDate;
  while (d < FDerniereDate) {
    int a, m, j;
    platform::DecoderDate(std::floor(d), a, m, j);
    const std::string annee = std::to_string(a);
    AListe.push_back(core::TMethodesCalendrier::StrNumeroMoisEnFrancais(m, true, true) + u" " +
                     String(annee.begin(), annee.end()));
    d = m == 12 ? platform::EncoderDate(a + 1, 1, 1) : platform::EncoderDate(a, m + 1, 1);
  }
}

}  // namespace model::params

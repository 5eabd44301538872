#include "services/shared/ImplServiceQdr_ParametresAnnee.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/Calendrier.h"
#include "core/InterfacesApplication.h"
#include "core/Resultat.h"
#include "core/Traduction.h"
#include "model/assessment/TableVlq_Commun.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationClasse.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/schoollife/TableVlq_CahierDeTexte.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "services/shared/CascadesQdr.h"

namespace services::shared {

namespace mp = model::params;
using core::Integer;
using core::String;
using core::TDateTime;
using core::TRef;
using core::TypeDomaine;
using mp::TypePeriodeNotationOfficielle;

namespace {

TLignesVieScolaireAnnee& LignesInstallees() {
  static TLignesVieScolaireAnnee l;
  return l;
}

template <class T, class F>
std::vector<T> Lire(const F& AAcces, model::queries::TBaseXiVlq& ABase) {
  return AAcces ? AAcces(ABase) : std::vector<T>{};
}

Integer AnneeCivile(TDateTime ADate) {
  int a, m, j;
  platform::DecoderDate(ADate, a, m, j);
  return a;
}

int64_t Jours(TDateTime ADate) { return static_cast<int64_t>(std::trunc(ADate)); }

// How a cascaded call ended: done, answered an error (retried), or raised
// otherwise (left as it was).
enum class TIssue { Reussi, Erreur, Abandon };

template <class F>
TIssue Essayer(F&& AAppel) {
  try {
    const TRef<core::IResultat> r = AAppel();
    return r && r->GetEstUneErreur() ? TIssue::Erreur : TIssue::Reussi;
  } catch (core::EResultat& e) {
    const TRef<core::IResultat> r = e.GetResultat();
    if (r && r->GetEstUneErreur()) return TIssue::Erreur;
    core::JournaliserExceptionIgnoree(u"Base", u"Année scolaire : ligne laissée en l'état");
    return TIssue::Abandon;
  } catch (...) {
    core::JournaliserExceptionIgnoree(u"Base", u"Année scolaire : ligne laissée en l'état");
    return TIssue::Abandon;
  }
}

// Each row once; those whose call answered an error are tried again from the last
// backwards, wrapping round, each leaving once it no longer answers an
// error. A pass in which none leaves ends the retry: the rest stay as they
// were and their count is journalled.
template <class T, class F>
void TraiterAvecReprise(const std::vector<T>& ALignes, const char16_t* AQuoi, F&& AEssai) {
  std::vector<T> echecs;
  for (const T& l : ALignes)
    if (AEssai(l) == TIssue::Erreur) echecs.push_back(l);
  while (!echecs.empty()) {
    const size_t avant = echecs.size();
    for (size_t i = echecs.size(); i-- > 0;)
      if (AEssai(echecs[i]) != TIssue::Erreur) echecs.erase(echecs.begin() + static_cast<std::ptrdiff_t>(i));
    if (echecs.size() == avant) {
      core::AjouterEvenementJournaux(
          u"Base", core::kPrioriteAvertissement, 0,
          String(AQuoi) + u" : " + platform::U16(std::to_string(echecs.size())) +
              u" ligne(s) en erreur à chaque essai, laissée(s) en l'état",
          u"Année scolaire");
      return;
    }
  }
}

// A week domain moved by ASemaines: week i goes to i + ASemaines when that
// lies strictly between 0 and 52, then kept within the year and weeks 1 to 52.
TypeDomaine DecalerDomaine(const TypeDomaine& ADomaine, Integer ASemaines, const TypeDomaine& AAnnee) {
  TypeDomaine r;
  for (Integer i = 1; i <= 52; ++i)
    if (ADomaine.Contient(i) && i + ASemaines > 0 && i + ASemaines < 52) r.Inclure(i + ASemaines);
  return TypeDomaine::DepuisImage(r.Image() & AAnnee.Image() & TypeDomaine::kMasque);
}

TypeDomaine Restreindre(const TypeDomaine& ADomaine, const TypeDomaine& AAnnee) {
  return TypeDomaine::DepuisImage(ADomaine.Image() & AAnnee.Image() & TypeDomaine::kMasque);
}

const mc::TypeDomaineHebdomadaire& Hebdo(const TypeDomaine& ADomaine) {
  return ContratDe<mc::TypeDomaineHebdomadaire>(ADomaine);
}

constexpr TypePeriodeNotationOfficielle kPeriodesOfficielles[] = {
    TypePeriodeNotationOfficielle::PremierTrimestre, TypePeriodeNotationOfficielle::SecondTrimestre,
    TypePeriodeNotationOfficielle::TroisiemeTrimestre, TypePeriodeNotationOfficielle::PremierSemestre,
    TypePeriodeNotationOfficielle::SecondSemestre, TypePeriodeNotationOfficielle::PeriodeContinue};

// The translation key of the notation period an official period stands for.
const char16_t* CleDePeriodeOfficielle(TypePeriodeNotationOfficielle APeriode) {
  switch (APeriode) {
    case TypePeriodeNotationOfficielle::PremierTrimestre: return u"VlqConstTrimestre1";
    case TypePeriodeNotationOfficielle::SecondTrimestre: return u"VlqConstTrimestre2";
    case TypePeriodeNotationOfficielle::TroisiemeTrimestre: return u"VlqConstTrimestre3";
    case TypePeriodeNotationOfficielle::PremierSemestre: return u"VlqConstSemestre1";
    case TypePeriodeNotationOfficielle::SecondSemestre: return u"VlqConstSemestre2";
    default: return nullptr;
  }
}

}  // namespace

mp::TParametresAnnee& TServiceParametresAnnee::Annee() const { return *BaseQdr(FBaseXiQDR).ParametresAnnee(); }
mp::TParametresGrille& TServiceParametresAnnee::Grille() const { return *BaseQdr(FBaseXiQDR).ParametresGrille(); }

void InstallerLignesVieScolaireAnnee(TLignesVieScolaireAnnee ALignes) { LignesInstallees() = std::move(ALignes); }
bool LignesVieScolaireAnneeInstallees() {
  const TLignesVieScolaireAnnee& l = LignesInstallees();
  return l.Absences || l.ModifierAbsence || l.Retards || l.Punitions || l.Dispenses || l.ModifierDispense;
}

Cardinal TServiceParametresAnnee::PremierePlace() const {
  return static_cast<Cardinal>(Jours(Annee().PremiereDate() - Annee().DateDebutPremiereSemaine()) *
                               Grille().PlacesParJour());
}

Cardinal TServiceParametresAnnee::DernierePlace() const {
  return static_cast<Cardinal>(Jours(Annee().DerniereDate() - Annee().DateDebutPremiereSemaine() + 1) *
                                   Grille().PlacesParJour() -
                               1);
}

// ---- the plain setters ----

void TServiceParametresAnnee::ModifierPremiereEtDerniereDate(TDateTime AValeurPremiere, TDateTime AValeurDerniere,
                                                             bool AForcer) {
  const TDateTime derniere = Annee().DerniereDate();
  Annee().SetPremiereEtDerniereDate(AValeurPremiere, AValeurDerniere, AForcer);
  if (Annee().DerniereDate() != derniere) AjusterADerniereDate(Annee().DerniereDate());
}

void TServiceParametresAnnee::ModifierNombreSemaines(Cardinal AValeur) { Annee().SetNombreSemaines(AValeur); }

void TServiceParametresAnnee::ModifierDomainesFrequences(mc::TypeFrequencePlace AFreqPlace, const TypeDomaine& AValeur,
                                                         bool) {
  Annee().SetDomainesFrequences(static_cast<mp::TypeFrequencePlace>(AFreqPlace), AValeur);
}

void TServiceParametresAnnee::ModifierCouleursFrequences(Cardinal ANumerateur, Cardinal ANumeroFreq, Integer AValeur) {
  Annee().SetCouleursFrequences(ANumerateur, ANumeroFreq, AValeur);
}

void TServiceParametresAnnee::ModifierFrequencesActives(Cardinal ANumerateur, bool AValeur) {
  Annee().SetFrequencesActives(ANumerateur, AValeur);
}

void TServiceParametresAnnee::ModifierNbDemiJourneesOuvrees(Integer AValeur) {
  Annee().SetNbDemiJourneesOuvrees(AValeur);
}

void TServiceParametresAnnee::ModifierJourFermeture(mc::TypeDemiJournee ADemiJournee, TDateTime AJour,
                                                    bool AOnAjoute) {
  Annee().SetJourFermeture(static_cast<mp::TypeDemiJournee>(ADemiJournee), AJour, AOnAjoute);
}

void TServiceParametresAnnee::ModifierAnneeScolaire(const String& AAnneeScolaire) {
  Annee().SetAnneeScolaire(AAnneeScolaire);
}

// ---- notation dates ----

void TServiceParametresAnnee::ModifierDateNotationDebut(TDateTime ADateNotationDebut) {
  if (ADateNotationDebut > Annee().DateNotationFin()) {
    Annee().SetDateNotationDebut(Annee().DateNotationFin());
    ModifierDateNotationFin(ADateNotationDebut);
  } else {
    Annee().SetDateNotationDebut(ADateNotationDebut);
  }
}

void TServiceParametresAnnee::ModifierDateNotationFin(TDateTime ADateNotationFin) {
  if (ADateNotationFin >= Annee().DateNotationDebut()) {
    Annee().SetDateNotationFin(ADateNotationFin);
  } else {
    Annee().SetDateNotationFin(Annee().DateNotationDebut());
    ModifierDateNotationDebut(ADateNotationFin);
  }
}

void TServiceParametresAnnee::ModifierDateFinPeriodeNotationOfficielle(mc::TypePeriodeNotationOfficielle APeriode,
                                                                       TDateTime ADate) {
  ModifierFinPeriodeOfficielle(static_cast<TypePeriodeNotationOfficielle>(APeriode), ADate);
}

void TServiceParametresAnnee::ModifierFinPeriodeOfficielle(TypePeriodeNotationOfficielle APeriode, TDateTime ADate) {
  const TDateTime ancienne = Annee().GetDateFinPeriodeNotationOfficielle(APeriode);
  Annee().SetDateFinPeriodeNotationOfficielle(APeriode, ADate);
  const char16_t* cle = CleDePeriodeOfficielle(APeriode);
  model::queries::TBaseXiVlq* b = BaseVlqDe(FBaseXiQDR);
  if (!cle || !b) return;
  const Cardinal periode =
      b->XiPeriodeNotation()->NumeroArticleDeLibelle(model::assessment::TypeChaineCourte20(core::Traduire(cle)));
  if (!periode) return;
  auto& relations = *b->XiRelationPeriodeNotationClasse();
  TCardinalDynArray suivantes;
  for (const Cardinal r : relations.NumerosArticlesDePeriodeNotationNumero(periode))
    if (Jours(relations.Get(r).DateClotureVS) == Jours(ancienne)) suivantes.push_back(r);
  CascadeParArticle<mc::IServiceRelationPeriodeNotationClasse>(
      *FListeProxies, suivantes, [&](auto& s, Cardinal n) { LeverSiErreur(s.ModifierDateClotureVS(n, ADate)); });
}

void TServiceParametresAnnee::AjusterADerniereDate(TDateTime D) {
  const TDateTime P = Annee().PremiereDate();
  const int64_t jours = Jours(D - P), quart = jours / 4, demi = jours / 2;
  ModifierDateNotationFin(D);
  using O = TypePeriodeNotationOfficielle;
  const auto siApres = [&](O APeriode, TDateTime AValeur) {
    if (Annee().GetDateFinPeriodeNotationOfficielle(APeriode) > D) ModifierFinPeriodeOfficielle(APeriode, AValeur);
  };
  siApres(O::PremierTrimestre, P + static_cast<double>(quart));
  siApres(O::SecondTrimestre, P + static_cast<double>(2 * quart));
  ModifierFinPeriodeOfficielle(O::TroisiemeTrimestre, D);
  siApres(O::PremierSemestre, P + static_cast<double>(demi));
  ModifierFinPeriodeOfficielle(O::SecondSemestre, D);
  ModifierFinPeriodeOfficielle(O::PeriodeContinue, D);
  model::queries::TBaseXiVlq* b = BaseVlqDe(FBaseXiQDR);
  if (!b) return;
  auto& periodes = *b->XiPeriodeNotation();
  const TCardinalDynArray numeros = periodes.NumerosArticles();
  CascadeParArticle<mc::IServicePeriodeNotation>(*FListeProxies, numeros, [&](auto& s, Cardinal n) {
    const auto& p = periodes.Get(n);
    if (p.DateDebut >= D) {
      LeverSiErreur(s.ModifierDateDebut(n, D));
      LeverSiErreur(s.ModifierDateFin(n, D));
    } else if (p.DateFin > D) {
      LeverSiErreur(s.ModifierDateFin(n, D));
    }
  });
}

void TServiceParametresAnnee::ReinitialiserDatesNotation() {
  const TDateTime P = Annee().PremiereDate(), D = Annee().DerniereDate();
  const int64_t jours = Jours(D - P), quart = jours / 4, demi = jours / 2;
  ModifierDateNotationDebut(P);
  ModifierDateNotationFin(D);
  const TDateTime fins[] = {P + static_cast<double>(quart), P + static_cast<double>(2 * quart), D,
                            P + static_cast<double>(demi), D, D};
  for (size_t i = 0; i < std::size(kPeriodesOfficielles); ++i) ModifierFinPeriodeOfficielle(kPeriodesOfficielles[i], fins[i]);
}

// ---- the bounds of the year ----

core::TRef<core::IResultat> TServiceParametresAnnee::AffecterPremiereDate(TDateTime APremiereDate,
                                                                          bool AffecterDerniereDate,
                                                                          bool AForcerAnneeScolaire,
                                                                          bool APourConstructionBaseExemple,
                                                                          bool AForcer) {
  const TDateTime P0 = Annee().PremiereDate(), D0 = Annee().DerniereDate(), S0 = Annee().DateDebutPremiereSemaine();
  const TDateTime W = Grille().DateDebutSemaineDeLaDate(APremiereDate);
  TDateTime derniere = D0;
  if (AffecterDerniereDate || APremiereDate > D0 || !(W + 364 > Annee().DateFinDerniereSemaine())) derniere = W + 363;
  mc::Acceder<mc::IServiceParametresAnnee>(*FListeProxies)->ModifierPremiereEtDerniereDate(APremiereDate, derniere, AForcer);
  const bool premiereChangee = Annee().PremiereDate() != P0;
  const bool change = premiereChangee || Annee().DerniereDate() != D0;
  if (!APourConstructionBaseExemple) {
    DecalerDonnees(S0);
    if (change) AjusterAppartenances(P0, D0);
  }
  if (change) {
    VerifierJoursFeries();
    AjusterDispenses();
  }
  if (premiereChangee) ReinitialiserDatesNotation();
  if (AForcerAnneeScolaire || AnneeCivile(P0) != AnneeCivile(Annee().PremiereDate())) RecalculerLibelle();
  return nullptr;
}

core::TRef<core::IResultat> TServiceParametresAnnee::AffecterDerniereDate(TDateTime ADerniereDate) {
  const TDateTime P0 = Annee().PremiereDate(), S0 = Annee().DateDebutPremiereSemaine(), D0 = Annee().DerniereDate(),
                  E0 = Annee().DateFinDerniereSemaine();
  const TDateTime L = Grille().DateFinSemaineDeLaDate(ADerniereDate);
  TDateTime premiere = P0;
  if (ADerniereDate < P0 || P0 < L - 363) premiere = L - 363;
  ModifierPremiereEtDerniereDate(premiere, ADerniereDate, false);
  const bool premiereChangee = Annee().PremiereDate() != P0;
  if (premiereChangee)
    DecalerDonnees(S0);
  else if (Annee().DerniereDate() != D0)
    TronquerDonnees(E0);
  AjusterAppartenances(P0, D0);
  VerifierJoursFeries();
  AjusterDispenses();
  if (premiereChangee) ReinitialiserDatesNotation();
  if (AnneeCivile(P0) != AnneeCivile(Annee().PremiereDate())) RecalculerLibelle();
  return nullptr;
}

void TServiceParametresAnnee::RecalculerLibelle() {
  Annee().SetAnneeScolaire(core::TMethodesCalendrier::StrAnneeScolaire(Annee().PremiereDate()));
}

void TServiceParametresAnnee::VerifierJoursFeries() {
  LeverSiErreur(mc::Acceder<mc::IServiceJourFerie>(*FListeProxies)->VerifierPourAnnee());
}

// ---- the rows moved with the year ----

void TServiceParametresAnnee::DecalerDonnees(TDateTime AAncienDebutSemaine) {
  model::queries::TBaseXiVlq* b = BaseVlqDe(FBaseXiQDR);
  if (!b) return;
  const TLignesVieScolaireAnnee& lignes = LignesInstallees();
  const TDateTime S = Annee().DateDebutPremiereSemaine();
  const int64_t decalage = static_cast<int64_t>(std::trunc((S - AAncienDebutSemaine) * Grille().PlacesParJour()));
  const Integer semaines = static_cast<Integer>((Jours(AAncienDebutSemaine) - Jours(S)) / 7);
  const int64_t premiere = PremierePlace(), derniere = DernierePlace();
  const auto& l = *FListeProxies;

  // Absences: the start clamped to the year, the end too (an open end stays open).
  using TAbsence = TLignesVieScolaireAnnee::TAbsence;
  const auto absences = Lire<TAbsence>(lignes.Absences, *b);
  if (!absences.empty()) {
    auto service = mc::Acceder<mc::IServiceAbsenceEleve>(l);
    const auto essai = [&](const TAbsence& A) {
      TAbsence n = A;
      n.PlaceDebut = static_cast<Cardinal>(std::max<int64_t>(static_cast<int64_t>(A.PlaceDebut) - decalage, premiere));
      int64_t fin = kPlaceSansFin;
      if (A.PlaceFin != kPlaceSansFin) fin = std::min<int64_t>(static_cast<int64_t>(A.PlaceFin) - decalage, derniere);
      if (fin < static_cast<int64_t>(n.PlaceDebut))
        return Essayer([&] { return service->Supprimer(A.Numero, true); });
      n.PlaceFin = static_cast<Cardinal>(fin);
      if (n.PlaceDebut == A.PlaceDebut && n.PlaceFin == A.PlaceFin) return TIssue::Reussi;
      return Essayer([&] { return lignes.ModifierAbsence(*service, *b, n); });
    };
    TraiterAvecReprise(absences, u"Absences", essai);
  }

  // Lateness outside the year is deleted, never clamped.
  using TRetard = TLignesVieScolaireAnnee::TRetard;
  const auto retards = Lire<TRetard>(lignes.Retards, *b);
  if (!retards.empty()) {
    auto service = mc::Acceder<mc::IServiceRetard>(l);
    const auto essai = [&](const TRetard& R) {
      const int64_t place = static_cast<int64_t>(R.Place) - decalage;
      if (place < premiere || place > derniere) return Essayer([&] { return service->Supprimer(R.Numero); });
      if (place == R.Place) return TIssue::Reussi;
      return Essayer([&] { return service->ModifierPlace(R.Numero, static_cast<Cardinal>(place)); });
    };
    TraiterAvecReprise(retards, u"Retards", essai);
  }

  using TPunition = TLignesVieScolaireAnnee::TPunition;
  const auto punitions = Lire<TPunition>(lignes.Punitions, *b);
  if (!punitions.empty()) {
    auto service = mc::Acceder<mc::IServicePunition>(l);
    for (const TPunition& p : punitions) {
      if (p.DateDemande < Annee().PremiereDate() || p.DateDemande > Annee().DerniereDate()) {
        LeverSiErreur(service->Supprimer(p.Numero));
        continue;
      }
      if (!p.AvecExclusion) continue;
      const int64_t place = static_cast<int64_t>(p.PlaceExclusion) - decalage;
      if (place < premiere || place > derniere)
        LeverSiErreur(service->Supprimer(p.Numero));
      else if (place != p.PlaceExclusion)
        LeverSiErreur(service->ModifierPlaceExclusion(p.Numero, static_cast<Cardinal>(place)));
    }
  }

  if (semaines == 0) return;
  const TypeDomaine& annee = Annee().DomaineAnneeScolaire();
  auto& cours = *b->XiCours();
  const TCardinalDynArray numerosCours = cours.NumerosArticles();
  CascadeParArticle<mc::IServiceCours>(l, numerosCours, [&](auto& s, Cardinal n) {
    const auto& c = cours.Get(n);
    LeverSiErreur(s.ModifierDomaineEtAppel(n, Hebdo(DecalerDomaine(c.DomaineCours, semaines, annee)),
                                           Hebdo(DecalerDomaine(c.DomaineAppel, semaines, annee))));
  });

  auto& cahier = *b->XiCahierDeTexte();
  const TCardinalDynArray entrees = cahier.NumerosArticles();
  if (entrees.empty()) return;
  auto service = mc::Acceder<mc::IServiceCahierDeTexte>(l);
  const auto essai = [&](Cardinal n) {
    return Essayer([&] { return service->ModifierDomaineSurModificationPremierLundi(n, semaines, Hebdo(annee)); });
  };
  TCardinalDynArray echecs;
  for (const Cardinal n : entrees)
    if (essai(n) == TIssue::Erreur) echecs.push_back(n);
  for (const Cardinal n : echecs) essai(n);  // once more, as they come
}

void TServiceParametresAnnee::TronquerDonnees(TDateTime AAncienneFinSemaine) {
  model::queries::TBaseXiVlq* b = BaseVlqDe(FBaseXiQDR);
  if (!b) return;
  const TLignesVieScolaireAnnee& lignes = LignesInstallees();
  const Cardinal derniere = DernierePlace();
  const TDateTime D = Annee().DerniereDate();
  const auto& l = *FListeProxies;

  using TAbsence = TLignesVieScolaireAnnee::TAbsence;
  const auto absences = Lire<TAbsence>(lignes.Absences, *b);
  if (!absences.empty()) {
    auto service = mc::Acceder<mc::IServiceAbsenceEleve>(l);
    const auto essai = [&](const TAbsence& A) {
      if (A.PlaceFin == kPlaceSansFin || A.PlaceFin <= derniere) return TIssue::Reussi;
      if (derniere < A.PlaceDebut) return Essayer([&] { return service->Supprimer(A.Numero, true); });
      TAbsence n = A;
      n.PlaceFin = derniere;
      return Essayer([&] { return lignes.ModifierAbsence(*service, *b, n); });
    };
    TraiterAvecReprise(absences, u"Absences", essai);
  }

  using TRetard = TLignesVieScolaireAnnee::TRetard;
  TCardinalDynArray retards;
  for (const TRetard& r : Lire<TRetard>(lignes.Retards, *b))
    if (r.Place > derniere) retards.push_back(r.Numero);
  CascadeParArticle<mc::IServiceRetard>(l, retards, kSupprimer);

  using TPunition = TLignesVieScolaireAnnee::TPunition;
  TCardinalDynArray punitions;
  for (const TPunition& p : Lire<TPunition>(lignes.Punitions, *b))
    if (p.DateDemande > D || (p.AvecExclusion && p.PlaceExclusion > derniere)) punitions.push_back(p.Numero);
  CascadeParArticle<mc::IServicePunition>(l, punitions, kSupprimer);

  if (Annee().DateFinDerniereSemaine() == AAncienneFinSemaine) return;
  const TypeDomaine& annee = Annee().DomaineAnneeScolaire();
  auto& cours = *b->XiCours();
  const TCardinalDynArray numerosCours = cours.NumerosArticles();
  CascadeParArticle<mc::IServiceCours>(l, numerosCours, [&](auto& s, Cardinal n) {
    const auto& c = cours.Get(n);
    const TypeDomaine domaine = Restreindre(c.DomaineCours, annee), appel = Restreindre(c.DomaineAppel, annee);
    if (domaine.EstVide())
      LeverSiErreur(s.Supprimer(n));
    else if (!(domaine == c.DomaineCours) || !(appel == c.DomaineAppel))
      LeverSiErreur(s.ModifierDomaineEtAppel(n, Hebdo(domaine), Hebdo(appel)));
  });

  auto& cahier = *b->XiCahierDeTexte();
  const TCardinalDynArray entrees = cahier.NumerosArticles();
  Cascade<mc::IServiceCahierDeTexte>(l, entrees, [&](auto& s, const TCardinalDynArray& t) {
    core::IgnorerResultat(s.VerifierTableauSurModificationDerniereDate(t, Hebdo(annee), kContinuerSiErreur),
                          u"an entry that fails stays as it was, as when the year is shifted");
  });
}

void TServiceParametresAnnee::AjusterAppartenances(TDateTime P0, TDateTime D0) {
  const TDateTime P = Annee().PremiereDate(), D = Annee().DerniereDate();
  model::queries::TBaseXiVlq* b = BaseVlqDe(FBaseXiQDR);
  if (!b || P0 == P) return;
  auto& requetes = *b->RequetesEleve();
  auto& eleves = *b->XiEleve();
  const TCardinalDynArray numeros = eleves.NumerosArticles();
  if (numeros.empty()) return;
  auto classes = mc::Acceder<mc::IServiceRelationClasseEleve>(*FListeProxies);
  auto groupes = mc::Acceder<mc::IServiceRelationGroupeEleve>(*FListeProxies);
  for (const Cardinal e : numeros) {
    Cardinal q = requetes.NumeroClasseDeLEleveNumeroALaDate(e, P0);
    if (!q && P0 > D) q = requetes.NumeroPremiereClasseDeLEleveNumero(e);
    Cardinal r = requetes.NumeroClasseDeLEleveNumeroALaDate(e, D0);
    if (!r && D0 < P) r = requetes.NumeroDerniereClasseDeLEleveNumero(e);
    // Read before any change to the student's rows.
    const TCardinalDynArray groupesDebut = requetes.ListeDesGroupesDeLEleveNumero(e, P0);
    const TCardinalDynArray groupesFin = requetes.ListeDesGroupesDeLEleveNumero(e, D0);
    const auto retirer = [&](TDateTime ADebut, TDateTime AFin) {
      for (const Cardinal g : requetes.ListeDesGroupesDeLEleveNumero(e, ADebut, AFin, false))
        LeverSiErreur(groupes->SupprimerEleveDuGroupe(e, g, ADebut, AFin));
      LeverSiErreur(classes->AffecterEleveALaClasse(e, 0, ADebut, AFin));
    };
    // An empty range (the last date unchanged) adds nothing.
    const auto prolonger = [&](TDateTime ADebut) {
      if (!r || D < ADebut) return;
      LeverSiErreur(classes->AffecterEleveALaClasse(e, r, ADebut, D));
      for (const Cardinal g : groupesFin) LeverSiErreur(groupes->AjouterEleveAuGroupe(e, g, ADebut, D));
    };
    if (P <= P0) {
      if (D >= D0)
        prolonger(D0 + 1);
      else
        retirer(D + 1, D0);
      if (q) {
        const TDateTime fin = std::min(P0 - 1, D);
        LeverSiErreur(classes->AffecterEleveALaClasse(e, q, P, fin));
        for (const Cardinal g : groupesDebut) LeverSiErreur(groupes->AjouterEleveAuGroupe(e, g, P, fin));
      }
    } else {
      retirer(P0, P - 1);
      if (D < D0)
        retirer(D + 1, D0);
      else
        prolonger(std::max(D0 + 1, P));
    }
  }
}

void TServiceParametresAnnee::AjusterDispenses() {
  model::queries::TBaseXiVlq* b = BaseVlqDe(FBaseXiQDR);
  if (!b) return;
  const TLignesVieScolaireAnnee& lignes = LignesInstallees();
  using TDispense = TLignesVieScolaireAnnee::TDispense;
  const auto dispenses = Lire<TDispense>(lignes.Dispenses, *b);
  if (dispenses.empty()) return;
  const TDateTime P = Annee().PremiereDate(), D = Annee().DerniereDate();
  auto service = mc::Acceder<mc::IServiceDispense>(*FListeProxies);
  for (const TDispense& d : dispenses) {
    if (d.DateFin < P || d.DateDebut > D) {
      LeverSiErreur(service->Supprimer(d.Numero));
    } else if (d.DateDebut < P) {
      TDispense n = d;
      n.DateDebut = P;
      lignes.ModifierDispense(*service, *b, n);
    } else if (d.DateFin > D) {
      TDispense n = d;
      n.DateFin = D;
      lignes.ModifierDispense(*service, *b, n);
    }
  }
}

}  // namespace services::shared

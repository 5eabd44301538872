#include "services/shared/ImplServiceQdr_ParametresGrille.h"

#include "core/Duree.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/params/ParametresQdr_Annee.h"
#include "services/shared/CascadesQdr.h"

namespace services::shared {

namespace mc = model::contracts;
namespace mp = model::params;
using core::Integer;

mp::TParametresGrille& TServiceParametresGrille::Grille() const { return *BaseQdr(FBaseXiQDR).ParametresGrille(); }

void TServiceParametresGrille::ModifierJoursLibres(mc::TypeDemiJournee ADemiJour, Cardinal AJour, bool AVAleur) {
  mp::TParametresGrille& g = Grille();
  const auto demi = static_cast<mp::TypeDemiJournee>(ADemiJour);
  g.SetJoursLibres(demi, AJour, AVAleur);
  model::queries::TBaseXiVlq* b = BaseVlqDe(FBaseXiQDR);
  if (!b || !AVAleur || AJour >= g.JoursParSemaine() || !g.EstOuvertHebdo(g.JourZKTEnJourHebdo(static_cast<Integer>(AJour))))
    return;
  const Cardinal jour = AJour * g.PlacesParJour();
  const bool matin = demi == mp::TypeDemiJournee::Matin;
  const Cardinal debut = matin ? jour : jour + g.PlaceDemiJournee();
  const Cardinal fin = matin ? jour + g.PlaceDemiJournee() : jour + g.PlacesParJour();
  auto& cours = *b->XiCours();
  TCardinalDynArray touches;
  for (const Cardinal n : cours.NumerosArticles()) {
    const auto& c = cours.Get(n);
    if (c.Place < fin && c.Place + c.Duree > debut) touches.push_back(n);
  }
  CascadeParArticle<mc::IServiceCours>(*FListeProxies, touches, kSupprimer);
}

void TServiceParametresGrille::AppliquerJoursLibres(const mp::TypeDemiJoursLibres& AJoursLibres) {
  for (size_t d = 0; d < AJoursLibres.size(); ++d)
    for (Cardinal j = 0; j < 7; ++j)
      ModifierJoursLibres(static_cast<mc::TypeDemiJournee>(d), j, AJoursLibres[d][j]);
}

void TServiceParametresGrille::ModifierJourOuvre(Cardinal AIndiceJour, bool AEstOuvre) {
  mp::TParametresGrille& g = Grille();
  if (AIndiceJour >= 7) return;
  const Integer jourHebdo = static_cast<Integer>(AIndiceJour);
  const Integer ancienIndice = g.JourHebdoEnJourZkT(jourHebdo);
  mp::TypeJoursOuvres ouvres = g.JoursOuvres();
  const bool change = ouvres[AIndiceJour] != AEstOuvre;
  ouvres[AIndiceJour] = AEstOuvre;
  g.SetJoursOuvres(ouvres);
  if (!change) return;
  const mp::TypeDemiJoursLibres anciens = g.JoursLibres();
  mp::TypeDemiJoursLibres libres{};
  const Integer c = AEstOuvre ? g.JourHebdoEnJourZkT(jourHebdo) : ancienIndice;
  for (size_t d = 0; d < libres.size(); ++d)
    for (Integer k = 0; k < 7; ++k) {
      const auto i = static_cast<size_t>(k);
      if (k < c)
        libres[d][i] = anciens[d][i];
      else if (AEstOuvre && k > c)
        libres[d][i] = anciens[d][i - 1];  // the old c to 5 move one on
      else if (!AEstOuvre && k >= c && k < 6)
        libres[d][i] = anciens[d][i + 1];  // the old c + 1 to 6 move one back
    }
  AppliquerJoursLibres(libres);
}

void TServiceParametresGrille::ModifierPremierJourSemaine(Cardinal AValeur, bool AAvecMiseAjourBase) {
  mp::TParametresGrille& g = Grille();
  const Integer delta = static_cast<Integer>(g.PremierJourSemaine()) - static_cast<Integer>(AValeur);
  g.SetPremierJourSemaine(AValeur);
  const mp::TypeJoursOuvres anciensOuvres = g.JoursOuvres();
  mp::TypeJoursOuvres ouvres{};
  for (Integer i = 0; i < 7; ++i) ouvres[static_cast<size_t>(((i + delta) % 7 + 7) % 7)] = anciensOuvres[static_cast<size_t>(i)];
  g.SetJoursOuvres(ouvres);
  const Integer n = static_cast<Integer>(g.JoursParSemaine());
  const mp::TypeDemiJoursLibres anciens = g.JoursLibres();
  mp::TypeDemiJoursLibres libres{};
  if (n > 0)
    for (size_t d = 0; d < libres.size(); ++d)
      for (Integer i = 0; i < n && i < 7; ++i)
        libres[d][static_cast<size_t>(((i + delta) % n + n) % n)] = anciens[d][static_cast<size_t>(i)];
  AppliquerJoursLibres(libres);
  if (!AAvecMiseAjourBase) return;
  const mp::TParametresAnnee& annee = *BaseQdr(FBaseXiQDR).ParametresAnnee();
  const core::TDateTime debut = g.DateDebutSemaineDeLaDate(annee.PremiereDate());
  if (debut == annee.DateDebutPremiereSemaine()) return;
  const bool affecterDerniere = !(debut + 364 > g.DateFinSemaineDeLaDate(annee.DerniereDate()));
  LeverSiErreur(mc::Acceder<mc::IServiceParametresAnnee>(*FListeProxies)
                    ->AffecterPremiereDate(annee.PremiereDate(), affecterDerniere, false, false, true));
}

void TServiceParametresGrille::ModifierPlacesParSequence(Cardinal AValeur) { Grille().SetPlacesParSequence(AValeur); }
void TServiceParametresGrille::ModifierSequencesParJour(Cardinal AValeur) { Grille().SetSequencesParJour(AValeur); }
void TServiceParametresGrille::ModifierDureeSequence(double AValeur) {
  Grille().SetDureeSequence(core::TypeDuree::DepuisReel(AValeur));
}
void TServiceParametresGrille::ModifierJoursConcernesDemiPension(Cardinal AJour, bool AValeur) {
  Grille().SetJoursConcernesDemiPension(AJour, AValeur);
}
void TServiceParametresGrille::ModifierDemiPensionServiceRemplissage(Cardinal AService, const mp::TypeRemplissage& AValeur) {
  Grille().SetDemiPensionServiceRemplissage(AService, AValeur);
}
void TServiceParametresGrille::ModifierDemiPensionServiceActif(Cardinal AService, bool AValeur) {
  Grille().SetDemiPensionServiceActif(AService, AValeur);
}
void TServiceParametresGrille::MettreDemiPensionServicesInactifFrom(Cardinal AService) {
  Grille().SetDemiPensionServicesInactifFrom(AService);
}
void TServiceParametresGrille::ModifierDemiPensionServiceEffectif(Cardinal AService, Cardinal AValeur) {
  Grille().SetDemiPensionServiceEffectif(AService, AValeur);
}
void TServiceParametresGrille::ModifierDemiPensionServiceDebutFin(Cardinal AService, Cardinal ADebut, Cardinal AFin) {
  Grille().SetDemiPensionServiceDebutFin(AService, ADebut, AFin);
}
void TServiceParametresGrille::ModifierDemiPensionDebutFin(Cardinal ADebut, Cardinal AFin) {
  Grille().SetDemiPensionDebutFin(ADebut, AFin);
}
void TServiceParametresGrille::ModifierDemiPensionActivations(bool AActivation, bool AActivationRepartition) {
  Grille().SetDemiPensionActivations(AActivation, AActivationRepartition);
}
void TServiceParametresGrille::ModifierJourneeContinue(bool AValeur) { Grille().SetJourneeContinue(AValeur); }
void TServiceParametresGrille::ModifierInterClasseActive(mc::TypeInterClasseDemiJournee AInterClasse, bool AValeur) {
  Grille().SetInterClasseActive(static_cast<Cardinal>(AInterClasse), AValeur);
}
void TServiceParametresGrille::ModifierInterClassePlace(mc::TypeInterClasseDemiJournee AInterClasse, core::Byte AValeur) {
  Grille().SetInterClassePlace(static_cast<Cardinal>(AInterClasse), AValeur);
}
void TServiceParametresGrille::ModifierAvecHeuresPleinesApresMidi(bool AValeur) {
  Grille().SetAvecHeuresPleinesApresMidi(AValeur);
}
void TServiceParametresGrille::ModifierGrilleImposeeparZKT(bool AValeur) { Grille().SetGrilleImposeeparZKT(AValeur); }

}  // namespace services::shared

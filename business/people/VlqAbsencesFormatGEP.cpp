#include "business/people/VlqAbsencesFormatGEP.h"

#include <algorithm>
#include <cmath>

#include "business/assessment/BaseVlqCourante.h"
#include "business/assessment/ServiceQdr_ParametresGrille.h"
#include "business/people/ServiceVlq_AbsenceEleve.h"
#include "business/people/ServiceVlq_Retard.h"
#include "business/people/ServiceVlq_SequenceAbsence.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/contracts/EnveloppesBooleennes.h"
#include "model/params/ParametresQdr_Grille.h"
#include "model/params/ParametresVLQ_Absence.h"
#include "model/params/ParametresVLQ_LibelleHeure.h"
#include "model/schoollife/TableVlq_AbsenceEleve.h"
#include "model/schoollife/TableVlq_SequenceAbsence.h"
#include "platform/Horloge.h"

namespace business::people {

namespace {

namespace ba = business::assessment;
namespace mc = model::contracts;
namespace sl = model::schoollife;
using sl::TypeGenreAbsence;
using sl::TypeSequenceAbsence;

// Each grid change stands alone: one that fails leaves the next to run.
template <class F>
void ChangerGrille(F&& AChangement) {
  (void)mc::EnveloppeBooleenne<mc::IServiceParametresGrille>(ProxiesBaseCourante(), std::forward<F>(AChangement));
}

int HeureDe(TDateTime AHeure, bool AArrondirAuDessus) {
  int h = 0, m = 0, s = 0, ms = 0;
  platform::DecoderHeure(AHeure, h, m, s, ms);
  return AArrondirAuDessus && m != 0 ? h + 1 : h;
}

int MinuteDe(TDateTime AHeure) {
  int h = 0, m = 0, s = 0, ms = 0;
  platform::DecoderHeure(AHeure, h, m, s, ms);
  return m;
}

TDateTime HeureDuJour(TDateTime ADateHeure) { return ADateHeure - std::floor(ADateHeure); }

// "hh:nn" of the time of day, as the sequences' texts hold it.
String ChaineHeure(TDateTime AHeure) {
  String texte = model::params::TParametresLibelleHeure::StrHeureLibelle(HeureDuJour(AHeure));
  if (texte.size() > 2) texte[2] = u':';
  return texte;
}

bool EstApresMidi(sl::TypeGenreSequence AGenre) { return AGenre != sl::TypeGenreSequence::SeqMatin; }

}  // namespace

void AdapterGrilleAuxAbsencesFormatGEP() {
  const ba::TBaseVlq& vue = ba::BaseVlq();
  TBaseXiVlq* b = BaseXiVlqCouranteOuNul();
  const model::params::TParametresGrille* grille = vue.Grille;
  if (!b || !grille) return;
  using mc::IServiceParametresGrille;
  const int h0 = HeureDe(HeureDebutMatin(), false);
  const int h1 = HeureDe(HeureFinSoir(), true);
  const int h2 = HeureDe(HeureFinMatin(), true);
  const Cardinal placesParJour = grille->PlacesParJour();

  // A start off the half hour needs quarters, off the quarter sixths.
  ba::ParcourirAbsencesFormatGEP([&] {
    if (grille->PlacesParSequence() >= 6) return true;
    const int minute = MinuteDe(vue.AbsencesFormatGEP->ArticleCourant.DateHeureDebut);
    if (minute % 30 != 0)
      ChangerGrille([&](IServiceParametresGrille& s) { s.ModifierPlacesParSequence(minute % 15 != 0 ? 6 : 4); });
    return false;
  });
  ChangerGrille([&](IServiceParametresGrille& s) {
    s.ModifierSequencesParJour(static_cast<Cardinal>(h0 < h1 ? h1 - h0 : 10));
  });
  if (h0 < h2) {
    const Cardinal demiPension = grille->PlacesParSequence() * static_cast<Cardinal>(h2 - h0);
    ChangerGrille([&](IServiceParametresGrille& s) { s.ModifierDemiPensionDebutFin(demiPension, demiPension); });
    if (grille->PlaceDemiJournee() >= grille->PlacesParJour()) {
      const Cardinal derniere = grille->PlacesParJour() - 1;
      ChangerGrille([&](IServiceParametresGrille& s) { s.ModifierDemiPensionDebutFin(derniere, derniere); });
    }
  } else {
    const Cardinal moitie = grille->PlacesParJour() / 2;
    ChangerGrille([&](IServiceParametresGrille& s) { s.ModifierDemiPensionDebutFin(moitie, moitie); });
  }
  // The courses were laid on the old places.
  if (grille->PlacesParJour() != placesParJour) {
    if (b->XiCours())
      (void)mc::EnveloppeTableau<mc::IServiceCours>(
          ProxiesBaseCourante(), b->XiCours()->NumerosArticles(),
          [](mc::IServiceCours& s, const TCardinalDynArray& ATableau, objectdb::TypeOptionOperationTableau AOption) {
            return s.SupprimerTableau(ATableau, AOption);
          });
    ChangerGrille([](IServiceParametresGrille& s) { s.ModifierGrilleImposeeparZKT(false); });
  }
  if (!grille->GrilleImposeeparZKT() && b->ParametresLibelleHeure())
    b->ParametresLibelleHeure()->RemplirLibellesHeures(HeureDebutMatin());
}

void ConvertirAbsencesFormatGEP() {
  AdapterGrilleAuxAbsencesFormatGEP();
  ba::ParcourirAbsencesFormatGEP([] {
    ba::ConvertirAbsenceFormatGEPCourante();
    return false;
  });
  ConvertirAbsencesSuivantJoursOuvres(false);
  ConvertirRetardsSuivantJoursOuvres();
}

void ConvertirAbsencesFormatGEPSiNecessaire() {
  TBaseXiVlq* b = BaseXiVlqCouranteOuNul();
  if (!b || !b->XiAbsenceFormatGEP() || !b->XiAbsenceEleve()) return;
  if (b->XiAbsenceFormatGEP()->NombreArticles() == 0 || b->XiAbsenceEleve()->NombreArticles() != 0) return;
  ConvertirAbsencesFormatGEP();
}

TDateTime DureeSequencesEntreLesHeures(TDateTime AFin, TDateTime ADebut) {
  TBaseXiVlq* b = BaseXiVlqCouranteOuNul();
  sl::TXiSequenceAbsence* t = b ? b->XiSequenceAbsence() : nullptr;
  if (!t) return 0;
  auto* index = t->IndexParChaineHeureDebut();
  TypeSequenceAbsence cle;
  cle.ChaineHeureDebut = ChaineHeure(ADebut);
  const Cardinal premier = index->RangArticle(&cle, 0, 1);
  const Cardinal n = index->NumeroDuRang(premier);
  if (!n || t->Lire(n)->ChaineHeureDebut != cle.ChaineHeureDebut) return 0;
  const String texteFin = ChaineHeure(AFin);
  const TDateTime fin = HeureDuJour(AFin);
  TDateTime total = 0, atteinte = 0;
  for (Cardinal rang = premier; rang <= index->Count(); ++rang) {
    const TypeSequenceAbsence& s = *t->Lire(index->NumeroDuRang(rang));
    // What the earlier sequences covered counts once.
    const TDateTime debut = std::max(s.HeureDebutSequence, atteinte);
    const TDateTime finPartie = std::min(s.HeureFinSequence, fin);
    if (finPartie > debut) total += finPartie - debut;
    atteinte = std::max(atteinte, finPartie);
    if (s.ChaineHeureFin == texteFin) break;
  }
  return total;
}

double NombreDemiJourneesDeLAbsence(const TypeAbsenceFormatGEP& AAbsence, bool ABrute) {
  const TDateTime dureeMatin = DureeSequencesMatin(), dureeSoir = DureeSequencesSoir();
  const TDateTime jourDebut = std::floor(AAbsence.DateHeureDebut), jourFin = std::floor(AAbsence.DateHeureFin);
  const TDateTime debut = HeureDuJour(AAbsence.DateHeureDebut), fin = HeureDuJour(AAbsence.DateHeureFin);
  const sl::TypeGenreSequence genreDebut = GenreSequenceDeLHeure(true, debut);
  const sl::TypeGenreSequence genreFin = GenreSequenceDeLHeure(false, fin);
  TDateTime matin = 0, soir = 0;
  // A half-day only partly covered counts its part, or all of it when raw.
  const auto partie = [&](TDateTime ADe, TDateTime AA, TDateTime ATout) {
    return ABrute ? ATout : DureeSequencesEntreLesHeures(AA, ADe);
  };
  const auto travaillee = [](bool AApresMidi, TDateTime AJour) { return DemiJourneeTravailleeALaDate(AApresMidi, AJour); };
  if (jourDebut != jourFin) {
    if (EstApresMidi(genreDebut)) {
      if (travaillee(true, jourDebut)) soir += partie(debut, HeureFinSoir(), dureeSoir);
    } else {
      if (travaillee(false, jourDebut)) matin += partie(debut, HeureFinMatin(), dureeMatin);
      if (travaillee(true, jourDebut)) soir += dureeSoir;
    }
    for (TDateTime jour = jourDebut + 1; jour < jourFin; ++jour) {
      if (travaillee(false, jour)) matin += dureeMatin;
      if (travaillee(true, jour)) soir += dureeSoir;
    }
    if (genreFin == sl::TypeGenreSequence::SeqSoir) {
      if (travaillee(false, jourFin)) matin += dureeMatin;
      if (travaillee(true, jourFin)) soir += partie(HeureDebutSoir(), fin, dureeSoir);
    } else if (travaillee(EstApresMidi(genreFin), jourFin)) {
      matin += partie(HeureDebutMatin(), fin, dureeMatin);
    }
  } else if (genreDebut != genreFin) {
    if (travaillee(false, jourDebut)) matin += partie(debut, HeureFinMatin(), dureeMatin);
    if (travaillee(true, jourDebut)) soir += partie(HeureDebutSoir(), fin, dureeSoir);
  } else if (travaillee(EstApresMidi(genreDebut), jourDebut)) {
    (EstApresMidi(genreDebut) ? soir : matin) += partie(debut, fin, EstApresMidi(genreDebut) ? dureeSoir : dureeMatin);
  }
  return (dureeMatin > 0 ? matin / dureeMatin : 0) + (dureeSoir > 0 ? soir / dureeSoir : 0);
}

double NombreDemiJourneesAbsenceFormatGEPCourante(bool ABrute) {
  const auto* t = ba::BaseVlq().AbsencesFormatGEP;
  const TypeAbsenceFormatGEP* a = t ? t->Lire(t->NumArticleCourant) : nullptr;
  return a ? NombreDemiJourneesDeLAbsence(*a, ABrute) : 0;
}

bool AbsenceSuivanteDansLaMemeDemiJournee() {
  auto* t = ba::BaseVlq().AbsencesFormatGEP;
  const TypeAbsenceFormatGEP* a = t ? t->Lire(t->NumArticleCourant) : nullptr;
  if (!a) return false;
  auto* index = t->IndexParGenreEleveEtDateHeureDebut();
  const TypeAbsenceFormatGEP* suivante = t->Lire(index->NumeroDuRang(index->RangDuNumero(t->NumArticleCourant) + 1));
  return suivante && suivante->Genre == TypeGenreAbsence::T_Absence && suivante->NumeroEleve == a->NumeroEleve &&
         std::floor(suivante->DateHeureDebut) == std::floor(a->DateHeureFin) &&
         GenreSequenceDeLHeure(true, HeureDuJour(suivante->DateHeureDebut)) ==
             GenreSequenceDeLHeure(true, HeureDuJour(a->DateHeureFin));
}

double NombreDemiJourneesAbsenceFormatGEPDeLEleve(TDateTime ADateFin, TDateTime ADateDebut) {
  const ba::TBaseVlq& vue = ba::BaseVlq();
  TBaseXiVlq* b = BaseXiVlqCouranteOuNul();
  auto* t = vue.AbsencesFormatGEP;
  if (!b || !t) return 0;
  const bool brute = b->ParametresAbsence() && b->ParametresAbsence()->DemiJourneeBruteBulletin();
  const TDateTime debutFenetre = vue.DateDebutPeriodeCalcul + HeureDebutMatin();
  const TDateTime finFenetre = vue.DateFinPeriodeCalcul + HeureFinSoir();
  double total = 0, partages = 0;
  ba::ParcourirAbsencesFormatGEPDeLEleveCourant(
      TypeGenreAbsence::T_Absence,
      [&] {
        const TypeAbsenceFormatGEP a = *t->Lire(t->NumArticleCourant);
        if (a.DateHeureDebut >= debutFenetre && a.DateHeureFin <= finFenetre) {
          total += a.DjAjustees;
        } else {
          TypeAbsenceFormatGEP coupee = a;
          coupee.DateHeureDebut = std::max(a.DateHeureDebut, debutFenetre);
          coupee.DateHeureFin = std::min(a.DateHeureFin, finFenetre);
          const double entiere = NombreDemiJourneesDeLAbsence(a, brute);
          if (entiere != 0 && coupee.DateHeureDebut < coupee.DateHeureFin)
            total += a.DjAjustees * NombreDemiJourneesDeLAbsence(coupee, brute) / entiere;
        }
        if (brute && AbsenceSuivanteDansLaMemeDemiJournee()) partages += 1;
        return false;
      },
      ADateFin, ADateDebut);
  if (partages <= total) total -= partages;
  return total;
}

}  // namespace business::people

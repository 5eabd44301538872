#include "business/people/ServiceVlq_AbsenceRepas.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "business/assessment/VlqHeures.h"
#include "business/people/ServiceQdr_ControleDemiPension.h"
#include "business/people/VlqAbsenceEleve.h"
#include "business/people/VlqEleve.h"
#include "model/contracts/EnveloppesBooleennes.h"
#include "model/params/ParametresVLQ_Configuration.h"
#include "model/queries/Requetes_Places.h"
#include "model/schoollife/TableVlq_AbsenceEleve.h"
#include "model/schoollife/TableVlq_AbsenceRepas.h"
#include "platform/Horloge.h"

namespace business::people {

namespace {

namespace mc = model::contracts;
using mc::IServiceAbsenceRepas;
using model::schoollife::TypeAbsenceRepas;
using model::schoollife::TXiAbsenceRepas;
using E = TypeEtatAbsenceRepas;
using R = TypeGenreRepasEleve;
namespace ba = business::assessment;

// The contracts carry the meal without its layout: the same byte as the
// model's (its states travel as the model's set).
mc::TypeGenreRepasEleve Contrat(TypeGenreRepasEleve AGenre) { return static_cast<mc::TypeGenreRepasEleve>(AGenre); }

TBaseXiVlq& B(const char* AOperation) { return BaseXiVlqCourante(AOperation); }

// Only the lunch and the dinner have states; any other value changes nothing.
bool RepasValide(TypeGenreRepasEleve AGenre) { return AGenre == R::RepasMidi || AGenre == R::RepasSoir; }
TypeGenreRepasEleve AutreRepas(TypeGenreRepasEleve AGenre) {
  return AGenre == R::RepasMidi ? R::RepasSoir : R::RepasMidi;
}

TDateTime Maintenant() { return platform::HorlogeCourante().Maintenant(); }

// The annual place of a moment; 0 and below mean before the year's places.
core::Integer PlaceDeMaintenant() { return ba::PlaceAnnuelleDeDateHeure(Maintenant()); }

// The first annual place of the date's day (0 or below before week 1).
core::Integer PremierePlaceDuJour(const TBaseXiVlq& ABase, TDateTime ADate) {
  const auto* places = ABase.RequetesPlaces();
  return places ? places->DateEnPlaceAnnuelle(ADate) : 0;
}

Cardinal EleveCourant(const TBaseXiVlq& ABase) { return ABase.XiEleve() ? ABase.XiEleve()->NumArticleCourant : 0; }

// The current student's row of ADate, read in place; null when none.
const TypeAbsenceRepas* LigneDuJour(const TBaseXiVlq& ABase, TDateTime ADate, Cardinal* ANumero = nullptr) {
  TXiAbsenceRepas* t = ABase.XiAbsenceRepas();
  const Cardinal eleve = EleveCourant(ABase);
  const Cardinal n = t && eleve ? t->NumeroArticleDEleveEtDateRepas(eleve, ADate) : 0;
  if (ANumero) *ANumero = n;
  return n ? t->Lire(n) : nullptr;
}

TypeSetEtatAbsenceRepas EtatsDuJour(const TBaseXiVlq& ABase, TypeGenreRepasEleve AGenre, TDateTime ADate) {
  const TypeAbsenceRepas* r = LigneDuJour(ABase, ADate);
  return r && RepasValide(AGenre) ? r->GenreAbsenceRepas[AGenre] : TypeSetEtatAbsenceRepas{};
}

void Basculer(TypeSetEtatAbsenceRepas& AEtats, TypeEtatAbsenceRepas AEtat) {
  if (AEtats.Contient(AEtat)) {
    AEtats.Exclure(AEtat);
  } else {
    AEtats.Inclure(AEtat);
  }
}

// The current student's rows dated in [ADebut, AFin], in date order, that
// AGarder keeps, each handed to AVisiter(number) until it answers true; no
// cursor moves here.
template <class Garder, class Visiter>
bool VisiterLignesEleveCourant(const TBaseXiVlq& ABase, TDateTime ADebut, TDateTime AFin, Garder&& AGarder,
                               Visiter&& AVisiter) {
  TXiAbsenceRepas* t = ABase.XiAbsenceRepas();
  const Cardinal eleve = EleveCourant(ABase);
  if (!t || !eleve) return false;
  TypeAbsenceRepas cle;
  cle.NumeroEleve = eleve;
  cle.DateRepas = ADebut;
  objectdb::TIndexXi* index = t->IndexParEleveEtDateRepas();
  return ba::detail::ParcourirRangs(
      *t, index, index->RangArticle(&cle, 0, 2),
      [&](const TypeAbsenceRepas& r) { return r.NumeroEleve == eleve && r.DateRepas <= AFin; },
      std::forward<Garder>(AGarder), [&](Cardinal, Cardinal n, const TypeAbsenceRepas& r) { return AVisiter(n, r); });
}

// The same, the table positioned on each kept row for the callback and
// back as it was afterwards.
template <class Garder>
bool ParcourirLignesEleveCourant(const TBaseXiVlq& ABase, TDateTime ADebut, Garder&& AGarder,
                                 const TRappelParcours& ARappel) {
  TXiAbsenceRepas* t = ABase.XiAbsenceRepas();
  if (!t) return false;
  TSauvegardeCurseur garde(t);
  return VisiterLignesEleveCourant(ABase, ADebut, std::numeric_limits<TDateTime>::infinity(),
                                   std::forward<Garder>(AGarder), [&](Cardinal n, const TypeAbsenceRepas&) {
                                     t->AccederParNumero(n);
                                     return ARappel();
                                   });
}

// With the student under the student table's cursor for the call.
template <class F>
void AvecEleve(const char* AOperation, Cardinal ANumeroEleve, F&& AAppel) {
  auto* eleves = B(AOperation).XiEleve();
  if (!eleves || !eleves->Lire(ANumeroEleve)) return;
  TSauvegardeCurseur garde(eleves);
  eleves->AccederParNumero(ANumeroEleve);
  AAppel();
}

// Plans the meal absent unless it is planned already.
void MarquerRepasPrevuEleve(Cardinal ANumeroEleve, TypeGenreRepasEleve AGenreRepas, TDateTime ADate) {
  AvecEleve("MarquerRepasDeLAbsence", ANumeroEleve, [&] {
    if (!RepasPrevuAbsent(AGenreRepas, ADate)) BasculerEtatRepasEleveCourant(AGenreRepas, E::EAR_Prevue, ADate);
  });
}

}  // namespace

bool CreerAbsenceRepas(Cardinal ANumeroEleve, TDateTime ADateRepas, TypeGenreRepasEleve AGenreRepas,
                       const TypeSetEtatAbsenceRepas& AEtatRepas) {
  const TBaseXiVlq* b = BaseXiVlqCouranteOuNul();
  return b && b->XiAbsenceRepas() &&
         mc::EnveloppeCreation<IServiceAbsenceRepas>(
             b->ListeProxies(), *b->XiAbsenceRepas(), [&](IServiceAbsenceRepas& s, Cardinal& ACree) {
               return s.Creer(ANumeroEleve, ADateRepas, Contrat(AGenreRepas), AEtatRepas, ACree);
             });
}

bool ModifierGenresRepasAbsenceRepas(Cardinal ANumero, TypeGenreRepasEleve AGenreRepas,
                                     const TypeSetEtatAbsenceRepas& ASetEtatRepas) {
  return mc::EnveloppeBooleenne<IServiceAbsenceRepas>(ProxiesBaseCourante(), [&](IServiceAbsenceRepas& s) {
    return s.ModifierGenresRepas(ANumero, Contrat(AGenreRepas), ASetEtatRepas);
  });
}

bool ModifierGenresRepasAbsenceRepasCourante(TypeGenreRepasEleve AGenreRepas,
                                             const TypeSetEtatAbsenceRepas& ASetEtatRepas) {
  const TBaseXiVlq* b = BaseXiVlqCouranteOuNul();
  return b && b->XiAbsenceRepas() &&
         mc::EnveloppeCourant<IServiceAbsenceRepas>(
             b->ListeProxies(), *b->XiAbsenceRepas(), [&](IServiceAbsenceRepas& s, Cardinal ANumero) {
               return s.ModifierGenresRepas(ANumero, Contrat(AGenreRepas), ASetEtatRepas);
             });
}

bool SupprimerAbsenceRepas(Cardinal ANumero) {
  return mc::EnveloppeBooleenne<IServiceAbsenceRepas>(ProxiesBaseCourante(),
                                                      [&](IServiceAbsenceRepas& s) { return s.Supprimer(ANumero); });
}

bool SupprimerAbsenceRepasCourante() {
  const TBaseXiVlq* b = BaseXiVlqCouranteOuNul();
  return b && b->XiAbsenceRepas() &&
         mc::EnveloppeCourant<IServiceAbsenceRepas>(
             b->ListeProxies(), *b->XiAbsenceRepas(),
             [](IServiceAbsenceRepas& s, Cardinal ANumero) { return s.Supprimer(ANumero); });
}

bool RepasEncoreModifiable(TypeGenreRepasEleve AGenreRepas, TDateTime ADate) {
  const TBaseXiVlq& b = B("RepasEncoreModifiable");
  const TDateTime maintenant = Maintenant();
  const TDateTime aujourdhui = std::floor(maintenant);
  if (aujourdhui > DerniereDateAnnee(b)) return false;
  if (aujourdhui < PremiereDateAnnee(b)) return !RepasVerrouille(AGenreRepas, ADate);
  const core::Integer p = ba::PlaceAnnuelleDeDateHeure(maintenant);
  if (p == 0 || !RepasValide(AGenreRepas) || RepasVerrouille(AGenreRepas, ADate) || !b.ParametresGrille()) return false;
  const auto& grille = *b.ParametresGrille();
  const Cardinal decalage = AGenreRepas == R::RepasMidi ? grille.PlaceDemiJournee() : grille.PlacesParJour();
  return p <= PremierePlaceDuJour(b, ADate) + static_cast<core::Integer>(decalage);
}

bool AccederAbsenceRepasEleveCourantALaDate(TDateTime ADate) {
  const TBaseXiVlq& b = B("AccederAbsenceRepasEleveCourantALaDate");
  Cardinal n = 0;
  return LigneDuJour(b, ADate, &n) && b.XiAbsenceRepas()->AccederParNumero(n);
}

bool RepasPrevuAbsent(TypeGenreRepasEleve AGenreRepas, TDateTime ADate) {
  return EtatsDuJour(B("RepasPrevuAbsent"), AGenreRepas, ADate).Contient(E::EAR_Prevue);
}

TypeSetEtatAbsenceRepas EtatRepasApresBascule(TypeGenreRepasEleve AGenreRepas, TypeEtatAbsenceRepas AEtat,
                                              TDateTime ADate) {
  TypeSetEtatAbsenceRepas s = EtatsDuJour(B("EtatRepasApresBascule"), AGenreRepas, ADate);
  Basculer(s, AEtat);
  const bool present = s.Contient(AEtat);
  switch (AEtat) {
    case E::EAR_Prevue:
      // A planned absence is a meal not taken; unplanned, it stays not taken
      // only when validated.
      if (present) {
        s.Inclure(E::EAR_Effective);
      } else if (!s.Contient(E::EAR_Validee)) {
        s.Exclure(E::EAR_Effective);
      }
      break;
    case E::EAR_Effective:
      if (!present) s.Exclure(E::EAR_Validee);
      break;
    case E::EAR_Validee: {
      // A meal still ahead is planned with its validation; a past one was
      // only not taken.
      TypeSetEtatAbsenceRepas suites{E::EAR_Effective};
      if (RepasEncoreModifiable(AGenreRepas, ADate)) suites.Inclure(E::EAR_Prevue);
      s = present ? s + suites : s - suites;
      break;
    }
  }
  return s;
}

void BasculerEtatRepasEleveCourant(TypeGenreRepasEleve AGenreRepas, TypeEtatAbsenceRepas AEtat, TDateTime ADate) {
  TBaseXiVlq& b = B("BasculerEtatRepasEleveCourant");
  if (!RepasValide(AGenreRepas) || !b.XiAbsenceRepas()) return;
  if (AEtat == E::EAR_Prevue) {
    const auto* configuration = b.ParametresConfiguration();
    if (RepasVerrouille(AGenreRepas, ADate) || !configuration ||
        !configuration->GetActivationGestionDemiPension(AGenreRepas))
      return;
  }
  TXiAbsenceRepas* t = b.XiAbsenceRepas();
  TSauvegardeCurseur garde(t);
  const TypeSetEtatAbsenceRepas n = EtatRepasApresBascule(AGenreRepas, AEtat, ADate);
  const bool existe = AccederAbsenceRepasEleveCourantALaDate(ADate);
  if (!n.EstVide()) {
    if (existe) {
      ModifierGenresRepasAbsenceRepasCourante(AGenreRepas, n);
    } else {
      CreerAbsenceRepas(EleveCourant(b), ADate, AGenreRepas, n);
    }
    return;
  }
  if (!existe) return;
  if (t->ArticleCourant.GenreAbsenceRepas[AutreRepas(AGenreRepas)].EstVide()) {
    SupprimerAbsenceRepasCourante();
  } else {
    ModifierGenresRepasAbsenceRepasCourante(AGenreRepas, n);
  }
}

void RetirerRepasPrevuEleve(Cardinal ANumeroEleve, TypeGenreRepasEleve AGenreRepas, TDateTime ADate) {
  AvecEleve("RetirerRepasPrevuEleve", ANumeroEleve, [&] {
    if (RepasPrevuAbsent(AGenreRepas, ADate)) BasculerEtatRepasEleveCourant(AGenreRepas, E::EAR_Prevue, ADate);
  });
}

void BasculerRepasPrevuEleve(Cardinal ANumeroEleve, TypeGenreRepasEleve AGenreRepas, TDateTime ADate) {
  AvecEleve("BasculerRepasPrevuEleve", ANumeroEleve,
            [&] { BasculerEtatRepasEleveCourant(AGenreRepas, E::EAR_Prevue, ADate); });
}

void MarquerRepasDeLAbsence(Cardinal ANumeroEleve, Cardinal APlaceDebut, Cardinal APlaceFin, bool AMarquer) {
  TBaseXiVlq& b = B("MarquerRepasDeLAbsence");
  const auto* eleves = b.XiEleve();
  const auto* e = eleves && ANumeroEleve ? eleves->Lire(ANumeroEleve) : nullptr;
  const auto* regimes = b.XiRegimeEleve();
  const Cardinal numeroRegime = e ? e->InfoAnnees[model::assessment::TypeGenreAnnee::IA_Encours].NumeroRegime : 0;
  const auto* regime = regimes && numeroRegime ? regimes->Lire(numeroRegime) : nullptr;
  if (!regime || regime->GenreRegime.EstVide() || !b.ParametresGrille() || !b.ParametresAnnee()) return;
  const Cardinal ppj = b.ParametresGrille()->PlacesParJour();
  const Cardinal pdj = b.ParametresGrille()->PlaceDemiJournee();
  if (ppj == 0 || APlaceFin < APlaceDebut) return;
  const TDateTime lundi1 = b.ParametresAnnee()->DateDebutPremiereSemaine();
  const core::Integer maintenant = PlaceDeMaintenant();
  // Marking touches only a meal still ahead; unmarking gives back any.
  const auto traiter = [&](TypeGenreRepasEleve ARepas, TDateTime ADate, Cardinal AHeure) {
    if (!ElevePrendRepas(ANumeroEleve, ARepas, ADate) || RepasVerrouille(ARepas, ADate)) return;
    if (!AMarquer) {
      RetirerRepasPrevuEleve(ANumeroEleve, ARepas, ADate);
    } else if (maintenant < static_cast<core::Integer>(AHeure)) {
      MarquerRepasPrevuEleve(ANumeroEleve, ARepas, ADate);
    }
  };
  for (Cardinal i = APlaceDebut / ppj; i <= APlaceFin / ppj; ++i) {
    const TDateTime date = lundi1 + i;
    const Cardinal premiere = i * ppj, derniere = premiere + ppj - 1;
    const Cardinal h = std::max(premiere, APlaceDebut), g = std::min(derniere, APlaceFin);
    const Cardinal finMatin = premiere + pdj - 1;
    if (pdj > 0 && h <= finMatin && finMatin <= g) traiter(R::RepasMidi, date, finMatin);
    if (APlaceFin == derniere) traiter(R::RepasSoir, date, g);
  }
}

void MarquerRepasDeLAbsenceNumero(Cardinal ANumeroAbsence, bool AMarquer) {
  const auto* t = B("MarquerRepasDeLAbsenceNumero").XiAbsenceEleve();
  const auto* a = t && ANumeroAbsence ? t->Lire(ANumeroAbsence) : nullptr;
  if (a) MarquerRepasDeLAbsence(a->NumeroEleve, a->PlaceDebut, PlaceFinReelleAbsenceNumero(ANumeroAbsence), AMarquer);
}

void MarquerRepasDeLAbsenceCourante(bool AMarquer) {
  const auto* t = B("MarquerRepasDeLAbsenceCourante").XiAbsenceEleve();
  if (!t || t->NumArticleCourant == 0) return;
  const auto& a = t->ArticleCourant;
  MarquerRepasDeLAbsence(a.NumeroEleve, a.PlaceDebut, PlaceFinReelleAbsenceCourante(), AMarquer);
}

bool ParcourirAbsencesRepasEleveCourant(const TRappelParcours& ARappel) {
  const TBaseXiVlq& b = B("ParcourirAbsencesRepasEleveCourant");
  return ParcourirLignesEleveCourant(b, PremiereDateAnnee(b), [](const TypeAbsenceRepas&) { return true; }, ARappel);
}

bool ParcourirAbsencesRepasEleveCourantEntre(const TRappelParcours& ARappel, Cardinal W1, Cardinal W2) {
  const TBaseXiVlq& b = B("ParcourirAbsencesRepasEleveCourantEntre");
  return ParcourirLignesEleveCourant(
      b, 0,
      [&](const TypeAbsenceRepas& r) {
        const core::Integer p = PremierePlaceDuJour(b, r.DateRepas);
        return p >= static_cast<core::Integer>(W1) && p <= static_cast<core::Integer>(W2);
      },
      ARappel);
}

bool AbsenceRepasCouranteEntreLesDates(TDateTime ADateDebut, TDateTime ADateFin) {
  const TXiAbsenceRepas* t = B("AbsenceRepasCouranteEntreLesDates").XiAbsenceRepas();
  const TypeAbsenceRepas* r = t ? t->Lire(t->NumArticleCourant) : nullptr;
  return r && ADateDebut <= r->DateRepas && r->DateRepas <= ADateFin;
}

Cardinal NombreRepasValidesEleveCourant(TDateTime ADateDebut, TDateTime ADateFin) {
  Cardinal n = 0;
  VisiterLignesEleveCourant(
      B("NombreRepasValidesEleveCourant"), ADateDebut, ADateFin, [](const TypeAbsenceRepas&) { return true; },
      [&](Cardinal, const TypeAbsenceRepas& r) {
        for (const R repas : {R::RepasMidi, R::RepasSoir}) n += r.GenreAbsenceRepas[repas].Contient(E::EAR_Validee);
        return false;
      });
  return n;
}

}  // namespace business::people

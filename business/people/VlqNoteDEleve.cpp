#include "business/people/VlqNoteDEleve.h"

#include <algorithm>

#include "business/assessment/VlqCalcul.h"

namespace business::people {

namespace {

using model::assessment::TypeNoteDEleve;

TBaseXiVlq& B(const char* AOperation) { return BaseXiVlqCourante(AOperation); }

// The assignment dates of the student's grades, in index order.
template <class F>
void PourChaqueDateDeNote(TBaseXiVlq& ABase, Cardinal ANumeroEleve, F&& AVisiter) {
  auto* notes = ABase.XiNoteDEleve();
  auto* devoirs = ABase.XiDevoir();
  if (!notes || !devoirs || !ANumeroEleve) return;
  TypeNoteDEleve cle;
  cle.NumeroEleve = ANumeroEleve;
  for (Cardinal n : notes->IndexParEleveEtDevoir()->TrouverNumeros(cle, 1)) {
    const auto* d = devoirs->Lire(notes->Lire(n)->NumeroDevoir);
    if (d) AVisiter(d->DateDevoir);
  }
}

}  // namespace

bool ChercherNoteDEleve(Cardinal ANumeroDevoir, Cardinal ANumeroEleve) {
  auto* t = B("ChercherNoteDEleve").XiNoteDEleve();
  if (!t) return false;
  TypeNoteDEleve cle;
  cle.NumeroDevoir = ANumeroDevoir;
  cle.NumeroEleve = ANumeroEleve;
  auto* index = t->IndexParDevoirEtEleve();
  const Cardinal rang = index->RangArticle(&cle, 0, 2);
  if (!t->AccederParRang(index, rang)) return false;
  return t->ArticleCourant.NumeroDevoir == ANumeroDevoir && t->ArticleCourant.NumeroEleve == ANumeroEleve;
}

bool ParcourirNotesDuDevoirCourant(const TRappelParcours& ARappel) {
  auto& b = B("ParcourirNotesDuDevoirCourant");
  if (!b.XiDevoir() || !b.XiNoteDEleve()) return false;
  TypeNoteDEleve cle;
  cle.NumeroDevoir = b.XiDevoir()->NumArticleCourant;
  return ParcourirParCle(b.XiNoteDEleve(), b.XiNoteDEleve()->IndexParDevoirEtEleve(), cle, 1, ARappel);
}

bool ParcourirNotesDuDevoirCourantAvecEleve(const TRappelParcours& ARappel) {
  auto& b = B("ParcourirNotesDuDevoirCourantAvecEleve");
  auto* eleves = b.XiEleve();
  auto* notes = b.XiNoteDEleve();
  if (!eleves || !notes) return false;
  TSauvegardeCurseur garde(eleves);
  return ParcourirNotesDuDevoirCourant([&] {
    eleves->AccederParNumero(notes->ArticleCourant.NumeroEleve);
    return ARappel();
  });
}

bool ParcourirNotesDEleve(Cardinal ANumeroEleve, const TRappelParcours& ARappel) {
  auto* t = B("ParcourirNotesDEleve").XiNoteDEleve();
  if (!t) return false;
  TypeNoteDEleve cle;
  cle.NumeroEleve = ANumeroEleve;
  return ParcourirParCle(t, t->IndexParEleveEtDevoir(), cle, 1, ARappel);
}

bool ParcourirNotesEleveCourant(const TRappelParcours& ARappel) {
  auto* e = B("ParcourirNotesEleveCourant").XiEleve();
  return e && ParcourirNotesDEleve(e->NumArticleCourant, ARappel);
}

Cardinal NombreNotesEleveEntreLesDates(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin) {
  Cardinal r = 0;
  PourChaqueDateDeNote(B("NombreNotesEleveEntreLesDates"), ANumeroEleve, [&](TDateTime d) {
    if (d >= ADateDebut && d <= ADateFin) ++r;
  });
  return r;
}

Cardinal NombreNotesEleveCourantEntreLesDates(TDateTime ADateDebut, TDateTime ADateFin) {
  auto* e = B("NombreNotesEleveCourantEntreLesDates").XiEleve();
  return e ? NombreNotesEleveEntreLesDates(e->NumArticleCourant, ADateDebut, ADateFin) : 0;
}

TDateTime DateDerniereNoteEleve(Cardinal ANumeroEleve, TDateTime ADateMax) {
  TDateTime r = 0;
  PourChaqueDateDeNote(B("DateDerniereNoteEleve"), ANumeroEleve, [&](TDateTime d) {
    if (d > r && d <= ADateMax) r = d;
  });
  return r;
}

TDateTime DateDerniereNoteEleveCourant(TDateTime ADateMax) {
  auto* e = B("DateDerniereNoteEleveCourant").XiEleve();
  return e ? DateDerniereNoteEleve(e->NumArticleCourant, ADateMax) : 0;
}

bool AjouterNoteCouranteASerie(TypeDonneesSerieNotes& ADonnees) {
  auto* t = B("AjouterNoteCouranteASerie").XiNoteDEleve();
  if (t && ADonnees.Serie)
    business::assessment::AjouterNote(t->ArticleCourant.Note, 256, ADonnees.FacultatifNote, ADonnees.FacultatifBonus,
                                      false, business::assessment::TCalculMoyenne::GetBaremeNotation(), false,
                                      *ADonnees.Serie);
  return false;  // a walk's callback: go on
}

}  // namespace business::people

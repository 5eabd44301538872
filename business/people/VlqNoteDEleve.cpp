#include "business/people/VlqNoteDEleve.h"

#include <algorithm>

#include "business/assessment/VlqCalcul.h"
#include "business/assessment/VlqRelationDevoirService.h"
#include "business/people/VlqPeriodeNotation.h"
#include "model/queries/Requetes_Eleve.h"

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

// The current student's grade in the current assignment when he has a class
// on its date whose calculation periods hold the assignment (ANumeroClasse,
// unless 0, must be that class); the grade table's cursor comes back.
bool NoteRetenue(TBaseXiVlq& ABase, Cardinal ANumeroClasse, model::assessment::TypeNote& ANote);

}  // namespace

namespace {

// The rank of the student's grade in the assignment on the (assignment,
// student) index, or of the row after it.
Cardinal RangNote(model::assessment::TXiNoteDEleve& ATable, Cardinal ANumeroDevoir, Cardinal ANumeroEleve) {
  TypeNoteDEleve cle;
  cle.NumeroDevoir = ANumeroDevoir;
  cle.NumeroEleve = ANumeroEleve;
  return ATable.IndexParDevoirEtEleve()->RangArticle(&cle, 0, 2);
}

bool EstLaNote(const TypeNoteDEleve& ANote, Cardinal ANumeroDevoir, Cardinal ANumeroEleve) {
  return ANote.NumeroDevoir == ANumeroDevoir && ANote.NumeroEleve == ANumeroEleve;
}

}  // namespace

bool ChercherNoteDEleve(Cardinal ANumeroDevoir, Cardinal ANumeroEleve) {
  auto* t = B("ChercherNoteDEleve").XiNoteDEleve();
  if (!t || !t->AccederParRang(t->IndexParDevoirEtEleve(), RangNote(*t, ANumeroDevoir, ANumeroEleve))) return false;
  return EstLaNote(t->ArticleCourant, ANumeroDevoir, ANumeroEleve);
}

const TypeNoteDEleve* LireNoteDEleve(Cardinal ANumeroDevoir, Cardinal ANumeroEleve) {
  auto* t = B("LireNoteDEleve").XiNoteDEleve();
  if (!t) return nullptr;
  const TypeNoteDEleve* r =
      t->Lire(t->IndexParDevoirEtEleve()->NumeroDuRang(RangNote(*t, ANumeroDevoir, ANumeroEleve)));
  return r && EstLaNote(*r, ANumeroDevoir, ANumeroEleve) ? r : nullptr;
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

namespace {

bool NoteRetenue(TBaseXiVlq& ABase, Cardinal ANumeroClasse, model::assessment::TypeNote& ANote) {
  auto* devoirs = ABase.XiDevoir();
  auto* eleves = ABase.XiEleve();
  auto* notes = ABase.XiNoteDEleve();
  auto* requetes = ABase.RequetesEleve();
  if (!devoirs || !eleves || !notes || !requetes || !devoirs->NumArticleCourant || !eleves->NumArticleCourant)
    return false;
  {
    TSauvegardeCurseur garde(notes);
    if (!ChercherNoteDEleve(devoirs->NumArticleCourant, eleves->NumArticleCourant)) return false;
    ANote = notes->ArticleCourant.Note;
  }
  const Cardinal classe =
      requetes->NumeroClasseDeLEleveNumeroALaDate(eleves->NumArticleCourant, devoirs->ArticleCourant.DateDevoir);
  if (!classe || (ANumeroClasse && classe != ANumeroClasse)) return false;
  return ParcourirPeriodesDuDevoirCourant(&classe, eleves->NumArticleCourant);
}

}  // namespace

bool EleveCourantANoteAuDevoirCourant() {
  model::assessment::TypeNote note = 0;
  return NoteRetenue(B("EleveCourantANoteAuDevoirCourant"), 0, note) && business::assessment::EstUneNote(note);
}

bool EleveCourantAUneNoteAuDevoirCourant(Cardinal ANumeroClasse) {
  model::assessment::TypeNote note = 0;
  return NoteRetenue(B("EleveCourantAUneNoteAuDevoirCourant"), ANumeroClasse, note);
}

bool AjouterNoteCouranteASerie(TypeDonneesSerieNotes& ADonnees) {
  auto* t = B("AjouterNoteCouranteASerie").XiNoteDEleve();
  if (t && ADonnees.Serie)
    business::assessment::AjouterNote(t->ArticleCourant.Note, 256, ADonnees.FacultatifNote, ADonnees.FacultatifBonus,
                                      false, business::assessment::TCalculMoyenne::GetBaremeNotation(), false,
                                      *ADonnees.Serie);
  return false;  // a walk's callback: go on
}

void InstallerTestsDesDevoirs() {
  business::assessment::TTestsDevoirs t;
  t.DevoirCourantDansLaPeriodeCalcul = [](Cardinal AClasse) { return ParcourirPeriodesDuDevoirCourant(&AClasse); };
  t.DevoirCourantConcerneLEleveCourant = &EleveCourantAUneNoteAuDevoirCourant;
  t.ElevesNotesDuDevoir = [](Cardinal ADevoir, TCardinalDynArray& AEleves) {
    if (auto* notes = B("ElevesNotesDuDevoir").XiNoteDEleve()) {
      const TCardinalDynArray eleves = notes->NumerosElevesDeDevoirNumero(ADevoir);
      AEleves.insert(AEleves.end(), eleves.begin(), eleves.end());
    }
  };
  t.PeriodeNotationDeLaDate = [](TypeGenreNotation AGenre, TDateTime ADate) {
    Cardinal n = 0;
    return PeriodeNotationDeLaDate(n, AGenre, ADate) ? n : 0;
  };
  t.AjouterNotesDuDevoirCourant = [](business::assessment::TypeTableauDeNotes& ASerie) {
    TypeDonneesSerieNotes donnees;
    donnees.Serie = &ASerie;
    ParcourirNotesDuDevoirCourant([&] { return AjouterNoteCouranteASerie(donnees); });
  };
  business::assessment::InstallerTestsDevoirs(t);
}

}  // namespace business::people

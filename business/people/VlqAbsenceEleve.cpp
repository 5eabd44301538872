#include "business/people/VlqAbsenceEleve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "business/assessment/ServiceVlq_JourFerie.h"
#include "business/assessment/VlqCours.h"
#include "business/assessment/VlqHeures.h"
#include "business/people/ServiceVlq_AbsenceEleve.h"
#include "business/people/VlqDispense.h"
#include "business/people/VlqMotifAbsenceEleve.h"
#include "business/people/VlqSuiviAbsenceRetard.h"
#include "core/BoiteMessage.h"
#include "core/Chaines.h"
#include "core/ChainesRessources.h"
#include "core/Traduction.h"
#include "model/assessment/TableVlq_JourFerie.h"
#include "model/params/ParametresVLQ_Absence.h"
#include "model/queries/Requetes_Cours.h"
#include "model/queries/Requetes_Places.h"
#include "objectdb/NetBase.h"
#include "platform/Horloge.h"

namespace business::people {

namespace {

using model::params::TParametresGrille;
using model::params::TypeDemiJournee;
using model::schoollife::TXiAbsenceEleve;
using core::Integer;

[[maybe_unused]] const bool kTextesDeclares = [] {
  core::DeclarerTexteParDefaut(u"EcnAffGrilleAbsRetEleveDu", u"du");
  core::DeclarerTexteParDefaut(u"EcnAffGrilleAbsRetEleveAu", u"au");
  core::DeclarerTexteParDefaut(u"EcnAffGrilleAbsRetEleveA", u"à");
  core::DeclarerTexteParDefaut(u"EcnAffGrilleAbsRetEleveLe", u"le");
  core::DeclarerTexteParDefaut(u"EcnAffGrilleAbsRetEleveDe", u"de");
  core::DeclarerTexteParDefaut(u"VlqAbsenceDepuis", u"depuis");
  core::DeclarerTexteParDefaut(u"EcnAffGrilleAbsRetEleveFermerAbsenceProf", u"Voulez-vous fermer cette absence ?");
  return true;
}();

constexpr Cardinal kToutes = kPlaceFinAbsenceOuverte;

TBaseXiVlq& B(const char* AOperation) { return BaseXiVlqCourante(AOperation); }

TXiAbsenceEleve& Table(TBaseXiVlq& ABase, const char* AOperation) {
  TXiAbsenceEleve* t = ABase.XiAbsenceEleve();
  if (!t) throw std::logic_error(std::string(AOperation) + " : aucune table des absences");
  return *t;
}
TXiAbsenceEleve& Table(const char* AOperation) { return Table(B(AOperation), AOperation); }

TypeAbsenceEleve Get(const char* AOperation, Cardinal ANumero) { return Table(AOperation).Get(ANumero); }

const TypeAbsenceEleve* Lire(const char* AOperation, Cardinal ANumero) {
  const TXiAbsenceEleve* t = B(AOperation).XiAbsenceEleve();
  return t && ANumero ? t->Lire(ANumero) : nullptr;
}

// The grid and year values every count reads, taken once per call.
struct TCalendrier {
  const TParametresGrille* Grille = nullptr;
  Cardinal Ppj = 0;
  Cardinal Pdj = 0;
  TDateTime Debut = 0;  // the day of annual place 0
  bool AvecFeries = false;

  explicit TCalendrier(const TBaseXiVlq& ABase) {
    Grille = ABase.ParametresGrille();
    if (Grille) {
      Ppj = Grille->PlacesParJour();
      Pdj = Grille->PlaceDemiJournee();
    }
    if (ABase.ParametresAnnee()) Debut = ABase.ParametresAnnee()->DateDebutPremiereSemaine();
    const auto* feries = ABase.XiJourFerie();
    AvecFeries = feries && feries->NombreArticles() != 0;
    // As JourHebdoEnJourZkT: the weekday less the closed days before it, in one pass.
    core::Integer fermes = 0;
    for (core::Integer h = 0; Grille && h < 7; ++h) {
      ZkT[h] = h - fermes;
      fermes += Grille->EstOuvertHebdo(h) ? 0 : 1;
    }
  }
  core::Integer ZkT[7] = {};  // the timetable day of each weekday
  bool Valide() const { return Grille && Ppj > 0; }
  Cardinal Jour(Cardinal APlace) const { return Ppj ? APlace / Ppj : 0; }
  TDateTime DateDeJour(Cardinal AJour) const { return Debut + AJour; }
  TDateTime Date(Cardinal APlace) const { return DateDeJour(Jour(APlace)); }
  Cardinal PremierePlace(Cardinal AJour) const { return AJour * Ppj; }
  core::Integer Hebdo(Cardinal AJour) const { return Grille->DateEnJourHebdo(DateDeJour(AJour)); }
  // The day's weekday is open in AJoursOuvres.
  bool Ouvert(Cardinal AJour, const TypeJoursOuvres& AJoursOuvres) const {
    const core::Integer h = Hebdo(AJour);
    return h >= 0 && h < 7 && AJoursOuvres[static_cast<size_t>(h)];
  }
  bool Ferie(Cardinal AJour) const { return AvecFeries && business::assessment::EstUnJourFerie(DateDeJour(AJour)); }
  // An open weekday that is no holiday.
  bool Travaille(Cardinal AJour, const TypeJoursOuvres& AJoursOuvres) const {
    return Ouvert(AJour, AJoursOuvres) && !Ferie(AJour);
  }
  // What the counts read of one day, its weekday found once.
  struct TJour {
    bool Ouvert = false, Ferie = false, MatinLibre = false, ApresMidiLibre = false;
  };
  // AHebdo: the day's weekday, which the walks step from day to day.
  TJour InfosJour(Cardinal AJour, core::Integer AHebdo, const TypeJoursOuvres& AJoursOuvres,
                  const TypeDemiJoursLibres& AJoursLibres) const {
    TJour j;
    const core::Integer h = AHebdo;
    if (h < 0 || h >= 7) return j;
    j.Ouvert = AJoursOuvres[static_cast<size_t>(h)];
    if (!j.Ouvert) return j;
    j.Ferie = Ferie(AJour);
    const core::Integer zkt = ZkT[h];
    if (zkt >= 0 && zkt < 7) {
      j.MatinLibre = AJoursLibres[0][static_cast<size_t>(zkt)];
      j.ApresMidiLibre = AJoursLibres[1][static_cast<size_t>(zkt)];
    }
    return j;
  }
};

Integer PlaceMaintenant() {
  return business::assessment::PlaceAnnuelleDeDateHeure(platform::HorlogeCourante().Maintenant());
}

// The last worked place at or before APlace, 0 when none.
Cardinal DernierePlaceTravailleeAvant(Integer APlace) {
  for (Integer q = APlace; q > 0; --q)
    if (PlaceAnnuelleTravaillee(static_cast<Cardinal>(q))) return static_cast<Cardinal>(q);
  return 0;
}

Cardinal FinReelle(const TypeAbsenceEleve& AAbsence, bool ADepuisPlacePrecedente = false) {
  if (AAbsence.PlaceFin != kPlaceFinAbsenceOuverte) return AAbsence.PlaceFin;
  return DernierePlaceTravailleeAvant(PlaceMaintenant() - (ADepuisPlacePrecedente ? 1 : 0));
}

Cardinal Eleve(const TBaseXiVlq& ABase) { return ABase.XiEleve() ? ABase.XiEleve()->NumArticleCourant : 0; }

// The student's absences from APlaceDebut on, in order, read in place for
// AVisiter(number, row) until it answers true; no cursor moves.
template <class F>
bool VisiterAbsencesDEleve(const TXiAbsenceEleve& ATable, Cardinal ANumeroEleve, F&& AVisiter) {
  TypeAbsenceEleve cle;
  cle.NumeroEleve = ANumeroEleve;
  objectdb::TypeXiSearch_ curseur;
  curseur.InitSearch(ATable.IndexParEleveEtPlaceDebut(), &cle, 1);
  while (curseur.Next()) {
    const TypeAbsenceEleve& a = *ATable.Lire(curseur.FNumero);
    if (a.NumeroEleve != ANumeroEleve) break;
    if (AVisiter(curseur.FNumero, a)) return true;
  }
  return false;
}

TCardinalDynArray NumerosDEleve(const TXiAbsenceEleve& ATable, Cardinal ANumeroEleve) {
  TCardinalDynArray r;
  VisiterAbsencesDEleve(ATable, ANumeroEleve, [&](Cardinal n, const TypeAbsenceEleve&) {
    r.push_back(n);
    return false;
  });
  return r;
}

// Every absence's number, ident order.
TCardinalDynArray NumerosDesAbsences(TXiAbsenceEleve& ATable) {
  TCardinalDynArray r;
  ParcourirTable(&ATable, [&] {
    r.push_back(ATable.NumArticleCourant);
    return false;
  });
  return r;
}

// Runs AAction with the absence cursor on each number still in the table;
// the cursor comes back.
template <class F>
void PourChaque(TXiAbsenceEleve& ATable, const TCardinalDynArray& ANumeros, F&& AAction) {
  TSauvegardeCurseur garde(&ATable);
  for (const Cardinal n : ANumeros) {
    if (!ATable.Lire(n)) continue;
    ATable.AccederParNumero(n);
    AAction(n, ATable.ArticleCourant);
  }
}

// ---- counts ----

// The days [D1, D2] and places [s, e] of the window, e included, both ends
// moved onto worked days; false when none is left.
bool BornesTravaillees(const TCalendrier& C, const TypeAbsenceEleve& AAbsence, Cardinal AW1, Cardinal AW2,
                       const TypeJoursOuvres& AJoursOuvres, Cardinal& AJour1, Cardinal& AJour2, Cardinal& s,
                       Cardinal& e) {
  const Cardinal fin = FinReelle(AAbsence);
  s = std::max(AAbsence.PlaceDebut, AW1);
  const Cardinal r = std::min(AW2, fin);
  if (r < s) return false;
  e = r;
  AJour1 = C.Jour(s);
  AJour2 = C.Jour(e);
  if (!C.Travaille(AJour2, AJoursOuvres)) {
    do {
      if (AJour2 == 0 || AJour2 <= AJour1) return false;
      --AJour2;
    } while (!C.Travaille(AJour2, AJoursOuvres));
    e = C.PremierePlace(AJour2) + C.Ppj - 1;
  }
  if (!C.Travaille(AJour1, AJoursOuvres)) {
    while (AJour1 < AJour2 && !C.Travaille(AJour1, AJoursOuvres)) ++AJour1;
    s = C.PremierePlace(AJour1);
  }
  return true;
}

bool AvecCours(const TBaseXiVlq& ABase) {
  const auto* p = ABase.ParametresAbsence();
  return p && p->PriseEnCompteCoursCalculDansDJ();
}

// Whether the morning and the afternoon count as far as the lessons go.
void Drapeaux(bool AAvecCours, const TCalendrier& C, Cardinal AEleve, Cardinal AJour, bool& AMatin,
              bool& AApresMidi) {
  AMatin = AApresMidi = true;
  if (AAvecCours) CoursDeLEleveDansLesDemiJournees(AEleve, C.DateDeJour(AJour), AMatin, AApresMidi);
}

// The student has an exemption: only then are its places looked for.
bool ADesDispenses(const TBaseXiVlq& ABase, Cardinal AEleve) {
  const auto* t = ABase.XiDispense();
  if (!t || t->NombreArticles() == 0) return false;
  model::schoollife::TypeDispense cle;
  cle.NumeroEleve = AEleve;
  objectdb::TypeXiSearch_ curseur;
  curseur.InitSearch(t->IndexParEleveMatiereDateDebutEtDateFin(), &cle, 1);
  return curseur.Next() && t->Lire(curseur.FNumero)->NumeroEleve == AEleve;
}

Cardinal BrutesAbsence(const TBaseXiVlq& ABase, const TypeAbsenceEleve& AAbsence, Cardinal AW1, Cardinal AW2,
                       const TypeDemiJoursLibres& AJoursLibres, const TypeJoursOuvres& AJoursOuvres) {
  const TCalendrier C(ABase);
  if (!C.Valide()) return 0;
  const Cardinal fin = FinReelle(AAbsence);
  Cardinal s = std::max(AAbsence.PlaceDebut, AW1);
  if (std::min(AW2, fin) < s) return 0;
  // The exclusive end, as the stored counts have always taken it: the
  // window's own end place is left out.
  Cardinal e = fin == kToutes ? kToutes : std::min(AW2, fin + 1);
  Cardinal j1 = C.Jour(s), j2 = e == 0 ? j1 : C.Jour(e - 1);
  if (!C.Travaille(j2, AJoursOuvres)) {
    do {
      if (j2 <= j1) return 0;
      --j2;
    } while (!C.Travaille(j2, AJoursOuvres));
    e = C.PremierePlace(j2) + C.Ppj - 1;
  }
  if (!C.Travaille(j1, AJoursOuvres)) {
    while (j1 < j2 && !C.Travaille(j1, AJoursOuvres)) ++j1;
    s = C.PremierePlace(j1);
  }
  const bool avecCours = AvecCours(ABase);
  Cardinal n = 0;
  core::Integer hebdo = C.Hebdo(j1);
  for (Cardinal d = j1; d <= j2; ++d, hebdo = hebdo == 6 ? 0 : hebdo + 1) {
    const TCalendrier::TJour jour = C.InfosJour(d, hebdo, AJoursOuvres, AJoursLibres);
    if (!jour.Ouvert || jour.Ferie) continue;
    const Cardinal premiere = C.PremierePlace(d);
    const Cardinal m = d == j1 ? s : premiere;
    const Cardinal o = d == j2 ? e : premiere + C.Ppj;
    bool matin = true, apresMidi = true;
    Drapeaux(avecCours, C, AAbsence.NumeroEleve, d, matin, apresMidi);
    if (matin && m < premiere + C.Pdj && !jour.MatinLibre) ++n;
    if (apresMidi && premiere + C.Pdj < o && !jour.ApresMidiLibre) ++n;
  }
  return n;
}

// round(A / B), halves to even.
Cardinal ArrondiPair(core::UInt64 A, core::UInt64 B) {
  if (B == 0) return 0;
  core::UInt64 q = A / B;
  const core::UInt64 reste = A % B;
  if (2 * reste > B || (2 * reste == B && (q & 1))) ++q;
  return static_cast<Cardinal>(q);
}

Cardinal CalculeesAbsence(const TBaseXiVlq& ABase, const TypeAbsenceEleve& AAbsence, Cardinal AW1, Cardinal AW2,
                          const TypeDemiJoursLibres& AJoursLibres, const TypeJoursOuvres& AJoursOuvres) {
  const TCalendrier C(ABase);
  if (!C.Valide()) return 0;
  Cardinal j1 = 0, j2 = 0, s = 0, r = 0;
  if (!BornesTravaillees(C, AAbsence, AW1, AW2, AJoursOuvres, j1, j2, s, r)) return 0;
  const Cardinal ppj = C.Ppj, pdj = std::min(C.Pdj, C.Ppj);
  const bool avecCours = AvecCours(ABase);
  Cardinal L = 0, M = 0;
  core::Integer hebdo = C.Hebdo(j1);
  for (Cardinal d = j1; d <= j2; ++d, hebdo = hebdo == 6 ? 0 : hebdo + 1) {
    const TCalendrier::TJour jour = C.InfosJour(d, hebdo, AJoursOuvres, AJoursLibres);
    if (!jour.Ouvert || jour.Ferie) continue;
    bool matin = true, apresMidi = true;
    Drapeaux(avecCours, C, AAbsence.NumeroEleve, d, matin, apresMidi);
    matin = matin && !jour.MatinLibre;
    apresMidi = apresMidi && !jour.ApresMidiLibre;
    const Cardinal premiere = C.PremierePlace(d), derniere = premiere + ppj - 1, t = premiere + pdj;
    if (j1 == j2) {
      if (matin && s < t) L += r < t ? r - s + 1 : t - s;
      if (apresMidi && r >= t) M += r - std::max(t, s) + 1;
    } else if (d == j1 && s != premiere) {
      if (s < t) {
        if (matin) L += t - s;
        if (apresMidi) M += ppj - pdj;
      } else if (apresMidi) {
        M += derniere - s + 1;
      }
    } else if (d == j2 && r != derniere) {
      if (r >= t) {
        if (matin) L += pdj;
        if (apresMidi) M += r - t + 1;
      } else if (matin) {
        L += r - premiere + 1;
      }
    } else {
      if (matin) L += pdj;
      if (apresMidi) M += ppj - pdj;
    }
  }
  Cardinal x = 0, xm = 0;
  if (ADesDispenses(ABase, AAbsence.NumeroEleve))
    PlacesExempteesEleve(AAbsence.NumeroEleve, business::assessment::DateHeureDePlaceAnnuelle(s, false),
                         business::assessment::DateHeureDePlaceAnnuelle(r + 1, false), x, xm);
  if (xm <= L) L -= xm;
  if (x >= xm && x - xm <= M) M -= x - xm;
  // L x 100 / PDJ + M x 100 / (PPJ - PDJ) over one denominator, rounded once.
  const core::UInt64 pm = pdj, pa = ppj - pdj;
  if (pm == 0) return ArrondiPair(core::UInt64{M} * 100, pa);
  if (pa == 0) return ArrondiPair(core::UInt64{L} * 100, pm);
  return ArrondiPair(core::UInt64{L} * 100 * pa + core::UInt64{M} * 100 * pm, pm * pa);
}

const TypeDemiJoursLibres& JoursLibres(const TBaseXiVlq& ABase) { return ABase.ParametresGrille()->JoursLibres(); }
const TypeJoursOuvres& JoursOuvres(const TBaseXiVlq& ABase) { return ABase.ParametresGrille()->JoursOuvres(); }

Cardinal BrutesEntiere(const TBaseXiVlq& ABase, const TypeAbsenceEleve& A, Cardinal AW1 = 0, Cardinal AW2 = kToutes) {
  if (!ABase.ParametresGrille()) return 0;
  return BrutesAbsence(ABase, A, AW1, AW2, JoursLibres(ABase), JoursOuvres(ABase));
}

Cardinal CalculeesEntiere(const TBaseXiVlq& ABase, const TypeAbsenceEleve& A, Cardinal AW1 = 0,
                          Cardinal AW2 = kToutes) {
  if (!ABase.ParametresGrille()) return 0;
  return CalculeesAbsence(ABase, A, AW1, AW2, JoursLibres(ABase), JoursOuvres(ABase));
}

Cardinal Duree(const TBaseXiVlq& ABase, const TypeAbsenceEleve& A) {
  if (MotifEstUneDispense(A.NumeroMotif)) return 0;
  const auto* p = ABase.ParametresAbsence();
  if (p && p->DemiJourneeBruteBulletin()) return BrutesEntiere(ABase, A) * 100;
  return CalculeesEntiere(ABase, A);
}

Cardinal PlacesTravailleesEntre(Cardinal ADebut, Cardinal AFin) {
  Cardinal n = 0;
  for (Cardinal q = ADebut; q <= AFin && q != kToutes; ++q) n += PlaceAnnuelleTravaillee(q) ? 1 : 0;
  return n;
}

bool PartageeAvecPrecedente(TBaseXiVlq& ABase, const TypeAbsenceEleve& AAbsence) {
  const TXiAbsenceEleve& t = Table(ABase, "DemiJourneePartageeAvecAbsencePrecedente");
  const auto* places = ABase.RequetesPlaces();
  if (!places) return false;
  const Cardinal eleve = Eleve(ABase);
  const TypeAbsenceEleve* precedente = nullptr;
  VisiterAbsencesDEleve(t, AAbsence.NumeroEleve, [&](Cardinal, const TypeAbsenceEleve& a) {
    if (a.PlaceDebut >= AAbsence.PlaceDebut) return true;
    precedente = &a;
    return false;
  });
  if (!precedente || precedente->NumeroEleve != eleve) return false;
  return places->PremierePlaceDemiJourneeDePlaceAnnuelle(AAbsence.PlaceDebut) ==
             places->PremierePlaceDemiJourneeDePlaceAnnuelle(FinReelle(*precedente)) &&
         !MotifEstUneDispense(precedente->NumeroMotif);
}

Cardinal BulletinEntre(TBaseXiVlq& ABase, const TypeAbsenceEleve& A, Cardinal AW1, Cardinal AW2) {
  const Cardinal fin = FinReelle(A);
  const Cardinal s = std::max(A.PlaceDebut, AW1), r = std::min(AW2, fin);
  if (r < s) return 0;
  const Cardinal b = A.DemiJourneesBulletin;
  const Cardinal brutes = BrutesEntiere(ABase, A) * 100;
  if (s != A.PlaceDebut || r != fin) {
    if (b == brutes) return BrutesEntiere(ABase, A, AW1, AW2) * 100;
    if (b == CalculeesEntiere(ABase, A)) return CalculeesEntiere(ABase, A, AW1, AW2);
    const Cardinal total = PlacesTravailleesEntre(A.PlaceDebut, fin);
    return ArrondiPair(core::UInt64{b} * PlacesTravailleesEntre(s, r), total);
  }
  if (b != brutes) return b;
  if (PartageeAvecPrecedente(ABase, A)) return b < 100 ? 0 : b - 100;
  return b;
}

// ---- lessons ----

// The lessons of the student's classes and groups on ADate, each once.
TCardinalDynArray CoursDesClassesEtGroupes(Cardinal ANumeroEleve, Cardinal APlaceDebut, Cardinal APlaceFin) {
  TCardinalDynArray cours =
      business::assessment::TCours::GetListeArticleDELeveSurLaPeriode(ANumeroEleve, APlaceDebut, APlaceFin, false);
  std::sort(cours.begin(), cours.end());
  cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
  return cours;
}

// For each absent place of [s, r] in a week where the lesson is held, not
// cancelled, starts on a valid place and does not exempt the student, and
// which the lesson's places cover: AAjouter(lesson, places).
template <class F>
void VisiterPlacesDeCours(TBaseXiVlq& ABase, Cardinal AEleve, Cardinal s, Cardinal r, F&& AAjouter) {
  const TCalendrier C(ABase);
  auto* places = ABase.RequetesPlaces();
  auto* requetesCours = ABase.RequetesCours();
  const auto* tc = ABase.XiCours();
  if (!C.Valide() || !places || !tc || r < s) return;
  const Cardinal psc = C.Grille->PlacesParSemaineComplete();
  if (psc == 0) return;
  for (const Cardinal nc : CoursDesClassesEtGroupes(AEleve, s, r)) {
    const auto* c = tc->Lire(nc);
    if (!c) continue;
    const Cardinal hebdoCours = places->PlaceZkTEnPlaceHebdo(c->Place);
    Cardinal n = 0;
    for (Cardinal semaine = s / psc + 1; semaine <= r / psc + 1 && semaine <= 55; ++semaine) {
      if (!c->DomaineCours.Contient(static_cast<Integer>(semaine))) continue;
      if (requetesCours && requetesCours->CoursEstAnnuleSurSemaine(nc, static_cast<Integer>(semaine))) continue;
      const Cardinal debut = hebdoCours + psc * (semaine - 1);
      if (!places->PlaceAnnuelleValide(debut)) continue;
      if (TDispense::IlExisteUneDispensePourEleveNumeroPourCoursNumeroSurLaSemaine(AEleve, nc,
                                                                                   static_cast<Integer>(semaine)))
        continue;
      const Cardinal fin = debut + c->Duree - 1;
      const Cardinal a = std::max(debut, s), b = std::min(fin, r);
      if (c->Duree > 0 && a <= b) n += b - a + 1;
    }
    if (n) AAjouter(nc, *c, n);
  }
}

Cardinal PlacesCoursEntre(TBaseXiVlq& ABase, const TypeAbsenceEleve& A, Cardinal AW1, Cardinal AW2) {
  const Cardinal s = std::max(A.PlaceDebut, AW1), r = std::min(AW2, FinReelle(A));
  Cardinal total = 0;
  VisiterPlacesDeCours(ABase, A.NumeroEleve, s, r, [&](Cardinal, const auto&, Cardinal n) { total += n; });
  return total;
}

TCardinalDynArray PlacesParMatiereEntre(TBaseXiVlq& ABase, Cardinal AW1, Cardinal AW2) {
  const auto* matieres = ABase.XiMatiere();
  TCardinalDynArray compte(matieres ? matieres->NombreArticles() : 0, 0);
  if (compte.empty()) return compte;
  TXiAbsenceEleve& t = Table(ABase, "PlacesParMatiereAbsenceCourante");
  const TypeAbsenceEleve entiere = t.ArticleCourant;
  ParcourirDemiJourneesAbsenceCourante([&] {
    const TypeAbsenceEleve& tranche = t.ArticleCourant;
    const Cardinal s = std::max(tranche.PlaceDebut, AW1), r = std::min(AW2, FinReelle(tranche));
    if (r < s || !PlaceAnnuelleTravaillee(tranche.PlaceDebut)) return false;
    VisiterPlacesDeCours(ABase, entiere.NumeroEleve, s, r, [&](Cardinal, const auto& c, Cardinal n) {
      const bool permanence = c.StatutCours == model::assessment::TypeStatutCours::CoursPermanence;
      Cardinal rang = 1;
      if (!permanence && c.NumeroMatiere) rang = matieres->IndexParLibelleEtCode()->RangDuNumero(c.NumeroMatiere);
      if (rang == 0) rang = 1;
      if (rang <= compte.size()) compte[rang - 1] += n;
    });
    return false;
  });
  return compte;
}

// ---- texts ----

String Decimal(Cardinal AValeur) {
  const std::string s = std::to_string(AValeur);
  return String(s.begin(), s.end());
}

String DeuxChiffres(int AValeur) { return (AValeur < 10 ? u"0" : u"") + Decimal(static_cast<Cardinal>(AValeur)); }

String JourMois(TDateTime ADate) {
  int a = 0, m = 0, j = 0;
  platform::DecoderDate(ADate, a, m, j);
  return DeuxChiffres(j) + u"/" + DeuxChiffres(m);
}

String HeureFin(const TBaseXiVlq& ABase, Cardinal AFin) {
  const Cardinal ppj = TCalendrier(ABase).Ppj;
  if (ppj == 0) return String();
  return business::assessment::StrLibelleHeureDebutPlace(AFin % ppj == ppj - 1 ? ppj : (AFin + 1) % ppj);
}

String Rogne(String ATexte) {
  core::TMethodesChaine::CompterEtEnleverLesBlancsAuDebutEtALaFin(ATexte);
  return ATexte;
}

bool ADesBlancsOuControles(const String& ATexte) {
  return std::any_of(ATexte.begin(), ATexte.end(), [](char16_t c) { return c <= u' '; });
}

// ---- writes ----

bool Confirmer(const String& AQuestion) {
  return core::AfficherBoiteMessage(true, AQuestion, String(), core::TZkTMsgDlgType::MDTConfirmation, 1 | 2) ==
         core::mrYes;
}

bool EnConversion() {
  const objectdb::TNetBase* net = business::assessment::BaseVlq().NetBase;
  return net && net->EnConversion();
}

void Supprimer(Cardinal ANumero, bool AvecRepas) { SupprimerAbsenceEleve(ANumero, AvecRepas); }

}  // namespace

// ---- TAbsence ----

bool TAbsence::Existe(Cardinal ANumero) { return Lire("TAbsence.Existe", ANumero) != nullptr; }

Cardinal TAbsence::GetArticleNumero(const TypeAbsenceEleve& AAbsenceEleve) {
  return GetArticleNumero(model::queries::TContexteBaseCourante::RangBaseCourante(), AAbsenceEleve);
}

Cardinal TAbsence::GetArticleNumero(Cardinal A_IBase, const TypeAbsenceEleve& AAbsenceEleve) {
  TXiAbsenceEleve* t = BaseXiVlqDeRang(A_IBase, "TAbsence.GetArticleNumero").XiAbsenceEleve();
  return t ? t->NumeroArticleDEleveEtPlaceDebut(AAbsenceEleve.NumeroEleve, AAbsenceEleve.PlaceDebut) : 0;
}

TCardinalDynArray TAbsence::ListeAbsencesDEleveEntreLesPlaces(Cardinal ANumeroEleve, Cardinal APlaceDebut,
                                                              Cardinal APlaceFin) {
  TCardinalDynArray r;
  VisiterAbsencesDEleve(Table("TAbsence.ListeAbsencesDEleveEntreLesPlaces"), ANumeroEleve,
                        [&](Cardinal n, const TypeAbsenceEleve& a) {
                          if (a.PlaceDebut > APlaceFin) return true;
                          if (a.PlaceFin >= APlaceDebut) r.push_back(n);
                          return false;
                        });
  return r;
}

TCardinalDynArray TAbsence::ListeAbsencesDEleve(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin) {
  TBaseXiVlq& b = B("TAbsence.ListeAbsencesDEleve");
  const TCalendrier C(b);
  TCardinalDynArray r;
  VisiterAbsencesDEleve(Table(b, "TAbsence.ListeAbsencesDEleve"), ANumeroEleve,
                        [&](Cardinal n, const TypeAbsenceEleve& a) {
                          if (C.Date(a.PlaceDebut) > ADateFin) return true;
                          if (C.Date(FinReelle(a)) >= ADateDebut) r.push_back(n);
                          return false;
                        });
  return r;
}

TCardinalDynArray TAbsence::ListeAbsencesDEleveEntreLesDates(Cardinal ANumeroEleve, TDateTime ADateDebut,
                                                             TDateTime ADateFin) {
  TBaseXiVlq& b = B("TAbsence.ListeAbsencesDEleveEntreLesDates");
  const TCalendrier C(b);
  TCardinalDynArray r;
  VisiterAbsencesDEleve(Table(b, "TAbsence.ListeAbsencesDEleveEntreLesDates"), ANumeroEleve,
                        [&](Cardinal n, const TypeAbsenceEleve& a) {
                          if (C.Date(a.PlaceDebut) > ADateFin) return true;
                          if (C.Date(a.PlaceDebut) >= ADateDebut && C.Date(FinReelle(a)) <= ADateFin) r.push_back(n);
                          return false;
                        });
  return r;
}

TCardinalDynArray TAbsence::ListeMatieresAbsence(Cardinal ANumero) {
  const TypeAbsenceEleve a = Get("TAbsence.ListeMatieresAbsence", ANumero);
  const auto* tc = B("TAbsence.ListeMatieresAbsence").XiCours();
  TCardinalDynArray r;
  if (!tc) return r;
  for (const Cardinal nc : business::assessment::TCours::GetListeArticleDELeveSurLaPeriode(
           a.NumeroEleve, a.PlaceDebut, FinReelle(a), true)) {
    const auto* c = tc->Lire(nc);
    if (c && c->NumeroMatiere && std::find(r.begin(), r.end(), c->NumeroMatiere) == r.end())
      r.push_back(c->NumeroMatiere);
  }
  return r;
}

bool TAbsence::AbsenceSurPeriode(Cardinal ANumero, const TypeDatePeriode& LaPeriode) {
  TBaseXiVlq& b = B("TAbsence.AbsenceSurPeriode");
  const TypeAbsenceEleve a = Table(b, "TAbsence.AbsenceSurPeriode").Get(ANumero);
  const TCalendrier C(b);
  return C.Date(FinReelle(a)) >= LaPeriode.Debut && C.Date(a.PlaceDebut) <= LaPeriode.Fin;
}

bool TAbsence::AbsenceDansCritereExtraction(Cardinal ANumero, const TypeCritereAbsence& Critere) {
  TBaseXiVlq& b = B("TAbsence.AbsenceDansCritereExtraction");
  TXiAbsenceEleve& t = Table(b, "TAbsence.AbsenceDansCritereExtraction");
  const TypeAbsenceEleve a = t.Get(ANumero);
  if (!AbsenceSurPeriode(ANumero, Critere.PeriodeNotation)) return false;
  if (!Critere.QueCriterePeriode) {
    if (Critere.RechercheMotif) {
      Integer position = 0;
      if (!core::TrouverIndiceTableauNonTrie(Critere.ListeMotif, a.NumeroMotif, position)) return false;
    }
    if (Critere.AvecDuree) {
      // Measured on this absence over the criterion's own period.
      TSauvegardeCurseur garde(&t);
      t.AccederParNumero(ANumero);
      auto* places = b.RequetesPlaces();
      const Integer w1 = places ? places->DateEnPlaceAnnuelle(Critere.PeriodeNotation.Debut) : 0;
      const Integer w2 = places ? places->DateEnPlaceAnnuelle(Critere.PeriodeNotation.Fin + 1) - 1 : 0;
      const Cardinal W1 = static_cast<Cardinal>(std::max<Integer>(w1, 0));
      const Cardinal W2 = w2 < 0 ? 0 : static_cast<Cardinal>(w2);
      Cardinal mesure = 0;
      Cardinal seuil = Critere.DureeMinAbs;
      switch (Critere.ChoixUnite) {
        case TypeChoixComptabilisation::HeuresDeCours:
          mesure = PlacesCoursEntre(b, a, W1, W2);
          seuil *= b.ParametresGrille() ? b.ParametresGrille()->PlacesParSequence() : 0;
          break;
        case TypeChoixComptabilisation::DemiJBrutes: mesure = BrutesEntiere(b, a, W1, W2); break;
        case TypeChoixComptabilisation::DemiJCalculees:
          mesure = CalculeesEntiere(b, a, W1, W2);
          seuil *= 100;
          break;
        case TypeChoixComptabilisation::DemiJBulletin:
          mesure = BulletinEntre(b, a, W1, W2);
          seuil *= 100;
          break;
      }
      if (!(seuil < mesure)) return false;
    }
    if (!ReponseAcceptee(Critere.Recevabilite, a.MotifRecevable) ||
        !ReponseAcceptee(Critere.EstMotifSante, a.CauseSante) ||
        !ReponseAcceptee(Critere.EstHorsEtab, a.HorsEtablissement))
      return false;
    if (Critere.AvecMinEnvoi &&
        NombreLettresEnvoyees(model::schoollife::TypeGenreSuivi::SuiviAbsence, ANumero, true) < Critere.NbMinEnvoi)
      return false;
    if (Critere.AvecReponse) {
      TSauvegardeCurseur garde(&t);
      t.AccederParNumero(ANumero);
      if (AbsenceCouranteASuiviAvecReponse()) return false;
    }
  }
  if (!ReponseAcceptee(Critere.RA, a.Reglee)) return false;
  if (Critere.EnvoiUrgent)
    return a.DateEcheance != 0 && std::floor(platform::HorlogeCourante().Maintenant()) >= a.DateEcheance;
  return true;
}

Cardinal TAbsence::NombreDAbsencesDeLEleveSurLaPeriode(Cardinal ANumeroEleve, TDateTime ADateDebut,
                                                        TDateTime ADateFin) {
  TypeCritereAbsence critere;
  critere.PeriodeNotation = {ADateDebut, ADateFin};
  Cardinal n = 0;
  for (const Cardinal a : ListeAbsencesDEleve(ANumeroEleve, ADateDebut, ADateFin))
    n += AbsenceDansCritereExtraction(a, critere) ? 1 : 0;
  return n;
}

Cardinal TAbsence::PlaceFinReelle(Cardinal ANumero) { return FinReelle(Get("TAbsence.PlaceFinReelle", ANumero)); }

String TAbsence::StrHeureDebut(Cardinal ANumero) {
  TBaseXiVlq& b = B("TAbsence.StrHeureDebut");
  const TypeAbsenceEleve a = Table(b, "TAbsence.StrHeureDebut").Get(ANumero);
  const Cardinal ppj = TCalendrier(b).Ppj;
  return business::assessment::StrLibelleHeureDebutPlace(ppj ? a.PlaceDebut % ppj : 0);
}

String TAbsence::StrHeureFin(Cardinal ANumero) {
  TBaseXiVlq& b = B("TAbsence.StrHeureFin");
  return HeureFin(b, FinReelle(Table(b, "TAbsence.StrHeureFin").Get(ANumero)));
}

String TAbsence::StrDateJourDebut(Cardinal ANumero) {
  TBaseXiVlq& b = B("TAbsence.StrDateJourDebut");
  return JourMois(TCalendrier(b).Date(Table(b, "TAbsence.StrDateJourDebut").Get(ANumero).PlaceDebut));
}

String TAbsence::StrDateJourFin(Cardinal ANumero) {
  TBaseXiVlq& b = B("TAbsence.StrDateJourFin");
  return JourMois(TCalendrier(b).Date(FinReelle(Table(b, "TAbsence.StrDateJourFin").Get(ANumero))));
}

String TAbsence::StrMatieresAbsence(Cardinal ANumero) {
  const auto* matieres = B("TAbsence.StrMatieresAbsence").XiMatiere();
  String r;
  bool premier = true;
  for (const Cardinal m : ListeMatieresAbsence(ANumero)) {
    const auto* ligne = matieres ? matieres->Lire(m) : nullptr;
    if (!ligne) continue;
    String libelle = String(ligne->Libelle);
    std::replace(libelle.begin(), libelle.end(), u',', u' ');
    libelle = Rogne(libelle);
    if (libelle.empty()) continue;
    if (ADesBlancsOuControles(libelle)) {
      String double_;
      for (const char16_t c : libelle) {
        double_ += c;
        if (c == u' ') double_ += c;
      }
      libelle = u" " + double_ + u" ";
    }
    if (!premier) r += u",";
    r += libelle;
    premier = false;
  }
  return r;
}

String TAbsence::StrDatesEtHeures(Cardinal ANumero, bool ACourt) {
  const TypeAbsenceEleve a = Get("TAbsence.StrDatesEtHeures", ANumero);
  const String d1 = StrDateJourDebut(ANumero), d2 = StrDateJourFin(ANumero);
  const String h1 = StrHeureDebut(ANumero), h2 = StrHeureFin(ANumero);
  const bool ouverte = TGestionAbsenceEleve::EstUneAbsenceOuverte(a);
  using core::Traduire;
  String r;
  if (d1 != d2) {
    if (!ACourt) r = Traduire(u"EcnAffGrilleAbsRetEleveDu") + u" ";
    r += d1 + u" " + Traduire(u"EcnAffGrilleAbsRetEleveA") + u" " + h1;
    if (!ouverte)
      r += u" " + Traduire(u"EcnAffGrilleAbsRetEleveAu") + u" " + d2 + u" " + Traduire(u"EcnAffGrilleAbsRetEleveA") +
           u" " + h2;
    return r;
  }
  r = ACourt ? d1 : Traduire(u"EcnAffGrilleAbsRetEleveLe") + u" " + d1;
  if (ouverte) return r + u" " + Traduire(u"VlqAbsenceDepuis") + u" " + h1;
  return r + u" " + Traduire(u"EcnAffGrilleAbsRetEleveDe") + u" " + h1 + u" " + Traduire(u"EcnAffGrilleAbsRetEleveA") +
         u" " + h2;
}

// ---- TGestionAbsenceEleve ----

bool TGestionAbsenceEleve::EstUneAbsenceOuverte(Cardinal ANumero) {
  return EstUneAbsenceOuverte(Get("TGestionAbsenceEleve.EstUneAbsenceOuverte", ANumero));
}

bool TGestionAbsenceEleve::EstReglee(Cardinal ANumero) {
  const TypeAbsenceEleve* a = Lire("TGestionAbsenceEleve.EstReglee", ANumero);
  return a && a->Reglee;
}

bool TGestionAbsenceEleve::MotifEstRecevable(Cardinal ANumero) {
  const TypeAbsenceEleve* a = Lire("TGestionAbsenceEleve.MotifEstRecevable", ANumero);
  return a && a->MotifRecevable;
}

Cardinal TGestionAbsenceEleve::GetCouleurMotif(Cardinal ANumero) {
  const TypeAbsenceEleve* a = Lire("TGestionAbsenceEleve.GetCouleurMotif", ANumero);
  return a ? GetCouleurMotif(*a) : kCouleurBlanche;
}

Cardinal TGestionAbsenceEleve::GetCouleurMotif(const TypeAbsenceEleve& AAbsence) {
  return TMotifAbsenceEleve::GetCouleur(AAbsence.NumeroMotif);
}

bool TGestionAbsenceEleve::AUneLettreEnvoyee(Cardinal ANumero, bool AUniquementAuxResponsables) {
  return NombreLettresEnvoyees(model::schoollife::TypeGenreSuivi::SuiviAbsence, ANumero, AUniquementAuxResponsables) !=
         0;
}

bool TGestionAbsenceEleve::AUnSMSEnvoye(Cardinal ANumero) {
  return NombreSMSEnvoyes(model::schoollife::TypeGenreSuivi::SuiviAbsence, ANumero) != 0;
}

bool TGestionAbsenceEleve::EstDuJour(Cardinal ANumero, TDateTime ADate) {
  TBaseXiVlq& b = B("TGestionAbsenceEleve.EstDuJour");
  return TCalendrier(b).Date(Table(b, "TGestionAbsenceEleve.EstDuJour").Get(ANumero).PlaceDebut) ==
         std::floor(ADate);
}

Cardinal TGestionAbsenceEleve::GetPlaceFinReelle(Cardinal ANumero) {
  return GetPlaceFinReelle(Get("TGestionAbsenceEleve.GetPlaceFinReelle", ANumero));
}

Cardinal TGestionAbsenceEleve::GetPlaceFinReelle(const TypeAbsenceEleve& AAbsence) { return FinReelle(AAbsence, true); }

// ---- walks ----

bool ParcourirAbsences(const TRappelParcours& ARappel) {
  return ParcourirTable(&Table("ParcourirAbsences"), ARappel);
}

bool ParcourirAbsencesEleveCourant(const TRappelParcours& ARappel) {
  TBaseXiVlq& b = B("ParcourirAbsencesEleveCourant");
  TXiAbsenceEleve& t = Table(b, "ParcourirAbsencesEleveCourant");
  TypeAbsenceEleve cle;
  cle.NumeroEleve = Eleve(b);
  return ParcourirParCle(&t, t.IndexParEleveEtPlaceDebut(), cle, 1, ARappel);
}

bool ParcourirAbsencesEleveCourantDuJour(const TRappelParcours& ARappel, TDateTime ADate) {
  TBaseXiVlq& b = B("ParcourirAbsencesEleveCourantDuJour");
  TXiAbsenceEleve& t = Table(b, "ParcourirAbsencesEleveCourantDuJour");
  const Integer p = business::assessment::PlaceAnnuelleDeDateHeure(ADate);
  if (p < 0) return false;
  const Cardinal place = static_cast<Cardinal>(p), ppj = TCalendrier(b).Ppj;
  return ParcourirAbsencesEleveCourant([&] {
    const TypeAbsenceEleve& a = t.ArticleCourant;
    const bool duJour = place <= a.PlaceDebut && a.PlaceDebut + 1 <= place + ppj;
    const bool enCours = a.PlaceDebut < place && FinReelle(a) >= place;
    return (duJour || enCours) && ARappel();
  });
}

bool ParcourirAbsencesEleveCourantEntre(const TRappelParcours& ARappel, Cardinal APlaceDebut, Cardinal APlaceFin) {
  TXiAbsenceEleve& t = Table("ParcourirAbsencesEleveCourantEntre");
  return ParcourirAbsencesEleveCourant([&] {
    const TypeAbsenceEleve& a = t.ArticleCourant;
    return std::max(a.PlaceDebut, APlaceDebut) <= std::min(APlaceFin, FinReelle(a)) && ARappel();
  });
}

bool EleveCourantAbsentEntre(Cardinal APlaceDebut, Cardinal APlaceFin) {
  return ParcourirAbsencesEleveCourantEntre([] { return true; }, APlaceDebut, APlaceFin);
}

Cardinal DerniereAbsenceEleveCourant() {
  TBaseXiVlq& b = B("DerniereAbsenceEleveCourant");
  Cardinal derniere = 0;
  VisiterAbsencesDEleve(Table(b, "DerniereAbsenceEleveCourant"), Eleve(b), [&](Cardinal n, const TypeAbsenceEleve&) {
    derniere = n;
    return false;
  });
  return derniere;
}

bool AccederAbsenceOuverteEleveCourant() {
  TBaseXiVlq& b = B("AccederAbsenceOuverteEleveCourant");
  TXiAbsenceEleve& t = Table(b, "AccederAbsenceOuverteEleveCourant");
  Cardinal ouverte = 0;
  VisiterAbsencesDEleve(t, Eleve(b), [&](Cardinal n, const TypeAbsenceEleve& a) {
    if (!TGestionAbsenceEleve::EstUneAbsenceOuverte(a)) return false;
    ouverte = n;
    return true;
  });
  return ouverte && t.AccederParNumero(ouverte);
}

bool AbsenceCouranteEstOuverte() {
  return TGestionAbsenceEleve::EstUneAbsenceOuverte(Table("AbsenceCouranteEstOuverte").ArticleCourant);
}

Cardinal PlaceFinReelleAbsenceCourante() { return FinReelle(Table("PlaceFinReelleAbsenceCourante").ArticleCourant); }

Cardinal PlaceFinReelleAbsenceNumero(Cardinal ANumero) {
  const TypeAbsenceEleve* a = Lire("PlaceFinReelleAbsenceNumero", ANumero);
  return a ? FinReelle(*a) : 0;
}

bool EleveAbsentAuCours(Cardinal ANumeroEleve, Cardinal ANumeroProfesseur, Cardinal ANumeroCours,
                        core::Integer ASemaine) {
  (void)ANumeroProfesseur;
  TBaseXiVlq& b = B("EleveAbsentAuCours");
  const auto* tc = b.XiCours();
  const auto* places = b.RequetesPlaces();
  const auto* c = tc ? tc->Lire(ANumeroCours) : nullptr;
  if (!c || !places || ASemaine < 1 || c->Duree == 0) return false;
  const Cardinal debut = places->PlaceZkTEnPlaceAnnuelle(c->Place, static_cast<Cardinal>(ASemaine));
  const Cardinal fin = debut + c->Duree - 1;
  bool absent = false;
  VisiterAbsencesDEleve(Table(b, "EleveAbsentAuCours"), ANumeroEleve, [&](Cardinal, const TypeAbsenceEleve& a) {
    if (a.PlaceDebut > fin) return true;
    absent = FinReelle(a) >= debut;
    return absent;
  });
  return absent;
}

// ---- closing ----

bool FermerAbsenceCourante(Cardinal APlace, bool AvecConfirmation) {
  TBaseXiVlq& b = B("FermerAbsenceCourante");
  TXiAbsenceEleve& t = Table(b, "FermerAbsenceCourante");
  if (AvecConfirmation && !Confirmer(core::Traduire(u"EcnAffGrilleAbsRetEleveFermerAbsenceProf"))) return false;
  TypeAbsenceEleve a = t.ArticleCourant;
  const Cardinal numero = t.NumArticleCourant;
  a.PlaceFin = APlace == 0 ? FinReelle(a) : APlace;
  ModifierPlaceFinAbsenceEleve(numero, a.PlaceFin);
  ModifierDJBulletinAbsenceEleve(numero, BrutesEntiere(b, a) * 100);
  return true;
}

void FermerAbsencesOuvertesEleveALaDate(Cardinal ANumeroEleve, TDateTime ADate) {
  TBaseXiVlq& b = B("FermerAbsencesOuvertesEleveALaDate");
  if (ADate < PremiereDateAnnee(b) || ADate >= DerniereDateAnnee(b)) return;
  TXiAbsenceEleve& t = Table(b, "FermerAbsencesOuvertesEleveALaDate");
  const TCalendrier C(b);
  auto* places = b.RequetesPlaces();
  if (!C.Valide() || !places) return;
  const Integer premiere = places->DateEnPlaceAnnuelle(ADate);
  if (premiere < 0) return;
  const Cardinal derniere = static_cast<Cardinal>(premiere) + C.Ppj - 1;
  PourChaque(t, NumerosDEleve(t, ANumeroEleve), [&](Cardinal, const TypeAbsenceEleve& a) {
    if (TGestionAbsenceEleve::EstUneAbsenceOuverte(a)) FermerAbsenceCourante(derniere, false);
  });
}

void FermerToutesLesAbsencesOuvertes() {
  TBaseXiVlq& b = B("FermerToutesLesAbsencesOuvertes");
  const auto* p = b.ParametresAbsence();
  if (p && p->SaisieAbsOuverteAutorisee()) return;
  TXiAbsenceEleve& t = Table(b, "FermerToutesLesAbsencesOuvertes");
  PourChaque(t, NumerosDesAbsences(t), [&](Cardinal, const TypeAbsenceEleve& a) {
    if (TGestionAbsenceEleve::EstUneAbsenceOuverte(a)) FermerAbsenceCourante(0, false);
  });
}

// ---- normalising and merging ----

void NormaliserAbsenceCourante(bool AActualiserDJ) {
  TBaseXiVlq& b = B("NormaliserAbsenceCourante");
  TXiAbsenceEleve& t = Table(b, "NormaliserAbsenceCourante");
  const TCalendrier C(b);
  if (!C.Valide()) return;
  const Cardinal numero = t.NumArticleCourant;
  TypeAbsenceEleve a = t.ArticleCourant;
  const TypeJoursOuvres& ouverts = JoursOuvres(b);
  const bool ouverte = TGestionAbsenceEleve::EstUneAbsenceOuverte(a);
  auto travaille = [&](Cardinal APlace) { return C.Travaille(C.Jour(APlace), ouverts); };
  if (C.Jour(a.PlaceDebut) != C.Jour(FinReelle(a))) {
    // A year holds no more days than this: past them no worked day is coming.
    for (int k = 0; k < 400 && !travaille(a.PlaceDebut) && a.PlaceFin >= a.PlaceDebut; ++k)
      a.PlaceDebut = C.PremierePlace(C.Jour(a.PlaceDebut) + 1);
    if (!travaille(a.PlaceDebut) && ouverte) {
      Supprimer(numero, true);
      return;
    }
    if (a.PlaceFin < a.PlaceDebut) {
      Supprimer(numero, true);
      return;
    }
    if (!ouverte)
      while (!travaille(a.PlaceFin)) {
        const Cardinal premiere = C.PremierePlace(C.Jour(a.PlaceFin));
        if (premiere == 0) {
          Supprimer(numero, true);
          return;
        }
        a.PlaceFin = premiere - 1;
      }
  } else if (!travaille(a.PlaceDebut)) {
    Supprimer(numero, true);
    return;
  }
  if (AActualiserDJ) a.DemiJourneesBulletin = Duree(b, a);
  ModifierAbsenceEleve(numero, a);
  RegrouperAbsencesEleve(a.NumeroEleve);
}

void SupprimerAbsenceCouranteSurJourNonTravaille() {
  TBaseXiVlq& b = B("SupprimerAbsenceCouranteSurJourNonTravaille");
  TXiAbsenceEleve& t = Table(b, "SupprimerAbsenceCouranteSurJourNonTravaille");
  const TCalendrier C(b);
  if (!C.Valide()) return;
  const TypeAbsenceEleve& a = t.ArticleCourant;
  const Cardinal jour = C.Jour(a.PlaceDebut);
  if (jour == C.Jour(FinReelle(a)) && !C.Travaille(jour, JoursOuvres(b))) SupprimerAbsenceCourante(true);
}

bool AbsencesContigues(const TypeAbsenceEleve& ACourante, const TypeAbsenceEleve& APrecedente) {
  if (ACourante.NumeroEleve != APrecedente.NumeroEleve || ACourante.NumeroMotif != APrecedente.NumeroMotif)
    return false;
  if (APrecedente.PlaceFin == kPlaceFinAbsenceOuverte) return false;
  if (APrecedente.PlaceFin + 1 == ACourante.PlaceDebut) return true;
  TBaseXiVlq& b = B("AbsencesContigues");
  const TCalendrier C(b);
  auto* places = b.RequetesPlaces();
  if (!C.Valide() || !places) return false;
  const Cardinal ppj = C.Ppj;
  if (APrecedente.PlaceFin % ppj != ppj - 1 || ACourante.PlaceDebut % ppj != 0) return false;
  Cardinal fin = APrecedente.PlaceFin;
  Cardinal h = C.Jour(fin) + 1;
  for (int k = 0; k < 7 && !C.Grille->EstOuvertHebdo(C.Hebdo(h)); ++k) ++h;
  // A free half-day right after the end extends it, half a day at a time.
  for (int k = 0; k < 14; ++k) {
    Cardinal semaine = 0;
    bool trouve = false;
    const Cardinal zkt = places->PlaceAnnuelleEnPlaceZkT(fin + 1, semaine, trouve);
    if (!trouve || !EtatDemiJourneeDePlace(zkt)) break;
    fin += ppj / 2;
    h = fin / ppj + 1;
  }
  return h >= C.Jour(ACourante.PlaceDebut);
}

void RegrouperAbsencesEleve(Cardinal ANumeroEleve) {
  TBaseXiVlq& b = B("RegrouperAbsencesEleve");
  TXiAbsenceEleve& t = Table(b, "RegrouperAbsencesEleve");
  const TCalendrier C(b);
  auto* places = b.RequetesPlaces();
  if (!C.Valide() || !places) return;
  const Integer finAnnee = places->DateEnPlaceAnnuelle(DerniereDateAnnee(b));
  const Cardinal derniereDeLAnnee = finAnnee < 0 ? 0 : static_cast<Cardinal>(finAnnee) + C.Ppj - 1;
  TSauvegardeCurseur garde(&t);
  Cardinal precedente = 0;
  for (const Cardinal n : NumerosDEleve(t, ANumeroEleve)) {
    const TypeAbsenceEleve* courante = t.Lire(n);
    if (!courante) continue;
    const TypeAbsenceEleve* lue = precedente ? t.Lire(precedente) : nullptr;
    if (lue && lue->PlaceFin != kPlaceFinAbsenceOuverte) {
      const TypeAbsenceEleve ligne = *lue;
      TypeAbsenceEleve p = ligne;
      // Only the copy's end moves, over the closed and free half-days after it.
      while (p.PlaceFin < derniereDeLAnnee) {
        const Cardinal suivante = p.PlaceFin + 1;
        Cardinal semaine = 0;
        bool trouve = false;
        const Cardinal zkt = places->PlaceAnnuelleEnPlaceZkT(suivante, semaine, trouve);
        const bool ferme = !C.Grille->EstUnJourOuvre(C.Date(suivante));
        if (!ferme && !(trouve && EtatDemiJourneeDePlace(zkt))) break;
        p.PlaceFin += suivante % C.Ppj >= C.Pdj ? C.Ppj - C.Pdj : C.Pdj;
      }
      if (AbsencesContigues(*courante, p)) {
        const TypeAbsenceEleve supprimee = *courante;
        CopierSuivisAbsence(n, precedente);
        SupprimerAbsenceEleve(n, false);
        TypeAbsenceEleve fusion = ligne;
        fusion.PlaceFin = supprimee.PlaceFin;
        fusion.DemiJourneesBulletin = Duree(b, fusion);
        if (supprimee.NumeroProfesseur > 1) fusion.NumeroProfesseur = supprimee.NumeroProfesseur;
        ModifierAbsenceEleve(precedente, fusion);
        continue;
      }
    }
    precedente = n;
  }
}

// ---- load-time repairs ----

void FermerAbsencesOuvertesEnFinDAnnee() {
  TBaseXiVlq& b = B("FermerAbsencesOuvertesEnFinDAnnee");
  const TDateTime derniere = DerniereDateAnnee(b);
  if (std::floor(platform::HorlogeCourante().Maintenant()) <= derniere) return;
  TXiAbsenceEleve& t = Table(b, "FermerAbsencesOuvertesEnFinDAnnee");
  auto* places = b.RequetesPlaces();
  const TCalendrier C(b);
  if (!places || !C.Valide()) return;
  const Integer veille = places->DateEnPlaceAnnuelle(derniere - 1);
  if (veille < 0) return;
  const Cardinal fin = static_cast<Cardinal>(veille) + C.Ppj - 1;
  PourChaque(t, NumerosDesAbsences(t), [&](Cardinal, const TypeAbsenceEleve& a) {
    if (TGestionAbsenceEleve::EstUneAbsenceOuverte(a)) FermerAbsenceCourante(fin, false);
  });
}

void RecalculerDJAbsencesOuvertes() {
  TBaseXiVlq& b = B("RecalculerDJAbsencesOuvertes");
  TXiAbsenceEleve& t = Table(b, "RecalculerDJAbsencesOuvertes");
  PourChaque(t, NumerosDesAbsences(t), [&](Cardinal n, const TypeAbsenceEleve& a) {
    if (TGestionAbsenceEleve::EstUneAbsenceOuverte(a)) ModifierDJBulletinAbsenceEleve(n, Duree(b, a));
  });
}

void SupprimerAbsencesChevauchantes() {
  TXiAbsenceEleve& t = Table("SupprimerAbsencesChevauchantes");
  TCardinalDynArray aSupprimer;
  Cardinal eleve = 0, finPrecedente = 0;
  bool premiere = true;
  ParcourirIndexAvecCurseur(t, t.IndexParEleveEtPlaceDebut(), [&](Cardinal n, const TypeAbsenceEleve& a) {
    if (premiere || a.NumeroEleve != eleve) {
      eleve = a.NumeroEleve;
      premiere = false;
    } else if (a.PlaceDebut != 0 && a.PlaceDebut <= finPrecedente) {
      aSupprimer.push_back(n);
    }
    finPrecedente = a.PlaceFin;
    return false;
  });
  for (const Cardinal n : aSupprimer) SupprimerAbsenceEleve(n, true);
}

void CorrigerAbsencesAuChargement() {
  FermerAbsencesOuvertesEnFinDAnnee();
  RecalculerDJAbsencesOuvertes();
  SupprimerAbsencesChevauchantes();
}

void CorrigerAbsencesApresChargement(const core::TypeVersion& AVersion) {
  CorrigerAbsencesAuChargement();
  if (!AVersion.InferieurA(core::TypeVersion(11, 0, 0, 12)) && !EnConversion()) return;
  TBaseXiVlq& b = B("CorrigerAbsencesApresChargement");
  TXiAbsenceEleve& t = Table(b, "CorrigerAbsencesApresChargement");
  PourChaque(t, NumerosDesAbsences(t), [&](Cardinal n, const TypeAbsenceEleve& a) {
    if (a.DemiJourneesBulletin != 0 && MotifEstUneDispense(a.NumeroMotif))
      ModifierDJBulletinAbsenceEleve(n, DureeAbsenceEleveNumero(n));
  });
}

// ---- counts ----

void CoursDeLEleveDansLesDemiJournees(Cardinal ANumeroEleve, TDateTime ADate, bool& AMatin, bool& AApresMidi) {
  AMatin = AApresMidi = false;
  TBaseXiVlq& b = B("CoursDeLEleveDansLesDemiJournees");
  const TCalendrier C(b);
  auto* places = b.RequetesPlaces();
  const auto* tc = b.XiCours();
  if (!C.Valide() || !places || !tc) return;
  const Integer premiere = places->DateEnPlaceAnnuelle(ADate);
  if (premiere < 0) return;
  const Cardinal debut = static_cast<Cardinal>(premiere);
  for (const Cardinal nc :
       business::assessment::TCours::GetListeArticleDELeveSurLaPeriode(ANumeroEleve, debut, debut + C.Ppj - 1, false)) {
    const auto* c = tc->Lire(nc);
    if (!c || TDispense::IlExisteUneDispensePourEleveNumeroPourCoursNumeroSurLeJour(ANumeroEleve, nc, ADate)) continue;
    if (c->Place % C.Ppj >= C.Pdj) {
      AApresMidi = true;
    } else {
      AMatin = true;
      if (c->Duree > 0 && (c->Place + c->Duree - 1) % C.Ppj >= C.Pdj) AApresMidi = true;
    }
    if (AMatin && AApresMidi) return;
  }
}

Cardinal NombreDemiJourneesBrutesAbsence(const TypeAbsenceEleve& AAbsence, Cardinal AW1, Cardinal AW2,
                                         const TypeDemiJoursLibres& AJoursLibres, const TypeJoursOuvres& AJoursOuvres) {
  return BrutesAbsence(B("NombreDemiJourneesBrutesAbsence"), AAbsence, AW1, AW2, AJoursLibres, AJoursOuvres);
}

Cardinal NombreDemiJourneesBrutesAbsenceCouranteEntre(Cardinal AW1, Cardinal AW2) {
  TBaseXiVlq& b = B("NombreDemiJourneesBrutesAbsenceCouranteEntre");
  return BrutesEntiere(b, Table(b, "NombreDemiJourneesBrutesAbsenceCouranteEntre").ArticleCourant, AW1, AW2);
}

Cardinal NombreDemiJourneesBrutesAbsenceCourante() { return NombreDemiJourneesBrutesAbsenceCouranteEntre(0, kToutes); }

Cardinal NombreDemiJourneesBrutesAbsenceNumero(Cardinal ANumero) {
  TBaseXiVlq& b = B("NombreDemiJourneesBrutesAbsenceNumero");
  return BrutesEntiere(b, Table(b, "NombreDemiJourneesBrutesAbsenceNumero").Get(ANumero));
}

Cardinal NombreDemiJourneesCalculeesAbsence(const TypeAbsenceEleve& AAbsence, Cardinal AW1, Cardinal AW2,
                                            const TypeDemiJoursLibres& AJoursLibres,
                                            const TypeJoursOuvres& AJoursOuvres) {
  return CalculeesAbsence(B("NombreDemiJourneesCalculeesAbsence"), AAbsence, AW1, AW2, AJoursLibres, AJoursOuvres);
}

Cardinal NombreDemiJourneesCalculeesAbsenceCouranteEntre(Cardinal AW1, Cardinal AW2) {
  TBaseXiVlq& b = B("NombreDemiJourneesCalculeesAbsenceCouranteEntre");
  return CalculeesEntiere(b, Table(b, "NombreDemiJourneesCalculeesAbsenceCouranteEntre").ArticleCourant, AW1, AW2);
}

Cardinal NombreDemiJourneesCalculeesAbsenceCourante() {
  return NombreDemiJourneesCalculeesAbsenceCouranteEntre(0, kToutes);
}

Cardinal NombreDemiJourneesCalculeesAbsenceNumero(Cardinal ANumero) {
  TBaseXiVlq& b = B("NombreDemiJourneesCalculeesAbsenceNumero");
  return CalculeesEntiere(b, Table(b, "NombreDemiJourneesCalculeesAbsenceNumero").Get(ANumero));
}

Cardinal NombreDemiJourneesBulletinAbsenceCouranteEntre(Cardinal AW1, Cardinal AW2) {
  TBaseXiVlq& b = B("NombreDemiJourneesBulletinAbsenceCouranteEntre");
  return BulletinEntre(b, Table(b, "NombreDemiJourneesBulletinAbsenceCouranteEntre").ArticleCourant, AW1, AW2);
}

bool DemiJourneePartageeAvecAbsencePrecedente() {
  TBaseXiVlq& b = B("DemiJourneePartageeAvecAbsencePrecedente");
  return PartageeAvecPrecedente(b, Table(b, "DemiJourneePartageeAvecAbsencePrecedente").ArticleCourant);
}

Cardinal DureeAbsenceEleveNumero(Cardinal ANumero) {
  TBaseXiVlq& b = B("DureeAbsenceEleveNumero");
  return Duree(b, Table(b, "DureeAbsenceEleveNumero").Get(ANumero));
}

Cardinal DureeAbsenceEleve(const TypeAbsenceEleve& AAbsence) { return Duree(B("DureeAbsenceEleve"), AAbsence); }

Cardinal DureeAbsenceEleveCourante() {
  TBaseXiVlq& b = B("DureeAbsenceEleveCourante");
  return Duree(b, Table(b, "DureeAbsenceEleveCourante").ArticleCourant);
}

Cardinal NombrePlacesCoursAbsenceCourante() { return NombrePlacesCoursAbsenceCouranteEntre(0, kToutes); }

Cardinal NombrePlacesCoursAbsenceCouranteEntre(Cardinal AW1, Cardinal AW2) {
  TBaseXiVlq& b = B("NombrePlacesCoursAbsenceCouranteEntre");
  return PlacesCoursEntre(b, Table(b, "NombrePlacesCoursAbsenceCouranteEntre").ArticleCourant, AW1, AW2);
}

TCardinalDynArray PlacesParMatiereAbsenceCourante() { return PlacesParMatiereAbsenceCouranteEntre(0, kToutes); }

TCardinalDynArray PlacesParMatiereAbsenceCouranteEntre(Cardinal AW1, Cardinal AW2) {
  return PlacesParMatiereEntre(B("PlacesParMatiereAbsenceCouranteEntre"), AW1, AW2);
}

bool ParcourirDemiJourneesAbsenceCourante(const TRappelParcours& ARappel) {
  TBaseXiVlq& b = B("ParcourirDemiJourneesAbsenceCourante");
  TXiAbsenceEleve& t = Table(b, "ParcourirDemiJourneesAbsenceCourante");
  auto* places = b.RequetesPlaces();
  const TypeAbsenceEleve entiere = t.ArticleCourant;
  struct TRestaurer {
    TXiAbsenceEleve& T;
    TypeAbsenceEleve A;
    ~TRestaurer() { T.ArticleCourant = A; }
  } restaurer{t, entiere};
  const Cardinal fin = FinReelle(entiere);
  if (fin < entiere.PlaceDebut) return false;
  if (TGestionAbsenceEleve::EstUneAbsenceOuverte(entiere) || !places) {
    t.ArticleCourant.PlaceFin = fin;
    return ARappel();
  }
  for (Cardinal s = entiere.PlaceDebut; s <= fin;) {
    const Cardinal e = std::min(fin, places->DernierePlaceDemiJourneeDePlaceAnnuelle(s));
    t.ArticleCourant.PlaceDebut = s;
    t.ArticleCourant.PlaceFin = e;
    if (ARappel()) return true;
    if (e == kToutes) break;
    s = e + 1;
  }
  return false;
}

double SommeDemiJourneesBulletinEleveCourant(Cardinal AW1, Cardinal AW2, core::Byte ARecevabilite,
                                             const TypeTableauIndices* AMotifs, core::Byte AReglement) {
  TBaseXiVlq& b = B("SommeDemiJourneesBulletinEleveCourant");
  TXiAbsenceEleve& t = Table(b, "SommeDemiJourneesBulletinEleveCourant");
  auto accepte = [](core::Byte ABits, bool AValeur) { return (ABits & (AValeur ? 1 : 2)) != 0; };
  core::UInt64 somme = 0;
  ParcourirAbsencesEleveCourant([&] {
    const TypeAbsenceEleve& a = t.ArticleCourant;
    if (!accepte(ARecevabilite, a.MotifRecevable) || !accepte(AReglement, a.Reglee)) return false;
    Integer position = 0;
    if (AMotifs && !core::TrouverIndiceTableauNonTrie(*AMotifs, a.NumeroMotif, position)) return false;
    somme += BulletinEntre(b, a, AW1, AW2);
    return false;
  });
  return static_cast<double>(somme) / 100.0;
}

Cardinal SommePlacesCoursEleveCourant(Cardinal AW1, Cardinal AW2) {
  TBaseXiVlq& b = B("SommePlacesCoursEleveCourant");
  TXiAbsenceEleve& t = Table(b, "SommePlacesCoursEleveCourant");
  Cardinal somme = 0;
  ParcourirAbsencesEleveCourant([&] {
    const TypeAbsenceEleve& a = t.ArticleCourant;
    if (!MotifEstUneDispense(a.NumeroMotif)) somme += PlacesCoursEntre(b, a, AW1, AW2);
    return false;
  });
  return somme;
}

bool DureeAbsenceSuperieureA(Cardinal ADureeMin, TypeChoixComptabilisation AUnite) {
  TBaseXiVlq& b = B("DureeAbsenceSuperieureA");
  const TypeAbsenceEleve& a = Table(b, "DureeAbsenceSuperieureA").ArticleCourant;
  const TypeDatePeriode& periode = TContexteParametreAbsence::PeriodeAbsences();
  auto* places = b.RequetesPlaces();
  const Integer w1 = places ? places->DateEnPlaceAnnuelle(periode.Debut) : 0;
  const Integer w2 = places ? places->DateEnPlaceAnnuelle(periode.Fin) : 0;
  const Cardinal W1 = static_cast<Cardinal>(std::max<Integer>(w1, 0)), W2 = static_cast<Cardinal>(std::max<Integer>(w2, 0));
  switch (AUnite) {
    case TypeChoixComptabilisation::HeuresDeCours: {
      const Cardinal pps = b.ParametresGrille() ? b.ParametresGrille()->PlacesParSequence() : 0;
      return ADureeMin * pps < PlacesCoursEntre(b, a, 0, kToutes);
    }
    case TypeChoixComptabilisation::DemiJBrutes: return ADureeMin < BrutesEntiere(b, a, W1, W2);
    case TypeChoixComptabilisation::DemiJCalculees: return ADureeMin * 100 < CalculeesEntiere(b, a, W1, W2);
    case TypeChoixComptabilisation::DemiJBulletin: return ADureeMin * 100 < BulletinEntre(b, a, W1, W2);
  }
  return false;
}

}  // namespace business::people

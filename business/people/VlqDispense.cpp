#include "business/people/VlqDispense.h"

#include <algorithm>
#include <set>
#include <string>

#include "business/assessment/ParcoursVlq.h"
#include "business/assessment/VlqCours.h"
#include "business/assessment/VlqHeures.h"
#include "business/assessment/VlqJoursOuvres.h"
#include "business/people/VlqClasse.h"
#include "business/people/VlqEleve.h"
#include "business/people/VlqMatiere.h"
#include "core/Calendrier.h"
#include "core/ChainesRessources.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/queries/Requetes_Cours.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/queries/Requetes_Places.h"
#include "platform/Horloge.h"

namespace business::people {

namespace {

using core::Integer;
using model::assessment::TypeCours;
using model::schoollife::TXiDispense;
namespace ba = business::assessment;

const core::TRessourceChaine RS_Du =
    core::DeclarerRessourceChaine({core::kModuleProgramme, 61101, u"VlqDispense_RS_Du", u"Du"});
const core::TRessourceChaine RS_Au =
    core::DeclarerRessourceChaine({core::kModuleProgramme, 61102, u"VlqDispense_RS_Au", u"au"});

TBaseXiVlq& B(const char* AOperation) { return BaseXiVlqCourante(AOperation); }

const TypeDispense* Lire(const char* AOperation, Cardinal ANumero) {
  const TXiDispense* t = B(AOperation).XiDispense();
  return t && ANumero ? t->Lire(ANumero) : nullptr;
}

Cardinal PlacesParJour(const TBaseXiVlq& ABase) {
  return ABase.ParametresGrille() ? ABase.ParametresGrille()->PlacesParJour() : 0;
}

TDateTime DebutPremiereSemaine(const TBaseXiVlq& ABase) {
  return ABase.ParametresAnnee() ? ABase.ParametresAnnee()->DateDebutPremiereSemaine() : 0;
}

// The first annual place of the date's day, 0 before the first week.
Cardinal PremierePlaceDuJour(const TBaseXiVlq& ABase, TDateTime ADate) {
  const auto* places = ABase.RequetesPlaces();
  const Integer p = places ? places->DateEnPlaceAnnuelle(ADate) : 0;
  return p > 0 ? static_cast<Cardinal>(p) : 0;
}

Cardinal PlaceDeDateHeure(TDateTime ADateHeure) {
  const Integer p = ba::PlaceAnnuelleDeDateHeure(ADateHeure);
  return p > 0 ? static_cast<Cardinal>(p) : 0;
}

// A date-time with a time of day gives the place holding that time, a plain
// date the first place of its day.
Cardinal PlaceDuMoment(const TBaseXiVlq& ABase, TDateTime AMoment) {
  return AMoment == std::floor(AMoment) ? PremierePlaceDuJour(ABase, AMoment) : PlaceDeDateHeure(AMoment);
}

// The day of the lesson's first place in week ASemaine.
TDateTime DateDuCoursLaSemaine(const TBaseXiVlq& ABase, const TypeCours& ACours, Integer ASemaine) {
  const auto* places = ABase.RequetesPlaces();
  return places ? places->PlaceAnnuelleEnDate(places->PlaceZkTEnPlaceAnnuelle(ACours.Place, static_cast<Cardinal>(ASemaine)))
                : 0;
}

// The student's exemptions, read in place for AVisiter(number, row) in index
// order; no cursor moves. Stops on the first true, which it returns.
template <class F>
bool VisiterDispensesDEleve(const TBaseXiVlq& ABase, Cardinal ANumeroEleve, F&& AVisiter) {
  const TXiDispense* t = ABase.XiDispense();
  if (!t || !ANumeroEleve) return false;
  TypeDispense cle;
  cle.NumeroEleve = ANumeroEleve;
  TypeDispense ligne;
  return ParcourirAvecCurseur(t->IndexParEleveMatiereDateDebutEtDateFin(), cle, 1, ligne,
                              [&](Cardinal n) { return AVisiter(n, *t->Lire(n)); });
}

// An exemption of the student from ANumeroMatiere covers ADate.
bool DispenseCouvre(const TBaseXiVlq& ABase, Cardinal ANumeroEleve, Cardinal ANumeroMatiere, TDateTime ADate) {
  return VisiterDispensesDEleve(ABase, ANumeroEleve, [&](Cardinal, const TypeDispense& d) {
    return d.NumeroMatiere == ANumeroMatiere && d.DateDebut <= ADate && ADate <= d.DateFin;
  });
}

bool DispenseDuCoursLaSemaine(const TBaseXiVlq& ABase, Cardinal ANumeroEleve, const TypeCours& ACours,
                              Integer ASemaine) {
  // Week 0 and before begin before the year's first week.
  if (ASemaine < 1) return false;
  return DispenseCouvre(ABase, ANumeroEleve, ACours.NumeroMatiere, DateDuCoursLaSemaine(ABase, ACours, ASemaine));
}

// The date itself when its first place is a worked place; else the nearest
// worked day of the year.
TDateTime DateTravaillee(const TBaseXiVlq& ABase, TDateTime ADate) {
  const auto* places = ABase.RequetesPlaces();
  if (places && places->PlaceAnnuelleValide(PremierePlaceDuJour(ABase, ADate))) return ADate;
  return ba::AjusterDateTravaillee(false, ADate);
}

Cardinal HeuresPerdues(const TypeDispense& ADispense) {
  const TBaseXiVlq& b = B("TDispense.GetNbHeuresPerduesDeDispense");
  const Cardinal ppj = PlacesParJour(b);
  const auto* cours = b.XiCours();
  if (!ppj || !cours) return 0;
  const TDateTime d1 = DateTravaillee(b, std::floor(ADispense.DateDebut));
  const TDateTime d2 = DateTravaillee(b, std::floor(ADispense.DateFin));
  ba::TMappingCoursDomaine m;
  ba::TCours::GetListeArticleDomaineDELeveSurLaPeriode(ADispense.NumeroEleve, PremierePlaceDuJour(b, d1),
                                                       PremierePlaceDuJour(b, d2) + ppj - 1, false, m);
  Cardinal r = 0;
  for (const Cardinal n : m.Cles(false, false)) {
    const TypeCours* c = cours->Lire(n);
    if (c && c->NumeroMatiere == ADispense.NumeroMatiere)
      r += static_cast<Cardinal>(core::TMethodesDomaine::CompterSemaines(m.GetValeur(n))) * c->Duree;
  }
  return r;
}

String DeuxChiffres(int AValeur) {
  const std::string s = (AValeur < 10 ? "0" : "") + std::to_string(AValeur);
  return String(s.begin(), s.end());
}

String Decimal(int AValeur) {
  const std::string s = std::to_string(AValeur);
  return String(s.begin(), s.end());
}

String FormaterDate(TDateTime ADate, const String& AFormat) {
  int a = 0, m = 0, j = 0;
  platform::DecoderDate(ADate, a, m, j);
  String r;
  for (size_t i = 0; i < AFormat.size();) {
    const char16_t c = AFormat[i];
    size_t n = 1;
    while (i + n < AFormat.size() && AFormat[i + n] == c) ++n;
    if (c == u'd' && n <= 2) {
      r += n == 2 ? DeuxChiffres(j) : Decimal(j);
    } else if (c == u'm' && n <= 2) {
      r += n == 2 ? DeuxChiffres(m) : Decimal(m);
    } else if (c == u'y' && (n == 2 || n == 4)) {
      r += n == 4 ? Decimal(a) : DeuxChiffres(a % 100);
    } else {
      r.append(n, c);
    }
    i += n;
  }
  return r;
}

// The places of one exemption's lessons in the window [ADebut, AFin].
void PlacesExemptees(const TypeDispense& ADispense, TDateTime ADebut, TDateTime AFin, Cardinal& AX,
                     Cardinal& AXMatin) {
  AX = AXMatin = 0;
  TBaseXiVlq& b = B("PlacesExempteesDispenseCourante");
  const auto* grille = b.ParametresGrille();
  const auto* places = b.RequetesPlaces();
  auto* requetesCours = b.RequetesCours();
  auto* cours = b.XiCours();
  const Cardinal ppj = PlacesParJour(b);
  if (!grille || !places || !cours || ppj == 0) return;
  const Cardinal psc = grille->PlacesParSemaineComplete();
  const Cardinal demiJournee = grille->PlaceDemiJournee();
  // The exemption's last day holds until the first place of the next day.
  const TDateTime debut = std::max(ADebut, ADispense.DateDebut);
  const TDateTime fin = std::min(ba::DateHeureDePlaceAnnuelle(PlaceDuMoment(b, AFin) + ppj, false),
                                 ba::DateHeureDePlaceAnnuelle(PremierePlaceDuJour(b, ADispense.DateFin + 1), false));
  if (fin <= debut) return;
  const Cardinal p1 = PlaceDuMoment(b, debut), p2 = PlaceDuMoment(b, fin);
  if (p2 <= p1 || psc == 0) return;
  const Integer w1 = static_cast<Integer>(p1 / psc) + 1, w2 = static_cast<Integer>(p2 / psc) + 1;
  std::set<Cardinal> vus;  // a lesson of one of his classes and one of his groups counts once
  const auto compter = [&] {
    const Cardinal n = cours->NumArticleCourant;
    const TypeCours& c = cours->ArticleCourant;
    if (c.NumeroMatiere != ADispense.NumeroMatiere || !vus.insert(n).second) return false;
    for (Integer w = w1; w <= w2; ++w) {
      if (!c.DomaineCours.Contient(w)) continue;
      const Cardinal a0 = places->PlaceZkTEnPlaceAnnuelle(c.Place, static_cast<Cardinal>(w));
      if (!places->PlaceAnnuelleValide(a0)) continue;
      if (requetesCours && requetesCours->CoursEstAnnuleSurSemaine(n, w)) continue;
      for (Cardinal k = 0; k < c.Duree; ++k) {
        const Cardinal a = a0 + k;
        if (a < p1 || a >= p2) continue;
        ++AX;
        if (a % ppj < demiJournee) ++AXMatin;
      }
    }
    return false;
  };
  auto* eleves = b.XiEleve();
  if (!eleves) return;
  business::assessment::TSauvegardeCurseur gardeEleve(eleves);
  if (!eleves->AccederParNumero(ADispense.NumeroEleve)) return;
  ba::ParcourirClassesDeLEleveEntreLesDates([&] { return ba::ParcourirCoursDeLaClasseCourante(compter); },
                                            ADispense.NumeroEleve, false, debut, fin);
  ba::ParcourirGroupesDeLEleveCourant([&] { return ba::ParcourirCoursDuGroupeCourant(compter); }, false, debut, fin);
}

template <class F>
String ParNumero(const char* AOperation, Cardinal ANumero, F&& ATexte) {
  const TypeDispense* d = Lire(AOperation, ANumero);
  return d ? ATexte(*d) : String();
}

}  // namespace

Cardinal TDispense::GetArticleNumero(const TypeDispense& ADispense) {
  return GetArticleNumero(model::queries::TContexteBaseCourante::RangBaseCourante(), ADispense);
}

Cardinal TDispense::GetArticleNumero(Cardinal A_IBase, const TypeDispense& ADispense) {
  TXiDispense* t = BaseXiVlqDeRang(A_IBase, "TDispense.GetArticleNumero").XiDispense();
  return t ? t->NumeroArticleDEleveMatiereDateDebutEtDateFin(ADispense.NumeroEleve, ADispense.NumeroMatiere,
                                                             ADispense.DateDebut, ADispense.DateFin)
           : 0;
}

TCardinalDynArray TDispense::ListeDispensesDEleve(Cardinal ANumeroEleve) {
  TXiDispense* t = B("TDispense.ListeDispensesDEleve").XiDispense();
  return t ? t->NumerosArticlesDEleveNumero(ANumeroEleve) : TCardinalDynArray();
}

Cardinal TDispense::NombreDispensesDEleve(Cardinal ANumeroEleve) {
  return static_cast<Cardinal>(ListeDispensesDEleve(ANumeroEleve).size());
}

TCardinalDynArray TDispense::ListeDispenseDEleve(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin) {
  TCardinalDynArray r;
  VisiterDispensesDEleve(B("TDispense.ListeDispenseDEleve"), ANumeroEleve, [&](Cardinal n, const TypeDispense& d) {
    if (EstDansLaPeriode(d.DateDebut, d.DateFin, ADateDebut, ADateFin)) r.push_back(n);
    return false;
  });
  return r;
}

TCardinalDynArray TDispense::ListeDispenseCoursDEleve(Cardinal ANumeroEleve, Cardinal APlaceDebut,
                                                      Cardinal APlaceFin) {
  TBaseXiVlq& b = B("TDispense.ListeDispenseCoursDEleve");
  const auto* places = b.RequetesPlaces();
  const auto* cours = b.XiCours();
  if (!places || !cours) return {};
  const TCardinalDynArray dispenses =
      ListeDispenseDEleve(ANumeroEleve, places->PlaceAnnuelleEnDate(APlaceDebut), places->PlaceAnnuelleEnDate(APlaceFin));
  if (dispenses.empty()) return {};
  std::set<Cardinal> matieres;
  for (const Cardinal n : ba::TCours::GetListeArticleDELeveSurLaPeriode(ANumeroEleve, APlaceDebut, APlaceFin, true))
    if (const TypeCours* c = cours->Lire(n)) matieres.insert(c->NumeroMatiere);
  TCardinalDynArray r;
  for (const Cardinal n : dispenses)
    if (matieres.count(b.XiDispense()->Lire(n)->NumeroMatiere)) r.push_back(n);
  return r;
}

Cardinal TDispense::NombreDispenseCoursDEleveSurLaPeriode(Cardinal ANumeroEleve, TDateTime ADateDebut,
                                                          TDateTime ADateFin) {
  return static_cast<Cardinal>(
      ListeDispenseCoursDEleve(ANumeroEleve, PlaceDeDateHeure(ADateDebut), PlaceDeDateHeure(ADateFin)).size());
}

bool TDispense::IlExisteUneDispensePourEleveNumeroPourCoursNumeroSurLeJour(Cardinal ANumeroEleve,
                                                                           Cardinal ANumeroCours, TDateTime ADate) {
  TBaseXiVlq& b = B("TDispense.IlExisteUneDispensePourEleveNumeroPourCoursNumeroSurLeJour");
  const TypeCours* c = b.XiCours() && ANumeroCours ? b.XiCours()->Lire(ANumeroCours) : nullptr;
  if (!c) return false;
  if (ADate < std::floor(DebutPremiereSemaine(b)) || ADate >= std::floor(DerniereDateAnnee(b)) + 1) return false;
  return DispenseCouvre(b, ANumeroEleve, c->NumeroMatiere, ADate);
}

bool TDispense::IlExisteUneDispensePourEleveNumeroPourCoursNumeroSurLaSemaine(Cardinal ANumeroEleve,
                                                                              Cardinal ANumeroCours,
                                                                              core::Integer ASemaine) {
  TBaseXiVlq& b = B("TDispense.IlExisteUneDispensePourEleveNumeroPourCoursNumeroSurLaSemaine");
  const TypeCours* c = b.XiCours() && ANumeroCours ? b.XiCours()->Lire(ANumeroCours) : nullptr;
  return c && DispenseDuCoursLaSemaine(b, ANumeroEleve, *c, ASemaine);
}

Cardinal TDispense::GetNbHeuresPerduesDeDispense(Cardinal ANumero) {
  const TypeDispense* d = Lire("TDispense.GetNbHeuresPerduesDeDispense", ANumero);
  return d ? HeuresPerdues(*d) : 0;
}

String TDispense::StrCommentaire(Cardinal ANumero) { return TChaineDispense::StrCommentaire(ANumero); }

String TChaineDispense::StrEleve(const TypeDispense& ADispense, model::queries::TypeModeNomEtPrenom AMode) {
  return StrNomEtPrenomEleveSelonMode(ADispense.NumeroEleve, AMode);
}
String TChaineDispense::StrEleve(Cardinal ANumero, model::queries::TypeModeNomEtPrenom AMode) {
  return ParNumero("TChaineDispense.StrEleve", ANumero, [&](const TypeDispense& d) { return StrEleve(d, AMode); });
}

String TChaineDispense::StrClasse(const TypeDispense& ADispense) {
  auto* requetes = B("TChaineDispense.StrClasse").RequetesEleve();
  if (!requetes) return String();
  const Cardinal classe =
      requetes->NumeroDerniereClasseDeLEleveNumero(ADispense.NumeroEleve, ADispense.DateDebut, ADispense.DateFin);
  return classe ? TClasse::StrNom(classe) : String();
}
String TChaineDispense::StrClasse(Cardinal ANumero) {
  return ParNumero("TChaineDispense.StrClasse", ANumero, [](const TypeDispense& d) { return StrClasse(d); });
}

String TChaineDispense::StrDates(const TypeDispense& ADispense) {
  return core::LoadResStringModifiee(RS_Du) + u" " + core::TMethodesCalendrier::DateCourte(ADispense.DateDebut) +
         u" " + core::LoadResStringModifiee(RS_Au) + u" " + core::TMethodesCalendrier::DateCourte(ADispense.DateFin);
}
String TChaineDispense::StrDates(Cardinal ANumero) {
  return ParNumero("TChaineDispense.StrDates", ANumero, [](const TypeDispense& d) { return StrDates(d); });
}

String TChaineDispense::StrMatiere(const TypeDispense& ADispense) { return TMatiere::StrLibelle(ADispense.NumeroMatiere); }
String TChaineDispense::StrMatiere(Cardinal ANumero) {
  return ParNumero("TChaineDispense.StrMatiere", ANumero, [](const TypeDispense& d) { return StrMatiere(d); });
}

String TChaineDispense::StrHeuresPerdues(const TypeDispense& ADispense) {
  return ba::StrDureeEnPlaces(static_cast<Integer>(HeuresPerdues(ADispense)));
}
String TChaineDispense::StrHeuresPerdues(Cardinal ANumero) {
  return ParNumero("TChaineDispense.StrHeuresPerdues", ANumero,
                   [](const TypeDispense& d) { return StrHeuresPerdues(d); });
}

String TChaineDispense::StrCommentaire(const TypeDispense& ADispense) { return String(ADispense.Commentaire); }
String TChaineDispense::StrCommentaire(Cardinal ANumero) {
  return ParNumero("TChaineDispense.StrCommentaire", ANumero, [](const TypeDispense& d) { return StrCommentaire(d); });
}

String TChaineDispense::StrDateDebut(const TypeDispense& ADispense, const String& AFormat) {
  return ADispense.DateDebut > 0 ? FormaterDate(ADispense.DateDebut, AFormat) : String();
}
String TChaineDispense::StrDateDebut(Cardinal ANumero, const String& AFormat) {
  return ParNumero("TChaineDispense.StrDateDebut", ANumero,
                   [&](const TypeDispense& d) { return StrDateDebut(d, AFormat); });
}

bool ParcourirDispensesEleveCourant(const TRappelParcours& ARappel) {
  TBaseXiVlq& b = B("ParcourirDispensesEleveCourant");
  TXiDispense* t = b.XiDispense();
  if (!t || !b.XiEleve()) return false;
  TypeDispense cle;
  cle.NumeroEleve = b.XiEleve()->NumArticleCourant;
  return ParcourirParCle(t, t->IndexParEleveMatiereDateDebutEtDateFin(), cle, 1, ARappel);
}

bool EleveCourantDispenseDuCoursCourantLaSemaine(core::Integer ASemaine) {
  TBaseXiVlq& b = B("EleveCourantDispenseDuCoursCourantLaSemaine");
  if (!b.XiEleve() || !b.XiCours()) return false;
  return DispenseDuCoursLaSemaine(b, b.XiEleve()->NumArticleCourant, b.XiCours()->ArticleCourant, ASemaine);
}

void PlacesExempteesDispenseCourante(TDateTime ADebut, TDateTime AFin, Cardinal& AX, Cardinal& AXMatin) {
  AX = AXMatin = 0;
  const TXiDispense* t = B("PlacesExempteesDispenseCourante").XiDispense();
  if (t && t->Existe(t->NumArticleCourant)) PlacesExemptees(t->ArticleCourant, ADebut, AFin, AX, AXMatin);
}

void PlacesExempteesEleve(Cardinal ANumeroEleve, TDateTime ADebut, TDateTime AFin, Cardinal& AX, Cardinal& AXMatin) {
  AX = AXMatin = 0;
  VisiterDispensesDEleve(B("PlacesExempteesEleve"), ANumeroEleve, [&](Cardinal, const TypeDispense& d) {
    Cardinal x = 0, xm = 0;
    PlacesExemptees(d, ADebut, AFin, x, xm);
    AX += x;
    AXMatin += xm;
    return false;
  });
}

void InstallerDispensesDesCours() {
  ba::InstallerTestDispenseCours(&TDispense::IlExisteUneDispensePourEleveNumeroPourCoursNumeroSurLaSemaine);
}

}  // namespace business::people

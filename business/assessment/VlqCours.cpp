#include "business/assessment/VlqCours.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "business/assessment/ContextePeriodeNotation.h"
#include "business/assessment/VlqHeures.h"
#include "business/assessment/VlqProfesseurCourant.h"
#include "business/assessment/VlqRequetesCourantes.h"
#include "business/assessment/VlqService.h"
#include "core/Traduction.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationCoursEtiquette.h"
#include "model/assessment/TableVlq_RelationCoursRessource.h"
#include "model/assessment/TableVlq_RelationGroupeEleve.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/params/ParametresQdr_Grille.h"
#include "model/queries/Requetes_Places.h"
#include "model/contracts/Contrats.h"
#include "model/contracts/EnveloppesBooleennes.h"
#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/TableVlq_AbsenceRessource.h"
#include "model/schoollife/TableVlq_CahierDeTexte.h"
#include "model/shared/TableQdr_EtiquetteCours.h"
#include "platform/ContexteProcessus.h"

namespace business::assessment {

namespace {

using core::Int64;
using model::assessment::TypeRelationCoursRessource;
using model::assessment::TypeStatutCours;

const TBaseVlq& B() { return BaseVlq(); }

const TypeCours* Ligne(Cardinal ANumero) { return B().Cours && ANumero ? B().Cours->Lire(ANumero) : nullptr; }

// The keyed rows of a course index, from the key's first entry while the key holds.
template <class Champ, class Garder, class Visiter>
bool ParcourirCle(objectdb::TIndexComparaison<TypeCours>* AIndex, Champ TypeCours::*AChamp, Champ AValeur,
                  Garder&& AGarder, Visiter&& AVisiter) {
  TypeCours cle{};
  cle.*AChamp = AValeur;
  return detail::ParcourirRangs(
      *B().Cours, AIndex, AIndex->RangArticle(&cle, 0, 1), [&](const TypeCours& c) { return c.*AChamp == AValeur; },
      AGarder, AVisiter);
}

TCardinalDynArray Numeros(objectdb::TIndexComparaison<TypeCours>* AIndex, Cardinal TypeCours::*AChamp,
                          Cardinal AValeur) {
  TCardinalDynArray r;
  if (!B().Cours || AValeur == 0) return r;
  ParcourirCle(
      AIndex, AChamp, AValeur, [](const TypeCours&) { return true; },
      [&](Cardinal, Cardinal n, const TypeCours&) {
        r.push_back(n);
        return false;
      });
  return r;
}

// Keeps the order, drops the repeats: a student back in a class lists it
// once among his classes.
void SansRepetition(TCardinalDynArray& ANumeros) {
  TCardinalDynArray vus;
  vus.reserve(ANumeros.size());
  for (Cardinal n : ANumeros)
    if (std::find(vus.begin(), vus.end(), n) == vus.end()) vus.push_back(n);
  ANumeros.swap(vus);
}

// A span of annual places cut into weeks: the weeks of its two ends, and in
// the first (last) week the grid place it starts (ends) at.
struct TPeriodePlaces {
  bool Valide = false;
  Cardinal SemaineDebut = 0, SemaineFin = 0;
  Int64 BorneBasse = 0;  // in the first week
  Int64 BorneHaute = 0;  // in the last week
  Int64 PlacesParSemaine = 0;
};

TPeriodePlaces Periode(Cardinal APlaceAnnuelleDebut, Cardinal APlaceAnnuelleFin) {
  TPeriodePlaces p;
  const TBaseVlq& b = B();
  if (!b.Places || !b.Grille || APlaceAnnuelleFin < APlaceAnnuelleDebut) return p;
  const Cardinal psc = b.Grille->PlacesParSemaineComplete();
  if (psc == 0) return p;
  p.Valide = true;
  p.PlacesParSemaine = psc;
  p.SemaineDebut = APlaceAnnuelleDebut / psc + 1;
  p.SemaineFin = APlaceAnnuelleFin / psc + 1;
  // The span's first (last) grid place. When it falls in another week than
  // the span's end (the span starts or ends on a closed day), nothing of
  // that end week is in the span.
  p.BorneBasse = psc;
  for (Cardinal x = APlaceAnnuelleDebut; x <= APlaceAnnuelleFin && x / psc + 1 == p.SemaineDebut; ++x) {
    Cardinal semaine = 0;
    bool trouve = false;
    const Cardinal zkt = b.Places->PlaceAnnuelleEnPlaceZkT(x, semaine, trouve);
    if (trouve) {
      p.BorneBasse = zkt;
      break;
    }
  }
  p.BorneHaute = -1;
  for (Cardinal x = APlaceAnnuelleFin + 1; x-- > APlaceAnnuelleDebut && x / psc + 1 == p.SemaineFin;) {
    Cardinal semaine = 0;
    bool trouve = false;
    const Cardinal zkt = b.Places->PlaceAnnuelleEnPlaceZkT(x, semaine, trouve);
    if (trouve) {
      p.BorneHaute = zkt;
      break;
    }
  }
  return p;
}

// The weeks of the span the course is held on.
TypeDomaine DomaineActif(Cardinal ANumero, const TypeCours& ACours, const TPeriodePlaces& APeriode,
                         bool AAvecCoursAnnule, model::queries::TRequetesCours& ARequetes) {
  TypeDomaine r;
  if (!APeriode.Valide) return r;
  const TBaseVlq& b = B();
  const Int64 debut = ACours.Place;
  const Int64 fin = debut + static_cast<Int64>(ACours.Duree) - 1;
  const bool annulable = !AAvecCoursAnnule && ACours.StatutCours == TypeStatutCours::CoursNormal;
  const Cardinal derniere = std::min<Cardinal>(APeriode.SemaineFin, 55);
  for (Cardinal w = APeriode.SemaineDebut; w <= derniere; ++w) {
    if (!ACours.DomaineCours.Contient(static_cast<Integer>(w))) continue;
    const Int64 basse = w == APeriode.SemaineDebut ? APeriode.BorneBasse : 0;
    const Int64 haute = w == APeriode.SemaineFin ? APeriode.BorneHaute : APeriode.PlacesParSemaine;
    if (fin < basse || debut > haute) continue;
    if (!b.Places->PlaceAnnuelleValide(b.Places->PlaceZkTEnPlaceAnnuelle(ACours.Place, w))) continue;
    if (annulable && ARequetes.CoursEstAnnuleSurSemaine(ANumero, static_cast<Integer>(w))) continue;
    r.Inclure(static_cast<Integer>(w));
  }
  return r;
}

// The courses of the list held in the span, each with its weeks.
template <class F>
void PourLesCoursDansLaPeriode(const TCardinalDynArray& ACours, const TPeriodePlaces& APeriode,
                               bool AAvecCoursAnnule, F&& AFaire) {
  detail::TRequetesCourantes requetes(B());
  for (Cardinal n : ACours) {
    const TypeCours* c = Ligne(n);
    if (!c) continue;
    const TypeDomaine d = DomaineActif(n, *c, APeriode, AAvecCoursAnnule, requetes.Cours);
    if (!d.EstVide()) AFaire(n, d);
  }
}

TCardinalDynArray ListeSurLaPeriode(const TCardinalDynArray& ACours, const TPeriodePlaces& APeriode,
                                    bool AAvecCoursAnnule) {
  TCardinalDynArray r;
  PourLesCoursDansLaPeriode(ACours, APeriode, AAvecCoursAnnule, [&](Cardinal n, const TypeDomaine&) { r.push_back(n); });
  return r;
}

void AjouterAuMapping(const TCardinalDynArray& ACours, const TPeriodePlaces& APeriode, bool AAvecCoursAnnule,
                      TMappingCoursDomaine& AMapping) {
  PourLesCoursDansLaPeriode(ACours, APeriode, AAvecCoursAnnule, [&](Cardinal n, const TypeDomaine& d) {
    AMapping.Unir(n, d);
  });
}

void Vider(TMappingCoursDomaine& AMapping) {
  AMapping.SetAvecLookupInverse(false);
  AMapping.Vider();
}

TDateTime DateDePlace(Cardinal APlaceAnnuelle) {
  const TBaseVlq& b = B();
  return b.Places ? b.Places->PlaceAnnuelleEnDate(APlaceAnnuelle) : 0;
}

// The student's classes then groups over the dates.
void ClassesEtGroupes(Cardinal AEleve, TDateTime ADebut, TDateTime AFin, TCardinalDynArray& AClasses,
                      TCardinalDynArray& AGroupes) {
  detail::TRequetesCourantes requetes(B());
  AClasses = requetes.Eleves.ListeDesClassesDeLEleveNumero(AEleve, ADebut, AFin);
  SansRepetition(AClasses);
  AGroupes = requetes.Eleves.ListeDesGroupesDeLEleveNumero(AEleve, ADebut, AFin, false);
}

Integer SemaineDeLaDate(TDateTime ADate) {
  const TBaseVlq& b = B();
  if (!b.Annee) return 0;
  return static_cast<Integer>(std::floor((std::floor(ADate) - std::floor(b.Annee->DateDebutPremiereSemaine())) / 7)) + 1;
}

// A period test of the walks: some week of the course passes ATemps, is
// one of its weeks and, unless asked, not a cancelled one.
template <class Temps>
bool TenuUneSemaine(Cardinal ANumero, const TypeCours& ACours, Integer ADe, Integer AA, bool AAvecCoursAnnule,
                    model::queries::TRequetesCours& ARequetes, Temps&& ATemps) {
  for (Integer w = std::max(ADe, 1); w <= std::min(AA, 55); ++w) {
    if (!ACours.DomaineCours.Contient(w) || !ATemps(w)) continue;
    if (AAvecCoursAnnule || !ARequetes.CoursEstAnnuleSurSemaine(ANumero, w)) return true;
  }
  return false;
}

// Held between the two date-times, from the first one's place to the end of the last one's day.
struct TTestPeriode {
  TTestPeriode(TDateTime ADebut, TDateTime AFin, bool AAvec)
      : SemaineDebut(SemaineDeLaDate(ADebut)),
        SemaineFin(SemaineDeLaDate(AFin)),
        PlaceDebut(PlaceAnnuelleDeDateHeure(ADebut)),
        PlaceFin(PlaceAnnuelleDeDateHeure(AFin)),
        AvecCoursAnnule(AAvec),
        Requetes(B()) {}
  bool operator()(Cardinal ANumero, const TypeCours& ACours) {
    const TBaseVlq& b = B();
    if (!b.Places || !b.Grille) return false;
    const Int64 ppj = b.Grille->PlacesParJour();
    return TenuUneSemaine(ANumero, ACours, SemaineDebut, SemaineFin, AvecCoursAnnule, Requetes.Cours, [&](Integer w) {
      const Int64 debut = b.Places->PlaceZkTEnPlaceAnnuelle(ACours.Place, static_cast<Cardinal>(w));
      const Int64 fin = debut + static_cast<Int64>(ACours.Duree) - 1;
      return debut >= PlaceDebut && fin <= PlaceFin + ppj;
    });
  }
  Integer SemaineDebut, SemaineFin;
  Int64 PlaceDebut, PlaceFin;
  bool AvecCoursAnnule;
  detail::TRequetesCourantes Requetes;
};

// Held between the grid places of the two date-times' annual places.
struct TTestDates {
  TTestDates(TDateTime ADebut, TDateTime AFin, bool AAvec) : AvecCoursAnnule(AAvec), Requetes(B()) {
    const TBaseVlq& b = B();
    if (!b.Places) return;
    // A date-time before the first week counts from its start.
    const auto place = [](TDateTime ADate) { return static_cast<Cardinal>(std::max(0, PlaceAnnuelleDeDateHeure(ADate))); };
    bool trouve = false;
    Cardinal s = 0;
    PlaceDebut = b.Places->PlaceAnnuelleEnPlaceZkT(place(ADebut), s, trouve);
    SemaineDebut = static_cast<Integer>(s);
    PlaceFin = b.Places->PlaceAnnuelleEnPlaceZkT(place(AFin), s, trouve);
    SemaineFin = static_cast<Integer>(s);
  }
  bool operator()(Cardinal ANumero, const TypeCours& ACours) {
    const Int64 debut = ACours.Place;
    const Int64 fin = debut + static_cast<Int64>(ACours.Duree) - 1;
    return TenuUneSemaine(ANumero, ACours, SemaineDebut, SemaineFin, AvecCoursAnnule, Requetes.Cours, [&](Integer w) {
      if (SemaineDebut == SemaineFin) return fin >= PlaceDebut && debut < PlaceFin;
      if (w == SemaineDebut) return debut >= PlaceDebut;
      if (w == SemaineFin) return debut <= PlaceFin;
      return true;
    });
  }
  Integer SemaineDebut = 0, SemaineFin = -1;
  Int64 PlaceDebut = 0, PlaceFin = 0;
  bool AvecCoursAnnule;
  detail::TRequetesCourantes Requetes;
};

// The keyed courses of an index that ATest keeps, each made current for
// the callback; the course table's cursor is put back at the end.
template <class Test>
bool ParcourirCoursCle(const TRappelParcours& ARappel, objectdb::TIndexComparaison<TypeCours>* AIndex,
                       Cardinal TypeCours::*AChamp, Cardinal AValeur, Test&& ATest) {
  auto* cours = B().Cours;
  if (!cours || AValeur == 0) return false;
  TSauvegardeCurseur sauve(cours);
  return ParcourirCle(
      AIndex, AChamp, AValeur, [&](const TypeCours&) { return true; },
      [&](Cardinal rang, Cardinal n, const TypeCours& c) {
        return ATest(n, c) && cours->AccederParRang(AIndex, rang) && ARappel();
      });
}

template <class Test>
bool CoursDeLaClasse(const TRappelParcours& ARappel, Cardinal AClasse, Test&& ATest) {
  auto* cours = B().Cours;
  return cours && ParcourirCoursCle(ARappel, cours->IndexParClasseGroupeEtPlace(), &TypeCours::NumeroClasse, AClasse,
                                    ATest);
}

template <class Test>
bool CoursDuGroupe(const TRappelParcours& ARappel, Cardinal AGroupe, Test&& ATest) {
  auto* cours = B().Cours;
  return cours && ParcourirCoursCle(ARappel, cours->IndexParGroupeClasseEtPlace(), &TypeCours::NumeroGroupe, AGroupe,
                                    ATest);
}

Cardinal ClasseCourante() { return B().Classes ? B().Classes->NumArticleCourant : 0; }
Cardinal GroupeCourant() { return B().Groupes ? B().Groupes->NumArticleCourant : 0; }

// Each class of the current student over the dates, then each group, every
// one walked whatever the callback answers; true when one callback did.
template <class Test>
bool CoursDeLEleveCourant(const TRappelParcours& ARappel, TDateTime ADebut, TDateTime AFin, Test& ATest) {
  const TBaseVlq& b = B();
  if (!b.Eleves || b.Eleves->NumArticleCourant == 0) return false;
  bool arrete = false;
  ParcourirClassesDeLEleveEntreLesDates(
      [&] {
        arrete |= CoursDeLaClasse(ARappel, ClasseCourante(), ATest);
        return false;
      },
      b.Eleves->NumArticleCourant, false, ADebut, AFin);
  ParcourirGroupesDeLEleveCourant(
      [&] {
        arrete |= CoursDuGroupe(ARappel, GroupeCourant(), ATest);
        return false;
      },
      false, ADebut, AFin);
  return arrete;
}

TCardinalDynArray Professeurs(Cardinal ANumeroCours) {
  TCardinalDynArray r;
  auto* liens = B().RelationsCoursProfesseur;
  if (!liens || !Ligne(ANumeroCours)) return r;
  TypeRelationCoursRessource cle{};
  cle.NumeroCours = ANumeroCours;
  auto* index = liens->IndexParCoursEtRessource();
  detail::ParcourirRangs(
      *liens, index, index->RangArticle(&cle, 0, 1),
      [&](const TypeRelationCoursRessource& l) { return l.NumeroCours == ANumeroCours; },
      [](const TypeRelationCoursRessource&) { return true; },
      [&](Cardinal, Cardinal, const TypeRelationCoursRessource& l) {
        r.push_back(l.NumeroProfesseur);
        return false;
      });
  return r;
}

std::unique_ptr<TTableauIndices> EnTableau(const TCardinalDynArray& ANumeros) {
  auto t = std::make_unique<TTableauIndices>(16);
  t->AjouterIndices(ANumeros);
  return t;
}

TTestDispenseCours& TestDispense() {
  static platform::EtatProcessus<TTestDispenseCours> t("business.assessment.TestDispenseCours", nullptr);
  return *t;
}

}  // namespace

void InstallerTestDispenseCours(TTestDispenseCours ATest) { TestDispense() = ATest; }

Cardinal TCours::GetDureeDesCoursDeLElevePourLaPeriode(Cardinal ANumeroEleve, Cardinal APlaceAnnuelleDebut,
                                                       Cardinal APlaceAnnuelleFin) {
  const TBaseVlq& b = B();
  if (!b.Places) return 0;
  TMappingCoursDomaine m;
  GetListeArticleDomaineDELeveSurLaPeriode(ANumeroEleve, APlaceAnnuelleDebut, APlaceAnnuelleFin, false, m);
  detail::TRequetesCourantes requetes(b);
  const TTestDispenseCours dispense = TestDispense();
  Cardinal total = 0;
  for (Cardinal n : m.Cles(false, false)) {
    const TypeCours& c = *Ligne(n);
    const TypeDomaine semaines = m.GetValeur(n);
    for (Integer w = 1; w <= 55; ++w) {
      if (!semaines.Contient(w) || (dispense && dispense(ANumeroEleve, n, w))) continue;
      const TDateTime date = b.Places->PlaceAnnuelleEnDate(b.Places->PlaceZkTEnPlaceAnnuelle(c.Place, static_cast<Cardinal>(w)));
      const bool present =
          c.NumeroClasse != 0 ? requetes.Eleves.LEleveNumeroEstDansLaClasseNumeroALaDate(ANumeroEleve, c.NumeroClasse, date)
                              : requetes.Eleves.LEleveNumeroEstDansLeGroupeNumero(ANumeroEleve, c.NumeroGroupe, date);
      if (present) total += c.Duree;
    }
  }
  return total;
}

void FusionnerMappingsCours(TMappingCoursDomaine& ADestination, const TMappingCoursDomaine& ASource) {
  for (Cardinal cours : ASource.Cles(false, false)) ADestination.Unir(cours, ASource.GetValeur(cours));
}

Cardinal TCours::GetArticleNumero(const TypeCours& ACours) { return GetArticleNumero(BaseVlq(), ACours); }

Cardinal TCours::GetArticleNumero(const TBaseVlq& ABase, const TypeCours& ACours) {
  auto* cours = ABase.Cours;
  if (!cours) return 0;
  TypeCours cle{};
  cle.NumeroClasse = ACours.NumeroClasse;
  cle.NumeroGroupe = ACours.NumeroGroupe;
  cle.Place = ACours.Place;
  auto* index = cours->IndexParClasseGroupeEtPlace();
  Cardinal trouve = 0;
  detail::ParcourirRangs(
      *cours, index, index->RangArticle(&cle, 0, 3),
      [&](const TypeCours& c) {
        return c.NumeroClasse == cle.NumeroClasse && c.NumeroGroupe == cle.NumeroGroupe && c.Place == cle.Place;
      },
      [&](const TypeCours& c) {
        return c.PeriodeNotation == ACours.PeriodeNotation && c.StatutCours == ACours.StatutCours &&
               !TypeDomaine::Different(c.DomaineCours, ACours.DomaineCours);
      },
      [&](Cardinal, Cardinal n, const TypeCours&) {
        trouve = n;
        return true;
      });
  return trouve;
}

TCardinalDynArray TCours::GetListeArticleDeMatiere(Cardinal ANumeroMatiere) {
  auto* cours = B().Cours;
  return cours ? Numeros(cours->IndexParMatiereEtClasse(), &TypeCours::NumeroMatiere, ANumeroMatiere)
               : TCardinalDynArray{};
}

TCardinalDynArray TCours::GetListeArticleDeClasse(Cardinal ANumeroClasse) {
  auto* cours = B().Cours;
  return cours ? Numeros(cours->IndexParClasseGroupeEtPlace(), &TypeCours::NumeroClasse, ANumeroClasse)
               : TCardinalDynArray{};
}

TCardinalDynArray TCours::GetListeArticleDeGroupe(Cardinal ANumeroGroupe) {
  auto* cours = B().Cours;
  return cours ? Numeros(cours->IndexParGroupeClasseEtPlace(), &TypeCours::NumeroGroupe, ANumeroGroupe)
               : TCardinalDynArray{};
}

namespace {
// The courses of the service's subject with its class (group), in the
// subject index's order, taught by its teacher.
TCardinalDynArray CoursDuService(Cardinal ANumeroService, Cardinal model::assessment::TypeService::*AChampService,
                                 Cardinal TypeCours::*AChampCours, bool AParClasse) {
  TCardinalDynArray r;
  const TBaseVlq& b = B();
  const auto* s = b.Services && b.Cours ? b.Services->Lire(ANumeroService) : nullptr;
  if (!s || s->*AChampService == 0) return r;
  TypeCours cle{};
  cle.NumeroMatiere = s->NumeroMatiere;
  cle.*AChampCours = s->*AChampService;
  auto* index = AParClasse ? b.Cours->IndexParMatiereEtClasse() : b.Cours->IndexParMatiereEtGroupe();
  detail::ParcourirRangs(
      *b.Cours, index, index->RangArticle(&cle, 0, 2),
      [&](const TypeCours& c) { return c.NumeroMatiere == cle.NumeroMatiere && c.*AChampCours == cle.*AChampCours; },
      [](const TypeCours&) { return true; },
      [&](Cardinal, Cardinal n, const TypeCours&) {
        if (LeProfesseurEstDansLeCoursNumero(s->NumeroProfesseur, n)) r.push_back(n);
        return false;
      });
  return r;
}
}  // namespace

TCardinalDynArray TCours::GetListeArticleDeServiceEnClasseNumero(Cardinal ANumeroService) {
  return CoursDuService(ANumeroService, &model::assessment::TypeService::NumeroClasse, &TypeCours::NumeroClasse, true);
}

TCardinalDynArray TCours::GetListeArticleDeServiceEnGroupeNumero(Cardinal ANumeroService) {
  return CoursDuService(ANumeroService, &model::assessment::TypeService::NumeroGroupe, &TypeCours::NumeroGroupe, false);
}

TCardinalDynArray TCours::GetEleves(Cardinal ANumeroCours, TDateTime ADate) {
  const TBaseVlq& b = B();
  const TypeCours c = b.Cours->Get(ANumeroCours);
  detail::TRequetesCourantes requetes(b);
  return c.NumeroClasse != 0 ? requetes.Eleves.ListeDesElevesDeLaClasseNumero(c.NumeroClasse, ADate, ADate)
                             : requetes.Eleves.ListeDesElevesDuGroupeNumero(c.NumeroGroupe, ADate, ADate);
}

bool TCours::EstUnCoursNormal(Cardinal ANumero) {
  const TypeCours* c = Ligne(ANumero);
  return c && c->StatutCours == TypeStatutCours::CoursNormal;
}

bool TCours::EstAnnullePourLaSemaine(Cardinal ANumero, Integer ASemaine) {
  detail::TRequetesCourantes requetes(B());
  return requetes.Cours.CoursEstAnnuleSurSemaine(ANumero, ASemaine);
}

bool TCours::LeCoursNumeroEstDansLaPeriode(Cardinal ANumeroCours, Cardinal APlaceAnnuelleDebut,
                                           Cardinal APlaceAnnuelleFin, TypeDomaine& ADomaineActif,
                                           bool AAvecCoursAnnule) {
  ADomaineActif = TypeDomaine::Vide();
  const TypeCours* c = Ligne(ANumeroCours);
  if (!c) return false;
  detail::TRequetesCourantes requetes(B());
  ADomaineActif =
      DomaineActif(ANumeroCours, *c, Periode(APlaceAnnuelleDebut, APlaceAnnuelleFin), AAvecCoursAnnule, requetes.Cours);
  return !ADomaineActif.EstVide();
}

TCardinalDynArray TCours::GetListeArticleDeClasseSurLaPeriode(Cardinal ANumeroClasse, Cardinal APlaceAnnuelleDebut,
                                                              Cardinal APlaceAnnuelleFin, bool AAvecCoursAnnule) {
  return ListeSurLaPeriode(GetListeArticleDeClasse(ANumeroClasse), Periode(APlaceAnnuelleDebut, APlaceAnnuelleFin),
                           AAvecCoursAnnule);
}

TCardinalDynArray TCours::GetListeArticleDeGroupeSurLaPeriode(Cardinal ANumeroGroupe, Cardinal APlaceAnnuelleDebut,
                                                              Cardinal APlaceAnnuelleFin, bool AAvecCoursAnnule) {
  return ListeSurLaPeriode(GetListeArticleDeGroupe(ANumeroGroupe), Periode(APlaceAnnuelleDebut, APlaceAnnuelleFin),
                           AAvecCoursAnnule);
}

TCardinalDynArray TCours::GetListeArticleDEleveSurLaSemaine(Cardinal ANumeroEleve, Integer ASemaine,
                                                            bool AAvecCoursAnnule) {
  const TBaseVlq& b = B();
  if (!b.Annee || !b.Places || !b.Grille || ASemaine < 1 || ASemaine > 55) return {};
  TypeDomaine semaine;
  semaine.Inclure(ASemaine);
  TDateTime debut = 0, fin = 0;
  DatesDuDomaineDansLaBaseCourante(semaine, debut, fin);
  const Integer placeDebut = b.Places->DateEnPlaceAnnuelle(debut);
  const Integer placeFin = b.Places->DateEnPlaceAnnuelle(fin) + static_cast<Integer>(b.Grille->PlacesParJour()) - 1;
  if (placeDebut < 0 || placeFin < placeDebut) return {};
  return GetListeArticleDELeveSurLaPeriode(ANumeroEleve, static_cast<Cardinal>(placeDebut),
                                           static_cast<Cardinal>(placeFin), AAvecCoursAnnule);
}

TCardinalDynArray TCours::GetListeArticleDELeveSurLaPeriode(Cardinal ANumeroEleve, Cardinal APlaceAnnuelleDebut,
                                                            Cardinal APlaceAnnuelleFin, bool AAvecCoursAnnule) {
  TCardinalDynArray classes, groupes;
  ClassesEtGroupes(ANumeroEleve, DateDePlace(APlaceAnnuelleDebut), DateDePlace(APlaceAnnuelleFin), classes, groupes);
  const TPeriodePlaces periode = Periode(APlaceAnnuelleDebut, APlaceAnnuelleFin);
  TCardinalDynArray r;
  for (Cardinal c : classes) {
    const TCardinalDynArray l = ListeSurLaPeriode(GetListeArticleDeClasse(c), periode, AAvecCoursAnnule);
    r.insert(r.end(), l.begin(), l.end());
  }
  for (Cardinal g : groupes) {
    const TCardinalDynArray l = ListeSurLaPeriode(GetListeArticleDeGroupe(g), periode, AAvecCoursAnnule);
    r.insert(r.end(), l.begin(), l.end());
  }
  return r;
}

void TCours::GetListeArticleDomaineDeClasseSurLaPeriode(Cardinal ANumeroClasse, Cardinal APlaceAnnuelleDebut,
                                                        Cardinal APlaceAnnuelleFin, bool AAvecCoursAnnule,
                                                        TMappingCoursDomaine& AMapping) {
  Vider(AMapping);
  AjouterAuMapping(GetListeArticleDeClasse(ANumeroClasse), Periode(APlaceAnnuelleDebut, APlaceAnnuelleFin),
                   AAvecCoursAnnule, AMapping);
}

void TCours::GetListeArticleDomaineDeGroupeSurLaPeriode(Cardinal ANumeroGroupe, Cardinal APlaceAnnuelleDebut,
                                                        Cardinal APlaceAnnuelleFin, bool AAvecCoursAnnule,
                                                        TMappingCoursDomaine& AMapping) {
  Vider(AMapping);
  AjouterAuMapping(GetListeArticleDeGroupe(ANumeroGroupe), Periode(APlaceAnnuelleDebut, APlaceAnnuelleFin),
                   AAvecCoursAnnule, AMapping);
}

void TCours::GetListeArticleDomaineDeClasseEtSesGroupesSurLaPeriode(Cardinal ANumeroClasse,
                                                                    Cardinal APlaceAnnuelleDebut,
                                                                    Cardinal APlaceAnnuelleFin, bool AAvecCoursAnnule,
                                                                    TMappingCoursDomaine& AMapping) {
  Vider(AMapping);
  const TPeriodePlaces periode = Periode(APlaceAnnuelleDebut, APlaceAnnuelleFin);
  AjouterAuMapping(GetListeArticleDeClasse(ANumeroClasse), periode, AAvecCoursAnnule, AMapping);
  detail::TRequetesCourantes requetes(B());
  for (Cardinal g : requetes.Groupes.NumerosGroupesDeClasseNumero(ANumeroClasse, DateDePlace(APlaceAnnuelleDebut),
                                                                  DateDePlace(APlaceAnnuelleFin)))
    AjouterAuMapping(GetListeArticleDeGroupe(g), periode, AAvecCoursAnnule, AMapping);
}

void TCours::GetListeArticleDomaineDELeveSurLaPeriode(Cardinal ANumeroEleve, Cardinal APlaceAnnuelleDebut,
                                                      Cardinal APlaceAnnuelleFin, bool AAvecCoursAnnule,
                                                      TMappingCoursDomaine& AMapping) {
  Vider(AMapping);
  TCardinalDynArray classes, groupes;
  ClassesEtGroupes(ANumeroEleve, DateDePlace(APlaceAnnuelleDebut), DateDePlace(APlaceAnnuelleFin), classes, groupes);
  const TPeriodePlaces periode = Periode(APlaceAnnuelleDebut, APlaceAnnuelleFin);
  for (Cardinal c : classes) AjouterAuMapping(GetListeArticleDeClasse(c), periode, AAvecCoursAnnule, AMapping);
  for (Cardinal g : groupes) AjouterAuMapping(GetListeArticleDeGroupe(g), periode, AAvecCoursAnnule, AMapping);
}

void TCours::GetListeArticleDomaineDeProfesseurSurLaPeriode(Cardinal ANumeroProfesseur, Cardinal APlaceAnnuelleDebut,
                                                            Cardinal APlaceAnnuelleFin, bool AAvecCoursAnnule,
                                                            TMappingCoursDomaine& AMapping) {
  Vider(AMapping);
  auto* liens = B().RelationsCoursProfesseur;
  if (!liens || ANumeroProfesseur == 0) return;
  AjouterAuMapping(liens->NumerosCoursDeProfesseurNumero(ANumeroProfesseur),
                   Periode(APlaceAnnuelleDebut, APlaceAnnuelleFin), AAvecCoursAnnule, AMapping);
}

bool TCours::EstEnClasse(Cardinal ANumero) {
  const TypeCours* c = Ligne(ANumero);
  return c && EstEnClasse(*c);
}

bool TCours::EstEnGroupe(Cardinal ANumero) {
  const TypeCours* c = Ligne(ANumero);
  return c && EstEnGroupe(*c);
}

TypeDomaine TCours::GetDomaineCours(Cardinal ANumero) {
  const TypeCours* c = Ligne(ANumero);
  return c ? c->DomaineCours : TypeDomaine::Vide();
}

bool TCours::EstIdentiqueALaSallePres(Cardinal ANumeroArticle1, Cardinal ANumeroArticle2) {
  const TypeCours* a = Ligne(ANumeroArticle1);
  const TypeCours* b = Ligne(ANumeroArticle2);
  if (!a || !b) return false;
  if (a->NumeroMatiere != b->NumeroMatiere || a->NumeroClasse != b->NumeroClasse ||
      a->NumeroGroupe != b->NumeroGroupe || a->Place != b->Place || a->Duree != b->Duree ||
      a->PeriodeNotation != b->PeriodeNotation || a->StatutCours != b->StatutCours)
    return false;
  TCardinalDynArray pa = Professeurs(ANumeroArticle1), pb = Professeurs(ANumeroArticle2);
  std::sort(pa.begin(), pa.end());
  std::sort(pb.begin(), pb.end());
  return pa == pb;
}

std::unique_ptr<TTableauIndices> ProfesseursDuCoursCourant() {
  auto* cours = B().Cours;
  return cours ? ProfesseursDuCoursNumero(cours->NumArticleCourant) : nullptr;
}

std::unique_ptr<TTableauIndices> ProfesseursDuCoursNumero(Cardinal ANumeroCours) {
  if (!Ligne(ANumeroCours)) return nullptr;
  return EnTableau(Professeurs(ANumeroCours));
}

Cardinal PremierProfesseurDuCoursCourant() {
  auto* cours = B().Cours;
  const TCardinalDynArray p = cours ? Professeurs(cours->NumArticleCourant) : TCardinalDynArray{};
  return p.empty() ? 0 : p.front();
}

bool CoursOntLesMemesProfesseurs(Cardinal ANumeroCours1, Cardinal ANumeroCours2) {
  if (ANumeroCours1 == 0 || ANumeroCours2 == 0) return false;
  const auto a = EnTableau(Professeurs(ANumeroCours1));
  const auto b = EnTableau(Professeurs(ANumeroCours2));
  return a->NombreElements() == b->NombreElements() && a->EstInclusDans(*b);
}

bool LeProfesseurEstDansLeCoursCourant(Cardinal ANumeroProfesseur) {
  auto* cours = B().Cours;
  return cours && LeProfesseurEstDansLeCoursNumero(ANumeroProfesseur, cours->NumArticleCourant);
}

bool LeProfesseurEstDansLeCoursNumero(Cardinal ANumeroProfesseur, Cardinal ANumeroCours) {
  auto* liens = B().RelationsCoursProfesseur;
  if (ANumeroProfesseur == 0 || !liens || !Ligne(ANumeroCours)) return false;
  return liens->NumeroArticleDeCoursEtRessource(ANumeroCours, ANumeroProfesseur) != 0;
}

bool AccederAuCoursDIdent(Cardinal AIdent) {
  auto* cours = B().Cours;
  if (!cours) return false;
  auto* index = cours->FIndexParIdent;
  TypeCours cle{};
  cle.Ident = AIdent;
  const bool trouve = cours->AccederParRang(index, index->RangArticle(&cle, 0, 1));
  return trouve && AIdent != 0 && cours->ArticleCourant.Ident == AIdent;
}

Cardinal NumeroCoursDIdent(Cardinal AIdent) {
  auto* cours = B().Cours;
  return cours && AIdent != 0 ? cours->IdentEnNumero(AIdent) : 0;
}

Cardinal IdentDuCoursNumero(Cardinal ANumero) {
  const TypeCours* c = Ligne(ANumero);
  return c ? c->Ident : 0;
}

String StrMatiereDuCoursNumero(Cardinal ANumero) {
  const TypeCours* c = Ligne(ANumero);
  return c ? StrMatiereNumero(c->NumeroMatiere, false) : String();
}

bool ParcourirCours(const TRappelParcours& ARappel) {
  auto* cours = B().Cours;
  if (!cours) return false;
  TSauvegardeCurseur sauve(cours);
  TCardinalDynArray numeros;
  for (Cardinal n : *cours) numeros.push_back(n);
  for (Cardinal n : numeros)
    if (cours->AccederParNumero(n) && ARappel()) return true;
  return false;
}

bool ParcourirCoursDeLaClasseCourante(const TRappelParcours& ARappel) {
  return CoursDeLaClasse(ARappel, ClasseCourante(), [](Cardinal, const TypeCours&) { return true; });
}

bool ParcourirCoursDuGroupeCourant(const TRappelParcours& ARappel) {
  return CoursDuGroupe(ARappel, GroupeCourant(), [](Cardinal, const TypeCours&) { return true; });
}

bool ParcourirCoursDeLaClasseCouranteSurLaPeriode(const TRappelParcours& ARappel, TDateTime ADateDebut,
                                                  TDateTime ADateFin, bool AAvecCoursAnnule) {
  TTestPeriode test(ADateDebut, ADateFin, AAvecCoursAnnule);
  return CoursDeLaClasse(ARappel, ClasseCourante(), test);
}

bool ParcourirCoursDuGroupeCourantSurLaPeriode(const TRappelParcours& ARappel, TDateTime ADateDebut,
                                               TDateTime ADateFin, bool AAvecCoursAnnule) {
  TTestPeriode test(ADateDebut, ADateFin, AAvecCoursAnnule);
  return CoursDuGroupe(ARappel, GroupeCourant(), test);
}

bool ParcourirCoursDeLEleveCourantSurLaPeriode(const TRappelParcours& ARappel, TDateTime ADateDebut,
                                               TDateTime ADateFin, bool AAvecCoursAnnule) {
  TTestPeriode test(ADateDebut, ADateFin, AAvecCoursAnnule);
  return CoursDeLEleveCourant(ARappel, ADateDebut, ADateFin, test);
}

bool ParcourirCoursDeLaClasseCouranteSurLesDates(const TRappelParcours& ARappel, TDateTime ADateDebut,
                                                 TDateTime ADateFin, bool AAvecCoursAnnule) {
  TTestDates test(ADateDebut, ADateFin, AAvecCoursAnnule);
  return CoursDeLaClasse(ARappel, ClasseCourante(), test);
}

bool ParcourirCoursDuGroupeCourantSurLesDates(const TRappelParcours& ARappel, TDateTime ADateDebut,
                                              TDateTime ADateFin, bool AAvecCoursAnnule) {
  TTestDates test(ADateDebut, ADateFin, AAvecCoursAnnule);
  return CoursDuGroupe(ARappel, GroupeCourant(), test);
}

bool ParcourirCoursDeLEleveCourantSurLesDates(const TRappelParcours& ARappel, TDateTime ADateDebut,
                                              TDateTime ADateFin, bool AAvecCoursAnnule) {
  TTestDates test(ADateDebut, ADateFin, AAvecCoursAnnule);
  return CoursDeLEleveCourant(ARappel, ADateDebut, ADateFin, test);
}

bool ParcourirCoursDeLaClasseEtDeSesGroupes(const TRappelParcours& ARappel, TDateTime ADateDebut, TDateTime ADateFin,
                                            bool AAvecCoursAnnule) {
  const TBaseVlq& b = B();
  const Cardinal classe = ClasseCourante();
  if (!b.Classes || !b.Classes->Lire(classe)) return false;
  TTestPeriode test(ADateDebut, ADateFin, AAvecCoursAnnule);
  bool arrete = CoursDeLaClasse(ARappel, classe, test);
  if (!b.Groupes) return arrete;
  detail::TRequetesCourantes requetes(b);
  TSauvegardeCurseur sauve(b.Groupes);
  for (Cardinal g : requetes.Groupes.NumerosGroupesDeClasseNumero(classe, ADateDebut, ADateFin))
    if (b.Groupes->AccederParNumero(g)) arrete |= CoursDuGroupe(ARappel, g, test);
  return arrete;
}

}  // namespace business::assessment

// Course states and replacements.

namespace business::assessment {

namespace {

namespace CC = ComparaisonCours;

// The week as a one-week domain of the significant weeks (empty past 52).
TypeDomaine DomaineDeLaSemaine(Integer ASemaine) {
  TypeDomaine d;
  if (ASemaine >= 1) d.Inclure(ASemaine);
  return TypeDomaine::DepuisImage(d.ImageMasquee());
}

bool EstAnnuleSurSemaine(Cardinal ANumeroCours, Integer ASemaine) {
  detail::TRequetesCourantes requetes(B());
  return requetes.Cours.CoursEstAnnuleSurSemaine(ANumeroCours, ASemaine);
}

// The regular course the substitute replaces in a week of the domain, by
// regular course number; 0 when it replaces none there. Unlike the
// substitute table's lookup, no fallback to another week: a substitute
// held in a week where it replaces nothing is an exceptional course there.
Cardinal CoursRemplaceSurDomaine(Cardinal ANumeroCoursSubstitut, const TypeDomaine& ADomaine) {
  auto* substituts = B().RelationsCoursSubstitut;
  if (!substituts || ANumeroCoursSubstitut == 0) return 0;
  for (Cardinal n : substituts->NumerosArticlesDeCoursSubstitutNumero(ANumeroCoursSubstitut))
    if (TypeDomaine::SeRencontrent(substituts->DomaineDeRelationNumero(n), ADomaine))
      return substituts->Lire(n)->NumeroCoursNormal;
  return 0;
}

bool ContientClasse(const TCardinalDynArray& AClasses, Cardinal AClasse) {
  return AClasse != 0 && std::binary_search(AClasses.begin(), AClasses.end(), AClasse);
}

// The flags of S against R, whatever links them.
Integer DrapeauxComparaison(Cardinal ANumeroS, const TypeCours& S, Cardinal ANumeroR, const TypeCours& R) {
  Integer f = 0;
  if (S.Duree == R.Duree) f |= CC::MemeDuree;
  const Int64 finS = static_cast<Int64>(S.Place) + S.Duree, finR = static_cast<Int64>(R.Place) + R.Duree;
  if ((f & CC::MemeDuree) && S.Place == R.Place)
    f |= CC::MemePlace | CC::DansLeTemps;
  else if (S.Place >= R.Place && finS <= finR)
    f |= CC::DansLeTemps;
  if ((S.DomaineCours.ImageMasquee() & ~R.DomaineCours.ImageMasquee()) == 0) f |= CC::SemainesIncluses;
  if (S.NumeroMatiere == R.NumeroMatiere) f |= CC::MemeMatiere;
  const bool memeSalle = S.LibelleSalle == R.LibelleSalle;
  const bool memesProfesseurs = CoursOntLesMemesProfesseurs(ANumeroS, ANumeroR);
  constexpr Integer salle = CC::MemeSalle | CC::MemeSalleBis;
  constexpr Integer public_ = CC::PublicCommun | CC::PublicCommunBis;
  if (S.NumeroClasse == R.NumeroClasse && S.NumeroGroupe == R.NumeroGroupe) {
    f |= public_ | CC::MemeClasse | CC::MemeGroupe;
    if (memeSalle) f |= salle;
    if (memesProfesseurs) f |= CC::MemesProfesseurs | CC::ProfesseurCommun;
    if ((f & CC::MemeSalle) && (f & CC::MemesProfesseurs)) f |= CC::Identiques;
  }
  if (!(f & CC::MemeGroupe) && (S.NumeroClasse != 0 || S.NumeroGroupe != 0)) {
    // One set: the classes of S's group, then those of R's group.
    detail::TRequetesCourantes requetes(B());
    TCardinalDynArray classes;
    const auto ajouter = [&](Cardinal AGroupe) {
      if (AGroupe == 0) return;
      for (Cardinal c : requetes.Groupes.NumerosClassesDuGroupeNumero(AGroupe)) classes.push_back(c);
      std::sort(classes.begin(), classes.end());
      classes.erase(std::unique(classes.begin(), classes.end()), classes.end());
    };
    ajouter(S.NumeroGroupe);
    if (ContientClasse(classes, R.NumeroClasse)) f |= public_;
    if (S.NumeroClasse != 0 && R.NumeroGroupe != 0) {
      ajouter(R.NumeroGroupe);
      if (ContientClasse(classes, S.NumeroClasse)) f |= public_;
    }
  }
  if (!(f & CC::Identiques)) {
    const TCardinalDynArray ps = Professeurs(ANumeroS), pr = Professeurs(ANumeroR);  // ascending
    TCardinalDynArray communs;
    std::set_intersection(ps.begin(), ps.end(), pr.begin(), pr.end(), std::back_inserter(communs));
    if (memesProfesseurs)
      f |= CC::MemesProfesseurs | CC::ProfesseurCommun;
    else if (!ps.empty() && !communs.empty())
      f |= CC::ProfesseurCommun;
    if (memeSalle) f |= salle;
    if (ps.size() == pr.size() && ps.size() == communs.size() + 1) f |= CC::UnProfesseurChange;
  }
  return f;
}

// The replacement codes, first matching rule first: the flags a rule needs,
// then its code with and without the flag Sous (none: always CodeAvec).
struct TRegleRemplacement {
  Integer Requis;
  Integer Sous;
  Integer CodeAvec, CodeSans;
};
constexpr TRegleRemplacement kReglesRemplacement[] = {
    {0x41A, CC::MemePlace, 0, 1},
    {0x410, CC::MemeDuree, 2, 3},
    {0x920F, 0, 7, 7},
    {0x1000, CC::MemePlace, 4, 5},
};

String TexteAbsenceProfesseur(Cardinal ANumeroCours, Integer ASemaine, TypeGenreRessource AGenre) {
  const TBaseVlq& b = B();
  const Cardinal absence = b.AnnulationsCours->NumeroAbsenceProfDuCoursNumeroPourLaSemaine(
      ANumeroCours, static_cast<Cardinal>(ASemaine));
  String r;
  // The reason's status gives a built-in label; without one, the defaults.
  if (absence != 0 && b.AbsencesRessource && b.MotifsAbsenceRessource && b.EtiquettesCours) {
    const auto statut = b.MotifsAbsenceRessource->StatutMotifDeMotif(b.AbsencesRessource->NumeroMotifDAbsence(absence));
    const auto origine = model::shared::TXiEtiquetteCours::OrigineCreationStandardDeStatutMotif(statut);
    if (origine != model::shared::TypeOrigineCreationEtiquetteCours::OCEC_Pre_ATraiter)
      r = b.EtiquettesCours->GetLibelleStd(origine, AGenre);
  }
  if (!r.empty()) return r;
  switch (AGenre) {
    case TypeGenreRessource::Groupe:
    case TypeGenreRessource::Classe:
    case TypeGenreRessource::PartieDivision:
      return core::Traduire(u"VlqCoursAbsenceProfesseur");
    case TypeGenreRessource::Professeur:
    case TypeGenreRessource::Salle:
      return core::Traduire(u"VlqCoursAbsence");
  }
  return r;
}

String TexteCoursAnnule(Cardinal ANumeroCours, Integer ASemaine, TypeGenreRessource AGenre) {
  auto* annulations = B().AnnulationsCours;
  const TypeDomaine semaine = DomaineDeLaSemaine(ASemaine);
  if (annulations) {
    if (annulations->CoursEstAnnuleParAnnulationManuelleSurDomaine(ANumeroCours, semaine))
      return core::Traduire(u"VlqCoursAnnule");
    if (annulations->CoursEstAnnuleParAbsenceProfesseurSurDomaine(ANumeroCours, semaine))
      return TexteAbsenceProfesseur(ANumeroCours, ASemaine, AGenre);
    if (annulations->CoursEstAnnuleParUnConseilSurDomaine(ANumeroCours, semaine)) return u"Conseil de classe";
  }
  return core::Traduire(u"VlqCoursAnnule");
}

String TexteRemplacement(Cardinal ANumeroCours, Integer ASemaine, TypeGenreRessource AGenre) {
  Integer f = 0;
  switch (GenreRemplacementCoursSurSemaine(ANumeroCours, ASemaine, f)) {
    case 0:
    case 1:
      return core::Traduire(u"VlqCoursMaintenu");
    case 2:
      return core::Traduire(u"VlqCoursDeplace");
    case 6:
      return core::Traduire(u"VlqCoursExceptionnel");
    case 4:
    case 5:
      return core::Traduire(u"VlqCoursRemplacement");
    case 7:
      return core::Traduire(AGenre == TypeGenreRessource::Professeur && (f & CC::MemeGroupe) ? u"VlqCoursRemplacement"
                                                                                            : u"VlqCoursMaintenu");
    default:  // 3 and 8
      return core::Traduire(u"VlqCoursModifie");
  }
}

// A read-only walk over the rows of a course index's leading key, calling
// AVisiter(number, row) until it answers true (true) or the key ends: over
// the table's cached list of those rows when it has one (ACache), else one
// rank lookup per row. No cursor moves.
template <class Champ, class Visiter>
bool LireCours(const std::optional<std::span<const Cardinal>>& ACache, objectdb::TIndexComparaison<TypeCours>* AIndex,
               Champ TypeCours::*AChamp, Champ AValeur, Visiter&& AVisiter) {
  const auto& table = *B().Cours;
  if (ACache) {
    for (const Cardinal n : *ACache)
      if (AVisiter(n, *table.Lire(n))) return true;
    return false;
  }
  TypeCours cle{};
  cle.*AChamp = AValeur;
  for (Cardinal rang = AIndex->RangArticle(&cle, 0, 1);; ++rang) {
    const Cardinal n = AIndex->NumeroDuRang(rang);
    const TypeCours* c = n ? table.Lire(n) : nullptr;
    if (!c || c->*AChamp != AValeur) return false;
    if (AVisiter(n, *c)) return true;
  }
}

// Whether the student holds a membership of the class or group (AChamp =
// AValeur) overlapping the dates: over the table's cached list of his rows
// when it has one, else as ASansCache answers (the student queries).
template <class X, class R, class F>
bool EstMembre(X* ATable, Cardinal R::*AChamp, Cardinal AEleve, Cardinal AValeur, TDateTime ADateDebut,
               TDateTime ADateFin, F&& ASansCache) {
  const auto cache = ATable ? ATable->RelationsDEleve(AEleve) : std::nullopt;
  if (!cache) return ASansCache();
  for (const Cardinal n : *cache) {
    const R& m = *ATable->Lire(n);
    if (m.*AChamp == AValeur && m.DateDebut <= ADateFin && m.DateFin >= ADateDebut) return true;
  }
  return false;
}

// For whom a replacement or study period is looked for: the teacher's
// (APourProfesseur), else the student's (APourEleve), else anyone's.
struct TCouverture {
  Cardinal Professeur;
  bool PourProfesseur;
  Cardinal Eleve;
  bool PourEleve;
};

// The student queries of a cover test, made only once a membership list
// is not cached.
class TRequetesElevesAuBesoin {
 public:
  explicit TRequetesElevesAuBesoin(const TBaseVlq& ABase) : FBase(ABase) {}
  model::queries::TRequetesEleve& operator()() {
    if (!FRequetes)
      FRequetes.emplace(detail::TRequetesCourantes::Annee(FBase), FBase.Eleves, FBase.Classes, FBase.Groupes,
                        FBase.RelationsClasseEleve, FBase.RelationsGroupeEleve);
    return *FRequetes;
  }

 private:
  const TBaseVlq& FBase;
  std::optional<model::queries::TRequetesEleve> FRequetes;
};

// A replacement course, else a study-period course, held in the week over
// the course's places, for whom it is asked. Reads rows only: the cursors
// stay where they are.
bool EstCouvert(const TypeCours& ACours, Integer ASemaine, const TCouverture& APour,
                TRequetesElevesAuBesoin& ARequetes) {
  auto* cours = B().Cours;
  const Int64 debut = ACours.Place, fin = debut + static_cast<Int64>(ACours.Duree) - 1;
  const auto& periode = TContextePeriodeNotation::Courant().PeriodeNotationCalculCourante;
  const auto convient = [&](Cardinal n, const TypeCours& x) {
    if (!x.DomaineCours.Contient(ASemaine)) return false;
    const Int64 xDebut = x.Place, xFin = xDebut + static_cast<Int64>(x.Duree) - 1;
    const bool chevauche = (xDebut >= debut && xDebut <= fin) || (xFin >= debut && xFin <= fin) ||
                           (xDebut <= debut && xFin >= fin);
    if (!chevauche) return false;
    if (APour.PourProfesseur) return LeProfesseurEstDansLeCoursNumero(APour.Professeur, n);
    if (!APour.PourEleve) return true;
    if (APour.Eleve == 0) return false;
    const TDateTime de = periode.DateDebutNotation, a = periode.DateFinNotation;
    return (x.NumeroClasse != 0 &&
            EstMembre(B().RelationsClasseEleve, &model::assessment::TypeRelationClasseEleve::NumeroClasse, APour.Eleve,
                      x.NumeroClasse, de, a, [&] {
                        return ARequetes().LEleveNumeroEstDansLaClasseNumero(APour.Eleve, x.NumeroClasse, de, a);
                      })) ||
           (x.NumeroGroupe != 0 &&
            EstMembre(B().RelationsGroupeEleve, &model::assessment::TypeRelationGroupeEleve::NumeroGroupe, APour.Eleve,
                      x.NumeroGroupe, de, a, [&] {
                        return ARequetes().LEleveNumeroEstDansLeGroupeNumero(APour.Eleve, x.NumeroGroupe, de, a);
                      }));
  };
  // By place within a status: the walk ends past the course's last place.
  for (TypeStatutCours statut : {TypeStatutCours::CoursRemplacement, TypeStatutCours::CoursPermanence}) {
    bool trouve = false;
    auto liste = cours->CoursDeStatut(statut);
    // The cached list is in place order: a row placed before the longest
    // duration's reach ends before the course (and before its last place,
    // for a course of no place), so it cannot overlap.
    if (const auto duree = liste ? cours->DureeMaxDeStatut(statut) : std::nullopt) {
      const Int64 avant = std::min(debut, fin), depuis = std::min(debut, avant - static_cast<Int64>(*duree) + 1);
      const auto premier = std::partition_point(liste->begin(), liste->end(), [&](Cardinal n) {
        return static_cast<Int64>(cours->Lire(n)->Place) < depuis;
      });
      liste = liste->subspan(static_cast<size_t>(premier - liste->begin()));
    }
    LireCours(liste, cours->IndexParStatutCoursEtPlace(), &TypeCours::StatutCours, statut,
              [&](Cardinal n, const TypeCours& x) {
                if (static_cast<Int64>(x.Place) > fin) return true;
                trouve = convient(n, x);
                return trouve;
              });
    if (trouve) return true;
  }
  return false;
}

}  // namespace

Integer ComparerCoursSubstitutEtCoursRemplace(Cardinal ANumeroCoursSubstitut, Cardinal ANumeroCoursRemplace,
                                              const TypeDomaine& ADomaine) {
  const TypeCours* s = Ligne(ANumeroCoursSubstitut);
  const TypeCours* r = Ligne(ANumeroCoursRemplace);
  auto* substituts = B().RelationsCoursSubstitut;
  if (!s || !r || !substituts) return 0;
  const Cardinal lien = substituts->NumeroArticleDeCoursNormalEtCoursSubstitut(ANumeroCoursRemplace,
                                                                              ANumeroCoursSubstitut);
  if (lien == 0 || !TypeDomaine::SeRencontrent(substituts->DomaineDeRelationNumero(lien), ADomaine)) return 0;
  return DrapeauxComparaison(ANumeroCoursSubstitut, *s, ANumeroCoursRemplace, *r);
}

Integer GenreRemplacementCoursSurSemaine(Cardinal ANumeroCoursSubstitut, Integer ASemaine, Integer& AComparaison) {
  AComparaison = 0;
  if (!Ligne(ANumeroCoursSubstitut)) return 8;
  const TypeDomaine semaine = DomaineDeLaSemaine(ASemaine);
  const Cardinal remplace = CoursRemplaceSurDomaine(ANumeroCoursSubstitut, semaine);
  if (remplace == 0) return 6;
  if (!Ligne(remplace)) return 8;
  AComparaison = ComparerCoursSubstitutEtCoursRemplace(ANumeroCoursSubstitut, remplace, semaine);
  for (const TRegleRemplacement& regle : kReglesRemplacement)
    if ((AComparaison & regle.Requis) == regle.Requis)
      return regle.Sous == 0 || (AComparaison & regle.Sous) ? regle.CodeAvec : regle.CodeSans;
  return 8;
}

String StrEtatCoursSurSemaine(Cardinal ANumeroCours, Integer ASemaine, TypeGenreRessource AGenrePourLibelle) {
  const TBaseVlq& b = B();
  const TypeCours* c = Ligne(ANumeroCours);
  if (!c) return String();
  if (b.RelationsCoursEtiquette && b.EtiquettesCours && ASemaine > 0) {
    const Cardinal ligne =
        b.RelationsCoursEtiquette->NumeroArticleDeCoursEtSemaine(ANumeroCours, static_cast<Cardinal>(ASemaine));
    if (ligne != 0)
      return b.EtiquettesCours->GetLibelle(b.RelationsCoursEtiquette->NumeroEtiquette(ligne), AGenrePourLibelle);
  }
  switch (c->StatutCours) {
    case TypeStatutCours::CoursAnnule:
      return core::Traduire(u"VlqCoursAnnule");
    case TypeStatutCours::CoursPermanence:
      return core::Traduire(u"VlqCoursPermanence");
    case TypeStatutCours::CoursRemplacement:
      return TexteRemplacement(ANumeroCours, ASemaine, AGenrePourLibelle);
    case TypeStatutCours::CoursNormal:
      break;
  }
  if (!EstAnnuleSurSemaine(ANumeroCours, ASemaine)) return String();
  return TexteCoursAnnule(ANumeroCours, ASemaine, AGenrePourLibelle);
}

TypeStatutCours CoursNumeroEstAnnuleSurLaSemaine(Cardinal ANumeroCours, Integer ASemaine) {
  const TypeCours* c = Ligne(ANumeroCours);
  if (!c) return TypeStatutCours::CoursNormal;
  return EstAnnuleSurSemaine(ANumeroCours, ASemaine) ? TypeStatutCours::CoursAnnule : c->StatutCours;
}

bool ParcourirCoursDeStatut(const TRappelParcours& ARappel, TypeStatutCours AStatut) {
  auto* cours = B().Cours;
  if (!cours) return false;
  TSauvegardeCurseur sauve(cours);
  auto* index = cours->IndexParStatutCoursEtPlace();
  return ParcourirCle(
      index, &TypeCours::StatutCours, AStatut, [](const TypeCours&) { return true; },
      [&](Cardinal rang, Cardinal, const TypeCours&) { return cours->AccederParRang(index, rang) && ARappel(); });
}

bool ParcourirSubstitutsDuCoursSurDomaine(const TRappelParcours& ARappel, Cardinal ANumeroCours,
                                          const TypeDomaine& ADomaine) {
  const TBaseVlq& b = B();
  if (!b.Cours || !b.RelationsCoursSubstitut || ANumeroCours == 0) return false;
  TSauvegardeCurseur sauve(b.Cours);
  // Gathered first: the callback may change the substitute rows.
  TCardinalDynArray substituts;
  for (Cardinal n : b.RelationsCoursSubstitut->NumerosArticlesDeCoursNormalNumeroSurDomaine(ANumeroCours, ADomaine))
    substituts.push_back(b.RelationsCoursSubstitut->Lire(n)->NumeroCoursSubstitut);
  for (Cardinal n : substituts)
    if (b.Cours->AccederParNumero(n) && ARappel()) return true;
  return false;
}

void NumerosCoursSubstitutsDuCoursSurSemaine(Cardinal ANumeroCours, Integer ASemaine, TTableauIndices& ATableau) {
  ATableau.Vider();
  if (ANumeroCours == 0 || ASemaine == 0 || !Ligne(ANumeroCours) || !EstAnnuleSurSemaine(ANumeroCours, ASemaine))
    return;
  auto* cours = B().Cours;
  ParcourirSubstitutsDuCoursSurDomaine(
      [&] {
        ATableau.AjouterUnIndice(cours->NumArticleCourant);
        return false;
      },
      ANumeroCours, DomaineDeLaSemaine(ASemaine));
}

bool ExisteRemplacementOuPermanenceSurSemaine(Integer ASemaine, bool APourProfesseurCourant, bool APourEleveCourant) {
  const TBaseVlq& b = B();
  const TypeCours* courant = b.Cours ? Ligne(b.Cours->NumArticleCourant) : nullptr;
  if (!courant) return false;
  TRequetesElevesAuBesoin requetes(b);
  const TCouverture pour{APourProfesseurCourant ? GetNumeroProfesseurCourant() : 0, APourProfesseurCourant,
                         b.Eleves ? b.Eleves->NumArticleCourant : 0, APourEleveCourant};
  return EstCouvert(*courant, ASemaine, pour, requetes);
}

}  // namespace business::assessment

// Lessons at a place and the previous or next lesson.

namespace business::assessment {

namespace {

// The student's memberships that overlap the window, in index order, read
// only: over the table's cached list of his rows when it has one (rows ended
// before the window fail the overlap test), else by the index walk.
template <class R, class Visiter>
bool LireAppartenances(const objectdb::TXiClientServeur<R>& ATable,
                       const std::optional<std::span<const Cardinal>>& ACache, objectdb::TIndexComparaison<R>* AIndex,
                       Cardinal R::*ACle, Cardinal AEleve, TDateTime ADateDebut, TDateTime ADateFin,
                       Visiter&& AVisiter) {
  if (!ACache) return detail::ParcourirAppartenances(ATable, AIndex, ACle, AEleve, ADateDebut, ADateFin, AVisiter);
  for (const Cardinal n : *ACache) {
    const R& m = *ATable.Lire(n);
    if (m.DateDebut <= ADateFin && m.DateFin >= ADateDebut && AVisiter(m)) return true;
  }
  return false;
}

// The student's course at the annual place. Reads rows only: no cursor moves.
Cardinal CoursDeLEleveALaPlace(Cardinal AEleve, Cardinal APlaceAnnuelle, Integer* ADecalage) {
  const TBaseVlq& b = B();
  if (ADecalage) *ADecalage = 0;
  if (!b.Places || !b.Grille || !b.Cours || !b.Eleves || !b.Eleves->Lire(AEleve)) return 0;
  Cardinal semaine = 0;
  bool trouve = false;
  const Cardinal q = b.Places->PlaceAnnuelleEnPlaceZkT(APlaceAnnuelle, semaine, trouve);
  if (!trouve) return 0;
  const Integer w = static_cast<Integer>(semaine);
  // The memberships over the place's date and as many days as a day has places.
  const TDateTime debut = b.Places->PlaceAnnuelleEnDate(APlaceAnnuelle);
  const TDateTime fin = debut + static_cast<TDateTime>(b.Grille->PlacesParJour()) - 1;
  // Made only once a course is held at the place.
  std::optional<model::queries::TRequetesCours> annulations;
  TRequetesElevesAuBesoin requetes(b);
  const TCouverture pourLEleve{0, false, AEleve, true};
  Cardinal r = 0;
  const auto retenir = [&](Cardinal n, const TypeCours& c) {
    if (q < c.Place || static_cast<Int64>(q) >= static_cast<Int64>(c.Place) + c.Duree || !c.DomaineCours.Contient(w))
      return false;
    if (!annulations)
      annulations.emplace(detail::TRequetesCourantes::Annee(b), b.Classes, b.Cours, b.RelationsCoursProfesseur,
                          b.AnnulationsCours, b.RelationsCoursSubstitut);
    if (annulations->CoursEstAnnuleSurSemaine(n, w) && EstCouvert(c, w, pourLEleve, requetes)) return false;
    r = n;
    if (ADecalage) *ADecalage = static_cast<Integer>(q - c.Place);
    return true;
  };
  if (b.Classes && b.RelationsClasseEleve)
    LireAppartenances(
        *b.RelationsClasseEleve, b.RelationsClasseEleve->RelationsDEleve(AEleve),
        b.RelationsClasseEleve->IndexParEleveDateFinEtClasse(),
        &model::assessment::TypeRelationClasseEleve::NumeroEleve, AEleve, debut, fin,
        [&](const model::assessment::TypeRelationClasseEleve& m) {
          return b.Classes->Lire(m.NumeroClasse) &&
                 LireCours(b.Cours->CoursDeClasse(m.NumeroClasse), b.Cours->IndexParClasseGroupeEtPlace(),
                           &TypeCours::NumeroClasse, m.NumeroClasse, retenir);
        });
  if (r == 0 && b.Groupes && b.RelationsGroupeEleve)
    LireAppartenances(
        *b.RelationsGroupeEleve, b.RelationsGroupeEleve->RelationsDEleve(AEleve),
        b.RelationsGroupeEleve->IndexParEleveDateFinEtGroupe(),
        &model::assessment::TypeRelationGroupeEleve::NumeroEleve, AEleve, debut, fin,
        [&](const model::assessment::TypeRelationGroupeEleve& m) {
          return b.Groupes->Lire(m.NumeroGroupe) &&
                 LireCours(b.Cours->CoursDeGroupe(m.NumeroGroupe), b.Cours->IndexParGroupeClasseEtPlace(),
                           &TypeCours::NumeroGroupe, m.NumeroGroupe, retenir);
        });
  return r;
}

// Puts the current teacher back on leaving.
class TSauvegardeProfesseurCourant {
 public:
  TSauvegardeProfesseurCourant() : FNumero(GetNumeroProfesseurCourant()) {}
  ~TSauvegardeProfesseurCourant() { SetNumeroProfesseurCourant(FNumero); }
  TSauvegardeProfesseurCourant(const TSauvegardeProfesseurCourant&) = delete;
  TSauvegardeProfesseurCourant& operator=(const TSauvegardeProfesseurCourant&) = delete;

 private:
  Cardinal FNumero;
};

TDateTime DateDuCoursEnSemaine(const TypeCours& ACours, Integer ASemaine) {
  const TBaseVlq& b = B();
  return std::floor(b.Places->PlaceAnnuelleEnDate(b.Places->PlaceZkTEnPlaceAnnuelle(ACours.Place,
                                                                                    static_cast<Cardinal>(ASemaine))));
}

// One week of the next or previous lesson search.
struct TRechercheLecon {
  const TypeCours& Reference;
  TypeDomaine DomaineReference;
  TDateTime DateReference;
  bool AvecCoursAnnules, AvecMemeDate, Suivant, SansConditionDePlace;
  Integer ASauter;  // lessons still to skip

  // The first lesson accepted in the week, 0 when none.
  Cardinal Chercher(Integer ASemaine, const TypeDomaine& ADomaine, TDateTime& ADate) {
    const TBaseVlq& b = B();
    const bool semaineDeReference = !TypeDomaine::Different(ADomaine, DomaineReference);
    const Int64 placeReference = semaineDeReference ? static_cast<Int64>(Reference.Place) : -1;
    TDateTime debut = 0, fin = 0;
    DatesDuDomaine(b.Annee, ADomaine, debut, fin);
    if (semaineDeReference) (Suivant ? debut : fin) = DateReference;
    const Integer placeDebut = b.Places->DateEnPlaceAnnuelle(debut);
    const Integer placeFin = b.Places->DateEnPlaceAnnuelle(fin) + static_cast<Integer>(b.Grille->PlacesParJour()) - 1;
    if (placeDebut < 0 || placeFin < placeDebut) return 0;
    const TPeriodePlaces periode = Periode(static_cast<Cardinal>(placeDebut), static_cast<Cardinal>(placeFin));
    if (!periode.Valide || periode.SemaineDebut != static_cast<Cardinal>(ASemaine)) return 0;
    const Int64 basse = periode.BorneBasse;
    const Int64 haute = periode.SemaineFin == periode.SemaineDebut ? periode.BorneHaute : periode.PlacesParSemaine;
    const Cardinal professeur = GetNumeroProfesseurCourant();
    detail::TRequetesCourantes requetes(b);
    auto* index = Suivant ? b.Cours->IndexParMatiereEtPlace() : b.Cours->IndexParMatiereEtIPlace();
    Cardinal trouve = 0;
    ParcourirCle(
        index, &TypeCours::NumeroMatiere, Reference.NumeroMatiere, [](const TypeCours&) { return true; },
        [&](Cardinal, Cardinal n, const TypeCours& c) {
          if (!LeProfesseurEstDansLeCoursNumero(professeur, n)) return false;
          const Int64 cDebut = c.Place, cFin = cDebut + static_cast<Int64>(c.Duree) - 1;
          if (cFin < basse || cDebut > haute) return false;
          if (!b.Places->PlaceAnnuelleValide(b.Places->PlaceZkTEnPlaceAnnuelle(c.Place, static_cast<Cardinal>(ASemaine))))
            return false;
          if (!Accepter(n, c, ASemaine, placeReference, requetes)) return false;
          trouve = n;
          ADate = DateDuCoursEnSemaine(c, ASemaine);
          return true;
        });
    return trouve;
  }

  bool Accepter(Cardinal ANumero, const TypeCours& ACours, Integer ASemaine, Int64 APlaceReference,
                detail::TRequetesCourantes& ARequetes) {
    if (!ACours.DomaineCours.Contient(ASemaine)) return false;
    if (ARequetes.Cours.CoursEstAnnuleSurSemaine(ANumero, ASemaine)) {
      if (!AvecCoursAnnules) return false;
      // The cover test reads the candidate as the current course.
      B().Cours->AccederParNumero(ANumero);
      if (ExisteRemplacementOuPermanenceSurSemaine(ASemaine, true, false)) return false;
    }
    if (ACours.NumeroClasse != Reference.NumeroClasse || ACours.NumeroGroupe != Reference.NumeroGroupe) return false;
    if (!AvecMemeDate && DateDuCoursEnSemaine(ACours, ASemaine) == DateReference) return false;
    if (!SansConditionDePlace && APlaceReference != -1) {
      const Int64 place = ACours.Place;
      if (Suivant ? place <= APlaceReference : place >= APlaceReference) return false;
    }
    if (Suivant && !SansConditionDePlace && ASauter > 0) {
      --ASauter;
      return false;
    }
    return true;
  }
};

}  // namespace

Cardinal CoursDeLEleveCourantALaPlaceAnnuelle(Cardinal APlaceAnnuelle, Integer& ADecalage) {
  auto* eleves = B().Eleves;
  return CoursDeLEleveALaPlace(eleves ? eleves->NumArticleCourant : 0, APlaceAnnuelle, &ADecalage);
}

Cardinal CoursDeLEleveALaPlaceAnnuelle(Cardinal ANumeroEleve, Cardinal APlaceAnnuelle, Integer& ADecalage) {
  return CoursDeLEleveALaPlace(ANumeroEleve, APlaceAnnuelle, &ADecalage);
}

bool LEleveCourantAUnCoursALaPlace(Cardinal APlaceZkT, Integer ASemaine) {
  const TBaseVlq& b = B();
  if (!b.Places || !b.Eleves || ASemaine < 1) return false;
  return CoursDeLEleveALaPlace(b.Eleves->NumArticleCourant,
                               b.Places->PlaceZkTEnPlaceAnnuelle(APlaceZkT, static_cast<Cardinal>(ASemaine)),
                               nullptr) != 0;
}

Cardinal CoursPrecedentDuProfesseurDansLaMatiere(Integer& ASemaine) {
  const TBaseVlq& b = B();
  const Integer depart = ASemaine;
  ASemaine = 1;
  const TypeCours* courant = b.Cours ? Ligne(b.Cours->NumArticleCourant) : nullptr;
  if (!courant || !b.Places || !b.Matieres || !b.Annee || depart < 1) return 0;
  const Cardinal numeroCourant = b.Cours->NumArticleCourant;
  const TypeCours reference = *courant;
  const Cardinal professeur = GetNumeroProfesseurCourant();
  const Cardinal matiere = b.Matieres->NumArticleCourant;
  // The candidates: the student's courses from the year's start to the
  // place after the current one, of that teacher and subject.
  TTableauIndices candidats;
  const TDateTime fin = b.Places->PlaceAnnuelleEnDate(
      b.Places->PlaceZkTEnPlaceAnnuelle(reference.Place + 1, static_cast<Cardinal>(depart)));
  ParcourirCoursDeLEleveCourantSurLaPeriode(
      [&] {
        const Cardinal n = b.Cours->NumArticleCourant;
        if (b.Cours->ArticleCourant.NumeroMatiere == matiere && LeProfesseurEstDansLeCoursNumero(professeur, n))
          candidats.AjouterUnIndice(n);
        return false;
      },
      detail::PremiereDateAnnee(b), fin, true);
  // The latest weekly place of the first week back that has one.
  auto* index = b.Cours->IndexParPlaceEtMatiere();
  TTableauIndices rangs;
  for (Integer w = depart; w >= 1; --w) {
    for (Cardinal n : candidats.Items()) {
      const TypeCours& c = *Ligne(n);
      if (!c.DomaineCours.Contient(w)) continue;
      if (w == depart && (n == numeroCourant || c.Place >= reference.Place)) continue;
      rangs.AjouterUnIndice(index->RangDuNumero(n));
    }
    if (rangs.NombreElements() > 0) {
      ASemaine = w;
      return index->NumeroDuRang(rangs.GetIndice(rangs.NombreElements()));
    }
  }
  return 0;
}

TDateTime ChercherCoursSuivantOuPrecedent(const TypeDomaine& ADomaineRecherche, const TypeDomaine& ADomaineReference,
                                          Cardinal ANumeroCours, bool AAvecCoursAnnules, Integer ANombreASauter,
                                          bool AAvecMemeDate, bool ASuivant, bool ASansConditionDePlace,
                                          Integer& ASemaine, Cardinal& ACours) {
  ACours = 0;
  const TBaseVlq& b = B();
  const TypeCours* c = Ligne(ANumeroCours);
  if (!c || !b.Places || !b.Grille || !b.Annee) return 0;
  const TypeCours reference = *c;
  const Integer semaineReference = core::TMethodesDomaine::ChercherLaPremiereSemaine(ADomaineReference);
  Integer semaine = core::TMethodesDomaine::ChercherLaPremiereSemaine(ADomaineRecherche);
  if (semaine < 1 || semaine > 52 || semaineReference < 1) return 0;

  TSauvegardeCurseur sauveCours(b.Cours);
  TSauvegardeCurseur sauveMatiere(b.Matieres);
  TSauvegardeProfesseurCourant sauveProfesseur;
  b.Cours->AccederParNumero(ANumeroCours);
  if (b.Matieres) b.Matieres->AccederParNumero(reference.NumeroMatiere);
  if (!LeProfesseurEstDansLeCoursNumero(GetNumeroProfesseurCourant(), ANumeroCours))
    SetNumeroProfesseurCourant(PremierProfesseurDuCoursCourant());

  TRechercheLecon recherche{reference,
                            ADomaineReference,
                            DateDuCoursEnSemaine(reference, semaineReference),
                            AAvecCoursAnnules,
                            AAvecMemeDate,
                            ASuivant,
                            ASansConditionDePlace,
                            ANombreASauter};
  TypeDomaine domaine = ADomaineRecherche;
  for (;;) {
    TDateTime date = 0;
    const Cardinal trouve = recherche.Chercher(semaine, domaine, date);
    if (trouve != 0) {
      ASemaine = semaine;
      ACours = trouve;
      return date;
    }
    semaine += ASuivant ? 1 : -1;
    if (semaine < 1 || semaine > 52) return 0;
    domaine = DomaineDeLaSemaine(semaine);
  }
}

TDateTime ChercherCoursSuivant(const TypeDomaine& ADomaine, Cardinal ANumeroCours, bool AAvecCoursAnnules,
                               bool AAvecMemeDate, Integer& ASemaine, Cardinal& ACours) {
  return ChercherCoursSuivantOuPrecedent(ADomaine, ADomaine, ANumeroCours, AAvecCoursAnnules, 0, AAvecMemeDate, true,
                                         false, ASemaine, ACours);
}

TDateTime ChercherCoursPrecedent(const TypeDomaine& ADomaine, Cardinal ANumeroCours, bool AAvecCoursAnnules,
                                 bool AAvecMemeDate, Integer& ASemaine, Cardinal& ACours) {
  return ChercherCoursSuivantOuPrecedent(ADomaine, ADomaine, ANumeroCours, AAvecCoursAnnules, 0, AAvecMemeDate, false,
                                         false, ASemaine, ACours);
}

void TGestionCours::RechercheCahiersDeTextesAssociesADesCoursSansDomaine(TTableauIndices& ATabDesCDTAPbme) {
  auto* cours = B().Cours;
  const auto* base =
      model::queries::TContexteBaseCourante::BaseDeRang(model::queries::TContexteBaseCourante::RangBaseCourante());
  auto* cahiers = base ? base->XiCahierDeTexte() : nullptr;
  if (!cours || !cahiers) return;
  TCardinalDynArray numeros = cours->NumerosArticles();
  std::sort(numeros.begin(), numeros.end());
  for (Cardinal c : numeros) {
    const TypeDomaine domaine = cours->Lire(c)->DomaineCours;
    for (Cardinal n : cahiers->NumerosArticlesDeCoursNumero(c))
      if (domaine.EstVide() || !cahiers->EstDansLeDomaine(n, domaine)) ATabDesCDTAPbme.AjouterUnIndice(n);
  }
}

void TGestionCours::NettoyerLesCoursSansDomaine() {
  auto* cours = B().Cours;
  if (!cours) return;
  TCardinalDynArray numeros = cours->NumerosArticles();
  std::sort(numeros.begin(), numeros.end());
  for (Cardinal c : numeros)
    if (const TypeCours* r = cours->Lire(c); r && r->DomaineCours.EstVide()) SupprimerCours(c);
}

void SupprimerLesCoursDeLaDemiJournee(Cardinal AJour, Cardinal ADemiJournee) {
  auto* cours = B().Cours;
  const auto* grille = B().Grille;
  if (!cours || !grille || ADemiJournee > 1) return;
  const Cardinal ppj = grille->PlacesParJour(), pdj = grille->PlaceDemiJournee();
  const Cardinal debut = AJour * ppj + (ADemiJournee == 0 ? 0 : pdj);
  const Cardinal fin = ADemiJournee == 0 ? AJour * ppj + pdj : (AJour + 1) * ppj;
  TCardinalDynArray numeros = cours->NumerosArticles();
  std::sort(numeros.begin(), numeros.end());
  for (Cardinal c : numeros)
    if (const TypeCours* r = cours->Lire(c); r && r->Place < fin && r->Place + r->Duree > debut) SupprimerCours(c);
}

bool SupprimerCours(Cardinal ANumeroCours) {
  return model::contracts::EnveloppeBooleenne<model::contracts::IServiceCours>(
      B().Proxies, [&](model::contracts::IServiceCours& s) { return s.Supprimer(ANumeroCours); });
}

bool SupprimerTableauCours(const TCardinalDynArray& ATableau) {
  return model::contracts::EnveloppeTableau<model::contracts::IServiceCours>(
      B().Proxies, ATableau, [](model::contracts::IServiceCours& s, const TCardinalDynArray& T, objectdb::TypeOptionOperationTableau O) {
        return s.SupprimerTableau(T, O);
      });
}

}  // namespace business::assessment

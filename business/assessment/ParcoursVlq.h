#pragma once
// Walks over the students, classes, groups, teachers and teaching services of
// the current base (BaseVlq). A walk makes each qualifying row the current
// row of its table, in the order it states, and calls the callback; the
// next row is fetched before the call, so the callback may modify or delete
// the row it is on. The first callback that answers true stops the walk,
// which answers true; false when it ran to the end. Every table a walk
// moves gets back its current row, index and window record as they were,
// on every exit, an exception from the callback included.
//
// Memberships (class-student and group-student rows) overlap the window
// [ADateDebut, ADateFin] when DateDebut <= ADateFin and DateFin >=
// ADateDebut, both bounds included. Their walks seek the window's start on
// an index ordered by end date, so memberships ended before it are never
// read. Direct mode (ADirect true) calls back once per qualifying
// membership in index order, so a target with two memberships in the window
// is visited twice; collected mode gathers the targets first, without
// repetition, and visits them in ascending article number. Direct mode
// allocates nothing.
//
// A walk on a student, group or class number that names no row visits
// nothing and answers false; so does a walk over a table the base lacks.
#include <optional>
#include <type_traits>
#include <utility>

#include "business/assessment/BaseVlqCourante.h"
#include "objectdb/XiClientServeur.h"

namespace business::assessment {

using objectdb::TCardinalDynArray;

// A callback and the caller's data, held without copy or allocation: either
// a plain function with its data pointer or any callable answering bool,
// which must outlive the walk (a lambda written in the call does).
class TRappelParcours {
 public:
  using TProcedure = bool (*)(void* ADonnees);
  TRappelParcours(TProcedure AProcedure, void* ADonnees) : FProcedure(AProcedure), FDonnees(ADonnees) {}
  template <class F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, TRappelParcours> && std::is_invocable_r_v<bool, F&>)
  TRappelParcours(F&& AFonction)  // NOLINT: implicit on purpose
      : FProcedure([](void* d) -> bool { return (*static_cast<std::remove_reference_t<F>*>(d))(); }),
        FDonnees(const_cast<void*>(static_cast<const void*>(&AFonction))) {}
  bool operator()() const { return FProcedure(FDonnees); }

 private:
  TProcedure FProcedure;
  void* FDonnees;
};

// Saves a table's current row, index and window record, and puts them back
// when it goes out of scope. A window edited and not yet written comes back
// as it was; one that held its row is read again, so that a change made to
// the row meanwhile shows and is never overwritten by a stale copy. A row
// deleted meanwhile leaves the table on no row. A null table is allowed and
// left alone.
template <class T>
class TSauvegardeCurseur {
 public:
  explicit TSauvegardeCurseur(objectdb::TXiClientServeur<T>* ATable) : FTable(ATable) {
    if (!FTable) return;
    FNumero = FTable->NumArticleCourant;
    FIndex = FTable->IndexCourant;
    const T* ligne = FTable->Lire(FNumero);
    const auto& infos = FTable->GetInfosChamps();
    if (!ligne || infos.GetListeChamps().empty() || !infos.CompareContenus(ligne, &FTable->ArticleCourant).empty())
      FFenetre.emplace(FTable->ArticleCourant);
  }
  ~TSauvegardeCurseur() {
    if (!FTable) return;
    if (FNumero != 0 && !FTable->Lire(FNumero)) {
      FTable->AccederParNumero(0);
      return;
    }
    if (FFenetre) {
      FTable->NumArticleCourant = FNumero;
      FTable->ArticleCourant = *FFenetre;
    } else {
      FTable->AccederParNumero(FNumero);
    }
    FTable->IndexCourant = FIndex;
    FTable->RangCourant = FIndex && FNumero ? FIndex->RangDuNumero(FNumero) : 0;
  }
  TSauvegardeCurseur(const TSauvegardeCurseur&) = delete;
  TSauvegardeCurseur& operator=(const TSauvegardeCurseur&) = delete;

 private:
  objectdb::TXiClientServeur<T>* FTable;
  Cardinal FNumero = 0;
  objectdb::TIndexXi* FIndex = nullptr;
  std::optional<T> FFenetre;
};
template <class X>
TSauvegardeCurseur(X*) -> TSauvegardeCurseur<std::remove_cvref_t<decltype(std::declval<X&>().ArticleCourant)>>;

// Around each callback: the current row alone, by number, on the table's own
// stack (nothing allocated); the walk's TSauvegardeCurseur puts the window
// back at its end.
class TSauvegardeNumero {
 public:
  explicit TSauvegardeNumero(objectdb::TXiCourant* ATable) : FTable(ATable) {
    if (FTable) FTable->SauverCourant();
  }
  ~TSauvegardeNumero() {
    if (FTable) FTable->RestaurerCourant();
  }
  TSauvegardeNumero(const TSauvegardeNumero&) = delete;
  TSauvegardeNumero& operator=(const TSauvegardeNumero&) = delete;

 private:
  objectdb::TXiCourant* FTable;
};

namespace detail {
// Runs over the index from rank ARang while ADansLaPlage holds, calling
// AVisiter(rank, number, row) on the rows AGarder keeps. The next entry is taken
// before the visit and found again after it, so the visit may change or
// delete the row it is on.
template <class T, class Dans, class Garder, class Visiter>
bool ParcourirRangs(const objectdb::TXiClientServeur<T>& ATable, objectdb::TIndexXi* AIndex, Cardinal ARang,
                    Dans&& ADansLaPlage, Garder&& AGarder, Visiter&& AVisiter) {
  Cardinal rang = ARang;
  for (Cardinal n = AIndex->NumeroDuRang(rang); n != 0;) {
    const T* r = ATable.Lire(n);
    if (!r || !ADansLaPlage(*r)) break;
    const Cardinal suivant = AIndex->NumeroDuRang(rang + 1);
    if (AGarder(*r)) {
      if (AVisiter(rang, n, *r)) return true;
      if (suivant == 0) break;
      // Unchanged index: the next entry is still one rank on.
      rang = AIndex->NumeroDuRang(rang + 1) == suivant ? rang + 1 : AIndex->RangDuNumero(suivant);
      if (rang == 0) break;
    } else {
      ++rang;
    }
    n = suivant;
  }
  return false;
}

// The memberships of AValeur (the index's first field, the index then
// ordered by end date) that overlap the window, from the window's start;
// no cursor moves.
template <class R, class Visiter>
bool ParcourirAppartenances(const objectdb::TXiClientServeur<R>& ATable, objectdb::TIndexComparaison<R>* AIndex,
                            Cardinal R::*ACle, Cardinal AValeur, TDateTime ADateDebut, TDateTime ADateFin,
                            Visiter&& AVisiter) {
  R cle{};
  cle.*ACle = AValeur;
  cle.DateFin = ADateDebut;
  return ParcourirRangs(
      ATable, AIndex, AIndex->RangArticle(&cle, 0, 2), [&](const R& r) { return r.*ACle == AValeur; },
      [&](const R& r) { return r.DateDebut <= ADateFin && r.DateFin >= ADateDebut; },
      [&](Cardinal, Cardinal, const R& r) { return AVisiter(r); });
}

}  // namespace detail

// The whole table in creation order, each row made current.
template <class T>
bool ParcourirTable(objectdb::TXiClientServeur<T>* ATable, const TRappelParcours& ARappel) {
  if (!ATable) return false;
  TSauvegardeCurseur garde(ATable);
  objectdb::TIndexXi* index = ATable->IndexCreation();
  return detail::ParcourirRangs(
      *ATable, index, 1, [](const T&) { return true; }, [](const T&) { return true; },
      [&](Cardinal, Cardinal n, const T&) {
        ATable->AccederParNumero(n);
        return ARappel();
      });
}

// The walks; dates are ADateDebut, ADateFin.
bool ParcourirEleves(const TRappelParcours& ARappel);
bool ParcourirElevesDuGroupeEntreLesDates(const TRappelParcours& ARappel, bool ADirect, TDateTime ADateDebut,
                                          TDateTime ADateFin);
bool ParcourirElevesDeLaClasseEntreLesDates(const TRappelParcours& ARappel, bool ADirect, TDateTime ADateDebut,
                                            TDateTime ADateFin);
bool ParcourirGroupesDeLEleveEntreLesDates(const TRappelParcours& ARappel, Cardinal ANumeroEleve, bool ADirect,
                                           TDateTime ADateDebut, TDateTime ADateFin);
bool ParcourirGroupesDeLEleveCourant(const TRappelParcours& ARappel, bool ADirect, TDateTime ADateDebut,
                                     TDateTime ADateFin);
bool ParcourirClassesDeLEleveEntreLesDates(const TRappelParcours& ARappel, Cardinal ANumeroEleve, bool ADirect,
                                           TDateTime ADateDebut, TDateTime ADateFin);
// Ascending class number, without repetition.
bool ParcourirClassesDesElevesDuGroupe(const TRappelParcours& ARappel, TDateTime ADateDebut, TDateTime ADateFin);
bool ParcourirClassesDesElevesDuGroupeNumero(const TRappelParcours& ARappel, Cardinal ANumeroGroupe,
                                             TDateTime ADateDebut, TDateTime ADateFin);
// Every class of the current level in name order, the lowest-named one
// included; the class table's empty row is never visited.
bool ParcourirClassesDuNiveauCourant(const TRappelParcours& ARappel);
// The classes whose main teacher is the teacher, then, unless stopped, those
// whose second main teacher he is. Teacher 0 visits nothing.
bool ParcourirClassesDuProfesseurPrincipal(const TRappelParcours& ARappel, Cardinal ANumeroProfesseur);
bool ParcourirClassesDuProfesseurPrincipalCourant(const TRappelParcours& ARappel);
bool ParcourirProfesseursDuCoursCourant(const TRappelParcours& ARappel);
// By class then group; without group services the walk ends at the first
// service that also has a group. The class table's current row is saved and
// restored around each callback.
bool ParcourirServicesDeLaClasseNumero(const TRappelParcours& ARappel, Cardinal ANumeroClasse,
                                       bool AAvecServicesDeGroupe);
bool ParcourirServicesDeLaClasseCourante(const TRappelParcours& ARappel, bool AAvecServicesDeGroupe);
// By group then class; the group table's current row is saved and restored
// around each callback.
bool ParcourirServicesDuGroupeCourant(const TRappelParcours& ARappel);
// The whole-class services of each class the student was in over the
// window, and the services of his groups for that class over the part of the
// window he was in it, in ascending service number. With
// ASansHistoireDesArts and the base's hiding setting both on, the
// arts-history services are left out.
bool ParcourirServicesDeLEleveCourant(const TRappelParcours& ARappel, bool ASansHistoireDesArts,
                                      TDateTime ADateDebut, TDateTime ADateFin);
bool ParcourirServicesDeLEleveNumero(const TRappelParcours& ARappel, Cardinal ANumeroEleve, TDateTime ADateDebut,
                                     TDateTime ADateFin);
bool ParcourirServicesRattachesAuServiceCourant(const TRappelParcours& ARappel);
// The services whose parent is the current service, of its genre, root
// services excepted.
bool ParcourirSousServicesDuServiceCourant(const TRappelParcours& ARappel);
// Of a part service, the parts for its class of its group service's
// sub-subject services; of a root subject service, its sub-subject
// services; nothing for a sub-subject service.
bool ParcourirServicesDeSousMatiereDuServiceCourant(const TRappelParcours& ARappel);
// Creation order; the subject table's current row is saved around each callback.
bool ParcourirServicesDeLaMatiereCourante(const TRappelParcours& ARappel);
// Collected, ascending student number: the students of the service's group
// (only those in its class over the window when it has both), or of its
// class when it has no group.
bool ParcourirElevesDuServiceCourant(const TRappelParcours& ARappel, TDateTime ADateDebut, TDateTime ADateFin);
bool ParcourirServicesDuDevoirCourant(const TRappelParcours& ARappel);

// Leaves the service table on the parent of the current service (found by
// its ident); true on an exact hit.
bool AccederAuServicePereDuServiceCourant();
// What ParcourirServicesDeSousMatiereDuServiceCourant visits for that
// service, ascending, without repetition.
void NumerosServicesDeSousMatiereDuServiceNumero(Cardinal ANumeroService, TCardinalDynArray& ATableau);

}  // namespace business::assessment

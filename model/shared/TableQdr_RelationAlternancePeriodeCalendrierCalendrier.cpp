#include "model/shared/TableQdr_RelationAlternancePeriodeCalendrierCalendrier.h"

#include <algorithm>
#include <utility>

namespace model::shared {

using O = TypeOrigineCreationRAPCC;
using TXiRAPCC = TXiRelationAlternancePeriodeCalendrierCalendrier;
using objectdb::TCardinalDynArray;

namespace {

void TrierSansDoublons(TCardinalDynArray& ANumeros) {
  std::sort(ANumeros.begin(), ANumeros.end());
  ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
}

// A key row of the three numbers (0 where the search does not look).
TypeRelationAlternancePeriodeCalendrierCalendrier Cle(Cardinal AAlternance, Cardinal ACalendrier, Cardinal APeriode) {
  TypeRelationAlternancePeriodeCalendrierCalendrier cle{};
  cle.NumeroAlternance = AAlternance;
  cle.NumeroCalendrier = ACalendrier;
  cle.NumeroPeriodeCalendrier = APeriode;
  return cle;
}

// Walks the index's entries from the first not less than the key on ALevel
// fields while AMeme(row) holds, calling AFaire(number, row) until it answers
// false. Read in place: these lookups run for every period of a rebuild.
template <class M, class F>
void Parcourir(objectdb::TIndexComparaison<TypeRelationAlternancePeriodeCalendrierCalendrier>* AIndex,
               const TypeRelationAlternancePeriodeCalendrierCalendrier& ACle, int ALevel, M&& AMeme, F&& AFaire) {
  const Cardinal nombre = AIndex->Count();
  for (Cardinal rang = AIndex->RangArticle(&ACle, 0, ALevel); rang <= nombre; ++rang) {
    const Cardinal n = AIndex->NumeroDuRang(rang);
    const auto& r = *static_cast<const TypeRelationAlternancePeriodeCalendrierCalendrier*>(AIndex->FXi->Contenu(n));
    if (!AMeme(r) || !AFaire(n, r)) return;
  }
}

// The numbers of the index's rows from the key on while AMeme(row) holds, in
// index order, as the index's own search lists them.
template <class M>
TCardinalDynArray NumerosTant(objectdb::TIndexComparaison<TypeRelationAlternancePeriodeCalendrierCalendrier>* AIndex,
                              const TypeRelationAlternancePeriodeCalendrierCalendrier& ACle, int ALevel, M&& AMeme) {
  TCardinalDynArray r;
  Parcourir(AIndex, ACle, ALevel, std::forward<M>(AMeme), [&](Cardinal n, const auto&) {
    if (r.empty()) r.reserve(4);  // a period's or an alternation's rows are few: one allocation
    r.push_back(n);
    return true;
  });
  return r;
}

}  // namespace

TCardinalDynArray TXiRAPCC::NumerosArticlesDAlternanceNumero(Cardinal ANumero) {
  return NumerosTant(FIndexParAlternanceCalendrierEtPeriodeCalendrier, Cle(ANumero, 0, 0), 1,
                     [&](const TypeRAPCC& r) { return r.NumeroAlternance == ANumero; });
}

TCardinalDynArray TXiRAPCC::NumerosArticlesDeCalendrierNumero(Cardinal ANumero) {
  return NumerosTant(FIndexParCalendrierEtPeriodeCalendrier, Cle(0, ANumero, 0), 1,
                     [&](const TypeRAPCC& r) { return r.NumeroCalendrier == ANumero; });
}

TCardinalDynArray TXiRAPCC::NumerosArticlesDePeriodeCalendrierNumero(Cardinal ANumero) {
  return NumerosTant(FIndexParPeriodeCalendrierEtCalendrier, Cle(0, 0, ANumero), 1,
                     [&](const TypeRAPCC& r) { return r.NumeroPeriodeCalendrier == ANumero; });
}

TypeModeIndexation TXiRAPCC::FiltreOrigineCreationSaufUtilisateur(const TypeRAPCC& AArticle) const {
  switch (AArticle.OrigineCreation) {
    case O::OCRAPCC_Utilisateur:
      return TypeModeIndexation::modeNonIndexe;
    case O::OCRAPCC_Vide:
      return TypeModeIndexation::modeUnique;
    default:
      return TypeModeIndexation::modeNonUnique;
  }
}

void TXiRAPCC::InitialiserArticle(TypeRAPCC& ARelation) {
  ViderArticle(ARelation);
  ARelation.OrigineCreation = O::OCRAPCC_Utilisateur;
  ARelation.NumeroAlternance = FTableAlternance ? FTableAlternance->NumeroArticleVide() : 0;
  ARelation.NumeroPeriodeCalendrier = FTablePeriodeCalendrier ? FTablePeriodeCalendrier->NumeroAnneeComplete() : 0;
  ARelation.NumeroCalendrier = 0;
}

TCardinalDynArray TXiRAPCC::NumerosArticlesDAlternanceEtDeCalendrier(Cardinal ANumeroAlternance,
                                                                     Cardinal ANumeroCalendrier) {
  return NumerosTant(FIndexParAlternanceCalendrierEtPeriodeCalendrier, Cle(ANumeroAlternance, ANumeroCalendrier, 0), 2,
                     [&](const TypeRAPCC& r) {
                       return r.NumeroAlternance == ANumeroAlternance && r.NumeroCalendrier == ANumeroCalendrier;
                     });
}

TCardinalDynArray TXiRAPCC::NumerosArticlesDePeriodeCalendrierEtDeCalendrier(Cardinal ANumeroPeriodeCalendrier,
                                                                             Cardinal ANumeroCalendrier) {
  return NumerosTant(FIndexParCalendrierEtPeriodeCalendrier, Cle(0, ANumeroCalendrier, ANumeroPeriodeCalendrier), 2,
                     [&](const TypeRAPCC& r) {
                       return r.NumeroCalendrier == ANumeroCalendrier &&
                              r.NumeroPeriodeCalendrier == ANumeroPeriodeCalendrier;
                     });
}

Cardinal TXiRAPCC::NombreDePeriodesCalendrierDAlternanceDansCalendrier(Cardinal ANumeroAlternance,
                                                                       Cardinal ANumeroCalendrier) {
  return FIndexParAlternanceCalendrierEtPeriodeCalendrier->NombreArticlesEgaux(Cle(ANumeroAlternance, ANumeroCalendrier, 0),
                                                                               2);
}

bool TXiRAPCC::UneSeulePeriodeDansCalendrier(Cardinal ANumeroAlternance, Cardinal ANumeroCalendrier) {
  auto* index = FIndexParAlternanceCalendrierEtPeriodeCalendrier;
  const auto cle = Cle(ANumeroAlternance, ANumeroCalendrier, 0);
  const Cardinal nombre = index->Count();
  const Cardinal rang = index->RangArticle(&cle, 0, 2);
  const auto dansCalendrier = [&](Cardinal ARang) {
    if (ARang > nombre) return false;
    const auto& r = *static_cast<const TypeRAPCC*>(index->FXi->Contenu(index->NumeroDuRang(ARang)));
    return r.NumeroAlternance == ANumeroAlternance && r.NumeroCalendrier == ANumeroCalendrier;
  };
  return dansCalendrier(rang) && !dansCalendrier(rang + 1);
}

bool TXiRAPCC::LaPeriodeCalendrierAppartientAucalendrier(Cardinal ANumeroPeriodeCalendrier,
                                                          Cardinal ANumeroCalendrier) {
  return FIndexParPeriodeCalendrierEtCalendrier->TrouverNumero(Cle(0, ANumeroCalendrier, ANumeroPeriodeCalendrier), 2) != 0;
}

TCardinalDynArray TXiRAPCC::NumerosPeriodesCalendrierDeCalendrier(Cardinal ANumeroCalendrier,
                                                                  TypeFiltrePeriodeCalendrier AFiltrePeriode) {
  TCardinalDynArray periodes;
  Parcourir(
      FIndexParCalendrierEtPeriodeCalendrier, Cle(0, ANumeroCalendrier, 0), 1,
      [&](const TypeRAPCC& r) { return r.NumeroCalendrier == ANumeroCalendrier; },
      [&](Cardinal, const TypeRAPCC& r) {
        periodes.push_back(r.NumeroPeriodeCalendrier);
        return true;
      });
  TrierSansDoublons(periodes);
  const bool retirer = AFiltrePeriode == TypeFiltrePeriodeCalendrier::tFPTjsRetirerAnneeComplete ||
                       (AFiltrePeriode == TypeFiltrePeriodeCalendrier::tFPRetirerAnneeCompleteSiNonUnique &&
                        periodes.size() > 1);
  const Cardinal anneeComplete = FTablePeriodeCalendrier ? FTablePeriodeCalendrier->NumeroAnneeComplete() : 0;
  if (retirer && anneeComplete != 0) std::erase(periodes, anneeComplete);
  return periodes;
}

TCardinalDynArray TXiRAPCC::NumerosPeriodesCalendrierUniquementdeCalendrier(Cardinal ANumeroCalendrier) {
  TCardinalDynArray r;
  for (Cardinal p :
       NumerosPeriodesCalendrierDeCalendrier(ANumeroCalendrier, TypeFiltrePeriodeCalendrier::tFPAvecAnneeComplete))
    if (NumerosCalendriersDePeriodeCalendrier(p).size() == 1) r.push_back(p);
  return r;
}

TCardinalDynArray TXiRAPCC::NumerosCalendriersDePeriodeCalendrier(Cardinal ANumeroPeriodeCalendrier) {
  // Index 4 orders a period's rows by calendar: distinct means unlike the last one kept.
  TCardinalDynArray calendriers;
  Parcourir(
      FIndexParPeriodeCalendrierEtCalendrier, Cle(0, 0, ANumeroPeriodeCalendrier), 1,
      [&](const TypeRAPCC& r) { return r.NumeroPeriodeCalendrier == ANumeroPeriodeCalendrier; },
      [&](Cardinal, const TypeRAPCC& r) {
        if (calendriers.empty()) calendriers.reserve(4);
        if (calendriers.empty() || calendriers.back() != r.NumeroCalendrier) calendriers.push_back(r.NumeroCalendrier);
        return true;
      });
  return calendriers;
}

namespace {

// The alternations of the period's rows in the calendar that have no other
// period there, in index 4's order, until AGarder answers false.
template <class F>
void AlternancesSeules(TXiRAPCC& ATable, Cardinal APeriode, Cardinal ACalendrier, F&& AGarder) {
  Parcourir(
      ATable.IndexParPeriodeCalendrierEtCalendrier(), Cle(0, ACalendrier, APeriode), 2,
      [&](const TypeRelationAlternancePeriodeCalendrierCalendrier& r) {
        return r.NumeroPeriodeCalendrier == APeriode && r.NumeroCalendrier == ACalendrier;
      },
      [&](Cardinal, const TypeRelationAlternancePeriodeCalendrierCalendrier& r) {
        return !ATable.UneSeulePeriodeDansCalendrier(r.NumeroAlternance, ACalendrier) || AGarder(r.NumeroAlternance);
      });
}

}  // namespace

TCardinalDynArray TXiRAPCC::NumerosAlternancesDePeriodeCalendrierDansCalendrier(Cardinal ANumeroPeriodeCalendrier,
                                                                               Cardinal ANumeroCalendrier) {
  TCardinalDynArray r;
  AlternancesSeules(*this, ANumeroPeriodeCalendrier, ANumeroCalendrier, [&](Cardinal a) {
    r.push_back(a);
    return true;
  });
  return r;
}

Cardinal TXiRAPCC::NumeroAlternanceDePeriodeCalendrierDansCalendrier(Cardinal ANumeroPeriodeCalendrier,
                                                                     Cardinal ANumeroCalendrier) {
  TCardinalDynArray a = NumerosAlternancesDePeriodeCalendrierDansCalendrier(ANumeroPeriodeCalendrier, ANumeroCalendrier);
  if (a.size() == 1) return a[0];
  const Cardinal anneeComplete = FTablePeriodeCalendrier ? FTablePeriodeCalendrier->NumeroAnneeComplete() : 0;
  // Only equal lists matter: the walk stops once it holds more than the period's.
  TCardinalDynArray b;
  AlternancesSeules(*this, anneeComplete, 0, [&](Cardinal x) {
    b.push_back(x);
    return b.size() <= a.size();
  });
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  if (a == b && FTableAlternance) return FTableAlternance->NumeroAlternanceH();
  return kAlternanceMixte;
}

TypeDomaine TXiRAPCC::DomaineDesPeriodes(const TCardinalDynArray& ARelations) const {
  TypeDomaine r = TypeDomaine::Vide();
  for (Cardinal n : ARelations) {
    const Cardinal periode = Lire(n)->NumeroPeriodeCalendrier;
    const TypePeriodeCalendrier* p = FTablePeriodeCalendrier->Lire(periode);
    // Get raises the missing-row exception with the table's own message.
    r = UnionDomaines(r, p ? p->DomainePeriode : FTablePeriodeCalendrier->Get(periode).DomainePeriode);
  }
  return r;
}

TypeDomaine TXiRAPCC::DomaineDeLAlternance(Cardinal ANumeroAlternance) {
  return DomaineDesPeriodes(NumerosArticlesDAlternanceNumero(ANumeroAlternance));
}

TypeDomaine TXiRAPCC::DomaineDeLAlternanceDansCalendrier(Cardinal ANumeroAlternance, Cardinal ANumeroCalendrier) {
  return DomaineDesPeriodes(NumerosArticlesDAlternanceEtDeCalendrier(ANumeroAlternance, ANumeroCalendrier));
}

}  // namespace model::shared

QUORVEL_TABLE_INSTANCIEE(model::shared::TypeRelationAlternancePeriodeCalendrierCalendrier);

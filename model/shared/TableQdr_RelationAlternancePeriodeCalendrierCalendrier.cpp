#include "model/shared/TableQdr_RelationAlternancePeriodeCalendrierCalendrier.h"

#include <algorithm>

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

}  // namespace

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
  return FIndexParAlternanceCalendrierEtPeriodeCalendrier->TrouverNumeros(Cle(ANumeroAlternance, ANumeroCalendrier, 0), 2);
}

TCardinalDynArray TXiRAPCC::NumerosArticlesDePeriodeCalendrierEtDeCalendrier(Cardinal ANumeroPeriodeCalendrier,
                                                                             Cardinal ANumeroCalendrier) {
  return FIndexParCalendrierEtPeriodeCalendrier->TrouverNumeros(Cle(0, ANumeroCalendrier, ANumeroPeriodeCalendrier), 2);
}

Cardinal TXiRAPCC::NombreDePeriodesCalendrierDAlternanceDansCalendrier(Cardinal ANumeroAlternance,
                                                                       Cardinal ANumeroCalendrier) {
  return FIndexParAlternanceCalendrierEtPeriodeCalendrier->NombreArticlesEgaux(Cle(ANumeroAlternance, ANumeroCalendrier, 0),
                                                                               2);
}

bool TXiRAPCC::LaPeriodeCalendrierAppartientAucalendrier(Cardinal ANumeroPeriodeCalendrier,
                                                          Cardinal ANumeroCalendrier) {
  return FIndexParPeriodeCalendrierEtCalendrier->TrouverNumero(Cle(0, ANumeroCalendrier, ANumeroPeriodeCalendrier), 2) != 0;
}

TCardinalDynArray TXiRAPCC::NumerosPeriodesCalendrierDeCalendrier(Cardinal ANumeroCalendrier,
                                                                  TypeFiltrePeriodeCalendrier AFiltrePeriode) {
  TCardinalDynArray periodes = ValeursDe(&TypeRAPCC::NumeroPeriodeCalendrier,
                                         NumerosArticlesDeCalendrierNumero(ANumeroCalendrier));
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
  TCardinalDynArray calendriers =
      ValeursDe(&TypeRAPCC::NumeroCalendrier, NumerosArticlesDePeriodeCalendrierNumero(ANumeroPeriodeCalendrier));
  TrierSansDoublons(calendriers);
  return calendriers;
}

TCardinalDynArray TXiRAPCC::NumerosAlternancesDePeriodeCalendrierDansCalendrier(Cardinal ANumeroPeriodeCalendrier,
                                                                               Cardinal ANumeroCalendrier) {
  TCardinalDynArray r;
  for (Cardinal n : NumerosArticlesDePeriodeCalendrierNumero(ANumeroPeriodeCalendrier)) {
    const TypeRAPCC* l = Lire(n);
    if (l->NumeroCalendrier != ANumeroCalendrier) continue;
    if (NombreDePeriodesCalendrierDAlternanceDansCalendrier(l->NumeroAlternance, ANumeroCalendrier) == 1)
      r.push_back(l->NumeroAlternance);
  }
  return r;
}

Cardinal TXiRAPCC::NumeroAlternanceDePeriodeCalendrierDansCalendrier(Cardinal ANumeroPeriodeCalendrier,
                                                                     Cardinal ANumeroCalendrier) {
  TCardinalDynArray a = NumerosAlternancesDePeriodeCalendrierDansCalendrier(ANumeroPeriodeCalendrier, ANumeroCalendrier);
  if (a.size() == 1) return a[0];
  const Cardinal anneeComplete = FTablePeriodeCalendrier ? FTablePeriodeCalendrier->NumeroAnneeComplete() : 0;
  TCardinalDynArray b = NumerosAlternancesDePeriodeCalendrierDansCalendrier(anneeComplete, 0);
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

#include "services/shared/ImplServiceQdr_RelationAlternancePeriodeCalendrierCalendrier.h"

#include "services/shared/LignesContratsQdr.h"

namespace services::shared {

using core::TypeDomaine;
using model::shared::TypeOrigineCreationAlternance;
using model::shared::TypeOrigineCreationRAPCC;
using TypeLien = model::shared::TypeRelationAlternancePeriodeCalendrierCalendrier;
using TService = TServiceRelationAlternancePeriodeCalendrierCalendrier;

namespace {

model::shared::TXiRelationAlternancePeriodeCalendrierCalendrier& Table(objectdb::TBaseXi* ABase) {
  return *BaseQdr(ABase).XiRelationAlternancePeriodeCalendrierCalendrier();
}

bool AucuneOuToutes(const TypeDomaine& ADomaine) {
  const auto image = ADomaine.ImageMasquee();
  return image == 0 || image == TypeDomaine::kMasque;
}

}  // namespace

// Position 1 is the empty alternation, 2 to 5 the other standard annual ones.
Cardinal TService::AlternanceStdAnnuelle(int APosition) const {
  return BaseQdr(FBaseXiQDR).XiAlternance()->AlternanceStd(static_cast<TypeOrigineCreationAlternance>(APosition));
}

void TService::CreerSurModele(const mc::TypeRelationAlternancePeriodeCalendrierCalendrier& ARelation,
                              Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiQDR), LigneQdrDe<TypeLien>(ARelation));
}

void TService::Creer(mc::TypeOrigineCreationRAPCC AOrigineCreation, Cardinal ANumeroAlternance,
                     Cardinal ANumeroPeriodeCalendrier, Cardinal ANumeroCalendrier, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(FBaseXiQDR), [&](TypeLien& l) {
    l.OrigineCreation = Enumere<TypeOrigineCreationRAPCC>(AOrigineCreation);
    l.NumeroAlternance = ANumeroAlternance;
    l.NumeroPeriodeCalendrier = ANumeroPeriodeCalendrier;
    l.NumeroCalendrier = ANumeroCalendrier;
  });
}

void TService::CreerLien(TypeOrigineCreationRAPCC AOrigine, Cardinal AAlternance, Cardinal APeriode,
                         Cardinal ACalendrier) {
  Cardinal cree = 0;
  Creer(Enumere<mc::TypeOrigineCreationRAPCC>(AOrigine), AAlternance, APeriode, ACalendrier, cree);
}

void TService::ModifierPeriodeCalendrier(Cardinal ANumeroRelation, Cardinal ANumeroPeriodeCalendrier) {
  auto& table = Table(FBaseXiQDR);
  BaseQdr(FBaseXiQDR).XiPeriodeCalendrier()->VerifierReference(ANumeroPeriodeCalendrier, false);
  ModifierArticleModifiable(table, ANumeroRelation,
                            [&](TypeLien& l) { l.NumeroPeriodeCalendrier = ANumeroPeriodeCalendrier; });
}

TService::TRes TService::ModifierPeriodeCalendrierTableau(const TNumeros& ATableauRelations,
                                                          Cardinal ANumeroPeriodeCalendrier, TOption AOption) {
  return ModifierTableauEchecs(Table(FBaseXiQDR), ATableauRelations, AOption,
                               [&](Cardinal n) { ModifierPeriodeCalendrier(n, ANumeroPeriodeCalendrier); });
}

void TService::CreerAnnuellesCalendrier(Cardinal ANumeroCalendrier) {
  auto& b = BaseQdr(FBaseXiQDR);
  auto& table = Table(FBaseXiQDR);
  b.XiCalendrier()->VerifierReference(ANumeroCalendrier, true);
  EnTransaction(*this, [&] {
    const Cardinal annee = b.XiPeriodeCalendrier()->NumeroAnneeComplete();
    const Cardinal a1 = AlternanceStdAnnuelle(1);
    if (!table.NumeroArticleDAlternanceCalendrierEtPeriodeCalendrier(a1, ANumeroCalendrier, annee))
      CreerLien(ANumeroCalendrier ? TypeOrigineCreationRAPCC::OCRAPCC_Pre_AltVidePeAnnuelle
                                  : TypeOrigineCreationRAPCC::OCRAPCC_Vide,
                a1, annee, ANumeroCalendrier);
    for (int position = 2; position <= 5; ++position) {
      const Cardinal a = AlternanceStdAnnuelle(position);
      if (!b.XiAlternance()->Existe(a)) continue;
      if (AucuneOuToutes(table.DomaineDeLAlternance(a)) &&
          !table.NumeroArticleDAlternanceCalendrierEtPeriodeCalendrier(a, ANumeroCalendrier, annee))
        CreerLien(TypeOrigineCreationRAPCC::OCRAPCC_Expl_AltAnnuellesPeAnnuelle, a, annee, ANumeroCalendrier);
    }
  });
}

void TService::DetacherPeriodeCalendrierDuCalendrier(Cardinal ANumeroPeriodeCalendrier, Cardinal ANumeroCalendrier) {
  auto& b = BaseQdr(FBaseXiQDR);
  auto& table = Table(FBaseXiQDR);
  b.XiCalendrier()->VerifierReference(ANumeroCalendrier, false);
  b.XiPeriodeCalendrier()->VerifierReference(ANumeroPeriodeCalendrier, false);
  EnTransaction(*this, [&] {
    if (!table.LaPeriodeCalendrierAppartientAucalendrier(ANumeroPeriodeCalendrier, ANumeroCalendrier)) return;
    if (table.NumerosCalendriersDePeriodeCalendrier(ANumeroPeriodeCalendrier).size() == 1)
      mc::Acceder<mc::IServicePeriodeCalendrier>(*FListeProxies)->Supprimer(ANumeroPeriodeCalendrier);
    else
      LeverSiErreur(SupprimerTableau(
          table.NumerosArticlesDePeriodeCalendrierEtDeCalendrier(ANumeroPeriodeCalendrier, ANumeroCalendrier),
          kContinuerSiErreur));
  });
}

void TService::RemplacerPeriodeCalendrierDuCalendrierParPeriodeCalendrier(Cardinal ANumeroPeriodeARemplacer,
                                                                          Cardinal ANumeroCalendrier,
                                                                          Cardinal ANumeroPeriodeRemplacante) {
  auto& table = Table(FBaseXiQDR);
  EnTransaction(*this, [&] {
    const Cardinal a1 = AlternanceStdAnnuelle(1);
    core::IgnorerResultat(
        ModifierPeriodeCalendrierTableau(
            table.NumerosArticlesDePeriodeCalendrierEtDeCalendrier(ANumeroPeriodeARemplacer, ANumeroCalendrier),
            ANumeroPeriodeRemplacante, kContinuerSiErreur),
        u"a row the new period already has in this calendar stays, and goes with the old period below");
    // The first standard alternation's rows are made only when missing: the
    // move above usually brought the old period's one to the new period.
    const auto creerA1 = [&](Cardinal APeriode) {
      if (!table.NumeroArticleDAlternanceCalendrierEtPeriodeCalendrier(a1, ANumeroCalendrier, APeriode))
        CreerLien(TypeOrigineCreationRAPCC::OCRAPCC_Pre_AltVidePeriode, a1, APeriode, ANumeroCalendrier);
    };
    creerA1(ANumeroPeriodeARemplacer);
    DetacherPeriodeCalendrierDuCalendrier(ANumeroPeriodeARemplacer, ANumeroCalendrier);
    creerA1(ANumeroPeriodeRemplacante);
  });
}

// A's last row in C goes when its period is covered in C by another
// alternation X (neither A nor the first standard one) that has no other
// row in C. The rows of that period in C are taken from the (calendar,
// period) order, where they follow each other.
void TService::NettoyerRestes(Cardinal AAlternance, Cardinal ACalendrier) {
  auto& table = Table(FBaseXiQDR);
  const TNumeros restes = table.NumerosArticlesDAlternanceEtDeCalendrier(AAlternance, ACalendrier);
  if (restes.size() != 1) return;
  const Cardinal a1 = AlternanceStdAnnuelle(1);
  const Cardinal periode = table.Get(restes.front()).NumeroPeriodeCalendrier;
  for (const Cardinal n : table.NumerosArticlesDePeriodeCalendrierEtDeCalendrier(periode, ACalendrier)) {
    const Cardinal x = table.Get(n).NumeroAlternance;
    if (x == AAlternance || x == a1) continue;
    if (table.NumerosArticlesDAlternanceEtDeCalendrier(x, ACalendrier).size() == 1) {
      table.DetruireCS(restes.front());
      return;
    }
  }
}

void TService::Supprimer(Cardinal ANumeroRelation) {
  auto& table = Table(FBaseXiQDR);
  VerifierSupprimable(table, ANumeroRelation);
  const TypeLien lien = table.Get(ANumeroRelation);
  EnTransaction(*this, [&] {
    table.DetruireCS(ANumeroRelation);
    const Cardinal a = lien.NumeroAlternance;
    const bool premiere = a == AlternanceStdAnnuelle(1);
    // An alternation left without any row has nothing to clean and no weeks
    // (the usual case when a calendar is rebuilt): one look-up instead of two.
    const bool sansLien = premiere || !table.AlternanceAvecLien(a);
    if (!sansLien) NettoyerRestes(a, lien.NumeroCalendrier);
    mc::Acceder<mc::IServiceAlternance>(*FListeProxies)
        ->ModifierDomaineAlternance(a, sansLien ? TypeDomaine::Vide() : table.DomaineDeLAlternance(a));
  });
}

TService::TRes TService::SupprimerTableau(const TNumeros& ATableauRelations, TOption AOption) {
  return SupprimerTableauEchecs(Table(FBaseXiQDR), ATableauRelations, AOption, [&](Cardinal n) { Supprimer(n); });
}

}  // namespace services::shared

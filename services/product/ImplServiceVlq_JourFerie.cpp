#include "services/product/ImplServiceVlq_JourFerie.h"

#include "model/assessment/TableVlq_JourFerie.h"
#include "model/params/ParametresQdr_Annee.h"
#include "services/product/LignesContrats.h"
#include "services/shared/FormesOperations.h"

namespace services::product {

namespace as = model::assessment;

namespace {
as::TXiJourFerie& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiJourFerie(); }
}  // namespace

TServiceJourFerie::TResultat TServiceJourFerie::CreerSurModele(const mc::TypeJourFerie& AJourFerie,
                                                               Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiVlq), LigneDe<as::TypeJourFerie>(AJourFerie));
  return {};
}

TServiceJourFerie::TResultat TServiceJourFerie::Creer(core::TDateTime ADateDebut, core::TDateTime ADateFin,
                                                      Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerArticle(Table(FBaseXiVlq), [&](as::TypeJourFerie& j) {
    j.DateDebut = ADateDebut;
    j.DateFin = ADateFin;
  });
  return {};
}

TServiceJourFerie::TResultat TServiceJourFerie::Modifier(Cardinal ANumeroJourFerie, const mc::TypeJourFerie& AJourFerie) {
  shared::ModifierEnregistrement(Table(FBaseXiVlq), ANumeroJourFerie, LigneDe<as::TypeJourFerie>(AJourFerie));
  return {};
}

TServiceJourFerie::TResultat TServiceJourFerie::ModifierDateDebut(Cardinal ANumeroJourFerie, core::TDateTime ADateDebut) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroJourFerie, [&](as::TypeJourFerie& j) { j.DateDebut = ADateDebut; });
  return {};
}

TServiceJourFerie::TResultat TServiceJourFerie::ModifierDateFin(Cardinal ANumeroJourFerie, core::TDateTime ADateFin) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroJourFerie, [&](as::TypeJourFerie& j) { j.DateFin = ADateFin; });
  return {};
}

TServiceJourFerie::TResultat TServiceJourFerie::ModifierLibelle(Cardinal ANumeroJourFerie, const core::String& ALibelle) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroJourFerie,
                          [&](as::TypeJourFerie& j) { j.Libelle = as::TypeChaineCourte80(ALibelle); });
  return {};
}

TServiceJourFerie::TResultat TServiceJourFerie::Supprimer(Cardinal ANumeroJourFerie) {
  as::TXiJourFerie& t = Table(FBaseXiVlq);
  t.VerifierReference(ANumeroJourFerie, false);
  t.DetruireCS(ANumeroJourFerie);
  return {};
}

TServiceJourFerie::TResultat TServiceJourFerie::VerifierPourAnnee() {
  as::TXiJourFerie& t = Table(FBaseXiVlq);
  const model::params::TParametresAnnee& annee = *BaseVlq(FBaseXiVlq).ParametresAnnee();
  const core::TDateTime premiere = annee.PremiereDate(), derniere = annee.DerniereDate();
  // One transaction: two holidays brought onto one bound are refused by the
  // table's unique dates, and the holidays deleted or moved before that
  // refusal must come back with it.
  shared::EnTransaction(*this, [&] {
    for (const Cardinal n : t.NumerosArticles()) {
      as::TypeJourFerie j;
      if (!t.TryGet(n, j)) continue;
      if (j.DateFin < premiere || j.DateDebut > derniere) {
        core::LeverSiErreur(Supprimer(n));
        continue;
      }
      // A holiday over the whole year gets both bounds: moving its start
      // alone would leave it ending after the year.
      if (j.DateDebut < premiere) core::LeverSiErreur(ModifierDateDebut(n, premiere));
      if (j.DateFin > derniere) core::LeverSiErreur(ModifierDateFin(n, derniere));
    }
  });
  return {};
}

}  // namespace services::product

#include "services/product/ImplServiceVlq_RelationPeriodeNotationClasse.h"

#include "business/assessment/VlqRelationPeriodeNotationClasse.h"
#include "business/people/VlqPeriodeNotation.h"
#include "model/assessment/TableVlq_Bulletin.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationClasse.h"
#include "services/product/ImplServiceVlq_EleveRelations.h"

namespace services::product {

namespace mc = model::contracts;
namespace as = model::assessment;
using R = as::TypeRelationPeriodeNotationClasse;

namespace {

as::TXiRelationPeriodeNotationClasse& Table(objectdb::TBaseXi* ABase) {
  return *BaseVlq(ABase).XiRelationPeriodeNotationClasse();
}

// The plain loop: each element in order, the first failure raising out.
template <class F>
[[nodiscard]] TRef<core::IResultat> Boucle(const core::TCardinalDynArray& ATableau, F&& AUnitaire) {
  for (const Cardinal n : ATableau) core::LeverSiErreur(AUnitaire(n));
  return {};
}

}  // namespace

Cardinal RangConseilDePeriode(Cardinal ANumeroPeriodeNotation) {
  switch (ANumeroPeriodeNotation) {
    case 1:
    case 4: return 2;
    case 2:
    case 5: return 3;
    case 3:
    case 6: return 1;
    default: return 0;
  }
}

TRef<core::IResultat> TServiceRelationPeriodeNotationClasse::CreerSurModele(const mc::TypeRelationPeriodeNotationClasse& A,
                                                                            Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiVlq), LigneDe<R>(A));
  return {};
}

TRef<core::IResultat> TServiceRelationPeriodeNotationClasse::Creer(Cardinal ANumeroPeriodeNotation,
                                                                   Cardinal ANumeroClasse, Cardinal& ANumeroCree) {
  auto& b = BaseVlq(FBaseXiVlq);
  b.XiPeriodeNotation()->VerifierReference(ANumeroPeriodeNotation, true);
  b.XiClasse()->VerifierReference(ANumeroClasse, false);
  TBaseCouranteDuService courante(FBaseXiVlq);
  using business::people::TPeriodeNotation;
  ANumeroCree = shared::CreerArticle(Table(FBaseXiVlq), [&](R& r) {
    r.NumeroPeriodeNotation = ANumeroPeriodeNotation;
    r.NumeroClasse = ANumeroClasse;
    if (TPeriodeNotation::EstUnePeriodeNotationOfficielle(ANumeroPeriodeNotation))
      r.DateClotureVS = business::assessment::DateFinPeriodeOfficielleDuLibelle(
          core::String(as::TypeChaineCourte20(TPeriodeNotation::StrLibelle(ANumeroPeriodeNotation))));
    if (ANumeroPeriodeNotation != 0) {
      r.DatePublicationReleve = TPeriodeNotation::GetDateDebut(ANumeroPeriodeNotation);
      r.DatePublicationBulletin = TPeriodeNotation::GetDateFin(ANumeroPeriodeNotation);
    }
  });
  return {};
}

TRef<core::IResultat> TServiceRelationPeriodeNotationClasse::ModifierCoefficient(Cardinal ANumero,
                                                                                 Cardinal ACoefficient) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumero,
                          [&](R& r) { r.Coefficient = static_cast<core::Word>(ACoefficient); });
  return {};
}

TRef<core::IResultat> TServiceRelationPeriodeNotationClasse::ModifierArrondi(Cardinal ANumero, mc::TypeArrondi AArrondi) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumero, [&](R& r) { r.Arrondi = static_cast<as::TypeArrondi>(AArrondi); });
  return {};
}

TRef<core::IResultat> TServiceRelationPeriodeNotationClasse::ModifierNoteCloture(Cardinal ANumero, bool ACloturer) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumero, [&](R& r) { r.NoteCloturee = ACloturer; });
  return {};
}

TRef<core::IResultat> TServiceRelationPeriodeNotationClasse::ModifierNoteClotureDuTableau(const TNumeros& ATableau,
                                                                                          bool ACloturer,
                                                                                          TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableau, AOption,
                                 [&](Cardinal n) { return ModifierNoteCloture(n, ACloturer); });
}

TRef<core::IResultat> TServiceRelationPeriodeNotationClasse::ModifierApprCloture(Cardinal ANumero, bool ACloturer) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumero, [&](R& r) { r.AppCloturee = ACloturer; });
  return {};
}

TRef<core::IResultat> TServiceRelationPeriodeNotationClasse::ModifierApprClotureDuTableau(const TNumeros& ATableau,
                                                                                          bool ACloturer,
                                                                                          TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableau, AOption,
                                 [&](Cardinal n) { return ModifierApprCloture(n, ACloturer); });
}

TRef<core::IResultat> TServiceRelationPeriodeNotationClasse::ModifierB2ICloture(Cardinal ANumero, bool ACloturer) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumero, [&](R& r) { r.B2ICloture = ACloturer; });
  return {};
}

TRef<core::IResultat> TServiceRelationPeriodeNotationClasse::ModifierB2IClotureDuTableau(const TNumeros& ATableau,
                                                                                         bool ACloturer,
                                                                                         TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableau, AOption,
                                 [&](Cardinal n) { return ModifierB2ICloture(n, ACloturer); });
}

TRef<core::IResultat> TServiceRelationPeriodeNotationClasse::ModifierBulletin(Cardinal ANumero,
                                                                              Cardinal ANumeroBulletin) {
  BaseVlq(FBaseXiVlq).XiBulletin()->VerifierReference(ANumeroBulletin, false);
  auto& t = Table(FBaseXiVlq);
  R r = t.Get(ANumero);
  if (r.NoteCloturee || r.AppCloturee) return {};
  r.NumeroBulletin = ANumeroBulletin;
  t.ModifierCS(ANumero, r);
  return {};
}

TRef<core::IResultat> TServiceRelationPeriodeNotationClasse::ModifierBulletinDuTableau(const TNumeros& ATableau,
                                                                                       Cardinal ANumeroBulletin,
                                                                                       TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableau, AOption,
                                 [&](Cardinal n) { return ModifierBulletin(n, ANumeroBulletin); });
}

TRef<core::IResultat> TServiceRelationPeriodeNotationClasse::ModifierDateClotureVS(Cardinal ANumero,
                                                                                   TDateTime ADateClotureVS) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumero, [&](R& r) { r.DateClotureVS = ADateClotureVS; });
  return {};
}

TRef<core::IResultat> TServiceRelationPeriodeNotationClasse::ModifierDateClotureVSDuTableau(const TNumeros& ATableau,
                                                                                            TDateTime ADate,
                                                                                            TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableau, AOption,
                                 [&](Cardinal n) { return ModifierDateClotureVS(n, ADate); });
}

TRef<core::IResultat> TServiceRelationPeriodeNotationClasse::ModifierDateClotureVSDuTableauParLaDateConseil(
    const TNumeros& ATableau, TOption AOption) {
  auto& t = Table(FBaseXiVlq);
  auto& classes = *BaseVlq(FBaseXiVlq).XiClasse();
  // 0 for a relation without council date; a missing row or class raises.
  const auto dateConseil = [&](Cardinal n) -> TDateTime {
    const R r = t.Get(n);
    const Cardinal rang = RangConseilDePeriode(r.NumeroPeriodeNotation);
    return rang ? classes.Get(r.NumeroClasse).DatesConseil[rang] : 0;
  };
  // The relations without a date are left out before the loop, so that
  // nothing is recorded for them; those that cannot be read stay in and
  // fail there.
  TNumeros retenues;
  for (const Cardinal n : ATableau) {
    const R* r = t.Lire(n);
    if (!r || !classes.Lire(r->NumeroClasse) || dateConseil(n) > 0) retenues.push_back(n);
  }
  return shared::ModifierTableau(t, retenues, AOption,
                                 [&](Cardinal n) { return ModifierDateClotureVS(n, dateConseil(n)); });
}

TRef<core::IResultat> TServiceRelationPeriodeNotationClasse::ModifierDateBulletin(Cardinal ANumero, TDateTime ADate) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumero, [&](R& r) { r.DatePublicationBulletin = ADate; });
  return {};
}

TRef<core::IResultat> TServiceRelationPeriodeNotationClasse::ModifierTableauDatePublicationBulletin(
    const TNumeros& ATableau, TDateTime ADate, TOption) {
  return Boucle(ATableau, [&](Cardinal n) { return ModifierDateBulletin(n, ADate); });
}

TRef<core::IResultat> TServiceRelationPeriodeNotationClasse::ModifierPublierBulletin(Cardinal ANumero, bool APublie) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumero, [&](R& r) { r.BulletinPublie = APublie; });
  return {};
}

TRef<core::IResultat> TServiceRelationPeriodeNotationClasse::ModifierTableauPublierBulletin(const TNumeros& ATableau,
                                                                                            bool APublie, TOption) {
  return Boucle(ATableau, [&](Cardinal n) { return ModifierPublierBulletin(n, APublie); });
}

TRef<core::IResultat> TServiceRelationPeriodeNotationClasse::ModifierDateReleve(Cardinal ANumero, TDateTime ADate) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumero, [&](R& r) { r.DatePublicationReleve = ADate; });
  return {};
}

TRef<core::IResultat> TServiceRelationPeriodeNotationClasse::ModifierTableauDatePublicationReleve(
    const TNumeros& ATableau, TDateTime ADate, TOption) {
  return Boucle(ATableau, [&](Cardinal n) { return ModifierDateReleve(n, ADate); });
}

TRef<core::IResultat> TServiceRelationPeriodeNotationClasse::ModifierPublierReleve(Cardinal ANumero, bool APublie) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumero, [&](R& r) { r.RelevePublie = APublie; });
  return {};
}

TRef<core::IResultat> TServiceRelationPeriodeNotationClasse::ModifierTableauPublierReleve(const TNumeros& ATableau,
                                                                                          bool APublie, TOption) {
  return Boucle(ATableau, [&](Cardinal n) { return ModifierPublierReleve(n, APublie); });
}

TRef<core::IResultat> TServiceRelationPeriodeNotationClasse::Supprimer(Cardinal ANumero) {
  DetruireVerifie(Table(FBaseXiVlq), ANumero);
  return {};
}

}  // namespace services::product

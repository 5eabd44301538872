#include "services/product/ServiceRelationPeriodeNotationService.h"

#include "model/assessment/TableVlq_RelationEleveService.h"
#include "services/product/ServicePeriodeNotation.h"

namespace services::product {

using model::assessment::TypeRelationPeriodeNotationService;
using R = TypeRelationPeriodeNotationService;

namespace {

template <class V>
void Ecrire(model::assessment::TXiRelationPeriodeNotationService& ATable, Cardinal ANumero, V R::*AChamp, V AValeur) {
  shared::ModifierArticle(ATable, ANumero, [&](R& r) { r.*AChamp = AValeur; });
}

model::assessment::TypeArrondi Arrondi(model::contracts::TypeArrondi AArrondi) {
  return static_cast<model::assessment::TypeArrondi>(static_cast<core::Byte>(AArrondi));
}

}  // namespace

TRef<core::IResultat> TServiceRelationPeriodeNotationService::CreerSurModele(
    const model::contracts::TypeRelationPeriodeNotationService& ARelation, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(), LigneDe<R>(ARelation));
  return {};
}

TRef<core::IResultat> TServiceRelationPeriodeNotationService::Creer(Cardinal ANumeroPeriodeNotation,
                                                                    Cardinal ANumeroService, Cardinal& ANumeroCree) {
  BaseVlq(FBaseXiVlq).XiPeriodeNotation()->VerifierReference(ANumeroPeriodeNotation, true);
  ANumeroCree = shared::CreerArticle(Table(), [&](R& r) {
    r.NumeroPeriodeNotation = ANumeroPeriodeNotation;
    r.NumeroService = ANumeroService;
  });
  return {};
}

TRef<core::IResultat> TServiceRelationPeriodeNotationService::Modifier(
    Cardinal ANumero, const model::contracts::TypeRelationPeriodeNotationService& ARelation) {
  shared::ModifierEnregistrement(Table(), ANumero, LigneDe<R>(ARelation));
  return {};
}

TRef<core::IResultat> TServiceRelationPeriodeNotationService::ModifierPeriodeActive(Cardinal ANumero,
                                                                                    bool AActiverPeriode) {
  Ecrire(Table(), ANumero, &R::PeriodeActive, AActiverPeriode);
  return {};
}

TRef<core::IResultat> TServiceRelationPeriodeNotationService::ModifierMoyenneParSousMatiere(
    Cardinal ANumero, bool AMoyenneParSousMatiere) {
  Ecrire(Table(), ANumero, &R::MoyenneParSousMatiere, AMoyenneParSousMatiere);
  return {};
}

TRef<core::IResultat> TServiceRelationPeriodeNotationService::ModifierRefBulletinSurLaClasse(
    Cardinal ANumero, bool ARefBulletinSurLaClasse) {
  Ecrire(Table(), ANumero, &R::RefBulletinSurLaClasse, ARefBulletinSurLaClasse);
  return {};
}

TRef<core::IResultat> TServiceRelationPeriodeNotationService::ModifierAvecBonus(Cardinal ANumero, bool AAvecBonus) {
  Ecrire(Table(), ANumero, &R::AvecBonus, AAvecBonus);
  return {};
}

TRef<core::IResultat> TServiceRelationPeriodeNotationService::ModifierUniquementNotesSupA10(
    Cardinal ANumero, bool AUniquementNotesSupA10) {
  Ecrire(Table(), ANumero, &R::UniquementNotesSupA10, AUniquementNotesSupA10);
  return {};
}

TRef<core::IResultat> TServiceRelationPeriodeNotationService::ModifierCoefficientService(Cardinal ANumero,
                                                                                         Cardinal ACoefficientService) {
  Ecrire(Table(), ANumero, &R::CoefficientService, static_cast<core::Word>(ACoefficientService));
  return {};
}

TRef<core::IResultat> TServiceRelationPeriodeNotationService::ModifierCoefficientNoteHaute(
    Cardinal ANumero, Cardinal ACoefficientNoteHaute) {
  Ecrire(Table(), ANumero, &R::CoefficientNoteHaute, static_cast<core::Word>(ACoefficientNoteHaute));
  return {};
}

TRef<core::IResultat> TServiceRelationPeriodeNotationService::ModifierCoefficientNoteBasse(
    Cardinal ANumero, Cardinal ACoefficientNoteBasse) {
  Ecrire(Table(), ANumero, &R::CoefficientNoteBasse, static_cast<core::Word>(ACoefficientNoteBasse));
  return {};
}

TRef<core::IResultat> TServiceRelationPeriodeNotationService::ModifierArrondi(Cardinal ANumero, TArrondi AArrondi) {
  Ecrire(Table(), ANumero, &R::Arrondi, Arrondi(AArrondi));
  return {};
}

TRef<core::IResultat> TServiceRelationPeriodeNotationService::ModifierArrondiMoyClasseGroupe(Cardinal ANumero,
                                                                                             TArrondi AArrondi) {
  Ecrire(Table(), ANumero, &R::ArrondiMoyClasseGroupe, Arrondi(AArrondi));
  return {};
}

TRef<core::IResultat> TServiceRelationPeriodeNotationService::InverserActivitePeriode(Cardinal ANumero) {
  shared::ModifierArticle(Table(), ANumero, [](R& r) { r.PeriodeActive = !r.PeriodeActive; });
  ActualiserActivitePeriodeDuService(BaseVlq(FBaseXiVlq), *FListeProxies, ANumero);
  return {};
}

TRef<core::IResultat> TServiceRelationPeriodeNotationService::Supprimer(Cardinal ANumero) {
  shared::EnTransaction(*this, [&] {
    Table().VerifierReference(ANumero, false);
    const core::TCardinalDynArray eleves =
        BaseVlq(FBaseXiVlq).XiRelationEleveService()->NumerosArticlesDeRelationPeriodeNotationServiceNumero(ANumero);
    // A student row that cannot go does not stop the others; the table then
    // refuses the deletion below.
    if (!eleves.empty())
      core::IgnorerResultat(model::contracts::Acceder<model::contracts::IServiceRelationEleveService>(*FListeProxies)
                                ->SupprimerTableau(eleves, objectdb::TypeOptionOperationTableau::OOT_ContinuerSiErreur),
                            u"a student row left behind makes the table refuse the deletion below");
    Table().DetruireCS(ANumero);
  });
  return {};
}

TRef<core::IResultat> TServiceRelationPeriodeNotationService::SupprimerTableau(
    const core::TCardinalDynArray& ANumeros, objectdb::TypeOptionOperationTableau AOption) {
  return shared::SupprimerTableau(Table(), ANumeros, AOption, [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::product

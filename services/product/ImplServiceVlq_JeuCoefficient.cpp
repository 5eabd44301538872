#include "services/product/ImplServiceVlq_JeuCoefficient.h"

#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_CoefficientGeneral.h"
#include "model/assessment/TableVlq_JeuCoefficient.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationEleveJeuCoefficient.h"
#include "services/product/LignesContrats.h"

namespace services::product {

namespace as = model::assessment;
using shared::CascadeParArticle;
using TService = TServiceJeuCoefficient;

namespace {

as::TXiJeuCoefficient& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiJeuCoefficient(); }

// The cascade's results are not examined: a refusal that matters raises.
constexpr auto kSupprimerSansExaminer = [](auto& s, Cardinal n) {
  core::IgnorerResultat(s.Supprimer(n), u"a row that stays refuses the set's deletion");
};

}  // namespace

TService::TResultat TService::CreerSurModele(const mc::TypeJeuCoefficient& AJeuCoefficient, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiVlq), LigneDe<as::TypeJeuCoefficient>(AJeuCoefficient));
  return {};
}

TService::TResultat TService::Creer(Cardinal ANumeroClasse, const core::String& ALibelle,
                                    Cardinal ANumeroPeriodeNotation, Cardinal& ANumeroCree) {
  const model::queries::TBaseXiVlq& base = BaseVlq(FBaseXiVlq);
  base.XiClasse()->VerifierReference(ANumeroClasse, false);
  base.XiPeriodeNotation()->VerifierReference(ANumeroPeriodeNotation, false);
  ANumeroCree = shared::CreerArticle(Table(FBaseXiVlq), [&](as::TypeJeuCoefficient& j) {
    j.NumeroClasse = ANumeroClasse;
    j.Libelle = ALibelle;
    j.NumeroPeriodeNotation = ANumeroPeriodeNotation;
  });
  return {};
}

TService::TResultat TService::ModifierLibelle(Cardinal ANumeroJeuCoefficient, const core::String& ALibelle) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroJeuCoefficient,
                          [&](as::TypeJeuCoefficient& j) { j.Libelle = ALibelle; });
  return {};
}

TService::TResultat TService::Supprimer(Cardinal ANumeroJeuCoefficient) {
  as::TXiJeuCoefficient& t = Table(FBaseXiVlq);
  t.VerifierReference(ANumeroJeuCoefficient, false);
  const model::queries::TBaseXiVlq& base = BaseVlq(FBaseXiVlq);
  shared::EnTransaction(*this, [&] {
    CascadeParArticle<mc::IServiceRelationEleveJeuCoefficient>(
        *FListeProxies, base.XiRelationEleveJeuCoefficient()->NumerosArticlesDeJeuCoefficientNumero(ANumeroJeuCoefficient),
        kSupprimerSansExaminer);
    CascadeParArticle<mc::IServiceCoefficientGeneral>(
        *FListeProxies, base.XiCoefficientGeneral()->NumerosArticlesDeJeuCoefficientNumero(ANumeroJeuCoefficient),
        kSupprimerSansExaminer);
    t.DetruireCS(ANumeroJeuCoefficient);
  });
  return {};
}

}  // namespace services::product

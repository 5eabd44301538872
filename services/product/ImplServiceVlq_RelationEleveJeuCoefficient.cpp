#include "services/product/ImplServiceVlq_RelationEleveJeuCoefficient.h"

#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_JeuCoefficient.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationEleveJeuCoefficient.h"
#include "services/product/LignesContrats.h"

namespace services::product {

namespace as = model::assessment;
using TService = TServiceRelationEleveJeuCoefficient;

namespace {

as::TXiRelationEleveJeuCoefficient& Table(objectdb::TBaseXi* ABase) {
  return *BaseVlq(ABase).XiRelationEleveJeuCoefficient();
}

}  // namespace

TService::TResultat TService::CreerSurModele(const mc::TypeRelationEleveJeuCoefficient& ARelationEleveJeuCoefficient,
                                             Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiVlq),
                                       LigneDe<as::TypeRelationEleveJeuCoefficient>(ARelationEleveJeuCoefficient));
  return {};
}

TService::TResultat TService::Creer(Cardinal ANumeroEleve, Cardinal ANumeroJeuCoefficient,
                                    Cardinal ANumeroPeriodeNotation, Cardinal& ANumeroCree) {
  const model::queries::TBaseXiVlq& base = BaseVlq(FBaseXiVlq);
  base.XiEleve()->VerifierReference(ANumeroEleve, false);
  base.XiJeuCoefficient()->VerifierReference(ANumeroJeuCoefficient, false);
  base.XiPeriodeNotation()->VerifierReference(ANumeroPeriodeNotation, false);
  ANumeroCree = shared::CreerArticle(Table(FBaseXiVlq), [&](as::TypeRelationEleveJeuCoefficient& r) {
    r.NumeroEleve = ANumeroEleve;
    r.NumeroJeuCoefficient = ANumeroJeuCoefficient;
    r.NumeroPeriodeNotation = ANumeroPeriodeNotation;
  });
  return {};
}

TService::TResultat TService::Modifier(Cardinal ANumeroRelationEleveJeuCoefficient,
                                       const mc::TypeRelationEleveJeuCoefficient& ARelationEleveJeuCoefficient) {
  shared::ModifierEnregistrement(Table(FBaseXiVlq), ANumeroRelationEleveJeuCoefficient,
                                 LigneDe<as::TypeRelationEleveJeuCoefficient>(ARelationEleveJeuCoefficient));
  return {};
}

// What the nested calls answer or raise is not examined: the student is passed over.
void TService::AffecterJeuCoefficientAEleve(Cardinal ANumeroEleve, Cardinal ANumeroJeuCoefficient,
                                            Cardinal ANumeroPeriodeNotation) {
  const Cardinal n = Table(FBaseXiVlq).NumeroArticleDEleveEtPeriodeNotation(ANumeroEleve, ANumeroPeriodeNotation);
  try {
    if (n == 0) {
      Cardinal cree = 0;
      core::IgnorerResultat(Creer(ANumeroEleve, ANumeroJeuCoefficient, ANumeroPeriodeNotation, cree),
                            u"a student who cannot get the set is passed over");
    } else if (ANumeroJeuCoefficient != 0) {
      as::TypeRelationEleveJeuCoefficient r;
      r.NumeroEleve = ANumeroEleve;
      r.NumeroJeuCoefficient = ANumeroJeuCoefficient;
      r.NumeroPeriodeNotation = ANumeroPeriodeNotation;
      core::IgnorerResultat(Modifier(n, shared::ContratDe<mc::TypeRelationEleveJeuCoefficient>(r)),
                            u"a student whose set cannot change is passed over");
    } else {
      core::IgnorerResultat(Supprimer(n), u"a student whose row cannot go is passed over");
    }
  } catch (const std::exception&) {
    // Passed over, as the answers above.
  }
}

TService::TResultat TService::ModifierJeuCoefficientTableauEleves(const TNumeros& ATableauEleves,
                                                                  Cardinal ANumeroJeuCoefficient,
                                                                  Cardinal ANumeroPeriodeNotation, TOption AOption) {
  auto partiel = shared::NouveauResultatTableau(shared::TypeResultatTableau::Modification, &Table(FBaseXiVlq));
  const TNumeros eleves = ATableauEleves;
  for (const Cardinal eleve : eleves) {
    try {
      AffecterJeuCoefficientAEleve(eleve, ANumeroJeuCoefficient, ANumeroPeriodeNotation);
    } catch (const core::EResultat& e) {
      partiel->TraiterException(e, eleve, AOption);
    } catch (const std::exception& e) {
      partiel->TraiterException(e, eleve, AOption);
    }
  }
  return partiel->ResultatFinal(AOption);
}

TService::TResultat TService::Supprimer(Cardinal ANumeroRelationEleveJeuCoefficient) {
  as::TXiRelationEleveJeuCoefficient& t = Table(FBaseXiVlq);
  t.VerifierReference(ANumeroRelationEleveJeuCoefficient, false);
  t.DetruireCS(ANumeroRelationEleveJeuCoefficient);
  return {};
}

TService::TResultat TService::SupprimerTableau(const TNumeros& ATableauRelationsEleveJeuCoefficient,
                                               TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiVlq), ATableauRelationsEleveJeuCoefficient, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::product

#include "services/product/ImplServiceVlq_RelationClassePilierDeCompetence.h"

#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_RelationClassePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationEvaluationSousItem.h"
#include "model/queries/Requetes_Competence.h"
#include "model/queries/Requetes_CompetenceEleve.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/shared/TableQdr_Palier.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"
#include "services/product/LignesCompetences.h"

namespace services::product {

namespace mc = model::contracts;
namespace as = model::assessment;
using as::TypeRelationClassePilierDeCompetence;
using TS = TServiceRelationClassePilierDeCompetence;

namespace {
as::TXiRelationClassePilierDeCompetence& Table(objectdb::TBaseXi* ABase) {
  return *BaseVlq(ABase).XiRelationClassePilierDeCompetence();
}
}  // namespace

TS::TResultat TS::CreerSurModele(const mc::TypeRelationClassePilierDeCompetence& ARelation, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiVlq), LigneDe<TypeRelationClassePilierDeCompetence>(ARelation));
  return {};
}

TS::TResultat TS::Creer(Cardinal ANumeroClasse, Cardinal ANumeroPilierDeCompetence, Cardinal ANumeroPalier,
                        Cardinal& ANumeroCree) {
  auto& b = BaseVlq(FBaseXiVlq);
  b.XiClasse()->VerifierReference(ANumeroClasse, false);
  b.XiPilierDeCompetence()->VerifierReference(ANumeroPilierDeCompetence, false);
  b.XiPalier()->VerifierReference(ANumeroPalier, false);
  ANumeroCree = shared::CreerArticle(Table(FBaseXiVlq), [&](TypeRelationClassePilierDeCompetence& r) {
    r.NumeroClasse = ANumeroClasse;
    r.NumeroPilierDeCompetence = ANumeroPilierDeCompetence;
    r.NumeroPalier = ANumeroPalier;
  });
  auto& validations = *b.XiRelationElevePilierDeCompetence();
  TRef<mc::IServiceRelationElevePilierDeCompetence> service;
  for (const Cardinal eleve : b.RequetesEleve()->ListeDesElevesDontLaDerniereClasseEst(ANumeroClasse))
    for (const Cardinal s : b.RequetesCompetenceEleve()->NumerosServicesDeLangueParDefautDEleve(ANumeroPilierDeCompetence, eleve)) {
      if (validations.NumeroArticleDElevePilierPalierEtService(eleve, ANumeroPilierDeCompetence, ANumeroPalier, s) != 0)
        continue;
      if (!service) service = mc::Acceder<mc::IServiceRelationElevePilierDeCompetence>(*FListeProxies);
      Cardinal cree = 0;
      core::IgnorerResultat(service->Creer(eleve, ANumeroPilierDeCompetence, ANumeroPalier, s, cree),
                            u"each validation's creation is not examined");
    }
  return {};
}

TS::TResultat TS::Supprimer(Cardinal ANumero) {
  auto& b = BaseVlq(FBaseXiVlq);
  shared::EnTransaction(*this, [&] {
    const TypeRelationClassePilierDeCompetence r = Table(FBaseXiVlq).Get(ANumero);
    TNumeros validations;
    for (const Cardinal eleve : b.RequetesEleve()->ListeDesElevesDontLaDerniereClasseEst(r.NumeroClasse))
      for (const Cardinal v : b.XiRelationElevePilierDeCompetence()->NumerosArticlesDElevePilierEtPalier(
               eleve, r.NumeroPilierDeCompetence, r.NumeroPalier))
        validations.push_back(v);
    shared::Cascade<mc::IServiceRelationElevePilierDeCompetence>(*FListeProxies, validations,
                                                                  kSupprimerTableauSansExamen);
    auto& items = *b.XiRelationEvaluationSousItem();
    const TNumeros lesItems =
        items.NumerosArticlesDeClassePilierEtPalier(r.NumeroClasse, r.NumeroPilierDeCompetence, r.NumeroPalier);
    if (!lesItems.empty()) {
      const TNumeros evaluations = items.NumerosEvaluationsDeRelations(lesItems);
      shared::Cascade<mc::IServiceRelationEvaluationSousItem>(*FListeProxies, lesItems, kSupprimerTableauSansExamen);
      shared::Cascade<mc::IServiceEvaluation>(*FListeProxies, b.RequetesCompetence()->NumerosEvaluationsSansRelationANettoyer(evaluations),
                                              kSupprimerTableauSansExamen);
    }
    Table(FBaseXiVlq).DetruireCS(ANumero);
  });
  return {};
}

TS::TResultat TS::SupprimerTableau(const TNumeros& ATableau, TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiVlq), ATableau, AOption, [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::product

#include "services/product/ImplServiceVlq_RelationEvaluationSousItem.h"

#include <cmath>

#include "model/assessment/TableVlq_Evaluation.h"
#include "model/assessment/TableVlq_RelationEvaluationEleve.h"
#include "model/assessment/TableVlq_RelationEvaluationSousItem.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/queries/Requetes_Places.h"
#include "platform/Horloge.h"
#include "services/product/LignesCompetences.h"

namespace services::product {

namespace mc = model::contracts;
namespace as = model::assessment;
using as::TypeRelationEvaluationSousItem;
using TS = TServiceRelationEvaluationSousItem;

namespace {
as::TXiRelationEvaluationSousItem& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiRelationEvaluationSousItem(); }
}  // namespace

Cardinal TS::CreerPuisCompleter(const TypeRelationEvaluationSousItem& ARelation) {
  const Cardinal n = shared::CreerSurModele(Table(FBaseXiVlq), ARelation);
  if (n != 0)
    core::IgnorerResultat(PostTraitementSurAcquisParDefaut(ARelation.NumeroEvaluation, n),
                          u"the default results follow the item");
  return n;
}

Cardinal TS::CreerPuisCompleter(Cardinal ANumeroEvaluation, Cardinal ANumeroSousItem, Cardinal ANumeroCompetence) {
  TypeRelationEvaluationSousItem r;
  Table(FBaseXiVlq).InitialiserArticle(r);
  r.NumeroEvaluation = ANumeroEvaluation;
  r.NumeroSousItem = ANumeroSousItem;
  r.NumeroCompetence = ANumeroCompetence;
  return CreerPuisCompleter(r);
}

TS::TResultat TS::CreerAvecSousItem(Cardinal ANumeroEvaluation, Cardinal ANumeroSousItem, Cardinal& ANumeroCree) {
  ANumeroCree = CreerPuisCompleter(ANumeroEvaluation, ANumeroSousItem, 0);
  return {};
}

TS::TResultat TS::CreerAvecCompetence(Cardinal ANumeroEvaluation, Cardinal ANumeroCompetence, Cardinal& ANumeroCree) {
  ANumeroCree = CreerPuisCompleter(ANumeroEvaluation, 0, ANumeroCompetence);
  return {};
}

// Row by row: a failed record leaves the rows before it, and their results.
TS::TResultat TS::CreerListe(const mc::TypeRelationEvaluationSousItemArray& ATableau) {
  for (const TypeRelationEvaluationSousItem& r : LignesDe<TypeRelationEvaluationSousItem>(ATableau)) CreerPuisCompleter(r);
  return {};
}

TS::TResultat TS::Supprimer(Cardinal ANumeroRelationEvaluationSousItem) {
  auto& b = BaseVlq(FBaseXiVlq);
  shared::SupprimerArticle(*this, Table(FBaseXiVlq), ANumeroRelationEvaluationSousItem, [&] {
    shared::Cascade<mc::IServiceRelationEvaluationEleve>(
        *FListeProxies,
        b.XiRelationEvaluationEleve()->NumerosArticlesDeRelationEvaluationSousItemNumero(ANumeroRelationEvaluationSousItem),
        kSupprimerTableauSansExamen);
  });
  return {};
}

TS::TResultat TS::SupprimerTableau(const TNumeros& ATableau, TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiVlq), ATableau, AOption, [&](Cardinal n) { return Supprimer(n); });
}

// The students present on the evaluation's date, each item in turn; only
// the missing results are made, all in one hand-over.
TS::TResultat TS::PostTraitementSurAcquisParDefaut(Cardinal ANumeroEvaluation, Cardinal ANumeroRelationESI) {
  if (ANumeroEvaluation == 0) return {};
  auto& b = BaseVlq(FBaseXiVlq);
  const as::TypeEvaluation evaluation = b.XiEvaluation()->Get(ANumeroEvaluation);
  if (!evaluation.AcquiseParDefaut) return {};
  const as::TypeService service = b.XiService()->Get(evaluation.NumeroService);
  const TNumeros items = ANumeroRelationESI != 0
                             ? TNumeros{ANumeroRelationESI}
                             : Table(FBaseXiVlq).NumerosArticlesDEvaluationNumero(ANumeroEvaluation);
  if (items.empty()) return {};
  const core::TDateTime date = evaluation.DateValidation;
  TNumeros eleves;
  if (service.NumeroClasse != 0) eleves = b.RequetesEleve()->ListeDesElevesDeLaClasseNumero(service.NumeroClasse, date, date);
  else if (service.NumeroGroupe != 0)
    eleves = b.RequetesEleve()->ListeDesElevesDuGroupeNumero(service.NumeroGroupe, date, date);
  if (eleves.empty()) return {};
  const core::TDateTime aujourdhui =
      b.RequetesPlaces()->GetDateCompriseDansLAnneeScolaire(std::floor(platform::HorlogeCourante().Maintenant()));
  auto& resultats = *b.XiRelationEvaluationEleve();
  std::vector<as::TypeRelationEvaluationEleve> nouveaux;
  for (const Cardinal item : items)
    for (const Cardinal eleve : eleves) {
      if (resultats.NumeroArticleDeRelationEvaluationSousItemEtEleve(item, eleve) != 0) continue;
      as::TypeRelationEvaluationEleve r;
      resultats.InitialiserArticle(r);
      r.NumeroRelationEvaluationSousItem = item;
      r.NumeroEleve = eleve;
      r.Evaluation = as::TypeEvaluationCompetence::TEC_Acquis;
      r.DateEvaluation = aujourdhui;
      r.Observation.clear();
      nouveaux.push_back(std::move(r));
    }
  if (!nouveaux.empty())
    core::IgnorerResultat(mc::Acceder<mc::IServiceRelationEvaluationEleve>(*FListeProxies)
                              ->CreerListe(ContratsDe<mc::TypeRelationEvaluationEleveArray>(nouveaux)),
                          u"the default results are not examined");
  return {};
}

}  // namespace services::product

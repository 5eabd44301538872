#include "services/product/ImplServiceVlq_RelationEleveCompetence.h"

#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_RelationEleveCompetence.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"
#include "model/shared/TableQdr_Competence.h"
#include "services/product/LignesCompetences.h"
#include "services/product/ResultatBaseVlq.h"

namespace services::product {

namespace mc = model::contracts;
namespace as = model::assessment;
using as::TypeRelationEleveCompetence;
using TS = TServiceRelationEleveCompetence;

namespace {
as::TXiRelationEleveCompetence& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiRelationEleveCompetence(); }
auto Valeur(mc::TypeEvaluationCompetence A) { return ValeurEvaluation<as::TypeEvaluationCompetence>(A); }
}  // namespace

void TS::VerifierReferences(const TypeRelationEleveCompetence& A) const {
  auto& b = BaseVlq(FBaseXiVlq);
  b.XiEleve()->VerifierReference(A.NumeroEleve, false);
  b.XiCompetence()->VerifierReference(A.NumeroCompetence, false);
  b.XiRelationElevePilierDeCompetence()->VerifierReference(A.NumeroRelationElevePilier, false);
}

// The competence's pillar (through its element) is the validation's.
void TS::VerifierPilier(const TypeRelationEleveCompetence& A) const {
  auto& b = BaseVlq(FBaseXiVlq);
  if (b.XiCompetence()->NumeroPilierDeCompetenceDeCompetence(A.NumeroCompetence) !=
      b.XiRelationElevePilierDeCompetence()->Get(A.NumeroRelationElevePilier).NumeroPilierDeCompetence)
    shared::LeverResultat<TResultatErreurLogiqueMetier>();
}

TS::TResultat TS::CreerSurModele(const mc::TypeRelationEleveCompetence& ARelation, Cardinal& ANumeroCree) {
  const auto& r = LigneDe<TypeRelationEleveCompetence>(ARelation);
  VerifierReferences(r);
  VerifierPilier(r);
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiVlq), r);
  return {};
}

TS::TResultat TS::Creer(Cardinal ANumeroEleve, Cardinal ANumeroCompetence, Cardinal ANoRelationElevePilier,
                        core::TDateTime ADateEvaluation, TEvaluation AEvaluation, bool AImportee, Cardinal& ANumeroCree) {
  TypeRelationEleveCompetence r;
  Table(FBaseXiVlq).InitialiserArticle(r);
  r.NumeroEleve = ANumeroEleve;
  r.NumeroCompetence = ANumeroCompetence;
  r.NumeroRelationElevePilier = ANoRelationElevePilier;
  r.DateEvaluation = ADateEvaluation;
  r.Evaluation = Valeur(AEvaluation);
  r.Importee = AImportee;
  VerifierReferences(r);
  VerifierPilier(r);
  ANumeroCree = Table(FBaseXiVlq).CreerCS(r);
  return {};
}

TS::TResultat TS::CreerListe(const mc::TypeRelationEleveCompetenceArray& ATableau) {
  for (const TypeRelationEleveCompetence& r : LignesDe<TypeRelationEleveCompetence>(ATableau)) {
    VerifierReferences(r);
    shared::CreerSurModele(Table(FBaseXiVlq), r);
  }
  return {};
}

TS::TResultat TS::ModifierEvaluation(Cardinal ANumero, TEvaluation AEvaluation) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumero,
                          [&](TypeRelationEleveCompetence& r) { r.Evaluation = Valeur(AEvaluation); });
  return {};
}

TS::TResultat TS::ModifierEvaluationTableau(const TNumeros& ATableau, TEvaluation AEvaluation, TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableau, AOption,
                                 [&](Cardinal n) { return ModifierEvaluation(n, AEvaluation); });
}

TS::TResultat TS::ModifierDateEvaluation(Cardinal ANumero, core::TDateTime ADateEvaluation) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumero,
                          [&](TypeRelationEleveCompetence& r) { r.DateEvaluation = ADateEvaluation; });
  return {};
}

TS::TResultat TS::ModifierDateEvaluationTableau(const TNumeros& ATableau, core::TDateTime ADateEvaluation,
                                                TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableau, AOption,
                                 [&](Cardinal n) { return ModifierDateEvaluation(n, ADateEvaluation); });
}

TS::TResultat TS::ModifierDonneeImportee(Cardinal ANumero, bool AImportee) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumero, [&](TypeRelationEleveCompetence& r) { r.Importee = AImportee; });
  return {};
}

TS::TResultat TS::Supprimer(Cardinal ANumero) {
  auto& t = Table(FBaseXiVlq);
  t.VerifierReference(ANumero, false);
  t.DetruireCS(ANumero);
  return {};
}

TS::TResultat TS::SupprimerTableau(const TNumeros& ATableau, TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiVlq), ATableau, AOption, [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::product

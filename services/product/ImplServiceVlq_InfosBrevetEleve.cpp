#include "services/product/ImplServiceVlq_InfosBrevetEleve.h"

#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_InfosBrevetEleve.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::product {

namespace mc = model::contracts;
namespace as = model::assessment;
using as::TypeInfosBrevetEleve;

namespace {

as::TXiInfosBrevetEleve& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiInfosBrevetEleve(); }

}  // namespace

TServiceInfosBrevetEleve::TResultat TServiceInfosBrevetEleve::CreerSurModele(const mc::TypeInfosBrevetEleve& A,
                                                                             Cardinal& ANumeroCree) {
  TypeInfosBrevetEleve article = LigneDe<TypeInfosBrevetEleve>(A);
  ANumeroCree = Table(FBaseXiVlq).CreerCS(article);
  return {};
}

TServiceInfosBrevetEleve::TResultat TServiceInfosBrevetEleve::Creer(Cardinal ANumeroEleve,
                                                                    Cardinal ANumeroRelationElevePilier,
                                                                    Cardinal& ANumeroCree) {
  auto& b = BaseVlq(FBaseXiVlq);
  b.XiEleve()->VerifierReference(ANumeroEleve, false);
  b.XiRelationElevePilierDeCompetence()->VerifierReference(ANumeroRelationElevePilier, true);
  auto& t = Table(FBaseXiVlq);
  TypeInfosBrevetEleve article;
  t.InitialiserArticle(article);
  article.NumeroEleve = ANumeroEleve;
  article.NumeroRelationElevePilier = ANumeroRelationElevePilier;
  ANumeroCree = t.CreerCS(article);
  return {};
}

TServiceInfosBrevetEleve::TResultat TServiceInfosBrevetEleve::ModifierRelationElevePilier(
    Cardinal ANumeroInfosBrevetEleve, Cardinal ANumeroRelationElevePilier) {
  BaseVlq(FBaseXiVlq).XiRelationElevePilierDeCompetence()->VerifierReference(ANumeroRelationElevePilier, true);
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroInfosBrevetEleve,
                          [&](TypeInfosBrevetEleve& i) { i.NumeroRelationElevePilier = ANumeroRelationElevePilier; });
  return {};
}

TServiceInfosBrevetEleve::TResultat TServiceInfosBrevetEleve::ModifierEvaluationA2LangueRegionale(
    Cardinal ANumeroInfosBrevetEleve, Cardinal AEvaluationA2LangueRegionale) {
  shared::ModifierArticleModifiable(Table(FBaseXiVlq), ANumeroInfosBrevetEleve, [&](TypeInfosBrevetEleve& i) {
    i.EvaluationA2LangueRegionale = AEvaluationA2LangueRegionale;
  });
  return {};
}

TServiceInfosBrevetEleve::TResultat TServiceInfosBrevetEleve::ModifierAvisBrevet(Cardinal ANumeroInfosBrevetEleve,
                                                                                 mc::TypeAvisBrevet AAvisBrevet) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroInfosBrevetEleve, [&](TypeInfosBrevetEleve& i) {
    i.AvisBrevet = shared::Enumere<as::TypeAvisBrevet>(AAvisBrevet);
  });
  return {};
}

TServiceInfosBrevetEleve::TResultat TServiceInfosBrevetEleve::ModifierAttestationSocleCommun(
    Cardinal ANumeroInfosBrevetEleve, mc::TypeEvaluationCompetence AAttestationSocleCommun) {
  shared::ModifierArticleModifiable(Table(FBaseXiVlq), ANumeroInfosBrevetEleve, [&](TypeInfosBrevetEleve& i) {
    i.AttestationSocleCommun = shared::Enumere<as::TypeEvaluationCompetence>(AAttestationSocleCommun);
  });
  return {};
}

TServiceInfosBrevetEleve::TResultat TServiceInfosBrevetEleve::ModifierAttestationSocleCommunTableauInfosBrevet(
    const TNumeros& ATableauInfosBrevet, mc::TypeEvaluationCompetence AAttestationSocleCommun, TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableauInfosBrevet, AOption, [&](Cardinal n) {
    return ModifierAttestationSocleCommun(n, AAttestationSocleCommun);
  });
}

TServiceInfosBrevetEleve::TResultat TServiceInfosBrevetEleve::ModifierDateAttestationSocle(
    Cardinal ANumeroInfosBrevetEleve, core::TDateTime ADateAttestationSocle) {
  shared::ModifierArticleModifiable(Table(FBaseXiVlq), ANumeroInfosBrevetEleve,
                                    [&](TypeInfosBrevetEleve& i) { i.DateAttestationSocle = ADateAttestationSocle; });
  return {};
}

TServiceInfosBrevetEleve::TResultat TServiceInfosBrevetEleve::ModifierDateAttestationSocleTableauInfosBrevet(
    const TNumeros& ATableauInfosBrevet, core::TDateTime ADateAttestationSocle, TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableauInfosBrevet, AOption, [&](Cardinal n) {
    return ModifierDateAttestationSocle(n, ADateAttestationSocle);
  });
}

TServiceInfosBrevetEleve::TResultat TServiceInfosBrevetEleve::Supprimer(Cardinal ANumeroInfosBrevetEleve) {
  auto& t = Table(FBaseXiVlq);
  t.VerifierReference(ANumeroInfosBrevetEleve, false);
  t.DetruireCS(ANumeroInfosBrevetEleve);
  return {};
}

}  // namespace services::product

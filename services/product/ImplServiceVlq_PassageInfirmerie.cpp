#include "services/product/ImplServiceVlq_PassageInfirmerie.h"

#include "model/schoollife/TableVlq_PassageInfirmerie.h"
#include "model/schoollife/TableVlq_SymptomeMedical.h"
#include "services/product/ImplServiceVlq_EleveRelations.h"
#include "services/product/LignesContrats.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::product {

namespace sl = model::schoollife;
using shared::Enumere;

namespace {

sl::TXiPassageInfirmerie& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiPassageInfirmerie(); }

}  // namespace

TServicePassageInfirmerie::TResultat TServicePassageInfirmerie::CreerSurModele(
    const mc::TypePassageInfirmerie& APassageInfirmerie, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiVlq), LigneDe<sl::TypePassageInfirmerie>(APassageInfirmerie));
  return {};
}

TServicePassageInfirmerie::TResultat TServicePassageInfirmerie::ModifierHeureDepart(Cardinal ANumeroPassageInfirmerie,
                                                                                    core::TDateTime AHeureDepart) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroPassageInfirmerie,
                          [&](sl::TypePassageInfirmerie& p) { p.HeureDepart = AHeureDepart; });
  return {};
}

TServicePassageInfirmerie::TResultat TServicePassageInfirmerie::ModifierHeureRetour(Cardinal ANumeroPassageInfirmerie,
                                                                                    core::TDateTime AHeureRetour) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroPassageInfirmerie,
                          [&](sl::TypePassageInfirmerie& p) { p.HeureRetour = AHeureRetour; });
  return {};
}

TServicePassageInfirmerie::TResultat TServicePassageInfirmerie::ModifierAccompagnateur(
    Cardinal ANumeroPassageInfirmerie, Cardinal ANumeroAccompagnateur) {
  BaseVlq(FBaseXiVlq).XiEleve()->VerifierReference(ANumeroAccompagnateur, true);
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroPassageInfirmerie,
                          [&](sl::TypePassageInfirmerie& p) { p.NumeroAccompagnateur = ANumeroAccompagnateur; });
  return {};
}

TServicePassageInfirmerie::TResultat TServicePassageInfirmerie::ModifierCommentaire(Cardinal ANumeroPassageInfirmerie,
                                                                                    const core::String& ACommentaire) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroPassageInfirmerie,
                          [&](sl::TypePassageInfirmerie& p) { p.Commentaire = ACommentaire; });
  return {};
}

TServicePassageInfirmerie::TResultat TServicePassageInfirmerie::ModifierHorsCours(Cardinal ANumeroPassageInfirmerie,
                                                                                  bool AHorsCours) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroPassageInfirmerie,
                          [&](sl::TypePassageInfirmerie& p) { p.HorsCours = AHorsCours; });
  return {};
}

TServicePassageInfirmerie::TResultat TServicePassageInfirmerie::ModifierSymptomeMedical(
    Cardinal ANumeroPassageInfirmerie, Cardinal ANumeroSymptomeMedical) {
  BaseVlq(FBaseXiVlq).XiSymptomeMedical()->VerifierReference(ANumeroSymptomeMedical, true);
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroPassageInfirmerie,
                          [&](sl::TypePassageInfirmerie& p) { p.NumeroSymptomeMedical = ANumeroSymptomeMedical; });
  return {};
}

TServicePassageInfirmerie::TResultat TServicePassageInfirmerie::ModifierActeMedical(Cardinal ANumeroPassageInfirmerie,
                                                                                    Cardinal ANumeroActeMedical) {
  BaseVlq(FBaseXiVlq).XiActeMedical()->VerifierReference(ANumeroActeMedical, true);
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroPassageInfirmerie,
                          [&](sl::TypePassageInfirmerie& p) { p.NumeroActeMedical = ANumeroActeMedical; });
  return {};
}

TServicePassageInfirmerie::TResultat TServicePassageInfirmerie::ModifierTypeIntervention(
    Cardinal ANumeroPassageInfirmerie, mc::TypeTypeInterventionInfirmerie ATypeIntervention) {
  const auto genre = Enumere<sl::TypeTypeInterventionInfirmerie>(ATypeIntervention);
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroPassageInfirmerie,
                          [&](sl::TypePassageInfirmerie& p) { p.TypeIntervention = genre; });
  return {};
}

TServicePassageInfirmerie::TResultat TServicePassageInfirmerie::ModifierIssueIntervention(
    Cardinal ANumeroPassageInfirmerie, mc::TypeIssueInterventionInfirmerie AIssueIntervention) {
  const auto issue = Enumere<sl::TypeIssueInterventionInfirmerie>(AIssueIntervention);
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroPassageInfirmerie,
                          [&](sl::TypePassageInfirmerie& p) { p.IssueIntervention = issue; });
  return {};
}

TServicePassageInfirmerie::TResultat TServicePassageInfirmerie::Supprimer(Cardinal ANumeroPassageInfirmerie) {
  DetruireVerifie(Table(FBaseXiVlq), ANumeroPassageInfirmerie);
  return {};
}

TServicePassageInfirmerie::TResultat TServicePassageInfirmerie::SupprimerTableau(
    const TNumeros& ATableauPassagesInfirmerie, TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiVlq), ATableauPassagesInfirmerie, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::product

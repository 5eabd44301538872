#include "model/queries/Requetes_CompetenceEleve.h"

#include <cmath>

#include "model/params/ParametresQdr_Annee.h"
#include "model/queries/ListeDistincte.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/queries/Requetes_ServiceNotation.h"

namespace model::queries {

using model::shared::TypeEvaluationCompetence;
using TEC = TypeEvaluationCompetence;

core::Integer PourcentageArrondi(core::Integer AValides, core::Integer ATotal) {
  if (ATotal == 0) return 0;
  const double x = static_cast<double>(AValides * 100) / static_cast<double>(ATotal);
  const double bas = std::floor(x);
  const double reste = x - bas;
  double r = bas;
  if (reste > 0.5 || (reste == 0.5 && std::fmod(bas, 2.0) != 0.0)) r = bas + 1;
  return static_cast<core::Integer>(r);
}

bool TRequetesCompetenceEleve::TBilan::Conclure(TypeEvaluationCompetence& AEvaluation) const {
  if (Examines == 0) return false;
  AEvaluation = TousAcquis ? TEC::TEC_Acquis : TEC::TEC_NonRempli;
  return true;
}

TCardinalDynArray TRequetesCompetenceEleve::NumerosRelationsEvaluationEleveDEvaluationEtEleve(
    Cardinal ANumeroEvaluation, Cardinal ANumeroEleve) {
  TListeDistincte r;
  for (const Cardinal item : FXiRelationEvaluationSousItem->NumerosArticlesDEvaluationNumero(ANumeroEvaluation))
    if (const Cardinal n =
            FXiRelationEvaluationEleve->NumeroArticleDeRelationEvaluationSousItemEtEleve(item, ANumeroEleve))
      r.Ajouter(n);
  return r.Extraire();
}

TCardinalDynArray TRequetesCompetenceEleve::NumerosServicesDeLangueParDefautDEleve(Cardinal ANumeroPilier,
                                                                                   Cardinal ANumeroEleve) {
  if (ANumeroPilier != 0 && FXiPilierDeCompetence->LePilierDeCompetenceEstLVEA2(ANumeroPilier))
    return FRequetesServiceNotation->NumerosServicesLVEDEleve(ANumeroEleve);
  return {0};
}

TCardinalDynArray TRequetesCompetenceEleve::RelationsLVDEleveEtPalier(Cardinal ANumeroEleve, Cardinal ANumeroPalier,
                                                                      bool ALV1, bool APremiereSeulement) {
  TCardinalDynArray r;
  for (const Cardinal n : FXiRelationElevePilierDeCompetence->NumerosArticlesLVEDEleveEtPalier(ANumeroEleve,
                                                                                               ANumeroPalier)) {
    const Cardinal service = FXiRelationElevePilierDeCompetence->Lire(n)->NumeroService;
    const model::assessment::TypeService* s = service ? FXiService->Lire(service) : nullptr;
    if (!s || !(ALV1 ? FXiMatiere->EstUneLV1(s->NumeroMatiere) : FXiMatiere->EstUneLV2(s->NumeroMatiere))) continue;
    r.push_back(n);
    if (APremiereSeulement) break;
  }
  return r;
}

Cardinal TRequetesCompetenceEleve::NumeroRelationElevePilierLV1ParDefautDElevePourLVEA2Brevet(Cardinal ANumeroEleve) {
  const TCardinalDynArray r = RelationsLVDEleveEtPalier(ANumeroEleve, FXiPalier->GetNumeroPalierCollege(), true, true);
  return r.empty() ? 0 : r.front();
}

Cardinal TRequetesCompetenceEleve::NumeroRelationElevePilierLV2ParDefautDElevePourLVEA2Brevet(Cardinal ANumeroEleve) {
  const TCardinalDynArray r =
      RelationsLVDEleveEtPalier(ANumeroEleve, FXiPalier->GetNumeroPalierCollege(), false, true);
  return r.empty() ? 0 : r.front();
}

TCardinalDynArray TRequetesCompetenceEleve::NumerosRelationsElevePilierLV1DEleveEtPalier(Cardinal ANumeroEleve,
                                                                                        Cardinal ANumeroPalier) {
  return RelationsLVDEleveEtPalier(ANumeroEleve, ANumeroPalier, true, false);
}

TCardinalDynArray TRequetesCompetenceEleve::NumerosRelationsElevePilierLV2DEleveEtPalier(Cardinal ANumeroEleve,
                                                                                        Cardinal ANumeroPalier) {
  return RelationsLVDEleveEtPalier(ANumeroEleve, ANumeroPalier, false, false);
}

bool TRequetesCompetenceEleve::ValideeAvantLAnnee(TypeEvaluationCompetence AEvaluation, core::TDateTime ADate,
                                                  bool ADateNulleAdmise) const {
  if (AEvaluation != TEC::TEC_Acquis) return false;
  if (!ADateNulleAdmise && ADate <= 0) return false;
  return ADate < FParametresAnnee->PremiereDate();
}

bool TRequetesCompetenceEleve::RelationElevePilierDeCompetenceAEteValideeAuCoursDAnneePrecedente(
    Cardinal ANumeroRelationElevePilierDeCompetence) {
  const auto* r = FXiRelationElevePilierDeCompetence->Lire(ANumeroRelationElevePilierDeCompetence);
  return r && ValideeAvantLAnnee(r->Evaluation, r->Date, true);
}

bool TRequetesCompetenceEleve::RelationEleveCompetenceAEteValideeAuCoursDAnneePrecedente(
    Cardinal ANumeroRelationEleveCompetence) {
  const auto* r = FXiRelationEleveCompetence->Lire(ANumeroRelationEleveCompetence);
  return r && ValideeAvantLAnnee(r->Evaluation, r->DateEvaluation, false);
}

bool TRequetesCompetenceEleve::RelationEleveSousItemAEteValideeAuCoursDAnneePrecedente(
    Cardinal ANumeroRelationEleveSousItem) {
  const auto* r = FXiRelationEleveSousItem->Lire(ANumeroRelationEleveSousItem);
  return r && ValideeAvantLAnnee(r->Evaluation, r->Date, false);
}

bool TRequetesCompetenceEleve::PourcentageSousItemObligatoireValideAtteintPourB2IEleveEtLePalier(
    Cardinal ANumeroEleve, Cardinal ANumeroPalier) {
  const Cardinal b2i = FXiPilierDeCompetence->GetNumeroB2I();
  core::Integer total = 0, valides = 0;
  for (const Cardinal s : FXiSousItem->NumerosArticlesDePilierEtPalier(b2i, ANumeroPalier))
    if (!FXiSousItem->EstOptionnel(s)) ++total;
  for (const Cardinal n : FXiRelationEleveSousItem->NumerosArticlesDElevePilierPalierServiceEtEvaluations(
           ANumeroEleve, b2i, ANumeroPalier, 0, TEC::TEC_Acquis))
    if (!FXiSousItem->EstOptionnel(FXiRelationEleveSousItem->Lire(n)->NumeroSousItem)) ++valides;
  return PourcentageArrondi(valides, total) >= FXiPilierDeCompetence->GetDefautPourcentageItems(b2i);
}

bool TRequetesCompetenceEleve::PourcentageCompetenceValideAtteintPourB2IEleveEtLePalier(Cardinal ANumeroEleve,
                                                                                        Cardinal ANumeroPalier) {
  const Cardinal b2i = FXiPilierDeCompetence->GetNumeroB2I();
  const auto total =
      static_cast<core::Integer>(FXiCompetence->NumeroArticlesSelonOrdreDePilierEtPalier(b2i, ANumeroPalier).size());
  const core::Integer valides = FXiRelationEleveCompetence->NombreDeValidationDElevePilierPalierServiceEtDEvaluation(
      ANumeroEleve, b2i, ANumeroPalier, 0, TEC::TEC_Acquis);
  return PourcentageArrondi(valides, total) >= FXiPilierDeCompetence->GetDefautPourcentageItems(b2i);
}

bool TRequetesCompetenceEleve::PourcentageSousItemObligatoireValideParEltPilierAtteintPourB2IEleveEtLePalier(
    Cardinal ANumeroEleve, Cardinal ANumeroPalier) {
  const Cardinal b2i = FXiPilierDeCompetence->GetNumeroB2I();
  const Cardinal relation = FXiRelationElevePilierDeCompetence->NumeroArticleDElevePilierPalierEtService(
      ANumeroEleve, b2i, ANumeroPalier, 0);
  if (relation == 0) return false;
  const TCardinalDynArray elements =
      FXiElementPilierDeCompetence->NumeroArticlesDePilierPalierTriesParOrdre(b2i, ANumeroPalier);
  if (elements.empty()) return false;
  const core::Integer seuil = FXiPilierDeCompetence->GetDefautPourcentageItemsParElementPilier(b2i);
  for (const Cardinal element : elements) {
    core::Integer total = 0, valides = 0;
    for (const Cardinal competence : FXiCompetence->NumeroArticlesSelonOrdreDElementPilier(element))
      for (const Cardinal s : FXiSousItem->NumeroArticlesTriesParOrdre(competence)) {
        if (FXiSousItem->EstOptionnel(s)) continue;
        ++total;
        const Cardinal n = FXiRelationEleveSousItem->NumeroArticleDEleveSousItemEtRelation(ANumeroEleve, s, relation);
        if (n != 0 && FXiRelationEleveSousItem->GetEvaluation(n) == TEC::TEC_Acquis) ++valides;
      }
    if (PourcentageArrondi(valides, total) < seuil) return false;
  }
  return true;
}

bool TRequetesCompetenceEleve::PourcentageCompetenceValideParEltPilierAtteintPourB2IEleveEtLePalier(
    Cardinal ANumeroEleve, Cardinal ANumeroPalier) {
  const Cardinal b2i = FXiPilierDeCompetence->GetNumeroB2I();
  const Cardinal relation = FXiRelationElevePilierDeCompetence->NumeroArticleDElevePilierPalierEtService(
      ANumeroEleve, b2i, ANumeroPalier, 0);
  if (relation == 0) return false;
  const TCardinalDynArray elements =
      FXiElementPilierDeCompetence->NumeroArticlesDePilierPalierTriesParOrdre(b2i, ANumeroPalier);
  if (elements.empty()) return false;
  const core::Integer seuil = FXiPilierDeCompetence->GetDefautPourcentageItemsParElementPilier(b2i);
  for (const Cardinal element : elements) {
    core::Integer total = 0, valides = 0;
    for (const Cardinal competence : FXiCompetence->NumeroArticlesSelonOrdreDElementPilier(element)) {
      ++total;
      const Cardinal n = FXiRelationEleveCompetence->NumeroArticleDEleveCompetenceEtRelationElevePilier(
          ANumeroEleve, competence, relation);
      if (n != 0 && FXiRelationEleveCompetence->GetEvaluation(n) == TEC::TEC_Acquis) ++valides;
    }
    if (PourcentageArrondi(valides, total) < seuil) return false;
  }
  return true;
}

bool TRequetesCompetenceEleve::EleveConcerneParLeService(Cardinal ANumeroEleve, Cardinal ANumeroService,
                                                         core::TDateTime ADate) {
  const model::assessment::TypeService* s = FXiService->Lire(ANumeroService);
  if (!s) return false;
  if (s->NumeroClasse != 0)
    return FRequetesEleve->LEleveNumeroEstDansLaClasseNumeroALaDate(ANumeroEleve, s->NumeroClasse, ADate);
  return FRequetesEleve->LEleveNumeroEstDansLeGroupeNumero(ANumeroEleve, s->NumeroGroupe, ADate);
}

void TRequetesCompetenceEleve::BilanDesEvaluations(const TCardinalDynArray& ARelationsEvaluationSousItem,
                                                   Cardinal ANumeroEleve, Cardinal ANumeroService,
                                                   bool ALePilierEstLVE, TBilan& ABilan) {
  for (const Cardinal r : ARelationsEvaluationSousItem) {
    const Cardinal service = FXiRelationEvaluationSousItem->NumeroServiceAssocie(r);
    if (ALePilierEstLVE && service != ANumeroService) continue;
    if (!EleveConcerneParLeService(ANumeroEleve, service, FXiRelationEvaluationSousItem->DateEvaluation(r))) continue;
    const Cardinal resultat =
        FXiRelationEvaluationEleve->NumeroArticleDeRelationEvaluationSousItemEtEleve(r, ANumeroEleve);
    // A missing result is not acquired.
    if (!ABilan.Ajouter(FXiRelationEvaluationEleve->GetEvaluation(resultat))) return;
  }
}

bool TRequetesCompetenceEleve::CalculeEvaluationSelonLaRegleDes100DuSousItem(Cardinal ANumeroEleve,
                                                                            Cardinal ANumeroService,
                                                                            Cardinal ANumeroSousItem,
                                                                            bool AAvecSousItem, bool ALePilierEstLVE,
                                                                            TypeEvaluationCompetence& AEvaluation) {
  if (!AAvecSousItem) return false;
  TBilan bilan;
  BilanDesEvaluations(FXiRelationEvaluationSousItem->NumerosArticlesDeSousItemNumero(ANumeroSousItem), ANumeroEleve,
                      ANumeroService, ALePilierEstLVE, bilan);
  return bilan.Conclure(AEvaluation);
}

bool TRequetesCompetenceEleve::CalculeEvaluationSelonLaRegleDes100DeCompetence(
    Cardinal ANumeroEleve, Cardinal ANumeroService, Cardinal ANumeroCompetence, bool AAvecSousItem,
    bool ALePilierEstLVE, Cardinal ANumeroRelationElevePilier, TypeEvaluationCompetence& AEvaluation) {
  TBilan bilan;
  BilanDesEvaluations(FXiRelationEvaluationSousItem->NumerosArticlesDeCompetenceNumero(ANumeroCompetence),
                      ANumeroEleve, ANumeroService, ALePilierEstLVE, bilan);
  if (bilan.Examines == 0 && AAvecSousItem) {
    for (const Cardinal s : FXiSousItem->NumeroArticlesTriesParOrdre(ANumeroCompetence)) {
      const Cardinal n =
          FXiRelationEleveSousItem->NumeroArticleDEleveSousItemEtRelation(ANumeroEleve, s, ANumeroRelationElevePilier);
      if (!bilan.Ajouter(FXiRelationEleveSousItem->GetEvaluation(n))) break;
    }
  }
  return bilan.Conclure(AEvaluation);
}

bool TRequetesCompetenceEleve::CalculeEvaluationSelonLaRegleDes100DeEltPilier(Cardinal ANumeroEleve,
                                                                             Cardinal ANumeroEltPilier,
                                                                             bool /*AAvecSousItem*/,
                                                                             bool /*ALePilierEstLVE*/,
                                                                             Cardinal ANumeroRelationElevePilier,
                                                                             TypeEvaluationCompetence& AEvaluation) {
  TBilan bilan;
  for (const Cardinal c : FXiCompetence->NumeroArticlesSelonOrdreDElementPilier(ANumeroEltPilier)) {
    const Cardinal n = FXiRelationEleveCompetence->NumeroArticleDEleveCompetenceEtRelationElevePilier(
        ANumeroEleve, c, ANumeroRelationElevePilier);
    if (!bilan.Ajouter(FXiRelationEleveCompetence->GetEvaluation(n))) break;
  }
  return bilan.Conclure(AEvaluation);
}

bool TRequetesCompetenceEleve::CalculeEvaluationSelonLaRegleDes100DePilier(
    Cardinal ANumeroEleve, Cardinal ANumeroPilier, Cardinal ANumeroPalier, bool /*AAvecSousItem*/,
    bool /*ALePilierEstLVE*/, bool AAvecValidationDomaine, Cardinal ANumeroRelationElevePilier,
    TypeEvaluationCompetence& AEvaluation) {
  TBilan bilan;
  const TCardinalDynArray elements =
      FXiElementPilierDeCompetence->NumeroArticlesDePilierPalierTriesParOrdre(ANumeroPilier, ANumeroPalier);
  if (AAvecValidationDomaine) {
    for (const Cardinal e : elements) {
      const Cardinal n = FXiRelationEleveElementPilier->NumeroArticleDEleveElementPilierEtRelation(
          ANumeroEleve, e, ANumeroRelationElevePilier);
      if (!bilan.Ajouter(FXiRelationEleveElementPilier->GetEvaluation(n))) break;
    }
    return bilan.Conclure(AEvaluation);
  }
  // The running outcome starts as not acquired: an element that adds no
  // acquired result ends the walk.
  bool acquis = false;
  for (const Cardinal e : elements) {
    for (const Cardinal c : FXiCompetence->NumeroArticlesSelonOrdreDElementPilier(e)) {
      const Cardinal n = FXiRelationEleveCompetence->NumeroArticleDEleveCompetenceEtRelationElevePilier(
          ANumeroEleve, c, ANumeroRelationElevePilier);
      acquis = bilan.Ajouter(FXiRelationEleveCompetence->GetEvaluation(n));
      if (!acquis) break;
    }
    if (!acquis) break;
  }
  return bilan.Conclure(AEvaluation);
}

}  // namespace model::queries

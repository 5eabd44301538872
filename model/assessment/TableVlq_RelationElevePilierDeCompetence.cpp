#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"

#include <algorithm>
#include <set>

#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/shared/TableQdr_Palier.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"

QUORVEL_TABLE_INSTANCIEE(model::assessment::TypeRelationElevePilierDeCompetence);

namespace model::assessment {

using R = TypeRelationElevePilierDeCompetence;

void TXiRelationElevePilierDeCompetence_Base::InitialiserReferencement() {
  TXiConvention::InitialiserReferencement();
  DeclarerReferences({{u"NumeroEleve", FTableEleve, false},
                      {u"NumeroPalier", FTablePalier, false},
                      {u"NumeroPilierDeCompetence", FTablePilierDeCompetence, false},
                      {u"NumeroService", FTableService, true}});
}

TCardinalDynArray TXiRelationElevePilierDeCompetence_Base::NumerosArticlesDePalierNumero(Cardinal ANumero) {
  TCardinalDynArray r;
  for (const Cardinal n : *this)
    if (Lire(n)->NumeroPalier == ANumero) r.push_back(n);
  return r;
}

bool TXiRelationElevePilierDeCompetence::EstRenseignee(Cardinal ANumero) const {
  const R* r = Lire(ANumero);
  return r && (r->Evaluation != TypeEvaluationCompetence::TEC_NonRempli || !r->Observation.empty());
}

Cardinal TXiRelationElevePilierDeCompetence::PilierLVE() {
  return FTablePilierDeCompetence ? FTablePilierDeCompetence->GetNumeroLVEA2() : 0;
}

Cardinal TXiRelationElevePilierDeCompetence::PilierB2I() {
  return FTablePilierDeCompetence ? FTablePilierDeCompetence->GetNumeroB2I() : 0;
}

Cardinal TXiRelationElevePilierDeCompetence::PalierCollege() {
  return FTablePalier ? FTablePalier->GetNumeroPalierCollege() : 0;
}

TCardinalDynArray TXiRelationElevePilierDeCompetence::NumerosPiliersDeLEleve(Cardinal ANumeroEleve) {
  TCardinalDynArray r;
  // Index 2 keeps a student's rows of one pillar together.
  for (const Cardinal n : NumerosArticlesDEleveNumero(ANumeroEleve)) {
    const Cardinal pilier = Lire(n)->NumeroPilierDeCompetence;
    if (r.empty() || r.back() != pilier) r.push_back(pilier);
  }
  return r;
}

TCardinalDynArray TXiRelationElevePilierDeCompetence::NumerosArticlesDEleveEtPilier(Cardinal ANumeroEleve,
                                                                                    Cardinal ANumeroPilier) {
  R cle{};
  cle.NumeroEleve = ANumeroEleve;
  cle.NumeroPilierDeCompetence = ANumeroPilier;
  return FIndexParElevePilierPalierEtService->TrouverNumeros(cle, 2);
}

TCardinalDynArray TXiRelationElevePilierDeCompetence::NumerosArticlesDElevePilierEtPalier(
    Cardinal ANumeroEleve, Cardinal ANumeroPilierDeCompetence, Cardinal ANumeroPalier) {
  R cle{};
  cle.NumeroEleve = ANumeroEleve;
  cle.NumeroPilierDeCompetence = ANumeroPilierDeCompetence;
  cle.NumeroPalier = ANumeroPalier;
  return FIndexParElevePilierPalierEtService->TrouverNumeros(cle, 3);
}

TCardinalDynArray TXiRelationElevePilierDeCompetence::ParPilierDEleveEtPalier(Cardinal ANumeroEleve,
                                                                              Cardinal ANumeroPalier,
                                                                              bool APremierSeulement) {
  TCardinalDynArray r;
  if (ANumeroEleve == 0 || ANumeroPalier == 0) return r;
  for (const Cardinal pilier : NumerosPiliersDeLEleve(ANumeroEleve)) {
    R cle{};
    cle.NumeroPilierDeCompetence = pilier;
    cle.NumeroPalier = ANumeroPalier;
    cle.NumeroEleve = ANumeroEleve;
    const TCardinalDynArray lignes = FIndexParPilierDeCompetencePalierEtEleve->TrouverNumeros(cle, 3);
    if (APremierSeulement && !lignes.empty()) r.push_back(lignes.front());
    else if (!APremierSeulement) r.insert(r.end(), lignes.begin(), lignes.end());
  }
  return r;
}

TCardinalDynArray TXiRelationElevePilierDeCompetence::NumerosArticlesDEleveEtPalier(Cardinal ANumeroEleve,
                                                                                    Cardinal ANumeroPalier) {
  return ParPilierDEleveEtPalier(ANumeroEleve, ANumeroPalier, false);
}

TCardinalDynArray TXiRelationElevePilierDeCompetence::NumerosArticlesFiltresDEleveEtPalier(Cardinal ANumeroEleve,
                                                                                           Cardinal ANumeroPalier) {
  return ParPilierDEleveEtPalier(ANumeroEleve, ANumeroPalier, true);
}

TCardinalDynArray TXiRelationElevePilierDeCompetence::NumerosArticlesDElevePilierEtEvaluation(
    Cardinal ANumeroEleve, Cardinal ANumeroPilier, TypeEvaluationCompetence AEvaluation) {
  TCardinalDynArray r;
  for (const Cardinal n : NumerosArticlesDEleveEtPilier(ANumeroEleve, ANumeroPilier))
    if (Lire(n)->Evaluation == AEvaluation) r.push_back(n);
  return r;
}

TCardinalDynArray TXiRelationElevePilierDeCompetence::NumerosArticlesLVEDEleve(Cardinal ANumeroEleve) {
  const Cardinal lve = PilierLVE();
  return lve == 0 ? TCardinalDynArray{} : NumerosArticlesDEleveEtPilier(ANumeroEleve, lve);
}

TCardinalDynArray TXiRelationElevePilierDeCompetence::NumerosArticlesLVEDEleveEtPalier(Cardinal ANumeroEleve,
                                                                                       Cardinal ANumeroPalier) {
  const Cardinal lve = PilierLVE();
  return lve == 0 ? TCardinalDynArray{} : NumerosArticlesDElevePilierEtPalier(ANumeroEleve, lve, ANumeroPalier);
}

TCardinalDynArray TXiRelationElevePilierDeCompetence::Services(const TCardinalDynArray& ARelations) const {
  TCardinalDynArray r;
  for (const Cardinal n : ARelations) {
    const Cardinal s = Lire(n)->NumeroService;
    if (s != 0 && std::find(r.begin(), r.end(), s) == r.end()) r.push_back(s);
  }
  return r;
}

TCardinalDynArray TXiRelationElevePilierDeCompetence::NumerosServicesLVEDEleve(Cardinal ANumeroEleve) {
  return ANumeroEleve == 0 ? TCardinalDynArray{} : Services(NumerosArticlesLVEDEleve(ANumeroEleve));
}

TCardinalDynArray TXiRelationElevePilierDeCompetence::NumerosServicesLVEDEleveEtPalier(Cardinal ANumeroEleve,
                                                                                       Cardinal ANumeroPalier) {
  return ANumeroEleve == 0 ? TCardinalDynArray{}
                           : Services(NumerosArticlesLVEDEleveEtPalier(ANumeroEleve, ANumeroPalier));
}

TCardinalDynArray TXiRelationElevePilierDeCompetence::NumerosServicesLVEDElevePourLeBrevet(Cardinal ANumeroEleve) {
  const Cardinal p3 = PalierCollege();
  return p3 == 0 ? TCardinalDynArray{} : NumerosServicesLVEDEleveEtPalier(ANumeroEleve, p3);
}

Cardinal TXiRelationElevePilierDeCompetence::NumeroArticleLVEDElevePourLeBrevet(Cardinal ANumeroEleve,
                                                                               Cardinal ANumeroService) {
  const Cardinal lve = PilierLVE(), p3 = PalierCollege();
  return lve == 0 || p3 == 0 ? 0 : NumeroArticleDElevePilierPalierEtService(ANumeroEleve, lve, p3, ANumeroService);
}

Cardinal TXiRelationElevePilierDeCompetence::NumeroArticleB2IDElevePourLeBrevet(Cardinal ANumeroEleve) {
  const Cardinal b2i = PilierB2I(), p3 = PalierCollege();
  return b2i == 0 || p3 == 0 ? 0 : NumeroArticleDElevePilierPalierEtService(ANumeroEleve, b2i, p3, 0);
}

TCardinalDynArray TXiRelationElevePilierDeCompetence::NumerosArticlesDElevesPilierEtPalier(
    const TCardinalDynArray& ATabEleves, Cardinal ANumeroPilierDeCompetence, Cardinal ANumeroPalier) {
  TCardinalDynArray r;
  for (const Cardinal e : ATabEleves) {
    const TCardinalDynArray lignes = NumerosArticlesDElevePilierEtPalier(e, ANumeroPilierDeCompetence, ANumeroPalier);
    r.insert(r.end(), lignes.begin(), lignes.end());
  }
  return r;
}

TCardinalDynArray TXiRelationElevePilierDeCompetence::NumerosArticlesDansLePilierEtPalierDEleves(
    const TCardinalDynArray& ATabEleves, Cardinal ANumeroPilier, Cardinal ANumeroPalier) {
  TCardinalDynArray r;
  for (const Cardinal e : ATabEleves)
    if (const Cardinal n = NumeroArticleDElevePilierPalierEtService(e, ANumeroPilier, ANumeroPalier, 0)) r.push_back(n);
  return r;
}

TCardinalDynArray TXiRelationElevePilierDeCompetence::NumerosArticlesB2IDElevesPourLeBrevet(
    const TCardinalDynArray& ATabEleves) {
  TCardinalDynArray r;
  for (const Cardinal e : ATabEleves)
    if (const Cardinal n = NumeroArticleB2IDElevePourLeBrevet(e)) r.push_back(n);
  return r;
}

template <class F>
TCardinalDynArray TXiRelationElevePilierDeCompetence::ServicesCommuns(const TCardinalDynArray& AEleves,
                                                                      F&& AServicesDEleve) {
  if (AEleves.empty()) return {};
  const TCardinalDynArray premier = AServicesDEleve(AEleves.front());
  std::set<Cardinal> communs(premier.begin(), premier.end());
  for (auto e = AEleves.begin() + 1; e != AEleves.end() && !communs.empty(); ++e) {
    const TCardinalDynArray siens = AServicesDEleve(*e);
    std::erase_if(communs, [&](Cardinal s) { return std::find(siens.begin(), siens.end(), s) == siens.end(); });
  }
  return TCardinalDynArray(communs.begin(), communs.end());
}

TCardinalDynArray TXiRelationElevePilierDeCompetence::NumerosServicesLVEDEleves(const TCardinalDynArray& AEleves) {
  return ServicesCommuns(AEleves, [this](Cardinal e) { return NumerosServicesLVEDEleve(e); });
}

TCardinalDynArray TXiRelationElevePilierDeCompetence::NumerosServicesLVEDElevesEtPalier(const TCardinalDynArray& AEleves,
                                                                                        Cardinal ANumeroPalier) {
  return ServicesCommuns(AEleves, [&](Cardinal e) { return NumerosServicesLVEDEleveEtPalier(e, ANumeroPalier); });
}

TCardinalDynArray TXiRelationElevePilierDeCompetence::NumerosArticlesDePilierEtPalier(Cardinal ANumeroPilier,
                                                                                     Cardinal ANumeroPalier) {
  R cle{};
  cle.NumeroPilierDeCompetence = ANumeroPilier;
  cle.NumeroPalier = ANumeroPalier;
  return FIndexParPilierDeCompetencePalierEtEleve->TrouverNumeros(cle, 2);
}

TCardinalDynArray TXiRelationElevePilierDeCompetence::NumerosEleveDePilier(Cardinal ANumeroPilier) {
  std::set<Cardinal> eleves;
  for (const Cardinal n : NumerosArticlesDePilierDeCompetenceNumero(ANumeroPilier)) eleves.insert(Lire(n)->NumeroEleve);
  return TCardinalDynArray(eleves.begin(), eleves.end());
}

}  // namespace model::assessment

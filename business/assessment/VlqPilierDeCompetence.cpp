#include "business/assessment/VlqPilierDeCompetence.h"

#include <algorithm>

#include "model/assessment/TableVlq_InfosBrevetEleve.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"
#include "model/queries/BaseXiVlq.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"

namespace business::assessment {

namespace {

using G = TypePilierDeCompetenceEnGenre;
using model::shared::TypeEvaluationCompetence;

struct TTextesPilier {
  const char16_t* Genre;
  const char16_t* Attestation;
};

// By kind; the school's own pillars have no attestation text.
constexpr TTextesPilier kTextes[] = {
    {u"La ma\u00EEtrise de la langue fran\u00E7aise", u"Comp\u00E9tence 1 - La maitrise de la langue fran\u00E7aise"},
    {u"La pratique d'une langue vivante \u00E9trang\u00E8re",
     u"Comp\u00E9tence 2 - La pratique d'une langue vivante "
     u"\u00E9trang\u00E8re (niveau A2)"},
    {u"Les principaux \u00E9l\u00E9ments de math\u00E9matiques et la culture "
     u"scientifique et technologique",
     u"Comp\u00E9tence 3 - Les principaux \u00E9l\u00E9ments de "
     u"math\u00E9matiques et la culture scientifique et "
     u"technologique"},
    {u"La ma\u00EEtrise des techniques usuelles de l'information et de la "
     u"communication",
     u"Comp\u00E9tence 4 - La maitrise des techniques usuelles de "
     u"l'information et de la communication (B2i)"},
    {u"La culture humaniste", u"Comp\u00E9tence 5 - La culture humaniste"},
    {u"Les comp\u00E9tences sociales et civiques", u"Comp\u00E9tence 6 - Les comp\u00E9tences sociales et civiques"},
    {u"L'autonomie et l'initiative", u"Comp\u00E9tence 7 - L'autonomie et initiative"},
    {u"Comp\u00E9tences personnalis\u00E9es", nullptr},
};

model::queries::TBaseXiVlq* Base() {
  using model::queries::TContexteBaseCourante;
  return TContexteBaseCourante::BaseDeRang(TContexteBaseCourante::RangBaseCourante());
}

model::shared::TXiPilierDeCompetence* Piliers() {
  auto* b = Base();
  return b ? b->XiPilierDeCompetence() : nullptr;
}

model::assessment::TXiRelationElevePilierDeCompetence* Relations() {
  auto* b = Base();
  return b ? b->XiRelationElevePilierDeCompetence() : nullptr;
}

// The pillars of the student's relations whose evaluation passes, one per
// relation.
template <class Filtre>
TCardinalDynArray PiliersDesRelations(Cardinal AEleve, Filtre AGarder) {
  TCardinalDynArray r;
  auto* relations = Relations();
  if (AEleve == 0 || !relations) return r;
  for (const Cardinal n : relations->NumerosArticlesDEleveNumero(AEleve)) {
    const auto* rel = relations->Lire(n);
    if (AGarder(rel->Evaluation)) r.push_back(rel->NumeroPilierDeCompetence);
  }
  return r;
}

TCardinalDynArray PiliersPourBrevet(Cardinal AEleve, const TCardinalDynArray& ADepart) {
  TCardinalDynArray r;
  auto* b = Base();
  auto* piliers = Piliers();
  auto* relations = Relations();
  if (AEleve == 0 || !b || !piliers || !relations || ADepart.empty()) return r;
  for (const Cardinal pilier : piliers->NumerosArticlesTriesParOrdre()) {
    if (std::find(ADepart.begin(), ADepart.end(), pilier) == ADepart.end()) continue;
    if (TPilierDeCompetence::GetTypePilierDeCompetence(pilier) != G::PC_Languevivanteetrangere) {
      r.push_back(pilier);
      continue;
    }
    const TCardinalDynArray lve = relations->NumerosArticlesLVEDEleve(AEleve);
    auto* infos = b->XiInfosBrevetEleve();
    const Cardinal service = infos ? infos->NumeroServiceLVEDEleve(AEleve) : 0;
    if (service == 0) {
      if (!lve.empty()) r.push_back(pilier);
      continue;
    }
    for (const Cardinal n : lve)
      if (relations->Lire(n)->NumeroService == service) r.push_back(pilier);
  }
  return r;
}

bool EstEvalue(TypeEvaluationCompetence AEvaluation) {
  return AEvaluation != TypeEvaluationCompetence::TEC_NonRempli &&
         AEvaluation != TypeEvaluationCompetence::TEC_NonEvalue;
}

}  // namespace

TypePilierDeCompetenceEnGenre TPilierDeCompetence::GetTypePilierDeCompetence(Cardinal ANumeroPilier) {
  auto* t = Piliers();
  if (!t || !t->Existe(ANumeroPilier)) return G::PC_CompetencesPersonnalisees;
  if (t->LePilierDeCompetenceEstLVEA2(ANumeroPilier)) return G::PC_Languevivanteetrangere;
  if (t->LePilierDeCompetenceEstLangueFrancaise(ANumeroPilier)) return G::PC_Languefrancaise;
  if (t->LePilierDeCompetenceEstMathEtCultureSc(ANumeroPilier)) return G::PC_Mathematiqueetculturescientique;
  if (t->LePilierDeCompetenceEstB2I(ANumeroPilier)) return G::PC_Informationetcommunication;
  if (t->LePilierDeCompetenceEstCultureHumaniste(ANumeroPilier)) return G::PC_Culturehumaniste;
  if (t->LePilierDeCompetenceEstSocialesEtCiviques(ANumeroPilier)) return G::PC_Socialeetcivique;
  if (t->LePilierDeCompetenceEstAutonomieEtInitiative(ANumeroPilier)) return G::PC_Autonomieetinitiative;
  return G::PC_CompetencesPersonnalisees;
}

String TPilierDeCompetence::StrLibelleAttestation(Cardinal ANumeroPilier) {
  auto* t = Piliers();
  if (!t || !t->Existe(ANumeroPilier)) return {};
  const auto genre = static_cast<size_t>(GetTypePilierDeCompetence(ANumeroPilier));
  if (const char16_t* texte = kTextes[genre].Attestation) return texte;
  return t->Lire(ANumeroPilier)->Libelle;
}

String TPilierDeCompetence::StrPilierDeCompetenceSelonTypeCompetence(core::Byte AGenre) {
  return AGenre < std::size(kTextes) ? String(kTextes[AGenre].Genre) : String();
}

TCardinalDynArray TRelationElevePilierDeCompetence::ListeDesPiliersEvaluesDEleveNumero(Cardinal ANumeroEleve) {
  return PiliersDesRelations(ANumeroEleve, EstEvalue);
}

TCardinalDynArray TRelationElevePilierDeCompetence::ListeDesPiliersAcquisDEleveNumero(Cardinal ANumeroEleve) {
  return PiliersDesRelations(ANumeroEleve,
                             [](TypeEvaluationCompetence e) { return e == TypeEvaluationCompetence::TEC_Acquis; });
}

TCardinalDynArray TRelationElevePilierDeCompetence::GetListeDesPiliersDElevePourBrevet(Cardinal ANumeroEleve) {
  auto* relations = Relations();
  if (ANumeroEleve == 0 || !relations) return {};
  return PiliersPourBrevet(ANumeroEleve, relations->NumerosPiliersDeLEleve(ANumeroEleve));
}

TCardinalDynArray TRelationElevePilierDeCompetence::GetListeDesPiliersAcquisDElevePourBrevet(Cardinal ANumeroEleve) {
  return PiliersPourBrevet(ANumeroEleve, ListeDesPiliersAcquisDEleveNumero(ANumeroEleve));
}

TCardinalDynArray TRelationElevePilierDeCompetence::GetListeDesPiliersEvaluesDElevePourBrevet(Cardinal ANumeroEleve) {
  return PiliersPourBrevet(ANumeroEleve, ListeDesPiliersEvaluesDEleveNumero(ANumeroEleve));
}

}  // namespace business::assessment

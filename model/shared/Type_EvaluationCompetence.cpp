#include "model/shared/Type_EvaluationCompetence.h"

#include <initializer_list>

#include "core/ChainesRessources.h"

namespace model::shared {
namespace {

using core::DeclarerRessourceChaine;
using core::kModuleProgramme;
using core::TRessourceChaine;
using E = TypeEvaluationCompetence;

const TRessourceChaine RS_NonRempli = DeclarerRessourceChaine(
    {kModuleProgramme, 52001, u"Type_EvaluationCompetence_RS_NonRempli", u"Aucune \u00E9valuation"});
const TRessourceChaine RS_Acquis =
    DeclarerRessourceChaine({kModuleProgramme, 52002, u"Type_EvaluationCompetence_RS_Acquis", u"Acquis"});
const TRessourceChaine RS_NonAcquis =
    DeclarerRessourceChaine({kModuleProgramme, 52003, u"Type_EvaluationCompetence_RS_NonAcquis", u"Non acquis"});
const TRessourceChaine RS_Absent =
    DeclarerRessourceChaine({kModuleProgramme, 52004, u"Type_EvaluationCompetence_RS_Absent", u"Absent"});
const TRessourceChaine RS_NonEvalue = DeclarerRessourceChaine(
    {kModuleProgramme, 52005, u"Type_EvaluationCompetence_RS_NonEvalue", u"Non \u00E9valu\u00E9"});
const TRessourceChaine RS_DebutAcquisition = DeclarerRessourceChaine(
    {kModuleProgramme, 52006, u"Type_EvaluationCompetence_RS_DebutAcquisition", u"D\u00E9but d'acquisition"});
const TRessourceChaine RS_EnCoursAcquisition = DeclarerRessourceChaine(
    {kModuleProgramme, 52007, u"Type_EvaluationCompetence_RS_EnCoursAcquisition", u"En cours d'acquisition"});
const TRessourceChaine RS_PresqueAcquis = DeclarerRessourceChaine(
    {kModuleProgramme, 52008, u"Type_EvaluationCompetence_RS_PresqueAcquis", u"Presque acquis"});
const TRessourceChaine RS_ValMultiple =
    DeclarerRessourceChaine({kModuleProgramme, 52009, u"Type_EvaluationCompetence_RS_ValMultiple", u"Multiple"});

constexpr int kNombreValeurs = 9;
const TRessourceChaine* const kTextes[kNombreValeurs] = {
    &RS_NonRempli,     &RS_Acquis,           &RS_NonAcquis,          &RS_Absent,         &RS_NonEvalue,
    &RS_DebutAcquisition, &RS_EnCoursAcquisition, &RS_PresqueAcquis, &RS_ValMultiple};

// Per value: image for items, image otherwise, print image in black and white, print image in colour.
struct TImages {
  const char16_t* Items;
  const char16_t* Autres;
  const char16_t* ImpressionNoirEtBlanc;
  const char16_t* Impression;
};
constexpr const char16_t* kVide = u"ImageVide16x16";
const TImages kImages[kNombreValeurs] = {
    {kVide, kVide, u"", u""},
    {u"CompetenceItemAcquis", u"CompetenceAcquis", u"CompetenceItemImpN&BAcquis", u"CompetenceItemImpAcquis"},
    {u"CompetenceItemNonAcquis", u"CompetenceNonAcquis", u"CompetenceItemImpN&BNonAcquis",
     u"CompetenceItemImpNonAcquis"},
    {u"CompetenceAbsent", u"CompetenceAbsent", u"CompetenceAbsentImpN&B", u"CompetenceAbsent"},
    {kVide, kVide, u"", u""},
    {u"CompetenceItemDebut", u"CompetenceDebut", u"CompetenceItemImpN&BDebut", u"CompetenceItemImpDebut"},
    {u"CompetenceItemEnCours", u"CompetenceEnCours", u"CompetenceItemImpN&BEnCours", u"CompetenceItemImpEnCours"},
    {u"CompetenceItemPresque", u"CompetencePresqueAcquis", u"CompetenceItemImpN&BPresque",
     u"CompetenceItemImpPresque"},
    {kVide, kVide, u"", u""},
};

const TImages* Images(E AEvaluation) {
  const auto i = static_cast<int>(AEvaluation);
  return i < kNombreValeurs ? &kImages[i] : nullptr;
}

TCardinalDynArray Liste(std::initializer_list<E> AValeurs) {
  TCardinalDynArray r;
  for (E v : AValeurs) r.push_back(static_cast<core::Cardinal>(v));
  return r;
}

}  // namespace

String TTypeEvaluationCompetence::EnumToChaine(TypeEvaluationCompetence AEvaluation) {
  const auto i = static_cast<int>(AEvaluation);
  return i < kNombreValeurs ? core::ChargerChaine(*kTextes[i]) : String();
}

TypeEvaluationCompetence TTypeEvaluationCompetence::ChaineToEnum(StringView AEvaluation) {
  for (int i = 0; i < kNombreValeurs; ++i)
    if (core::ChargerChaine(*kTextes[i]) == AEvaluation) return static_cast<E>(i);
  return E::TEC_NonRempli;
}

String TTypeEvaluationCompetence::EnumToNomImage(TypeEvaluationCompetence AEvaluation, bool APourItems) {
  const TImages* im = Images(AEvaluation);
  return im ? (APourItems ? im->Items : im->Autres) : kVide;
}

String TTypeEvaluationCompetence::EnumToNomImageImpression(TypeEvaluationCompetence AEvaluation, bool ANoirEtBlanc) {
  const TImages* im = Images(AEvaluation);
  return im ? (ANoirEtBlanc ? im->ImpressionNoirEtBlanc : im->Impression) : u"";
}

TCardinalDynArray TTypeEvaluationCompetence::GetListeValidationCompetence() {
  return Liste({E::TEC_Acquis, E::TEC_PresqueAcquis, E::TEC_EnCoursAcquisition, E::TEC_DebutAcquisition,
                E::TEC_NonAcquis, E::TEC_NonRempli, E::TEC_Absent});
}

TCardinalDynArray TTypeEvaluationCompetence::GetListeValidationPilierA2Brevet() {
  return Liste({E::TEC_Acquis, E::TEC_NonAcquis, E::TEC_NonRempli, E::TEC_Absent});
}

TCardinalDynArray TTypeEvaluationCompetence::GetListeValidationPilierB2IBrevet() {
  return Liste({E::TEC_Acquis, E::TEC_NonAcquis, E::TEC_NonRempli, E::TEC_Absent, E::TEC_NonEvalue});
}

TCardinalDynArray TTypeEvaluationCompetence::GetListeValidationRecapitulatif() {
  return Liste({E::TEC_Acquis, E::TEC_NonAcquis, E::TEC_Absent, E::TEC_NonEvalue});
}

}  // namespace model::shared

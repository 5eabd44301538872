#include "model/queries/RequetesVisu_Evaluation.h"

#include "core/Calendrier.h"

#include <string>

#include "model/queries/RequetesVisu_Competence.h"
#include "model/queries/RequetesVisu_Professeur.h"
#include "model/queries/Requetes_ServiceNotation.h"
#include "platform/Texte.h"

namespace model::queries {

String TRequetesVisuEvaluation::StrLibelleDEvaluation(Cardinal ANumero, bool ASupprimerRC) const {
  const model::assessment::TypeEvaluation* e = ANumero ? FXiEvaluation->Lire(ANumero) : nullptr;
  return e ? TexteSansRetourChariot(e->Libelle, ASupprimerRC) : String();
}

String TRequetesVisuEvaluation::StrDescriptifDEvaluation(Cardinal ANumero, bool ASupprimerRC) const {
  const model::assessment::TypeEvaluation* e = ANumero ? FXiEvaluation->Lire(ANumero) : nullptr;
  return e ? TexteSansRetourChariot(e->Descriptif, ASupprimerRC) : String();
}

String TRequetesVisuEvaluation::StrLibelleServiceDEvaluation(Cardinal ANumeroEvaluation) {
  const model::assessment::TypeEvaluation* e = ANumeroEvaluation ? FXiEvaluation->Lire(ANumeroEvaluation) : nullptr;
  if (!e) return {};
  String r;
  // The subject table's row whatever the service's genre.
  if (const model::assessment::TypeService* s = FXiService->Lire(e->NumeroService))
    if (const model::shared::TypeMatiere* m = FXiMatiere->Lire(s->NumeroMatiere)) r = m->Libelle;
  r += u" - ";
  String professeurs;
  bool premier = true;
  for (const Cardinal p : FRequetesServiceNotation->NumerosProfesseurDeService(e->NumeroService, true)) {
    if (!premier) professeurs += u", ";
    premier = false;
    professeurs += FRequetesVisuProfesseur->StrNomEtPrenom(p, TypeModeNomEtPrenom::MNP_Nom_IPrenom);
  }
  return r + professeurs;
}

String TRequetesVisuEvaluation::StrLibelleCompletDEvaluation(Cardinal ANumeroEvaluation, bool ASupprimerRC) {
  const model::assessment::TypeEvaluation* e = ANumeroEvaluation ? FXiEvaluation->Lire(ANumeroEvaluation) : nullptr;
  if (!e) return {};
  const String date = core::TMethodesCalendrier::DateAuFormat(e->DateValidation, u"dd/mm/yy");
  const String libelle = TexteSansRetourChariot(e->Libelle, ASupprimerRC);
  return date + u" - " + StrLibelleServiceDEvaluation(ANumeroEvaluation) + u" - " + libelle;
}

String TRequetesVisuEvaluation::StrDateDEvaluation(Cardinal ANumero, StringView AFormatDate) const {
  const model::assessment::TypeEvaluation* e = ANumero ? FXiEvaluation->Lire(ANumero) : nullptr;
  return e ? StrDateRenseignee(e->DateValidation, AFormatDate) : String();
}

String TRequetesVisuEvaluation::StrEvaluationDeRelationEvaluationEleve(Cardinal ANumero,
                                                                       bool AAvecValeurPourNonRempli) const {
  const model::assessment::TypeRelationEvaluationEleve* r =
      ANumero ? FXiRelationEvaluationEleve->Lire(ANumero) : nullptr;
  return r ? TRequetesVisuCompetence::StrEvaluationCompetence(r->Evaluation, AAvecValeurPourNonRempli) : String();
}

String TRequetesVisuEvaluation::StrDateDeRelationEvaluationEleve(Cardinal ANumero, StringView AFormatDate) const {
  const model::assessment::TypeRelationEvaluationEleve* r =
      ANumero ? FXiRelationEvaluationEleve->Lire(ANumero) : nullptr;
  return r ? StrDateRenseignee(r->DateEvaluation, AFormatDate) : String();
}

String TRequetesVisuEvaluation::StrObservationDeRelationEvaluationEleve(Cardinal ANumero, bool ASupprimerRC) const {
  const model::assessment::TypeRelationEvaluationEleve* r =
      ANumero ? FXiRelationEvaluationEleve->Lire(ANumero) : nullptr;
  return r ? TexteSansRetourChariot(r->Observation, ASupprimerRC) : String();
}

String TRequetesVisuEvaluation::StrNbAcquisRelationsEvaluationEleveDEvaluation(Cardinal ANumeroEvaluation) const {
  const objectdb::TCardinalDynArray resultats = FXiRelationEvaluationEleve->NumeroArticlesDEvaluation(ANumeroEvaluation);
  if (resultats.empty()) return {};
  long long acquis = 0;
  for (const Cardinal n : resultats)
    if (FXiRelationEvaluationEleve->GetEvaluation(n) == model::shared::TypeEvaluationCompetence::TEC_Acquis) ++acquis;
  return platform::U16(std::to_string(acquis));
}

}  // namespace model::queries

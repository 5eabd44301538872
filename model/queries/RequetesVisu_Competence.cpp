#include "model/queries/RequetesVisu_Competence.h"

#include <set>
#include <string>

#include "core/Calendrier.h"
#include "core/Chaines.h"
#include "core/Traduction.h"
#include "model/queries/RequetesVisu_ServiceNotation.h"
#include "model/queries/Requetes_RelationClassePilierDeCompetence.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"

namespace model::queries {
namespace {

using TEC = TypeEvaluationCompetence;
using model::assessment::TypeEleve;

String Nombre(long long AValeur, size_t ALargeur) {
  String s = platform::U16(std::to_string(AValeur));
  if (s.size() < ALargeur) s.insert(0, ALargeur - s.size(), u'0');
  return s;
}

String Decimal(Cardinal AValeur) { return Nombre(AValeur, 0); }

}  // namespace

String StrDateRenseignee(TDateTime ADate, StringView AFormatDate) {
  return ADate <= 0 ? String() : core::TMethodesCalendrier::DateAuFormat(ADate, AFormatDate);
}

String TexteSansRetourChariot(String ATexte, bool ASupprimerRC) {
  if (ASupprimerRC) core::TMethodesChaine::RemplacerRetoursChariot(ATexte, u" ");
  return ATexte;
}

void AjouterPiece(String& ATexte, StringView ASeparateur, StringView APiece) {
  if (ATexte.empty()) {
    ATexte = APiece;
    return;
  }
  ATexte.append(ASeparateur);
  ATexte.append(APiece);
}

// --- evaluation values

String TRequetesVisuCompetence::StrEvaluationCompetence(TypeEvaluationCompetence AEvaluation,
                                                        bool AAvecValeurPourNonRempli) {
  if (AEvaluation == TEC::TEC_NonRempli && !AAvecValeurPourNonRempli) return {};
  return model::shared::TTypeEvaluationCompetence::EnumToChaine(AEvaluation);
}

String TRequetesVisuCompetence::StrEvaluationAttestation(TypeEtatAttestation AEvaluation,
                                                         bool AAvecValeurPourNonRempli) {
  switch (AEvaluation) {
    case TypeEtatAttestation::ATT_Delivree:
      return u"D\u00E9livr\u00E9e";
    case TypeEtatAttestation::ATT_NonDelivree:
      return u"Non d\u00E9livr\u00E9e";
    default:
      return AAvecValeurPourNonRempli ? String(u"Non renseign\u00E9") : String();
  }
}

String TRequetesVisuCompetence::StrEvaluationCompetenceNOTANET(TypeEvaluationCompetence AEvaluation) {
  switch (AEvaluation) {
    case TEC::TEC_Acquis:
      return core::Traduire(u"VlqConstMS");
    case TEC::TEC_NonAcquis:
      return core::Traduire(u"VlqConstME");
    case TEC::TEC_Absent:
      return core::Traduire(u"VlqConstAB");
    case TEC::TEC_NonEvalue:
      return core::Traduire(u"VlqConstMN");
    default:
      return {};
  }
}

// --- the framework

String TRequetesVisuCompetence::StrLibelleDePalier(Cardinal ANumero, bool AUtiliseEquivalence) const {
  const model::shared::TypePalier* p = FXiPalier->Lire(ANumero);
  if (!p) return {};
  return AUtiliseEquivalence && !p->EquivalenceCadreEuropeen.empty() ? p->EquivalenceCadreEuropeen : p->Libelle;
}

String TRequetesVisuCompetence::StrEquivalenceDePalier(Cardinal ANumero) const {
  const model::shared::TypePalier* p = FXiPalier->Lire(ANumero);
  return p ? p->EquivalenceCadreEuropeen : String();
}

String TRequetesVisuCompetence::StrCodeDePilier(Cardinal ANumero) const {
  const model::shared::TypePilierDeCompetence* p = FXiPilierDeCompetence->Lire(ANumero);
  return p ? p->Code : String();
}

String TRequetesVisuCompetence::StrLibelleDePilier(Cardinal ANumero) const {
  const model::shared::TypePilierDeCompetence* p = FXiPilierDeCompetence->Lire(ANumero);
  return p ? p->Libelle : String();
}

String TRequetesVisuCompetence::StrLibelleCourtDePilier(Cardinal ANumero) const {
  const model::shared::TypePilierDeCompetence* p = ANumero ? FXiPilierDeCompetence->Lire(ANumero) : nullptr;
  if (!p) return {};
  return FXiPilierDeCompetence->LePilierDeCompetenceEstUnPilierPerso(ANumero) ? p->Libelle : p->LibelleCourt;
}

String TRequetesVisuCompetence::StrLibellesPilierDeLaListe(const TCardinalDynArray& AListePilier) const {
  String r;
  for (const Cardinal p : AListePilier) AjouterPiece(r, u", ", StrLibelleDePilier(p));
  return r;
}

String TRequetesVisuCompetence::StrLibelleCourtPilierDeRelationPalierPilier(Cardinal ANumero) const {
  const auto* r = ANumero ? FXiRelationPalierPilierDeCompetence->Lire(ANumero) : nullptr;
  return r ? StrLibelleCourtDePilier(r->NumeroPilierDeCompetence) : String();
}

String TRequetesVisuCompetence::StrLibellePalierDeRelationPalierPilier(Cardinal ANumero) {
  const auto* r = ANumero ? FXiRelationPalierPilierDeCompetence->Lire(ANumero) : nullptr;
  if (!r) return {};
  const bool lve = r->NumeroPilierDeCompetence != 0 &&
                   FXiPilierDeCompetence->LePilierDeCompetenceEstLVEA2(r->NumeroPilierDeCompetence);
  return StrLibelleDePalier(r->NumeroPalier, lve);
}

String TRequetesVisuCompetence::StrCodeDElementPilierDeCompetence(Cardinal ANumero) {
  const model::shared::TypeElementPilierDeCompetence* e = FXiElementPilierDeCompetence->Lire(ANumero);
  if (!e) return {};
  const auto* r = FXiRelationPalierPilierDeCompetence->Lire(
      FXiRelationPalierPilierDeCompetence->NumeroArticleDePalierEtPilierDeCompetence(e->NumeroPalier,
                                                                                      e->NumeroPilierDeCompetence));
  return r && r->DepuisXML ? e->CodeReference : String();
}

String TRequetesVisuCompetence::StrLibelleDElementPilierDeCompetence(Cardinal ANumero) const {
  const model::shared::TypeElementPilierDeCompetence* e = FXiElementPilierDeCompetence->Lire(ANumero);
  return e ? e->Libelle : String();
}

String TRequetesVisuCompetence::CodeDeCompetence(const model::shared::TypeCompetence& ACompetence) {
  const model::shared::TypeElementPilierDeCompetence* e =
      FXiElementPilierDeCompetence->Lire(ACompetence.NumeroElementPilierDeCompetence);
  String r = e ? FXiPilierDeCompetence->GetPrefixePilierNumero(e->NumeroPilierDeCompetence) : String();
  r += Nombre(e ? e->Ordre : 0, 0);
  r += u'.';
  r += Nombre(ACompetence.Ordre, 0);
  return r;
}

String TRequetesVisuCompetence::StrCodeDeCompetence(Cardinal ANumero) {
  const model::shared::TypeCompetence* c = FXiCompetence->Lire(ANumero);
  return c ? CodeDeCompetence(*c) : String();
}

String TRequetesVisuCompetence::StrLibelleDeCompetence(Cardinal ANumero) const {
  const model::shared::TypeCompetence* c = FXiCompetence->Lire(ANumero);
  return c ? c->Libelle : String();
}

String TRequetesVisuCompetence::StrCodeDeSousItem(Cardinal ANumeroPalier, Cardinal ANumeroSousItem) {
  const model::shared::TypeSousItem* s = FXiSousItem->Lire(ANumeroSousItem);
  if (!s) return {};
  const Cardinal pilier = FXiSousItem->NumeroPilierDeCompetenceDeSousItem(ANumeroSousItem);
  if (pilier != 0 && FXiPilierDeCompetence->LePilierDeCompetenceEstB2I(pilier) &&
      FXiPalier->LePalierCorrespondAuBOPourLeB2I(ANumeroPalier))
    return s->Code;
  const model::shared::TypeCompetence* c = FXiCompetence->Lire(s->NumeroCompetence);
  if (!c) return {};
  String r = CodeDeCompetence(*c);
  r += u'.';
  r += Nombre(s->Ordre, 0);
  return r;
}

String TRequetesVisuCompetence::StrLibelleDeSousItem(Cardinal ANumero) const {
  const model::shared::TypeSousItem* s = FXiSousItem->Lire(ANumero);
  return s ? s->Libelle : String();
}

String TRequetesVisuCompetence::StrCompetencesDeClasse(Cardinal ANumero, StringView ASeparateur) {
  String r;
  if (ANumero == 0) return r;
  for (const Cardinal n : FXiRelationClassePilierDeCompetence->NumerosArticlesDeClasseNumero(ANumero)) {
    const auto* rel = FXiRelationClassePilierDeCompetence->Lire(n);
    const bool lve = rel->NumeroPilierDeCompetence != 0 &&
                     FXiPilierDeCompetence->LePilierDeCompetenceEstLVEA2(rel->NumeroPilierDeCompetence);
    AjouterPiece(r, ASeparateur,
                 StrLibelleDePilier(rel->NumeroPilierDeCompetence) + u" (" + StrLibelleDePalier(rel->NumeroPalier, lve) +
                     u")");
  }
  return r;
}

// --- the students' validations

String TRequetesVisuCompetence::StrEvaluationDeRelationElevePilier(Cardinal ANumero, bool APourBrevet,
                                                                   bool AAvecValeurPourNonRempli) const {
  const auto* r = ANumero ? FXiRelationElevePilierDeCompetence->Lire(ANumero) : nullptr;
  if (!r) return {};
  return APourBrevet ? StrEvaluationBrevet(r->Evaluation, true)
                     : StrEvaluationCompetence(r->Evaluation, AAvecValeurPourNonRempli);
}

String TRequetesVisuCompetence::StrObservationDeRelationElevePilier(Cardinal ANumero, bool ASupprimerRC) const {
  const auto* r = ANumero ? FXiRelationElevePilierDeCompetence->Lire(ANumero) : nullptr;
  return r ? TexteSansRetourChariot(r->Observation, ASupprimerRC) : String();
}

String TRequetesVisuCompetence::StrEvaluationDeRelationEleveElementPilier(Cardinal ANumero,
                                                                          bool AAvecValeurPourNonRempli) const {
  const auto* r = ANumero ? FXiRelationEleveElementPilier->Lire(ANumero) : nullptr;
  return r ? StrEvaluationCompetence(r->Evaluation, AAvecValeurPourNonRempli) : String();
}

String TRequetesVisuCompetence::StrEvaluationDeRelationEleveCompetence(Cardinal ANumero,
                                                                       bool AAvecValeurPourNonRempli) const {
  const auto* r = ANumero ? FXiRelationEleveCompetence->Lire(ANumero) : nullptr;
  return r ? StrEvaluationCompetence(r->Evaluation, AAvecValeurPourNonRempli) : String();
}

String TRequetesVisuCompetence::StrDateDeRelationEleveElementPilier(Cardinal ANumero, StringView AFormatDate) const {
  const auto* r = ANumero ? FXiRelationEleveElementPilier->Lire(ANumero) : nullptr;
  return r ? StrDateRenseignee(r->Date, AFormatDate) : String();
}

String TRequetesVisuCompetence::StrDateDeRelationEleveCompetence(Cardinal ANumero, StringView AFormatDate) const {
  const auto* r = ANumero ? FXiRelationEleveCompetence->Lire(ANumero) : nullptr;
  return r ? StrDateRenseignee(r->DateEvaluation, AFormatDate) : String();
}

String TRequetesVisuCompetence::StrMatieresDesServicesLVEDEleve(Cardinal ANumeroEleve, bool AAvecProf,
                                                                StringView ASeparateur) {
  String r;
  for (const Cardinal service : FXiRelationElevePilierDeCompetence->NumerosServicesLVEDEleve(ANumeroEleve)) {
    String piece = FRequetesVisuServiceNotation->StrMatiere(service);
    if (AAvecProf)
      piece += u" (" +
               FRequetesVisuServiceNotation->StrProfesseurs(service, true, TypeModeNomEtPrenom::MNP_Prenom_Nom, u"/") +
               u")";
    AjouterPiece(r, ASeparateur, piece);
  }
  return r;
}

// --- statistics

TCardinalDynArray TRequetesVisuCompetence::GetElevesParClasseOUPalierEtNiveau(Cardinal ANumeroPalier,
                                                                              Cardinal ANumeroNiveau,
                                                                              Cardinal ANumeroClasse) {
  std::set<Cardinal> eleves;
  const auto ajouterClasse = [&](Cardinal AClasse) {
    for (const Cardinal n : FXiRelationClasseEleve->NumerosArticlesDeClasseNumero(AClasse))
      eleves.insert(FXiRelationClasseEleve->Lire(n)->NumeroEleve);
  };
  if (ANumeroClasse != 0)
    ajouterClasse(ANumeroClasse);
  else
    for (const Cardinal classe : FRequetesRelationClassePilierDeCompetence->NumeroArticlesClassesDePalierEtNiveau(
             ANumeroPalier, ANumeroNiveau, TypeModeRecap::mTous))
      ajouterClasse(classe);
  return TCardinalDynArray(eleves.begin(), eleves.end());
}

Cardinal TRequetesVisuCompetence::NombreEvaluationAttestationsDeClasse(StringView AAttestation,
                                                                      Cardinal ANumeroPalier, Cardinal ANumeroNiveau,
                                                                      Cardinal ANumeroClasse,
                                                                      TypeEtatAttestation AEvaluation) {
  TypeEtatAttestation TypeEleve::*champ = nullptr;
  if (AAttestation == u"ASSR1") champ = &TypeEleve::ASSR1;
  else if (AAttestation == u"ASSR2") champ = &TypeEleve::ASSR2;
  else if (AAttestation == u"PSC1") champ = &TypeEleve::PSC1;
  if (!champ) return 0;
  Cardinal r = 0;
  for (const Cardinal eleve : GetElevesParClasseOUPalierEtNiveau(ANumeroPalier, ANumeroNiveau, ANumeroClasse))
    if (const TypeEleve* e = FXiEleve->Lire(eleve); e && e->*champ == AEvaluation) ++r;
  return r;
}

String TRequetesVisuCompetence::StrNombreEvalAcquisesDeAttestationEtClasse(StringView AAttestation,
                                                                          Cardinal ANumeroPalier,
                                                                          Cardinal ANumeroNiveau,
                                                                          Cardinal ANumeroClasse) {
  return Decimal(NombreEvaluationAttestationsDeClasse(AAttestation, ANumeroPalier, ANumeroNiveau, ANumeroClasse,
                                                      TypeEtatAttestation::ATT_Delivree));
}

String TRequetesVisuCompetence::StrNombreEvalNonAcquisesDeAttestationEtClasse(StringView AAttestation,
                                                                             Cardinal ANumeroPalier,
                                                                             Cardinal ANumeroNiveau,
                                                                             Cardinal ANumeroClasse) {
  return Decimal(NombreEvaluationAttestationsDeClasse(AAttestation, ANumeroPalier, ANumeroNiveau, ANumeroClasse,
                                                      TypeEtatAttestation::ATT_NonDelivree));
}

String TRequetesVisuCompetence::StrNombreEvalNonEvalueesDeAttestationEtClasse(StringView AAttestation,
                                                                             Cardinal ANumeroPalier,
                                                                             Cardinal ANumeroNiveau,
                                                                             Cardinal ANumeroClasse) {
  return Decimal(NombreEvaluationAttestationsDeClasse(AAttestation, ANumeroPalier, ANumeroNiveau, ANumeroClasse,
                                                      TypeEtatAttestation::ATT_NonRempli));
}

Cardinal TRequetesVisuCompetence::NombreEvaluationDePilierEtClasse(Cardinal ANumeroPalier, Cardinal ANumeroNiveau,
                                                                  Cardinal ANumeroClasse, Integer AOrdre,
                                                                  TypeEvaluationCompetence AEvaluation) {
  Cardinal r = 0;
  for (const Cardinal eleve : GetElevesParClasseOUPalierEtNiveau(ANumeroPalier, ANumeroNiveau, ANumeroClasse)) {
    for (const Cardinal n :
         FXiRelationElevePilierDeCompetence->NumerosArticlesFiltresDEleveEtPalier(eleve, ANumeroPalier)) {
      const auto* rel = FXiRelationElevePilierDeCompetence->Lire(n);
      const model::shared::TypePilierDeCompetence* p = FXiPilierDeCompetence->Lire(rel->NumeroPilierDeCompetence);
      if (!p) continue;
      TypeEvaluationCompetence evaluation = rel->Evaluation;
      if (FXiPilierDeCompetence->LePilierDeCompetenceEstLVEA2(rel->NumeroPilierDeCompetence)) {
        const auto* brevet =
            FXiRelationElevePilierDeCompetence->Lire(FXiInfosBrevetEleve->NumeroRelationElevePilierLVEDEleve(eleve));
        if (!brevet) continue;
        evaluation = brevet->Evaluation;
      }
      if (evaluation == AEvaluation && p->Ordre == AOrdre) ++r;
    }
  }
  return r;
}

String TRequetesVisuCompetence::StrNombreEvalAcquisesDePilierPalierEtClasse(Cardinal ANumeroPalier,
                                                                           Cardinal ANumeroNiveau,
                                                                           Cardinal ANumeroClasse, Integer AOrdre) {
  return Decimal(NombreEvaluationDePilierEtClasse(ANumeroPalier, ANumeroNiveau, ANumeroClasse, AOrdre,
                                                  TEC::TEC_Acquis));
}

String TRequetesVisuCompetence::StrNombreEvalNonAcquisesDePilierPalierEtClasse(Cardinal ANumeroPalier,
                                                                              Cardinal ANumeroNiveau,
                                                                              Cardinal ANumeroClasse, Integer AOrdre) {
  return Decimal(NombreEvaluationDePilierEtClasse(ANumeroPalier, ANumeroNiveau, ANumeroClasse, AOrdre,
                                                  TEC::TEC_NonAcquis));
}

String TRequetesVisuCompetence::StrNombreEvalNonEvalueesDePilierPalierEtClasse(Cardinal ANumeroPalier,
                                                                              Cardinal ANumeroNiveau,
                                                                              Cardinal ANumeroClasse, Integer AOrdre) {
  Cardinal r = 0;
  for (const TEC e : {TEC::TEC_NonEvalue, TEC::TEC_Absent, TEC::TEC_NonRempli})
    r += NombreEvaluationDePilierEtClasse(ANumeroPalier, ANumeroNiveau, ANumeroClasse, AOrdre, e);
  return Decimal(r);
}

}  // namespace model::queries

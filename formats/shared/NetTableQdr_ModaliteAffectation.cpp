#include "formats/shared/NetTableQdr_ModaliteAffectation.h"
#include "model/params/ParametresSelonPays.h"

namespace formats::shared {

using O = model::shared::TypeOrigineCreationModaliteAffectation;

model::shared::TypeOrigineCreationModaliteAffectation OrigineCreationModaliteAffectationDuLibelle(
    const String& ALibelle) {
  const bool italie = model::params::PaysDeLInstallation() == 1;
  return OrigineDuLibelleAncien<O>(ALibelle, {{italie ? u"POST. DEF." : u"POSTE DEF", O::OCMA_Pre_PosteDefinitif},
                                              {u"REMPLACEME", O::OCMA_Pre_Remplacement}});
}

const std::vector<TRegleFormatQdr>& ReglesFormatModaliteAffectation() {
  static const auto regles = ReglesFormatListePersonnel(
      u"TNetModaliteAffectationZKTAvant1500", u"TNetModaliteAffectationZKTAvant1600",
      &ClasseNetXi<TNetModaliteAffectationZKTAvant1500>, &ClasseNetXi<TNetModaliteAffectationZKTAvant1600>);
  return regles;
}

objectdb::TNetXi* InstancierModaliteAffectation(TNetBaseQdr& ANetBase) {
  objectdb::TNetXi* r = InstancierSelonRegles<TXiModaliteAffectation, TNetModaliteAffectation>(
      ANetBase, u"MODALITEAFFECTATION", ReglesFormatModaliteAffectation());
  AttacherGestionnaire(r, core::CreerRef<TGestionnaireArticlesInitiauxModaliteAffectation>(ANetBase.GetBaseXi()));
  return r;
}

}  // namespace formats::shared

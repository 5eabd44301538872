#include "formats/shared/NetTableQdr_NatureSupport.h"

namespace formats::shared {

namespace mc = model::contracts;
namespace ms = model::shared;
using P = TypeProduitQuorvel;
using O = TypeOrigineCreationNatureSupport;

TypeOrigineCreationNatureSupport OrigineNatureSupportDeLibelle(const String& ALibelle) {
  return OrigineDuLibelleAncien<O>(
      ALibelle,
      {{u"BMP", O::OCNS_Pre_BMP}, {u"CH", O::OCNS_Pre_CH}, {u"PEPS", O::OCNS_Pre_PEPS}, {u"SNB", O::OCNS_Pre_SNB}});
}

TypeClasseNetXi ClasseNetNatureSupport(P AProduit, const core::TypeVersion& AVersion) {
  return ClasseSelonRegles(
      AProduit, AVersion,
      ReglesFormatListePersonnelLues<TNetNatureSupportZKTAvant1500, TNetNatureSupportZKTAvant1600>(),
      ClasseNetXi<TNetNatureSupport>());
}

objectdb::TNetXi* InstancierNatureSupport(TNetBaseQdr& B) {
  return InstancierSelon<ms::TXiNatureSupport, TGestionnaireArticlesInitiauxNatureSupport>(B, u"NATURESUPPORT",
                                                                                           &ClasseNetNatureSupport);
}

}  // namespace formats::shared

#include "formats/shared/NetTableQdr_NatureSupport.h"

namespace formats::shared {

using O = model::shared::TypeOrigineCreationNatureSupport;

O OrigineCreationNatureSupportDuLibelle(const String& ALibelle) {
  return OrigineDuLibelleAncien<O>(
      ALibelle,
      {{u"BMP", O::OCNS_Pre_BMP}, {u"CH", O::OCNS_Pre_CH}, {u"PEPS", O::OCNS_Pre_PEPS}, {u"SNB", O::OCNS_Pre_SNB}});
}

QUORVEL_TABLE_SELON(NatureSupport, u"NATURESUPPORT", TGestionnaireArticlesInitiauxNatureSupport,
                    ReglesFormatListePersonnelLues<TNetNatureSupportZKTAvant1500, TNetNatureSupportZKTAvant1600>())

}  // namespace formats::shared

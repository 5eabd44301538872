#include "formats/shared/NetTableQdr_Option.h"

namespace formats::shared {

namespace {
// This product's one older layout of each list, before 11.0.0, read by Ancienne.
template <class Xi, class Courante, class Ancienne>
objectdb::TNetXi* InstancierListe(TNetBaseQdr& ANetBase, const char16_t* ANomStocke) {
  return InstancierSelonRegles<Xi, Courante>(
      ANetBase, ANomStocke, {RegleLue<Ancienne>(TypeProduitQuorvel::Tzq_VELMARE, &VersionAvantDe<11, 0, 0>)});
}
}  // namespace

objectdb::TNetXi* InstancierLV1(TNetBaseQdr& ANetBase) {
  return InstancierListe<TXiLV1, TNetLV1, TNetLV1VLQAvant11_0_0>(ANetBase, u"LV1");
}

objectdb::TNetXi* InstancierOption(TNetBaseQdr& ANetBase) {
  return InstancierListe<TXiOption, TNetOption, TNetOptionVLQAvant11_0_0>(ANetBase, u"OPTION");
}

objectdb::TNetXi* InstancierOrientation(TNetBaseQdr& ANetBase) {
  return InstancierListe<TXiOrientation, TNetOrientation, TNetOrientationVLQAvant11_0_0>(ANetBase, u"ORIENTATION");
}

}  // namespace formats::shared

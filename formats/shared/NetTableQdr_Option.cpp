#include "formats/shared/NetTableQdr_Option.h"

namespace formats::shared {

using P = TypeProduitQuorvel;

// This product's one older layout of each list, before 11.0.0.
const std::vector<TRegleFormatQdr>& ReglesFormatLV1() {
  static const std::vector<TRegleFormatQdr> regles = {
      RegleLue<TNetLV1VLQAvant11_0_0>(P::Tzq_VELMARE, &VersionAvantDe<11, 0, 0>)};
  return regles;
}

const std::vector<TRegleFormatQdr>& ReglesFormatOption() {
  static const std::vector<TRegleFormatQdr> regles = {
      RegleLue<TNetOptionVLQAvant11_0_0>(P::Tzq_VELMARE, &VersionAvantDe<11, 0, 0>)};
  return regles;
}

objectdb::TNetXi* InstancierLV1(TNetBaseQdr& ANetBase) {
  return InstancierSelonRegles<TXiLV1, TNetLV1>(ANetBase, u"LV1", ReglesFormatLV1());
}

objectdb::TNetXi* InstancierOption(TNetBaseQdr& ANetBase) {
  return InstancierSelonRegles<TXiOption, TNetOption>(ANetBase, u"OPTION", ReglesFormatOption());
}

const std::vector<TRegleFormatQdr>& ReglesFormatOrientation() {
  static const std::vector<TRegleFormatQdr> regles = {
      RegleLue<TNetOrientationVLQAvant11_0_0>(P::Tzq_VELMARE, &VersionAvantDe<11, 0, 0>)};
  return regles;
}

objectdb::TNetXi* InstancierOrientation(TNetBaseQdr& ANetBase) {
  return InstancierSelonRegles<TXiOrientation, TNetOrientation>(ANetBase, u"ORIENTATION", ReglesFormatOrientation());
}

}  // namespace formats::shared

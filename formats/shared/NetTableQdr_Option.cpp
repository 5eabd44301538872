#include "formats/shared/NetTableQdr_Option.h"

namespace formats::shared {

namespace {

using P = TypeProduitQuorvel;

// This product's one older layout of a list, before 11.0.0.
std::vector<TRegleFormatQdr> ReglesAvant11(const char16_t* AClasse, TypeClasseNetXi (*ALecteur)() = nullptr) {
  return {{P::Tzq_VELMARE, [](const core::TypeVersion& v) { return VersionAvant(v, 11, 0, 0); }, AClasse, ALecteur}};
}

}  // namespace

const std::vector<TRegleFormatQdr>& ReglesFormatLV1() {
  static const auto regles = ReglesAvant11(u"TNetLV1VLQAvant11_0_0", &ClasseNetXi<TNetLV1VLQAvant11_0_0>);
  return regles;
}

const std::vector<TRegleFormatQdr>& ReglesFormatOption() {
  static const auto regles = ReglesAvant11(u"TNetOptionVLQAvant11_0_0", &ClasseNetXi<TNetOptionVLQAvant11_0_0>);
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
      {P::Tzq_VELMARE, [](const core::TypeVersion& v) { return VersionAvant(v, 11, 0, 0); },
       u"TNetOrientationVLQAvant11_0_0", &ClasseNetXi<TNetOrientationVLQAvant11_0_0>}};
  return regles;
}

objectdb::TNetXi* InstancierOrientation(TNetBaseQdr& ANetBase) {
  return InstancierSelonRegles<TXiOrientation, TNetOrientation>(ANetBase, u"ORIENTATION", ReglesFormatOrientation());
}

}  // namespace formats::shared

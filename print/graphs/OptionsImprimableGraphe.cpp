#include "print/graphs/OptionsImprimableGraphe.h"

#include <memory>

namespace print::graphs {

namespace {

constexpr core::StringView kTitre = u"TitrePage.Titre";
constexpr core::StringView kAvecTitre = u"TitrePage.AvecTitre";
constexpr core::StringView kSautAnticipe = u"AutoriserSautPageAnticipe";

}  // namespace

TOptionsImprimableListe::TOptionsImprimableListe() {
  FTitre.clear();
  FRenduTitre.FMargeTitre.FVals[1] = 0.5;
}

void TOptionsImprimableListe::LireProps(const TProprietes& AProps) {
  TOptionsImprimable::LireProps(AProps);
  LireSiPresent(AProps, kTitre, FTitre);
  LireSiPresent(AProps, kAvecTitre, FAvecTitre);
  LireSiPresent(AProps, kSautAnticipe, FAutoriserSautPageAnticipe);
}

void TOptionsImprimableListe::EcrireProps(TProprietes& AProps) const {
  TOptionsImprimable::EcrireProps(AProps);
  AProps.Affecter(u"TitrePage", std::make_unique<TProprietes>());
  AProps.Affecter(kTitre, FTitre);
  AProps.Affecter(kAvecTitre, FAvecTitre);
  AProps.Affecter(kSautAnticipe, FAutoriserSautPageAnticipe);
}

}  // namespace print::graphs

#include "print/graphs/OptionsImprimableGraphe.h"

#include <memory>

#include "model/params/Proprietes.h"

namespace print::graphs {

namespace {

constexpr core::StringView kTitre = u"TitrePage.Titre";
constexpr core::StringView kAvecTitre = u"TitrePage.AvecTitre";
constexpr core::StringView kSautAnticipe = u"AutoriserSautPageAnticipe";

template <class T>
void Lire(const TProprietes& P, core::StringView ACle, T& AChamp) {
  if (P.ProprieteExiste(ACle)) AChamp = P.Get(ACle, AChamp);
}

}  // namespace

TOptionsImprimableListe::TOptionsImprimableListe() {
  FTitre.clear();
  FRenduTitre.FMargeTitre.FVals[1] = 0.5;
}

void TOptionsImprimableListe::LireProps(const TProprietes& AProps) {
  TOptionsImprimable::LireProps(AProps);
  Lire(AProps, kTitre, FTitre);
  Lire(AProps, kAvecTitre, FAvecTitre);
  Lire(AProps, kSautAnticipe, FAutoriserSautPageAnticipe);
}

void TOptionsImprimableListe::EcrireProps(TProprietes& AProps) const {
  TOptionsImprimable::EcrireProps(AProps);
  AProps.Affecter(u"TitrePage", std::make_unique<TProprietes>());
  AProps.Affecter(kTitre, FTitre);
  AProps.Affecter(kAvecTitre, FAvecTitre);
  AProps.Affecter(kSautAnticipe, FAutoriserSautPageAnticipe);
}

}  // namespace print::graphs

#pragma once
// The print options of list printables and of graph printables: a page
// title that can be switched off, early page breaks, the text margins'
// widening, and how many graphs share one page.
#include "model/params/Proprietes.h"
#include "print/engine/OptionsImpression.h"

namespace print::graphs {

// Sets the field only when the key is in the tree.
template <class T>
void LireSiPresent(const TProprietes& AProps, core::StringView ACle, T& AChamp) {
  if (AProps.ProprieteExiste(ACle)) AChamp = AProps.Get(ACle, AChamp);
}

class TOptionsImprimableListe : public TOptionsImprimable {
 public:
  // An empty title, 0.5 (in the margin's unit) above it.
  TOptionsImprimableListe();
  // Each key is read only when present: a missing one keeps the field.
  void LireProps(const TProprietes& AProps) override;
  void EcrireProps(TProprietes& AProps) const override;

  bool FAvecTitre = true;                 // "TitrePage.AvecTitre"
  bool FAutoriserSautPageAnticipe = false;  // "AutoriserSautPageAnticipe"
  double FGonflageMargeTexteHorizontal = 0.2;
  double FGonflageMargeTexteVertical = 0.2;
};

class TOptionsImprimableGraphe : public TOptionsImprimableListe {
 public:
  Integer FNbGraphesMaxParPage = 1;
};

}  // namespace print::graphs

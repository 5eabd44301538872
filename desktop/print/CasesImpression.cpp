#include "desktop/print/CasesImpression.h"

#include <utility>

namespace desktop::print {

void CocherSansEvenement(desktop::widgets::TKxCustomCBRB& ACase, bool ACoche) {
  struct TRetour {
    desktop::widgets::TKxCustomCBRB& Case;
    std::function<void()> Clic;
    ~TRetour() { Case.OnClick = std::move(Clic); }
  } retour{ACase, std::exchange(ACase.OnClick, nullptr)};
  ACase.SetChecked(ACoche);
}

bool EstCaseCochee(const desktop::widgets::TKxCustomCBRB& ACase) { return ACase.Checked(); }

}  // namespace desktop::print

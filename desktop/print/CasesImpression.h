#pragma once
// The dialog utilities of the print windows: a box's state set without its
// click handler, and whether a check box is checked.
#include "desktop/widgets/KxCheckBox.h"

namespace desktop::print {

// Sets the radio button's or check box's state with OnClick detached for
// the time of the change (a radio button still unchecks its group).
void CocherSansEvenement(desktop::widgets::TKxCustomCBRB& ACase, bool ACoche);
bool EstCaseCochee(const desktop::widgets::TKxCustomCBRB& ACase);

}  // namespace desktop::print

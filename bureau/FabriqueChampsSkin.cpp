#include "bureau/FabriqueChampsSkin.h"

#include "bureau/KxbsSkinBoxCtrls.h"

namespace bureau {

QSpinBox* CreerSkinSpinEdit(QWidget* AParent) { return new TKxbsSkinSpinEdit(AParent); }

}  // namespace bureau

#include "bureau/FabriqueChampsSkin.h"

#include "bureau/KxbsSkinBoxCtrls.h"

namespace bureau {

QSpinBox* CreerSkinSpinEdit(QWidget* AParent) { return new TKxbsSkinSpinEdit(AParent); }

QLineEdit* CreerSkinEdit(QWidget* AParent) { return new TKxbsSkinEdit(AParent); }

QLineEdit* CreerSkinPasswordEdit(QWidget* AParent) { return new TKxbsSkinPasswordEdit(AParent); }

}  // namespace bureau

#pragma once
// The skinned spin edit made behind a plain QSpinBox pointer, for units that
// also include the rounded forms: the two event types named TNotifyEvent
// (KxPopupMenu.h and KxFlatBoutonImage.h) cannot meet in one unit. The
// skinned edit and password edit likewise, behind a QLineEdit pointer.
class QLineEdit;
class QSpinBox;
class QWidget;

namespace bureau {

QSpinBox* CreerSkinSpinEdit(QWidget* AParent);
QLineEdit* CreerSkinEdit(QWidget* AParent);
QLineEdit* CreerSkinPasswordEdit(QWidget* AParent);

}  // namespace bureau

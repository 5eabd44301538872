#pragma once
// The skinned entry fields over Qt's: the combo box that widens its list to
// its longest item, with silent setters for screens that fill it in code;
// its white drop-down list with the skinned scroll bar; the spin edit; the
// edit with its French context menu; the password edit; the numeric edit
// that takes "." for the decimal separator and reports an out-of-range value
// on focus loss; the scroll box in the skin's light colour. Each takes its
// skin lazily and paints its skin entry ("combobox", "edit", "scrollbox")
// under Qt's own text drawing.
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QScrollArea>
#include <QSpinBox>
#include <functional>

#include "desktop/widgets/KxPopupMenu.h"
#include "desktop/widgets/SkinnableSur.h"
#include "core/ChainesRessources.h"

namespace desktop::widgets {

extern const core::TRessourceChaine& RS_Annuler;
extern const core::TRessourceChaine& RS_Couper;
extern const core::TRessourceChaine& RS_Copier;
extern const core::TRessourceChaine& RS_Coller;
extern const core::TRessourceChaine& RS_Supprimer;
extern const core::TRessourceChaine& RS_SelectionnerTout;

using TEvenementChamp = std::function<void(QObject* ASender)>;

// The drop-down list of the combo box: white, with the skinned scroll bar.
class TKxbsPopupListBox : public QListView {
 public:
  explicit TKxbsPopupListBox(QWidget* AParent = nullptr);

 protected:
  void paintEvent(QPaintEvent* e) override;
};

class TKxbsSkinComboBox : public TSkinnableSur<QComboBox> {
 public:
  explicit TKxbsSkinComboBox(QWidget* AParent = nullptr);

  bool AutoListSize() const { return FAutoListSize; }
  void SetAutoListSize(bool v) { FAutoListSize = v; }
  // The drop-down list's width; 0: the combo box's.
  int ListWidth() const { return FListWidth; }
  TKxbsPopupListBox* Liste() const { return FListe; }
  // OnChange: the user picked an item (and ChangeIndex); OnClick: the
  // selection changed.
  void SetOnChange(TEvenementChamp e) { FOnChange = std::move(e); }
  void SetOnClick(TEvenementChamp e) { FOnClick = std::move(e); }

  // No item selected (the click fires), then no items.
  void Clear();
  // The same, the events detached.
  void InitClear();
  void InitAddStrComboBox(const QString& AItem);
  void InitIndex(int AIndex);
  // As InitIndex, then change and click.
  void ChangeIndex(int AIndex);
  int FindItem(const QString& AItem) const;
  int SelectItem(const QString& AItem);
  // The widest item + 20, in the list's font or the skin's.
  int CalcListWidth() const;
  // The list's width for the next drop-down.
  void DropDown();
  void showPopup() override;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  // Detaches the change and click handlers, put back however the scope ends.
  class TEvenementsCoupes;
  TKxbsPopupListBox* FListe;
  bool FAutoListSize = true;
  int FListWidth = 0;
  TEvenementChamp FOnChange, FOnClick;
};

class TKxbsSkinSpinEdit : public TSkinnableSur<QSpinBox> {
 public:
  explicit TKxbsSkinSpinEdit(QWidget* AParent = nullptr);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
};

class TKxbsSkinEdit : public TSkinnableSur<QLineEdit> {
 public:
  explicit TKxbsSkinEdit(QWidget* AParent = nullptr);
  ~TKxbsSkinEdit() override;
  // The context menu, made anew (the previous one freed) at each request.
  TKxSkinPopupMenu* CreerMenuSysteme();
  TKxSkinPopupMenu* MenuSysteme() const { return FMenu; }

 protected:
  void contextMenuEvent(QContextMenuEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  // The caret and the visible text back to the start.
  void RetourDebut();

 private:
  QPointer<TKxSkinPopupMenu> FMenu;
};

class TKxbsSkinPasswordEdit : public TKxbsSkinEdit {
 public:
  explicit TKxbsSkinPasswordEdit(QWidget* AParent = nullptr);
};

enum class TTypeValeur : uint8_t { vtInteger, vtFloat };

class TKxbsSkinNumericEdit : public TKxbsSkinEdit {
 public:
  explicit TKxbsSkinNumericEdit(QWidget* AParent = nullptr);

  double MinValue() const { return FMin; }
  void SetMinValue(double v) { FMin = v; }
  double MaxValue() const { return FMax; }
  void SetMaxValue(double v) { FMax = v; }
  TTypeValeur ValueType() const { return FType; }
  void SetValueType(TTypeValeur v) { FType = v; }
  // The text's number, or the last good one.
  double Value() const { return FValeur; }
  void SetValue(double v);
  void SetOnChange(TEvenementChamp e) { FOnChange = std::move(e); }
  void SetOnAutoCorrectionMinMax(TEvenementChamp e) { FOnAutoCorrectionMinMax = std::move(e); }
  // Sets the text without the change event.
  void InitText(const QString& ATexte);
  // The text read as the value type, with the fixed French locale.
  bool Lire(const QString& ATexte, double& AValeur) const;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;

 private:
  QString Texte(double AValeur) const;
  double FMin = 0, FMax = 0, FValeur = 0;
  TTypeValeur FType = TTypeValeur::vtInteger;
  TEvenementChamp FOnChange, FOnAutoCorrectionMinMax;
};

class TKxbsSkinScrollBox : public TSkinnableSur<QScrollArea> {
 public:
  explicit TKxbsSkinScrollBox(QWidget* AParent = nullptr);
  // The skin's light colour becomes the box's.
  void InitialiserCouleurFond(TKxbsSkinData* ASkinData);

 protected:
  bool event(QEvent* e) override;
};

}  // namespace desktop::widgets

#pragma once
// The generic input dialog: the one control that suits a value's kind (a
// line edit, the numeric field, a combo of names, check boxes for a set's
// named members, a date picker), shown modally for one call of SaisirValeur.
// The value is written back only when the user accepts and the input reads.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <memory>
#include <vector>

#include "core/Types.h"
#include "model/params/Proprietes.h"

namespace desktop::screens {

enum class TypeTypeASaisir : uint8_t { tasInteger, tasCardinal, tasInt64, tasExtended, tasString, tasSetOf, tasTDateTime };

// The numeric field: a line edit that takes what its picture mask and kind
// allow as typed ("######,####": six digits, the separator, four).
class TEditNumerique : public QLineEdit {
 public:
  explicit TEditNumerique(QWidget* AParent);
  // Whole numbers only, or a decimal separator allowed.
  void SetEntier(bool AEntier);
  bool Entier() const { return FEntier; }
  // The text's number; false when it holds none.
  bool Lire(long double& AValeur) const;
  void Ecrire(long double AValeur);
  static const core::String& Masque();

 private:
  bool FEntier = true;
};

class TFicheDeSaisieDiverse : public QDialog {
 public:
  explicit TFicheDeSaisieDiverse(QWidget* AParent = nullptr);
  ~TFicheDeSaisieDiverse() override;

  // Stores the kind, the names and the size, hides every input control, then
  // shows and fills the one the kind asks for from AValeur's storage.
  void PreparerSaisie(const void* AValeur, core::Integer ATaille, const std::vector<core::String>& AListeValeurs,
                      TypeTypeASaisir ATypeASaisir);
  // Writes the input into AValeur's storage; false (nothing written) when it
  // does not read.
  bool LireSaisie(void* AValeur) const;

  TypeTypeASaisir TypeASaisir() const { return FTypeASaisir; }
  QWidget* ControlFocused() const { return FControlFocused; }
  const std::vector<std::unique_ptr<QCheckBox>>& ListeCB() const { return FListeCB; }
  bool AvecListeValeurs() const { return !FListeValeurs.empty(); }

  QWidget* PanelScrollBox;
  QScrollArea* ScrollBoxSaisie;
  QLineEdit* EditChaine;
  QDateEdit* EditDate;
  QComboBox* ComboSaisie;
  TEditNumerique* EditNumerique;
  QWidget* Panel;
  QPushButton* BtnAnnuler;
  QPushButton* BtnFermer;

 protected:
  void showEvent(QShowEvent* AEvenement) override;

 private:
  // Where an input control goes inside the scroll box.
  QRect ZoneSaisie(int ATop, int AHauteur) const;
  void Montrer(QWidget* AControle, bool AFocus);

  TypeTypeASaisir FTypeASaisir = TypeTypeASaisir::tasString;
  std::vector<core::String> FListeValeurs;
  QWidget* FControlFocused = nullptr;
  core::Integer FTaille = 0;
  std::vector<std::unique_ptr<QCheckBox>> FListeCB;
};

// The input dialog over AValeur's storage (Integer, Cardinal, Int64, long
// double, String, the first ATaille bytes of a set, TDateTime by the kind);
// written only when the answer is true. AParent: the window it is centred on.
bool SaisirValeur(void* AValeur, const core::String& ACaption, QWidget* AParent, core::Integer ATaille,
                  const std::vector<core::String>& AListeValeurs, TypeTypeASaisir ATypeASaisir);
// A tree value entered by its kind; false, untouched, for a Boolean, a
// sub-tree or a blob, or when the user does not accept.
bool SaisirValeurProp(model::params::TProprietes::TypeValeurProp& AValeurSaisie, const core::String& ACaption,
                      QWidget* AParent, const std::vector<core::String>& AListeValeurs);

}  // namespace desktop::screens

#pragma once
// In-place entry fields: a field shown exactly over a cell or a rectangle
// takes the focus, and a local event loop runs until the edit state says
// the user validated or cancelled. The text stays UTF-16 from the caller to
// the field and back.
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRect>
#include <QToolButton>
#include <QWidget>
#include <exception>

#include "core/Types.h"
#include "desktop/rules/EtatSaisie.h"
#include "desktop/rules/MasqueSaisie.h"

namespace desktop::widgets {

class TZkTCustomAbstractList;

// Whether a key validates the edit, and with which final key. AEstAGauche /
// AEstADroite: nothing selected and the caret at the start / end.
using TypeFctTestToucheDeValidation = bool (*)(int AKey, Qt::KeyboardModifiers AShift, bool AEstAGauche,
                                               bool AEstADroite, desktop::rules::TypeToucheDeValidation& AToucheFinale);
bool ValidationParRetour(int AKey, Qt::KeyboardModifiers, bool, bool, desktop::rules::TypeToucheDeValidation& AToucheFinale);
bool ValidationParRetourOuTabulation(int AKey, Qt::KeyboardModifiers, bool, bool,
                                     desktop::rules::TypeToucheDeValidation& AToucheFinale);

using desktop::rules::TNumericDataType;
using desktop::rules::TSimpleDataType;

class TChampsSaisieSimple : public QLineEdit, public desktop::rules::IChampSaisieCourant {
 public:
  TChampsSaisieSimple(QWidget* AOwner, bool AAvecBordures);
  ~TChampsSaisieSimple() override;

  bool FSaisieObligatoire = false;
  TypeFctTestToucheDeValidation FFonctionTestValidation = ValidationParRetour;
  desktop::rules::TypeToucheDeValidation FToucheFinale = desktop::rules::TypeToucheDeValidation::tvAucune;
  // The kind of value typed; all is selected when the field is entered with AutoSelect.
  TSimpleDataType FDataType = TSimpleDataType::sftString;
  bool AutoSelect = false;

  bool EstVisible() const override { return isVisible(); }
  void SortirSiPossible(bool AOnValide) override;
  // An empty rectangle hides the field; else it is placed over it, shown and focused.
  virtual void PlacerChamp(const QRect& ARect, bool ARedessiner);
  virtual void Move(const QRect& ALoc) { PlacerChamp(ALoc, true); }
  // The trimmed text.
  QString Texte() const { return text().trimmed(); }

 protected:
  bool event(QEvent* AEvenement) override;
  void keyPressEvent(QKeyEvent* AEvenement) override;
  void focusInEvent(QFocusEvent* AEvenement) override;
  void focusOutEvent(QFocusEvent* AEvenement) override;
  // Characters a field refuses or changes before typing; true when handled.
  virtual bool FiltrerCaractere(QKeyEvent* AEvenement);
  // Whether the text the typing would give fits the field's kind.
  virtual bool Accepte(const QString& AApres) const;
  // Types AChaine in place of the selection when the result is accepted; true in every case.
  bool InsererSiAccepte(const QString& AChaine);
  bool VideEtObligatoire() const { return FSaisieObligatoire && Texte().isEmpty(); }
  virtual int LargeurReduite(const QRect& ARect) const { return ARect.width() - 1; }
  void Sortir();
};

class TChampsSaisieNumerique : public TChampsSaisieSimple {
 public:
  TChampsSaisieNumerique(QWidget* AOwner, bool AAvecBoutons);
  ~TChampsSaisieNumerique() override;

  bool FAutoriseValeurNegative = false;
  TNumericDataType FNumericDataType = TNumericDataType::nftReal;
  void DefinirMasque(const core::String& APictureMask);
  void Move(const QRect& ALoc) override;
  QToolButton* BoutonPlus() const { return FPlus; }
  QToolButton* BoutonMoins() const { return FMoins; }
  static QChar SeparateurDecimal();

 protected:
  bool FiltrerCaractere(QKeyEvent* AEvenement) override;
  bool Accepte(const QString& AApres) const override;
  int LargeurReduite(const QRect& ARect) const override;

 private:
  void Pas(int ASens);
  desktop::rules::TMasqueNumerique FMasque;
  QToolButton* FPlus = nullptr;
  QToolButton* FMoins = nullptr;
};

// The routine that replaces the application's during an edit.
void SurExceptionSaisie(std::exception_ptr AException);

bool SaisirDansCellule(TZkTCustomAbstractList& AListe, TSimpleDataType ADataType, core::Integer ACol,
                       core::Integer ARow, core::Integer AMaxLength, bool AAutoSelect, bool ASaisieObligatoire,
                       TypeFctTestToucheDeValidation AFonctionTest, desktop::rules::TypeToucheDeValidation& AToucheFinale,
                       core::String& ATexte);
bool SaisirDansRectangle(QWidget& AOwner, TSimpleDataType ADataType, const QRect& ARect, core::Integer AMaxLength,
                         bool AAutoSelect, bool ASaisieObligatoire, bool AAvecBordures,
                         TypeFctTestToucheDeValidation AFonctionTest, desktop::rules::TypeToucheDeValidation& AToucheFinale,
                         core::String& ATexte);
bool SaisirNombreDansRectangle(QWidget& AOwner, TNumericDataType ADataType, const QRect& ARect, const core::String& APictureMask,
                               bool AAvecBoutons, bool AAutoSelect, bool ASaisieObligatoire,
                               TypeFctTestToucheDeValidation AFonctionTest, desktop::rules::TypeToucheDeValidation& AToucheFinale,
                               core::String& ATexte, bool AAutoriseValeurNegative);

}  // namespace desktop::widgets

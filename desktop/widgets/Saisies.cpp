#include "desktop/widgets/Saisies.h"

#include <QApplication>
#include <QEventLoop>
#include <QLocale>
#include <QPainter>
#include <memory>

#include "desktop/widgets/ApplicationBureau.h"
#include "desktop/widgets/ZkTAbstractList.h"

namespace desktop::widgets {

using desktop::rules::EtatSaisie;
using desktop::rules::TypeToucheDeValidation;

bool ValidationParRetour(int AKey, Qt::KeyboardModifiers, bool, bool, TypeToucheDeValidation& AToucheFinale) {
  if (AKey != Qt::Key_Return && AKey != Qt::Key_Enter) return false;
  AToucheFinale = TypeToucheDeValidation::tvRetour;
  return true;
}

bool ValidationParRetourOuTabulation(int AKey, Qt::KeyboardModifiers AShift, bool AGauche, bool ADroite,
                                     TypeToucheDeValidation& AToucheFinale) {
  if (AKey == Qt::Key_Tab || AKey == Qt::Key_Backtab) {
    AToucheFinale = TypeToucheDeValidation::tvTabulationAvant;
    return true;
  }
  return ValidationParRetour(AKey, AShift, AGauche, ADroite, AToucheFinale);
}

TChampsSaisieSimple::TChampsSaisieSimple(QWidget* AOwner, bool AAvecBordures) : QLineEdit(AOwner) {
  hide();
  EtatSaisie = 0;
  setFrame(AAvecBordures);
}

TChampsSaisieSimple::~TChampsSaisieSimple() {
  if (desktop::rules::ChampsSaisieSimpleCourant == this) desktop::rules::ChampsSaisieSimpleCourant = nullptr;
  if (desktop::rules::ChampsSaisieNumeriqueCourant == this) desktop::rules::ChampsSaisieNumeriqueCourant = nullptr;
}

void TChampsSaisieSimple::SortirSiPossible(bool AOnValide) {
  if (AOnValide && !VideEtObligatoire())
    EtatSaisie |= desktop::rules::esValidee | desktop::rules::esSortie;
  else
    EtatSaisie |= desktop::rules::esAbandonnee;
}

void TChampsSaisieSimple::PlacerChamp(const QRect& ARect, bool ARedessiner) {
  if (ARect.isEmpty()) {
    hide();
    return;
  }
  const bool redessiner = ARedessiner || !isVisible();
  setGeometry(ARect.left(), ARect.top(), LargeurReduite(ARect), ARect.height() - 1);
  setTextMargins(2, 0, 2, 0);
  show();
  if (redessiner) update();
  setFocus(Qt::OtherFocusReason);
  if (AutoSelect) selectAll();
}

void TChampsSaisieSimple::focusInEvent(QFocusEvent* AEvenement) {
  QLineEdit::focusInEvent(AEvenement);
  if (AutoSelect) selectAll();
}

bool TChampsSaisieSimple::Accepte(const QString& AApres) const {
  return desktop::rules::TexteConformeType(FDataType, AApres.toStdU16String(),
                               TChampsSaisieNumerique::SeparateurDecimal().unicode());
}

bool TChampsSaisieSimple::InsererSiAccepte(const QString& AChaine) {
  QString apres = text();
  int debut = cursorPosition(), longueur = 0;
  if (hasSelectedText()) {
    debut = selectionStart();
    longueur = selectedText().size();
  }
  apres.replace(debut, longueur, AChaine);
  if (maxLength() > 0 && apres.size() > maxLength()) return true;
  if (Accepte(apres)) insert(AChaine);
  return true;
}

bool TChampsSaisieSimple::FiltrerCaractere(QKeyEvent* AEvenement) {
  const QString t = AEvenement->text();
  if (FDataType == TSimpleDataType::sftString || t.isEmpty() || t.front().category() == QChar::Other_Control)
    return false;
  char16_t vrai = 0, faux = 0;
  if (desktop::rules::LettresBooleennes(FDataType, vrai, faux)) {
    // One letter, in capitals, in place of the one there.
    const QString lettre = t.toUpper();
    if (Accepte(lettre)) setText(lettre);
    return true;
  }
  return InsererSiAccepte(t);
}

bool TChampsSaisieSimple::event(QEvent* AEvenement) {
  if (AEvenement->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(AEvenement);
    if (k->key() == Qt::Key_Escape) {
      EtatSaisie |= desktop::rules::esAbandonnee;
      k->accept();
      return true;
    }
    if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
      auto touche = FToucheFinale;
      const bool rien = !hasSelectedText();
      if (FFonctionTestValidation &&
          FFonctionTestValidation(k->key(), k->modifiers(), rien && cursorPosition() == 0,
                                  rien && cursorPosition() == text().size(), touche)) {
        keyPressEvent(k);
        return true;
      }
    }
  }
  return QLineEdit::event(AEvenement);
}

void TChampsSaisieSimple::keyPressEvent(QKeyEvent* AEvenement) {
  const int key = AEvenement->key();
  if (key == Qt::Key_Escape) {
    EtatSaisie |= desktop::rules::esAbandonnee;
    return;
  }
  const bool rien = !hasSelectedText();
  auto touche = FToucheFinale;
  if (FFonctionTestValidation && FFonctionTestValidation(key, AEvenement->modifiers(), rien && cursorPosition() == 0,
                                                         rien && cursorPosition() == text().size(), touche)) {
    if (VideEtObligatoire()) return;
    FToucheFinale = touche;
    EtatSaisie |= desktop::rules::esValidee;
    return;
  }
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    if (!VideEtObligatoire()) EtatSaisie |= desktop::rules::esValidee;
    return;
  }
  if (FiltrerCaractere(AEvenement)) return;
  QLineEdit::keyPressEvent(AEvenement);
}

void TChampsSaisieSimple::Sortir() {
  if (EtatSaisie == 0)
    EtatSaisie |= VideEtObligatoire() ? desktop::rules::esAbandonnee : (desktop::rules::esValidee | desktop::rules::esSortie);
  else if ((EtatSaisie & desktop::rules::esSortie) && VideEtObligatoire())
    EtatSaisie = desktop::rules::esAbandonnee;
}

void TChampsSaisieSimple::focusOutEvent(QFocusEvent*) { Sortir(); }

TChampsSaisieNumerique::TChampsSaisieNumerique(QWidget* AOwner, bool AAvecBoutons)
    : TChampsSaisieSimple(AOwner, false) {
  if (AAvecBoutons) {
    // Two small buttons sharing the field; they never take the focus away.
    for (QToolButton** b : {&FPlus, &FMoins}) {
      *b = new QToolButton(AOwner);
      (*b)->setFocusPolicy(Qt::NoFocus);
      (*b)->setFocusProxy(this);
      (*b)->setAutoRepeat(true);
      (*b)->hide();
    }
    FPlus->setArrowType(Qt::UpArrow);
    FMoins->setArrowType(Qt::DownArrow);
    QObject::connect(FPlus, &QToolButton::clicked, this, [this] { Pas(1); });
    QObject::connect(FMoins, &QToolButton::clicked, this, [this] { Pas(-1); });
  }
}

TChampsSaisieNumerique::~TChampsSaisieNumerique() {
  delete FPlus;
  delete FMoins;
}

QChar TChampsSaisieNumerique::SeparateurDecimal() {
  const QString s = QLocale().decimalPoint();
  return s.isEmpty() ? QChar(u'.') : s.front();
}

void TChampsSaisieNumerique::DefinirMasque(const core::String& APictureMask) {
  FMasque = desktop::rules::LireMasqueNumerique(APictureMask);
}

int TChampsSaisieNumerique::LargeurReduite(const QRect& ARect) const {
  const int l = ARect.width() - 1;
  return FPlus ? l - (ARect.height() - 1) / 2 : l;
}

bool TChampsSaisieNumerique::FiltrerCaractere(QKeyEvent* AEvenement) {
  QString t = AEvenement->text();
  if (t.isEmpty() || t.front().category() == QChar::Other_Control) return false;
  if (t == QStringLiteral("-") && !FAutoriseValeurNegative) return true;
  if (t == QStringLiteral(".")) t = QString(SeparateurDecimal());
  // A character the mask or the kind refuses is not typed.
  return InsererSiAccepte(t);
}

bool TChampsSaisieNumerique::Accepte(const QString& AApres) const {
  const core::String apres = AApres.toStdU16String();
  const char16_t sep = SeparateurDecimal().unicode();
  return desktop::rules::TexteConformeMasque(FMasque, apres, sep, FAutoriseValeurNegative) &&
         desktop::rules::TexteConformeType(FNumericDataType, apres, sep, FAutoriseValeurNegative);
}

void TChampsSaisieNumerique::Pas(int ASens) {
  const QChar sep = SeparateurDecimal();
  QString t = text();
  const int p = t.indexOf(sep);
  const QString entier = p < 0 ? t : t.left(p);
  const QString reste = p < 0 ? QString() : t.mid(p);
  long long v = entier.toLongLong() + ASens;
  if (v < 0 && !FAutoriseValeurNegative) v = 0;
  const QString nouveau = QString::number(v) + reste;
  if (Accepte(nouveau)) setText(nouveau);
}

void TChampsSaisieNumerique::Move(const QRect& ALoc) {
  PlacerChamp(ALoc, true);
  if (!FPlus) return;
  const int h = height() / 2 - 1;
  const int x = geometry().left() + width(), y = geometry().top() - 1;
  FPlus->setGeometry(x, y, h, (height() + 2) / 2);
  FMoins->setGeometry(x, y + (height() + 2) / 2, h, (height() + 2) - (height() + 2) / 2);
}

void SurExceptionSaisie(std::exception_ptr AException) {
  EtatSaisie |= desktop::rules::esErreur;
  AfficherExceptionApplication(AException);
}

namespace {

// The field's modal run: the edit's exception routine in place, the loop
// until the edit state is not empty, the previous routine always back.
void Boucler() {
  TRoutineExceptionApplication precedente = RoutineExceptionApplication();
  struct Retablir {
    TRoutineExceptionApplication& R;
    TRoutineExceptionApplication P;
    ~Retablir() { R = std::move(P); }
  } retablir{RoutineExceptionApplication(), std::move(precedente)};
  RoutineExceptionApplication() = SurExceptionSaisie;
  QEventLoop boucle;
  while (EtatSaisie == 0) NotifierSousGarde([&] {
      boucle.processEvents(QEventLoop::WaitForMoreEvents);
      return true;
    });
}

}  // namespace

bool SaisirDansCellule(TZkTCustomAbstractList& AListe, TSimpleDataType ADataType, core::Integer ACol, core::Integer ARow,
                       core::Integer AMaxLength, bool AAutoSelect, bool ASaisieObligatoire,
                       TypeFctTestToucheDeValidation AFonctionTest, TypeToucheDeValidation& AToucheFinale,
                       core::String& ATexte) {
  auto champ = std::make_unique<TChampsSaisieSimple>(AListe.viewport(), false);
  desktop::rules::ChampsSaisieSimpleCourant = champ.get();
  QFont police = AListe.font();
  champ->setFont(police);
  QPalette p = champ->palette();
  p.setColor(QPalette::Text, Qt::black);
  champ->setPalette(p);
  champ->FDataType = ADataType;
  champ->setMaxLength(AMaxLength == 0 ? 255 : static_cast<int>(AMaxLength));
  champ->selectAll();
  champ->setText(QString::fromStdU16String(ATexte));
  champ->AutoSelect = AAutoSelect;
  champ->FSaisieObligatoire = ASaisieObligatoire;
  champ->FFonctionTestValidation = AFonctionTest ? AFonctionTest : ValidationParRetour;
  const platform::TRect r = AListe.CellRect(ACol, ARow);
  champ->Move(QRect(r.Left, r.Top, r.Right - r.Left, AListe.HauteurLigne(ARow)));
  Boucler();
  AToucheFinale = champ->FToucheFinale;
  if ((EtatSaisie & desktop::rules::esSortie) && champ->FSaisieObligatoire && champ->Texte().isEmpty())
    EtatSaisie = desktop::rules::esAbandonnee;
  const bool ok = !(EtatSaisie & desktop::rules::esAbandonnee) && (EtatSaisie & desktop::rules::esValidee) && !(EtatSaisie & desktop::rules::esErreur);
  if (ok) ATexte = champ->Texte().toStdU16String();
  desktop::rules::ChampsSaisieSimpleCourant = nullptr;
  return ok;
}

namespace {

template <class TChamp>
bool SaisirRectangle(std::unique_ptr<TChamp> champ, const QRect& ARect, bool ASaisieObligatoire,
                     TypeFctTestToucheDeValidation AFonctionTest, TypeToucheDeValidation& AToucheFinale,
                     core::String& ATexte, const std::function<void()>& AApresPlacement,
                     const std::function<void()>& AAvantMasquer) {
  champ->setText(QString::fromStdU16String(ATexte));
  champ->FSaisieObligatoire = ASaisieObligatoire;
  champ->FFonctionTestValidation = AFonctionTest ? AFonctionTest : ValidationParRetour;
  champ->Move(ARect);
  if (AApresPlacement) AApresPlacement();
  Boucler();
  if (AAvantMasquer) AAvantMasquer();
  champ->hide();
  AToucheFinale = champ->FToucheFinale;
  const bool ok = !(EtatSaisie & desktop::rules::esAbandonnee) && (EtatSaisie & desktop::rules::esValidee) && !(EtatSaisie & desktop::rules::esErreur);
  if (ok) ATexte = champ->Texte().toStdU16String();
  return ok;
}

}  // namespace

bool SaisirDansRectangle(QWidget& AOwner, TSimpleDataType ADataType, const QRect& ARect, core::Integer AMaxLength,
                         bool AAutoSelect, bool ASaisieObligatoire, bool AAvecBordures,
                         TypeFctTestToucheDeValidation AFonctionTest, TypeToucheDeValidation& AToucheFinale,
                         core::String& ATexte) {
  // A second edit does not nest: the running one ends, validated.
  if (desktop::rules::TerminerSaisieEnCellule(false)) return false;
  auto champ = std::make_unique<TChampsSaisieSimple>(&AOwner, AAvecBordures);
  TChampsSaisieSimple* c = champ.get();
  desktop::rules::ChampsSaisieSimpleCourant = c;
  c->setFont(AOwner.font());
  c->FDataType = ADataType;
  if (AMaxLength > 0) c->setMaxLength(static_cast<int>(AMaxLength));
  c->setSelection(0, static_cast<int>(AMaxLength));
  c->AutoSelect = AAutoSelect;
  const bool ok = SaisirRectangle(std::move(champ), ARect, ASaisieObligatoire, AFonctionTest, AToucheFinale, ATexte,
                                  nullptr, nullptr);
  desktop::rules::ChampsSaisieSimpleCourant = nullptr;
  return ok;
}

bool SaisirNombreDansRectangle(QWidget& AOwner, TNumericDataType ADataType, const QRect& ARect,
                               const core::String& APictureMask,
                               bool AAvecBoutons, bool AAutoSelect, bool ASaisieObligatoire,
                               TypeFctTestToucheDeValidation AFonctionTest, TypeToucheDeValidation& AToucheFinale,
                               core::String& ATexte, bool AAutoriseValeurNegative) {
  if (desktop::rules::TerminerSaisieEnCellule(false)) return false;
  auto champ = std::make_unique<TChampsSaisieNumerique>(&AOwner, AAvecBoutons);
  TChampsSaisieNumerique* c = champ.get();
  desktop::rules::ChampsSaisieNumeriqueCourant = c;
  c->setFont(AOwner.font());
  c->DefinirMasque(APictureMask);
  c->FNumericDataType = ADataType;
  c->FAutoriseValeurNegative = AAutoriseValeurNegative;
  c->AutoSelect = AAutoSelect;
  const auto boutons = [c](bool AMontrer) {
    for (QToolButton* b : {c->BoutonPlus(), c->BoutonMoins()})
      if (b) {
        if (AMontrer) {
          b->show();
        } else {
          b->raise();
          b->hide();
        }
      }
  };
  const bool ok = SaisirRectangle(
      std::move(champ), ARect, ASaisieObligatoire, AFonctionTest, AToucheFinale, ATexte,
      [&] {
        c->selectAll();
        boutons(true);
      },
      [&] { boutons(false); });
  if (ok) ATexte = desktop::rules::SeparateurLocal(ATexte, TChampsSaisieNumerique::SeparateurDecimal().unicode());
  desktop::rules::ChampsSaisieNumeriqueCourant = nullptr;
  return ok;
}

}  // namespace desktop::widgets

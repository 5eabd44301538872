#include "desktop/widgets/KxbsSkinBoxCtrls.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QScrollBar>

#include "desktop/widgets/KxPopupMenu.h"
#include "desktop/widgets/KxbsSkinButton.h"
#include "desktop/widgets/KxbsSkinCtrls.h"
#include "desktop/widgets/KxbsSkinData.h"
#include "desktop/widgets/StyleSkin.h"

namespace desktop::widgets {

const core::TRessourceChaine& RS_Annuler =
    core::DeclarerRessourceChaine({core::kModuleProgramme, 64571, u"KxbsUtils_RS_Annuler", u"Annuler"});
const core::TRessourceChaine& RS_Couper =
    core::DeclarerRessourceChaine({core::kModuleProgramme, 64572, u"KxbsUtils_RS_Couper", u"Couper"});
const core::TRessourceChaine& RS_Copier =
    core::DeclarerRessourceChaine({core::kModuleProgramme, 64573, u"KxbsUtils_RS_Copier", u"Copier"});
const core::TRessourceChaine& RS_Coller =
    core::DeclarerRessourceChaine({core::kModuleProgramme, 64574, u"KxbsUtils_RS_Coller", u"Coller"});
const core::TRessourceChaine& RS_Supprimer =
    core::DeclarerRessourceChaine({core::kModuleProgramme, 64575, u"KxbsUtils_RS_Supprimer", u"Supprimer"});
const core::TRessourceChaine& RS_SelectionnerTout = core::DeclarerRessourceChaine(
    {core::kModuleProgramme, 64576, u"KxbsUtils_RS_SelectionnerTout", u"S\u00E9lectionner tout"});

namespace {

constexpr int kHauteurChamp = 17;

QString Chaine(const core::TRessourceChaine& r) {
  const core::String s = core::ChargerChaine(r);
  return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

// The field's skin entry under its text; false without one.
bool PeindreEntree(QWidget* AChamp, TKxCustomSkinnable& ASkinnable, core::StringView ANom) {
  ASkinnable.InitSiNecessaire();
  TKxbsSkinData* s = ASkinnable.GetKxSkinData();
  if (!s || s->Vide()) return false;
  const desktop::rules::TEntreeSkin* e = s->Entree(ANom);
  if (!e) return false;
  QPainter p(AChamp);
  return TStyleSkin::DessinerEntree(p, *s, *e, AChamp->isEnabled() ? TEtatSkin::Normal : TEtatSkin::Desactive,
                                    AChamp->rect());
}

// Qt's own panel is left out where the skin paints it.
void Transparent(QWidget* AChamp, bool ASkin) {
  const QBrush voulu = ASkin ? QBrush(Qt::transparent) : QApplication::palette(AChamp).base();
  if (AChamp->palette().base() == voulu) return;
  QPalette p = AChamp->palette();
  p.setBrush(QPalette::Base, voulu);
  AChamp->setPalette(p);
}

}  // namespace

// ---- drop-down list

TKxbsPopupListBox::TKxbsPopupListBox(QWidget* AParent) : QListView(AParent) {
  setVerticalScrollBar(new TKxbsSkinScrollBar(Qt::Vertical, this));
  QPalette p = palette();
  p.setColor(QPalette::Base, Qt::white);
  setPalette(p);
}

void TKxbsPopupListBox::paintEvent(QPaintEvent* e) {
  {
    QPainter p(viewport());
    p.fillRect(viewport()->rect(), Qt::white);
  }
  QListView::paintEvent(e);
}

// ---- combo box

class TKxbsSkinComboBox::TEvenementsCoupes {
 public:
  explicit TEvenementsCoupes(TKxbsSkinComboBox& c)
      : FCombo(c), FChange(std::move(c.FOnChange)), FClick(std::move(c.FOnClick)) {
    c.FOnChange = nullptr;
    c.FOnClick = nullptr;
  }
  ~TEvenementsCoupes() {
    FCombo.FOnChange = std::move(FChange);
    FCombo.FOnClick = std::move(FClick);
  }
  TEvenementsCoupes(const TEvenementsCoupes&) = delete;
  TEvenementsCoupes& operator=(const TEvenementsCoupes&) = delete;

 private:
  TKxbsSkinComboBox& FCombo;
  TEvenementChamp FChange, FClick;
};

TKxbsSkinComboBox::TKxbsSkinComboBox(QWidget* AParent) : TSkinnableSur(AParent), FListe(new TKxbsPopupListBox) {
  setView(FListe);
  resize(width(), kHauteurChamp);
  connect(this, &QComboBox::currentIndexChanged, this, [this] {
    if (FOnClick) FOnClick(this);
  });
  connect(this, &QComboBox::activated, this, [this] {
    if (FOnChange) FOnChange(this);
  });
}

void TKxbsSkinComboBox::Clear() {
  setCurrentIndex(-1);
  clear();
}

void TKxbsSkinComboBox::InitClear() {
  TEvenementsCoupes coupes(*this);
  Clear();
}

void TKxbsSkinComboBox::InitAddStrComboBox(const QString& AItem) {
  TEvenementsCoupes coupes(*this);
  addItem(AItem);
}

void TKxbsSkinComboBox::InitIndex(int AIndex) {
  TEvenementsCoupes coupes(*this);
  // An index outside the items selects nothing, as the list does.
  setCurrentIndex(AIndex >= 0 && AIndex < count() ? AIndex : -1);
}

void TKxbsSkinComboBox::ChangeIndex(int AIndex) {
  InitIndex(AIndex);
  if (FOnChange) FOnChange(this);
  if (FOnClick) FOnClick(this);
}

// The list's search ignores case, as the platform's string lists do.
int TKxbsSkinComboBox::FindItem(const QString& AItem) const { return findText(AItem, Qt::MatchFixedString); }

int TKxbsSkinComboBox::SelectItem(const QString& AItem) {
  const int i = FindItem(AItem);
  if (i >= 0) setCurrentIndex(i);
  return i;
}

int TKxbsSkinComboBox::CalcListWidth() const {
  QFont police = FListe->font();
  TKxbsSkinData* s = const_cast<TKxbsSkinComboBox*>(this)->FSkinnable.GetKxSkinData();
  if (const desktop::rules::TEntreeSkin* e = s && !s->Vide() ? s->Entree(u"combobox") : nullptr; e && !e->Polices.empty()) {
    const desktop::rules::TPoliceSkin& f = e->Polices.front();
    police = QFont(QString::fromUtf16(f.Nom.data(), static_cast<qsizetype>(f.Nom.size())), f.Taille);
    police.setBold(f.Gras);
    police.setItalic(f.Italique);
  }
  const QFontMetrics fm(police);
  int largeur = 0;
  for (int i = 0; i < count(); ++i) largeur = std::max(largeur, fm.horizontalAdvance(itemText(i)));
  return largeur + 20;
}

void TKxbsSkinComboBox::DropDown() {
  if (!FAutoListSize) return;
  FListWidth = CalcListWidth();
  if (width() >= FListWidth)
    FListWidth = 0;
  else if (count() > maxVisibleItems())
    FListWidth += FListe->verticalScrollBar()->sizeHint().width();
  FListWidth = std::min(FListWidth, 3 * width());
}

void TKxbsSkinComboBox::showPopup() {
  DropDown();
  QComboBox::showPopup();
  // Qt sizes its list to the items: the width computed above wins.
  QWidget* cadre = FListe->window();
  if (cadre == window()) return;
  cadre->resize(FListWidth > 0 ? FListWidth : width(), cadre->height());
  cadre->setMask(CreerRegionControle(cadre->width(), cadre->height(), 0));
}

void TKxbsSkinComboBox::paintEvent(QPaintEvent* e) {
  const bool skin = PeindreEntree(this, FSkinnable, u"combobox");
  if (!skin) return QComboBox::paintEvent(e);
  QPainter p(this);
  p.setPen(palette().color(QPalette::Text));
  p.drawText(rect().adjusted(3, 0, -18, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, currentText());
}

void TKxbsSkinComboBox::resizeEvent(QResizeEvent* e) {
  QComboBox::resizeEvent(e);
  setMask(CreerRegionControle(width(), height(), 1));
}

// ---- spin edit

TKxbsSkinSpinEdit::TKxbsSkinSpinEdit(QWidget* AParent) : TSkinnableSur(AParent) { resize(width(), kHauteurChamp); }

void TKxbsSkinSpinEdit::paintEvent(QPaintEvent* e) {
  Transparent(this, PeindreEntree(this, FSkinnable, u"edit"));
  QSpinBox::paintEvent(e);
}

void TKxbsSkinSpinEdit::resizeEvent(QResizeEvent* e) {
  QSpinBox::resizeEvent(e);
  setMask(CreerRegionControle(width(), height(), 0));
}

// ---- edit

TKxbsSkinEdit::TKxbsSkinEdit(QWidget* AParent) : TSkinnableSur(AParent) { resize(width(), kHauteurChamp); }

TKxbsSkinEdit::~TKxbsSkinEdit() { delete FMenu.data(); }

TKxSkinPopupMenu* TKxbsSkinEdit::CreerMenuSysteme() {
  delete FMenu.data();
  FMenu = new TKxSkinPopupMenu(this);
  const bool lecture = isReadOnly();
  const int debut = selectionStart() < 0 ? cursorPosition() : selectionStart();
  const int fin = selectionStart() < 0 ? cursorPosition() : selectionEnd();
  const bool selection = debut < fin;
  const bool presseTexte = !QApplication::clipboard()->text().isEmpty();
  // An empty text counts as wholly selected.
  const bool toutSelectionne = debut == 0 && fin == text().size();
  auto ajouter = [this](const QString& ATexte, bool AActif, auto AAction) {
    auto* i = new TKxMenuItem(FMenu, ATexte);
    i->setEnabled(AActif);
    i->SetOnClick([this, AAction](TKxMenuItem*) { (this->*AAction)(); });
    FMenu->addAction(i);
  };
  ajouter(Chaine(RS_Annuler), isUndoAvailable(), &QLineEdit::undo);
  FMenu->addAction(new TKxMenuItem(FMenu, QStringLiteral("-")));
  ajouter(Chaine(RS_Couper), selection && !lecture, &QLineEdit::cut);
  ajouter(Chaine(RS_Copier), selection, &QLineEdit::copy);
  ajouter(Chaine(RS_Coller), presseTexte && !lecture, &QLineEdit::paste);
  ajouter(Chaine(RS_Supprimer), selection && !lecture, &QLineEdit::del);
  FMenu->addAction(new TKxMenuItem(FMenu, QStringLiteral("-")));
  ajouter(Chaine(RS_SelectionnerTout), !toutSelectionne, &QLineEdit::selectAll);
  return FMenu;
}

void TKxbsSkinEdit::contextMenuEvent(QContextMenuEvent* e) {
  TKxSkinPopupMenu* m = CreerMenuSysteme();
  m->SetPopupComponent(this);
  m->Popup(e->globalPos().x(), e->globalPos().y());
  e->accept();
}

void TKxbsSkinEdit::RetourDebut() {
  QKeyEvent appui(QEvent::KeyPress, Qt::Key_Home, Qt::NoModifier);
  QKeyEvent relache(QEvent::KeyRelease, Qt::Key_Home, Qt::NoModifier);
  QLineEdit::keyPressEvent(&appui);
  QLineEdit::keyReleaseEvent(&relache);
}

void TKxbsSkinEdit::focusOutEvent(QFocusEvent* e) {
  RetourDebut();
  QLineEdit::focusOutEvent(e);
}

void TKxbsSkinEdit::paintEvent(QPaintEvent* e) {
  Transparent(this, PeindreEntree(this, FSkinnable, u"edit"));
  QLineEdit::paintEvent(e);
}

void TKxbsSkinEdit::resizeEvent(QResizeEvent* e) {
  QLineEdit::resizeEvent(e);
  setMask(CreerRegionControle(width(), height(), 0));
}

TKxbsSkinPasswordEdit::TKxbsSkinPasswordEdit(QWidget* AParent) : TKxbsSkinEdit(AParent) {
  setEchoMode(QLineEdit::Password);
}

// ---- numeric edit

namespace {
const QLocale& LocaleFrancaise() {
  static const QLocale l(QLocale::French, QLocale::France);
  return l;
}
}  // namespace

TKxbsSkinNumericEdit::TKxbsSkinNumericEdit(QWidget* AParent) : TKxbsSkinEdit(AParent) {
  setText(Texte(0));
  connect(this, &QLineEdit::textChanged, this, [this](const QString& t) {
    double v = 0;
    if (Lire(t, v)) FValeur = v;
    if (FOnChange) FOnChange(this);
  });
}

QString TKxbsSkinNumericEdit::Texte(double v) const {
  if (FType == TTypeValeur::vtInteger) return QString::number(static_cast<long long>(v));
  QString t = LocaleFrancaise().toString(v, 'g', 15);
  return t.remove(LocaleFrancaise().groupSeparator());
}

bool TKxbsSkinNumericEdit::Lire(const QString& ATexte, double& AValeur) const {
  bool ok = false;
  if (FType == TTypeValeur::vtFloat) {
    const double v = LocaleFrancaise().toDouble(ATexte.trimmed(), &ok);
    if (ok) AValeur = v;
  } else {
    const long long v = ATexte.trimmed().toLongLong(&ok);
    if (ok) AValeur = static_cast<double>(v);
  }
  return ok;
}

void TKxbsSkinNumericEdit::SetValue(double v) { setText(Texte(v)); }

void TKxbsSkinNumericEdit::InitText(const QString& ATexte) {
  TEvenementChamp change = std::move(FOnChange);
  FOnChange = nullptr;
  setText(ATexte);
  FOnChange = std::move(change);
}

void TKxbsSkinNumericEdit::keyPressEvent(QKeyEvent* e) {
  if (e->text() == QLatin1String(".")) {
    const QString separateur = LocaleFrancaise().decimalPoint();
    QKeyEvent remplace(e->type(), e->key(), e->modifiers(), separateur);
    return TKxbsSkinEdit::keyPressEvent(&remplace);
  }
  TKxbsSkinEdit::keyPressEvent(e);
}

void TKxbsSkinNumericEdit::focusOutEvent(QFocusEvent* e) {
  RetourDebut();
  if (FOnAutoCorrectionMinMax || FMax != FMin) {
    double v = FValeur;
    Lire(text(), v);
    if ((v < FMin || v > FMax) && FOnAutoCorrectionMinMax) FOnAutoCorrectionMinMax(this);
    // The range correction of the field itself.
    if (FMax != FMin && (v < FMin || v > FMax)) SetValue(std::clamp(v, FMin, FMax));
  }
  QLineEdit::focusOutEvent(e);
}

// ---- scroll box

TKxbsSkinScrollBox::TKxbsSkinScrollBox(QWidget* AParent) : TSkinnableSur(AParent) {
  FSkinnable.SetOnInitialiseSkinData([this](TKxbsSkinData* s) { InitialiserCouleurFond(s); });
}

bool TKxbsSkinScrollBox::event(QEvent* e) {
  // The box's own paint is its frame (the viewport paints the inside): the
  // skin's entry in place of Qt's frame when there is one.
  if (e->type() == QEvent::Paint && PeindreEntree(this, FSkinnable, u"scrollbox")) return true;
  return TSkinnableSur::event(e);
}

void TKxbsSkinScrollBox::InitialiserCouleurFond(TKxbsSkinData* ASkinData) {
  if (!ASkinData) return;
  QPalette p = palette();
  p.setColor(QPalette::Window, VersQColor(ASkinData->SkinJeuxCouleurs().CouleurLight));
  setPalette(p);
  setAutoFillBackground(true);
  viewport()->setPalette(p);
  viewport()->setAutoFillBackground(true);
}

}  // namespace desktop::widgets

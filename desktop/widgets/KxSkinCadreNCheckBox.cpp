#include "desktop/widgets/KxSkinCadreNCheckBox.h"

#include <QFont>
#include <algorithm>

#include "desktop/widgets/KxbsSkinButton.h"

namespace desktop::widgets {

namespace {

constexpr int kLargeurBarre = 19;

QFont Arial9(bool AGras) {
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(9);
  f.setBold(AGras);
  return f;
}

QLabel* Libelle(QWidget* AParent, bool AGras) {
  auto* l = new QLabel(AParent);
  l->setWordWrap(true);
  l->setTextFormat(Qt::PlainText);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  l->setFont(Arial9(AGras));
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, Qt::black);
  l->setPalette(p);
  l->move(15, 0);
  return l;
}

}  // namespace

TFrameNCheckBox::TFrameNCheckBox(QWidget* AParent) : TKxFrame(AParent) {
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFont(Arial9(false));
  QWidget* c = Contenu();
  FScrollBar = new TKxbsSkinScrollBar(Qt::Vertical, c);
  FScrollBar->resize(kLargeurBarre, FScrollBar->height());
  FScrollBar->setRange(0, 100);
  FScrollBar->setSingleStep(1);
  FScrollBar->setPageStep(10);
  FScrollBar->setFocusPolicy(Qt::NoFocus);
  FScrollBar->hide();
  FPanelMessages = new QWidget(c);
  FPanelMessages->setFont(Arial9(false));
  FPanelMessages->move(0, 0);
  FLabelTitreMessage = Libelle(FPanelMessages, true);
  FLabelMessage = Libelle(FPanelMessages, false);
  FLabelTitreQuestion = Libelle(FPanelMessages, true);
  FLabelMessageQuestion = Libelle(FPanelMessages, false);
  FPanelCheckBox = new QWidget(FPanelMessages);
  FPanelCheckBox->move(30, 0);
  FPanelCheckBox->hide();
  FCheckBoxBas = new TKxSkinCheckBox(FPanelMessages);
  FCheckBoxBas->SetWordWrap(true);
  FCheckBoxBas->SetAutoSize(true);
  FCheckBoxBas->move(7, 0);
  // Raised after the scroll bar's creation: the bar stays over the messages.
  FScrollBar->raise();
  QObject::connect(FScrollBar, &QScrollBar::valueChanged, FPanelMessages,
                   [this](int APosition) { FPanelMessages->move(FPanelMessages->x(), -APosition); });
  resize(FLargeur, 279);
  Largeurs();
  Textes();
  Empiler();
  Disposer();
}

TFrameNCheckBox::~TFrameNCheckBox() {
  for (auto& [nom, controle] : FListeBoutonChoix) delete controle;
  FListeBoutonChoix.clear();
}

void TFrameNCheckBox::ChangerTexte(QString& AChamp, const QString& AValeur) {
  if (AChamp == AValeur) return;
  AChamp = AValeur;
  Textes();
  Disposer();
}

void TFrameNCheckBox::SetTexteCheckBoxBas(const QString& ATexte) {
  if (FTexteCheckBoxBas == ATexte) return;
  FCheckBoxBas->setFont(Arial9(false));
  ChangerTexte(FTexteCheckBoxBas, ATexte);
}

bool TFrameNCheckBox::CheckBoxBasChecked() const { return FCheckBoxBas->Checked(); }
void TFrameNCheckBox::SetCheckBoxBasChecked(bool v) { FCheckBoxBas->SetChecked(v); }

void TFrameNCheckBox::ChangerTaille(int& AChamp, int AValeur) {
  if (AChamp == AValeur) return;
  AChamp = AValeur;
  Largeurs();
  Textes();
  Disposer();
}

void TFrameNCheckBox::Largeurs() {
  const int panneau = FLargeur - (AvecBarre() ? kLargeurBarre + 2 : 0);
  const int v = panneau - 30;
  setFixedWidth(FLargeur);
  FPanelMessages->resize(panneau, FPanelMessages->height());
  for (QLabel* l : {FLabelTitreMessage, FLabelMessage, FLabelTitreQuestion, FLabelMessageQuestion}) l->setFixedWidth(v);
  FCheckBoxBas->SetAutoSize(false);
  FCheckBoxBas->resize(v, FCheckBoxBas->height());
  FCheckBoxBas->SetAutoSize(true);
  FPanelCheckBox->resize(v - 15, FPanelCheckBox->height());
  // Each choice wraps again at the panel's width.
  for (auto& [nom, c] : FListeBoutonChoix) {
    if (auto* cb = dynamic_cast<TKxCustomCBRB*>(c)) {
      const QString texte = cb->Caption();
      cb->SetCaption(QString());
      cb->SetAutoSize(false);
      cb->resize(FPanelCheckBox->width() - cb->x(), cb->height());
      cb->SetAutoSize(true);
      cb->SetCaption(texte);
    }
  }
  Empiler();
}

void TFrameNCheckBox::Textes() {
  const std::pair<QLabel*, const QString*> libelles[] = {{FLabelTitreMessage, &FTitreMessage},
                                                         {FLabelMessage, &FMessage},
                                                         {FLabelTitreQuestion, &FTitreQuestion},
                                                         {FLabelMessageQuestion, &FMessageQuestion}};
  for (const auto& [l, texte] : libelles) {
    l->setText(*texte);
    l->setVisible(!texte->isEmpty());
    // Unconstrained first: QLabel's measure never goes below its minimum.
    l->setMinimumHeight(0);
    l->setMaximumHeight(QWIDGETSIZE_MAX);
    l->setFixedHeight(texte->isEmpty() ? 0 : l->heightForWidth(l->width()));
  }
  FCheckBoxBas->SetCaption(FTexteCheckBoxBas);
  FCheckBoxBas->setVisible(!FTexteCheckBoxBas.isEmpty());
}

void TFrameNCheckBox::Empiler() {
  int y = 0;
  for (auto& [nom, c] : FListeBoutonChoix) {
    c->move(c->x(), y);
    y += c->height() + 4;
  }
  FPanelCheckBox->resize(FPanelCheckBox->width(), FListeBoutonChoix.empty() ? 0 : y - 2);
}

void TFrameNCheckBox::Disposer() {
  FPanelMessages->move(0, 0);
  int y = 0;
  for (QLabel* l : {FLabelTitreMessage, FLabelMessage, FLabelTitreQuestion, FLabelMessageQuestion}) {
    if (l->isHidden()) continue;
    l->move(l->x(), y);
    y += l->height() + 15;
  }
  if (!FPanelCheckBox->isHidden()) {
    if (y != 0) y -= 7;
    FPanelCheckBox->move(FPanelCheckBox->x(), y);
    if (FPanelCheckBox->height() != 0) y += FPanelCheckBox->height() + 5;
  }
  if (!FCheckBoxBas->isHidden()) {
    y = std::max(y, FHauteurMin - FCheckBoxBas->height() - 4);
    FCheckBoxBas->move(FCheckBoxBas->x(), y);
    y = FCheckBoxBas->y() + FCheckBoxBas->height();
  }
  // Past the maximum the bar shows (or, back within it, goes): the texts
  // wrap at the other width, so everything is laid out again.
  if ((y > FHauteurMax) != AvecBarre()) {
    FScrollBar->setVisible(y > FHauteurMax);
    Largeurs();
    Textes();
    Disposer();
    return;
  }
  FPanelMessages->resize(FPanelMessages->width(), y);
  const int hauteur = std::clamp(y, FHauteurMin, std::max(FHauteurMin, FHauteurMax));
  setFixedHeight(hauteur);
  Contenu()->resize(FLargeur, hauteur);
  if (AvecBarre()) {
    FScrollBar->setGeometry(FLargeur - 18, 0, kLargeurBarre, FHauteurMax);
    FScrollBar->setRange(0, y - FHauteurMax);
    FScrollBar->setValue(0);
  }
}

void TFrameNCheckBox::AjouterChoix(QWidget* c, const QString& ATexte, const QString& ANom, int APosition, int ANiveau,
                                   bool AChecked, std::function<void()> AOnClick) {
  c->setParent(FPanelCheckBox);
  c->move(8 * ANiveau, 0);
  if (auto* cb = dynamic_cast<TKxCustomCBRB*>(c)) {
    // Checked before the caller's event is set: it does not fire.
    cb->SetChecked(AChecked);
    if (AOnClick) cb->OnClick = std::move(AOnClick);
    cb->SetAutoSize(false);
    cb->resize(FPanelCheckBox->width() - cb->x(), cb->height());
    cb->SetAutoSize(true);
    cb->SetCaption(ATexte);
  } else if (auto* b = dynamic_cast<TKxbsSkinButton*>(c)) {
    b->SetCaption(ATexte);
    if (AOnClick) b->OnClick = std::move(AOnClick);
  }
  c->show();
  const QString nom = ANom.isEmpty() ? ATexte : ANom;
  const int n = static_cast<int>(FListeBoutonChoix.size());
  if (APosition < 0 || APosition > n)
    FListeBoutonChoix.emplace_back(nom, c);
  else
    FListeBoutonChoix.emplace(FListeBoutonChoix.begin() + APosition, nom, c);
  Empiler();
  FPanelCheckBox->setVisible(!FListeBoutonChoix.empty());
  Disposer();
}

void TFrameNCheckBox::AjouterUneCheckBox(const QString& ATexte, const QString& ANom, int APosition, int ANiveau,
                                         bool AChecked, std::function<void()> AOnClick) {
  auto* c = new TKxSkinCheckBox(FPanelCheckBox);
  c->SetWordWrap(true);
  c->KxSkinInformations().SetUseSkinFont(false);
  AjouterChoix(c, ATexte, ANom, APosition, ANiveau, AChecked, std::move(AOnClick));
}

void TFrameNCheckBox::AjouterUnRadioButton(const QString& ATexte, const QString& ANom, int APosition, int ANiveau,
                                           bool AChecked, std::function<void()> AOnClick) {
  auto* c = new TKxSkinRadioButton(FPanelCheckBox);
  c->SetWordWrap(true);
  c->KxSkinInformations().SetUseSkinFont(false);
  AjouterChoix(c, ATexte, ANom, APosition, ANiveau, AChecked, std::move(AOnClick));
}

void TFrameNCheckBox::AjouterUnBouton(const QString& ATitre, const QString& ANom, int APosition,
                                      std::function<void()> AOnClick) {
  auto* b = new TKxbsSkinButton(FPanelCheckBox);
  b->SetGroupeAlignementIndex(0);
  AjouterChoix(b, ATitre, ANom, APosition, 0, false, std::move(AOnClick));
}

void TFrameNCheckBox::Supprimer(const QString& ANom) {
  const auto i = std::find_if(FListeBoutonChoix.begin(), FListeBoutonChoix.end(),
                              [&](const auto& e) { return e.first.compare(ANom, Qt::CaseInsensitive) == 0; });
  if (i == FListeBoutonChoix.end()) return;
  delete i->second;
  FListeBoutonChoix.erase(i);
  if (FListeBoutonChoix.empty()) FPanelCheckBox->hide();
}

QWidget* TFrameNCheckBox::Choix(const QString& ANom) const {
  for (const auto& [nom, c] : FListeBoutonChoix)
    if (nom.compare(ANom, Qt::CaseInsensitive) == 0) return c;
  return nullptr;
}

int TFrameNCheckBox::NbCheckbox() const {
  return static_cast<int>(std::count_if(FListeBoutonChoix.begin(), FListeBoutonChoix.end(),
                                        [](const auto& e) { return !e.second->isHidden(); }));
}

QString TFrameNCheckBox::NomChoix(int N) const {
  int rang = 0;
  for (const auto& [nom, c] : FListeBoutonChoix)
    if (!c->isHidden() && ++rang == N) return nom;
  return {};
}

}  // namespace desktop::widgets

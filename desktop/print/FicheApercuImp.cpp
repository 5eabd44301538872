#include "desktop/print/FicheApercuImp.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "core/BoiteMessage.h"
#include "core/InterfacesApplication.h"
#include "desktop/print/CasesImpression.h"
#include "desktop/widgets/KxCheckBox.h"
#include "desktop/widgets/KxFlatBoutonImage.h"
#include "desktop/widgets/KxFrame.h"
#include "desktop/widgets/KxGroupBox.h"
#include "desktop/widgets/KxbsSkinBoxCtrls.h"
#include "desktop/widgets/KxbsSkinButton.h"
#include "desktop/widgets/TexteQt.h"
#include "platform/ContexteProcessus.h"
#include "print/engine/BlocImpression.h"

namespace desktop::print {

namespace {

using desktop::widgets::Q;
using desktop::widgets::TKxbsSkinButton;
using desktop::widgets::TKxbsSkinEdit;
using desktop::widgets::TKxFlatBoutonImage;
using desktop::widgets::TKxSkinGroupBox;
using desktop::widgets::TKxSkinRadioButton;

core::String Texte(const QString& ATexte) { return ATexte.toStdU16String(); }

// The page's recording replayed at that size.
QImage ImagePage(const platform::TMetafile& APage, int ALargeur, int AHauteur) {
  if (ALargeur <= 0 || AHauteur <= 0) return {};
  platform::TImageCanvas c(ALargeur, AHauteur);
  c.Brush.Color = platform::clWhite;
  c.FillRect({0, 0, ALargeur, AHauteur});
  c.StretchDraw({0, 0, ALargeur, AHauteur}, APage);
  const std::vector<uint8_t> rgb = c.PixelsRGB();
  return QImage(rgb.data(), ALargeur, AHauteur, 3 * ALargeur, QImage::Format_RGB888).copy();
}

// A strip of six frames, one a state, behind the caption the button writes:
// the pictures of the toolbar are plain faces, darker when pressed or down.
QImage FacesBouton(int ALargeur, int AHauteur) {
  QImage strip(6 * ALargeur, AHauteur, QImage::Format_RGB32);
  QPainter p(&strip);
  const QColor faces[] = {QColor(0xF0, 0xF0, 0xF0), QColor(0xF8, 0xF8, 0xF8), QColor(0xC8, 0xC8, 0xC8),
                          QColor(0xD4, 0xD4, 0xD4), QColor(0xE4, 0xE4, 0xE4), QColor(0xE4, 0xE4, 0xE4)};
  for (int i = 0; i < 6; ++i) {
    const QRect r(i * ALargeur, 0, ALargeur, AHauteur);
    p.fillRect(r, faces[i]);
    p.setPen(QColor(0xA0, 0xA0, 0xA0));
    p.drawRect(r.adjusted(0, 0, -1, -1));
  }
  return strip;
}

QRect Rect(const ::print::TRect& R) { return QRect(QPoint(R.Left, R.Top), QPoint(R.Right - 1, R.Bottom - 1)); }

}  // namespace

// ------------------------------------------------------------ Pages à imprimer

TFicheApercuImpConfiguration::TFicheApercuImpConfiguration(QWidget* AOwner,
                                                           ::print::TFicheApercuImpConfiguration& AModele)
    : TKxSkinFormArrondie(AOwner, desktop::widgets::TConstructionDifferee{}), FModele(AModele) {
  CreerForme("TFicheApercuImpConfiguration");
}

bool TFicheApercuImpConfiguration::ConstruireContenu() {
  setObjectName(QStringLiteral("FicheApercuImpConfiguration"));
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(10, 8, 10, 10);
  GroupeSelection = new TKxSkinGroupBox(this);
  GroupeSelection->setMinimumHeight(100);
  auto* groupe = new QVBoxLayout(GroupeSelection);
  groupe->setContentsMargins(10, 20, 10, 8);
  auto radio = [this](const char* ANom) {
    auto* r = new TKxSkinRadioButton(GroupeSelection);
    r->setObjectName(QLatin1String(ANom));
    r->setMinimumHeight(18);
    return r;
  };
  RadioBoutonToutesLesPages = radio("RadioBoutonToutesLesPages");
  RadioBoutonPageEnCours = radio("RadioBoutonPageEnCours");
  RadioBoutonPagesChoisies = radio("RadioBoutonPagesChoisies");
  auto edit = [](QWidget* AParent, const char* ANom) {
    auto* e = new TKxbsSkinEdit(AParent);
    e->setObjectName(QLatin1String(ANom));
    e->setInputMask(QStringLiteral("9999"));
    e->setFixedWidth(50);
    return e;
  };
  EditPremierePageImp = edit(GroupeSelection, "EditPremierePageImp");
  EditDernierePageImp = edit(GroupeSelection, "EditDernierePageImp");
  LabelA = new QLabel(GroupeSelection);
  LabelA->setObjectName(QStringLiteral("LabelA"));
  groupe->addWidget(RadioBoutonToutesLesPages);
  groupe->addWidget(RadioBoutonPageEnCours);
  auto* pages = new QHBoxLayout;
  pages->addWidget(RadioBoutonPagesChoisies);
  pages->addWidget(EditPremierePageImp);
  pages->addWidget(LabelA);
  pages->addWidget(EditDernierePageImp);
  pages->addStretch(1);
  groupe->addLayout(pages);
  disposition->addWidget(GroupeSelection);
  auto* copies = new QHBoxLayout;
  LabelNombreCopies = new QLabel(this);
  LabelNombreCopies->setObjectName(QStringLiteral("LabelNombreCopies"));
  EditNombreCopies = new TKxbsSkinEdit(this);
  EditNombreCopies->setObjectName(QStringLiteral("EditNombreCopies"));
  EditNombreCopies->setInputMask(QStringLiteral("999"));
  EditNombreCopies->setFixedWidth(50);
  copies->addWidget(LabelNombreCopies);
  copies->addWidget(EditNombreCopies);
  copies->addStretch(1);
  BoutonFermer = new TKxbsSkinButton(this);
  BoutonFermer->setObjectName(QStringLiteral("BoutonFermer"));
  BoutonFermer->setFixedSize(90, 25);
  copies->addWidget(BoutonFermer);
  disposition->addLayout(copies);

  RadioBoutonToutesLesPages->OnClick = [this] {
    FModele.ClicToutes();
    Appliquer();
  };
  RadioBoutonPageEnCours->OnClick = [this] {
    FModele.ClicPageEnCours();
    Appliquer();
  };
  RadioBoutonPagesChoisies->OnClick = [this] {
    FModele.ClicPagesChoisies();
    Appliquer();
  };
  // The model reads the two edits' values from its own state: give it them first.
  connect(EditPremierePageImp, &QLineEdit::editingFinished, this, [this] {
    FModele.QuitterEditPremiere(Texte(EditPremierePageImp->text().trimmed()));
    Appliquer();
  });
  connect(EditDernierePageImp, &QLineEdit::editingFinished, this, [this] {
    FModele.QuitterEditDerniere(Texte(EditDernierePageImp->text().trimmed()));
    Appliquer();
  });
  connect(EditNombreCopies, &QLineEdit::textEdited, this, [this](const QString& ATexte) {
    FModele.ChangerEditCopies(Texte(ATexte.trimmed()));
    Appliquer();
  });
  connect(BoutonFermer, &QAbstractButton::clicked, this, [this] { done(core::mrOk); });
  resize(330, height());
  SetClientHeight(170);
  return true;
}

void TFicheApercuImpConfiguration::showEvent(QShowEvent* e) {
  const auto& etat = FModele.FormShow();
  CocherSansEvenement(*RadioBoutonToutesLesPages, etat.ToutesCoche);
  Appliquer();
  TKxSkinFormArrondie::showEvent(e);
}

void TFicheApercuImpConfiguration::Appliquer() {
  const auto& etat = FModele.Etat();
  SetCaption(Q(etat.Caption));
  GroupeSelection->SetCaption(Q(etat.TitreGroupe));
  RadioBoutonToutesLesPages->SetCaption(Q(etat.TexteToutes));
  RadioBoutonPageEnCours->SetCaption(Q(etat.TextePageEnCours));
  RadioBoutonPagesChoisies->SetCaption(Q(etat.TextePages));
  LabelA->setText(Q(etat.TexteA));
  LabelNombreCopies->setText(Q(etat.TexteNombreCopies));
  BoutonFermer->SetCaption(Q(etat.TexteFermer));
  RadioBoutonPageEnCours->setEnabled(etat.PageEnCoursActive);
  RadioBoutonPagesChoisies->setEnabled(etat.PagesActive);
  for (QWidget* w : {static_cast<QWidget*>(EditPremierePageImp), static_cast<QWidget*>(EditDernierePageImp),
                     static_cast<QWidget*>(LabelA)})
    w->setEnabled(etat.EditsActifs);
  const std::pair<TKxbsSkinEdit*, const core::String*> edits[] = {{EditPremierePageImp, &etat.EditPremiere},
                                                                  {EditDernierePageImp, &etat.EditDerniere},
                                                                  {EditNombreCopies, &etat.EditCopies}};
  for (const auto& [edit, texte] : edits) {
    if (edit->text() == Q(*texte)) continue;
    const QSignalBlocker silence(edit);
    edit->setText(Q(*texte));
  }
}

// ------------------------------------------------------------------ Preview

TFicheApercuImp::TAfficherModal& TFicheApercuImp::AfficherModal() {
  static platform::EtatProcessus<TAfficherModal> a("bureau.FicheApercuImp.AfficherModal");
  return *a;
}

TFicheApercuImp::TAfficherConfiguration& TFicheApercuImp::AfficherConfiguration() {
  static platform::EtatProcessus<TAfficherConfiguration> a("bureau.FicheApercuImp.AfficherConfiguration");
  return *a;
}

TFicheApercuImp::TFicheApercuImp(QWidget* AOwner, ::print::TRapport& ARapport, ::print::TypeCibleRapport ACible)
    : TKxSkinFormArrondie(AOwner, desktop::widgets::TConstructionDifferee{}) {
  FModele.FCibleApercu = ACible;
  FModele.SetRapport(&ARapport);
  CreerForme("TFicheApercuImp");
}

TFicheApercuImp::~TFicheApercuImp() = default;

int TFicheApercuImp::Afficher(::print::TRapport& ARapport, ::print::TypeCibleRapport ACible) {
  try {
    ARapport.LancerApercu();
  } catch (...) {
    ARapport.LibererPages();
    if (!::print::TExceptionImpression::Traiter()) throw;
    return core::mrCancel;
  }
  int r = core::mrCancel;
  {
    TFicheApercuImp fiche(desktop::widgets::FenetrePrincipale(), ARapport, ACible);
    r = AfficherModal() ? AfficherModal()(fiche) : fiche.exec();
  }
  // Printing frees them; a preview closed without printing leaves them.
  ARapport.LibererPages();
  return r;
}

bool TFicheApercuImp::ConstruireContenu() {
  setObjectName(QStringLiteral("FicheApercuImp"));
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(6, 4, 6, 6);
  disposition->setSpacing(4);
  auto* barre = new QHBoxLayout;
  barre->setSpacing(2);
  auto bouton = [this, barre](const char* ANom, const QString& ATexte, const QString& AHint,
                              void (TFicheApercuImp::*AClic)()) {
    auto* b = new TKxFlatBoutonImage(this);
    b->setObjectName(QLatin1String(ANom));
    b->SetCaption(ATexte);
    const int largeur = ATexte.size() > 3 ? 48 : 28;
    b->setFixedSize(largeur, 26);
    const QImage faces = FacesBouton(largeur, 26);
    b->SetGraphic(&faces);
    desktop::widgets::SetHintControle(b, AHint, true);
    b->OnClick = [this, AClic](QWidget*) { (this->*AClic)(); };
    barre->addWidget(b);
    return b;
  };
  BoutonZoomPlus =
      bouton("BoutonZoomPlus", QStringLiteral("+"), QStringLiteral("Zoom +"), &TFicheApercuImp::ZoomPlusClick);
  BoutonZoomMoins =
      bouton("BoutonZoomMoins", QStringLiteral("-"), QStringLiteral("Zoom -"), &TFicheApercuImp::ZoomMoinsClick);
  BoutonZoomAjuste =
      bouton("BoutonZoomAjuste", QStringLiteral("[ ]"), QStringLiteral("Ajuster"), &TFicheApercuImp::ZoomAjusteClick);
  BoutonZoomLargeur = bouton("BoutonZoomLargeur", QStringLiteral("<->"), QStringLiteral("Ajuster sur la largeur"),
                             &TFicheApercuImp::ZoomLargeurClick);
  BoutonZoom100 = bouton("BoutonZoom100", QStringLiteral("100%"), QStringLiteral("Taille r\u00E9elle"),
                         &TFicheApercuImp::Zoom100Click);
  // One of the three stays down while the zoom follows the window's size.
  for (TKxFlatBoutonImage* b : {BoutonZoomAjuste, BoutonZoomLargeur, BoutonZoom100}) {
    b->SetGroupIndex(1);
    b->SetAllowAllUp(true);
  }
  EditZoom = new TKxbsSkinEdit(this);
  EditZoom->setObjectName(QStringLiteral("EditZoom"));
  EditZoom->setFixedWidth(56);
  barre->addWidget(EditZoom);
  barre->addSpacing(8);
  BoutonPremierePage = bouton("BoutonPremierePage", QStringLiteral("|<"), QStringLiteral("Premi\u00E8re page"),
                              &TFicheApercuImp::PremierePageClick);
  BoutonPagePrec = bouton("BoutonPagePrec", QStringLiteral("<"), QStringLiteral("Page pr\u00E9c\u00E9dente"),
                          &TFicheApercuImp::PagePrecedenteClick);
  EditPage = new TKxbsSkinEdit(this);
  EditPage->setObjectName(QStringLiteral("EditPage"));
  EditPage->setFixedWidth(80);
  barre->addWidget(EditPage);
  BoutonPageSuiv = bouton("BoutonPageSuiv", QStringLiteral(">"), QStringLiteral("Page suivante"),
                          &TFicheApercuImp::PageSuivanteClick);
  BoutonDernierePage = bouton("BoutonDernierePage", QStringLiteral(">|"), QStringLiteral("Derni\u00E8re page"),
                              &TFicheApercuImp::DernierePageClick);
  barre->addSpacing(8);
  BoutonOutilImpression = bouton("BoutonOutilImpression", QStringLiteral("Config."), QStringLiteral("Configurer"),
                                 &TFicheApercuImp::ConfigurerClick);
  barre->addStretch(1);
  BoutonImprimer = new TKxbsSkinButton(this);
  BoutonImprimer->setObjectName(QStringLiteral("BoutonImprimer"));
  BoutonFermer = new TKxbsSkinButton(this);
  BoutonFermer->setObjectName(QStringLiteral("BoutonFermer"));
  BoutonFermer->SetCaption(QStringLiteral("Fermer"));
  for (TKxbsSkinButton* b : {BoutonImprimer, BoutonFermer}) {
    b->setFixedSize(110, 25);
    barre->addWidget(b);
  }
  disposition->addLayout(barre);

  auto* corps = new QHBoxLayout;
  ListeMiniatures = new QListWidget(this);
  ListeMiniatures->setObjectName(QStringLiteral("ListeMiniatures"));
  ListeMiniatures->setFixedWidth(150);
  ListeMiniatures->setIconSize(QSize(120, 120));
  ListeMiniatures->setSpacing(2);
  corps->addWidget(ListeMiniatures);
  ScrollBox1 = new QScrollArea(this);
  ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
  ScrollBox1->setWidgetResizable(false);
  Image1 = new QLabel;
  Image1->setObjectName(QStringLiteral("Image1"));
  ScrollBox1->setWidget(Image1);
  ScrollBox1->setAlignment(Qt::AlignCenter);
  corps->addWidget(ScrollBox1, 1);
  disposition->addLayout(corps, 1);
  auto* statut = new QHBoxLayout;
  PanelZoom = new QLabel(this);
  PanelZoom->setObjectName(QStringLiteral("PanelZoom"));
  PanelPage = new QLabel(this);
  PanelPage->setObjectName(QStringLiteral("PanelPage"));
  statut->addWidget(PanelZoom);
  statut->addWidget(PanelPage, 1);
  disposition->addLayout(statut);

  connect(EditZoom, &QLineEdit::editingFinished, this, [this] { EditZoomValide(); });
  connect(EditPage, &QLineEdit::editingFinished, this, [this] { EditPageValide(); });
  connect(ListeMiniatures, &QListWidget::currentRowChanged, this, [this](int ALigne) { MiniatureClick(ALigne); });
  connect(BoutonImprimer, &QAbstractButton::clicked, this, [this] { ImprimerClick(); });
  connect(BoutonFermer, &QAbstractButton::clicked, this, [this] { done(core::mrCancel); });
  ListeMiniatures->viewport()->installEventFilter(this);
  ScrollBox1->viewport()->installEventFilter(this);
  Image1->installEventFilter(this);
  const ::print::TSize taille = FModele.TailleFenetre({800, 585});
  resize(taille.cx, taille.cy);
  return true;
}

void TFicheApercuImp::showEvent(QShowEvent* e) {
  SetCaption(Q(FModele.Caption()));
  QWidget* principale = desktop::widgets::FenetrePrincipale();
  const QSize reference = principale ? principale->size() : QSize(800, 585);
  const ::print::TSize taille = FModele.TailleFenetre({reference.width(), reference.height()});
  resize(taille.cx, taille.cy);
  if (const auto placement = FModele.RestaurerPlacementFenetre();
      placement && placement->Droite > placement->Gauche && placement->Bas > placement->Haut)
    setGeometry(placement->Gauche, placement->Haut, placement->Droite - placement->Gauche,
                placement->Bas - placement->Haut);
  BoutonOutilImpression->setVisible(FModele.BoutonConfigurerVisible());
  BoutonImprimer->SetCaption(Q(FModele.TexteBoutonImprimer()));
  TKxSkinFormArrondie::showEvent(e);
  ChoisirModeZoom(TModeZoom::Ajuste);
  AfficherPage(true);
}

void TFicheApercuImp::closeEvent(QCloseEvent* e) {
  const QRect g = geometry();
  if (!FModele.SauverPlacementFenetre({isMaximized(), g.top(), g.left(), g.bottom() + 1, g.right() + 1}))
    core::AjouterEvenementJournaux(u"Impression", core::kPrioriteAvertissement, 1,
                                   u"Placement de l'aper\u00E7u non enregistr\u00E9", u"Impression");
  TKxSkinFormArrondie::closeEvent(e);
}

void TFicheApercuImp::resizeEvent(QResizeEvent* e) {
  TKxSkinFormArrondie::resizeEvent(e);
  if (FModeZoom == TModeZoom::Libre || !isVisible()) return;
  ChoisirModeZoom(FModeZoom);
  AfficherPage(false);
}

::print::TSize TFicheApercuImp::TailleScrollBox() const {
  return {ScrollBox1->viewport()->width(), ScrollBox1->viewport()->height()};
}

void TFicheApercuImp::ChoisirModeZoom(TModeZoom AMode) {
  FModeZoom = AMode;
  switch (AMode) {
    case TModeZoom::Ajuste: FModele.SetZoom(FModele.ZoomAjuste(TailleScrollBox())); break;
    case TModeZoom::Largeur: FModele.SetZoom(FModele.ZoomLargeur(TailleScrollBox())); break;
    case TModeZoom::Cent: FModele.Zoom100(); break;
    case TModeZoom::Libre: break;
  }
  BoutonZoomAjuste->SetDown(AMode == TModeZoom::Ajuste);
  BoutonZoomLargeur->SetDown(AMode == TModeZoom::Largeur);
  BoutonZoom100->SetDown(AMode == TModeZoom::Cent);
}

void TFicheApercuImp::AfficherPage(bool AMiniatures) {
  ::print::TRapport* rapport = FModele.Rapport();
  const platform::TMetafile* page = rapport ? rapport->PageMetafile(FModele.PageCourante()) : nullptr;
  // Three times, so that the scroll bars the image brings settle.
  for (int passe = 0; passe < 3 && page; ++passe) {
    const auto d = FModele.Disposition();
    if (d.Image.cx <= 0 || d.Image.cy <= 0) break;
    QImage image(d.Image.cx, d.Image.cy, QImage::Format_RGB32);
    image.fill(QColor(0xD8, 0xD8, 0xD8));
    QPainter p(&image);
    p.fillRect(Rect(d.Papier), Qt::white);
    p.drawImage(QPoint(d.Page.Left, d.Page.Top), ImagePage(*page, d.Page.Width(), d.Page.Height()));
    if (rapport->Options().FDebugTrace) {
      p.setPen(QColor(0xC0, 0xC0, 0xC0));
      p.drawRect(image.rect().adjusted(0, 0, -1, -1));
      p.setPen(Qt::black);
      p.drawRect(Rect(d.Page));
    }
    p.end();
    Image1->setPixmap(QPixmap::fromImage(image));
    Image1->resize(image.size());
  }
  if (AMiniatures) RemplirMiniatures();
  const bool defilement =
      ScrollBox1->horizontalScrollBar()->isVisible() || ScrollBox1->verticalScrollBar()->isVisible();
  Image1->setCursor(defilement ? Qt::OpenHandCursor : Qt::ArrowCursor);
  const auto b = FModele.BoutonsActifs();
  BoutonPremierePage->setEnabled(b.Premiere);
  BoutonPagePrec->setEnabled(b.Precedente);
  BoutonPageSuiv->setEnabled(b.Suivante);
  BoutonDernierePage->setEnabled(b.Derniere);
  BoutonZoomPlus->setEnabled(b.ZoomPlus);
  BoutonZoomMoins->setEnabled(b.ZoomMoins);
  const auto t = FModele.Textes();
  EditZoom->setText(Q(t.EditZoom));
  EditPage->setText(Q(t.EditPage));
  PanelZoom->setText(Q(t.PanelZoom));
  PanelPage->setText(Q(t.PanelPage));
  if (ListeMiniatures->currentRow() != FModele.PageCourante() - 1) {
    FUpDateImagesMinitures = true;
    ListeMiniatures->setCurrentRow(FModele.PageCourante() - 1);
    FUpDateImagesMinitures = false;
  }
  if (auto* ligne = ListeMiniatures->currentItem()) ListeMiniatures->scrollToItem(ligne);
}

void TFicheApercuImp::RemplirMiniatures() {
  FUpDateImagesMinitures = true;
  ListeMiniatures->clear();
  ::print::TRapport* rapport = FModele.Rapport();
  const int cote = ListeMiniatures->iconSize().width();
  for (int n = 1; rapport && n <= FModele.NombrePages(); ++n) {
    const platform::TMetafile* page = rapport->PageMetafile(n);
    if (!page || page->Width() <= 0 || page->Height() <= 0) continue;
    // The page scaled into a square cell, its proportions kept.
    const double k = static_cast<double>(cote) / std::max(page->Width(), page->Height());
    const QImage image = ImagePage(*page, std::max(1, static_cast<int>(page->Width() * k)),
                                   std::max(1, static_cast<int>(page->Height() * k)));
    ListeMiniatures->addItem(new QListWidgetItem(QIcon(QPixmap::fromImage(image)), QString::number(n)));
  }
  ListeMiniatures->setCurrentRow(FModele.PageCourante() - 1);
  FUpDateImagesMinitures = false;
}

void TFicheApercuImp::ZoomAjusteClick() {
  ChoisirModeZoom(TModeZoom::Ajuste);
  AfficherPage(false);
}

void TFicheApercuImp::ZoomLargeurClick() {
  ChoisirModeZoom(TModeZoom::Largeur);
  AfficherPage(false);
}

void TFicheApercuImp::Zoom100Click() {
  ChoisirModeZoom(TModeZoom::Cent);
  AfficherPage(false);
}

void TFicheApercuImp::ZoomPlusClick() {
  ChoisirModeZoom(TModeZoom::Libre);
  FModele.ZoomPlus();
  AfficherPage(false);
}

void TFicheApercuImp::ZoomMoinsClick() {
  ChoisirModeZoom(TModeZoom::Libre);
  FModele.ZoomMoins();
  AfficherPage(false);
}

void TFicheApercuImp::PremierePageClick() {
  FModele.PremierePage();
  AfficherPage(false);
}

void TFicheApercuImp::PagePrecedenteClick() {
  FModele.PagePrecedente();
  AfficherPage(false);
}

void TFicheApercuImp::PageSuivanteClick() {
  FModele.PageSuivante();
  AfficherPage(false);
}

void TFicheApercuImp::DernierePageClick() {
  FModele.DernierePage();
  AfficherPage(false);
}

void TFicheApercuImp::EditZoomValide() {
  // Leaving the edit as it was shown keeps the zoom mode.
  if (EditZoom->text() == Q(FModele.Textes().EditZoom)) return;
  if (!FModele.ValiderEditZoom(Texte(EditZoom->text()))) {
    EditZoom->setFocus();
    return;
  }
  ChoisirModeZoom(TModeZoom::Libre);
  AfficherPage(false);
}

void TFicheApercuImp::EditPageValide() {
  // After the message the edit shows the current page again, for a new try.
  if (!FModele.ValiderEditPage(Texte(EditPage->text()))) EditPage->setFocus();
  AfficherPage(false);
}

void TFicheApercuImp::MiniatureClick(int ALigne) {
  if (FUpDateImagesMinitures || ALigne < 0) return;
  FModele.AllerPage(ALigne + 1);
  AfficherPage(false);
}

void TFicheApercuImp::ConfigurerClick() {
  FModele.Configurer(nullptr, [this](::print::TFicheApercuImpConfiguration& AModele) {
    TFicheApercuImpConfiguration forme(this, AModele);
    if (AfficherConfiguration())
      AfficherConfiguration()(forme);
    else
      forme.exec();
  });
}

void TFicheApercuImp::ImprimerClick() {
  const int r = FModele.Imprimer();
  if (r != core::mrNone) done(r);
}

void TFicheApercuImp::keyPressEvent(QKeyEvent* e) {
  // The edits keep their own arrows.
  const bool edition = focusWidget() == EditZoom || focusWidget() == EditPage;
  switch (e->key()) {
    case Qt::Key_PageUp: PagePrecedenteClick(); return;
    case Qt::Key_PageDown: PageSuivanteClick(); return;
    case Qt::Key_Left:
    case Qt::Key_Up:
      if (edition) break;
      PagePrecedenteClick();
      return;
    case Qt::Key_Right:
    case Qt::Key_Down:
      if (edition) break;
      PageSuivanteClick();
      return;
    default: break;
  }
  TKxSkinFormArrondie::keyPressEvent(e);
}

bool TFicheApercuImp::eventFilter(QObject* AObjet, QEvent* e) {
  if (e->type() == QEvent::Wheel) {
    const bool haut = static_cast<QWheelEvent*>(e)->angleDelta().y() > 0;
    if (AObjet == ListeMiniatures->viewport()) {
      haut ? PagePrecedenteClick() : PageSuivanteClick();
      return true;
    }
    if (AObjet == ScrollBox1->viewport() || AObjet == Image1) {
      haut ? ZoomMoinsClick() : ZoomPlusClick();
      return true;
    }
  }
  const QEvent::Type genre = e->type();
  // The image's other events are no mouse events: cast only these.
  if (AObjet == Image1 &&
      (genre == QEvent::MouseButtonPress || genre == QEvent::MouseMove || genre == QEvent::MouseButtonRelease)) {
    auto* souris = static_cast<QMouseEvent*>(e);
    if (e->type() == QEvent::MouseButtonPress && souris->button() == Qt::LeftButton) {
      FModeMain = true;
      FLastMousePos = souris->globalPosition().toPoint();
    } else if (e->type() == QEvent::MouseMove && FModeMain) {
      const QPoint p = souris->globalPosition().toPoint(), delta = p - FLastMousePos;
      FLastMousePos = p;
      ScrollBox1->horizontalScrollBar()->setValue(ScrollBox1->horizontalScrollBar()->value() - delta.x());
      ScrollBox1->verticalScrollBar()->setValue(ScrollBox1->verticalScrollBar()->value() - delta.y());
    } else if (e->type() == QEvent::MouseButtonRelease) {
      FModeMain = false;
    }
  }
  return TKxSkinFormArrondie::eventFilter(AObjet, e);
}

}  // namespace desktop::print

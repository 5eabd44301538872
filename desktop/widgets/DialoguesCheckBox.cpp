#include "desktop/widgets/DialoguesCheckBox.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScreen>
#include <QVBoxLayout>

#include "desktop/widgets/Saisies.h"
#include "desktop/widgets/TexteQt.h"
#include "desktop/rules/TextesDialoguesFichiers.h"

namespace desktop::widgets {

namespace {

using core::DeclarerRessourceChaine;
using core::kModuleProgramme;

const core::TRessourceChaine& RS_Parametres_ =
    DeclarerRessourceChaine({kModuleProgramme, 63167, u"DialoguesCheckBox_RS_Parametres", u"Param\u00E8tres"});
const core::TRessourceChaine& RS_AvecLesPhotos_ =
    DeclarerRessourceChaine({kModuleProgramme, 63168, u"DialoguesCheckBox_RS_AvecLesPhotos", u"Avec les photos"});
const core::TRessourceChaine& RS_AvecLesLettresTypes_ = DeclarerRessourceChaine(
    {kModuleProgramme, 63169, u"DialoguesCheckBox_RS_AvecLesLettresTypes", u"Avec les lettres types"});
const core::TRessourceChaine& RS_AvecLesArchives_ = DeclarerRessourceChaine(
    {kModuleProgramme, 63170, u"DialoguesCheckBox_RS_AvecLesArchives", u"Avec les courriers archiv\u00E9s"});
const core::TRessourceChaine& RS_AvecLesDocsJoints_ = DeclarerRessourceChaine(
    {kModuleProgramme, 63171, u"DialoguesCheckBox_RS_AvecLesDocsJoints", u"Avec les documents joints"});
const core::TRessourceChaine& RS_BaseACompacter_ =
    DeclarerRessourceChaine({kModuleProgramme, 63172, u"DialoguesCheckBox_RS_BaseACompacter", u"Base \u00E0 compacter"});
const core::TRessourceChaine& RS_Parcourir_ =
    DeclarerRessourceChaine({kModuleProgramme, 63173, u"DialoguesCheckBox_RS_Parcourir", u"Parcourir"});
const core::TRessourceChaine& RS_OptionsDeCompactage_ = DeclarerRessourceChaine(
    {kModuleProgramme, 63174, u"DialoguesCheckBox_RS_OptionsDeCompactage", u"Options de compactage"});

QString Chaine(const core::TRessourceChaine& r) { return QString::fromStdU16String(core::ChargerChaine(r)); }

QFont Regulier(QFont AFont) {
  AFont.setBold(false);
  return AFont;
}

QWidget* PanneauVide(QWidget* AParent) {
  auto* p = new QWidget(AParent);
  p->setAutoFillBackground(false);
  return p;
}

// Keeps the boxes 15 pixels narrower than their group.
class TLargeurCases : public QObject {
 public:
  explicit TLargeurCases(QGroupBox* AGroupe) : QObject(AGroupe) { AGroupe->installEventFilter(this); }
  bool eventFilter(QObject* AObjet, QEvent* e) override {
    if (e->type() == QEvent::Resize)
      for (QCheckBox* c : AObjet->findChildren<QCheckBox*>(Qt::FindDirectChildrenOnly))
        c->resize(static_cast<QWidget*>(AObjet)->width() - 15, c->height());
    return false;
  }
};

}  // namespace

const core::TRessourceChaine& RS_Parametres = RS_Parametres_;
const core::TRessourceChaine& RS_AvecLesPhotos = RS_AvecLesPhotos_;
const core::TRessourceChaine& RS_AvecLesLettresTypes = RS_AvecLesLettresTypes_;
const core::TRessourceChaine& RS_AvecLesArchives = RS_AvecLesArchives_;
const core::TRessourceChaine& RS_AvecLesDocsJoints = RS_AvecLesDocsJoints_;
const core::TRessourceChaine& RS_BaseACompacter = RS_BaseACompacter_;
const core::TRessourceChaine& RS_Parcourir = RS_Parcourir_;
const core::TRessourceChaine& RS_OptionsDeCompactage = RS_OptionsDeCompactage_;

// --- check boxes ---

TCustomCheckBoxOpenDialog::TCustomCheckBoxOpenDialog(QObject* AOwner, bool AEnregistrement)
    : TCustomConteneursOpenDialog(AOwner, AEnregistrement) {
  HauteurConteneurMilieu = 30;
  ConteneurHautVisible = false;
  ConteneurMilieuVisible = true;
  TCustomCheckBoxOpenDialog::CreerGroupBox();
  TCustomCheckBoxOpenDialog::CreerCheckBoxes();
}

void TCustomCheckBoxOpenDialog::CreerGroupBox() {
  FGroupBox = new QGroupBox(Chaine(RS_Parametres), ConteneurMilieu());
  FGroupBox->setObjectName(QStringLiteral("GroupBoxParametres"));
  QFont f = FGroupBox->font();
  f.setBold(true);
  FGroupBox->setFont(f);
  auto* l = new QVBoxLayout(ConteneurMilieu());
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(FGroupBox);
}

void TCustomCheckBoxOpenDialog::CreerCheckBoxes() {
  for (int i = 1; i <= kNombreMaxCheckBox; ++i) {
    auto* c = new QCheckBox(QStringLiteral("Parametre %1").arg(i), FGroupBox);
    c->setFont(Regulier(c->font()));
    c->setGeometry(10, 20 * i, FGroupBox->width() - 15, c->sizeHint().height());
    FCheckBox[static_cast<size_t>(i - 1)] = c;
  }
  new TLargeurCases(FGroupBox);
}

void TCustomCheckBoxOpenDialog::DoShow() {
  for (int i = 1; i <= kNombreMaxCheckBox; ++i) {
    QCheckBox* c = CheckBox(i);
    if (i > static_cast<int>(FNombreParametre)) {
      c->hide();
      continue;
    }
    c->setParent(FGroupBox);
    c->move(c->x(), 20 * i);
    c->show();
  }
  HauteurConteneurMilieu = 20 * static_cast<int>(FNombreParametre) + 30;
  TCustomConteneursOpenDialog::DoShow();
}

// --- compaction ---

TParametreZipSaveDialog::TParametreZipSaveDialog(QObject* AOwner) : TCustomCheckBoxSaveDialog(AOwner) {
  HauteurConteneurHaut = 25;
  ConteneurHautVisible = true;
  SetNombreParametre(4);
  auto* l = new QHBoxLayout(ConteneurHaut());
  l->setContentsMargins(0, 0, 0, 0);
  l->setSpacing(0);
  TParametreZipSaveDialog::CreerPanelLabel();
  TParametreZipSaveDialog::CreerLabel();
  TParametreZipSaveDialog::CreerPanelBouton();
  TParametreZipSaveDialog::CreerBouton();
  TParametreZipSaveDialog::CreerEdit();
  l->addWidget(FPanelLabel);
  l->addWidget(FEdit, 1);
  l->addWidget(FPanelBtn);
  const core::TRessourceChaine* textes[] = {&RS_AvecLesPhotos, &RS_AvecLesLettresTypes, &RS_AvecLesArchives,
                                            &RS_AvecLesDocsJoints};
  for (int i = 1; i <= 4; ++i) CheckBox(i)->setText(Chaine(*textes[i - 1]));
  FParcourirOpenDialog = std::make_unique<TKxOpenDialog>();
  FParcourirOpenDialog->Options = Options & ~core::ofEnableSizing;
  FParcourirOpenDialog->OnShow = [](TKxOpenDialog& d) {
    // On the screen of the active window, else of the first window shown, else the first screen.
    QWidget* actif = QApplication::activeWindow();
    QScreen* ecran = actif ? actif->screen() : QApplication::primaryScreen();
    if (ecran) d.Dialogue()->move(PlacementParcourir(ecran->geometry().size()));
  };
}

void TParametreZipSaveDialog::CreerPanelLabel() {
  FPanelLabel = PanneauVide(ConteneurHaut());
  FPanelLabel->setFixedWidth(93);
}

void TParametreZipSaveDialog::CreerLabel() {
  FLabel = new QLabel(Chaine(RS_BaseACompacter), FPanelLabel);
  FLabel->setFont(Regulier(FLabel->font()));
  FLabel->adjustSize();
  FLabel->move(0, 10);
}

void TParametreZipSaveDialog::CreerPanelBouton() {
  FPanelBtn = PanneauVide(ConteneurHaut());
  FPanelBtn->setFixedWidth(90);
}

void TParametreZipSaveDialog::CreerBouton() {
  FBouton = new QPushButton(Chaine(RS_Parcourir), FPanelBtn);
  FBouton->setGeometry(10, 0, FPanelBtn->width() - 10, 25);
  QObject::connect(FBouton, &QPushButton::clicked, this, [this] { Parcourir(); });
}

void TParametreZipSaveDialog::CreerEdit() {
  FEdit = new TChampBaseACompacter(ConteneurHaut());
  FEdit->setFixedHeight(25);
  FEdit->SetAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  FEdit->SetBevelInner(TBevelCut::bvLowered);
  FEdit->SetBevelInnerLightColor(0xE4E4E4);
  FEdit->SetBevelInnerShadowColor(0x000000);
  FEdit->SetBevelOuter(TBevelCut::bvLowered);
  FEdit->SetBevelOuterLightColor(0xFFFFFF);
  FEdit->SetBevelOuterShadowColor(0x808080);
  FEdit->SetColor(0xFFFFFF);
  FEdit->OnDblClick = [this] { EditerChamp(); };
}

void TParametreZipSaveDialog::DoShow() {
  GroupBox()->setTitle(Chaine(RS_OptionsDeCompactage));
  TCustomCheckBoxSaveDialog::DoShow();
  FLabel->move(FLabel->x(), 5);
}

QPoint TParametreZipSaveDialog::PlacementParcourir(const QSize& AEcran) {
  return {AEcran.width() / 2, AEcran.height() / 4};
}

void TParametreZipSaveDialog::Parcourir() {
  FParcourirOpenDialog->Options = Options & ~core::ofEnableSizing;
  if (FParcourirOpenDialog->Execute()) BaseChoisie(FParcourirOpenDialog->FileName());
}

void TParametreZipSaveDialog::BaseChoisie(const core::String& AFichier) {
  FEdit->SetCaption(Q(u" " + AFichier));
  const core::String zip = desktop::rules::NomZipPropose(AFichier);
  SetFileName(zip);
  if (auto* nom = Enfant<QLineEdit>("fileNameEdit")) nom->setText(Q(desktop::rules::PartieFichier(zip)));
}

void TParametreZipSaveDialog::EditerChamp() {
  desktop::rules::TypeToucheDeValidation touche = desktop::rules::TypeToucheDeValidation::tvAucune;
  core::String texte = FEdit->Caption().toStdU16String();
  if (SaisirDansRectangle(*FEdit, TSimpleDataType::sftString, FEdit->rect(), 255, true, false, true,
                          ValidationParRetour, touche, texte))
    FEdit->SetCaption(Q(texte));
}

}  // namespace desktop::widgets

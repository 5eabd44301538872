#include "desktop/widgets/KxbsColorCtrls.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <cmath>

#include "desktop/widgets/KxbsSkinBoxCtrls.h"
#include "desktop/widgets/KxbsSkinData.h"
#include "desktop/widgets/Ressources.h"
#include "core/BoiteMessage.h"
#include "core/KxGraphicType.h"
#include "platform/ContexteProcessus.h"

namespace desktop::widgets {

namespace {

using core::DeclarerRessourceChaine;
using core::kModuleProgramme;
using core::TUtilitairesCouleur;

const core::TRessourceChaine& RS_TITREBOITE_ =
    DeclarerRessourceChaine({kModuleProgramme, 63161, u"KxbsColorCtrls_RS_TITREBOITE", u"Choix de la couleur"});
const core::TRessourceChaine& RS_LabelCouleurBase_ = DeclarerRessourceChaine(
    {kModuleProgramme, 63162, u"KxbsColorCtrls_RS_KxbsColorCtrlsLabelCouleurBase", u"Couleurs de base"});
const core::TRessourceChaine& RS_LabelCouleurPersonnalisee_ =
    DeclarerRessourceChaine({kModuleProgramme, 63163, u"KxbsColorCtrls_RS_KxbsColorCtrlsLabelCouleurPersonnalisee",
                             u"Couleurs personnalis\u00E9es"});
const core::TRessourceChaine& RS_CaptionCustomColor_ =
    DeclarerRessourceChaine({kModuleProgramme, 63164, u"KxbsColorCtrls_RS_KxbsColorCtrlsCaptionCustomColor",
                             u"Ajouter aux couleurs personnalis\u00E9es"});
const core::TRessourceChaine& RS_CaptionValider_ = DeclarerRessourceChaine(
    {kModuleProgramme, 63165, u"KxbsColorCtrls_RS_KxbsColorCtrlsCaptionValider", u"Valider"});
const core::TRessourceChaine& RS_CaptionAnnuler_ = DeclarerRessourceChaine(
    {kModuleProgramme, 63166, u"KxbsColorCtrls_RS_KxbsColorCtrlsCaptionAnnuler", u"Annuler"});

QString Chaine(const core::TRessourceChaine& r) { return QString::fromStdU16String(core::ChargerChaine(r)); }

core::Byte Rouge(core::Integer c) { return static_cast<core::Byte>(c & 0xFF); }
core::Byte Vert(core::Integer c) { return static_cast<core::Byte>((c >> 8) & 0xFF); }
core::Byte Bleu(core::Integer c) { return static_cast<core::Byte>((c >> 16) & 0xFF); }

QFont Arial8() {
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(8);
  return f;
}

QLabel* Etiquette(QWidget* AParent, const QString& ATexte) {
  auto* l = new QLabel(ATexte, AParent);
  l->setFont(Arial8());
  l->adjustSize();
  return l;
}

}  // namespace

const core::TRessourceChaine& RS_TITREBOITE = RS_TITREBOITE_;
const core::TRessourceChaine& RS_KxbsColorCtrlsLabelCouleurBase = RS_LabelCouleurBase_;
const core::TRessourceChaine& RS_KxbsColorCtrlsLabelCouleurPersonnalisee = RS_LabelCouleurPersonnalisee_;
const core::TRessourceChaine& RS_KxbsColorCtrlsCaptionCustomColor = RS_CaptionCustomColor_;
const core::TRessourceChaine& RS_KxbsColorCtrlsCaptionValider = RS_CaptionValider_;
const core::TRessourceChaine& RS_KxbsColorCtrlsCaptionAnnuler = RS_CaptionAnnuler_;

// --- grids ---

const std::array<core::Integer, 48>& TKxbsColorGrid::CouleursDeBase() {
  // Six hues a column over seven lightnesses, then a row of greys.
  static const std::array<core::Integer, 48> t = [] {
    std::array<core::Integer, 48> r{};
    constexpr double kLuminances[7] = {90, 80, 65, 50, 40, 30, 20};
    for (int ligne = 0; ligne < 7; ++ligne)
      for (int col = 0; col < 6; ++col)
        r[static_cast<size_t>(ligne * 6 + col)] = TUtilitairesCouleur::HSLtoRGB(col * 60.0, 100, kLuminances[ligne]);
    constexpr core::Integer kGris[6] = {0xFFFFFF, 0xC0C0C0, 0x969696, 0x646464, 0x323232, 0x000000};
    for (int col = 0; col < 6; ++col) r[static_cast<size_t>(42 + col)] = kGris[col];
    return r;
  }();
  return t;
}

TKxbsColorGrid::TKxbsColorGrid(QWidget* AParent, int ARows, int AColumns)
    : QWidget(AParent), FRows(ARows), FColumns(AColumns) {
  if (ARows * AColumns == 48)
    FCouleurs.assign(CouleursDeBase().begin(), CouleursDeBase().end());
  else
    FCouleurs.assign(static_cast<size_t>(ARows * AColumns), clWhite);
}

QRect TKxbsColorGrid::RectCellule(int AIndex) const {
  const int w = width() / FColumns, h = height() / FRows;
  return {(AIndex % FColumns) * w, (AIndex / FColumns) * h, w, h};
}

int TKxbsColorGrid::CelluleEn(QPoint p) const {
  for (int i = 0; i < FRows * FColumns; ++i)
    if (RectCellule(i).contains(p)) return i;
  return -1;
}

void TKxbsColorGrid::SetColorValue(core::Integer ACouleur) {
  FColorValue = ACouleur;
  FItemIndex = -1;
  for (size_t i = 0; i < FCouleurs.size(); ++i)
    if (FCouleurs[i] == ACouleur) {
      FItemIndex = static_cast<int>(i);
      break;
    }
  update();
}

void TKxbsColorGrid::paintEvent(QPaintEvent*) {
  QPainter p(this);
  for (int i = 0; i < FRows * FColumns; ++i) {
    const QRect r = RectCellule(i).adjusted(2, 2, -2, -2);
    p.fillRect(r, VersQColor(FCouleurs[static_cast<size_t>(i)]));
    p.setPen(i == FItemIndex ? Qt::black : QColor(0x99, 0x99, 0x99));
    p.drawRect(r.adjusted(-1, -1, 0, 0));
  }
}

void TKxbsColorGrid::mousePressEvent(QMouseEvent* e) {
  const int i = CelluleEn(e->position().toPoint());
  if (e->button() != Qt::LeftButton || i < 0) return;
  FItemIndex = i;
  FColorValue = FCouleurs[static_cast<size_t>(i)];
  update();
  if (OnChange) OnChange(this);
}

TKxbsCustomColorGrid::TKxbsCustomColorGrid(QWidget* AParent) : TKxbsColorGrid(AParent, 2, 6) {}

void TKxbsCustomColorGrid::SetCustomColors(const TCouleursPerso& AValeurs, int ACount) {
  FCouleurs.assign(AValeurs.begin(), AValeurs.end());
  FCount = std::clamp(ACount, 0, kNombreCouleursPerso);
  FProchaine = FCount % kNombreCouleursPerso;
  update();
}

TCouleursPerso TKxbsCustomColorGrid::CustomColors() const {
  TCouleursPerso r;
  std::copy(FCouleurs.begin(), FCouleurs.end(), r.begin());
  return r;
}

void TKxbsCustomColorGrid::AddColor(core::Integer ACouleur) {
  FCouleurs[static_cast<size_t>(FProchaine)] = ACouleur;
  FProchaine = (FProchaine + 1) % kNombreCouleursPerso;
  FCount = std::min(FCount + 1, kNombreCouleursPerso);
  SetColorValue(ACouleur);
}

void TKxbsColorViewer::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), VersQColor(FColorValue));
  p.setPen(Qt::black);
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// --- the wheel's holder ---

TKxbsRoueCouleurs::TKxbsRoueCouleurs(QWidget* AParent)
    : QWidget(AParent), FImage(desktop::rules::kTailleRoue, desktop::rules::kTailleRoue, QImage::Format_ARGB32) {
  resize(desktop::rules::kTailleRoue, desktop::rules::kTailleRoue);
  setMouseTracking(false);
}

void TKxbsRoueCouleurs::PlacerMarqueurs(const desktop::rules::TPSPColor& ACouleur) {
  FCarre = desktop::rules::MarqueurCarre(ACouleur);
  FAnneau = desktop::rules::MarqueurAnneau(ACouleur);
  update();
}

void TKxbsRoueCouleurs::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, FImage);
  if (!FMarqueurs) return;
  p.setPen(Qt::white);
  p.setBrush(Qt::NoBrush);
  for (const desktop::rules::TPointReel& m : {FCarre, FAnneau})
    p.drawEllipse(QPointF(m.X, m.Y), desktop::rules::kRayonMarqueur, desktop::rules::kRayonMarqueur);
}

void TKxbsRoueCouleurs::mousePressEvent(QMouseEvent* e) {
  if (SourisEnfoncee) SourisEnfoncee(e);
}
void TKxbsRoueCouleurs::mouseMoveEvent(QMouseEvent* e) {
  if (SourisDeplacee) SourisDeplacee(e);
}
void TKxbsRoueCouleurs::mouseReleaseEvent(QMouseEvent* e) {
  if (SourisRelachee) SourisRelachee(e);
}

// --- the window ---

TKxbsFenetreCouleur::TKxbsFenetreCouleur(TKxbsSkinColorDialog& ADialogue, TKxbsSkinData* ASkinData)
    : TKxSkinFormArrondie(nullptr, Chaine(RS_TITREBOITE), ASkinData), FSD(ASkinData) {
  resize(378, height());
  FClient = new QWidget(this);
  FClient->setGeometry(RectClient());

  FLabelGrille = Etiquette(FClient, Chaine(RS_KxbsColorCtrlsLabelCouleurBase));
  FLabelGrille->move(5, 5);
  FColorGrid = new TKxbsColorGrid(FClient, 8, 6);
  FColorGrid->setGeometry(5, FLabelGrille->geometry().bottom() + 1 + 5, 165,
                          195 - FLabelGrille->height() - FLabelGrille->y());
  FColorGrid->OnChange = [this](QObject*) { SurChangementGrille(FColorGrid); };

  FLabelCustomColor = Etiquette(FClient, Chaine(RS_KxbsColorCtrlsLabelCouleurPersonnalisee));
  FLabelCustomColor->move(5, FColorGrid->geometry().bottom() + 1 + 5);
  FCustomColorGrid = new TKxbsCustomColorGrid(FClient);
  FCustomColorGrid->setGeometry(5, FLabelCustomColor->geometry().bottom() + 1 + 5, 165,
                                68 - FLabelCustomColor->height());
  FCustomColorGrid->OnChange = [this](QObject*) { SurChangementGrille(FCustomColorGrid); };
  FCustomColorGrid->SetCustomColors(ADialogue.FCustomColorValues, ADialogue.FCustomColorValuesCount);

  FPalettePSP = new TKxbsRoueCouleurs(FClient);
  FPalettePSP->move(FColorGrid->geometry().right() + 1 + 5, 5);
  FPalettePSP->SourisEnfoncee = [this](QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    FClickImg = desktop::rules::ZoneClic(p.x(), p.y());
    if (e->button() == Qt::LeftButton) AgirSurRoue(p.x(), p.y());
  };
  FPalettePSP->SourisDeplacee = [this](QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    if (e->buttons() & Qt::LeftButton) AgirSurRoue(p.x(), p.y());
  };
  FPalettePSP->SourisRelachee = [this](QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    if (e->button() == Qt::LeftButton) AgirSurRoue(p.x(), p.y());
    FClickImg = desktop::rules::TClickZonePSP::czpspPnone;
  };
  FPosCircle = FPosCar = (desktop::rules::kTailleRoue - desktop::rules::kTailleRoue) / 2;
  FPSPColor.SetRGB(0, 0, 0);
  DessinerRoue();

  const QRect perso = FCustomColorGrid->geometry();
  FColorViewer = new TKxbsColorViewer(FClient);
  FColorViewer->setGeometry(perso.right() + 1 + 5, perso.top(), perso.height(), perso.height());

  const int hautChamps = FColorGrid->geometry().bottom() + 1 + 10;
  const auto champ = [&](QLabel*& ALabel, const char* ATexte, int AGauche, int AHaut, int AMax) {
    ALabel = Etiquette(FClient, QString::fromLatin1(ATexte));
    ALabel->move(AGauche, 0);
    QSpinBox* s = new TKxbsSkinSpinEdit(FClient);
    s->setGeometry(ALabel->geometry().right() + 1 + 2, AHaut, 40, 21);
    s->setRange(0, AMax);
    s->setValue(0);
    ALabel->move(AGauche, AHaut + s->height() / 2 - ALabel->height() / 2);
    return s;
  };
  const int gaucheRGB = FColorViewer->geometry().right() + 1 + 25;
  FREdit = champ(FRLabel, "R :", gaucheRGB, hautChamps, 255);
  FGEdit = champ(FGLabel, "G :", gaucheRGB, FREdit->geometry().bottom() + 1 + 8, 255);
  FBEdit = champ(FBLabel, "B :", gaucheRGB, FGEdit->geometry().bottom() + 1 + 8, 255);
  const int gaucheHSL = FREdit->geometry().right() + 1 + 5;
  FHEdit = champ(FHLabel, "H :", gaucheHSL, hautChamps, 359);
  FSEdit = champ(FSLabel, "S :", gaucheHSL, FHEdit->geometry().bottom() + 1 + 8, 100);
  FLEdit = champ(FLLabel, "L :", gaucheHSL, FSEdit->geometry().bottom() + 1 + 8, 100);
  for (QSpinBox* s : {FREdit, FGEdit, FBEdit})
    QObject::connect(s, &QSpinBox::valueChanged, this, [this] { SurChangementRGB(); });
  for (QSpinBox* s : {FHEdit, FSEdit, FLEdit})
    QObject::connect(s, &QSpinBox::valueChanged, this, [this] { SurChangementHSL(); });

  FAddCustomColorButton = new TKxbsSkinButton(FClient);
  FAddCustomColorButton->SetCaption(Chaine(RS_KxbsColorCtrlsCaptionCustomColor));
  FAddCustomColorButton->move(ClientWidth() - FAddCustomColorButton->width() - 5, FLEdit->geometry().bottom() + 1 + 3);
  FAddCustomColorButton->OnClick = [this] { AjouterCouleurPerso(); };
  FOkButton = new TKxbsSkinButton(FClient);
  FOkButton->SetCaption(Chaine(RS_KxbsColorCtrlsCaptionValider));
  FOkButton->SetModalResult(core::mrOk);
  FOkButton->SetDefault(true);
  FCancelButton = new TKxbsSkinButton(FClient);
  FCancelButton->SetCaption(Chaine(RS_KxbsColorCtrlsCaptionAnnuler));
  FCancelButton->SetModalResult(core::mrCancel);
  FCancelButton->SetCancel(true);
  const int hautBoutons = FAddCustomColorButton->geometry().bottom() + 1 + 3;
  FOkButton->move(ClientWidth() - FOkButton->width() - 5, hautBoutons);
  FCancelButton->move(FOkButton->x() - FCancelButton->width() - 5, hautBoutons);
  FOkButton->SetGroupeAlignementIndex(1);
  FCancelButton->SetGroupeAlignementIndex(1);
  SetClientHeight(FOkButton->geometry().bottom() + 1 + 5);
  FClient->setGeometry(RectClient());
  if (QScreen* e = QApplication::primaryScreen()) move(e->availableGeometry().center() - rect().center());
}

void TKxbsFenetreCouleur::ReporterDansHSL(core::Integer ACouleur) {
  double h, s, l;
  TUtilitairesCouleur::RGBtoHSL(ACouleur, h, s, l);
  const platform::Surcharge<bool> arret(FHSLStopCheck, true);
  FHEdit->setValue(static_cast<int>(h) % 360);  // 360 degrees is hue 0
  FSEdit->setValue(static_cast<int>(s));
  FLEdit->setValue(static_cast<int>(l));
}

void TKxbsFenetreCouleur::ReporterDansRGB(core::Integer ACouleur) {
  const platform::Surcharge<bool> arret(FRGBStopCheck, true);
  FREdit->setValue(Rouge(ACouleur));
  FGEdit->setValue(Vert(ACouleur));
  FBEdit->setValue(Bleu(ACouleur));
}

void TKxbsFenetreCouleur::RedessinerRoue(core::Integer ACouleur) {
  if (FFromPSP) return;
  BasculerMarqueurs();
  FPSPColor.SetCouleur(ACouleur);
  ActualiserRoue();
}

void TKxbsFenetreCouleur::SurChangementRGB() {
  if (FRGBStopCheck) return;
  const core::Integer c = TUtilitairesCouleur::SetRGB(static_cast<core::Byte>(FREdit->value()),
                                                      static_cast<core::Byte>(FGEdit->value()),
                                                      static_cast<core::Byte>(FBEdit->value()));
  FColorViewer->SetColorValue(c);
  ReporterDansHSL(c);
  RedessinerRoue(c);
}

void TKxbsFenetreCouleur::SurChangementHSL() {
  if (FHSLStopCheck) return;
  const core::Integer c = TUtilitairesCouleur::HSLtoRGB(FHEdit->value(), FSEdit->value(), FLEdit->value());
  FColorViewer->SetColorValue(c);
  ReporterDansRGB(c);
  RedessinerRoue(c);
}

void TKxbsFenetreCouleur::SurChangementGrille(TKxbsColorGrid* AGrille) {
  const core::Integer c = AGrille->ColorValue();
  ReporterDansRGB(c);
  FColorViewer->SetColorValue(c);
  ReporterDansHSL(c);
  RedessinerRoue(c);
}

void TKxbsFenetreCouleur::ReporterCouleurRoue() {
  const platform::Surcharge<bool> depuisRoue(FFromPSP, true);
  FREdit->setValue(FPSPColor.R);
  FGEdit->setValue(FPSPColor.G);
  FBEdit->setValue(FPSPColor.B);
}

void TKxbsFenetreCouleur::AjouterCouleurPerso() { FCustomColorGrid->AddColor(FColorViewer->ColorValue()); }

void TKxbsFenetreCouleur::DessinerRoue() {
  const core::Integer fond = FSD && !FSD->Vide() ? FSD->SkinJeuxCouleurs().CouleurLight : clBtnFace;
  const std::vector<core::Integer> pixels = desktop::rules::PixelsRoue(FPSPColor.H, DepuisQColor(VersQColor(fond)));
  QImage& image = FPalettePSP->Image();
  for (int y = 0; y < desktop::rules::kTailleRoue; ++y)
    for (int x = 0; x < desktop::rules::kTailleRoue; ++x)
      image.setPixelColor(x, y, VersQColor(pixels[static_cast<size_t>(y * desktop::rules::kTailleRoue + x)]));
  FPalettePSP->PlacerMarqueurs(FPSPColor);
  FPalettePSP->SetMarqueursVisibles(true);
}

void TKxbsFenetreCouleur::DessinerCarre() {
  QImage& image = FPalettePSP->Image();
  for (int y = desktop::rules::kCarreHaut; y <= desktop::rules::kCarreBas; ++y)
    for (int x = desktop::rules::kCarreGauche; x <= desktop::rules::kCarreDroite; ++x)
      image.setPixelColor(x, y,
                          VersQColor(desktop::rules::CouleurHSL(FPSPColor.H,
                                                    static_cast<double>(x - desktop::rules::kCarreGauche) / desktop::rules::kCoteCarre,
                                                    static_cast<double>(y - desktop::rules::kCarreHaut) / desktop::rules::kCoteCarre)));
}

void TKxbsFenetreCouleur::BasculerMarqueurs() {
  FPalettePSP->PlacerMarqueurs(FPSPColor);
  FPalettePSP->SetMarqueursVisibles(!FPalettePSP->MarqueursVisibles());
}

void TKxbsFenetreCouleur::ActualiserRoue() {
  DessinerCarre();
  BasculerMarqueurs();
  FPalettePSP->update();
}

void TKxbsFenetreCouleur::AgirSurRoue(int AX, int AY) {
  switch (FClickImg) {
    case desktop::rules::TClickZonePSP::czpspPCircle: {
      const core::Byte h = desktop::rules::TeinteDuPointAnneau(AX, AY);
      if (h == FPSPColor.HByte) return;
      BasculerMarqueurs();
      FPSPColor.SetHSLBytes(h, FPSPColor.SByte, FPSPColor.LByte);
      ReporterCouleurRoue();
      ActualiserRoue();
      return;
    }
    case desktop::rules::TClickZonePSP::czpspPCar: {
      core::Byte s, l;
      desktop::rules::SaturationLuminanceDuPoint(AX, AY, s, l);
      BasculerMarqueurs();
      FPSPColor.SetHSLBytes(FPSPColor.HByte, s, l);
      ReporterCouleurRoue();
      BasculerMarqueurs();
      FPalettePSP->update();
      return;
    }
    default: return;
  }
}

// --- the component ---

TKxbsSkinColorDialog::TKxbsSkinColorDialog(QObject* AOwner) : QObject(AOwner) { FCustomColorValues.fill(clWhite); }

void TKxbsSkinColorDialog::SetCustomColors(const TCouleursPerso& AValeurs, int ACount) {
  FCustomColorValues = AValeurs;
  FCustomColorValuesCount = std::clamp(ACount, 0, kNombreCouleursPerso);
}

bool TKxbsSkinColorDialog::Execute(TKxbsSkinData* AKxbsSkinData) {
  FSD = AKxbsSkinData;
  TKxbsFenetreCouleur f(*this, AKxbsSkinData);
  FFenetre = &f;
  f.FColorViewer->SetColorValue(FColor);
  f.FColorGrid->SetColorValue(FColor);
  f.FREdit->setValue(Rouge(FColor));
  f.FGEdit->setValue(Vert(FColor));
  f.FBEdit->setValue(Bleu(FColor));
  f.SurChangementRGB();
  if (AKxbsSkinData) f.KxSkinInformations().SetKxSkinData(AKxbsSkinData);
  const bool ok = f.Afficher() == core::mrOk;
  FFenetre = nullptr;
  if (!ok) return false;
  FColor = f.FColorViewer->ColorValue();
  FCustomColorValues = f.FCustomColorGrid->CustomColors();
  FCustomColorValuesCount = f.FCustomColorGrid->Count();
  return true;
}

}  // namespace desktop::widgets

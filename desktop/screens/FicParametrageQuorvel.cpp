#include "desktop/screens/FicParametrageQuorvel.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "app/Registre.h"
#include "desktop/widgets/KxDessin.h"
#include "desktop/widgets/TexteQt.h"
#include "desktop/screens/FicheSaisieDiverse.h"
#include "platform/Collation.h"
#include "platform/ContexteProcessus.h"
#include "desktop/rules/ElargissementsColonnes.h"
#include "app/options/TestOptionsParametrables.h"

namespace desktop::screens {

namespace {

using desktop::widgets::Q;

struct TypeColonneOption {
  const char16_t* Nom;
  const char16_t* Titre;
};
const TypeColonneOption kColonnes[4] = {
    {u"colProp", u"Identifiant"}, {u"colDesc", u"Description"}, {u"colType", u"Type"}, {u"colVal", u"Valeur"}};
const core::Integer kCoefficients[4] = {3, 2, 2, 2};

QFont Arial(int APixels) {
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(APixels);
  return f;
}

app::TypeRectangleFenetre Rectangle(const QRect& r) {
  return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

}  // namespace

std::array<core::Integer, 4>& TFicheParametrageQuorvel::LargeursMemorisees() {
  static platform::EtatProcessus<std::array<core::Integer, 4>> largeurs("ecrans.LargeursParametrage",
                                                                        {150, 250, 70, 120});
  return *largeurs;
}

TFicheParametrageQuorvel::TFicheParametrageQuorvel(QWidget* AParent) : QDialog(AParent) {
  setWindowTitle(QStringLiteral("Configuration"));
  resize(821, 301);
  auto* racine = new QVBoxLayout(this);
  racine->setContentsMargins(0, 0, 0, 0);
  racine->setSpacing(0);

  PanelChoix = new QWidget(this);
  PanelChoix->setFixedHeight(33);
  ComboOptions = new QComboBox(PanelChoix);
  ComboOptions->setEditable(false);
  ComboOptions->setGeometry(8, 2, 305, ComboOptions->sizeHint().height());
  ComboOptions->setFont(Arial(14));
  racine->addWidget(PanelChoix);

  PanelListe = new QWidget(this);
  auto* vl = new QVBoxLayout(PanelListe);
  vl->setContentsMargins(0, 0, 0, 0);
  ListeParam = new desktop::widgets::TZkTStringList(PanelListe);
  vl->addWidget(ListeParam);
  racine->addWidget(PanelListe, 1);
  auto& l = *ListeParam;
  l.BorderStyle = desktop::rules::TBorderStyle::bsNone;
  l.Color = 0xFFFFFF;
  l.FixedColor = 0xE5FFFE;
  l.SetDefaultRowHeight(17);
  l.setFont(Arial(11));
  l.SetOptions(desktop::rules::goFixedVertLine | desktop::rules::goFixedHorzLine | desktop::rules::goRangeSelect | desktop::rules::goColSizing | desktop::rules::goThumbTracking);
  l.SetZkTOptions(desktop::rules::AvecModification);
  l.setFocusPolicy(Qt::ClickFocus);
  l.SurParseur = [this](desktop::rules::TListeAbstraite&, const core::String& ATexte) { return ListeParamSurParseur(ATexte); };

  PanelValeursParDefaut = new QWidget(this);
  PanelValeursParDefaut->setFixedHeight(36);
  auto* hv = new QHBoxLayout(PanelValeursParDefaut);
  BtnValeursParDefaut = new QPushButton(QStringLiteral("R\u00E9initialiser les valeurs par defaut"), PanelValeursParDefaut);
  BtnSave = new QPushButton(QStringLiteral("Sauvegarder"), PanelValeursParDefaut);
  BtnSave->setToolTip(QStringLiteral("Sauvegarder les options"));
  KxbsSkinButton1 = new QPushButton(QStringLiteral("Supprimer sauvegarde"), PanelValeursParDefaut);
  for (QWidget* w : {BtnValeursParDefaut, BtnSave, KxbsSkinButton1}) hv->addWidget(w);
  hv->addStretch();
  racine->addWidget(PanelValeursParDefaut);

  PanelBouton = new QWidget(this);
  PanelBouton->setFixedHeight(41);
  auto* hb = new QHBoxLayout(PanelBouton);
  BtnDemo = new QPushButton(QStringLiteral("Exemple"), PanelBouton);
  BtnAnnuler = new QPushButton(QStringLiteral("Annuler"), PanelBouton);
  BtnFermer = new QPushButton(QStringLiteral("Ok"), PanelBouton);
  hb->addWidget(BtnDemo);
  hb->addStretch();
  hb->addWidget(BtnAnnuler);
  hb->addWidget(BtnFermer);
  racine->addWidget(PanelBouton);

  PopUpListe = new QMenu(this);
  CmdValeurParDefaut = PopUpListe->addAction(QStringLiteral("Valeur par d\u00E9faut"));
  connect(CmdValeurParDefaut, &QAction::triggered, this, [this] { CmdValeurParDefautClick(); });
  // Offered on the selected rows only.
  l.setContextMenuPolicy(Qt::CustomContextMenu);
  connect(&l, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) { OuvrirMenuListe(p); });

  connect(ComboOptions, &QComboBox::activated, this, [this] { ComboOptionsChange(); });
  connect(BtnValeursParDefaut, &QPushButton::clicked, this, [this] { BtnValeursParDefautClick(); });
  connect(BtnSave, &QPushButton::clicked, this, [this] { BtnSaveClick(); });
  connect(KxbsSkinButton1, &QPushButton::clicked, this, [this] { KxbsSkinButton1Click(); });
  connect(BtnDemo, &QPushButton::clicked, this, [this] { BtnDemoClick(); });
  connect(BtnAnnuler, &QPushButton::clicked, this, &QDialog::reject);
  connect(BtnFermer, &QPushButton::clicked, this, [this] { BtnFermerClick(); });
  InitialiserColonnes();
}

TFicheParametrageQuorvel::~TFicheParametrageQuorvel() {
  // A record that outlives the form must not call it any more.
  for (app::options::TOptionsWrapper* o : FListOptions) o->SetOptionSaisiesDiverses(nullptr);
}

void TFicheParametrageQuorvel::InitialiserColonnes() {
  auto& l = *ListeParam;
  l.SetFixedRows(1);
  l.SetFixedCols(0);
  l.Colonnes().SupprimerColonnes();
  for (size_t i = 0; i < std::size(kColonnes); ++i)
    l.Colonnes().DefinirColonne(
        kColonnes[i].Nom, LargeursMemorisees()[i],
        desktop::rules::TZkTDrawCellProcObj([this](desktop::rules::TListeAbstraite&, core::Integer ACol, core::Integer, platform::TRect& ARect,
                                       desktop::rules::TListZkTDrawState) { DessinerTitreOption(ACol, ARect); }),
        desktop::rules::TZkTDrawCellProcObj(nullptr),
        desktop::rules::TZkTDrawCellProcObj([this](desktop::rules::TListeAbstraite&, core::Integer ACol, core::Integer ARow,
                                       platform::TRect& ARect,
                                       desktop::rules::TListZkTDrawState) { DessinerCelluleOption(ACol, ARow, ARect); }),
        desktop::rules::TZkTEditCellProcObj([this](desktop::rules::TListeAbstraite&, core::Integer, core::Integer ARow,
                                       desktop::rules::TypeToucheDeValidation&, bool& AContinuer) {
          // Only this cell is handed over.
          AContinuer = false;
          EditerCelluleOption(ARow);
        }));
}

void TFicheParametrageQuorvel::AjouterOptionsWrapper(app::options::TOptionsWrapper* AOptionsWrapper) {
  AOptionsWrapper->SetOptionSaisiesDiverses(this);
  FListOptions.push_back(AOptionsWrapper);
}

void TFicheParametrageQuorvel::PrendreOptionsWrapper(std::unique_ptr<app::options::TOptionsWrapper> AOptionsWrapper) {
  AjouterOptionsWrapper(AOptionsWrapper.get());
  FPossedees.push_back(std::move(AOptionsWrapper));
}

void TFicheParametrageQuorvel::showEvent(QShowEvent* AEvenement) {
  QDialog::showEvent(AEvenement);
  if (AEvenement->spontaneous()) return;
  RestaurerPlacement();
  PanelChoix->setVisible(FListOptions.size() > 1);
  const int choisi = ComboOptions->currentIndex();
  ComboOptions->clear();
  for (app::options::TOptionsWrapper* o : FListOptions) ComboOptions->addItem(Q(o->NomOptions()));
  ComboOptions->setCurrentIndex(choisi >= 0 && choisi < static_cast<int>(FListOptions.size()) ? choisi : 0);
  ComboOptionsChange();
}

void TFicheParametrageQuorvel::RestaurerPlacement() {
  app::TypeCadrePlacement cadre;
  QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!ecran) return;
  cadre.Bureau = Rectangle(ecran->virtualGeometry());
  cadre.Ecran = Rectangle(ecran->availableGeometry());
  app::TypeRectangleFenetre fenetre = Rectangle(geometry());
  bool maximisee = false;
  app::RestaurerPlacementFenetre(u"TFicheParametrageQuorvel", app::TypePositionFenetre::CentreEcran, {}, u"", cadre,
                                 fenetre, maximisee);
  setGeometry(fenetre.Gauche, fenetre.Haut, fenetre.Largeur(), fenetre.Hauteur());
  if (maximisee) setWindowState(windowState() | Qt::WindowMaximized);
}

void TFicheParametrageQuorvel::SauverPlacement() const {
  app::TRegistre* registre = app::TRegistre::Instance();
  if (!registre) return;
  const QRect g = geometry();
  app::TypePlacementFenetre p;
  p.Maximisee = isMaximized();
  p.Haut = g.top();
  p.Gauche = g.left();
  p.Bas = g.top() + g.height();
  p.Droite = g.left() + g.width();
  // Nothing to report: a placement not saved is only not restored.
  (void)registre->SauverPlacementFenetre(u"TFicheParametrageQuorvel", {}, u"", p);
}

void TFicheParametrageQuorvel::MemoriserLargeurs() const {
  for (size_t i = 0; i < std::size(kColonnes); ++i)
    LargeursMemorisees()[i] = ListeParam->Colonnes().LargeurColonneParNom(kColonnes[i].Nom);
}

void TFicheParametrageQuorvel::ComboOptionsChange() {
  const int i = ComboOptions->currentIndex();
  FInfosAffichage = i >= 0 && i < static_cast<int>(FListOptions.size()) ? FListOptions[static_cast<size_t>(i)] : nullptr;
  if (FInfosAffichage) FInfosAffichage->Initialiser();
  ElargirColonnes();
  Actualiser();
}

void TFicheParametrageQuorvel::Actualiser() {
  const core::Integer n = FInfosAffichage ? FInfosAffichage->NbOptions() : 0;
  ListeParam->InitialiserNombreLignes(n, 2, 0);
  ListeParam->InvaliderTout();
}

void TFicheParametrageQuorvel::ElargirColonnes() {
  auto& colonnes = ListeParam->Colonnes();
  const core::Integer barre = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  const core::Integer total = colonnes.LargeurTotale(ListeParam->height(), barre);
  if (total >= ListeParam->width()) return;
  desktop::rules::TTableElargissementsColonnes table;
  for (size_t i = 0; i < std::size(kColonnes); ++i) table.DefinirElargissement(kColonnes[i].Nom, kCoefficients[i], 0);
  (void)table.Elargir(colonnes, ListeParam->width() - total);
}

void TFicheParametrageQuorvel::resizeEvent(QResizeEvent* AEvenement) {
  QDialog::resizeEvent(AEvenement);
  ElargirColonnes();
}

core::Integer TFicheParametrageQuorvel::RoleColonne(core::Integer ACol) const {
  // The grid's columns from 0, the displayed ranks from 1.
  const core::String nom = ListeParam->Colonnes().NomColonneAffichee(ACol + 1);
  for (size_t i = 0; i < std::size(kColonnes); ++i)
    if (nom == kColonnes[i].Nom) return static_cast<core::Integer>(i);
  return 0;
}

void TFicheParametrageQuorvel::DessinerTitreOption(core::Integer ACol, const platform::TRect& ARect) {
  QPainter* p = ListeParam->Canvas();
  if (!p) return;
  const QRect r(ARect.Left, ARect.Top, ARect.Width(), ARect.Height());
  desktop::widgets::DessinerTexteDansCellule(p, r, 2, 2, Q(kColonnes[RoleColonne(ACol)].Titre), desktop::widgets::DT_CENTER);
}

void TFicheParametrageQuorvel::DessinerCelluleOption(core::Integer ACol, core::Integer ARow,
                                                     const platform::TRect& ARect) {
  QPainter* p = ListeParam->Canvas();
  if (!p || !FInfosAffichage) return;
  const core::Integer numero = ARow - ListeParam->FixedRows();
  if (LigneEnGras(ARow)) {
    QFont f = p->font();
    f.setBold(true);
    p->setFont(f);
  }
  core::String texte;
  switch (RoleColonne(ACol)) {
    case 0: texte = FInfosAffichage->GetNomOptionNumero(numero); break;
    case 1: texte = FInfosAffichage->GetDescriptionOptionNumero(numero); break;
    case 2: texte = FInfosAffichage->GetTypeOptionNumero(numero); break;
    default: texte = FInfosAffichage->GetValeurOptionNumeroEnChaine(numero); break;
  }
  const QRect r(ARect.Left, ARect.Top, ARect.Width(), ARect.Height());
  desktop::widgets::DessinerTexteDansCellule(p, r, 2, 2, Q(texte), desktop::widgets::DT_LEFT);
}

bool TFicheParametrageQuorvel::LigneEnGras(core::Integer ARow) const {
  return FInfosAffichage && !FInfosAffichage->EstValeurParDefautOptionNumero(ARow - ListeParam->FixedRows());
}

void TFicheParametrageQuorvel::EditerCelluleOption(core::Integer ARow) {
  if (!FInfosAffichage) return;
  if (FInfosAffichage->EditerOptionNumero(ARow - ListeParam->FixedRows(), this)) {
    ValiderSiNonModale();
    ListeParam->InvalidateRow(ARow);
  }
}

bool TFicheParametrageQuorvel::SaisirUneValeurPropriete(model::params::TProprietes::TypeValeurProp& AValeur,
                                                        const core::String& ACaption,
                                                        const std::vector<core::String>& AListeValeurs, void* AParent) {
  // The records hand back the parent they were given: this form or none.
  QWidget* parent = AParent == this ? this : nullptr;
  return SaisirValeurProp(AValeur, ACaption, parent, AListeValeurs);
}

core::Integer TFicheParametrageQuorvel::ListeParamSurParseur(const core::String& ATexte) const {
  if (!FInfosAffichage) return 1;
  const core::Integer n = FInfosAffichage->NbOptions();
  for (core::Integer i = 0; i < n; ++i)
    if (platform::ComparerSansCasse(FInfosAffichage->GetNomOptionNumero(i), ATexte) >= 0) return i + 1;
  return n + 1;
}

void TFicheParametrageQuorvel::ValiderSiNonModale() {
  if (FEstNonModale && FInfosAffichage) FInfosAffichage->Valider();
}

void TFicheParametrageQuorvel::BtnValeursParDefautClick() {
  if (!FInfosAffichage) return;
  for (core::Integer i = 0; i < FInfosAffichage->NbOptions(); ++i)
    (void)FInfosAffichage->AffecterValeurParDefautAOptionNumero(i);
  ValiderSiNonModale();
  ListeParam->InvaliderTout();
}

void TFicheParametrageQuorvel::CmdValeurParDefautClick() {
  if (!FInfosAffichage) return;
  for (core::Cardinal i = 1; i <= ListeParam->NombreLignesSelectionnees(); ++i)
    (void)FInfosAffichage->AffecterValeurParDefautAOptionNumero(ListeParam->LigneSelectionnee(static_cast<core::Integer>(i)) - 1);
  ValiderSiNonModale();
  ListeParam->InvaliderTout();
}

void TFicheParametrageQuorvel::OuvrirMenuListe(const QPoint& APoint) {
  const desktop::rules::TListCoord c = ListeParam->MouseCoord(APoint.x(), APoint.y());
  if (c == desktop::rules::kAucuneCellule || c.Y < ListeParam->FixedRows() ||
      !ListeParam->LaLigneEstSelectionnee(c.Y - ListeParam->FixedRows() + 1))
    return;
  PopUpListe->popup(ListeParam->mapToGlobal(APoint));
}

void TFicheParametrageQuorvel::BtnSaveClick() {
  // The record journals a file it cannot write; the form reports nothing.
  if (FInfosAffichage) (void)FInfosAffichage->ToFile();
}

void TFicheParametrageQuorvel::KxbsSkinButton1Click() {
  if (FInfosAffichage) (void)FInfosAffichage->DeleteFile();
}

void TFicheParametrageQuorvel::BtnDemoClick() {
  struct TDemonstration : app::options::TOptionsWrapperTest {
    TDemonstration() { FNomOptions = u"Test"; }
  } demo;
  demo.Initialiser();
  if (AfficherParametrageModal(demo, u"Jeux de tests", false) == QDialog::Accepted) demo.Valider();
}

void TFicheParametrageQuorvel::BtnFermerClick() {
  if (FEstNonModale)
    close();
  else
    accept();
}

void TFicheParametrageQuorvel::done(int AResultat) {
  MemoriserLargeurs();
  SauverPlacement();
  QDialog::done(AResultat);
}

TFicheParametrageQuorvel* CreerFicheParametrage(const core::String& ACaption, bool AvecExemple) {
  auto* fiche = new TFicheParametrageQuorvel(QApplication::activeWindow());
  fiche->setWindowTitle(Q(ACaption));
  fiche->BtnDemo->setVisible(AvecExemple);
  return fiche;
}

core::Integer AfficherParametrageModal(app::options::TOptionsWrapper& AOptions, const core::String& ACaption, bool AvecExemple) {
  std::unique_ptr<TFicheParametrageQuorvel> fiche(CreerFicheParametrage(ACaption, AvecExemple));
  fiche->AjouterOptionsWrapper(&AOptions);
  return fiche->exec();
}

TFicheParametrageQuorvel* AfficherParametrageNonModal(std::vector<std::unique_ptr<app::options::TOptionsWrapper>> AOptions,
                                                      const core::String& ACaption, bool AvecExemple) {
  TFicheParametrageQuorvel* fiche = CreerFicheParametrage(ACaption, AvecExemple);
  for (auto& o : AOptions) fiche->PrendreOptionsWrapper(std::move(o));
  fiche->BtnAnnuler->hide();
  fiche->BtnFermer->setText(QStringLiteral("Fermer"));
  fiche->SetEstNonModale(true);
  fiche->setAttribute(Qt::WA_DeleteOnClose);
  fiche->show();
  return fiche;
}

}  // namespace desktop::screens

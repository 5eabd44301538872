#include "desktop/screens/FicheServeurHttp.h"

#include <optional>

#include <QCloseEvent>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMenu>
#include <QSessionManager>
#include <QVBoxLayout>
#include <chrono>
#include <exception>

#include "app/Application.h"
#include "app/InformationApplication.h"
#include "app/Journaux.h"
#include "app/ParametresApplication.h"
#include "app/Registre.h"
#include "desktop/widgets/GestionSkin.h"
#include "desktop/widgets/KxFlatBoutonImage.h"
#include "desktop/widgets/KxMainMenu.h"
#include "desktop/widgets/KxSkinFrame.h"
#include "desktop/widgets/KxbsSkinButton.h"
#include "desktop/widgets/KxbsSkinData.h"
#include "desktop/widgets/Ressources.h"
#include "desktop/widgets/TexteQt.h"
#include "core/BoiteMessage.h"
#include "core/Traduction.h"
#include "desktop/screens/AdministrationAuthentification.h"
#include "desktop/screens/EcnHttpParametres.h"
#include "desktop/screens/EcnHttpParametresENT.h"
#include "desktop/screens/EcnHttpParametresSecurite.h"
#include "desktop/screens/FicParametrageQuorvel.h"
#include "desktop/screens/GestionPublicationEcrans.h"
#include "platform/ServiceSystemd.h"
#include "platform/Texte.h"
#include "desktop/rules/EtatSaisie.h"
#include "app/options/OptionsWrapperCommunProduits.h"
#include "app/options/OptionsWrapperLibrairies.h"
#include "app/options/VlqOptionsWrapperApplication.h"
#include "app/options/VlqOptionsWrapperApplicationImpression.h"
#include "app/options/VlqOptionsWrapperApplicationServeurHttp.h"
#include "webserver/PublicationServeurHttp.h"

namespace desktop::screens {

namespace {

TFicheServeurHttp* gFicheServeurHttp = nullptr;

using desktop::widgets::Q;

// The module's text, else the window's own.
QString TraduitOu(const char16_t* ACle, const char16_t* ADefaut) {
  const core::String t = core::Traduire(ACle);
  return Q(t.empty() ? core::String(ADefaut) : t);
}

constexpr core::Byte kBoutonFermer = 8;
constexpr char16_t kNomProduit[] = u"Velmare .net";

// A panel of that name and height (0: as its layout gives), added to ADans.
QWidget* Panneau(QWidget* AParent, const char* ANom, int AHauteur, QBoxLayout* ADans, int AEtirement = 0) {
  auto* p = new QWidget(AParent);
  p->setObjectName(QString::fromLatin1(ANom));
  p->setAutoFillBackground(true);
  if (AHauteur > 0) p->setFixedHeight(AHauteur);
  if (ADans) ADans->addWidget(p, AEtirement);
  return p;
}

QVBoxLayout* Pile(QWidget* APanneau, int AMarge = 0) {
  auto* d = new QVBoxLayout(APanneau);
  d->setContentsMargins(AMarge, AMarge, AMarge, AMarge);
  d->setSpacing(0);
  return d;
}

void Colorer(QWidget* AControle, core::Integer ACouleur) {
  QPalette p = AControle->palette();
  p.setColor(QPalette::Window, desktop::widgets::VersQColor(ACouleur));
  AControle->setPalette(p);
}

core::TJeuxCouleurs JeuxSkin0() {
  if (auto gestion = desktop::widgets::ObtenirGestionSkin())
    if (auto* donnees = gestion->GetSkinData(0)) return donnees->SkinJeuxCouleurs();
  return core::TJeuxCouleurs{0xFFFFFF, 0xC0C0C0, 0xA0A0A0, 0x808080, 0x606060, 0x404040, 0x202020, u""};
}

desktop::widgets::TKxFlatBoutonImage* BoutonBandeau(QWidget* AParent, const char* ANom, const char* AImage, const QString& AHint,
                                          const QString& ALibelle) {
  auto* b = new desktop::widgets::TKxFlatBoutonImage(AParent);
  b->setObjectName(QString::fromLatin1(ANom));
  b->setFixedSize(80, 26);
  b->SetGroupIndex(1);
  b->SetTransparentColor(0xFF00FF);
  QFont police(QStringLiteral("Tahoma"));
  police.setPixelSize(11);
  b->SetFont(police);
  const QImage image = desktop::widgets::ChargerGraphiqueDepuisRessource(desktop::widgets::TClasseGraphique::Png, AImage);
  b->SetGraphic(&image);  // the button keeps its own copy
  desktop::widgets::SetHintControle(b, AHint, true);
  // The caption stands in when the module has no banner picture.
  b->SetCaption(ALibelle);
  return b;
}

}  // namespace

TFabriqueFicheSkinnee FabriqueFicheParametresENTParDefaut() {
  return [](QWidget* AOwner) -> desktop::widgets::TKxSkinFrame* { return new TFicheParametresENT(AOwner); };
}

TFabriqueFicheSkinnee& FabriqueFicheParametresENT() {
  static TFabriqueFicheSkinnee fabrique = FabriqueFicheParametresENTParDefaut();
  return fabrique;
}

TAfficherParametrageNonModal RoutineAfficherParametrageNonModalParDefaut() {
  return [](std::vector<std::unique_ptr<app::options::TOptionsWrapper>> AOptions, const QString& ACaption, bool AExemple) {
    AfficherParametrageNonModal(std::move(AOptions), core::String(reinterpret_cast<const char16_t*>(ACaption.utf16())),
                                AExemple);
  };
}

TAfficherParametrageNonModal& RoutineAfficherParametrageNonModal() {
  static TAfficherParametrageNonModal routine = RoutineAfficherParametrageNonModalParDefaut();
  return routine;
}

TFicheServeurHttp* TFicheServeurHttp::Instance() { return gFicheServeurHttp; }

TFicheServeurHttp::TFicheServeurHttp(TypeContexteFicheServeurHttp AContexte, QWidget* AParent)
    : QWidget(AParent), FContexte(std::move(AContexte)) {
  setObjectName(QStringLiteral("FicheServeurHttp"));
  setWindowTitle(QStringLiteral("Velmare.net"));
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  gFicheServeurHttp = this;

  // Controls, outer to inner.
  MainMenu1 = new desktop::widgets::TKxMainMenu(this);
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  QFont policeMenu(QStringLiteral("Arial"));
  policeMenu.setPointSize(9);
  MainMenu1->setFont(policeMenu);
  auto& menu = MainMenu1->Proprietes();
  menu.MenuItemHeight = 17;
  menu.SeparatorHeight = 10;
  menu.FlatMenu = true;
  menu.FontColor = 0;  // black on the bar's white
  auto* disposition = Pile(this);
  disposition->setMenuBar(MainMenu1);
  PanelClient = Panneau(this, "PanelClient", 0, disposition);
  PanelClient->setFixedSize(794, 542);
  auto* dClient = Pile(PanelClient);
  PanelFond = Panneau(PanelClient, "PanelFond", 497, dClient);
  auto* dFond = Pile(PanelFond);
  PanelTitre = Panneau(PanelFond, "PanelTitre", 46, dFond);
  LabelTitreVelmare = new QLabel(QStringLiteral("Velmare.net"), PanelTitre);
  QFont policeTitre(QStringLiteral("Verdana"));
  policeTitre.setBold(true);
  policeTitre.setPixelSize(27);
  LabelTitreVelmare->setFont(policeTitre);
  LabelTitreVelmare->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
  LabelTitreVelmare->move(8, 6);
  LabelTitreVelmare->adjustSize();
  // Step 2: pictures and hints.
  BtnAccueil = BoutonBandeau(PanelTitre, "BtnAccueil", "BandeauNetAccueil", QStringLiteral("Accueil"),
                             QStringLiteral("Accueil"));
  BtnParametres = BoutonBandeau(PanelTitre, "BtnParametres", "BandeauNetPublication",
                                QStringLiteral("Param\u00E8tres de publication"), QStringLiteral("Publication"));
  BtnParametresENT = BoutonBandeau(PanelTitre, "BtnParametresENT", "BandeauNetENT",
                                   QStringLiteral("Int\u00E9gration dans un ENT"), QStringLiteral("ENT"));
  BtnParametresSecurite = BoutonBandeau(PanelTitre, "BtnParametresSecurite", "BandeauNetSecurite",
                                        QStringLiteral("Param\u00E8tres de s\u00E9curit\u00E9"), QStringLiteral("S\u00E9curit\u00E9"));
  PanelInfoBase = Panneau(PanelFond, "PanelInfoBase", 26, dFond);
  auto* dBase = new QHBoxLayout(PanelInfoBase);
  dBase->setContentsMargins(4, 0, 4, 0);
  LabelTitreBase = new QLabel(PanelInfoBase);
  LabelNomBase = new QLabel(PanelInfoBase);
  dBase->addWidget(LabelTitreBase);
  dBase->addWidget(LabelNomBase, 1);
  PanelGeneral = Panneau(PanelFond, "PanelGeneral", 0, dFond, 1);
  auto* dGeneral = Pile(PanelGeneral, 5);
  PanelPere = Panneau(PanelGeneral, "PanelPere", 414, dGeneral);
  auto* dPere = Pile(PanelPere);
  Image1 = new QLabel(PanelPere);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setAlignment(Qt::AlignCenter);
  dPere->addWidget(Image1);
  BordureInferieure = Panneau(PanelGeneral, "BordureInferieure", 1, dGeneral);
  dGeneral->addStretch(1);
  PanelStatut = Panneau(PanelClient, "PanelStatut", 40, dClient);
  dClient->addStretch(1);
  auto* dStatut = new QHBoxLayout(PanelStatut);
  dStatut->setContentsMargins(8, 4, 8, 4);
  LabelEtat1 = new QLabel(QStringLiteral("BASE PUBLIEE"), PanelStatut);
  LabelEtat1->setObjectName(QStringLiteral("LabelEtat1"));
  LabelEtat1->setFont(policeTitre);
  dStatut->addWidget(LabelEtat1, 1);
  BtnActivation = new desktop::widgets::TKxbsSkinButton(PanelStatut);
  BtnActivation->setObjectName(QStringLiteral("BtnActivation"));
  BtnActivation->setFixedSize(117, 30);
  dStatut->addWidget(BtnActivation, 0, Qt::AlignRight | Qt::AlignBottom);

  // Step 1: the publication manager and the authentication, by GUID.
  FGestionPublicationServeurHttp = ObtenirGestionPublication();
  FAdminAuthentification = ObtenirAdministrationAuthentification();
  // Step 3.
  FListeSpeedBouton = {BtnAccueil, BtnParametres, BtnParametresSecurite, BtnParametresENT};
  // Step 4.
  Image1->setPixmap(QPixmap::fromImage(desktop::widgets::ChargerGraphiqueDepuisRessource(desktop::widgets::TClasseGraphique::Jpeg, "AccueilReseauNet")));
  // Step 5: four version levels, no "VS" mark, the vintage year, ".net".
  setWindowTitle(Q(app::TInformationApplicationJq::Str_Nom_Logiciel_Avec_Version(4, false, true, true)));
  // Step 6.
  LabelTitreBase->setText(QStringLiteral(" Base : "));
  LabelNomBase->clear();
  QFont gras = LabelNomBase->font();
  gras.setBold(true);
  LabelNomBase->setFont(gras);
  // Step 7.
  AfficherEtatPublication();
  for (QWidget* b : {static_cast<QWidget*>(BtnActivation), static_cast<QWidget*>(BtnParametres),
                     static_cast<QWidget*>(BtnParametresSecurite), static_cast<QWidget*>(BtnParametresENT)})
    b->setEnabled(false);
  // Step 8: the menu.
  Fichier1 = MainMenu1->addMenu(TraduitOu(u"VlqConstFichier", u"Serveur"));
  Fichier1->setObjectName(QStringLiteral("Fichier1"));
  CmdEnregistrerLeService = Fichier1->addAction(
      TraduitOu(u"ServiceControlManager_RS_CommandeMenuCreerServiceNT", u"Enregistrer comme service NT"));
  CmdDesEnregistrerLeService = Fichier1->addAction(
      TraduitOu(u"ServiceControlManager_RS_CommandeMenuSupprimerServiceNT", u"Désenregistrer comme service"));
  Fichier1->addSeparator();
  Quitter1 = Fichier1->addAction(QStringLiteral("Quitter"));
  CmdMenuQUORVEL = MainMenu1->addMenu(QStringLiteral("Menu QUORVEL"));
  CmdTestHebergements = CmdMenuQUORVEL->addMenu(QStringLiteral("Tests hebergements"));
  CmdBoucleInfinie = CmdTestHebergements->addAction(QStringLiteral("Boucle infinie"));
  CmdDebug = MainMenu1->addMenu(QStringLiteral("Debug"));
  CmdOptionsDebug = CmdDebug->addAction(QStringLiteral("OptionsDebug"));
  if (FContexte.AjouterMenuImpression)
    FContexte.AjouterMenuImpression(*MainMenu1, [this] { return !Garde() && Authentifier(); });
  const bool services = platform::TServiceControlManager::ServicesNTDisponibles();
  CmdEnregistrerLeService->setVisible(services);
  CmdDesEnregistrerLeService->setVisible(services);
  if (auto* a = Application()) {
    const core::Cardinal etat = a->EtatDuServiceNT();
    ActiverMenusService(etat == 0, etat != 0);
  }
  const bool menuQuorvel = app::MenuQuorvelEstVisible(true);
  CmdMenuQUORVEL->menuAction()->setVisible(menuQuorvel);
  CmdDebug->menuAction()->setVisible(menuQuorvel);
  // Step 9: the publication event refreshes the window.
  if (FGestionPublicationServeurHttp) {
    const auto chemin =
        webserver::TPublisherServeurHttp::EvenementServeurHttp(webserver::TypeEvenementServeurHttp::ESHTTP_OnChangementPublication);
    FAbonnement = webserver::TPublisherServeurHttp::Abonner(
        [this, chemin](const std::vector<core::String>& AChemin, const void*) {
          if (AChemin == chemin) Actualiser();
        });
    FAbonne = true;
  }
  // Step 10: skin 0's colours.
  const core::TJeuxCouleurs jeux = JeuxSkin0();
  Colorer(PanelTitre, jeux.CouleurFoncee);
  Colorer(PanelInfoBase, jeux.CouleurMoyen1);
  // Its width is the body's: the body's layout stretches it.
  Colorer(BordureInferieure, jeux.CouleurMoyen1);
  // Step 11: the banner from the right, each button touching the previous one.
  PanelTitre->setFixedWidth(794);
  for (auto* b : FListeSpeedBouton) b->move(b->x(), (46 - 26) / 2);
  BtnParametresSecurite->move(794 - 4 - BtnParametresSecurite->width(), BtnParametresSecurite->y());
  desktop::widgets::PlacerAGaucheDe(BtnParametresENT, BtnParametresSecurite, 0);
  desktop::widgets::PlacerAGaucheDe(BtnParametres, BtnParametresENT, 0);
  desktop::widgets::PlacerAGaucheDe(BtnAccueil, BtnParametres, 0);

  // Handlers.
  connect(BtnActivation, &QAbstractButton::clicked, this, [this] { Activerleserveur1Click(); });
  BtnAccueil->OnClick = [this](QWidget*) { BtnAccueilClick(); };
  BtnParametres->OnClick = [this](QWidget*) { BtnParametresClick(); };
  BtnParametresENT->OnClick = [this](QWidget*) { BtnParametresENTClick(); };
  BtnParametresSecurite->OnClick = [this](QWidget*) { BtnParametresSecuriteClick(); };
  connect(CmdEnregistrerLeService, &QAction::triggered, this, [this] { CmdEnregistrerLeServiceClick(); });
  connect(CmdDesEnregistrerLeService, &QAction::triggered, this, [this] { CmdDesEnregistrerLeServiceClick(); });
  connect(Quitter1, &QAction::triggered, this, [this] { Quitter1Click(); });
  connect(CmdBoucleInfinie, &QAction::triggered, this, [this] { CmdBoucleInfinieClick(); });
  connect(CmdOptionsDebug, &QAction::triggered, this, [this] { CmdOptionsDebugClick(); });
  // The menu's own loop handling (entering and leaving, its handler set
  // when none is) covers the menus added here.
  MainMenu1->MenuAdded();
  // The end of the desktop session.
  if (auto* g = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    connect(g, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& AGestionnaire) {
      if (auto* a = Application(); a && a->EstLanceCommeServiceNT()) return;
      if (!close()) AGestionnaire.cancel();
    });
}

TFicheServeurHttp::~TFicheServeurHttp() {
  if (FAbonne) webserver::TPublisherServeurHttp::Desabonner(FAbonnement);
  delete FFrameSkinnee;
  FFrameSkinnee = nullptr;
  FListeSpeedBouton.clear();
  for (auto* b : {BtnAccueil, BtnParametres, BtnParametresENT, BtnParametresSecurite}) b->SetGraphic(nullptr);
  if (gFicheServeurHttp == this) gFicheServeurHttp = nullptr;
}

bool TFicheServeurHttp::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<IFicheActualisable>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

app::TApplicationServeurHttp* TFicheServeurHttp::Application() const {
  return FContexte.Application ? FContexte.Application : app::GetApplicationServeurHttp();
}

void TFicheServeurHttp::SetNomBase(const QString& ANom) { LabelNomBase->setText(ANom); }

void TFicheServeurHttp::AfficherEtatPublication() {
  const bool publie = FGestionPublicationServeurHttp && FGestionPublicationServeurHttp->GetSitePublie();
  const core::TJeuxCouleurs jeux = JeuxSkin0();
  BtnActivation->SetCaption(publie ? TraduitOu(u"EcnPrincipalServeurHttpDesactiverLeServeur", u"Arrêter")
                                   : TraduitOu(u"EcnprincipalserveurhttpActiverLeServeur", u"Publier"));
  LabelEtat1->setText(publie ? TraduitOu(u"EcnPrincipalServeurHttpEnService", u"BASE PUBLIEE")
                             : TraduitOu(u"EcnPrincipalServeurHttpArrete", u"BASE NON PUBLIEE"));
  QPalette p = LabelEtat1->palette();
  p.setColor(QPalette::WindowText, desktop::widgets::VersQColor(publie ? jeux.CouleurFoncee : jeux.CouleurLegere));
  LabelEtat1->setPalette(p);
}

void TFicheServeurHttp::Actualiser() {
  for (QWidget* b : {static_cast<QWidget*>(BtnActivation), static_cast<QWidget*>(BtnParametres),
                     static_cast<QWidget*>(BtnParametresSecurite), static_cast<QWidget*>(BtnParametresENT)})
    b->setEnabled(true);
  AfficherEtatPublication();
  if (auto* ecran = dynamic_cast<IFicheActualisable*>(FFrameSkinnee)) ecran->Actualiser();
}

void TFicheServeurHttp::ActiverAffichageSkinne(const TFabriqueFicheSkinnee& AFabrique, desktop::widgets::TKxFlatBoutonImage* ABtn) {
  delete FFrameSkinnee;
  FFrameSkinnee = nullptr;
  if (AFabrique) {
    FFrameSkinnee = AFabrique(this);
    if (FFrameSkinnee) {
      FFrameSkinnee->setParent(PanelPere);
      FFrameSkinnee->setGeometry(PanelPere->rect());
      FFrameSkinnee->show();
      FFrameSkinnee->raise();
    }
  }
  for (auto* b : FListeSpeedBouton) {
    QFont police(QStringLiteral("Tahoma"));
    police.setPixelSize(11);
    b->SetFont(police);
    QPalette p = b->palette();
    p.setColor(QPalette::ButtonText, b == ABtn ? QColor(Qt::yellow) : QColor(Qt::white));
    p.setColor(QPalette::WindowText, b == ABtn ? QColor(Qt::yellow) : QColor(Qt::white));
    b->setPalette(p);
  }
  if (ABtn) ABtn->SetDown(true);
}

bool TFicheServeurHttp::Garde() { return desktop::rules::TerminerSaisieEnCellule(false); }

bool TFicheServeurHttp::Authentifier() { return FAdminAuthentification && FAdminAuthentification->AuthentifierSuperUtilisateur(); }

void TFicheServeurHttp::Activerleserveur1Click() {
  if (Garde()) return;
  if (!Authentifier()) return;
  if (FGestionPublicationServeurHttp && FGestionPublicationServeurHttp->GetSitePublie())
    ArreterLaPublication();
  else
    DemarrerLaPublication();
}

namespace {

// Publier or Arreter under a trace line, the manager's own lines indented
// beneath it; the manager's failures shown as alerts, the publication's own
// title as heading.
void Publication(linkmanager::IGestionPublicationServeurHttp* AGestion, app::TApplicationServeurHttp* AApplication,
                 bool ADemarrer) {
  std::optional<app::TCustomJournal::TRetrait> retrait;
  if (AApplication) {
    AApplication->TraceApplication().Tracer(ADemarrer ? u"D\u00E9marrage manuel de la publication"
                                                      : u"Arr\u00EAt manuel de la publication");
    retrait.emplace(AApplication->TraceApplication());
  }
  if (!AGestion) return;
  try {
    if (ADemarrer)
      AGestion->Publier();
    else
      AGestion->Arreter();
  } catch (const webserver::ExceptionPublicationServeurHttp& e) {
    core::AfficherBoiteMessage(true, platform::U16(e.what()), e.FTitre, core::TZkTMsgDlgType::MDTAlerte, kBoutonFermer);
  } catch (const std::exception& e) {
    core::AfficherBoiteMessage(true, platform::U16(e.what()), u"", core::TZkTMsgDlgType::MDTAlerte, kBoutonFermer);
  }
}

}  // namespace

void TFicheServeurHttp::DemarrerLaPublication() { Publication(FGestionPublicationServeurHttp.Get(), Application(), true); }
void TFicheServeurHttp::ArreterLaPublication() { Publication(FGestionPublicationServeurHttp.Get(), Application(), false); }

void TFicheServeurHttp::BtnAccueilClick() {
  if (Garde()) return;
  for (QWidget* b : {static_cast<QWidget*>(BtnActivation), static_cast<QWidget*>(BtnParametres),
                     static_cast<QWidget*>(BtnParametresSecurite), static_cast<QWidget*>(BtnParametresENT)})
    b->setEnabled(true);
  BtnActivation->setFocus();
  ActiverAffichageSkinne({}, BtnAccueil);
}

void TFicheServeurHttp::OuvrirEcran(const TFabriqueFicheSkinnee& AFabrique, desktop::widgets::TKxFlatBoutonImage* ABtn) {
  if (Garde()) return;
  if (!Authentifier()) {
    // Refused: as a click on the home button (whose guard finds no edit now).
    BtnAccueilClick();
    return;
  }
  ActiverAffichageSkinne(AFabrique, ABtn);
}

void TFicheServeurHttp::BtnParametresClick() {
  OuvrirEcran([](QWidget* AOwner) -> desktop::widgets::TKxSkinFrame* { return new TFicheParametres(AOwner); }, BtnParametres);
}

void TFicheServeurHttp::BtnParametresENTClick() {
  const TFabriqueFicheSkinnee fabrique = FabriqueFicheParametresENT();
  if (fabrique)
    OuvrirEcran(fabrique, BtnParametresENT);
  else
    OuvrirEcran([](QWidget*) -> desktop::widgets::TKxSkinFrame* { return nullptr; }, BtnParametresENT);
}

void TFicheServeurHttp::BtnParametresSecuriteClick() {
  OuvrirEcran([](QWidget* AOwner) -> desktop::widgets::TKxSkinFrame* { return new TFicheParametresSecurite(AOwner); },
              BtnParametresSecurite);
}

void TFicheServeurHttp::ActiverMenusService(bool AEnregistrer, bool ADesenregistrer) {
  CmdEnregistrerLeService->setEnabled(AEnregistrer);
  CmdDesEnregistrerLeService->setEnabled(ADesenregistrer);
}

void TFicheServeurHttp::AlerteService(const core::String& AMessage, const core::String& ATitre) {
  core::AfficherBoiteMessage(true, AMessage, ATitre, core::TZkTMsgDlgType::MDTAlerte, kBoutonFermer);
}

void TFicheServeurHttp::CmdEnregistrerLeServiceClick() {
  if (!Authentifier()) return;
  auto* a = Application();
  if (!a) return;
  core::String message, titre;
  if (a->InstallerServiceNT()) {
    message = core::String(u"Au prochain d\u00E9marrage de l'ordinateur ") + kNomProduit +
              u" sera ex\u00E9cut\u00E9 comme un service Windows.";
    // The service started later connects as this window's link does.
    if (FContexte.ConnexionCourante)
      if (const auto connexion = FContexte.ConnexionCourante()) {
        auto& p = a->ParametresServiceNT();
        (void)p.SetAdresseIPServeur(connexion->Adresse);
        (void)p.SetPortTCPServeur(connexion->Port);
        (void)p.SetMotDePasse(connexion->MotDePasse);
      }
  } else {
    // The sentence about the Windows 6 account control never applies here.
    titre = u"Ex\u00E9cution en tant que service impossible !";
    message = u"La configuration de votre syst\u00E8me d'exploitation ne vous permet pas de cr\u00E9er des services Windows.";
  }
  AlerteService(message, titre);
  ActiverMenusService(a->EtatDuServiceNT() == 0, a->EtatDuServiceNT() != 0);
}

void TFicheServeurHttp::CmdDesEnregistrerLeServiceClick() {
  if (!Authentifier()) return;
  auto* a = Application();
  if (!a) return;
  if (a->EstLanceCommeServiceNT()) {
    const core::String p = kNomProduit;
    AlerteService(u"Cette commande n\u00E9cessite que " + p + u" ne soit pas d\u00E9marr\u00E9 en tant que service Windows. Lancez " +
                      p + u" \u00E0 partir du menu D\u00E9marrer > Programmes > ... et r\u00E9activez la commande.",
                  u"");
    return;
  }
  a->DesinstallerServiceNT();
  const core::Cardinal etat = a->EtatDuServiceNT();
  static const char16_t* const kMessages[] = {
      u"Le service %s a \u00E9t\u00E9 supprim\u00E9, il n'est plus enregistr\u00E9 comme service Windows ...",
      u"Le service %s est arr\u00EAt\u00E9, vous devez fermer le gestionnaire des services Windows et recommencer "
      u"l'op\u00E9ration ou red\u00E9marrer Windows.",
      u"Le service %s est en cours de d\u00E9marrage ...",
      u"Le service %s est en cours d'arr\u00EAt ...",
      u"Le service %s est lanc\u00E9 ...",
      u"Le service %s est en cours de red\u00E9marrage ...",
      u"Le service %s va \u00EAtre suspendu ...",
      u"Le service %s est suspendu ..."};
  core::String message;
  if (etat < std::size(kMessages)) {
    message = kMessages[etat];
    const auto position = message.find(u"%s");
    message.replace(position, 2, a->TitreServiceNT());
  }
  AlerteService(message, u"");
  const bool installe = a->ServiceNTEstInstalle() && etat != 0;
  ActiverMenusService(!installe, installe);
}

void TFicheServeurHttp::CmdBoucleInfinieClick() {
  const QString titre = QStringLiteral("Temps boucle infinie"), invite = QStringLiteral("Saisir un nombre de secondes"),
                defaut = QStringLiteral("60");
  std::optional<QString> reponse;
  if (FContexte.Saisie) {
    reponse = FContexte.Saisie(titre, invite, defaut);
  } else {
    bool ok = false;
    const QString texte = QInputDialog::getText(this, titre, invite, QLineEdit::Normal, defaut, &ok);
    if (ok) reponse = texte;
  }
  const QString texte = reponse.value_or(defaut);  // cancelling gives the default
  if (texte.isEmpty()) return;
  bool entier = false;
  const int secondes = texte.trimmed().toInt(&entier);
  if (!entier) {
    core::AfficherBoiteMessage(true, u"Un petit effort (en SECONDES) !!!", u"", core::TZkTMsgDlgType::MDTAlerte,
                               kBoutonFermer);
    return;
  }
  // The main thread stays busy: the server answers nothing meanwhile.
  const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(secondes);
  while (std::chrono::steady_clock::now() < fin) {
  }
}

void TFicheServeurHttp::CmdOptionsDebugClick() {
  std::vector<std::unique_ptr<app::options::TOptionsWrapper>> options;
  options.push_back(std::make_unique<app::options::TOptionsWrapperVelmare>());
  options.push_back(std::make_unique<app::options::TOptionsWrapperServeurHttp>());
  options.push_back(std::make_unique<app::options::TOptionsWrapperImpressionVelmare>());
  options.push_back(std::make_unique<app::options::TOptionsWrapperCommunProduits>());
  options.push_back(std::make_unique<app::options::TOptionsWrapperLibrairies>());
  if (const auto& afficher = RoutineAfficherParametrageNonModal()) afficher(std::move(options), QStringLiteral("Options dynamiques"), true);
}

void TFicheServeurHttp::FormActivate() {
  const QSize cadre = frameGeometry().size() - geometry().size();
  resize(QSize(800, 585) - cadre);
}

void TFicheServeurHttp::changeEvent(QEvent* AEvenement) {
  if (AEvenement->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
  QWidget::changeEvent(AEvenement);
}

void TFicheServeurHttp::showEvent(QShowEvent* AEvenement) {
  QWidget::showEvent(AEvenement);
  FormActivate();
}

void TFicheServeurHttp::closeEvent(QCloseEvent* AEvenement) {
  // Refused while an in-cell edit runs (the edit is not ended).
  if (desktop::rules::FonctionSaisieEnCours && desktop::rules::FonctionSaisieEnCours()) {
    AEvenement->ignore();
    return;
  }
  const bool lie = FContexte.LienActif && FContexte.LienActif();
  if (lie && !Authentifier()) {
    AEvenement->ignore();
    return;
  }
  AEvenement->accept();
  // The program's loop ends, and with it the server.
  if (auto* a = Application()) a->Terminate();
}


}  // namespace desktop::screens

#include "desktop/screens/EcnHttpParametresSecurite.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QUrl>
#include <QVBoxLayout>

#include "core/Traduction.h"
#include "desktop/screens/GestionPublicationEcrans.h"
#include "desktop/widgets/KxSkinPanelTitre.h"
#include "desktop/widgets/TexteQt.h"
#include "webserver/BlackListServeurHttp.h"

namespace desktop::screens {

namespace {

using desktop::widgets::Q;

const char16_t* const kDurees[] = {u"1 minute", u"5 minutes", u"10 minutes", u"30 minutes",
                                   u"1 heure",  u"12 heures", u"1 jour"};

}  // namespace

QString UrlPageServeurLocal(const core::String& APort, const QString& APage) {
  QString r = QStringLiteral("http://localhost");
  if (APort != u"80") r += QStringLiteral(":") + Q(APort);
  return r + QStringLiteral("/") + APage;
}

std::function<void(const QString&)>& TFicheParametresSecurite::OuvrirUrl() {
  static std::function<void(const QString&)> f = [](const QString& AUrl) { QDesktopServices::openUrl(QUrl(AUrl)); };
  return f;
}

TFicheParametresSecurite::TFicheParametresSecurite(QWidget* AOwner)
    : desktop::widgets::TKxSkinFrame(AOwner), core::TObjetInterfacable(false) {
  FGestionPublicationServeurHttp = ObtenirGestionPublication();
  resize(747, 354);
  auto* racine = new QVBoxLayout(this);
  PanelTitre = new desktop::widgets::TKxSkinPanelTitre(this);
  PanelTitre->setObjectName(QStringLiteral("PanelTitre"));
  PanelTitre->SetCaption(QStringLiteral("Param\u00E8tres de s\u00E9curit\u00E9"));
  PanelTitre->SetBouton(desktop::widgets::TBoutonTitre::Aide, true);
  PanelTitre->SetIdentifiantAide(QStringLiteral("MFicheSecuriteNet"));
  racine->addWidget(PanelTitre);

  GroupBoxIP = new desktop::widgets::TKxSkinCheckBoxGroupBox(this);
  GroupBoxIP->setObjectName(QStringLiteral("GroupBoxIP"));
  GroupBoxIP->SetCaption(QStringLiteral("Suspendre la connexion des adresses IP suspectes "));
  auto* colonnes = new QHBoxLayout(GroupBoxIP);
  colonnes->setContentsMargins(8, GroupBoxIP->HauteurBande() + 6, 8, 6);
  auto* gauche = new QVBoxLayout;
  auto* duree = new QHBoxLayout;
  LabelTexteIP = new QLabel(QStringLiteral("La connexion des adresses suspectes sera suspendue pendant"), GroupBoxIP);
  ComboBoxInterdireIP = new desktop::widgets::TKxbsSkinComboBox(GroupBoxIP);
  ComboBoxInterdireIP->setObjectName(QStringLiteral("ComboBoxInterdireIP"));
  duree->addWidget(LabelTexteIP);
  duree->addWidget(ComboBoxInterdireIP);
  duree->addStretch(1);
  gauche->addLayout(duree);
  // The skinned buttons at their widths, their height their default one.
  auto bouton = [&](const QString& ANom, int ALargeur) {
    auto* b = new desktop::widgets::TKxbsSkinButton(GroupBoxIP);
    b->setObjectName(ANom);
    b->setFixedSize(ALargeur, b->height());
    gauche->addWidget(b);
    return b;
  };
  KxbsSkinButtonViderListeIPSuspendues1 = bouton(QStringLiteral("KxbsSkinButtonViderListeIPSuspendues1"), 174);
  ButtonUtilisateur = bouton(QStringLiteral("ButtonUtilisateur"), 300);
  ButtonUtilisateur->SetCaption(QStringLiteral("Consulter la liste des utilisateurs en cours"));
  ButtonIP = bouton(QStringLiteral("ButtonIP"), 300);
  ButtonIP->SetCaption(QStringLiteral("Consulter la liste des 500 derni\u00E8res IP connect\u00E9es"));
  gauche->addStretch(1);
  colonnes->addLayout(gauche, 1);
  auto* droite = new QVBoxLayout;
  Label1 = new QLabel(QStringLiteral("Liste des adresses IP privil\u00E9gi\u00E9es"), GroupBoxIP);
  PanelListeAdressesPrivilegiees = new QWidget(GroupBoxIP);
  PanelListeAdressesPrivilegiees->setObjectName(QStringLiteral("PanelListeAdressesPrivilegiees"));
  PanelListeAdressesPrivilegiees->setFixedSize(200, 100);
  ListeAdressesPrivilegiees = new desktop::widgets::TKxSkinListe(PanelListeAdressesPrivilegiees);
  ListeAdressesPrivilegiees->setGeometry(0, 0, 200, 100);
  droite->addWidget(Label1);
  droite->addWidget(PanelListeAdressesPrivilegiees);
  droite->addStretch(1);
  colonnes->addLayout(droite);
  racine->addWidget(GroupBoxIP);

  GroupBoxProxy = new desktop::widgets::TKxSkinCheckBoxGroupBox(this);
  GroupBoxProxy->setObjectName(QStringLiteral("GroupBoxProxy"));
  GroupBoxProxy->SetCaption(QStringLiteral("Interdire la connexion via des proxys publics"));
  auto* vpx = new QVBoxLayout(GroupBoxProxy);
  vpx->setContentsMargins(8, GroupBoxProxy->HauteurBande() + 6, 8, 6);
  LabelTexteProxy = new QLabel(
      QStringLiteral("Un proxy public permet \u00E0 un internaute de se connecter en cachant son adresse IP, il utilise "
                     "celle du proxy public."),
      GroupBoxProxy);
  LabelTexteProxy->setWordWrap(true);
  vpx->addWidget(LabelTexteProxy);
  racine->addWidget(GroupBoxProxy);
  CheckBoxLog = new desktop::widgets::TKxSkinCheckBox(this);
  racine->addWidget(CheckBoxLog);

  auto* g = FGestionPublicationServeurHttp.Get();
  CheckBoxLog->SetCaption(Q(core::Traduire(u"EcnHttpParametresSecuriteConserverSaisies")));
  KxbsSkinButtonViderListeIPSuspendues1->SetCaption(Q(core::Traduire(u"EcnHttpParametresSecuriteViderIPSuspendues")));
  for (const char16_t* d : kDurees) ComboBoxInterdireIP->addItem(Q(d));
  if (g && g->GetDureeQuarantaineIPSuspecte() < std::size(kDurees))
    ComboBoxInterdireIP->setCurrentIndex(static_cast<int>(g->GetDureeQuarantaineIPSuspecte()));

  GroupBoxIP->SetOnCBClick([this] {
    const bool coche = GroupBoxIP->CBChecked();
    if (auto* m = FGestionPublicationServeurHttp.Get()) m->SetQuarantaineIPSuspecte(coche);
    ComboBoxInterdireIP->setEnabled(coche);
  });
  GroupBoxProxy->SetOnCBClick([this] {
    if (auto* m = FGestionPublicationServeurHttp.Get()) m->SetQuarantaineProxySuspect(GroupBoxProxy->CBChecked());
  });
  QObject::connect(ComboBoxInterdireIP, &QComboBox::currentIndexChanged, this, [this](int AIndex) {
    if (auto* m = FGestionPublicationServeurHttp.Get(); m && AIndex >= 0)
      m->SetDureeQuarantaineIPSuspecte(static_cast<core::Cardinal>(AIndex));
  });
  CheckBoxLog->OnClick = [this] {
    if (auto* m = FGestionPublicationServeurHttp.Get()) m->SetConserverFichierSaisie(CheckBoxLog->Checked());
  };
  // Their click, a key's or the program's, is their clicked signal.
  QObject::connect(KxbsSkinButtonViderListeIPSuspendues1, &QAbstractButton::clicked, this,
                   [this] { KxbsSkinButtonViderListeIPSuspendues1Click(); });
  QObject::connect(ButtonIP, &QAbstractButton::clicked, this, [this] { ButtonIPClick(); });
  QObject::connect(ButtonUtilisateur, &QAbstractButton::clicked, this, [this] { ButtonProxyClick(); });
  if (g) {
    GroupBoxIP->SetCBChecked(g->GetQuarantaineIPSuspecte());
    GroupBoxProxy->SetCBChecked(g->GetQuarantaineProxySuspect());
    CheckBoxLog->SetChecked(g->GetConserverFichierSaisie());
  }
  ComboBoxInterdireIP->setEnabled(GroupBoxIP->CBChecked());

  // The manager is held by the screen, which outlives its list.
  TypeSourceAdressesIP source;
  source.Lire = [g] { return g ? g->GetIPPrivilegiees() : std::vector<core::String>(); };
  source.Ajouter = [g](const core::String& AAdresse) { return g ? g->AjouterIPPrivilegiee(AAdresse) : -1; };
  source.Modifier = [g](const core::String& AAncienne, const core::String& ANouvelle) {
    return g ? g->ModifierIPPrivilegiee(AAncienne, ANouvelle) : -1;
  };
  source.Supprimer = [g](const core::String& AAdresse) {
    if (g) g->SupprimerIPPrivilegiee(AAdresse);
  };
  FListeAdressesPrivilegiees =
      std::make_unique<TListeAdressesIP>(*ListeAdressesPrivilegiees, *PanelListeAdressesPrivilegiees,
                                         u"ColAdressesPrivilegiees", std::move(source), desktop::widgets::ValidationParRetour, false);

  Actualiser();
  CheckBoxLog->hide();
  GererBoutonPoubelle();
  Creer();
}

TFicheParametresSecurite::~TFicheParametresSecurite() = default;

bool TFicheParametresSecurite::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<IFicheActualisable>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

bool TFicheParametresSecurite::Publie() const {
  return FGestionPublicationServeurHttp && FGestionPublicationServeurHttp->GetSitePublie();
}

void TFicheParametresSecurite::Actualiser() {
  ButtonUtilisateur->setEnabled(Publie());
  ButtonIP->setEnabled(Publie());
  FListeAdressesPrivilegiees->Actualiser(!Publie());
}

void TFicheParametresSecurite::ActualiserListeAdressesPrivilegiees() { FListeAdressesPrivilegiees->Recharger(); }

void TFicheParametresSecurite::GererBoutonPoubelle() { FListeAdressesPrivilegiees->GererBoutonPoubelle(); }

bool TFicheParametresSecurite::ValiderAdresse(core::Integer ANumeroLigne, const core::String& ATexte) {
  return FListeAdressesPrivilegiees->ValiderAdresse(ANumeroLigne, ATexte);
}

void TFicheParametresSecurite::ListeAdressesPrivilegieesSurSuppression() {
  FListeAdressesPrivilegiees->SupprimerSelection();
}

void TFicheParametresSecurite::KxbsSkinButtonViderListeIPSuspendues1Click() {
  if (auto* b = webserver::TVlqHttpBlackListServeurHttp::Instance()) b->EffacerLaBlacklist();
}

void TFicheParametresSecurite::ButtonIPClick() {
  if (auto* m = FGestionPublicationServeurHttp.Get())
    OuvrirUrl()(UrlPageServeurLocal(m->GetPort(), QStringLiteral("blacklistencours.html")));
}

void TFicheParametresSecurite::ButtonProxyClick() {
  if (auto* m = FGestionPublicationServeurHttp.Get())
    OuvrirUrl()(UrlPageServeurLocal(m->GetPort(), QStringLiteral("connexionencours.html")));
}

}  // namespace desktop::screens

#include "ecrans/EcnHttpParametresSecurite.h"

#include <QApplication>
#include <QDesktopServices>
#include <QPainter>
#include <QUrl>
#include <QVBoxLayout>

#include "bureau/KxDessin.h"
#include "bureau/Saisies.h"
#include "bureau/ZkTStringList.h"
#include "core/BoiteMessage.h"
#include "ecrans/GestionPublicationEcrans.h"
#include "core/Traduction.h"
#include "webserver/AdressesIP.h"
#include "webserver/BlackListServeurHttp.h"

namespace ecrans {

namespace {

QString Q(const core::String& s) { return QString::fromStdU16String(s); }

const char16_t* const kDurees[] = {u"1 minute", u"5 minutes", u"10 minutes", u"30 minutes",
                                   u"1 heure",  u"12 heures", u"1 jour"};

void Refuser(const char16_t* ACle) {
  QApplication::beep();
  core::AfficherBoiteMessage(true, core::Traduire(ACle) + u" !", u"", core::TZkTMsgDlgType::MDTAlerte, 8);
}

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

std::function<webserver::TBlackListServeurHttp*()>& TFicheParametresSecurite::BlackListProduit() {
  static std::function<webserver::TBlackListServeurHttp*()> f = [] { return nullptr; };
  return f;
}

TFicheParametresSecurite::TFicheParametresSecurite(QWidget* AOwner)
    : bureau::TKxSkinFrame(AOwner), core::TObjetInterfacable(false) {
  FGestionPublicationServeurHttp = ObtenirGestionPublication();
  resize(747, 354);
  auto* racine = new QVBoxLayout(this);
  auto* titre = new QLabel(QStringLiteral("Param\u00E8tres de s\u00E9curit\u00E9"), this);
  titre->setObjectName(QStringLiteral("PanelTitre"));
  racine->addWidget(titre);

  GroupBoxIP = new QGroupBox(QStringLiteral("Suspendre la connexion des adresses IP suspectes "), this);
  GroupBoxIP->setCheckable(true);
  auto* vip = new QVBoxLayout(GroupBoxIP);
  LabelTexteIP = new QLabel(QStringLiteral("La connexion des adresses suspectes sera suspendue pendant"), GroupBoxIP);
  ComboBoxInterdireIP = new QComboBox(GroupBoxIP);
  KxbsSkinButtonViderListeIPSuspendues1 = new QPushButton(GroupBoxIP);
  KxbsSkinButtonViderListeIPSuspendues1->setFixedWidth(174);
  ButtonUtilisateur = new QPushButton(QStringLiteral("Consulter la liste des utilisateurs en cours"), GroupBoxIP);
  ButtonUtilisateur->setFixedWidth(300);
  ButtonIP = new QPushButton(QStringLiteral("Consulter la liste des 500 derni\u00E8res IP connect\u00E9es"), GroupBoxIP);
  ButtonIP->setFixedWidth(300);
  Label1 = new QLabel(QStringLiteral("Liste des adresses IP privil\u00E9gi\u00E9es"), GroupBoxIP);
  ListeAdressesPrivilegiees = new bureau::TKxSkinListe(GroupBoxIP);
  ListeAdressesPrivilegiees->setFixedSize(200, 100);
  for (QWidget* w : std::initializer_list<QWidget*>{LabelTexteIP, ComboBoxInterdireIP, KxbsSkinButtonViderListeIPSuspendues1,
                                                    ButtonUtilisateur, ButtonIP, Label1, ListeAdressesPrivilegiees})
    vip->addWidget(w);
  racine->addWidget(GroupBoxIP);

  GroupBoxProxy = new QGroupBox(QStringLiteral("Interdire la connexion via des proxys publics"), this);
  GroupBoxProxy->setCheckable(true);
  auto* vpx = new QVBoxLayout(GroupBoxProxy);
  LabelTexteProxy = new QLabel(
      QStringLiteral("Un proxy public permet \u00E0 un internaute de se connecter en cachant son adresse IP, il utilise "
                     "celle du proxy public."),
      GroupBoxProxy);
  LabelTexteProxy->setWordWrap(true);
  vpx->addWidget(LabelTexteProxy);
  racine->addWidget(GroupBoxProxy);
  CheckBoxLog = new bureau::TKxSkinCheckBox(this);
  racine->addWidget(CheckBoxLog);

  auto* g = FGestionPublicationServeurHttp.Get();
  CheckBoxLog->SetCaption(Q(core::Traduire(u"EcnHttpParametresSecuriteConserverSaisies")));
  KxbsSkinButtonViderListeIPSuspendues1->setText(Q(core::Traduire(u"EcnHttpParametresSecuriteViderIPSuspendues")));
  for (const char16_t* d : kDurees) ComboBoxInterdireIP->addItem(Q(d));
  if (g && g->GetDureeQuarantaineIPSuspecte() < std::size(kDurees))
    ComboBoxInterdireIP->setCurrentIndex(static_cast<int>(g->GetDureeQuarantaineIPSuspecte()));

  QObject::connect(GroupBoxIP, &QGroupBox::toggled, this, [this](bool AOn) {
    if (auto* m = FGestionPublicationServeurHttp.Get()) m->SetQuarantaineIPSuspecte(AOn);
    ComboBoxInterdireIP->setEnabled(AOn);
  });
  QObject::connect(GroupBoxProxy, &QGroupBox::toggled, this, [this](bool AOn) {
    if (auto* m = FGestionPublicationServeurHttp.Get()) m->SetQuarantaineProxySuspect(AOn);
  });
  QObject::connect(ComboBoxInterdireIP, &QComboBox::currentIndexChanged, this, [this](int AIndex) {
    if (auto* m = FGestionPublicationServeurHttp.Get(); m && AIndex >= 0)
      m->SetDureeQuarantaineIPSuspecte(static_cast<core::Cardinal>(AIndex));
  });
  CheckBoxLog->OnClick = [this] {
    if (auto* m = FGestionPublicationServeurHttp.Get()) m->SetConserverFichierSaisie(CheckBoxLog->Checked());
  };
  QObject::connect(KxbsSkinButtonViderListeIPSuspendues1, &QPushButton::clicked, this,
                   [this] { KxbsSkinButtonViderListeIPSuspendues1Click(); });
  QObject::connect(ButtonIP, &QPushButton::clicked, this, [this] { ButtonIPClick(); });
  QObject::connect(ButtonUtilisateur, &QPushButton::clicked, this, [this] { ButtonProxyClick(); });
  if (g) {
    GroupBoxIP->setChecked(g->GetQuarantaineIPSuspecte());
    GroupBoxProxy->setChecked(g->GetQuarantaineProxySuspect());
    CheckBoxLog->SetChecked(g->GetConserverFichierSaisie());
  }
  ComboBoxInterdireIP->setEnabled(GroupBoxIP->isChecked());

  auto& l = *ListeAdressesPrivilegiees;
  (void)l.SupprimerColonnes(false);
  l.DefinirColonne(
      u"ColAdressesPrivilegiees", 100,
      ui::TZkTDrawCellProcObj([this](ui::TListeAbstraite&, core::Integer, core::Integer ARow, platform::TRect& ARect,
                                     ui::TListZkTDrawState) { DessinerCellule(ARow, ARect, true); }),
      ui::TZkTDrawCellProcObj(nullptr),
      ui::TZkTDrawCellProcObj([this](ui::TListeAbstraite&, core::Integer, core::Integer ARow, platform::TRect& ARect,
                                     ui::TListZkTDrawState) { DessinerCellule(ARow, ARect, false); }),
      ui::TZkTEditCellProcObj([this](ui::TListeAbstraite&, core::Integer, core::Integer ARow,
                                     ui::TypeToucheDeValidation& ATouche, bool& AContinuer) {
        AContinuer = false;
        EditerCellule(ARow, ATouche);
      }));
  l.SetLibelleCreationCourt(core::Traduire(u"VlqConstNouvelle"));
  l.SetLibelleCreationLong(u"Cliquez ici pour ajouter une adresse IP");
  l.SurSuppression = [this](bureau::TKxSkinListe&) { ListeAdressesPrivilegieesSurSuppression(); };
  l.SurSelection = [this](bureau::TKxSkinListe&) { GererBoutonPoubelle(); };
  l.SetSurAccederInfoFantome([this](bureau::TKxSkinListe& AListe, ui::TListCoord ACoord) {
    const core::Integer i = ACoord.Y - AListe.FixedRows();
    return i >= 0 && i < static_cast<core::Integer>(FListeAdressesPrivilegiees.size()) ? Q(FListeAdressesPrivilegiees[i])
                                                                                        : QString();
  });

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
  auto& l = *ListeAdressesPrivilegiees;
  l.hide();
  if (Publie()) {
    l.SetZkTOptions(ui::SansSelection);
    l.SetRowCount(1);
    l.SetFixedRows(1);
  } else {
    l.SetZkTOptions(ui::AvecCreation | ui::AvecSuppression | ui::AvecModification);
    l.SetRowCount(2);
    l.SetFixedRows(2);
  }
  ButtonUtilisateur->setEnabled(Publie());
  ButtonIP->setEnabled(Publie());
  ActualiserListeAdressesPrivilegiees();
  l.show();
}

void TFicheParametresSecurite::ActualiserListeAdressesPrivilegiees() {
  FListeAdressesPrivilegiees.clear();
  if (auto* m = FGestionPublicationServeurHttp.Get()) FListeAdressesPrivilegiees = m->GetIPPrivilegiees();
  auto& l = *ListeAdressesPrivilegiees;
  l.Liste().DeselectionnerLignes();
  l.SetRowCount(l.FixedRows() + static_cast<core::Integer>(FListeAdressesPrivilegiees.size()));
  l.Invalidate();
}

void TFicheParametresSecurite::GererBoutonPoubelle() {
  // The bin button's hint also captions the context menu's entry.
  const bool selection = ListeAdressesPrivilegiees->Liste().NombreLignesSelectionnees() > 0;
  ListeAdressesPrivilegiees->setToolTip(selection ? QStringLiteral("Supprimer l'adresse IP s\u00E9lectionn\u00E9e")
                                                  : QString());
}

void TFicheParametresSecurite::DessinerCellule(core::Integer ARow, const platform::TRect& ARect, bool ATitre) {
  QPainter* p = ListeAdressesPrivilegiees->Liste().Canvas();
  if (!p) return;
  const QRect r(ARect.Left, ARect.Top, ARect.Width(), ARect.Height());
  QString texte;
  if (ATitre) {
    texte = QStringLiteral("Adresse IP");
  } else {
    const core::Integer i = ARow - ListeAdressesPrivilegiees->FixedRows();
    if (i >= 0 && i < static_cast<core::Integer>(FListeAdressesPrivilegiees.size())) texte = Q(FListeAdressesPrivilegiees[i]);
  }
  bureau::DessinerTexteDansCellule(p, r, 2, 2, texte, ATitre ? bureau::DT_CENTER : bureau::DT_LEFT);
}

void TFicheParametresSecurite::EditerCellule(core::Integer ARow, ui::TypeToucheDeValidation& ATouche) {
  const core::Integer i = ARow - ListeAdressesPrivilegiees->FixedRows();
  const bool creation = i < 0;
  core::String texte = creation ? core::String() : FListeAdressesPrivilegiees.at(i);
  if (bureau::SaisirDansCellule(ListeAdressesPrivilegiees->Liste(), bureau::TSimpleDataType::sftString, 0, ARow, 15,
                                !creation, true, bureau::ValidationParRetour, ATouche, texte))
    ValiderAdresse(creation ? 0 : i + 1, texte);
}

bool TFicheParametresSecurite::ValiderAdresse(core::Integer ANumeroLigne, const core::String& ATexte) {
  auto* m = FGestionPublicationServeurHttp.Get();
  if (!m) return false;
  const auto adresse = webserver::TIPAddress::TryParse(ATexte);
  if (!adresse) {
    Refuser(u"VlqConstIPNonValide");
    return false;
  }
  const core::String normale = adresse->EnTexte();
  const core::Integer position =
      ANumeroLigne > 0 && ANumeroLigne <= static_cast<core::Integer>(FListeAdressesPrivilegiees.size())
          ? m->ModifierIPPrivilegiee(FListeAdressesPrivilegiees[ANumeroLigne - 1], normale)
          : m->AjouterIPPrivilegiee(normale);
  if (position < 0) {
    Refuser(u"VlqConstIPDejaDansListe");
    return false;
  }
  ActualiserListeAdressesPrivilegiees();
  ListeAdressesPrivilegiees->Liste().AjouterSelection(position + 1);
  GererBoutonPoubelle();
  return true;
}

void TFicheParametresSecurite::ListeAdressesPrivilegieesSurSuppression() {
  auto& l = ListeAdressesPrivilegiees->Liste();
  if (l.NombreLignesSelectionnees() == 0) return;
  const core::Integer i = l.LigneSelectionnee(1) - 1;
  if (i < 0 || i >= static_cast<core::Integer>(FListeAdressesPrivilegiees.size())) return;
  if (auto* m = FGestionPublicationServeurHttp.Get()) m->SupprimerIPPrivilegiee(FListeAdressesPrivilegiees[i]);
  ActualiserListeAdressesPrivilegiees();
  GererBoutonPoubelle();
}

void TFicheParametresSecurite::KxbsSkinButtonViderListeIPSuspendues1Click() {
  if (auto* b = BlackListProduit()()) b->EffacerLaBlacklist();
}

void TFicheParametresSecurite::ButtonIPClick() {
  if (auto* m = FGestionPublicationServeurHttp.Get())
    OuvrirUrl()(UrlPageServeurLocal(m->GetPort(), QStringLiteral("blacklistencours.html")));
}

void TFicheParametresSecurite::ButtonProxyClick() {
  if (auto* m = FGestionPublicationServeurHttp.Get())
    OuvrirUrl()(UrlPageServeurLocal(m->GetPort(), QStringLiteral("connexionencours.html")));
}

}  // namespace ecrans

#include "desktop/screens/FicheParametreConnexionClient.h"

#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "desktop/widgets/GestionSkin.h"
#include "desktop/widgets/TexteQt.h"
#include "core/Traduction.h"
#include "desktop/screens/EcranClient.h"
#include "platform/Texte.h"
#include "serverlink/VlqParametreClient.h"

namespace desktop::screens {

using core::String;

namespace {

using desktop::widgets::Q;
QString T(const char16_t* ACle) { return Q(core::Traduire(ACle)); }

}  // namespace

TFicheParametreConnexionClient::TFicheParametreConnexionClient(QWidget* AOwner, const String& ADossier)
    : desktop::widgets::TKxSkinFormArrondie(AOwner) {
  setObjectName(QStringLiteral("FicheParametreConnexionClient"));
  auto* client = new QWidget(this);
  client->setGeometry(RectClient());
  auto* v = new QVBoxLayout(client);
  LabelCheminInstallation = new QLabel(client);
  LabelCheminInstallation->setText(T(u"EcnParametresConnexionClientLabelChemin") + QStringLiteral(" ") +
                                   Q(linkmanager::CheminInstallationAbrege(ADossier)));
  LabelCheminInstallation->setToolTip(Q(ADossier));
  RBtnParametresClientCible = new QRadioButton(T(u"EcnParametresConnexionClientParamClientCible"), client);
  RBtnParametresPoste = new QRadioButton(T(u"EcnParametresConnexionClientParamPoste"), client);
  auto* boutons = new QHBoxLayout;
  BtnValider = new QPushButton(QStringLiteral("Valider"), client);
  BtnAnnuler = new QPushButton(QStringLiteral("Annuler"), client);
  boutons->addStretch();
  boutons->addWidget(BtnValider);
  boutons->addWidget(BtnAnnuler);
  v->addWidget(LabelCheminInstallation);
  v->addWidget(RBtnParametresClientCible);
  v->addWidget(RBtnParametresPoste);
  v->addLayout(boutons);
  QObject::connect(BtnValider, &QPushButton::clicked, this, [this] { BtnValiderClick(); });
  QObject::connect(BtnAnnuler, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
  resize(420, HauteurBande() + 140);
  client->setGeometry(RectClient());
}

TFicheParametreConnexionClient::~TFicheParametreConnexionClient() = default;

void TFicheParametreConnexionClient::FormShow() {
  const bool local = FEcranClient ? FEcranClient->GetLectureCfgLocal() : false;
  RBtnParametresClientCible->setChecked(!local);
  RBtnParametresPoste->setChecked(local);
  FEtatRadioBtnCible = RBtnParametresClientCible->isChecked();
}

void TFicheParametreConnexionClient::BtnValiderClick() {
  if (FControleur)
    FControleur->ValiderParametresConnexion(FEtatRadioBtnCible, RBtnParametresClientCible->isChecked(),
                                            RBtnParametresPoste->isChecked());
  done(QDialog::Accepted);
}

void AfficherParametresConnexionClient(TEcranClient& AEcran,
                                       const std::function<void(TFicheParametreConnexionClient&)>& AAvantAffichage) {
  core::TRef<linkmanager::IEcranClient> ecran = core::Interroger<linkmanager::IEcranClient>(static_cast<linkmanager::IEcranClient*>(&AEcran));
  if (!ecran) return;
  AEcran.Controleur().AvantParametresConnexion();
  {
    const auto dossier = serverlink::TContexteParametresClient::Courant().DossierProgramme;
    const String chemin = platform::U16(dossier.string());
    const desktop::widgets::TClasseFiche classe = [&chemin](QWidget* AOwner) {
      return new TFicheParametreConnexionClient(AOwner, chemin);
    };
    std::unique_ptr<QWidget> forme;
    if (auto skin = desktop::widgets::ObtenirGestionSkin()) forme.reset(skin->CreerFiche(classe, &AEcran, 0));
    if (!forme) forme.reset(classe(&AEcran));
    auto& fiche = dynamic_cast<TFicheParametreConnexionClient&>(*forme);
    fiche.FEcranClient = ecran;
    fiche.FControleur = &AEcran.Controleur();
    fiche.FormShow();
    if (AAvantAffichage) AAvantAffichage(fiche);
    fiche.Afficher();
  }
  AEcran.ActualiserApresChangementParametres();
  AEcran.PanelTitre->setText(T(u"EcnClientConnectionAZq"));
}

}  // namespace desktop::screens

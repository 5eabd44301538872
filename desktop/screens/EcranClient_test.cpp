#include "desktop/screens/EcranClient.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QRadioButton>
#include <QMouseEvent>
#include <QTimer>

#include "desktop/widgets/OutilsTestsBureau.h"
#include "desktop/widgets/ZkTStringList.h"
#include "desktop/screens/FicheParametreConnexionClient.h"
#include "desktop/screens/SkinEssai_test.h"
#include "core/Traduction.h"
#include "linkmanager/OutilsTestsEcranClient.h"
#include "platform/Texte.h"
#include "desktop/rules/EtatSaisie.h"

namespace EcranClient_test {

using core::Integer;
using core::String;
using desktop::screens::TEcranClient;
using linkmanager::tests::ServeurVu;
using linkmanager::TypeEtatVelmareServeurHttp;

class Ecran : public linkmanager::tests::TEssaiEcranClient {
 protected:
  void SetUp() override {
    desktop::widgets::tests::ApplicationTest();
    TEssaiEcranClient::SetUp();
    AncienTerminer = TEcranClient::TerminerApplication();
    TEcranClient::TerminerApplication() = [this] { ++Terminaisons; };
  }
  void TearDown() override {
    FEcran.reset();
    TEcranClient::TerminerApplication() = AncienTerminer;
    desktop::rules::FonctionSaisieEnCours = desktop::rules::SaisieEnCours;
    TEssaiEcranClient::TearDown();
  }
  TEcranClient& Fenetre() {
    if (!FEcran) {
      FEcran = std::make_unique<TEcranClient>(Environnement(), &Evenements);
      FEcran->show();
    }
    return *FEcran;
  }
  void Ajouter(const String& AMachine, const String& ADesignation) {
    serverlink::ServeursIP().CreerArticle(serverlink::NouveauServeurIP(false, 0, AMachine, u"49300", ADesignation));
  }
  static void Selectionner(desktop::widgets::TKxSkinListe& L, std::initializer_list<Integer> ALignes) {
    L.Liste().DeselectionnerLignes();
    for (Integer l : ALignes) L.Liste().AjouterSelection(l);
    if (L.SurSelection) L.SurSelection(L);
  }

  core::TMulticastEventsManager Evenements;
  std::unique_ptr<TEcranClient> FEcran;
  std::function<void()> AncienTerminer;
  int Terminaisons = 0;
};

TEST_F(Ecran, OnALocalDriveTheDirectListIsEditableAndTheParametersCommandHidden) {
  Fenetre();
  auto& d = *FEcran->ListeConnexionsDirectes;
  EXPECT_EQ(d.FixedRows(), 2);
  EXPECT_EQ(d.RowCount(), 2);  // no server yet: the title and the creation row
  EXPECT_EQ(d.LargeurColonneParNom(u"2"), 97);
  EXPECT_EQ(d.LargeurColonneParNom(u"3"), 297);
  EXPECT_TRUE(d.ZkTOptions() & desktop::rules::AvecCreation);
  EXPECT_FALSE(FEcran->CmdModifierLesParametresDeConnexion->isVisible());
  EXPECT_TRUE(FEcran->PanelSaisiePortDEnvoiUDP->isEnabled());
  EXPECT_FALSE(FEcran->BtnDefaut->isHidden());
  auto& p = *FEcran->ListeConnections;
  EXPECT_EQ(p.LargeurColonneParNom(u"1"), 162);
  EXPECT_EQ(p.LargeurColonneParNom(u"2"), 420);
  EXPECT_EQ(p.LargeurColonneParNom(u"3"), 150);
  EXPECT_EQ(FEcran->PanelTitre->text().toStdU16String(), core::Traduire(u"EcnClientConnectionAZq"));
  EXPECT_EQ(FEcran->PuceTitreConnections->text().toStdU16String(),
            u"  " + core::Traduire(u"EcnClientListeServeursEnService"));
}

TEST_F(Ecran, OnANetworkShareWithASettingsFileTheListIsReadOnly) {
  Distant = true;
  FichierCfgProgramme();
  Fenetre();
  auto& d = *FEcran->ListeConnexionsDirectes;
  EXPECT_EQ(d.FixedRows(), 1);
  EXPECT_EQ(d.LargeurColonneParNom(u"2"), 97);
  EXPECT_EQ(d.LargeurColonneParNom(u"3"), 340);
  EXPECT_FALSE(d.ZkTOptions() & (desktop::rules::AvecCreation | desktop::rules::AvecSuppression | desktop::rules::AvecModification));
  EXPECT_TRUE(FEcran->CmdModifierLesParametresDeConnexion->isVisible());
  EXPECT_FALSE(FEcran->PanelSaisiePortDEnvoiUDP->isEnabled());
  EXPECT_TRUE(FEcran->BtnDefaut->isHidden());
}

TEST_F(Ecran, TheListsCountTheirServersAndFollowTheDiscovery) {
  Presents = {ServeurVu("192.168.1.20", u"", u""), ServeurVu("192.168.1.22", u"cache", u"C.base", false)};
  Fenetre();
  Ajouter(u"10.0.0.1", u"A");
  FEcran->ActualiserListeConnections();
  EXPECT_EQ(FEcran->ListeConnections->RowCount(), 1 + 1);  // the hidden server has no row
  EXPECT_EQ(FEcran->ListeConnexionsDirectes->RowCount(), 2 + 1);
  auto& d = *FEcran->ListeConnexionsDirectes;
  String nom;
  Integer largeur = 0;
  EXPECT_EQ(d.SurAccederHint(d, 1, 1, nom, largeur).toStdU16String(), u"A");  // the hover text: its description
  EXPECT_TRUE(d.SurAutoriserHint(d, 1, nom));
  // A change of the present servers comes through the client event.
  Presents.push_back(ServeurVu("192.168.1.21", u"b", u"B.base"));
  std::stable_sort(Presents.begin(), Presents.end(), [](const auto& a, const auto& b) { return a.Visible > b.Visible; });
  Evenements.Event<linkmanager::TEvenementGestionClient>().Invoke(
      GestionClient.Get(), linkmanager::TypeEvenementGestionClient::EGC_ChangementServeursPresents);
  EXPECT_EQ(FEcran->ListeConnections->RowCount(), 1 + 2);
  // Hidden, the screen no longer listens.
  FEcran->hide();
  Presents.clear();
  Evenements.Event<linkmanager::TEvenementGestionClient>().Invoke(
      GestionClient.Get(), linkmanager::TypeEvenementGestionClient::EGC_ChangementServeursPresents);
  EXPECT_EQ(FEcran->ListeConnections->RowCount(), 1 + 2);
}

// Over a server's cell the pointer shows it can be chosen; over the titles
// and below the rows it does not.
TEST_F(Ecran, ThePointerChangesOverTheDiscoveredServersCellsOnly) {
  Presents = {ServeurVu("192.168.1.20", u"poste", u"A.base")};
  Fenetre();
  FEcran->ActualiserListeConnections();
  desktop::widgets::TZkTStringList& liste = FEcran->ListeConnections->Liste();
  QWidget* vue = liste.viewport();
  const auto survoler = [&](desktop::rules::TListCoord ACellule) {
    const platform::TRect r = liste.CellRect(ACellule.X, ACellule.Y);
    const QPointF p(r.Left + r.Width() / 2, r.Top + r.Height() / 2);
    QMouseEvent e(QEvent::MouseMove, p, vue->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(vue, &e);
    return vue->cursor().shape();
  };
  const Integer donnee = liste.FixedRows();
  EXPECT_EQ(survoler({1, donnee}), Qt::PointingHandCursor);
  EXPECT_EQ(survoler({0, 0}), Qt::ArrowCursor);  // a title
  EXPECT_EQ(survoler({2, donnee}), Qt::PointingHandCursor);
  QMouseEvent dessous(QEvent::MouseMove, QPointF(5, vue->height() - 2), vue->mapToGlobal(QPointF(5, vue->height() - 2)),
                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(vue, &dessous);
  EXPECT_EQ(vue->cursor().shape(), Qt::ArrowCursor);  // no row there
}

// The client panel holds the controls and takes the skin manager's skin,
// which the lists find through it.
TEST_F(Ecran, TheClientPanelTakesTheSkinManagersSkinForTheLists) {
  const desktop::screens::essai::TSkinInstalleEssai skin(QUORVEL_SKIN_GENERE, "ecranclient");
  ASSERT_NE(skin.Gestion(), nullptr);
  Fenetre();
  EXPECT_EQ(FEcran->ListeConnections->parentWidget(), FEcran->PanelClient);
  EXPECT_EQ(FEcran->BtnConnection->parentWidget(), FEcran->PanelClient);
  EXPECT_EQ(FEcran->MenuBarre->parentWidget(), FEcran.get());
  ASSERT_NE(skin.Gestion()->GetSkinDataPrincipal(), nullptr);
  EXPECT_EQ(FEcran->PanelClient->GetKxSkinData(), skin.Gestion()->GetSkinDataPrincipal());
  FEcran->ListeConnections->grab();
  EXPECT_EQ(FEcran->ListeConnections->SkinData(), skin.Gestion()->GetSkinDataPrincipal());
  FEcran.reset();
}

TEST_F(Ecran, SelectingOneRowEnablesTheConnectionWhichSetsTheTarget) {
  Presents = {ServeurVu("192.168.1.21", u"poste-a", u"A.base", true, 49301)};
  Fenetre();
  Ajouter(u"serveur.lycee.fr", u"Direct");
  FEcran->ActualiserListeConnections();
  EXPECT_FALSE(FEcran->BtnConnection->isEnabled());
  Selectionner(*FEcran->ListeConnexionsDirectes, {1});
  EXPECT_TRUE(FEcran->BtnConnection->isEnabled());
  EXPECT_TRUE(FEcran->CmdConnexion->isEnabled());
  EXPECT_TRUE(FEcran->BtnCreerRaccourci->isEnabled());
  Selectionner(*FEcran->ListeConnections, {1});
  EXPECT_EQ(FEcran->ListeConnexionsDirectes->Liste().NombreLignesSelectionnees(), 0u);  // the other list cleared
  FEcran->BtnConnection->click();
  EXPECT_EQ(Information->GetAdresseServeur(), u"192.168.1.21");
  EXPECT_EQ(Information->GetPortServeur(), u"49301");
  EXPECT_EQ(Gestion->FEtats, (std::vector<TypeEtatVelmareServeurHttp>{TypeEtatVelmareServeurHttp::EPS_ServeurSelectionne}));
  EXPECT_TRUE(FEcran->ConnectionOk);
  UdpActif = false;
  FEcran->AppliquerSelection();
  EXPECT_FALSE(FEcran->BtnConnection->isEnabled());
}

TEST_F(Ecran, TheContextMenuNamesTheSelectionAndDeletesEverySelectedRow) {
  Fenetre();
  Ajouter(u"10.0.0.1", u"A");
  Ajouter(u"10.0.0.2", u"B");
  Ajouter(u"10.0.0.3", u"C");
  FEcran->ActualiserListeConnections();
  QMenu* menu = FEcran->MenuDirect();
  ASSERT_NE(menu, nullptr);
  // The skinned list opens it over a selected row only; it is rebuilt first.
  auto ouvrir = [&] {
    FEcran->PreparerMenuDirect();
    return menu->actions();
  };
  EXPECT_TRUE(ouvrir().isEmpty());
  Selectionner(*FEcran->ListeConnexionsDirectes, {1});
  ASSERT_EQ(ouvrir().size(), 1);
  EXPECT_EQ(ouvrir()[0]->text().toStdU16String(), u"supprimer  le serveur s\u00E9l\u00E8ctionn\u00E9");
  Selectionner(*FEcran->ListeConnexionsDirectes, {1, 3});
  const auto actions = ouvrir();
  ASSERT_EQ(actions.size(), 1);
  EXPECT_EQ(actions[0]->text().toStdU16String(), u"supprimer  les serveurs s\u00E9l\u00E8ctionn\u00E9s");
  actions[0]->trigger();
  ASSERT_EQ(TextesMessages(), (std::vector<String>{u"Confirmez-vous la suppression de ce serveur de la liste ?"}));
  EXPECT_EQ(FEcran->ListeConnexionsDirectes->RowCount(), 2 + 1);
  EXPECT_EQ(String(FEcran->Controleur().ServeurDirect(1)->NomMachine), u"10.0.0.2");
}

TEST_F(Ecran, TheUdpPortEntryRestartsTheDiscoveryOnTheNewPort) {
  Fenetre();
  String propose = u"55010";
  FEcran->SaisiePortUdp = [&](String& ATexte) {
    EXPECT_EQ(ATexte, serverlink::kPortUdpParDefaut);  // initialised with the client's port
    ATexte = propose;
    return true;
  };
  FEcran->PanelSaisiePortDEnvoiUDP->click();
  EXPECT_EQ(FEcran->PanelSaisiePortDEnvoiUDP->text().toStdU16String(), u"55010");
  EXPECT_EQ(Client->GetPortUdpServeur(), u"55010");
  EXPECT_EQ(GestionClient->FEcritures, 1);
  propose = u"70000";  // out of range: refused with its message, nothing changes
  FEcran->SaisiePortUdp = [&](String& ATexte) {
    ATexte = propose;
    return true;
  };
  Messages.clear();
  FEcran->PanelSaisiePortDEnvoiUDP->click();
  EXPECT_FALSE(Messages.empty());
  EXPECT_EQ(Client->GetPortUdpServeur(), u"55010");
  FEcran->BtnDefaut->click();
  EXPECT_EQ(FEcran->PanelSaisiePortDEnvoiUDP->text().toStdU16String(), serverlink::kPortUdpParDefaut);
}

TEST_F(Ecran, ClosingDuringACellEditKeepsTheWindowOtherwiseTheProgramEnds) {
  Fenetre();
  desktop::rules::FonctionSaisieEnCours = [] { return true; };
  EXPECT_FALSE(FEcran->close());
  EXPECT_EQ(Terminaisons, 0);
  desktop::rules::FonctionSaisieEnCours = [] { return false; };
  FEcran->CmdQuitter->trigger();
  EXPECT_EQ(Terminaisons, 1);
}

TEST_F(Ecran, ActivationSizesTheWindow) {
  Fenetre().resize(300, 200);
  QEvent activation(QEvent::WindowActivate);
  QCoreApplication::sendEvent(FEcran.get(), &activation);
  EXPECT_EQ(FEcran->size(), QSize(770, 600));
}

TEST_F(Ecran, TheParametersFormShowsTheFolderAndSwitchesToTheWorkstation) {
  Distant = true;
  FichierCfgProgramme();
  auto& c = serverlink::TContexteParametresClient::Courant();
  c.DossierProgramme = Racine / "programme" / "un-dossier-assez-long-pour-etre-abrege" / "quorvel";
  std::filesystem::create_directories(c.DossierProgramme);
  FichierCfgProgramme();
  std::FILE* f = std::fopen((c.DossierProgramme / "Client.cfg").c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  Fenetre();
  ASSERT_FALSE(FEcran->Controleur().Editable());
  const String dossier = platform::U16(c.DossierProgramme.string());
  desktop::screens::AfficherParametresConnexionClient(*FEcran, [&](desktop::screens::TFicheParametreConnexionClient& AFiche) {
    EXPECT_TRUE(AFiche.RBtnParametresClientCible->isChecked());
    EXPECT_TRUE(AFiche.FEtatRadioBtnCible);
    EXPECT_EQ(AFiche.LabelCheminInstallation->toolTip().toStdU16String(), dossier);
    EXPECT_EQ(AFiche.LabelCheminInstallation->text().toStdU16String(),
              core::Traduire(u"EcnParametresConnexionClientLabelChemin") + u" " +
                  linkmanager::CheminInstallationAbrege(dossier));
    QTimer::singleShot(0, &AFiche, [&AFiche] {
      AFiche.RBtnParametresPoste->setChecked(true);
      AFiche.BtnValider->click();
    });
  });
  EXPECT_TRUE(FEcran->GetLectureCfgLocal());
  EXPECT_TRUE(FEcran->GetParametresDuPoste());
  EXPECT_EQ(LecturesParametres, 1);
  // Now editable: the direct list takes its creation row again.
  EXPECT_EQ(FEcran->ListeConnexionsDirectes->FixedRows(), 2);
  EXPECT_TRUE(FEcran->PanelSaisiePortDEnvoiUDP->isEnabled());
}

TEST_F(Ecran, TheLinksStatesShowAndHideTheWindow) {
  // Shown, it follows the discovery; hidden, it no longer does.
  Presents = {ServeurVu("192.168.1.21", u"poste-a", u"A.base", true, 49301)};
  FEcran = std::make_unique<TEcranClient>(Environnement(), &Evenements);
  linkmanager::TSuiviEcranClient suivi(*FEcran, false);
  using E = TypeEtatVelmareServeurHttp;
  auto emettre = [this] {
    Evenements.Event<linkmanager::TEvenementGestionClient>().Invoke(
        GestionClient.Get(), linkmanager::TypeEvenementGestionClient::EGC_ChangementServeursPresents);
  };
  suivi.Suivre(E::EPS_EnRechercheServeurs);
  EXPECT_FALSE(FEcran->isVisible()) << "searching shows nothing by itself";
  suivi.Suivre(E::EPS_ServeurSelectionne);
  ASSERT_TRUE(FEcran->isVisible());
  Presents.push_back(ServeurVu("192.168.1.22", u"poste-b", u"B.base", true, 49302));
  emettre();
  EXPECT_EQ(FEcran->ListeConnections->RowCount(), 1 + 2);
  suivi.Suivre(E::EPS_EnCoursDeConnexion);
  EXPECT_TRUE(FEcran->isVisible());
  suivi.Suivre(E::EPS_ConnexionPrete);
  EXPECT_FALSE(FEcran->isVisible()) << "the login screen takes over";
  Presents.pop_back();
  emettre();
  EXPECT_EQ(FEcran->ListeConnections->RowCount(), 1 + 2) << "hidden, it no longer follows the discovery";
  suivi.Suivre(E::EPS_EnEdition);
  EXPECT_FALSE(FEcran->isVisible());
  suivi.Suivre(E::EPS_DeconnecteDuServeur);
  EXPECT_TRUE(FEcran->isVisible()) << "a lost link asks for a server again";
  EXPECT_EQ(FEcran->ListeConnections->RowCount(), 1 + 1) << "shown again, counted again";
}

TEST(InstallationEcranClient, TheProgramFindsTheScreenItRegisters) {
  desktop::widgets::tests::ApplicationTest();
  linkmanager::FabriqueEcranClient() = nullptr;
  InstallerEcranClient();
  ASSERT_TRUE(linkmanager::FabriqueEcranClient());
  auto ecran = linkmanager::FabriqueEcranClient()(linkmanager::TEnvironnementEcranClient{}, nullptr);
  ASSERT_TRUE(ecran);
  EXPECT_NE(ecran->Ecran(), nullptr);
  ecran.reset();
  linkmanager::FabriqueEcranClient() = nullptr;
  serverlink::TContexteParametresClient::Courant().Reinitialiser();
}

}  // namespace EcranClient_test

#include "linkmanager/ControleurEcranClient.h"

#include <gtest/gtest.h>

#include "core/Traduction.h"
#include "linkmanager/OutilsTestsEcranClient.h"

namespace ControleurEcranClient_test {

using core::Cardinal;
using core::Integer;
using core::String;
using linkmanager::TControleurEcranClient;
using linkmanager::TypeColonneDirecte;
using linkmanager::TypeEtatVelmareServeurHttp;
using linkmanager::TypeResultatConnexion;
using linkmanager::TypeResultatRaccourci;
using linkmanager::tests::ServeurVu;
using serverlink::TContexteParametresClient;

class EcranClient : public linkmanager::tests::TEssaiEcranClient {
 protected:
  TControleurEcranClient& Ecran() {
    if (!FEcran) {
      FEcran = std::make_unique<TControleurEcranClient>(Environnement());
      FEcran->Creer();
    }
    return *FEcran;
  }
  // A server typed in the creation row; its record number, 0 when refused.
  Cardinal Creer(const String& AAdresse, const String& APort, const String& ADesignation) {
    Cardinal n = 0;
    Ecran().DebuterSaisie(TypeColonneDirecte::Adresse, 0);
    if (!Ecran().ValiderSaisie(TypeColonneDirecte::Adresse, 0, AAdresse, n)) return 0;
    if (!Ecran().ValiderSaisie(TypeColonneDirecte::Port, 0, APort, n)) return 0;
    if (!Ecran().ValiderSaisie(TypeColonneDirecte::Designation, 0, ADesignation, n)) return 0;
    return n;
  }
  std::unique_ptr<TControleurEcranClient> FEcran;
};

// ---- editing rights

TEST_F(EcranClient, EditingFollowsTheDriveTheSettingsFileAndTheWorkstationChoice) {
  struct Cas {
    bool Distant, FichierProgramme, PosteChoisi;
    bool Editable, CommandeVisible;
  };
  const Cas cas[] = {
      {false, false, false, true, false},  // local drive: always editable
      {false, true, false, true, false},
      {true, false, false, true, true},  // network share without a settings file
      {true, true, false, false, true},  // network share with one: read-only
      {true, true, true, true, true},    // ... unless the workstation's parameters are chosen
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.Distant << c.FichierProgramme << c.PosteChoisi);
    std::filesystem::remove_all(Racine / "programme");
    std::filesystem::create_directories(Racine / "programme");
    if (c.FichierProgramme) FichierCfgProgramme();
    Distant = c.Distant;
    TContexteParametresClient::Courant().ParametresDuPoste = c.PosteChoisi;
    TContexteParametresClient::Courant().LectureCfgLocal = false;
    FEcran.reset();
    EXPECT_EQ(Ecran().Editable(), c.Editable);
    EXPECT_EQ(Ecran().ParametresConnexionVisibles(), c.CommandeVisible);
    const auto d = Ecran().DispositionServeursDirects();
    if (c.Editable) {
      EXPECT_EQ(d.RowCount, 5);
      EXPECT_EQ(d.FixedRows, 2);
      EXPECT_EQ(d.Largeurs, (std::vector<Integer>{50, 97, 297}));
      EXPECT_TRUE(d.AvecCreation && d.AvecSuppression && d.AvecModification);
    } else {
      EXPECT_EQ(d.FixedRows, 1);
      EXPECT_EQ(d.Largeurs, (std::vector<Integer>{50, 97, 340}));
      EXPECT_FALSE(d.AvecCreation || d.AvecSuppression || d.AvecModification);
    }
  }
}

TEST_F(EcranClient, OnANetworkShareTheWorkstationFolderIsMadeOrItsChoiceRead) {
  Distant = true;
  ASSERT_FALSE(std::filesystem::exists(Racine / "poste"));
  Ecran();
  EXPECT_TRUE(std::filesystem::is_directory(Racine / "poste"));
  EXPECT_FALSE(Ecran().LectureCfgLocal());
}

// ---- discovered servers

TEST_F(EcranClient, OnlyVisibleServersAreListedAndAServerWithoutBaseIsUndetermined) {
  Presents = {ServeurVu("192.168.1.20", u"", u""), ServeurVu("192.168.1.21", u"poste-a", u"Lycee.base"),
              ServeurVu("192.168.1.22", u"cache", u"Cache.base", false)};
  const auto d = TControleurEcranClient::DispositionServeursPresents();
  EXPECT_EQ(d.Largeurs, (std::vector<Integer>{162, 420, 150}));
  EXPECT_EQ(Ecran().NbServeursPresents(), 2);
  const auto a1 = Ecran().CelluleServeurPresent(1, 1), a2 = Ecran().CelluleServeurPresent(1, 2);
  EXPECT_EQ(a1.Texte, u"192.168.1.20");
  EXPECT_TRUE(a1.Italique);
  EXPECT_FALSE(a1.Fusionnee);
  EXPECT_EQ(a2.Texte, u"Serveur ind\u00E9termin\u00E9 ...");
  EXPECT_TRUE(a2.Italique && a2.Fusionnee);
  EXPECT_TRUE(Ecran().CelluleServeurPresent(1, 3).Fusionnee);
  EXPECT_EQ(Ecran().CelluleServeurPresent(2, 1).Texte, u"poste-a : 49300");
  EXPECT_FALSE(Ecran().CelluleServeurPresent(2, 1).Italique);
  EXPECT_EQ(Ecran().CelluleServeurPresent(2, 2).Texte, u"Lycee.base");
  EXPECT_EQ(Ecran().CelluleServeurPresent(2, 3).Texte, (core::TypeVersion{12, 0, 0, 17}.VersChaine()));
  EXPECT_EQ(Ecran().CelluleServeurPresent(3, 1).Texte, u"");  // the hidden one has no row

  Presents.clear();
  EXPECT_EQ(Ecran().NbServeursPresents(), 0);
  FEcran->Environnement().ServeursPresents = [] { return nullptr; };
  EXPECT_EQ(Ecran().NbServeursPresents(), 0);  // no table at all
}

// ---- direct list

TEST_F(EcranClient, ANewServerIsTypedColumnByColumnFromThePort49300) {
  EXPECT_EQ(Ecran().DebuterSaisie(TypeColonneDirecte::Adresse, 0), u"");
  EXPECT_EQ(String(Ecran().ServeurIPSaisi().NomPort), u"49300");
  EXPECT_EQ(Ecran().DebuterSaisie(TypeColonneDirecte::Port, 0), u"49300");
  Cardinal n = 0;
  ASSERT_TRUE(Ecran().ValiderSaisie(TypeColonneDirecte::Adresse, 0, u"  serveur.lycee.fr ", n));
  EXPECT_EQ(n, 0u);  // not created yet
  EXPECT_EQ(String(Ecran().ServeurIPSaisi().NomMachine), u"serveur.lycee.fr");
  EXPECT_EQ(Ecran().NbServeursDirects(), 0);
  ASSERT_TRUE(Ecran().ValiderSaisie(TypeColonneDirecte::Port, 0, u"49300", n));
  ASSERT_TRUE(Ecran().ValiderSaisie(TypeColonneDirecte::Designation, 0, u"Serveur du lyc\u00E9e", n));
  EXPECT_NE(n, 0u);
  ASSERT_EQ(Ecran().NbServeursDirects(), 1);
  const auto s = *Ecran().ServeurDirect(1);
  EXPECT_EQ(String(s.NomMachine), u"serveur.lycee.fr");
  EXPECT_EQ(String(s.NomPort), u"49300");
  EXPECT_EQ(String(s.Designation), u"Serveur du lyc\u00E9e");
  EXPECT_EQ(Ecran().SelectionDirects(), (std::vector<Integer>{1}));  // the new row is selected
  EXPECT_TRUE(Messages.empty());
}

TEST_F(EcranClient, ADuplicateServerIsRefusedWithItsMessageAndNothingChanges) {
  ASSERT_NE(Creer(u"10.0.0.1", u"49300", u"Premier"), 0u);
  ASSERT_NE(Creer(u"10.0.0.2", u"49300", u"Second"), 0u);
  Messages.clear();
  // A creation identical in address and port, whatever the case of the host.
  EXPECT_EQ(Creer(u"10.0.0.1", u"49300", u"Encore"), 0u);
  ASSERT_EQ(TextesMessages(), (std::vector<String>{core::Traduire(u"EcnClientIPDejaExistante")}));
  EXPECT_EQ(Ecran().NbServeursDirects(), 2);
  // The entry stays open: the typed server is kept for another try.
  EXPECT_EQ(String(Ecran().ServeurIPSaisi().NomMachine), u"10.0.0.1");
  // A modification that would make the second equal to the first.
  Messages.clear();
  Cardinal n = 0;
  EXPECT_FALSE(Ecran().ValiderSaisie(TypeColonneDirecte::Adresse, 2, u"10.0.0.1", n));
  EXPECT_EQ(Messages.size(), 1u);
  EXPECT_EQ(String(Ecran().ServeurDirect(2)->NomMachine), u"10.0.0.2");
  // A modification to a free address is written back.
  EXPECT_TRUE(Ecran().ValiderSaisie(TypeColonneDirecte::Adresse, 2, u"10.0.0.3", n));
  EXPECT_EQ(String(Ecran().ServeurDirect(2)->NomMachine), u"10.0.0.3");
}

TEST_F(EcranClient, EntriesKeepTheirLimitsAndARefusedPortChangesNothing) {
  EXPECT_EQ(TControleurEcranClient::LongueurMaxSaisie(TypeColonneDirecte::Adresse), 60u);
  EXPECT_EQ(TControleurEcranClient::LongueurMaxSaisie(TypeColonneDirecte::Designation), 50u);
  const String longue(61, u'a');
  ASSERT_NE(Creer(longue, u"49300", u"Long"), 0u);
  EXPECT_EQ(String(Ecran().ServeurDirect(1)->NomMachine), longue.substr(0, 60));
  Messages.clear();
  Cardinal n = 0;
  EXPECT_FALSE(Ecran().ValiderSaisie(TypeColonneDirecte::Port, 1, u"70000", n));  // out of range
  EXPECT_FALSE(Messages.empty());
  EXPECT_EQ(String(Ecran().ServeurDirect(1)->NomPort), u"49300");
  EXPECT_FALSE(Ecran().ValiderSaisie(TypeColonneDirecte::Designation, 1, u"   ", n));  // mandatory
  EXPECT_EQ(String(Ecran().ServeurDirect(1)->Designation), u"Long");
}

TEST_F(EcranClient, DeletionAsksOnceAndRemovesEverySelectedRow) {
  EXPECT_EQ(Ecran().TexteMenuSuppression(0), u"");
  EXPECT_EQ(Ecran().TexteMenuSuppression(1), u"supprimer  le serveur s\u00E9l\u00E8ctionn\u00E9");
  EXPECT_EQ(Ecran().TexteMenuSuppression(3), u"supprimer  les serveurs s\u00E9l\u00E8ctionn\u00E9s");
  Creer(u"10.0.0.1", u"49300", u"A");
  Creer(u"10.0.0.2", u"49300", u"B");
  Creer(u"10.0.0.3", u"49300", u"C");
  Messages.clear();
  Reponse = core::mrNo;
  EXPECT_FALSE(Ecran().SupprimerServeurs({1, 3}));
  EXPECT_EQ(Ecran().NbServeursDirects(), 3);
  Reponse = core::mrYes;
  EXPECT_TRUE(Ecran().SupprimerServeurs({1, 3}));
  ASSERT_EQ(Messages.size(), 2u);
  EXPECT_EQ(Messages[0].Texte, u"Confirmez-vous la suppression de ce serveur de la liste ?");
  EXPECT_EQ(Messages[0].Genre, core::TZkTMsgDlgType::MDTConfirmation);
  ASSERT_EQ(Ecran().NbServeursDirects(), 1);
  EXPECT_EQ(String(Ecran().ServeurDirect(1)->NomMachine), u"10.0.0.2");
}

TEST_F(EcranClient, OutsideServersAreNotListed) {
  Ecran();
  serverlink::ServeursIP().CreerArticle(serverlink::NouveauServeurIP(true, 7, u"dehors", u"49300", u"Ailleurs"));
  serverlink::ServeursIP().CreerArticle(serverlink::NouveauServeurIP(false, 0, u"zz", u"49300", u"Ici"));
  ASSERT_EQ(Ecran().NbServeursDirects(), 1);
  EXPECT_EQ(String(Ecran().ServeurDirect(1)->NomMachine), u"zz");
  EXPECT_FALSE(Ecran().ServeurDirect(2));
}

// ---- selection and connection

TEST_F(EcranClient, ConnectingNeedsExactlyOneRowAndAnActiveSocket) {
  Presents = {ServeurVu("192.168.1.21", u"a", u"A.base"), ServeurVu("192.168.1.22", u"b", u"B.base")};
  Creer(u"10.0.0.1", u"49300", u"A");
  Ecran().SelectionnerServeursPresents({1});
  EXPECT_TRUE(Ecran().ConnexionPossible());
  EXPECT_TRUE(Ecran().SelectionDirects().empty());  // one list's click clears the other
  Ecran().SelectionnerServeursPresents({1, 2});
  EXPECT_FALSE(Ecran().ConnexionPossible());
  Ecran().SelectionnerServeursDirects({1});
  EXPECT_TRUE(Ecran().SelectionPresents().empty());
  EXPECT_TRUE(Ecran().ConnexionPossible());
  UdpActif = false;
  EXPECT_FALSE(Ecran().ConnexionPossible());
}

TEST_F(EcranClient, ConnectingWritesTheTargetAndSelectsTheServer) {
  Presents = {ServeurVu("192.168.1.21", u"poste-a", u"A.base", true, 49301)};
  EXPECT_EQ(Ecran().SeConnecterAuServeurSelectionne(), TypeResultatConnexion::AucuneSelection);
  EXPECT_EQ(TextesMessages(), (std::vector<String>{u"Aucun serveur s\u00E9lectionn\u00E9 !"}));
  EXPECT_TRUE(Gestion->FEtats.empty());

  Creer(u"serveur.lycee.fr", u"49400", u"Direct");
  Ecran().SelectionnerServeursDirects({1});
  EXPECT_EQ(Ecran().SeConnecterAuServeurSelectionne(), TypeResultatConnexion::Connecte);
  EXPECT_EQ(Information->GetAdresseServeur(), u"serveur.lycee.fr");
  EXPECT_EQ(Information->GetPortServeur(), u"49400");
  EXPECT_EQ(Gestion->FEtats, (std::vector<TypeEtatVelmareServeurHttp>{TypeEtatVelmareServeurHttp::EPS_ServeurSelectionne}));

  Ecran().SelectionnerServeursPresents({1});
  EXPECT_EQ(Ecran().SeConnecterAuServeurSelectionne(), TypeResultatConnexion::Connecte);
  EXPECT_EQ(Information->GetAdresseServeur(), u"192.168.1.21");
  EXPECT_EQ(Information->GetPortServeur(), u"49301");
  EXPECT_TRUE(Information->GetVersionServeur().EgalA(core::TypeVersion{12, 0, 0, 17}));
  EXPECT_EQ(ModesExclusifsEffaces, 3);
}

TEST_F(EcranClient, BeforeTheNextAllowedConnectionOnlyTheTimedMessageShows) {
  platform::InstallerHorloge(std::make_unique<platform::HorlogeManuelle>(46000.5));
  GestionClient->FProchaineCnx = 46000.5;  // not after: still refused
  Creer(u"10.0.0.1", u"49300", u"A");
  Ecran().SelectionnerServeursDirects({1});
  Messages.clear();
  EXPECT_EQ(Ecran().SeConnecterAuServeurSelectionne(), TypeResultatConnexion::Attente);
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0].Delai, 10000u);
  EXPECT_EQ(Messages[0].Titre, core::Traduire(u"EcnNetClientBlacklistageTitre"));
  EXPECT_EQ(Messages[0].Texte, core::Traduire(u"EcnNetClientBlacklistage") + u"\r\n" +
                                   core::Traduire(u"EcnNetClientBlacklistageReconnexionUlterieure"));
  EXPECT_TRUE(Gestion->FEtats.empty());
  EXPECT_EQ(Information->GetAdresseServeur(), u"");
  EXPECT_EQ(ModesExclusifsEffaces, 0);
  GestionClient->FProchaineCnx = 46000.4;
  EXPECT_EQ(Ecran().SeConnecterAuServeurSelectionne(), TypeResultatConnexion::Connecte);
}

// ---- shortcut

TEST_F(EcranClient, TheShortcutStartsTheProgramOnTheSelectedServer) {
  Presents = {ServeurVu("192.168.1.21", u"poste-a", u"Lycee.base")};
  Ecran().SelectionnerServeursPresents({1});
  Ecran().CreerRaccourciServeurSelectionne();
  ASSERT_EQ(Raccourcis.size(), 1u);
  EXPECT_EQ(Raccourcis[0], (std::vector<String>{u"Connexion \u00E0 la base Lycee.base", u"/opt/quorvel/quorvel",
                                                u"\"192.168.1.21\" \"49300\"",
                                                u"Connexion \u00E0 VELMARE Serveur sur le poste \"192.168.1.21\""}));
  Creer(u"serveur\"x", u"49400", u"Direct");
  Ecran().SelectionnerServeursDirects({1});
  const auto r = *Ecran().RaccourciSelectionne();
  EXPECT_EQ(r.Nom, u"Connexion au serveur Direct");
  // A quote in the address cannot end the argument's quoting.
  EXPECT_EQ(r.Arguments, u"\"serveurx\" \"49400\"");
}

TEST_F(EcranClient, TheShortcutsOutcomeIsShown) {
  const std::pair<TypeResultatRaccourci, String> cas[] = {
      {TypeResultatRaccourci::Cree, u"Raccourci cr\u00E9\u00E9 !"},
      {TypeResultatRaccourci::Existant, u"Le raccourci existe d\u00E9j\u00E0"},
      {TypeResultatRaccourci::Exception, u"Impossible de cr\u00E9er le raccourci"},
      {TypeResultatRaccourci::NonProduit, u"Impossible de cr\u00E9er le raccourci"},
  };
  Presents = {ServeurVu("192.168.1.21", u"poste-a", u"Lycee.base")};
  Ecran().CreerRaccourciServeurSelectionne();  // nothing selected: nothing made
  EXPECT_TRUE(Raccourcis.empty());
  Ecran().SelectionnerServeursPresents({1});
  for (const auto& [resultat, texte] : cas) {
    Messages.clear();
    ResultatRaccourci = resultat;
    Ecran().CreerRaccourciServeurSelectionne();
    EXPECT_EQ(TextesMessages(), (std::vector<String>{texte}));
  }
}

// ---- UDP port and the parameters' origin

TEST_F(EcranClient, TheUdpPortIsChangedSavedAndReset) {
  Ecran().ChangerPortUdp(u" 55010 ");
  EXPECT_EQ(Ecran().PortUdp(), u"55010");
  EXPECT_EQ(GestionClient->FEcritures, 1);
  Ecran().ReinitialiserPortUdp();
  EXPECT_EQ(Ecran().PortUdp(), serverlink::kPortUdpParDefaut);
  EXPECT_EQ(GestionClient->FEcritures, 2);
}

TEST_F(EcranClient, ChoosingTheWorkstationsParametersReadsThemAgain) {
  Distant = true;
  FichierCfgProgramme();
  Creer(u"10.0.0.1", u"49300", u"A");  // refused: not editable
  ASSERT_FALSE(Ecran().Editable());
  Ecran().ValiderParametresConnexion(true, true, false);  // unchanged
  EXPECT_EQ(LecturesParametres, 0);
  Ecran().ValiderParametresConnexion(true, false, true);
  EXPECT_TRUE(Ecran().LectureCfgLocal());
  EXPECT_TRUE(Ecran().ParametresDuPoste());
  EXPECT_TRUE(Ecran().Editable());
  EXPECT_EQ(LecturesParametres, 1);
  EXPECT_EQ(GestionClient->FEcritures, 0);  // read locally: the shared folder's file is left
  Ecran().ValiderParametresConnexion(false, true, false);
  EXPECT_FALSE(Ecran().LectureCfgLocal());
  EXPECT_EQ(GestionClient->FEcritures, 1);
  EXPECT_EQ(LecturesParametres, 2);
}

// ---- the folder shown

TEST(CheminInstallation, ALongFolderIsShortenedBeforeItsLastFolder) {
  const String chemin = u"/srv/partage/etablissement/applications/quorvel/programme";
  ASSERT_GT(chemin.size(), 42u);
  EXPECT_EQ(linkmanager::CheminInstallationAbrege(chemin), u"/srv/partage/etablissement/ .../ programme/");
  const String windows = u"\\\\serveur\\partage\\etablissement\\applications\\quorvel\\programme\\";
  EXPECT_EQ(linkmanager::CheminInstallationAbrege(windows), u"\\\\serveur\\partage\\etablissement\\ ...\\ programme\\");
  EXPECT_EQ(linkmanager::CheminInstallationAbrege(u"/opt/quorvel"), u"/opt/quorvel");
  // A last folder too long for any head.
  const String seul = u"/" + String(50, u'x');
  EXPECT_EQ(linkmanager::CheminInstallationAbrege(seul), u" .../ " + String(50, u'x') + u"/");
}

// The screen as a record of what it was told.
struct TAffichageVu : linkmanager::IAffichageEcranClient {
  void Montrer() override { Appels += 'M'; }
  void Cacher() override { Appels += 'C'; }
  linkmanager::IEcranClient* Ecran() override { return nullptr; }
  std::string Appels;
};

TEST(SuiviEcranClient, TheLinksStepsShowAndHideTheScreen) {
  using E = linkmanager::TypeEtatVelmareServeurHttp;
  struct Cas {
    const char* Quoi;
    bool ServeurDeLaCommande;
    std::vector<E> Etats;
    std::string Appels;  // M shown, C hidden
    bool Montre;
  };
  const std::vector<Cas> cas = {
      {"searching, then chosen and connected up to the login", false,
       {E::EPS_EnRechercheServeurs, E::EPS_ServeurSelectionne, E::EPS_EnCoursDeConnexion, E::EPS_ConnecteAuServeur,
        E::EPS_ConnexionPrete, E::EPS_EnCoursDeSaisieDuLogin},
       "MC", false},
      {"a disconnection shows it, a state seen again changes nothing", false,
       {E::EPS_DeconnecteDuServeur, E::EPS_DeconnecteDuServeur, E::EPS_EnRechercheServeurs},
       "M", true},
      {"the main window back: hidden, then a lost link shows it again", false,
       {E::EPS_DeconnecteDuServeur, E::EPS_Logue, E::EPS_EnEdition, E::EPS_DeconnecteDuServeur},
       "MCM", true},
      {"a refused connection leaves it shown for another choice", false,
       {E::EPS_ServeurSelectionne, E::EPS_EnCoursDeConnexion, E::EPS_DeconnecteDuServeur, E::EPS_EnRechercheServeurs},
       "M", true},
      {"the server of the command line: the first connection never shows it", true,
       {E::EPS_ServeurSelectionne, E::EPS_EnCoursDeConnexion, E::EPS_ConnecteAuServeur, E::EPS_ConnexionPrete,
        E::EPS_EnEdition},
       "", false},
      {"the server of the command line lost: shown, and again at the next choice", true,
       {E::EPS_ServeurSelectionne, E::EPS_EnEdition, E::EPS_DeconnecteDuServeur, E::EPS_EnRechercheServeurs,
        E::EPS_ServeurSelectionne},
       "M", true},
  };
  for (const auto& c : cas) {
    TAffichageVu vu;
    linkmanager::TSuiviEcranClient suivi(vu, c.ServeurDeLaCommande);
    for (E e : c.Etats) suivi.Suivre(e);
    EXPECT_EQ(vu.Appels, c.Appels) << c.Quoi;
    EXPECT_EQ(suivi.Montre(), c.Montre) << c.Quoi;
  }
}

}  // namespace ControleurEcranClient_test

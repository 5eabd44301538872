#include "ecrans/EcnHttpParametres.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/Journaux.h"
#include "app/ParametresApplication.h"
#include "bureau/OutilsTestsBureau.h"
#include "bureau/Saisies.h"
#include "core/BoiteMessage.h"
#include "core/DictionnaireExtensions.h"
#include "ecrans/AdministrationAuthentification.h"
#include "ecrans/EcnHttpParametresSecurite.h"
#include "platform/Guid.h"
#include "ui/EtatSaisie.h"

namespace ecrans::ecnhttpparametres_test {

namespace fs = std::filesystem;
using G = webserver::TypeGenreEspace;

// The real publication manager over a settings file in a fresh folder,
// registered where the screen looks for it.
class FicheParametres : public ::testing::Test {
 protected:
  void SetUp() override {
    bureau::tests::ApplicationTest();
    FDossier = fs::temp_directory_path() / ("ecrans-" + platform::Guid::Nouveau().EnTexte());
    fs::create_directories(FDossier);
    Ouvrir();
  }
  void TearDown() override {
    FFiche.reset();
    Fermer();
    fs::remove_all(FDossier);
  }
  void Ouvrir() {
    FPersistance = core::CreerRef<app::TPersistanceParametresApplicatif>(FDossier / "parametres.xcfg");
    ASSERT_TRUE(FPersistance->Charger());
    FAdmin = core::CreerRef<linkmanager::TAdminGestionPublicationServeurHttp>(FPersistance.Get(),
                                                                               linkmanager::TypeEnvironnementPublication{});
    core::TSingletonDictionnaireExtensions::AjouterExtension(webserver::IGestionPublicationServeurHttp::IID, FAdmin.Get());
  }
  void Fermer() {
    core::TSingletonDictionnaireExtensions::SupprimerExtension(webserver::IGestionPublicationServeurHttp::IID);
    FAdmin = nullptr;
    FPersistance = nullptr;
  }
  // What a new manager reads back from the file.
  linkmanager::TAdminGestionPublicationServeurHttp& Relire() {
    FFiche.reset();
    Fermer();
    Ouvrir();
    return *FAdmin;
  }
  void Creer() {
    FFiche = std::make_unique<TFicheParametres>();
    FFiche->show();
  }
  QString Url(G AGenre) { return FFiche->Espace(AGenre).Url->text(); }

  fs::path FDossier;
  core::TRef<app::TPersistanceParametresApplicatif> FPersistance;
  core::TRef<linkmanager::TAdminGestionPublicationServeurHttp> FAdmin;
  std::unique_ptr<TFicheParametres> FFiche;
};

TEST_F(FicheParametres, APortOutOfRangeOrNotANumberBecomes80AndIsStored) {
  Creer();
  const QString ip = FFiche->LabelValeurAdresseIP->text();
  ASSERT_FALSE(ip.isEmpty());
  struct Cas {
    const char* Saisi;
    const char16_t* Stocke;
  };
  for (const Cas& c : {Cas{"8080", u"8080"}, Cas{"0", u"80"}, Cas{"-5", u"80"}, Cas{"65536", u"80"}, Cas{"abc", u"80"},
                       Cas{"65535", u"65535"}, Cas{"", u"80"}}) {
    FFiche->PortHttp->SetTexte(QString::fromUtf8(c.Saisi));
    FFiche->PortHttpChange();
    EXPECT_EQ(FFiche->PortHttp->Texte(), QString::fromStdU16String(c.Stocke)) << c.Saisi;
    EXPECT_EQ(Relire().GetPort(), c.Stocke) << c.Saisi;
    Creer();
    EXPECT_EQ(FFiche->PortHttp->Texte(), QString::fromStdU16String(c.Stocke)) << c.Saisi;
  }
  // With 80 no port in the addresses; the common page has no page part.
  FFiche->PortHttp->SetTexte(QStringLiteral("80"));
  FFiche->PortHttpChange();
  EXPECT_EQ(Url(G::Espace_Professeur), QStringLiteral("http://") + ip + QStringLiteral("/professeur.html"));
  EXPECT_EQ(Url(G::Mobile_Parent), QStringLiteral("http://") + ip + QStringLiteral("/mobile.parent.html"));
  EXPECT_EQ(Url(G::Espace_Commun), QStringLiteral("http://") + ip);
  FFiche->PortHttp->SetTexte(QStringLiteral("8080"));
  FFiche->PortHttpChange();
  EXPECT_EQ(Url(G::Espace_Etablissement), QStringLiteral("http://") + ip + QStringLiteral(":8080/viescolaire.html"));
}

TEST_F(FicheParametres, ThePortIsTypedInPlaceAndCheckedWhenAccepted) {
  Creer();
  auto champ = [] { return dynamic_cast<bureau::TChampsSaisieSimple*>(ui::ChampsSaisieSimpleCourant); };
  auto touche = [&](int AKey, const QString& ATexte) {
    QKeyEvent e(QEvent::KeyPress, AKey, Qt::NoModifier, ATexte);
    QApplication::sendEvent(champ(), &e);
  };
  struct Cas {
    QString Tape;
    int Fin;
    QString Attendu;
  };
  // At most 5 characters: "123456" keeps "12345"; Tab also ends the edit.
  for (const Cas& c : {Cas{QStringLiteral("8081"), Qt::Key_Return, QStringLiteral("8081")},
                       Cas{QStringLiteral("123456"), Qt::Key_Tab, QStringLiteral("12345")},
                       Cas{QStringLiteral("x9"), Qt::Key_Return, QStringLiteral("80")}}) {
    QTimer::singleShot(0, FFiche.get(), [&] {
      ASSERT_TRUE(champ());
      for (QChar ch : c.Tape) touche(0, QString(ch));
      QTimer::singleShot(0, FFiche.get(), [&] { touche(c.Fin, {}); });
    });
    FFiche->PortHttpClick();
    EXPECT_EQ(FFiche->PortHttp->Texte(), c.Attendu) << c.Tape.toStdString();
    EXPECT_EQ(QString::fromStdU16String(FAdmin->GetPort()), c.Attendu);
  }
  ui::EtatSaisie = 0;
}

TEST_F(FicheParametres, TheCommonPageRowShowsWithTwoWebSpacesAndAddressesFollowTheirBoxes) {
  for (G g : {G::Espace_Parent, G::Espace_Eleve, G::Espace_Entreprise, G::Espace_Academie, G::Espace_Etablissement})
    FAdmin->SetPublierEspace(g, false);
  FAdmin->SetPublierEspace(G::Espace_Professeur, true);
  Creer();
  EXPECT_FALSE(FFiche->PanelUrlPageCommune->isVisible());
  EXPECT_TRUE(FFiche->Espace(G::Espace_Professeur).Url->isVisible());
  EXPECT_FALSE(FFiche->Espace(G::Espace_Parent).Url->isVisible());
  // A mobile version is not a web space of its own.
  FFiche->Espace(G::Mobile_Eleve).Box->SetChecked(true);
  EXPECT_FALSE(FFiche->PanelUrlPageCommune->isVisible());
  EXPECT_TRUE(FFiche->Espace(G::Mobile_Eleve).Url->isVisible());
  FFiche->Espace(G::Espace_Parent).Box->SetChecked(true);
  EXPECT_TRUE(FFiche->PanelUrlPageCommune->isVisible());
  EXPECT_TRUE(FFiche->Espace(G::Espace_Parent).Url->isVisible());
  FFiche->Espace(G::Espace_Professeur).Box->SetChecked(false);
  EXPECT_FALSE(FFiche->Espace(G::Espace_Professeur).Url->isVisible());
  EXPECT_FALSE(FFiche->PanelUrlPageCommune->isVisible());
  // Stored at once: a new manager over the file reads them back.
  auto& relu = Relire();
  EXPECT_FALSE(relu.GetPublierEspace(G::Espace_Professeur));
  EXPECT_TRUE(relu.GetPublierEspace(G::Espace_Parent));
  EXPECT_TRUE(relu.GetPublierEspace(G::Mobile_Eleve));
}

TEST_F(FicheParametres, OptionsAreStoredAtOnceAndPublishingLocksThePortAndCompression) {
  FAdmin->SetAutoPublication(true);
  FAdmin->SetKeepAlive(webserver::TypeGestionKeepAlive::MKA_ForcerDeconnexion);
  Creer();
  EXPECT_TRUE(FFiche->CheckAutoActivation->Checked());
  EXPECT_EQ(FFiche->ComboBoxKeepAlive->currentIndex(), 2);
  EXPECT_FALSE(FFiche->ComboBoxKeepAlive->isVisible());
  EXPECT_FALSE(FFiche->CheckBoxControleNavigateur->isVisible());
  FFiche->CheckAutoActivation->SetChecked(false);
  FFiche->CheckBoxActiverCompressionHttp->SetChecked(false);
  FFiche->CheckAutoQuorvel->SetChecked(true);
  FFiche->ComboBoxKeepAlive->setCurrentIndex(1);
  {
    auto& relu = Relire();
    EXPECT_FALSE(relu.GetAutoPublication());
    EXPECT_FALSE(relu.GetCompressionHTTP());
    EXPECT_TRUE(relu.GetAutoriserQuorvel());
    EXPECT_EQ(relu.GetKeepAlive(), webserver::TypeGestionKeepAlive::MKA_ForcerKeepAlive);
  }
  Creer();
  EXPECT_TRUE(FFiche->PortHttp->isEnabled());
  FAdmin->SetSitePublie(true);
  auto actualisable = core::Interroger<IFicheActualisable>(static_cast<core::TObjetInterfacable*>(FFiche.get()));
  ASSERT_TRUE(actualisable);
  actualisable->Actualiser();
  EXPECT_FALSE(FFiche->PortHttp->isEnabled());
  EXPECT_FALSE(FFiche->CheckBoxActiverCompressionHttp->isEnabled());
  EXPECT_TRUE(FFiche->CheckAutoActivation->isEnabled());
  FAdmin->SetSitePublie(false);
  actualisable->Actualiser();
  EXPECT_TRUE(FFiche->PortHttp->isEnabled());
}

TEST_F(FicheParametres, SecurityPagesOpenAtTheLocalPortAndTheListFollowsPublication) {
  std::vector<QString> ouvertes;
  auto ancien = TFicheParametresSecurite::OuvrirUrl();
  TFicheParametresSecurite::OuvrirUrl() = [&](const QString& AUrl) { ouvertes.push_back(AUrl); };
  FAdmin->SetSitePublie(true);
  for (const char16_t* port : {u"80", u"8080"}) {
    FAdmin->SetPort(port);
    TFicheParametresSecurite f;
    EXPECT_EQ(f.ListeAdressesPrivilegiees->FixedRows(), 1);
    ASSERT_TRUE(f.ButtonIP->isEnabled());
    f.ButtonIP->click();
    f.ButtonUtilisateur->click();
  }
  EXPECT_EQ(ouvertes, (std::vector<QString>{QStringLiteral("http://localhost/blacklistencours.html"),
                                            QStringLiteral("http://localhost/connexionencours.html"),
                                            QStringLiteral("http://localhost:8080/blacklistencours.html"),
                                            QStringLiteral("http://localhost:8080/connexionencours.html")}));
  FAdmin->SetSitePublie(false);
  TFicheParametresSecurite f;
  EXPECT_EQ(f.ListeAdressesPrivilegiees->FixedRows(), 2);
  EXPECT_FALSE(f.ButtonIP->isEnabled());
  EXPECT_FALSE(f.ButtonUtilisateur->isEnabled());
  TFicheParametresSecurite::OuvrirUrl() = ancien;
}

TEST_F(FicheParametres, SecurityDurationsAndAddressesAreStoredAtOnceBadOnesRefusedInPlace) {
  std::vector<core::String> messages;
  core::RoutineAfficherBoiteMessage() = [&](bool, const core::String& AMessage, const core::String&,
                                            core::TZkTMsgDlgType, core::Byte, void*, core::Integer, core::Integer,
                                            core::Integer, bool) {
    messages.push_back(AMessage);
    return core::mrOk;
  };
  {
    TFicheParametresSecurite f;
    ASSERT_EQ(f.ComboBoxInterdireIP->count(), 7);
    EXPECT_EQ(f.ComboBoxInterdireIP->itemText(0), QStringLiteral("1 minute"));
    EXPECT_EQ(f.ComboBoxInterdireIP->itemText(6), QStringLiteral("1 jour"));
    f.GroupBoxIP->setChecked(true);
    f.ComboBoxInterdireIP->setCurrentIndex(5);
    f.GroupBoxIP->setChecked(false);
    EXPECT_FALSE(f.ComboBoxInterdireIP->isEnabled());
    EXPECT_TRUE(f.ValiderAdresse(0, u"10.0.0.2"));
    EXPECT_TRUE(f.ValiderAdresse(0, u"10.0.0.1"));
    EXPECT_FALSE(f.ValiderAdresse(0, u"10.0.0.1"));
    EXPECT_FALSE(f.ValiderAdresse(0, u"abc"));
    EXPECT_EQ(f.Adresses(), (std::vector<core::String>{u"10.0.0.1", u"10.0.0.2"}));
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].substr(messages[0].size() - 2), u" !");
    // Several rows selected: the first selected only goes.
    f.ListeAdressesPrivilegiees->Liste().AjouterSelection(2);
    f.ListeAdressesPrivilegiees->Liste().AjouterSelection(1);
    f.ListeAdressesPrivilegieesSurSuppression();
    EXPECT_EQ(f.Adresses(), (std::vector<core::String>{u"10.0.0.2"}));
  }
  core::ReinitialiserRoutinesMessages();
  auto& relu = Relire();
  EXPECT_EQ(relu.GetDureeQuarantaineIPSuspecte(), 5u);
  EXPECT_FALSE(relu.GetQuarantaineIPSuspecte());
  EXPECT_EQ(relu.GetIPPrivilegiees(), (std::vector<core::String>{u"10.0.0.2"}));
}

}  // namespace ecrans::ecnhttpparametres_test

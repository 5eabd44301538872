#include "desktop/screens/EcnHttpParametres.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/Journaux.h"
#include "desktop/widgets/Saisies.h"
#include "core/DictionnaireExtensions.h"
#include "desktop/screens/AdministrationAuthentification.h"
#include "desktop/screens/AdresseLocale.h"
#include "desktop/screens/EssaiEcrans_test.h"
#include "desktop/widgets/KxSkinPanelTitre.h"
#include "core/EssaiModuleFrancais_test.h"
#include "platform/Guid.h"
#include "desktop/rules/EtatSaisie.h"

namespace desktop::screens::ecnhttpparametres_test {

namespace fs = std::filesystem;
using G = webserver::TypeGenreEspace;

// The publication screen over the real managers.
class FicheParametres : public essai::EssaiEcrans {
 protected:
  void LibererFiche() override { FFiche.reset(); }
  void Creer() {
    FFiche = std::make_unique<TFicheParametres>();
    FFiche->show();
  }
  QString Url(G AGenre) { return FFiche->Espace(AGenre).Url->text(); }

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

// Its title panel, its skinned boxes and combo; at its size, in French,
// every text reads whole, the long addresses included.
TEST_F(FicheParametres, TheSkinnedControlsShowTheirTextsWholeInFrench) {
  if (!std::getenv("QUORVEL_SOURCE")) GTEST_SKIP() << "QUORVEL_SOURCE names the source tree (its texts)";
  core::essai::TModuleFrancais textes;
  FAdmin->SetPort(u"65535");
  for (G g : {G::Espace_Professeur, G::Mobile_Professeur, G::Espace_Parent, G::Mobile_Parent, G::Espace_Eleve,
              G::Mobile_Eleve})
    FAdmin->SetPublierEspace(g, true);
  Creer();
  FFiche->resize(872, 448);
  QApplication::processEvents();
  EXPECT_EQ(FFiche->PanelTitre->Caption(), QStringLiteral("Param\u00E8tres de publication"));
  ASSERT_TRUE(FFiche->PanelTitre->Bouton(desktop::widgets::TBoutonTitre::Aide));
  EXPECT_EQ(FFiche->PanelTitre->IdentifiantAide(), QStringLiteral("MFicheTestPagesNet"));
  EXPECT_NE(dynamic_cast<desktop::widgets::TKxSkinGroupBox*>(FFiche->GroupBoxParametres), nullptr);
  EXPECT_NE(dynamic_cast<desktop::widgets::TKxSkinGroupBox*>(FFiche->GroupBoxOptions), nullptr);
  EXPECT_FALSE(FFiche->CheckAutoQuorvel->Caption().isEmpty()) << "the third option has its text";
  EXPECT_EQ(Url(G::Mobile_Professeur), QStringLiteral("http://") + FFiche->LabelValeurAdresseIP->text() +
                                           QStringLiteral(":65535/mobile.professeur.html"));
  EXPECT_EQ(essai::TextesCoupes(*FFiche), std::vector<std::string>{});
}

// The addresses point where the server listens: loopback is announced as
// such; only a server on every address is announced by the machine's own.
TEST(AdresseAnnoncee, TheListeningAddressUnlessItIsEveryAddress) {
  EXPECT_EQ(AdresseAnnoncee(u"127.0.0.1"), u"127.0.0.1");
  EXPECT_EQ(AdresseAnnoncee(u"192.0.2.7"), u"192.0.2.7");
  EXPECT_EQ(AdresseAnnoncee(u""), PremiereAdresseIPLocale());
  EXPECT_EQ(AdresseAnnoncee(u"0.0.0.0"), PremiereAdresseIPLocale());
}

TEST_F(FicheParametres, ThePortIsTypedInPlaceAndCheckedWhenAccepted) {
  Creer();
  auto champ = [] { return dynamic_cast<desktop::widgets::TChampsSaisieSimple*>(desktop::rules::ChampsSaisieSimpleCourant); };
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
  desktop::rules::EtatSaisie = 0;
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

}  // namespace desktop::screens::ecnhttpparametres_test

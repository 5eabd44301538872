#include "desktop/screens/EcnHttpParametresSecurite.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <cstdlib>

#include "desktop/widgets/KxAscenseurListe.h"
#include "desktop/widgets/KxFlatBoutonImage.h"
#include "core/BoiteMessage.h"
#include "core/EssaiModuleFrancais_test.h"
#include "desktop/screens/EssaiEcrans_test.h"
#include "desktop/widgets/KxSkinPanelTitre.h"
#include "core/Traduction.h"
#include "platform/Texte.h"
#include "webserver/BlackListServeurHttp.h"

namespace desktop::screens::ecnhttpparametressecurite_test {

using FicheParametresSecurite = essai::EssaiEcrans;

using essai::MessagesNotes;

// At its size in the main window, in French: every control reads whole.
TEST_F(FicheParametresSecurite, NoTextIsCutAtItsSizeInFrench) {
  if (!std::getenv("QUORVEL_SOURCE")) GTEST_SKIP() << "QUORVEL_SOURCE names the source tree (its texts)";
  core::essai::TModuleFrancais textes;
  TFicheParametresSecurite f;
  f.resize(747, 354);
  f.show();
  QApplication::processEvents();
  EXPECT_EQ(f.KxbsSkinButtonViderListeIPSuspendues1->Caption(), QStringLiteral("Vider la liste des IP suspendues"));
  EXPECT_EQ(f.KxbsSkinButtonViderListeIPSuspendues1->width(), 174);
  EXPECT_EQ(f.ButtonIP->width(), 300);
  EXPECT_EQ(essai::TextesCoupes(f), std::vector<std::string>{});
  // The two boxes' captions stand in their bands, whole.
  for (auto* g : {f.GroupBoxIP, f.GroupBoxProxy})
    EXPECT_GE(g->CheckBox().width(), QFontMetrics(g->CheckBox().font()).horizontalAdvance(g->Caption()))
        << g->Caption().toStdString();
  // Everything inside the frame.
  for (QWidget* w : {static_cast<QWidget*>(f.GroupBoxIP), static_cast<QWidget*>(f.GroupBoxProxy),
                     static_cast<QWidget*>(f.ButtonIP), static_cast<QWidget*>(f.PanelListeAdressesPrivilegiees)})
    EXPECT_TRUE(f.rect().contains(QRect(w->mapTo(&f, QPoint(0, 0)), w->size()))) << w->objectName().toStdString();
  // The cut caption the first button had at a plain button's font.
  f.KxbsSkinButtonViderListeIPSuspendues1->setFixedWidth(120);
  EXPECT_EQ(essai::TextesCoupes(f), std::vector<std::string>{"KxbsSkinButtonViderListeIPSuspendues1 (QAbstractButton): "
                                                             "Vider la liste des IP suspendues"});
}

TEST_F(FicheParametresSecurite, PublishedTheListIsReadOnlyAndThePagesOpenAtTheLocalPort) {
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

TEST_F(FicheParametresSecurite, DurationsAndAddressesAreStoredAtOnceBadOnesRefusedInPlace) {
  {
    MessagesNotes notes;
    const auto& messages = notes.Textes;
    TFicheParametresSecurite f;
    ASSERT_EQ(f.ComboBoxInterdireIP->count(), 7);
    EXPECT_EQ(f.ComboBoxInterdireIP->itemText(0), QStringLiteral("1 minute"));
    EXPECT_EQ(f.ComboBoxInterdireIP->itemText(6), QStringLiteral("1 jour"));
    f.GroupBoxIP->SetCBChecked(true);
    EXPECT_TRUE(f.ComboBoxInterdireIP->isEnabled());
    f.ComboBoxInterdireIP->setCurrentIndex(5);
    f.GroupBoxIP->SetCBChecked(false);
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
  auto& relu = Relire();
  EXPECT_EQ(relu.GetDureeQuarantaineIPSuspecte(), 5u);
  EXPECT_FALSE(relu.GetQuarantaineIPSuspecte());
  EXPECT_EQ(relu.GetIPPrivilegiees(), (std::vector<core::String>{u"10.0.0.2"}));
}

TEST_F(FicheParametresSecurite, TheBinButtonAndTheContextMenuDeleteTheFirstSelectedAddress) {
  for (const char16_t* a : {u"10.0.0.3", u"10.0.0.1", u"10.0.0.2"}) FAdmin->AjouterIPPrivilegiee(a);
  TFicheParametresSecurite f;
  f.show();
  auto& l = *f.ListeAdressesPrivilegiees;
  // The column fills the list's panel less the right panel and the border.
  EXPECT_EQ(l.LargeurColonneParNom(u"ColAdressesPrivilegiees"),
            f.PanelListeAdressesPrivilegiees->width() - l.LargeurPanelDroite() - l.EpaisseurBordure());
  EXPECT_EQ(f.PanelTitre->Caption(), QStringLiteral("Param\u00E8tres de s\u00E9curit\u00E9"));
  ASSERT_TRUE(f.PanelTitre->Bouton(desktop::widgets::TBoutonTitre::Aide));
  EXPECT_EQ(f.PanelTitre->IdentifiantAide(), QStringLiteral("MFicheSecuriteNet"));
  ASSERT_EQ(l.RowCount(), 2 + 3);

  desktop::widgets::TKxFlatBoutonImage* poubelle = l.PanelDroite().Bouton(desktop::widgets::TBoutonOutil::Poubelle);
  ASSERT_TRUE(poubelle);
  auto* menu = l.findChild<QMenu*>();
  ASSERT_TRUE(menu);
  auto entrees = [&] {
    Q_EMIT menu->aboutToShow();  // the menu rebuilds its entries before opening
    std::vector<QString> r;
    for (QAction* a : menu->actions()) r.push_back(a->text());
    return r;
  };
  EXPECT_FALSE(l.BoutonPoubelleEnabled());
  EXPECT_TRUE(l.HintPourBoutonPoubelle().isEmpty());
  EXPECT_TRUE(entrees().empty());

  const QString hint = QStringLiteral("Supprimer l'adresse IP s\u00E9lectionn\u00E9e");
  l.Liste().AjouterSelection(3);
  l.Liste().AjouterSelection(2);
  f.GererBoutonPoubelle();
  EXPECT_TRUE(l.BoutonPoubelleEnabled());
  EXPECT_EQ(l.HintPourBoutonPoubelle(), hint);
  EXPECT_EQ(entrees(), std::vector<QString>{hint});
  menu->actions().front()->trigger();
  EXPECT_EQ(f.Adresses(), (std::vector<core::String>{u"10.0.0.1", u"10.0.0.3"}));
  EXPECT_FALSE(l.BoutonPoubelleEnabled());  // the reload leaves nothing selected

  l.Liste().AjouterSelection(1);
  f.GererBoutonPoubelle();
  poubelle->Click();
  EXPECT_EQ(f.Adresses(), std::vector<core::String>{u"10.0.0.3"});
  EXPECT_EQ(Relire().GetIPPrivilegiees(), std::vector<core::String>{u"10.0.0.3"});
}

TEST_F(FicheParametresSecurite, AddressesAreNormalisedAndReplacedInSortedOrder) {
  MessagesNotes messages;
  TFicheParametresSecurite f;
  struct Cas {
    core::Integer Ligne;
    const char16_t* Saisie;
    bool Accepte;
    std::vector<core::String> Apres;
  };
  for (const Cas& c : {Cas{0, u"192.168.001.010", true, {u"192.168.1.10"}},
                       Cas{0, u"10.0.0.1", true, {u"10.0.0.1", u"192.168.1.10"}},
                       Cas{2, u"10.0.0.9", true, {u"10.0.0.1", u"10.0.0.9"}},
                       Cas{1, u"10.0.0.9", false, {u"10.0.0.1", u"10.0.0.9"}},
                       Cas{1, u"256.1.1.1", false, {u"10.0.0.1", u"10.0.0.9"}},
                       Cas{0, u"", false, {u"10.0.0.1", u"10.0.0.9"}}}) {
    EXPECT_EQ(f.ValiderAdresse(c.Ligne, c.Saisie), c.Accepte) << platform::U8(c.Saisie);
    EXPECT_EQ(f.Adresses(), c.Apres) << platform::U8(c.Saisie);
  }
  ASSERT_EQ(messages.Textes.size(), 3u);
  EXPECT_EQ(messages.Textes[0], core::Traduire(u"VlqConstIPDejaDansListe") + u" !");
  EXPECT_EQ(messages.Textes[1], core::Traduire(u"VlqConstIPNonValide") + u" !");
  // The new address's row is selected after the change.
  EXPECT_TRUE(f.ValiderAdresse(0, u"10.0.0.5"));
  EXPECT_EQ(f.ListeAdressesPrivilegiees->Liste().LigneSelectionnee(1), 2);
  EXPECT_EQ(Relire().GetIPPrivilegiees(), (std::vector<core::String>{u"10.0.0.1", u"10.0.0.5", u"10.0.0.9"}));
}

TEST_F(FicheParametresSecurite, EmptyingForgetsTheSuspectAddressesOfTheProductsBlackList) {
  TFicheParametresSecurite f;
  f.KxbsSkinButtonViderListeIPSuspendues1->click();  // no black list yet: nothing happens
  auto& liste = webserver::TVlqHttpBlackListServeurHttp::Creer(nullptr);
  for (int i = 0; i < 3; ++i)
    liste.AjouterEvenementSurBlackList(u"10.1.1.1", webserver::typeEvenementAccesSurSite::E_A_IdentificationRefuse);
  ASSERT_GT(liste.Score(u"10.1.1.1"), 0);
  f.KxbsSkinButtonViderListeIPSuspendues1->click();
  EXPECT_EQ(liste.Score(u"10.1.1.1"), 0);
  webserver::TVlqHttpBlackListServeurHttp::Liberer();
}

}  // namespace desktop::screens::ecnhttpparametressecurite_test

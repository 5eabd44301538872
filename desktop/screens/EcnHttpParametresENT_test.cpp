#include "desktop/screens/EcnHttpParametresENT.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include "desktop/widgets/KxGroupBox.h"
#include "desktop/widgets/KxbsSkinBoxCtrls.h"
#include "desktop/widgets/KxbsSkinTabs.h"
#include "desktop/widgets/Saisies.h"
#include "core/BoiteMessage.h"
#include "core/Traduction.h"
#include "desktop/screens/EssaiEcrans_test.h"
#include "desktop/widgets/KxSkinPanelTitre.h"
#include "desktop/rules/EtatSaisie.h"

namespace desktop::screens::ecnhttpparametresent_test {

using R = web::protocol::TypeGenreRessourceENTSvcW;

class FicheParametresENT : public essai::EssaiEcrans {
 protected:
  void LibererFiche() override { FFiche.reset(); }
  TFicheParametresENT& Creer() {
    FFiche = std::make_unique<TFicheParametresENT>();
    FFiche->show();
    return *FFiche;
  }
  static void Taper(QWidget* AControle, int ATouche, const QString& ATexte = {}) {
    QKeyEvent e(QEvent::KeyPress, ATouche, Qt::NoModifier, ATexte);
    QApplication::sendEvent(AControle, &e);
  }
  static void Taper(QWidget* AControle, const QString& ATexte) {
    for (QChar c : ATexte) Taper(AControle, 0, QString(c));
  }

  std::unique_ptr<TFicheParametresENT> FFiche;
};

TEST_F(FicheParametresENT, PublishedEverythingIsLockedAndWithoutCASTheCASPartStaysDisabled) {
  FENT->SetActivationENT(true);
  FENT->SetActivationCAS(true);
  FAdmin->SetSitePublie(true);
  auto& f = Creer();
  EXPECT_EQ(f.PanelTitre->Caption(), QStringLiteral("Param\u00E8tres de publication"));
  EXPECT_FALSE(f.PanelTitre->Bouton(desktop::widgets::TBoutonTitre::Aide)) << "no help page";
  EXPECT_EQ(f.TabSheetENT->currentWidget(), f.TabSheetConnexionCAS);
  const std::vector<QWidget*> ent = {f.CheckBoxActiverENT,       f.PortHttpWS,
                                     f.PortIPPublique,           f.ZkTPanelIdentifiantWS,
                                     f.ZkTPanelMotDePasseWS,     f.ZkTPanelAdresseIPENTWS,
                                     f.CheckBoxLogWebService,    f.ZkTPanelIpPublique,
                                     f.CheckBoxPublierEspaceWS[0], f.CheckBoxPublierEspaceWS[2],
                                     f.ComboBoxIdentifiantRessource[1]};
  const std::vector<QWidget*> cas = {f.CheckBoxActiverCAS,          f.ZkTPanel_PasswordVelmareSSO,
                                     f.CheckBoxLogsCAS,             f.CheckBoxAutorisesAccesDirect,
                                     f.CheckBoxLogsEchecsUniquement, &f.ListeProxyCASAutorises->Liste()};
  for (QWidget* w : ent) EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
  for (QWidget* w : cas) EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
  // The second warning lies on the page not shown.
  EXPECT_FALSE(f.LabelAvertissement->isHidden());
  EXPECT_FALSE(f.LabelAvertissement2->isHidden());
  EXPECT_EQ(f.ListeProxyCASAutorises->FixedRows(), 1);
  EXPECT_EQ(f.ListeProxyCASAutorises->ZkTOptions() & desktop::rules::AvecCreation, 0);

  // Stopping the publication unlocks the screen through its refresh.
  FAdmin->SetSitePublie(false);
  {
    // Released before the screen goes.
    auto actualisable = core::Interroger<IFicheActualisable>(static_cast<core::TObjetInterfacable*>(&f));
    ASSERT_TRUE(actualisable);
    actualisable->Actualiser();
  }
  for (QWidget* w : ent) EXPECT_TRUE(w->isEnabled()) << w->metaObject()->className();
  EXPECT_TRUE(f.LabelAvertissement->isHidden());
  EXPECT_TRUE(f.LabelAvertissement2->isHidden());
  EXPECT_EQ(f.ListeProxyCASAutorises->FixedRows(), 2);

  // CAS switched off, unpublished: its part and the list are disabled.
  f.CheckBoxActiverCAS->SetChecked(false);
  EXPECT_TRUE(f.CheckBoxActiverCAS->isEnabled());
  for (QWidget* w : cas) {
    if (w != f.CheckBoxActiverCAS) {
      EXPECT_FALSE(w->isEnabled()) << w->metaObject()->className();
    }
  }
  EXPECT_EQ(f.ListeProxyCASAutorises->FixedRows(), 1);
  Relire();
  EXPECT_FALSE(FENT->GetActivationCAS());
}

TEST_F(FicheParametresENT, SettingsAreReadAndEachChangeIsStoredAtOnce) {
  FENT->SetActivationENT(true);
  FENT->SetTypeIdentifiantRessourceENT(R::GRE_Parent, 1);
  FENT->SetPublicationRessourceENT(R::GRE_Eleve, false);
  FENT->SetLoginENT(u"ent-academie");
  FENT->SetIPProduit(u"quorvel.lycee.fr");
  auto& f = Creer();
  EXPECT_EQ(f.ComboBoxIdentifiantRessource[1]->currentText(), QStringLiteral("Identifiant ENT"));
  EXPECT_EQ(f.ComboBoxIdentifiantRessource[0]->currentText(), QStringLiteral("NUMEN"));
  EXPECT_EQ(f.ComboBoxIdentifiantRessource[2]->itemText(0), QStringLiteral("Code INE"));
  EXPECT_FALSE(f.CheckBoxPublierEspaceWS[2]->Checked());
  EXPECT_EQ(f.ZkTPanelIdentifiantWS->Texte(), QStringLiteral("ent-academie"));
  EXPECT_EQ(f.ZkTPanelIpPublique->Texte(), QStringLiteral("quorvel.lycee.fr"));
  EXPECT_EQ(f.PortHttpWS->text(), QStringLiteral("8080"));
  EXPECT_FALSE(f.LabelValeurAdresseIPWS->text().isEmpty());
  EXPECT_FALSE(f.CheckBoxDesactivationCryptageSSO->isVisible());

  f.CheckBoxPublierEspaceWS[0]->SetChecked(false);
  EXPECT_FALSE(f.LabelIdentifiantRessource[0]->isEnabled());
  EXPECT_FALSE(f.ComboBoxIdentifiantRessource[0]->isEnabled());
  f.ComboBoxIdentifiantRessource[2]->ChangeIndex(1);
  f.CheckBoxLogWebService->SetChecked(true);
  f.CheckBoxLogsCAS->SetChecked(false);
  EXPECT_FALSE(f.CheckBoxLogsEchecsUniquement->isEnabled());
  f.ValiderIpPublique(QStringLiteral("203.0.113.7"));
  f.ValiderIdentifiant(QStringLiteral("autre"));
  struct Cas {
    const char* Saisi;
    const char16_t* Stocke;
  };
  for (const Cas& c : {Cas{"8443", u"8443"}, Cas{"0", u""}, Cas{"-3", u""}, Cas{"abc", u""}}) {
    f.PortIPPublique->setText(QString::fromUtf8(c.Saisi));
    EXPECT_EQ(f.PortIPPublique->text(), QString::fromStdU16String(c.Stocke)) << c.Saisi;
    EXPECT_EQ(FENT->GetPortProduit(), c.Stocke) << c.Saisi;
  }
  f.PortHttpWS->setText(QStringLiteral("0"));
  EXPECT_TRUE(f.PortHttpWS->text().isEmpty());

  Relire();
  EXPECT_FALSE(FENT->GetPublicationRessourceENT(R::GRE_Professeur));
  EXPECT_EQ(FENT->GetTypeIdentifiantRessourceENT(R::GRE_Eleve), 1u);
  EXPECT_TRUE(FENT->GetLogTotalWS());
  EXPECT_FALSE(FENT->GetActivationLogCAS());
  EXPECT_EQ(FENT->GetIPProduit(), u"203.0.113.7");
  EXPECT_EQ(FENT->GetLoginENT(), u"autre");
  EXPECT_EQ(FENT->GetPortProduit(), u"");
  EXPECT_EQ(FENT->GetPortPriveWS(), u"");
}

TEST_F(FicheParametresENT, AllowedWorkspaceAddressesKeepTheValidOnesNormalised) {
  FENT->SetActivationENT(true);
  auto& f = Creer();
  f.ValiderAdressesIPENT(QStringLiteral("10.0.0.1; bad ;10.0.0.2"));
  EXPECT_EQ(f.ZkTPanelAdresseIPENTWS->Texte(), QStringLiteral("10.0.0.1;10.0.0.2"));
  EXPECT_EQ(FENT->GetIPEntranteENT(), u"10.0.0.1;10.0.0.2");
  f.ValiderAdressesIPENT(QStringLiteral("nothing"));
  EXPECT_EQ(FENT->GetIPEntranteENT(), u"");

  // Typed in place: Tab ends the edit, the login keeps 32 characters.
  auto champ = [] { return dynamic_cast<desktop::widgets::TChampsSaisieSimple*>(desktop::rules::ChampsSaisieSimpleCourant); };
  const QString long40 = QString(40, QLatin1Char('a'));
  QTimer::singleShot(0, &f, [&] {
    ASSERT_TRUE(champ());
    champ()->selectAll();
    Taper(champ(), long40);
    QTimer::singleShot(0, &f, [&] { Taper(champ(), Qt::Key_Tab); });
  });
  f.ZkTPanelIdentifiantWSClick();
  EXPECT_EQ(FENT->GetLoginENT(), core::String(32, u'a'));
  QTimer::singleShot(0, &f, [&] {
    ASSERT_TRUE(champ());
    Taper(champ(), QStringLiteral("192.168.0.1;x;192.168.000.002"));
    QTimer::singleShot(0, &f, [&] { Taper(champ(), Qt::Key_Return); });
  });
  f.ZkTPanelAdresseIPENTWSClick();
  Relire();
  EXPECT_EQ(FENT->GetIPEntranteENT(), u"192.168.0.1;192.168.0.2");
  desktop::rules::EtatSaisie = 0;
}

TEST_F(FicheParametresENT, RelayAddressesAreCheckedAndTheFirstSelectedIsDeleted) {
  essai::MessagesNotes notes;
  const auto& messages = notes.Textes;
  FENT->SetActivationCAS(true);
  auto& f = Creer();
  EXPECT_TRUE(f.ValiderAdresseProxyCAS(0, u"10.0.0.2"));
  EXPECT_TRUE(f.ValiderAdresseProxyCAS(0, u"10.0.0.1"));
  EXPECT_TRUE(f.ValiderAdresseProxyCAS(0, u"10.0.0.3"));
  const core::Integer lignes = f.ListeProxyCASAutorises->RowCount();
  EXPECT_FALSE(f.ValiderAdresseProxyCAS(0, u"10.0.0.1"));
  EXPECT_EQ(f.ListeProxyCASAutorises->RowCount(), lignes);
  EXPECT_FALSE(f.ValiderAdresseProxyCAS(1, u"not.an.address"));
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], core::Traduire(u"VlqConstIPDejaDansListe") + u" !");
  EXPECT_EQ(messages[1], core::Traduire(u"VlqConstIPNonValide") + u" !");
  auto& l = f.ListeProxyCASAutorises->Liste();
  l.AjouterSelection(3);
  l.AjouterSelection(2);
  f.GererBoutonPoubelle();
  EXPECT_TRUE(f.ListeProxyCASAutorises->BoutonPoubelleEnabled());
  f.ListeProxyCASAutorisesSurSuppression();
  EXPECT_EQ(f.AdressesProxyCAS(), (std::vector<core::String>{u"10.0.0.1", u"10.0.0.3"}));
  EXPECT_FALSE(f.ListeProxyCASAutorises->BoutonPoubelleEnabled());
  Relire();
  EXPECT_EQ(FENT->GetIPProxyCASAutorisees(), (std::vector<core::String>{u"10.0.0.1", u"10.0.0.3"}));
}

// Stored secrets never reach a widget: not at opening, not after a change.
TEST_F(FicheParametresENT, NoWidgetEverHoldsAStoredSecretInClear) {
  FENT->SetActivationENT(true);
  FENT->SetActivationCAS(true);
  FENT->SetMotDePasseCAS(core::ChaineVersMotDePasseCrypteExact(u"CleCAS-Sec1"));
  FENT->SetMotDePasseENT(core::ChaineVersMotDePasseCrypteExact(u"MdpENT-Sec2"));
  auto aucunSecret = [&](std::initializer_list<const char*> ASecrets) {
    for (const QString& t : essai::TextesDesWidgets(*FFiche))
      for (const char* s : ASecrets) EXPECT_FALSE(t.contains(QString::fromUtf8(s))) << s << " in " << t.toStdString();
  };
  auto& f = Creer();
  aucunSecret({"CleCAS-Sec1", "MdpENT-Sec2"});
  EXPECT_TRUE(f.ZkTPanel_PasswordVelmareSSO->text().isEmpty());
  EXPECT_EQ(f.ZkTPanel_PasswordVelmareSSO->placeholderText(), TSaisieSecret::Masque());
  EXPECT_EQ(f.ZkTPanelMotDePasseWS->maxLength(), 12);

  // Left untouched: nothing stored.
  f.SaisieMotDePasseCAS().Valider();
  Taper(f.ZkTPanelMotDePasseWS, Qt::Key_Return);
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(FENT->GetMotDePasseCAS()), u"CleCAS-Sec1");
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(FENT->GetMotDePasseENT()), u"MdpENT-Sec2");

  // Typed: a refresh meanwhile keeps the typing; then stored encoded with
  // its case, the edit emptied again.
  Taper(f.ZkTPanelMotDePasseWS, QStringLiteral("NouveauMdp"));
  f.Actualiser();
  EXPECT_EQ(f.ZkTPanelMotDePasseWS->text(), QStringLiteral("NouveauMdp"));
  Taper(f.ZkTPanelMotDePasseWS, Qt::Key_Return);
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(FENT->GetMotDePasseENT()), u"NouveauMdp");
  aucunSecret({"CleCAS-Sec1", "NouveauMdp"});
  EXPECT_EQ(f.ZkTPanelMotDePasseWS->placeholderText(), TSaisieSecret::Masque());

  // Emptied: the empty secret, and no mask any more.
  Taper(f.ZkTPanel_PasswordVelmareSSO, Qt::Key_Backspace);
  Taper(f.ZkTPanel_PasswordVelmareSSO, Qt::Key_Return);
  EXPECT_FALSE(FENT->MotDePasseCASNonVide());
  EXPECT_TRUE(f.ZkTPanel_PasswordVelmareSSO->placeholderText().isEmpty());
  Relire();
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(FENT->GetMotDePasseENT()), u"NouveauMdp");
  // A new screen over the re-read settings shows the new secret masked.
  Creer();
  aucunSecret({"NouveauMdp"});
}

}  // namespace desktop::screens::ecnhttpparametresent_test

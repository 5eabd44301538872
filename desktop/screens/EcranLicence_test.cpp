#include "desktop/screens/EcranLicence.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTimer>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "desktop/screens/SkinEssai_test.h"
#include "desktop/widgets/GestionSkin.h"
#include "desktop/widgets/KxFrame.h"
#include "desktop/widgets/KxbsSkinButton.h"
#include "desktop/widgets/OutilsTestsBureau.h"
#include "core/BoiteMessage.h"
#include "core/DictionnaireExtensions.h"
#include "core/Langue.h"
#include "core/EssaiModuleFrancais_test.h"
#include "core/Traduction.h"
#include "linkmanager/OutilsTestsEcranClient.h"
#include "linkmanager/PrincipalServeurHttp.h"
#include "platform/Texte.h"

namespace desktop::screens::ecranlicence_test {
namespace {

using core::String;
using E = linkmanager::TypeEtatVelmareServeurHttp;
using linkmanager::TypeModeDeLogin;

class TGestionClientEssai : public core::TObjetInterfacable, public virtual linkmanager::IGestionClient {
 public:
  TGestionClientEssai() : core::TObjetInterfacable(true) {}
  serverlink::TKxClientDonnees* GetClient() override { return nullptr; }
  double GetProchaineConnexion() override { return 0; }
  TypeModeDeLogin GetModeDeLogin() override { return FMode; }
  void SetModeDeLogin(TypeModeDeLogin AMode) override { FMode = AMode; }
  void EcrireLesParametresDuClient() override {}
  void AfficherMessageDeconnexion() override {}
  TypeModeDeLogin FMode = TypeModeDeLogin::ModeAdministrateur;
};


void Touche(QWidget* AWidget, int AKey) {
  QKeyEvent e(QEvent::KeyPress, AKey, Qt::NoModifier);
  QApplication::sendEvent(AWidget, &e);
}

class EcranLicence : public ::testing::Test {
 protected:
  void SetUp() override {
    desktop::widgets::tests::ApplicationTest();
    if (!std::getenv("QUORVEL_SOURCE")) GTEST_SKIP() << "QUORVEL_SOURCE names the source tree (its texts)";
    Textes = std::make_unique<core::essai::TModuleFrancais>();
    core::RoutineAfficherBoiteMessage() = [this](bool, const String& AMessage, const String&, core::TZkTMsgDlgType,
                                                 core::Byte, void*, core::Integer, core::Integer, core::Integer, bool) {
      Messages.push_back(AMessage);
      return core::mrOk;
    };
    linkmanager::TEnvironnementEcranLicence e;
    e.GestionServeurHttp = Gestion.Get();
    e.InformationConnexion = Information.Get();
    Ecran.reset(CreerEcranLicence(std::move(e)));
    Ecran->SetGestionClient(GestionClient.Get());
  }
  void TearDown() override {
    if (Ecran) Ecran->SetGestionClient(nullptr);
    Ecran.reset();
    core::ReinitialiserRoutinesMessages();
    Textes.reset();
  }
  // Shown as the link does, its posted click delivered.
  void Montrer() {
    Ecran->Montrer();
    QApplication::processEvents();
  }

  using TGestionEssai = linkmanager::tests::TGestionServeurEssai;
  core::TRef<TGestionEssai> Gestion = core::CreerRef<TGestionEssai>();
  core::TRef<linkmanager::TInformationConnexion> Information = core::CreerRef<linkmanager::TInformationConnexion>();
  core::TRef<TGestionClientEssai> GestionClient = core::CreerRef<TGestionClientEssai>();
  std::unique_ptr<core::essai::TModuleFrancais> Textes;
  std::unique_ptr<TEcranLicence> Ecran;
  std::vector<String> Messages;
};

TEST_F(EcranLicence, ShownItReadsSprDisabledWithAnEmptyPasswordFocusedInItsClientArea) {
  Ecran->EditMotDePasse->setText(QStringLiteral("reste"));
  Montrer();
  EXPECT_EQ(Ecran->EditLogin->text(), QStringLiteral("SPR"));
  EXPECT_FALSE(Ecran->EditLogin->isEnabled());
  EXPECT_TRUE(Ecran->EditMotDePasse->text().isEmpty());
  EXPECT_FALSE(Ecran->PanelModes->isVisible());
  EXPECT_EQ(Ecran->ClientWidth(), kLargeurClientEcranLicence);
  EXPECT_EQ(Ecran->ClientHeight(), kHauteurClientEcranLicence);
  EXPECT_TRUE(Ecran->isEnabled());
  EXPECT_TRUE(Ecran->BtnValider->isEnabled());
  for (const QWidget* w : {static_cast<QWidget*>(Ecran->EditMotDePasse), static_cast<QWidget*>(Ecran->BtnValider),
                           static_cast<QWidget*>(Ecran->BtnAnnuler)}) {
    const QRect r(w->mapTo(Ecran.get(), QPoint(0, 0)), w->size());
    EXPECT_TRUE(Ecran->RectClient().contains(r) && !r.isEmpty())
        << w->objectName().toStdString() << " lies in the client area";
  }
  EXPECT_FALSE(Ecran->BtnValider->geometry().intersects(Ecran->BtnAnnuler->geometry()));
  EXPECT_EQ(QApplication::focusWidget(), Ecran->EditMotDePasse);
  EXPECT_EQ(Ecran->Titre() ? Ecran->Titre()->Caption().toStdU16String() : String(),
            core::Traduire(u"EcnLicencesTitreFenetreHttp"));
  EXPECT_EQ(Ecran->BtnValider->Caption(), QStringLiteral("Valider"));
  EXPECT_EQ(Ecran->BtnAnnuler->Caption(), QStringLiteral("Annuler"));
  EXPECT_EQ(Ecran->LabelMotDePasse->text(), QStringLiteral("Mot de passe"));
  EXPECT_EQ(Ecran->LabelLogin->text().toStdU16String(), core::Traduire(u"EcnLicencesCodeUtilisateur"));
  EXPECT_TRUE(Gestion->FEtats.empty()) << "showing sets no state";
}

TEST_F(EcranLicence, ALowerCasePasswordIsSentUpperCasedAndHandsOverToTheLink) {
  Montrer();
  Ecran->EditMotDePasse->setText(QStringLiteral("secret\u00e9"));
  Ecran->BtnValider->ButtonClick();
  ASSERT_EQ(Gestion->FEtats, std::vector<E>{E::EPS_LoginSaisi});
  EXPECT_TRUE(Messages.empty());
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(Information->GetMotDePasseEtendu()), u"SECRET\u00c9");
  EXPECT_EQ(core::LoginCrypteVersChaine(Information->GetLoginEtendu()), u"SPR");
  EXPECT_EQ(core::LoginCrypteVersChaine(Information->GetLogin()), u"INV");
  EXPECT_TRUE(core::MotDePasseCrypteVersChaine(Information->GetMotDePasse()).empty());
  EXPECT_TRUE(Ecran->EditMotDePasse->text().isEmpty()) << "no clear copy left in the field";
  EXPECT_TRUE(Ecran->Controleur().MotDePasse.empty());
  EXPECT_FALSE(Ecran->isEnabled()) << "disabled while the link logs in";
  EXPECT_FALSE(Ecran->BtnValider->isEnabled());

  // Refused by the server: the link shows it again, enabled and emptied.
  Montrer();
  EXPECT_TRUE(Ecran->isEnabled());
  EXPECT_TRUE(Ecran->BtnValider->isEnabled());
  EXPECT_TRUE(Ecran->EditMotDePasse->text().isEmpty());
  EXPECT_EQ(Ecran->EditLogin->text(), QStringLiteral("SPR"));
}

TEST_F(EcranLicence, AnEmptyPasswordShowsItsMessageAndStoresAndSendsNothing) {
  Montrer();
  Ecran->BtnValider->ButtonClick();
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0], core::Traduire(u"EcnLicencesMotDePasseObligatoire"));
  EXPECT_FALSE(Messages[0].empty()) << "the message has its text";
  EXPECT_TRUE(Gestion->FEtats.empty()) << "nothing sent";
  EXPECT_TRUE(core::LoginCrypteVersChaine(Information->GetLoginEtendu()).empty()) << "nothing stored";
  EXPECT_TRUE(core::LoginCrypteVersChaine(Information->GetLogin()).empty());
  EXPECT_TRUE(Ecran->isEnabled());
  EXPECT_TRUE(Ecran->BtnValider->isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), Ecran->EditMotDePasse) << "back to the password";
}

TEST_F(EcranLicence, CancelByButtonOrEscapeGoesBackToTheServerChoice) {
  Montrer();
  Ecran->BtnAnnuler->ButtonClick();
  EXPECT_EQ(Gestion->FEtats, std::vector<E>{E::EPS_DeconnecteDuServeur});
  Touche(Ecran->EditMotDePasse, Qt::Key_Escape);
  EXPECT_EQ(Gestion->FEtats, (std::vector<E>{E::EPS_DeconnecteDuServeur, E::EPS_DeconnecteDuServeur}));
  EXPECT_TRUE(core::LoginCrypteVersChaine(Information->GetLoginEtendu()).empty());
}

TEST_F(EcranLicence, EnterMovesOnWithoutTypingAndLeavingAFieldUpperCasesIt) {
  Montrer();
  Ecran->EditMotDePasse->setText(QStringLiteral("abc"));
  Touche(Ecran->EditMotDePasse, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), Ecran->BtnValider);
  EXPECT_EQ(Ecran->EditMotDePasse->text(), QStringLiteral("ABC")) << "upper-cased once left";
  EXPECT_TRUE(Gestion->FEtats.empty()) << "Enter in the password only moves the focus";
  // The login field, when a mode lets it be typed in.
  Ecran->EditLogin->setEnabled(true);
  Ecran->EditLogin->setFocus();
  Ecran->EditLogin->setText(QStringLiteral("spr"));
  Touche(Ecran->EditLogin, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), Ecran->EditMotDePasse);
  EXPECT_EQ(Ecran->EditLogin->text(), QStringLiteral("SPR"));
}

TEST_F(EcranLicence, TheStoredLoginModeChecksItsChoiceAndNamesTheLogin) {
  struct Cas {
    TypeModeDeLogin Mode;
    QRadioButton* TEcranLicence::*Coche;
    const char16_t* Libelle;
  };
  for (const Cas& c : {Cas{TypeModeDeLogin::ModeEnseignant, &TEcranLicence::RBModeEnseignant,
                           u"EcnLicencesIdentifiantEnseignant"},
                       Cas{TypeModeDeLogin::AutreAcces, &TEcranLicence::RBAutreAcces, u"EcnLicencesCodeUtilisateur"},
                       Cas{TypeModeDeLogin::ModeAdministrateur, &TEcranLicence::RBModeAdministrateur,
                           u"EcnLicencesCodeUtilisateur"}}) {
    GestionClient->FMode = c.Mode;
    Ecran->SetGestionClient(GestionClient.Get());
    for (QRadioButton* b : {Ecran->RBModeAdministrateur, Ecran->RBModeEnseignant, Ecran->RBAutreAcces})
      EXPECT_EQ(b->isChecked(), b == Ecran.get()->*c.Coche) << b->objectName().toStdString();
    // A click on the choice, as the user would on the panel.
    (Ecran.get()->*c.Coche)->click();
    EXPECT_EQ(Ecran->LabelLogin->text().toStdU16String(), core::Traduire(c.Libelle));
    EXPECT_EQ(GestionClient->FMode, c.Mode);
  }
}

TEST(EcranLicenceFabrique, TheSkinManagersFactoryMakesItOnSkinOne) {
  desktop::widgets::tests::ApplicationTest();
  const desktop::screens::essai::TSkinInstalleEssai skin(QUORVEL_SKIN_GENERE, "licence");
  ASSERT_NE(skin.Gestion(), nullptr);
  std::unique_ptr<TEcranLicence> ecran(CreerEcranLicence());
  ASSERT_NE(skin.Gestion()->GetSkinData(1), nullptr);
  EXPECT_EQ(ecran->GetKxSkinData(), skin.Gestion()->GetSkinData(1));
}

// Windows that count the keys and close requests they receive.
class TFicheTemoin : public QDialog {
 public:
  explicit TFicheTemoin(const char* ANom) { setObjectName(QLatin1String(ANom)); }
  int Echap = 0, Fermetures = 0;

 protected:
  // Escape is only counted, so that the close request is seen on its own.
  void keyPressEvent(QKeyEvent* e) override {
    if (e->key() != Qt::Key_Escape) return QDialog::keyPressEvent(e);
    ++Echap;
    e->accept();
  }
  void closeEvent(QCloseEvent* e) override {
    ++Fermetures;
    QDialog::closeEvent(e);
  }
};

class FermerFenetres : public ::testing::Test {
 protected:
  void SetUp() override {
    desktop::widgets::tests::ApplicationTest();
    // What earlier tests left on screen is not part of this one.
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    Reference.show();
  }
  void TearDown() override { desktop::widgets::DefinirFenetrePrincipale(nullptr); }
  QApplication& FApp = desktop::widgets::tests::ApplicationTest();
  TFicheTemoin Reference{"Principale"};
};

TEST_F(FermerFenetres, EachFormIsCancelledHiddenOrAskedToCloseByItsNameVisibilityAndModality) {
  TFicheTemoin profil("FicheProfile"), attente("AttenteReponseServeur"), cachee("Cachee"), ouverte("Ouverte");
  profil.show();
  ouverte.show();
  EXPECT_TRUE(FermerFenetresOuvertes(&Reference));
  EXPECT_EQ(attente.result(), core::mrCancel) << "the waiting form, even invisible";
  EXPECT_EQ(cachee.result(), 0) << "another invisible form is left";
  EXPECT_EQ(ouverte.result(), core::mrCancel);
  EXPECT_FALSE(ouverte.isVisible()) << "a form that is not modal is hidden";
  EXPECT_EQ(profil.result(), 0) << "the profile form gets no result";
  EXPECT_TRUE(profil.isVisible()) << "until its posted keys arrive";
  QApplication::processEvents();
  EXPECT_EQ(profil.Echap, 1);
  EXPECT_GE(profil.Fermetures, 1);
  EXPECT_FALSE(profil.isVisible());
  EXPECT_EQ(ouverte.Echap, 0) << "a handled form gets no keys";
  EXPECT_EQ(cachee.Echap + cachee.Fermetures + attente.Echap + attente.Fermetures, 0);
  EXPECT_TRUE(Reference.isVisible());
  EXPECT_EQ(Reference.result(), 0);
  EXPECT_EQ(Reference.Echap + Reference.Fermetures, 0) << "the reference window is never touched";
}

TEST_F(FermerFenetres, WithoutAReferenceTheMainWindowIsSpared) {
  desktop::widgets::DefinirFenetrePrincipale(&Reference);
  TFicheTemoin ouverte("Ouverte");
  ouverte.show();
  EXPECT_TRUE(FermerFenetresOuvertes());
  QApplication::processEvents();
  EXPECT_TRUE(Reference.isVisible());
  EXPECT_EQ(Reference.Echap + Reference.Fermetures, 0);
  EXPECT_FALSE(ouverte.isVisible());
}

TEST_F(FermerFenetres, AModalFormOnlyGetsCancelWhichEndsItsLoop) {
  TFicheTemoin modale("Modale");
  bool repondu = false;
  QTimer::singleShot(0, &modale, [&] {
    repondu = FermerFenetresOuvertes(&Reference);
  });
  const int resultat = modale.exec();
  EXPECT_TRUE(repondu);
  EXPECT_EQ(resultat, core::mrCancel);
  QApplication::processEvents();
  EXPECT_EQ(modale.Echap + modale.Fermetures, 0) << "no keys nor close request for a handled form";

  // A modal window that is no dialog has no loop to end: it stays shown.
  QWidget fenetre;
  fenetre.setWindowModality(Qt::ApplicationModal);
  fenetre.show();
  EXPECT_TRUE(FermerFenetresOuvertes(&Reference));
  EXPECT_TRUE(fenetre.isVisible()) << "a modal form is never hidden";
}

TEST_F(FermerFenetres, WithNoOtherWindowOpenNothingIsClosed) {
  TFicheTemoin cachee("Cachee");
  EXPECT_FALSE(FermerFenetresOuvertes(&Reference));
  Reference.hide();
  EXPECT_FALSE(FermerFenetresOuvertes(nullptr));
  QApplication::processEvents();
  EXPECT_EQ(Reference.Echap + Reference.Fermetures + cachee.Echap + cachee.Fermetures, 0);
}

}  // namespace
}  // namespace desktop::screens::ecranlicence_test

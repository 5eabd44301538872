#include "desktop/screens/PasswordDlgSkinee.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <cstdlib>
#include <optional>
#include <vector>

#include "desktop/widgets/KxFrame.h"
#include "desktop/widgets/KxbsSkinButton.h"
#include "desktop/widgets/OutilsTestsBureau.h"
#include "core/BoiteMessage.h"
#include "core/DictionnaireExtensions.h"
#include "core/Traduction.h"
#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"
#include "desktop/screens/AdministrationAuthentification.h"
#include "linkmanager/BaseUtilisateursLien.h"
#include "linkmanager/EcnNetClient.h"
#include "linkmanager/NetUserSkinee.h"
#include "model/shared/GestionUtilisateurConnecte.h"
#include "model/shared/TableUti_Utilisateurs.h"
#include "platform/BoucleEvenements.h"
#include "platform/ContexteProcessus.h"
#include "platform/Texte.h"
#include "desktop/rules/EtatSaisie.h"

namespace desktop::screens::passworddlgskinee_test {
namespace {

using core::Cardinal;
using core::String;
namespace ms = model::shared;

constexpr char16_t kIncorrect[] = u"Identifiant ou mot de passe incorrect !";
constexpr char16_t kHorsProfil[] = u"Cet utilisateur n'est affect\u00E9 \u00E0 aucun profil d'utilisation.";

// A users base with its built-in rows behind a registered connection, as
// the program has it once linked; the dialog's modal display replaced by a
// user who types each password of the list in turn (nothing: Cancel).
class LoginSuperUtilisateur : public ::testing::Test {
 protected:
  void SetUp() override {
    desktop::widgets::tests::ApplicationTest();
    ASSERT_TRUE(Base.Prete);
    Connecter();
    core::RoutineAfficherBoiteMessage() = [this](bool, const String& AMessage, const String&, core::TZkTMsgDlgType,
                                                 core::Byte, void*, core::Integer, core::Integer, core::Integer, bool) {
      Messages.push_back(AMessage);
      return core::mrOk;
    };
    TPasswordDlgSkinee::AutoLogin() = [] { return false; };
    TPasswordDlgSkinee::AfficherModal() = [this](TPasswordDlgSkinee& d) { return Jouer(d); };
    ChangerMotDePasse(Spr(), core::ChaineVersMotDePasseCrypte(u"secret-spr"));
  }
  void TearDown() override {
    Deconnecter();
    core::ReinitialiserRoutinesMessages();
  }
  void Connecter() {
    linkmanager::TypeEnvironnementNetClient e;
    e.BaseXiUtilisateurs = &Base.Xi;
    Connexion = core::CreerRef<linkmanager::TFicheNetClient>(Boucle, std::move(e));
    core::TSingletonDictionnaireExtensions::AjouterExtension(
        linkmanager::IGestionClient::IID, static_cast<linkmanager::IGestionClient*>(Connexion.Get()));
  }
  void Deconnecter() {
    core::TSingletonDictionnaireExtensions::SupprimerExtension(linkmanager::IGestionClient::IID);
    Connexion = nullptr;
  }
  int Jouer(TPasswordDlgSkinee& d) {
    ++Affichages;
    d.show();
    EXPECT_TRUE(d.EditMotDePasse->text().isEmpty()) << "a starting password is never shown";
    LoginsVus.push_back(d.EditLogin->text());
    if (Saisies.empty() || !Saisies.front()) {
      if (!Saisies.empty()) Saisies.erase(Saisies.begin());
      d.CancelBtn->ButtonClick();
      return d.result();
    }
    d.EditMotDePasse->setText(*Saisies.front());
    if (Logins.size() > 0) {
      d.EditLogin->setText(Logins.front());
      Logins.erase(Logins.begin());
    }
    Saisies.erase(Saisies.begin());
    d.OKBtn->ButtonClick();
    return d.result();
  }
  Cardinal Spr() { return Base.Xi.XiUtilisateur()->FNumeroSuperviseur; }
  void ChangerMotDePasse(Cardinal ANumero, const core::TypeMotDePasseCrypte& AMotDePasse) {
    auto& t = *Base.Xi.XiUtilisateur();
    auto u = t.Get(ANumero);
    u.MotDePasse = AMotDePasse;
    ASSERT_TRUE(t.ModifierArticle(ANumero, u));
  }
  // A user of the base assigned to no profile.
  Cardinal CreerUtilisateur(const String& ALogin, const String& AMotDePasse) {
    ms::TypeUtilisateur u;
    u.Ident = 0x7A0001;  // as the database server numbers them
    u.NomUtilisateur = u"Dupont Jeanne";
    u.Login = core::ChaineVersLoginCrypte(ALogin);
    u.MotDePasse = core::ChaineVersMotDePasseCrypte(AMotDePasse);
    return Base.Xi.XiUtilisateur()->CreerArticle(u);
  }
  Cardinal Ident(Cardinal ANumero) { return Base.Xi.XiUtilisateur()->Get(ANumero).Ident; }
  // LoginDialog as the authentication calls it.
  Cardinal DialogueSuperUtilisateur() {
    TPasswordDlgSkinee d;
    Cardinal numero = 0;
    return d.LoginDialog(u"Titre", u"SPR", u"", numero, true, true, false);
  }

  platform::ContexteProcessusRestaure Contexte;
  platform::BoucleEvenements Boucle;
  linkmanager::TBaseUtilisateursLien Base{ms::TypeModeBaseUtilisateur::modeSrv};
  core::TRef<linkmanager::TFicheNetClient> Connexion;
  std::vector<String> Messages;
  std::vector<std::optional<QString>> Saisies;
  std::vector<QString> Logins;
  std::vector<QString> LoginsVus;
  int Affichages = 0;
};

TEST_F(LoginSuperUtilisateur, CancellingTheRealModalDialogAnswersFalseAtOnceWithoutMessage) {
  TPasswordDlgSkinee::AfficherModal() = nullptr;  // exec
  int vus = 0;
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    ++vus;
    QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(d->focusWidget() ? d->focusWidget() : d, &echap);
    EXPECT_FALSE(d->isVisible()) << "Escape closes the dialog";
    if (d->isVisible()) d->reject();  // never hang the run
  });
  EXPECT_EQ(DialogueSuperUtilisateur(), 0u);
  EXPECT_EQ(vus, 1);
  EXPECT_TRUE(Messages.empty());
}

TEST_F(LoginSuperUtilisateur, ThreeFailuresAtMostEachWithItsMessage) {
  struct Cas {
    std::vector<std::optional<QString>> Saisies;
    bool Accepte;
    int Affichages;
    size_t Messages;
  };
  const Cas cas[] = {
      {{QStringLiteral("faux1"), QStringLiteral("faux2"), QStringLiteral("faux3"), QStringLiteral("secret-spr")},
       false, 3, 3},
      {{QStringLiteral("faux1"), QStringLiteral("faux2"), QStringLiteral("secret-spr")}, true, 3, 2},
      {{QStringLiteral("faux1"), std::nullopt}, false, 2, 1},
      {{QStringLiteral("")}, false, 2, 1},  // empty password, then Cancel
  };
  for (const auto& c : cas) {
    Saisies = c.Saisies;
    Messages.clear();
    Affichages = 0;
    const Cardinal r = DialogueSuperUtilisateur();
    EXPECT_EQ(r != 0, c.Accepte) << Affichages;
    if (c.Accepte) {
      EXPECT_EQ(r, Ident(Spr()));
    }
    EXPECT_EQ(Affichages, c.Affichages);
    EXPECT_EQ(Messages, std::vector<String>(c.Messages, kIncorrect));
  }
}

TEST_F(LoginSuperUtilisateur, TheTypedPasswordIsUpperCasedAndComparedExactly) {
  struct Cas {
    core::TypeMotDePasseCrypte Stocke;
    QString Tape;
    bool Accepte;
  };
  const Cas cas[] = {
      {core::ChaineVersMotDePasseCrypte(u"Secret-SPR"), QStringLiteral("secret-spr"), true},
      {core::ChaineVersMotDePasseCrypte(u"secret-spr"), QStringLiteral("SECRET-SPR"), true},
      {core::ChaineVersMotDePasseCrypteExact(u"Secret"), QStringLiteral("Secret"), false},
      {core::ChaineVersMotDePasseCrypteExact(u"SECRET"), QStringLiteral("secret"), true},
      {core::ChaineVersMotDePasseCrypte(u"secret"), QStringLiteral("secret "), false},
      // A password as long as the stored block holds: one more character is
      // another password, and so is its beginning.
      {core::ChaineVersMotDePasseCrypte(u"ABCDEFGHJKLM"), QStringLiteral("abcdefghjklm"), true},
      {core::ChaineVersMotDePasseCrypte(u"ABCDEFGHJKLM"), QStringLiteral("abcdefghjklmx"), false},
      {core::ChaineVersMotDePasseCrypte(u"ABCDEFGHJKLM"), QStringLiteral("abcdefghjkl"), false},
  };
  for (const auto& c : cas) {
    ChangerMotDePasse(Spr(), c.Stocke);
    Saisies = {c.Tape};
    EXPECT_EQ(DialogueSuperUtilisateur() != 0, c.Accepte) << c.Tape.toStdString();
  }
}

TEST_F(LoginSuperUtilisateur, AUserOutsideTheConnectedProfileIsRefusedWithItsOwnMessage) {
  const Cardinal jeanne = CreerUtilisateur(u"jdupont", u"jeanne");
  ASSERT_NE(jeanne, 0u);
  ASSERT_NE(Ident(jeanne), 0u);
  const Cardinal mono = Base.Xi.XiProfilServeur()->GetNumeroMonoProfil();
  ASSERT_NE(mono, 0u);
  linkmanager::SetNumeroProfilServeurConnecte(mono);
  ASSERT_EQ(linkmanager::GetIdentProfilServeurConnecte(), Base.Xi.XiProfilServeur()->Get(mono).Ident);
  auto essayer = [&](bool AIgnorerProfil) {
    TPasswordDlgSkinee d;
    Cardinal numero = 0;
    const Cardinal r = d.LoginDialog(u"", u"JDUPONT", u"", numero, false, true, AIgnorerProfil);
    return std::pair(r, numero);
  };
  // Refused once (one attempt counted), then Cancel.
  Saisies = {QStringLiteral("jeanne"), std::nullopt};
  EXPECT_EQ(essayer(false).first, 0u);
  EXPECT_EQ(Affichages, 2);
  EXPECT_EQ(Messages, std::vector<String>{kHorsProfil});
  EXPECT_TRUE(core::LoginsCryptesEgaux(linkmanager::GetDernierLoginSaisi(), core::ChaineVersLoginCrypte(u"SPR")));
  // The super-user belongs to the single profile.
  Saisies = {QStringLiteral("secret-spr")};
  EXPECT_EQ(DialogueSuperUtilisateur(), Ident(Spr()));
  // Profile membership not required, or no profile stored: accepted.
  Saisies = {QStringLiteral("jeanne")};
  EXPECT_EQ(essayer(true), std::pair(Ident(jeanne), jeanne));
  linkmanager::SetNumeroProfilServeurConnecte(0);
  Messages.clear();
  Saisies = {QStringLiteral("jeanne")};
  EXPECT_EQ(essayer(false), std::pair(Ident(jeanne), jeanne));
  EXPECT_TRUE(Messages.empty());
  // Memorised: the next dialog without a login shows it, and the connected
  // user is that one.
  EXPECT_EQ(core::LoginCrypteVersChaine(linkmanager::GetDernierLoginSaisi()), u"JDUPONT");
  EXPECT_EQ(linkmanager::GetGestionUtilisateurConnecte()->GetNumero(), jeanne);
  LoginsVus.clear();
  Saisies = {std::nullopt};
  TPasswordDlgSkinee d;
  Cardinal numero = 0;
  EXPECT_EQ(d.LoginDialog(u"", u"", u"", numero, false, false, false), 0u);
  EXPECT_EQ(LoginsVus, std::vector<QString>{QStringLiteral("JDUPONT")});
}

TEST_F(LoginSuperUtilisateur, AnUnknownLoginOrNoUsersBaseIsRefused) {
  Logins = {QStringLiteral("inconnu")};
  Saisies = {QStringLiteral("secret-spr"), std::nullopt};
  TPasswordDlgSkinee d;
  Cardinal numero = 0;
  EXPECT_EQ(d.LoginDialog(u"", u"SPR", u"", numero, false, true, true), 0u);
  EXPECT_EQ(numero, 0u);
  EXPECT_EQ(Messages, std::vector<String>{kIncorrect});
  Deconnecter();
  Messages.clear();
  Saisies = {QStringLiteral("secret-spr"), std::nullopt};
  EXPECT_EQ(DialogueSuperUtilisateur(), 0u);
  EXPECT_EQ(Messages, std::vector<String>{kIncorrect});
  TAdminServeurAuthentification admin;
  EXPECT_FALSE(admin.VerifierAffectationMotDePasseSPR());
}

TEST_F(LoginSuperUtilisateur, UnderAutologinTheFieldsServeAsTheyStandAndAnEmptyLoginFails) {
  TPasswordDlgSkinee::AutoLogin() = [] { return true; };
  TPasswordDlgSkinee d;
  Cardinal numero = 0;
  EXPECT_EQ(d.LoginDialog(u"", u"SPR", u"secret-spr", numero, true, true, false), Ident(Spr()));
  EXPECT_EQ(numero, Spr());
  EXPECT_EQ(d.LoginDialog(u"", u"SPR", u"faux", numero, true, true, false), 0u);
  EXPECT_EQ(Messages, std::vector<String>(3, kIncorrect));
  // No login given and none memorised: three failed rounds, not a spin.
  linkmanager::SetDernierLoginSaisi(core::ChaineVersLoginCrypte(u""));
  Messages.clear();
  EXPECT_EQ(d.LoginDialog(u"", u"", u"secret-spr", numero, false, true, false), 0u);
  EXPECT_EQ(Messages, std::vector<String>(3, kIncorrect));
  EXPECT_EQ(Affichages, 0);
}

TEST_F(LoginSuperUtilisateur, TheSuperUsersPasswordAndItsLength) {
  struct Cas {
    const char16_t* MotDePasse;
    bool Assez;
  };
  TAdminServeurAuthentification admin;
  for (const Cas& c : {Cas{u"1234567", false}, Cas{u"12345678", true}, Cas{u"", false}}) {
    ChangerMotDePasse(Spr(), core::ChaineVersMotDePasseCrypte(c.MotDePasse));
    EXPECT_EQ(admin.VerifierAffectationMotDePasseSPR(), c.Assez) << platform::Utf16VersUtf8(c.MotDePasse);
    core::TypeMotDePasseCrypte m;
    linkmanager::MotDePasseUtilisateurConnecte(m);
    EXPECT_EQ(core::MotDePasseCrypteVersChaine(m), c.MotDePasse);
  }
  // No super-user row: the encoded empty password.
  ChangerMotDePasse(Spr(), core::ChaineVersMotDePasseCrypte(u"12345678"));
  Base.Xi.XiUtilisateur()->FNumeroSuperviseur = 0;
  core::TypeMotDePasseCrypte m = core::ChaineVersMotDePasseCrypte(u"autre");
  linkmanager::MotDePasseUtilisateurConnecte(m);
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(m), u"");
  EXPECT_FALSE(admin.VerifierAffectationMotDePasseSPR());
}

TEST_F(LoginSuperUtilisateur, TheDialogsTextsFieldsAndKeys) {
  TPasswordDlgSkinee d;
  desktop::rules::EtatSaisie = 0;
  const auto ancienne = desktop::rules::FonctionSaisieEnCours;
  TPasswordDlgSkinee::AfficherModal() = [&](TPasswordDlgSkinee& f) {
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(f.Label2->text(), QStringLiteral("Identifiant de connexion :"));
    EXPECT_EQ(f.Label1->text(), QStringLiteral("Mot de passe :"));
    EXPECT_EQ(f.OKBtn->Caption(), QStringLiteral("Valider"));
    EXPECT_EQ(f.CancelBtn->Caption(), QStringLiteral("Annuler"));
    EXPECT_EQ(f.EditLogin->maxLength(), 32);
    EXPECT_EQ(f.EditMotDePasse->echoMode(), QLineEdit::Password);
    EXPECT_EQ(f.Caption().left(11), QStringLiteral("Connexion \u00E0"));
    EXPECT_TRUE(f.EditLogin->isEnabled());
    EXPECT_EQ(f.focusWidget(), f.EditLogin);
    // Enter in the login moves on and is swallowed; leaving a field upper-cases it.
    f.EditLogin->setText(QStringLiteral("spr"));
    QKeyEvent entree(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(f.EditLogin, &entree);
    EXPECT_EQ(f.focusWidget(), f.EditMotDePasse);
    EXPECT_EQ(f.EditLogin->text(), QStringLiteral("SPR"));
    EXPECT_TRUE(f.isVisible());
    f.EditMotDePasse->setText(QStringLiteral("secret-spr"));
    // Enter in the password is the default button's: one validates.
    QApplication::sendEvent(f.EditMotDePasse, &entree);
    EXPECT_EQ(f.result(), int(core::mrOk));
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.EditMotDePasse->text(), QStringLiteral("SECRET-SPR"));
    // A press on a button first ends an open in-place edit, accepting it.
    desktop::rules::FonctionSaisieEnCours = [] { return true; };
    QMouseEvent presse(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(f.CancelBtn, &presse);
    desktop::rules::FonctionSaisieEnCours = ancienne;
    EXPECT_EQ(desktop::rules::EtatSaisie, desktop::rules::esValidee | desktop::rules::esSortie);
    f.OKBtn->ButtonClick();
    return f.result();
  };
  Cardinal numero = 0;
  EXPECT_EQ(d.LoginDialog(u"", u"", u"", numero, false, false, false), Ident(Spr()));
  desktop::rules::FonctionSaisieEnCours = ancienne;
  // Only the password: the login field is shown but disabled.
  TPasswordDlgSkinee::AfficherModal() = [&](TPasswordDlgSkinee& f) {
    f.show();
    EXPECT_FALSE(f.EditLogin->isEnabled());
    EXPECT_EQ(f.focusWidget(), f.EditMotDePasse);
    EXPECT_EQ(f.Caption(), QStringLiteral("Titre"));
    return int(core::mrCancel);
  };
  EXPECT_EQ(DialogueSuperUtilisateur(), 0u);
}

// Asked from the main window: centred on it, its two buttons shown whole.
TEST_F(LoginSuperUtilisateur, ItShowsItsButtonsAndIsCentredOnTheMainWindow) {
  QWidget principale;
  principale.setGeometry(40, 30, 800, 585);
  principale.show();
  desktop::widgets::DefinirFenetrePrincipale(&principale);
  TPasswordDlgSkinee::AfficherModal() = [&](TPasswordDlgSkinee& f) {
    f.show();
    QApplication::processEvents();
    EXPECT_LE(std::abs(f.frameGeometry().center().x() - principale.frameGeometry().center().x()), 1);
    EXPECT_LE(std::abs(f.frameGeometry().center().y() - principale.frameGeometry().center().y()), 1);
    for (desktop::widgets::TKxbsSkinButton* b : {f.OKBtn, f.CancelBtn}) {
      EXPECT_TRUE(b->isVisible());
      EXPECT_GE(b->width(), 75);
      EXPECT_GE(b->height(), 26);
      const QRect dans(b->mapTo(&f, QPoint(0, 0)), b->size());
      EXPECT_TRUE(f.rect().contains(dans)) << b->objectName().toStdString();
      EXPECT_FALSE(dans.intersects(QRect(f.EditMotDePasse->mapTo(&f, QPoint(0, 0)), f.EditMotDePasse->size())));
    }
    return int(core::mrCancel);
  };
  EXPECT_EQ(DialogueSuperUtilisateur(), 0u);
  desktop::widgets::DefinirFenetrePrincipale(nullptr);
}

TEST_F(LoginSuperUtilisateur, TheRegisteredAuthenticationAsksTheSuperUsersPassword) {
  EXPECT_FALSE(AuthentifierSuperUtilisateur());  // nothing registered
  InstallerAuthentificationSuperUtilisateur();
  const auto installee = ObtenirAdministrationAuthentification();
  ASSERT_NE(dynamic_cast<TAdminServeurAuthentification*>(installee.Get()), nullptr);
  InstallerAuthentificationSuperUtilisateur();
  EXPECT_EQ(ObtenirAdministrationAuthentification().Get(), installee.Get());
  TPasswordDlgSkinee::AfficherModal() = [this](TPasswordDlgSkinee& d) {
    // The translated title; the default one where the test runs without texts.
    const String titre = core::Traduire(u"EcnServeurPrincipalConnectionAdministrateur");
    if (!titre.empty())
      EXPECT_EQ(d.Caption().toStdU16String(), titre);
    else
      EXPECT_TRUE(d.Caption().startsWith(QStringLiteral("Connexion \u00E0 ")));
    EXPECT_FALSE(d.EditLogin->isEnabled());
    return Jouer(d);
  };
  Saisies = {QStringLiteral("faux"), QStringLiteral("secret-spr")};
  EXPECT_TRUE(AuthentifierSuperUtilisateur());
  Saisies = {std::nullopt};
  EXPECT_FALSE(AuthentifierSuperUtilisateur());
  EXPECT_EQ(LoginsVus, std::vector<QString>(3, QStringLiteral("SPR")));
  core::TSingletonDictionnaireExtensions::SupprimerExtension(IAdministrationAuthentification::IID);
}

// What the main window's tests do: their own answer registered in place of
// the real one, which start-up then leaves alone.
TEST_F(LoginSuperUtilisateur, AnAuthenticationRegisteredBeforeStartUpStays) {
  struct Accepte : core::TObjetInterfacable, virtual IAdministrationAuthentification {
    Accepte() : core::TObjetInterfacable(true) {}
    bool AuthentifierSuperUtilisateur() override { return ++Appels, true; }
    bool VerifierAffectationMotDePasseSPR() override { return true; }
    bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
      return Offrir<IAdministrationAuthentification>(this, AIID, AObjet) ||
             core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
    }
    int Appels = 0;
  };
  auto fausse = core::CreerRef<Accepte>();
  core::TSingletonDictionnaireExtensions::AjouterExtension(IAdministrationAuthentification::IID,
                                                           static_cast<IAdministrationAuthentification*>(fausse.Get()));
  InstallerAuthentificationSuperUtilisateur();
  EXPECT_TRUE(AuthentifierSuperUtilisateur());
  EXPECT_EQ(fausse->Appels, 1);
  EXPECT_EQ(Affichages, 0);
  core::TSingletonDictionnaireExtensions::SupprimerExtension(IAdministrationAuthentification::IID);
}

}  // namespace
}  // namespace desktop::screens::passworddlgskinee_test

#include "desktop/screens/PasswordDlgSkinee.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <string>
#include <vector>

#include "app/LigneDeCommande.h"
#include "desktop/widgets/KxbsSkinBoxCtrls.h"
#include "desktop/widgets/KxDessin.h"
#include "desktop/widgets/KxbsSkinButton.h"
#include "desktop/widgets/KxFrame.h"
#include "core/BoiteMessage.h"
#include "core/ControleMotDePasse.h"
#include "core/InterfacesApplication.h"
#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"
#include "desktop/screens/ChampsIdentification.h"
#include "linkmanager/NetUserSkinee.h"
#include "model/shared/BaseXiUtilisateurs.h"
#include "model/shared/GestionUtilisateurConnecte.h"
#include "model/shared/TableUti_Utilisateurs.h"
#include "platform/ContexteProcessus.h"
#include "platform/Texte.h"
#include "desktop/rules/EtatSaisie.h"

namespace desktop::screens {

using core::Cardinal;
using core::String;
using desktop::widgets::VersQString;
namespace ms = model::shared;

namespace {

constexpr int kNombreEssais = 3;
constexpr int kLongueurLogin = 32;

String Texte(const QLineEdit* AChamp) { return AChamp->text().toStdU16String(); }

String TitreParDefaut() {
  String nom;
  core::TypeVersion v;
  if (auto info = core::GetInformationApplication()) {
    nom = info->GetNomLogiciel();
    v = info->GetVersion();
  }
  auto n = [](Cardinal c) { return platform::U16(std::to_string(c)); };
  return u"Connexion \u00E0 " + nom + u" V" + n(v.NoVersion) + u"." + n(v.NoSousVersion) + u"." + n(v.NoRelease) +
         u"." + n(v.NoSousRelease);
}

bool AutoLoginDeLaCommande() {
  std::vector<String> arguments;
  const QStringList a = QCoreApplication::arguments();
  for (qsizetype i = 1; i < a.size(); ++i) arguments.push_back(a[i].toStdU16String());
  return app::TCmdLine(std::move(arguments)).ValeurParam(u"autologin");
}

void AfficherRefus(core::Integer ACause) {
  core::AfficherBoiteMessage(true,
                             ACause == kCauseHorsProfilServeur
                                 ? u"Cet utilisateur n'est affect\u00E9 \u00E0 aucun profil d'utilisation."
                                 : u"Identifiant ou mot de passe incorrect !",
                             {}, core::TZkTMsgDlgType::MDTInformation, 8);
}

}  // namespace

TPasswordDlgSkinee::TAfficherModal& TPasswordDlgSkinee::AfficherModal() {
  static platform::EtatProcessus<TAfficherModal> a("ecrans.PasswordDlgSkinee.AfficherModal");
  return *a;
}

std::function<bool()>& TPasswordDlgSkinee::AutoLogin() {
  static platform::EtatProcessus<std::function<bool()>> a("ecrans.PasswordDlgSkinee.AutoLogin",
                                                          AutoLoginDeLaCommande);
  return *a;
}

TPasswordDlgSkinee::TPasswordDlgSkinee(QWidget* AOwner)
    : desktop::widgets::TKxSkinFormArrondie(AOwner, desktop::widgets::TConstructionDifferee{}) {
  CreerForme("TPasswordDlgSkinee");
}

bool TPasswordDlgSkinee::ConstruireContenu() {
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(10, 8, 10, 8);
  auto* grille = new QGridLayout;
  Label2 = new QLabel(this);
  Label1 = new QLabel(this);
  EditLogin = new desktop::widgets::TKxbsSkinEdit(this);
  EditLogin->setObjectName(QStringLiteral("EditLogin"));
  EditMotDePasse = new desktop::widgets::TKxbsSkinPasswordEdit(this);
  EditMotDePasse->setObjectName(QStringLiteral("EditMotDePasse"));
  grille->addWidget(Label2, 0, 0);
  grille->addWidget(EditLogin, 0, 1);
  grille->addWidget(Label1, 1, 0);
  grille->addWidget(EditMotDePasse, 1, 1);
  disposition->addLayout(grille);
  auto* boutons = new QHBoxLayout;
  boutons->addStretch(1);
  OKBtn = new desktop::widgets::TKxbsSkinButton(this);
  OKBtn->setObjectName(QStringLiteral("OKBtn"));
  OKBtn->SetModalResult(core::mrOk);
  OKBtn->SetDefault(true);
  OKBtn->OnClick = [this] { OKBtnClick(); };
  CancelBtn = new desktop::widgets::TKxbsSkinButton(this);
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  CancelBtn->SetModalResult(core::mrCancel);
  CancelBtn->SetCancel(true);
  for (desktop::widgets::TKxbsSkinButton* bouton : {OKBtn, CancelBtn}) {
    // The skinned button gives the layout no size of its own: its default one holds.
    bouton->setMinimumSize(bouton->size());
    boutons->addWidget(bouton);
  }
  disposition->addLayout(boutons);
  for (QObject* o : {static_cast<QObject*>(EditLogin), static_cast<QObject*>(EditMotDePasse),
                     static_cast<QObject*>(OKBtn), static_cast<QObject*>(CancelBtn)})
    o->installEventFilter(this);
  resize(340, height());
  SetClientHeight(112);
  return true;
}

void TPasswordDlgSkinee::showEvent(QShowEvent* e) {
  Label2->setText(QStringLiteral("Identifiant de connexion") + QStringLiteral(" :"));
  Label1->setText(QStringLiteral("Mot de passe") + QStringLiteral(" :"));
  OKBtn->SetCaption(QStringLiteral("Valider"));
  CancelBtn->SetCaption(QStringLiteral("Annuler"));
  EditLogin->setMaxLength(kLongueurLogin);
  // A starting password serves only when the dialog is not shown.
  EditMotDePasse->clear();
  // Centred on the window it is asked from, the main one when there is no other.
  QWidget* proprietaire = parentWidget() ? parentWidget()->window() : desktop::widgets::FenetrePrincipale();
  if (proprietaire && proprietaire != this && proprietaire->isVisible())
    move(proprietaire->frameGeometry().center() - QPoint(width() / 2, height() / 2));
  desktop::widgets::TKxSkinFormArrondie::showEvent(e);
  DonnerFocus(FUniquementPourMotDePasse ? EditMotDePasse : EditLogin);
}

void TPasswordDlgSkinee::DonnerFocus(QWidget* AChamp) { AChamp->setFocus(Qt::MouseFocusReason); }

bool TPasswordDlgSkinee::eventFilter(QObject* AObjet, QEvent* e) {
  if (AObjet == EditMotDePasse && e->type() == QEvent::KeyPress) {
    const int touche = static_cast<QKeyEvent*>(e)->key();
    // The password typed, Enter is the default button's: it validates at once.
    if ((touche == Qt::Key_Return || touche == Qt::Key_Enter) && OKBtn->isEnabled()) {
      MajusculesDans(EditMotDePasse);
      OKBtn->ButtonClick();
      return true;
    }
  }
  if (FiltrerChampsIdentification(AObjet, e, EditLogin, EditMotDePasse, OKBtn)) return true;
  if ((AObjet == OKBtn || AObjet == CancelBtn) && e->type() == QEvent::MouseButtonPress) {
    // An in-place cell edit still open elsewhere is accepted first.
    desktop::rules::TerminerSaisieEnCellule(false);
  }
  return desktop::widgets::TKxSkinFormArrondie::eventFilter(AObjet, e);
}

void TPasswordDlgSkinee::OKBtnClick() {
  MajusculesDans(EditLogin);
  MajusculesDans(EditMotDePasse);
}

Cardinal TPasswordDlgSkinee::LoginDialog(const String& ATitre, const String& aUserName, const String& aPassword,
                                         Cardinal& ANumeroUtilisateur, bool aUniquementPourMotDePasse,
                                         bool aMemoriserDernierLoginSaisi, bool aIgnorerIdentProfilServeur) {
  ANumeroUtilisateur = 0;
  FUniquementPourMotDePasse = aUniquementPourMotDePasse;
  SetCaption(VersQString(!ATitre.empty() ? ATitre : TitreParDefaut()));
  const String login = aUserName.empty() ? core::LoginCrypteVersChaine(linkmanager::GetDernierLoginSaisi()) : aUserName;
  EditLogin->setText(VersQString(login));
  EditMotDePasse->setText(VersQString(aPassword));
  EditLogin->setEnabled(!aUniquementPourMotDePasse);
  const bool autoLogin = AutoLogin() && AutoLogin()();
  Cardinal resultat = 0;
  for (int echecs = 0; resultat == 0 && echecs < kNombreEssais;) {
    if (!autoLogin) {
      const int r = AfficherModal() ? AfficherModal()(*this) : exec();
      if (r != core::mrOk) break;
    }
    const String saisi = EditLogin->text().trimmed().toStdU16String();
    if (saisi.empty() && !autoLogin) continue;
    core::Integer cause = ms::kCauseLoginInconnu;
    Cardinal numero = 0;
    auto* base = linkmanager::BaseUtilisateursConnexion();
    const auto gestion = linkmanager::GetGestionUtilisateurConnecte();
    bool accepte = !saisi.empty() && base && gestion &&
                   gestion->VerifierUtilisateurPourConnexion(core::ChaineVersLoginCrypte(saisi),
                                                             core::ChaineVersMotDePasseCrypte(Texte(EditMotDePasse)),
                                                             cause, numero);
    // Its encoding keeps only its beginning, which would pass for the stored password it starts with.
    if (accepte && !core::MotDePasseSaisiAdmissible(Texte(EditMotDePasse))) {
      accepte = false;
      cause = ms::kCauseMotDePasseIncorrect;
    }
    const ms::TypeUtilisateur* utilisateur = accepte ? base->XiUtilisateur()->Lire(numero) : nullptr;
    if (accepte && !utilisateur) {
      accepte = false;
      cause = ms::kCauseLoginInconnu;
    }
    if (accepte) {
      ANumeroUtilisateur = numero;
      if (!aIgnorerIdentProfilServeur && linkmanager::GetIdentProfilServeurConnecte() != 0 &&
          !base->XiAffectationUtilisateur()->LUtilisateurEstConnuDuProfilServeur(
              numero, linkmanager::GetNumeroProfilServeurConnecte())) {
        accepte = false;
        cause = kCauseHorsProfilServeur;
      }
    }
    if (accepte) {
      const core::TypeLoginCrypte loginAccepte = utilisateur->Login;
      resultat = utilisateur->Ident;
      if (aMemoriserDernierLoginSaisi) {
        linkmanager::SetDernierLoginSaisi(loginAccepte);
        gestion->SetLogin(loginAccepte);
      }
      break;
    }
    AfficherRefus(cause);
    ++echecs;
  }
  return resultat;
}

}  // namespace desktop::screens

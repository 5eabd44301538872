#include "desktop/screens/EcranLicence.h"

#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "desktop/widgets/KxbsSkinBoxCtrls.h"
#include "desktop/widgets/GestionSkin.h"
#include "desktop/widgets/KxFrame.h"
#include "desktop/widgets/KxbsSkinButton.h"
#include "desktop/widgets/TexteQt.h"
#include "core/BoiteMessage.h"
#include "desktop/screens/ChampsIdentification.h"
#include "desktop/rules/EtatSaisie.h"

namespace desktop::screens {

using linkmanager::TypeModeDeLogin;

namespace {

using desktop::widgets::Q;

// Overwritten before it is let go, so that the field's buffer keeps no clear copy.
void Vider(QLineEdit* AChamp) {
  AChamp->setText(QString(AChamp->text().size(), QLatin1Char('*')));
  AChamp->clear();
}

}  // namespace

TEcranLicence::TEcranLicence(QWidget* AOwner, linkmanager::TEnvironnementEcranLicence AEnvironnement)
    : desktop::widgets::TKxSkinFormArrondie(AOwner, desktop::widgets::TConstructionDifferee{}), FControleur([&] {
        // Without a screen of its own the controller would cancel: this form is it.
        if (!AEnvironnement.Presenter) AEnvironnement.Presenter = [] {};
        return std::move(AEnvironnement);
      }()) {
  setObjectName(QStringLiteral("EcranLicence"));
  CreerForme("TEcranLicence");
}

TEcranLicence::~TEcranLicence() {
  if (EditMotDePasse) Vider(EditMotDePasse);
}

// FormCreate: the controls, their texts, the access modes.
bool TEcranLicence::ConstruireContenu() {
  SetAide(false);
  SetConfiguration(false);
  // The way out is Cancel, which the link hears; a bare close would leave it waiting.
  SetFermer(false);
  FControleur.Creer();
  SetCaption(Q(FControleur.Titre));

  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(10, 8, 10, 8);
  PanelModes = new QWidget(this);
  PanelModes->setObjectName(QStringLiteral("PanelModes"));
  auto* modes = new QVBoxLayout(PanelModes);
  modes->setContentsMargins(0, 0, 0, 0);
  RBModeAdministrateur = new QRadioButton(PanelModes);
  RBModeAdministrateur->setObjectName(QStringLiteral("RBModeAdministrateur"));
  RBModeEnseignant = new QRadioButton(Q(FControleur.LibelleModeEnseignant), PanelModes);
  RBModeEnseignant->setObjectName(QStringLiteral("RBModeEnseignant"));
  RBAutreAcces = new QRadioButton(Q(FControleur.LibelleAutreAcces), PanelModes);
  RBAutreAcces->setObjectName(QStringLiteral("RBAutreAcces"));
  const std::pair<QRadioButton*, TypeModeDeLogin> choix[] = {
      {RBModeAdministrateur, TypeModeDeLogin::ModeAdministrateur},
      {RBModeEnseignant, TypeModeDeLogin::ModeEnseignant},
      {RBAutreAcces, TypeModeDeLogin::AutreAcces}};
  for (const auto& [bouton, mode] : choix) {
    modes->addWidget(bouton);
    QObject::connect(bouton, &QRadioButton::clicked, this, [this, m = mode] { ChoixDuMode(m); });
  }
  PanelModes->hide();
  disposition->addWidget(PanelModes);

  auto* grille = new QGridLayout;
  LabelLogin = new QLabel(this);
  LabelLogin->setObjectName(QStringLiteral("LabelLogin"));
  EditLogin = new desktop::widgets::TKxbsSkinEdit(this);
  EditLogin->setObjectName(QStringLiteral("EditLogin"));
  LabelMotDePasse = new QLabel(Q(FControleur.LibelleMotDePasse), this);
  LabelMotDePasse->setObjectName(QStringLiteral("LabelMotDePasse"));
  EditMotDePasse = new desktop::widgets::TKxbsSkinPasswordEdit(this);
  EditMotDePasse->setObjectName(QStringLiteral("EditMotDePasse"));
  grille->addWidget(LabelLogin, 0, 0);
  grille->addWidget(EditLogin, 0, 1);
  grille->addWidget(LabelMotDePasse, 1, 0);
  grille->addWidget(EditMotDePasse, 1, 1);
  disposition->addLayout(grille);
  disposition->addStretch(1);

  PanelBas = new QWidget(this);
  PanelBas->setObjectName(QStringLiteral("PanelBas"));
  auto* boutons = new QHBoxLayout(PanelBas);
  boutons->setContentsMargins(0, 0, 0, 0);
  boutons->addStretch(1);
  BtnValider = new desktop::widgets::TKxbsSkinButton(PanelBas);
  BtnValider->setObjectName(QStringLiteral("BtnValider"));
  BtnValider->SetCaption(Q(FControleur.LibelleValider));
  BtnValider->OnClick = [this] { BtnValiderClick(); };
  BtnAnnuler = new desktop::widgets::TKxbsSkinButton(PanelBas);
  BtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
  BtnAnnuler->SetCaption(Q(FControleur.LibelleAnnuler));
  BtnAnnuler->SetCancel(true);
  BtnAnnuler->OnClick = [this] { BtnAnnulerClick(); };
  for (desktop::widgets::TKxbsSkinButton* bouton : {BtnValider, BtnAnnuler}) {
    // The skinned button gives the layout no size of its own: its default one holds.
    bouton->setMinimumSize(bouton->size());
    boutons->addWidget(bouton);
  }
  disposition->addWidget(PanelBas);

  // The form previews the keys of its fields.
  EditLogin->installEventFilter(this);
  EditMotDePasse->installEventFilter(this);
  EditLogin->setMaxLength(static_cast<int>(FControleur.LongueurMaxLogin));
  Reporter();
  return true;
}

void TEcranLicence::SetGestionClient(linkmanager::IGestionClient* AGestionClient) {
  FControleur.SetGestionClient(AGestionClient);
  if (AGestionClient) CocherMode();
}

void TEcranLicence::CocherMode() {
  const TypeModeDeLogin m = FControleur.ModeCoche;
  RBModeAdministrateur->setChecked(m == TypeModeDeLogin::ModeAdministrateur);
  RBModeEnseignant->setChecked(m == TypeModeDeLogin::ModeEnseignant);
  RBAutreAcces->setChecked(m == TypeModeDeLogin::AutreAcces);
}

void TEcranLicence::ChoixDuMode(TypeModeDeLogin AMode) {
  desktop::rules::TerminerSaisieEnCellule(true);
  FControleur.PanneauModesVisible = PanelModes->isVisible();
  FControleur.ChoisirMode(AMode);
  LabelLogin->setText(Q(FControleur.LibelleLogin));
  EditLogin->setMaxLength(static_cast<int>(FControleur.LongueurMaxLogin));
  if (FControleur.Login.empty()) EditLogin->clear();
}

void TEcranLicence::Reporter() {
  LabelLogin->setText(Q(FControleur.LibelleLogin));
  EditLogin->setText(Q(FControleur.Login));
  EditLogin->setEnabled(FControleur.LoginActif);
  PanelModes->setVisible(FControleur.PanneauModesVisible);
  BtnValider->setEnabled(FControleur.ValiderActif);
  setEnabled(FControleur.EcranActif);
}

void TEcranLicence::Montrer() {
  FControleur.EcranActif = true;
  FControleur.ValiderActif = true;
  // Shown again after a refused login: the showing steps run once more.
  if (isVisible()) {
    FControleur.Afficher();
    Vider(EditMotDePasse);
    Reporter();
    CliquerAuCentre(EditMotDePasse);
  }
  FControleur.Montrer();
  show();
  raise();
  activateWindow();
}

// FormShow: both fields emptied, "SPR" as the login, the modes hidden, the
// client area set, the password focused.
void TEcranLicence::showEvent(QShowEvent* e) {
  FControleur.Afficher();
  Vider(EditMotDePasse);
  EditLogin->clear();
  Reporter();
  resize(FControleur.LargeurClient, FControleur.HauteurClient + HauteurBande());
  desktop::widgets::TKxSkinFormArrondie::showEvent(e);
  CliquerAuCentre(EditMotDePasse);
}

void TEcranLicence::CliquerAuCentre(QWidget* AChamp) {
  const QPointF centre = QRectF(AChamp->rect()).center();
  const QPointF global = AChamp->mapToGlobal(centre);
  QCoreApplication::postEvent(AChamp, new QMouseEvent(QEvent::MouseButtonPress, centre, global, Qt::LeftButton,
                                                      Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(AChamp, new QMouseEvent(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton,
                                                      Qt::NoButton, Qt::NoModifier));
}

bool TEcranLicence::eventFilter(QObject* AObjet, QEvent* e) {
  if (FiltrerChampsIdentification(AObjet, e, EditLogin, EditMotDePasse, BtnValider)) return true;
  const bool champ = AObjet == EditLogin || AObjet == EditMotDePasse;
  if (champ && e->type() == QEvent::MouseButtonPress) {
    // A field pressed gets the focus, whichever the window's state.
    static_cast<QWidget*>(AObjet)->setFocus(Qt::MouseFocusReason);
  }
  return desktop::widgets::TKxSkinFormArrondie::eventFilter(AObjet, e);
}

void TEcranLicence::BtnValiderClick() {
  MajusculesDans(EditLogin);
  FControleur.Login = EditLogin->text().toStdU16String();
  FControleur.MotDePasse = EditMotDePasse->text().toStdU16String();
  // The controller upper-cases, encodes and wipes its copy; the field's goes now.
  Vider(EditMotDePasse);
  const bool valide = FControleur.Valider();
  EditLogin->setText(Q(FControleur.Login));
  if (!valide) {
    EditMotDePasse->setFocus(Qt::OtherFocusReason);
    return;
  }
  BtnValider->setEnabled(FControleur.ValiderActif);
  setEnabled(FControleur.EcranActif);
}

void TEcranLicence::BtnAnnulerClick() { FControleur.Annuler(); }

TEcranLicence* CreerEcranLicence(linkmanager::TEnvironnementEcranLicence AEnvironnement) {
  const desktop::widgets::TClasseFiche classe = [&AEnvironnement](QWidget* AOwner) -> QWidget* {
    return new TEcranLicence(AOwner, std::move(AEnvironnement));
  };
  QWidget* fiche = nullptr;
  if (auto gestion = desktop::widgets::ObtenirGestionSkin())
    fiche = gestion->CreerFiche(classe, nullptr, 1);
  else
    fiche = classe(nullptr);
  return static_cast<TEcranLicence*>(fiche);
}

namespace {

// A form as the platform lists them: a plain window or a dialog, not a
// popup, tool tip or other transient window.
bool EstFiche(const QWidget* w) {
  const Qt::WindowType genre = w->windowType();
  return genre == Qt::Window || genre == Qt::Dialog;
}

bool EstModale(const QWidget* w) { return w->isModal() || w->windowModality() != Qt::NonModal; }

}  // namespace

bool FermerFenetresOuvertes(QWidget* AReference) {
  QWidget* reference = AReference ? AReference : desktop::widgets::FenetrePrincipale();
  if (reference) reference = reference->window();
  bool ferme = false;
  std::vector<const QWidget*> traitees;
  // Closing one may close or free another: each is re-checked when reached.
  std::vector<QPointer<QWidget>> fiches;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (EstFiche(w)) fiches.emplace_back(w);
  for (const QPointer<QWidget>& w : fiches) {
    if (!w) continue;
    if (w->objectName() == QLatin1String("FicheProfile")) continue;
    if (w == reference) continue;
    if (!w->isVisible() && w->objectName() != QLatin1String("AttenteReponseServeur")) continue;
    const bool modale = EstModale(w);
    traitees.push_back(w.data());
    ferme = true;
    if (auto* d = qobject_cast<QDialog*>(w.data())) {
      // Ends its modal loop; the loop's owner takes it down.
      if (modale && w->isVisible())
        d->done(core::mrCancel);
      else
        d->setResult(core::mrCancel);
    }
    if (!modale && w) w->hide();
  }
  std::vector<QPointer<QWidget>> fenetres;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != reference && w->isVisible() && std::find(traitees.begin(), traitees.end(), w) == traitees.end())
      fenetres.emplace_back(w);
  for (const QPointer<QWidget>& w : fenetres) {
    // Posted, as a user's keys would be: a freed window drops them.
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier));
    QMetaObject::invokeMethod(w, &QWidget::close, Qt::QueuedConnection);
    ferme = true;
  }
  return ferme;
}

}  // namespace desktop::screens

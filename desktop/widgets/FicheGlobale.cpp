#include "desktop/widgets/FicheGlobale.h"

#include <QEvent>
#include <QMenuBar>
#include <QStatusTipEvent>
#include <QTimer>

#include "app/Registre.h"
#include "desktop/widgets/DialoguesCheckBox.h"
#include "desktop/widgets/VclDlgs.h"
#include "core/ChainesRessources.h"
#include "platform/ContexteProcessus.h"

namespace desktop::widgets {

namespace {

const core::TRessourceChaine& RS_AvecLeJournalDEvenements = core::DeclarerRessourceChaine(
    {core::kModuleProgramme, 63175, u"FicheGlobale_RS_AvecLeJournalDEvenements",
     u"Avec le journal d'\u00E9v\u00E8nements"});

constexpr int kNombreParametresArchive = 5;

TFicheGlobale*& Instance() {
  static TFicheGlobale* f = nullptr;
  return f;
}

QString& Hint() {
  static platform::EtatProcessus<QString> h("bureau.HintApplication");
  return *h;
}

}  // namespace

const QString& HintApplication() { return Hint(); }
void SetHintApplication(const QString& AHint) { Hint() = AHint; }

QString GetLongHint(const QString& AHint) {
  const qsizetype barre = AHint.indexOf(QLatin1Char('|'));
  return barre < 0 ? AHint : AHint.mid(barre + 1);
}

TFicheGlobale::TFicheGlobale(QWidget* AOwner)
    : QWidget(AOwner),
      OpenDialogVLQ([this] { return CreerDialogueVLQ(false); }),
      SaveDialogVLQ([this] { return CreerDialogueVLQ(true); }),
      ParametreZipSaveDialog1([this] { return CreerParametreZipSaveDialog(); }) {
  setObjectName(QStringLiteral("FicheGlobale"));
  TimerMAJClient = new QTimer(this);
  TimerMAJClient->setObjectName(QStringLiteral("TimerMAJClient"));
  BaseRegistres = app::TRegistre::Instance();
  hide();
  Instance() = this;
}

TKxOpenDialog* TFicheGlobale::CreerDialogueVLQ(bool AEnregistrement) {
  auto* d = new TKxOpenDialog(this, AEnregistrement);
  d->setObjectName(AEnregistrement ? QStringLiteral("SaveDialogVLQ") : QStringLiteral("OpenDialogVLQ"));
  return d;
}

TParametreZipSaveDialog* TFicheGlobale::CreerParametreZipSaveDialog() {
  auto* d = new TParametreZipSaveDialog(this);
  d->setObjectName(QStringLiteral("ParametreZipSaveDialog1"));
  for (int i = 1; i < kNombreParametresArchive; ++i) d->Parametre(i)->setChecked(false);
  QCheckBox* journal = d->Parametre(kNombreParametresArchive);
  journal->setChecked(true);
  journal->setText(QString::fromStdU16String(core::ChargerChaine(RS_AvecLeJournalDEvenements)));
  d->SetNombreDeParametre(kNombreParametresArchive);
  return d;
}

TFicheGlobale::~TFicheGlobale() {
  if (Instance() == this) Instance() = nullptr;
}

TFicheGlobale* TFicheGlobale::FicheGlobale() { return Instance(); }

void TFicheGlobale::SetMenu(QMenuBar* AMenu) {
  if (AMenu == FMenu) return;
  delete FMenu.data();
  FMenu = AMenu;
  if (FMenu) FMenu->setParent(this);
}

void TFicheGlobale::setVisible(bool) { QWidget::setVisible(false); }

bool TFicheGlobale::event(QEvent* AEvenement) {
  // The status tip of the item a menu highlights, passed up from the menu
  // bar: Qt's form of the menu-select message.
  if (AEvenement->type() == QEvent::StatusTip && FMenu) {
    SetHintApplication(GetLongHint(static_cast<QStatusTipEvent*>(AEvenement)->tip()));
    return true;
  }
  return QWidget::event(AEvenement);
}

}  // namespace desktop::widgets

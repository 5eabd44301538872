#include "desktop/widgets/KxEcranPatience.h"

#include <QApplication>
#include <algorithm>
#include <QEventLoop>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <memory>

#include "desktop/widgets/KxSkinMemo.h"
#include "desktop/widgets/KxbsSkinButton.h"
#include "desktop/widgets/KxbsSkinCtrls.h"
#include "desktop/widgets/KxbsSkinData.h"
#include "desktop/widgets/WrapperKxMessages.h"
#include "core/InterfacesApplication.h"

namespace desktop::widgets {

namespace {
constexpr int kBordPanelPere = 10;
constexpr core::Integer kCouleurContourMemo = 11776947;  // $B3B3B3
constexpr core::Integer kCouleurJauge = 3407667;

QFont Arial(int APixels, bool AGras) {
  QFont f(QStringLiteral("Arial"));
  f.setPixelSize(APixels);
  f.setBold(AGras);
  return f;
}

QVBoxLayout* Colonne(QWidget* APanel, int ABord) {
  auto* l = new QVBoxLayout(APanel);
  l->setContentsMargins(ABord, ABord, ABord, ABord);
  l->setSpacing(0);
  return l;
}
}  // namespace

TFichePatience::TFichePatience(QWidget* AOwner) : TKxSkinFormArrondie(AOwner, TConstructionDifferee{}) {
  CreerForme("TFichePatience");
}

TFichePatience::~TFichePatience() {
  if (FAttente) FAttente->quit();
}

bool TFichePatience::ConstruireContenu() {
  SetCaption(QStringLiteral("Patientez"));
  SetResizeable(true);
  setFont(Arial(16, true));
  setWindowFlag(Qt::WindowStaysOnTopHint, true);
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);

  auto* disposition = new QVBoxLayout(this);
  disposition->setContentsMargins(0, 0, 0, 0);
  PanelPere = new QWidget(this);
  PanelPere->setObjectName(QStringLiteral("PanelPere"));
  disposition->addWidget(PanelPere);
  QVBoxLayout* pere = Colonne(PanelPere, kBordPanelPere);

  PanelTexte = new QLabel(QStringLiteral("Chargement..."), PanelPere);
  PanelTexte->setObjectName(QStringLiteral("PanelTexte"));
  PanelTexte->setFont(Arial(11, true));
  PanelTexte->setAlignment(Qt::AlignCenter);
  PanelTexte->setFixedHeight(41);
  pere->addWidget(PanelTexte);

  PanelTrace = new QWidget(PanelPere);
  PanelTrace->setObjectName(QStringLiteral("PanelTrace"));
  auto* trace = new QHBoxLayout(PanelTrace);
  trace->setContentsMargins(4, 4, 4, 4);
  trace->setSpacing(0);
  Memo1 = new TKxSkinMemo(PanelTrace);
  Memo1->setFont(Arial(11, false));
  Memo1->setReadOnly(false);
  Memo1->Arrondi().CouleurBordure().SetCouleurActive(kCouleurContourMemo);
  Memo1->Arrondi().CouleurBordure().SetCouleurInactive(kCouleurContourMemo);
  KxbsSkinScrollBar1 = new TKxbsSkinScrollBar(Qt::Vertical, PanelTrace);
  KxbsSkinScrollBar1->setFixedWidth(19);
  KxbsSkinScrollBar1->setRange(0, 0);
  KxbsSkinScrollBar1->setSingleStep(1);
  KxbsSkinScrollBar1->hide();
  trace->addWidget(Memo1);
  trace->addWidget(KxbsSkinScrollBar1);
  Memo1->SetVScrollBar(KxbsSkinScrollBar1);
  pere->addWidget(PanelTrace, 1);

  PanelGauge = new QWidget(PanelPere);
  PanelGauge->setObjectName(QStringLiteral("PanelGauge"));
  PanelGauge->setFixedHeight(44);
  QVBoxLayout* jauge = Colonne(PanelGauge, 4);
  ProgressBar = new TKxbsSkinGauge(PanelGauge);
  ProgressBar->setFixedHeight(16);
  ProgressBar->setRange(0, 100);
  ProgressBar->setValue(0);
  ProgressBar->setTextVisible(false);
  ProgressBar->SetKxCouleur(kCouleurJauge);
  PanelPourcent = new QLabel(QStringLiteral("0%"), PanelGauge);
  PanelPourcent->setAlignment(Qt::AlignCenter);
  PanelPourcent->setFixedHeight(26);
  jauge->addWidget(ProgressBar);
  jauge->addWidget(PanelPourcent);
  pere->addWidget(PanelGauge);

  PanelBouton = new QWidget(PanelPere);
  PanelBouton->setObjectName(QStringLiteral("PanelBouton"));
  PanelBouton->setFixedHeight(45);
  auto* bouton = new QHBoxLayout(PanelBouton);
  bouton->setContentsMargins(4, 6, 4, 7);
  BtnInterrompre = new TKxbsSkinButton(PanelBouton);
  BtnInterrompre->SetCaption(QStringLiteral("&Interrompre"));
  BtnInterrompre->setFixedHeight(32);
  BtnInterrompre->OnClick = [this] { InterrompreClick(); };
  BtnInterrompre->SetDefault(true);
  bouton->addWidget(BtnInterrompre);
  pere->addWidget(PanelBouton);

  // FormCreate.
  FInterruptionDemandee = FFinDeTraitement = FTracerALEnvers = false;
  FNumeroOperation = 0;
  FNombreOperations = 100;
  return true;
}

void TFichePatience::CalculerTaille() {
  SetClientHeight(51 + (BtnInterrompre->isEnabled() ? 45 : 0) + (!PanelGauge->isHidden() ? 44 : 0) +
                  (!PanelTrace->isHidden() ? 300 : 0));
  const int w = QFontMetrics(PanelTexte->font()).horizontalAdvance(PanelTexte->text()) + 2 * kBordPanelPere + 10;
  resize(std::max(w, !PanelTrace->isHidden() ? 590 : 250), height());
}

void TFichePatience::TraiterMessages() {
  ++FTraitementsMessages;
  QCoreApplication::processEvents();
}

void TFichePatience::SetNumeroOperation(int n) {
  if (FNombreOperations == 0) return;
  FNumeroOperation = std::clamp(n, 0, FNombreOperations);
  SetPourcentageProgression(FNumeroOperation * 100 / FNombreOperations);
}

void TFichePatience::SetPourcentageProgression(int p) {
  p = std::clamp(p, 0, 100);
  if (p == ProgressBar->value()) return;
  ProgressBar->setValue(p);
  PanelPourcent->setText(QString::number(p) + QLatin1Char('%'));
  TraiterMessages();
}

void TFichePatience::SetTexte(const QString& ATexte) {
  PanelTexte->setText(ATexte);
  CalculerTaille();
  TraiterMessages();
}

void TFichePatience::Tracer(const QString& ATexte) {
  // The memo holds lines: a CR LF the callers end theirs with is a line break.
  QString texte = ATexte;
  texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  Memo1->moveCursor(FTracerALEnvers ? QTextCursor::Start : QTextCursor::End);
  Memo1->insertPlainText(texte);
  Memo1->viewport()->repaint();
}

void TFichePatience::InterrompreClick() { Interrompre(); }

void TFichePatience::Interrompre() {
  FInterruptionDemandee = true;
  if (FAttente) FAttente->quit();
}

void TFichePatience::TerminerTraitement() {
  FFinDeTraitement = true;
  FInterruptionDemandee = false;
  BtnInterrompre->setEnabled(true);
  BtnInterrompre->SetCaption(QStringLiteral("&Fermer"));
  Tracer(QStringLiteral("Fin de traitement\r\n"));
  TraiterMessages();
  if (FInterruptionDemandee) return;
  QEventLoop attente;
  FAttente = &attente;
  attente.exec();
  FAttente = nullptr;
}

void TFichePatience::showEvent(QShowEvent* e) {
  TKxSkinFormArrondie::showEvent(e);
  CalculerTaille();
  // The form's active control: Return reaches the default button.
  PanelPere->setFocus(Qt::OtherFocusReason);
}

void TFichePatience::hideEvent(QHideEvent* e) {
  TKxSkinFormArrondie::hideEvent(e);
  Interrompre();
}

TFichePatience* CreerFichePatience(TKxbsSkinData* AKxbsSkinData, const QString& ATitre, const QString& ATexte,
                                   bool AAvecJauge, bool AAvecInterruption, bool AAvecTrace, bool ATracerALEnvers) {
  auto* f = new TFichePatience(nullptr);
  // The other windows take no input while it shows.
  f->setWindowModality(Qt::ApplicationModal);
  if (AKxbsSkinData) f->KxSkinInformations().SetKxSkinData(AKxbsSkinData);
  f->SetCaption(ATitre);
  f->PanelTexte->setText(ATexte);
  f->PanelGauge->setVisible(AAvecJauge);
  f->BtnInterrompre->setEnabled(AAvecInterruption);
  f->PanelBouton->setVisible(AAvecTrace || AAvecInterruption);
  f->PanelTrace->setVisible(AAvecTrace);
  f->SetTracerALEnvers(ATracerALEnvers);
  f->FFinDeTraitement = !AAvecInterruption;
  if (f->FFinDeTraitement) f->BtnInterrompre->SetCaption(QStringLiteral("&Fermer"));
  f->CalculerTaille();
  return f;
}

namespace {
QString VersQString(const core::String& s) { return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size())); }
}  // namespace

TProgressionPatience::TProgressionPatience(const core::String& ATitre, const core::TKxPatienceOptions& AOptions,
                                           TKxbsSkinData* AKxbsSkinData)
    : core::TKxMerePatienceSansEcran(ATitre, AOptions) {
  using O = core::TKxPatienceOption;
  FFiche = CreerFichePatience(AKxbsSkinData, QStringLiteral("Patientez"), VersQString(ATitre),
                              !AOptions.Contient(O::KxPOInfinie), AOptions.Contient(O::KxPOAvecInterruption),
                              AOptions.Contient(O::KxPOInfoSecondaire), false);
}

TProgressionPatience::~TProgressionPatience() { delete FFiche.data(); }

bool TProgressionPatience::Interruption() {
  return core::TKxMerePatienceSansEcran::Interruption() ||
         (FFiche && FFiche->isVisible() && FFiche->InterruptionDemandee());
}

void TProgressionPatience::SetChangeTitre(const core::String& ATitre) {
  core::TKxMerePatienceSansEcran::SetChangeTitre(ATitre);
  if (FFiche) FFiche->SetTexte(VersQString(ATitre));
}

void TProgressionPatience::SetTexteInfo(const core::String& ATexte) {
  core::TKxMerePatienceSansEcran::SetTexteInfo(ATexte);
  if (FFiche && !FFiche->PanelTrace->isHidden()) FFiche->Tracer(VersQString(ATexte) + QStringLiteral("\r\n"));
}

void TProgressionPatience::Afficher() {
  core::TKxMerePatienceSansEcran::Afficher();
  if (FFiche) FFiche->show();
}

void TProgressionPatience::Masquer() {
  core::TKxMerePatienceSansEcran::Masquer();
  if (FFiche) FFiche->hide();
}

void TProgressionPatience::ActualiserProgression() {
  core::TKxMerePatienceSansEcran::ActualiserProgression();
  if (!FFiche) return;
  const core::Cardinal min = ValeurMin(), max = ValeurMax(), v = std::clamp(ValeurAffichee(), min, std::max(min, max));
  FFiche->SetPourcentageProgression(max > min ? static_cast<int>(uint64_t{v - min} * 100 / (max - min)) : 0);
}

void InstallerProgressionBureau() {
  core::InstallerFabriqueProgression([](const core::String& ATitre, const core::TKxPatienceOptions& AOptions) {
    return core::TRef<core::IProgression>(core::CreerRef<TProgressionPatience>(ATitre, AOptions, SkinDataDesMessages()));
  });
}

void AfficherMessageApplication(const QString& ATitre, const QString& ATexte) {
  const auto info = core::GetInformationApplication();
  const QString nom = info ? QString::fromStdU16String(info->GetNomApplication()) : QString();
  const std::unique_ptr<TFichePatience> fiche(
      CreerFichePatience(SkinDataDesMessages(), nom, ATitre, false, false, true, false));
  fiche->show();
  fiche->repaint();
  fiche->Tracer(ATexte + QStringLiteral("\r\n"));
  fiche->TerminerTraitement();
  fiche->hide();
}

}  // namespace desktop::widgets

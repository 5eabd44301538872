#include "desktop/widgets/VclDlgs.h"

#include <unistd.h>

#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QToolTip>
#include <tuple>

#include "core/InterfacesApplication.h"
#include "platform/Fichiers.h"
#include "desktop/rules/TextesDialoguesFichiers.h"
#include "desktop/widgets/TexteQt.h"

namespace desktop::widgets {

namespace {

// The module's start and end lines.
struct TModuleVclDlgs {
  TModuleVclDlgs() { core::TracerModule(u"Initialisation du module VCLDlgs."); }
  ~TModuleVclDlgs() { core::TracerModule(u"Finalisation du module VCLDlgs."); }
};
const TModuleVclDlgs gModule;

core::String S(const QString& s) { return s.toStdU16String(); }

void Cacher(QWidget* AWidget, bool ADesactiver) {
  if (!AWidget) return;
  AWidget->hide();
  if (ADesactiver) AWidget->setEnabled(false);
}

// The view of the file list the user sees (list or details).
QAbstractItemView* VueFichiers(const QFileDialog& ADialogue) {
  auto* detail = ADialogue.findChild<QAbstractItemView*>(QStringLiteral("treeView"));
  auto* liste = ADialogue.findChild<QAbstractItemView*>(QStringLiteral("listView"));
  return detail && detail->isVisible() ? detail : liste;
}

}  // namespace

void InsererLigneGrille(QGridLayout* AGrid, int ARow, QWidget* AWidget) {
  struct TPlace {
    QLayoutItem* Item;
    int Row, Col, RowSpan, ColSpan;
  };
  std::vector<TPlace> places;
  for (int i = AGrid->count() - 1; i >= 0; --i) {
    TPlace p{nullptr, 0, 0, 0, 0};
    AGrid->getItemPosition(i, &p.Row, &p.Col, &p.RowSpan, &p.ColSpan);
    p.Item = AGrid->takeAt(i);
    places.push_back(p);
  }
  const int colonnes = std::max(1, AGrid->columnCount());
  // An item across the new row grows over it.
  for (auto it = places.rbegin(); it != places.rend(); ++it)
    AGrid->addItem(it->Item, it->Row >= ARow ? it->Row + 1 : it->Row, it->Col,
                   it->Row < ARow && it->Row + it->RowSpan > ARow ? it->RowSpan + 1 : it->RowSpan, it->ColSpan);
  AGrid->addWidget(AWidget, ARow, 0, 1, colonnes);
}

// --- the platform's dialog ---

TKxOpenDialog::TKxOpenDialog(QObject* AOwner, bool AEnregistrement)
    : QObject(AOwner), FDialogue(std::make_unique<QFileDialog>()), FEnregistrement(AEnregistrement) {
  FDialogue->setOption(QFileDialog::DontUseNativeDialog, true);
  FDialogue->installEventFilter(this);
  QObject::connect(FDialogue.get(), &QFileDialog::directoryEntered, this, [this] { DoFolderChange(); });
  QObject::connect(FDialogue.get(), &QFileDialog::currentChanged, this, [this] { DoSelectionChange(); });
  for (const char* nom : {"listView", "treeView"})
    if (auto* v = Enfant<QAbstractItemView>(nom); v && v->selectionModel())
      QObject::connect(v->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                       [this] { DoSelectionChange(); });
}

TKxOpenDialog::~TKxOpenDialog() {
  // What the dialog sends while it goes must not reach a half-destroyed component.
  FDialogue->removeEventFilter(this);
  QObject::disconnect(FDialogue.get(), nullptr, this, nullptr);
  for (const char* nom : {"listView", "treeView"})
    if (auto* v = Enfant<QAbstractItemView>(nom); v && v->selectionModel())
      QObject::disconnect(v->selectionModel(), nullptr, this, nullptr);
  FDialogue.reset();
}

QPushButton* TKxOpenDialog::BoutonAccepter() const {
  auto* boite = Enfant<QDialogButtonBox>("buttonBox");
  if (!boite) return nullptr;
  return boite->button(FEnregistrement ? QDialogButtonBox::Save : QDialogButtonBox::Open);
}

core::String TKxOpenDialog::RepertoireCourant() const { return S(FDialogue->directory().absolutePath()); }

void TKxOpenDialog::Configurer() {
  QFileDialog& d = *FDialogue;
  d.setWindowTitle(Q(Title));
  d.setAcceptMode(FEnregistrement ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  if (FEnregistrement)
    d.setFileMode(QFileDialog::AnyFile);
  else if (Options & core::ofAllowMultiSelect)
    d.setFileMode(QFileDialog::ExistingFiles);
  else
    d.setFileMode(Options & core::ofFileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  d.setOption(QFileDialog::DontConfirmOverwrite, !(Options & core::ofOverwritePrompt));
  d.setSizeGripEnabled(Options & core::ofEnableSizing);
  QStringList filtres;
  for (const core::String& f : desktop::rules::FiltresNommes(TKxOpenDialog::Filter())) filtres << Q(f);
  if (!filtres.isEmpty()) d.setNameFilters(filtres);
  d.setDefaultSuffix(Q(DefaultExt));
  if (!InitialDir.empty()) d.setDirectory(Q(InitialDir));
  d.selectFile(Q(TKxOpenDialog::FileName()));
}

bool TKxOpenDialog::Execute() {
  Configurer();
  const bool ok = FDialogue->exec() == QDialog::Accepted;
  if (ok) {
    FFiles.clear();
    for (const QString& f : FDialogue->selectedFiles()) FFiles.push_back(S(f));
    if (!FFiles.empty()) FFileName = FFiles.front();
  }
  DoClose();
  return ok;
}

void TKxOpenDialog::DoShow() {
  if (OnShow) OnShow(*this);
}

void TKxOpenDialog::DoClose() {
  if (OnClose) OnClose(*this);
}

bool TKxOpenDialog::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  if (AObjet == FDialogue.get()) {
    if (AEvenement->type() == QEvent::Show) DoShow();
    if (AEvenement->type() == QEvent::Resize) Redimensionne();
  }
  return QObject::eventFilter(AObjet, AEvenement);
}

// --- folder chooser ---

TChoixRepertoireDialog::TChoixRepertoireDialog(QObject* AOwner) : TKxOpenDialog(AOwner) {
  TKxOpenDialog::SetFileName(u"TEXTEBIDON7894456quinaaucunechancedexister.zzz");
  TKxOpenDialog::SetFilter(u"Fichiers bidon (*.zzz123456789)|*.zzz123456789");
  DefaultExt = u"zzz";
  FPanel = new QWidget(Dialogue());
  FPanel->setObjectName(QStringLiteral("PanelNew"));
  FButtonAction = new QPushButton(FPanel);
  FButtonAction->setObjectName(QStringLiteral("ButtonAction"));
  auto* l = new QHBoxLayout(FPanel);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(FButtonAction);
  QObject::connect(FButtonAction, &QPushButton::clicked, this, [this] { ClicBoutonAction(); });
  // In the file-name cell, beside the remaining cancel button.
  if (auto* grille = qobject_cast<QGridLayout*>(Dialogue()->layout())) {
    int ligne = 2, colonne = 1, rs, cs;
    if (auto* nom = Enfant<QWidget>("fileNameEdit"); nom && grille->indexOf(nom) >= 0)
      grille->getItemPosition(grille->indexOf(nom), &ligne, &colonne, &rs, &cs);
    grille->addWidget(FPanel, ligne, colonne, Qt::AlignRight);
  }
  Options = (Options & ~(core::ofEnableSizing | core::ofFileMustExist)) | core::ofPathMustExist;
  DoFolderChange();
}

bool TChoixRepertoireDialog::Execute() {
  FChoisi = false;
  return TKxOpenDialog::Execute() && FChoisi;
}

void TChoixRepertoireDialog::DoShow() {
  QPushButton* ouvrir = BoutonAccepter();
  const QString libelle = !LabelToButtonAction.empty() ? Q(LabelToButtonAction)
                                                       : (ouvrir ? ouvrir->text().left(255) : QString());
  FButtonAction->setText(libelle);
  if (ouvrir) {
    ouvrir->setDefault(false);
    ouvrir->setAutoDefault(false);
  }
  FButtonAction->setDefault(true);
  for (const char* nom : {"fileTypeCombo", "fileNameEdit"}) Cacher(Enfant<QWidget>(nom), true);
  Cacher(ouvrir, true);
  for (const char* nom : {"fileTypeLabel", "fileNameLabel"}) Cacher(Enfant<QWidget>(nom), false);
  FPanel->show();
  DoFolderChange();
  TKxOpenDialog::DoShow();
}

void TChoixRepertoireDialog::DoFolderChange() {
  const core::String dossier = RepertoireCourant();
  FFullPath = dossier.empty() ? dossier : platform::TPath::AjouterDelimiteur(dossier);
  DoSelectionChange();
}

void TChoixRepertoireDialog::DoSelectionChange() {
  QAbstractItemView* vue = VueFichiers(*Dialogue());
  const QModelIndexList choisis =
      vue && vue->selectionModel() ? vue->selectionModel()->selectedRows() : QModelIndexList();
  if (choisis.isEmpty()) {
    FNameDirectorySelected.clear();
    FButtonAction->setEnabled(platform::TDirectory::Exists(FFullPath));
    return;
  }
  const QString nom = choisis.front().data(Qt::DisplayRole).toString();
  if (!nom.isEmpty()) FNameDirectorySelected = S(nom);
  FButtonAction->setEnabled(platform::TDirectory::Exists(platform::TPath::Make(FFullPath, FNameDirectorySelected)));
}

void TChoixRepertoireDialog::ClicBoutonAction() {
  DoSelectionChange();
  if (!FNameDirectorySelected.empty())
    FFullPath = platform::TPath::AjouterDelimiteur(platform::TPath::Make(FFullPath, FNameDirectorySelected));
  if (ActualiseCurrentDir && ::chdir(platform::VersChemin(FFullPath).c_str()) != 0) {
    // The folder is still the answer; only the process's current directory stays where it was.
  }
  FChoisi = true;
  static_cast<QDialog*>(Dialogue())->done(QDialog::Accepted);
}

void TChoixRepertoireDialog::DoClose() {
  QToolTip::hideText();
  TKxOpenDialog::DoClose();
}

// --- containers ---

TCustomConteneursOpenDialog::TCustomConteneursOpenDialog(QObject* AOwner, bool AEnregistrement)
    : TKxOpenDialog(AOwner, AEnregistrement),
      FConteneurHaut(TCustomConteneursOpenDialog::CreerConteneurHaut()),
      FConteneurMilieu(TCustomConteneursOpenDialog::CreerConteneurMilieu()) {
  auto* grille = qobject_cast<QGridLayout*>(Dialogue()->layout());
  if (!grille) return;
  InsererLigneGrille(grille, 0, FConteneurHaut);
  int ligne = 2, c, rs = 1, cs;
  if (auto* s = Enfant<QWidget>("splitter"); s && grille->indexOf(s) >= 0)
    grille->getItemPosition(grille->indexOf(s), &ligne, &c, &rs, &cs);
  InsererLigneGrille(grille, ligne + rs, FConteneurMilieu);
}

QWidget* TCustomConteneursOpenDialog::CreerConteneurHaut() {
  auto* w = new QWidget(Dialogue());
  w->setObjectName(QStringLiteral("MonConteneurHaut"));
  return w;
}

QWidget* TCustomConteneursOpenDialog::CreerConteneurMilieu() {
  auto* w = new QWidget(Dialogue());
  w->setObjectName(QStringLiteral("MonConteneurMilieu"));
  return w;
}

void TCustomConteneursOpenDialog::DoShow() {
  FConteneurHaut->setFixedHeight(HauteurConteneurHaut);
  FConteneurHaut->setVisible(ConteneurHautVisible);
  FConteneurMilieu->setFixedHeight(HauteurConteneurMilieu);
  FConteneurMilieu->setVisible(ConteneurMilieuVisible);
  TKxOpenDialog::DoShow();
}

void TCustomConteneursOpenDialog::DoClose() {
  Options &= ~core::ofEnableSizing;
  TKxOpenDialog::DoClose();
}

void TCustomConteneursOpenDialog::Redimensionne() {
  DeclencherResize();
  DeclencherAlign();
}

void TCustomConteneursOpenDialog::DeclencherAlign() {
  if (OnAlign) OnAlign(this);
}

void TCustomConteneursOpenDialog::DeclencherResize() {
  if (OnResize) OnResize(this);
}

// --- customised ---

TCustomizeOpenDialog::TCustomizeOpenDialog(QObject* AOwner, void* APtrObject,
                                           std::function<void(TKxOpenDialog&)> ACallBackOnShow, bool AEnregistrement)
    : TKxOpenDialog(AOwner, AEnregistrement), FPtrObject(APtrObject) {
  if (ACallBackOnShow) OnShow = std::move(ACallBackOnShow);
}

}  // namespace desktop::widgets

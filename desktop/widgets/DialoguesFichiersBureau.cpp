#include "desktop/widgets/DialoguesFichiersBureau.h"

#include "desktop/widgets/DialoguesCheckBox.h"
#include "desktop/widgets/VclDlgs.h"

namespace desktop::widgets {

namespace {

using core::TQuestionFichier;
using core::TReponseFichier;

void Preparer(TKxOpenDialog& ADialogue, const TQuestionFichier& q) {
  ADialogue.Title = q.Titre;
  ADialogue.SetFilter(q.Filtre);
  ADialogue.DefaultExt = q.Extension;
  ADialogue.InitialDir = q.RepertoireInitial;
  ADialogue.SetFileName(q.NomFichier);
  ADialogue.Options = q.Options;
}

// Writes the caller's text, when there is one, on the accept button.
void EcrireLibelle(TKxOpenDialog& ADialogue) {
  auto* d = dynamic_cast<TCustomizeOpenDialog*>(&ADialogue);
  auto* libelle = d ? static_cast<const core::String*>(d->PointeurObject()) : nullptr;
  if (libelle && !libelle->empty())
    if (QPushButton* b = ADialogue.BoutonAccepter()) b->setText(QString::fromStdU16String(*libelle));
}

TReponseFichier Executer(TKxOpenDialog& ADialogue) {
  TReponseFichier r;
  r.Confirme = ADialogue.Execute();
  if (!r.Confirme) return r;
  r.NomFichier = ADialogue.FileName();
  r.Fichiers = ADialogue.Files();
  return r;
}

TReponseFichier OuvrirOuEnregistrer(const TQuestionFichier& q, core::Cardinal AOptionsEnPlus, bool AEnregistrer) {
  TCustomizeOpenDialog d(nullptr, const_cast<core::String*>(&q.LibelleBouton), EcrireLibelle, AEnregistrer);
  Preparer(d, q);
  d.Options |= AOptionsEnPlus;
  return Executer(d);
}

}  // namespace

TReponseFichier TDialoguesFichiersBureau::Ouvrir(const TQuestionFichier& q) { return OuvrirOuEnregistrer(q, 0, false); }

TReponseFichier TDialoguesFichiersBureau::OuvrirPlusieurs(const TQuestionFichier& q) {
  return OuvrirOuEnregistrer(q, core::ofAllowMultiSelect, false);
}

TReponseFichier TDialoguesFichiersBureau::Enregistrer(const TQuestionFichier& q) {
  return OuvrirOuEnregistrer(q, 0, true);
}

TReponseFichier TDialoguesFichiersBureau::Repertoire(const TQuestionFichier& q) {
  TChoixRepertoireDialog d;
  d.Title = q.Titre;
  d.InitialDir = !q.NomFichier.empty() ? q.NomFichier : q.RepertoireInitial;
  d.LabelToButtonAction = q.LibelleBouton;
  // The callers move the current directory themselves when they want to.
  d.ActualiseCurrentDir = false;
  TReponseFichier r;
  r.Confirme = d.Execute();
  if (r.Confirme) r.NomFichier = d.FullPath();
  return r;
}

TReponseFichier TDialoguesFichiersBureau::EnregistrerAvecCases(const TQuestionFichier& q) {
  TCustomCheckBoxSaveDialog d;
  Preparer(d, q);
  d.SetNombreParametre(static_cast<unsigned>(std::clamp<core::Integer>(q.NombreCases, 0, 3)));
  if (!q.TitreGroupe.empty()) d.GroupBox()->setTitle(QString::fromStdU16String(q.TitreGroupe));
  for (int i = 1; i <= 3; ++i) {
    d.CheckBox(i)->setText(QString::fromStdU16String(q.TitresCases[static_cast<size_t>(i - 1)]));
    d.CheckBox(i)->setChecked(q.Cases[static_cast<size_t>(i - 1)]);
  }
  TReponseFichier r = Executer(d);
  if (r.Confirme)
    for (int i = 1; i <= 3; ++i) r.Cases[static_cast<size_t>(i - 1)] = d.CheckBox(i)->isChecked();
  return r;
}

}  // namespace desktop::widgets

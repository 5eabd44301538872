#pragma once
// The replaceable file and folder dialogs, beside the message routines: the
// layers ask through one interface; an empty slot receives the headless
// default on first use, which journals the question (as the message
// routines do) and answers "cancelled". The desktop installs its dialogs;
// tests install a scripted one.
//
// OuvertureExplorateur shows a folder in the desktop's file manager
// (`xdg-open`, an argument list) once dialogs are installed; headless it
// only journals the folder.
#include <array>
#include <deque>
#include <memory>
#include <vector>

#include "core/Types.h"

namespace core {

enum class TGenreDialogueFichier : uint8_t { Ouvrir, OuvrirPlusieurs, Enregistrer, Repertoire, EnregistrerAvecCases };

// Option bits of the open and save dialogs.
inline constexpr Cardinal ofOverwritePrompt = 1, ofHideReadOnly = 2, ofAllowMultiSelect = 4, ofPathMustExist = 8,
                          ofFileMustExist = 16, ofEnableSizing = 32;

struct TQuestionFichier {
  TGenreDialogueFichier Genre = TGenreDialogueFichier::Ouvrir;
  String Titre, LibelleBouton;
  String Filtre, Extension;  // "Fichiers PDF|*pdf", default extension
  String RepertoireInitial;
  String NomFichier;  // proposed file, or the starting folder of a folder choice
  Cardinal Options = 0;
  // Save with check boxes: the group's title, how many boxes show (0 to 3), their titles and states.
  String TitreGroupe;
  Integer NombreCases = 0;
  std::array<String, 3> TitresCases;
  std::array<bool, 3> Cases{};
};

struct TReponseFichier {
  bool Confirme = false;
  String NomFichier;              // full path of the file or folder chosen
  std::vector<String> Fichiers;   // several files
  std::array<bool, 3> Cases{};
};

class IDialoguesFichiers {
 public:
  virtual ~IDialoguesFichiers() = default;
  virtual TReponseFichier Ouvrir(const TQuestionFichier& AQuestion) = 0;
  virtual TReponseFichier OuvrirPlusieurs(const TQuestionFichier& AQuestion) = 0;
  virtual TReponseFichier Enregistrer(const TQuestionFichier& AQuestion) = 0;
  virtual TReponseFichier Repertoire(const TQuestionFichier& AQuestion) = 0;
  virtual TReponseFichier EnregistrerAvecCases(const TQuestionFichier& AQuestion) = 0;
};

// Journals each question and answers "cancelled".
class TDialoguesFichiersSansEcran : public IDialoguesFichiers {
 public:
  using G = TGenreDialogueFichier;
  TReponseFichier Ouvrir(const TQuestionFichier& Q) override { return Annuler(G::Ouvrir, Q); }
  TReponseFichier OuvrirPlusieurs(const TQuestionFichier& Q) override { return Annuler(G::OuvrirPlusieurs, Q); }
  TReponseFichier Enregistrer(const TQuestionFichier& Q) override { return Annuler(G::Enregistrer, Q); }
  TReponseFichier Repertoire(const TQuestionFichier& Q) override { return Annuler(G::Repertoire, Q); }
  TReponseFichier EnregistrerAvecCases(const TQuestionFichier& Q) override { return Annuler(G::EnregistrerAvecCases, Q); }

 private:
  static TReponseFichier Annuler(TGenreDialogueFichier AGenre, const TQuestionFichier& AQuestion);
};

// Answers from a list given in advance, in order, and keeps the questions;
// with no answer left it answers "cancelled".
class TDialoguesFichiersScriptes : public IDialoguesFichiers {
 public:
  TReponseFichier Ouvrir(const TQuestionFichier& Q) override { return Suivante(Q); }
  TReponseFichier OuvrirPlusieurs(const TQuestionFichier& Q) override { return Suivante(Q); }
  TReponseFichier Enregistrer(const TQuestionFichier& Q) override { return Suivante(Q); }
  TReponseFichier Repertoire(const TQuestionFichier& Q) override { return Suivante(Q); }
  TReponseFichier EnregistrerAvecCases(const TQuestionFichier& Q) override { return Suivante(Q); }

  std::deque<TReponseFichier> Reponses;
  std::vector<TQuestionFichier> Questions;

 private:
  TReponseFichier Suivante(const TQuestionFichier& AQuestion);
};

// The installed dialogs (the headless default while none is).
IDialoguesFichiers& DialoguesFichiers();
void InstallerDialoguesFichiers(std::shared_ptr<IDialoguesFichiers> ADialogues);
// True while no dialogs are installed: no one can choose a file.
bool DialoguesFichiersSansEcran();

// The arguments that show the folder: xdg-open and the folder, made to
// start with a separator or "./" so that it never reads as an option.
std::vector<std::string> ArgumentsOuvertureExplorateur(StringView ARepertoire);
void OuvertureExplorateur(StringView ARepertoire);

}  // namespace core

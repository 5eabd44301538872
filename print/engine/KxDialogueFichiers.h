#pragma once
// The file and folder choices of the report targets, over the replaceable
// dialogs of core/ (headless they answer "cancelled"). Each answers true
// when the user confirmed. Folders keep this system's separator; the
// default local folder of a file type is the user's documents folder (XDG)
// followed by the type in capitals.
#include <vector>

#include "core/Types.h"

namespace print {

using core::Cardinal;
using core::Integer;
using core::String;

class TKxDialogueFichiers {
 public:
  // The folder chosen, with a trailing separator, back into ANomPath; with
  // AActualiseCurrentDir it becomes the process's current folder.
  static bool ChoisirRepertoire(String& ANomPath, const String& ATitre, const String& ALabelButton, void* AOwner,
                                bool AActualiseCurrentDir);
  static bool ChoisirFichier(String& ANomFile, const String& AFilter, const String& AExtension,
                             const String& AInitialRep, const String& ATitre, const String& ALabelButton,
                             Cardinal AOptions, void* AOwner);
  static bool ChoisirFichiers(std::vector<String>& AFiles, const String& AFilter, const String& AExtension,
                              const String& AInitialRep, const String& ATitre, const String& ALabelButton,
                              Cardinal AOptions, void* AOwner);
  static bool ChoisirFichierPourSauvegarde(String& ANomFile, const String& AFilter, const String& AExtension,
                                           const String& AInitialRep, const String& ATitre,
                                           const String& ALabelButton, Cardinal AOptions, void* AOwner);
  static bool ChoisirFichierPourSauvegardeAvec3Parametres(
      String& ANomFile, const String& AFilter, const String& AExtension, const String& AGBTitre, Integer ANbParam,
      const String& AParam1Titre, bool& AParam1Checked, const String& AParam2Titre, bool& AParam2Checked,
      const String& AParam3Titre, bool& AParam3Checked, const String& AInitialRep, const String& ATitre,
      Cardinal AOptions, void* AOwner);
  static String RepertoireFichierLocalParDefaut(const String& ATypeFichier);
  // Proposes ANomFichier made a valid file name in ANomRepertoire (created
  // when missing, removed again when the user goes elsewhere or cancels);
  // on confirmation ANomRepertoire is the chosen folder and ANomFichier the
  // chosen path without "." and AExtension; cancelled, ANomRepertoire is empty.
  static bool EnregistrerLeFichierSous(String& ANomRepertoire, String& ANomFichier, bool AConfirmationEcrasement,
                                       const String& ATypeFichier, const String& AExtension);
  // The folder chosen, without its trailing separator; unchanged when cancelled.
  static bool EnregistrerLesFichiersDans(String& ANomRepertoire, const String& ATypeFichier,
                                         bool AActualiseCurrentDir);
  // True when the file existed and was deleted.
  static bool SupprimerFichierExistant(const String& ANomFichier);
  static void OuvertureExplorateur(const String& ARepertoire);

 private:
  // Creates the folder when missing (else the type's default local folder,
  // else empties it); true when a folder was created.
  static bool PreparerRepertoire(String& ANomRepertoire, const String& ATypeFichier);
  static void RetirerRepertoireCree(const String& ACree, const String& AChoisi, bool AConfirme);
};

}  // namespace print

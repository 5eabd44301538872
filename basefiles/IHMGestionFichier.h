#pragma once
// What the file manager asks of the user, in the interface's order: a
// waiting box, an exception or an error to show, the name of a new base,
// whether to overwrite a file, and the choices of a save-as.
//
// TIHMGestionFichierSansEcran is the form installed while no desktop forms
// exist (the server, and the interactive program until they come): it
// blocks on nothing. Messages go through the message routines (headless:
// the event journals, with the closing key's answer), the waiting box is
// the installed progress (headless: its titles journalled), and the file
// choice goes through the file dialogs (headless: journalled, cancelled),
// so a question without a screen answers false and says why.
#include <exception>
#include <functional>

#include "core/Progression.h"
#include "objectdb/NetXi.h"

namespace basefiles {

using core::String;
using core::TRef;

// The waiting boxes the manager opens: options 0x20 (a percentage) and 2 (endless).
inline const core::TKxPatienceOptions kPatiencePourcentage{core::TKxPatienceOption::KxPOPourcentageProgression};
inline const core::TKxPatienceOptions kPatienceInfinie{core::TKxPatienceOption::KxPOInfinie};

struct IIHMGestionFichier : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{C03747A9-F350-479C-AA13-7C97AA4358B4}");
  virtual TRef<core::IProgression> CreerPatience(const String& ATitre, const core::TKxPatienceOptions& AOptions) = 0;
  // True when handled (shown); false sends the exception back to the caller.
  virtual bool GererException(const std::exception& AException) = 0;
  // Nothing for an empty message.
  virtual void GererMessageErreur(const String& AMessage, const String& ATitre) = 0;
  // The chosen name, with ASuffixe when it has no extension; false when cancelled.
  virtual bool ChoisirFichierNouvelleBase(String& ANomFichier, const String& ARepertoire, const String& ASuffixe) = 0;
  virtual bool ConfirmerEcrasementFichier() = 0;
  // Made on first request (the user's choice from ARepertoire), the same object afterwards.
  virtual objectdb::TInfosFichierEnregistrerSous& GetInfosEnregistrerSous(const String& ARepertoire) = 0;
};

class TIHMGestionFichierSansEcran : public core::TObjetInterfacable, public virtual IIHMGestionFichier {
 public:
  TIHMGestionFichierSansEcran() : core::TObjetInterfacable(true) {}
  TRef<core::IProgression> CreerPatience(const String& ATitre, const core::TKxPatienceOptions& AOptions) override;
  // The result's message of a base exception, else the exception's; shown
  // without title; true.
  bool GererException(const std::exception& AException) override;
  // An alert; the process's current base number is 0 while it is shown.
  void GererMessageErreur(const String& AMessage, const String& ATitre) override;
  bool ChoisirFichierNouvelleBase(String& ANomFichier, const String& ARepertoire, const String& ASuffixe) override;
  // A yes/no question: true for yes only.
  bool ConfirmerEcrasementFichier() override;
  objectdb::TInfosFichierEnregistrerSous& GetInfosEnregistrerSous(const String& ARepertoire) override;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;

 private:
  std::unique_ptr<objectdb::TInfosFichierEnregistrerSous> FInfosEnregistrerSous;
};

// The form a file manager given none uses: a new headless one, unless the
// interactive program's start-up installed the factory of its desktop form.
using TFabriqueIHMGestionFichier = std::function<TRef<IIHMGestionFichier>()>;
TFabriqueIHMGestionFichier& FabriqueIHMGestionFichier();
TRef<IIHMGestionFichier> CreerIHMGestionFichier();

// The manager's text of a translation key: the language module's, else
// the program's own French text (a module without the key still says why).
String TexteGestionFichier(const String& ACle);

// The message of an exception as the manager shows it: the result's
// message of a base exception, else what() in UTF-16.
String MessageException(const std::exception& AException);

}  // namespace basefiles

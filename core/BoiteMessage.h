#pragma once
// The replaceable message routines through which every layer talks to the
// user. Each routine calls through a routine variable; an empty variable
// receives the headless default on first use. An interactive program
// installs its dialogs in the variables before the first message.
//
// Headless, a message goes to the event journals (the error output while
// none is registered) and the answer is the one the closing key would give:
// 1 for alerts and information (their one "&Fermer" button), otherwise 2
// when cancel is offered, else 9 for "no to all", else 7 for "no", else 1.
// When nothing is to be shown (AAfficher false) the answer is 1 for
// information and help, 6 for the other kinds.
#include <cstdint>
#include <functional>

#include "core/Ensemble.h"
#include "core/ObjetInterfacable.h"
#include "core/Types.h"

namespace core {

struct IResultat;

// The message kind; values above 5 behave like MDTConseil.
enum class TZkTMsgDlgType : uint8_t {
  MDTAlerte = 0,
  MDTConfirmation = 1,
  MDTConseil = 2,
  MDTInformation = 3,
  MDTAide = 4,
  MDTInterne = 5,
};

// Modal results the routines answer.
inline constexpr Integer mrNone = 0, mrOk = 1, mrCancel = 2, mrRetry = 4, mrYes = 6, mrNo = 7, mrNoToAll = 9,
                         mrYesToAll = 10;

// The buttons of a dialog's bar, and their set (bit n for value n).
enum class TKxBDBouton : uint8_t {
  KxBAucun,
  KxBYes,
  KxBYesToAll,
  KxBNo,
  KxBNoToAll,
  KxBCancel,
  KxBOK,
  KxBRetry,
  KxBFermer,
  KxBCreer,
  KxBInterrompre,
  KxBExporter,
};
using TKxBDBoutons = TEnsemble<TKxBDBouton, 0, 15>;

// The caller's button bits: 1 yes, 2 no, 4 cancel, 8 "&Fermer" (OK when the
// byte is exactly 12), 16 retry, 32 nothing, 64 yes to all, 128 no to all.
TKxBDBoutons BoutonsDepuisBits(Byte ABoutons);
Integer BoutonEnModalResult(TKxBDBouton ABouton);
String TitreBouton(TKxBDBouton ABouton);  // "&Oui", "&Fermer"...
// The button the closing key picks: cancel, else no to all, else no, else "&Fermer".
TKxBDBouton BoutonDeFermeture(const TKxBDBoutons& ABoutons);
// The buttons a dialog of that kind shows: one "&Fermer" for alerts and
// information, the translated bits for the others.
TKxBDBoutons BoutonsDuGenre(TZkTMsgDlgType AGenre, Byte ABoutons);

using TRoutineAfficherBoiteMessage =
    std::function<Integer(bool AAfficher, const String& AMessage, const String& ATitre, TZkTMsgDlgType AGenre,
                          Byte ABoutons, void* AControle, Integer A7, Integer A8, Integer A9, bool AAfficherDeSuite)>;
using TRoutineAfficherMessageAvecDelai =
    std::function<void(const String& AMessage, const String& ATitre, Cardinal ADelai, TZkTMsgDlgType AGenre,
                       Byte ABoutons, Integer A6, bool AAfficherDeSuite)>;

// The routine variables (empty at start).
TRoutineAfficherBoiteMessage& RoutineAfficherBoiteMessage();
TRoutineAfficherMessageAvecDelai& RoutineAfficherMessageAvecDelai();

Integer AfficherBoiteMessage(bool AAfficher, const String& AMessage, const String& ATitre, TZkTMsgDlgType AGenre,
                             Byte ABoutons, void* AControle = nullptr, Integer A7 = 0, Integer A8 = 0, Integer A9 = 0,
                             bool AAfficherDeSuite = true);
void AfficherMessageAvecDelai(const String& AMessage, const String& ATitre, Cardinal ADelai, TZkTMsgDlgType AGenre,
                              Byte ABoutons, Integer A6 = 0, bool AAfficherDeSuite = true);

// The headless defaults.
Integer AfficherBoiteMessageSansEcran(bool AAfficher, const String& AMessage, const String& ATitre,
                                      TZkTMsgDlgType AGenre, Byte ABoutons, void* AControle, Integer A7, Integer A8,
                                      Integer A9, bool AAfficherDeSuite);
void AfficherMessageAvecDelaiSansEcran(const String& AMessage, const String& ATitre, Cardinal ADelai,
                                       TZkTMsgDlgType AGenre, Byte ABoutons, Integer A6, bool AAfficherDeSuite);
// True while no dialog routine is installed: no one can answer a question.
bool MessagesSansEcran();
// Both variables back to empty (tests).
void ReinitialiserRoutinesMessages();

// The interactive program's queue of waiting information messages, as the
// link's idle step reaches it: the number of messages on screen (0
// headless) and the showing of the oldest waiting one (nothing headless).
Integer NombreMessagesAffiches();
void AfficherLesMessages();
// Empty hooks restore the headless answers.
void InstallerCrochetsMessages(std::function<Integer()> ANombreMessagesAffiches,
                               std::function<void()> AAfficherLesMessages);

// A result's message, then, when it has sub-results at any depth, an empty
// line, "Détail :", an empty line and each descendant's message in
// pre-order, lines joined by CR LF. A nil result gives an empty text.
String ConstruireTexteResultat(const TRef<IResultat>& AResultat);
// That text in a box with one closing button (an alert for an error, an
// information otherwise), answering its result; a cancellation with
// AIgnorerAnnulation answers 1 without a box.
Integer AfficherTexteResultat(const TRef<IResultat>& AResultat, const String& ATitre, bool AIgnorerAnnulation);

}  // namespace core

#pragma once
// The dialogs behind the system's message routines. Only the interactive
// program installs them (InstallerMessagesBureau, at start-up, before the
// first message); the service and any run without a display keep the
// headless answers of core/BoiteMessage.h.
#include "core/BoiteMessage.h"

namespace desktop::widgets {

class TKxbsSkinData;

// Skin 1 of the registered skin manager, or none.
TKxbsSkinData* SkinDataDesMessages();

// AControle, when given, is a QWidget shown in the dialog in place of the
// texts and given back to its parent afterwards.
core::Integer AfficherBoiteMessageParDefaut(bool AAfficher, const core::String& AMessage, const core::String& ATitre,
                                            core::TZkTMsgDlgType AGenre, core::Byte ABoutons, void* AControle,
                                            core::Integer A7, core::Integer A8, core::Integer A9,
                                            bool AAfficherDeSuite);
void AfficherMessageAvecDelaiParDefaut(const core::String& AMessage, const core::String& ATitre, core::Cardinal ADelai,
                                       core::TZkTMsgDlgType AGenre, core::Byte ABoutons, core::Integer A6,
                                       bool AAfficherDeSuite);

// Stores both routines and the waiting-message hooks of the link.
void InstallerMessagesBureau();

}  // namespace desktop::widgets

#pragma once
// A port typed in place, over a cell of a skinned list or over a rectangle
// of any control: at most 30 characters, blanks dropped on confirmation,
// then checked by ValiderPort (which shows its own message). The value is
// replaced only when the text is accepted, so a refused one leaves the old
// value where it was.
#include <QRect>
#include <QWidget>

#include "core/Types.h"

namespace desktop::widgets {
class TKxSkinListe;
}

namespace desktop::screens {

// AProtocole: 0 UDP, 1 TCP, any other value none. AEntier: the entry takes
// digits only (else any text, a service name included). True when a value
// was typed and accepted.
bool SaisirPort(core::String& AValeur, core::Integer AProtocole, desktop::widgets::TKxSkinListe& AListe, core::Integer ACol,
                core::Integer ARow, bool AEntier = false);
bool SaisirPort(core::String& AValeur, core::Integer AProtocole, QWidget& AControle, const QRect& ARect,
                bool AEntier = false);

}  // namespace desktop::screens

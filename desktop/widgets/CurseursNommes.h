#pragma once
// The program's own mouse cursors under fixed numbers. Where the Windows
// original stored cursor handles in the screen's cursor table, a process-wide
// table maps each number to a QCursor made from the named picture of the
// resource module (fuchsia shows through) and its hot spot. The list
// controls count their use of it; the table is registered on first use and
// stays registered.
#include <QCursor>
#include <string_view>

#include "core/Types.h"

namespace desktop::widgets {

struct TCurseurNomme {
  std::string_view Nom;
  int Numero;
  int HotSpotX, HotSpotY;
};
inline constexpr int kNombreCurseursNommes = 31;
extern const TCurseurNomme kCurseursNommes[kNombreCurseursNommes];
// The right-click cursor, the lists' hint cursor.
inline constexpr int kCurseurClicDroit = 2;

// Registers the table when the counter is 0 (a name without picture leaves
// its number on the default cursor); counts one more user in every case.
void InscrireCurseursNommes();
// One user less; the cursors stay registered.
void RelacherCurseursNommes();
core::Integer NombreUtilisationsCurseurs();
// How many times the table was registered since the process began.
core::Integer NombreInscriptionsCurseurs();
// The cursor stored at a number; the default arrow when none is.
QCursor CurseurProgramme(int ANumero);
bool CurseurEnregistre(int ANumero);

// What a list control calls when it is made and when it goes.
inline void ChargerCurseurs() { InscrireCurseursNommes(); }
inline void LibererCurseurs() { RelacherCurseursNommes(); }

}  // namespace desktop::widgets

#pragma once
// The version record of a program and of a base: the application's name and
// four numbers (version, sub-version, release, sub-release). Comparisons look
// at the first N numbers (1 to 4, in that order); the name takes no part.
#include "core/ChaineCourte.h"
#include "core/Types.h"

namespace core {

struct TypeVersion {
  _TYPE_CHAINE_COURTE_ANSI<255> NomApplication;
  Cardinal NoVersion = 0;
  Cardinal NoSousVersion = 0;
  Cardinal NoRelease = 0;
  Cardinal NoSousRelease = 0;

  TypeVersion() = default;
  // The four numbers; the name is left empty.
  explicit TypeVersion(Cardinal AVersion, Cardinal ASousVersion = 0, Cardinal ARelease = 0, Cardinal ASousRelease = 0)
      : NoVersion(AVersion), NoSousVersion(ASousVersion), NoRelease(ARelease), NoSousRelease(ASousRelease) {}

  // Name and the four numbers cleared.
  void Initialiser();
  bool EgalA(const TypeVersion& AAutre, Integer N = 4) const;
  bool InferieurA(const TypeVersion& AAutre, Integer N = 4) const;
  bool InferieurOuEgalA(const TypeVersion& AAutre, Integer N = 4) const;
  // Strictly higher than the given numbers, compared on all four.
  bool SuperieurANumeros(Cardinal AVersion, Cardinal ASousVersion = 0, Cardinal ARelease = 0,
                         Cardinal ASousRelease = 0) const;
  // The name and a blank when asked, then the first N numbers joined by ".".
  String VersChaine(Integer N = 4, bool AAvecNom = false) const;

  Cardinal Numero(Integer AIndice) const;  // 0 = NoVersion ... 3 = NoSousRelease
};

// The running program's version: the base files and streams it writes
// carry it. The stored layouts are chosen against it (a base below 12.0
// reads as an old one), so it moves with the program's releases only, never
// for a layout change.
inline constexpr Cardinal kNoVersionProgramme = 12, kNoSousVersionProgramme = 0, kNoReleaseProgramme = 0,
                          kNoSousReleaseProgramme = 17;

}  // namespace core

#pragma once
// The product's report: no footer, portrait, the main establishment on the
// left of the header and the base's file name, debug frames after the
// application's print option; its progress display; and the unique display
// keys of a student and of a teacher.
#include "core/Progression.h"
#include "print/engine/Rapport.h"

namespace print::graphs {

class TRapportJq : public TRapport {
 public:
  TRapportJq();
  // The progress of core::CreerProgression (the desktop's window when it
  // installed its factory, else headless) with the option bits of the byte,
  // shown until ArreterProgression.
  void LancerProgression(uint8_t AOptions);
  void ArreterProgression();
  core::IProgression* Progression() const { return FProgression.Get(); }

 private:
  core::TRef<core::IProgression> FProgression;
};

class TCleUnique {
 public:
  TCleUnique() = delete;
  // The trimmed display name, then the separator and the birth date when
  // the student has one; empty for a missing student.
  static String StrEleve(core::Cardinal ANumeroEleve, const String& ASeparateur);
  // Name and first name without civility, trimmed; the separator is unused.
  static String StrProfesseur(core::Cardinal ANumeroProfesseur, const String& ASeparateur);
};

}  // namespace print::graphs

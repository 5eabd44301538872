#pragma once
// The application's option record: process-wide, read without lock by any
// code on the main thread, bound to its option file at start-up
// (OptionsWrapper.h). What each option changes belongs to the code that
// reads it.
#include "core/Types.h"

namespace app {

struct TypeOptionsApplication {
  bool debug = false;
  struct {
    bool actif = false;
  } VerificationSynchroRequete;
  struct {
    bool changementinterdit = false;
    bool enminutes = false;
  } sauvegardeserveur;
  bool AdmissionPostBac = true;
  bool IdentDevoirDansCommentaire = false;
  bool AfficherCoutSMS = false;
  bool TestHebergement = true;
  core::Integer TaillePaquetPourHebergement = 0;
  bool ImportGIBII = false;
};

TypeOptionsApplication& OptionsApplication();
// Back to the defaults (tests).
void ReinitialiserOptionsApplication();

}  // namespace app

#pragma once
// The application's option record ("Options Velmare"): process-wide, read
// without lock by any code on the main thread, loaded from its option file
// at start-up. What each option changes belongs to the code that reads it.
#include "core/Types.h"

namespace core {
class TDescriptionType;
}

namespace app {

struct TypeOptionsApplicationVerificationSynchro {
  bool actif = false;
};
struct TypeOptionsApplicationSauvegardeServeur {
  bool changementinterdit = false;
  bool enminutes = false;
};

struct TypeOptionsApplication {
  bool debug = false;
  TypeOptionsApplicationVerificationSynchro VerificationSynchroRequete;
  TypeOptionsApplicationSauvegardeServeur sauvegardeserveur;
  bool AdmissionPostBac = true;
  bool IdentDevoirDansCommentaire = false;
  bool AfficherCoutSMS = false;
  bool TestHebergement = true;
  core::Integer TaillePaquetPourHebergement = 0;
  bool ImportGIBII = false;
};

TypeOptionsApplication& OptionsApplication();
const TypeOptionsApplication& OptionsApplicationParDefaut();
// Back to the defaults (tests).
void ReinitialiserOptionsApplication();
const core::TDescriptionType& DescriptionDeOptions(TypeOptionsApplication*);

}  // namespace app

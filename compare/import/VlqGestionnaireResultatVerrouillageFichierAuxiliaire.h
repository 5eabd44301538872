#pragma once
// The lock handler of the auxiliary teacher base the import opens: it
// raises like its parent and never shows a message.
#include "compare/import/VlqGestionnaireResultatVerrouillageFichier.h"

namespace compare::import {

class TGestionnaireResultatVerrouillageFichierAuxiliaire : public TGestionnaireResultatVerrouillageFichier {
 public:
  [[noreturn]] void GestionEchecVerrouillage(objectdb::TNetBase& ANetBase, objectdb::TypeModeOuvertureFichier AModeOuverture,
                                             const std::vector<String>& AListeFichierEnEchec,
                                             objectdb::TypeModeOuvertureFichier AModeSuivant) override;
};

}  // namespace compare::import

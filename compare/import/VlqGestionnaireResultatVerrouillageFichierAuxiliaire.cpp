#include "compare/import/VlqGestionnaireResultatVerrouillageFichierAuxiliaire.h"

namespace compare::import {

void TGestionnaireResultatVerrouillageFichierAuxiliaire::GestionEchecVerrouillage(
    objectdb::TNetBase& ANetBase, objectdb::TypeModeOuvertureFichier, const std::vector<String>& AListeFichierEnEchec,
    objectdb::TypeModeOuvertureFichier) {
  LeverExceptionVerrouillage(ANetBase, AListeFichierEnEchec, false);
}

}  // namespace compare::import

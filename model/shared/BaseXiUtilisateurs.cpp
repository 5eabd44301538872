#include "model/shared/BaseXiUtilisateurs.h"

namespace model::shared {

TBaseXiUtilisateurs::TBaseXiUtilisateurs(Cardinal ARangBase, TypeModeBaseUtilisateur AMode)
    : objectdb::TBaseXi(ARangBase), FMode(AMode) {
  Construire();
}

void TBaseXiUtilisateurs::InstancierTables() {
  FProfilServeur = Ajouter(std::make_unique<TXiProfilServeur>());
  FUtilisateur = Ajouter(std::make_unique<TXiUtilisateur>());
  FGroupeUtilisateurs = Ajouter(std::make_unique<TXiGroupeUtilisateurs>());
  FAffectationUtilisateur =
      Ajouter(std::make_unique<TXiAffectationUtilisateur>(FGroupeUtilisateurs, FProfilServeur, FUtilisateur));
}

}  // namespace model::shared

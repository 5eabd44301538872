// The bodies of the tables' test base, compiled once per test binary: each
// table's constructor is instantiated here rather than in every test unit.
#include "model/shared/EssaiTables_test.h"

#include <memory>

namespace model::shared::essai {

TBaseAvecAdresses::TBaseAvecAdresses() : TBaseXi(0) {}

void TBaseAvecAdresses::InstancierAdresses() {
  Departements = Ajouter(std::make_unique<TXiDepartement>());
  Pays = Ajouter(std::make_unique<TXiPays>());
  Villes = Ajouter(std::make_unique<TXiVille>(Departements));
  Civilites = Ajouter(std::make_unique<TXiCivilite>());
  Coordonnees = Ajouter(std::make_unique<TXiCoordonnees>(Departements, Pays, Villes));
  Authentifiants = Ajouter(std::make_unique<TXiAuthentifiant>());
}

}  // namespace model::shared::essai

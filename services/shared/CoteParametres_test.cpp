// The bodies of the parameter services' two sides, compiled once per test
// binary.
#include "services/shared/CoteParametres_test.h"

namespace services::shared::essai {

TCoteParametres::TCoteParametres() { Net.SetBaseXi(Base.get()); }

TCoteParametres::~TCoteParametres() {
  Liste.Vider();
  Net.SetBaseXi(nullptr);
}

void TCoteParametres::CreerServices() {
  CreerService<TServiceParametresGrille>(&Liste, Base.get(), &Net);
  CreerService<TServiceParametresRessources>(&Liste, Base.get(), &Net);
}

TParametresADistance::TParametresADistance() {
  serverlink::DeclarerClassesProxies();
  serverlink::DeclarerOrdresLien();
  Serveur.CreerServices();
  Bouclage.Relier(Serveur, Client);
}

}  // namespace services::shared::essai

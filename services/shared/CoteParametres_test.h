#pragma once
// One side of the parameter services' loopback tests: a product base, its
// stored base and its list; the serving side also holds the grid and
// resource services.
#include <memory>

#include "model/queries/BaseXiVlq.h"
#include "objectdb/BaseJouet_test.h"
#include "serverlink/InvocationService.h"
#include "serverlink/OrdreDeclencherException.h"
#include "services/shared/Bouclage_test.h"
#include "services/shared/ImplServiceQdr_ParametresGrille.h"
#include "services/shared/ImplServiceQdr_ParametresRessources.h"

namespace services::shared::essai {

struct TCoteParametres {
  TCoteParametres();
  ~TCoteParametres();
  void CreerServices();

  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
  objectdb::jouet::TBaseJouet Net;
  objectdb::TListeProxiesServicesInvocables Liste{false};
};

// A client side whose list reaches the serving side's services.
struct TParametresADistance {
  TParametresADistance();
  template <class I>
  core::TRef<I> Distant() {
    return model::contracts::Acceder<I>(Client.Liste);
  }

  TCoteParametres Serveur, Client;
  services::essai::TBouclage Bouclage;
};

}  // namespace services::shared::essai

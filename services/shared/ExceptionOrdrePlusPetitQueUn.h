#pragma once
// Raised when a competence pillar would be created with an order below 1
// (other than the special -99); it has no text of its own and crosses the
// network by its class.
#include "core/Resultat.h"

namespace services::shared {

class EOrdrePlusPetitQueUn : public core::EExceptionSerialisable {
  QUORVEL_CLASSE(EOrdrePlusPetitQueUn, core::EExceptionSerialisable)

 public:
  using core::EExceptionSerialisable::EExceptionSerialisable;
};

// Its class known to the network layer (done at start-up too).
void DeclarerExceptionOrdrePlusPetitQueUn();

}  // namespace services::shared

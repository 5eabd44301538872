#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read and owns it; its questions come with that work.
#include <vector>

#include "objectdb/BaseXi.h"
#include "objectdb/ConventionTable.h"

namespace model::params {
class TArticlesSupprimes;
class TCompteurIdentBaseDOrigine;
}  // namespace model::params

namespace model::queries {

class TRequeteSuppressionArticleBrisquet : public objectdb::TRequetesXi, public objectdb::TMarqueProvisoire {
 public:
  TRequeteSuppressionArticleBrisquet(std::vector<objectdb::TXi*> /*ATables*/,
                                     model::params::TCompteurIdentBaseDOrigine* /*ACompteurIdent*/,
                                     model::params::TArticlesSupprimes* /*AArticlesSupprimes*/) {}
};

}  // namespace model::queries

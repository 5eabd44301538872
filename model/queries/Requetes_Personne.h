#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read and owns it; its questions come with that work.
#include "objectdb/BaseXi.h"
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiInspecteurPedagogique;
class TXiPersonnel;
class TXiProfesseur;
class TXiResponsable;
}  // namespace model::shared

namespace model::queries {

class TRequetesCoordonnees;

class TRequetesPersonne : public objectdb::TRequetesXi, public objectdb::TMarqueProvisoire {
 public:
  TRequetesPersonne(model::shared::TXiProfesseur* /*ATableProfesseur*/,
                    model::shared::TXiResponsable* /*ATableResponsable*/,
                    model::shared::TXiPersonnel* /*ATablePersonnel*/,
                    model::shared::TXiInspecteurPedagogique* /*ATableInspecteurPedagogique*/,
                    model::queries::TRequetesCoordonnees* /*ARequetesCoordonnees*/) {}
};

}  // namespace model::queries

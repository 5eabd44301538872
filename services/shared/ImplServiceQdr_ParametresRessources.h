#pragma once
// The service of the naming of generated class parts and groups and of a
// teacher's default working-time share: each operation builds the set's
// value from its arguments and hands it to the set.
#include <vector>

#include "model/contracts/Contrats.h"
#include "model/params/ParametresQdr_Ressources.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

// The contract's dynamic pattern: one naming option a byte.
using TDynTypePatternNommageGroupe = std::vector<model::params::TEnumOptionsNomGroupe>;

class TServiceParametresRessources : public TServiceMarvixDe<model::contracts::IServiceParametresRessources> {
 public:
  using TServiceMarvixDe<model::contracts::IServiceParametresRessources>::TServiceDe;
  void ModifierNommageParties(bool APrefixerAvecClasse, bool APrefixerAvecMatiere, const core::String& APrefixeStd,
                              const core::String& APrefixeDedoublement, const core::String& ANomPartieFille,
                              const core::String& ANomPartieGarcon, const core::String& ANomPartie1Tiers,
                              const core::String& ANomPartie2Tiers, const core::String& APartitionDedoublement,
                              const core::String& APartitionUnTiersDeuxTiers,
                              const core::String& APartitionGarconsFilles, const core::String& APartitionArbitraire,
                              bool APrefixerPartiesDblAvecClasse, const core::String& ASuffixePartiesDbl) override;
  // The pattern's values fill the set's four places in order, the places
  // left over empty; a pattern longer than four or holding a value that is
  // no naming option is refused (core::EResultat) and changes nothing.
  void ModifierNommageGroupes(const TDynTypePatternNommageGroupe& APatternNommageGroupe,
                              const core::String& ASuffixeNom) override;
  void ModifierQuotiteProfesseurParDefaut(double AValeurQuotiteProfesseurParDefaut) override;
};

}  // namespace services::shared

#pragma once
// The length of the longest yearly appraisal, overall or of a service, in
// UTF-16 code units (0 when none). Holds the table, owns nothing.
#include "model/assessment/TableVlq_AppreciationAnnuelle.h"
#include "model/queries/Requetes_Appreciation.h"

namespace model::queries {

class TRequetesAppreciationAnnuelle : public objectdb::TRequetesXi {
 public:
  explicit TRequetesAppreciationAnnuelle(model::assessment::TXiAppreciationAnnuelle* AXiAppreciationAnnuelle)
      : FXiAppreciationAnnuelle(AXiAppreciationAnnuelle) {}

  core::Cardinal TailleMaxPlusGrandeAppreciationAnnuelleGenerale() const { return TailleMax(false); }
  core::Cardinal TailleMaxPlusGrandeAppreciationAnnuelleProf() const { return TailleMax(true); }

 private:
  core::Cardinal TailleMax(bool AAvecService) const;

  model::assessment::TXiAppreciationAnnuelle* FXiAppreciationAnnuelle;  // not owned
};

}  // namespace model::queries

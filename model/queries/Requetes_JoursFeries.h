#pragma once
// The holiday table behind the places' holiday question.
#include "model/assessment/TableVlq_JourFerie.h"
#include "model/queries/Requetes_Places.h"

namespace model::queries {

class TJoursFeriesDeTable : public TJoursFeries {
 public:
  explicit TJoursFeriesDeTable(const model::assessment::TXiJourFerie* ATableJourFerie)
      : FTableJourFerie(ATableJourFerie) {}
  bool CEstUnFerie(TDateTime ADate) const override { return FTableJourFerie && FTableJourFerie->CEstUnFerie(ADate); }

 private:
  const model::assessment::TXiJourFerie* FTableJourFerie;  // not owned
};

}  // namespace model::queries

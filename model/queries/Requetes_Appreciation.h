#pragma once
// The length of the longest appraisal of each kind, so that report layouts
// and input fields can be sized. Lengths are in UTF-16 code units; 0 when
// no row qualifies. Holds the table, owns nothing.
#include "model/assessment/TableVlq_Appreciation.h"
#include "objectdb/BaseXi.h"

namespace model::queries {

namespace detail {
// The longest text of AChamp among the rows ARetenue keeps, all rows walked
// in creation order.
template <class TTable, class TRetenue>
core::Cardinal TailleMaxTexte(const TTable& ATable, core::String TTable::TypeArticle::*AChamp, TRetenue&& ARetenue) {
  size_t r = 0;
  for (core::Cardinal n : ATable) {
    const auto& ligne = *ATable.Lire(n);
    if (ARetenue(ligne) && (ligne.*AChamp).size() > r) r = (ligne.*AChamp).size();
  }
  return static_cast<core::Cardinal>(r);
}
}  // namespace detail

class TRequetesAppreciation : public objectdb::TRequetesXi {
 public:
  explicit TRequetesAppreciation(model::assessment::TXiAppreciation* AXiAppreciation)
      : FXiAppreciation(AXiAppreciation) {}

  // The overall appraisals of the report card's council columns (ranks 1 to 6).
  core::Cardinal TailleMaxPlusGrandeAppreciationBulletinConseil() const;
  // The overall appraisal of rank 7, the education counsellor's.
  core::Cardinal TailleMaxPlusGrandeAppreciationBulletinCPE() const;
  // A service's appraisals of the report card (any rank but 0).
  core::Cardinal TailleMaxPlusGrandeAppreciationBulletinProf() const;
  // The mark report's appraisals (rank 0), overall or of a service.
  core::Cardinal TailleMaxPlusGrandeAppreciationReleveGenerale() const;
  core::Cardinal TailleMaxPlusGrandeAppreciationReleveProf() const;

 private:
  template <class TRetenue>
  core::Cardinal TailleMax(TRetenue&& ARetenue) const {
    return detail::TailleMaxTexte(*FXiAppreciation, &model::assessment::TypeAppreciation::Intitule,
                                  std::forward<TRetenue>(ARetenue));
  }

  model::assessment::TXiAppreciation* FXiAppreciation;  // not owned
};

}  // namespace model::queries

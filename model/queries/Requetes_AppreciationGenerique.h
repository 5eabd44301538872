#pragma once
// The length of the longest ready-made appraisal text serving each kind of
// appraisal, by the kind of its family, in UTF-16 code units (0 when none).
// A text whose family is gone serves none. Holds the tables, owns nothing.
#include "model/assessment/TableVlq_AppreciationGenerique.h"
#include "model/queries/Requetes_Appreciation.h"

namespace model::queries {

class TRequetesAppreciationGenerique : public objectdb::TRequetesXi {
 public:
  using G = model::assessment::TypeGenreFamilleGenerique;
  using TEnsembleGenres = core::TEnsemble<G, 0, static_cast<int>(G::FG_Annuelle)>;

  TRequetesAppreciationGenerique(model::assessment::TXiAppreciationGenerique* AXiAppreciationGenerique,
                                 model::assessment::TXiFamilleGenerique* AXiFamilleGenerique)
      : FXiAppreciationGenerique(AXiAppreciationGenerique), FXiFamilleGenerique(AXiFamilleGenerique) {}

  // Attendance, autonomy, overall, request, opinion and decision families.
  core::Cardinal TailleMaxPlusGrandeAppreciationGeneriqueBulletinConseil() const;
  core::Cardinal TailleMaxPlusGrandeAppreciationGeneriqueBulletinCPE() const;
  // Behaviour, progress and advice families.
  core::Cardinal TailleMaxPlusGrandeAppreciationGeneriqueBulletinProf() const;
  core::Cardinal TailleMaxPlusGrandeAppreciationGeneriqueBilanGeneral() const;

 private:
  core::Cardinal TailleMax(const TEnsembleGenres& AGenres) const;

  model::assessment::TXiAppreciationGenerique* FXiAppreciationGenerique;  // not owned
  model::assessment::TXiFamilleGenerique* FXiFamilleGenerique;            // not owned
};

}  // namespace model::queries

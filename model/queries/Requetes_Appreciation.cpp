#include "model/queries/Requetes_Appreciation.h"

namespace model::queries {

using model::assessment::TypeAppreciation;

core::Cardinal TRequetesAppreciation::TailleMaxPlusGrandeAppreciationBulletinConseil() const {
  return TailleMax([](const TypeAppreciation& A) { return A.NumeroService == 0 && A.Rang >= 1 && A.Rang <= 6; });
}

core::Cardinal TRequetesAppreciation::TailleMaxPlusGrandeAppreciationBulletinCPE() const {
  return TailleMax([](const TypeAppreciation& A) { return A.NumeroService == 0 && A.Rang == 7; });
}

core::Cardinal TRequetesAppreciation::TailleMaxPlusGrandeAppreciationBulletinProf() const {
  return TailleMax([](const TypeAppreciation& A) { return A.NumeroService != 0 && A.Rang != 0; });
}

core::Cardinal TRequetesAppreciation::TailleMaxPlusGrandeAppreciationReleveGenerale() const {
  return TailleMax([](const TypeAppreciation& A) { return A.NumeroService == 0 && A.Rang == 0; });
}

core::Cardinal TRequetesAppreciation::TailleMaxPlusGrandeAppreciationReleveProf() const {
  return TailleMax([](const TypeAppreciation& A) { return A.NumeroService != 0 && A.Rang == 0; });
}

}  // namespace model::queries

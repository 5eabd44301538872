#include "model/queries/RequetesVisu_MaitreDeStage.h"

#include "model/queries/RequetesVisu_Entreprise.h"

namespace model::queries {

String TRequetesVisuMaitreDeStage::StrTelFixe(const TypeMaitreDeStage& M, bool A) const {
  return TelephoneAffiche(M.TelephoneFixe, A);
}
String TRequetesVisuMaitreDeStage::StrTelFixe(Cardinal N, bool A) const {
  const TypeMaitreDeStage* m = Ligne(N);
  return m ? StrTelFixe(*m, A) : String();
}
String TRequetesVisuMaitreDeStage::StrTelPortable(const TypeMaitreDeStage& M, bool A) const {
  return TelephoneAffiche(M.TelephonePortable.Numero, A);
}
String TRequetesVisuMaitreDeStage::StrTelPortable(Cardinal N, bool A) const {
  const TypeMaitreDeStage* m = Ligne(N);
  return m ? StrTelPortable(*m, A) : String();
}
String TRequetesVisuMaitreDeStage::StrEmail(Cardinal N) const {
  const TypeMaitreDeStage* m = Ligne(N);
  return m ? model::shared::Rogner(m->EMail) : String();
}

}  // namespace model::queries

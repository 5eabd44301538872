#include "services/shared/ImplServiceQdr_NatureSupport.h"

#include "model/shared/TableQdr_Professeur.h"

namespace services::shared {

ms::TXiNatureSupport& TServiceNatureSupport::Table() const { return *BaseQdrDe(FBaseXiQDR).XiNatureSupport(); }

TRef<core::IResultat> TServiceNatureSupport::OterDesProfesseurs(mc::IServiceProfesseur& AService,
                                                   const core::TCardinalDynArray& AProfesseurs) const {
  return AService.ModifierNatureSupportTableau(AProfesseurs, 0, TypeOptionOperationTableau::OOT_AnnulerSiErreur);
}

core::TCardinalDynArray TServiceNatureSupport::ProfesseursDe(Cardinal ANumero) const {
  return ProfesseursOu(&ms::TypeProfesseur::NumeroNatureSupport, ANumero);
}

}  // namespace services::shared

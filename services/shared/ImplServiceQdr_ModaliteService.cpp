#include "services/shared/ImplServiceQdr_ModaliteService.h"

#include "model/shared/TableQdr_Professeur.h"

namespace services::shared {

ms::TXiModaliteService& TServiceModaliteService::Table() const { return *BaseQdrDe(FBaseXiQDR).XiModaliteService(); }

TRef<core::IResultat> TServiceModaliteService::OterDesProfesseurs(mc::IServiceProfesseur& AService,
                                                   const core::TCardinalDynArray& AProfesseurs) const {
  return AService.ModifierModaliteServiceTableau(AProfesseurs, 0, TypeOptionOperationTableau::OOT_AnnulerSiErreur);
}

core::TCardinalDynArray TServiceModaliteService::ProfesseursDe(Cardinal ANumero) const {
  return ProfesseursOu(&ms::TypeProfesseur::NumeroModaliteService, ANumero);
}

}  // namespace services::shared

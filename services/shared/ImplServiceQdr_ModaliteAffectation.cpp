#include "services/shared/ImplServiceQdr_ModaliteAffectation.h"

#include "model/shared/TableQdr_Professeur.h"

namespace services::shared {

ms::TXiModaliteAffectation& TServiceModaliteAffectation::Table() const { return *BaseQdrDe(FBaseXiQDR).XiModaliteAffectation(); }

TRef<core::IResultat> TServiceModaliteAffectation::OterDesProfesseurs(mc::IServiceProfesseur& AService,
                                                   const core::TCardinalDynArray& AProfesseurs) const {
  return AService.ModifierModaliteAffectationTableau(AProfesseurs, 0, TypeOptionOperationTableau::OOT_AnnulerSiErreur);
}

core::TCardinalDynArray TServiceModaliteAffectation::ProfesseursDe(Cardinal ANumero) const {
  return ProfesseursOu(&ms::TypeProfesseur::NumeroModaliteAffectation, ANumero);
}

}  // namespace services::shared

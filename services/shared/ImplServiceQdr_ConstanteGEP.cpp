#include "services/shared/ImplServiceQdr_ConstanteGEP.h"

#include "model/shared/TableQdr_ConstanteGEP.h"

namespace services::shared {

void TServiceConstanteGEP::CreerSurModele(const mc::TypeConstanteGEP& AConstanteGEP, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(), LigneQdrDe<ms::TypeConstanteGEP>(AConstanteGEP));
}

void TServiceConstanteGEP::ModifierNombreSemainesAnnuelles(Cardinal ANumeroConstanteGEP,
                                                           Cardinal ANombreSemainesAnnuelles) {
  ModifierArticle(Table(), ANumeroConstanteGEP,
                  [&](ms::TypeConstanteGEP& c) { c.NombreSemainesAnnuelles = ANombreSemainesAnnuelles; });
}

void TServiceConstanteGEP::Supprimer(Cardinal ANumeroConstanteGEP) {
  VerifierReference(Table(), ANumeroConstanteGEP, false);
  EnTransaction(*this, [&] { Table().DetruireCS(ANumeroConstanteGEP); });
}

TRef<core::IResultat> TServiceConstanteGEP::SupprimerTableau(const core::TCardinalDynArray& ATableauConstantesGEP,
                                                             TypeOptionOperationTableau AOption) {
  return shared::SupprimerTableau(Table(), ATableauConstantesGEP, AOption, [&](Cardinal n) { Supprimer(n); });
}

TRef<core::IResultat> TServiceConstanteGEP::SupprimerToutes(TypeOptionOperationTableau AOption) {
  return SupprimerTableau(Table().NumerosArticles(), AOption);
}

}  // namespace services::shared

#include "services/shared/ImplServiceQdr_Contrat.h"

#include "model/shared/TableQdr_Contrat.h"
#include "services/shared/ReferencesQdr.h"

namespace services::shared {

using model::shared::TypeContrat;

namespace {

model::shared::TXiContrat& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiContrat(); }

}  // namespace

void TServiceContrat::CreerSurModele(const mc::TypeContrat& AContrat, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiQDR), LigneDe<TypeContrat>(AContrat));
}

void TServiceContrat::Creer(const core::String& ACode, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(FBaseXiQDR), [&](TypeContrat& c) { c.Code = ACode; });
}

void TServiceContrat::Supprimer(Cardinal ANumeroContrat) {
  SupprimerArticle(*this, Table(FBaseXiQDR), ANumeroContrat, [] {});
}

}  // namespace services::shared

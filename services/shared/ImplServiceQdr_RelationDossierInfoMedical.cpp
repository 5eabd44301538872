#include "services/shared/ImplServiceQdr_RelationDossierInfoMedical.h"

#include "model/shared/TableQdr_DossierMedical.h"
#include "model/shared/TableQdr_InfoMedicale.h"
#include "model/shared/TableQdr_RelationDossierInfoMedical.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::shared {

using TypeLien = model::shared::TypeRelationDossierInfoMedical;
using TService = TServiceRelationDossierInfoMedical;

namespace {

model::shared::TXiRelationDossierInfoMedical& Table(objectdb::TBaseXi* ABase) {
  return *BaseQdr(ABase).XiRelationDossierInfoMedical();
}

}  // namespace

TService::TRes TService::CreerSurModele(const mc::TypeRelationDossierInfoMedical& ARelation, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiQDR), LigneQdrDe<TypeLien>(ARelation));
  return {};
}

TService::TRes TService::Creer(Cardinal ANumeroDossierMedical, Cardinal ANumeroInfoMedicale, Cardinal& ANumeroCree) {
  auto& b = BaseQdr(FBaseXiQDR);
  b.XiDossierMedical()->VerifierReference(ANumeroDossierMedical, false);
  b.XiInfoMedicale()->VerifierReference(ANumeroInfoMedicale, false);
  ANumeroCree = CreerArticle(Table(FBaseXiQDR), [&](TypeLien& l) {
    l.NumeroDossierMedical = ANumeroDossierMedical;
    l.NumeroInfoMedicale = ANumeroInfoMedicale;
  });
  return {};
}

TService::TRes TService::CreerTableau(Cardinal ANumeroDossierMedical, const TNumeros& ATableauInfoMedicale,
                                      TOption AOption) {
  auto& b = BaseQdr(FBaseXiQDR);
  b.XiDossierMedical()->VerifierReference(ANumeroDossierMedical, false);
  return OperationTableau(TypeResultatTableau::Creation, b.XiInfoMedicale(), ATableauInfoMedicale, AOption,
                          [&](Cardinal info) {
                            Cardinal cree = 0;
                            return Creer(ANumeroDossierMedical, info, cree);
                          });
}

TService::TRes TService::ModifierDateRappel(Cardinal ANumeroRelation, core::TDateTime ADateRappel) {
  ModifierArticle(Table(FBaseXiQDR), ANumeroRelation, [&](TypeLien& l) { l.DateRappel = ADateRappel; });
  return {};
}

TService::TRes TService::Supprimer(Cardinal ANumeroRelation) {
  auto& table = Table(FBaseXiQDR);
  table.VerifierReference(ANumeroRelation, false);
  table.DetruireCS(ANumeroRelation);
  return {};
}

TService::TRes TService::SupprimerTableau(const TNumeros& ATableauRelations, TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiQDR), ATableauRelations, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::shared

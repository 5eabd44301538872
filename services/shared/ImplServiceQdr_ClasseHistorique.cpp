#include "services/shared/ImplServiceQdr_ClasseHistorique.h"

#include "model/shared/TableQdr_ClasseHistorique.h"
#include "services/shared/CascadesQdr.h"
#include "services/shared/FormesOperations.h"

namespace services::shared {

namespace {
model::shared::TXiClasseHistorique& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiClasseHistorique(); }
}  // namespace

TRef<core::IResultat> TServiceClasseHistorique::Creer(const String& ANom, Cardinal ANumeroNiveau,
                                                      Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(FBaseXiQDR), [&](model::shared::TypeClasseHistorique& c) {
    c.Nom = ANom;
    c.NumeroNiveau = ANumeroNiveau;
  });
  return {};
}

TRef<core::IResultat> TServiceClasseHistorique::Supprimer(Cardinal ANumeroClasseHistorique) {
  VerifierSupprimable(Table(FBaseXiQDR), ANumeroClasseHistorique);
  Table(FBaseXiQDR).DetruireCS(ANumeroClasseHistorique);
  return {};
}

TRef<core::IResultat> TServiceClasseHistorique::SupprimerTableau(
    const core::TCardinalDynArray& ATableauClassesHistoriques, objectdb::TypeOptionOperationTableau AOption) {
  return shared::SupprimerTableau(Table(FBaseXiQDR), ATableauClassesHistoriques, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::shared

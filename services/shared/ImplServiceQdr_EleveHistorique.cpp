#include "services/shared/ImplServiceQdr_EleveHistorique.h"

#include "model/shared/TableQdr_EleveHistorique.h"
#include "services/shared/CascadesQdr.h"
#include "services/shared/FormesOperations.h"

namespace services::shared {

namespace {
model::shared::TXiEleveHistorique& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiEleveHistorique(); }
}  // namespace

TRef<core::IResultat> TServiceEleveHistorique::Creer(const String& ANom, const String& APrenom,
                                                     core::TDateTime ADateDeNaissance, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(FBaseXiQDR), [&](model::shared::TypeEleveHistorique& e) {
    e.Nom = ANom;
    e.Prenom = APrenom;
    e.DateDeNaissance = ADateDeNaissance;
  });
  return {};
}

TRef<core::IResultat> TServiceEleveHistorique::Supprimer(Cardinal ANumeroEleveHistorique) {
  VerifierSupprimable(Table(FBaseXiQDR), ANumeroEleveHistorique);
  Table(FBaseXiQDR).DetruireCS(ANumeroEleveHistorique);
  return {};
}

TRef<core::IResultat> TServiceEleveHistorique::SupprimerTableau(
    const core::TCardinalDynArray& ATableauElevesHistoriques, objectdb::TypeOptionOperationTableau AOption) {
  return shared::SupprimerTableau(Table(FBaseXiQDR), ATableauElevesHistoriques, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::shared

#include "services/shared/ImplServiceQdr_RegimeSortie.h"

#include "model/shared/TableQdr_RegimeSortie.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::shared {

using model::shared::TypeRegimeSortie;

namespace {

model::shared::TXiRegimeSortie& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiRegimeSortie(); }

}  // namespace

void TServiceRegimeSortie::CreerSurModele(const mc::TypeRegimeSortie& ARegimeSortie, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiQDR), LigneQdrDe<TypeRegimeSortie>(ARegimeSortie));
}

void TServiceRegimeSortie::Creer(const core::String& ACode, const core::String& ADescription, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(FBaseXiQDR), [&](TypeRegimeSortie& r) {
    r.Code = ACode;
    r.Description = ADescription;
  });
}

void TServiceRegimeSortie::ModifierCode(Cardinal ANumeroRegimeSortie, const core::String& ACode) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroRegimeSortie, [&](TypeRegimeSortie& r) { r.Code = ACode; });
}

void TServiceRegimeSortie::ModifierDescription(Cardinal ANumeroRegimeSortie, const core::String& ADescription) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroRegimeSortie,
                            [&](TypeRegimeSortie& r) { r.Description = ADescription; });
}

void TServiceRegimeSortie::Supprimer(Cardinal ANumeroRegimeSortie) {
  auto& table = Table(FBaseXiQDR);
  table.VerifierReference(ANumeroRegimeSortie, false);
  VerifierSupprimable(table, ANumeroRegimeSortie);
  table.DetruireCS(ANumeroRegimeSortie);
}

core::TRef<core::IResultat> TServiceRegimeSortie::SupprimerTableau(const core::TCardinalDynArray& ATableauRegimesSortie,
                                                                   TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiQDR), ATableauRegimesSortie, AOption,
                                  [&](Cardinal n) { Supprimer(n); });
}

}  // namespace services::shared

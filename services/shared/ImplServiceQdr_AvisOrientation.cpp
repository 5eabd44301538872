#include "services/shared/ImplServiceQdr_AvisOrientation.h"

#include "model/shared/TableQdr_AvisOrientation.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::shared {

using model::shared::TypeAvisOrientation;

namespace {
model::shared::TXiAvisOrientation& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiAvisOrientation(); }
}  // namespace

TServiceAvisOrientation::TRes TServiceAvisOrientation::CreerSurModele(const mc::TypeAvisOrientation& AAvisOrientation,
                                                                      Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiQDR), LigneDe<TypeAvisOrientation>(AAvisOrientation));
  return {};
}

TServiceAvisOrientation::TRes TServiceAvisOrientation::Creer(const core::String& ALibelle, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(FBaseXiQDR), [&](TypeAvisOrientation& a) { a.Libelle = ALibelle; });
  return {};
}

TServiceAvisOrientation::TRes TServiceAvisOrientation::ModifierLibelle(Cardinal ANumeroAvisOrientation,
                                                                       const core::String& ALibelle) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroAvisOrientation,
                            [&](TypeAvisOrientation& a) { a.Libelle = ALibelle; });
  return {};
}

TServiceAvisOrientation::TRes TServiceAvisOrientation::Supprimer(Cardinal ANumeroAvisOrientation) {
  auto& table = Table(FBaseXiQDR);
  VerifierSupprimable(table, ANumeroAvisOrientation);
  table.DetruireCS(ANumeroAvisOrientation);
  return {};
}

TServiceAvisOrientation::TRes TServiceAvisOrientation::SupprimerTableau(
    const core::TCardinalDynArray& ATableauAvisOrientation, TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiQDR), ATableauAvisOrientation, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::shared

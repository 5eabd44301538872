#include "services/shared/ImplServiceQdr_FonctionEntreprise.h"

#include "model/shared/TableQdr_FonctionEntreprise.h"
#include "services/shared/ReferencesQdr.h"

namespace services::shared {

using model::shared::TypeFonctionEntreprise;

namespace {

model::shared::TXiFonctionEntreprise& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiFonctionEntreprise(); }

}  // namespace

TServiceFonctionEntreprise::TRes TServiceFonctionEntreprise::Creer(const core::String& ANom, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(FBaseXiQDR), [&](TypeFonctionEntreprise& f) { f.Nom = ANom; });
  return {};
}

TServiceFonctionEntreprise::TRes TServiceFonctionEntreprise::ModifierNom(Cardinal ANumeroFonctionEntreprise,
                                                                         const core::String& ANom) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroFonctionEntreprise, [&](TypeFonctionEntreprise& f) { f.Nom = ANom; });
  return {};
}

TServiceFonctionEntreprise::TRes TServiceFonctionEntreprise::Supprimer(Cardinal ANumeroFonctionEntreprise) {
  SupprimerArticle(*this, Table(FBaseXiQDR), ANumeroFonctionEntreprise, [] {});
  return {};
}

TServiceFonctionEntreprise::TRes TServiceFonctionEntreprise::SupprimerTableau(
    const core::TCardinalDynArray& ATableauFonctionsEntreprise, TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiQDR), ATableauFonctionsEntreprise, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::shared

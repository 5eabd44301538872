#include "services/shared/ImplServiceQdr_FonctionPersonnel.h"

#include "model/shared/TableQdr_FonctionPersonnel.h"
#include "model/shared/Type_GenreFonctionPersonnel.h"
#include "services/shared/ReferencesQdr.h"

namespace services::shared {

using model::shared::TypeFonctionPersonnel;
using model::shared::TypeGenreFonctionPersonnel;

namespace {

model::shared::TXiFonctionPersonnel& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiFonctionPersonnel(); }

}  // namespace

TServiceFonctionPersonnel::TRes TServiceFonctionPersonnel::CreerSurModele(
    const mc::TypeFonctionPersonnel& AFonctionPersonnel, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiQDR), LigneDe<TypeFonctionPersonnel>(AFonctionPersonnel));
  return {};
}

TServiceFonctionPersonnel::TRes TServiceFonctionPersonnel::Creer(const core::String& ANom,
                                                                 mc::TypeGenreFonctionPersonnel AGenreFonction,
                                                                 Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(FBaseXiQDR), [&](TypeFonctionPersonnel& f) {
    f.Nom = ANom;
    f.GenreFonction = static_cast<TypeGenreFonctionPersonnel>(AGenreFonction);
  });
  return {};
}

TServiceFonctionPersonnel::TRes TServiceFonctionPersonnel::ModifierNom(Cardinal ANumeroFonctionPersonnel,
                                                                       const core::String& ANom) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroFonctionPersonnel, [&](TypeFonctionPersonnel& f) { f.Nom = ANom; });
  return {};
}

TServiceFonctionPersonnel::TRes TServiceFonctionPersonnel::ModifierGenre(Cardinal ANumeroFonctionPersonnel,
                                                                         mc::TypeGenreFonctionPersonnel AGenreFonction) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroFonctionPersonnel, [&](TypeFonctionPersonnel& f) {
    f.GenreFonction = static_cast<TypeGenreFonctionPersonnel>(AGenreFonction);
  });
  return {};
}

TServiceFonctionPersonnel::TRes TServiceFonctionPersonnel::Supprimer(Cardinal ANumeroFonctionPersonnel) {
  auto& table = Table(FBaseXiQDR);
  VerifierSupprimable(table, ANumeroFonctionPersonnel);
  table.DetruireCS(ANumeroFonctionPersonnel);
  return {};
}

TServiceFonctionPersonnel::TRes TServiceFonctionPersonnel::SupprimerTableau(
    const core::TCardinalDynArray& ATableauFonctionPersonnels, TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiQDR), ATableauFonctionPersonnels, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::shared

#include "services/shared/ImplServiceQdr_GenreEtablissement.h"

#include "model/shared/TableQdr_Etablissement.h"
#include "model/shared/TableQdr_GenreEtablissement.h"
#include "services/shared/ReferencesQdr.h"

namespace services::shared {

using model::shared::TypeGenreEtablissement;

namespace {

model::shared::TXiGenreEtablissement& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiGenreEtablissement(); }

}  // namespace

void TServiceGenreEtablissement::CreerSurModele(const mc::TypeGenreEtablissement& AGenreEtablissement, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiQDR), LigneDe<TypeGenreEtablissement>(AGenreEtablissement));
}

void TServiceGenreEtablissement::Creer(const core::String& ALibelle, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(FBaseXiQDR), [&](TypeGenreEtablissement& x) {
    x.Libelle = ALibelle;
  });
}

void TServiceGenreEtablissement::ModifierLibelle(Cardinal ANumeroGenreEtablissement, const core::String& ALibelle) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroGenreEtablissement, [&](TypeGenreEtablissement& x) { x.Libelle = ALibelle; });
}

void TServiceGenreEtablissement::Supprimer(Cardinal ANumeroGenreEtablissement) {
  const Cardinal n = ANumeroGenreEtablissement;
  auto& table = Table(FBaseXiQDR);
  SupprimerArticle(*this, table, n, [&] {
    auto& etablissements = *BaseQdr(FBaseXiQDR).XiEtablissement();
    const Cardinal vide = table.NumeroArticleVide();
    CascadeParArticle<mc::IServiceEtablissement>(
        *FListeProxies, LignesQuiNomment(etablissements, &model::shared::TypeEtablissement::NumeroGenreEtablissement, n),
        [&](mc::IServiceEtablissement& s, Cardinal e) {
          if (const auto r = s.ModifierGenreEtablissement(e, vide); r && r->GetEstUneErreur()) r->DeclencherException();
        });
  });
}

}  // namespace services::shared

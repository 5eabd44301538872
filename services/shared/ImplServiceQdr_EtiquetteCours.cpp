#include "services/shared/ImplServiceQdr_EtiquetteCours.h"

#include "model/assessment/TableVlq_RelationCoursEtiquette.h"
#include "model/shared/TableQdr_EtiquetteCours.h"
#include "model/shared/Type_GenreRessource.h"
#include "services/shared/CascadesQdr.h"

namespace services::shared {

using M = ms::TypeEtiquetteCours;

void TServiceEtiquetteCours::CreerSurModele(const mc::TypeEtiquetteCours& AEtiquetteCours, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(), ArticleDe<M>(AEtiquetteCours));
}

void TServiceEtiquetteCours::Creer(const String& ARaison, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(), [&](M& m) { m.Raison = ARaison; });
}

void TServiceEtiquetteCours::ModifierSurModele(Cardinal ANumeroEtiquetteCours,
                                               const mc::TypeEtiquetteCours& AEtiquetteCours) {
  ModifierEnregistrement(Table(), ANumeroEtiquetteCours, ArticleDe<M>(AEtiquetteCours));
}

void TServiceEtiquetteCours::ModifierRaison(Cardinal ANumeroEtiquetteCours, const String& ARaison) {
  ModifierArticleModifiable(Table(), ANumeroEtiquetteCours, [&](M& m) { m.Raison = ARaison; });
}

void TServiceEtiquetteCours::ModifierLibelle(Cardinal ANumeroEtiquetteCours, mc::TypeGenreRessource AGenreRessource,
                                             const String& ALibelle) {
  const auto genre = static_cast<ms::TypeGenreRessource>(AGenreRessource);
  if (static_cast<size_t>(genre) >= ms::TypeLibellesEtiquettesParGenre::kNombre)
    throw std::out_of_range("unknown resource kind");
  ModifierArticleModifiable(Table(), ANumeroEtiquetteCours, [&](M& m) { m.Libelles[genre] = ALibelle; });
}

void TServiceEtiquetteCours::ModifierCode(Cardinal ANumeroEtiquetteCours, const String& ACode) {
  ModifierArticleModifiable(Table(), ANumeroEtiquetteCours, [&](M& m) { m.Code = ACode; });
}

void TServiceEtiquetteCours::Supprimer(Cardinal ANumeroEtiquetteCours) {
  Table().VerifierReference(ANumeroEtiquetteCours, false);
  SupprimerArticle(*this, Table(), ANumeroEtiquetteCours, [&] {
    auto* b = BaseVlqDe(FBaseXiQDR);
    if (!b) return;
    Cascade<mc::IServiceRelationCoursEtiquette>(
        *FListeProxies, b->XiRelationCoursEtiquette()->NumerosArticlesDEtiquetteCoursNumero(ANumeroEtiquetteCours),
        [](mc::IServiceRelationCoursEtiquette& s, const TCardinalDynArray& t) {
          const TRef<core::IResultat> r = s.SupprimerTableau(t, kAnnulerSiErreur);
          if (r && r->GetEstUneErreur()) r->DeclencherException();
        });
  });
}

}  // namespace services::shared

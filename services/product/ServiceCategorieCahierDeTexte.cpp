#include "services/product/ServiceCategorieCahierDeTexte.h"

#include "model/schoollife/TableVlq_CahierDeTexte.h"

namespace services::product {

using model::schoollife::TypeCategorieCahierDeTexte;

TRef<core::IResultat> TServiceCategorieCahierDeTexte::CreerSurModele(
    const model::contracts::TypeCategorieCahierDeTexte& ACategorie, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(), LigneDe<TypeCategorieCahierDeTexte>(ACategorie));
  return {};
}

TRef<core::IResultat> TServiceCategorieCahierDeTexte::Creer(const String& ALibelle, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerArticle(Table(), [&](TypeCategorieCahierDeTexte& c) { c.Libelle = ALibelle; });
  return {};
}

TRef<core::IResultat> TServiceCategorieCahierDeTexte::Modifier(
    Cardinal ANumero, const model::contracts::TypeCategorieCahierDeTexte& ACategorie) {
  VerifierModifiable(Table(), ANumero);
  shared::ModifierEnregistrement(Table(), ANumero, LigneDe<TypeCategorieCahierDeTexte>(ACategorie));
  return {};
}

TRef<core::IResultat> TServiceCategorieCahierDeTexte::ModifierLibelle(Cardinal ANumero, const String& ALibelle) {
  shared::ModifierArticleModifiable(Table(), ANumero, [&](TypeCategorieCahierDeTexte& c) { c.Libelle = ALibelle; });
  return {};
}

TRef<core::IResultat> TServiceCategorieCahierDeTexte::Supprimer(Cardinal ANumero) {
  shared::SupprimerArticle(*this, Table(), ANumero, [&] {
    const core::TCardinalDynArray entrees = BaseVlq(FBaseXiVlq).XiCahierDeTexte()->NumerosArticlesDeCategorieNumero(ANumero);
    if (entrees.empty()) return;
    auto cahier = model::contracts::Acceder<model::contracts::IServiceCahierDeTexte>(*FListeProxies);
    for (const Cardinal entree : entrees) core::LeverSiErreur(cahier->ModifierCategorie(entree, 0));
  });
  return {};
}

TRef<core::IResultat> TServiceCategorieCahierDeTexte::SupprimerTableau(const core::TCardinalDynArray& ANumeros,
                                                                       objectdb::TypeOptionOperationTableau AOption) {
  return shared::SupprimerTableau(Table(), ANumeros, AOption, [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::product

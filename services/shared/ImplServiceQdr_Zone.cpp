#include "services/shared/ImplServiceQdr_Zone.h"

#include "model/schoollife/TableVlq_OrientationEleve.h"
#include "model/shared/TableQdr_Etablissement.h"
#include "model/shared/TableQdr_Zone.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::shared {

using model::shared::TypeZone;

namespace {

model::shared::TXiZone& Table(objectdb::TBaseXi* ABase) { return *BaseQdr(ABase).XiZone(); }

// The table lets every row go; the built-in zones are those of a built-in origin.
bool EstPredefinie(model::shared::TXiZone& ATable, Cardinal ANumero) {
  const TypeZone* z = ATable.Lire(ANumero);
  return z && z->OrigineCreation != model::shared::TypeOrigineCreationZone::OCZ_Utilisateur;
}

}  // namespace

TServiceZone::TRes TServiceZone::CreerSurModele(const mc::TypeZone& AZone, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiQDR), LigneQdrDe<TypeZone>(AZone));
  return {};
}

TServiceZone::TRes TServiceZone::Creer(const core::String& ALibelle, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(FBaseXiQDR), [&](TypeZone& z) { z.Libelle = ALibelle; });
  return {};
}

TServiceZone::TRes TServiceZone::Modifier(Cardinal ANumeroZone, const mc::TypeZone& AZone) {
  auto& table = Table(FBaseXiQDR);
  VerifierModifiable(table, ANumeroZone);
  if (EstPredefinie(table, ANumeroZone)) DeclencherExceptionArticleParDefaut(table);
  ModifierEnregistrement(table, ANumeroZone, LigneQdrDe<TypeZone>(AZone));
  return {};
}

TServiceZone::TRes TServiceZone::Supprimer(Cardinal ANumeroZone, bool /*AForcerSiParDefaut*/) {
  auto& b = BaseQdr(FBaseXiQDR);
  if (EstPredefinie(*b.XiZone(), ANumeroZone)) DeclencherExceptionArticleParDefaut(*b.XiZone());
  SupprimerArticle(*this, *b.XiZone(), ANumeroZone, [&] {
    const auto& l = *FListeProxies;
    CascadeParArticle<mc::IServiceEtablissement>(l, b.XiEtablissement()->NumerosArticlesDeZoneNumero(ANumeroZone),
                                                 [](mc::IServiceEtablissement& s, Cardinal n) {
                                                   LeverSiErreur(s.ModifierZone(n, 0));
                                                 });
    if (auto* vlq = BaseVlqDe(FBaseXiQDR))
      CascadeParArticle<mc::IServiceOrientationEleve>(
          l, vlq->XiOrientationEleve()->NumerosArticlesDeZoneNumero(ANumeroZone),
          [](mc::IServiceOrientationEleve& s, Cardinal n) { LeverSiErreur(s.ModifierZone(n, 0)); });
  });
  return {};
}

TServiceZone::TRes TServiceZone::SupprimerTableau(const core::TCardinalDynArray& ATableauZones, TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiQDR), ATableauZones, AOption,
                                  [&](Cardinal n) { return Supprimer(n, false); });
}

}  // namespace services::shared

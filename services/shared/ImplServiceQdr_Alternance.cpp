#include "services/shared/ImplServiceQdr_Alternance.h"

#include "model/shared/TableQdr_RelationAlternancePeriodeCalendrierCalendrier.h"

namespace services::shared {

using model::shared::TypeAlternance;

namespace {

core::TypeDomaine Semaines1A52(const core::TypeDomaine& ADomaine) {
  return core::TypeDomaine::DepuisImage(ADomaine.ImageMasquee());
}

}  // namespace

void TServiceAlternance::CreerSurModele(const TypeAlternance& AAlternance, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(), AAlternance);
}

void TServiceAlternance::Creer(mc::TypeOrigineCreationAlternance AOrigineCreation, const String& ACode,
                               Cardinal ANumerateur, const model::shared::TypeChoixFrequencePlace& AChoixFrequence,
                               const core::TypeDomaine& ADomaineAlternance, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(), [&](TypeAlternance& a) {
    a.OrigineCreation = Enumere<model::shared::TypeOrigineCreationAlternance>(AOrigineCreation);
    a.Code = ACode;
    a.Numerateur = ANumerateur;
    a.ChoixFrequence = AChoixFrequence;
    a.DomaineAlternance = Semaines1A52(ADomaineAlternance);
  });
}

void TServiceAlternance::ModifierCode(Cardinal ANumeroAlternance, const String& ACode) {
  ModifierArticleModifiable(Table(), ANumeroAlternance, [&](TypeAlternance& a) { a.Code = ACode; });
}

void TServiceAlternance::ModifierNumerateur(Cardinal ANumeroAlternance, Cardinal ANumerateur) {
  ModifierArticle(Table(), ANumeroAlternance, [&](TypeAlternance& a) { a.Numerateur = ANumerateur; });
}

void TServiceAlternance::ModifierChoixFrequence(Cardinal ANumeroAlternance,
                                                const model::shared::TypeChoixFrequencePlace& AChoixFrequence) {
  ModifierArticle(Table(), ANumeroAlternance, [&](TypeAlternance& a) { a.ChoixFrequence = AChoixFrequence; });
}

void TServiceAlternance::ModifierDomaineAlternance(Cardinal ANumeroAlternance,
                                                   const core::TypeDomaine& ADomaineAlternance) {
  ModifierArticle(Table(), ANumeroAlternance,
                  [&](TypeAlternance& a) { a.DomaineAlternance = Semaines1A52(ADomaineAlternance); });
}

void TServiceAlternance::Supprimer(Cardinal ANumeroAlternance) {
  auto& relations = *BaseQdr(FBaseXiQDR).XiRelationAlternancePeriodeCalendrierCalendrier();
  SupprimerArticle(*this, Table(), ANumeroAlternance, [&] {
    const core::TCardinalDynArray liens = relations.NumerosArticlesDAlternanceNumero(ANumeroAlternance);
    if (liens.empty()) return;
    LeverSiErreur(mc::Acceder<mc::IServiceRelationAlternancePeriodeCalendrierCalendrier>(*FListeProxies)
                      ->SupprimerTableau(liens, TypeOptionOperationTableau::OOT_AnnulerSiErreur));
  });
}

TRef<core::IResultat> TServiceAlternance::SupprimerTableau(const core::TCardinalDynArray& ATableauAlternances,
                                                           TypeOptionOperationTableau AOption) {
  return shared::SupprimerTableau(Table(), ATableauAlternances, AOption, [&](Cardinal n) { Supprimer(n); });
}

}  // namespace services::shared

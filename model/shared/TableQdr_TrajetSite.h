#pragma once
// Travel times between sites. A journey is directed: (A, B) and (B, A) are
// two rows, and a lookup of one never answers the other.
#include "core/Duree.h"
#include "model/shared/TableQdr_Site.h"

namespace model::shared {

struct TypeTrajetSite {
  Cardinal Ident = 0;
  Cardinal NumeroSiteA = 0;  // departure
  Cardinal NumeroSiteB = 0;  // arrival
  core::TypeDuree DureeTrajet;
};
QUORVEL_DECRIRE_RECORD(TypeTrajetSite, Ident, NumeroSiteA, NumeroSiteB, DureeTrajet)

class TXiTrajetSite_Base : public TXiConvention<TypeTrajetSite> {
 public:
  explicit TXiTrajetSite_Base(TXiSite* ATableSite) : FTableSite(ATableSite) {}
  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences({{u"NumeroSiteA", FTableSite, false}, {u"NumeroSiteB", FTableSite, false}});
  }

  Cardinal NumeroArticleDeSiteAEtSiteB(Cardinal ANumeroSiteA, Cardinal ANumeroSiteB) {
    return NumeroArticleDe(FIndexParSiteAEtSiteB, &TypeTrajetSite::NumeroSiteA, ANumeroSiteA,
                           &TypeTrajetSite::NumeroSiteB, ANumeroSiteB);
  }
  // By ascending arrival.
  TCardinalDynArray NumerosArticlesDeSiteANumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParSiteAEtSiteB, &TypeTrajetSite::NumeroSiteA, ANumero);
  }
  // By ascending departure.
  TCardinalDynArray NumerosArticlesDeSiteBNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParSiteBEtSiteA, &TypeTrajetSite::NumeroSiteB, ANumero);
  }
  TCardinalDynArray NumerosSiteBsDeSiteANumero(Cardinal ANumero) {
    return ValeursDe(&TypeTrajetSite::NumeroSiteB, NumerosArticlesDeSiteANumero(ANumero));
  }
  TCardinalDynArray NumerosSiteAsDeSiteBNumero(Cardinal ANumero) {
    return ValeursDe(&TypeTrajetSite::NumeroSiteA, NumerosArticlesDeSiteBNumero(ANumero));
  }
  TIndex IndexParSiteAEtSiteB() const { return FIndexParSiteAEtSiteB; }
  TIndex IndexParSiteBEtSiteA() const { return FIndexParSiteBEtSiteA; }

 protected:
  TXiSite* FTableSite;  // not owned
  TIndex FIndexParSiteAEtSiteB = CreerIndexSuivant(Unique, {u"NumeroSiteA", u"NumeroSiteB"});     // 2
  TIndex FIndexParSiteBEtSiteA = CreerIndexSuivant(NonUnique, {u"NumeroSiteB", u"NumeroSiteA"});  // 3
};

class TXiTrajetSite : public TXiTrajetSite_Base {
 public:
  using TXiTrajetSite_Base::TXiTrajetSite_Base;
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeTrajetSite);

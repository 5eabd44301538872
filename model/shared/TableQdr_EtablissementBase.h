#pragma once
// The establishments the base manages, one per rank (principal, secondary,
// transitional), each pointing to its establishment row, with how the base
// was built and the facts of the last national Sconet files. The principal
// one is the lowest rank present, and the data services may not delete it.
#include "model/shared/TableQdr_Etablissement.h"

namespace model::shared {

enum class TypeRangEtablissement : Byte { Et_Principal, Et_Secondaire, Et_Transitoire };
QUORVEL_DECRIRE_ENUM(TypeRangEtablissement, Et_Principal, Et_Secondaire, Et_Transitoire)

enum class TypeOrigineConstruction : Byte { OC_NouvelleBase, OC_GEP, OC_STSWEB, OC_AUTRE };
QUORVEL_DECRIRE_ENUM(TypeOrigineConstruction, OC_NouvelleBase, OC_GEP, OC_STSWEB, OC_AUTRE)

struct TypeEtablissementBase {
  Cardinal Ident = 0;
  TypeRangEtablissement Rang = TypeRangEtablissement::Et_Principal;
  Cardinal NumeroEtablissement = 0;
  bool Sensible = false;
  TDateTime DateFichiersSconet = 0;
  String NumeroRNESconet;
  Integer AnneeScolaireSconet = 0;
  TypeOrigineConstruction OrigineConstruction = TypeOrigineConstruction::OC_NouvelleBase;
  String CheminExportationVelmare;
  String NumeroHebergement;
};
QUORVEL_DECRIRE_RECORD(TypeEtablissementBase, Ident, Rang, NumeroEtablissement, Sensible, DateFichiersSconet,
                       NumeroRNESconet, AnneeScolaireSconet, OrigineConstruction, CheminExportationVelmare,
                       NumeroHebergement)

class TXiEtablissementBase_Base : public TXiConvention<TypeEtablissementBase> {
 public:
  explicit TXiEtablissementBase_Base(TXiEtablissement* ATableEtablissement)
      : FTableEtablissement(ATableEtablissement) {}
  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReference(u"NumeroEtablissement", FTableEtablissement, false);
  }
  Cardinal NumeroArticleDeRangEtablissement(TypeRangEtablissement ARang) {
    return NumeroArticleDe(FIndexparRangEtablissement, &TypeEtablissementBase::Rang, ARang);
  }
  TCardinalDynArray NumerosArticlesDEtablissementNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeEtablissementBase::NumeroEtablissement, ANumero);
  }
  TIndex IndexparRangEtablissement() const { return FIndexparRangEtablissement; }

 protected:
  TXiEtablissement* FTableEtablissement;  // not owned
  TIndex FIndexparRangEtablissement = CreerIndexSuivant(Unique, {u"Rang"});  // 2
};

class TXiEtablissementBase : public TXiEtablissementBase_Base {
 public:
  using TXiEtablissementBase_Base::TXiEtablissementBase_Base;

  // Not sensitive, a new base.
  void InitialiserArticle(TypeEtablissementBase& AEtablissement) override {
    ViderArticle(AEtablissement);
    AEtablissement.Sensible = false;
    AEtablissement.OrigineConstruction = TypeOrigineConstruction::OC_NouvelleBase;
  }
  // The establishment of the lowest rank present; 0 for an empty table.
  Cardinal NumeroPrincipal() { return FIndexparRangEtablissement->NumeroDuRang(1); }
  // Every row but the principal one.
  bool EstSupprimable(Cardinal ANumero) override { return ANumero != NumeroPrincipal(); }
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeEtablissementBase);

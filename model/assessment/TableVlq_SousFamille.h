#pragma once
// The named sub-families of each family. Names are unique within a family,
// case ignored (as short strings compare).
#include "model/assessment/TableVlq_Famille.h"

namespace model::assessment {

struct TypeSousFamille {
  Cardinal Ident = 0;
  Cardinal NumeroFamille = 0;
  TypeChaineCourte16 Nom;
};
QUORVEL_DECRIRE_RECORD(TypeSousFamille, Ident, NumeroFamille, Nom)

class TXiSousFamille_Base : public TXiConvention<TypeSousFamille> {
 public:
  explicit TXiSousFamille_Base(TXiFamille* ATableFamille) : FTableFamille(ATableFamille) {}
  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReference(u"NumeroFamille", FTableFamille, false);
  }
  Cardinal NumeroArticleDeFamilleEtNom(Cardinal ANumeroFamille, const TypeChaineCourte16& ANom) {
    return NumeroArticleDe(FIndexParFamilleEtNom, &TypeSousFamille::NumeroFamille, ANumeroFamille,
                           &TypeSousFamille::Nom, ANom);
  }
  // By name (index 2).
  TCardinalDynArray NumerosArticlesDeFamilleNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParFamilleEtNom, &TypeSousFamille::NumeroFamille, ANumero);
  }
  TIndex IndexParFamilleEtNom() const { return FIndexParFamilleEtNom; }

 protected:
  TXiFamille* FTableFamille;  // not owned
  TIndex FIndexParFamilleEtNom = CreerIndexSuivant(Unique, {u"NumeroFamille", u"Nom"});  // 2
};

class TXiSousFamille : public TXiSousFamille_Base {
 public:
  using TXiSousFamille_Base::TXiSousFamille_Base;
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeSousFamille);

#pragma once
// Classes of past years that the multi-year history still names once they
// have left the base: only their name and level are kept. A class coming
// back under such a name is found accents ignored (TrouverNumeroDeNom).
#include "model/shared/TableQdr_Niveau.h"

namespace model::shared {

struct TypeClasseHistorique {
  Cardinal Ident = 0;
  String Nom;
  Cardinal NumeroNiveau = 0;
};
QUORVEL_DECRIRE_RECORD(TypeClasseHistorique, Ident, Nom, NumeroNiveau)

class TXiClasseHistorique_Base : public TXiConvention<TypeClasseHistorique> {
 public:
  explicit TXiClasseHistorique_Base(TXiNiveau* ATableNiveau) : FTableNiveau(ATableNiveau) {}
  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReference(u"NumeroNiveau", FTableNiveau, false);
  }
  Cardinal NumeroArticleDeNom(const String& ANom) {
    return NumeroArticleDe(FIndexParNom, &TypeClasseHistorique::Nom, ANom);
  }
  TCardinalDynArray NumerosArticlesDeNiveauNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeClasseHistorique::NumeroNiveau, ANumero);
  }
  TIndex IndexParNom() const { return FIndexParNom; }

 protected:
  TXiNiveau* FTableNiveau;  // not owned
  TIndex FIndexParNom = CreerIndexSuivant(Unique, {u"Nom"});  // 2
};

class TXiClasseHistorique : public TXiClasseHistorique_Base {
 public:
  using TXiClasseHistorique_Base::TXiClasseHistorique_Base;
  Cardinal TrouverNumeroDeNom(const String& ANom, bool AAuxAccentsPre) {
    return NumeroArticleDeNoms(*FIndexParNom, TypeClasseHistorique{}, 1, AAuxAccentsPre,
                               {NomCherche(&TypeClasseHistorique::Nom, ANom)});
  }
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeClasseHistorique);

#pragma once
// Planned classes of the next year, each at a level (or none). The empty
// planned class (empty name) is built in: found or made after a load and
// remembered as NumeroArticleVide, it may be neither changed nor deleted.
#include "model/shared/TableQdr_Niveau.h"

namespace model::shared {

struct TypeClassePrev {
  Cardinal Ident = 0;
  String Nom;
  Cardinal NumeroNiveau = 0;
};
QUORVEL_DECRIRE_RECORD(TypeClassePrev, Ident, Nom, NumeroNiveau)

class TXiClassePrev_Base : public TXiConvention<TypeClassePrev> {
 public:
  explicit TXiClassePrev_Base(TXiNiveau* ATableNiveau) : FTableNiveau(ATableNiveau) {}
  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReference(u"NumeroNiveau", FTableNiveau, true);
  }
  // The empty name included.
  Cardinal NumeroArticleDeNom(const String& ANom) { return NumeroArticleDe(FIndexParNom, &TypeClassePrev::Nom, ANom); }
  // In article-number order; 0 lists the classes without a level.
  TCardinalDynArray NumerosArticlesDeNiveauNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeClassePrev::NumeroNiveau, ANumero);
  }
  TIndex IndexParNom() const { return FIndexParNom; }

 protected:
  TXiNiveau* FTableNiveau;                                    // not owned
  TIndex FIndexParNom = CreerIndexSuivant(Unique, {u"Nom"});  // 2
};

class TXiClassePrev : public TAvecArticlesPreExistants<TXiClassePrev_Base> {
 public:
  using TAvecArticlesPreExistants::TAvecArticlesPreExistants;

  Cardinal GetParNom(const String& ANom) { return NumeroArticleDeNom(ANom); }
  bool EstModifiable(Cardinal ANumero) override { return !EstLaClasseVide(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return !EstLaClasseVide(ANumero); }
  void InitialiserArticle(TypeClassePrev& AClasse) override {
    ViderArticle(AClasse);
    AClasse.NumeroNiveau = 0;
  }

 private:
  bool EstLaClasseVide(Cardinal ANumero) const { return FNumeroArticleVide != 0 && ANumero == FNumeroArticleVide; }
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeClassePrev);

#pragma once
// Planned classes of the next year, each at a level (or none). The empty
// planned class (empty name) is built in: registered after a load as
// NumeroArticleVide.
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
  TIndex IndexParNom() const { return FIndexParNom; }

 protected:
  TXiNiveau* FTableNiveau;                                          // not owned
  TIndex FIndexParNom = CreerIndexSuivant(NonUnique, {u"Nom"});  // 2
};

class TXiClassePrev : public TAvecArticlesPreExistants<TXiClassePrev_Base> {
 public:
  using TAvecArticlesPreExistants::TAvecArticlesPreExistants;
};

}  // namespace model::shared

#pragma once
// Teaching disciplines, each possibly tied to a national discipline of the
// import nomenclature. Bases of the timetabling product may keep a
// discipline of empty name: NumeroAncienArticleVideZKT.
#include "model/shared/TableQdr_DisciplineGEP.h"

namespace model::shared {

using TypeChaineCourte15 = core::_TYPE_CHAINE_COURTE<15>;

struct TypeDiscipline {
  Cardinal Ident = 0;
  TypeChaineCourte8 Nom;
  Cardinal NumeroDisciplineGEP = 0;
  TypeChaineCourte15 Libelle;
};
QUORVEL_DECRIRE_RECORD(TypeDiscipline, Ident, Nom, NumeroDisciplineGEP, Libelle)

class TXiDiscipline_Base : public TXiConvention<TypeDiscipline> {
 public:
  explicit TXiDiscipline_Base(TXiDisciplineGEP* ATableDisciplineGEP) : FTableDisciplineGEP(ATableDisciplineGEP) {}
  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReference(u"NumeroDisciplineGEP", FTableDisciplineGEP, true);
  }
  Cardinal NumeroArticleDeNom(const TypeChaineCourte8& ANom) {
    return NumeroArticleDe(FIndexParNom, &TypeDiscipline::Nom, ANom);
  }
  TIndex IndexParNom() const { return FIndexParNom; }
  TIndex IndexParLibelleEtNom() const { return FIndexParLibelleEtNom; }

 protected:
  TXiDisciplineGEP* FTableDisciplineGEP;  // not owned
  TIndex FIndexParNom = CreerIndexSuivant(NonUnique, {u"Nom"});                        // 2
  TIndex FIndexParLibelleEtNom = CreerIndexSuivant(NonUnique, {u"Libelle", u"Nom"});  // 3
};

class TXiDiscipline : public TAvecArticlesPreExistants<TXiDiscipline_Base> {
 public:
  using TAvecArticlesPreExistants::TAvecArticlesPreExistants;
  Cardinal NumeroAncienArticleVideZKT() { return NumeroArticleDeNom(TypeChaineCourte8()); }
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeDiscipline);

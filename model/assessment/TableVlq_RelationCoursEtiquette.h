#pragma once
// The lesson label that marks a lesson in one week; one label at most per lesson and week.
#include "model/assessment/TableVlq_Cours.h"
#include "model/shared/TableQdr_EtiquetteCours.h"

namespace model::assessment {

struct TypeRelationCoursEtiquette {
  Cardinal Ident = 0;
  Cardinal NumeroCours = 0;
  Cardinal NumeroEtiquetteCours = 0;
  Cardinal Semaine = 0;
};
QUORVEL_DECRIRE_RECORD(TypeRelationCoursEtiquette, Ident, NumeroCours, NumeroEtiquetteCours, Semaine)

class TXiRelationCoursEtiquette_Base : public TXiConvention<TypeRelationCoursEtiquette> {
 public:
  TXiRelationCoursEtiquette_Base(TXiCours* ATableCours, model::shared::TXiEtiquetteCours* ATableEtiquetteCours)
      : FTableCours(ATableCours), FTableEtiquetteCours(ATableEtiquetteCours) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReference(u"NumeroCours", FTableCours, false);
    DeclarerReference(u"NumeroEtiquetteCours", FTableEtiquetteCours, false);
  }

  Cardinal NumeroArticleDeCoursEtSemaine(Cardinal ANumeroCours, Cardinal ASemaine) {
    return NumeroArticleDe(FIndexParCoursEtSemaine, &TypeRelationCoursEtiquette::NumeroCours, ANumeroCours,
                           &TypeRelationCoursEtiquette::Semaine, ASemaine);
  }
  // By week.
  TCardinalDynArray NumerosArticlesDeCoursNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParCoursEtSemaine, &TypeRelationCoursEtiquette::NumeroCours, ANumero);
  }
  // By lesson, then week.
  TCardinalDynArray NumerosArticlesDEtiquetteCoursNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeRelationCoursEtiquette::NumeroEtiquetteCours, ANumero);
  }

  TIndex IndexParCoursEtiquetteEtSemaine() const { return FIndexParCoursEtiquetteEtSemaine; }
  TIndex IndexParCoursEtSemaine() const { return FIndexParCoursEtSemaine; }
  TIndex IndexParEtiquetteCoursEtSemaine() const { return FIndexParEtiquetteCoursEtSemaine; }

 protected:
  TXiCours* FTableCours;                                   // not owned
  model::shared::TXiEtiquetteCours* FTableEtiquetteCours;  // not owned

  TIndex FIndexParCoursEtiquetteEtSemaine =
      CreerIndexSuivant(NonUnique, {u"NumeroCours", u"NumeroEtiquetteCours", u"Semaine"});  // 2
  TIndex FIndexParCoursEtSemaine = CreerIndexSuivant(Unique, {u"NumeroCours", u"Semaine"});  // 3
  TIndex FIndexParEtiquetteCoursEtSemaine =
      CreerIndexSuivant(NonUnique, {u"NumeroEtiquetteCours", u"NumeroCours", u"Semaine"});  // 4
};

class TXiRelationCoursEtiquette : public TXiRelationCoursEtiquette_Base {
 public:
  using TXiRelationCoursEtiquette_Base::TXiRelationCoursEtiquette_Base;

  // 0 for 0 or a number naming no row.
  Cardinal NumeroEtiquette(Cardinal ANumero) const {
    return ValeurDe(ANumero, &TypeRelationCoursEtiquette::NumeroEtiquetteCours);
  }
  // The lesson's label that week; 0 when none.
  Cardinal NumeroEtiquette(Cardinal ANumeroCours, Cardinal ASemaine) {
    return NumeroEtiquette(NumeroArticleDeCoursEtSemaine(ANumeroCours, ASemaine));
  }
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeRelationCoursEtiquette);

#pragma once
// The substitute lessons that replace a normal lesson on some weeks.
#include "model/assessment/CacheTable.h"
#include "model/assessment/TableVlq_Cours.h"

namespace model::assessment {

struct TypeRelationCoursSubstitut {
  Cardinal Ident = 0;
  Cardinal NumeroCoursNormal = 0;
  Cardinal NumeroCoursSubstitut = 0;
  TypeDomaine Domaine;  // the weeks the substitute replaces the normal lesson
};
QUORVEL_DECRIRE_RECORD(TypeRelationCoursSubstitut, Ident, NumeroCoursNormal, NumeroCoursSubstitut, Domaine)

class TXiRelationCoursSubstitut_Base : public TXiConvention<TypeRelationCoursSubstitut> {
 public:
  explicit TXiRelationCoursSubstitut_Base(TXiCours* ATableCours) : FTableCours(ATableCours) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReference(u"NumeroCoursNormal", FTableCours, false);
    DeclarerReference(u"NumeroCoursSubstitut", FTableCours, false);
  }

  Cardinal NumeroArticleDeCoursNormalEtCoursSubstitut(Cardinal ANumeroCoursNormal, Cardinal ANumeroCoursSubstitut) {
    return NumeroArticleDe(FIndexParCoursNormalEtCoursSubstitut, &TypeRelationCoursSubstitut::NumeroCoursNormal,
                           ANumeroCoursNormal, &TypeRelationCoursSubstitut::NumeroCoursSubstitut,
                           ANumeroCoursSubstitut);
  }
  // By substitute lesson.
  TCardinalDynArray NumerosArticlesDeCoursNormalNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeRelationCoursSubstitut::NumeroCoursNormal, ANumero);
  }
  // By normal lesson.
  TCardinalDynArray NumerosArticlesDeCoursSubstitutNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeRelationCoursSubstitut::NumeroCoursSubstitut, ANumero);
  }
  TCardinalDynArray NumerosCoursSubstitutsDeCoursNormalNumero(Cardinal ANumero) {
    return ValeursDe(&TypeRelationCoursSubstitut::NumeroCoursSubstitut, NumerosArticlesDeCoursNormalNumero(ANumero));
  }
  TCardinalDynArray NumerosCoursNormalsDeCoursSubstitutNumero(Cardinal ANumero) {
    return ValeursDe(&TypeRelationCoursSubstitut::NumeroCoursNormal, NumerosArticlesDeCoursSubstitutNumero(ANumero));
  }

  TIndex IndexParCoursNormalEtCoursSubstitut() const { return FIndexParCoursNormalEtCoursSubstitut; }
  TIndex IndexParCoursSubstitutEtCoursNormal() const { return FIndexParCoursSubstitutEtCoursNormal; }

 protected:
  TXiCours* FTableCours;  // not owned

  TIndex FIndexParCoursNormalEtCoursSubstitut =
      CreerIndexSuivant(Unique, {u"NumeroCoursNormal", u"NumeroCoursSubstitut"});  // 2
  TIndex FIndexParCoursSubstitutEtCoursNormal =
      CreerIndexSuivant(NonUnique, {u"NumeroCoursSubstitut", u"NumeroCoursNormal"});  // 3
};

class TXiRelationCoursSubstitut : public TXiRelationCoursSubstitut_Base {
 public:
  using TXiRelationCoursSubstitut_Base::TXiRelationCoursSubstitut_Base;

  TypeDomaine DomaineDeRelationNumero(Cardinal ANumero) const {
    return ValeurDe(ANumero, &TypeRelationCoursSubstitut::Domaine);
  }

  // The normal lesson a substitute replaces: the smallest one; 0 when none.
  Cardinal NumeroCoursRemplace(Cardinal ANumeroCoursSubstitution) {
    return ValeurDe(NumeroArticleDe(FIndexParCoursSubstitutEtCoursNormal,
                                    &TypeRelationCoursSubstitut::NumeroCoursSubstitut, ANumeroCoursSubstitution),
                    &TypeRelationCoursSubstitut::NumeroCoursNormal);
  }
  // The first normal lesson it replaces in those weeks, else the first whatever the weeks.
  Cardinal NumeroCoursRemplace(Cardinal ANumeroCoursSubstitution, const TypeDomaine& ADomaine);
  // Replaced in at least one of the weeks.
  bool CoursEstAnnuleSurDomaine(Cardinal ANumeroCoursNormal, const TypeDomaine& ADomaine);
  // The relations meeting the weeks, by substitute lesson.
  TCardinalDynArray NumerosArticlesDeCoursNormalNumeroSurDomaine(Cardinal ANumeroCoursNormal,
                                                                 const TypeDomaine& ADomaine);
  TCardinalDynArray NumerosCoursSubstitutsDeCoursNormalNumeroSurDomaine(Cardinal ANumeroCoursNormal,
                                                                        const TypeDomaine& ADomaine);

 private:
  TSemainesParNumero<TypeRelationCoursSubstitut> FSemainesParCoursNormal{
      this, &TypeRelationCoursSubstitut::NumeroCoursNormal, &TypeRelationCoursSubstitut::Domaine};
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeRelationCoursSubstitut);

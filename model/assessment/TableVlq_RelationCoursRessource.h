#pragma once
// The teachers of each lesson: a lesson may have several, a teacher many lessons.
#include "model/assessment/TableVlq_Cours.h"
#include "model/shared/TableQdr_Professeur.h"

namespace model::assessment {

struct TypeRelationCoursRessource {
  Cardinal Ident = 0;
  Cardinal NumeroCours = 0;
  Cardinal NumeroProfesseur = 0;
};
QUORVEL_DECRIRE_RECORD(TypeRelationCoursRessource, Ident, NumeroCours, NumeroProfesseur)

class TXiRelationCoursRessource_Base : public TXiConvention<TypeRelationCoursRessource> {
 public:
  TXiRelationCoursRessource_Base(TXiCours* ATableCours, model::shared::TXiProfesseur* ATableProfesseur)
      : FTableCours(ATableCours), FTableProfesseur(ATableProfesseur) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReference(u"NumeroCours", FTableCours, false);
    DeclarerReference(u"NumeroProfesseur", FTableProfesseur, false);
  }

  Cardinal NumeroArticleDeCoursEtRessource(Cardinal ANumeroCours, Cardinal ANumeroProfesseur) {
    return NumeroArticleDe(FIndexParCoursEtRessource, &TypeRelationCoursRessource::NumeroCours, ANumeroCours,
                           &TypeRelationCoursRessource::NumeroProfesseur, ANumeroProfesseur);
  }
  // By teacher.
  TCardinalDynArray NumerosArticlesDeCoursNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeRelationCoursRessource::NumeroCours, ANumero);
  }
  // By lesson.
  TCardinalDynArray NumerosArticlesDeProfesseurNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeRelationCoursRessource::NumeroProfesseur, ANumero);
  }
  TCardinalDynArray NumerosProfesseursDeCoursNumero(Cardinal ANumero) {
    return ValeursDe(&TypeRelationCoursRessource::NumeroProfesseur, NumerosArticlesDeCoursNumero(ANumero));
  }
  TCardinalDynArray NumerosCoursDeProfesseurNumero(Cardinal ANumero) {
    return ValeursDe(&TypeRelationCoursRessource::NumeroCours, NumerosArticlesDeProfesseurNumero(ANumero));
  }

  TIndex IndexParCoursEtRessource() const { return FIndexParCoursEtRessource; }
  TIndex IndexParRessourceEtCours() const { return FIndexParRessourceEtCours; }

 protected:
  TXiCours* FTableCours;                           // not owned
  model::shared::TXiProfesseur* FTableProfesseur;  // not owned

  TIndex FIndexParCoursEtRessource = CreerIndexSuivant(Unique, {u"NumeroCours", u"NumeroProfesseur"});     // 2
  TIndex FIndexParRessourceEtCours = CreerIndexSuivant(NonUnique, {u"NumeroProfesseur", u"NumeroCours"});  // 3
};

class TXiRelationCoursRessource : public TXiRelationCoursRessource_Base {
 public:
  using TXiRelationCoursRessource_Base::TXiRelationCoursRessource_Base;
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeRelationCoursRessource);

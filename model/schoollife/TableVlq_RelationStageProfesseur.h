#pragma once
// The teachers who follow an internship; a teacher is linked at most once
// to an internship.
#include "model/schoollife/RelationDeStage.h"
#include "model/schoollife/TableVlq_Stage.h"
#include "model/shared/TableQdr_Professeur.h"

namespace model::schoollife {

struct TypeRelationStageProfesseur {
  Cardinal Ident = 0;
  Cardinal NumeroStage = 0;
  Cardinal NumeroProfesseur = 0;
};
QUORVEL_DECRIRE_RECORD(TypeRelationStageProfesseur, Ident, NumeroStage, NumeroProfesseur)

class TXiRelationStageProfesseur_Base
    : public TXiRelationDeStage<TypeRelationStageProfesseur, &TypeRelationStageProfesseur::NumeroProfesseur> {
 public:
  TXiRelationStageProfesseur_Base(model::shared::TXiProfesseur* ATableProfesseur, TXiStage* ATableStage)
      : TXiRelationDeStage(u"NumeroProfesseur", ATableProfesseur, ATableStage) {}

  Cardinal NumeroArticleDeStageEtProfesseur(Cardinal ANumeroStage, Cardinal ANumeroProfesseur) {
    return NumeroArticleDeStageEtPersonne(ANumeroStage, ANumeroProfesseur);
  }
  TCardinalDynArray NumerosArticlesDeStageNumero(Cardinal ANumero) { return NumerosArticlesDeStage(ANumero); }
  TCardinalDynArray NumerosArticlesDeProfesseurNumero(Cardinal ANumero) { return NumerosArticlesDePersonne(ANumero); }
  TCardinalDynArray NumerosProfesseursDeStageNumero(Cardinal ANumero) { return NumerosPersonnesDeStage(ANumero); }
  TCardinalDynArray NumerosStagesDeProfesseurNumero(Cardinal ANumero) { return NumerosStagesDePersonne(ANumero); }
  TIndex IndexParStageEtProfesseur() const { return FIndexParStageEtPersonne; }
  TIndex IndexParProfesseurEtStage() const { return FIndexParPersonneEtStage; }
};

class TXiRelationStageProfesseur : public TXiRelationStageProfesseur_Base {
 public:
  using TXiRelationStageProfesseur_Base::TXiRelationStageProfesseur_Base;
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeRelationStageProfesseur);

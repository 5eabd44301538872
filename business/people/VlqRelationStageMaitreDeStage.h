#pragma once
// The tutors of the internships over the current base: the link rows, a
// tutor's interns, the joined texts of an internship's tutors, and the
// deletion wrapper of internships.
#include "business/people/CadreObjetsVlq.h"
#include "model/contracts/Contrats.h"
#include "model/schoollife/TableVlq_RelationStageMaitreDeStage.h"

namespace business::people {

using model::contracts::GetServiceRelationStageMaitreDeStage;
using model::schoollife::TypeRelationStageMaitreDeStage;

class TRelationStageMaitreDeStage {
 public:
  TRelationStageMaitreDeStage() = delete;
  // 0 when none.
  static Cardinal GetArticleNumero(Cardinal ANumeroStage, Cardinal ANumeroMaitreDeStage);
  static bool Existe(Cardinal ANumeroStage, Cardinal ANumeroMaitreDeStage);
  static bool GetArticle(Cardinal ANumero, TypeRelationStageMaitreDeStage& AArticle);
  // The distinct non-zero students of the tutor's internships, in the order first met.
  static TCardinalDynArray GetListeELeveDeMaitreDeStage(Cardinal ANumeroMaitreDeStage);
  // False when either number is 0.
  static bool LEleveFaitPartieDesStagiairesDuMaitreDeStage(Cardinal ANumeroEleve, Cardinal ANumeroMaitreDeStage);
  static TCardinalDynArray GetListeStageDeMaitreDeStageEtEleve(Cardinal ANumeroMaitreDeStage, Cardinal ANumeroEleve);
};

// Joined texts: each part follows ASeparator once the text is not empty.
class TChaineRelationStageMaitreDeStage : public TRelationStageMaitreDeStage {
 public:
  TChaineRelationStageMaitreDeStage() = delete;
  static String StrNomPrenomMDS(Cardinal ANumeroStage, const String& ASeparator);
  // Always in pairs; with several tutors an empty number stands as "-".
  static String StrTelFixeMDS(Cardinal ANumeroStage, bool AAvecEspaces, const String& ASeparator);
  static String StrFaxMDS(Cardinal ANumeroStage, bool AAvecEspaces, const String& ASeparator);
  static String StrAppreciationDeStageEtMaitreDeStage(Cardinal ANumeroStage, Cardinal ANumeroMaitreDeStage,
                                                      bool ASupprimerRC);
  static String StrElevesDeMaitreDeStage(Cardinal ANumeroMaitreDeStage, const String& ASeparator);
};

// The internships' array deletion, going on past an error; true without a
// call for an empty array; never raises.
bool SupprimerStages(const TCardinalDynArray& ATableau);

}  // namespace business::people

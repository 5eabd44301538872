#pragma once
// What the brevet needs of a student beside his marks: the class council's
// opinion, the attestation of the common core with its date, the regional
// language at level A2, and which of his pillar validations is the modern
// foreign language's. At most one row per student; no lookup raises.
#include "model/assessment/TableVlq_Commun.h"
#include "model/shared/Type_EvaluationCompetence.h"

namespace model::assessment {
class TXiEleve;
class TXiRelationElevePilierDeCompetence;
}  // namespace model::assessment

namespace model::assessment {

using core::TDateTime;
using model::shared::TypeEvaluationCompetence;

enum class TypeAvisBrevet : Byte { Avis_NonRempli, Avis_Favorable, Avis_Doit_Faire_Ses_Preuves };
QUORVEL_DECRIRE_ENUM(TypeAvisBrevet, Avis_NonRempli, Avis_Favorable, Avis_Doit_Faire_Ses_Preuves)

struct TypeInfosBrevetEleve {
  Cardinal Ident = 0;
  Cardinal NumeroEleve = 0;                // TXiEleve, required
  Cardinal NumeroRelationElevePilier = 0;  // TXiRelationElevePilierDeCompetence, 0 none
  // 0 not filled in, 1 validated, 2 not validated, 3 absent.
  Cardinal EvaluationA2LangueRegionale = 0;
  TypeAvisBrevet AvisBrevet = TypeAvisBrevet::Avis_NonRempli;
  TypeEvaluationCompetence AttestationSocleCommun = TypeEvaluationCompetence::TEC_NonRempli;
  TDateTime DateAttestationSocle = 0;
};
QUORVEL_DECRIRE_RECORD(TypeInfosBrevetEleve, Ident, NumeroEleve, NumeroRelationElevePilier, EvaluationA2LangueRegionale,
                       AvisBrevet, AttestationSocleCommun, DateAttestationSocle)

class TXiInfosBrevetEleve_Base : public TXiConvention<TypeInfosBrevetEleve> {
 public:
  using R = TypeInfosBrevetEleve;
  TXiInfosBrevetEleve_Base(TXiEleve* ATableEleve, TXiRelationElevePilierDeCompetence* ATableRelationElevePilierDeCompetence)
      : FTableEleve(ATableEleve), FTableRelationElevePilierDeCompetence(ATableRelationElevePilierDeCompetence) {}
  void InitialiserReferencement() override;

  Cardinal NumeroArticleDEleveNumero(Cardinal ANumeroEleve) {
    return NumeroArticleDe(FIndexParEleve, &R::NumeroEleve, ANumeroEleve);
  }
  // At most one.
  TCardinalDynArray NumerosArticlesDEleveNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParEleve, &R::NumeroEleve, ANumero);
  }
  // Ascending.
  TCardinalDynArray NumerosArticlesDeRelationElevePilierNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&R::NumeroRelationElevePilier, ANumero);
  }
  TIndex IndexParEleve() const { return FIndexParEleve; }

 protected:
  TXiEleve* FTableEleve;                                                     // not owned
  TXiRelationElevePilierDeCompetence* FTableRelationElevePilierDeCompetence;  // not owned
  TIndex FIndexParEleve = CreerIndexSuivant(Unique, {u"NumeroEleve"});       // 2
};

class TXiInfosBrevetEleve : public TXiInfosBrevetEleve_Base {
 public:
  using TXiInfosBrevetEleve_Base::TXiInfosBrevetEleve_Base;

  // The student's foreign-language validation; 0 without row or validation.
  Cardinal NumeroRelationElevePilierLVEDEleve(Cardinal ANumeroEleve) {
    return ANumeroEleve == 0 ? 0 : ValeurDe(NumeroArticleDEleveNumero(ANumeroEleve), &R::NumeroRelationElevePilier);
  }
  // Each student's validation that is not 0, in the array's order, repeats kept.
  TCardinalDynArray NumerosRelationsElevePilierDEleves(const TCardinalDynArray& ATableauEleves);
  // The teaching service of that validation; 0 when there is none.
  Cardinal NumeroServiceLVEDEleve(Cardinal ANumeroEleve);
  TDateTime GetDateAttestationSocleDEleve(Cardinal ANumeroEleve) {
    return ANumeroEleve == 0 ? 0 : ValeurDe(NumeroArticleDEleveNumero(ANumeroEleve), &R::DateAttestationSocle);
  }
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeInfosBrevetEleve);

#pragma once
// The class levels and classes that carry pillars at a palier, every
// pillar or only common-core or only the school's own. Holds the tables it
// reads, owns none.
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_RelationClassePilierDeCompetence.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"
#include "objectdb/BaseXi.h"

namespace model::queries {

using core::Cardinal;
using objectdb::TCardinalDynArray;

// Which pillars a recapitulation covers. A pillar is the school's own when a
// user made it, common-core otherwise (a missing pillar included).
enum class TypeModeRecap : core::Byte { mTous, mPiliersSocleCom1, mPiliersPersos };

class TRequetesRelationClassePilierDeCompetence : public objectdb::TRequetesXi {
 public:
  TRequetesRelationClassePilierDeCompetence(
      model::assessment::TXiRelationClassePilierDeCompetence* AXiRelationClassePilierDeCompetence,
      model::shared::TXiPilierDeCompetence* AXiPilierDeCompetence, model::assessment::TXiClasse* AXiClasse)
      : FXiRelationClassePilierDeCompetence(AXiRelationClassePilierDeCompetence),
        FXiPilierDeCompetence(AXiPilierDeCompetence),
        FXiClasse(AXiClasse) {}

  // The class levels of the classes with a pillar of the mode at the
  // palier, each once, in the rows' creation order.
  TCardinalDynArray NumerosArticlesNiveauxDePalier(Cardinal ANumeroPalier, TypeModeRecap AModeRecap);
  // The classes of the class level with a pillar of the mode at the palier,
  // each once, in creation order.
  TCardinalDynArray NumeroArticlesClassesDePalierEtNiveau(Cardinal ANumeroPalier, Cardinal ANumeroNiveau,
                                                          TypeModeRecap AModeRecap);

 private:
  bool PilierDuMode(Cardinal ANumeroPilier, TypeModeRecap AModeRecap) const;

  model::assessment::TXiRelationClassePilierDeCompetence* FXiRelationClassePilierDeCompetence;  // not owned
  model::shared::TXiPilierDeCompetence* FXiPilierDeCompetence;                                  // not owned
  model::assessment::TXiClasse* FXiClasse;                                                      // not owned
};

}  // namespace model::queries

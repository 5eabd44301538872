#pragma once
// The company functions of a company's contact person and of a tutor. A
// missing company, tutor or function gives the empty text. Holds the
// tables, owns none.
#include "model/queries/RequetesVisu_Individu.h"
#include "model/schoollife/TableVlq_Entreprise.h"
#include "model/schoollife/TableVlq_MaitreDeStage.h"
#include "model/shared/TableQdr_FonctionEntreprise.h"

namespace model::queries {

class TRequetesVisuStage : public objectdb::TRequetesXi {
 public:
  TRequetesVisuStage(model::schoollife::TXiEntreprise* AXiEntreprise,
                     model::shared::TXiFonctionEntreprise* AXiFonctionEntreprise,
                     model::schoollife::TXiMaitreDeStage* AXiMaitreDeStage)
      : FXiEntreprise(AXiEntreprise), FXiFonctionEntreprise(AXiFonctionEntreprise), FXiMaitreDeStage(AXiMaitreDeStage) {}

  String StrFonctionEntreprise(Cardinal ANumeroFonctionEntreprise) const;
  String StrFonctionResponsableEntreprise(Cardinal ANumeroEntreprise) const;
  String StrFonctionEntrepriseMaitreDeStage(Cardinal ANumeroMaitreDeStage) const;

 private:
  model::schoollife::TXiEntreprise* FXiEntreprise;                // not owned
  model::shared::TXiFonctionEntreprise* FXiFonctionEntreprise;    // not owned
  model::schoollife::TXiMaitreDeStage* FXiMaitreDeStage;          // not owned
};

}  // namespace model::queries

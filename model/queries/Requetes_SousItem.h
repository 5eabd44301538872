#pragma once
// Competence sub-items for the framework importer and the sub-item service:
// the code proposed for a new sub-item, and the sub-items of a pillar or of
// a pillar element at a level in the national (B2I) order, ascending
// Ordre; the order among equal Ordre values is not promised.
// Holds the tables it reads, owns none; main thread only.
#include "model/shared/TableQdr_Competence.h"
#include "model/shared/TableQdr_ElementPilierDeCompetence.h"
#include "model/shared/TableQdr_Palier.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"
#include "model/shared/TableQdr_SousItem.h"
#include "objectdb/BaseXi.h"

namespace model::queries {

class TRequetesSousItem : public objectdb::TRequetesXi {
 public:
  TRequetesSousItem(model::shared::TXiPalier* ATablePalier, model::shared::TXiPilierDeCompetence* ATablePilierDeCompetence,
                    model::shared::TXiSousItem* ATableSousItem,
                    model::shared::TXiElementPilierDeCompetence* ATableElementPilierDeCompetence,
                    model::shared::TXiCompetence* ATableCompetence)
      : FTablePalier(ATablePalier),
        FTablePilierDeCompetence(ATablePilierDeCompetence),
        FTableSousItem(ATableSousItem),
        FTableElementPilierDeCompetence(ATableElementPilierDeCompetence),
        FTableCompetence(ATableCompetence) {}
  TRequetesSousItem(const TRequetesSousItem&) = delete;
  TRequetesSousItem& operator=(const TRequetesSousItem&) = delete;

  // The pillar's code, "." and the ident the next sub-item will take; a
  // pillar naming no row raises EExceptionArticleInexistant.
  core::String GetCodeUnique(core::Cardinal ANumeroPilier) const;
  objectdb::TCardinalDynArray NumerosArticlesDePilierEtPalierSelonOrdreB2I(core::Cardinal ANumeroPilier,
                                                                            core::Cardinal ANumeroPalier);
  // The sub-items of the element's competences; an element naming no row
  // raises EExceptionArticleInexistant.
  objectdb::TCardinalDynArray NumerosArticlesDeElementPilierEtPalierSelonOrdreB2I(core::Cardinal ANumeroElementPilier,
                                                                                   core::Cardinal ANumeroPalier);

 private:
  // Sorted by ascending Ordre.
  objectdb::TCardinalDynArray SelonOrdre(objectdb::TCardinalDynArray ASousItems) const;

  // None owned; the levels are held though no question reads them itself.
  [[maybe_unused]] model::shared::TXiPalier* FTablePalier;
  model::shared::TXiPilierDeCompetence* FTablePilierDeCompetence;
  model::shared::TXiSousItem* FTableSousItem;
  model::shared::TXiElementPilierDeCompetence* FTableElementPilierDeCompetence;
  model::shared::TXiCompetence* FTableCompetence;
};

}  // namespace model::queries

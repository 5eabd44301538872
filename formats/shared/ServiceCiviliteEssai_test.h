#pragma once
// A civility service over an in-memory table, as the database server would
// answer: creations get the next ident, an origin change is written to the
// row; every call is counted.
#include "model/contracts/CiviliteEssai_test.h"
#include "model/shared/TableQdr_Civilite.h"

namespace formats::shared::essai {

class TServiceCiviliteEssai : public model::contracts::TCiviliteEssai {
 public:
  explicit TServiceCiviliteEssai(model::shared::TXiCivilite* ATable) : FTable(ATable) {}
  [[nodiscard]] core::TRef<core::IResultat> CreerSurModele(const model::contracts::TypeCivilite& AModele,
                                                           core::Cardinal& ANumeroCree) override {
    auto c = reinterpret_cast<const model::shared::TypeCivilite&>(AModele);
    c.Ident = FTable->CompteurIdent() + 1;
    FTable->SetCompteurIdent(c.Ident);
    ANumeroCree = FTable->CreerArticle_Untyped(&c);
    ++Creations;
    return {};
  }
  [[nodiscard]] core::TRef<core::IResultat> ModifierOrigineCreation(core::Cardinal ANumero,
                                                                    model::contracts::TypeOrigineCreationCivilite AOrigine) override {
    auto c = *FTable->Lire(ANumero);
    c.OrigineCreation = static_cast<model::shared::TypeOrigineCreationCivilite>(AOrigine);
    FTable->ModifierCS(ANumero, c);
    ++ChangementsOrigine;
    return {};
  }
  int Creations = 0;
  int ChangementsOrigine = 0;

 private:
  model::shared::TXiCivilite* FTable;
};

}  // namespace formats::shared::essai

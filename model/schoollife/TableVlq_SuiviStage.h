#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds its idents and the references to the file object
// (the event) and the file place, whose deletions delete or clear the
// follow-ups naming them. Its other fields, indexes and lookups come with
// that work.
#include "objectdb/ConventionTable.h"
#include "model/shared/TableQdr_LieuDossier.h"
#include "model/shared/TableQdr_ObjetDossier.h"

namespace model::schoollife {
class TXiMaitreDeStage;
class TXiStage;
}  // namespace model::schoollife
namespace model::shared {
class TXiLettreTypeQDR;
class TXiSMSTypeQDR;
}  // namespace model::shared

namespace model::schoollife {

struct TypeSuiviStage {
  core::Cardinal Ident = 0;
  core::Cardinal NumeroObjetDossier = 0;  // the event
  core::Cardinal NumeroLieuDossier = 0;   // 0 for none
};
QUORVEL_DECRIRE_RECORD(TypeSuiviStage, Ident, NumeroObjetDossier, NumeroLieuDossier)

class TXiSuiviStage : public objectdb::TXiProvisoire<TypeSuiviStage> {
 public:
  TXiSuiviStage(model::shared::TXiLettreTypeQDR* /*ATableLettreType*/,
                model::shared::TXiLieuDossier* ATableLieuDossier,
                model::schoollife::TXiMaitreDeStage* /*ATableMaitreDeStage*/,
                model::shared::TXiObjetDossier* ATableObjetDossier,
                model::shared::TXiSMSTypeQDR* /*ATableSMSType*/,
                model::schoollife::TXiStage* /*ATableStage*/)
      : FTableLieuDossier(ATableLieuDossier), FTableObjetDossier(ATableObjetDossier) {}
  void InitialiserReferencement() override {
    TXiProvisoire::InitialiserReferencement();
    if (FTableObjetDossier) DeclarerReference(u"NumeroObjetDossier", FTableObjetDossier, true);
    if (FTableLieuDossier) DeclarerReference(u"NumeroLieuDossier", FTableLieuDossier, true);
  }
  // In article-number order (no index yet).
  objectdb::TCardinalDynArray NumerosArticlesDeLieuDossierNumero(core::Cardinal ANumero) {
    return NumerosArticlesDe(&TypeSuiviStage::NumeroLieuDossier, ANumero);
  }
  objectdb::TCardinalDynArray NumerosArticlesDObjetDossierNumero(core::Cardinal ANumero) {
    return NumerosArticlesDe(&TypeSuiviStage::NumeroObjetDossier, ANumero);
  }

 private:
  objectdb::TXiClientServeur_* FTableLieuDossier;   // not owned
  objectdb::TXiClientServeur_* FTableObjetDossier;  // not owned
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeSuiviStage);

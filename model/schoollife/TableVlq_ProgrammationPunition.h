#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds their idents, the teacher fields its deletion
// reads (no reference declared yet) and the reference to the file place,
// whose deletion clears it. The other fields, indexes, references and
// lookups come with that work.
#include "objectdb/ConventionTable.h"
#include "model/shared/TableQdr_LieuDossier.h"

namespace model::schoollife {
class TXiPunition;
class TXiReportPunition;
}  // namespace model::schoollife
namespace model::shared {
class TXiPersonnel;
class TXiProfesseur;
}  // namespace model::shared

namespace model::schoollife {

struct TypeProgrammationPunition {
  core::Cardinal Ident = 0;
  core::Cardinal NumeroLieuDossier = 0;  // 0 for none
  core::Cardinal NumeroProfesseurSurveillant = 0;
};
QUORVEL_DECRIRE_RECORD(TypeProgrammationPunition, Ident, NumeroLieuDossier, NumeroProfesseurSurveillant)

class TXiProgrammationPunition : public objectdb::TXiProvisoire<TypeProgrammationPunition> {
 public:
  TXiProgrammationPunition(model::shared::TXiLieuDossier* ATableLieuDossier,
                           model::shared::TXiPersonnel* /*ATablePersonnel*/,
                           model::shared::TXiProfesseur* /*ATableProfesseur*/,
                           model::schoollife::TXiPunition* /*ATablePunition*/,
                           model::schoollife::TXiReportPunition* /*ATableReportPunition*/)
      : FTableLieuDossier(ATableLieuDossier) {}
  void InitialiserReferencement() override {
    TXiProvisoire::InitialiserReferencement();
    if (FTableLieuDossier) DeclarerReference(u"NumeroLieuDossier", FTableLieuDossier, true);
  }

  // The rows a teacher supervises, in article order.
  objectdb::TCardinalDynArray NumerosArticlesDeProfesseurSurveillantNumero(core::Cardinal ANumero) {
    return NumerosArticlesDe(&TypeProgrammationPunition::NumeroProfesseurSurveillant, ANumero);
  }
  objectdb::TCardinalDynArray NumerosArticlesDeLieuDossierNumero(core::Cardinal ANumero) {
    return NumerosArticlesDe(&TypeProgrammationPunition::NumeroLieuDossier, ANumero);
  }

 private:
  objectdb::TXiClientServeur_* FTableLieuDossier;  // not owned
};

}  // namespace model::schoollife

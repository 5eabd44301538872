#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds their idents, the teacher fields its deletion
// reads (no reference declared yet) and the reference to the file place,
// whose deletion clears it. The other fields, indexes, references and
// lookups come with that work.
#include "objectdb/ConventionTable.h"
#include "model/shared/TableQdr_LieuDossier.h"

namespace model::shared {
class TXiPersonnel;
class TXiProfesseur;
}  // namespace model::shared

namespace model::schoollife {

struct TypeReportPunition {
  core::Cardinal Ident = 0;
  core::Cardinal NumeroLieuDossier = 0;  // 0 for none
  core::Cardinal NumeroProfesseurSurveillant = 0;
};
QUORVEL_DECRIRE_RECORD(TypeReportPunition, Ident, NumeroLieuDossier, NumeroProfesseurSurveillant)

class TXiReportPunition : public objectdb::TXiProvisoire<TypeReportPunition> {
 public:
  TXiReportPunition(model::shared::TXiLieuDossier* ATableLieuDossier,
                    model::shared::TXiPersonnel* /*ATablePersonnel*/,
                    model::shared::TXiProfesseur* /*ATableProfesseur*/)
      : FTableLieuDossier(ATableLieuDossier) {}
  void InitialiserReferencement() override {
    TXiProvisoire::InitialiserReferencement();
    if (FTableLieuDossier) DeclarerReference(u"NumeroLieuDossier", FTableLieuDossier, true);
  }

  // The rows a teacher supervises, in article order.
  objectdb::TCardinalDynArray NumerosArticlesDeProfesseurSurveillantNumero(core::Cardinal ANumero) {
    return NumerosArticlesDe(&TypeReportPunition::NumeroProfesseurSurveillant, ANumero);
  }
  objectdb::TCardinalDynArray NumerosArticlesDeLieuDossierNumero(core::Cardinal ANumero) {
    return NumerosArticlesDe(&TypeReportPunition::NumeroLieuDossier, ANumero);
  }

 private:
  objectdb::TXiClientServeur_* FTableLieuDossier;  // not owned
};

}  // namespace model::schoollife

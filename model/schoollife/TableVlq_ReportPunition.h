#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds their idents and the teacher fields its
// deletion reads (no reference declared yet). The other fields, indexes,
// references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiLieuDossier;
class TXiPersonnel;
class TXiProfesseur;
}  // namespace model::shared

namespace model::schoollife {

struct TypeReportPunition {
  core::Cardinal Ident = 0;
  core::Cardinal NumeroProfesseurSurveillant = 0;
};
QUORVEL_DECRIRE_RECORD(TypeReportPunition, Ident, NumeroProfesseurSurveillant)

class TXiReportPunition : public objectdb::TXiProvisoire<TypeReportPunition> {
 public:
  TXiReportPunition(model::shared::TXiLieuDossier* /*ATableLieuDossier*/,
                    model::shared::TXiPersonnel* /*ATablePersonnel*/,
                    model::shared::TXiProfesseur* /*ATableProfesseur*/) {}

  // The rows a teacher supervises, in article order.
  objectdb::TCardinalDynArray NumerosArticlesDeProfesseurSurveillantNumero(core::Cardinal ANumero) {
    return NumerosArticlesDe(&TypeReportPunition::NumeroProfesseurSurveillant, ANumero);
  }
};

}  // namespace model::schoollife

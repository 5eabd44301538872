#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds their idents and the teacher fields its
// deletion reads (no reference declared yet). The other fields, indexes,
// references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::schoollife {
class TXiPunition;
class TXiReportPunition;
}  // namespace model::schoollife
namespace model::shared {
class TXiLieuDossier;
class TXiPersonnel;
class TXiProfesseur;
}  // namespace model::shared

namespace model::schoollife {

struct TypeProgrammationPunition {
  core::Cardinal Ident = 0;
  core::Cardinal NumeroProfesseurSurveillant = 0;
};
QUORVEL_DECRIRE_RECORD(TypeProgrammationPunition, Ident, NumeroProfesseurSurveillant)

class TXiProgrammationPunition : public objectdb::TXiProvisoire<TypeProgrammationPunition> {
 public:
  TXiProgrammationPunition(model::shared::TXiLieuDossier* /*ATableLieuDossier*/,
                           model::shared::TXiPersonnel* /*ATablePersonnel*/,
                           model::shared::TXiProfesseur* /*ATableProfesseur*/,
                           model::schoollife::TXiPunition* /*ATablePunition*/,
                           model::schoollife::TXiReportPunition* /*ATableReportPunition*/) {}

  // The rows a teacher supervises, in article order.
  objectdb::TCardinalDynArray NumerosArticlesDeProfesseurSurveillantNumero(core::Cardinal ANumero) {
    return NumerosArticlesDe(&TypeProgrammationPunition::NumeroProfesseurSurveillant, ANumero);
  }
};

}  // namespace model::schoollife

#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds their idents and the teacher fields its
// deletion reads (no reference declared yet). The other fields, indexes,
// references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiEleve;
}  // namespace model::assessment
namespace model::schoollife {
class TXiMotifAbsenceEleve;
}  // namespace model::schoollife
namespace model::shared {
class TXiLettreTypeQDR;
class TXiProfesseur;
class TXiSMSTypeQDR;
}  // namespace model::shared

namespace model::schoollife {

struct TypeAbsenceEleve {
  core::Cardinal Ident = 0;
  core::Cardinal NumeroProfesseur = 0;
};
QUORVEL_DECRIRE_RECORD(TypeAbsenceEleve, Ident, NumeroProfesseur)

class TXiAbsenceEleve : public objectdb::TXiProvisoire<TypeAbsenceEleve> {
 public:
  TXiAbsenceEleve(model::assessment::TXiEleve* /*ATableEleve*/,
                  model::shared::TXiLettreTypeQDR* /*ATableLettreType*/,
                  model::schoollife::TXiMotifAbsenceEleve* /*ATableMotifAbsenceEleve*/,
                  model::shared::TXiProfesseur* /*ATableProfesseur*/,
                  model::shared::TXiSMSTypeQDR* /*ATableSMSType*/) {}

  // The rows of a teacher, in article order.
  objectdb::TCardinalDynArray NumerosArticlesDeProfesseurNumero(core::Cardinal ANumero) {
    return NumerosArticlesDe(&TypeAbsenceEleve::NumeroProfesseur, ANumero);
  }
};

}  // namespace model::schoollife

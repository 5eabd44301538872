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
class TXiNaturePunition;
}  // namespace model::schoollife
namespace model::shared {
class TXiLettreTypeQDR;
class TXiMatiere;
class TXiObjetDossier;
class TXiPersonnel;
class TXiProfesseur;
class TXiSMSTypeQDR;
}  // namespace model::shared

namespace model::schoollife {

struct TypePunition {
  core::Cardinal Ident = 0;
  core::Cardinal NumeroProfesseurDemandeur = 0;
};
QUORVEL_DECRIRE_RECORD(TypePunition, Ident, NumeroProfesseurDemandeur)

class TXiPunition : public objectdb::TXiProvisoire<TypePunition> {
 public:
  TXiPunition(model::assessment::TXiEleve* /*ATableEleve*/,
              model::shared::TXiLettreTypeQDR* /*ATableLettreType*/,
              model::shared::TXiMatiere* /*ATableMatiere*/,
              model::schoollife::TXiNaturePunition* /*ATableNaturePunition*/,
              model::shared::TXiObjetDossier* /*ATableObjetDossier*/,
              model::shared::TXiPersonnel* /*ATablePersonnel*/,
              model::shared::TXiProfesseur* /*ATableProfesseur*/,
              model::shared::TXiSMSTypeQDR* /*ATableSMSType*/) {}

  // The punishments a teacher asked for, in article order.
  objectdb::TCardinalDynArray NumerosArticlesDeProfesseurDemandeurNumero(core::Cardinal ANumero) {
    return NumerosArticlesDe(&TypePunition::NumeroProfesseurDemandeur, ANumero);
  }
};

}  // namespace model::schoollife

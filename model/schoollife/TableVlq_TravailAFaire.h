#pragma once
// Homework items of the class diary entries. Declared ahead of its own
// work: the fields its service writes (no reference declared yet); the
// indexes, references and lookups come with the table's own work.
#include "core/DescriptionTypesMacros.h"
#include "objectdb/ConventionTable.h"

namespace model::schoollife {
class TXiCahierDeTexte;
}  // namespace model::schoollife

namespace model::schoollife {

// What a homework item asks of the students: to learn, to do, or both.
enum class TypeGenreTravailAFaire : core::Byte { G0_Tous, G1_AApprendre, G2_AFaire };
QUORVEL_DECRIRE_ENUM(TypeGenreTravailAFaire, G0_Tous, G1_AApprendre, G2_AFaire)

struct TypeTravailAFaire {
  core::Cardinal Ident = 0;
  core::TDateTime Date = 0;
  core::String Libelle;
  TypeGenreTravailAFaire GenreTAF = TypeGenreTravailAFaire::G0_Tous;
  core::Cardinal NumeroCahierDeTexte = 0;
};
QUORVEL_DECRIRE_RECORD(TypeTravailAFaire, Ident, Date, Libelle, GenreTAF, NumeroCahierDeTexte)

class TXiTravailAFaire : public objectdb::TXiProvisoire<TypeTravailAFaire> {
 public:
  explicit TXiTravailAFaire(model::schoollife::TXiCahierDeTexte* /*ATableCahierDeTexte*/) {}
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeTravailAFaire);

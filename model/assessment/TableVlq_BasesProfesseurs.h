#pragma once
// The log of the bases exchanged with the single-teacher edition: for a
// teacher and a generation of his base, how it travelled and, per direction,
// how much was taken in, when and by whom. Declared ahead of its own work:
// it holds the fields its service writes (no reference declared yet); its
// indexes, references and lookups come with that work.
#include <array>

#include "model/assessment/TableVlq_Commun.h"

namespace model::shared {
class TXiProfesseur;
}  // namespace model::shared

namespace model::assessment {

using core::TDateTime;

enum class TypeVecteurBaseProfesseur : Byte { VBP_Aucun, VBP_Email, VBP_Disquette };
QUORVEL_DECRIRE_ENUM(TypeVecteurBaseProfesseur, VBP_Aucun, VBP_Email, VBP_Disquette)

enum class TypeGenreImportExport : Byte { ImportBaseProfesseur, ExportBaseProfesseur };
QUORVEL_DECRIRE_ENUM(TypeGenreImportExport, ImportBaseProfesseur, ExportBaseProfesseur)
inline constexpr int kNombreGenresImportExport = 2;

struct TypeNbInfosRecuperees {
  Cardinal NbDevoirs = 0;
  Cardinal NbNotes = 0;
  Cardinal NbAppreciations = 0;
  Cardinal NbOrientationsEleve = 0;
  TDateTime Date = 0;
  TypeChaineCourte30 NomExecuteur;
  friend bool operator==(const TypeNbInfosRecuperees&, const TypeNbInfosRecuperees&) = default;
};
QUORVEL_DECRIRE_RECORD(TypeNbInfosRecuperees, NbDevoirs, NbNotes, NbAppreciations, NbOrientationsEleve, Date,
                       NomExecuteur)

// One element per direction, in TypeGenreImportExport's order.
using TypeTableauInfosRecuperees = std::array<TypeNbInfosRecuperees, kNombreGenresImportExport>;

struct TypeBasesProfesseurs {
  Cardinal Ident = 0;
  Cardinal NumeroProfesseur = 0;
  Cardinal NoGeneration = 0;
  TypeVecteurBaseProfesseur Vecteur = TypeVecteurBaseProfesseur::VBP_Aucun;
  TypeTableauInfosRecuperees InfosRecuperees{};
};
QUORVEL_DECRIRE_RECORD(TypeBasesProfesseurs, Ident, NumeroProfesseur, NoGeneration, Vecteur, InfosRecuperees)

class TXiBasesProfesseurs : public objectdb::TXiProvisoire<TypeBasesProfesseurs> {
 public:
  explicit TXiBasesProfesseurs(model::shared::TXiProfesseur* /*ATableProfesseur*/) {}

  // The rows of a teacher, in article order.
  objectdb::TCardinalDynArray NumerosArticlesDeProfesseurNumero(core::Cardinal ANumero) {
    return NumerosArticlesDe(&TypeBasesProfesseurs::NumeroProfesseur, ANumero);
  }
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeBasesProfesseurs);

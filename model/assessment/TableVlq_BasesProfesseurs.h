#pragma once
// The log of the bases exchanged with the single-teacher edition: for a
// teacher and a generation of his base, how it travelled and, per direction,
// how much was taken in, when and by whom.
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

// One element per direction, indexed by it.
using TypeTableauInfosRecuperees =
    core::TTableauParEnum<TypeGenreImportExport, TypeNbInfosRecuperees, TypeGenreImportExport::ExportBaseProfesseur>;

struct TypeBasesProfesseurs {
  Cardinal Ident = 0;
  Cardinal NumeroProfesseur = 0;
  Cardinal NoGeneration = 0;
  TypeVecteurBaseProfesseur Vecteur = TypeVecteurBaseProfesseur::VBP_Aucun;
  TypeTableauInfosRecuperees InfosRecuperees{};
};
QUORVEL_DECRIRE_RECORD(TypeBasesProfesseurs, Ident, NumeroProfesseur, NoGeneration, Vecteur, InfosRecuperees)

class TXiBasesProfesseurs_Base : public TXiConvention<TypeBasesProfesseurs> {
  using R = TypeBasesProfesseurs;

 public:
  explicit TXiBasesProfesseurs_Base(model::shared::TXiProfesseur* ATableProfesseur)
      : FTableProfesseur(ATableProfesseur) {}
  void InitialiserReferencement() override;

  // The row of that teacher and generation exported on ADate.
  Cardinal NumeroArticleDeProfesseurNoGenerationEtInfosRecuperees(Cardinal ANumeroProfesseur, Cardinal ANoGeneration,
                                                                  TDateTime ADate) {
    R cle{};
    cle.NumeroProfesseur = ANumeroProfesseur;
    cle.NoGeneration = ANoGeneration;
    cle.InfosRecuperees[TypeGenreImportExport::ExportBaseProfesseur].Date = ADate;
    return FIndexParProfesseurNoGenerationEtInfosRecuperees->TrouverNumero(cle, 3);
  }
  // The rows of a teacher, in article order.
  TCardinalDynArray NumerosArticlesDeProfesseurNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParProfesseur, &R::NumeroProfesseur, ANumero);
  }
  TIndex IndexParProfesseurNoGenerationEtInfosRecuperees() const {
    return FIndexParProfesseurNoGenerationEtInfosRecuperees;
  }
  TIndex IndexParProfesseurEtInfosRecuperees() const { return FIndexParProfesseurEtInfosRecuperees; }
  TIndex IndexParProfesseur() const { return FIndexParProfesseur; }

 protected:
  model::shared::TXiProfesseur* FTableProfesseur;  // not owned
  TIndex FIndexParProfesseurNoGenerationEtInfosRecuperees = CreerIndexSuivant(
      Unique, {u"NumeroProfesseur", u"NoGeneration", u"InfosRecuperees[ExportBaseProfesseur].Date"});  // 2
  TIndex FIndexParProfesseurEtInfosRecuperees =
      CreerIndexSuivant(NonUnique, {u"NumeroProfesseur", u"!InfosRecuperees[ImportBaseProfesseur].Date"});  // 3
  TIndex FIndexParProfesseur = CreerIndexSuivant(NonUnique, {u"NumeroProfesseur"});  // 4
};

class TXiBasesProfesseurs : public TXiBasesProfesseurs_Base {
 public:
  using TXiBasesProfesseurs_Base::TXiBasesProfesseurs_Base;
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeBasesProfesseurs);

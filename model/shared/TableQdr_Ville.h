#pragma once
// Towns, each in a department (0 none).
#include "model/shared/TableQdr_Departement.h"

namespace model::shared {

struct TypeVille {
  Cardinal Ident = 0;
  String Libelle;
  Cardinal NumeroDepartement = 0;
  String CodeCommuneInsee;
};
QUORVEL_DECRIRE_RECORD(TypeVille, Ident, Libelle, NumeroDepartement, CodeCommuneInsee)

class TXiVille_Base : public TXiConvention<TypeVille> {
 public:
  explicit TXiVille_Base(TXiDepartement* ATableDepartement) : FTableDepartement(ATableDepartement) {}
  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReference(u"NumeroDepartement", FTableDepartement, true);
  }
  Cardinal NumeroArticleDeLibelleEtDepartement(const String& ALibelle, Cardinal ANumeroDepartement) {
    return NumeroArticleDe(FIndexParLibelleEtDepartement, &TypeVille::Libelle, ALibelle,
                           &TypeVille::NumeroDepartement, ANumeroDepartement);
  }
  TIndex IndexParLibelleEtDepartement() const { return FIndexParLibelleEtDepartement; }

 protected:
  TXiDepartement* FTableDepartement;  // not owned
  TIndex FIndexParLibelleEtDepartement = CreerIndexSuivant(NonUnique, {u"Libelle", u"NumeroDepartement"});  // 2
};

class TXiVille : public TXiVille_Base {
 public:
  using TXiVille_Base::TXiVille_Base;
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeVille);

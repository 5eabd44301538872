#pragma once
// Places (communes), as students' birth information names them through
// "InfoNaissance.NumeroLieu" (a nullable reference). Declared ahead of its
// own work: the row, its department and country and their lookups, which
// the clean-up of unused places and the places service need; the indexes
// and the defaults come with the table's own work.
#include "model/assessment/TableVlq_Commun.h"
#include "model/shared/TableQdr_Departement.h"
#include "model/shared/TableQdr_Pays.h"

namespace model::schoollife {

using core::Cardinal;
using core::String;

struct TypeLieu {
  Cardinal Ident = 0;
  Cardinal NumeroDepartement = 0;  // 0 for none
  Cardinal NumeroPays = 0;         // 0 for none
  String CodeCommuneInsee;
  String Libelle;
};
QUORVEL_DECRIRE_RECORD(TypeLieu, Ident, NumeroDepartement, NumeroPays, CodeCommuneInsee, Libelle)

class TXiLieu : public objectdb::TXiProvisoire<TypeLieu> {
 public:
  TXiLieu() = default;
  TXiLieu(model::shared::TXiDepartement* ATableDepartement, model::shared::TXiPays* ATablePays)
      : FTableDepartement(ATableDepartement), FTablePays(ATablePays) {}
  void InitialiserReferencement() override {
    TXiProvisoire::InitialiserReferencement();
    if (FTableDepartement) DeclarerReference(u"NumeroDepartement", FTableDepartement, true);
    if (FTablePays) DeclarerReference(u"NumeroPays", FTablePays, true);
  }
  TCardinalDynArray NumerosArticlesDeDepartementNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeLieu::NumeroDepartement, ANumero);
  }
  TCardinalDynArray NumerosArticlesDePaysNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeLieu::NumeroPays, ANumero);
  }

 private:
  model::shared::TXiDepartement* FTableDepartement = nullptr;  // not owned
  model::shared::TXiPays* FTablePays = nullptr;                // not owned
};

}  // namespace model::schoollife

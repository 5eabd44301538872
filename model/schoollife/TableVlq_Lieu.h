#pragma once
// Places (communes), as students' birth information names them. Declared
// ahead of its own work: only what its users need now, the rows students
// point to through "InfoNaissance.NumeroLieu" (a nullable reference). The
// department and country, the indexes and the defaults come with the
// table's own work.
#include "model/assessment/TableVlq_Commun.h"

namespace model::shared {
class TXiDepartement;
class TXiPays;
}  // namespace model::shared

namespace model::schoollife {

using core::Cardinal;
using core::String;

struct TypeLieu {
  Cardinal Ident = 0;
  String Libelle;
};
QUORVEL_DECRIRE_RECORD(TypeLieu, Ident, Libelle)

class TXiLieu : public objectdb::TXiProvisoire<TypeLieu> {
 public:
  TXiLieu() = default;
  TXiLieu(model::shared::TXiDepartement* /*ATableDepartement*/, model::shared::TXiPays* /*ATablePays*/) {}
};

}  // namespace model::schoollife

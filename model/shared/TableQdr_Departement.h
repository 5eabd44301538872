#pragma once
// Departments. A code is kept normalised: trimmed, upper case, and when it
// reads as a number, padded with "0" in front to three characters ("75"
// is stored and looked up as "075"); it shows without that leading "0".
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

struct TypeDepartement {
  Cardinal Ident = 0;
  TypeChaineCourte3 Code;
  TypeChaineCourte30 Libelle;
};
QUORVEL_DECRIRE_RECORD(TypeDepartement, Ident, Code, Libelle)

// In place; an empty code stays empty.
void NormaliserCodeDepartement(TypeChaineCourte3& ACode);
// The display form: a three-character code beginning with "0" loses it.
String CodeDepartementAffiche(StringView ACode);

class TXiDepartement_Base : public TXiConvention<TypeDepartement> {
 public:
  TIndex IndexParCode() const { return FIndexParCode; }

 protected:
  TIndex FIndexParCode = CreerIndexSuivant(Unique, {u"Code"});  // 2
};

class TXiDepartement : public TAvecArticlesPreExistants<TXiDepartement_Base> {
 public:
  // The code is normalised first.
  Cardinal NumeroArticleDeCode(const TypeChaineCourte3& ACode);
  // The stored code; empty for a number naming no row.
  String StrCodeDepartement(Cardinal ANumero) const { return ValeurDe(ANumero, &TypeDepartement::Code); }
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeDepartement);

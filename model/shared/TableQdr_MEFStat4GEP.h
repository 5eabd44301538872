#pragma once
// National MEFSTAT4 codes of the import nomenclature (staging table),
// unique by code.
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

using TypeChaineCourte4 = core::_TYPE_CHAINE_COURTE<4>;

struct TypeMEFStat4GEP {
  Cardinal Ident = 0;
  TypeChaineCourte4 Code;
  bool IndemnitePP = false;
};
QUORVEL_DECRIRE_RECORD(TypeMEFStat4GEP, Ident, Code, IndemnitePP)

class TXiMEFStat4GEP_Base : public TXiConvention<TypeMEFStat4GEP> {
 public:
  TIndex IndexParCode() const { return FIndexParCode; }

 protected:
  TIndex FIndexParCode = CreerIndexSuivant(Unique, {u"Code"});  // 2
};

class TXiMEFStat4GEP : public TXiMEFStat4GEP_Base {
 public:
  // The code is cut to four units first; ANumero is 0 when none.
  bool Existe(StringView ACode, Cardinal& ANumero) {
    ANumero = NumeroArticleDe(FIndexParCode, &TypeMEFStat4GEP::Code, TypeChaineCourte4(ACode));
    return ANumero != 0;
  }
  using TXiMEFStat4GEP_Base::Existe;
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeMEFStat4GEP);

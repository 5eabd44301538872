#pragma once
// Alternations of weeks of a national import, unique by code (case ignored).
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

using TypeChaineCourte1 = core::_TYPE_CHAINE_COURTE<1>;

struct TypeAlternanceGEP {
  Cardinal Ident = 0;
  TypeChaineCourte3 Code;
  Cardinal Numerateur = 0;
  TypeChaineCourte1 CodeOfficiel;
  TypeChaineCourte10 LibelleCourt;
  TypeChaineCourte40 LibelleLong;
};
QUORVEL_DECRIRE_RECORD(TypeAlternanceGEP, Ident, Code, Numerateur, CodeOfficiel, LibelleCourt, LibelleLong)

class TXiAlternanceGEP_Base : public TXiConvention<TypeAlternanceGEP> {
 public:
  Cardinal NumeroArticleDeCode(const TypeChaineCourte3& ACode) {
    return NumeroArticleDe(FIndexParCode, &TypeAlternanceGEP::Code, ACode);
  }
  TIndex IndexParCode() const { return FIndexParCode; }

 protected:
  TIndex FIndexParCode = CreerIndexSuivant(Unique, {u"Code"});  // 2
};

class TXiAlternanceGEP : public TXiAlternanceGEP_Base {};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeAlternanceGEP);

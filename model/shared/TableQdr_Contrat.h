#pragma once
// Contract types of the national nomenclature, referenced by the import
// staging of divisions and groups. The empty contract (empty code) is built
// in: registered after a load as NumeroArticleVide, it can be modified but
// not deleted. Vider forgets it; a rollback gives it back.
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

using TypeChaineCourte1 = core::_TYPE_CHAINE_COURTE<1>;

struct TypeContrat {
  Cardinal Ident = 0;
  TypeChaineCourte1 Code;
  TypeChaineCourte2 CodeGestion;
  TypeChaineCourte10 LabelCourt;
  TypeChaineCourte40 LabelLong;
};
QUORVEL_DECRIRE_RECORD(TypeContrat, Ident, Code, CodeGestion, LabelCourt, LabelLong)

class TXiContrat_Base : public TXiConvention<TypeContrat> {
 public:
  // The code is cut to one unit, as stored.
  Cardinal NumeroArticleDeCode(const String& ACode) {
    return NumeroArticleDe(FIndexParCode, &TypeContrat::Code, TypeChaineCourte1(ACode));
  }
  Cardinal NumeroParCode(const String& ACode) { return NumeroArticleDeCode(ACode); }
  TIndex IndexParCode() const { return FIndexParCode; }

 protected:
  TIndex FIndexParCode = CreerIndexSuivant(Unique, {u"Code"});  // 2
};

class TXiContrat : public TAvecArticlesPreExistants<TXiContrat_Base> {
 public:
  bool EstModifiable(Cardinal) override { return true; }
  // False for the empty contract, so also for 0 while there is none.
  bool EstSupprimable(Cardinal ANumero) override { return ANumero != NumeroArticleVide(); }
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeContrat);

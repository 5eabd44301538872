#pragma once
// AHE codes: short coded entries with a short and a long label, defined by
// the establishment or by the academy, flagged when they came from the
// national GEP import. One code may carry several labels, each once.
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

using TypeChaineCourte4 = core::_TYPE_CHAINE_COURTE<4>;

enum class TypeGenreAHE : Byte { Etablissement, Academie };
QUORVEL_DECRIRE_ENUM(TypeGenreAHE, Etablissement, Academie)

struct TypeAHE {
  Cardinal Ident = 0;
  TypeChaineCourte4 Code;
  TypeChaineCourte10 Libelle;
  TypeChaineCourte40 LibelleLong;
  TypeGenreAHE Genre = TypeGenreAHE::Etablissement;
  bool DepuisGEP = false;
};
QUORVEL_DECRIRE_RECORD(TypeAHE, Ident, Code, Libelle, LibelleLong, Genre, DepuisGEP)

class TXiAHE_Base : public TXiConvention<TypeAHE> {
 public:
  Cardinal NumeroArticleDeCodeEtLibelle(const TypeChaineCourte4& ACode, const TypeChaineCourte10& ALibelle) {
    return NumeroArticleDe(FIndexParCodeEtLibelle, &TypeAHE::Code, ACode, &TypeAHE::Libelle, ALibelle);
  }
  TIndex IndexParCodeEtLibelle() const { return FIndexParCodeEtLibelle; }
  TIndex IndexParLibelleEtGenre() const { return FIndexParLibelleEtGenre; }

 protected:
  TIndex FIndexParCodeEtLibelle = CreerIndexSuivant(Unique, {u"Code", u"Libelle"});      // 2
  TIndex FIndexParLibelleEtGenre = CreerIndexSuivant(NonUnique, {u"Libelle", u"Genre"});  // 3
};

class TXiAHE : public TXiAHE_Base {};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeAHE);

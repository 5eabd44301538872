#pragma once
// Student regimes (day pupil, half-boarder, boarder): the meals taken at
// school and the boarding flag; looked up by long label.
#include "model/params/Type_GenreRepasEleve.h"
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

using TypeRepasEleve = core::TEnsemble<model::params::TypeGenreRepasEleve, 0, 1>;

struct TypeRegimeEleve {
  Cardinal Ident = 0;
  String LibelleCourt;
  String LibelleLong;
  TypeRepasEleve GenreRegime;
  bool Internat = false;
  String CodeSconet;
};
QUORVEL_DECRIRE_RECORD(TypeRegimeEleve, Ident, LibelleCourt, LibelleLong, GenreRegime, Internat, CodeSconet)

class TXiRegimeEleve_Base : public TXiConvention<TypeRegimeEleve> {
 public:
  Cardinal NumeroArticleDeLibelleLong(const String& ALibelleLong) {
    return NumeroArticleDe(FIndexParLibelleLong, &TypeRegimeEleve::LibelleLong, ALibelleLong);
  }
  TIndex IndexParLibelleLong() const { return FIndexParLibelleLong; }

 protected:
  TIndex FIndexParLibelleLong = CreerIndexSuivant(Unique, {u"LibelleLong"});  // 2
};

class TXiRegimeEleve : public TXiRegimeEleve_Base {};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeRegimeEleve);

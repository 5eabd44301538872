#pragma once
// The kitchen's daily check, one row per date (unique): the time it was
// made or last locked or unlocked, whether each meal's figures are locked,
// and its counts (registered, announced absent, to prepare, served, and the
// additional ones). Every per-meal pair is indexed by TypeGenreRepasEleve,
// lunch first. The row keeps the natural alignment of the oldest stored
// record (80 bytes), which its stored formats copy field for field.
#include "model/params/Type_GenreRepasEleve.h"
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

// One entry per meal, at the meal's ordinal.
using TypeTableauBooleanGenreRepasEleve = bool[model::params::kNombreGenresRepasEleve];
using TypeTableauCardinalGenreRepasEleve = Cardinal[model::params::kNombreGenresRepasEleve];

struct TypeControleDemiPension {
  Cardinal Ident = 0;
  TDateTime Date = 0;
  TDateTime Heure = 0;
  TypeTableauBooleanGenreRepasEleve Verrouille = {};
  TypeTableauCardinalGenreRepasEleve NombreInscrits = {};
  TypeTableauCardinalGenreRepasEleve NombreAbsentsPrevus = {};
  TypeTableauCardinalGenreRepasEleve NombreRepasAPreparer = {};
  TypeTableauCardinalGenreRepasEleve NombreRepasAPreparerSup = {};
  TypeTableauCardinalGenreRepasEleve NombreRepasServis = {};
  TypeTableauCardinalGenreRepasEleve NombreRepasServisSup = {};
};
QUORVEL_DECRIRE_RECORD(TypeControleDemiPension, Ident, Date, Heure, Verrouille, NombreInscrits, NombreAbsentsPrevus,
                       NombreRepasAPreparer, NombreRepasAPreparerSup, NombreRepasServis, NombreRepasServisSup)

class TXiControleDemiPension_Base : public TXiConvention<TypeControleDemiPension> {
 public:
  Cardinal NumeroArticleDeDate(TDateTime ADate) {
    return NumeroArticleDe(FIndexParDate, &TypeControleDemiPension::Date, ADate);
  }
  TIndex IndexParDate() const { return FIndexParDate; }

 protected:
  TIndex FIndexParDate = CreerIndexSuivant(Unique, {u"Date"});  // 2
};

class TXiControleDemiPension : public TXiControleDemiPension_Base {};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeControleDemiPension);

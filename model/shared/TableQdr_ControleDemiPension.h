#pragma once
// Canteen checks: per date and time, whether each meal's check is locked
// and its counts (registered, announced absent, to prepare, served, and the
// additional ones). Every per-meal pair is indexed by TypeGenreRepasEleve,
// lunch first. The row keeps the natural alignment of the oldest stored
// record (80 bytes), which its stored formats copy field for field.
#include "model/params/Type_GenreRepasEleve.h"
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

struct TypeControleDemiPension {
  Cardinal Ident = 0;
  TDateTime Date = 0;
  TDateTime Heure = 0;
  bool Verrouille[model::params::kNombreGenresRepasEleve] = {};
  Cardinal NombreInscrits[model::params::kNombreGenresRepasEleve] = {};
  Cardinal NombreAbsentsPrevus[model::params::kNombreGenresRepasEleve] = {};
  Cardinal NombreRepasAPreparer[model::params::kNombreGenresRepasEleve] = {};
  Cardinal NombreRepasAPreparerSup[model::params::kNombreGenresRepasEleve] = {};
  Cardinal NombreRepasServis[model::params::kNombreGenresRepasEleve] = {};
  Cardinal NombreRepasServisSup[model::params::kNombreGenresRepasEleve] = {};
};
QUORVEL_DECRIRE_RECORD(TypeControleDemiPension, Ident, Date, Heure, Verrouille, NombreInscrits, NombreAbsentsPrevus,
                       NombreRepasAPreparer, NombreRepasAPreparerSup, NombreRepasServis, NombreRepasServisSup)

class TXiControleDemiPension : public TXiConvention<TypeControleDemiPension> {};

}  // namespace model::shared

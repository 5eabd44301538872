#pragma once
// The states of a student's absence from a meal, and per meal the set of
// them (empty: not absent from that meal), the midday meal's first.
#include "core/DescriptionTypes.h"
#include "core/DescriptionTypesMacros.h"
#include "core/Ensemble.h"
#include "core/Types.h"
#include "model/params/Type_GenreRepasEleve.h"

namespace model::shared {

enum class TypeEtatAbsenceRepas : core::Byte { EAR_Prevue, EAR_Effective, EAR_Validee };
QUORVEL_DECRIRE_ENUM(TypeEtatAbsenceRepas, EAR_Prevue, EAR_Effective, EAR_Validee)

// One byte, bit n for value n.
using TypeSetEtatAbsenceRepas = core::TEnsemble<TypeEtatAbsenceRepas, 0, 2>;

// Indexed by the meal.
using TypeGenreAbsenceRepas = core::TTableauParEnum<model::params::TypeGenreRepasEleve, TypeSetEtatAbsenceRepas,
                                                     model::params::TypeGenreRepasEleve::RepasSoir>;

// The set as the base comparison report shows it: "[]" when empty, else
// "[ EAR_Prevue, EAR_Validee ]", the members in ascending order.
core::String EnsembleEtatAbsenceRepasEnTexte(const TypeSetEtatAbsenceRepas& AEnsemble);

}  // namespace model::shared

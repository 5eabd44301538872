#pragma once
// The value types nested in a student row: birth, the two school years
// (previous and current, indexed by their kind), the family situation, the
// weekly canteen regime (day 0 to 6) and the states of the national
// attestations. Their descriptions keep the arrays' index ranges, which the
// stored formats and the field paths ("InfoAnnees[IA_Encours].NumeroMEF")
// rely on.
#include <array>

#include "core/DescriptionTypesMacros.h"
#include "core/Ensemble.h"
#include "model/params/Type_GenreRepasEleve.h"
#include "model/assessment/TableVlq_Commun.h"

namespace model::assessment {

using core::TDateTime;
using model::params::TypeGenreRepasEleve;

struct TypeInfoNaissance {
  TDateTime Date = 0;
  Cardinal NumeroLieu = 0;     // a place row, 0 none
  Cardinal NumeroPaysNat = 0;  // nationality: a country row, 0 none
  bool Sexe = false;
};
QUORVEL_DECRIRE_RECORD(TypeInfoNaissance, Date, NumeroLieu, NumeroPaysNat, Sexe)

enum class TypeGenreAnnee : Byte { IA_Precedente, IA_Encours };
QUORVEL_DECRIRE_ENUM(TypeGenreAnnee, IA_Precedente, IA_Encours)
using TypeGenresAnnees = core::TEnsemble<TypeGenreAnnee, 0, 1>;

struct TypeInfoAnnee {
  Cardinal NumeroMEF = 0;
  Cardinal NumeroEtablissement = 0;
  Cardinal NumeroRegime = 0;
  bool Redoublant = false;
  Cardinal NumeroStatutEleve = 0;
  TDateTime DateDebutScolarite = 0;
  TDateTime DateFinScolarite = 0;
};
QUORVEL_DECRIRE_RECORD(TypeInfoAnnee, NumeroMEF, NumeroEtablissement, NumeroRegime, Redoublant, NumeroStatutEleve,
                       DateDebutScolarite, DateFinScolarite)

using TypeInfoAnnees = core::TTableauParEnum<TypeGenreAnnee, TypeInfoAnnee, TypeGenreAnnee::IA_Encours>;

struct TypeInfoParents {
  bool Orphelin = false;
  bool Pupille = false;
};
QUORVEL_DECRIRE_RECORD(TypeInfoParents, Orphelin, Pupille)

// The meals of one day (a one-byte set in the stored image).
using TypeRepasEleve = core::TEnsemble<TypeGenreRepasEleve, 0, 1>;
using TypeRegimeHebdomadaire = std::array<TypeRepasEleve, 7>;

enum class TypeEtatAttestation : Byte { ATT_NonRempli, ATT_Delivree, ATT_NonDelivree };
QUORVEL_DECRIRE_ENUM(TypeEtatAttestation, ATT_NonRempli, ATT_Delivree, ATT_NonDelivree)

}  // namespace model::assessment

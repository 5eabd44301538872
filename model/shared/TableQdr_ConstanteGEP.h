#pragma once
// Timetable constants of a national import: the year's weeks, the meal
// sequence and the day's 25 sequences, as imported. Nothing but the ident
// index constrains the rows: two may be identical.
#include <array>

#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

struct TypeSequenceEtDuree {
  Cardinal HeureDebut = 0;
  Cardinal Duree = 0;
};
QUORVEL_DECRIRE_RECORD(TypeSequenceEtDuree, HeureDebut, Duree)

inline constexpr int kNombreSequencesGEP = 25;
using TypeSequencesEtDurees = std::array<TypeSequenceEtDuree, kNombreSequencesGEP>;

struct TypeConstanteGEP {
  Cardinal Ident = 0;
  Cardinal NombreSemainesAnnuelles = 0;
  Cardinal DebutSequenceRepas = 0;
  Cardinal DureeSequenceRepas = 0;
  TypeSequencesEtDurees SequenceEtDuree{};
};
QUORVEL_DECRIRE_RECORD(TypeConstanteGEP, Ident, NombreSemainesAnnuelles, DebutSequenceRepas, DureeSequenceRepas,
                       SequenceEtDuree)

class TXiConstanteGEP_Base : public TXiConvention<TypeConstanteGEP> {};

class TXiConstanteGEP : public TXiConstanteGEP_Base {};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeConstanteGEP);

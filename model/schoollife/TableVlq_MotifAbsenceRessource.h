#pragma once
// The reasons of teacher absences. A reason's status picks the standard
// label the timetable shows on the lessons an absence with this reason
// cancels. Labels are unique, case ignored.
#include "model/assessment/TableVlq_Commun.h"
#include "model/shared/Type_StatutMotif.h"

namespace model::schoollife {

using core::Cardinal;
using model::shared::TColor;
using model::shared::TypeChaineCourte25;
using model::shared::TypeStatutMotif;

// White, the colour of a new reason.
inline constexpr TColor kCouleurMotifAbsenceRessourceDefaut = 16777215;

struct TypeMotifAbsenceRessource {
  Cardinal Ident = 0;
  TColor CouleurMotif = 0;  // red in the low byte
  TypeStatutMotif StatutMotif = TypeStatutMotif::SMAucun;
  TypeChaineCourte25 Libelle;
};
QUORVEL_DECRIRE_RECORD(TypeMotifAbsenceRessource, Ident, CouleurMotif, StatutMotif, Libelle)

class TXiMotifAbsenceRessource_Base : public objectdb::TXiConvention<TypeMotifAbsenceRessource> {
 public:
  Cardinal NumeroArticleDeLibelle(const TypeChaineCourte25& ALibelle) {
    return NumeroArticleDe(FIndexParLibelle, &TypeMotifAbsenceRessource::Libelle, ALibelle);
  }

  TIndex IndexParLibelle() const { return FIndexParLibelle; }

 protected:
  TIndex FIndexParLibelle = CreerIndexSuivant(Unique, {u"Libelle"});  // 2
};

class TXiMotifAbsenceRessource : public TXiMotifAbsenceRessource_Base {
 public:
  // Empty but white.
  void InitialiserArticle(TypeMotifAbsenceRessource& AMotif) override {
    ViderArticle(AMotif);
    AMotif.CouleurMotif = kCouleurMotifAbsenceRessourceDefaut;
  }

  // SMAucun for 0 or a number naming no row.
  TypeStatutMotif StatutMotifDeMotif(Cardinal ANumero) const {
    return ValeurDe(ANumero, &TypeMotifAbsenceRessource::StatutMotif);
  }
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeMotifAbsenceRessource);

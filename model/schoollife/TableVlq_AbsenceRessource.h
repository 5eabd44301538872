#pragma once
// Teacher absences. Declared ahead of their own work: the lesson
// cancellations keep the table, and a positive cause of theirs is the
// article number of one of its rows (no declared reference). An absence
// holds, for now, its reason only, by which the lessons it cancels are
// labelled; the other fields, indexes and lookups come with the table's
// own work.
#include "model/assessment/TableVlq_Commun.h"
#include "model/schoollife/TableVlq_MotifAbsenceRessource.h"

namespace model::shared {
class TXiProfesseur;
}  // namespace model::shared

namespace model::schoollife {

using core::Cardinal;

struct TypeAbsenceRessource {
  Cardinal Ident = 0;
  Cardinal NumeroMotif = 0;  // 0: no reason
  Cardinal NumeroProfesseur = 0;
};
QUORVEL_DECRIRE_RECORD(TypeAbsenceRessource, Ident, NumeroMotif, NumeroProfesseur)

class TXiAbsenceRessource : public objectdb::TXiProvisoire<TypeAbsenceRessource> {
 public:
  TXiAbsenceRessource() = default;
  TXiAbsenceRessource(TXiMotifAbsenceRessource* ATableMotifAbsenceRessource,
                      model::shared::TXiProfesseur* /*ATableProfesseur*/)
      : FTableMotifAbsenceRessource(ATableMotifAbsenceRessource) {}

  void InitialiserReferencement() override {
    TXiProvisoire::InitialiserReferencement();
    if (FTableMotifAbsenceRessource) DeclarerReference(u"NumeroMotif", FTableMotifAbsenceRessource, true);
  }

  // 0 for 0, a number naming no row or an absence without reason.
  Cardinal NumeroMotifDAbsence(Cardinal ANumeroAbsence) const {
    return ValeurDe(ANumeroAbsence, &TypeAbsenceRessource::NumeroMotif);
  }

  // The rows of a teacher, in article order.
  objectdb::TCardinalDynArray NumerosArticlesDeProfesseurNumero(core::Cardinal ANumero) {
    return NumerosArticlesDe(&TypeAbsenceRessource::NumeroProfesseur, ANumero);
  }

 private:
  TXiMotifAbsenceRessource* FTableMotifAbsenceRessource = nullptr;  // not owned
};

}  // namespace model::schoollife

#pragma once
// Absences and lateness counts in the national student-management format:
// periods of one student with a reason, a number of adjusted half-days for
// an absence row or a number of latenesses for a lateness row. The reason
// is an absence reason or a lateness reason by the row's genre, checked
// through the base's association. Rows with equal keys are allowed.
#include "model/assessment/TableVlq_Eleve.h"
#include "model/schoollife/TableVlq_MotifAbsenceEleve.h"
#include "model/schoollife/TableVlq_MotifRetard.h"
#include "model/schoollife/Type_GenreAbsence.h"

namespace model::schoollife {

using core::Cardinal;
using core::TDateTime;
using objectdb::TCardinalDynArray;

struct TypeAbsenceFormatGEP {
  Cardinal Ident = 0;
  Cardinal NumeroEleve = 0;  // never 0
  Cardinal NumeroMotif = 0;  // of the genre's reason table; 0 for none
  TDateTime DateHeureDebut = 0;
  TDateTime DateHeureFin = 0;
  TypeGenreAbsence Genre = TypeGenreAbsence::T_Absence;
  float DjAjustees = 0;    // adjusted half-days of an absence row
  Cardinal NbRetards = 0;  // latenesses of a lateness row
};
QUORVEL_DECRIRE_RECORD(TypeAbsenceFormatGEP, Ident, NumeroEleve, NumeroMotif, DateHeureDebut, DateHeureFin, Genre,
                       DjAjustees, NbRetards)

class TXiAbsenceFormatGEP_Base : public objectdb::TXiConvention<TypeAbsenceFormatGEP> {
 public:
  // The reason tables are those of the genre association; the check itself
  // goes through the base's.
  TXiAbsenceFormatGEP_Base(model::assessment::TXiEleve* ATableEleve, TXiMotifAbsenceEleve* ATableMotifAbsenceEleve,
                           TXiMotifRetard* ATableMotifRetard)
      : FTableEleve(ATableEleve),
        FTableMotifAbsenceEleve(ATableMotifAbsenceEleve),
        FTableMotifRetard(ATableMotifRetard) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReference(u"NumeroEleve", FTableEleve, false);
    DeclarerReferenceDuGenre<TypeGenreAbsence>(u"NumeroMotif", u"Genre", true);
  }

  // Both genres, in article-number order.
  TCardinalDynArray NumerosArticlesDEleveNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeAbsenceFormatGEP::NumeroEleve, ANumero);
  }
  // In article-number order.
  TCardinalDynArray NumerosArticlesDeMotifNumeroEtGenre(Cardinal ANumero, TypeGenreAbsence AGenre) {
    TCardinalDynArray r;
    for (const Cardinal n : *this) {
      const TypeAbsenceFormatGEP* a = Lire(n);
      if (a->NumeroMotif == ANumero && a->Genre == AGenre) r.push_back(n);
    }
    return r;
  }

  TIndex IndexParGenreEleveEtDateHeureDebut() const { return FIndexParGenreEleveEtDateHeureDebut; }
  TIndex IndexParGenreEleveEtDateHeureFin() const { return FIndexParGenreEleveEtDateHeureFin; }
  TIndex IndexParMotif() const { return FIndexParMotif; }

 protected:
  model::assessment::TXiEleve* FTableEleve;        // not owned
  TXiMotifAbsenceEleve* FTableMotifAbsenceEleve;   // not owned
  TXiMotifRetard* FTableMotifRetard;               // not owned
  TIndex FIndexParGenreEleveEtDateHeureDebut =
      CreerIndexSuivant(NonUnique, {u"Genre", u"NumeroEleve", u"DateHeureDebut"});  // 2
  TIndex FIndexParGenreEleveEtDateHeureFin =
      CreerIndexSuivant(NonUnique, {u"Genre", u"NumeroEleve", u"DateHeureFin"});    // 3
  TIndex FIndexParMotif = CreerIndexSuivant(NonUnique, {u"NumeroMotif"});           // 4
};

// A new row starts empty (the kit's default): an absence row without reason.
class TXiAbsenceFormatGEP : public TXiAbsenceFormatGEP_Base {
 public:
  using TXiAbsenceFormatGEP_Base::TXiAbsenceFormatGEP_Base;

  // The rows of that reason and genre through index 4: the same rows, in
  // the same order, as NumerosArticlesDeMotifNumeroEtGenre.
  TCardinalDynArray NumerosArticlesDeMotifNumero(Cardinal ANumero, TypeGenreAbsence ATypeGenreAbsence) {
    TCardinalDynArray r;
    for (const Cardinal n : NumerosArticlesDe(FIndexParMotif, &TypeAbsenceFormatGEP::NumeroMotif, ANumero))
      if (Lire(n)->Genre == ATypeGenreAbsence) r.push_back(n);
    return r;
  }
  // Absence rows only; lateness rows are not counted.
  Cardinal NombreTotalAbsencesFormatGEP_Absence() {
    TypeAbsenceFormatGEP cle;
    cle.Genre = TypeGenreAbsence::T_Absence;
    return FIndexParGenreEleveEtDateHeureDebut->NombreArticlesEgaux(cle, 1);
  }
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeAbsenceFormatGEP);

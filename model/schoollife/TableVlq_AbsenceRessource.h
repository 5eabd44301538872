#pragma once
// Teachers' absences: one row per absence of one teacher over a span of
// annual places, with its reason (0 for none). A teacher has at most one
// absence per reason beginning at a place. The lesson cancellations name
// these rows as their causes; a cancelled lesson is labelled after the
// status of its absence's reason.
#include "model/schoollife/TableVlq_MotifAbsenceRessource.h"
#include "model/shared/TableQdr_Professeur.h"

namespace model::schoollife {

using objectdb::TCardinalDynArray;

struct TypeAbsenceRessource {
  Cardinal Ident = 0;
  Cardinal PlaceDebut = 0;
  Cardinal PlaceFin = 0;
  Cardinal NumeroMotif = 0;       // 0 for none
  Cardinal NumeroProfesseur = 0;  // never 0
};
QUORVEL_DECRIRE_RECORD(TypeAbsenceRessource, Ident, PlaceDebut, PlaceFin, NumeroMotif, NumeroProfesseur)

class TXiAbsenceRessource_Base : public objectdb::TXiConvention<TypeAbsenceRessource> {
 public:
  TXiAbsenceRessource_Base(TXiMotifAbsenceRessource* ATableMotifAbsenceRessource,
                           model::shared::TXiProfesseur* ATableProfesseur)
      : FTableMotifAbsenceRessource(ATableMotifAbsenceRessource), FTableProfesseur(ATableProfesseur) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences(
        {{u"NumeroMotif", FTableMotifAbsenceRessource, true}, {u"NumeroProfesseur", FTableProfesseur, false}});
  }

  Cardinal NumeroArticleDeRessourceMotifEtDebut(Cardinal ANumeroProfesseur, Cardinal ANumeroMotif,
                                                Cardinal APlaceDebut) {
    return NumeroArticleDe(FIndexParRessourceMotifEtDebut, &TypeAbsenceRessource::NumeroProfesseur, ANumeroProfesseur,
                           &TypeAbsenceRessource::NumeroMotif, ANumeroMotif, &TypeAbsenceRessource::PlaceDebut,
                           APlaceDebut);
  }
  // In ascending first place, then article number.
  TCardinalDynArray NumerosArticlesDeProfesseurNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParRessourceDebut, &TypeAbsenceRessource::NumeroProfesseur, ANumero);
  }
  // In article-number order.
  TCardinalDynArray NumerosArticlesDeMotifNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeAbsenceRessource::NumeroMotif, ANumero);
  }

  TIndex IndexParRessourceMotifEtDebut() const { return FIndexParRessourceMotifEtDebut; }
  TIndex IndexParRessourceDebut() const { return FIndexParRessourceDebut; }

 protected:
  TXiMotifAbsenceRessource* FTableMotifAbsenceRessource;  // not owned
  model::shared::TXiProfesseur* FTableProfesseur;         // not owned

  TIndex FIndexParRessourceMotifEtDebut =
      CreerIndexSuivant(Unique, {u"NumeroProfesseur", u"NumeroMotif", u"PlaceDebut"});  // 2
  TIndex FIndexParRessourceDebut = CreerIndexSuivant(NonUnique, {u"NumeroProfesseur", u"PlaceDebut"});  // 3
};

// A new absence is empty.
class TXiAbsenceRessource : public TXiAbsenceRessource_Base {
 public:
  using TXiAbsenceRessource_Base::TXiAbsenceRessource_Base;

  // 0 for a number naming no row or an absence without reason.
  Cardinal NumeroMotifDAbsence(Cardinal ANumero) const {
    return ValeurDe(ANumero, &TypeAbsenceRessource::NumeroMotif);
  }
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeAbsenceRessource);

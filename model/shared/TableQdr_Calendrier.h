#pragma once
// Calendars: the ways a school cuts its year into periods (trimesters,
// semesters, a weekly pattern, custom), shown in the order of their unique
// display rank. No calendar is built in. Which periods a calendar holds is
// the alternation-period-calendar link's business.
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

enum class TypeModeleCalendrier : Byte { Trimestriel, Semestriel, Hebdomadaire, Personnalise };
QUORVEL_DECRIRE_ENUM(TypeModeleCalendrier, Trimestriel, Semestriel, Hebdomadaire, Personnalise)

struct TypeCalendrier {
  Cardinal Ident = 0;
  TypeChaineCourte25 Libelle;
  TypeModeleCalendrier ModeleCalendrier = TypeModeleCalendrier::Trimestriel;
  Cardinal Rang = 0;
};
QUORVEL_DECRIRE_RECORD(TypeCalendrier, Ident, Libelle, ModeleCalendrier, Rang)

class TXiCalendrier_Base : public TXiConvention<TypeCalendrier> {
 public:
  Cardinal NumeroArticleDeRang(Cardinal ARang) { return NumeroArticleDe(FIndexParRang, &TypeCalendrier::Rang, ARang); }
  TIndex IndexParModeleEtLibelle() const { return FIndexParModeleEtLibelle; }
  TIndex IndexParRang() const { return FIndexParRang; }

 protected:
  TIndex FIndexParModeleEtLibelle = CreerIndexSuivant(NonUnique, {u"ModeleCalendrier", u"Libelle"});  // 2
  TIndex FIndexParRang = CreerIndexSuivant(Unique, {u"Rang"});                                        // 3
};

class TXiCalendrier : public TXiCalendrier_Base {
 public:
  bool CalendriersSontActives() const { return NombreArticles() > 0; }
  // The first calendar in rank order, 0 when there is none.
  Cardinal NumeroCalendrierAffectableParDefaut() { return NumeroCalendrierAffectableParDefautSauf(0); }
  // The first calendar in rank order other than ANumeroCalendrier.
  Cardinal NumeroCalendrierAffectableParDefautSauf(Cardinal ANumeroCalendrier);
  Cardinal RangDuCalendrierOuZero(Cardinal ANumero) const { return ValeurDe(ANumero, &TypeCalendrier::Rang); }
  // The calendar at a position (1 = first) of the rank order; positions
  // count rows, they are not rank values.
  Cardinal NumeroDuCalendrierDeRang(Cardinal ARangAffichage) { return FIndexParRang->NumeroDuRang(ARangAffichage); }
  // The only calendar of the model; 0 for none or several.
  Cardinal NumeroCalendrierDeModele(TypeModeleCalendrier AModele);
  bool ExisteDeModele(TypeModeleCalendrier AModele) { return !NumerosDeModele(AModele).empty(); }

 private:
  TCardinalDynArray NumerosDeModele(TypeModeleCalendrier AModele) {
    return NumerosArticlesDe(FIndexParModeleEtLibelle, &TypeCalendrier::ModeleCalendrier, AModele);
  }
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeCalendrier);

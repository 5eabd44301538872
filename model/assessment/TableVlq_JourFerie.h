#pragma once
// Public holidays and other days off of the school year, each a labelled
// span of date-times, both ends included.
#include "core/Calendrier.h"
#include "model/assessment/TableVlq_Commun.h"

namespace model::assessment {

using core::TDateTime;

struct TypeJourFerie {
  Cardinal Ident = 0;
  TDateTime DateDebut = 0;  // first moment
  TDateTime DateFin = 0;    // last moment
  TypeChaineCourte80 Libelle;
};
QUORVEL_DECRIRE_RECORD(TypeJourFerie, Ident, DateDebut, DateFin, Libelle)

class TXiJourFerie_Base : public TXiConvention<TypeJourFerie> {
 public:
  Cardinal NumeroArticleDeDateDebut(TDateTime ADateDebut) {
    return NumeroArticleDe(FIndexParDateDebut, &TypeJourFerie::DateDebut, ADateDebut);
  }
  Cardinal NumeroArticleDeDateFin(TDateTime ADateFin) {
    return NumeroArticleDe(FIndexParDateFin, &TypeJourFerie::DateFin, ADateFin);
  }

  TIndex IndexParDateDebut() const { return FIndexParDateDebut; }
  TIndex IndexParDateFin() const { return FIndexParDateFin; }

 protected:
  TIndex FIndexParDateDebut = CreerIndexSuivant(Unique, {u"DateDebut"});  // 2
  TIndex FIndexParDateFin = CreerIndexSuivant(Unique, {u"DateFin"});      // 3
};

class TXiJourFerie : public TXiJourFerie_Base {
 public:
  // Of the holidays holding the date, the one that starts first; 0 when none.
  Cardinal GetNumeroJourFerieAyantLaDate(TDateTime ADate) const;
  bool CEstUnFerie(TDateTime ADate) const { return GetNumeroJourFerieAyantLaDate(ADate) != 0; }
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeJourFerie);

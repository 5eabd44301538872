#pragma once
// The school's division of the day into named sequences (morning hours,
// meal, afternoon and evening hours, night), each with a unique code (case
// ignored), its times of day and the same times as "08H00" texts. The data
// service fills the times from the texts, 0 for a text that reads as none.
#include "model/assessment/TableVlq_Commun.h"
#include "model/schoollife/Type_GenreSequence.h"

namespace model::schoollife {

using core::Cardinal;
using core::TDateTime;
using model::shared::TypeChaineCourte2;
using model::shared::TypeChaineCourte5;

struct TypeSequenceAbsence {
  Cardinal Ident = 0;
  TypeChaineCourte2 CodeSequence;
  TDateTime HeureDebutSequence = 0;  // a time of day, no date
  TDateTime HeureFinSequence = 0;
  TypeChaineCourte5 ChaineHeureDebut;  // "08H00"
  TypeChaineCourte5 ChaineHeureFin;
  TypeGenreSequence GenreSequence = TypeGenreSequence::SeqMatin;
};
QUORVEL_DECRIRE_RECORD(TypeSequenceAbsence, Ident, CodeSequence, HeureDebutSequence, HeureFinSequence,
                       ChaineHeureDebut, ChaineHeureFin, GenreSequence)

class TXiSequenceAbsence_Base : public objectdb::TXiConvention<TypeSequenceAbsence> {
 public:
  Cardinal NumeroArticleDeCodeSequence(const TypeChaineCourte2& ACodeSequence) {
    return NumeroArticleDe(FIndexParCodeSequence, &TypeSequenceAbsence::CodeSequence, ACodeSequence);
  }

  TIndex IndexParCodeSequence() const { return FIndexParCodeSequence; }
  TIndex IndexParGenreSequenceEtHeureDebutSequence() const { return FIndexParGenreSequenceEtHeureDebutSequence; }
  TIndex IndexParChaineHeureDebut() const { return FIndexParChaineHeureDebut; }
  TIndex IndexParChaineHeureFin() const { return FIndexParChaineHeureFin; }

 protected:
  TIndex FIndexParCodeSequence = CreerIndexSuivant(Unique, {u"CodeSequence"});  // 2
  // 3 to 5 order the generic walks.
  TIndex FIndexParGenreSequenceEtHeureDebutSequence =
      CreerIndexSuivant(NonUnique, {u"GenreSequence", u"HeureDebutSequence"});          // 3
  TIndex FIndexParChaineHeureDebut = CreerIndexSuivant(NonUnique, {u"ChaineHeureDebut"});  // 4
  TIndex FIndexParChaineHeureFin = CreerIndexSuivant(NonUnique, {u"ChaineHeureFin"});      // 5
};

class TXiSequenceAbsence : public TXiSequenceAbsence_Base {};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeSequenceAbsence);

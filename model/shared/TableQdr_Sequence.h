#pragma once
// The sequences of the timetable grid (its teaching hours), each named by
// a code of two characters, with its first place and length in places.
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

struct TypeSequence {
  Cardinal Ident = 0;
  TypeChaineCourte2 CodeSequence;
  Cardinal PlaceDebut = 0;
  Cardinal DureeSequence = 0;  // in places
};
QUORVEL_DECRIRE_RECORD(TypeSequence, Ident, CodeSequence, PlaceDebut, DureeSequence)

class TXiSequence_Base : public TXiConvention<TypeSequence> {
 public:
  // A longer code is cut to its first two characters, as stored.
  Cardinal NumeroArticleDeCodeSequence(const String& ACodeSequence) {
    return NumeroArticleDe(FIndexParCodeSequence, &TypeSequence::CodeSequence, TypeChaineCourte2(ACodeSequence));
  }
  TIndex IndexParCodeSequence() const { return FIndexParCodeSequence; }

 protected:
  TIndex FIndexParCodeSequence = CreerIndexSuivant(Unique, {u"CodeSequence"});  // 2
};

class TXiSequence : public TXiSequence_Base {};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeSequence);

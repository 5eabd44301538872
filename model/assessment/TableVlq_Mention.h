#pragma once
// The mentions a class council can award on a report card (congratulations,
// warnings...); the period-student links name one. All rows are ordinary.
#include "model/assessment/TableVlq_Commun.h"

namespace model::assessment {

struct TypeMention {
  Cardinal Ident = 0;
  TypeChaineCourte150 Libelle;
};
QUORVEL_DECRIRE_RECORD(TypeMention, Ident, Libelle)

class TXiMention_Base : public TXiConvention<TypeMention> {
 public:
  Cardinal NumeroArticleDeLibelle(const TypeChaineCourte150& ALibelle) {
    return NumeroArticleDe(FIndexParLibelle, &TypeMention::Libelle, ALibelle);
  }
  TIndex IndexParLibelle() const { return FIndexParLibelle; }

 protected:
  TIndex FIndexParLibelle = CreerIndexSuivant(Unique, {u"Libelle"});  // 2
};

class TXiMention : public TXiMention_Base {};

// The keys of the example mentions that a new base receives, in their order.
inline constexpr const char16_t* kClesMentionsExemples[] = {u"VlqMentionFelicitations", u"VlqMentionEncouragements",
                                                            u"VlqAvertissementDeTravail",
                                                            u"VlqAvertissementDeConduite"};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeMention);

#pragma once
// The possible answers of each answer list, with their display rank. Two
// answers of one list may share a rank but not a text (case ignored); the
// news page shows them by rank.
#include "model/shared/TableQdr_InternetEnumere.h"

namespace model::shared {

struct TypeInternetListeReponse {
  Cardinal Ident = 0;
  Cardinal NumeroEnumere = 0;  // its list, never 0
  Cardinal RangAffiche = 0;
  TypeChaineCourte30 Texte;
};
QUORVEL_DECRIRE_RECORD(TypeInternetListeReponse, Ident, NumeroEnumere, RangAffiche, Texte)

class TXiInternetListeReponse_Base : public TXiConvention<TypeInternetListeReponse> {
 public:
  using T = TypeInternetListeReponse;
  explicit TXiInternetListeReponse_Base(TXiInternetEnumere* ATableInternetEnumere)
      : FTableInternetEnumere(ATableInternetEnumere) {}
  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences({{u"NumeroEnumere", FTableInternetEnumere, false}});
  }

  Cardinal NumeroArticleDEnumereEtTexte(Cardinal ANumeroEnumere, const TypeChaineCourte30& ATexte) {
    return NumeroArticleDe(FIndexParEnumereEtTexte, &T::NumeroEnumere, ANumeroEnumere, &T::Texte, ATexte);
  }
  // A list's answers by text (index 3).
  TCardinalDynArray NumerosArticlesDEnumereNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParEnumereEtTexte, &T::NumeroEnumere, ANumero);
  }
  TIndex IndexParEnumereEtRangAffiche() const { return FIndexParEnumereEtRangAffiche; }
  TIndex IndexParEnumereEtTexte() const { return FIndexParEnumereEtTexte; }

 protected:
  TXiInternetEnumere* FTableInternetEnumere;  // not owned
  TIndex FIndexParEnumereEtRangAffiche = CreerIndexSuivant(NonUnique, {u"NumeroEnumere", u"RangAffiche"});  // 2
  TIndex FIndexParEnumereEtTexte = CreerIndexSuivant(Unique, {u"NumeroEnumere", u"Texte"});                // 3
};

class TXiInternetListeReponse : public TXiInternetListeReponse_Base {
 public:
  using TXiInternetListeReponse_Base::TXiInternetListeReponse_Base;
  // The same answers by ascending rank (index 2), equal ranks in the index's order.
  TCardinalDynArray NumerosArticlesDEnumereNumeroSuivantIndexRangAffichage(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParEnumereEtRangAffiche, &T::NumeroEnumere, ANumero);
  }
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeInternetListeReponse);

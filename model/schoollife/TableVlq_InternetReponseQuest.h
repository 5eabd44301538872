#pragma once
// The answers given for students to the news items' questions: one per
// student and item, both required. The entries chosen in the item's answer
// list are a set of positions 0 to 55 (bit n for entry n), held as the 7
// bytes the base stores and the news service carries unchanged.
#include "model/assessment/TableVlq_Commun.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/schoollife/TableVlq_InternetInfosDiverses.h"

namespace model::schoollife {

using TypeReponseEnumere = core::TEnsemble<Byte, 0, 55>;
static_assert(TypeReponseEnumere::kOctets == 7, "the answer set is stored as 7 bytes");

struct TypeInternetReponseQuest {
  Cardinal Ident = 0;
  Cardinal NumeroInternetInfosDiverses = 0;  // never 0
  Cardinal NumeroEleve = 0;                  // never 0
  TDateTime DateReponse = 0;
  TypeReponseEnumere ReponseEnumere;
  String TexteReponse;
  bool ReponseSurInternet = false;
};
QUORVEL_DECRIRE_RECORD(TypeInternetReponseQuest, Ident, NumeroInternetInfosDiverses, NumeroEleve, DateReponse,
                       ReponseEnumere, TexteReponse, ReponseSurInternet)

class TXiInternetReponseQuest_Base : public objectdb::TXiConvention<TypeInternetReponseQuest> {
 public:
  using T = TypeInternetReponseQuest;
  TXiInternetReponseQuest_Base(model::assessment::TXiEleve* ATableEleve,
                               TXiInternetInfosDiverses* ATableInternetInfosDiverses)
      : FTableEleve(ATableEleve), FTableInternetInfosDiverses(ATableInternetInfosDiverses) {}
  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences({{u"NumeroEleve", FTableEleve, false},
                        {u"NumeroInternetInfosDiverses", FTableInternetInfosDiverses, false}});
  }

  Cardinal NumeroArticleDInternetInfosDiversesEtEleve(Cardinal ANumeroInternetInfosDiverses, Cardinal ANumeroEleve) {
    return NumeroArticleDe(FIndexParInternetInfosDiversesEtEleve, &T::NumeroInternetInfosDiverses,
                           ANumeroInternetInfosDiverses, &T::NumeroEleve, ANumeroEleve);
  }
  // An item's answers, by student (index 2).
  TCardinalDynArray NumerosArticlesDInternetInfosDiversesNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParInternetInfosDiversesEtEleve, &T::NumeroInternetInfosDiverses, ANumero);
  }
  // A student's answers, by item (index 3).
  TCardinalDynArray NumerosArticlesDEleveNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParEleveEtInternetInfosDiverses, &T::NumeroEleve, ANumero);
  }
  // The other side of those rows, ascending.
  TCardinalDynArray NumerosElevesDInternetInfosDiversesNumero(Cardinal ANumero) {
    return ValeursDe(&T::NumeroEleve, NumerosArticlesDInternetInfosDiversesNumero(ANumero));
  }
  TCardinalDynArray NumerosInternetInfosDiversesDEleveNumero(Cardinal ANumero) {
    return ValeursDe(&T::NumeroInternetInfosDiverses, NumerosArticlesDEleveNumero(ANumero));
  }
  TIndex IndexParInternetInfosDiversesEtEleve() const { return FIndexParInternetInfosDiversesEtEleve; }
  TIndex IndexParEleveEtInternetInfosDiverses() const { return FIndexParEleveEtInternetInfosDiverses; }

 protected:
  model::assessment::TXiEleve* FTableEleve;                // not owned
  TXiInternetInfosDiverses* FTableInternetInfosDiverses;  // not owned
  TIndex FIndexParInternetInfosDiversesEtEleve =
      CreerIndexSuivant(Unique, {u"NumeroInternetInfosDiverses", u"NumeroEleve"});  // 2
  TIndex FIndexParEleveEtInternetInfosDiverses =
      CreerIndexSuivant(NonUnique, {u"NumeroEleve", u"NumeroInternetInfosDiverses"});  // 3
};

class TXiInternetReponseQuest : public TXiInternetReponseQuest_Base {
 public:
  using TXiInternetReponseQuest_Base::TXiInternetReponseQuest_Base;
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeInternetReponseQuest);

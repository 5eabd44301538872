#pragma once
// A student's own telephone entries, one per rank.
#include "model/assessment/TableVlq_Eleve.h"

namespace model::assessment {

using model::shared::TypeChaineCourte45;

struct TypeTelephoneEleve {
  Cardinal Ident = 0;
  Cardinal NumeroEleve = 0;  // TXiEleve, required
  Cardinal Ordre = 0;        // rank within the student
  TypeChaineCourte45 Nom;
  TypeChaineCourte20 TelephoneDomicile;
  TypeChaineCourte20 TelephoneBureau;
  TypeChaineCourte20 TelephonePortable;
  bool SMSDomicileAutorise = false;
  bool SMSBureauAutorise = false;
};
QUORVEL_DECRIRE_RECORD(TypeTelephoneEleve, Ident, NumeroEleve, Ordre, Nom, TelephoneDomicile, TelephoneBureau,
                       TelephonePortable, SMSDomicileAutorise, SMSBureauAutorise)

class TXiTelephoneEleve_Base : public TXiConvention<TypeTelephoneEleve> {
 public:
  explicit TXiTelephoneEleve_Base(TXiEleve* ATableEleve) : FTableEleve(ATableEleve) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReference(u"NumeroEleve", FTableEleve, false);
  }

  Cardinal NumeroArticleDEleveEtOrdre(Cardinal ANumeroEleve, Cardinal AOrdre) {
    return NumeroArticleDe(FIndexParEleveEtOrdre, &TypeTelephoneEleve::NumeroEleve, ANumeroEleve,
                           &TypeTelephoneEleve::Ordre, AOrdre);
  }
  // By rank.
  TCardinalDynArray NumerosArticlesDEleveNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParEleveEtOrdre, &TypeTelephoneEleve::NumeroEleve, ANumero);
  }

  TIndex IndexParEleveEtOrdre() const { return FIndexParEleveEtOrdre; }

 protected:
  TXiEleve* FTableEleve;  // not owned

  TIndex FIndexParEleveEtOrdre = CreerIndexSuivant(Unique, {u"NumeroEleve", u"Ordre"});  // 2
};

class TXiTelephoneEleve : public TXiTelephoneEleve_Base {
 public:
  using TXiTelephoneEleve_Base::TXiTelephoneEleve_Base;
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeTelephoneEleve);

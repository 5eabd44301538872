#pragma once
// The marks: one row per student and assignment, the largest table of a
// base, so rows stay four fields.
#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_Eleve.h"

namespace model::assessment {

struct TypeNoteDEleve {
  Cardinal Ident = 0;
  TypeNote Note = 0;
  Cardinal NumeroEleve = 0;   // TXiEleve, required
  Cardinal NumeroDevoir = 0;  // TXiDevoir, required
};
QUORVEL_DECRIRE_RECORD(TypeNoteDEleve, Ident, Note, NumeroEleve, NumeroDevoir)

class TXiNoteDEleve_Base : public TXiConvention<TypeNoteDEleve> {
  using N = TypeNoteDEleve;

 public:
  TXiNoteDEleve_Base(TXiDevoir* ATableDevoir, TXiEleve* ATableEleve)
      : FTableDevoir(ATableDevoir), FTableEleve(ATableEleve) {}
  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReference(u"NumeroDevoir", FTableDevoir, false);
    DeclarerReference(u"NumeroEleve", FTableEleve, false);
  }

  Cardinal NumeroArticleDeDevoirEtEleve(Cardinal ANumeroDevoir, Cardinal ANumeroEleve) {
    return NumeroArticleDe(FIndexParDevoirEtEleve, &N::NumeroDevoir, ANumeroDevoir, &N::NumeroEleve, ANumeroEleve);
  }
  // By student (index 2).
  TCardinalDynArray NumerosArticlesDeDevoirNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&N::NumeroDevoir, ANumero);
  }
  // By assignment (index 3).
  TCardinalDynArray NumerosArticlesDEleveNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&N::NumeroEleve, ANumero);
  }
  TCardinalDynArray NumerosElevesDeDevoirNumero(Cardinal ANumero) {
    return ValeursDe(&N::NumeroEleve, NumerosArticlesDeDevoirNumero(ANumero));
  }
  TCardinalDynArray NumerosDevoirsDEleveNumero(Cardinal ANumero) {
    return ValeursDe(&N::NumeroDevoir, NumerosArticlesDEleveNumero(ANumero));
  }

  TIndex IndexParDevoirEtEleve() const { return FIndexParDevoirEtEleve; }
  TIndex IndexParEleveEtDevoir() const { return FIndexParEleveEtDevoir; }

 protected:
  // Owned by the base.
  TXiDevoir* FTableDevoir;
  TXiEleve* FTableEleve;

  TIndex FIndexParDevoirEtEleve = CreerIndexSuivant(Unique, {u"NumeroDevoir", u"NumeroEleve"});     // 2
  TIndex FIndexParEleveEtDevoir = CreerIndexSuivant(NonUnique, {u"NumeroEleve", u"NumeroDevoir"});  // 3
};

class TXiNoteDEleve : public TXiNoteDEleve_Base {
 public:
  using TXiNoteDEleve_Base::TXiNoteDEleve_Base;

  // The student's marks whose assignment is dated within the bounds (both
  // included), by assignment; empty when the end is not after 0.
  TCardinalDynArray ListeNotesDEleveDeLeleveEntreLesDates(Cardinal ANumeroEleve, TDateTime AdateDebut,
                                                           TDateTime AdateFin) {
    TCardinalDynArray r;
    if (!(AdateFin > 0)) return r;
    for (Cardinal n : NumerosArticlesDEleveNumero(ANumeroEleve)) {
      const TypeDevoir* d = FTableDevoir ? FTableDevoir->Lire(Lire(n)->NumeroDevoir) : nullptr;
      if (d && d->DateDevoir >= AdateDebut && d->DateDevoir <= AdateFin) r.push_back(n);
    }
    return r;
  }
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeNoteDEleve);

#pragma once
// Group membership: a student belongs to a group from DateDebut to DateFin,
// both days included. A student may hold several memberships of one group,
// one per end date. Both references are required, so a group or a student
// that still has memberships cannot be deleted.
#include "model/assessment/CacheTable.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Groupe.h"

namespace model::assessment {

struct TypeRelationGroupeEleve {
  Cardinal Ident = 0;
  Cardinal NumeroGroupe = 0;  // TXiGroupe, required
  Cardinal NumeroEleve = 0;   // TXiEleve, required
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;
};
QUORVEL_DECRIRE_RECORD(TypeRelationGroupeEleve, Ident, NumeroGroupe, NumeroEleve, DateDebut, DateFin)

class TXiRelationGroupeEleve_Base : public TXiConvention<TypeRelationGroupeEleve> {
 public:
  TXiRelationGroupeEleve_Base(TXiEleve* ATableEleve, TXiGroupe* ATableGroupe)
      : FTableEleve(ATableEleve), FTableGroupe(ATableGroupe) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences({{u"NumeroEleve", FTableEleve, false}, {u"NumeroGroupe", FTableGroupe, false}});
  }

  Cardinal NumeroArticleDeGroupeDateFinEtEleve(Cardinal ANumeroGroupe, TDateTime ADateFin, Cardinal ANumeroEleve) {
    return NumeroArticleDe(FIndexParGroupeDateFinEtEleve, &TypeRelationGroupeEleve::NumeroGroupe, ANumeroGroupe,
                           &TypeRelationGroupeEleve::DateFin, ADateFin, &TypeRelationGroupeEleve::NumeroEleve,
                           ANumeroEleve);
  }
  // By end date then student (index 2).
  TCardinalDynArray NumerosArticlesDeGroupeNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParGroupeDateFinEtEleve, &TypeRelationGroupeEleve::NumeroGroupe, ANumero);
  }
  // By group then end date (index 4).
  TCardinalDynArray NumerosArticlesDEleveNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParEleveGroupeEtDateFin, &TypeRelationGroupeEleve::NumeroEleve, ANumero);
  }

  TIndex IndexParGroupeDateFinEtEleve() const { return FIndexParGroupeDateFinEtEleve; }
  TIndex IndexParEleveDateFinEtGroupe() const { return FIndexParEleveDateFinEtGroupe; }
  TIndex IndexParEleveGroupeEtDateFin() const { return FIndexParEleveGroupeEtDateFin; }

 protected:
  TXiEleve* FTableEleve;    // not owned
  TXiGroupe* FTableGroupe;  // not owned

  TIndex FIndexParGroupeDateFinEtEleve =
      CreerIndexSuivant(Unique, {u"NumeroGroupe", u"DateFin", u"NumeroEleve"});  // 2
  TIndex FIndexParEleveDateFinEtGroupe =
      CreerIndexSuivant(NonUnique, {u"NumeroEleve", u"DateFin", u"NumeroGroupe"});  // 3
  TIndex FIndexParEleveGroupeEtDateFin =
      CreerIndexSuivant(NonUnique, {u"NumeroEleve", u"NumeroGroupe", u"DateFin"});  // 4
};

class TXiRelationGroupeEleve : public TXiRelationGroupeEleve_Base {
 public:
  using TXiRelationGroupeEleve_Base::TXiRelationGroupeEleve_Base;

  // By end date (index 4).
  TCardinalDynArray NumerosArticlesDEleveEtGroupe(Cardinal ANumeroEleve, Cardinal ANumeroGroupe) {
    TypeRelationGroupeEleve cle;
    cle.NumeroEleve = ANumeroEleve;
    cle.NumeroGroupe = ANumeroGroupe;
    return FIndexParEleveGroupeEtDateFin->TrouverNumeros(cle, 2);
  }

  // The student's memberships in index 3's order (end date, then group), for
  // the searches asked for every student and place; nothing when the cache
  // is not ready (then walk the index).
  std::optional<std::span<const Cardinal>> RelationsDEleve(Cardinal ANumeroEleve) {
    return FParEleve.Numeros(ANumeroEleve);
  }

 private:
  TRepertoireIndex<TypeRelationGroupeEleve, Cardinal> FParEleve{this, FIndexParEleveDateFinEtGroupe,
                                                        &TypeRelationGroupeEleve::NumeroEleve};
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeRelationGroupeEleve);

#pragma once
// Class membership: a student belongs to a class from DateDebut to DateFin,
// both days included; a student changes class by ending one membership and
// starting another. A new membership has no end (DateFin is 2^63, later
// than any date). Both references are required, so a class or a student
// that still has memberships cannot be deleted. A student may hold several
// memberships of one class only with different end dates.
#include "model/assessment/CacheTable.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Eleve.h"

namespace model::assessment {

// The end of a membership that has none.
inline constexpr TDateTime kDateFinIndefinie = 9.223372036854775808E18;

struct TypeRelationClasseEleve {
  Cardinal Ident = 0;
  Cardinal NumeroClasse = 0;
  Cardinal NumeroEleve = 0;
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;

  // Both bounds included.
  bool Chevauche(TDateTime ADateDebut, TDateTime ADateFin) const {
    return DateDebut <= ADateFin && DateFin >= ADateDebut;
  }
};
QUORVEL_DECRIRE_RECORD(TypeRelationClasseEleve, Ident, NumeroClasse, NumeroEleve, DateDebut, DateFin)

class TXiRelationClasseEleve_Base : public TXiConvention<TypeRelationClasseEleve> {
 public:
  TXiRelationClasseEleve_Base(TXiClasse* ATableClasse, TXiEleve* ATableEleve)
      : FTableClasse(ATableClasse), FTableEleve(ATableEleve) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReference(u"NumeroClasse", FTableClasse, false);
    DeclarerReference(u"NumeroEleve", FTableEleve, false);
  }

  Cardinal NumeroArticleDeClasseDateFinEtEleve(Cardinal ANumeroClasse, TDateTime ADateFin, Cardinal ANumeroEleve) {
    return NumeroArticleDe(FIndexParClasseDateFinEtEleve, &TypeRelationClasseEleve::NumeroClasse, ANumeroClasse,
                           &TypeRelationClasseEleve::DateFin, ADateFin, &TypeRelationClasseEleve::NumeroEleve,
                           ANumeroEleve);
  }
  // By end date then student (index 2).
  TCardinalDynArray NumerosArticlesDeClasseNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeRelationClasseEleve::NumeroClasse, ANumero);
  }
  // By class then end date (index 4).
  TCardinalDynArray NumerosArticlesDEleveNumero(Cardinal ANumero) {
    TypeRelationClasseEleve cle;
    cle.NumeroEleve = ANumero;
    return FIndexParEleveClasseEtDateFin->TrouverNumeros(cle, 1);
  }

  TIndex IndexParClasseDateFinEtEleve() const { return FIndexParClasseDateFinEtEleve; }
  TIndex IndexParEleveDateFinEtClasse() const { return FIndexParEleveDateFinEtClasse; }
  TIndex IndexParEleveClasseEtDateFin() const { return FIndexParEleveClasseEtDateFin; }

 protected:
  // Owned by the base.
  TXiClasse* FTableClasse;
  TXiEleve* FTableEleve;

  TIndex FIndexParClasseDateFinEtEleve =
      CreerIndexSuivant(Unique, {u"NumeroClasse", u"DateFin", u"NumeroEleve"});  // 2
  TIndex FIndexParEleveDateFinEtClasse =
      CreerIndexSuivant(NonUnique, {u"NumeroEleve", u"DateFin", u"NumeroClasse"});  // 3
  TIndex FIndexParEleveClasseEtDateFin =
      CreerIndexSuivant(NonUnique, {u"NumeroEleve", u"NumeroClasse", u"DateFin"});  // 4
};

class TXiRelationClasseEleve : public TXiRelationClasseEleve_Base {
 public:
  using TXiRelationClasseEleve_Base::TXiRelationClasseEleve_Base;

  // No end: DateFin is kDateFinIndefinie, DateDebut 0.
  void InitialiserArticle(TypeRelationClasseEleve& ARelation) override {
    ViderArticle(ARelation);
    ARelation.DateFin = kDateFinIndefinie;
  }

  // The student's memberships that overlap the period, by end date then class (index 3).
  TCardinalDynArray NumerosArticlesDEleve(Cardinal ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin);
  // Memberships of every student that overlap the period.
  Cardinal NombreRelationClasseEleveEntreLesDates(TDateTime ADateDebut, TDateTime ADateFin) const;
  // By end date (index 4).
  TCardinalDynArray NumerosArticlesDEleveEtClasse(Cardinal ANumeroEleve, Cardinal ANumeroClasse) {
    TypeRelationClasseEleve cle;
    cle.NumeroEleve = ANumeroEleve;
    cle.NumeroClasse = ANumeroClasse;
    return FIndexParEleveClasseEtDateFin->TrouverNumeros(cle, 2);
  }
  TCardinalDynArray NumerosArticlesDEleveEtClasseEntreLesDates(Cardinal ANumeroEleve, Cardinal ANumeroClasse,
                                                               TDateTime ADateDebut, TDateTime ADateFin);

  // The student's memberships in index 3's order (end date, then class), for
  // the searches asked for every student and place; nothing when the cache
  // is not ready (then walk the index).
  std::optional<std::span<const Cardinal>> RelationsDEleve(Cardinal ANumeroEleve) {
    return FParEleve.Numeros(ANumeroEleve);
  }

 private:
  TRepertoireIndex<TypeRelationClasseEleve, Cardinal> FParEleve{this, FIndexParEleveDateFinEtClasse,
                                                        &TypeRelationClasseEleve::NumeroEleve};
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeRelationClasseEleve);

#pragma once
// A meta-subject taught at a level, shown or not, at a display rank; at
// most one row per pair. A level's meta-subjects list the shown ones first.
#include "model/assessment/TableVlq_Commun.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_Niveau.h"

namespace model::assessment {

struct TypeRelationNiveauMetaMatiere {
  Cardinal Ident = 0;
  Cardinal NumeroNiveau = 0;       // TXiNiveau, required
  Cardinal NumeroMetaMatiere = 0;  // TXiMetaMatiere, required
  Cardinal Ordre = 0;              // display rank
  bool EstAffiche = false;
};
QUORVEL_DECRIRE_RECORD(TypeRelationNiveauMetaMatiere, Ident, NumeroNiveau, NumeroMetaMatiere, Ordre, EstAffiche)

class TXiRelationNiveauMetaMatiere_Base : public TXiConvention<TypeRelationNiveauMetaMatiere> {
 public:
  TXiRelationNiveauMetaMatiere_Base(model::shared::TXiMetaMatiere* ATableMetaMatiere,
                                    model::shared::TXiNiveau* ATableNiveau)
      : FTableMetaMatiere(ATableMetaMatiere), FTableNiveau(ATableNiveau) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences({{u"NumeroMetaMatiere", FTableMetaMatiere, false}, {u"NumeroNiveau", FTableNiveau, false}});
  }

  Cardinal NumeroArticleDeMetaMatiereEtNiveau(Cardinal ANumeroMetaMatiere, Cardinal ANumeroNiveau) {
    return NumeroArticleDe(FIndexParMetaMatiereEtNiveau, &TypeRelationNiveauMetaMatiere::NumeroMetaMatiere,
                           ANumeroMetaMatiere, &TypeRelationNiveauMetaMatiere::NumeroNiveau, ANumeroNiveau);
  }
  // By level.
  TCardinalDynArray NumerosArticlesDeMetaMatiereNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParMetaMatiereEtNiveau, &TypeRelationNiveauMetaMatiere::NumeroMetaMatiere, ANumero);
  }
  // By rank then ident, shown or not (index 4).
  TCardinalDynArray NumerosArticlesDeNiveauNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParNiveauOrdreEtIdent, &TypeRelationNiveauMetaMatiere::NumeroNiveau, ANumero);
  }
  TCardinalDynArray NumerosNiveauxDeMetaMatiereNumero(Cardinal ANumero) {
    return ValeursDe(&TypeRelationNiveauMetaMatiere::NumeroNiveau, NumerosArticlesDeMetaMatiereNumero(ANumero));
  }
  // Shown ones first, each by rank (index 3).
  TCardinalDynArray NumerosMetaMatieresDeNiveauNumero(Cardinal ANumero) {
    return ValeursDe(&TypeRelationNiveauMetaMatiere::NumeroMetaMatiere,
                     NumerosArticlesDe(FIndexParNiveauEstAfficheEtOrdre, &TypeRelationNiveauMetaMatiere::NumeroNiveau,
                                       ANumero));
  }

  TIndex IndexParMetaMatiereEtNiveau() const { return FIndexParMetaMatiereEtNiveau; }
  TIndex IndexParNiveauEstAfficheEtOrdre() const { return FIndexParNiveauEstAfficheEtOrdre; }
  TIndex IndexParNiveauOrdreEtIdent() const { return FIndexParNiveauOrdreEtIdent; }

 protected:
  model::shared::TXiMetaMatiere* FTableMetaMatiere;  // not owned
  model::shared::TXiNiveau* FTableNiveau;            // not owned

  TIndex FIndexParMetaMatiereEtNiveau = CreerIndexSuivant(Unique, {u"NumeroMetaMatiere", u"NumeroNiveau"});  // 2
  TIndex FIndexParNiveauEstAfficheEtOrdre =
      CreerIndexSuivant(NonUnique, {u"NumeroNiveau", u"!EstAffiche", u"Ordre"});  // 3
  TIndex FIndexParNiveauOrdreEtIdent = CreerIndexSuivant(NonUnique, {u"NumeroNiveau", u"Ordre", u"Ident"});  // 4
};

class TXiRelationNiveauMetaMatiere : public TXiRelationNiveauMetaMatiere_Base {
 public:
  using TXiRelationNiveauMetaMatiere_Base::TXiRelationNiveauMetaMatiere_Base;

  // Shown, at rank 0; the caller sets the level.
  void InitialiserArticle(TypeRelationNiveauMetaMatiere& ARelation) override {
    ViderArticle(ARelation);
    ARelation.Ordre = 0;
    ARelation.EstAffiche = true;
    ARelation.NumeroNiveau = 0;
  }
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeRelationNiveauMetaMatiere);

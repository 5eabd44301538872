#pragma once
// A teacher teaches a meta-subject at a level, at most once per triple,
// with four values the assessment work resets and recomputes; this table
// only stores them.
#include "model/assessment/TableVlq_Commun.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_Professeur.h"

namespace model::assessment {

struct TypeRelationProfMetaMatiere {
  Cardinal Ident = 0;
  Cardinal NumeroProfesseur = 0;   // TXiProfesseur, required
  Cardinal NumeroMetaMatiere = 0;  // TXiMetaMatiere, required
  Cardinal NumeroNiveau = 0;       // TXiNiveau, required
  Cardinal Moyennes = 0;
  Cardinal EcartsSup = 0;
  Cardinal EcartsInf = 0;
  Cardinal Coefficients = 0;
};
QUORVEL_DECRIRE_RECORD(TypeRelationProfMetaMatiere, Ident, NumeroProfesseur, NumeroMetaMatiere, NumeroNiveau, Moyennes,
                       EcartsSup, EcartsInf, Coefficients)

class TXiRelationProfMetaMatiere_Base : public TXiConvention<TypeRelationProfMetaMatiere> {
 public:
  TXiRelationProfMetaMatiere_Base(model::shared::TXiMetaMatiere* ATableMetaMatiere,
                                  model::shared::TXiNiveau* ATableNiveau,
                                  model::shared::TXiProfesseur* ATableProfesseur)
      : FTableMetaMatiere(ATableMetaMatiere), FTableNiveau(ATableNiveau), FTableProfesseur(ATableProfesseur) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences({{u"NumeroMetaMatiere", FTableMetaMatiere, false},
                        {u"NumeroNiveau", FTableNiveau, false},
                        {u"NumeroProfesseur", FTableProfesseur, false}});
  }

  Cardinal NumeroArticleDeMetaMatiereNiveauEtProfesseur(Cardinal ANumeroMetaMatiere, Cardinal ANumeroNiveau,
                                                        Cardinal ANumeroProfesseur) {
    return NumeroArticleDe(FIndexParMetaMatiereNiveauEtProfesseur, &TypeRelationProfMetaMatiere::NumeroMetaMatiere,
                           ANumeroMetaMatiere, &TypeRelationProfMetaMatiere::NumeroNiveau, ANumeroNiveau,
                           &TypeRelationProfMetaMatiere::NumeroProfesseur, ANumeroProfesseur);
  }
  // By teacher then level (index 3).
  TCardinalDynArray NumerosArticlesDeMetaMatiereNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParMetaMatiereProfesseurEtNiveau, &TypeRelationProfMetaMatiere::NumeroMetaMatiere,
                             ANumero);
  }
  // By teacher then meta-subject (index 4).
  TCardinalDynArray NumerosArticlesDeNiveauNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParNiveauProfesseurEtMetaMatiere, &TypeRelationProfMetaMatiere::NumeroNiveau, ANumero);
  }
  // By meta-subject (index 5).
  TCardinalDynArray NumerosArticlesDeProfesseurNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParProfesseurEtMetaMatiere, &TypeRelationProfMetaMatiere::NumeroProfesseur, ANumero);
  }

  TIndex IndexParMetaMatiereNiveauEtProfesseur() const { return FIndexParMetaMatiereNiveauEtProfesseur; }
  TIndex IndexParMetaMatiereProfesseurEtNiveau() const { return FIndexParMetaMatiereProfesseurEtNiveau; }
  TIndex IndexParNiveauProfesseurEtMetaMatiere() const { return FIndexParNiveauProfesseurEtMetaMatiere; }
  TIndex IndexParProfesseurEtMetaMatiere() const { return FIndexParProfesseurEtMetaMatiere; }

 protected:
  model::shared::TXiMetaMatiere* FTableMetaMatiere;  // not owned
  model::shared::TXiNiveau* FTableNiveau;            // not owned
  model::shared::TXiProfesseur* FTableProfesseur;    // not owned

  TIndex FIndexParMetaMatiereNiveauEtProfesseur =
      CreerIndexSuivant(Unique, {u"NumeroMetaMatiere", u"NumeroNiveau", u"NumeroProfesseur"});  // 2
  TIndex FIndexParMetaMatiereProfesseurEtNiveau =
      CreerIndexSuivant(NonUnique, {u"NumeroMetaMatiere", u"NumeroProfesseur", u"NumeroNiveau"});  // 3
  TIndex FIndexParNiveauProfesseurEtMetaMatiere =
      CreerIndexSuivant(NonUnique, {u"NumeroNiveau", u"NumeroProfesseur", u"NumeroMetaMatiere"});  // 4
  TIndex FIndexParProfesseurEtMetaMatiere =
      CreerIndexSuivant(NonUnique, {u"NumeroProfesseur", u"NumeroMetaMatiere"});  // 5
};

class TXiRelationProfMetaMatiere : public TXiRelationProfMetaMatiere_Base {
 public:
  using TXiRelationProfMetaMatiere_Base::TXiRelationProfMetaMatiere_Base;
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeRelationProfMetaMatiere);

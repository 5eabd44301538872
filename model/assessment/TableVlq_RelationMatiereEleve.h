#pragma once
// The subjects attached to a student for the current or the previous
// school year, ranked: within one year a student has each subject once and
// each rank once.
#include "model/assessment/TableVlq_Eleve.h"
#include "model/shared/TableQdr_Matiere.h"

namespace model::assessment {

struct TypeRelationMatiereEleve {
  Cardinal Ident = 0;
  TypeGenreAnnee GenreAnnee = TypeGenreAnnee::IA_Precedente;
  Cardinal NumeroMatiere = 0;  // TXiMatiere, required
  Cardinal NumeroEleve = 0;    // TXiEleve, required
  Cardinal Ordre = 0;          // rank among the student's subjects of that year
};
QUORVEL_DECRIRE_RECORD(TypeRelationMatiereEleve, Ident, GenreAnnee, NumeroMatiere, NumeroEleve, Ordre)

class TXiRelationMatiereEleve_Base : public TXiConvention<TypeRelationMatiereEleve> {
 public:
  TXiRelationMatiereEleve_Base(TXiEleve* ATableEleve, model::shared::TXiMatiere* ATableMatiere)
      : FTableEleve(ATableEleve), FTableMatiere(ATableMatiere) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences({{u"NumeroEleve", FTableEleve, false}, {u"NumeroMatiere", FTableMatiere, false}});
  }

  Cardinal NumeroArticleDeGenreAnneeEleveEtMatiere(TypeGenreAnnee AGenreAnnee, Cardinal ANumeroEleve,
                                                   Cardinal ANumeroMatiere) {
    return NumeroArticleDe(FIndexParGenreAnneeEleveEtMatiere, &TypeRelationMatiereEleve::GenreAnnee, AGenreAnnee,
                           &TypeRelationMatiereEleve::NumeroEleve, ANumeroEleve,
                           &TypeRelationMatiereEleve::NumeroMatiere, ANumeroMatiere);
  }
  Cardinal NumeroArticleDeGenreAnneeEleveEtOrdre(TypeGenreAnnee AGenreAnnee, Cardinal ANumeroEleve, Cardinal AOrdre) {
    return NumeroArticleDe(FIndexParGenreAnneeEleveEtOrdre, &TypeRelationMatiereEleve::GenreAnnee, AGenreAnnee,
                           &TypeRelationMatiereEleve::NumeroEleve, ANumeroEleve, &TypeRelationMatiereEleve::Ordre,
                           AOrdre);
  }
  // Both years, in article-number order (no index leads by student).
  TCardinalDynArray NumerosArticlesDEleveNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeRelationMatiereEleve::NumeroEleve, ANumero);
  }
  // By year, student and rank (index 4).
  TCardinalDynArray NumerosArticlesDeMatiereNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParMatiereGenreAnneeEleveEtOrdre, &TypeRelationMatiereEleve::NumeroMatiere, ANumero);
  }

  TIndex IndexParGenreAnneeEleveEtMatiere() const { return FIndexParGenreAnneeEleveEtMatiere; }
  TIndex IndexParGenreAnneeEleveEtOrdre() const { return FIndexParGenreAnneeEleveEtOrdre; }
  TIndex IndexParMatiereGenreAnneeEleveEtOrdre() const { return FIndexParMatiereGenreAnneeEleveEtOrdre; }

 protected:
  TXiEleve* FTableEleve;                     // not owned
  model::shared::TXiMatiere* FTableMatiere;  // not owned

  TIndex FIndexParGenreAnneeEleveEtMatiere =
      CreerIndexSuivant(Unique, {u"GenreAnnee", u"NumeroEleve", u"NumeroMatiere"});  // 2
  TIndex FIndexParGenreAnneeEleveEtOrdre = CreerIndexSuivant(Unique, {u"GenreAnnee", u"NumeroEleve", u"Ordre"});  // 3
  TIndex FIndexParMatiereGenreAnneeEleveEtOrdre =
      CreerIndexSuivant(NonUnique, {u"NumeroMatiere", u"GenreAnnee", u"NumeroEleve", u"Ordre"});  // 4
};

class TXiRelationMatiereEleve : public TXiRelationMatiereEleve_Base {
 public:
  using TXiRelationMatiereEleve_Base::TXiRelationMatiereEleve_Base;

  // The student's subjects of that year by rank (index 3).
  TCardinalDynArray NumerosArticlesDEleveNumeroEtGenreAnnee(Cardinal ANumeroEleve, TypeGenreAnnee AGenreAnnee) {
    TypeRelationMatiereEleve cle;
    cle.GenreAnnee = AGenreAnnee;
    cle.NumeroEleve = ANumeroEleve;
    return FIndexParGenreAnneeEleveEtOrdre->TrouverNumeros(cle, 2);
  }
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeRelationMatiereEleve);

#pragma once
// The multi-year results history: one row per past result (a student's and
// a class's average in a subject or meta-subject for a year), fathers and
// their children (IdentHistoriquePere holds the father's Ident). A kind
// field says which table the number beside it names: the year's class,
// student and teacher, or their past-year counterparts. A father is not
// destroyed while a child names it.
//
// Still declared ahead of the rest of its work: no index of its own yet;
// its lookups walk the table or go through the index its references keep.
#include "model/assessment/Type_GenreHistorique.h"
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiClasse;
class TXiEleve;
}  // namespace model::assessment
namespace model::shared {
class TXiClasseHistorique;
class TXiEleveHistorique;
class TXiEtablissement;
class TXiMatiere;
class TXiMetaMatiere;
class TXiNiveau;
class TXiProfesseur;
class TXiProfesseurHistorique;
}  // namespace model::shared

namespace model::assessment {

struct TypeHistorique {
  core::Cardinal Ident = 0;
  core::Cardinal IdentHistoriquePere = 0;
  bool EstPere = false;
  core::Cardinal Annee = 0;
  TypeGenreEleveHistorique GenreEleveHistorique = TypeGenreEleveHistorique::EH_Eleve;
  core::Cardinal NumeroEleve = 0;
  core::Cardinal NumeroMatiere = 0;
  core::Cardinal NumeroMetaMatiere = 0;
  TypeGenreProfesseurHistorique GenreProfesseurHistorique = TypeGenreProfesseurHistorique::PH_Professeur;
  core::Cardinal NumeroProfesseur = 0;
  core::Cardinal NumeroEtablissement = 0;
  TypeGenreClasseHistorique GenreClasseHistorique = TypeGenreClasseHistorique::CH_Classe;
  core::Cardinal NumeroClasse = 0;
  core::Cardinal NumeroNiveau = 0;
  core::Cardinal Occurrence = 0;
  core::Word MoyenneEleve = 0;
  core::Word MoyenneClasse = 0;
};
QUORVEL_DECRIRE_RECORD(TypeHistorique, Ident, IdentHistoriquePere, EstPere, Annee, GenreEleveHistorique, NumeroEleve,
                       NumeroMatiere, NumeroMetaMatiere, GenreProfesseurHistorique, NumeroProfesseur,
                       NumeroEtablissement, GenreClasseHistorique, NumeroClasse, NumeroNiveau, Occurrence,
                       MoyenneEleve, MoyenneClasse)

class TXiHistorique : public objectdb::TXiProvisoire<TypeHistorique> {
 public:
  TXiHistorique(model::assessment::TXiClasse* /*ATableClasse*/,
                model::shared::TXiClasseHistorique* /*ATableClasseHistorique*/,
                model::assessment::TXiEleve* /*ATableEleve*/,
                model::shared::TXiEleveHistorique* /*ATableEleveHistorique*/,
                model::shared::TXiEtablissement* ATableEtablissement, model::shared::TXiMatiere* ATableMatiere,
                model::shared::TXiMetaMatiere* ATableMetaMatiere, model::shared::TXiNiveau* ATableNiveau,
                model::shared::TXiProfesseur* /*ATableProfesseur*/,
                model::shared::TXiProfesseurHistorique* /*ATableProfesseurHistorique*/);

  // The tables of the kind fields come from the base's table per kind.
  void InitialiserReferencement() override;

  // In article-number order, or the order of the index a reference keeps.
  objectdb::TCardinalDynArray NumerosArticlesDeMatiereNumero(core::Cardinal ANumero) {
    return NumerosArticlesDe(&TypeHistorique::NumeroMatiere, ANumero);
  }
  objectdb::TCardinalDynArray NumerosArticlesDeMetaMatiereNumero(core::Cardinal ANumero) {
    return NumerosArticlesDe(&TypeHistorique::NumeroMetaMatiere, ANumero);
  }
  objectdb::TCardinalDynArray NumerosArticlesDeNiveauNumero(core::Cardinal ANumero) {
    return NumerosArticlesDe(&TypeHistorique::NumeroNiveau, ANumero);
  }
  objectdb::TCardinalDynArray NumerosArticlesDEtablissementNumero(core::Cardinal ANumero) {
    return NumerosArticlesDe(&TypeHistorique::NumeroEtablissement, ANumero);
  }
  // The children of row ANumero (the rows whose father is its Ident); none
  // for a number naming no row.
  objectdb::TCardinalDynArray NumerosHistoriquesFilsDHistoriqueNumero(core::Cardinal ANumero);
  objectdb::TCardinalDynArray NumerosArticlesDeProfesseurNumeroEtGenre(core::Cardinal ANumero,
                                                                      TypeGenreProfesseurHistorique AGenre);
  objectdb::TCardinalDynArray NumerosArticlesDEleveNumeroEtGenre(core::Cardinal ANumero,
                                                                TypeGenreEleveHistorique AGenre);
  objectdb::TCardinalDynArray NumerosArticlesDeClasseNumeroEtGenre(core::Cardinal ANumero,
                                                                  TypeGenreClasseHistorique AGenre);

 private:
  objectdb::TXiClientServeur_* FTableEtablissement;  // none owned
  objectdb::TXiClientServeur_* FTableMatiere;
  objectdb::TXiClientServeur_* FTableMetaMatiere;
  objectdb::TXiClientServeur_* FTableNiveau;
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeHistorique);

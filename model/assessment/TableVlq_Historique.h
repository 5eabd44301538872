#pragma once
// The multi-year results history: one row per past result (a student's and
// a class's average in a subject or meta-subject for a year), fathers and
// their children (IdentHistoriquePere holds the father's Ident). A kind
// field says which table the number beside it names: the year's class,
// student and teacher, or their past-year counterparts. A father is not
// destroyed while a child names it.
#include "model/assessment/Type_GenreHistorique.h"
#include "model/assessment/TableVlq_Commun.h"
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

class TXiHistorique_Base : public objectdb::TXiConvention<TypeHistorique> {
 public:
  using R = TypeHistorique;
  TXiHistorique_Base(TXiClasse* ATableClasse, model::shared::TXiClasseHistorique* ATableClasseHistorique,
                     TXiEleve* ATableEleve, model::shared::TXiEleveHistorique* ATableEleveHistorique,
                     model::shared::TXiEtablissement* ATableEtablissement, model::shared::TXiMatiere* ATableMatiere,
                     model::shared::TXiMetaMatiere* ATableMetaMatiere, model::shared::TXiNiveau* ATableNiveau,
                     model::shared::TXiProfesseur* ATableProfesseur,
                     model::shared::TXiProfesseurHistorique* ATableProfesseurHistorique);

  // The tables of the kind fields come from the base's table per kind.
  void InitialiserReferencement() override;

  // The row with exactly these ten key values.
  Cardinal NumeroArticleDAnneeNiveauHistEleveMetaMatiereMatiereHistProfesseurHistClasse(
      Cardinal AAnnee, Cardinal ANumeroNiveau, TypeGenreEleveHistorique AGenreEleveHistorique, Cardinal ANumeroEleve,
      Cardinal ANumeroMetaMatiere, Cardinal ANumeroMatiere, TypeGenreProfesseurHistorique AGenreProfesseurHistorique,
      Cardinal ANumeroProfesseur, TypeGenreClasseHistorique AGenreClasseHistorique, Cardinal ANumeroClasse) {
    return NumeroArticleDe(FIndexParAnneeNiveauHistEleveMetaMatiereMatiereHistProfesseurHistClasse, &R::Annee,
                           AAnnee, &R::NumeroNiveau, ANumeroNiveau, &R::GenreEleveHistorique, AGenreEleveHistorique,
                           &R::NumeroEleve, ANumeroEleve, &R::NumeroMetaMatiere, ANumeroMetaMatiere, &R::NumeroMatiere,
                           ANumeroMatiere, &R::GenreProfesseurHistorique, AGenreProfesseurHistorique,
                           &R::NumeroProfesseur, ANumeroProfesseur, &R::GenreClasseHistorique,
                           AGenreClasseHistorique, &R::NumeroClasse, ANumeroClasse);
  }
  // By year ascending.
  TCardinalDynArray NumerosArticlesDeClasseNumeroEtGenre(Cardinal ANumero, TypeGenreClasseHistorique AGenre);
  // Latest year first.
  TCardinalDynArray NumerosArticlesDEleveNumeroEtGenre(Cardinal ANumero, TypeGenreEleveHistorique AGenre);
  // The walks below answer in article-number order.
  TCardinalDynArray NumerosArticlesDeProfesseurNumeroEtGenre(Cardinal ANumero, TypeGenreProfesseurHistorique AGenre);
  TCardinalDynArray NumerosArticlesDEtablissementNumero(Cardinal ANumero) {
    return Parcours([ANumero](const R& r) { return r.NumeroEtablissement == ANumero; });
  }
  TCardinalDynArray NumerosArticlesDeMatiereNumero(Cardinal ANumero) {
    return Parcours([ANumero](const R& r) { return r.NumeroMatiere == ANumero; });
  }
  TCardinalDynArray NumerosArticlesDeMetaMatiereNumero(Cardinal ANumero) {
    return Parcours([ANumero](const R& r) { return r.NumeroMetaMatiere == ANumero; });
  }
  TCardinalDynArray NumerosArticlesDeNiveauNumero(Cardinal ANumero) {
    return Parcours([ANumero](const R& r) { return r.NumeroNiveau == ANumero; });
  }

  TIndex IndexParAnneeNiveauHistEleveMetaMatiereMatiereHistProfesseurHistClasse() const {
    return FIndexParAnneeNiveauHistEleveMetaMatiereMatiereHistProfesseurHistClasse;
  }
  TIndex IndexParHistEleveNiveauMetaMatiereMatiereHistProfesseurHistClasseAnnee() const {
    return FIndexParHistEleveNiveauMetaMatiereMatiereHistProfesseurHistClasseAnnee;
  }
  TIndex IndexParIdentHistoriquePereEstPereIDent() const { return FIndexParIdentHistoriquePereEstPereIDent; }
  TIndex IndexParHistEleveAnnee() const { return FIndexParHistEleveAnnee; }
  TIndex IndexParHistClasseAnnee() const { return FIndexParHistClasseAnnee; }

 protected:
  template <class F>
  TCardinalDynArray Parcours(F AGarder) {
    TCardinalDynArray r;
    for (const Cardinal n : *this)
      if (AGarder(*Lire(n))) r.push_back(n);
    return r;
  }

  TXiClasse* FTableClasse;  // none owned
  model::shared::TXiClasseHistorique* FTableClasseHistorique;
  TXiEleve* FTableEleve;
  model::shared::TXiEleveHistorique* FTableEleveHistorique;
  model::shared::TXiEtablissement* FTableEtablissement;
  model::shared::TXiMatiere* FTableMatiere;
  model::shared::TXiMetaMatiere* FTableMetaMatiere;
  model::shared::TXiNiveau* FTableNiveau;
  model::shared::TXiProfesseur* FTableProfesseur;
  model::shared::TXiProfesseurHistorique* FTableProfesseurHistorique;
  // A descending kind puts the former or past rows (value 1) first.
  TIndex FIndexParAnneeNiveauHistEleveMetaMatiereMatiereHistProfesseurHistClasse =
      CreerIndexSuivant(Unique, {u"Annee", u"NumeroNiveau", u"!GenreEleveHistorique", u"NumeroEleve",
                                 u"NumeroMetaMatiere", u"NumeroMatiere", u"!GenreProfesseurHistorique",
                                 u"NumeroProfesseur", u"!GenreClasseHistorique", u"NumeroClasse"});  // 2
  TIndex FIndexParHistEleveNiveauMetaMatiereMatiereHistProfesseurHistClasseAnnee =
      CreerIndexSuivant(NonUnique, {u"!GenreEleveHistorique", u"NumeroEleve", u"NumeroNiveau", u"NumeroMetaMatiere",
                                    u"NumeroMatiere", u"!GenreProfesseurHistorique", u"NumeroProfesseur",
                                    u"!GenreClasseHistorique", u"NumeroClasse", u"!Annee"});  // 3
  TIndex FIndexParIdentHistoriquePereEstPereIDent =
      CreerIndexSuivant(NonUnique, {u"IdentHistoriquePere", u"!EstPere", u"Ident"});  // 4
  TIndex FIndexParHistEleveAnnee =
      CreerIndexSuivant(NonUnique, {u"!GenreEleveHistorique", u"NumeroEleve", u"!Annee"});  // 5
  TIndex FIndexParHistClasseAnnee =
      CreerIndexSuivant(NonUnique, {u"!GenreClasseHistorique", u"NumeroClasse", u"Annee"});  // 6
};

// The year-aware lists: a year of kTousLesAnnees (-1) takes every year, and
// sons pass only with AAussiLesFils.
class TXiHistorique : public TXiHistorique_Base {
 public:
  static constexpr Cardinal kToutesLesAnnees = 0xFFFFFFFFu;
  using TXiHistorique_Base::TXiHistorique_Base;

  // In the order of the unique index (year, then level...).
  TCardinalDynArray NumerosHistoriqueDeNiveauNumero(Cardinal ANumeroNiveau, Cardinal AAnnee, bool AAussiLesFils);
  TCardinalDynArray NumerosHistoriqueSelonAnnee(Cardinal AAnnee, bool AAussiLesFils);
  // Year ascending.
  TCardinalDynArray NumerosHistoriqueDeClasseNumero(TypeGenreClasseHistorique AGenre, Cardinal ANumeroClasse,
                                                    Cardinal AAnnee, bool AAussiLesFils);
  // Latest year first.
  TCardinalDynArray NumerosHistoriqueDeEleveNumero(TypeGenreEleveHistorique AGenre, Cardinal ANumeroEleve,
                                                   Cardinal AAnnee, bool AAussiLesFils);
  // The years of the class's father rows, each once, ascending (years, not rows).
  TCardinalDynArray AnneesHistoriqueDeClasseNumero(TypeGenreClasseHistorique AGenre, Cardinal ANumeroClasse);
  // The sons of row ANumero, ascending by Ident; EExceptionArticleInexistant
  // when ANumero names no row.
  TCardinalDynArray NumerosHistoriquesFilsDHistoriqueNumero(Cardinal ANumero);

 private:
  static bool Passe(const R& ALigne, Cardinal AAnnee, bool AAussiLesFils) {
    return (AAnnee == kToutesLesAnnees || ALigne.Annee == AAnnee) && (AAussiLesFils || ALigne.EstPere);
  }
  TCardinalDynArray Filtrer(const TCardinalDynArray& ANumeros, Cardinal AAnnee, bool AAussiLesFils);
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeHistorique);

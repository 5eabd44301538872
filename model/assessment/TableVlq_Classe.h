#pragma once
// The classes (divisions) of the school: name, level, stream, examination,
// the two principal teachers, the report template (never none), the
// notation mode and the publication switches. The built-in empty class
// (the row with an empty name, designated after each load) is neither
// modifiable nor deletable; emptying the table forgets it.
#include "model/assessment/TableVlq_Filiere.h"
#include "model/assessment/TableVlq_MaquetteReleve.h"
#include "model/assessment/Type_TableauBorne.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/params/ParametresVLQ_Notation.h"
#include "model/shared/TableQdr_ExamenScolaire.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_Professeur.h"

namespace model::assessment {

using core::TDateTime;
using model::params::TypeGenreNotation;

using TypeDatesConseil = TTableauBorne<TDateTime, 1, 3>;
using TypeDatesSaisieOrientations = TTableauBorne<TDateTime, 1, 6>;
using TypePublierSaisieOrientations = TTableauBorne<bool, 1, 3>;

// The levels a class can be asked about, by their default labels.
enum class TypeEnumereLibelleNiveauParDefaut : Byte {
  NiveauBidon,  // no label: matches a class without level
  NiveauSixieme,
  NiveauCinquieme,
  NiveauQuatrieme,
  NiveauTroisieme,
  NiveauSeconde,
  NiveauPremiere,
  NiveauTerminale
};
// "" for NiveauBidon, then "6EME" ... "TERMINALE".
const char16_t* LibelleNiveauParDefaut(TypeEnumereLibelleNiveauParDefaut ANiveau);

struct TypeClasse {
  Cardinal Ident = 0;
  bool EstExtrait = false;
  bool EstExtraitPostBac = false;
  bool Visible = false;
  TypeChaineCourte30 Nom;
  TypeGenreNotation GenreNotation = TypeGenreNotation::Aucun;
  Cardinal NumeroNiveau = 0;
  Cardinal NumeroProfPrincipal = 0;
  Cardinal NumeroProfPrincipal2 = 0;
  bool BulletinPersonnalise = false;
  bool RelevePersonnalise = false;
  TypeDatesConseil DatesConseil;
  Cardinal NumeroExamenScolaire = 0;
  Cardinal NumeroFiliere = 0;
  TypeDatesSaisieOrientations DatesSaisieOrientations;
  TypePublierSaisieOrientations PublierSaisieOrientations;
  bool PublierBrevet = false;
  TDateTime DatePublierBrevet = 0;
  bool PublierCompetence = false;
  TDateTime DatePublierCompetence = 0;
  Cardinal NumeroMaquetteReleve = 0;
};
QUORVEL_DECRIRE_RECORD(TypeClasse, Ident, EstExtrait, EstExtraitPostBac, Visible, Nom, GenreNotation, NumeroNiveau,
                       NumeroProfPrincipal, NumeroProfPrincipal2, BulletinPersonnalise, RelevePersonnalise,
                       DatesConseil, NumeroExamenScolaire, NumeroFiliere, DatesSaisieOrientations,
                       PublierSaisieOrientations, PublierBrevet, DatePublierBrevet, PublierCompetence,
                       DatePublierCompetence, NumeroMaquetteReleve)

class TXiClasse_Base : public TXiConvention<TypeClasse> {
 public:
  TXiClasse_Base(model::shared::TXiExamenScolaire* ATableExamenScolaire, TXiFiliere* ATableFiliere,
                 TXiMaquetteReleve* ATableMaquetteReleve, model::shared::TXiNiveau* ATableNiveau,
                 model::shared::TXiProfesseur* ATableProfesseur)
      : FTableExamenScolaire(ATableExamenScolaire),
        FTableFiliere(ATableFiliere),
        FTableMaquetteReleve(ATableMaquetteReleve),
        FTableNiveau(ATableNiveau),
        FTableProfesseur(ATableProfesseur) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReference(u"NumeroExamenScolaire", FTableExamenScolaire, true);
    DeclarerReference(u"NumeroFiliere", FTableFiliere, true);
    DeclarerReference(u"NumeroMaquetteReleve", FTableMaquetteReleve, false);
    DeclarerReference(u"NumeroNiveau", FTableNiveau, true);
    DeclarerReference(u"NumeroProfPrincipal", FTableProfesseur, true);
    DeclarerReference(u"NumeroProfPrincipal2", FTableProfesseur, true);
  }

  Cardinal NumeroArticleDeNom(const TypeChaineCourte30& ANom) {
    return NumeroArticleDe(FIndexParNom, &TypeClasse::Nom, ANom);
  }
  TCardinalDynArray NumerosArticlesDExamenScolaireNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeClasse::NumeroExamenScolaire, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeFiliereNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeClasse::NumeroFiliere, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeMaquetteReleveNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeClasse::NumeroMaquetteReleve, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeNiveauNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeClasse::NumeroNiveau, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeProfPrincipalNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeClasse::NumeroProfPrincipal, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeProfPrincipal2Numero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeClasse::NumeroProfPrincipal2, ANumero);
  }

  TIndex IndexParNom() const { return FIndexParNom; }
  TIndex IndexParVisibleEstExtraitEtNom() const { return FIndexParVisibleEstExtraitEtNom; }
  TIndex IndexParProfPrincipal() const { return FIndexParProfPrincipal; }
  TIndex IndexParProfPrincipal2() const { return FIndexParProfPrincipal2; }

 protected:
  // Owned by the base.
  model::shared::TXiExamenScolaire* FTableExamenScolaire;
  TXiFiliere* FTableFiliere;
  TXiMaquetteReleve* FTableMaquetteReleve;
  model::shared::TXiNiveau* FTableNiveau;
  model::shared::TXiProfesseur* FTableProfesseur;

  TIndex FIndexParNom = CreerIndexSuivant(Unique, {u"Nom"});  // 2
  TIndex FIndexParVisibleEstExtraitEtNom =
      CreerIndexSuivant(NonUnique, {u"!Visible", u"!EstExtrait", u"Nom"});                            // 3
  TIndex FIndexParProfPrincipal = CreerIndexSuivant(NonUnique, {u"NumeroProfPrincipal"});    // 4
  TIndex FIndexParProfPrincipal2 = CreerIndexSuivant(NonUnique, {u"NumeroProfPrincipal2"});  // 5
};

class TXiClasse : public TAvecArticleVideProtege<TXiClasse_Base> {
 public:
  TXiClasse(model::params::TParametresAnnee* AParametresAnnee, model::params::TParametresNotation* AParametresNotation,
            model::shared::TXiExamenScolaire* ATableExamenScolaire, TXiFiliere* ATableFiliere,
            TXiMaquetteReleve* ATableMaquetteReleve, model::shared::TXiNiveau* ATableNiveau,
            model::shared::TXiProfesseur* ATableProfesseur)
      : TAvecArticleVideProtege(ATableExamenScolaire, ATableFiliere, ATableMaquetteReleve, ATableNiveau,
                                ATableProfesseur),
        FParametresNotation(AParametresNotation),
        FParametresAnnee(AParametresAnnee) {}

  // Extracted, visible, brevet and competences published, the marking
  // set's notation mode, the standard report template.
  void InitialiserArticle(TypeClasse& AClasse) override;

  TypeGenreNotation GetGenreNotation(Cardinal ANumeroClasse) const {
    return ValeurDe(ANumeroClasse, &TypeClasse::GenreNotation);
  }
  Cardinal NumeroNiveauDeClasse(Cardinal ANumero) const { return ValeurDe(ANumero, &TypeClasse::NumeroNiveau); }
  // Without the flag the exact name cut to 30; with it the accent-flag lookup.
  Cardinal TrouverNumeroDeNom(const String& ANom, bool AAuxAccentsPre);
  // The class's level is the one of that default label (none for NiveauBidon).
  bool EstDeNiveau(Cardinal ANumero, TypeEnumereLibelleNiveauParDefaut ANiveauRecherche);
  bool EstDeNiveauQuatrieme(Cardinal ANumero) {
    return EstDeNiveau(ANumero, TypeEnumereLibelleNiveauParDefaut::NiveauQuatrieme);
  }
  bool EstDeNiveauTroisieme(Cardinal ANumero) {
    return EstDeNiveau(ANumero, TypeEnumereLibelleNiveauParDefaut::NiveauTroisieme);
  }
  bool EstDeNiveauCollege(Cardinal ANumero);
  bool EstDeNiveauLycee(Cardinal ANumero);
  bool EstProfPrincipalDeLaClasse(Cardinal ANumeroClasse, Cardinal ANumeroProfesseur) const;
  // Each class once, ascending article number.
  TCardinalDynArray NumerosClassesDontProfNumeroEstPrincipal(Cardinal ANumeroProf) const;
  // The first day of the class's last marking period, from the year set; 0 without a single mode.
  TDateTime DateDebutDernierePeriodeNotation(const TypeClasse& AArticle) const;
  // The empty class is never counted.
  Cardinal NombreClasseDuGenreNotation(TypeGenreNotation AGenreNotationClasse) const;
  Integer NombreDeClassesNonArticlesInitiaux() const { return NombreArticlesNonInitiaux(); }
  Cardinal NombreDeClassesAffecteesAUneFiliere() const;
  // The common level after any leading classes without one; 0 when two differ or for none.
  Cardinal NumeroNiveauDesClasses(const TCardinalDynArray& AClasses) const;

 protected:
  model::params::TParametresNotation* FParametresNotation;  // not owned
  model::params::TParametresAnnee* FParametresAnnee;        // not owned

 private:
  template <class P>
  Cardinal CompterHorsVide(P APredicat) const;
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeClasse);

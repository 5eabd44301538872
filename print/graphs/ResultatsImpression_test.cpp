#include "print/graphs/ResultatsImpression.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "business/assessment/BaseVlqCourante.h"
#include "business/assessment/ContexteCalculMoyenne.h"
#include "business/assessment/ContextePeriodeNotation.h"
#include "business/assessment/VlqCalcul.h"
#include "business/assessment/VlqProfesseurCourant.h"
#include "business/people/CadreObjetsVlq.h"
#include "business/people/VlqMoyenne2.h"
#include "business/people/VlqPeriodeNotation.h"
#include "core/DictionnaireExtensions.h"
#include "core/InterfacesApplication.h"
#include "core/Traduction.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_NoteDEleve.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationDevoirService.h"
#include "model/assessment/TableVlq_RelationGroupeClasse.h"
#include "model/assessment/TableVlq_RelationGroupeEleve.h"
#include "model/assessment/TableVlq_RelationNiveauMetaMatiere.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/assessment/TableVlq_SousMatiere.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_Professeur.h"
#include "platform/ContexteProcessus.h"
#include "platform/Horloge.h"
#include "print/graphs/EssaiGraphes_test.h"
#include "print/graphs/EssaiResultats_test.h"

namespace print::graphs::resultats_impression_test {

namespace as = business::assessment;
using as::ConstruireNote;
using as::TContextePeriodeNotation;
using as::TypeChoixNotation;
using as::TypeGenreNotation;
using model::queries::essai::Ligne;
using core::TDateTime;
using model::queries::TBaseXiVlq;

using essai::Jour;
constexpr TypeNote N(Cardinal AEntier, Cardinal ACentiemes = 0) { return ConstruireNote(AEntier, ACentiemes); }

const TDateTime kJourT1 = Jour(2010, 10, 5), kJourT2 = Jour(2011, 1, 10);

using essai::kDerniere;
using essai::kFinT1;
using essai::kFinT2;
using essai::kPremiere;
using TJournalResultats = essai::TJournalEssai;

Word Somme(const std::vector<Word>& AComptes) { return std::accumulate(AComptes.begin(), AComptes.end(), Word(0)); }

// The series' distribution on the default scale of 20.
class RepartitionSerie : public ::testing::Test {
 protected:
  void TearDown() override { as::TContexteCalculMoyenne::Reinitialiser(); }
  static as::TypeTableauDeNotes Serie(std::initializer_list<TypeNote> ANotes) {
    as::TypeTableauDeNotes s;
    as::InitialiserTableauDeNotes(s);
    for (TypeNote n : ANotes)
      as::AjouterNote(n, N(1), false, false, false, as::TCalculMoyenne::GetBaremeNotation(), false, s);
    return s;
  }
};

TEST_F(RepartitionSerie, BinsAreWholeGradesWithAWholeHighestGradeInTheBinBelow) {
  struct Cas {
    std::initializer_list<TypeNote> Notes;
    Word Basse, Haute;
    std::vector<std::pair<size_t, Word>> Comptes;
    Integer Max;
  };
  const Cas cas[] = {
      {{N(8, 50), N(12), N(12), N(15)}, 8, 15, {{8, 1}, {12, 2}, {14, 1}}, 2},
      {{N(9, 25), N(17, 40)}, 9, 18, {{9, 1}, {17, 1}}, 1},
      {{N(0)}, 0, 0, {{0, 1}}, 1},  // the bin below 0 is 0
      {{N(20), N(20), N(3)}, 3, 20, {{19, 2}, {3, 1}}, 2},
  };
  for (const Cas& c : cas) {
    const auto serie = Serie(c.Notes);
    TypeInfosMoyenne r;
    CalculerRepartitionSerie(serie, false, r);
    SCOPED_TRACE(testing::Message() << "lowest " << c.Basse << ", highest " << c.Haute);
    EXPECT_EQ(r.MoyenneService, as::CalculerMoyenne(serie, false, N(1), N(1), as::TypeArrondi::PasDArrondi));
    EXPECT_TRUE(EstNoteResultat(r.MoyenneService));
    EXPECT_EQ(r.MoyenneBasse, c.Basse);
    EXPECT_EQ(r.MoyenneHaute, c.Haute);
    ASSERT_EQ(r.PtrMoyennesClassees.size(), 20u);
    std::vector<Word> attendus(20, 0);
    for (const auto& [bin, n] : c.Comptes) attendus[bin] = n;
    EXPECT_EQ(r.PtrMoyennesClassees, attendus);
    EXPECT_EQ(r.MaxMoyenneIdentique, c.Max);
  }
}

TEST_F(RepartitionSerie, TheMeanOfTheFirstSeriesIsItsPlainAverage) {
  TypeInfosMoyenne r;
  CalculerRepartitionSerie(Serie({N(8, 50), N(12), N(12), N(15)}), false, r);
  // (8.50 + 12 + 12 + 15) / 4 = 11.875, to the hundredth.
  EXPECT_NEAR(as::NoteEnReel(r.MoyenneService), 11.875, 0.0051);
}

TEST_F(RepartitionSerie, AGradePastTheLastWholeGradeOfTheScaleCountsInTheLastBin) {
  as::TContexteCalculMoyenne::FixerBareme(N(20, 50));
  TypeInfosMoyenne r;
  CalculerRepartitionSerie(Serie({N(20, 25), N(10)}), false, r);
  ASSERT_EQ(r.PtrMoyennesClassees.size(), 20u);
  EXPECT_EQ(r.PtrMoyennesClassees[19], 1);
  EXPECT_EQ(r.PtrMoyennesClassees[10], 1);
  EXPECT_EQ(Somme(r.PtrMoyennesClassees), 2);
  EXPECT_EQ(r.MoyenneHaute, 21);
}

TEST_F(RepartitionSerie, TheOptionalRuleKeepsAMeanBelowTheMiddleWithoutCounts) {
  const auto serie = Serie({N(10), N(6)});
  TypeInfosMoyenne avecRegle;
  CalculerRepartitionSerie(serie, true, avecRegle);
  EXPECT_EQ(avecRegle.MoyenneService, 0);
  EXPECT_TRUE(avecRegle.PtrMoyennesClassees.empty());
  EXPECT_EQ(avecRegle.MaxMoyenneIdentique, 0);
  TypeInfosMoyenne sansRegle;
  CalculerRepartitionSerie(serie, false, sansRegle);
  EXPECT_EQ(sansRegle.MoyenneService, N(8));
  EXPECT_EQ(Somme(sansRegle.PtrMoyennesClassees), 2);
  // At the middle the rule does not apply.
  TypeInfosMoyenne milieu;
  CalculerRepartitionSerie(Serie({N(10)}), true, milieu);
  EXPECT_EQ(milieu.MoyenneService, N(10));
}

TEST_F(RepartitionSerie, ASeriesWithoutGradesHasNoMean) {
  for (const auto& serie : {Serie({}), Serie({as::NoteVide, as::NoteSansValeur})}) {
    TypeInfosMoyenne r;
    CalculerRepartitionSerie(serie, false, r);
    EXPECT_FALSE(EstNoteResultat(r.MoyenneService));
    EXPECT_EQ(Somme(r.PtrMoyennesClassees), 0);
  }
}

// The school of the result tables, shared with the printables' tests.
class ResultatsImpression : public essai::TEssaiResultats {};

TEST_F(ResultatsImpression, AClassServiceCountsItsStudentsAndAveragesTheirAverages) {
  const Cardinal s = Service(Maths, ClasseA, 0, Prof);
  Notes(s, kJourT1, {{Eleves[0], N(8, 50)}, {Eleves[1], N(12)}, {Eleves[2], N(15)}});
  // A fourth student of the class without any grade counts nowhere.
  const Cardinal sansNote = Ligne(Base->XiEleve(), [](model::assessment::TypeEleve& x) { x.Nom = u"D"; });
  Appartenance(ClasseA, sansNote);
  auto& table = RecreerTableResultatsClasses();
  AjouterLigneResultatClasse(LigneDe(s), table, Indices({Eleves[2], Eleves[0]}));

  ASSERT_EQ(table.NombreArticles(), 1u);
  const TypeResultatClasse r = LireMeta(table, table.Index1, Sciences);
  EXPECT_EQ(r.InfosMetaMatiere.CouleurMMatiere, 0x123456);
  EXPECT_EQ(r.InfosMetaMatiere.LibelleMMAtiere.VersChaine(), u"Sciences");
  EXPECT_EQ(r.InfosPointeur.RangAffichage, 4u);
  EXPECT_TRUE(r.InfosPointeur.EstSelectionne);
  EXPECT_FALSE(r.InfosPointeur.MoyenneNulle);
  EXPECT_EQ(r.InfosNiveau.NumeroNiveau, 0u);  // level switch off
  ASSERT_EQ(r.InfosRessources.size(), 1u);
  const auto& res = r.InfosRessources[0];
  EXPECT_EQ(res.NomRessource, u"3A");
  EXPECT_EQ(res.CouleurRessource, 65535);
  ASSERT_EQ(res.InfosMatieres.size(), 1u);
  EXPECT_EQ(res.InfosMatieres[0].NomMatiere, u"Maths");
  EXPECT_EQ(res.InfosMatieres[0].CodeMatiere, u"MAT");
  ASSERT_EQ(res.InfosMatieres[0].InfosServicesClasses.size(), 1u);
  const auto& sc = res.InfosMatieres[0].InfosServicesClasses[0];
  EXPECT_EQ(sc.NumeroService, s);
  EXPECT_EQ(sc.NumeroServiceCl, s);
  EXPECT_EQ(sc.InfosMoyenne.MoyenneBasse, 8);
  EXPECT_EQ(sc.InfosMoyenne.MoyenneHaute, 15);
  EXPECT_EQ(Somme(sc.InfosMoyenne.PtrMoyennesClassees), 3);
  EXPECT_EQ(sc.InfosMoyenne.PtrMoyennesClassees[14], 1);
  // The selected students, in the array's order, with their own averages.
  ASSERT_EQ(sc.InfosEleves.size(), 2u);
  EXPECT_EQ(sc.InfosEleves[0].NumeroEleve, Eleves[2]);
  EXPECT_EQ(sc.InfosEleves[0].NomEleve.VersChaine(), u"C");
  EXPECT_EQ(sc.InfosEleves[0].CouleurEleve, 65535);
  EXPECT_EQ(sc.InfosEleves[0].MoyenneEleve, N(15));
  EXPECT_EQ(sc.InfosEleves[1].MoyenneEleve, N(8, 50));
  // The mean is the series average of the averages computed alone.
  as::TypeTableauDeNotes serie;
  as::InitialiserTableauDeNotes(serie);
  for (Cardinal e : {Eleves[0], Eleves[1], Eleves[2], sansNote})
    as::AjouterNote(MoyenneSeule(e, s, ClasseA), N(1), false, false, false, N(20), false, serie);
  EXPECT_FALSE(EstNoteResultat(MoyenneSeule(sansNote, s, ClasseA)));
  EXPECT_EQ(sc.InfosMoyenne.MoyenneService, as::CalculerMoyenne(serie, false, N(1), N(1), as::TypeArrondi::PasDArrondi));
}

TEST_F(ResultatsImpression, AGroupIsGreyAndAClassRowNeverJoinsAGroupOfItsClass) {
  // The group's part in 3A.
  const Cardinal sg = Service(Physique, ClasseA, GroupeG1, Prof);
  const Cardinal sc = Service(Maths, ClasseA, 0, Prof);
  Notes(sg, kJourT1, {{Eleves[0], N(10)}, {Eleves[1], N(14)}});
  Notes(sc, kJourT1, {{Eleves[0], N(11)}});
  auto& table = RecreerTableResultatsClasses();
  AjouterLigneResultatClasse(LigneDe(sg), table, Indices({}));
  AjouterLigneResultatClasse(LigneDe(sc), table, Indices({}));
  const TypeResultatClasse r = LireMeta(table, table.Index1, Sciences);
  ASSERT_EQ(r.InfosRessources.size(), 2u);
  EXPECT_EQ(r.InfosRessources[0].NomRessource, u"G1");
  EXPECT_EQ(r.InfosRessources[0].CouleurRessource, 15395562);
  EXPECT_NE(r.InfosRessources[0].RangGroupe, 0u);
  const auto& repartition = r.InfosRessources[0].InfosMatieres.at(0).InfosServicesClasses.at(0).InfosMoyenne;
  EXPECT_EQ(Somme(repartition.PtrMoyennesClassees), 2);  // the group's two students
  EXPECT_EQ(repartition.MoyenneService, N(12));
  EXPECT_EQ(r.InfosRessources[1].NomRessource, u"3A");
  EXPECT_EQ(r.InfosRessources[1].CouleurRessource, 65535);
}

TEST_F(ResultatsImpression, AServiceWithoutAnyAverageListsNeitherItselfNorItsNewResource) {
  const Cardinal vide = Service(Maths, ClasseA, 0, Prof);
  auto& table = RecreerTableResultatsClasses();
  AjouterLigneResultatClasse(LigneDe(vide), table, Indices({Eleves[0]}));
  const TypeResultatClasse r = LireMeta(table, table.Index1, Sciences);
  EXPECT_TRUE(r.InfosRessources.empty());
  EXPECT_TRUE(r.InfosPointeur.MoyenneNulle);
}

TEST_F(ResultatsImpression, AnOptionalServiceBelowTheMiddleKeepsAZeroDistributionAndItsStudentsAtTheMiddleGetNone) {
  const Cardinal s = Service(Maths, ClasseA, 0, Prof, true);
  Notes(s, kJourT1, {{Eleves[0], N(10)}, {Eleves[1], N(6)}});
  auto& table = RecreerTableResultatsClasses();
  AjouterLigneResultatClasse(LigneDe(s), table, Indices({Eleves[0]}));
  const TypeResultatClasse r = LireMeta(table, table.Index1, Sciences);
  ASSERT_EQ(r.InfosRessources.size(), 1u);
  const auto& sc = r.InfosRessources[0].InfosMatieres.at(0).InfosServicesClasses.at(0);
  EXPECT_EQ(sc.InfosMoyenne.MoyenneService, 0);
  EXPECT_TRUE(sc.InfosMoyenne.PtrMoyennesClassees.empty());
  ASSERT_EQ(sc.InfosEleves.size(), 1u);
  EXPECT_EQ(sc.InfosEleves[0].MoyenneEleve, as::NoteSansValeur);
  // The only student's average is no grade: the record has no real value.
  EXPECT_TRUE(r.InfosPointeur.MoyenneNulle);
}

TEST_F(ResultatsImpression, ASecondRowOfTheSameSubjectAndParentServiceIsIgnored) {
  const Cardinal s = Service(Maths, ClasseA, 0, Prof);
  Notes(s, kJourT1, {{Eleves[0], N(12)}});
  auto& table = RecreerTableResultatsClasses();
  AjouterLigneResultatClasse(LigneDe(s), table, Indices({}));
  TypeAffichageService seconde = LigneDe(s);
  seconde.RangProfesseur = Rang(Base->XiProfesseur(), Prof2);
  AjouterLigneResultatClasse(seconde, table, Indices({}));
  const TypeResultatClasse r = LireMeta(table, table.Index1, Sciences);
  ASSERT_EQ(r.InfosRessources.size(), 1u);
  ASSERT_EQ(r.InfosRessources[0].InfosMatieres.size(), 1u);
  EXPECT_EQ(r.InfosRessources[0].InfosMatieres[0].InfosServicesClasses.size(), 1u);
}

TEST_F(ResultatsImpression, ARowWithoutInfoChangesNoTable) {
  const Cardinal s = Service(Maths, ClasseA, 0, Prof);
  Notes(s, kJourT1, {{Eleves[0], N(12)}});
  TypeAffichageService l = LigneDe(s);
  l.EstInfo = false;
  auto& classes = RecreerTableResultatsClasses();
  auto& eleves = RecreerTableResultatsEleves();
  auto& profs = RecreerTableResultatsProfesseurs();
  AjouterLigneResultatClasse(l, classes, Indices({Eleves[0]}));
  AjouterLigneResultatEleve(l, eleves);
  AjouterLigneResultatProfesseur(l, profs);
  EXPECT_EQ(classes.NombreArticles(), 0u);
  EXPECT_EQ(eleves.NombreArticles(), 0u);
  EXPECT_EQ(profs.NombreArticles(), 0u);
}

TEST_F(ResultatsImpression, AMetaSubjectMissingAtTheLevelIsNotShownAtRankZeroWhateverTheWindowHeld) {
  const Cardinal s = Service(Dessin, ClasseA, 0, Prof);
  Notes(s, kJourT1, {{Eleves[0], N(12)}});
  Base->XiRelationNiveauMetaMatiere()->AccederParNumero(RelationSciences);
  auto& table = RecreerTableResultatsClasses();
  AjouterLigneResultatClasse(LigneDe(s), table, Indices({}));
  const TypeResultatClasse r = LireMeta(table, table.Index1, Arts);
  EXPECT_EQ(r.InfosPointeur.RangAffichage, 0u);
  EXPECT_FALSE(r.InfosPointeur.EstSelectionne);
  auto& eleves = RecreerTableResultatsEleves();
  Base->XiEleve()->AccederParNumero(Eleves[0]);
  AjouterLigneResultatEleve(LigneDe(s), eleves);
  const TypeResultatEleve re = LireMeta(eleves, eleves.Index1, Arts);
  EXPECT_EQ(re.InfosPointeur.RangAffichage, 0u);
  EXPECT_FALSE(re.InfosPointeur.EstSelectionne);
}

TEST_F(ResultatsImpression, RowsNamingGoneRowsAreSkippedAndJournalled) {
  const Cardinal s = Service(Maths, ClasseA, 0, Prof);
  Notes(s, kJourT1, {{Eleves[0], N(12)}});
  TJournalResultats journal;
  auto& table = RecreerTableResultatsClasses();
  TypeAffichageService sansService = LigneDe(s);
  sansService.NumeroService = 9999;
  TypeAffichageService sansClasse = LigneDe(s);
  sansClasse.RangClasse = 77;
  TypeAffichageService sansMatiere = LigneDe(s);
  sansMatiere.RangMatiere = 55;
  for (const auto& l : {sansService, sansClasse, sansMatiere}) AjouterLigneResultatClasse(l, table, Indices({}));
  EXPECT_EQ(table.NombreArticles(), 0u);
  ASSERT_EQ(journal.Details.size(), 3u);
  EXPECT_EQ(journal.Details[0], u"Service 9999 absent de la base");
  // A selected student gone from the base is left out of the list.
  AjouterLigneResultatClasse(LigneDe(s), table, Indices({4242, Eleves[0]}));
  const TypeResultatClasse r = LireMeta(table, table.Index1, Sciences);
  const auto& sc = r.InfosRessources.at(0).InfosMatieres.at(0).InfosServicesClasses.at(0);
  ASSERT_EQ(sc.InfosEleves.size(), 1u);
  EXPECT_EQ(sc.InfosEleves[0].NumeroEleve, Eleves[0]);
  EXPECT_EQ(journal.Details.back(), u"\u00C9l\u00E8ve 4242 absent de la base");
  TypeAffichageService sansProf = LigneDe(s);
  sansProf.RangProfesseur = 66;
  auto& profs = RecreerTableResultatsProfesseurs();
  AjouterLigneResultatProfesseur(sansProf, profs);
  EXPECT_EQ(profs.NombreArticles(), 0u);
}

// A root service may hold no parent ident at all: it stands as its own parent
// in both tables, and its selected students are still listed.
TEST_F(ResultatsImpression, ARootServiceWithoutParentIdentIsItsOwnParent) {
  const Cardinal s = Service(Maths, ClasseA, 0, Prof);
  auto service = *Base->XiService()->Lire(s);
  service.IdentServicePere = 0;
  Base->XiService()->ModifierCS(s, service);
  ASSERT_EQ(Base->XiService()->GetNumeroPere(s), 0u);
  Notes(s, kJourT1, {{Eleves[0], N(9)}, {Eleves[1], N(13)}});

  auto& classes = RecreerTableResultatsClasses();
  AjouterLigneResultatClasse(LigneDe(s), classes, Indices({Eleves[1], Eleves[0]}));
  const TypeResultatClasse rc = LireMeta(classes, classes.Index1, Sciences);
  const auto& sc = rc.InfosRessources.at(0).InfosMatieres.at(0).InfosServicesClasses.at(0);
  EXPECT_EQ(sc.NumeroServiceCl, s);
  ASSERT_EQ(sc.InfosEleves.size(), 2u);
  EXPECT_EQ(sc.InfosEleves[0].MoyenneEleve, N(13));
  EXPECT_EQ(sc.InfosEleves[1].MoyenneEleve, N(9));

  auto& eleves = RecreerTableResultatsEleves();
  Base->XiEleve()->AccederParNumero(Eleves[0]);
  AjouterLigneResultatEleve(LigneDe(s), eleves);
  const TypeResultatEleve re = LireMeta(eleves, eleves.Index1, Sciences);
  ASSERT_EQ(re.InfosServicesEleves.size(), 1u);
  EXPECT_EQ(re.InfosServicesEleves[0].NumeroServiceEl, s);
  EXPECT_EQ(re.InfosServicesEleves[0].NomService, u"Maths");
}

TEST_F(ResultatsImpression, TheStudentTableGivesOneAveragePerPeriodOfTheKindInForce) {
  const Cardinal s = Service(Maths, ClasseA, 0, Prof);
  Notes(s, kJourT1, {{Eleves[0], N(12)}});
  Notes(s, kJourT2, {{Eleves[0], N(16)}});
  auto& table = RecreerTableResultatsEleves();
  Base->XiEleve()->AccederParNumero(Eleves[0]);
  AjouterLigneResultatEleve(LigneDe(s), table);
  AjouterLigneResultatEleve(LigneDe(s), table);  // rows are not merged
  const TypeResultatEleve r = LireMeta(table, table.Index1, Sciences);
  ASSERT_EQ(r.InfosServicesEleves.size(), 2u);
  const auto& se = r.InfosServicesEleves[0];
  EXPECT_EQ(se.NomService, u"Maths");
  EXPECT_EQ(se.NumeroServiceEl, s);
  ASSERT_EQ(se.InfosPeriodes.size(), 3u);
  EXPECT_EQ(se.InfosPeriodes[0].NomPeriode.VersChaine(), core::Traduire(u"VlqAffResultatClasseGraphiqueT1"));
  EXPECT_EQ(se.InfosPeriodes[2].NomPeriode.VersChaine(), core::Traduire(u"VlqAffResultatClasseGraphiqueT3"));
  EXPECT_EQ(se.InfosPeriodes[0].MoyennePeriode, N(12));
  EXPECT_EQ(se.InfosPeriodes[1].MoyennePeriode, N(16));
  EXPECT_FALSE(EstNoteResultat(se.InfosPeriodes[2].MoyennePeriode));
  EXPECT_FALSE(r.InfosPointeur.MoyenneNulle);
  // The period in force comes back.
  const auto& e = TContextePeriodeNotation::Courant();
  EXPECT_EQ(e.NumeroPeriodeNotationCourante, Std[0]);
  EXPECT_EQ(e.PeriodeNotationCalculCourante.DateFinNotation,
            business::people::PeriodeCalculDePeriodeNotation(Std[0]).DateFinNotation);
}

TEST_F(ResultatsImpression, WithSemestersEachServiceHasTwoPeriodsLabelledS1AndS2) {
  const Cardinal classeS = Classe(u"3S", Niveau3e, TypeGenreNotation::Semestrielle);
  const Cardinal s = Service(Maths, classeS, 0, Prof);
  Periode(TypeChoixNotation::NotationParDefaut, Std[3], TypeGenreNotation::Semestrielle);
  auto& table = RecreerTableResultatsEleves();
  AjouterLigneResultatEleve(LigneDe(s), table);
  AjouterLigneResultatEleve(LigneDe(Service(Physique, classeS, 0, Prof)), table);
  const TypeResultatEleve r = LireMeta(table, table.Index1, Sciences);
  ASSERT_EQ(r.InfosServicesEleves.size(), 2u);
  for (const auto& se : r.InfosServicesEleves) {
    ASSERT_EQ(se.InfosPeriodes.size(), 2u);
    EXPECT_EQ(se.InfosPeriodes[0].NomPeriode.VersChaine(), core::Traduire(u"VlqAffResultatClasseGraphiqueS1"));
    EXPECT_EQ(se.InfosPeriodes[1].NomPeriode.VersChaine(), core::Traduire(u"VlqAffResultatClasseGraphiqueS2"));
  }
  EXPECT_TRUE(r.InfosPointeur.MoyenneNulle);  // no grade at all
}

TEST_F(ResultatsImpression, TheTeacherTableMakesALevelEntryPerRowWithALevelWhileTheSwitchIsOff) {
  const Cardinal s1 = Service(Maths, ClasseA, 0, Prof);
  const Cardinal s2 = Service(Physique, ClasseA, 0, Prof);
  Notes(s1, kJourT1, {{Eleves[0], N(12)}, {Eleves[1], N(14)}});
  Notes(s2, kJourT1, {{Eleves[0], N(9)}});
  auto& table = RecreerTableResultatsProfesseurs();
  AjouterLigneResultatProfesseur(LigneDe(s1), table);
  AjouterLigneResultatProfesseur(LigneDe(s2), table);
  const TypeResultatProfesseur r = LireMeta(table, table.Index1, Sciences);
  EXPECT_FALSE(r.MoyenneNulle);
  ASSERT_EQ(r.InfosNiveauxProfs.size(), 2u);
  for (const auto& n : r.InfosNiveauxProfs) {
    EXPECT_EQ(n.InfosNiveau.NumeroNiveau, 0u);
    EXPECT_EQ(n.InfosNiveau.LibelleNiveau.VersChaine(), u"");
    ASSERT_EQ(n.InfosProfesseurs.size(), 1u);
    EXPECT_EQ(n.InfosProfesseurs[0].NumeroProfesseur, Prof);
    EXPECT_EQ(n.InfosProfesseurs[0].CouleurProfesseur, 65535);
    ASSERT_EQ(n.InfosProfesseurs[0].InfosServices.size(), 1u);
  }
  EXPECT_EQ(r.InfosNiveauxProfs[0].InfosProfesseurs[0].InfosServices[0].NomMatiere, u"Maths");
  EXPECT_EQ(r.InfosNiveauxProfs[1].InfosProfesseurs[0].InfosServices[0].InfosMoyenne.MoyenneService, N(9));
}

TEST_F(ResultatsImpression, WithTheSwitchOnTheRowsOfALevelShareItsEntry) {
  as::ContexteProfesseurCourant().GrapheSansProfesseur = true;
  const Cardinal s1 = Service(Maths, ClasseA, 0, Prof);
  const Cardinal s2 = Service(Physique, ClasseA, 0, Prof2);
  Notes(s1, kJourT1, {{Eleves[0], N(12)}});
  Notes(s2, kJourT1, {{Eleves[0], N(9)}});
  auto& table = RecreerTableResultatsProfesseurs();
  AjouterLigneResultatProfesseur(LigneDe(s1), table);
  AjouterLigneResultatProfesseur(LigneDe(s2), table);
  const TypeResultatProfesseur r = LireMeta(table, table.Index1, Sciences);
  ASSERT_EQ(r.InfosNiveauxProfs.size(), 1u);
  EXPECT_EQ(r.InfosNiveauxProfs[0].InfosNiveau.NumeroNiveau, Niveau3e);
  EXPECT_EQ(r.InfosNiveauxProfs[0].InfosNiveau.LibelleNiveau.VersChaine(), u"3e");
  EXPECT_EQ(r.InfosNiveauxProfs[0].InfosProfesseurs.size(), 2u);
  auto& classes = RecreerTableResultatsClasses();
  AjouterLigneResultatClasse(LigneDe(s1), classes, Indices({}));
  EXPECT_EQ(LireMeta(classes, classes.Index1, Sciences).InfosNiveau.NumeroNiveau, Niveau3e);
}

TEST_F(ResultatsImpression, TheIndexesOrderShownRecordsFirstThenRealValuesThenRankOrLabel) {
  auto& classes = RecreerTableResultatsClasses();
  const auto creer = [&](Cardinal AMeta, bool ASel, bool ANulle, Cardinal ARang) {
    TypeResultatClasse r;
    r.InfosMetaMatiere.NumeroMMatiere = AMeta;
    r.InfosPointeur = {ANulle, ASel, ARang};
    return classes.CreerArticle(r);
  };
  const Cardinal a = creer(1, false, false, 1), b = creer(2, true, true, 0), c = creer(3, true, false, 9),
                 d = creer(4, true, false, 2);
  EXPECT_EQ(classes.Index2->NumerosArticles(), (std::vector<Cardinal>{d, c, b, a}));
  auto& eleves = RecreerTableResultatsEleves();
  std::vector<Cardinal> numeros;
  for (const auto& [meta, libelle] : {std::pair{1u, u"maths"}, std::pair{2u, u"Arts"}, std::pair{3u, u"Lettres"}}) {
    TypeResultatEleve r;
    r.InfosMetaMatiere.NumeroMMatiere = meta;
    r.InfosMetaMatiere.LibelleMMAtiere = libelle;
    r.InfosPointeur = {false, true, 0};
    numeros.push_back(eleves.CreerArticle(r));
  }
  EXPECT_EQ(eleves.Index3->NumerosArticles(), (std::vector<Cardinal>{numeros[1], numeros[2], numeros[0]}));
  // A second record of a meta-subject is refused.
  TypeResultatEleve double_;
  double_.InfosMetaMatiere.NumeroMMatiere = 1;
  EXPECT_EQ(eleves.CreerArticle(double_), 0u);
}

TEST_F(ResultatsImpression, TheTablesAreRecreatedEmptyAndFreedWhateverEscapes) {
  const Cardinal s = Service(Maths, ClasseA, 0, Prof);
  Notes(s, kJourT1, {{Eleves[0], N(12)}});
  AjouterLigneResultatClasse(LigneDe(s), RecreerTableResultatsClasses(), Indices({}));
  EXPECT_EQ(ContexteResultatsImpression().TableResultatsClasses->NombreArticles(), 1u);
  EXPECT_EQ(RecreerTableResultatsClasses().NombreArticles(), 0u);
  try {
    TGardeTablesResultats garde;
    RecreerTableResultatsProfesseurs();
    RecreerTableResultatsEleves();
    throw std::runtime_error("graph");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(ContexteResultatsImpression().TableResultatsClasses, nullptr);
  EXPECT_EQ(ContexteResultatsImpression().TableResultatsProfesseurs, nullptr);
  EXPECT_EQ(ContexteResultatsImpression().TableResultatsEleves, nullptr);
  LibererTableResultatsClasses();  // nothing when none
  EXPECT_EQ(ContexteResultatsImpression().TableResultatsClasses, nullptr);
}

TEST_F(ResultatsImpression, ASubSubjectRowNamesItsShownSubjectWhenItDiffers) {
  const Cardinal s = Service(Physique, ClasseA, 0, Prof);
  Notes(s, kJourT1, {{Eleves[0], N(12)}});
  const Cardinal sous = Ligne(Base->XiSousMatiere(), [&](model::assessment::TypeSousMatiere& m) {
    m.NumeroMatiereMere = Physique;
    m.Libelle = u"Optique";
  });
  struct Cas {
    Cardinal Affichee;
    Cardinal SousMatiere;
    const char16_t* Nom;
    const char16_t* Code;
  };
  for (const Cas& c : {Cas{Physique, 0, u"Physique", u"PHY"}, Cas{Physique, sous, u"Optique", u"Optique"},
                       Cas{Maths, sous, u"Optique (Maths)", u"Optique (Maths)"}}) {
    TypeAffichageService l = LigneDe(s);
    l.RangMatiereAffichage = Rang(Base->XiMatiere(), c.Affichee);
    l.RangSousMatiere = c.SousMatiere ? Rang(Base->XiSousMatiere(), c.SousMatiere) : 0;
    auto& table = RecreerTableResultatsClasses();
    AjouterLigneResultatClasse(l, table, Indices({}));
    const TypeResultatClasse r = LireMeta(table, table.Index1, Sciences);
    const auto& m = r.InfosRessources.at(0).InfosMatieres.at(0);
    EXPECT_EQ(m.NomMatiere, c.Nom);
    EXPECT_EQ(m.CodeMatiere, c.Code);
  }
}

}  // namespace print::graphs::resultats_impression_test

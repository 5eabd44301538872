// Punishments: lists by teacher and date, course exclusions filled from
// the student's lesson, the display texts, the walks, the corrections after
// a load, the option records of the lists and the service wrappers.
#include "business/people/VlqPunition.h"

#include <gmock/gmock.h>

#include <tuple>

#include "business/assessment/VlqProfesseurCourant.h"
#include "business/people/EssaiDiscipline_test.h"
#include "business/people/EssaiPunitions_test.h"
#include "business/people/ServiceVlq_Communication.h"
#include "business/people/ServiceVlq_ProgrammationPunition.h"
#include "business/people/ServiceVlq_Punition.h"
#include "business/people/VlqNaturePunition.h"
#include "model/shared/TableQdr_ObjetDossier.h"
#include "objectdb/ChargementBase.h"

namespace business::people::essai::vlq_punition_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using business::assessment::essai::kReponses;
using model::queries::TypeModeNomEtPrenom;
using GP = sl::TypeGenrePunition;

class Punitions : public TFixturePunitions {};

// What a filling or a move may change.
auto Champs(const sl::TypePunition& P) {
  return std::tuple(P.NumeroMatiere, P.NumeroProfesseurDemandeur, P.NumeroPersonnelDemandeur, P.DureePunition,
                    P.PlaceExclusion);
}

TEST_F(Punitions, TheListsByTeacherAndDateKeepTheAskedGenreAndDateOnly) {
  const TDateTime jour = kPremiere + 10;
  const auto parProf = [&](Cardinal ANature, TDateTime ADate) {
    return Punition(ANature, [&](sl::TypePunition& p) {
      p.DateDemande = ADate;
      p.NumeroProfesseurDemandeur = Prof;
    });
  };
  const Cardinal a = parProf(Retenue, jour);
  const Cardinal autreJour = parProf(Retenue, jour + 1);
  const Cardinal b = parProf(Retenue, jour);
  const Cardinal exclusion = parProf(Exclusion, jour);
  const Cardinal autreProf = Punition(Retenue, jour);
  EXPECT_THAT(TPunition::ListePunitionsDEleveDeGenreDonneeParProfesseurALaDate(Eleve1, GP::GP_Retenues, Prof, jour),
              ElementsAre(a, b));
  EXPECT_THAT(TPunition::ListePunitionsDEleveDonneeParProfesseurALaDate(Eleve1, Prof, jour),
              ElementsAre(a, b, exclusion));
  EXPECT_THAT(TPunition::ListePunitionsDEleveHorsExclusionDonneeParProfesseurALaDate(Eleve1, Prof, jour),
              ElementsAre(a, b));
  EXPECT_THAT(TPunition::ListePunitionsDEleve(Eleve1), ElementsAre(a, b, exclusion, autreProf, autreJour));
  EXPECT_EQ(TPunition::NombrePunitionsDEleve(Eleve1), 5u);
  EXPECT_THAT(TPunition::ListePunitionsDEleve(Eleve1 + 7), IsEmpty());
}

TEST_F(Punitions, ARemovedKindIsOfTheOtherGenreSoItsPunishmentIsNoExclusion) {
  const Cardinal exclue = Punition(Exclusion, kPremiere);
  EXPECT_TRUE(TPunition::EstUneExclusion(exclue));
  // The kind row goes as a base load without its row would leave it.
  Base->XiNaturePunition()->DetruireArticle(Exclusion);
  ASSERT_FALSE(Base->XiNaturePunition()->Lire(Exclusion));
  EXPECT_EQ(TNaturePunition::EstDeGenre(Exclusion), GP::GP_Autre);
  EXPECT_FALSE(TPunition::EstUneExclusion(exclue));
  EXPECT_FALSE(TPunition::EstUneExclusion(exclue + 10));
  EXPECT_EQ(StrNaturePunitionDePunitionNumero(exclue), u"");
}

TEST_F(Punitions, GetArticleNumeroWantsTheSameStudentAndInstant) {
  const TDateTime instant = kPremiere + 3.25;
  const Cardinal p = Punition(Retenue, instant);
  sl::TypePunition cle;
  cle.NumeroEleve = Eleve1;
  cle.DateDemande = instant;
  EXPECT_EQ(TPunition::GetArticleNumero(cle), p);
  EXPECT_EQ(TPunition::GetArticleNumero(0, cle), p);
  cle.DateDemande = instant + 0.001;
  EXPECT_EQ(TPunition::GetArticleNumero(cle), 0u);
  cle.DateDemande = instant;
  cle.NumeroEleve = Eleve1 + 1;
  EXPECT_EQ(TPunition::GetArticleNumero(cle), 0u);
}

TEST_F(Punitions, CourseExclusionsByPlacesAndDates) {
  const Cardinal lundi3 = PlaceAnnuelle(3, 2);
  const Cardinal p3 = Punition(Exclusion, [&](sl::TypePunition& p) { p.PlaceExclusion = lundi3; });
  const Cardinal p5 = Punition(Exclusion, [&](sl::TypePunition& p) {
    p.PlaceExclusion = PlaceAnnuelle(5, 1);
    p.DateDemande = 1;
  });
  Punition(Retenue, [&](sl::TypePunition& p) { p.PlaceExclusion = lundi3; });
  EXPECT_THAT(TPunition::ListeExclusionCoursDEleve(Eleve1, lundi3, lundi3), ElementsAre(p3));
  EXPECT_THAT(TPunition::ListeExclusionCoursDEleve(Eleve1, 0, UINT32_MAX), ElementsAre(p3, p5));
  const TDateTime lundiSemaine3 = Lundi1 + 14;
  EXPECT_EQ(TPunition::NombreExclusionCoursDEleveSurLaPeriode(Eleve1, lundiSemaine3, lundiSemaine3 + 1), 1u);
  EXPECT_EQ(TPunition::NombreExclusionCoursDEleveSurLaPeriode(Eleve1, lundiSemaine3, lundiSemaine3 + 20), 2u);
  Base->XiEleve()->AccederParNumero(Eleve1);
  EXPECT_EQ(NombreExclusionsCoursDeLEleveCourantEntreLesDates(lundiSemaine3, lundiSemaine3), 1u);
  EXPECT_EQ(NombreExclusionsCoursDeLEleveCourantEntreLesDates(lundiSemaine3 + 1, lundiSemaine3 + 13), 0u);
  std::vector<Cardinal> vues;
  const auto noter = [&] {
    vues.push_back(Base->XiPunition()->NumArticleCourant);
    return false;
  };
  ParcourirExclusionsCoursDeLEleveCourantEntreLesPlaces(noter, lundi3, lundi3 + 1);
  EXPECT_THAT(vues, ElementsAre(p3));
  vues.clear();
  ParcourirExclusionsCoursDeLEleveCourantALaDate(noter, 1);
  EXPECT_THAT(vues, ElementsAre(p5));
  vues.clear();
  ParcourirExclusionsCoursDeLEleveCourant(noter);
  EXPECT_THAT(vues, ElementsAre(p3, p5));
}

TEST_F(Punitions, WalksStopOnTrueAndPutTheCursorBack) {
  const Cardinal a = Punition(Retenue, kPremiere + 2);
  const Cardinal b = Punition(Exclusion, kPremiere + 1);
  const Cardinal c = Punition(Retenue, kPremiere);
  Base->XiPunition()->AccederParNumero(b);
  std::vector<Cardinal> vues;
  EXPECT_FALSE(ParcourirPunitionsDeLaNature(Retenue, [&] {
    vues.push_back(Base->XiPunition()->NumArticleCourant);
    return false;
  }));
  EXPECT_THAT(vues, ElementsAre(a, c));
  vues.clear();
  EXPECT_TRUE(ParcourirPunitionsDeLEleve(Eleve1, [&] {
    vues.push_back(Base->XiPunition()->NumArticleCourant);
    return vues.size() == 2;
  }));
  EXPECT_THAT(vues, ElementsAre(c, b));
  EXPECT_EQ(Base->XiPunition()->NumArticleCourant, b);
  Base->XiEleve()->AccederParNumero(Eleve1);
  EXPECT_EQ(NombrePunitionsDeLEleveCourantEntreLesDates(kPremiere + 1, kPremiere + 2), 2u);
}

// --- Filling a course exclusion from the student's lesson.

TEST_F(Punitions, WithoutAKindUnderTheTranslatedLabelNothingIsFilled) {
  // The label differs from the translated text by its case only.
  sl::TypeNaturePunition n = Base->XiNaturePunition()->Get(Exclusion);
  n.Libelle = u"exclusion de cours";
  Base->XiNaturePunition()->ModifierArticle(Exclusion, n);
  Cours(Matiere(u"Maths"), 1, 2, {3}, Prof);
  EXPECT_EQ(NumeroNatureExclusionCours(), 0u);
  sl::TypePunition p;
  p.NumeroEleve = Eleve1;
  p.NumeroNaturePunition = Exclusion;
  p.PlaceExclusion = PlaceAnnuelle(3, 1);
  p.NumeroPersonnelDemandeur = 4;
  const sl::TypePunition avant = p;
  AffecterMatiereEtDureeSelonCours(p);
  EXPECT_EQ(Champs(p), Champs(avant));
  // A record of kind 0 is no course exclusion either.
  p.NumeroNaturePunition = 0;
  AffecterMatiereEtDureeSelonCours(p);
  EXPECT_EQ(p.DureePunition, 0u);
}

TEST_F(Punitions, TheLessonAtTheExclusionPlaceGivesSubjectTeacherAndPlacesLeft) {
  const Cardinal maths = Matiere(u"Maths");
  Cours(maths, 1, 3, {3}, Prof);
  EXPECT_EQ(NumeroNatureExclusionCours(), Exclusion);
  sl::TypePunition p;
  p.NumeroEleve = Eleve1;
  p.NumeroNaturePunition = Exclusion;
  p.NumeroPersonnelDemandeur = 9;
  p.PlaceExclusion = PlaceAnnuelle(3, 2);
  AffecterMatiereEtDureeSelonCours(p);
  EXPECT_EQ(p.NumeroMatiere, maths);
  EXPECT_EQ(p.NumeroProfesseurDemandeur, Prof);
  EXPECT_EQ(p.NumeroPersonnelDemandeur, 0u);
  EXPECT_EQ(p.DureePunition, 2u);
  const TCoursDEleve cours = CoursDeLEleveALaPlaceAnnuelle(Eleve1, p.PlaceExclusion);
  EXPECT_EQ(cours.NumeroMatiere, maths);
  EXPECT_EQ(cours.NumeroProfesseur, Prof);
  EXPECT_NE(cours.NumeroCours, 0u);
}

TEST_F(Punitions, NoLessonAtTheExclusionPlaceGivesNoSubjectNoRequesterAndOnePlace) {
  Cours(Matiere(u"Maths"), 1, 2, {3}, Prof);
  sl::TypePunition p;
  p.NumeroEleve = Eleve1;
  p.NumeroNaturePunition = Exclusion;
  p.NumeroMatiere = 5;
  p.NumeroProfesseurDemandeur = Prof;
  p.NumeroPersonnelDemandeur = 3;
  p.DureePunition = 4;
  // Week 4 has no lesson at that place.
  p.PlaceExclusion = PlaceAnnuelle(4, 1);
  AffecterMatiereEtDureeSelonCours(p);
  EXPECT_EQ(p.NumeroMatiere, 0u);
  EXPECT_EQ(p.NumeroProfesseurDemandeur, 0u);
  EXPECT_EQ(p.NumeroPersonnelDemandeur, 0u);
  EXPECT_EQ(p.DureePunition, 1u);
}

TEST_F(Punitions, WithoutAnyCourseOnlyTheLengthChanges) {
  sl::TypePunition p;
  p.NumeroEleve = Eleve1;
  p.NumeroNaturePunition = Exclusion;
  p.NumeroMatiere = 5;
  p.NumeroProfesseurDemandeur = Prof;
  p.DureePunition = 3;
  AffecterMatiereEtDureeSelonCours(p);
  EXPECT_EQ(p.DureePunition, 1u);
  EXPECT_EQ(p.NumeroMatiere, 5u);
  EXPECT_EQ(p.NumeroProfesseurDemandeur, Prof);
}

TEST(DureeExclusion, ALessonEndedBeforeThePlaceKeepsTheStoredLengthNeverZero) {
  struct TCas {
    Cardinal Place, Duree, Exclusion, Stockee, Attendu;
  };
  const TCas cas[] = {{1, 3, 2, 7, 2},   // places 2 and 3 left
                      {1, 3, 1, 7, 3},   // from the lesson's start
                      {1, 3, 4, 7, 1},   // ends exactly there: 0 becomes 1
                      {1, 3, 6, 7, 7},   // ended before: the stored length
                      {1, 3, 6, 0, 1}};  // ...or 1 when none was stored
  for (const TCas& c : cas)
    EXPECT_EQ(DureeExclusionSelonCours(c.Place, c.Duree, c.Exclusion, c.Stockee), c.Attendu)
        << c.Place << "+" << c.Duree << " at " << c.Exclusion;
}

TEST_F(Punitions, MovingAnExclusionKeepsItsPlaceInTheDayAndRefillsIt) {
  const Cardinal maths = Matiere(u"Maths");
  Cours(maths, 1, 2, {4}, Prof);
  sl::TypePunition p;
  p.NumeroEleve = Eleve1;
  p.NumeroNaturePunition = Exclusion;
  p.PlaceExclusion = PlaceAnnuelle(3, 1);
  DeplacerExclusionALaDate(p, Lundi1 + 21);
  EXPECT_EQ(p.PlaceExclusion, PlaceAnnuelle(4, 1));
  EXPECT_EQ(p.NumeroMatiere, maths);
  EXPECT_EQ(p.DureePunition, 2u);
  // Before the year's first week there is no place: the record stays.
  const sl::TypePunition avant = p;
  DeplacerExclusionALaDate(p, Lundi1 - 30);
  EXPECT_EQ(Champs(p), Champs(avant));
}

TEST_F(Punitions, TheSubjectAfterAChangeOfRequester) {
  const Cardinal maths = Matiere(u"Maths");
  Cours(maths, 1, 2, {3}, Prof);
  const Cardinal autreProf = Ligne(Base->XiProfesseur(), [](model::shared::TypeProfesseur& x) { x.Nom = u"LEROY"; });
  const auto exclusion = [&](Cardinal AProf) {
    return Punition(Exclusion, [&](sl::TypePunition& p) {
      p.PlaceExclusion = PlaceAnnuelle(3, 1);
      p.NumeroProfesseurDemandeur = AProf;
      p.NumeroMatiere = 77;
    });
  };
  EXPECT_EQ(MatiereDePunitionNumero(exclusion(Prof)), maths);
  EXPECT_EQ(MatiereDePunitionNumero(exclusion(autreProf)), 0u);
  EXPECT_EQ(MatiereDePunitionNumero(exclusion(0)), 77u);
  const Cardinal retenue = Punition(Retenue, [&](sl::TypePunition& p) {
    p.NumeroProfesseurDemandeur = Prof;
    p.NumeroMatiere = 78;
  });
  Base->XiPunition()->AccederParNumero(retenue);
  EXPECT_EQ(MatiereDePunitionNumero(exclusion(Prof)), maths);
  EXPECT_EQ(Base->XiPunition()->NumArticleCourant, retenue);
  EXPECT_EQ(MatiereDeLaPunitionCourante(), 78u);
  EXPECT_EQ(MatiereDePunitionNumero(0), 0u);
  EXPECT_EQ(MatiereDePunitionNumero(retenue + 50), 0u);
}

TEST_F(Punitions, ExclusionsWithoutALessonAtTheirOwnPlaceInOpenHalfDays) {
  Cours(Matiere(u"Maths"), 1, 2, {3}, Prof);
  const auto exclusion = [&](Cardinal APlace) {
    return Punition(Exclusion, [&](sl::TypePunition& p) { p.PlaceExclusion = APlace; });
  };
  exclusion(PlaceAnnuelle(3, 1));  // in the lesson
  exclusion(PlaceAnnuelle(3, 4));  // the same morning, no lesson
  exclusion(PlaceAnnuelle(4, 1));  // the next week, no lesson
  const TDateTime lundi3 = Lundi1 + 14;
  EXPECT_EQ(TPunition::ExclusionsNonMatiereDEleveNumeroEntreLesDates(Eleve1, lundi3, lundi3), 1u);
  EXPECT_EQ(TPunition::ExclusionsNonMatiereDEleveNumeroEntreLesDates(Eleve1, lundi3, lundi3 + 7), 2u);
  EXPECT_EQ(TPunition::ExclusionsNonMatiereDEleveNumeroEntreLesDates(Eleve1, lundi3 + 1, lundi3 + 6), 0u);
}

// --- Texts.

TEST_F(Punitions, TheRequesterIsTheTeacherWithTheTeachersFunction) {
  const Cardinal cpe = Ligne(Base->XiFonctionPersonnel(), [](model::shared::TypeFonctionPersonnel& f) { f.Nom = u"CPE"; });
  const Cardinal surveillant = Ligne(Base->XiPersonnel(), [&](model::shared::TypePersonnel& p) {
    p.Nom = u"BLANC";
    p.Prenom = u"Anne";
    p.NumeroFonction = cpe;
  });
  const Cardinal sansFonction = Ligne(Base->XiPersonnel(), [&](model::shared::TypePersonnel& p) {
    p.Nom = u"NOIR";
    p.Prenom = u"Luc";
  });
  const auto demandee = [&](Cardinal AProf, Cardinal APersonnel) {
    return Punition(Retenue, [&](sl::TypePunition& p) {
      p.NumeroProfesseurDemandeur = AProf;
      p.NumeroPersonnelDemandeur = APersonnel;
    });
  };
  EXPECT_EQ(TChainePunition::StrDemandeur(demandee(Prof, surveillant)), u"Paul MARTIN (Professeur)");
  EXPECT_EQ(TChainePunition::StrDemandeur(demandee(0, surveillant)), u"Anne BLANC (CPE)");
  EXPECT_EQ(TChainePunition::StrDemandeur(demandee(0, sansFonction)), u"Luc NOIR");
  EXPECT_EQ(TChainePunition::StrDemandeur(demandee(0, 0)), u"");
  EXPECT_EQ(TChainePunition::StrDemandeur(Eleve1 + 90), u"");
}

TEST_F(Punitions, TextsOfTheRequestAndItsLetters) {
  const Cardinal lettre = Ligne(Base->XiLettreType(), [](model::shared::TypeLettreType& l) { l.Libelle = u"Avis"; });
  const Cardinal sms = Ligne(Base->XiSMSType(), [](model::shared::TypeSMSType& s) { s.Libelle = u"Alerte"; });
  const Cardinal maths = Matiere(u"Maths");
  const Cardinal p = Punition(Retenue, [&](sl::TypePunition& x) {
    x.DateDemande = platform::EncoderDate(2026, 10, 5) + 0.4;
    x.CommentaireDemande = u"Copier\r\nle règlement";
    x.Circonstance = u"En cours";
    x.NumeroLettreType = lettre;
    x.NumeroSMSType = sms;
    x.NumeroMatiere = maths;
  });
  EXPECT_EQ(TChainePunition::StrDate(p), u"Le 05/10/26");
  EXPECT_EQ(TChainePunition::StrTravailAFaire(p, true), u"Copier\r\nle règlement");
  EXPECT_EQ(TChainePunition::StrTravailAFaire(p, false), u"Copierle règlement");
  EXPECT_EQ(TChainePunition::StrCirconstance(p), u"En cours");
  EXPECT_EQ(TChainePunition::StrLettreType(p), u"Avis");
  EXPECT_EQ(TChainePunition::StrSMSType(p), u"Alerte");
  EXPECT_EQ(TChainePunition::StrMatiere(p), u"Maths");
  EXPECT_EQ(TChainePunition::StrClasse(p), u"6A");
  EXPECT_EQ(TChainePunition::StrEleve(p, TypeModeNomEtPrenom::MNP_Nom), u"DURAND");
  EXPECT_EQ(TChainePunition::StrMotif(p), u"");
  EXPECT_EQ(StrNaturePunitionDePunitionNumero(p), u"Retenue");
  for (const Cardinal absente : {0u, p + 40}) {
    EXPECT_EQ(TChainePunition::StrDate(absente), u"");
    EXPECT_EQ(TChainePunition::StrClasse(absente), u"");
    EXPECT_EQ(TChainePunition::StrLettreType(absente), u"");
    EXPECT_EQ(StrNaturePunitionDePunitionNumero(absente), u"");
  }
}

TEST_F(Punitions, TheExclusionHourIsFollowedByItsLengthWhenItHasOne) {
  // The default grid: half-hour places, the second one of the day at 08h30.
  sl::TypePunition p;
  p.PlaceExclusion = PlaceAnnuelle(2, 1);
  EXPECT_EQ(TChainePunition::StrHeureDureeExclusion(p), u"08h30");
  p.DureePunition = 2;
  EXPECT_EQ(TChainePunition::StrHeureDureeExclusion(p), u"08h30/1h00");
  EXPECT_EQ(TChainePunition::StrHeureDureeExclusion(p.NumeroEleve + 99), u"");
}

TEST_F(Punitions, TheGenresTextsSingularAndPluralTheTopBitIgnored) {
  struct TCas {
    core::Byte Genre;
    const char16_t* Singulier;
    const char16_t* Pluriel;
  };
  const TCas cas[] = {{0, u"Exclusion de cours", u"Exclusions"}, {1, u"Retenue", u"Retenue"},
                      {2, u"TIG", u"TIG"},                        {3, u"Devoir", u"Devoirs"},
                      {4, u"Autre", u"Divers"},                   {0x83, u"Devoir", u"Devoirs"},
                      {5, u"", u""}};
  for (const TCas& c : cas) {
    EXPECT_EQ(StrGenrePunition(static_cast<GP>(c.Genre), true), c.Singulier) << int(c.Genre);
    EXPECT_EQ(StrGenrePunition(static_cast<GP>(c.Genre), false), c.Pluriel) << int(c.Genre);
  }
}

// --- Corrections after a load.

TEST_F(Punitions, AConvertedBaseGetsItsRenamedExclusionsBackAndASessionEach) {
  const Cardinal ancienne = Nature(u"Exclusion", GP::GP_ExclusionCours);
  const Cardinal avecPlace = Punition(ancienne, [](sl::TypePunition& p) { p.PlaceExclusion = 12; });
  const Cardinal avecMatiere = Punition(ancienne, [](sl::TypePunition& p) { p.NumeroMatiere = 1; });
  const Cardinal sansRien = Punition(ancienne, [](sl::TypePunition&) {});
  const Cardinal integree = Punition(Exclusion, [](sl::TypePunition& p) { p.PlaceExclusion = 12; });
  const Cardinal programmee = Punition(Retenue, [](sl::TypePunition& p) { p.PlaceExclusion = 12; });
  Seance(programmee, [](sl::TypeProgrammationPunition&) {});
  const auto conversion = objectdb::TChargementBase::DepuisFichiers(u"ecole.vlq").Convertir();
  CorrigerPunitionsApresChargement(core::TypeVersion(12), conversion);
  const auto ex = std::to_string(Exclusion);
  EXPECT_THAT(Services->Appels,
              ElementsAre("ModifierNature " + std::to_string(avecPlace) + " " + ex,
                          "ModifierNature " + std::to_string(avecMatiere) + " " + ex,
                          "CreerSeance " + std::to_string(avecPlace), "CreerSeance " + std::to_string(avecMatiere),
                          "CreerSeance " + std::to_string(sansRien), "CreerSeance " + std::to_string(integree)));
  EXPECT_EQ(Base->XiPunition()->Get(avecPlace).NumeroNaturePunition, Exclusion);
  EXPECT_EQ(Base->XiPunition()->Get(sansRien).NumeroNaturePunition, ancienne);
  EXPECT_EQ(Base->XiProgrammationPunition()->NumerosArticlesDePunitionNumero(sansRien).size(), 1u);
  // Run again, nothing is left to do.
  Services->Appels.clear();
  CorrigerPunitionsApresChargement(core::TypeVersion(12), conversion);
  EXPECT_THAT(Services->Appels, IsEmpty());
}

// Motives: one requiring a file, one not.
class PunitionsMotivees : public TFixturePunitions {
 protected:
  void SetUp() override {
    TFixturePunitions::SetUp();
    Dossiers = core::CreerRef<TServiceDossiersEssai>(Base->XiDossier(), Base->XiElementDossier());
    Dossiers->Eleve = Eleve1;
    Proxies.Ajouter<mc::IServiceDossier>(static_cast<mc::IServiceDossier*>(Dossiers.Get()));
    Grave = Motif(u"Violence", true);
    Leger = Motif(u"Bavardage", false);
  }
  Cardinal Motif(const String& ALibelle, bool AObligatoire) {
    return Ligne(Base->XiObjetDossier(), [&](model::shared::TypeObjetDossier& o) {
      o.Libelle = ALibelle;
      o.DossierObligatoire = AObligatoire;
    });
  }
  Cardinal Motivee(Cardinal AMotif) {
    return Punition(Retenue, [&](sl::TypePunition& p) { p.NumeroObjetDossier = AMotif; });
  }
  core::TRef<TServiceDossiersEssai> Dossiers;
  Cardinal Grave = 0, Leger = 0;
};

TEST_F(PunitionsMotivees, ABaseOlderThan9008GetsAFileForEachMotiveRequiringOne) {
  const Cardinal a = Motivee(Grave);
  Motivee(Leger);
  Motivee(0);
  const Cardinal b = Motivee(Grave);
  const auto chargement = objectdb::TChargementBase::DepuisFichiers(u"ecole.vlq");
  CorrigerPunitionsApresChargement(core::TypeVersion(9, 0, 0, 7), chargement);
  const std::string genre = std::to_string(static_cast<int>(sl::TypeGenreElementDossier::GE_Punition));
  EXPECT_THAT(Dossiers->Appels,
              ElementsAre("CreerPourElementDeGenre " + genre + " " + std::to_string(a) + " " + std::to_string(Grave),
                          "CreerPourElementDeGenre " + genre + " " + std::to_string(b) + " " + std::to_string(Grave)));
  Dossiers->Appels.clear();
  CorrigerPunitionsApresChargement(core::TypeVersion(9, 0, 0, 8), chargement);
  EXPECT_THAT(Dossiers->Appels, IsEmpty());
  EXPECT_THAT(Services->Appels, IsEmpty());
}

TEST_F(PunitionsMotivees, TheMotiveAndWhetherItRequiresAFile) {
  const Cardinal grave = Motivee(Grave);
  const Cardinal sans = Motivee(0);
  EXPECT_EQ(TChainePunition::StrMotif(grave), u"Violence");
  EXPECT_EQ(TChainePunition::StrMotif(sans), u"");
  EXPECT_TRUE(ObjetDePunitionExigeUnDossier(grave));
  EXPECT_FALSE(ObjetDePunitionExigeUnDossier(Motivee(Leger)));
  EXPECT_FALSE(ObjetDePunitionExigeUnDossier(sans));
  EXPECT_FALSE(ObjetDePunitionExigeUnDossier(sans + 20));
  EXPECT_EQ(NumeroObjetDossierDePunitionNumero(grave), Grave);
  EXPECT_EQ(NumeroObjetDossierDePunitionNumero(grave + 20), 0u);
  Base->XiPunition()->AccederParNumero(grave);
  EXPECT_TRUE(ObjetDeLaPunitionCouranteExigeUnDossier());
  EXPECT_EQ(GenrePunitionDeLaPunitionCourante(), GP::GP_Retenues);
  // A motive row gone: the text raises, as the motive's business object does.
  sl::TypePunition orpheline;
  orpheline.NumeroObjetDossier = Leger + 50;
  EXPECT_ANY_THROW(TChainePunition::StrMotif(orpheline));
}

TEST_F(Punitions, ABaseThatIsNotConvertedIsLeftAlone) {
  const Cardinal ancienne = Nature(u"Exclusion", GP::GP_ExclusionCours);
  Punition(ancienne, [](sl::TypePunition& p) { p.PlaceExclusion = 12; });
  CorrigerPunitionsApresChargement(core::TypeVersion(12),
                                   objectdb::TChargementBase::DepuisFichiers(u"ecole.vlq"));
  EXPECT_THAT(Services->Appels, IsEmpty());
}

TEST_F(Punitions, WithoutTheBuiltInKindTheRenamedOnesStay) {
  sl::TypeNaturePunition n = Base->XiNaturePunition()->Get(Exclusion);
  n.Libelle = u"Renvoi";
  Base->XiNaturePunition()->ModifierArticle(Exclusion, n);
  const Cardinal p = Punition(Exclusion, [](sl::TypePunition& x) { x.PlaceExclusion = 12; });
  CorrigerPunitionsApresChargement(core::TypeVersion(12),
                                   objectdb::TChargementBase::DepuisFichiers(u"ecole.vlq").Convertir());
  EXPECT_THAT(Services->Appels, ElementsAre("CreerSeance " + std::to_string(p)));
}

// --- The option records of the lists.

class JeuxCouleurs : public TFixturePunitions {
 protected:
  void SetUp() override {
    TFixturePunitions::SetUp();
    Horloge = new platform::HorlogeManuelle(0);
    platform::InstallerHorloge(std::unique_ptr<platform::Horloge>(Horloge));
  }
  void TearDown() override {
    TContexteJeuxCouleursPunitions::Reinitialiser();
    platform::InstallerHorloge(nullptr);
    business::assessment::SetNumeroProfesseurCourant(0);
    TFixturePunitions::TearDown();
  }
  platform::HorlogeManuelle* Horloge = nullptr;
};

TEST_F(JeuxCouleurs, ThePeriodIsTheCurrentWeekOrTheFirstOne) {
  const auto* grille = Base->ParametresGrille();
  const auto jours = grille->JoursParSemaine() - 1;
  // A Thursday of week 5, then a day before the year.
  Horloge->Regler(Lundi1 + 4 * 7 + 3 + 0.6);
  InitialiserJeuxCouleursPunitions();
  const TJeuCouleursPunitions& premier = TContexteJeuxCouleursPunitions::Jeu(0);
  EXPECT_EQ(premier.DateDebut, Lundi1 + 28);
  EXPECT_EQ(premier.DateFin, grille->DatePlusXJoursOuvres(Lundi1 + 28, jours));
  EXPECT_EQ(premier.DateDebutSelection, premier.DateDebut);
  EXPECT_EQ(premier.DateFinSelection, premier.DateFin);
  EXPECT_EQ(premier.Drapeau, 1);
  EXPECT_EQ(TContexteJeuxCouleursPunitions::Jeu(1).Drapeau, 0);
  EXPECT_FALSE(premier.Option);
  Horloge->Regler(Lundi1 - 40);
  InitialiserJeuxCouleursPunitions();
  EXPECT_EQ(TContexteJeuxCouleursPunitions::Jeu(1).DateDebut, Lundi1);
  EXPECT_THROW(TContexteJeuxCouleursPunitions::Jeu(2), std::out_of_range);
}

TEST_F(JeuxCouleurs, KindsBehaviourMotivesClassesAndRequesters) {
  const auto objet = [&](model::shared::TypeGenreCategorieDossier ACategorie, const String& ALibelle) {
    return Ligne(Base->XiObjetDossier(), [&](model::shared::TypeObjetDossier& o) {
      o.GenreCategorieDossier = ACategorie;
      o.Libelle = ALibelle;
    });
  };
  const Cardinal bavardage = objet(model::shared::TypeGenreCategorieDossier::CD_Comportement, u"Bavardage");
  objet(model::shared::TypeGenreCategorieDossier::CD_Sante, u"Malaise");
  const Cardinal personnel = Ligne(Base->XiPersonnel(), [](model::shared::TypePersonnel& p) { p.Nom = u"BLANC"; });
  InitialiserJeuxCouleursPunitions();
  const TJeuCouleursPunitions& jeu = TContexteJeuxCouleursPunitions::Jeu(0);
  EXPECT_THAT(core::TableauIndicesVersTableau(jeu.Natures), ElementsAre(Exclusion, Retenue));
  EXPECT_THAT(core::TableauIndicesVersTableau(jeu.ObjetsDossier), ElementsAre(0u, bavardage));
  EXPECT_THAT(core::TableauIndicesVersTableau(jeu.Classes), ElementsAre(Classe6A));
  EXPECT_THAT(jeu.Demandeurs.at(u"aucun")->Items(), ElementsAre(0u));
  EXPECT_THAT(jeu.Demandeurs.at(u"professeur")->Items(), ElementsAre(Prof));
  EXPECT_THAT(jeu.Demandeurs.at(u"personnel")->Items(), ElementsAre(personnel));
  // With a current teacher, him alone.
  business::assessment::SetNumeroProfesseurCourant(Prof);
  InitialiserJeuxCouleursPunitions();
  EXPECT_THAT(jeu.Demandeurs.at(u"aucun")->Items(), IsEmpty());
  EXPECT_THAT(jeu.Demandeurs.at(u"professeur")->Items(), ElementsAre(Prof));
  EXPECT_THAT(jeu.Demandeurs.at(u"personnel")->Items(), IsEmpty());
  TContexteJeuxCouleursPunitions::Liberer();
  EXPECT_EQ(jeu.Natures.NombreElements, 0u);
  EXPECT_TRUE(jeu.Demandeurs.empty());
  EXPECT_EQ(jeu.DateDebut, 0);
}

TEST(JeuxCouleursSansBase, AResetOfTheProcessContextEmptiesThem) {
  TJeuCouleursPunitions& jeu = TContexteJeuxCouleursPunitions::Jeu(1);
  jeu.Drapeau = 5;
  core::AjouterIndiceTableau(jeu.Classes, 3);
  jeu.Demandeurs[u"aucun"] = std::make_unique<core::TTableauIndices>();
  platform::ReinitialiserContexteProcessus();
  EXPECT_EQ(jeu.Drapeau, 0);
  EXPECT_EQ(jeu.Classes.NombreElements, 0u);
  EXPECT_TRUE(jeu.Demandeurs.empty());
}

// --- Wrappers.

TEST_F(Punitions, WrappersAnswerAsTheServiceDoes) {
  const Cardinal p = Punition(Retenue, kPremiere);
  for (const auto& [reponse, attendu] : kReponses) {
    Services->Reponse = reponse;
    EXPECT_EQ(ModifierNaturePunition(p, Exclusion), attendu);
    EXPECT_EQ(ModifierDateDemandePunition(p, kPremiere + 1), attendu);
    EXPECT_EQ(SupprimerToutesLesPunitions(), attendu);
    EXPECT_EQ(SupprimerToutesLesCommunications(), attendu);
  }
  EXPECT_EQ(Services->Appels.front(), "ModifierNature " + std::to_string(p) + " " + std::to_string(Exclusion));
  EXPECT_EQ(Services->Appels[2], "SupprimerToutes continuer");
}

TEST_F(Punitions, CurrentRowWrappersAndAnEmptyDepersonalisation) {
  const Cardinal p = Punition(Retenue, kPremiere);
  Base->XiPunition()->AccederParNumero(p);
  EXPECT_TRUE(ModifierNatureDeLaPunitionCourante(Exclusion));
  EXPECT_TRUE(ModifierDateDemandeDeLaPunitionCourante(kPremiere + 2));
  EXPECT_EQ(Base->XiPunition()->Get(p).NumeroNaturePunition, Exclusion);
  EXPECT_EQ(Base->XiPunition()->Get(p).DateDemande, kPremiere + 2);
  EXPECT_TRUE(DepersonnaliserPunitions({}));
  EXPECT_TRUE(DepersonnaliserPunitions({p}));
  EXPECT_THAT(Services->Appels, ElementsAre("ModifierNature " + std::to_string(p) + " " + std::to_string(Exclusion),
                                            "ModifierDateDemande " + std::to_string(p),
                                            "DepersonnaliserTableau [] continuer",
                                            "DepersonnaliserTableau [" + std::to_string(p) + "] continuer"));
}

TEST_F(Punitions, ASessionCreatedOnAModelLeavesItsTableOnTheNewRow) {
  const Cardinal p = Punition(Retenue, kPremiere);
  sl::TypeProgrammationPunition s;
  s.NumeroPunition = p;
  s.Commentaire = u"salle 3";
  ASSERT_TRUE(CreerProgrammationPunitionSurModele(s));
  const auto* seances = Base->XiProgrammationPunition();
  EXPECT_EQ(seances->ArticleCourant.NumeroPunition, p);
  EXPECT_EQ(seances->ArticleCourant.Commentaire, u"salle 3");
  Services->Reponse = business::assessment::essai::TypeReponse::Erreur;
  EXPECT_FALSE(CreerProgrammationPunitionSurModele(s));
  EXPECT_EQ(seances->NombreArticles(), 1u);
  objectdb::TBaseXi::SetListeProxies(*Base, nullptr);
  EXPECT_FALSE(CreerProgrammationPunitionSurModele(s));
  EXPECT_FALSE(ModifierNaturePunition(p, Exclusion));
}

TEST(PunitionsSansBase, ReadsRaiseAndWrappersAnswerFalse) {
  EXPECT_THROW(TPunition::ListePunitionsDEleve(1), std::logic_error);
  EXPECT_THROW(NumeroNatureExclusionCours(), std::logic_error);
  EXPECT_FALSE(SupprimerToutesLesPunitions());
  EXPECT_FALSE(DepersonnaliserPunitions({}));
}

}  // namespace
}  // namespace business::people::essai::vlq_punition_test

#include "business/assessment/VlqService.h"

#include <gtest/gtest.h>

#include "business/assessment/EssaiServicesCours_test.h"
#include "business/assessment/VlqCours.h"
#include "business/assessment/VlqProfesseurCourant.h"
#include "model/assessment/TableVlq_Devoir.h"
#include "objectdb/Xi.h"

namespace business::assessment {
namespace {

using essai::FixtureServicesCours;
using essai::Jour;
using model::assessment::TypeEleve;
using model::assessment::TypeGenreService;
using model::assessment::TypePeriodeCours;
using model::assessment::TypeStatutCours;
using model::assessment::essai::CreerAvecDefauts;
using V = TCardinalDynArray;

class Services : public FixtureServicesCours {
 protected:
  void Positionner(Cardinal AService) { ASSERT_TRUE(base.Services->AccederParNumero(AService)); }
};

TEST_F(Services, TeachersOfAServiceWithAndWithoutTheResponsibleOne) {
  V t;
  TableauProfesseursDuServiceNumero(sPhysB, true, t);
  EXPECT_EQ(t, (V{t1, t2}));
  TableauProfesseursDuServiceNumero(sPhysB, false, t);
  EXPECT_EQ(t, (V{t2}));
  // A sub-service without teacher brings the value 0.
  TableauProfesseursDuServiceNumero(sChimB, false, t);
  EXPECT_EQ(t, (V{0, t2}));
  TableauProfesseursDuServiceNumero(sPhys2, true, t);
  EXPECT_EQ(t, (V{t2}));
  TableauProfesseursDuServiceNumero(9999, true, t);
  EXPECT_TRUE(t.empty());

  Positionner(sChimB);
  EXPECT_EQ(NombreProfesseursDuServiceCourant(), 2u);
  EXPECT_EQ(NumeroCoEnseignantDuServiceCourant(), t2);
  Positionner(sPhysB);
  EXPECT_EQ(NombreProfesseursDuServiceCourant(), 2u);
  EXPECT_EQ(NombreSousServicesDuProfesseur(t2), 1u);
  Positionner(sPhys2);  // counted from the parent
  EXPECT_EQ(NombreSousServicesDuProfesseur(t1), 1u);
  EXPECT_EQ(base.Services->NumArticleCourant, sPhys2);
  EXPECT_TRUE(LeProfesseurAAuPlusUnSousServiceDansLeServiceNumero(t1, sPhysB));
  EXPECT_FALSE(LeProfesseurAAuPlusUnSousServiceDansLeServiceNumero(t1, 9999));

  TTableauIndices ensemble;
  ensemble.AjouterUnIndice(t3);
  Positionner(sPhysB);
  RemplirProfesseursDuServiceCourant(ensemble, false, false);
  EXPECT_EQ(ensemble.Items(), (V{t2, t3}));
  RemplirProfesseursDuServiceCourant(ensemble, true, true);
  EXPECT_EQ(ensemble.Items(), (V{t1, t2}));
}

TEST_F(Services, CoTeacherIsZeroWhenTheServiceTeacherTeachesEverySubService) {
  base.Services->AccederParNumero(sPhys2);
  base.Services->ArticleCourant.NumeroProfesseur = t1;
  base.Services->ModifierCS(sPhys2, base.Services->ArticleCourant);
  Positionner(sPhysB);
  EXPECT_EQ(NumeroCoEnseignantDuServiceCourant(), 0u);
  // Not co-taught: no co-teacher whatever the sub-services.
  Positionner(sMathsA);
  EXPECT_EQ(NumeroCoEnseignantDuServiceCourant(), 0u);
}

TEST_F(Services, WhoTeachesInAService) {
  struct Cas {
    Cardinal* Service;
    Cardinal* Professeur;
    bool Attendu;
  } cas[] = {
      {&sPhysB, &t1, true},   // the row's teacher
      {&sPhysB, &t2, true},   // a sub-service's teacher of a co-taught service
      {&sPhysB, &t3, false},
      {&sPhys2, &t1, true},   // a sub-service: the test moves to its parent
      {&sChim2, &t2, true},
      {&sMathsA, &t2, false}, // a teacher of another service
      {&sCalculG1A, &prof, true},
  };
  for (const Cas& c : cas) {
    Positionner(*c.Service);
    EXPECT_EQ(LeProfesseurEnseigneDansLeServiceCourant(*c.Professeur), c.Attendu) << *c.Service << " " << *c.Professeur;
    EXPECT_EQ(LeProfesseurEnseigneDansLeService(*c.Service, *c.Professeur), c.Attendu);
  }
  EXPECT_FALSE(LeProfesseurEnseigneDansLeService(0, prof));
}

TEST_F(Services, TeachingTestsOnAnotherBaseLeaveTheCurrentOneInstalled) {
  const TBaseVlq autre = BaseVlq();
  InstallerBaseVlq(TBaseVlq{});
  EXPECT_TRUE(LeProfesseurEnseigneDansLeServiceNumero(autre, t2, sPhysB));
  EXPECT_FALSE(LeProfesseurEnseigneDansLeServiceNumero(autre, t2, 0));
  EXPECT_FALSE(LeProfesseurEnseigneDansLeServiceNumero(autre, t2, 9999));
  EXPECT_TRUE(LeProfesseurEnseigneDansLesSousServicesDuServiceNumero(autre, t2, sPhysB));
  EXPECT_FALSE(LeProfesseurEnseigneDansLesSousServicesDuServiceNumero(autre, t1, sChimB));
  EXPECT_EQ(BaseVlq().Services, nullptr);
}

TEST_F(Services, CursorsComeBackAfterTheReads) {
  Positionner(sMathsG1A);
  V liste;
  TService::GetListeDesServicesDuProfesseur(t1, liste);
  TService::GetListeDesServicesDeLEleve(eleve[5], liste);
  LeProfesseurEnseigneDansLeService(sPhysB, t2);
  String texte;
  StrServiceNumero(sCalculG1B, texte);
  EXPECT_EQ(base.Services->NumArticleCourant, sMathsG1A);
  EXPECT_EQ(base.Services->ArticleCourant.Ident, base.Services->Get(sMathsG1A).Ident);
}

TEST_F(Services, ServicesOfATeacherListACoTaughtServiceOnce) {
  V liste{424242};
  TService::GetListeDesServicesDuProfesseur(t1, liste);
  EXPECT_EQ(liste, (V{sPhysB, sPhys1, sPhys2, sChimB, sChim1, sChim2}));
  // One sub-service of a co-taught service brings all of them.
  TService::GetListeDesServicesDuProfesseur(t2, liste);
  EXPECT_EQ(liste, (V{sPhys1, sPhys2, sChim1, sChim2}));
  TService::GetListeDesServicesDuProfesseur(0, liste);
  EXPECT_TRUE(liste.empty());
}

TEST_F(Services, ServicesOfATeacherOfAGroupSubServiceBringTheGroupServicesParts) {
  for (Cardinal n : {sMathsG1, sCalculG1}) {
    TypeService s = base.Services->Get(n);
    if (n == sMathsG1) s.EstEnCoEnseignement = true;
    else s.NumeroProfesseur = t3;
    base.Services->ModifierCS(n, s);
  }
  V liste;
  TService::GetListeDesServicesDuProfesseur(t3, liste);
  EXPECT_EQ(liste, (V{sMathsG1A, sMathsG1B, sCalculG1}));
}

TEST_F(Services, ServicesOfAStudentFollowHisClassChange) {
  EXPECT_TRUE(TService::EstUnServiceDeLEleve(sMathsA, eleve[5]));
  EXPECT_TRUE(TService::EstUnServiceDeLEleve(sMathsB, eleve[5]));
  EXPECT_TRUE(TService::EstUnServiceDeLEleve(sMathsG1A, eleve[0]));
  EXPECT_FALSE(TService::EstUnServiceDeLEleve(sMathsB, eleve[0]));
  EXPECT_FALSE(TService::EstUnServiceDeLEleve(9999, eleve[0]));
  V liste{424242};
  TService::GetListeDesServicesDeLEleve(9999, liste);
  EXPECT_TRUE(liste.empty());
}

TEST_F(Services, ExistsOnlyForTheExactRow) {
  const auto& s = base.Services->Get(sMathsB);
  EXPECT_TRUE(TService::Existe(true, s.NumeroMatiere, s.NumeroProfesseur, s.NumeroGroupe, s.NumeroClasse));
  EXPECT_FALSE(TService::Existe(false, s.NumeroMatiere, s.NumeroProfesseur, s.NumeroGroupe, s.NumeroClasse));
  EXPECT_FALSE(TService::Existe(true, s.NumeroMatiere, t3, s.NumeroGroupe, s.NumeroClasse));
  EXPECT_FALSE(TService::Existe(true, s.NumeroMatiere, s.NumeroProfesseur, 0, s.NumeroClasse + 100));
}

TEST_F(Services, LabelsOfServicesAndSubjects) {
  String texte;
  StrServiceNumero(sCalculG1A, texte);
  EXPECT_EQ(texte, u"Calcul (Sous-Matière) > Prof > 6A > G1");
  StrServiceNumero(sPhysB, texte);
  EXPECT_EQ(texte, u"Physique (Matière) > Martin/Durand > 6B");
  ChangerProfesseurCourant(1);
  StrServiceNumero(sCalculG1A, texte);
  EXPECT_EQ(texte, u"Calcul (Sous-Matière) > 6A > G1");
  EXPECT_EQ(TService::StrInfosProfesseurEtMatiere(sPhysB, u" - ", TypeModeNomEtPrenom::MNP_Nom), u"Physique");
  ChangerProfesseurCourant(0);
  EXPECT_EQ(TService::StrInfosProfesseurEtMatiere(sPhysB, u" - ", TypeModeNomEtPrenom::MNP_Nom),
            u"Physique - Martin/Durand");
  EXPECT_EQ(TService::StrInfosProfesseurEtMatiere(9999, u" - ", TypeModeNomEtPrenom::MNP_Nom), u"");

  // A deleted service's number.
  const Cardinal efface = model::assessment::essai::CreerService(*base.Services, TypeGenreService::GS_Matiere, chimie,
                                                                 classeA, 0, t3);
  base.Services->DetruireCS(efface);
  StrServiceNumero(efface, texte);
  const std::string chiffres = std::to_string(efface);
  EXPECT_EQ(texte, u"Le service numéro " + String(chiffres.begin(), chiffres.end()) + u" n'existe plus");

  ASSERT_TRUE(base.Services->AccederParNumero(sCalculA));
  StrLibelleMatiereDuServiceCourant(texte);
  EXPECT_EQ(texte, u"Calcul");
  StrProfesseursDuServiceCourant(true, TypeModeNomEtPrenom::MNP_Nom, u", ", texte);
  EXPECT_EQ(texte, u"Prof");

  EXPECT_EQ(TService::StrLibelleMatiere(0), u"");
  EXPECT_EQ(TService::StrLibelleMatiere(sPhys1), u"Mécanique");
  EXPECT_EQ(TService::StrLibelleMatiere(sPhysB), u"Physique");
  EXPECT_THROW(TService::StrLibelleMatiere(9999), objectdb::EExceptionArticleInexistant);
  EXPECT_EQ(TService::StrMatiere(sPhys2), u"Physique");
  EXPECT_EQ(TService::StrMatiere(9999), u"");
  EXPECT_EQ(TService::StrSousMatiere(sPhys2), u"Optique");
  EXPECT_EQ(TService::StrSousMatiere(sPhysB), u"");
}

TEST_F(Services, SubjectTextWithItsCode) {
  const Cardinal sansCode = Matiere(u"Latin", 0);
  model::shared::TypeMatiere m;
  m.Libelle = u"Mathématiques";
  m.Code = u"MATH";
  const Cardinal avecCode = model::shared::essai::Creer(*base.Matieres, m);
  base.Matieres->AccederParNumero(sansCode);
  base.Matieres->ArticleCourant.Code.clear();
  base.Matieres->ModifierCS(sansCode, base.Matieres->ArticleCourant);
  EXPECT_EQ(StrMatiereNumero(sansCode, true), u"Latin");
  EXPECT_EQ(StrMatiereNumero(avecCode, true), u"MATH - Mathématiques");
  EXPECT_EQ(StrMatiereNumero(avecCode, false), u"Mathématiques");
  EXPECT_EQ(StrMatiereNumero(9999, true), u"");
}

TEST_F(Services, ServiceOfTheStudentForAnAssignmentOfAGroupService) {
  model::assessment::TypeDevoir d;
  d.NumeroService = sMathsG1;
  d.DateDevoir = Jour(10);
  const Cardinal devoir = model::shared::essai::Creer(*base.Devoirs, d);
  model::assessment::TypePeriodeNotation periode;
  periode.Libelle = u"T";
  const Cardinal numeroPeriode = model::shared::essai::Creer(*base.Periodes, periode);
  for (Cardinal s : {sMathsG1A, sMathsG1B}) {
    TypeRelationDevoirService r;
    r.NumeroDevoir = devoir;
    r.NumeroService = s;
    r.NumeroPeriodeNotationPrincipale = numeroPeriode;
    ASSERT_NE(model::shared::essai::Creer(*base.RelationsDevoirService, r), 0u);
  }
  TypeRelationDevoirService relation;
  TypeService service;
  ASSERT_TRUE(TService::GetServiceDeLElevePourLeDevoir(eleve[6], devoir, relation, service));
  EXPECT_EQ(relation.NumeroService, sMathsG1B);
  EXPECT_EQ(service.Ident, base.Services->Get(sMathsG1B).Ident);
  ASSERT_TRUE(TService::GetServiceDeLElevePourLeDevoir(eleve[0], devoir, relation, service));
  EXPECT_EQ(relation.NumeroService, sMathsG1A);

  // Without a class at the assignment's date the outputs stay as they were.
  const Cardinal sansClasse = CreerAvecDefauts(*base.Eleves, [](TypeEleve& e) { e.Nom = u"Seul"; });
  relation.Ident = 77;
  EXPECT_FALSE(TService::GetServiceDeLElevePourLeDevoir(sansClasse, devoir, relation, service));
  EXPECT_EQ(relation.Ident, 77u);
  EXPECT_THROW(TService::GetServiceDeLElevePourLeDevoir(eleve[0], 9999, relation, service),
               objectdb::EExceptionArticleInexistant);
}

TEST_F(Services, WeeklyHoursCountARepeatedCourseOnceAndAlternateWeeksByHalf) {
  // Two every-week courses of 2 places that differ by their room only, one
  // of 3 places on week A.
  const Cardinal a = Cours(classeA, 0, 0, 2, {prof});
  const Cardinal b = Cours(classeA, 0, 0, 2, {prof});
  base.Cours->AccederParNumero(b);
  base.Cours->ArticleCourant.LibelleSalle = u"S2";
  base.Cours->ModifierCS(b, base.Cours->ArticleCourant);
  Cours(classeA, 0, 12, 3, {prof}, 0, TypeStatutCours::CoursNormal, TypePeriodeCours::SemaineA);
  // Not counted: cancelled status, another teacher, another subject.
  Cours(classeA, 0, 20, 4, {prof}, 0, TypeStatutCours::CoursAnnule);
  Cours(classeA, 0, 22, 4, {t3});
  Cours(classeA, 0, 24, 4, {prof}, physique);
  EXPECT_TRUE(TCours::EstIdentiqueALaSallePres(a, b));
  EXPECT_EQ(TService::CalculVolumeHoraire(sMathsA), 3u);
  EXPECT_EQ(TService::CalculVolumeHoraire(9999), 0u);

  // A sub-service answers its stored hours, courses or not.
  base.Services->AccederParNumero(sCalculA);
  base.Services->ArticleCourant.VolumeHoraire = 5;
  base.Services->ModifierCS(sCalculA, base.Services->ArticleCourant);
  EXPECT_EQ(TService::CalculVolumeHoraire(sCalculA), 5u);

  // A group service counts its group's courses.
  Cours(0, groupe[0], 30, 2, {prof});
  EXPECT_EQ(TService::CalculVolumeHoraire(sMathsG1), 2u);
}

TEST_F(Services, StoredHoursOfAPartAreItsGroupServices) {
  base.Services->AccederParNumero(sMathsG1);
  base.Services->ArticleCourant.VolumeHoraire = 3;
  base.Services->ModifierCS(sMathsG1, base.Services->ArticleCourant);
  EXPECT_FALSE(TService::StrVolumeHoraire(sMathsG1A).empty());
  EXPECT_EQ(TService::StrVolumeHoraire(sMathsG1A), TService::StrVolumeHoraire(sMathsG1));
  EXPECT_EQ(TService::StrVolumeHoraire(sMathsA), u"");
  EXPECT_THROW(TService::StrVolumeHoraire(9999), objectdb::EExceptionArticleInexistant);
}

TEST_F(Services, MetaSubjectAndLevel) {
  base.MetaMatieres->AccederParNumero(metaHDA);
  base.MetaMatieres->ArticleCourant.CouleurMeta = 0x123456;
  base.MetaMatieres->ModifierCS(metaHDA, base.MetaMatieres->ArticleCourant);
  Positionner(sHdaA);
  EXPECT_EQ(NumeroMetaMatiereDuServiceCourant(), metaHDA);
  EXPECT_EQ(CouleurMetaMatiereDuServiceCourant(), 0x123456);
  EXPECT_EQ(NumeroMetaMatiereDuServiceNumero(sMathsA), 0u);
  EXPECT_EQ(NumeroMetaMatiereDuServiceNumero(9999), 0u);
  EXPECT_EQ(NumeroNiveauDuServiceNumero(sMathsB), niveau[1]);
  // A group service: the level of a class of its students.
  EXPECT_EQ(NumeroNiveauDuServiceNumero(sMathsG1), niveau[0]);
  EXPECT_EQ(NumeroNiveauDuServiceNumero(9999), 0u);
  EXPECT_TRUE(EstEnCoEnseignementServiceNumero(sPhys1));
  EXPECT_FALSE(EstEnCoEnseignementServiceNumero(sCalculA));
}

TEST_F(Services, MetaSubjectOfAStudentAndAClass) {
  // Student 0 of 6A has the arts-history meta-subject through arts history.
  model::assessment::TypeRelationMetaMatiereEleve r;
  r.NumeroMetaMatiere = metaHDA;
  r.NumeroEleve = eleve[0];
  r.NumeroMatiere = histoireDesArts;
  ASSERT_NE(base.MetaMatieresEleves->CreerCS(r), 0u);
  EXPECT_TRUE(LaMatiereDuServiceEstDansLaMetaMatiereDeLEleve(metaHDA, sHdaA, eleve[0]));
  EXPECT_FALSE(LaMatiereDuServiceEstDansLaMetaMatiereDeLEleve(metaHDA, sHdaA, eleve[1]));
  EXPECT_FALSE(LaMatiereDuServiceEstDansLaMetaMatiereDeLEleve(metaHDA, sMathsA, eleve[0]));

  EXPECT_TRUE(LeProfesseurEnseigneUneMatiereDeLaMetaMatiereDansLaClasse(prof, metaHDA, classeA));
  EXPECT_FALSE(LeProfesseurEnseigneUneMatiereDeLaMetaMatiereDansLaClasse(t1, metaHDA, classeA));
  EXPECT_FALSE(LeProfesseurEnseigneUneMatiereDeLaMetaMatiereDansLaClasse(prof, metaHDA, classeB));

  EXPECT_TRUE(LeProfesseurEnseigneLaMetaMatiereALEleve(prof, metaHDA, eleve[0], classeA));
  EXPECT_FALSE(LeProfesseurEnseigneLaMetaMatiereALEleve(prof, metaHDA, eleve[1], classeA));
  EXPECT_FALSE(LeProfesseurEnseigneLaMetaMatiereALEleve(prof, metaHDA, eleve[0], classeB));
  EXPECT_TRUE(LeProfesseurEnseigneLaMetaMatiereDansLaClasse(prof, metaHDA, classeA));
  EXPECT_FALSE(LeProfesseurEnseigneLaMetaMatiereDansLaClasse(t1, metaHDA, classeA));

  // The current student in the current class: by the service's meta-subject,
  // or, with a national exam, by his own relations.
  ASSERT_TRUE(base.Eleves->AccederParNumero(eleve[1]));
  ASSERT_TRUE(base.Classes->AccederParNumero(classeA));
  EXPECT_EQ(PremierServiceDeLaMetaMatiereDeLEleveCourant(metaHDA), sHdaA);
  ASSERT_TRUE(base.Eleves->AccederParNumero(eleve[0]));
  base.Eleves->ArticleCourant.NumeroExamenScolaire = model::shared::essai::Creer(*base.Examens, model::shared::TypeExamenScolaire{});
  base.Eleves->ModifierCS(eleve[0], base.Eleves->ArticleCourant);
  EXPECT_EQ(PremierServiceDeLaMetaMatiereDeLEleveCourant(metaHDA), sHdaA);
  ASSERT_TRUE(base.Eleves->AccederParNumero(eleve[1]));
  base.Eleves->ArticleCourant.NumeroExamenScolaire = base.Eleves->Get(eleve[0]).NumeroExamenScolaire;
  base.Eleves->ModifierCS(eleve[1], base.Eleves->ArticleCourant);
  EXPECT_EQ(PremierServiceDeLaMetaMatiereDeLEleveCourant(metaHDA), 0u);
  ASSERT_TRUE(base.Classes->AccederParNumero(classeB));
  EXPECT_EQ(PremierServiceDeLaMetaMatiereDeLEleveCourant(metaHDA), 0u);
}

TEST_F(Services, NotationRhythmsOfAServiceAndItsParts) {
  using model::params::TypeGenreNotation;
  model::queries::TypeEnsembleGenreNotation genres;
  Positionner(sMathsG1);  // no class: its parts' classes
  GenresNotationDuServiceCourant(genres);
  EXPECT_EQ(genres, (model::queries::TypeEnsembleGenreNotation{TypeGenreNotation::Trimestrielle,
                                                                TypeGenreNotation::Semestrielle}));
  genres = {};
  Positionner(sMathsB);
  GenresNotationDuServiceCourant(genres);
  EXPECT_EQ(genres, (model::queries::TypeEnsembleGenreNotation{TypeGenreNotation::Semestrielle}));
}

}  // namespace
}  // namespace business::assessment

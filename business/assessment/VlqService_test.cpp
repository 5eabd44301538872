#include "business/assessment/VlqService.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "business/assessment/ContextePeriodeNotation.h"
#include "business/assessment/EssaiServicesCours_test.h"
#include "business/assessment/ParcoursVlq.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"
#include "business/assessment/VlqCours.h"
#include "business/assessment/VlqProfesseurCourant.h"
#include "model/assessment/TableVlq_Devoir.h"
#include "objectdb/Xi.h"

namespace business::assessment::vlq_service_test {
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

// Attachments, sons and periods over the walks' school: G1's share of 6A is
// attached to the whole-class maths of 6A, physics of 6B to the maths of 6A.
class ServicesRattaches : public Services {
 protected:
  void SetUp() override {
    Services::SetUp();
    Rattacher(sMathsG1A, sMathsA);
    for (int k = 0; k < 6; ++k) {
      model::assessment::TypePeriodeNotation p;
      p.Libelle = String(u"P") + char16_t(u'1' + k);
      p.InfosPeriodeNotation.GenreNotation = k < 3   ? model::params::TypeGenreNotation::Trimestrielle
                                             : k < 5 ? model::params::TypeGenreNotation::Semestrielle
                                                     : model::params::TypeGenreNotation::Annuelle;
      periode[k] = model::shared::essai::Creer(*base.Periodes, p);
      base.Periodes->DeclarerPeriodeStd(periode[k], static_cast<model::shared::TypeGenrePeriodeNotation>(k));
    }
  }
  void Rattacher(Cardinal AService, Cardinal ACible) {
    TypeService s = base.Services->Get(AService);
    s.IdentServiceRattachement = ACible ? base.Services->Get(ACible).Ident : 0;
    base.Services->ModifierCS(AService, s);
  }
  void Activer(Cardinal AService, Cardinal APeriode, bool AActive) {
    ASSERT_NE(CreerAvecDefauts(*base.PeriodesServices,
                               [&](model::assessment::TypeRelationPeriodeNotationService& r) {
                                 r.NumeroService = AService;
                                 r.NumeroPeriodeNotation = APeriode;
                                 r.PeriodeActive = AActive;
                               }),
              0u);
  }
  TypePeriodeNotationCalcul Periode(int AIndice) {
    TypePeriodeNotationCalcul p;
    p.ChoixNotation = TypeChoixNotation::NotationParDefaut;
    p.NumeroPeriodeNotation = periode[AIndice];
    p.InfosPeriodeNotation = base.Periodes->Get(periode[AIndice]).InfosPeriodeNotation;
    p.DateDebutNotation = Jour(10 * AIndice);
    p.DateFinNotation = Jour(10 * AIndice + 9);
    return p;
  }
  Cardinal Ident(Cardinal AService) { return base.Services->Get(AService).Ident; }
  Cardinal periode[6]{};
};

TEST_F(ServicesRattaches, AttachmentIsReadOnTheSubjectServiceAndOnTheParts) {
  struct Cas {
    Cardinal* Service;
    bool Rattache;
    Cardinal* Cible;  // the service the ident names; null for 0
    bool NonRattache;
  } cas[] = {
      {&sMathsG1A, true, &sMathsA, false},
      {&sCalculG1A, true, &sMathsA, false},  // through its part service
      {&sCalculG1B, false, nullptr, false},  // a sub-service is never unattached
      {&sMathsG1B, false, nullptr, true},
      {&sMathsG1, true, nullptr, false},  // by a part; its own ident is not written
      {&sMathsA, false, nullptr, true},
      {&sCalculA, false, nullptr, false},
  };
  for (const Cas& c : cas) {
    Positionner(*c.Service);
    Cardinal ident = 77;
    EXPECT_EQ(IdentServiceDeRattachementCourant(&ident), c.Rattache) << *c.Service;
    if (*c.Service == sMathsG1) EXPECT_EQ(ident, 77u);
    else EXPECT_EQ(ident, c.Cible ? Ident(*c.Cible) : 0u) << *c.Service;
    EXPECT_EQ(IdentDuServiceDeRattachement(), c.Cible ? Ident(*c.Cible) : 0u) << *c.Service;
    EXPECT_EQ(NumeroServiceDeRattachement(), c.Cible ? *c.Cible : 0u) << *c.Service;
    EXPECT_EQ(EstServiceNonRattache(), c.NonRattache) << *c.Service;
    EXPECT_EQ(base.Services->NumArticleCourant, *c.Service);
  }
  // A class service is attached when one of its sons is.
  Rattacher(sMathsG1A, 0);
  Rattacher(sPhysB, sMathsA);
  Positionner(sMathsG1);
  EXPECT_FALSE(IdentServiceDeRattachementCourant());
  Positionner(sMathsA);
  EXPECT_EQ(NombreServicesRattaches(), 1u);
  EXPECT_EQ(NombreServicesPartiesRattaches(), 0u);
}

TEST_F(ServicesRattaches, CountsOfAttachedServicesAndParts) {
  Positionner(sMathsA);
  EXPECT_EQ(NombreServicesRattaches(), 1u);
  Rattacher(sMathsG1B, sMathsB);
  Positionner(sMathsG1);
  EXPECT_EQ(NombreServicesPartiesRattaches(), 2u);
  Positionner(sMathsG1A);  // not a group service
  EXPECT_EQ(NombreServicesPartiesRattaches(), 0u);
  EXPECT_EQ(NombreServicesRattaches(), 0u);
}

TEST_F(ServicesRattaches, MovingToTheAttachedServiceAndToThePartService) {
  Positionner(sCalculG1A);
  EXPECT_TRUE(AccederAuServiceDeRattachementEffectif());
  EXPECT_EQ(base.Services->NumArticleCourant, sMathsA);
  Positionner(sMathsB);
  EXPECT_FALSE(AccederAuServiceDeRattachementEffectif());
  EXPECT_EQ(base.Services->NumArticleCourant, sMathsB);

  // Its own attachment only: none stays put, a vanished one comes back.
  EXPECT_TRUE(AccederAuServiceDeRattachement());
  EXPECT_EQ(base.Services->NumArticleCourant, sMathsB);
  Positionner(sMathsG1A);
  EXPECT_TRUE(AccederAuServiceDeRattachement());
  EXPECT_EQ(base.Services->NumArticleCourant, sMathsA);
  Positionner(sCalculG1A);  // a sub-service has no attachment of its own
  EXPECT_TRUE(AccederAuServiceDeRattachement());
  EXPECT_EQ(base.Services->NumArticleCourant, sCalculG1A);
  TypeService s = base.Services->Get(sMathsB);
  // A damaged base: the attachment names no row.
  s.IdentServiceRattachement = 999999;
  base.Services->ModifierArticle(sMathsB, s);
  Positionner(sMathsB);
  EXPECT_FALSE(AccederAuServiceDeRattachement());
  EXPECT_EQ(base.Services->NumArticleCourant, sMathsB);

  Positionner(sCalculG1B);
  AccederAuServicePartieDuSousServiceCourant();
  EXPECT_EQ(base.Services->NumArticleCourant, sMathsG1B);
  Positionner(sCalculA);  // not a part sub-service
  AccederAuServicePartieDuSousServiceCourant();
  EXPECT_EQ(base.Services->NumArticleCourant, sCalculA);
  // Without a part of its class the group service stands for it.
  base.Services->DetruireCS(sMathsG1B);
  Positionner(sCalculG1B);
  AccederAuServicePartieDuSousServiceCourant();
  EXPECT_EQ(base.Services->NumArticleCourant, sMathsG1);
}

TEST_F(ServicesRattaches, SonsAndSubServices) {
  V t{424242};
  GetNumerosServicesFilsDuServiceNumero(sMathsG1, false, t);
  EXPECT_EQ(t, (V{sMathsG1A, sMathsG1B}));
  GetNumerosServicesFilsDuServiceNumero(sMathsG1, true, t);
  EXPECT_EQ(t, (V{sMathsG1A, sCalculG1A, sMathsG1B, sCalculG1B}));
  GetNumerosServicesFilsDuServiceNumero(sCalculG1, false, t);
  EXPECT_EQ(t, (V{sCalculG1A, sCalculG1B}));
  GetNumerosServicesFilsDuServiceNumero(sMathsA, true, t);
  EXPECT_TRUE(t.empty());
  GetNumerosServicesFilsDuServiceNumero(9999, true, t);
  EXPECT_TRUE(t.empty());

  GetNumerosSousServicesDuServiceNumero(sPhysB, t);
  EXPECT_EQ(t, (V{sPhys1, sPhys2}));
  GetNumerosSousServicesDuServiceNumero(sMathsG1B, t);
  EXPECT_EQ(t, (V{sCalculG1B}));
  GetNumerosSousServicesDuServiceNumero(sCalculA, t);
  EXPECT_TRUE(t.empty());
  GetNumerosSousServicesDuServiceNumero(9999, t);
  EXPECT_TRUE(t.empty());

  // The walk visits the same rows, stops on true and puts the cursor back.
  Positionner(sMathsG1);
  V vus;
  EXPECT_FALSE(ParcourirServicesFilsDuServiceCourant(
      [&] {
        vus.push_back(base.Services->NumArticleCourant);
        return false;
      },
      true));
  EXPECT_EQ(vus, (V{sMathsG1A, sCalculG1A, sMathsG1B, sCalculG1B}));
  vus.clear();
  EXPECT_TRUE(ParcourirServicesFilsDuServiceCourant(
      [&] {
        vus.push_back(base.Services->NumArticleCourant);
        return true;
      },
      false));
  EXPECT_EQ(vus, (V{sMathsG1A}));
  EXPECT_EQ(base.Services->NumArticleCourant, sMathsG1);
  EXPECT_THROW(ParcourirServicesFilsDuServiceCourant([]() -> bool { throw std::runtime_error("x"); }, false),
               std::runtime_error);
  EXPECT_EQ(base.Services->NumArticleCourant, sMathsG1);
}

TEST_F(ServicesRattaches, SubServicesOverAPeriodSetThePeriodForTheWalkOnly) {
  Activer(sPhys1, periode[3], true);
  Activer(sPhys2, periode[3], false);
  EXPECT_EQ(NombreSousServicesDuServiceNumero(sPhysB, false, Periode(3)), 2u);
  EXPECT_EQ(NombreSousServicesDuServiceNumero(sPhysB, true, Periode(3)), 1u);
  EXPECT_EQ(NombreSousServicesDuServiceNumero(sPhysB, true, Periode(4)), 2u);  // no row: active
  EXPECT_EQ(NombreSousServicesDuServiceNumero(9999, false, Periode(3)), 0u);
  Positionner(sPhysB);
  EXPECT_EQ(NombreSousServices(true, Periode(3)), 1u);

  auto& contexte = TContextePeriodeNotation::Courant().PeriodeNotationCalculCourante;
  contexte = Periode(0);
  ModifierBaseVlq().DateDebutPeriodeCalcul = Jour(1);
  ModifierBaseVlq().DateFinPeriodeCalcul = Jour(2);
  V vus;
  EXPECT_FALSE(ParcourirSousServicesSurPeriode(
      [&] {
        vus.push_back(base.Services->NumArticleCourant);
        EXPECT_EQ(TContextePeriodeNotation::Courant().PeriodeNotationCalculCourante.NumeroPeriodeNotation, periode[3]);
        EXPECT_EQ(BaseVlq().DateDebutPeriodeCalcul, Jour(30));
        return false;
      },
      Periode(3)));
  EXPECT_EQ(vus, (V{sPhys1}));
  auto inchange = [&] {
    EXPECT_EQ(contexte.NumeroPeriodeNotation, periode[0]);
    EXPECT_EQ(BaseVlq().DateDebutPeriodeCalcul, Jour(1));
    EXPECT_EQ(BaseVlq().DateFinPeriodeCalcul, Jour(2));
    EXPECT_EQ(base.Services->NumArticleCourant, sPhysB);
  };
  inchange();
  EXPECT_THROW(ParcourirSousServicesSurPeriode([]() -> bool { throw std::runtime_error("x"); }, Periode(3)),
               std::runtime_error);
  inchange();

  // A part: its group service's sub-services active for the period, taken
  // on its class.
  Activer(sCalculG1, periode[0], false);
  Positionner(sMathsG1A);
  vus.clear();
  ParcourirSousServicesSurPeriode(
      [&] {
        vus.push_back(base.Services->NumArticleCourant);
        return false;
      },
      Periode(1));
  EXPECT_EQ(vus, (V{sCalculG1A}));
  EXPECT_EQ(NombreSousServices(true, Periode(0)), 0u);
  Positionner(sCalculA);  // nothing under a sub-service
  EXPECT_FALSE(ParcourirSousServicesSurPeriode([] { return true; }, Periode(0)));
}

TEST_F(ServicesRattaches, ConcernedByThePeriodThroughItsClassAttachmentsOrParts) {
  using model::params::TypeGenreNotation;
  auto& contexte = TContextePeriodeNotation::Courant().PeriodeNotationCalculCourante;
  Rattacher(sPhysB, sMathsA);  // 6B's physics attached to 6A's maths
  struct Cas {
    TypeChoixNotation Choix;
    TypeGenreNotation Genre;
    Cardinal* Service;
    bool Attendu;
  } cas[] = {
      {TypeChoixNotation::TousLesDevoirs, TypeGenreNotation::Trimestrielle, &sMathsB, true},
      {TypeChoixNotation::AnneeComplete, TypeGenreNotation::Trimestrielle, &sMathsB, true},
      {TypeChoixNotation::NotationParDefaut, TypeGenreNotation::Trimestrielle, &sMathsB, false},
      {TypeChoixNotation::NotationParDefaut, TypeGenreNotation::Semestrielle, &sMathsB, true},
      {TypeChoixNotation::NotationParDefaut, TypeGenreNotation::Semestrielle, &sMathsA, true},  // by physics
      {TypeChoixNotation::NotationParDefaut, TypeGenreNotation::Semestrielle, &sHdaA, false},
      {TypeChoixNotation::NotationParDefaut, TypeGenreNotation::Semestrielle, &sMathsG1, true},  // by 6B's part
      {TypeChoixNotation::NotationParDefaut, TypeGenreNotation::Annuelle, &sMathsG1, false},
      {TypeChoixNotation::NotationParDefaut, TypeGenreNotation::Trimestrielle, &sCalculG1, true},
  };
  for (const Cas& c : cas) {
    contexte.ChoixNotation = c.Choix;
    contexte.InfosPeriodeNotation.GenreNotation = c.Genre;
    Positionner(*c.Service);
    EXPECT_EQ(ServiceCourantConcerneParLaPeriode(), c.Attendu) << *c.Service << " " << int(c.Genre);
  }
}

TEST_F(ServicesRattaches, ServicesOfTheClassOverTheSamePeriods) {
  // 6B is semestrial: maths on semester 1, physics on both, chemistry on 2.
  Activer(sMathsB, periode[3], true);
  Activer(sMathsB, periode[4], false);
  Activer(sPhysB, periode[3], true);
  Activer(sPhysB, periode[4], true);
  Activer(sChimB, periode[3], false);
  Activer(sChimB, periode[4], true);
  Positionner(sMathsB);
  V vus;
  EXPECT_FALSE(ParcourirServicesDeLaClasseAuxMemesPeriodes([&] {
    vus.push_back(base.Services->NumArticleCourant);
    return false;
  }));
  EXPECT_EQ(vus, (V{std::min(sMathsB, sPhysB), std::max(sMathsB, sPhysB)}));
  EXPECT_EQ(NombreServicesDeLaClasseAuxMemesPeriodes(), 2u);
  EXPECT_EQ(base.Services->NumArticleCourant, sMathsB);
  Positionner(sChimB);
  EXPECT_EQ(NombreServicesDeLaClasseAuxMemesPeriodes(), 2u);  // physics and itself
  Positionner(sMathsG1);  // no class
  EXPECT_FALSE(ParcourirServicesDeLaClasseAuxMemesPeriodes([] { return true; }));
  EXPECT_EQ(NombreServicesDeLaClasseAuxMemesPeriodes(), 0u);
}

TEST_F(ServicesRattaches, SameServiceFoundAndStoredHoursOfAPart) {
  TypeService s = base.Services->Get(sMathsG1A);
  EXPECT_EQ(RetrouverServiceIdentique(s), sMathsG1A);
  s.NumeroProfesseur = t3;
  EXPECT_EQ(RetrouverServiceIdentique(s), 0u);
  s = base.Services->Get(sCalculA);
  EXPECT_EQ(RetrouverServiceIdentique(s), sCalculA);
  s.NumeroClasse = classeB;
  EXPECT_EQ(RetrouverServiceIdentique(s), 0u);

  TypeService g = base.Services->Get(sMathsG1);
  g.VolumeHoraire = 4;
  base.Services->ModifierCS(sMathsG1, g);
  Positionner(sMathsG1A);
  EXPECT_EQ(VolumeHoraireDuServiceCourant(), 4u);
  Positionner(sMathsA);
  EXPECT_EQ(VolumeHoraireDuServiceCourant(), 0u);
}

TEST_F(ServicesRattaches, CallbacksGatherServicesForOtherWalks) {
  V liste;
  EXPECT_FALSE(ParcourirServicesDeLaClasseNumero(TRappelParcours(AjouterServiceCourantALaListe, &liste), classeA, false));
  EXPECT_EQ(liste, (V{sMathsA, sHdaA, sCalculA}));

  Cardinal classe = classeB;
  EXPECT_TRUE(ParcourirClassesDeLEleveEntreLesDates(TRappelParcours(EstLaClasseCourante, &classe), eleve[5], false,
                                                    essai::kDebut, essai::kFin));
  EXPECT_FALSE(ParcourirClassesDeLEleveEntreLesDates(TRappelParcours(EstLaClasseCourante, &classe), eleve[0], false,
                                                     essai::kDebut, essai::kFin));

  // Unattached services of 6A or without class: G1's maths is attached
  // through its 6A share.
  TTableauIndices ensemble;
  TDonneesAjoutService d;
  d.Services = &ensemble;
  d.NumeroClasse = classeA;
  EXPECT_FALSE(ParcourirServices(TRappelParcours(AjouterServiceSansRattachementDeLaClasse, &d)));
  EXPECT_EQ(ensemble.Items(), (V{sMathsA, sHdaA}));
  Rattacher(sMathsG1A, 0);
  ensemble.Vider();
  ParcourirServices(TRappelParcours(AjouterServiceSansRattachementDeLaClasse, &d));
  EXPECT_EQ(ensemble.Items(), (V{sMathsA, sHdaA, sMathsG1, sMathsG1A}));

  struct Cas {
    bool (*Rappel)(void*);
    Cardinal Professeur;
    V Attendu;
  } cas[] = {
      {AjouterServiceDeLaMetaMatiere, 0, {sHdaA}},
      {AjouterServiceDeLaMetaMatiere, t1, {}},
      {AjouterServiceDeLaMetaMatiere, prof, {sHdaA}},
      {AjouterServiceDesMetaMatieres, 0, {sHdaA}},
      {AjouterServiceDesMetaMatieres, t2, {}},
      {AjouterServiceDeLaMetaMatiereDeLEleve, 0, {sHdaA}},
  };
  TTableauIndices metas;
  metas.AjouterUnIndice(metaHDA);
  ASSERT_TRUE(base.Eleves->AccederParNumero(eleve[0]));
  for (const Cas& c : cas) {
    ensemble.Vider();
    TDonneesAjoutService m;
    m.Services = &ensemble;
    m.NumeroMetaMatiere = metaHDA;
    m.MetaMatieres = &metas;
    m.NumeroProfesseur = c.Professeur;
    ParcourirServicesDeLaClasseNumero(TRappelParcours(c.Rappel, &m), classeA, true);
    EXPECT_EQ(ensemble.Items(), c.Attendu) << c.Professeur;
  }

  // A student with a national exam: his own meta-subject rows decide.
  base.Eleves->ArticleCourant.NumeroExamenScolaire =
      model::shared::essai::Creer(*base.Examens, model::shared::TypeExamenScolaire{});
  base.Eleves->ModifierCS(eleve[0], base.Eleves->ArticleCourant);
  ensemble.Vider();
  TDonneesAjoutService e;
  e.Services = &ensemble;
  e.NumeroMetaMatiere = metaHDA;
  ParcourirServicesDeLaClasseNumero(TRappelParcours(AjouterServiceDeLaMetaMatiereDeLEleve, &e), classeA, true);
  EXPECT_TRUE(ensemble.Items().empty());
  model::assessment::TypeRelationMetaMatiereEleve r;
  r.NumeroMetaMatiere = metaHDA;
  r.NumeroEleve = eleve[0];
  r.NumeroMatiere = maths;
  ASSERT_NE(base.MetaMatieresEleves->CreerCS(r), 0u);
  ParcourirServicesDeLaClasseNumero(TRappelParcours(AjouterServiceDeLaMetaMatiereDeLEleve, &e), classeA, true);
  // G1's share of 6A was detached above.
  EXPECT_EQ(ensemble.Items(), (V{sMathsA, sMathsG1A}));
}

TEST_F(ServicesRattaches, WalkOverEveryServiceRestoresTheCursor) {
  Positionner(sHdaA);
  Cardinal n = 0;
  EXPECT_FALSE(ParcourirServices([&] {
    ++n;
    return false;
  }));
  EXPECT_EQ(n, static_cast<Cardinal>(base.Services->NumerosArticles().size()));
  EXPECT_TRUE(ParcourirServices([] { return true; }));
  EXPECT_EQ(base.Services->NumArticleCourant, sHdaA);
}

}  // namespace
}  // namespace business::assessment::vlq_service_test

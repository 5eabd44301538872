// The students' competence validations on a whole product base: the A2
// validations that class-pillar rows and modern-language subjects make and
// remove, the cascades of the deletions and their rollback, the creations
// made row by row, the pillar check of the competence results.
#include "services/product/ImplServiceVlq_RelationElevePilierDeCompetence.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/EssaiResultat_test.h"
#include "model/assessment/TableVlq_Appreciation.h"
#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_InfosBrevetEleve.h"
#include "model/assessment/TableVlq_RelationDevoirService.h"
#include "model/assessment/TableVlq_SousMatiere.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_SurMatiere.h"
#include "services/product/ImplServiceVlq_Service.h"
#include "model/queries/EssaiLigne_test.h"
#include "services/product/ImplServiceVlq_CompetencesEssai_test.h"
#include "services/product/LignesCompetences.h"
#include "services/shared/FauxServices_test.h"

namespace services::product::essai::impl_service_vlq_relation_eleve_pilier_de_competence_test {
namespace {

namespace mc = model::contracts;
using model::queries::essai::Ligne;
using TOption = objectdb::TypeOptionOperationTableau;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;

// A class of two students with an English and a Spanish class service and a
// history one; a third student left it for another class.
class Validations : public ::testing::Test, public TEssaiCompetences {
 protected:
  Validations() {
    Classe3A = Classe(u"3A");
    Classe3B = Classe(u"3B");
    Anglais = Matiere(u"Anglais", true);
    Espagnol = Matiere(u"Espagnol", true);
    Histoire = Matiere(u"Histoire");
    SAnglais = Service(Classe3A, 0, Anglais);
    SEspagnol = Service(Classe3A, 0, Espagnol);
    SHistoire = Service(Classe3A, 0, Histoire);
    Ann = Eleve(u"Ann");
    Bob = Eleve(u"Bob");
    Cy = Eleve(u"Cy");
    Membre(Classe3A, Ann);
    Membre(Classe3A, Bob);
    Membre(Classe3A, Cy, kRentree, kRentree + 50);
    Membre(Classe3B, Cy, kRentree + 51, kRentree + 364);
  }
  mc::IServiceRelationElevePilierDeCompetence& Eleves() {
    return *(PE = mc::Acceder<mc::IServiceRelationElevePilierDeCompetence>(C.Liste));
  }
  mc::IServiceRelationClassePilierDeCompetence& Classes() {
    return *(PC = mc::Acceder<mc::IServiceRelationClassePilierDeCompetence>(C.Liste));
  }
  mc::IServiceRelationEleveCompetence& Competences() {
    return *(RC = mc::Acceder<mc::IServiceRelationEleveCompetence>(C.Liste));
  }
  Cardinal LigneClasse(Cardinal AClasse, Cardinal APilier, Cardinal APalier) {
    Cardinal n = 0;
    EXPECT_TRUE(core::essai::SansErreur(Classes().Creer(AClasse, APilier, APalier, n)));
    return n;
  }
  // (student, pillar, stage, service) of every validation.
  std::vector<std::tuple<Cardinal, Cardinal, Cardinal, Cardinal>> Lignes() {
    std::vector<std::tuple<Cardinal, Cardinal, Cardinal, Cardinal>> r;
    auto& t = *B().XiRelationElevePilierDeCompetence();
    for (const Cardinal n : t.NumerosArticles()) {
      const auto v = t.Get(n);
      r.emplace_back(v.NumeroEleve, v.NumeroPilierDeCompetence, v.NumeroPalier, v.NumeroService);
    }
    return r;
  }
  Cardinal ValidationDe(Cardinal AEleve, Cardinal AService) {
    return B().XiRelationElevePilierDeCompetence()->NumeroArticleDElevePilierPalierEtService(AEleve, PilierA2, PalierCollege,
                                                                                             AService);
  }

  TRef<mc::IServiceRelationElevePilierDeCompetence> PE;
  TRef<mc::IServiceRelationClassePilierDeCompetence> PC;
  TRef<mc::IServiceRelationEleveCompetence> RC;
  Cardinal Classe3A = 0, Classe3B = 0, Anglais = 0, Espagnol = 0, Histoire = 0, SAnglais = 0, SEspagnol = 0,
           SHistoire = 0, Ann = 0, Bob = 0, Cy = 0;
};

TEST_F(Validations, AnA2ClassRowGivesEachStudentOfTheClassOneValidationPerLanguageServiceOnce) {
  LigneClasse(Classe3A, PilierA2, PalierCollege);
  const auto attendu = UnorderedElementsAre(
      std::tuple{Ann, PilierA2, PalierCollege, SAnglais}, std::tuple{Ann, PilierA2, PalierCollege, SEspagnol},
      std::tuple{Bob, PilierA2, PalierCollege, SAnglais}, std::tuple{Bob, PilierA2, PalierCollege, SEspagnol});
  EXPECT_THAT(Lignes(), attendu);
  // Again: the class row (refused as a duplicate), a student's own addition: nothing more.
  Cardinal n = 0;
  EXPECT_THAT(Message([&] { core::IgnorerResultat(Classes().Creer(Classe3A, PilierA2, PalierCollege, n), u"it raises"); }),
              HasSubstr("existe d"));
  ASSERT_TRUE(core::essai::SansErreur(Eleves().AjouteNouvellesRelationsElevePilierLVE(Ann)));
  EXPECT_THAT(Lignes(), attendu);
  // Another pillar is validated once, without a service.
  LigneClasse(Classe3A, PilierMaths, PalierCollege);
  EXPECT_EQ(Lignes().size(), 6u);
  EXPECT_NE(B().XiRelationElevePilierDeCompetence()->NumeroArticleDElevePilierPalierEtService(Bob, PilierMaths,
                                                                                              PalierCollege, 0),
            0u);
  // A missing class, pillar or stage writes nothing.
  const size_t avant = B().XiRelationClassePilierDeCompetence()->NombreArticles();
  for (const auto& cas : {std::tuple{0u, PilierA2, PalierCollege}, {Classe3A, 999u, PalierCollege}, {Classe3A, PilierA2, 0u}})
    EXPECT_NE(Message([&] {
                core::IgnorerResultat(Classes().Creer(std::get<0>(cas), std::get<1>(cas), std::get<2>(cas), n), u"it raises");
              }),
              "no exception");
  EXPECT_EQ(B().XiRelationClassePilierDeCompetence()->NombreArticles(), avant);
}

TEST_F(Validations, AStudentsOwnAdditionFollowsTheClassRowsOfHisLanguageServicesAndSkipsStageZero) {
  Ligne(B().XiRelationClassePilierDeCompetence(), [&](as::TypeRelationClassePilierDeCompetence& r) {
    r.NumeroClasse = Classe3A;
    r.NumeroPilierDeCompetence = PilierA2;
    r.NumeroPalier = PalierCollege;
  });
  Ligne(B().XiRelationClassePilierDeCompetence(), [&](as::TypeRelationClassePilierDeCompetence& r) {
    r.NumeroClasse = Classe3A;
    r.NumeroPilierDeCompetence = PilierA2;
  });
  ASSERT_TRUE(core::essai::SansErreur(Eleves().AjouteNouvellesRelationsElevePilierLVE(Ann)));
  EXPECT_THAT(Lignes(), UnorderedElementsAre(std::tuple{Ann, PilierA2, PalierCollege, SAnglais},
                                             std::tuple{Ann, PilierA2, PalierCollege, SEspagnol}));
}

TEST_F(Validations, ANewLanguageServiceOfTheClassGivesItsStudentsTheirValidations) {
  LigneClasse(Classe3A, PilierA2, PalierCollege);
  const Cardinal allemand = Service(Classe3A, 0, Matiere(u"Allemand", true));
  CreerValidationsPilierLVEDuService(B(), C.Liste, allemand);
  EXPECT_NE(ValidationDe(Ann, allemand), 0u);
  EXPECT_NE(ValidationDe(Bob, allemand), 0u);
  EXPECT_EQ(Lignes().size(), 6u);
  // A class without an A2 row gets none.
  const Cardinal autre = Service(Classe3B, 0, Matiere(u"Italien", true));
  CreerValidationsPilierLVEDuService(B(), C.Liste, autre);
  EXPECT_EQ(Lignes().size(), 6u);
}

// Through the teaching services' own creation.
TEST_F(Validations, ATeachingServiceCreatedInALanguageGivesTheClassStudentsTheirRows) {
  C.Persister(B().XiSousMatiere(), u"SousMatiere");
  C.Persister(B().XiSurMatiere(), u"SurMatiere");
  C.Persister(B().XiDevoir(), u"Devoir");
  C.Persister(B().XiRelationDevoirService(), u"RelationDevoirService");
  C.Persister(B().XiAppreciation(), u"Appreciation");
  auto& services = C.Creer<TServiceService>();
  LigneClasse(Classe3A, PilierA2, PalierCollege);
  as::TypeService modele = B().XiService()->Get(SAnglais);
  modele.NumeroMatiere = Matiere(u"Allemand", true);
  modele.NumeroProfesseur = Ligne(B().XiProfesseur(), [](model::shared::TypeProfesseur& p) { p.Nom = u"P"; });
  Cardinal cree = 0;
  ASSERT_TRUE(core::essai::SansErreur(services.Creer(shared::ContratDe<mc::TypeService>(modele), {}, cree)));
  EXPECT_NE(ValidationDe(Ann, cree), 0u);
  EXPECT_NE(ValidationDe(Bob, cree), 0u);
  EXPECT_EQ(Lignes().size(), 6u);
}

TEST_F(Validations, ASubjectMadeAModernLanguageAddsRowsAndMadeOrdinaryRemovesTheUnfilledOnes) {
  LigneClasse(Classe3A, PilierA2, PalierCollege);
  ASSERT_EQ(Lignes().size(), 4u);
  // History becomes a language.
  model::shared::TypeMatiere histoire = B().XiMatiere()->Get(Histoire);
  histoire.EstLVE = true;
  B().XiMatiere()->ModifierArticle(Histoire, histoire);
  ASSERT_TRUE(core::essai::SansErreur(Eleves().AjouteNouvellesRelationsElevePilierLVESurChangementStickerLVE(Histoire, false, true)));
  EXPECT_NE(ValidationDe(Ann, SHistoire), 0u);
  EXPECT_NE(ValidationDe(Bob, SHistoire), 0u);
  EXPECT_EQ(Lignes().size(), 6u);
  // Unchanged flags change nothing.
  ASSERT_TRUE(core::essai::SansErreur(Eleves().AjouteNouvellesRelationsElevePilierLVESurChangementStickerLVE(Histoire, true, true)));
  EXPECT_EQ(Lignes().size(), 6u);
  // Spanish becomes ordinary while one of its rows is filled in, history while
  // one is referenced by a result, English with none: only English's go.
  ASSERT_TRUE(core::essai::SansErreur(Eleves().ModifierObservation(ValidationDe(Bob, SEspagnol), u"oral")));
  const Cardinal element = Element(PilierA2, PalierCollege);
  Ligne(B().XiRelationEleveElementPilier(), [&](as::TypeRelationEleveElementPilier& r) {
    r.NumeroEleve = Ann;
    r.NumeroElementPilier = element;
    r.NumeroRelationElevePilier = ValidationDe(Ann, SHistoire);
  });
  for (const Cardinal m : {Espagnol, Histoire, Anglais})
    ASSERT_TRUE(core::essai::SansErreur(Eleves().AjouteNouvellesRelationsElevePilierLVESurChangementStickerLVE(m, true, false)));
  EXPECT_THAT(Lignes(), UnorderedElementsAre(
                            std::tuple{Ann, PilierA2, PalierCollege, SEspagnol}, std::tuple{Bob, PilierA2, PalierCollege, SEspagnol},
                            std::tuple{Ann, PilierA2, PalierCollege, SHistoire}, std::tuple{Bob, PilierA2, PalierCollege, SHistoire}));
}

// A part service of a group is cleared only when every service of the
// subject in the group's classes is free.
TEST_F(Validations, AGroupServiceIsClearedOnlyWhenTheGroupsServicesOfTheSubjectAreAllFree) {
  // The group's classes come from its members: Ann in 3A, Dan in 3B.
  const Cardinal dan = Eleve(u"Dan");
  Membre(Classe3B, dan);
  const Cardinal groupe = Groupe(u"G");
  MembreGroupe(groupe, Ann);
  MembreGroupe(groupe, dan);
  for (const Cardinal c : {Classe3A, Classe3B})
    Ligne(B().XiRelationClassePilierDeCompetence(), [&](as::TypeRelationClassePilierDeCompetence& r) {
      r.NumeroClasse = c;
      r.NumeroPilierDeCompetence = PilierA2;
      r.NumeroPalier = PalierCollege;
    });
  const Cardinal partieA = Service(Classe3A, groupe, Anglais), partieB = Service(Classe3B, groupe, Anglais);
  const Cardinal a = Validation(Ann, PilierA2, PalierCollege, partieA), b = Validation(dan, PilierA2, PalierCollege, partieB);
  ASSERT_TRUE(core::essai::SansErreur(Eleves().ModifierEvaluation(b, Contrat(TE::TEC_Acquis))));
  ASSERT_TRUE(core::essai::SansErreur(Eleves().AjouteNouvellesRelationsElevePilierLVESurChangementStickerLVE(Anglais, true, false)));
  EXPECT_TRUE(B().XiRelationElevePilierDeCompetence()->Existe(a));
  EXPECT_TRUE(B().XiRelationElevePilierDeCompetence()->Existe(b));
  ASSERT_TRUE(core::essai::SansErreur(Eleves().ModifierEvaluation(b, Contrat(TE::TEC_NonRempli))));
  ASSERT_TRUE(core::essai::SansErreur(Eleves().AjouteNouvellesRelationsElevePilierLVESurChangementStickerLVE(Anglais, true, false)));
  EXPECT_FALSE(B().XiRelationElevePilierDeCompetence()->Existe(a));
  EXPECT_FALSE(B().XiRelationElevePilierDeCompetence()->Existe(b));
}

TEST_F(Validations, ANewA2ValidationLinksABrevetRowNotLinkedYet) {
  const Cardinal brevetAnn = Brevet(Ann, 0);
  const Cardinal ancienne = Validation(Bob, PilierMaths, PalierCollege);
  const Cardinal brevetBob = Brevet(Bob, ancienne);
  Cardinal n = 0, m = 0;
  ASSERT_TRUE(core::essai::SansErreur(Eleves().Creer(Ann, PilierA2, PalierCollege, SAnglais, n)));
  ASSERT_TRUE(core::essai::SansErreur(Eleves().Creer(Bob, PilierA2, PalierCollege, SAnglais, m)));
  EXPECT_EQ(B().XiInfosBrevetEleve()->Get(brevetAnn).NumeroRelationElevePilier, n);
  EXPECT_EQ(B().XiInfosBrevetEleve()->Get(brevetBob).NumeroRelationElevePilier, ancienne);
  // Another pillar links nothing; a missing service writes nothing.
  const Cardinal brevetCy = Brevet(Cy, 0);
  ASSERT_TRUE(core::essai::SansErreur(Eleves().Creer(Cy, PilierMaths, PalierCollege, 0, n)));
  EXPECT_EQ(B().XiInfosBrevetEleve()->Get(brevetCy).NumeroRelationElevePilier, 0u);
  const size_t avant = Lignes().size();
  EXPECT_NE(Message([&] { core::IgnorerResultat(Eleves().Creer(Cy, PilierA2, PalierCollege, 999, n), u"it raises"); }),
            "no exception");
  EXPECT_EQ(Lignes().size(), avant);
}

TEST_F(Validations, DeletingAValidationTakesItsResultsAndUnlinksTheBrevetRow) {
  const Cardinal v = Validation(Ann, PilierMaths, PalierCollege), garde = Validation(Bob, PilierMaths, PalierCollege);
  const Cardinal brevet = Brevet(Ann, v);
  const Cardinal element = Element(PilierMaths, PalierCollege), competence = Competence(element);
  const Cardinal sousItem = SousItem(competence);
  for (const Cardinal x : {v, garde}) {
    Ligne(B().XiRelationEleveElementPilier(), [&](as::TypeRelationEleveElementPilier& r) {
      r.NumeroEleve = x == v ? Ann : Bob;
      r.NumeroElementPilier = element;
      r.NumeroRelationElevePilier = x;
    });
    Ligne(B().XiRelationEleveCompetence(), [&](as::TypeRelationEleveCompetence& r) {
      r.NumeroEleve = x == v ? Ann : Bob;
      r.NumeroCompetence = competence;
      r.NumeroRelationElevePilier = x;
    });
    Ligne(B().XiRelationEleveSousItem(), [&](as::TypeRelationEleveSousItem& r) {
      r.NumeroEleve = x == v ? Ann : Bob;
      r.NumeroSousItem = sousItem;
      r.NumeroRelationElevePilier = x;
    });
  }
  ASSERT_TRUE(core::essai::SansErreur(Eleves().SupprimerTableau({v}, TOption::OOT_AnnulerSiErreur)));
  EXPECT_FALSE(B().XiRelationElevePilierDeCompetence()->Existe(v));
  EXPECT_EQ(B().XiInfosBrevetEleve()->Get(brevet).NumeroRelationElevePilier, 0u);
  EXPECT_EQ(B().XiRelationEleveElementPilier()->NombreArticles(), 1u);
  EXPECT_EQ(B().XiRelationEleveCompetence()->NombreArticles(), 1u);
  EXPECT_EQ(B().XiRelationEleveSousItem()->NombreArticles(), 1u);
  EXPECT_EQ(B().XiRelationEleveSousItem()->NumerosArticlesDeRelationElevePilierNumero(garde).size(), 1u);
}

// The sub-item results' service deletes its rows, then fails: the whole
// deletion is undone, row for row.
TEST_F(Validations, ADeletionWhoseCascadeFailsMidwayLeavesTheBaseAsItWas) {
  const Cardinal v = Validation(Ann, PilierMaths, PalierCollege);
  Brevet(Ann, v);
  const Cardinal element = Element(PilierMaths, PalierCollege), competence = Competence(element);
  Ligne(B().XiRelationEleveCompetence(), [&](as::TypeRelationEleveCompetence& r) {
    r.NumeroEleve = Ann;
    r.NumeroCompetence = competence;
    r.NumeroRelationElevePilier = v;
  });
  Ligne(B().XiRelationEleveSousItem(), [&](as::TypeRelationEleveSousItem& r) {
    r.NumeroEleve = Ann;
    r.NumeroSousItem = SousItem(competence);
    r.NumeroRelationElevePilier = v;
  });
  const std::string avant = Instantane();
  shared::essai::TFauxServices faux(C.Liste);
  faux.Recenser<mc::IServiceRelationEleveSousItem>().Reaction = [&](const std::string& AOp, void* const* A) {
    if (AOp != "SupprimerTableau") return;
    for (const Cardinal n : *static_cast<const core::TCardinalDynArray*>(A[1])) B().XiRelationEleveSousItem()->DetruireCS(n);
    throw core::EResultat(u"refusé");
  };
  EXPECT_THAT(Message([&] { core::IgnorerResultat(Eleves().Supprimer(v), u"it raises"); }), HasSubstr("refus"));
  EXPECT_EQ(Instantane(), avant);
}

// The class row's creations are made one by one: the second one failing
// leaves the first, and the class row.
TEST_F(Validations, TheClassRowsCreationsKeepWhatTheyMadeWhenOneFails) {
  shared::essai::TFauxServices faux(C.Liste);
  int appels = 0;
  faux.Recenser<mc::IServiceRelationElevePilierDeCompetence>().Reaction = [&](const std::string& AOp, void* const* A) {
    if (AOp != "Creer") return;
    if (++appels == 2) throw core::EResultat(u"refusé");
    Validation(*static_cast<const Cardinal*>(A[1]), *static_cast<const Cardinal*>(A[2]), *static_cast<const Cardinal*>(A[3]),
               *static_cast<const Cardinal*>(A[4]));
  };
  Cardinal n = 0;
  EXPECT_THAT(Message([&] { core::IgnorerResultat(Classes().Creer(Classe3A, PilierA2, PalierCollege, n), u"it raises"); }),
              HasSubstr("refus"));
  EXPECT_EQ(Lignes().size(), 1u);
  EXPECT_EQ(B().XiRelationClassePilierDeCompetence()->NombreArticles(), 1u);
}

// The same for a subject made a language: the second student's creation
// fails (his brevet row's link is refused) and the first student's rows stay.
TEST_F(Validations, TheSubjectsCreationsKeepWhatTheyMadeWhenOneFails) {
  Ligne(B().XiRelationClassePilierDeCompetence(), [&](as::TypeRelationClassePilierDeCompetence& r) {
    r.NumeroClasse = Classe3A;
    r.NumeroPilierDeCompetence = PilierA2;
    r.NumeroPalier = PalierCollege;
  });
  Brevet(Bob, 0);
  shared::essai::TFauxServices faux(C.Liste);
  faux.Recenser<mc::IServiceInfosBrevetEleve>().Reaction = [&](const std::string& AOp, void* const*) {
    if (AOp == "ModifierRelationElevePilier") throw core::EResultat(u"refusé");
  };
  EXPECT_THAT(Message([&] {
                core::IgnorerResultat(Eleves().AjouteNouvellesRelationsElevePilierLVESurChangementStickerLVE(Anglais, false, true),
                                      u"it raises");
              }),
              HasSubstr("refus"));
  EXPECT_THAT(Lignes(), UnorderedElementsAre(std::tuple{Ann, PilierA2, PalierCollege, SAnglais},
                                             std::tuple{Ann, PilierA2, PalierCollege, SEspagnol}));
}

TEST_F(Validations, DeletingAClassRowTakesItsValidationsItemsAndTheEvaluationsLeftEmpty) {
  const Cardinal ligne = LigneClasse(Classe3A, PilierA2, PalierCollege);
  const Cardinal autreValidation = Validation(Ann, PilierA2, PalierAutre, SAnglais);
  const Cardinal ici = Competence(Element(PilierA2, PalierCollege));
  const Cardinal ailleurs = Competence(Element(PilierMaths, PalierCollege));
  const Cardinal seule = Evaluation(SAnglais, kRentree + 30, false), mixte = Evaluation(SAnglais, kRentree + 30, false);
  const Cardinal autreClasse = Evaluation(Service(Classe3B, 0, Anglais), kRentree + 30, false);
  const auto item = [&](Cardinal AEvaluation, Cardinal ACompetence) {
    return Ligne(B().XiRelationEvaluationSousItem(), [&](as::TypeRelationEvaluationSousItem& r) {
      r.NumeroEvaluation = AEvaluation;
      r.NumeroCompetence = ACompetence;
    });
  };
  item(seule, ici);
  item(mixte, ici);
  const Cardinal resteMixte = item(mixte, ailleurs), resteAutre = item(autreClasse, ici);
  ASSERT_TRUE(core::essai::SansErreur(Classes().SupprimerTableau({ligne}, TOption::OOT_AnnulerSiErreur)));
  EXPECT_EQ(B().XiRelationClassePilierDeCompetence()->NombreArticles(), 0u);
  EXPECT_THAT(Lignes(), ElementsAre(std::tuple{Ann, PilierA2, PalierAutre, SAnglais}));
  EXPECT_TRUE(B().XiRelationElevePilierDeCompetence()->Existe(autreValidation));
  EXPECT_FALSE(B().XiEvaluation()->Existe(seule));
  EXPECT_TRUE(B().XiEvaluation()->Existe(mixte));
  EXPECT_TRUE(B().XiEvaluation()->Existe(autreClasse));
  EXPECT_THAT(B().XiRelationEvaluationSousItem()->NumerosArticles(), UnorderedElementsAre(resteMixte, resteAutre));
}

TEST_F(Validations, ACompetenceResultUnderAnotherPillarIsALogicErrorAndWritesNothing) {
  const Cardinal v = Validation(Ann, PilierMaths, PalierCollege);
  const Cardinal maths = Competence(Element(PilierMaths, PalierCollege)), langue = Competence(Element(PilierA2, PalierCollege));
  Cardinal n = 0;
  EXPECT_THAT(Message([&] {
                core::IgnorerResultat(Competences().Creer(Ann, langue, v, 45000, Contrat(TE::TEC_Acquis), false, n), u"it raises");
              }),
              HasSubstr("Erreur logique metier"));
  as::TypeRelationEleveCompetence modele;
  modele.NumeroEleve = Ann;
  modele.NumeroCompetence = langue;
  modele.NumeroRelationElevePilier = v;
  EXPECT_THAT(Message([&] {
                core::IgnorerResultat(
                    Competences().CreerSurModele(shared::ContratDe<mc::TypeRelationEleveCompetence>(modele), n), u"it raises");
              }),
              HasSubstr("Erreur logique metier"));
  EXPECT_EQ(B().XiRelationEleveCompetence()->NombreArticles(), 0u);
  ASSERT_TRUE(core::essai::SansErreur(Competences().Creer(Ann, maths, v, 45000, Contrat(TE::TEC_Acquis), true, n)));
  const auto r = B().XiRelationEleveCompetence()->Get(n);
  EXPECT_EQ(r.Evaluation, TE::TEC_Acquis);
  EXPECT_EQ(r.DateEvaluation, 45000.0);
  EXPECT_TRUE(r.Importee);
  // A list checks only that its rows exist, and stops at the first that does not.
  std::vector<as::TypeRelationEleveCompetence> lignes(2, modele);
  lignes[1].NumeroRelationElevePilier = 999;
  EXPECT_NE(Message([&] {
              core::IgnorerResultat(Competences().CreerListe(ContratsDe<mc::TypeRelationEleveCompetenceArray>(lignes)),
                                    u"it raises");
            }),
            "no exception");
  EXPECT_EQ(B().XiRelationEleveCompetence()->NombreArticles(), 2u);
}

TEST_F(Validations, SettersAndArraysWriteTheirFields) {
  const Cardinal v = Validation(Ann, PilierMaths, PalierCollege), w = Validation(Bob, PilierMaths, PalierCollege);
  auto& t = *B().XiRelationElevePilierDeCompetence();
  ASSERT_TRUE(core::essai::SansErreur(Eleves().ModifierService(v, SHistoire)));
  ASSERT_TRUE(core::essai::SansErreur(Eleves().ModifierDate(v, 45010)));
  ASSERT_TRUE(core::essai::SansErreur(Eleves().ModifierEvaluationTableau({v, w}, Contrat(TE::TEC_NonAcquis), TOption::OOT_AnnulerSiErreur)));
  ASSERT_TRUE(core::essai::SansErreur(Eleves().ModifierDatePourTableau({w}, 45011, TOption::OOT_AnnulerSiErreur)));
  EXPECT_EQ(t.Get(v).NumeroService, SHistoire);
  EXPECT_EQ(t.Get(v).Date, 45010.0);
  EXPECT_EQ(t.Get(w).Date, 45011.0);
  EXPECT_EQ(t.Get(w).Evaluation, TE::TEC_NonAcquis);
  EXPECT_NE(Message([&] { core::IgnorerResultat(Eleves().ModifierService(v, 999), u"it raises"); }), "no exception");
  EXPECT_EQ(t.Get(v).NumeroService, SHistoire);
  // The element and sub-item results.
  const Cardinal element = Element(PilierMaths, PalierCollege), sousItem = SousItem(Competence(element));
  auto el = mc::Acceder<mc::IServiceRelationEleveElementPilier>(C.Liste);
  auto si = mc::Acceder<mc::IServiceRelationEleveSousItem>(C.Liste);
  Cardinal e = 0, s = 0;
  ASSERT_TRUE(core::essai::SansErreur(el->Creer(Ann, element, v, Contrat(TE::TEC_Absent), 45020, e)));
  ASSERT_TRUE(core::essai::SansErreur(si->Creer(Ann, sousItem, v, Contrat(TE::TEC_EnCoursAcquisition), 45021, s)));
  ASSERT_TRUE(core::essai::SansErreur(el->ModifierObservationTableau({e}, u"vu", TOption::OOT_AnnulerSiErreur)));
  ASSERT_TRUE(core::essai::SansErreur(si->ModifierDateTableau({s}, 45022, TOption::OOT_AnnulerSiErreur)));
  EXPECT_EQ(B().XiRelationEleveElementPilier()->Get(e).Evaluation, TE::TEC_Absent);
  EXPECT_EQ(B().XiRelationEleveElementPilier()->Get(e).Observation, u"vu");
  EXPECT_EQ(B().XiRelationEleveSousItem()->Get(s).Date, 45022.0);
  EXPECT_EQ(B().XiRelationEleveSousItem()->Get(s).Evaluation, TE::TEC_EnCoursAcquisition);
  const TRef<core::IResultat> r = si->SupprimerTableau({999, s}, TOption::OOT_ContinuerSiErreur);
  EXPECT_TRUE(core::essai::EnErreur(r));
  EXPECT_EQ(B().XiRelationEleveSousItem()->NombreArticles(), 0u);
  ASSERT_TRUE(core::essai::SansErreur(el->Supprimer(e)));
  EXPECT_EQ(B().XiRelationEleveElementPilier()->NombreArticles(), 0u);
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_relation_eleve_pilier_de_competence_test

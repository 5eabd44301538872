// The simulations and their class links, the timetable, workspace and
// meta-subject correspondences, on a whole product base: the genre map
// picks the table a timetable correspondence's Ident names.
#include <gmock/gmock.h>

#include "core/Type_LoginCrypte.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Correspondance.h"
#include "model/assessment/TableVlq_CorrespondanceENT.h"
#include "model/assessment/TableVlq_CorrespondanceMetaMatiere.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_RelationClasseSimulation.h"
#include "model/assessment/TableVlq_Simulation.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_Professeur.h"
#include "objectdb/EssaiCreation_test.h"
#include "platform/Texte.h"

namespace model::queries::correspondances_simulations_test {
namespace {

namespace as = model::assessment;
using as::TypeCorrespondanceRessourceZkT;
using core::Cardinal;
using core::String;
using essai::Ligne;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A row as the services make it: a fresh ident and the reference checks;
// 0 when an index refuses it, which the table raises.
template <class T, class F>
Cardinal CreerCS(T* ATable, F ARemplir) {
  typename T::TypeArticle r;
  ATable->InitialiserArticle(r);
  r.Ident = ATable->GetIdentValide();
  ARemplir(r);
  return objectdb::essai::CreeOuRefusee(*ATable, r);
}

class Correspondances : public essai::TBaseVisu {
 protected:
  Cardinal Professeur(const String& ANom) {
    return Ligne(Base->XiProfesseur(), [&](model::shared::TypeProfesseur& p) { p.Nom = ANom; });
  }
  Cardinal Classe(const String& ANom) {
    return Ligne(Base->XiClasse(), [&](as::TypeClasse& c) { c.Nom = ANom; });
  }
  Cardinal Matiere(const String& ALibelle) {
    return Ligne(Base->XiMatiere(), [&](model::shared::TypeMatiere& m) { m.Libelle = ALibelle; });
  }
  Cardinal Simulation(Cardinal AProfesseur, const String& ALibelle) {
    return CreerCS(Base->XiSimulation(), [&](as::TypeSimulation& s) {
      s.NumeroProfesseur = AProfesseur;
      s.Libelle = ALibelle;
    });
  }
  Cardinal Lien(Cardinal AClasse, Cardinal ASimulation) {
    return CreerCS(Base->XiRelationClasseSimulation(), [&](as::TypeRelationClasseSimulation& r) {
      r.NumeroClasse = AClasse;
      r.NumeroSimulation = ASimulation;
    });
  }
  Cardinal Correspondance(TypeCorrespondanceRessourceZkT AGenre, Cardinal AIdent, const String& ALibelle1,
                          const String& ALibelle2 = u"") {
    return CreerCS(Base->XiCorrespondance(), [&](as::TypeCorrespondance& c) {
      c.Genre = AGenre;
      c.IdentVLQ = AIdent;
      c.Libelle1ZkT = ALibelle1;
      c.Libelle2ZkT = ALibelle2;
    });
  }
};

// --- simulations

TEST_F(Correspondances, ASimulationStartsWithNoTeacherAndTwoSuchNeedDifferentLabels) {
  as::TypeSimulation s;
  s.NumeroProfesseur = 9;
  Base->XiSimulation()->InitialiserArticle(s);
  EXPECT_EQ(s.NumeroProfesseur, 0u);
  EXPECT_EQ(s.Libelle.FLongueur, 0);

  const Cardinal bac = Simulation(0, u"Bac blanc");
  ASSERT_NE(bac, 0u);
  EXPECT_EQ(Simulation(0, u"BAC BLANC"), 0u) << "labels differing only in case";
  EXPECT_NE(Simulation(0, u"Brevet"), 0u);
  const Cardinal p = Professeur(u"Martin");
  const Cardinal sienne = Simulation(p, u"Bac blanc");
  EXPECT_NE(sienne, 0u) << "the same label for a teacher";
  EXPECT_EQ(Base->XiSimulation()->NumeroArticleDeProfesseurEtLibelle(0, u"bac blanc"), bac);
  EXPECT_EQ(Base->XiSimulation()->NumeroArticleDeProfesseurEtLibelle(p, u"Bac blanc"), sienne);
  EXPECT_EQ(Base->XiSimulation()->NumeroArticleDeProfesseurEtLibelle(p, u"Brevet"), 0u);
  // By label within the teacher.
  const Cardinal avant = Simulation(p, u"Annuelle");
  EXPECT_THAT(Base->XiSimulation()->NumerosArticlesDeProfesseurNumero(p), ElementsAre(avant, sienne));
}

TEST_F(Correspondances, ASimulationOfAMissingTeacherIsRefusedAndATeacherWithOneStays) {
  const Cardinal p = Professeur(u"Durand");
  EXPECT_THROW(Simulation(p + 5, u"Perdue"), objectdb::EExceptionReferencementInvalide);
  EXPECT_THAT(Base->XiSimulation()->NumerosArticles(), IsEmpty());
  Simulation(p, u"Gardée");
  EXPECT_THROW(Base->XiProfesseur()->DetruireCS(p), objectdb::EExceptionReferencementArticleSurSuppression);
}

TEST_F(Correspondances, ClassLinksListBothSidesAscendingAndAClassWithoutLinksHasNone) {
  const Cardinal a = Classe(u"6A"), b = Classe(u"6B"), seule = Classe(u"6C");
  const Cardinal s1 = Simulation(0, u"Un"), s2 = Simulation(0, u"Deux");
  const Cardinal b2 = Lien(b, s2), a2 = Lien(a, s2), b1 = Lien(b, s1);
  ASSERT_NE(b1, 0u);
  auto& liens = *Base->XiRelationClasseSimulation();
  EXPECT_THAT(liens.NumerosSimulationsDeClasseNumero(seule), IsEmpty());
  EXPECT_THAT(liens.NumerosArticlesDeClasseNumero(seule), IsEmpty());
  EXPECT_THAT(liens.NumerosSimulationsDeClasseNumero(b), ElementsAre(s1, s2));
  EXPECT_THAT(liens.NumerosArticlesDeClasseNumero(b), ElementsAre(b1, b2));
  EXPECT_THAT(liens.NumerosClassesDeSimulationNumero(s2), ElementsAre(a, b));
  EXPECT_THAT(liens.NumerosArticlesDeSimulationNumero(s2), ElementsAre(a2, b2));
  EXPECT_EQ(liens.NumeroArticleDeClasseEtSimulation(a, s2), a2);
  EXPECT_EQ(liens.NumeroArticleDeClasseEtSimulation(a, s1), 0u);
  EXPECT_EQ(Lien(a, s2), 0u) << "a second link of the same class and simulation";
  EXPECT_THROW(Lien(0, s1), objectdb::EExceptionReferencementInvalide);
  EXPECT_THROW(Lien(a, 0), objectdb::EExceptionReferencementInvalide);
  EXPECT_THROW(Base->XiSimulation()->DetruireCS(s1), objectdb::EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Base->XiClasse()->DetruireCS(a), objectdb::EExceptionReferencementArticleSurSuppression);
}

// --- timetable correspondences

TEST_F(Correspondances, TheKindAndIdentLookupNeverListsTheSameIdentUnderAnotherKind) {
  // A subject and a class of the same ident: one value, two rows.
  Cardinal m = Matiere(u"ANGLAIS"), c = Classe(u"5A");
  for (int i = 0; Base->XiClasse()->NumeroEnIdent(c) < Base->XiMatiere()->NumeroEnIdent(m); ++i)
    c = Classe(u"5A" + platform::U16(std::to_string(i)));
  for (int i = 0; Base->XiMatiere()->NumeroEnIdent(m) < Base->XiClasse()->NumeroEnIdent(c); ++i)
    m = Matiere(u"ANGLAIS" + platform::U16(std::to_string(i)));
  const Cardinal identMatiere = Base->XiMatiere()->NumeroEnIdent(m), identClasse = Base->XiClasse()->NumeroEnIdent(c);
  ASSERT_EQ(identMatiere, identClasse);
  const Cardinal deMatiere = Correspondance(TypeCorrespondanceRessourceZkT::MatiereZkT, identMatiere, u"ANG", u"Anglais");
  const Cardinal deClasse = Correspondance(TypeCorrespondanceRessourceZkT::ClasseZkT, identClasse, u"5A");
  const Cardinal autre = Correspondance(TypeCorrespondanceRessourceZkT::MatiereZkT, identMatiere, u"ANGL");
  ASSERT_NE(autre, 0u);
  auto& t = *Base->XiCorrespondance();
  EXPECT_THAT(t.NumerosArticlesDuGenreEtDIdentVLQ(TypeCorrespondanceRessourceZkT::MatiereZkT, identMatiere),
              ElementsAre(deMatiere, autre));
  EXPECT_THAT(t.NumerosArticlesDuGenreEtDIdentVLQ(TypeCorrespondanceRessourceZkT::ClasseZkT, identClasse),
              ElementsAre(deClasse));
  EXPECT_THAT(t.NumerosArticlesDuGenreEtDIdentVLQ(TypeCorrespondanceRessourceZkT::ProfZkT, identMatiere), IsEmpty());
  EXPECT_THAT(t.NumerosArticlesDuGenreEtDIdentVLQ(TypeCorrespondanceRessourceZkT::GroupeZkT, identClasse), IsEmpty());
  EXPECT_THAT(t.NumerosArticlesDuGenreEtDIdentVLQ(TypeCorrespondanceRessourceZkT::MatiereZkT, identMatiere + 100),
              IsEmpty());
  EXPECT_EQ(t.NumeroArticleDeLibelle1Libelle2EtGenre(u"ang", u"ANGLAIS", TypeCorrespondanceRessourceZkT::MatiereZkT),
            deMatiere);
  EXPECT_EQ(t.NumeroArticleDeLibelle1Libelle2EtGenre(u"ANG", u"Anglais", TypeCorrespondanceRessourceZkT::ClasseZkT), 0u);
}

TEST_F(Correspondances, AnIdentNoRowOfItsKindHoldsIsRefusedAndNothingIsCreated) {
  const Cardinal m = Matiere(u"HISTOIRE");
  const Cardinal ident = Base->XiMatiere()->NumeroEnIdent(m);
  auto& t = *Base->XiCorrespondance();
  EXPECT_THROW(Correspondance(TypeCorrespondanceRessourceZkT::MatiereZkT, ident + 40, u"HG"),
               objectdb::EExceptionReferencementInvalide);
  EXPECT_THROW(Correspondance(TypeCorrespondanceRessourceZkT::MatiereZkT, 0, u"HG"),
               objectdb::EExceptionReferencementInvalide);
  // The subject's ident names no teacher: the kind chooses the table.
  EXPECT_THROW(Correspondance(TypeCorrespondanceRessourceZkT::ProfZkT, ident, u"HG"),
               objectdb::EExceptionReferencementInvalide);
  EXPECT_THAT(t.NumerosArticles(), IsEmpty());
  const Cardinal n = Correspondance(TypeCorrespondanceRessourceZkT::MatiereZkT, ident, u"HG");
  ASSERT_NE(n, 0u);
  EXPECT_THROW(Base->XiMatiere()->DetruireCS(m), objectdb::EExceptionReferencementArticleSurSuppression);
  t.DetruireCS(n);
  Base->XiMatiere()->DetruireCS(m);
  EXPECT_FALSE(Base->XiMatiere()->Existe(m));
}

TEST_F(Correspondances, TwoLabelsAreUniqueWithinAKindOnly) {
  const Cardinal m = Matiere(u"SVT"), g = Ligne(Base->XiGroupe(), [](as::TypeGroupe& x) { x.Nom = u"SVT1"; });
  const Cardinal im = Base->XiMatiere()->NumeroEnIdent(m), ig = Base->XiGroupe()->NumeroEnIdent(g);
  ASSERT_NE(Correspondance(TypeCorrespondanceRessourceZkT::MatiereZkT, im, u"SVT", u"1"), 0u);
  EXPECT_EQ(Correspondance(TypeCorrespondanceRessourceZkT::MatiereZkT, im, u"svt", u"1"), 0u);
  EXPECT_NE(Correspondance(TypeCorrespondanceRessourceZkT::GroupeZkT, ig, u"SVT", u"1"), 0u);
  EXPECT_NE(Correspondance(TypeCorrespondanceRessourceZkT::MatiereZkT, im, u"SVT", u"2"), 0u);
}

// --- workspace correspondences

TEST_F(Correspondances, AWorkspaceLinkIsUniqueByKindLoginAndIdentifierAndItsLoginPrintsMasked) {
  auto& t = *Base->XiCorrespondanceENT();
  const auto lien = [&](as::TypeGenreRessourceCorrespondanceENT AGenre, const String& ALogin, const String& AENT) {
    return CreerCS(&t, [&](as::TypeCorrespondanceENT& c) {
      c.GenreRessource = AGenre;
      c.IdentVELMARE = core::ChaineVersLoginCrypte(ALogin);
      c.IdentENT = AENT;
    });
  };
  using G = as::TypeGenreRessourceCorrespondanceENT;
  const Cardinal n = lien(G::GRCE_Eleve, u"dupont.jean", u"ent-4512");
  ASSERT_NE(n, 0u);
  // Another encoding of the same login: the login's own comparison.
  EXPECT_EQ(lien(G::GRCE_Eleve, u" DUPONT.JEAN ", u"ent-4512"), 0u);
  EXPECT_NE(lien(G::GRCE_Responsable, u"dupont.jean", u"ent-4512"), 0u);
  EXPECT_NE(lien(G::GRCE_Eleve, u"dupont.jean", u"ent-4513"), 0u);
  EXPECT_EQ(t.NumeroArticleDeGenreEtIdentVelmareEtENT(G::GRCE_Eleve, core::ChaineVersLoginCrypte(u"Dupont.Jean"),
                                                     u"ent-4512"),
            n);
  EXPECT_EQ(t.NumeroArticleDeGenreEtIdentVelmareEtENT(G::GRCE_Professeur, core::ChaineVersLoginCrypte(u"dupont.jean"),
                                                     u"ent-4512"),
            0u);
  const as::TypeCorrespondanceENT r = t.Get(n);
  const String dump = t.GetInfosChamps().GetInfoChamp(u"IdentVELMARE")->StrContenuChamp(&r);
  EXPECT_EQ(dump.find(u"DUPONT"), String::npos) << platform::U8(dump);
  EXPECT_FALSE(dump.empty());
}

// --- meta-subject correspondences

TEST(NormalisationLibelleMatiere, EachRuleTestsTheUntrimmedLabelCaseSensitivelyAndTheLastMatchWins) {
  struct Cas {
    const char16_t* Libelle;
    const char16_t* Attendu;
  };
  for (const Cas& c : {
           Cas{u"Math\u00E9matiques 4\u00E8me", u"MATHEMATIQUES"},
           Cas{u" Math\u00E9matiques 4\u00E8me", u"Math\u00E9matiques 4\u00E8me"},
           Cas{u"math\u00E9matiques", u"MATHEMATIQUES"},
           Cas{u"Anglais LV1", u"LV1"},
           Cas{u"anglais lv1 ", u"LV1"},
           Cas{u"Anglais Lv1", u"Anglais Lv1"},
           Cas{u"Espagnol LV2", u"LV2"},
           Cas{u"Allemand lv3", u"LV3"},
           Cas{u"LV2 physique chimie", u"PHYSIQUE-CHIMIE"},
           Cas{u"Physique-Chimie", u"Physique-Chimie"},
           Cas{u"PHYSIQUE CHIMIE", u"PHYSIQUE-CHIMIE"},
           Cas{u"Fran\u00E7ais", u"FRANCAIS"},
           Cas{u"FRANCAIS", u"FRANCAIS"},
           Cas{u"francais 3e", u"FRANCAIS"},
           Cas{u"FRAN\u00C7AIS", u"FRAN\u00C7AIS"},
           Cas{u"Technologie", u"Technologie"},
           Cas{u"Education technologie", u"TECHNOLOGIE"},
           Cas{u"TECHNO", u"TECHNOLOGIE"},
           Cas{u"Math techno", u"TECHNOLOGIE"},
           Cas{u"\t Histoire  g\u00E9o \r\n", u"Histoire  g\u00E9o"},
           Cas{u"", u""},
       })
    EXPECT_EQ(platform::U8(as::TXiCorrespondanceMetaMatiere::NormaliserLibelleMatiere(c.Libelle)),
              platform::U8(c.Attendu))
        << platform::U8(c.Libelle);
}

TEST_F(Correspondances, TheSearchUsesTheNormalisedLabelAndCopiesTheRowFound) {
  auto& t = *Base->XiCorrespondanceMetaMatiere();
  const auto ligne = [&](const String& AMatiere, const String& ACourt, const String& ALong) {
    return CreerCS(&t, [&](as::TypeCorrespondanceMetaMatiere& c) {
      c.LibelleMatiere = AMatiere;
      c.LibelleCourtMeta = ACourt;
      c.LibelleLongMeta = ALong;
    });
  };
  const Cardinal techno = ligne(u"TECHNOLOGIE", u"TECHNO", u"TECHNOLOGIE ET SCIENCES DE L'INGENIEUR AU COLLEGE");
  const Cardinal maths = ligne(u"MATHEMATIQUES", u"MATHS", u"MATHEMATIQUES");
  EXPECT_EQ(ligne(u"mathematiques", u"X", u"X"), 0u) << "one row per label";
  const String trenteCinq = u"Histoire g\u00E9ographie \u00E9duc. civiques.";  // 35 units
  ASSERT_EQ(trenteCinq.size(), 35u);
  const Cardinal histoire = ligne(trenteCinq.substr(0, 30), u"HG", u"HISTOIRE-GEOGRAPHIE");
  EXPECT_EQ(t.NumeroArticleDeLibelleMatiere(trenteCinq.substr(0, 30)), histoire);
  EXPECT_EQ(t.NumeroArticleDeLibelleMatiere(u"Math\u00E9matiques 4\u00E8me"), 0u) << "not normalised";

  as::TypeCorrespondanceMetaMatiere r;
  r.LibelleCourtMeta = u"appelant";
  // The capitalised word matches no rule and still finds the capital row.
  EXPECT_EQ(t.RechercheCorrespondanceDuLibelleMatiere(u"Technologie", r), techno);
  EXPECT_EQ(r.Ident, t.Get(techno).Ident);
  EXPECT_EQ(r.LibelleCourtMeta.VersChaine(), u"TECHNO");
  EXPECT_EQ(r.LibelleLongMeta.VersChaine(), u"TECHNOLOGIE ET SCIENCES DE L'INGENIEUR AU COLLEGE");
  EXPECT_EQ(t.RechercheCorrespondanceDuLibelleMatiere(u"Math\u00E9matiques 4\u00E8me", r), maths);
  EXPECT_EQ(t.RechercheCorrespondanceDuLibelleMatiere(trenteCinq, r), histoire);
  EXPECT_EQ(r.LibelleCourtMeta.VersChaine(), u"HG");

  as::TypeCorrespondanceMetaMatiere absent;
  absent.LibelleCourtMeta = u"appelant";
  absent.LibelleLongMeta = u"long de l'appelant";
  EXPECT_EQ(t.RechercheCorrespondanceDuLibelleMatiere(u" Anglais LV1 renforc\u00E9", absent), 0u);
  EXPECT_EQ(absent.LibelleMatiere.VersChaine(), u"LV1");
  EXPECT_EQ(absent.LibelleCourtMeta.VersChaine(), u"appelant");
  EXPECT_EQ(absent.LibelleLongMeta.VersChaine(), u"long de l'appelant");
  EXPECT_EQ(absent.Ident, 0u);
}

}  // namespace
}  // namespace model::queries::correspondances_simulations_test

// The coefficient sets, the general coefficients and the students' sets:
// the checks before creation, the period recorded for the official ones,
// giving a set to students (replaced, removed, passed over), the set's
// deletion with its rows in one transaction, then one call of each across
// the in-process loopback.
#include "services/product/ImplServiceVlq_CoefficientGeneral.h"
#include "services/product/ImplServiceVlq_JeuCoefficient.h"
#include "services/product/ImplServiceVlq_RelationEleveJeuCoefficient.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "core/EssaiResultat_test.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_CoefficientGeneral.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_JeuCoefficient.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationEleveJeuCoefficient.h"
#include "model/assessment/TableVlq_Simulation.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/shared/TableQdr_Matiere.h"
#include "objectdb/ResultatOperationTableau.h"
#include "serverlink/InvocationService.h"
#include "serverlink/OrdreDeclencherException.h"
#include "services/product/LignesContrats.h"
#include "services/product/RegistresServicesVlq.h"
#include "services/product/ServicesVlqEssai_test.h"
#include "services/shared/Bouclage_test.h"

namespace services::product::essai::impl_service_vlq_jeu_coefficient_test {
namespace {

namespace as = model::assessment;
namespace mc = model::contracts;
using model::queries::essai::Ligne;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using OOT = objectdb::TypeOptionOperationTableau;

// A product base with the three services, the tables their proxies name
// stored, a class, a subject, students and eight marking periods, after
// ADecalage rows of each (the periods are 1 to 8 without them).
struct TCoteCoefficients {
  explicit TCoteCoefficients(int ADecalage = 0) {
    auto& b = *C.Base;
    C.Persister(b.XiJeuCoefficient(), u"JeuCoefficient");
    C.Persister(b.XiCoefficientGeneral(), u"CoefficientGeneral");
    C.Persister(b.XiRelationEleveJeuCoefficient(), u"RelationEleveJeuCoefficient");
    C.Persister(b.XiClasse(), u"Classe");
    C.Persister(b.XiEleve(), u"Eleve");
    C.Persister(b.XiPeriodeNotation(), u"PeriodeNotation");
    C.Persister(b.XiMatiere(), u"Matiere");
    C.Persister(b.XiSimulation(), u"Simulation");
    C.Creer<TServiceJeuCoefficient>();
    C.Creer<TServiceCoefficientGeneral>();
    C.Creer<TServiceRelationEleveJeuCoefficient>();
    for (int k = 0; k < ADecalage; ++k) {
      const String x = u"X" + String(1, static_cast<char16_t>(u'a' + k));
      Ligne(b.XiPeriodeNotation(), [&](as::TypePeriodeNotation& p) { p.Libelle = x; });
      Ligne(b.XiClasse(), [&](as::TypeClasse& c) { c.Nom = x; });
      Ligne(b.XiMatiere(), [&](model::shared::TypeMatiere& m) { m.Libelle = x; });
      Ligne(b.XiEleve(), [&](as::TypeEleve& e) { e.Nom = x; });
    }
    for (int k = 1; k <= 8; ++k)
      Periodes.push_back(Ligne(b.XiPeriodeNotation(), [&](as::TypePeriodeNotation& p) {
        p.Ident = 100 + k;
        p.Libelle = u"P" + core::String(1, static_cast<char16_t>(u'0' + k));
      }));
    Classe = Ligne(b.XiClasse(), [](as::TypeClasse& c) {
      c.Ident = 200;
      c.Nom = u"3A";
    });
    Matiere = Ligne(b.XiMatiere(), [](model::shared::TypeMatiere& m) {
      m.Ident = 300;
      m.Libelle = u"Maths";
    });
    for (const char16_t* nom : {u"ALAIN", u"BRUNO", u"CLAIRE"})
      Eleves.push_back(Ligne(b.XiEleve(), [&](as::TypeEleve& e) {
        e.Ident = 400 + static_cast<Cardinal>(Eleves.size());
        e.Nom = nom;
      }));
  }
  TRef<mc::IServiceJeuCoefficient> SJ() { return mc::Acceder<mc::IServiceJeuCoefficient>(C.Liste); }
  TRef<mc::IServiceCoefficientGeneral> SC() { return mc::Acceder<mc::IServiceCoefficientGeneral>(C.Liste); }
  TRef<mc::IServiceRelationEleveJeuCoefficient> SR() {
    return mc::Acceder<mc::IServiceRelationEleveJeuCoefficient>(C.Liste);
  }
  as::TXiJeuCoefficient& Jeux() const { return *C.Base->XiJeuCoefficient(); }
  as::TXiCoefficientGeneral& Coefficients() const { return *C.Base->XiCoefficientGeneral(); }
  as::TXiRelationEleveJeuCoefficient& Relations() const { return *C.Base->XiRelationEleveJeuCoefficient(); }

  Cardinal Jeu(const String& ALibelle, Cardinal APeriode = 1) {
    Cardinal n = 0;
    EXPECT_TRUE(core::essai::SansErreur(SJ()->Creer(Classe, ALibelle, Periodes[APeriode - 1], n)));
    return n;
  }
  Cardinal Coefficient(Cardinal AJeu, Cardinal APeriode, Cardinal ACoefficient = 512) {
    Cardinal n = 0;
    EXPECT_TRUE(core::essai::SansErreur(SC()->Creer(Matiere, 0, AJeu, Classe, ACoefficient, APeriode, n)));
    return n;
  }
  Cardinal Relation(Cardinal AEleve, Cardinal AJeu, Cardinal APeriode = 1) {
    Cardinal n = 0;
    EXPECT_TRUE(core::essai::SansErreur(SR()->Creer(AEleve, AJeu, Periodes[APeriode - 1], n)));
    return n;
  }
  // The set of the student for the period, 0 without a row.
  Cardinal JeuDe(Cardinal AEleve, Cardinal APeriode = 1) {
    const Cardinal n = Relations().NumeroArticleDEleveEtPeriodeNotation(AEleve, Periodes[APeriode - 1]);
    return n ? Relations().Get(n).NumeroJeuCoefficient : 0;
  }

  TCoteVlq C;
  std::vector<Cardinal> Periodes;
  std::vector<Cardinal> Eleves;
  Cardinal Classe = 0, Matiere = 0;
};

class JeuxCoefficients : public ::testing::Test, public TCoteCoefficients {};

TEST_F(JeuxCoefficients, ASetNeedsItsClassAndItsPeriodAndKeeps12Characters) {
  const Cardinal j = Jeu(u"Option sciences renforcées", 2);
  EXPECT_EQ(Jeux().Get(j).NumeroClasse, Classe);
  EXPECT_EQ(Jeux().Get(j).NumeroPeriodeNotation, Periodes[1]);
  EXPECT_EQ(String(Jeux().Get(j).Libelle), u"Option scien");
  struct Cas {
    Cardinal Classe, Periode;
  } const refus[] = {{0, Periodes[0]}, {Classe, 0}, {Classe + 9, Periodes[0]}, {Classe, Periodes.back() + 9}};
  for (const Cas& c : refus) {
    Cardinal n = 0;
    EXPECT_THROW(core::IgnorerResultat(SJ()->Creer(c.Classe, u"Refusé", c.Periode, n), u"it raises"),
                 objectdb::EExceptionArticleInexistant)
        << c.Classe << "/" << c.Periode;
    EXPECT_EQ(n, 0u);
  }
  EXPECT_EQ(Jeux().NombreArticles(), 1u);
  EXPECT_TRUE(core::essai::SansErreur(SJ()->ModifierLibelle(j, u"Autre")));
  EXPECT_EQ(String(Jeux().Get(j).Libelle), u"Autre");
  EXPECT_THROW(core::IgnorerResultat(SJ()->ModifierLibelle(j + 5, u"X"), u"it raises"),
               objectdb::EExceptionArticleInexistant);
}

TEST_F(JeuxCoefficients, TheOfficialPeriodsAreRecordedUnderTheFirstAndTheOthersAsGiven) {
  struct Cas {
    Cardinal Donnee, Enregistree;
  } const cas[] = {{4, 1}, {6, 1}, {0, 1}, {1, 1}, {7, 7}, {8, 8}};
  Cardinal matiere = Matiere;
  for (const Cas& c : cas) {
    // Each row under a subject of its own: the five numbers make a row unique.
    matiere = Ligne(C.Base->XiMatiere(), [&](model::shared::TypeMatiere& m) {
      m.Libelle = u"M" + String(1, static_cast<char16_t>(u'0' + c.Donnee));
    });
    Cardinal n = 0;
    ASSERT_TRUE(core::essai::SansErreur(SC()->Creer(matiere, 0, 0, Classe, 0x10200, c.Donnee, n)));
    EXPECT_EQ(Coefficients().Get(n).NumeroPeriodeNotation, c.Enregistree) << c.Donnee;
    EXPECT_EQ(Coefficients().Get(n).Coefficient, 0x200) << "the low 16 bits";
  }
}

TEST_F(JeuxCoefficients, ACoefficientWithABadReferenceIsRefusedAndNothingIsWritten) {
  Cardinal n = 0;
  EXPECT_THROW(core::IgnorerResultat(SC()->Creer(0, 0, 0, Classe, 256, 1, n), u"it raises"),
               objectdb::EExceptionReferencementInvalide);
  EXPECT_THROW(core::IgnorerResultat(SC()->Creer(Matiere, 77, 0, Classe, 256, 1, n), u"it raises"),
               objectdb::EExceptionReferencementInvalide);
  EXPECT_EQ(Coefficients().NombreArticles(), 0u);
  const Cardinal c = Coefficient(0, 1);
  EXPECT_ANY_THROW(core::IgnorerResultat(SC()->Creer(Matiere, 0, 0, Classe, 256, 3, n), u"it raises"))
      << "period 3 is period 1's row again";
  EXPECT_EQ(Coefficients().NombreArticles(), 1u);
  EXPECT_TRUE(core::essai::SansErreur(SC()->ModifierValeurCoefficient(c, 0x30180)));
  EXPECT_EQ(Coefficients().Get(c).Coefficient, 0x180);
  as::TypeCoefficientGeneral r = Coefficients().Get(c);
  const Cardinal ident = r.Ident;
  r.Ident = 999;
  r.Coefficient = 768;
  EXPECT_TRUE(core::essai::SansErreur(SC()->Modifier(c, shared::ContratDe<mc::TypeCoefficientGeneral>(r))));
  EXPECT_EQ(Coefficients().Get(c).Coefficient, 768);
  EXPECT_EQ(Coefficients().Get(c).Ident, ident) << "the stored ident stays";
  for (const Cardinal absent : {0u, c + 3})
    EXPECT_THROW(core::IgnorerResultat(SC()->ModifierValeurCoefficient(absent, 256), u"it raises"),
                 objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(core::IgnorerResultat(SC()->Supprimer(c + 3), u"it raises"), objectdb::EExceptionArticleInexistant);
  EXPECT_TRUE(core::essai::SansErreur(SC()->Supprimer(c)));
  EXPECT_FALSE(Coefficients().Existe(c));
}

TEST_F(JeuxCoefficients, AStudentsSetNeedsTheStudentTheSetAndThePeriod) {
  const Cardinal j = Jeu(u"A");
  const Cardinal r = Relation(Eleves[0], j);
  EXPECT_EQ(JeuDe(Eleves[0]), j);
  struct Cas {
    Cardinal Eleve, Jeu, Periode;
  } const refus[] = {{0, j, Periodes[0]}, {Eleves[1], 0, Periodes[0]}, {Eleves[1], j, 0}, {Eleves[1], j + 4, Periodes[0]}};
  for (const Cas& c : refus) {
    Cardinal n = 0;
    EXPECT_THROW(core::IgnorerResultat(SR()->Creer(c.Eleve, c.Jeu, c.Periode, n), u"it raises"),
                 objectdb::EExceptionArticleInexistant);
  }
  EXPECT_EQ(Relations().NombreArticles(), 1u);
  Cardinal n = 0;
  EXPECT_ANY_THROW(core::IgnorerResultat(SR()->Creer(Eleves[0], j, Periodes[0], n), u"it raises"))
      << "one set per student and period";
  EXPECT_EQ(Relations().NombreArticles(), 1u);
  EXPECT_TRUE(core::essai::SansErreur(SR()->Supprimer(r)));
  EXPECT_THROW(core::IgnorerResultat(SR()->Supprimer(r), u"it raises"), objectdb::EExceptionArticleInexistant);
}

TEST_F(JeuxCoefficients, GivingASetReplacesRemovesOrPassesOverEachStudent) {
  const Cardinal a = Jeu(u"A"), b = Jeu(u"B");
  Relation(Eleves[0], a);
  Relation(Eleves[1], a);
  // The first student changes set, the third gets one.
  auto r = SR()->ModifierJeuCoefficientTableauEleves({Eleves[0], Eleves[2]}, b, Periodes[0],
                                                     OOT::OOT_ContinuerSiErreurRetourSucces);
  auto p = core::Interroger<objectdb::IResultatOperationTableau>(r);
  ASSERT_TRUE(p);
  EXPECT_EQ(p->GetNombreSucces(), 0) << "no success is counted per student";
  EXPECT_FALSE(p->GetEstUneErreur());
  EXPECT_EQ(JeuDe(Eleves[0]), b);
  EXPECT_EQ(JeuDe(Eleves[1]), a);
  EXPECT_EQ(JeuDe(Eleves[2]), b);
  EXPECT_EQ(Relations().NombreArticles(), 3u);

  // Set 0 removes the rows; a student without one fails silently, as does a missing student.
  const Cardinal absent = Eleves.back() + 10;
  EXPECT_FALSE(SR()->ModifierJeuCoefficientTableauEleves({Eleves[0], absent, Eleves[1]}, 0, Periodes[0],
                                                         OOT::OOT_AnnulerSiErreur));
  EXPECT_EQ(Relations().NumeroArticleDEleveEtPeriodeNotation(Eleves[0], Periodes[0]), 0u);
  EXPECT_EQ(Relations().NumeroArticleDEleveEtPeriodeNotation(Eleves[1], Periodes[0]), 0u);
  EXPECT_EQ(JeuDe(Eleves[2]), b);
  EXPECT_FALSE(SR()->ModifierJeuCoefficientTableauEleves({Eleves[0]}, 0, Periodes[0], OOT::OOT_AnnulerSiErreur));
  EXPECT_EQ(Relations().NombreArticles(), 1u);
  // Another period is a row of its own.
  EXPECT_FALSE(SR()->ModifierJeuCoefficientTableauEleves({Eleves[2]}, a, Periodes[1], OOT::OOT_AnnulerSiErreur));
  EXPECT_EQ(JeuDe(Eleves[2], 2), a);
  EXPECT_EQ(JeuDe(Eleves[2], 1), b);
}

TEST_F(JeuxCoefficients, DeletingASetTakesItsStudentsRowsAndItsCoefficientsOnly) {
  const Cardinal j = Jeu(u"A"), autre = Jeu(u"B");
  const Cardinal r1 = Relation(Eleves[0], j), r2 = Relation(Eleves[1], j), rAutre = Relation(Eleves[2], autre);
  const Cardinal c1 = Coefficient(j, 1), c2 = Coefficient(j, 7), cAutre = Coefficient(autre, 1), cClasse = Coefficient(0, 1);
  EXPECT_TRUE(core::essai::SansErreur(SJ()->Supprimer(j)));
  EXPECT_FALSE(Jeux().Existe(j));
  for (const Cardinal r : {r1, r2}) EXPECT_FALSE(Relations().Existe(r));
  for (const Cardinal c : {c1, c2}) EXPECT_FALSE(Coefficients().Existe(c));
  EXPECT_THAT(Relations().NumerosArticles(), ElementsAre(rAutre));
  EXPECT_THAT(Coefficients().NumerosArticles(), ::testing::UnorderedElementsAre(cAutre, cClasse));
  EXPECT_THROW(core::IgnorerResultat(SJ()->Supprimer(j), u"it raises"), objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(core::IgnorerResultat(SJ()->Supprimer(0), u"it raises"), objectdb::EExceptionArticleInexistant);
  EXPECT_FALSE(C.Net.EnTransaction());
}

TEST_F(JeuxCoefficients, ASetWhoseCoefficientsCannotGoKeepsEverything) {
  const Cardinal j = Jeu(u"A");
  const Cardinal r = Relation(Eleves[0], j), c = Coefficient(j, 1);
  // The coefficients' service refuses, as a fake standing for it.
  shared::essai::TFauxServices faux{C.Liste};
  faux.Recenser<mc::IServiceCoefficientGeneral>().Reaction = [](const std::string&, void* const*) {
    throw core::EResultat(u"refusé");
  };
  EXPECT_THROW(core::IgnorerResultat(SJ()->Supprimer(j), u"it raises"), core::EResultat);
  EXPECT_TRUE(Jeux().Existe(j));
  EXPECT_TRUE(Relations().Existe(r)) << "the students' rows come back";
  EXPECT_TRUE(Coefficients().Existe(c));
  EXPECT_FALSE(C.Net.EnTransaction());
}

TEST_F(JeuxCoefficients, TheStudentsArrayDeletionGoesOnPastAMissingRow) {
  const Cardinal j = Jeu(u"A");
  const Cardinal r1 = Relation(Eleves[0], j), r2 = Relation(Eleves[1], j);
  auto p = core::Interroger<objectdb::IResultatOperationTableau>(
      SR()->SupprimerTableau({r1, r2 + 7, r2}, OOT::OOT_ContinuerSiErreur));
  ASSERT_TRUE(p);
  EXPECT_EQ(p->GetEchecs(), TCardinalDynArray{r2 + 7});
  EXPECT_THAT(Relations().NumerosArticles(), IsEmpty());
}

TEST(CoefficientsRegistre, TheThreeServicesAreMadeByTheRegistryAndNoLongerReportedWaiting) {
  const std::vector<String> crees = shared::ClassesDuRegistre(ServicesLocauxVlq(), true);
  const String rapport = shared::RapportRegistre(ServicesLocauxVlq());
  const String attente = rapport.substr(rapport.find(u"\nen attente : "));
  for (const char16_t* c :
       {u"TServiceJeuCoefficient", u"TServiceCoefficientGeneral", u"TServiceRelationEleveJeuCoefficient"}) {
    EXPECT_NE(std::find(crees.begin(), crees.end(), String(c)), crees.end());
    EXPECT_EQ(attente.find(c), String::npos);
  }
}

// A web server's list loaded from a database server's over the in-process
// loopback: every row travels as its ident, under other numbers on each side.
TEST(CoefficientsADistance, OneCallOfEachServiceChangesTheServersRowsOfTheSameIdents) {
  serverlink::DeclarerClassesProxies();
  serverlink::DeclarerOrdresLien();
  // The server's rows come after two more of each: the numbers differ.
  TCoteCoefficients client, serveur(2);
  services::essai::TBouclage b;
  b.Relier(serveur.C, client.C);
  for (auto& l : b.Journal) ADD_FAILURE() << l;
  ASSERT_NE(client.Classe, serveur.Classe);
  ASSERT_NE(client.Eleves[1], serveur.Eleves[1]);
  ASSERT_NE(client.Periodes[7], serveur.Periodes[7]);
  Ligne(serveur.C.Base->XiJeuCoefficient(), [&](as::TypeJeuCoefficient& j) {
    j.NumeroClasse = serveur.Classe;
    j.NumeroPeriodeNotation = serveur.Periodes[0];
    j.Libelle = u"Avant";
  });
  Cardinal jeux[2];
  for (TCoteCoefficients* cote : {&client, &serveur})
    jeux[cote == &serveur] = Ligne(cote->C.Base->XiJeuCoefficient(), [&](as::TypeJeuCoefficient& j) {
      j.Ident = 500;
      j.NumeroClasse = cote->Classe;
      j.NumeroPeriodeNotation = cote->Periodes[0];
      j.Libelle = u"Commun";
    });
  ASSERT_NE(jeux[0], jeux[1]);

  auto jeu = mc::Acceder<mc::IServiceJeuCoefficient>(client.C.Liste);
  ASSERT_EQ(dynamic_cast<TServiceJeuCoefficient*>(jeu.Get()), nullptr) << "the remote stub";
  EXPECT_TRUE(core::essai::SansErreur(jeu->ModifierLibelle(jeux[0], u"Renommé")));
  EXPECT_EQ(String(serveur.Jeux().Get(jeux[1]).Libelle), u"Renommé");

  auto coefficient = mc::Acceder<mc::IServiceCoefficientGeneral>(client.C.Liste);
  ASSERT_EQ(dynamic_cast<TServiceCoefficientGeneral*>(coefficient.Get()), nullptr);
  // The created number comes back as the ident of the server's row, which
  // the client knows once the change has come back to it: its image here.
  const Cardinal image = Ligne(client.C.Base->XiCoefficientGeneral(), [&](as::TypeCoefficientGeneral& r) {
    r.Ident = serveur.Coefficients().CompteurIdent() + 1;
    r.NumeroMatiere = client.Matiere;
  });
  Cardinal cree = 0;
  EXPECT_TRUE(core::essai::SansErreur(
      coefficient->Creer(client.Matiere, 0, jeux[0], client.Classe, 384, client.Periodes[7], cree)));
  EXPECT_EQ(cree, image);
  ASSERT_EQ(serveur.Coefficients().NombreArticles(), 1u);
  const as::TypeCoefficientGeneral c = serveur.Coefficients().Get(serveur.Coefficients().NumerosArticles()[0]);
  EXPECT_EQ(c.NumeroJeuCoefficient, jeux[1]);
  EXPECT_EQ(c.NumeroMatiere, serveur.Matiere);
  EXPECT_EQ(c.NumeroClasse, serveur.Classe);
  EXPECT_EQ(c.NumeroPeriodeNotation, serveur.Periodes[7]);
  EXPECT_EQ(c.Coefficient, 384);

  auto relation = mc::Acceder<mc::IServiceRelationEleveJeuCoefficient>(client.C.Liste);
  ASSERT_EQ(dynamic_cast<TServiceRelationEleveJeuCoefficient*>(relation.Get()), nullptr);
  EXPECT_FALSE(relation->ModifierJeuCoefficientTableauEleves({client.Eleves[1]}, jeux[0], client.Periodes[0],
                                                             OOT::OOT_AnnulerSiErreur));
  EXPECT_EQ(serveur.JeuDe(serveur.Eleves[1]), jeux[1]);
  EXPECT_EQ(serveur.Relations().NombreArticles(), 1u);
  EXPECT_EQ(client.Relations().NombreArticles(), 0u) << "the server's change only";
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_jeu_coefficient_test

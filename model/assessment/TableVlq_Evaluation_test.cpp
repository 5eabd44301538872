#include "model/assessment/TableVlq_Evaluation.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/assessment/EssaiServices_test.h"

namespace model::assessment::table_vlq_evaluation_test {
namespace {

using essai::Creer;
using essai::Message;
using G = TypeGenreService;

class TBaseEvaluations : public essai::TBaseServices {
 public:
  TBaseEvaluations() : TBaseServices(TSansConstruire{}) { Construire(); }
  void InstancierTables() override {
    TBaseServices::InstancierTables();
    Evaluations = Ajouter(std::make_unique<TXiEvaluation>(Services));
  }
  TXiEvaluation* Evaluations = nullptr;
};

// Records what the table would send to the database server.
class TPersistanceEnregistree : public objectdb::IPersistanceXi {
 public:
  Cardinal CreerArticle(void*) override {
    Envois.push_back("creer");
    return 0;
  }
  void ModifierArticle(Cardinal n, void*) override { Envois.push_back("modifier " + std::to_string(n)); }
  void DetruireArticle(Cardinal n) override { Envois.push_back("detruire " + std::to_string(n)); }
  std::vector<std::string> Envois;
};

class Evaluations : public ::testing::Test, protected essai::TLignesDeBase {
 protected:
  void SetUp() override {
    RemplirLignesDeBase(base);
    if (HasFatalFailure()) return;
    maths = essai::CreerService(*base.Services, G::GS_Matiere, matiere[0], classe[0], 0, prof[0]);
    anglais = essai::CreerService(*base.Services, G::GS_Matiere, matiere[1], classe[0], 0, prof[1]);
    ASSERT_NE(maths, 0u);
    ASSERT_NE(anglais, 0u);
  }
  Cardinal Evaluation(Cardinal AService, const String& ALibelle, TDateTime ADate = 0, bool AExtrait = true) {
    return essai::CreerAvecDefauts(t, [&](TypeEvaluation& e) {
      e.NumeroService = AService;
      e.Libelle = ALibelle;
      e.DateValidation = ADate;
      e.EstExtrait = AExtrait;
    });
  }
  TCardinalDynArray Extraits() {
    TCardinalDynArray r;
    for (const Cardinal n : t)
      if (t.EstExtrait(n)) r.push_back(n);
    return r;
  }

  TBaseEvaluations base;
  TXiEvaluation& t = *base.Evaluations;
  Cardinal maths = 0, anglais = 0;
};

TEST_F(Evaluations, ANewOneIsExtractedAndNeedsAService) {
  TypeEvaluation e;
  e.EstExtrait = false;
  e.NumeroService = 7;
  t.InitialiserArticle(e);
  EXPECT_TRUE(e.EstExtrait);
  EXPECT_EQ(e.NumeroService, 0u);
  EXPECT_FALSE(e.AcquiseParDefaut);
  EXPECT_EQ(Message([&] { Creer(t, e); }),
            u"Erreur de r\u00E9f\u00E9rencement : TXiEvaluation : NumeroService -> TXiService");
  EXPECT_EQ(t.NombreArticles(), 0u);
  EXPECT_EQ(t.IndexComparaison(2), t.IndexParServiceEtLibelle());
  EXPECT_EQ(t.IndexComparaison(3), t.IndexParEstExtraitServiceEtLibelle());
  EXPECT_EQ(t.NombreIndexesNumerotes(), 3u);
}

TEST_F(Evaluations, AServiceKeepsItsEvaluationsFromDeletion) {
  const Cardinal e = Evaluation(maths, u"Controle");
  ASSERT_NE(e, 0u);
  EXPECT_EQ(Message([&] { base.Services->DetruireCS(maths); }),
            u"Tentative de suppression d'un article r\u00E9f\u00E9renc\u00E9");
  EXPECT_TRUE(base.Services->Existe(maths));
}

TEST_F(Evaluations, ByServiceInTitleOrderAndByClassServiceAfterService) {
  const Cardinal b = Evaluation(maths, u"B");
  const Cardinal a = Evaluation(maths, u"a");
  const Cardinal b2 = Evaluation(maths, u"B");  // two of one service may share a title
  const Cardinal oral = Evaluation(anglais, u"Oral");
  const Cardinal g = essai::CreerService(*base.Services, G::GS_Matiere, matiere[0], 0, groupe[0], prof[0]);
  const Cardinal partie = essai::CreerService(*base.Services, G::GS_Matiere, matiere[0], classe[0], groupe[0], prof[0], g);
  const Cardinal ailleurs = essai::CreerService(*base.Services, G::GS_Matiere, matiere[0], classe[1], 0, prof[0]);
  const Cardinal dePartie = Evaluation(partie, u"Groupe");
  Evaluation(ailleurs, u"Autre classe");
  ASSERT_NE(b2, 0u);
  EXPECT_EQ(t.NumerosArticlesDeServiceNumero(maths), (TCardinalDynArray{a, b, b2}));
  EXPECT_EQ(t.NumerosArticlesDeServiceNumero(999), TCardinalDynArray{});
  TCardinalDynArray attendu;
  for (const Cardinal s : base.Services->NumerosArticlesDeClasseNumero(classe[0], true))
    for (const Cardinal n : t.NumerosArticlesDeServiceNumero(s)) attendu.push_back(n);
  EXPECT_EQ(t.NumerosArticlesDeClasse(classe[0]), attendu);
  std::sort(attendu.begin(), attendu.end());
  EXPECT_EQ(attendu, (TCardinalDynArray{b, a, b2, oral, dePartie})) << "each of the class's evaluations once";
  EXPECT_EQ(t.NumerosArticlesDeClasse(groupe[1] + 100), TCardinalDynArray{});
}

TEST_F(Evaluations, BetweenTwoDatesBothIncluded) {
  const Cardinal avant = Evaluation(maths, u"1", 100.0);
  const Cardinal debut = Evaluation(maths, u"2", 101.0);
  const Cardinal milieu = Evaluation(maths, u"3", 101.5);
  const Cardinal fin = Evaluation(maths, u"4", 102.0);
  const Cardinal apres = Evaluation(maths, u"5", 102.25);
  ASSERT_NE(apres, 0u);
  struct {
    TDateTime debut, fin;
    TCardinalDynArray attendu;
  } cas[] = {
      {101.0, 102.0, {debut, milieu, fin}},
      {101.0, 101.0, {debut}},
      {0, 200, {avant, debut, milieu, fin, apres}},
      {102.0, 101.0, {}},  // start after the end
      {103.0, 104.0, {}},
  };
  for (const auto& c : cas)
    EXPECT_EQ(t.NumerosArticlesEntreLesDates(c.debut, c.fin), c.attendu) << c.debut << " " << c.fin;
}

TEST_F(Evaluations, ReadsOfAFreeNumberAreEmpty) {
  const Cardinal e = essai::CreerAvecDefauts(t, [&](TypeEvaluation& r) {
    r.NumeroService = anglais;
    r.Libelle = u"Oral";
    r.Descriptif = u"Dialogue";
    r.DateValidation = 45000.5;
    r.AcquiseParDefaut = true;
  });
  EXPECT_EQ(t.GetNumeroService(e), anglais);
  EXPECT_EQ(t.GetDate(e), 45000.5);
  EXPECT_EQ(t.GetIntitule(e), u"Oral");
  EXPECT_EQ(t.GetDescriptif(e), u"Dialogue");
  EXPECT_TRUE(t.EstAcquiseParDefaut(e));
  EXPECT_TRUE(t.EstExtrait(e));
  for (const Cardinal n : {0u, e + 1}) {
    EXPECT_EQ(t.GetNumeroService(n), 0u);
    EXPECT_EQ(t.GetDate(n), 0.0);
    EXPECT_EQ(t.GetIntitule(n), u"");
    EXPECT_EQ(t.GetDescriptif(n), u"");
    EXPECT_FALSE(t.EstAcquiseParDefaut(n));
    EXPECT_FALSE(t.EstExtrait(n));
  }
}

TEST_F(Evaluations, TheExtractionChangesOnlyWhatDiffers) {
  const Cardinal a = Evaluation(maths, u"A");
  const Cardinal b = Evaluation(maths, u"B");
  const Cardinal c = Evaluation(anglais, u"C", 0, false);
  EXPECT_FALSE(t.ModifierExtraction(a, true)) << "already extracted";
  EXPECT_FALSE(t.ModifierExtraction(c, false)) << "already out";
  EXPECT_FALSE(t.ModifierExtraction(999, false)) << "no row";
  EXPECT_EQ(Extraits(), (TCardinalDynArray{a, b}));
  EXPECT_TRUE(t.ModifierExtraction(a, false));
  EXPECT_EQ(Extraits(), TCardinalDynArray{b});
  EXPECT_TRUE(t.ModifierExtractionTous(true));
  EXPECT_EQ(Extraits(), (TCardinalDynArray{a, b, c}));
  EXPECT_FALSE(t.ModifierExtractionTous(true)) << "every row extracted already";
  EXPECT_TRUE(t.ModifierExtractionTous(false));
  EXPECT_EQ(Extraits(), TCardinalDynArray{});
  EXPECT_FALSE(t.ModifierExtractionTous(false));
  EXPECT_EQ(t.IndexParEstExtraitServiceEtLibelle()->NumerosArticles().size(), 3u);
}

TEST_F(Evaluations, ASelectionBecomesTheExtractionOrLeavesIt) {
  const Cardinal a = Evaluation(maths, u"A");
  const Cardinal b = Evaluation(maths, u"B");
  const Cardinal c = Evaluation(anglais, u"C", 0, false);
  const Cardinal d = Evaluation(anglais, u"D", 0, false);
  struct {
    TCardinalDynArray selection;
    bool extraire;
    bool reponse;
    TCardinalDynArray extraits;
  } etapes[] = {
      {{b, c, 999}, false, true, {a}},  // the selection leaves, the others keep their mark
      {{b, c}, false, false, {a}},      // nothing left to take out
      {{c, d}, true, true, {c, d}},     // exactly the selection
      {{c, d}, true, true, {c, d}},     // taken out, then back: rows changed
      {{}, true, true, {}},             // an empty selection empties the extraction
      {{}, true, false, {}},            // ... and answers false once empty
      {{999}, true, false, {}},
  };
  for (const auto& e : etapes) {
    EXPECT_EQ(t.ModifierExtractionSelection(e.selection, e.extraire), e.reponse) << ::testing::PrintToString(e.selection);
    EXPECT_EQ(Extraits(), e.extraits) << ::testing::PrintToString(e.selection);
  }
}

TEST_F(Evaluations, NoExtractionChangeReachesThePersistence) {
  const Cardinal a = Evaluation(maths, u"A");
  const Cardinal b = Evaluation(maths, u"B", 0, false);
  TPersistanceEnregistree persistance;
  t.SetPersistance(&persistance);
  EXPECT_TRUE(t.ModifierExtraction(a, false));
  EXPECT_TRUE(t.ModifierExtractionTous(true));
  EXPECT_TRUE(t.ModifierExtractionSelection({b}, true));
  EXPECT_TRUE(t.ModifierExtractionSelection({b}, false));
  EXPECT_EQ(Extraits(), TCardinalDynArray{});
  EXPECT_EQ(persistance.Envois, std::vector<std::string>{});
  TypeEvaluation e = t.Get(a);
  e.Libelle = u"A2";
  t.ModifierCS(a, e);
  EXPECT_EQ(persistance.Envois, std::vector<std::string>{"modifier " + std::to_string(a)}) << "a real change is seen";
  t.SetPersistance(nullptr);
}

}  // namespace
}  // namespace model::assessment::table_vlq_evaluation_test

// Infirmary visits and their symptoms: one visit per student and departure,
// the order of a student's visits, the references, the symptoms' labels and
// the built-in set.
#include "model/schoollife/TableVlq_PassageInfirmerie.h"

#include <gtest/gtest.h>

#include <set>

#include "core/Traduction.h"
#include "model/schoollife/EssaiAbsences_test.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"

namespace model::schoollife::table_vlq_passage_infirmerie_test {
namespace {

using essai::CreerAvecDefauts;
using I = TypeIssueInterventionInfirmerie;
using T = TypeTypeInterventionInfirmerie;

class TBaseInfirmerie : public essai::TBaseAbsences {
 public:
  TBaseInfirmerie() : TBaseAbsences(TSansConstruire{}) { Construire(); }
  void InstancierTables() override {
    TBaseAbsences::InstancierTables();
    Actes = Ajouter(std::make_unique<model::shared::TXiActeMedical>());
    Symptomes = Ajouter(std::make_unique<TXiSymptomeMedical>());
    Passages = Ajouter(std::make_unique<TXiPassageInfirmerie>(Actes, Eleves, Symptomes));
  }
  model::shared::TXiActeMedical* Actes;
  TXiSymptomeMedical* Symptomes;
  TXiPassageInfirmerie* Passages;
};

TDateTime H(int AHeure, int AMinute, int AJour = 14) {
  return platform::EncoderDate(2026, 10, AJour) + platform::EncoderHeure(AHeure, AMinute, 0, 0);
}

class PassagesInfirmerie : public essai::TFixtureAbsencesDe<TBaseInfirmerie> {
 protected:
  template <class F>
  Cardinal Passage(Cardinal AEleve, TDateTime ADepart, TDateTime ARetour, F ARemplir) {
    return CreerAvecDefauts(passages(), [&](TypePassageInfirmerie& p) {
      p.NumeroEleve = AEleve;
      p.HeureDepart = ADepart;
      p.HeureRetour = ARetour;
      ARemplir(p);
    });
  }
  Cardinal Passage(Cardinal AEleve, TDateTime ADepart, TDateTime ARetour = 0) {
    return Passage(AEleve, ADepart, ARetour, [](TypePassageInfirmerie&) {});
  }
  Cardinal Symptome(const String& ALibelle) {
    return CreerAvecDefauts(*base.Symptomes, [&](TypeSymptomeMedical& s) { s.Libelle = ALibelle; });
  }
  Cardinal Acte(const String& ALibelle) {
    return CreerAvecDefauts(*base.Actes, [&](model::shared::TypeActeMedical& a) { a.Libelle = ALibelle; });
  }
  TXiPassageInfirmerie& passages() { return *base.Passages; }
};

TEST_F(PassagesInfirmerie, AVisitIsFoundOnlyAtItsExactDepartureAndOncePerStudentAndDeparture) {
  const Cardinal p = Passage(eleve[0], H(10, 5), H(10, 50));
  ASSERT_NE(p, 0u);
  EXPECT_EQ(passages().NumeroArticleDEleveEtHeureDepart(eleve[0], H(10, 5)), p);
  const TDateTime uneSeconde = platform::EncoderHeure(0, 0, 1, 0);
  for (TDateTime autre : {H(10, 5) + uneSeconde, H(10, 5) - uneSeconde, H(10, 5, 15), TDateTime{0}})
    EXPECT_EQ(passages().NumeroArticleDEleveEtHeureDepart(eleve[0], autre), 0u) << autre;
  EXPECT_EQ(passages().NumeroArticleDEleveEtHeureDepart(eleve[1], H(10, 5)), 0u);

  // A second visit at that departure is refused, whatever its return; the
  // first stays as it was.
  EXPECT_EQ(Passage(eleve[0], H(10, 5), H(11, 0)), 0u);
  EXPECT_EQ(passages().NombreArticles(), 1u);
  EXPECT_EQ(passages().Get(p).HeureRetour, H(10, 50));
  // Another student may leave at the same time; moving onto a taken
  // departure is refused and changes nothing.
  const Cardinal q = Passage(eleve[1], H(10, 5));
  ASSERT_NE(q, 0u);
  const Cardinal r = Passage(eleve[0], H(14, 0));
  TypePassageInfirmerie modifie = passages().Get(r);
  modifie.HeureDepart = H(10, 5);
  EXPECT_THROW(passages().ModifierCS(r, modifie), objectdb::EExceptionModificationImpossible);
  EXPECT_EQ(passages().Get(r).HeureDepart, H(14, 0));
  EXPECT_EQ(passages().NumeroArticleDEleveEtHeureDepart(eleve[0], H(10, 5)), p);
}

TEST_F(PassagesInfirmerie, AStudentsVisitsComeByReturnThenDepartureTheOpenOneFirst) {
  const Cardinal tard = Passage(eleve[2], H(15, 0), H(15, 30));
  const Cardinal tot = Passage(eleve[2], H(8, 0), H(8, 20));
  const Cardinal ouvert = Passage(eleve[2], H(16, 0));
  const Cardinal longue = Passage(eleve[2], H(7, 0), H(15, 30));  // same return as tard, earlier departure
  const Cardinal veille = Passage(eleve[2], H(9, 0, 13), H(9, 10, 13));
  Passage(eleve[1], H(8, 0), H(8, 5));
  EXPECT_EQ(passages().NumerosArticlesDEleveNumero(eleve[2]), (TCardinalDynArray{ouvert, veille, tot, longue, tard}));
  EXPECT_TRUE(passages().NumerosArticlesDEleveNumero(eleve[0]).empty());
}

TEST_F(PassagesInfirmerie, TheStudentIsRequiredTheOtherReferencesMayBeEmptyButNeverMissing) {
  const Cardinal symptome = Symptome(u"Toux");
  const Cardinal acte = Acte(u"Pansement");
  // No companion, symptom or act passes.
  const Cardinal seul = Passage(eleve[0], H(9, 0));
  ASSERT_NE(seul, 0u);
  const Cardinal complet = Passage(eleve[0], H(10, 0), H(10, 30), [&](TypePassageInfirmerie& p) {
    p.NumeroAccompagnateur = eleve[1];
    p.NumeroSymptomeMedical = symptome;
    p.NumeroActeMedical = acte;
  });
  ASSERT_NE(complet, 0u);

  const Cardinal parti = CreerAvecDefauts(*base.Eleves, [](model::assessment::TypeEleve& e) { e.Nom = u"Parti"; });
  base.Eleves->DetruireCS(parti);
  struct TCas {
    const char* Nom;
    void (*Remplir)(TypePassageInfirmerie&, Cardinal);
  };
  const TCas cas[] = {
      {"sans eleve", [](TypePassageInfirmerie& p, Cardinal) { p.NumeroEleve = 0; }},
      {"eleve supprime", [](TypePassageInfirmerie& p, Cardinal n) { p.NumeroEleve = n; }},
      {"accompagnateur supprime", [](TypePassageInfirmerie& p, Cardinal n) { p.NumeroAccompagnateur = n; }},
      {"symptome absent", [](TypePassageInfirmerie& p, Cardinal) { p.NumeroSymptomeMedical = 99; }},
      {"acte absent", [](TypePassageInfirmerie& p, Cardinal) { p.NumeroActeMedical = 99; }},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_THROW(Passage(eleve[2], H(11, 0), 0, [&](TypePassageInfirmerie& p) { c.Remplir(p, parti); }),
                 objectdb::EExceptionReferencementInvalide);
    TypePassageInfirmerie p = passages().Get(complet);
    c.Remplir(p, parti);
    EXPECT_THROW(passages().ModifierCS(complet, p), objectdb::EExceptionReferencementInvalide);
    EXPECT_EQ(passages().Get(complet).NumeroEleve, eleve[0]);
    EXPECT_EQ(passages().Get(complet).NumeroAccompagnateur, eleve[1]);
  }
  EXPECT_EQ(passages().NombreArticles(), 2u);
  EXPECT_EQ(passages().Get(complet).NumeroSymptomeMedical, symptome);
  EXPECT_EQ(passages().Get(complet).NumeroActeMedical, acte);

  // A symptom or act still named by a visit stays.
  EXPECT_THROW(base.Symptomes->DetruireCS(symptome), objectdb::EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(base.Actes->DetruireCS(acte), objectdb::EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(base.Symptomes->Existe(symptome));
  EXPECT_TRUE(base.Actes->Existe(acte));
}

TEST_F(PassagesInfirmerie, TheReferenceLookupsWalkTheVisitsInArticleOrder) {
  const Cardinal s1 = Symptome(u"Toux"), s2 = Symptome(u"Fatigue");
  const Cardinal a1 = Acte(u"Pansement"), a2 = Acte(u"Repos");
  const auto passage = [&](Cardinal AEleve, int AHeure, Cardinal AAccompagnateur, Cardinal ASymptome,
                           Cardinal AActe) {
    return Passage(AEleve, H(AHeure, 0), H(AHeure, 30), [&](TypePassageInfirmerie& p) {
      p.NumeroAccompagnateur = AAccompagnateur;
      p.NumeroSymptomeMedical = ASymptome;
      p.NumeroActeMedical = AActe;
    });
  };
  const Cardinal p1 = passage(eleve[2], 15, eleve[0], s2, a1);
  const Cardinal p2 = passage(eleve[0], 9, 0, s1, a2);
  const Cardinal p3 = passage(eleve[1], 8, eleve[0], s2, 0);
  const Cardinal p4 = passage(eleve[2], 8, 0, 0, a1);
  auto& t = passages();
  EXPECT_EQ(t.NumerosArticlesDAccompagnateurNumero(eleve[0]), (TCardinalDynArray{p1, p3}));
  EXPECT_EQ(t.NumerosArticlesDAccompagnateurNumero(0), (TCardinalDynArray{p2, p4}));
  EXPECT_EQ(t.NumerosArticlesDeSymptomeMedicalNumero(s2), (TCardinalDynArray{p1, p3}));
  EXPECT_EQ(t.NumerosArticlesDeSymptomeMedicalNumero(s1), (TCardinalDynArray{p2}));
  EXPECT_EQ(t.NumerosArticlesDActeMedicalNumero(a1), (TCardinalDynArray{p1, p4}));
  EXPECT_EQ(t.NumerosArticlesDActeMedicalNumero(0), (TCardinalDynArray{p3}));
  EXPECT_TRUE(t.NumerosArticlesDAccompagnateurNumero(eleve[1]).empty());
  EXPECT_EQ(t.FIndexParEleveEtHeureDepart->Numero(), 2u);
  EXPECT_EQ(t.FIndexParEleveHeureRetourEtHeureDepart->Numero(), 3u);
}

TEST_F(PassagesInfirmerie, ANewVisitIsEmpty) {
  TypePassageInfirmerie p{7, 1, 2.5, 3.5, 2, u"Chute", true, 3, 4, T::TII_Prolongee, I::III_RetourDomicile};
  passages().InitialiserArticle(p);
  for (Cardinal v : {p.Ident, p.NumeroEleve, p.NumeroAccompagnateur, p.NumeroSymptomeMedical, p.NumeroActeMedical})
    EXPECT_EQ(v, 0u);
  EXPECT_EQ(p.HeureDepart, 0);
  EXPECT_EQ(p.HeureRetour, 0);
  EXPECT_TRUE(p.Commentaire.empty());
  EXPECT_FALSE(p.HorsCours);
  EXPECT_EQ(p.TypeIntervention, T::TII_Aucun);
  EXPECT_EQ(p.IssueIntervention, I::III_Aucun);
}

using SymptomesMedicaux = PassagesInfirmerie;

TEST_F(SymptomesMedicaux, LabelsDifferingOnlyInCaseAreOneLabel) {
  const Cardinal toux = Symptome(u"Toux");
  ASSERT_NE(toux, 0u);
  EXPECT_EQ(Symptome(u"TOUX"), 0u);
  EXPECT_EQ(Symptome(u"toux"), 0u);
  EXPECT_EQ(base.Symptomes->NombreArticles(), 1u);
  EXPECT_EQ(base.Symptomes->NumeroArticleDeLibelle(u"tOUX"), toux);
  EXPECT_EQ(base.Symptomes->NumeroArticleDeLibelle(u"Rhume"), 0u);
  const Cardinal rhume = Symptome(u"Rhume");
  TypeSymptomeMedical s = base.Symptomes->Get(rhume);
  s.Libelle = u"TouX";
  EXPECT_THROW(base.Symptomes->ModifierCS(rhume, s), objectdb::EExceptionModificationImpossible);
  EXPECT_EQ(base.Symptomes->Get(rhume).Libelle.VersChaine(), u"Rhume");
}

TEST_F(SymptomesMedicaux, TheSevenBuiltInSymptomsAreProtectedUntilTheTableIsEmptied) {
  TCardinalDynArray integres;
  for (const char16_t* cle : kClesSymptomesMedicauxPreExistants) {
    const Cardinal n = Symptome(core::Traduire(cle));
    ASSERT_NE(n, 0u) << "key text missing or repeated";
    base.Symptomes->AjouterPreExistants(n);
    integres.push_back(n);
  }
  ASSERT_EQ(integres.size(), 7u);
  const Cardinal libre = Symptome(u"Toux");
  for (Cardinal n : integres) {
    EXPECT_FALSE(base.Symptomes->EstModifiable(n)) << n;
    EXPECT_FALSE(base.Symptomes->EstSupprimable(n)) << n;
  }
  EXPECT_TRUE(base.Symptomes->EstModifiable(libre));
  EXPECT_TRUE(base.Symptomes->EstSupprimable(libre));
  base.Symptomes->Vider();
  EXPECT_EQ(base.Symptomes->NombreArticles(), 0u);
  for (Cardinal n : integres) EXPECT_TRUE(base.Symptomes->EstSupprimable(n)) << n;
}

TEST(SymptomesMedicauxTextes, EachBuiltInKeyHasADistinctTextThatFitsTheLabel) {
  std::set<String> textes;
  for (const char16_t* cle : kClesSymptomesMedicauxPreExistants) {
    const String t = core::Traduire(cle);
    EXPECT_FALSE(t.empty()) << platform::Utf16VersUtf8(cle);
    EXPECT_LE(t.size(), 40u);
    textes.insert(t);
  }
  EXPECT_EQ(textes.size(), 7u);
}

}  // namespace
}  // namespace model::schoollife::table_vlq_passage_infirmerie_test

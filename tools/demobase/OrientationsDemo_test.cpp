// The guidance stage of a generated base: a catalogue open from the third
// year, every link naming rows that exist, the third-year classes' first
// entry open on the generation day, and the families' two wishes of that
// entry for part of the third-year students only.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/TableVlq_Nature.h"
#include "model/schoollife/TableVlq_OrientationEleve.h"
#include "model/schoollife/TableVlq_RelationOptionEtablissement.h"
#include "model/schoollife/TableVlq_RelationOrientationEtablissement.h"
#include "model/schoollife/TableVlq_RelationOrientationNiveau.h"
#include "model/schoollife/TableVlq_RelationSpecialiteEtablissement.h"
#include "model/schoollife/TableVlq_RelationSpecialiteOption.h"
#include "model/schoollife/TableVlq_Specialite.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_Option.h"
#include "model/shared/TableQdr_Orientation.h"
#include "tools/demobase/GenerateurBaseDemo.h"

namespace demobase::orientations_demo_test {
namespace {

using core::Cardinal;
using core::String;
using GO = model::assessment::TypeGenreOrientation;

class OrientationsDemo : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    TOptionsDemo o;
    o.Graine = 7;
    o.NombreEleves = 120;
    o.Date = DateDepuisTexte("2027-01-15");
    o.SecretsDeTest = true;
    Date = o.Date;
    Base = GenererBaseDemo(o).release();
  }
  static void TearDownTestSuite() {
    delete Base;
    Base = nullptr;
  }
  static model::queries::TBaseXiVlq& X() { return Base->Xi(); }
  static Cardinal Troisieme() {
    for (const Cardinal n : X().XiNiveau()->NumerosArticles())
      if (String(X().XiNiveau()->Get(n).Libelle) == u"3EME") return n;
    return 0;
  }
  static TBaseDemo* Base;
  static core::TDateTime Date;
};
TBaseDemo* OrientationsDemo::Base = nullptr;
core::TDateTime OrientationsDemo::Date = 0;

TEST_F(OrientationsDemo, TheThirdYearOpensOnPathsWithTheirKindsSpecialtiesAndSchools) {
  auto& x = X();
  const Cardinal niveau = Troisieme();
  ASSERT_NE(niveau, 0u);
  auto* liens = x.XiRelationOrientationNiveau();
  const auto parcours = liens->NumerosOrientationsDeNiveauNumero(niveau);
  ASSERT_GE(parcours.size(), 2u);
  bool avecSpecialites = false, avecEtablissements = false;
  for (const Cardinal o : parcours) {
    ASSERT_NE(x.XiOrientation()->Lire(o), nullptr);
    const Cardinal lien = liens->NumeroArticleDeNiveauEtOrientation(niveau, o);
    ASSERT_NE(lien, 0u);
    const Cardinal nature = liens->Get(lien).NumeroNature;
    ASSERT_NE(x.XiNature()->Lire(nature), nullptr) << "path " << o;
    EXPECT_FALSE(String(x.XiNature()->Get(nature).Libelle).empty());
    const auto specialites = x.XiSpecialite()->NumerosArticlesDOrientationNumero(o);
    avecSpecialites = avecSpecialites || !specialites.empty();
    for (const Cardinal s : specialites) {
      EXPECT_EQ(x.XiSpecialite()->Get(s).NumeroOrientation, o);
      for (const Cardinal e : x.XiRelationSpecialiteEtablissement()->NumerosEtablissementsDeSpecialiteNumero(s))
        EXPECT_NE(x.XiEtablissement()->Lire(e), nullptr);
      for (const Cardinal op : x.XiRelationSpecialiteOption()->NumerosOptionsDeSpecialiteNumero(s))
        EXPECT_NE(x.XiOption()->Lire(op), nullptr);
    }
    const auto etablissements = x.XiRelationOrientationEtablissement()->NumerosEtablissementsDOrientationNumero(o);
    avecEtablissements = avecEtablissements || !etablissements.empty();
  }
  EXPECT_TRUE(avecSpecialites);
  EXPECT_TRUE(avecEtablissements);
  // A specialty-option pair is offered somewhere.
  bool paireOfferte = false;
  for (const Cardinal p : x.XiRelationSpecialiteOption()->NumerosArticles())
    paireOfferte =
        paireOfferte || !x.XiRelationOptionEtablissement()->NumerosEtablissementsDeRelationSpecialiteOptionNumero(p).empty();
  EXPECT_TRUE(paireOfferte);
}

TEST_F(OrientationsDemo, ThirdYearClassesHaveTheirFirstEntryOpenOnTheGenerationDay) {
  auto& x = X();
  const Cardinal niveau = Troisieme();
  Cardinal vues = 0;
  for (const Cardinal c : x.XiClasse()->NumerosArticles()) {
    const auto& classe = x.XiClasse()->Get(c);
    if (classe.NumeroNiveau != niveau) continue;
    ++vues;
    const auto& d = classe.DatesSaisieOrientations;
    EXPECT_TRUE(classe.PublierSaisieOrientations[1]);
    // D0 <= today <= D1 < D4 < D2 <= D3 < D5.
    EXPECT_LE(d[1], std::floor(Date));
    EXPECT_GE(d[2], std::floor(Date));
    EXPECT_LT(d[2], d[5]);
    EXPECT_LT(d[5], d[3]);
    EXPECT_LE(d[3], d[4]);
    EXPECT_LT(d[4], d[6]);
  }
  EXPECT_GT(vues, 0u);
}

TEST_F(OrientationsDemo, PartOfTheThirdYearStudentsHaveTheirFamilysTwoWishes) {
  auto& x = X();
  const Cardinal niveau = Troisieme();
  std::set<Cardinal> troisiemes;
  for (const Cardinal r : x.XiRelationClasseEleve()->NumerosArticles()) {
    const auto& l = x.XiRelationClasseEleve()->Get(r);
    if (x.XiClasse()->Get(l.NumeroClasse).NumeroNiveau == niveau) troisiemes.insert(l.NumeroEleve);
  }
  ASSERT_FALSE(troisiemes.empty());
  const auto parcours = x.XiRelationOrientationNiveau()->NumerosOrientationsDeNiveauNumero(niveau);
  const std::set<Cardinal> ouverts(parcours.begin(), parcours.end());
  std::map<Cardinal, std::set<Cardinal>> rangs;
  auto* voeux = x.XiOrientationEleve();
  for (const Cardinal v : voeux->NumerosArticles()) {
    const auto& w = voeux->Get(v);
    EXPECT_TRUE(troisiemes.count(w.NumeroEleve)) << "wish " << v << " of a student not in the third year";
    EXPECT_EQ(w.GenreOrientation, GO::CO_DemandeFamilleT2);
    EXPECT_TRUE(ouverts.count(w.NumeroOrientation)) << "wish " << v;
    if (w.NumeroSpecialite) {
      EXPECT_EQ(x.XiSpecialite()->Get(w.NumeroSpecialite).NumeroOrientation, w.NumeroOrientation);
    }
    if (w.NumeroOption && w.NumeroSpecialite) {
      EXPECT_NE(x.XiRelationSpecialiteOption()->NumeroArticleDeSpecialiteEtOption(w.NumeroSpecialite, w.NumeroOption),
                0u);
    }
    EXPECT_TRUE(rangs[w.NumeroEleve].insert(w.Ordre).second);
  }
  for (const auto& [eleve, r] : rangs) EXPECT_EQ(r, (std::set<Cardinal>{1, 2})) << "student " << eleve;
  EXPECT_GT(rangs.size(), 0u);
  EXPECT_LT(rangs.size(), troisiemes.size());
}

}  // namespace
}  // namespace demobase::orientations_demo_test

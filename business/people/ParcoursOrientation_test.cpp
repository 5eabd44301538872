#include "business/people/ParcoursOrientation.h"

#include <gtest/gtest.h>

#include <vector>

#include "business/people/EssaiBasePeople_test.h"
#include "model/schoollife/TableVlq_RelationOptionEtablissement.h"
#include "model/schoollife/TableVlq_RelationSpecialiteEtablissement.h"
#include "model/schoollife/TableVlq_RelationSpecialiteOption.h"
#include "model/schoollife/TableVlq_Specialite.h"
#include "model/shared/TableQdr_Etablissement.h"
#include "model/shared/TableQdr_Option.h"
#include "model/shared/TableQdr_Orientation.h"

namespace business::people::parcours_orientation_test {
namespace {

using essai::Ligne;
namespace sl = model::schoollife;
namespace sh = model::shared;

// A path with two specialties (named out of creation order), one of them
// offered by two schools and paired with an option offered by one.
class ParcoursOrientation : public essai::TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    Generale = Ligne(Base->XiOrientation(), [](sh::TypeOrientation& o) { o.Libelle = u"Générale"; });
    Vide = Ligne(Base->XiOrientation(), [](sh::TypeOrientation& o) { o.Libelle = u"Vide"; });
    Physique = Specialite(u"Physique");
    Maths = Specialite(u"Mathématiques");
    Lycee = Ligne(Base->XiEtablissement(), [](sh::TypeEtablissement& e) { e.Nom = u"Lycée"; });
    College = Ligne(Base->XiEtablissement(), [](sh::TypeEtablissement& e) { e.Nom = u"Collège"; });
    for (const Cardinal e : {College, Lycee})
      Ligne(Base->XiRelationSpecialiteEtablissement(), [&](sl::TypeRelationSpecialiteEtablissement& r) {
        r.NumeroSpecialite = Maths;
        r.NumeroEtablissement = e;
      });
    const Cardinal latin = Ligne(Base->XiOption(), [](sh::TypeOption& o) { o.Option1 = u"LATIN"; });
    Paire = Ligne(Base->XiRelationSpecialiteOption(), [&](sl::TypeRelationSpecialiteOption& r) {
      r.NumeroSpecialite = Maths;
      r.NumeroOption = latin;
    });
    Ligne(Base->XiRelationOptionEtablissement(), [&](sl::TypeRelationOptionEtablissement& r) {
      r.NumeroRelationSpecialiteOption = Paire;
      r.NumeroEtablissement = Lycee;
    });
  }
  Cardinal Specialite(const String& ALibelle) {
    return Ligne(Base->XiSpecialite(), [&](sl::TypeSpecialite& s) {
      s.Libelle = ALibelle;
      s.NumeroOrientation = Generale;
    });
  }
  Cardinal Generale = 0, Vide = 0, Physique = 0, Maths = 0, Lycee = 0, College = 0, Paire = 0;
};

TEST_F(ParcoursOrientation, ThePathsSpecialtiesComeByNameWithTheCursorOnEachThenBack) {
  Base->XiOrientation()->AccederParNumero(Generale);
  Base->XiSpecialite()->AccederParNumero(Physique);
  std::vector<Cardinal> vues;
  EXPECT_FALSE(ParcourirSpecialitesDeLOrientationCourante([&] {
    vues.push_back(Base->XiSpecialite()->NumArticleCourant);
    return false;
  }));
  EXPECT_EQ(vues, (std::vector<Cardinal>{Maths, Physique}));
  EXPECT_EQ(Base->XiSpecialite()->NumArticleCourant, Physique);
  EXPECT_EQ(NombreSpecialitesDeLOrientation(Generale), 2u);
  EXPECT_EQ(NombreSpecialitesDeLOrientation(Vide), 0u);
  EXPECT_EQ(NombreSpecialitesDeLOrientation(999), 0u);
}

TEST_F(ParcoursOrientation, AWalkStopsOnTheFirstTrueAndAnswersTrue) {
  Base->XiSpecialite()->AccederParNumero(Maths);
  Base->XiEtablissement()->AccederParNumero(College);
  int appels = 0;
  EXPECT_TRUE(ParcourirEtablissementsDeLaSpecialiteCourante([&] {
    ++appels;
    return Base->XiEtablissement()->NumArticleCourant != 0;
  }));
  EXPECT_EQ(appels, 1);
  EXPECT_EQ(Base->XiEtablissement()->NumArticleCourant, College);
}

TEST_F(ParcoursOrientation, TheSchoolsOfThePairAndOfTheSpecialty) {
  const auto ecoles = [&](bool (*AParcours)(const TRappelParcours&)) {
    std::vector<Cardinal> r;
    AParcours([&] {
      r.push_back(Base->XiEtablissement()->NumArticleCourant);
      return false;
    });
    return r;
  };
  Base->XiRelationSpecialiteOption()->AccederParNumero(Paire);
  EXPECT_EQ(ecoles(&ParcourirEtablissementsDeLaRelationSpecialiteOptionCourante), std::vector<Cardinal>{Lycee});
  Base->XiSpecialite()->AccederParNumero(Maths);
  const auto deMaths = ecoles(&ParcourirEtablissementsDeLaSpecialiteCourante);
  EXPECT_EQ(deMaths.size(), 2u);
  Base->XiSpecialite()->AccederParNumero(Physique);
  EXPECT_TRUE(ecoles(&ParcourirEtablissementsDeLaSpecialiteCourante).empty());
  // No current path: nothing.
  Base->XiOrientation()->AccederParNumero(0);
  EXPECT_FALSE(ParcourirSpecialitesDeLOrientationCourante([] { return true; }));
}

}  // namespace
}  // namespace business::people::parcours_orientation_test

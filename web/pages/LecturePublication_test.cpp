#include "web/pages/LecturePublication.h"

#include <gtest/gtest.h>

#include <optional>

#include "business/people/EssaiBasePeople_test.h"
#include "web/pages/EssaiContexteAppel_test.h"
#include "web/pages/VlqHttpDonneesDivers.h"
#include "model/schoollife/EssaiPublication_test.h"

namespace web::pages::lecture_publication_test {

using model::schoollife::TypeHttpVariable;
using O = model::shared::TypeGenreOngletInternet;

class LecturePublication : public business::people::essai::TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    Servie.emplace(*Base);
  }
  Cardinal Noeud(Cardinal APere, const String& ANom, Cardinal AIndice,
                 TypeHttpVariable AType = TypeHttpVariable::TypeHttpCategorie, const String& AValeur = {}) {
    return model::schoollife::essai::NoeudPublication(TVlqHttpDivers::Table(*Base), APere, ANom, AIndice, AType,
                                                      AValeur, 0, true);
  }
  std::optional<web::pages::essai::TBaseServieEssai> Servie;
};

TEST_F(LecturePublication, TheGraphTabsNodeAndItsBooleansByIndex) {
  EXPECT_EQ(IdentOngletPublication(O::Onglet_GraphiqueResultat), 0u) << "no tree yet";
  const Cardinal onglets = Noeud(0, u"Onglets", 0);
  Noeud(onglets, u"Onglet", static_cast<Cardinal>(O::Onglet_Bulletin));
  const Cardinal graphe = Noeud(onglets, u"Onglet", static_cast<Cardinal>(O::Onglet_GraphiqueResultat));
  Noeud(graphe, u"Graphe", 0, TypeHttpVariable::TypeHttpBoolean, u"true");
  Noeud(graphe, u"Graphe", 3, TypeHttpVariable::TypeHttpBoolean, u"false");
  Noeud(graphe, u"Texte", 0, TypeHttpVariable::TypeHttpString, u"true");
  EXPECT_EQ(IdentOngletPublication(O::Onglet_GraphiqueResultat), graphe);
  const struct {
    const char16_t* nom;
    Cardinal indice;
    bool attendu;
  } cas[] = {
      {u"Graphe", 0, true},
      {u"Graphe", 3, false},
      {u"Graphe", 1, false},  // no such node
      {u"Texte", 0, false},   // not a Boolean
  };
  for (const auto& c : cas) EXPECT_EQ(ValeurBooleennePublication(graphe, c.nom, c.indice), c.attendu) << c.indice;
  EXPECT_FALSE(ValeurBooleennePublication(0, u"Graphe", 0));
}

}  // namespace web::pages::lecture_publication_test

// The remembered tab publication against the table's own answer, through
// the changes, emptyings and rollbacks that must make it forget.
#include "sessionweb/OngletsPublies.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "model/schoollife/EssaiPublication_test.h"
#include "objectdb/BaseXi.h"

namespace OngletsPublies_test {
namespace {

using core::Cardinal;
using model::schoollife::TXiPublicationSurInternet;
using model::schoollife::TypePublicationSurInternet;
using E = webserver::TypeGenreEspace;
using O = model::shared::TypeGenreOngletInternet;

class TBasePublication : public objectdb::TBaseXi {
 public:
  TBasePublication() : TBaseXi(0) { Construire(); }
  void InstancierTables() override { Table = Ajouter(std::make_unique<TXiPublicationSurInternet>()); }
  TXiPublicationSurInternet* Table;
};

Cardinal C(E AEspace) { return static_cast<Cardinal>(AEspace); }
Cardinal C(O AOnglet) { return static_cast<Cardinal>(AOnglet); }

class OngletsPublies : public ::testing::Test {
 protected:
  TXiPublicationSurInternet& T() { return *FBase.Table; }
  Cardinal Noeud(Cardinal APere, const core::String& ANom, Cardinal AIndice, Cardinal ARang = 0, bool APublie = false) {
    return model::schoollife::essai::NoeudPublication(T(), APere, ANom, AIndice,
                                                      webserver::TypeHttpVariable::TypeHttpCategorie, {}, ARang, APublie);
  }
  Cardinal Espace(E AEspace) { return Noeud(Noeud(0, u"Espace", C(AEspace)), u"Onglet", 0); }
  void Publier(Cardinal AIdent, bool APublie) {
    const Cardinal n = T().IdentEnNumero(AIdent);
    TypePublicationSurInternet r = T().Get(n);
    r.Publie = APublie;
    T().ModifierCS(n, r);
  }
  // Every asked pair answers as the table does; asked twice so that the
  // second answer is the remembered one.
  void Comparer(const char* AEtape) {
    for (const auto& [e, o] : kDemandes)
      for (int fois = 0; fois < 2; ++fois)
        EXPECT_EQ(sessionweb::OngletPublieMemorise(T(), e, o), T().GetOngletPublie(e, o))
            << AEtape << ": space " << C(e) << ", tab " << C(o);
  }
  const std::vector<std::pair<E, O>> kDemandes = {{E::Espace_Parent, O::Onglet_Vacances},
                                                 {E::Espace_Parent, O::Onglet_Agenda},
                                                 {E::Espace_Parent, O::Onglet_Menus},
                                                 {E::Espace_Eleve, O::Onglet_Vacances},
                                                 {E::Espace_Eleve, O::Onglet_Menus}};
  TBasePublication FBase;
};

TEST_F(OngletsPublies, FollowsEveryChangeOfTheTable) {
  Comparer("empty table");
  const Cardinal parent = Espace(E::Espace_Parent);
  Comparer("space without tabs");
  const Cardinal vacances = Noeud(parent, u"Onglet", C(O::Onglet_Vacances), 1, true);
  const Cardinal agenda = Noeud(parent, u"Onglet", C(O::Onglet_Agenda), 2, false);
  ASSERT_TRUE(sessionweb::OngletPublieMemorise(T(), E::Espace_Parent, O::Onglet_Vacances));
  ASSERT_FALSE(sessionweb::OngletPublieMemorise(T(), E::Espace_Parent, O::Onglet_Agenda));
  Comparer("created");

  Publier(vacances, false);
  Publier(agenda, true);
  EXPECT_FALSE(sessionweb::OngletPublieMemorise(T(), E::Espace_Parent, O::Onglet_Vacances));
  EXPECT_TRUE(sessionweb::OngletPublieMemorise(T(), E::Espace_Parent, O::Onglet_Agenda));
  Comparer("modified");

  // A tab that was asked about while missing.
  ASSERT_NE(Noeud(parent, u"Onglet", C(O::Onglet_Menus), 3, true), 0u);
  EXPECT_TRUE(sessionweb::OngletPublieMemorise(T(), E::Espace_Parent, O::Onglet_Menus));
  Comparer("created after being asked");

  T().DetruireCS(T().IdentEnNumero(agenda));
  EXPECT_FALSE(sessionweb::OngletPublieMemorise(T(), E::Espace_Parent, O::Onglet_Agenda));
  Comparer("deleted");

  T().Vider();
  EXPECT_FALSE(sessionweb::OngletPublieMemorise(T(), E::Espace_Parent, O::Onglet_Menus));
  Comparer("emptied");
}

TEST_F(OngletsPublies, ForgetsWhatARolledBackLevelChanged) {
  const Cardinal eleve = Espace(E::Espace_Eleve);
  const Cardinal menus = Noeud(eleve, u"Onglet", C(O::Onglet_Menus), 1, false);
  Comparer("before");
  {
    objectdb::TypeTransactionBaseXi t = objectdb::TBaseXi::InitTransaction(FBase);
    Publier(menus, true);
    Noeud(eleve, u"Onglet", C(O::Onglet_Vacances), 2, true);
    EXPECT_TRUE(sessionweb::OngletPublieMemorise(T(), E::Espace_Eleve, O::Onglet_Menus));
    EXPECT_TRUE(sessionweb::OngletPublieMemorise(T(), E::Espace_Eleve, O::Onglet_Vacances));
    Comparer("inside the level");
    t.Rollback();
  }
  EXPECT_FALSE(sessionweb::OngletPublieMemorise(T(), E::Espace_Eleve, O::Onglet_Menus));
  EXPECT_FALSE(sessionweb::OngletPublieMemorise(T(), E::Espace_Eleve, O::Onglet_Vacances));
  Comparer("rolled back");
}

// Each table answers from its own memory, whichever was asked last, and a
// table freed with its memory leaves none behind for the next one.
TEST(OngletsPubliesTables, EachTableAnswersForItself) {
  const auto publie = [](TBasePublication& ABase, bool APublie) {
    const Cardinal espace = model::schoollife::essai::NoeudPublication(
        *ABase.Table, model::schoollife::essai::NoeudPublication(*ABase.Table, 0, u"Espace", C(E::Espace_Parent)),
        u"Onglet", 0);
    model::schoollife::essai::NoeudPublication(*ABase.Table, espace, u"Onglet", C(O::Onglet_Vacances),
                                               webserver::TypeHttpVariable::TypeHttpCategorie, {}, 1, APublie);
  };
  TBasePublication oui;
  publie(oui, true);
  for (int tour = 0; tour < 3; ++tour) {
    auto non = std::make_unique<TBasePublication>();
    publie(*non, false);
    for (int fois = 0; fois < 2; ++fois) {
      EXPECT_TRUE(sessionweb::OngletPublieMemorise(*oui.Table, E::Espace_Parent, O::Onglet_Vacances)) << tour;
      EXPECT_FALSE(sessionweb::OngletPublieMemorise(*non->Table, E::Espace_Parent, O::Onglet_Vacances)) << tour;
    }
  }
}

}  // namespace
}  // namespace OngletsPublies_test

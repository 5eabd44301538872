// The upkeep of the course table over a product base: the diary entries of
// courses without weeks or outside them, the removal of the courses without
// weeks and of those of a half-day, through a course service double that
// notes what it is asked and carries the deletions out.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "business/assessment/BaseVlqCourante.h"
#include "business/assessment/VlqCours.h"
#include "model/contracts/ServicesNuls.h"
#include "model/params/ParametresQdr_Grille.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/schoollife/TableVlq_CahierDeTexte.h"
#include "platform/ContexteProcessus.h"

namespace business::assessment::gestion_cours_test {
namespace {

namespace as = model::assessment;
namespace mc = model::contracts;
using core::TRef;
using model::queries::essai::Ligne;
using R = TRef<core::IResultat>;

class TCoursEssai : public core::TObjetInterfacable, public mc::TServiceCoursNul {
 public:
  explicit TCoursEssai(as::TXiCours& ATable) : core::TObjetInterfacable(false), FTable(ATable) {}
  R Supprimer(Cardinal ANumero) override {
    Appels.push_back("Supprimer " + std::to_string(ANumero));
    if (Refuser) throw std::runtime_error("refused");
    FTable.DetruireArticle(ANumero);
    return {};
  }
  R SupprimerTableau(const TCardinalDynArray& ATableau, objectdb::TypeOptionOperationTableau) override {
    Appels.push_back("SupprimerTableau " + std::to_string(ATableau.size()));
    return {};
  }
  std::vector<std::string> Appels;
  bool Refuser = false;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceCours>(this, AIID, AObjet) || TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  as::TXiCours& FTable;
};

class GestionCours : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ReinitialiserContexteProcessus();
    auto proxy = core::CreerRef<objectdb::TProxyServiceInvocable>(mc::IServiceCours::IID);
    proxy->SetServiceImpl(TRef<core::IInterface>(static_cast<mc::IServiceCours*>(&Service)));
    Liste.SetProxy(mc::IServiceCours::IID, TRef<objectdb::IProxyServiceInvocable>(proxy));
    model::queries::TContexteBaseCourante::Recenser(*Base);
    model::queries::TContexteBaseCourante::RangBaseCourante() = 0;
    // 20 places a day, the afternoon from place 10.
    auto& g = *Base->ParametresGrille();
    g.Initialiser();
    auto demi = g.DemiPension();
    demi.FFinDemiPension = 10;
    g.InitialiserDemiPension(demi);
    g.SetPlacesParSequence(1);
    g.SetSequencesParJour(20);
    TBaseVlq v;
    v.Cours = Base->XiCours();
    v.Grille = Base->ParametresGrille();
    v.Proxies = &Liste;
    InstallerBaseVlq(v);
  }
  void TearDown() override {
    InstallerBaseVlq({});
    model::queries::TContexteBaseCourante::Retirer(*Base);
    Liste.Vider();
    platform::ReinitialiserContexteProcessus();
  }
  Cardinal Cours(Cardinal APlace, Cardinal ADuree, const TypeDomaine& ASemaines = TypeDomaine::Plein()) {
    return Ligne(Base->XiCours(), [&](as::TypeCours& c) {
      c.Place = APlace;
      c.Duree = ADuree;
      c.DomaineCours = ASemaines;
    });
  }
  Cardinal Cahier(Cardinal ACours, std::initializer_list<Integer> ASemaines) {
    return Ligne(Base->XiCahierDeTexte(), [&](model::schoollife::TypeCahierDeTexte& c) {
      c.NumeroCours = ACours;
      for (Integer w : ASemaines) c.Domaine.Inclure(w);
    });
  }
  std::string Supprime(Cardinal ANumero) { return "Supprimer " + std::to_string(ANumero); }

  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
  objectdb::TListeProxiesServicesInvocables Liste{false};
  TCoursEssai Service{*Base->XiCours()};
};

TEST_F(GestionCours, TheCoursesOfAHalfDayAreThoseOverlappingItsPlaces) {
  ASSERT_EQ(Base->ParametresGrille()->PlacesParJour(), 20u);
  ASSERT_EQ(Base->ParametresGrille()->PlaceDemiJournee(), 10u);
  // Day 1's afternoon is places 30 to 39.
  const Cardinal chevauche = Cours(28, 3), dedans = Cours(35, 1), fin = Cours(39, 4);
  Cours(40, 2);
  const Cardinal avant = Cours(25, 5);  // ends on 29, in the morning
  const Cardinal matin = Cours(20, 2);
  SupprimerLesCoursDeLaDemiJournee(1, 1);
  EXPECT_EQ(Service.Appels, (std::vector<std::string>{Supprime(chevauche), Supprime(dedans), Supprime(fin)}));
  Service.Appels.clear();
  SupprimerLesCoursDeLaDemiJournee(1, 2);
  EXPECT_TRUE(Service.Appels.empty()) << "no such half-day";
  SupprimerLesCoursDeLaDemiJournee(1, 0);
  EXPECT_EQ(Service.Appels, (std::vector<std::string>{Supprime(avant), Supprime(matin)}));
}

TEST_F(GestionCours, TheDiaryEntriesOfCoursesWithoutWeeksOrOutsideThemAreListedOnceSorted) {
  const Cardinal sansSemaines = Cours(1, 1, TypeDomaine::Vide());
  TypeDomaine semaines;
  semaines.InclurePlage(3, 5);
  const Cardinal avecSemaines = Cours(2, 1, semaines);
  const Cardinal a = Cahier(sansSemaines, {4});
  const Cardinal dedans = Cahier(avecSemaines, {4});
  const Cardinal dehors = Cahier(avecSemaines, {9});
  const Cardinal b = Cahier(sansSemaines, {});
  (void)dedans;
  TTableauIndices t;
  t.AjouterUnIndice(dehors);  // already there: kept once
  TGestionCours::RechercheCahiersDeTextesAssociesADesCoursSansDomaine(t);
  TCardinalDynArray attendu{a, dehors, b};
  std::sort(attendu.begin(), attendu.end());
  EXPECT_EQ(t.Items(), attendu);
}

TEST_F(GestionCours, CoursesWithoutWeeksAreDeletedOneByOneAndTheArrayWrapperCallsNothingForNone) {
  const Cardinal vide1 = Cours(1, 1, TypeDomaine::Vide());
  const Cardinal garde = Cours(2, 1);
  const Cardinal vide2 = Cours(3, 1, TypeDomaine::Vide());
  TGestionCours::NettoyerLesCoursSansDomaine();
  EXPECT_EQ(Service.Appels, (std::vector<std::string>{Supprime(vide1), Supprime(vide2)}));
  EXPECT_TRUE(Base->XiCours()->Existe(garde));
  Service.Appels.clear();
  EXPECT_TRUE(SupprimerTableauCours({}));
  EXPECT_TRUE(Service.Appels.empty());
  EXPECT_TRUE(SupprimerTableauCours({garde}));
  EXPECT_EQ(Service.Appels, (std::vector<std::string>{"SupprimerTableau 1"}));
  Service.Refuser = true;
  EXPECT_FALSE(SupprimerCours(garde)) << "an exception becomes false";
  EXPECT_TRUE(Base->XiCours()->Existe(garde));
}

}  // namespace
}  // namespace business::assessment::gestion_cours_test

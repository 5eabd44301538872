#include "app/ListeNetBases.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "objectdb/ControleBase.h"
#include "objectdb/NetFormatter.h"

namespace app {
namespace {

using core::Cardinal;
using core::String;

class TBaseXiVide : public objectdb::TBaseXi {
 public:
  using objectdb::TBaseXi::TBaseXi;
  void InstancierTables() override {}
};

class TListeFormatsVide : public objectdb::TListeNetFormatterClass {
 protected:
  void InitialiserFormatters() override {}
};

// Makes empty pairs and counts what it is told.
class TInstanciateurTest : public TCustomInstanciateurBase {
 public:
  void InstancierBase(Cardinal rang, std::unique_ptr<objectdb::TBaseXi>& x, TNetBaseDetenue& n) override {
    ++FCreations;
    x = std::make_unique<TBaseXiVide>(rang);
    n = core::Creer<objectdb::TNetBase>(
        +[](objectdb::TNetBase* b) { return std::make_unique<objectdb::TNetControleBase>(b, u".vlq"); },
        core::CreerRef<TListeFormatsVide>(), rang);
  }
  int FCreations = 0;
};

class ListeNetBasesTest : public ::testing::Test {
 protected:
  void TearDown() override { FListe.Vider(); }
  // Declared first: the list announces to it up to its own end.
  std::vector<std::pair<TypeEvenementListeBases, core::Integer>> FAnnonces;
  TListeNetBases FListe;
  core::TRef<TInstanciateurTest> FFabrique = core::CreerRef<TInstanciateurTest>();
};

TEST_F(ListeNetBasesTest, ARankIsMadeOnDemandByTheFactoryAndLinked) {
  FListe.AjouterAuditeur([this](TypeEvenementListeBases e, core::Integer r) { FAnnonces.emplace_back(e, r); });
  EXPECT_EQ(FListe.GetNetBase(2), nullptr);  // no factory: nothing made
  EXPECT_EQ(FListe.GetNetBase(-1, FFabrique.Get()), nullptr);
  objectdb::TNetBase* b = FListe.GetNetBase(2, FFabrique.Get());
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->GetRangBase(), 2u);
  EXPECT_EQ(b->GetBaseXi(), FListe.GetBaseXi(2));
  EXPECT_EQ(FListe.GetBaseXi(2)->RangBase(), 2u);
  EXPECT_EQ(FListe.GetNetBase(2, FFabrique.Get()), b);  // made once
  EXPECT_EQ(FFabrique->FCreations, 1);
  EXPECT_EQ(FListe.Nombre(), 3);
  EXPECT_EQ(FListe.RangLibre(), 0);
  EXPECT_TRUE(FListe.NetBaseAssignee(2));
  EXPECT_FALSE(FListe.NetBaseAssignee(1));
  EXPECT_FALSE(FListe.NetBaseChargee(2));  // made, not loaded
  FListe.GetNetBase(0, FFabrique.Get());
  FListe.GetNetBase(1, FFabrique.Get());
  EXPECT_EQ(FListe.RangLibre(), 3);
  FListe.FreeNetBase(1);
  EXPECT_EQ(FListe.GetNetBase(1), nullptr);
  EXPECT_EQ(FListe.GetBaseXi(1), nullptr);
  EXPECT_EQ(FListe.RangLibre(), 1);
  FListe.FreeNetBase(1);  // an empty rank: nothing
  FListe.FreeNetBase(7);
  using E = TypeEvenementListeBases;
  const std::vector<std::pair<E, core::Integer>> attendu{
      {E::ELB_AjoutCreation, 2}, {E::ELB_AjoutCreation, 0}, {E::ELB_AjoutCreation, 1}, {E::ELB_Suppression, 1}};
  EXPECT_EQ(FAnnonces, attendu);
}

TEST_F(ListeNetBasesTest, FileNameAndFolderOfABase) {
  objectdb::TNetBase* b = FListe.GetNetBase(0, FFabrique.Get());
  String rep;
  EXPECT_EQ(FListe.NomFichierNetBase(0), u"");
  EXPECT_FALSE(FListe.RepertoireNetBase(0, rep));
  ASSERT_TRUE(b->SetNomBase(u"/var/lib/quorvel/Lycee.vlq", true));
  EXPECT_EQ(FListe.NomFichierNetBase(0), u"Lycee.vlq");
  ASSERT_TRUE(FListe.RepertoireNetBase(0, rep));
  EXPECT_EQ(rep, u"/var/lib/quorvel/");
  EXPECT_EQ(FListe.NomFichierNetBase(4), u"");
}

TEST_F(ListeNetBasesTest, OnlyTheBaseOfRankZeroIsPublishedAndOnlyOneAtATime) {
  EXPECT_THROW(TCustomInstanciateurBase::NetBasePubliee(), std::logic_error);
  objectdb::TNetBase* simulation = FListe.GetNetBase(3, FFabrique.Get());
  EXPECT_EQ(TCustomInstanciateurBase::NetBasePublieeOuNil(), nullptr);
  objectdb::TNetBase* principale = FListe.GetNetBase(0, FFabrique.Get());
  EXPECT_EQ(&TCustomInstanciateurBase::NetBasePubliee(), principale);
  // Loading the published base again from the stream changes nothing; a
  // simulation is never published.
  FFabrique->SurChargementDepuisStream(*principale);
  FFabrique->SurChargementDepuisStream(*simulation);
  EXPECT_EQ(&TCustomInstanciateurBase::NetBasePubliee(), principale);
  FFabrique->SurFermetureBase(*simulation);
  EXPECT_EQ(&TCustomInstanciateurBase::NetBasePubliee(), principale);
  FFabrique->SurFermetureBase(*principale);
  EXPECT_EQ(TCustomInstanciateurBase::NetBasePublieeOuNil(), nullptr);
  FFabrique->SurChargementDepuisStream(*principale);
  EXPECT_EQ(&TCustomInstanciateurBase::NetBasePubliee(), principale);

  // A second list's base of rank 0 cannot be published beside it, and is not kept.
  TListeNetBases autre;
  try {
    autre.GetNetBase(0, FFabrique.Get());
    ADD_FAILURE() << "two published bases";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Impossible de publier deux bases");
  }
  EXPECT_FALSE(autre.NetBaseAssignee(0));
  FListe.FreeNetBase(0);
  EXPECT_EQ(TCustomInstanciateurBase::NetBasePublieeOuNil(), nullptr);
  EXPECT_NE(autre.GetNetBase(0, FFabrique.Get()), nullptr);
  EXPECT_NE(TCustomInstanciateurBase::NetBasePublieeOuNil(), nullptr);
}

}  // namespace
}  // namespace app

#include "core/DictionnaireExtensions.h"

#include <gtest/gtest.h>

#include <cctype>

#include "core/MetaInfo.h"

namespace core {
namespace {

constexpr TGUID G1 = GuidDe("{00000001-0000-0000-0000-000000000000}");
constexpr TGUID G2 = GuidDe("{00000002-0000-0000-0000-000000000000}");
constexpr TGUID G3 = GuidDe("{00000003-0000-0000-0000-000000000000}");
constexpr TGUID G4 = GuidDe("{00000004-0000-0000-0000-000000000000}");

class TServiceTest : public TObjetInterfacable {
 public:
  explicit TServiceTest(bool* ADetruit) : TObjetInterfacable(true), FDetruit(ADetruit) {}
  ~TServiceTest() override { *FDetruit = true; }

 private:
  bool* FDetruit;
};

TEST(DictionnaireExtensions, RegistrationAndDuplicate) {
  TDictionnaireExtensions d;
  EXPECT_FALSE(d.GetExtension(G1));
  bool detruit = false;
  TRef<TServiceTest> s = CreerRef<TServiceTest>(&detruit);
  bool detruit2 = false;
  TRef<TServiceTest> autre = CreerRef<TServiceTest>(&detruit2);
  d.AjouterExtension(G1, s.Get());
  EXPECT_EQ(s->CompteurReferences(), 2);
  EXPECT_THROW(d.AjouterExtension(G1, autre.Get()), EDoublonsNonAutorises);
  EXPECT_EQ(d.GetExtension(G1).Get(), static_cast<IInterface*>(s.Get()));  // the first stays
  EXPECT_EQ(autre->CompteurReferences(), 1);
  d.SupprimerExtension(G4);  // unregistered: nothing
  EXPECT_EQ(d.NombreExtensions(), 1);
  s.Reset();
  EXPECT_FALSE(detruit);
  d.ViderExtensions();
  EXPECT_TRUE(detruit);
}

TEST(DictionnaireExtensions, RemovingAGuidRemovesEveryPairOfTheInterface) {
  bool detruit = false, detruitAutre = false;  // outlive the dictionary that frees the services
  TDictionnaireExtensions d;
  TRef<TServiceTest> s = CreerRef<TServiceTest>(&detruit);
  TRef<TServiceTest> autre = CreerRef<TServiceTest>(&detruitAutre);
  d.AjouterExtension({G1, G2, G3}, s.Get());
  d.AjouterExtension(G4, autre.Get());
  EXPECT_EQ(s->CompteurReferences(), 4);
  d.SupprimerExtension(G2);
  EXPECT_EQ(s->CompteurReferences(), 1);  // released once per pair
  for (const TGUID& g : {G1, G2, G3}) EXPECT_FALSE(d.GetExtension(g));
  EXPECT_TRUE(d.GetExtension(G4));
  EXPECT_EQ(d.NombreExtensions(), 1);

  // The array form stops at the first duplicate, keeping those before it.
  d.AjouterExtension(G1, autre.Get());
  EXPECT_THROW(d.AjouterExtension({G2, G1, G3}, s.Get()), EDoublonsNonAutorises);
  EXPECT_TRUE(d.GetExtension(G2));
  EXPECT_FALSE(d.GetExtension(G3));
}

TEST(DictionnaireExtensions, SingletonRecreatedAfterFinalisation) {
  bool detruit = false;
  TRef<TServiceTest> s = CreerRef<TServiceTest>(&detruit);
  TSingletonDictionnaireExtensions::AjouterExtension(G1, s.Get());
  EXPECT_EQ(TSingletonDictionnaireExtensions::GetExtension(G1).Get(), static_cast<IInterface*>(s.Get()));
  EXPECT_TRUE(TClasseFinalisable::EstEnregistree(&TSingletonDictionnaireExtensions::Finaliser));
  TSingletonDictionnaireExtensions::Finaliser();
  EXPECT_EQ(s->CompteurReferences(), 1);
  EXPECT_FALSE(TSingletonDictionnaireExtensions::GetExtension(G1));
  TSingletonDictionnaireExtensions::ViderExtensions();
}

TEST(FactoryGUID, TextOf38UpperCaseCharacters) {
  const String a = TKxFactoryGUID::CreateGUID();
  const String b = TKxFactoryGUID::CreateGUID();
  ASSERT_EQ(a.size(), 38u);
  EXPECT_EQ(a.front(), u'{');
  EXPECT_EQ(a.back(), u'}');
  for (size_t i = 1; i < 37; ++i) {
    const char16_t c = a[i];
    if (i == 9 || i == 14 || i == 19 || i == 24)
      EXPECT_EQ(c, u'-');
    else
      EXPECT_TRUE((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F')) << "position " << i;
  }
  EXPECT_NE(a, b);
  EXPECT_FALSE(TKxFactoryGUID::CreateTGUID().EstNul());
}

class TReferencementTemoin : public TReferencementMutuelDInterfaces {
 public:
  explicit TReferencementTemoin(bool* ADetruit) : FDetruit(ADetruit) {}
  ~TReferencementTemoin() override { *FDetruit = true; }

 private:
  bool* FDetruit;
};

TEST(LiensInterfaces, ALinkLivesWhileItIsHeld) {
  bool registreDetruit = false;
  auto* r = Creer<TReferencementTemoin>(&registreDetruit).release();
  TRef<ILienInterfaces> a = r->GetLien(G1);
  EXPECT_EQ(r->GetNombreLiens(), 1);
  EXPECT_FALSE(a->GetSource());
  {
    TRef<ILienInterfaces> temporaire = r->GetLien(G2);
    EXPECT_EQ(r->GetNombreLiens(), 2);
    EXPECT_EQ(r->GetLien(G2), temporaire);  // the same link while held
  }
  EXPECT_EQ(r->GetNombreLiens(), 1);
  EXPECT_THROW(r->SetLien(G1, a.Get()), EDoublonsNonAutorises);
  EXPECT_FALSE(registreDetruit);
  a.Reset();
  EXPECT_TRUE(registreDetruit);  // the last link frees the registry
}

TEST(LiensInterfaces, TwoObjectsJoinWithoutACycle) {
  bool dx = false, dy = false;
  TRef<TServiceTest> x = CreerRef<TServiceTest>(&dx);
  TRef<TServiceTest> y = CreerRef<TServiceTest>(&dy);
  auto* r = Creer<TReferencementMutuelDInterfaces>().release();
  TRef<ILienInterfaces> lienA = r->GetLien(G1);
  lienA->SetSource(x.Get());
  TRef<ILienInterfaces> lienB = r->GetLien(G2);
  lienB->SetSource(y.Get());
  EXPECT_EQ(x->CompteurReferences(), 1);  // the source is not counted
  EXPECT_EQ(lienA->GetSourceLien(G2).Get(), static_cast<IInterface*>(y.Get()));
  lienB->SetSourceLien(G1, y.Get());
  EXPECT_EQ(lienA->GetSource().Get(), static_cast<IInterface*>(y.Get()));
  x.Reset();
  EXPECT_TRUE(dx);
  lienA.Reset();
  lienB.Reset();
  y.Reset();
  EXPECT_TRUE(dy);
}

}  // namespace
}  // namespace core

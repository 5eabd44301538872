#include "core/ListeCha.h"

#include <gtest/gtest.h>

#include <string>

namespace core {
namespace {

// The data pointers of the list, read from head to tail and back.
std::string Lire(const T_Liste* l) {
  std::string avant, arriere;
  for (const T_Element* e = l->Tete; e; e = e->Suivant) avant += *static_cast<const char*>(e->InfoElement);
  for (const T_Element* e = l->Queue; e; e = e->Precedent) arriere.insert(arriere.begin(), *static_cast<const char*>(e->InfoElement));
  EXPECT_EQ(avant, arriere);
  return avant;
}

class ListeChaTest : public ::testing::Test {
 protected:
  void SetUp() override { l = CreerListe(); }
  void TearDown() override {
    DetruireListe(l);
    EXPECT_EQ(l, nullptr);
  }
  T_Element* E(char& c) {
    T_Element* e = CreerElement();
    e->InfoElement = &c;
    return e;
  }
  T_Liste* l = nullptr;
  char a = 'a', b = 'b', c = 'c', d = 'd';
};

TEST_F(ListeChaTest, InsertionAtPositions) {
  struct Cas {
    Integer position;
    char* donnee;
    const char* attendu;
  } cas[] = {
      {1, &a, "a"},   // empty list: head and tail
      {5, &b, "ab"},  // shorter list: after the tail
      {2, &c, "acb"}, // between the two
      {0, &d, "dacb"},
  };
  for (const auto& k : cas) {
    InsererElement(E(*k.donnee), k.position, l);
    EXPECT_EQ(Lire(l), k.attendu);
  }
  EXPECT_EQ(NombreElements(l), 4);
  EXPECT_EQ(NiemeElement(-3, l), l->Tete);
  EXPECT_EQ(NiemeElement(9, l), nullptr);
}

TEST_F(ListeChaTest, RemovalExtractionAndPosition) {
  for (char* x : {&a, &b, &c}) InsererElement(E(*x), 99, l);
  T_Liste* autre = CreerListe();
  T_Element* etranger = E(d);
  InsererElement(etranger, 1, autre);
  EXPECT_EQ(PositionElement(etranger, l), 0);
  ExtraireElement(etranger, l);  // not in it: nothing
  EXPECT_EQ(Lire(l), "abc");
  EXPECT_EQ(NombreElements(autre), 1);

  T_Element* milieu = RetirerElement(2, l);
  ASSERT_NE(milieu, nullptr);
  EXPECT_EQ(milieu->InfoElement, &b);
  EXPECT_EQ(milieu->Suivant, nullptr);
  EXPECT_EQ(Lire(l), "ac");
  EXPECT_EQ(RetirerElement(3, l), nullptr);
  DetruireElement(milieu, l);

  T_Element* queue = l->Queue;
  EXPECT_EQ(PositionElement(queue, l), 2);
  DetruireElement(queue, l);
  EXPECT_EQ(Lire(l), "a");
  EXPECT_EQ(l->Queue, l->Tete);
  DetruireListe(autre);
}

}  // namespace
}  // namespace core

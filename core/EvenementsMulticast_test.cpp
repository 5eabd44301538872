#include "core/EvenementsMulticast.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace core {
namespace {

using TEvenementTexte = TMethode<struct TEvenementTexteTag, void(std::string&)>;
using TAutreEvenement = TMethode<struct TAutreEvenementTag, void(std::string&)>;

struct TAbonne {
  explicit TAbonne(char ANom) : FNom(ANom) {}
  void Sur(std::string& AJournal) {
    AJournal += FNom;
    if (FAction) FAction();
  }
  TEvenementTexte Methode() { return TEvenementTexte::De<&TAbonne::Sur>(this); }
  char FNom;
  std::function<void()> FAction;
};

TEST(EvenementMulticast, CallsInOrderAndDuplicates) {
  TMulticastEvent<TEvenementTexte> e;
  std::string j;
  e.Invoke(j);  // nobody subscribed
  EXPECT_EQ(j, "");
  TAbonne a('a'), b('b');
  e.Add(a.Methode());
  e.Add(b.Methode());
  e.Add(a.Methode());
  e.Invoke(j);
  EXPECT_EQ(j, "aba");
  EXPECT_EQ(e.Remove(a.Methode()), 0);
  j.clear();
  e(j);
  EXPECT_EQ(j, "ba");
  TAbonne c('c');
  EXPECT_EQ(e.Remove(c.Methode()), -1);
  EXPECT_EQ(e.IndexOf(a.Methode()), 1);
  EXPECT_EQ(e.IndexOf(c.Methode()), -1);
}

TEST(EvenementMulticast, NestedDeactivation) {
  TMulticastEvent<TEvenementTexte> e;
  TAbonne a('a');
  e.Add(a.Methode());
  std::string j;
  e.Disable();
  e.Disable();
  e.Enable();
  e.Invoke(j);
  EXPECT_EQ(j, "");
  e.Enable();
  e.Invoke(j);
  EXPECT_EQ(j, "a");
  e.Enable();  // below 0: firing is allowed
  e.Invoke(j);
  EXPECT_EQ(j, "aa");
}

TEST(EvenementMulticast, UnsubscribingDuringAFiring) {
  struct Cas {
    const char* nom;
    int qui;        // the handler that acts: 0 = a, 1 = b
    int retire;     // the handler it removes
    const char* attendu;
  } cas[] = {
      {"a se retire: b et c restent appeles", 0, 0, "abc"},
      {"a retire b, pas encore appele", 0, 1, "ac"},
      {"b retire a, deja appele", 1, 0, "abc"},
      {"b retire c, le dernier", 1, 2, "ab"},
  };
  for (const auto& k : cas) {
    TMulticastEvent<TEvenementTexte> e;
    TAbonne ab[3] = {TAbonne('a'), TAbonne('b'), TAbonne('c')};
    for (auto& x : ab) e.Add(x.Methode());
    ab[k.qui].FAction = [&] { e.Remove(ab[k.retire].Methode()); };
    std::string j;
    EXPECT_NO_THROW(e.Invoke(j)) << k.nom;
    EXPECT_EQ(j, k.attendu) << k.nom;
    EXPECT_EQ(e.Count(), 2) << k.nom;
  }
}

TEST(EvenementMulticast, SubscribingDuringAFiringWaitsForTheNext) {
  TMulticastEvent<TEvenementTexte> e;
  TAbonne a('a'), n('n');
  a.FAction = [&] { e.Add(n.Methode()); a.FAction = nullptr; };
  e.Add(a.Methode());
  std::string j;
  e.Invoke(j);
  EXPECT_EQ(j, "a");
  e.Invoke(j);
  EXPECT_EQ(j, "aan");
}

TEST(EvenementMulticast, AnExceptionStopsTheFiring) {
  TMulticastEvent<TEvenementTexte> e;
  TAbonne a('a'), b('b');
  a.FAction = [] { throw std::runtime_error("x"); };
  e.Add(a.Methode());
  e.Add(b.Methode());
  std::string j;
  EXPECT_THROW(e.Invoke(j), std::runtime_error);
  EXPECT_EQ(j, "a");
}

TEST(GestionnaireEvenementsMulticast, OneEventPerType) {
  TMulticastEventsManager m;
  auto& e1 = m.Event<TEvenementTexte>();
  auto& e2 = m.Event<TEvenementTexte>();
  auto& e3 = m.Event<TAutreEvenement>();
  EXPECT_EQ(&e1, &e2);
  EXPECT_NE(static_cast<void*>(&e1), static_cast<void*>(&e3));
}

}  // namespace
}  // namespace core

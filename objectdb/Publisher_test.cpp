#include <gtest/gtest.h>

#include "objectdb/Publisher.h"

namespace objectdb::publisher_test {
namespace {

// Records what each subscriber heard, as "name:remaining/path".
struct Ecouteur {
  std::vector<std::string>* Journal;
  std::string Nom;
  void Surveiller(TPublisher&, const TypeCheminEvenement& reste, void*) {
    std::string t = Nom + ":";
    for (size_t i = 0; i < reste.size(); ++i) t += (i ? "/" : "") + std::string(reste[i].begin(), reste[i].end());
    Journal->push_back(t);
  }
  TypeCallbackNotification Callback() { return CallbackDe<&Ecouteur::Surveiller>(this); }
};

class PublisherTest : public ::testing::Test {
 protected:
  std::vector<std::string> journal;
  Ecouteur racine{&journal, "racine"}, xics{&journal, "xics"}, table{&journal, "table"}, op{&journal, "op"},
      exact{&journal, "exact"}, autre{&journal, "autre"};
  TPublisherStd p;
  const TypeCheminEvenement evt{u"XICS", u"TEleve", u"ApresModification", u"12"};
};

TEST_F(PublisherTest, DeepestNodeFirstThenEachAncestorWithItsRemainder) {
  p.AbonnerATout(racine.Callback());
  p.Abonner({u"XICS"}, xics.Callback());
  p.Abonner({u"XICS", u"TEleve"}, table.Callback());
  p.Abonner({u"XICS", u"TEleve", u"ApresModification"}, op.Callback());
  p.Abonner(evt, exact.Callback());
  p.Abonner({u"XICS", u"TClasse"}, autre.Callback());
  p.Notifier(evt);
  EXPECT_EQ(journal, (std::vector<std::string>{"exact:", "op:12", "table:ApresModification/12",
                                               "xics:TEleve/ApresModification/12",
                                               "racine:XICS/TEleve/ApresModification/12"}));
  journal.clear();
  // Missing intermediate nodes are skipped.
  p.Notifier({u"XICS", u"TProf", u"ApresCreation", u"3"});
  EXPECT_EQ(journal, (std::vector<std::string>{"xics:TProf/ApresCreation/3", "racine:XICS/TProf/ApresCreation/3"}));
}

TEST_F(PublisherTest, SubscribingTwiceIsRefusedAndHeardOnce) {
  EXPECT_TRUE(p.Abonner({u"XICS"}, xics.Callback()));
  EXPECT_FALSE(p.Abonner({u"XICS"}, xics.Callback()));
  EXPECT_TRUE(p.Abonner({u"XICS"}, table.Callback()));  // same method, other object
  p.Notifier({u"XICS"});
  EXPECT_EQ(journal.size(), 2u);
}

TEST_F(PublisherTest, UnsubscribingRemovesEmptyNodes) {
  p.Abonner({u"XICS", u"TEleve"}, table.Callback());
  EXPECT_FALSE(p.Desabonner({u"XICS"}, table.Callback()));
  EXPECT_TRUE(p.Desabonner({u"XICS", u"TEleve"}, table.Callback()));
  EXPECT_EQ(p.Noeud({u"XICS", u"TEleve"}), nullptr);
  EXPECT_EQ(p.Noeud({u"XICS"}), nullptr);
  EXPECT_TRUE(p.Racine().FSuffixes.empty());
}

TEST_F(PublisherTest, SwitchingOffSilencesEverythingBelow) {
  p.Abonner({u"XICS"}, xics.Callback());
  p.Abonner(evt, exact.Callback());
  p.ActivationEvenement({u"XICS", u"TEleve"}, false);
  p.Notifier(evt);
  p.Notifier({u"XICS", u"TEleve"});
  EXPECT_TRUE(journal.empty());
  p.Notifier({u"XICS", u"TClasse", u"ApresCreation", u"1"});
  EXPECT_EQ(journal, (std::vector<std::string>{"xics:TClasse/ApresCreation/1"}));
  p.ActivationEvenement({u"XICS", u"TEleve"}, true);
  journal.clear();
  p.Notifier(evt);
  EXPECT_EQ(journal.size(), 2u);
}

TEST_F(PublisherTest, UnsubscribingDuringANotificationIsSafe) {
  // The first subscriber removes itself and the second; both were listed
  // when the node started, so both still hear this event, and the emptied
  // node goes only after the notification.
  struct Retireur {
    TPublisher* P;
    TypeCallbackNotification Moi, Autre;
    int Appels = 0;
    void Surveiller(TPublisher&, const TypeCheminEvenement&, void*) {
      ++Appels;
      P->Desabonner({u"XICS", u"T"}, Moi);
      P->Desabonner({u"XICS", u"T"}, Autre);
    }
  } retireur{&p, {}, {}};
  retireur.Moi = CallbackDe<&Retireur::Surveiller>(&retireur);
  retireur.Autre = table.Callback();
  p.Abonner({u"XICS", u"T"}, retireur.Moi);
  p.Abonner({u"XICS", u"T"}, table.Callback());
  p.Abonner({u"XICS"}, xics.Callback());
  p.Notifier({u"XICS", u"T", u"ApresCreation"});
  EXPECT_EQ(retireur.Appels, 1);
  EXPECT_EQ(journal, (std::vector<std::string>{"table:ApresCreation", "xics:T/ApresCreation"}));
  EXPECT_EQ(p.Noeud({u"XICS", u"T"}), nullptr);
  journal.clear();
  p.Notifier({u"XICS", u"T"});
  EXPECT_EQ(retireur.Appels, 1);
  EXPECT_EQ(journal, (std::vector<std::string>{"xics:T"}));
}

TEST_F(PublisherTest, ApiInhibitionIsCounted) {
  p.Abonner({u"API"}, racine.Callback());
  p.InhiberAffichage();
  p.InhiberAffichage();
  p.DesinhiberAffichage();
  p.NotifierApi(u"ref", TypeOperation::cNotifApresCreation, nullptr, 4);
  EXPECT_TRUE(journal.empty());
  p.DesinhiberAffichage();
  p.DesinhiberAffichage();  // extra call ignored
  p.NotifierApi(u"ref", TypeOperation::cNotifApresCreation, nullptr, 4);
  EXPECT_EQ(journal, (std::vector<std::string>{"racine:ref/ApresCreation/4"}));
  p.BloquerApi();
  p.DebloquerApi();
  p.DebloquerApi();
  EXPECT_FALSE(p.GetBlocageApi());
  p.BloquerApi();
  EXPECT_TRUE(p.GetBlocageApi());
}

TEST(Publisher, EventPathsAndTheirDecoding) {
  EXPECT_EQ(TPublisherStd::EvenementApi(u"r", TypeOperation::cNotifGenerique, 0), (TypeCheminEvenement{u"API", u"r"}));
  EXPECT_EQ(TPublisherStd::EvenementApi(u"r", TypeOperation::cNotifGenerique, 7),
            (TypeCheminEvenement{u"API", u"r", u"NotifGenerique", u"7"}));
  EXPECT_EQ(TPublisherStd::EvenementApiHebdo(TypeOperationAPIHebdo::cNotifAnnulationCours, 0),
            (TypeCheminEvenement{u"HEBDO", u"NotifAnnulation"}));
  EXPECT_EQ(TPublisherStd::EvenementApiHebdo(TypeOperationAPIHebdo::cNotifApresSupprSubstitut, 0, 2),
            (TypeCheminEvenement{u"HEBDO", u"NotifApSupprSubst", u"0", u"2"}));
  EXPECT_EQ(TPublisherStd::QuelleOperation(u"ApresCreation"), TypeOperation::cNotifApresCreation);
  EXPECT_EQ(TPublisherStd::QuelleOperation(u"aprescreation"), TypeOperation::cNotifGenerique);
  EXPECT_EQ(TPublisherStd::QuelArticle(u"12x"), 0);
  EXPECT_EQ(TPublisherStd::QuelArticle(u"99999999999"), 0);
  EXPECT_EQ(TPublisherStd::Article({}), 0);
  String classe;
  TypeOperation o;
  Integer n;
  TPublisherStd::NetXiOpEtArticle({u"TEleve", u"AvantSuppression", u"5"}, classe, o, n);
  EXPECT_EQ(classe, u"TEleve");
  EXPECT_EQ(o, TypeOperation::cNotifAvantSuppression);
  EXPECT_EQ(n, 5);
  String param;
  TPublisherStd::OpEtParametre({u"ApresModification"}, o, param);
  EXPECT_EQ(o, TypeOperation::cNotifApresModification);
  EXPECT_EQ(param, u"");
  EXPECT_EQ(TNoeudEvenement::Hash(u"abcd"), (4 << 24) + 'c' + ('b' << 8) + ('a' << 16));
  EXPECT_EQ(TNoeudEvenement::Hash(u"a"), 1 << 24);
}

}  // namespace
}  // namespace objectdb::publisher_test

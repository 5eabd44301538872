// The assignment links: the checks of a link, the two period setters kept
// apart, the deletions (the marks of the link's class on the assignment's
// date, none for a group's service), all or nothing; then the registry and
// one call of each of the three mark services across the loopback.
#include "services/product/ImplServiceVlq_RelationDevoirService.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "services/product/ImplServiceVlq_DevoirEssai_test.h"
#include "services/product/RegistresServicesVlq.h"
#include "services/shared/Bouclage_test.h"

namespace services::product::essai::impl_service_vlq_relation_devoir_service_test {
namespace {

using namespace ed;  // NOLINT: the fixture's vocabulary
using OOT = objectdb::TypeOptionOperationTableau;
using core::essai::EnErreur;
using core::essai::SansErreur;

using LiensDevoirs = Devoirs;

std::pair<Cardinal, Cardinal> PeriodesDu(const as::TXiRelationDevoirService& T, Cardinal ALien) {
  const as::TypeRelationDevoirService r = T.Get(ALien);
  return {r.NumeroPeriodeNotationPrincipale, r.NumeroPeriodeNotationSecondaire};
}

TEST_F(LiensDevoirs, ALinkNeedsItsAssignmentServiceAndMainPeriodAndTakesTwoEqualPeriods) {
  const Cardinal d = Devoir(ServiceA);
  const Cardinal p = Periodes[0];
  struct Cas {
    Cardinal Devoir, Service, Principale, Secondaire;
  };
  for (const Cas& c : {Cas{0, ServiceA, p, 0}, Cas{999, ServiceA, p, 0}, Cas{d, 0, p, 0}, Cas{d, 999, p, 0},
                       Cas{d, ServiceA, 0, 0}, Cas{d, ServiceA, 999, 0}, Cas{d, ServiceA, p, 999}}) {
    Cardinal n = 0;
    EXPECT_THROW((void)SL()->AffecterDevoirAuService(c.Devoir, c.Service, c.Principale, c.Secondaire, n),
                 objectdb::EExceptionArticleInexistant)
        << c.Devoir << " " << c.Service << " " << c.Principale << " " << c.Secondaire;
  }
  EXPECT_EQ(TLiens().NombreArticles(), 0u);
  Cardinal n = 0;
  ASSERT_TRUE(SansErreur(SL()->AffecterDevoirAuService(d, ServiceA, p, p, n)));
  EXPECT_EQ(PeriodesDu(TLiens(), n), std::make_pair(p, p)) << "the two are not compared";
  EXPECT_EQ(TLiens().Get(n).NumeroDevoir, d);
  EXPECT_EQ(TLiens().Get(n).NumeroService, ServiceA);
}

TEST_F(LiensDevoirs, TheTwoPeriodSettersKeepThePeriodsApart) {
  const Cardinal d = Devoir(ServiceA);
  const Cardinal l = Lien(d, ServiceA, Periodes[0], Periodes[1]);
  ASSERT_TRUE(SansErreur(SL()->ModifierPeriodeSecondaire(l, Periodes[0])));
  EXPECT_EQ(PeriodesDu(TLiens(), l), std::make_pair(Periodes[0], Periodes[1])) << "the main one: nothing written";
  ASSERT_TRUE(SansErreur(SL()->ModifierPeriodePrincipale(l, Periodes[1])));
  EXPECT_EQ(PeriodesDu(TLiens(), l), std::make_pair(Periodes[1], Cardinal{0})) << "onto the secondary: cleared";
  ASSERT_TRUE(SansErreur(SL()->ModifierPeriodeSecondaire(l, Periodes[2])));
  EXPECT_EQ(PeriodesDu(TLiens(), l), std::make_pair(Periodes[1], Periodes[2]));
  ASSERT_TRUE(SansErreur(SL()->ModifierPeriodeSecondaire(l, 0)));
  EXPECT_EQ(PeriodesDu(TLiens(), l), std::make_pair(Periodes[1], Cardinal{0}));
  EXPECT_THROW((void)SL()->ModifierPeriodePrincipale(l, 0), objectdb::EExceptionArticleInexistant);
  EXPECT_THROW((void)SL()->ModifierPeriodeSecondaire(l, 999), objectdb::EExceptionArticleInexistant);
  EXPECT_THROW((void)SL()->ModifierNumeroService(l, 0), objectdb::EExceptionArticleInexistant);
  ASSERT_TRUE(SansErreur(SL()->ModifierNumeroService(l, ServiceG)));
  EXPECT_EQ(TLiens().Get(l).NumeroService, ServiceG);
  EXPECT_EQ(PeriodesDu(TLiens(), l), std::make_pair(Periodes[1], Cardinal{0}));
}

TEST_F(LiensDevoirs, DeletingAGroupServicesLinkDeletesNoMarkAndAClassServicesOnlyItsClasssOnTheDay) {
  // Day 150: CLAIRE has moved to 3B.
  const Cardinal d = Devoir(ServiceA, G(1), kJour0 + 150);
  const Cardinal groupe = Lien(d, ServiceG, Periodes[0]), classeB = Lien(d, ServiceB, Periodes[0]);
  const Cardinal a = Note(d, Alain, G(10)), b = Note(d, Bruno, G(12)), c = Note(d, Claire, G(16));
  ASSERT_TRUE(SansErreur(SL()->Supprimer(groupe)));
  EXPECT_EQ(TNotes().NombreArticles(), 3u);
  EXPECT_EQ(TLiens().Lire(groupe), nullptr);
  ASSERT_TRUE(SansErreur(SL()->Supprimer(classeB)));
  EXPECT_THAT(TNotes().NumerosArticles(), ::testing::ElementsAre(a)) << "BRUNO's and CLAIRE's";
  EXPECT_EQ(TNotes().Lire(b), nullptr);
  EXPECT_EQ(TNotes().Lire(c), nullptr);
  EXPECT_EQ(D(d).Moyenne, G(10)) << "recomputed";
  EXPECT_THROW((void)SL()->Supprimer(classeB), objectdb::EExceptionArticleInexistant);
}

TEST_F(LiensDevoirs, AnEarlierDayTakesTheMarksOfTheClassTheStudentsWereInThen) {
  const Cardinal d = Devoir(ServiceA, G(1), kJour0 + 50);
  const Cardinal l = Lien(d, ServiceA, Periodes[0]);
  Note(d, Alain, G(10));
  const Cardinal b = Note(d, Bruno, G(12));
  Note(d, Claire, G(16));
  EXPECT_TRUE(EnErreur(SL()->SupprimerTableau({l, 999}, OOT::OOT_ContinuerSiErreur)));
  EXPECT_THAT(TNotes().NumerosArticles(), ::testing::ElementsAre(b)) << "ALAIN's and CLAIRE's, then in 3A";
  EXPECT_EQ(TLiens().NombreArticles(), 0u);
}

TEST_F(LiensDevoirs, DestroyingTakesTheRowAlone) {
  const Cardinal d = Devoir(ServiceA);
  const Cardinal l = Lien(d, ServiceA, Periodes[0]);
  Note(d, Alain, G(10));
  ASSERT_TRUE(SansErreur(SL()->Detruire(l)));
  EXPECT_EQ(TLiens().NombreArticles(), 0u);
  EXPECT_EQ(TNotes().NombreArticles(), 1u);
  EXPECT_THROW((void)SL()->Detruire(l), objectdb::EExceptionArticleInexistant);
}

TEST_F(LiensDevoirs, ALinkWhoseMarkIsRefusedStaysWithAllItsMarks) {
  const Cardinal d = Devoir(ServiceA);
  const Cardinal l = Lien(d, ServiceA, Periodes[0]);
  Note(d, Alain, G(10));
  Note(d, Claire, G(14));
  shared::essai::TFauxServices faux(C.Liste);
  int appels = 0;
  RefuserLaSecondeSuppression(faux, appels);
  EXPECT_NE(Message([&] { (void)SL()->Supprimer(l); }), "no exception");
  EXPECT_EQ(appels, 2);
  EXPECT_NE(TLiens().Lire(l), nullptr);
  EXPECT_EQ(TNotes().NombreArticles(), 2u);
}

TEST_F(LiensDevoirs, AWholeRecordKeepsItsIdent) {
  const Cardinal d = Devoir(ServiceA);
  const Cardinal l = Lien(d, ServiceA, Periodes[0]);
  as::TypeRelationDevoirService r = TLiens().Get(l);
  const Cardinal ident = r.Ident;
  r.Ident += 5;
  r.NumeroPeriodeNotationSecondaire = Periodes[2];
  ASSERT_TRUE(SansErreur(SL()->Modifier(l, shared::ContratDe<mc::TypeRelationDevoirService>(r))));
  EXPECT_EQ(TLiens().Get(l).Ident, ident);
  EXPECT_EQ(TLiens().Get(l).NumeroPeriodeNotationSecondaire, Periodes[2]);
  r.NumeroService = 999;
  Cardinal n = 0;
  EXPECT_NE(Message([&] { (void)SL()->CreerSurModele(shared::ContratDe<mc::TypeRelationDevoirService>(r), n); }),
            "no exception");
  EXPECT_EQ(TLiens().NombreArticles(), 1u);
}

TEST(DevoirsRegistre, TheThreeServicesAreMadeByTheRegistryUnderTheirGuids) {
  const std::vector<String> crees = shared::ClassesDuRegistre(ServicesLocauxVlq(), true);
  const String rapport = shared::RapportRegistre(ServicesLocauxVlq());
  const String attente = rapport.substr(rapport.find(u"\nen attente : "));
  for (const char16_t* c : {u"TServiceDevoir", u"TServiceNoteDEleve", u"TServiceRelationDevoirService"}) {
    EXPECT_NE(std::find(crees.begin(), crees.end(), String(c)), crees.end());
    EXPECT_EQ(attente.find(String(c) + u","), String::npos);
  }
  TCoteDevoirs cote;
  EXPECT_EQ(mc::IServiceDevoir::IID, core::GuidDe("{EAF821A5-D2F7-41BB-8B5A-5D6D74F0D7DD}"));
  EXPECT_EQ(mc::IServiceNoteDEleve::IID, core::GuidDe("{0C3B71C8-C25E-4056-B9BF-B903F4872B06}"));
  EXPECT_EQ(mc::IServiceRelationDevoirService::IID, core::GuidDe("{2940CD4B-9DC1-45DF-B37B-25447570EB90}"));
  for (const core::TGUID& g : {mc::IServiceDevoir::IID, mc::IServiceNoteDEleve::IID, mc::IServiceRelationDevoirService::IID})
    EXPECT_TRUE(cote.C.Liste.ProxyRecense(g));
  EXPECT_EQ(cote.C.Liste.TableauProxies(8).size(), 4u) << "with the totals' service, all for the web server";
}

// A web server's list loaded from a database server's over the in-process
// loopback: every row travels as its ident, under other numbers on each side.
TEST(DevoirsADistance, OneCallOfEachServiceChangesTheServersRowsOfTheSameIdents) {
  serverlink::DeclarerClassesProxies();
  serverlink::DeclarerOrdresLien();
  TCoteDevoirs client, serveur(2);
  services::essai::TBouclage b;
  b.Relier(serveur.C, client.C);
  for (auto& l : b.Journal) ADD_FAILURE() << l;
  ASSERT_NE(client.ServiceA, serveur.ServiceA);
  ASSERT_NE(client.Periodes[0], serveur.Periodes[0]);
  Cardinal devoirs[2], liens[2];
  for (TCoteDevoirs* cote : {&client, &serveur}) {
    const bool s = cote == &serveur;
    devoirs[s] = Ligne(cote->C.Base->XiDevoir(), [&](as::TypeDevoir& d) {
      d.Ident = 900;
      d.NumeroService = cote->ServiceA;
      d.Coefficient = G(1);
      d.Moyenne = as::kNoteVide;
    });
    liens[s] = cote->Lien(devoirs[s], cote->ServiceA, cote->Periodes[0], cote->Periodes[1]);
  }
  ASSERT_NE(devoirs[0], devoirs[1]);

  auto devoir = client.SD();
  ASSERT_EQ(dynamic_cast<TServiceDevoir*>(devoir.Get()), nullptr) << "the remote stub";
  EXPECT_TRUE(SansErreur(devoir->ModifierPeriode(devoirs[0], true, client.Periodes[2])));
  EXPECT_EQ(PeriodesDu(serveur.TLiens(), liens[1]), std::make_pair(serveur.Periodes[2], serveur.Periodes[1]));

  auto notes = client.SN();
  ASSERT_EQ(dynamic_cast<TServiceNoteDEleve*>(notes.Get()), nullptr);
  // The created number comes back as the server row's ident, which the
  // client knows once the change has come back: its image here.
  const Cardinal image = Ligne(client.C.Base->XiNoteDEleve(), [&](as::TypeNoteDEleve& n) {
    n.Ident = serveur.TNotes().CompteurIdent() + 1;
    n.NumeroDevoir = devoirs[0];
    n.NumeroEleve = client.Alain;
  });
  Cardinal cree = 0;
  EXPECT_TRUE(SansErreur(notes->Creer(G(13), client.Bruno, devoirs[0], true, cree)));
  EXPECT_EQ(cree, image);
  EXPECT_EQ(serveur.NoteDe(devoirs[1], serveur.Bruno), G(13));
  EXPECT_EQ(serveur.D(devoirs[1]).Moyenne, G(13));
  EXPECT_EQ(client.TNotes().NombreArticles(), 1u) << "the server's change only";

  auto lien = client.SL();
  ASSERT_EQ(dynamic_cast<TServiceRelationDevoirService*>(lien.Get()), nullptr);
  EXPECT_TRUE(SansErreur(lien->ModifierNumeroService(liens[0], client.ServiceB)));
  EXPECT_EQ(serveur.TLiens().Get(liens[1]).NumeroService, serveur.ServiceB);
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_relation_devoir_service_test

#include "model/shared/TableQdr_RelationAlternancePeriodeCalendrierCalendrier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/shared/EssaiTables_test.h"

namespace model::shared::table_qdr_relation_alternance_periode_calendrier_calendrier_test {
namespace {

using essai::Creer;
using F = TypeFiltrePeriodeCalendrier;
using OA = TypeOrigineCreationAlternance;
using OR = TypeOrigineCreationRAPCC;

// The four tables in the base's order, wired so that the references are declared.
class TBaseCalendriers : public objectdb::TBaseXi {
 public:
  TBaseCalendriers() : TBaseXi(0) { Construire(); }
  void InstancierTables() override {
    Alternances = Ajouter(std::make_unique<TXiAlternance>());
    Calendriers = Ajouter(std::make_unique<TXiCalendrier>());
    Periodes = Ajouter(std::make_unique<TXiPeriodeCalendrier>());
    Liens = Ajouter(std::make_unique<TXiRelationAlternancePeriodeCalendrierCalendrier>(Alternances, Calendriers,
                                                                                        Periodes));
  }
  TXiAlternance* Alternances;
  TXiCalendrier* Calendriers;
  TXiPeriodeCalendrier* Periodes;
  TXiRelationAlternancePeriodeCalendrierCalendrier* Liens;
};

// With the built-in rows registered as after a load: the
// empty alternation, H, the whole-year period and the empty link.
class Liens : public ::testing::Test {
 protected:
  void SetUp() override {
    vide = Alternance(u"", OA::OCA_Vide);
    h = Alternance(u"H", OA::OCA_Pre_H);
    alternances._AffecterAlternanceStd(OA::OCA_Vide, vide);
    alternances._AffecterAlternanceStd(OA::OCA_Pre_H, h);
    annee = Periode(u"  Année Complète", 1, 52, TypeOrigineCreationPeriodeCalendrier::OCPC_Pre_AnneeComplete);
    periodes._Affecter_NumeroAnneeComplete(annee);
    lienVide = Lien(vide, annee, 0, OR::OCRAPCC_Vide);
    liens.SetNumeroArticleVide(lienVide);
  }
  Cardinal Alternance(const String& code, OA origine = OA::OCA_Utilisateur) {
    TypeAlternance a;
    alternances.InitialiserArticle(a);
    a.Code = code;
    a.OrigineCreation = origine;
    return Creer(alternances, a);
  }
  Cardinal Periode(const String& libelle, Integer debut, Integer fin,
                   TypeOrigineCreationPeriodeCalendrier origine = TypeOrigineCreationPeriodeCalendrier::OCPC_Utilisateur) {
    TypePeriodeCalendrier p;
    periodes.InitialiserArticle(p);
    p.Libelle = libelle;
    p.DomainePeriode.InclurePlage(debut, fin);
    p.OrigineCreation = origine;
    return Creer(periodes, p);
  }
  Cardinal Calendrier(const String& libelle, Cardinal rang) {
    TypeCalendrier c;
    calendriers.InitialiserArticle(c);
    c.Libelle = libelle;
    c.Rang = rang;
    return Creer(calendriers, c);
  }
  Cardinal Lien(Cardinal alternance, Cardinal periode, Cardinal calendrier, OR origine = OR::OCRAPCC_Utilisateur) {
    TypeRelationAlternancePeriodeCalendrierCalendrier l;
    liens.InitialiserArticle(l);
    l.NumeroAlternance = alternance;
    l.NumeroPeriodeCalendrier = periode;
    l.NumeroCalendrier = calendrier;
    l.OrigineCreation = origine;
    return Creer(liens, l);
  }

  TBaseCalendriers base;
  TXiAlternance& alternances = *base.Alternances;
  TXiCalendrier& calendriers = *base.Calendriers;
  TXiPeriodeCalendrier& periodes = *base.Periodes;
  TXiRelationAlternancePeriodeCalendrierCalendrier& liens = *base.Liens;
  Cardinal vide = 0, h = 0, annee = 0, lienVide = 0;
};

TEST_F(Liens, ANewLinkIsTheEmptyAlternationOverTheWholeYearWithoutCalendar) {
  TypeRelationAlternancePeriodeCalendrierCalendrier l;
  l.NumeroCalendrier = 5;
  l.OrigineCreation = OR::OCRAPCC_Expl_Hebdo;
  liens.InitialiserArticle(l);
  EXPECT_EQ(l.OrigineCreation, OR::OCRAPCC_Utilisateur);
  EXPECT_EQ(l.NumeroAlternance, vide);
  EXPECT_EQ(l.NumeroPeriodeCalendrier, annee);
  EXPECT_EQ(l.NumeroCalendrier, 0u);
  EXPECT_TRUE(liens.EstModifiable(lienVide));
  EXPECT_FALSE(liens.EstSupprimable(lienVide));
  EXPECT_EQ(liens.NumeroArticleDOrigineCreationSaufUtilisateur(OR::OCRAPCC_Vide), lienVide);
  EXPECT_EQ(liens.NumeroArticleDOrigineCreation(OR::OCRAPCC_Vide), lienVide);
  liens.Vider();
  EXPECT_EQ(liens.NumeroArticleVide(), 0u);
}

TEST_F(Liens, ReferencesAreCheckedAndTheCalendarMayBeNone) {
  const Cardinal a = Alternance(u"A");
  const Cardinal avant = liens.NombreArticles();
  EXPECT_NE(essai::Message([&] { Lien(a, 99, 0); }), u"(nothing raised)") << "a missing period";
  EXPECT_NE(essai::Message([&] { Lien(0, annee, 0); }), u"(nothing raised)") << "no alternation";
  EXPECT_NE(essai::Message([&] { Lien(a, annee, 42); }), u"(nothing raised)") << "a missing calendar";
  EXPECT_EQ(liens.NombreArticles(), avant);
  EXPECT_NE(Lien(a, annee, 0), 0u);
  EXPECT_EQ(Lien(a, annee, 0), 0u) << "the three numbers are unique together";
  // A linked period is not deleted silently.
  EXPECT_NE(essai::Message([&] { periodes.DetruireCS(annee); }), u"(nothing raised)");
}

TEST_F(Liens, TheWholeYearIsLeftOutOfACalendarAsTheFilterSays) {
  const Cardinal trimestres = Calendrier(u"Trimestres", 1), annuel = Calendrier(u"Annuel", 2);
  const Cardinal t1 = Periode(u"T1", 1, 13), t2 = Periode(u"T2", 14, 26);
  const Cardinal a = Alternance(u"A");
  Lien(a, annee, trimestres);
  Lien(a, t2, trimestres);
  Lien(a, t1, trimestres);
  Lien(h, t1, trimestres);
  Lien(a, annee, annuel);
  const TCardinalDynArray deux{t1, t2}, trois{annee, t1, t2};
  EXPECT_EQ(liens.NumerosPeriodesCalendrierDeCalendrier(trimestres, F::tFPRetirerAnneeCompleteSiNonUnique), deux);
  EXPECT_EQ(liens.NumerosPeriodesCalendrierDeCalendrier(trimestres, F::tFPTjsRetirerAnneeComplete), deux);
  EXPECT_EQ(liens.NumerosPeriodesCalendrierDeCalendrier(trimestres, F::tFPAvecAnneeComplete), trois);
  EXPECT_EQ(liens.NombrePeriodesCalendrierDeCalendrier(trimestres, F::tFPAvecAnneeComplete), 3u);
  EXPECT_EQ(liens.NumerosPeriodesCalendrierDeCalendrier(annuel, F::tFPRetirerAnneeCompleteSiNonUnique),
            TCardinalDynArray{annee});
  EXPECT_TRUE(liens.NumerosPeriodesCalendrierDeCalendrier(annuel, F::tFPTjsRetirerAnneeComplete).empty());
  // The whole year also belongs to the empty link (no calendar) and to "Annuel".
  EXPECT_EQ(liens.NumerosPeriodesCalendrierUniquementdeCalendrier(trimestres), deux);
  EXPECT_EQ(liens.NumerosCalendriersDePeriodeCalendrier(annee), (TCardinalDynArray{0, trimestres, annuel}));
  EXPECT_TRUE(liens.LaPeriodeCalendrierAppartientAucalendrier(t1, trimestres));
  EXPECT_FALSE(liens.LaPeriodeCalendrierAppartientAucalendrier(t1, annuel));
  EXPECT_EQ(liens.NombreDePeriodesCalendrierDAlternanceDansCalendrier(a, trimestres), 3u);
  EXPECT_EQ(liens.NumerosArticlesDAlternanceEtDeCalendrier(a, trimestres).size(), 3u);
  EXPECT_EQ(liens.NumerosArticlesDePeriodeCalendrierEtDeCalendrier(t1, trimestres).size(), 2u);
  EXPECT_EQ(liens.NumerosArticlesDeCalendrierNumero(0), TCardinalDynArray{lienVide});
}

TEST_F(Liens, APeriodsAlternationInACalendar) {
  const Cardinal cal = Calendrier(u"C", 1);
  const Cardinal p = Periode(u"P", 1, 10), seule = Periode(u"S", 11, 20), sans = Periode(u"N", 21, 30);
  const Cardinal a = Alternance(u"A"), b = Alternance(u"B"), c = Alternance(u"C");
  Lien(c, seule, cal);
  EXPECT_EQ(liens.NumeroAlternanceDePeriodeCalendrierDansCalendrier(seule, cal), c);

  Lien(a, p, cal);
  Lien(b, p, cal);
  EXPECT_EQ(liens.NumerosAlternancesDePeriodeCalendrierDansCalendrier(p, cal).size(), 2u);
  // The whole year without calendar carries only the empty alternation.
  EXPECT_EQ(liens.NumeroAlternanceDePeriodeCalendrierDansCalendrier(p, cal), kAlternanceMixte);
  // A period without rows in the calendar, while no alternation of the whole
  // year without calendar has that row alone.
  Lien(vide, seule, 0);
  EXPECT_EQ(liens.NumeroAlternanceDePeriodeCalendrierDansCalendrier(sans, cal), h);

  // The whole year without calendar now carries a and b alone (the empty
  // alternation has two rows without calendar and no longer counts).
  Lien(a, annee, 0);
  Lien(b, annee, 0);
  EXPECT_EQ(liens.NumeroAlternanceDePeriodeCalendrierDansCalendrier(p, cal), h);
}

TEST_F(Liens, TheWeeksOfAnAlternationAreTheUnionOfItsPeriods) {
  const Cardinal cal = Calendrier(u"C", 1);
  const Cardinal p1 = Periode(u"P1", 1, 5), p2 = Periode(u"P2", 30, 31);
  const Cardinal a = Alternance(u"A"), sansLien = Alternance(u"Z");
  Lien(a, p1, cal);
  Lien(a, p2, 0);
  EXPECT_EQ(liens.DomaineDeLAlternance(a).VersChaine(), u"[1..5,30..31]");
  EXPECT_EQ(liens.DomaineDeLAlternanceDansCalendrier(a, cal).VersChaine(), u"[1..5]");
  EXPECT_TRUE(liens.DomaineDeLAlternance(sansLien).EstVide());
}

TEST_F(Liens, AnAlternationsWeeksRaiseWhenAPeriodIsMissing) {
  const Cardinal p = Periode(u"P", 1, 5);
  const Cardinal a = Alternance(u"A");
  Lien(a, p, 0);
  // The period goes behind the link's back, as only a raw removal can.
  periodes.DetruireArticle(p);
  EXPECT_THROW(liens.DomaineDeLAlternance(a), objectdb::EExceptionArticleInexistant);
}

// The look-ups read the indexes in place; they must list what the indexes'
// own searches find, in their order, over rows created, deleted and still
// waiting to be sorted in. A period's alternation is checked against the
// rule it follows: its only alternation alone in the calendar, else H when
// its alternations alone there are exactly the whole year's without
// calendar, else mixed.
TEST_F(Liens, TheLookUpsFindWhatTheIndexesOwnSearchesFind) {
  std::vector<Cardinal> as{vide, h}, ps{annee}, cs{0};
  for (int i = 1; i <= 5; ++i) as.push_back(Alternance(String(1, static_cast<char16_t>(u'A' + i))));
  for (int i = 1; i <= 7; ++i) ps.push_back(Periode(String(u"P") + static_cast<char16_t>(u'0' + i), i, i + 3));
  for (int i = 1; i <= 3; ++i) cs.push_back(Calendrier(String(u"C") + static_cast<char16_t>(u'0' + i), i));
  uint32_t graine = 12345;
  const auto tirer = [&](size_t n) {
    graine = graine * 1103515245u + 12345u;
    return static_cast<size_t>((graine >> 8) % n);
  };
  std::vector<Cardinal> crees;
  for (int i = 0; i < 120; ++i)
    if (const Cardinal n = Lien(as[tirer(as.size())], ps[tirer(ps.size())], cs[tirer(cs.size())])) crees.push_back(n);
  for (size_t i = 0; i < crees.size(); i += 3) liens.DetruireCS(crees[i]);
  const auto verifier = [&](const char* AEtape) {
    SCOPED_TRACE(AEtape);
    using T = TypeRelationAlternancePeriodeCalendrierCalendrier;
    const auto cle = [](Cardinal a, Cardinal c, Cardinal p) {
      T t{};
      t.NumeroAlternance = a;
      t.NumeroCalendrier = c;
      t.NumeroPeriodeCalendrier = p;
      return t;
    };
    auto* parAlternance = liens.IndexParAlternanceCalendrierEtPeriodeCalendrier();
    auto* parCalendrier = liens.IndexParCalendrierEtPeriodeCalendrier();
    auto* parPeriode = liens.IndexParPeriodeCalendrierEtCalendrier();
    const TCardinalDynArray alternancesAnnee = liens.NumerosAlternancesDePeriodeCalendrierDansCalendrier(annee, 0);
    for (const Cardinal a : as) {
      const TCardinalDynArray attendus = parAlternance->TrouverNumeros(cle(a, 0, 0), 1);
      EXPECT_EQ(liens.NumerosArticlesDAlternanceNumero(a), attendus);
      EXPECT_EQ(liens.AlternanceAvecLien(a), !attendus.empty());
      for (const Cardinal c : cs) {
        EXPECT_EQ(liens.NumerosArticlesDAlternanceEtDeCalendrier(a, c), parAlternance->TrouverNumeros(cle(a, c, 0), 2));
        EXPECT_EQ(liens.UneSeulePeriodeDansCalendrier(a, c),
                  liens.NombreDePeriodesCalendrierDAlternanceDansCalendrier(a, c) == 1);
      }
    }
    for (const Cardinal c : cs)
      EXPECT_EQ(liens.NumerosArticlesDeCalendrierNumero(c), parCalendrier->TrouverNumeros(cle(0, c, 0), 1));
    for (const Cardinal p : ps) {
      EXPECT_EQ(liens.NumerosArticlesDePeriodeCalendrierNumero(p), parPeriode->TrouverNumeros(cle(0, 0, p), 1));
      for (const Cardinal c : cs) {
        EXPECT_EQ(liens.NumerosArticlesDePeriodeCalendrierEtDeCalendrier(p, c),
                  parCalendrier->TrouverNumeros(cle(0, c, p), 2));
        TCardinalDynArray seules = liens.NumerosAlternancesDePeriodeCalendrierDansCalendrier(p, c);
        Cardinal attendue = kAlternanceMixte;
        if (seules.size() == 1) {
          attendue = seules[0];
        } else {
          TCardinalDynArray annuelles = alternancesAnnee;
          std::sort(seules.begin(), seules.end());
          std::sort(annuelles.begin(), annuelles.end());
          if (seules == annuelles) attendue = h;
        }
        EXPECT_EQ(liens.NumeroAlternanceDePeriodeCalendrierDansCalendrier(p, c), attendue) << p << " " << c;
      }
    }
  };
  verifier("after the deletions");
  for (int i = 0; i < 10; ++i) Lien(as[tirer(as.size())], ps[tirer(ps.size())], cs[tirer(cs.size())]);
  verifier("with rows not yet sorted in");
}

}  // namespace
}  // namespace model::shared::table_qdr_relation_alternance_periode_calendrier_calendrier_test

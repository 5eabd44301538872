#include "core/Domaine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "core/FormateurBinaire.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"

namespace core {
namespace {

using D = TMethodesDomaine;
using platform::EncoderDate;

const double F = EncoderDate(2011, 9, 5);  // Monday

TypeDomaine De(std::initializer_list<Integer> semaines) {
  TypeDomaine d;
  for (Integer w : semaines) d.Inclure(w);
  return d;
}

TypeDomaine Plage(Integer a, Integer b) {
  TypeDomaine d;
  d.InclurePlage(a, b);
  return d;
}

TEST(Domaine, ByteLayout) {
  const TypeDomaine plein = TypeDomaine::Plein();
  const std::array<Byte, 8> attendu = {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x1F, 0x00};
  EXPECT_TRUE(std::equal(attendu.begin(), attendu.begin() + 7, plein.FSemaines));
  EXPECT_EQ(plein.FEmpty, 0);
  EXPECT_EQ(D::DomaineEnInt64(De({1})), 2);
  EXPECT_EQ(D::Int64EnDomaine(2), De({1}));
  // The 8 bytes travel unchanged, FEmpty included.
  const Int64 brut = static_cast<Int64>(0x7F00000000000003ull);
  EXPECT_EQ(D::DomaineEnInt64(D::Int64EnDomaine(brut)), brut);
}

TEST(Domaine, SerialisedAsInt64) {
  const TDescriptionType& desc = DescriptionDe<TypeDomaine>();
  ASSERT_TRUE(desc.AttributSerialiseur && desc.AttributComparateur && desc.AttributStringRepr);
  TMemoryStream flux;
  {
    auto f = Creer<TBinaryFormatter>(TEncodage::Utf8, true, &flux);
    TypeDomaine un = De({1});
    TypeDomaine plein = TypeDomaine::Plein();
    desc.AttributSerialiseur(TypeModeSerialisation::mSerialise, &un, *f);
    desc.AttributSerialiseur(TypeModeSerialisation::mSerialise, &plein, *f);
  }
  const std::vector<uint8_t> attendu = {2, 0, 0, 0, 0, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x1F, 0x00};
  EXPECT_EQ(flux.Donnees(), attendu);
  flux.Seek(0, TOrigineFlux::soFromBeginning);
  auto f = Creer<TBinaryFormatter>(TEncodage::Utf8, true, &flux);
  TypeDomaine a, b;
  desc.AttributSerialiseur(TypeModeSerialisation::mDeserialise, &a, *f);
  desc.AttributSerialiseur(TypeModeSerialisation::mDeserialise, &b, *f);
  EXPECT_EQ(a, De({1}));
  EXPECT_EQ(b, TypeDomaine::Plein());
  TypeDomaine c = De({3});
  EXPECT_EQ(desc.AttributComparateur(&a, &c), -1);
  EXPECT_EQ(desc.AttributStringRepr->ToStringRepr(&b), u"[1..52]");
  EXPECT_FALSE(desc.AttributStringRepr->FromStrinRepr(&b, u"[1]"));
}

TEST(Domaine, TextInBrackets) {
  EXPECT_EQ(De({1, 2, 3, 4, 5, 7}).VersChaine(), u"[1..5,7]");
  EXPECT_EQ(De({3, 4}).VersChaine(), u"[3..4]");
  EXPECT_EQ(TypeDomaine().VersChaine(), u"[]");
  EXPECT_EQ(TypeDomaine::Plein().VersChaine(), u"[1..52]");

  struct Cas {
    const char16_t* texte;
    bool valide;
    const char16_t* lu;
  } cas[] = {
      {u"[1..5,7]", true, u"[1..5,7]"}, {u"[]", true, u"[]"},        {u"[5..3]", true, u"[]"},
      {u"[52]", true, u"[52]"},         {u"[53]", false, u"[]"},     {u"[1,x,3]", false, u"[1]"},
      {u"1,2", false, u"[]"},           {u"[", false, u"[]"},         {u"[0]", false, u"[]"},
      {u"[1,,2]", false, u"[1]"},
  };
  for (const auto& c : cas) {
    TypeDomaine d = De({9});
    EXPECT_EQ(d.DepuisChaine(c.texte), c.valide) << platform::U8(c.texte);
    EXPECT_EQ(d.VersChaine(), c.lu) << platform::U8(c.texte);
  }
}

TEST(Domaine, ComparisonsAndOrder) {
  EXPECT_EQ(ComparerDomaines(De({1}), De({2})), -1);
  EXPECT_EQ(ComparerDomaines(De({1, 2, 3}), De({4})), -1);
  EXPECT_EQ(ComparerDomaines(De({5}), De({5})), 0);
  TypeDomaine sale = De({5});
  sale.FEmpty = 0xAA;
  sale.Inclure(0);
  sale.Inclure(53);
  EXPECT_EQ(ComparerDomaines(sale, De({5})), 0);  // masked: only weeks 1..52 count
  EXPECT_FALSE(TypeDomaine::Different(sale, De({5})));
  EXPECT_FALSE(sale == De({5}));
  EXPECT_EQ(ComparerDomainesCompat(De({1, 9}), De({2})), -1);
  EXPECT_EQ(ComparerDomainesCompat(De({2}), De({1, 9})), 1);
  EXPECT_EQ(ComparerDomainesCompat(De({2}), De({2})), 0);
  EXPECT_EQ(TComparerDomaine::ComparerDomaines(&sale, &sale), 0);
  EXPECT_TRUE(D::PlusTardQue(De({10}), De({1, 2, 3})));
  TypeDomaine negatif;
  negatif.FEmpty = 0x80;
  EXPECT_FALSE(D::PlusTardQue(negatif, De({1})));  // signed image
}

TEST(Domaine, Searches) {
  EXPECT_EQ(D::ChercherLaPremiereSemaine(TypeDomaine()), 0);
  EXPECT_EQ(D::ChercherLaDerniereSemaine(TypeDomaine()), 0);
  EXPECT_EQ(D::ChercherLaPremiereSemaine(TypeDomaine::Plein()), 1);
  EXPECT_EQ(D::ChercherLaDerniereSemaine(TypeDomaine::Plein()), 52);
  EXPECT_EQ(D::ChercherLaIemeSemaine(De({4, 8, 15}), 2), 8);
  EXPECT_EQ(D::ChercherLaIemeSemaine(De({4, 8, 15}), 4), 0);
  EXPECT_EQ(D::CompterSemaines(De({4, 8, 15})), 3);
  EXPECT_EQ(D::RangSemaine(5, De({2, 5, 9})), 2);
  EXPECT_EQ(D::RangSemaine(6, De({2, 5, 9})), 4);
  EXPECT_EQ(D::PremieresSemaines(De({3, 7, 9, 12}), 2), De({3, 7}));
}

TEST(Domaine, DecomposeAndContinuous) {
  Integer d, f;
  bool complet;
  D::Decomposer(De({3, 4, 5, 9}), d, f, complet);
  EXPECT_EQ(d, 3);
  EXPECT_EQ(f, 5);
  EXPECT_FALSE(complet);
  D::Decomposer(De({50, 51, 52}), d, f, complet);
  EXPECT_EQ(d, 50);
  EXPECT_EQ(f, 52);
  EXPECT_TRUE(complet);
  D::Decomposer(TypeDomaine(), d, f, complet);
  EXPECT_EQ(d, 0);
  EXPECT_EQ(f, 0);
  EXPECT_FALSE(complet);
  EXPECT_TRUE(D::EstContinu(De({6, 7})));
  TypeDomaine t = De({3, 10});
  D::RendreContinu(t);
  EXPECT_EQ(t, Plage(3, 10));
}

TEST(Domaine, EtendreWidensEachRunByTheGivenWeeks) {
  TypeDomaine e;
  EXPECT_TRUE(D::Etendre(1, 1, De({5, 6, 20}), e));
  EXPECT_EQ(e.VersChaine(), u"[4..7,19..21]");
  EXPECT_FALSE(D::Etendre(0, 0, De({5, 6, 20}), e));
  EXPECT_EQ(e, De({5, 6, 20}));
  EXPECT_TRUE(D::Etendre(3, 3, De({1, 52}), e));
  EXPECT_EQ(e.VersChaine(), u"[1..4,49..52]");
}

TEST(Domaine, Fortnights) {
  struct Cas {
    TypeDomaine d;
    Integer debut, fin;
    bool quinzaine;
  } cas[] = {
      {De({3, 5, 7, 8}), 3, 5, true}, {De({4, 6, 8, 10}), 4, 10, true}, {De({4, 6, 7}), 4, 4, false},
      {De({4}), 4, 4, false},         {De({4, 5}), 4, 5, false},        {TypeDomaine(), 0, 0, false},
      {De({4, 7}), 4, 4, false},
  };
  for (const auto& c : cas) {
    Integer d = -1, f = -1;
    bool q = !c.quinzaine;
    D::EstEnQuinzaine(c.d, d, f, q);
    EXPECT_EQ(d, c.debut) << platform::U8(c.d.VersChaine());
    EXPECT_EQ(f, c.fin) << platform::U8(c.d.VersChaine());
    EXPECT_EQ(q, c.quinzaine) << platform::U8(c.d.VersChaine());
  }
  TypeDomaine r = De({4, 6, 8, 20});
  D::RemplirLesSemainesEnQuinzaine(r);
  EXPECT_EQ(r.VersChaine(), u"[4..8,20]");
}

TEST(Domaine, AlternateRemoveInvert) {
  TypeDomaine d = Plage(1, 6);
  D::Alterner(true, true, 1, 2, d);
  EXPECT_EQ(d, Plage(1, 6));
  d = De({1, 6});
  D::Alterner(true, true, 1, 2, d);
  EXPECT_EQ(d.VersChaine(), u"[1,3,5..6]");
  d = Plage(1, 6);
  D::Alterner(false, false, 1, 3, d);  // the last of every three weeks goes
  EXPECT_EQ(d.VersChaine(), u"[1..2,4..5]");
  d = Plage(1, 6);
  D::Alterner(false, false, 1, 0, d);  // a cycle of 0: the counter never wraps, every week is chosen
  EXPECT_EQ(d, TypeDomaine());

  d = Plage(1, 10);
  D::SupprimerLesSemaines(3, 5, d);
  EXPECT_EQ(d.VersChaine(), u"[1..2,6..10]");
  D::SupprimerLesSemaines(9, 2, d);
  EXPECT_EQ(d.VersChaine(), u"[1..2,6..10]");
  D::InverserLesSemaines(d, Plage(1, 52));
  EXPECT_EQ(d.VersChaine(), u"[3..5,11..52]");
}

TEST(Domaine, ByDates) {
  EXPECT_EQ(D::CreerDepuisDate(EncoderDate(2011, 9, 20), F, false, false), De({3}));
  EXPECT_EQ(D::CreerDepuisDate(EncoderDate(2011, 9, 20), F, true, true), Plage(1, 3));
  EXPECT_EQ(D::CreerDepuisDate(EncoderDate(2011, 9, 20), F, true, false), Plage(1, 2));
  EXPECT_EQ(D::CreerDepuisDate(EncoderDate(2011, 9, 1), F, true, true), TypeDomaine());
  EXPECT_EQ(D::CreerDepuisDate(EncoderDate(2012, 9, 20), F, true, true), TypeDomaine::Plein());
  EXPECT_EQ(D::CreerDepuisDate(EncoderDate(2012, 9, 20), F, false, true), TypeDomaine());
  EXPECT_EQ(D::CreerDepuisDates(EncoderDate(2011, 9, 6), EncoderDate(2011, 9, 9), F), De({1}));
  EXPECT_EQ(D::CreerDepuisDates(EncoderDate(2011, 10, 1), EncoderDate(2011, 9, 6), F), Plage(1, 4));
  EXPECT_EQ(D::CreerDepuisDates(F, F + 7 * 52, F), TypeDomaine());  // week 53
}

TEST(Domaine, BitTexts) {
  const String s = D::ToStringWithoutBracket(De({1, 52}));
  EXPECT_EQ(s, u"1" + String(50, u'0') + u"1");
  EXPECT_EQ(D::CreerDepuisString(s), De({1, 52}));
  EXPECT_EQ(D::CreerDepuisString(String(51, u'1')), TypeDomaine());
  EXPECT_EQ(D::CreerDepuisString(u"x" + String(51, u'0')), De({1}));
  const Byte octets[2] = {0xBE, 0x00};  // 1..5, 7
  EXPECT_EQ(D::TraceDebug(octets, 13), u"[1..5,7]");
  EXPECT_EQ(D::TraceDebug(octets, 3), u"[1..3]");
}

TEST(Domaine, DomainTextAndReadBack) {
  EXPECT_EQ(D::ToStrDomaine(De({1, 2, 5}), false, F), u"[1..2,5]");
  EXPECT_EQ(D::ToStrDomaine(De({1, 2, 5}), true, F), u"[36..37,40]");
  struct Cas {
    const char16_t* texte;
    bool calendaire;
    const char16_t* attendu;
  } cas[] = {
      {u"  [1..2,5] ", false, u"[1..2,5]"},
      {u"[50..2]", false, u"[1..2,50..52]"},  // runs through 53 back to 1
      {u"[7..7]", false, u"[7]"},             // a single week, not the whole round
      {u"[0..3]", false, u"[]"},              // a bound outside 1..53: not a domain text
      {u"[3..60]", false, u"[]"},
      {u"[53]", false, u"[]"},
      {u"[1,a]", false, u"[]"},
      {u"[1]]", false, u"[]"},
      {u"1..2", false, u"[]"},
      {u"[]", false, u"[]"},
      {u"[36..37,40]", true, u"[1..2,5]"},
      {u"[52..1]", true, u"[17..18]"},   // ISO 52 of 2011 and 1 of 2012
      {u"[35]", true, u"[52]"},          // ISO 35 comes next year: 27 Aug 2012
      {u"[53]", true, u"[]"},            // 2012 has no ISO week 53
  };
  for (const auto& c : cas)
    EXPECT_EQ(D::CreerDepuisStrDomaine(c.texte, c.calendaire, F).VersChaine(), c.attendu) << platform::U8(c.texte);
  EXPECT_EQ(D::ToStrSemaineDomaine(De({3, 4, 9}), F, false), u"semaine 3 - 9");
  EXPECT_EQ(D::ToStrSemaineDomaine(De({3}), F, true), u"semaine 38");
}

TEST(Domaine, MonthConversions) {
  EXPECT_EQ(D::DomaineMensuelEnDomaineHebdomadaire(TypeDomaineMensuel{1}, F), Plage(1, 4));
  EXPECT_EQ(D::DomaineHebdomadaireEnDomaineMensuel(De({4}), F), TypeDomaineMensuel{1});
  EXPECT_EQ(D::DomaineHebdomadaireEnDomaineMensuel(De({5, 52}), F), (TypeDomaineMensuel{2, 12}));
  EXPECT_EQ(D::SemainesDuMois(14, F), TypeDomaine());
  EXPECT_EQ(D::SemainesDuMois(13, F), De({52}));
  EXPECT_EQ(D::DomaineHebdomadaireEnDomaineMensuelSiMoisComplet(Plage(1, 4), F, false), TypeDomaineMensuel{1});
  EXPECT_EQ(D::DomaineHebdomadaireEnDomaineMensuelSiMoisComplet(Plage(1, 3), F, false), TypeDomaineMensuel());
  // By the four-day rule September owns 1..4 and October 5..8.
  EXPECT_EQ(D::DomaineHebdomadaireEnDomaineMensuelSiMoisComplet(Plage(1, 8), F, true), (TypeDomaineMensuel{1, 2}));
  EXPECT_EQ(D::DomaineHebdomadaireEnDomaineMensuelSiMoisComplet(TypeDomaine(), F, true), TypeDomaineMensuel());
  const TypeDomaineMensuel m{2, 5, 13};
  EXPECT_EQ(D::ChercherLePremierMois(m), 2);
  EXPECT_EQ(D::ChercherLeDernierMois(m), 13);
  EXPECT_EQ(D::CompterMois(m), 3);
  EXPECT_EQ(D::ChercherLePremierMois(TypeDomaineMensuel()), 0);
  EXPECT_EQ(D::TypeDomaineMensuelToCardinal(m), (1u << 1) | (1u << 4) | (1u << 12));
  EXPECT_EQ(D::CardinalToTypeDomaineMensuel(0xFFFFFFFFu), TypeDomaineMensuel::Plein());
}

TEST(Domaine, DateTexts) {
  // Week 1 starts on Monday 5 September 2011; days 0 (Monday) to 4 (Friday).
  EXPECT_EQ(D::ToStrDate(De({1}), F, 0, 1e6, 0, 4, u"duau d mmmm yyyy"), u"du 5 au 9 septembre 2011");
  EXPECT_EQ(D::ToStrDate(De({1, 5}), F, 0, 1e6, 0, 4, u"duau dd mmmm yyyy"), u"du 05 septembre au 07 octobre 2011");
  EXPECT_EQ(D::ToStrDate(De({1}), F, 0, 1e6, 0, 0, u"duau jjjj dd mmmm yyyy"), u"le lundi 05 septembre 2011");
  EXPECT_EQ(D::ToStrDate(De({1}), F, 0, 1e6, 0, 4, u"entrele dd/mm/yy"), u"entre le 05/09/11 et le 09/09/11");
  EXPECT_EQ(D::ToStrDate(De({1}), F, 0, 1e6, 0, 4, u"tiret d mmm fyy"), u"5 sept. - 9 sept.");
  EXPECT_EQ(D::ToStrDate(De({17}), F, 0, 1e6, 0, 4, u"tiret d mmm fyy"), u"26 déc. - 30 déc.");  // same year: no year
  EXPECT_EQ(D::ToStrDate(De({17, 18}), F, 0, 1e6, 0, 4, u"duau d mmm fyy"), u"du 26 déc. 11 au 6 janv. 12");
  // The bounds clip the dates.
  EXPECT_EQ(D::ToStrDate(De({1}), F, F + 2, F + 3, 0, 4, u"duau d mmmm yyyy"), u"du 7 au 8 septembre 2011");
  EXPECT_EQ(D::ToStrDate(TypeDomaine(), F, 0, 1e6, 0, 4, u"duau d mmmm yyyy"), u"?");
  EXPECT_EQ(D::ToStrDatePremiereSemaine(De({2}), F, 0, 1, u"le jjj d mmmm"), u"le mar. 13 septembre");
  EXPECT_EQ(D::ToStrDatePremiereSemaine(TypeDomaine(), F, 0, 1, u"le d mmmm"), u"?");
  EXPECT_EQ(D::ToStrDatesAvecSeparateur(De({1, 3}), F, 0, 1e6, 0, 4, u"duau d mmmm", u"et"),
            u"du 5 au 9 septembre et du 19 au 23 septembre");
  EXPECT_EQ(D::ToStrDates(De({1, 3}), F, 0, 1e6, 0, 4, u"tiret d/mm"), u"5/09 - 9/09 19/09 - 23/09");
}

}  // namespace
}  // namespace core

namespace core {
namespace {

TEST(Domaine, SetsMeetOnlyOnASharedSchoolWeek) {
  auto semaines = [](std::initializer_list<Integer> AListe) {
    TypeDomaine d;
    for (Integer s : AListe) d.Inclure(s);
    return d;
  };
  struct Cas {
    TypeDomaine A, B;
    bool Rencontre;
  };
  const Cas cas[] = {
      {semaines({3, 4}), semaines({4}), true},
      {semaines({3}), semaines({4}), false},
      {semaines({1}), semaines({1}), true},
      {semaines({52}), semaines({52, 53}), true},
      {TypeDomaine::Plein(), TypeDomaine::Vide(), false},
      // Bit 0 and weeks 53..55 hold no week.
      {semaines({0, 53, 54, 55}), semaines({0, 53, 54, 55}), false},
      {TypeDomaine::DepuisImage(~0ull), TypeDomaine::DepuisImage(~TypeDomaine::kMasque), false},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(TypeDomaine::SeRencontrent(c.A, c.B), c.Rencontre);
    EXPECT_EQ(TypeDomaine::SeRencontrent(c.B, c.A), c.Rencontre);
  }
}

}  // namespace
}  // namespace core

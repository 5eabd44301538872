#include "web/protocol/XmlDonneesProduit.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/ContexteProcessus.h"
#include "platform/Horloge.h"

namespace web::protocol {
namespace {

using core::Cardinal;
using core::String;
using TX = TXmlDonneesProduit;

// Rows 1 to 3 with Idents 101 to 103; article 0 and others designate no row.
class TLiaisonEssai : public TLiaisonXml {
 public:
  Cardinal NumeroEnIdent(Cardinal ANumero) const override { return ANumero >= 1 && ANumero <= 3 ? ANumero + 100 : 0; }
  Cardinal IdentEnNumero(Cardinal AIdent) const override { return AIdent >= 101 && AIdent <= 103 ? AIdent - 100 : 0; }
  String GetLibelleTable(Cardinal ANumero) const override { return ANumero == 2 ? u"Deux" : u""; }
  core::Integer GetPositionTable(Cardinal ANumero) const override { return static_cast<core::Integer>(10 * ANumero); }
};

struct TXmlEssai {
  static const TLiaisonXml& Liaison() {
    static const TLiaisonEssai l;
    return l;
  }
};
using TXE = TXmlDonneesEntite<TXmlEssai>;

class XmlDonneesProduit : public ::testing::Test {
 protected:
  void SetUp() override { Racine = Doc.CreerRacine(u"R"); }
  void TearDown() override { TTableRenumerotation::Instance().Reinitialiser(); }
  std::string Texte(const TNoeudXml& n) const { return n.EnTexteUtf8(); }
  // The document must read back: nothing malformed ever leaves.
  void AttendreBienForme() {
    platform::DocumentXml relu;
    EXPECT_TRUE(relu.ChargerUtf8(Doc.EnTexteUtf8()).Ok) << Doc.EnTexteUtf8();
  }
  platform::DocumentXml Doc;
  TNoeudXml Racine;
};

TEST_F(XmlDonneesProduit, CategoriesWriteOnlyWhatIsGivenInTheFixedOrder) {
  EXPECT_EQ(Texte(TX::CreerCategorie(Racine, u"C", -1, 7, u"", -1, true)), "<C N=\"7\"/>");
  EXPECT_EQ(Texte(TX::CreerCategorie(Racine, u"C", -1, -1, u"", -1, true)), "<C/>");
  EXPECT_EQ(Texte(TX::CreerCategorie(Racine, u"C", 2, 0, u"x", 0, false)),
            "<C G=\"2\" N=\"0\" P=\"0\" L=\"x\" A=\"false\"/>");
}

TEST_F(XmlDonneesProduit, EntityNodeWritesIdentLabelAndTablePosition) {
  EXPECT_EQ(Texte(TXE::CreerNoeud(Racine, u"E", 2, -1, kLibelleCourant, kPositionTable)),
            "<E N=\"102\" P=\"20\" L=\"Deux\"/>");
  // No row: Ident 0; an empty current label writes no "L".
  EXPECT_EQ(Texte(TXE::CreerNoeud(Racine, u"E", 9)), "<E N=\"0\"/>");
  // Without table the number is written as it stands.
  EXPECT_EQ(Texte(TX::CreerNoeud(Racine, u"F", 9)), "<F N=\"9\"/>");
}

TEST_F(XmlDonneesProduit, WithoutDuplicatesTheExistingNodeIsAnsweredUnchanged) {
  const TNoeudXml a = TXE::CreerNoeud(Racine, u"E", 1, -1, u"a", -1, true, false);
  const TNoeudXml b = TXE::CreerNoeud(Racine, u"E", 1, -1, u"b", -1, true, false);
  EXPECT_EQ(a, b);
  EXPECT_EQ(Racine.Enfants(u"E").size(), 1u);
  EXPECT_EQ(a.AttributOu(u"L", u""), u"a");
  TXE::CreerNoeud(Racine, u"E", 1, -1, u"c", -1, true, true);
  EXPECT_EQ(Racine.Enfants(u"E").size(), 2u);
}

TEST_F(XmlDonneesProduit, VariablesCarryTheirTypeAndTextForm) {
  const double noel = platform::EncoderDate(2011, 12, 25);
  webserver::TypeEnsemble ensemble;
  ensemble.Inclure(1);
  ensemble.Inclure(3);
  core::TypeDomaine semaines;
  for (int s : {1, 2, 3, 5, 9, 10, 11, 12}) semaines.Inclure(s);
  struct Cas {
    TNoeudXml Noeud;
    const char* Attendu;
  } cas[] = {
      {TX::CreerDateTime(Racine, u"V", noel, true), "<V T=\"7\">25/12/2011</V>"},
      {TX::CreerDateTime(Racine, u"V", noel + (8 * 60 + 5) / 1440.0, true), "<V T=\"7\">25/12/2011 08:05:00</V>"},
      {TX::CreerColor(Racine, u"V", 255), "<V T=\"4\">#FF0000</V>"},
      {TX::CreerDomaine(Racine, u"V", semaines), "<V T=\"8\">[1..3,5,9..12]</V>"},
      {TX::CreerDomaine(Racine, u"V", core::TypeDomaine::Vide()), "<V T=\"8\">[]</V>"},
      {TX::CreerEnsemble(Racine, u"V", ensemble, 4), "<V T=\"15\">1010</V>"},
      {TX::CreerBoolean(Racine, u"V", true), "<V T=\"2\">true</V>"},
      {TX::CreerCardinal(Racine, u"V", 4000000000u), "<V T=\"1\">4000000000</V>"},
      {TX::CreerUrl(Racine, u"V", u"Site", u"http://x"), "<V T=\"17\">Site####http://x</V>"},
      {TX::CreerChampsDeBits(Racine, u"V", {true, false, true}), "<V T=\"11\">101</V>"},
      {TX::CreerString(Racine, u"V", u"a&b"), "<V T=\"3\">a&amp;b</V>"},
  };
  for (const Cas& c : cas) EXPECT_EQ(Texte(c.Noeud), c.Attendu);
}

TEST_F(XmlDonneesProduit, NoDateCreatesNothingAndAnswersTheParent) {
  EXPECT_EQ(TX::CreerDateTime(Racine, u"V", 0, true), Racine);
  EXPECT_EQ(TX::CreerDateTime(Racine, u"V", -3, false), Racine);
  EXPECT_TRUE(Racine.Enfants().empty());
}

TEST_F(XmlDonneesProduit, TextXmlCannotCarryIsWrittenEmpty) {
  const String faux[] = {String(u"a\u0001b"), String(1, char16_t(0xD800)), String(u"x") + char16_t(0xDC00),
                         String(1, char16_t(0xFFFE)),
                         // after long runs of ordinary text, inside a run and just past one
                         String(u"abcdefghij") + char16_t(0xFFFF) + u"klmnopqrst", String(u"abcdefghijklmnop\u0001"),
                         String(u"abcdefghijklmno") + char16_t(0xD83D) + u"x"};
  for (const String& t : faux) {
    EXPECT_FALSE(TexteAdmisEnXml(t));
    EXPECT_EQ(TX::CreerCategorie(Racine, u"C", -1, 1, t).Attribut(u"L"), String());
    EXPECT_EQ(TX::CreerString(Racine, u"V", t).Texte(), u"");
    TNoeudXml v = TX::CreerString(Racine, u"W", u"ok");
    EXPECT_FALSE(TX::SetString(v, u"", t));
    EXPECT_EQ(v.Texte(), u"");
  }
  EXPECT_TRUE(TexteAdmisEnXml(u"tab\t lf\n cr\r \U0001F600 é"));
  // A pair across two runs of eight units.
  EXPECT_TRUE(TexteAdmisEnXml(u"abcdefg\U0001F600abcdefghijklmnop"));
  AttendreBienForme();
}

// A unit's verdict is the same wherever it stands in a text of ordinary
// ones: in a run of eight, in the last eight, or alone past them.
TEST(XmlDonneesProduitTextes, AUnitIsJudgedAloneWhereverItStands) {
  const std::pair<char16_t, bool> unites[] = {{u'\t', true},
                                              {char16_t(0x1F), false},
                                              {u' ', true},
                                              {char16_t(0xD7FF), true},
                                              {char16_t(0xD800), false},
                                              {char16_t(0xDFFF), false},
                                              {char16_t(0xE000), true},
                                              {char16_t(0xFFFD), true},
                                              {char16_t(0xFFFE), false},
                                              {char16_t(0xFFFF), false}};
  for (size_t n = 1; n <= 25; ++n)
    for (size_t p = 0; p < n; ++p)
      for (const auto& [unite, admise] : unites) {
        String t(n, u'a');
        t[p] = unite;
        EXPECT_EQ(TexteAdmisEnXml(t), admise) << n << " " << p << " " << int(unite);
      }
}

TEST_F(XmlDonneesProduit, ValueReaders) {
  TNoeudXml cat = TX::CreerCategorie(Racine, u"C", -1, 1);
  TX::CreerString(cat, u"S", u"a\nb");
  TX::CreerCardinal(cat, u"K", 12);
  String s = u"reste";
  EXPECT_FALSE(TX::GetValeur(s, TypeHttpVariable::TypeHttpString, cat, u"S"));
  EXPECT_EQ(s, u"a\r\nb");
  s = u"reste";
  EXPECT_FALSE(TX::GetValeur(s, TypeHttpVariable::TypeHttpString, cat, u"K"));  // another type
  EXPECT_EQ(s, u"");
  s = u"reste";
  EXPECT_FALSE(TX::GetValeur(s, TypeHttpVariable::TypeHttpString, Racine, u"C"));  // a category
  EXPECT_EQ(s, u"");
  EXPECT_TRUE(TX::GetValeur(s, TypeHttpVariable::TypeHttpString, cat, u"Absent"));

  Cardinal k = 99;
  EXPECT_FALSE(TX::GetCardinal(k, cat, u"K"));
  EXPECT_EQ(k, 12u);
  k = 99;
  EXPECT_TRUE(TX::GetCardinal(k, cat, u"Absent"));
  EXPECT_EQ(k, 0u);

  for (const char16_t* vrai : {u"1", u"TRUE", u"tRuE"}) {
    TNoeudXml b = TX::CreerVariable(cat, u"B", TypeHttpVariable::TypeHttpBoolean, vrai);
    bool v = false;
    EXPECT_FALSE(TX::GetBoolean(v, b, u""));
    EXPECT_TRUE(v) << core::String(vrai).size();
  }
  TNoeudXml b = TX::CreerVariable(cat, u"B", TypeHttpVariable::TypeHttpBoolean, u"yes");
  bool v = true;
  EXPECT_FALSE(TX::GetBoolean(v, b, u""));
  EXPECT_FALSE(v);

  core::TDateTime d = 5;
  TX::CreerVariable(cat, u"D", TypeHttpVariable::TypeHttpDateTime, u"25.12.2011 08:05");
  EXPECT_FALSE(TX::GetDateTime(d, cat, u"D", true));
  EXPECT_DOUBLE_EQ(d, platform::EncoderDate(2011, 12, 25) + (8 * 60 + 5) / 1440.0);
}

TEST_F(XmlDonneesProduit, DomainAndSetReadersKeepTheValueWhenTheNodeIsMissing) {
  core::TypeDomaine dom;
  dom.Inclure(4);
  EXPECT_TRUE(TX::GetDomaine(dom, Racine, u"Absent"));
  EXPECT_TRUE(dom.Contient(4));
  TX::CreerVariable(Racine, u"D", TypeHttpVariable::TypeHttpDomaine, u"[2..3]");
  EXPECT_FALSE(TX::GetDomaine(dom, Racine, u"D"));
  EXPECT_FALSE(dom.Contient(4));
  EXPECT_TRUE(dom.Contient(2) && dom.Contient(3));

  webserver::TypeEnsemble e;
  e.Inclure(7);
  EXPECT_TRUE(TX::GetEnsemble(e, Racine, u"Absent", 4));
  EXPECT_TRUE(e.Contient(7));
  TX::CreerVariable(Racine, u"E", TypeHttpVariable::TypeHttpEnsemble, u"1x0111");
  EXPECT_FALSE(TX::GetEnsemble(e, Racine, u"E", 4));
  EXPECT_TRUE(e.Contient(1));
  EXPECT_FALSE(e.Contient(2) || e.Contient(3) || e.Contient(7));
  EXPECT_TRUE(e.Contient(4));
  EXPECT_FALSE(e.Contient(5));  // beyond the count
}

TEST_F(XmlDonneesProduit, AttributeReaders) {
  ASSERT_TRUE(Doc.Charger(u"<R><C G=\"3\" N=\"abc\" P=\"-1\" E=\"4\" L=\"a&#10;b\" T=\"259\"/>"
                          u"<D E=\"3\" N=\"4294967297\" I=\"2\"/><F E=\"9\"/></R>").Ok);
  Racine = Doc.Racine();
  core::Integer g = 0, p = 0, i = 0;
  Cardinal n = 7;
  EXPECT_FALSE(TX::GetGenre(g, Racine, u"C"));
  EXPECT_EQ(g, 3);
  EXPECT_FALSE(TX::GetNumero(n, Racine, u"C"));
  EXPECT_EQ(n, 0u);  // not a number
  EXPECT_FALSE(TX::GetNumero(n, Racine, u"D"));
  EXPECT_EQ(n, 1u);  // truncated to 32 bits
  EXPECT_FALSE(TX::GetPosition(p, Racine, u"C"));
  EXPECT_EQ(p, -1);
  EXPECT_FALSE(TX::GetIndice(i, Racine, u"D"));
  EXPECT_EQ(i, 2);
  n = 7;
  EXPECT_TRUE(TX::GetNumero(n, Racine, u"Absent"));
  EXPECT_EQ(n, 0u);
  EXPECT_FALSE(TX::GetGenre(g, Racine, u"F"));  // no "G": 0, no failure
  EXPECT_EQ(g, 0);

  TypeHttpVariable t;
  EXPECT_FALSE(TX::GetType(t, Racine, u"C"));
  EXPECT_EQ(t, TypeHttpVariable::TypeHttpString);  // the low byte of 259

  struct {
    const char16_t* Nom;
    GenreXmlEtat Attendu;
  } etats[] = {{u"C", GenreXmlEtat::XmlEtat_Aucun}, {u"D", GenreXmlEtat::XmlEtat_Suppression},
               {u"F", GenreXmlEtat::XmlEtat_Aucun}, {u"R", GenreXmlEtat::XmlEtat_Aucun}};
  for (const auto& c : etats) {
    GenreXmlEtat e = GenreXmlEtat::XmlEtat_Creation;
    TX::GetEtat(e, Racine, c.Nom);
    EXPECT_EQ(e, c.Attendu) << String(c.Nom).size();
  }

  String l;
  EXPECT_FALSE(TX::GetLibelle(l, Racine, u"C"));
  EXPECT_EQ(l, u"a\r\nb");
  EXPECT_FALSE(TX::GetLibelle(l, Racine, u"Absent"));
  EXPECT_EQ(l, u"");
}

TEST_F(XmlDonneesProduit, FindersTakeTheFirstMatchInDocumentOrder) {
  TNoeudXml a = TX::CreerCategorie(Racine, u"C", 1, 5, u"x\ny");
  TNoeudXml b = TX::CreerCategorie(Racine, u"C", 2, 6, u"z");
  TX::CreerCategorie(Racine, u"C", 2, 5, u"z");
  TX::CreerCategorie(Racine, u"Autre", 3, 7);
  EXPECT_EQ(TX::GetCategorie(Racine, u"C"), a);
  EXPECT_EQ(TX::GetCategorie(Racine, u""), Racine);
  EXPECT_EQ(TX::GetCategorieParGenre(Racine, u"C", 2), b);
  EXPECT_EQ(TX::GetCategorieParNumero(Racine, u"C", 5), a);
  EXPECT_EQ(TX::GetCategorieParLibelle(Racine, u"C", u"x\r\ny"), a);
  EXPECT_EQ(TX::GetCategorieParLibelle(Racine, u"C", u"z"), b);
  EXPECT_TRUE(TX::GetCategorieParGenre(Racine, u"C", 3).EstNul());
  EXPECT_TRUE(TX::GetCategorieParNumero(TNoeudXml(), u"C", 5).EstNul());
}

TEST_F(XmlDonneesProduit, EntityReadersTurnIdentsIntoArticleNumbers) {
  TXE::CreerNoeud(Racine, u"E", 2);
  TX::CreerCategorie(Racine, u"E", -1, 555);  // an Ident no row has
  TX::CreerCategorie(Racine, u"E", -1, 0);
  TXE::CreerNoeud(Racine, u"E", 3);
  EXPECT_FALSE(TXE::GetNoeudParNumero(Racine, u"E", 2).EstNul());
  EXPECT_TRUE(TXE::ExisteNumero(Racine, u"E", 3));
  EXPECT_FALSE(TXE::ExisteNumero(Racine, u"E", 1));

  Cardinal n = 9;
  EXPECT_FALSE(TXE::GetNumeroNoeud(n, Racine, u"E"));
  EXPECT_EQ(n, 2u);
  const auto enfants = Racine.Enfants(u"E");
  n = 9;
  EXPECT_FALSE(TXE::GetNumeroNoeud(n, enfants[1]));
  EXPECT_EQ(n, 0u);

  EXPECT_EQ(TX::GetListeIdents(Racine, u"E"), (std::vector<Cardinal>{102, 555, 103}));
  core::TArrayOfNumero liste;
  EXPECT_TRUE(TXE::GetListeNumeroNoeud(liste, Racine, u"E"));
  EXPECT_EQ(liste.Items(), (core::TCardinalDynArray{2, 3}));
}

TEST_F(XmlDonneesProduit, SettersFailOnAMissingNodeOrAnotherType) {
  TNoeudXml c = TX::CreerCategorie(Racine, u"C", -1, 1);
  TX::CreerCardinal(c, u"K", 3);
  TX::CreerString(c, u"S", u"a");
  EXPECT_TRUE(TX::SetString(c, u"K", u"b"));
  EXPECT_TRUE(TX::SetString(c, u"Absent", u"b"));
  EXPECT_TRUE(TX::SetString(Racine, u"C", u"b"));  // a category has no "T"
  EXPECT_FALSE(TX::SetString(c, u"S", u"b"));
  EXPECT_EQ(Texte(c), "<C N=\"1\"><K T=\"1\">3</K><S T=\"3\">b</S></C>");
  EXPECT_TRUE(TX::SetNumero(4, c, u"Absent"));
  EXPECT_FALSE(TX::SetNumero(4, c));
  EXPECT_EQ(c.AttributOu(u"N", u""), u"4");
}

TEST_F(XmlDonneesProduit, RenumberingRewritesEveryDescendantAndTheLastPairWins) {
  TTableRenumerotation& table = TTableRenumerotation::Instance();
  EXPECT_FALSE(table.EstAllouee());
  TNoeudXml a = TX::CreerCategorie(Racine, u"A", -1, 1);
  TNoeudXml b = TX::CreerCategorie(a, u"B", -1, 1);
  TX::CreerCategorie(b, u"C", -1, 2);
  TNoeudXml d = TX::CreerCategorie(Racine, u"D", -1, 3);
  TX::AjouterNumero(1, 10);
  TX::AjouterNumero(1, 11);
  TX::AjouterNumero(2, 1);  // compared with the old value, never chained
  EXPECT_FALSE(TXE::AjouterNumeroNoeud(d, 3));
  EXPECT_TRUE(TXE::AjouterNumeroNoeud(Racine.Enfant(u"Absent"), 3));
  EXPECT_TRUE(table.EstAllouee());

  EXPECT_FALSE(TX::ActualiserNumeros(Racine, false));
  EXPECT_EQ(Texte(Racine), "<R><A N=\"11\"><B N=\"11\"><C N=\"1\"/></B></A><D N=\"103\"/></R>");
  EXPECT_TRUE(table.EstAllouee());
  TX::ActualiserNumeros(Racine, true);
  EXPECT_FALSE(table.EstAllouee());
  EXPECT_TRUE(table.Paires().empty());
}

// Pairs left by a reader that never wrote its answer are process state: a
// reset of the process context frees them.
TEST_F(XmlDonneesProduit, ResetOfTheProcessContextFreesTheRenumberingTable) {
  TX::AjouterNumero(4, 40);
  ASSERT_TRUE(TTableRenumerotation::Instance().EstAllouee());
  platform::ReinitialiserContexteProcessus();
  EXPECT_FALSE(TTableRenumerotation::Instance().EstAllouee());
  EXPECT_TRUE(TTableRenumerotation::Instance().Paires().empty());
}

}  // namespace
}  // namespace web::protocol

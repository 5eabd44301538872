#include "formats/shared/NetTableQdr_Internet.h"

#include <gtest/gtest.h>

#include <cstring>

#include "formats/shared/EssaiLocaux_test.h"
#include "formats/shared/NetBaseQdr.h"
#include "platform/Texte.h"

namespace formats::shared::net_table_qdr_internet_test {
namespace {

using core::TypeVersion;
using essai::P;
using essai::TBaseXiEssaiQdr;
using essai::TNetBaseSelon;
using essai::TOctets;
namespace ms = model::shared;
constexpr auto C = TypeNetCommande::C;
constexpr auto S = TypeNetCommande::S;

// The seven tables in the registry's order.
std::vector<essai::TTableSelon> TablesInternet() {
  return {{&ClasseNetInternetAliment, typeid(ms::TXiInternetAliment), u"INTERNETALIMENT"},
          {&ClasseNetInternetEnumere, typeid(ms::TXiInternetEnumere), u"INTERNETENUMERE"},
          {&ClasseNetInternetEvenement, typeid(ms::TXiInternetEvenement), u"INTERNETEVENEMENT"},
          {&ClasseNetInternetListeReponse, typeid(ms::TXiInternetListeReponse), u"INTERNETLISTEREPONSE"},
          {&ClasseNetInternetRepas, typeid(ms::TXiInternetRepas), u"INTERNETREPAS"},
          {&ClasseNetInternetRelationRepasAliment, typeid(ms::TXiInternetRelationRepasAliment),
           u"INTERNETRELATIONREPASALIMENT"},
          {&ClasseNetStatsPageInternet, typeid(ms::TXiStatsPageInternet), u"STATSPAGEINTERNET"}};
}
constexpr const char16_t* kNoms[] = {u"INTERNETALIMENT", u"INTERNETENUMERE", u"INTERNETEVENEMENT",
                                     u"INTERNETLISTEREPONSE", u"INTERNETREPAS", u"INTERNETRELATIONREPASALIMENT",
                                     u"STATSPAGEINTERNET"};

template <class Stocke>
std::vector<uint8_t> Image(const Stocke& N) {
  std::vector<uint8_t> r(sizeof N);
  std::memcpy(r.data(), static_cast<const void*>(&N), sizeof N);
  return r;
}
template <class Stocke>
Stocke Depuis(const std::vector<uint8_t>& AOctets) {
  Stocke N;
  EXPECT_EQ(AOctets.size(), sizeof N);
  std::memcpy(static_cast<void*>(&N), AOctets.data(), std::min(AOctets.size(), sizeof N));
  return N;
}

// Little-endian doubles and ANSI strings for the hand-written records.
TOctets& Reel(TOctets& o, double d) {
  uint64_t b;
  std::memcpy(&b, &d, 8);
  for (int i = 0; i < 8; ++i) o.Octet(static_cast<uint8_t>(b >> (8 * i)));
  return o;
}
TOctets& Ansi(TOctets& o, const char* s, int ALargeur) {
  const size_t n = std::strlen(s);
  o.Octet(static_cast<uint8_t>(n));
  for (int i = 0; i + 1 < ALargeur; ++i) o.Octet(static_cast<size_t>(i) < n ? static_cast<uint8_t>(s[i]) : 0);
  return o;
}

TEST(WebFormats, RawSizesSuffixesAndLayoutsByBase) {
  EXPECT_EQ((std::vector<Integer>{
                TailleBrute<TypeNetInternetAliment>(), TailleBrute<TypeNetInternetAlimentVLQAvant11_0_0>(),
                TailleBrute<TypeNetInternetEnumere>(), TailleBrute<TypeNetInternetEnumereVLQAvant11_0_0>(),
                TailleBrute<TypeNetInternetEvenement>(), TailleBrute<TypeNetInternetEvenementVLQAvant11_0_0>(),
                TailleBrute<TypeNetInternetListeReponse>(), TailleBrute<TypeNetInternetListeReponseVLQAvant11_0_0>(),
                TailleBrute<TypeNetInternetRepas>(), TailleBrute<TypeNetInternetRepasVLQAvant11_0_0>(),
                TailleBrute<TypeNetInternetRelationRepasAliment>(),
                TailleBrute<TypeNetInternetRelationRepasAlimentVLQAvant11_0_0>(),
                TailleBrute<TypeNetStatsPageInternet>(), TailleBrute<TypeNetStatsPageInternetVLQAvant11_0_0>()}),
            (std::vector<Integer>{207, 108, 47, 28, 662, 336, 74, 44, 315, 168, 12, 12, 30, 32}));
  const char16_t* const suffixes[] = {u".IAL", u".IEN", u".IEV", u".ILR", u".IRE", u".IRA", u".STP"};
  const auto attente = PositionsEnAttenteQdr();
  Integer precedente = 0;
  for (size_t i = 0; i < std::size(kNoms); ++i) {
    const TPositionRegistreQdr* p = PositionRegistreQdr(kNoms[i]);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(String(p->Suffixe), suffixes[i]);
    EXPECT_NE(p->Instancier, nullptr);
    EXPECT_EQ(std::count(attente.begin(), attente.end(), String(kNoms[i])), 0);
    EXPECT_GT(p->Position, precedente) << "registered in this order";
    precedente = p->Position;
  }
  const struct {
    P produit;
    TypeVersion version;
    bool ancienne;
  } cas[] = {{P::Tzq_VELMARE, TypeVersion(10, 9), true},          {P::Tzq_VELMARE, TypeVersion(10, 99, 99), true},
             {P::Tzq_VELMARE, TypeVersion(11, 0, 0, 5), false},   {P::Tzq_VELMARE, TypeVersion(12), false},
             {P::Tzq_ZKT, TypeVersion(9), false},                 {P::Tzq_MARVIX, TypeVersion(5), false}};
  for (const auto& c : cas)
    for (const auto& t : TablesInternet()) {
      const String nom = t.Classe(c.produit, c.version)->Nom;
      EXPECT_EQ(nom.size() > 14 && nom.substr(nom.size() - 14) == u"VLQAvant11_0_0", c.ancienne) << platform::U8(nom);
    }
}

class WebFormatsInABase : public ::testing::Test {
 protected:
  TBaseXiEssaiQdr Base;
  TNetBaseSelon Net{Base, TablesInternet()};
};

TEST_F(WebFormatsInABase, CurrentRecordsAgainstTheirBytes) {
  Net.Ouvrir(P::Tzq_VELMARE, TypeVersion(12));
  ms::TypeInternetEnumere e;
  e.Ident = 7;
  const Cardinal liste = Base.Creer(Base.XiInternetEnumere(), e);
  ms::TypeInternetRepas repas;
  repas.Ident = 8;
  const Cardinal r = Base.Creer(Base.XiInternetRepas(), repas);
  ms::TypeInternetAliment aliment;
  aliment.Ident = 9;
  const Cardinal a = Base.Creer(Base.XiInternetAliment(), aliment);

  {
    auto* net = Net.Table<TNetInternetAliment>(u"INTERNETALIMENT");
    ms::TypeInternetAliment x;
    x.Ident = 0x01020304;
    x.Nom = u"Riz";
    x.Plat = ms::TypeGenrePlat::Dessert;
    TypeNetInternetAliment n;
    ASSERT_EQ(net->SerialiserArticle(x, n, C, 1), nullptr);
    EXPECT_EQ(Image(n), TOctets().Cardinal32(0x01020304).ChaineCourte("Riz", 100).Octet(4).V);
  }
  {
    auto* net = Net.Table<TNetInternetEnumere>(u"INTERNETENUMERE");
    ms::TypeInternetEnumere x;
    x.Ident = 3;
    x.Nom = u"Oui/Non";
    x.ChoixMultiple = true;
    TypeNetInternetEnumere n;
    ASSERT_EQ(net->SerialiserArticle(x, n, C, 1), nullptr);
    EXPECT_EQ(Image(n), TOctets().Cardinal32(3).ChaineCourte("Oui/Non", 20).Octet(1).V);
  }
  {
    auto* net = Net.Table<TNetInternetEvenement>(u"INTERNETEVENEMENT");
    ms::TypeInternetEvenement x;
    x.Ident = 5;
    x.Titre = u"Conseil";
    x.DateDeDebut = 46000;
    x.DateDeFin = 46001;
    x.HeureDeDebut = 0.5;
    x.HeureDeFin = 0.75;
    x.SansHoraire = true;
    x.Couleur = 11313407;
    x.Commentaire = u"Salle B";
    x.Publie = true;
    x.Genre = ms::TypeGenreInternetEvenement::GIE_ConseilDeClasse;
    x.IdentZktSession = 77;
    x.ListePublics = {ms::TypeGenreInternetPublic::InternetPublic_Professeur,
                      ms::TypeGenreInternetPublic::InternetPublic_Eleve};
    TypeNetInternetEvenement n;
    ASSERT_EQ(net->SerialiserArticle(x, n, C, 1), nullptr);
    TOctets o;
    o.Cardinal32(5).ChaineCourte("Conseil", 50);
    Reel(Reel(Reel(Reel(o, 46000), 46001), 0.5), 0.75).Octet(1).Cardinal32(11313407).ChaineCourte("Salle B", 255);
    o.Octet(1).Octet(1).Cardinal32(77).Octet(0x14);
    EXPECT_EQ(Image(n), o.V);
    ms::TypeInternetEvenement relu;
    ASSERT_EQ(net->DeserialiserArticle(n, relu, C), nullptr);
    EXPECT_TRUE(relu.ListePublics == x.ListePublics) << "a current base keeps its stored publics";
    EXPECT_EQ(relu.Genre, x.Genre);
    EXPECT_EQ(relu.IdentZktSession, 77u);
    EXPECT_EQ(relu.Commentaire.VersChaine(), u"Salle B");
  }
  {
    auto* net = Net.Table<TNetInternetListeReponse>(u"INTERNETLISTEREPONSE");
    ms::TypeInternetListeReponse x;
    x.Ident = 4;
    x.NumeroEnumere = liste;
    x.RangAffiche = 2;
    x.Texte = u"Oui";
    TypeNetInternetListeReponse n;
    ASSERT_EQ(net->SerialiserArticle(x, n, C, 1), nullptr);
    EXPECT_EQ(Image(n), TOctets().Cardinal32(4).Cardinal32(7).Cardinal32(2).ChaineCourte("Oui", 30).V);
    x.NumeroEnumere = 0;
    EXPECT_NE(net->SerialiserArticle(x, n, C, 1), nullptr) << "a zero list is a writing error";
  }
  {
    auto* net = Net.Table<TNetInternetRepas>(u"INTERNETREPAS");
    ms::TypeInternetRepas x;
    x.Ident = 6;
    x.Date = 46000.5;
    x.Nom = u"Soir";
    x.Publie = true;
    TypeNetInternetRepas n;
    ASSERT_EQ(net->SerialiserArticle(x, n, C, 1), nullptr);
    TOctets o;
    Reel(o.Cardinal32(6), 46000.5).ChaineCourte("Soir", 150).Octet(1);
    EXPECT_EQ(Image(n), o.V);
  }
  {
    auto* net = Net.Table<TNetInternetRelationRepasAliment>(u"INTERNETRELATIONREPASALIMENT");
    ms::TypeInternetRelationRepasAliment x;
    x.Ident = 2;
    x.NumeroInternetRepas = r;
    x.NumeroInternetAliment = a;
    TypeNetInternetRelationRepasAliment n;
    ASSERT_EQ(net->SerialiserArticle(x, n, C, 1), nullptr);
    EXPECT_EQ(Image(n), TOctets().Cardinal32(2).Cardinal32(8).Cardinal32(9).V);
  }
  {
    auto* net = Net.Table<TNetStatsPageInternet>(u"STATSPAGEINTERNET");
    ms::TypeStatsPageInternet x;
    x.Ident = 1;
    x.Onglet = ms::TypeGenreOngletInternet::Onglet_Agenda;
    x.Espace = 2;
    x.Date = 46000;
    x.NombreDAcces = 10;
    x.NombreDeVisualisation = 11;
    x.TempsSurPage = 0.25;
    TypeNetStatsPageInternet n;
    ASSERT_EQ(net->SerialiserArticle(x, n, C, 1), nullptr);
    TOctets o;
    o.Cardinal32(1).Octet(9).Octet(2);
    Reel(Reel(o, 46000).Cardinal32(10).Cardinal32(11), 0.25);
    EXPECT_EQ(Image(n), o.V);
  }
}

TEST_F(WebFormatsInABase, AnOldBaseReadsItsEventsAsOrdinaryOnesForParentsOnly) {
  Net.Ouvrir(P::Tzq_VELMARE, TypeVersion(10, 9, 0, 0));
  auto* net = Net.Table<TNetInternetEvenementVLQAvant11_0_0>(u"INTERNETEVENEMENT");
  ASSERT_NE(net, nullptr);
  TOctets o;
  Ansi(o.Cardinal32(5), "Sortie au mus\xE9" "e", 28);  // Windows-1252
  Reel(Reel(Reel(Reel(o, 46000), 46002), 0.25), 0.5).Octet(1).Octet(0xEE, 3).Cardinal32(255);
  Ansi(o, "Pr\xE9voir un pique-nique", 256).Octet(1).Octet(0xEE, 7);
  ms::TypeInternetEvenement x;
  x.Genre = ms::TypeGenreInternetEvenement::GIE_ConseilDeClasse;
  x.IdentZktSession = 3;
  ASSERT_EQ(net->DeserialiserArticle(Depuis<TypeNetInternetEvenementVLQAvant11_0_0>(o.V), x, C), nullptr);
  EXPECT_EQ(x.Ident, 5u);
  EXPECT_EQ(x.Titre.VersChaine(), platform::U16("Sortie au mus\xC3\xA9" "e"));
  EXPECT_EQ(x.DateDeDebut, 46000);
  EXPECT_EQ(x.DateDeFin, 46002);
  EXPECT_EQ(x.HeureDeDebut, 0.25);
  EXPECT_EQ(x.HeureDeFin, 0.5);
  EXPECT_TRUE(x.SansHoraire);
  EXPECT_EQ(x.Couleur, 255);
  EXPECT_EQ(x.Commentaire.VersChaine(), platform::U16("Pr\xC3\xA9voir un pique-nique"));
  EXPECT_TRUE(x.Publie);
  EXPECT_EQ(x.Genre, ms::TypeGenreInternetEvenement::GIE_Autres);
  EXPECT_EQ(x.IdentZktSession, 0u);
  uint8_t publics = 0;
  x.ListePublics.VersOctets(&publics);
  EXPECT_EQ(publics, 8);
  TypeNetInternetEvenementVLQAvant11_0_0 n;
  EXPECT_NE(net->SerialiserArticle(x, n, C, 1), nullptr) << "an old layout does not write";
}

TEST_F(WebFormatsInABase, OldAnswersAreCutAndAZeroListStaysWithAnError) {
  Net.Ouvrir(P::Tzq_VELMARE, TypeVersion(10, 9));
  auto* net = Net.Table<TNetInternetListeReponseVLQAvant11_0_0>(u"INTERNETLISTEREPONSE");
  ASSERT_NE(net, nullptr);
  ms::TypeInternetEnumere e;
  e.Ident = 7;
  const Cardinal liste = Base.Creer(Base.XiInternetEnumere(), e);
  const char* texte = "abcdefghijklmnopqrstuvwxyz01234";  // 31
  TOctets o;
  Ansi(o.Cardinal32(4).Cardinal32(7).Cardinal32(3), texte, 32);
  ms::TypeInternetListeReponse x;
  ASSERT_EQ(net->DeserialiserArticle(Depuis<TypeNetInternetListeReponseVLQAvant11_0_0>(o.V), x, C), nullptr);
  EXPECT_EQ(x.Texte.VersChaine(), platform::U16(std::string(texte, 30)));
  EXPECT_EQ(x.NumeroEnumere, liste);
  EXPECT_EQ(x.RangAffiche, 3u);

  for (const Cardinal ident : {Cardinal{0}, Cardinal{99}}) {
    TOctets z;
    Ansi(z.Cardinal32(5).Cardinal32(ident).Cardinal32(1), "Non", 32);
    ms::TypeInternetListeReponse y;
    y.NumeroEnumere = 12;
    EXPECT_NE(net->DeserialiserArticle(Depuis<TypeNetInternetListeReponseVLQAvant11_0_0>(z.V), y, C), nullptr)
        << ident;
    EXPECT_EQ(y.NumeroEnumere, 0u);
    EXPECT_EQ(y.Texte.VersChaine(), u"Non") << "the row is read all the same";
  }
}

TEST_F(WebFormatsInABase, ADeletionCommandConvertsAndWritesNothing) {
  for (const TypeVersion& v : {TypeVersion(12), TypeVersion(10, 9)}) {
    Net.Ouvrir(P::Tzq_VELMARE, v);
    auto* net = dynamic_cast<TNetXiQdr*>(Net.GetNetDonneeDuNom(u"INTERNETREPAS"));
    ASSERT_NE(net, nullptr);
    ms::TypeInternetRepas x;
    x.Nom = u"Intact";
    if (auto* courant = dynamic_cast<TNetInternetRepas*>(net)) {
      TOctets o;
      Reel(o.Cardinal32(6), 46000).ChaineCourte("Soir", 150).Octet(1);
      EXPECT_EQ(courant->DeserialiserArticle(Depuis<TypeNetInternetRepas>(o.V), x, S), nullptr);
      ms::TypeInternetRepas plein;
      plein.Ident = 6;
      plein.Nom = u"Soir";
      TypeNetInternetRepas n;
      EXPECT_EQ(courant->SerialiserArticle(plein, n, S, 1), nullptr);
      EXPECT_EQ(Image(n), std::vector<uint8_t>(315, 0));
    } else {
      auto* ancien = dynamic_cast<TNetInternetRepasVLQAvant11_0_0*>(net);
      ASSERT_NE(ancien, nullptr);
      TOctets o;
      Ansi(Reel(o.Cardinal32(6).Cardinal32(0), 46000), "Soir", 151).Octet(1);
      EXPECT_EQ(ancien->DeserialiserArticle(Depuis<TypeNetInternetRepasVLQAvant11_0_0>(o.V), x, S), nullptr);
    }
    EXPECT_EQ(x.Ident, 0u);
    EXPECT_EQ(x.Nom.VersChaine(), u"Intact");
  }
}

TEST_F(WebFormatsInABase, OldRecordsOfTheOtherTablesReadFromTheirAlignedPositions) {
  Net.Ouvrir(P::Tzq_VELMARE, TypeVersion(10, 9));
  {
    TOctets o;
    o.Cardinal32(1).Octet(9).Octet(3).Octet(0xEE, 2);
    Reel(Reel(o, 46000).Cardinal32(10).Cardinal32(11), 0.25);
    ms::TypeStatsPageInternet x;
    ASSERT_EQ(Net.Table<TNetStatsPageInternetVLQAvant11_0_0>(u"STATSPAGEINTERNET")
                  ->DeserialiserArticle(Depuis<TypeNetStatsPageInternetVLQAvant11_0_0>(o.V), x, C),
              nullptr);
    EXPECT_EQ(x.Ident, 1u);
    EXPECT_EQ(x.Onglet, ms::TypeGenreOngletInternet::Onglet_Agenda);
    EXPECT_EQ(x.Espace, 3);
    EXPECT_EQ(x.Date, 46000);
    EXPECT_EQ(x.NombreDAcces, 10u);
    EXPECT_EQ(x.NombreDeVisualisation, 11u);
    EXPECT_EQ(x.TempsSurPage, 0.25);
  }
  {
    TOctets o;
    Ansi(o.Cardinal32(2), "Gratin", 101).Octet(5).Octet(0xEE, 2);
    ms::TypeInternetAliment x;
    ASSERT_EQ(Net.Table<TNetInternetAlimentVLQAvant11_0_0>(u"INTERNETALIMENT")
                  ->DeserialiserArticle(Depuis<TypeNetInternetAlimentVLQAvant11_0_0>(o.V), x, C),
              nullptr);
    EXPECT_EQ(x.Nom.VersChaine(), u"Gratin");
    EXPECT_EQ(x.Plat, ms::TypeGenrePlat::Fromage);
  }
  {
    TOctets o;
    Ansi(o.Cardinal32(3), "Choix", 21).Octet(1).Octet(0xEE, 2);
    ms::TypeInternetEnumere x;
    ASSERT_EQ(Net.Table<TNetInternetEnumereVLQAvant11_0_0>(u"INTERNETENUMERE")
                  ->DeserialiserArticle(Depuis<TypeNetInternetEnumereVLQAvant11_0_0>(o.V), x, C),
              nullptr);
    EXPECT_EQ(x.Nom.VersChaine(), u"Choix");
    EXPECT_TRUE(x.ChoixMultiple);
  }
  {
    TOctets o;
    Ansi(Reel(o.Cardinal32(4).Cardinal32(0xEEEEEEEE), 46000.5), "Menu du soir", 151).Octet(1);
    ms::TypeInternetRepas x;
    ASSERT_EQ(Net.Table<TNetInternetRepasVLQAvant11_0_0>(u"INTERNETREPAS")
                  ->DeserialiserArticle(Depuis<TypeNetInternetRepasVLQAvant11_0_0>(o.V), x, C),
              nullptr);
    EXPECT_EQ(x.Date, 46000.5);
    EXPECT_EQ(x.Nom.VersChaine(), u"Menu du soir");
    EXPECT_TRUE(x.Publie);
  }
  {
    ms::TypeInternetRepas r;
    r.Ident = 8;
    const Cardinal repas = Base.Creer(Base.XiInternetRepas(), r);
    ms::TypeInternetRelationRepasAliment x;
    auto* net = Net.Table<TNetInternetRelationRepasAlimentVLQAvant11_0_0>(u"INTERNETRELATIONREPASALIMENT");
    EXPECT_NE(net->DeserialiserArticle(Depuis<TypeNetInternetRelationRepasAlimentVLQAvant11_0_0>(
                                           TOctets().Cardinal32(2).Cardinal32(8).Cardinal32(0).V),
                                       x, C),
              nullptr)
        << "a zero food is an error";
    EXPECT_EQ(x.NumeroInternetRepas, repas);
    EXPECT_EQ(x.NumeroInternetAliment, 0u);
  }
}

// Fills the seven tables of a base, with references between them.
void Remplir(TBaseXiEssaiQdr& B) {
  ms::TypeInternetAliment a;
  a.Ident = 11;
  a.Nom = u"Carottes râpées";
  a.Plat = ms::TypeGenrePlat::Entree;
  B.Creer(B.XiInternetAliment(), a);
  ms::TypeInternetEnumere e;
  e.Ident = 12;
  e.Nom = u"Présence";
  e.ChoixMultiple = true;
  const Cardinal liste = B.Creer(B.XiInternetEnumere(), e);
  ms::TypeInternetEvenement ev;
  B.XiInternetEvenement()->InitialiserArticle(ev);
  ev.Ident = 13;
  ev.Titre = u"Conseil de classe";
  ev.DateDeDebut = 46100;
  ev.Commentaire = u"Salle polyvalente";
  ev.Genre = ms::TypeGenreInternetEvenement::GIE_ConseilDeClasse;
  ev.IdentZktSession = 4242;
  ev.ListePublics = {ms::TypeGenreInternetPublic::InternetPublic_Classe};
  B.Creer(B.XiInternetEvenement(), ev);
  ms::TypeInternetListeReponse r;
  r.Ident = 14;
  r.NumeroEnumere = liste;
  r.RangAffiche = 1;
  r.Texte = u"Présent";
  B.Creer(B.XiInternetListeReponse(), r);
  ms::TypeInternetRepas m;
  m.Ident = 15;
  m.Date = 46100.5;
  m.Nom = u"Dîner";
  m.Publie = true;
  const Cardinal repas = B.Creer(B.XiInternetRepas(), m);
  ms::TypeInternetRelationRepasAliment l;
  l.Ident = 16;
  l.NumeroInternetRepas = repas;
  l.NumeroInternetAliment = 1;
  B.Creer(B.XiInternetRelationRepasAliment(), l);
  ms::TypeStatsPageInternet s;
  s.Ident = 17;
  s.Onglet = ms::TypeGenreOngletInternet::Onglet_Menus;
  s.Espace = 2;
  s.Date = 46100;
  s.NombreDAcces = 3;
  s.TempsSurPage = 0.01;
  B.Creer(B.XiStatsPageInternet(), s);
}

TEST(WebFormatsSections, ACurrentBaseRoundTripsTheSevenTablesByteForByte) {
  for (const TypeVersion& v : {TypeVersion(12, 0, 0, 17), TypeVersion(11, 0, 0, 0)}) {
    TBaseXiEssaiQdr source;
    Remplir(source);
    TNetBaseSelon netSource(source, TablesInternet());
    netSource.Ouvrir(P::Tzq_VELMARE, v);
    TBaseXiEssaiQdr cible;
    TNetBaseSelon netCible(cible, TablesInternet());
    netCible.Ouvrir(P::Tzq_VELMARE, v);
    for (const char16_t* nom : kNoms) {
      SCOPED_TRACE(platform::U8(nom));
      auto f = essai::Formateur();
      netSource.Table<TNetXiQdr>(nom)->SerialiserTout(f.get(), core::TFSComplet::Format());
      const std::vector<uint8_t> ecrits = essai::Octets(*f);
      core::TMemoryStream flux(ecrits);
      auto lecteur = essai::Formateur(&flux);
      netCible.Table<TNetXiQdr>(nom)->DeserialiserTout(lecteur.get(), core::TFSComplet::Format());
      auto g = essai::Formateur();
      netCible.Table<TNetXiQdr>(nom)->SerialiserTout(g.get(), core::TFSComplet::Format());
      EXPECT_EQ(essai::Octets(*g), ecrits);
    }
    EXPECT_EQ(cible.XiInternetEvenement()->Get(1).IdentZktSession, 4242u);
    EXPECT_EQ(cible.XiInternetListeReponse()->Get(1).NumeroEnumere, 1u);
    EXPECT_EQ(cible.XiInternetRelationRepasAliment()->Get(1).NumeroInternetRepas, 1u);
    EXPECT_EQ(cible.XiInternetRepas()->Get(1).Nom.VersChaine(), u"Dîner");
  }
}

TEST(WebFormatsSections, AnAnswerWhoseListIsMissingIsReportedAndTheOtherTablesStillLoad) {
  TBaseXiEssaiQdr source;
  Remplir(source);
  TNetBaseSelon netSource(source, TablesInternet());
  netSource.Ouvrir(P::Tzq_VELMARE, TypeVersion(12));
  TBaseXiEssaiQdr cible;  // its answer lists are not read
  TNetBaseSelon netCible(cible, TablesInternet());
  netCible.Ouvrir(P::Tzq_VELMARE, TypeVersion(12));
  const auto lire = [&](const char16_t* ANom) -> String {
    auto f = essai::Formateur();
    netSource.Table<TNetXiQdr>(ANom)->SerialiserTout(f.get(), core::TFSComplet::Format());
    core::TMemoryStream flux(essai::Octets(*f));
    auto lecteur = essai::Formateur(&flux);
    try {
      netCible.Table<TNetXiQdr>(ANom)->DeserialiserTout(lecteur.get(), core::TFSComplet::Format());
    } catch (objectdb::EExceptionDeserializationNetDonnee& e) {
      return essai::TPersonnesEssai::Arbre(e.GetResultat());
    } catch (objectdb::EExceptionNet& e) {
      return e.Message();
    }
    return {};
  };
  const String erreur = lire(u"INTERNETLISTEREPONSE");
  EXPECT_NE(erreur, u"");
  EXPECT_NE(erreur.find(u"InternetListeReponse"), String::npos) << platform::U8(erreur);
  ASSERT_EQ(cible.XiInternetListeReponse()->NombreArticles(), 1u) << "the row stays";
  EXPECT_EQ(cible.XiInternetListeReponse()->Get(1).NumeroEnumere, 0u);
  EXPECT_EQ(lire(u"INTERNETREPAS"), u"");
  EXPECT_EQ(cible.XiInternetRepas()->NombreArticles(), 1u);
}

}  // namespace
}  // namespace formats::shared::net_table_qdr_internet_test

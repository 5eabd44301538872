#include "formats/shared/NetTableQdr_Salle.h"

#include <gtest/gtest.h>

#include <cstring>
#include <tuple>

#include "formats/shared/EssaiAnciens_test.h"
#include "formats/shared/EssaiLocaux_test.h"
#include "platform/Texte.h"

namespace formats::shared::net_table_qdr_salle_test {
namespace {

using essai::P;
using essai::TBaseXiEssaiQdr;
using essai::TNetBaseLocaux;
using core::TypeVersion;
namespace ms = model::shared;
using OS = ms::TypeOrigineCreationSite;
constexpr auto C = TypeNetCommande::C;

String Arbre(const TRef<core::IResultat>& r) {
  if (!r) return {};
  String s = r->GetMessage() + u"\n";
  for (const auto& f : r->Fils()) s += Arbre(f);
  return s;
}

TEST(PremisesFormats, TheTimetablingProductsOldBasesPickTheirLayouts) {
  const struct {
    P produit;
    TypeVersion version;
    std::vector<String> classes;  // SITE, SALLE, RELATIONSALLES, TRAJETSITE
  } cas[] = {
      {P::Tzq_ZKT, TypeVersion(14, 0, 98, 0),
       {u"TNetSiteZKTAvant1500", u"TNetSalleZKTAvant1500", u"TNetRelationSallesZKTAvant1500",
        u"TNetTrajetSiteZKTAvant1500"}},
      {P::Tzq_ZKT, TypeVersion(14, 0, 99, 0),
       {u"TNetSiteZKTAvant1600", u"TNetSalleZKTAvant1600", u"TNetRelationSalles", u"TNetTrajetSite"}},
      {P::Tzq_ZKT, TypeVersion(15, 9, 9, 9),
       {u"TNetSiteZKTAvant1600", u"TNetSalleZKTAvant1600", u"TNetRelationSalles", u"TNetTrajetSite"}},
      {P::Tzq_ZKT, TypeVersion(16, 0, 0, 0), {u"TNetSite", u"TNetSalle", u"TNetRelationSalles", u"TNetTrajetSite"}},
      {P::Tzq_VELMARE, TypeVersion(9), {u"TNetSite", u"TNetSalle", u"TNetRelationSalles", u"TNetTrajetSite"}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(::testing::Message() << c.version.NoVersion << "." << c.version.NoSousVersion << "."
                                      << c.version.NoRelease);
    const std::vector<String> lues = {
        ClasseNetSite(c.produit, c.version)->Nom, ClasseNetSalle(c.produit, c.version)->Nom,
        ClasseNetRelationSalles(c.produit, c.version)->Nom, ClasseNetTrajetSite(c.produit, c.version)->Nom};
    EXPECT_EQ(lues, c.classes);
  }
}

TEST(PremisesFormats, RawSizesAndRegistration) {
  EXPECT_EQ((std::vector<Integer>{TailleBrute<TypeNetSite>(), TailleBrute<TypeNetSiteZKTAvant1500>(),
                                  TailleBrute<TypeNetSiteZKTAvant1600>(), TailleBrute<TypeNetSalleZKTAvant1500>(),
                                  TailleBrute<TypeNetSalleZKTAvant1600>(), TailleBrute<TypeNetRelationSalles>(),
                                  TailleBrute<TypeNetRelationSallesZKTAvant1500>(), TailleBrute<TypeNetTrajetSite>(),
                                  TailleBrute<TypeNetTrajetSiteZKTAvant1500>(), TailleBrute<TypeNetSalle>()}),
            (std::vector<Integer>{71, 40, 71, 80, 256, 16, 16, 20, 24, 0}));
  const auto attente = PositionsEnAttenteQdr();
  for (const char16_t* nom : TNetBaseLocaux::kNoms) {
    EXPECT_EQ(std::count(attente.begin(), attente.end(), String(nom)), 0) << platform::U8(nom);
    ASSERT_NE(PositionRegistreQdr(nom), nullptr);
  }
  const auto& salle = PositionRegistreQdr(u"SALLE")->VersionsCreation;
  ASSERT_TRUE(salle.Pour(P::Tzq_VELMARE).has_value());
  EXPECT_TRUE(salle.Pour(P::Tzq_VELMARE)->EgalA(TypeVersion(12), 4));
  ASSERT_TRUE(salle.Pour(P::Tzq_ZKT).has_value());
  EXPECT_TRUE(salle.Pour(P::Tzq_ZKT)->EgalA(TypeVersion(0), 4));
  EXPECT_FALSE(salle.Pour(P::Tzq_MARVIX).has_value()) << "the shared school-database product has no rooms";
}

class PremisesInABase : public ::testing::Test {
 protected:
  void TearDown() override { model::params::TContexteInstallation::Courant().Reinitialiser(); }
  template <class T>
  T* Ouvrir(P AProduit, const TypeVersion& AVersion, const char16_t* ANom) {
    Net.Ouvrir(AProduit, AVersion);
    T* t = Net.Table<T>(ANom);
    EXPECT_NE(t, nullptr) << platform::U8(ANom);
    return t;
  }
  Cardinal Site(Cardinal AIdent, const String& ANom) {
    ms::TypeSite s;
    s.Ident = AIdent;
    s.Nom = ANom;
    return Base.Creer(Base.XiSite(), s);
  }
  Cardinal Salle(Cardinal AIdent, const String& ANom, Cardinal ASite) {
    ms::TypeSalle s;
    Base.XiSalle()->InitialiserArticle(s);
    s.Ident = AIdent;
    s.Nom = ANom;
    s.NumeroSite = ASite;
    return Base.Creer(Base.XiSalle(), s);
  }
  // Ident 30, "S12": the imported room the rooms below point at.
  Cardinal SalleGEP() {
    ms::TypeSalleGEP g;
    g.Ident = 30;
    g.Nom = u"S12";
    return Base.Creer(Base.XiSalleGEP(), g);
  }
  // A physics lab in site 20 and imported room 30, as either room layout stores it.
  template <class TNet>
  static TNet LaboStocke() {
    TNet n;
    n.Ident = 5;
    n.Nom = u"Labo de physique 1";
    n.NombreDOccurences = 2;
    n.Capacite = 24;
    n.IdentSite = 20;
    n.IdentSalleGEP = 30;
    n.Infos = u"Paillasses";
    n.EmailResponsable = u"labo@college.example";
    return n;
  }
  TBaseXiEssaiQdr Base;
  TNetBaseLocaux Net{Base};
};

TEST_F(PremisesInABase, AnOldSiteIsTheMainOneByItsCountrysNameOrItsMark) {
  auto* n1500 = Ouvrir<TNetSiteZKTAvant1500>(P::Tzq_ZKT, TypeVersion(14), u"SITE");
  ASSERT_NE(n1500, nullptr);
  const struct {
    model::params::TypePays pays;
    const char* nom;
    OS origine;
  } cas[] = {{0, " principal ", OS::OCS_Pre_Principal}, {6, " principal ", OS::OCS_Utilisateur},
             {6, "HOMEROOM", OS::OCS_Pre_Principal},     {4, "Hauptgeb.", OS::OCS_Pre_Principal},
             {5, "hauptgeb.", OS::OCS_Pre_Principal},    {1, "Principal", OS::OCS_Utilisateur},
             {1, "Principale", OS::OCS_Pre_Principal},   {0, "Annexe", OS::OCS_Utilisateur}};
  for (const auto& c : cas) {
    SCOPED_TRACE(::testing::Message() << int(c.pays) << " '" << c.nom << "'");
    model::params::TContexteInstallation::Courant().SetPaysDeLInstallation(c.pays);
    TypeNetSiteZKTAvant1500 n;
    n.Ident = 3;
    n.Nom = core::_TYPE_CHAINE_COURTE_ANSI<31>(platform::U16(c.nom));
    n.Couleur = 255;
    ms::TypeSite x;
    Base.XiSite()->InitialiserArticle(x);
    EXPECT_EQ(n1500->DeserialiserArticle(n, x, C), nullptr);
    EXPECT_EQ(x.OrigineCreation, c.origine);
    EXPECT_EQ(x.Nom.VersChaine(), platform::U16(c.nom));
    EXPECT_EQ(x.Couleur, 255);
  }

  auto* n1600 = Ouvrir<TNetSiteZKTAvant1600>(P::Tzq_ZKT, TypeVersion(15), u"SITE");
  ASSERT_NE(n1600, nullptr);
  TypeNetSiteZKTAvant1600 m;
  m.Nom = u"Bâtiment B";
  m.SiteParDefaut = 1;
  ms::TypeSite y;
  EXPECT_EQ(n1600->DeserialiserArticle(m, y, C), nullptr);
  EXPECT_EQ(y.OrigineCreation, OS::OCS_Pre_Principal) << "whatever its name";
  m.SiteParDefaut = 0;
  m.Nom = u"Principal";
  EXPECT_EQ(n1600->DeserialiserArticle(m, y, C), nullptr);
  EXPECT_EQ(y.OrigineCreation, OS::OCS_Utilisateur);
}

TEST_F(PremisesInABase, RoomsReadTheirReferencesAndDropTheOldManagerEmail) {
  const Cardinal site = Site(20, u"Annexe");
  const Cardinal gep = SalleGEP();

  auto* n1600 = Ouvrir<TNetSalleZKTAvant1600>(P::Tzq_ZKT, TypeVersion(15), u"SALLE");
  ASSERT_NE(n1600, nullptr);
  auto n = LaboStocke<TypeNetSalleZKTAvant1600>();
  ms::TypeSalle x;
  EXPECT_EQ(n1600->DeserialiserArticle(n, x, C), nullptr);
  EXPECT_EQ(x.Nom, u"Labo de physiqu") << "cut to 15 units when stored";
  EXPECT_EQ(x.NombreDOccurences, 2u);
  EXPECT_EQ(x.Capacite, 24u);
  EXPECT_EQ(x.NumeroSite, site);
  EXPECT_EQ(x.NumeroSalleGEP, gep);
  EXPECT_EQ(x.Infos, u"Paillasses");
  EXPECT_EQ(x.EmailResponsable, u"") << "the old layout's e-mail is not read";

  n.IdentSalleGEP = 0;
  EXPECT_EQ(n1600->DeserialiserArticle(n, x, C), nullptr) << "no imported room is no error";
  EXPECT_EQ(x.NumeroSalleGEP, 0u);
  n.IdentSite = 0;
  const String erreurs = Arbre(n1600->DeserialiserArticle(n, x, C));
  EXPECT_NE(erreurs.find(u"TXiSite"), String::npos) << platform::U8(erreurs);
  EXPECT_EQ(x.NumeroSite, 0u);
  n.IdentSalleGEP = 99;
  n.IdentSite = 20;
  EXPECT_NE(Arbre(n1600->DeserialiserArticle(n, x, C)).find(u"TXiSalleGEP"), String::npos)
      << "an imported room that is not there is an error";

  auto* n1500 = Ouvrir<TNetSalleZKTAvant1500>(P::Tzq_ZKT, TypeVersion(14), u"SALLE");
  ASSERT_NE(n1500, nullptr);
  TypeNetSalleZKTAvant1500 a;
  a.Ident = 6;
  a.Nom = core::_TYPE_CHAINE_COURTE_ANSI<15>(String(u"Salle polyvalente"));
  a.IdentSite = 20;
  a.Infos = core::_TYPE_CHAINE_COURTE_ANSI<43>(String(u"Vidéoprojecteur"));
  ms::TypeSalle y;
  y.EmailResponsable = u"reste";
  EXPECT_EQ(n1500->DeserialiserArticle(a, y, C), nullptr);
  EXPECT_EQ(y.Nom, u"Salle polyvalen");
  EXPECT_EQ(y.Infos, u"Vidéoprojecteur");
  EXPECT_EQ(y.EmailResponsable, u"");
  EXPECT_EQ(y.NumeroSite, site);
}

TEST_F(PremisesInABase, CurrentLayoutsWriteWhatTheyRead) {
  const Cardinal site = Site(20, u"Annexe");
  const Cardinal autre = Site(21, u"Gymnase");
  const Cardinal groupe = Salle(40, u"Labos", site);
  const Cardinal membre = Salle(41, u"Labo 1", site);

  auto* sites = Ouvrir<TNetSite>(P::Tzq_VELMARE, TypeVersion(12), u"SITE");
  ASSERT_NE(sites, nullptr);
  ms::TypeSite s{20, OS::OCS_Pre_Principal, u"Annexe", 0x123456};
  TypeNetSite ns;
  EXPECT_EQ(sites->SerialiserArticle(s, ns, C, site), nullptr);
  ms::TypeSite s2;
  EXPECT_EQ(sites->DeserialiserArticle(ns, s2, C), nullptr);
  EXPECT_EQ(s2.OrigineCreation, OS::OCS_Pre_Principal);
  EXPECT_EQ(s2.Nom.VersChaine(), u"Annexe");
  EXPECT_EQ(s2.Couleur, 0x123456);

  auto* salles = Net.Table<TNetSalle>(u"SALLE");
  ASSERT_NE(salles, nullptr);
  ms::TypeSalle x = Base.XiSalle()->Get(membre);
  x.EmailResponsable = u"chef@college.example";
  TypeNetSalle nx;
  EXPECT_EQ(salles->SerialiserArticle(x, nx, C, membre), nullptr);
  EXPECT_EQ(nx.IdentSite, 20u);
  EXPECT_EQ(nx.IdentSalleGEP, 0u);
  ms::TypeSalle x2;
  EXPECT_EQ(salles->DeserialiserArticle(nx, x2, C), nullptr);
  EXPECT_EQ(x2.EmailResponsable, u"chef@college.example");
  EXPECT_EQ(x2.NumeroSite, site);

  auto* relations = Net.Table<TNetRelationSalles>(u"RELATIONSALLES");
  ASSERT_NE(relations, nullptr);
  TypeNetRelationSalles nr;
  EXPECT_EQ(relations->SerialiserArticle(ms::TypeRelationSalles{7, groupe, membre, 3}, nr, C, 1), nullptr);
  EXPECT_EQ(nr.IdentGroupe, 40u);
  EXPECT_EQ(nr.IdentSalle, 41u);
  ms::TypeRelationSalles r;
  EXPECT_EQ(relations->DeserialiserArticle(nr, r, C), nullptr);
  EXPECT_EQ(r.NumeroGroupe, groupe);
  EXPECT_EQ(r.PrioriteSalle, 3u);
  nr.IdentGroupe = 0;
  EXPECT_NE(Arbre(relations->DeserialiserArticle(nr, r, C)).find(u"TXiSalle"), String::npos);
  EXPECT_EQ(r.NumeroGroupe, 0u);

  auto* trajets = Net.Table<TNetTrajetSite>(u"TRAJETSITE");
  ASSERT_NE(trajets, nullptr);
  TypeNetTrajetSite nt;
  EXPECT_EQ(trajets->SerialiserArticle(ms::TypeTrajetSite{8, site, autre, core::TypeDuree{0.0125}}, nt, C, 1),
            nullptr);
  EXPECT_EQ(nt.IdentSiteB, 21u);
  ms::TypeTrajetSite t;
  EXPECT_EQ(trajets->DeserialiserArticle(nt, t, C), nullptr);
  EXPECT_EQ(t.NumeroSiteB, autre);
  EXPECT_DOUBLE_EQ(t.DureeTrajet.FValeur, 0.0125);

  auto* ancien = Ouvrir<TNetTrajetSiteZKTAvant1500>(P::Tzq_ZKT, TypeVersion(14), u"TRAJETSITE");
  ASSERT_NE(ancien, nullptr);
  TypeNetTrajetSiteZKTAvant1500 na;
  na.Ident = 9;
  na.IdentSiteA = 21;
  na.IdentSiteB = 0;
  na.DureeTrajet = 0.5;
  EXPECT_NE(Arbre(ancien->DeserialiserArticle(na, t, C)).find(u"TXiSite"), String::npos) << "site B 0";
  EXPECT_EQ(t.NumeroSiteA, autre);
  EXPECT_EQ(t.NumeroSiteB, 0u);
  EXPECT_DOUBLE_EQ(t.DureeTrajet.FValeur, 0.5);
  ms::TypeTrajetSite rien;
  TypeNetTrajetSiteZKTAvant1500 ecrit;
  EXPECT_NE(ancien->SerialiserArticle(rien, ecrit, C, 1), nullptr) << "old layouts do not write";
}

TEST_F(PremisesInABase, TheMainSiteAndTheEmptyRoomAreFoundOrMade) {
  auto sites = core::CreerRef<essai::TServiceSiteEssai>(Base.XiSite());
  auto salles = core::CreerRef<essai::TServiceSalleEssai>(Base.XiSalle());
  Base.Recenser<model::contracts::IServiceSite>(sites);
  Base.Recenser<model::contracts::IServiceSalle>(salles);
  TGestionnaireArticlesInitiauxSite gs(&Base);
  TGestionnaireArticlesInitiauxSalle gr(&Base);

  gs.GererArticlesPreExistants(true);
  gr.GererArticleVide(true);
  EXPECT_EQ(Base.XiSite()->NumeroSitePrincipal(), 0u);
  EXPECT_EQ(Base.XiSalle()->NumeroArticleVide(), 0u);
  EXPECT_TRUE(sites->Modeles.empty());
  EXPECT_EQ(salles->Creations, 0);

  gs.GererArticlesPreExistants(false);
  ASSERT_EQ(sites->Modeles.size(), 1u);
  EXPECT_EQ(sites->Modeles[0].OrigineCreation, OS::OCS_Pre_Principal);
  EXPECT_EQ(sites->Modeles[0].Nom.VersChaine(), u"Principal");
  EXPECT_EQ(sites->Modeles[0].Couleur, 12632256);
  const Cardinal principal = Base.XiSite()->NumeroSitePrincipal();
  EXPECT_NE(principal, 0u);
  gr.GererArticleVide(false);
  const Cardinal vide = Base.XiSalle()->NumeroArticleVide();
  ASSERT_NE(vide, 0u);
  EXPECT_EQ(Base.XiSalle()->Get(vide).NumeroSite, principal) << "a new room is on the main site";

  // Once there, both are found.
  gs.GererArticlesPreExistants(false);
  gr.GererArticleVide(false);
  EXPECT_EQ(sites->Modeles.size(), 1u);
  EXPECT_EQ(salles->Creations, 1);
  EXPECT_EQ(Base.XiSite()->NumeroSitePrincipal(), principal);
  EXPECT_EQ(Base.XiSalle()->NumeroArticleVide(), vide);
}

TEST_F(PremisesInABase, AFailingServiceLeavesNoMainSiteAndStopsNothing) {
  struct TPanne : essai::TServiceSiteEssai {
    using TServiceSiteEssai::TServiceSiteEssai;
    void CreerSurModele(const model::contracts::TypeSite&, Cardinal&) override { throw std::runtime_error("refus"); }
  };
  Base.Recenser<model::contracts::IServiceSite>(core::CreerRef<TPanne>(Base.XiSite()));
  TGestionnaireArticlesInitiauxSite gs(&Base);
  EXPECT_NO_THROW(gs.GererArticlesPreExistants(false));
  EXPECT_EQ(Base.XiSite()->NumeroSitePrincipal(), 0u);
  TGestionnaireArticlesInitiauxSalle gr(&Base);
  EXPECT_NO_THROW(gr.GererArticleVide(false)) << "no room service at all";
  EXPECT_EQ(Base.XiSalle()->NumeroArticleVide(), 0u);
}

// The old layouts read from their bytes: each field at its offset, the
// fillers between them (0xA5 in the fixtures) not read.
TEST_F(PremisesInABase, OldLayoutsReadEachFieldAtItsOffset) {
  using essai::TEnregistrementAncien;
  const auto stocker = [](auto& AStocke, const TEnregistrementAncien& AEnregistrement) {
    ASSERT_EQ(AEnregistrement.Octets().size(), sizeof AStocke);
    std::memcpy(static_cast<void*>(&AStocke), AEnregistrement.Octets().data(), sizeof AStocke);
  };
  const Cardinal annexe = Site(20, u"Annexe");
  const Cardinal gymnase = Site(21, u"Gymnase");
  ms::TypeSalleGEP g;
  g.Ident = 30;
  const Cardinal gep = Base.Creer(Base.XiSalleGEP(), g);
  const Cardinal labos = Salle(40, u"Labos", annexe);
  const Cardinal labo = Salle(41, u"Labo 1", annexe);
  {
    auto* t = Ouvrir<TNetSiteZKTAvant1600>(P::Tzq_ZKT, TypeVersion(15), u"SITE");
    ASSERT_NE(t, nullptr);
    TypeNetSiteZKTAvant1600 n;
    stocker(n, TEnregistrementAncien(71)
                   .Cardinal32(0, 3)
                   .ChaineCourte(4, 30, u"Bâtiment B")
                   .Cardinal32(66, 0xABCDEF)
                   .Octet(70, 1));
    ms::TypeSite x;
    EXPECT_EQ(t->DeserialiserArticle(n, x, C), nullptr);
    EXPECT_EQ((std::tuple(x.Ident, x.Nom.VersChaine(), x.Couleur, x.OrigineCreation)),
              (std::tuple(3u, String(u"Bâtiment B"), 0xABCDEF, OS::OCS_Pre_Principal)));
  }
  {
    auto* t = Ouvrir<TNetSiteZKTAvant1500>(P::Tzq_ZKT, TypeVersion(14), u"SITE");
    ASSERT_NE(t, nullptr);
    TypeNetSiteZKTAvant1500 n;
    stocker(n, TEnregistrementAncien(40).Cardinal32(0, 4).Ansi(4, 32, u" Principal ").Cardinal32(36, 255));
    ms::TypeSite x;
    EXPECT_EQ(t->DeserialiserArticle(n, x, C), nullptr);
    EXPECT_EQ((std::tuple(x.Ident, x.Nom.VersChaine(), x.Couleur, x.OrigineCreation)),
              (std::tuple(4u, String(u" Principal "), 255, OS::OCS_Pre_Principal)));
  }
  {
    auto* t = Ouvrir<TNetSalleZKTAvant1600>(P::Tzq_ZKT, TypeVersion(15), u"SALLE");
    ASSERT_NE(t, nullptr);
    TypeNetSalleZKTAvant1600 n;
    stocker(n, TEnregistrementAncien(256)
                   .Cardinal32(0, 5)
                   .ChaineCourte(4, 15, u"Labo de physiqu")
                   .Cardinal32(36, 2)
                   .Cardinal32(40, 24)
                   .Cardinal32(44, 20)
                   .Cardinal32(48, 30)
                   .ChaineCourte(52, 40, u"Paillasses")
                   .ChaineCourte(134, 60, u"labo@college.example"));
    ms::TypeSalle x;
    x.EmailResponsable = u"reste";
    EXPECT_EQ(t->DeserialiserArticle(n, x, C), nullptr);
    EXPECT_EQ((std::tuple(x.Ident, x.Nom, x.NombreDOccurences, x.Capacite, x.NumeroSite, x.NumeroSalleGEP, x.Infos,
                          x.EmailResponsable)),
              (std::tuple(5u, String(u"Labo de physiqu"), 2u, 24u, annexe, gep, String(u"Paillasses"), String())));
  }
  {
    auto* t = Ouvrir<TNetSalleZKTAvant1500>(P::Tzq_ZKT, TypeVersion(14), u"SALLE");
    ASSERT_NE(t, nullptr);
    TypeNetSalleZKTAvant1500 n;
    stocker(n, TEnregistrementAncien(80)
                   .Cardinal32(0, 6)
                   .Ansi(4, 16, u"Salle polyvalen")
                   .Cardinal32(20, 1)
                   .Cardinal32(24, 90)
                   .Cardinal32(28, 21)
                   .Cardinal32(32, 0)
                   .Ansi(36, 44, u"Vidéoprojecteur"));
    ms::TypeSalle x;
    x.EmailResponsable = u"reste";
    EXPECT_EQ(t->DeserialiserArticle(n, x, C), nullptr);
    EXPECT_EQ((std::tuple(x.Ident, x.Nom, x.NombreDOccurences, x.Capacite, x.NumeroSite, x.NumeroSalleGEP, x.Infos,
                          x.EmailResponsable)),
              (std::tuple(6u, String(u"Salle polyvalen"), 1u, 90u, gymnase, 0u, String(u"Vidéoprojecteur"), String())));
  }
  {
    auto* t = Ouvrir<TNetRelationSallesZKTAvant1500>(P::Tzq_ZKT, TypeVersion(14), u"RELATIONSALLES");
    ASSERT_NE(t, nullptr);
    TypeNetRelationSallesZKTAvant1500 n;
    stocker(n, TEnregistrementAncien(16).Cardinal32(0, 7).Cardinal32(4, 40).Cardinal32(8, 41).Cardinal32(12, 3));
    ms::TypeRelationSalles x;
    EXPECT_EQ(t->DeserialiserArticle(n, x, C), nullptr);
    EXPECT_EQ((std::tuple(x.Ident, x.NumeroGroupe, x.NumeroSalle, x.PrioriteSalle)), (std::tuple(7u, labos, labo, 3u)));
  }
  {
    auto* t = Ouvrir<TNetTrajetSiteZKTAvant1500>(P::Tzq_ZKT, TypeVersion(14), u"TRAJETSITE");
    ASSERT_NE(t, nullptr);
    const double duree = 0.25;
    TypeNetTrajetSiteZKTAvant1500 n;
    stocker(n, TEnregistrementAncien(24).Cardinal32(0, 8).Cardinal32(4, 20).Cardinal32(8, 21).Bloc(16, &duree, 8));
    ms::TypeTrajetSite x;
    EXPECT_EQ(t->DeserialiserArticle(n, x, C), nullptr);
    EXPECT_EQ((std::tuple(x.Ident, x.NumeroSiteA, x.NumeroSiteB, x.DureeTrajet.FValeur)),
              (std::tuple(8u, annexe, gymnase, 0.25)));
  }
}

TEST_F(PremisesInABase, TheCurrentRoomLayoutCarriesEachFieldBothWays) {
  const Cardinal site = Site(20, u"Annexe");
  const Cardinal gep = SalleGEP();
  auto* salles = Ouvrir<TNetSalle>(P::Tzq_VELMARE, TypeVersion(12), u"SALLE");
  ASSERT_NE(salles, nullptr);

  auto n = LaboStocke<TypeNetSalle>();
  ms::TypeSalle x;
  EXPECT_EQ(salles->DeserialiserArticle(n, x, C), nullptr);
  EXPECT_EQ(x.Ident, 5u);
  EXPECT_EQ(x.Nom, u"Labo de physique 1");
  EXPECT_EQ(x.NombreDOccurences, 2u);
  EXPECT_EQ(x.Capacite, 24u);
  EXPECT_EQ(x.NumeroSite, site);
  EXPECT_EQ(x.NumeroSalleGEP, gep);
  EXPECT_EQ(x.Infos, u"Paillasses");
  EXPECT_EQ(x.EmailResponsable, u"labo@college.example");

  TypeNetSalle m;
  EXPECT_EQ(salles->SerialiserArticle(x, m, C, 1), nullptr);
  EXPECT_EQ(m.Ident, 5u);
  EXPECT_EQ(m.Nom, u"Labo de physique 1");
  EXPECT_EQ(m.NombreDOccurences, 2u);
  EXPECT_EQ(m.Capacite, 24u);
  EXPECT_EQ(m.IdentSite, 20u);
  EXPECT_EQ(m.IdentSalleGEP, 30u);
  EXPECT_EQ(m.Infos, u"Paillasses");
  EXPECT_EQ(m.EmailResponsable, u"labo@college.example");

  // A room with no site is an error both ways; one with no imported room is not.
  n.IdentSite = 0;
  n.IdentSalleGEP = 0;
  const String lu = Arbre(salles->DeserialiserArticle(n, x, C));
  EXPECT_NE(lu.find(u"TXiSite"), String::npos) << platform::U8(lu);
  EXPECT_EQ(lu.find(u"TXiSalleGEP"), String::npos) << platform::U8(lu);
  EXPECT_EQ(x.NumeroSite, 0u);
  EXPECT_EQ(x.NumeroSalleGEP, 0u);
  const String ecrit = Arbre(salles->SerialiserArticle(x, m, C, 1));
  EXPECT_NE(ecrit.find(u"TXiSite"), String::npos) << platform::U8(ecrit);
  EXPECT_EQ(m.IdentSite, 0u);
  EXPECT_EQ(m.IdentSalleGEP, 0u);
}

}  // namespace
}  // namespace formats::shared::net_table_qdr_salle_test

namespace formats::shared::net_table_qdr_salle_test {
namespace {

// The current room, field by field after its marker: each text its byte
// count then its UTF-8 bytes, the site and the imported room by their
// idents; read back into the same row.
TEST(PremisesFormats, TheCurrentRoomIsStoredAsTheseBytes) {
  essai::TEssaiQdr<TBaseXiEssaiQdr> ecrit;
  auto& b = ecrit.Base;
  ms::TypeSite s;
  s.Ident = 20;
  const Cardinal site = b.Creer(b.GetTable<ms::TXiSite>(), s);
  ms::TypeSalleGEP g;
  g.Ident = 30;
  const Cardinal gep = b.Creer(b.GetTable<ms::TXiSalleGEP>(), g);
  ms::TypeSalle x;
  x.Ident = 5;
  x.Nom = u"Labo \u00E9";
  x.NombreDOccurences = 2;
  x.Capacite = 24;
  x.NumeroSite = site;
  x.NumeroSalleGEP = gep;
  x.Infos = u"P";
  b.Creer(b.GetTable<ms::TXiSalle>(), x);
  essai::TOctets attendu;
  attendu.Cardinal32(5).Cardinal32(1).Cardinal32(0x69547241).Cardinal32(5).Chaine("Labo \xC3\xA9");
  attendu.Cardinal32(2).Cardinal32(24).Cardinal32(20).Cardinal32(30).Chaine("P").Chaine("");
  const auto octets = ecrit.Ecrire(u"SALLE");
  EXPECT_EQ(octets, attendu.V);

  essai::TEssaiQdr<TBaseXiEssaiQdr> lu;
  const Cardinal site2 = lu.Base.Creer(lu.Base.GetTable<ms::TXiSite>(), s);
  const Cardinal gep2 = lu.Base.Creer(lu.Base.GetTable<ms::TXiSalleGEP>(), g);
  ASSERT_EQ(lu.Lire(u"SALLE", octets), u"");
  auto* salles = lu.Base.GetTable<ms::TXiSalle>();
  const ms::TypeSalle* l = salles->Lire(salles->IdentEnNumero(5));
  ASSERT_NE(l, nullptr);
  EXPECT_EQ((std::tuple(l->Nom, l->NombreDOccurences, l->Capacite, l->NumeroSite, l->NumeroSalleGEP, l->Infos,
                        l->EmailResponsable)),
            (std::tuple(x.Nom, 2u, 24u, site2, gep2, x.Infos, String())));
}

}  // namespace
}  // namespace formats::shared::net_table_qdr_salle_test

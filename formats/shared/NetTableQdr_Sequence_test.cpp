#include "formats/shared/NetTableQdr_Sequence.h"

#include "formats/shared/NetTableQdr_NatureSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <tuple>

#include "formats/shared/EssaiAnciens_test.h"
#include "formats/shared/EssaiLocaux_test.h"
#include "platform/Texte.h"

namespace formats::shared::net_table_qdr_sequence_test {
namespace {

using essai::P;
using essai::TBaseXiEssaiQdr;
using essai::TNetBaseSequences;
using core::TypeVersion;
namespace ms = model::shared;
using D = ms::TypeDestinationLibelle;
constexpr auto C = TypeNetCommande::C;
constexpr auto S = TypeNetCommande::S;

TEST(SequenceFormats, LayoutsBySizeAndByBase) {
  EXPECT_EQ((std::vector<Integer>{TailleBrute<TypeNetSequence>(), TailleBrute<TypeNetSequenceVLQAvant11_0_0>(),
                                  TailleBrute<TypeNetSequenceGrille>(),
                                  TailleBrute<TypeNetSequenceGrilleVLQAvant11_0_0>(),
                                  TailleBrute<TypeNetPonderation>(), TailleBrute<TypeNetPonderationZKTAvant1500>()}),
            (std::vector<Integer>{18, 16, 14, 12, 21, 32}));
  const struct {
    P produit;
    TypeVersion version;
    std::vector<String> classes;
  } cas[] = {
      {P::Tzq_VELMARE, TypeVersion(10, 9, 9), {u"TNetSequenceVLQAvant11_0_0", u"TNetSequenceGrilleVLQAvant11_0_0",
                                                u"TNetPonderation"}},
      {P::Tzq_VELMARE, TypeVersion(11), {u"TNetSequence", u"TNetSequenceGrille", u"TNetPonderation"}},
      {P::Tzq_ZKT, TypeVersion(10), {u"TNetSequence", u"TNetSequenceGrille", u"TNetPonderationZKTAvant1500"}},
      {P::Tzq_ZKT, TypeVersion(14, 0, 99, 0), {u"TNetSequence", u"TNetSequenceGrille", u"TNetPonderation"}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(::testing::Message() << int(c.produit) << " " << c.version.NoVersion);
    EXPECT_EQ((std::vector<String>{ClasseNetSequence(c.produit, c.version)->Nom,
                                   ClasseNetSequenceGrille(c.produit, c.version)->Nom,
                                   ClasseNetPonderation(c.produit, c.version)->Nom}),
              c.classes);
  }
  const auto attente = PositionsEnAttenteQdr();
  for (const char16_t* nom : TNetBaseSequences::kNoms)
    EXPECT_EQ(std::count(attente.begin(), attente.end(), String(nom)), 0) << platform::U8(nom);
  EXPECT_EQ(String(PositionRegistreQdr(u"SEQUENCE")->Suffixe), u".SEQ");
  EXPECT_EQ(String(PositionRegistreQdr(u"SEQUENCEGRILLE")->Suffixe), u".SQG");
}

class SequencesInABase : public ::testing::Test {
 protected:
  template <class T>
  T* Ouvrir(P AProduit, const TypeVersion& AVersion, const char16_t* ANom) {
    Net.Ouvrir(AProduit, AVersion);
    T* t = Net.Table<T>(ANom);
    EXPECT_NE(t, nullptr) << platform::U8(ANom);
    return t;
  }
  TBaseXiEssaiQdr Base;
  TNetBaseSequences Net{Base};
};

TEST_F(SequencesInABase, OldRowsKeepTwoCodeCharactersAndTakeTheirPlaceAsIdent) {
  auto* sequences = Ouvrir<TNetSequenceVLQAvant11_0_0>(P::Tzq_VELMARE, TypeVersion(10, 5), u"SEQUENCE");
  ASSERT_NE(sequences, nullptr);
  TypeNetSequenceVLQAvant11_0_0 n;
  n.Ident = 4;
  n.CodeSequence = core::_TYPE_CHAINE_COURTE_ANSI<3>(String(u"M1X"));
  n.PlaceDebut = 6;
  n.DureeSequence = 2;
  ms::TypeSequence x;
  EXPECT_EQ(sequences->DeserialiserArticle(n, x, C), nullptr);
  EXPECT_EQ(x.CodeSequence.VersChaine(), u"M1");
  EXPECT_EQ(x.PlaceDebut, 6u);
  EXPECT_EQ(x.DureeSequence, 2u);
  ms::TypeSequence intact;
  EXPECT_EQ(sequences->DeserialiserArticle(n, intact, S), nullptr);
  EXPECT_EQ(intact.Ident, 0u) << "a deletion converts nothing";

  auto* grille = Ouvrir<TNetSequenceGrilleVLQAvant11_0_0>(P::Tzq_VELMARE, TypeVersion(10, 5), u"SEQUENCEGRILLE");
  ASSERT_NE(grille, nullptr);
  TypeNetSequenceGrilleVLQAvant11_0_0 g;
  g.Place = 7;
  g.Nom = core::_TYPE_CHAINE_COURTE_ANSI<2>(String(u"P7"));
  g.AffichageSequence[1] = 9;
  ms::TypeSequenceGrille y;
  EXPECT_EQ(grille->DeserialiserArticle(g, y, C), nullptr);
  EXPECT_EQ(y.Ident, 7u);
  EXPECT_EQ(y.Nom.VersChaine(), u"P7");
  EXPECT_FALSE(y.AffichageSequence[D::PourEcran]);
  EXPECT_TRUE(y.AffichageSequence[D::PourImpression]) << "any non-zero byte";
}

TEST_F(SequencesInABase, CurrentLayoutsWriteWhatTheyRead) {
  auto* sequences = Ouvrir<TNetSequence>(P::Tzq_VELMARE, TypeVersion(12), u"SEQUENCE");
  ASSERT_NE(sequences, nullptr);
  TypeNetSequence n;
  EXPECT_EQ(sequences->SerialiserArticle(ms::TypeSequence{3, u"S2", 4, 2}, n, C, 1), nullptr);
  ms::TypeSequence x;
  EXPECT_EQ(sequences->DeserialiserArticle(n, x, C), nullptr);
  EXPECT_EQ(x.Ident, 3u);
  EXPECT_EQ(x.CodeSequence.VersChaine(), u"S2");
  EXPECT_EQ(x.PlaceDebut, 4u);

  auto* grille = Net.Table<TNetSequenceGrille>(u"SEQUENCEGRILLE");
  ASSERT_NE(grille, nullptr);
  ms::TypeSequenceGrille g;
  g.Ident = 5;
  g.Nom = u"M3";
  g.AffichageSequence[D::PourEcran] = true;
  TypeNetSequenceGrille ng;
  EXPECT_EQ(grille->SerialiserArticle(g, ng, C, 1), nullptr);
  EXPECT_EQ(ng.AffichageSequence[0], 1);
  EXPECT_EQ(ng.AffichageSequence[1], 0);
  ms::TypeSequenceGrille lu;
  EXPECT_EQ(grille->DeserialiserArticle(ng, lu, C), nullptr);
  EXPECT_EQ(lu.Nom.VersChaine(), u"M3");
  EXPECT_EQ(lu.AffichageSequence, g.AffichageSequence);

  auto* ponderations = Net.Table<TNetPonderation>(u"PONDERATION");
  ASSERT_NE(ponderations, nullptr);
  TypeNetPonderation np;
  EXPECT_EQ(ponderations->SerialiserArticle(ms::TypePonderation{8, 3, 2, true}, np, C, 1), nullptr);
  ms::TypePonderation p;
  EXPECT_EQ(ponderations->DeserialiserArticle(np, p, C), nullptr);
  EXPECT_EQ(p.Numerateur, 3);
  EXPECT_EQ(p.Denominateur, 2);
  EXPECT_TRUE(p.DepuisSTSWEB);

  auto* ancienne = Ouvrir<TNetPonderationZKTAvant1500>(P::Tzq_ZKT, TypeVersion(14), u"PONDERATION");
  ASSERT_NE(ancienne, nullptr);
  TypeNetPonderationZKTAvant1500 a;
  a.Ident = 2;
  a.Numerateur = 1.25;
  a.Denominateur = 1;
  ms::TypePonderation q;
  EXPECT_EQ(ancienne->DeserialiserArticle(a, q, C), nullptr);
  EXPECT_EQ(q.Ident, 2u);
  EXPECT_EQ(q.Numerateur, 1.25);
  EXPECT_FALSE(q.DepuisSTSWEB);
}

TEST_F(SequencesInABase, TheBuiltInWeightingsAreFoundOrMade) {
  auto* t = Base.XiPonderation();
  const Cardinal uneEtDemie = Base.Creer(t, ms::TypePonderation{3, 1.5, 1, true});
  auto service = core::CreerRef<essai::TServicePonderationEssai>(t);
  Base.Recenser<model::contracts::IServicePonderation>(service);
  TGestionnaireArticlesInitiauxPonderation g(&Base);

  g.GererArticlesPreExistants(true);
  EXPECT_TRUE(service->Numerateurs.empty());
  EXPECT_EQ(t->NumeroPonderationNeutre(), 0u);
  EXPECT_TRUE(t->EstPreExistant(uneEtDemie));

  g.GererArticlesPreExistants(false);
  EXPECT_EQ(service->Numerateurs, (std::vector<double>{1, 1.25, 0.75, 1.75, 2, 0.5})) << "1.5/1 is there already";
  EXPECT_EQ(t->NombreArticles(), 7);
  const Cardinal neutre = t->NumeroPonderationNeutre();
  EXPECT_EQ(neutre, t->NumeroArticleDeNumerateurEtDenominateur(1, 1));
  EXPECT_FALSE(t->EstPreExistant(neutre)) << "the neutral weighting is kept apart";
  EXPECT_FALSE(t->EstSupprimable(neutre));
  EXPECT_FALSE(t->EstSupprimable(uneEtDemie));
  EXPECT_TRUE(t->EstPreExistant(t->NumeroArticleDeNumerateurEtDenominateur(0.5, 1)));

  g.GererArticlesPreExistants(false);
  EXPECT_EQ(service->Numerateurs.size(), 6u) << "once there, all are found";
}

TEST_F(SequencesInABase, OldNaturesOfPostTakeTheOriginTheirLabelStandsFor) {
  EXPECT_EQ((std::vector<Integer>{TailleBrute<TypeNetNatureSupport>(), TailleBrute<TypeNetNatureSupportZKTAvant1500>(),
                                  TailleBrute<TypeNetNatureSupportZKTAvant1600>()}),
            (std::vector<Integer>{57, 32, 56}));
  using O = ms::TypeOrigineCreationNatureSupport;
  auto* n1600 = Ouvrir<TNetNatureSupportZKTAvant1600>(P::Tzq_ZKT, TypeVersion(15), u"NATURESUPPORT");
  ASSERT_NE(n1600, nullptr);
  for (const auto& [libelle, origine] : {std::pair<const char16_t*, O>{u"peps", O::OCNS_Pre_PEPS},
                                         {u"BMP", O::OCNS_Pre_BMP}, {u"Ch", O::OCNS_Pre_CH},
                                         {u"snb", O::OCNS_Pre_SNB}, {u"PEPS 2", O::OCNS_Utilisateur}}) {
    TypeNetNatureSupportZKTAvant1600 n;
    n.Ident = 2;
    n.Libelle = libelle;
    ms::TypeNatureSupport x;
    EXPECT_EQ(n1600->DeserialiserArticle(n, x, C), nullptr);
    EXPECT_EQ(x.OrigineCreation, origine) << platform::U8(libelle);
    EXPECT_EQ(x.Libelle.VersChaine(), libelle);
  }
  auto* n1500 = Ouvrir<TNetNatureSupportZKTAvant1500>(P::Tzq_ZKT, TypeVersion(14), u"NATURESUPPORT");
  ASSERT_NE(n1500, nullptr);
  TypeNetNatureSupportZKTAvant1500 a;
  a.Libelle = core::_TYPE_CHAINE_COURTE_ANSI<27>(String(u"Support à temps très partiel"));
  ms::TypeNatureSupport y;
  EXPECT_EQ(n1500->DeserialiserArticle(a, y, C), nullptr);
  EXPECT_EQ(y.Libelle.VersChaine(), u"Support à temps très part") << "cut to 25 units";
  EXPECT_EQ(ClasseNetNatureSupport(P::Tzq_ZKT, TypeVersion(16))->Nom, u"TNetNatureSupport");
}

TEST_F(SequencesInABase, TheBuiltInNaturesAreFoundByOriginOrLabelOrMade) {
  using O = ms::TypeOrigineCreationNatureSupport;
  struct TAuxCles : TGestionnaireArticlesInitiauxNatureSupport {
    using TGestionnaireArticlesInitiauxNatureSupport::TGestionnaireArticlesInitiauxNatureSupport;
    String Texte(const String& ACle) const override { return ACle.substr(ACle.rfind(u'/') + 1); }
  };
  auto* t = Base.XiNatureSupport();
  const Cardinal peps = Base.Creer(t, ms::TypeNatureSupport{4, O::OCNS_Utilisateur, u"PEPS"});
  const Cardinal ch = Base.Creer(t, ms::TypeNatureSupport{5, O::OCNS_Pre_CH, u"Chaire"});
  auto service = core::CreerRef<essai::TServiceNatureSupportEssai>(t);
  Base.Recenser<model::contracts::IServiceNatureSupport>(service);
  TAuxCles g(&Base);
  g.GererArticlesPreExistants(true);
  EXPECT_EQ(t->Lire(peps)->OrigineCreation, O::OCNS_Pre_PEPS) << "found by label, given its origin in a search";
  EXPECT_EQ(t->Lire(ch)->Libelle.VersChaine(), u"Chaire") << "found by origin";
  EXPECT_TRUE(service->Libelles.empty());
  g.GererArticlesPreExistants(false);
  EXPECT_EQ(service->Libelles, (std::vector<String>{u"BMP", u"SNB"}));
  EXPECT_NE(t->NumeroArticleDOrigineCreationSaufUtilisateur(O::OCNS_Pre_BMP), 0u);
  EXPECT_NE(t->NumeroArticleDOrigineCreationSaufUtilisateur(O::OCNS_Pre_SNB), 0u);
  EXPECT_EQ(t->NombreArticles(), 4);
}

// The old layouts read from their bytes: each field at its offset, the
// fillers between them (0xA5 in the fixtures) not read.
TEST_F(SequencesInABase, OldLayoutsReadEachFieldAtItsOffset) {
  using essai::TEnregistrementAncien;
  const auto stocker = [](auto& AStocke, const TEnregistrementAncien& AEnregistrement) {
    ASSERT_EQ(AEnregistrement.Octets().size(), sizeof AStocke);
    std::memcpy(static_cast<void*>(&AStocke), AEnregistrement.Octets().data(), sizeof AStocke);
  };
  {
    auto* t = Ouvrir<TNetSequenceVLQAvant11_0_0>(P::Tzq_VELMARE, TypeVersion(10, 5), u"SEQUENCE");
    ASSERT_NE(t, nullptr);
    TypeNetSequenceVLQAvant11_0_0 n;
    stocker(n, TEnregistrementAncien(16).Cardinal32(0, 3).Ansi(4, 4, u"AB").Cardinal32(8, 5).Cardinal32(12, 2));
    ms::TypeSequence x;
    EXPECT_EQ(t->DeserialiserArticle(n, x, C), nullptr);
    EXPECT_EQ((std::tuple(x.Ident, x.CodeSequence.VersChaine(), x.PlaceDebut, x.DureeSequence)),
              (std::tuple(3u, String(u"AB"), 5u, 2u)));
  }
  {
    auto* t = Ouvrir<TNetSequenceGrilleVLQAvant11_0_0>(P::Tzq_VELMARE, TypeVersion(10, 5), u"SEQUENCEGRILLE");
    ASSERT_NE(t, nullptr);
    TypeNetSequenceGrilleVLQAvant11_0_0 n;
    stocker(n, TEnregistrementAncien(12).Cardinal32(0, 8).Ansi(4, 3, u"M8").Octet(7, 1).Octet(8, 0));
    ms::TypeSequenceGrille x;
    EXPECT_EQ(t->DeserialiserArticle(n, x, C), nullptr);
    EXPECT_EQ(x.Ident, 8u);
    EXPECT_EQ(x.Nom.VersChaine(), u"M8");
    EXPECT_TRUE(x.AffichageSequence[D::PourEcran]);
    EXPECT_FALSE(x.AffichageSequence[D::PourImpression]);
  }
  {
    auto* t = Ouvrir<TNetPonderationZKTAvant1500>(P::Tzq_ZKT, TypeVersion(14), u"PONDERATION");
    ASSERT_NE(t, nullptr);
    const double numerateur = 1.75, denominateur = 2;
    TypeNetPonderationZKTAvant1500 n;
    stocker(n,
            TEnregistrementAncien(32).Cardinal32(0, 6).Bloc(8, &numerateur, 8).Bloc(16, &denominateur, 8).Octet(24, 1));
    ms::TypePonderation x;
    EXPECT_EQ(t->DeserialiserArticle(n, x, C), nullptr);
    EXPECT_EQ((std::tuple(x.Ident, x.Numerateur, x.Denominateur, x.DepuisSTSWEB)), (std::tuple(6u, 1.75, 2.0, true)));
  }
  using O = ms::TypeOrigineCreationNatureSupport;
  {
    auto* t = Ouvrir<TNetNatureSupportZKTAvant1600>(P::Tzq_ZKT, TypeVersion(15), u"NATURESUPPORT");
    ASSERT_NE(t, nullptr);
    TypeNetNatureSupportZKTAvant1600 n;
    stocker(n, TEnregistrementAncien(56).Cardinal32(0, 4).ChaineCourte(4, 25, u"snb"));
    ms::TypeNatureSupport x;
    EXPECT_EQ(t->DeserialiserArticle(n, x, C), nullptr);
    EXPECT_EQ((std::tuple(x.Ident, x.Libelle.VersChaine(), x.OrigineCreation)),
              (std::tuple(4u, String(u"snb"), O::OCNS_Pre_SNB)));
  }
  {
    auto* t = Ouvrir<TNetNatureSupportZKTAvant1500>(P::Tzq_ZKT, TypeVersion(14), u"NATURESUPPORT");
    ASSERT_NE(t, nullptr);
    TypeNetNatureSupportZKTAvant1500 n;
    stocker(n, TEnregistrementAncien(32).Cardinal32(0, 9).Ansi(4, 28, u"BMP"));
    ms::TypeNatureSupport x;
    EXPECT_EQ(t->DeserialiserArticle(n, x, C), nullptr);
    EXPECT_EQ((std::tuple(x.Ident, x.Libelle.VersChaine(), x.OrigineCreation)),
              (std::tuple(9u, String(u"BMP"), O::OCNS_Pre_BMP)));
  }
}

}  // namespace
}  // namespace formats::shared::net_table_qdr_sequence_test

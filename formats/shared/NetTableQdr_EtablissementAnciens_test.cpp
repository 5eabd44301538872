// The older layouts of contracts, disciplines and kinds of establishment
// read from byte-exact fixtures, and the origin an old kind's label names.
#include <gtest/gtest.h>

#include "formats/shared/EssaiAnciens_test.h"
#include "formats/shared/EssaiEtablissements_test.h"
#include "formats/shared/NetTableQdr_Etablissement.h"
#include "model/params/ParametresSelonPays.h"
#include "platform/Texte.h"

namespace formats::shared::etablissement_anciens_test {
namespace {

using core::TypeVersion;
using essai::TEnregistrementAncien;
using essai::TEtablissementsEssai;
namespace ms = model::shared;
using OGE = ms::TypeOrigineCreationGenreEtablissement;
using P = TypeProduitQuorvel;

using TEtablissements = essai::TAvecSections<TEtablissementsEssai>;

class OldEstablishmentLayouts : public ::testing::Test {
 protected:
  void TearDown() override { model::params::TContexteInstallation::Courant().Reinitialiser(); }
};

TEST_F(OldEstablishmentLayouts, RawSizesFollowTheirTables) {
  EXPECT_EQ((std::vector<Integer>{TailleBrute<TypeNetContratZKTAvant1500>(),
                                  TailleBrute<TypeNetDisciplineZKTAvant1500>(),
                                  TailleBrute<TypeNetDisciplineVLQAvant11_0_0>(),
                                  TailleBrute<TypeNetDisciplineVLQAvant12_0_0>(),
                                  TailleBrute<TypeNetGenreEtablissementZKTAvant1500>(),
                                  TailleBrute<TypeNetGenreEtablissementZKTAvant1600>()}),
            (std::vector<Integer>{64, 56, 32, 54, 32, 56}));
}

TEST_F(OldEstablishmentLayouts, TimetablingContractsDecodeTheirFourTexts) {
  TEtablissements e(P::Tzq_ZKT, TypeVersion(14, 0, 98, 0));
  const String long43 = u"Contrat au libellé long de quarante-trois c";
  ASSERT_EQ(long43.size(), 43u);
  auto s = e.Section(u"CONTRAT");
  s.Ajouter(TEnregistrementAncien(64).Cardinal32(0, 3).Ansi(4, 2, u"T").Ansi(6, 3, u"TI").Ansi(9, 11, u"Titulaire")
                .Ansi(20, 44, long43));
  e.Table(u"CONTRAT")->FGestionnaireArticlesInitiaux = {};  // the rows as read
  ASSERT_EQ(e.Lire(u"CONTRAT", s.Octets(3)), u"");
  const auto* c = e.Ligne(e.Base.Contrats, 3);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->Code.VersChaine(), u"T");
  EXPECT_EQ(c->CodeGestion.VersChaine(), u"TI");
  EXPECT_EQ(c->LabelCourt.VersChaine(), u"Titulaire");
  EXPECT_EQ(c->LabelLong.VersChaine(), long43.substr(0, 40));
}

TEST_F(OldEstablishmentLayouts, OldDisciplinesOfEachLayout) {
  const String libelle18 = u"Lettres classiques";
  ASSERT_EQ(libelle18.size(), 18u);
  {
    TEtablissements e(P::Tzq_VELMARE, TypeVersion(10, 9));
    auto s = e.Section(u"DISCIPLINE");
    s.Ajouter(TEnregistrementAncien(32).Cardinal32(0, 4).Ansi(4, 9, u"L0201").Ansi(13, 19, libelle18)).Trou(32);
    ASSERT_EQ(e.Lire(u"DISCIPLINE", s.Octets(4)), u"");
    const auto* d = e.Ligne(e.Base.Disciplines, 4);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Nom.VersChaine(), u"L0201");
    EXPECT_EQ(d->Libelle.VersChaine(), libelle18.substr(0, 15));
    EXPECT_EQ(d->NumeroDisciplineGEP, 0u);
  }
  {
    TEtablissements e(P::Tzq_VELMARE, TypeVersion(11, 0, 0, 7));
    ASSERT_TRUE(e.Table(u"DISCIPLINE")->GetInfosArticle().ChampsContigus);
    auto s = e.Section(u"DISCIPLINE");
    s.Ajouter(TEnregistrementAncien(54).Cardinal32(0, 5).ChaineCourte(4, 8, u"L1300").ChaineCourte(22, 15, u"Mathématiques"));
    ASSERT_EQ(e.Lire(u"DISCIPLINE", s.Octets(5)), u"");
    const auto* d = e.Ligne(e.Base.Disciplines, 5);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Nom.VersChaine(), u"L1300");
    EXPECT_EQ(d->Libelle.VersChaine(), u"Mathématiques");
  }
  {
    TEtablissements e(P::Tzq_ZKT, TypeVersion(14));
    ms::TypeDisciplineGEP g;
    g.Ident = 70;
    const Cardinal gep = e.Base.Creer(e.Base.DisciplinesGEP, g);
    auto s = e.Section(u"DISCIPLINE");
    // The durations and the post count are not read: they keep the filler.
    s.Ajouter(TEnregistrementAncien(56).Cardinal32(0, 6).Ansi(4, 12, u"Histoire-gé").Cardinal32(36, 70)
                  .Ansi(40, 16, libelle18.substr(0, 15)));
    s.Ajouter(TEnregistrementAncien(56).Cardinal32(0, 7).Ansi(4, 12, u"EPS").Cardinal32(36, 0).Ansi(40, 16, u"Sport"));
    ASSERT_EQ(e.Lire(u"DISCIPLINE", s.Octets(7)), u"");
    const auto* d = e.Ligne(e.Base.Disciplines, 6);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Nom.VersChaine(), u"Histoire");  // cut to 8
    EXPECT_EQ(d->Libelle.VersChaine(), libelle18.substr(0, 15));
    EXPECT_EQ(d->NumeroDisciplineGEP, gep);
    EXPECT_EQ(e.Ligne(e.Base.Disciplines, 7)->NumeroDisciplineGEP, 0u);
  }
}

TEST_F(OldEstablishmentLayouts, AnOldKindTakesTheOriginItsLabelNamesByCountry) {
  struct Cas {
    model::params::TypePays pays;
    const char16_t* libelle;
    OGE origine;
  };
  const Cas cas[] = {{0, u"college", OGE::OCGE_Pre_College},  {1, u"college", OGE::OCGE_Utilisateur},
                     {1, u"Scuola media", OGE::OCGE_Pre_College}, {0, u"Lycée", OGE::OCGE_Utilisateur},
                     {0, u"LYCEE", OGE::OCGE_Pre_Lycee},      {1, u"Liceo", OGE::OCGE_Pre_Lycee},
                     {0, u"Liceo", OGE::OCGE_Utilisateur},     {0, u"Collège", OGE::OCGE_Utilisateur},
                     {0, u" college", OGE::OCGE_Utilisateur},  {0, u"", OGE::OCGE_Vide},
                     {1, u"", OGE::OCGE_Vide}};
  for (const Cas& c : cas) {
    model::params::TContexteInstallation::Courant().SetPaysDeLInstallation(c.pays);
    EXPECT_EQ(OrigineCreationGenreEtablissementDuLibelle(c.libelle), c.origine)
        << int(c.pays) << " '" << platform::U8(c.libelle) << "'";
  }
}

TEST_F(OldEstablishmentLayouts, OldKindsOfBothLayoutsReadTheirLabelAndItsOrigin) {
  const String long27 = u"Établissement régional adap";
  ASSERT_EQ(long27.size(), 27u);
  struct Cas {
    TypeVersion version;
    TEnregistrementAncien (*genre)(Cardinal, const String&);
  };
  const Cas cas[] = {
      {TypeVersion(14), [](Cardinal i, const String& l) { return TEnregistrementAncien(32).Cardinal32(0, i).Ansi(4, 28, l); }},
      {TypeVersion(15, 9),
       [](Cardinal i, const String& l) { return TEnregistrementAncien(56).Cardinal32(0, i).ChaineCourte(4, 25, l.substr(0, 25)); }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(platform::U8(c.version.VersChaine()));
    TEtablissements e(P::Tzq_ZKT, c.version);
    auto s = e.Section(u"GENREETABLISSEMENT");
    s.Ajouter(c.genre(2, u"College")).Ajouter(c.genre(3, u"")).Ajouter(c.genre(4, long27));
    e.Table(u"GENREETABLISSEMENT")->FGestionnaireArticlesInitiaux = {};  // the rows as read
    ASSERT_EQ(e.Lire(u"GENREETABLISSEMENT", s.Octets(4)), u"");
    EXPECT_EQ(e.Ligne(e.Base.Genres, 2)->Libelle.VersChaine(), u"College");
    EXPECT_EQ(e.Ligne(e.Base.Genres, 2)->OrigineCreation, OGE::OCGE_Pre_College);
    EXPECT_EQ(e.Ligne(e.Base.Genres, 3)->OrigineCreation, OGE::OCGE_Vide);
    EXPECT_EQ(e.Ligne(e.Base.Genres, 4)->Libelle.VersChaine(), long27.substr(0, 25));
    EXPECT_EQ(e.Ligne(e.Base.Genres, 4)->OrigineCreation, OGE::OCGE_Utilisateur);
  }
}

}  // namespace
}  // namespace formats::shared::etablissement_anciens_test

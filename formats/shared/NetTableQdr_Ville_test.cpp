#include "formats/shared/NetTableQdr_Ville.h"

#include <gtest/gtest.h>

#include "formats/shared/EssaiPersonnes_test.h"
#include "platform/Texte.h"

namespace formats::shared::net_table_qdr_ville_test {
namespace {

using essai::TOctets;
using essai::TPersonnesEssai;
using core::TypeVersion;
namespace ms = model::shared;
using P = TypeProduitQuorvel;
constexpr Cardinal kMarqueur = 0x69547241;

TEST(GeographyFormats, RawSizesAndTheTownsRegistration) {
  EXPECT_EQ(TailleBrute<TypeNetDepartement>(), 74);
  EXPECT_EQ(TailleBrute<TypeNetPays>(), 136);
  EXPECT_EQ(TailleBrute<TypeNetVille>(), 0);  // strings: field by field only
  // This product: created at 12, so stored field by field and without
  // holes even in an older base; others: the base's own options.
  TPersonnesEssai vlq(P::Tzq_VELMARE, TypeVersion(11, 5));
  auto* villes = vlq.Table(u"VILLE");
  ASSERT_NE(dynamic_cast<TNetVille*>(villes), nullptr);
  EXPECT_TRUE(villes->VersionCreation().EgalA(TypeVersion(12), 4));
  EXPECT_TRUE(villes->GetInfosArticle().ChampsContigus);
  EXPECT_FALSE(villes->GetInfosArticle().PeutEtreUnTrou);
  TPersonnesEssai zkt(P::Tzq_ZKT, TypeVersion(16));
  EXPECT_TRUE(zkt.Table(u"VILLE")->VersionCreation().EgalA(TypeVersion(0), 4));
  const auto attente = PositionsEnAttenteQdr();
  for (const char16_t* nom : {u"DEPARTEMENT", u"PAYS", u"VILLE"})
    EXPECT_EQ(std::count(attente.begin(), attente.end(), String(nom)), 0) << platform::U8(nom);
}

TEST(GeographyFormats, LayoutChosenByProductAndVersion) {
  struct Cas {
    P produit;
    TypeVersion version;
    const char16_t* nom;
    const char16_t* ancien;  // nullptr: the current layout
  };
  const Cas cas[] = {
      {P::Tzq_VELMARE, TypeVersion(10, 9), u"DEPARTEMENT", u"TNetDepartementVLQAvant11_0_0"},
      {P::Tzq_VELMARE, TypeVersion(11, 5), u"DEPARTEMENT", u"TNetDepartementVLQAvantMarvix"},
      {P::Tzq_VELMARE, TypeVersion(12), u"DEPARTEMENT", nullptr},
      {P::Tzq_ZKT, TypeVersion(9), u"DEPARTEMENT", nullptr},
      {P::Tzq_VELMARE, TypeVersion(10, 9), u"PAYS", u"TNetPaysVLQAvant11_0_0"},
      {P::Tzq_VELMARE, TypeVersion(11), u"PAYS", nullptr},
      {P::Tzq_ZKT, TypeVersion(14, 0, 98, 0), u"PAYS", u"TNetPaysZKTAvant1500"},
      {P::Tzq_ZKT, TypeVersion(14, 0, 99, 0), u"PAYS", nullptr},
      {P::Tzq_ZKT, TypeVersion(13, 9), u"VILLE", u"TNetVilleZKTAvant1400"},
      {P::Tzq_ZKT, TypeVersion(14), u"VILLE", u"TNetVilleZKTAvant1500"},
      {P::Tzq_ZKT, TypeVersion(14, 0, 99), u"VILLE", u"TNetVilleZKTAvantMarvix"},
      {P::Tzq_ZKT, TypeVersion(15, 9, 9, 9), u"VILLE", u"TNetVilleZKTAvantMarvix"},
      {P::Tzq_ZKT, TypeVersion(16), u"VILLE", nullptr},
      {P::Tzq_VELMARE, TypeVersion(9), u"VILLE", nullptr},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(platform::U8(String(c.nom) + u" " + c.version.VersChaine()));
    TPersonnesEssai e(c.produit, c.version);
    TNetXiQdr* t = e.Table(c.nom);
    ASSERT_NE(t, nullptr);
    // Every older layout of these tables is read by the class of its name.
    EXPECT_EQ(dynamic_cast<TNetXiFormatNonLuBase*>(t), nullptr);
    if (c.ancien) {
      EXPECT_EQ(t->ClasseType()->Nom, c.ancien);
    } else {
      EXPECT_EQ(String(t->ClasseType()->Nom).find(u"Avant"), String::npos);
    }
  }
}

TEST(GeographyFormats, DepartmentCodesAreNormalisedOnReading) {
  const std::pair<const char*, const char16_t*> cas[] = {
      {" 1", u"001"}, {"2b", u"2B"}, {"75", u"075"}, {"2A", u"2A"}, {"", u""}, {" 9 ", u"009"}};
  TOctets o;
  o.Cardinal32(10).Cardinal32(std::size(cas));
  Cardinal ident = 0;
  for (const auto& [code, attendu] : cas)
    o.Cardinal32(kMarqueur).Cardinal32(++ident).ChaineCourte(code, 3).ChaineCourte("Nom", 30);
  TPersonnesEssai e;
  ASSERT_EQ(e.Lire(u"DEPARTEMENT", o.V), u"");
  auto* t = e.Base.Departements;
  ident = 0;
  for (const auto& [code, attendu] : cas) {
    const auto* d = t->Lire(t->IdentEnNumero(++ident));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Code.VersChaine(), attendu) << code;
    EXPECT_EQ(d->Libelle.VersChaine(), u"Nom");
  }
  // Looked up by the normalised code.
  EXPECT_EQ(t->NumeroArticleDeCode(u"1"), t->IdentEnNumero(1));
}

TEST(GeographyFormats, CountriesOfATimetablingBaseAt14_0_99AreReadRawAsStored) {
  TPersonnesEssai e(P::Tzq_ZKT, TypeVersion(14, 0, 99, 0));
  auto* pays = dynamic_cast<TNetPays*>(e.Table(u"PAYS"));
  ASSERT_NE(pays, nullptr);
  ASSERT_FALSE(pays->GetInfosArticle().ChampsContigus);
  TOctets o;
  o.Cardinal32(7).Cardinal32(2);
  o.Cardinal32(6).ChaineCourte("fr ", 3).ChaineCourte("France", 30).ChaineCourte("Française", 30);
  o.Cardinal32(7).ChaineCourte("BE", 3).ChaineCourte("Belgique", 30).ChaineCourte("Belge", 30);
  ASSERT_EQ(o.V.size(), 8u + 2 * 136u);
  ASSERT_EQ(e.Lire(u"PAYS", o.V), u"");
  auto* t = e.Base.Pays;
  ASSERT_EQ(t->NombreArticles(), 2);
  const auto* fr = t->Lire(t->IdentEnNumero(6));
  ASSERT_NE(fr, nullptr);
  EXPECT_EQ(fr->Code.VersChaine(), u"fr ");  // a country code is not normalised
  EXPECT_EQ(fr->Nom.VersChaine(), u"France");
  const auto* be = t->Lire(t->IdentEnNumero(7));
  ASSERT_NE(be, nullptr);
  EXPECT_EQ(be->Nationalite.VersChaine(), u"Belge");
}

// A stored town of department ident AIdentDepartement.
std::vector<uint8_t> Ville(Cardinal AIdentDepartement) {
  TOctets o;
  o.Cardinal32(3).Cardinal32(1);
  o.Cardinal32(kMarqueur).Cardinal32(3).Chaine("Albi").Cardinal32(AIdentDepartement).Chaine("81004");
  return o.V;
}

TEST(GeographyFormats, TownDepartmentIsOptionalAndAnUnknownOneIsAnError) {
  struct Cas {
    Cardinal ident;
    bool erreur;
    bool trouve;
  };
  for (const Cas& c : {Cas{0, false, false}, Cas{81, false, true}, Cas{99, true, false}}) {
    SCOPED_TRACE(c.ident);
    TPersonnesEssai e;
    ms::TypeDepartement d;
    d.Ident = 81;
    d.Code = u"081";
    const Cardinal tarn = e.Base.Creer(e.Base.Departements, d);
    const String erreur = e.Lire(u"VILLE", Ville(c.ident));
    EXPECT_EQ(!erreur.empty(), c.erreur) << platform::U8(erreur);
    if (c.erreur) {
      EXPECT_TRUE(TPersonnesEssai::Contient(erreur, u"IDENT = 99")) << platform::U8(erreur);
      EXPECT_TRUE(TPersonnesEssai::Contient(erreur, u"TXiDepartement")) << platform::U8(erreur);
    }
    const auto* v = e.Base.Villes->Lire(e.Base.Villes->IdentEnNumero(3));
    ASSERT_NE(v, nullptr);  // the row is kept
    EXPECT_EQ(v->Libelle, u"Albi");
    EXPECT_EQ(v->CodeCommuneInsee, u"81004");
    EXPECT_EQ(v->NumeroDepartement, c.trouve ? tarn : 0u);
  }
}

}  // namespace
}  // namespace formats::shared::net_table_qdr_ville_test

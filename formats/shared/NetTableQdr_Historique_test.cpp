// The past-year tables: where they are registered and how they are stored,
// their references, the timetabling layout that accepts no row, and the two
// converters of this product's old bases.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "formats/shared/EssaiPersonnes_test.h"
#include "formats/shared/NetTableQdr_Historique.h"
#include "model/shared/TableQdr_Niveau.h"
#include "platform/Texte.h"

namespace formats::shared::historique_test {
namespace {

using core::TypeVersion;
using essai::TPersonnesEssai;
namespace ms = model::shared;
using P = TypeProduitQuorvel;

constexpr const char16_t* kTablesHistoriques[] = {u"CLASSEHISTORIQUE", u"ELEVEHISTORIQUE", u"PROFESSEURHISTORIQUE"};

// A base with a level (ident 12) and a civility (ident 6) to refer to.
struct THistoriques : TPersonnesEssai {
  THistoriques(P AProduit, const TypeVersion& AVersion) : TPersonnesEssai(AProduit, AVersion) {
    Niveaux = Base.GetTable<ms::TXiNiveau>();
    Classes = Base.GetTable<TXiClasseHistorique>();
    Eleves = Base.GetTable<TXiEleveHistorique>();
    Professeurs = Base.GetTable<TXiProfesseurHistorique>();
    ms::TypeNiveau n;
    n.Ident = 12;
    n.Libelle = u"3e";
    Niveau = Base.Creer(Niveaux, n);
    ms::TypeCivilite c;
    c.Ident = 6;
    c.Nom = u"Mme";
    Civilite = Base.Creer(Base.Civilites, c);
  }
  // Rows of the three tables, written and read back into a fresh base.
  void Remplir() {
    ms::TypeClasseHistorique c;
    c.Ident = 3;
    c.Nom = u"3e B";
    c.NumeroNiveau = Niveau;
    Base.Creer(Classes, c);
    ms::TypeEleveHistorique e;
    e.Ident = 4;
    e.Nom = u"Moreau";
    e.Prenom = u"Léa";
    e.DateDeNaissance = 38000;
    Base.Creer(Eleves, e);
    ms::TypeProfesseurHistorique p;
    p.Ident = 5;
    p.Nom = u"Girard";
    p.Prenom = u"Hélène";
    p.NumeroCivilite = Civilite;
    Base.Creer(Professeurs, p);
    p.Ident = 7;
    p.Nom = u"Roux";
    p.NumeroCivilite = 0;
    Base.Creer(Professeurs, p);
  }
  ms::TXiNiveau* Niveaux = nullptr;
  TXiClasseHistorique* Classes = nullptr;
  TXiEleveHistorique* Eleves = nullptr;
  TXiProfesseurHistorique* Professeurs = nullptr;
  Cardinal Niveau = 0, Civilite = 0;
};

uint32_t Cardinal32(const std::vector<uint8_t>& o, size_t i) {
  return o[i] | (o[i + 1] << 8) | (o[i + 2] << 16) | (static_cast<uint32_t>(o[i + 3]) << 24);
}

TEST(HistoryTables, RegistryPositionsHaveTheirInstanciators) {
  for (const char16_t* nom : kTablesHistoriques) {
    const TPositionRegistreQdr* p = PositionRegistreQdr(nom);
    ASSERT_NE(p, nullptr);
    EXPECT_NE(p->Instancier, nullptr);
    EXPECT_EQ(p->Suffixe, nullptr);  // kept in the base file
    for (const auto& n : PositionsEnAttenteQdr()) EXPECT_NE(n, nom);
  }
  EXPECT_EQ(PositionRegistreQdr(u"PROFESSEURHISTORIQUE")->Position, 81);
  EXPECT_EQ(PositionRegistreQdr(u"CLASSEHISTORIQUE")->Position, 82);
  EXPECT_EQ(PositionRegistreQdr(u"ELEVEHISTORIQUE")->Position, 83);
}

TEST(HistoryTables, RegisteredByProductWithTheirCreationVersionsAndStorage) {
  const struct {
    P produit;
    TypeVersion version;
    const char16_t *classe, *creationClasse, *creationAutres;
  } cas[] = {
      {P::Tzq_VELMARE, TypeVersion(12, 0, 0, 0), u"TNetClasseHistorique", u"12.0.0.0", u"12.0.0.0"},
      {P::Tzq_ZKT, TypeVersion(16, 5, 0, 0), u"TNetClasseHistoriqueZKTAvant17_0_0", u"0.0.0.0", u"16.0.0.0"},
      {P::Tzq_ZKT, TypeVersion(17, 0, 0, 0), u"TNetClasseHistorique", u"0.0.0.0", u"16.0.0.0"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(platform::U8(c.version.VersChaine(4)));
    TPersonnesEssai e(c.produit, c.version);
    for (const char16_t* nom : kTablesHistoriques) {
      TNetXiQdr* t = e.Table(nom);
      ASSERT_NE(t, nullptr) << platform::U8(nom);
      const bool classe = String(nom) == u"CLASSEHISTORIQUE";
      EXPECT_EQ(t->VersionCreation().VersChaine(4), classe ? c.creationClasse : c.creationAutres);
      if (classe) EXPECT_EQ(t->ClassName(), c.classe);
      // Field by field with markers and no holes.
      const TypeInfosArticle infos = t->GetInfosArticle();
      EXPECT_TRUE(infos.ChampsContigus);
      EXPECT_TRUE(infos.GestionCanaryArticle);
      EXPECT_FALSE(infos.PeutEtreUnTrou);
    }
  }
  // Any other writing product has none of them.
  for (const P autre : {P::Tzq_MARVIX, P::Tzq_Zq}) {
    TPersonnesEssai e(autre, TypeVersion(12));
    for (const char16_t* nom : kTablesHistoriques) EXPECT_EQ(e.Table(nom), nullptr) << platform::U8(nom);
  }
}

TEST(HistoryTables, ThisProductsRowsGoFieldByFieldWithMarkersAndReadBack) {
  THistoriques ecrit(P::Tzq_VELMARE, TypeVersion(12, 0, 0, 0));
  ecrit.Remplir();
  THistoriques lu(P::Tzq_VELMARE, TypeVersion(12, 0, 0, 0));
  for (const char16_t* nom : kTablesHistoriques) {
    const auto octets = ecrit.Ecrire(nom);
    ASSERT_GE(octets.size(), 12u);
    EXPECT_EQ(Cardinal32(octets, 8), objectdb::kTagArticleEcrit) << platform::U8(nom);
    EXPECT_EQ(lu.Lire(nom, octets), u"") << platform::U8(nom);
  }
  const auto* c = lu.Classes->Lire(lu.Classes->IdentEnNumero(3));
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->Nom, u"3e B");
  EXPECT_EQ(c->NumeroNiveau, lu.Niveau);
  const auto* e = lu.Eleves->Lire(lu.Eleves->IdentEnNumero(4));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Nom, u"Moreau");
  EXPECT_EQ(e->Prenom, u"Léa");
  EXPECT_DOUBLE_EQ(e->DateDeNaissance, 38000);
  const auto* p = lu.Professeurs->Lire(lu.Professeurs->IdentEnNumero(5));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Nom, u"Girard");
  EXPECT_EQ(p->Prenom, u"Hélène");
  EXPECT_EQ(p->NumeroCivilite, lu.Civilite);
  // No civility is allowed.
  const auto* sans = lu.Professeurs->Lire(lu.Professeurs->IdentEnNumero(7));
  ASSERT_NE(sans, nullptr);
  EXPECT_EQ(sans->NumeroCivilite, 0u);
}

std::string EnHexa(const std::vector<uint8_t>& AOctets) {
  static constexpr char kChiffres[] = "0123456789abcdef";
  std::string r;
  for (uint8_t o : AOctets) r += {kChiffres[o >> 4], kChiffres[o & 15]};
  return r;
}

// The bytes each table writes, field by field with its markers, and reads
// back into the same row.
TEST(HistoryTables, ThisProductsRowsAreStoredAsTheseBytes) {
  THistoriques ecrit(P::Tzq_VELMARE, TypeVersion(12, 0, 0, 0));
  ecrit.Remplir();
  const std::pair<const char16_t*, const char*> cas[] = {
      // the ident counter, the row count, the row marker, then Ident 3, Nom "3e B", the level's ident 12
      {u"CLASSEHISTORIQUE", "0300000001000000417254690300000004000000336520420c000000"},
      // Ident 4, Nom "Moreau", Prenom "Léa", DateDeNaissance 38000.0
      {u"ELEVEHISTORIQUE", "04000000010000004172546904000000060000004d6f72656175040000004cc3a96100000000008ee240"},
      // Ident 5, Nom, Prenom, the civility's ident 6; Ident 7 with none (0)
      {u"PROFESSEURHISTORIQUE",
       "07000000020000004172546905000000060000004769726172640800000048c3a96cc3a86e6506000000417254690700000004000000526f"
       "75780800000048c3a96cc3a86e6500000000"},
  };
  for (const auto& [nom, attendu] : cas) {
    SCOPED_TRACE(platform::U8(nom));
    const auto octets = ecrit.Ecrire(nom);
    EXPECT_EQ(EnHexa(octets), attendu);
    THistoriques lu(P::Tzq_VELMARE, TypeVersion(12, 0, 0, 0));
    EXPECT_EQ(lu.Lire(nom, octets), u"");
    EXPECT_EQ(lu.Ecrire(nom), octets);
  }
}

TEST(HistoryTables, AClassOfLevelZeroOrLostReadsLevelZeroWithAnError) {
  THistoriques ecrit(P::Tzq_VELMARE, TypeVersion(12, 0, 0, 0));
  ecrit.Remplir();
  const auto octets = ecrit.Ecrire(u"CLASSEHISTORIQUE");
  // The one row's level ident is its last four bytes.
  for (const Cardinal niveau : {0u, 99u}) {
    auto abime = octets;
    for (size_t i = 0; i < 4; ++i) abime[abime.size() - 4 + i] = static_cast<uint8_t>(niveau >> (8 * i));
    THistoriques lu(P::Tzq_VELMARE, TypeVersion(12, 0, 0, 0));
    const String erreur = lu.Lire(u"CLASSEHISTORIQUE", abime);
    EXPECT_TRUE(TPersonnesEssai::Contient(erreur, u"Erreur conversion")) << platform::U8(erreur);
    const auto* c = lu.Classes->Lire(lu.Classes->IdentEnNumero(3));
    ASSERT_NE(c, nullptr) << niveau;
    EXPECT_EQ(c->NumeroNiveau, 0u);
  }
  // A lost civility of a past-year teacher: 0 and an error.
  auto professeurs = ecrit.Ecrire(u"PROFESSEURHISTORIQUE");
  THistoriques lu(P::Tzq_VELMARE, TypeVersion(12, 0, 0, 0));
  lu.Base.Civilites->Vider();
  const String erreur = lu.Lire(u"PROFESSEURHISTORIQUE", professeurs);
  EXPECT_TRUE(TPersonnesEssai::Contient(erreur, u"Erreur conversion")) << platform::U8(erreur);
  ASSERT_NE(lu.Professeurs->Lire(lu.Professeurs->IdentEnNumero(5)), nullptr);
  EXPECT_EQ(lu.Professeurs->Lire(lu.Professeurs->IdentEnNumero(5))->NumeroCivilite, 0u);
}

TEST(HistoryTables, OldTimetablingClassesAreReadOnlyEmpty) {
  THistoriques ecrit(P::Tzq_VELMARE, TypeVersion(12, 0, 0, 0));
  ecrit.Remplir();
  const auto uneLigne = ecrit.Ecrire(u"CLASSEHISTORIQUE");
  const std::vector<uint8_t> vide = {7, 0, 0, 0, 0, 0, 0, 0};
  for (const TypeVersion& v : {TypeVersion(16, 5, 0, 0), TypeVersion(14, 0, 0, 0)}) {
    SCOPED_TRACE(platform::U8(v.VersChaine(4)));
    THistoriques lu(P::Tzq_ZKT, v);
    EXPECT_EQ(lu.Lire(u"CLASSEHISTORIQUE", vide), u"");
    EXPECT_EQ(lu.Classes->NombreArticles(), 0u);
    // One stored row stops the reading with a file-reading error.
    auto octets = uneLigne;
    if (!lu.Table(u"CLASSEHISTORIQUE")->GetInfosArticle().ChampsContigus) octets.resize(8 + 8, 0);
    const String erreur = lu.Lire(u"CLASSEHISTORIQUE", octets);
    EXPECT_TRUE(TPersonnesEssai::Contient(erreur, u"Exception : ")) << platform::U8(erreur);
    EXPECT_TRUE(TPersonnesEssai::Contient(erreur, u"TNetClasseHistoriqueZKTAvant17_0_0"));
    EXPECT_EQ(lu.Classes->NombreArticles(), 0u);
  }
}

TEST(HistoryConverters, TranslationsCarryTheirHistoryFlag) {
  TConvertisseurRessourceHistorique c;
  c.AjouterTranslation(10, 100, true);
  c.AjouterTranslation(11, 0, true);
  c.AjouterTranslation(12, 12, false);
  const struct {
    Cardinal ancien, nouveau;
    bool historique;
  } cas[] = {{10, 100, true}, {11, 0, false}, {12, 12, false}, {13, 0, false}, {0, 0, false}};
  for (const auto& k : cas) {
    const TypeRessourceHistorique r = c.TranslaterRessource(k.ancien);
    EXPECT_EQ(r.IdentRessource, k.nouveau) << k.ancien;
    EXPECT_EQ(r.Historique, k.historique) << k.ancien;
    // The ident alone, for a cardinal translator's callers.
    EXPECT_EQ(c.Translater(k.ancien), k.nouveau);
  }
  EXPECT_THROW(c.AjouterTranslation(10, 200, false), core::EDoublonsNonAutorises);
  EXPECT_EQ(c.TranslaterRessource(10).IdentRessource, 100u);
  c.ModifierTranslation(10, 200, false);
  c.ModifierTranslation(14, 140, true);
  EXPECT_EQ(c.TranslaterRessource(10).IdentRessource, 200u);
  EXPECT_FALSE(c.TranslaterRessource(10).Historique);
  EXPECT_TRUE(c.TranslaterRessource(14).Historique);
}

TEST(HistoryConverters, AClassKeepsTheLevelItHad) {
  TConvertisseurClasseHistorique c;
  c.AjouterInfosResurrection(20, TypeInfosResurrectionClasse{7});
  EXPECT_EQ(c.InfosResurrection(20).NumeroNiveau, 7u);
  EXPECT_EQ(c.InfosResurrection(21).NumeroNiveau, 0u);
  EXPECT_THROW(c.AjouterInfosResurrection(20, TypeInfosResurrectionClasse{8}), core::EDoublonsNonAutorises);
  EXPECT_EQ(c.InfosResurrection(20).NumeroNiveau, 7u);
  c.AjouterTranslation(20, 30, true);
  EXPECT_TRUE(c.TranslaterRessource(20).Historique);
  EXPECT_EQ(String(TConvertisseurClasseHistorique::kNom), u"SeparationClasseHistoriqueVLQ");
  EXPECT_EQ(String(TConvertisseurRessourceHistorique::kNom), u"SeparationProfesseurHistoriqueVLQ");
}

}  // namespace
}  // namespace formats::shared::historique_test

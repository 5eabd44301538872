#include "model/shared/RechercheNoms.h"

#include <gtest/gtest.h>

#include "core/DescriptionTypesMacros.h"
#include "model/shared/OrigineCreation.h"
#include "model/shared/Type_ChaineCourte.h"
#include "objectdb/EssaiCreation_test.h"

namespace model::shared::recherche_noms_test {
namespace {

using objectdb::TXiConvention;

TEST(ReduireEnAscii, FoldsOneCharacterForOne) {
  const struct {
    const char16_t* texte;
    const char16_t* attendu;
  } cas[] = {
      {u"Hélène", u"Helene"},     {u"ÇA Où", u"CA Ou"},   {u"Ω", u"?"},        {u"ß", u"?"},
      {u"œuf", u"?uf"},           {u"e\u0301t\u00E9", u"ete"}, {u"\U0001F600x", u"?x"}, {u"", u""},
      {u"  plain ASCII ", u"  plain ASCII "},
  };
  for (const auto& c : cas) EXPECT_EQ(ReduireEnAscii(c.texte), String(c.attendu)) << String(c.texte).size();
}

TEST(NomsEgauxSansAccents, TrimsAndIgnoresCaseAndAccents) {
  EXPECT_TRUE(NomsEgauxSansAccents(u"  Hélène ", u"HELENE"));
  EXPECT_TRUE(NomsEgauxSansAccents(u"Lefèvre", u"lefevre  "));
  EXPECT_FALSE(NomsEgauxSansAccents(u"Helen", u"Helene"));
  EXPECT_FALSE(NomsEgauxSansAccents(u"He lene", u"Helene"));
}

struct TypePersonne {
  Cardinal Ident = 0;
  TypeChaineCourte30 Nom;
  String Prenom;
  Cardinal NumeroSite = 0;
};
QUORVEL_DECRIRE_RECORD(TypePersonne, Ident, Nom, Prenom, NumeroSite)

class TXiPersonne : public TXiConvention<TypePersonne> {
 public:
  Cardinal TrouverNumeroDeNomEtPrenom(const String& ANom, const String& APrenom, bool AAuxAccentsPre) {
    return NumeroArticleDeNoms(*FIndexParNomEtPrenom, TypePersonne{}, 2, AAuxAccentsPre,
                               {NomCherche(&TypePersonne::Nom, ANom), NomCherche(&TypePersonne::Prenom, APrenom)});
  }
  TCardinalDynArray NumerosDeSiteEtNom(Cardinal ASite, const String& ANom, bool AAuxAccentsPre) {
    TypePersonne cle;
    cle.NumeroSite = ASite;
    return NumerosArticlesDeNoms(*FIndexParSiteEtNom, cle, 2, AAuxAccentsPre,
                                 {NomCherche(&TypePersonne::Nom, ANom)});
  }
  Cardinal Creer(Cardinal site, const String& nom, const String& prenom) {
    TypePersonne p;
    p.Ident = GetIdentValide();
    p.NumeroSite = site;
    p.Nom = nom;
    p.Prenom = prenom;
    return objectdb::essai::CreeOuRefusee(*this, p);
  }

 protected:
  TIndex FIndexParNomEtPrenom = CreerIndexSuivant(Unique, {u"Nom", u"Prenom"});
  TIndex FIndexParSiteEtNom = CreerIndexSuivant(NonUnique, {u"NumeroSite", u"Nom"});
};

class RechercheNoms : public ::testing::Test {
 protected:
  TXiPersonne t;
};

TEST_F(RechercheNoms, TheAccentFlagFindsTheUnaccentedRowForEitherSpelling) {
  const Cardinal sans = t.Creer(1, u"Dupont", u"Helene");
  const Cardinal avec = t.Creer(1, u"Dupont", u"Hélène");
  ASSERT_NE(sans, 0u);
  ASSERT_NE(avec, 0u) << "accents are significant in the key";
  EXPECT_EQ(t.TrouverNumeroDeNomEtPrenom(u"Dupont", u"Hélène", true), sans);
  EXPECT_EQ(t.TrouverNumeroDeNomEtPrenom(u"DUPONT", u"helene", true), sans);
  EXPECT_EQ(t.TrouverNumeroDeNomEtPrenom(u"Dupont", u"Hélène", false), avec);
  EXPECT_EQ(t.TrouverNumeroDeNomEtPrenom(u"dupont", u"HELENE", false), sans);
}

TEST_F(RechercheNoms, WithTheFlagOnlyTheFirstRowNotBelowTheFoldedKeyCounts) {
  const Cardinal n = t.Creer(1, u"Lefèvre", u"Zoé");
  EXPECT_EQ(t.TrouverNumeroDeNomEtPrenom(u"LEFEVRE", u"zoe", true), n);
  EXPECT_EQ(t.TrouverNumeroDeNomEtPrenom(u"Lefevre", u"Zoe", false), 0u) << "exact: accents count";
  EXPECT_EQ(t.TrouverNumeroDeNomEtPrenom(u" Lefèvre", u"Zoé", false), 0u) << "exact: nothing trimmed";
  EXPECT_EQ(t.TrouverNumeroDeNomEtPrenom(u"Lefèvre", u" Zoé ", true), n) << "compared trimmed with the flag";
  EXPECT_EQ(t.TrouverNumeroDeNomEtPrenom(u"Lefèvre ", u"Zoé", true), 0u) << "the key itself is not trimmed";
  EXPECT_EQ(t.TrouverNumeroDeNomEtPrenom(u"Lefèvre", u"Zo", true), 0u);
  EXPECT_EQ(t.TrouverNumeroDeNomEtPrenom(u"Zzz", u"", true), 0u) << "past every key";
  // A row between the folded key and the matching one hides it.
  t.Creer(1, u"Lefevre", u"Zoe-Marie");
  EXPECT_EQ(t.TrouverNumeroDeNomEtPrenom(u"Lefèvre", u"Zoé", true), 0u);
  EXPECT_EQ(t.TrouverNumeroDeNomEtPrenom(u"Lefèvre", u"Zoé", false), n);
}

TEST_F(RechercheNoms, TheMultiRowFormWalksWhileRowsMatchAndKeepsOtherKeyFields) {
  const Cardinal a = t.Creer(1, u"Élise", u"a");
  const Cardinal b = t.Creer(1, u"ELISE", u"b");
  t.Creer(2, u"Elise", u"c");
  t.Creer(1, u"Elisée", u"d");
  // Index order: the unaccented spelling sorts first.
  EXPECT_EQ(t.NumerosDeSiteEtNom(1, u"Elise", true), (TCardinalDynArray{b, a}));
  EXPECT_EQ(t.NumerosDeSiteEtNom(1, u"élise", false), (TCardinalDynArray{a}));
  EXPECT_EQ(t.NumerosDeSiteEtNom(1, u"élise", true), (TCardinalDynArray{b, a}));
  EXPECT_EQ(t.NumerosDeSiteEtNom(3, u"Elise", true), (TCardinalDynArray{}));
}

// Origin of creation.
enum class TypeOrigineCreationSalle : uint8_t { OCS_Utilisateur, OCS_Pre_Principal, OCS_Expl_Annexe };
QUORVEL_DECRIRE_ENUM(TypeOrigineCreationSalle, OCS_Utilisateur, OCS_Pre_Principal, OCS_Expl_Annexe)

struct TypeSalle {
  Cardinal Ident = 0;
  String Nom;
  TypeOrigineCreationSalle OrigineCreation = TypeOrigineCreationSalle::OCS_Utilisateur;
};
QUORVEL_DECRIRE_RECORD(TypeSalle, Ident, Nom, OrigineCreation)

class TXiSalle_Base : public TXiAvecOrigineCreation<TypeSalle> {
 protected:
  TIndex FIndexParNom = CreerIndexSuivant(Unique, {u"Nom"});
  TIndex FIndexParOrigineCreationSaufUtilisateur = CreerIndexParOrigineCreationSaufUtilisateur();
};

class TXiSalle : public TXiSalle_Base {
 public:
  TypeModeIndexation FiltreOrigineCreationSaufUtilisateur(const TypeSalle& AArticle) const override {
    if (AArticle.OrigineCreation == TypeOrigineCreationSalle::OCS_Expl_Annexe) return TypeModeIndexation::modeNonUnique;
    return TXiSalle_Base::FiltreOrigineCreationSaufUtilisateur(AArticle);
  }
  Cardinal Creer(const String& nom, TypeOrigineCreationSalle origine) {
    TypeSalle s;
    s.Ident = GetIdentValide();
    s.Nom = nom;
    s.OrigineCreation = origine;
    return objectdb::essai::CreeOuRefusee(*this, s);
  }
};

TEST(OrigineCreation, OnlyOriginsOneRowCarriesAreLookedUp) {
  using O = TypeOrigineCreationSalle;
  TXiSalle t;
  EXPECT_EQ(t.IndexParOrigineCreationSaufUtilisateur(), t.IndexComparaison(3));
  const Cardinal u1 = t.Creer(u"101", O::OCS_Utilisateur);
  t.Creer(u"102", O::OCS_Utilisateur);
  EXPECT_EQ(t.NumeroArticleDOrigineCreationSaufUtilisateur(O::OCS_Pre_Principal), 0u);
  const Cardinal p = t.Creer(u"Principale", O::OCS_Pre_Principal);
  const Cardinal a1 = t.Creer(u"Annexe 1", O::OCS_Expl_Annexe);
  const Cardinal a2 = t.Creer(u"Annexe 2", O::OCS_Expl_Annexe);
  EXPECT_NE(a1, 0u);
  EXPECT_NE(a2, 0u) << "several rows may carry a non-unique origin";
  EXPECT_EQ(t.NumeroArticleDOrigineCreationSaufUtilisateur(O::OCS_Pre_Principal), p);
  EXPECT_EQ(t.NumeroArticleDOrigineCreationSaufUtilisateur(O::OCS_Utilisateur), 0u);
  EXPECT_EQ(t.NumeroArticleDOrigineCreationSaufUtilisateur(O::OCS_Expl_Annexe), 0u);
  EXPECT_EQ(t.IndexParOrigineCreationSaufUtilisateur()->NumerosArticles(), (TCardinalDynArray{p, a1, a2}))
      << "user rows stay out of the index";
  EXPECT_EQ(t.Creer(u"Seconde principale", O::OCS_Pre_Principal), 0u) << "one row per unique origin";
  // Modifying a user row into the origin asks the filter again.
  TypeSalle m = t.Get(u1);
  m.OrigineCreation = O::OCS_Expl_Annexe;
  t.ModifierCS(u1, m);
  EXPECT_EQ(t.IndexParOrigineCreationSaufUtilisateur()->NumerosArticles().size(), 4u);
}

}  // namespace
}  // namespace model::shared::recherche_noms_test

#include "model/shared/TableQdr_ActeurDossier.h"

#include <gtest/gtest.h>

#include "model/shared/TableQdr_LieuDossier.h"
#include "objectdb/EssaiCreation_test.h"

namespace model::shared::table_qdr_acteur_dossier_test {
namespace {

using O = TypeOrigineCreationActeurDossier;

class ActeursDossier : public ::testing::Test {
 protected:
  Cardinal Acteur(const String& nom, O origine = O::OCAD_Utilisateur) {
    TypeActeurDossier a;
    t.InitialiserArticle(a);
    a.Ident = t.GetIdentValide();
    a.Nom = nom;
    a.OrigineCreation = origine;
    return objectdb::essai::CreeOuRefusee(t, a);
  }
  void DonnerOrigine(Cardinal numero, O origine) {
    TypeActeurDossier a = *t.Lire(numero);
    a.OrigineCreation = origine;
    t.ModifierCS(numero, a);
  }
  TXiActeurDossier t;
};

TEST_F(ActeursDossier, TheExampleNamesAndANewActor) {
  EXPECT_EQ(NomActeurDossierExemple(O::OCAD_Expl_LEleve), u"L'\u00E9l\u00E8ve");
  EXPECT_EQ(NomActeurDossierExemple(O::OCAD_Expl_UnProfesseur), u"Un professeur");
  EXPECT_EQ(NomActeurDossierExemple(O::OCAD_Expl_UnAutreEleve), u"Un autre \u00E9l\u00E8ve");
  EXPECT_EQ(NomActeurDossierExemple(O::OCAD_Utilisateur), u"");
  EXPECT_EQ(NomActeurDossierExemple(static_cast<O>(4)), u"");
  TypeActeurDossier a;
  a.OrigineCreation = O::OCAD_Expl_UnProfesseur;
  a.Nom = u"Ancien";
  t.InitialiserArticle(a);
  EXPECT_EQ(a.OrigineCreation, O::OCAD_Utilisateur);
  EXPECT_EQ(a.Nom, u"");
  EXPECT_EQ(t.IndexComparaison(2), t.IndexParNom());
  EXPECT_EQ(t.IndexComparaison(3), t.IndexParOrigineCreationSaufUtilisateur());
}

TEST_F(ActeursDossier, UserRowsNeverEnterTheOriginIndexAndExampleOriginsAreUnique) {
  const Cardinal parent = Acteur(u"Un parent");
  const Cardinal surveillant = Acteur(u"Un surveillant");
  ASSERT_NE(parent * surveillant, 0u);
  EXPECT_EQ(t.NumeroArticleDOrigineCreationSaufUtilisateur(O::OCAD_Utilisateur), 0u) << "even with user rows";
  EXPECT_TRUE(t.IndexParOrigineCreationSaufUtilisateur()->NumerosArticles().empty());

  DonnerOrigine(parent, O::OCAD_Expl_UnProfesseur);
  EXPECT_EQ(t.NumeroArticleDOrigineCreationSaufUtilisateur(O::OCAD_Expl_UnProfesseur), parent);
  EXPECT_EQ(t.IndexParOrigineCreationSaufUtilisateur()->NumerosArticles(), TCardinalDynArray{parent});
  EXPECT_THROW(DonnerOrigine(surveillant, O::OCAD_Expl_UnProfesseur), objectdb::EExceptionXi);
  EXPECT_EQ(t.Lire(surveillant)->OrigineCreation, O::OCAD_Utilisateur) << "the refused change is not kept";
  EXPECT_EQ(Acteur(u"Un professeur", O::OCAD_Expl_UnProfesseur), 0u) << "a second row of an example origin";
  EXPECT_NE(Acteur(u"Hors liste", static_cast<O>(7)), 0u) << "an unknown origin stays out of the index";
  EXPECT_EQ(t.NumeroArticleDOrigineCreationSaufUtilisateur(static_cast<O>(7)), 0u);
  EXPECT_EQ(t.IndexParOrigineCreationSaufUtilisateur()->NumerosArticles().size(), 1u);
}

TEST_F(ActeursDossier, NamesCountTheirAccentsAndTheAccentFlagFoldsThem) {
  const Cardinal accentue = Acteur(u"\u00C9l\u00E8ve t\u00E9moin");  // "Élève témoin"
  ASSERT_NE(accentue, 0u);
  EXPECT_EQ(Acteur(u"\u00E9L\u00C8VE T\u00C9MOIN"), 0u) << "case ignored";
  EXPECT_EQ(t.TrouverNumeroDeNom(u"eleve temoin", false), 0u);
  EXPECT_EQ(t.TrouverNumeroDeNom(u"  eleve temoin ", true), accentue);
  EXPECT_EQ(t.TrouverNumeroDeNom(u"\u00C9l\u00E8ve t\u00E9moin", false), accentue);
  EXPECT_EQ(t.TrouverNumeroDeNom(u"eleve", true), 0u) << "one candidate, compared whole";
  const Cardinal simple = Acteur(u"eleve temoin");
  EXPECT_NE(simple, 0u) << "the unaccented name is another key";
  EXPECT_EQ(t.NumeroArticleDeNom(u"ELEVE TEMOIN"), simple);
  EXPECT_EQ(t.NumeroArticleDeNom(u"\u00C9l\u00E8ve t\u00E9moin"), accentue);
}

using OL = TypeOrigineCreationLieuDossier;
using GL = TypeGenreLieuDossier;

TEST(LieuxDossier, ANewPlaceIsAUsersInternshipPlaceAndNamesAreUniquePerKind) {
  TXiLieuDossier t;
  const auto lieu = [&](GL genre, const String& nom, OL origine = OL::OCLD_Utilisateur) {
    TypeLieuDossier l;
    l.GenreLieu = GL::LD_VieScolaire;
    l.OrigineCreation = OL::OCLD_Expl_Stage_Lycee;
    t.InitialiserArticle(l);
    EXPECT_EQ(l.GenreLieu, GL::LD_Stage);
    EXPECT_EQ(l.OrigineCreation, OL::OCLD_Utilisateur);
    l.Ident = t.GetIdentValide();
    l.GenreLieu = genre;
    l.Nom = nom;
    l.OrigineCreation = origine;
    return objectdb::essai::CreeOuRefusee(t, l);
  };
  const Cardinal stage = lieu(GL::LD_Stage, u"Gymnase");
  const Cardinal vs = lieu(GL::LD_VieScolaire, u"Gymnase", OL::OCLD_Expl_VieScolaire_Gymnase);
  ASSERT_NE(stage * vs, 0u) << "one name per kind";
  EXPECT_EQ(lieu(GL::LD_Stage, u"GYMNASE"), 0u);
  EXPECT_EQ(t.NumeroArticleDeGenreEtNom(GL::LD_VieScolaire, u"gymnase"), vs);
  EXPECT_EQ(t.NumeroArticleDOrigineCreationSaufUtilisateur(OL::OCLD_Expl_VieScolaire_Gymnase), vs);
  EXPECT_EQ(t.NumeroArticleDOrigineCreationSaufUtilisateur(OL::OCLD_Utilisateur), 0u);
  EXPECT_EQ(lieu(GL::LD_Stage, u"Autre gymnase", OL::OCLD_Expl_VieScolaire_Gymnase), 0u);
  EXPECT_NE(lieu(GL::LD_Stage, u"Entreprise", OL::OCLD_Expl_Stage_Entreprise), 0u) << "origin 9 is indexed";
  EXPECT_EQ(t.IndexParOrigineCreationSaufUtilisateur()->NumerosArticles().size(), 2u);
}

TEST(LieuxDossier, TheNineExamplePlaces) {
  const struct {
    OL origine;
    GL genre;
    const char16_t* nom;
  } cas[] = {{OL::OCLD_Expl_VieScolaire_Etablissement, GL::LD_VieScolaire, u"L'\u00E9tablissement"},
             {OL::OCLD_Expl_VieScolaire_Maison, GL::LD_VieScolaire, u"Maison"},
             {OL::OCLD_Expl_Stage_College, GL::LD_Stage, u"Au coll\u00E8ge"},
             {OL::OCLD_Expl_Stage_Lycee, GL::LD_Stage, u"Au lyc\u00E9e"},
             {OL::OCLD_Expl_Stage_Entreprise, GL::LD_Stage, u"En entreprise"}};
  for (const auto& c : cas) {
    const TypeLieuDossierExemple e = LieuDossierExemple(c.origine);
    EXPECT_EQ(e.GenreLieu, c.genre);
    EXPECT_EQ(e.Nom, c.nom);
  }
  for (int o = 1; o <= kNombreLieuxDossierExemples; ++o)
    EXPECT_FALSE(LieuDossierExemple(static_cast<OL>(o)).Nom.empty()) << o;
  EXPECT_EQ(LieuDossierExemple(OL::OCLD_Utilisateur).Nom, u"");
  EXPECT_EQ(LieuDossierExemple(static_cast<OL>(10)).Nom, u"");
}

}  // namespace
}  // namespace model::shared::table_qdr_acteur_dossier_test

#include "model/shared/TableQdr_FonctionPersonnel.h"
#include "objectdb/EssaiCreation_test.h"

#include <gtest/gtest.h>

namespace model::shared::table_qdr_fonction_personnel_test {
namespace {

using O = TypeOrigineCreationFonctionPersonnel;
using G = TypeGenreFonctionPersonnel;

TEST(FonctionPersonnel, OriginsAndKindsHaveTheirLabelsAndBuiltInKinds) {
  const struct {
    O origine;
    const char16_t* libelle;
    G genre;
  } origines[] = {{O::OCFP_Utilisateur, u"Utilisateur", G::FP_Autre},
                  {O::OCFP_Professeur, u"Professeur", G::FP_Encadrement},
                  {O::OCFP_AssistanteSociale, u"Assistante sociale", G::FP_VieScolaire},
                  {O::OCFP_Proviseur, u"Proviseur", G::FP_Direction},
                  {O::OCFP_Surveillant, u"Surveillant", G::FP_Encadrement},
                  {O::OCFP_CPE, u"CPE", G::FP_VieScolaire}};
  for (const auto& o : origines) {
    EXPECT_EQ(LibelleOrigineCreationFonctionPersonnel(o.origine), o.libelle);
    EXPECT_EQ(GenreFonctionDOrigineCreation(o.origine), o.genre) << static_cast<int>(o.origine);
  }
  EXPECT_EQ(LibelleOrigineCreationFonctionPersonnel(static_cast<O>(6)), u"");
  EXPECT_EQ(GenreFonctionDOrigineCreation(static_cast<O>(6)), G::FP_Aucune);

  const struct {
    G genre;
    const char16_t* libelle;
  } genres[] = {{G::FP_Aucune, u"Aucun"},
                {G::FP_Direction, u"Direction"},
                {G::FP_VieScolaire, u"Vie scolaire"},
                {G::FP_Encadrement, u"Encadrement"},
                {G::FP_Autre, u"Autre genre"},
                {static_cast<G>(5), u""}};
  for (const auto& g : genres) EXPECT_EQ(LibelleGenreFonctionPersonnel(g.genre), g.libelle);
}

class FonctionsPersonnel : public ::testing::Test {
 protected:
  Cardinal Fonction(const String& nom, O origine, G genre = G::FP_Autre) {
    TypeFonctionPersonnel f;
    t.InitialiserArticle(f);
    f.Ident = t.GetIdentValide();
    f.Nom = nom;
    f.OrigineCreation = origine;
    f.GenreFonction = genre;
    return objectdb::essai::CreeOuRefusee(t, f);
  }
  // The five built-in functions, as the stored formats register them.
  void EnregistrerFonctionsStd() {
    for (O o : {O::OCFP_Professeur, O::OCFP_AssistanteSociale, O::OCFP_Proviseur, O::OCFP_Surveillant, O::OCFP_CPE})
      t.AjouterPreExistants(
          Fonction(LibelleOrigineCreationFonctionPersonnel(o), o, GenreFonctionDOrigineCreation(o)));
  }
  TXiFonctionPersonnel t;
};

TEST_F(FonctionsPersonnel, ANewFunctionIsAUsersOfTheOtherKind) {
  TypeFonctionPersonnel f;
  f.Nom = u"Ancien";
  f.OrigineCreation = O::OCFP_CPE;
  f.GenreFonction = G::FP_Direction;
  t.InitialiserArticle(f);
  EXPECT_EQ(f.OrigineCreation, O::OCFP_Utilisateur);
  EXPECT_EQ(f.Nom.VersChaine(), u"");
  EXPECT_EQ(f.GenreFonction, G::FP_Autre);
  EXPECT_EQ(t.IndexComparaison(2), t.IndexParNom());
  EXPECT_EQ(t.IndexComparaison(3), t.IndexParOrigineCreationSaufUtilisateur());
}

TEST_F(FonctionsPersonnel, TheOriginIndexHoldsOneRowPerBuiltInOriginAndNoUserRow) {
  const Cardinal documentaliste = Fonction(u"Documentaliste", O::OCFP_Utilisateur);
  const Cardinal infirmier = Fonction(u"Infirmier", O::OCFP_Utilisateur);
  ASSERT_NE(documentaliste * infirmier, 0u) << "several user rows";
  EXPECT_EQ(t.NumeroArticleDOrigineCreationSaufUtilisateur(O::OCFP_Utilisateur), 0u);
  const Cardinal cpe = Fonction(u"CPE", O::OCFP_CPE);
  EXPECT_EQ(t.NumeroArticleDOrigineCreationSaufUtilisateur(O::OCFP_CPE), cpe);
  EXPECT_EQ(Fonction(u"Conseiller principal", O::OCFP_CPE), 0u) << "a second row of a built-in origin";
  EXPECT_NE(Fonction(u"Hors liste", static_cast<O>(9)), 0u) << "an unknown origin stays out of the index";
  EXPECT_EQ(t.NumeroArticleDOrigineCreationSaufUtilisateur(static_cast<O>(9)), 0u);
  EXPECT_EQ(t.IndexParOrigineCreationSaufUtilisateur()->NumerosArticles(), TCardinalDynArray{cpe});
  EXPECT_EQ(Fonction(u"documentaliste", O::OCFP_Utilisateur), 0u) << "names are unique, case ignored";
  EXPECT_EQ(t.NumeroArticleDeNom(u"DOCUMENTALISTE"), documentaliste);
  EXPECT_EQ(t.NumeroArticleDeNom(u"Documentaliste principal de l'établissement"), 0u);
}

TEST_F(FonctionsPersonnel, BuiltInRowsAreAdvisoryAndTheTeachersFunctionIsRemembered) {
  EXPECT_EQ(t.NumeroFonctionProfesseur(), 0u);
  t.AjouterPreExistants(42);  // not a row
  EXPECT_TRUE(t.EstSupprimable(42));
  EnregistrerFonctionsStd();
  const Cardinal professeur = t.NumeroArticleDeNom(u"Professeur");
  const Cardinal proviseur = t.NumeroArticleDeNom(u"Proviseur");
  EXPECT_EQ(t.NumeroFonctionProfesseur(), professeur);
  EXPECT_FALSE(t.EstModifiable(proviseur));
  EXPECT_FALSE(t.EstSupprimable(proviseur));
  const Cardinal autre = Fonction(u"Documentaliste", O::OCFP_Utilisateur);
  EXPECT_TRUE(t.EstModifiable(autre));
  EXPECT_TRUE(t.EstSupprimable(autre));
  t.DetruireCS(proviseur);
  EXPECT_FALSE(t.Existe(proviseur)) << "the table's own writes do not ask";

  t.Vider();
  EXPECT_EQ(t.NumeroFonctionProfesseur(), 0u);
  const Cardinal nouveau = Fonction(u"Enseignant", O::OCFP_Professeur, G::FP_Encadrement);
  EXPECT_TRUE(t.EstModifiable(nouveau)) << "Vider forgets the built-in rows";
  EXPECT_EQ(t.NumeroFonctionProfesseur(), nouveau) << "looked up again by origin";
}

TEST_F(FonctionsPersonnel, ARolledBackTeachersFunctionIsNotRemembered) {
  t.InitTransaction();
  const Cardinal annule = Fonction(u"Professeur", O::OCFP_Professeur);
  EXPECT_EQ(t.NumeroFonctionProfesseur(), annule);
  t.Rollback();
  EXPECT_EQ(t.NumeroFonctionProfesseur(), 0u);
  Fonction(u"Surveillant", O::OCFP_Surveillant);  // takes the freed number
  EXPECT_EQ(t.NumeroFonctionProfesseur(), 0u);
}

TEST_F(FonctionsPersonnel, KindsAndNamesOfANumber) {
  EnregistrerFonctionsStd();
  const Cardinal autre = Fonction(u"Intendant", O::OCFP_Utilisateur, G::FP_Direction);
  const Cardinal proviseur = t.NumeroArticleDeNom(u"Proviseur");
  EXPECT_EQ(t.NumerosArticlesDeGenreFonction(G::FP_Direction), (TCardinalDynArray{proviseur, autre}));
  EXPECT_EQ(t.NumerosArticlesDeGenreFonction(G::FP_Encadrement),
            (TCardinalDynArray{t.NumeroArticleDeNom(u"Professeur"), t.NumeroArticleDeNom(u"Surveillant")}));
  EXPECT_EQ(t.NumerosArticlesDeGenreFonction(G::FP_Aucune), TCardinalDynArray{});
  EXPECT_TRUE(t.EstUneFonctionDeDirection(autre));
  EXPECT_FALSE(t.EstUneFonctionDeDirection(t.NumeroArticleDeNom(u"CPE")));
  EXPECT_EQ(t.StrNom(autre), u"Intendant");
  EXPECT_EQ(t.StrNom(999), u"");
  EXPECT_EQ(t.GetGenreFonction(999), G::FP_Aucune);
  EXPECT_FALSE(t.EstUneFonctionDeDirection(0));
}

}  // namespace
}  // namespace model::shared::table_qdr_fonction_personnel_test

#include "donneesweb/VlqHttpDivers.h"

#include <gtest/gtest.h>

#include "business/people/EssaiBasePeople_test.h"
#include "donneesweb/LiaisonsXml.h"

namespace donneesweb {
namespace {

using business::people::essai::Ligne;
using E = TypeGenreEspace;
using P = model::shared::TypeGenreInternetPublic;

TEST(VlqHttpDivers, NumberAndMonthTexts) {
  EXPECT_EQ(ChaineNombreSurDeuxChiffres(5, true), u"05");
  EXPECT_EQ(ChaineNombreSurDeuxChiffres(5, false), u"5");
  EXPECT_EQ(ChaineNombreSurDeuxChiffres(12, true), u"12");
  EXPECT_EQ(CleMois(7, false), u"VlqConstJuil.");
  EXPECT_EQ(CleMois(7, true), u"VlqConstJuillet");
  EXPECT_EQ(CleMois(3, false), u"VlqConstMars");
  EXPECT_EQ(CleMois(13, true), u"");
}

TEST(VlqHttpDivers, AudienceOfASpace) {
  const std::pair<E, P> cas[] = {{E::Espace_Professeur, P::InternetPublic_Professeur},
                                 {E::Espace_Eleve, P::InternetPublic_Eleve},
                                 {E::Espace_Entreprise, P::InternetPublic_MaitreDeStage},
                                 {E::Espace_Academie, P::InternetPublic_Inspecteur},
                                 {E::Espace_Etablissement, P::InternetPublic_Personnel},
                                 {E::Espace_Commun, P::InternetPublic_Parent},
                                 {E::Mobile_Eleve, P::InternetPublic_Parent}};
  for (const auto& [espace, attendu] : cas) EXPECT_EQ(TInternetDivers::GetPublicDEspace(espace), attendu);
}

TEST(VlqHttpDivers, DesktopClientDownloadPage) {
  const String suffixe = u"Telecharger-VelmareClient-12-0-00-17.php";
  TReglageTelechargementClient::Reinitialiser();
  EXPECT_EQ(UrlTelechargementClient(), u"/" + suffixe);
  TReglageTelechargementClient::Hote() = u"https://client.test";
  EXPECT_EQ(UrlTelechargementClient(), u"https://client.test/" + suffixe);
  TReglageTelechargementClient::Reinitialiser();
}

class NumerosDEspace : public business::people::essai::TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    Racine = Doc.CreerRacine(u"R");
  }
  platform::DocumentXml Doc;
  TNoeudXml Racine;
};

TEST_F(NumerosDEspace, UserAndMemberAreReadWithTheSpaceKindsBinding) {
  const Cardinal eleve = Eleve(u"Durand", u"Lea");
  const Cardinal prof = Ligne(Base->XiProfesseur(), [](auto& r) { r.Nom = decltype(r.Nom)(u"Martin"); });
  TXmlDonneesEleve::CreerNoeud(Racine, u"Eleve", eleve);
  TXmlDonneesProfesseur::CreerNoeud(Racine, u"Professeur", prof);
  Cardinal n = 9;
  EXPECT_TRUE(TXmlDonneesVelmare::GetNumeroUtilisateur(n, E::Espace_Eleve, Racine, u"Eleve"));
  EXPECT_EQ(n, eleve);
  EXPECT_TRUE(TXmlDonneesVelmare::GetNumeroMembre(n, E::Espace_Parent, Racine, u"Eleve"));
  EXPECT_EQ(n, eleve);
  EXPECT_TRUE(TXmlDonneesVelmare::GetNumeroUtilisateur(n, E::Espace_Professeur, Racine, u"Professeur"));
  EXPECT_EQ(n, prof);
  n = 9;
  EXPECT_FALSE(TXmlDonneesVelmare::GetNumeroUtilisateur(n, E::Espace_Commun, Racine, u"Eleve"));
  EXPECT_EQ(n, 0u);
  // A parent's user is a guardian: the student's Ident is no guardian's.
  EXPECT_FALSE(TXmlDonneesVelmare::GetNumeroUtilisateur(n, E::Espace_Parent, Racine, u"Absent"));
}

TEST_F(NumerosDEspace, ClassOrGroupByGenre) {
  const Cardinal classe = Classe(u"6A");
  webclient::TXmlDonneesProduit::CreerCategorie(Racine, u"C", 1, Base->XiClasse()->NumeroEnIdent(classe));
  webclient::TXmlDonneesProduit::CreerCategorie(Racine, u"X", 3, 5);
  Cardinal n = 0;
  core::Integer g = 0;
  EXPECT_FALSE(TXmlDonneesVelmare::GetClasseOuGroupe(n, g, Racine, u"C"));
  EXPECT_EQ(g, 1);
  EXPECT_EQ(n, classe);
  n = 42;
  EXPECT_TRUE(TXmlDonneesVelmare::GetClasseOuGroupe(n, g, Racine, u"X"));
  EXPECT_EQ(n, 42u);
  EXPECT_TRUE(TXmlDonneesVelmare::GetClasseOuGroupe(n, g, Racine, u"Absent"));
}

}  // namespace
}  // namespace donneesweb

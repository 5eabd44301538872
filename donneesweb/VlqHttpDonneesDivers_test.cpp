#include "donneesweb/VlqHttpDonneesDivers.h"

#include <gtest/gtest.h>

#include "business/people/EssaiBasePeople_test.h"
#include "model/schoollife/EssaiPublication_test.h"

namespace donneesweb {
namespace {

using V = TypeHttpVariable;

class PublicationXml : public business::people::essai::TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    Racine = Doc.CreerRacine(u"R");
  }
  // The new node's Ident.
  Cardinal Noeud(Cardinal APere, const String& ANom, Cardinal AIndice, V AType = V::TypeHttpCategorie,
                 const String& AValeur = {}, Cardinal ARang = 0, bool APublie = true) {
    return model::schoollife::essai::NoeudPublication(TVlqHttpDivers::Table(), APere, ANom, AIndice, AType, AValeur,
                                                      ARang, APublie);
  }
  std::string Texte() const { return Racine.EnTexteUtf8(); }
  platform::DocumentXml Doc;
  TNoeudXml Racine;
};

TEST_F(PublicationXml, PublishedChildrenAreWrittenInChildOrder) {
  const Cardinal espace = Noeud(0, u"Espace", 3);
  Noeud(espace, u"Titre", 0, V::TypeHttpString, u"Bienvenue", 2);
  Noeud(espace, u"Cache", 0, V::TypeHttpString, u"non", 0, false);
  const Cardinal sous = Noeud(espace, u"Bloc", 4, V::TypeHttpCategorie, {}, 1);
  Noeud(sous, u"Actif", 0, V::TypeHttpBoolean, u"true");
  TVlqHttpDivers::EcrirePublicationXml(Racine, espace, true);
  EXPECT_EQ(Texte(),
            "<R><Espace G=\"3\"><Bloc G=\"4\"><Actif T=\"2\">true</Actif></Bloc>"
            "<Titre T=\"3\">Bienvenue</Titre></Espace></R>");
}

TEST_F(PublicationXml, AReferenceWritesItsTargetInPlaceAndAMissingOneNothing) {
  const Cardinal cible = Noeud(0, u"Commun", 0);
  Noeud(cible, u"Couleur", 0, V::TypeHttpColor, u"#FF0000");
  const Cardinal espace = Noeud(0, u"Espace", 1);
  Noeud(espace, u"Reference", 0, V::TypeHttpCategorie, {}, cible);
  Noeud(espace, u"Reference", 1, V::TypeHttpCategorie, {}, 99999);
  TVlqHttpDivers::EcrirePublicationXml(Racine, espace, false);
  EXPECT_EQ(Texte(), "<R><Couleur T=\"4\">#FF0000</Couleur></R>");
}

TEST_F(PublicationXml, AReferenceCycleWritesEachNodeOnceAndEnds) {
  // a holds b, b refers back to a; a also refers to itself.
  const Cardinal a = Noeud(0, u"A", 0);
  Noeud(a, u"X", 0, V::TypeHttpCardinal, u"1");
  const Cardinal b = Noeud(a, u"B", 0);
  Noeud(b, u"Reference", 0, V::TypeHttpCategorie, {}, a);
  Noeud(a, u"Reference", 0, V::TypeHttpCategorie, {}, a);
  Noeud(b, u"Y", 0, V::TypeHttpCardinal, u"2");
  TVlqHttpDivers::EcrirePublicationXml(Racine, a, false);
  EXPECT_EQ(Texte(), "<R><B G=\"0\"><Y T=\"1\">2</Y></B><X T=\"1\">1</X></R>");
}

TEST_F(PublicationXml, SettingReadersAndMeals) {
  const Cardinal onglets = Noeud(0, u"Onglets", 0);
  const Cardinal repas = Noeud(onglets, u"Onglet", 10);
  Noeud(repas, u"AvecRepas", 0, V::TypeHttpBoolean, u"TRUE");
  Noeud(repas, u"JoursActif", 0, V::TypeHttpEnsemble, u"1010");
  Noeud(repas, u"AvecRepas", 1, V::TypeHttpBoolean, u"false");
  const Cardinal divers = Noeud(0, u"Divers", 0);
  const Cardinal envoi = Noeud(divers, u"EnvoiEmail", 0);
  Noeud(envoi, u"Webmaster", 0, V::TypeHttpString, u"web@ecole.test");

  EXPECT_EQ(TVlqHttpDivers::GetOngletPublication(10), repas);
  EXPECT_TRUE(TVlqHttpDivers::AvecRepasLeJour(0, 0));
  EXPECT_TRUE(TVlqHttpDivers::AvecRepasLeJour(0, 1));
  EXPECT_FALSE(TVlqHttpDivers::AvecRepasLeJour(0, 2));
  EXPECT_TRUE(TVlqHttpDivers::AvecRepasLeJour(0, 3));
  EXPECT_FALSE(TVlqHttpDivers::AvecRepasLeJour(0, 88));
  EXPECT_FALSE(TVlqHttpDivers::AvecRepasLeJour(1, 0));
  EXPECT_EQ(TVlqHttpDivers::GetEmailWebmaster(), u"web@ecole.test");
  EXPECT_EQ(TVlqHttpDivers::GetEmailSecretariat(), u"");
  // Another type reads empty; the node itself reads whatever its type.
  EXPECT_EQ(TVlqHttpDivers::GetValeurPublication(V::TypeHttpString, repas, u"AvecRepas", 0), u"");
  EXPECT_EQ(TVlqHttpDivers::GetValeurPublication(V::TypeHttpString, envoi, u"", 0), u"");
  EXPECT_EQ(TVlqHttpDivers::ChercherCategoriePublication(0, u"EnvoiEmail", 0), envoi);
  EXPECT_EQ(TVlqHttpDivers::ChercherCategoriePublication(0, u"Absent", 0), 0u);
}

}  // namespace
}  // namespace donneesweb

// The default publication tree on a generated base, and its manager run
// again over what an administrator changed.
#include <gtest/gtest.h>

#include "formats/product/GestionnaireArticlesInitiauxPublication.h"
#include "formats/product/NetBaseVlq.h"
#include "model/contracts/Contrats.h"
#include "model/contracts/EnveloppesBooleennes.h"
#include "model/queries/BaseXiVlq.h"
#include "platform/Texte.h"
#include "tools/demobase/GenerateurBaseDemo.h"
#include "services/product/RegistresServicesVlq.h"

namespace demobase::arbre_publication_demo_test {
namespace {

using core::Cardinal;
using core::String;
using model::schoollife::TXiPublicationSurInternet;
using model::shared::TypeChaineCourte30;
using model::shared::TypeGenreOngletInternet;
using E = webserver::TypeGenreEspace;
using V = webserver::TypeHttpVariable;
using mc = model::contracts::IServicePublicationSurInternet;

class ArbreParDefaut : public ::testing::Test {
 protected:
  void SetUp() override {
    TOptionsDemo o;
    o.Graine = 3;
    o.NombreEleves = 120;
    o.Date = DateDepuisTexte("2026-11-20");
    o.SecretsDeTest = true;
    Base = GenererBaseDemo(o);
    Services = std::make_unique<services::product::TProxiesServicesLocauxVlq>(&Base->Xi(), &Base->Net());
    Base->Xi().SetListeProxies(Services.get());
  }
  void TearDown() override { Base->Xi().SetListeProxies(nullptr); }
  TXiPublicationSurInternet& T() { return *Base->Xi().XiPublicationSurInternet(); }
  Cardinal Espace(E AGenre) { return T().GetCategorie(0, TypeChaineCourte30(u"Espace"), static_cast<Cardinal>(AGenre)); }
  Cardinal Onglet(E AGenre, Cardinal AOnglet) { return T().GetOnglet(AGenre, static_cast<TypeGenreOngletInternet>(AOnglet)); }
  bool Publie(E AGenre, Cardinal AOnglet) { return T().GetOngletPublie(AGenre, static_cast<TypeGenreOngletInternet>(AOnglet)); }
  const model::schoollife::TypePublicationSurInternet& Ligne(Cardinal AIdent) {
    const auto* r = T().Lire(T().IdentEnNumero(AIdent));
    if (!r) throw std::logic_error("no row");
    return *r;
  }
  // A change made as the administration screens make it: marked as edited.
  template <class F>
  bool Service(F AAppel) {
    return model::contracts::EnveloppeBooleenne<mc>(Base->Xi().ListeProxies(), AAppel);
  }
  void Relancer() { formats::product::GererArbrePublication(Base->Net()); }
  std::unique_ptr<TBaseDemo> Base;
  std::unique_ptr<services::product::TProxiesServicesLocauxVlq> Services;
};

TEST_F(ArbreParDefaut, AFreshBaseHoldsTheSpacesTabsNamesAndColours) {
  for (const E e : {E::Espace_Commun, E::Espace_Professeur, E::Espace_Parent, E::Espace_Eleve, E::Espace_Entreprise,
                    E::Espace_Academie, E::Mobile_Eleve, E::Mobile_Parent, E::Mobile_Professeur,
                    E::Espace_Etablissement})
    EXPECT_NE(Espace(e), 0u) << static_cast<int>(e);
  EXPECT_TRUE(Publie(E::Espace_Parent, 11));
  EXPECT_FALSE(Publie(E::Espace_Eleve, 35));
  EXPECT_TRUE(Publie(E::Espace_Eleve, 11)) << "the demo school opens it to its students";
  EXPECT_EQ(T().GetValeur(V::TypeHttpColor, Espace(E::Espace_Parent), TypeChaineCourte30(u"Couleur_Fond"), 0),
            u"#F2F4FF");
  EXPECT_EQ(T().GetValeur(V::TypeHttpTraduction, Espace(E::Espace_Professeur), TypeChaineCourte30(u"Nom"), 0),
            u"EcnprincipalserveurhttpEspaceProfesseurs");
  // Tab 29 sits under heading 43 in the teacher space, with its rank.
  EXPECT_EQ(T().GetGenreOngletPere(E::Espace_Professeur, TypeGenreOngletInternet::Onglet_Saisie_Absences),
            TypeGenreOngletInternet::Onglet_General_DansLaClasse);
  EXPECT_EQ(Ligne(Onglet(E::Espace_Professeur, 20)).Rang, 2u);
  EXPECT_FALSE(Publie(E::Espace_Professeur, 32));
  EXPECT_TRUE(T().GetBoolean(Onglet(E::Espace_Professeur, 33), TypeChaineCourte30(u"OngletJamaisPublie"), 0));
  // One "NonPublie" per teacher profile on each teacher tab: true on the settings tabs only.
  auto* profils = Base->Xi().XiAutorisationProfesseur();
  ASSERT_GT(profils->NombreArticles(), 0u);
  const Cardinal profil = profils->NumeroEnIdent(1);
  const auto nonPublie = [&](Cardinal AOnglet) {
    const Cardinal n = T().GetNumero(Onglet(E::Espace_Professeur, AOnglet), TypeChaineCourte30(u"NonPublie"), profil);
    return n == 0 ? std::string("none") : T().Lire(n)->Valeur == u"true" ? "true" : "false";
  };
  EXPECT_EQ(nonPublie(32), "true");
  EXPECT_EQ(nonPublie(54), "true");
  EXPECT_EQ(nonPublie(16), "false");
  EXPECT_EQ(T().GetNumero(Onglet(E::Espace_Parent, 16), TypeChaineCourte30(u"NonPublie"), profil), 0u);
  const Cardinal fiche = T().GetOngletGeneral(TypeGenreOngletInternet::Onglet_FicheBrevet);
  EXPECT_NE(fiche, 0u);
  EXPECT_GT(T().DatePublicationHDA(), 0.0);
  const Cardinal police = T().GetCategorie(T().GetOngletGeneral(TypeGenreOngletInternet::Onglet_Actualites),
                                           TypeChaineCourte30(u"Police"), 3);
  EXPECT_EQ(T().GetValeur(V::TypeHttpColor, police, TypeChaineCourte30(u"Couleur"), 0), u"#0000FF");
  const Cardinal menus = T().GetOngletGeneral(TypeGenreOngletInternet::Onglet_Menus);
  EXPECT_EQ(T().GetValeur(V::TypeHttpEnsemble, menus, TypeChaineCourte30(u"JoursActif"), 0).size(), 7u);
}

TEST_F(ArbreParDefaut, StudentsNewsHeadingIsRepublishedForItsPublishedTabs) {
  // By default the students' tabs 8 and 9 are published under heading 2, which is not.
  EXPECT_TRUE(Publie(E::Espace_Eleve, 8));
  EXPECT_TRUE(Publie(E::Espace_Eleve, 2)) << "a published tab is never out of reach";
  EXPECT_FALSE(Publie(E::Espace_Parent, 32)) << "the general options stay as they are";
}

TEST_F(ArbreParDefaut, EditedValuesSurviveUndeclaredRowsGoAChangedTypeIsMadeAnew) {
  const Cardinal parent = Espace(E::Espace_Parent);
  const Cardinal fond = T().GetNumero(parent, TypeChaineCourte30(u"Couleur_Fond"), 0);
  ASSERT_TRUE(Service([&](mc& s) { return s.ModifierValeur(fond, u"#123456", true); }));
  // An edited rank on one tab, an unedited one moved by the product on another.
  const Cardinal agenda = T().IdentEnNumero(Onglet(E::Espace_Parent, 9));
  const Cardinal menus = T().IdentEnNumero(Onglet(E::Espace_Parent, 10));
  ASSERT_TRUE(Service([&](mc& s) { return s.ModifierRang(agenda, 7, true); }));
  ASSERT_TRUE(Service([&](mc& s) { return s.ModifierRang(menus, 9, false); }));
  // A stray row, and a default node whose type changed.
  Cardinal intrus = 0;
  ASSERT_TRUE(Service([&](mc& s) {
    return s.Creer(parent, u"Intrus", 0, static_cast<model::contracts::TypeHttpVariable>(V::TypeHttpString), u"x", 0, true, intrus);
  }));
  const Cardinal texte = T().GetNumero(parent, TypeChaineCourte30(u"Couleur_Texte"), 0);
  ASSERT_TRUE(Service([&](mc& s) { return s.Supprimer(texte); }));
  Cardinal faux = 0;
  ASSERT_TRUE(Service([&](mc& s) {
    return s.Creer(parent, u"Couleur_Texte", 0, static_cast<model::contracts::TypeHttpVariable>(V::TypeHttpString), u"bleu", 0, true,
                   faux);
  }));
  const Cardinal lignes = T().NombreArticles();

  Relancer();
  EXPECT_EQ(T().GetValeur(V::TypeHttpColor, parent, TypeChaineCourte30(u"Couleur_Fond"), 0), u"#123456");
  EXPECT_EQ(Ligne(Onglet(E::Espace_Parent, 9)).Rang, 7u) << "edited by an administrator";
  EXPECT_EQ(Ligne(Onglet(E::Espace_Parent, 10)).Rang, 2u) << "unedited: back to the default";
  EXPECT_EQ(T().GetNumero(parent, TypeChaineCourte30(u"Intrus"), 0), 0u) << "an undeclared row is deleted";
  EXPECT_EQ(T().GetValeur(V::TypeHttpColor, parent, TypeChaineCourte30(u"Couleur_Texte"), 0), u"#4754B3");
  EXPECT_LE(T().NombreArticles(), lignes);
}

TEST_F(ArbreParDefaut, APublishedTabUnderAnUnpublishedHeadingPublishesTheHeadingsGenre) {
  const Cardinal stages = T().IdentEnNumero(Onglet(E::Espace_Parent, 42));
  ASSERT_FALSE(Publie(E::Espace_Parent, 52));
  ASSERT_TRUE(Service([&](mc& s) { return s.ModifierPublie(stages, true, true); }));
  Relancer();
  EXPECT_TRUE(Publie(E::Espace_Parent, 42)) << "the administrator's choice is kept";
  EXPECT_TRUE(Publie(E::Espace_Parent, 52));
  EXPECT_FALSE(Publie(E::Espace_Parent, 58)) << "other headings are left alone";
}

TEST_F(ArbreParDefaut, AStrayHeadingAndItsStrayChildBothGoTheChildFirst) {
  const Cardinal parent = Espace(E::Espace_Parent);
  Cardinal intrus = 0;
  Cardinal enfant = 0;
  ASSERT_TRUE(Service([&](mc& s) {
    return s.Creer(parent, u"Intrus", 0, static_cast<model::contracts::TypeHttpVariable>(V::TypeHttpCategorie), u"", 0,
                   true, intrus);
  }));
  const Cardinal identIntrus = T().NumeroEnIdent(intrus);
  ASSERT_TRUE(Service([&](mc& s) {
    return s.Creer(identIntrus, u"Enfant", 0, static_cast<model::contracts::TypeHttpVariable>(V::TypeHttpString), u"x",
                   0, true, enfant);
  }));
  const Cardinal identEnfant = T().NumeroEnIdent(enfant);
  ASSERT_FALSE(Service([&](mc& s) { return s.Supprimer(intrus); })) << "the table keeps a heading with children";

  Relancer();
  EXPECT_EQ(T().IdentEnNumero(identEnfant), 0u);
  EXPECT_EQ(T().IdentEnNumero(identIntrus), 0u) << "deleted once its child is gone";
  EXPECT_NE(T().IdentEnNumero(parent), 0u);
}

}  // namespace
}  // namespace demobase::arbre_publication_demo_test

#include "web/pages/VlqHttpDonneesDivers.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "business/people/EssaiBasePeople_test.h"
#include "web/pages/EssaiContexteAppel_test.h"
#include "core/Resultat.h"
#include "model/contracts/Contrats.h"
#include "model/queries/Requetes_Autorisation.h"
#include "model/queries/Requetes_VlqAutorisation.h"
#include "model/schoollife/EssaiPublication_test.h"
#include "platform/Texte.h"
#include "services/shared/ProxyServiceLocal.h"

namespace web::pages::vlq_http_donnees_divers_test {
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
    return model::schoollife::essai::NoeudPublication(TVlqHttpDivers::Table(*Base), APere, ANom, AIndice, AType,
                                                      AValeur, ARang, APublie);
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
  TVlqHttpDivers::EcrirePublicationXml(*Base, Racine, espace, true);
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
  TVlqHttpDivers::EcrirePublicationXml(*Base, Racine, espace, false);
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
  TVlqHttpDivers::EcrirePublicationXml(*Base, Racine, a, false);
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

  EXPECT_EQ(TVlqHttpDivers::GetOngletPublication(*Base, 10), repas);
  EXPECT_TRUE(TVlqHttpDivers::AvecRepasLeJour(*Base, 0, 0));
  EXPECT_TRUE(TVlqHttpDivers::AvecRepasLeJour(*Base, 0, 1));
  EXPECT_FALSE(TVlqHttpDivers::AvecRepasLeJour(*Base, 0, 2));
  EXPECT_TRUE(TVlqHttpDivers::AvecRepasLeJour(*Base, 0, 3));
  EXPECT_FALSE(TVlqHttpDivers::AvecRepasLeJour(*Base, 0, 88));
  EXPECT_FALSE(TVlqHttpDivers::AvecRepasLeJour(*Base, 1, 0));
  EXPECT_EQ(TVlqHttpDivers::GetEmailWebmaster(*Base), u"web@ecole.test");
  EXPECT_EQ(TVlqHttpDivers::GetEmailSecretariat(*Base), u"");
  // Another type reads empty; the node itself reads whatever its type.
  EXPECT_EQ(TVlqHttpDivers::GetValeurPublication(*Base, V::TypeHttpString, repas, u"AvecRepas", 0), u"");
  EXPECT_EQ(TVlqHttpDivers::GetValeurPublication(*Base, V::TypeHttpString, envoi, u"", 0), u"");
  EXPECT_EQ(TVlqHttpDivers::ChercherCategoriePublication(*Base, 0, u"EnvoiEmail", 0), envoi);
  EXPECT_EQ(TVlqHttpDivers::ChercherCategoriePublication(*Base, 0, u"Absent", 0), 0u);
  // Code outside a page's call reads the same through the served base.
  const essai::TBaseServieEssai servie(*Base);
  EXPECT_EQ(TVlqHttpDivers::GetEmailWebmaster(BaseServie()), u"web@ecole.test");
  EXPECT_TRUE(TVlqHttpDivers::AvecRepasLeJour(BaseServie(), 0, 3));
}

TEST_F(PublicationXml, ColourAndTranslationReaders) {
  const Cardinal espace = Noeud(0, u"Espace", 2);
  Noeud(espace, u"Couleur_Texte", 0, V::TypeHttpColor, u"#0000FF");
  Noeud(espace, u"Nom", 0, V::TypeHttpTraduction, u"CleInconnueDeLEspace");
  EXPECT_EQ(TVlqHttpDivers::GetCouleurPublication(*Base, espace, u"Couleur_Texte", 0),
            webserver::_THttpChaine::StringToTColor(u"#0000FF"));
  EXPECT_EQ(TVlqHttpDivers::GetTraductionPublication(*Base, espace, u"Nom", 0),
            core::Traduire(u"CleInconnueDeLEspace"));
  EXPECT_EQ(TVlqHttpDivers::GetTraductionPublication(*Base, espace, u"Couleur_Texte", 0), core::Traduire(u""));
}

namespace mc = model::contracts;

class TErreur : public core::TResultat {
 public:
  bool GetEstUneErreur() override { return true; }
};

// The publication service as the local one behaves: each write applied to
// the table at once, the "modified" flags as given. Records each call.
class TFauxServicePublication : public core::TObjetInterfacable, public virtual mc::IServicePublicationSurInternet {
 public:
  using R = core::TRef<core::IResultat>;
  using Table = model::schoollife::TXiPublicationSurInternet;
  explicit TFauxServicePublication(Table& ATable) : core::TObjetInterfacable(false), FTable(ATable) {}

  R CreerSurModele(const mc::TypePublicationSurInternet&, Cardinal&) override { throw std::logic_error("unexpected"); }
  R Creer(Cardinal AIdentPere, const String& ANom, Cardinal AIndice, mc::TypeHttpVariable AType, const String& AValeur,
          Cardinal ARang, bool APublie, Cardinal& ANumeroCree) override {
    if (const R r = Appel("Creer " + U8(ANom))) return r;
    const Cardinal ident = model::schoollife::essai::NoeudPublication(
        FTable, AIdentPere, ANom, AIndice, static_cast<V>(AType), AValeur, ARang, APublie);
    ANumeroCree = FTable.IdentEnNumero(ident);
    return {};
  }
  R Modifier(Cardinal, const mc::TypePublicationSurInternet&) override { throw std::logic_error("unexpected"); }
  R ModifierValeur(Cardinal ANumero, const String& AValeur, bool AModifie) override {
    return Changer("ModifierValeur", ANumero, AModifie, [&](auto& r) { r.Valeur = AValeur; });
  }
  R ModifierRang(Cardinal ANumero, Cardinal ARang, bool AModifie) override {
    return Changer("ModifierRang", ANumero, AModifie, [&](auto& r) { r.Rang = ARang; });
  }
  R ModifierIndice(Cardinal, Cardinal) override { throw std::logic_error("unexpected"); }
  R ModifierPublie(Cardinal ANumero, bool APublie, bool AModifie) override {
    return Changer("ModifierPublie", ANumero, AModifie, [&](auto& r) { r.Publie = APublie; });
  }
  R Supprimer(Cardinal ANumero) override {
    if (const R r = Appel("Supprimer")) return r;
    FTable.DetruireCS(ANumero);
    return {};
  }

  std::vector<std::string> Appels;
  enum class TPanne { Aucune, Erreur, Exception } Panne = TPanne::Aucune;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServicePublicationSurInternet>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  static std::string U8(const String& s) { return platform::U8(s); }
  R Appel(const std::string& AAppel) {
    Appels.push_back(AAppel);
    if (Panne == TPanne::Exception) throw std::runtime_error("service down");
    if (Panne == TPanne::Erreur) return core::CreerRef<TErreur>();
    return {};
  }
  template <class F>
  R Changer(const char* AOperation, Cardinal ANumero, bool AModifie, F&& AChanger) {
    if (const R r = Appel(std::string(AOperation) + (AModifie ? " modifie" : ""))) return r;
    auto r = FTable.Get(ANumero);
    AChanger(r);
    FTable.ModifierCS(ANumero, r);
    return {};
  }
  Table& FTable;
};

class PublicationService : public PublicationXml {
 protected:
  void SetUp() override {
    PublicationXml::SetUp();
    Faux = core::CreerRef<TFauxServicePublication>(TVlqHttpDivers::Table(*Base));
    auto proxy = core::CreerRef<services::shared::TProxyServiceLocal>();
    proxy->SetServiceImpl(core::TRef<core::IInterface>(static_cast<mc::IServicePublicationSurInternet*>(Faux.Get())));
    Liste.SetProxy(mc::IServicePublicationSurInternet::IID, core::TRef<objectdb::IProxyServiceInvocable>(proxy));
    objectdb::TBaseXi::SetListeProxies(*Base, &Liste);
  }
  void TearDown() override {
    objectdb::TBaseXi::SetListeProxies(*Base, nullptr);
    Liste.Vider();
    PublicationXml::TearDown();
  }
  const model::schoollife::TypePublicationSurInternet& Lu(Cardinal AIdent) {
    return *TVlqHttpDivers::Table(*Base).Lire(TVlqHttpDivers::Table(*Base).IdentEnNumero(AIdent));
  }
  core::TRef<TFauxServicePublication> Faux;
  objectdb::TListeProxiesServicesInvocables Liste{false};
};

TEST_F(PublicationService, WrappersReportErrorsAndExceptionsAsFalse) {
  auto& t = TVlqHttpDivers::Table(*Base);
  const Cardinal pere = Noeud(0, u"Divers", 0);
  ASSERT_TRUE(TVlqHttpDivers::CreerPublication(*Base, pere, u"Titre", 0, V::TypeHttpString, u"a", 3, true));
  const Cardinal titre = t.ArticleCourant.Ident;  // the new row is current
  EXPECT_EQ(t.ArticleCourant.Nom, u"Titre");
  EXPECT_TRUE(TVlqHttpDivers::ModifierValeurPublication(*Base, titre, u"b"));
  EXPECT_TRUE(TVlqHttpDivers::ModifierRangPublication(*Base, titre, 5));
  EXPECT_TRUE(TVlqHttpDivers::ModifierPubliePublication(*Base, titre, false));
  EXPECT_EQ(Lu(titre).Valeur, u"b");
  EXPECT_EQ(Lu(titre).Rang, 5u);
  EXPECT_FALSE(Lu(titre).Publie);
  EXPECT_EQ(Faux->Appels, (std::vector<std::string>{"Creer Titre", "ModifierValeur", "ModifierRang", "ModifierPublie"}));
  // A node that does not exist reaches no service.
  EXPECT_FALSE(TVlqHttpDivers::SupprimerPublication(*Base, 99999));
  EXPECT_EQ(Faux->Appels.size(), 4u);

  for (auto panne : {TFauxServicePublication::TPanne::Erreur, TFauxServicePublication::TPanne::Exception}) {
    Faux->Panne = panne;
    EXPECT_FALSE(TVlqHttpDivers::CreerPublication(*Base, pere, u"Autre", 0, V::TypeHttpString, u"a", 0, true));
    EXPECT_FALSE(TVlqHttpDivers::ModifierValeurPublication(*Base, titre, u"c"));
    EXPECT_FALSE(TVlqHttpDivers::SupprimerPublication(*Base, titre));
  }
  EXPECT_EQ(Lu(titre).Valeur, u"b");
  EXPECT_EQ(t.GetNumero(pere, u"Autre", 0), 0u);
  // Without the service in the list, no call and false.
  Liste.Vider();
  EXPECT_FALSE(TVlqHttpDivers::ModifierRangPublication(*Base, titre, 1));
}

TEST_F(PublicationService, DeclaringKeepsWhatWasEditedAndAFailedCreationLeavesNoCurrentRow) {
  auto& t = TVlqHttpDivers::Table(*Base);
  const Cardinal pere = Noeud(0, u"Divers", 0);
  // Declared twice: created once, then its value follows the new default.
  EXPECT_TRUE(TVlqHttpDivers::DeclarerBooleenPublication(*Base, pere, u"Actif", 0, true, true));
  const Cardinal actif = t.GetNumero(pere, u"Actif", 0);
  ASSERT_NE(actif, 0u);
  EXPECT_EQ(t.Lire(actif)->Valeur, webserver::_THttpChaine::BooleanToString(true));
  EXPECT_TRUE(TVlqHttpDivers::DeclarerBooleenPublication(*Base, pere, u"Actif", 0, false, false));
  EXPECT_EQ(t.Lire(actif)->Valeur, webserver::_THttpChaine::BooleanToString(false));
  EXPECT_FALSE(t.Lire(actif)->Publie);

  // An administrator's value stays; the rank follows.
  auto r = t.Get(actif);
  r.ValeurModifie = true;
  t.ModifierCS(actif, r);
  EXPECT_TRUE(
      TVlqHttpDivers::DeclarerVariablePublication(*Base, pere, u"Actif", 0, false, V::TypeHttpBoolean, u"True", 4));
  EXPECT_EQ(t.Lire(actif)->Valeur, webserver::_THttpChaine::BooleanToString(false));
  EXPECT_EQ(t.Lire(actif)->Rang, 4u);

  Faux->Panne = TFauxServicePublication::TPanne::Erreur;
  t.AccederParNumero(actif);
  EXPECT_FALSE(TVlqHttpDivers::DeclarerBooleenPublication(*Base, pere, u"Nouveau", 0, true, true));
  EXPECT_EQ(t.NumArticleCourant, 0u);
}

TEST_F(PublicationService, TeacherTabsAreHiddenFromAProfileWithoutTheirRight) {
  using O = model::shared::TypeGenreOngletInternet;
  auto& t = TVlqHttpDivers::Table(*Base);
  const Cardinal espace = Noeud(0, u"Espace", static_cast<Cardinal>(webserver::TypeGenreEspace::Espace_Professeur));
  const Cardinal liste = Noeud(espace, u"Onglet", 0);
  const Cardinal cahier = Noeud(liste, u"Onglet", static_cast<Cardinal>(O::Onglet_CahierDeTexte));
  const Cardinal libre = Noeud(liste, u"Onglet", 16);
  const Cardinal profil = business::people::essai::Ligne(Base->XiAutorisationProfesseur(), [](auto&) {});
  const Cardinal identProfil = Base->XiAutorisationProfesseur()->NumeroEnIdent(profil);
  ASSERT_FALSE(Base->RequetesAutorisation()->LeProfesseurAAccesALOnglet(model::queries::TNumeroProfil(profil),
                                                                         O::Onglet_CahierDeTexte));

  TVlqHttpDivers::InitialiserNonPublieOngletsProfesseur(*Base, profil);
  const auto nonPublie = [&](Cardinal AOnglet) { return t.Lire(t.GetNumero(AOnglet, u"NonPublie", identProfil)); };
  ASSERT_NE(nonPublie(cahier), nullptr);
  ASSERT_NE(nonPublie(libre), nullptr);
  EXPECT_TRUE(webserver::_THttpChaine::StringToBoolean(nonPublie(cahier)->Valeur));
  EXPECT_FALSE(webserver::_THttpChaine::StringToBoolean(nonPublie(libre)->Valeur));
  EXPECT_FALSE(nonPublie(cahier)->Publie);
  const size_t appels = Faux->Appels.size();
  TVlqHttpDivers::InitialiserNonPublieOngletsProfesseur(*Base, profil + 50);  // no such profile
  EXPECT_EQ(Faux->Appels.size(), appels);
}

}  // namespace
}  // namespace web::pages::vlq_http_donnees_divers_test

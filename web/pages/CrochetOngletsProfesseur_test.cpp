// A teacher profile created through its service, with the hook registered
// as the program registers it, gets its forbidden teacher tabs marked
// unpublished in the publication settings through the publication service.
#include "web/pages/CrochetOngletsProfesseur.h"

#include <gtest/gtest.h>

#include <optional>

#include "business/people/EssaiBasePeople_test.h"
#include "web/pages/EssaiContexteAppel_test.h"
#include "core/DictionnaireExtensions.h"
#include "web/pages/VlqHttpDonneesDivers.h"
#include "model/queries/Requetes_Autorisation.h"
#include "model/queries/Requetes_VlqAutorisation.h"
#include "model/schoollife/EssaiPublication_test.h"
#include "model/shared/TableQdr_AutorisationProfesseur.h"
#include "objectdb/BaseJouet_test.h"
#include "services/product/ServicePublicationSurInternet.h"
#include "services/shared/ImplServiceQdr_AutorisationProfesseur.h"
#include "services/shared/TablesPersistees_test.h"

namespace web::pages::crochet_onglets_professeur_test {
namespace {

using O = model::shared::TypeGenreOngletInternet;
namespace mc = model::contracts;

// The hook's registration reads no parameter.
class TPersistanceVide : public core::TObjetInterfacable, public virtual core::IPersistanceParametresApplicatif {
 public:
  TPersistanceVide() : core::TObjetInterfacable(true) {}
  platform::NoeudXml GetNodeRoot() override { return {}; }
  bool EcrireFichier() override { return false; }
};

class OngletsProfilNouveau : public business::people::essai::TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    Servie.emplace(*Base);
    Net.SetBaseXi(Base.get());
    services::shared::essai::Persister(Net, Base.get(), Base->XiPublicationSurInternet(), u"PublicationSurInternet");
    services::shared::essai::Persister(Net, Base.get(), Base->XiAutorisationProfesseur(), u"AutorisationProfesseur");
    Profils = services::shared::CreerService<services::shared::TServiceAutorisationProfesseur>(&Liste, Base.get(), &Net);
    services::shared::CreerService<services::product::TServicePublicationSurInternet>(&Liste, Base.get(), &Net);
    objectdb::TBaseXi::SetListeProxies(*Base, &Liste);
  }
  void TearDown() override {
    for (const core::TGUID& g : Crochets) core::TSingletonDictionnaireExtensions::SupprimerExtension(g);
    objectdb::TBaseXi::SetListeProxies(*Base, nullptr);
    Liste.Vider();
    Net.SetBaseXi(nullptr);
    TFixtureBase::TearDown();
  }
  Cardinal Noeud(Cardinal APere, const String& ANom, Cardinal AIndice) {
    return model::schoollife::essai::NoeudPublication(TVlqHttpDivers::Table(*Base), APere, ANom, AIndice,
                                                      TypeHttpVariable::TypeHttpCategorie, {}, 0, true);
  }
  Cardinal CreerProfil() {
    model::shared::TypeAutorisationProfesseur p;
    Base->XiAutorisationProfesseur()->InitialiserArticle(p);
    p.Libelle = u"Vacataires";
    Cardinal n = 0;
    EXPECT_FALSE(Profils->CreerSurModele(reinterpret_cast<const mc::TypeAutorisationProfesseur&>(p), n));
    return n;
  }

  objectdb::jouet::TBaseJouet Net;
  objectdb::TListeProxiesServicesInvocables Liste{false};
  core::TRef<services::shared::TServiceAutorisationProfesseur> Profils;
  std::vector<core::TGUID> Crochets;
  std::optional<essai::TBaseServieEssai> Servie;
};

TEST_F(OngletsProfilNouveau, AForbiddenTabIsMarkedUnpublishedUnderTheNewProfile) {
  auto& t = TVlqHttpDivers::Table(*Base);
  const Cardinal espace = Noeud(0, u"Espace", static_cast<Cardinal>(webserver::TypeGenreEspace::Espace_Professeur));
  const Cardinal liste = Noeud(espace, u"Onglet", 0);
  const Cardinal cahier = Noeud(liste, u"Onglet", static_cast<Cardinal>(O::Onglet_CahierDeTexte));
  const Cardinal libre = Noeud(liste, u"Onglet", 16);

  // Without the hook the profile is created and nothing is declared.
  const auto lignes = t.NombreArticles();
  CreerProfil();
  EXPECT_EQ(t.NombreArticles(), lignes);

  TPersistanceVide persistance;
  Crochets = EnregistrerInitialisationOngletsProfesseur(persistance);
  ASSERT_EQ(Crochets.size(), 1u);
  const Cardinal profil = CreerProfil();
  ASSERT_NE(profil, 0u);
  const Cardinal identProfil = Base->XiAutorisationProfesseur()->NumeroEnIdent(profil);
  ASSERT_FALSE(Base->RequetesAutorisation()->LeProfesseurAAccesALOnglet(model::queries::TNumeroProfil(profil),
                                                                         O::Onglet_CahierDeTexte));
  const auto nonPublie = [&](Cardinal AOnglet) { return t.Lire(t.GetNumero(AOnglet, u"NonPublie", identProfil)); };
  ASSERT_NE(nonPublie(cahier), nullptr);
  EXPECT_TRUE(webserver::_THttpChaine::StringToBoolean(nonPublie(cahier)->Valeur));
  ASSERT_NE(nonPublie(libre), nullptr);
  EXPECT_FALSE(webserver::_THttpChaine::StringToBoolean(nonPublie(libre)->Valeur));
  EXPECT_FALSE(Net.EnTransaction());
}

}  // namespace
}  // namespace web::pages::crochet_onglets_professeur_test

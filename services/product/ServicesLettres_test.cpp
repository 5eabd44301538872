// The shared letter services as the web server reaches them: over the
// in-process loopback, from a product base's list.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "formats/shared/EssaiLettres_test.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/schoollife/TableVlq_Entreprise.h"
#include "model/schoollife/TableVlq_MaitreDeStage.h"
#include "model/shared/TableQdr_InspecteurPedagogique.h"
#include "model/shared/TableQdr_LettreEnvoyee.h"
#include "model/shared/TableQdr_LettreType.h"
#include "model/shared/TableQdr_Personnel.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_Responsable.h"
#include "serverlink/InvocationService.h"
#include "services/shared/Bouclage_test.h"
#include "services/product/ServicesVlqEssai_test.h"
#include "services/shared/ImplServiceQdr_LettreEnvoyee.h"
#include "services/shared/ImplServiceQdr_LettreType.h"

namespace services::product::essai::services_lettres_test {
namespace {

namespace ms = model::shared;
namespace mc = model::contracts;
using ::testing::HasSubstr;

struct TCoteLettresVlq : TCoteVlq {
  TCoteLettresVlq() {
    Persister(Base->XiLettreType(), u"LettreType");
    Persister(Base->XiLettreEnvoyee(), u"LettreEnvoyee");
    // The tables of the recipients' kinds, which the sent letters' proxy names.
    Persister(Base->XiProfesseur(), u"Professeur");
    Persister(Base->XiResponsable(), u"Responsable");
    Persister(Base->XiEleve(), u"Eleve");
    Persister(Base->XiPersonnel(), u"Personnel");
    Persister(Base->XiMaitreDeStage(), u"MaitreDeStage");
    Persister(Base->XiInspecteurPedagogique(), u"InspecteurPedagogique");
    Persister(Base->XiEntreprise(), u"Entreprise");
    Base->XiFichierExterne()->SetInstanciateurConfiguration([r = Racine.Chemin](const String&) {
      return std::make_unique<formats::shared::essai::TConfigurationFichierExterneEssai>(r);
    });
  }
  formats::shared::essai::TRepertoireTemporaire Racine;
};

TEST(LetterServicesRemotely, TheTemplateDocumentTravelsAndTheLocalOnlyInterfaceIsRefused) {
  serverlink::DeclarerClassesProxies();
  serverlink::DeclarerOrdresLien();
  TCoteLettresVlq client, serveur;
  auto fichiers = core::CreerRef<formats::shared::essai::TServiceFichierExterneFaux>(serveur.Base->XiFichierExterne());
  serveur.Recenser<mc::IServiceFichierExterne>(fichiers.Get());
  // Another layer's service of this process: never published.
  serveur.Liste.GetProxy(mc::IServiceFichierExterne::IID)->SetVisibilite(shared::kVisibiliteLocale);
  auto& modeles = serveur.Creer<shared::TServiceLettreTypeQdr>();
  serveur.Creer<shared::TServiceLettreEnvoyeeQdr>();
  services::essai::TBouclage b;
  b.Relier(serveur, client);
  for (auto& l : b.Journal) ADD_FAILURE() << l;

  // A template on the server, the same one (same ident) under another number on the client.
  auto* t = client.Base->XiLettreType();
  ms::TypeLettreType autre;
  t->InitialiserArticle(autre);
  autre.Ident = 500;
  t->CreerArticle(autre);
  Cardinal numeroServeur = 0;
  auto document = formats::shared::essai::Contenu;
  auto flux = core::Creer<core::TFluxSerialisable>();
  flux->Write("lettre type", 11);
  ASSERT_FALSE(modeles.Creer(u"A.COU", flux.get(), ms::TypeOrigineCreationLettreType::OCLT_Utilisateur, u"A",
                             ms::TypeCategorieMessage::CM_Divers, 0, 0, 45000, ms::TypeGenreIndividuMessage::GIM_Eleve,
                             ms::TypeGenreIndividuMessage::GIM_Eleve, false, {}, {}, numeroServeur));
  ms::TypeLettreType meme;
  t->InitialiserArticle(meme);
  meme.Ident = serveur.Base->XiLettreType()->Get(numeroServeur).Ident;
  const Cardinal numeroClient = t->CreerArticle(meme);
  ASSERT_NE(numeroClient, numeroServeur);

  auto lecteur = mc::Acceder<mc::IServiceLettreTypeServeur>(client.Liste);
  ASSERT_EQ(dynamic_cast<shared::TServiceLettreTypeQdr*>(lecteur.Get()), nullptr);  // the remote stub
  core::TPossede<core::TFluxSerialisable> lu;
  ASSERT_FALSE(lecteur->RecupererStreamFichier(numeroClient, lu));
  ASSERT_TRUE(lu);
  EXPECT_EQ(document(*lu), "lettre type");
  EXPECT_TRUE(client.Liste.ProxyRecense(mc::IServiceLettreEnvoyeeQdr::IID));
  EXPECT_FALSE(client.Liste.ProxyRecense(shared::IServiceLettreEnvoyeeLocal::IID));

  // Unseen by the web server's kind; an order that reaches the proxy is
  // refused by it, and nothing runs.
  const auto distant = [&](Cardinal AGenreClient) {
    core::TMemoryStream donnees;
    try {
      b.Invocateur(AGenreClient)->Invoquer(shared::IServiceLettreEnvoyeeLocal::IID, 0, donnees, 0);
    } catch (const serverlink::EExceptionDistante& e) {
      return std::string(e.what());
    }
    return std::string("no exception");
  };
  EXPECT_THAT(distant(8), HasSubstr("Service non recensé"));
  auto* locale = dynamic_cast<shared::TProxyServiceLocal*>(
      serveur.Liste.GetProxy(shared::IServiceLettreEnvoyeeLocal::IID).Get());
  ASSERT_NE(locale, nullptr);
  EXPECT_EQ(locale->GetVisibilite(), shared::kVisibiliteLocale);
  core::TMemoryStream donnees;
  EXPECT_THAT(Message([&] { locale->InvoquerLocalement(0, nullptr, donnees); }),
              HasSubstr("L'invocation à distance n'est pas autorisée pour ce type de service"));
  EXPECT_EQ(serveur.Base->XiLettreEnvoyee()->NombreArticles(), 0);
}

}  // namespace
}  // namespace services::product::essai::services_lettres_test

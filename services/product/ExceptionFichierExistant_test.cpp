// The existing-file exception raised by a service on the serving side of the
// in-process invocation loopback reaches the caller.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "model/contracts/Contrats.h"
#include "objectdb/BaseReseauEssai_test.h"
#include "platform/Texte.h"
#include "serverlink/InvocationService.h"
#include "serverlink/LienBouclage.h"
#include "serverlink/OrdreDeclencherException.h"
#include "serverlink/ProxiesBaseCliente.h"
#include "services/product/ExceptionFichierExistant.h"
#include "services/product/ResultatBaseVlq.h"
#include "services/shared/FauxServices_test.h"

namespace services::product::exception_fichier_existant_test {
namespace {

namespace mc = model::contracts;
using core::String;
using core::TRef;
using ::testing::HasSubstr;

// One side of the loopback: its own base copy and serialization context.
struct TCote {
  objectdb::essai::TBaseEssai Base;
  objectdb::essai::TNetBaseEssai NetBase{Base};
  TRef<core::IInterface> Contexte() {
    return TRef<core::IInterface>(static_cast<objectdb::IContexteSerialisation*>(&NetBase));
  }
};

class FichierExistantADistance : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerResultatsVlq();
    serverlink::DeclarerClassesProxies();
    serverlink::DeclarerOrdresLien();
    Serveur.FContexteSerialisation = CoteServeur.Contexte();
    Lien = core::CreerRef<serverlink::TLienBouclage>(
        &Serveur, std::vector<core::TClasse>{serverlink::TOrdreInvocationService::ClasseStatique()});
    Client = std::make_unique<objectdb::TInterlocuteurServeur>(TRef<objectdb::ICommuniquantReseau>(Lien), 1);
    Client->FContexteSerialisation = CoteClient.Contexte();
    // The external-files service of the serving side refuses to rename onto a file that exists.
    Fichiers = std::make_unique<shared::essai::TFauxService>(
        *serverlink::InfoNativeDe(mc::IServiceFichierExterne::IID), Journal);
    Fichiers->Reaction = [](const std::string& AOperation, void* const*) {
      if (AOperation == "RenommerFichierPhysique") throw TExceptionFichierExistant(u"Le fichier « bilan.zip » existe déjà", 45000.25);
    };
    auto proxy = serverlink::CreerProxyAuto(mc::IServiceFichierExterne::IID);
    proxy->SetServiceImpl(TRef<core::IInterface>(static_cast<core::IInterface*>(Fichiers->InterfaceObjet())));
    ListeServeur.SetProxy(mc::IServiceFichierExterne::IID, TRef<objectdb::IProxyServiceInvocable>(proxy));
  }
  void TearDown() override { ListeServeur.Vider(); }

  TRef<mc::IServiceFichierExterne> FichiersClient() {
    auto proxy = serverlink::CreerProxyAuto(mc::IServiceFichierExterne::IID);
    proxy->SetInvocateur(serverlink::CreerInvocateurService(Client.get(), ListeServeur.GetIdentifiantReseau(), 8));
    return core::Interroger<mc::IServiceFichierExterne>(TRef<objectdb::IProxyServiceInvocable>(proxy));
  }

  TCote CoteClient, CoteServeur;
  objectdb::TInterlocuteurLocal Serveur;
  TRef<serverlink::TLienBouclage> Lien;
  std::unique_ptr<objectdb::TInterlocuteurServeur> Client;
  objectdb::TListeProxiesServicesInvocables ListeServeur{false};
  shared::essai::TJournal Journal;
  std::unique_ptr<shared::essai::TFauxService> Fichiers;
};

TEST_F(FichierExistantADistance, ArrivesAtTheCallerWithItsClassAndMessage) {
  auto fichiers = FichiersClient();
  ASSERT_TRUE(fichiers);
  try {
    fichiers->RenommerFichierPhysique(u"bilan.tmp", u"bilan.zip", 3);
    FAIL() << "the existing file did not stop the renaming";
  } catch (const serverlink::EExceptionDistante& x) {
    EXPECT_EQ(x.ClasseDistante, u"TExceptionFichierExistant");
    EXPECT_THAT(x.what(), HasSubstr(platform::U8(u"Le fichier « bilan.zip » existe déjà")));
  }
  EXPECT_EQ(Journal, shared::essai::TJournal{"FichierExterne.RenommerFichierPhysique(_,_,_)"}) << "run once, on the serving side";
  // A call that raises nothing still answers normally afterwards.
  EXPECT_NO_THROW(fichiers->RollBack());
  ASSERT_EQ(Lien->FRequetes.size(), 2u);
}

}  // namespace
}  // namespace services::product::exception_fichier_existant_test

#pragma once
// What the server choice screen's tests share: a fake link manager and
// client connection, a fake discovery table, the message routines caught,
// and the client parameters' module pointed at a scratch folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/BoiteMessage.h"
#include "core/ObjetInterfacable.h"
#include "linkmanager/ControleurEcranClient.h"
#include "platform/BoucleEvenements.h"
#include "platform/Horloge.h"
#include "serverlink/KxClientServeur.h"

namespace linkmanager::tests {

class TGestionServeurEssai : public core::TObjetInterfacable, public virtual IGestionServeurHttp {
 public:
  TGestionServeurEssai() : core::TObjetInterfacable(true) {}
  TypeEtatVelmareServeurHttp GetEtat() override {
    return FEtats.empty() ? TypeEtatVelmareServeurHttp::EPS_DeconnecteDuServeur : FEtats.back();
  }
  void SetEtat(TypeEtatVelmareServeurHttp AEtat) override { FEtats.push_back(AEtat); }
  webserver::TVlqWebService* GetVlqWebService() override { return nullptr; }
  TypeProcedureIdle GetProcedureIdle() override { return {}; }
  std::vector<TypeEtatVelmareServeurHttp> FEtats;
};

class TGestionClientEcranEssai : public core::TObjetInterfacable, public virtual IGestionClient {
 public:
  TGestionClientEcranEssai() : core::TObjetInterfacable(true) {}
  serverlink::TKxClientDonnees* GetClient() override { return FClient; }
  double GetProchaineConnexion() override { return FProchaineCnx; }
  TypeModeDeLogin GetModeDeLogin() override { return TypeModeDeLogin::ModeAdministrateur; }
  void SetModeDeLogin(TypeModeDeLogin) override {}
  void EcrireLesParametresDuClient() override { ++FEcritures; }
  void AfficherMessageDeconnexion() override {}
  serverlink::TKxClientDonnees* FClient = nullptr;
  double FProchaineCnx = 0;
  int FEcritures = 0;
};

struct TMessageVu {
  core::String Texte, Titre;
  core::TZkTMsgDlgType Genre = core::TZkTMsgDlgType::MDTInformation;
  core::Cardinal Delai = 0;
};

inline serverlink::TypeServeurIP ServeurVu(std::string AAdresse, const core::String& AHost,
                                           const core::String& AFichier, bool AVisible = true,
                                           core::Word APort = 49300) {
  serverlink::TypeServeurIP s;
  s.Adresse = std::move(AAdresse);
  s.PortTCPEcoute = APort;
  s.Host = AHost;
  s.Fichier = AFichier;
  s.VersionBase = core::TypeVersion{12, 0, 0, 17};
  s.Visible = AVisible;
  return s;
}

class TEssaiEcranClient : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    Racine = std::filesystem::temp_directory_path() /
             ("ecranclient_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(Racine);
    std::filesystem::create_directories(Racine / "programme");
    auto& c = serverlink::TContexteParametresClient::Courant();
    c.Reinitialiser();
    c.DossierProgramme = Racine / "programme";
    c.DossierPoste = Racine / "poste";
    c.SurDisqueDistant = [this] { return Distant; };
    AncienneBoite = core::RoutineAfficherBoiteMessage();
    AncienDelai = core::RoutineAfficherMessageAvecDelai();
    core::RoutineAfficherBoiteMessage() = [this](bool, const core::String& m, const core::String& t,
                                                 core::TZkTMsgDlgType g, core::Byte, void*, core::Integer,
                                                 core::Integer, core::Integer, bool) {
      Messages.push_back({m, t, g, 0});
      return g == core::TZkTMsgDlgType::MDTConfirmation ? Reponse : core::mrOk;
    };
    core::RoutineAfficherMessageAvecDelai() = [this](const core::String& m, const core::String& t, core::Cardinal d,
                                                     core::TZkTMsgDlgType g, core::Byte, core::Integer, bool) {
      Messages.push_back({m, t, g, d});
    };
    Client = std::make_unique<serverlink::TKxClientDonnees>(Boucle);
    GestionClient->FClient = Client.get();
  }
  void TearDown() override {
    core::RoutineAfficherBoiteMessage() = AncienneBoite;
    core::RoutineAfficherMessageAvecDelai() = AncienDelai;
    platform::InstallerHorloge(nullptr);
    serverlink::TContexteParametresClient::Courant().Reinitialiser();
    std::error_code ec;
    std::filesystem::remove_all(Racine, ec);
  }

  // The environment over the fakes; the UDP socket counts as active.
  TEnvironnementEcranClient Environnement() {
    TEnvironnementEcranClient e;
    e.GestionServeurHttp = Gestion.Get();
    e.InformationConnexion = Information.Get();
    e.GestionClient = GestionClient.Get();
    e.ServeursPresents = [this] { return &Presents; };
    e.UdpActif = [this] { return UdpActif; };
    e.EffacerModeExclusif = [this] { ++ModesExclusifsEffaces; };
    e.CheminProgramme = u"/opt/quorvel/quorvel";
    e.CreerRaccourci = [this](const core::String& ANom, const core::String& ACible, const core::String& AArguments,
                              const core::String& ADescription) {
      Raccourcis.push_back({ANom, ACible, AArguments, ADescription});
      return ResultatRaccourci;
    };
    e.LireLesParametresDuClient = [this] { ++LecturesParametres; };
    return e;
  }
  void FichierCfgProgramme() {
    std::FILE* f = std::fopen((Racine / "programme" / "Client.cfg").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
  }
  std::vector<core::String> TextesMessages() const {
    std::vector<core::String> r;
    for (const auto& m : Messages) r.push_back(m.Texte);
    return r;
  }

  std::filesystem::path Racine;
  bool Distant = false;
  bool UdpActif = true;
  core::Integer Reponse = core::mrYes;
  std::vector<TMessageVu> Messages;
  std::vector<serverlink::TypeServeurIP> Presents;
  std::vector<std::vector<core::String>> Raccourcis;
  TypeResultatRaccourci ResultatRaccourci = TypeResultatRaccourci::Cree;
  int ModesExclusifsEffaces = 0, LecturesParametres = 0;
  core::TRoutineAfficherBoiteMessage AncienneBoite;
  core::TRoutineAfficherMessageAvecDelai AncienDelai;
  platform::BoucleEvenements Boucle;
  std::unique_ptr<serverlink::TKxClientDonnees> Client;
  core::TRef<TGestionServeurEssai> Gestion = core::CreerRef<TGestionServeurEssai>();
  core::TRef<TGestionClientEcranEssai> GestionClient = core::CreerRef<TGestionClientEcranEssai>();
  core::TRef<TInformationConnexion> Information = core::CreerRef<TInformationConnexion>();
};

}  // namespace linkmanager::tests

#include "linkmanager/ControleurEcranLicence.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "core/BoiteMessage.h"
#include "core/ControleMotDePasse.h"
#include "core/EssaiModuleFrancais_test.h"
#include "core/Traduction.h"
#include "platform/BoucleEvenements.h"
#include "serverlink/KxClientServeur.h"

namespace linkmanager::controleur_ecran_licence_test {
namespace {

using core::String;
using E = TypeEtatVelmareServeurHttp;

class TGestionEssai : public core::TObjetInterfacable, public virtual IGestionServeurHttp {
 public:
  TGestionEssai() : core::TObjetInterfacable(true) {}
  E GetEtat() override { return FEtats.empty() ? E::EPS_DeconnecteDuServeur : FEtats.back(); }
  void SetEtat(E AEtat) override { FEtats.push_back(AEtat); }
  webserver::TVlqWebService* GetVlqWebService() override { return nullptr; }
  TypeProcedureIdle GetProcedureIdle() override { return {}; }
  std::vector<E> FEtats;
};

class TGestionClientEssai : public core::TObjetInterfacable, public virtual IGestionClient {
 public:
  TGestionClientEssai() : core::TObjetInterfacable(true) {}
  serverlink::TKxClientDonnees* GetClient() override { return FClient; }
  double GetProchaineConnexion() override { return 0; }
  TypeModeDeLogin GetModeDeLogin() override { return FMode; }
  void SetModeDeLogin(TypeModeDeLogin AMode) override { FMode = AMode; }
  void EcrireLesParametresDuClient() override {}
  void AfficherMessageDeconnexion() override {}
  serverlink::TKxClientDonnees* FClient = nullptr;
  TypeModeDeLogin FMode = TypeModeDeLogin::ModeAdministrateur;
};

class EcranLicence : public ::testing::Test {
 protected:
  void SetUp() override {
    Ancienne = core::RoutineAfficherBoiteMessage();
    core::RoutineAfficherBoiteMessage() = [this](bool, const String& m, const String&, core::TZkTMsgDlgType,
                                                 core::Byte, void*, core::Integer, core::Integer, core::Integer, bool) {
      Messages.push_back(m);
      return core::mrOk;
    };
    Client = std::make_unique<serverlink::TKxClientDonnees>(Boucle);
    GestionClient->FClient = Client.get();
    TEnvironnementEcranLicence e;
    e.GestionServeurHttp = Gestion.Get();
    e.InformationConnexion = Information.Get();
    e.LoginUtilisateurConnecte = [this](const String& v) {
      ValeursLogin.push_back(v);
      return core::ChaineVersLoginCrypte(v);
    };
    Ecran = std::make_unique<TControleurEcranLicence>(std::move(e));
    Ecran->SetGestionClient(GestionClient.Get());
    Ecran->Creer();
    Ecran->Afficher();
  }
  void TearDown() override { core::RoutineAfficherBoiteMessage() = Ancienne; }

  core::TRoutineAfficherBoiteMessage Ancienne;
  std::vector<String> Messages, ValeursLogin;
  platform::BoucleEvenements Boucle;
  std::unique_ptr<serverlink::TKxClientDonnees> Client;
  core::TRef<TGestionEssai> Gestion = core::CreerRef<TGestionEssai>();
  core::TRef<TGestionClientEssai> GestionClient = core::CreerRef<TGestionClientEssai>();
  core::TRef<TInformationConnexion> Information = core::CreerRef<TInformationConnexion>();
  std::unique_ptr<TControleurEcranLicence> Ecran;
};

TEST_F(EcranLicence, OnShowTheLoginIsSuperUserAndLockedAndThePasswordEmpty) {
  Ecran->MotDePasse = u"reste";
  Ecran->Afficher();
  EXPECT_EQ(Ecran->Login, u"SPR");
  EXPECT_FALSE(Ecran->LoginActif);
  EXPECT_TRUE(Ecran->MotDePasse.empty());
  EXPECT_FALSE(Ecran->PanneauModesVisible);
  EXPECT_EQ(Ecran->LargeurClient, 233);
  EXPECT_EQ(Ecran->HauteurClient, 139);
  EXPECT_EQ(Ecran->LongueurMaxLogin, 32u);
}

TEST_F(EcranLicence, ATypedPasswordIsSentUpperCasedForTheGuestExtendedByTheSuperUser) {
  Ecran->MotDePasse = u"secret";
  ASSERT_TRUE(Ecran->Valider());
  EXPECT_EQ(ValeursLogin, std::vector<String>{u"INV"});
  EXPECT_TRUE(core::LoginsCryptesEgaux(Information->GetLogin(), core::ChaineVersLoginCrypte(u"INV")));
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(Information->GetMotDePasse()), u"");
  EXPECT_EQ(core::LoginCrypteVersChaine(Information->GetLoginEtendu()), u"SPR");
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(Information->GetMotDePasseEtendu()), u"SECRET");
  EXPECT_EQ(Gestion->FEtats, std::vector<E>{E::EPS_LoginSaisi});
  EXPECT_EQ(Client->FStatutDemande, serverlink::TypeStatutConnection::DemandeInvite);
  EXPECT_TRUE(Ecran->MotDePasse.empty()) << "wiped once encoded";
  EXPECT_FALSE(Ecran->EcranActif);
  EXPECT_FALSE(Ecran->ValiderActif);
  for (const String& m : Messages) {
    EXPECT_EQ(m.find(u"secret"), String::npos);
    EXPECT_EQ(m.find(u"SECRET"), String::npos);
  }
}

TEST_F(EcranLicence, AnEmptyPasswordIsRefusedWithItsMessageAndNothingStoredOrSent) {
  Ecran->MotDePasse = u"";
  EXPECT_FALSE(Ecran->Valider());
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0], core::Traduire(u"EcnLicencesMotDePasseObligatoire"));
  EXPECT_TRUE(Ecran->EcranActif);
  EXPECT_TRUE(Ecran->ValiderActif);
  EXPECT_TRUE(Gestion->FEtats.empty());
  EXPECT_TRUE(ValeursLogin.empty());
  EXPECT_TRUE(core::LoginsCryptesEgaux(Information->GetLoginEtendu(), core::TypeLoginCrypte{}));
  EXPECT_EQ(Client->FStatutDemande, serverlink::TypeStatutConnection::Aucun);
}

TEST_F(EcranLicence, CancellingAndShowingWithoutAScreenGoBackToTheServerChoice) {
  Ecran->Annuler();
  EXPECT_EQ(Gestion->FEtats, std::vector<E>{E::EPS_DeconnecteDuServeur});
  Ecran->Montrer();
  EXPECT_EQ(Gestion->FEtats, (std::vector<E>{E::EPS_DeconnecteDuServeur, E::EPS_DeconnecteDuServeur}));
}

TEST_F(EcranLicence, TheAccessModeFollowsTheConnectionAndOnlyNamesTheLoginLabel) {
  GestionClient->FMode = TypeModeDeLogin::ModeEnseignant;
  Ecran->SetGestionClient(GestionClient.Get());
  EXPECT_EQ(Ecran->ModeCoche, TypeModeDeLogin::ModeEnseignant);
  Ecran->ChoisirMode(TypeModeDeLogin::ModeEnseignant);
  EXPECT_EQ(Ecran->LibelleLogin, core::Traduire(u"EcnLicencesIdentifiantEnseignant"));
  Ecran->ChoisirMode(TypeModeDeLogin::AutreAcces);
  EXPECT_EQ(Ecran->LibelleLogin, core::Traduire(u"EcnLicencesCodeUtilisateur"));
  EXPECT_EQ(GestionClient->FMode, TypeModeDeLogin::AutreAcces);
  EXPECT_EQ(Ecran->Login, u"SPR") << "the hidden panel's login is kept";
}

TEST_F(EcranLicence, LeavingAFieldUpperCasesItAndTheLoginKeepsItsLength) {
  Ecran->Login = u"spr" + String(40, u'x');
  Ecran->QuitterLogin();
  EXPECT_EQ(Ecran->Login, u"SPR" + String(29, u'X'));
  Ecran->MotDePasse = u"clé";
  Ecran->QuitterMotDePasse();
  EXPECT_EQ(Ecran->MotDePasse, u"CLÉ");
}

// What the server would answer for a typed password, against a stored one as
// long as the stored block holds: what is sent must be the whole typed text.
enum class Refus { Aucun, Obligatoire, Incorrect };

struct CasMotDePasse {
  const char* Nom;
  String Tape;
  // Validated and sent; otherwise refused with its message.
  bool Envoye;
  bool Correspond;
  Refus Message;
};

void PrintTo(const CasMotDePasse& ACas, std::ostream* AFlux) { *AFlux << ACas.Nom; }

class EcranLicenceMotDePasse : public EcranLicence, public ::testing::WithParamInterface<CasMotDePasse> {
 protected:
  static constexpr const char16_t* kStocke = u"ABCDEFGHJKLM";
  // As the link words a refused login.
  static String TexteRefus(Refus ARefus) {
    if (ARefus == Refus::Obligatoire) return core::Traduire(u"EcnLicencesMotDePasseObligatoire");
    return core::Traduire(u"EcnLicencesIdentifiantsOuMotsDePasseIncorrects") + u"\r" +
           core::Traduire(u"EcnLicencesVeuillezRecommencer");
  }
  const core::essai::TModuleFrancais Textes;
};

TEST_P(EcranLicenceMotDePasse, OnlyTheWholeStoredPasswordMatches) {
  const CasMotDePasse& c = GetParam();
  ASSERT_EQ(String(kStocke).size(), core::kLongueurMaxMotDePasse);
  Ecran->MotDePasse = c.Tape;
  EXPECT_EQ(Ecran->Valider(), c.Envoye);
  EXPECT_TRUE(Ecran->MotDePasse.empty()) << "wiped whether sent or refused";
  if (c.Envoye) {
    EXPECT_TRUE(Messages.empty());
    EXPECT_EQ(Gestion->FEtats, std::vector<E>{E::EPS_LoginSaisi});
    EXPECT_EQ(core::MotsDePasseCryptesEgaux(Information->GetMotDePasseEtendu(), core::ChaineVersMotDePasseCrypte(kStocke)),
              c.Correspond);
    return;
  }
  ASSERT_TRUE(Textes.Charge);
  ASSERT_FALSE(core::Traduire(u"EcnLicencesIdentifiantsOuMotsDePasseIncorrects").empty());
  EXPECT_EQ(Messages, std::vector<String>{TexteRefus(c.Message)});
  EXPECT_TRUE(Gestion->FEtats.empty());
  EXPECT_TRUE(Ecran->EcranActif);
  EXPECT_TRUE(Ecran->ValiderActif);
  EXPECT_TRUE(ValeursLogin.empty());
  EXPECT_EQ(Information->GetMotDePasseEtendu().FValeurCryptee, core::TypeMotDePasseCrypte{}.FValeurCryptee)
      << "nothing stored";
  EXPECT_EQ(Client->FStatutDemande, serverlink::TypeStatutConnection::Aucun);
}

INSTANTIATE_TEST_SUITE_P(
    Saisies, EcranLicenceMotDePasse,
    ::testing::Values(CasMotDePasse{"right", u"ABCDEFGHJKLM", true, true, Refus::Aucun},
                      CasMotDePasse{"lower_case", u"abcdefghjklm", true, true, Refus::Aucun},
                      CasMotDePasse{"prefix", u"ABCDEFGHJKL", true, false, Refus::Aucun},
                      CasMotDePasse{"other_last_character", u"ABCDEFGHJKLN", true, false, Refus::Aucun},
                      CasMotDePasse{"right_plus_one", u"ABCDEFGHJKLMX", false, false, Refus::Incorrect},
                      CasMotDePasse{"right_plus_many", u"ABCDEFGHJKLM" + String(20, u'X'), false, false,
                                    Refus::Incorrect},
                      CasMotDePasse{"empty", u"", false, false, Refus::Obligatoire}),
    [](const ::testing::TestParamInfo<CasMotDePasse>& i) { return std::string(i.param.Nom); });

}  // namespace
}  // namespace linkmanager::controleur_ecran_licence_test

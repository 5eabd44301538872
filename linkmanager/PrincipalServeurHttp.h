#pragma once
// The contracts through which the server link manager, the connection to the
// database server and the publication administration reach one another:
// each object is registered once in the extension registry under its
// interface's GUID and fetched from there.
#include <functional>

#include "core/EvenementsMulticast.h"
#include "core/ObjetInterfacable.h"
#include "core/TypeVersion.h"
#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"
#include "core/Types.h"
#include "webserver/PublicationServeurHttp.h"

namespace serverlink {
class TKxClientDonnees;
}
namespace webserver {
class TVlqWebService;
}

namespace linkmanager {

using webserver::TypeEtatVelmareServeurHttp;

// The record of the connection parameters shared by the screens, the command
// line, the service settings and the idle steps. Nothing is validated or
// persisted here.
struct IInformationConnexion : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{520D4B9E-8ED5-41BF-B4BA-B8D53FADC4E8}");
  virtual core::String GetAdresseServeur() = 0;
  virtual void SetAdresseServeur(const core::String& AValeur) = 0;
  virtual core::String GetPortServeur() = 0;
  virtual void SetPortServeur(const core::String& AValeur) = 0;
  virtual core::TypeVersion GetVersionServeur() = 0;
  virtual void SetVersionServeur(const core::TypeVersion& AValeur) = 0;
  virtual core::TypeLoginCrypte GetLogin() = 0;
  virtual void SetLogin(const core::TypeLoginCrypte& AValeur) = 0;
  virtual core::TypeLoginCrypte GetLoginEtendu() = 0;
  virtual void SetLoginEtendu(const core::TypeLoginCrypte& AValeur) = 0;
  virtual core::TypeMotDePasseCrypte GetMotDePasse() = 0;
  virtual void SetMotDePasse(const core::TypeMotDePasseCrypte& AValeur) = 0;
  virtual core::TypeMotDePasseCrypte GetMotDePasseEtendu() = 0;
  virtual void SetMotDePasseEtendu(const core::TypeMotDePasseCrypte& AValeur) = 0;
};

class TInformationConnexion : public core::TObjetInterfacable, public virtual IInformationConnexion {
 public:
  TInformationConnexion() : core::TObjetInterfacable(true) {}
  core::String GetAdresseServeur() override { return FAdresseServeur; }
  void SetAdresseServeur(const core::String& AValeur) override { FAdresseServeur = AValeur; }
  core::String GetPortServeur() override { return FPortServeur; }
  void SetPortServeur(const core::String& AValeur) override { FPortServeur = AValeur; }
  core::TypeVersion GetVersionServeur() override { return FVersionServeur; }
  void SetVersionServeur(const core::TypeVersion& AValeur) override { FVersionServeur = AValeur; }
  core::TypeLoginCrypte GetLogin() override { return FLogin; }
  void SetLogin(const core::TypeLoginCrypte& AValeur) override { FLogin = AValeur; }
  core::TypeLoginCrypte GetLoginEtendu() override { return FLoginEtendu; }
  void SetLoginEtendu(const core::TypeLoginCrypte& AValeur) override { FLoginEtendu = AValeur; }
  core::TypeMotDePasseCrypte GetMotDePasse() override { return FMotDePasse; }
  void SetMotDePasse(const core::TypeMotDePasseCrypte& AValeur) override { FMotDePasse = AValeur; }
  core::TypeMotDePasseCrypte GetMotDePasseEtendu() override { return FMotDePasseEtendu; }
  void SetMotDePasseEtendu(const core::TypeMotDePasseCrypte& AValeur) override { FMotDePasseEtendu = AValeur; }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;

 private:
  core::String FAdresseServeur;
  core::String FPortServeur;
  core::TypeVersion FVersionServeur{};
  core::TypeLoginCrypte FLogin{};
  core::TypeMotDePasseCrypte FMotDePasse{};
  core::TypeLoginCrypte FLoginEtendu{};  // the super-user login in service mode
  core::TypeMotDePasseCrypte FMotDePasseEtendu{};
};

// The idle event's handler: sender, and the flag it sets once it has no more
// to do on this turn.
using TypeProcedureIdle = std::function<void(core::TObject* ASender, bool& ADone)>;

// Implemented by the server link manager.
struct IGestionServeurHttp : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{D8C2EC2F-7207-4092-B5B1-BFB06C1F2D3C}");
  virtual TypeEtatVelmareServeurHttp GetEtat() = 0;
  // Traces "Changement d'état (old -> new)", even when unchanged, then
  // stores the state; no transition is refused.
  virtual void SetEtat(TypeEtatVelmareServeurHttp AEtat) = 0;
  // The regional workspaces' web service, owned by the manager.
  virtual webserver::TVlqWebService* GetVlqWebService() = 0;
  virtual TypeProcedureIdle GetProcedureIdle() = 0;
};

enum class TypeModeDeLogin { ModeAdministrateur, ModeEnseignant, AutreAcces };

enum class TypeEvenementGestionClient { EGC_ChangementServeursPresents };

// Implemented by the connection; never freed through the interface.
struct IGestionClient : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{FADA6CE6-9B49-4606-B3B4-D9D130BA20F2}");
  virtual serverlink::TKxClientDonnees* GetClient() = 0;
  // No new connection is attempted before this date-time.
  virtual double GetProchaineConnexion() = 0;
  virtual TypeModeDeLogin GetModeDeLogin() = 0;
  virtual void SetModeDeLogin(TypeModeDeLogin AMode) = 0;
  virtual void EcrireLesParametresDuClient() = 0;
  // Shows the pending disconnection message, if any, and clears it.
  virtual void AfficherMessageDeconnexion() = 0;
};

// The connection's event, kept in the application's event manager.
using TEvenementGestionClient =
    core::TMethode<struct TEvenementGestionClientTag, void(IGestionClient* ASender, TypeEvenementGestionClient AEvt)>;

}  // namespace linkmanager

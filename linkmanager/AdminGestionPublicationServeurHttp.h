#pragma once
// The publication settings of the web server (port, published spaces, HTTP
// options, address security), kept in the settings file's section
// "PARAMETRESPUBLICATION", and the opening and closing of the site.
#include <functional>
#include <memory>
#include <vector>

#include "core/InterfacesApplication.h"
#include "core/ObjetInterfacable.h"
#include "core/Types.h"
#include "linkmanager/PrincipalServeurHttp.h"
#include "webserver/PublicationServeurHttp.h"
#include "webserver/ServeurHttp.h"

namespace platform {
class NoeudXml;
}

namespace app {
class IServeurHttpApplication;
class TCustomJournal;
class TJournauxEvenements;
}  // namespace app
namespace webserver {
class TBlackListServeurHttp;
}

namespace linkmanager {

using webserver::TypeGenreEspace;

using webserver::TypeGestionKeepAlive;

// The whole interface of the publication manager. It is registered under
// the handlers' GUID as their smaller interface, which it extends: reach it
// with GestionPublication().
struct IGestionPublicationServeurHttp : webserver::IGestionPublicationServeurHttp {
  virtual void Publier() = 0;
  virtual void Arreter() = 0;
  virtual void PublierAutomatique(bool ARetourModeNormal, bool AServeurHttpActifAvantMAJBase) = 0;
  virtual void SetSitePublie(bool AValeur) = 0;
  // GetSitePublie: the handlers' interface.
  virtual webserver::TPublisherServeurHttp& GetPublisher() = 0;
  virtual void SetPort(const core::String& APort) = 0;
  virtual core::String GetPort() = 0;
  virtual void SetAutoPublication(bool AValeur) = 0;
  virtual bool GetAutoPublication() = 0;
  virtual void SetAutoriserQuorvel(bool AValeur) = 0;
  virtual bool GetAutoriserQuorvel() = 0;
  virtual void SetControleNavigateur(bool AValeur) = 0;
  virtual bool GetControleNavigateur() = 0;
  virtual void SetCompressionHTTP(bool AValeur) = 0;
  virtual bool GetCompressionHTTP() = 0;
  virtual void SetKeepAlive(TypeGestionKeepAlive AValeur) = 0;
  virtual TypeGestionKeepAlive GetKeepAlive() = 0;
  virtual bool EspacePubliable(TypeGenreEspace AGenre) = 0;
  virtual bool GetPublierEspace(TypeGenreEspace AGenre) = 0;
  virtual void SetPublierEspace(TypeGenreEspace AGenre, bool AValeur) = 0;
  virtual core::Integer NombreEspacesPublies() = 0;
  virtual TypeGenreEspace EspacePublieUnique() = 0;
  virtual core::Integer NombreGenresEspace() = 0;
  // Leaves APage as it is for a kind without a page.
  virtual void GetPageEspace(TypeGenreEspace AGenre, core::String& APage) = 0;
  virtual void SetGestionServeurHttp(IGestionServeurHttp* AGestion) = 0;
  virtual void SetDureeQuarantaineIPSuspecte(core::Cardinal AValeur) = 0;
  virtual core::Cardinal GetDureeQuarantaineIPSuspecte() = 0;
  virtual void SetQuarantaineIPSuspecte(bool AValeur) = 0;
  virtual bool GetQuarantaineIPSuspecte() = 0;
  virtual void SetQuarantaineProxySuspect(bool AValeur) = 0;
  virtual bool GetQuarantaineProxySuspect() = 0;
  virtual void SetConserverFichierSaisie(bool AValeur) = 0;
  virtual bool GetConserverFichierSaisie() = 0;
  virtual std::vector<core::String> GetIPPrivilegiees() = 0;
  // -1 when already listed; else the address's index in the sorted list.
  virtual core::Integer AjouterIPPrivilegiee(const core::String& AAdresse) = 0;
  virtual void SupprimerIPPrivilegiee(const core::String& AAdresse) = 0;
  // -1 when the old address is not listed or the new one already is.
  virtual core::Integer ModifierIPPrivilegiee(const core::String& AAncienne, const core::String& ANouvelle) = 0;
  virtual void EnregistrerIPPrivilegiees() = 0;
};

// The publication manager under the handlers' interface, or null.
IGestionPublicationServeurHttp* GestionPublication(webserver::IGestionPublicationServeurHttp* AInterface);

// The web-client input buffer as publication drives it; the default does
// nothing and is always empty.
struct IBufferSaisie {
  virtual ~IBufferSaisie() = default;
  virtual void Activer() {}
  virtual void Arreter() {}
  virtual bool EstVide() { return true; }
  // The input worker thread exists.
  virtual bool ThreadExiste() { return false; }
};

// The regional workspaces' settings that publication reads.
struct TypeParametresENT {
  bool FActivationENT = false;
  // As the settings hold it; "0" takes any free port.
  core::String FPortPriveWS = u"0";
  // The ENT addresses allowed to call it, ";" between them: empty for any.
  core::String FIPEntranteENT;
};

// What publication acts on. Every member may be left empty: it is then skipped.
struct TypeEnvironnementPublication {
  app::IServeurHttpApplication* ServeurHttp = nullptr;
  core::String AdresseEcoute;  // where the site listens: empty for every address
  app::TCustomJournal* Trace = nullptr;  // the application trace
  app::TJournauxEvenements* Journaux = nullptr;
  webserver::TBlackListServeurHttp* BlackList = nullptr;
  IBufferSaisie* BufferSaisie = nullptr;
  // Where Publier asks whether the database server's client is active.
  std::function<IGestionClient*()> GestionClient;
  std::function<void()> DetruireLesSessionsUtilisateurs;
  std::function<TypeParametresENT()> ParametresENT;
  // The application's idle procedure, which Arreter swaps while the input
  // buffer drains.
  std::function<void()>* ProcedureIdle = nullptr;
  // Opens or closes the log pages to the support ranges.
  std::function<void(bool)> AutoriserAccesAuxJournaux;
  // Hands the keep-alive policy to the HTTP server.
  std::function<void(TypeGestionKeepAlive)> AppliquerKeepAlive;
};

class TAdminGestionPublicationServeurHttp : public core::TObjetInterfacable, public virtual IGestionPublicationServeurHttp {
 public:
  // Reads the section from the settings; a missing root or section keeps
  // the defaults.
  TAdminGestionPublicationServeurHttp(core::IPersistanceParametresApplicatif* APersistance,
                                      TypeEnvironnementPublication AEnvironnement);
  ~TAdminGestionPublicationServeurHttp() override;

  void Publier() override;
  void Arreter() override;
  void PublierAutomatique(bool ARetourModeNormal, bool AServeurHttpActifAvantMAJBase) override;
  void SetSitePublie(bool AValeur) override { FSitePublie = AValeur; }
  bool GetSitePublie() override { return FSitePublie; }
  bool EspacePublie(TypeGenreEspace AGenre) override { return GetPublierEspace(AGenre); }
  webserver::TPublisherServeurHttp& GetPublisher() override { return *FPublisherServeurHttp; }
  void SetPort(const core::String& APort) override;
  core::String GetPort() override { return FPort; }
  void SetAutoPublication(bool AValeur) override;
  bool GetAutoPublication() override { return FAutoPublication; }
  void SetAutoriserQuorvel(bool AValeur) override;
  bool GetAutoriserQuorvel() override { return FAutoriserQuorvel; }
  void SetControleNavigateur(bool AValeur) override;
  bool GetControleNavigateur() override { return FControleNavigateur; }
  void SetCompressionHTTP(bool AValeur) override;
  bool GetCompressionHTTP() override { return FCompressionHTTP; }
  void SetKeepAlive(TypeGestionKeepAlive AValeur) override;
  TypeGestionKeepAlive GetKeepAlive() override { return FKeepAlive; }
  bool EspacePubliable(TypeGenreEspace) override { return true; }
  bool GetPublierEspace(TypeGenreEspace AGenre) override;
  void SetPublierEspace(TypeGenreEspace AGenre, bool AValeur) override;
  core::Integer NombreEspacesPublies() override;
  TypeGenreEspace EspacePublieUnique() override;
  core::Integer NombreGenresEspace() override { return 14; }
  void GetPageEspace(TypeGenreEspace AGenre, core::String& APage) override;
  void SetGestionServeurHttp(IGestionServeurHttp* AGestion) override { FGestionServeurHttp = AGestion; }
  void SetDureeQuarantaineIPSuspecte(core::Cardinal AValeur) override;
  core::Cardinal GetDureeQuarantaineIPSuspecte() override { return FDureeQuarantaineIPSuspecte; }
  void SetQuarantaineIPSuspecte(bool AValeur) override;
  bool GetQuarantaineIPSuspecte() override { return FQuarantaineIPSuspecte; }
  void SetQuarantaineProxySuspect(bool AValeur) override;
  bool GetQuarantaineProxySuspect() override { return FQuarantaineProxySuspect; }
  void SetConserverFichierSaisie(bool AValeur) override;
  bool GetConserverFichierSaisie() override { return FConserverFichierSaisie; }
  std::vector<core::String> GetIPPrivilegiees() override { return FIPPrivilegiees; }
  core::Integer AjouterIPPrivilegiee(const core::String& AAdresse) override;
  void SupprimerIPPrivilegiee(const core::String& AAdresse) override;
  core::Integer ModifierIPPrivilegiee(const core::String& AAncienne, const core::String& ANouvelle) override;
  void EnregistrerIPPrivilegiees() override { Enregistrer(); }

  std::vector<core::String> GetIPProxyInterdites() const { return FIPProxyInterdites; }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;

 private:
  bool* Drapeau(TypeGenreEspace AGenre);
  void Lire();
  void Enregistrer();
  void AppliquerBlackList();
  void Tracer(core::StringView ATexte);
  void Evenement(bool AAnomalie, core::StringView ATexte);
  // Journals a key of the settings whose text is not a value it may take,
  // and the value kept in its place.
  void ValeurInvalide(core::StringView AChemin, const platform::NoeudXml& AParent, core::StringView ANom,
                      core::StringView AGardee);

  core::TRef<core::IPersistanceParametresApplicatif> FPersistance;
  TypeEnvironnementPublication FEnvironnement;
  core::String FPort = u"80";
  bool FPublierPageCommun = true;
  bool FPublierEspaceProfesseur = true;
  bool FPublierEspaceParent = true;
  bool FPublierEspaceEleve = false;
  bool FPublierEspaceVieScolaire = true;
  bool FPublierEspaceAcademie = false;
  bool FPublierEspaceEntreprise = false;
  bool FPublierMobileEleve = false;
  bool FPublierMobileParent = true;
  bool FPublierMobileProfesseur = true;
  bool FAutoPublication = false;
  bool FAutoriserQuorvel = false;
  bool FCompressionHTTP = true;
  bool FControleNavigateur = true;
  TypeGestionKeepAlive FKeepAlive = TypeGestionKeepAlive::MKA_Automatique;
  bool FQuarantaineIPSuspecte = true;
  core::Cardinal FDureeQuarantaineIPSuspecte = 0;
  bool FQuarantaineProxySuspect = true;
  bool FConserverFichierSaisie = false;
  std::vector<core::String> FIPPrivilegiees;
  std::vector<core::String> FIPProxyInterdites;
  IGestionServeurHttp* FGestionServeurHttp = nullptr;  // the manager outlives it
  bool FSitePublie = false;
  std::unique_ptr<webserver::TPublisherServeurHttp> FPublisherServeurHttp;
  std::function<void()> FSauveIdleProc;
  core::Integer FIndentation = 0;
};

}  // namespace linkmanager

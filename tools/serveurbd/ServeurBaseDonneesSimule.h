#pragma once
// The simulated database server: the peer of the end-to-end tests and of
// README's run command. It serves one product base, read at start from a
// base file in our stored formats, and its own users base, over the
// server end of the link (serverlink/KxServeur.h).
//
// Its folder holds what it owns, each file of mode 0600: the link key
// ("cle_lien", drawn with RAND_bytes at first start), the super-user's
// password ("motdepasse_spr", drawn the same way: no built-in password) and
// the users base ("utilisateurs.profils", made with its initial rows at first
// start, the super-user's password set from that file). It writes nothing
// of the web server's, which reads the key file from its own settings.
//
// What it answers:
// - discovery, with its host name, the base file's name as Fichier and the
//   announced version; each connection gets its identifier and the host
//   announcement (the base file's name and that version);
// - the profile request (one line per server profile: name, a tab, port);
// - the login from its users base: a login and password, or service mode's
//   "INV" with "SPR" and the super-user's password as extended login;
//   LoginOk, LoginInconnu or MotDePasseIncorrect; ConnexionRefusee when the
//   control API asked it for the next one;
// - the base stream: the base's name, then the whole base as a client reads
//   it (formats/product LireBaseRecue);
// - invocation orders from logged connections: the process's proxy list
//   (TListeProxiesExecutable) serves the proxy-list and base-identification
//   services; the school base's local services are published to client
//   kind 8, the users base's to kind 16, and each order runs on the
//   server's own base. A local-only registration never runs from an order.
// - parameter commands ("MP") from logged connections, for the sets of the
//   school base's "PARAMBASE" item only: the server replays the setter on
//   its own set; one that cannot be replayed is refused and leaves nothing;
// - each order runs in one transaction of each base: the school base's
//   changes (rows and parameter sets) are appended to the base file at
//   commit (CommandesServeur.h) and sent to every logged connection with a
//   loaded base, the caller included; the users base's are appended to its
//   own file and sent to every logged connection. What a call may do comes
//   from the connection's login in the users base (the group the user has
//   in the single profile; the super-user, and in service mode the user who
//   vouched, may change the base; only an administrator of the profile or
//   the super-user may change the users base), never from the bits a
//   client puts in its frames: an order that would change a base without
//   that right is rolled back and refused; while an order runs, the
//   teacher whose product login is the user's (none for staff) is the
//   current teacher, the previous one put back after;
// - web entries (TraiterSaisiesNet) go to the recorder, which keeps them
//   and acknowledges;
// - exclusive mode: granted to one connection at a time, refused to the
//   others while it is held, announced to the other logged connections
//   when granted and when released (or when its holder goes);
// - keep-alives are answered;
// - the users base, to a logged connection only, as its file stores it
//   (TCommandeRecupererBaseUtilisateurs);
// - the chunk orders of external files (the web server's cache), from
//   logged connections: at most the bytes asked from the position asked of
//   the file of that Ident, with CRFEX_OK; CRFEX_ArticleInexistant for no
//   such row, CRFEX_FichierInexistant for no readable file,
//   CRFEX_FichierDesynchroniseBase for a file whose size is not the row's,
//   CRFEX_ErreurIndetermine for a negative position or size. Its external
//   files lie under FichiersExternes, one folder per kind ("<root>/<kind>/",
//   then the row's relative path). The control API can make it refuse the
//   next answers with a code, or lose them (the answer then names no base,
//   so no cache receives it).
// It listens on loopback unless told otherwise. No password is journalled.
// A peer not logged in is held to the link's limits (TLimitesConnexions):
// small frames, a login deadline, a cap on such connections.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/TypeVersion.h"
#include "platform/BoucleEvenements.h"
#include "serverlink/OrdresBaseUtilisateurs.h"
#include "serverlink/OrdresVerificationBases.h"
#include "serverlink/KxServeur.h"

namespace model::queries {
class TBaseXiVlq;
}
namespace model::shared {
class TBaseXiUtilisateurs;
}
namespace formats::product {
class TNetBaseVlq;
}
namespace formats::shared {
class TNetBaseUtilisateurs;
}
namespace services::shared {
class TProxiesServicesLocauxUtilisateurs;
}
namespace objectdb {
class TListeProxiesServicesInvocables;
}
namespace services::product {
class TEnregistreurSaisiesNet;
}

namespace basefiles {
class TOrdreTelechargementFichierExterne;
}

namespace tools::serveurbd {

class TEnregistreurCommandes;
class TInterlocuteurDiffusion;

struct TParametresServeurSimule {
  std::filesystem::path Dossier;      // its own files (created when missing)
  // The product base it serves; empty: the demo base, generated into
  // Dossier at first start (seed kGraineDemo, ElevesDemo students, the
  // school year of that day) and served from then on.
  std::filesystem::path FichierBase;
  core::Cardinal ElevesDemo = 600;
  std::string Adresse = "127.0.0.1";  // TCP; loopback unless told otherwise
  uint16_t PortTcp = 0;               // 0: an ephemeral port
  std::string AdresseUdp = "127.0.0.1";  // empty: no discovery
  uint16_t PortUdp = 0;
  core::TypeVersion Version{core::kNoVersionProgramme, core::kNoSousVersionProgramme, core::kNoReleaseProgramme,
                            core::kNoSousReleaseProgramme};
  // Frames, deadlines and the cap of connections not logged in.
  serverlink::TLimitesConnexions Limites;
  std::function<void(const std::string&)> SurJournal;
  // The root of its external files; empty: Dossier/"fichiers_externes".
  std::filesystem::path FichiersExternes;
  // False: the users-base fetch is answered with an error, as by a server
  // that does not provide it (the start's cost without the fetch).
  bool FournirBaseUtilisateurs = true;
};

// A chunk order as the server received it.
struct TDemandeTelechargementRecue {
  core::Cardinal Base = 0;
  core::Cardinal Ident = 0;
  core::String Guid;
  core::Int64 Position = 0;
  core::Int64 Taille = 0;
};

inline constexpr const char* kFichierCleLien = "cle_lien";
inline constexpr const char* kFichierMotDePasseSuperviseur = "motdepasse_spr";
inline constexpr const char* kFichierBaseUtilisateurs = "utilisateurs.profils";
inline constexpr const char* kFichierBaseDemo = "demo.vlq";
inline constexpr uint64_t kGraineDemo = 1;

class TServeurBaseDonneesSimule {
 public:
  TServeurBaseDonneesSimule(platform::BoucleEvenements& ABoucle, TParametresServeurSimule AParametres);
  ~TServeurBaseDonneesSimule();

  // Secrets, users base, product base, then listening; false with AErreur
  // saying what failed.
  bool Demarrer(std::string& AErreur);
  void Arreter();

  uint16_t PortTcp() const;
  uint16_t PortUdp() const;
  std::filesystem::path CheminCleLien() const { return FParametres.Dossier / kFichierCleLien; }
  std::filesystem::path CheminMotDePasse() const { return FParametres.Dossier / kFichierMotDePasseSuperviseur; }
  std::filesystem::path CheminBaseUtilisateurs() const { return FParametres.Dossier / kFichierBaseUtilisateurs; }
  // Where the saves for comparison of this server's base go.
  std::filesystem::path CheminSauvegardes() const { return FParametres.Dossier / "sauvegardes"; }
  const std::filesystem::path& CheminBase() const { return FParametres.FichierBase; }
  serverlink::TKxServeur& Lien() { return *FServeur; }
  model::queries::TBaseXiVlq& Base() const { return *FBaseXi; }
  formats::product::TNetBaseVlq& NetBase() const { return *FNetBase; }
  model::shared::TBaseXiUtilisateurs& BaseUtilisateurs() const { return *FBaseUti; }
  objectdb::TListeProxiesServicesInvocables& ServicesBase() const { return *FServicesBase; }
  objectdb::TListeProxiesServicesInvocables& ServicesUtilisateurs() const;
  services::product::TEnregistreurSaisiesNet& Saisies() const { return *FSaisies; }
  // The connection holding exclusive mode, 0 when none.
  core::Integer DetenteurModeExclusif() const { return FModeExclusif; }

  // ---- control ----
  void Deconnecter(core::Integer AIdent, serverlink::TypeModeDeconnexionApplicatif ACause, double ADelai = 0);
  void SetVersionAnnoncee(const core::TypeVersion& AVersion) { FParametres.Version = AVersion; }
  void RefuserProchainLogin() { FRefuserProchainLogin = true; }
  // Runs AModifier on the server's bases as a change another client made:
  // in one transaction each, committed to the files and sent as an order's
  // changes are. False with AErreur when it raised (then nothing of it
  // stays).
  bool ModifierCommeAutreClient(const std::function<void()>& AModifier, std::string& AErreur);
  // Takes or leaves exclusive mode as the administration console would
  // (process kind Controleur, holder kIdentControleur), announced to every
  // logged connection; leaving with AValider tells them to reload the base.
  // False when a connection holds it, or when leaving what the console does
  // not hold.
  bool ModeExclusifCommeControleur(bool AMode, bool AValider);
  static constexpr core::Integer kIdentControleur = -1;
  // Runs AModifier on the school base as the console does while it holds
  // exclusive mode: in one transaction, committed to the base file but sent
  // to no connection (they read the base again when the console leaves with
  // its work validated). False with AErreur when the console does not hold
  // the mode or when AModifier raised (then nothing of it stays).
  bool ModifierCommeControleur(const std::function<void()>& AModifier, std::string& AErreur);
  // The next ANombre chunk orders are answered with ACompteRendu (no bytes).
  void RefuserTelechargements(core::Cardinal ANombre, core::Cardinal ACompteRendu) {
    FRefusTelechargement = ANombre;
    FCodeRefusTelechargement = ACompteRendu;
  }
  // The next ANombre chunk answers reach no cache.
  void PerdreTelechargements(core::Cardinal ANombre) { FPertesTelechargement = ANombre; }
  const std::vector<TDemandeTelechargementRecue>& DemandesTelechargement() const { return FDemandesTelechargement; }
  // The folder of a kind's external files.
  std::filesystem::path RacineFichiersExternes(core::Cardinal AGenre) const;
  // The base number a lost answer names.
  static constexpr core::Cardinal kBaseAucune = 0xFFFFFFFFu;

 private:
  bool PreparerSecrets(std::string& AErreur);
  bool PreparerBaseDemo(std::string& AErreur);
  bool ChargerBaseUtilisateurs(std::string& AErreur);
  bool ChargerBase(std::string& AErreur);
  // The school base's services over its declared tables, set as its list.
  void CreerServicesBase();
  void PublierServices();
  void InstallerLocalisationPhotos();
  serverlink::TypeReponseLogin Identifier(const serverlink::TypeDemandeIdentification& ADemande, core::Integer AIdent);
  // What a logged connection's orders may change.
  struct TDroitsConnexion {
    bool Base = false;          // the school base
    bool Utilisateurs = false;  // the users base
    // The school's teacher whose product login is the user's; current
    // while the connection's orders run, 0 for staff.
    core::Cardinal Professeur = 0;
  };
  bool PeutModifier(core::Cardinal ANumeroUtilisateur) const;
  bool PeutAdministrer(core::Cardinal ANumeroUtilisateur) const;
  void ExecuterOrdre(const serverlink::TConnexionServeur& AConnexion, objectdb::TOrdreReseau& AOrdre,
                     const std::function<void()>& AExecuter);
  void ExecuterEnTransaction(const std::function<void()>& AExecuter, const TDroitsConnexion& ADroits);
  void EnregistrerPourComparaison(serverlink::TCommandeEnregistrerBaseClientEtServeur& AOrdre);
  void RepondreTelechargement(basefiles::TOrdreTelechargementFichierExterne& AOrdre);
  void RepondreBaseUtilisateurs(serverlink::TCommandeRecupererBaseUtilisateurs& AOrdre, bool ALogue);
  bool AccorderModeExclusif(serverlink::TypeActionExclusive AAction, core::Integer AIdent);
  void LibererModeExclusif(core::Integer AIdent, serverlink::TypeActionExclusive AAction);
  void AnnoncerModeExclusif(bool AMode, core::Integer AIdent, serverlink::TypeActionExclusive AAction);
  void AnnoncerModeExclusif(bool AMode, serverlink::TypeGenreProcess AGenre, core::Integer AIdent, bool AValider,
                            serverlink::TypeActionExclusive AAction);
  bool FournirStream(serverlink::TypeGenreStream AGenre, std::string& AFlux);
  std::string InfosProfils() const;
  void Journaliser(const std::string& ALigne) const;
  core::String NomFichierBase() const;

  platform::BoucleEvenements& FBoucle;
  TParametresServeurSimule FParametres;
  serverlink::TCleTrame FCle;
  bool FRefuserProchainLogin = false;
  bool FLocalisationPhotosInstallee = false;
  std::unique_ptr<model::shared::TBaseXiUtilisateurs> FBaseUti;
  std::unique_ptr<formats::shared::TNetBaseUtilisateurs> FNetUti;
  std::unique_ptr<services::shared::TProxiesServicesLocauxUtilisateurs> FServicesUti;
  std::unique_ptr<model::queries::TBaseXiVlq> FBaseXi;
  std::unique_ptr<formats::product::TNetBaseVlq> FNetBase;
  std::unique_ptr<objectdb::TListeProxiesServicesInvocables> FServicesBase;
  std::unique_ptr<serverlink::TKxServeur> FServeur;
  std::unique_ptr<TInterlocuteurDiffusion> FDiffusion;
  std::unique_ptr<TEnregistreurCommandes> FCommandes;
  std::unique_ptr<TInterlocuteurDiffusion> FDiffusionUti;
  std::unique_ptr<TEnregistreurCommandes> FCommandesUti;
  services::product::TEnregistreurSaisiesNet* FSaisies = nullptr;  // held by its registration
  // Per logged connection.
  std::map<core::Integer, TDroitsConnexion> FDroits;
  core::Integer FModeExclusif = 0;
  std::optional<std::string> FImageBase;  // the stream's content, as of FCommandesImage commands
  core::Cardinal FCommandesImage = 0;
  serverlink::TypeActionExclusive FActionExclusive = serverlink::TypeActionExclusive::ChangementManuel;
  core::Cardinal FRefusTelechargement = 0;
  core::Cardinal FCodeRefusTelechargement = 0;
  core::Cardinal FPertesTelechargement = 0;
  std::vector<TDemandeTelechargementRecue> FDemandesTelechargement;
};

// Reads the super-user's password file, or when there is none draws a new
// password (16 upper-case letters and digits from RAND_bytes) and writes it
// with mode 0600; a file readable by others is refused.
std::optional<core::String> ObtenirMotDePasseSuperviseur(const std::filesystem::path& AChemin, std::string& AErreur);

}  // namespace tools::serveurbd

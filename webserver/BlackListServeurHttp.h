#pragma once
// The address black list: every client (its address as reported through a
// trusted proxy) keeps a score moved by the sanction or reward of each access
// event; past the threshold it is quarantined for a while and only gets the
// black-list page. Only refusals raise a score; what any caller can get
// (an Identification, which answers a challenge for any login, an accepted
// page) pays nothing back, and the one reward, a successful authentication,
// is given at most once per decay period. Scores halve at each quarantine
// length (30 minutes at least), and the list keeps at most FNombreMaxClients addresses,
// the least recently seen going first. Privileged addresses are never
// black-listed; forbidden ones always are. Loopback, where the operator sits,
// is never scored nor quarantined, whatever the privileged list says, so that
// no operator locks the local machine out of its own administration pages;
// until the operator sets the privileged list, loopback is also the privileged
// one. Address lists are read from the data folder:
// "AdressesPrivilegiees.txt", "AdressesProxyCASAutorisees.txt",
// "listedeproxy.txt" and "AdresseXForwardedFor.txt" (proxies whose
// X-Forwarded-For is believed: both proxy files feed the server's list).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Types.h"
#include "webserver/AdressesIP.h"

namespace webserver {

class TKxConnexionHttp;
class TKxServeurHttp;
class TReponseHttp;
class TJournalHttp;

enum class typeEvenementAccesSurSite {
  E_A_AccesSurPagePublique,
  E_A_AccesSurPagePriveRefuse,
  E_A_AccesSurPagePriveAutorise,
  E_A_IdentificationAccepte,
  E_A_IdentificationRefuse,
  E_A_AuthentificationAccepte,
  E_A_AuthentificationRefuse,
  E_A_DeConnexionAccepte,
  E_A_AccesSurPageBlackList,
  E_A_AccesSurGadgetAccepte
};

// Score change of an event: sanctions positive, rewards negative.
core::Integer ScoreEvenementAcces(typeEvenementAccesSurSite AEvenement);

class TBlackListServeurHttp {
 public:
  explicit TBlackListServeurHttp(TKxServeurHttp* AServeur = nullptr);
  virtual ~TBlackListServeurHttp();

  bool EnBlackList(const TKxConnexionHttp& AClient);
  bool EnBlackList(core::StringView AAdresse);
  bool EstUnAccesParProxy(const TKxConnexionHttp& AClient) const;
  bool EstUneAdresseProxyCasAutorisee(const TKxConnexionHttp& AClient) const;
  core::String ExtraireAdresseAvecProxy(const TKxConnexionHttp& AClient) const;
  void AjouterEvenementSurBlackList(const TKxConnexionHttp& AClient, typeEvenementAccesSurSite AEvenement);
  void AjouterEvenementSurBlackList(core::StringView AAdresse, typeEvenementAccesSurSite AEvenement);
  // Forgets every suspect client and its quarantine.
  void EffacerLaBlacklist();
  // The score as it stands now, decay included.
  core::Integer Score(core::StringView AAdresse) const;
  size_t NombreClients() const { return FRecence.size(); }
  bool EstPrivilegiee(core::StringView AAdresse) const;
  static bool EstBoucleLocale(core::StringView AAdresse);

  // The administration page listing the current black list.
  core::String ComposerPageBlackListEnCours() const;
  // The page a black-listed client gets (403).
  virtual void ComposerPageBlackList(TReponseHttp& AReponse) const;

  // True when the list changed since its last write and that write is a
  // minute old: the write embeds every open session, and an attacker's
  // every refused call must not cost one.
  bool NecessaireEnregistrerEvenementSurDisque() const;
  // Writes to the "Blacklist" journal what changed since the last write (one
  // line per address whose entry changed, its state or its removal; a line
  // when the list was emptied), then the open sessions' text.
  void EnregistrementEvenementSurDisque(core::StringView ASessionsOuvertes);

  void SetDossier(const std::filesystem::path& ADossier) { FDossier = ADossier; }
  TKxServeurHttp* Serveur() const { return FServeur; }
  // A file that cannot be read leaves its list as it was, and is reported
  // through FSignalerAnomalie (else the list's journal), naming the file.
  void LireAdressesPrivilegiees();
  void LireAdressesProxy();
  // From the CAS relay settings (FGetIPProxyCASAutorisees) and the file.
  void LireAdressesProxyCAsAutorisees();
  std::function<void(core::StringView)> FSignalerAnomalie;

  // The quarantine's length when none is set (0 or less).
  static constexpr core::Integer kDureeQuarantaineParDefaut = 30;  // minutes
  bool FQuarantaineIPSuspecte = true;
  core::Integer FDureeQuarantaineIPSuspecte = kDureeQuarantaineParDefaut;  // minutes
  core::Integer FSeuilQuarantaine = 10;
  // The addresses kept at most; past it the least recently seen goes.
  static constexpr size_t kNombreMaxClientsParDefaut = 10000;
  size_t FNombreMaxClients = kNombreMaxClientsParDefaut;
  TListeAdresses FAdressesInterdites;
  TListeAdresses FAdressesPrivilegiees;
  TListeAdresses FAdressesProxy;
  TListeAdresses FAdressesProxyCAS;
  std::function<std::vector<core::String>()> FGetIPProxyCASAutorisees;
  TJournalHttp* FJournal = nullptr;  // the "Blacklist" journal, not owned

 private:
  // An address's hash: of its code units, seeded per list so that no set of
  // addresses chosen in advance piles up in one run of the index.
  struct HachageAdresse {
    uint64_t Graine[2];
    uint64_t operator()(core::StringView AAdresse) const;
  };
  static HachageAdresse NouveauHachage();  // a seed of its own
  struct Client {
    core::String Adresse;
    std::string Octets;    // Adresse in ASCII bytes, when it is ASCII
    uint64_t Hachage = 0;  // of Adresse, and of Octets read as code units
    core::Integer Score = 0;
    core::TDateTime FinQuarantaine = 0;
    core::Integer NbEvenements = 0;
    core::TDateTime Dernier = 0;
    core::TDateTime DebutDecroissance = 0;   // start of the running halving period
    core::TDateTime DerniereRecompense = 0;  // 0: none yet
    bool Journalise = false;                 // the journal holds a state of it
    std::list<Client>::iterator Rang;        // itself, in FRecence
  };
  // A slot of the index: an entry and its hash; none when free.
  struct Case {
    uint64_t Hachage = 0;
    Client* Entree = nullptr;
  };
  core::TDateTime DureeQuarantaine() const;
  // The half-life of a score, and the least time between two rewards.
  core::TDateTime PeriodeDecroissance() const;
  // Brings the score down by the halvings due since its period began.
  void Decroitre(Client& AClient, core::TDateTime AMaintenant) const;
  bool Expire(const Client& AClient, core::TDateTime AMaintenant) const;
  void Vu(Client& AClient, core::TDateTime AMaintenant);
  void NoterChangement(const core::String& AAdresse, bool AJournalise);
  // True when read; else reports why.
  bool Lu(const core::String& AErreur) const;
  void Retirer(Client& AClient);
  // The index: open addressing, linear probing, a power of two of slots kept
  // at most half full. Every request looks its address up there.
  Client* Trouver(core::StringView AAdresse) const;
  // By the address's code units and their hash: char16_t, or char for the
  // bytes of an ASCII text.
  template <typename C>
  Client* Trouver(const C* AUnites, size_t ANombre, uint64_t AHachage) const;
  void Indexer(Client& AClient);
  void Desindexer(const Client& AClient);
  // Never scored nor quarantined: loopback and the privileged addresses.
  bool Exempte(core::StringView AAdresse) const;

  // The entries, least recently seen first: each stays where it is while
  // it is on the list, so the index points at it.
  std::list<Client> FRecence;
  std::vector<Case> FIndex;
  HachageAdresse FHachage;
  // Addresses changed since the last write, each with whether the journal
  // held a state of it then.
  std::unordered_map<core::String, bool> FChangees;
  bool FVidee = false;  // emptied since the last write
  TKxServeurHttp* FServeur;
  std::filesystem::path FDossier;
  bool FModifie = false;
  core::TDateTime FDerniereEcriture = 0;  // 0: never written
};

// The product's black list: one per process, made with the HTTP server.
class TVlqHttpBlackListServeurHttp : public TBlackListServeurHttp {
 public:
  using TBlackListServeurHttp::TBlackListServeurHttp;
  static TVlqHttpBlackListServeurHttp* Instance();
  static TVlqHttpBlackListServeurHttp& Creer(TKxServeurHttp* AServeur);
  static void Liberer();
};

}  // namespace webserver

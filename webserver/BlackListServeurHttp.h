#pragma once
// The address black list: every client (its address as reported through a
// trusted proxy) keeps a score moved by the sanction or reward of each access
// event; past the threshold it is quarantined for a while and only gets the
// black-list page. Privileged addresses are never black-listed; forbidden ones
// always are. Until the operator sets the privileged list, the loopback
// addresses are the privileged ones, so that no operator locks the local
// machine out of its own administration pages. Address lists are read from the data folder:
// "AdressesPrivilegiees.txt", "AdressesProxyCASAutorisees.txt",
// "listedeproxy.txt" and "AdresseXForwardedFor.txt" (proxies whose
// X-Forwarded-For is believed: both proxy files feed the server's list).
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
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
  core::Integer Score(core::StringView AAdresse) const;
  bool EstPrivilegiee(core::StringView AAdresse) const;

  // The administration page listing the current black list.
  core::String ComposerPageBlackListEnCours() const;
  // The page a black-listed client gets (403).
  virtual void ComposerPageBlackList(TReponseHttp& AReponse) const;

  // True when the list changed since its last write and that write is a
  // minute old: the write embeds every open session, and an attacker's
  // every refused call must not cost one.
  bool NecessaireEnregistrerEvenementSurDisque() const;
  // Writes the black list and the open sessions' text to the "Blacklist" journal.
  void EnregistrementEvenementSurDisque(core::StringView ASessionsOuvertes);

  void SetDossier(const std::filesystem::path& ADossier) { FDossier = ADossier; }
  TKxServeurHttp* Serveur() const { return FServeur; }
  void LireAdressesPrivilegiees();
  void LireAdressesProxy();
  // From the CAS relay settings (FGetIPProxyCASAutorisees) and the file.
  void LireAdressesProxyCAsAutorisees();

  // The quarantine's length when none is set (0 or less).
  static constexpr core::Integer kDureeQuarantaineParDefaut = 30;  // minutes
  bool FQuarantaineIPSuspecte = true;
  core::Integer FDureeQuarantaineIPSuspecte = kDureeQuarantaineParDefaut;  // minutes
  core::Integer FSeuilQuarantaine = 10;
  TListeAdresses FAdressesInterdites;
  TListeAdresses FAdressesPrivilegiees;
  TListeAdresses FAdressesProxy;
  TListeAdresses FAdressesProxyCAS;
  std::function<std::vector<core::String>()> FGetIPProxyCASAutorisees;
  TJournalHttp* FJournal = nullptr;  // the "Blacklist" journal, not owned

 protected:
  struct Client {
    core::Integer Score = 0;
    core::TDateTime FinQuarantaine = 0;
    core::Integer NbEvenements = 0;
    core::TDateTime Dernier = 0;
  };
  std::map<core::String, Client> FClients;

 private:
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

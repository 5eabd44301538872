#pragma once
// The whole road on loopback: the simulated database server with the demo
// school, in this process on the main loop, and the web server program
// started as README's run command starts it (installed with the super-user's
// password, then run as a service with its own system root, data folder and
// settings naming the published port, the server's port and its link key).
// The students' space is published besides the defaults.
//
// A client runs on its own thread (Client) while the main thread serves the
// simulated server, so that the program's calls to it are answered. Every
// wait is bounded. Journals are read once the program has stopped.
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/Texte.h"
#include "tests/lien/BancLien.h"

namespace tests::route {

// A number as decimal text, as the answers write idents and kinds.
inline core::String Texte(uint64_t AValeur) { return platform::U16(std::to_string(AValeur)); }

// The demo account of a space, from the credentials file beside the demo base.
struct TCompteDemo {
  core::String Login, MotDePasse;
};
// The account of a space ("parent", "eleve", "professeur", "personnel") in a
// demo base's credentials file; empty when it has none.
TCompteDemo LireCompteDemo(const std::filesystem::path& AIdentifiants, const std::string& AEspace);

class TBancRoute {
 public:
  // AProgramme: the web server program; AElevesDemo: the size of the demo
  // school the simulated server generates (60: two levels, no third year).
  TBancRoute(std::filesystem::path ADossier, std::filesystem::path ASource, std::filesystem::path AProgramme,
             core::Cardinal AElevesDemo = 60);
  ~TBancRoute();

  // More sections of the settings file, written by Demarrer.
  void SetSectionsParametres(std::string AXml) { FSectionsParametres = std::move(AXml); }
  // More children of the settings' "PUBLIER" ("<ENTREPRISE>1</ENTREPRISE>"...).
  void SetEspacesPublies(std::string AXml) { FEspacesPublies = std::move(AXml); }
  // Both servers up and the base published; false with AErreur.
  // APublication: more children of the settings' "PARAMETRESPUBLICATION".
  bool Demarrer(std::string& AErreur, const std::string& APublication = "");
  // SIGTERM, then waits for the program's end (its journals are then written).
  bool ArreterServeurWeb();

  // Runs AClient on another thread while this one serves; false when it
  // did not end within ADelai.
  bool Client(const std::function<void()>& AClient, std::chrono::seconds ADelai = std::chrono::seconds(120));
  // Serves until AFait or ADelai.
  bool Attendre(const std::function<bool()>& AFait, std::chrono::milliseconds ADelai);

  uint16_t PortHttp() const { return FPortHttp; }
  tools::serveurbd::TServeurBaseDonneesSimule& Serveur() const { return FLien.Serveur(); }
  // "parent", "eleve", "professeur", "personnel".
  TCompteDemo Compte(const std::string& AEspace) const;
  // Every journal file of the program whose name holds ANom, concatenated.
  std::string Journal(const std::string& ANom) const;
  std::string SortieProgramme() const;

 private:
  pid_t Lancer(const std::vector<std::string>& AArguments, const std::filesystem::path& ASortie);
  bool AttendreFin(pid_t APid, std::chrono::seconds ADelai, int& AStatut);

  std::filesystem::path FDossier, FProgramme;
  std::string FSectionsParametres, FEspacesPublies;
  tests::lien::TBancLien FLien;
  uint16_t FPortHttp = 0;
  pid_t FPid = -1;
};

}  // namespace tests::route

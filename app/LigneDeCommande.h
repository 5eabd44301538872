#pragma once
// The program's command line. A switch is its name after a dash or a slash
// ("-install", "/install"; "--once" is the switch "once"), compared ignoring
// ASCII case; its value is the next argument. Nothing after "--" is a switch.
//
// What the program does with it (AnalyserLigneDeCommande):
//   install [-sprpass P] [-adrsrv A] [-portsrv N] [-portsoap N] [-traceapplication L]
//       writes the service's settings and its systemd unit, then ends;
//   uninstall          removes the unit, then ends;
//   svc                runs as the service (systemd starts "-svc");
//   traceapplication L the application trace's level, 0 to switch it off;
//   A N                exactly two plain arguments: the database server's
//                      address and TCP port;
//   once               one loop turn, then the program ends (for tests);
//   donnees D          the data folder.
// Anything else is a usage error (exit status 2), never a silent default.
#include <optional>
#include <string>
#include <vector>

#include "core/Types.h"

namespace app {

class TCmdLine {
 public:
  TCmdLine() = default;
  explicit TCmdLine(std::vector<core::String> AArguments) : FArguments(std::move(AArguments)) {}
  // argv without the program's name.
  static TCmdLine DepuisArgv(int argc, const char* const* argv);

  // True when the switch is there; AValeur gets the next argument, or the
  // empty text when there is none or it is itself a switch or "--".
  bool ValeurParam(core::StringView ANom, core::String& AValeur) const;
  bool ValeurParam(core::StringView ANom) const;
  // True when the switch is there and a value follows it.
  bool ValeurParamPresente(core::StringView ANom, core::String& AValeur) const;
  // Arguments that are neither switches nor the values of the switches that
  // take one (ASwitchesAValeur).
  std::vector<core::String> ArgumentsLibres(const std::vector<core::String>& ASwitchesAValeur) const;
  // Switches present that are not in AConnus.
  std::vector<core::String> SwitchesInconnus(const std::vector<core::String>& AConnus) const;
  const std::vector<core::String>& Arguments() const { return FArguments; }

  // The switch name of an argument, or nothing when it is a plain argument.
  static std::optional<core::String> NomSwitch(core::StringView AArgument);

 private:
  // Index of the switch, -1 when absent (switches after "--" are not seen).
  int Position(core::StringView ANom) const;
  int FinSwitches() const;
  std::vector<core::String> FArguments;
};

enum class TypeActionLigneDeCommande { ALC_Lancer, ALC_Installer, ALC_Desinstaller, ALC_Service, ALC_Erreur };

struct TypeLigneDeCommande {
  TypeActionLigneDeCommande Action = TypeActionLigneDeCommande::ALC_Lancer;
  // Each of these is set only when the command line gives it.
  std::optional<core::String> AdresseServeur;
  std::optional<core::String> PortServeur;
  std::optional<core::String> PortSoap;
  std::optional<core::String> MotDePasseSPR;  // never written to a journal
  std::optional<core::String> TraceApplication;
  std::optional<core::String> RepertoireDonnees;
  bool UnSeulTour = false;
  core::String Erreur;  // for ALC_Erreur: what is wrong, for the user

  static constexpr int CodeSortieUsage = 2;
};

TypeLigneDeCommande AnalyserLigneDeCommande(const TCmdLine& ALigne);
// Blanks the value of a secret switch in argv, so that the process list no
// longer shows it once it has been read.
void MasquerValeurDansArgv(int argc, char** argv, core::StringView ANomSwitch);

// The usage text printed with a usage error.
core::String TexteUsage();

}  // namespace app

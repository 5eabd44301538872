#pragma once
// Language change and resource modules.
//
// A "module" of the process is a source of resources known by a handle: the
// program itself (kModuleProgramme), whose resources are compiled in, and the
// language modules, data files installed with the program (under langues/)
// and loaded on demand. A language module file is the UTF-8 text of its
// "CHAINES" table: <chaine cle="Key">text</chaine> entries.
//
// "Config.lng", in the program's folder (Windows-1252 text, one key=value per
// line), says which module file serves which locale:
//   fr-FR=langues/francais.lng   for one locale (language-country)
//   fr=...                       for every country of a language
//   Defaut=...                   for any locale
//   CheminMiseAJour=<folder>     where newer module files can be copied from
//   MenuChangementDeLangue=Visible
// The first line whose key matches one of the candidates decides; its file
// must lie inside the program's folder (no absolute path, no ".."). It is read
// once per process (ReinitialiserConfiguration starts over, for tests).
//
// Each process module has a resource module attached (the language module or
// itself); TChangementDeLangue loads a module, lets the registered
// notifiables veto or follow the change and attaches it to every module. Not
// meant to run concurrently; the module registry itself is locked.
// TModuleDeRessources, which holds a path, is in core/ModuleDeRessources.h.
#include <optional>
#include <string>
#include <vector>

#include "core/DeclarationChemin.h"
#include "core/ObjetInterfacable.h"
#include "core/Types.h"

namespace core {

using THandleModule = Cardinal;  // 0: none
inline constexpr THandleModule kModuleProgramme = 1;

struct INotifiableChangementDeLangue : virtual IInterface {
  static constexpr TGUID IID = GuidDe("{6A839580-0498-4E00-B216-1882F1485993}");
  // Prepares for the new module; false vetoes the change.
  virtual bool ChangementDeLanguePossible(THandleModule AModule) = 0;
  virtual void EffectuerChangementDeLangue(THandleModule AModule) = 0;
};

// The modules of the process and the loaded language modules.
class TModulesProcessus {
 public:
  // Process modules, in the run-time's order: the program first.
  static std::vector<THandleModule> Modules();
  // Adds a process module with compiled-in resources (name -> bytes); tests
  // and extension libraries use it.
  static THandleModule AjouterModule(const String& ANomFichier,
                                     std::vector<std::pair<std::string, std::string>> ARessources);
  static String NomFichier(THandleModule AModule);
  // The resource module attached to a process module (itself when none).
  static THandleModule RessourceModule(THandleModule AModule);
  static void SetRessourceModule(THandleModule AModule, THandleModule ARessources);
  // The bytes of a named resource ("CHAINES", "DRC") of any module.
  static std::optional<std::string> Ressource(THandleModule AModule, const std::string& ANom);
  // Replaces (or with nullopt removes) a compiled-in resource of a process module.
  static void DefinirRessource(THandleModule AModule, const std::string& ANom, std::optional<std::string> AOctets);

  // Loads a language module file as data; the same file again gives the same
  // handle and one more reference. 0 when the file cannot be read.
  static THandleModule ChargerModuleDonnees(const std::filesystem::path& AFichier);
  static void LibererModule(THandleModule AModule);
  static Integer NombreReferences(THandleModule AModule);  // 0 when not loaded

  // Forgets the language modules and the added modules, detaches everything
  // (tests).
  static void Reinitialiser();
};

class TChangementDeLangue {
 public:
  static bool EnregistrerNotifiable(INotifiableChangementDeLangue* ANotifiable);
  static bool DesenregistrerNotifiable(INotifiableChangementDeLangue* ANotifiable);
  static bool MenuChangementDeLangueAutorise();
  // A module file: an absolute path, or a name relative to the program's
  // folder (which must stay inside it).
  static bool ChargerModuleDeRessources(const String& AFichierRessources);
  // A locale: Windows identifier (0 for the user's default, from the
  // environment's LC_ALL / LC_MESSAGES / LANG).
  static bool ChargerModuleDeRessources(Cardinal ALocale);
  // A locale by name, "fr-FR".
  static bool ChargerModuleDeRessourcesPourLocale(const String& ALocale);

  // The module file Config.lng names for a locale, or empty.
  static String FichierModulePourLocale(const String& ALocale);
  // "fr-FR" for 0x040C; the user's default for 0; empty when unknown.
  static String NomLocale(Cardinal ALocale);

  static std::filesystem::path DossierProgramme();
  static void DefinirDossierProgramme(const std::filesystem::path& ADossier);
  static void ReinitialiserConfiguration();
};

// MD5 of a whole file in 32 upper-case hexadecimal digits, read in pieces of
// 102400 bytes; empty when the file cannot be read.
String CalculerMd5Fichier(const std::filesystem::path& AFichier);

}  // namespace core

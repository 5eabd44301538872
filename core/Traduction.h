#pragma once
// The translation dictionary: the process-wide table answering, in the
// current language, a text by key ("VlqHttp.Erreur.NonPublie.Titre") or a
// resource string by number and module.
//
// It is filled from the "CHAINES" table of the resource module attached to
// the program (the language module when one is loaded), then the program's
// compiled-in keyed defaults, then the "DRC" maps of every module of the
// process; the first text of a key wins, so a language module's text beats
// the compiled-in one. Keys are unique ignoring case. It follows language
// changes as a notifiable of TChangementDeLangue.
//
// Every operation takes one process-wide re-entrant lock; a key or number the
// dictionary does not know gives the empty string.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Langue.h"
#include "core/ObjetInterfacable.h"
#include "core/Types.h"

namespace core {

struct TypeTraduction {
  String Cle;
  Integer IdRessource = 0;   // 0: known by key only
  THandleModule Module = 0;  // 0: known by key only
  String Valeur;
};

struct TypeCleParIdRessourceEtModule {
  Integer IdRessource;
  Cardinal Module;
};

// Translations numbered from 1 (articles) with a case-insensitive key index
// and a (number, module) index. Takes no lock.
class TTableTraductions {
 public:
  // False, and nothing changes, when the key exists ignoring case.
  bool CreerTraduction(const String& ACle, Integer AIdRessource, THandleModule AModule, const String& AValeur);
  bool ModifierTraduction(TypeTraduction& ATraduction, Integer AIdRessource, THandleModule AModule);
  TypeTraduction* ChercherTraduction(const String& ACle);
  TypeTraduction* ChercherTraduction(Integer AIdRessource, THandleModule AModule);
  Integer NombreTraductions() const { return static_cast<Integer>(FArticles.size()); }

  // Reads a "CHAINES" text (UTF-8): <chaine ... cle="Key">text</chaine>.
  void ChargerChaines(std::string_view AOctets);
  // Reads a compiler's map for a module (already decoded). A number that is
  // not one raises EConvertError.
  void AnalyserCarte(StringView ACarte, THandleModule AModule);

 private:
  static uint64_t CleNumero(Integer AIdRessource, THandleModule AModule) {
    return (uint64_t(static_cast<uint32_t>(AIdRessource)) << 32) | AModule;
  }
  std::vector<TypeTraduction> FArticles;
  std::unordered_map<std::string, size_t> FDictParCle;  // case-folded key -> index
  std::unordered_map<uint64_t, size_t> FDictParIdRessource;
};

class TDictionnaire : public TObjetInterfacable, public virtual INotifiableChangementDeLangue {
 public:
  TDictionnaire();
  ~TDictionnaire() override;

  // Singleton access: Acceder counts one more holder (building the dictionary
  // when there is none), Liberer one less.
  static TDictionnaire* Acceder();
  static void Liberer();
  // At program end: the dictionary is freed once nobody holds it; a later
  // lookup builds a fresh one and frees it again on release.
  static void PasserEnModePostFinalisation();
  static bool Existe();
  // Frees the dictionary and clears the flag (tests).
  static void Reinitialiser();

  String AccederChaineUnicode(const String& ACle);
  String AccederChaineUnicode(Integer AIdRessource, THandleModule AModule);
  THandleModule Module() const { return FModule; }

  bool ChangementDeLanguePossible(THandleModule AModule) override;
  void EffectuerChangementDeLangue(THandleModule AModule) override;

 protected:
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;

 private:
  std::unique_ptr<TTableTraductions> NouvelleTable(THandleModule AModule, bool AExigerTraductions);
  void Remplir();

  std::unique_ptr<TTableTraductions> FTraductions;
  std::unique_ptr<TTableTraductions> FNouvellesTraductions;
  THandleModule FModule = 0;
  THandleModule FNouveauModule = 0;
  bool FEnregistre = false;
};

String Traduire(const String& ACle);
String TraduireRessource(Integer AIdRessource, THandleModule AModule);
// False when the program's own marker string cannot be found: the shell then
// stops with "Installation incorrecte : impossible de charger le module de
// ressources.".
bool ModuleDeRessourcesCharge();

}  // namespace core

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

// Cle and Valeur point into the table's own text store: valid as long as the
// table lives.
struct TypeTraduction {
  StringView Cle;
  Integer IdRessource = 0;   // 0: known by key only
  THandleModule Module = 0;  // 0: known by key only
  StringView Valeur;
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
  // Gives back the spare room of the articles once the table is filled.
  void Ajuster();

  // Reads a "CHAINES" text (UTF-8): <chaine ... cle="Key">text</chaine>.
  void ChargerChaines(std::string_view AOctets);
  // Reads a compiler's map for a module (already decoded). A number that is
  // not one raises EConvertError.
  void AnalyserCarte(StringView ACarte, THandleModule AModule);

 private:
  // An open-addressing set of article indices (stored plus one, 0 free),
  // hashed on what the article holds: four bytes a slot, no node.
  class TIndexArticles {
   public:
    template <class Egal>
    uint32_t* Trouver(uint64_t AHash, Egal AEgal);
    template <class Hacher>
    void Ajouter(uint64_t AHash, uint32_t AArticle, Hacher AHacher);
    template <class Hacher>
    void Enlever(uint32_t* ACase, Hacher AHacher);

   private:
    std::vector<uint32_t> FCases;
    size_t FNombre = 0;
  };

  static uint64_t CleNumero(Integer AIdRessource, THandleModule AModule) {
    return (uint64_t(static_cast<uint32_t>(AIdRessource)) << 32) | AModule;
  }
  // Where ChercherTraduction(ACle) finds the key's article, given the
  // key's hash as a simple one; ASimple receives whether the key is one, and
  // APli the collation key when it had to be made.
  TypeTraduction* ChercherParCle(StringView ACle, uint64_t AHashSimple, bool* ASimple, std::string* APli);
  StringView Stocker(StringView ATexte);
  uint64_t HashNumeroArticle(uint32_t AArticle) const;
  void IndexerPliSimple(uint32_t AArticle, const std::string& APli);

  std::vector<TypeTraduction> FArticles;
  // Texts in blocks that never move, so the articles' views stay valid.
  std::vector<std::unique_ptr<char16_t[]>> FBlocs;
  size_t FLibreDansBloc = 0;
  char16_t* FSuite = nullptr;
  // Keys made of ASCII letters, digits, '_' and '.', or empty: the usual
  // ones. For them the collation's case-free equality is ASCII case-free
  // equality, hashed and compared without making a collation key.
  TIndexArticles FParCleSimple;
  size_t FClesSimples = 0;
  // Any other key by its collation key. The simple keys by the hash of
  // theirs, made only once another key has been asked for (a candidate's
  // collation key is made again to compare).
  std::unordered_map<std::string, uint32_t> FParPliAutre;
  TIndexArticles FParPliSimple;
  std::vector<uint64_t> FHashPlis;  // by article, simple ones only
  bool FPlisSimplesFaits = false;
  TIndexArticles FParNumero;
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

// A hash equal for two texts equal but for the case of ASCII letters, four
// characters a step (a few other characters hash alike: equality is the
// caller's); AGraine tells uses apart.
uint64_t HashSansCasseAscii(StringView ATexte, uint64_t AGraine = 0);

String Traduire(const String& ACle);
String TraduireRessource(Integer AIdRessource, THandleModule AModule);
// False when the program's own marker string cannot be found: the shell then
// stops with "Installation incorrecte : impossible de charger le module de
// ressources.".
bool ModuleDeRessourcesCharge();

}  // namespace core

#pragma once
// Resource strings. Every text the program shows is either a resource string
// (a number and a compiled-in text declared by its module, named
// "<Module>_<Name>") or a text by key. Both are looked up in the translation
// dictionary, so a language module can replace them; the compiled-in texts
// are the defaults.
//
// The run-time's resource loaders are not patched here: code asks for its
// resource strings through LoadResStringModifiee (or ChargerChaine) directly.
// The compiled-in texts of the program module form its "DRC" map, written in
// the resource compiler's format ("#define Name 12345" lines, then a
// STRINGTABLE of TAB Name "," TAB "C-escaped text"), and its keyed defaults
// form its "CHAINES" table.
#include <vector>

#include "core/Langue.h"
#include "core/Types.h"

namespace core {

struct TRessourceChaine {
  THandleModule Module;
  Integer Ident;          // five digits, unique within the module
  const char16_t* Nom;    // "<Module>_<Name>"
  const char16_t* Texte;  // compiled-in text
};

// Declares a compiled-in resource string of the program (at namespace scope:
// `const TRessourceChaine RS_X = DeclarerRessourceChaine({...});`).
const TRessourceChaine& DeclarerRessourceChaine(const TRessourceChaine& ARessource);
// Declares the compiled-in text of a key.
bool DeclarerTexteParDefaut(const char16_t* ACle, const char16_t* ATexte);

// The program module's map and default table, from the declarations.
std::string CarteRessourcesProgramme();   // Windows-1252 bytes
std::string ChainesParDefautProgramme();  // UTF-8 bytes

// Runs once per process before the first resource lookup: publishes the
// program's compiled-in resources and loads the language module of the
// user's locale (LoadResourceModuleModifiee). ReinitialiserRessources lets a
// test start over.
void AssurerModulesRessources();
void ReinitialiserRessources();

// Loads the module of the user's default locale, then answers the resource
// module recorded for the process module whose file name is ANomModule
// exactly, or 0.
THandleModule LoadResourceModuleModifiee(const String& ANomModule);
// The dictionary's text for the string; while another lookup is in progress
// (re-entrant use), the module's own compiled-in text, at most 4096 characters.
String LoadResStringModifiee(const TRessourceChaine& ARessource);
// For the program's own messages: the compiled-in text when the dictionary
// has none, so that a message is never blank.
String ChargerChaine(const TRessourceChaine& ARessource);
// The first module of the process whose own table holds the number, at most
// 1024 characters; empty when none has it.
String LoadStrModifiee(Integer AIdent);
String FmtLoadStrModifiee(Integer AIdent, const std::vector<String>& AArguments);

// The run-time's Format for the forms the texts use: "%s", "%d" and indexed
// "%0:s", "%1:d"; "%%" gives "%". Arguments come as text.
String FormaterTexte(StringView AModele, const std::vector<String>& AArguments);

}  // namespace core

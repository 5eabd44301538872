#pragma once
// The process-wide diagnostic options read by several layers, each declared
// with its name and description so that an options editor can list and
// change them by name.
#include <vector>

#include "core/Types.h"

namespace core {

enum class TypeOptionAssert { cAssertStd, cAssertAsmInt3, cAssertDialogue };

struct TypeOptionsLibrairies {
  bool debug = false;
  struct {
    bool actif = false;
  } trace;
  struct {
    bool debugxi = false;
    bool decalagenumeros = false;
    bool verifximodifie = false;
    bool verifindexes = false;
    bool IgnoreCheckCurrent = true;
  } xi;
  struct {
    TypeOptionAssert asm_int_3 = TypeOptionAssert::cAssertStd;
  } assertions;
  struct {
    bool affichageTrace = false;
  } netbase;
  struct {
    bool tracer = false;
    bool tracerpileappel = false;
    Integer profondeurpileappels = -1;
  } resultatbase;
  struct {
    bool desactiverfiltrefichiers = false;
  } serveurhttp;
  struct {
    Cardinal TaillePaquetsFlux = 64;  // in units of 1024 bytes
    Cardinal TraceChargementBase = 0;
  } reseau;
};

// The process-wide record, filled with the defaults; read without lock.
TypeOptionsLibrairies& OptionsLibrairies();
// Back to the defaults (tests).
void ReinitialiserOptionsLibrairies();

enum class TypeGenreOption { Booleen, Entier, Cardinal, OptionAssert };

// One declared option: its name as the editor knows it ("xi.verifindexes"),
// its description, and where it lives in a record.
struct DeclOption {
  String FNom;
  String FDescr;
  TypeGenreOption FGenre;
  void* (*FChamp)(TypeOptionsLibrairies&);

  // The value as text ("True"/"False", a number, or the assertion mode's name).
  String Lire(TypeOptionsLibrairies& AOptions) const;
  // False (and nothing changed) when the text is not a value of the option.
  bool Ecrire(TypeOptionsLibrairies& AOptions, StringView AValeur) const;
};

// Every option, in declaration order.
const std::vector<DeclOption>& DeclarationsOptions();
// The option of that name, or nullptr.
const DeclOption* ChercherOption(StringView ANom);

}  // namespace core

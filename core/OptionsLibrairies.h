#pragma once
// The process-wide diagnostic options read by several layers. Each field
// that is an option carries its description in the record's declaration
// block (OptionsLibrairies.cpp), which the option wrappers read through the
// type description: a nested record's options get dotted paths
// ("xi.verifindexes").
#include <cstdint>

#include "core/Types.h"

namespace core {

class TDescriptionType;

enum class TypeOptionAssert : uint8_t { cAssertStd, cAssertAsmInt3, cAssertDialogue };

struct TypeOptionsLibrairiesTrace {
  bool actif = false;
};
struct TypeOptionsLibrairiesXi {
  bool debugxi = false;
  bool decalagenumeros = false;
  bool verifximodifie = false;
  bool verifindexes = false;
  bool IgnoreCheckCurrent = true;
};
struct TypeOptionsLibrairiesAssertions {
  TypeOptionAssert asm_int_3 = TypeOptionAssert::cAssertStd;
};
struct TypeOptionsLibrairiesNetBase {
  bool affichageTrace = false;
};
struct TypeOptionsLibrairiesResultatBase {
  bool tracer = false;
  bool tracerpileappel = false;
  Integer profondeurpileappels = -1;
};
struct TypeOptionsLibrairiesServeurHttp {
  bool desactiverfiltrefichiers = false;
};
struct TypeOptionsLibrairiesReseau {
  Cardinal TaillePaquetsFlux = 64;  // in units of 1024 bytes
  Cardinal TraceChargementBase = 0;
};

// Option set "Options Librairies".
struct TypeOptionsLibrairies {
  bool debug = false;
  TypeOptionsLibrairiesTrace trace;
  TypeOptionsLibrairiesXi xi;
  TypeOptionsLibrairiesAssertions assertions;
  TypeOptionsLibrairiesNetBase netbase;
  TypeOptionsLibrairiesResultatBase resultatbase;
  TypeOptionsLibrairiesServeurHttp serveurhttp;
  TypeOptionsLibrairiesReseau reseau;
};

// The process-wide record, filled with the defaults; read without lock.
TypeOptionsLibrairies& OptionsLibrairies();
const TypeOptionsLibrairies& OptionsLibrairiesParDefaut();
// Back to the defaults (tests).
void ReinitialiserOptionsLibrairies();
// The record's fields with their option attributes.
const TDescriptionType& DescriptionDeOptions(TypeOptionsLibrairies*);

}  // namespace core

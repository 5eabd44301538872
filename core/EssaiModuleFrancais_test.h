#pragma once
// The French module of the source tree ($QUORVEL_SOURCE/langues/francais.lng)
// as the program's language module while the object lives, for tests that
// check texts taken by key. Without QUORVEL_SOURCE nothing is loaded and
// Charge stays false.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "core/Langue.h"
#include "core/Traduction.h"

namespace core::essai {

class TModuleFrancais {
 public:
  TModuleFrancais() {
    const char* source = std::getenv("QUORVEL_SOURCE");
    if (!source) return;
    std::ifstream f(std::string(source) + "/langues/francais.lng", std::ios::binary);
    std::ostringstream o;
    o << f.rdbuf();
    const THandleModule m = TModulesProcessus::AjouterModule(u"francais.lng", {{"CHAINES", o.str()}});
    TModulesProcessus::SetRessourceModule(kModuleProgramme, m);
    TDictionnaire::Reinitialiser();
    Charge = true;
  }
  ~TModuleFrancais() {
    TModulesProcessus::SetRessourceModule(kModuleProgramme, kModuleProgramme);
    TDictionnaire::Reinitialiser();
  }
  TModuleFrancais(const TModuleFrancais&) = delete;
  TModuleFrancais& operator=(const TModuleFrancais&) = delete;
  bool Charge = false;
};

}  // namespace core::essai

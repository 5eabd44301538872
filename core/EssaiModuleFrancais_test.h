#pragma once
// What tests share that read the program's texts: the French language
// module of the source tree ($QUORVEL_SOURCE) as the program's resource
// module while the object lives. Charge is false without the variable or
// the file.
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
    Charge = !o.str().empty();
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

#pragma once
// A language module holding the given texts ("<chaine cle=...>" lines),
// installed as the program's resources for the scope's length; the
// dictionary is rebuilt on entry and on exit.
#include <string>

#include "core/Langue.h"
#include "core/Traduction.h"

namespace business::people::essai {

class TModuleLangue {
 public:
  explicit TModuleLangue(const std::string& AChaines) {
    const std::string chaines = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<chaines>\r\n" + AChaines + "</chaines>\r\n";
    const core::THandleModule m = core::TModulesProcessus::AjouterModule(u"essai.lng", {{"CHAINES", chaines}});
    core::TModulesProcessus::SetRessourceModule(core::kModuleProgramme, m);
    core::TDictionnaire::Reinitialiser();
  }
  ~TModuleLangue() {
    core::TModulesProcessus::SetRessourceModule(core::kModuleProgramme, core::kModuleProgramme);
    core::TDictionnaire::Reinitialiser();
  }
  TModuleLangue(const TModuleLangue&) = delete;
  TModuleLangue& operator=(const TModuleLangue&) = delete;
};

// The French texts of the media the tests name.
inline const std::string kTextesMedias =
    "<chaine cle=\"VlqActionDeSuiviTelephone\">Téléphone</chaine>\r\n"
    "<chaine cle=\"VlqActionDeSuiviCourrier\">Courrier</chaine>\r\n"
    "<chaine cle=\"VlqActionDeSuiviSMS\">SMS</chaine>\r\n";

}  // namespace business::people::essai

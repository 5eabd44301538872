// The bodies of the language module of the tests, compiled once per test
// binary.
#include "business/people/EssaiLangue_test.h"

namespace business::people::essai {

const std::string kTextesMedias =
    "<chaine cle=\"VlqActionDeSuiviTelephone\">Téléphone</chaine>\r\n"
    "<chaine cle=\"VlqActionDeSuiviCourrier\">Courrier</chaine>\r\n"
    "<chaine cle=\"VlqActionDeSuiviSMS\">SMS</chaine>\r\n";

TModuleLangue::TModuleLangue(const std::string& AChaines) {
  const std::string chaines =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<chaines>\r\n" + AChaines + "</chaines>\r\n";
  const core::THandleModule m = core::TModulesProcessus::AjouterModule(u"essai.lng", {{"CHAINES", chaines}});
  core::TModulesProcessus::SetRessourceModule(core::kModuleProgramme, m);
  core::TDictionnaire::Reinitialiser();
}

TModuleLangue::~TModuleLangue() {
  core::TModulesProcessus::SetRessourceModule(core::kModuleProgramme, core::kModuleProgramme);
  core::TDictionnaire::Reinitialiser();
}

}  // namespace business::people::essai

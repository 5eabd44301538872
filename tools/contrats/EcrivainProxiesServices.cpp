#include "EcrivainProxiesServices.h"
#include "EcritureSortie.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace proxiesservices {

namespace {

std::string SansI(const std::string& n) { return n.size() > 1 && n[0] == 'I' ? n.substr(1) : n; }

using sortie::EcrireSiChange;

}  // namespace

void EcrireProxiesServices(const std::vector<Contrat>& AContrats, const std::string& ASortie) {
  std::filesystem::create_directories(ASortie + "/services/shared");
  std::ostringstream o;
  o << "// Generated from the contract schemas; do not edit.\n"
       "#include \"model/contracts/Contrats.h\"\n#include \"services/shared/DefinitionProxies.h\"\n\n"
       "namespace services::shared {\n\nusing namespace model::contracts;\n\nnamespace {\n\n";
  for (auto& c : AContrats) {
    if (c.Locales.empty()) continue;
    o << "constexpr core::TGUID kLocales_" << c.Nom << "[] = {";
    for (size_t i = 0; i < c.Locales.size(); ++i) o << (i ? ", " : "") << "kGuid" << SansI(c.Locales[i].first);
    o << "};\n";
  }
  o << "\nconstexpr TDefinitionProxiesContrat kDefinitions[] = {\n";
  for (auto& c : AContrats) {
    const std::string locales = c.Locales.empty() ? "{}" : "kLocales_" + c.Nom;
    o << "    {" << c.Nom << "::IID, " << locales << ", " << (c.ProxyRecense ? "true" : "false") << "},\n";
  }
  o << "};\n\n}  // namespace\n\n"
       "std::span<const TDefinitionProxiesContrat> DefinitionsProxiesGenerees() { return kDefinitions; }\n\n"
       "}  // namespace services::shared\n";
  EcrireSiChange(ASortie + "/services/shared/DefinitionsProxiesGenerees.cpp", o.str());
}

}  // namespace proxiesservices

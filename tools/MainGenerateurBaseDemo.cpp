// Writes a demo school base: see tools/demobase/GenerateurBaseDemo.h. Prints
// the row count of each table and nothing else; bad arguments give the usage
// and exit status 2.
#include <cstdio>
#include <exception>
#include <iostream>

#include "platform/Texte.h"
#include "tools/demobase/GenerateurBaseDemo.h"

int main(int argc, char** argv) {
  std::string erreur;
  const auto options = demobase::LireOptions(std::vector<std::string>(argv + 1, argv + argc), erreur);
  if (!options) {
    std::cerr << "GenerateurBaseDemo: " << erreur << "\n" << demobase::Usage();
    return 2;
  }
  try {
    auto base = demobase::GenererBaseDemo(*options);
    demobase::EnregistrerBaseDemo(*base, *options);
    for (const auto& [table, lignes] : base->NombresDeLignes())
      std::cout << platform::U8(table) << "\t" << lignes << "\n";
  } catch (const std::exception& e) {
    std::cerr << "GenerateurBaseDemo: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

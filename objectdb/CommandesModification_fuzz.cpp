// Feeds arbitrary bytes, as the database server would send them, to the
// modification-command reader of a small base (two tables, a few records):
// a class name, then the command in request form. Only the two command
// classes are accepted. A command that does not read, or whose execution
// reports an error, must leave the tables exactly as they were.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

#include "objectdb/BaseReseauEssai_test.h"
#include "objectdb/Interlocuteurs.h"

using namespace objectdb;
using namespace objectdb::essai;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille) {
  TBaseEssai base;
  TNetBaseEssai net(base);
  for (Integer i = 0; i < 3; ++i) {
    TypeMatiere m;
    m.Libelle = u"M" + String(1, char16_t(u'a' + i));
    m.Coefficient = i;
    base.Matieres->CreerCS(m);
    TypeNote n;
    n.IdentMatiere = static_cast<Cardinal>(i + 1);
    n.Valeur = 10 + i;
    base.Notes->CreerCS(n);
  }
  const auto avant = Image(base);
  core::TMemoryStream flux(std::vector<uint8_t>(AData, AData + ATaille));
  auto f = net.Formateur(&flux);
  bool applique = false;
  try {
    auto ordre = LireOrdreAutorise(*f, core::TFSModeRequete::Format(),
                                   {TCommandeModificationArticle::ClasseStatique(),
                                    TCommandeModificationParametreBase::ClasseStatique()});
    auto r = ordre->Executer(TComportementLocal::Classe());
    applique = !r;
  } catch (const std::exception&) {
  }
  if (!applique && Image(base) != avant) __builtin_trap();
  return 0;
}

// The name a server sends with its base is a name, not a path: it stays
// under the folder it always resolved against, and a name that would leave
// it is refused before anything is read.
#include <gtest/gtest.h>

#include "core/EssaiResultat_test.h"
#include "formats/product/EssaiBaseVlq_test.h"
#include "platform/Fichiers.h"
#include "platform/Texte.h"

namespace formats::product::nom_base_recue_test {
namespace {

using essai::TBaseVlqEssai;

std::vector<uint8_t> FluxNomme(const String& ANom) {
  TBaseVlqEssai source;
  EXPECT_TRUE(core::essai::SansErreur(source.Net->CreerBaseMemoire(true)));
  essai::RemplirEcole(*source.Xi);
  auto f = essai::Formateur();
  f->WriteString(ANom);
  EXPECT_FALSE(source.Net->EcrireBase(f.get()));
  return essai::Octets(*f);
}

TEST(ReceivedBaseName, StaysUnderTheCurrentFolderOrIsRefusedBeforeAnythingIsRead) {
  const String dossier = platform::TFile::ExpandName(u".");
  struct Cas {
    const char16_t* nom;
    bool accepte;
  };
  const Cas cas[] = {
      {u"Collège Jean Moulin", true},
      {u"bases\\ECOLE", true},
      {u"../ECOLE", false},
      {u"bases/../../ECOLE", false},
      {u"/tmp/ECOLE", false},
      {u"\\\\serveur\\ECOLE", false},
      {u"C:\\ECOLE", false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(platform::U8(c.nom));
    TBaseVlqEssai r;
    auto lecture = essai::Flux(FluxNomme(c.nom));
    const TResultatBaseRecue lu = LireBaseRecue(*r.Net, *lecture);
    EXPECT_EQ(lu.Reussie(), c.accepte) << platform::U8(lu.Message);
    EXPECT_EQ(r.Net->GetEstChargee(), c.accepte);
    EXPECT_EQ(r.Xi->XiEleve()->NombreArticles(), c.accepte ? essai::kRangees : 0u);
    if (c.accepte) {
      EXPECT_TRUE(r.Net->NomBase().starts_with(dossier)) << platform::U8(r.Net->NomBase());
      EXPECT_EQ(r.Net->NomBase().find(u".."), String::npos);
    } else {
      EXPECT_EQ(lu.Message, u"Nom de base refusé : " + String(c.nom));
      EXPECT_TRUE(r.Net->NomBase().empty()) << platform::U8(r.Net->NomBase());
    }
  }
}

}  // namespace
}  // namespace formats::product::nom_base_recue_test

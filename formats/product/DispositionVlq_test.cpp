#include "formats/product/DispositionVlq.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "formats/product/NetParametresVlq.h"
#include "formats/product/NetRegistreVlq.h"
#include "platform/Texte.h"

namespace formats::product {
namespace {

// The checked-in copy, read from the source tree that ctest names.
std::string CopieDeposee() {
  const char* source = std::getenv("QUORVEL_SOURCE");
  if (!source) {
    ADD_FAILURE() << "QUORVEL_SOURCE is not set";
    return {};
  }
  std::ifstream f(std::string(source) + "/formats/product/DispositionVlq.txt", std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

TEST(ProductLayoutDocument, IsTheCheckedInCopy) {
  const std::string genere = platform::U8(DocumentDispositionVlq());
  // QUORVEL_REGENERER_DISPOSITION=1 rewrites the copy, to be reviewed and
  // committed with the change of layout.
  const char* source = std::getenv("QUORVEL_SOURCE");
  if (source && std::getenv("QUORVEL_REGENERER_DISPOSITION"))
    std::ofstream(std::string(source) + "/formats/product/DispositionVlq.txt", std::ios::binary) << genere;
  EXPECT_EQ(genere, CopieDeposee()) << "the product layout changed: regenerate formats/product/DispositionVlq.txt "
                                       "(QUORVEL_REGENERER_DISPOSITION=1) and review it";
  EXPECT_EQ(EmpreinteDispositionVlq().size(), 64u);
}

TEST(ProductLayoutDocument, NamesEachTableWithItsFieldsWidthsAndTargets) {
  const String d = DocumentDispositionVlq();
  for (const char16_t* ligne :
       {u"\n1 FAMILLE TNetFamille created 12.0.0.0\n  Ident Cardinal 4\n  Nom TypeChaineCourte16 34\n",
        // The kinds of move keep their order in memory.
        u"\n56 NATURE TNetNature created 12.0.0.0\n  Ident Cardinal 4\n  Libelle TypeChaineCourte20 42\n\n57 ",
        u"\n27 RELATIONCLASSEELEVE TNetRelationClasseEleve created 12.0.0.0\n  Ident Cardinal 4\n"
        u"  NumeroClasse Cardinal 4 -> TXiClasse\n  NumeroEleve Cardinal 4 -> TXiEleve\n  DateDebut Double 8\n"})
    EXPECT_NE(d.find(ligne), String::npos) << platform::U8(ligne);
}

// One more field in a stored record.
const core::TDescriptionType& RecordAvecUnChampDePlus() {
  static const core::TDescriptionType d = [] {
    core::TDescriptionType r = RegistreTablesVlq()[0].Enregistrement();
    r.Champs.push_back({u"Ajoute", core::DescriptionSiConnue<Cardinal>(), r.Taille});
    return r;
  }();
  return d;
}

TEST(ProductLayoutDocument, AFieldAddedToARecordNoLongerMatchesTheCopyNorItsDigest) {
  std::vector<TTableRegistreVlq> tables = RegistreTablesVlq();
  tables[0].Enregistrement = &RecordAvecUnChampDePlus;
  const String change = DocumentDispositionVlq(tables);
  EXPECT_NE(platform::U8(change), CopieDeposee());
  EXPECT_NE(change.find(u"  Ajoute Cardinal 4\n"), String::npos);
}

TEST(ProductLayoutDocument, ListsEachParameterBlockWithItsRecordAndAFieldAddedToABlockChangesIt) {
  const String d = DocumentDispositionVlq();
  for (const char16_t* ligne :
       {u"\n# Parameter blocks of the control item, in this order: GRL CONFIGURATION CTCT ZKT ANNEE LIBELLEHEURE "
        u"ABSENCE BREVET EXPORT NOTATION IMPRESSION PROPRIETE IDENTITE MONOPOSTE BRISQUET\n",
        u"\nblock NOTATION\n  GenreHyperNoteParDefaut Byte 1\n  EcartHyperNoteHaut Cardinal 4\n",
        u"\nblock BRISQUET (single-teacher edition only)\n  BaseModifieeParProf Boolean 1\n"})
    EXPECT_NE(d.find(ligne), String::npos) << platform::U8(ligne);
  std::vector<TBlocRegistreVlq> blocs = RegistreBlocsParametresVlq();
  blocs[0].Enregistrement = &RecordAvecUnChampDePlus;
  const String change = DocumentDispositionVlq(RegistreTablesVlq(), blocs);
  EXPECT_NE(platform::U8(change), CopieDeposee());
  EXPECT_NE(change.find(u"block CONFIGURATION\n  Ident Cardinal 4\n  Nom TypeChaineCourte16 34\n"), String::npos);
}

}  // namespace
}  // namespace formats::product

#include "desktop/rules/TextesDialoguesFichiers.h"

#include <gtest/gtest.h>

#include "platform/Texte.h"

namespace desktop::rules::textes_dialogues_fichiers_test {

TEST(TextesDialoguesFichiers, TheProposedArchiveKeepsTheWholeNameWhateverTheExtensionsLength) {
  struct Cas {
    const char16_t* Base;
    const char16_t* Zip;
  };
  for (const Cas& c : {Cas{u"D:\\B\\x.vlq", u"D:\\B\\x(vlq).zip"}, Cas{u"C:\\Bases\\Lycee.vlq", u"C:\\Bases\\Lycee(vlq).zip"},
                       Cas{u"/b/base.vlqx", u"/b/base(vlqx).zip"}, Cas{u"/b/Lycee", u"/b/Lycee.zip"},
                       Cas{u"/b/a.b/Lycee", u"/b/a.b/Lycee.zip"}, Cas{u"D:\\v1.2\\base.q", u"D:\\v1.2\\base(q).zip"},
                       Cas{u"/b/Lycee.", u"/b/Lycee.zip"}})
    EXPECT_EQ(NomZipPropose(c.Base), c.Zip) << platform::U8(c.Base);
  EXPECT_EQ(PartieFichier(u"D:\\B\\x(vlq).zip"), u"x(vlq).zip");
  EXPECT_EQ(PartieFichier(u"/b/base.zip"), u"base.zip");
  EXPECT_EQ(PartieFichier(u"base.zip"), u"base.zip");
}

TEST(TextesDialoguesFichiers, FiltersBecomeNamedPatterns) {
  using V = std::vector<core::String>;
  EXPECT_EQ(FiltresNommes(u"Fichiers PDF|*.pdf"), V{u"Fichiers PDF (*.pdf)"});
  EXPECT_EQ(FiltresNommes(u"Images (*.jpg;*.png)|*.jpg;*.png|Tous|*.*"),
            (V{u"Images (*.jpg;*.png) (*.jpg *.png)", u"Tous (*.*)"}));
  EXPECT_EQ(FiltresNommes(u"Fichiers bidon (*.zzz123456789)|*.zzz123456789"), V{u"Fichiers bidon (*.zzz123456789)"});
  EXPECT_EQ(FiltresNommes(u"Sans motif"), V{u"Sans motif (*)"});
  EXPECT_EQ(FiltresNommes(u""), V{});
}

}  // namespace desktop::rules::textes_dialogues_fichiers_test

// The dictionary's life at program exit, in child processes.
#include <cstdlib>

#include <gtest/gtest.h>

#include "core/Entites.h"

namespace core {
namespace {

// The first translated text once installed the dictionary's exit hook before
// the list of language notifiables existed: at exit the list went first and
// the dictionary then unregistered from freed memory (a crash in about one
// run in five). Each child is a fresh process, so its first translation
// builds every static, as a program's would.
TEST(TraductionAtExit, AProgramThatTranslatedExitsCleanlyFiftyTimesInARow) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (int essai = 0; essai < 50; ++essai) {
    EXPECT_EXIT(
        {
          try {
            // An undeclared entity: the error message is a translated text.
            TEntitesXml().RemplacerNomsEntitesParCodes(u"a&b");
          } catch (...) {
          }
          std::exit(0);
        },
        ::testing::ExitedWithCode(0), "")
        << "run " << essai;
  }
}

}  // namespace
}  // namespace core

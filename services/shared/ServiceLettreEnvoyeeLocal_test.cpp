// The accessor of the sent-letter service's local-only interface.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "services/shared/ImplServiceQdr_LettreEnvoyee.h"
#include "services/shared/ServicesLettresEssai_test.h"

namespace services::shared::essai {
namespace {

TEST(SentLetterLocalAccessor, GivesTheRegisteredServiceAndNamesAMissingOne) {
  TCoteLettres C;
  auto locale = GetServiceLettreEnvoyeeLocal(C.Liste);
  ASSERT_TRUE(locale);
  EXPECT_EQ(dynamic_cast<TServiceLettreEnvoyeeQdr*>(locale.Get()), C.Envoyees.Get());
  objectdb::TListeProxiesServicesInvocables vide(false);
  try {
    GetServiceLettreEnvoyeeLocal(vide);
    ADD_FAILURE() << "a list without the service must raise";
  } catch (const std::exception& e) {
    EXPECT_THAT(e.what(), ::testing::HasSubstr("non recens"));
  }
}

}  // namespace
}  // namespace services::shared::essai

#include "web/protocol/GestionnaireGadgets.h"

#include <gtest/gtest.h>

#include "core/CryptageInternet.h"
#include "platform/Texte.h"

namespace web::protocol {
namespace {

TEST(CodeIdentGadget, AllerRetourEtCodesInvalides) {
  const core::String code = CoderIdentGadget(42);
  ASSERT_EQ(code.size(), 32u);
  EXPECT_TRUE(core::TCryptageInternet::EstEnHexadecimal(code));
  EXPECT_EQ(DecoderIdentGadget(code), 42u);
  EXPECT_EQ(DecoderIdentGadget(CoderIdentGadget(0xFFFFFFFFu)), 0xFFFFFFFFu);
  EXPECT_NE(CoderIdentGadget(42), CoderIdentGadget(43));

  const core::String invalides[] = {code.substr(1), code.substr(0, 31) + u"G", u"", u"00"};
  for (const auto& c : invalides) EXPECT_EQ(DecoderIdentGadget(c), 0u) << platform::Utf16VersUtf8(c);
  // A block that deciphers to something other than 16 digits (another key's code).
  const core::String autre = core::TCryptageInternet::HashageMd5_CryptageRijndaelAscii(u"autre cle", u"0000000000000042");
  EXPECT_EQ(DecoderIdentGadget(autre), 0u);
}

}  // namespace
}  // namespace web::protocol

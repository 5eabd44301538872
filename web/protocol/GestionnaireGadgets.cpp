#include "web/protocol/GestionnaireGadgets.h"

#include <charconv>

#include "core/CryptageInternet.h"
#include "core/DictionnaireExtensions.h"

namespace web::protocol {

namespace {

// Drawn once per process: links made before a restart no longer decode.
const core::String& CleLien() {
  static const core::String cle = core::TCryptageInternet::GenererAleas(16);
  return cle;
}

}  // namespace

core::TRef<IGestionnaireGadgets> ObtenirGestionnaireGadgets() {
  return core::TSingletonDictionnaireExtensions::GetExtension<IGestionnaireGadgets>(IGestionnaireGadgets::IID);
}

core::String CoderIdentGadget(core::Cardinal AIdent) {
  core::String chiffres(16, u'0');
  const std::string n = std::to_string(AIdent);
  for (size_t k = 0; k < n.size(); ++k) chiffres[16 - n.size() + k] = static_cast<char16_t>(n[k]);
  return core::TCryptageInternet::HashageMd5_CryptageRijndaelAscii(CleLien(), chiffres);
}

core::Cardinal DecoderIdentGadget(core::StringView ACode) {
  if (!core::TCryptageInternet::EstEnHexadecimal(ACode)) return 0;
  const core::String clair = core::TCryptageInternet::CodageHexadecimalToString(
      core::TCryptageInternet::HashageMd5_DeCryptageRijndaelHexa(CleLien(), ACode));
  if (clair.size() != 16) return 0;
  std::string chiffres;
  for (const char16_t c : clair) {
    if (c < u'0' || c > u'9') return 0;
    chiffres += static_cast<char>(c);
  }
  core::Cardinal r = 0;
  const auto [fin, erreur] = std::from_chars(chiffres.data(), chiffres.data() + chiffres.size(), r);
  if (erreur != std::errc() || fin != chiffres.data() + chiffres.size()) return 0;
  return r;
}

}  // namespace web::protocol

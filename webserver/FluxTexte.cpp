#include "webserver/FluxTexte.h"

#include <map>

#include "platform/PagesCode.h"
#include "platform/Texte.h"

namespace webserver {

using core::String;

String TFluxMemoireTexte::Decoder(const std::string& o, TEncodageTexte AEncodage) {
  if (o.size() >= 3 && o.compare(0, 3, "\xEF\xBB\xBF") == 0) return platform::Utf8VersUtf16(std::string_view(o).substr(3));
  const bool bom16 = o.size() >= 2 && static_cast<unsigned char>(o[0]) == 0xFF && static_cast<unsigned char>(o[1]) == 0xFE;
  if (bom16 || AEncodage == TEncodageTexte::Unicode) {
    String r;
    for (size_t i = bom16 ? 2 : 0; i + 1 < o.size(); i += 2)
      r.push_back(static_cast<char16_t>(static_cast<unsigned char>(o[i]) | (static_cast<unsigned char>(o[i + 1]) << 8)));
    return r;
  }
  if (AEncodage == TEncodageTexte::Utf8) return platform::Utf8VersUtf16(o);
  return platform::DecoderPageCode(o, platform::PageCode::Ansi1252);
}

void TFluxMemoireTexte::LireContenu(core::TMemoryStream& AFlux, String& ATexte, TEncodageTexte AEncodage) {
  const auto& d = AFlux.Donnees();
  ATexte = Decoder(std::string(d.begin(), d.end()), AEncodage);
}

void TFluxMemoireTexte::EcrireContenu(core::TMemoryStream& AFlux, core::StringView ATexte, TEncodageTexte AEncodage) {
  std::string o;
  switch (AEncodage) {
    case TEncodageTexte::Utf8: o = platform::Utf16VersUtf8(ATexte); break;
    case TEncodageTexte::Unicode:
      for (char16_t c : ATexte) {
        o.push_back(static_cast<char>(c & 0xFF));
        o.push_back(static_cast<char>(c >> 8));
      }
      break;
    default: o = platform::EncoderPageCode(ATexte, platform::PageCode::Ansi1252);
  }
  AFlux.Clear();
  AFlux.Write(o.data(), static_cast<int64_t>(o.size()));
  AFlux.SetPosition(0);
}

namespace {
std::map<String, std::string>& Ressources() {
  static std::map<String, std::string> r;
  return r;
}
}  // namespace

void TRessourceTexte::Enregistrer(core::StringView ANom, std::string AOctets) { Ressources()[String(ANom)] = std::move(AOctets); }
bool TRessourceTexte::Existe(core::StringView ANom) { return Ressources().count(String(ANom)) > 0; }

void TRessourceTexte::LireContenu(core::StringView ANom, String& ATexte, TEncodageTexte AEncodage) {
  auto it = Ressources().find(String(ANom));
  if (it == Ressources().end()) throw ERessourceAbsente("ressource absente : " + platform::U8(ANom));
  ATexte = TFluxMemoireTexte::Decoder(it->second, AEncodage);
}

}  // namespace webserver

#include "webserver/ReponseHttp.h"

#include "platform/Texte.h"
#include "webserver/TypesMIME.h"

namespace webserver {

TReponseHttp::TReponseHttp() : TypeMime(TTypesMIME::C_TextHtml()) {}

TReponseHttp::TReponseHttp(core::String&& AStockageType) : TypeMime(std::move(AStockageType)) {
  TypeMime.assign(TTypesMIME::C_TextHtml());
}

void TReponseHttp::NotFound() {
  Statut = 404;
  TypeMime = TTypesMIME::C_TextHtml();
  Corps = u"<HTML><BODY>404 Not Found</BODY></HTML>";
  CorpsStream.reset();
  CorpsOctets.reset();
  CorpsFichier.reset();
  CleCache.clear();
}

void TReponseHttp::Forbidden() {
  Statut = 403;
  TypeMime = TTypesMIME::C_TextHtml();
  Corps = u"<HTML><BODY>403 Forbidden</BODY></HTML>";
  CorpsStream.reset();
  CorpsOctets.reset();
  CorpsFichier.reset();
  CleCache.clear();
}

void TReponseHttp::NonCachableEtendu() {
  NonCachable = true;
  AjouterEntete(u"Cache-Control", u"no-store, no-cache, must-revalidate, max-age=0");
  AjouterEntete(u"Pragma", u"no-cache");
  AjouterEntete(u"Expires", u"Mon, 26 Jul 1997 05:00:00 GMT");
}

void TReponseHttp::AjouterEntete(core::StringView ANom, core::StringView AValeur) {
  Entetes.emplace_back(core::String(ANom), core::String(AValeur));
}

std::string TReponseHttp::CorpsUtf8() const {
  if (!CorpsStream) return CorpsOctets ? *CorpsOctets : platform::Utf16VersUtf8(Corps);
  std::string r(static_cast<size_t>(CorpsStream->GetSize()), '\0');
  CorpsStream->SetPosition(0);
  r.resize(static_cast<size_t>(CorpsStream->Read(r.data(), static_cast<int64_t>(r.size()))));
  return r;
}

}  // namespace webserver

#pragma once
// The answer a handler composes. The body is either Corps (text, sent as
// UTF-8) or CorpsStream (bytes, owned and sent by the response), the stream
// winning when set.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Flux.h"
#include "core/Types.h"

namespace platform {
class FichierOuvertHttp;
}

namespace webserver {

class TReponseHttp {
 public:
  TReponseHttp();
  // The same, its type written over the storage handed in: a server keeps
  // its last answer's, so that a small answer's type costs no allocation.
  explicit TReponseHttp(core::String&& AStockageType);

  core::Integer Statut = 200;
  core::String Corps;
  std::unique_ptr<core::TStream> CorpsStream;
  core::String TypeMime;  // text/html by default; "; charset=utf-8" is added to text types
  std::vector<std::pair<core::String, core::String>> Entetes;
  bool NonCachable = false;
  bool Compressible = true;  // off for bodies already compressed (images, archives)
  // Bytes sent as they are when no stream is set (files); wins over Corps.
  std::optional<std::string> CorpsOctets;
  // A large file's body, sent from its descriptor (CorpsOctets then empty).
  std::shared_ptr<const platform::FichierOuvertHttp> CorpsFichier;
  // Identity of a file body (path, size, date): its compressed forms are kept.
  std::string CleCache;

  void NotFound();
  void Forbidden();
  // Must not be cached: no-store headers and an expiry date in the past.
  void NonCachableEtendu();
  void AjouterEntete(core::StringView ANom, core::StringView AValeur);
  // Bytes to send: the stream's content from its start, else Corps in UTF-8.
  std::string CorpsUtf8() const;
};

}  // namespace webserver

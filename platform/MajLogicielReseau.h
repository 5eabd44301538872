#pragma once
#include "platform/Hexa.h"
// The network side of the automatic update: a small HTTP client for the
// update web service, a passive-mode FTP download, and the HMAC-SHA-256 by
// which the service's answers are authenticated. Blocking sockets with
// time-outs: the update is an explicit, rare operation.
//
// FTP data connections go to the control connection's host whatever the
// server's PASV answer names (no bounce to a third host). Sizes are bounded
// by the caller; nothing is trusted from the network without the digest.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct UrlReseau {
  std::string Schema;  // "http" or "ftp"
  std::string Hote;
  uint16_t Port = 0;
  std::string Chemin = "/";  // with the query, as sent
  std::string Utilisateur, MotDePasse;
};
// "schema://[user[:password]@]host[:port][/path]"; nullopt when malformed or
// when the scheme is neither http nor ftp.
std::optional<UrlReseau> DecouperUrl(std::string_view url);

struct ReponseHttpClient {
  int Statut = 0;
  std::string Corps;
};
// POST with "Connection: close"; false with the reason on any failure, a
// body above ATailleMax included.
bool PosterHttp(const UrlReseau& AUrl, std::string_view ATypeContenu, std::string_view ACorps, ReponseHttpClient& AReponse,
                std::string& AErreur, size_t ATailleMax = 1 << 20, int ADelaiMs = 10000);

// Downloads the file in binary mode into ACible (replaced only when the
// whole file arrived); false when it is larger than ATailleMax.
bool TelechargerFtp(const UrlReseau& AUrl, const std::filesystem::path& ACible, uint64_t ATailleMax, std::string& AErreur,
                    int ADelaiMs = 10000);

std::array<uint8_t, 32> HmacSha256(std::string_view ACle, std::string_view AMessage);

}  // namespace platform

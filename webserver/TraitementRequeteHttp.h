#pragma once
// Request handlers and URL filters. A handler is shared by the routes that
// name it; it keeps no per-request state (requests run one at a time on the
// main thread, but a handler may serve many routes).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "core/Types.h"
#include "platform/HttpFichiers.h"
#include "webserver/AdressesIP.h"

namespace webserver {

class TKxConnexionHttp;
class TReponseHttp;

class TTraitementRequeteHttp {
 public:
  TTraitementRequeteHttp() = default;
  virtual ~TTraitementRequeteHttp() = default;

  // The allowed clients, e.g. "127.0.0.1;10.0.0.0/8"; empty lets everyone through.
  void SetPlagesAdresses(core::StringView APlages) {
    FPlages.Vider();
    FPlages.AjouterTexte(APlages);
  }
  const TListeAdresses& Plages() const { return FPlages; }

  // True when the client may be served; otherwise the response is 403.
  // The client is the peer, or the forwarded client when the peer is a
  // trusted proxy (never the proxy itself then).
  virtual bool Verifier(TKxConnexionHttp& AConnexion, TReponseHttp& AReponse);
  // AParametre is handed through from the caller (false from the server).
  virtual void ComposerReponse(TKxConnexionHttp& AConnexion, bool AParametre, TReponseHttp& AReponse) = 0;
  // The message page: the title, "<BR>" and the message.
  virtual void ComposerPageMessage(TReponseHttp& AReponse, core::StringView ATitre, core::StringView AMessage);
  bool VerifierEtComposerReponse(TKxConnexionHttp& AConnexion, bool AParametre, TReponseHttp& AReponse);
  // False for a route that reads no body: the transport then refuses a
  // large one before reading it.
  virtual bool PrendCorps() const { return true; }

 private:
  TListeAdresses FPlages;
};

class TFiltreTraitementRequeteHttp {
 public:
  virtual ~TFiltreTraitementRequeteHttp() = default;
  // AUrl is the lower-cased path.
  virtual bool EstConcernePar(core::StringView AUrl) const = 0;
};

// A filter on a path prefix (lower case), the common case.
class TFiltrePrefixe : public TFiltreTraitementRequeteHttp {
 public:
  explicit TFiltrePrefixe(core::StringView APrefixe);
  bool EstConcernePar(core::StringView AUrl) const override { return AUrl.starts_with(FPrefixe); }

 private:
  core::String FPrefixe;
};

// A page served to GET and HEAD only: any other method is answered 405 with
// "Allow" (false), the route's own checks never reached.
bool VerifierMethodeGetOuHead(const TKxConnexionHttp& AConnexion, TReponseHttp& AReponse);

// Serves files from the server's folder list by the request's path
// ("/" gives "index.html"); 404 when absent or refused, 405 with "Allow"
// for a method other than GET and HEAD.
class TTraitementRequeteFichier : public TTraitementRequeteHttp {
 public:
  void ComposerReponse(TKxConnexionHttp& AConnexion, bool AParametre, TReponseHttp& AReponse) override;
  bool PrendCorps() const override { return false; }
};

class TListeChemins;
// Fills a response with the bytes of the file found in the folders, its
// MIME type and its validators (Last-Modified, ETag); false when absent or
// refused.
bool ChargerFichierDansReponse(const TListeChemins& AChemins, core::StringView ANom, TReponseHttp& AReponse);
// A file read from the folders: its bytes, where they were found, and the
// size and date of that read. A large one may be left open instead of read
// (TListeChemins::Ouvrir): Contenu is then empty and Ouvert holds it.
struct TFichierLu {
  std::string Contenu;
  std::filesystem::path Chemin;
  uint64_t Taille = 0;
  int64_t Date = 0;
  platform::InfosFichierHttp Infos;
  std::shared_ptr<const platform::FichierOuvertHttp> Ouvert;
};
// The response of ChargerFichierDansReponse from bytes already read.
void RemplirReponseFichier(TFichierLu AFichier, TReponseHttp& AReponse);
// What a file's answer derives from its path, size and date alone.
struct TDeriveFichier {
  core::String TypeMime;
  bool Compressible = false;
  core::String DerniereModification;  // Last-Modified
  core::String Etiquette;             // ETag
};
TDeriveFichier DeriverFichier(const std::filesystem::path& AChemin, uint64_t ATaille, int64_t ADateNs);
// The same, kept on this thread by ACle (path, size and date, as the answer's
// cache key): a file served again is not given a type, a date and an ETag
// formatted anew for every request.
const TDeriveFichier& DeriverFichierGarde(const std::string& ACle, const std::filesystem::path& AChemin, uint64_t ATaille,
                                          int64_t ADateNs);
// A file the client already holds: when the request's If-None-Match names
// the answer's ETag (or "*"), or, without If-None-Match, its
// If-Modified-Since is not before Last-Modified, the answer becomes a 304
// without a body. True when it did.
bool RepondreNonModifie(const TKxConnexionHttp& AConnexion, TReponseHttp& AReponse);

}  // namespace webserver

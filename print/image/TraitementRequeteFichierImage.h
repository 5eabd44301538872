#pragma once
// GET "Telechargements/images/image.png": a student's result graph (the
// radar of his averages or the histogram of their evolution) answered as a
// PNG, after the session's space, the student's link to the user and the
// graph tab's publication are checked; 404 with an empty body on any
// refusal.
//
// The query names the session by its number alone, which is guessable: the
// image is served only through the user's secured session path. The web
// client's GET hook turns a plain "telechargements/" into "XXXXXXXXXX" and
// decodes a "cheminsecurise" path with that session's path key, so that
// only such a path reaches this filter.
#include <cstdint>
#include <functional>

#include "core/Types.h"
#include "web/protocol/Objet_SessionutilisateurXML.h"
#include "webserver/TraitementRequeteHttp.h"

namespace print::image {

class TFiltreRequeteFichierImage : public webserver::TFiltreTraitementRequeteHttp {
 public:
  // The router hands the lower-cased path.
  bool EstConcernePar(core::StringView AUrl) const override;
};

// What the handler reads of the session table, the user session's data and
// the server's options.
struct TContexteImage {
  std::function<core::Cardinal(uint64_t)> NumeroAccesUtilisateur;
  std::function<webserver::TypeGenreEspace(uint64_t)> GenreEspace;
  web::protocol::IDonneesSessionUtilisateur* Donnees = nullptr;
  std::function<bool()> Debug;
  // The journal's debug level.
  std::function<void(core::StringView)> TracerDebug;
};

class TTraitementRequeteFichierImage : public webserver::TTraitementRequeteHttp {
 public:
  explicit TTraitementRequeteFichierImage(TContexteImage AContexte) : FContexte(std::move(AContexte)) {}
  void ComposerReponse(webserver::TKxConnexionHttp& AConnexion, bool AParametre, webserver::TReponseHttp& AReponse) override;
  bool PrendCorps() const override { return false; }

 private:
  // Everything between the cursor's save and its restoration; false answers 404.
  bool Composer(webserver::TKxConnexionHttp& AConnexion, webserver::TReponseHttp& AReponse, bool ADebug);
  TContexteImage FContexte;
};

// The address a page links to for the image: its path secured with the
// session's path key by the composer the program installs (empty without
// one); the image's arguments follow as "&L=...".
using TComposerCheminSecurise = std::function<core::String(core::StringView AChemin, core::Cardinal ANumeroSession)>;
void InstallerCheminSecuriseImage(TComposerCheminSecurise AComposer);
core::String CheminSecuriseImage(core::Cardinal ANumeroSession);

// Status 404 and an empty body.
void RepondreIntrouvable(webserver::TReponseHttp& AReponse);

}  // namespace print::image

#pragma once
// The web server's published external files: while a base is loaded, each
// row of its external-files table whose kind is to be published has an
// address, "<kind's folder>/<row Ident>/<file name>" (the folder is the
// kind's sub-folder name under the web root: "DocJoint",
// "InternetCategorie", "DocJointEtablissement"), and a GET of that address
// answers the base's own copy of the file when it is in step with its row
// (size and checksum); 404 otherwise. The addresses follow the table as it
// changes: each is made from the row when asked, so a renamed or deleted
// row stops answering at once. Before the first load and after a close,
// nothing is published.
//
// The attached documents' folders are refused by the session's path filter
// unless they come through a secured path; the category pictures' folder
// is public. Main thread only.
#include <memory>
#include <optional>

#include "core/Types.h"
#include "web/pages/HttpDivers.h"
#include "webserver/TraitementRequeteHttp.h"

namespace objectdb {
class TNetBase;
}
namespace model::shared {
class TXiFichierExterne;
}
namespace webserver {
class TKxServeurHttp;
}

namespace basefiles {

using core::Cardinal;
using core::String;
using core::StringView;

struct TypeInfosPublicationFichierExterne {
  String FUrl;  // without the leading "/"
  Cardinal FNumero = 0;
};

class TGestionnaireFichiersPubliesRozozUva final : public web::pages::IGestionnaireFichiersPublies {
 public:
  // The base's table is followed until StopperSynchronisation; a second
  // start replaces the first.
  void DemarrerSynchronisation(objectdb::TNetBase& ABase, model::shared::TXiFichierExterne* ATable);
  // Accepted without a start.
  void StopperSynchronisation();
  bool Synchronise() const { return FTable != nullptr; }

  // None for a free number, a kind not published, or no synchronisation.
  std::optional<TypeInfosPublicationFichierExterne> GetInfosPublicationFichierExterne(Cardinal ANumero) const;
  String GetUrlFichierExterne(Cardinal ANumero) override;
  // The row an address (with or without its leading "/", any case, a query
  // ignored) publishes; 0 when none.
  Cardinal FichierDeChemin(StringView AChemin) const;
  // The copy, read, when it is in step with its row; nullopt otherwise.
  std::optional<webserver::TFichierLu> LireFichierPublie(Cardinal ANumero) const;

  // The folders of the published kinds routed to this manager on that server.
  static void InstallerSurServeur(const std::shared_ptr<TGestionnaireFichiersPubliesRozozUva>& AGestionnaire,
                                  webserver::TKxServeurHttp& AServeur);
  // Makes it the published-files synchronisation of the web server's base
  // (SynchronisationFichiersPublies); Desinstaller empties that hook.
  static void Installer(const std::shared_ptr<TGestionnaireFichiersPubliesRozozUva>& AGestionnaire);
  static void Desinstaller();

 private:
  bool GenrePublie(Cardinal AGenre) const;

  model::shared::TXiFichierExterne* FTable = nullptr;
};

// The kind's folder in the addresses; empty for a kind never published.
String DossierPublicationGenre(Cardinal AGenre);

// GET (or HEAD) of a published external file; 405 for any other method,
// whose path no filter of the session has seen.
class TTraitementRequeteFichierExternePublie final : public webserver::TTraitementRequeteHttp {
 public:
  explicit TTraitementRequeteFichierExternePublie(std::shared_ptr<TGestionnaireFichiersPubliesRozozUva> AGestionnaire)
      : FGestionnaire(std::move(AGestionnaire)) {}
  bool Verifier(webserver::TKxConnexionHttp& AConnexion, webserver::TReponseHttp& AReponse) override;
  void ComposerReponse(webserver::TKxConnexionHttp& AConnexion, bool AParametre,
                       webserver::TReponseHttp& AReponse) override;
  bool PrendCorps() const override { return false; }

 private:
  std::shared_ptr<TGestionnaireFichiersPubliesRozozUva> FGestionnaire;
};

}  // namespace basefiles

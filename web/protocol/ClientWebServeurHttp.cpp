#include "web/protocol/ClientWebServeurHttp.h"

#include "webserver/AiguilleurHttp.h"
#include "webserver/ServeurHttp.h"

namespace web::protocol {

TClientWebServeurHttp::TClientWebServeurHttp(TypeFabriqueSessionUtilisateur AFabrique, TypeContexteClientWeb AContexte)
    : FInstance_AnalyseRequeteXML(std::make_unique<Objet_AnalyseRequeteXML>(std::move(AFabrique))),
      FInstance_SessionPageCommune(std::make_unique<Objet_SessionPageCommune>()),
      FInstance_SessionErreur(std::make_unique<Objet_SessionErreur>()),
      FContexte(std::move(AContexte)) {
  FContexte.Table = FInstance_AnalyseRequeteXML.get();
  FContexte.PageCommune = FInstance_SessionPageCommune.get();
  FContexte.SessionErreur = FInstance_SessionErreur.get();
}

TClientWebServeurHttp::~TClientWebServeurHttp() = default;

void TClientWebServeurHttp::InstallerSurServeur(webserver::TKxServeurHttp& AServeur) {
  using webserver::TypeGenreRequeteHttp;
  auto& aiguilleur = AServeur.Aiguilleur();
  aiguilleur.Lier(TypeGenreRequeteHttp::GRH_Post, u"/appelfonction", std::make_shared<TTraitementRequeteAppelFonction>(FContexte));
  aiguilleur.Lier(TypeGenreRequeteHttp::GRH_Post, u"/erreursurpost", std::make_shared<TTraitementRequeteErreurSurPost>(FContexte));
  aiguilleur.Lier(TypeGenreRequeteHttp::GRH_Post, u"/uploadfichier", std::make_shared<TTraitementRequeteUploadFichier>(FContexte));
  FInstance_AnalyseRequeteXML->InstallerSurServeur(AServeur);
}

}  // namespace web::protocol

#include "webserver/AiguilleurHttp.h"

#include "webserver/FichiersPublies.h"
#include "webserver/HttpOutils.h"

namespace webserver {

TAiguilleurHttp::TAiguilleurHttp() = default;
TAiguilleurHttp::~TAiguilleurHttp() = default;

void TAiguilleurHttp::Lier(TypeGenreRequeteHttp AGenre, core::StringView AUrl,
                           std::shared_ptr<TTraitementRequeteHttp> ATraitement) {
  FLiens[{AGenre, MinusculeAscii(AUrl)}] = std::move(ATraitement);
}

void TAiguilleurHttp::Filtrer(std::unique_ptr<TFiltreTraitementRequeteHttp> AFiltre,
                              std::shared_ptr<TTraitementRequeteHttp> ATraitement) {
  FFiltres.emplace_back(std::move(AFiltre), std::move(ATraitement));
}

TTraitementRequeteHttp* TAiguilleurHttp::Aiguiller(TypeGenreRequeteHttp AGenre, core::StringView AUrl) const {
  if (auto it = FLiens.find(std::pair<TypeGenreRequeteHttp, core::StringView>(AGenre, AUrl)); it != FLiens.end())
    return it->second.get();
  for (const auto& [filtre, traitement] : FFiltres)
    if (filtre->EstConcernePar(AUrl)) return traitement.get();
  return FParDefaut.get();
}

void TAiguilleurHttp::AjouterFichierPublie(std::unique_ptr<TInfosPublicationFichierServeurHttp> AInfos) {
  FFichiersParUrl[MinusculeAscii(u"/" + AInfos->Url)] = AInfos.get();
  FFichiers.push_back(std::move(AInfos));
}

TInfosPublicationFichierServeurHttp* TAiguilleurHttp::ChercherFichierPublie(core::StringView AChemin) const {
  auto it = FFichiersParUrl.find(MinusculeAscii(AChemin));
  return it == FFichiersParUrl.end() ? nullptr : it->second;
}

void TAiguilleurHttp::ViderFichiersPublies() {
  FFichiersParUrl.clear();
  FFichiers.clear();
}

}  // namespace webserver

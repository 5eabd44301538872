#pragma once
// The router: from a request's kind and lower-cased path to its handler.
// Exact bindings first, then the filters in the order they were added, then
// the default handler. It also keeps the published files, found by "/" and
// their URL without regard to case.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "core/Types.h"
#include "webserver/ServeurHttp.h"
#include "webserver/TraitementRequeteHttp.h"

namespace webserver {

class TInfosPublicationFichierServeurHttp;

class TAiguilleurHttp {
 public:
  TAiguilleurHttp();
  ~TAiguilleurHttp();

  void Lier(TypeGenreRequeteHttp AGenre, core::StringView AUrl, std::shared_ptr<TTraitementRequeteHttp> ATraitement);
  void Filtrer(std::unique_ptr<TFiltreTraitementRequeteHttp> AFiltre, std::shared_ptr<TTraitementRequeteHttp> ATraitement);
  void SetParDefaut(std::shared_ptr<TTraitementRequeteHttp> ATraitement) { FParDefaut = std::move(ATraitement); }
  // nullptr when nothing takes the path.
  TTraitementRequeteHttp* Aiguiller(TypeGenreRequeteHttp AGenre, core::StringView AUrl) const;

  void AjouterFichierPublie(std::unique_ptr<TInfosPublicationFichierServeurHttp> AInfos);
  TInfosPublicationFichierServeurHttp* ChercherFichierPublie(core::StringView AChemin) const;
  const std::vector<std::unique_ptr<TInfosPublicationFichierServeurHttp>>& FichiersPublies() const { return FFichiers; }
  void ViderFichiersPublies();

 private:
  // By kind, then path, as the pair's own order; a request's path is looked
  // up as a view, without a copy of it as key.
  struct OrdreLiens {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      if (a.first != b.first) return a.first < b.first;
      return core::StringView(a.second) < core::StringView(b.second);
    }
  };
  std::map<std::pair<TypeGenreRequeteHttp, core::String>, std::shared_ptr<TTraitementRequeteHttp>, OrdreLiens> FLiens;
  std::vector<std::pair<std::unique_ptr<TFiltreTraitementRequeteHttp>, std::shared_ptr<TTraitementRequeteHttp>>> FFiltres;
  std::shared_ptr<TTraitementRequeteHttp> FParDefaut;
  std::vector<std::unique_ptr<TInfosPublicationFichierServeurHttp>> FFichiers;
  std::map<core::String, TInfosPublicationFichierServeurHttp*> FFichiersParUrl;  // key: lower-cased "/"+URL
};

}  // namespace webserver

#pragma once
// The router: from a request's kind and lower-cased path to its handler.
// Exact bindings first, then the filters in the order they were added, then
// the default handler. It also keeps the published files, found by "/" and
// their URL without regard to case.
#include <cstring>
#include <map>
#include <memory>
#include <unordered_map>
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
  // By kind and path, hashed: every request is routed, and a search in an
  // ordered map compared the path with several keys unit by unit. A
  // request's path is looked up as a view, without a copy of it as key.
  struct HachageLien {
    using is_transparent = void;
    template <class C>
    size_t operator()(const C& c) const {
      return std::hash<core::StringView>()(core::StringView(c.second)) * 31 + static_cast<size_t>(c.first);
    }
  };
  struct EgaliteLien {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      // Bytes compared at once, where the view's comparison goes unit by unit.
      const core::StringView x(a.second), y(b.second);
      return a.first == b.first && x.size() == y.size() &&
             (x.empty() || std::memcmp(x.data(), y.data(), x.size() * sizeof(x[0])) == 0);
    }
  };
  std::unordered_map<std::pair<TypeGenreRequeteHttp, core::String>, std::shared_ptr<TTraitementRequeteHttp>, HachageLien,
                     EgaliteLien>
      FLiens;
  std::vector<std::pair<std::unique_ptr<TFiltreTraitementRequeteHttp>, std::shared_ptr<TTraitementRequeteHttp>>> FFiltres;
  std::shared_ptr<TTraitementRequeteHttp> FParDefaut;
  std::vector<std::unique_ptr<TInfosPublicationFichierServeurHttp>> FFichiers;
  std::map<core::String, TInfosPublicationFichierServeurHttp*> FFichiersParUrl;  // key: lower-cased "/"+URL
};

}  // namespace webserver

#include "sessionweb/OngletsPublies.h"

#include <memory>
#include <vector>

#include "objectdb/HookPerime.h"

namespace sessionweb {

namespace {

using model::schoollife::TXiPublicationSurInternet;
using model::shared::TypeGenreOngletInternet;
using webserver::TypeGenreEspace;

class TOngletsPublies;
// The memory last asked, so that a call finds it without walking the
// table's hooks; it clears this when the table frees it.
thread_local TOngletsPublies* GDerniere = nullptr;

class TOngletsPublies final : public objectdb::THookPerime {
 public:
  ~TOngletsPublies() override {
    if (GDerniere == this) GDerniere = nullptr;
  }
  bool Publie(TXiPublicationSurInternet& ATable, TypeGenreEspace AEspace, TypeGenreOngletInternet AOnglet) {
    const auto espace = static_cast<size_t>(AEspace);
    const auto onglet = static_cast<size_t>(AOnglet);
    // Out of the kept range: asked of the table each time.
    if (espace >= kEspaces || onglet >= kOnglets) return ATable.GetOngletPublie(AEspace, AOnglet);
    if (FEtats.empty()) FEtats.assign(kEspaces * kOnglets, kInconnu);
    char& etat = FEtats[espace * kOnglets + onglet];
    if (etat == kInconnu) etat = ATable.GetOngletPublie(AEspace, AOnglet) ? kOui : kNon;
    return etat == kOui;
  }

 private:
  static constexpr size_t kEspaces = 32;
  static constexpr size_t kOnglets = model::shared::kNombreGenresOngletInternet;
  static constexpr char kInconnu = 0, kOui = 1, kNon = 2;
  void Perimer() override { FEtats.clear(); }
  std::vector<char> FEtats;
};

}  // namespace

bool OngletPublieMemorise(TXiPublicationSurInternet& ATable, TypeGenreEspace AGenreEspace,
                          TypeGenreOngletInternet AOnglet) {
  TOngletsPublies* memoire = GDerniere && GDerniere->TableDuHook() == &ATable ? GDerniere : nullptr;
  if (!memoire)
    for (objectdb::THookXi* h : ATable.Hooks())
      if ((memoire = dynamic_cast<TOngletsPublies*>(h))) break;
  if (!memoire) {
    auto nouvelle = std::make_unique<TOngletsPublies>();
    memoire = nouvelle.get();
    ATable.AjouterHookPossede(std::move(nouvelle));
  }
  GDerniere = memoire;
  return memoire->Publie(ATable, AGenreEspace, AOnglet);
}

}  // namespace sessionweb

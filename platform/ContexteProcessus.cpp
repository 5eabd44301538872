#include "platform/ContexteProcessus.h"

#include <algorithm>

namespace platform {

namespace {

struct Etat {
  std::string Nom;
  std::function<void()> Reinitialiser;
};

// Built by the first registration, so it outlives every registered state
// (statics die in the reverse order of their construction).
std::vector<Etat>& Etats() {
  static std::vector<Etat> e;
  return e;
}

auto Trouver(std::vector<Etat>& AEtats, const std::string& ANom) {
  return std::find_if(AEtats.begin(), AEtats.end(), [&](const Etat& e) { return e.Nom == ANom; });
}

}  // namespace

EnregistrementEtat::EnregistrementEtat(std::string ANom, std::function<void()> AReinitialiser) : FNom(std::move(ANom)) {
  auto& etats = Etats();
  if (auto it = Trouver(etats, FNom); it != etats.end())
    it->Reinitialiser = std::move(AReinitialiser);
  else
    etats.push_back({FNom, std::move(AReinitialiser)});
}

EnregistrementEtat::~EnregistrementEtat() {
  auto& etats = Etats();
  if (auto it = Trouver(etats, FNom); it != etats.end()) etats.erase(it);
}

void ReinitialiserContexteProcessus() {
  // A copy: a reset may build a state that registers itself.
  const auto etats = Etats();
  for (auto it = etats.rbegin(); it != etats.rend(); ++it)
    if (it->Reinitialiser) it->Reinitialiser();
}

std::vector<std::string> EtatsProcessus() {
  std::vector<std::string> noms;
  for (const auto& e : Etats()) noms.push_back(e.Nom);
  return noms;
}

}  // namespace platform

#include "services/shared/CascadesQdr.h"

#include <array>

namespace services::shared {

namespace {
std::array<TEtapeEnAttente, static_cast<size_t>(TypeEtapeEnAttente::Nombre)>& Etapes() {
  static std::array<TEtapeEnAttente, static_cast<size_t>(TypeEtapeEnAttente::Nombre)> etapes{};
  return etapes;
}
}  // namespace

void InstallerEtapeEnAttente(TypeEtapeEnAttente AEtape, TEtapeEnAttente AFonction) {
  Etapes().at(static_cast<size_t>(AEtape)) = AFonction;
}

bool EtapeEnAttenteInstallee(TypeEtapeEnAttente AEtape) { return Etapes().at(static_cast<size_t>(AEtape)) != nullptr; }

void ExecuterEtapeEnAttente(TypeEtapeEnAttente AEtape, model::queries::TBaseXiVlq& ABase,
                            const objectdb::TListeProxiesServicesInvocables& AListe, Cardinal ANumero,
                            Cardinal AAncien, Cardinal ANouveau) {
  if (const TEtapeEnAttente f = Etapes().at(static_cast<size_t>(AEtape))) f(ABase, AListe, ANumero, AAncien, ANouveau);
}

}  // namespace services::shared

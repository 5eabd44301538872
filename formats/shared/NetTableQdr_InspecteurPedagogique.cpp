#include "formats/shared/NetTableQdr_InspecteurPedagogique.h"

#include "core/InterfacesApplication.h"

namespace formats::shared {

namespace ms = model::shared;

Cardinal TConvertisseurInspecteurPedagogique::ConvertirDepuisNom(const String& ANomInspecteur) {
  const String texte = ms::Rogner(ANomInspecteur);
  const size_t blanc = texte.find(u' ');
  const String nom = blanc == String::npos ? texte : ms::Rogner(core::StringView(texte).substr(0, blanc));
  const String prenom = blanc == String::npos ? String() : ms::Rogner(core::StringView(texte).substr(blanc));
  if (nom.empty()) return 0;
  auto* table = FBaseXi ? FBaseXi->GetTable<TXiInspecteurPedagogique>() : nullptr;
  if (!table) return 0;
  if (const Cardinal trouve = table->TrouverNumeroDeNomEtPrenom(nom, prenom, true)) return trouve;
  const auto service = ServiceRecense<model::contracts::IServiceInspecteurPedagogique>(FBaseXi);
  if (!service) return 0;
  Cardinal numero = 0;
  try {
    (void)service->Creer(nom, prenom, numero);
  } catch (...) {
    core::JournaliserExceptionIgnoree(u"TConvertisseurInspecteurPedagogique", u"Creer");
    return 0;
  }
  return numero;
}

void EnregistrerConvertisseurInspecteurPedagogique(objectdb::TNetXi* ANetXi) {
  EnregistrerConvertisseur<TConvertisseurInspecteurPedagogique>(ANetXi);
}

TConvertisseurInspecteurPedagogique* ConvertisseurInspecteurPedagogique(objectdb::TNetXi* ANetXi) {
  return ConvertisseurEnregistre<TConvertisseurInspecteurPedagogique>(ANetXi);
}

QUORVEL_INSTANCIER(InspecteurPedagogique, u"INSPECTEURPEDAGOGIQUE")

}  // namespace formats::shared

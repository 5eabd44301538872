#include "formats/shared/NetTableQdr_InspecteurPedagogique.h"

#include "core/InterfacesApplication.h"

namespace formats::shared {

namespace ms = model::shared;

TRef<core::IErreur> TNetInspecteurPedagogique::DeserialiserArticle(const TypeNetInspecteurPedagogique& N,
                                                                   TypeInspecteurPedagogique& X, TypeNetCommande) {
  TRef<core::IErreur> erreur;
  auto* authentifiants = FBaseXi->GetTable<ms::TXiAuthentifiant>();
  X.Ident = N.Ident;
  X.NumeroCivilite =
      IdentEnNumeroDeserialisation(FBaseXi->GetTable<ms::TXiCivilite>(), N.IdentCivilite, false, FXi, erreur);
  X.Nom = N.Nom;
  X.Prenom = N.Prenom;
  X.NumeroAuthentifiant = IdentEnNumeroDeserialisation(authentifiants, N.IdentAuthentifiant, true, FXi, erreur);
  X.NumeroAuthentifiantCAS =
      IdentEnNumeroDeserialisation(authentifiants, N.IdentAuthentifiantCAS, false, FXi, erreur);
  X.NumeroCoordonnees =
      IdentEnNumeroDeserialisation(FBaseXi->GetTable<ms::TXiCoordonnees>(), N.IdentCoordonnees, false, FXi, erreur);
  return erreur;
}

TRef<core::IErreur> TNetInspecteurPedagogique::SerialiserArticle(const TypeInspecteurPedagogique& X,
                                                                 TypeNetInspecteurPedagogique& N, TypeNetCommande,
                                                                 Cardinal) {
  TRef<core::IErreur> erreur;
  auto* authentifiants = FBaseXi->GetTable<ms::TXiAuthentifiant>();
  N.Ident = X.Ident;
  N.IdentCivilite =
      NumeroEnIdentSerialisation(FBaseXi->GetTable<ms::TXiCivilite>(), X.NumeroCivilite, false, FXi, erreur);
  N.Nom = X.Nom;
  N.Prenom = X.Prenom;
  N.IdentAuthentifiant = NumeroEnIdentSerialisation(authentifiants, X.NumeroAuthentifiant, true, FXi, erreur);
  N.IdentAuthentifiantCAS = NumeroEnIdentSerialisation(authentifiants, X.NumeroAuthentifiantCAS, false, FXi, erreur);
  N.IdentCoordonnees =
      NumeroEnIdentSerialisation(FBaseXi->GetTable<ms::TXiCoordonnees>(), X.NumeroCoordonnees, false, FXi, erreur);
  return erreur;
}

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

objectdb::TNetXi* InstancierInspecteurPedagogique(TNetBaseQdr& ANetBase) {
  return InstancierSelonRegles<TXiInspecteurPedagogique, TNetInspecteurPedagogique>(ANetBase,
                                                                                     u"INSPECTEURPEDAGOGIQUE");
}

}  // namespace formats::shared

#include "formats/shared/NetTableQdr_Personnel.h"

namespace formats::shared {

namespace ms = model::shared;
using O = ms::TypeOrigineCreationPersonnel;

TRef<core::IErreur> TNetPersonnel::DeserialiserArticle(const TypeNetPersonnel& N, TypePersonnel& X, TypeNetCommande) {
  TRef<core::IErreur> erreur;
  auto* authentifiants = FBaseXi->GetTable<ms::TXiAuthentifiant>();
  X.Ident = N.Ident;
  X.OrigineCreation = OrigineDepuisStockee<O>(N.OrigineCreation);
  X.NumeroCivilite =
      IdentEnNumeroDeserialisation(FBaseXi->GetTable<ms::TXiCivilite>(), N.IdentCivilite, false, FXi, erreur);
  X.Nom = N.Nom;
  X.Prenom = N.Prenom;
  X.NumeroFonction = IdentEnNumeroDeserialisation(FBaseXi->GetTable<ms::TXiFonctionPersonnel>(), N.IdentFonction,
                                                  false, FXi, erreur);
  X.NumeroAuthentifiant = IdentEnNumeroDeserialisation(authentifiants, N.IdentAuthentifiant, true, FXi, erreur);
  X.NumeroAuthentifiantCAS =
      IdentEnNumeroDeserialisation(authentifiants, N.IdentAuthentifiantCAS, false, FXi, erreur);
  X.NumeroCoordonnees =
      IdentEnNumeroDeserialisation(FBaseXi->GetTable<ms::TXiCoordonnees>(), N.IdentCoordonnees, false, FXi, erreur);
  X.NumeroAutorisation = IdentEnNumeroDeserialisation(FBaseXi->GetTable<ms::TXiAutorisationPersonnel>(),
                                                      N.IdentAutorisation, false, FXi, erreur);
  X.AutoriseSanction = BooleenStocke(N.AutoriseSanction);
  X.PresidentConseil = BooleenStocke(N.PresidentConseil);
  X.DestinataireInfosGenerales = BooleenStocke(N.DestinataireInfosGenerales);
  X.DestinataireInfosParent = BooleenStocke(N.DestinataireInfosParent);
  return erreur;
}

TRef<core::IErreur> TNetPersonnel::SerialiserArticle(const TypePersonnel& X, TypeNetPersonnel& N, TypeNetCommande,
                                                     Cardinal) {
  TRef<core::IErreur> erreur;
  auto* authentifiants = FBaseXi->GetTable<ms::TXiAuthentifiant>();
  N.Ident = X.Ident;
  N.OrigineCreation = OrigineVersStockee(X.OrigineCreation);
  N.IdentCivilite =
      NumeroEnIdentSerialisation(FBaseXi->GetTable<ms::TXiCivilite>(), X.NumeroCivilite, false, FXi, erreur);
  N.Nom = X.Nom;
  N.Prenom = X.Prenom;
  N.IdentFonction = NumeroEnIdentSerialisation(FBaseXi->GetTable<ms::TXiFonctionPersonnel>(), X.NumeroFonction,
                                               false, FXi, erreur);
  N.IdentAuthentifiant = NumeroEnIdentSerialisation(authentifiants, X.NumeroAuthentifiant, true, FXi, erreur);
  N.IdentAuthentifiantCAS = NumeroEnIdentSerialisation(authentifiants, X.NumeroAuthentifiantCAS, false, FXi, erreur);
  N.IdentCoordonnees =
      NumeroEnIdentSerialisation(FBaseXi->GetTable<ms::TXiCoordonnees>(), X.NumeroCoordonnees, false, FXi, erreur);
  N.IdentAutorisation = NumeroEnIdentSerialisation(FBaseXi->GetTable<ms::TXiAutorisationPersonnel>(),
                                                   X.NumeroAutorisation, false, FXi, erreur);
  N.AutoriseSanction = X.AutoriseSanction;
  N.PresidentConseil = X.PresidentConseil;
  N.DestinataireInfosGenerales = X.DestinataireInfosGenerales;
  N.DestinataireInfosParent = X.DestinataireInfosParent;
  return erreur;
}

const std::vector<TExemplePersonnel>& ExemplesPersonnel() {
  static const std::vector<TExemplePersonnel> exemples = {
      {O::OCPe_Expl_ChefDEtab, u"VlqAgentChefDEtab", u"VlqFonctionProviseur"},
      {O::OCPe_Expl_CPE, u"VlqAgentCPE", u"VlqFonctionCPE"},
      {O::OCPe_Expl_AssSociale, u"VlqAgentAssSociale", u"VlqFonctionAssSociale"},
      {O::OCPe_Expl_Surveillant, u"VlqAgentSurveillant", u"VlqFonctionSurveillant"},
      {O::OCPe_Expl_ConseilDiscipline, u"VlqAgentConseilDiscipline", nullptr},
  };
  return exemples;
}

void TGestionnaireArticlesInitiauxPersonnel::GererArticlesExemples(Integer ANombreArticlesInitiaux) {
  if (ANombreArticlesInitiaux != 0) return;
  auto* personnels = Table<TXiPersonnel>();
  if (!personnels) return;
  auto* fonctions = Table<ms::TXiFonctionPersonnel>();
  const auto service = Service<model::contracts::IServicePersonnel>();
  for (const auto& e : ExemplesPersonnel()) {
    if (personnels->NumeroArticleDOrigineCreationSaufUtilisateur(e.Origine)) continue;
    const String nom = Texte(e.CleNom);
    Cardinal n = personnels->NumeroArticleDeNomEtPrenom(nom, String());
    if (n == 0) {
      n = CreerParService(service, [&](auto& s, Cardinal& c) { return s.Creer(nom, String(), c); });
      const Cardinal fonction = e.CleFonction && fonctions && n != 0
                                    ? fonctions->NumeroArticleDeNom(Texte(e.CleFonction))
                                    : 0;
      if (fonction != 0)
        AppelProtege([&]() -> Cardinal {
          core::LeverSiErreur(service->ModifierFonction(n, fonction));
          return n;
        });
    }
    ForcerOrigine(personnels, n, e.Origine);
  }
}

objectdb::TNetXi* InstancierPersonnel(TNetBaseQdr& ANetBase) {
  objectdb::TNetXi* r = InstancierSelonRegles<TXiPersonnel, TNetPersonnel>(ANetBase, u"PERSONNEL");
  AttacherGestionnaire(r, core::CreerRef<TGestionnaireArticlesInitiauxPersonnel>(ANetBase.GetBaseXi()));
  return r;
}

}  // namespace formats::shared

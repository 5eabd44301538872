#pragma once
// For the page producers' tests: user sessions over a test's base, so that
// a page is asked for as the browser asks, through the dispatch and its
// checks. Rows behind a request's "N" are read with the entity bindings;
// every tab is published; a guardian's children are the pairs the test
// gives. Built with the base, it serves it to the pages (the dispatch makes
// each call's context on the served base); without, the test serves one.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "web/pages/EssaiContexteAppel_test.h"
#include "web/pages/LiaisonsXml.h"
#include "platform/Texte.h"
#include "web/protocol/Objet_SessionutilisateurXML.h"
#include "webserver/XmlDonnees.h"

namespace web::pages::essai {

class TDonneesSessionBaseEssai : public web::protocol::IDonneesSessionUtilisateur {
 public:
  using G = web::protocol::TypeGenreIndividu;
  Cardinal NumeroDeNoeud(G AGenre, TNoeudXml ANoeud) override {
    Cardinal n = 0;
    web::protocol::TXmlDonneesProduit::GetNumeroNoeud(Liaison(AGenre), n, ANoeud);
    return n;
  }
  Cardinal IdentDeNumero(G AGenre, Cardinal ANumero) override { return Liaison(AGenre).NumeroEnIdent(ANumero); }
  bool EstEleveDuResponsable(Cardinal AResponsable, Cardinal AEleve) override {
    return Enfants.contains({AResponsable, AEleve});
  }
  bool EstStagiaireDuMaitreDeStage(Cardinal, Cardinal) override { return false; }
  bool EstProfesseurInspecte(Cardinal, Cardinal) override { return false; }
  bool OngletPublie(webserver::TypeGenreEspace, model::shared::TypeGenreOngletInternet) override { return true; }
  String NomUtilisateur(webserver::TypeGenreEspace, Cardinal) override { return {}; }

  std::set<std::pair<Cardinal, Cardinal>> Enfants;  // (guardian, student)

 private:
  static const web::protocol::TLiaisonXml& Liaison(G AGenre) {
    switch (AGenre) {
      case G::Professeur: return LiaisonXml(TypeLiaisonXml::Professeur);
      case G::Responsable: return LiaisonXml(TypeLiaisonXml::Responsable);
      case G::Eleve: return LiaisonXml(TypeLiaisonXml::Eleve);
      case G::MaitreDeStage: return LiaisonXml(TypeLiaisonXml::MaitreDeStage);
      case G::InspecteurPedagogique: return LiaisonXml(TypeLiaisonXml::InspecteurPedagogique);
      case G::Personnel: break;
    }
    return LiaisonXml(TypeLiaisonXml::Personnel);
  }
};

class TSessionBase {
 public:
  TSessionBase() {
    Contexte.Donnees = &Donnees;
    Contexte.Identification = [this](web::protocol::TypeAppelIdentification& a) {
      a.NumeroAccesUtilisateur = Utilisateur;
      return true;
    };
    Contexte.Authentification = [](web::protocol::TypeAppelIdentification&) { return true; };
  }
  explicit TSessionBase(model::queries::TBaseXiVlq& ABase) : TSessionBase() { FBase = &ABase; }

  // The names of the answer root's children, in order.
  static std::vector<String> Appeler(web::protocol::Objet_SessionutilisateurXML& ASession, core::StringView AFonction,
                                     core::StringView AParametre,
                                     std::optional<webserver::TypeGenreEspace> AFormulaire = std::nullopt) {
    webserver::typeEvenementAccesSurSite evenement{};
    String reponse;
    web::protocol::TypeHttpErreurRequete erreur{};
    ASession.Execute(evenement, AFonction, reponse, erreur, u"", false, u"", u"", AParametre, AFormulaire);
    std::vector<String> noms;
    auto doc = webserver::TXmlDonnees::Creer(reponse);
    for (const auto& n : webserver::TXmlDonnees::GetRacine(*doc).Enfants()) noms.push_back(n.Nom());
    return noms;
  }

  // A session of that space, authenticated as row AUtilisateur. The base
  // given is served from here on: a fixture's SetUp, which resets the
  // process context, may come after this object is built.
  std::unique_ptr<web::protocol::Objet_SessionutilisateurXML> Ouvrir(webserver::TypeGenreEspace AGenre,
                                                                 Cardinal AUtilisateur) {
    if (FBase) {
      FServie.reset();
      FServie.emplace(*FBase);
    }
    auto s = std::make_unique<web::protocol::Objet_SessionutilisateurXML>(u"3", u"cle", u"defi", Contexte);
    Appeler(*s, u"FonctionParametres",
            u"<FonctionParametres><Espace G=\"" + platform::U16(std::to_string(static_cast<int>(AGenre))) +
                u"\"/></FonctionParametres>",
            AGenre);
    Utilisateur = AUtilisateur;
    Appeler(*s, u"Identification", u"<P/>");
    Appeler(*s, u"Authentification", u"<P/>");
    EXPECT_TRUE(s->EstAuthentifie());
    return s;
  }

  TDonneesSessionBaseEssai Donnees;
  web::protocol::TypeContexteSessionUtilisateur Contexte;
  Cardinal Utilisateur = 0;

 private:
  model::queries::TBaseXiVlq* FBase = nullptr;
  std::optional<TBaseServieEssai> FServie;
};

}  // namespace web::pages::essai

#pragma once
// The CAS relay as the tests stand it in: it writes the three messages as a
// relay of ours does, enciphers them under its password when told to, and
// reads the answers back.
#include <optional>
#include <string>
#include <vector>

#include "core/CryptageInternet.h"
#include "core/Types.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "web/session/GestionnaireCAS.h"
#include "web/protocol/XmlDonneesProduit.h"

namespace web::session::essai {

// In the order of the manager's ticket.
struct TTicketEssai {
  core::String Nom, Prenom;
  core::TDateTime DateNaissance = 0;
  core::String User, Login, CodePostal;
  std::vector<core::String> Classes;
};

struct TMarquageEssai {
  core::Cardinal Collectivite = 0, Projet = 0, Etab = 0, Plateforme = 0, Profil = 0;
  core::String Perso;
};

class TRelaisCASEssai {
 public:
  using X = web::protocol::TXmlDonneesProduit;

  core::String MotDePasse;
  bool Cryptage = true;

  static core::String Texte(const platform::DocumentXml& ADocument) {
    return platform::U16(ADocument.Racine().EnTexteUtf8());
  }

  // The introduction; its check text enciphered under the relay's password.
  core::String Initialisation(core::StringView ANom, core::Cardinal AVersion, core::Cardinal ASousVersion,
                              core::Cardinal ARelease, core::Cardinal ASousRelease,
                              core::StringView AControle = kTexteControleCAS) const {
    platform::DocumentXml d;
    auto racine = d.CreerRacine(u"CAS_Initialisation");
    auto version = X::CreerCategorie(racine, u"version", -1, -1);
    X::CreerString(version, u"nomApplication", ANom);
    X::CreerCardinal(version, u"noVersion", AVersion);
    X::CreerCardinal(version, u"noSousVersion", ASousVersion);
    X::CreerCardinal(version, u"noRelease", ARelease);
    X::CreerCardinal(version, u"noSousRelease", ASousRelease);
    X::CreerString(racine, u"test", core::TCryptageInternet::FluxCrypteStringUtf8(AControle, MotDePasse));
    return Texte(d);
  }

  // A federation over the spaces given, in that order; none: no "Espaces".
  core::String Federation(const TTicketEssai& ATicket, const std::optional<std::vector<core::Integer>>& AEspaces) const {
    platform::DocumentXml d;
    auto racine = d.CreerRacine(u"CAS_FederationIdentites");
    if (AEspaces) {
      auto espaces = X::CreerCategorie(racine, u"Espaces", -1, -1);
      for (const core::Integer g : *AEspaces) X::CreerCategorie(espaces, u"Espace", g, -1);
    }
    auto version = X::CreerCategorie(racine, u"version", -1, -1);
    X::CreerString(version, u"nomApplication", kNomProduitRelaisCAS);
    X::CreerCardinal(version, u"noVersion", 12);
    const auto texte = [&](core::StringView ANom, core::StringView AValeur) {
      racine.AjouterEnfant(ANom).FixerTexte(AValeur);
    };
    texte(u"nom", ATicket.Nom);
    texte(u"prenom", ATicket.Prenom);
    texte(u"user", ATicket.User);
    texte(u"login", ATicket.Login);
    texte(u"codePostal", ATicket.CodePostal);
    X::CreerDateTime(racine, u"dateNaissance", ATicket.DateNaissance, true);
    if (!ATicket.Classes.empty()) {
      auto classes = X::CreerCategorie(racine, u"Classes", -1, -1);
      for (const auto& c : ATicket.Classes) X::CreerCategorie(classes, u"Classe", -1, -1, c);
    }
    X::CreerBoolean(racine, u"modeProxy", true);
    return Chiffrer(Texte(d));
  }

  // A token for the row of Ident AIdent of the space's kind.
  core::String Frame(core::Cardinal AEspace, core::Cardinal AIdent,
                     const std::optional<TMarquageEssai>& AMarquage = std::nullopt) const {
    platform::DocumentXml d;
    auto racine = d.CreerRacine(u"CAS_Frame");
    X::CreerCardinal(racine, u"espace", AEspace);
    if (AMarquage) {
      auto xiti = X::CreerCategorie(racine, u"XITI", -1, -1);
      X::CreerCardinal(xiti, u"ID_COLLECTIVITE", AMarquage->Collectivite);
      X::CreerCardinal(xiti, u"ID_PROJET", AMarquage->Projet);
      X::CreerCardinal(xiti, u"ID_ETAB", AMarquage->Etab);
      X::CreerCardinal(xiti, u"ID_PLATEFORME", AMarquage->Plateforme);
      X::CreerCardinal(xiti, u"ID_PROFIL", AMarquage->Profil);
      X::CreerString(xiti, u"ID_PERSO", AMarquage->Perso);
    }
    X::CreerCategorie(racine, u"user", -1, AIdent);
    return Chiffrer(Texte(d));
  }

  core::String Chiffrer(core::StringView AClair) const {
    return Cryptage ? core::TCryptageInternet::FluxCrypteStringUtf8(AClair, MotDePasse) : core::String(AClair);
  }

  // A federation answer: the version before "#", the XML after it, deciphered.
  core::String LireFederation(core::StringView AReponse, core::String* AVersion = nullptr) const {
    const size_t diese = AReponse.find(u'#');
    if (diese == core::StringView::npos) return {};
    if (AVersion) *AVersion = core::String(AReponse.substr(0, diese));
    const core::StringView reste = AReponse.substr(diese + 1);
    return Cryptage ? core::TCryptageInternet::FluxDecrypteStringUtf8(reste, MotDePasse) : core::String(reste);
  }
  // A token answer, enciphered in the non-UTF-8 form.
  core::String LireJeton(core::StringView AReponse) const {
    return Cryptage ? core::TCryptageInternet::FluxDecrypteString(AReponse, MotDePasse) : core::String(AReponse);
  }
};

}  // namespace web::session::essai

#pragma once
// The reference side of the page benchmarks that write through the typed
// XML: a producer's answer read once into plain nodes (a category's "G",
// "N", "P", "L" and "A", or a variable's type and text), then written again
// by the typed XML calls alone.
#include <string>
#include <vector>

#include "core/Types.h"
#include "platform/Texte.h"
#include "web/protocol/XmlDonneesProduit.h"

namespace bench_rejeu {

struct TNoeudCalcule {
  core::String Nom;
  bool Variable = false;
  webserver::TypeHttpVariable Type = webserver::TypeHttpVariable::TypeHttpCategorie;
  core::String Valeur;
  core::Integer Genre = -1, Position = -1;
  core::Int64 Numero = -1;
  bool Actif = true;
  std::vector<TNoeudCalcule> Enfants;
};

inline core::Int64 Entier(web::protocol::TNoeudXml ANoeud, core::StringView ANom) {
  const auto a = ANoeud.Attribut(ANom);
  return a ? std::stoll(platform::U8(*a)) : -1;
}

inline TNoeudCalcule Calculer(web::protocol::TNoeudXml ANoeud) {
  TNoeudCalcule n;
  n.Nom = ANoeud.Nom();
  if (ANoeud.Attribut(u"T")) {
    n.Variable = true;
    web::protocol::TXmlDonneesProduit::GetType(n.Type, ANoeud);
    n.Valeur = ANoeud.Texte();
    return n;
  }
  n.Genre = static_cast<core::Integer>(Entier(ANoeud, u"G"));
  n.Numero = Entier(ANoeud, u"N");
  n.Position = static_cast<core::Integer>(Entier(ANoeud, u"P"));
  n.Valeur = ANoeud.AttributOu(u"L", u"");
  n.Actif = ANoeud.AttributOu(u"A", u"") != u"false";
  for (const auto& e : ANoeud.Enfants()) n.Enfants.push_back(Calculer(e));
  return n;
}

inline void Rejouer(web::protocol::TNoeudXml APere, const TNoeudCalcule& ANoeud) {
  using X = web::protocol::TXmlDonneesProduit;
  for (const auto& e : ANoeud.Enfants) {
    if (e.Variable) {
      X::CreerVariable(APere, e.Nom, e.Type, e.Valeur);
      continue;
    }
    Rejouer(X::CreerCategorie(APere, e.Nom, e.Genre, e.Numero, e.Valeur, e.Position, e.Actif), e);
  }
}

}  // namespace bench_rejeu

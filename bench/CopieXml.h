#pragma once
// The reference side of the page benchmarks: a producer's answer read once
// into (element, attributes, text) lists, then the same elements written
// again by direct calls of the XML document.
#include <string>
#include <utility>
#include <vector>

#include "core/Types.h"
#include "platform/Xml.h"

namespace bench_xml {

struct TElement {
  core::String Nom;
  std::vector<std::pair<std::u16string, std::u16string>> Attributs;
  core::String Texte;
  bool Variable = false;
  std::vector<TElement> Enfants;
};

inline TElement Lire(const platform::NoeudXml& ANoeud) {
  TElement e{ANoeud.Nom(), ANoeud.Attributs(), {}, ANoeud.Attribut(u"T").has_value(), {}};
  const auto enfants = ANoeud.Enfants();
  if (enfants.empty()) e.Texte = ANoeud.Texte();
  for (const auto& n : enfants) e.Enfants.push_back(Lire(n));
  return e;
}

inline void Ecrire(platform::NoeudXml APere, const TElement& AElement) {
  platform::NoeudXml n = APere.AjouterEnfant(AElement.Nom);
  for (const auto& [nom, valeur] : AElement.Attributs) n.FixerAttribut(nom, valeur);
  // A variable (it has its type "T") carries its text, even an empty one.
  if (AElement.Variable) n.FixerTexte(AElement.Texte);
  for (const TElement& e : AElement.Enfants) Ecrire(n, e);
}

}  // namespace bench_xml

#pragma once
// The component text format of the formatted messages, read and written by
// us: objects ("object Nom: TClasse ... end"), "name = value" properties
// whose names may be dotted (nested properties), and values that are quoted
// strings with #codes joined by "+", integers, identifiers, sets
// ("[a, b]") and hexadecimal blocks ("{0A1B...}"). Bad input is refused
// with ELectureTexteComposant, naming the line.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Types.h"

namespace desktop::rules {

class ELectureTexteComposant : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct TValeurComposant {
  enum class TGenre : uint8_t { Chaine, Entier, Identifiant, Ensemble, Binaire };
  TGenre Genre = TGenre::Identifiant;
  core::String Texte;                  // string or identifier
  int64_t Entier = 0;
  std::vector<core::String> Elements;  // set
  std::string Octets;                  // hexadecimal block
  friend bool operator==(const TValeurComposant&, const TValeurComposant&) = default;
};

struct TProprieteComposant {
  core::String Nom;
  TValeurComposant Valeur;
  friend bool operator==(const TProprieteComposant&, const TProprieteComposant&) = default;
};

struct TObjetComposant {
  core::String Nom, Classe;
  std::vector<TProprieteComposant> Proprietes;
  std::vector<TObjetComposant> Enfants;
  // The property of that name (ignoring case), or null.
  const TValeurComposant* Propriete(core::StringView ANom) const;
  friend bool operator==(const TObjetComposant&, const TObjetComposant&) = default;
};

TObjetComposant LireTexteComposant(core::StringView ATexte);
core::String EcrireTexteComposant(const TObjetComposant& AObjet);

}  // namespace desktop::rules

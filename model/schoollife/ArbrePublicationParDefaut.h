#pragma once
// The publication tree every base holds: per space its tabs (headings and
// the tabs under them, each with its default published flag and rank), its
// name and colours, the settings shared by every space under "Onglets", and
// "Divers". Nodes come parents first, so a declaration in list order always
// finds the parent made. Two kinds of node are filled from the base when it
// is declared: the not-published flag of a tab per teacher profile, and the
// weekdays the grid opens.
#include <vector>

#include "model/schoollife/TableVlq_PublicationSurInternet.h"

namespace model::schoollife {

// What a node's value is, where the base supplies it.
enum class TypeValeurParDefaut : uint8_t { Fixe, JoursOuvresDeLaGrille };

struct TypeNoeudPublicationParDefaut {
  int Pere = -1;  // position of the parent in the list; -1 for a root
  String Nom;
  Cardinal Indice = 0;
  TypeHttpVariable Type = TypeHttpVariable::TypeHttpCategorie;
  String Valeur;
  Cardinal Rang = 0;
  bool Publie = true;
  TypeValeurParDefaut Source = TypeValeurParDefaut::Fixe;
  // A tab node holding "NonPublie"[profile] for each teacher profile.
  bool AvecNonPublieParProfil = false;
  // The tab genre of a tab node (a child "Onglet" of a space's tab tree).
  bool EstOnglet = false;
};

const std::vector<TypeNoeudPublicationParDefaut>& ArbrePublicationParDefaut();

// "NonPublie" of a teacher profile: true for the settings tabs.
bool NonPublieParDefaut(TypeGenreOngletInternet AOnglet);

}  // namespace model::schoollife

#pragma once
// The resources selected by default for the user of this program: classes,
// groups, teachers, levels, diets, statuses, establishments, subjects, days
// and a range of birth years. Recomputed from the current base after each
// load; the user's own settings, read later, replace them.
//
// The three records are process-wide contexts: Initialiser allocates every
// array empty, Liberer frees them, Reinitialiser (tests) does both.
#include <array>

#include "business/people/CadreObjetsVlq.h"
#include "core/TableauIndex.h"
#include "core/Type_LoginCrypte.h"

namespace business::people {

using core::Byte;
using core::Word;

struct TSelectionParDefautCalendrier {
  TypeTableauIndices Classes;      // visible classes with a name
  TypeTableauIndices Professeurs;  // 1, then every teacher
  TypeTableauIndices Jours;        // weekdays 0..6 open in the grid
};

struct TSelectionParDefautRessources {
  Cardinal Compteur = 0;
  TypeTableauIndices Classes;
  TypeTableauIndices Groupes;
  TypeTableauIndices Niveaux;
  TypeTableauIndices Regimes;  // 0 and every diet
  std::array<Byte, 3> Options{};
  Cardinal Option = 0;
};

struct TSelectionParDefautEleves {
  Cardinal Compteur = 0;
  TypeTableauIndices Classes;
  TypeTableauIndices Groupes;
  TypeTableauIndices Niveaux;
  TypeTableauIndices Regimes;         // 0 and every diet
  TypeTableauIndices Statuts;         // 0 and every student status
  TypeTableauIndices Etablissements;  // 0 and every establishment
  TypeTableauIndices Reserve;         // allocated, never filled
  std::array<TypeTableauIndices, 3> Matieres;  // each 0 and every subject
  std::array<Byte, 4> Options{};
  // Latest birth year, earliest, latest, earliest (2100 and 1900 with no student).
  std::array<Word, 4> Annees{};
};

class SelectionParDefautCalendrier {
 public:
  static TSelectionParDefautCalendrier& Selection();
  // Rebuilt whatever the state of the base.
  static void Recalculer();
  // The calendar module's one-byte setting (1 from start).
  static Byte& Reglage();
};

class SelectionParDefautRessources {
 public:
  static TSelectionParDefautRessources& Selection();
  // Nothing while the base is loading.
  static void Recalculer();
};

class SelectionParDefautEleves {
 public:
  static TSelectionParDefautEleves& Selection();
  // Nothing while the base is loading.
  static void Recalculer();
};

// The user-identification module started with them: notification hooks that
// do nothing until set, the default login "SPR" (encoded) and a flag.
class IdentificationUtilisateurParDefaut {
 public:
  using TNotification = void (*)();
  static TNotification& SurConnexion();
  static TNotification& SurDeconnexion();
  static core::TypeLoginCrypte& LoginParDefaut();
  static bool& Drapeau();
};

// The student statuses in creation order, the table positioned on each.
bool ParcourirStatutsEleve(const TRappelParcours& ARappel);

namespace SelectionsParDefaut {
// Program start: every array allocated empty, the settings and hooks set.
void Initialiser();
// Program end: every array freed.
void Liberer();
// The three recomputations, calendar first; the server link runs it after
// each load.
void Recalculer();
}  // namespace SelectionsParDefaut

}  // namespace business::people

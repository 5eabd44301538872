#pragma once
// The catalogue of list columns: for every list kind the product shows,
// prints or imports, one row per column of its family with its titles, its
// attributes (allowed, shown, editable, removable), its rank and its widths.
//
// One process-wide catalogue, reached through its table's window
// (InfosColonnes). It is built from the nineteen families at its first use
// in the process and again at its first use after a reset of the process
// context, freed at exit; rows are
// never added or deleted after the build. After every base load the upkeep
// below brings it up to date, in this order: titles, rights, display
// layout, print layout (the resets derive visibility from the rights).
// Main thread only; no lock.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

#include "core/Ensemble.h"
#include "objectdb/XiClientServeur.h"

namespace business::assessment {

using core::Cardinal;
using core::String;

enum class TypeGenreFichierZkT : uint8_t { FichierCFG, FichierIMP };

enum class TypeEnumereListe : uint8_t {
  ListeAffichageMatiere,
  ListeImpressionMatiere,
  ListeAffichageProf,
  ListeImpressionProf,
  ListeAffichageGroupe,
  ListeImpressionGroupe,
  ListeAffichageClasse,
  ListeImpressionClasse,
  ListeAffichageEleve,
  ListeImpressionEleve,
  ListeImpressionElevesParCours,
  ListeImportationEleve,
  ListeImpressionGEleve,
  ListeImpressionCEleve,
  ListeAffichageResponsable,
  ListeImpressionResponsable,
  ListeAffichageServiceSelection,
  ListeAffichageMaitreDeStage,
  ListeImpressionMaitreDeStage,
  ListeAffichageAbsenceEleve,
  ListeImpressionAbsenceEleve,
  ListeAffichagePersonnel,
  ListeImpressionPersonnel,
  ListeAffichageInspecteur,
  ListeImpressionInspecteur,
  ListeImpressionPunitions,
  ListeImpressionSanctions,
  ListeImpressionPunitionsProgramme,
  ListeAffichageEntreprise,
  ListeImpressionEntreprise,
  ListeAffichageStagiaire,
  ListeImpressionStagiaire,
  ListeAffichageDevoir,
  ListeImpressionDevoir,
};
inline constexpr int kNombreListes = 34;

enum class TypeAttributColonne : uint8_t { ColAutorise, ColVisible, ColEditable, ColSupprimable };
using TypeAttributsColonne = core::TEnsemble<TypeAttributColonne, 0, 3>;

enum class TypeGenreTailleColonne : uint8_t {
  TailleCol640X480,
  TailleCol800X600,
  TailleCol1024X768,
  TailleCol1152X864,
  TailleCol1280X1024,
  TailleCol1600X1200,
  TailleColAutre1,
  TailleColAutre2,
  TailleColExp,
  TailleColImp,
};
// One width per screen size, two spare sizes, export and print, in the
// order of TypeGenreTailleColonne.
using TypeTableauTailleColonne = std::array<int32_t, 10>;

struct TypeInfosColonne {
  TypeGenreFichierZkT GenreFichier = TypeGenreFichierZkT::FichierCFG;
  TypeEnumereListe Liste = TypeEnumereListe::ListeAffichageMatiere;
  String NomColonne;  // unique within a list kind, case ignored
  TypeAttributsColonne Attributs;
  String LibelleCourt;  // empty until the first upkeep
  String LibelleLong;
  Cardinal Rang = 0;  // 0: the family's dummy column
  TypeTableauTailleColonne Taille{};
};

// A local table: rows numbered from 1 in creation order, no idents, no
// persistence. Index 1 (unique): list kind, then identifier ignoring case;
// index 2: list kind, then rank; index 3: file kind. At level 1 the first
// two compare the list kind only.
class TXiInfosColonne : public objectdb::TXiClientServeur<TypeInfosColonne> {
 public:
  TXiInfosColonne() : TXiClientServeur(0) {}
  core::Integer ModeGestionIdent() const override { return 0; }
  static std::unique_ptr<TXiInfosColonne> CreerTableIndexee();

  objectdb::TIndexComparaison<TypeInfosColonne>* IndexParListeEtNom() const { return FIndexParListeEtNom; }
  objectdb::TIndexComparaison<TypeInfosColonne>* IndexParListeEtRang() const { return FIndexParListeEtRang; }
  objectdb::TIndexComparaison<TypeInfosColonne>* IndexParGenreFichier() const { return FIndexParGenreFichier; }

 private:
  objectdb::TIndexComparaison<TypeInfosColonne>* FIndexParListeEtNom = nullptr;
  objectdb::TIndexComparaison<TypeInfosColonne>* FIndexParListeEtRang = nullptr;
  objectdb::TIndexComparaison<TypeInfosColonne>* FIndexParGenreFichier = nullptr;
};

// What the rights read of the connected user, asked afresh by every rule
// line that uses them. An empty one answers false, except the teacher
// context, which then falls back on this layer's current teacher.
struct TConditionsColonnes {
  std::function<bool()> AdministrateurDuMonoProfil;     // A
  std::function<bool()> AdministrateurAvecGestionENT;   // E
  std::function<bool()> DroitGroupeUtilisateurConnecte;  // R
  std::function<bool()> SansProfesseurCourant;          // T
};
// The process-wide conditions (empty at start and at each reset).
TConditionsColonnes& ConditionsColonnes();

// The catalogue's table; nullptr before the build and after the release.
TXiInfosColonne* InfosColonnes();

// Builds the catalogue from the families (freeing the one there is first):
// every attribute, empty titles, the family rank and default widths.
void CreerInfosColonnes();
void LibererInfosColonnes();

// Writes both into the window and searches index 1: true only on the
// row of that list kind and identifier (case ignored), the window then
// holding it.
bool ChercherInfosColonne(TypeEnumereListe AListe, const String& ANomColonne);
// Adds (AValeur) or removes the attributes of AMasque on that row and
// writes it back; a list kind without the column is left as it is.
void ModifierAttributColonne(TypeEnumereListe AListe, const String& ANomColonne, bool AValeur,
                             TypeAttributsColonne AMasque);

// --- the upkeep after a base load
// Every row's short and long titles, in the current language.
void AffecterLibellesColonnes();
// Allowed and shown by fixed rules, the base's options and the user's rights.
void AppliquerDroitsColonnes();
// Visibility, rank and widths of the display lists, then of the printed
// lists, back to the family defaults.
void InitialiserColonnesAffichage();
void InitialiserColonnesImpression();
// The four, in their order.
void MettreAJourInfosColonnes();

// --- the families, as data
struct TFamilleColonnes {
  const char* Nom;  // for messages and tests
  std::span<const char16_t* const> Identifiants;  // in rank order
  std::span<const TypeEnumereListe> Listes;        // the list kinds it serves
  // Rows are made pass by pass, a pass taking this many of the list kinds
  // in order: for each identifier, one row per list kind of the pass.
  std::size_t ListesParPasse;
};
// The nineteen families in their creation order.
std::span<const TFamilleColonnes> FamillesColonnes();
// The family of a list kind.
const TFamilleColonnes& FamilleDeLaListe(TypeEnumereListe AListe);
TypeGenreFichierZkT GenreFichierDeLaListe(TypeEnumereListe AListe);
// The default widths of the family's identifier of that rank.
TypeTableauTailleColonne TaillesParDefaut(const TFamilleColonnes& AFamille, Cardinal ARang);

}  // namespace business::assessment

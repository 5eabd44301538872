#pragma once
// The process-wide state of an in-place edit: whether one runs, how the
// last one ended, and how another control ends it. At most one edit runs at
// a time, on the main thread; the entry fields set the current-field
// pointers while their modal routine runs.
#include <cstdint>
#include <functional>

namespace desktop::rules {

// The key that ended an in-cell edit.
enum class TypeToucheDeValidation : uint8_t {
  tvAucune,
  tvRetour,
  tvTabulationAvant,
  tvTabulationArriere,
  tvFlecheHaut,
  tvFlecheBas,
  tvDebut,
  tvFin,
  tvPageHaut,
  tvPageBas,
  tvFlecheGauche,
  tvFlecheDroite
};

// How an edit ended, as a one-byte set (the bit values other screens read).
using TEtatSaisie = uint8_t;
inline constexpr TEtatSaisie esValidee = 1, esAbandonnee = 2, esErreur = 4, esSortie = 16;

// What this state needs of a current entry field.
class IChampSaisieCourant {
 public:
  virtual ~IChampSaisieCourant() = default;
  virtual bool EstVisible() const = 0;
  virtual void SortirSiPossible(bool AOnValide) = 0;
};

// Emptied when a field is created; kept after the edit until the next one.
extern TEtatSaisie EtatSaisie;
extern IChampSaisieCourant* ChampsSaisieSimpleCourant;
extern IChampSaisieCourant* ChampsSaisieNumeriqueCourant;

// True when a current field exists and is visible.
bool SaisieEnCours();
// The replaceable test every caller goes through; SaisieEnCours at start.
extern std::function<bool()> FonctionSaisieEnCours;
bool UneSaisieEstEnCours();

// Ends the running edit: false, nothing changed, when none runs; else adds
// esValidee and esAbandonnee (AAbandon) or esSortie, and answers true.
bool TerminerSaisieEnCellule(bool AAbandon);

}  // namespace desktop::rules

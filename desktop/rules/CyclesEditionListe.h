#pragma once
// The list's editing gestures without a toolkit: the creation and
// modification walks that hand each cell in turn to its column's edit
// routine, and the rules of the drag gestures (press zone, delays, ghost
// colours, what a release deletes). The list stores nothing: the owner
// decides through the walk's interface and performs every change.
#include <cstdint>
#include <vector>

#include "core/Types.h"
#include "desktop/rules/EtatSaisie.h"
#include "desktop/rules/ListeAbstraite.h"

namespace desktop::rules {

// The offset (columns, rows) to the next cell by the key that ended an edit.
// During creation the column part counts positions in the creation order.
TListCoord OffsetSuivantParDefaut(TypeToucheDeValidation ATouche, bool AEnCreation);

// What the walks need of a list with described columns. Grid columns run
// from 0 to ColCount − 1; column numbers from 1 to NbColonnes.
class IListeEnEdition {
 public:
  virtual ~IListeEnEdition() = default;
  virtual core::Integer ColCount() const = 0;
  virtual core::Integer RowCount() const = 0;
  virtual core::Integer FixedRows() const = 0;
  virtual core::Integer LigneCreation() const = 0;
  virtual core::Integer NbColonnes() const = 0;
  // Column numbers in creation order.
  virtual const std::vector<core::Integer>& OrdreCreation() const = 0;
  // The grid column that shows column number ANumero, −1 when not displayed.
  virtual core::Integer ColonneGrille(core::Integer ANumero) const = 0;
  // Displayed, editable, and with an edit routine.
  virtual bool EditableEnGrille(core::Integer ACol) const = 0;
  virtual void AppliquerProcedureEdition(core::Integer ACol, core::Integer ARow,
                                         TypeToucheDeValidation& AToucheFinale, bool& AContinuerEdition) = 0;
  // The owner's offset to the next cell; the default offsets otherwise.
  virtual TListCoord ContinuerEdition(TListCoord, TypeToucheDeValidation ATouche, bool AEnCreation) {
    return OffsetSuivantParDefaut(ATouche, AEnCreation);
  }
  virtual bool TerminerCreation() = 0;
  virtual void TerminerEdition() = 0;
  // Moves the current cell (and the anchor) and brings it into view.
  virtual void PlacerCourant(TListCoord ACellule) = 0;
  virtual TListCoord Courant() const = 0;
  virtual void ViderSelection() = 0;
  // Makes ARow the only selected row and notifies the selection.
  virtual void SelectionnerSeule(core::Integer ARow) = 0;
  virtual void EffacerCellule(TListCoord) {}
  virtual void BasculerHint(bool) {}
  // A cell's edit routine starts (AEnEdition) or ends; ACellule is the cell
  // during a modification cycle, (−1, −1) otherwise.
  virtual void SignalerEdition(bool /*AEnEdition*/, TListCoord /*ACellule*/) {}
  // ModeState and the options: AMode set with goEditing on and goRangeSelect
  // off; 0 empties the mode and switches them back.
  virtual void DefinirMode(TZkTOptions AMode) = 0;
};

// The walks and the edit state they keep while a cell is edited.
class TCyclesEdition {
 public:
  explicit TCyclesEdition(IListeEnEdition& AListe) : FListe(AListe) {}

  bool EffacerSurEdition = false;
  bool EditerAuPlusProche = false;

  // From a press on the creation row (ACellule the pressed cell).
  void EditerCreation(TListCoord ACellule);
  // From a double click on a data cell.
  void EditerModification(TListCoord ACellule);
  // The column a modification starts with, −1 when none.
  core::Integer ColonneAModifier(core::Integer ACol) const;

  bool EnEdition() const { return FEnEdition; }
  bool EnEditionDirecte() const { return FEnEditionDirecte; }
  TListCoord CellEnEdition() const { return FCellEnEdition; }
  bool IsCellEnEdition(core::Integer ACellX, core::Integer ACellY) const {
    return FEnEdition && FCellEnEdition == TListCoord{ACellX, ACellY};
  }

 private:
  // One cell through its edit routine; the state comes back even when it fails.
  void EditerCellule(TListCoord ACellule, bool AModification, TypeToucheDeValidation& ATouche, bool& AContinuer);
  bool CelluleSuivante(TListCoord ACellule, TListCoord AOffset, TListCoord& ASuivante) const;

  IListeEnEdition& FListe;
  bool FEnEdition = false;
  bool FEnEditionDirecte = false;
  TListCoord FCellEnEdition = kAucuneCellule;
};

// Drag gestures.
inline constexpr core::Integer kSeuilGlisserX = 5, kSeuilGlisserY = 6;
inline constexpr int kDelaiSuppressionMs = 400, kDelaiDeplacementMs = 10;

// The mode a left press on a data cell arms: a move with Ctrl and Alt on a
// list that allows moves, else a deletion on a list that allows it, else 0.
TZkTOptions ModeGlisser(TZkTOptions AOptionsListe, bool ACtrlEtAlt);
int DelaiGlisserMs(TZkTOptions AMode);
// Whether the mouse left the press zone (the ghost shows at once).
bool HorsZoneAppui(core::Integer ADx, core::Integer ADy);

struct TCouleursFantome {
  TCouleurListe Fond, Forme;
};
inline constexpr TCouleurListe kFantomeSurListe = 0x800000, kFantomeSuppression = 0x0000FF,
                               kFantomeDeplacement = 0x008000, kFantomeTexte = 0xFFFFFF;
TCouleursFantome AccederCouleursFantomeParDefaut(bool ASurLaListe, TZkTOptions AMode);
// A release deletes with SuppressionSimple, or outside (0, 0, largeur, hauteur).
bool SuppressionAuRelacher(bool ASuppressionSimple, core::Integer X, core::Integer Y, core::Integer ALargeur,
                           core::Integer AHauteur);

}  // namespace desktop::rules

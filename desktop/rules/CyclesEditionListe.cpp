#include "desktop/rules/CyclesEditionListe.h"

#include <cstdlib>

namespace desktop::rules {

TListCoord OffsetSuivantParDefaut(TypeToucheDeValidation ATouche, bool AEnCreation) {
  using T = TypeToucheDeValidation;
  if (AEnCreation) return ATouche == T::tvRetour ? TListCoord{1, 0} : TListCoord{0, 0};
  switch (ATouche) {
    case T::tvRetour:
    case T::tvFlecheBas:
    case T::tvPageBas:
      return {0, 1};
    case T::tvFlecheHaut:
    case T::tvPageHaut:
      return {0, -1};
    case T::tvTabulationArriere:
    case T::tvDebut:
    case T::tvFlecheGauche:
      return {-1, 0};
    case T::tvTabulationAvant:
    case T::tvFin:
    case T::tvFlecheDroite:
      return {1, 0};
    case T::tvAucune:
      break;
  }
  return {0, 0};
}

void TCyclesEdition::EditerCellule(TListCoord ACellule, bool AModification, TypeToucheDeValidation& ATouche,
                                   bool& AContinuer) {
  if (EffacerSurEdition) FListe.EffacerCellule(ACellule);
  FEnEdition = true;
  if (AModification) {
    FListe.BasculerHint(false);
    FCellEnEdition = ACellule;
  }
  FListe.SignalerEdition(true, FCellEnEdition);
  struct Retablir {
    TCyclesEdition& C;
    bool Modification;
    ~Retablir() {
      C.FEnEdition = false;
      C.FEnEditionDirecte = false;
      if (Modification) C.FCellEnEdition = kAucuneCellule;
      C.FListe.SignalerEdition(false, kAucuneCellule);
      if (Modification) C.FListe.BasculerHint(true);
    }
  } retablir{*this, AModification};
  FListe.AppliquerProcedureEdition(ACellule.X, ACellule.Y, ATouche, AContinuer);
}

void TCyclesEdition::EditerCreation(TListCoord) {
  const TListCoord courantAvant = FListe.Courant();
  FListe.DefinirMode(AvecCreation);
  FEnEditionDirecte = true;
  // The remembered cell and the mode come back however the cycle ends.
  struct Fin {
    TCyclesEdition& C;
    TListCoord Courant;
    ~Fin() {
      TListCoord c = Courant;
      const core::Integer nbCol = C.FListe.ColCount(), nbLig = C.FListe.RowCount();
      if (c.X >= nbCol) c.X = nbCol - 1;
      if (c.Y >= nbLig) c.Y = nbLig - 1;
      if (c.X < 0) c.X = 0;
      if (c.Y < 0) c.Y = 0;
      C.FListe.PlacerCourant(c);
      C.FEnEditionDirecte = false;
      C.FListe.DefinirMode(0);
    }
  } fin{*this, courantAvant};
  bool continuer = true;
  while (continuer) {
    FListe.ViderSelection();
    const auto& ordre = FListe.OrdreCreation();
    const core::Integer nb = FListe.NbColonnes();
    bool uneEditee = false;
    for (core::Integer position = 1; continuer && position >= 1 && position <= nb;) {
      auto touche = TypeToucheDeValidation::tvRetour;
      if (position > static_cast<core::Integer>(ordre.size())) break;
      const core::Integer numero = ordre[static_cast<size_t>(position - 1)];
      if (numero < 1 || numero > nb) break;
      const core::Integer col = FListe.ColonneGrille(numero);
      TListCoord cellule{col, FListe.LigneCreation()};
      bool editee = false;
      if (col >= 0 && FListe.EditableEnGrille(col)) {
        FListe.PlacerCourant(cellule);
        EditerCellule(cellule, false, touche, continuer);
        uneEditee = editee = true;
      }
      if (!continuer) break;
      const core::Integer pas = FListe.ContinuerEdition(cellule, touche, true).X;
      // An owner offset of 0 on a column skipped would never move on.
      if (pas == 0 && !editee) break;
      position += pas;
    }
    if (!uneEditee) continuer = false;
    if (continuer) continuer = FListe.TerminerCreation();
  }
  FListe.TerminerEdition();
}

core::Integer TCyclesEdition::ColonneAModifier(core::Integer ACol) const {
  const core::Integer nb = FListe.ColCount();
  if (ACol < 0 || ACol >= nb) return -1;
  if (!EditerAuPlusProche) return FListe.EditableEnGrille(ACol) ? ACol : -1;
  for (core::Integer c = ACol; c < nb; ++c)
    if (FListe.EditableEnGrille(c)) return c;
  for (core::Integer c = ACol - 1; c >= 0; --c)
    if (FListe.EditableEnGrille(c)) return c;
  return -1;
}

bool TCyclesEdition::CelluleSuivante(TListCoord ACellule, TListCoord AOffset, TListCoord& ASuivante) const {
  const core::Integer nbCol = FListe.ColCount();
  core::Integer col = ACellule.X + AOffset.X;
  const core::Integer lig = ACellule.Y + AOffset.Y;
  if (lig < FListe.FixedRows() || lig >= FListe.RowCount()) return false;
  if (AOffset.X == 1 || AOffset.X == -1)
    while (col >= 0 && col < nbCol && !FListe.EditableEnGrille(col)) col += AOffset.X;
  if (col < 0 || col >= nbCol || !FListe.EditableEnGrille(col)) return false;
  ASuivante = {col, lig};
  return true;
}

void TCyclesEdition::EditerModification(TListCoord ACellule) {
  FListe.DefinirMode(AvecModification);
  FEnEditionDirecte = true;
  struct Fin {
    TCyclesEdition& C;
    ~Fin() {
      C.FEnEditionDirecte = false;
      C.FListe.DefinirMode(0);
    }
  } fin{*this};
  const core::Integer col = ColonneAModifier(ACellule.X);
  if (col < 0) return;
  TListCoord cellule{col, ACellule.Y};
  for (;;) {
    FListe.PlacerCourant(cellule);
    auto touche = TypeToucheDeValidation::tvAucune;
    bool continuer = true;
    EditerCellule(cellule, true, touche, continuer);
    TListCoord suivante;
    if (!continuer || !CelluleSuivante(cellule, FListe.ContinuerEdition(cellule, touche, false), suivante)) break;
    FListe.SelectionnerSeule(suivante.Y);
    cellule = suivante;
  }
  FListe.TerminerEdition();
}

TZkTOptions ModeGlisser(TZkTOptions AOptionsListe, bool ACtrlEtAlt) {
  if (ACtrlEtAlt) return (AOptionsListe & AvecDeplacement) ? AvecDeplacement : 0;
  return (AOptionsListe & AvecSuppression) ? AvecSuppression : 0;
}

int DelaiGlisserMs(TZkTOptions AMode) {
  return AMode == AvecDeplacement ? kDelaiDeplacementMs : kDelaiSuppressionMs;
}

bool HorsZoneAppui(core::Integer ADx, core::Integer ADy) {
  return std::abs(ADx) > kSeuilGlisserX || std::abs(ADy) > kSeuilGlisserY;
}

TCouleursFantome AccederCouleursFantomeParDefaut(bool ASurLaListe, TZkTOptions AMode) {
  if (ASurLaListe) return {kFantomeSurListe, kFantomeTexte};
  return {AMode == AvecDeplacement ? kFantomeDeplacement : kFantomeSuppression, kFantomeTexte};
}

bool SuppressionAuRelacher(bool ASuppressionSimple, core::Integer X, core::Integer Y, core::Integer ALargeur,
                           core::Integer AHauteur) {
  if (ASuppressionSimple) return true;
  return X < 0 || Y < 0 || X >= ALargeur || Y >= AHauteur;
}

}  // namespace desktop::rules

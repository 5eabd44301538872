#include "desktop/rules/ListeAbstraite.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cwctype>

#include "desktop/rules/EtatSaisie.h"

namespace desktop::rules {

using core::Integer;
using platform::TRect;

namespace {

int64_t HorlogeSysteme() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

[[noreturn]] void Refuser(const char* AMessage) { throw EInvalidListOperation(AMessage); }

// The size stored for an index, else the default: element 0 is the count.
Integer TailleDans(const std::vector<Integer>& ATable, Integer AIndex, Integer ADefaut) {
  if (ATable.empty() || AIndex < 0 || AIndex >= ATable[0]) return ADefaut;
  return ATable[static_cast<size_t>(AIndex) + 1];
}

bool Intersection(const TRect& A, const TRect& B, TRect& R) {
  R = {std::max(A.Left, B.Left), std::max(A.Top, B.Top), std::min(A.Right, B.Right), std::min(A.Bottom, B.Bottom)};
  return !R.Vide();
}

}  // namespace

TListeAbstraite::TListeAbstraite(THorlogeMs AHorloge) : FHorloge(AHorloge ? std::move(AHorloge) : HorlogeSysteme) {
  FDerniereModifChaineParseur = FHorloge();
}

// ---- counts and sizes ----

void TListeAbstraite::RedimensionnerTable(std::vector<Integer>& ATable, Integer ANombre, Integer AValeur) {
  if (ATable.empty()) return;
  if (ANombre < 0) Refuser(kMsgTropSupprimees);
  if (ANombre > 0x7FFFFFD) Refuser(kMsgGrilleTropGrande);
  const Integer ancien = ATable[0];
  ATable.resize(static_cast<size_t>(ANombre) + 1, AValeur);
  for (Integer i = std::min(ancien, ANombre); i < ANombre; ++i) ATable[static_cast<size_t>(i) + 1] = AValeur;
  ATable[0] = ANombre;
}

void TListeAbstraite::ChangerTaille(Integer ANbColonnes, Integer ANbLignes) {
  const Integer ancienCol = FColCount, ancienLig = FRowCount;
  if (ANbColonnes < FFixedCols + FRightFixedCols) {
    FFixedCols = ANbColonnes;
    FRightFixedCols = 0;
  }
  if (ANbLignes < FFixedRows) FFixedRows = ANbLignes;
  FColCount = ANbColonnes;
  FRowCount = ANbLignes;
  try {
    RedimensionnerTable(FColWidths, FColCount, FDefaultColWidth);
    RedimensionnerTable(FTabStops, FColCount, 1);
    RedimensionnerTable(FRowHeights, FRowCount, FDefaultRowHeight);
  } catch (...) {
    FColCount = ancienCol;
    FRowCount = ancienLig;
    RedimensionnerTable(FColWidths, FColCount, FDefaultColWidth);
    RedimensionnerTable(FTabStops, FColCount, 1);
    RedimensionnerTable(FRowHeights, FRowCount, FDefaultRowHeight);
    InvaliderTout();
    throw;
  }
  InvaliderTout();
  MettreAJourPlagesDefilement();
  TailleChangee(ancienCol, ancienLig);
  InvaliderTout();
}

void TListeAbstraite::SetColCount(Integer AValeur) {
  if (AValeur == FColCount) return;
  if (AValeur == 0) {
    FFixedCols = 0;
    FRightFixedCols = 0;
  } else {
    if (AValeur < 0) AValeur = 1;
    if (FFixedCols >= AValeur) FFixedCols = AValeur - 1;
    if (FRightFixedCols + FFixedCols >= AValeur) FRightFixedCols = 0;
  }
  ChangerTaille(AValeur, FRowCount);
}

void TListeAbstraite::SetRowCount(Integer AValeur) {
  if (AValeur < 1) AValeur = 1;
  if (AValeur != FRowCount) {
    if (FFixedRows > AValeur) FFixedRows = AValeur;
    ChangerTaille(FColCount, AValeur);
  }
  RowCountChanged();
}

void TListeAbstraite::ReinitialiserPosition() {
  FTopLeft = FCurrent = FAnchor = {FFixedCols, FFixedRows};
  FChaineParseur.clear();
  FDerniereModifChaineParseur = FHorloge();
  InvaliderTout();
}

void TListeAbstraite::SetFixedCols(Integer AValeur) {
  if (AValeur < 0) Refuser(kMsgIndiceHorsLimites);
  if (AValeur + FRightFixedCols >= FColCount) Refuser(kMsgColonnesFixes);
  FFixedCols = AValeur;
  ReinitialiserPosition();
}

void TListeAbstraite::SetRightFixedCols(Integer AValeur) {
  if (AValeur < 0) Refuser(kMsgIndiceHorsLimites);
  if (AValeur + FFixedCols > FColCount) Refuser(kMsgColonnesFixes);
  FRightFixedCols = AValeur;
  ReinitialiserPosition();
}

void TListeAbstraite::SetFixedRows(Integer AValeur) {
  if (AValeur < 0) Refuser(kMsgIndiceHorsLimites);
  if (AValeur > FRowCount) Refuser(kMsgLignesFixes);
  FFixedRows = AValeur;
  ReinitialiserPosition();
}

void TListeAbstraite::InsererOuSupprimer(Integer ADebut, Integer ANombre, bool ASurLignes) {
  if (ANombre == 0) return;
  Integer& compte = ASurLignes ? FRowCount : FColCount;
  if (ANombre < 0 && -ANombre > compte - ADebut) Refuser(kMsgTropSupprimees);
  if (ADebut < 0 || ADebut > compte) Refuser(kMsgIndexHorsLimites);
  const Integer ancienCol = FColCount, ancienLig = FRowCount;
  std::vector<Integer>& table = ASurLignes ? FRowHeights : FColWidths;
  const Integer defaut = ASurLignes ? FDefaultRowHeight : FDefaultColWidth;
  auto decaler = [&](std::vector<Integer>& t, Integer valeur) {
    if (t.empty()) return;
    auto debut = t.begin() + 1 + ADebut;
    if (ANombre > 0)
      t.insert(debut, static_cast<size_t>(ANombre), valeur);
    else
      t.erase(debut, debut - ANombre);
    t[0] += ANombre;
  };
  decaler(table, defaut);
  if (!ASurLignes) decaler(FTabStops, 1);
  compte += ANombre;
  const TListCoord ancienCourant = FCurrent;
  Integer& indice = ASurLignes ? FCurrent.Y : FCurrent.X;
  if (ANombre < 0 && indice >= ADebut && indice < ADebut - ANombre)
    indice = ADebut;
  else if (indice >= ADebut)
    indice += ANombre;
  indice = std::clamp(indice, ASurLignes ? FFixedRows : FFixedCols, std::max(compte - 1, 0));
  InvaliderTout();
  TailleChangee(ancienCol, ancienLig);
  if (!(FCurrent == ancienCourant)) {
    const TListCoord nouveau = FCurrent;
    FCurrent = ancienCourant;
    if (nouveau.X < FColCount && nouveau.Y < FRowCount) DeplacerCourant(nouveau.X, nouveau.Y, true);
  }
}

void TListeAbstraite::InitialiserNombreLignes(Integer ANombreLignes, Integer AModeAffichage,
                                              core::Cardinal APremiereLigne) {
  ChangerTaille(FColCount, ANombreLignes + FFixedRows);
  RowCountChanged();
  if (APremiereLigne != 0) SetTopRow(static_cast<Integer>(APremiereLigne) + FFixedRows - 1);
  if (!Fenetre().Existe) return;
  if (AModeAffichage == 2) AfficherLigneSelectionnee();
}

void TListeAbstraite::SetOptions(TListOptions AValeur) {
  if (AValeur == FOptions) return;
  FOptions = AValeur;
  InvaliderTout();
}

void TListeAbstraite::SetZkTOptions(TZkTOptions AValeur) {
  if (AValeur & SansSelection) AValeur = static_cast<TZkTOptions>(AValeur & ~AvecMultiSelec);
  const bool creationNouvelle = (AValeur & AvecCreation) && !(FZkTOptions & AvecCreation);
  FZkTOptions = AValeur;
  if (creationNouvelle && FFixedRows == 0) SetFixedRows(1);
}

bool TListeAbstraite::AvecEdition() const { return (FZkTOptions & (AvecCreation | AvecModification)) != 0; }

void TListeAbstraite::SetDefaultColWidth(Integer AValeur) {
  FColWidths.clear();
  FDefaultColWidth = std::max(AValeur, FDefaultMinColWidth);
  ColWidthsChanged();
  InvaliderTout();
}

void TListeAbstraite::SetDefaultRowHeight(Integer AValeur) {
  FRowHeights.clear();
  FDefaultRowHeight = AValeur;
  RowHeightsChanged();
  InvaliderTout();
}

void TListeAbstraite::SetDefaultMinColWidth(Integer AValeur) {
  FDefaultMinColWidth = AValeur;
  if (FDefaultColWidth < AValeur) FDefaultColWidth = AValeur;
  if (FColWidths.empty()) {
    FColWidths.assign(static_cast<size_t>(FColCount) + 1, FDefaultColWidth);
    FColWidths[0] = FColCount;
  }
  for (size_t i = 1; i < FColWidths.size(); ++i) FColWidths[i] = std::max(FColWidths[i], AValeur);
  ColWidthsChanged();
  InvaliderTout();
}

Integer TListeAbstraite::LargeurColonne(Integer ACol) const { return TailleDans(FColWidths, ACol, FDefaultColWidth); }
Integer TListeAbstraite::HauteurLigne(Integer ARow) const { return TailleDans(FRowHeights, ARow, FDefaultRowHeight); }

void TListeAbstraite::DefinirLargeurColonne(Integer ACol, Integer ALargeur) {
  if (FColWidths.empty()) {
    FColWidths.assign(static_cast<size_t>(FColCount) + 1, FDefaultColWidth);
    FColWidths[0] = FColCount;
    FTabStops.assign(static_cast<size_t>(FColCount) + 1, 1);
    FTabStops[0] = FColCount;
  }
  if (ACol < 0 || ACol >= FColCount) Refuser(kMsgIndiceHorsLimites);
  ALargeur = std::max(ALargeur, FDefaultMinColWidth);
  InvaliderTout();
  FColWidths[static_cast<size_t>(ACol) + 1] = ALargeur;
  ColWidthsChanged();
}

void TListeAbstraite::DefinirHauteurLigne(Integer ARow, Integer AHauteur) {
  if (FRowHeights.empty()) {
    FRowHeights.assign(static_cast<size_t>(FRowCount) + 1, FDefaultRowHeight);
    FRowHeights[0] = FRowCount;
  }
  if (ARow < 0 || ARow >= FRowCount) Refuser(kMsgIndiceHorsLimites);
  InvaliderTout();
  FRowHeights[static_cast<size_t>(ARow) + 1] = AHauteur;
  RowHeightsChanged();
}

void TListeAbstraite::SetListLineWidth(Integer AValeur) {
  if (AValeur == FListLineWidth) return;
  FListLineWidth = AValeur;
  InvaliderTout();
}

TCouleurListe TListeAbstraite::CouleurSelection() const { return EstKxSkinListe ? FCouleurSelection : kclHighlight; }
TCouleurListe TListeAbstraite::CouleurHorsListe() const { return EstKxSkinListe ? FCouleurHorsListe : Color; }
TCouleurListe TListeAbstraite::CouleurTrait() const { return EstKxSkinListe ? FCouleurTrait : 0xC0C0C0; }
TCouleurListe TListeAbstraite::CouleurTraitFixe() const { return EstKxSkinListe ? FCouleurTraitFixe : 0; }
TCouleurListe TListeAbstraite::CouleurFontFixe() const { return EstKxSkinListe ? FCouleurFontFixe : FontColor; }
TCouleurListe TListeAbstraite::CouleurFontCreation() const {
  return EstKxSkinListe ? FCouleurFontCreation : FontColor;
}

// ---- geometry ----

void TListeAbstraite::CalcFixedInfo(TListZkTDrawInfo& D) const {
  const Integer ligne = FListLineWidth;
  D.EffectiveHorzLineWidth = (FOptions & (goFixedVertLine | goVertLine)) ? ligne : 0;
  D.EffectiveVertLineWidth = (FOptions & (goFixedHorzLine | goHorzLine)) ? ligne : 0;
  D.FixedBoundaryX = 0;
  for (Integer c = 0; c < FFixedCols; ++c) D.FixedBoundaryX += LargeurColonne(c) + D.EffectiveHorzLineWidth;
  D.FixedBoundaryY = 0;
  for (Integer r = 0; r < FFixedRows; ++r) D.FixedBoundaryY += HauteurLigne(r) + D.EffectiveVertLineWidth;
  D.CoinFixeDroitY = D.FixedBoundaryY;
  const TFenetreListe f = Fenetre();
  Integer coin = f.LargeurExterieure;
  if (EstKxSkinListe) coin += D.EffectiveHorzLineWidth;
  if (BorderStyle == TBorderStyle::bsSingle) coin -= 4;
  if (f.BarreVerticaleVisible) coin -= f.LargeurBarreVerticale;
  for (Integer c = FColCount - FRightFixedCols; c < FColCount; ++c) {
    const Integer l = LargeurColonne(c) + D.EffectiveHorzLineWidth;
    if (l >= coin) break;
    coin -= l;
  }
  D.CoinFixeDroitX = coin;
}

void TListeAbstraite::CalcDrawInfo(TListZkTDrawInfo& D) const {
  CalcFixedInfo(D);
  const TFenetreListe f = Fenetre();
  D.ListWidth = f.LargeurClient;
  D.ListHeight = f.HauteurClient;
  D.ListBoundaryX = D.FullVisBoundaryX = D.FixedBoundaryX;
  D.LastFullVisibleCol = FTopLeft.X;
  for (Integer c = FTopLeft.X; c < FColCount - FRightFixedCols; ++c) {
    D.ListBoundaryX += LargeurColonne(c) + D.EffectiveHorzLineWidth;
    if (D.ListBoundaryX > D.CoinFixeDroitX) {
      D.ListBoundaryX = D.ListWidth;
      break;
    }
    D.LastFullVisibleCol = c;
    D.FullVisBoundaryX = D.ListBoundaryX;
  }
  D.ListBoundaryY = D.FullVisBoundaryY = D.FixedBoundaryY;
  D.LastFullVisibleRow = FTopLeft.Y;
  for (Integer r = FTopLeft.Y; r < FRowCount; ++r) {
    D.ListBoundaryY += HauteurLigne(r) + D.EffectiveVertLineWidth;
    if (D.ListBoundaryY > D.ListHeight + D.EffectiveVertLineWidth) {
      D.ListBoundaryY = D.ListHeight;
      break;
    }
    D.LastFullVisibleRow = r;
    D.FullVisBoundaryY = D.ListBoundaryY;
  }
}

Integer TListeAbstraite::PositionColonne(Integer ACol, const TListZkTDrawInfo& D, bool& AExiste) const {
  const Integer ligne = D.EffectiveHorzLineWidth;
  Integer pos = 0;
  AExiste = true;
  if (ACol < FFixedCols) {
    for (Integer c = 0; c < ACol; ++c) pos += LargeurColonne(c) + ligne;
  } else if (ACol >= FColCount - FRightFixedCols) {
    pos = D.CoinFixeDroitX;
    for (Integer c = FColCount - FRightFixedCols; c < ACol; ++c) pos += LargeurColonne(c) + ligne;
  } else {
    if (ACol < FTopLeft.X) return AExiste = false, 0;
    pos = D.FixedBoundaryX - (FColCount == 1 ? FColOffset : 0);
    for (Integer c = FTopLeft.X; c < ACol && pos <= D.CoinFixeDroitX; ++c) pos += LargeurColonne(c) + ligne;
    if (pos > D.CoinFixeDroitX) return AExiste = false, 0;
  }
  return pos;
}

Integer TListeAbstraite::PositionLigne(Integer ARow, const TListZkTDrawInfo& D, bool& AExiste) const {
  const Integer ligne = D.EffectiveVertLineWidth;
  Integer pos = 0;
  AExiste = true;
  if (ARow < FFixedRows) {
    for (Integer r = 0; r < ARow; ++r) pos += HauteurLigne(r) + ligne;
  } else {
    if (ARow < FTopLeft.Y) return AExiste = false, 0;
    pos = D.FixedBoundaryY;
    for (Integer r = FTopLeft.Y; r < ARow && pos <= D.ListHeight; ++r) pos += HauteurLigne(r) + ligne;
    if (pos > D.ListHeight) return AExiste = false, 0;
  }
  return pos;
}

TListCoord TListeAbstraite::CalcCoordFromPoint(Integer X, Integer Y, const TListZkTDrawInfo& D) const {
  if (X < 0 || Y < 0 || X >= D.ListWidth || Y >= D.ListHeight) return kAucuneCellule;
  auto chercher = [](Integer point, Integer bord, Integer debut, Integer fin, auto taille) {
    for (Integer i = debut; i < fin; ++i) {
      bord += taille(i);
      if (bord > point) return i;
    }
    return Integer{-1};
  };
  auto largeur = [&](Integer c) { return LargeurColonne(c) + D.EffectiveHorzLineWidth; };
  auto hauteur = [&](Integer r) { return HauteurLigne(r) + D.EffectiveVertLineWidth; };
  Integer col;
  if (X < D.FixedBoundaryX)
    col = chercher(X, 0, 0, FFixedCols, largeur);
  else if (FRightFixedCols > 0 && X >= D.CoinFixeDroitX)
    col = chercher(X, D.CoinFixeDroitX, FColCount - FRightFixedCols, FColCount, largeur);
  else
    col = chercher(X, D.FixedBoundaryX, FTopLeft.X, FColCount - FRightFixedCols, largeur);
  const Integer row = Y < D.FixedBoundaryY ? chercher(Y, 0, 0, FFixedRows, hauteur)
                                           : chercher(Y, D.FixedBoundaryY, FTopLeft.Y, FRowCount, hauteur);
  if (col < 0 || row < 0) return kAucuneCellule;
  return {col, row};
}

TListCoord TListeAbstraite::MouseCoord(Integer X, Integer Y) const {
  TListZkTDrawInfo d;
  CalcDrawInfo(d);
  return CalcCoordFromPoint(X, Y, d);
}

TRect TListeAbstraite::BoxRect(Integer ALeft, Integer ATop, Integer ARight, Integer ABottom, bool AAvecLignes) const {
  TListZkTDrawInfo d;
  CalcDrawInfo(d);
  const Integer finScroll = FColCount - FRightFixedCols;
  if (ARight < ALeft || ABottom < ATop) return {};
  if ((ALeft < finScroll && ALeft > d.LastFullVisibleCol + 1) || ATop > d.LastFullVisibleRow + 1) return {};
  if (ALeft >= FFixedCols && ALeft < finScroll && ALeft < FTopLeft.X) {
    if (ARight < FTopLeft.X) return {};
    ALeft = FTopLeft.X;
  }
  if (ATop >= FFixedRows && ATop < FTopLeft.Y) {
    if (ABottom < FTopLeft.Y) return {};
    ATop = FTopLeft.Y;
  }
  bool existe = false;
  if (ARight < finScroll && ARight > d.LastFullVisibleCol) {
    ARight = d.LastFullVisibleCol + 1 < finScroll ? d.LastFullVisibleCol + 1 : d.LastFullVisibleCol;
    PositionColonne(ARight, d, existe);
    if (!existe) ARight = d.LastFullVisibleCol;
  }
  if (ABottom > d.LastFullVisibleRow) {
    ABottom = d.LastFullVisibleRow + 1 < FRowCount ? d.LastFullVisibleRow + 1 : d.LastFullVisibleRow;
    PositionLigne(ABottom, d, existe);
    if (!existe) ABottom = d.LastFullVisibleRow;
  }
  TRect r;
  r.Left = PositionColonne(ALeft, d, existe);
  if (!existe) return {};
  r.Top = PositionLigne(ATop, d, existe);
  if (!existe) return {};
  Integer p = PositionColonne(ARight, d, existe);
  r.Right = existe ? p + LargeurColonne(ARight) : r.Left + LargeurColonne(ALeft);
  p = PositionLigne(ABottom, d, existe);
  r.Bottom = existe ? p + HauteurLigne(ABottom) : r.Top + HauteurLigne(ATop);
  if (AAvecLignes) {
    r.Right += d.EffectiveHorzLineWidth;
    r.Bottom += d.EffectiveVertLineWidth;
  }
  r.Right = std::min(r.Right, d.ListWidth);
  r.Bottom = std::min(r.Bottom, d.ListHeight);
  if (r.Vide()) return {};
  return r;
}

Integer TListeAbstraite::VisibleColCount() const {
  TListZkTDrawInfo d;
  CalcDrawInfo(d);
  return d.LastFullVisibleCol - FTopLeft.X + 1;
}

Integer TListeAbstraite::VisibleRowCount() const {
  TListZkTDrawInfo d;
  CalcDrawInfo(d);
  return d.LastFullVisibleRow - FTopLeft.Y + 1;
}

void TListeAbstraite::InvaliderBloc(const TListRect& B) {
  const TRect r = BoxRect(B.Left, B.Top, B.Right, B.Bottom, true);
  if (!r.Vide()) InvaliderRect(r);
}
void TListeAbstraite::InvalidateRow(Integer ARow) { InvaliderBloc({0, ARow, FColCount - 1, ARow}); }
void TListeAbstraite::InvalidateCol(Integer ACol) { InvaliderBloc({ACol, 0, ACol, FRowCount - 1}); }

// ---- painting ----

std::vector<TZoneListe> TListeAbstraite::Zones(const TListZkTDrawInfo& D) const {
  const bool fv = FOptions & goFixedVertLine, fh = FOptions & goFixedHorzLine;
  const TCouleurListe traitFixe = CouleurTraitFixe();
  const TCouleurListe trait = (Color == 0xC0C0C0) ? 0x808080 : CouleurTrait();
  const Integer premiereDroite = FColCount - FRightFixedCols;
  const Integer decalage = FColCount == 1 ? FColOffset : 0;
  // The right fixed block reaches the client's right edge.
  const Integer droite = FRightFixedCols > 0 ? D.ListWidth : D.ListBoundaryX;
  const Integer rc = FRowCount, fr = FFixedRows, fc = FFixedCols;
  return {
      {{0, 0, D.FixedBoundaryX, D.FixedBoundaryY}, 0, 0, fc, fr, fv, fh, traitFixe, FixedColor, true, 0},
      {{D.FixedBoundaryX, 0, D.CoinFixeDroitX, D.FixedBoundaryY}, FTopLeft.X, 0, premiereDroite, fr, fv, fh, traitFixe,
       FixedColor, true, decalage},
      {{0, D.FixedBoundaryY, D.FixedBoundaryX, D.ListBoundaryY}, 0, FTopLeft.Y, fc, rc, fv, fh, traitFixe, FixedColor,
       true, 0},
      {{D.FixedBoundaryX, D.FixedBoundaryY, D.CoinFixeDroitX, D.ListBoundaryY}, FTopLeft.X, FTopLeft.Y, premiereDroite,
       rc, (FOptions & goVertLine) != 0, (FOptions & goHorzLine) != 0, trait, Color, false, decalage},
      {{D.CoinFixeDroitX, 0, droite, D.CoinFixeDroitY}, premiereDroite, 0, FColCount, fr, fv, fh, traitFixe, FixedColor,
       true, 0},
      {{D.CoinFixeDroitX, D.CoinFixeDroitY, droite, D.ListBoundaryY}, premiereDroite, FTopLeft.Y, FColCount, rc, fv, fh,
       traitFixe, FixedColor, true, 0},
  };
}

void TListeAbstraite::Peindre(IPeintreListe& P) {
  if (SurAfficherInfos) SurAfficherInfos(*this);
  TListZkTDrawInfo d;
  CalcDrawInfo(d);
  const std::vector<TZoneListe> zones = Zones(d);
  const Integer lh = d.EffectiveHorzLineWidth, lv = d.EffectiveVertLineWidth;
  // Grid lines.
  for (const TZoneListe& z : zones) {
    const TRect& b = z.Bornes;
    if (b.Vide() || (lh == 0 && lv == 0)) continue;
    auto horizontales = [&] {
      if (lv == 0) return;
      Integer y = b.Top;
      for (Integer r = z.PremiereLigne; r < z.FinLigne; ++r) {
        y += HauteurLigne(r);
        const Integer yl = y + lv / 2;
        if (yl >= b.Bottom) break;
        P.Ligne(b.Left, yl, b.Right, yl, z.LignesHorizontales ? z.CouleurTrait : z.CouleurFond, lv);
        y += lv;
      }
    };
    if (z.LignesVerticales) horizontales();
    if (lh > 0) {
      Integer x = b.Left - z.DecalageX;
      for (Integer c = z.PremiereColonne; c < z.FinColonne; ++c) {
        x += LargeurColonne(c);
        const Integer xl = x + lh / 2;
        if (xl >= b.Right) break;
        P.Ligne(xl, b.Top, xl, b.Bottom, z.LignesVerticales ? z.CouleurTrait : z.CouleurFond, lh);
        x += lh;
      }
    }
    if (!z.LignesVerticales) horizontales();
  }
  // Cells.
  const Integer ligneCreation = FFixedRows - 1;
  const bool creation = FZkTOptions & AvecCreation;
  for (const TZoneListe& z : zones) {
    const TRect& b = z.Bornes;
    if (b.Vide()) continue;
    bool donnees = false;
    Integer y = b.Top;
    for (Integer r = z.PremiereLigne; r < z.FinLigne && y < b.Bottom; ++r) {
      const Integer h = HauteurLigne(r);
      if (r >= FFixedRows) {
        const TListCoord cellule{z.PremiereColonne, r};
        if (!donnees) {
          donnees = true;
          if (SurSauverPointeurs) SurSauverPointeurs(*this);
          if (SurAccederAuPremier) SurAccederAuPremier(*this, cellule);
        } else if (SurAvancer) {
          SurAvancer(*this, cellule);
        }
      }
      const bool selectionnee = r >= ligneCreation && !(FZkTOptions & SansSelection) &&
                                FTableSelection.Contient(r - FFixedRows + 1);
      Integer x = b.Left - z.DecalageX;
      for (Integer c = z.PremiereColonne; c < z.FinColonne && x < b.Right; ++c) {
        const Integer w = LargeurColonne(c);
        TRect rect{x, y, x + w, y + h};
        x += w + lh;
        if (!P.RectVisible(rect)) continue;
        TListZkTDrawState etat = z.Fixe ? gdFixed : 0;
        if (selectionnee) etat |= gdSelected;
        const bool scrolling = c >= FFixedCols && c < FColCount - FRightFixedCols;
        TCouleurListe fond = z.CouleurFond, texte = FontColor;
        if (DefaulTZkTDrawing) {
          texte = ((c >= FFixedCols && r >= FFixedRows) || (r == ligneCreation && creation)) ? FontColor
                                                                                             : CouleurFontFixe();
          if ((etat & gdSelected) && scrolling) {
            fond = CouleurSelection();
            texte = kclHighlightText;
          } else if (r == ligneCreation && creation) {
            fond = CreateColor;
            texte = CouleurFontCreation();
          }
          P.Pinceau(fond, texte);
          P.RemplirRect(rect, fond);
        }
        DrawCell(c, r, rect, etat);
        if (DefaulTZkTDrawing && Ctl3D && z.Fixe && !(r == ligneCreation && creation)) {
          if ((FOptions & goFixedVertLine) || c == z.PremiereColonne)
            P.BordClair({{rect.Left, rect.Bottom - 1}, {rect.Left, rect.Top}, {rect.Right, rect.Top}});
          else
            P.BordClair({{rect.Left - 1, rect.Top}, {rect.Right, rect.Top}});
        }
        if (DefaulTZkTDrawing) P.Pinceau(fond, texte);
      }
      y += h + lv;
    }
    if (donnees && SurRestaurerPointeurs) SurRestaurerPointeurs(*this);
  }
  // Outside the cells.
  const TCouleurListe hors = CouleurHorsListe();
  if (d.ListBoundaryX < d.CoinFixeDroitX) P.RemplirRect({d.ListBoundaryX, 0, d.CoinFixeDroitX, d.ListBoundaryY}, hors);
  if (d.ListBoundaryY < d.ListHeight) P.RemplirRect({0, d.ListBoundaryY, d.ListWidth, d.ListHeight}, hors);
}

bool TListeAbstraite::LibelleCreation(const std::function<Integer(const core::String&)>& ALargeurTexte,
                                      Integer ALargeurImageGauche, Integer ALargeurIndicateurDroit, TRect& ARect,
                                      core::String& ATexte) const {
  if (!EstKxSkinListe || !(FZkTOptions & AvecCreation) || FListModeState == AvecCreation || FFixedRows < 1)
    return false;
  if (LibelleCreationCourt.empty() && LibelleCreationLong.empty()) return false;
  TListZkTDrawInfo d;
  CalcDrawInfo(d);
  bool existe = false;
  const Integer ligne = FFixedRows - 1;
  ARect.Top = PositionLigne(ligne, d, existe);
  ARect.Bottom = ARect.Top + HauteurLigne(ligne);
  ARect.Left = 0;
  const bool derniereVisible = d.LastFullVisibleCol == FColCount - FRightFixedCols - 1;
  ARect.Right = derniereVisible ? d.FullVisBoundaryX - 1 : d.ListWidth - 1;
  if (CreateBitmap != TCreateBitmap::cbNone) {
    if (FTopLeft.X == FFixedCols || FTopLeft.X == 0) ARect.Left += ALargeurImageGauche + 2;
    if (CreateBitmap == TCreateBitmap::cbIndicators && derniereVisible) ARect.Right -= ALargeurIndicateurDroit + 2;
  }
  auto former = [](const core::String& s) { return u"< " + s + u" >"; };
  ATexte = former(LibelleCreationLong);
  if (ALargeurTexte(ATexte) >= ARect.Width()) ATexte = former(LibelleCreationCourt);
  return true;
}

// ---- selection ----

void TListeAbstraite::NotifierSelection() {
  if (SurSelection) SurSelection(*this);
  if (SurAfficherInfos) SurAfficherInfos(*this);
}

void TListeAbstraite::DeselectionnerTout() {
  DefinirSelection({});
  NotifierSelection();
}

bool TListeAbstraite::LaLigneEstSelectionnee(Integer ANumeroLigne) const {
  return FTableSelection.Count() != 0 && FTableSelection.Contient(ANumeroLigne);
}

Integer TListeAbstraite::LigneSelectionnee(Integer I) const {
  if (I < 1 || I > FTableSelection.Count()) return 0;
  return FTableSelection[I - 1];
}

void TListeAbstraite::DefinirSelection(const core::TEMPLATE_ENSEMBLE<Integer>& ANouvelEnsemble) {
  core::TEMPLATE_ENSEMBLE<Integer> reunion;
  reunion.Assign(FTableSelection);
  reunion.Union(ANouvelEnsemble);
  FTableSelection.Assign(ANouvelEnsemble);
  for (Integer n : reunion) InvalidateRow(n + FFixedRows - 1);
}

void TListeAbstraite::SelectionnerLigne(TListCoord C) {
  if (C.Y < FFixedRows || C.Y >= FRowCount || !RequeteSelection(C)) return;
  DefinirSelection({C.Y - FFixedRows + 1});
  NotifierSelection();
}

void TListeAbstraite::BasculerSelectionLigne(TListCoord C) {
  if (C.Y < FFixedRows || C.Y >= FRowCount) return;
  FListModeState = 0;
  FOptions = static_cast<TListOptions>((FOptions & ~goEditing) | goRangeSelect);
  core::TEMPLATE_ENSEMBLE<Integer> nouvel;
  nouvel.Assign(FTableSelection);
  const Integer n = C.Y - FFixedRows + 1;
  if (!nouvel.Enlever(n)) {
    if (!RequeteSelection(C)) return;
    nouvel.Ajouter(n);
  }
  DefinirSelection(nouvel);
  NotifierSelection();
}

void TListeAbstraite::EtendreSelectionJusqua(TListCoord C) {
  const Integer n = C.Y - FFixedRows + 1;
  if (FTableSelection.Count() == 0 || FTableSelection.Contient(n) || C.Y < FFixedRows) return;
  const Integer premier = FTableSelection[0], dernier = FTableSelection[FTableSelection.Count() - 1];
  const Integer de = n > dernier ? premier : n, a = n > dernier ? n : dernier;
  core::TEMPLATE_ENSEMBLE<Integer> nouvel;
  for (Integer i = de; i <= a; ++i)
    if (RequeteSelection({C.X, i + FFixedRows - 1})) nouvel.Ajouter(i);
  DefinirSelection(nouvel);
  NotifierSelection();
}

TListRect TListeAbstraite::Selection() const {
  return {std::min(FAnchor.X, FCurrent.X), std::min(FAnchor.Y, FCurrent.Y), std::max(FAnchor.X, FCurrent.X),
          std::max(FAnchor.Y, FCurrent.Y)};
}

void TListeAbstraite::SetSelection(const TListRect& B) {
  const TListRect ancien = Selection();
  FAnchor = {B.Left, B.Top};
  FCurrent = {B.Right, B.Bottom};
  SelectionModifiee(ancien);
}

void TListeAbstraite::SelectionModifiee(const TListRect& AAncien) {
  const TListRect nouveau = Selection();
  const TRect a = BoxRect(AAncien.Left, AAncien.Top, AAncien.Right, AAncien.Bottom, true);
  const TRect n = BoxRect(nouveau.Left, nouveau.Top, nouveau.Right, nouveau.Bottom, true);
  TRect inter;
  if (!Intersection(a, n, inter)) {
    if (!a.Vide()) InvaliderRect(a);
    if (!n.Vide()) InvaliderRect(n);
    return;
  }
  const TRect u{std::min(a.Left, n.Left), std::min(a.Top, n.Top), std::max(a.Right, n.Right),
                std::max(a.Bottom, n.Bottom)};
  for (const TRect& bande : {TRect{u.Left, u.Top, u.Right, inter.Top}, TRect{u.Left, inter.Bottom, u.Right, u.Bottom},
                             TRect{u.Left, inter.Top, inter.Left, inter.Bottom},
                             TRect{inter.Right, inter.Top, u.Right, inter.Bottom}})
    if (!bande.Vide()) InvaliderRect(bande);
}

// ---- requests ----

bool TListeAbstraite::RequeteSuppression(TListCoord C) {
  if (!(FZkTOptions & AvecSuppression) || C.Y < FFixedRows || C.X < FFixedCols) return false;
  return SurRequeteSuppression ? SurRequeteSuppression(*this, C) : true;
}
bool TListeAbstraite::RequeteDeplacement(TListCoord C) {
  if (!(FZkTOptions & AvecDeplacement) || C.Y < FFixedRows || C.X < FFixedCols) return false;
  return SurRequeteDeplacement ? SurRequeteDeplacement(*this, C) : true;
}
bool TListeAbstraite::RequeteSelection(TListCoord C) {
  if (UneSaisieEstEnCours()) {
    TerminerSaisieEnCellule(false);
    return false;
  }
  if ((FZkTOptions & SansSelection) || C.Y < FFixedRows || C.X < FFixedCols) return false;
  return SurRequeteSelection ? SurRequeteSelection(*this, C) : true;
}
bool TListeAbstraite::RequeteCreation(TListCoord C) {
  if (!(FZkTOptions & AvecCreation) || C.Y != FFixedRows - 1) return false;
  return SurRequeteCreation ? SurRequeteCreation(*this, C) : true;
}
bool TListeAbstraite::RequeteModification(TListCoord C) {
  if (!(FZkTOptions & AvecModification)) return false;
  return SurRequeteModification ? SurRequeteModification(*this, C) : true;
}

// ---- current cell and view ----

void TListeAbstraite::DeplacerCourant(Integer ACol, Integer ARow, bool AMoveAnchor) {
  if (ACol < 0 || ARow < 0 || ACol >= FColCount || ARow >= FRowCount) Refuser(kMsgIndiceHorsLimites);
  if (!SelectCell(ACol, ARow)) return;
  const TListRect ancienBloc = Selection();
  const TListCoord ancien = FCurrent;
  FCurrent = {ACol, ARow};
  if (AMoveAnchor || !(FOptions & goRangeSelect)) FAnchor = FCurrent;
  SelectionModifiee(ancienBloc);
  InvaliderBloc({ancien.X, ancien.Y, ancien.X, ancien.Y});
  InvaliderBloc({ACol, ARow, ACol, ARow});
}

void TListeAbstraite::DeplacerCourantEtCliquer(Integer ACol, Integer ARow, bool AMoveAnchor) {
  DeplacerCourant(ACol, ARow, AMoveAnchor);
  Click();
}

void TListeAbstraite::SetCol(Integer ACol) {
  if (ACol != FCurrent.X) DeplacerCourantEtCliquer(ACol, FCurrent.Y, true);
}
void TListeAbstraite::SetRow(Integer ARow) {
  if (ARow != FCurrent.Y) DeplacerCourantEtCliquer(FCurrent.X, ARow, true);
}
void TListeAbstraite::SetLeftCol(Integer ACol) {
  if (ACol != FTopLeft.X) DeplacerTopLeft(ACol, FTopLeft.Y);
}
void TListeAbstraite::SetTopRow(Integer ARow) {
  if (ARow != FTopLeft.Y) DeplacerTopLeft(FTopLeft.X, ARow);
}

void TListeAbstraite::DeplacerTopLeft(Integer ACol, Integer ARow) {
  if (ACol == FTopLeft.X && ARow == FTopLeft.Y) return;
  const TListCoord ancien = FTopLeft;
  FTopLeft = {ACol, ARow};
  TopLeftDeplace(ancien);
}

void TListeAbstraite::TopLeftDeplace(TListCoord AAncien) {
  PreTopLeftChanged(AAncien, FTopLeft);
  MettreAJourPositionsDefilement();
  TListZkTDrawInfo d;
  CalcDrawInfo(d);
  auto distance = [](Integer de, Integer a, auto taille) {
    Integer s = 0;
    for (Integer i = std::min(de, a); i < std::max(de, a); ++i) s += taille(i);
    return a > de ? -s : s;
  };
  const Integer dx = distance(AAncien.X, FTopLeft.X, [&](Integer c) { return LargeurColonne(c) + d.EffectiveHorzLineWidth; });
  const Integer dy = distance(AAncien.Y, FTopLeft.Y, [&](Integer r) { return HauteurLigne(r) + d.EffectiveVertLineWidth; });
  if (std::abs(dx) > d.CoinFixeDroitX - d.FixedBoundaryX || std::abs(dy) > d.ListBoundaryY - d.FixedBoundaryY) {
    InvaliderTout();
  } else if (dx == 0) {
    DefilerPixels({0, d.FixedBoundaryY, d.CoinFixeDroitX, d.ListHeight}, 0, dy);
  } else if (dy == 0) {
    DefilerPixels({d.FixedBoundaryX, 0, d.CoinFixeDroitX, d.ListHeight}, dx, 0);
  } else {
    DefilerPixels({d.FixedBoundaryX, 0, d.CoinFixeDroitX, d.FixedBoundaryY}, dx, 0);
    DefilerPixels({0, d.FixedBoundaryY, d.FixedBoundaryX, d.ListHeight}, 0, dy);
    DefilerPixels({d.FixedBoundaryX, d.FixedBoundaryY, d.CoinFixeDroitX, d.ListHeight}, dx, dy);
  }
  TopLeftChanged();
}

TListCoord TListeAbstraite::CalcTopLeftMax(TListCoord C) const {
  TListZkTDrawInfo d;
  CalcDrawInfo(d);
  // The right edge the scrolling columns may reach: the client width less
  // the right fixed columns that fit.
  Integer limiteX = d.ListWidth;
  for (Integer c = FColCount - FRightFixedCols; c < FColCount; ++c) {
    const Integer l = LargeurColonne(c) + d.EffectiveHorzLineWidth;
    if (l >= limiteX) break;
    limiteX -= l;
  }
  TListCoord r{std::max(C.X, FFixedCols), std::max(C.Y, FFixedRows)};
  Integer somme = LargeurColonne(r.X) + d.EffectiveHorzLineWidth;
  while (r.X > FFixedCols && d.FixedBoundaryX + somme + LargeurColonne(r.X - 1) + d.EffectiveHorzLineWidth <= limiteX) {
    --r.X;
    somme += LargeurColonne(r.X) + d.EffectiveHorzLineWidth;
  }
  somme = HauteurLigne(r.Y) + d.EffectiveVertLineWidth;
  while (r.Y > FFixedRows && d.FixedBoundaryY + somme + HauteurLigne(r.Y - 1) + d.EffectiveVertLineWidth <= d.ListHeight) {
    --r.Y;
    somme += HauteurLigne(r.Y) + d.EffectiveVertLineWidth;
  }
  return r;
}

void TListeAbstraite::ClampInView(TListCoord C) {
  if (!Fenetre().Existe) return;
  C.X = std::max(C.X, FFixedCols);
  C.Y = std::max(C.Y, FFixedRows);
  TListZkTDrawInfo d;
  CalcDrawInfo(d);
  if (C.X >= FTopLeft.X && C.X <= d.LastFullVisibleCol && C.Y >= FTopLeft.Y && C.Y <= d.LastFullVisibleRow) return;
  const TListCoord ancien = FTopLeft;
  const TListCoord max = CalcTopLeftMax(C);
  if (C.X < FTopLeft.X)
    FTopLeft.X = C.X;
  else if (C.X > d.LastFullVisibleCol)
    FTopLeft.X = max.X;
  const bool creation = FZkTOptions & AvecCreation;
  if (creation ? C.Y < FTopLeft.Y - 1 : C.Y < FTopLeft.Y)
    FTopLeft.Y = C.Y;
  else if (C.Y > d.LastFullVisibleRow)
    FTopLeft.Y = max.Y;
  if (!(FTopLeft == ancien)) TopLeftDeplace(ancien);
}

void TListeAbstraite::AfficherLigneSelectionnee() {
  if (FTableSelection.Count() == 0) return;
  TListZkTDrawInfo d;
  CalcDrawInfo(d);
  for (Integer n : FTableSelection) {
    const Integer r = n + FFixedRows - 1;
    if (r >= FTopLeft.Y && r <= d.LastFullVisibleRow) return;
  }
  const Integer premiere = FTableSelection[0] + FFixedRows - 1;
  if (premiere < FTopLeft.Y)
    SetTopRow(premiere);
  else
    SetTopRow(CalcTopLeftMax({FTopLeft.X, premiere}).Y);
}

// ---- scroll bars ----

Integer TListeAbstraite::PositionPouce(int ABarre) const {
  const TListCoord max = CalcTopLeftMax({FColCount - FRightFixedCols - 1, FRowCount - 1});
  if (ABarre == 0) {
    if (FColCount == 1) return FColOffset;
    if (max.X <= FFixedCols) return 0;
    return static_cast<Integer>(static_cast<int64_t>(FTopLeft.X - FFixedCols) * kMaxPouce / (max.X - FFixedCols));
  }
  if (max.Y <= FFixedRows) return 0;
  const int64_t p = static_cast<int64_t>(FTopLeft.Y - FFixedRows) * kMaxPouce / (max.Y - FFixedRows);
  return static_cast<Integer>(std::clamp<int64_t>(p, -kMaxPouce, kMaxPouce));
}

void TListeAbstraite::MettreAJourPositionsDefilement() {
  if (!Fenetre().Existe || ScrollBars == TScrollStyle::ssNone) return;
  if (ScrollBars != TScrollStyle::ssVertical) DefinirPositionBarre(0, PositionPouce(0));
  if (ScrollBars != TScrollStyle::ssHorizontal) DefinirPositionBarre(1, PositionPouce(1));
}

void TListeAbstraite::MettreAJourPlagesDefilement() {
  if (!Fenetre().Existe || ScrollBars == TScrollStyle::ssNone) return;
  const TListCoord ancien = FTopLeft;
  const TListCoord max = CalcTopLeftMax({FColCount - FRightFixedCols - 1, FRowCount - 1});
  TListZkTDrawInfo d;
  CalcDrawInfo(d);
  bool horizontale = false, verticale = false;
  if (ScrollBars != TScrollStyle::ssVertical) {
    Integer maxH = 0;
    if (FColCount == 1)
      maxH = std::max(0, LargeurColonne(0) - d.ListWidth);
    else if (max.X > FFixedCols)
      maxH = kMaxPouce;
    horizontale = maxH > 0;
    DefinirPlageBarre(0, 0, maxH);
    if (FColCount != 1 && FTopLeft.X > std::max(max.X, FFixedCols)) FTopLeft.X = std::max(max.X, FFixedCols);
    if (FColCount == 1 && FColOffset > maxH) FColOffset = maxH;
  }
  if (ScrollBars != TScrollStyle::ssHorizontal) {
    const Integer maxY = std::max(max.Y, FFixedRows);
    verticale = maxY > FFixedRows;
    DefinirPlageBarre(1, 0, verticale ? kMaxPouce : 0);
    if (FTopLeft.Y > maxY) FTopLeft.Y = maxY;
  }
  MettreAJourPositionsDefilement();
  if (!(FTopLeft == ancien)) TopLeftDeplace(ancien);
  FScrollState = horizontale ? (verticale ? TScrollStyle::ssBoth : TScrollStyle::ssHorizontal)
                             : (verticale ? TScrollStyle::ssVertical : TScrollStyle::ssNone);
}

void TListeAbstraite::DefilerColonneUnique(core::Word ACode, core::Word APos) {
  TListZkTDrawInfo d;
  CalcDrawInfo(d);
  const Integer maxOfs = std::max(0, LargeurColonne(0) - d.ListWidth);
  Integer ofs = FColOffset;
  switch (ACode) {
    case SB_LINEUP: ofs -= LargeurCaractereZero(); break;
    case SB_LINEDOWN: ofs += LargeurCaractereZero(); break;
    case SB_PAGEUP: ofs -= d.ListWidth; break;
    case SB_PAGEDOWN: ofs += d.ListWidth; break;
    case SB_THUMBPOSITION: ofs = APos; break;
    case SB_THUMBTRACK: if (FOptions & goThumbTracking) ofs = APos; break;
    case SB_TOP: ofs = 0; break;
    case SB_BOTTOM: ofs = maxOfs; break;
    default: break;
  }
  ofs = std::clamp(ofs, 0, maxOfs);
  if (ofs == FColOffset) return;
  const Integer dx = FColOffset - ofs;
  FColOffset = ofs;
  if (OnColOffSetChange) OnColOffSetChange(*this, ofs);
  DefilerPixels({d.FixedBoundaryX, d.FixedBoundaryY, d.CoinFixeDroitX, d.ListHeight}, dx, 0);
  InvaliderRect({0, 0, d.ListWidth, d.FixedBoundaryY});
  MettreAJourPositionsDefilement();
}

void TListeAbstraite::ModifyScrollBar(int ABarre, core::Word ACode, core::Word APos) {
  if (!(FZkTOptions & AvecModification)) PrendreFocus();
  if (ABarre == 0 && FColCount == 1) return DefilerColonneUnique(ACode, APos);
  const Integer derniereLigne = FRowCount > FFixedRows ? FRowCount - 1 : FRowCount;
  const TListCoord max = CalcTopLeftMax({FColCount - FRightFixedCols - 1, derniereLigne});
  TListZkTDrawInfo d;
  CalcDrawInfo(d);
  const bool h = ABarre == 0;
  const Integer min = h ? FFixedCols : FFixedRows;
  const Integer maxi = h ? max.X : max.Y;
  Integer valeur = h ? FTopLeft.X : FTopLeft.Y;
  // Cells that fit before the present top-left, for a page back.
  auto pageAvant = [&] {
    Integer n = 0, somme = 0;
    const Integer etendue = h ? d.CoinFixeDroitX - d.FixedBoundaryX : d.ListHeight - d.FixedBoundaryY;
    for (Integer i = valeur - 1; i >= min; --i) {
      somme += h ? LargeurColonne(i) + d.EffectiveHorzLineWidth : HauteurLigne(i) + d.EffectiveVertLineWidth;
      if (somme > etendue) break;
      ++n;
    }
    return std::max(n, 1);
  };
  const Integer page = std::max(h ? d.LastFullVisibleCol - FTopLeft.X : d.LastFullVisibleRow - FTopLeft.Y + 1, 1);
  auto depuisPouce = [&] {
    return min + static_cast<Integer>(static_cast<int64_t>(APos) * (maxi - min) / kMaxPouce);
  };
  switch (ACode) {
    case SB_LINEUP: valeur -= 1; break;
    case SB_LINEDOWN: valeur += 1; break;
    case SB_PAGEUP: valeur -= pageAvant(); break;
    case SB_PAGEDOWN: valeur += page; break;
    case SB_THUMBPOSITION: valeur = depuisPouce(); break;
    case SB_THUMBTRACK: if (FOptions & goThumbTracking) valeur = depuisPouce(); break;
    case SB_TOP: valeur = min; break;
    case SB_BOTTOM: valeur = maxi; break;
    default: break;
  }
  valeur = std::clamp(valeur, min, std::max(min, maxi));
  if (h)
    SetLeftCol(valeur);
  else
    SetTopRow(valeur);
}

// ---- keyboard ----

Integer TListeAbstraite::PremiereLigneDeDepart() const {
  return FTableSelection.Count() ? FTableSelection[0] + FFixedRows - 1 : FCurrent.Y;
}

void TListeAbstraite::AllerALaLigne(TListCoord N, TListCoord TL, bool AAvecSelection, bool AShift,
                                    const TListZkTDrawInfo& D) {
  if (FRowCount <= FFixedRows) return;
  if (AAvecSelection) {
    FChaineParseur.clear();
    SelectionnerLigne({std::max(N.X, FFixedCols), N.Y});
    const Integer page = std::max(D.LastFullVisibleRow - FTopLeft.Y + 1, 1);
    if (N.Y < TL.Y || N.Y >= TL.Y + page) TL.Y = N.Y;
  }
  const TListCoord max = CalcTopLeftMax({FColCount - FRightFixedCols - 1, FRowCount - 1});
  TL.X = std::clamp(TL.X, FFixedCols, std::max(FFixedCols, max.X));
  TL.Y = std::clamp(TL.Y, FFixedRows, std::max(FFixedRows, max.Y));
  if (!(TL == FTopLeft)) DeplacerTopLeft(TL.X, TL.Y);
  N.X = std::clamp(N.X, FFixedCols, std::max(FFixedCols, FColCount - 1));
  N.Y = std::clamp(N.Y, FFixedRows, FRowCount - 1);
  if (N.X != FCurrent.X || (N.Y != FCurrent.Y && !AvecEdition())) DeplacerCourantEtCliquer(N.X, N.Y, !AShift);
  PrendreFocus();
}

void TListeAbstraite::KeyDown(core::Word AKey, TShiftState AShift) {
  if (!ToucheAcceptee(AKey, AShift)) return;
  TListCoord n = FCurrent, tl = FTopLeft;
  TListZkTDrawInfo d;
  CalcDrawInfo(d);
  const Integer pageLignes = std::max(d.LastFullVisibleRow - FTopLeft.Y + 1, 1);
  bool selection = false;
  if (AShift & ssCtrl) {
    switch (AKey) {
      case VK_PRIOR: n.Y = tl.Y; break;
      case VK_NEXT: n.Y = d.LastFullVisibleRow; break;
      case VK_END: n = {FColCount - 1, FRowCount - 1}; break;
      case VK_HOME: n = {FFixedCols, FFixedRows}; break;
      case VK_UP: tl.Y -= 1; break;
      case VK_DOWN: tl.Y += 1; break;
      default: return;
    }
  } else {
    const Integer depart = PremiereLigneDeDepart();
    selection = true;
    switch (AKey) {
      case VK_ESCAPE:
        if (AvecEdition() && FListModeState == AvecCreation) NotifierSelection();
        return;
      case VK_PRIOR: n.Y = std::max(depart - pageLignes, FFixedRows); break;
      case VK_NEXT: n.Y = std::min(depart + pageLignes, FRowCount - 1); break;
      case VK_HOME: n.Y = FFixedRows; break;
      case VK_END: n.Y = FRowCount - 1; break;
      case VK_UP: n.Y = std::max(depart - 1, FFixedRows); break;
      case VK_DOWN:
        if (FTableSelection.Count() == 0)
          n.Y = depart;
        else if (depart < FRowCount - 1)
          n.Y = depart + 1;
        else
          return;
        break;
      case VK_DELETE:
        if (FTableSelection.Count() != 0) {
          FSuppressionClavier = true;
          bool accord = false;
          try {
            accord = RequeteSuppression({FFixedCols, depart});
          } catch (...) {
            FSuppressionClavier = false;
            throw;
          }
          FSuppressionClavier = false;
          if (accord) Supprimer();
        }
        return;
      default: return;
    }
  }
  AllerALaLigne(n, tl, selection, AShift & ssShift, d);
}

void TListeAbstraite::KeyPress(char16_t ACh) {
  if (ACh == VK_RETURN && AvecEdition()) return;
  if (!SurParseur) return;
  const bool alnum = (ACh < 0x80 && std::iswalnum(static_cast<wint_t>(ACh))) || (ACh >= 0xC0 && ACh != 0xD7 && ACh != 0xF7);
  if (!alnum && ACh != VK_BACK && ACh != u' ') return;
  const int64_t maintenant = FHorloge();
  if (maintenant - FDerniereModifChaineParseur > 1000) FChaineParseur.clear();
  if (ACh == VK_BACK) {
    if (!FChaineParseur.empty()) FChaineParseur.pop_back();
  } else {
    FChaineParseur.push_back(ACh);
  }
  FDerniereModifChaineParseur = maintenant;
  const Integer reponse = SurParseur(*this, FChaineParseur);
  if (reponse < 0 || FRowCount <= FFixedRows) return;
  const Integer ligne = std::clamp(reponse + FFixedRows - 1, FFixedRows, FRowCount - 1);
  if (ligne == PremiereLigneDeDepart() && FTableSelection.Count() != 0) return;
  TListZkTDrawInfo d;
  CalcDrawInfo(d);
  const core::String texte = FChaineParseur;
  AllerALaLigne({FCurrent.X, ligne}, FTopLeft, true, false, d);
  FChaineParseur = texte;  // the search goes on with the next character
}

// ---- mouse ----

bool TListeAbstraite::CalcEtatRedimensionnement(Integer X, Integer Y, const TListZkTDrawInfo& D, Integer& ACol,
                                                Integer& APos, Integer& AOfs) const {
  if (!(FOptions & goColSizing) || Y >= D.FixedBoundaryY || X < D.FixedBoundaryX) return false;
  const Integer ligne = D.EffectiveHorzLineWidth;
  auto dansZone = [&](Integer bord) {
    const Integer debut = ligne < 7 ? bord - (7 - ligne) / 2 : bord;
    const Integer largeur = ligne < 7 ? 7 : ligne;
    return X >= debut && X < debut + largeur;
  };
  Integer x = D.FixedBoundaryX - (FColCount == 1 ? FColOffset : 0);
  for (Integer c = FTopLeft.X; c < FColCount - FRightFixedCols; ++c) {
    const Integer bord = x + LargeurColonne(c);
    if (bord >= D.CoinFixeDroitX) {
      // The first column that does not fit: its border is the client's edge.
      if (X < D.CoinFixeDroitX && X >= D.CoinFixeDroitX - 7) {
        ACol = c;
        APos = D.ListWidth;
        AOfs = APos - X;
        return true;
      }
      return false;
    }
    if (dansZone(bord)) {
      ACol = c;
      APos = bord;
      AOfs = bord - X;
      return true;
    }
    x = bord + ligne;
  }
  return false;
}

void TListeAbstraite::DefinirModeState(TZkTOptions AMode) {
  FListModeState = AMode;
  if (AMode == AvecCreation || AMode == AvecModification)
    SetOptions(static_cast<TListOptions>((FOptions & ~goRangeSelect) | goEditing));
  else if (AMode == 0)
    SetOptions(static_cast<TListOptions>((FOptions & ~goEditing) | goRangeSelect));
}

void TListeAbstraite::DefinirEnEdition(bool AEnEdition, TListCoord ACellule) {
  FEnEdition = AEnEdition;
  FCellEnEdition = AEnEdition ? ACellule : kAucuneCellule;
}

void TListeAbstraite::BasculerHint(bool AActif) {
  if (AActif == !FHintDesactive) return;
  if (AActif) {
    ShowHint = FSauveShowHint;
    FHintDesactive = false;
    return;
  }
  FSauveShowHint = ShowHint;
  ShowHint = false;
  FHintDesactive = true;
  EffacerHint();
}

void TListeAbstraite::EditerCreation(TListCoord ACellule) {
  DeselectionnerLignes();
  DefinirModeState(AvecCreation);
  DeplacerCourant(ACellule.X, ACellule.Y, true);
  Click();
}

void TListeAbstraite::EditerModification(TListCoord ACellule) {
  DefinirModeState(AvecModification);
  DefinirSelection({ACellule.Y - FFixedRows + 1});
  DeplacerCourant(ACellule.X, ACellule.Y, true);
  ClampInView(ACellule);
  NotifierSelection();
  DblClick();
}

void TListeAbstraite::MouseDown(TBoutonSouris AButton, TShiftState AShift, Integer X, Integer Y) {
  if (UneSaisieEstEnCours()) {
    if (ChampsSaisieSimpleCourant) ChampsSaisieSimpleCourant->SortirSiPossible(true);
    if (ChampsSaisieNumeriqueCourant) ChampsSaisieNumeriqueCourant->SortirSiPossible(true);
    return;
  }
  if (FEnEdition) return PrendreFocus();
  FChaineParseur.clear();
  PrendreFocus();
  if (AButton != TBoutonSouris::mbLeft) return;
  TListZkTDrawInfo d;
  CalcDrawInfo(d);
  Integer col = 0, pos = 0, ofs = 0;
  if (CalcEtatRedimensionnement(X, Y, d, col, pos, ofs)) {
    FListState = TListState::gsColSizing;
    FSizingIndex = col;
    FSizingPos = pos;
    FSizingOfs = ofs;
    InvaliderTout();  // the sizing line is drawn over the list
    return;
  }
  const TListCoord c = CalcCoordFromPoint(X, Y, d);
  if (c == kAucuneCellule || c.Y >= FRowCount) return;
  const bool sansModif = !(AShift & (ssShift | ssCtrl | ssAlt));
  if ((AShift & ssDouble) && sansModif && c.Y >= FFixedRows && (FZkTOptions & AvecModification) && Editable) {
    if (!LaLigneEstSelectionnee(c.Y - FFixedRows + 1)) SelectionnerLigne(c);
    if (!RequeteModification(c)) return DblClick();
    Modifier();
    return EditerModification(c);
  }
  if (c.Y < FFixedRows || c.X < FFixedCols) {
    if (c.Y == FFixedRows - 1 && (FZkTOptions & AvecCreation) && Editable) {
      if (!RequeteCreation(c)) return Click();
      return EditerCreation(c);
    }
    const bool ligne = c.X < FFixedCols && c.Y >= FFixedRows && (FOptions & goRowMoving);
    const bool colonne = c.Y < FFixedRows && c.X >= FFixedCols && (FOptions & goColMoving);
    if (ligne || colonne) {
      FListState = ligne ? TListState::gsRowMoving : TListState::gsColMoving;
      FMoveIndex = FMovePos = ligne ? c.Y : c.X;
      InvaliderTout();
    }
    return;
  }
  FListModeState = 0;
  FOptions = static_cast<TListOptions>((FOptions & ~goEditing) | goRangeSelect);
  if ((AShift & ssCtrl) && (AShift & ssAlt) && (FZkTOptions & AvecDeplacement)) {
    FListModeState = AvecDeplacement;  // a drag to move is armed
  } else if ((AShift & ssShift) && (FZkTOptions & AvecMultiSelec)) {
    EtendreSelectionJusqua(c);
  } else if ((AShift & ssCtrl) || (FZkTOptions & AvecToggle)) {
    if ((FZkTOptions & AvecMultiSelec) || LaLigneEstSelectionnee(c.Y - FFixedRows + 1)) BasculerSelectionLigne(c);
  } else {
    SelectionnerLigne(c);
    if (Editable && (FZkTOptions & AvecSuppression)) FListModeState = AvecSuppression;
  }
  Click();
}

void TListeAbstraite::MouseMove(TShiftState, Integer X, Integer Y) {
  if (FListState == TListState::gsColSizing) {
    FSizingPos = X + FSizingOfs;
    InvaliderTout();
  } else if (FListState == TListState::gsColMoving || FListState == TListState::gsRowMoving) {
    TListZkTDrawInfo d;
    CalcDrawInfo(d);
    const TListCoord c = CalcCoordFromPoint(std::clamp(X, 0, std::max(d.ListWidth - 1, 0)),
                                            std::clamp(Y, 0, std::max(d.ListHeight - 1, 0)), d);
    const bool lignes = FListState == TListState::gsRowMoving;
    const Integer i = lignes ? c.Y : c.X;
    if (i >= (lignes ? FFixedRows : FFixedCols) && i != FMovePos) {
      FMovePos = i;
      InvaliderTout();
    }
  }
}

void TListeAbstraite::MouseUp(TBoutonSouris, TShiftState, Integer, Integer) {
  // An armed drag ends with the release; a cycle's mode stays.
  if (FListModeState == AvecSuppression || FListModeState == AvecDeplacement) FListModeState = 0;
  const TListState etat = FListState;
  FListState = TListState::gsNormal;
  if (etat == TListState::gsColSizing) {
    InvaliderTout();
    TListZkTDrawInfo d;
    CalcDrawInfo(d);
    bool existe = false;
    const Integer largeur = FSizingPos - PositionColonne(FSizingIndex, d, existe);
    if (largeur > 1) DefinirLargeurColonne(FSizingIndex, largeur);
  } else if (etat == TListState::gsColMoving || etat == TListState::gsRowMoving) {
    InvaliderTout();
    if (FMovePos == FMoveIndex) return;
    const bool lignes = etat == TListState::gsRowMoving;
    auto deplacer = [&](std::vector<Integer>& t) {
      if (t.empty()) return;
      const Integer v = t[static_cast<size_t>(FMoveIndex) + 1];
      t.erase(t.begin() + 1 + FMoveIndex);
      t.insert(t.begin() + 1 + FMovePos, v);
    };
    deplacer(lignes ? FRowHeights : FColWidths);
    if (!lignes) deplacer(FTabStops);
    auto ajuster = [&](Integer& i) {
      if (i == FMoveIndex)
        i = FMovePos;
      else if (FMoveIndex < FMovePos && i > FMoveIndex && i <= FMovePos)
        --i;
      else if (FMoveIndex > FMovePos && i >= FMovePos && i < FMoveIndex)
        ++i;
    };
    ajuster(lignes ? FCurrent.Y : FCurrent.X);
    ajuster(lignes ? FAnchor.Y : FAnchor.X);
    if (lignes) {
      if (!FRowHeights.empty()) RowHeightsChanged();
      RowMoved(FMoveIndex, FMovePos);
    } else {
      ColumnMoved(FMoveIndex, FMovePos);
      ColWidthsChanged();
    }
  }
}

bool TListeAbstraite::MouseWheel(bool AVersLeBas) {
  if (FEnEdition || UneSaisieEstEnCours()) return false;
  if (AVersLeBas) {
    if (FTopLeft.Y < CalcTopLeftMax({FColCount - FRightFixedCols - 1, FRowCount - 1}).Y) SetTopRow(FTopLeft.Y + 1);
  } else if (FTopLeft.Y > FFixedRows) {
    SetTopRow(FTopLeft.Y - 1);
  }
  return true;
}

bool TListeAbstraite::MenuContextuelPermis(Integer X, Integer Y) const {
  const TListCoord c = MouseCoord(X, Y);
  return c.Y >= FFixedRows && LaLigneEstSelectionnee(c.Y - FFixedRows + 1);
}

}  // namespace desktop::rules

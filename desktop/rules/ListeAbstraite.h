#pragma once
// The desktop's abstract list without a toolkit: an owner-drawn virtual
// grid that holds no data. It keeps the counts, sizes and options, lays the
// cells out for a client size, finds the cell under a point, keeps the row
// selection and the current cell, answers keys, characters, presses and
// scroll-bar actions, and walks the cells to paint through a painter the
// toolkit side gives. The owner draws every cell and positions its own data
// cursor row by row while the walk runs, so the cost does not grow with the
// number of rows.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <vector>

#include "core/Listes.h"
#include "core/Types.h"
#include "platform/Canvas.h"

namespace desktop::rules {

class EInvalidListOperation : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr const char* kMsgIndiceHorsLimites = "Indice de grille hors limites";
inline constexpr const char* kMsgColonnesFixes =
    "Le nombre de colonnes fixes doit être inférieur au nombre de colonnes";
inline constexpr const char* kMsgLignesFixes = "Le nombre de lignes fixes doit être inférieur au nombre de lignes";
inline constexpr const char* kMsgTropSupprimees = "Trop de lignes ou colonnes supprimées";
inline constexpr const char* kMsgIndexHorsLimites = "Index de grille hors limites";
inline constexpr const char* kMsgGrilleTropGrande = "Grille trop grande pour l'opération";

// Colours in Windows form: 0x00BBGGRR, or 0x80000000 plus a system index.
using TCouleurListe = core::Integer;
inline constexpr TCouleurListe kclHighlight = static_cast<core::Integer>(0x8000000D);
inline constexpr TCouleurListe kclHighlightText = static_cast<core::Integer>(0x8000000E);
inline constexpr TCouleurListe kclWindow = static_cast<core::Integer>(0x80000005);
inline constexpr TCouleurListe kclBtnFace = static_cast<core::Integer>(0x8000000F);
inline constexpr TCouleurListe kclBtnHighlight = static_cast<core::Integer>(0x80000014);
inline constexpr TCouleurListe kclWindowText = static_cast<core::Integer>(0x80000008);

struct TListCoord {
  core::Integer X = 0, Y = 0;
  friend bool operator==(const TListCoord&, const TListCoord&) = default;
};
inline constexpr TListCoord kAucuneCellule{-1, -1};

struct TListRect {
  core::Integer Left = 0, Top = 0, Right = 0, Bottom = 0;
  friend bool operator==(const TListRect&, const TListRect&) = default;
};

enum class TListState : uint8_t { gsNormal, gsSelecting, gsRowSizing, gsColSizing, gsRowMoving, gsColMoving };

using TListOptions = uint16_t;
inline constexpr TListOptions goFixedVertLine = 1 << 0, goFixedHorzLine = 1 << 1, goVertLine = 1 << 2,
                              goHorzLine = 1 << 3, goRangeSelect = 1 << 4, goRowSizing = 1 << 5,
                              goColSizing = 1 << 6, goRowMoving = 1 << 7, goColMoving = 1 << 8,
                              goEditing = 1 << 9, goTabs = 1 << 10, goThumbTracking = 1 << 11;

using TZkTOptions = uint8_t;
inline constexpr TZkTOptions AvecMultiSelec = 1 << 0, AvecCreation = 1 << 1, AvecSuppression = 1 << 2,
                             AvecModification = 1 << 3, SansSelection = 1 << 4, AvecToggle = 1 << 5,
                             AvecDeplacement = 1 << 6;

using TListZkTDrawState = uint8_t;
inline constexpr TListZkTDrawState gdSelected = 1, gdFixed = 2;

enum class TCreateBitmap : uint8_t { cbNone, cbIndicators, cbPlus, cbCustom };
enum class TScrollStyle : uint8_t { ssNone, ssHorizontal, ssVertical, ssBoth };
enum class TBorderStyle : uint8_t { bsNone, bsSingle };

// Keys in their Windows numbers; modifier flags.
inline constexpr core::Word VK_BACK = 8, VK_RETURN = 13, VK_ESCAPE = 27, VK_PRIOR = 33, VK_NEXT = 34,
                            VK_END = 35, VK_HOME = 36, VK_UP = 38, VK_DOWN = 40, VK_DELETE = 46;
using TShiftState = uint8_t;
inline constexpr TShiftState ssShift = 1, ssAlt = 2, ssCtrl = 4, ssDouble = 8;
enum class TBoutonSouris : uint8_t { mbLeft, mbRight, mbMiddle };

// Scroll-bar actions in their Windows numbers; bar 0 horizontal, 1 vertical.
inline constexpr core::Word SB_LINEUP = 0, SB_LINEDOWN = 1, SB_PAGEUP = 2, SB_PAGEDOWN = 3,
                            SB_THUMBPOSITION = 4, SB_THUMBTRACK = 5, SB_TOP = 6, SB_BOTTOM = 7,
                            SB_ENDSCROLL = 8;
inline constexpr core::Integer kMaxPouce = 32767;

struct TListZkTDrawInfo {
  core::Integer EffectiveHorzLineWidth = 0, EffectiveVertLineWidth = 0;
  core::Integer FixedBoundaryX = 0, FixedBoundaryY = 0;
  core::Integer ListBoundaryX = 0, ListBoundaryY = 0;
  core::Integer CoinFixeDroitX = 0, CoinFixeDroitY = 0;
  core::Integer ListHeight = 0, ListWidth = 0;
  core::Integer LastFullVisibleCol = 0, LastFullVisibleRow = 0;
  core::Integer FullVisBoundaryX = 0, FullVisBoundaryY = 0;
};

// The window the list lives in, as the toolkit side reports it.
struct TFenetreListe {
  bool Existe = false;
  core::Integer LargeurExterieure = 0;
  core::Integer LargeurClient = 0, HauteurClient = 0;
  bool BarreVerticaleVisible = false;
  core::Integer LargeurBarreVerticale = 0;
};

// One of the six painting areas.
struct TZoneListe {
  platform::TRect Bornes;
  core::Integer PremiereColonne = 0, PremiereLigne = 0;
  core::Integer FinColonne = 0, FinLigne = 0;  // one past the area's last column and row
  bool LignesVerticales = false, LignesHorizontales = false;
  TCouleurListe CouleurTrait = 0, CouleurFond = 0;
  bool Fixe = false;
  core::Integer DecalageX = 0;  // the one column's pixel offset, over the scrolling columns
};

// What the paint walk asks of the toolkit side.
class IPeintreListe {
 public:
  virtual ~IPeintreListe() = default;
  virtual void Ligne(core::Integer X1, core::Integer Y1, core::Integer X2, core::Integer Y2, TCouleurListe ACouleur,
                     core::Integer ALargeur) = 0;
  virtual bool RectVisible(const platform::TRect& ARect) const = 0;
  virtual void RemplirRect(const platform::TRect& ARect, TCouleurListe ACouleur) = 0;
  // The brush and text colours the owner's drawing starts from.
  virtual void Pinceau(TCouleurListe AFond, TCouleurListe ATexte) = 0;
  virtual void BordClair(const std::vector<platform::TPoint>& APoints) = 0;
};

// The millisecond clock of the type-ahead search.
using THorlogeMs = std::function<int64_t()>;

class TListeAbstraite {
 public:
  using TEvt = std::function<void(TListeAbstraite&)>;
  using TEvtCellule = std::function<void(TListeAbstraite&, TListCoord)>;
  using TRequete = std::function<bool(TListeAbstraite&, TListCoord)>;

  explicit TListeAbstraite(THorlogeMs AHorloge = nullptr);
  virtual ~TListeAbstraite() = default;

  // Counts and fixed counts.
  core::Integer ColCount() const { return FColCount; }
  core::Integer RowCount() const { return FRowCount; }
  core::Integer FixedCols() const { return FFixedCols; }
  core::Integer FixedRows() const { return FFixedRows; }
  core::Integer RightFixedCols() const { return FRightFixedCols; }
  void SetColCount(core::Integer AValeur);
  void SetRowCount(core::Integer AValeur);
  void SetFixedCols(core::Integer AValeur);
  void SetRightFixedCols(core::Integer AValeur);
  void SetFixedRows(core::Integer AValeur);
  void ChangerTaille(core::Integer ANbColonnes, core::Integer ANbLignes);
  void InsererOuSupprimer(core::Integer ADebut, core::Integer ANombre, bool ASurLignes);
  void InitialiserNombreLignes(core::Integer ANombreLignes, core::Integer AModeAffichage, core::Cardinal APremiereLigne);

  // Options.
  TListOptions Options() const { return FOptions; }
  void SetOptions(TListOptions AValeur);
  TZkTOptions ZkTOptions() const { return FZkTOptions; }
  void SetZkTOptions(TZkTOptions AValeur);
  bool AvecEdition() const;
  bool Editable = true;
  TBorderStyle BorderStyle = TBorderStyle::bsSingle;
  TScrollStyle ScrollBars = TScrollStyle::ssBoth;
  bool DefaulTZkTDrawing = true;
  bool Ctl3D = true;
  TCreateBitmap CreateBitmap = TCreateBitmap::cbIndicators;

  // Sizes. The arrays hold their count in element 0; absent while every
  // size is the default.
  core::Integer DefaultColWidth() const { return FDefaultColWidth; }
  core::Integer DefaultRowHeight() const { return FDefaultRowHeight; }
  core::Integer DefaultMinColWidth() const { return FDefaultMinColWidth; }
  void SetDefaultColWidth(core::Integer AValeur);
  void SetDefaultRowHeight(core::Integer AValeur);
  void SetDefaultMinColWidth(core::Integer AValeur);
  core::Integer LargeurColonne(core::Integer ACol) const;
  core::Integer HauteurLigne(core::Integer ARow) const;
  void DefinirLargeurColonne(core::Integer ACol, core::Integer ALargeur);
  void DefinirHauteurLigne(core::Integer ARow, core::Integer AHauteur);
  const std::vector<core::Integer>& TableLargeurs() const { return FColWidths; }
  const std::vector<core::Integer>& TableHauteurs() const { return FRowHeights; }
  const std::vector<core::Integer>& TabStops() const { return FTabStops; }
  core::Integer ListLineWidth() const { return FListLineWidth; }
  void SetListLineWidth(core::Integer AValeur);

  // Colours: the skinned ones are honoured only on a skinned list.
  TCouleurListe Color = kclWindow;
  TCouleurListe FontColor = kclWindowText;
  TCouleurListe FixedColor = kclBtnFace;
  TCouleurListe CreateColor = 0xFFFF80;
  bool EstKxSkinListe = false;
  TCouleurListe CouleurSelection() const;
  TCouleurListe CouleurHorsListe() const;
  TCouleurListe CouleurTrait() const;
  TCouleurListe CouleurTraitFixe() const;
  TCouleurListe CouleurFontFixe() const;
  TCouleurListe CouleurFontCreation() const;
  void SetCouleurSelection(TCouleurListe C) { if (EstKxSkinListe) FCouleurSelection = C; }
  void SetCouleurHorsListe(TCouleurListe C) { if (EstKxSkinListe) FCouleurHorsListe = C; }
  void SetCouleurTrait(TCouleurListe C) { if (EstKxSkinListe) FCouleurTrait = C; }
  void SetCouleurTraitFixe(TCouleurListe C) { if (EstKxSkinListe) FCouleurTraitFixe = C; }
  void SetCouleurFontFixe(TCouleurListe C) { if (EstKxSkinListe) FCouleurFontFixe = C; }
  void SetCouleurFontCreation(TCouleurListe C) { if (EstKxSkinListe) FCouleurFontCreation = C; }
  core::String LibelleCreationCourt, LibelleCreationLong;

  // Geometry.
  void CalcFixedInfo(TListZkTDrawInfo& D) const;
  void CalcDrawInfo(TListZkTDrawInfo& D) const;
  TListCoord CalcCoordFromPoint(core::Integer X, core::Integer Y, const TListZkTDrawInfo& D) const;
  TListCoord MouseCoord(core::Integer X, core::Integer Y) const;
  platform::TRect BoxRect(core::Integer ALeft, core::Integer ATop, core::Integer ARight, core::Integer ABottom,
                          bool AAvecLignes = false) const;
  platform::TRect CellRect(core::Integer ACol, core::Integer ARow) const { return BoxRect(ACol, ARow, ACol, ARow); }
  core::Integer VisibleColCount() const;
  core::Integer VisibleRowCount() const;

  // Painting: the six areas, then the walk over the cells meeting the clip.
  std::vector<TZoneListe> Zones(const TListZkTDrawInfo& D) const;
  void Peindre(IPeintreListe& APeintre);
  // The creation caption's rectangle and text ("< %s >"), empty when none
  // is drawn; ALargeurTexte measures a text in bold, ALargeurImage is the
  // creation picture's width (0 for none).
  bool LibelleCreation(const std::function<core::Integer(const core::String&)>& ALargeurTexte,
                       core::Integer ALargeurImageGauche, core::Integer ALargeurIndicateurDroit,
                       platform::TRect& ARect, core::String& ATexte) const;

  // Selection: data-row numbers (row index - FixedRows + 1).
  bool AjouterSelection(core::Integer ANoLigne) { return FTableSelection.Ajouter(ANoLigne); }
  bool EnleverSelection(core::Integer ANoLigne) { return FTableSelection.Enlever(ANoLigne); }
  void DeselectionnerLignes() { FTableSelection.Vider(); }
  void DeselectionnerTout();
  bool LaLigneEstSelectionnee(core::Integer ANumeroLigne) const;
  core::Cardinal NombreLignesSelectionnees() const { return static_cast<core::Cardinal>(FTableSelection.Count()); }
  const core::TEMPLATE_ENSEMBLE<core::Integer>& LignesSelectionnees() const { return FTableSelection; }
  core::Integer LigneSelectionnee(core::Integer I) const;
  void DefinirSelection(const core::TEMPLATE_ENSEMBLE<core::Integer>& ANouvelEnsemble);
  void SelectionnerLigne(TListCoord ACellule);
  void BasculerSelectionLigne(TListCoord ACellule);
  void EtendreSelectionJusqua(TListCoord ACellule);
  void NotifierSelection();
  TListRect Selection() const;
  void SetSelection(const TListRect& ABloc);

  // Current cell, anchor and view.
  TListCoord Current() const { return FCurrent; }
  TListCoord Anchor() const { return FAnchor; }
  TListCoord TopLeft() const { return FTopLeft; }
  core::Integer ColOffset() const { return FColOffset; }
  void SetCol(core::Integer ACol);
  void SetRow(core::Integer ARow);
  void SetLeftCol(core::Integer ACol);
  void SetTopRow(core::Integer ARow);
  void DeplacerCourant(core::Integer ACol, core::Integer ARow, bool AMoveAnchor);
  void DeplacerCourantEtCliquer(core::Integer ACol, core::Integer ARow, bool AMoveAnchor);
  void DeplacerTopLeft(core::Integer ACol, core::Integer ARow);
  TListCoord CalcTopLeftMax(TListCoord ACellule) const;
  void ClampInView(TListCoord ACoord);
  void AfficherLigneSelectionnee();

  // Scroll bars on 0..32767.
  core::Integer PositionPouce(int ABarre) const;
  void MettreAJourPositionsDefilement();
  void MettreAJourPlagesDefilement();
  void ModifyScrollBar(int ABarre, core::Word ACode, core::Word APos);
  TScrollStyle ScrollState() const { return FScrollState; }

  // Input.
  void KeyDown(core::Word AKey, TShiftState AShift);
  void KeyPress(char16_t ACh);
  void MouseDown(TBoutonSouris AButton, TShiftState AShift, core::Integer X, core::Integer Y);
  void MouseMove(TShiftState AShift, core::Integer X, core::Integer Y);
  void MouseUp(TBoutonSouris AButton, TShiftState AShift, core::Integer X, core::Integer Y);
  bool MouseWheel(bool AVersLeBas);
  // Whether a context menu may open for a request at this client point.
  bool MenuContextuelPermis(core::Integer X, core::Integer Y) const;
  // The column border under a point: the column, the border and the offset.
  bool CalcEtatRedimensionnement(core::Integer X, core::Integer Y, const TListZkTDrawInfo& D, core::Integer& ACol,
                                 core::Integer& APos, core::Integer& AOfs) const;
  TListState ListState() const { return FListState; }
  core::Integer SizingPos() const { return FSizingPos; }
  core::Integer MovePos() const { return FMovePos; }
  const core::String& ChaineParseur() const { return FChaineParseur; }
  bool SuppressionClavier() const { return FSuppressionClavier; }
  TZkTOptions ModeState() const { return FListModeState; }
  // The gesture under way: a cycle's or an armed drag's mode switches
  // goEditing on and goRangeSelect off; 0 switches them back.
  void DefinirModeState(TZkTOptions AMode);
  bool EnEdition() const { return FEnEdition; }
  TListCoord CellEnEdition() const { return FCellEnEdition; }
  // A cell's edit routine runs (ACellule only during a modification cycle).
  void DefinirEnEdition(bool AEnEdition, TListCoord ACellule = kAucuneCellule);
  // The cell whose edit routine runs during a modification cycle.
  bool IsCellEnEdition(core::Integer ACellX, core::Integer ACellY) const {
    return FEnEdition && FCellEnEdition == TListCoord{ACellX, ACellY};
  }

  // The ordinary hint, off while a ghost or an edit is shown.
  bool ShowHint = true;
  void BasculerHint(bool AActif);
  bool HintDesactive() const { return FHintDesactive; }

  // Virtual operations, in their order.
  virtual void RowCountChanged() {}
  virtual bool Creer() { return SurCreation ? SurCreation(*this) : false; }
  virtual void Modifier() { if (SurModification) SurModification(*this); }
  virtual void Supprimer() { if (SurSuppression) SurSuppression(*this); }
  virtual void Deplacer(TBoutonSouris AButton, TShiftState AShift, core::Integer X, core::Integer Y) {
    if (SurDeplacement) SurDeplacement(*this, AButton, AShift, X, Y);
  }
  virtual bool RequeteSuppression(TListCoord ACellule);
  virtual bool RequeteDeplacement(TListCoord ACellule);
  virtual bool RequeteSelection(TListCoord ACellule);
  virtual bool RequeteCreation(TListCoord ACellule);
  virtual bool RequeteModification(TListCoord ACellule);
  virtual void PreTopLeftChanged(TListCoord, TListCoord) {}
  virtual void ContinuerEdition(TListCoord, uint8_t, TListCoord&) {}
  virtual void TerminerEdition() {}
  virtual bool TerminerCreation() { return true; }
  // The cycles, once the request agreed; a list that does not describe its
  // columns only enters the mode and leaves the rest to its owner.
  virtual void EditerCreation(TListCoord ACellule);
  virtual void EditerModification(TListCoord ACellule);
  virtual bool ToucheAcceptee(core::Word, TShiftState) { return true; }
  virtual void ColumnMoved(core::Integer, core::Integer) {}
  virtual void RowMoved(core::Integer, core::Integer) {}
  virtual void DrawCell(core::Integer, core::Integer, platform::TRect&, TListZkTDrawState) {}
  virtual bool SelectCell(core::Integer, core::Integer) { return true; }
  virtual void TailleChangee(core::Integer, core::Integer) {}
  virtual void TopLeftChanged() {}
  virtual void ColWidthsChanged() { MettreAJourPlagesDefilement(); if (OnColWidthsChanged) OnColWidthsChanged(*this); }
  virtual void RowHeightsChanged() { MettreAJourPlagesDefilement(); if (OnRowHeightsChanged) OnRowHeightsChanged(*this); }

  // The toolkit side: the window, repaints, pixel scrolling, scroll bars,
  // focus and the click.
  virtual TFenetreListe Fenetre() const { return {}; }
  virtual void InvaliderRect(const platform::TRect&) {}
  virtual void InvaliderTout() {}
  virtual void DefilerPixels(const platform::TRect&, core::Integer, core::Integer) {}
  virtual void DefinirPlageBarre(int, core::Integer, core::Integer) {}
  virtual void DefinirPositionBarre(int, core::Integer) {}
  virtual void PrendreFocus() {}
  virtual void Click() {}
  virtual void DblClick() {}
  // Clears the control's hint text and hides the hint shown.
  virtual void EffacerHint() {}
  virtual core::Integer LargeurCaractereZero() const { return 8; }

  void InvalidateRow(core::Integer ARow);
  void InvalidateCol(core::Integer ACol);

  // Owner events.
  TEvt SurSelection, SurAfficherInfos, SurSauverPointeurs, SurRestaurerPointeurs, SurModification, SurSuppression;
  TEvt OnColWidthsChanged, OnRowHeightsChanged;
  std::function<bool(TListeAbstraite&)> SurCreation;
  TEvtCellule SurAccederAuPremier, SurAvancer;
  TRequete SurRequeteSuppression, SurRequeteDeplacement, SurRequeteSelection, SurRequeteCreation,
      SurRequeteModification;
  std::function<core::Integer(TListeAbstraite&, const core::String&)> SurParseur;
  // A row dragged with Ctrl and Alt was released here; the owner moves it.
  std::function<void(TListeAbstraite&, TBoutonSouris, TShiftState, core::Integer, core::Integer)> SurDeplacement;
  std::function<void(TListeAbstraite&, core::Integer)> OnColOffSetChange;

 protected:
  core::Integer PositionColonne(core::Integer ACol, const TListZkTDrawInfo& D, bool& AExiste) const;
  core::Integer PositionLigne(core::Integer ARow, const TListZkTDrawInfo& D, bool& AExiste) const;
  void ReinitialiserPosition();
  void TopLeftDeplace(TListCoord AAncien);
  void SelectionModifiee(const TListRect& AAncienBloc);
  void InvaliderBloc(const TListRect& ABloc);
  void RedimensionnerTable(std::vector<core::Integer>& ATable, core::Integer ANombre, core::Integer AValeur);
  core::Integer PremiereLigneDeDepart() const;
  void AllerALaLigne(TListCoord ANouveau, TListCoord ANouveauTopLeft, bool AAvecSelection, bool AShift,
                     const TListZkTDrawInfo& D);
  void DefilerColonneUnique(core::Word ACode, core::Word APos);

  THorlogeMs FHorloge;
  core::Integer FColCount = 5, FRowCount = 5, FFixedCols = 1, FFixedRows = 1, FRightFixedCols = 0;
  core::Integer FDefaultColWidth = 64, FDefaultRowHeight = 24, FDefaultMinColWidth = 5, FListLineWidth = 1;
  std::vector<core::Integer> FColWidths, FRowHeights, FTabStops;
  TListOptions FOptions = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect | goThumbTracking;
  TZkTOptions FZkTOptions = AvecMultiSelec;
  TListCoord FCurrent{1, 1}, FAnchor{1, 1}, FTopLeft{1, 1};
  core::Integer FColOffset = 0;
  TListState FListState = TListState::gsNormal;
  core::Integer FSizingIndex = 0, FSizingPos = 0, FSizingOfs = 0, FMoveIndex = 0, FMovePos = 0;
  TZkTOptions FListModeState = 0;
  TScrollStyle FScrollState = TScrollStyle::ssNone;
  bool FSuppressionClavier = false, FEnEdition = false;
  TListCoord FCellEnEdition = kAucuneCellule;
  bool FHintDesactive = false, FSauveShowHint = false;
  core::TEMPLATE_ENSEMBLE<core::Integer> FTableSelection;
  core::String FChaineParseur;
  int64_t FDerniereModifChaineParseur = 0;
  TCouleurListe FCouleurSelection = kclHighlight, FCouleurHorsListe = kclWindow, FCouleurTrait = 0xC0C0C0,
                FCouleurTraitFixe = 0, FCouleurFontFixe = 0, FCouleurFontCreation = 0;
};

}  // namespace desktop::rules

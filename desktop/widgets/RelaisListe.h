#pragma once
// The string list's methods, properties and events that a dressed list
// (the skinned list, the sorted list) forwards to its inner list unchanged.
// TListe gives Liste(); the events are raised with the dressed list as Sender.
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <functional>
#include <memory>

#include "desktop/widgets/ZkTStringList.h"

namespace desktop::widgets {

// Stored only: Qt starts a drag from code, there is no automatic drag.
enum class TDragMode : uint8_t { dmManual, dmAutomatic };

template <class TListe>
class TRelaisListe {
 public:
  void InvalidateRow(core::Integer ARow) { ListeRelayee().InvalidateRow(ARow); }
  void InvalidateCol(core::Integer ACol) { ListeRelayee().InvalidateCol(ACol); }
  bool AjouterSelection(core::Cardinal ANoLigne) { return ListeRelayee().AjouterSelection(static_cast<core::Integer>(ANoLigne)); }
  bool EnleverSelection(core::Cardinal ANoLigne) { return ListeRelayee().EnleverSelection(static_cast<core::Integer>(ANoLigne)); }
  void DeselectionnerLignes() { ListeRelayee().DeselectionnerLignes(); }
  core::Cardinal NombreLignesSelectionnees() const { return ListeRelayee().NombreLignesSelectionnees(); }
  void AfficherLigneSelectionnee() { ListeRelayee().AfficherLigneSelectionnee(); }
  void InitialiserNombreLignes(core::Cardinal ANombreLignes, core::Cardinal AModeAffichage, core::Cardinal APremiereLigne) {
    ListeRelayee().InitialiserNombreLignes(static_cast<core::Integer>(ANombreLignes), static_cast<core::Integer>(AModeAffichage),
                                    APremiereLigne);
  }
  core::Cardinal AjouterColonne(std::unique_ptr<desktop::rules::TInfoColonne> AColonne) {
    return ListeRelayee().Colonnes().AjouterColonne(std::move(AColonne));
  }
  bool SupprimerColonne(core::Cardinal ANumeroColonne) { return ListeRelayee().Colonnes().SupprimerColonne(ANumeroColonne); }
  void DefinirHintColonne(core::Cardinal ANoColonne, const core::String& AHint) {
    ListeRelayee().Colonnes().DefinirHintColonne(static_cast<core::Integer>(ANoColonne), AHint);
  }
  void DefinirOrdreCreation(core::Cardinal ANoColonne, core::Cardinal APosition) {
    ListeRelayee().Colonnes().DefinirOrdreCreation(ANoColonne, APosition);
  }
  core::String NomColonneALaPosition(core::Integer APosition) const { return ListeRelayee().Colonnes().NomColonneALaPosition(APosition); }
  core::Integer PositionColParNom(const core::String& ANom) const { return ListeRelayee().Colonnes().PositionColParNom(ANom); }
  platform::TRect CellRect(core::Integer ACol, core::Integer ARow) const { return ListeRelayee().CellRect(ACol, ARow); }
  void CalcDrawInfo(desktop::rules::TListZkTDrawInfo& D) const { ListeRelayee().CalcDrawInfo(D); }
  desktop::rules::TListCoord CalcCoordFromPoint(core::Integer X, core::Integer Y, const desktop::rules::TListZkTDrawInfo& D) const {
    return ListeRelayee().CalcCoordFromPoint(X, Y, D);
  }
  core::Integer LargeurColonne(core::Integer I) const { return ListeRelayee().LargeurColonne(I); }
  core::Integer HauteurLigne(core::Integer I) const { return ListeRelayee().HauteurLigne(I); }
  core::Integer NumeroColonneAffichee(core::Integer APosition) const { return ListeRelayee().Colonnes().NumeroColonneAffichee(APosition); }
  core::Integer NumeroColonneOrdre(core::Integer APosition) const { return ListeRelayee().Colonnes().NumeroColonneOrdre(APosition); }
  core::Integer NumeroColonneParNom(const core::String& ANom) const { return ListeRelayee().Colonnes().NumeroColonneParNom(ANom); }
  core::Integer PositionOrdreColonne(core::Integer ANumero) const { return ListeRelayee().Colonnes().PositionOrdreColonne(ANumero); }
  core::Integer LargeurColonneNumero(core::Integer ANumero) const { return ListeRelayee().Colonnes().LargeurColonneNumero(ANumero); }
  void DefinirLargeurColonneNumero(core::Integer ANumero, core::Integer ALargeur) {
    ListeRelayee().Colonnes().DefinirLargeurColonneNumero(ANumero, ALargeur);
  }
  core::Integer LargeurColonneParNom(const core::String& ANom) const { return ListeRelayee().Colonnes().LargeurColonneParNom(ANom); }
  void DefinirLargeurColonneParNom(const core::String& ANom, core::Integer ALargeur) {
    ListeRelayee().Colonnes().DefinirLargeurColonneParNom(ANom, ALargeur);
  }
  core::String NomColonneNumero(core::Integer ANumero) const { return ListeRelayee().Colonnes().NomColonneNumero(ANumero); }
  bool ColonneAffichee(core::Integer ANumero) const { return ListeRelayee().Colonnes().ColonneAfficheeNumero(ANumero); }
  core::Integer LigneSelectionnee(core::Integer N) const { return ListeRelayee().LigneSelectionnee(N); }

  // ---- forwarded properties (a dressed list hides those it does more with)
  core::Integer ColCount() const { return ListeRelayee().ColCount(); }
  void SetColCount(core::Integer A) { ListeRelayee().SetColCount(A); }
  core::Integer RowCount() const { return ListeRelayee().RowCount(); }
  void SetRowCount(core::Integer A) { ListeRelayee().SetRowCount(A); }
  core::Integer FixedCols() const { return ListeRelayee().FixedCols(); }
  void SetFixedCols(core::Integer A) { ListeRelayee().SetFixedCols(A); }
  core::Integer FixedRows() const { return ListeRelayee().FixedRows(); }
  void SetFixedRows(core::Integer A) { ListeRelayee().SetFixedRows(A); }
  core::Integer RightFixedCols() const { return ListeRelayee().RightFixedCols(); }
  void SetRightFixedCols(core::Integer A) { ListeRelayee().SetRightFixedCols(A); }
  core::Integer DefaultColWidth() const { return ListeRelayee().DefaultColWidth(); }
  void SetDefaultColWidth(core::Integer A) { ListeRelayee().SetDefaultColWidth(A); }
  core::Integer DefaultRowHeight() const { return ListeRelayee().DefaultRowHeight(); }
  void SetDefaultRowHeight(core::Integer A) { ListeRelayee().SetDefaultRowHeight(A); }
  core::Integer DefaultMinColWidth() const { return ListeRelayee().DefaultMinColWidth(); }
  void SetDefaultMinColWidth(core::Integer A) { ListeRelayee().SetDefaultMinColWidth(A); }
  core::Integer ListLineWidth() const { return ListeRelayee().ListLineWidth(); }
  void SetListLineWidth(core::Integer A) { ListeRelayee().SetListLineWidth(A); }
  desktop::rules::TListOptions Options() const { return ListeRelayee().Options(); }
  void SetOptions(desktop::rules::TListOptions A) { ListeRelayee().SetOptions(A); }
  desktop::rules::TZkTOptions ZkTOptions() const { return ListeRelayee().ZkTOptions(); }
  void SetZkTOptions(desktop::rules::TZkTOptions A) { ListeRelayee().SetZkTOptions(A); }
  desktop::rules::TBorderStyle BorderStyle() const { return ListeRelayee().BorderStyle; }
  void SetBorderStyle(desktop::rules::TBorderStyle A) {
    ListeRelayee().BorderStyle = A;
    ListeRelayee().MettreAJourBordure();
  }
  desktop::rules::TCreateBitmap CreateBitmap() const { return ListeRelayee().CreateBitmap; }
  void SetCreateBitmap(desktop::rules::TCreateBitmap A) { ListeRelayee().CreateBitmap = A; }
  desktop::rules::TCouleurListe CreateColor() const { return ListeRelayee().CreateColor; }
  void SetCreateColor(desktop::rules::TCouleurListe A) { ListeRelayee().CreateColor = A; }
  desktop::rules::TCouleurListe FixedColor() const { return ListeRelayee().FixedColor; }
  void SetFixedColor(desktop::rules::TCouleurListe A) { ListeRelayee().FixedColor = A; }
  bool Editable() const { return ListeRelayee().Editable; }
  void SetEditable(bool A) { ListeRelayee().Editable = A; }
  bool DefaulTZkTDrawing() const { return ListeRelayee().DefaulTZkTDrawing; }
  void SetDefaulTZkTDrawing(bool A) { ListeRelayee().DefaulTZkTDrawing = A; }
  bool ShowZkTHint() const { return ListeRelayee().ShowZkTHint; }
  void SetShowZkTHint(bool A) { ListeRelayee().ShowZkTHint = A; }
  bool ShowZktLigne() const { return ListeRelayee().Glisser().ShowZktLigne; }
  void SetShowZktLigne(bool A) { ListeRelayee().Glisser().ShowZktLigne = A; }
  // The fixed cells' raised edges follow the inner list's 3D setting.
  bool Ctl3D() const { return ListeRelayee().Ctl3D; }
  void SetCtl3D(bool A) {
    ListeRelayee().Ctl3D = A;
    ListeRelayee().viewport()->update();
  }
  // The pointer over the list; HintCursor over a title cell with a hint,
  // NormalCursor elsewhere once that hint cursor went away.
  // The inner list's own cursor: its window takes it back whenever it leaves
  // a cursor of its own (the column sizing arrows).
  QCursor Cursor() const { return ListeRelayee().cursor(); }
  void SetCursor(const QCursor& A) { ListeRelayee().setCursor(A); }
  QCursor HintCursor() const { return ListeRelayee().HintCursor; }
  void SetHintCursor(const QCursor& A) { ListeRelayee().HintCursor = A; }
  QCursor NormalCursor() const { return ListeRelayee().NormalCursor; }
  void SetNormalCursor(const QCursor& A) { ListeRelayee().NormalCursor = A; }
  core::Integer LeftCol() const { return ListeRelayee().LeftCol(); }
  void SetLeftCol(core::Integer A) { ListeRelayee().SetLeftCol(A); }
  core::Integer TopRow() const { return ListeRelayee().TopRow(); }
  void SetTopRow(core::Integer A) { ListeRelayee().SetTopRow(A); }
  QPainter* Canvas() const { return ListeRelayee().Canvas(); }
  core::Integer TotalColCount() const { return ListeRelayee().Colonnes().TotalColCount(); }
  core::Cardinal DefinirColonne(const core::String& ANom, core::Integer ALargeur, core::Integer ALargeurMM,
                                desktop::rules::TZkTDrawCellProcObj ATitre, desktop::rules::TZkTDrawCellProcObj ACreation,
                                desktop::rules::TZkTDrawCellProcObj ACellule, desktop::rules::TZkTEditCellProcObj AEdition,
                                const core::String& AHint = {}) {
    return ListeRelayee().DefinirColonneMM(ANom, ALargeur, ALargeurMM, std::move(ATitre), std::move(ACreation),
                                           std::move(ACellule), std::move(AEdition), AHint);
  }
  core::Cardinal DefinirColonne(const core::String& ANom, core::Integer ALargeur, core::Integer ALargeurMM,
                                desktop::rules::TZkTDrawCellProc ATitre, desktop::rules::TZkTDrawCellProc ACreation,
                                desktop::rules::TZkTDrawCellProc ACellule, desktop::rules::TZkTEditCellProc AEdition,
                                const core::String& AHint = {}) {
    return ListeRelayee().DefinirColonneMM(ANom, ALargeur, ALargeurMM, ATitre, ACreation, ACellule, AEdition, AHint);
  }

  // Stored only: in Qt the font and palette pass to children by themselves,
  // there is no 3D setting to inherit, the tab order is the focus chain's
  // and an automatic drag does not exist.
  TDragMode DragMode = TDragMode::dmManual;
  Qt::CursorShape DragCursor() const { return FDragCursor; }
  void SetDragCursor(Qt::CursorShape A) { FDragCursor = A; }
  bool ParentColor = false, ParentCtl3D = true, ParentFont = true, ParentShowHint = true;
  core::Integer TabOrder = -1;

  // ---- relayed events, Sender the dressed list
  using TEvt = std::function<void(TListe& Sender)>;
  using TEvtSouris = std::function<void(TListe& Sender, Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y)>;
  using TEvtCellule = std::function<void(TListe& Sender, desktop::rules::TListCoord)>;
  using TRequete = std::function<bool(TListe& Sender, desktop::rules::TListCoord)>;
  TEvt OnClick, OnDblClick, OnMouseEnter, OnMouseLeave, OnColWidthsChanged, OnRowHeightsChanged, OnRowCountChanged,
      OnTopLeftChanged, SurSelection, SurSauverPointeurs, SurRestaurerPointeurs, SurModification, SurSuppression,
      SurAfficherInfos;
  TEvtSouris OnMouseDown, OnMouseUp, OnMouseMove;
  std::function<void(TListe&, int AKey, Qt::KeyboardModifiers)> OnKeyDown, OnKeyUp;
  // The platform's drag and drop (GlisserDeposer.h): something dragged over
  // the list (set the flag to accept it) or dropped on it, and the end of a
  // drag that the list started (the widget it was dropped on, or none).
  std::function<void(TListe&, QObject* ASource, QPoint, bool& AAccept)> OnDragOver;
  std::function<void(TListe&, QObject* ASource, QPoint)> OnDragDrop;
  std::function<void(TListe&, QObject* ATarget, QPoint)> OnEndDrag;
  // The focus entering and leaving the inner list; a typed character.
  TEvt OnEnter, OnExit;
  std::function<void(TListe&, QChar)> OnKeyPress;
  std::function<void(TListe&, core::Integer, core::Integer, platform::TRect&, desktop::rules::TListZkTDrawState)> OnDrawCell;
  std::function<void(TListe&, core::Integer, core::Integer, bool&)> OnSelectCell;
  std::function<void(TListe&, core::Integer, core::Integer)> OnColumnMoved, OnRowMoved;
  std::function<void(TListe&, desktop::rules::TListCoord, desktop::rules::TListCoord)> OnPreTopLeftChanged;
  std::function<void(TListe&, core::Integer ANumero)> SurTailleColonneChangee;
  std::function<QString(TListe&, core::Integer, core::Integer)> OnZkTHint;
  TEvtCellule SurAccederAuPremier, SurAvancer;
  std::function<bool(TListe&)> SurCreation;
  TRequete SurRequeteSelection, SurRequeteSuppression, SurRequeteDeplacement, SurRequeteModification,
      SurRequeteCreation;
  std::function<core::Integer(TListe&, const core::String&)> SurParseur;
  // A row dropped at a point of the inner list.
  std::function<void(TListe&, desktop::rules::TBoutonSouris, desktop::rules::TShiftState, core::Integer X, core::Integer Y)> SurDeplacement;
  // The ghost's text; set through here, since the inner list's drag follows
  // the cell under the mouse only while one is set.
  using TSurAccederInfoFantome = std::function<QString(TListe&, desktop::rules::TListCoord)>;
  const TSurAccederInfoFantome& SurAccederInfoFantome() const { return FSurAccederInfoFantome; }
  void SetSurAccederInfoFantome(TSurAccederInfoFantome AEvenement) {
    FSurAccederInfoFantome = std::move(AEvenement);
    if (!FSurAccederInfoFantome) {
      ListeRelayee().Glisser().SurAccederInfoFantome = nullptr;
      return;
    }
    ListeRelayee().Glisser().SurAccederInfoFantome = [this](desktop::rules::TListCoord c) { return FSurAccederInfoFantome(Moi(), c); };
  }
  // Sender: the inner list.
  std::function<bool(TZkTStringList&, desktop::rules::TListCoord, desktop::rules::TypeToucheDeValidation, desktop::rules::TListCoord&)> SurContinuerEdition;
  std::function<void(TZkTStringList&)> SurTerminerEdition;
  std::function<bool(TZkTStringList&)> SurTerminerCreation;


 protected:
  ~TRelaisListe() = default;

  // Frees the inner list, then the sort cursors (ALibererCurseurs), then
  // the panel that held them. The inner list's last events, sent while it
  // is torn down, are not relayed.
  template <class TPanneau, class F>
  void DetruireListeRelayee(TZkTStringList*& AListe, TPanneau*& APanneau, F&& ALibererCurseurs) {
    QObject* filtre = &Moi();
    AListe->viewport()->removeEventFilter(filtre);
    AListe->removeEventFilter(filtre);
    delete AListe;
    AListe = nullptr;
    ALibererCurseurs();
    delete APanneau;
    APanneau = nullptr;
  }

  // Every relay without extra work, and the events with extra work as
  // plain relays: the dressed list then replaces those.
  void RelierEvenementsCommuns() {
    TZkTStringList& l = ListeRelayee();
    l.OnClick = [this](TZkTCustomAbstractList&) {
      if (OnClick) OnClick(Moi());
    };
    l.OnDrawCell = [this](TZkTDrawAbstractList&, core::Integer c, core::Integer r, platform::TRect& rect,
                          desktop::rules::TListZkTDrawState s) {
      if (OnDrawCell) OnDrawCell(Moi(), c, r, rect, s);
    };
    l.OnSelectCell = [this](TZkTDrawAbstractList&, core::Integer c, core::Integer r, bool& ok) {
      if (OnSelectCell) OnSelectCell(Moi(), c, r, ok);
    };
    l.OnColumnMoved = [this](TZkTDrawAbstractList&, core::Integer a, core::Integer b) {
      if (OnColumnMoved) OnColumnMoved(Moi(), a, b);
    };
    l.OnRowMoved = [this](TZkTDrawAbstractList&, core::Integer a, core::Integer b) {
      if (OnRowMoved) OnRowMoved(Moi(), a, b);
    };
    l.OnPreTopLeftChanged = [this](TZkTDrawAbstractList&, desktop::rules::TListCoord a, desktop::rules::TListCoord b) {
      if (OnPreTopLeftChanged) OnPreTopLeftChanged(Moi(), a, b);
    };
    l.OnTopLeftChanged = [this](TZkTDrawAbstractList&) {
      if (OnTopLeftChanged) OnTopLeftChanged(Moi());
    };
    l.OnRowCountChanged = [this](TZkTDrawAbstractList&) {
      if (OnRowCountChanged) OnRowCountChanged(Moi());
    };
    l.OnColWidthsChanged = [this](desktop::rules::TListeAbstraite&) {
      if (OnColWidthsChanged) OnColWidthsChanged(Moi());
    };
    l.OnRowHeightsChanged = [this](desktop::rules::TListeAbstraite&) {
      if (OnRowHeightsChanged) OnRowHeightsChanged(Moi());
    };
    l.Colonnes().SurTailleColonneChangee = [this](core::Integer n) {
      if (SurTailleColonneChangee) SurTailleColonneChangee(Moi(), n);
    };
    // Raised by the inner list once a release has ended its gesture.
    l.OnMouseUp = [this](TZkTCustomAbstractList&, Qt::MouseButton b, Qt::KeyboardModifiers m, int X, int Y) {
      if (OnMouseUp) OnMouseUp(Moi(), b, m, X, Y);
    };
    l.OnZkTHint = [this](TZkTStringList&, core::Integer c, core::Integer r) {
      return OnZkTHint ? OnZkTHint(Moi(), c, r) : QString();
    };
    auto relais = [this](TEvt& AEvt) {
      return [this, &AEvt](desktop::rules::TListeAbstraite&) {
        if (AEvt) AEvt(Moi());
      };
    };
    l.SurSelection = relais(SurSelection);
    l.SurSauverPointeurs = relais(SurSauverPointeurs);
    l.SurRestaurerPointeurs = relais(SurRestaurerPointeurs);
    l.SurModification = relais(SurModification);
    l.SurSuppression = relais(SurSuppression);
    l.SurAfficherInfos = relais(SurAfficherInfos);
    l.SurCreation = [this](desktop::rules::TListeAbstraite&) { return SurCreation ? SurCreation(Moi()) : false; };
    l.SurAccederAuPremier = [this](desktop::rules::TListeAbstraite&, desktop::rules::TListCoord c) {
      if (SurAccederAuPremier) SurAccederAuPremier(Moi(), c);
    };
    l.SurAvancer = [this](desktop::rules::TListeAbstraite&, desktop::rules::TListCoord c) {
      if (SurAvancer) SurAvancer(Moi(), c);
    };
    auto requete = [this](TRequete& ARequete) {
      return [this, &ARequete](desktop::rules::TListeAbstraite&, desktop::rules::TListCoord c) { return ARequete ? ARequete(Moi(), c) : true; };
    };
    l.SurRequeteSelection = requete(SurRequeteSelection);
    l.SurRequeteSuppression = requete(SurRequeteSuppression);
    l.SurRequeteDeplacement = requete(SurRequeteDeplacement);
    l.SurRequeteModification = requete(SurRequeteModification);
    l.SurRequeteCreation = requete(SurRequeteCreation);
    l.SurParseur = [this](desktop::rules::TListeAbstraite&, const core::String& s) { return SurParseur ? SurParseur(Moi(), s) : -1; };
    l.SurDeplacement = [this](desktop::rules::TListeAbstraite&, desktop::rules::TBoutonSouris b, desktop::rules::TShiftState e, core::Integer X,
                              core::Integer Y) {
      if (SurDeplacement) SurDeplacement(Moi(), b, e, X, Y);
    };
    l.Colonnes().SurContinuerEdition = [this](desktop::rules::TListCoord c, desktop::rules::TypeToucheDeValidation t, desktop::rules::TListCoord& n) {
      return SurContinuerEdition ? SurContinuerEdition(ListeRelayee(), c, t, n) : false;
    };
    l.Colonnes().SurTerminerEdition = [this] {
      if (SurTerminerEdition) SurTerminerEdition(ListeRelayee());
    };
    l.Colonnes().SurTerminerCreation = [this] {
      return SurTerminerCreation ? SurTerminerCreation(ListeRelayee()) : true;
    };
  }

  // The mouse and key events of the inner list's window (from the dressed
  // list's event filter); the event goes on to the inner list.
  void RelayerEvenementFenetre(QObject* AObjet, QEvent* AEvenement) {
    TZkTStringList& l = ListeRelayee();
    const QEvent::Type t = AEvenement->type();
    if (AObjet == &l) {
      switch (t) {
        case QEvent::KeyPress: {
          auto* k = static_cast<QKeyEvent*>(AEvenement);
          if (OnKeyDown) OnKeyDown(Moi(), k->key(), k->modifiers());
          if (OnKeyPress && !k->text().isEmpty()) OnKeyPress(Moi(), k->text().front());
          break;
        }
        case QEvent::KeyRelease:
          if (OnKeyUp) OnKeyUp(Moi(), static_cast<QKeyEvent*>(AEvenement)->key(),
                               static_cast<QKeyEvent*>(AEvenement)->modifiers());
          break;
        case QEvent::FocusIn:
          if (OnEnter) OnEnter(Moi());
          break;
        case QEvent::FocusOut:
          if (OnExit) OnExit(Moi());
          break;
        default:
          break;
      }
      return;
    }
    if (AObjet != l.viewport()) return;
    switch (t) {
      case QEvent::MouseMove:
      case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(AEvenement);
        const QPoint p = e->position().toPoint();
        const TEvtSouris& evt = t == QEvent::MouseMove ? OnMouseMove : OnMouseDown;
        if (evt) evt(Moi(), e->button(), e->modifiers(), p.x(), p.y());
        break;
      }
      case QEvent::MouseButtonDblClick:
        if (OnDblClick) OnDblClick(Moi());
        break;
      case QEvent::Enter:
        if (OnMouseEnter) OnMouseEnter(Moi());
        break;
      case QEvent::Leave:
        if (OnMouseLeave) OnMouseLeave(Moi());
        break;
      default:
        break;
    }
  }

 private:
  TSurAccederInfoFantome FSurAccederInfoFantome;
  Qt::CursorShape FDragCursor = Qt::DragMoveCursor;
  TListe& Moi() { return static_cast<TListe&>(*this); }
  TZkTStringList& ListeRelayee() const { return static_cast<const TListe&>(*this).Liste(); }
};

}  // namespace desktop::widgets

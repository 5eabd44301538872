#include "desktop/widgets/KxSkinListe.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

#include "desktop/widgets/GlisserDeposer.h"
#include "desktop/widgets/KxAscenseurListe.h"
#include "desktop/widgets/KxMenuItem.h"
#include "desktop/widgets/KxPopupMenu.h"
#include "desktop/widgets/KxbsSkinData.h"
#include "desktop/widgets/MenuContextuel.h"
#include "desktop/widgets/Ressources.h"

namespace desktop::widgets {

using core::Integer;

namespace {

constexpr Integer kGris = 0x808080;
constexpr Integer kVert = 0x008000;
constexpr Integer kRouge = 0x0000FF;  // Windows form: red in the lowest byte

// The sort panel: the platform's panel in its colour.
class TPanneauTri : public QWidget {
 public:
  explicit TPanneauTri(QWidget* AParent) : QWidget(AParent) {}
  Integer Couleur = 0;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), VersQColor(Couleur));
  }
};

void ColorerLabel(QLabel* ALabel, Integer AFond, Integer ATexte) {
  QPalette p = ALabel->palette();
  p.setColor(QPalette::Window, VersQColor(AFond));
  p.setColor(QPalette::WindowText, VersQColor(ATexte));
  ALabel->setPalette(p);
}

bool Montre(const QWidget* W) { return W && !W->isHidden(); }

}  // namespace

// ---- visibility restored on release

TRestaurationVisibilite::TRestaurationVisibilite(QWidget* AListe) : FListe(AListe), FRestaurer(AListe->isVisible()) {}

TRestaurationVisibilite::~TRestaurationVisibilite() {
  if (FRestaurer && FListe) FListe->show();
}

bool TRestaurationVisibilite::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<IRestaurationVisibilite>(this, AIID, AObjet) || TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

// ---- construction

TZkTStringList* TKxSkinListe::CreerListe(QWidget* AOwner) { return new TZkTStringList(AOwner); }

TKxSkinListe::TKxSkinListe(QWidget* AParent, TCreerListe ACreerListe) : TKxPanelArrondi(AParent) {
  Arrondi().SetCoinsArrondis(desktop::rules::Coin(desktop::rules::TCoinsArrondisKind::akBasDroit));
  Arrondi().SetParentCoinsArrondis(false);
  Arrondi().SetRayonCourbure(8);
  FKxSkinnable.SetOnInitialiseSkinData([this](TKxbsSkinData* s) { InitialiserCouleursSkin(s); });
  FPanelTri = new TPanneauTri(this);
  FPanelTri->installEventFilter(this);
  FZkTStringList = ACreerListe ? ACreerListe(this) : CreerListe(this);
  if (FZkTStringList->parentWidget() != this) FZkTStringList->setParent(this);
  TZkTStringList& l = *FZkTStringList;
  l.ScrollBars = desktop::rules::TScrollStyle::ssNone;
  l.EstKxSkinListe = true;
  l.CreateBitmap = desktop::rules::TCreateBitmap::cbNone;
  FPanelDroite = new TKxAscenseurVListe(this, *this);
  FPanelBas = new TKxAscenseurHListe(this, *this);
  FLibelleExtraction = std::make_unique<TInfosLibelle>(*this, FPanelBas->LabelExtraction());
  FLibelleSelection = std::make_unique<TInfosLibelle>(*this, FPanelBas->LabelSelection());
  SetScrollBars(desktop::rules::TScrollStyle::ssBoth);
  FPanelDroite->LegenderBoutonsNiveaux(0);
  FNombreTris = 2;
  SetNombreTris(0);
  resize(l.ColCount() * l.DefaultColWidth(), l.RowCount() * l.DefaultRowHeight());
  l.BorderStyle = desktop::rules::TBorderStyle::bsNone;
  l.MettreAJourBordure();
  // A tab stop, as the draw list it wraps: the keys reach its rows.
  l.setFocusPolicy(Qt::StrongFocus);
  RelierEvenementsListe();
  AppliquerCouleurs(core::kJeuxCouleursOlive, false);
  FOnForceMAJZkTHint = false;
  RelierEvenementsGlisser(this);
  DisposerPanneaux();
}

TKxSkinListe::~TKxSkinListe() {
  FDestruction = true;
  AnnulerHint();
  FPopupContextuelPropre.reset();
  FMenuContextuelPropre.reset();
  FKxSkinnable.SetOnInitialiseSkinData({});
  FPopupMenuTri.reset();
  DetruireListeRelayee(FZkTStringList, FPanelTri, [this] { LibererCurseurs(); });
  FLibelleExtraction.reset();
  FLibelleSelection.reset();
  delete FPanelDroite;
  FPanelDroite = nullptr;
  delete FPanelBas;
  FPanelBas = nullptr;
}

void TKxSkinListe::RelierEvenementsListe() {
  TZkTStringList& l = *FZkTStringList;
  l.viewport()->installEventFilter(this);
  l.installEventFilter(this);
  RelierEvenementsCommuns();
  l.OnColumnMoved = [this](TZkTDrawAbstractList&, Integer a, Integer b) {
    DisposerPanneaux();
    if (OnColumnMoved) OnColumnMoved(*this, a, b);
  };
  l.OnTopLeftChanged = [this](TZkTDrawAbstractList&) {
    FZkTStringList->viewport()->update();
    DisposerPanneaux();
    FPanelDroite->ActualiserPosition();
    FPanelBas->ActualiserPosition();
    if (OnTopLeftChanged) OnTopLeftChanged(*this);
  };
  l.OnRowCountChanged = [this](TZkTDrawAbstractList&) {
    FPanelDroite->ActualiserPlage();
    if (OnRowCountChanged) OnRowCountChanged(*this);
  };
  l.OnColWidthsChanged = [this](desktop::rules::TListeAbstraite&) {
    DisposerPanneaux();
    FPanelBas->ActualiserPlage();
    if (OnColWidthsChanged) OnColWidthsChanged(*this);
  };
  l.Colonnes().SurTailleColonneChangee = [this](Integer n) {
    DisposerPanneaux();
    FPanelBas->ActualiserPlage();
    if (SurTailleColonneChangee) SurTailleColonneChangee(*this, n);
  };
  l.OnRowHeightsChanged = [this](desktop::rules::TListeAbstraite&) {
    DisposerPanneaux();
    FPanelDroite->ActualiserPlage();
    if (OnRowHeightsChanged) OnRowHeightsChanged(*this);
  };
  l.SurAfficherInfos = [this](desktop::rules::TListeAbstraite&) { AfficherInfos(); };
  l.Glisser().SurAccederCouleursFantome = [this](QColor& fond, QColor& forme) {
    if (SurAccederCouleursFantome)
      SurAccederCouleursFantome(*this, fond, forme);
    else
      AccederCouleursFantomeParDefaut(fond, forme);
  };
  // The single column scrolled by pixels: its offset is the bottom thumb's.
  l.OnColOffSetChange = [this](desktop::rules::TListeAbstraite&, Integer d) { FPanelBas->PositionnerDecalage(d); };
}

void TKxSkinListe::RelierEvenementsGlisser(QObject* AComposant) {
  for (QObject* o : AComposant->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w) continue;
    w->setAcceptDrops(true);
    w->installEventFilter(this);
    RelierEvenementsGlisser(w);
  }
}

bool TKxSkinListe::RelayerGlisser(QWidget* AEnfant, QEvent* AEvenement) {
  auto* e = static_cast<QDropEvent*>(AEvenement);
  QObject* source = e->source();
  for (QObject* o = source; o; o = o->parent())
    if (o == this) {
      source = this;
      break;
    }
  const QPoint point = e->position().toPoint();
  if (AEvenement->type() == QEvent::Drop) {
    if (!OnDragDrop) return false;
    OnDragDrop(*this, source, point);  // the child's coordinates, unchanged
    e->acceptProposedAction();
    return true;
  }
  if (!OnDragOver) return false;
  bool accepte = false;
  OnDragOver(*this, source, AEnfant->mapTo(this, point), accepte);
  if (accepte)
    e->acceptProposedAction();
  else
    e->ignore();
  return true;
}

// ---- skin and colours

Integer TKxSkinListe::InitCreateFontColor() { return Liste().CouleurFontCreation(); }

void TKxSkinListe::ChangeCouleurBitmap(QImage& ABitmap) {
  if (TKxbsSkinData* s = SkinData()) s->ChangeCouleurBitmap(ABitmap, core::kJeuxCouleursOlive, nullptr, false);
}

void TKxSkinListe::AppliquerCouleurs(const core::TJeuxCouleurs& J, bool ASkin) {
  SetColor(J.CouleurMoyen1);
  FPanelDroite->SetCouleur(J.CouleurMoyen1);
  FPanelBas->SetCouleur(J.CouleurMoyen1);
  TZkTStringList& l = Liste();
  l.FixedColor = J.CouleurLight;
  l.SetCouleurHorsListe(J.CouleurLight);
  l.SetCouleurFontFixe(J.CouleurFoncee);
  l.Color = clWhite;
  if (ASkin) {
    l.CreateColor = InitCreateColor();
    l.SetCouleurFontCreation(InitCreateFontColor());
  } else {
    l.CreateColor = clWhite;
  }
  l.SetCouleurSelection(clHighlight);
  l.SetCouleurTrait(J.CouleurMoyen1);
  l.SetCouleurTraitFixe(J.CouleurMoyen1);
  ColorerLabel(FPanelBas->LabelExtraction(), J.CouleurFoncee, clWhite);
  ColorerLabel(FPanelBas->LabelSelection(), kGris, clWhite);
  static_cast<TPanneauTri*>(FPanelTri)->Couleur = J.CouleurLight;
  FPanelTri->update();
  if (ASkin && FPopupMenuTri) {
    TParametresMenu& p = FPopupMenuTri->Proprietes();
    p.Color = p.BarColor = J.CouleurMoyen1;
    p.SelectedColor = J.CouleurFoncee;
    p.SelectedBorderColor = J.CouleurMoyen1;
  }
  FPanelDroite->update();
  FPanelBas->update();
  l.viewport()->update();
}

void TKxSkinListe::InitialiserCouleursSkin(TKxbsSkinData* ASkinData) {
  if (!ASkinData) return;
  AppliquerCouleurs(ASkinData->SkinJeuxCouleurs(), true);
  // Every picture from "Olive" to the skin, in one pass.
  std::vector<QImage> images;
  std::vector<std::function<void(const QImage&)>> appliquer;
  FPanelDroite->CollecterImages(images, appliquer);
  for (TCurseurTri* t : FTri)
    if (t) {
      images.push_back(ChargerBitmapDepuisRessource("TriCurseur").Image);
      appliquer.push_back([t](const QImage& i) { t->SetImageCurseur(i); });
    }
  std::vector<QImage*> pointeurs;
  for (QImage& i : images) pointeurs.push_back(&i);
  ASkinData->ChangeCouleurBitmap({TKxbsSkinData::TListeARecolorier{pointeurs, nullptr}}, core::kJeuxCouleursOlive,
                                 nullptr, false);
  for (size_t i = 0; i < images.size(); ++i) appliquer[i](images[i]);
}

core::Integer TKxSkinListe::CouleurNonEditable() const { return GetCouleurNonEditable(FZkTStringList); }

// ---- events of the window

bool TKxSkinListe::event(QEvent* AEvenement) {
  // The skin arrives lazily, at the first paint.
  FKxSkinnable.TraiterEvenement(AEvenement);
  if (AEvenement->type() == TEvenementFinGlisser::Type()) return RelayerFinGlisser(AEvenement);
  return TKxPanelArrondi::event(AEvenement);
}

bool TKxSkinListe::RelayerFinGlisser(QEvent* AEvenement) {
  const auto* fin = static_cast<TEvenementFinGlisser*>(AEvenement);
  if (OnEndDrag) OnEndDrag(*this, fin->Cible, fin->Point);  // the source's coordinates, unchanged
  return true;
}

void TKxSkinListe::resizeEvent(QResizeEvent* AEvenement) {
  TKxPanelArrondi::resizeEvent(AEvenement);
  Arrondi().AppliquerArrondis(true, nullptr, rect());
  DisposerPanneaux();
  FPanelDroite->ActualiserPlage();
  FPanelBas->ActualiserPlage();
}

void TKxSkinListe::PeindrePanneau(QPainter& APainter) {
  QRegion reste(rect());
  for (const QWidget* w : {static_cast<QWidget*>(FZkTStringList), static_cast<QWidget*>(FPanelDroite),
                           static_cast<QWidget*>(FPanelBas), FPanelTri})
    if (Montre(w)) reste -= w->geometry();
  const QColor c = VersQColor(Color());
  for (const QRect& r : reste) APainter.fillRect(r, c);
}

void TKxSkinListe::contextMenuEvent(QContextMenuEvent* AEvenement) {
  if (!TraiterMenuContextuel(this, AEvenement)) TKxPanelArrondi::contextMenuEvent(AEvenement);
}

bool TKxSkinListe::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  if (FDestruction || !FZkTStringList) return false;
  const QEvent::Type t = AEvenement->type();
  auto* w = qobject_cast<QWidget*>(AObjet);
  if (w && (t == QEvent::DragEnter || t == QEvent::DragMove || t == QEvent::Drop)) return RelayerGlisser(w, AEvenement);
  if (w && t == TEvenementFinGlisser::Type()) return RelayerFinGlisser(AEvenement);
  if (AObjet == FPanelTri) {
    if (t == QEvent::Resize)
      for (TCurseurTri* c : FTri)
        if (c) c->resize(c->width(), FPanelTri->height() - 2);
    if (t == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(AEvenement)->button() == Qt::LeftButton)
      SurClicPanneauTri(static_cast<QMouseEvent*>(AEvenement)->position().toPoint().x());
    return false;
  }
  QWidget* vue = FZkTStringList->viewport();
  if (AObjet != vue && AObjet != FZkTStringList) return false;
  if (t == QEvent::ContextMenu) {
    if (!TraiterMenuContextuel(w, static_cast<QContextMenuEvent*>(AEvenement))) return false;
    AEvenement->accept();
    return true;
  }
  // The cell hint before the owner's move, and cancelled after its enter.
  if (AObjet == vue && t == QEvent::MouseMove) {
    auto* e = static_cast<QMouseEvent*>(AEvenement);
    const QPoint p = e->position().toPoint();
    ActualiserHintCellule(p.x(), p.y(), e->globalPosition().toPoint());
  }
  RelayerEvenementFenetre(AObjet, AEvenement);
  if (AObjet == vue && t == QEvent::Enter) AnnulerHint();
  return false;
}

bool TKxSkinListe::TraiterMenuContextuel(QWidget* AOrigine, QContextMenuEvent* AEvenement) {
  const bool clavier = AEvenement->reason() == QContextMenuEvent::Keyboard;
  const QPoint ecran = clavier ? mapToGlobal(QPoint(0, 0)) : AOrigine->mapToGlobal(AEvenement->pos());
  const QPoint client = mapFromGlobal(ecran);
  if (!clavier && !rect().contains(client)) return false;
  bool traite = false;
  if (OnContextPopup) OnContextPopup(*this, client, traite);
  if (traite) return true;
  if (!FPopupMenu) return false;
  bool ouvrir = clavier;
  if (!ouvrir) {
    const TZkTStringList& l = Liste();
    const QPoint p = l.viewport()->mapFromGlobal(ecran);
    const desktop::rules::TListCoord c = l.MouseCoord(p.x(), p.y());
    ouvrir = l.viewport()->rect().contains(p) && c != desktop::rules::kAucuneCellule && c.Y >= l.FixedRows() &&
             l.LaLigneEstSelectionnee(c.Y - l.FixedRows() + 1);
  }
  // Handled in every case: a click off the selection shows nothing.
  if (ouvrir) {
    FPopupMenu->SetPopupComponent(this);
    FPopupMenu->Popup(ecran.x(), ecran.y());
  }
  return true;
}

// ---- layout

bool TKxSkinListe::PanneauVisible(const QWidget* APanneau) const { return Montre(APanneau); }

void TKxSkinListe::DisposerPanneaux() {
  if (!FZkTStringList || !FPanelDroite || !FPanelBas || !FPanelTri) return;
  const int w = width(), h = height();
  const bool tri = Montre(FPanelTri);
  const int t = tri ? 13 : 0, v = tri ? 1 : 0;
  const int r = Montre(FPanelDroite) ? 17 : 0, b = Montre(FPanelBas) ? 17 : 0;
  FPanelTri->setGeometry(1, 1, std::max(w - 2, 0), t);
  FPanelDroite->setGeometry(w - r, t + v, r, std::max(h - b - v * (t + 1), 0));
  FPanelBas->setGeometry(0, h - b, std::max(w - r, 0), b);
  const int haut = t + v + 1;
  FZkTStringList->setGeometry(1, haut, std::max(r ? w - 18 : w - 2, 0), std::max(b ? h - haut - 17 : h - haut - 1, 0));
  ActualiserCurseursTri();
}

void TKxSkinListe::ActualiserCoinsArrondis() {
  if (!FPanelDroite || !FPanelBas) return;
  const bool arrondi = Montre(FPanelDroite) && Montre(FPanelBas);
  Arrondi().SetCoinsArrondis(arrondi ? desktop::rules::Coin(desktop::rules::TCoinsArrondisKind::akBasDroit) : 0);
  // The outline at once, not at the next paint.
  Arrondi().SetMAJRegion(true);
  Arrondi().AppliquerArrondis(true, nullptr, rect());
}

desktop::rules::TScrollStyle TKxSkinListe::ScrollBars() const {
  const bool v = Montre(FPanelDroite->ScrollBar()), h = Montre(FPanelBas->ScrollBar());
  if (v && h) return desktop::rules::TScrollStyle::ssBoth;
  if (v) return desktop::rules::TScrollStyle::ssVertical;
  if (h) return desktop::rules::TScrollStyle::ssHorizontal;
  return desktop::rules::TScrollStyle::ssNone;
}

void TKxSkinListe::SetScrollBars(desktop::rules::TScrollStyle AStyle) {
  const bool deux = AStyle == desktop::rules::TScrollStyle::ssBoth;
  FPanelDroite->ScrollBar()->setVisible(deux || AStyle == desktop::rules::TScrollStyle::ssVertical);
  FPanelBas->ScrollBar()->setVisible(deux || AStyle == desktop::rules::TScrollStyle::ssHorizontal);
  FPanelDroite->ActualiserVisibilite();
  FPanelBas->ActualiserVisibilite();
}

void TKxSkinListe::AjusterDebutAffichage() {
  TZkTStringList& l = Liste();
  desktop::rules::TListZkTDrawInfo d;
  l.CalcDrawInfo(d);
  const Integer lh = d.EffectiveHorzLineWidth, lv = d.EffectiveVertLineWidth;
  Integer dispo = d.ListWidth - lh;
  for (Integer c = l.ColCount() - 1; c >= l.ColCount() - l.RightFixedCols() && c >= 0; --c) {
    const Integer w = l.LargeurColonne(c) + lh;
    if (w > dispo) break;
    dispo -= w;
  }
  Integer colonne = -1;
  for (Integer c = l.ColCount() - l.RightFixedCols() - 1; c >= l.FixedCols(); --c) {
    dispo -= l.LargeurColonne(c) + lh;
    if (dispo < d.FixedBoundaryX) break;
    colonne = c;
  }
  if (colonne >= l.FixedCols() && colonne < l.LeftCol()) l.SetLeftCol(colonne);
  Integer dispoH = d.ListHeight + lv;
  Integer ligne = -1;
  for (Integer r = l.RowCount() - 1; r >= l.FixedRows(); --r) {
    dispoH -= l.HauteurLigne(r) + lv;
    if (dispoH < d.FixedBoundaryY) break;
    ligne = r;
  }
  if (ligne >= l.FixedRows() && ligne < l.TopRow()) l.SetTopRow(ligne);
}

// ---- sizes

namespace {
Integer SommeTailles(const desktop::rules::TListeAbstraite& L, bool AColonnes) {
  Integer s = 0;
  const Integer n = AColonnes ? L.ColCount() : L.RowCount();
  for (Integer i = 0; i < n; ++i) s += AColonnes ? L.LargeurColonne(i) : L.HauteurLigne(i);
  return s;
}
}  // namespace

Integer TKxSkinListe::GetHauteurTotaleTheorique(Integer ANbLignes) const {
  const TZkTStringList& l = Liste();
  desktop::rules::TListZkTDrawInfo d;
  l.CalcFixedInfo(d);
  Integer h = 1 + ANbLignes * l.DefaultRowHeight() + d.EffectiveVertLineWidth * std::max<Integer>(ANbLignes - 1, 0);
  if (Montre(FPanelTri)) h += FPanelTri->height() + 1;
  h += Montre(FPanelBas) ? FPanelBas->height() : 1;
  if (l.BorderStyle == desktop::rules::TBorderStyle::bsSingle) h += 4;
  return h;
}

Integer TKxSkinListe::HauteurTotale() const {
  const TZkTStringList& l = Liste();
  const Integer n = l.RowCount();
  return GetHauteurTotaleTheorique(n) - n * l.DefaultRowHeight() + SommeTailles(l, false);
}

Integer TKxSkinListe::LargeurHabillage() const {
  const TZkTStringList& l = Liste();
  desktop::rules::TListZkTDrawInfo d;
  l.CalcFixedInfo(d);
  Integer w = 1 + d.EffectiveHorzLineWidth * std::max<Integer>(l.ColCount() - 1, 0);
  w += Montre(FPanelDroite) ? FPanelDroite->width() : 1;
  if (l.BorderStyle == desktop::rules::TBorderStyle::bsSingle) w += 4;
  return w;
}

Integer TKxSkinListe::LargeurTotale() const { return LargeurHabillage() + SommeTailles(Liste(), true); }

platform::TRect TKxSkinListe::ZoneLibreBas() const {
  desktop::rules::TListZkTDrawInfo d;
  Liste().CalcDrawInfo(d);
  return {d.EffectiveHorzLineWidth, d.ListBoundaryY + d.EffectiveVertLineWidth, d.ListWidth, d.ListHeight};
}

// ---- forwarded and own methods

void TKxSkinListe::SetColCount(Integer A) {
  Liste().SetColCount(A);
  FPanelBas->ActualiserPlage();
}

void TKxSkinListe::SetEnabled(bool A) { Liste().setEnabled(A); }

core::Cardinal TKxSkinListe::DefinirColonne(const core::String& ANom, Integer ALargeur, desktop::rules::TZkTDrawCellProcObj ATitre,
                                            desktop::rules::TZkTDrawCellProcObj ACreation, desktop::rules::TZkTDrawCellProcObj ACellule,
                                            desktop::rules::TZkTEditCellProcObj AEdition, const core::String& AHint) {
  return DefinirColonne(ANom, ALargeur, 0, std::move(ATitre), std::move(ACreation), std::move(ACellule),
                        std::move(AEdition), AHint);
}

core::Cardinal TKxSkinListe::DefinirColonne(const core::String& ANom, Integer ALargeur, desktop::rules::TZkTDrawCellProc ATitre,
                                            desktop::rules::TZkTDrawCellProc ACreation, desktop::rules::TZkTDrawCellProc ACellule,
                                            desktop::rules::TZkTEditCellProc AEdition, const core::String& AHint) {
  return DefinirColonne(ANom, ALargeur, 0, ATitre, ACreation, ACellule, AEdition, AHint);
}

core::Cardinal TKxSkinListe::DefinirColonne(const core::String& ANom, Integer ALargeur, Integer ALargeurMM,
                                            desktop::rules::TZkTDrawCellProcObj ATitre, desktop::rules::TZkTDrawCellProcObj ACreation,
                                            desktop::rules::TZkTDrawCellProcObj ACellule, desktop::rules::TZkTEditCellProcObj AEdition,
                                            const core::String& AHint) {
  auto c = Liste().Colonnes().CreerColonne(ANom, ALargeur, std::move(ATitre), std::move(ACreation),
                                           std::move(ACellule), std::move(AEdition), nullptr, nullptr, nullptr,
                                           nullptr, AHint);
  c->LargeurMM = ALargeurMM;
  const core::Cardinal n = Liste().Colonnes().AjouterColonne(std::move(c));
  FPanelBas->ActualiserPlage();
  return n;
}

core::Cardinal TKxSkinListe::DefinirColonne(const core::String& ANom, Integer ALargeur, Integer ALargeurMM,
                                            desktop::rules::TZkTDrawCellProc ATitre, desktop::rules::TZkTDrawCellProc ACreation,
                                            desktop::rules::TZkTDrawCellProc ACellule, desktop::rules::TZkTEditCellProc AEdition,
                                            const core::String& AHint) {
  auto c = Liste().Colonnes().CreerColonne(ANom, ALargeur, nullptr, nullptr, nullptr, nullptr, ATitre, ACreation,
                                           ACellule, AEdition, AHint);
  c->LargeurMM = ALargeurMM;
  const core::Cardinal n = Liste().Colonnes().AjouterColonne(std::move(c));
  FPanelBas->ActualiserPlage();
  return n;
}

core::TRef<IRestaurationVisibilite> TKxSkinListe::SupprimerColonnes(bool ARendreInvisibleSiNecessaire) {
  core::TRef<IRestaurationVisibilite> r;
  if (ARendreInvisibleSiNecessaire && isVisible()) {
    r = core::CreerRef<TRestaurationVisibilite>(this);
    hide();
  }
  Liste().Colonnes().SupprimerColonnes();
  return r;
}

void TKxSkinListe::ActualiserColonnes() {
  const bool visible = !isHidden();
  hide();
  Liste().Colonnes().ActualiserColonnes();
  setVisible(visible);
}

void TKxSkinListe::AccederCouleursFantomeParDefaut(QColor& ACouleurFond, QColor& ACouleurForme) const {
  ACouleurForme = VersQColor(clWhite);
  const TZkTStringList& l = Liste();
  const bool dessus = l.viewport()->rect().contains(l.viewport()->mapFromGlobal(QCursor::pos()));
  if (dessus)
    ACouleurFond = VersQColor(l.CouleurSelection());
  else
    ACouleurFond = VersQColor(l.ModeState() == desktop::rules::AvecSuppression ? kRouge : kVert);
}

// ---- sort cursors

TCurseurTri* TKxSkinListe::AccederCurseurTri(TypeTris ATri) {
  if (ATri < 1 || ATri > 2) return nullptr;
  TCurseurTri*& t = FTri[ATri - 1];
  if (!t) {
    QImage image = ChargerBitmapDepuisRessource("TriCurseur").Image;
    ChangeCouleurBitmap(image);
    t = new TCurseurTri(FPanelTri, *this, ATri, image);
    t->resize(t->width(), std::max(FPanelTri->height() - 2, 0));
    t->move(t->x(), 1);
  }
  return t;
}

void TKxSkinListe::SetNombreTris(Integer ANombre) {
  ANombre = std::clamp<Integer>(ANombre, 0, 2);
  if (ANombre != FNombreTris) {
    FNombreTris = ANombre;
    for (TypeTris i = 1; i <= 2; ++i) {
      if (i <= ANombre)
        AccederCurseurTri(i)->show();
      else if (TCurseurTri* t = Curseur(i))
        t->hide();
    }
    FPanelTri->setVisible(ANombre > 0);
    DisposerPanneaux();
  }
  ConstruireMenuTri();
}

QString TKxSkinListe::LibelleTri(TypeTris ATri) const {
  const TCurseurTri* t = Curseur(ATri);
  return t ? t->Libelle() : QString();
}

void TKxSkinListe::SetLibelleTri(TypeTris ATri, const QString& ALibelle) {
  if (TCurseurTri* t = AccederCurseurTri(ATri)) t->SetLibelle(ALibelle);
  ConstruireMenuTri();
}

void TKxSkinListe::ConstruireMenuTri() {
  if (!FPopupMenuTri) {
    if (FNombreTris < 2) return;
    FPopupMenuTri = std::make_unique<TKxSkinPopupMenu>(this);
    TParametresMenu& p = FPopupMenuTri->Proprietes();
    p.Degrade = false;
    p.BarWidth = 10;
    const core::TJeuxCouleurs& j = SkinInitialized() ? SkinData()->SkinJeuxCouleurs() : core::kJeuxCouleursOlive;
    p.Color = p.BarColor = j.CouleurMoyen1;
    p.SelectedColor = j.CouleurFoncee;
    p.SelectedBorderColor = j.CouleurMoyen1;
  }
  for (QAction* a : FPopupMenuTri->actions()) {
    FPopupMenuTri->removeAction(a);
    delete a;
  }
  for (TypeTris i = 1; i <= FNombreTris; ++i) {
    const QString libelle = LibelleTri(i);
    auto* item = new TKxMenuItem(FPopupMenuTri.get(), libelle.isEmpty() ? QStringLiteral("Trier") : libelle);
    item->setData(static_cast<int>(i));
    item->SetOnClick([this, i](TKxMenuItem*) { ChoisirTriMenu(i); });
    FPopupMenuTri->addAction(item);
  }
  FPopupMenuTri->MenuAdded();
}

void TKxSkinListe::ChoisirTriMenu(int ATag) {
  TCurseurTri* t = AccederCurseurTri(static_cast<TypeTris>(ATag == 2 ? 2 : 1));
  FInversion = true;
  t->SetNomColonne(FNomColonnePopupTri);
  FInversion = false;
}

void TKxSkinListe::SurClicPanneauTri(int X) {
  FNomColonnePopupTri = Liste().Colonnes().NomColonneALaPosition(PositionVirtuelle(X));
  if (FNombreTris == 1) {
    ChoisirTriMenu(1);
  } else if (FNombreTris == 2 && FPopupMenuTri) {
    ConstruireMenuTri();
    const QPoint p = FPanelTri->mapToGlobal(QPoint(X, FPanelTri->height()));
    FPopupMenuTri->Popup(p.x(), p.y());
  }
}

void TKxSkinListe::DefilerPendantGlisser(core::Word ACode) {
  const desktop::rules::TScrollStyle s = ScrollBars();
  if (s == desktop::rules::TScrollStyle::ssHorizontal || s == desktop::rules::TScrollStyle::ssBoth) FPanelBas->Defiler(ACode);
}

void TKxSkinListe::ApresEvenementTri() { Invalidate(); }

void TKxSkinListe::Invalidate() {
  if (FDestruction) return;
  update();
  FPanelTri->update();
  for (TCurseurTri* t : FTri)
    if (t) t->update();
  FZkTStringList->viewport()->update();
}

// ---- context menu

TKxPopupMenu* TKxSkinListe::PopupContextuel() {
  if (!FPopupContextuel) {
    FPopupContextuelPropre = std::make_unique<TKxSkinPopupMenu>(this);
    FPopupContextuel = FPopupContextuelPropre.get();
    FPopupMenu = FPopupContextuel;
  }
  return FPopupContextuel;
}

void TKxSkinListe::SetPopupContextuel(TKxPopupMenu* AMenu) { FPopupContextuel = AMenu; }

TMenuContextuel* TKxSkinListe::MenuContextuel() {
  if (!FMenuContextuel) {
    FMenuContextuelPropre = std::make_unique<TMenuContextuel>(PopupContextuel());
    FMenuContextuel = FMenuContextuelPropre.get();
  }
  return FMenuContextuel;
}

void TKxSkinListe::SetMenuContextuel(TMenuContextuel* AMenu) { FMenuContextuel = AMenu; }

// ---- cell hints

void TKxSkinListe::AnnulerHint() {
  FTexteHint.clear();
  if (QToolTip::isVisible()) QToolTip::hideText();
  FDerniereColonneHint = FDerniereLigneHint = 0;
}

void TKxSkinListe::ActualiserHintCellule(int X, int Y, QPoint APointEcran) {
  TZkTStringList& l = Liste();
  const desktop::rules::TListCoord cellule = l.MouseCoord(X, Y);
  const Integer c = cellule == desktop::rules::kAucuneCellule ? 0 : cellule.X + 1;
  const Integer ligne = cellule == desktop::rules::kAucuneCellule ? 0 : cellule.Y - l.FixedRows() + 1;
  if (!FShowHint || c <= 0 || (ligne <= 0 && !AfficherHintSurLigneFixes)) return AnnulerHint();
  if (c == FDerniereColonneHint && ligne == FDerniereLigneHint && !FOnForceMAJZkTHint) return;
  FOnForceMAJZkTHint = false;
  core::String nom = l.Colonnes().NomColonneAffichee(c);
  Integer largeurSup = 0;
  QString texte;
  if (SurAccederHint)
    texte = SurAccederHint(*this, static_cast<core::Cardinal>(c), static_cast<core::Cardinal>(std::max<Integer>(ligne, 0)), nom,
                           largeurSup);
  if (!SurAutoriserHint || !SurAutoriserHint(*this, static_cast<core::Cardinal>(std::max<Integer>(ligne, 0)), nom)) {
    const Integer largeur = QFontMetrics(l.font()).horizontalAdvance(texte) + largeurSup;
    if (largeur <= l.Colonnes().LargeurColonneParNom(nom) - 4) return AnnulerHint();
  }
  FTexteHint = texte;
  QToolTip::showText(APointEcran, texte, l.viewport());
  FDerniereColonneHint = c;
  FDerniereLigneHint = ligne;
}

// ---- simulated clicks

void TKxSkinListe::SimulerClic(core::Cardinal ALigne, Qt::KeyboardModifiers AModificateurs) {
  TZkTStringList& l = Liste();
  const Integer row = static_cast<Integer>(ALigne) + l.FixedRows() - 1;
  desktop::rules::TListZkTDrawInfo d;
  l.CalcDrawInfo(d);
  if (row >= l.RowCount() || row > d.LastFullVisibleRow || row < l.TopRow() || l.LeftCol() > d.LastFullVisibleCol)
    return;
  const platform::TRect r = l.CellRect(l.LeftCol(), row);
  const QPointF centre((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  const QPointF ecran = l.viewport()->mapToGlobal(centre);
  QMouseEvent presse(QEvent::MouseButtonPress, centre, ecran, Qt::LeftButton, Qt::LeftButton, AModificateurs);
  QCoreApplication::sendEvent(l.viewport(), &presse);
  QMouseEvent relache(QEvent::MouseButtonRelease, centre, ecran, Qt::LeftButton, Qt::NoButton, AModificateurs);
  QCoreApplication::sendEvent(l.viewport(), &relache);
}

void TKxSkinListe::SimulerClicLigne(core::Cardinal ALigne) { SimulerClic(ALigne, Qt::NoModifier); }

void TKxSkinListe::SimulerClicLignes(const std::vector<core::Cardinal>& ATableauLignes) {
  const Qt::KeyboardModifiers m = ATableauLignes.size() > 1 ? Qt::ControlModifier : Qt::NoModifier;
  for (core::Cardinal ligne : ATableauLignes) SimulerClic(ligne, m);
}

// ---- class functions

TKxSkinListe* TKxSkinListe::GetKxSkinListeFromZktStringList(const QObject* AZktStringList) {
  const auto* l = dynamic_cast<const TZkTStringList*>(AZktStringList);
  if (!l || !l->EstKxSkinListe) return nullptr;
  return dynamic_cast<TKxSkinListe*>(l->parentWidget());
}

TKxSkinListe* TKxSkinListe::GetKxSkinListeMere(QObject* ATarget) {
  for (QObject* o = ATarget; o; o = o->parent())
    if (auto* s = dynamic_cast<TKxSkinListe*>(o)) return s;
  return nullptr;
}

namespace {
// The colour from the skin's set, gray without skin data, AHorsListe when
// the object is not a skinned list's inner list.
Integer CouleurDuSkin(const QObject* AListe, Integer core::TJeuxCouleurs::*AChamp, Integer AHorsListe = clWhite) {
  const TKxSkinListe* s = TKxSkinListe::GetKxSkinListeFromZktStringList(AListe);
  if (!s) return AHorsListe;
  if (!s->SkinData()) return kGris;
  return s->SkinData()->SkinJeuxCouleurs().*AChamp;
}
Integer CouleurFixe(const QObject* AListe, Integer AAvecSkin) {
  const TKxSkinListe* s = TKxSkinListe::GetKxSkinListeFromZktStringList(AListe);
  if (!s) return clWhite;
  return s->SkinData() ? AAvecSkin : kGris;
}
}  // namespace

Integer TKxSkinListe::GetCouleurNonEditable(const QObject* A) {
  return CouleurDuSkin(A, &core::TJeuxCouleurs::CouleurLegere);
}
Integer TKxSkinListe::GetCouleurCelluleTotaleNote(const QObject* A, bool ATotal) {
  return CouleurDuSkin(A, ATotal ? &core::TJeuxCouleurs::CouleurMoyen2 : &core::TJeuxCouleurs::CouleurLegere);
}
Integer TKxSkinListe::GetCouleurFontTotaleNote(const QObject* A, bool ATotal) {
  return CouleurFixe(A, ATotal ? clWhite : clBlack);
}
Integer TKxSkinListe::GetCouleurCelluleTotale(const QObject* A) {
  return CouleurDuSkin(A, &core::TJeuxCouleurs::CouleurFoncee);
}
Integer TKxSkinListe::GetCouleurFontTotale(const QObject* A) { return CouleurFixe(A, clWhite); }
Integer TKxSkinListe::GetCouleurCelluleTitre(const QObject* A) {
  return CouleurDuSkin(A, &core::TJeuxCouleurs::CouleurLight);
}
Integer TKxSkinListe::GetCouleurFontTitre(const QObject* A) {
  return CouleurDuSkin(A, &core::TJeuxCouleurs::CouleurFoncee);
}
Integer TKxSkinListe::GetCouleurRepetitionsCumul(const QObject* A) {
  return CouleurDuSkin(A, &core::TJeuxCouleurs::CouleurMoyen1, kGris);
}

core::TJeuxCouleurs TKxSkinListe::GetJeuxCouleurs(const QObject* A) {
  const TKxSkinListe* s = GetKxSkinListeFromZktStringList(A);
  return s && s->SkinData() ? s->SkinData()->SkinJeuxCouleurs() : core::kJeuxCouleursSouris;
}

Integer TKxSkinListe::GetCouleurSelonNiveau(const QObject* A, Integer ANiveau, core::Cardinal ANombreNiveau) {
  const TKxSkinListe* s = GetKxSkinListeFromZktStringList(A);
  const Integer n = ANombreNiveau == 0xFFFFFFFFu ? (s ? s->NombreNiveaux() : 0) : static_cast<Integer>(ANombreNiveau);
  // Without skin data the grey set stands in.
  const core::TJeuxCouleurs j = GetJeuxCouleurs(A);
  switch (n - ANiveau) {
    case 0:
    case -1: return j.CouleurLight;
    case 1: return j.CouleurClaire;
    case 2: return j.CouleurMoyen2;
    case 3: return j.CouleurFoncee;
    case 4: return j.CouleurSombre;
    default: return clWhite;
  }
}

}  // namespace desktop::widgets

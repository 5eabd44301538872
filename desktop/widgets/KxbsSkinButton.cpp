#include "desktop/widgets/KxbsSkinButton.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QShortcutEvent>
#include <algorithm>

#include "desktop/widgets/EnfantsDeType.h"
#include "desktop/widgets/KxDessin.h"
#include "desktop/widgets/KxbsSkinData.h"
#include "desktop/widgets/OutilsControlesSkin.h"
#include "desktop/widgets/Ressources.h"
#include "desktop/widgets/StyleSkin.h"

namespace desktop::widgets {

namespace {
constexpr core::Integer kBleuCadre = core::CouleurDepuisRRGGBB(0x000080);
constexpr core::Integer kFondPresse = core::CouleurDepuisRRGGBB(0x8593B5);
constexpr core::Integer kFondSurvol = core::CouleurDepuisRRGGBB(0xB6BDD2);

std::vector<TKxbsSkinButton*> BoutonsFreres(const QWidget* ABouton) {
  std::vector<TKxbsSkinButton*> r;
  if (QWidget* parent = ABouton->parentWidget())
    for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (auto* b = dynamic_cast<TKxbsSkinButton*>(w)) r.push_back(b);
  return r;
}
}  // namespace

QRegion CreerRegionControle(int W, int H, int AType) {
  if (AType == 0) {
    QPainterPath chemin;
    chemin.addRoundedRect(QRectF(0, 0, W + 1, H + 1), 2.5, 2.5);
    return QRegion(chemin.toFillPolygon().toPolygon()).intersected(QRegion(0, 0, W, H));
  }
  QRegion r(0, 0, W, H);
  if (AType != 1) return r;
  for (const platform::TRect& n : desktop::rules::EncochesRegionControle(W, H)) r -= QRegion(n.Left, n.Top, n.Width(), n.Height());
  return r;
}

void DessinerCadrePointille(QPainter& APainter, const QRect& ARect, const QColor& ACouleur, bool ADebut) {
  const platform::TRect r{ARect.left(), ARect.top(), ARect.right(), ARect.bottom()};
  for (const platform::TPoint& p : desktop::rules::PointsCadrePointille(r, ADebut)) APainter.fillRect(p.X, p.Y, 1, 1, ACouleur);
}

TKxbsSkinButton::TKxbsSkinButton(QWidget* AParent) : QAbstractButton(AParent), FSkinnable(this) {
  setFocusPolicy(Qt::StrongFocus);
  resize(75, 26);
  setFont(QFont(QStringLiteral("Arial"), 8));
  setMouseTracking(false);
  FSuiviFocus =
      connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* AFocus) { RecalculerActif(AFocus); });
  FSkinnable.SetOnInitialiseSkinData([this](TKxbsSkinData*) {
    FSkinIndex = -1;  // the skin data changed: look the entry up again
    update();
  });
  FEnCreation = false;
  SuivreFenetre();
}

TKxbsSkinButton::~TKxbsSkinButton() {
  disconnect(FSuiviFocus);
  if (FFenetreSuivie) FFenetreSuivie->removeEventFilter(this);
}

void TKxbsSkinButton::SetCaption(const QString& ACaption) {
  setText(ACaption);  // also the accelerator
  AjusterLargeur();
  update();
}

void TKxbsSkinButton::SetUseSkinSize(bool v) {
  if (v == FUseSkinSize) return;
  FUseSkinSize = v;
  FSkinIndex = -1;  // the mask is kept or dropped at the next lookup
  update();
}

void TKxbsSkinButton::SetCanFocused(bool v) {
  FCanFocused = v;
  setFocusPolicy(v ? Qt::StrongFocus : Qt::NoFocus);
}

void TKxbsSkinButton::SetDown(bool v) {
  FDown = v;
  update();
  if (FGroupIndex != 0 && v && !FAllowAllUp) RelacherGroupe();
}

void TKxbsSkinButton::RelacherGroupe() {
  for (TKxbsSkinButton* b : BoutonsFreres(this))
    if (b != this && b->FGroupIndex == FGroupIndex && b->FDown) b->SetDown(false);
}

void TKxbsSkinButton::SetGroupIndex(int v) {
  FGroupIndex = v;
  if (v != 0) SetCanFocused(false);
}

void TKxbsSkinButton::SetGlyph(const QImage& AImage) {
  FGlyph = AImage.isNull() ? QImage() : AvecTransparence(AImage, clFuchsia);
  update();
}

void TKxbsSkinButton::SetNumGlyphs(int v) {
  FNumGlyphs = std::clamp(v, 1, 4);
  update();
}

void TKxbsSkinButton::SetMargin(int v) {
  if (v < -1 || v == FMargin) return;
  FMargin = v;
  update();
}

void TKxbsSkinButton::SetSpacing(int v) {
  if (v == FSpacing) return;
  FSpacing = v;
  update();
}

void TKxbsSkinButton::SetLayout(desktop::rules::TButtonLayout v) {
  if (v == FLayout) return;
  FLayout = v;
  update();
}

void TKxbsSkinButton::SetDefault(bool v) {
  FDefault = v;
  if (!FCanFocused) {
    RecalculerActif(QApplication::focusWidget());
    return;
  }
  for (TKxbsSkinButton* b : EnfantsDeType<TKxbsSkinButton>(window(), Qt::FindChildrenRecursively))
    b->RecalculerActif(QApplication::focusWidget());
  if (window() == this) RecalculerActif(QApplication::focusWidget());
}

void TKxbsSkinButton::RecalculerActif(QWidget* AFocus) {
  const bool avant = FActive;
  if (auto* b = dynamic_cast<TKxbsSkinButton*>(AFocus); b && b->window() == window())
    FActive = b == this;
  else
    FActive = FDefault;
  if (avant != FActive) update();
}

void TKxbsSkinButton::SetCharteGraphique(bool v) {
  FCharteGraphique = v;
  if (v) AjusterLargeur();
}

void TKxbsSkinButton::SetGroupeAlignement(TGroupeAlignement v) {
  FGroupeAlignement = v;
  if (FGroupeAlignementIndex == -1) return;
  for (TKxbsSkinButton* b : ListerGroupeAlignement(false)) b->FGroupeAlignement = v;
}

void TKxbsSkinButton::SetGroupeAlignementIndex(int v) {
  FGroupeAlignementIndex = v;
  if (v != -1) AlignerGroupe();
}

void TKxbsSkinButton::SetAction(QAction* AAction) {
  FAction = AAction;
  if (!AAction) return;
  setText(AAction->text());
  setEnabled(AAction->isEnabled());
  if (FGlyph.isNull() && !AAction->icon().isNull()) {
    const QList<QSize> tailles = AAction->icon().availableSizes();
    const QSize taille = tailles.isEmpty() ? QSize(16, 16) : tailles.first();
    QImage g(taille, QImage::Format_RGB32);
    g.fill(VersQColor(clFuchsia));
    QPainter p(&g);
    AAction->icon().paint(&p, QRect(QPoint(0, 0), taille), Qt::AlignCenter, QIcon::Normal);
    p.end();
    SetGlyph(g);
  }
  AjusterLargeur();
  update();
}

void TKxbsSkinButton::SetEnChargement(bool AEnChargement) {
  FEnChargement = AEnChargement;
  if (!AEnChargement) AjusterLargeur();
}

int TKxbsSkinButton::LargeurDuBouton() const {
  return desktop::rules::LargeurBoutonCharte(TKxRetaillageObjet::LargeurTexteSelonPolice(font(), SansMnemonique(text())),
                                 static_cast<int32_t>(text().size()));
}

void TKxbsSkinButton::AjusterLargeur() {
  if (FEnChargement || FEnCreation || !FCharteGraphique) return;
  const int l = LargeurDuBouton();
  if (l == width()) return;
  const int ancienne = width();
  if (FGroupeAlignement == TGroupeAlignement::gaDroite)
    setGeometry(x() + ancienne - l, y(), l, height());
  else
    resize(l, height());
  if (FGroupeAlignementIndex != -1) AlignerGroupe();
}

std::vector<TKxbsSkinButton*> TKxbsSkinButton::ListerGroupeAlignement(bool ATrier) const {
  std::vector<TKxbsSkinButton*> g;
  for (TKxbsSkinButton* b : BoutonsFreres(this))
    if (b->FGroupeAlignementIndex == FGroupeAlignementIndex) g.push_back(b);
  if (ATrier) std::stable_sort(g.begin(), g.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
  return g;
}

void TKxbsSkinButton::AlignerGroupe() {
  const std::vector<TKxbsSkinButton*> g = ListerGroupeAlignement(true);
  if (g.size() < 2) return;
  if (FGroupeAlignement == TGroupeAlignement::gaDroite) {
    for (size_t i = g.size() - 1; i-- > 0;)
      if (g[i] == this || x() >= g[i]->x()) g[i]->move(g[i + 1]->x() - g[i]->width(), g[i]->y());
  } else {
    for (size_t i = 1; i < g.size(); ++i)
      if (g[i] == this || g[i]->x() >= x()) g[i]->move(g[i - 1]->x() + g[i - 1]->width(), g[i]->y());
  }
}

void TKxbsSkinButton::ButtonClick() {
  const QPointer<TKxbsSkinButton> vivant(this);
  if (FCanFocused && FModalResult != 0)
    if (auto* d = qobject_cast<QDialog*>(window())) d->done(FModalResult);
  if (!vivant) return;
  const QPointer<QAction> action = FAction;
  if (OnClick && action) {
    OnClick();
  } else if (action) {
    action->trigger();
  } else if (OnClick) {
    OnClick();
  }
  // The click may have closed and destroyed the form.
  if (vivant && !action) emit vivant->clicked(vivant->FDown);
}

bool TKxbsSkinButton::AffichePresse() const {
  return FDown && (FGroupIndex != 0 || FMouseIn || (hasFocus() && FCanFocused && !FMouseDown));
}

void TKxbsSkinButton::ChercherSkin() {
  if (FSkinIndex != -1) return;
  TKxbsSkinData* s = FSkinnable.GetKxSkinData();
  const desktop::rules::TEntreeSkin* e = (s && !s->Vide()) ? s->Entree(u"button") : nullptr;
  if (!e) {
    FEntree.reset();
    AppliquerRegion();
    return;
  }
  FSkinIndex = 0;
  desktop::rules::TEntreeSkin copie = *e;
  // A mask fits the picture at its own size only.
  if (!FUseSkinSize) copie.Masque = -1;
  if (copie.Actif.Vide()) copie.Actif = copie.Normal;
  if (copie.Enfonce.Vide()) copie.Enfonce = copie.Actif;
  // Fonts: the first is the normal one; the next ones give the mouse-over and pressed colours.
  const auto& p = copie.Polices;
  FFontColor = p.empty() ? 0 : p[0].Couleur;
  FActiveFontColor = p.size() > 1 ? p[1].Couleur : FFontColor;
  FDownFontColor = p.size() > 2 ? p[2].Couleur : FActiveFontColor;
  FDisabledFontColor = s->SkinJeuxCouleurs().CouleurMoyen1;
  if (!p.empty()) {
    QFont f = font();
    const QString nom = QString::fromStdU16String(std::u16string(p[0].Nom));
    if (f.family() != nom) f.setFamily(nom);
    if (f.pointSize() != p[0].Taille) f.setPointSize(p[0].Taille);
    f.setBold(p[0].Gras);
    f.setItalic(p[0].Italique);
    if (f != font()) setFont(f);
  }
  FEntree = std::move(copie);
  // The skin's own size, unless the button keeps the form's and the picture
  // does not stretch both ways.
  if (FUseSkinSize || desktop::rules::ModeRetaillage(FEntree->Mode) == 1) {
    const desktop::rules::TTailleSkin t = desktop::rules::CalculerTailleSkin(*FEntree, width(), height());
    if (t.Largeur != width() || t.Hauteur != height()) resize(t.Largeur, t.Hauteur);
  }
  AppliquerRegion();
}

void TKxbsSkinButton::DessinerImageSkin(QPainter& p, const TKxbsSkinData& ASkin, TEtatSkin AEtat) {
  if (!FUseSkinSize && desktop::rules::ModeRetaillage(FEntree->Mode) != 1) {
    DessinerImageSkinSansTaille(p, ASkin, AEtat);
    return;
  }
  TStyleSkin::DessinerEntree(p, ASkin, *FEntree, AEtat, rect());
}

void TKxbsSkinButton::DessinerImageSkinSansTaille(QPainter& p, const TKxbsSkinData& ASkin, TEtatSkin AEtat) {
  const desktop::rules::TEntreeSkin& e = *FEntree;
  // A picture drawn at its size is fitted whole; one stretched one way
  // stretches with its fixed ends.
  if (desktop::rules::ModeRetaillage(e.Mode) == 0)
    TStyleSkin::DessinerRectangle(p, ASkin, e, TStyleSkin::RectangleEtat(e, AEtat),
                                  desktop::rules::TModeRedimensionnement::Etirer, {}, rect());
  else
    TStyleSkin::DessinerEntree(p, ASkin, e, AEtat, rect());
}

void TKxbsSkinButton::AppliquerRegion() {
  if (!FEntree)
    clearMask();
  else
    setMask(CreerRegionControle(width(), height(), 0));
}

void TKxbsSkinButton::DessinerGlypheEtTexte(QPainter& p, const QRect& ARect, bool APresse, int ANumero) {
  const int gw = FGlyph.isNull() ? 0 : FGlyph.width() / FNumGlyphs, gh = FGlyph.isNull() ? 0 : FGlyph.height();
  const QString texte = SansMnemonique(text());
  const QFontMetrics fm(p.font());
  const int tw = texte.isEmpty() ? 0 : fm.horizontalAdvance(texte), th = fm.height();
  const platform::TRect r{ARect.left(), ARect.top(), ARect.left() + ARect.width(), ARect.top() + ARect.height()};
  desktop::rules::TDispositionBouton d = desktop::rules::CalculerDispositionBouton(FLayout, r, gw, gh, tw, th, FMargin, FSpacing);
  const int decalage = APresse ? 1 : 0;
  p.setBrush(Qt::NoBrush);
  p.drawText(QRect(d.Texte.X + decalage, d.Texte.Y + decalage, tw + 2, th), Qt::AlignCenter | Qt::TextShowMnemonic,
             text());
  if (gw > 0 && ANumero >= 1 && ANumero <= FNumGlyphs)
    p.drawImage(QPoint(d.Glyphe.X + decalage, d.Glyphe.Y + decalage), FGlyph,
                QRect((ANumero - 1) * gw, 0, gw, gh));
}

void TKxbsSkinButton::DessinerSansSkin(QPainter& p) {
  const bool presse = AffichePresse();
  core::Integer cadre = clBtnShadow, fond = clBtnFace;
  if (presse) {
    cadre = kBleuCadre;
    fond = kFondPresse;
  } else if (FMouseIn || hasFocus()) {
    cadre = kBleuCadre;
    fond = kFondSurvol;
  }
  p.fillRect(rect(), VersQColor(fond));
  p.setPen(VersQColor(cadre));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  p.setPen(isEnabled() ? QColor(Qt::black) : VersQColor(clBtnShadow));
  p.setFont(font());
  DessinerGlypheEtTexte(p, rect(), presse, desktop::rules::NumeroGlyphe(FDown, FMouseIn, isEnabled(), FNumGlyphs));
}

void TKxbsSkinButton::paintEvent(QPaintEvent*) {
  ChercherSkin();
  QPainter p(this);
  TKxbsSkinData* s = FSkinnable.GetKxSkinData();
  if (!FEntree || !s) {
    DessinerSansSkin(p);
    return;
  }
  TKxDessinerObjet::DoTrans(&p, this, false);
  const desktop::rules::TEntreeSkin& e = *FEntree;
  QRect o = rect().adjusted(e.AncreGauche, e.AncreHaut, -e.AncreDroite - 1, -e.AncreBas);
  const bool presse = AffichePresse();
  TEtatSkin etat = TEtatSkin::Normal;
  bool hot = false, down = false;
  if (isEnabled() || e.Desactive.Vide()) {
    if (presse) {
      etat = TEtatSkin::Enfonce;
      hot = down = true;
      o.adjust(-5, -5, 5, 5);
    } else {
      hot = FMouseIn;
      etat = hot ? TEtatSkin::Actif : TEtatSkin::Normal;
      o.adjust(hot ? -3 : -1, hot ? -3 : -1, hot ? 3 : 1, hot ? 3 : 1);
    }
  } else {
    etat = TEtatSkin::Desactive;
  }
  DessinerImageSkin(p, *s, etat);
  QFont f = FSkinnable.GetUseSkinFont() ? font() : QApplication::font();
  core::Integer couleur = FFontColor;
  if (!isEnabled()) {
    couleur = FDisabledFontColor;
  } else if (hot) {
    couleur = down ? FDownFontColor : FActiveFontColor;
    f.setBold(true);
  }
  p.setFont(f);
  p.setPen(VersQColor(couleur));
  const QRect client = rect().adjusted(e.AncreGauche, e.AncreHaut, -e.AncreDroite, -e.AncreBas);
  DessinerGlypheEtTexte(p, client, hot && down, desktop::rules::NumeroGlyphe(down, hot, isEnabled(), FNumGlyphs));
  if (hasFocus() && FCanFocused) DessinerCadrePointille(p, o, Qt::white, false);
}

void TKxbsSkinButton::SuivreFenetre() {
  QWidget* fenetre = window();
  if (fenetre == FFenetreSuivie || fenetre == this) {
    if (fenetre == this && FFenetreSuivie) {
      FFenetreSuivie->removeEventFilter(this);
      FFenetreSuivie = nullptr;
    }
    return;
  }
  if (FFenetreSuivie) FFenetreSuivie->removeEventFilter(this);
  FFenetreSuivie = fenetre;
  fenetre->installEventFilter(this);
}

bool TKxbsSkinButton::DialogKey(QKeyEvent* e) {
  const int k = e->key();
  const bool entree = (k == Qt::Key_Return || k == Qt::Key_Enter) && FActive && isEnabled();
  const bool echap = k == Qt::Key_Escape && FCancel && FCanFocused && !(e->modifiers() & Qt::ShiftModifier) &&
                     isEnabled() && isVisible();
  if (!entree && !echap) return false;
  e->accept();
  ButtonClick();
  return true;
}

bool TKxbsSkinButton::eventFilter(QObject* AObjet, QEvent* e) {
  // Enter and Escape that no focused control took reach the form.
  if (AObjet == FFenetreSuivie && e->type() == QEvent::KeyPress) return DialogKey(static_cast<QKeyEvent*>(e));
  return QAbstractButton::eventFilter(AObjet, e);
}

bool TKxbsSkinButton::event(QEvent* e) {
  FSkinnable.TraiterEvenement(e);
  switch (e->type()) {
    case QEvent::ParentChange:
      SuivreFenetre();
      break;
    case QEvent::Enter:
      FMouseIn = true;
      if (!(FGroupIndex != 0 && FDown)) update();
      break;
    case QEvent::Leave:
      FMouseIn = false;
      if (!(FGroupIndex != 0 && FDown)) update();
      break;
    case QEvent::Shortcut:
      if (FCanFocused && isEnabled() && isVisible()) {
        setFocus(Qt::ShortcutFocusReason);
        ButtonClick();
      }
      return true;
    case QEvent::Show:
      RecalculerActif(QApplication::focusWidget());
      break;
    default:
      break;
  }
  return QAbstractButton::event(e);
}

void TKxbsSkinButton::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  if (FCanFocused && !hasFocus()) {
    setFocus(Qt::MouseFocusReason);
    if (!hasFocus() && isActiveWindow()) return;
  }
  FMouseDown = true;
  if (!FDown) {
    FMouseIn = true;
    SetDown(true);
    if (FGroupIndex != 0) {
      FAllowAllUpCheck = false;
      ButtonClick();
    }
  } else if (FGroupIndex != 0) {
    FAllowAllUpCheck = true;
  }
}

void TKxbsSkinButton::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || !FMouseDown) return;
  FMouseDown = false;
  const bool dessus = rect().contains(e->position().toPoint());
  const QPointer<TKxbsSkinButton> vivant(this);
  if (FGroupIndex == 0) {
    if (dessus) {
      SetDown(false);
      ButtonClick();
    } else {
      FDown = false;
      update();
    }
  } else if (FDown && FAllowAllUp && FAllowAllUpCheck && dessus) {
    SetDown(false);
    ButtonClick();
  }
  if (!vivant) return;  // the click closed the form
}

void TKxbsSkinButton::mouseMoveEvent(QMouseEvent* e) {
  const bool dessus = rect().contains(e->position().toPoint());
  if (dessus != FMouseIn) {
    FMouseIn = dessus;
    update();
  }
}

void TKxbsSkinButton::keyPressEvent(QKeyEvent* e) {
  if (FCanFocused && !e->isAutoRepeat()) {
    if (e->key() == Qt::Key_Space) {
      SetDown(true);
      return;
    }
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
      ButtonClick();
      return;
    }
  }
  e->ignore();
}

void TKxbsSkinButton::keyReleaseEvent(QKeyEvent* e) {
  if (FCanFocused && !e->isAutoRepeat() && e->key() == Qt::Key_Space) {
    SetDown(false);
    ButtonClick();
    return;
  }
  e->ignore();
}

void TKxbsSkinButton::focusInEvent(QFocusEvent*) {
  if (FCanFocused) update();
}

void TKxbsSkinButton::focusOutEvent(QFocusEvent*) {
  if (FGroupIndex == 0 && FDown) FDown = false;
  if (FCanFocused) update();
}

void TKxbsSkinButton::changeEvent(QEvent* e) {
  if (e->type() == QEvent::EnabledChange) {
    FMouseIn = false;
    update();
  } else if (e->type() == QEvent::FontChange) {
    AjusterLargeur();
  }
  QAbstractButton::changeEvent(e);
}

void TKxbsSkinButton::resizeEvent(QResizeEvent* e) {
  QAbstractButton::resizeEvent(e);
  if (FEntree) AppliquerRegion();
}

bool TKxbsSkinButton::hitButton(const QPoint& APos) const { return rect().contains(APos); }

}  // namespace desktop::widgets

#include "desktop/widgets/KxPanelTitre.h"

#include <QApplication>
#include <QBitmap>
#include <QCursor>
#include <QEnterEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QPixmap>
#include <algorithm>
#include <typeinfo>

#include "desktop/widgets/KxDessin.h"
#include "desktop/widgets/MonsieurFiche.h"
#include "core/KxGraphicType.h"

namespace desktop::widgets {

namespace {

using B = TBoutonTitre;

struct TDefinitionBouton {
  int32_t Groupe;
  bool AllowAllUp;
};

constexpr TDefinitionBouton kDefinitions[kNombreBoutonsTitre] = {
    {0, false},  // close
    {5, true},   // full screen
    {0, false},  // maximise and normal size
    {0, false},  // configuration
    {0, false},  // help
    {1, true},   // pin
    {3, true},   // contact
    {2, true},   // photo
    {4, true},   // assistant
    {1, true},   // lesson toggle
};

core::String VersChaine(const QString& s) { return s.toStdU16String(); }

}  // namespace

TKxCustomPanelTitre::TKxCustomPanelTitre(QWidget* AParent)
    : TKxCustomPanelArrondi(AParent), FTransmetteurActivation(this), FLabelTitre(new QLabel(this)) {
  // A layout keeps its height; its width is the layout's.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  QFont f(QStringLiteral("Arial"));
  f.setPointSize(8);
  f.setBold(true);
  setFont(f);
  QPalette p = palette();
  p.setColor(QPalette::WindowText, Qt::white);
  setPalette(p);
  SetColor(core::kJeuxCouleursSouris.CouleurFoncee);
  // The caption: the band's font and colour, transparent, wrapping; the
  // band takes its mouse presses and clicks.
  FLabelTitre->setWordWrap(true);
  FLabelTitre->setTextFormat(Qt::PlainText);
  FLabelTitre->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  FLabelTitre->setAttribute(Qt::WA_TransparentForMouseEvents);
  FLabelTitre->move(8, 4);
  FTimerHint.setSingleShot(false);
  FTimerHint.setInterval(kPauseHint);
  FTimerHideHint.setInterval(std::min(kPauseMasquerHint, 2500));
  QObject::connect(&FTimerHint, &QTimer::timeout, this, [this] { SurTimerHint(); });
  QObject::connect(&FTimerHideHint, &QTimer::timeout, this, [this] { SurTimerMasquerHint(); });
  Disposer();
}

TKxCustomPanelTitre::~TKxCustomPanelTitre() {
  FTimerHint.stop();
  FTimerHideHint.stop();
  LibererHint();
  FControlSourisActuel = nullptr;
  for (size_t i = 0; i < FBoutons.size(); ++i) LibererBouton(static_cast<B>(i));
  if (FListeBoutonPerso)
    for (auto& [nom, bouton] : *FListeBoutonPerso) delete bouton;
  FListeBoutonPerso.reset();
  delete FImage;
  delete FLabelTitre;
}

QString TKxCustomPanelTitre::Caption() const { return FLabelTitre ? FLabelTitre->text() : QString(); }

void TKxCustomPanelTitre::SetCaption(const QString& ACaption) {
  FLabelTitre->setText(ACaption);
  Disposer();
}

TNotifyEvent& TKxCustomPanelTitre::Evenement(B b) {
  switch (b) {
    case B::Fermer: return OnFermerClick;
    case B::PleinEcran: return OnPleinEcranClick;
    case B::Maximiser: return OnMaximiserClick;
    case B::Configuration: return OnConfigurationClick;
    case B::Aide: return OnAideClick;
    case B::Punaise: return OnPunaiseClick;
    case B::Contact: return OnContactClick;
    case B::Photo: return OnPhotoClick;
    case B::Assistant: return OnAssistantClick;
    case B::BasculeCours:
    default: return OnBasculeCoursClick;
  }
}

TKxFlatBoutonImage* TKxCustomPanelTitre::CreerBoutonTitre() {
  auto* b = new TKxFlatBoutonImage(this);
  b->SetTransparent(true);
  b->resize(desktop::rules::kCoteBoutonTitre, desktop::rules::kCoteBoutonTitre);
  b->installEventFilter(this);
  b->show();
  return b;
}

bool TKxCustomPanelTitre::CreerBouton(B ABouton) {
  const size_t i = static_cast<size_t>(ABouton);
  try {
    TKxFlatBoutonImage* b = CreerBoutonTitre();
    FBoutons[i] = b;
    b->SetGroupIndex(kDefinitions[i].Groupe);
    b->SetAllowAllUp(kDefinitions[i].AllowAllUp);
    b->OnClick = [this, ABouton](QWidget* s) { ClicBouton(ABouton, s); };
    switch (ABouton) {
      case B::Fermer: AffecterGlyphBoutonFermer(); break;
      case B::PleinEcran: AffecterGlyphBoutonPleinEcran(); break;
      case B::Maximiser: {
        b->AffecterGlyphDepuisRessourcePng("FenetreTailleMaximiser");
        FBoutonTailleNormal = CreerBoutonTitre();
        FBoutonTailleNormal->OnClick = [this](QWidget* s) { ClicBouton(B::Maximiser, s); };
        FBoutonTailleNormal->AffecterGlyphDepuisRessourcePng("FenetreTaillePersonnalisee");
        b->show();
        FBoutonTailleNormal->hide();
        break;
      }
      case B::Configuration: AffecterGlyphBoutonConfiguration(); break;
      case B::Aide:
        AffecterGlyphBoutonAide();
        SetHintControle(b, FHintBoutonAide, !FHintBoutonAide.isEmpty());
        break;
      case B::Punaise: AffecterGlyphBoutonPunaise(); break;
      case B::Contact: AffecterGlyphBoutonContact(); break;
      case B::Photo: AffecterGlyphBoutonPhoto(); break;
      case B::Assistant: AffecterGlyphBoutonAssistant(); break;
      case B::BasculeCours:
        b->SetDown(!FCoursSelection);
        SetHintControle(b, HintControle(b), true);
        break;
    }
    // The glyph gives the frame's size; the band shows its buttons 18 by 18.
    b->resize(desktop::rules::kCoteBoutonTitre, desktop::rules::kCoteBoutonTitre);
    if (FBoutonTailleNormal && ABouton == B::Maximiser)
      FBoutonTailleNormal->resize(desktop::rules::kCoteBoutonTitre, desktop::rules::kCoteBoutonTitre);
    return true;
  } catch (...) {
    LibererBouton(ABouton);
    return false;
  }
}

void TKxCustomPanelTitre::LibererBouton(B ABouton) {
  auto& b = FBoutons[static_cast<size_t>(ABouton)];
  if (FControlSourisActuel == b || (ABouton == B::Maximiser && FControlSourisActuel == FBoutonTailleNormal))
    OublierControleSouris();
  delete b;
  b = nullptr;
  if (ABouton == B::Maximiser) {
    delete FBoutonTailleNormal;
    FBoutonTailleNormal = nullptr;
  }
}

void TKxCustomPanelTitre::SetBouton(B ABouton, bool AValeur) {
  if (AValeur && !Bouton(ABouton)) {
    if (!CreerBouton(ABouton) && ABouton == B::BasculeCours) FBasculeCours = false;
  } else if (!AValeur && Bouton(ABouton)) {
    LibererBouton(ABouton);
  }
  Disposer();
}

void TKxCustomPanelTitre::ClicBouton(B ABouton, QWidget* ASender) {
  if (!Bouton(ABouton)) return;
  if (ABouton == B::Aide) {
    const auto aide = ObtenirMonsieurFiche();
    if (!FIdentifiantAide.isEmpty() && aide) {
      aide->AfficherAide(VersChaine(FIdentifiantAide));
      return;
    }
  } else if (ABouton == B::BasculeCours) {
    if (!FBasculeCours) return;
    SetAfficherCoursSelection(!FCoursSelection);
  }
  if (TNotifyEvent& e = Evenement(ABouton)) e(ASender);
}

bool TKxCustomPanelTitre::BoutonEnabled(B ABouton) const {
  if (ABouton == B::Maximiser && Controle(B::Maximiser)) {
    const TKxFlatBoutonImage* visible = Controle(B::Maximiser)->isVisibleTo(this) ? Controle(B::Maximiser)
                                                                                  : FBoutonTailleNormal;
    return visible && visible->isEnabled();
  }
  return Bouton(ABouton) && Controle(ABouton)->isEnabled();
}

void TKxCustomPanelTitre::SetBoutonEnabled(B ABouton, bool AValeur) {
  if (!Bouton(ABouton)) return;
  Controle(ABouton)->setEnabled(AValeur);
  if (ABouton == B::Maximiser && FBoutonTailleNormal) FBoutonTailleNormal->setEnabled(AValeur);
}

bool TKxCustomPanelTitre::BoutonDown(B ABouton) const { return Bouton(ABouton) && Controle(ABouton)->Down(); }

void TKxCustomPanelTitre::SetBoutonDown(B ABouton, bool AValeur) {
  if (Bouton(ABouton)) Controle(ABouton)->SetDown(AValeur);
}

void TKxCustomPanelTitre::SetHintBouton(B ABouton, const QString& AHint) {
  if (ABouton == B::Aide) {
    FHintBoutonAide = AHint;
    if (Bouton(B::Aide)) SetHintControle(Controle(B::Aide), AHint, !AHint.isEmpty());
    return;
  }
  if (!Bouton(ABouton)) return;
  if (ABouton == B::Maximiser) {
    if (!FBoutonTailleNormal) return;
    SetHintControle(FBoutonTailleNormal, AHint, !AHint.isEmpty());
  }
  SetHintControle(Controle(ABouton), AHint, !AHint.isEmpty() || ShowHintControle(Controle(ABouton)));
}

void TKxCustomPanelTitre::SetBasculeCours(bool AValeur) {
  FBasculeCours = AValeur;
  SetBouton(B::BasculeCours, AValeur);
}

void TKxCustomPanelTitre::SetAfficherCoursSelection(bool AValeur) {
  FCoursSelection = AValeur;
  if (Bouton(B::BasculeCours)) Controle(B::BasculeCours)->SetDown(!AValeur);
  Disposer();
}

void TKxCustomPanelTitre::AffecterGraphicBasculeCours(const QImage& AGraphic) {
  if (Bouton(B::BasculeCours)) {
    Controle(B::BasculeCours)->SetGraphic(&AGraphic);
    Controle(B::BasculeCours)->resize(desktop::rules::kCoteBoutonTitre, desktop::rules::kCoteBoutonTitre);
  }
}

void TKxCustomPanelTitre::SetVisibiliteMaximiser(bool AMaximiserVisible) {
  if (!Bouton(B::Maximiser) || !FBoutonTailleNormal) return;
  Controle(B::Maximiser)->setVisible(AMaximiserVisible);
  FBoutonTailleNormal->setVisible(!AMaximiserVisible);
}

void TKxCustomPanelTitre::AffecterGlyphBoutonAide() {
  Controle(B::Aide)->AffecterGlyphDepuisRessourceBmp("MonsieurFiche");
}
void TKxCustomPanelTitre::AffecterGlyphBoutonAssistant() {
  Controle(B::Assistant)->AffecterGlyphDepuisRessourceBmp("AssistantSaisieAppreciation");
}
void TKxCustomPanelTitre::AffecterGlyphBoutonFermer() {
  Controle(B::Fermer)->AffecterGlyphDepuisRessourceBmp("CroixPourFermetureFenetre");
}
void TKxCustomPanelTitre::AffecterGlyphBoutonConfiguration() {
  Controle(B::Configuration)->AffecterGlyphDepuisRessourceBmp("OutilsPourBandeauTitre");
}
void TKxCustomPanelTitre::AffecterGlyphBoutonPleinEcran() {
  Controle(B::PleinEcran)->AffecterGlyphDepuisRessourceBmp("PleinEcranPourBandeauTitre");
}
void TKxCustomPanelTitre::AffecterGlyphBoutonPhoto() {
  Controle(B::Photo)->AffecterGlyphDepuisRessourceBmp("PhotoPourBandeauTitre");
}
void TKxCustomPanelTitre::AffecterGlyphBoutonPunaise() {
  Controle(B::Punaise)->AffecterGlyphDepuisRessourceBmp("PunaisePourBandeauTitre");
}
void TKxCustomPanelTitre::AffecterGlyphBoutonContact() {
  Controle(B::Contact)->AffecterGlyphDepuisRessourceBmp("ContactPourBandeauTitre");
}

TKxFlatBoutonImage* TKxCustomPanelTitre::AjouterUnBouton(int APosition, const QString& ANomBouton) {
  TKxFlatBoutonImage* b = CreerBoutonTitre();
  if (!FListeBoutonPerso) FListeBoutonPerso = std::make_unique<std::vector<std::pair<QString, TKxFlatBoutonImage*>>>();
  auto& l = *FListeBoutonPerso;
  if (APosition < 0 || APosition >= static_cast<int>(l.size()))
    l.emplace_back(ANomBouton, b);
  else
    l.insert(l.begin() + APosition, {ANomBouton, b});
  Disposer();
  return b;
}

void TKxCustomPanelTitre::SupprimerUnBouton(const QString& ANomBouton) {
  if (!FListeBoutonPerso) return;
  auto& l = *FListeBoutonPerso;
  for (auto it = l.begin(); it != l.end(); ++it)
    if (it->first.compare(ANomBouton, Qt::CaseInsensitive) == 0) {
      if (FControlSourisActuel == it->second) OublierControleSouris();
      delete it->second;
      l.erase(it);
      break;
    }
  if (l.empty()) FListeBoutonPerso.reset();
  Disposer();
}

bool TKxCustomPanelTitre::BoutonPersoExiste(const QString& ANom) const {
  if (!FListeBoutonPerso) return false;
  for (const auto& [nom, bouton] : *FListeBoutonPerso)
    if (nom.compare(ANom, Qt::CaseInsensitive) == 0) return true;
  return false;
}

int TKxCustomPanelTitre::PositionApresTexte() const {
  return FLabelTitre->x() + FLabelTitre->fontMetrics().horizontalAdvance(FLabelTitre->text()) + 4;
}

int TKxCustomPanelTitre::PositionAvantPermierBouton() const {
  if (FListeBoutonPerso)
    for (auto it = FListeBoutonPerso->rbegin(); it != FListeBoutonPerso->rend(); ++it)
      if (it->second->isVisibleTo(this)) return it->second->x() - 8;
  if (Bouton(B::PleinEcran)) return Controle(B::PleinEcran)->x() - 8;
  if (FBasculeCours && Bouton(B::BasculeCours) && Controle(B::BasculeCours)->isVisibleTo(this))
    return Controle(B::BasculeCours)->x() - 8;
  for (B b : {B::Aide, B::Configuration, B::Punaise, B::Photo, B::Assistant, B::Contact, B::Maximiser, B::Fermer})
    if (Bouton(b)) return Controle(b)->x() - 8;
  return 0;
}

QWidget* TKxCustomPanelTitre::ChercherControlALaPosition(int X, int Y) const {
  const QList<QWidget*> enfants = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  for (auto it = enfants.rbegin(); it != enfants.rend(); ++it)
    if ((*it)->isEnabled() && (*it)->isVisibleTo(this) && (*it)->geometry().contains(X, Y) &&
        !(*it)->isWindow())
      return *it;
  return nullptr;
}

void TKxCustomPanelTitre::LibererHint() {
  if (FHintWindow) {
    FHintWindow->ReleaseHandle();
    delete FHintWindow.data();
  }
  FHintWindow = nullptr;
}

void TKxCustomPanelTitre::OublierControleSouris() {
  FTimerHint.stop();
  FTimerHideHint.stop();
  LibererHint();
  FControlSourisActuel = nullptr;
}

bool TKxCustomPanelTitre::MouseMoveNonClient(int X, int Y) {
  QWidget* cible = ChercherControlALaPosition(X, Y);
  if (cible == FControlSourisActuel) return false;
  QWidget* ancien = FControlSourisActuel;
  if (ancien) {
    QEvent sortie(QEvent::Leave);
    QApplication::sendEvent(ancien, &sortie);
  }
  OublierControleSouris();
  FControlSourisActuel = cible;
  if (cible) {
    QEnterEvent entree{QPointF(), QPointF(), QPointF()};
    QApplication::sendEvent(cible, &entree);
    FTimerHint.start();
  }
  auto bouton = [](QWidget* w) { return w && typeid(*w) == typeid(TKxFlatBoutonImage); };
  return bouton(ancien) || bouton(cible);
}

bool TKxCustomPanelTitre::eventFilter(QObject* AObjet, QEvent* e) {
  // Qt's own hover of a button stands for the non-client mouse moves.
  auto* w = qobject_cast<QWidget*>(AObjet);
  if (w && w->parentWidget() == this) {
    if (e->type() == QEvent::Enter && FControlSourisActuel != w) {
      OublierControleSouris();
      FControlSourisActuel = w;
      FTimerHint.start();
    } else if (e->type() == QEvent::Leave && FControlSourisActuel == w) {
      OublierControleSouris();
    }
  }
  return TKxCustomPanelArrondi::eventFilter(AObjet, e);
}

void TKxCustomPanelTitre::SurTimerHint() {
  FTimerHint.stop();
  const QPoint curseur = QCursor::pos();
  const QPoint local = mapFromGlobal(curseur);
  QWidget* c = ChercherControlALaPosition(local.x(), local.y());
  if (!c || !c->isVisible() || HintControle(c).isEmpty() || !ShowHintControle(c)) return;
  FTimerHideHint.start();
  LibererHint();
  auto data = std::make_unique<TKxHintData>(&FHintPropriete, c);
  FHintWindow = FHintWindowClass ? FHintWindowClass(c) : new TKxHintBulle(c);
  const QString texte = HintControle(c);
  const QRect r = FHintWindow->CalcHintRect(250, texte).translated(curseur);
  FHintWindow->ActivateHintData(r, texte, std::move(data));
}

void TKxCustomPanelTitre::SurTimerMasquerHint() {
  FTimerHideHint.stop();
  LibererHint();
}

std::vector<QWidget*> TKxCustomPanelTitre::BoutonsPlaces() const {
  std::vector<QWidget*> v;
  for (size_t i = 0; i < FBoutons.size(); ++i) {
    TKxFlatBoutonImage* b = FBoutons[i];
    if (!b) continue;
    if (static_cast<B>(i) == B::BasculeCours && (!FBasculeCours || !b->isVisibleTo(this))) continue;
    v.push_back(b);
  }
  if (FListeBoutonPerso)
    for (const auto& [nom, b] : *FListeBoutonPerso)
      if (b->isVisibleTo(this)) v.push_back(b);
  return v;
}

void TKxCustomPanelTitre::Disposer() {
  if (FDisposition || !FLabelTitre) return;
  FDisposition = true;
  const std::vector<QWidget*> boutons = BoutonsPlaces();
  const desktop::rules::TDispositionTitre d =
      desktop::rules::DisposerTitre(width(), static_cast<int32_t>(boutons.size()), FImage != nullptr);
  for (size_t i = 0; i < boutons.size(); ++i) {
    boutons[i]->resize(desktop::rules::kCoteBoutonTitre, desktop::rules::kCoteBoutonTitre);
    boutons[i]->move(d.GaucheBoutons[i], boutons[i]->y());
  }
  if (FBoutonTailleNormal && Controle(B::Maximiser)) {
    FBoutonTailleNormal->resize(desktop::rules::kCoteBoutonTitre, desktop::rules::kCoteBoutonTitre);
    FBoutonTailleNormal->move(Controle(B::Maximiser)->pos());
  }
  if (FImage) FImage->setGeometry(8, FImage->y(), desktop::rules::kCoteBoutonTitre, desktop::rules::kCoteBoutonTitre);
  // The caption: automatic size within its maximum width.
  const QString texte = FLabelTitre->text().isEmpty() ? QStringLiteral(" ") : FLabelTitre->text();
  const QRect mesure = FLabelTitre->fontMetrics().boundingRect(QRect(0, 0, d.LargeurMaxLibelle, 0),
                                                               Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, texte);
  const int hLibelle = mesure.height();
  FLabelTitre->setGeometry(d.GaucheLibelle, FLabelTitre->y(), std::min(mesure.width(), d.LargeurMaxLibelle), hLibelle);
  if (FVerticalAutoSize) {
    const int ancienne = height(), nouvelle = desktop::rules::HauteurTitreAutomatique(hLibelle);
    if (nouvelle != ancienne) {
      resize(width(), nouvelle);
      if (SurHauteurChange) SurHauteurChange(this, ancienne, nouvelle);
    }
  }
  const desktop::rules::TPlacesVerticalesTitre v = desktop::rules::PlacerTitreVerticalement(FAlignementVertical, height(), hLibelle);
  FLabelTitre->move(FLabelTitre->x(), v.HautLibelle);
  for (QWidget* b : boutons) b->move(b->x(), v.HautBoutons);
  if (FBoutonTailleNormal) FBoutonTailleNormal->move(FBoutonTailleNormal->x(), v.HautBoutons);
  if (FImage) FImage->move(FImage->x(), v.HautBoutons);
  update();
  FDisposition = false;
}

QSize TKxCustomPanelTitre::sizeHint() const {
  const int hauteur =
      FVerticalAutoSize ? desktop::rules::HauteurTitreAutomatique(FLabelTitre->fontMetrics().height()) : height();
  return {width(), hauteur};
}

void TKxCustomPanelTitre::resizeEvent(QResizeEvent* e) {
  TKxCustomPanelArrondi::resizeEvent(e);
  Disposer();
}

void TKxCustomPanelTitre::SetVertAutoSize(bool v) {
  FVerticalAutoSize = v;
  Disposer();
}

void TKxCustomPanelTitre::SetVerticalAlignment(desktop::rules::TAlignementVertical v) {
  FAlignementVertical = v;
  Disposer();
}

Qt::Alignment TKxCustomPanelTitre::Alignment() const {
  return FLabelTitre ? (FLabelTitre->alignment() & Qt::AlignHorizontal_Mask) : Qt::AlignHCenter;
}

void TKxCustomPanelTitre::SetAlignment(Qt::Alignment a) {
  if (FLabelTitre) FLabelTitre->setAlignment((a & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
}

void TKxCustomPanelTitre::SetDegrade(bool v) {
  FDegrade = v;
  update();
}

void TKxCustomPanelTitre::SetCouleurDebutDegrade(core::Integer c) {
  FCouleurDebutDegrade = c;
  update();
}

void TKxCustomPanelTitre::SetCouleurFinDegrade(core::Integer c) {
  FCouleurFinDegrade = c;
  update();
}

void TKxCustomPanelTitre::SetImage(const QImage& AImage) {
  FGlyph = AImage;
  SurChangementImage();
}

void TKxCustomPanelTitre::SetImageTransparentColor(core::Integer c) {
  FImageTransparentColor = c;
  SurChangementImage();
}

void TKxCustomPanelTitre::SurChangementImage() {
  if (FGlyph.isNull()) {
    delete FImage;
    FImage = nullptr;
  } else {
    TBitmap b;
    TKxPngImage(FGlyph).InitTransparentBitmap(b, FImageTransparentColor);
    QPixmap pixmap = QPixmap::fromImage(b.Image);
    pixmap.setMask(QBitmap::fromImage(b.Image.createMaskFromColor(VersQColor(FImageTransparentColor).rgb(),
                                                                  Qt::MaskInColor)));
    if (!FImage) {
      FImage = new QLabel(this);
      FImage->setAttribute(Qt::WA_TransparentForMouseEvents);
      FImage->show();
    }
    FImage->setPixmap(pixmap);
    FImage->resize(desktop::rules::kCoteBoutonTitre, desktop::rules::kCoteBoutonTitre);
  }
  Disposer();
}

void TKxCustomPanelTitre::SetIdentifiantAide(const QString& AIdentifiant) {
  FIdentifiantAide = AIdentifiant;
  const auto aide = AIdentifiant.isEmpty() ? core::TRef<IMonsieurFiche>() : ObtenirMonsieurFiche();
  SetHintBouton(B::Aide, aide ? VersQString(aide->TitreAide(VersChaine(AIdentifiant))) : QString());
}

void TKxCustomPanelTitre::SetEnabled(bool AValeur) {
  setEnabled(AValeur);
  MAJActivationDesDescandants(AValeur);
}

void TKxCustomPanelTitre::PeindrePanneau(QPainter& APainter) {
  TKxCustomPanelArrondi::PeindrePanneau(APainter);
  if (FDegrade) TKxDessinerObjet::DrawGradient(&APainter, rect(), {FCouleurDebutDegrade, FCouleurFinDegrade}, true);
}

}  // namespace desktop::widgets

#pragma once
// The title band of dialogs, rounded forms, frames and lists: a caption, an
// optional picture at the left, standard title buttons and named custom
// buttons at the right (flat image buttons), a horizontal two-colour
// gradient, balloon hints for its buttons, and its enabled state passed on
// to its children. The help button shows a page through IMonsieurFiche.
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "desktop/widgets/KxFlatBoutonImage.h"
#include "desktop/widgets/KxHint.h"
#include "desktop/widgets/KxPanelArrondi.h"
#include "desktop/widgets/KxSkinnable.h"
#include "desktop/rules/OutilsDessin.h"

namespace desktop::widgets {

// The standard buttons, in their layout order from the right.
enum class TBoutonTitre : uint8_t {
  Fermer, PleinEcran, Maximiser, Configuration, Aide, Punaise, Contact, Photo, Assistant, BasculeCours
};
inline constexpr int kNombreBoutonsTitre = 10;

using TChangementHauteurTitreEvent = std::function<void(QWidget* Sender, int AAncienneHauteur, int ANouvelleHauteur)>;
// Makes the hint window of a control (its owner).
using THintWindowClass = std::function<TKxHint*(QWidget* AOwner)>;

// The application's hint pauses (Qt keeps none of its own): the delay
// before a hint and how long it shows, at most 2 500 ms.
inline constexpr int kPauseHint = 500;
inline constexpr int kPauseMasquerHint = 2500;

class TKxCustomPanelTitre : public TKxCustomPanelArrondi, public IKxTransmetteurActivation {
 public:
  explicit TKxCustomPanelTitre(QWidget* AParent = nullptr);
  ~TKxCustomPanelTitre() override;

  QString Caption() const;
  void SetCaption(const QString& ACaption);
  QLabel* LabelTitre() const { return FLabelTitre; }
  // In a layout: its own height, the automatic one for a line of its caption
  // when it sizes itself.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

  // Whether a standard button exists; writing true creates it, false frees it.
  bool Bouton(TBoutonTitre ABouton) const { return Controle(ABouton) != nullptr; }
  void SetBouton(TBoutonTitre ABouton, bool AValeur);
  TKxFlatBoutonImage* Controle(TBoutonTitre ABouton) const { return FBoutons[static_cast<size_t>(ABouton)]; }
  TKxFlatBoutonImage* BoutonTailleNormal() const { return FBoutonTailleNormal; }
  bool BoutonEnabled(TBoutonTitre ABouton) const;
  void SetBoutonEnabled(TBoutonTitre ABouton, bool AValeur);
  bool BoutonDown(TBoutonTitre ABouton) const;
  void SetBoutonDown(TBoutonTitre ABouton, bool AValeur);
  void SetHintBouton(TBoutonTitre ABouton, const QString& AHint);
  const QString& HintBoutonAide() const { return FHintBoutonAide; }
  TKxFlatBoutonImage* ControleBoutonAide() const { return Controle(TBoutonTitre::Aide); }

  bool BasculeCours() const { return FBasculeCours; }
  void SetBasculeCours(bool AValeur);
  bool AfficherCoursSelection() const { return FCoursSelection; }
  void SetAfficherCoursSelection(bool AValeur);
  void AffecterGraphicBasculeCours(const QImage& AGraphic);
  void SetVisibiliteMaximiser(bool AMaximiserVisible);

  // Custom buttons by name (compared ignoring case).
  TKxFlatBoutonImage* AjouterUnBouton(int APosition, const QString& ANomBouton);
  void SupprimerUnBouton(const QString& ANomBouton);
  bool BoutonPersoExiste(const QString& ANomBoutonPerso) const;
  // Null once the last one is removed.
  const std::vector<std::pair<QString, TKxFlatBoutonImage*>>* ListeBoutonsPerso() const {
    return FListeBoutonPerso.get();
  }

  int PositionApresTexte() const;
  int PositionAvantPermierBouton() const;
  // The enabled direct child at that point.
  QWidget* ChercherControlALaPosition(int X, int Y) const;
  // The mouse at (X, Y): leave and enter the controls; whether a flat
  // button was left or entered.
  bool MouseMoveNonClient(int X, int Y);

  bool VertAutoSize() const { return FVerticalAutoSize; }
  void SetVertAutoSize(bool AValeur);
  desktop::rules::TAlignementVertical VerticalAlignment() const { return FAlignementVertical; }
  void SetVerticalAlignment(desktop::rules::TAlignementVertical AValeur);
  Qt::Alignment Alignment() const;
  void SetAlignment(Qt::Alignment AValeur);
  bool Degrade() const { return FDegrade; }
  void SetDegrade(bool AValeur);
  core::Integer CouleurDebutDegrade() const { return FCouleurDebutDegrade; }
  void SetCouleurDebutDegrade(core::Integer c);
  core::Integer CouleurFinDegrade() const { return FCouleurFinDegrade; }
  void SetCouleurFinDegrade(core::Integer c);
  const QImage& Image() const { return FGlyph; }
  void SetImage(const QImage& AImage);
  core::Integer ImageTransparentColor() const { return FImageTransparentColor; }
  void SetImageTransparentColor(core::Integer c);
  QWidget* ControleImage() const { return FImage; }
  const QString& IdentifiantAide() const { return FIdentifiantAide; }
  void SetIdentifiantAide(const QString& AIdentifiant);
  bool SansDfmAssocie() const { return FSansDfmAssocie; }
  void SetSansDfmAssocie(bool v) { FSansDfmAssocie = v; }
  void SetHintWindowClass(THintWindowClass AClasse) { FHintWindowClass = std::move(AClasse); }
  TKxHint* HintWindow() const { return FHintWindow; }
  TKxHintProprietes& HintPropriete() { return FHintPropriete; }
  QObject* Information() const { return FInformation; }
  void SetInformation(QObject* AInformation) { FInformation = AInformation; }

  // The band's enabled state, passed on to its children by the transmitter.
  void SetEnabled(bool AValeur);
  std::function<void(QWidget*)> GetSurActivationB() override { return FTransmetteurActivation.GetSurActivationB(); }
  void SetSurActivationB(std::function<void(QWidget*)> e) override {
    FTransmetteurActivation.SetSurActivationB(std::move(e));
  }
  void MAJActivationDesDescandants(bool AActivation) override {
    FTransmetteurActivation.MAJActivationDesDescandants(AActivation);
  }

  // Lays the band out (as a resize does).
  void Disposer();
  // The two hint timers' ends.
  void SurTimerHint();
  void SurTimerMasquerHint();
  const QTimer& TimerHint() const { return FTimerHint; }
  const QTimer& TimerHideHint() const { return FTimerHideHint; }

  TNotifyEvent OnPleinEcranClick, OnMaximiserClick, OnAssistantClick, OnFermerClick, OnConfigurationClick,
      OnAideClick, OnPhotoClick, OnPunaiseClick, OnContactClick, OnBasculeCoursClick;
  TChangementHauteurTitreEvent SurHauteurChange;

 protected:
  // Each gives its button its picture; the skinned bands replace them.
  virtual void AffecterGlyphBoutonAide();
  virtual void AffecterGlyphBoutonAssistant();
  virtual void AffecterGlyphBoutonFermer();
  virtual void AffecterGlyphBoutonConfiguration();
  virtual void AffecterGlyphBoutonPleinEcran();
  virtual void AffecterGlyphBoutonPhoto();
  virtual void AffecterGlyphBoutonPunaise();
  virtual void AffecterGlyphBoutonContact();

  void PeindrePanneau(QPainter& APainter) override;
  void resizeEvent(QResizeEvent* AEvenement) override;
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

 private:
  TKxFlatBoutonImage* CreerBoutonTitre();
  bool CreerBouton(TBoutonTitre ABouton);
  void LibererBouton(TBoutonTitre ABouton);
  void ClicBouton(TBoutonTitre ABouton, QWidget* ASender);
  void SurChangementImage();
  void OublierControleSouris();
  void LibererHint();
  TNotifyEvent& Evenement(TBoutonTitre ABouton);
  // The buttons in layout order, as they are placed.
  std::vector<QWidget*> BoutonsPlaces() const;

  TKxTransmetteurActivation FTransmetteurActivation;
  QImage FGlyph;
  QLabel* FImage = nullptr;
  core::Integer FImageTransparentColor = clFuchsia;
  QLabel* FLabelTitre;
  std::array<TKxFlatBoutonImage*, kNombreBoutonsTitre> FBoutons{};
  TKxFlatBoutonImage* FBoutonTailleNormal = nullptr;
  bool FBasculeCours = false;
  bool FCoursSelection = true;
  std::unique_ptr<std::vector<std::pair<QString, TKxFlatBoutonImage*>>> FListeBoutonPerso;
  QString FIdentifiantAide, FHintBoutonAide;
  bool FVerticalAutoSize = true;
  bool FSansDfmAssocie = false;
  bool FDisposition = false;
  desktop::rules::TAlignementVertical FAlignementVertical = desktop::rules::TAlignementVertical::Haut;
  QPointer<QWidget> FControlSourisActuel;
  bool FDegrade = true;
  core::Integer FCouleurDebutDegrade = 255;
  core::Integer FCouleurFinDegrade = 32768;
  QTimer FTimerHint, FTimerHideHint;
  THintWindowClass FHintWindowClass;
  QPointer<TKxHint> FHintWindow;
  TKxHintProprietes FHintPropriete;
  QObject* FInformation = nullptr;
};

class TKxPanelTitre : public TKxCustomPanelTitre {
 public:
  using TKxCustomPanelTitre::TKxCustomPanelTitre;
};

}  // namespace desktop::widgets

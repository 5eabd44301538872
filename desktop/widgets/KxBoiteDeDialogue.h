#pragma once
// The program's dialog: a frameless QDialog with a rounded outline, a title
// band, a display panel holding the content frame and a bar of standard
// buttons laid out from the right. A bar button, the band's close button or
// Escape closes it and records which button did; ShowModal answers that
// button's modal result. Dragging by the form or the band moves the window
// through QWindow::startSystemMove (the platform's caption drag).
//
// Two-phase construction: the leaf class's constructor calls CreerBoite, so
// that InitialiserBoite and CreerPanelTitre dispatch to the leaf's overrides
// (C++ constructors do not dispatch to derived classes). A derived class
// builds its base with TConstructionDifferee and calls CreerBoite itself.
#include <QDialog>
#include <QImage>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>

#include "desktop/widgets/KxArrondi.h"
#include "desktop/widgets/KxFrame.h"
#include "desktop/widgets/KxPanelArrondi.h"
#include "desktop/widgets/KxPanelTitre.h"
#include "desktop/widgets/KxSkinnable.h"
#include "core/BoiteMessage.h"

namespace desktop::widgets {

class TKxbsSkinButton;
class TKxbsSkinData;

using core::TKxBDBouton;
using core::TKxBDBoutons;

// A frame class: makes the frame for its owner.
using TClasseCadre = std::function<TKxFrame*(QWidget* AOwner)>;
template <class F>
TClasseCadre ClasseCadre() {
  return [](QWidget* AOwner) -> TKxFrame* { return TKxCustomFrame::Creer<F>(AOwner); };
}

struct TConstructionDifferee {};

inline constexpr int kNombreBoutonsBoite = 12;
// The form's border (the client area starts inside it).
inline constexpr int kBordBoite = 8;
// The colour set of unskinned dialogs.
const core::TJeuxCouleurs& JeuxCouleursViolette();

class TKxCustomBoiteDeDialogue : public QDialog, public TSkinnableDelegue<TKxCustomSkinnable>, public IKxArrondi {
 public:
  // Create (AOwner): no buttons, no skin data, no picture, no frame, empty title.
  explicit TKxCustomBoiteDeDialogue(QWidget* AOwner);
  ~TKxCustomBoiteDeDialogue() override;

  TKxCustomSkinnable& Mixin() override { return FKxSkinnable; }
  TKxCustomSkinnable& KxSkinInformations() { return FKxSkinnable; }
  TKxCustomArrondi& Arrondi() override { return FArrondi; }

  // Builds the dialog (CreerBoite without the form description).
  void CreerBoite(QWidget* AOwner, const TKxBDBoutons& ASerieBoutons, TKxbsSkinData* AKxbsSkinData,
                  const QImage& AImage, const TClasseCadre& AClassOfFrame, const QString& ATitre);

  // The content size (the real client area less the band, the bar and the
  // display panel's border).
  int ClientHeight() const;
  int ClientWidth() const;
  void SetClientHeight(int AHauteur);
  void SetClientWidth(int ALargeur);

  TKxFrame* Cadre() const { return FCadre; }
  const TClasseCadre& ClassOfCadre() const { return FClasseCadre; }
  void SetClassOfCadre(const TClasseCadre& AClasse);
  TKxBDBouton DernierBoutonClique() const { return FDernierBoutonClique; }
  TKxBDBouton BoutonFocused() const;
  void SetBoutonFocused(TKxBDBouton ABouton);
  bool SansDfmAssocie() const { return FSansDfmAssocie; }
  void SetSansDfmAssocie(bool v) { FSansDfmAssocie = v; }
  bool AvecTitre() const { return FTitreVisible; }
  void SetAvecTitre(bool AValeur);
  const QString& IdentifiantAide() const { return FIdentifiantAide; }
  void SetIdentifiantAide(const QString& AIdentifiant);

  const TKxBDBoutons& Boutons() const { return FBoutonsVisibles; }
  void SetBoutons(const TKxBDBoutons& ABoutons);
  TKxbsSkinButton* Bouton(TKxBDBouton ABouton) const { return FBoutons[static_cast<size_t>(ABouton)]; }
  QWidget* PanelBoutons() const { return FPanelBoutons; }
  TKxCustomPanelTitre* Titre() const { return FTitre; }
  TKxCustomPanelArrondi* PanelAffichage() const { return FPanelAffichage; }
  // The display panel's inner border (children stand that far inside).
  int LargeurBordAffichage() const { return FLargeurBordAffichage; }
  void SetLargeurBordAffichage(int ALargeur);

  // The title band's settings.
  QString Caption() const;
  void SetCaption(const QString& ACaption);
  bool Aide() const;
  void SetAide(bool v);
  bool Configuration() const;
  void SetConfiguration(bool v);
  bool BoutonFermerTitre() const;
  void SetBoutonFermerTitre(bool v);
  QImage Image() const;
  void SetImage(const QImage& AImage);

  virtual void AjouterUnBoutonDansTitre(int APosition, const QString& ANomBouton);
  virtual void SupprimerUnBoutonDansTitre(const QString& ANomBouton);
  // Shows the dialog modally; true: the caller owns it and frees it.
  virtual bool Afficher(bool aTraiter);
  // exec(), answering the last button's modal result (or the one set).
  int ShowModal();
  // A modal result given without a button (a delay that ran out); 0 clears it.
  void SetModalResult(int AResultat) { FModalResult = AResultat; }
  int ModalResult() const { return FModalResult; }
  // Whether the dialog runs its modal loop now.
  bool EnModal() const { return FEnModal; }

  // Sizes the content to the frame, or 300 by 100 without one.
  void RetaillerBoite();
  void AjusterBarreBoutons();
  void PlacerBoutons();
  // The button Escape and the band's close button record.
  TKxBDBouton BoutonEchap() const { return core::BoutonDeFermeture(FBoutonsVisibles); }
  // A bar button's click: records it and closes the dialog.
  void ClicBouton(TKxBDBouton ABouton);
  void Fermer() { close(); }

  void SetCouleurFond(core::Integer ACouleur);
  core::Integer CouleurFond() const { return FCouleurFond; }
  void SetCouleurTitre(core::Integer ACouleur);

  // The nearest dialog above a widget.
  static TKxCustomBoiteDeDialogue* GetBoiteDeDialogueParent(QObject* AObject);

  TNotifyEvent OnBoutonAideTitreClick, OnBoutonFermerTitreClick, OnBoutonConfigurationTitreClick;

 protected:
  TKxCustomBoiteDeDialogue(QWidget* AOwner, TConstructionDifferee);
  virtual void InitialiserBoite(const TKxBDBoutons& ASerieBoutons, const QString& ATitre,
                                TKxbsSkinData* AKxbsSkinData, const QImage& AImage,
                                const TClasseCadre& AClassOfFrame);
  virtual TKxCustomPanelTitre* CreerPanelTitre();
  // The band's buttons.
  virtual void BoutonAideTitreClick();
  virtual void BoutonFermerTitreClick();
  virtual void BoutonConfigurationTitreClick();
  // What the base band gets: font, buttons, colours, clicks.
  void ParametrerPanelTitre(TKxCustomPanelTitre* ATitre, bool AAvecCouleurs);
  bool BarreAvecBoutons() const;
  // The real client area's size (the form less its border).
  int HauteurClientReelle() const { return height() - 2 * kBordBoite; }
  int LargeurClientReelle() const { return width() - 2 * kBordBoite; }
  int SurplusHauteur() const;
  int SurplusLargeur() const;
  // The show handler (the messages set it).
  std::function<void()> FSurAffichage;

  void resizeEvent(QResizeEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* AObjet, QEvent* e) override;

 private:
  void Disposer();
  void CreerBoutons();
  void LibererBoutons();
  void DeplacerFenetre();

  TKxCustomArrondi FArrondi;
  TKxCustomSkinnable FKxSkinnable;
  TKxCustomPanelTitre* FTitre = nullptr;
  bool FTitreVisible = true;
  TKxCustomPanelArrondi* FPanelAffichage = nullptr;
  int FLargeurBordAffichage = 0;
  QPointer<TKxFrame> FCadre;
  TClasseCadre FClasseCadre;
  TKxBDBoutons FBoutonsVisibles;
  QWidget* FPanelBoutons = nullptr;
  std::array<TKxbsSkinButton*, kNombreBoutonsBoite> FBoutons{};
  std::array<int, kNombreBoutonsBoite> FTailleBoutons{};
  std::array<QString, kNombreBoutonsBoite> FTitresBoutons;
  TKxBDBouton FDernierBoutonClique = TKxBDBouton::KxBAucun;
  bool FSansDfmAssocie = true;
  QString FIdentifiantAide;
  uint32_t FDiamArrondis = 8;
  bool FInClientHeight = false, FInClientWidth = false;
  bool FConstruite = false;
  core::Integer FCouleurFond = 0;
  int FModalResult = 0;
  bool FEnModal = false;
};

// Publishes the band's settings and the button set; nothing more.
class TKxBoiteDeDialogueGenerale : public TKxCustomBoiteDeDialogue {
 public:
  using TKxCustomBoiteDeDialogue::TKxCustomBoiteDeDialogue;
};

}  // namespace desktop::widgets

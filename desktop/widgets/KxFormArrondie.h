#pragma once
// The program's rounded form: a frameless window with a rounded mask and
// outline, whose title band is a title panel. Qt gives a window no
// non-client area, so the title panel is a real child at the top of the
// window and the band above the client area is that child plus 4 pixels.
// Dragging and resizing go through QWindow::startSystemMove and
// startSystemResize, the zones coming from desktop::rules::ZoneForme.
//
// Two-phase construction, as the dialogs: a derived class builds its base
// with TConstructionDifferee and calls CreerForme, so that InitialiserForme
// and CreerTitre dispatch to its overrides. A derived class describes its
// content in ConstruireContenu, which stands for its form resource: one
// that gives none fails with "Ressource <class> non trouvée".
#include <QDialog>
#include <QImage>
#include <QString>
#include <functional>
#include <stdexcept>

#include "desktop/widgets/KxArrondi.h"
#include "desktop/widgets/KxBoiteDeDialogue.h"
#include "desktop/widgets/KxPanelTitre.h"
#include "desktop/widgets/KxSkinnable.h"
#include "desktop/rules/ZonesFormArrondie.h"

namespace desktop::widgets {

class TKxbsSkinData;
class TKxSkinPanelTitreDlg;

// The form resource of a derived class is missing.
class ERessourceNonTrouvee : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The queued repaint of the title (WM_USER + 1).
inline constexpr int kEvenementRafraichirTitre = 1025;

class TKxCustomFormArrondie : public QDialog, public IKxArrondi {
 public:
  explicit TKxCustomFormArrondie(QWidget* AOwner);
  ~TKxCustomFormArrondie() override;

  TKxCustomArrondi& Arrondi() override { return FArrondi; }
  TKxCustomPanelTitre* Titre() const { return FTitre; }

  bool AvecTitre() const { return FTitreVisible; }
  void SetAvecTitre(bool AValeur);
  bool Resizeable() const { return FResizeable; }
  void SetResizeable(bool v) { FResizeable = v; }
  int BorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int AValeur);
  const QString& IdentifiantAide() const { return FIdentifiantAide; }
  virtual void SetIdentifiantAide(const QString& AIdentifiant) { FIdentifiantAide = AIdentifiant; }
  bool HauteurDuTitreChange() const { return FHauteurDuTitreChange; }

  // The client area: the window below the title band.
  int HauteurBande() const;
  int ClientHeight() const { return height() - HauteurBande(); }
  int ClientWidth() const { return width(); }
  void SetClientHeight(int AHauteur) { resize(width(), AHauteur + HauteurBande()); }
  QRect RectClient() const { return {0, HauteurBande(), width(), ClientHeight()}; }

  // The zone of a point in window coordinates.
  desktop::rules::TZoneForme ZoneEn(const QPoint& APoint) const;
  // The scale (percent) applied at the last show, 100 when the form fitted.
  int EchelleAppliquee() const { return FEchelle; }

  virtual void AjouterUnBoutonDansTitre(int APosition, const QString& ANomBouton);
  virtual void SupprimerUnBoutonDansTitre(const QString& ANomBouton);
  // Shows the form modally.
  int Afficher() { return exec(); }
  void RafraichirTitre();
  // How many queued title repaints have run.
  int NombreRafraichissementsTitre() const { return FRafraichissements; }

  // The nearest rounded form above a widget.
  static TKxCustomFormArrondie* GetFormParent(QObject* AObject);

  TNotifyEvent OnBoutonAideTitreClick, OnBoutonMaximiserTitreClick, OnBoutonFermerTitreClick,
      OnBoutonConfigurationTitreClick;
  bool DblClickTitreMaximiser = false;

 protected:
  TKxCustomFormArrondie(QWidget* AOwner, TConstructionDifferee);
  // AClasse: the class name of a derived form, null for this class.
  void CreerForme(const char* AClasse);
  virtual void InitialiserForme();
  virtual TKxCustomPanelTitre* CreerTitre();
  // A derived class's content (its form resource); false: it has none.
  virtual bool ConstruireContenu() { return false; }
  virtual void BoutonAideTitreClick();
  void BoutonMaximiserTitreClick();
  void SurHauteurTitre(int AAncienne, int ANouvelle);
  // Work-area size used by the fit at show (the screen's, by default).
  virtual QSize ZoneDeTravail() const;
  void SetCouleurForme(core::Integer c);

  bool event(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* AObjet, QEvent* e) override;

 private:
  void Disposer();
  desktop::rules::TGeometrieForme Geometrie() const;

  TKxCustomArrondi FArrondi;
  TKxCustomPanelTitre* FTitre = nullptr;
  bool FTitreVisible = true;
  bool FResizeable = false;
  bool FHauteurDuTitreChange = false;
  int FBorderWidth = 4;
  int FSizeGripWidth = 17, FSizeGripHeight = 17;
  QString FIdentifiantAide;
  core::Integer FCouleur = 0;
  int FEchelle = 100;
  int FRafraichissements = 0;
  bool FRafraichissementAttendu = false;
  bool FConstruite = false;
};

class TKxSkinFormArrondie : public TKxCustomFormArrondie, public TSkinnableDelegue<TKxCustomSkinnable> {
 public:
  explicit TKxSkinFormArrondie(QWidget* AOwner, const QString& ATitre = {}, TKxbsSkinData* AKxbsSkinData = nullptr,
                               const QImage& AImage = {});
  TKxCustomSkinnable& Mixin() override { return FKxSkinnable; }
  TKxCustomSkinnable& KxSkinInformations() { return FKxSkinnable; }

  QString Caption() const;
  void SetCaption(const QString& ACaption);
  bool Aide() const { return Bouton(TBoutonTitre::Aide); }
  void SetAide(bool v) { SetBouton(TBoutonTitre::Aide, v); }
  bool Configuration() const { return Bouton(TBoutonTitre::Configuration); }
  void SetConfiguration(bool v) { SetBouton(TBoutonTitre::Configuration, v); }
  bool Maximiser() const { return Bouton(TBoutonTitre::Maximiser); }
  void SetMaximiser(bool v) { SetBouton(TBoutonTitre::Maximiser, v); }
  bool Fermer() const { return Bouton(TBoutonTitre::Fermer); }
  void SetFermer(bool v) { SetBouton(TBoutonTitre::Fermer, v); }
  void SetImage(const QImage& AImage);
  void SetIdentifiantAide(const QString& AIdentifiant) override;
  TKxSkinPanelTitreDlg* TitreSkin() const;

  std::function<void(TKxbsSkinData*)> OnPostInitSkinData;

 protected:
  TKxSkinFormArrondie(QWidget* AOwner, TConstructionDifferee);
  void InitialiserForme() override;
  TKxCustomPanelTitre* CreerTitre() override;
  void changeEvent(QEvent* e) override;

 private:
  bool Bouton(TBoutonTitre b) const { return Titre() && Titre()->Bouton(b); }
  void SetBouton(TBoutonTitre b, bool v);

  TKxCustomSkinnable FKxSkinnable;
};

}  // namespace desktop::widgets

namespace desktop::widgets {
// The first top-level rounded form named ANom (ignoring case), or null.
QWidget* ChercherFormeGlobale(const QString& ANom);
}  // namespace desktop::widgets

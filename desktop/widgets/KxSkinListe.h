#pragma once
// The list of the skinned screens: a rounded panel (bottom-right corner,
// radius 8) that embeds one inner string list and dresses it with a sort
// panel of up to two sort cursors, a right and a bottom side panel
// (KxAscenseurListe.h), the skin's colours, hints on truncated cells, a
// context menu that opens only on selected rows, and simulated clicks. The
// owner works with it as with one list; the inner list is Liste().
//
// In place of the Windows mechanisms: the inner list's events reach the
// control through its std::function events and an event filter on its
// window (mouse, keys, context menu); a cell hint is Qt's tool tip; a
// simulated click is a pair of synthetic press and release events sent to
// the inner list at the cell's centre (Control held in their modifiers for
// several rows): the user's pointer is not moved and no system input is
// injected. The drag relays map Qt's drag-and-drop events of the children
// onto the control's own, the source replaced by the control and the point
// put in its coordinates.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "desktop/widgets/CurseursTri.h"
#include "desktop/widgets/KxPanelArrondi.h"
#include "desktop/widgets/KxSkinnable.h"
#include "desktop/widgets/RelaisListe.h"
#include "desktop/widgets/Ressources.h"
#include "desktop/widgets/ZkTStringList.h"
#include "core/KxGraphicType.h"
#include "core/ObjetInterfacable.h"

namespace desktop::widgets {

class TKxSkinPopupMenu;
class TKxPopupMenu;
class TMenuContextuel;
class TKxFlatBoutonImage;
class TKxAscenseurListe;
class TKxAscenseurVListe;
class TKxAscenseurHListe;
class TInfosLibelle;
class TKxbsSkinData;

// Shows the list again when its last reference goes.
struct IRestaurationVisibilite : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{CF872633-D6C4-4C7F-9D33-D6E6A770DD31}");
};

class TRestaurationVisibilite : public core::TObjetInterfacable, public IRestaurationVisibilite {
 public:
  explicit TRestaurationVisibilite(QWidget* AListe);
  ~TRestaurationVisibilite() override;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;

 private:
  QPointer<QWidget> FListe;
  bool FRestaurer;
};

class TKxSkinListe;
using TSurAccederHintEvent = std::function<QString(TKxSkinListe& Sender, core::Cardinal AColonne,
                                                   core::Cardinal ALigne, core::String& ANomCol,
                                                   core::Integer& ALargeurSup)>;
using TSurAutoriserHintEvent =
    std::function<bool(TKxSkinListe& Sender, core::Cardinal aNumLigne, const core::String& aNomCol)>;

class TKxSkinListe : public TKxPanelArrondi,
                     public TSkinnableDelegue<TKxCustomSkinnable>,
                     public TListeACurseursTri,
                     public TRelaisListe<TKxSkinListe> {
 public:
  using TCreerListe = std::function<TZkTStringList*(QWidget* AOwner)>;

  // ACreerListe makes the inner list (a descendant of the string list may
  // be given); by default a TZkTStringList.
  explicit TKxSkinListe(QWidget* AParent = nullptr, TCreerListe ACreerListe = {});
  ~TKxSkinListe() override;
  static TZkTStringList* CreerListe(QWidget* AOwner);

  TKxCustomSkinnable& Mixin() override { return FKxSkinnable; }
  TKxCustomSkinnable& KxSkinInformations() { return FKxSkinnable; }
  bool SkinInitialized() const { return FKxSkinnable.IsInitialized(); }
  TKxbsSkinData* SkinData() const { return FKxSkinnable.GetKxSkinData(); }
  // From "Olive" to the skin's colour set, once the skin is taken.
  void ChangeCouleurBitmap(QImage& ABitmap);
  virtual core::Integer InitCreateColor() { return clWhite; }
  virtual core::Integer InitCreateFontColor();

  TZkTStringList& Liste() const { return *FZkTStringList; }
  QWidget* PanelTri() const { return FPanelTri; }
  TKxAscenseurVListe& PanelDroite() const { return *FPanelDroite; }
  TKxAscenseurHListe& PanelBas() const { return *FPanelBas; }

  // ---- forwarded properties with extra work (the plain ones: TRelaisListe)
  void SetColCount(core::Integer A);
  desktop::rules::TCouleurListe CouleurSelection() const { return Liste().CouleurSelection(); }
  void SetCouleurSelection(desktop::rules::TCouleurListe A) { Liste().SetCouleurSelection(A); }
  const core::String& LibelleCreationLong() const { return Liste().LibelleCreationLong; }
  void SetLibelleCreationLong(const core::String& A) { Liste().LibelleCreationLong = A; }
  const core::String& LibelleCreationCourt() const { return Liste().LibelleCreationCourt; }
  void SetLibelleCreationCourt(const core::String& A) { Liste().LibelleCreationCourt = A; }
  bool SuppressionClavier() const { return Liste().SuppressionClavier(); }
  // The skin's CouleurLegere, gray without skin data.
  core::Integer CouleurNonEditable() const;
  QWidget* OwnerForm() const { return Liste().OwnerForm(); }
  const QImage* CustomCreateBitmap() const { return Liste().CustomCreateBitmap; }
  void SetCustomCreateBitmap(const QImage* A) { Liste().CustomCreateBitmap = A; }
  // True while the control has no window; the inner list's otherwise.
  bool Enabled() const { return Liste().isEnabled(); }
  void SetEnabled(bool A);
  // The inner list takes the control's hint setting.
  bool ShowHint() const { return FShowHint; }
  void SetShowHint(bool A) { FShowHint = A; }

  // ---- own properties
  void SetNombreTris(core::Integer ANombre);
  TCurseurTri* AccederCurseurTri(TypeTris ATri);
  QString LibelleTri(TypeTris ATri) const;
  void SetLibelleTri(TypeTris ATri, const QString& ALibelle);
  TKxSkinPopupMenu* PopupMenuTri() const { return FPopupMenuTri.get(); }
  const core::String& NomColonnePopupTri() const { return FNomColonnePopupTri; }
  void ConstruireMenuTri();
  // The sort menu's choice (cursor 1 without item).
  void ChoisirTriMenu(int ATag);

  desktop::rules::TScrollStyle ScrollBars() const;
  void SetScrollBars(desktop::rules::TScrollStyle AStyle);
  TInfosLibelle& LibelleExtraction() const { return *FLibelleExtraction; }
  TInfosLibelle& LibelleSelection() const { return *FLibelleSelection; }

  bool AvecBoutonCle() const;
  void SetAvecBoutonCle(bool A);
  bool AvecBoutonCrayon() const;
  void SetAvecBoutonCrayon(bool A);
  bool AvecBoutonPoubelle() const;
  void SetAvecBoutonPoubelle(bool A);
  bool AvecBoutonDeploiement() const;
  void SetAvecBoutonDeploiement(bool A);
  bool AvecBoutonStat() const;
  void SetAvecBoutonStat(bool A);
  bool BoutonPoubelleEnabled() const;
  void SetBoutonPoubelleEnabled(bool A);
  bool BoutonCrayonEnabled() const;
  void SetBoutonCrayonEnabled(bool A);
  QString HintBoutonCle() const;
  void SetHintBoutonCle(const QString& A);
  QString HintBoutonDeploiement() const;
  void SetHintBoutonDeploiement(const QString& A);
  QString HintBoutonStat() const;
  void SetHintBoutonStat(const QString& A);
  QString HintPourBoutonPoubelle() const;
  void SetHintPourBoutonPoubelle(const QString& A);
  bool EstDeployee() const;
  void SetEstDeployee(bool A);
  bool EstStatistique() const;
  void SetEstStatistique(bool A);
  core::Integer NombreNiveaux() const { return FNombreNiveaux; }
  void SetNombreNiveaux(core::Integer ANombre);
  core::Integer NiveauCourant() const { return FNiveauCourant; }
  void SetNiveauCourant(core::Integer ANiveau);
  bool AvecBoutonSansCumul() const;
  void SetAvecBoutonSansCumul(bool A);

  // Created on first read and made the control's popup menu; a menu set
  // here is stored, not freed by the control.
  TKxPopupMenu* PopupContextuel();
  void SetPopupContextuel(TKxPopupMenu* AMenu);
  TMenuContextuel* MenuContextuel();
  void SetMenuContextuel(TMenuContextuel* AMenu);
  TKxPopupMenu* PopupMenu() const { return FPopupMenu; }
  void SetPopupMenu(TKxPopupMenu* AMenu) { FPopupMenu = AMenu; }
  bool ListeDoubleBuffered = true;
  bool ForcerMAJZkTHint() const { return FOnForceMAJZkTHint; }
  void SetForcerMAJZkTHint(bool A) { FOnForceMAJZkTHint = A; }
  bool AfficherHintSurLigneFixes = false;
  core::Integer EpaisseurBordure() const { return 1; }
  core::Integer LargeurPanelDroite() const { return 17; }
  core::Integer HauteurPanelBas() const { return 17; }

  // ---- sizes
  core::Integer HauteurTotale() const;
  core::Integer GetHauteurTotaleTheorique(core::Integer ANbLignes) const;
  core::Integer LargeurTotale() const;
  core::Integer LargeurHabillage() const;
  platform::TRect ZoneLibreBas() const;

  // ---- own methods
  core::Cardinal DefinirColonne(const core::String& ANom, core::Integer ALargeur, desktop::rules::TZkTDrawCellProcObj ATitre,
                                desktop::rules::TZkTDrawCellProcObj ACreation, desktop::rules::TZkTDrawCellProcObj ACellule,
                                desktop::rules::TZkTEditCellProcObj AEdition, const core::String& AHint = {});
  core::Cardinal DefinirColonne(const core::String& ANom, core::Integer ALargeur, desktop::rules::TZkTDrawCellProc ATitre,
                                desktop::rules::TZkTDrawCellProc ACreation, desktop::rules::TZkTDrawCellProc ACellule,
                                desktop::rules::TZkTEditCellProc AEdition, const core::String& AHint = {});
  core::Cardinal DefinirColonne(const core::String& ANom, core::Integer ALargeur, core::Integer ALargeurMM,
                                desktop::rules::TZkTDrawCellProcObj ATitre, desktop::rules::TZkTDrawCellProcObj ACreation,
                                desktop::rules::TZkTDrawCellProcObj ACellule, desktop::rules::TZkTEditCellProcObj AEdition,
                                const core::String& AHint = {});
  core::Cardinal DefinirColonne(const core::String& ANom, core::Integer ALargeur, core::Integer ALargeurMM,
                                desktop::rules::TZkTDrawCellProc ATitre, desktop::rules::TZkTDrawCellProc ACreation,
                                desktop::rules::TZkTDrawCellProc ACellule, desktop::rules::TZkTEditCellProc AEdition,
                                const core::String& AHint = {});
  // With the flag, a shown list is hidden until the answer is released.
  [[nodiscard]] core::TRef<IRestaurationVisibilite> SupprimerColonnes(bool ARendreInvisibleSiNecessaire);
  void ActualiserColonnes();
  void DeselectionnerTout() {}
  TKxFlatBoutonImage* AjouterUnBouton(Qt::Orientation AKind, int APosition);
  void EnleverUnBouton(Qt::Orientation AKind, TKxFlatBoutonImage* ABouton);
  void AccederCouleursFantomeParDefaut(QColor& ACouleurFond, QColor& ACouleurForme) const;

  // The control, the sort panel, the cursors and the inner list; nothing
  // while the control is being destroyed.
  void Invalidate();
  // The layout of the four parts, then the cursors.
  void DisposerPanneaux();
  // Rounded only while both side panels show.
  void ActualiserCoinsArrondis();
  // The largest first column and row that still fill the view.
  void AjusterDebutAffichage();
  void ActualiserHintCellule(int X, int Y, QPoint APointEcran);
  void AnnulerHint();
  const QString& TexteHintCourant() const { return FTexteHint; }

  void SimulerClicLigne(core::Cardinal ALigne);
  void SimulerClicLignes(const std::vector<core::Cardinal>& ATableauLignes);

  // The skinned list owning an inner list, or null.
  static TKxSkinListe* GetKxSkinListeFromZktStringList(const QObject* AZktStringList);
  static TKxSkinListe* GetKxSkinListeMere(QObject* ATarget);
  static core::Integer GetCouleurNonEditable(const QObject* AZktStringList);
  static core::Integer GetCouleurCelluleTotaleNote(const QObject* AZktStringList, bool ACouleurTotalDeTotal);
  static core::Integer GetCouleurFontTotaleNote(const QObject* AZktStringList, bool ACouleurTotalDeTotal);
  static core::Integer GetCouleurCelluleTotale(const QObject* AZktStringList);
  static core::Integer GetCouleurFontTotale(const QObject* AZktStringList);
  static core::Integer GetCouleurCelluleTitre(const QObject* AZktStringList);
  static core::Integer GetCouleurFontTitre(const QObject* AZktStringList);
  static core::Integer GetCouleurRepetitionsCumul(const QObject* AZktStringList);
  static core::TJeuxCouleurs GetJeuxCouleurs(const QObject* AZktStringList);
  // ANombreNiveau 0xFFFFFFFF: the list's own count.
  static core::Integer GetCouleurSelonNiveau(const QObject* AZktStringList, core::Integer ANiveau,
                                             core::Cardinal ANombreNiveau);

  // ---- the cursors' needs
  TZkTStringList& ListeDesTris() const override { return *FZkTStringList; }
  QWidget* PanneauTri() const override { return FPanelTri; }
  QWidget* EmetteurTri() override { return this; }
  bool CurseursSkinnes() const override { return true; }
  void DefilerPendantGlisser(core::Word ACode) override;
  void ApresEvenementTri() override;

  // ---- events (Sender: the skinned list, unless said)
  std::function<void(TKxSkinListe&, QColor& AFond, QColor& AForme)> SurAccederCouleursFantome;
  TSurAccederHintEvent SurAccederHint;
  TSurAutoriserHintEvent SurAutoriserHint;
  TEvt OnBoutonCleClick, OnBoutonCrayonClick, OnBoutonPoubelleClick, OnBoutonDeploiementClick, OnBoutonStatClick,
      OnBoutonNiveauClick;
  // The platform's context-popup notification: sets the flag when handled.
  std::function<void(TKxSkinListe&, QPoint, bool& AHandled)> OnContextPopup;
  // Drag and drop (OnDragOver, OnDragDrop, OnEndDrag of the relays): the
  // children's relayed, a source inside the list replaced by the list.

  // The inner list asks to show its information: the automatic counters.
  void AfficherInfos();

 protected:
  void InitialiserCouleursSkin(TKxbsSkinData* ASkinData);
  bool event(QEvent* AEvenement) override;
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;
  void contextMenuEvent(QContextMenuEvent* AEvenement) override;
  // Only what the parts leave uncovered: the edge and the gaps.
  void PeindrePanneau(QPainter& APainter) override;

 private:
  void AppliquerCouleurs(const core::TJeuxCouleurs& AJeux, bool ASkin);
  void RelierEvenementsListe();
  void RelierEvenementsGlisser(QObject* AComposant);
  // The relays of the children's drag events; true when handled.
  bool RelayerGlisser(QWidget* AEnfant, QEvent* AEvenement);
  // The end of a drag that the list or a child started.
  bool RelayerFinGlisser(QEvent* AEvenement);
  // The context request at a point of AOrigine; true when it is consumed.
  bool TraiterMenuContextuel(QWidget* AOrigine, QContextMenuEvent* AEvenement);
  void SurClicPanneauTri(int X);
  void SimulerClic(core::Cardinal ALigne, Qt::KeyboardModifiers AModificateurs);
  bool PanneauVisible(const QWidget* APanneau) const;

  TKxCustomSkinnable FKxSkinnable{this};
  std::unique_ptr<TKxSkinPopupMenu> FPopupMenuTri;
  core::String FNomColonnePopupTri;
  TKxAscenseurVListe* FPanelDroite = nullptr;
  TKxAscenseurHListe* FPanelBas = nullptr;
  std::unique_ptr<TInfosLibelle> FLibelleExtraction, FLibelleSelection;
  core::Integer FNombreNiveaux = 0, FNiveauCourant = 0;
  std::unique_ptr<TKxPopupMenu> FPopupContextuelPropre;
  TKxPopupMenu* FPopupContextuel = nullptr;
  std::unique_ptr<TMenuContextuel> FMenuContextuelPropre;
  TMenuContextuel* FMenuContextuel = nullptr;
  TKxPopupMenu* FPopupMenu = nullptr;
  QWidget* FPanelTri = nullptr;
  TZkTStringList* FZkTStringList = nullptr;
  core::Integer FDerniereColonneHint = 0, FDerniereLigneHint = 0;
  bool FOnForceMAJZkTHint = false;
  bool FShowHint = false;
  bool FDestruction = false;
  QString FTexteHint;

  friend class TKxAscenseurVListe;
  friend class TKxAscenseurHListe;
};

}  // namespace desktop::widgets

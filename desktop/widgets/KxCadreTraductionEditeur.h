#pragma once
// A formatted message: a rich-text body, its page, a title and the kind of
// window that shows it (bare content, titled dialog, information,
// confirmation or help sheet), with the kinds allowed and their buttons.
// The component builds the window of its current kind around a rich-text
// frame and reads or writes itself in the component text format
// (desktop/rules/TexteComposant.h). There is no binary component form here: the text
// is read and written directly.
//
// Formatted messages are named "DFM" resources: looked up in the resource
// module, then in the program's own resources, then as "<name>.dfm" in the
// help folder beside the program (the stand-in for resources linked into
// the program).
#include <QPointer>
#include <QString>
#include <array>
#include <optional>
#include <string>

#include "desktop/widgets/KxBoiteDeDialogue.h"
#include "desktop/widgets/KxSkinCadreEditeur.h"
#include "desktop/widgets/KxSkinFrame.h"
#include "core/Flux.h"
#include "core/Types.h"

namespace desktop::widgets {

class TKxMrFicheEditeur;

// Where the message's window lives: inside the component (the translation
// tool) or as a window of its own (the application).
enum class TypeEnvironnementEditeur : uint8_t { EETraduction = 0, EEApplication = 1 };

class TEditeurPossible {
 public:
  explicit TEditeurPossible(bool APossible = false, TKxBDBoutons ABoutons = {})
      : FPossible(APossible), FBoutons(ABoutons) {}
  bool Possible() const { return FPossible; }
  void SetPossible(bool v) { FPossible = v; }
  const TKxBDBoutons& Boutons() const { return FBoutons; }
  void SetBoutons(const TKxBDBoutons& v) { FBoutons = v; }
  friend bool operator==(const TEditeurPossible&, const TEditeurPossible&) = default;

 private:
  bool FPossible;
  TKxBDBoutons FBoutons;
};

inline constexpr size_t kNombreTypesEditeur = 5;
using TArrayEditeurPossibles = std::array<TEditeurPossible, kNombreTypesEditeur>;

// The bytes of the "DFM" resource of that name, or nullopt.
std::optional<std::string> OctetsRessourceDfm(const QString& AIdentifiant);
// Its whole text in the default encoding (Windows-1252 unless a byte-order
// mark says otherwise), or nullopt.
std::optional<core::String> TexteRessourceDfm(const QString& AIdentifiant);

class TKxTraductionEditeur : public TKxSkinFrame {
 public:
  explicit TKxTraductionEditeur(QWidget* AOwner);
  TKxTraductionEditeur(QWidget* AOwner, TKxbsSkinData* AKxbsSkinData, TypeEnvironnementEditeur AEnvironnement);
  ~TKxTraductionEditeur() override;

  // No frame resource: the frame's default size.
  bool ChargerDepuisRessource() override { return false; }

  // Copies the frame's page and body back, and the caption for a titled
  // dialog or a help sheet.
  void Enregistrer(TKxTypeEditeur AType, bool AEcritureFichier);
  // Reads the "DFM" resource of that name; a missing one raises
  // ERessourceNonTrouvee ("Ressource <name> non trouvée").
  void Charger(const QString& AIdentifiant);
  void EcrireDansFlux(core::TMemoryStream& AFlux);
  // Raises desktop::rules::ELectureTexteComposant (or desktop::rules::ELectureRtf for the body).
  void LireDepuisFlux(core::TMemoryStream& AFlux);
  core::String ValeurDfm();
  void SetValeurDfm(core::StringView ATexte);

  const TMiseEnPage& Header() const { return FHeader; }
  void SetHeader(const TMiseEnPage& APage);
  // The body as text: its bytes read as Windows-1252.
  core::String TexteRiche() const;
  void SetTexteRiche(core::StringView ATexte);
  const std::string& RTFText() const { return FRTFText; }
  void SetRTFText(std::string ARtf);
  const QString& Titre() const { return FTitre; }
  void SetTitre(const QString& ATitre);
  int LargeurEditeur() const;
  void SetLargeurEditeur(int ALargeur);
  int HauteurEditeur() const;
  void SetHauteurEditeur(int AHauteur);
  int LeftEditeur() const;
  int TopEditeur() const;
  const TEditeurPossible& TypePossible(TKxTypeEditeur AType) const { return FTypesPossibles[Indice(AType)]; }
  void SetTypePossible(TKxTypeEditeur AType, const TEditeurPossible& AValeur);
  TKxTypeEditeur TypeCourant() const { return FTypeCourant; }
  void SetTypeCourant(TKxTypeEditeur AType);
  TKxModeEditeur Mode() const { return FMode; }
  void SetMode(TKxModeEditeur AMode);
  TypeEnvironnementEditeur Environnement() const { return FEnvironnement; }
  TKxCustomBoiteDeDialogue* MessageFormatte() const { return FBoiteDialogue; }
  TKxSkinCadreEditeur* Cadre() const { return FCadre; }
  const QString& Identifiant() const { return FIdentifiant; }

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  static size_t Indice(TKxTypeEditeur AType) { return static_cast<size_t>(AType); }
  void Initialiser();
  bool EstPossible(TKxTypeEditeur AType) const { return FTypesPossibles[Indice(AType)].Possible(); }
  void VerifierTypeCourant();
  void CreerFenetre(TKxTypeEditeur AType);
  void AppliquerHeader();
  TKxMrFicheEditeur* FicheAide() const;
  // The window inside the component: the dialog, else the frame.
  QWidget* FenetreInterne() const;
  void Remplir();

  TMiseEnPage FHeader;
  std::string FRTFText;
  TKxModeEditeur FMode = TKxModeEditeur::KxMVisualisation;
  TArrayEditeurPossibles FTypesPossibles;
  TKxTypeEditeur FTypeCourant = TKxTypeEditeur::KxAucun;
  QPointer<TKxSkinCadreEditeur> FCadre;
  QPointer<TKxCustomBoiteDeDialogue> FBoiteDialogue;
  QString FTitre;
  TypeEnvironnementEditeur FEnvironnement = TypeEnvironnementEditeur::EETraduction;
  bool FEnEnregistrement = false;
  bool FEnLecture = false;
  // Whether the inner window fills the component (lost while it is sized).
  bool FRemplit = true;
  QString FIdentifiant;
};

}  // namespace desktop::widgets

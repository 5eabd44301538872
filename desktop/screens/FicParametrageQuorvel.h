#pragma once
// The option-setting form: the options of one option record at a time as a
// list of path, description, type and value; a double click edits a value
// (a Boolean flips, any other goes through the generic input dialog, the
// form being the record's input service), buttons reset every value to its
// default, save the record's options file or delete it. Modal, the caller
// owns and validates the record; modeless, the form owns its records, every
// change reaches the global record at once, and it frees itself on closing.
// A record's input service is cleared when the form is freed, so a record
// that outlives its form never calls a dead one.
#include <QComboBox>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <array>
#include <memory>
#include <vector>

#include "desktop/widgets/ZkTStringList.h"
#include "core/Types.h"
#include "app/options/OptionsWrapper.h"

namespace desktop::screens {

class TFicheParametrageQuorvel : public QDialog, public app::options::IOptionSaisiesDiverses {
 public:
  explicit TFicheParametrageQuorvel(QWidget* AParent = nullptr);
  ~TFicheParametrageQuorvel() override;

  // Records are added before the form shows; the form becomes their input
  // service. Prendre: the form owns the record too (a modeless form's).
  void AjouterOptionsWrapper(app::options::TOptionsWrapper* AOptionsWrapper);
  void PrendreOptionsWrapper(std::unique_ptr<app::options::TOptionsWrapper> AOptionsWrapper);
  bool EstNonModale() const { return FEstNonModale; }
  void SetEstNonModale(bool A) { FEstNonModale = A; }
  const std::vector<app::options::TOptionsWrapper*>& ListOptions() const { return FListOptions; }
  // The record shown, or none.
  app::options::TOptionsWrapper* OptionsCourantes() const { return FInfosAffichage; }

  void Actualiser();
  bool SaisirUneValeurPropriete(model::params::TProprietes::TypeValeurProp& AValeur, const core::String& ACaption,
                                const std::vector<core::String>& AListeValeurs, void* AParent) override;

  void ComboOptionsChange();
  void ElargirColonnes();
  // The role of the grid's column ACol (from 0), by its name: 0 to 3 for
  // "colProp", "colDesc", "colType", "colVal"; another name is 0.
  core::Integer RoleColonne(core::Integer ACol) const;
  // The options' row for a typed prefix: the first whose path is not less
  // (French collation, case ignored), plus 1; past the end, the count plus 1.
  core::Integer ListeParamSurParseur(const core::String& ATexte) const;
  // A data row is drawn in bold while its option is not at its default.
  bool LigneEnGras(core::Integer ARow) const;
  // The edit of a data row, as a double click starts it.
  void EditerCelluleOption(core::Integer ARow);
  void BtnValeursParDefautClick();
  void BtnSaveClick();
  void KxbsSkinButton1Click();
  void BtnDemoClick();
  void BtnFermerClick();
  // Resets the options of the selected rows (the context menu's entry).
  void CmdValeurParDefautClick();
  void ValiderSiNonModale();

  QWidget* PanelChoix;
  QComboBox* ComboOptions;
  QWidget* PanelListe;
  desktop::widgets::TZkTStringList* ListeParam;
  QWidget* PanelValeursParDefaut;
  QPushButton* BtnValeursParDefaut;
  QPushButton* BtnSave;
  QPushButton* KxbsSkinButton1;
  QWidget* PanelBouton;
  QPushButton* BtnDemo;
  QPushButton* BtnAnnuler;
  QPushButton* BtnFermer;
  QMenu* PopUpListe;
  QAction* CmdValeurParDefaut;

  // The four column widths every new form takes, for the whole run.
  static std::array<core::Integer, 4>& LargeursMemorisees();

 protected:
  void showEvent(QShowEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;
  // Every way of closing ends here: the widths and the placement are kept.
  void done(int AResultat) override;

 private:
  void InitialiserColonnes();
  void RestaurerPlacement();
  void SauverPlacement() const;
  void MemoriserLargeurs() const;
  void DessinerTitreOption(core::Integer ACol, const platform::TRect& ARect);
  void DessinerCelluleOption(core::Integer ACol, core::Integer ARow, const platform::TRect& ARect);
  void OuvrirMenuListe(const QPoint& APoint);

  bool FEstNonModale = false;
  std::vector<app::options::TOptionsWrapper*> FListOptions;
  std::vector<std::unique_ptr<app::options::TOptionsWrapper>> FPossedees;
  app::options::TOptionsWrapper* FInfosAffichage = nullptr;
};

// A form owned by the application, captioned ACaption, its "Exemple" button
// shown only when AvecExemple.
TFicheParametrageQuorvel* CreerFicheParametrage(const core::String& ACaption, bool AvecExemple);
// Shows AOptions (still the caller's) in a modal form; the modal result.
core::Integer AfficherParametrageModal(app::options::TOptionsWrapper& AOptions, const core::String& ACaption, bool AvecExemple);
// A modeless form that owns AOptions and frees itself when closed.
TFicheParametrageQuorvel* AfficherParametrageNonModal(std::vector<std::unique_ptr<app::options::TOptionsWrapper>> AOptions,
                                                      const core::String& ACaption, bool AvecExemple);

}  // namespace desktop::screens

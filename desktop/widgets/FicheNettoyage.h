#pragma once
// The dialog that collects the options of the construction of next year's
// base: a skinned rounded form over the toolkit-free model of its boxes and
// date (desktop::rules::TModeleFicheNettoyage). The values it sets are the process-wide
// cleaning options, which outlive it.
#include <QLabel>
#include <array>
#include <functional>

#include "desktop/widgets/KxFormArrondie.h"
#include "core/Types.h"
#include "desktop/rules/ModeleFicheNettoyage.h"

namespace desktop::widgets {

class TKxbsSkinButton;
class TKxbsSkinDateEdit;
class TKxSkinCheckBox;

// What the dialog shows of the base being cleaned.
struct TypeContexteFicheNettoyage {
  core::String NomBase;
  core::String AnneeScolaire;
  // The current year's first date (the proposal adds 365 days).
  core::TDateTime PremiereDateAnnee = 0;
};

class TFicheNettoyage : public TKxSkinFormArrondie {
 public:
  explicit TFicheNettoyage(QWidget* AOwner = nullptr, TypeContexteFicheNettoyage AContexte = {});

  // Creates the dialog through the skin manager (skin 1), shows it modally
  // and frees it; true when it closed with OK.
  static bool AfficherModale(const TypeContexteFicheNettoyage& AContexte);
  // How AfficherModale shows the dialog (exec by default); tests replace it
  // to act as the user.
  using TAfficherModal = std::function<int(TFicheNettoyage& AFiche)>;
  static TAfficherModal& AfficherModal();

  const desktop::rules::TModeleFicheNettoyage& Modele() const { return FModele; }

  std::array<QLabel*, 8> L{};  // L1 to L8
  TKxbsSkinDateEdit* DT1erJour = nullptr;
  TKxSkinCheckBox* CBSuppressionEleve = nullptr;
  TKxSkinCheckBox* CBSuppressionOptionEleve = nullptr;
  TKxSkinCheckBox* CBSuppressionService = nullptr;
  TKxSkinCheckBox* CBSuppressionSousService = nullptr;
  TKxSkinCheckBox* CBCompleterHistorique = nullptr;
  TKxbsSkinButton* OKBtn = nullptr;
  TKxbsSkinButton* CancelBtn = nullptr;

 protected:
  bool ConstruireContenu() override;
  void showEvent(QShowEvent* e) override;

 private:
  // The boxes as the model has them, set silently.
  void AppliquerModele();
  // The date shown, as short-date text read back; an unreadable one is left out.
  void DT1erJourChange();

  TypeContexteFicheNettoyage FContexte;
  desktop::rules::TModeleFicheNettoyage FModele;
};

}  // namespace desktop::widgets

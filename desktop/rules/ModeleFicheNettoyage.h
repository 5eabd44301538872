#pragma once
// The model of the dialog that collects the options of the construction of
// next year's base: the state of its five boxes and of its date field, and
// the rules that tie them, without a toolkit. A form only shows it and
// forwards its clicks; the values it sets are the process-wide cleaning
// options (app::TOptionsNettoyage), which outlive the dialog.
#include "app/OptionsNettoyage.h"
#include "core/Types.h"

namespace desktop::rules {

struct TypeEtatCase {
  bool Cochee = false;
  bool Active = true;
  friend bool operator==(const TypeEtatCase&, const TypeEtatCase&) = default;
};

class TModeleFicheNettoyage {
 public:
  // The translation keys of the caption, the labels (1 to 8) and the boxes.
  static constexpr const char16_t* kCleTitre = u"EcnNettoyageReinitialiserLaBase";
  static constexpr const char16_t* kCleSuppressionEleve = u"EcnNettoyageCBSuppressionEleve";
  static constexpr const char16_t* kCleSuppressionOption = u"EcnNettoyageCBSuppressionOption";
  static constexpr const char16_t* kCleSuppressionService = u"EcnNettoyageCBSuppressionService";
  static constexpr const char16_t* kCleSuppressionSousService = u"EcnNettoyageCBSuppressionSousService";
  static constexpr const char16_t* kCleHistorique = u"EcnNettoyageCBHistorique";
  static core::String CleLibelle(int ANumero);  // "EcnNettoyageL1" to "EcnNettoyageL8"

  // On show: the date proposed is the year's first date plus 365 days and
  // becomes the new year's first day; the boxes take the options; the
  // sub-services box is disabled while services are to be deleted.
  void Afficher(core::TDateTime APremiereDateAnnee);
  // The second label: the base's name, the label's text and the school year.
  static core::String TexteL2(const core::String& ANomBase, const core::String& AAnneeScolaire);

  // The date shown, its time of day dropped, becomes the new first day.
  void ChangerDate(core::TDateTime ADate);
  // Deleting the students deletes their options too: that box is checked and
  // disabled; unchecked, it is enabled again and stays as it was.
  void CliquerSuppressionEleve(bool ACochee);
  // Deleting the services deletes the sub-services: that box is checked and
  // disabled while the services box is.
  void CliquerSuppressionService(bool ACochee);
  void CliquerSuppressionOption(bool ACochee);
  void CliquerSuppressionSousService(bool ACochee);
  void CliquerHistorique(bool ACochee);

  core::TDateTime Date() const { return FDate; }
  const TypeEtatCase& SuppressionEleve() const { return FSuppressionEleve; }
  const TypeEtatCase& SuppressionOption() const { return FSuppressionOption; }
  const TypeEtatCase& SuppressionService() const { return FSuppressionService; }
  const TypeEtatCase& SuppressionSousService() const { return FSuppressionSousService; }
  const TypeEtatCase& Historique() const { return FHistorique; }

 private:
  static app::TypeOptionsNettoyage& Options() { return app::TOptionsNettoyage::Courantes(); }

  core::TDateTime FDate = 0;
  TypeEtatCase FSuppressionEleve, FSuppressionOption, FSuppressionService, FSuppressionSousService, FHistorique;
};

// The dialog's answer without a screen: the question goes through the message
// routine (headless: journalled, answered by the closing key, which cancels);
// true only for OK. The options are left as they are.
bool ConfirmerNettoyageSansEcran();

}  // namespace desktop::rules

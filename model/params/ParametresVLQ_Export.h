#pragma once
// Two options of the export of averages. Both setters follow the
// parameter-set rule; the set never notifies.
#include "objectdb/ParametresBase.h"

namespace model::params {

enum class TypeOptionExportMMNonCalculees : core::Byte { PasDExport, ExportObligatoire, ExportSouple };
inline constexpr core::Cardinal kDerniereOptionExportMMNonCalculees =
    static_cast<core::Cardinal>(TypeOptionExportMMNonCalculees::ExportSouple);

class TParametresExport : public objectdb::TParametresBase {
 public:
  enum : core::Integer { cOptionExportMMNonCalculees = 0, cOptionExportMMFacultative = 1 };

  core::String NomClasse() const override { return u"TParametresExport"; }
  void Initialiser() override;
  // A received ordinal that names no option is ignored.
  void TraiterCommandeModification(core::Integer AIdentifiantMethode,
                                   core::TDictionnaireParametres& AParametres) override;

  void SetOptionExportMMNonCalculees(TypeOptionExportMMNonCalculees AValeur);
  void SetOptionExportMMFacultative(bool AValeur);

  TypeOptionExportMMNonCalculees OptionExportMMNonCalculees() const { return FOptionExportMMNonCalculees; }
  bool OptionExportMMFacultative() const { return FOptionExportMMFacultative; }

 private:
  TypeOptionExportMMNonCalculees FOptionExportMMNonCalculees = TypeOptionExportMMNonCalculees::PasDExport;
  bool FOptionExportMMFacultative = false;
};

}  // namespace model::params

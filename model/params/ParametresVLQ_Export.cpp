#include "model/params/ParametresVLQ_Export.h"

#include "model/params/ModificationParametres.h"

namespace model::params {

using core::Cardinal;
using core::Integer;
using core::TCustomParametres;
using core::TDictionnaireParametres;

void TParametresExport::Initialiser() {
  FOptionExportMMNonCalculees = TypeOptionExportMMNonCalculees::PasDExport;
  FOptionExportMMFacultative = false;
}

void TParametresExport::SetOptionExportMMNonCalculees(TypeOptionExportMMNonCalculees AValeur) {
  ModifierParametre(*this, FOptionExportMMNonCalculees, AValeur, cOptionExportMMNonCalculees, [&] {
    return TCustomParametres{MakeCardinal(static_cast<Cardinal>(FOptionExportMMNonCalculees))};
  });
}

void TParametresExport::SetOptionExportMMFacultative(bool AValeur) {
  ModifierParametre(*this, FOptionExportMMFacultative, AValeur, cOptionExportMMFacultative,
                    [&] { return TCustomParametres{MakeBoolean(FOptionExportMMFacultative)}; });
}

void TParametresExport::TraiterCommandeModification(Integer AIdentifiantMethode,
                                                    TDictionnaireParametres& AParametres) {
  const TDictionnaireParametres& p = AParametres;
  switch (AIdentifiantMethode) {
    case cOptionExportMMNonCalculees: {
      const Cardinal o = p.GetCardinal(u"");
      if (o > kDerniereOptionExportMMNonCalculees) return;
      return SetOptionExportMMNonCalculees(static_cast<TypeOptionExportMMNonCalculees>(o));
    }
    case cOptionExportMMFacultative:
      return SetOptionExportMMFacultative(p.GetBoolean(u""));
    default:
      return;
  }
}

}  // namespace model::params

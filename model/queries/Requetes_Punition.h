#pragma once
// What a punishment session's postponement holds, asked by the session:
// each answer is the postponement's value, 0 when the session or the
// postponement it designates is missing. Holds the tables, owns none.
#include "core/Types.h"
#include "model/schoollife/TableVlq_ProgrammationPunition.h"
#include "objectdb/BaseXi.h"

namespace model::queries {

using core::Cardinal;
using core::TDateTime;

class TRequetesPunition : public objectdb::TRequetesXi {
 public:
  TRequetesPunition(model::schoollife::TXiPunition* AXiPunition,
                    model::schoollife::TXiProgrammationPunition* AXiProgrammationPunition,
                    model::schoollife::TXiReportPunition* AXiReportPunition)
      : FXiPunition(AXiPunition),
        FXiProgrammationPunition(AXiProgrammationPunition),
        FXiReportPunition(AXiReportPunition) {}

  TDateTime DateReportDeProgrammationPunitionNumero(Cardinal ANumeroProgrammationPunition) const {
    return DuReport(ANumeroProgrammationPunition, &model::schoollife::TypeReportPunition::DateReport);
  }
  Cardinal PlaceReportDeProgrammationPunitionNumero(Cardinal ANumeroProgrammationPunition) const {
    return DuReport(ANumeroProgrammationPunition, &model::schoollife::TypeReportPunition::PlaceReport);
  }
  Cardinal NumeroLieuReportDeProgrammationPunitionNumero(Cardinal ANumeroProgrammationPunition) const {
    return DuReport(ANumeroProgrammationPunition, &model::schoollife::TypeReportPunition::NumeroLieuDossier);
  }
  Cardinal NumeroProfesseurReportDeProgrammationPunitionNumero(Cardinal ANumeroProgrammationPunition) const {
    return DuReport(ANumeroProgrammationPunition,
                    &model::schoollife::TypeReportPunition::NumeroProfesseurSurveillant);
  }
  Cardinal NumeroPersonnelReportDeProgrammationPunitionNumero(Cardinal ANumeroProgrammationPunition) const {
    return DuReport(ANumeroProgrammationPunition, &model::schoollife::TypeReportPunition::NumeroPersonnelSurveillant);
  }

 private:
  template <class F>
  F DuReport(Cardinal ANumeroProgrammationPunition, F model::schoollife::TypeReportPunition::*AChamp) const {
    const model::schoollife::TypeProgrammationPunition* p = FXiProgrammationPunition->Lire(ANumeroProgrammationPunition);
    const model::schoollife::TypeReportPunition* r = p ? FXiReportPunition->Lire(p->NumeroReportPunition) : nullptr;
    return r ? r->*AChamp : F{};
  }

  model::schoollife::TXiPunition* FXiPunition;                            // not owned
  model::schoollife::TXiProgrammationPunition* FXiProgrammationPunition;  // not owned
  model::schoollife::TXiReportPunition* FXiReportPunition;                // not owned
};

}  // namespace model::queries

#pragma once
// The past-year teachers: a name, a first name and a civility kept for the
// history rows of a deleted teacher. The teacher service creates them when
// it deletes a teacher and deletes them when it hands their history back;
// a second one of the same name and first name is refused by the table.
// Neither operation opens a transaction: each joins its caller's.
#include "services/shared/LignesContratsQdr.h"

namespace services::shared {

class TServiceProfesseurHistorique : public TServiceMarvixDe<mc::IServiceProfesseurHistorique> {
 public:
  using TServiceMarvixDe<mc::IServiceProfesseurHistorique>::TServiceDe;
  model::shared::TXiProfesseurHistorique& Table() const { return *BaseQdr(FBaseXiQDR).XiProfesseurHistorique(); }

  [[nodiscard]] TRef<core::IResultat> Creer(const String& ANom, const String& APrenom, Cardinal ANumeroCivilite,
                                            Cardinal& ANumeroCree) override;
  // Refused while a history row still names it.
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal ANumeroProfesseurHistorique) override;
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray& ATableauProfesseursHistoriques,
                                                       TypeOptionOperationTableau AOption) override;
};

}  // namespace services::shared

#pragma once
// The national disciplines of the import.
#include "services/shared/ServicesGEP.h"

namespace services::shared {

class TServiceDisciplineGEP : public TServiceMarvixDe<mc::IServiceDisciplineGEP> {
 public:
  using TServiceMarvixDe<mc::IServiceDisciplineGEP>::TServiceDe;
  ms::TXiDisciplineGEP& Table() const { return *BaseQdr(FBaseXiQDR).XiDisciplineGEP(); }

  void CreerSurModele(const mc::TypeDisciplineGEP& ADisciplineGEP, Cardinal& ANumeroCree) override;
  // The name is cut to 5 characters.
  void Creer(const String& ANom, Cardinal& ANumeroCree) override;
  void ModifierLibelle(Cardinal ANumeroDisciplineGEP, const String& ALibelle) override;
};

}  // namespace services::shared

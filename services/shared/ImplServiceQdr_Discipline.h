#pragma once
// The teaching disciplines' service. Deleting a discipline first gives its
// teachers (taught and recruited in it) no discipline through the teacher
// service and removes its inspector links; the clean-up deletes, in name
// order, every discipline that may go and that nothing uses. The contract
// registers only when the list holds none yet; the local-only interface,
// which the web server's base also publishes to its remote list, always.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

using core::String;
using core::TRef;
namespace mc = model::contracts;

// Reached only in this process.
struct IServiceDisciplineLocal : virtual core::IInterface {
  static constexpr TGUID IID = mc::kGuidServiceDisciplineLocal;
  // The table lets the row go, and no teacher nor inspector link uses it.
  virtual bool EstSupprimableEtInutilisee(Cardinal ANumeroDiscipline) = 0;
};

class TServiceDiscipline : public TServiceMarvixDe<mc::IServiceDiscipline>, public virtual IServiceDisciplineLocal {
 public:
  using TServiceMarvixDe<mc::IServiceDiscipline>::TServiceDe;
  using TOption = objectdb::TypeOptionOperationTableau;

  [[nodiscard]] TRef<core::IResultat> CreerSurModele(const mc::TypeDiscipline& ADiscipline, Cardinal& ANumeroCree) override;
  // The name is cut to 8 characters, the label to 15.
  [[nodiscard]] TRef<core::IResultat> Creer(const String& ANom, const String& ALibelle, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> ModifierNom(Cardinal ANumeroDiscipline, const String& ANom) override;
  // A national discipline that does not exist is refused (0 is none).
  [[nodiscard]] TRef<core::IResultat> ModifierDisciplineGEP(Cardinal ANumeroDiscipline, Cardinal ANumeroDisciplineGEP) override;
  [[nodiscard]] TRef<core::IResultat> ModifierDisciplineGEPTableau(const core::TCardinalDynArray& ATableauDisciplines,
                                                                   Cardinal ANumeroDisciplineGEP, TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierLibelle(Cardinal ANumeroDiscipline, const String& ALibelle) override;
  // The others are skipped, not counted.
  [[nodiscard]] TRef<core::IResultat> SupprimerNonUtilisees(TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal ANumeroDiscipline) override;
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray& ATableauDisciplines, TOption AOption) override;
  bool EstSupprimableEtInutilisee(Cardinal ANumeroDiscipline) override;

 protected:
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;
};

}  // namespace services::shared

#pragma once
// The levels' service. The seven built-in levels refuse a new label and the
// deletion; their text and its publication may change. Deleting a level
// gives its classes level 0 and removes its meta-subject, orientation and
// period links, annual appraisals, history rows and teacher links through
// their services, all in one transaction. The array deletion records only
// refusals that carry a result; any other exception (a missing row) ends it
// at once and goes on unchanged.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

using core::String;
using core::TRef;
namespace mc = model::contracts;

class TServiceNiveau : public TServiceMarvixDe<mc::IServiceNiveau> {
 public:
  using TServiceMarvixDe<mc::IServiceNiveau>::TServiceDe;

  [[nodiscard]] TRef<core::IResultat> CreerSurModele(const mc::TypeNiveau& ANiveau, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> Creer(const String& ALibelle, Cardinal& ANumeroCree) override;
  // No modifiability check; the stored Ident is kept.
  [[nodiscard]] TRef<core::IResultat> Modifier(Cardinal ANumeroNiveau, const mc::TypeNiveau& ANiveau) override;
  [[nodiscard]] TRef<core::IResultat> ModifierLibelle(Cardinal ANumeroNiveau, const String& ALibelle) override;
  [[nodiscard]] TRef<core::IResultat> ModifierTexteInformatif(Cardinal ANumeroNiveau, const String& ATexteInformatif) override;
  [[nodiscard]] TRef<core::IResultat> ModifierPublierTexteInformatif(Cardinal ANumeroNiveau, bool APublierTexteInformatif) override;
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal ANumeroNiveau) override;
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray& ATableauNiveaux,
                                                       objectdb::TypeOptionOperationTableau AOption) override;
};

}  // namespace services::shared

#pragma once
// The meta-subjects' service. Built-in meta-subjects refuse the changes
// that check (the label, a whole record unless forced) and the deletion;
// their colour and pillar may always change. Labels are cut to 30
// characters, long labels to 50. A deletion first checks, inside its
// transaction, then moves the meta-subject's subjects to none and removes
// its history rows, level links, annual appraisals, exam links, teacher
// links and student links through their services; any exception undoes it
// all.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

using core::String;
using core::TRef;
namespace mc = model::contracts;

class TServiceMetaMatiere : public TServiceMarvixDe<mc::IServiceMetaMatiere> {
 public:
  using TServiceMarvixDe<mc::IServiceMetaMatiere>::TServiceDe;

  [[nodiscard]] TRef<core::IResultat> CreerSurModele(const mc::TypeMetaMatiere& AMetaMatiere, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> Creer(const String& ALibelle, const String& ALibelleLong, Cardinal ANumeroPilierDeCompetence,
                                            Cardinal& ANumeroCree) override;
  // The stored Ident is kept.
  [[nodiscard]] TRef<core::IResultat> Modifier(Cardinal ANumeroMetaMatiere, const mc::TypeMetaMatiere& AMetaMatiere,
                                               bool AForcerModification) override;
  [[nodiscard]] TRef<core::IResultat> ModifierLibelle(Cardinal ANumeroMetaMatiere, const String& ALibelle) override;
  [[nodiscard]] TRef<core::IResultat> ModifierCouleur(Cardinal ANumeroMetaMatiere, core::Integer ACouleur) override;
  [[nodiscard]] TRef<core::IResultat> ModifierCouleurTableau(const core::TCardinalDynArray& ATableauMetaMatieres,
                                                             core::Integer ACouleur,
                                                             objectdb::TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierPilierDeCompetence(Cardinal ANumeroMetaMatiere,
                                                                 Cardinal ANumeroPilierDeCompetence) override;
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal ANumeroMetaMatiere) override;
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray& ATableauMetaMatieres,
                                                       objectdb::TypeOptionOperationTableau AOption) override;
};

}  // namespace services::shared

#pragma once
// The towns. A town is created only with a name; deleting one first takes
// it off its contact rows through the contact service of the base's list,
// in one transaction. The contract registers only when the list holds none
// yet (the web server keeps the database server's proxy); the local-only
// interface always.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

// Reached only in this process.
struct IServiceVilleLocal : virtual core::IInterface {
  static constexpr TGUID IID = mc::kGuidServiceVilleLocal;
  // The people and establishments in the town; the first four counts are
  // always 0. True when the table lets the town go.
  virtual bool CompterReferencesVille(Cardinal ANumeroVille, Cardinal& ANombre1, Cardinal& ANombre2,
                                      Cardinal& ANombre3, Cardinal& ANombre4, Cardinal& ANombreResponsables,
                                      Cardinal& ANombreProfesseurs, Cardinal& ANombrePersonnels,
                                      Cardinal& ANombreInspecteurs, Cardinal& ANombreEtablissements) = 0;
};

class TServiceVille : public TServiceMarvixDe<mc::IServiceVille>, public virtual IServiceVilleLocal {
 public:
  using TServiceMarvixDe<mc::IServiceVille>::TServiceDe;

  // An empty name: "Modification impossible".
  void CreerSurModele(const mc::TypeVille& AVille, Cardinal& ANumeroCree) override;
  void Creer(const core::String& ALibelle, Cardinal ANumeroDepartement, Cardinal& ANumeroCree) override;
  // Any name, the empty one included.
  void ModifierLibelle(Cardinal ANumeroVille, const core::String& ALibelle) override;
  void ModifierDepartement(Cardinal ANumeroVille, Cardinal ANumeroDepartement) override;
  void ModifierCodeCommuneInsee(Cardinal ANumeroVille, const core::String& ACodeCommuneInsee) override;
  void Supprimer(Cardinal ANumeroVille) override;
  bool CompterReferencesVille(Cardinal ANumeroVille, Cardinal& ANombre1, Cardinal& ANombre2, Cardinal& ANombre3,
                              Cardinal& ANombre4, Cardinal& ANombreResponsables, Cardinal& ANombreProfesseurs,
                              Cardinal& ANombrePersonnels, Cardinal& ANombreInspecteurs,
                              Cardinal& ANombreEtablissements) override;

 protected:
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;
};

}  // namespace services::shared

#pragma once
// The teacher rights profiles' service. A new profile gets the teacher
// space's tab publication settings brought up to date through the hook
// below; deleting a profile first moves its teachers to the built-in
// profile 1 through the teacher service.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

using core::String;
using core::TRef;
namespace mc = model::contracts;

// The web client's publication settings live above the services: the layer
// that owns them registers this hook in the extension registry under its
// IID. Without one, a new profile changes no publication setting.
struct IInitialisationOngletsProfesseur : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{97904A93-ADC1-41F3-ADFC-554474155931}");
  // Each tab of the teacher space the profile may not use is marked
  // unpublished for it, the others published.
  virtual void InitialiserNonPublieOngletsProfesseur(Cardinal ANumeroProfil) = 0;
};

class TServiceAutorisationProfesseur : public TServiceMarvixDe<mc::IServiceAutorisationProfesseur> {
 public:
  using TServiceMarvixDe<mc::IServiceAutorisationProfesseur>::TServiceDe;

  // Then the hook, when registered, with the new profile's number.
  [[nodiscard]] TRef<core::IResultat> CreerSurModele(const mc::TypeAutorisationProfesseur& AAutorisationProfesseur,
                                                     Cardinal& ANumeroCree) override;
  // No check, the record written as given, Ident included.
  [[nodiscard]] TRef<core::IResultat> ModifierSurModele(Cardinal ANumeroAutorisationProfesseur,
                                                        const mc::TypeAutorisationProfesseur& AAutorisationProfesseur) override;
  [[nodiscard]] TRef<core::IResultat> ModifierLibelle(Cardinal ANumeroAutorisationProfesseur, const String& ALibelle) override;
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal ANumeroAutorisationProfesseur) override;
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray& ATableauAutorisationsProfesseur,
                                                       objectdb::TypeOptionOperationTableau AOption) override;
};

}  // namespace services::shared

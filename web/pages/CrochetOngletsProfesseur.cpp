#include "web/pages/CrochetOngletsProfesseur.h"

#include "core/DictionnaireExtensions.h"
#include "web/pages/ContexteAppel.h"
#include "web/pages/VlqHttpDonneesDivers.h"
#include "services/shared/ImplServiceQdr_AutorisationProfesseur.h"

namespace web::pages {

namespace {

using services::shared::IInitialisationOngletsProfesseur;

class TInitialisationOngletsProfesseur : public core::TObjetInterfacable, public virtual IInitialisationOngletsProfesseur {
 public:
  TInitialisationOngletsProfesseur() : core::TObjetInterfacable(true) {}
  // Called by the profiles' service, outside any page's call: the served base.
  void InitialiserNonPublieOngletsProfesseur(core::Cardinal ANumeroProfil) override {
    TVlqHttpDivers::InitialiserNonPublieOngletsProfesseur(BaseServie(), ANumeroProfil);
  }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<IInitialisationOngletsProfesseur>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

}  // namespace

std::vector<core::TGUID> EnregistrerInitialisationOngletsProfesseur(core::IPersistanceParametresApplicatif&) {
  const auto crochet = core::CreerRef<TInitialisationOngletsProfesseur>();
  core::TSingletonDictionnaireExtensions::AjouterExtension(IInitialisationOngletsProfesseur::IID,
                                                          static_cast<IInitialisationOngletsProfesseur*>(crochet.Get()));
  return {IInitialisationOngletsProfesseur::IID};
}

}  // namespace web::pages

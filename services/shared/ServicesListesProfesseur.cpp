#include "services/shared/ServicesListesProfesseur.h"

#include "services/shared/CascadesQdr.h"

namespace services::shared {

void CascadeProfesseurs(const objectdb::TListeProxiesServicesInvocables& AListe, const core::TCardinalDynArray& AProfesseurs,
                        const std::function<TRef<core::IResultat>(mc::IServiceProfesseur&)>& AAppel) {
  Cascade<mc::IServiceProfesseur>(AListe, AProfesseurs, [&](mc::IServiceProfesseur& p, const TCardinalDynArray&) {
    const TRef<core::IResultat> r = AAppel(p);
    if (r && r->GetEstUneErreur()) r->DeclencherException();
  });
}

}  // namespace services::shared

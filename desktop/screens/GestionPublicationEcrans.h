#pragma once
// The publication manager as the settings screens reach it: from the
// extension registry at each screen's creation.
#include "core/DictionnaireExtensions.h"
#include "linkmanager/AdminGestionPublicationServeurHttp.h"

namespace desktop::screens {

inline core::TRef<linkmanager::IGestionPublicationServeurHttp> ObtenirGestionPublication() {
  return linkmanager::GestionPublication(
      core::TSingletonDictionnaireExtensions::GetExtension<webserver::IGestionPublicationServeurHttp>(
          webserver::IGestionPublicationServeurHttp::IID)
          .Get());
}

}  // namespace desktop::screens

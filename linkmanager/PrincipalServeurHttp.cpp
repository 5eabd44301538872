#include "linkmanager/PrincipalServeurHttp.h"

namespace linkmanager {

bool TInformationConnexion::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<IInformationConnexion>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

}  // namespace linkmanager

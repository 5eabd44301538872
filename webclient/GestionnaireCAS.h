#pragma once
// The CAS relay manager as the other parts of the web client reach it: one
// instance, registered in the extension registry under IGestionnaireCAS::IID
// once the ENT and CAS settings are. Only the operations used so far are
// declared; the manager owns both journals and hands them out uncounted.
#include "core/ObjetInterfacable.h"
#include "webserver/JournauxHttp.h"

namespace webclient {

struct IGestionnaireCAS : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{9ADEAF1C-261A-4445-B392-E5DFE41FFBB7}");
  // The activity journal ("EvenementCAS"), owned by the manager.
  virtual webserver::IAdministrationJournal* GetTraceActivite() = 0;
  // The identity-federation journal ("FederationIdentite_CAS"), owned by the manager.
  virtual webserver::IAdministrationJournal* GetTraceFederationIdentite() = 0;
};

// The registered manager, nil when none.
core::TRef<IGestionnaireCAS> ObtenirGestionnaireCAS();

}  // namespace webclient

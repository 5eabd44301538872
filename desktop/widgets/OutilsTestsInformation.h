#pragma once
// The application's names as the shell registers them, for the desktop
// tests: "Serveur", and "Serveur HTTP" in the messages' titles.
#include "core/InterfacesApplication.h"
#include "core/ObjetInterfacable.h"

namespace desktop::widgets::tests {

class TInformationEssai : public core::TObjetInterfacable, public virtual core::IInformationApplication {
 public:
  core::TypeVersion GetVersion() override { return {}; }
  core::String GetVersionEnChaine(core::Integer) override { return {}; }
  core::String GetNomApplication() override { return u"Serveur"; }
  core::String GetNomApplicationMessages() override { return u"Serveur HTTP"; }
  core::String GetNomLogiciel() override { return {}; }
  core::String GetIdentifiantMiseAJour() override { return {}; }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<core::IInformationApplication>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

}  // namespace desktop::widgets::tests

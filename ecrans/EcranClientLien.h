#pragma once
// The server choice screen over the application's running link: made
// through the registered factory (InstallerEcranClient) over the link's
// client connection, and shown or hidden as the link's state goes
// (linkmanager::TSuiviEcranClient), looked at after each of the link's
// idle steps. The main window gives way to it: hidden while it shows, back
// once it hides. Made once the link runs; destroyed before it stops.
#include <functional>
#include <memory>

#include "linkmanager/ControleurEcranClient.h"

namespace app {
class TApplicationServeurHttp;
}

namespace ecrans {

class TEcranClientLien {
 public:
  // ASurAffichage(shown) runs when the screen shows or hides (the main
  // window's side), once at creation too.
  TEcranClientLien(app::TApplicationServeurHttp& AApplication, std::function<void(bool AMontre)> ASurAffichage = {});
  ~TEcranClientLien();
  TEcranClientLien(const TEcranClientLien&) = delete;
  TEcranClientLien& operator=(const TEcranClientLien&) = delete;

  // None without a factory or without a link.
  linkmanager::IAffichageEcranClient* Affichage() const { return FEcran.get(); }
  // The screen as the link's current state wants it.
  void Suivre();
  bool Montre() const { return FSuivi && FSuivi->Montre(); }

 private:
  void Creer(app::TApplicationServeurHttp& AApplication);

  std::unique_ptr<linkmanager::IAffichageEcranClient> FEcran;
  std::unique_ptr<linkmanager::TSuiviEcranClient> FSuivi;
  std::function<void(bool)> FSurAffichage;
  std::shared_ptr<TEcranClientLien*> FVivant;
};

}  // namespace ecrans

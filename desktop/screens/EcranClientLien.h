#pragma once
// The server choice screen over the application's running link: made
// through the registered factory (InstallerEcranClient) over the link's
// client connection, and shown or hidden as the link's state goes
// (linkmanager::TSuiviEcranClient), looked at after each of the link's
// idle steps. The main window gives way to it: hidden while it shows, back
// once it hides. The window itself is made the first time it shows (a
// server given on the command line may never need it). Made once the link
// runs; destroyed before it stops.
#include <functional>
#include <memory>

#include "linkmanager/ControleurEcranClient.h"

namespace app {
class TApplicationServeurHttp;
}

namespace desktop::screens {

class TEcranClientLien : private linkmanager::IAffichageEcranClient {
 public:
  // ASurAffichage(shown) runs when the screen shows or hides (the main
  // window's side), once at creation too.
  TEcranClientLien(app::TApplicationServeurHttp& AApplication, std::function<void(bool AMontre)> ASurAffichage = {});
  ~TEcranClientLien() override;
  TEcranClientLien(const TEcranClientLien&) = delete;
  TEcranClientLien& operator=(const TEcranClientLien&) = delete;

  // None until first shown, or without a factory or a link.
  linkmanager::IAffichageEcranClient* Affichage() const { return FEcran.get(); }
  // The screen as the link's current state wants it.
  void Suivre();
  // The link's step of a lost link, which leaves that state at once: the
  // screen as that state wants it.
  void SuivreDeconnexion();
  bool Montre() const { return FSuivi && FSuivi->Montre(); }

 private:
  void Creer(app::TApplicationServeurHttp& AApplication);
  void Appliquer(linkmanager::TypeEtatVelmareServeurHttp AEtat);
  // What the link's states ask of the screen, made at the first showing.
  void Montrer() override;
  void Cacher() override;
  linkmanager::IEcranClient* Ecran() override;

  linkmanager::TEnvironnementEcranClient FEnvironnement;
  std::unique_ptr<linkmanager::IAffichageEcranClient> FEcran;
  std::unique_ptr<linkmanager::TSuiviEcranClient> FSuivi;
  std::function<void(bool)> FSurAffichage;
  std::shared_ptr<TEcranClientLien*> FVivant;
};

}  // namespace desktop::screens

#pragma once
// The application object of the interactive program: the web server's
// application, with the desktop's start-up hooks, the main window created
// first and shown at the end of start-up, and Qt's event loop driving the
// main thread with the program's loop inside it.
#include <functional>
#include <memory>

#include "app/Application.h"

namespace desktop::widgets {
class TBoucleBureau;
}
namespace desktop::screens {
class TEcranLicence;
class TFicheServeurHttp;
class TEcranClientLien;
}

namespace programs::interactif {

// A display to open windows on: DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM set.
bool AffichageDisponible();

class TApplicationInteractive : public app::TApplicationServeurHttp {
 public:
  TApplicationInteractive(app::TypeEnvironnementApplication AEnvironnement, app::TCmdLine ALigne,
                          platform::BoucleEvenements& ABoucle, app::TypeFabriqueServeurHttp AFabriqueServeurHttp);
  ~TApplicationInteractive() override;

  void Initialize() override;
  void LancerApplication() override;
  void Run() override;
  void Finalize() override;

  desktop::screens::TFicheServeurHttp* FicheServeurHttp() const { return FFiche.get(); }
  desktop::screens::TEcranLicence* EcranLicence() const { return FEcranLicence.get(); }

 private:
  // The login screen, one for the process, shown and hidden by the link;
  // null until the link first shows it.
  void InstallerEcranLicence();
  std::unique_ptr<desktop::screens::TEcranLicence> FEcranLicence;
  std::unique_ptr<desktop::widgets::TBoucleBureau> FBoucleBureau;
  std::unique_ptr<desktop::screens::TFicheServeurHttp> FFiche;
  // The server choice screen, as the link's state shows and hides it.
  std::unique_ptr<desktop::screens::TEcranClientLien> FEcranClient;
  std::function<void()> FTerminerEcranClientAvant;
};

}  // namespace programs::interactif

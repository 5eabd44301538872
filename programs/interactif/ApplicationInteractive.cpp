#include "programs/interactif/ApplicationInteractive.h"

#include <QApplication>
#include <cstdlib>

#include "app/Journaux.h"
#include "desktop/print/CommandesImpression.h"
#include "desktop/widgets/BoucleBureau.h"
#include "desktop/widgets/GestionSkin.h"
#include "desktop/widgets/InstallationBureau.h"
#include "desktop/widgets/KxEcranPatience.h"
#include "desktop/widgets/KxFrame.h"
#include "core/DictionnaireExtensions.h"
#include "core/Progression.h"
#include "desktop/screens/AdministrationAuthentification.h"
#include "desktop/screens/EcranClient.h"
#include "desktop/screens/EcranClientLien.h"
#include "desktop/screens/FicheServeurHttp.h"
#include "desktop/screens/EcranLicence.h"
#include "desktop/screens/IHMGestionFichierAppGraphique.h"
#include "linkmanager/InstallationLien.h"
#include "linkmanager/PrincipalServeurHttp.h"
#include "platform/BoucleEvenements.h"
#include "serverlink/KxClientServeur.h"

namespace programs::interactif {

namespace {

bool Defini(const char* AVariable) {
  const char* v = std::getenv(AVariable);
  return v && *v;
}

// The client link to the database server, when the link has one.
serverlink::TKxClientDonnees* ClientLien() {
  const auto gestion =
      core::TSingletonDictionnaireExtensions::GetExtension<linkmanager::IGestionClient>(linkmanager::IGestionClient::IID);
  return gestion ? gestion->GetClient() : nullptr;
}

std::optional<desktop::screens::TypeConnexionService> ConnexionCourante() {
  if (!ClientLien()) return std::nullopt;
  const auto info = core::TSingletonDictionnaireExtensions::GetExtension<linkmanager::IInformationConnexion>(
      linkmanager::IInformationConnexion::IID);
  if (!info) return std::nullopt;
  return desktop::screens::TypeConnexionService{info->GetAdresseServeur(), info->GetPortServeur(), info->GetMotDePasseEtendu()};
}

}  // namespace

bool AffichageDisponible() { return Defini("DISPLAY") || Defini("WAYLAND_DISPLAY") || Defini("QT_QPA_PLATFORM"); }

TApplicationInteractive::TApplicationInteractive(app::TypeEnvironnementApplication AEnvironnement, app::TCmdLine ALigne,
                                                 platform::BoucleEvenements& ABoucle,
                                                 app::TypeFabriqueServeurHttp AFabriqueServeurHttp)
    : app::TApplicationServeurHttp(std::move(AEnvironnement), std::move(ALigne), ABoucle, std::move(AFabriqueServeurHttp)) {}

TApplicationInteractive::~TApplicationInteractive() = default;

void TApplicationInteractive::Initialize() {
  app::TApplicationServeurHttp::Initialize();
  FBoucleBureau = std::make_unique<desktop::widgets::TBoucleBureau>(Boucle());
  desktop::widgets::InstallerGestionSkin();
  Etape(u"gestionnaire de skins enregistr\u00E9");
  desktop::widgets::InstallerBureau();
  // The application's messages show in a waiting screen of their own.
  FAfficheurMessage = [](core::StringView ATitre, core::StringView ATexte) {
    desktop::widgets::AfficherMessageApplication(
        QString::fromUtf16(ATitre.data(), static_cast<qsizetype>(ATitre.size())),
        QString::fromUtf16(ATexte.data(), static_cast<qsizetype>(ATexte.size())));
  };
  Etape(u"aide, messages et dialogues de fichiers install\u00E9s");
  desktop::screens::InstallerAuthentificationSuperUtilisateur();
  Etape(u"authentification du superviseur install\u00E9e");
  // The file manager's forms: the hidden global form and its dialogs, the
  // cleaning dialog.
  desktop::screens::InstallerGestionFichierBureau();
  Etape(u"formes du gestionnaire de fichiers install\u00E9es");
  // The server choice screen: made once the link runs; closing it ends the program.
  InstallerEcranClient();
  FTerminerEcranClientAvant = desktop::screens::TEcranClient::TerminerApplication();
  desktop::screens::TEcranClient::TerminerApplication() = [this] { Terminate(); };
}

void TApplicationInteractive::LancerApplication() {
  app::TApplicationServeurHttp::LancerApplication();
  // A settings file that could not be read was put aside: the user is told
  // before the program goes on with the defaults.
  if (const core::String m = MessageParametresIllisibles(); !m.empty()) AfficherMessage(u"Param\u00E8tres", m);
  // The forms are created under the progress window, released once shown.
  Etape(u"Chargement en cours ...");
  core::TRef<core::IProgression> chargement = core::CreerProgression(u"Chargement en cours ...");
  chargement->Afficher();
  desktop::screens::TypeContexteFicheServeurHttp contexte;
  contexte.Application = this;
  contexte.LienActif = [] {
    auto* client = ClientLien();
    return client && client->Actif();
  };
  contexte.ConnexionCourante = ConnexionCourante;
  contexte.AjouterMenuImpression = desktop::print::AjouterMenuImpression;
  FFiche = std::make_unique<desktop::screens::TFicheServeurHttp>(std::move(contexte));
  // The reference window that closing the program's windows spares.
  desktop::widgets::DefinirFenetrePrincipale(FFiche.get());
  Etape(u"fen\u00EAtre principale cr\u00E9\u00E9e");
  InstallerEcranLicence();
  auto& fenetre = linkmanager::FenetrePrincipaleLien();
  fenetre.SetNomBase = [this](const core::String& ANom) {
    if (FFiche) FFiche->SetNomBase(QString::fromStdU16String(ANom));
  };
  fenetre.Rafraichir = [this] {
    if (FFiche) FFiche->Actualiser();
  };
  // The main window is the reference, which stays.
  fenetre.FermerFenetresOuvertes = [] { desktop::screens::FermerFenetresOuvertes(); };
  fenetre.MontrerEcranClient = [this] {
    if (FEcranClient) FEcranClient->SuivreDeconnexion();
  };
  chargement = {};
  // The main window gives way to the server choice screen while it shows.
  FEcranClient = std::make_unique<desktop::screens::TEcranClientLien>(*this, [this](bool AEcranMontre) {
    FFiche->setVisible(!AEcranMontre);
    if (!AEcranMontre) {
      FFiche->activateWindow();
      Etape(u"fen\u00EAtre principale affich\u00E9e");
    }
  });
}

void TApplicationInteractive::Run() {
  Etape(u"Run");
  if (UnSeulTour())
    FBoucleBureau->Traiter();
  else
    FBoucleBureau->Executer();
  Etape(u"fin de la boucle");
  if (FInvoquerServices) FInvoquerServices(app::TypeGenreServiceApplication::S_Defaut);
  if (FArreterServices) FArreterServices();
  Etape(u"services arr\u00EAt\u00E9s");
}

// The login screen, one for the process, bound to the client connection
// (or, were the link started later, when the link first shows it). It is
// made when the link first shows it: a start that never reaches the login
// does not pay for its skinned form.
void TApplicationInteractive::InstallerEcranLicence() {
  auto& fenetre = linkmanager::FenetrePrincipaleLien();
  fenetre.MontrerEcranLogin = [this] {
    if (!FEcranLicence) {
      FEcranLicence.reset(desktop::screens::CreerEcranLicence());
      Etape(u"\u00E9cran de connexion cr\u00E9\u00E9");
    }
    if (!FEcranLicence->GestionClient())
      FEcranLicence->SetGestionClient(core::TSingletonDictionnaireExtensions::GetExtension<linkmanager::IGestionClient>(
                                          linkmanager::IGestionClient::IID)
                                          .Get());
    // The main window stays shown but takes no command while the login runs.
    if (FFiche) FFiche->setEnabled(false);
    FEcranLicence->Montrer();
  };
  fenetre.CacherEcranLogin = [this] {
    if (FEcranLicence) FEcranLicence->hide();
    if (FFiche) FFiche->setEnabled(true);
  };
}

void TApplicationInteractive::Finalize() {
  linkmanager::FenetrePrincipaleLien() = {};
  FEcranClient.reset();
  if (FTerminerEcranClientAvant) desktop::screens::TEcranClient::TerminerApplication() = std::move(FTerminerEcranClientAvant);
  desktop::widgets::DefinirFenetrePrincipale(nullptr);
  FFiche.reset();
  if (FEcranLicence) FEcranLicence->SetGestionClient(nullptr);
  FEcranLicence.reset();
  app::TApplicationServeurHttp::Finalize();
  // After the shut-down's save, which may still ask through them.
  desktop::screens::DesinstallerGestionFichierBureau();
  FBoucleBureau.reset();
}

}  // namespace programs::interactif

#include "desktop/screens/EcranClientLien.h"

#include <filesystem>

#include "app/Application.h"
#include "app/InformationApplication.h"
#include "core/DictionnaireExtensions.h"
#include "core/ServicesApplication.h"
#include "linkmanager/EcnNetClient.h"
#include "platform/Fichiers.h"

namespace desktop::screens {

namespace {

template <class I>
core::TRef<I> Extension() {
  return core::TSingletonDictionnaireExtensions::GetExtension<I>(I::IID);
}

}  // namespace

TEcranClientLien::TEcranClientLien(app::TApplicationServeurHttp& A, std::function<void(bool)> ASurAffichage)
    : FSurAffichage(std::move(ASurAffichage)) {
  Creer(A);
  if (FSurAffichage) FSurAffichage(Montre());
}

void TEcranClientLien::Creer(app::TApplicationServeurHttp& A) {
  const auto& fabrique = linkmanager::FabriqueEcranClient();
  const auto gestion = Extension<linkmanager::IGestionClient>();
  if (!fabrique || !gestion) return;
  linkmanager::TEnvironnementEcranClient e;
  e.GestionClient = gestion.Get();  // the link outlives the screen
  // The shortcuts start this program (the environment's executable is the
  // service's headless one).
  std::error_code ec;
  e.CheminProgramme = platform::DepuisChemin(std::filesystem::read_symlink("/proc/self/exe", ec));
  e.TitreFenetre = [] { return app::TInformationApplicationJq::Str_Nom_Logiciel_Avec_Version(4, false, true, true); };
  // A new target: the connection forgets the exclusive mode it saw on the old one.
  e.EffacerModeExclusif = [] {
    if (auto* fiche = dynamic_cast<linkmanager::TFicheNetClient*>(Extension<linkmanager::IGestionClient>().Get()))
      fiche->EffacerModeExclusifEnCours();
  };
  e.LireLesParametresDuClient = [] {
    if (auto* fiche = dynamic_cast<linkmanager::TFicheNetClient*>(Extension<linkmanager::IGestionClient>().Get()))
      fiche->LireLesParametresDuClient();
  };
  FEnvironnement = std::move(e);
  const auto& c = A.Commande();
  linkmanager::IAffichageEcranClient& affichage = *this;
  FSuivi = std::make_unique<linkmanager::TSuiviEcranClient>(affichage, c.AdresseServeur && c.PortServeur);
  // After each of the link's steps; the link's stop drops the whole hook.
  FVivant = std::make_shared<TEcranClientLien*>(this);
  A.FOnIdleProc = [suite = std::move(A.FOnIdleProc), vivant = std::weak_ptr<TEcranClientLien*>(FVivant)] {
    if (suite) suite();
    if (const auto v = vivant.lock()) (*v)->Suivre();
  };
  if (const auto lien = Extension<linkmanager::IGestionServeurHttp>()) FSuivi->Suivre(lien->GetEtat());
}

TEcranClientLien::~TEcranClientLien() {
  FVivant.reset();
  FSuivi.reset();
  FEcran.reset();
}

void TEcranClientLien::Montrer() {
  if (!FEcran && linkmanager::FabriqueEcranClient())
    FEcran = linkmanager::FabriqueEcranClient()(FEnvironnement, core::GestionnaireEvenements());
  if (FEcran) FEcran->Montrer();
}

void TEcranClientLien::Cacher() {
  if (FEcran) FEcran->Cacher();
}

linkmanager::IEcranClient* TEcranClientLien::Ecran() { return FEcran ? FEcran->Ecran() : nullptr; }

void TEcranClientLien::Suivre() {
  if (!FSuivi) return;
  const auto gestion = Extension<linkmanager::IGestionServeurHttp>();
  if (!gestion) return;
  Appliquer(gestion->GetEtat());
}

void TEcranClientLien::SuivreDeconnexion() {
  if (FSuivi) Appliquer(linkmanager::TypeEtatVelmareServeurHttp::EPS_DeconnecteDuServeur);
}

void TEcranClientLien::Appliquer(linkmanager::TypeEtatVelmareServeurHttp AEtat) {
  const bool avant = FSuivi->Montre();
  FSuivi->Suivre(AEtat);
  if (FSuivi->Montre() != avant && FSurAffichage) FSurAffichage(FSuivi->Montre());
}

}  // namespace desktop::screens

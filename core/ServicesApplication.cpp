#include "core/ServicesApplication.h"

#include "platform/ContexteProcessus.h"

#include <array>
#include <typeinfo>
#include <vector>

#include "core/Resultat.h"

namespace core {

// ---------------------------------------------------------------------------
// The events manager, made on first demand and freed with the program's
// statics; afterwards the accessor answers nullptr.

namespace {
TMulticastEventsManager* gGestionnaire = nullptr;
bool gGestionnaireTermine = false;
struct TFinGestionnaire {
  ~TFinGestionnaire() {
    gGestionnaireTermine = true;
    Liberer(gGestionnaire);
    gGestionnaire = nullptr;
  }
} gFinGestionnaire;
}  // namespace

TMulticastEventsManager* GestionnaireEvenements() {
  // A reset frees the manager; the next demand makes a new one.
  static const platform::EnregistrementEtat enregistrement("core.GestionnaireEvenements", [] {
    Liberer(gGestionnaire);
    gGestionnaire = nullptr;
  });
  if (!gGestionnaire && !gGestionnaireTermine) gGestionnaire = Creer<TMulticastEventsManager>().release();
  return gGestionnaire;
}

// ---------------------------------------------------------------------------
// TServiceQuorvel

TServiceQuorvel::TServiceQuorvel(String ANom, TStockageDonnees* AStockageDonnees)
    : TObjetInterfacable(false), FNom(std::move(ANom)), FStockageDonnees(AStockageDonnees) {}

TServiceQuorvel::~TServiceQuorvel() {
  BeforeDestruction();
  SetServiceActif(false);
  // A service freed while registered must not stay in the registry.
  TServicesApplication::Enlever(this);
  LibererStockage();
}

void TServiceQuorvel::LibererStockage() {
  if (FStockageDonnees && FStockageDonnees->Proprietaire() == this) Liberer(FStockageDonnees);
  FStockageDonnees = nullptr;
}

void TServiceQuorvel::SetServiceActif(bool AValeur) {
  if (FServiceActif == AValeur) return;
  FServiceActif = AValeur;
  if (auto* g = GestionnaireEvenements()) g->Event<TActivationServiceEvent>().Invoke(this);
}

TRef<IErreur> TServiceQuorvel::Invoquer() {
  if (FInvocationEnCours) return {};
  FInvocationEnCours = true;
  TRef<IErreur> resultat;
  try {
    if (FStockageDonnees) FStockageDonnees->Nettoyer();
    resultat = Executer();
  } catch (...) {
    // The exception goes on to the main loop; the service runs again at the
    // next pass instead of staying locked out.
    FInvocationEnCours = false;
    throw;
  }
  if (resultat)
    if (auto* g = GestionnaireEvenements()) g->Event<TErreurServiceEvent>().Invoke(this, resultat.Get());
  FInvocationEnCours = false;
  if (FInvoquerUneSeuleFois) SetServiceActif(false);
  return resultat;
}

bool TServiceQuorvel::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  return Offrir<IServiceQuorvel>(this, AIID, AObjet) || TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

// ---------------------------------------------------------------------------
// TServiceObjets

TServiceObjets::TServiceObjets(String ANom, bool AOwnsObjects) : TServiceQuorvel(std::move(ANom), nullptr) {
  // The storage names this service as its owner, so it goes with it.
  SetStockageDonnees(Creer<TStockageObjets>(this, AOwnsObjects).release());
}

TServiceObjets::TServiceObjets(String ANom, TStockageDonnees* AStockageDonnees)
    : TServiceQuorvel(std::move(ANom), AStockageDonnees) {}

TListeObjets& TServiceObjets::Liste() { return *static_cast<TListeObjets*>(StockageDonnees()->GetDonnees()); }

bool TServiceObjets::Ajouter(TObject* AObjet) {
  auto& liste = Liste();
  if (liste.IndexOf(AObjet) >= 0) return false;
  liste.Add(AObjet);
  return true;
}

bool TServiceObjets::Enlever(TObject* AObjet) { return AObjet && Liste().Extract(AObjet) != nullptr; }

Integer TServiceObjets::Chercher(TObject* AObjet) { return Liste().IndexOf(AObjet); }

bool TServiceObjets::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  return Offrir<IServiceObjets>(this, AIID, AObjet) || TServiceQuorvel::GetInterfacePropre(AIID, AObjet);
}

// ---------------------------------------------------------------------------
// TServiceInterfaces

TServiceInterfaces::TServiceInterfaces(String ANom, TStockageDonnees* AStockageDonnees)
    : TServiceQuorvel(std::move(ANom), AStockageDonnees) {
  if (!AStockageDonnees) SetStockageDonnees(Creer<TStockageInterfaces>(this).release());
}

TListeInterfaces& TServiceInterfaces::Liste() {
  return *static_cast<TListeInterfaces*>(StockageDonnees()->GetDonnees());
}

bool TServiceInterfaces::Ajouter(IInterface* AInterface) {
  auto& liste = Liste();
  if (liste.IndexOf(AInterface) >= 0) return false;
  liste.Add(AInterface);
  return true;
}

bool TServiceInterfaces::Enlever(IInterface* AInterface) { return Liste().Remove(AInterface) >= 0; }

bool TServiceInterfaces::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  return Offrir<IServiceInterfaces>(this, AIID, AObjet) || TServiceQuorvel::GetInterfacePropre(AIID, AObjet);
}

// ---------------------------------------------------------------------------
// TServicesApplication

namespace {
using TListesServices = std::array<std::array<std::unique_ptr<TListeInterfaces>, 3>, 2>;
std::unique_ptr<TListesServices>& ListesGlobales() {
  static std::unique_ptr<TListesServices> listes;
  return listes;
}
TListesServices& Listes() {
  auto& l = ListesGlobales();
  if (!l) {
    l = std::make_unique<TListesServices>();
    for (auto& genre : *l)
      for (auto& liste : genre) liste = Creer<TListeInterfaces>();
    TClasseFinalisable::AjouterClasse<TServicesApplication>();
  }
  return *l;
}
TListeInterfaces& Liste(TServicesApplication::TypeGenreService g, TServicesApplication::TypePriorite p) {
  return *Listes()[static_cast<size_t>(g)][static_cast<size_t>(p)];
}
constexpr TServicesApplication::TypePriorite kPriorites[] = {
    TServicesApplication::TypePriorite::PS_1, TServicesApplication::TypePriorite::PS_2,
    TServicesApplication::TypePriorite::PS_3};
constexpr TServicesApplication::TypeGenreService kGenres[] = {TServicesApplication::TypeGenreService::S_Defaut,
                                                              TServicesApplication::TypeGenreService::S_OnIdle};
}  // namespace

bool TServicesApplication::Ajouter(IServiceQuorvel* AServiceQuorvel, TypeGenreService AGenreService,
                                   TypePriorite APriorite, bool AActiverService) {
  if (!AServiceQuorvel) return false;
  const TRef<IServiceQuorvel> garde(AServiceQuorvel);
  const bool etaitEnregistre = Enlever(AServiceQuorvel);
  Liste(AGenreService, APriorite).Add(AServiceQuorvel);
  if (AActiverService) AServiceQuorvel->SetServiceActif(true);
  return !etaitEnregistre;
}

bool TServicesApplication::Enlever(IServiceQuorvel* AServiceQuorvel) {
  auto& listes = ListesGlobales();
  if (!listes || !AServiceQuorvel) return false;
  bool trouve = false;
  for (auto g : kGenres)
    for (auto p : kPriorites)
      if (Liste(g, p).Remove(AServiceQuorvel) >= 0) {
        trouve = true;
        break;
      }
  return trouve;
}

bool TServicesApplication::EstEnregistre(IServiceQuorvel* AServiceQuorvel) {
  if (!ListesGlobales()) return false;
  for (auto g : kGenres)
    for (auto p : kPriorites)
      if (Liste(g, p).IndexOf(AServiceQuorvel) >= 0) return true;
  return false;
}

Integer TServicesApplication::NombreServices(TypeGenreService AGenreService, TypePriorite APriorite) {
  return ListesGlobales() ? Liste(AGenreService, APriorite).Count() : 0;
}

void TServicesApplication::Invoquer(TypeGenreService AGenreService) {
  for (auto p : kPriorites) {
    TListeInterfaces& liste = Liste(AGenreService, p);
    // The services present at the start of the list, held for the pass; one
    // that leaves the list meanwhile is not run, and none is skipped.
    std::vector<TRef<IServiceQuorvel>> services;
    services.reserve(static_cast<size_t>(liste.Count()));
    for (Integer i = 0; i < liste.Count(); ++i) {
      auto* s = dynamic_cast<IServiceQuorvel*>(liste[i]);
      if (!s) throw std::bad_cast();
      services.emplace_back(s);
    }
    for (const auto& service : services)
      if (liste.IndexOf(service.Get()) >= 0 && service->GetServiceActif())
        core::IgnorerResultat(service->Invoquer(), u"a service announces its own error through TErreurServiceEvent");
  }
}

void TServicesApplication::Arreter() {
  for (auto g : kGenres)
    for (auto p : kPriorites) {
      TListeInterfaces& liste = Liste(g, p);
      for (Integer i = 0; i < liste.Count(); ++i)
        if (auto* s = dynamic_cast<IServiceQuorvel*>(liste[i])) s->SetServiceActif(false);
    }
}

void TServicesApplication::Finaliser() {
  auto listes = std::move(ListesGlobales());
  ListesGlobales().reset();
}

}  // namespace core

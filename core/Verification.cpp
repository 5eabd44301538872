#include "core/Verification.h"

#include <atomic>

namespace core {
namespace {

const char16_t* const kNomsOptions[] = {u"OV_AvecCorrection", u"OV_ArretSurErreur", u"OV_AvecTrace",
                                        u"OV_AvecMessage", u"OV_InvocationManuelle"};

TypeOptionsVerification Intersection(const TypeOptionsVerification& a, const TypeOptionsVerification& b) {
  return a * b;
}

// Copies the run's stop flag back to the caller's options, also on an exception.
struct TRemonterArret {
  TOptionsVerification& FCourant;
  TOptionsVerification& FAppelant;
  ~TRemonterArret() { FAppelant.FStopperVerifications = FCourant.FStopperVerifications; }
};

TRef<IVerifiable> VerifiableDe(IInterface* AInterface) { return Interroger<IVerifiable>(AInterface); }

}  // namespace

TypeOptionsVerification OptionsVerificationParDefaut() {
  return {TypeOptionVerification::OV_AvecCorrection, TypeOptionVerification::OV_AvecTrace,
          TypeOptionVerification::OV_AvecMessage};
}

String TChaineVerification::StrOptionVerification(TypeOptionVerification AOption) {
  const auto i = static_cast<size_t>(AOption);
  return i < std::size(kNomsOptions) ? String(kNomsOptions[i]) : String(u"Inconnu");
}

String TChaineVerification::StrOptionsVerification(const TypeOptionsVerification& AOptions) {
  String r = u"[";
  bool premier = true;
  int i = 0;
  while (i <= 4) {
    if (!AOptions.Contient(static_cast<TypeOptionVerification>(i))) {
      ++i;
      continue;
    }
    int fin = i;
    while (fin + 1 <= 4 && AOptions.Contient(static_cast<TypeOptionVerification>(fin + 1))) ++fin;
    if (!premier) r += u",";
    premier = false;
    r += StrOptionVerification(static_cast<TypeOptionVerification>(i));
    if (fin > i) r += u".." + StrOptionVerification(static_cast<TypeOptionVerification>(fin));
    i = fin + 1;
  }
  return r + u"]";
}

TOptionsVerification::TOptionsVerification(TypeOptionsVerification AOptionsVerification, bool AEstTemporaire)
    : TObjetTemporaire(false), FOptionsVerification(AOptionsVerification) {
  if (AEstTemporaire) SetEstTemporaire(true);
}

// ---------------------------------------------------------------------------
// TCustomVerifiable

TCustomVerifiable::TCustomVerifiable(bool ATenirListe, IInterface* AConteneur)
    : TListeObjetsInterfacable(ATenirListe, AConteneur) {}

TCustomVerifiable::~TCustomVerifiable() = default;

Integer TCustomVerifiable::Add(TObject* AVerifiable) {
  if (!AVerifiable) return -1;
  return TListeObjets::Add(AVerifiable);
}

void TCustomVerifiable::SurErreurVerification(TOptionsVerification*, IErreur*) { SetVerificationActive(false); }

void TCustomVerifiable::SetVerificationActive(bool AValeur) {
  if (FVerificationActive == AValeur) return;
  FVerificationActive = AValeur;
  if (FOnVerificationActiveChange) FOnVerificationActiveChange(static_cast<IVerifiable*>(this));
}

void TCustomVerifiable::ActiverOptionsVerification(TypeOptionsVerification AOptions) {
  FOptionsVerification = FOptionsVerification + AOptions;
  for (Integer i = 0; i < Count(); ++i)
    if (auto* v = dynamic_cast<IVerifiable*>((*this)[i])) v->ActiverOptionsVerification(AOptions);
}

void TCustomVerifiable::DesactiverOptionsVerification(TypeOptionsVerification AOptions) {
  FOptionsVerification = FOptionsVerification - AOptions;
  for (Integer i = 0; i < Count(); ++i)
    if (auto* v = dynamic_cast<IVerifiable*>((*this)[i])) v->DesactiverOptionsVerification(AOptions);
}

TRef<IErreur> TCustomVerifiable::Verifier(TOptionsVerification* AOptions) {
  TRef<IErreur> erreur;
  if (!FVerificationActive || !AOptions || AOptions->FStopperVerifications) return erreur;
  const TypeOptionsVerification s = Intersection(FOptionsVerification, AOptions->FOptionsVerification);
  if (s.EstVide()) return erreur;
  TOptionsVerification courant(s);
  TRemonterArret remonter{courant, *AOptions};
  const Integer nombre = Count();
  for (Integer i = 0; i < nombre && i < Count(); ++i) {
    if (TRef<IErreur> e = VerifierInstance((*this)[i], &courant)) {
      AjouterAErreur(e, erreur, u"TCustomVerifiable.Verifier");
      if (s.Contient(TypeOptionVerification::OV_ArretSurErreur)) break;
    }
    if (courant.FStopperVerifications) break;
  }
  if (erreur) SurErreurVerification(AOptions, erreur.Get());
  return erreur;
}

TRef<IErreur> TCustomVerifiable::VerifierInstance(TObject* AInstance, TOptionsVerification* AOptions) {
  auto* v = dynamic_cast<IVerifiable*>(AInstance);
  return v ? v->Verifier(AOptions) : TRef<IErreur>();
}

bool TCustomVerifiable::InstanceVerifiable(TObject* AInstance) { return dynamic_cast<IVerifiable*>(AInstance) != nullptr; }

TCustomTracable& TCustomVerifiable::DelegueTracable() {
  if (!FDelegueTracable) FDelegueTracable = Creer<TCustomTracable>(static_cast<IVerifiable*>(this));
  return *FDelegueTracable;
}

bool TCustomVerifiable::GetTraceActive() { return DelegueTracable().GetTraceActive(); }
void TCustomVerifiable::SetTraceActive(bool AValeur) { DelegueTracable().SetTraceActive(AValeur); }

String TCustomVerifiable::TracerAttributs(TCustomTraceur* ATraceur) {
  if (!GetTraceActive()) return String();
  TCustomTraceur* t = ATraceur ? ATraceur : GetTraceurParDefaut();
  return t->TracerAttribut(u"VerificationActive", FVerificationActive ? u"True" : u"False") +
         t->TracerAttribut(u"Options ", TChaineVerification::StrOptionsVerification(FOptionsVerification));
}

String TCustomVerifiable::TracerElements(bool AComplet, TCustomTraceur* ATraceur) {
  if (!GetTraceActive()) return String();
  String r;
  for (Integer i = 0; i < Count(); ++i)
    if (auto* t = dynamic_cast<ITracable*>((*this)[i])) r += t->Tracer(AComplet, ATraceur);
  return r;
}

String TCustomVerifiable::Tracer(bool AComplet, TCustomTraceur* ATraceur) {
  if (!GetTraceActive()) return String();
  return TracerClasse(*this, ClassName(), AComplet, ATraceur);
}

String TCustomVerifiable::TraceDebug() { return Tracer(false, GetTraceurParDefaut()); }

bool TCustomVerifiable::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  if (AIID == IVerifiable::IID) {
    *AObjet = static_cast<IVerifiable*>(this);
    return true;
  }
  if (AIID == ITracable::IID) {
    *AObjet = static_cast<ITracable*>(this);
    return true;
  }
  return TListeObjetsInterfacable::GetInterfacePropre(AIID, AObjet);
}

// ---------------------------------------------------------------------------
// TStockageVerifiablesParThread

namespace {
std::atomic<UInt64> gProchainIdentifiant{1};
struct TCacheListe {
  UInt64 FIdentifiant = 0;
  TObject* FListe = nullptr;
};
thread_local TCacheListe tCache;
}  // namespace

TStockageVerifiablesParThread::TStockageVerifiablesParThread(TObject* AProprietaire)
    : TStockageInterfacesParThread(AProprietaire), FIdentifiant(gProchainIdentifiant++) {}

TStockageVerifiablesParThread::~TStockageVerifiablesParThread() {
  FDestructionCommencee = true;
  if (tCache.FIdentifiant == FIdentifiant) tCache = {};
}

TObject* TStockageVerifiablesParThread::GetDonnees() {
  if (FDestructionCommencee) return TStockageInterfacesParThread::GetDonnees();
  if (tCache.FIdentifiant != FIdentifiant) tCache = {FIdentifiant, TStockageInterfacesParThread::GetDonnees()};
  return tCache.FListe;
}

// ---------------------------------------------------------------------------
// TServiceVerifiables

TServiceVerifiables::TServiceVerifiables(String ANom, TStockageDonnees* AStockageDonnees)
    : TServiceInterfaces(std::move(ANom), AStockageDonnees) {}

TServiceVerifiables::~TServiceVerifiables() {
  BeforeDestruction();
  FDelegueVerifiable.reset();
}

TCustomVerifiable& TServiceVerifiables::DelegueVerifiable() {
  if (!FDelegueVerifiable) FDelegueVerifiable = Creer<TCustomVerifiable>(false, static_cast<IVerifiable*>(this));
  return *FDelegueVerifiable;
}

bool TServiceVerifiables::Ajouter(IInterface* AInterface) {
  if (!VerifiableDe(AInterface)) return false;
  return TServiceInterfaces::Ajouter(AInterface);
}

bool TServiceVerifiables::Enlever(IInterface* AInterface) {
  if (!VerifiableDe(AInterface)) return false;
  return TServiceInterfaces::Enlever(AInterface);
}

TypeOptionsVerification TServiceVerifiables::GetOptionsVerification() {
  return DelegueVerifiable().GetOptionsVerification();
}

void TServiceVerifiables::SetOptionsVerification(TypeOptionsVerification AOptions) {
  DelegueVerifiable().SetOptionsVerification(AOptions);
}

void TServiceVerifiables::ActiverOptionsVerification(TypeOptionsVerification AOptions) {
  TListeInterfaces& liste = Liste();
  for (Integer i = 0; i < liste.Count(); ++i)
    if (TRef<IVerifiable> v = VerifiableDe(liste[i])) v->ActiverOptionsVerification(AOptions);
}

void TServiceVerifiables::DesactiverOptionsVerification(TypeOptionsVerification AOptions) {
  TListeInterfaces& liste = Liste();
  for (Integer i = 0; i < liste.Count(); ++i)
    if (TRef<IVerifiable> v = VerifiableDe(liste[i])) v->DesactiverOptionsVerification(AOptions);
}

TRef<IErreur> TServiceVerifiables::Verifier(TOptionsVerification* AOptions) {
  TRef<IErreur> erreur;
  if (!AOptions || !GetServiceActif()) return erreur;
  const TypeOptionsVerification s = Intersection(GetOptionsVerification(), AOptions->FOptionsVerification);
  if (s.EstVide()) return erreur;
  TOptionsVerification courant(s);
  TListeInterfaces& liste = Liste();
  const Integer nombre = liste.Count();
  for (Integer i = 0; i < nombre && i < liste.Count(); ++i) {
    TRef<IInterface> garde(liste[i]);  // a check may take itself out of the list
    if (TRef<IVerifiable> v = VerifiableDe(garde.Get()))
      if (TRef<IErreur> e = v->Verifier(&courant)) AjouterAErreur(e, erreur, u"TServiceVerifiables.Verifier");
  }
  if (erreur) SurErreurVerification(AOptions, erreur.Get());
  return erreur;
}

void TServiceVerifiables::SurErreurVerification(TOptionsVerification*, IErreur* AErreur) {
  if (auto* g = GestionnaireEvenements())
    g->Event<TErreurVerificationEvent>().Invoke(static_cast<IVerifiable*>(this), AErreur);
}

TRef<IErreur> TServiceVerifiables::Executer() {
  TOptionsVerification options(GetOptionsVerification());
  return Verifier(&options);
}

bool TServiceVerifiables::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  return Offrir<IVerifiable>(this, AIID, AObjet) || TServiceInterfaces::GetInterfacePropre(AIID, AObjet);
}

// ---------------------------------------------------------------------------
// TSingletonVerifiables

namespace {
TServiceVerifiables* gServiceVerifiables = nullptr;
}  // namespace

TRef<IServiceQuorvel> TSingletonVerifiables::GetService(bool ACreer) {
  if (!gServiceVerifiables && ACreer) {
    auto stockage = Creer<TStockageVerifiablesParThread>(nullptr);
    gServiceVerifiables = Creer<TServiceVerifiables>(u"TSingletonVerifiables", stockage.get()).release();
    stockage.release();  // freed by Finaliser, after the service
    TServicesApplication::Ajouter(gServiceVerifiables, TServicesApplication::TypeGenreService::S_Defaut,
                                  TServicesApplication::TypePriorite::PS_1, false);
    AjouterClasse<TSingletonVerifiables>();
  }
  return TRef<IServiceQuorvel>(gServiceVerifiables);
}

TypeOptionsVerification TSingletonVerifiables::GetOptionsVerification() {
  GetService(true);
  return gServiceVerifiables->GetOptionsVerification();
}

void TSingletonVerifiables::SetOptionsVerification(TypeOptionsVerification AOptions) {
  GetService(true);
  gServiceVerifiables->SetOptionsVerification(AOptions);
}

void TSingletonVerifiables::ActiverOptionsVerification(TypeOptionsVerification AOptions) {
  GetService(true);
  gServiceVerifiables->ActiverOptionsVerification(AOptions);
}

void TSingletonVerifiables::DesactiverOptionsVerification(TypeOptionsVerification AOptions) {
  GetService(true);
  gServiceVerifiables->DesactiverOptionsVerification(AOptions);
}

void TSingletonVerifiables::Finaliser() {
  if (!gServiceVerifiables) return;
  TServiceVerifiables* service = gServiceVerifiables;
  TStockageDonnees* stockage = service->StockageDonnees();
  gServiceVerifiables = nullptr;
  TServicesApplication::Enlever(service);
  Liberer(service);
  Liberer(stockage);
}

}  // namespace core

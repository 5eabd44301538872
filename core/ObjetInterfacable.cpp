#include "core/ObjetInterfacable.h"

#include "platform/ContexteProcessus.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <typeinfo>

#include "core/ClassesDeDemarrage.h"
#include "core/InterfacesApplication.h"
#include "platform/Texte.h"

namespace core {

String TObject::ClassName() const {
  const char* brut = typeid(*this).name();
  int etat = 0;
  char* nom = abi::__cxa_demangle(brut, nullptr, nullptr, &etat);
  std::string s = (etat == 0 && nom) ? nom : brut;
  std::free(nom);
  // Template arguments are kept; the namespaces before the class are not.
  const size_t chevron = s.find('<');
  const size_t fin = s.rfind("::", chevron);
  if (fin != std::string::npos) s = s.substr(fin + 2);
  return platform::Utf8VersUtf16(s);
}

IInterface* TObject::InterfaceObjet() { return dynamic_cast<IInterface*>(this); }

void Liberer(TObject* AObjet) {
  if (!AObjet) return;
  AObjet->BeforeDestruction();
  delete AObjet;
}

// ---------------------------------------------------------------------------
// TObjetInterfacable

TObjetInterfacable::TObjetInterfacable(bool ADetacher) : FDetruireSiNonReference(ADetacher) {}

TObjetInterfacable::TObjetInterfacable(IInterface* AConteneur, bool ADetacher)
    : FConteneur(AConteneur), FDetruireSiNonReference(ADetacher) {}

TObjetInterfacable::~TObjetInterfacable() {
  FDestructionEnCours = true;
  FDetruireSiNonReference = false;
  FConteneur = nullptr;
  if (FTemoinDestruction) *FTemoinDestruction = true;
}

void TObjetInterfacable::AfterConstruction() { FConstruit = true; }

void TObjetInterfacable::BeforeDestruction() {
  FDestructionEnCours = true;
  FDetruireSiNonReference = false;
}

Integer TObjetInterfacable::QueryInterface(const TGUID& AIID, void** AObjet) {
  if (FConteneur) return FConteneur->QueryInterface(AIID, AObjet);
  *AObjet = nullptr;
  return GetInterfacePropre(AIID, AObjet) ? S_OK : E_NOINTERFACE;
}

bool TObjetInterfacable::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  if (AIID == IInterface::IID) {
    *AObjet = static_cast<IInterface*>(this);
    AddRef();
    return true;
  }
  return Offrir<IAvecConteneur>(this, AIID, AObjet);
}

Integer TObjetInterfacable::AddRef() {
  if (FConteneur) return FConteneur->AddRef();
  return ++FCompteurReferences;
}

Integer TObjetInterfacable::Release() {
  Integer resultat = -1;
  try {
    if (FConteneur) {
      // The container's release may free the container and, with it, this
      // object: watch for that before touching any field again.
      bool detruit = false;
      bool* precedent = FTemoinDestruction;
      FTemoinDestruction = &detruit;
      try {
        resultat = FConteneur->Release();
      } catch (...) {
        if (!detruit) FTemoinDestruction = precedent;
        else if (precedent) *precedent = true;
        return -1;
      }
      if (detruit) {
        if (precedent) *precedent = true;
        return resultat;
      }
      FTemoinDestruction = precedent;
    } else {
      resultat = --FCompteurReferences;
    }
    if (resultat == 0 && FDetruireSiNonReference && FConstruit) Liberer(this);
  } catch (...) {
  }
  return resultat;
}

void TObjetInterfacable::RelacherSansDetruire() {
  if (FConteneur)
    Release();
  else
    --FCompteurReferences;
}

bool TObjetInterfacable::SetConteneur(IInterface* AConteneur) {
  // A nil container would drop the references held so far.
  if (FConteneur || !AConteneur) return false;
  FConteneur = AConteneur;
  for (Integer i = 0; i < FCompteurReferences; ++i) FConteneur->AddRef();
  FCompteurReferences = 0;
  return true;
}

void TObjetInterfacable::Detacher() {
  // Only a constructed object can call this, whoever made it.
  FConstruit = true;
  if (FConteneur || FCompteurReferences != 0) {
    FDetruireSiNonReference = true;
    return;
  }
  Liberer(this);
}

TRef<IInterface> AdopterEnReference(TPossede<TObject>& AObjet) {
  auto* io = dynamic_cast<TObjetInterfacable*>(AObjet.get());
  if (!io) return {};
  TRef<IInterface> r(io->InterfaceObjet());
  AObjet.release();
  if (!io->EstDetache()) io->Detacher();
  return r;
}

// ---------------------------------------------------------------------------
// TObjetInterfacableExtensible

TObjetInterfacableExtensible::~TObjetInterfacableExtensible() {
  BeforeDestruction();
  if (!FAssociations) return;
  for (auto& [guid, ext] : *FAssociations) {
    // The pair leaves our count as it was; a detached extension is freed by
    // that release when it brings the shared count to 0.
    AddRef();
    ext.FObjet->Release();
  }
  FAssociations.reset();
}

bool TObjetInterfacableExtensible::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  *AObjet = nullptr;
  if (TObjetInterfacable::GetInterfacePropre(AIID, AObjet)) return true;
  if (!FAssociations) return false;
  const auto it = FAssociations->find(AIID);
  if (it == FAssociations->end()) return false;
  *AObjet = it->second.FInterface;
  it->second.FObjet->AddRef();  // counted on this object: the extension is contained
  return true;
}

bool TObjetInterfacableExtensible::Etendre(const TGUID& AGuid, IAvecConteneur* AExtension) {
  if (!FAssociations) FAssociations = std::make_unique<std::map<TGUID, TExtension>>();
  if (!AExtension) return false;
  void* interfaceExt = nullptr;
  if (AExtension->QueryInterface(AGuid, &interfaceExt) != S_OK || !interfaceExt) return false;
  IInterface* objet = AExtension;
  if (FAssociations->count(AGuid) != 0) {
    objet->Release();
    return false;
  }
  // The reference taken by the query passes to us with the others.
  if (!AExtension->SetConteneur(static_cast<IInterfaceExtensible*>(this))) {
    objet->Release();
    return false;
  }
  FAssociations->emplace(AGuid, TExtension{interfaceExt, objet});
  RelacherSansDetruire();
  return true;
}

// ---------------------------------------------------------------------------
// TListeObjets

TListeObjets::~TListeObjets() { Clear(); }

Integer TListeObjets::Add(TObject* AObjet) {
  FItems.push_back(AObjet);
  return Count() - 1;
}

Integer TListeObjets::IndexOf(const TObject* AObjet) const {
  const auto it = std::find(FItems.begin(), FItems.end(), AObjet);
  return it == FItems.end() ? -1 : static_cast<Integer>(it - FItems.begin());
}

Integer TListeObjets::Remove(TObject* AObjet) {
  const Integer i = IndexOf(AObjet);
  if (i >= 0) Delete(i);
  return i;
}

TObject* TListeObjets::Extract(TObject* AObjet, bool ADepuisLaFin) {
  Integer i = -1;
  if (!ADepuisLaFin) {
    i = IndexOf(AObjet);
  } else {
    const auto it = std::find(FItems.rbegin(), FItems.rend(), AObjet);
    if (it != FItems.rend()) i = static_cast<Integer>(FItems.rend() - it) - 1;
  }
  if (i < 0) return nullptr;
  FItems.erase(FItems.begin() + i);
  return AObjet;
}

void TListeObjets::Delete(Integer AIndex) {
  TObject* o = FItems.at(static_cast<size_t>(AIndex));
  FItems.erase(FItems.begin() + AIndex);
  if (FOwnsObjects) Liberer(o);
}

void TListeObjets::Clear() {
  // Items leave one by one from the end, so a destructor that looks into the
  // list never meets a freed object.
  while (!FItems.empty()) Delete(Count() - 1);
}

void TListeObjets::Pack() { FItems.erase(std::remove(FItems.begin(), FItems.end(), nullptr), FItems.end()); }

// ---------------------------------------------------------------------------
// TListeInterfaces

Integer TListeInterfaces::Add(IInterface* AInterface) {
  FItems.emplace_back(AInterface);
  return Count() - 1;
}

Integer TListeInterfaces::IndexOf(const IInterface* AInterface) const {
  for (size_t i = 0; i < FItems.size(); ++i)
    if (FItems[i].Get() == AInterface) return static_cast<Integer>(i);
  return -1;
}

Integer TListeInterfaces::Remove(IInterface* AInterface) {
  const Integer i = IndexOf(AInterface);
  if (i >= 0) Delete(i);
  return i;
}

void TListeInterfaces::Delete(Integer AIndex) {
  // Released after leaving the list, so a release that looks into it is safe.
  TRef<IInterface> r = std::move(FItems.at(static_cast<size_t>(AIndex)));
  FItems.erase(FItems.begin() + AIndex);
}

void TListeInterfaces::Clear() {
  while (!FItems.empty()) Delete(Count() - 1);
}

// ---------------------------------------------------------------------------
// TListeObjetsInterfacable

TListeObjetsInterfacable::TListeObjetsInterfacable(bool ATenirListe, IInterface* AConteneur)
    : TListeObjets(ATenirListe), FConteneur(AConteneur) {}

TListeObjetsInterfacable::~TListeObjetsInterfacable() {
  FConteneur.Reset();
  Clear();
}

Integer TListeObjetsInterfacable::QueryInterface(const TGUID& AIID, void** AObjet) {
  if (FConteneur) return FConteneur->QueryInterface(AIID, AObjet);
  *AObjet = nullptr;
  return GetInterfacePropre(AIID, AObjet) ? S_OK : E_NOINTERFACE;
}

bool TListeObjetsInterfacable::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  if (AIID != IInterface::IID) return false;
  *AObjet = static_cast<IInterface*>(this);
  return true;
}

// ---------------------------------------------------------------------------
// TListeFinalisation and TClasseFinalisable

void TListeFinalisation::Ajouter(TFinaliseur AFinaliseur) {
  if (!Contient(AFinaliseur)) FFinaliseurs.push_back(AFinaliseur);
}

void TListeFinalisation::Enlever(TFinaliseur AFinaliseur) {
  const auto it = std::find(FFinaliseurs.begin(), FFinaliseurs.end(), AFinaliseur);
  if (it != FFinaliseurs.end()) FFinaliseurs.erase(it);
}

bool TListeFinalisation::Contient(TFinaliseur AFinaliseur) const {
  return std::find(FFinaliseurs.begin(), FFinaliseurs.end(), AFinaliseur) != FFinaliseurs.end();
}

void TListeFinalisation::Finaliser() {
  const size_t limite = FFinaliseurs.size() + 101;
  for (size_t appels = 0; appels < limite && !FFinaliseurs.empty(); ++appels) {
    const TFinaliseur f = FFinaliseurs.front();
    FFinaliseurs.erase(FFinaliseurs.begin());
    try {
      f();
    } catch (...) {
      // Finalisers run at exit, after the journals: stderr is what is left.
      std::fprintf(stderr, "Finalisation d'une classe en échec : %s\n",
                   platform::Utf16VersUtf8(TexteExceptionCourante()).c_str());
    }
  }
  FFinaliseurs.clear();
}

namespace {
// Created on the first registration; the exit hook is installed then, so it
// runs before the statics constructed earlier are destroyed.
std::unique_ptr<TListeFinalisation>& ClassesFinalisables() {
  static std::unique_ptr<TListeFinalisation> liste;
  return liste;
}
std::vector<TListeFinalisation::TFinaliseur>& ClassesDeDemarrage() {
  static std::vector<TListeFinalisation::TFinaliseur> classes;
  return classes;
}
void FinaliserALaSortie() { TClasseFinalisable::FinaliserClasses(); }

// A reset finalises the classes registered so far, their singletons made
// again on demand, but the start-up registries stay registered and filled.
void ReinitialiserClasses() {
  auto& liste = ClassesFinalisables();
  if (!liste) return;
  std::vector<TListeFinalisation::TFinaliseur> gardees;
  for (auto f : ClassesDeDemarrage())
    if (liste->Contient(f)) {
      gardees.push_back(f);
      liste->Enlever(f);
    }
  liste->Finaliser();
  for (auto f : gardees) liste->Ajouter(f);
}
}  // namespace

void AjouterClasseDeDemarrage(TClasseFinalisable::TFinaliseur AFinaliseur) {
  auto& classes = ClassesDeDemarrage();
  if (std::find(classes.begin(), classes.end(), AFinaliseur) == classes.end()) classes.push_back(AFinaliseur);
  TClasseFinalisable::AjouterClasse(AFinaliseur);
}

void TClasseFinalisable::AjouterClasse(TFinaliseur AFinaliseur) {
  static const platform::EnregistrementEtat enregistrement("core.ClassesFinalisables", ReinitialiserClasses);
  auto& liste = ClassesFinalisables();
  if (!liste) liste = std::make_unique<TListeFinalisation>();
  if (liste->Contient(AFinaliseur)) return;
  liste->Ajouter(AFinaliseur);
  // Exit hooks run in reverse order of registration, interleaved with the
  // destructors of the statics: hooking again now runs the finalisers before
  // the destructor of any static the class built before registering (its
  // singleton's holder). Later hooks find the list gone and do nothing.
  std::atexit(FinaliserALaSortie);
}

void TClasseFinalisable::EnleverClasse(TFinaliseur AFinaliseur) {
  if (auto& liste = ClassesFinalisables()) liste->Enlever(AFinaliseur);
}

bool TClasseFinalisable::EstEnregistree(TFinaliseur AFinaliseur) {
  auto& liste = ClassesFinalisables();
  return liste && liste->Contient(AFinaliseur);
}

void TClasseFinalisable::FinaliserClasses() {
  auto& liste = ClassesFinalisables();
  if (!liste) return;
  liste->Finaliser();
  liste.reset();
}

}  // namespace core

#include "core/DictionnaireExtensions.h"

#include <vector>

#include "core/MetaInfo.h"  // EDoublonsNonAutorises

namespace core {

// ---------------------------------------------------------------------------
// TDictionnaireExtensions

TDictionnaireExtensions::~TDictionnaireExtensions() { ViderExtensions(); }

void TDictionnaireExtensions::AjouterExtension(const TGUID& AGuid, IInterface* AInterface) {
  if (FExtensions.count(AGuid) != 0) throw EDoublonsNonAutorises();
  FExtensions.emplace(AGuid, TRef<IInterface>(AInterface));
}

void TDictionnaireExtensions::AjouterExtension(std::initializer_list<TGUID> AGuids, IInterface* AInterface) {
  for (const TGUID& g : AGuids) AjouterExtension(g, AInterface);
}

TRef<IInterface> TDictionnaireExtensions::GetExtension(const TGUID& AGuid) const {
  const auto it = FExtensions.find(AGuid);
  return it == FExtensions.end() ? TRef<IInterface>() : it->second;
}

void TDictionnaireExtensions::SupprimerExtension(const TGUID& AGuid) {
  const auto it = FExtensions.find(AGuid);
  if (it == FExtensions.end()) return;
  // Released only once every pair is out, so a release that looks into the
  // registry sees it consistent.
  std::vector<TRef<IInterface>> retires;
  const IInterface* cible = it->second.Get();
  retires.push_back(std::move(it->second));
  FExtensions.erase(it);
  if (!cible) return;
  for (auto i = FExtensions.begin(); i != FExtensions.end();) {
    if (i->second.Get() == cible) {
      retires.push_back(std::move(i->second));
      i = FExtensions.erase(i);
    } else {
      ++i;
    }
  }
}

void TDictionnaireExtensions::ViderExtensions() {
  auto retires = std::move(FExtensions);
  FExtensions.clear();
}

// ---------------------------------------------------------------------------
// TSingletonDictionnaireExtensions

namespace {
std::unique_ptr<TDictionnaireExtensions>& DictionnaireGlobal() {
  static std::unique_ptr<TDictionnaireExtensions> d;
  return d;
}
}  // namespace

TDictionnaireExtensions& TSingletonDictionnaireExtensions::Dictionnaire() {
  auto& d = DictionnaireGlobal();
  if (!d) {
    d = Creer<TDictionnaireExtensions>();
    AjouterClasse<TSingletonDictionnaireExtensions>();
  }
  return *d;
}

void TSingletonDictionnaireExtensions::AjouterExtension(const TGUID& AGuid, IInterface* AInterface) {
  Dictionnaire().AjouterExtension(AGuid, AInterface);
}

void TSingletonDictionnaireExtensions::AjouterExtension(std::initializer_list<TGUID> AGuids, IInterface* AInterface) {
  Dictionnaire().AjouterExtension(AGuids, AInterface);
}

TRef<IInterface> TSingletonDictionnaireExtensions::GetExtension(const TGUID& AGuid) {
  return Dictionnaire().GetExtension(AGuid);
}

void TSingletonDictionnaireExtensions::SupprimerExtension(const TGUID& AGuid) {
  Dictionnaire().SupprimerExtension(AGuid);
}

void TSingletonDictionnaireExtensions::ViderExtensions() { Dictionnaire().ViderExtensions(); }

void TSingletonDictionnaireExtensions::Finaliser() {
  auto d = std::move(DictionnaireGlobal());
  DictionnaireGlobal().reset();
}

// ---------------------------------------------------------------------------
// TKxFactoryGUID

TGUID TKxFactoryGUID::CreateTGUID() { return TGUID::Nouveau(); }

String TKxFactoryGUID::CreateGUID() { return CreateTGUID().EnTexte16(); }

// ---------------------------------------------------------------------------
// TReferencementMutuelDInterfaces and TLienInterfaces

TRef<ILienInterfaces> TReferencementMutuelDInterfaces::GetLien(const TGUID& AGuid) {
  const auto it = FAssociations.find(AGuid);
  if (it != FAssociations.end()) return TRef<ILienInterfaces>(it->second);
  return CreerRef<TLienInterfaces>(this, AGuid);
}

void TReferencementMutuelDInterfaces::SetLien(const TGUID& AGuid, ILienInterfaces* ALien) {
  if (!ALien) {
    FAssociations.erase(AGuid);
    return;
  }
  if (!FAssociations.emplace(AGuid, ALien).second) throw EDoublonsNonAutorises();
}

TLienInterfaces::TLienInterfaces(TReferencementMutuelDInterfaces* AReferencementMutuel, const TGUID& AGuid)
    : TObjetInterfacable(true), FReferencementMutuel(AReferencementMutuel), FGuid(AGuid) {
  FReferencementMutuel->SetLien(FGuid, this);
}

TLienInterfaces::~TLienInterfaces() {
  FReferencementMutuel->SetLien(FGuid, nullptr);
  if (FReferencementMutuel->GetNombreLiens() == 0) Liberer(FReferencementMutuel);
}

TRef<IInterface> TLienInterfaces::GetSourceLien(const TGUID& AGuid) {
  return FReferencementMutuel->GetLien(AGuid)->GetSource();
}

void TLienInterfaces::SetSourceLien(const TGUID& AGuid, IInterface* ASource) {
  FReferencementMutuel->GetLien(AGuid)->SetSource(ASource);
}

bool TLienInterfaces::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  return Offrir<ILienInterfaces>(this, AIID, AObjet) || TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

}  // namespace core

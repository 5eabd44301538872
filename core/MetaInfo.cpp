#include "core/MetaInfo.h"

#include "core/ClassesDeDemarrage.h"

#include <typeinfo>

namespace core {

namespace {

// Registry names compare in capitals (ASCII and Latin-1 letters).
String Majuscules(const String& s) {
  String r(s);
  for (auto& c : r) {
    if ((c >= u'a' && c <= u'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) c = static_cast<char16_t>(c - 32);
  }
  return r;
}

// Never destroyed by the exit handlers: the list is freed by Finaliser, which
// may run after the destructors of this file's statics.
union TStockageListe {
  TStockageListe() : liste() {}
  ~TStockageListe() {}
  std::unique_ptr<TListeMetaInfo> liste;
};
std::unique_ptr<TListeMetaInfo>& GListeRef() {
  static TStockageListe stockage;
  return stockage.liste;
}
constinit TSectionCritiqueGlobale GSection;

}  // namespace

EDoublonsNonAutorises::EDoublonsNonAutorises() : std::runtime_error("Doublons non autorisés") {}

IInterface* InterfaceDe(TObject* AObjet) { return AObjet ? AObjet->InterfaceObjet() : nullptr; }

TMetaInfo::TMetaInfo(const TGUID& AGuid, bool AGuidAffecte, String ANom)
    : TObjetInterfacableExtensible(true), FGuid(AGuid), FGuidAffecte(AGuidAffecte), FNom(std::move(ANom)) {}

TRef<IMetaInfoClasse> TMetaInfo::GetMetaInfoClasse() { return TSingletonMetaInfo::GetMetaInfoClasse(ClasseType()); }

bool TMetaInfo::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  return Offrir<IMetaInfo, IInterfaceExtensible, IMetaInfoGuid, IAvecMetaInfoClasse>(this, AIID, AObjet) ||
         TObjetInterfacableExtensible::GetInterfacePropre(AIID, AObjet);
}

TMetaInfoClasse::TMetaInfoClasse(String ANom, TClasse AClasse, TRef<IMetaInfoClasse> AMere)
    : TMetaInfo(TGUID{}, false, std::move(ANom)), FClasse(AClasse), FMetaInfoClasseMere(std::move(AMere)) {}

bool TMetaInfoClasse::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  return Offrir<IMetaInfoClasse>(this, AIID, AObjet) || TMetaInfo::GetInterfacePropre(AIID, AObjet);
}

void TListeMetaInfo::AjouterGuid(const TGUID& AGuid, const TRef<IMetaInfo>& AMetaInfo) {
  auto [it, insere] = FAssocGuidInterface.emplace(AGuid, AMetaInfo);
  if (!insere && it->second.Get() != AMetaInfo.Get()) throw EDoublonsNonAutorises();
}

TRef<IMetaInfo> TListeMetaInfo::GetMetaInfo(const TGUID& AGuid, const String& ANom, const std::vector<String>& AAlias) {
  if (auto it = FAssocGuidInterface.find(AGuid); it != FAssocGuidInterface.end()) return it->second;
  TRef<IMetaInfo> m = CreerRef<TMetaInfo>(AGuid, true, Majuscules(ANom));
  AjouterGuid(AGuid, m);
  FParNomDemande.clear();
  FAssocStringInterface[Majuscules(ANom)].push_back(m);
  for (const auto& alias : AAlias) FAssocStringInterface[Majuscules(alias)].push_back(m);
  return m;
}

TRef<IMetaInfoClasse> TListeMetaInfo::GetMetaInfoClasse(TClasse AClasse) {
  if (!AClasse) return {};
  if (auto it = FParClasse.find(AClasse); it != FParClasse.end()) return it->second;
  const String nom = Majuscules(AClasse->Nom);
  TRef<IMetaInfoClasse> mere = GetMetaInfoClasse(AClasse->ClasseMere);
  TRef<IMetaInfoClasse> c = CreerRef<TMetaInfoClasse>(nom, AClasse, mere);
  // The recursive call may have added to the map: look the list up again.
  FParNomDemande.clear();
  FAssocStringInterface[nom].push_back(TRef<IMetaInfo>(c));
  FParClasse.emplace(AClasse, c);
  return c;
}

TRef<IMetaInfo> TListeMetaInfo::GetMetaInfoParNom(const String& ANom) const {
  if (auto it = FParNomDemande.find(ANom); it != FParNomDemande.end()) return it->second;
  TRef<IMetaInfo> r;
  auto it = FAssocStringInterface.find(Majuscules(ANom));
  if (it != FAssocStringInterface.end() && it->second.size() == 1) r = it->second.front();
  // Only hits are kept, and a bounded number of spellings: names come from
  // peers too.
  if (r && FParNomDemande.size() < 4096) FParNomDemande.emplace(ANom, r);
  return r;
}

TGUID TListeMetaInfo::GetGuidMetaInfo(IMetaInfo* AMetaInfo) {
  auto g = Interroger<IMetaInfoGuid>(static_cast<IInterface*>(AMetaInfo));
  if (!g) return TGUID{};
  if (!g->GetGuidAffecte()) {
    const TGUID nouveau = TGUID::Nouveau();
    AjouterGuid(nouveau, TRef<IMetaInfo>(AMetaInfo));
    g->SetGuid(nouveau);
    g->SetGuidAffecte(true);
  }
  return g->GetGuid();
}

TListeMetaInfo& TSingletonMetaInfo::Liste() {
  if (!GListeRef()) {
    GListeRef() = std::make_unique<TListeMetaInfo>();
    AjouterClasseDeDemarrage(&TSingletonMetaInfo::Finaliser);
  }
  return *GListeRef();
}

TRef<IMetaInfo> TSingletonMetaInfo::GetMetaInfo(const TGUID& AGuid, const String& ANom, const std::vector<String>& AAlias) {
  return Liste().GetMetaInfo(AGuid, ANom, AAlias);
}
TRef<IMetaInfoClasse> TSingletonMetaInfo::GetMetaInfoClasse(TClasse AClasse) { return Liste().GetMetaInfoClasse(AClasse); }
TRef<IMetaInfo> TSingletonMetaInfo::GetMetaInfoParNom(const String& ANom) { return Liste().GetMetaInfoParNom(ANom); }
TGUID TSingletonMetaInfo::GetGuidMetaInfo(IMetaInfo* AMetaInfo) { return Liste().GetGuidMetaInfo(AMetaInfo); }

TSectionCritiqueGlobale& TSingletonMetaInfo::SectionCritique() { return GSection; }
void TSingletonMetaInfo::EntrerSectionCritique() { GSection.Entrer(); }
void TSingletonMetaInfo::SortirSectionCritique() { GSection.Sortir(); }
void TSingletonMetaInfo::FinaliserSectionCritique() { GSection.Finaliser(); }

void TSingletonMetaInfo::Finaliser() {
  GSection.Entrer();
  GListeRef().reset();  // releases every descriptor
  GSection.Sortir();
  GSection.Finaliser();
}

TCustomInstanciateur::TCustomInstanciateur(TClasse AClasse) : TObjetInterfacable(true), FClasse(AClasse) {}

TRef<IInterface> TCustomInstanciateur::InstancierInterface() {
  TPossede<TObject> o = Instancier();
  return AdopterEnReference(o);
}

bool TCustomInstanciateur::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  return Offrir<IInstanciateur>(this, AIID, AObjet) || TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

}  // namespace core

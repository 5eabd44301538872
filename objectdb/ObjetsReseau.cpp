#include "objectdb/ObjetsReseau.h"

#include <unordered_map>

namespace objectdb {

EServiceNonRecense::EServiceNonRecense(const TGUID& AService)
    : core::EResultat(core::FormaterMessage(u"Service non recensé %s", {AService.EnTexte16()})) {}

// ---- directory ----

namespace {
std::unordered_map<TGUID, core::IInterface*, platform::GuidHash>*& Annuaire() {
  static std::unordered_map<TGUID, core::IInterface*, platform::GuidHash>* a = nullptr;
  return a;
}
std::unordered_map<TGUID, core::IInterface*, platform::GuidHash>& AnnuaireCree() {
  auto*& a = Annuaire();
  if (!a) {
    static std::unordered_map<TGUID, core::IInterface*, platform::GuidHash> instance;
    a = &instance;
  }
  return *a;
}
}  // namespace

bool TGestionnaireIdentificationReseau::DeclarerObjetReseau(core::IInterface* AObjetReseau) {
  auto id = core::Interroger<IIdentificationObjetReseau>(AObjetReseau);
  if (!id) return false;
  if (id->GetIdentifiantReseau().EstNul()) id->SetIdentifiantReseau(TGUID::Nouveau());
  return DeclarerObjetReseau(AObjetReseau, id->GetIdentifiantReseau());
}

bool TGestionnaireIdentificationReseau::DeclarerObjetReseau(core::IInterface* AObjetReseau, const TGUID& AIdentifiant) {
  return AnnuaireCree().emplace(AIdentifiant, AObjetReseau).second;
}

bool TGestionnaireIdentificationReseau::EnleverObjetReseau(core::IInterface* AObjetReseau) {
  auto* a = Annuaire();
  auto id = core::Interroger<IIdentificationObjetReseau>(AObjetReseau);
  if (!a || !id || id->GetIdentifiantReseau().EstNul()) return false;
  auto it = a->find(id->GetIdentifiantReseau());
  if (it != a->end() && it->second == AObjetReseau) a->erase(it);
  id->SetIdentifiantReseau(TGUID{});
  return true;
}

void TGestionnaireIdentificationReseau::EnleverObjetReseau(const TGUID& AIdentifiant) {
  if (auto* a = Annuaire()) a->erase(AIdentifiant);
}

core::IInterface* TGestionnaireIdentificationReseau::AccederObjetReseau(const TGUID& AIdentifiant) {
  auto* a = Annuaire();
  if (!a) return nullptr;
  auto it = a->find(AIdentifiant);
  return it == a->end() ? nullptr : it->second;
}

// ---- TObjetReseau ----

TObjetReseau::TObjetReseau(bool ADetacher, const TGUID& AIdentifiant)
    : core::TSerializable(ADetacher), FIdentifiant(AIdentifiant) {
  TGestionnaireIdentificationReseau::DeclarerObjetReseau(static_cast<IIdentificationObjetReseau*>(this));
}

TObjetReseau::~TObjetReseau() {
  // Not through a counted query: the object is being destroyed.
  auto* a = Annuaire();
  if (!a || FIdentifiant.EstNul()) return;
  auto it = a->find(FIdentifiant);
  if (it != a->end() && it->second == static_cast<core::IInterface*>(static_cast<IIdentificationObjetReseau*>(this)))
    a->erase(it);
}

bool TObjetReseau::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<IIdentificationObjetReseau, core::IDeclarationObjet>(this, AIID, AObjet) ||
         core::TSerializable::GetInterfacePropre(AIID, AObjet);
}

void TObjetReseau::SerialiserDeclaration(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation) {
  if (AFormatter->WriteGUID(FIdentifiant) < 0) throw core::EWriteError();
}

void TObjetReseau::DeserialiserDeclaration(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation) {
  TGUID lu;
  if (AFormatter->ReadGUID(lu) < 0) throw core::EReadError();
  core::IInterface* moi = static_cast<IIdentificationObjetReseau*>(this);
  if (TGestionnaireIdentificationReseau::AccederObjetReseau(FIdentifiant) == moi)
    TGestionnaireIdentificationReseau::EnleverObjetReseau(FIdentifiant);
  FIdentifiant = lu;
  TGestionnaireIdentificationReseau::DeclarerObjetReseau(moi, lu);
}

// ---- TProxyServiceInvocable ----

TProxyServiceInvocable::TProxyServiceInvocable(const TGUID& AService)
    : core::TObjetSerialisable(true), FService(AService) {}

bool TProxyServiceInvocable::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<IProxyServiceInvocable, core::ITraceInfoInvocation>(this, AIID, AObjet) ||
         core::TObjetSerialisable::GetInterfacePropre(AIID, AObjet);
}

void TProxyServiceInvocable::TracerDeclaration(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation) {
  AFormatter->WriteStartingBlock(u"Classe");
  AFormatter->WriteString(ClassName());
  AFormatter->WriteEndingBlock();
  AFormatter->WriteStartingBlock(u"Service");
  AFormatter->WriteGUID(FService);
  AFormatter->WriteEndingBlock();
}

void TProxyServiceInvocable::Invoquer(Integer AIndiceMethode, core::TStream& ADonnees, Integer AAutorisations) {
  if (!FInvocateur) throw core::EResultat(u"Service sans invocateur : " + FService.EnTexte16());
  FInvocateur->Invoquer(FService, AIndiceMethode, ADonnees, AAutorisations);
}

void TProxyServiceInvocable::InvoquerLocalement(Integer, core::IInterface*, core::TStream&) {
  throw core::EResultat(u"Service sans description d'appel : " + FService.EnTexte16());
}

void TProxyServiceInvocable::SerialiserTout(core::IFormatter* AFormatter, core::TypeClasseFormatSerialisation AFormat) {
  core::TObjetSerialisable::SerialiserTout(AFormatter, AFormat);
  if (AFormatter->WriteGUID(FService) < 0) throw core::EWriteError();
}

void TProxyServiceInvocable::DeserialiserTout(core::IFormatter* AFormatter,
                                              core::TypeClasseFormatSerialisation AFormat) {
  core::TObjetSerialisable::DeserialiserTout(AFormatter, AFormat);
  if (AFormatter->ReadGUID(FService) < 0) throw core::EReadError();
}

// ---- TListeProxiesServicesInvocables ----

TRef<IProxyServiceInvocable> TListeProxiesServicesInvocables::GetProxy(const TGUID& AService) const {
  auto it = FProxies.find(AService);
  if (it == FProxies.end()) throw EServiceNonRecense(AService);
  return it->second;
}

void TListeProxiesServicesInvocables::SetProxy(const TGUID& AService, const TRef<IProxyServiceInvocable>& AProxy) {
  if (!AProxy) {
    FProxies.erase(AService);
    return;
  }
  FProxies[AService] = AProxy;
}

TRef<core::IInterface> TListeProxiesServicesInvocables::GetService(const TGUID& AService) const {
  auto proxy = GetProxy(AService);
  if (auto impl = proxy->GetServiceImpl()) return impl;
  return TRef<core::IInterface>(static_cast<core::IInterface*>(proxy.Get()));
}

TypeTableauProxies TListeProxiesServicesInvocables::TableauProxies(Cardinal ATypeDeClient) const {
  TypeTableauProxies r;
  for (auto& [guid, proxy] : FProxies)
    if (proxy->GetVisibilite() & ATypeDeClient) r.push_back(proxy);
  return r;
}

TListeProxiesServicesInvocables& TSingletonProxiesServicesInvocables::Liste() {
  // Freed at program end, after nothing uses it any more.
  static TListeProxiesServicesInvocables liste(false, kIdentifiantListeProxiesExecutable);
  static const bool construite = (liste.AfterConstruction(), true);
  (void)construite;
  return liste;
}

}  // namespace objectdb

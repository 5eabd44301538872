#include "objectdb/ObjetsReseau.h"

#include <gtest/gtest.h>

#include "core/FormateurBinaire.h"

namespace objectdb::objets_reseau_test {
namespace {

using core::TLibereur;

// A service contract of the tests' own; the generated contracts live above.
struct IServiceEssai : virtual core::IInterface {
  static constexpr TGUID IID = core::GuidDe("{3EFE287E-A0DB-49B0-AC54-F5AD6AF3D4C0}");
};
TRef<IServiceEssai> GetServiceEssai(const TListeProxiesServicesInvocables& AListe) {
  return AListe.Service<IServiceEssai>();
}

class TServiceProfilEssai : public core::TObjetInterfacable, public virtual IServiceEssai {
 public:
  TServiceProfilEssai() : core::TObjetInterfacable(true) {}

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<IServiceEssai>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};
class TAutreService : public core::TObjetInterfacable {
 public:
  TAutreService() : core::TObjetInterfacable(true) {}
};

std::unique_ptr<TObjetReseau, TLibereur> NouvelObjet(const TGUID& AId = {}) {
  return std::unique_ptr<TObjetReseau, TLibereur>(core::Creer<TObjetReseau>(false, AId));
}

TEST(ObjetsReseau, TwoObjectsWithoutIdentifierGetTwoGuidsAndAreFound) {
  auto a = NouvelObjet();
  auto b = NouvelObjet();
  EXPECT_FALSE(a->GetIdentifiantReseau().EstNul());
  EXPECT_NE(a->GetIdentifiantReseau(), b->GetIdentifiantReseau());
  EXPECT_EQ(TGestionnaireIdentificationReseau::AccederObjetReseau(a->GetIdentifiantReseau()),
            static_cast<core::IInterface*>(static_cast<IIdentificationObjetReseau*>(a.get())));
  const TGUID id = a->GetIdentifiantReseau();
  a.reset();
  EXPECT_EQ(TGestionnaireIdentificationReseau::AccederObjetReseau(id), nullptr);
}

TEST(ObjetsReseau, AGuidTakenByAnotherObjectStaysWithTheOther) {
  auto a = NouvelObjet();
  const TGUID id = a->GetIdentifiantReseau();
  TGestionnaireIdentificationReseau::EnleverObjetReseau(id);
  auto b = NouvelObjet(id);
  // A duplicate is refused without raising.
  EXPECT_FALSE(TGestionnaireIdentificationReseau::DeclarerObjetReseau(
      static_cast<IIdentificationObjetReseau*>(a.get()), id));
  a.reset();
  EXPECT_EQ(TGestionnaireIdentificationReseau::AccederObjetReseau(id),
            static_cast<core::IInterface*>(static_cast<IIdentificationObjetReseau*>(b.get())));
}

TEST(ObjetsReseau, AnObjectTravelsAsItsIdentifier) {
  auto a = NouvelObjet();
  std::unique_ptr<core::TBinaryFormatter, TLibereur> f(core::Creer<core::TBinaryFormatter>());
  a->SerialiserDeclaration(f.get(), core::TFSDeclarationObjet::Format());
  EXPECT_EQ(f->Stream()->GetSize(), 16);
}

TEST(ObjetsReseauProxies, ServiceProxyAndImplementation) {
  std::unique_ptr<TListeProxiesServicesInvocables, TLibereur> liste(
      core::Creer<TListeProxiesServicesInvocables>());
  liste->SetProxy(IServiceEssai::IID, nullptr);
  EXPECT_FALSE(liste->ProxyRecense(IServiceEssai::IID));
  try {
    GetServiceEssai(*liste);
    ADD_FAILURE();
  } catch (const EServiceNonRecense& e) {
    EXPECT_EQ(e.Message(), u"Service non recensé {3EFE287E-A0DB-49B0-AC54-F5AD6AF3D4C0}");
  }
  auto proxy = core::CreerRef<TProxyServiceInvocable>(IServiceEssai::IID);
  liste->SetProxy(IServiceEssai::IID, TRef<IProxyServiceInvocable>(proxy.Get()));
  EXPECT_EQ(liste->GetService(IServiceEssai::IID).Get(),
            static_cast<core::IInterface*>(static_cast<IProxyServiceInvocable*>(proxy.Get())));
  // An implementation without the interface: the cast error, the list unchanged.
  proxy->SetServiceImpl(TRef<core::IInterface>(static_cast<core::IInterface*>(core::CreerRef<TAutreService>().Get())));
  EXPECT_THROW(GetServiceEssai(*liste), EInterfaceNonSupportee);
  EXPECT_TRUE(liste->ProxyRecense(IServiceEssai::IID));
  auto impl = core::CreerRef<TServiceProfilEssai>();
  proxy->SetServiceImpl(TRef<core::IInterface>(static_cast<core::IInterface*>(impl.Get())));
  EXPECT_EQ(GetServiceEssai(*liste).Get(), static_cast<IServiceEssai*>(impl.Get()));
  // Visible to every kind of client; 0 sees nothing.
  EXPECT_EQ(liste->TableauProxies(0).size(), 0u);
  EXPECT_EQ(liste->TableauProxies(0x40).size(), 1u);
  proxy->SetVisibilite(2);
  EXPECT_EQ(liste->TableauProxies(1).size(), 0u);
  liste->Vider();
  EXPECT_FALSE(liste->ProxyRecense(IServiceEssai::IID));
}

TEST(ObjetsReseauProxies, TheProgramsListHasAFixedIdentifier) {
  auto& l = TSingletonProxiesServicesInvocables::Liste();
  EXPECT_EQ(l.GetIdentifiantReseau(), kIdentifiantListeProxiesExecutable);
  EXPECT_EQ(TGestionnaireIdentificationReseau::AccederObjetReseau(kIdentifiantListeProxiesExecutable),
            static_cast<core::IInterface*>(static_cast<IIdentificationObjetReseau*>(&l)));
}

}  // namespace
}  // namespace objectdb::objets_reseau_test

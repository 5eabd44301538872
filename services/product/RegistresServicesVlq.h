#pragma once
// The service lists of a product base: the local registry (the shared
// layer's services, then the 143 product services in their fixed order),
// and the remote lists of a product client and of the web server (the
// services the database server publishes to client kind 8, then the few
// that run in this process on top of them, whose registrations replace the
// remote ones of the same GUID). Services not built yet are skipped, in
// place; RapportRegistre names them.
#include "serverlink/ProxiesBaseCliente.h"
#include "services/product/EtapesGenreNotation.h"
#include "services/product/EtapesLieux.h"
#include "services/product/EtapesMetaMatieres.h"
#include "services/product/EtapesOrientations.h"
#include "services/product/EtapesServices.h"
#include "services/product/EtapesSuites.h"
#include "services/product/EtapesSuppressions.h"
#include "services/product/LignesVieScolaireAnnee.h"
#include "services/shared/RegistreServices.h"

namespace services::product {

// The 143 product services.
std::span<const shared::TEntreeRegistre> ServicesLocauxVlq();
// The import service lives above this layer: the program gives its entry a
// creator at start-up (nullptr puts the entry back to waiting).
void InstallerCreateurServiceImportBrisquet(decltype(shared::TEntreeRegistre::Creer) ACreer);
// The four shared-layer services a product client runs itself, then the
// web server's external-files service.
std::span<const shared::TEntreeRegistre> ServicesLocauxClientVlq();
std::span<const shared::TEntreeRegistre> ServicesLocauxServeurHttpVlq();

class TProxiesServicesLocauxVlq : public shared::TProxiesServicesLocauxQdr {
 public:
  TProxiesServicesLocauxVlq(objectdb::TBaseXi* ABaseXiVlq, objectdb::TNetBase* ANetBase)
      : shared::TProxiesServicesLocauxQdr(ABaseXiVlq, ANetBase) {
    InstallerLignesVieScolaireAnneeVlq();
    InstallerEtapesLieuxVlq();
    InstallerEtapesMetaMatieresVlq();
    InstallerEtapesOrientationsVlq();
    InstallerEtapesGenreNotationVlq();
    InstallerEtapesServicesVlq();
    InstallerEtapesSuppressionsVlq();
    InstallerEtapesSuitesVlq();
    shared::CreerServicesDuRegistre(ServicesLocauxVlq(), *this, ABaseXiVlq, ANetBase);
  }
};

inline constexpr core::Cardinal kTypeBaseVlq = 1;
inline constexpr core::Cardinal kTypeClientVlq = 8;

class TProxiesServicesDistantsClientVLQ : public serverlink::TProxiesBaseCliente {
 public:
  TProxiesServicesDistantsClientVLQ(objectdb::TInterlocuteur* AInterlocuteur, objectdb::TNetBase* ANetBase,
                                    objectdb::TBaseXi* ABaseXiVlq)
      : serverlink::TProxiesBaseCliente(AInterlocuteur, kTypeClientVlq, kTypeBaseVlq) {
    shared::CreerServicesDuRegistre(ServicesLocauxClientVlq(), *this, ABaseXiVlq, ANetBase);
  }
  ~TProxiesServicesDistantsClientVLQ() override { Vider(); }
};

class TProxiesServicesDistantsServeurHttpVLQ : public TProxiesServicesDistantsClientVLQ {
 public:
  TProxiesServicesDistantsServeurHttpVLQ(objectdb::TInterlocuteur* AInterlocuteur, objectdb::TNetBase* ANetBase,
                                         objectdb::TBaseXi* ABaseXiVlq)
      : TProxiesServicesDistantsClientVLQ(AInterlocuteur, ANetBase, ABaseXiVlq) {
    shared::CreerServicesDuRegistre(ServicesLocauxServeurHttpVlq(), *this, ABaseXiVlq, ANetBase);
  }
};

}  // namespace services::product

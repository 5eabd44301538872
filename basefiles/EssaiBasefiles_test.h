#pragma once
// The bases of these tests: a product in-memory base under a client-server
// base or the web server's base, made with the product's control class; a
// school written into memory as the database server sends it; a fake
// external-files service that counts its obsolete-file removals.
#include <memory>
#include <vector>

#include "basefiles/NetBaseClientServeurVLQ.h"
#include "basefiles/NetControleBaseVlq.h"
#include "basefiles/VlqImplNetBaseBrisquet.h"
#include "basefiles/VlqNetBaseServeurHttp.h"
#include "formats/product/EssaiBaseVlq_test.h"
#include "model/contracts/Contrats.h"
#include "model/queries/BaseXiVlq.h"
#include "objectdb/ObjetsReseau.h"

namespace basefiles::essai {

namespace fe = formats::product::essai;

template <class Base>
struct TBaseEssai {
  std::unique_ptr<model::queries::TBaseXiVlq> Xi;
  std::unique_ptr<Base, core::TLibereur> Net;
  TBaseEssai(std::unique_ptr<Base, core::TLibereur> ANet, std::unique_ptr<model::queries::TBaseXiVlq> AXi)
      : Xi(std::move(AXi)), Net(std::move(ANet)) {}
  ~TBaseEssai() {
    if (Net) Net->SetBaseXi(nullptr);
  }
};

// A client-server base (or a derived class taking the same arguments); a
// teacher-edition one writes the edition's file and has its delegate.
template <class Base = TNetBaseClientServeurVLQ>
std::unique_ptr<TBaseEssai<Base>> BaseClientServeur(Cardinal ARang = 0, bool ABrisquet = false) {
  auto xi = model::queries::TBaseXiVlq::Creer(ARang);
  auto net = core::Creer<Base>(&CreerControleBaseAvecParametresVlq, fe::ListeFormatsVlq(ABrisquet), ARang);
  net->AttacherBaseXi(xi.get());
  if (ABrisquet) net->SetDelegueImplNetBaseBrisquet(core::CreerRef<TVlqImplNetBaseBrisquet>(net.get()));
  return std::make_unique<TBaseEssai<Base>>(std::move(net), std::move(xi));
}

std::unique_ptr<TBaseEssai<TVlqNetBaseServeurHttp>> BaseServeurHttp(Cardinal ARang = 0);

// A school written by a client-server base of the program's version (or
// of AVersion), as one stream.
std::vector<uint8_t> FluxEcole(const core::TypeVersion* AVersion = nullptr);

using fe::Flux;

class TServiceFichierExterneEssai : public core::TObjetInterfacable,
                                    public virtual model::contracts::IServiceFichierExterne {
 public:
  TServiceFichierExterneEssai();
  Integer Suppressions = 0;
  void SupprimerFichiersObsoletes() override;
  void CreerFichier(const String&, Cardinal, core::TFluxSerialisable*, Cardinal&) override;
  void CreerEnregistrement(const String&, Cardinal, core::Int64, const String&, Cardinal&) override;
  void CreerEnregistrementFichier(const String&, Cardinal, core::TFluxSerialisable*, Cardinal&) override;
  void ModifierNomFichier(Cardinal, const String&) override;
  void ModifierFichier(Cardinal, core::TFluxSerialisable*, bool) override;
  bool ModifierEnregistrement(Cardinal, core::TFluxSerialisable*) override;
  bool RenommerFichierPhysique(const String&, const String&, Cardinal) override;
  void GestionFichierPhysiqueAbsent(Cardinal) override;
  void SupprimerFichier(Cardinal, bool) override;
  bool SupprimerFichierPhysique(Cardinal) override;
  void SupprimerArticle(Cardinal) override;
  void SupprimerRollBackInformations() override;
  void RollBack() override;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;
};

// A proxy list holding the fake service.
std::unique_ptr<objectdb::TListeProxiesServicesInvocables, core::TLibereur> ListeAvecService(
    const TRef<TServiceFichierExterneEssai>& AService);

}  // namespace basefiles::essai

#pragma once
// A civility service for the tests and the benchmark: every operation succeeds
// with a nil result. ABase is the object it rests on (a plain interfaced
// object, or a proxy that answers the contract itself).
#include "model/contracts/Contrats.h"

namespace model::contracts {

template <class ABase>
class TCiviliteSur : public ABase, public virtual IServiceCivilite {
 public:
  template <class... A>
  explicit TCiviliteSur(A&&... AArguments) : ABase(std::forward<A>(AArguments)...) {}
  [[nodiscard]] core::TRef<core::IResultat> CreerSurModele(const TypeCivilite&, core::Cardinal&) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> Creer(const core::String&, core::Cardinal&) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> ModifierNom(core::Cardinal, const core::String&) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> ModifierOrigineCreation(core::Cardinal, TypeOrigineCreationCivilite) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> Supprimer(core::Cardinal) override { return {}; }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return this->template Offrir<IServiceCivilite>(this, AIID, AObjet) || ABase::GetInterfacePropre(AIID, AObjet);
  }
};

using TCiviliteEssai = TCiviliteSur<core::TObjetInterfacable>;

}  // namespace model::contracts

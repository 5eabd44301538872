#pragma once
// TVlqImplNetBaseBrisquet: the single-teacher edition's side of a stored
// product base, installed in it as its delegate (TNetBaseClientServeurVLQ::
// SetDelegueImplNetBaseBrisquet): the base then offers INetBaseBrisquet
// through it, its stored formats choose the edition's layouts, and it
// declares the edition's parameter block among the base's blocks.
// Ownership: held by the base through a counted reference; references the
// base without owning it, nor the block, which "PARAMBASE" owns.
#include "formats/product/NetBaseVlq.h"

namespace basefiles {

class TVlqImplNetBaseBrisquet : public core::TObjetInterfacable, public virtual formats::product::INetBaseBrisquet {
 public:
  explicit TVlqImplNetBaseBrisquet(formats::product::TNetBaseVlq* ANetBase);
  ~TVlqImplNetBaseBrisquet() override;

  // A new block over the in-memory base's edition set, added to "PARAMBASE";
  // declared twice, the second raises (a block per name).
  void DeclarerNetParametresBrisquet() override;
  formats::product::TNetParametresBrisquet* GetNetParametresBrisquet() override { return FNetParametresBrisquet; }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override;

 private:
  formats::product::TNetBaseVlq* FNetBase;
  formats::product::TNetParametresBrisquet* FNetParametresBrisquet = nullptr;
};

}  // namespace basefiles

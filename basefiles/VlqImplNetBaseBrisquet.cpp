#include "basefiles/VlqImplNetBaseBrisquet.h"

#include "formats/product/NetParametresVlq.h"

namespace basefiles {

TVlqImplNetBaseBrisquet::TVlqImplNetBaseBrisquet(formats::product::TNetBaseVlq* ANetBase)
    : core::TObjetInterfacable(true), FNetBase(ANetBase) {}

TVlqImplNetBaseBrisquet::~TVlqImplNetBaseBrisquet() {
  FNetBase = nullptr;
  FNetParametresBrisquet = nullptr;
}

void TVlqImplNetBaseBrisquet::DeclarerNetParametresBrisquet() {
  if (FNetBase) FNetParametresBrisquet = formats::product::DeclarerNetParametresBrisquetVlq(*FNetBase);
}

bool TVlqImplNetBaseBrisquet::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<formats::product::INetBaseBrisquet>(this, AIID, AObjet) ||
         core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

}  // namespace basefiles

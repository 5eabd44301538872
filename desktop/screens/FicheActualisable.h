#pragma once
// What a window showing the state of objects behind it offers: re-read that
// state and apply its enabling rules again.
#include "core/ObjetInterfacable.h"

namespace desktop::screens {

struct IFicheActualisable : virtual core::IInterface {
  static constexpr core::TGUID IID = core::GuidDe("{C5DB9EBB-40FC-469A-9851-109A025BC94D}");
  virtual void Actualiser() = 0;
};

}  // namespace desktop::screens

#include "services/product/ImplServiceVlq_EleveRelations.h"

#include "business/people/CadreObjetsVlq.h"

namespace services::product {

using model::queries::TContexteBaseCourante;

// What was current comes back exactly as it was: the registration, the
// rank and the business objects' view (which may be one the caller
// installed, not the registered base's).
TBaseCouranteDuService::TBaseCouranteDuService(objectdb::TBaseXi* ABase)
    : FBase(BaseVlq(ABase)),
      FPrecedente(TContexteBaseCourante::BaseDeRang(FBase.RangBase())),
      FRangPrecedent(TContexteBaseCourante::RangBaseCourante()),
      FVuePrecedente(business::assessment::BaseVlq()) {
  if (FPrecedente != &FBase) TContexteBaseCourante::Recenser(FBase);
  business::people::AffecterRangBaseCourante(FBase.RangBase());
}

TBaseCouranteDuService::~TBaseCouranteDuService() {
  if (FPrecedente != &FBase) {
    if (FPrecedente) TContexteBaseCourante::Recenser(*FPrecedente);
    else TContexteBaseCourante::Retirer(FBase);
  }
  TContexteBaseCourante::RangBaseCourante() = FRangPrecedent;
  business::assessment::InstallerBaseVlq(FVuePrecedente);
}

}  // namespace services::product

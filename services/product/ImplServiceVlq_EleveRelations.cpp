#include "services/product/ImplServiceVlq_EleveRelations.h"

#include "business/people/CadreObjetsVlq.h"

namespace services::product {

using model::queries::TContexteBaseCourante;

TBaseCouranteDuService::TBaseCouranteDuService(objectdb::TBaseXi* ABase)
    : FBase(BaseVlq(ABase)), FPrecedente(TContexteBaseCourante::BaseDeRang(FBase.RangBase())) {
  if (FPrecedente != &FBase) TContexteBaseCourante::Recenser(FBase);
  business::people::EmpilerRangBaseCourante();
  business::people::AffecterRangBaseCourante(FBase.RangBase());
}

TBaseCouranteDuService::~TBaseCouranteDuService() {
  if (FPrecedente != &FBase) {
    if (FPrecedente) TContexteBaseCourante::Recenser(*FPrecedente);
    else TContexteBaseCourante::Retirer(FBase);
  }
  business::people::DepilerRangBaseCourante();
}

}  // namespace services::product

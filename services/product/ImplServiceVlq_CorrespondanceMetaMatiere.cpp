#include "services/product/ImplServiceVlq_CorrespondanceMetaMatiere.h"

#include "model/assessment/TableVlq_CorrespondanceMetaMatiere.h"
#include "services/product/LignesContrats.h"
#include "services/shared/FormesOperations.h"

namespace services::product {

namespace as = model::assessment;

namespace {
as::TXiCorrespondanceMetaMatiere& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiCorrespondanceMetaMatiere(); }
}  // namespace

TServiceCorrespondanceMetaMatiere::TResultat TServiceCorrespondanceMetaMatiere::CreerSurModele(
    const mc::TypeCorrespondanceMetaMatiere& ACorrespondanceMetaMatiere, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiVlq),
                                       LigneDe<as::TypeCorrespondanceMetaMatiere>(ACorrespondanceMetaMatiere));
  return {};
}

TServiceCorrespondanceMetaMatiere::TResultat TServiceCorrespondanceMetaMatiere::Creer(
    const core::String& ALibelleMatiere, const core::String& ALibelleCourtMeta, const core::String& ALibelleLongMeta,
    Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerArticle(Table(FBaseXiVlq), [&](as::TypeCorrespondanceMetaMatiere& c) {
    c.LibelleMatiere = ALibelleMatiere;
    c.LibelleCourtMeta = ALibelleCourtMeta;
    c.LibelleLongMeta = ALibelleLongMeta;
  });
  return {};
}

}  // namespace services::product

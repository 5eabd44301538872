#include "services/product/EtapesLieux.h"

#include "model/contracts/Contrats.h"
#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/TableVlq_Lieu.h"
#include "services/shared/CascadesQdr.h"

namespace services::product {

namespace {

namespace mc = model::contracts;
using core::Cardinal;
using shared::TypeEtapeEnAttente;

// One call per place, the first error raised: the deletion around it rolls back.
template <core::TRef<core::IResultat> (mc::IServiceLieu::*Modifier)(Cardinal, Cardinal)>
void Detacher(const objectdb::TListeProxiesServicesInvocables& AListe, const core::TCardinalDynArray& ALieux) {
  shared::CascadeParArticle<mc::IServiceLieu>(AListe, ALieux, [](mc::IServiceLieu& s, Cardinal n) {
    if (const auto r = (s.*Modifier)(n, 0); r && r->GetEstUneErreur()) r->DeclencherException();
  });
}

void DetacherLieuxDeDepartement(model::queries::TBaseXiVlq& B, const objectdb::TListeProxiesServicesInvocables& L,
                                Cardinal ADepartement, Cardinal, Cardinal) {
  Detacher<&mc::IServiceLieu::ModifierNumeroDepartement>(L, B.XiLieu()->NumerosArticlesDeDepartementNumero(ADepartement));
}

void DetacherLieuxDePays(model::queries::TBaseXiVlq& B, const objectdb::TListeProxiesServicesInvocables& L,
                         Cardinal APays, Cardinal, Cardinal) {
  Detacher<&mc::IServiceLieu::ModifierNumeroPays>(L, B.XiLieu()->NumerosArticlesDePaysNumero(APays));
}

}  // namespace

void InstallerEtapesLieuxVlq() {
  shared::InstallerEtapeEnAttente(TypeEtapeEnAttente::DetacherLieuxDeDepartement, &DetacherLieuxDeDepartement);
  shared::InstallerEtapeEnAttente(TypeEtapeEnAttente::DetacherLieuxDePays, &DetacherLieuxDePays);
}

}  // namespace services::product

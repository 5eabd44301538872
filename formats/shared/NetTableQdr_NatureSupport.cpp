#include "formats/shared/NetTableQdr_NatureSupport.h"

namespace formats::shared {

namespace mc = model::contracts;
namespace ms = model::shared;
using P = TypeProduitQuorvel;
using O = TypeOrigineCreationNatureSupport;

namespace {

bool AncienneBaseZKT(P AProduit, const core::TypeVersion& AVersion, Cardinal a, Cardinal b, Cardinal c) {
  return AProduit == P::Tzq_ZKT && VersionAvantSur(AVersion, 4, a, b, c, 0);
}

}  // namespace

TypeOrigineCreationNatureSupport OrigineNatureSupportDeLibelle(const String& ALibelle) {
  return OrigineDuLibelleAncien<O>(
      ALibelle,
      {{u"BMP", O::OCNS_Pre_BMP}, {u"CH", O::OCNS_Pre_CH}, {u"PEPS", O::OCNS_Pre_PEPS}, {u"SNB", O::OCNS_Pre_SNB}});
}

TypeClasseNetXi ClasseNetNatureSupport(P AProduit, const core::TypeVersion& AVersion) {
  if (AncienneBaseZKT(AProduit, AVersion, 14, 0, 99)) return ClasseNetXi<TNetNatureSupportZKTAvant1500>();
  if (AncienneBaseZKT(AProduit, AVersion, 16, 0, 0)) return ClasseNetXi<TNetNatureSupportZKTAvant1600>();
  return ClasseNetXi<TNetNatureSupport>();
}

objectdb::TNetXi* InstancierNatureSupport(TNetBaseQdr& B) {
  objectdb::TNetXi* r = B.AjouterNetXiDuNom(u"NATURESUPPORT", &ClasseNetNatureSupport, typeid(ms::TXiNatureSupport));
  AttacherGestionnaire(r, core::CreerRef<TGestionnaireArticlesInitiauxNatureSupport>(B.GetBaseXi()));
  return r;
}

}  // namespace formats::shared

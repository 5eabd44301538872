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

void TGestionnaireArticlesInitiauxNatureSupport::GererArticlesPreExistants(bool AChercherSeulement) {
  static const std::pair<O, const char16_t*> lignes[] = {{O::OCNS_Pre_CH, u"WinNatureSupport/CH"},
                                                         {O::OCNS_Pre_PEPS, u"WinNatureSupport/PEPS"},
                                                         {O::OCNS_Pre_BMP, u"WinNatureSupport/BMP"},
                                                         {O::OCNS_Pre_SNB, u"WinNatureSupport/SNB"}};
  auto* table = Table<ms::TXiNatureSupport>();
  if (!table) return;
  const auto service = Service<mc::IServiceNatureSupport>();
  for (const auto& [origine, cle] : lignes) {
    const String libelle = Texte(cle);
    AssurerArticleInitial(table, origine, &libelle, AChercherSeulement, true, [&] {
      return CreerParService(service, [&](auto& s, Cardinal& n) { return s.Creer(libelle, n); });
    });
  }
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

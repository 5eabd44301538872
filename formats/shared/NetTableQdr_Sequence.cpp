#include "formats/shared/NetTableQdr_Sequence.h"

namespace formats::shared {

namespace mc = model::contracts;
namespace ms = model::shared;
using P = TypeProduitQuorvel;

namespace {

bool AncienneBaseVLQ(P AProduit, const core::TypeVersion& AVersion) {
  return AProduit == P::Tzq_VELMARE && VersionAvant(AVersion, 11, 0, 0);
}

}  // namespace

// ---- PONDERATION ----

void TGestionnaireArticlesInitiauxPonderation::GererArticlesPreExistants(bool AChercherSeulement) {
  static constexpr double kNumerateurs[] = {1, 1.25, 0.75, 1.5, 1.75, 2, 0.5};
  auto* table = Table<ms::TXiPonderation>();
  if (!table) return;
  const auto service = Service<mc::IServicePonderation>();
  bool neutre = true;
  for (const double numerateur : kNumerateurs) {
    Cardinal n = table->NumeroArticleDeNumerateurEtDenominateur(numerateur, 1);
    if (n == 0 && !AChercherSeulement)
      n = CreerParService(service, [&](auto& s, Cardinal& c) { return s.Creer(numerateur, 1, false, c); });
    if (neutre)
      table->SetNumeroPonderationNeutre(n);
    else
      table->AjouterPreExistants(n);
    neutre = false;
  }
}

// ---- selection and instanciators ----

TypeClasseNetXi ClasseNetSequence(P AProduit, const core::TypeVersion& AVersion) {
  return AncienneBaseVLQ(AProduit, AVersion) ? ClasseNetXi<TNetSequenceVLQAvant11_0_0>() : ClasseNetXi<TNetSequence>();
}
TypeClasseNetXi ClasseNetSequenceGrille(P AProduit, const core::TypeVersion& AVersion) {
  return AncienneBaseVLQ(AProduit, AVersion) ? ClasseNetXi<TNetSequenceGrilleVLQAvant11_0_0>()
                                             : ClasseNetXi<TNetSequenceGrille>();
}
TypeClasseNetXi ClasseNetPonderation(P AProduit, const core::TypeVersion& AVersion) {
  const bool ancienne = AProduit == P::Tzq_ZKT && VersionAvantSur(AVersion, 4, 14, 0, 99, 0);
  return ancienne ? ClasseNetXi<TNetPonderationZKTAvant1500>() : ClasseNetXi<TNetPonderation>();
}

objectdb::TNetXi* InstancierSequence(TNetBaseQdr& B) {
  return InstancierSelon<ms::TXiSequence>(B, u"SEQUENCE", &ClasseNetSequence);
}
objectdb::TNetXi* InstancierSequenceGrille(TNetBaseQdr& B) {
  return InstancierSelon<ms::TXiSequenceGrille>(B, u"SEQUENCEGRILLE", &ClasseNetSequenceGrille);
}
objectdb::TNetXi* InstancierPonderation(TNetBaseQdr& B) {
  objectdb::TNetXi* r = InstancierSelon<ms::TXiPonderation>(B, u"PONDERATION", &ClasseNetPonderation);
  AttacherGestionnaire(r, core::CreerRef<TGestionnaireArticlesInitiauxPonderation>(B.GetBaseXi()));
  return r;
}

}  // namespace formats::shared

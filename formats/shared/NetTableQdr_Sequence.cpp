#include "formats/shared/NetTableQdr_Sequence.h"

namespace formats::shared {

namespace mc = model::contracts;
namespace ms = model::shared;
using P = TypeProduitQuorvel;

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
  static const std::vector<TRegleFormatQdr> regles = {
      RegleLue<TNetSequenceVLQAvant11_0_0>(P::Tzq_VELMARE, &VersionAvantDe<11, 0, 0>)};
  return ClasseSelonRegles(AProduit, AVersion, regles, ClasseNetXi<TNetSequence>());
}
TypeClasseNetXi ClasseNetSequenceGrille(P AProduit, const core::TypeVersion& AVersion) {
  static const std::vector<TRegleFormatQdr> regles = {
      RegleLue<TNetSequenceGrilleVLQAvant11_0_0>(P::Tzq_VELMARE, &VersionAvantDe<11, 0, 0>)};
  return ClasseSelonRegles(AProduit, AVersion, regles, ClasseNetXi<TNetSequenceGrille>());
}
TypeClasseNetXi ClasseNetPonderation(P AProduit, const core::TypeVersion& AVersion) {
  static const std::vector<TRegleFormatQdr> regles = {
      RegleLue<TNetPonderationZKTAvant1500>(P::Tzq_ZKT, &VersionAvantSurDe<4, 14, 0, 99, 0>)};
  return ClasseSelonRegles(AProduit, AVersion, regles, ClasseNetXi<TNetPonderation>());
}

objectdb::TNetXi* InstancierSequence(TNetBaseQdr& B) {
  return InstancierSelon<ms::TXiSequence>(B, u"SEQUENCE", &ClasseNetSequence);
}
objectdb::TNetXi* InstancierSequenceGrille(TNetBaseQdr& B) {
  return InstancierSelon<ms::TXiSequenceGrille>(B, u"SEQUENCEGRILLE", &ClasseNetSequenceGrille);
}
objectdb::TNetXi* InstancierPonderation(TNetBaseQdr& B) {
  return InstancierSelon<ms::TXiPonderation, TGestionnaireArticlesInitiauxPonderation>(B, u"PONDERATION",
                                                                                       &ClasseNetPonderation);
}

}  // namespace formats::shared

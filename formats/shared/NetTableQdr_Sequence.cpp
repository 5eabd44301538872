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
  for (const double numerateur : kNumerateurs) {
    Cardinal n = table->NumeroArticleDeNumerateurEtDenominateur(numerateur, 1);
    if (n == 0 && !AChercherSeulement)
      n = CreerParService(service, [&](auto& s, Cardinal& c) { return s.Creer(numerateur, 1, false, c); });
    if (numerateur == 1)  // the neutral weighting, 1/1
      table->SetNumeroPonderationNeutre(n);
    else
      table->AjouterPreExistants(n);
  }
}

// ---- selection and instanciators ----

QUORVEL_TABLE_SELON(Sequence, u"SEQUENCE", void,
                    RegleLue<TNetSequenceVLQAvant11_0_0>(P::Tzq_VELMARE, &VersionAvantDe<11, 0, 0>))
QUORVEL_TABLE_SELON(SequenceGrille, u"SEQUENCEGRILLE", void,
                    RegleLue<TNetSequenceGrilleVLQAvant11_0_0>(P::Tzq_VELMARE, &VersionAvantDe<11, 0, 0>))
QUORVEL_TABLE_SELON(Ponderation, u"PONDERATION", TGestionnaireArticlesInitiauxPonderation,
                    RegleLue<TNetPonderationZKTAvant1500>(P::Tzq_ZKT, &VersionAvantSurDe<4, 14, 0, 99, 0>))

}  // namespace formats::shared

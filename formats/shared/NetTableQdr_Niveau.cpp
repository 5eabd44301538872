#include "formats/shared/NetTableQdr_Niveau.h"

namespace formats::shared {

namespace mc = model::contracts;
using O = model::shared::TypeOrigineCreationNiveau;
using P = TypeProduitQuorvel;

// ---- NIVEAU ----

O OrigineCreationNiveauDuLibelle(const String& ALibelle) {
  static const std::pair<const char16_t*, O> textes[] = {
      {u"6EME", O::OCN_Pre_6EME},          {u"5EME", O::OCN_Pre_5EME}, {u"4EME", O::OCN_Pre_4EME},
      {u"3EME", O::OCN_Pre_3EME},          {u"2ND", O::OCN_Pre_2ND},   {u"1ERE", O::OCN_Pre_1ERE},
      {u"TERMINALE", O::OCN_Pre_TERMINALE}};
  for (const auto& [texte, origine] : textes)
    if (core::TComparerChaineCourte::ComparerTextes(ALibelle, texte) == 0) return origine;
  return O::OCN_Utilisateur;
}

QUORVEL_INSTANCIER_AVEC(Niveau, u"NIVEAU", TGestionnaireArticlesInitiauxNiveau,
                        RegleLue<TNetNiveauVLQAvant11_0_0>(P::Tzq_VELMARE, &VersionAvantDe<11, 0, 0>),
                        RegleLue<TNetNiveauVLQAvant12_0_0>(P::Tzq_VELMARE, &VersionAvantDe<12, 0, 0>),
                        RegleLue<TNetNiveauZKTAvant1500>(P::Tzq_ZKT, &VersionAvantDe<15, 0, 0>),
                        RegleLue<TNetNiveauZKTAvant1600>(P::Tzq_ZKT, &VersionAvantDe<16, 0, 0>))

// ---- CLASSEPREV ----

void TGestionnaireArticlesInitiauxClassePrev::GererArticleVide(bool AChercherSeulement) {
  auto* table = Table<TXiClassePrev>();
  if (!table) return;
  Cardinal n = table->NumeroArticleDeNom(String());
  if (n == 0 && !AChercherSeulement)
    n = CreerParService(Service<mc::IServiceClassePrev>(), [](auto& s, Cardinal& c) { s.Creer(String(), c); });
  table->SetNumeroArticleVide(n);
}

QUORVEL_INSTANCIER_AVEC(ClassePrev, u"CLASSEPREV", TGestionnaireArticlesInitiauxClassePrev,
                        RegleLue<TNetClassePrevZKTAvant1500>(P::Tzq_ZKT, &VersionAvantSurDe<4, 14, 0, 99, 0>),
                        RegleLue<TNetClassePrevZKTAvant1600>(P::Tzq_ZKT, &VersionAvantDe<16, 0, 0>))

}  // namespace formats::shared

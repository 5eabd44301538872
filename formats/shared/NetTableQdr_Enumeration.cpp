#include "formats/shared/NetTableQdr_Enumeration.h"

namespace formats::shared {

using P = TypeProduitQuorvel;
using G = TypeGenreEnumerationAvant11_0_0;
namespace mc = model::contracts;

TContexteEnumerationsAnciennes& TContexteEnumerationsAnciennes::Courant() {
  static TContexteEnumerationsAnciennes contexte;
  return contexte;
}

std::map<Cardinal, Cardinal>& TContexteEnumerationsAnciennes::Cache(G AGenre) {
  return FCaches[AGenre == G::LienDeParente ? 1 : AGenre == G::StatutEleve ? 2 : 0];
}

void TContexteEnumerationsAnciennes::Reinitialiser() {
  for (auto& cache : FCaches) cache.clear();
}

Cardinal TNetEnumerationVLQAvant11_0_0::GetNouveauNumeroDeLEnumerationDIdent(TBaseXi* ABaseXi,
                                                                           Cardinal AIdentEnumeration) {
  auto* table = ABaseXi ? ABaseXi->GetTable<TXiEnumerationVlqAvant11_0_0>() : nullptr;
  if (!table) return 0;
  const Cardinal n = table->IdentEnNumero(AIdentEnumeration);
  const TypeEnumerationVLQAvant11_0_0* ligne = n ? table->Lire(n) : nullptr;
  if (!ligne || ligne->Genre == G::RegimeEleve) return 0;
  auto& cache = TContexteEnumerationsAnciennes::Courant().Cache(ligne->Genre);
  if (const auto it = cache.find(n); it != cache.end()) return it->second;
  const String libelle = ligne->Libelle.TexteSansControle();
  const auto creer = [&](const auto& AService) {
    return CreerParService(AService, [&](auto& s, Cardinal& c) { return s.Creer(libelle, c); });
  };
  const Cardinal cree = ligne->Genre == G::Profession
                            ? CreerParService(GetServiceProfession(ABaseXi),
                                              [&](auto& s, Cardinal& c) { return s.Creer(libelle, String(), c); })
                        : ligne->Genre == G::LienDeParente ? creer(GetServiceLienParente(ABaseXi))
                        : ligne->Genre == G::StatutEleve   ? creer(GetServiceStatutEleve(ABaseXi))
                                                           : 0;
  if (cree != 0) cache[n] = cree;
  return cree;
}

TypeClasseNetXi ClasseNetEnumeration(P AProduit, const core::TypeVersion& AVersion) {
  static const std::vector<TRegleFormatQdr> regles = {
      RegleLue<TNetEnumerationVLQAvant11_0_0>(P::Tzq_VELMARE, &VersionAvantSurDe<4, 10>)};
  return ClasseSelonRegles(AProduit, AVersion, regles, nullptr);
}

objectdb::TNetXi* InstancierEnumeration(TNetBaseQdr& ANetBase) {
  // Replacements belong to the base being read.
  TContexteEnumerationsAnciennes::Courant().Reinitialiser();
  const TypeClasseNetXi classe = ClasseNetEnumeration(ANetBase.GetProduitLu(), ANetBase.GetVersion());
  TBaseXi* base = ANetBase.GetBaseXi();
  if (!classe || !base) return nullptr;
  if (!base->GetTable<TXiEnumerationVlqAvant11_0_0>()) base->Ajouter(std::make_unique<TXiEnumerationVlqAvant11_0_0>());
  return ANetBase.AjouterNetXiDuNom(u"ENUMERATION", &ClasseNetEnumeration, typeid(TXiEnumerationVlqAvant11_0_0));
}

}  // namespace formats::shared

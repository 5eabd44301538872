#include "formats/shared/NetTableQdr_Texte.h"

#include <vector>

QUORVEL_TABLE_INSTANCIEE(formats::shared::TypeTexteVlqAvant1200);

namespace formats::shared {

using P = TypeProduitQuorvel;

String TNetTexteVlqAvant1200::StrTexteDIdent(const TBaseXi* ABaseXiQdr, Cardinal AIdentTexte,
                                             const TXiClientServeur_* AXiReferencant) {
  auto* textes = ABaseXiQdr ? ABaseXiQdr->GetTable<TXiTexteVlqAvant1200>() : nullptr;
  if (!textes) return {};
  TRef<core::IErreur> ignoree;  // a missing text is an empty one
  const Cardinal n = IdentEnNumeroDeserialisation(textes, AIdentTexte, false, AXiReferencant, ignoree);
  const TypeTexteVlqAvant1200* t = n ? textes->Lire(n) : nullptr;
  return t ? t->Chaine : String();
}

void TNetTexteVLQAvant11_0_0::FaireAvantLectureDonnee(TRef<core::IErreur>&) {
  FChainageIdents.clear();
  FEnsembleSuivants.clear();
}

TRef<core::IErreur> TNetTexteVLQAvant11_0_0::DeserialiserArticle(const TypeNetTexteVLQAvant11_0_0& N,
                                                                 TypeTexteVlqAvant1200& X, TypeNetCommande) {
  TRef<core::IErreur> erreur = LireDisposition(*this, N, X);
  if (const Cardinal suivant = N.IdentSuivant; suivant != 0) {
    FChainageIdents[X.Ident] = suivant;
    FEnsembleSuivants.insert(suivant);
  }
  return erreur;
}

void TNetTexteVLQAvant11_0_0::FaireApresLectureDonnee(TRef<core::IErreur>& AErreur) {
  auto* textes = dynamic_cast<TXiTexteVlqAvant1200*>(FXi);
  if (!textes) return;
  std::vector<Cardinal> suivants;
  for (Cardinal n : textes->NumerosArticles()) {
    const TypeTexteVlqAvant1200* premier = textes->Lire(n);
    if (!premier || FEnsembleSuivants.count(premier->Ident)) continue;
    TypeTexteVlqAvant1200 complet = *premier;
    std::set<Cardinal> vus{complet.Ident};
    // A chain that loops back stops where it would meet a piece again.
    for (auto it = FChainageIdents.find(complet.Ident); it != FChainageIdents.end();
         it = FChainageIdents.find(it->second)) {
      if (!vus.insert(it->second).second) break;
      const Cardinal s = textes->IdentEnNumero(it->second);
      const TypeTexteVlqAvant1200* piece = s ? textes->Lire(s) : nullptr;
      if (!piece) break;
      complet.Chaine += piece->Chaine;
      suivants.push_back(s);
    }
    if (complet.Chaine.size() != premier->Chaine.size())
      core::AjouterAErreur(NetModifierArticle(n, &complet), AErreur, FNomDonnee);
  }
  for (Cardinal s : suivants)
    if (textes->Existe(s)) core::AjouterAErreur(NetDetruireArticle(s), AErreur, FNomDonnee);
  FChainageIdents.clear();
  FEnsembleSuivants.clear();
}

TypeClasseNetXi ClasseNetTexte(TypeProduitQuorvel AProduit, const core::TypeVersion& AVersion) {
  static const std::vector<TRegleFormatQdr> regles = {
      RegleLue<TNetTexteVLQAvant11_0_0>(P::Tzq_VELMARE, &VersionAvantDe<11, 0, 0>),
      RegleLue<TNetTexteVlqAvant1200>(P::Tzq_VELMARE, &VersionAvantSurDe<4, 12>)};
  return ClasseSelonRegles(AProduit, AVersion, regles, nullptr);
}

objectdb::TNetXi* InstancierTexte(TNetBaseQdr& ANetBase) {
  TBaseXi* base = ANetBase.GetBaseXi();
  if (!ClasseNetTexte(ANetBase.GetProduitLu(), ANetBase.GetVersion()) || !base) return nullptr;
  if (!base->GetTable<TXiTexteVlqAvant1200>()) base->Ajouter(std::make_unique<TXiTexteVlqAvant1200>());
  return InstancierSelon<TXiTexteVlqAvant1200>(ANetBase, u"TEXTE", &ClasseNetTexte);
}

}  // namespace formats::shared

#include "model/schoollife/TableVlq_Entreprise.h"

#include <algorithm>
#include <unordered_set>

QUORVEL_TABLE_INSTANCIEE(model::schoollife::TypeEntreprise);

namespace model::schoollife {

void TXiEntreprise::MarquerExtrait(Cardinal ANumero, bool AExtrait) {
  const TypeEntreprise* e = Lire(ANumero);
  if (!e || e->EStExtrait == AExtrait) return;
  TypeEntreprise m = *e;
  m.EStExtrait = AExtrait;
  ModifierArticle(ANumero, m);
}

void TXiEntreprise::ModifierExtraction(Cardinal ANumero, bool AEstExtrait) { MarquerExtrait(ANumero, AEstExtrait); }

void TXiEntreprise::ModifierExtractionSelection(const TCardinalDynArray& ASelection, bool AExtraction) {
  TCardinalDynArray selection = ASelection;
  std::sort(selection.begin(), selection.end());
  for (const Cardinal n : NumerosArticles()) {
    const TypeEntreprise* e = Lire(n);
    if (!e) continue;
    const bool choisi = std::binary_search(selection.begin(), selection.end(), n);
    if (AExtraction ? e->EStExtrait != choisi : choisi && e->EStExtrait) MarquerExtrait(n, !e->EStExtrait);
  }
}

void TXiEntreprise::ToutExtraire() {
  TypeEntreprise cle;
  cle.EStExtrait = false;
  for (const Cardinal n : FIndexParEstExtrait->TrouverNumeros(cle, 1)) MarquerExtrait(n, true);
}

Cardinal TXiEntreprise::NombreArticlesExtraits() {
  TypeEntreprise cle;
  cle.EStExtrait = true;
  return FIndexParEstExtrait->NombreArticlesEgaux(cle, 1);
}

TCardinalDynArray TXiEntreprise::NumerosArticlesExtraitParRaisonSociale() {
  TCardinalDynArray r;
  for (const Cardinal n : FIndexParRaisonSociale->NumerosArticles())
    if (Lire(n)->EStExtrait) r.push_back(n);
  return r;
}

TCardinalDynArray TXiEntreprise::NumerosArticlesDeDomaineProf(Cardinal ADomProf) {
  TCardinalDynArray r;
  for (const Cardinal n : FIndexParRaisonSociale->NumerosArticles())
    if (Lire(n)->NumeroDomaineProfessionnel == ADomProf) r.push_back(n);
  return r;
}

TCardinalDynArray TXiEntreprise::NumerosArticlesDeDomainesProf(const TCardinalDynArray& ATabDomProf) {
  TCardinalDynArray r;
  std::unordered_set<Cardinal> vus;
  for (const Cardinal d : ATabDomProf)
    for (const Cardinal n : NumerosArticlesDeDomaineProf(d))
      if (vus.insert(n).second) r.push_back(n);
  return r;
}

Cardinal TXiEntreprise::TrouverNumeroDeRaisonSociale(const String& ARaisonSociale, bool AAuxAccentsPre) {
  return model::shared::NumeroArticleDeNoms(*FIndexParRaisonSociale, TypeEntreprise{}, 1, AAuxAccentsPre,
                                            {model::shared::NomCherche(&TypeEntreprise::RaisonSociale, ARaisonSociale)});
}

Cardinal TXiEntreprise::NumeroArticlePourParseur(const String& AChaine) {
  TCardinalDynArray extraits = NumerosArticlesExtraitParRaisonSociale();
  std::sort(extraits.begin(), extraits.end());
  TypeEntreprise cle;
  InitialiserArticle(cle);
  cle.RaisonSociale = AChaine;
  objectdb::TypeIter<TypeEntreprise> it = FIndexParRaisonSociale->InitSearch(cle, 1);
  while (it.Next())
    if (std::binary_search(extraits.begin(), extraits.end(), it.FSearch.FNumero)) return it.FSearch.FNumero;
  return 0;
}

}  // namespace model::schoollife

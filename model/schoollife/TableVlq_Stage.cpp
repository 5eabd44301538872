#include "model/schoollife/TableVlq_Stage.h"

#include <algorithm>
#include <unordered_set>

QUORVEL_TABLE_INSTANCIEE(model::schoollife::TypeStage);

namespace model::schoollife {

TCardinalDynArray TXiStage::NumerosArticlesDeSessionDeStageEtEleve(Cardinal ANumeroSessionDeStage,
                                                                   Cardinal ANumeroEleve) {
  TypeStage cle{};
  cle.NumeroSessionDeStage = ANumeroSessionDeStage;
  cle.NumeroEleve = ANumeroEleve;
  TCardinalDynArray r = FIndexParSessionDeStageEtEleve->TrouverNumeros(cle, 2);
  std::sort(r.begin(), r.end());
  return r;
}

TCardinalDynArray TXiStage::NumerosArticlesDeSessionDeStageEleveEtEntreprise(Cardinal ANumeroSessionDeStage,
                                                                             Cardinal ANumeroEleve,
                                                                             Cardinal ANumeroEntreprise) {
  TCardinalDynArray r = NumerosArticlesDeSessionDeStageEtEleve(ANumeroSessionDeStage, ANumeroEleve);
  std::erase_if(r, [&](Cardinal n) { return Lire(n)->NumeroEntreprise != ANumeroEntreprise; });
  return r;
}

TCardinalDynArray TXiStage::NumerosDesEntreprisesAyantStagiaire() {
  TCardinalDynArray r;
  std::unordered_set<Cardinal> vues;
  for (const Cardinal n : NumerosArticles()) {
    const TypeStage& s = *Lire(n);
    if (s.NumeroEntreprise != 0 && s.NumeroEleve != 0 && vues.insert(s.NumeroEntreprise).second)
      r.push_back(s.NumeroEntreprise);
  }
  return r;
}

}  // namespace model::schoollife

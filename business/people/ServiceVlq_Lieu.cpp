#include "business/people/ServiceVlq_Lieu.h"

#include "business/assessment/BaseVlqCourante.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/contracts/Contrats.h"
#include "model/contracts/EnveloppesBooleennes.h"
#include "model/schoollife/TableVlq_Lieu.h"
#include "objectdb/NetBase.h"

namespace business::people {

bool SupprimerLieu(Cardinal ANumeroLieu) {
  return model::contracts::EnveloppeBooleenne<model::contracts::IServiceLieu>(
      BaseXiVlqCourante("SupprimerLieu").ListeProxies(), [&](auto& s) { return s.Supprimer(ANumeroLieu); });
}

void SupprimerLieuxInutilisesEnConversion() {
  const objectdb::TNetBase* net = business::assessment::BaseVlq().NetBase;
  if (!net || !net->EnConversion()) return;
  TBaseXiVlq& b = BaseXiVlqCourante("SupprimerLieuxInutilisesEnConversion");
  auto* lieux = b.XiLieu();
  auto* eleves = b.XiEleve();
  if (!lieux || !eleves) return;
  ParcourirTable(lieux, [&] {
    const Cardinal n = lieux->NumArticleCourant;
    if (eleves->NumerosArticlesDeLieuNaissanceNumero(n).empty()) SupprimerLieu(n);
    return false;
  });
}

}  // namespace business::people

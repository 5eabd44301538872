#include "formats/shared/NetTableQdr_Contraintes.h"

namespace formats::shared {

objectdb::TNetXi* InstancierContraintesClasse(TNetBaseQdr& ANetBase) {
  return InstancierSelonRegles<TXiContraintesClasse, TNetContraintesClasse>(ANetBase, u"CONTRAINTESCLASSE");
}

objectdb::TNetXi* InstancierContraintesProfesseur(TNetBaseQdr& ANetBase) {
  return InstancierSelonRegles<TXiContraintesProfesseur, TNetContraintesProfesseur>(ANetBase,
                                                                                    u"CONTRAINTESPROFESSEUR");
}

}  // namespace formats::shared

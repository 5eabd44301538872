#include "formats/shared/NetTableQdr_Contraintes.h"

namespace formats::shared {

QUORVEL_INSTANCIER(ContraintesClasse, u"CONTRAINTESCLASSE")
QUORVEL_INSTANCIER(ContraintesProfesseur, u"CONTRAINTESPROFESSEUR")

}  // namespace formats::shared

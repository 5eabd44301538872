#include "model/params/Type_ParametresLectureAutoZkT.h"

#include "model/params/EnsembleCardinal.h"

namespace model::params {

core::Cardinal TMethodesEnsembleMessagesDAlerteImportAutoZkt::EnsembleEnCardinal(
    const TypeEnsembleMessagesDAlerte& AValeur) {
  return EnsembleVersCardinal(AValeur);
}

TypeEnsembleMessagesDAlerte TMethodesEnsembleMessagesDAlerteImportAutoZkt::CardinalEnEnsemble(core::Cardinal AValeur) {
  return CardinalVersEnsemble<TypeEnsembleMessagesDAlerte>(AValeur & 0xFFFFu);
}

void InitialiserParametresLectureAutoZkt(TypeParametresLectureAutoZkT& AParametres,
                                         const core::String& ARepertoireDeLecture) {
  AParametres = {};
  AParametres.RepertoireDeLecture = ARepertoireDeLecture;
}

}  // namespace model::params

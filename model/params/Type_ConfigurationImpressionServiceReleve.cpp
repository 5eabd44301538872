#include "model/params/Type_ConfigurationImpressionServiceReleve.h"

#include "model/params/EnsembleCardinal.h"

namespace model::params {

core::Cardinal TMethodesOptionsImpressionServiceReleve::EnsembleEnCardinal(
    const TypeOptionsImpressionServiceReleve& AValeur) {
  return EnsembleVersCardinal(AValeur);
}

TypeOptionsImpressionServiceReleve TMethodesOptionsImpressionServiceReleve::CardinalEnEnsemble(core::Cardinal AValeur) {
  return CardinalVersEnsemble<TypeOptionsImpressionServiceReleve>(AValeur & 0xFFu);
}

void InitialiserParametresImpressionServiceReleve(TypeConfigurationImpressionServiceReleve& AValeur) { AValeur = {}; }

}  // namespace model::params

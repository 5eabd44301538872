#include "model/params/Type_ConfigurationImpressionServiceBulletin.h"

#include "model/params/EnsembleCardinal.h"

namespace model::params {

core::Cardinal TMethodesOptionsImpressionServiceBulletin::EnsembleEnCardinal(
    const TypeOptionsImpressionServiceBulletin& AValeur) {
  return EnsembleVersCardinal(AValeur);
}

TypeOptionsImpressionServiceBulletin TMethodesOptionsImpressionServiceBulletin::CardinalEnEnsemble(
    core::Cardinal AValeur) {
  return CardinalVersEnsemble<TypeOptionsImpressionServiceBulletin>(AValeur & 0xFFFFu);
}

}  // namespace model::params

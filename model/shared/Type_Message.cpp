#include "model/shared/Type_Message.h"

#include <utility>

#include "core/Listes.h"

namespace model::shared {

using core::Cardinal;
using core::Integer;

Cardinal TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal(const TypeOptionsVisibiliteMessage& AValeur) {
  uint8_t octet = 0;
  AValeur.VersOctets(&octet);
  return octet;
}

TypeOptionsVisibiliteMessage TMethodesEnsembleOptionVisibiliteMessage::CardinalEnEnsemble(Cardinal AValeur) {
  const auto octet = static_cast<uint8_t>(AValeur & 0xFFu);
  return TypeOptionsVisibiliteMessage::DepuisOctets(&octet);
}

TypeOptionsVisibiliteMessage OptionsDepuisValeurAncienne(Integer AValeurAncienne) {
  static constexpr std::pair<Integer, Cardinal> kTable[] = {{0, 0},   {4, 2},   {25, 12}, {34, 20},
                                                             {36, 32}, {45, 36}, {53, 41}, {70, 52}};
  for (const auto& [ancienne, octet] : kTable)
    if (ancienne == AValeurAncienne) return TMethodesEnsembleOptionVisibiliteMessage::CardinalEnEnsemble(octet);
  return {};
}

namespace {
template <class E>
Integer EnEntierVerifie(E AValeur, Integer ADerniere) {
  const auto v = static_cast<Integer>(AValeur);
  if (v < 0 || v > ADerniere) throw core::ERangeError("Valeur hors limites");
  return v;
}
}  // namespace

Integer GenreIndividuMessageEnEntier(TypeGenreIndividuMessage v) { return EnEntierVerifie(v, kDernierGenreIndividuMessage); }
Integer CategorieMessageEnEntier(TypeCategorieMessage v) { return EnEntierVerifie(v, kDerniereCategorieMessage); }
Integer OrigineCreationLettreTypeEnEntier(TypeOrigineCreationLettreType v) {
  return EnEntierVerifie(v, kDerniereOrigineCreationLettreType);
}

}  // namespace model::shared

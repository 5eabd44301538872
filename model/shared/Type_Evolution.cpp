#include "model/shared/Type_Evolution.h"

namespace model::shared {

TypeEvolution ChaineVersEvolution(core::StringView AText) {
  if (AText == u"=") return TypeEvolution::sTable;
  if (AText == u"+") return TypeEvolution::Hausse;
  if (AText == u"-") return TypeEvolution::Baisse;
  return TypeEvolution::Vide;
}

core::String EvolutionVersChaine(TypeEvolution AEvolution) {
  switch (AEvolution) {
    case TypeEvolution::Hausse: return u"+";
    case TypeEvolution::sTable: return u"=";
    case TypeEvolution::Baisse: return u"-";
    default: return core::String();
  }
}

}  // namespace model::shared

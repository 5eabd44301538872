#pragma once
// The national list of the situations that qualify a guardian beside the
// profession. Unlike the professions, its texts have no fixed capacity.
#include "model/shared/TableQdr_ListesResponsable.h"

namespace model::shared {

struct TypeSituation {
  Cardinal Ident = 0;
  String LibelleLong;
  String LibelleCourt;
  String CodeSconet;
};
QUORVEL_DECRIRE_RECORD(TypeSituation, Ident, LibelleLong, LibelleCourt, CodeSconet)

class TXiSituation_Base : public TXiListeResponsable_Base<TypeSituation> {};

class TXiSituation : public TXiSituation_Base {};

}  // namespace model::shared

#pragma once
// The functions a tutor or a company's contact holds in the company. A row
// still named by one of them cannot go.
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

struct TypeFonctionEntreprise {
  Cardinal Ident = 0;
  TypeChaineCourte30 Nom;
};
QUORVEL_DECRIRE_RECORD(TypeFonctionEntreprise, Ident, Nom)

class TXiFonctionEntreprise : public TXiConvention<TypeFonctionEntreprise> {};

}  // namespace model::shared

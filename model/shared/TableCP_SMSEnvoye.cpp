#include "model/shared/TableCP_SMSEnvoye.h"

namespace model::shared {

void TXiSMSEnvoye_Base::InitialiserReferencement() {
  TXiConvention::InitialiserReferencement();
  DeclarerReference(u"NumeroSMSType", FTableSMSType, true);
}

TCardinalDynArray TXiSMSEnvoye_Base::NumerosArticlesDeSMSTypeNumero(Cardinal ANumero) const {
  TCardinalDynArray r;
  for (Cardinal n : *this)
    if (Lire(n)->NumeroSMSType == ANumero) r.push_back(n);
  return r;
}

TCardinalDynArray TXiSMSEnvoye::NumerosArticlesNonRecus() const {
  TCardinalDynArray r;
  for (Cardinal n : *this)
    if (Lire(n)->CodeStatut != 0) r.push_back(n);
  return r;
}

TCardinalDynArray TXiSMSEnvoye::NumerosArticlesParCible(Cardinal ANumero, Integer AGenre) const {
  TCardinalDynArray r;
  for (Cardinal n : *this) {
    const TypeSMSEnvoye* s = Lire(n);
    if (s->_GenreCible == AGenre && s->NumeroCible == ANumero) r.push_back(n);
  }
  return r;
}

}  // namespace model::shared

QUORVEL_TABLE_INSTANCIEE(model::shared::TypeSMSEnvoye);

#include "model/shared/TableCP_SMSType.h"

#include "core/Chaines.h"

namespace model::shared {

Cardinal TXiSMSType::NumeroDeArticle(const TypeSMSType& AArticle) const {
  for (Cardinal n : *this) {
    const TypeSMSType* r = Lire(n);
    if (r->_GenreDestinataire == AArticle._GenreDestinataire &&
        core::ComparerSansCasseNiAccents(r->Libelle, AArticle.Libelle) == 0)
      return n;
  }
  return 0;
}

}  // namespace model::shared

QUORVEL_TABLE_INSTANCIEE(model::shared::TypeSMSType);

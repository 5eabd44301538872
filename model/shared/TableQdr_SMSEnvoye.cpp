#include "model/shared/TableQdr_SMSEnvoye.h"

namespace model::shared {

void TXiSMSEnvoyeQDR::InitialiserReferencement() {
  TXiSMSEnvoye::InitialiserReferencement();
  DeclarerReferenceDuGenre<TypeGenreIndividuMessage>(u"NumeroDestinataire", u"_GenreDestinataire", true);
  DeclarerReferenceDuGenre<TypeGenreIndividuMessage>(u"NumeroCible", u"_GenreCible", true);
}

TDateTime TXiSMSEnvoyeQDR::DateMin(TDateTime ADateMinDefaut) {
  const Cardinal n = FIndexParDateEnvoi->NumeroDuRang(1);
  return DateMinMessages(n != 0, n ? Lire(n)->DateEnvoi : 0, ADateMinDefaut);
}

TDateTime TXiSMSEnvoyeQDR::DateMax(TDateTime ADateMaxDefaut) {
  const Cardinal n = FIndexParDateEnvoi->NumeroDuRang(FIndexParDateEnvoi->Count());
  return DateMaxMessages(n != 0, n ? Lire(n)->DateEnvoi : 0, ADateMaxDefaut);
}

}  // namespace model::shared

#include "model/shared/TableQdr_LettreEnvoyee.h"

namespace model::shared {

void TXiLettreEnvoyeeQDR::InitialiserReferencement() {
  TXiLettreEnvoyee::InitialiserReferencement();
  DeclarerReferenceDuGenre<TypeGenreIndividuMessage>(u"NumeroDestinataire", u"_GenreDestinataire", true);
  DeclarerReferenceDuGenre<TypeGenreIndividuMessage>(u"NumeroCible", u"_GenreCible", true);
}

TDateTime TXiLettreEnvoyeeQDR::DateMinGenreDestinataire(TypeGenreIndividuMessage AGenreDestinataire,
                                                        TDateTime ADateMinDefaut) {
  const Cardinal n = PremiereDuGenre(GenreIndividuMessageEnEntier(AGenreDestinataire));
  return DateMinMessages(n != 0, n ? Lire(n)->DateEnvoi : 0, ADateMinDefaut);
}

TDateTime TXiLettreEnvoyeeQDR::DateMaxGenreDestinataire(TypeGenreIndividuMessage AGenreDestinataire,
                                                        TDateTime ADateMaxDefaut) {
  const Cardinal n = DerniereDuGenre(GenreIndividuMessageEnEntier(AGenreDestinataire));
  return DateMaxMessages(n != 0, n ? Lire(n)->DateEnvoi : 0, ADateMaxDefaut);
}

}  // namespace model::shared

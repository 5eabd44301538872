#include "formats/shared/NetTableQdr_Internet.h"

#include "formats/shared/NetBaseQdr.h"

namespace formats::shared {

using P = TypeProduitQuorvel;

// This product's bases before 11.0.0 read the old layout.
#define QUORVEL_TABLE_INTERNET_(Nom, NomStocke) \
  QUORVEL_TABLE_SELON(Nom, NomStocke, void,     \
                      RegleLue<TNet##Nom##VLQAvant11_0_0>(P::Tzq_VELMARE, &VersionAvantDe<11, 0, 0>))
QUORVEL_TABLE_INTERNET_(InternetAliment, u"INTERNETALIMENT")
QUORVEL_TABLE_INTERNET_(InternetEnumere, u"INTERNETENUMERE")
QUORVEL_TABLE_INTERNET_(InternetEvenement, u"INTERNETEVENEMENT")
QUORVEL_TABLE_INTERNET_(InternetListeReponse, u"INTERNETLISTEREPONSE")
QUORVEL_TABLE_INTERNET_(InternetRepas, u"INTERNETREPAS")
QUORVEL_TABLE_INTERNET_(InternetRelationRepasAliment, u"INTERNETRELATIONREPASALIMENT")
QUORVEL_TABLE_INTERNET_(StatsPageInternet, u"STATSPAGEINTERNET")
#undef QUORVEL_TABLE_INTERNET_

}  // namespace formats::shared

#include "formats/shared/NetTableQdr_Internet.h"

#include "formats/shared/NetBaseQdr.h"

namespace formats::shared {

namespace ms = model::shared;
using P = TypeProduitQuorvel;

#define QUORVEL_NET_INTERNET_TABLE_(Nom, Stocke)                                         \
  TypeClasseNetXi ClasseNet##Nom(P AProduit, const core::TypeVersion& AVersion) {        \
    static const std::vector<TRegleFormatQdr> regles = {                                 \
        RegleLue<TNet##Nom##VLQAvant11_0_0>(P::Tzq_VELMARE, &VersionAvantDe<11, 0, 0>)}; \
    return ClasseSelonRegles(AProduit, AVersion, regles, ClasseNetXi<TNet##Nom>());      \
  }                                                                                      \
  objectdb::TNetXi* Instancier##Nom(TNetBaseQdr& B) {                                    \
    return InstancierSelon<ms::TXi##Nom>(B, Stocke, &ClasseNet##Nom);                    \
  }
QUORVEL_NET_INTERNET_TABLE_(InternetAliment, u"INTERNETALIMENT")
QUORVEL_NET_INTERNET_TABLE_(InternetEnumere, u"INTERNETENUMERE")
QUORVEL_NET_INTERNET_TABLE_(InternetEvenement, u"INTERNETEVENEMENT")
QUORVEL_NET_INTERNET_TABLE_(InternetListeReponse, u"INTERNETLISTEREPONSE")
QUORVEL_NET_INTERNET_TABLE_(InternetRepas, u"INTERNETREPAS")
QUORVEL_NET_INTERNET_TABLE_(InternetRelationRepasAliment, u"INTERNETRELATIONREPASALIMENT")
QUORVEL_NET_INTERNET_TABLE_(StatsPageInternet, u"STATSPAGEINTERNET")
#undef QUORVEL_NET_INTERNET_TABLE_

}  // namespace formats::shared

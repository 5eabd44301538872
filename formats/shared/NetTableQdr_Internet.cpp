#include "formats/shared/NetTableQdr_Internet.h"

#include "formats/shared/NetBaseQdr.h"

namespace formats::shared {

namespace ms = model::shared;
using P = TypeProduitQuorvel;

namespace {
// This product's bases before 11.0.0 read the old layout, any other the current one.
template <class C, class CAncienne>
TypeClasseNetXi Selon(P AProduit, const core::TypeVersion& AVersion) {
  if (AProduit == P::Tzq_VELMARE && VersionAvant(AVersion, 11, 0, 0)) return ClasseNetXi<CAncienne>();
  return ClasseNetXi<C>();
}
}  // namespace

#define QUORVEL_NET_INTERNET_TABLE_(Nom, Stocke)                                                  \
  TypeClasseNetXi ClasseNet##Nom(P AProduit, const core::TypeVersion& AVersion) {                 \
    return Selon<TNet##Nom, TNet##Nom##VLQAvant11_0_0>(AProduit, AVersion);                       \
  }                                                                                               \
  objectdb::TNetXi* Instancier##Nom(TNetBaseQdr& B) {                                            \
    return B.AjouterNetXiDuNom(Stocke, &ClasseNet##Nom, typeid(ms::TXi##Nom));                    \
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

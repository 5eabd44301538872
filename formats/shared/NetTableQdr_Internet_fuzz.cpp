// Feeds arbitrary bytes to the readers of the seven web publication tables,
// as the section of each, in a current base (field by field) and in this
// product's bases before 11.0.0 (the old raw layouts, ANSI texts). Rows of
// ident 1 stand in the referenced tables so that reads go past them. A
// damaged input must end in an error or an exception, never in a read past
// its end or a crash.
#include <cstddef>
#include <cstdint>

#include "formats/shared/EssaiLocaux_test.h"
#include "formats/shared/NetTableQdr_Internet.h"

using namespace formats::shared;
using namespace formats::shared::essai;

namespace {
namespace ms = model::shared;
struct TEssai {
  TEssai(P AProduit, const TypeVersion& AVersion) { Net.Ouvrir(AProduit, AVersion); }
  TBaseXiEssaiQdr Base;
  TNetBaseSelon Net{Base,
                    {{&ClasseNetInternetAliment, typeid(ms::TXiInternetAliment), u"INTERNETALIMENT"},
                     {&ClasseNetInternetEnumere, typeid(ms::TXiInternetEnumere), u"INTERNETENUMERE"},
                     {&ClasseNetInternetEvenement, typeid(ms::TXiInternetEvenement), u"INTERNETEVENEMENT"},
                     {&ClasseNetInternetListeReponse, typeid(ms::TXiInternetListeReponse), u"INTERNETLISTEREPONSE"},
                     {&ClasseNetInternetRepas, typeid(ms::TXiInternetRepas), u"INTERNETREPAS"},
                     {&ClasseNetInternetRelationRepasAliment, typeid(ms::TXiInternetRelationRepasAliment),
                      u"INTERNETRELATIONREPASALIMENT"},
                     {&ClasseNetStatsPageInternet, typeid(ms::TXiStatsPageInternet), u"STATSPAGEINTERNET"}}};
};
template <int N>
TEssai& Essai(P AProduit, const TypeVersion& AVersion) {
  return EssaiDuProcessus<TEssai>([&] { return new TEssai(AProduit, AVersion); });
}
constexpr const char16_t* kNoms[] = {u"INTERNETALIMENT", u"INTERNETENUMERE", u"INTERNETEVENEMENT",
                                     u"INTERNETLISTEREPONSE", u"INTERNETREPAS", u"INTERNETRELATIONREPASALIMENT",
                                     u"STATSPAGEINTERNET"};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AOctets, size_t ATaille) {
  const std::vector<uint8_t> octets(AOctets, AOctets + ATaille);
  for (TEssai* e : {&Essai<0>(P::Tzq_VELMARE, TypeVersion(12)), &Essai<1>(P::Tzq_VELMARE, TypeVersion(10, 9))}) {
    ms::TypeInternetEnumere l;
    l.Ident = 1;
    e->Base.Creer(e->Base.XiInternetEnumere(), l);
    ms::TypeInternetRepas r;
    r.Ident = 1;
    e->Base.Creer(e->Base.XiInternetRepas(), r);
    ms::TypeInternetAliment a;
    a.Ident = 1;
    e->Base.Creer(e->Base.XiInternetAliment(), a);
    LireSections(e->Net, octets, kNoms);
  }
  return 0;
}

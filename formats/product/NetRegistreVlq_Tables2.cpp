// Part 2 of 3 of the product tables' stored formats, instantiated here
// beside the other parts so that they compile in parallel.
#include "formats/product/NetRegistreVlq.h"

namespace formats::product {

// Each table's stored format is a class of its own, named "TNet" and the
// table's name: the base records that name with the table.
#define QUORVEL_DECLARER_TABLE_VLQ_(Espace, Nom)                    \
  struct TDeclNet##Nom {                                           \
    using Xi = Espace::TXi##Nom;                                    \
  };                                                               \
  class TNet##Nom final : public TNetTableVlq<TDeclNet##Nom> {      \
    QUORVEL_CLASSE(TNet##Nom, TNetTableVlqBase)                     \
                                                                    \
   public:                                                          \
    using TNetTableVlq::TNetTableVlq;                               \
  };
QUORVEL_TABLES_VLQ_2(QUORVEL_DECLARER_TABLE_VLQ_)
#undef QUORVEL_DECLARER_TABLE_VLQ_

namespace {

template <class C>
TTableRegistreVlq Entree(const char16_t* ANom) {
  return {0, ANom, &formats::shared::ClasseNetXi<C>, +[] { return std::type_index(typeid(typename C::Xi)); },
          &DescriptionStockeeVlq<typename C::Row>};
}

}  // namespace

std::vector<TTableRegistreVlq> TablesVlqTranche2() {
#define QUORVEL_ENTREE_TABLE_VLQ_(Espace, Nom) Entree<TNet##Nom>(u"" #Nom),
  return {QUORVEL_TABLES_VLQ_2(QUORVEL_ENTREE_TABLE_VLQ_)};
#undef QUORVEL_ENTREE_TABLE_VLQ_
}

}  // namespace formats::product

// File 1 of 3 of the product tables' stored formats, instantiated here
// beside the other parts so that they compile in parallel.
#include "formats/product/NetRegistreVlq.h"

#define QUORVEL_TRANCHE_VLQ QUORVEL_TABLES_VLQ_1
#include "formats/product/NetRegistreVlq_Entetes.h"

namespace formats::product {

QUORVEL_TABLES_VLQ_1(QUORVEL_DECLARER_TABLE_VLQ)

std::vector<TTableRegistreVlq> TablesVlqTranche1() { return {QUORVEL_TABLES_VLQ_1(QUORVEL_ENTREE_TABLE_VLQ)}; }

}  // namespace formats::product

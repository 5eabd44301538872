// One part of the product tables' list (NetRegistreVlq.h), for the unit
// that instantiates its stored formats: it defines QUORVEL_TRANCHE_VLQ as
// the part's number, then includes this file. The part's entries name the
// in-memory tables' headers too: table Nom of namespace as (sl) is declared
// by model/assessment (schoollife)/TableVlq_Nom.h, so that a table is added
// by its entry alone. The file includes itself once a table (hence no
// include guard), then declares the part's classes and gives its entries.
#if !BOOST_PP_IS_ITERATING
#include <boost/preprocessor/cat.hpp>
#include <boost/preprocessor/iteration/iterate.hpp>
#include <boost/preprocessor/seq/elem.hpp>
#include <boost/preprocessor/seq/size.hpp>
#include <boost/preprocessor/stringize.hpp>

#include "formats/product/NetRegistreVlq.h"

#ifdef QUORVEL_TRANCHE_VLQ
#define QUORVEL_LISTE_TRANCHE_VLQ_ BOOST_PP_CAT(QUORVEL_TABLES_VLQ_, QUORVEL_TRANCHE_VLQ)
#define QUORVEL_DOSSIER_VLQ_as assessment
#define QUORVEL_DOSSIER_VLQ_sl schoollife
#define QUORVEL_TABLE_EN_SEQ_VLQ_(Espace, Nom) ((Espace, Nom))
#define QUORVEL_TABLES_EN_SEQ_VLQ_ QUORVEL_LISTE_TRANCHE_VLQ_(QUORVEL_TABLE_EN_SEQ_VLQ_)
// The path is one run of tokens: a space would stand in the name.
// clang-format off
#define QUORVEL_ENTETE_TABLE_VLQ_(Espace, Nom) \
  BOOST_PP_STRINGIZE(model/BOOST_PP_CAT(QUORVEL_DOSSIER_VLQ_, Espace)/BOOST_PP_CAT(TableVlq_, Nom).h)
// clang-format on
#define QUORVEL_ENTETE_TABLE_VLQ_DE_(Table) QUORVEL_ENTETE_TABLE_VLQ_ Table
#define BOOST_PP_ITERATION_PARAMS_1 \
  (3, (0, BOOST_PP_SEQ_SIZE(QUORVEL_TABLES_EN_SEQ_VLQ_) - 1, "formats/product/NetRegistreVlq_Tranche.h"))
#include BOOST_PP_ITERATE()

namespace formats::product {

QUORVEL_LISTE_TRANCHE_VLQ_(QUORVEL_DECLARER_TABLE_VLQ)

std::vector<TTableRegistreVlq> BOOST_PP_CAT(TablesVlqTranche, QUORVEL_TRANCHE_VLQ)() {
  return {QUORVEL_LISTE_TRANCHE_VLQ_(QUORVEL_ENTREE_TABLE_VLQ)};
}

}  // namespace formats::product
#endif

#else
#include QUORVEL_ENTETE_TABLE_VLQ_DE_(BOOST_PP_SEQ_ELEM(BOOST_PP_ITERATION(), QUORVEL_TABLES_EN_SEQ_VLQ_))
#endif

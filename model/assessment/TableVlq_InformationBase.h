#pragma once
// Where data of the base came from: one row per import, with its origin,
// its import code and its date (the first row's date is the base's build
// date). Declared ahead of the rest of its work: the fields its service
// writes; indexes, references and lookups come with that work.
#include "core/ChaineCourte.h"
#include "core/DescriptionTypesMacros.h"
#include "objectdb/ConventionTable.h"

namespace model::assessment {

enum class TypeGenreProvenance : core::Byte {
  DepuisVelmare,
  DepuisGEP,
  DepuisZkT,
  DepuisAncienFormat,
  DepuisAutre,
  DepuisZq,
  DepuisSconet,
  DepuisStsWeb
};
QUORVEL_DECRIRE_ENUM(TypeGenreProvenance, DepuisVelmare, DepuisGEP, DepuisZkT, DepuisAncienFormat, DepuisAutre,
                     DepuisZq, DepuisSconet, DepuisStsWeb)

struct TypeInformationBase {
  core::Cardinal Ident = 0;
  TypeGenreProvenance ProvenanceInfo = TypeGenreProvenance::DepuisVelmare;
  core::TypeChaineCourte12 CodeImport;
  core::TDateTime Date = 0;
};
QUORVEL_DECRIRE_RECORD(TypeInformationBase, Ident, ProvenanceInfo, CodeImport, Date)

class TXiInformationBase : public objectdb::TXiProvisoire<TypeInformationBase> {
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeInformationBase);

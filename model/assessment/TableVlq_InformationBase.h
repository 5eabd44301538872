#pragma once
// Where data of the base came from: one row per import, with its origin,
// its import code and its date; the latest date is the base's build date.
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

class TXiInformationBase_Base : public objectdb::TXiConvention<TypeInformationBase> {
 public:
  TIndex IndexParDateProvenanceInfoEtCodeImport() const { return FIndexParDateProvenanceInfoEtCodeImport; }

 protected:
  TIndex FIndexParDateProvenanceInfoEtCodeImport =
      CreerIndexSuivant(NonUnique, {u"!Date", u"ProvenanceInfo", u"CodeImport"});  // 2
};

class TXiInformationBase : public TXiInformationBase_Base {
 public:
  // The latest date (the first row of index 2); 0 for an empty table.
  core::TDateTime GetDateConstruction() {
    const core::Cardinal n = FIndexParDateProvenanceInfoEtCodeImport->NumeroDuRang(1);
    const TypeInformationBase* r = n ? Lire(n) : nullptr;
    return r ? r->Date : 0;
  }
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeInformationBase);

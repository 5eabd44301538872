#pragma once
// The infirmary's symptoms: a label each, some of them built in (neither
// relabelled nor deleted through the service). Declared ahead of its own
// work: it holds the fields its service writes; its indexes, references and
// lookups come with that work.
#include "model/shared/TableQdr_Commun.h"

namespace model::schoollife {

struct TypeSymptomeMedical {
  core::Cardinal Ident = 0;
  model::shared::TypeChaineCourte40 Libelle;
};
QUORVEL_DECRIRE_RECORD(TypeSymptomeMedical, Ident, Libelle)

class TXiSymptomeMedical : public objectdb::TAvecArticlesPreExistants<objectdb::TXiConvention<TypeSymptomeMedical>>,
                           public objectdb::TMarqueTableProvisoire {};

}  // namespace model::schoollife

#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds the medical file, the information item and the
// reminder date of each link, with the index by file and item. Its references and lookups come
// with that work.
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiDossierMedical;
class TXiInfoMedicale;
}  // namespace model::shared

namespace model::shared {

struct TypeRelationDossierInfoMedical {
  core::Cardinal Ident = 0;
  core::Cardinal NumeroDossierMedical = 0;
  core::Cardinal NumeroInfoMedicale = 0;
  core::TDateTime DateRappel = 0;
};
QUORVEL_DECRIRE_RECORD(TypeRelationDossierInfoMedical, Ident, NumeroDossierMedical, NumeroInfoMedicale, DateRappel)

class TXiRelationDossierInfoMedical : public objectdb::TXiProvisoire<TypeRelationDossierInfoMedical> {
 public:
  TXiRelationDossierInfoMedical(model::shared::TXiDossierMedical* /*ATableDossierMedical*/,
                                model::shared::TXiInfoMedicale* /*ATableInfoMedicale*/) {}
  TIndex IndexParDossierEtInfo() const { return FIndexParDossierEtInfo; }

 protected:
  TIndex FIndexParDossierEtInfo = CreerIndexSuivant(NonUnique, {u"NumeroDossierMedical", u"NumeroInfoMedicale"});  // 2
};

}  // namespace model::shared

#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds the label and the kind of each medical
// information item, with the index by kind and label that the lists use.
// Its other fields, references and lookups come with that work.
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

enum class TypeGenreInfoMedicale : core::Byte { IFM_Vaccination, IFM_Allergie, IFM_Restriction };
QUORVEL_DECRIRE_ENUM(TypeGenreInfoMedicale, IFM_Vaccination, IFM_Allergie, IFM_Restriction)

struct TypeInfoMedicale {
  core::Cardinal Ident = 0;
  String Libelle;
  TypeGenreInfoMedicale TypeInfo = TypeGenreInfoMedicale::IFM_Vaccination;
};
QUORVEL_DECRIRE_RECORD(TypeInfoMedicale, Ident, Libelle, TypeInfo)

class TXiInfoMedicale : public objectdb::TXiProvisoire<TypeInfoMedicale> {
 public:
  TIndex IndexParTypeEtLibelle() const { return FIndexParTypeEtLibelle; }

 protected:
  TIndex FIndexParTypeEtLibelle = CreerIndexSuivant(NonUnique, {u"TypeInfo", u"Libelle"});  // 2
};

}  // namespace model::shared

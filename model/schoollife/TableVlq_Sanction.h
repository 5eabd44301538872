#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds its idents and the reference to the file object
// (the reason), whose deletion deletes the sanctions given for it. Its
// other fields, indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"
#include "model/shared/TableQdr_ObjetDossier.h"

namespace model::assessment {
class TXiEleve;
}  // namespace model::assessment
namespace model::schoollife {
class TXiNatureSanction;
}  // namespace model::schoollife
namespace model::shared {
class TXiLettreTypeQDR;
class TXiPersonnel;
class TXiSMSTypeQDR;
}  // namespace model::shared

namespace model::schoollife {

struct TypeSanction {
  core::Cardinal Ident = 0;
  core::Cardinal NumeroObjetDossier = 0;  // the reason
};
QUORVEL_DECRIRE_RECORD(TypeSanction, Ident, NumeroObjetDossier)

class TXiSanction : public objectdb::TXiProvisoire<TypeSanction> {
 public:
  TXiSanction(model::assessment::TXiEleve* /*ATableEleve*/,
              model::shared::TXiLettreTypeQDR* /*ATableLettreType*/,
              model::schoollife::TXiNatureSanction* /*ATableNatureSanction*/,
              model::shared::TXiObjetDossier* ATableObjetDossier,
              model::shared::TXiPersonnel* /*ATablePersonnel*/,
              model::shared::TXiSMSTypeQDR* /*ATableSMSType*/)
      : FTableObjetDossier(ATableObjetDossier) {}
  void InitialiserReferencement() override {
    TXiProvisoire::InitialiserReferencement();
    if (FTableObjetDossier) DeclarerReference(u"NumeroObjetDossier", FTableObjetDossier, true);
  }
  // In article-number order (no index yet).
  objectdb::TCardinalDynArray NumerosArticlesDObjetDossierNumero(core::Cardinal ANumero) {
    return NumerosArticlesDe(&TypeSanction::NumeroObjetDossier, ANumero);
  }

 private:
  objectdb::TXiClientServeur_* FTableObjetDossier;  // not owned
};

}  // namespace model::schoollife

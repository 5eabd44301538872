#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds their idents, the teacher fields its deletion
// reads (no reference declared yet) and the reference to the file object
// (the reason), whose deletion deletes the punishments given for it. The
// other fields, indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"
#include "model/shared/TableQdr_ObjetDossier.h"

namespace model::assessment {
class TXiEleve;
}  // namespace model::assessment
namespace model::schoollife {
class TXiNaturePunition;
}  // namespace model::schoollife
namespace model::shared {
class TXiLettreTypeQDR;
class TXiMatiere;
class TXiPersonnel;
class TXiProfesseur;
class TXiSMSTypeQDR;
}  // namespace model::shared

namespace model::schoollife {

struct TypePunition {
  core::Cardinal Ident = 0;
  core::Cardinal NumeroProfesseurDemandeur = 0;
  core::Cardinal NumeroObjetDossier = 0;  // the reason, 0 for none
};
QUORVEL_DECRIRE_RECORD(TypePunition, Ident, NumeroProfesseurDemandeur, NumeroObjetDossier)

class TXiPunition : public objectdb::TXiProvisoire<TypePunition> {
 public:
  TXiPunition(model::assessment::TXiEleve* /*ATableEleve*/,
              model::shared::TXiLettreTypeQDR* /*ATableLettreType*/,
              model::shared::TXiMatiere* /*ATableMatiere*/,
              model::schoollife::TXiNaturePunition* /*ATableNaturePunition*/,
              model::shared::TXiObjetDossier* ATableObjetDossier,
              model::shared::TXiPersonnel* /*ATablePersonnel*/,
              model::shared::TXiProfesseur* /*ATableProfesseur*/,
              model::shared::TXiSMSTypeQDR* /*ATableSMSType*/)
      : FTableObjetDossier(ATableObjetDossier) {}
  void InitialiserReferencement() override {
    TXiProvisoire::InitialiserReferencement();
    if (FTableObjetDossier) DeclarerReference(u"NumeroObjetDossier", FTableObjetDossier, true);
  }

  // The punishments a teacher asked for, in article order.
  objectdb::TCardinalDynArray NumerosArticlesDeProfesseurDemandeurNumero(core::Cardinal ANumero) {
    return NumerosArticlesDe(&TypePunition::NumeroProfesseurDemandeur, ANumero);
  }
  objectdb::TCardinalDynArray NumerosArticlesDObjetDossierNumero(core::Cardinal ANumero) {
    return NumerosArticlesDe(&TypePunition::NumeroObjetDossier, ANumero);
  }

 private:
  objectdb::TXiClientServeur_* FTableObjetDossier;  // not owned
};

}  // namespace model::schoollife

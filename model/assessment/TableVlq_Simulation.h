#pragma once
// Grading simulations: a teacher's (or no teacher's) named set of trial
// coefficients. Labels are unique per teacher, case ignored (text keys
// compare so), the simulations of no teacher included.
#include "core/ChaineCourte.h"
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiProfesseur;
}  // namespace model::shared

namespace model::assessment {

using core::Cardinal;

struct TypeSimulation {
  Cardinal Ident = 0;
  core::TypeChaineCourte12 Libelle;
  Cardinal NumeroProfesseur = 0;  // 0 for a simulation of no teacher
};
QUORVEL_DECRIRE_RECORD(TypeSimulation, Ident, Libelle, NumeroProfesseur)

class TXiSimulation_Base : public objectdb::TXiConvention<TypeSimulation> {
 public:
  explicit TXiSimulation_Base(model::shared::TXiProfesseur* ATableProfesseur) : FTableProfesseur(ATableProfesseur) {}
  void InitialiserReferencement() override;

  Cardinal NumeroArticleDeProfesseurEtLibelle(Cardinal ANumeroProfesseur, const core::TypeChaineCourte12& ALibelle) {
    return NumeroArticleDe(FIndexParProfesseurEtLibelle, &TypeSimulation::NumeroProfesseur, ANumeroProfesseur,
                           &TypeSimulation::Libelle, ALibelle);
  }
  // By label (index 2).
  TCardinalDynArray NumerosArticlesDeProfesseurNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParProfesseurEtLibelle, &TypeSimulation::NumeroProfesseur, ANumero);
  }

  TIndex IndexParProfesseurEtLibelle() const { return FIndexParProfesseurEtLibelle; }

 protected:
  model::shared::TXiProfesseur* FTableProfesseur;  // owned by the base

  TIndex FIndexParProfesseurEtLibelle = CreerIndexSuivant(Unique, {u"NumeroProfesseur", u"Libelle"});  // 2
};

class TXiSimulation : public TXiSimulation_Base {
 public:
  using TXiSimulation_Base::TXiSimulation_Base;
  void InitialiserArticle(TypeSimulation& ASimulation) override {
    ViderArticle(ASimulation);
    ASimulation.NumeroProfesseur = 0;
  }
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeSimulation);

#pragma once
// The internships a company offers: kind, subject, description, comment
// and number of places.
#include "model/assessment/TableVlq_Commun.h"
#include "model/schoollife/TableVlq_Entreprise.h"
#include "model/schoollife/TableVlq_TypeDeStage.h"
#include "model/shared/TableQdr_SujetDeStage.h"

namespace model::schoollife {

using core::Cardinal;
using core::Integer;
using core::String;
using objectdb::TCardinalDynArray;

struct TypeOffreDeStage {
  Cardinal Ident = 0;
  Cardinal NumeroEntreprise = 0;
  Cardinal NumeroTypeDeStage = 0;
  Cardinal NumeroSujetDeStage = 0;
  String SujetDetaille;
  String Commentaire;
  Integer Nombre = 0;  // places offered
};
QUORVEL_DECRIRE_RECORD(TypeOffreDeStage, Ident, NumeroEntreprise, NumeroTypeDeStage, NumeroSujetDeStage, SujetDetaille,
                       Commentaire, Nombre)

class TXiOffreDeStage_Base : public objectdb::TXiConvention<TypeOffreDeStage> {
 public:
  TXiOffreDeStage_Base(TXiEntreprise* ATableEntreprise, model::shared::TXiSujetDeStage* ATableSujetDeStage,
                       TXiTypeDeStage* ATableTypeDeStage)
      : FTableEntreprise(ATableEntreprise), FTableSujetDeStage(ATableSujetDeStage), FTableTypeDeStage(ATableTypeDeStage) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences({{u"NumeroEntreprise", FTableEntreprise, false},
                        {u"NumeroSujetDeStage", FTableSujetDeStage, false},
                        {u"NumeroTypeDeStage", FTableTypeDeStage, false}});
  }

  // In order of kind number.
  TCardinalDynArray NumerosArticlesDEntrepriseNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParEntrepriseEtTypeDeStage, &TypeOffreDeStage::NumeroEntreprise, ANumero);
  }
  // In order of company number.
  TCardinalDynArray NumerosArticlesDeTypeDeStageNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParTypeDeStageEtEntreprise, &TypeOffreDeStage::NumeroTypeDeStage, ANumero);
  }
  // In article-number order.
  TCardinalDynArray NumerosArticlesDeSujetDeStageNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeOffreDeStage::NumeroSujetDeStage, ANumero);
  }

  TIndex IndexParEntrepriseEtTypeDeStage() const { return FIndexParEntrepriseEtTypeDeStage; }
  TIndex IndexParTypeDeStageEtEntreprise() const { return FIndexParTypeDeStageEtEntreprise; }

 protected:
  TXiEntreprise* FTableEntreprise;                     // not owned
  model::shared::TXiSujetDeStage* FTableSujetDeStage;  // not owned
  TXiTypeDeStage* FTableTypeDeStage;                   // not owned

  TIndex FIndexParEntrepriseEtTypeDeStage =
      CreerIndexSuivant(NonUnique, {u"NumeroEntreprise", u"NumeroTypeDeStage"});  // 2
  TIndex FIndexParTypeDeStageEtEntreprise =
      CreerIndexSuivant(NonUnique, {u"NumeroTypeDeStage", u"NumeroEntreprise"});  // 3
};

class TXiOffreDeStage : public TXiOffreDeStage_Base {
 public:
  using TXiOffreDeStage_Base::TXiOffreDeStage_Base;
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeOffreDeStage);

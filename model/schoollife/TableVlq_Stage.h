#pragma once
// The internships: one student in one company within a session, with
// dates, subject, state and whether the agreement is signed; possibly
// taken from a company's offer. A student may have several internships.
#include "core/Types.h"
#include "model/assessment/TableVlq_Commun.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/schoollife/TableVlq_Entreprise.h"
#include "model/schoollife/TableVlq_OffreDeStage.h"
#include "model/schoollife/TableVlq_SessionDeStage.h"
#include "model/shared/TableQdr_SujetDeStage.h"

namespace model::schoollife {

using core::Cardinal;
using core::String;
using core::TDateTime;
using objectdb::TCardinalDynArray;

enum class TypeEtatStage : core::Byte { ST_AVenir, ST_EnCours, ST_Interrompu, ST_Termine };
QUORVEL_DECRIRE_ENUM(TypeEtatStage, ST_AVenir, ST_EnCours, ST_Interrompu, ST_Termine)

struct TypeStage {
  Cardinal Ident = 0;
  Cardinal NumeroEleve = 0;
  Cardinal NumeroSessionDeStage = 0;
  Cardinal NumeroOffreDeStage = 0;  // 0 for none
  Cardinal NumeroEntreprise = 0;
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;
  Cardinal NumeroSujetDeStage = 0;
  String SujetDetaille;
  TypeEtatStage Etat = TypeEtatStage::ST_AVenir;
  bool SignatureConvention = false;
  TDateTime DateInterruption = 0;
};
QUORVEL_DECRIRE_RECORD(TypeStage, Ident, NumeroEleve, NumeroSessionDeStage, NumeroOffreDeStage, NumeroEntreprise,
                       DateDebut, DateFin, NumeroSujetDeStage, SujetDetaille, Etat, SignatureConvention,
                       DateInterruption)

class TXiStage_Base : public objectdb::TXiConvention<TypeStage> {
 public:
  TXiStage_Base(model::assessment::TXiEleve* ATableEleve, TXiEntreprise* ATableEntreprise,
                TXiOffreDeStage* ATableOffreDeStage, TXiSessionDeStage* ATableSessionDeStage,
                model::shared::TXiSujetDeStage* ATableSujetDeStage)
      : FTableEleve(ATableEleve),
        FTableEntreprise(ATableEntreprise),
        FTableOffreDeStage(ATableOffreDeStage),
        FTableSessionDeStage(ATableSessionDeStage),
        FTableSujetDeStage(ATableSujetDeStage) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences({{u"NumeroEleve", FTableEleve, false},
                        {u"NumeroEntreprise", FTableEntreprise, false},
                        {u"NumeroOffreDeStage", FTableOffreDeStage, true},
                        {u"NumeroSessionDeStage", FTableSessionDeStage, false},
                        {u"NumeroSujetDeStage", FTableSujetDeStage, false}});
  }

  // By first day.
  TCardinalDynArray NumerosArticlesDEleveNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParEleveEtDateDebut, &TypeStage::NumeroEleve, ANumero);
  }
  // In article-number order.
  TCardinalDynArray NumerosArticlesDEntrepriseNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParEntreprise, &TypeStage::NumeroEntreprise, ANumero);
  }
  TCardinalDynArray NumerosArticlesDOffreDeStageNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParOffreDeStage, &TypeStage::NumeroOffreDeStage, ANumero);
  }
  // By student number.
  TCardinalDynArray NumerosArticlesDeSessionDeStageNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParSessionDeStageEtEleve, &TypeStage::NumeroSessionDeStage, ANumero);
  }
  // In article-number order (a walk).
  TCardinalDynArray NumerosArticlesDeSujetDeStageNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeStage::NumeroSujetDeStage, ANumero);
  }

  TIndex IndexParSessionDeStageEtEleve() const { return FIndexParSessionDeStageEtEleve; }
  TIndex IndexParEntreprise() const { return FIndexParEntreprise; }
  TIndex IndexParOffreDeStage() const { return FIndexParOffreDeStage; }
  TIndex IndexParEleveEtDateDebut() const { return FIndexParEleveEtDateDebut; }

 protected:
  model::assessment::TXiEleve* FTableEleve;            // not owned
  TXiEntreprise* FTableEntreprise;                     // not owned
  TXiOffreDeStage* FTableOffreDeStage;                 // not owned
  TXiSessionDeStage* FTableSessionDeStage;             // not owned
  model::shared::TXiSujetDeStage* FTableSujetDeStage;  // not owned

  TIndex FIndexParSessionDeStageEtEleve =
      CreerIndexSuivant(NonUnique, {u"NumeroSessionDeStage", u"NumeroEleve"});            // 2
  TIndex FIndexParEntreprise = CreerIndexSuivant(NonUnique, {u"NumeroEntreprise"});       // 3
  TIndex FIndexParOffreDeStage = CreerIndexSuivant(NonUnique, {u"NumeroOffreDeStage"});   // 4
  TIndex FIndexParEleveEtDateDebut = CreerIndexSuivant(NonUnique, {u"NumeroEleve", u"DateDebut"});  // 5
};

class TXiStage : public TXiStage_Base {
 public:
  using TXiStage_Base::TXiStage_Base;

  // 0 for a number naming no internship.
  Cardinal GetNumeroEleve(Cardinal ANumero) const { return ValeurDe(ANumero, &TypeStage::NumeroEleve); }
  Cardinal GetNumeroEntreprise(Cardinal ANumero) const { return ValeurDe(ANumero, &TypeStage::NumeroEntreprise); }
  Cardinal GetNumeroSujetDeStage(Cardinal ANumero) const { return ValeurDe(ANumero, &TypeStage::NumeroSujetDeStage); }

  // In article-number order.
  TCardinalDynArray NumerosArticlesDeSessionDeStageEtEleve(Cardinal ANumeroSessionDeStage, Cardinal ANumeroEleve);
  TCardinalDynArray NumerosArticlesDeSessionDeStageEleveEtEntreprise(Cardinal ANumeroSessionDeStage,
                                                                     Cardinal ANumeroEleve, Cardinal ANumeroEntreprise);
  // Each company hosting an intern once, in order of first appearance; an
  // internship without student or company counts for nothing.
  TCardinalDynArray NumerosDesEntreprisesAyantStagiaire();
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeStage);

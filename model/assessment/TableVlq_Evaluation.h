#pragma once
// Competence evaluations: the assessments a teaching service sets on
// competences rather than marks, with their title, description, date,
// whether their items count as acquired by default, and whether they are in
// the current extraction. The extraction is a selection kept in memory: its
// operations change rows locally, never through the persistence.
#include "model/assessment/TableVlq_Service.h"

namespace model::assessment {

struct TypeEvaluation {
  Cardinal Ident = 0;
  Cardinal NumeroService = 0;  // TXiService, required
  String Libelle;
  String Descriptif;
  TDateTime DateValidation = 0;
  bool AcquiseParDefaut = false;
  bool EstExtrait = false;
};
QUORVEL_DECRIRE_RECORD(TypeEvaluation, Ident, NumeroService, Libelle, Descriptif, DateValidation, AcquiseParDefaut,
                       EstExtrait)

class TXiEvaluation_Base : public TXiConvention<TypeEvaluation> {
 public:
  explicit TXiEvaluation_Base(TXiService* ATableService) : FTableService(ATableService) {}
  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReference(u"NumeroService", FTableService, false);
  }

  TIndex IndexParServiceEtLibelle() const { return FIndexParServiceEtLibelle; }
  TIndex IndexParEstExtraitServiceEtLibelle() const { return FIndexParEstExtraitServiceEtLibelle; }

 protected:
  TXiService* FTableService;  // not owned

  TIndex FIndexParServiceEtLibelle = CreerIndexSuivant(NonUnique, {u"NumeroService", u"Libelle"});  // 2
  TIndex FIndexParEstExtraitServiceEtLibelle =
      CreerIndexSuivant(NonUnique, {u"!EstExtrait", u"NumeroService", u"Libelle"});  // 3
};

class TXiEvaluation : public TXiEvaluation_Base {
 public:
  using TXiEvaluation_Base::TXiEvaluation_Base;

  // In the extraction, and no service until one is given.
  void InitialiserArticle(TypeEvaluation& AEvaluation) override {
    ViderArticle(AEvaluation);
    AEvaluation.NumeroService = 0;
    AEvaluation.EstExtrait = true;
  }

  // By title (index 2).
  TCardinalDynArray NumerosArticlesDeServiceNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParServiceEtLibelle, &TypeEvaluation::NumeroService, ANumero);
  }
  // The evaluations of the class's services (parts of group services
  // included), service by service in the service table's order.
  TCardinalDynArray NumerosArticlesDeClasse(Cardinal ANumeroClasse);
  // Dated within [ADateDebut, ADateFin], both included, by article number.
  TCardinalDynArray NumerosArticlesEntreLesDates(TDateTime ADateDebut, TDateTime ADateFin) const;

  Cardinal GetNumeroService(Cardinal ANumero) const { return ValeurDe(ANumero, &TypeEvaluation::NumeroService); }
  TDateTime GetDate(Cardinal ANumero) const { return ValeurDe(ANumero, &TypeEvaluation::DateValidation); }
  String GetIntitule(Cardinal ANumero) const { return ValeurDe(ANumero, &TypeEvaluation::Libelle); }
  String GetDescriptif(Cardinal ANumero) const { return ValeurDe(ANumero, &TypeEvaluation::Descriptif); }
  bool EstAcquiseParDefaut(Cardinal ANumero) const { return ValeurDe(ANumero, &TypeEvaluation::AcquiseParDefaut); }
  bool EstExtrait(Cardinal ANumero) const { return ValeurDe(ANumero, &TypeEvaluation::EstExtrait); }

  // The extraction, changed in memory only. Each answers whether a row
  // changed: false for a row already in the state asked, or naming none.
  bool ModifierExtraction(Cardinal ANumero, bool AExtraire);
  bool ModifierExtractionTous(bool AExtraire);
  // With AExtraire the extraction becomes exactly the selection; without,
  // the selection leaves it and the other rows stay as they are.
  bool ModifierExtractionSelection(const TCardinalDynArray& ASelection, bool AExtraire);
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeEvaluation);

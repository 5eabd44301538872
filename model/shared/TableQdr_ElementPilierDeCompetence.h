#pragma once
// The elements (domains) of a pillar at a palier, ranked by Ordre within
// the pair. An element may be changed or deleted exactly when its pillar
// may; for a number naming no row both answers are false, as predicates
// answer. Rows come from the base; the table makes none.
#include "model/shared/TableQdr_Palier.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"

namespace model::shared {

struct TypeElementPilierDeCompetence {
  Cardinal Ident = 0;
  Cardinal NumeroPilierDeCompetence = 0;
  Cardinal NumeroPalier = 0;
  Integer Ordre = 0;  // unique within the (pillar, palier) pair
  String CodeReference;
  String Libelle;
  bool DepuisXML = false;
};
QUORVEL_DECRIRE_RECORD(TypeElementPilierDeCompetence, Ident, NumeroPilierDeCompetence, NumeroPalier, Ordre,
                       CodeReference, Libelle, DepuisXML)

class TXiElementPilierDeCompetence_Base : public TXiConvention<TypeElementPilierDeCompetence> {
 public:
  using TypeElement = TypeElementPilierDeCompetence;

  TXiElementPilierDeCompetence_Base(TXiPalier* ATablePalier, TXiPilierDeCompetence* ATablePilierDeCompetence)
      : FTablePalier(ATablePalier), FTablePilierDeCompetence(ATablePilierDeCompetence) {}
  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences(
        {{u"NumeroPalier", FTablePalier, false}, {u"NumeroPilierDeCompetence", FTablePilierDeCompetence, false}});
  }

  Cardinal NumeroArticleDePilierPalierEtOrdre(Cardinal ANumeroPilierDeCompetence, Cardinal ANumeroPalier,
                                              Integer AOrdre) {
    return NumeroArticleDe(FIndexParPilierPalierEtOrdre, &TypeElement::NumeroPilierDeCompetence,
                           ANumeroPilierDeCompetence, &TypeElement::NumeroPalier, ANumeroPalier, &TypeElement::Ordre,
                           AOrdre);
  }
  // Every pillar's elements at the palier, in ascending article number.
  TCardinalDynArray NumerosArticlesDePalierNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeElement::NumeroPalier, ANumero);
  }
  // In ascending article number (index 3 is keyed on the pillar alone).
  TCardinalDynArray NumerosArticlesDePilierDeCompetenceNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParPilierEtCodeReference, &TypeElement::NumeroPilierDeCompetence, ANumero);
  }

  TIndex IndexParPilierPalierEtOrdre() const { return FIndexParPilierPalierEtOrdre; }
  TIndex IndexParPilierEtCodeReference() const { return FIndexParPilierEtCodeReference; }
  TXiPalier* TablePalier() const { return FTablePalier; }
  TXiPilierDeCompetence* TablePilierDeCompetence() const { return FTablePilierDeCompetence; }

 protected:
  TXiPalier* FTablePalier;                          // not owned
  TXiPilierDeCompetence* FTablePilierDeCompetence;  // not owned
  TIndex FIndexParPilierPalierEtOrdre =
      CreerIndexSuivant(Unique, {u"NumeroPilierDeCompetence", u"NumeroPalier", u"Ordre"});  // 2
  // Keyed on the pillar only, whatever its name says.
  TIndex FIndexParPilierEtCodeReference = CreerIndexSuivant(NonUnique, {u"NumeroPilierDeCompetence"});  // 3
};

class TXiElementPilierDeCompetence : public TXiElementPilierDeCompetence_Base {
 public:
  using TXiElementPilierDeCompetence_Base::TXiElementPilierDeCompetence_Base;

  // The pair's elements of non-negative Ordre, ascending: a negative rank
  // sorts before the walk's start and is left out.
  TCardinalDynArray NumeroArticlesDePilierPalierTriesParOrdre(Cardinal ANumeroPilier, Cardinal ANumeroPalier);
  // The highest Ordre of the pair, negative ones included; 0 without element.
  Integer MaxOrdre(Cardinal ANumeroPilier, Cardinal ANumeroPalier);
  Integer GetOrdre(Cardinal ANumero) const { return ValeurDe(ANumero, &TypeElement::Ordre); }
  // The pillar's code, "." and the next ident: a CodeReference proposed for
  // a new element; a pillar number naming no row raises EExceptionArticleInexistant.
  String GetCodeUnique(Cardinal ANumeroPilier) const;

  bool EstModifiable(Cardinal ANumero) override;
  bool EstSupprimable(Cardinal ANumero) override;
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeElementPilierDeCompetence);

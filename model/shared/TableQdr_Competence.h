#pragma once
// The competences of a pillar element, ranked by Ordre within it, each with
// a stable text identifier. A competence may be changed or deleted exactly
// when its element may (false for a number naming no row). Rows come from
// the base; the table makes none.
#include "model/shared/TableQdr_ElementPilierDeCompetence.h"

namespace model::shared {

struct TypeCompetence {
  Cardinal Ident = 0;
  Cardinal NumeroElementPilierDeCompetence = 0;
  Integer Ordre = 0;  // unique within the element
  String CodeReference;
  String Libelle;
  String IdCompetence;  // unique in the table
  bool DepuisXML = false;

  // Every field but DepuisXML, texts exactly (case counts): what tells the
  // framework's importer that a competence differs from the base's.
  friend bool operator==(const TypeCompetence& a, const TypeCompetence& b) {
    return a.Ident == b.Ident && a.NumeroElementPilierDeCompetence == b.NumeroElementPilierDeCompetence &&
           a.Ordre == b.Ordre && a.CodeReference == b.CodeReference && a.Libelle == b.Libelle &&
           a.IdCompetence == b.IdCompetence;
  }
  friend bool operator!=(const TypeCompetence& a, const TypeCompetence& b) { return !(a == b); }
};
QUORVEL_DECRIRE_RECORD(TypeCompetence, Ident, NumeroElementPilierDeCompetence, Ordre, CodeReference, Libelle,
                       IdCompetence, DepuisXML)

class TXiCompetence_Base : public TXiConvention<TypeCompetence> {
 public:
  explicit TXiCompetence_Base(TXiElementPilierDeCompetence* ATableElementPilierDeCompetence)
      : FTableElementPilierDeCompetence(ATableElementPilierDeCompetence) {}
  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences({{u"NumeroElementPilierDeCompetence", FTableElementPilierDeCompetence, false}});
  }

  Cardinal NumeroArticleDElementPilierDeCompetenceEtOrdre(Cardinal ANumeroElementPilierDeCompetence, Integer AOrdre) {
    return NumeroArticleDe(FIndexParElementPilierDeCompetenceEtOrdre,
                           &TypeCompetence::NumeroElementPilierDeCompetence, ANumeroElementPilierDeCompetence,
                           &TypeCompetence::Ordre, AOrdre);
  }
  Cardinal NumeroArticleDIdCompetence(const String& AIdCompetence) {
    return NumeroArticleDe(FIndexParIdCompetence, &TypeCompetence::IdCompetence, AIdCompetence);
  }
  // Ordered by CodeReference (index 3).
  TCardinalDynArray NumerosArticlesDElementPilierDeCompetenceNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParElementPilierDeCompetenceEtCodeReference,
                             &TypeCompetence::NumeroElementPilierDeCompetence, ANumero);
  }
  // In ascending Ordre (index 2).
  TCardinalDynArray NumeroArticlesSelonOrdreDElementPilier(Cardinal ANumeroElementPilier) {
    return NumerosArticlesDe(FIndexParElementPilierDeCompetenceEtOrdre,
                             &TypeCompetence::NumeroElementPilierDeCompetence, ANumeroElementPilier);
  }

  TIndex IndexParElementPilierDeCompetenceEtOrdre() const { return FIndexParElementPilierDeCompetenceEtOrdre; }
  TIndex IndexParElementPilierDeCompetenceEtCodeReference() const {
    return FIndexParElementPilierDeCompetenceEtCodeReference;
  }
  TIndex IndexParIdCompetence() const { return FIndexParIdCompetence; }
  TXiElementPilierDeCompetence* TableElementPilierDeCompetence() const { return FTableElementPilierDeCompetence; }

 protected:
  TXiElementPilierDeCompetence* FTableElementPilierDeCompetence;  // not owned
  TIndex FIndexParElementPilierDeCompetenceEtOrdre =
      CreerIndexSuivant(Unique, {u"NumeroElementPilierDeCompetence", u"Ordre"});  // 2
  TIndex FIndexParElementPilierDeCompetenceEtCodeReference =
      CreerIndexSuivant(NonUnique, {u"NumeroElementPilierDeCompetence", u"CodeReference"});  // 3
  TIndex FIndexParIdCompetence = CreerIndexSuivant(Unique, {u"IdCompetence"});            // 4
};

class TXiCompetence : public TXiCompetence_Base {
 public:
  using TXiCompetence_Base::TXiCompetence_Base;

  // The display order of a pillar at a palier: by element, then by competence.
  TCardinalDynArray NumeroArticlesSelonOrdreDePilierEtPalier(Cardinal ANumeroPilier, Cardinal ANumeroPalier);
  // The pillar and palier of the competence's element; 0 when either row is missing.
  Cardinal NumeroPilierDeCompetenceDeCompetence(Cardinal ANumero) const;
  Cardinal GetPalier(Cardinal ANumero) const;
  Integer GetOrdre(Cardinal ANumero) const { return ValeurDe(ANumero, &TypeCompetence::Ordre); }
  // The highest Ordre of the element's competences; 0 without one.
  Integer MaxOrdre(Cardinal ANumeroElementPilier);
  // The CodeReference of the element (the argument names an element), "."
  // and the next ident; an element number naming no row raises
  // EExceptionArticleInexistant.
  String GetCodeUnique(Cardinal ANumeroPilier) const;
  // The next ident as text: an IdCompetence proposed for a new competence.
  String GetIdUnique() const;

  bool EstModifiable(Cardinal ANumero) override;
  bool EstSupprimable(Cardinal ANumero) override;

 private:
  // The competence's element row; null when either is missing.
  const TypeElementPilierDeCompetence* Element(Cardinal ANumero) const;
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeCompetence);

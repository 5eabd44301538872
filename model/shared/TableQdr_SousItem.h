#pragma once
// The sub-items of a competence, ranked by Ordre within it, each with a
// stable text identifier and an optional code. A non-empty code belongs to
// one sub-item of the whole table; any number of them may have none, and
// those stay out of the code index (its mode per row is ModeIndexParCode).
// The teacher and staff numbers are kept without declared reference.
#include "model/shared/TableQdr_Competence.h"

namespace model::shared {

using objectdb::TypeModeIndexation;

struct TypeSousItem {
  Cardinal Ident = 0;
  Cardinal NumeroCompetence = 0;  // 0 allowed
  String Libelle;                 // unique together with NumeroCompetence
  String Code;                    // may be empty
  Cardinal NumeroProfesseur = 0;  // a teacher's article number, 0 none; not a declared reference
  Cardinal NumeroPersonnel = 0;   // a staff member's article number, 0 none; not a declared reference
  bool EstReferenceParBO = false;
  Integer Ordre = 0;  // unique within the competence
  bool Optionnel = false;
  String IdSousItem;  // unique in the table
  bool DepuisXML = false;
};
QUORVEL_DECRIRE_RECORD(TypeSousItem, Ident, NumeroCompetence, Libelle, Code, NumeroProfesseur, NumeroPersonnel,
                       EstReferenceParBO, Ordre, Optionnel, IdSousItem, DepuisXML)

class TXiSousItem_Base : public TXiConvention<TypeSousItem> {
 public:
  explicit TXiSousItem_Base(TXiCompetence* ATableCompetence) : FTableCompetence(ATableCompetence) {}
  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences({{u"NumeroCompetence", FTableCompetence, true}});
  }

  // The mode of a row in the code index (index 4).
  virtual TypeModeIndexation ModeIndexParCode(const TypeSousItem& ASousItem) const = 0;

  Cardinal NumeroArticleDeLibelleEtCompetence(const String& ALibelle, Cardinal ANumeroCompetence) {
    return NumeroArticleDe(FIndexParLibelleEtCompetence, &TypeSousItem::Libelle, ALibelle,
                           &TypeSousItem::NumeroCompetence, ANumeroCompetence);
  }
  // 0 at once for a code the index leaves out (the empty one).
  Cardinal NumeroArticleDeCode(const String& ACode) {
    TypeSousItem cle{};
    cle.Code = ACode;
    if (ModeIndexParCode(cle) != TypeModeIndexation::modeUnique) return 0;
    return FIndexParCode->TrouverNumero(cle, 1);
  }
  Cardinal NumeroArticleDeCompetenceEtOrdre(Cardinal ANumeroCompetence, Integer AOrdre) {
    return NumeroArticleDe(FIndexParCompetenceEtOrdre, &TypeSousItem::NumeroCompetence, ANumeroCompetence,
                           &TypeSousItem::Ordre, AOrdre);
  }
  Cardinal NumeroArticleDIdSousItem(const String& AIdSousItem) {
    return NumeroArticleDe(FIndexParIdSousItem, &TypeSousItem::IdSousItem, AIdSousItem);
  }
  // In ascending Ordre (index 5).
  TCardinalDynArray NumerosArticlesDeCompetenceNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParCompetenceEtOrdre, &TypeSousItem::NumeroCompetence, ANumero);
  }

  TIndex IndexParCompetence() const { return FIndexParCompetence; }
  TIndex IndexParLibelleEtCompetence() const { return FIndexParLibelleEtCompetence; }
  TIndex IndexParCode() const { return FIndexParCode; }
  TIndex IndexParCompetenceEtOrdre() const { return FIndexParCompetenceEtOrdre; }
  TIndex IndexParIdSousItem() const { return FIndexParIdSousItem; }
  TIndex IndexParOrdreB2I() const { return FIndexParOrdreB2I; }
  TXiCompetence* TableCompetence() const { return FTableCompetence; }

 protected:
  TXiCompetence* FTableCompetence;                                                                  // not owned
  TIndex FIndexParCompetence = CreerIndexSuivant(NonUnique, {u"NumeroCompetence"});                 // 2
  TIndex FIndexParLibelleEtCompetence = CreerIndexSuivant(Unique, {u"Libelle", u"NumeroCompetence"});  // 3
  TIndex FIndexParCode = CreerIndexSuivantNonUniforme({u"Code"}, &TXiSousItem_Base::ModeIndexParCode);  // 4
  TIndex FIndexParCompetenceEtOrdre = CreerIndexSuivant(Unique, {u"NumeroCompetence", u"Ordre"});     // 5
  TIndex FIndexParIdSousItem = CreerIndexSuivant(Unique, {u"IdSousItem"});                           // 6
  TIndex FIndexParOrdreB2I = CreerIndexSuivant(NonUnique, {u"Ordre"});                               // 7
};

class TXiSousItem : public TXiSousItem_Base {
 public:
  using TXiSousItem_Base::TXiSousItem_Base;

  // Unique for a code, left out without one.
  TypeModeIndexation ModeIndexParCode(const TypeSousItem& ASousItem) const override {
    return ASousItem.Code.empty() ? TypeModeIndexation::modeNonIndexe : TypeModeIndexation::modeUnique;
  }

  TCardinalDynArray NumeroArticlesTriesParOrdre(Cardinal ANumeroCompetence) {
    return NumerosArticlesDeCompetenceNumero(ANumeroCompetence);
  }
  // By element, then by competence, then by sub-item.
  TCardinalDynArray NumerosArticlesDePilierEtPalier(Cardinal ANumeroPilier, Cardinal ANumeroPalier);
  // 0 for a sub-item missing or without competence.
  Cardinal NumeroPilierDeCompetenceDeSousItem(Cardinal ANumero) const;
  bool EstOptionnel(Cardinal ANumero) const { return ValeurDe(ANumero, &TypeSousItem::Optionnel); }
  Integer GetOrdre(Cardinal ANumero) const { return ValeurDe(ANumero, &TypeSousItem::Ordre); }
  // The highest Ordre of the competence's sub-items; 0 without one.
  Integer MaxOrdre(Cardinal ANumeroCompetence);
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeSousItem);

#pragma once
// The levels (paliers) of the common core of competences. The rest of the
// system knows a few by their fixed codes, looked up at each call through
// the unique code index: a base that lacks one answers 0 for it and every
// test built on it answers false, without message. Rows of the official
// framework carry DepuisXML; the table makes no row of its own.
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

struct TypePalier {
  Cardinal Ident = 0;
  String Libelle;
  String Code;
  Integer Ordre = 0;
  String EquivalenceCadreEuropeen;  // level of the European language framework, as text
  bool DepuisXML = false;
};
QUORVEL_DECRIRE_RECORD(TypePalier, Ident, Libelle, Code, Ordre, EquivalenceCadreEuropeen, DepuisXML)

// The fixed codes.
inline constexpr const char16_t* kCodePalierFinCE1 = u"P1";
inline constexpr const char16_t* kCodePalierEcole = u"P2";
inline constexpr const char16_t* kCodePalierCollege = u"P3";
inline constexpr const char16_t* kCodePalierLycee = u"P4";
inline constexpr const char16_t* kCodePalier5 = u"P5";
inline constexpr const char16_t* kCodePalierPersDefault = u"PP";

class TXiPalier_Base : public TXiConvention<TypePalier> {
 public:
  Cardinal NumeroArticleDeLibelle(const String& ALibelle) {
    return NumeroArticleDe(FIndexParLibelle, &TypePalier::Libelle, ALibelle);
  }
  Cardinal NumeroArticleDeCode(const String& ACode) { return NumeroArticleDe(FIndexParCode, &TypePalier::Code, ACode); }
  Cardinal NumeroArticleDOrdre(Integer AOrdre) { return NumeroArticleDe(FIndexParOrdre, &TypePalier::Ordre, AOrdre); }

  TIndex IndexParLibelle() const { return FIndexParLibelle; }
  TIndex IndexParCode() const { return FIndexParCode; }
  TIndex IndexParOrdre() const { return FIndexParOrdre; }

 protected:
  TIndex FIndexParLibelle = CreerIndexSuivant(Unique, {u"Libelle"});  // 2
  TIndex FIndexParCode = CreerIndexSuivant(Unique, {u"Code"});        // 3
  TIndex FIndexParOrdre = CreerIndexSuivant(Unique, {u"Ordre"});      // 4
};

class TXiPalier : public TXiPalier_Base {
 public:
  Integer GetOrdre(Cardinal ANumero) const { return ValeurDe(ANumero, &TypePalier::Ordre); }
  String GetCode(Cardinal ANumero) const { return ValeurDe(ANumero, &TypePalier::Code); }

  Cardinal GetNumeroPalierFinCE1() { return NumeroArticleDeCode(kCodePalierFinCE1); }
  Cardinal GetNumeroPalierEcole() { return NumeroArticleDeCode(kCodePalierEcole); }
  Cardinal GetNumeroPalierCollege() { return NumeroArticleDeCode(kCodePalierCollege); }
  Cardinal GetNumeroPalierLycee() { return NumeroArticleDeCode(kCodePalierLycee); }
  Cardinal GetNumeroPalier5() { return NumeroArticleDeCode(kCodePalier5); }
  Cardinal GetNumeroPalierPersDefault() { return NumeroArticleDeCode(kCodePalierPersDefault); }

  // The row exists and is the palier of that fixed code (never 0, even in a base without it).
  bool EstDeNiveauFinCE1(Cardinal ANumero) { return EstLePalier(ANumero, GetNumeroPalierFinCE1()); }
  bool EstDeNiveauEcole(Cardinal ANumero) { return EstLePalier(ANumero, GetNumeroPalierEcole()); }
  bool EstDeNiveauCollege(Cardinal ANumero) { return EstLePalier(ANumero, GetNumeroPalierCollege()); }
  bool EstDeNiveauLycee(Cardinal ANumero) { return EstLePalier(ANumero, GetNumeroPalierLycee()); }
  bool LePalierCorrespondAuBOPourLeB2I(Cardinal ANumero) {
    return EstDeNiveauEcole(ANumero) || EstDeNiveauCollege(ANumero) || EstDeNiveauLycee(ANumero);
  }
  // A framework palier other than the school's default one; reads the row
  // with Get, so a number naming no row raises EExceptionArticleInexistant.
  bool LePalierEstUnPalierDuSocleCommun(Cardinal ANumero) const;

  TCardinalDynArray NumerosArticlesTriesParOrdre() { return FIndexParOrdre->NumerosArticles(); }
  // "Palier" and the next ident: a code proposed for a new palier.
  String GetCodeUnique() const;

 private:
  bool EstLePalier(Cardinal ANumero, Cardinal APalier) const {
    return ANumero != 0 && ANumero == APalier && Existe(ANumero);
  }
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypePalier);

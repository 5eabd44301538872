#pragma once
// Students' absences from lessons: one row per absence of one student over
// a span of annual places, both ends included, with its reason, the flags
// the reason handed on, the half-days the report card counts and the state
// of the mailings about it. An absence still open ends at
// kPlaceFinAbsenceOuverte, so the stored spans make it last indefinitely;
// readers that need its real end take the last place up to now. A student
// has at most one absence beginning at a place; spans may overlap.
#include "model/assessment/TableVlq_Eleve.h"
#include "model/schoollife/TableVlq_MotifAbsenceEleve.h"
#include "model/shared/TableQdr_Professeur.h"

namespace model::schoollife {

using core::TDateTime;
using model::shared::TypeChaineCourte8;

// The last place of an absence entered without an end.
inline constexpr Cardinal kPlaceFinAbsenceOuverte = 4294967295u;

struct TypeAbsenceEleve {
  Cardinal Ident = 0;
  Cardinal PlaceDebut = 0;
  Cardinal PlaceFin = 0;   // included; kPlaceFinAbsenceOuverte while open
  Cardinal NumeroEleve = 0;  // never 0
  Cardinal NumeroMotif = 0;  // 0 while no reason is given
  Cardinal DemiJourneesBulletin = 0;
  bool CauseSante = false;
  bool MotifRecevable = false;
  bool HorsEtablissement = false;  // true for a new row
  bool Reglee = false;
  Cardinal NumeroLettreType = 0;            // the family's letter, 0 none
  Cardinal NumeroLettreTypeEntreprise = 0;  // the internship company's letter, 0 none
  TDateTime DateEcheance = 0;               // 0 none
  bool Selectionnee = false;
  bool SelectionneeEntreprise = false;
  Cardinal NumeroSMSType = 0;  // 0 none
  bool SMSSelectionne = false;
  TypeChaineCourte8 NumeroRNE;  // an establishment's national number, empty none
  Cardinal NumeroProfesseur = 0;  // teacher of the entry, 0 none
};
QUORVEL_DECRIRE_RECORD(TypeAbsenceEleve, Ident, PlaceDebut, PlaceFin, NumeroEleve, NumeroMotif, DemiJourneesBulletin,
                       CauseSante, MotifRecevable, HorsEtablissement, Reglee, NumeroLettreType,
                       NumeroLettreTypeEntreprise, DateEcheance, Selectionnee, SelectionneeEntreprise, NumeroSMSType,
                       SMSSelectionne, NumeroRNE, NumeroProfesseur)

class TXiAbsenceEleve_Base : public objectdb::TXiConvention<TypeAbsenceEleve> {
 public:
  TXiAbsenceEleve_Base(model::assessment::TXiEleve* ATableEleve, model::shared::TXiLettreTypeQDR* ATableLettreType,
                       TXiMotifAbsenceEleve* ATableMotifAbsenceEleve, model::shared::TXiProfesseur* ATableProfesseur,
                       model::shared::TXiSMSTypeQDR* ATableSMSType)
      : FTableEleve(ATableEleve),
        FTableLettreType(ATableLettreType),
        FTableMotifAbsenceEleve(ATableMotifAbsenceEleve),
        FTableProfesseur(ATableProfesseur),
        FTableSMSType(ATableSMSType) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences({{u"NumeroEleve", FTableEleve, false},
                        {u"NumeroLettreType", FTableLettreType, true},
                        {u"NumeroLettreTypeEntreprise", FTableLettreType, true},
                        {u"NumeroMotif", FTableMotifAbsenceEleve, true},
                        {u"NumeroProfesseur", FTableProfesseur, true},
                        {u"NumeroSMSType", FTableSMSType, true}});
  }

  Cardinal NumeroArticleDEleveEtPlaceDebut(Cardinal ANumeroEleve, Cardinal APlaceDebut) {
    return NumeroArticleDe(FIndexParEleveEtPlaceDebut, &TypeAbsenceEleve::NumeroEleve, ANumeroEleve,
                           &TypeAbsenceEleve::PlaceDebut, APlaceDebut);
  }
  // In ascending first place.
  TCardinalDynArray NumerosArticlesDEleveNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParEleveEtPlaceDebut, &TypeAbsenceEleve::NumeroEleve, ANumero);
  }
  // The others in article-number order.
  TCardinalDynArray NumerosArticlesDeMotifNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeAbsenceEleve::NumeroMotif, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeProfesseurNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeAbsenceEleve::NumeroProfesseur, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeLettreTypeNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeAbsenceEleve::NumeroLettreType, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeLettreTypeEntrepriseNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeAbsenceEleve::NumeroLettreTypeEntreprise, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeSMSTypeNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeAbsenceEleve::NumeroSMSType, ANumero);
  }

  TIndex IndexParEleveEtPlaceDebut() const { return FIndexParEleveEtPlaceDebut; }
  TIndex IndexParPlaceFin() const { return FIndexParPlaceFin; }

 protected:
  model::assessment::TXiEleve* FTableEleve;            // not owned
  model::shared::TXiLettreTypeQDR* FTableLettreType;   // not owned
  TXiMotifAbsenceEleve* FTableMotifAbsenceEleve;       // not owned
  model::shared::TXiProfesseur* FTableProfesseur;      // not owned
  model::shared::TXiSMSTypeQDR* FTableSMSType;         // not owned

  TIndex FIndexParEleveEtPlaceDebut = CreerIndexSuivant(Unique, {u"NumeroEleve", u"PlaceDebut"});  // 2
  // For the generic walks by last place.
  TIndex FIndexParPlaceFin = CreerIndexSuivant(NonUnique, {u"PlaceFin"});  // 3
};

class TXiAbsenceEleve : public TXiAbsenceEleve_Base {
 public:
  using TXiAbsenceEleve_Base::TXiAbsenceEleve_Base;

  // Empty but outside the establishment.
  void InitialiserArticle(TypeAbsenceEleve& AAbsence) override {
    ViderArticle(AAbsence);
    AAbsence.HorsEtablissement = true;
  }
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeAbsenceEleve);

#pragma once
// Students' late arrivals: one row per lateness of one student at one
// annual place, with its duration in minutes (0 when not given), its reason
// and the state of the mailings about it. A student has at most one
// lateness at a place.
#include "model/assessment/TableVlq_Eleve.h"
#include "model/schoollife/TableVlq_MotifRetard.h"
#include "model/shared/TableQdr_Professeur.h"

namespace model::schoollife {

using core::TDateTime;
using model::shared::TypeChaineCourte8;

struct TypeRetard {
  Cardinal Ident = 0;
  Cardinal Place = 0;
  Cardinal NumeroEleve = 0;  // never 0
  Cardinal NumeroMotif = 0;  // 0 while no reason is given
  bool Regle = false;
  Cardinal NumeroLettreType = 0;            // the family's letter, 0 none
  Cardinal NumeroLettreTypeEntreprise = 0;  // the internship company's letter, 0 none
  TDateTime DateEcheance = 0;               // 0 none
  bool Selectionne = false;
  Cardinal NumeroSMSType = 0;  // 0 none
  bool SMSSelectionne = false;
  TypeChaineCourte8 NumeroRNE;  // an establishment's national number, empty none
  Cardinal Duree = 0;           // minutes
  Cardinal NumeroProfesseur = 0;  // teacher of the entry, 0 none
  bool SelectionneEntreprise = false;
};
QUORVEL_DECRIRE_RECORD(TypeRetard, Ident, Place, NumeroEleve, NumeroMotif, Regle, NumeroLettreType,
                       NumeroLettreTypeEntreprise, DateEcheance, Selectionne, NumeroSMSType, SMSSelectionne, NumeroRNE,
                       Duree, NumeroProfesseur, SelectionneEntreprise)

class TXiRetard_Base : public objectdb::TXiConvention<TypeRetard> {
 public:
  TXiRetard_Base(model::assessment::TXiEleve* ATableEleve, model::shared::TXiLettreTypeQDR* ATableLettreType,
                 TXiMotifRetard* ATableMotifRetard, model::shared::TXiProfesseur* ATableProfesseur,
                 model::shared::TXiSMSTypeQDR* ATableSMSType)
      : FTableEleve(ATableEleve),
        FTableLettreType(ATableLettreType),
        FTableMotifRetard(ATableMotifRetard),
        FTableProfesseur(ATableProfesseur),
        FTableSMSType(ATableSMSType) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences({{u"NumeroEleve", FTableEleve, false},
                        {u"NumeroLettreType", FTableLettreType, true},
                        {u"NumeroLettreTypeEntreprise", FTableLettreType, true},
                        {u"NumeroMotif", FTableMotifRetard, true},
                        {u"NumeroProfesseur", FTableProfesseur, true},
                        {u"NumeroSMSType", FTableSMSType, true}});
  }

  Cardinal NumeroArticleDEleveEtPlace(Cardinal ANumeroEleve, Cardinal APlace) {
    return NumeroArticleDe(FIndexParEleveEtPlace, &TypeRetard::NumeroEleve, ANumeroEleve, &TypeRetard::Place, APlace);
  }
  // In ascending place.
  TCardinalDynArray NumerosArticlesDEleveNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParEleveEtPlace, &TypeRetard::NumeroEleve, ANumero);
  }
  // The others in article-number order.
  TCardinalDynArray NumerosArticlesDeMotifNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeRetard::NumeroMotif, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeProfesseurNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeRetard::NumeroProfesseur, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeLettreTypeNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeRetard::NumeroLettreType, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeLettreTypeEntrepriseNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeRetard::NumeroLettreTypeEntreprise, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeSMSTypeNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeRetard::NumeroSMSType, ANumero);
  }

  TIndex IndexParEleveEtPlace() const { return FIndexParEleveEtPlace; }
  TIndex IndexParPlace() const { return FIndexParPlace; }

 protected:
  model::assessment::TXiEleve* FTableEleve;           // not owned
  model::shared::TXiLettreTypeQDR* FTableLettreType;  // not owned
  TXiMotifRetard* FTableMotifRetard;                  // not owned
  model::shared::TXiProfesseur* FTableProfesseur;     // not owned
  model::shared::TXiSMSTypeQDR* FTableSMSType;        // not owned

  TIndex FIndexParEleveEtPlace = CreerIndexSuivant(Unique, {u"NumeroEleve", u"Place"});  // 2
  // For the generic walks by place.
  TIndex FIndexParPlace = CreerIndexSuivant(NonUnique, {u"Place"});  // 3
};

// A new lateness is empty.
class TXiRetard : public TXiRetard_Base {
 public:
  using TXiRetard_Base::TXiRetard_Base;

  // The lateness's reason excuses it; false without a lateness, without a
  // reason or when the reason names no row. Left out of the counts when true.
  bool EstUnRetardDispense(Cardinal ANumeroRetard) const {
    const TypeRetard* r = Lire(ANumeroRetard);
    if (!r || !FTableMotifRetard) return false;
    const TypeMotifRetard* m = FTableMotifRetard->Lire(r->NumeroMotif);
    return m && m->Dispense;
  }
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeRetard);

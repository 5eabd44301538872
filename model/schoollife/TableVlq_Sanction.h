#pragma once
// Sanctions given to students: the kind and the motive (both required),
// when it was asked and by whom, its period, its length in days, weeks or
// months starting on a half day, the letter and SMS sent to the family.
// Other parts search index 2 directly, on student and request date.
#include "model/assessment/TableVlq_Eleve.h"
#include "model/params/Type_DemiJournee.h"
#include "model/schoollife/TableVlq_NatureSanction.h"
#include "model/schoollife/Type_GenreDureeSanction.h"
#include "model/shared/TableQdr_ObjetDossier.h"
#include "model/shared/TableQdr_Personnel.h"

namespace model::schoollife {

using core::TDateTime;
using model::params::TypeDemiJournee;
using model::shared::TypeChaineCourte255;

struct TypeSanction {
  Cardinal Ident = 0;
  TDateTime DateDemande = 0;
  Cardinal NumeroObjetDossier = 0;    // the motive, never 0
  Cardinal NumeroNatureSanction = 0;  // never 0
  Cardinal NumeroEleve = 0;
  Cardinal NumeroPersonnel = 0;  // who asked for it, 0 for none
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;
  TypeChaineCourte255 Commentaire;
  float Duree = 0;  // in GenreDuree's unit: half a day is 0.5 DS_Jour
  TypeGenreDureeSanction GenreDuree = TypeGenreDureeSanction::DS_Jour;
  TypeDemiJournee DemiJourneeDebut = TypeDemiJournee::Matin;
  Cardinal NumeroLettreType = 0;  // 0 for none
  Cardinal NumeroSMSType = 0;     // 0 for none
  bool LettreEnvoyee = false;
  bool SMSEnvoye = false;
};
QUORVEL_DECRIRE_RECORD(TypeSanction, Ident, DateDemande, NumeroObjetDossier, NumeroNatureSanction, NumeroEleve,
                       NumeroPersonnel, DateDebut, DateFin, Commentaire, Duree, GenreDuree, DemiJourneeDebut,
                       NumeroLettreType, NumeroSMSType, LettreEnvoyee, SMSEnvoye)

class TXiSanction_Base : public objectdb::TXiConvention<TypeSanction> {
 public:
  TXiSanction_Base(model::assessment::TXiEleve* ATableEleve, model::shared::TXiLettreTypeQDR* ATableLettreType,
                   TXiNatureSanction* ATableNatureSanction, model::shared::TXiObjetDossier* ATableObjetDossier,
                   model::shared::TXiPersonnel* ATablePersonnel, model::shared::TXiSMSTypeQDR* ATableSMSType)
      : FTableEleve(ATableEleve),
        FTableLettreType(ATableLettreType),
        FTableNatureSanction(ATableNatureSanction),
        FTableObjetDossier(ATableObjetDossier),
        FTablePersonnel(ATablePersonnel),
        FTableSMSType(ATableSMSType) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences({{u"NumeroEleve", FTableEleve, true},
                        {u"NumeroLettreType", FTableLettreType, true},
                        {u"NumeroNatureSanction", FTableNatureSanction, false},
                        {u"NumeroObjetDossier", FTableObjetDossier, false},
                        {u"NumeroPersonnel", FTablePersonnel, true},
                        {u"NumeroSMSType", FTableSMSType, true}});
  }

  // By kind article number, then article number.
  TCardinalDynArray NumerosArticlesDEleveNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParEleveEtNatureSanction, &TypeSanction::NumeroEleve, ANumero);
  }
  // The five below in article-number order.
  TCardinalDynArray NumerosArticlesDeNatureSanctionNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeSanction::NumeroNatureSanction, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeLettreTypeNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeSanction::NumeroLettreType, ANumero);
  }
  TCardinalDynArray NumerosArticlesDObjetDossierNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeSanction::NumeroObjetDossier, ANumero);
  }
  TCardinalDynArray NumerosArticlesDePersonnelNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeSanction::NumeroPersonnel, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeSMSTypeNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeSanction::NumeroSMSType, ANumero);
  }

  TIndex IndexParEleveEtDateDemande() const { return FIndexParEleveEtDateDemande; }
  TIndex IndexParEleveEtNatureSanction() const { return FIndexParEleveEtNatureSanction; }

 protected:
  model::assessment::TXiEleve* FTableEleve;           // not owned
  model::shared::TXiLettreTypeQDR* FTableLettreType;  // not owned
  TXiNatureSanction* FTableNatureSanction;            // not owned
  model::shared::TXiObjetDossier* FTableObjetDossier;  // not owned
  model::shared::TXiPersonnel* FTablePersonnel;       // not owned
  model::shared::TXiSMSTypeQDR* FTableSMSType;        // not owned
  TIndex FIndexParEleveEtDateDemande = CreerIndexSuivant(NonUnique, {u"NumeroEleve", u"DateDemande"});  // 2
  TIndex FIndexParEleveEtNatureSanction =
      CreerIndexSuivant(NonUnique, {u"NumeroEleve", u"NumeroNatureSanction"});  // 3
};

// A new sanction starts empty (the kit's default): a length of 0 days from
// the morning, no staff member, no templates.
class TXiSanction : public TXiSanction_Base {
 public:
  using TXiSanction_Base::TXiSanction_Base;
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeSanction);

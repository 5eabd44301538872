#pragma once
// Punishments given to students: one row per punishment, of a kind (never
// 0), asked on a date by a teacher or a staff member, for a motive (a
// disciplinary-file object, whose deletion deletes the punishments given
// for it), with the letter and SMS sent to the family and, for an
// exclusion from class, the annual place and the length in places of the
// exclusion. Its sessions are in TableVlq_ProgrammationPunition. Other
// parts search index 2 directly, on student and request date.
#include "model/assessment/TableVlq_Eleve.h"
#include "model/schoollife/TableVlq_NaturePunition.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_ObjetDossier.h"
#include "model/shared/TableQdr_Personnel.h"
#include "model/shared/TableQdr_Professeur.h"

namespace model::schoollife {

using core::String;
using core::TDateTime;

struct TypePunition {
  Cardinal Ident = 0;
  Cardinal NumeroEleve = 0;
  Cardinal NumeroNaturePunition = 0;  // never 0
  TDateTime DateDemande = 0;
  Cardinal NumeroPersonnelDemandeur = 0;   // 0 for none
  Cardinal NumeroProfesseurDemandeur = 0;  // 0 for none
  Cardinal NumeroObjetDossier = 0;         // the motive, 0 for none
  String Circonstance;
  String CommentaireDemande;  // also shown as the work to do
  Cardinal NumeroLettreType = 0;  // 0 for none
  Cardinal NumeroSMSType = 0;     // 0 for none
  bool LettreEnvoyee = false;
  bool SMSEnvoye = false;
  Cardinal PlaceExclusion = 0;  // annual place of an exclusion from class
  Cardinal NumeroMatiere = 0;   // 0 for none
  Cardinal DureePunition = 0;   // places of the exclusion, 0 when not given
  bool RetenueMultiple = false;
};
QUORVEL_DECRIRE_RECORD(TypePunition, Ident, NumeroEleve, NumeroNaturePunition, DateDemande, NumeroPersonnelDemandeur,
                       NumeroProfesseurDemandeur, NumeroObjetDossier, Circonstance, CommentaireDemande,
                       NumeroLettreType, NumeroSMSType, LettreEnvoyee, SMSEnvoye, PlaceExclusion, NumeroMatiere,
                       DureePunition, RetenueMultiple)

class TXiPunition_Base : public objectdb::TXiConvention<TypePunition> {
 public:
  TXiPunition_Base(model::assessment::TXiEleve* ATableEleve, model::shared::TXiLettreTypeQDR* ATableLettreType,
                   model::shared::TXiMatiere* ATableMatiere, TXiNaturePunition* ATableNaturePunition,
                   model::shared::TXiObjetDossier* ATableObjetDossier, model::shared::TXiPersonnel* ATablePersonnel,
                   model::shared::TXiProfesseur* ATableProfesseur, model::shared::TXiSMSTypeQDR* ATableSMSType)
      : FTableEleve(ATableEleve),
        FTableLettreType(ATableLettreType),
        FTableMatiere(ATableMatiere),
        FTableNaturePunition(ATableNaturePunition),
        FTableObjetDossier(ATableObjetDossier),
        FTablePersonnel(ATablePersonnel),
        FTableProfesseur(ATableProfesseur),
        FTableSMSType(ATableSMSType) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences({{u"NumeroEleve", FTableEleve, true},
                        {u"NumeroLettreType", FTableLettreType, true},
                        {u"NumeroMatiere", FTableMatiere, true},
                        {u"NumeroNaturePunition", FTableNaturePunition, false},
                        {u"NumeroObjetDossier", FTableObjetDossier, true},
                        {u"NumeroPersonnelDemandeur", FTablePersonnel, true},
                        {u"NumeroProfesseurDemandeur", FTableProfesseur, true},
                        {u"NumeroSMSType", FTableSMSType, true}});
  }

  // By kind, then exclusion place, then article number.
  TCardinalDynArray NumerosArticlesDEleveNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParEleveNaturePunitionEtPlaceExclusion, &TypePunition::NumeroEleve, ANumero);
  }
  // By request date, then student, then article number.
  TCardinalDynArray NumerosArticlesDeNaturePunitionNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParNaturePunitionDateDemandeEtEleve, &TypePunition::NumeroNaturePunition, ANumero);
  }
  // The six below in article-number order.
  TCardinalDynArray NumerosArticlesDeLettreTypeNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypePunition::NumeroLettreType, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeMatiereNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypePunition::NumeroMatiere, ANumero);
  }
  TCardinalDynArray NumerosArticlesDObjetDossierNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypePunition::NumeroObjetDossier, ANumero);
  }
  TCardinalDynArray NumerosArticlesDePersonnelDemandeurNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypePunition::NumeroPersonnelDemandeur, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeProfesseurDemandeurNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypePunition::NumeroProfesseurDemandeur, ANumero);
  }
  TCardinalDynArray NumerosArticlesDeSMSTypeNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypePunition::NumeroSMSType, ANumero);
  }

  TIndex IndexParEleveEtDateDemande() const { return FIndexParEleveEtDateDemande; }
  TIndex IndexParEleveNaturePunitionEtDateDemande() const { return FIndexParEleveNaturePunitionEtDateDemande; }
  TIndex IndexParEleveNaturePunitionEtPlaceExclusion() const { return FIndexParEleveNaturePunitionEtPlaceExclusion; }
  TIndex IndexParNaturePunitionDateDemandeEtEleve() const { return FIndexParNaturePunitionDateDemandeEtEleve; }

 protected:
  model::assessment::TXiEleve* FTableEleve;            // not owned
  model::shared::TXiLettreTypeQDR* FTableLettreType;   // not owned
  model::shared::TXiMatiere* FTableMatiere;            // not owned
  TXiNaturePunition* FTableNaturePunition;             // not owned
  model::shared::TXiObjetDossier* FTableObjetDossier;  // not owned
  model::shared::TXiPersonnel* FTablePersonnel;        // not owned
  model::shared::TXiProfesseur* FTableProfesseur;      // not owned
  model::shared::TXiSMSTypeQDR* FTableSMSType;         // not owned

  TIndex FIndexParEleveEtDateDemande = CreerIndexSuivant(NonUnique, {u"NumeroEleve", u"DateDemande"});  // 2
  TIndex FIndexParEleveNaturePunitionEtDateDemande =
      CreerIndexSuivant(NonUnique, {u"NumeroEleve", u"NumeroNaturePunition", u"DateDemande"});  // 3
  TIndex FIndexParEleveNaturePunitionEtPlaceExclusion =
      CreerIndexSuivant(NonUnique, {u"NumeroEleve", u"NumeroNaturePunition", u"PlaceExclusion"});  // 4
  TIndex FIndexParNaturePunitionDateDemandeEtEleve =
      CreerIndexSuivant(NonUnique, {u"NumeroNaturePunition", u"DateDemande", u"NumeroEleve"});  // 5
};

// A new punishment is empty: no kind yet, every optional reference 0.
class TXiPunition : public TXiPunition_Base {
 public:
  using TXiPunition_Base::TXiPunition_Base;

  // The genre of the punishment's kind, GP_Autre when the kind row is
  // missing; raises EExceptionArticleInexistant for a number naming no
  // punishment.
  TypeGenrePunition GenrePunition(Cardinal ANumeroPunition) const {
    const TypePunition* p = Lire(ANumeroPunition);
    if (!p) throw objectdb::EExceptionArticleInexistant(this, ANumeroPunition);
    return FTableNaturePunition->GenrePunition(p->NumeroNaturePunition);
  }
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypePunition);

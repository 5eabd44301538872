#pragma once
// The absence tables of school life wired as the product base wires them,
// over the services base (students, teachers, subjects), with the letter
// and SMS templates they point to; a fixture fills a few rows of each
// referenced table.
#include "model/assessment/EssaiServices_test.h"
#include "model/schoollife/TableVlq_AbsenceEleve.h"
#include "model/schoollife/TableVlq_AbsenceRessource.h"
#include "model/schoollife/TableVlq_Dispense.h"
#include "model/schoollife/TableVlq_Retard.h"
#include "model/schoollife/TableVlq_SequenceAbsence.h"

namespace model::schoollife::essai {

using model::assessment::essai::Creer;
using model::assessment::essai::CreerAvecDefauts;
using model::assessment::essai::Message;

class TBaseAbsences : public model::assessment::essai::TBaseServices {
 public:
  TBaseAbsences();
  void InstancierTables() override;

  model::shared::TXiLettreTypeQDR* LettresTypes;
  model::shared::TXiSMSTypeQDR* SMSTypes;
  TXiSequenceAbsence* Sequences;
  TXiMotifAbsenceEleve* MotifsAbsence;
  TXiAbsenceEleve* Absences;
  TXiMotifRetard* MotifsRetard;
  TXiRetard* Retards;
  TXiDispense* Dispenses;
  TXiMotifAbsenceRessource* MotifsAbsenceRessource;
  TXiAbsenceRessource* AbsencesRessource;

 protected:
  // For a base that adds tables: it builds itself once its own are declared.
  explicit TBaseAbsences(TSansConstruire);
};

// Three students, two subjects and teachers, a letter and an SMS template,
// in a base of the absence tables or of a base that adds tables to them.
template <class TBase>
class TFixtureAbsencesDe : public ::testing::Test, protected model::assessment::essai::TLignesDeBase {
 protected:
  void SetUp() override {
    RemplirLignesDeBase(base);
    if (HasFatalFailure()) return;
    for (const char16_t* nom : {u"Durand", u"Martin", u"Petit"})
      eleve.push_back(CreerAvecDefauts(*base.Eleves, [&](model::assessment::TypeEleve& e) { e.Nom = nom; }));
    model::shared::TypeLettreType l;
    l.Libelle = u"Convocation";
    lettre = Creer(*base.LettresTypes, l);
    model::shared::TypeSMSType s;
    s.Libelle = u"Absence";
    sms = Creer(*base.SMSTypes, s);
    for (Cardinal n : eleve) ASSERT_NE(n, 0u);
    ASSERT_NE(lettre * sms, 0u);
  }

  TBase base;
  std::vector<Cardinal> eleve;
  Cardinal lettre = 0, sms = 0;
};
using TFixtureAbsences = TFixtureAbsencesDe<TBaseAbsences>;

}  // namespace model::schoollife::essai

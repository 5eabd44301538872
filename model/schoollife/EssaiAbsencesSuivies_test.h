#pragma once
// A small school-life base for the tests of the boarding, meal and
// national-format absences, the follow-ups, the media and the contacts: the
// students, the two reason tables, the absences and latenesses the
// follow-ups designate, and the genre associations of the product base.
#include <gtest/gtest.h>

#include "model/assessment/EssaiTables_test.h"
#include "model/schoollife/TableVlq_AbsenceEleve.h"
#include "model/schoollife/TableVlq_AbsenceFormatGEP.h"
#include "model/schoollife/TableVlq_AbsenceInternat.h"
#include "model/schoollife/TableVlq_AbsenceRepas.h"
#include "model/schoollife/TableVlq_Communication.h"
#include "model/schoollife/TableVlq_MotifRetard.h"
#include "model/schoollife/TableVlq_Retard.h"
#include "model/schoollife/TableVlq_SuiviAbsenceRetard.h"
#include "objectdb/BaseXi.h"

namespace model::schoollife::essai {

namespace a = model::assessment;
using a::essai::Creer;
using a::essai::Message;

class TBaseAbsencesSuivies : public objectdb::TBaseXi {
 public:
  TBaseAbsencesSuivies() : TBaseXi(0) { Construire(); }
  void InstancierTables() override {
    Eleves = Ajouter(std::make_unique<a::TXiEleve>(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                   nullptr, nullptr, nullptr, nullptr));
    Personnels =
        Ajouter(std::make_unique<model::shared::TXiPersonnel>(nullptr, nullptr, nullptr, nullptr, nullptr));
    MotifsAbsence = Ajouter(std::make_unique<TXiMotifAbsenceEleve>(nullptr, nullptr));
    AbsencesEleve = Ajouter(std::make_unique<TXiAbsenceEleve>(Eleves, nullptr, MotifsAbsence, nullptr, nullptr));
    AbsencesInternat = Ajouter(std::make_unique<TXiAbsenceInternat>(Eleves, nullptr, MotifsAbsence, nullptr));
    MotifsRetard = Ajouter(std::make_unique<TXiMotifRetard>(nullptr, nullptr));
    AbsencesGEP = Ajouter(std::make_unique<TXiAbsenceFormatGEP>(Eleves, MotifsAbsence, MotifsRetard));
    Retards = Ajouter(std::make_unique<TXiRetard>(Eleves, nullptr, MotifsRetard, nullptr, nullptr));
    AbsencesRepas = Ajouter(std::make_unique<TXiAbsenceRepas>(Eleves, nullptr, nullptr));
    Medias = Ajouter(std::make_unique<TXiMedia>());
    Suivis = Ajouter(std::make_unique<TXiSuiviAbsenceRetard>(AbsencesEleve, AbsencesInternat, AbsencesRepas, nullptr,
                                                             Medias, Personnels, Retards, nullptr));
    Communications = Ajouter(std::make_unique<TXiCommunication>(Eleves, nullptr, Medias, Personnels, nullptr));
  }
  void InstancierInfoParGenre() override {
    InfoParGenre().Declarer(TypeGenreAbsence::T_Absence, MotifsAbsence);
    InfoParGenre().Declarer(TypeGenreAbsence::T_Retard, MotifsRetard);
    InfoParGenre().Declarer(TypeGenreSuivi::SuiviAbsence, AbsencesEleve);
    InfoParGenre().Declarer(TypeGenreSuivi::SuiviRetard, Retards);
    InfoParGenre().Declarer(TypeGenreSuivi::SuiviAdministratif, nullptr);
    InfoParGenre().Declarer(TypeGenreSuivi::SuiviAbsenceRepas, AbsencesRepas);
    InfoParGenre().Declarer(TypeGenreSuivi::SuiviAbsenceInternat, AbsencesInternat);
  }

  // A student of his own name.
  Cardinal Eleve() {
    return a::essai::CreerAvecDefauts(*Eleves, [this](a::TypeEleve& e) {
      e.Nom = u"ELEVE";
      e.Prenom = u"Numero " + core::String(1, static_cast<char16_t>(u'A' + FNombreEleves++));
    });
  }
  Cardinal MotifAbsence() { return Creer(*MotifsAbsence, TypeMotifAbsenceEleve{}); }
  Cardinal MotifRetard() { return Creer(*MotifsRetard, TypeMotifRetard{}); }
  Cardinal AbsenceEleve() { return Creer(*AbsencesEleve, TypeAbsenceEleve{}); }
  Cardinal Retard() { return Creer(*Retards, TypeRetard{}); }

  a::TXiEleve* Eleves;
  model::shared::TXiPersonnel* Personnels;
  TXiMotifAbsenceEleve* MotifsAbsence;
  TXiAbsenceEleve* AbsencesEleve;
  TXiAbsenceInternat* AbsencesInternat;
  TXiMotifRetard* MotifsRetard;
  TXiAbsenceFormatGEP* AbsencesGEP;
  TXiRetard* Retards;
  TXiAbsenceRepas* AbsencesRepas;
  TXiMedia* Medias;
  TXiSuiviAbsenceRetard* Suivis;
  TXiCommunication* Communications;

 private:
  int FNombreEleves = 0;
};

}  // namespace model::schoollife::essai

#pragma once
// The absences' test base with the boarding, meal and national-format
// absences, the follow-ups, the media and the contacts, and the genre
// associations of the product base for the imported reasons and the
// followed elements.
#include <gtest/gtest.h>

#include "model/schoollife/EssaiAbsences_test.h"
#include "model/schoollife/TableVlq_AbsenceFormatGEP.h"
#include "model/schoollife/TableVlq_AbsenceInternat.h"
#include "model/schoollife/TableVlq_AbsenceRepas.h"
#include "model/schoollife/TableVlq_Communication.h"
#include "model/schoollife/TableVlq_SuiviAbsenceRetard.h"
#include "platform/Texte.h"

namespace model::schoollife::essai {

namespace a = model::assessment;

class TBaseAbsencesSuivies : public TBaseAbsences {
 public:
  TBaseAbsencesSuivies();
  void InstancierTables() override;
  void InstancierInfoParGenre() override;

  // A student of his own name.
  Cardinal Eleve();
  // Reasons of their own labels; an absence and a lateness of a student of
  // their own, each at a place of its own.
  Cardinal MotifAbsence();
  Cardinal MotifRetard();
  Cardinal AbsenceEleve();
  Cardinal Retard();

  model::shared::TXiPersonnel* Personnels;
  TXiAbsenceInternat* AbsencesInternat;
  TXiAbsenceFormatGEP* AbsencesGEP;
  TXiAbsenceRepas* AbsencesRepas;
  TXiMedia* Medias;
  TXiSuiviAbsenceRetard* Suivis;
  TXiCommunication* Communications;

 protected:
  // For a base that adds tables: it builds itself once its own are declared.
  explicit TBaseAbsencesSuivies(TSansConstruire);
  core::String Numerote(const core::String& ATexte);

 private:
  int FNumero = 0;
};

}  // namespace model::schoollife::essai

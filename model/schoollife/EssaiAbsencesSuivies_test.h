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
  TBaseAbsencesSuivies() : TBaseAbsences(TSansConstruire{}) { Construire(); }
  void InstancierTables() override {
    TBaseAbsences::InstancierTables();
    Personnels =
        Ajouter(std::make_unique<model::shared::TXiPersonnel>(nullptr, nullptr, nullptr, nullptr, nullptr));
    AbsencesInternat = Ajouter(std::make_unique<TXiAbsenceInternat>(Eleves, LettresTypes, MotifsAbsence, SMSTypes));
    AbsencesGEP = Ajouter(std::make_unique<TXiAbsenceFormatGEP>(Eleves, MotifsAbsence, MotifsRetard));
    AbsencesRepas = Ajouter(std::make_unique<TXiAbsenceRepas>(Eleves, LettresTypes, SMSTypes));
    Medias = Ajouter(std::make_unique<TXiMedia>());
    Suivis = Ajouter(std::make_unique<TXiSuiviAbsenceRetard>(Absences, AbsencesInternat, AbsencesRepas, LettresTypes,
                                                             Medias, Personnels, Retards, SMSTypes));
    // The sent letters are left out: a contact's letter stays unchecked.
    Communications = Ajouter(std::make_unique<TXiCommunication>(Eleves, nullptr, Medias, Personnels, SMSTypes));
  }
  void InstancierInfoParGenre() override {
    TBaseAbsences::InstancierInfoParGenre();
    InfoParGenre().Declarer(TypeGenreAbsence::T_Absence, MotifsAbsence);
    InfoParGenre().Declarer(TypeGenreAbsence::T_Retard, MotifsRetard);
    InfoParGenre().Declarer(TypeGenreSuivi::SuiviAbsence, Absences);
    InfoParGenre().Declarer(TypeGenreSuivi::SuiviRetard, Retards);
    InfoParGenre().Declarer(TypeGenreSuivi::SuiviAdministratif, nullptr);
    InfoParGenre().Declarer(TypeGenreSuivi::SuiviAbsenceRepas, AbsencesRepas);
    InfoParGenre().Declarer(TypeGenreSuivi::SuiviAbsenceInternat, AbsencesInternat);
  }

  // A student of his own name.
  Cardinal Eleve() {
    return a::essai::CreerAvecDefauts(*Eleves, [this](a::TypeEleve& e) {
      e.Nom = u"ELEVE";
      e.Prenom = Numerote(u"Numero ");
    });
  }
  // Reasons of their own labels; an absence and a lateness of a student of
  // their own, each at a place of its own.
  Cardinal MotifAbsence() {
    TypeMotifAbsenceEleve m;
    MotifsAbsence->InitialiserArticle(m);
    m.Libelle = Numerote(u"ABSENCE");
    return Creer(*MotifsAbsence, m);
  }
  Cardinal MotifRetard() {
    TypeMotifRetard m;
    MotifsRetard->InitialiserArticle(m);
    m.Libelle = Numerote(u"RETARD");
    return Creer(*MotifsRetard, m);
  }
  Cardinal AbsenceEleve() {
    TypeAbsenceEleve a;
    Absences->InitialiserArticle(a);
    a.NumeroEleve = Eleve();
    a.PlaceDebut = a.PlaceFin = 10;
    return Creer(*Absences, a);
  }
  Cardinal Retard() {
    TypeRetard r;
    Retards->InitialiserArticle(r);
    r.NumeroEleve = Eleve();
    r.Place = 10;
    return Creer(*Retards, r);
  }

  model::shared::TXiPersonnel* Personnels;
  TXiAbsenceInternat* AbsencesInternat;
  TXiAbsenceFormatGEP* AbsencesGEP;
  TXiAbsenceRepas* AbsencesRepas;
  TXiMedia* Medias;
  TXiSuiviAbsenceRetard* Suivis;
  TXiCommunication* Communications;

 protected:
  // For a base that adds tables: it builds itself once its own are declared.
  explicit TBaseAbsencesSuivies(TSansConstruire) : TBaseAbsences(TSansConstruire{}) {}
  core::String Numerote(const core::String& ATexte) { return ATexte + platform::U16(std::to_string(++FNumero)); }

 private:
  int FNumero = 0;
};

}  // namespace model::schoollife::essai

// The bodies of the followed absences' test base, compiled once per test
// binary.
#include "model/schoollife/EssaiAbsencesSuivies_test.h"

#include <memory>
#include <string>

namespace model::schoollife::essai {

TBaseAbsencesSuivies::TBaseAbsencesSuivies() : TBaseAbsences(TSansConstruire{}) { Construire(); }

TBaseAbsencesSuivies::TBaseAbsencesSuivies(TSansConstruire) : TBaseAbsences(TSansConstruire{}) {}

void TBaseAbsencesSuivies::InstancierTables() {
  TBaseAbsences::InstancierTables();
  Personnels = Ajouter(std::make_unique<model::shared::TXiPersonnel>(nullptr, nullptr, nullptr, nullptr, nullptr));
  AbsencesInternat = Ajouter(std::make_unique<TXiAbsenceInternat>(Eleves, LettresTypes, MotifsAbsence, SMSTypes));
  AbsencesGEP = Ajouter(std::make_unique<TXiAbsenceFormatGEP>(Eleves, MotifsAbsence, MotifsRetard));
  AbsencesRepas = Ajouter(std::make_unique<TXiAbsenceRepas>(Eleves, LettresTypes, SMSTypes));
  Medias = Ajouter(std::make_unique<TXiMedia>());
  Suivis = Ajouter(std::make_unique<TXiSuiviAbsenceRetard>(Absences, AbsencesInternat, AbsencesRepas, LettresTypes,
                                                           Medias, Personnels, Retards, SMSTypes));
  // The sent letters are left out: a contact's letter stays unchecked.
  Communications = Ajouter(std::make_unique<TXiCommunication>(Eleves, nullptr, Medias, Personnels, SMSTypes));
}

void TBaseAbsencesSuivies::InstancierInfoParGenre() {
  TBaseAbsences::InstancierInfoParGenre();
  InfoParGenre().Declarer(TypeGenreAbsence::T_Absence, MotifsAbsence);
  InfoParGenre().Declarer(TypeGenreAbsence::T_Retard, MotifsRetard);
  InfoParGenre().Declarer(TypeGenreSuivi::SuiviAbsence, Absences);
  InfoParGenre().Declarer(TypeGenreSuivi::SuiviRetard, Retards);
  InfoParGenre().Declarer(TypeGenreSuivi::SuiviAdministratif, nullptr);
  InfoParGenre().Declarer(TypeGenreSuivi::SuiviAbsenceRepas, AbsencesRepas);
  InfoParGenre().Declarer(TypeGenreSuivi::SuiviAbsenceInternat, AbsencesInternat);
}

Cardinal TBaseAbsencesSuivies::Eleve() {
  return a::essai::CreerAvecDefauts(*Eleves, [this](a::TypeEleve& e) {
    e.Nom = u"ELEVE";
    e.Prenom = Numerote(u"Numero ");
  });
}

Cardinal TBaseAbsencesSuivies::MotifAbsence() {
  TypeMotifAbsenceEleve m;
  MotifsAbsence->InitialiserArticle(m);
  m.Libelle = Numerote(u"ABSENCE");
  return Creer(*MotifsAbsence, m);
}

Cardinal TBaseAbsencesSuivies::MotifRetard() {
  TypeMotifRetard m;
  MotifsRetard->InitialiserArticle(m);
  m.Libelle = Numerote(u"RETARD");
  return Creer(*MotifsRetard, m);
}

Cardinal TBaseAbsencesSuivies::AbsenceEleve() {
  TypeAbsenceEleve a;
  Absences->InitialiserArticle(a);
  a.NumeroEleve = Eleve();
  a.PlaceDebut = a.PlaceFin = 10;
  return Creer(*Absences, a);
}

Cardinal TBaseAbsencesSuivies::Retard() {
  TypeRetard r;
  Retards->InitialiserArticle(r);
  r.NumeroEleve = Eleve();
  r.Place = 10;
  return Creer(*Retards, r);
}

core::String TBaseAbsencesSuivies::Numerote(const core::String& ATexte) {
  return ATexte + platform::U16(std::to_string(++FNumero));
}

}  // namespace model::schoollife::essai

// The bodies of the absences' test base, compiled once per test binary:
// each table's constructor is instantiated here rather than in every test
// unit.
#include "model/schoollife/EssaiAbsences_test.h"

#include <memory>

namespace model::schoollife::essai {

TBaseAbsences::TBaseAbsences() : TBaseServices(TSansConstruire{}) { Construire(); }

TBaseAbsences::TBaseAbsences(TSansConstruire) : TBaseServices(TSansConstruire{}) {}

void TBaseAbsences::InstancierTables() {
  namespace s = model::shared;
  TBaseServices::InstancierTables();
  LettresTypes = Ajouter(std::make_unique<s::TXiLettreTypeQDR>(nullptr));
  SMSTypes = Ajouter(std::make_unique<s::TXiSMSTypeQDR>());
  Sequences = Ajouter(std::make_unique<TXiSequenceAbsence>());
  MotifsAbsence = Ajouter(std::make_unique<TXiMotifAbsenceEleve>(LettresTypes, SMSTypes));
  Absences = Ajouter(std::make_unique<TXiAbsenceEleve>(Eleves, LettresTypes, MotifsAbsence, Professeurs, SMSTypes));
  MotifsRetard = Ajouter(std::make_unique<TXiMotifRetard>(LettresTypes, SMSTypes));
  Retards = Ajouter(std::make_unique<TXiRetard>(Eleves, LettresTypes, MotifsRetard, Professeurs, SMSTypes));
  Dispenses = Ajouter(std::make_unique<TXiDispense>(Eleves, Matieres));
  MotifsAbsenceRessource = Ajouter(std::make_unique<TXiMotifAbsenceRessource>());
  AbsencesRessource = Ajouter(std::make_unique<TXiAbsenceRessource>(MotifsAbsenceRessource, Professeurs));
}

}  // namespace model::schoollife::essai

#pragma once
// School-life pages: a student's presence page (absences, lateness, course
// exclusions and missed meals over dates, with the hours missed per subject
// and the totals), and the roll-call pages of teachers and school-life
// staff: the general data of the entry, the entry dates, the roll-call
// sheet of a course or a class on a date, the lessons an absence makes a
// student miss, and the two mobile pages. The entries themselves are queued
// by the user session, never written here.
//
// Every page reads the context's base and writes nothing to it; it leaves
// every table cursor as it found it, also when an exception passes. A
// missing request element reads as 0 and gives an empty or partial answer,
// never an error. "Today" and the time of day are the injected clock's.
// Main thread only.
#include <functional>
#include <vector>

#include "core/Types.h"
#include "web/pages/ContexteAppel.h"
#include "web/protocol/XmlDonneesProduit.h"

namespace web::pages {

using core::Cardinal;
using core::TDateTime;
using web::protocol::TNoeudXml;
using webserver::TypeGenreEspace;

// What the absence writer of one page adds up: with the flag, each
// absence's missed places per subject (entry r - 1 for the subject of rank r
// in the subjects' label order). The presence page makes one with the flag,
// the two roll-call sheets one without; it lives for the page's call.
struct TEtatDonneesAbsence {
  bool CumulerHeuresParMatiere = false;
  std::vector<Cardinal> PlacesParMatiere;
};

// The timetable page, which the list of courses of the mobile teacher space
// ends in: (answer, request, the call's context). The timetable producer
// installs it (InscrireProducteursEmploiDuTemps) at start-up; without one
// installed the list answers its entry dates alone. An empty function
// removes it.
using TPageEmploiDuTemps = std::function<void(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte)>;
void InstallerPageEmploiDuTemps(TPageEmploiDuTemps APage);

class THttpDonneesAbsence {
 public:
  THttpDonneesAbsence() = delete;

  // ---- pages (answer, request, the call's context)
  static void PagePresence(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte);
  static void PageSaisie_General(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte);
  static void PageSaisie_Cours(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte);
  static void PageSaisie(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte);
  static void PageMobileListeCours(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte);
  static void PageMobileFeuilleAppel(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte);

  // ---- event writers: an "Absence" node under APere ("N" the row's Ident,
  // "G" the kind, no label) for the row under its table's cursor.
  // G 13; adds its missed places per subject to AEtat when AEtat says so.
  static void AjouterAbsenceEleve(TNoeudXml APere, const TContexteAppel& AContexte, TEtatDonneesAbsence& AEtat);
  static void AjouterRetard(TNoeudXml APere, const TContexteAppel& AContexte);             // G 14
  static void AjouterExclusion(TNoeudXml APere, const TContexteAppel& AContexte);          // G 15
  static void AjouterPassageInfirmerie(TNoeudXml APere, const TContexteAppel& AContexte);  // G 21
  // One node per missed meal of the row, midday first.
  static void AjouterAbsenceRepas(TNoeudXml APere, const TContexteAppel& AContexte);  // G 22

  // "ListeDatesSaisieAbsences", most recent first, and "DateCouranteActive".
  static void AjouterDatesSaisieAbsences(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte);
  // "ListeEleves" of a roll-call sheet: the class's students at ADate, else
  // the group's, each with what is known of him that day.
  static void AjouterElevesFeuilleAppel(TNoeudXml AReponse, const TContexteAppel& AContexte, TDateTime ADate,
                                        Cardinal ACours, Cardinal AProfesseur, Cardinal AGroupe, Cardinal AClasse);
};

// Plugs the six pages into the user session's dispatch table.
void InscrireProducteursAbsence();

}  // namespace web::pages

#pragma once
// The competences pages: a pillar's elements, competences and sub-items
// with the assessments of one student or of a multi-selection, the B2I by
// student and by competence, the results of one evaluation, a service's
// evaluations, a student's language services and the levels of a choice.
//
// The items of a pillar are written as a flat sequence of siblings in
// document order; the browser reads the hierarchy from the genres ("G" 23
// pillar, 24 element, 25 competence, 28 sub-item, 29 evaluation). Every
// page keeps what it reads of its request in a parameter record of its own,
// reads its call's base, writes nothing to it and puts back every cursor it
// moves, also when an exception passes. A missing request element reads as
// 0 and selects nothing. Main thread only.
#include <stdexcept>
#include <vector>

#include "core/Types.h"
#include "web/pages/ContexteAppel.h"
#include "web/protocol/XmlDonneesProduit.h"

namespace web::pages {

// What the routines of one page share, made for the page.
struct TypeHttpParametresCompetence {
  core::Cardinal NumeroPilier = 0;
  core::Cardinal NumeroPalier = 0;
  core::Cardinal NumeroService = 0;  // 0 for none
  core::Cardinal NumeroClasse = 0;
  core::Cardinal NumeroEleve = 0;  // single-student pages
  core::Cardinal NumeroProfesseur = 0;
  // The student's pillar row for (student, pillar, service, level).
  core::Cardinal NumeroRelationElevePilier = 0;
  // A multi-selection, in the request's order; empty for one student.
  std::vector<core::Cardinal> ListeEleves;
  // The pillar uses sub-items at this level.
  bool AvecSousItems = false;
};

// A multi-selection naming no student.
class ESelectionElevesVide : public std::runtime_error {
 public:
  ESelectionElevesVide() : std::runtime_error("multi-selection d'eleves sans aucun eleves!") {}
};

class THttpDonneesCompetences {
 public:
  THttpDonneesCompetences() = delete;
  using TNoeudXml = web::protocol::TNoeudXml;

  // "PageCompetences": pillar header, the student(s) with each element's
  // items and their assessments, the entry rights (in the teachers' space).
  // Raises ESelectionElevesVide when "Eleve" names no student and holds no
  // child.
  static void PageCompetence(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte);
  // The same, the page's record made in AParametres (reset first) and left there.
  static void PageCompetence(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte,
                             TypeHttpParametresCompetence& AParametres);
  // "PageCompetencesB2IParEleve": PageCompetence on the B2I pillar.
  static void PageB2IParEleve(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte);
  // "PageCompetencesB2IParCompetence": the B2I items of a choice, for each
  // student of a class or group.
  static void PageB2IParCompetence(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte);
  // "PageCompetencesParEvaluation": each student's results in an evaluation.
  static void PageCompetenceParEvaluation(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte);
  // "PageEvaluations": a service's evaluations at a level, its pillars and students.
  static void PageEvaluations(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte);
  // "PageCompetences_ListeLVE": a final-year student's language services.
  static void ListeLVE(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte);
  // "ListePaliers": the levels of a tab's class, group or pillar, each once.
  static void ListePaliers(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte);
};

// Plugs the seven functions into the user session's dispatch table.
void InscrireProducteursCompetences();

}  // namespace web::pages

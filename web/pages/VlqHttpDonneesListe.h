#pragma once
// The lists the browser fills its choosers with (students of a class or
// group, subjects, competence items, months, levels, footer appraisals,
// e-mail recipients) and the lists other answers embed (classes and groups,
// a student's pillars and internships, homework supports). Each list is a
// category holding one category per item; items are written through the
// entity bindings, so "N" is the row's Ident.
//
// Every producer reads the context's base and writes nothing to it; it
// leaves every table cursor, the current teacher and the calculation period
// as it found them, also when an exception passes. A missing request element
// reads as 0 and gives an empty list, never an error. "Today" and "now" are
// the injected clock's. Main thread only.
//
// The lists over tables still declared provisionally (homework models)
// answer their empty category until those tables get their fields.
#include <functional>

#include "core/Types.h"
#include "web/pages/ContexteAppel.h"
#include "web/protocol/XmlDonneesProduit.h"
#include "webserver/PublicationServeurHttp.h"

namespace web::pages {

using core::Cardinal;
using core::Integer;
using core::String;
using web::protocol::TNoeudXml;
using webserver::TypeGenreEspace;

// ATexte, followed by " (n)" when ANumero is above 1.
String StrLibelleNumerote(core::StringView ATexte, Cardinal ANumero);

namespace THttpDonneesListe {
// Every class of the base by name: "Classe", genre 1.
void Classes(TNoeudXml ANoeud, const TContexteAppel& AContexte, TypeGenreEspace AGenreEspace);
// Classes, then the extracted groups as "Classe", genre 2.
void ClasseEtGroupes(TNoeudXml ANoeud, const TContexteAppel& AContexte, TypeGenreEspace AGenreEspace);
// "ListeEmails": the teacher variant in the teacher space, the parent
// variant in the parent space; nothing elsewhere.
void Emails(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte);
}  // namespace THttpDonneesListe

namespace THttpDonneesListeDEleve {
// "Classe": the student's last class of the year, then one "Groupe" per
// group of the student over the year.
void ClasseEtGroupes(Cardinal ANumeroEleve, TNoeudXml ANoeud, const TContexteAppel& AContexte,
                     TypeGenreEspace AGenreEspace);
// The student's validated pillars, inside an "Onglet" of AGenreOnglet when
// it is not 0: one "Pilier" per pillar (per pillar and service for the
// language rows, labelled with the subject), holding its "Service" and one
// "Palier" per row; true when the student has at least one validation.
bool PiliersDeCompetence(Cardinal ANumeroEleve, TNoeudXml ANoeud, const TContexteAppel& AContexte, Integer AGenreOnglet,
                         TypeGenreEspace AGenreEspace);
// "Stages": the internships of the request's "Eleve".
void Stages(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte);
}  // namespace THttpDonneesListeDEleve

namespace THttpDonneesListeMaitreDeStage {
// "Stages": the internships of the tutor ("Utilisateur") with the "Eleve".
void Stages(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte);
}  // namespace THttpDonneesListeMaitreDeStage

namespace THttpDonneesListeDeProfesseur {
// "ListeEleves".
void Eleves(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte);
// "ListeMatieres".
void MatieresDeCours(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte);
// "ListeCompetences".
void Competences(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte);
// The students of the class (AGenre 1: last class at the date) or of the
// group (AGenre 2: members at the date), each as an "Eleve" under the
// "Classe" of his last class at the date, that "Classe" made once, inactive.
void ClassesEtEleves(TNoeudXml ANoeud, const TContexteAppel& AContexte, Cardinal ANumero, core::TDateTime ADate,
                     Integer AGenre);
}  // namespace THttpDonneesListeDeProfesseur

// "ListeAprrecioations": the footer appraisals of the bulletin of the
// request's "Periode" for its "Ressource" class.
void ListeAppreciationsPiedDeBulletin(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte);
// "ListeMois": the current month, the whole year, then each month of the
// year with an open day.
void ListeMois(TNoeudXml AReponse, const TContexteAppel& AContexte);
// "ListeNiveaux".
void ListeNiveaux(TNoeudXml AReponse, const TContexteAppel& AContexte);

// The homework entry page's supports.
void ListePeriodesDocumentsJoints(TNoeudXml ANoeud);
void ListeCategoriesCahierDeTextes(TNoeudXml ANoeud, const TContexteAppel& AContexte);
void ListeModelesTravailAFaire(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte);

// Who may see a student for a pillar on the competence tab (the base the
// call reads, teacher, student, pillar); until one is installed, that tab
// lists nobody.
using TFiltreElevePilier =
    std::function<bool(model::queries::TBaseXiVlq& ABase, Cardinal AProfesseur, Cardinal AEleve, Cardinal APilier)>;
void InstallerFiltreElevePilier(TFiltreElevePilier AFiltre);
// The filter the program installs at start-up: the pillar is one of the
// student's and the teacher has access to it (the competence queries).
void InstallerFiltreElevePilierDesRequetes();

// Plugs the seven list functions into the user session's dispatch table.
void InscrireProducteursListes();

}  // namespace web::pages

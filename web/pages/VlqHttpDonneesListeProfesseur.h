#pragma once
// A teacher's tabs and, under each, the classes and groups it offers: the
// login writes them, and the inspector space writes them for every teacher
// of an inspector's disciplines. A tab that works on classes or groups is
// in the set only when it offers at least one; its "Onglet" category is
// written all the same, empty.
//
// Every routine computes for its teacher (AContexte.PourProfesseur, in a
// TPorteeContexte) and puts back the caller's teacher, the calculation
// period and every table cursor on every exit. Rows that do not exist are
// skipped; nothing is reported to the user. The stage argument is carried
// without effect. Main thread only.
//
// The filters over tables still declared provisionally (the classes' and
// groups' competence pillars, the classes' internship sessions) hold for no
// class or group, so the tabs that need them stay out of the set until those
// tables get their fields.
#include "core/Ensemble.h"
#include "core/Types.h"
#include "model/shared/Type_GenreOngletInternet.h"
#include "web/pages/ContexteAppel.h"
#include "web/protocol/XmlDonneesProduit.h"
#include "webserver/PublicationServeurHttp.h"

namespace web::pages {

using core::Cardinal;
using core::Integer;
using web::protocol::TNoeudXml;
using webserver::TypeGenreEspace;

// A set of tabs of the web spaces (64 bits).
using TEnsembleOnglets = core::TEnsemble<model::shared::TypeGenreOngletInternet, 0, 63>;

namespace THttpDonneesListeDeProfesseur {
// Fills AOnglets with the teacher's tabs and writes, under ANoeud, his
// classes and groups with their periods, then one "Onglet" per tab.
void Onglets(const TContexteAppel& AContexte, Cardinal AProfesseur, TNoeudXml ANoeud, TEnsembleOnglets& AOnglets,
             TypeGenreEspace AGenreEspace);
// The classes, then for the tabs that take them the groups, inside an
// "Onglet" of the tab (none for tab 0 or 45, nor in the school-life space).
// AService: only the service's class or group, with a "Service" under it
// (0 for none); APilier: the pillar of tab 45. True when something was written.
bool ClassesEtGroupes(const TContexteAppel& AContexte, Cardinal AProfesseur, Integer AEtape, Integer AGenreOnglet,
                      TypeGenreEspace AGenreEspace, TNoeudXml ANoeud, Cardinal AService, Cardinal APilier);
// "Classe" elements of genre 1; true when at least one was written.
bool Classes(const TContexteAppel& AContexte, Cardinal AProfesseur, Integer AEtape, Integer AGenreOnglet,
             TypeGenreEspace AGenreEspace, TNoeudXml ANoeud, Cardinal AService, Cardinal APilier);
// "Classe" elements of genre 2 (groups), by ascending number; none for the
// report, bulletin and general-appraisal tabs.
bool Groupes(const TContexteAppel& AContexte, Cardinal AProfesseur, Integer AEtape, Integer AGenreOnglet,
             TypeGenreEspace AGenreEspace, TNoeudXml ANoeud, Cardinal AService, Cardinal APilier);
// One "Pilier" per pillar the teacher may assess that has classes or groups
// of his; true when at least one stays.
bool PiliersDeCompetence(const TContexteAppel& AContexte, Cardinal AProfesseur, TNoeudXml ANoeud, Integer AGenreOnglet,
                         TypeGenreEspace AGenreEspace);
// The brevet disciplines of the class's students under the class's node.
void DisciplinesBrevet(const TContexteAppel& AContexte, Cardinal AProfesseur, TNoeudXml ANoeudClasse,
                       TypeGenreEspace AGenreEspace, Cardinal AClasse);
// The classes (then, for the homework tab, the groups) of the teacher's
// courses; true when at least one was written.
bool ClassesEtGroupesDeCours(const TContexteAppel& AContexte, Cardinal AProfesseur, TNoeudXml ANoeud,
                             Integer AGenreOnglet);
}  // namespace THttpDonneesListeDeProfesseur

namespace THttpDonneesListeDInspecteurPedagogique {
// The teachers of the inspector's disciplines as "Ressource" elements of
// genre 3 holding their tabs; grouped by discipline in "GroupeRessources"
// when he has more than one. True when at least one teacher was written.
bool DisciplinesEtProfesseurs(const TContexteAppel& AContexte, Cardinal AInspecteur, TNoeudXml ANoeud,
                              Integer AGenreOnglet, TypeGenreEspace AGenreEspace);
}  // namespace THttpDonneesListeDInspecteurPedagogique

}  // namespace web::pages

#pragma once
// The lists an authentication answer embeds, from the page-list producers:
// one place that calls them. Each writes under APere; the ones answering
// bool say whether they wrote anything. Each reads the base of the context
// it is given: a login is outside any page's call, so the identification's
// step makes one on the base it serves (ContexteHorsAppel). Main thread only.
#include <set>

#include "web/pages/ContexteAppel.h"
#include "web/protocol/Objet_SessionutilisateurXML.h"

namespace web::session::listes {

using core::Cardinal;
using web::pages::TContexteAppel;
using web::protocol::TNoeudXml;
using webserver::TypeGenreEspace;

void ClasseEtGroupesDEleve(const TContexteAppel& AContexte, TNoeudXml APere, Cardinal AEleve,
                           TypeGenreEspace AGenreEspace);
void PeriodesDEleve(const TContexteAppel& AContexte, TNoeudXml APere, Cardinal AEleve, TypeGenreEspace AGenreEspace);
// The student's competence pillars for the competences tab.
bool PiliersDEleve(const TContexteAppel& AContexte, TNoeudXml APere, Cardinal AEleve, TypeGenreEspace AGenreEspace);
// The teacher's tabs, written and given as a set of tab genres.
std::set<int> OngletsDeProfesseur(const TContexteAppel& AContexte, TNoeudXml APere, Cardinal AProfesseur,
                                  TypeGenreEspace AGenreEspace);
// The staff's lists: the classes, the classes and groups of every teacher,
// and a teacher's classes and groups for the roll-call tab.
void Classes(const TContexteAppel& AContexte, TNoeudXml APere, TypeGenreEspace AGenreEspace);
void ClasseEtGroupes(const TContexteAppel& AContexte, TNoeudXml APere, TypeGenreEspace AGenreEspace);
void ClassesEtGroupesDeProfesseur(const TContexteAppel& AContexte, TNoeudXml APere, Cardinal AProfesseur,
                                  TypeGenreEspace AGenreEspace);
// The disciplines and teachers an inspector consults in the diary tab;
// false for none.
bool DisciplinesEtProfesseursDInspecteur(const TContexteAppel& AContexte, TNoeudXml APere, Cardinal AInspecteur,
                                         TypeGenreEspace AGenreEspace);

}  // namespace web::session::listes

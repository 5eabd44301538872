#include "web/session/ListesIdentification.h"

#include "web/pages/VlqHttpDonneesListe.h"
#include "web/pages/VlqHttpDonneesListePeriodes.h"
#include "web/pages/VlqHttpDonneesListeProfesseur.h"

namespace web::session::listes {

using O = web::protocol::TypeGenreOngletInternet;

void ClasseEtGroupesDEleve(const TContexteAppel& AContexte, TNoeudXml APere, Cardinal AEleve,
                           TypeGenreEspace AGenreEspace) {
  web::pages::THttpDonneesListeDEleve::ClasseEtGroupes(AEleve, APere, AContexte, AGenreEspace);
}

void PeriodesDEleve(const TContexteAppel& AContexte, TNoeudXml APere, Cardinal AEleve, TypeGenreEspace AGenreEspace) {
  web::pages::THttpDonneesListePerdioesNotation::ListePourEleve(AContexte.Base, AEleve, APere, AGenreEspace);
}

bool PiliersDEleve(const TContexteAppel& AContexte, TNoeudXml APere, Cardinal AEleve, TypeGenreEspace AGenreEspace) {
  return web::pages::THttpDonneesListeDEleve::PiliersDeCompetence(
      AEleve, APere, AContexte, static_cast<core::Integer>(O::Onglet_Competences), AGenreEspace);
}

std::set<int> OngletsDeProfesseur(const TContexteAppel& AContexte, TNoeudXml APere, Cardinal AProfesseur,
                                  TypeGenreEspace AGenreEspace) {
  web::pages::TEnsembleOnglets onglets;
  web::pages::THttpDonneesListeDeProfesseur::Onglets(AContexte, AProfesseur, APere, onglets, AGenreEspace);
  std::set<int> r;
  for (int g = 0; g < 64; ++g)
    if (onglets.Contient(static_cast<O>(g))) r.insert(g);
  return r;
}

void Classes(const TContexteAppel& AContexte, TNoeudXml APere, TypeGenreEspace AGenreEspace) {
  web::pages::THttpDonneesListe::Classes(APere, AContexte, AGenreEspace);
}

void ClasseEtGroupes(const TContexteAppel& AContexte, TNoeudXml APere, TypeGenreEspace AGenreEspace) {
  web::pages::THttpDonneesListe::ClasseEtGroupes(APere, AContexte, AGenreEspace);
}

void ClassesEtGroupesDeProfesseur(const TContexteAppel& AContexte, TNoeudXml APere, Cardinal AProfesseur,
                                  TypeGenreEspace AGenreEspace) {
  web::pages::THttpDonneesListeDeProfesseur::ClassesEtGroupes(
      AContexte, AProfesseur, 0, static_cast<core::Integer>(O::Onglet_Saisie_Absences), AGenreEspace, APere, 0, 0);
}

bool DisciplinesEtProfesseursDInspecteur(const TContexteAppel& AContexte, TNoeudXml APere, Cardinal AInspecteur,
                                         TypeGenreEspace AGenreEspace) {
  return web::pages::THttpDonneesListeDInspecteurPedagogique::DisciplinesEtProfesseurs(
      AContexte, AInspecteur, APere, static_cast<core::Integer>(O::Onglet_CahierDeTexte), AGenreEspace);
}

}  // namespace web::session::listes

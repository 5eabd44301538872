#include "sessionweb/ListesIdentification.h"

#include "donneesweb/VlqHttpDonneesListe.h"
#include "donneesweb/VlqHttpDonneesListePeriodes.h"
#include "donneesweb/VlqHttpDonneesListeProfesseur.h"

namespace sessionweb::listes {

using O = webclient::TypeGenreOngletInternet;

void ClasseEtGroupesDEleve(TNoeudXml APere, Cardinal AEleve, TypeGenreEspace AGenreEspace) {
  donneesweb::THttpDonneesListeDEleve::ClasseEtGroupes(AEleve, APere, AGenreEspace);
}

void PeriodesDEleve(TNoeudXml APere, Cardinal AEleve, TypeGenreEspace AGenreEspace) {
  donneesweb::THttpDonneesListePerdioesNotation::ListePourEleve(AEleve, APere, AGenreEspace);
}

bool PiliersDEleve(TNoeudXml APere, Cardinal AEleve, TypeGenreEspace AGenreEspace) {
  return donneesweb::THttpDonneesListeDEleve::PiliersDeCompetence(AEleve, APere,
                                                                  static_cast<core::Integer>(O::Onglet_Competences),
                                                                  AGenreEspace);
}

std::set<int> OngletsDeProfesseur(TNoeudXml APere, Cardinal AProfesseur, TypeGenreEspace AGenreEspace) {
  donneesweb::TEnsembleOnglets onglets;
  donneesweb::THttpDonneesListeDeProfesseur::Onglets(AProfesseur, APere, onglets, AGenreEspace);
  std::set<int> r;
  for (int g = 0; g < 64; ++g)
    if (onglets.Contient(static_cast<O>(g))) r.insert(g);
  return r;
}

void Classes(TNoeudXml APere, TypeGenreEspace AGenreEspace) { donneesweb::THttpDonneesListe::Classes(APere, AGenreEspace); }

void ClasseEtGroupes(TNoeudXml APere, TypeGenreEspace AGenreEspace) {
  donneesweb::THttpDonneesListe::ClasseEtGroupes(APere, AGenreEspace);
}

void ClassesEtGroupesDeProfesseur(TNoeudXml APere, Cardinal AProfesseur, TypeGenreEspace AGenreEspace) {
  donneesweb::THttpDonneesListeDeProfesseur::ClassesEtGroupes(
      AProfesseur, 0, static_cast<core::Integer>(O::Onglet_Saisie_Absences), AGenreEspace, APere, 0, 0);
}

bool DisciplinesEtProfesseursDInspecteur(TNoeudXml APere, Cardinal AInspecteur, TypeGenreEspace AGenreEspace) {
  return donneesweb::THttpDonneesListeDInspecteurPedagogique::DisciplinesEtProfesseurs(
      AInspecteur, APere, static_cast<core::Integer>(O::Onglet_CahierDeTexte), AGenreEspace);
}

}  // namespace sessionweb::listes

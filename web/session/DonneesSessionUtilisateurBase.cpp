#include "web/session/DonneesSessionUtilisateurBase.h"

#include <algorithm>

#include "business/people/VlqEleve.h"
#include "business/people/VlqRelationEleveResponsable.h"
#include "business/people/VlqRelationInspecteurDiscipline.h"
#include "business/people/VlqRelationStageMaitreDeStage.h"
#include "business/people/VlqResponsable.h"
#include "web/pages/ContexteAppel.h"
#include "web/pages/LiaisonsXml.h"
#include "web/pages/VlqHttpDonneesDivers.h"

namespace web::session {

using core::Cardinal;
using web::pages::TypeLiaisonXml;
using web::protocol::TypeGenreIndividu;
using E = web::protocol::TypeGenreEspace;

namespace {

const web::pages::TLiaisonXmlTable& Liaison(TypeGenreIndividu AGenre) {
  switch (AGenre) {
    case TypeGenreIndividu::Professeur: return web::pages::LiaisonXml(TypeLiaisonXml::Professeur);
    case TypeGenreIndividu::Responsable: return web::pages::LiaisonXml(TypeLiaisonXml::Responsable);
    case TypeGenreIndividu::Eleve: return web::pages::LiaisonXml(TypeLiaisonXml::Eleve);
    case TypeGenreIndividu::MaitreDeStage: return web::pages::LiaisonXml(TypeLiaisonXml::MaitreDeStage);
    case TypeGenreIndividu::InspecteurPedagogique: return web::pages::LiaisonXml(TypeLiaisonXml::InspecteurPedagogique);
    case TypeGenreIndividu::Personnel: break;
  }
  return web::pages::LiaisonXml(TypeLiaisonXml::Personnel);
}

}  // namespace

Cardinal TDonneesSessionUtilisateurBase::NumeroDeNoeud(TypeGenreIndividu AGenre, web::protocol::TNoeudXml ANoeud) {
  Cardinal numero = 0;
  web::protocol::TXmlDonneesProduit::GetNumeroNoeud(Liaison(AGenre), numero, ANoeud);
  return numero;
}

Cardinal TDonneesSessionUtilisateurBase::IdentDeNumero(TypeGenreIndividu AGenre, Cardinal ANumero) {
  return Liaison(AGenre).NumeroEnIdent(ANumero);
}

bool TDonneesSessionUtilisateurBase::EstEleveDuResponsable(Cardinal AResponsable, Cardinal AEleve) {
  const auto eleves = business::people::TListeRelationEleveResponsable::GetListeElevesDeResponsablePourEspace(AResponsable);
  return std::find(eleves.begin(), eleves.end(), AEleve) != eleves.end();
}

bool TDonneesSessionUtilisateurBase::EstStagiaireDuMaitreDeStage(Cardinal AMaitreDeStage, Cardinal AEleve) {
  return business::people::TRelationStageMaitreDeStage::LEleveFaitPartieDesStagiairesDuMaitreDeStage(AEleve,
                                                                                                      AMaitreDeStage);
}

bool TDonneesSessionUtilisateurBase::EstProfesseurInspecte(Cardinal AInspecteur, Cardinal AProfesseur) {
  return business::people::TRelationInspecteurDiscipline::LeProfesseurFaitPartieDesProfsInspectesParLInspecteur(
      AProfesseur, AInspecteur);
}

bool TDonneesSessionUtilisateurBase::OngletPublie(E AGenreEspace, web::protocol::TypeGenreOngletInternet AOnglet) {
  // The dispatch asks before any page's call: the served base.
  return web::pages::TVlqHttpDivers::Table(web::pages::BaseServie()).OngletPublie(AGenreEspace, AOnglet);
}

core::String TDonneesSessionUtilisateurBase::NomUtilisateur(E AGenreEspace, Cardinal ANumero) {
  switch (AGenreEspace) {
    case E::Espace_Parent:
      return business::people::TChaineResponsable::StrNomEtPrenoms(
          ANumero, model::queries::TypeModeNomEtPrenom::MNP_Nom_Prenom, false);
    case E::Espace_Eleve: return business::people::TEleve::StrNomEtPrenom(ANumero);
    case E::Espace_Professeur: return Liaison(TypeGenreIndividu::Professeur).GetLibelleTable(ANumero);
    case E::Espace_Entreprise: return Liaison(TypeGenreIndividu::MaitreDeStage).GetLibelleTable(ANumero);
    case E::Espace_Academie: return Liaison(TypeGenreIndividu::InspecteurPedagogique).GetLibelleTable(ANumero);
    case E::Espace_Etablissement: return Liaison(TypeGenreIndividu::Personnel).GetLibelleTable(ANumero);
    default: return {};
  }
}

}  // namespace web::session

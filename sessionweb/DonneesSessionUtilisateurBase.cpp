#include "sessionweb/DonneesSessionUtilisateurBase.h"

#include <algorithm>

#include "business/people/VlqEleve.h"
#include "business/people/VlqRelationEleveResponsable.h"
#include "business/people/VlqRelationStageMaitreDeStage.h"
#include "business/people/VlqResponsable.h"
#include "donneesweb/LiaisonsXml.h"
#include "donneesweb/VlqHttpDonneesDivers.h"

namespace sessionweb {

using core::Cardinal;
using donneesweb::TypeLiaisonXml;
using webclient::TypeGenreIndividu;
using E = webclient::TypeGenreEspace;

namespace {

const donneesweb::TLiaisonXmlTable& Liaison(TypeGenreIndividu AGenre) {
  switch (AGenre) {
    case TypeGenreIndividu::Professeur: return donneesweb::LiaisonXml(TypeLiaisonXml::Professeur);
    case TypeGenreIndividu::Responsable: return donneesweb::LiaisonXml(TypeLiaisonXml::Responsable);
    case TypeGenreIndividu::Eleve: return donneesweb::LiaisonXml(TypeLiaisonXml::Eleve);
    case TypeGenreIndividu::MaitreDeStage: return donneesweb::LiaisonXml(TypeLiaisonXml::MaitreDeStage);
    case TypeGenreIndividu::InspecteurPedagogique: return donneesweb::LiaisonXml(TypeLiaisonXml::InspecteurPedagogique);
    case TypeGenreIndividu::Personnel: break;
  }
  return donneesweb::LiaisonXml(TypeLiaisonXml::Personnel);
}

}  // namespace

Cardinal TDonneesSessionUtilisateurBase::NumeroDeNoeud(TypeGenreIndividu AGenre, webclient::TNoeudXml ANoeud) {
  Cardinal numero = 0;
  webclient::TXmlDonneesProduit::GetNumeroNoeud(Liaison(AGenre), numero, ANoeud);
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

bool TDonneesSessionUtilisateurBase::EstProfesseurInspecte(Cardinal, Cardinal) { return false; }

bool TDonneesSessionUtilisateurBase::OngletPublie(E AGenreEspace, webclient::TypeGenreOngletInternet AOnglet) {
  return donneesweb::TVlqHttpDivers::Table().OngletPublie(AGenreEspace, AOnglet);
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

}  // namespace sessionweb

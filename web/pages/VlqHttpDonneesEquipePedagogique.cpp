#include "web/pages/VlqHttpDonneesEquipePedagogique.h"

#include <algorithm>
#include <set>

#include "business/assessment/VlqService.h"
#include "business/people/VlqEleve.h"
#include "business/people/VlqProfesseur.h"
#include "web/pages/LiaisonsXml.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Personne.h"
#include "model/queries/RequetesVisu_Professeur.h"
#include "web/protocol/Objet_SessionutilisateurXML.h"

namespace web::pages {

namespace {

using core::Cardinal;
using model::assessment::TypeService;
using objectdb::TCardinalDynArray;
using web::protocol::TNoeudXml;
using X = web::protocol::TXmlDonneesProduit;

using model::queries::TBaseXiVlq;

bool Contient(const TCardinalDynArray& ANumeros, Cardinal ANumero) {
  return ANumero != 0 && std::find(ANumeros.begin(), ANumeros.end(), ANumero) != ANumeros.end();
}

struct TypeEleveEquipe {
  Cardinal Eleve;
  TCardinalDynArray Classes, Groupes;
};

// A whole-class service of one of his classes, or a whole-group service of
// one of his groups; a part (both set) is neither.
bool ConcerneLEleve(const TypeService& AService, const TypeEleveEquipe& AEleve) {
  if (AService.NumeroClasse != 0 && AService.NumeroGroupe == 0) return Contient(AEleve.Classes, AService.NumeroClasse);
  if (AService.NumeroGroupe != 0 && AService.NumeroClasse == 0) return Contient(AEleve.Groupes, AService.NumeroGroupe);
  return false;
}

// The "Service" ANumero under APere, created once, with its weekly hours.
TNoeudXml NoeudService(TNoeudXml APere, Cardinal ANumero, const core::String& ALibelle) {
  const TNoeudXml n = TXmlDonneesService::CreerNoeud(APere, u"Service", ANumero, -1, ALibelle, -1, true, false);
  if (X::GetVariable(n, u"VolumeHoraire").EstNul())
    X::CreerString(n, u"VolumeHoraire", business::assessment::TService::StrVolumeHoraire(ANumero));
  return n;
}

// The node of a subject service whose subject exists; null otherwise.
TNoeudXml NoeudServiceMatiere(TBaseXiVlq& b, TNoeudXml AProfesseur, Cardinal ANumero) {
  const TypeService* s = b.XiService()->Lire(ANumero);
  if (!s || !s->GetEstService()) return {};
  const auto* matiere = b.XiMatiere()->Lire(s->NumeroMatiere);
  return matiere ? NoeudService(AProfesseur, ANumero, matiere->Libelle) : TNoeudXml();
}

void EcrireServices(TBaseXiVlq& b, TNoeudXml AProfesseur, Cardinal ANumeroProfesseur, const TypeEleveEquipe& AEleve) {
  auto* services = b.XiService();
  for (const Cardinal n : services->NumerosArticlesDeProfesseurNumero(ANumeroProfesseur)) {
    const TypeService* s = services->Lire(n);
    if (!s || !ConcerneLEleve(*s, AEleve)) continue;
    if (s->GetEstService()) {
      NoeudServiceMatiere(b, AProfesseur, n);
      continue;
    }
    const TNoeudXml pere = NoeudServiceMatiere(b, AProfesseur, services->GetNumeroPere(*s));
    if (pere.EstNul()) continue;
    if (const auto* sousMatiere = b.XiSousMatiere()->Lire(s->NumeroMatiere))
      NoeudService(pere, n, sousMatiere->Libelle.TexteSansControle());
  }
}

void EcrireProfesseur(TBaseXiVlq& b, TNoeudXml AReponse, Cardinal ANumero, const TypeEleveEquipe& AEleve) {
  const TNoeudXml n = TXmlDonneesProfesseur::CreerNoeud(
      AReponse, u"Professeur", ANumero, -1,
      b.RequetesVisuProfesseur()->StrNomEtPrenom(ANumero, model::queries::TypeModeNomEtPrenom::MNP_Civ_Nom_Prenom),
      web::protocol::kPositionTable);
  if (business::people::ProfesseurDestinataireInfosParent(ANumero))
    X::CreerString(n, u"MailProfesseur", b.RequetesPersonne()->InfosWebProfesseur(ANumero).Email);
  if (business::people::LeProfesseurEstProfPrincipalDeLEleve(ANumero, AEleve.Eleve))
    X::CreerBoolean(n, u"ProfesseurPrincipal", true);
  EcrireServices(b, n, ANumero, AEleve);
}

}  // namespace

void THttpDonneesEquipePedagogique::Page(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte) {
  TBaseXiVlq& b = AContexte.Base;
  TypeEleveEquipe eleve{0, {}, {}};
  TXmlDonneesEleve::GetNumeroNoeud(eleve.Eleve, ARequete, u"Eleve");
  if (eleve.Eleve == 0 || !b.XiEleve()->Lire(eleve.Eleve)) return;
  auto* requetes = b.RequetesEleve();
  eleve.Classes = requetes->ListeDesClassesDeLEleveNumero(eleve.Eleve);
  eleve.Groupes = requetes->ListeDesGroupesDeLEleveNumero(eleve.Eleve, false);
  std::set<Cardinal> vus;
  for (const Cardinal p : business::people::TEleve::GetTableauEquipePedagogiqueDEleve(eleve.Eleve))
    if (b.XiProfesseur()->Lire(p) && vus.insert(p).second) EcrireProfesseur(b, AReponse, p, eleve);
}

void InscrireProducteurEquipePedagogique() {
  InscrireProducteurPage(u"PageEquipePedagogique",
                         [](web::protocol::TypeAppelProducteur& AAppel, const TContexteAppel& AContexte) {
                           THttpDonneesEquipePedagogique::Page(AAppel.Reponse, AAppel.Requete, AContexte);
                         });
}

}  // namespace web::pages

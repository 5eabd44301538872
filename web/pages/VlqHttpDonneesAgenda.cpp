#include "web/pages/VlqHttpDonneesAgenda.h"

#include <cmath>
#include <unordered_set>

#include "business/people/VlqInternetEvenement.h"
#include "business/people/VlqInternetRelationEvenementPublic.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/schoollife/TableVlq_DocJointEtablissement.h"
#include "model/schoollife/TableVlq_InternetRelationEvenementDocJointEtablissement.h"
#include "model/shared/TableQdr_InternetEvenement.h"
#include "web/pages/LiaisonsXml.h"
#include "web/pages/VlqHttpDivers.h"
#include "web/pages/VlqHttpDonneesEmploiDuTemps.h"

namespace web::pages {

namespace {

namespace bp = business::people;
using core::Cardinal;
using core::Integer;
using core::String;
using core::TCardinalDynArray;
using core::TDateTime;
using E = TypeGenreEspace;
using G = model::shared::TypeGenreInternetPublic;
using X = web::protocol::TXmlDonneesProduit;

// The spaces of a student's family, school and company: their events are
// the student's classes' and groups'.
bool EstEspaceDeLEleve(E AEspace) {
  return AEspace == E::Espace_Parent || AEspace == E::Espace_Eleve || AEspace == E::Espace_Entreprise;
}

}  // namespace

Integer THttpDonneesAgenda::SemaineDeDate(TDateTime APremierJour, TDateTime ADate) {
  const auto jours = static_cast<Integer>(std::trunc(ADate - APremierJour));
  return jours / 7 + 1;
}

TCardinalDynArray THttpDonneesAgenda::EvenementsDeLEleve(const TContexteAppel& AContexte, Cardinal AEleve) {
  TCardinalDynArray liste;
  auto& base = AContexte.Base;
  if (!EstEspaceDeLEleve(AContexte.Espace) || AEleve == 0 || !base.XiEleve()->Lire(AEleve)) return liste;
  const G public_ = TInternetDivers::GetPublicDEspace(AContexte.Espace);
  auto* evenements = base.XiInternetEvenement();
  std::unordered_set<Cardinal> pris;
  const auto prendre = [&](Cardinal AMembre, G AGenre) {
    for (const Cardinal n : bp::TInternetRelationEvenementPublic::GetTableauEvenementsDePublic(AMembre, AGenre)) {
      const auto* e = evenements->Lire(n);
      if (e && e->ListePublics.Contient(public_) && pris.insert(n).second) liste.push_back(n);
    }
  };
  auto* requetes = base.RequetesEleve();
  for (const Cardinal c : requetes->ListeDesClassesDeLEleveNumero(AEleve)) prendre(c, G::InternetPublic_Classe);
  for (const Cardinal g : requetes->ListeDesGroupesDeLEleveNumero(AEleve, false)) prendre(g, G::InternetPublic_Groupe);
  return liste;
}

TCardinalDynArray THttpDonneesAgenda::EvenementsDeLUtilisateur(TNoeudXml ARequete, const TContexteAppel& AContexte) {
  Cardinal utilisateur = 0, membre = 0;
  TXmlDonneesVelmare::GetNumeroUtilisateur(utilisateur, AContexte.Espace, ARequete, u"Utilisateur");
  TXmlDonneesVelmare::GetNumeroMembre(membre, AContexte.Espace, ARequete, u"Membre");
  switch (AContexte.Espace) {
    case E::Espace_Professeur:
    case E::Espace_Academie:
    case E::Espace_Etablissement:
      // Addressed to the user as a teacher, an inspector or a staff member.
      return utilisateur ? bp::TInternetRelationEvenementPublic::GetTableauEvenementsDePublic(
                               utilisateur, TInternetDivers::GetPublicDEspace(AContexte.Espace))
                         : TCardinalDynArray();
    case E::Espace_Parent:
    case E::Espace_Eleve:
    case E::Espace_Entreprise: return EvenementsDeLEleve(AContexte, membre);
    default: return {};
  }
}

void THttpDonneesAgenda::AjouterPiecesJointesEvenement(TNoeudXml AEvenement, Cardinal ANumero,
                                                       const TContexteAppel& AContexte,
                                                       const TypeContexteActualites& AFichiers) {
  auto& base = AContexte.Base;
  auto* documents = base.XiDocJointEtablissement();
  for (const Cardinal d :
       base.XiInternetRelationEvenementDocJointEtablissement()->NumerosDocJointEtablissementDeCibleNumero(ANumero)) {
    const auto* doc = documents->Lire(d);
    if (!doc || !doc->LienExterne.EstUnFichier()) continue;
    // The binding gives no label of its own: the document's published name.
    const TNoeudXml piece =
        TXmlDonneesDocJointEtablissement::CreerNoeud(AEvenement, u"PieceJointe", d, 1, doc->LienExterne.LibellePublie);
    String url;
    THttpDivers::GetUrlFichierExterne(AFichiers.Fichiers, doc->LienExterne.NumeroFichierExterne, url);
    // Never an address that is not secured: nothing without the composer.
    X::CreerString(
        piece, u"Url",
        url.empty() || !AFichiers.CheminSecurise ? String() : AFichiers.CheminSecurise(url, AContexte.NumeroSession));
  }
}

void THttpDonneesAgenda::Page(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte,
                              const TypeContexteActualites& AFichiers) {
  Cardinal semaine = 0;
  X::GetCardinal(semaine, ARequete, u"NumeroSemaine");
  const TCardinalDynArray evenements = EvenementsDeLUtilisateur(ARequete, AContexte);
  auto& base = AContexte.Base;
  const auto* annee = base.ParametresAnnee();
  const TDateTime premier = annee ? annee->DateDebutPremiereSemaine() : 0;
  const TDateTime s = premier + 7.0 * (static_cast<Integer>(semaine) - 1), e = s + 6;
  core::TypeDomaine domaine;
  const TNoeudXml liste = X::CreerCategorie(AReponse, u"ListeEvenements", -1, -1);
  auto* table = base.XiInternetEvenement();
  for (const Cardinal n : evenements) {
    const auto* ev = table->Lire(n);
    if (!ev || !ev->Publie) continue;
    const Integer fin = SemaineDeDate(premier, ev->DateDeFin);
    for (Integer w = std::max<Integer>(SemaineDeDate(premier, ev->DateDeDebut), 0); w <= std::min<Integer>(fin, 55);
         ++w)
      domaine.Inclure(w);
    const auto dans = [&](TDateTime D) { return D >= s && D <= e; };
    if (!(dans(ev->DateDeDebut) || dans(ev->DateDeFin) || (ev->DateDeDebut <= s && s <= ev->DateDeFin) ||
          (ev->DateDeDebut <= e && e <= ev->DateDeFin)))
      continue;
    const auto heure = [](TDateTime H) { return H - std::floor(H); };
    TDateTime debut = std::floor(ev->DateDeDebut), finEv = std::floor(ev->DateDeFin);
    if (!ev->SansHoraire) {
      debut += heure(ev->HeureDeDebut);
      finEv += heure(ev->HeureDeFin);
    }
    if (debut < s) debut = s;
    if (finEv >= e) finEv = e;
    const TNoeudXml noeud =
        TXmlDonneesInternetEvenement::CreerNoeud(liste, u"Evenement", n, -1, ev->Titre.VersChaine());
    X::CreerDateTime(noeud, u"DateDebut", debut, true);
    X::CreerDateTime(noeud, u"DateFin", finEv, true);
    X::CreerString(noeud, u"Periode", bp::StrPeriodeEvenement(*ev));
    X::CreerString(noeud, u"Commentaire", ev->Commentaire.VersChaine());
    X::CreerColor(noeud, u"CouleurCellule", ev->Couleur);
    X::CreerColor(noeud, u"CouleurTexte", CouleurTexteContrastee(ev->Couleur));
    X::CreerBoolean(noeud, u"DepasseDebSemaine", ev->DateDeDebut < s);
    X::CreerBoolean(noeud, u"DepasseFinSemaine", ev->DateDeFin > e);
    AjouterPiecesJointesEvenement(noeud, n, AContexte, AFichiers);
  }
  X::CreerDomaine(AReponse, u"DomaineDePresence", domaine);
}

void InscrireProducteurAgenda(TypeContexteActualites AFichiers) {
  InscrireProducteurPage(u"PageAgenda",
                         [AFichiers](web::protocol::TypeAppelProducteur& AAppel, const TContexteAppel& AContexte) {
                           THttpDonneesAgenda::Page(AAppel.Reponse, AAppel.Requete, AContexte, AFichiers);
                         });
}

}  // namespace web::pages

#include "donneesweb/VlqHttpDonneesFicheScolaire.h"

#include <set>

#include "business/assessment/ContextePeriodeNotation.h"
#include "business/assessment/ParcoursVlq.h"
#include "business/assessment/VlqProfesseurCourant.h"
#include "business/assessment/VlqRelationDevoirService.h"
#include "business/assessment/VlqService.h"
#include "business/people/ServiceVlq_CoefficientGeneral.h"
#include "business/people/VlqNoteDEleve.h"
#include "business/people/VlqPeriodeNotation.h"
#include "donneesweb/LiaisonsXml.h"
#include "donneesweb/VlqHttpDivers.h"
#include "donneesweb/VlqHttpDonneesListePeriodes.h"
#include "donneesweb/XmlDonneesProduitTemp.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_CoefficientGeneral.h"
#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_NoteDEleve.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationDevoirService.h"
#include "model/assessment/TableVlq_RelationGroupeEleve.h"
#include "model/assessment/TableVlq_RelationNiveauPeriodeNotation.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationClasse.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/assessment/TableVlq_SousMatiere.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_VlqAutorisation.h"
#include "model/shared/TableQdr_Matiere.h"
#include "webclient/Objet_SessionutilisateurXML.h"
#include "webclient/TypeHttpErreurRequete.h"

namespace donneesweb {

namespace {

namespace as = business::assessment;
namespace ma = model::assessment;
using as::TContextePeriodeNotation;
using as::TSauvegardeCurseur;
using core::Cardinal;
using core::Integer;
using core::TDateTime;
using webclient::TNoeudXml;
using X = webclient::TXmlDonneesProduit;
using V = TXmlDonneesVelmare;
using T = TXmlDonneesProduitTemp;

model::queries::TBaseXiVlq& Base() { return model::queries::BaseXiVlqCourante(); }

// The official kind of a standard period number.
model::params::TypeGenreNotation GenreOfficiel(Cardinal APeriode) {
  using G = model::params::TypeGenreNotation;
  if (APeriode >= 1 && APeriode <= 3) return G::Trimestrielle;
  if (APeriode == 4 || APeriode == 5) return G::Semestrielle;
  return APeriode == 6 ? G::Annuelle : G::Aucun;
}

// The grading context of the page: the teacher cleared at the end, the
// calculation period and the official kind left as set.
class TContextePage {
 public:
  TContextePage(Cardinal AProfesseur, Cardinal APeriode, Integer AChoix) {
    as::ChangerProfesseurCourant(AProfesseur);
    auto& e = TContextePeriodeNotation::Courant();
    e.NumeroPeriodeNotationCourante = APeriode;
    e.ChoixNotationCourant = static_cast<as::TypeChoixNotation>(AChoix);
    e.GenreNotationCourant = GenreOfficiel(APeriode);
    e.PeriodeNotationCalculCourante = business::people::PeriodeCalculCourante();
  }
  ~TContextePage() { as::ChangerProfesseurCourant(0); }
  TContextePage(const TContextePage&) = delete;
  TContextePage& operator=(const TContextePage&) = delete;
};

const as::TypePeriodeNotationCalcul& Calcul() { return TContextePeriodeNotation::Courant().PeriodeNotationCalculCourante; }

// The service a part service is shown through: its group service.
Cardinal ServiceAffiche(Cardinal AService) {
  auto* services = Base().XiService();
  return services->EstServicePartie(AService) ? services->NumeroServiceGroupeDeServicePartie(AService) : AService;
}

TNoeudXml NoeudService(TNoeudXml APere, core::StringView ANom, Cardinal AService, bool AActif = true) {
  return TXmlDonneesService::CreerNoeud(APere, ANom, AService, -1, u"", -1, AActif);
}

// The students of the service over the calculation period, each made current.
template <class F>
void ParcourirEleves(Cardinal AService, F&& AVisiter) {
  auto* services = Base().XiService();
  TSauvegardeCurseur sauve(services);
  if (!services->AccederParNumero(AService)) return;
  as::ParcourirElevesDuServiceCourant(
      [&] {
        AVisiter(Base().XiEleve()->NumArticleCourant);
        return false;
      },
      Calcul().DateDebutNotation, Calcul().DateFinNotation);
}

// The service, when it has a class, else each of its sub-services.
template <class F>
void ParcourirServicesAvecClasse(Cardinal AService, F&& AVisiter) {
  auto* services = Base().XiService();
  const ma::TypeService s = services->Get(AService);
  if (s.NumeroClasse != 0) {
    AVisiter(AService, s);
    return;
  }
  TSauvegardeCurseur sauve(services);
  services->AccederParNumero(AService);
  as::ParcourirSousServicesDuServiceCourant([&] {
    const Cardinal n = services->NumArticleCourant;
    AVisiter(n, services->Get(n));
    return false;
  });
}

void EcrireListeClasses(TNoeudXml AReponse, Cardinal AService) {
  auto* services = Base().XiService();
  const TNoeudXml liste = X::CreerCategorie(AReponse, u"ListeClasses", -1, -1);
  ParcourirServicesAvecClasse(AService, [&](Cardinal n, const ma::TypeService& s) {
    const TNoeudXml classe = TXmlDonneesClasse::CreerNoeud(liste, u"Classe", s.NumeroClasse);
    const TNoeudXml service = NoeudService(classe, u"Service", n);
    const Cardinal periodes = s.NumeroGroupe != 0 ? services->GetNumeroPere(s) : n;
    THttpDonneesListePerdioesNotation::AjouterPeriodesDeClasse(service, s.NumeroClasse, periodes, true);
  });
}

// Every membership row of the student (class or group) that overlaps the school year.
template <class R>
void EcrireDates(TNoeudXml ANoeud, const objectdb::TXiClientServeur<R>& ATable, const core::TCardinalDynArray& ALignes) {
  const auto* annee = Base().ParametresAnnee();
  const TDateTime debut = annee ? annee->PremiereDate() : 0, fin = annee ? annee->DerniereDate() : 0;
  for (const Cardinal n : ALignes) {
    const R* r = ATable.Lire(n);
    if (!r || r->DateDebut > fin || r->DateFin < debut) continue;
    X::CreerDateTime(ANoeud, u"DateDebut", r->DateDebut, false);
    X::CreerDateTime(ANoeud, u"DateFin", r->DateFin, false);
  }
}

void EcrireListeEleves(TNoeudXml AReponse, Cardinal AService) {
  auto& b = Base();
  const Cardinal periode = TContextePeriodeNotation::Courant().NumeroPeriodeNotationCourante;
  const TNoeudXml liste = X::CreerCategorie(AReponse, u"ListeEleves", -1, -1);
  ParcourirServicesAvecClasse(AService, [&](Cardinal n, const ma::TypeService& s) {
    ParcourirEleves(n, [&](Cardinal e) {
      const TNoeudXml eleve =
          TXmlDonneesEleve::CreerNoeud(liste, u"Eleve", e, -1, webclient::kLibelleCourant, webclient::kPositionTable);
      V::CreerNote(eleve, u"BonusMalus", b.RequetesServiceNotation()->BonusPourEleveEtService(e, n, periode, false));
      if (s.NumeroClasse != 0)
        EcrireDates(TXmlDonneesClasse::CreerNoeud(eleve, u"Classe", s.NumeroClasse), *b.XiRelationClasseEleve(),
                    b.XiRelationClasseEleve()->NumerosArticlesDEleveEtClasse(e, s.NumeroClasse));
      if (s.NumeroGroupe != 0)
        EcrireDates(TXmlDonneesGroupe::CreerNoeud(eleve, u"Groupe", s.NumeroGroupe), *b.XiRelationGroupeEleve(),
                    b.XiRelationGroupeEleve()->NumerosArticlesDEleveEtGroupe(e, s.NumeroGroupe));
    });
  });
}

// "N" only: the assignment's Ident.
TNoeudXml NoeudDevoir(TNoeudXml APere) { return T::CreerDevoir(APere, u"Devoir", -1, kNumeroCourant, u"", -1); }

TNoeudXml DevoirExistant(TNoeudXml AListe, Cardinal ADevoir) {
  const Cardinal ident = Base().XiDevoir()->Get(ADevoir).Ident;
  for (const TNoeudXml& n : AListe.Enfants(u"Devoir")) {
    Cardinal numero = 0;
    if (X::GetNumero(numero, n) == false && numero == ident) return n;
  }
  return {};
}

void EcrireDevoir(TNoeudXml AListe, Cardinal ADevoir) {
  auto& b = Base();
  const ma::TypeDevoir d = b.XiDevoir()->Get(ADevoir);
  const TNoeudXml devoir = NoeudDevoir(AListe);
  NoeudService(devoir, u"Service", d.NumeroService);
  X::CreerDateTime(devoir, u"Date", d.DateDevoir, false);
  X::CreerDateTime(devoir, u"DatePublication", d.DatePublication, false);
  X::CreerBoolean(devoir, u"Verrouille", d.Verrouille);
  V::CreerNote(devoir, u"Bareme", d.Bareme);
  V::CreerNote(devoir, u"Coefficient", d.Coefficient);
  X::CreerString(devoir, u"Commentaire", core::String(d.Commentaire));
  X::CreerBoolean(devoir, u"CommeUnBonus", d.Facultatif && d.Bonus);
  X::CreerBoolean(devoir, u"CommeUneNote", d.Facultatif && !d.Bonus);
  X::CreerBoolean(devoir, u"RamenerSur20", d.RamenerSur20);
  const TNoeudXml eleves = X::CreerCategorie(devoir, u"ListeEleves", -1, -1);
  auto* notes = b.XiNoteDEleve();
  TSauvegardeCurseur sauveNotes(notes);
  ParcourirEleves(d.NumeroService, [&](Cardinal e) {
    const TNoeudXml eleve = TXmlDonneesEleve::CreerNoeud(eleves, u"Eleve", e, -1, u"");
    const bool trouvee = business::people::ChercherNoteDEleve(ADevoir, e);
    V::CreerNote(eleve, u"Note", trouvee ? notes->Get(notes->NumArticleCourant).Note : as::NoteSansValeur);
  });
}

void EcrireListeDevoirs(TNoeudXml AReponse, Cardinal AService) {
  auto& b = Base();
  auto* services = b.XiService();
  auto* devoirs = b.XiDevoir();
  const TNoeudXml liste = X::CreerCategorie(AReponse, u"ListeDevoirs", -1, -1);
  TSauvegardeCurseur sauveServices(services);
  services->AccederParNumero(AService);
  as::ParcourirDevoirsDuService(
      [&] {
        const Cardinal d = devoirs->NumArticleCourant;
        if (DevoirExistant(liste, d).EstNul()) EcrireDevoir(liste, d);
        return false;
      },
      false, true, false, false, true);
  // Over the parent's own links, service by service: each listed
  // assignment's classes and periods there.
  const Cardinal pere = services->GetNumeroPere(AService);
  if (pere == 0 || !services->AccederParNumero(pere)) return;
  auto* liens = b.XiRelationDevoirService();
  as::ParcourirDevoirsDuService(
      [&] {
        const TNoeudXml devoir = DevoirExistant(liste, devoirs->NumArticleCourant);
        if (devoir.EstNul()) return false;
        TNoeudXml classes = X::GetCategorie(devoir, u"ListeClasses");
        if (classes.EstNul()) classes = X::CreerCategorie(devoir, u"ListeClasses", -1, -1);
        const Cardinal service = services->NumArticleCourant;
        const TNoeudXml classe = TXmlDonneesClasse::CreerNoeud(classes, u"Classe", services->Get(service).NumeroClasse);
        NoeudService(classe, u"Service", service);
        const ma::TypeRelationDevoirService lien = liens->Get(liens->NumArticleCourant);
        TXmlDonneesPeriodeNotation::CreerNoeud(classe, u"Periode", lien.NumeroPeriodeNotationPrincipale);
        TXmlDonneesPeriodeNotation::CreerNoeud(classe, u"Periode", lien.NumeroPeriodeNotationSecondaire);
        return false;
      },
      false, false, true, false, true);
}

// Whether the service's general coefficient may be shown for the period:
// a period one may change that no level of the service's classes fixes.
bool AfficherCoefficientGeneral(const ma::TypeService& AService, Cardinal APeriode) {
  auto& b = Base();
  const auto* periode = APeriode ? b.XiPeriodeNotation()->Lire(APeriode) : nullptr;
  if (!periode || !periode->Modifiable) return false;
  core::TCardinalDynArray classes;
  if (AService.NumeroClasse != 0) {
    classes.push_back(AService.NumeroClasse);
  } else {
    const Cardinal n = b.XiService()->IdentEnNumero(AService.Ident);
    for (const Cardinal p : b.XiService()->NumerosServicesPartiesDuServiceNumero(n))
      classes.push_back(b.XiService()->Get(p).NumeroClasse);
  }
  for (const Cardinal c : classes) {
    const auto* classe = b.XiClasse()->Lire(c);
    if (classe && b.XiRelationNiveauPeriodeNotation()->NumeroArticleDePeriodeNotationEtNiveau(APeriode, classe->NumeroNiveau))
      return false;
  }
  return true;
}

void EcrirePeriodes(TNoeudXml AService, Cardinal AServiceNumero, Cardinal AClasse) {
  auto& b = Base();
  const Cardinal demandee = TContextePeriodeNotation::Courant().NumeroPeriodeNotationCourante;
  const TNoeudXml liste = X::CreerCategorie(AService, u"ListePeriodes", -1, -1);
  std::set<Cardinal> periodes;
  if (demandee != 0) periodes.insert(demandee);
  else
    for (Cardinal p = 1; p <= 6; ++p) periodes.insert(p);
  for (const Cardinal p : periodes) {
    const auto* r = b.XiRelationPeriodeNotationService()->Lire(
        b.XiRelationPeriodeNotationService()->NumeroArticleDePeriodeNotationEtService(p, AServiceNumero));
    if (!r) continue;
    const TNoeudXml periode = TXmlDonneesPeriodeNotation::CreerNoeud(liste, u"Periode", p);
    V::CreerNote(periode, u"Coefficient", r->CoefficientService);
    X::CreerBoolean(periode, u"MoyenneParSousMatiere", r->MoyenneParSousMatiere);
    X::CreerBoolean(periode, u"MoyenneBulletinSurClasse", r->RefBulletinSurLaClasse);
    X::CreerBoolean(periode, u"AvecBonusMalus", r->AvecBonus);
    X::CreerBoolean(periode, u"AvecDevoirSupMoy", r->UniquementNotesSupA10);
    V::CreerNote(periode, u"PonderationNotePlusHaute", r->CoefficientNoteHaute);
    V::CreerNote(periode, u"PonderationNotePlusBasse", r->CoefficientNoteBasse);
    V::CreerArrondi(periode, u"ArrondiEleve", r->Arrondi);
    V::CreerArrondi(periode, u"ArrondiClasse", r->ArrondiMoyClasseGroupe);
    if (const auto* c = AClasse ? b.XiRelationPeriodeNotationClasse()->Lire(
                                      b.XiRelationPeriodeNotationClasse()->NumeroArticleDeClasseEtPeriodeNotation(AClasse, p))
                                : nullptr)
      V::CreerNote(periode, u"CoefficientClasse", c->Coefficient);
  }
}

void EcrireParametresService(TNoeudXml AReponse, Cardinal AService, Cardinal AProfesseur, Cardinal AClasse,
                             std::set<Cardinal>& AEcrits) {
  auto& b = Base();
  auto* services = b.XiService();
  const Cardinal n = ServiceAffiche(AService);
  if (n == 0 || !services->Lire(n) || !AEcrits.insert(n).second) return;
  const ma::TypeService s = services->Get(n);
  const Cardinal periode = TContextePeriodeNotation::Courant().NumeroPeriodeNotationCourante;
  TSauvegardeCurseur sauve(services);
  services->AccederParNumero(n);
  const TNoeudXml noeud = NoeudService(AReponse, u"Service", n, as::LeProfesseurEnseigneDansLeServiceCourant(AProfesseur));
  if (business::people::CoefficientGeneralDuService(0, 0, periode)) {
    auto* coefficients = b.XiCoefficientGeneral();
    V::CreerNote(noeud, u"CoefficientGeneral", coefficients->Get(coefficients->NumArticleCourant).Coefficient);
  } else if (s.NumeroClasse != 0) {
    V::CreerNote(noeud, u"CoefficientGeneral", 256);
  }
  X::CreerBoolean(noeud, u"AfficherCoefficientGeneral", AfficherCoefficientGeneral(s, periode));
  const Cardinal rattachement = as::NumeroServiceDeRattachement();
  X::CreerBoolean(noeud, u"EstUnService", s.GetEstService() && rattachement == 0);
  X::CreerBoolean(noeud, u"Facultatif", s.Facultatif);
  X::CreerCardinal(noeud, u"NumeroRattachement", rattachement);
  if (s.NumeroClasse) TXmlDonneesClasse::CreerNoeud(noeud, u"Classe", s.NumeroClasse);
  if (s.NumeroGroupe) TXmlDonneesGroupe::CreerNoeud(noeud, u"Groupe", s.NumeroGroupe);
  if (s.NumeroProfesseur) TXmlDonneesProfesseur::CreerNoeud(noeud, u"Professeur", s.NumeroProfesseur);
  const Cardinal mere = services->GetNumeroMatiereMere(n);
  const auto* matiere = mere ? b.XiMatiere()->Lire(mere) : nullptr;
  TNoeudXml noeudMatiere;
  if (s.GetEstService()) {
    noeudMatiere = TXmlDonneesMatiere::CreerNoeud(noeud, u"Matiere", s.NumeroMatiere, -1, webclient::kLibelleCourant,
                                                   webclient::kPositionTable);
  } else {
    TSauvegardeCurseur sauveSousMatieres(b.XiSousMatiere());
    b.XiSousMatiere()->AccederParNumero(s.NumeroMatiere);
    noeudMatiere = T::CreerSousMatiere(noeud, u"Matiere", -1, kNumeroCourant, webclient::kLibelleCourant,
                                       webclient::kPositionTable);
  }
  if (matiere) X::CreerColor(noeudMatiere, u"Couleur", matiere->CouleurMatiere);
  EcrirePeriodes(noeud, n, AClasse);

  core::TCardinalDynArray suivants;
  as::ParcourirSousServicesSurPeriode(
      [&] {
        suivants.push_back(services->NumArticleCourant);
        return false;
      },
      Calcul());
  for (const Cardinal r : services->NumerosServicesRattachesAuServiceNumero(n)) suivants.push_back(r);
  for (const Cardinal r : suivants) EcrireParametresService(AReponse, r, AProfesseur, AClasse, AEcrits);
}

// The service whose parameters the page gives for the requested one.
Cardinal ServiceDesParametres(Cardinal AService) {
  auto* services = Base().XiService();
  const ma::TypeService s = services->Get(AService);
  if (s.GetEstService()) {
    const Cardinal r = s.IdentServiceRattachement ? services->GetNumeroServiceRattachement(s) : 0;
    return r != 0 ? r : AService;
  }
  return s.EstPartie() ? AService : services->GetNumeroPere(s);
}

}  // namespace

void THttpDonneesFicheScolaire::PageNotes(TNoeudXml AReponse, TNoeudXml ARequete) {
  auto& b = Base();
  Cardinal professeur = 0, service = 0, periode = 0;
  Integer choix = 0;
  (void)TXmlDonneesProfesseur::GetNumeroNoeud(professeur, ARequete, u"Professeur");
  (void)TXmlDonneesService::GetNumeroNoeud(service, ARequete, u"Service");
  (void)TXmlDonneesPeriodeNotation::GetNumeroNoeud(periode, ARequete, u"Periode");
  (void)X::GetGenre(choix, ARequete, u"Periode");
  auto* services = b.XiService();
  const Cardinal affiche = service ? ServiceAffiche(service) : 0;
  if (service == 0 || professeur == 0 ||
      !(as::LeProfesseurEnseigneDansLeService(service, professeur) ||
        (affiche != service && as::LeProfesseurEnseigneDansLeService(affiche, professeur)))) {
    // The session's error node: the request is refused, nothing is set.
    X::CreerCategorie(AReponse, u"Erreur",
                      static_cast<Integer>(webclient::TypeHttpErreurRequete::HttpErreurRequete_AccesRefuse), -1);
    return;
  }

  TSauvegardeCurseur sauveClasses(b.XiClasse());
  TSauvegardeCurseur sauveGroupes(b.XiGroupe());
  TSauvegardeCurseur sauveServices(services);
  TSauvegardeCurseur sauvePeriodes(b.XiRelationPeriodeNotationService());
  const TContextePage contexte(professeur, periode, choix);
  const Cardinal classe = services->Get(service).NumeroClasse;
  services->AccederParNumero(service);
  if (classe) b.XiClasse()->AccederParNumero(classe);

  const TNoeudXml autorisations = X::CreerCategorie(AReponse, u"Autorisations", -1, -1);
  X::CreerBoolean(autorisations, u"ModifierCoefficientGeneral",
                  b.RequetesAutorisation()->LeProfesseurAutoriseAModifierCoefGeneral(professeur));
  X::CreerBoolean(autorisations, u"ModifierParametresServices",
                  b.RequetesAutorisation()->LeProfesseurAutoriseAModifierParametersService(professeur));
  EcrireListeClasses(AReponse, affiche);
  EcrireListeEleves(AReponse, affiche);
  EcrireListeDevoirs(AReponse, service);
  NoeudService(AReponse, u"ServiceEntier", affiche);
  std::set<Cardinal> ecrits;
  EcrireParametresService(AReponse, ServiceDesParametres(service), professeur, classe, ecrits);
}

void InscrireProducteurFicheScolaire() {
  webclient::InscrireProducteurSession(u"PageNotes", [](webclient::TypeAppelProducteur& AAppel) {
    THttpDonneesFicheScolaire::PageNotes(AAppel.Reponse, AAppel.Requete);
  });
}

}  // namespace donneesweb

#include "web/pages/VlqHttpDonneesFicheScolaire.h"

#include <set>
#include <utility>
#include <vector>

#include "business/assessment/ContextePeriodeNotation.h"
#include "business/assessment/ParcoursVlq.h"
#include "business/assessment/VlqCalcul.h"
#include "business/assessment/VlqHttpChaine.h"
#include "business/assessment/VlqRelationDevoirService.h"
#include "business/assessment/VlqRelationPeriodeNotationClasse.h"
#include "business/assessment/VlqService.h"
#include "business/people/ServiceVlq_CoefficientGeneral.h"
#include "business/people/VlqDroitsProfesseur.h"
#include "business/people/VlqMoyenne2.h"
#include "business/people/VlqNoteDEleve.h"
#include "business/people/VlqRelationClasseEleve.h"
#include "web/pages/LiaisonsXml.h"
#include "web/pages/VlqHttpDivers.h"
#include "web/pages/VlqHttpDonneesListePeriodes.h"
#include "web/pages/VlqHttpDonneesListeServices.h"
#include "web/pages/XmlDonneesProduitTemp.h"
#include "model/assessment/TableVlq_Appreciation.h"
#include "model/assessment/TableVlq_AppreciationAnnuelle.h"
#include "model/assessment/TableVlq_Bulletin.h"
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
#include "model/queries/RequetesVisu_Professeur.h"
#include "model/queries/Requetes_ServiceNotation.h"
#include "model/queries/Requetes_VlqAutorisation.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_Professeur.h"
#include "web/protocol/Objet_SessionutilisateurXML.h"
#include "web/protocol/TypeHttpErreurRequete.h"

namespace web::pages {

namespace {

namespace as = business::assessment;
namespace ma = model::assessment;
using as::TContextePeriodeNotation;
using as::TSauvegardeCurseur;
using core::Cardinal;
using core::Integer;
using core::TDateTime;
using model::queries::TBaseXiVlq;
using web::protocol::TNoeudXml;
using X = web::protocol::TXmlDonneesProduit;
using V = TXmlDonneesVelmare;
using T = TXmlDonneesProduitTemp;

// The official kind of a standard period number.
model::params::TypeGenreNotation GenreOfficiel(Cardinal APeriode) {
  using G = model::params::TypeGenreNotation;
  if (APeriode >= 1 && APeriode <= 3) return G::Trimestrielle;
  if (APeriode == 4 || APeriode == 5) return G::Semestrielle;
  return APeriode == 6 ? G::Annuelle : G::Aucun;
}

// The call of the grades page: for its teacher, over its period in the
// period's official kind.
TContexteAppel ContexteNotes(const TContexteAppel& AContexte, Cardinal AProfesseur, Cardinal APeriode, Integer AChoix) {
  TContexteAppel c =
      AContexte.PourProfesseur(AProfesseur).PourPeriode(APeriode, static_cast<as::TypeChoixNotation>(AChoix));
  c.Periode.GenreNotationCourant = GenreOfficiel(APeriode);
  return c;
}

const as::TypePeriodeNotationCalcul& Calcul(const TContexteAppel& AContexte) {
  return AContexte.Periode.PeriodeNotationCalculCourante;
}

// The service a part service is shown through: its group service.
Cardinal ServiceAffiche(TBaseXiVlq& ABase, Cardinal AService) {
  auto* services = ABase.XiService();
  return services->EstServicePartie(AService) ? services->NumeroServiceGroupeDeServicePartie(AService) : AService;
}

TNoeudXml NoeudService(TNoeudXml APere, core::StringView ANom, Cardinal AService, bool AActif = true) {
  return TXmlDonneesService::CreerNoeud(APere, ANom, AService, -1, u"", -1, AActif);
}

// The students of the service over the calculation period, each made current.
template <class F>
void ParcourirEleves(const TContexteAppel& AContexte, Cardinal AService, F&& AVisiter) {
  auto* services = AContexte.Base.XiService();
  TSauvegardeCurseur sauve(services);
  if (!services->AccederParNumero(AService)) return;
  as::ParcourirElevesDuServiceCourant(
      [&] {
        AVisiter(AContexte.Base.XiEleve()->NumArticleCourant);
        return false;
      },
      Calcul(AContexte).DateDebutNotation, Calcul(AContexte).DateFinNotation);
}

// The service, when it has a class, else each of its sub-services.
template <class F>
void ParcourirServicesAvecClasse(TBaseXiVlq& ABase, Cardinal AService, F&& AVisiter) {
  auto* services = ABase.XiService();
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

void EcrireListeClasses(TBaseXiVlq& ABase, TNoeudXml AReponse, Cardinal AService) {
  auto* services = ABase.XiService();
  const TNoeudXml liste = X::CreerCategorie(AReponse, u"ListeClasses", -1, -1);
  ParcourirServicesAvecClasse(ABase, AService, [&](Cardinal n, const ma::TypeService& s) {
    const TNoeudXml classe = TXmlDonneesClasse::CreerNoeud(liste, u"Classe", s.NumeroClasse);
    const TNoeudXml service = NoeudService(classe, u"Service", n);
    const Cardinal periodes = s.NumeroGroupe != 0 ? services->GetNumeroPere(s) : n;
    THttpDonneesListePerdioesNotation::AjouterPeriodesDeClasse(ABase, service, s.NumeroClasse, periodes, true);
  });
}

// Every membership row of the student (class or group) that overlaps the school year.
template <class R>
void EcrireDates(TBaseXiVlq& ABase, TNoeudXml ANoeud, const objectdb::TXiClientServeur<R>& ATable,
                 const core::TCardinalDynArray& ALignes) {
  const auto* annee = ABase.ParametresAnnee();
  const TDateTime debut = annee ? annee->PremiereDate() : 0, fin = annee ? annee->DerniereDate() : 0;
  for (const Cardinal n : ALignes) {
    const R* r = ATable.Lire(n);
    if (!r || r->DateDebut > fin || r->DateFin < debut) continue;
    X::CreerDateTime(ANoeud, u"DateDebut", r->DateDebut, false);
    X::CreerDateTime(ANoeud, u"DateFin", r->DateFin, false);
  }
}

void EcrireListeEleves(const TContexteAppel& AContexte, TNoeudXml AReponse, Cardinal AService) {
  TBaseXiVlq& b = AContexte.Base;
  const Cardinal periode = AContexte.Periode.NumeroPeriodeNotationCourante;
  const TNoeudXml liste = X::CreerCategorie(AReponse, u"ListeEleves", -1, -1);
  ParcourirServicesAvecClasse(b, AService, [&](Cardinal n, const ma::TypeService& s) {
    ParcourirEleves(AContexte, n, [&](Cardinal e) {
      const TNoeudXml eleve =
          TXmlDonneesEleve::CreerNoeud(liste, u"Eleve", e, -1, web::protocol::kLibelleCourant, web::protocol::kPositionTable);
      V::CreerNote(eleve, u"BonusMalus", b.RequetesServiceNotation()->BonusPourEleveEtService(e, n, periode, false));
      if (s.NumeroClasse != 0)
        EcrireDates(b, TXmlDonneesClasse::CreerNoeud(eleve, u"Classe", s.NumeroClasse), *b.XiRelationClasseEleve(),
                    b.XiRelationClasseEleve()->NumerosArticlesDEleveEtClasse(e, s.NumeroClasse));
      if (s.NumeroGroupe != 0)
        EcrireDates(b, TXmlDonneesGroupe::CreerNoeud(eleve, u"Groupe", s.NumeroGroupe), *b.XiRelationGroupeEleve(),
                    b.XiRelationGroupeEleve()->NumerosArticlesDEleveEtGroupe(e, s.NumeroGroupe));
    });
  });
}

// "N" only: the assignment's Ident.
TNoeudXml NoeudDevoir(TNoeudXml APere) { return T::CreerDevoir(APere, u"Devoir", -1, kNumeroCourant, u"", -1); }

TNoeudXml DevoirExistant(TBaseXiVlq& ABase, TNoeudXml AListe, Cardinal ADevoir) {
  const Cardinal ident = ABase.XiDevoir()->Get(ADevoir).Ident;
  for (const TNoeudXml& n : AListe.Enfants(u"Devoir")) {
    Cardinal numero = 0;
    if (X::GetNumero(numero, n) == false && numero == ident) return n;
  }
  return {};
}

void EcrireDevoir(const TContexteAppel& AContexte, TNoeudXml AListe, Cardinal ADevoir) {
  TBaseXiVlq& b = AContexte.Base;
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
  ParcourirEleves(AContexte, d.NumeroService, [&](Cardinal e) {
    const TNoeudXml eleve = TXmlDonneesEleve::CreerNoeud(eleves, u"Eleve", e, -1, u"");
    const bool trouvee = business::people::ChercherNoteDEleve(ADevoir, e);
    V::CreerNote(eleve, u"Note", trouvee ? notes->Get(notes->NumArticleCourant).Note : as::NoteSansValeur);
  });
}

void EcrireListeDevoirs(const TContexteAppel& AContexte, TNoeudXml AReponse, Cardinal AService) {
  TBaseXiVlq& b = AContexte.Base;
  auto* services = b.XiService();
  auto* devoirs = b.XiDevoir();
  const TNoeudXml liste = X::CreerCategorie(AReponse, u"ListeDevoirs", -1, -1);
  TSauvegardeCurseur sauveServices(services);
  services->AccederParNumero(AService);
  as::ParcourirDevoirsDuService(
      [&] {
        const Cardinal d = devoirs->NumArticleCourant;
        if (DevoirExistant(b, liste, d).EstNul()) EcrireDevoir(AContexte, liste, d);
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
        const TNoeudXml devoir = DevoirExistant(b, liste, devoirs->NumArticleCourant);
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
bool AfficherCoefficientGeneral(TBaseXiVlq& b, const ma::TypeService& AService, Cardinal APeriode) {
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

void EcrirePeriodes(const TContexteAppel& AContexte, TNoeudXml AService, Cardinal AServiceNumero, Cardinal AClasse) {
  TBaseXiVlq& b = AContexte.Base;
  const Cardinal demandee = AContexte.Periode.NumeroPeriodeNotationCourante;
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

void EcrireParametresService(const TContexteAppel& AContexte, TNoeudXml AReponse, Cardinal AService,
                             Cardinal AProfesseur, Cardinal AClasse, std::set<Cardinal>& AEcrits) {
  TBaseXiVlq& b = AContexte.Base;
  auto* services = b.XiService();
  const Cardinal n = ServiceAffiche(b, AService);
  if (n == 0 || !services->Lire(n) || !AEcrits.insert(n).second) return;
  const ma::TypeService s = services->Get(n);
  const Cardinal periode = AContexte.Periode.NumeroPeriodeNotationCourante;
  TSauvegardeCurseur sauve(services);
  services->AccederParNumero(n);
  const TNoeudXml noeud = NoeudService(AReponse, u"Service", n, as::LeProfesseurEnseigneDansLeServiceCourant(AProfesseur));
  if (business::people::CoefficientGeneralDuService(0, 0, periode)) {
    auto* coefficients = b.XiCoefficientGeneral();
    V::CreerNote(noeud, u"CoefficientGeneral", coefficients->Get(coefficients->NumArticleCourant).Coefficient);
  } else if (s.NumeroClasse != 0) {
    V::CreerNote(noeud, u"CoefficientGeneral", 256);
  }
  X::CreerBoolean(noeud, u"AfficherCoefficientGeneral", AfficherCoefficientGeneral(b, s, periode));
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
    noeudMatiere = TXmlDonneesMatiere::CreerNoeud(noeud, u"Matiere", s.NumeroMatiere, -1, web::protocol::kLibelleCourant,
                                                   web::protocol::kPositionTable);
  } else {
    TSauvegardeCurseur sauveSousMatieres(b.XiSousMatiere());
    b.XiSousMatiere()->AccederParNumero(s.NumeroMatiere);
    noeudMatiere = T::CreerSousMatiere(noeud, u"Matiere", -1, kNumeroCourant, web::protocol::kLibelleCourant,
                                       web::protocol::kPositionTable);
  }
  if (matiere) X::CreerColor(noeudMatiere, u"Couleur", matiere->CouleurMatiere);
  EcrirePeriodes(AContexte, noeud, n, AClasse);

  core::TCardinalDynArray suivants;
  as::ParcourirSousServicesSurPeriode(
      [&] {
        suivants.push_back(services->NumArticleCourant);
        return false;
      },
      Calcul(AContexte));
  for (const Cardinal r : services->NumerosServicesRattachesAuServiceNumero(n)) suivants.push_back(r);
  for (const Cardinal r : suivants) EcrireParametresService(AContexte, AReponse, r, AProfesseur, AClasse, AEcrits);
}

// The service whose parameters the page gives for the requested one.
Cardinal ServiceDesParametres(TBaseXiVlq& ABase, Cardinal AService) {
  auto* services = ABase.XiService();
  const ma::TypeService s = services->Get(AService);
  if (s.GetEstService()) {
    const Cardinal r = s.IdentServiceRattachement ? services->GetNumeroServiceRattachement(s) : 0;
    return r != 0 ? r : AService;
  }
  return s.EstPartie() ? AService : services->GetNumeroPere(s);
}

}  // namespace

void THttpDonneesFicheScolaire::PageNotes(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte) {
  TBaseXiVlq& b = AContexte.Base;
  Cardinal professeur = 0, service = 0, periode = 0;
  Integer choix = 0;
  (void)TXmlDonneesProfesseur::GetNumeroNoeud(professeur, ARequete, u"Professeur");
  (void)TXmlDonneesService::GetNumeroNoeud(service, ARequete, u"Service");
  (void)TXmlDonneesPeriodeNotation::GetNumeroNoeud(periode, ARequete, u"Periode");
  (void)X::GetGenre(choix, ARequete, u"Periode");
  auto* services = b.XiService();
  const Cardinal affiche = service ? ServiceAffiche(b, service) : 0;
  if (service == 0 || professeur == 0 ||
      !(as::LeProfesseurEnseigneDansLeService(service, professeur) ||
        (affiche != service && as::LeProfesseurEnseigneDansLeService(affiche, professeur)))) {
    // The session's error node: the request is refused, nothing is set.
    X::CreerCategorie(AReponse, u"Erreur",
                      static_cast<Integer>(web::protocol::TypeHttpErreurRequete::HttpErreurRequete_AccesRefuse), -1);
    return;
  }

  TSauvegardeCurseur sauveClasses(b.XiClasse());
  TSauvegardeCurseur sauveGroupes(b.XiGroupe());
  TSauvegardeCurseur sauveServices(services);
  TSauvegardeCurseur sauvePeriodes(b.XiRelationPeriodeNotationService());
  // The calculation period and its kind stay in force after the page: put
  // in force before the portee, which keeps them; the teacher goes back.
  const TContexteAppel page = ContexteNotes(AContexte, professeur, periode, choix);
  TContextePeriodeNotation::Courant() = page.Periode;
  const TPorteeContexte portee(page);
  const Cardinal classe = services->Get(service).NumeroClasse;
  services->AccederParNumero(service);
  if (classe) b.XiClasse()->AccederParNumero(classe);

  const TNoeudXml autorisations = X::CreerCategorie(AReponse, u"Autorisations", -1, -1);
  X::CreerBoolean(autorisations, u"ModifierCoefficientGeneral",
                  b.RequetesAutorisation()->LeProfesseurAutoriseAModifierCoefGeneral(professeur));
  X::CreerBoolean(autorisations, u"ModifierParametresServices",
                  b.RequetesAutorisation()->LeProfesseurAutoriseAModifierParametersService(professeur));
  EcrireListeClasses(b, AReponse, affiche);
  EcrireListeEleves(page, AReponse, affiche);
  EcrireListeDevoirs(page, AReponse, service);
  NoeudService(AReponse, u"ServiceEntier", affiche);
  std::set<Cardinal> ecrits;
  EcrireParametresService(page, AReponse, ServiceDesParametres(b, service), professeur, classe, ecrits);
}

// ---- the school record ("PageFicheScolaire")

namespace {

using as::TypeNote;
using business::people::TypeMoyennesBruteNette;
using model::shared::TypeGenrePeriodeNotation;

constexpr Cardinal kSansRang = 4294967295u;

struct TypePeriodeFiche {
  Cardinal Numero;
  const char16_t* Libelle;
};

// The standard periods of a marking scheme that the base holds.
std::vector<TypePeriodeFiche> PeriodesDuGenre(TBaseXiVlq& ABase, model::params::TypeGenreNotation AGenre) {
  using G = model::params::TypeGenreNotation;
  using P = TypeGenrePeriodeNotation;
  std::vector<std::pair<P, const char16_t*>> genres;
  if (AGenre == G::Trimestrielle)
    genres = {{P::pnTrimestre1, u"Trim1"}, {P::pnTrimestre2, u"Trim2"}, {P::pnTrimestre3, u"Trim3"}};
  else if (AGenre == G::Semestrielle)
    genres = {{P::pnSemestre1, u"Sem1"}, {P::pnSemestre2, u"Sem2"}};
  else if (AGenre == G::Annuelle)
    genres = {{P::pnAnnuelle, u"Annuelle"}};
  std::vector<TypePeriodeFiche> r;
  for (const auto& [genre, libelle] : genres)
    if (const Cardinal n = ABase.XiPeriodeNotation()->GetPeriodeStd(genre)) r.push_back({n, libelle});
  return r;
}

// The call over one column: a period of the class's scheme, or the year
// (APeriode 0), in the class's kind; the teacher in force kept.
TContexteAppel ContexteColonne(const TContexteAppel& AContexte, Cardinal APeriode,
                               model::params::TypeGenreNotation AGenre) {
  TContexteAppel c = SurLaPeriode(
      AContexte,
      APeriode ? APeriode : AContexte.Base.XiPeriodeNotation()->GetPeriodeStd(TypeGenrePeriodeNotation::pnAnnuelle),
      APeriode ? as::TypeChoixNotation::NotationParDefaut : as::TypeChoixNotation::AnneeComplete);
  c.Periode.GenreNotationCourant = AGenre;
  return c;
}

// What one page reads of its request.
struct TypeFiche {
  Cardinal Professeur = 0, Classe = 0, Eleve = 0;
  bool Principal = false;
  model::params::TypeGenreNotation Genre = model::params::TypeGenreNotation::Aucun;
  std::vector<TypePeriodeFiche> Periodes;
};

TypeNote NetteOuSansValeur(TypeNote ANote) { return ANote == as::NoteVide ? as::NoteSansValeur : ANote; }

// The class's statistics of one column: one service, or all (AService 0).
void EcrireStatistiques(const TContexteAppel& AContexte, TNoeudXml ANoeud, const TypeFiche& AFiche, Cardinal AService,
                        Cardinal APeriode) {
  TBaseXiVlq& b = AContexte.Base;
  const TContexteAppel colonne = ContexteColonne(AContexte, APeriode, AFiche.Genre);
  const TPorteeContexte portee(colonne);
  as::TypeTableauDeNotes serie;
  as::InitialiserTableauDeNotes(serie);
  const TypeNote moyenne =
      AService ? business::people::CalculerMoyennesClasseDuService(AService, 0, true, true, &serie).Moyennes.Nette
               : business::people::CalculerMoyennesGeneralesClasse(AFiche.Classe, 0, 0, APeriode == 0, &serie)
                     .Moyennes.Nette;
  V::CreerNote(ANoeud, u"MoyNetteClasse", NetteOuSansValeur(moyenne));
  core::String moyennes;
  for (core::Integer i = 1; i <= static_cast<core::Integer>(serie.NombreTotalNotes); ++i)
    moyennes += as::THttpChaine::TypeNoteToString(serie.GetNote(i)) + u"#|#";
  X::CreerString(ANoeud, u"TabDesMoyennes", moyennes);
  const TypeNote deux = as::TCalculMoyenne::GetNoteDeuxCinquieme(), trois = as::TCalculMoyenne::GetNoteTroisCinquieme();
  X::CreerDouble(ANoeud, u"Inf8", as::PourcentageDeNotesEntre(serie, 0, deux - 1, 1));
  X::CreerDouble(ANoeud, u"Entre8Et12", as::PourcentageDeNotesEntre(serie, deux, trois - 1, 1));
  X::CreerDouble(ANoeud, u"Sup12", as::PourcentageDeNotesEntre(serie, trois, as::TCalculMoyenne::GetBaremeNotation(), 1));
  if (AService == 0) return;
  const ma::TypeService s = b.XiService()->Get(AService);
  const auto& calcul = Calcul(colonne);
  Cardinal eleves = 0;
  if (s.NumeroGroupe != 0) {
    TSauvegardeCurseur curseur(b.XiGroupe());
    if (b.XiGroupe()->AccederParNumero(s.NumeroGroupe))
      as::ParcourirElevesDuGroupeEntreLesDates(
          [&] {
            ++eleves;
            return false;
          },
          false, calcul.DateDebutNotation, calcul.DateFinNotation);
  } else {
    eleves = static_cast<Cardinal>(
        business::people::ElevesDeLaClasseEntreLesDates(s.NumeroClasse, calcul.DateDebutNotation, calcul.DateFinNotation)
            .size());
  }
  X::CreerCardinal(ANoeud, u"NbrTotalEleves", eleves);
}

// The student's data of one column: one service, or all (AService 0).
void EcrireDonneesEleve(const TContexteAppel& AContexte, TNoeudXml ANoeud, const TypeFiche& AFiche, Cardinal AService,
                        Cardinal APeriode) {
  TBaseXiVlq& b = AContexte.Base;
  const TContexteAppel colonne = ContexteColonne(AContexte, APeriode, AFiche.Genre);
  const TPorteeContexte portee(colonne);
  TypeMoyennesBruteNette m;
  if (AService)
    m = APeriode ? business::people::CalculerMoyennesEleveDuService(AService, 0, AFiche.Classe, true, true)
                 : business::people::CalculerMoyennesAnnuellesEleveDuService(AService, 0, AFiche.Classe);
  else
    m = APeriode ? business::people::CalculerMoyenneGeneraleEleve(0, AFiche.Classe)
                 : business::people::CalculerMoyennesGeneralesAnnuellesEleve(0, AFiche.Classe);
  V::CreerNote(ANoeud, u"MoyNetteEleve", NetteOuSansValeur(m.Nette));
  if (AService == 0) return;
  if (APeriode == 0) {
    const ma::TypeService s = b.XiService()->Get(AService);
    const auto* matiere = b.XiMatiere()->Lire(s.NumeroMatiere);
    const Cardinal n = b.XiAppreciationAnnuelle()->NumeroArticleDEleveNiveauMetaMatiereEtService(
        AFiche.Eleve, b.XiClasse()->Get(AFiche.Classe).NumeroNiveau, matiere ? matiere->NumeroMetaMatiere : 0,
        AService);
    const TNoeudXml appreciation = n ? TXmlDonneesAppreciationAnnuelle::CreerNoeud(ANoeud, u"AppreciationAnnuelle", n)
                                     : X::CreerCategorie(ANoeud, u"AppreciationAnnuelle", -1, -1);
    TSauvegardeCurseur curseur(b.XiService());
    b.XiService()->AccederParNumero(AService);
    X::CreerBoolean(appreciation, u"Editable",
                    as::LeProfesseurEnseigneDansLeServiceCourant(AFiche.Professeur) ||
                        (AFiche.Principal && business::people::DroitAutorisationProfesseur(AFiche.Professeur)));
    return;
  }
  core::String textes;
  if (const Cardinal bulletin = as::NumeroBulletinDeLaPeriodeEtDeLaClasseNumero(AFiche.Classe, APeriode)) {
    auto* appreciations = b.XiAppreciation();
    for (Cardinal rang = 1; rang <= b.XiBulletin()->Get(bulletin).NombreAppreciations; ++rang)
      if (const auto* a = appreciations->Lire(appreciations->NumeroArticleDEleveClasseServicePeriodeNotationEtRang(
              AFiche.Eleve, AFiche.Classe, AService, APeriode, rang)))
        textes += core::String(a->Intitule) + u" ";
  }
  X::CreerString(ANoeud, u"Appreciations", textes);
}

// The periods of the class's scheme, then the year, of one service or of all.
void EcrireColonnes(const TContexteAppel& AContexte, TNoeudXml ANoeud, const TypeFiche& AFiche, bool AModeClasse,
                    Cardinal AService) {
  const auto remplir = [&](TNoeudXml AColonne, Cardinal APeriode) {
    if (AModeClasse)
      EcrireStatistiques(AContexte, AColonne, AFiche, AService, APeriode);
    else
      EcrireDonneesEleve(AContexte, AColonne, AFiche, AService, APeriode);
  };
  auto* requetes = AContexte.Base.RequetesServiceNotation();
  for (const TypePeriodeFiche& p : AFiche.Periodes) {
    const TNoeudXml n = TXmlDonneesPeriodeNotation::CreerNoeud(ANoeud, u"Periode", p.Numero, -1, p.Libelle);
    if (AService == 0 || requetes->LaPeriodeNotationNumeroEstActivePourLeServiceNumero(p.Numero, AService))
      remplir(n, p.Numero);
  }
  remplir(X::CreerCategorie(ANoeud, u"Annuel", -1, -1), 0);
}

void EcrireServices(const TContexteAppel& AContexte, TNoeudXml ANoeud, const TypeFiche& AFiche, bool AModeClasse,
                    const core::TCardinalDynArray& AServices) {
  TBaseXiVlq& b = AContexte.Base;
  auto* requetes = b.RequetesServiceNotation();
  const TNoeudXml liste = X::CreerCategorie(ANoeud, u"ListeServices", -1, -1);
  std::set<Cardinal> vus;
  for (const Cardinal n : AServices) {
    const auto* s = b.XiService()->Lire(n);
    if (!s || !s->Visible || s->GenreService != ma::TypeGenreService::GS_Matiere || !vus.insert(n).second) continue;
    if (!AFiche.Principal && !requetes->EstServiceDeProfesseur(n, AFiche.Professeur)) continue;
    if (requetes->NombrePeriodesOfficiellesActivesPourLeService(n) == 0) continue;
    const TNoeudXml service = TXmlDonneesService::CreerNoeud(liste, u"Service", n, -1, u"");
    const auto* matiere = b.XiMatiere()->Lire(s->NumeroMatiere);
    TXmlDonneesMatiere::CreerNoeud(service, u"Matiere", s->NumeroMatiere, -1,
                                   matiere ? core::String(matiere->Libelle) : core::String());
    TXmlDonneesProfesseur::CreerNoeud(
        service, u"Professeur", s->NumeroProfesseur, -1,
        b.RequetesVisuProfesseur()->StrNomEtPrenom(s->NumeroProfesseur, model::queries::TypeModeNomEtPrenom::MNP_Civ_Nom));
    if (!AModeClasse) {
      X::CreerCardinal(service, u"RangRegroupement", s->OrdreRegroupement ? s->OrdreRegroupement : kSansRang);
      X::CreerCardinal(service, u"RangDansRegroupement",
                       s->OrdreDansRegroupement ? s->OrdreDansRegroupement : kSansRang);
    }
    EcrireColonnes(AContexte, service, AFiche, AModeClasse, n);
  }
  EcrireColonnes(AContexte, X::CreerCategorie(ANoeud, u"General", -1, -1), AFiche, AModeClasse, 0);
}

}  // namespace

void THttpDonneesFicheScolaire::Page(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte) {
  TBaseXiVlq& b = AContexte.Base;
  TypeFiche f;
  TXmlDonneesProfesseur::GetNumeroNoeud(f.Professeur, ARequete, u"Professeur");
  TXmlDonneesClasse::GetNumeroNoeud(f.Classe, ARequete, u"Classe");
  TXmlDonneesEleve::GetNumeroNoeud(f.Eleve, ARequete, u"Eleve");
  bool avecClasse = false;
  X::GetBoolean(avecClasse, ARequete, u"AvecDonneesClasse");
  if (!b.XiClasse()->Lire(f.Classe) || !b.XiEleve()->Lire(f.Eleve)) return;
  f.Principal = b.XiClasse()->EstProfPrincipalDeLaClasse(f.Classe, f.Professeur);
  f.Genre = b.XiClasse()->GetGenreNotation(f.Classe);
  f.Periodes = PeriodesDuGenre(b, f.Genre);

  TSauvegardeCurseur curseurEleve(b.XiEleve());
  TSauvegardeCurseur curseurClasse(b.XiClasse());
  TSauvegardeCurseur curseurService(b.XiService());
  b.XiEleve()->AccederParNumero(f.Eleve);
  b.XiClasse()->AccederParNumero(f.Classe);
  if (avecClasse) {
    const TNoeudXml classe = TXmlDonneesClasse::CreerNoeud(AReponse, u"Classe", f.Classe);
    EcrireServices(AContexte, classe, f, true, b.XiService()->NumerosArticlesDeClasseNumero(f.Classe, true));
  }
  core::TCardinalDynArray services;
  const auto* annee = b.ParametresAnnee();
  as::ParcourirServicesDeLEleveCourant(
      [&] {
        services.push_back(b.XiService()->NumArticleCourant);
        return false;
      },
      true, annee->PremiereDate(), annee->DerniereDate());
  EcrireServices(AContexte, TXmlDonneesEleve::CreerNoeud(AReponse, u"Eleve", f.Eleve), f, false, services);
}

void InscrireProducteurFicheScolaire() {
  InscrireProducteurPage(u"PageNotes", [](web::protocol::TypeAppelProducteur& AAppel, const TContexteAppel& AContexte) {
    THttpDonneesFicheScolaire::PageNotes(AAppel.Reponse, AAppel.Requete, AContexte);
  });
  InscrireProducteurPage(u"PageFicheScolaire",
                         [](web::protocol::TypeAppelProducteur& AAppel, const TContexteAppel& AContexte) {
                           THttpDonneesFicheScolaire::Page(AAppel.Reponse, AAppel.Requete, AContexte);
                         });
}

}  // namespace web::pages

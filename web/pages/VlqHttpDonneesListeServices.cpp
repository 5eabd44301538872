#include "web/pages/VlqHttpDonneesListeServices.h"

#include "business/assessment/ParcoursVlq.h"
#include "business/assessment/VlqProfesseurCourant.h"
#include "business/assessment/VlqService.h"
#include "core/ChainesRessources.h"
#include "web/pages/LiaisonsXml.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Competence.h"
#include "model/queries/Requetes_ServiceNotation.h"
#include "platform/Texte.h"
#include "web/protocol/Objet_SessionutilisateurXML.h"

namespace web::pages {

namespace {

namespace as = business::assessment;
namespace ma = model::assessment;
using as::TSauvegardeCurseur;
using as::TypeChoixNotation;
using as::TypeGenreNotation;
using core::Cardinal;
using core::Integer;
using model::queries::TBaseXiVlq;
using model::shared::TypeGenrePeriodeNotation;
using web::protocol::TNoeudXml;
using X = web::protocol::TXmlDonneesProduit;

const core::TRessourceChaine RS_CoEnseignants = core::DeclarerRessourceChaine(
    {core::kModuleProgramme, 61291, u"VlqHttpDonneesListeServices_RS_CoEnseignants", u"co-enseignants"});

constexpr Integer kOngletCompetences = 45;
constexpr Integer kOngletEvaluation = 56;

bool ActifDansStandard(TBaseXiVlq& b, Cardinal AService, std::initializer_list<TypeGenrePeriodeNotation> AGenres) {
  for (const auto g : AGenres) {
    const Cardinal p = b.XiPeriodeNotation()->GetPeriodeStd(g);
    if (p && b.RequetesServiceNotation()->LaPeriodeNotationNumeroEstActivePourLeServiceNumero(p, AService)) return true;
  }
  return false;
}

// The service a node goes under in place of AService: the one it is attached to, if any.
Cardinal OuRattachement(TBaseXiVlq& ABase, Cardinal AService) {
  auto* services = ABase.XiService();
  const ma::TypeService* s = services->Lire(AService);
  if (!s || s->IdentServiceRattachement == 0) return AService;
  const Cardinal r = services->GetNumeroServiceRattachement(*s);
  return r ? r : AService;
}

// The parent service of the current one; 0 for the walk's own node, and
// kSansNoeud when the service is not written at all.
constexpr Cardinal kSansNoeud = 0xFFFFFFFFu;
Cardinal ServiceParent(const TContexteAppel& AContexte, Cardinal AService, const ma::TypeService& AArticle) {
  TBaseXiVlq& b = AContexte.Base;
  auto* services = b.XiService();
  if (AArticle.GetEstService()) {
    if (AArticle.IdentServiceRattachement == 0) return 0;
    const auto& calcul = AContexte.Periode.PeriodeNotationCalculCourante;
    if (!b.RequetesServiceNotation()->NumerosSousServiceDeServiceNumero(AService, true, calcul).empty())
      return kSansNoeud;
    const Cardinal r = services->GetNumeroServiceRattachement(AArticle);
    return r ? r : 0;
  }
  Cardinal pere = services->GetNumeroPere(AArticle);
  if (AArticle.EstPartie() && pere) {
    // The subject service of the class's part of the group service.
    if (const Cardinal partie = services->GetNumeroServicePartie(pere, AArticle.NumeroClasse)) pere = partie;
  }
  return pere ? OuRattachement(b, pere) : 0;
}

// The child "Service" of ANoeud naming the service; null when none.
TNoeudXml NoeudDuService(TNoeudXml ANoeud, Cardinal AService) {
  return TXmlDonneesService::GetNoeudParNumero(ANoeud, u"Service", AService);
}

void ServicesDeGroupeOuClasse(TBaseXiVlq& ABase, Integer AGenre, Cardinal ANumero, core::TCardinalDynArray& AServices) {
  auto* services = ABase.XiService();
  AServices = AGenre == 1 ? services->NumerosArticlesDeClasseNumero(ANumero, false)
                          : services->NumerosArticlesDeGroupeNumero(ANumero, false);
}

}  // namespace

TContexteAppel SurLaPeriode(const TContexteAppel& AContexte, Cardinal APeriode, TypeChoixNotation AChoix) {
  return AContexte.PourProfesseur(as::GetNumeroProfesseurCourant()).PourPeriode(APeriode, AChoix);
}

bool THttpDonneesListeServices::EstActif(TBaseXiVlq& ABase, Cardinal AService, TypeChoixNotation AChoix,
                                         Cardinal APeriode, TypeGenreNotation AGenre) {
  using P = TypeGenrePeriodeNotation;
  switch (AChoix) {
    case TypeChoixNotation::TousLesDevoirs:
      return true;
    case TypeChoixNotation::AnneeComplete:
      switch (AGenre) {
        case TypeGenreNotation::Trimestrielle:
          return ActifDansStandard(ABase, AService, {P::pnTrimestre1, P::pnTrimestre2, P::pnTrimestre3});
        case TypeGenreNotation::Semestrielle:
          return ActifDansStandard(ABase, AService, {P::pnSemestre1, P::pnSemestre2});
        case TypeGenreNotation::Annuelle:
          return ActifDansStandard(ABase, AService, {P::pnAnnuelle});
        default:
          return false;
      }
    default:
      return ABase.RequetesServiceNotation()->LaPeriodeNotationNumeroEstActivePourLeServiceNumero(APeriode, AService);
  }
}

void THttpDonneesListeServices::ParcourirService(TNoeudXml ANoeud, const TContexteAppel& AContexte,
                                                 const TypeContexteParcours& AParcours,
                                                 const TCreerNoeud& ACreerNoeud) {
  auto* services = AContexte.Base.XiService();
  TSauvegardeCurseur sauve(services);
  const Cardinal n = services->NumArticleCourant;
  const ma::TypeService* article = services->Lire(n);
  if (!article || !EstActif(AContexte.Base, n, AParcours.Choix, AParcours.Periode, AParcours.GenreNotation)) return;
  const ma::TypeService s = *article;
  const Cardinal parent = ServiceParent(AContexte, n, s);
  if (parent == kSansNoeud) return;
  TNoeudXml pere = ANoeud;
  if (parent != 0) {
    pere = NoeudDuService(ANoeud, parent);
    if (pere.EstNul()) {
      services->AccederParNumero(parent);
      pere = ACreerNoeud(ANoeud);
      services->AccederParNumero(n);
      if (pere.EstNul()) return;
    }
  }
  if (NoeudDuService(pere, n).EstNul()) ACreerNoeud(pere);
}

TNoeudXml THttpDonneesListeServices::CreerNoeudService(TNoeudXml ANoeud, TBaseXiVlq& b, Cardinal AService) {
  const ma::TypeService* article = b.XiService()->Lire(AService);
  if (!article) return {};
  const ma::TypeService s = *article;
  const TNoeudXml noeud = TXmlDonneesService::CreerNoeud(ANoeud, u"Service", AService);
  TXmlDonneesService::CreerNoeudMatiere(noeud, u"Matiere", AService, false);
  if (s.NumeroClasse) TXmlDonneesClasse::CreerNoeud(noeud, u"Classe", s.NumeroClasse);
  if (s.NumeroGroupe) TXmlDonneesGroupe::CreerNoeud(noeud, u"Groupe", s.NumeroGroupe);
  const core::TCardinalDynArray professeurs = b.RequetesServiceNotation()->NumerosProfesseurDeService(AService, true);
  if (b.XiService()->EstEnCoEnseignement(AService)) {
    X::CreerCategorie(noeud, u"Professeur", -1, -1,
                      platform::U16(std::to_string(professeurs.size())) + u" " +
                          core::LoadResStringModifiee(RS_CoEnseignants));
  } else {
    for (const Cardinal p : professeurs) TXmlDonneesProfesseur::CreerNoeud(noeud, u"Professeur", p);
  }
  return noeud;
}

void THttpDonneesListeServices::Liste(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte) {
  TBaseXiVlq& b = AContexte.Base;
  Cardinal professeur = 0, ressource = 0, periode = 0;
  Integer genre = 0, choix = 0, onglet = 0;
  (void)TXmlDonneesProfesseur::GetNumeroNoeud(professeur, ARequete, u"Professeur");
  (void)X::GetGenre(genre, ARequete, u"Ressource");
  if (genre == 1)
    (void)TXmlDonneesClasse::GetNumeroNoeud(ressource, ARequete, u"Ressource");
  else if (genre == 2)
    (void)TXmlDonneesGroupe::GetNumeroNoeud(ressource, ARequete, u"Ressource");
  (void)TXmlDonneesPeriodeNotation::GetNumeroNoeud(periode, ARequete, u"Periode");
  (void)X::GetGenre(choix, ARequete, u"Periode");
  (void)X::GetGenre(onglet, ARequete, u"Onglet");
  const TNoeudXml liste = X::CreerCategorie(AReponse, u"Liste", -1, -1);
  const bool classe = genre == 1 && b.XiClasse()->Lire(ressource);
  const bool groupe = genre == 2 && ressource != 0 && b.XiGroupe()->Lire(ressource);
  if (!classe && !groupe) return;

  TSauvegardeCurseur sauveServices(b.XiService());
  TSauvegardeCurseur sauveClasses(b.XiClasse());
  TSauvegardeCurseur sauveGroupes(b.XiGroupe());
  auto* services = b.XiService();
  if (onglet == kOngletCompetences) {
    auto* competences = b.RequetesCompetence();
    for (const Cardinal n : classe ? competences->NumeroServicesLVEDeClasse(ressource)
                                   : competences->NumeroServicesLVEDeGroupe(ressource))
      CreerNoeudService(liste, b, n);
    return;
  }
  if (onglet == kOngletEvaluation) {
    core::TCardinalDynArray numeros;
    ServicesDeGroupeOuClasse(b, genre, ressource, numeros);
    for (const Cardinal n : numeros)
      if (services->EstService(n) && b.RequetesServiceNotation()->EstServiceDeProfesseur(n, professeur))
        CreerNoeudService(liste, b, n);
    return;
  }

  const TContexteAppel page = SurLaPeriode(AContexte, periode, static_cast<TypeChoixNotation>(choix));
  const TPorteeContexte portee(page);
  TypeContexteParcours c;
  c.Professeur = professeur;
  c.Choix = static_cast<TypeChoixNotation>(choix);
  c.Periode = periode;
  c.GenreNotation = classe ? b.XiClasse()->GetGenreNotation(ressource) : TypeGenreNotation::Aucun;
  c.EstProfPrincipal = classe ? b.XiClasse()->EstProfPrincipalDeLaClasse(ressource, professeur) : true;
  const auto creer = [&](TNoeudXml APere) { return CreerNoeudService(APere, b, services->NumArticleCourant); };
  const auto etape = [&](Cardinal n) {
    if (!c.EstProfPrincipal && !as::LeProfesseurEnseigneDansLeService(n, professeur)) return;
    services->AccederParNumero(n);
    ParcourirService(liste, page, c, creer);
  };
  if (classe) {
    b.XiClasse()->AccederParNumero(ressource);
    for (const Cardinal n : services->NumerosArticlesDeClasseNumero(ressource, true)) etape(n);
  } else {
    b.XiGroupe()->AccederParNumero(ressource);
    for (const Cardinal n : services->NumerosArticlesDeGroupeNumero(ressource, false)) {
      const ma::TypeService* s = services->Lire(n);
      if (!s || s->NumeroClasse != 0) continue;
      // Once false the flag stays false for the rest of the walk.
      bool principal = false;
      const core::TCardinalDynArray parties = services->NumerosServicesPartiesDuServiceNumero(n);
      for (const Cardinal p : parties)
        if (b.XiClasse()->EstProfPrincipalDeLaClasse(services->GetNumeroClasse(p), professeur)) principal = true;
      c.EstProfPrincipal = c.EstProfPrincipal && principal;
      // The notation kind of the group's service: that of its first part's class.
      c.GenreNotation = parties.empty() ? TypeGenreNotation::Aucun
                                        : b.XiClasse()->GetGenreNotation(services->GetNumeroClasse(parties.front()));
      etape(n);
    }
  }
}

void InscrireProducteurListeServices() {
  InscrireProducteurPage(u"ListeServices",
                         [](web::protocol::TypeAppelProducteur& AAppel, const TContexteAppel& AContexte) {
                           THttpDonneesListeServices::Liste(AAppel.Reponse, AAppel.Requete, AContexte);
                         });
}

}  // namespace web::pages

#include "web/pages/VlqHttpDonneesEmploiDuTemps.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "business/assessment/ContextePeriodeNotation.h"
#include "business/assessment/ParcoursVlq.h"
#include "business/assessment/ServiceVlq_JourFerie.h"
#include "business/assessment/VlqCours.h"
#include "business/assessment/VlqService.h"
#include "business/people/VlqCahierDeTexte.h"
#include "business/people/VlqDocumentJoint.h"
#include "business/people/VlqRelationDocumentJointTAF.h"
#include "business/people/VlqTravailAFaire.h"
#include "core/Traduction.h"
#include "web/pages/HttpDivers.h"
#include "web/pages/LiaisonsXml.h"
#include "web/pages/THttpDonneesAbsence.h"
#include "web/pages/VlqHttpDivers.h"
#include "web/pages/VlqHttpDonneesDivers.h"
#include "web/pages/VlqHttpDonneesListe.h"
#include "web/pages/XmlDonneesProduitTemp.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/params/ParametresQdr_Grille.h"
#include "model/params/ParametresVLQ_Configuration.h"
#include "model/queries/BaseXiVlq.h"
#include "model/assessment/TableVlq_RelationCoursSubstitut.h"
#include "model/queries/Requetes_VlqAutorisation.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/queries/Requetes_Groupe.h"
#include "model/queries/Requetes_Places.h"
#include "model/schoollife/TableVlq_AbsenceRessource.h"
#include "model/schoollife/TableVlq_CahierDeTexte.h"
#include "model/schoollife/TableVlq_CategorieCahierDeTexte.h"
#include "model/schoollife/TableVlq_DocumentJoint.h"
#include "model/schoollife/TableVlq_RelationDocumentJointTAF.h"
#include "model/schoollife/TableVlq_TravailAFaire.h"
#include "platform/ContexteProcessus.h"
#include "platform/Horloge.h"
#include "web/protocol/Objet_SessionutilisateurXML.h"

namespace web::pages {

namespace ba = business::assessment;
namespace bp = business::people;
namespace sl = model::schoollife;
using model::assessment::TypeCours;
using model::assessment::TypeStatutCours;
using model::queries::TBaseXiVlq;
using model::shared::TypeGenreOngletInternet;
using model::shared::TypeGenreRessource;
using webserver::TColor;
using X = web::protocol::TXmlDonneesProduit;
using E = TypeGenreEspace;
using O = TypeGenreOngletInternet;

namespace {

constexpr TColor kGrisClair = 15658734;  // red, green and blue all 238
constexpr Integer kClasse = 1, kGroupe = 2, kProfesseur = 3, kEleve = 4;
constexpr Integer kDerniereSemaineDomaine = 55, kDerniereSemaineAnnee = 52;

// Installed at start: process-wide, none again at each reset of the process context.
TComposerCheminSecurise& Composeur() {
  static platform::EtatProcessus<TComposerCheminSecurise> c("donneesweb.DonneesEmploiDuTemps.CheminsSecurises");
  return *c;
}

IGestionnaireFichiersPublies*& Gestionnaire() {
  static platform::EtatProcessus<IGestionnaireFichiersPublies*> g("donneesweb.DonneesEmploiDuTemps.Fichiers", nullptr);
  return *g;
}

[[noreturn]] void Echec(const char* AMessage) { throw EDonneesEmploiDuTemps(AMessage); }

TDateTime Maintenant() { return platform::HorlogeCourante().Maintenant(); }
TDateTime PremiereDate(TBaseXiVlq& ABase) { return ABase.ParametresAnnee()->PremiereDate(); }
TDateTime DerniereDate(TBaseXiVlq& ABase) { return ABase.ParametresAnnee()->DerniereDate(); }
Cardinal PlacesParJour(TBaseXiVlq& ABase) { return ABase.ParametresGrille()->PlacesParJour(); }

const TypeCours* LigneCours(TBaseXiVlq& ABase, Cardinal ACours) {
  return ACours ? ABase.XiCours()->Lire(ACours) : nullptr;
}

TypeDomaine DomaineSemaine(Integer ASemaine) {
  TypeDomaine d;
  d.Inclure(ASemaine);
  return d;
}

bool EstEspaceFamille(E AGenre) {
  return AGenre == E::Espace_Parent || AGenre == E::Espace_Eleve || AGenre == E::Espace_Entreprise ||
         AGenre == E::Mobile_Parent || AGenre == E::Mobile_Eleve;
}

Cardinal AnnuelleDeDate(TBaseXiVlq& ABase, TDateTime ADate) {
  return static_cast<Cardinal>(std::max<Integer>(0, ABase.RequetesPlaces()->DateEnPlaceAnnuelle(std::floor(ADate))));
}

// The day of the course in the week, at its start with AAvecHeure.
TDateTime DateDuCours(TBaseXiVlq& ABase, const TypeCours& ACours, Integer ASemaine, bool AAvecHeure) {
  return DateDePlaceZkt(ABase, ACours.Place, static_cast<Cardinal>(ASemaine), AAvecHeure);
}

// The entry is released to a reader: published, or its course of that week over.
bool EstLibere(TBaseXiVlq& ABase, Cardinal AEntree, Cardinal ACours, Integer ASemaine) {
  const sl::TypeCahierDeTexte* e = ABase.XiCahierDeTexte()->Lire(AEntree);
  if (!e) return false;
  return e->Publie || Maintenant() >= DateHeureFinDeCours(ABase, ACours, static_cast<Cardinal>(ASemaine));
}

Cardinal EntreeDuCours(TBaseXiVlq& ABase, Cardinal ACours, Integer ASemaine) {
  return ABase.XiCahierDeTexte()->NumeroArticleDuCoursDansLeDomaine(ACours, DomaineSemaine(ASemaine));
}

Cardinal ProfilDuProfesseur(TBaseXiVlq& ABase, Cardinal AProfesseur) {
  const auto* p = AProfesseur ? ABase.XiProfesseur()->Lire(AProfesseur) : nullptr;
  return p ? p->NumeroAutorisation : 0;
}

bool ConsultationCDTAutorisee(TBaseXiVlq& ABase, Cardinal AProfesseur) {
  const auto* p = AProfesseur ? ABase.XiProfesseur()->Lire(AProfesseur) : nullptr;
  return p && p->ConsultationCDTAutorisee;
}

bool ToutLeCahierSurClientLeger(TBaseXiVlq& ABase, Cardinal AProfesseur) {
  return ABase.RequetesAutorisation()
      ->LeProfesseurEstAutoriseAConsulterToutLeCahierDeTextesDeSesClassesSurLeClientLeger(
          model::queries::TNumeroProfil(ProfilDuProfesseur(ABase, AProfesseur)));
}

bool ProfesseurPeutConsulterCahierDeTextesDuCours(TBaseXiVlq& ABase, Cardinal AProfesseur, Cardinal ACours) {
  return ToutLeCahierSurClientLeger(ABase, AProfesseur) || ba::LeProfesseurEstDansLeCoursNumero(AProfesseur, ACours);
}

bool PublierCahierDeTextes(TBaseXiVlq& ABase) {
  return TVlqHttpDivers::GetBooleenPublication(
      ABase, TVlqHttpDivers::GetOngletPublication(ABase, static_cast<Cardinal>(O::Onglet_EmploiDuTemps)),
      u"PublierCahierDeTextes", 0);
}

// The meta-subject's colour; light grey without subject or meta-subject, and
// in the diary (AStrict) also for a colour that is not positive.
TColor CouleurMatiere(TBaseXiVlq& ABase, Cardinal AMatiere, bool AStrict) {
  const auto* m = AMatiere ? ABase.XiMatiere()->Lire(AMatiere) : nullptr;
  const auto* meta = m && m->NumeroMetaMatiere ? ABase.XiMetaMatiere()->Lire(m->NumeroMetaMatiere) : nullptr;
  if (!meta || (AStrict && meta->CouleurMeta == 0)) return kGrisClair;
  return meta->CouleurMeta;
}

void CreerCouleurs(TBaseXiVlq& ABase, TNoeudXml APere, Cardinal AMatiere, bool AStrict) {
  const TColor fond = CouleurMatiere(ABase, AMatiere, AStrict);
  X::CreerColor(APere, u"CouleurFond", fond);
  X::CreerColor(APere, u"CouleurTexte", CouleurTexteContrastee(fond));
}

std::vector<Cardinal> ProfesseursDuCours(Cardinal ACours) {
  const auto profs = ba::ProfesseursDuCoursNumero(ACours);
  return profs ? profs->Items() : std::vector<Cardinal>{};
}

String Libelle(const web::protocol::TLiaisonXml& ALiaison, Cardinal ANumero) {
  return ANumero ? ALiaison.GetLibelleTable(ANumero) : String();
}

// Every cursor the pages move, put back on every path. The current teacher
// and the calculation period are put back by the TPorteeContexte that
// changes them.
class TGardeCurseurs {
 public:
  explicit TGardeCurseurs(TBaseXiVlq& ABase)
      : FCours(ABase.XiCours()),
        FCahier(ABase.XiCahierDeTexte()),
        FTaf(ABase.XiTravailAFaire()),
        FProfesseur(ABase.XiProfesseur()),
        FEleve(ABase.XiEleve()),
        FClasse(ABase.XiClasse()),
        FGroupe(ABase.XiGroupe()) {}
  TGardeCurseurs(const TGardeCurseurs&) = delete;
  TGardeCurseurs& operator=(const TGardeCurseurs&) = delete;

 private:
  ba::TSauvegardeCurseur<TypeCours> FCours;
  ba::TSauvegardeCurseur<sl::TypeCahierDeTexte> FCahier;
  ba::TSauvegardeCurseur<sl::TypeTravailAFaire> FTaf;
  ba::TSauvegardeCurseur<model::shared::TypeProfesseur> FProfesseur;
  ba::TSauvegardeCurseur<model::assessment::TypeEleve> FEleve;
  ba::TSauvegardeCurseur<model::assessment::TypeClasse> FClasse;
  ba::TSauvegardeCurseur<model::assessment::TypeGroupe> FGroupe;
};

// ---- timetable

// The timetable page's call and the tab it is asked from.
struct TPageGrille {
  const TContexteAppel& Appel;
  Integer Onglet = 0;
};

// The cancelled course is covered that week for the resource by an
// overlapping replacement (else study period) of its own: the teacher's
// computed as his, the student's over the week's dates.
bool AnnuleEtCouvert(const TContexteAppel& AContexte, Cardinal ACours, Integer ASemaine, Integer AGenre,
                     Cardinal ARessource) {
  if (!ba::TCours::EstAnnullePourLaSemaine(ACours, ASemaine)) return false;
  TBaseXiVlq& base = AContexte.Base;
  const TGardeCurseurs garde(base);
  base.XiCours()->AccederParNumero(ACours);
  if (AGenre == kProfesseur) {
    const TContexteAppel professeur = AContexte.PourProfesseur(ARessource);
    const TPorteeContexte portee(professeur);
    return ba::ExisteRemplacementOuPermanenceSurSemaine(ASemaine, true, false);
  }
  base.XiEleve()->AccederParNumero(ARessource);
  TContexteAppel semaine = AContexte;
  auto& periode = semaine.Periode.PeriodeNotationCalculCourante;
  DatesDuDomaine(base, DomaineSemaine(ASemaine), periode.DateDebutNotation, periode.DateFinNotation);
  const TPorteeContexte portee(semaine);
  return ba::ExisteRemplacementOuPermanenceSurSemaine(ASemaine, false, true);
}

TNoeudXml AjouterCoursGrille(const TContexteAppel& AContexte, TNoeudXml APere, Cardinal ACours, Integer ASemaine,
                             Integer AGenre, Cardinal ARessource) {
  TBaseXiVlq& base = AContexte.Base;
  const TypeCours* c = LigneCours(base, ACours);
  if (!c) return {};
  const TDateTime jour = std::floor(DateDuCours(base, *c, ASemaine, false));
  if (ba::EstUnJourFerie(jour) || jour < std::floor(PremiereDate(base)) || jour > std::floor(DerniereDate(base)))
    return {};
  if ((AGenre == kProfesseur || AGenre == kEleve) && AnnuleEtCouvert(AContexte, ACours, ASemaine, AGenre, ARessource))
    return {};
  const Integer statut = static_cast<Integer>(ba::CoursNumeroEstAnnuleSurLaSemaine(ACours, ASemaine));
  const TNoeudXml noeud = X::CreerCategorie(APere, u"Cours", statut, c->Ident);
  if (statut != 0)
    X::CreerString(noeud, u"Statut",
                   ba::StrEtatCoursSurSemaine(ACours, ASemaine,
                                              AGenre == kProfesseur ? TypeGenreRessource::Professeur
                                                                    : TypeGenreRessource::Classe));
  X::CreerCardinal(noeud, u"Debut", c->Place);
  X::CreerCardinal(noeud, u"Fin", c->Place + c->Duree - 1);
  X::CreerDateTime(noeud, u"DateDuCours", DateDuCours(base, *c, ASemaine, true), true);
  CreerCouleurs(base, noeud, c->NumeroMatiere, false);
  X::CreerCategorie(noeud, u"Contenu", 16, -1, ba::StrMatiereNumero(c->NumeroMatiere, false));
  for (const Cardinal p : ProfesseursDuCours(ACours))
    if (AGenre != kProfesseur || p != ARessource) X::CreerCategorie(noeud, u"Contenu", 3, -1, StrNomProfesseur(p));
  if (AGenre != kClasse || c->NumeroClasse != ARessource)
    X::CreerCategorie(noeud, u"Contenu", 1, -1, Libelle(LiaisonXml(TypeLiaisonXml::Classe), c->NumeroClasse));
  X::CreerCategorie(noeud, u"Contenu", 2, -1, Libelle(LiaisonXml(TypeLiaisonXml::Groupe), c->NumeroGroupe));
  X::CreerCategorie(noeud, u"Contenu", 17, -1, String(c->LibelleSalle));
  return noeud;
}

void AjouterCoursGrilleEleve(const TContexteAppel& AContexte, TNoeudXml APere, Cardinal ACours, Integer ASemaine,
                             Cardinal AEleve) {
  const TNoeudXml n = AjouterCoursGrille(AContexte, APere, ACours, ASemaine, kEleve, AEleve);
  if (n.EstNul()) return;
  const Cardinal entree = EntreeDuCours(AContexte.Base, ACours, ASemaine);
  X::CreerBoolean(
      n, u"AvecCahierDeTextes",
      PublierCahierDeTextes(AContexte.Base) && entree != 0 && EstLibere(AContexte.Base, entree, ACours, ASemaine));
}

void AjouterCoursGrilleClasse(TNoeudXml APere, Cardinal ACours, Integer ASemaine, Cardinal AClasse,
                              const TPageGrille& APage) {
  TBaseXiVlq& base = APage.Appel.Base;
  const TNoeudXml n = AjouterCoursGrille(APage.Appel, APere, ACours, ASemaine, kClasse, AClasse);
  if (n.EstNul()) return;
  const Cardinal utilisateur = APage.Appel.NumeroUtilisateur;
  if (APage.Appel.Espace != E::Espace_Professeur ||
      APage.Onglet != static_cast<Integer>(O::Onglet_EmploiDuTempsClasse) || !base.XiProfesseur()->Lire(utilisateur))
    return;
  const Cardinal entree = EntreeDuCours(base, ACours, ASemaine);
  X::CreerBoolean(n, u"AvecCahierDeTextes",
                  entree != 0 && ProfesseurPeutConsulterCahierDeTextesDuCours(base, utilisateur, ACours));
  X::CreerBoolean(n, u"AvecCahierDeTextesPublie", entree != 0 && EstLibere(base, entree, ACours, ASemaine));
}

void AjouterCoursGrilleProfesseur(TNoeudXml APere, Cardinal ACours, Integer ASemaine, Cardinal AProfesseur,
                                  const TPageGrille& APage) {
  TBaseXiVlq& base = APage.Appel.Base;
  const E espace = APage.Appel.Espace;
  const TNoeudXml n = AjouterCoursGrille(APage.Appel, APere, ACours, ASemaine, kProfesseur, AProfesseur);
  if (n.EstNul()) return;
  const Cardinal entree = EntreeDuCours(base, ACours, ASemaine);
  if (espace == E::Espace_Professeur) {
    const auto* e = base.XiCahierDeTexte()->Lire(entree);
    X::CreerBoolean(n, u"AvecCahierDeTextes", entree != 0);
    X::CreerBoolean(n, u"AvecCahierDeTextesPublie", entree != 0 && EstLibere(base, entree, ACours, ASemaine));
    X::CreerBoolean(n, u"AvecCahierDeTextesVisa",
                    e && base.ParametresConfiguration()->VerrouillerCDTVises() && e->DateVisa > 0);
  } else if (espace == E::Espace_Academie && ConsultationCDTAutorisee(base, AProfesseur)) {
    X::CreerBoolean(n, u"AvecCahierDeTextes", entree != 0 && EstLibere(base, entree, ACours, ASemaine));
  }
  if (espace == E::Espace_Professeur || espace == E::Mobile_Professeur || espace == E::Espace_Etablissement)
    X::CreerBoolean(n, u"AppelFait", LigneCours(base, ACours)->DomaineAppel.Contient(ASemaine));
}

void AjouterCoursDuDomaine(TNoeudXml APere, const ba::TMappingCoursDomaine& AMapping, Integer AGenre,
                           Cardinal ARessource, const TPageGrille& APage) {
  if (AGenre != kClasse && AGenre != kProfesseur && AGenre != kEleve) Echec("erreur gerne ressource");
  for (const Cardinal cours : AMapping.Cles(false, false)) {
    const TypeDomaine semaines = AMapping.GetValeur(cours);
    for (Integer s = 1; s <= kDerniereSemaineDomaine; ++s) {
      if (!semaines.Contient(s)) continue;
      if (AGenre == kEleve)
        AjouterCoursGrilleEleve(APage.Appel, APere, cours, s, ARessource);
      else if (AGenre == kClasse) AjouterCoursGrilleClasse(APere, cours, s, ARessource, APage);
      else AjouterCoursGrilleProfesseur(APere, cours, s, ARessource, APage);
    }
  }
}

// The course-to-weeks mapping of the resource over the annual places,
// cancelled courses included.
bool MappingDeRessource(Integer AGenre, Cardinal ARessource, Cardinal ADebut, Cardinal AFin,
                        ba::TMappingCoursDomaine& AMapping) {
  switch (AGenre) {
    case kClasse:
      ba::TCours::GetListeArticleDomaineDeClasseEtSesGroupesSurLaPeriode(ARessource, ADebut, AFin, true, AMapping);
      return true;
    case kProfesseur:
      ba::TCours::GetListeArticleDomaineDeProfesseurSurLaPeriode(ARessource, ADebut, AFin, true, AMapping);
      return true;
    case kEleve:
      ba::TCours::GetListeArticleDomaineDELeveSurLaPeriode(ARessource, ADebut, AFin, true, AMapping);
      return true;
    default: return false;
  }
}

// The "Ressource" of the request: its kind and its row.
void LireRessource(TNoeudXml ARequete, Integer& AGenre, Cardinal& ARessource) {
  if (X::GetGenre(AGenre, ARequete, u"Ressource")) Echec("Erreur deserialisation Ressource");
  ARessource = 0;
  switch (AGenre) {
    case kClasse:
      if (TXmlDonneesClasse::GetNumeroNoeud(ARessource, ARequete, u"Ressource") || ARessource == 0)
        Echec("Erreur deserialisation Classe");
      return;
    case kProfesseur:
      if (TXmlDonneesProfesseur::GetNumeroNoeud(ARessource, ARequete, u"Ressource") || ARessource == 0)
        Echec("Erreur deserialisation Ressource");
      return;
    case kEleve:
      if (TXmlDonneesEleve::GetNumeroNoeud(ARessource, ARequete, u"Ressource") || ARessource == 0)
        Echec("Erreur deserialisation Ressource");
      return;
    default: Echec("Erreur deserialisation genre Ressource");
  }
}

// The teacher has an absence over the course's places in that week.
bool ProfesseurAbsentPendantLeCours(TBaseXiVlq& ABase, Cardinal AProfesseur, const TypeCours& ACours,
                                    Integer ASemaine) {
  const Cardinal debut = ABase.RequetesPlaces()->PlaceZkTEnPlaceAnnuelle(ACours.Place, static_cast<Cardinal>(ASemaine));
  const Cardinal fin = debut + std::max<Cardinal>(ACours.Duree, 1) - 1;
  auto* absences = ABase.XiAbsenceRessource();
  for (const Cardinal a : absences->NumerosArticlesDeProfesseurNumero(AProfesseur)) {
    const auto* r = absences->Lire(a);
    if (r && r->PlaceDebut <= fin && r->PlaceFin >= debut) return true;
  }
  return false;
}

void AjouterFicheCours(TBaseXiVlq& ABase, TNoeudXml APere, Cardinal ACours, Integer ASemaine,
                       TypeGenreRessource APublic) {
  const TypeCours* c = LigneCours(ABase, ACours);
  if (!c) return;
  const Integer statut = static_cast<Integer>(ba::CoursNumeroEstAnnuleSurLaSemaine(ACours, ASemaine));
  const TNoeudXml noeud = X::CreerCategorie(APere, u"Cours", statut, c->Ident);
  if (statut != 0) X::CreerString(noeud, u"Statut", ba::StrEtatCoursSurSemaine(ACours, ASemaine, APublic));
  CreerCouleurs(ABase, noeud, c->NumeroMatiere, false);
  X::CreerString(noeud, u"HeureDebut", StrHeurePlace(c->Place, false));
  X::CreerString(noeud, u"HeureFin", StrHeurePlace(c->Place + c->Duree, true));
  X::CreerDateTime(noeud, u"Date", DateDuCours(ABase, *c, ASemaine, false), false);
  for (const Cardinal p : ProfesseursDuCours(ACours)) {
    const bool absent = statut == static_cast<Integer>(TypeStatutCours::CoursAnnule) &&
                        ProfesseurAbsentPendantLeCours(ABase, p, *c, ASemaine);
    TXmlDonneesProfesseur::CreerNoeud(noeud, u"Professeur", p, absent ? 1 : 0);
  }
  TXmlDonneesMatiere::CreerNoeud(noeud, u"Matiere", c->NumeroMatiere);
  if (c->NumeroClasse) TXmlDonneesClasse::CreerNoeud(noeud, u"Classe", c->NumeroClasse);
  if (c->NumeroGroupe) TXmlDonneesGroupe::CreerNoeud(noeud, u"Groupe", c->NumeroGroupe);
  X::CreerCategorie(noeud, u"Salle", -1, -1, String(c->LibelleSalle));
}

void AjouterCoursRemplacement(TBaseXiVlq& ABase, TNoeudXml APere, Cardinal ACours, Integer ASemaine,
                              TNoeudXml& ANoeud) {
  const TypeCours* c = LigneCours(ABase, ACours);
  ANoeud = {};
  if (!c) return;
  ANoeud = X::CreerCategorie(APere, u"Cours", static_cast<Integer>(c->StatutCours), c->Ident);
  X::CreerString(ANoeud, u"Matiere", ba::StrMatiereNumero(c->NumeroMatiere, false));
  for (const Cardinal p : ProfesseursDuCours(ACours)) X::CreerString(ANoeud, u"Professeur", StrNomProfesseur(p));
  X::CreerDateTime(ANoeud, u"Date", DateDuCours(ABase, *c, ASemaine, false), false);
  X::CreerString(ANoeud, u"HeureDebut", StrHeurePlace(c->Place, false));
  X::CreerString(ANoeud, u"HeureFin", StrHeurePlace(c->Place + c->Duree, true));
  X::CreerString(ANoeud, u"Duree", StrDureePlaces(c->Duree));
}

// ---- diary

// Whether the entry is shown to that reader, and whether it is locked. In
// the inspectors' space the context's teacher must allow it.
bool EntreeMontree(const TContexteAppel& AContexte, Cardinal AEntree, Cardinal ACours, Integer ASemaine, bool AVisible,
                   E AGenreEspace, bool* AVerrou) {
  TBaseXiVlq& base = AContexte.Base;
  const sl::TypeCahierDeTexte* e = base.XiCahierDeTexte()->Lire(AEntree);
  if (AVerrou) *AVerrou = false;
  if (!e || !AVisible) return false;
  if (AGenreEspace == E::Espace_Professeur) {
    if (AVerrou) *AVerrou = base.ParametresConfiguration()->VerrouillerCDTVises() && e->DateVisa > 0;
    return true;
  }
  if (AGenreEspace == E::Espace_Academie && !ConsultationCDTAutorisee(base, AContexte.Professeur)) return false;
  return EstLibere(base, AEntree, ACours, ASemaine);
}

bool EleveDansLaListe(Cardinal ATaf, Cardinal AEleve) {
  const auto eleves = bp::TTravailAFaire::GetListeElevesAssignee(ATaf);
  return eleves.empty() || std::find(eleves.begin(), eleves.end(), AEleve) != eleves.end();
}

TNoeudXml CreerNoeudTaf(TNoeudXml APere, const sl::TypeTravailAFaire& ATaf) {
  return X::CreerCategorie(APere, u"TravailAFaire", static_cast<Integer>(ATaf.GenreTAF), ATaf.Ident, ATaf.Libelle);
}

void PiecesJointesDuTaf(TNoeudXml ANoeud, const TContexteAppel& AContexte, Cardinal ATaf) {
  for (const Cardinal d : bp::TRelationDocumentJointTAF::GetListeDocumentJointDeTravailAFaire(ATaf))
    THttpDonneesEmploiDuTemps::AjouterPieceJointe(ANoeud, AContexte, d);
}

void AjouterTravailAFaireDuCahier(TNoeudXml APere, const TContexteAppel& AContexte,
                                  const TEtatDonneesEmploiDuTemps& AEtat, Cardinal ATaf, Cardinal AEleve) {
  TBaseXiVlq& base = AContexte.Base;
  const sl::TypeTravailAFaire* t = base.XiTravailAFaire()->Lire(ATaf);
  if (!t) return;
  if (AEtat.DansPageCahier && AEtat.GenreRessourceCahier != kGroupe &&
      AEtat.GenreEspaceCahier != E::Espace_Professeur &&
      !bp::TTravailAFaire::AuMoinsUnEleveDeLaClasseATaf(base.XiClasse()->NumArticleCourant, ATaf))
    return;
  if (AEleve && !EleveDansLaListe(ATaf, AEleve)) return;
  const TNoeudXml n = CreerNoeudTaf(APere, *t);
  X::CreerDateTime(n, u"Date", t->Date, false);
  for (const Cardinal e : bp::TTravailAFaire::GetListeElevesAssignee(ATaf))
    TXmlDonneesEleve::CreerNoeud(n, u"Eleve", e);
  PiecesJointesDuTaf(n, AContexte, ATaf);
}

// An entry with something in it for that reader.
bool CahierDeTextesAContenu(const TContexteAppel& AContexte, Cardinal ACours, Integer ASemaine, E AGenreEspace) {
  TBaseXiVlq& base = AContexte.Base;
  const Cardinal entree = EntreeDuCours(base, ACours, ASemaine);
  if (!entree || !EntreeMontree(AContexte, entree, ACours, ASemaine, true, AGenreEspace, nullptr)) return false;
  const sl::TypeCahierDeTexte& e = *base.XiCahierDeTexte()->Lire(entree);
  if (!e.Titre.empty() || e.NumeroCategorie != 0 || !e.Contenu.empty() ||
      !bp::TRelationDocumentJointTAF::GetListeDocumentJointDeCahierDeTexte(entree, true).empty())
    return true;
  if (AGenreEspace != E::Espace_Professeur && AGenreEspace != E::Espace_Academie) return false;
  for (const Cardinal t : bp::TTravailAFaire::GetListeArticlesDeCahierDeTexte(entree)) {
    const auto* r = base.XiTravailAFaire()->Lire(t);
    if (r && r->GenreTAF != sl::TypeGenreTravailAFaire::G0_Tous) return true;
  }
  return false;
}

// The day of the entry's course in the first week of its weeks.
TDateTime DonneLe(TBaseXiVlq& ABase, const sl::TypeCahierDeTexte& AEntree) {
  const TypeCours* c = LigneCours(ABase, AEntree.NumeroCours);
  if (!c) return 0;
  return DateDuCours(ABase, *c, core::TMethodesDomaine::ChercherLaPremiereSemaine(AEntree.Domaine), false);
}

// The homework of a list (class or student): APourClasse 0 for a student's.
void AjouterTravailAFaireListe(TNoeudXml AListe, const TContexteAppel& AContexte, Cardinal ATaf, Cardinal AClasse,
                               bool AAvecGroupe) {
  TBaseXiVlq& base = AContexte.Base;
  const sl::TypeTravailAFaire* t = base.XiTravailAFaire()->Lire(ATaf);
  const sl::TypeCahierDeTexte* e = t ? base.XiCahierDeTexte()->Lire(t->NumeroCahierDeTexte) : nullptr;
  const TypeCours* c = e ? LigneCours(base, e->NumeroCours) : nullptr;
  if (!c) return;
  if (AAvecGroupe) {
    bool pourLaClasse = c->NumeroClasse == AClasse;
    if (!pourLaClasse && c->NumeroGroupe) {
      const auto groupes = base.RequetesGroupe()->NumerosGroupesDeClasseNumero(AClasse);
      pourLaClasse = std::find(groupes.begin(), groupes.end(), c->NumeroGroupe) != groupes.end();
    }
    if (!pourLaClasse) return;
  }
  const TNoeudXml n = CreerNoeudTaf(AListe, *t);
  TXmlDonneesMatiere::CreerNoeud(n, u"Matiere", c->NumeroMatiere);
  X::CreerCardinal(n, u"Ordre", static_cast<Cardinal>(std::floor(t->Date)));
  if (AAvecGroupe && c->NumeroGroupe) TXmlDonneesGroupe::CreerNoeud(n, u"Groupe", c->NumeroGroupe);
  X::CreerDateTime(n, u"PourLe", t->Date, false);
  X::CreerDateTime(n, u"DonneLe", DonneLe(base, *e), false);
  CreerCouleurs(base, n, c->NumeroMatiere, true);
  PiecesJointesDuTaf(n, AContexte, ATaf);
}

bool TravailAFaireVisiblePourEleve(TBaseXiVlq& ABase, Cardinal ATaf, Cardinal AEleve) {
  const sl::TypeTravailAFaire* t = ABase.XiTravailAFaire()->Lire(ATaf);
  if (!t || !ABase.XiCahierDeTexte()->Lire(t->NumeroCahierDeTexte) ||
      !bp::TCahierDeTexte::EstPublie(t->NumeroCahierDeTexte))
    return false;
  const TypeCours* c = LigneCours(ABase, ABase.XiCahierDeTexte()->Lire(t->NumeroCahierDeTexte)->NumeroCours);
  if (!c || !EleveDansLaListe(ATaf, AEleve)) return false;
  auto* eleves = ABase.RequetesEleve();
  return (c->NumeroClasse && eleves->LEleveNumeroEstDansLaClasseNumeroALaDate(AEleve, c->NumeroClasse, t->Date)) ||
         (c->NumeroGroupe && eleves->LEleveNumeroEstDansLeGroupeNumero(AEleve, c->NumeroGroupe, t->Date));
}

bool ToutLeCahier(TBaseXiVlq& ABase, Cardinal AProfesseur, E AGenreEspace) {
  return AGenreEspace != E::Espace_Academie &&
         ABase.RequetesAutorisation()->LeProfesseurEstAutoriseAConsulterToutLeCahierDeTextesDeSesClasses(AProfesseur);
}

// The courses of the class and its groups (AGenre 1), or of the group (2),
// between the week's dates, the class or group made current; false for
// another kind or a missing row.
template <class F>
bool ParcourirCoursDeLaSemaine(TBaseXiVlq& ABase, Integer AGenre, Cardinal ARessource, Integer ASemaine, F&& AFaire) {
  TDateTime debut = 0, fin = 0;
  DatesDuDomaine(ABase, DomaineSemaine(ASemaine), debut, fin);
  const auto rappel = [&] {
    AFaire(ABase.XiCours()->NumArticleCourant);
    return false;
  };
  if (AGenre == kClasse) {
    if (!ABase.XiClasse()->AccederParNumero(ARessource)) return false;
    ba::ParcourirCoursDeLaClasseEtDeSesGroupes(rappel, debut, fin, false);
    return true;
  }
  if (AGenre == kGroupe) {
    if (!ABase.XiGroupe()->AccederParNumero(ARessource)) return false;
    ba::ParcourirCoursDuGroupeCourantSurLaPeriode(rappel, debut, fin, false);
    return true;
  }
  return false;
}

void AjouterSemainesAvecCahierDeTextes(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte) {
  TBaseXiVlq& base = AContexte.Base;
  const E espace = AContexte.Espace;
  Cardinal professeur = 0;
  TXmlDonneesProfesseur::GetNumeroNoeud(professeur, ARequete, u"Professeur");
  Integer genre = 0;
  X::GetGenre(genre, ARequete, u"Ressource");
  if (genre != kClasse && genre != kGroupe) return;
  Cardinal ressource = 0;
  if (genre == kClasse) TXmlDonneesClasse::GetNumeroNoeud(ressource, ARequete, u"Ressource");
  else TXmlDonneesGroupe::GetNumeroNoeud(ressource, ARequete, u"Ressource");
  const bool tous = ToutLeCahier(base, professeur, espace);
  const TGardeCurseurs garde(base);
  TypeDomaine semaines;
  for (Integer s = 1; s <= kDerniereSemaineAnnee; ++s)
    ParcourirCoursDeLaSemaine(base, genre, ressource, s, [&](Cardinal ACours) {
      if (semaines.Contient(s)) return;
      if (!tous && !ba::LeProfesseurEstDansLeCoursNumero(professeur, ACours)) return;
      if (CahierDeTextesAContenu(AContexte, ACours, s, espace)) semaines.Inclure(s);
    });
  X::CreerDomaine(AReponse, u"Semaine", semaines);
}

// The entries of the request's teacher, read as his.
void PageCahierDeTexteProfesseur(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte,
                                 TEtatDonneesEmploiDuTemps& AEtat) {
  TBaseXiVlq& base = AContexte.Base;
  const E espace = AContexte.Espace;
  Integer onglet = 0;
  X::GetGenre(onglet, ARequete, u"Onglet");
  Cardinal professeur = 0;
  TXmlDonneesProfesseur::GetNumeroNoeud(professeur, ARequete, u"Professeur");
  TypeDomaine domaine;
  X::GetDomaine(domaine, ARequete, u"Domaine");
  Integer genre = 0;
  X::GetGenre(genre, ARequete, u"Ressource");
  const bool tous = ToutLeCahier(base, professeur, espace);
  const bool avecTaf = espace == E::Espace_Academie || onglet == static_cast<Integer>(O::Onglet_CahierDeTexte);
  const TContexteAppel page = AContexte.PourProfesseur(professeur);
  const TPorteeContexte portee(page);
  base.XiProfesseur()->AccederParNumero(professeur);
  const TNoeudXml liste = X::CreerCategorie(AReponse, u"ListeCahierDeTextes", -1, -1);
  AEtat.GenreRessourceCahier = genre;
  if (espace != E::Espace_Professeur && !ConsultationCDTAutorisee(base, professeur)) return;
  Cardinal ressource = 0;
  if (genre == kClasse) TXmlDonneesClasse::GetNumeroNoeud(ressource, ARequete, u"Ressource");
  else if (genre == kGroupe) TXmlDonneesGroupe::GetNumeroNoeud(ressource, ARequete, u"Ressource");
  else return;
  if (domaine.EstVide()) return;
  const Integer premiere = core::TMethodesDomaine::ChercherLaPremiereSemaine(domaine);
  const Integer derniere = core::TMethodesDomaine::ChercherLaDerniereSemaine(domaine);
  for (Integer s = premiere; s <= derniere; ++s)
    ParcourirCoursDeLaSemaine(base, genre, ressource, s, [&](Cardinal ACours) {
      if (!tous && !ba::LeProfesseurEstDansLeCoursNumero(professeur, ACours)) return;
      THttpDonneesEmploiDuTemps::AjouterCahierDeTextes(liste, page, AEtat, ACours, s, avecTaf, true, espace, 0);
    });
}

void PageCahierDeTexteEleve(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte,
                            const TEtatDonneesEmploiDuTemps& AEtat) {
  TBaseXiVlq& base = AContexte.Base;
  Cardinal eleve = 0;
  TXmlDonneesEleve::GetNumeroNoeud(eleve, ARequete, u"Eleve");
  TypeDomaine domaine;
  const bool sansDomaine = X::GetDomaine(domaine, ARequete, u"Domaine");
  TDateTime debut = 0, fin = 0;
  X::GetDateTime(debut, ARequete, u"DateDebut", true);
  X::GetDateTime(fin, ARequete, u"DateFin", true);
  {
    ba::TSauvegardeCurseur garde(base.XiEleve());
    base.XiEleve()->AccederParNumero(eleve);
    const TNoeudXml taf = X::CreerCategorie(AReponse, u"ListeTravauxAFaire", -1, -1);
    const auto items = sansDomaine ? bp::TTravailAFaire::GetListeArticlesSurDates(debut, fin)
                                   : bp::TTravailAFaire::GetListeArticlesSurDomaine(domaine);
    for (const Cardinal t : items)
      if (TravailAFaireVisiblePourEleve(base, t, eleve)) AjouterTravailAFaireListe(taf, AContexte, t, 0, false);
    const TNoeudXml liste = X::CreerCategorie(AReponse, u"ListeCahierDeTextes", -1, -1);
    if (sansDomaine)
      domaine =
          core::TMethodesDomaine::CreerDepuisDates(debut, fin, base.ParametresAnnee()->DateDebutPremiereSemaine());
    if (!domaine.EstVide()) {
      const Integer premiere = core::TMethodesDomaine::ChercherLaPremiereSemaine(domaine);
      const Integer derniere = core::TMethodesDomaine::ChercherLaDerniereSemaine(domaine);
      for (Integer s = premiere; s <= derniere; ++s) {
        TDateTime d = 0, f = 0;
        DatesDuDomaine(base, DomaineSemaine(s), d, f);
        base.XiEleve()->AccederParNumero(eleve);
        ba::ParcourirCoursDeLEleveCourantSurLaPeriode(
            [&] {
              const Cardinal cours = base.XiCours()->NumArticleCourant;
              THttpDonneesEmploiDuTemps::AjouterCahierDeTextes(liste, AContexte, AEtat, cours, s, false, true,
                                                               AContexte.Espace, 0);
              return false;
            },
            d, f, false);
      }
    }
  }
  const TNoeudXml traduction = X::CreerCategorie(AReponse, u"Traduction", -1, -1);
  X::CreerString(traduction, u"PourLe", core::Traduire(u"VlqHttpDonneesPageCahierDeTextePourLe"));
  X::CreerString(traduction, u"AConsulter", core::Traduire(u"VlqHttpDonneesPageCahierDeTexteDoculentsAConsulter"));
}

// ---- the teacher's entry page

// The courses of the same subject, class and group, by place.
std::vector<Cardinal> CoursJumeaux(TBaseXiVlq& ABase, const TypeCours& ACours) {
  const auto liste = ACours.NumeroClasse ? ba::TCours::GetListeArticleDeClasse(ACours.NumeroClasse)
                                         : ba::TCours::GetListeArticleDeGroupe(ACours.NumeroGroupe);
  std::vector<Cardinal> r;
  for (const Cardinal n : liste) {
    const TypeCours* c = LigneCours(ABase, n);
    if (c && c->NumeroMatiere == ACours.NumeroMatiere && c->NumeroClasse == ACours.NumeroClasse &&
        c->NumeroGroupe == ACours.NumeroGroupe)
      r.push_back(n);
  }
  std::sort(r.begin(), r.end(),
            [&](Cardinal a, Cardinal b) { return LigneCours(ABase, a)->Place < LigneCours(ABase, b)->Place; });
  return r;
}

// A lesson: a course of those in a week of its weeks on a day of the year.
struct TLecon {
  Cardinal Cours = 0;
  Integer Semaine = 0;
  TDateTime Jour = 0;
};

// The lessons of the courses from week ADebut to AFin (either way), in time order.
std::vector<TLecon> Lecons(TBaseXiVlq& ABase, const std::vector<Cardinal>& ACours, Integer ADebut, Integer AFin) {
  std::vector<TLecon> r;
  const Integer pas = ADebut <= AFin ? 1 : -1;
  for (Integer s = ADebut; pas > 0 ? s <= AFin : s >= AFin; s += pas) {
    std::vector<TLecon> semaine;
    for (const Cardinal n : ACours) {
      const TypeCours& c = *LigneCours(ABase, n);
      if (!c.DomaineCours.Contient(s)) continue;
      const TDateTime jour = std::floor(DateDuCours(ABase, c, s, false));
      if (jour < std::floor(PremiereDate(ABase)) || jour > std::floor(DerniereDate(ABase))) continue;
      semaine.push_back({n, s, jour});
    }
    if (pas < 0) std::reverse(semaine.begin(), semaine.end());
    r.insert(r.end(), semaine.begin(), semaine.end());
  }
  return r;
}

void AjouterInfosCoursSaisie(TNoeudXml AReponse, const TContexteAppel& AContexte, Cardinal ACours, Integer ASemaine) {
  TBaseXiVlq& base = AContexte.Base;
  const TypeCours* c = LigneCours(base, ACours);
  if (!c || ASemaine < 1) return;
  const TDateTime debut = DateDuCours(base, *c, ASemaine, true);
  X::CreerDateTime(AReponse, u"DateCoursDeb", debut, true);
  X::CreerDateTime(AReponse, u"DateCoursFin", DateHeureFinDeCours(base, ACours, static_cast<Cardinal>(ASemaine)), true);
  if (c->NumeroClasse)
    THttpDonneesListeDeProfesseur::ClassesEtEleves(AReponse, AContexte, c->NumeroClasse, debut, kClasse);
  else if (c->NumeroGroupe)
    THttpDonneesListeDeProfesseur::ClassesEtEleves(AReponse, AContexte, c->NumeroGroupe, debut, kGroupe);
  const TDateTime jour = std::floor(debut);
  const auto jumeaux = CoursJumeaux(base, *c);
  const auto apres = Lecons(base, jumeaux, ASemaine, kDerniereSemaineAnnee);
  const auto avant = Lecons(base, jumeaux, ASemaine, 1);
  TDateTime travail = jour;
  for (const auto& l : apres)
    if (l.Jour > jour) {
      travail = l.Jour;
      break;
    }
  X::CreerDateTime(AReponse, u"DateTravailAFaire", travail, false);
  // The neighbours: after (before) this lesson in time, the same day allowed.
  const auto cle = [&](const TLecon& l) { return std::make_pair(l.Jour, LigneCours(base, l.Cours)->Place); };
  const auto ici = std::make_pair(jour, c->Place);
  const auto ecrire = [&](const char16_t* ANom, const TLecon& l) {
    const TNoeudXml n = X::CreerCategorie(AReponse, ANom, -1, LigneCours(base, l.Cours)->Ident);
    X::CreerCardinal(n, u"NumeroSemaine", static_cast<Cardinal>(l.Semaine));
  };
  for (const auto& l : apres)
    if (cle(l) > ici) {
      ecrire(u"CoursSuivant", l);
      break;
    }
  for (const auto& l : avant)
    if (cle(l) < ici) {
      ecrire(u"CoursPrecedent", l);
      break;
    }
  std::vector<bool> jours(364, false);
  const Cardinal ppj = std::max<Cardinal>(PlacesParJour(base), 1);
  for (const auto& l : apres) {
    const Integer bit = static_cast<Integer>(LigneCours(base, l.Cours)->Place / ppj) + 7 * (l.Semaine - 1);
    if (bit >= 0 && bit < 364) jours[static_cast<size_t>(bit)] = true;
  }
  X::CreerChampsDeBits(AReponse, u"JoursCours", jours);
}

void AjouterTravauxAFairePourLeCours(TNoeudXml AReponse, TBaseXiVlq& ABase, Cardinal ACours, Integer ASemaine) {
  const TypeCours* c = LigneCours(ABase, ACours);
  if (!c) return;
  const TNoeudXml liste = X::CreerCategorie(AReponse, u"ListeTravauxAFaire", -1, -1);
  const TDateTime jour = std::floor(DateDuCours(ABase, *c, ASemaine, false));
  auto* groupes = ABase.RequetesGroupe();
  const auto contient = [](const auto& AListe, Cardinal AValeur) {
    return std::find(AListe.begin(), AListe.end(), AValeur) != AListe.end();
  };
  for (const Cardinal t : bp::TTravailAFaire::GetListeArticlesSurDates(jour, jour)) {
    const auto* taf = ABase.XiTravailAFaire()->Lire(t);
    const auto* e = taf ? ABase.XiCahierDeTexte()->Lire(taf->NumeroCahierDeTexte) : nullptr;
    const TypeCours* autre = e ? LigneCours(ABase, e->NumeroCours) : nullptr;
    if (!autre || autre->NumeroMatiere != c->NumeroMatiere) continue;
    bool meme;
    if (c->NumeroClasse)
      meme = autre->NumeroClasse == c->NumeroClasse ||
             (autre->NumeroGroupe && contient(groupes->NumerosGroupesDeClasseNumero(c->NumeroClasse, jour, jour),
                                              autre->NumeroGroupe));
    else
      meme = autre->NumeroGroupe == c->NumeroGroupe ||
             (autre->NumeroClasse && contient(groupes->NumerosGroupesDeClasseNumero(autre->NumeroClasse, jour, jour),
                                              c->NumeroGroupe));
    if (!meme) continue;
    const TNoeudXml n = CreerNoeudTaf(liste, *taf);
    X::CreerDateTime(n, u"Date", DonneLe(ABase, *e), false);
  }
}

// The file's published address made a secured path of the session; never
// an address that is not secured, so nothing without the composer.
void CreerUrl(TNoeudXml ANoeud, const sl::TypeDocumentJoint& ADocument, Cardinal ASession) {
  String url;
  THttpDivers::GetUrlFichierExterne(Gestionnaire(), ADocument.LienExterne.NumeroFichierExterne, url);
  if (!url.empty() && Composeur()) X::CreerString(ANoeud, u"Url", Composeur()(url, ASession));
}

void AjouterDocumentJointProfesseur(TNoeudXml AListe, const TContexteAppel& AContexte, Cardinal ADocument,
                                    Cardinal ACours, Integer ASemaine) {
  TBaseXiVlq& base = AContexte.Base;
  const sl::TypeDocumentJoint* d = base.XiDocumentJoint()->Lire(ADocument);
  if (!d) return;
  const TNoeudXml n = TXmlDonneesDocumentJoint::CreerNoeud(AListe, u"PieceJointe", ADocument,
                                                           static_cast<Integer>(d->LienExterne.NatureDocument));
  if (d->LienExterne.EstUnFichier()) CreerUrl(n, *d, AContexte.NumeroSession);
  const TypeCours* courant = LigneCours(base, ACours);
  const TDateTime jourCourant = courant && ASemaine > 0 ? std::floor(DateDuCours(base, *courant, ASemaine, false)) : 0;
  bool pourMatiere = false, pourClasse = false;
  std::optional<TDateTime> derniere;
  for (const Cardinal r : bp::TRelationDocumentJointTAF::GetListeArticlesDeDocumentJoint(ADocument)) {
    const auto* rel = base.XiRelationDocumentJointTAF()->Lire(r);
    const auto* e = rel ? base.XiCahierDeTexte()->Lire(rel->NumeroCahierDeTexte) : nullptr;
    const TypeCours* c = e ? LigneCours(base, e->NumeroCours) : nullptr;
    if (!c) continue;
    if (courant) {
      pourMatiere |= c->NumeroMatiere == courant->NumeroMatiere;
      pourClasse |= c->NumeroClasse == courant->NumeroClasse && c->NumeroGroupe == courant->NumeroGroupe;
    }
    const TDateTime jour = std::floor(DonneLe(base, *e));
    if (jour <= jourCourant && jour > PremiereDate(base) && (!derniere || jour > *derniere)) derniere = jour;
  }
  X::CreerBoolean(n, u"PourMatiere", pourMatiere);
  X::CreerBoolean(n, u"PourClasse", pourClasse);
  X::CreerDateTime(n, u"Date", derniere.value_or(PremiereDate(base)), false);
}

}  // namespace

// ---- hooks

void InstallerCheminsSecurises(TComposerCheminSecurise AComposer) { Composeur() = std::move(AComposer); }
void InstallerGestionnaireFichiersPublies(IGestionnaireFichiersPublies* AGestionnaire) {
  Gestionnaire() = AGestionnaire;
}

TColor CouleurTexteContrastee(TColor AFond) {
  // Stored as blue, green, red from the high byte down.
  const Cardinal r = AFond & 0xFF, g = (AFond >> 8) & 0xFF, b = (AFond >> 16) & 0xFF;
  return r * 299 + g * 587 + b * 114 >= 128000 ? 0 : 0xFFFFFF;
}

// ---- timetable pages

void THttpDonneesEmploiDuTemps::Page(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte) {
  TBaseXiVlq& base = AContexte.Base;
  const E espace = AContexte.Espace;
  const TGardeCurseurs garde(base);
  TPageGrille page{AContexte};
  X::GetGenre(page.Onglet, ARequete, u"Onglet");
  TDateTime debut = 0, fin = 0;
  if (!X::GetDateTime(debut, ARequete, u"DateDebut", true)) {
    if (!X::GetDateTime(fin, ARequete, u"DateFin", true)) {
      const TDateTime aujourdhui = std::floor(Maintenant());
      if (aujourdhui >= debut && aujourdhui <= fin)
        X::CreerCardinal(AReponse, u"PlaceCourante", PlaceZktDeDate(base, aujourdhui));
    } else {
      fin = debut;
      X::CreerCardinal(AReponse, u"PlaceCourante", PlaceZktDeDate(base, debut));
    }
  } else {
    Cardinal semaine = 0;
    X::GetCardinal(semaine, ARequete, u"NumeroSemaine");
    DatesDuDomaine(base, DomaineSemaine(static_cast<Integer>(semaine)), debut, fin);
  }
  if (std::floor(debut) < std::floor(PremiereDate(base)) || std::floor(debut) > std::floor(DerniereDate(base))) return;
  const Cardinal placeDebut = AnnuelleDeDate(base, debut),
                 placeFin = AnnuelleDeDate(base, fin) + PlacesParJour(base) - 1;
  Integer genre = 0;
  Cardinal ressource = 0;
  const bool classe = page.Onglet == static_cast<Integer>(O::Onglet_EmploiDuTempsClasse);
  switch (espace) {
    case E::Espace_Professeur:
    case E::Mobile_Professeur:
      if (classe) {
        genre = kClasse;
        TXmlDonneesClasse::GetNumeroNoeud(ressource, ARequete, u"Ressource");
      } else {
        genre = kProfesseur;
        TXmlDonneesVelmare::GetNumeroMembre(ressource, espace, ARequete, u"Membre");
      }
      break;
    case E::Espace_Parent:
    case E::Espace_Eleve:
    case E::Espace_Entreprise:
    case E::Mobile_Eleve:
    case E::Mobile_Parent:
      genre = kEleve;
      TXmlDonneesVelmare::GetNumeroMembre(ressource, espace, ARequete, u"Membre");
      break;
    case E::Espace_Academie:
      genre = kProfesseur;
      TXmlDonneesVelmare::GetNumeroMembre(ressource, espace, ARequete, u"Membre");
      break;
    case E::Espace_Etablissement:
      if (page.Onglet == static_cast<Integer>(O::Onglet_EmploiDuTemps)) {
        genre = kEleve;
        TXmlDonneesEleve::GetNumeroNoeud(ressource, ARequete, u"Ressource");
      } else if (page.Onglet == static_cast<Integer>(O::Onglet_Saisie_Absences)) {
        genre = kProfesseur;
        TXmlDonneesProfesseur::GetNumeroNoeud(ressource, ARequete, u"Ressource");
      }
      break;
    default: break;
  }
  if (genre == 0) return;
  ba::TMappingCoursDomaine mapping;
  MappingDeRessource(genre, ressource, placeDebut, placeFin, mapping);
  AjouterCoursDuDomaine(AReponse, mapping, genre, ressource, page);
}

void THttpDonneesEmploiDuTemps::PageFicheCours(TNoeudXml AReponse, TNoeudXml ARequete,
                                               const TContexteAppel& AContexte) {
  TBaseXiVlq& base = AContexte.Base;
  const E espace = AContexte.Espace;
  const TGardeCurseurs garde(base);
  const bool famille = EstEspaceFamille(espace);
  Integer genre = kEleve;
  Cardinal ressource = 0;
  if (famille)
    TXmlDonneesVelmare::GetNumeroMembre(ressource, espace, ARequete, u"Membre");
  else LireRessource(ARequete, genre, ressource);
  Cardinal cours = 0;
  if (TXmlDonneesProduitTemp::GetNumeroCours(cours, ARequete, u"Cours")) Echec("Erreur deserialisation NumeroCours");
  Cardinal semaine = 0;
  if (X::GetCardinal(semaine, ARequete, u"NumeroSemaine")) Echec("Erreur deserialisation NumeroSemaine");
  Integer onglet = 0;
  if (X::GetGenre(onglet, ARequete, u"Onglet")) Echec("Erreur deserialisation Onglet");
  const Integer s = static_cast<Integer>(semaine);
  if (famille) {
    const auto siens = ba::TCours::GetListeArticleDEleveSurLaSemaine(ressource, s, true);
    if (std::find(siens.begin(), siens.end(), cours) == siens.end()) return;
  }
  const TypeGenreRessource public_ = famille ? TypeGenreRessource::Classe : TypeGenreRessource::Professeur;
  if (const Cardinal remplace = base.XiRelationCoursSubstitut()->NumeroCoursRemplace(cours, DomaineSemaine(s)))
    AjouterFicheCours(base, AReponse, remplace, s, public_);
  AjouterFicheCours(base, AReponse, cours, s, public_);
  bool visible;
  if (espace == E::Espace_Professeur) {
    visible = genre == kProfesseur ||
              (onglet == static_cast<Integer>(O::Onglet_EmploiDuTempsClasse) &&
               ProfesseurPeutConsulterCahierDeTextesDuCours(base, AContexte.NumeroUtilisateur, cours));
  } else if (espace == E::Espace_Academie) {
    visible = ConsultationCDTAutorisee(base, ressource);
  } else if (espace == E::Espace_Etablissement) {
    visible = false;
  } else {
    visible = PublierCahierDeTextes(base);
  }
  // A course sheet is no diary page: no class filter on the homework.
  const TEtatDonneesEmploiDuTemps etat;
  AjouterCahierDeTextes(AReponse, AContexte, etat, cours, s, true, visible, espace, famille ? ressource : 0);
}

void THttpDonneesEmploiDuTemps::PageDomainePresence(TNoeudXml AReponse, TNoeudXml ARequete,
                                                    const TContexteAppel& AContexte) {
  const E espace = AContexte.Espace;
  const TGardeCurseurs garde(AContexte.Base);
  Integer genre = kEleve;
  Cardinal ressource = 0;
  if (espace == E::Espace_Parent || espace == E::Espace_Eleve || espace == E::Espace_Entreprise ||
      espace == E::Mobile_Eleve || espace == E::Mobile_Parent)
    TXmlDonneesVelmare::GetNumeroMembre(ressource, espace, ARequete, u"Membre");
  else
    LireRessource(ARequete, genre, ressource);
  ConstruireDomainePresence(AReponse, AContexte, ressource, genre);
}

void THttpDonneesEmploiDuTemps::ConstruireDomainePresence(TNoeudXml ANoeud, const TContexteAppel& AContexte,
                                                          Cardinal ARessource, Integer AGenre) {
  TBaseXiVlq& base = AContexte.Base;
  const TGardeCurseurs garde(base);
  const Cardinal debut = AnnuelleDeDate(base, PremiereDate(base));
  const Cardinal fin = AnnuelleDeDate(base, DerniereDate(base)) + PlacesParJour(base) - 1;
  ba::TMappingCoursDomaine mapping;
  if (!MappingDeRessource(AGenre, ARessource, debut, fin, mapping)) Echec("Mauvais genre ressource");
  TypeDomaine domaine;
  for (const Cardinal cours : mapping.Cles(false, false))
    domaine = TypeDomaine::DepuisImage(domaine.Image() | mapping.GetValeur(cours).Image());
  X::CreerDomaine(ANoeud, u"Domaine", domaine);
}

void THttpDonneesEmploiDuTemps::PageRemplacements(TNoeudXml AReponse, TNoeudXml ARequete,
                                                  const TContexteAppel& AContexte) {
  TBaseXiVlq& base = AContexte.Base;
  const TGardeCurseurs garde(base);
  Cardinal eleve = 0;
  if (TXmlDonneesEleve::GetNumeroNoeud(eleve, ARequete, u"Eleve")) Echec("Erreur deserialisation eleve");
  Integer affichage = 0;
  if (X::GetGenre(affichage, ARequete, u"Affichage")) Echec("Erreur deserialisation genre affichage");
  TDateTime debut = 0, fin = 0;
  if (affichage != 0) {
    TypeDomaine domaine;
    if (X::GetDomaine(domaine, ARequete, u"Domaine")) Echec("Erreur deserialisation domaine");
    DatesDuDomaine(base, domaine, debut, fin);
  } else {
    Cardinal semaine = 0;
    if (X::GetCardinal(semaine, ARequete, u"NumeroSemaine")) Echec("Erreur deserialisation numero semaine");
    DatesDuDomaine(base, DomaineSemaine(static_cast<Integer>(semaine)), debut, fin);
  }
  const bool nonRemplace = TVlqHttpDivers::GetBooleenPublication(
      base, TVlqHttpDivers::GetOngletPublication(base, static_cast<Cardinal>(O::Onglet_Remplacements)),
      u"AfficherNonRemplace", static_cast<Cardinal>(std::max<Integer>(affichage, 0)));
  ba::TMappingCoursDomaine mapping;
  ba::TCours::GetListeArticleDomaineDELeveSurLaPeriode(
      eleve, AnnuelleDeDate(base, debut), AnnuelleDeDate(base, fin) + PlacesParJour(base) - 1, true, mapping);
  Cardinal remplace = 0, nonAssure = 0;
  for (const Cardinal cours : mapping.Cles(false, false)) {
    const TypeDomaine semaines = mapping.GetValeur(cours);
    for (Integer s = 1; s <= kDerniereSemaineDomaine; ++s) {
      const TypeCours* c = LigneCours(base, cours);
      if (!semaines.Contient(s) || !c ||
          ba::CoursNumeroEstAnnuleSurLaSemaine(cours, s) != TypeStatutCours::CoursAnnule)
        continue;
      const auto profs = ProfesseursDuCours(cours);
      if (std::none_of(profs.begin(), profs.end(),
                       [&](Cardinal p) { return ProfesseurAbsentPendantLeCours(base, p, *c, s); }))
        continue;
      core::TTableauIndices remplacants;
      ba::NumerosCoursSubstitutsDuCoursSurSemaine(cours, s, remplacants);
      const auto liste = remplacants.Items();
      const bool avecRemplacement = std::any_of(liste.begin(), liste.end(), [&](Cardinal r) {
        return ba::CoursNumeroEstAnnuleSurLaSemaine(r, s) == TypeStatutCours::CoursRemplacement;
      });
      if (!nonRemplace && !avecRemplacement) continue;
      TNoeudXml noeud;
      AjouterCoursRemplacement(base, AReponse, cours, s, noeud);
      Cardinal reste = c->Duree;
      for (const Cardinal r : liste) {
        TNoeudXml sous;
        AjouterCoursRemplacement(base, noeud, r, s, sous);
        const TypeCours* rc = LigneCours(base, r);
        if (rc && rc->StatutCours == TypeStatutCours::CoursRemplacement) {
          remplace += rc->Duree;
          reste -= std::min(reste, rc->Duree);
        }
      }
      nonAssure += reste;
      if (nonRemplace) X::CreerString(noeud, u"DureeNonAssuree", StrDureePlaces(reste));
    }
  }
  if (nonRemplace) X::CreerString(AReponse, u"DureeNonAssuree", StrDureePlaces(nonAssure));
  X::CreerString(AReponse, u"DureeRemplacee", StrDureePlaces(remplace));
}

// ---- diary

void THttpDonneesEmploiDuTemps::AjouterPieceJointe(TNoeudXml ANoeud, const TContexteAppel& AContexte,
                                                   Cardinal ADocument) {
  const sl::TypeDocumentJoint* d = AContexte.Base.XiDocumentJoint()->Lire(ADocument);
  if (!d || (!d->LienExterne.EstUneURL() && !d->LienExterne.EstUnFichier())) return;
  const TNoeudXml n = TXmlDonneesDocumentJoint::CreerNoeud(ANoeud, u"PieceJointe", ADocument,
                                                           static_cast<Integer>(d->LienExterne.NatureDocument));
  if (d->LienExterne.EstUnFichier()) CreerUrl(n, *d, AContexte.NumeroSession);
}

void THttpDonneesEmploiDuTemps::AjouterCahierDeTextes(TNoeudXml ANoeud, const TContexteAppel& AContexte,
                                                      const TEtatDonneesEmploiDuTemps& AEtat, Cardinal ACours,
                                                      Integer ASemaine, bool AAvecTAF, bool AVisible,
                                                      TypeGenreEspace AGenreEspace, Cardinal AEleve) {
  TBaseXiVlq& base = AContexte.Base;
  ba::TSauvegardeCurseur gardeCours(base.XiCours());
  ba::TSauvegardeCurseur gardeCahier(base.XiCahierDeTexte());
  const Cardinal entree = EntreeDuCours(base, ACours, ASemaine);
  if (!entree) return;
  bool verrou = false;
  if (!EntreeMontree(AContexte, entree, ACours, ASemaine, AVisible, AGenreEspace, &verrou)) return;
  const sl::TypeCahierDeTexte e = *base.XiCahierDeTexte()->Lire(entree);
  const TypeCours* c = LigneCours(base, ACours);
  const TNoeudXml n = X::CreerCategorie(ANoeud, u"CahierDeTextes", -1, e.Ident, e.Titre);
  X::CreerBoolean(n, u"Verrouille", verrou);
  if (e.DateVisa > 0) X::CreerDateTime(n, u"DateVisa", e.DateVisa, true);
  const auto* categorie = e.NumeroCategorie ? base.XiCategorieCahierDeTexte()->Lire(e.NumeroCategorie) : nullptr;
  X::CreerCategorie(n, u"Categorie", -1, categorie ? categorie->Ident : 0, categorie ? String(categorie->Libelle) : u"");
  X::CreerString(n, u"Descriptif", e.Contenu);
  TXmlDonneesMatiere::CreerNoeud(n, u"Matiere", c->NumeroMatiere);
  CreerCouleurs(base, n, c->NumeroMatiere, true);
  X::CreerDateTime(n, u"Date", DateDuCours(base, *c, ASemaine, true), true);
  if (AGenreEspace == E::Espace_Professeur) X::CreerBoolean(n, u"Publie", e.Publie);
  for (const Cardinal d : bp::TRelationDocumentJointTAF::GetListeDocumentJointDeCahierDeTexte(entree, true))
    AjouterPieceJointe(n, AContexte, d);
  if (!AAvecTAF) return;
  for (const Cardinal t : bp::TTravailAFaire::GetListeArticlesDeCahierDeTexte(entree))
    AjouterTravailAFaireDuCahier(n, AContexte, AEtat, t, AEleve);
}

void THttpDonneesEmploiDuTemps::PageCahierDeTexte(TNoeudXml AReponse, TNoeudXml ARequete,
                                                  const TContexteAppel& AContexte) {
  const E espace = AContexte.Espace;
  const TGardeCurseurs garde(AContexte.Base);
  Integer onglet = 0;
  X::GetGenre(onglet, ARequete, u"Onglet");
  if (espace == E::Espace_Professeur && onglet == static_cast<Integer>(O::Onglet_CahierDeTextesClasse)) {
    TypeDomaine domaine;
    X::GetDomaine(domaine, ARequete, u"Domaine");
    Cardinal classe = 0;
    TXmlDonneesClasse::GetNumeroNoeud(classe, ARequete, u"Ressource");
    const TNoeudXml liste = X::CreerCategorie(AReponse, u"ListeTravauxAFaire", -1, -1);
    for (const Cardinal t : bp::TTravailAFaire::GetListeArticlesSurDomaine(domaine))
      AjouterTravailAFaireListe(liste, AContexte, t, classe, true);
  }
  AjouterSemainesAvecCahierDeTextes(AReponse, ARequete, AContexte);
  TEtatDonneesEmploiDuTemps etat;
  etat.GenreEspaceCahier = espace;
  etat.DansPageCahier = true;
  if (espace == E::Espace_Professeur || espace == E::Espace_Academie)
    PageCahierDeTexteProfesseur(AReponse, ARequete, AContexte, etat);
  else
    PageCahierDeTexteEleve(AReponse, ARequete, AContexte, etat);
}

void THttpDonneesEmploiDuTemps::PageCahierDeTexteDateCours(TNoeudXml AReponse, TNoeudXml ARequete,
                                                           const TContexteAppel& AContexte) {
  const TGardeCurseurs garde(AContexte.Base);
  Cardinal cours = 0, semaine = 0;
  TXmlDonneesProduitTemp::GetNumeroCours(cours, ARequete, u"Cours");
  X::GetCardinal(semaine, ARequete, u"NumeroSemaine");
  const TypeCours* c = LigneCours(AContexte.Base, cours);
  X::CreerDateTime(AReponse, u"DateCoursSuivant",
                   c ? DateDuCours(AContexte.Base, *c, static_cast<Integer>(semaine), false) : 0, false);
}

void THttpDonneesEmploiDuTemps::PageCahierDeTexteCours(TNoeudXml AReponse, TNoeudXml ARequete,
                                                       const TContexteAppel& AContexte) {
  TBaseXiVlq& base = AContexte.Base;
  const TGardeCurseurs garde(base);
  Cardinal cours = 0, semaine = 0;
  TXmlDonneesProduitTemp::GetNumeroCours(cours, ARequete, u"Cours");
  TDateTime date = 0;
  X::GetDateTime(date, ARequete, u"Date", true);
  X::GetCardinal(semaine, ARequete, u"NumeroSemaine");
  TypeDomaine domaine;
  domaine.InclurePlage(1, static_cast<Integer>(semaine));
  const TNoeudXml liste = X::CreerCategorie(AReponse, u"ListeClasse", -1, -1);
  const TypeCours* c = LigneCours(base, cours);
  if (!c) return;
  const auto travauxDeClasse = [&](Cardinal AClasse) {
    const TNoeudXml noeud = TXmlDonneesClasse::CreerNoeud(liste, u"Classe", AClasse);
    const TNoeudXml taf = X::CreerCategorie(noeud, u"ListeTravauxAFaire", -1, -1);
    base.XiClasse()->AccederParNumero(AClasse);
    ba::TMappingCoursDomaine mapping;
    ba::TCours::GetListeArticleDomaineDeClasseEtSesGroupesSurLaPeriode(
        AClasse, AnnuelleDeDate(base, PremiereDate(base)),
        AnnuelleDeDate(base, DerniereDate(base)) + PlacesParJour(base) - 1, true, mapping);
    for (const Cardinal n : mapping.Cles(false, false))
      bp::ParcourirCahiersDeTexteDuCoursSurDomaine(
          [&] {
            const Cardinal entree = base.XiCahierDeTexte()->NumArticleCourant;
            const sl::TypeCahierDeTexte e = *base.XiCahierDeTexte()->Lire(entree);
            const TypeCours* ec = LigneCours(base, e.NumeroCours);
            for (const Cardinal t : bp::TTravailAFaire::GetListeArticlesDeCahierDeTexte(entree)) {
              const auto* r = base.XiTravailAFaire()->Lire(t);
              if (!r || r->Date != date || !bp::TTravailAFaire::AuMoinsUnEleveDeLaClasseATaf(AClasse, t)) continue;
              const TNoeudXml x = CreerNoeudTaf(taf, *r);
              TXmlDonneesMatiere::CreerNoeud(x, u"Matiere", ec ? ec->NumeroMatiere : 0);
              for (const Cardinal p : ProfesseursDuCours(e.NumeroCours))
                TXmlDonneesProfesseur::CreerNoeud(x, u"Professeur", p, -1, StrNomProfesseur(p));
              X::CreerCardinal(x, u"Ordre", static_cast<Cardinal>(std::floor(r->Date)));
              X::CreerDateTime(x, u"PourLe", r->Date, false);
              X::CreerDateTime(x, u"DonneLe", DonneLe(base, e), false);
            }
            return false;
          },
          n, domaine);
  };
  if (c->NumeroGroupe) {
    const TDateTime jour = std::floor(DateDuCours(base, *c, static_cast<Integer>(semaine), false));
    std::vector<Cardinal> classes;
    base.XiGroupe()->AccederParNumero(c->NumeroGroupe);
    ba::ParcourirClassesDesElevesDuGroupe(
        [&] {
          classes.push_back(base.XiClasse()->NumArticleCourant);
          return false;
        },
        jour, jour);
    for (const Cardinal k : classes) travauxDeClasse(k);
  } else if (c->NumeroClasse) {
    travauxDeClasse(c->NumeroClasse);
  }
}

void THttpDonneesEmploiDuTemps::PageSaisieCahierDeTextes_General(TNoeudXml AReponse, TNoeudXml ARequete,
                                                                 const TContexteAppel& AContexte) {
  TBaseXiVlq& base = AContexte.Base;
  const TGardeCurseurs garde(base);
  Cardinal professeur = 0;
  TXmlDonneesProfesseur::GetNumeroNoeud(professeur, ARequete, u"Professeur");
  bool demande = false;
  X::GetBoolean(demande, ARequete, u"DemandeDomainePresence");
  const Cardinal profil = ProfilDuProfesseur(base, professeur);
  const auto* aut = profil ? base.XiAutorisationProfesseur()->Lire(profil) : nullptr;
  X::CreerBoolean(AReponse, u"PublierDocuments", aut && aut->AutInternet.AutCahierDeTexte.JoindreDocument);
  X::CreerBoolean(AReponse, u"PublierUrl", true);
  X::CreerCardinal(AReponse, u"TailleDocuments",
                   aut ? static_cast<Cardinal>(std::max<Integer>(0, aut->AutInternet.AutCahierDeTexte.TailleMaxDocJoint))
                       : 5000);
  ListeCategoriesCahierDeTextes(AReponse, AContexte);
  ListePeriodesDocumentsJoints(AReponse);
  ListeModelesTravailAFaire(AReponse, ARequete, AContexte);
  if (demande) ConstruireDomainePresence(AReponse, AContexte, professeur, kProfesseur);
}

void THttpDonneesEmploiDuTemps::PageSaisieCahierDeTextes(TNoeudXml AReponse, TNoeudXml ARequete,
                                                         const TContexteAppel& AContexte) {
  TBaseXiVlq& base = AContexte.Base;
  const TGardeCurseurs garde(base);
  Cardinal professeur = 0, cours = 0, semaine = 0;
  TXmlDonneesProfesseur::GetNumeroNoeud(professeur, ARequete, u"Professeur");
  TXmlDonneesProduitTemp::GetNumeroCours(cours, ARequete, u"Cours");
  X::GetCardinal(semaine, ARequete, u"NumeroSemaine");
  const Integer s = static_cast<Integer>(semaine);
  {
    const TNoeudXml liste = X::CreerCategorie(AReponse, u"ListeDocumentsJoints", -1, -1);
    base.XiProfesseur()->AccederParNumero(professeur);
    base.XiCours()->AccederParNumero(cours);
    for (const Cardinal d : bp::TDocumentJoint::GetListeArticleDeProfesseur(professeur))
      AjouterDocumentJointProfesseur(liste, AContexte, d, cours, s);
  }
  TEtatDonneesEmploiDuTemps etat;
  etat.GenreEspaceCahier = AContexte.Espace;
  etat.DansPageCahier = true;
  AjouterInfosCoursSaisie(AReponse, AContexte, cours, s);
  AjouterTravauxAFairePourLeCours(AReponse, base, cours, s);
  AjouterCahierDeTextes(AReponse, AContexte, etat, cours, s, true, true, E::Espace_Professeur, 0);
}

// ---- registration

void InscrireProducteursEmploiDuTemps() {
  using T = THttpDonneesEmploiDuTemps;
  InscrirePages({
      {u"PageEmploiDuTemps", &T::Page},
      {u"PageEmploiDuTemps_FicheCours", &T::PageFicheCours},
      {u"PageEmploiDuTemps_DomainePresence", &T::PageDomainePresence},
      {u"PageRemplacements", &T::PageRemplacements},
      {u"PageCahierDeTexte", &T::PageCahierDeTexte},
      {u"PageCahierDeTexteDateCours", &T::PageCahierDeTexteDateCours},
      {u"PageCahierDeTexteCours", &T::PageCahierDeTexteCours},
      {u"PageSaisieCahierDeTextes_General", &T::PageSaisieCahierDeTextes_General},
      {u"PageSaisieCahierDeTextes", &T::PageSaisieCahierDeTextes},
  });
  InstallerPageEmploiDuTemps(&T::Page);
}

}  // namespace web::pages

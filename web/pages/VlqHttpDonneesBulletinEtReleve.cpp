#include "web/pages/VlqHttpDonneesBulletinEtReleve.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "business/assessment/ContextePeriodeNotation.h"
#include "business/assessment/ParcoursVlq.h"
#include "business/assessment/VlqCalcul.h"
#include "business/assessment/VlqHeures.h"
#include "business/assessment/VlqRelationDevoirService.h"
#include "business/assessment/VlqRelationPeriodeNotationClasse.h"
#include "business/assessment/VlqService.h"
#include "business/people/ServiceVlq_CoefficientGeneral.h"
#include "business/people/VlqAbsenceEleve.h"
#include "business/people/VlqDroitsProfesseur.h"
#include "business/people/VlqMention.h"
#include "business/people/VlqRetard.h"
#include "business/people/VlqSanction.h"
#include "business/people/VlqEleve.h"
#include "business/people/VlqMoyenne2.h"
#include "business/people/VlqNoteDEleve.h"
#include "business/people/VlqPeriodeNotation.h"
#include "business/people/VlqPunition.h"
#include "business/people/VlqRelationClasseEleve.h"
#include "core/Calendrier.h"
#include "core/Chaines.h"
#include "core/ChainesRessources.h"
#include "core/Traduction.h"
#include "web/pages/LiaisonsXml.h"
#include "web/pages/VlqHttpDivers.h"
#include "web/pages/VlqHttpDonneesListeServices.h"
#include "web/pages/VlqHttpDonneesResultat.h"
#include "web/pages/XmlDonneesProduitTemp.h"
#include "model/assessment/TableVlq_Appreciation.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_Mention.h"
#include "model/assessment/TableVlq_NoteDEleve.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationDevoirService.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationClasse.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationEleve.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/assessment/TableVlq_SousMatiere.h"
#include "model/assessment/TableVlq_RelationEleveJeuCoefficient.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"
#include "model/schoollife/TableVlq_CommentaireOrientation.h"
#include "model/schoollife/TableVlq_OrientationEleve.h"
#include "model/shared/TableQdr_Orientation.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"
#include "model/shared/Type_EvaluationCompetence.h"
#include "model/params/ParametresVLQ_Impression.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/RequetesVisu_Competence.h"
#include "model/queries/RequetesVisu_Eleve.h"
#include "model/queries/Requetes_Places.h"
#include "model/queries/Requetes_ServiceNotation.h"
#include "model/schoollife/TableVlq_Specialite.h"
#include "model/shared/TableQdr_Matiere.h"
#include "platform/Texte.h"
#include "web/protocol/Objet_SessionutilisateurXML.h"
#include "webserver/JournauxHttp.h"

namespace web::pages {

namespace {

namespace as = business::assessment;
namespace bp = business::people;
namespace ma = model::assessment;
namespace sl = model::schoollife;
namespace mp = model::params;
using as::TContextePeriodeNotation;
using as::TSauvegardeCurseur;
using as::TypeChoixNotation;
using as::TypeGenreNotation;
using as::TypeNote;
using core::Cardinal;
using core::Integer;
using core::String;
using model::queries::TBaseXiVlq;
using model::shared::TypeGenrePeriodeNotation;
using web::protocol::TNoeudXml;
using webserver::TypeGenreEspace;
using X = web::protocol::TXmlDonneesProduit;
using V = TXmlDonneesVelmare;
using L = THttpDonneesListeServices;

const core::TRessourceChaine RS_BulletinNonPublie = core::DeclarerRessourceChaine(
    {core::kModuleProgramme, 61292, u"VlqHttpDonneesBulletinEtReleve_RS_BulletinNonPublie",
     u"Le bulletin n'est pas publi\u00E9 pour cette p\u00E9riode"});
const core::TRessourceChaine RS_ReleveNonPublie = core::DeclarerRessourceChaine(
    {core::kModuleProgramme, 61293, u"VlqHttpDonneesBulletinEtReleve_RS_ReleveNonPublie",
     u"Le relev\u00E9 n'est pas publi\u00E9 pour cette p\u00E9riode"});
const core::TRessourceChaine RS_ConseilNonPublie = core::DeclarerRessourceChaine(
    {core::kModuleProgramme, 61294, u"VlqHttpDonneesBulletinEtReleve_RS_ConseilNonPublie",
     u"Le conseil de classe n'est pas publi\u00E9 pour cette p\u00E9riode"});

[[maybe_unused]] const bool kTextesDeclares = [] {
  const std::pair<const char16_t*, const char16_t*> textes[] = {
      {u"VlqHttpDonneesBulletinEtReleve.BulletinNonPublie", u"Le bulletin sera publi\u00E9 le %s"},
      {u"VlqHttpDonneesBulletinEtReleve.ReleveDeNotesNonPublie", u"Le relev\u00E9 de notes sera publi\u00E9 le %s"},
      {u"VlqHttpDonneesBulletinEtReleve.ConseilDeClasseNonPublie", u"Le conseil de classe sera publi\u00E9 le %s"},
      {u"VlqHttpDonneesBulletinEtReleve.AppreciationClasse", u"Appr\u00E9ciation de la classe"},
      {u"VlqHttpDonneesBulletinEtReleve.AppreciationGenerale", u"Appr\u00E9ciation g\u00E9n\u00E9rale"},
      {u"VlqAffBulletinAppreciationsGeneralesClasse", u"Appr\u00E9ciations g\u00E9n\u00E9rales de la classe"},
      {u"VlqAffBulletinAvisGeneralClasse", u"Avis g\u00E9n\u00E9ral sur la classe"},
      {u"EcnAffBulletinAppA", u"App. A"},
      {u"EcnAffBulletinAppB", u"App. B"},
      {u"EcnAffBulletinAppC", u"App. C"},
      {u"EcnAffApprecationReleveTitreAppreciation", u"Appr\u00E9ciation"},
  };
  for (const auto& [cle, texte] : textes) core::DeclarerTexteParDefaut(cle, texte);
  return true;
}();

// The period the call computes over.
const as::TypePeriodeNotationCalcul& Calcul(const TContexteAppel& APage) {
  return APage.Periode.PeriodeNotationCalculCourante;
}
Cardinal Std(TBaseXiVlq& ABase, TypeGenrePeriodeNotation AGenre) {
  return ABase.XiPeriodeNotation()->GetPeriodeStd(AGenre);
}

bool EstMarque(TypeNote ANote) { return static_cast<core::SmallInt>(ANote) < 0; }
bool EstMobile(TypeGenreEspace AEspace) {
  const auto e = static_cast<Integer>(AEspace);
  return e >= 6 && e <= 9;
}
bool EstProfesseur(TypeGenreEspace AEspace) { return AEspace == TypeGenreEspace::Espace_Professeur; }

// "dd/mm/yy" whatever the locale.
String DateCourte(core::TDateTime ADate) { return core::TMethodesCalendrier::DateAuFormat(ADate, u"dd/mm/yy"); }
String Nombre(Cardinal ANombre) { return platform::U16(std::to_string(ANombre)); }

// The debugging journal of the pages, off until the administration turns
// it on; its lines are made only while it is active. A process object (it
// holds its file), not page state.
class TJournalTraces final : public webserver::TJournalHttpPeriodiqueSimple {
 public:
  TJournalTraces() : TJournalHttpPeriodiqueSimple(u"TracesDebug", u"TracesDebug.txt") { SetActif(false); }
};
webserver::TJournalHttpPeriodiqueSimple& Traces() {
  static TJournalTraces journal;
  return journal;
}
bool TracesActives() { return Traces().GetActif(); }

// ---- the page's record, made per call

enum class TypePage { Bulletin, Releve, Conseil };

struct TypeEtatPage {
  TypePage Page = TypePage::Bulletin;
  TypeGenreEspace Espace = TypeGenreEspace::Espace_Commun;
  Cardinal Eleve = 0, Classe = 0, Periode = 0;
  TypeGenreNotation GenreNotation = TypeGenreNotation::Aucun;
  TypeParametresAffichageMaquette Affichage;
  TypeParametresAffichageService Service;
  // By kind of line (0 main, 1 sub): bit n for option n.
  std::array<unsigned, 2> Options{};
  bool ImprimerAnnotation = false;
  ma::TypeBulletin Bulletin;
  ma::TypeMaquetteReleve Maquette;
};

// ---- settings

Cardinal NombreAppreciationsAffichees(const ma::TypeBulletin& ABulletin) {
  Cardinal n = 0;
  for (const auto& a : ABulletin.Appreciations) n += a.Affiche ? 1 : 0;
  return n;
}

void InitialiserAffichageBulletin(TypeEtatPage& e, const TContexteAppel& APage, bool AConseil) {
  const ma::TypeBulletin& b = e.Bulletin;
  const Cardinal p = Calcul(APage).NumeroPeriodeNotation;
  using P = TypeGenrePeriodeNotation;
  const Cardinal precedentes = THttpDonneesBulletinEtReleve::NombrePeriodesPrecedentes(APage, e.GenreNotation);
  TypeParametresAffichageMaquette a;
  a.AvecVolumeHoraire = b.AfficherVolumeHoraire;
  a.AvecCoefficient = b.AfficherCoefficient;
  a.AvecNombreDevoirs = b.AfficherNombreDevoirs;
  a.AvecMoyenneGenerale = b.AfficherMoyenneGenerale;
  if (AConseil) {
    a.AvecNombrePointsEntre = b.AfficherRepartitionMoyenne_Classe;
    a.AvecMoyenneClasse = true;
    a.AvecMoyenneInfSup = b.AfficherMoyenneSupInf_Classe;
    a.AvecAppreciationClasse = true;
    a.PremierRang = a.DernierRang = 9;
    a.NombreAppreciations = 1;
  } else {
    a.NombreDevoirsSurTotal = true;
    TBaseXiVlq& base = APage.Base;
    a.AvecEvolution =
        b.EvolutionEleve.Affiche && p != 0 &&
        (p == Std(base, P::pnTrimestre2) || p == Std(base, P::pnTrimestre3) || p == Std(base, P::pnSemestre2));
    a.AvecClassementEleve = b.AfficherClassementEleve;
    a.AvecMoyenneAnnuelle =
        b.AfficherMoyenneAnnuelle && p != 0 && (p == Std(base, P::pnTrimestre3) || p == Std(base, P::pnSemestre2));
    a.AvecMoyennePeriode = b.AfficherRappelMoyenne && precedentes > 0;
    a.AvecNombrePointsEleve = b.AfficherNbPointsEleve;
    a.AvecMoyenneEleve = b.AfficherMoyenneEleve;
    a.AvecMoyenneClasse = b.AfficherMoyenneClasse;
    a.AvecMoyenneInfSup = b.AfficherMoyenneInfSup;
    a.AvecAppreciationsProfesseur = true;
    a.PremierRang = 1;
    a.DernierRang = 3;
    a.NombreAppreciations = NombreAppreciationsAffichees(b);
    a.NombreMoyennesPeriodes = b.AfficherRappelMoyenne ? precedentes : 0;
  }
  e.Affichage = a;
}

void InitialiserAffichageReleve(TypeEtatPage& e, const TContexteAppel& APage) {
  const ma::TypeMaquetteReleve& m = e.Maquette;
  const bool mobile = EstMobile(e.Espace);
  const bool annee = Calcul(APage).ChoixNotation == TypeChoixNotation::AnneeComplete;
  TypeParametresAffichageMaquette a;
  a.NombreDevoirsSurTotal = true;
  a.AvecMoyenneAnnuelle = annee && m.AfficheMoyennesAnneeEtPeriode && !mobile;
  a.AvecMoyennePeriode = a.AvecMoyenneAnnuelle;
  a.AvecMoyenneEleve = m.AfficherMoyenneDevoirs && !a.AvecMoyenneAnnuelle && !mobile;
  a.AvecMoyenneClasse = m.AfficherMoyenneClasse;
  a.AvecMoyenneInfSup = !annee && m.AfficheMoyennesInfEtSup && !mobile;
  a.AvecMoyenneGenerale = m.AfficherMoyenneGenerale;
  a.AvecDevoirs = true;
  a.AvecDevoirsCommentaire = m.AfficherCommentaire;
  a.AvecDevoirsDate = m.AfficherDateDevoir;
  a.AvecDevoirsCoefficient = m.AfficherCoefficients;
  a.AvecAppreciationParSousService = m.AfficherAppreciationParSousService && !mobile;
  a.AvecAppreciationReleve = m.AfficherAppreciations && !mobile;
  a.PremierRang = a.DernierRang = 0;
  a.NombreAppreciations = a.AvecAppreciationReleve ? 1 : 0;
  a.NombreMoyennesPeriodes =
      a.AvecMoyennePeriode ? THttpDonneesBulletinEtReleve::NombrePeriodesPrecedentes(APage, e.GenreNotation) : 0;
  e.Affichage = a;
}

void InitialiserOptionsImpressionBulletin(TypeEtatPage& e, TBaseXiVlq& ABase) {
  const mp::TParametresImpression* p = ABase.ParametresImpression();
  const mp::TypeParametresImpressionBulletin o = p ? p->ParamImpBulletin() : mp::TypeParametresImpressionBulletin{};
  for (size_t k = 0; k < 2; ++k) {
    e.Options[k] = 0;
    for (unsigned i = 0; i <= 8; ++i)
      if (o.Imprimer[k].Contient(static_cast<mp::TypeOptionImpressionServiceBulletin>(i))) e.Options[k] |= 1u << i;
  }
  e.ImprimerAnnotation = o.ImprimerAnnotation;
}

void InitialiserOptionsImpressionReleve(TypeEtatPage& e, TBaseXiVlq& ABase) {
  const mp::TParametresImpression* p = ABase.ParametresImpression();
  mp::TypeConfigurationImpressionServiceReleve o;
  if (p) o = p->ParamImpServicesReleve();
  for (size_t k = 0; k < 2; ++k) {
    // The report card has no appraisal option: counted as set.
    e.Options[k] = 1u << 8;
    for (unsigned i = 0; i <= 7; ++i)
      if (o.Imprimer[k].Contient(static_cast<mp::TypeOptionImpressionServiceReleve>(i))) e.Options[k] |= 1u << i;
  }
  e.ImprimerAnnotation = o.ImprimerAnnotation;
}

bool EstLignePrincipale(const ma::TypeService& AService) {
  return AService.GetEstService() && AService.IdentServiceRattachement == 0;
}

void InitialiserAffichageServiceBulletin(TypeEtatPage& e, const ma::TypeService& S) {
  TypeParametresAffichageService a;
  a.OrdreReleve = false;
  a.AvecMoyenneRegroupement = S.AfficherMoyenneRegroupement;
  a.AvecAppreciationParSousService = S.AppreciationParSousService;
  a.AvecMatiere = true;
  a.AvecSousMatiere = S.AfficherSousMatiere;
  a.AvecMoyenneSousMatiere = S.AfficherMoyenneSousMatiere;
  a.AvecMoyennes = EstLignePrincipale(S) || S.AvecMoyenneMatiere;
  a.AvecLibelleEnseignant = S.AfficherProfResponsable;
  a.AvecToutProfSurLigneResponsable = S.AfficherToutProfSurLigneResponsable;
  a.AvecLibelleEnseignantSousMatiere = S.AfficherProfSousMatiere;
  a.AvecLibelleMatiere = true;
  a.AvecLibelleSousMatiere = S.AfficherMatiereSousService;
  e.Service = a;
}

void InitialiserAffichageServiceReleve(TypeEtatPage& e, const ma::TypeService& S) {
  const bool ordre = e.Maquette.AppliquerOrdreMatiereBulletin;
  TypeParametresAffichageService a;
  a.OrdreReleve = !ordre;
  a.AvecMatiere = ordre || S.VisibleDansReleve;
  a.AvecSousMatiere = !ordre || S.AfficherSousMatiere;
  a.AvecMoyenneSousMatiere = true;
  a.AvecMoyennes = true;
  a.AvecLibelleEnseignant = S.AfficherProfResponsable;
  a.AvecToutProfSurLigneResponsable = S.AfficherToutProfSurLigneResponsable;
  a.AvecLibelleEnseignantSousMatiere = true;
  a.AvecLibelleMatiere = true;
  a.AvecLibelleSousMatiere = true;
  e.Service = a;
}

// ---- lines

// The teacher appraisal of a rank for the page's student (rank 9: the class's).
Cardinal AppreciationDeRang(const TypeEtatPage& e, TBaseXiVlq& ABase, Cardinal AService, Cardinal ARang) {
  return ABase.XiAppreciation()->NumeroArticleDEleveClasseServicePeriodeNotationEtRang(
      ARang == 9 ? 0 : e.Eleve, e.Classe, AService, e.Periode, ARang);
}

void CreerAppreciationDeRang(const TypeEtatPage& e, TBaseXiVlq& ABase, TNoeudXml ANoeud, Cardinal AService,
                             Cardinal ARang) {
  const Cardinal n = AppreciationDeRang(e, ABase, AService, ARang);
  const ma::TypeAppreciation* a = n ? ABase.XiAppreciation()->Lire(n) : nullptr;
  if (a)
    TXmlDonneesAppreciation::CreerNoeud(ANoeud, u"Appreciation", n, static_cast<Integer>(ARang), a->Intitule);
  else
    X::CreerCategorie(ANoeud, u"Appreciation", static_cast<Integer>(ARang), -1);
}

bool OptionActive(unsigned AOptions, mp::TypeOptionImpressionServiceBulletin AOption) {
  return (AOptions >> static_cast<unsigned>(AOption)) & 1u;
}

// The current student's link to the assignment met by the walk: its date in
// the period and the student in its service that day.
struct TypeDevoirEleve {
  Cardinal Devoir = 0;
  bool Compte = false;
  bool AvecNote = false;
  TypeNote Note = as::NoteSansValeur;
};

TypeDevoirEleve DevoirDeLEleve(const TContexteAppel& APage, Cardinal AEleve, Cardinal AClasse) {
  TBaseXiVlq& b = APage.Base;
  TypeDevoirEleve r;
  r.Devoir = b.XiDevoir()->NumArticleCourant;
  const ma::TypeDevoir* d = b.XiDevoir()->Lire(r.Devoir);
  if (!d) return r;
  const auto& c = Calcul(APage);
  if (d->DateDevoir < c.DateDebutNotation || d->DateDevoir > c.DateFinNotation) return r;
  const Cardinal service = b.XiRelationDevoirService()->ArticleCourant.NumeroService
                               ? b.XiRelationDevoirService()->ArticleCourant.NumeroService
                               : d->NumeroService;
  const Cardinal classe = AClasse ? AClasse : bp::ClasseDeLEleveEntreLesDates(AEleve, d->DateDevoir, d->DateDevoir);
  if (!b.RequetesServiceNotation()->LEleveEstDansLeServiceALaDate(AEleve, service, classe, d->DateDevoir)) return r;
  r.Compte = true;
  auto* notes = b.XiNoteDEleve();
  TSauvegardeCurseur sauve(notes);
  if (bp::ChercherNoteDEleve(r.Devoir, AEleve)) {
    r.AvecNote = true;
    r.Note = notes->Get(notes->NumArticleCourant).Note;
  }
  return r;
}

bool NoteImprimable(const TypeDevoirEleve& ADevoir, unsigned AOptions) {
  using O = mp::TypeOptionImpressionServiceBulletin;
  if (!ADevoir.AvecNote) return OptionActive(AOptions, O::OISB_AucuneNotation);
  switch (static_cast<core::SmallInt>(ADevoir.Note)) {
    case -3: return OptionActive(AOptions, O::OISB_Absent);
    case -5: return OptionActive(AOptions, O::OISB_NonNote);
    case -4: return OptionActive(AOptions, O::OISB_Dispense);
    case -6: return OptionActive(AOptions, O::OISB_Inapte);
    case -7: return OptionActive(AOptions, O::OISB_NonRendu);
    default: return true;
  }
}

// The coefficient of the current service for the line's kind.
TypeNote CoefficientDuService(const TContexteAppel& APage, Cardinal AService, bool APrincipale) {
  TBaseXiVlq& b = APage.Base;
  if (!APrincipale) return b.RequetesServiceNotation()->CoefficientDuService(Calcul(APage), AService);
  TSauvegardeCurseur<ma::TypeRelationEleveJeuCoefficient> sauve(b.XiRelationEleveJeuCoefficient());
  const Cardinal jeu = bp::JeuCoefficientDeLEleveCourant(Calcul(APage).NumeroPeriodeNotation);
  return bp::CoefficientGeneralDuServiceNumero(AService, jeu, Calcul(APage).NumeroPeriodeNotation);
}

// Walks the assignments of the current service (its sub-subject and
// attached services included) in the calculation period.
template <class F>
void ParcourirDevoirs(F&& AVisiter) {
  as::ParcourirDevoirsDuService([&] { return AVisiter(); }, true, true, false, false, true);
}

bool LigneImprimable(const TypeEtatPage& e, const TContexteAppel& APage, Cardinal AService, bool APrincipale) {
  const unsigned o = e.Options[APrincipale ? 0 : 1];
  using O = mp::TypeOptionImpressionServiceBulletin;
  bool imprimable = false, compte = false;
  ParcourirDevoirs([&] {
    const TypeDevoirEleve d = DevoirDeLEleve(APage, e.Eleve, 0);
    if (!d.Compte) return false;
    compte = true;
    imprimable = d.AvecNote && !EstMarque(d.Note) ? true : NoteImprimable(d, o);
    return imprimable;  // the first printable assignment ends the walk
  });
  if (!(imprimable || (!compte && OptionActive(o, O::OISB_SansDevoir)))) return false;
  if (CoefficientDuService(APage, AService, APrincipale) == 0 && !OptionActive(o, O::OISB_CoeffNul)) return false;
  if (OptionActive(o, O::OISB_SansAppreciation)) return true;
  for (Cardinal r = e.Affichage.PremierRang; r <= e.Affichage.DernierRang; ++r)
    if (AppreciationDeRang(e, APage.Base, AService, r)) return true;
  return false;
}

String NombreDevoirs(const TypeEtatPage& e, const TContexteAppel& APage) {
  Cardinal n = 0, m = 0;
  if (e.Affichage.NombreDevoirsSurTotal) {
    ParcourirDevoirs([&] {
      const TypeDevoirEleve d = DevoirDeLEleve(APage, e.Eleve, e.Classe);
      if (d.Compte && d.AvecNote) {
        ++m;
        if (!EstMarque(d.Note)) ++n;
      }
      return false;
    });
    return m == 0 ? String() : Nombre(n) + u"/" + Nombre(m);
  }
  m = as::NombreDevoirsDuServiceDansLaPeriodeCalcul(true, true);
  return m == 0 ? String() : Nombre(m);
}

bool BooleenDe(TNoeudXml ANoeud, core::StringView ANom) {
  bool v = false;
  return X::GetBoolean(v, ANoeud, ANom) ? false : v;
}

// The average times the coefficient, to the nearest half point.
as::TypeNoteLongue Points(TypeNote AMoyenne, TypeNote ACoefficient) {
  const uint64_t m = (AMoyenne >> 8) * 100u + (AMoyenne & 0xFFu);
  const uint64_t c = (ACoefficient >> 8) * 100u + (ACoefficient & 0xFFu);
  const uint64_t centiemes = (m * c + 50) / 100;
  const uint64_t arrondi = (centiemes + 25) / 50 * 50;
  return static_cast<as::TypeNoteLongue>((arrondi / 100) * 256 + arrondi % 100);
}

void CreerNoeudsDevoirsDuServiceCourant(const TypeEtatPage& e, const TContexteAppel& APage, TNoeudXml AService) {
  TBaseXiVlq& b = APage.Base;
  const auto& calcul = Calcul(APage);
  const bool traces = TracesActives();
  const core::TDateTime aujourdhui = DateDuJour(b, true);
  if (traces) Traces().Indenter();
  ParcourirDevoirs([&] {
    const Cardinal n = b.XiDevoir()->NumArticleCourant;
    const ma::TypeDevoir* d = b.XiDevoir()->Lire(n);
    if (!d) return false;
    if (traces) {
      Traces().Tracer(u"Devoir=" + Nombre(n));
      Traces().Tracer(u"Classe=" + Nombre(e.Classe));
      Traces().Tracer(u"Periode1=" + DateCourte(calcul.DateDebutNotation));
      Traces().Tracer(u"Periode2=" + DateCourte(calcul.DateFinNotation));
    }
    const bool dansPeriode = d->DateDevoir >= calcul.DateDebutNotation && d->DateDevoir <= calcul.DateFinNotation;
    if (traces)
      Traces().Tracer(String(u"DevoirCourantDansPeriodeNotationActive=") + (dansPeriode ? u"true" : u"false"));
    if (!dansPeriode) return false;
    const TypeDevoirEleve de = DevoirDeLEleve(APage, e.Eleve, 0);
    if (traces) {
      Traces().Tracer(String(u"LEleveEstDansLeServiceALaDate=") + (de.Compte ? u"true" : u"false"));
      if (de.Compte)
        Traces().Tracer(String(u"AccederNoteDEleveDuDevoirNumeroPourEleveNumero=") + (de.AvecNote ? u"true" : u"false"));
    }
    if (!de.Compte || !de.AvecNote) return false;
    // Outside the teacher space an assignment shows from its publication
    // date on, in every base.
    if (!EstProfesseur(e.Espace) && d->DatePublication > aujourdhui) return false;
    if (traces) {
      Traces().Tracer(u"----------------");
      Traces().Tracer(u"Cr\u00E9er noeud devoir");
      Traces().Tracer(u"----------------");
    }
    const TNoeudXml devoir = X::CreerCategorie(AService, u"Devoir", -1, b.XiDevoir()->NumeroEnIdent(n), u"",
                                               static_cast<Integer>(std::floor(d->DateDevoir)));
    if (e.Affichage.AvecDevoirsDate) X::CreerString(devoir, u"Date", DateCourte(d->DateDevoir));
    V::CreerNote(devoir, u"Bareme", d->Bareme);
    if (e.Affichage.AvecDevoirsCoefficient) V::CreerNote(devoir, u"Coefficient", d->Coefficient);
    if (e.Affichage.AvecDevoirsCommentaire) X::CreerString(devoir, u"Commentaire", String(d->Commentaire));
    V::CreerNote(devoir, u"Note", de.Note);
    return false;
  });
  if (traces) Traces().Desindenter();
}

// The line of the service table's current service under APere; null when
// it writes none.
TNoeudXml CreerLigneService(TypeEtatPage& e, const TContexteAppel& APage, TNoeudXml APere) {
  TBaseXiVlq& b = APage.Base;
  auto* services = b.XiService();
  const Cardinal n = services->NumArticleCourant;
  const ma::TypeService* article = services->Lire(n);
  if (!article) return {};
  const ma::TypeService s = *article;
  const bool principale = EstLignePrincipale(s);
  const bool imprimable = LigneImprimable(e, APage, n, principale);
  if (!imprimable && !EstProfesseur(e.Espace)) return {};
  auto& a = e.Service;
  if (principale ? !a.AvecMatiere : !(BooleenDe(APere, u"AvecMatiere") && BooleenDe(APere, u"AvecSousMatiere")))
    return {};
  const TNoeudXml noeud = TXmlDonneesService::CreerNoeud(APere, u"Service", n, -1, u"", -1, imprimable);
  if (principale) {
    X::CreerBoolean(noeud, u"AvecMatiere", a.AvecMatiere);
    X::CreerBoolean(noeud, u"AvecSousMatiere", a.AvecSousMatiere);
    X::CreerBoolean(noeud, u"AvecAppreciationParSousService", a.AvecAppreciationParSousService);
    X::CreerBoolean(noeud, u"AvecMoyenneSousMatiere", a.AvecMoyenneSousMatiere);
    X::CreerBoolean(noeud, u"AvecLibelleEnseignantSousMatiere", a.AvecLibelleEnseignantSousMatiere);
    X::CreerBoolean(noeud, u"AvecLibelleSousMatiere", a.AvecLibelleSousMatiere);
    X::CreerBoolean(noeud, u"AvecMoyenneRegroupement", a.AvecMoyenneRegroupement);
    a.AvecLibelleEnseignant = a.AvecLibelleEnseignant || a.AvecToutProfSurLigneResponsable;
  } else {
    a.AvecMoyennes = BooleenDe(APere, u"AvecMoyenneSousMatiere");
    a.AvecLibelleEnseignant = BooleenDe(APere, u"AvecLibelleEnseignantSousMatiere");
    a.AvecLibelleMatiere = BooleenDe(APere, u"AvecLibelleSousMatiere");
  }

  // Only the values the columns ask for.
  const auto& f = e.Affichage;
  TypeNote moyenne = as::NoteSansValeur, moyenneClasse = as::NoteSansValeur;
  Integer rang = 0;
  if (f.AvecMoyenneEleve || f.AvecNombrePointsEleve || f.AvecEvolution)
    moyenne = bp::CalculerMoyennesEleveDuService(n, 0, e.Classe, principale, principale).Nette;
  as::TypeTableauDeNotes repartition;
  as::InitialiserTableauDeNotes(repartition);
  if (f.AvecMoyenneClasse || f.AvecEvolution || f.AvecClassementEleve || f.AvecNombrePointsEntre) {
    const bp::TypeMoyennesEtRang c = bp::CalculerMoyennesClasseDuService(
        n, e.Eleve, principale, principale, f.AvecNombrePointsEntre ? &repartition : nullptr);
    moyenneClasse = c.Moyennes.Nette;
    rang = c.Rang;
  }
  TypeNote annuelle = as::NoteSansValeur;
  as::TypeTableauDeNotes periodes;
  as::InitialiserTableauDeNotes(periodes);
  if (f.AvecMoyenneAnnuelle || f.AvecMoyennePeriode)
    annuelle = bp::CalculerMoyennesAnnuellesEleveDuService(n, 0, e.Classe, &periodes).Nette;
  model::shared::TypeEvolution evolution = model::shared::TypeEvolution::Vide;
  if (f.AvecEvolution && principale)
    evolution = bp::EvolutionDuService(n, e.Classe, moyenne, e.Bulletin.EvolutionEleve, moyenneClasse);

  if (a.AvecLibelleEnseignant) {
    core::TCardinalDynArray professeurs{s.NumeroProfesseur};
    if (principale && s.EstEnCoEnseignement)
      for (const Cardinal p : b.RequetesServiceNotation()->NumerosProfesseurDeService(n, false))
        if (std::find(professeurs.begin(), professeurs.end(), p) == professeurs.end()) professeurs.push_back(p);
    for (const Cardinal p : professeurs)
      if (p) TXmlDonneesProfesseur::CreerNoeud(noeud, u"Professeur", p, -1, StrNomProfesseur(p));
  }
  if (a.AvecLibelleMatiere) {
    if (s.GetEstService()) {
      TXmlDonneesMatiere::CreerNoeud(noeud, u"Matiere", s.NumeroMatiere);
    } else {
      const ma::TypeService* pere = services->Lire(services->GetNumeroPere(s));
      const ma::TypeSousMatiere* sm = b.XiSousMatiere()->Lire(s.NumeroMatiere);
      TXmlDonneesMatiere::CreerNoeud(noeud, u"Matiere", pere ? pere->NumeroMatiere : 0, -1,
                                     sm ? String(sm->Libelle) : String());
    }
  }
  if (a.AvecMoyennes) {
    if (f.AvecVolumeHoraire) {
      const String heures = as::TService::StrVolumeHoraire(n);
      if (!heures.empty()) X::CreerString(noeud, u"VolumeHoraire", heures);
    }
    const TypeNote coefficient = CoefficientDuService(APage, n, principale);
    V::CreerNote(noeud, u"Coefficient", coefficient);
    if (f.AvecNombreDevoirs) X::CreerString(noeud, u"NombreDevoirs", NombreDevoirs(e, APage));
    if (principale && f.AvecEvolution) X::CreerCategorie(noeud, u"Evolution", static_cast<Integer>(evolution), -1);
    if (principale && f.AvecClassementEleve) X::CreerCardinal(noeud, u"ClassementEleve", static_cast<Cardinal>(rang));
    if (principale && f.AvecNombrePointsEleve && !EstMarque(moyenne))
      V::CreerLongNote(noeud, u"NombrePointsEleve", Points(moyenne, coefficient));
    if (f.AvecMoyenneEleve) THttpDonneesResultat::CreerMoyenneEleve(noeud, moyenne, e.ImprimerAnnotation);
    if (f.AvecMoyenneClasse) V::CreerNote(noeud, u"MoyenneClasse", moyenneClasse);
    if (f.AvecMoyenneInfSup) {
      // A service not active in the period has no extremes: both empty.
      bp::TypeNotesExtremes x;
      x.Basses.Nette = x.Hautes.Nette = as::NoteSansValeur;
      if (b.RequetesServiceNotation()->LaPeriodeNotationActiveEstActivePourLeServiceNumero(n, Calcul(APage)))
        x = bp::NotesExtremesDesElevesDuService(e.Classe, principale, principale);
      V::CreerNote(noeud, u"MoyenneInf", x.Basses.Nette);
      V::CreerNote(noeud, u"MoyenneSup", x.Hautes.Nette);
    }
    if (f.AvecMoyenneAnnuelle) V::CreerNote(noeud, u"MoyenneAnnuelle", annuelle);
    if (f.AvecMoyennePeriode)
      for (Cardinal i = 1; i <= f.NombreMoyennesPeriodes; ++i)
        V::CreerNote(noeud, u"MoyennePeriode",
                     i <= periodes.NombreTotalNotes ? periodes.GetNote(static_cast<Integer>(i)) : as::NoteSansValeur);
    if (f.AvecNombrePointsEntre) {
      const TypeNote deux = as::TCalculMoyenne::GetNoteDeuxCinquieme(),
                     trois = as::TCalculMoyenne::GetNoteTroisCinquieme();
      X::CreerCardinal(noeud, u"NombreNotesEntre",
                       static_cast<Cardinal>(as::NombreDeNotesEntre(repartition, 0, deux - 1)));
      X::CreerCardinal(noeud, u"NombreNotesEntre",
                       static_cast<Cardinal>(as::NombreDeNotesEntre(repartition, deux, trois - 1)));
      X::CreerCardinal(noeud, u"NombreNotesEntre",
                       static_cast<Cardinal>(as::NombreDeNotesEntre(repartition, trois,
                                                                    as::TCalculMoyenne::GetBaremeNotation())));
    }
  }
  if (f.AvecDevoirs) CreerNoeudsDevoirsDuServiceCourant(e, APage, noeud);
  if (f.AvecAppreciationsProfesseur)
    for (Cardinal r = std::max<Cardinal>(f.PremierRang, 1); r <= std::min<Cardinal>(f.DernierRang, 3); ++r)
      if (e.Bulletin.Appreciations[r - 1].Affiche) CreerAppreciationDeRang(e, b, noeud, n, r);
  if (f.AvecAppreciationReleve && e.Maquette.AfficherAppreciations)
    for (Cardinal r = f.PremierRang; r <= f.DernierRang; ++r) CreerAppreciationDeRang(e, b, noeud, n, r);
  if (f.AvecAppreciationClasse) CreerAppreciationDeRang(e, b, noeud, n, 9);
  if (!a.OrdreReleve) {
    if (s.NumeroSurMatiere) {
      TSauvegardeCurseur sauve(b.XiSurMatiere());
      b.XiSurMatiere()->AccederParNumero(s.NumeroSurMatiere);
      TXmlDonneesProduitTemp::CreerSurMatiere(noeud, u"SurMatiere", -1, kNumeroCourant, web::protocol::kLibelleCourant, -1);
    }
    X::CreerCardinal(noeud, u"OrdreRegroupement", s.OrdreRegroupement ? s.OrdreRegroupement : 100);
    X::CreerCardinal(noeud, u"OrdreDansRegroupement", s.OrdreDansRegroupement);
  } else {
    X::CreerCardinal(noeud, u"OrdreRegroupement", s.OrdreDansReleve);
    X::CreerCardinal(noeud, u"OrdreDansRegroupement", 0);
  }
  return noeud;
}

// ---- blocks

void CreerParametresAffichage(const TypeEtatPage& e, TNoeudXml ANoeud,
                              const std::vector<ma::TypeBulletin>& ABulletins) {
  const auto& a = e.Affichage;
  const TNoeudXml p = X::CreerCategorie(ANoeud, u"ParametresAffichage", -1, -1);
  const std::pair<const char16_t*, bool> booleens[] = {
      {u"AvecAppreciationParSousService", a.AvecAppreciationParSousService},
      {u"AvecMoyenneGenerale", a.AvecMoyenneGenerale},
      {u"AvecVolumeHoraire", a.AvecVolumeHoraire},
      {u"AvecCoefficient", a.AvecCoefficient},
      {u"AvecNombreDevoirs", a.AvecNombreDevoirs},
      {u"AvecEvolution", a.AvecEvolution},
      {u"AvecClassementEleve", a.AvecClassementEleve},
      {u"AvecNombrePointsEleve", a.AvecNombrePointsEleve},
      {u"AvecNombrePointsEntre", a.AvecNombrePointsEntre},
      {u"AvecMoyenneEleve", a.AvecMoyenneEleve},
      {u"AvecMoyenneClasse", a.AvecMoyenneClasse},
      {u"AvecMoyenneInfSup", a.AvecMoyenneInfSup},
      {u"AvecMoyennePeriode", a.AvecMoyennePeriode},
      {u"AvecMoyenneAnnuelle", a.AvecMoyenneAnnuelle},
  };
  for (const auto& [nom, valeur] : booleens) X::CreerBoolean(p, nom, valeur);
  X::CreerCardinal(p, u"NombreAppreciations", a.NombreAppreciations);
  X::CreerCardinal(p, u"NombreMoyennesPeriodes", a.NombreMoyennesPeriodes);
  X::CreerBoolean(p, u"AvecDevoirsCommentaire", a.AvecDevoirsCommentaire);
  X::CreerBoolean(p, u"AvecDevoirsDate", a.AvecDevoirsDate);
  X::CreerBoolean(p, u"AvecDevoirsCoefficient", a.AvecDevoirsCoefficient);
  if (a.AvecMoyennePeriode) {
    static const char16_t* const kTitres[] = {u"Moy. T1", u"Moy. T2", u"Moy. T3", u"Moy. S1", u"Moy. S2"};
    const size_t debut = e.GenreNotation == TypeGenreNotation::Semestrielle ? 3 : 0;
    for (size_t i = 0; i < a.NombreMoyennesPeriodes && debut + i < std::size(kTitres); ++i)
      X::CreerString(p, u"IntitulePeriode", kTitres[debut + i]);
  }
  if (a.AvecAppreciationsProfesseur) {
    const auto titres = THttpDonneesBulletinEtReleve::TitresAppreciationsProfesseurs(ABulletins, true);
    for (Integer r = 1; r <= 3; ++r)
      if (titres[r - 1] != u"aucune") X::CreerCategorie(p, u"IntituleAppreciation", r, -1, titres[r - 1]);
  }
  if (a.AvecAppreciationClasse)
    X::CreerCategorie(p, u"IntituleAppreciation", 9, -1, core::Traduire(u"VlqAffBulletinAppreciationsGeneralesClasse"));
}

// The service lines of the page's class: the student's services over the
// period through the walker, each written by the page's line writer.
void CreerListeServices(TypeEtatPage& e, const TContexteAppel& APage, TNoeudXml AReponse) {
  TBaseXiVlq& b = APage.Base;
  auto* services = b.XiService();
  const TNoeudXml liste = X::CreerCategorie(AReponse, u"ListeServices", -1, -1);
  core::TCardinalDynArray numeros;
  as::ParcourirServicesDeLEleveCourant(
      [&] {
        numeros.push_back(services->NumArticleCourant);
        return false;
      },
      true, Calcul(APage).DateDebutNotation, Calcul(APage).DateFinNotation);
  const auto ecrire = [&](TNoeudXml APere) -> TNoeudXml {
    const ma::TypeService* s = services->Lire(services->NumArticleCourant);
    if (!s || s->NumeroClasse != e.Classe) return {};
    if (e.Page == TypePage::Releve)
      InitialiserAffichageServiceReleve(e, *s);
    else
      InitialiserAffichageServiceBulletin(e, *s);
    return CreerLigneService(e, APage, APere);
  };
  TSauvegardeCurseur sauve(services);
  L::TypeContexteParcours parcours;
  parcours.GenreNotation = e.GenreNotation;
  parcours.Periode = Calcul(APage).NumeroPeriodeNotation;
  parcours.Choix = Calcul(APage).ChoixNotation;
  for (const Cardinal n : numeros) {
    services->AccederParNumero(n);
    L::ParcourirService(liste, APage, parcours, ecrire);
  }
}

void CreerAbsences(const TypeEtatPage& e, const TContexteAppel& APage, TNoeudXml AReponse,
                   const std::array<bool, 6>& ADrapeaux) {
  TBaseXiVlq& b = APage.Base;
  if (std::none_of(ADrapeaux.begin(), ADrapeaux.end(), [](bool d) { return d; })) return;
  const auto& calcul = Calcul(APage);
  core::TDateTime debut = calcul.DateDebutNotation, fin = calcul.DateFinNotation;
  if (calcul.NumeroPeriodeNotation != 0)
    bp::DatesPeriodeNotationDeClasse(calcul.NumeroPeriodeNotation, e.Classe, debut, fin);
  if (debut <= 0 || fin <= 0) return;
  const TNoeudXml n = X::CreerCategorie(AReponse, u"ListeAbsences", -1, -1);
  const Cardinal absences = bp::TAbsence::NombreDAbsencesDeLEleveSurLaPeriode(e.Eleve, debut, fin);
  if (ADrapeaux[0]) X::CreerCardinal(n, u"NombreAbsences", absences);
  if (ADrapeaux[1]) {
    Cardinal recevables = 0;
    for (const Cardinal a : bp::TAbsence::ListeAbsencesDEleve(e.Eleve, debut, fin))
      if (const auto* r = b.XiAbsenceEleve()->Lire(a)) recevables += r->MotifRecevable ? 1 : 0;
    X::CreerCardinal(n, u"NombreAbsencesInjustifiees", absences > recevables ? absences - recevables : 0);
  }
  // The end date counts whole: up to the last moment of its day, or to the
  // last place before the day after it.
  const core::TDateTime finDuJour = std::floor(fin) + 1 - 1.0 / 86400000.0;
  TSauvegardeCurseur sauve(b.XiEleve());
  b.XiEleve()->AccederParNumero(e.Eleve);
  if (ADrapeaux[2]) {
    const auto place = [&](core::TDateTime AJour) {
      return static_cast<Cardinal>(std::max<Integer>(0, b.RequetesPlaces()->DateEnPlaceAnnuelle(std::floor(AJour))));
    };
    const Cardinal w1 = place(debut), lendemain = place(fin + 1);
    const Cardinal w2 = lendemain > w1 ? lendemain - 1 : w1;
    X::CreerString(n, u"DureeCoursManques",
                   as::StrDureeEnPlaces(static_cast<Integer>(bp::SommePlacesCoursEleveCourant(w1, w2))));
  }
  if (ADrapeaux[3]) X::CreerCardinal(n, u"NombreRetards", bp::TRetard::NombreDeRetardDEleveSurLaPeriode(e.Eleve, debut, fin));
  if (ADrapeaux[4]) X::CreerCardinal(n, u"NombrePunitions", bp::NombrePunitionsDeLEleveCourantEntreLesDates(debut, finDuJour));
  if (ADrapeaux[5]) X::CreerCardinal(n, u"NombreSanctions", bp::NombreSanctionsDeLEleveCourantEntreLesDates(debut, finDuJour));
}

void CreerGeneralBulletin(const TypeEtatPage& e, const TContexteAppel& APage, TNoeudXml AReponse) {
  TBaseXiVlq& b = APage.Base;
  const auto& f = e.Affichage;
  if (!f.AvecMoyenneGenerale) return;
  const TNoeudXml g = X::CreerCategorie(AReponse, u"General", -1, -1);
  const TypeNote moyenne = THttpDonneesResultat::MoyenneGeneraleEleve(b, e.Eleve, e.Classe);
  const bp::TypeMoyennesEtRang classe = bp::CalculerMoyennesGeneralesClasse(e.Classe, 0, e.Eleve, false);
  as::TypeTableauDeNotes periodes;
  as::InitialiserTableauDeNotes(periodes);
  TypeNote annuelle = as::NoteSansValeur;
  if (f.AvecMoyenneAnnuelle || f.AvecMoyennePeriode || f.AvecEvolution) {
    TSauvegardeCurseur sauve(b.XiEleve());
    b.XiEleve()->AccederParNumero(e.Eleve);
    annuelle = bp::CalculerMoyennesGeneralesAnnuellesEleve(0, e.Classe, &periodes).Nette;
  }
  if (f.AvecClassementEleve) X::CreerCardinal(g, u"ClassementEleve", static_cast<Cardinal>(classe.Rang));
  if (f.AvecEvolution) {
    using P = TypeGenrePeriodeNotation;
    const Cardinal p = Calcul(APage).NumeroPeriodeNotation;
    const Integer rang = p == Std(b, P::pnTrimestre2) || p == Std(b, P::pnSemestre2) ? 1 : 2;
    const TypeNote precedente =
        static_cast<Integer>(periodes.NombreTotalNotes) >= rang ? periodes.GetNote(rang) : as::NoteSansValeur;
    TSauvegardeCurseur sauve(b.XiEleve());
    b.XiEleve()->AccederParNumero(e.Eleve);
    X::CreerCategorie(g, u"Evolution",
                      static_cast<Integer>(bp::EvolutionMoyenneGenerale(e.Classe, moyenne, precedente,
                                                                        classe.Moyennes.Nette,
                                                                        e.Bulletin.EvolutionEleve.GenreEvolution)),
                      -1);
  }
  if (f.AvecMoyenneAnnuelle) V::CreerNote(g, u"MoyenneAnnuelle", annuelle);
  if (f.AvecMoyennePeriode)
    for (Cardinal i = 1; i <= f.NombreMoyennesPeriodes; ++i)
      V::CreerNote(g, u"MoyennePeriode",
                   i <= periodes.NombreTotalNotes ? periodes.GetNote(static_cast<Integer>(i)) : as::NoteSansValeur);
  if (f.AvecMoyenneEleve) V::CreerNote(g, u"MoyenneEleve", moyenne);
  if (f.AvecMoyenneClasse) V::CreerNote(g, u"MoyenneClasse", classe.Moyennes.Nette);
}

// ---- the common preparation and the publication

struct TypeDemande {
  Cardinal Professeur = 0, Eleve = 0, Classe = 0, Periode = 0;
  Integer Choix = 0;
  bool AvecPeriode = false;
};

TypeDemande LireDemande(TNoeudXml ARequete) {
  TypeDemande d;
  (void)TXmlDonneesProfesseur::GetNumeroNoeud(d.Professeur, ARequete, u"Professeur");
  (void)TXmlDonneesEleve::GetNumeroNoeud(d.Eleve, ARequete, u"Eleve");
  (void)TXmlDonneesClasse::GetNumeroNoeud(d.Classe, ARequete, u"Classe");
  d.AvecPeriode = !X::GetCategorie(ARequete, u"Periode").EstNul();
  (void)TXmlDonneesPeriodeNotation::GetNumeroNoeud(d.Periode, ARequete, u"Periode");
  (void)X::GetGenre(d.Choix, ARequete, u"Periode");
  return d;
}

bool PeriodeValide(TBaseXiVlq& ABase, const TypeDemande& ADemande) {
  return ADemande.Periode != 0 && ABase.XiPeriodeNotation()->Lire(ADemande.Periode) &&
         (ADemande.Choix == static_cast<Integer>(TypeChoixNotation::NotationParDefaut) ||
          ADemande.Choix == static_cast<Integer>(TypeChoixNotation::ParPeriode));
}

// Outside the teacher space: the last class of the period in which the
// student has a general average.
Cardinal ClasseDeLaPeriode(const TContexteAppel& APage, Cardinal AEleve, Cardinal AClasse) {
  Cardinal r = AClasse;
  for (const Cardinal c : bp::TRelationClasseEleve::ListeDesClassesDeLEleveNumeroSansDoublon(
           AEleve, Calcul(APage).DateDebutNotation, Calcul(APage).DateFinNotation)) {
    const TypeNote m = THttpDonneesResultat::MoyenneGeneraleEleve(APage.Base, AEleve, c);
    if (m != as::NoteVide && m != as::NoteSansValeur) r = c;
  }
  return r;
}

// True when the page is shown; otherwise writes the "Message".
bool Publie(const TypeEtatPage& e, TBaseXiVlq& ABase, TNoeudXml AReponse) {
  if (EstProfesseur(e.Espace)) return true;
  auto* relations = ABase.XiRelationPeriodeNotationClasse();
  const ma::TypeRelationPeriodeNotationClasse* r =
      relations->Lire(relations->NumeroArticleDeClasseEtPeriodeNotation(e.Classe, e.Periode));
  if (!r) return true;
  const bool releve = e.Page == TypePage::Releve;
  const bool publie = releve ? r->RelevePublie : r->BulletinPublie;
  const core::TDateTime date = releve ? r->DatePublicationReleve : r->DatePublicationBulletin;
  if (publie && DateDuJour(ABase, true) >= std::floor(date)) return true;
  if (publie) {
    const char16_t* cle = e.Page == TypePage::Bulletin ? u"VlqHttpDonneesBulletinEtReleve.BulletinNonPublie"
                          : releve                     ? u"VlqHttpDonneesBulletinEtReleve.ReleveDeNotesNonPublie"
                                                       : u"VlqHttpDonneesBulletinEtReleve.ConseilDeClasseNonPublie";
    X::CreerString(AReponse, u"Message", core::FormaterTexte(core::Traduire(cle), {DateCourte(date)}));
  } else {
    const auto& rs = e.Page == TypePage::Bulletin ? RS_BulletinNonPublie : releve ? RS_ReleveNonPublie : RS_ConseilNonPublie;
    X::CreerString(AReponse, u"Message", core::LoadResStringModifiee(rs));
  }
  return false;
}

// The bulletin layout of the class for the period, the standard one when
// the class has none.
Cardinal BulletinDeLaClasse(TBaseXiVlq& ABase, Cardinal AClasse, Cardinal APeriode) {
  auto* bulletins = ABase.XiBulletin();
  const Cardinal n = as::NumeroBulletinDeLaPeriodeEtDeLaClasseNumero(AClasse, APeriode);
  return bulletins->Lire(n) ? n : bulletins->NumeroStandard();
}

// The page's preparation, its lines and its blocks; AEcrireBlocs(etat,
// page, demande) writes what follows the lines. The report card computes
// for the request's teacher, the bulletin and the council for the teacher
// in force; all over the request's period.
template <class F>
void Page(TypePage AGenre, TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte, F&& AEcrireBlocs) {
  TBaseXiVlq& b = AContexte.Base;
  const TypeGenreEspace AEspace = AContexte.Espace;
  const TypeDemande d = LireDemande(ARequete);
  if (!d.AvecPeriode) return;
  if ((AGenre != TypePage::Releve || !EstProfesseur(AEspace)) && !PeriodeValide(b, d)) return;
  TSauvegardeCurseur sauvePeriodes(b.XiPeriodeNotation());
  TSauvegardeCurseur sauveEleves(b.XiEleve());
  TSauvegardeCurseur sauveClasses(b.XiClasse());
  TSauvegardeCurseur sauveMaquettes(b.XiMaquetteReleve());
  TSauvegardeCurseur sauveBulletins(b.XiBulletin());
  TSauvegardeCurseur sauveRelations(b.XiRelationPeriodeNotationClasse());
  Cardinal classe = d.Classe ? d.Classe : ClasseDeLEleveSurLAnnee(b, d.Eleve);
  const auto choix = static_cast<TypeChoixNotation>(d.Choix);
  const TContexteAppel page = AGenre == TypePage::Releve
                                  ? AContexte.PourProfesseur(d.Professeur).PourPeriode(d.Periode, choix)
                                  : SurLaPeriode(AContexte, d.Periode, choix);
  const TPorteeContexte portee(page);
  if (!EstProfesseur(AEspace)) classe = ClasseDeLaPeriode(page, d.Eleve, classe);
  b.XiPeriodeNotation()->AccederParNumero(d.Periode);
  b.XiEleve()->AccederParNumero(d.Eleve);
  b.XiClasse()->AccederParNumero(classe);

  TypeEtatPage e;
  e.Page = AGenre;
  e.Espace = AEspace;
  e.Eleve = d.Eleve;
  e.Classe = classe;
  e.Periode = d.Periode;
  e.GenreNotation = b.XiClasse()->GetGenreNotation(classe);
  std::vector<ma::TypeBulletin> bulletins;
  if (const Cardinal n = BulletinDeLaClasse(b, classe, d.Periode);
      const ma::TypeBulletin* bu = b.XiBulletin()->Lire(n)) {
    b.XiBulletin()->AccederParNumero(n);
    e.Bulletin = *bu;
    bulletins.push_back(*bu);
  }
  if (const ma::TypeClasse* c = b.XiClasse()->Lire(classe)) {
    const Cardinal m = c->NumeroMaquetteReleve ? c->NumeroMaquetteReleve : b.XiMaquetteReleve()->NumeroStandard();
    if (const ma::TypeMaquetteReleve* mr = b.XiMaquetteReleve()->Lire(m)) {
      if (AGenre == TypePage::Releve) b.XiMaquetteReleve()->AccederParNumero(m);
      e.Maquette = *mr;
    }
  }
  if (AGenre == TypePage::Releve) {
    InitialiserAffichageReleve(e, page);
    InitialiserOptionsImpressionReleve(e, b);
  } else {
    InitialiserAffichageBulletin(e, page, AGenre == TypePage::Conseil);
    InitialiserOptionsImpressionBulletin(e, b);
  }
  if (!Publie(e, b, AReponse)) return;
  const bool traces = AGenre == TypePage::Releve && TracesActives();
  if (traces) {
    Traces().Tracer(u"");
    Traces().Tracer(u"----------------");
    Traces().Tracer(u"Ajouter services");
    Traces().Tracer(u"----------------");
    Traces().Indenter();
    Traces().Tracer(u"Espace=" + Nombre(static_cast<Cardinal>(AEspace)));
    Traces().Tracer(u"Professeur=" + Nombre(d.Professeur) + u" " + StrNomProfesseur(d.Professeur));
    Traces().Tracer(String(u"_GParametresAffichageMaquette.AvecDevoirs=") + (e.Affichage.AvecDevoirs ? u"true" : u"false"));
    Traces().Tracer(u"Classe=" + Nombre(classe));
    Traces().Tracer(u"G_ChoixNotation=" + Nombre(static_cast<Cardinal>(d.Choix)));
    Traces().Tracer(u"G_PeriodeNotationCalcul.ChoixNotation=" +
                    Nombre(static_cast<Cardinal>(Calcul(page).ChoixNotation)));
    Traces().Tracer(u"G_PeriodeNotationCalcul.InfosPeriodeNotation.GenreNotation=" +
                    Nombre(static_cast<Cardinal>(Calcul(page).InfosPeriodeNotation.GenreNotation)));
  }
  struct TIndentation {
    bool Actif;
    ~TIndentation() {
      if (Actif) Traces().Desindenter();
    }
  } indentation{traces};
  TXmlDonneesClasse::CreerNoeud(AReponse, u"Classe", classe);
  CreerParametresAffichage(e, AReponse, bulletins);
  CreerListeServices(e, page, AReponse);
  AEcrireBlocs(e, page, d);
}

// ---- the bulletin's blocks

// The kind of a pillar, 1 to 8 in the order of the layout's flags; 0 for none.
Integer GenrePilier(TBaseXiVlq& ABase, Cardinal APilier) {
  auto* t = ABase.XiPilierDeCompetence();
  if (!t->Lire(APilier)) return 0;
  using P = model::shared::TXiPilierDeCompetence;
  bool (P::*const tests[])(Cardinal) = {
      &P::LePilierDeCompetenceEstLangueFrancaise, &P::LePilierDeCompetenceEstLVEA2,
      &P::LePilierDeCompetenceEstMathEtCultureSc, &P::LePilierDeCompetenceEstB2I,
      &P::LePilierDeCompetenceEstCultureHumaniste, &P::LePilierDeCompetenceEstSocialesEtCiviques,
      &P::LePilierDeCompetenceEstAutonomieEtInitiative};
  for (Integer i = 0; i < static_cast<Integer>(std::size(tests)); ++i)
    if ((t->*tests[i])(APilier)) return i + 1;
  return t->LePilierDeCompetenceEstUnPilierPerso(APilier) ? 8 : 0;
}

const char16_t* TitreOrientation(ma::TypeGenreOrientation AGenre) {
  using G = ma::TypeGenreOrientation;
  switch (AGenre) {
    case G::CO_DemandeFamilleT2:
    case G::CO_DemandeFamilleT3: return u"Demande de la famille";
    case G::CO_AvisConseil: return u"Avis du conseil de classe";
    case G::CO_DecisionConseil: return u"D\u00E9cision";
    case G::CO_DecisionDefinitive: return u"D\u00E9cision d\u00E9finitive";
    case G::CO_OrientationEffective: return u"Orientation effective";
    default: return u"";
  }
}

// The layout shows the kind and the kind belongs to the period.
bool OrientationDeLaPeriode(const ma::TypeBulletin& ABulletin, Cardinal APeriode, ma::TypeGenreOrientation AGenre) {
  return ABulletin.OrientationVisible[AGenre] && bp::PeriodeNotationEstDeGenre(APeriode, AGenre);
}

// A wish as the bulletin words it: the path, then its specialty, option
// and the council's opinion after dashes, then the comment in brackets,
// each only when it has a text.
String IntituleVoeu(TBaseXiVlq& ABase, const sl::TypeOrientationEleve& AVoeu) {
  String r = TXmlDonneesOrientation::GetLibelleTable(AVoeu.NumeroOrientation);
  const auto ajouter = [&r](const String& ASeparateur, const String& ATexte) {
    if (!ATexte.empty()) r += ASeparateur + ATexte;
  };
  ajouter(u" - ", TXmlDonneesSpecialite::GetLibelleTable(AVoeu.NumeroSpecialite));
  ajouter(u" - ", TXmlDonneesOption::GetLibelleTable(AVoeu.NumeroOption));
  if (AVoeu.AvisConseil != sl::TypeAvisOrientation::AVO_Aucun) {
    String avis;
    bp::StrAvisOrientation(static_cast<core::Byte>(AVoeu.AvisConseil), avis);
    ajouter(u" - Avis ", avis);
  }
  String commentaire;
  if (const auto* c = ABase.XiCommentaireOrientation()->Lire(AVoeu.NumeroCommentaireOrientation)) {
    commentaire = String(c->Libelle);
    core::TMethodesChaine::RemplacerRetoursChariot(commentaire, u" ");
  }
  if (!commentaire.empty()) r += u" (" + commentaire + u")";
  return r;
}

void BlocsBulletin(const TypeEtatPage& e, const TContexteAppel& APage, TNoeudXml AReponse,
                   const TypeDemande& ADemande) {
  TBaseXiVlq& b = APage.Base;
  const ma::TypeBulletin& bu = e.Bulletin;
  using A = ma::TypeAppreciationGenerale;
  const TNoeudXml appreciations = X::CreerCategorie(AReponse, u"ListeAppreciations", -1, -1);
  for (const A slot : {A::AG_Mention, A::AG_CPE, A::AG_Assiduite, A::AG_Autonomie, A::AG_Globale, A::AG_Commentaire1,
                       A::AG_Commentaire2, A::AG_Commentaire3}) {
    const auto& intitule = bu.AppreciationsGenerales[slot];
    if (!intitule.Affiche) continue;
    if (slot == A::AG_Mention) {
      const auto* r = b.XiRelationPeriodeNotationEleve()->Lire(
          b.XiRelationPeriodeNotationEleve()->NumeroArticleDEleveEtPeriodeNotation(e.Eleve, e.Periode));
      const auto* m = r ? b.XiMention()->Lire(r->NumeroMention) : nullptr;
      const TNoeudXml a = X::CreerCategorie(appreciations, u"Appreciation", 8, -1, m ? String(m->Libelle) : String());
      X::CreerString(a, u"Intitule", String(intitule.IntituleBulletin));
    } else {
      THttpDonneesResultat::CreerAppreciationGenerale(appreciations, APage, bu, slot, e.Classe, e.Eleve);
    }
  }
  TNoeudXml attestations;
  const auto attestation = [&](const ma::TypeIntituleBulletin& AIntitule, const String& ATexte) {
    if (!AIntitule.Affiche) return;
    if (attestations.EstNul()) attestations = X::CreerCategorie(AReponse, u"ListeAttestations", -1, -1);
    const TNoeudXml a = X::CreerCategorie(attestations, u"Attestation", -1, -1, String(AIntitule.IntituleBulletin));
    X::CreerString(a, u"Intitule", ATexte);
  };
  if (bu.B2I.Affiche) {
    // The student's B2I pillar relation, without level or service.
    auto* relations = b.XiRelationElevePilierDeCompetence();
    const auto* r = relations->Lire(relations->NumeroArticleDElevePilierPalierEtService(
        e.Eleve, b.XiPilierDeCompetence()->GetNumeroB2I(), 0, 0));
    attestation(bu.B2I, model::queries::TRequetesVisuCompetence::StrEvaluationCompetence(
                            r ? r->Evaluation : model::shared::TypeEvaluationCompetence::TEC_NonRempli, false));
  }
  if (bu.ASSR.Affiche) attestation(bu.ASSR, b.RequetesVisuEleve()->StrListeASSR(e.Eleve));
  if (bu.AFPS.Affiche) attestation(bu.AFPS, b.RequetesVisuEleve()->StrPSC1(e.Eleve));
  if (bu.AfficherResponsable) X::CreerString(AReponse, u"Signataire", String(bu.NomSignataire));
  TNoeudXml orientations;
  for (Integer g = 0; g <= 6; ++g) {
    const auto genre = static_cast<ma::TypeGenreOrientation>(g);
    if (!OrientationDeLaPeriode(bu, e.Periode, genre)) continue;
    if (orientations.EstNul()) orientations = X::CreerCategorie(AReponse, u"ListeOrientations", -1, -1);
    const TNoeudXml o = X::CreerCategorie(orientations, u"Orientation", -1, -1, TitreOrientation(genre));
    for (Cardinal rang = 1; rang <= 4; ++rang)
      if (const auto* voeu = b.XiOrientationEleve()->Lire(
              b.XiOrientationEleve()->NumeroArticleDEleveGenreOrientationEtOrdre(e.Eleve, genre, rang)))
        X::CreerString(o, u"Intitule", IntituleVoeu(b, *voeu));
  }
  if (ADemande.Choix == static_cast<Integer>(TypeChoixNotation::NotationParDefaut)) {
    const TNoeudXml paliers = X::CreerCategorie(AReponse, u"ListePaliers", -1, -1);
    auto* relations = b.XiRelationElevePilierDeCompetence();
    for (const Cardinal r : relations->NumerosArticlesDEleveNumero(e.Eleve)) {
      const auto* rel = relations->Lire(r);
      if (!rel) continue;
      const TNoeudXml palier = TXmlDonneesPalier::CreerNoeud(paliers, u"Palier", rel->NumeroPalier, -1,
                                                             web::protocol::kLibelleCourant, web::protocol::kPositionTable,
                                                             true, false);
      const auto* pilier = b.XiPilierDeCompetence()->Lire(rel->NumeroPilierDeCompetence);
      if (!pilier) continue;
      const Integer genre = GenrePilier(b, rel->NumeroPilierDeCompetence);
      if (genre == 0 || !bu.AffichageCompetence.AfficherPilier[static_cast<ma::TypePilierDeCompetenceEnGenre>(genre - 1)])
        continue;
      const TNoeudXml p = TXmlDonneesPilierDeCompetence::CreerNoeud(palier, u"Pilier", rel->NumeroPilierDeCompetence,
                                                                    -1, web::protocol::kLibelleCourant,
                                                                    web::protocol::kPositionTable);
      if (rel->NumeroService) TXmlDonneesService::CreerNoeud(p, u"Service", rel->NumeroService);
      if (rel->Evaluation == model::shared::TypeEvaluationCompetence::TEC_Acquis) X::CreerDateTime(p, u"Date", rel->Date, true);
    }
  }
  CreerAbsences(e, APage, AReponse,
                {bu.AfficherAbsences_Pied, bu.AfficherAbsencesInjustifiees_Pied, bu.AfficherHCoursManquees_Pied,
                 bu.AfficherRetards_Pied, bu.ParamAffPunitions.AfficherTotal, bu.ParamAffSanctions.AfficherTotal});
  CreerGeneralBulletin(e, APage, AReponse);
}

void BlocsReleve(const TypeEtatPage& e, const TContexteAppel& APage, TNoeudXml AReponse, const TypeDemande& ADemande) {
  TBaseXiVlq& b = APage.Base;
  const ma::TypeMaquetteReleve& m = e.Maquette;
  CreerAbsences(e, APage, AReponse,
                {m.AfficherAbsence, m.AfficherAbsenceInjustifiees, m.AfficherHCoursManquees, m.AfficherRetard,
                 m.AfficherPunition, m.AfficherSanction});
  if (m.AfficherAppreciationPiedDeReleve) {
    const TNoeudXml liste = X::CreerCategorie(AReponse, u"ListeAppreciations", -1, -1);
    const Cardinal n =
        b.XiAppreciation()->NumeroArticleDEleveClasseServicePeriodeNotationEtRang(e.Eleve, e.Classe, 0, e.Periode, 0);
    const auto* a = b.XiAppreciation()->Lire(n);
    const TNoeudXml g = X::CreerCategorie(liste, u"AppreciationGenerale", -1, -1, a ? String(a->Intitule) : String());
    X::CreerString(g, u"Intitule", core::Traduire(u"VlqHttpDonneesBulletinEtReleve.AppreciationGenerale"));
    X::CreerBoolean(g, u"Editable", bp::DroitAutorisationProfesseur(ADemande.Professeur) &&
                                        b.XiClasse()->EstProfPrincipalDeLaClasse(e.Classe, ADemande.Professeur));
    X::CreerBoolean(g, u"Cloture", as::AppreciationClotureePourLaPeriodeEtLaClasse(e.Periode, e.Classe));
  }
  if (e.Affichage.AvecMoyenneGenerale) {
    const TNoeudXml g = X::CreerCategorie(AReponse, u"General", -1, -1);
    if (e.Affichage.AvecMoyenneEleve)
      V::CreerNote(g, u"MoyenneEleve", THttpDonneesResultat::MoyenneGeneraleEleve(b, e.Eleve, e.Classe));
    if (e.Affichage.AvecMoyenneClasse)
      V::CreerNote(g, u"MoyenneClasse", bp::CalculerMoyennesGeneralesClasse(e.Classe, 0, 0, false).Moyennes.Nette);
  }
}

void BlocsConseil(const TypeEtatPage& e, const TContexteAppel& APage, TNoeudXml AReponse, const TypeDemande&) {
  TBaseXiVlq& b = APage.Base;
  const TNoeudXml liste = X::CreerCategorie(AReponse, u"ListeAppreciations", -1, -1);
  {
    const Cardinal n =
        b.XiAppreciation()->NumeroArticleDEleveClasseServicePeriodeNotationEtRang(0, e.Classe, 0, e.Periode, 1);
    const auto* a = b.XiAppreciation()->Lire(n);
    const TNoeudXml noeud = a ? TXmlDonneesAppreciation::CreerNoeud(liste, u"Appreciation", n, 1, a->Intitule)
                              : X::CreerCategorie(liste, u"Appreciation", 1, -1);
    X::CreerString(noeud, u"Intitule", core::Traduire(u"VlqAffBulletinAvisGeneralClasse"));
  }
  // One counter per mention, by its position in the table's index: sized
  // to the table, so that no mention counts past them.
  const std::vector<Cardinal> mentions = bp::TMention::GetListeMentions();
  std::vector<Cardinal> compteurs(mentions.size(), 0);
  auto* relations = b.XiRelationPeriodeNotationEleve();
  for (const Cardinal eleve :
       bp::ElevesDeLaClasseEntreLesDates(e.Classe, Calcul(APage).DateDebutNotation, Calcul(APage).DateFinNotation)) {
    const auto* r = relations->Lire(relations->NumeroArticleDEleveEtPeriodeNotation(eleve, e.Periode));
    if (!r || r->NumeroMention == 0) continue;
    const auto it = std::find(mentions.begin(), mentions.end(), r->NumeroMention);
    if (it != mentions.end()) ++compteurs[static_cast<size_t>(it - mentions.begin())];
  }
  const TNoeudXml listeMentions = X::CreerCategorie(AReponse, u"ListeMentions", -1, -1);
  for (size_t i = 0; i < mentions.size(); ++i) {
    if (compteurs[i] == 0) continue;
    const TNoeudXml m = TXmlDonneesMention::CreerNoeud(listeMentions, u"Mention", mentions[i]);
    X::CreerCardinal(m, u"Nombre", compteurs[i]);
  }
  // The family's first wish of each shown kind of the period, by the
  // council's opinion; the counters are sized to the path table, like the
  // mentions'.
  const std::vector<Cardinal> parcours = b.XiOrientation()->NumerosArticles();
  std::vector<std::array<Cardinal, 5>> avis(parcours.size(), std::array<Cardinal, 5>{});
  const ma::TypeGenreOrientation demandes[] = {ma::TypeGenreOrientation::CO_DemandeFamilleT2,
                                               ma::TypeGenreOrientation::CO_DemandeFamilleT3};
  for (const Cardinal eleve :
       bp::ElevesDeLaClasseEntreLesDates(e.Classe, Calcul(APage).DateDebutNotation, Calcul(APage).DateFinNotation))
    for (const auto genre : demandes) {
      if (!OrientationDeLaPeriode(e.Bulletin, e.Periode, genre)) continue;
      const auto* voeu = b.XiOrientationEleve()->Lire(
          b.XiOrientationEleve()->NumeroArticleDEleveGenreOrientationEtOrdre(eleve, genre, 1));
      const auto a = voeu ? static_cast<size_t>(voeu->AvisConseil) : 0;
      if (a == 0 || a >= 5) continue;
      const auto it = std::find(parcours.begin(), parcours.end(), voeu->NumeroOrientation);
      if (it == parcours.end()) continue;
      auto& c = avis[static_cast<size_t>(it - parcours.begin())];
      ++c[0];
      ++c[a];
    }
  const TNoeudXml listeOrientations = X::CreerCategorie(AReponse, u"ListeOrientations", -1, -1);
  for (size_t i = 0; i < parcours.size(); ++i) {
    if (avis[i][0] == 0) continue;
    const TNoeudXml o = TXmlDonneesOrientation::CreerNoeud(listeOrientations, u"Orientation", parcours[i]);
    for (size_t a = 1; a < 5; ++a) X::CreerCardinal(o, u"Nombre", avis[i][a]);
  }
  CreerGeneralBulletin(e, APage, AReponse);
}

// ---- the appraisal pages

struct TypeDemandeAppreciations {
  Cardinal Professeur = 0, Ressource = 0, Service = 0, Periode = 0;
  Integer Genre = 0, Choix = 0;
};

TypeDemandeAppreciations LireDemandeAppreciations(TNoeudXml ARequete) {
  TypeDemandeAppreciations d;
  (void)TXmlDonneesProfesseur::GetNumeroNoeud(d.Professeur, ARequete, u"Professeur");
  (void)X::GetGenre(d.Genre, ARequete, u"Ressource");
  if (d.Genre == 2)
    (void)TXmlDonneesGroupe::GetNumeroNoeud(d.Ressource, ARequete, u"Ressource");
  else
    (void)TXmlDonneesClasse::GetNumeroNoeud(d.Ressource, ARequete, u"Ressource");
  (void)TXmlDonneesService::GetNumeroNoeud(d.Service, ARequete, u"Service");
  (void)TXmlDonneesPeriodeNotation::GetNumeroNoeud(d.Periode, ARequete, u"Periode");
  (void)X::GetGenre(d.Choix, ARequete, u"Periode");
  return d;
}

// The services whose students the page lists: the service of a class, or
// the class parts of a group's service.
core::TCardinalDynArray ServicesAvecClasse(TBaseXiVlq& ABase, const TypeDemandeAppreciations& ADemande) {
  auto* services = ABase.XiService();
  const ma::TypeService* s = services->Lire(ADemande.Service);
  if (!s) return {};
  if (s->NumeroClasse != 0) return {ADemande.Service};
  return services->NumerosServicesPartiesDuServiceNumero(ADemande.Service);
}

// The service whose settings decide the bulletin page's "Editable".
Cardinal ServiceDeReference(TBaseXiVlq& ABase, Cardinal AService) {
  auto* services = ABase.XiService();
  const ma::TypeService* s = services->Lire(AService);
  if (!s) return 0;
  Cardinal r = AService;
  if (!s->GetEstService()) {
    Cardinal pere = services->GetNumeroPere(*s);
    if (s->EstPartie() && pere)
      if (const Cardinal partie = services->GetNumeroServicePartie(pere, s->NumeroClasse)) pere = partie;
    r = pere;
  }
  const ma::TypeService* ref = services->Lire(r);
  if (ref && ref->IdentServiceRattachement)
    if (const Cardinal a = services->GetNumeroServiceRattachement(*ref)) r = a;
  return r;
}

core::TCardinalDynArray SousServicesActifs(const TContexteAppel& APage, Cardinal AService) {
  return APage.Base.RequetesServiceNotation()->NumerosSousServiceDeServiceNumero(AService, true, Calcul(APage));
}

void EcrireLigneAppreciations(TypeEtatPage& e, const TContexteAppel& APage, TNoeudXml AReponse, Cardinal AEleve,
                              Cardinal AService, bool AReleve) {
  TBaseXiVlq& b = APage.Base;
  auto* services = b.XiService();
  const ma::TypeService s = services->Get(AService);
  const Cardinal classe = s.NumeroClasse;
  TSauvegardeCurseur sauveClasses(b.XiClasse());
  TSauvegardeCurseur sauveBulletins(b.XiBulletin());
  TSauvegardeCurseur sauveMaquettes(b.XiMaquetteReleve());
  b.XiClasse()->AccederParNumero(classe);
  e.Eleve = AEleve;
  e.Classe = classe;
  ma::TypeBulletin bulletin;
  ma::TypeMaquetteReleve maquette;
  if (!AReleve) {
    const Cardinal n = BulletinDeLaClasse(b, classe, e.Periode);
    b.XiBulletin()->AccederParNumero(n);
    if (const auto* bu = b.XiBulletin()->Lire(n)) bulletin = *bu;
  } else if (const auto* c = b.XiClasse()->Lire(classe)) {
    const Cardinal m = c->NumeroMaquetteReleve ? c->NumeroMaquetteReleve : b.XiMaquetteReleve()->NumeroStandard();
    b.XiMaquetteReleve()->AccederParNumero(m);
    if (const auto* mr = b.XiMaquetteReleve()->Lire(m)) maquette = *mr;
  }
  const TNoeudXml eleve = TXmlDonneesEleve::CreerNoeud(AReponse, u"Eleve", AEleve, -1, web::protocol::kLibelleCourant,
                                                       web::protocol::kPositionTable);
  const auto sousMatiere = [&] {
    if (s.GetEstService()) return;
    TSauvegardeCurseur sauve(b.XiSousMatiere());
    b.XiSousMatiere()->AccederParNumero(s.NumeroMatiere);
    TXmlDonneesProduitTemp::CreerSousMatiere(eleve, u"SousMatiere", -1, kNumeroCourant, web::protocol::kLibelleCourant,
                                             web::protocol::kPositionTable);
  };
  if (AReleve) {
    TXmlDonneesService::CreerNoeud(eleve, u"Service", AService);
    TXmlDonneesClasse::CreerNoeud(eleve, u"Classe", classe);
  } else {
    TXmlDonneesClasse::CreerNoeud(eleve, u"Classe", classe);
  }
  X::CreerCardinal(eleve, u"GenreNotation", static_cast<Cardinal>(b.XiClasse()->GetGenreNotation(classe)));
  if (!AReleve) TXmlDonneesService::CreerNoeud(eleve, u"Service", AService);
  sousMatiere();
  {
    TSauvegardeCurseur sauveServices(services);
    TSauvegardeCurseur sauveEleves(b.XiEleve());
    services->AccederParNumero(AService);
    b.XiEleve()->AccederParNumero(AEleve);
    e.Affichage.NombreDevoirsSurTotal = true;
    X::CreerString(eleve, u"NombreDevoirs", NombreDevoirs(e, APage));
    THttpDonneesResultat::CreerMoyenneEleve(
        eleve, bp::CalculerMoyennesEleveDuService(AService, 0, classe, s.GetEstService(), s.GetEstService()).Nette,
        true);
  }
  bool editable = false;
  if (!AReleve) {
    for (Cardinal r = 1; r <= 3; ++r)
      if (bulletin.Appreciations[r - 1].Affiche) CreerAppreciationDeRang(e, b, eleve, AService, r);
    const ma::TypeService* ref = services->Lire(ServiceDeReference(b, AService));
    TSauvegardeCurseur sauveServices(services);
    services->AccederParNumero(AService);
    editable = bp::PeutSaisirAppreciationServiceCourant() &&
               ((s.GetEstService() && s.IdentServiceRattachement == 0) ||
                (ref && ref->AfficherSousMatiere && ref->AppreciationParSousService));
  } else {
    if (maquette.AfficherAppreciations) CreerAppreciationDeRang(e, b, eleve, AService, 0);
    editable = s.GetEstService()
                   ? !(maquette.AfficherAppreciationParSousService && !SousServicesActifs(APage, AService).empty())
                   : maquette.AfficherAppreciationParSousService;
  }
  X::CreerBoolean(eleve, u"Editable", editable);
  X::CreerBoolean(eleve, u"Cloture", as::AppreciationClotureePourLaPeriodeEtLaClasse(e.Periode, classe));
}

// For the request's teacher over the request's period.
void PageAppreciations(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte, bool AReleve) {
  TBaseXiVlq& b = AContexte.Base;
  const TypeDemandeAppreciations d = LireDemandeAppreciations(ARequete);
  auto* services = b.XiService();
  const ma::TypeService* service = services->Lire(d.Service);
  if (!service) return;
  const TContexteAppel page =
      AContexte.PourProfesseur(d.Professeur).PourPeriode(d.Periode, static_cast<TypeChoixNotation>(d.Choix));
  const TPorteeContexte portee(page);
  TSauvegardeCurseur sauveClasses(b.XiClasse());
  TSauvegardeCurseur sauveGroupes(b.XiGroupe());
  TSauvegardeCurseur sauveServices(services);
  TSauvegardeCurseur sauveRelations(b.XiRelationPeriodeNotationClasse());
  TSauvegardeCurseur sauveBulletins(b.XiBulletin());
  TSauvegardeCurseur sauveMaquettes(b.XiMaquetteReleve());
  services->AccederParNumero(d.Service);
  TypeEtatPage e;
  e.Page = AReleve ? TypePage::Releve : TypePage::Bulletin;
  e.Espace = TypeGenreEspace::Espace_Professeur;
  e.Periode = d.Periode;
  if (d.Genre == 2) b.XiGroupe()->AccederParNumero(d.Ressource);

  std::vector<ma::TypeBulletin> bulletins;
  std::vector<Cardinal> vus;
  for (const Cardinal partie : ServicesAvecClasse(b, d)) {
    const ma::TypeService p = services->Get(partie);
    if (p.NumeroClasse == 0) continue;
    b.XiClasse()->AccederParNumero(p.NumeroClasse);
    if (std::find(vus.begin(), vus.end(), p.NumeroClasse) == vus.end()) {
      vus.push_back(p.NumeroClasse);
      if (const auto* bu = b.XiBulletin()->Lire(BulletinDeLaClasse(b, p.NumeroClasse, d.Periode))) {
        if (std::none_of(bulletins.begin(), bulletins.end(), [&](const ma::TypeBulletin& x) { return x.Ident == bu->Ident; }))
          bulletins.push_back(*bu);
      }
    }
    core::TCardinalDynArray eleves;
    {
      TSauvegardeCurseur sauve(services);
      services->AccederParNumero(partie);
      as::ParcourirElevesDuServiceCourant(
          [&] {
            eleves.push_back(b.XiEleve()->NumArticleCourant);
            return false;
          },
          Calcul(page).DateDebutNotation, Calcul(page).DateFinNotation);
    }
    const auto* maquette = [&]() -> const ma::TypeMaquetteReleve* {
      const auto* c = b.XiClasse()->Lire(p.NumeroClasse);
      const Cardinal m = c && c->NumeroMaquetteReleve ? c->NumeroMaquetteReleve : b.XiMaquetteReleve()->NumeroStandard();
      return b.XiMaquetteReleve()->Lire(m);
    }();
    const bool sousLignes = p.GetEstService() &&
                            (AReleve ? maquette && maquette->AfficherAppreciationParSousService
                                     : p.AfficherSousMatiere && p.AppreciationParSousService);
    const core::TCardinalDynArray sous = sousLignes ? SousServicesActifs(page, partie) : core::TCardinalDynArray{};
    for (const Cardinal eleve : eleves) {
      EcrireLigneAppreciations(e, page, AReponse, eleve, partie, AReleve);
      for (const Cardinal ss : sous) EcrireLigneAppreciations(e, page, AReponse, eleve, ss, AReleve);
    }
  }
  const Cardinal classe = d.Genre == 1 ? d.Ressource : 0;
  if (classe) b.XiClasse()->AccederParNumero(classe);
  else if (d.Genre == 2) b.XiGroupe()->AccederParNumero(d.Ressource);
  const bool principale = service->GetEstService();
  const bp::TypeMoyennesEtRang moyenne =
      d.Genre == 2 ? bp::CalculerMoyennesGroupeDuService(d.Service, 0, principale, principale)
                   : bp::CalculerMoyennesClasseDuService(d.Service, 0, principale, principale);
  V::CreerNote(AReponse, u"MoyenneClasse", moyenne.Moyennes.Nette);
  const bp::TypeNotesExtremes x = bp::NotesExtremesDesElevesDuService(classe, principale, principale);
  V::CreerNote(AReponse, u"MoyenneInf", x.Basses.Nette);
  V::CreerNote(AReponse, u"MoyenneSup", x.Hautes.Nette);
  if (AReleve) {
    X::CreerCategorie(AReponse, u"IntituleAppreciation", -1, -1,
                      core::Traduire(u"EcnAffApprecationReleveTitreAppreciation"));
    return;
  }
  const auto titres = THttpDonneesBulletinEtReleve::TitresAppreciationsProfesseurs(bulletins, true);
  for (Integer r = 1; r <= 3; ++r)
    if (titres[r - 1] != u"aucune") X::CreerCategorie(AReponse, u"IntituleAppreciation", r, -1, titres[r - 1]);
  const TNoeudXml ac = X::CreerCategorie(AReponse, u"AppreciationClasse", -1, -1);
  X::CreerString(ac, u"Titre", core::Traduire(u"VlqHttpDonneesBulletinEtReleve.AppreciationClasse"));
  const Cardinal n =
      b.XiAppreciation()->NumeroArticleDEleveClasseServicePeriodeNotationEtRang(0, classe, d.Service, d.Periode, 9);
  const auto* a = b.XiAppreciation()->Lire(n);
  X::CreerString(ac, u"Appreciation", a ? String(a->Intitule) : String());
  X::CreerBoolean(ac, u"Editable", bp::PeutSaisirAppreciationClasse(classe));
  X::CreerBoolean(ac, u"Cloture", as::AppreciationClotureePourLaPeriodeEtLaClasse(d.Periode, classe));
}

}  // namespace

std::array<String, 3> THttpDonneesBulletinEtReleve::TitresAppreciationsProfesseurs(
    const std::vector<ma::TypeBulletin>& ABulletins, bool AAvecPrefixe) {
  static const char16_t* const kPrefixes[] = {u"EcnAffBulletinAppA", u"EcnAffBulletinAppB", u"EcnAffBulletinAppC"};
  std::array<String, 3> titres{u"aucune", u"aucune", u"aucune"};
  for (const ma::TypeBulletin& bu : ABulletins)
    for (size_t r = 0; r < 3; ++r) {
      if (!bu.Appreciations[r].Affiche) continue;
      titres[r] = ABulletins.size() == 1 ? String(bu.Appreciations[r].IntituleBulletin) : String();
      if (AAvecPrefixe) titres[r] = core::Traduire(kPrefixes[r]) + u" " + titres[r];
    }
  return titres;
}

Cardinal THttpDonneesBulletinEtReleve::NombrePeriodesPrecedentes(const TContexteAppel& AContexte,
                                                                 TypeGenreNotation AGenre) {
  using P = TypeGenrePeriodeNotation;
  TBaseXiVlq& b = AContexte.Base;
  const bool annee = Calcul(AContexte).ChoixNotation == TypeChoixNotation::AnneeComplete;
  const Cardinal p = Calcul(AContexte).NumeroPeriodeNotation;
  if (AGenre == TypeGenreNotation::Trimestrielle) {
    if (annee) return 3;
    if (p != 0 && p == Std(b, P::pnTrimestre2)) return 1;
    if (p != 0 && p == Std(b, P::pnTrimestre3)) return 2;
    return 0;
  }
  if (AGenre == TypeGenreNotation::Semestrielle) {
    if (annee) return 2;
    return p != 0 && p == Std(b, P::pnSemestre2) ? 1 : 0;
  }
  return 0;
}

void THttpDonneesBulletinEtReleve::PageBulletins(TNoeudXml AReponse, TNoeudXml ARequete,
                                                 const TContexteAppel& AContexte) {
  Page(TypePage::Bulletin, AReponse, ARequete, AContexte,
       [&](const TypeEtatPage& e, const TContexteAppel& page, const TypeDemande& d) {
         BlocsBulletin(e, page, AReponse, d);
       });
}

void THttpDonneesBulletinEtReleve::PageReleve(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte) {
  Page(TypePage::Releve, AReponse, ARequete, AContexte,
       [&](const TypeEtatPage& e, const TContexteAppel& page, const TypeDemande& d) {
         BlocsReleve(e, page, AReponse, d);
       });
}

void THttpDonneesBulletinEtReleve::PageConseilDeClasse(TNoeudXml AReponse, TNoeudXml ARequete,
                                                       const TContexteAppel& AContexte) {
  Page(TypePage::Conseil, AReponse, ARequete, AContexte,
       [&](const TypeEtatPage& e, const TContexteAppel& page, const TypeDemande& d) {
         BlocsConseil(e, page, AReponse, d);
       });
}

void THttpDonneesBulletinEtReleve::PageAppreciationsBulletin(TNoeudXml AReponse, TNoeudXml ARequete,
                                                             const TContexteAppel& AContexte) {
  PageAppreciations(AReponse, ARequete, AContexte, false);
}

void THttpDonneesBulletinEtReleve::PageAppreciationsReleve(TNoeudXml AReponse, TNoeudXml ARequete,
                                                           const TContexteAppel& AContexte) {
  PageAppreciations(AReponse, ARequete, AContexte, true);
}

void InscrireProducteursBulletinEtReleve() {
  using T = THttpDonneesBulletinEtReleve;
  const std::pair<const char16_t*, void (*)(TNoeudXml, TNoeudXml, const TContexteAppel&)> pages[] = {
      {u"PageBulletins", &T::PageBulletins},
      {u"PageReleve", &T::PageReleve},
      {u"PageConseilDeClasse", &T::PageConseilDeClasse},
      {u"PageAppreciationsBulletin", &T::PageAppreciationsBulletin},
      {u"PageAppreciationsReleve", &T::PageAppreciationsReleve},
  };
  for (const auto& p : pages)
    InscrireProducteurPage(
        p.first, [page = p.second](web::protocol::TypeAppelProducteur& AAppel, const TContexteAppel& AContexte) {
          page(AAppel.Reponse, AAppel.Requete, AContexte);
        });
}

}  // namespace web::pages

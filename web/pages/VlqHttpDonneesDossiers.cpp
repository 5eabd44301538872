#include "web/pages/VlqHttpDonneesDossiers.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "business/assessment/BaseVlqCourante.h"
#include "business/assessment/ContextePeriodeNotation.h"
#include "business/people/VlqAbsenceEleve.h"
#include "business/people/VlqCommunication.h"
#include "business/people/VlqDispense.h"
#include "business/people/VlqDossier.h"
#include "business/people/VlqElementDossier.h"
#include "business/people/VlqEleve.h"
#include "business/people/VlqObjetDossier.h"
#include "business/people/VlqPeriodeNotation.h"
#include "business/people/VlqProfesseur.h"
#include "business/people/VlqPunition.h"
#include "business/people/VlqRetard.h"
#include "business/people/VlqSanction.h"
#include "core/ChainesRessources.h"
#include "core/Traduction.h"
#include "web/pages/LiaisonsXml.h"
#include "model/queries/BaseXiVlq.h"
#include "objectdb/Xi.h"
#include "platform/Texte.h"
#include "web/protocol/Objet_SessionutilisateurXML.h"

namespace web::pages {

namespace {

namespace bp = business::people;
using core::Cardinal;
using core::Integer;
using core::String;
using core::TDateTime;
using model::queries::TypeChoixNotation;
using model::schoollife::TypeGenreElementDossier;
using web::protocol::TNoeudXml;
using webserver::TypeGenreEspace;
using X = web::protocol::TXmlDonneesProduit;
using GE = TypeGenreElementDossier;

using model::queries::TBaseXiVlq;

// The texts used while the dictionary has none.
[[maybe_unused]] const bool kTextesDeclares = [] {
  const std::pair<const char16_t*, const char16_t*> textes[] = {
      {u"VlqHttpComposeDossiersVieScolaireTitreRecapitulatif", u"R\u00E9capitulatif"},
      {u"VlqHttpComposeDossiersVieScolaireTitreDossiers", u"Dossiers"},
      {u"VlqHttpComposeDossiersVieScolaireEvenement", u"\u00C9v\u00E9nement"},
      {u"VlqHttpComposeDossiersVieScolaireDate", u"Date"},
      {u"VlqHttpComposeDossiersVieScolaireResponsable", u"Responsable"},
      {u"VlqHttpComposeDossiersVieScolaireInterlocuteur", u"Interlocuteur"},
      {u"VlqHttpComposeDossiersVieScolaireCommentaire", u"Commentaire"},
      {u"VlqHttpComposeDossiersVieScolaireAucunDossier", u"Aucun dossier"},
      {u"VlqHttpComposeDossiersVieScolaireAucunDossierPublie", u"Aucun dossier publi\u00E9"},
      {u"EncAffInfosEleveDossierAbsence", u"absence"},
      {u"EncAffInfosEleveDossierAbsences", u"absences"},
      {u"EncAffInfosEleveDossierRetard", u"retard"},
      {u"EncAffInfosEleveDossierRetards", u"retards"},
      {u"EncAffInfosEleveDossierCourrier", u"courrier"},
      {u"EncAffInfosEleveDossierCourriers", u"courriers"},
      {u"EncAffInfosEleveDossierDispense", u"dispense"},
      {u"EncAffInfosEleveDossierDispenses", u"dispenses"},
      {u"EncAffInfosEleveDossierPuntion", u"punition"},
      {u"EncAffInfosEleveDossierPuntions", u"punitions"},
      {u"EncAffInfosEleveDossierSanction", u"sanction"},
      {u"EncAffInfosEleveDossierSanctions", u"sanctions"},
  };
  for (const auto& [cle, texte] : textes) core::DeclarerTexteParDefaut(cle, texte);
  return true;
}();

constexpr const char16_t* kTitres[] = {
    u"VlqHttpComposeDossiersVieScolaireEvenement", u"VlqHttpComposeDossiersVieScolaireDate",
    u"VlqHttpComposeDossiersVieScolaireResponsable", u"VlqHttpComposeDossiersVieScolaireInterlocuteur",
    u"VlqHttpComposeDossiersVieScolaireCommentaire"};

// One kind of the summary: its element kind (for the colour), its two
// texts, and how many the student has.
struct TypeGenreRecapitulatif {
  GE Genre;
  const char16_t* Singulier;
  const char16_t* Pluriel;
  Cardinal (*Nombre)(Cardinal AEleve, TDateTime ADebut, TDateTime AFin);
};

const TypeGenreRecapitulatif kGenres[] = {
    {GE::GE_Absence, u"EncAffInfosEleveDossierAbsence", u"EncAffInfosEleveDossierAbsences",
     [](Cardinal e, TDateTime d, TDateTime f) { return bp::TAbsence::NombreDAbsencesDeLEleveSurLaPeriode(e, d, f); }},
    {GE::GE_Retard, u"EncAffInfosEleveDossierRetard", u"EncAffInfosEleveDossierRetards",
     [](Cardinal e, TDateTime d, TDateTime f) { return bp::TRetard::NombreDeRetardDEleveSurLaPeriode(e, d, f); }},
    {GE::GE_Communication, u"EncAffInfosEleveDossierCourrier", u"EncAffInfosEleveDossierCourriers",
     [](Cardinal e, TDateTime, TDateTime) {
       return static_cast<Cardinal>(bp::TCommunication::ListeCommunicationsDEleve(e, false).size());
     }},
    {GE::GE_Dispense, u"EncAffInfosEleveDossierDispense", u"EncAffInfosEleveDossierDispenses",
     [](Cardinal e, TDateTime d, TDateTime f) {
       return bp::TDispense::NombreDispenseCoursDEleveSurLaPeriode(e, d, f);
     }},
    {GE::GE_Punition, u"EncAffInfosEleveDossierPuntion", u"EncAffInfosEleveDossierPuntions",
     [](Cardinal e, TDateTime, TDateTime) { return bp::TPunition::NombrePunitionsDEleve(e); }},
    {GE::GE_Sanction, u"EncAffInfosEleveDossierSanction", u"EncAffInfosEleveDossierSanctions",
     [](Cardinal e, TDateTime, TDateTime) { return bp::TSanction::NombreSanctionsDEleve(e); }},
};

// The calculation period of the page, put in force and left so: the
// requested period and kind in the teacher space, the whole year elsewhere.
// A missing "Periode" or a kind out of range is the whole year too.
business::assessment::TypePeriodeNotationCalcul FixerPeriodeCalcul(const TContexteAppel& AContexte, TNoeudXml ARequete,
                                                                   bool AEspaceProfesseur) {
  Cardinal periode = 0;
  Integer genre = static_cast<Integer>(TypeChoixNotation::AnneeComplete);
  if (AEspaceProfesseur && !X::GetCategorie(ARequete, u"Periode").EstNul()) {
    Integer demande = -1;
    X::GetGenre(demande, ARequete, u"Periode");
    if (demande >= static_cast<Integer>(TypeChoixNotation::TousLesDevoirs) &&
        demande <= static_cast<Integer>(TypeChoixNotation::ParPeriode)) {
      genre = demande;
      TXmlDonneesPeriodeNotation::GetNumeroNoeud(periode, ARequete, u"Periode");
    }
  }
  // Not a scope: the period stays in force after the page, as the pages
  // that follow it in the browser expect.
  const TContexteAppel page = AContexte.PourPeriode(periode, static_cast<TypeChoixNotation>(genre));
  business::assessment::TContextePeriodeNotation::Courant() = page.Periode;
  auto& base = business::assessment::ModifierBaseVlq();
  base.DateDebutPeriodeCalcul = page.Periode.PeriodeNotationCalculCourante.DateDebutNotation;
  base.DateFinPeriodeCalcul = page.Periode.PeriodeNotationCalculCourante.DateFinNotation;
  return page.Periode.PeriodeNotationCalculCourante;
}

// What a file or an element shows, read whole before anything is written,
// so that a row that turns out missing leaves no half-written node.
struct TypeLigneDossier {
  String Libelle, Commentaire, Genre, SousTitre, Date, Responsable, Interlocuteur;
  webserver::TColor Couleur = 0;
  bool EstReponseCourrier = false;
};

std::optional<TypeLigneDossier> LireDossier(TBaseXiVlq& ABase, Cardinal ADossier,
                                            const model::schoollife::TypeDossier& ARow) {
  try {
    TypeLigneDossier l;
    const auto* objets = ABase.XiObjetDossier();
    const String objet =
        objets && objets->Lire(ARow.NumeroObjetDossier) ? bp::TObjetDossier::StrLibelle(ARow.NumeroObjetDossier) : String();
    l.Libelle = objet + u" - " + bp::DateCourteAnneeSurDeuxChiffres(ARow.DateDossier);
    l.Commentaire = bp::TDossier::StrCommentaire(ADossier);
    l.Genre = bp::TDossier::StrGenreCategorieDossier(ADossier);
    l.Couleur = bp::TDossier::GetCouleurCategorieDossier(ADossier);
    l.SousTitre = bp::TDossier::StrSousTitreComplet(ADossier);
    return l;
  } catch (const objectdb::EExceptionArticleInexistant&) {
    return std::nullopt;
  }
}

std::optional<TypeLigneDossier> LireElement(Cardinal AElement, GE AGenre) {
  using T = bp::TElementDossier;
  try {
    TypeLigneDossier l;
    l.Libelle = T::StrTitre(AElement);
    l.Commentaire = AGenre == GE::GE_Punition ? T::StrCirconstance(AElement) : T::StrCommentaire(AElement);
    l.Genre = T::StrIntiale(AElement);
    l.Couleur = T::GetCouleur(AElement);
    l.Date = T::StrDate(AElement);
    l.Responsable = T::StrResponsable(AElement);
    l.Interlocuteur = T::StrInterlocuteur(AElement);
    l.EstReponseCourrier = T::EstReponseCourrier(AElement);
    return l;
  } catch (const objectdb::EExceptionArticleInexistant&) {
    return std::nullopt;
  }
}

void EcrireDossier(TNoeudXml AListe, Cardinal ADossier, const TypeLigneDossier& ALigne) {
  const TNoeudXml n = TXmlDonneesDossier::CreerNoeud(AListe, u"Element", ADossier, 1, ALigne.Libelle);
  X::CreerString(n, u"Commentaire", ALigne.Commentaire);
  X::CreerString(n, u"Genre", ALigne.Genre);
  X::CreerColor(n, u"Couleur", ALigne.Couleur);
  X::CreerString(n, u"SousTitre", ALigne.SousTitre);
}

// An element is written under its file's Ident, as the browser groups them.
void EcrireElement(TNoeudXml AListe, Cardinal ADossier, const TypeLigneDossier& ALigne) {
  const TNoeudXml n = TXmlDonneesDossier::CreerNoeud(AListe, u"Element", ADossier, 0, ALigne.Libelle);
  X::CreerString(n, u"Commentaire", ALigne.Commentaire);
  X::CreerString(n, u"Genre", ALigne.Genre);
  X::CreerColor(n, u"Couleur", ALigne.Couleur);
  X::CreerString(n, u"Date", ALigne.Date);
  X::CreerString(n, u"Responsable", ALigne.Responsable);
  X::CreerString(n, u"Interlocuteur", ALigne.Interlocuteur);
  X::CreerBoolean(n, u"EstReponseCourrier", ALigne.EstReponseCourrier);
}

// The files of the period with their elements; the number of files listed.
Cardinal ListeElements(TBaseXiVlq& ABase, TNoeudXml AReponse, Cardinal AEleve, TDateTime ADebut, TDateTime AFin,
                       bool ATout) {
  const TNoeudXml liste = X::CreerCategorie(AReponse, u"ListeElements", -1, -1);
  auto* dossiers = ABase.XiDossier();
  auto* elements = ABase.XiElementDossier();
  if (!dossiers || !elements) return 0;
  Cardinal listes = 0;
  for (const Cardinal d : bp::TDossier::ListeDossiersDEleve(AEleve, ADebut, AFin)) {
    const auto* dossier = dossiers->Lire(d);
    if (!dossier || (!ATout && !dossier->PublicationWeb)) continue;
    const auto ligne = LireDossier(ABase, d, *dossier);
    if (!ligne) continue;
    EcrireDossier(liste, d, *ligne);
    ++listes;
    for (const Cardinal e : elements->NumerosArticlesDeDossierNumero(d)) {
      const auto* element = elements->Lire(e);
      if (!element || (!ATout && !element->PublicationWeb)) continue;
      if (const auto l = LireElement(e, element->GenreElement)) EcrireElement(liste, d, *l);
    }
  }
  return listes;
}

void ListeGenres(TBaseXiVlq& ABase, TNoeudXml AReponse, Cardinal AEleve) {
  const TNoeudXml liste = X::CreerCategorie(AReponse, u"ListeGenres", -1, -1);
  const auto* annee = ABase.ParametresAnnee();
  const TDateTime debut = annee ? annee->PremiereDate() : 0;
  const TDateTime fin = annee ? annee->DerniereDate() : 0;
  for (const auto& g : kGenres) {
    const Cardinal nombre = g.Nombre(AEleve, debut, fin);
    const String texte = core::Traduire(nombre > 1 ? g.Pluriel : g.Singulier);
    const String libelle = texte.empty() ? String() : platform::U16(std::to_string(nombre)) + u" " + texte;
    const TNoeudXml n = X::CreerCategorie(liste, u"Genre", -1, -1, libelle);
    X::CreerCardinal(n, u"Nombre", nombre);
    X::CreerColor(n, u"Couleur", bp::CouleurGenreElementDossier(g.Genre));
  }
}

}  // namespace

bool THttpDonneesDossiers::ProfesseurPeutVoirDossiers(Cardinal AProfesseur, Cardinal AEleve) {
  if (AProfesseur == 0 || AEleve == 0) return false;
  return bp::TEleve::LeProfesseurFaitPartieDeLEquipePedagogiqueDEleve(AProfesseur, AEleve) ||
         bp::LeProfesseurEstProfPrincipalDeLEleve(AProfesseur, AEleve);
}

void THttpDonneesDossiers::Page(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte) {
  Cardinal eleve = 0;
  TXmlDonneesEleve::GetNumeroNoeud(eleve, ARequete, u"Eleve");
  if (eleve == 0 || !AContexte.Base.XiEleve()->Lire(eleve)) return;
  const bool professeur = EstEspaceProfesseur(AContexte.Espace);
  if (professeur && !ProfesseurPeutVoirDossiers(AContexte.NumeroUtilisateur, eleve)) return;

  const auto periode = FixerPeriodeCalcul(AContexte, ARequete, professeur);
  X::CreerString(AReponse, u"TitreRecapitulatif",
                 core::Traduire(u"VlqHttpComposeDossiersVieScolaireTitreRecapitulatif"));
  X::CreerString(AReponse, u"TitreDossiers", core::Traduire(u"VlqHttpComposeDossiersVieScolaireTitreDossiers"));
  const TNoeudXml titres = X::CreerCategorie(AReponse, u"ListeTitres", -1, -1);
  for (const char16_t* cle : kTitres) X::CreerString(titres, u"Titre", core::Traduire(cle));
  const Cardinal listes =
      ListeElements(AContexte.Base, AReponse, eleve, periode.DateDebutNotation, periode.DateFinNotation, professeur);
  ListeGenres(AContexte.Base, AReponse, eleve);
  if (listes == 0)
    X::CreerString(AReponse, u"Message",
                   core::Traduire(professeur ? u"VlqHttpComposeDossiersVieScolaireAucunDossier"
                                             : u"VlqHttpComposeDossiersVieScolaireAucunDossierPublie"));
}

void InscrireProducteurDossiers() {
  InscrireProducteurPage(u"PageDossiers",
                         [](web::protocol::TypeAppelProducteur& AAppel, const TContexteAppel& AContexte) {
                           THttpDonneesDossiers::Page(AAppel.Reponse, AAppel.Requete, AContexte);
                         });
}

}  // namespace web::pages

#include "web/pages/THttpDonneesAbsence.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "business/assessment/ParcoursVlq.h"
#include "business/assessment/VlqCours.h"
#include "business/assessment/VlqHeures.h"
#include "business/assessment/VlqJoursOuvres.h"
#include "business/people/ServiceVlq_AbsenceRepas.h"
#include "business/people/VlqAbsenceEleve.h"
#include "business/people/VlqDispense.h"
#include "business/people/VlqDroitsProfesseur.h"
#include "business/people/VlqEleve.h"
#include "business/people/VlqNaturePunition.h"
#include "business/people/VlqObjetDossier.h"
#include "business/people/VlqPassageInfirmerie.h"
#include "business/people/VlqProgrammationPunition.h"
#include "business/people/VlqPunition.h"
#include "business/people/VlqRetard.h"
#include "business/people/VlqSanction.h"
#include "business/people/VlqSuiviAbsenceRetard.h"
#include "core/Traduction.h"
#include "web/pages/LiaisonsXml.h"
#include "web/pages/VlqHttpDivers.h"
#include "web/pages/VlqHttpDonneesDivers.h"
#include "web/pages/XmlDonneesProduitTemp.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/params/ParametresQdr_Grille.h"
#include "model/params/ParametresVLQ_Absence.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/queries/Requetes_Places.h"
#include "model/schoollife/TableVlq_AbsenceRepas.h"
#include "platform/ContexteProcessus.h"
#include "platform/Horloge.h"
#include "web/protocol/Objet_SessionutilisateurXML.h"

namespace web::pages {

namespace ba = business::assessment;
namespace bp = business::people;
namespace sl = model::schoollife;
using core::Integer;
using core::String;
using web::protocol::TXmlDonneesProduit;
using X = web::protocol::TXmlDonneesProduit;
using E = TypeGenreEspace;
using model::params::TypeGenreRepasEleve;
using model::shared::TypeEtatAbsenceRepas;

namespace {

constexpr Integer kAbsence = 13, kRetard = 14, kExclusion = 15, kInfirmerie = 21, kRepas = 22;
constexpr Cardinal kOngletAbsences = static_cast<Cardinal>(model::shared::TypeGenreOngletInternet::Onglet_Absences);

using model::queries::TBaseXiVlq;

// Installed at start: process-wide, none again at each reset of the process context.
TPageEmploiDuTemps& PageEmploiDuTemps() {
  static platform::EtatProcessus<TPageEmploiDuTemps> p("donneesweb.DonneesAbsence.PageEmploiDuTemps");
  return *p;
}

const model::params::TParametresGrille& Grille(TBaseXiVlq& ABase) { return *ABase.ParametresGrille(); }
TDateTime PremiereDate(TBaseXiVlq& ABase) { return ABase.ParametresAnnee()->PremiereDate(); }
TDateTime DerniereDate(TBaseXiVlq& ABase) { return ABase.ParametresAnnee()->DerniereDate(); }

// The first annual place of the day; 0 before the first week.
Cardinal PremierePlaceDuJour(TBaseXiVlq& ABase, TDateTime ADate) {
  return static_cast<Cardinal>(std::max<Integer>(0, ABase.RequetesPlaces()->DateEnPlaceAnnuelle(std::floor(ADate))));
}

bool Publie(TBaseXiVlq& ABase, const char16_t* ANom) {
  return TVlqHttpDivers::GetBooleenPublication(ABase, TVlqHttpDivers::GetOngletPublication(ABase, kOngletAbsences),
                                               ANom, 0);
}

void CreerDateHeure(TNoeudXml APere, core::StringView ANom, Cardinal APlace, bool AFin) {
  X::CreerDateTime(APere, ANom, ba::DateHeureDePlaceAnnuelle(APlace, AFin), true);
}

TNoeudXml NoeudEvenement(const web::protocol::TLiaisonXml& ALiaison, TNoeudXml APere, Cardinal ANumero, Integer AGenre) {
  return X::CreerNoeud(ALiaison, APere, u"Absence", ANumero, AGenre, u"");
}

// The open day before ADate, over holidays and closed days, never before
// the year's first date: ADate itself when there is none.
TDateTime JourOuvrePrecedent(TBaseXiVlq& ABase, TDateTime ADate) {
  const TDateTime premiere = PremiereDate(ABase);
  for (TDateTime d = std::floor(ADate) - 1; d >= premiere; d -= 1)
    if (ba::EstJourOuvre(true, d)) return d;
  return std::floor(ADate);
}

// The teacher may enter punishments besides exclusions; only in the
// teachers' space, and never for a missing teacher.
bool ProfesseurPeutSaisirPunitions(TBaseXiVlq& ABase, TypeGenreEspace AGenreEspace, Cardinal AProfesseur) {
  return AGenreEspace == E::Espace_Professeur && AProfesseur != 0 && ABase.XiProfesseur()->Existe(AProfesseur) &&
         bp::SaisieAutrePunitionInternet(AProfesseur);
}

Cardinal LireProfesseur(TNoeudXml ARequete, core::StringView ANom) {
  Cardinal n = 0;
  TXmlDonneesProfesseur::GetNumeroNoeud(n, ARequete, ANom);
  return n;
}

// The request's lesson; AAvecCours false when the request names none.
Cardinal LireCours(TBaseXiVlq& ABase, TNoeudXml ARequete, bool& AAvecCours) {
  ba::TSauvegardeCurseur garde(ABase.XiCours());
  Cardinal n = 0;
  AAvecCours = !TXmlDonneesProduitTemp::GetNumeroCours(n, ARequete, u"Cours");
  return n;
}

TDateTime LireDate(TNoeudXml ARequete, core::StringView ANom) {
  TDateTime d = 0;
  X::GetDateTime(d, ARequete, ANom, true);
  return std::floor(d);
}

// ---- the presence page's parts

void AjouterHeuresManquees(TNoeudXml AReponse, TBaseXiVlq& ABase, TEtatDonneesAbsence& etat) {
  if (Publie(ABase, u"PublierHeuresManquees")) {
    const TNoeudXml matieres = X::CreerCategorie(AReponse, u"Matieres", -1, -1);
    auto* index = ABase.XiMatiere()->IndexParLibelleEtCode();
    const Integer minutes = Grille(ABase).DureePlaceEnMinutes();
    for (size_t r = 0; r < etat.PlacesParMatiere.size(); ++r) {
      const Cardinal places = etat.PlacesParMatiere[r];
      const Cardinal matiere = places ? index->NumeroDuRang(static_cast<Cardinal>(r + 1)) : 0;
      if (!matiere) continue;
      const TNoeudXml m = TXmlDonneesMatiere::CreerNoeud(matieres, u"Matiere", matiere);
      X::CreerString(m, u"Duree", ba::StrDureeEnMinutes(static_cast<Integer>(places) * minutes));
    }
  }
  etat.PlacesParMatiere.clear();
}

void AjouterRecapitulatifs(TNoeudXml AReponse, TBaseXiVlq& ABase, TDateTime ADebut, TDateTime AFin, Cardinal AW1,
                           Cardinal AW2) {
  const TNoeudXml recapitulatifs = X::CreerCategorie(AReponse, u"Recapitulatifs", -1, -1);
  const auto recapitulatif = [&](Integer AGenre, Cardinal ANombre) {
    return ANombre ? X::CreerCategorie(recapitulatifs, u"Recapitulatif", AGenre, -1) : TNoeudXml();
  };
  if (Publie(ABase, u"PublierAbsences")) {
    // Every absence, whatever its reason's admissibility and settlement.
    const double demiJournees = bp::SommeDemiJourneesBulletinEleveCourant(AW1, AW2, 3, nullptr, 3);
    const Cardinal nombre = static_cast<Cardinal>(std::max(0.0, std::trunc(demiJournees)));
    if (const TNoeudXml r = recapitulatif(kAbsence, nombre); !r.EstNul()) {
      X::CreerCardinal(r, u"Nombre", nombre);
      X::CreerString(r, u"NbrHeures", ba::StrDureeEnPlaces(static_cast<Integer>(bp::SommePlacesCoursEleveCourant(AW1, AW2))));
    }
  }
  const auto compte = [&](const char16_t* AReglage, Integer AGenre, const std::function<Cardinal()>& ANombre) {
    if (!Publie(ABase, AReglage)) return;
    const Cardinal nombre = ANombre();
    if (const TNoeudXml r = recapitulatif(AGenre, nombre); !r.EstNul()) X::CreerCardinal(r, u"Nombre", nombre);
  };
  const Cardinal eleve = ABase.XiEleve()->NumArticleCourant;
  compte(u"PublierRetards", kRetard, [&] { return bp::TRetard::NombreDeRetardDEleveSurLaPeriode(eleve, ADebut, AFin); });
  compte(u"PublierExclusions", kExclusion,
         [&] { return bp::NombreExclusionsCoursDeLEleveCourantEntreLesDates(ADebut, AFin); });
  compte(u"PublierRepasNonPris", kRepas, [&] { return bp::NombreRepasValidesEleveCourant(ADebut, AFin); });
}

// ---- the roll-call sheet's student

void AjouterPunitions(TNoeudXml AEleve, TBaseXiVlq& base, Cardinal ANumeroEleve, Cardinal AProfesseur,
                      TDateTime ADate) {
  TNoeudXml liste;
  for (const Cardinal p :
       bp::TPunition::ListePunitionsDEleveHorsExclusionDonneeParProfesseurALaDate(ANumeroEleve, AProfesseur, ADate)) {
    const sl::TypePunition* punition = base.XiPunition()->Lire(p);
    if (!punition) continue;
    if (liste.EstNul()) liste = X::CreerCategorie(AEleve, u"ListePunitions", -1, -1);
    const TNoeudXml noeud = TXmlDonneesPunition::CreerNoeud(liste, u"Punition", p);
    const auto genre = base.XiNaturePunition()->GenrePunition(punition->NumeroNaturePunition);
    TXmlDonneesNaturePunition::CreerNoeud(noeud, u"NaturePunition", punition->NumeroNaturePunition,
                                          static_cast<Integer>(genre), u"");
    TXmlDonneesObjetDossier::CreerNoeud(noeud, u"Motif", punition->NumeroObjetDossier, -1, u"");
    if (!punition->Circonstance.empty()) X::CreerString(noeud, u"Circonstance", punition->Circonstance);
    if (!punition->CommentaireDemande.empty()) X::CreerString(noeud, u"Commentaire", punition->CommentaireDemande);
    if (genre != sl::TypeGenrePunition::GP_Devoir) {
      X::CreerCardinal(noeud, u"Duree", punition->DureePunition);
      continue;
    }
    const auto programmations = bp::TProgrammationPunition::GetListeArticlesDePunitionNumero(p);
    if (programmations.size() != 1) continue;
    if (const auto* prog = base.XiProgrammationPunition()->Lire(programmations[0]); prog && prog->DateExecution > 0)
      X::CreerDateTime(noeud, u"Date", prog->DateExecution, true);
  }
}

void AjouterDispenses(TNoeudXml AEleve, TBaseXiVlq& base, Cardinal ANumeroEleve, TDateTime ADate) {
  const Integer semaine = NumeroSemaineDeDate(base, ADate);
  const Cardinal p = PremierePlaceDuJour(base, ADate);
  const Cardinal ppj = Grille(base).PlacesParJour();
  if (ppj == 0) return;
  std::set<Cardinal> vus;
  for (const Cardinal c : ba::TCours::GetListeArticleDELeveSurLaPeriode(ANumeroEleve, p, p + ppj - 1, true)) {
    if (!vus.insert(c).second) continue;
    if (!bp::TDispense::IlExisteUneDispensePourEleveNumeroPourCoursNumeroSurLaSemaine(ANumeroEleve, c, semaine))
      continue;
    const auto* cours = base.XiCours()->Lire(c);
    if (!cours) continue;
    const auto* places = base.RequetesPlaces();
    const Cardinal debut = places->PlaceZkTEnPlaceAnnuelle(cours->Place, static_cast<Cardinal>(semaine));
    const TNoeudXml d = X::CreerCategorie(AEleve, u"Dispense", -1, -1);
    X::CreerCardinal(d, u"PlaceDebut", debut);
    X::CreerCardinal(d, u"PlaceFin", debut + std::max<Cardinal>(cours->Duree, 1) - 1);
  }
}

// The previous lesson of the course's class, group and subject with that
// teacher, searched back from the week of ADate: the student missed it.
bool AbsentAuDernierCours(TBaseXiVlq& ABase, Cardinal ANumeroEleve, Cardinal AProfesseur, Cardinal ACours,
                          TDateTime ADate) {
  const Integer semaine = NumeroSemaineDeDate(ABase, ADate);
  if (semaine < 1 || semaine > 52) return false;
  core::TypeDomaine domaine;
  domaine.Inclure(semaine);
  Integer semaineTrouvee = semaine;
  Cardinal precedent = 0;
  if (ba::ChercherCoursPrecedent(domaine, ACours, false, true, semaineTrouvee, precedent) <= 0 || !precedent)
    return false;
  return bp::EleveAbsentAuCours(ANumeroEleve, AProfesseur, precedent, semaineTrouvee);
}

void AjouterEleveFeuilleAppel(TNoeudXml AListe, const TContexteAppel& AContexte, TEtatDonneesAbsence& AEtat,
                              TDateTime ADate, Cardinal ACours, Cardinal AProfesseur, Cardinal ANumeroEleve) {
  TBaseXiVlq& base = AContexte.Base;
  const auto* eleve = base.XiEleve()->Lire(ANumeroEleve);
  if (!eleve) return;
  ba::TSauvegardeCurseur gardeEleve(base.XiEleve());
  ba::TSauvegardeCurseur gardeAbsence(base.XiAbsenceEleve());
  ba::TSauvegardeCurseur gardeRetard(base.XiRetard());
  ba::TSauvegardeCurseur gardePunition(base.XiPunition());
  base.XiEleve()->AccederParNumero(ANumeroEleve);
  const TNoeudXml noeud = TXmlDonneesEleve::CreerNoeud(AListe, u"Eleve", ANumeroEleve);
  if (ACours && AProfesseur)
    X::CreerBoolean(noeud, u"AbsentAuDernierCours",
                    AbsentAuDernierCours(base, ANumeroEleve, AProfesseur, ACours, ADate));
  X::CreerBoolean(noeud, u"ExisteAbsenceOuverte", bp::AccederAbsenceOuverteEleveCourant());
  X::CreerBoolean(noeud, u"UtiliseTransport", eleve->AdhesionTransport);
  X::CreerBoolean(noeud, u"MangeALaCantine", bp::ElevePrendRepas(ANumeroEleve, TypeGenreRepasEleve::RepasMidi, ADate));
  X::CreerCardinal(noeud, u"DernierePlace", bp::PlaceFinReelleAbsenceNumero(bp::DerniereAbsenceEleveCourant()));
  AjouterDispenses(noeud, base, ANumeroEleve, ADate);
  using GS = sl::TypeGenreSanction;
  if (bp::SanctionDeLEleveDeGenreALaDate(ANumeroEleve, GS::GS_ExclusionTemporaire, 1, ADate))
    X::CreerCategorie(noeud, u"Sanction", 0, -1);
  if (bp::SanctionDeLEleveDeGenreALaDate(ANumeroEleve, GS::GS_ExclusionTemporaire, 2, ADate))
    X::CreerCategorie(noeud, u"Sanction", 1, -1);
  if (bp::SanctionDeLEleveDeGenreALaDate(ANumeroEleve, GS::GS_ExclusionDefinitive, 3, ADate))
    X::CreerBoolean(noeud, u"EstExcluDefinitivement", true);
  using A = THttpDonneesAbsence;
  bp::ParcourirAbsencesEleveCourantDuJour([&] { return A::AjouterAbsenceEleve(noeud, AContexte, AEtat), false; },
                                          ADate);
  bp::ParcourirRetardsEleveCourantDuJour([&] { return A::AjouterRetard(noeud, AContexte), false; }, ADate);
  if (const Cardinal ppj = Grille(base).PlacesParJour(); ppj > 0) {
    const Cardinal p = PremierePlaceDuJour(base, ADate);
    bp::ParcourirExclusionsCoursDeLEleveCourantEntreLesPlaces(
        [&] { return A::AjouterExclusion(noeud, AContexte), false; }, p, p + ppj - 1);
  }
  bp::ParcourirPassagesInfirmerieEleveDuJour(
      ANumeroEleve, [&] { return A::AjouterPassageInfirmerie(noeud, AContexte), false; }, ADate);
  if (ProfesseurPeutSaisirPunitions(base, AContexte.Espace, AProfesseur))
    AjouterPunitions(noeud, base, ANumeroEleve, AProfesseur, ADate);
}

}  // namespace

// ---- hook

void InstallerPageEmploiDuTemps(TPageEmploiDuTemps APage) { PageEmploiDuTemps() = std::move(APage); }

// ---- event writers

void THttpDonneesAbsence::AjouterAbsenceEleve(TNoeudXml APere, const TContexteAppel& AContexte,
                                              TEtatDonneesAbsence& AEtat) {
  auto* table = AContexte.Base.XiAbsenceEleve();
  const Cardinal numero = table->NumArticleCourant;
  const sl::TypeAbsenceEleve a = table->ArticleCourant;
  const Cardinal fin = bp::TGestionAbsenceEleve::GetPlaceFinReelle(a);
  const TNoeudXml noeud = NoeudEvenement(LiaisonXml(TypeLiaisonXml::AbsenceEleve), APere, numero, kAbsence);
  TXmlDonneesProfesseur::CreerNoeud(noeud, u"Professeur", a.NumeroProfesseur, -1, u"");
  X::CreerCardinal(noeud, u"PlaceDebut", a.PlaceDebut);
  X::CreerCardinal(noeud, u"PlaceFin", fin);
  X::CreerBoolean(noeud, u"Ouverte", bp::TGestionAbsenceEleve::EstUneAbsenceOuverte(a));
  TXmlDonneesMotifAbsenceEleve::CreerNoeud(noeud, u"Motif", a.NumeroMotif);
  for (const Cardinal s : bp::TSuiviAbsenceRetard::GetListeSuivisAbsenceRetard(numero))
    TXmlDonneesSuivis::CreerNoeud(noeud, u"SuiviAbsenceRetard", s);
  CreerDateHeure(noeud, u"DateDebut", a.PlaceDebut, false);
  CreerDateHeure(noeud, u"DateFin", fin, true);
  X::CreerString(noeud, u"NbrHeures", ba::StrDureeEnPlaces(static_cast<Integer>(bp::NombrePlacesCoursAbsenceCourante())));
  X::CreerDouble(noeud, u"NbrJours", a.DemiJourneesBulletin / 100.0);
  if (!AEtat.CumulerHeuresParMatiere) return;
  // The whole absence counts, also its part outside the page's dates.
  const auto parMatiere = bp::PlacesParMatiereAbsenceCourante();
  if (AEtat.PlacesParMatiere.size() < parMatiere.size()) AEtat.PlacesParMatiere.resize(parMatiere.size(), 0);
  for (size_t i = 0; i < parMatiere.size(); ++i) AEtat.PlacesParMatiere[i] += parMatiere[i];
}

void THttpDonneesAbsence::AjouterRetard(TNoeudXml APere, const TContexteAppel& AContexte) {
  auto* table = AContexte.Base.XiRetard();
  const sl::TypeRetard r = table->ArticleCourant;
  const TNoeudXml noeud = NoeudEvenement(LiaisonXml(TypeLiaisonXml::Retard), APere, table->NumArticleCourant, kRetard);
  TXmlDonneesProfesseur::CreerNoeud(noeud, u"Professeur", r.NumeroProfesseur, -1, u"");
  X::CreerCardinal(noeud, u"PlaceDebut", r.Place);
  X::CreerCardinal(noeud, u"PlaceFin", r.Place);
  X::CreerCardinal(noeud, u"Duree", r.Duree);
  TXmlDonneesMotifRetard::CreerNoeud(noeud, u"Motif", r.NumeroMotif);
  CreerDateHeure(noeud, u"DateDebut", r.Place, false);
  CreerDateHeure(noeud, u"DateFin", r.Place, true);
}

void THttpDonneesAbsence::AjouterExclusion(TNoeudXml APere, const TContexteAppel& AContexte) {
  auto* table = AContexte.Base.XiPunition();
  const sl::TypePunition p = table->ArticleCourant;
  // An exclusion lasts one place at least.
  const Cardinal fin = p.PlaceExclusion + std::max<Cardinal>(p.DureePunition, 1) - 1;
  const TNoeudXml noeud =
      NoeudEvenement(LiaisonXml(TypeLiaisonXml::Punition), APere, table->NumArticleCourant, kExclusion);
  X::CreerCardinal(noeud, u"PlaceDebut", p.PlaceExclusion);
  X::CreerCardinal(noeud, u"PlaceFin", fin);
  TXmlDonneesObjetDossier::CreerNoeud(noeud, u"Motif", p.NumeroObjetDossier);
  CreerDateHeure(noeud, u"DateDebut", p.PlaceExclusion, false);
  CreerDateHeure(noeud, u"DateFin", fin, true);
}

void THttpDonneesAbsence::AjouterPassageInfirmerie(TNoeudXml APere, const TContexteAppel& AContexte) {
  auto* table = AContexte.Base.XiPassageInfirmerie();
  const sl::TypePassageInfirmerie v = table->ArticleCourant;
  const TNoeudXml noeud =
      NoeudEvenement(LiaisonXml(TypeLiaisonXml::PassageInfirmerie), APere, table->NumArticleCourant, kInfirmerie);
  X::CreerDateTime(noeud, u"DateDebut", v.HeureDepart, true);
  X::CreerDateTime(noeud, u"DateFin", v.HeureRetour, true);
  TXmlDonneesEleve::CreerNoeud(noeud, u"Eleve", v.NumeroAccompagnateur);
  X::CreerString(noeud, u"Commentaire", bp::TChainePassageInfirmerie::StrCommentaire(v, true));
}

void THttpDonneesAbsence::AjouterAbsenceRepas(TNoeudXml APere, const TContexteAppel& AContexte) {
  auto* table = AContexte.Base.XiAbsenceRepas();
  const sl::TypeAbsenceRepas r = table->ArticleCourant;
  const TypeGenreRepasEleve repas[] = {TypeGenreRepasEleve::RepasMidi, TypeGenreRepasEleve::RepasSoir};
  for (Cardinal i = 0; i < 2; ++i) {
    if (!r.GenreAbsenceRepas[repas[i]].Contient(TypeEtatAbsenceRepas::EAR_Validee)) continue;
    const TNoeudXml noeud =
        NoeudEvenement(LiaisonXml(TypeLiaisonXml::AbsenceRepas), APere, table->NumArticleCourant, kRepas);
    X::CreerDateTime(noeud, u"DateDebut", r.DateRepas, true);
    X::CreerDateTime(noeud, u"DateFin", r.DateRepas, true);
    X::CreerCardinal(noeud, u"DemiJournee", i);
  }
}

// ---- pages

void THttpDonneesAbsence::PagePresence(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte) {
  TEtatDonneesAbsence etat{.CumulerHeuresParMatiere = true};
  TBaseXiVlq& base = AContexte.Base;
  const bool absences = Publie(base, u"PublierAbsences"), retards = Publie(base, u"PublierRetards"),
             repas = Publie(base, u"PublierRepasNonPris"), exclusions = Publie(base, u"PublierExclusions");
  if (!absences && !retards && !repas && !exclusions) {
    X::CreerString(AReponse, u"Message", core::Traduire(u"VlqHttpComposeRetardAucunePublication"));
    return;
  }
  TDateTime debut = LireDate(ARequete, u"DateDebut"), fin = LireDate(ARequete, u"DateFin");
  Cardinal eleve = 0;
  TXmlDonneesEleve::GetNumeroNoeud(eleve, ARequete, u"Eleve");
  ba::TSauvegardeCurseur gardeEleve(base.XiEleve());
  ba::TSauvegardeCurseur gardeAbsence(base.XiAbsenceEleve());
  ba::TSauvegardeCurseur gardeRetard(base.XiRetard());
  ba::TSauvegardeCurseur gardePunition(base.XiPunition());
  ba::TSauvegardeCurseur gardeRepas(base.XiAbsenceRepas());
  if (!base.XiEleve()->Lire(eleve)) return;
  base.XiEleve()->AccederParNumero(eleve);
  BornerDateDansAnnee(base, debut);
  BornerDateDansAnnee(base, fin);
  // From the first place of the first day to the last place of the last one.
  const Cardinal w1 = PremierePlaceDuJour(base, debut);
  const Cardinal lendemain = PremierePlaceDuJour(base, fin + 1);
  const Cardinal w2 = lendemain > w1 ? lendemain - 1 : w1;
  if (absences)
    bp::ParcourirAbsencesEleveCourantEntre([&] { return AjouterAbsenceEleve(AReponse, AContexte, etat), false; }, w1,
                                           w2);
  if (retards) bp::ParcourirRetardsEleveCourantEntre([&] { return AjouterRetard(AReponse, AContexte), false; }, w1, w2);
  if (exclusions)
    bp::ParcourirExclusionsCoursDeLEleveCourantEntreLesPlaces(
        [&] { return AjouterExclusion(AReponse, AContexte), false; }, w1, w2);
  if (repas)
    bp::ParcourirAbsencesRepasEleveCourantEntre([&] { return AjouterAbsenceRepas(AReponse, AContexte), false; }, w1,
                                                w2);
  AjouterHeuresManquees(AReponse, base, etat);
  AjouterRecapitulatifs(AReponse, base, debut, fin, w1, w2);
}

void THttpDonneesAbsence::AjouterDatesSaisieAbsences(TNoeudXml AReponse, TNoeudXml ARequete,
                                                     const TContexteAppel& AContexte) {
  const bool etablissement = AContexte.Espace == E::Espace_Etablissement;
  const Cardinal professeur = etablissement ? 0 : LireProfesseur(ARequete, u"Ressource");
  const TNoeudXml liste = X::CreerCategorie(AReponse, u"ListeDatesSaisieAbsences", -1, -1);
  TDateTime d = DateDuJour(AContexte.Base, true);
  bool ouvert = ba::EstJourOuvre(true, d);
  if (etablissement && !ouvert) {
    d = JourOuvrePrecedent(AContexte.Base, d);
    ouvert = ba::EstJourOuvre(true, d);
  }
  X::CreerDateTime(liste, u"Date", d, false);
  X::CreerBoolean(AReponse, u"DateCouranteActive", ouvert);
  if (etablissement) return;
  const Cardinal jours = professeur ? bp::SaisieNbJoursAvantInternet(professeur) : 0;
  for (Cardinal i = 0; i < jours; ++i) {
    const TDateTime precedent = JourOuvrePrecedent(AContexte.Base, d);
    if (precedent == d) break;
    d = precedent;
    X::CreerDateTime(liste, u"Date", d, false);
  }
}

void THttpDonneesAbsence::PageSaisie_General(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte) {
  TBaseXiVlq& base = AContexte.Base;
  const Cardinal professeur = AContexte.Espace == E::Espace_Professeur ? LireProfesseur(ARequete, u"Ressource") : 0;
  const bool punitions = ProfesseurPeutSaisirPunitions(base, AContexte.Espace, professeur);
  X::CreerCardinal(AReponse, u"DureeRetard", base.ParametresAbsence()->DureeRetardDefaut());
  const TNoeudXml motifs = X::CreerCategorie(AReponse, u"ListeMotifsExclusion", -1, -1);
  TXmlDonneesObjetDossier::CreerNoeud(motifs, u"MotifExclusion", 0, -1,
                                      core::Traduire(u"EcnAffSaisieAbsRetParProfMotifNonPrecise"));
  for (const Cardinal m :
       bp::TObjetDossier::GetListeArticleDeGenreCategorieDossier(model::shared::TypeGenreCategorieDossier::CD_Comportement))
    TXmlDonneesObjetDossier::CreerNoeud(motifs, u"MotifExclusion", m);
  if (punitions) {
    const TNoeudXml natures = X::CreerCategorie(AReponse, u"ListeNaturePunition", -1, -1);
    auto* table = base.XiNaturePunition();
    const String exclusion = core::Traduire(u"VlqPunitionExclusionCours");
    for (const Cardinal n : table->IndexParLibelle()->NumerosArticles()) {
      const auto* nature = table->Lire(n);
      if (!nature || nature->Libelle.VersChaine() == exclusion) continue;
      TXmlDonneesNaturePunition::CreerNoeud(natures, u"NaturePunition", n, static_cast<Integer>(nature->GenrePunition));
    }
  }
  AjouterDatesSaisieAbsences(AReponse, ARequete, AContexte);
}

void THttpDonneesAbsence::PageSaisie_Cours(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte) {
  TBaseXiVlq& base = AContexte.Base;
  Cardinal eleve = 0;
  TXmlDonneesEleve::GetNumeroNoeud(eleve, ARequete, u"Eleve");
  bool avecCours = false;
  const Cardinal numeroCours = LireCours(base, ARequete, avecCours);
  const auto* cours = base.XiCours()->Lire(numeroCours);
  if (!cours || !base.XiEleve()->Lire(eleve)) return;
  const Cardinal matiere = cours->NumeroMatiere;
  const auto* places = base.RequetesPlaces();
  std::set<Cardinal> ecrites;
  for (const Cardinal a : bp::TAbsence::ListeAbsencesDEleve(eleve, PremiereDate(base), DerniereDate(base))) {
    const auto* absence = base.XiAbsenceEleve()->Lire(a);
    if (!absence) continue;
    // An open absence runs up to now, not beyond.
    const Cardinal fin = bp::TGestionAbsenceEleve::GetPlaceFinReelle(*absence);
    if (fin < absence->PlaceDebut) continue;
    std::set<Cardinal> vus;
    for (const Cardinal c : ba::TCours::GetListeArticleDELeveSurLaPeriode(eleve, absence->PlaceDebut, fin, true)) {
      const auto* lecon = base.XiCours()->Lire(c);
      if (!lecon || lecon->NumeroMatiere != matiere || !vus.insert(c).second) continue;
      for (Integer semaine = 1; semaine <= 55; ++semaine) {
        if (!lecon->DomaineCours.Contient(semaine)) continue;
        const Cardinal place = places->PlaceZkTEnPlaceAnnuelle(lecon->Place, static_cast<Cardinal>(semaine));
        if (place < absence->PlaceDebut || place > fin || !ecrites.insert(place).second) continue;
        X::CreerCardinal(X::CreerCategorie(AReponse, u"Cours", -1, -1), u"Debut", place);
      }
    }
  }
}

void THttpDonneesAbsence::PageSaisie(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte) {
  TBaseXiVlq& base = AContexte.Base;
  const auto& grille = Grille(base);
  bool avecCours = false;
  const Cardinal numeroCours = LireCours(base, ARequete, avecCours);
  Cardinal classe = 0, groupe = 0;
  TXmlDonneesClasse::GetNumeroNoeud(classe, ARequete, u"Classe");
  TXmlDonneesGroupe::GetNumeroNoeud(groupe, ARequete, u"Groupe");
  TDateTime date = 0;
  X::GetDateTime(date, ARequete, u"Date", false);
  date = std::floor(date);
  const Cardinal professeur = LireProfesseur(ARequete, u"Professeur");
  const Cardinal p = PremierePlaceDuJour(base, date);
  Cardinal debut = 0, fin = 0;
  const auto* cours = base.XiCours()->Lire(numeroCours);
  if (avecCours) {
    if (cours) {
      classe = cours->NumeroClasse;
      groupe = cours->NumeroGroupe;
      const Cardinal semaine = static_cast<Cardinal>(std::max<Integer>(1, NumeroSemaineDeDate(base, date)));
      debut = base.RequetesPlaces()->PlaceZkTEnPlaceAnnuelle(cours->Place, semaine);
      fin = base.RequetesPlaces()->PlaceZkTEnPlaceAnnuelle(cours->Place + std::max<Cardinal>(cours->Duree, 1) - 1, semaine);
    }
  } else {
    using model::params::TypeDemiJournee;
    const Cardinal demi = grille.PlaceDemiJournee(), sequence = grille.PlacesParSequence();
    const Cardinal premiere = ba::EstDemiJourneeOuvree(TypeDemiJournee::Matin, false, date) ? p : p + demi;
    const Cardinal borne =
        ba::EstDemiJourneeOuvree(TypeDemiJournee::ApresMidi, false, date) ? p + grille.PlacesParJour() : p + demi;
    const TDateTime maintenant = platform::HorlogeCourante().Maintenant();
    const Integer place = ba::PlaceAnnuelleDeDateHeure(date + (maintenant - std::floor(maintenant)));
    Integer d = place < static_cast<Integer>(premiere) ? static_cast<Integer>(premiere) : place;
    d = std::min<Integer>(d, static_cast<Integer>(borne) - static_cast<Integer>(sequence));
    debut = static_cast<Cardinal>(std::max<Integer>(d, 0));
    fin = debut + std::max<Cardinal>(sequence, 1) - 1;
  }
  X::CreerCardinal(AReponse, u"PlaceGrilleDebut", p);
  X::CreerCardinal(AReponse, u"PlaceSaisieDebut", debut);
  X::CreerCardinal(AReponse, u"PlaceSaisieFin", fin);
  X::CreerBoolean(
      AReponse, u"AvecSuppressionAutreAbsence",
      AContexte.Espace == E::Espace_Etablissement || base.ParametresAbsence()->AutorisationProfASupprimerAbsenceVS());
  AjouterElevesFeuilleAppel(AReponse, AContexte, date, cours ? numeroCours : 0, professeur, groupe, classe);
}

void THttpDonneesAbsence::PageMobileListeCours(TNoeudXml AReponse, TNoeudXml ARequete,
                                               const TContexteAppel& AContexte) {
  AjouterDatesSaisieAbsences(AReponse, ARequete, AContexte);
  const auto dates = AReponse.Enfant(u"ListeDatesSaisieAbsences").Enfants(u"Date");
  TDateTime recente = 0, ancienne = 0;
  if (!dates.empty()) {
    X::GetDateTime(recente, dates.front(), u"", false);
    X::GetDateTime(ancienne, dates.back(), u"", false);
  }
  for (const char16_t* nom : {u"DateDebut", u"DateFin"})
    for (TNoeudXml n = ARequete.Enfant(nom); !n.EstNul(); n = ARequete.Enfant(nom)) ARequete.SupprimerEnfant(n);
  X::CreerDateTime(ARequete, u"DateDebut", ancienne, true);
  X::CreerDateTime(ARequete, u"DateFin", recente, true);
  if (const auto& page = PageEmploiDuTemps()) {
    // The timetable is the request's teacher's, as for no connected user.
    TContexteAppel sansUtilisateur = AContexte;
    sansUtilisateur.NumeroUtilisateur = 0;
    page(AReponse, ARequete, sansUtilisateur);
  }
}

void THttpDonneesAbsence::PageMobileFeuilleAppel(TNoeudXml AReponse, TNoeudXml ARequete,
                                                 const TContexteAppel& AContexte) {
  TBaseXiVlq& base = AContexte.Base;
  X::CreerCardinal(AReponse, u"DureeRetard", base.ParametresAbsence()->DureeRetardDefaut());
  bool avecCours = false;
  const Cardinal numeroCours = LireCours(base, ARequete, avecCours);
  TDateTime date = 0;
  X::GetDateTime(date, ARequete, u"Date", false);
  date = std::floor(date);
  X::CreerCardinal(AReponse, u"PlaceGrilleDebut", PremierePlaceDuJour(base, date));
  Cardinal classe = 0, groupe = 0;
  const auto* cours = base.XiCours()->Lire(numeroCours);
  if (cours) {
    classe = cours->NumeroClasse;
    groupe = cours->NumeroGroupe;
  }
  X::CreerBoolean(AReponse, u"AvecSuppressionAutreAbsence", base.ParametresAbsence()->AutorisationProfASupprimerAbsenceVS());
  AjouterElevesFeuilleAppel(AReponse, AContexte, date, cours ? numeroCours : 0, 0, groupe, classe);
}

void THttpDonneesAbsence::AjouterElevesFeuilleAppel(TNoeudXml AReponse, const TContexteAppel& AContexte,
                                                    TDateTime ADate, Cardinal ACours, Cardinal AProfesseur,
                                                    Cardinal AGroupe, Cardinal AClasse) {
  // A sheet adds up no missed hours.
  TEtatDonneesAbsence etat;
  const TNoeudXml liste = X::CreerCategorie(AReponse, u"ListeEleves", -1, -1);
  auto* requetes = AContexte.Base.RequetesEleve();
  const auto eleves = AClasse ? requetes->ListeDesElevesDeLaClasseNumero(AClasse, ADate, ADate)
                      : AGroupe ? requetes->ListeDesElevesDuGroupeNumero(AGroupe, ADate, ADate)
                                : objectdb::TCardinalDynArray{};
  for (const Cardinal e : eleves) AjouterEleveFeuilleAppel(liste, AContexte, etat, ADate, ACours, AProfesseur, e);
}

void InscrireProducteursAbsence() {
  InscrirePages({
      {u"PagePresence", &THttpDonneesAbsence::PagePresence},
      {u"PageSaisieAbsences_General", &THttpDonneesAbsence::PageSaisie_General},
      {u"PageSaisieAbsences_Cours", &THttpDonneesAbsence::PageSaisie_Cours},
      {u"PageSaisieAbsences", &THttpDonneesAbsence::PageSaisie},
      {u"PageMobileListeCours", &THttpDonneesAbsence::PageMobileListeCours},
      {u"PageMobileFeuilleAppel", &THttpDonneesAbsence::PageMobileFeuilleAppel},
  });
}

}  // namespace web::pages

#include "web/pages/VlqHttpDonneesListePeriodes.h"

#include <cmath>
#include <utility>

#include "business/assessment/VlqRelationPeriodeNotationClasse.h"
#include "core/ChainesRessources.h"
#include "core/Traduction.h"
#include "web/pages/LiaisonsXml.h"
#include "web/pages/VlqHttpDivers.h"
#include "web/pages/VlqHttpDonneesDivers.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationClasse.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_ServiceNotation.h"
#include "platform/Horloge.h"

namespace web::pages {

namespace O = OptionsPeriodes;
using model::assessment::TypePeriodeNotation;
using model::assessment::TypeRelationPeriodeNotationClasse;
using model::params::TypeGenreNotation;
using model::params::TypePeriodeNotationOfficielle;
using model::shared::TypeGenrePeriodeNotation;
using model::shared::TypeNotationSemestrielle;
using model::shared::TypeNotationTrimestrielle;
using webserver::TypeGenreEspace;
using X = web::protocol::TXmlDonneesProduit;

namespace {

// The texts used while the dictionary has none, so that no entry or message
// of a list goes out empty.
[[maybe_unused]] const bool kTextesDeclares = [] {
  const std::pair<const char16_t*, const char16_t*> textes[] = {
      {u"EcnPeriodeTousLesDevoirs", u"Tous les devoirs"},
      {u"EcnPeriodeAnnee3Trim", u"Ann\u00E9e (3 trimestres)"},
      {u"EcnPeriodeAnnee2Semestres", u"Ann\u00E9e (2 semestres)"},
      {u"EcnPeriodeAnneeComplete", u"Ann\u00E9e compl\u00E8te"},
      {u"VlqHttpDonneesTraductions.Message.AucunRelevePourEleve", u"Aucun relev\u00E9 de notes publi\u00E9"},
      {u"VlqHttpDonneesTraductions.Message.AucunBulletinPourEleve", u"Aucun bulletin publi\u00E9"},
      {u"VlqHttpDonneesTraductions.Message.AucunConseilPourEleve", u"Aucun conseil de classe publi\u00E9"},
  };
  for (const auto& [cle, texte] : textes) core::DeclarerTexteParDefaut(cle, texte);
  return true;
}();

const TypeRelationPeriodeNotationClasse* Relation(TBaseXiVlq& ABase, Cardinal APeriode, Cardinal AClasse) {
  auto* t = ABase.XiRelationPeriodeNotationClasse();
  if (!t || AClasse == 0) return nullptr;
  return t->Lire(t->NumeroArticleDeClasseEtPeriodeNotation(AClasse, APeriode));
}

core::TDateTime DatePublication(TBaseXiVlq& ABase, Cardinal APeriode, Cardinal AClasse, bool AReleve) {
  const auto* r = Relation(ABase, APeriode, AClasse);
  if (!r) return 0;
  return AReleve ? r->DatePublicationReleve : r->DatePublicationBulletin;
}

// The scheme bits of a grading kind; a Multiple kind takes each scheme some
// class of the base uses when AClassesDeLaBase, none otherwise.
Cardinal BitsDuGenre(TBaseXiVlq& ABase, TypeGenreNotation AGenre, bool AClassesDeLaBase) {
  switch (AGenre) {
    case TypeGenreNotation::Trimestrielle: return O::Trimestres;
    case TypeGenreNotation::Semestrielle: return O::Semestres;
    case TypeGenreNotation::Annuelle: return O::Annuelles;
    case TypeGenreNotation::Multiple: {
      if (!AClassesDeLaBase) return 0;
      const auto* classes = ABase.XiClasse();
      Cardinal r = 0;
      if (classes->NombreClasseDuGenreNotation(TypeGenreNotation::Trimestrielle) > 0) r |= O::Trimestres;
      if (classes->NombreClasseDuGenreNotation(TypeGenreNotation::Semestrielle) > 0) r |= O::Semestres;
      if (classes->NombreClasseDuGenreNotation(TypeGenreNotation::Annuelle) > 0) r |= O::Annuelles;
      return r;
    }
    default: return 0;
  }
}

bool GenreActive(TypeGenreNotation AGenre, Cardinal AOptions) {
  switch (AGenre) {
    case TypeGenreNotation::Trimestrielle: return AOptions & O::Trimestres;
    case TypeGenreNotation::Semestrielle: return AOptions & O::Semestres;
    case TypeGenreNotation::Annuelle: return AOptions & O::Annuelles;
    default: return false;
  }
}

// True when the walk of the set meets every trimester (or semester) of the
// scheme; ADate is then the publication date of the last one.
bool ToutesLesPeriodesPresentes(TBaseXiVlq& ABase, const TEnsemblePeriodes& APeriodes, bool ATrimestres,
                                Cardinal AClasse, bool AReleve, core::TDateTime& ADate) {
  auto* t = ABase.XiPeriodeNotation();
  const unsigned attendu = ATrimestres ? 0b111u : 0b11u;
  unsigned vus = 0;
  for (Cardinal p : APeriodes) {
    const TypePeriodeNotation* r = t->Lire(p);
    if (!r) continue;
    const auto& infos = r->InfosPeriodeNotation;
    unsigned bit;
    bool dernier;
    if (ATrimestres) {
      if (infos.GenreNotation != TypeGenreNotation::Trimestrielle) continue;
      bit = 1u << static_cast<unsigned>(infos.NotationTrimestrielle);
      dernier = infos.NotationTrimestrielle == TypeNotationTrimestrielle::Trimestre3;
    } else {
      if (infos.GenreNotation != TypeGenreNotation::Semestrielle) continue;
      bit = 1u << static_cast<unsigned>(infos.NotationSemestrielle);
      dernier = infos.NotationSemestrielle == TypeNotationSemestrielle::Semestre2;
    }
    if (dernier) ADate = DatePublication(ABase, p, AClasse, AReleve);
    vus |= bit;
    if ((vus & attendu) == attendu) return true;
  }
  return false;
}

void AjouterPeriode(TBaseXiVlq& ABase, TNoeudXml ANoeud, const String& ALibelle, Cardinal ANumero, core::Integer AGenre,
                    Cardinal AOptions, Cardinal AService, Cardinal AClasse) {
  bool actif = true;
  if (AClasse != 0 && business::assessment::NotationClotureePourLaPeriodeEtLaClasse(ANumero, AClasse))
    actif = false;
  else if (AClasse != 0 && AService != 0)
    actif = ABase.RequetesServiceNotation()->LaPeriodeNotationNumeroEstActivePourLeServiceNumero(ANumero, AService);
  TNoeudXml n = TXmlDonneesPeriodeNotation::CreerNoeud(ANoeud, u"Periode", ANumero, AGenre, ALibelle, -1, actif);
  if (AOptions & (O::DatesReleve | O::DatesBulletin))
    X::CreerDateTime(n, u"DatePublication", DatePublication(ABase, ANumero, AClasse, AOptions & O::DatesReleve), false);
}

void AjouterPeriodeParDefaut(TBaseXiVlq& ABase, TNoeudXml ANoeud, bool ATrimestres, bool ASemestres) {
  using PO = TypePeriodeNotationOfficielle;
  using GP = TypeGenrePeriodeNotation;
  const auto* annee = ABase.ParametresAnnee();
  // Compared by day: the last day of a period is still that period.
  const core::TDateTime jour = std::floor(platform::HorlogeCourante().Maintenant());
  const auto finie = [&](PO APeriode) { return jour > annee->GetDateFinPeriodeNotationOfficielle(APeriode); };
  GP genre = GP::pnAnnuelle;
  if (ATrimestres)
    genre = !finie(PO::PremierTrimestre) ? GP::pnTrimestre1
            : !finie(PO::SecondTrimestre) ? GP::pnTrimestre2
                                          : GP::pnTrimestre3;
  else if (ASemestres)
    genre = !finie(PO::PremierSemestre) ? GP::pnSemestre1 : GP::pnSemestre2;
  TXmlDonneesPeriodeNotation::CreerNoeud(ANoeud, u"PeriodeParDefaut", ABase.XiPeriodeNotation()->GetPeriodeStd(genre),
                                         -1, u"");
}

}  // namespace

bool THttpDonneesListePerdioesNotation::ListePeriodes(TBaseXiVlq& ABase, TNoeudXml ANoeud, core::StringView ANom,
                                                      core::Integer AGenre, const String& AMessage, Cardinal AOptions,
                                                      Cardinal AService, Cardinal AClasse,
                                                      const TEnsemblePeriodes& APeriodes) {
  auto* periodes = ABase.XiPeriodeNotation();
  TNoeudXml noeud = ANom.empty() ? ANoeud : X::CreerCategorie(ANoeud, ANom, AGenre, -1);
  if (AOptions & O::TousLesDevoirs)
    X::CreerCategorie(noeud, u"Periode", 0, 0, core::Traduire(u"EcnPeriodeTousLesDevoirs"));

  const bool trimestres = AOptions & O::Trimestres;
  const bool semestres = AOptions & O::Semestres;
  bool complete = false;
  core::TDateTime date = 0;
  if ((AOptions & O::AnneeSiComplete) && trimestres != semestres)
    complete = ToutesLesPeriodesPresentes(ABase, APeriodes, trimestres, AClasse, AOptions & O::DatesReleve, date);
  if (AOptions & (O::AnneeToujours | O::AnneeSiComplete)) {
    const char16_t* cle = trimestres && semestres ? u"EcnPeriodeAnneeComplete"
                          : trimestres            ? u"EcnPeriodeAnnee3Trim"
                          : semestres             ? u"EcnPeriodeAnnee2Semestres"
                                                  : nullptr;
    if (cle && (AOptions & O::AnneeToujours)) {
      X::CreerCategorie(noeud, u"Periode", 1, 0, core::Traduire(cle));
    } else if (cle && complete) {
      TNoeudXml n = X::CreerCategorie(noeud, u"Periode", 1, 0, core::Traduire(cle));
      X::CreerDateTime(n, u"DatePublication", date, false);
    }
  }

  bool ecrit = false;
  for (Cardinal p : APeriodes) {
    const TypePeriodeNotation* r = periodes->Lire(p);
    // A school period is listed below with its own genre, never twice.
    if (!r || r->Modifiable || !GenreActive(r->InfosPeriodeNotation.GenreNotation, AOptions)) continue;
    AjouterPeriode(ABase, noeud, String(r->Libelle), p, 2, AOptions, AService, AClasse);
    ecrit = true;
  }
  if (!(AOptions & O::SansPeriodesUtilisateur))
    for (Cardinal p : periodes->NumerosPeriodesNonOfficiellesParLibelle()) {
      if (!APeriodes.contains(p)) continue;
      const TypePeriodeNotation* r = periodes->Lire(p);
      if (!r) continue;
      AjouterPeriode(ABase, noeud, String(r->Libelle), p, 4, AOptions, AService, AClasse);
      ecrit = true;
    }
  if ((AOptions & O::PeriodeParDefaut) && ecrit) AjouterPeriodeParDefaut(ABase, noeud, trimestres, semestres);
  if (!ecrit && !AMessage.empty()) X::CreerString(noeud, u"Message", AMessage);
  return ecrit;
}

bool THttpDonneesListePerdioesNotation::ListePeriodesDeClasse(TBaseXiVlq& ABase, TNoeudXml ANoeud,
                                                              core::StringView ANom, core::Integer AGenre,
                                                              const String& AMessage, Cardinal AOptions,
                                                              const TEnsemblePeriodes& APeriodes, Cardinal AService,
                                                              Cardinal AClasse) {
  const auto* c = ABase.XiClasse()->Lire(AClasse);
  const Cardinal bits = c ? BitsDuGenre(ABase, c->GenreNotation, false) : 0;
  return ListePeriodes(ABase, ANoeud, ANom, AGenre, AMessage, AOptions | bits | O::PeriodeParDefaut, AService, AClasse,
                       APeriodes);
}

bool THttpDonneesListePerdioesNotation::ListePeriodesDeGroupe(TBaseXiVlq& ABase, TNoeudXml ANoeud,
                                                              core::StringView ANom, core::Integer AGenre,
                                                              Cardinal AOptions, const TEnsemblePeriodes& APeriodes,
                                                              Cardinal AGroupe) {
  const auto* g = ABase.XiGroupe()->Lire(AGroupe);
  const Cardinal bits = g ? BitsDuGenre(ABase, g->GenreNotation, true) : 0;
  return ListePeriodes(ABase, ANoeud, ANom, AGenre, String(), AOptions | bits | O::PeriodeParDefaut, 0, 0, APeriodes);
}

void THttpDonneesListePerdioesNotation::EnsembleDesPeriodes(TBaseXiVlq& ABase, TEnsemblePeriodes& AEnsemble) {
  for (Cardinal p : ABase.XiPeriodeNotation()->NumerosArticles()) AEnsemble.insert(p);
}

void THttpDonneesListePerdioesNotation::AjouterPeriodesDeClasse(TBaseXiVlq& ABase, TNoeudXml ANoeud, Cardinal AClasse,
                                                                Cardinal AService, bool AAvecAnnee) {
  TEnsemblePeriodes tout;
  EnsembleDesPeriodes(ABase, tout);
  ListePeriodesDeClasse(ABase, ANoeud, u"", -1, String(), AAvecAnnee ? O::AnneeToujours : 0, tout, AService, AClasse);
}

void THttpDonneesListePerdioesNotation::AjouterPeriodesDeGroupe(TBaseXiVlq& ABase, TNoeudXml ANoeud, Cardinal AGroupe,
                                                                bool AAvecAnnee) {
  TEnsemblePeriodes tout;
  EnsembleDesPeriodes(ABase, tout);
  ListePeriodesDeGroupe(ABase, ANoeud, u"", -1, AAvecAnnee ? O::AnneeToujours : 0, tout, AGroupe);
}

void THttpDonneesListePerdioesNotation::ListePourEleve(TBaseXiVlq& ABase, Cardinal AEleve, TNoeudXml ANoeud,
                                                       TypeGenreEspace AGenreEspace) {
  using model::shared::TypeGenreOngletInternet;
  const Cardinal classe = ClasseDeLEleveSurLAnnee(ABase, AEleve);
  TEnsemblePeriodes tout, releves, bulletins;
  EnsembleDesPeriodes(ABase, tout);
  for (Cardinal p : tout)
    if (const auto* r = Relation(ABase, p, classe)) {
      if (r->RelevePublie) releves.insert(p);
      if (r->BulletinPublie) bulletins.insert(p);
    }
  const auto genre = [](TypeGenreOngletInternet o) { return static_cast<core::Integer>(o); };
  ListePeriodesDeClasse(ABase, ANoeud, u"Onglet", genre(TypeGenreOngletInternet::Onglet_Releve),
                        core::Traduire(u"VlqHttpDonneesTraductions.Message.AucunRelevePourEleve"), 0, releves, 0,
                        classe);
  ListePeriodesDeClasse(ABase, ANoeud, u"Onglet", genre(TypeGenreOngletInternet::Onglet_Bulletin),
                        core::Traduire(u"VlqHttpDonneesTraductions.Message.AucunBulletinPourEleve"), 0, bulletins, 0,
                        classe);
  if (AGenreEspace == TypeGenreEspace::Espace_Entreprise) return;
  ListePeriodesDeClasse(ABase, ANoeud, u"Onglet", genre(TypeGenreOngletInternet::Onglet_ConseilDeClasse),
                        core::Traduire(u"VlqHttpDonneesTraductions.Message.AucunConseilPourEleve"), 0, bulletins, 0,
                        classe);
  TNoeudXml graphe =
      X::CreerCategorie(ANoeud, u"Onglet", genre(TypeGenreOngletInternet::Onglet_GraphiqueResultat), -1);
  const Cardinal onglet =
      TVlqHttpDivers::GetOngletPublication(ABase, genre(TypeGenreOngletInternet::Onglet_GraphiqueResultat));
  if (TVlqHttpDivers::GetBooleenPublication(ABase, onglet, u"Graphe", 0)) X::CreerCategorie(graphe, u"Graphe", 0, -1);
  if (TVlqHttpDivers::GetBooleenPublication(ABase, onglet, u"Graphe", 3))
    if (const auto* c = ABase.XiClasse()->Lire(classe); c && (c->GenreNotation == TypeGenreNotation::Trimestrielle ||
                                                              c->GenreNotation == TypeGenreNotation::Semestrielle))
      X::CreerCategorie(graphe, u"Graphe", 3, -1);
  ListePeriodesDeClasse(ABase, graphe, u"", -1, String(),
                        O::SansPeriodesUtilisateur | O::AnneeSiComplete | O::DatesReleve, releves, 0, classe);
}

}  // namespace web::pages

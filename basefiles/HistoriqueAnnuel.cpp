#include "basefiles/HistoriqueAnnuel.h"

#include <algorithm>

#include "business/assessment/BaseVlqCourante.h"
#include "business/assessment/ContextePeriodeNotation.h"
#include "business/assessment/ParcoursVlq.h"
#include "business/assessment/ServiceVlq_Historique.h"
#include "business/assessment/TypeTableauDeNotes.h"
#include "business/assessment/VlqCalcul.h"
#include "business/people/CadreObjetsVlq.h"
#include "business/people/VlqMoyenne2.h"
#include "business/people/VlqRelationClasseEleve.h"
#include "core/ChainesRessources.h"
#include "core/Progression.h"
#include "core/Traduction.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/shared/TableQdr_Matiere.h"
#include "platform/ContexteProcessus.h"

namespace basefiles {

namespace {

namespace as = model::assessment;
namespace ba = business::assessment;
namespace bp = business::people;
using as::TypeHistorique;

[[maybe_unused]] const bool kTextesDeclares = [] {
  core::DeclarerTexteParDefaut(u"VlqHistoriqueImportationEnCours", u"Archivage des moyennes en cours");
  return true;
}();

// A count as a coefficient: its integer part (at most 255), no hundredths.
TypeNote Coefficient(Cardinal APoids) { return ba::ConstruireNote(std::min<Cardinal>(APoids, 255), 0); }

// E's averages merged into L's (weights L's Occurrence and 1); L's count
// grows when its average was a real grade.
void Fusionner(TypeHistorique& L, const TypeHistorique& E) {
  const bool reelle = ba::EstUneNote(L.MoyenneEleve);
  L.MoyenneEleve = MoyennePondereeDeDeuxNotes(L.MoyenneEleve, L.Occurrence, E.MoyenneEleve, 1);
  L.MoyenneClasse = MoyennePondereeDeDeuxNotes(L.MoyenneClasse, L.Occurrence, E.MoyenneClasse, 1);
  if (reelle) ++L.Occurrence;
}

// A new father row standing for itself; its number, 0 when refused.
Cardinal CreerPere(as::TXiHistorique& T, TypeHistorique APere) {
  APere.EstPere = true;
  if (!ba::CreerHistoriqueSurModele(APere)) return 0;
  const Cardinal n = T.NumArticleCourant;
  const TypeHistorique* cree = T.Lire(n);
  if (cree) (void)ba::ModifierIdentPereHistorique(n, cree->Ident);
  return n;
}

void CreerFils(as::TXiHistorique& T, TypeHistorique E, Cardinal APere) {
  const TypeHistorique* pere = T.Lire(APere);
  if (!pere) return;
  E.Occurrence = 1;
  E.EstPere = false;
  E.IdentHistoriquePere = pere->Ident;
  (void)ba::CreerHistoriqueSurModele(E);
}

Cardinal NumeroSurToutLaCle(as::TXiHistorique& T, const TypeHistorique& E) {
  return T.NumeroArticleDAnneeNiveauHistEleveMetaMatiereMatiereHistProfesseurHistClasse(
      E.Annee, E.NumeroNiveau, E.GenreEleveHistorique, E.NumeroEleve, E.NumeroMetaMatiere, E.NumeroMatiere,
      E.GenreProfesseurHistorique, E.NumeroProfesseur, E.GenreClasseHistorique, E.NumeroClasse);
}

}  // namespace

TypeNote MoyennePondereeDeDeuxNotes(TypeNote ANote1, Cardinal APoids1, TypeNote ANote2, Cardinal APoids2) {
  ba::TypeTableauDeNotes serie;
  ba::InitialiserTableauDeNotes(serie);
  const TypeNote bareme = ba::TCalculMoyenne::GetBaremeNotation();
  ba::AjouterNote(ANote1, Coefficient(APoids1), false, false, false, bareme, false, serie);
  ba::AjouterNote(ANote2, Coefficient(APoids2), false, false, false, bareme, false, serie);
  constexpr TypeNote kSansPoidsExtreme = ba::ConstruireNote(1, 0);
  return ba::CalculerMoyenne(serie, true, kSansPoidsExtreme, kSansPoidsExtreme, as::TypeArrondi::PasDArrondi);
}

std::optional<TypeHistorique> AjouterHistoriqueEleveService(Cardinal AEleve, Cardinal AService, Cardinal AAnnee,
                                                            const TMoyennesAnnuellesClasseService& AMoyennesClasse) {
  bp::TBaseXiVlq& b = bp::BaseXiVlqCourante("AjouterHistoriqueEleveService");
  as::TXiService* services = b.XiService();
  as::TXiEleve* eleves = b.XiEleve();
  if (!services || !eleves || !b.XiClasse()) return std::nullopt;
  const as::TypeService* s = services->Lire(AService);
  const as::TypeEleve* e = eleves->Lire(AEleve);
  if (!s || !e || !s->GetEstService() || s->NumeroClasse == 0) return std::nullopt;
  const core::TDateTime premiere = bp::PremiereDateAnnee(b), derniere = bp::DerniereDateAnnee(b);
  if (bp::ClasseDeLEleveEntreLesDates(AEleve, premiere, derniere) != s->NumeroClasse) return std::nullopt;

  TypeHistorique h;
  h.Annee = AAnnee;
  h.GenreEleveHistorique = as::TypeGenreEleveHistorique::EH_Eleve;
  h.NumeroEleve = AEleve;
  h.NumeroMatiere = s->NumeroMatiere;
  const model::shared::TypeMatiere* m = b.XiMatiere() ? b.XiMatiere()->Lire(s->NumeroMatiere) : nullptr;
  h.NumeroMetaMatiere = m ? m->NumeroMetaMatiere : 0;
  h.GenreProfesseurHistorique = as::TypeGenreProfesseurHistorique::PH_Professeur;
  h.NumeroProfesseur = s->NumeroProfesseur;
  h.NumeroEtablissement = e->InfoAnnees[as::TypeGenreAnnee::IA_Encours].NumeroEtablissement;
  h.GenreClasseHistorique = as::TypeGenreClasseHistorique::CH_Classe;
  h.NumeroClasse = s->NumeroClasse;
  h.NumeroNiveau = b.XiClasse()->NumeroNiveauDeClasse(s->NumeroClasse);
  {
    ba::TSauvegardeCurseur<as::TypeEleve> garde(eleves);
    eleves->AccederParNumero(AEleve);
    h.MoyenneEleve = bp::CalculerMoyennesAnnuellesEleveDuService(AService, 0, s->NumeroClasse).Nette;
  }
  const auto classe = AMoyennesClasse.find(AService);
  h.MoyenneClasse = classe != AMoyennesClasse.end() ? classe->second : ba::NoteSansValeur;
  return h;
}

void AjouterAHistorique(const TypeHistorique& E) {
  as::TXiHistorique* t = ba::BaseVlq().Historiques;
  if (!t) return;
  ba::TSauvegardeCurseur<TypeHistorique> garde(t);
  // The group's first row on year, level, student and meta-subject.
  auto* index = t->IndexParAnneeNiveauHistEleveMetaMatiereMatiereHistProfesseurHistClasse();
  const Cardinal nPere = index->NumeroDuRang(index->RangArticle(&E, 0, 5));
  const TypeHistorique* trouve = nPere ? t->Lire(nPere) : nullptr;
  const bool groupe = trouve && trouve->Annee == E.Annee && trouve->GenreEleveHistorique == E.GenreEleveHistorique &&
                      trouve->NumeroEleve == E.NumeroEleve && trouve->NumeroMetaMatiere == E.NumeroMetaMatiere;
  if (!groupe) {
    TypeHistorique pere = E;
    pere.Occurrence = 1;
    (void)CreerPere(*t, pere);
    return;
  }
  if (!ba::EstUneNote(E.MoyenneEleve)) return;

  TypeHistorique F = *trouve;
  Cardinal pere = nPere;
  if (F.NumeroProfesseur != 0 && F.NumeroClasse != 0 && F.NumeroMatiere != 0) {
    TypeHistorique N = E;
    const bool memeMatiere = N.NumeroMatiere == F.NumeroMatiere;
    const bool memeProfesseur =
        N.GenreProfesseurHistorique == F.GenreProfesseurHistorique && N.NumeroProfesseur == F.NumeroProfesseur;
    const bool memeClasse = N.NumeroClasse == F.NumeroClasse;
    if (!memeMatiere) N.NumeroMatiere = 0;
    if (!memeProfesseur) {
      N.GenreProfesseurHistorique = as::TypeGenreProfesseurHistorique{};
      N.NumeroProfesseur = 0;
    }
    if (!memeClasse) N.NumeroClasse = 0;
    N.MoyenneEleve = MoyennePondereeDeDeuxNotes(F.MoyenneEleve, F.Occurrence, E.MoyenneEleve, 1);
    N.MoyenneClasse = MoyennePondereeDeDeuxNotes(F.MoyenneClasse, F.Occurrence, E.MoyenneClasse, 1);
    if (memeMatiere && memeProfesseur && memeClasse) {
      F.Occurrence += 1;
      F.MoyenneEleve = N.MoyenneEleve;
      F.MoyenneClasse = N.MoyenneClasse;
      (void)ba::ModifierHistorique(nPere, F);
      return;
    }
    N.Occurrence = ba::EstUneNote(F.MoyenneEleve) ? F.Occurrence + 1 : 1;
    pere = CreerPere(*t, N);
    if (!pere) return;
    F.IdentHistoriquePere = t->Lire(pere)->Ident;
    F.EstPere = false;
    (void)ba::ModifierHistorique(nPere, F);
  } else {
    if (F.NumeroMatiere != E.NumeroMatiere) F.NumeroMatiere = 0;
    if (F.GenreProfesseurHistorique != E.GenreProfesseurHistorique || F.NumeroProfesseur != E.NumeroProfesseur) {
      F.GenreProfesseurHistorique = as::TypeGenreProfesseurHistorique{};
      F.NumeroProfesseur = 0;
    }
    if (F.NumeroClasse != E.NumeroClasse) F.NumeroClasse = 0;
    Fusionner(F, E);
    (void)ba::ModifierHistorique(nPere, F);
    if (const Cardinal egal = NumeroSurToutLaCle(*t, E)) {
      TypeHistorique L = *t->Lire(egal);
      Fusionner(L, E);
      (void)ba::ModifierHistorique(egal, L);
      return;
    }
  }
  CreerFils(*t, E, pere);
}

void ConstruireHistorique() {
  bp::TBaseXiVlq& b = bp::BaseXiVlqCourante("ConstruireHistorique");
  as::TXiHistorique* historiques = b.XiHistorique();
  as::TXiClasse* classes = b.XiClasse();
  as::TXiRelationClasseEleve* relations = b.XiRelationClasseEleve();
  as::TXiEleve* eleves = b.XiEleve();
  as::TXiService* services = b.XiService();
  if (!historiques || !classes || !relations || !eleves || !services) return;
  const core::TDateTime premiere = bp::PremiereDateAnnee(b), derniere = bp::DerniereDateAnnee(b);
  const Cardinal annee = ba::AnneeDeLaDate(premiere);

  (void)ba::SupprimerHistoriques(historiques->NumerosHistoriqueSelonAnnee(annee, true));

  struct TMasquer {
    core::TRef<core::IProgression> P;
    ~TMasquer() {
      if (P) P->Masquer();
    }
  } attente{core::CreerProgression(core::Traduire(u"VlqHistoriqueImportationEnCours"),
                                   core::TKxPatienceOptions{core::TKxPatienceOption::KxPOPourcentageProgression})};
  if (attente.P) {
    attente.P->SetValeurMax(relations->NombreRelationClasseEleveEntreLesDates(premiere, derniere));
    attente.P->Afficher();
  }

  ba::TSauvegardeCurseur<as::TypeClasse> gardeClasses(classes);
  ba::TSauvegardeCurseur<as::TypeEleve> gardeEleves(eleves);
  ba::TSauvegardeCurseur<as::TypeService> gardeServices(services);
  auto& genre = ba::TContextePeriodeNotation::Courant().GenreNotationCourant;
  core::TCardinalDynArray numerosClasses;
  for (const Cardinal n : *classes) numerosClasses.push_back(n);
  for (const Cardinal classe : numerosClasses) {
    if (!classes->AccederParNumero(classe)) continue;
    const platform::Surcharge<model::params::TypeGenreNotation> genreClasse(genre,
                                                                            classes->ArticleCourant.GenreNotation);
    TMoyennesAnnuellesClasseService moyennes;
    // The class's average of a meta-subject is the same for each of its
    // services: computed once per meta-subject.
    std::map<Cardinal, TypeNote> parMetaMatiere;
    (void)ba::ParcourirServicesDeLaClasseCourante(
        [&] {
          const as::TypeService& s = services->ArticleCourant;
          const model::shared::TypeMatiere* m = b.XiMatiere() ? b.XiMatiere()->Lire(s.NumeroMatiere) : nullptr;
          if (!s.GetEstService() || !m || m->NumeroMetaMatiere == 0) return false;
          auto [meta, nouvelle] = parMetaMatiere.try_emplace(m->NumeroMetaMatiere, ba::NoteSansValeur);
          if (nouvelle)
            meta->second = bp::CalculerMoyennesAnnuellesClasseDeLaMetaMatiere(m->NumeroMetaMatiere, 0).Brute;
          moyennes[services->NumArticleCourant] = meta->second;
          return false;
        },
        true);
    as::TypeRelationClasseEleve cle{}, ligne{};
    cle.NumeroClasse = classe;
    std::vector<Cardinal> membres;
    (void)bp::ParcourirAvecCurseur(relations->IndexParClasseDateFinEtEleve(), cle, 1, ligne, [&](Cardinal) {
      if (ligne.DateFin >= premiere && ligne.DateDebut <= derniere) membres.push_back(ligne.NumeroEleve);
      return false;
    });
    for (const Cardinal eleve : membres) {
      if (eleves->AccederParNumero(eleve)) {
        (void)ba::ParcourirServicesDeLEleveCourant(
            [&] {
              if (auto h = AjouterHistoriqueEleveService(eleve, services->NumArticleCourant, annee, moyennes))
                AjouterAHistorique(*h);
              return false;
            },
            false, premiere, derniere);
      }
      if (attente.P) attente.P->Progresser(1);
    }
  }
}

}  // namespace basefiles

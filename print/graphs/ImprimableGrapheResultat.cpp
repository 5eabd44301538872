#include "print/graphs/ImprimableGrapheResultat.h"

#include <typeinfo>

#include "business/assessment/ContextePeriodeNotation.h"
#include "business/assessment/ParcoursVlq.h"
#include "business/assessment/VlqProfesseurCourant.h"
#include "business/assessment/VlqService.h"
#include "business/people/CadreObjetsVlq.h"
#include "business/people/ServiceVlq_CoefficientGeneral.h"
#include "business/people/VlqClasse.h"
#include "business/people/VlqEleve.h"
#include "business/people/VlqPeriodeNotationService.h"
#include "business/people/VlqProfesseur.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/assessment/TableVlq_SousMatiere.h"
#include "model/queries/Requetes_ServiceNotation.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_SurMatiere.h"
#include "print/graphs/ResultatsImpression.h"

namespace print::graphs {

namespace {

namespace as = business::assessment;
namespace pe = business::people;
using as::TContextePeriodeNotation;
using as::TSauvegardeCurseur;
using model::assessment::TypeGenreService;
using model::assessment::TypeService;
using model::params::TypeGenreNotation;
using model::queries::TBaseXiVlq;

template <class X>
Cardinal Rang(X* ATable, Cardinal ANumero) {
  return ATable && ANumero ? ATable->IndexCreation()->RangDuNumero(ANumero) : 0;
}

// What a group's computation changes in the process-wide state, put back
// when it ends, an exception included.
class TGardeCalculGroupe {
 public:
  TGardeCalculGroupe()
      : FSansProfesseur(as::ContexteProfesseurCourant().GrapheSansProfesseur),
        FGenre(TContextePeriodeNotation::Courant().GenreNotationCourant) {
    pe::SauverPeriodeCalcul();
  }
  ~TGardeCalculGroupe() {
    as::ContexteProfesseurCourant().GrapheSansProfesseur = FSansProfesseur;
    pe::RestaurerPeriodeCalcul();
    auto& e = TContextePeriodeNotation::Courant();
    e.NumeroPeriodeNotationCourante = e.PeriodeNotationCalculCourante.NumeroPeriodeNotation;
    e.GenreNotationCourant = FGenre;
  }
  TGardeCalculGroupe(const TGardeCalculGroupe&) = delete;
  TGardeCalculGroupe& operator=(const TGardeCalculGroupe&) = delete;
  bool SansProfesseurInitial() const { return FSansProfesseur; }

 private:
  bool FSansProfesseur;
  TypeGenreNotation FGenre;
};

// The current rows of the tables a service's addition moves.
// The coefficients gathered over the parts of the current group service:
// -2 while none is met, the first one met, -1 once two differ.
struct TCoefficientsRassembles {
  Integer Matiere = -2, General = -2;
};

void Rassembler(Integer& ACoefficient, Integer AValeur) {
  if (AValeur == -2 || ACoefficient == -1) return;
  ACoefficient = ACoefficient == -2 ? AValeur : ACoefficient == AValeur ? ACoefficient : -1;
}

TCoefficientsRassembles RassemblerCoefficientsDesParties(Cardinal ANumeroPeriode) {
  TCoefficientsRassembles r;
  TBaseXiVlq* b = pe::BaseXiVlqCouranteOuNul();
  if (!b) return r;
  as::ParcourirSousServicesDuServiceCourant([&] {
    const Cardinal partie = b->XiService()->NumArticleCourant;
    Rassembler(r.Matiere, pe::CoefficientCommunDuServiceCourant());
    if (as::NumeroServiceDeRattachement() == 0)
      Rassembler(r.General, pe::CoefficientGeneralDuServiceNumero(partie, 0, ANumeroPeriode));
    return false;
  });
  return r;
}

struct TGardeCurseursService {
  explicit TGardeCurseursService(TBaseXiVlq& B)
      : Services(B.XiService()),
        SurMatieres(B.XiSurMatiere()),
        Matieres(B.XiMatiere()),
        SousMatieres(B.XiSousMatiere()),
        Professeurs(B.XiProfesseur()),
        Classes(B.XiClasse()),
        Groupes(B.XiGroupe()) {}
  TSauvegardeCurseur<TypeService> Services;
  TSauvegardeCurseur<model::shared::TypeSurMatiere> SurMatieres;
  TSauvegardeCurseur<model::shared::TypeMatiere> Matieres;
  TSauvegardeCurseur<model::assessment::TypeSousMatiere> SousMatieres;
  TSauvegardeCurseur<model::shared::TypeProfesseur> Professeurs;
  TSauvegardeCurseur<model::assessment::TypeClasse> Classes;
  TSauvegardeCurseur<model::assessment::TypeGroupe> Groupes;
};

// The subject of a service: a sub-subject service's is its sub-subject's parent.
Cardinal MatiereDuService(TBaseXiVlq& B, const TypeService& S) {
  if (S.GetEstService()) return S.NumeroMatiere;
  const auto* sm = B.XiSousMatiere()->Lire(S.NumeroMatiere);
  return sm ? sm->NumeroMatiereMere : 0;
}

}  // namespace

TImprimableGrapheResultat::TImprimableGrapheResultat(TRapport& ARapport,
                                                     std::unique_ptr<TSourcesGraphes> ASourcesGraphes)
    : TImprimableGrapheRepartition(ARapport, std::move(ASourcesGraphes)) {
  FRapport->Options().FOrientation = 1;
}

TOptionsGrapheResultat& TImprimableGrapheResultat::OptionsGrapheResultat() {
  return dynamic_cast<TOptionsGrapheResultat&>(Options());
}

const TListeInfosImpression& TImprimableGrapheResultat::ListeCibles() const {
  const auto* source = dynamic_cast<const TSourceImprimableEleveClasse*>(FSourceImprimable);
  if (!source)
    throw ESourceImprimableGraphe("La source d'un graphe de r\xC3\xA9sultats n'est pas une liste d'\xC3\xA9l\xC3\xA8ves et de classes");
  return source->ListeInfosEleveClasse();
}

Integer TImprimableGrapheResultat::GetOrientationCourante() {
  const auto& o = OptionsGrapheResultat();
  if (o.FOptionsMultiImprimableBulletin && o.FOptionsMultiImprimableBulletin->FOrigineBulletin)
    return o.FOptionsMultiImprimableBulletin->FOrientation;
  return TImprimableGrapheRepartition::GetOrientationCourante();
}

void TImprimableGrapheResultat::InitialiserImpression() {
  const auto& o = OptionsGrapheResultat();
  if (!o.FOptionsMultiImprimableBulletin || !o.FOptionsMultiImprimableBulletin->FOrigineBulletin)
    FRapport->ReservationRectsNumeroPage().FPolice.FNom = Options().FPolice.FNom;
  {
    TGardeTablesResultats gardeTables;
    RemplirListeGraphes();
  }
  TImprimableGrapheRepartition::InitialiserImpression();
}

void TImprimableGrapheResultat::RemplirListeGraphes() {
  auto liste = std::make_unique<TSourcesGraphes::TListeGraphes>();
  const TListeInfosImpression& cibles = ListeCibles();
  const bool comparaison = OptionsGrapheResultat().FEstGrapheComparaison;
  for (Integer i = 0; i < cibles.Count(); ++i) {
    TListeInfosImpression groupe;
    if (comparaison)
      groupe.AjouterListe(cibles);
    else
      groupe.Ajouter(cibles[i]);
    CalculerResultats(i, groupe);
    CreerGraphesDeListe(groupe, *liste);
    if (comparaison) break;
  }
  FSourcesGraphes->SetGraphes(std::move(liste));
  PropagerPolice();
}

void TImprimableGrapheResultat::CalculerResultats(Integer ANumeroGroupe, const TListeInfosImpression& AGroupe) {
  TBaseXiVlq* b = pe::BaseXiVlqCouranteOuNul();
  const TOptionsGrapheResultat& o = OptionsGrapheResultat();
  TGardeCalculGroupe garde;
  core::TypeTableauIndices eleves;
  core::InitialiserTableauIndices(eleves);
  struct TLiberation {
    core::TypeTableauIndices& T;
    ~TLiberation() { core::LibererTableauIndices(T); }
  } liberation{eleves};
  as::ContexteProfesseurCourant().GrapheSansProfesseur =
      garde.SansProfesseurInitial() && (o.FGrapheImp == TypeImpGrapheResultat::impHistogrammeMoyennes ||
                                        o.FGrapheImp == TypeImpGrapheResultat::impHistogrammeEcart);
  auto& etat = TContextePeriodeNotation::Courant();
  if (AGroupe.Count() > 0) {
    const TypeInfosImpression& premiere = AGroupe[0];
    etat.NumeroPeriodeNotationCourante = premiere.FNumeroPeriode;
    etat.PeriodeNotationCalculCourante = pe::PeriodeCalculDePeriodeNotation(premiere.FNumeroPeriode);
    etat.ChoixNotationCourant = premiere.FChoixNotation;
  }
  RecreerTableResultatsClasses();
  RecreerTableResultatsEleves();
  RecreerTableResultatsProfesseurs();
  if (AGroupe.Count() == 0 || !b) return;
  const auto genre = o.FGenreDonneesImp;
  if (genre == TypeImpGrapheGenreDonnees::grapheEleve) TGrapheServive::RemplirTableIndiceAvecListeCardinal(AGroupe, eleves);
  std::unique_ptr<TXiAffichageService> affichage = TXiAffichageService::CreerTableIndexee();
  pe::TEnsembleGenresNotation genres;
  const auto& periode = etat.PeriodeNotationCalculCourante;
  for (const TypeInfosImpression& cible : AGroupe) {
    if (genre == TypeImpGrapheGenreDonnees::grapheEleve) {
      as::ParcourirClassesDeLEleveEntreLesDates([&] { return pe::AjouterGenreNotationClasseCourante(genres); },
                                                cible.FNumeroEleve, true, periode.DateDebutNotation,
                                                periode.DateFinNotation);
      std::vector<Cardinal> services;
      {
        TSauvegardeCurseur<model::assessment::TypeEleve> gardeEleve(b->XiEleve());
        if (b->XiEleve()->AccederParNumero(cible.FNumeroEleve))
          as::ParcourirServicesDeLEleveCourant(
              [&] {
                services.push_back(b->XiService()->NumArticleCourant);
                return false;
              },
              false, periode.DateDebutNotation, periode.DateFinNotation);
      }
      for (Cardinal s : services) AjouterAffichageService(s, TypeGenreAjoutService::Eleve, *affichage, true, genres);
    } else if (genre == TypeImpGrapheGenreDonnees::grapheClasse) {
      if (const auto* c = b->XiClasse()->Lire(cible.FNumeroClasse)) genres.Inclure(c->GenreNotation);
      for (Cardinal s : b->XiService()->NumerosArticlesDeClasseNumero(cible.FNumeroClasse))
        AjouterAffichageService(s, TypeGenreAjoutService::Classe, *affichage, true, genres);
    } else {
      const Cardinal prof = cible.FNumeroEleve != 0 ? cible.FNumeroEleve : cible.FNumeroClasse;
      for (Cardinal s : b->XiService()->NumerosArticlesDeProfesseurNumero(prof))
        AjouterAffichageService(s, TypeGenreAjoutService::Professeur, *affichage, false, genres);
    }
  }
  auto& ctx = ContexteResultatsImpression();
  auto parcours = affichage->FIndex1->FromStart();
  TypeAffichageService ligne;
  while (parcours.NextArticle(ligne)) {
    FRapport->Progresser(1);
    if (genre == TypeImpGrapheGenreDonnees::grapheEleve && o.FGrapheImp == TypeImpGrapheResultat::impHistogrammeEvolution) {
      if (eleves.NombreElements == 0) continue;
      if (etat.GenreNotationCourant == TypeGenreNotation::Aucun ||
          etat.GenreNotationCourant > TypeGenreNotation::Semestrielle)
        for (int k = 0; k <= 4; ++k)
          if (genres.Contient(static_cast<TypeGenreNotation>(k))) {
            etat.GenreNotationCourant = static_cast<TypeGenreNotation>(k);
            break;
          }
      if (etat.GenreNotationCourant == TypeGenreNotation::Trimestrielle ||
          etat.GenreNotationCourant == TypeGenreNotation::Semestrielle)
        AjouterLigneResultatEleve(ligne, *ctx.TableResultatsEleves);
    } else if (genre == TypeImpGrapheGenreDonnees::grapheProfesseur) {
      AjouterLigneResultatProfesseur(ligne, *ctx.TableResultatsProfesseurs);
    } else {
      AjouterLigneResultatClasse(ligne, *ctx.TableResultatsClasses, eleves);
    }
  }
  affichage.reset();
  CompleterResultats(AGroupe, eleves, ANumeroGroupe);
}

void TImprimableGrapheResultat::AjouterAffichageService(Cardinal AService, TypeGenreAjoutService AGenre,
                                                        TXiAffichageService& ATable, bool ARegles,
                                                        pe::TEnsembleGenresNotation& AGenres) {
  TBaseXiVlq* b = pe::BaseXiVlqCouranteOuNul();
  if (!b) return;
  TypeAffichageService l;
  TypeService s;
  Cardinal pere = 0, parent = 0, rattachement = 0;
  {
    TGardeCurseursService garde(*b);
    auto* services = b->XiService();
    if (AService == 0 || !services->AccederParNumero(AService)) return;
    s = services->ArticleCourant;
    if (!s.Visible && !OptionsGrapheResultat().FAvecServicesNonVisible) return;
    model::queries::TypeEnsembleGenreNotation genresService;
    as::GenresNotationDuServiceCourant(genresService);
    AGenres = AGenres + genresService;
    const auto& periode = TContextePeriodeNotation::Courant().PeriodeNotationCalculCourante;
    const bool periodeActive =
        b->RequetesServiceNotation()->LaPeriodeNotationActiveEstActivePourLeServiceNumero(AService, periode);
    const int choix = static_cast<int>(periode.ChoixNotation);
    const bool testComplet = !AGenres.EstVide() || choix == 0 || choix == 1 || choix == 3 || choix == 4 ||
                             AGenre != TypeGenreAjoutService::Professeur;
    const bool actif = testComplet ? as::ServiceCourantConcerneParLaPeriode() && periodeActive : periodeActive;
    if (!actif) return;

    // A sub-service is attached through its subject service.
    rattachement = as::NumeroServiceDeRattachement();
    const bool estMatiere = s.GetEstService();
    parent = services->GetNumeroPere(AService);
    if (rattachement != 0) {
      pere = rattachement;
    } else if (estMatiere) {
      pere = AService;
    } else if (s.NumeroClasse != 0 && s.NumeroGroupe != 0) {
      // A part's sub-service hangs under the part service of its class.
      TSauvegardeCurseur<TypeService> gardeService(services);
      as::AccederAuServicePartieDuSousServiceCourant();
      pere = services->NumArticleCourant != AService ? services->NumArticleCourant : parent;
    } else {
      pere = parent;
    }
    const Cardinal matiere = MatiereDuService(*b, s);
    l.NumeroService = AService;
    l.RangMatiere = l.RangMatiereAffichage = Rang(b->XiMatiere(), matiere);
    if (!estMatiere) l.RangSousMatiere = Rang(b->XiSousMatiere(), s.NumeroMatiere);
    l.RangClasse = Rang(b->XiClasse(), s.NumeroClasse);
    l.RangGroupe = Rang(b->XiGroupe(), s.NumeroGroupe);
    l.RangProfesseur = Rang(b->XiProfesseur(), s.NumeroProfesseur);
    l.NumeroServicePere = pere;
    if (const TypeService* p = services->Lire(pere)) {
      l.RangSurMatiereDuPere = Rang(b->XiSurMatiere(), p->NumeroSurMatiere);
      l.RangMatiereDuPere = Rang(b->XiMatiere(), MatiereDuService(*b, *p));
      l.RangClasseDuPere = Rang(b->XiClasse(), p->NumeroClasse);
      l.RangGroupeDuPere = Rang(b->XiGroupe(), p->NumeroGroupe);
      l.RangProfesseurDuPere = Rang(b->XiProfesseur(), p->NumeroProfesseur);
    }
    if (s.NumeroClasse != 0 && s.NumeroGroupe == 0) {
      l.NombreClasses = 1;
    } else if (s.NumeroGroupe != 0) {
      Cardinal n = 0;
      as::ParcourirClassesDesElevesDuGroupeNumero([&] { return ++n, false; }, s.NumeroGroupe, periode.DateDebutNotation,
                                                  periode.DateFinNotation);
      l.NombreClasses = n;
    }
    l.NombreSousServices = as::NombreSousServices(true, periode);
    const as::TNombresRattachements rattachements = as::NombresRattachementsDuServiceCourant();
    l.NombreServicesRattaches = rattachements.ServicesRattaches;
    l.NombreRattachementsPossibles = rattachements.RattachementsPossibles;
    l.NombreServicesRattachement = rattachements.ServicesRattachement;
    l.NumeroServiceRattachement = rattachement;
    l.EstEnCoEnseignement = s.EstEnCoEnseignement;
    l.EstFacultatif = s.Facultatif;
    Integer coef = pe::CoefficientCommunDuServiceCourant();
    // 256 (1.00) when the service has no coefficient row for the period.
    Integer coefGeneral = pe::CoefficientGeneralDuServiceNumero(AService, 0, periode.NumeroPeriodeNotation);
    bool avecCoefMatiere = pe::AffichageCoefficientsServiceCourant().Matiere;
    if (AGenre == TypeGenreAjoutService::Professeur && s.NumeroGroupe != 0 && s.NumeroClasse == 0) {
      // A teacher's group service: the coefficients of its parts, -1 when
      // they differ; a part attached elsewhere weighs in another general
      // average and is left out of that one.
      const TCoefficientsRassembles r = RassemblerCoefficientsDesParties(periode.NumeroPeriodeNotation);
      coef = r.Matiere;
      avecCoefMatiere = avecCoefMatiere && r.Matiere != -2;
      if (r.General != -2) coefGeneral = r.General;
      l.PlusieursCoefficientsGeneraux = r.General == -1;
    }
    l.PlusieursCoefficientsMatiere = coef == -1;
    l.CoefficientMatiere = coef < 0 ? 0 : static_cast<Word>(coef);
    l.CoefficientGeneral = coefGeneral < 0 ? 0 : static_cast<Word>(coefGeneral);
    const bool partieRattachee = s.NumeroClasse != 0 && s.NumeroGroupe != 0 && rattachement != 0;
    l.AvecCoefficientMatiere = avecCoefMatiere && (!estMatiere || partieRattachee);
    l.AvecCoefficientGeneral = estMatiere && !partieRattachee && l.NombreServicesRattaches < l.NombreClasses &&
                               !as::NumeroProfesseurCourantEgalAUn();
    l.ServiceInactifSurPeriodeCourante = false;

    const bool sousMatiere = !estMatiere;
    const bool groupeEtRattache = s.NumeroGroupe != 0 && rattachement != 0;
    if (ARegles) {
      if (l.NombreSousServices > 0 && (s.NumeroClasse == 0 || (!sousMatiere && groupeEtRattache))) return;
      l.EstInfo = s.NumeroClasse != 0 && !sousMatiere && !groupeEtRattache;
    } else if (s.NumeroClasse == 0 || s.NumeroGroupe == 0) {
      l.NombreServicesRattaches = 0;
      l.EstInfo = !sousMatiere;
    } else if (rattachement == 0 || l.RangMatiere == 0 || l.NombreSousServices > 0) {
      return;
    }
  }
  (void)ATable.CreerArticle(l);
  if (AGenre != TypeGenreAjoutService::Professeur) return;
  // The service's own parent, then the service it is attached to.
  if (!s.GetEstService() && parent != AService) AjouterAffichageService(parent, AGenre, ATable, ARegles, AGenres);
  if (rattachement != 0) AjouterAffichageService(rattachement, AGenre, ATable, ARegles, AGenres);
}

const TGrapheResultat* TImprimableGrapheResultat::GrapheResultatCourant() const {
  return dynamic_cast<const TGrapheResultat*>(FSourcesGraphes->GetObjetGrapheCourant());
}

Integer TImprimableGrapheResultat::EtendueBareme() const {
  const TGrapheResultat* g = FSourcesGraphes->ListeGraphes() ? GrapheResultatCourant() : nullptr;
  if (!g) return 0;
  const Integer e = static_cast<Integer>(g->Bareme().Max) - static_cast<Integer>(g->Bareme().Min);
  return e < 0 ? 0 : e;
}

Integer TImprimableGrapheResultat::BaremeMaxGraphe() const {
  const TGrapheResultat* g = FSourcesGraphes->ListeGraphes() ? GrapheResultatCourant() : nullptr;
  return g ? static_cast<Integer>(g->Bareme().Max) : 0;
}

Integer TImprimableGrapheResultat::BaremeMinGraphe() const {
  const TGrapheResultat* g = FSourcesGraphes->ListeGraphes() ? GrapheResultatCourant() : nullptr;
  return g ? static_cast<Integer>(g->Bareme().Min) : 0;
}

String TImprimableGrapheResultat::CalculerTitre(Cardinal ANumero) {
  const TOptionsGrapheResultat& o = OptionsGrapheResultat();
  if (!o.FAvecTitre || o.FTitre.empty()) return {};
  String nom;
  if (!o.FEstGrapheComparaison && o.FEstTitreNominatif) {
    const auto& periode = TContextePeriodeNotation::Courant().PeriodeNotationCalculCourante;
    switch (o.FGenreDonneesImp) {
      case TypeImpGrapheGenreDonnees::grapheProfesseur: nom = pe::StrProfesseurNumero(ANumero, false, true); break;
      case TypeImpGrapheGenreDonnees::grapheEleve:
        nom = pe::StrNomEtPrenomEleveSelonMode(ANumero, model::queries::TypeModeNomEtPrenom::MNP_Prenom_Nom) +
              u" - " + pe::StrClasseEleve(ANumero, periode.DateDebutNotation, periode.DateFinNotation);
        break;
      case TypeImpGrapheGenreDonnees::grapheClasse: nom = pe::StrClasseNumero(ANumero); break;
    }
  }
  String titre = Rogner(o.FTitre) + u" " + nom;
  const Cardinal numeroPeriode = TContextePeriodeNotation::Courant().NumeroPeriodeNotationCourante;
  TBaseXiVlq* b = pe::BaseXiVlqCouranteOuNul();
  if (numeroPeriode != 0 && b)
    if (const auto* p = b->XiPeriodeNotation()->Lire(numeroPeriode)) {
      const String libelle = p->Libelle.VersChaine();
      if (!libelle.empty()) titre = Rogner(titre + u" - " + libelle);
    }
  return titre;
}

Integer TImprimableGrapheResultat::NouveauDocument(Integer APage, String& ANom) {
  ANom.clear();
  const auto& pages = FSourcesGraphes->AssociationNumeroGraphePage();
  Integer graphe = 0;
  if (!pages.ValeurEstPresente(APage, graphe)) return 1;
  const TypeInfosImpression infos = GetInfosImpression(graphe);
  const auto& o = OptionsGrapheResultat();
  const bool parPeriode = o.FOptionsMultiImprimableBulletin && o.FOptionsMultiImprimableBulletin->FUnDocParPeriode;
  ANom = NomDocumentInfosImpression(infos, true, parPeriode, u" - ");
  Integer precedent = 0;
  if (APage > 1 && pages.ValeurEstPresente(APage - 1, precedent)) {
    const TypeInfosImpression avant = GetInfosImpression(precedent);
    if (avant.FNumeroEleve == infos.FNumeroEleve && avant.FNumeroClasse == infos.FNumeroClasse) return 0;
  }
  return 1;
}

}  // namespace print::graphs

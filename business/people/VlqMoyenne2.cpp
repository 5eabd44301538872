#include "business/people/VlqMoyenne2.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <span>
#include <utility>
#include <stdexcept>
#include <tuple>

#include "business/assessment/ContextePeriodeNotation.h"
#include "business/assessment/ParcoursVlq.h"
#include "business/assessment/VlqBulletin.h"
#include "business/assessment/VlqProfesseurCourant.h"
#include "business/assessment/VlqRelationPeriodeNotationClasse.h"
#include "business/assessment/VlqService.h"
#include "core/Chaines.h"
#include "model/contracts/Contrats.h"
#include "model/contracts/EnveloppesBooleennes.h"
#include "objectdb/NetBase.h"
#include "business/people/VlqNoteDEleve.h"
#include "business/people/VlqPeriodeNotation.h"
#include "business/people/VlqPeriodeNotationService.h"
#include "business/people/ServiceVlq_CoefficientGeneral.h"
#include "model/assessment/TableVlq_NoteDEleve.h"
#include "model/assessment/TableVlq_RelationEleveJeuCoefficient.h"
#include "model/assessment/TableVlq_RelationMetaMatiereEleve.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationClasse.h"

namespace business::people {

namespace {

namespace as = business::assessment;
using as::NoteSansValeur;
using as::NoteVide;
using as::TContextePeriodeNotation;
using as::TEtatPeriodeNotation;
using as::TypeChoixNotation;
using as::TypeGenreNotation;
using as::TypePeriodeNotationCalcul;
using model::assessment::TypeService;
using GP = model::shared::TypeGenrePeriodeNotation;

constexpr TypeNote kUn = as::ConstruireNote(1, 0);
// The settings' default coefficient is the same 1.00.
static_assert(kUn == 256);

auto Cle(const TypeMoyenneSousMatiere& A) {
  return std::make_tuple(A.NumeroMatiere, A.NumeroSousMatiere, A.NumeroGroupe, A.NumeroProfesseur);
}

int Comparer(const TypeMoyenneSousMatiere& A, const TypeMoyenneSousMatiere& B, int ANiveau) {
  const Cardinal a[] = {A.NumeroMatiere, A.NumeroSousMatiere, A.NumeroGroupe, A.NumeroProfesseur};
  const Cardinal b[] = {B.NumeroMatiere, B.NumeroSousMatiere, B.NumeroGroupe, B.NumeroProfesseur};
  for (int i = 0; i < ANiveau; ++i)
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  return 0;
}

TBaseXiVlq& B(const char* AOperation) { return BaseXiVlqCourante(AOperation); }

TEtatPeriodeNotation& Contexte() { return TContextePeriodeNotation::Courant(); }
const TypePeriodeNotationCalcul& Calcul() { return Contexte().PeriodeNotationCalculCourante; }

// Every cursor an average moves and the calculation context it may switch,
// saved on entry and put back on every exit: one per public operation.
class TGardeCalcul {
 public:
  explicit TGardeCalcul(TBaseXiVlq& ABase)
      : FEleves(ABase.XiEleve()),
        FClasses(ABase.XiClasse()),
        FGroupes(ABase.XiGroupe()),
        FServices(ABase.XiService()),
        FDevoirs(ABase.XiDevoir()),
        FLiens(ABase.XiRelationDevoirService()),
        FNotes(ABase.XiNoteDEleve()),
        FRelationsService(ABase.XiRelationPeriodeNotationService()),
        FRelationsClasse(ABase.XiRelationPeriodeNotationClasse()),
        FNiveaux(ABase.XiNiveau()),
        FEtat(Contexte()),
        FTrimestre(TContextePeriodeNotation::TrimestreCourant()),
        FSemestre(TContextePeriodeNotation::SemestreCourant()),
        FDebut(as::BaseVlq().DateDebutPeriodeCalcul),
        FFin(as::BaseVlq().DateFinPeriodeCalcul) {}
  ~TGardeCalcul() {
    Contexte() = FEtat;
    TContextePeriodeNotation::TrimestreCourant() = FTrimestre;
    TContextePeriodeNotation::SemestreCourant() = FSemestre;
    as::ModifierBaseVlq().DateDebutPeriodeCalcul = FDebut;
    as::ModifierBaseVlq().DateFinPeriodeCalcul = FFin;
  }
  TGardeCalcul(const TGardeCalcul&) = delete;
  TGardeCalcul& operator=(const TGardeCalcul&) = delete;

 private:
  TSauvegardeCurseur<model::assessment::TypeEleve> FEleves;
  TSauvegardeCurseur<model::assessment::TypeClasse> FClasses;
  TSauvegardeCurseur<model::assessment::TypeGroupe> FGroupes;
  TSauvegardeCurseur<model::assessment::TypeService> FServices;
  TSauvegardeCurseur<model::assessment::TypeDevoir> FDevoirs;
  TSauvegardeCurseur<model::assessment::TypeRelationDevoirService> FLiens;
  TSauvegardeCurseur<model::assessment::TypeNoteDEleve> FNotes;
  TSauvegardeCurseur<model::assessment::TypeRelationPeriodeNotationService> FRelationsService;
  TSauvegardeCurseur<model::assessment::TypeRelationPeriodeNotationClasse> FRelationsClasse;
  TSauvegardeCurseur<model::shared::TypeNiveau> FNiveaux;
  TEtatPeriodeNotation FEtat;
  Cardinal FTrimestre;
  Cardinal FSemestre;
  TDateTime FDebut;
  TDateTime FFin;
};

// Switches the calculation period in force (the caller's guard puts it back).
void FixerPeriodeCalcul(TypeChoixNotation AChoix, Cardinal APeriode) {
  auto& e = Contexte();
  e.ChoixNotationCourant = AChoix;
  e.NumeroPeriodeNotationCourante = APeriode;
  e.PeriodeNotationCalculCourante = PeriodeCalculDeChoix(AChoix, APeriode, 0, 0);
  // The whole year reads the settings of the year's period.
  if (AChoix == TypeChoixNotation::AnneeComplete) e.PeriodeNotationCalculCourante.NumeroPeriodeNotation = APeriode;
  as::ModifierBaseVlq().DateDebutPeriodeCalcul = e.PeriodeNotationCalculCourante.DateDebutNotation;
  as::ModifierBaseVlq().DateFinPeriodeCalcul = e.PeriodeNotationCalculCourante.DateFinNotation;
}

Cardinal PeriodeStd(TBaseXiVlq& ABase, GP AGenre) {
  return ABase.XiPeriodeNotation() ? ABase.XiPeriodeNotation()->GetPeriodeStd(AGenre) : 0;
}

Cardinal EleveCourant(TBaseXiVlq& ABase) { return ABase.XiEleve() ? ABase.XiEleve()->NumArticleCourant : 0; }

bool EstFacultatif(const TypeService* AService) {
  return AService && AService->GetEstService() && AService->IdentServiceRattachement == 0 && AService->Facultatif;
}

// A normal grade on the base scale.
void AjouterMoyenne(TypeNote ANote, TypeNote ACoefficient, bool AFacultatifBonus, TypeTableauDeNotes& T) {
  as::AjouterNote(ANote, ACoefficient, false, AFacultatifBonus, false, as::TCalculMoyenne::GetBaremeNotation(), false,
                  T);
}

struct TSeries {
  TSeries() {
    as::InitialiserTableauDeNotes(R);
    as::InitialiserTableauDeNotes(N);
  }
  void Ajouter(const TypeMoyennesBruteNette& AMoyennes, TypeNote ACoefficientBrute, TypeNote ACoefficientNette,
               bool AFacultatif = false) {
    const TypeNote bareme = as::TCalculMoyenne::GetBaremeNotation();
    as::AjouterNote(AMoyennes.Brute, ACoefficientBrute, false, AFacultatif, false, bareme, false, R);
    as::AjouterNote(AMoyennes.Nette, ACoefficientNette, false, AFacultatif, false, bareme, false, N);
  }
  TypeMoyennesBruteNette Moyennes(bool ANetteBrute, TypeArrondi AArrondi) const {
    return {as::CalculerMoyenne(R, false, kUn, kUn, TypeArrondi::PasDArrondi),
            as::CalculerMoyenne(N, !ANetteBrute, kUn, kUn, AArrondi)};
  }
  TypeTableauDeNotes R, N;
};

// The grade arrays of finished service averages, kept for the next ones: a
// general average runs one per service, each of whose rows would otherwise
// allocate seven arrays afresh. Only storage carries over: a row's series
// is initialised before use. Main thread only, like the base.
class TReserveDeSeries {
 public:
  // A row's series storage, from the reserve when it has one.
  static void Prendre(TypeTableauDeNotes& ASerie) {
    auto& r = Reserve();
    if (r.empty()) return;
    ASerie = std::move(r.back());
    r.pop_back();
  }
  // Gives the rows' series back when the table goes, exceptions included.
  explicit TReserveDeSeries(TXiMoyenneSousMatiere& ATable) : FTable(ATable) {}
  ~TReserveDeSeries() {
    auto& r = Reserve();
    for (TypeMoyenneSousMatiere& l : FTable.Lignes())
      if (r.size() < kTailleMax) r.push_back(std::move(l.Notes));
  }
  TReserveDeSeries(const TReserveDeSeries&) = delete;
  TReserveDeSeries& operator=(const TReserveDeSeries&) = delete;

 private:
  static constexpr size_t kTailleMax = 16;
  static std::vector<TypeTableauDeNotes>& Reserve() {
    static std::vector<TypeTableauDeNotes> r;
    return r;
  }
  TXiMoyenneSousMatiere& FTable;
};

// The rows of AIndex from ACle's place on its first ANiveau fields while
// AChamp keeps ACle's value, each read in place for AVisiter(row, number):
// no cursor moves and no row is copied. AVisiter must not change the table.
template <class R, class F>
void ParcourirEnPlace(objectdb::TIndexComparaison<R>* AIndex, const R& ACle, int ANiveau, Cardinal R::*AChamp,
                      F&& AVisiter) {
  if (!AIndex) return;
  const size_t debut = AIndex->RangArticle(&ACle, 0, ANiveau) - 1;  // sorts the pending entries first
  const size_t total = AIndex->FArticlesTries.Count();
  for (size_t p = debut; p < total; ++p) {
    const Cardinal n = AIndex->FArticlesTries.Get(p).FNumero;
    const R& r = *static_cast<const R*>(AIndex->FXi->Contenu(n));
    if (r.*AChamp != ACle.*AChamp) return;
    AVisiter(r, n);
  }
}

// A student's class memberships read once for a calculation, in the order of
// the (student, end date, class) index: the class at a date is that of the
// first membership ending on or after it, when it has begun by then.
class TClassesDeLEleve {
 public:
  TClassesDeLEleve(TBaseXiVlq& ABase, Cardinal AEleve) {
    auto* relations = ABase.XiRelationClasseEleve();
    if (!relations) return;
    model::queries::parcours::DepuisDateFin(
        relations->IndexParEleveDateFinEtClasse(), &model::assessment::TypeRelationClasseEleve::NumeroEleve, AEleve,
        std::numeric_limits<TDateTime>::lowest(), [&](const model::assessment::TypeRelationClasseEleve& r, Cardinal) {
          FAppartenances.push_back(r);
          return true;
        });
  }
  Cardinal ALaDate(TDateTime ADate) const {
    for (const auto& a : FAppartenances)
      if (a.DateFin >= ADate) return a.DateDebut <= ADate ? a.NumeroClasse : 0;
    return 0;
  }
  // A membership of the class overlapping the dates, as the student query has it.
  bool DansLaClasse(Cardinal AClasse, TDateTime ADebut, TDateTime AFin) const {
    return std::any_of(FAppartenances.begin(), FAppartenances.end(),
                       [&](const auto& a) { return a.NumeroClasse == AClasse && a.Chevauche(ADebut, AFin); });
  }

 private:
  std::vector<model::assessment::TypeRelationClasseEleve> FAppartenances;
};

// A student's grades by assignment and his class memberships, gathered once
// while one general average reads them across his services: nothing writes
// the base meanwhile.
class TNotesDeLEleve {
 public:
  TNotesDeLEleve(TBaseXiVlq& ABase, Cardinal AEleve)
      : FEleve(AEleve), FTable(ABase.XiNoteDEleve()), FClasses(ABase, AEleve) {
    FNotes.swap(Reserve());
    FNotes.clear();
    if (!FTable) return;
    model::assessment::TypeNoteDEleve cle{};
    cle.NumeroEleve = AEleve;
    ParcourirEnPlace(FTable->IndexParEleveEtDevoir(), cle, 1, &model::assessment::TypeNoteDEleve::NumeroEleve,
                     [&](const model::assessment::TypeNoteDEleve& ANote, Cardinal n) {
                       FNotes.emplace_back(ANote.NumeroDevoir, n);
                     });
    // The index gives them by assignment already, but for equal keys.
    const auto avant = [](const std::pair<Cardinal, Cardinal>& A, const std::pair<Cardinal, Cardinal>& B) {
      return A.first != B.first ? A.first < B.first : A.second < B.second;
    };
    if (!std::is_sorted(FNotes.begin(), FNotes.end(), avant)) std::sort(FNotes.begin(), FNotes.end(), avant);
  }
  // The list's storage goes back for the next student's (a class's averages
  // run one per student); the larger of the two is kept.
  ~TNotesDeLEleve() {
    if (FNotes.capacity() > Reserve().capacity()) Reserve().swap(FNotes);
  }
  TNotesDeLEleve(const TNotesDeLEleve&) = delete;
  TNotesDeLEleve& operator=(const TNotesDeLEleve&) = delete;
  Cardinal Eleve() const { return FEleve; }
  const TClassesDeLEleve& Classes() const { return FClasses; }
  // ADepuis: where the previous search of the same walk ended (0 at first).
  // A walk meets its assignments in ascending order, so the search runs on
  // from there in growing steps; an assignment before it searches from the start.
  const model::assessment::TypeNoteDEleve* Lire(Cardinal ADevoir, size_t& ADepuis) const {
    const size_t n = FNotes.size();
    size_t bas = ADepuis <= n && ADepuis > 0 && FNotes[ADepuis - 1].first < ADevoir ? ADepuis : 0;
    // Everything before bas is below ADevoir; so is everything before haut
    // while the loop runs, and FNotes[haut] is not once it stops (or haut >= n).
    size_t haut = bas;
    for (size_t pas = 1; haut < n && FNotes[haut].first < ADevoir; pas *= 2) {
      bas = haut + 1;
      haut += pas;
    }
    const auto i = std::lower_bound(FNotes.begin() + static_cast<std::ptrdiff_t>(bas),
                                    FNotes.begin() + static_cast<std::ptrdiff_t>(std::min(haut, n)), ADevoir,
                                    [](const std::pair<Cardinal, Cardinal>& A, Cardinal D) { return A.first < D; });
    ADepuis = static_cast<size_t>(i - FNotes.begin());
    return i != FNotes.end() && i->first == ADevoir ? FTable->Lire(i->second) : nullptr;
  }

 private:
  // Main thread only, like the base.
  static std::vector<std::pair<Cardinal, Cardinal>>& Reserve() {
    static std::vector<std::pair<Cardinal, Cardinal>> r;
    return r;
  }

  Cardinal FEleve;
  model::assessment::TXiNoteDEleve* FTable;
  std::vector<std::pair<Cardinal, Cardinal>> FNotes;
  TClassesDeLEleve FClasses;
};

// The grades of the student whose general average is being computed; null
// outside one.
const TNotesDeLEleve* GNotesDeLEleve = nullptr;

// Gathers the student's grades for its lifetime unless an enclosing
// average already did.
class TNotesDeLEleveEnCours {
 public:
  TNotesDeLEleveEnCours(TBaseXiVlq& ABase, Cardinal AEleve) : FPrecedentes(GNotesDeLEleve) {
    if (!GNotesDeLEleve || GNotesDeLEleve->Eleve() != AEleve) {
      FNotes.emplace(ABase, AEleve);
      GNotesDeLEleve = &*FNotes;
    }
  }
  ~TNotesDeLEleveEnCours() { GNotesDeLEleve = FPrecedentes; }
  TNotesDeLEleveEnCours(const TNotesDeLEleveEnCours&) = delete;
  TNotesDeLEleveEnCours& operator=(const TNotesDeLEleveEnCours&) = delete;

 private:
  const TNotesDeLEleve* FPrecedentes;
  std::optional<TNotesDeLEleve> FNotes;
};

// The grades of one service for the current student, appended to the row;
// a whole-group service gives its parts' instead. An assignment met again
// counts once: among the parts, ADejaPris holds those taken, ascending;
// within one service's links, in assignment order, it would come next to
// itself. No cursor moves: rows are read in place.
void AjouterNotesDuService(TBaseXiVlq& ABase, Cardinal AService, Cardinal AEleve, Cardinal AClasse,
                           const TClassesDeLEleve& AClasses, TypeMoyenneSousMatiere& ALigne,
                           std::vector<Cardinal>* ADejaPris = nullptr) {
  auto* services = ABase.XiService();
  if (services->EstEnGroupeEntier(AService)) {
    std::vector<Cardinal> pris;
    for (Cardinal partie : services->NumerosServicesPartiesDuServiceNumero(AService))
      AjouterNotesDuService(ABase, partie, AEleve, AClasse, AClasses, ALigne, ADejaPris ? ADejaPris : &pris);
    return;
  }
  auto* liens = ABase.XiRelationDevoirService();
  auto* devoirs = ABase.XiDevoir();
  if (!liens || !devoirs || !ABase.XiNoteDEleve() || !ABase.RequetesEleve()) return;
  model::assessment::TypeRelationDevoirService cle{};
  cle.NumeroService = AService;
  TPeriodeCalculDesLiensDuService periodes(ABase, AService, AEleve);
  size_t depuis = 0;  // the walk's place among the student's grades
  Cardinal precedent = 0;
  // The service's links in assignment order, read in place: no table moves
  // and no row is copied.
  ParcourirEnPlace(liens->IndexParServiceEtDevoir(), cle, 1, &model::assessment::TypeRelationDevoirService::NumeroService,
                   [&](const model::assessment::TypeRelationDevoirService& lien, Cardinal) {
    const Cardinal devoir = lien.NumeroDevoir;
    if (!ADejaPris) {
      if (devoir == precedent) return;
      precedent = devoir;
    } else if (ADejaPris->empty() || ADejaPris->back() < devoir) {
      // In assignment order each one goes at the end; another part's come before.
      ADejaPris->push_back(devoir);
    } else {
      const auto place = std::lower_bound(ADejaPris->begin(), ADejaPris->end(), devoir);
      if (place != ADejaPris->end() && *place == devoir) return;
      ADejaPris->insert(place, devoir);
    }
    const model::assessment::TypeDevoir* d = devoirs->Lire(devoir);
    if (!d) return;
    const Cardinal classeALaDate = AClasses.ALaDate(d->DateDevoir);
    const Cardinal classe = AClasse ? AClasse : classeALaDate;
    if (classe == 0 || classeALaDate != classe) return;
    if (!periodes.LeDevoirEstDansLaPeriodeCalcul(devoir, d->DateDevoir, classe, lien)) return;
    const model::assessment::TypeNoteDEleve* note = GNotesDeLEleve && GNotesDeLEleve->Eleve() == AEleve
                                                        ? GNotesDeLEleve->Lire(devoir, depuis)
                                                        : LireNoteDEleve(devoir, AEleve);
    if (!note) return;
    // Bonus alone is a normal grade; optional with bonus adds only above the middle.
    as::AjouterNote(note->Note, d->Coefficient, d->Facultatif && !d->Bonus, d->Facultatif && d->Bonus,
                    ALigne.UniquementNotesSupA10, d->Bareme, d->RamenerSur20, ALigne.Notes);
  });
}

// The service, its sub-subject services and its attached services, ascending.
// Empty when the service has neither: it is then read alone, and nothing is allocated.
std::vector<Cardinal> ServicesALire(TBaseXiVlq& ABase, Cardinal AService, bool AAvecSousServices,
                                    bool AAvecServicesRattaches) {
  TCardinalDynArray sous;
  if (AAvecSousServices) as::NumerosServicesDeSousMatiereDuServiceNumero(AService, sous);
  TCardinalDynArray rattaches;
  if (AAvecServicesRattaches) rattaches = ABase.XiService()->NumerosServicesRattachesAuServiceNumero(AService);
  if (sous.empty() && rattaches.empty()) return {};
  std::vector<Cardinal> r{AService};
  r.insert(r.end(), sous.begin(), sous.end());
  for (Cardinal rattache : rattaches) {
    r.push_back(rattache);
    if (AAvecSousServices) {
      as::NumerosServicesDeSousMatiereDuServiceNumero(rattache, sous);
      r.insert(r.end(), sous.begin(), sous.end());
    }
  }
  std::sort(r.begin(), r.end());
  r.erase(std::unique(r.begin(), r.end()), r.end());
  return r;
}

// The row key of a service: a sub-subject service files under its parent's subject.
TypeMoyenneSousMatiere CleDuService(model::assessment::TXiService& AServices, const TypeService& AService) {
  TypeMoyenneSousMatiere cle;
  if (AService.GetEstService()) {
    cle.NumeroMatiere = AService.NumeroMatiere;
  } else {
    cle.NumeroSousMatiere = AService.NumeroMatiere;
    const TypeService* pere = AServices.Lire(AServices.GetNumeroPere(AService));
    cle.NumeroMatiere = pere ? pere->NumeroMatiere : 0;
  }
  cle.NumeroGroupe = AService.NumeroGroupe;
  cle.NumeroProfesseur = AService.NumeroProfesseur;
  return cle;
}

// The student's bonus in the service over the period, as the query
// BonusPourEleveEtService answers it, read from the service's period row the
// average found already (ANumeroReglages, AReglages) instead of searching it
// again. Under TousLesDevoirs no row was searched: the query answers.
TypeNote BonusDuService(TBaseXiVlq& ABase, Cardinal AEleve, Cardinal ANumeroService, const TypeService& AService,
                        const TypePeriodeNotationCalcul& APeriode, Cardinal ANumeroReglages,
                        const model::assessment::TypeRelationPeriodeNotationService* AReglages) {
  if (APeriode.ChoixNotation == TypeChoixNotation::TousLesDevoirs)
    return ABase.RequetesServiceNotation()->BonusPourEleveEtService(AEleve, ANumeroService,
                                                                    APeriode.NumeroPeriodeNotation, false);
  auto* bonus = ABase.XiRelationEleveService();
  if (APeriode.NumeroPeriodeNotation == 0 || !bonus || !AReglages || !AReglages->AvecBonus) return 0;
  if (AService.GenreService != model::assessment::TypeGenreService::GS_Matiere ||
      AService.IdentServiceRattachement != 0)
    return 0;
  const Cardinal n = bonus->NumeroArticleDEleveEtRelationPeriodeNotationService(AEleve, ANumeroReglages);
  return n ? bonus->Lire(n)->Bonus : 0;
}

TypeMoyennesBruteNette MoyennesEleveDuService(TBaseXiVlq& ABase, Cardinal AService, Cardinal AProfesseur,
                                              Cardinal AClasse, bool AAvecSousServices, bool AAvecServicesRattaches) {
  auto* services = ABase.XiService();
  auto* requetes = ABase.RequetesServiceNotation();
  const Cardinal eleve = EleveCourant(ABase);
  const TypePeriodeNotationCalcul p = Calcul();
  const TypeService* service = services && requetes && eleve ? services->Lire(AService) : nullptr;
  const TNotesDeLEleve* general = GNotesDeLEleve && GNotesDeLEleve->Eleve() == eleve ? GNotesDeLEleve : nullptr;
  // Within a general average a class service without group reads the
  // memberships gathered for it; the query answers for the others.
  const bool parLesAppartenances =
      service && general && ABase.RequetesEleve() && service->NumeroClasse != 0 && service->NumeroGroupe == 0;
  const bool dedans = parLesAppartenances
                          ? general->Classes().DansLaClasse(AClasse ? AClasse : service->NumeroClasse,
                                                            p.DateDebutNotation, p.DateFinNotation)
                          : service && requetes->LEleveEstDansLeServiceEntreLesDates(eleve, AService, AClasse,
                                                                                    p.DateDebutNotation,
                                                                                    p.DateFinNotation);
  if (!dedans) return {};
  // Each service's settings for the period: one row, found once for the
  // settings and the sub-subject choice.
  const Cardinal numeroReglages = NumeroRelationPeriodeCalcul(p, AService);
  const auto* reglages = numeroReglages ? ABase.XiRelationPeriodeNotationService()->Lire(numeroReglages) : nullptr;
  const TypeArrondi arrondi = reglages ? reglages->Arrondi : TypeArrondi::PasDArrondi;
  const bool parSousMatiere = MoyenneParSousMatiereDuServiceNumero(AService, numeroReglages);
  std::optional<TClassesDeLEleve> propres;
  const TClassesDeLEleve& classes = general ? general->Classes() : propres.emplace(ABase, eleve);

  TXiMoyenneSousMatiere table;
  const TReserveDeSeries reserve(table);
  const std::vector<Cardinal> autres = ServicesALire(ABase, AService, AAvecSousServices, AAvecServicesRattaches);
  const Cardinal seul[] = {AService};
  for (Cardinal S : autres.empty() ? std::span<const Cardinal>(seul) : std::span<const Cardinal>(autres)) {
    const TypeService* s = services->Lire(S);
    if (!s || (AProfesseur && s->NumeroProfesseur != AProfesseur)) continue;
    TypeMoyenneSousMatiere cle = CleDuService(*services, *s);
    TypeMoyenneSousMatiere* ligne = table.Chercher(cle);
    if (!ligne) {
      const auto* r = S == AService ? reglages : requetes->RelationDePeriode(p, S);
      cle.MoyenneParSousMatiere = S == AService ? parSousMatiere : MoyenneParSousMatiereDuServiceNumero(S);
      cle.UniquementNotesSupA10 = r && r->UniquementNotesSupA10;
      cle.Coefficient = r ? r->CoefficientService : kUn;
      cle.CoefficientNoteHaute = r ? r->CoefficientNoteHaute : kUn;
      cle.CoefficientNoteBasse = r ? r->CoefficientNoteBasse : kUn;
      cle.Arrondi = r ? r->Arrondi : TypeArrondi::PasDArrondi;
      TReserveDeSeries::Prendre(cle.Notes);
      as::InitialiserTableauDeNotes(cle.Notes);
      ligne = &table.Creer(std::move(cle));
    }
    // The service itself was found in it above.
    if (S == AService ||
        requetes->LEleveEstDansLeServiceEntreLesDates(eleve, S, AClasse, p.DateDebutNotation, p.DateFinNotation)) {
      AjouterNotesDuService(ABase, S, eleve, AClasse, classes, *ligne);
    }
  }

  const bool hauteEtBasse = services->EstService(AService) && !parSousMatiere;
  const TypeNote haute = hauteEtBasse && reglages ? reglages->CoefficientNoteHaute : kUn;
  const TypeNote basse = hauteEtBasse && reglages ? reglages->CoefficientNoteBasse : kUn;
  const TypeNote bonus =
      BonusDuService(ABase, eleve, AService, *services->Lire(AService), p, numeroReglages, reglages);
  // A single row taken whole is both series: averaged in place.
  if (table.Nombre() == 1 && !table.Lignes()[0].MoyenneParSousMatiere) {
    TypeTableauDeNotes& notes = table.Lignes()[0].Notes;
    TypeMoyennesBruteNette r;
    r.Brute = as::CalculerMoyenne(notes, false, kUn, kUn, TypeArrondi::PasDArrondi);
    if (hauteEtBasse) as::AppliquerCoefficientsNoteHauteEtBasse(notes, haute, basse);
    r.Nette = as::AppliquerBonusMalus(as::CalculerMoyenne(notes, true, kUn, kUn, arrondi), bonus);
    return r;
  }
  TSeries series;
  for (TypeMoyenneSousMatiere& l : table.Lignes()) {
    if (l.MoyenneParSousMatiere) {
      l.MoyenneBrute = as::CalculerMoyenne(l.Notes, false, kUn, kUn, TypeArrondi::PasDArrondi);
      l.MoyenneNette = as::CalculerMoyenne(l.Notes, true, l.CoefficientNoteHaute, l.CoefficientNoteBasse, l.Arrondi);
      series.Ajouter({l.MoyenneBrute, l.MoyenneNette}, kUn, l.Coefficient);
    } else {
      as::ExtraireNotes(l.Notes, series.R, as::OptionsExtraction{as::OptionExtraction::Toutes});
      as::ExtraireNotes(l.Notes, series.N, as::OptionsExtraction{as::OptionExtraction::Toutes});
    }
  }
  if (hauteEtBasse) as::AppliquerCoefficientsNoteHauteEtBasse(series.N, haute, basse);
  TypeMoyennesBruteNette r = series.Moyennes(false, arrondi);
  r.Nette = as::AppliquerBonusMalus(r.Nette, bonus);
  return r;
}

TypeGenreNotation GenreNotationDeLaClasse(TBaseXiVlq& ABase, Cardinal AClasse) {
  const auto* c = AClasse && ABase.XiClasse() ? ABase.XiClasse()->Lire(AClasse) : nullptr;
  if (c) return c->GenreNotation;
  return ABase.ParametresNotation() ? ABase.ParametresNotation()->NotationParDefaut() : TypeGenreNotation::Aucun;
}

// Makes each standard period of the class's notation kind the calculation
// period in turn (or the whole year for any other kind) and hands AMoyennes
// the period and its weight for the class.
template <class F>
void ParcourirPeriodesAnnuelles(TBaseXiVlq& ABase, Cardinal AClasse, F&& AMoyennes) {
  const std::vector<Cardinal> periodes = PeriodesStandardDuGenre(GenreNotationDeLaClasse(ABase, AClasse), false);
  for (Cardinal n : periodes) {
    FixerPeriodeCalcul(TypeChoixNotation::NotationParDefaut, n);
    AMoyennes(n, AClasse ? as::CoefficientDeLaPeriodePourLaClasse(AClasse, n) : kUn);
  }
  if (periodes.empty()) {
    const Cardinal annee = PeriodeStd(ABase, GP::pnAnnuelle);
    FixerPeriodeCalcul(TypeChoixNotation::AnneeComplete, annee);
    AMoyennes(annee, kUn);
  }
}

TypeMoyennesBruteNette MoyennesAnnuellesEleveDuService(TBaseXiVlq& ABase, Cardinal AService, Cardinal AProfesseur,
                                                       Cardinal AClasse, TypeTableauDeNotes* ASerie) {
  TGardeCalcul garde(ABase);
  TSeries series;
  ParcourirPeriodesAnnuelles(ABase, AClasse, [&](Cardinal, TypeNote ACoefficient) {
    series.Ajouter(MoyennesEleveDuService(ABase, AService, AProfesseur, AClasse, true, true), ACoefficient,
                   ACoefficient);
  });
  auto* requetes = ABase.RequetesServiceNotation();
  const TypeMoyennesBruteNette r = series.Moyennes(
      false, requetes ? requetes->ArrondiMoyenneAnnuelleDuService(AService) : TypeArrondi::PasDArrondi);
  if (ASerie) as::CopierTableauDeNotes(series.N, *ASerie);
  return r;
}

bool EstAnnuel() { return Calcul().ChoixNotation == TypeChoixNotation::AnneeComplete; }

void AjouterServiceALaMoyenneGenerale(TBaseXiVlq& ABase, Cardinal AService, Cardinal AProfesseur, Cardinal AClasse,
                                      Cardinal AJeuCoefficient, TSeries& ASeries) {
  const TypeService* s = ABase.XiService()->Lire(AService);
  if (!s || !s->GetEstService()) return;
  const TypeMoyennesBruteNette m =
      EstAnnuel() ? MoyennesAnnuellesEleveDuService(ABase, AService, AProfesseur, AClasse, nullptr)
                  : MoyennesEleveDuService(ABase, AService, AProfesseur, AClasse, true, true);
  // The service's general coefficient in the student's set; 1.00 without a row.
  const TypeNote c = CoefficientGeneralDuServiceNumero(AService, AJeuCoefficient, Calcul().NumeroPeriodeNotation);
  ASeries.Ajouter(m, c, c, EstFacultatif(s));
}

// The current student's coefficient set for the period; the student-set
// table is left where it was.
Cardinal JeuDeLEleveCourant(TBaseXiVlq& ABase) {
  auto* relations = ABase.XiRelationEleveJeuCoefficient();
  if (!relations) return 0;
  TSauvegardeCurseur<model::assessment::TypeRelationEleveJeuCoefficient> garde(relations);
  return JeuCoefficientDeLEleveCourant(Calcul().NumeroPeriodeNotation);
}

// The student's services over the period attached to no other service and
// of no class or of that class, ascending.
std::vector<Cardinal> ServicesPourLaMoyenneGenerale(TBaseXiVlq& ABase, Cardinal AClasse) {
  std::vector<Cardinal> r;
  auto* services = ABase.XiService();
  const TypePeriodeNotationCalcul& p = Calcul();
  as::ParcourirServicesDeLEleveCourant(
      [&] {
        const TypeService& s = services->ArticleCourant;
        if (s.IdentServiceRattachement == 0 && (s.NumeroClasse == 0 || AClasse == 0 || s.NumeroClasse == AClasse))
          r.push_back(services->NumArticleCourant);
        return false;
      },
      true, p.DateDebutNotation, p.DateFinNotation);
  std::sort(r.begin(), r.end());
  r.erase(std::unique(r.begin(), r.end()), r.end());
  return r;
}

TypeMoyennesBruteNette MoyenneGeneraleEleve(TBaseXiVlq& ABase, Cardinal AProfesseur, Cardinal AClasse) {
  TSeries series;
  if (ABase.XiService() && ABase.XiEleve()) {
    const Cardinal jeu = JeuDeLEleveCourant(ABase);
    TNotesDeLEleveEnCours notes(ABase, EleveCourant(ABase));
    for (Cardinal s : ServicesPourLaMoyenneGenerale(ABase, AClasse))
      AjouterServiceALaMoyenneGenerale(ABase, s, AProfesseur, AClasse, jeu, series);
  }
  return series.Moyennes(false, as::ArrondiDeLaPeriodePourLaClasse(AClasse, Calcul().NumeroPeriodeNotation));
}

TypeMoyennesBruteNette MoyennesEleveDesServices(TBaseXiVlq& ABase, const TListeCardinal& AServices,
                                                Cardinal AProfesseur, Cardinal AClasse) {
  if (AServices.empty() || !ABase.XiService()) return {};
  TSeries series;
  const Cardinal jeu = JeuDeLEleveCourant(ABase);
  TNotesDeLEleveEnCours notes(ABase, EleveCourant(ABase));
  for (Cardinal s : AServices) AjouterServiceALaMoyenneGenerale(ABase, s, AProfesseur, AClasse, jeu, series);
  TypeTableauDeNotes& N = series.N;
  if (N.NombreTotalNotes > 1 && N.NombreNotes > 0 && as::SommeDesCoefficients(N) == 0)
    for (core::Integer i = 1; i <= N.NombreTotalNotes; ++i) N.SetCoefficient(i, kUn);
  return series.Moyennes(false, TypeArrondi::PasDArrondi);
}

TypeMoyennesBruteNette MoyennesGeneralesAnnuellesEleve(TBaseXiVlq& ABase, Cardinal AProfesseur, Cardinal AClasse,
                                                       TypeTableauDeNotes* ASerie) {
  TGardeCalcul garde(ABase);
  TSeries series;
  ParcourirPeriodesAnnuelles(ABase, AClasse, [&](Cardinal APeriode, TypeNote ACoefficient) {
    TypeMoyennesBruteNette m = MoyenneGeneraleEleve(ABase, AProfesseur, AClasse);
    as::AppliquerArrondi(m.Nette, as::ArrondiDeLaPeriodePourLaClasse(AClasse, APeriode));
    series.Ajouter(m, ACoefficient, ACoefficient);
  });
  const TypeMoyennesBruteNette r = series.Moyennes(false, as::ArrondiDeLaPeriodePourLaClasse(AClasse, 0));
  if (ASerie) as::CopierTableauDeNotes(series.N, *ASerie);
  return r;
}

// The students' values of a class or group gathered in two series, the
// wanted student's rank among the net values, the net values appended to
// the caller's series.
template <class Parcours, class Valeur>
TypeMoyennesEtRang MoyennesDesEleves(TBaseXiVlq& ABase, Cardinal AEleveRang, bool AFacultatif, bool ANetteBrute,
                                     TypeArrondi AArrondi, TypeTableauDeNotes* ASerie, Parcours&& AParcourir,
                                     Valeur&& AValeur) {
  TSeries series;
  TypeNote noteRang = NoteVide;
  AParcourir([&] {
    const TypeMoyennesBruteNette m = AValeur();
    series.Ajouter(m, kUn, kUn, AFacultatif);
    if (AEleveRang && EleveCourant(ABase) == AEleveRang) noteRang = m.Nette;
    return false;
  });
  TypeMoyennesEtRang r;
  r.Moyennes = series.Moyennes(ANetteBrute, AArrondi);
  r.Rang = as::EstUneNote(noteRang) ? as::RangDeLaNote(noteRang, as::TCalculMoyenne::GetBaremeNotation(), series.N)
                                    : 0;
  if (ASerie)
    for (core::Integer i = 1; i <= series.N.NombreTotalNotes; ++i)
      AjouterMoyenne(series.N.GetNote(i), kUn, false, *ASerie);
  return r;
}

TypeMoyennesEtRang MoyennesClasseOuGroupeDuService(TBaseXiVlq& ABase, bool AGroupe, Cardinal AService,
                                                   Cardinal AEleveRang, bool AAvecSousServices,
                                                   bool AAvecServicesRattaches, TypeTableauDeNotes* ASerie) {
  TGardeCalcul garde(ABase);
  const TypePeriodeNotationCalcul p = Calcul();
  const TypeService* s = ABase.XiService() ? ABase.XiService()->Lire(AService) : nullptr;
  auto* requetes = ABase.RequetesServiceNotation();
  const TypeArrondi arrondi =
      requetes ? requetes->ArrondiMoyenneClasseGroupeDuService(p, AService) : TypeArrondi::PasDArrondi;
  const Cardinal classeCourante = ABase.XiClasse() ? ABase.XiClasse()->NumArticleCourant : 0;
  auto parcourir = [&](const TRappelParcours& ARappel) {
    if (AGroupe)
      as::ParcourirElevesDuGroupeEntreLesDates(ARappel, false, p.DateDebutNotation, p.DateFinNotation);
    else
      as::ParcourirElevesDeLaClasseEntreLesDates(ARappel, false, p.DateDebutNotation, p.DateFinNotation);
  };
  auto valeur = [&]() -> TypeMoyennesBruteNette {
    Cardinal classe = classeCourante;
    if (AGroupe)
      classe = ABase.RequetesEleve()
                   ? ABase.RequetesEleve()->NumeroClasseDeLEleveNumeroALaDate(EleveCourant(ABase), p.DateFinNotation)
                   : 0;
    if (p.ChoixNotation == TypeChoixNotation::AnneeComplete)
      return MoyennesAnnuellesEleveDuService(ABase, AService, 0, classe, nullptr);
    return MoyennesEleveDuService(ABase, AService, 0, classe, AAvecSousServices, AAvecServicesRattaches);
  };
  return MoyennesDesEleves(ABase, AEleveRang, EstFacultatif(s), false, arrondi, ASerie, parcourir, valeur);
}

TypeMoyennesEtRang MoyennesGeneralesClasse(TBaseXiVlq& ABase, Cardinal AClasse, Cardinal AProfesseur,
                                           Cardinal AEleveRang, bool AAnnuelle, TypeTableauDeNotes* ASerie) {
  TGardeCalcul garde(ABase);
  if (!ABase.XiClasse() || !ABase.XiClasse()->Lire(AClasse) || !ABase.XiClasse()->AccederParNumero(AClasse))
    return {};
  const TypePeriodeNotationCalcul p = Calcul();
  auto parcourir = [&](const TRappelParcours& ARappel) {
    as::ParcourirElevesDeLaClasseEntreLesDates(ARappel, false, p.DateDebutNotation, p.DateFinNotation);
  };
  auto valeur = [&] {
    return AAnnuelle ? MoyennesGeneralesAnnuellesEleve(ABase, AProfesseur, AClasse, nullptr)
                     : MoyenneGeneraleEleve(ABase, AProfesseur, AClasse);
  };
  // Plain means of the students' averages: both series averaged raw.
  return MoyennesDesEleves(ABase, AEleveRang, false, true, TypeArrondi::PasDArrondi, ASerie, parcourir, valeur);
}

// --- meta-subjects

// A subject service of one of the meta-subjects, of the teacher when one is given.
class TSelectionMetaMatieres {
 public:
  // AEleve: a student with a national exam, whose own rows place the subjects.
  TSelectionMetaMatieres(TBaseXiVlq& ABase, const TEnsembleMetaMatieres& AMetaMatieres, Cardinal AProfesseur,
                         Cardinal AEleve = 0)
      : FBase(ABase), FMetaMatieres(AMetaMatieres), FProfesseur(AProfesseur), FEleve(AEleve) {}
  bool operator()(Cardinal AService) const {
    const TypeService* s = FBase.XiService()->Lire(AService);
    if (!s || !s->GetEstService() || (FProfesseur && s->NumeroProfesseur != FProfesseur)) return false;
    if (FEleve) return DansLaMetaMatiereDeLEleve(AService);
    const Cardinal meta = as::NumeroMetaMatiereDuServiceNumero(AService);
    return meta != 0 && std::find(FMetaMatieres.begin(), FMetaMatieres.end(), meta) != FMetaMatieres.end();
  }

 private:
  bool DansLaMetaMatiereDeLEleve(Cardinal AService) const {
    auto* relations = FBase.XiRelationMetaMatiereEleve();
    if (!relations) return false;
    const Cardinal matiere = FBase.XiService()->GetNumeroMatiereMere(AService);
    for (Cardinal meta : FMetaMatieres)
      if (relations->NumeroArticleDeMetaMatiereParMatiereEtParEleve(meta, matiere, FEleve) != 0) return true;
    return false;
  }

  TBaseXiVlq& FBase;
  const TEnsembleMetaMatieres& FMetaMatieres;
  Cardinal FProfesseur;
  Cardinal FEleve;
};

TypeMoyennesBruteNette MoyennesEleveSelection(TBaseXiVlq& ABase, Cardinal AProfesseur, Cardinal AClasse,
                                              const TSelectionMetaMatieres& ASelection) {
  TGardeCalcul garde(ABase);
  auto* services = ABase.XiService();
  if (!services) return {};
  const TypePeriodeNotationCalcul& p = Calcul();
  TListeCardinal choisis;
  as::ParcourirServicesDeLEleveCourant(
      [&] {
        if (ASelection(services->NumArticleCourant)) choisis.push_back(services->NumArticleCourant);
        return false;
      },
      false, p.DateDebutNotation, p.DateFinNotation);
  return MoyennesEleveDesServices(ABase, choisis, AProfesseur, AClasse);
}

TypeMoyennesBruteNette MoyennesClasseDesMetaMatieres(TBaseXiVlq& ABase, const TEnsembleMetaMatieres& AMetaMatieres,
                                                     Cardinal AProfesseur) {
  TGardeCalcul garde(ABase);
  auto* classes = ABase.XiClasse();
  auto* services = ABase.XiService();
  if (!classes || !services) return {};
  const Cardinal classe = classes->NumArticleCourant;
  const TSelectionMetaMatieres selection(ABase, AMetaMatieres, AProfesseur);
  if (!as::ParcourirServicesDeLaClasseCourante([&] { return selection(services->NumArticleCourant); }, true))
    return {};
  const TypePeriodeNotationCalcul p = Calcul();
  TSeries series;
  bool unEleve = false;
  as::ParcourirElevesDeLaClasseEntreLesDates(
      [&] {
        unEleve = true;
        series.Ajouter(MoyennesEleveSelection(ABase, AProfesseur, classe, selection), kUn, kUn);
        return false;
      },
      false, p.DateDebutNotation, p.DateFinNotation);
  if (!unEleve) return {};
  return series.Moyennes(true, TypeArrondi::PasDArrondi);
}

TypeMoyennesEtRang ServiceDeLaPeriode(const char* AOperation, bool AGroupe, Cardinal ANumeroService,
                                      Cardinal APeriode, TypeChoixNotation AChoix, bool AAnnuelle,
                                      Cardinal AEleveRang, TypeTableauDeNotes* ASerie) {
  TBaseXiVlq& b = B(AOperation);
  TGardeCalcul garde(b);
  if (AAnnuelle)
    FixerPeriodeCalcul(TypeChoixNotation::AnneeComplete, PeriodeStd(b, GP::pnAnnuelle));
  else
    FixerPeriodeCalcul(AChoix, APeriode);
  return MoyennesClasseOuGroupeDuService(b, AGroupe, ANumeroService, AEleveRang, true, true, ASerie);
}

}  // namespace

// --- working table

TypeMoyenneSousMatiere* TXiMoyenneSousMatiere::Chercher(const TypeMoyenneSousMatiere& ACle, int ANiveau) {
  auto it = std::lower_bound(FLignes.begin(), FLignes.end(), ACle,
                             [&](const auto& A, const auto& B) { return Comparer(A, B, ANiveau) < 0; });
  return it != FLignes.end() && Comparer(*it, ACle, ANiveau) == 0 ? &*it : nullptr;
}

TypeMoyenneSousMatiere& TXiMoyenneSousMatiere::Creer(TypeMoyenneSousMatiere&& ALigne) {
  auto it = std::lower_bound(FLignes.begin(), FLignes.end(), ALigne,
                             [](const auto& A, const auto& B) { return Cle(A) < Cle(B); });
  if (it != FLignes.end() && Cle(*it) == Cle(ALigne))
    throw std::invalid_argument("TXiMoyenneSousMatiere : clé déjà présente");
  return *FLignes.insert(it, std::move(ALigne));
}

// --- students

TypeMoyennesBruteNette CalculerMoyennesEleveDuService(Cardinal ANumeroService, Cardinal AProfesseur, Cardinal AClasse,
                                                      bool AAvecSousServices, bool AAvecServicesRattaches) {
  TBaseXiVlq& b = B("CalculerMoyennesEleveDuService");
  TGardeCalcul garde(b);
  return MoyennesEleveDuService(b, ANumeroService, AProfesseur, AClasse, AAvecSousServices, AAvecServicesRattaches);
}

TypeMoyennesBruteNette CalculerMoyennesAnnuellesEleveDuService(Cardinal ANumeroService, Cardinal AProfesseur,
                                                               Cardinal AClasse, TypeTableauDeNotes* ASerie) {
  return MoyennesAnnuellesEleveDuService(B("CalculerMoyennesAnnuellesEleveDuService"), ANumeroService, AProfesseur,
                                         AClasse, ASerie);
}

TypeMoyennesBruteNette CalculerMoyenneGeneraleEleve(Cardinal AProfesseur, Cardinal AClasse) {
  TBaseXiVlq& b = B("CalculerMoyenneGeneraleEleve");
  TGardeCalcul garde(b);
  return MoyenneGeneraleEleve(b, AProfesseur, AClasse);
}

TypeMoyennesBruteNette CalculerMoyennesEleveDesServices(const TListeCardinal& AServices, Cardinal AProfesseur,
                                                        Cardinal AClasse) {
  TBaseXiVlq& b = B("CalculerMoyennesEleveDesServices");
  TGardeCalcul garde(b);
  return MoyennesEleveDesServices(b, AServices, AProfesseur, AClasse);
}

TypeMoyennesBruteNette CalculerMoyennesGeneralesAnnuellesEleve(Cardinal AProfesseur, Cardinal AClasse,
                                                               TypeTableauDeNotes* ASerie) {
  return MoyennesGeneralesAnnuellesEleve(B("CalculerMoyennesGeneralesAnnuellesEleve"), AProfesseur, AClasse, ASerie);
}

// --- classes and groups

TypeMoyennesEtRang CalculerMoyennesClasseDuService(Cardinal ANumeroService, Cardinal AEleveRang, bool AAvecSousServices,
                                                   bool AAvecServicesRattaches, TypeTableauDeNotes* ASerie) {
  return MoyennesClasseOuGroupeDuService(B("CalculerMoyennesClasseDuService"), false, ANumeroService, AEleveRang,
                                         AAvecSousServices, AAvecServicesRattaches, ASerie);
}

TypeMoyennesEtRang CalculerMoyennesGroupeDuService(Cardinal ANumeroService, Cardinal AEleveRang, bool AAvecSousServices,
                                                   bool AAvecServicesRattaches, TypeTableauDeNotes* ASerie) {
  return MoyennesClasseOuGroupeDuService(B("CalculerMoyennesGroupeDuService"), true, ANumeroService, AEleveRang,
                                         AAvecSousServices, AAvecServicesRattaches, ASerie);
}

TypeMoyennesEtRang CalculerMoyennesGeneralesClasse(Cardinal AClasse, Cardinal AProfesseur, Cardinal AEleveRang,
                                                   bool AAnnuelle, TypeTableauDeNotes* ASerie) {
  return MoyennesGeneralesClasse(B("CalculerMoyennesGeneralesClasse"), AClasse, AProfesseur, AEleveRang, AAnnuelle,
                                 ASerie);
}

TypeNotesExtremes NotesExtremesDesElevesDuService(Cardinal AClasse, bool AAvecSousServices,
                                                  bool AAvecServicesRattaches) {
  TBaseXiVlq& b = B("NotesExtremesDesElevesDuService");
  TGardeCalcul garde(b);
  TypeNotesExtremes r;
  if (!b.XiService()) return r;
  const Cardinal service = b.XiService()->NumArticleCourant;
  const TypePeriodeNotationCalcul p = Calcul();
  TSeries series;
  as::ParcourirElevesDuServiceCourant(
      [&] {
        series.Ajouter(p.ChoixNotation == TypeChoixNotation::AnneeComplete
                           ? MoyennesAnnuellesEleveDuService(b, service, 0, AClasse, nullptr)
                           : MoyennesEleveDuService(b, service, 0, AClasse, AAvecSousServices, AAvecServicesRattaches),
                       kUn, kUn);
        return false;
      },
      p.DateDebutNotation, p.DateFinNotation);
  r.Basses = {as::NoteLaPlusBasse(series.R), as::NoteLaPlusBasse(series.N)};
  r.Hautes = {as::NoteLaPlusHaute(series.R), as::NoteLaPlusHaute(series.N)};
  // A highest value of 0 stands for no average at all.
  if (r.Hautes.Brute == 0) r.Hautes.Brute = NoteVide;
  if (r.Hautes.Nette == 0) r.Hautes.Nette = NoteVide;
  return r;
}

// --- meta-subjects

TypeMoyennesBruteNette CalculerMoyennesEleveDeLaMetaMatiere(Cardinal AMetaMatiere, Cardinal AProfesseur,
                                                            Cardinal AClasse) {
  return CalculerMoyennesEleveDesMetaMatieres({AMetaMatiere}, AProfesseur, AClasse);
}

TypeMoyennesBruteNette CalculerMoyennesEleveDesMetaMatieres(const TEnsembleMetaMatieres& AMetaMatieres,
                                                            Cardinal AProfesseur, Cardinal AClasse) {
  TBaseXiVlq& b = B("CalculerMoyennesEleveDesMetaMatieres");
  return MoyennesEleveSelection(b, AProfesseur, AClasse, TSelectionMetaMatieres(b, AMetaMatieres, AProfesseur));
}

TypeMoyennesBruteNette CalculerMoyennesEleveDeLaMetaMatiereDeLEleve(Cardinal AMetaMatiere, Cardinal AProfesseur,
                                                                    Cardinal AClasse) {
  TBaseXiVlq& b = B("CalculerMoyennesEleveDeLaMetaMatiereDeLEleve");
  const TEnsembleMetaMatieres metas{AMetaMatiere};
  const auto* eleve = b.XiEleve() ? b.XiEleve()->Lire(b.XiEleve()->NumArticleCourant) : nullptr;
  const Cardinal avecExamen = eleve && eleve->NumeroExamenScolaire != 0 ? b.XiEleve()->NumArticleCourant : 0;
  return MoyennesEleveSelection(b, AProfesseur, AClasse, TSelectionMetaMatieres(b, metas, AProfesseur, avecExamen));
}

TypeMoyennesBruteNette CalculerMoyennesClasseDeLaMetaMatiere(Cardinal AMetaMatiere, Cardinal AProfesseur) {
  return CalculerMoyennesClasseDesMetaMatieres({AMetaMatiere}, AProfesseur);
}

TypeMoyennesBruteNette CalculerMoyennesClasseDesMetaMatieres(const TEnsembleMetaMatieres& AMetaMatieres,
                                                             Cardinal AProfesseur) {
  return MoyennesClasseDesMetaMatieres(B("CalculerMoyennesClasseDesMetaMatieres"), AMetaMatieres, AProfesseur);
}

TypeMoyennesBruteNette CalculerMoyennesNiveauDeLaMetaMatiere(Cardinal AMetaMatiere, Cardinal AProfesseur) {
  TBaseXiVlq& b = B("CalculerMoyennesNiveauDeLaMetaMatiere");
  TGardeCalcul garde(b);
  const TEnsembleMetaMatieres metas{AMetaMatiere};
  TSeries series;
  as::ParcourirClassesDuNiveauCourant([&] {
    const TypeMoyennesBruteNette m = MoyennesClasseDesMetaMatieres(b, metas, AProfesseur);
    // A class without any value counts in neither series.
    if (m.Brute != NoteVide || m.Nette != NoteVide) series.Ajouter(m, kUn, kUn);
    return false;
  });
  if (series.R.NombreTotalNotes == 0) return {};
  return series.Moyennes(true, TypeArrondi::PasDArrondi);
}

// --- context wrappers

TypeMoyennesBruteNette CalculerMoyenneGeneraleEleveDeLaPeriode(Cardinal APeriode, Cardinal AProfesseur,
                                                               Cardinal AClasse) {
  TBaseXiVlq& b = B("CalculerMoyenneGeneraleEleveDeLaPeriode");
  TGardeCalcul garde(b);
  FixerPeriodeCalcul(TypeChoixNotation::NotationParDefaut, APeriode);
  return MoyenneGeneraleEleve(b, AProfesseur, AClasse);
}

TypeMoyennesBruteNette CalculerMoyenneGeneraleEleveNumeroDeLaPeriode(Cardinal AEleve, Cardinal APeriode,
                                                                     Cardinal AProfesseur, Cardinal AClasse) {
  TBaseXiVlq& b = B("CalculerMoyenneGeneraleEleveNumeroDeLaPeriode");
  TGardeCalcul garde(b);
  if (!b.XiEleve() || !b.XiEleve()->Lire(AEleve) || !b.XiEleve()->AccederParNumero(AEleve)) return {};
  FixerPeriodeCalcul(TypeChoixNotation::NotationParDefaut, APeriode);
  return MoyenneGeneraleEleve(b, AProfesseur, AClasse);
}

TypeMoyennesBruteNette CalculerMoyennesAnnuellesClasseDeLaMetaMatiere(Cardinal AMetaMatiere, Cardinal AProfesseur) {
  TBaseXiVlq& b = B("CalculerMoyennesAnnuellesClasseDeLaMetaMatiere");
  TGardeCalcul garde(b);
  FixerPeriodeCalcul(TypeChoixNotation::AnneeComplete, PeriodeStd(b, GP::pnAnnuelle));
  return MoyennesClasseDesMetaMatieres(b, {AMetaMatiere}, AProfesseur);
}

TypeMoyennesEtRang CalculerMoyennesClasseDuServiceDeLaPeriode(Cardinal ANumeroService, Cardinal APeriode,
                                                              TypeChoixNotation AChoix, bool AAnnuelle,
                                                              Cardinal AEleveRang, TypeTableauDeNotes* ASerie) {
  return ServiceDeLaPeriode("CalculerMoyennesClasseDuServiceDeLaPeriode", false, ANumeroService, APeriode, AChoix,
                            AAnnuelle, AEleveRang, ASerie);
}

TypeMoyennesEtRang CalculerMoyennesGroupeDuServiceDeLaPeriode(Cardinal ANumeroService, Cardinal APeriode,
                                                              TypeChoixNotation AChoix, bool AAnnuelle,
                                                              Cardinal AEleveRang, TypeTableauDeNotes* ASerie) {
  return ServiceDeLaPeriode("CalculerMoyennesGroupeDuServiceDeLaPeriode", true, ANumeroService, APeriode, AChoix,
                            AAnnuelle, AEleveRang, ASerie);
}

TypeMoyennesEtRang CalculerMoyennesGeneralesClasseDeLaPeriode(Cardinal AClasse, Cardinal APeriode, bool AAnnuelle,
                                                              Cardinal AProfesseur, Cardinal AEleveRang,
                                                              TypeTableauDeNotes* ASerie) {
  TBaseXiVlq& b = B("CalculerMoyennesGeneralesClasseDeLaPeriode");
  TGardeCalcul garde(b);
  if (AAnnuelle)
    FixerPeriodeCalcul(TypeChoixNotation::AnneeComplete, PeriodeStd(b, GP::pnAnnuelle));
  else
    FixerPeriodeCalcul(TypeChoixNotation::NotationParDefaut, APeriode);
  return MoyennesGeneralesClasse(b, AClasse, AProfesseur, AEleveRang, false, ASerie);
}

TypeMoyennesEtRang CalculerMoyennesGeneralesClasseDuNumeroDePeriode(Cardinal AClasse, Cardinal ANumeroPeriode,
                                                                    Cardinal AProfesseur, Cardinal AEleveRang) {
  TBaseXiVlq& b = B("CalculerMoyennesGeneralesClasseDuNumeroDePeriode");
  TGardeCalcul garde(b);
  FixerPeriodeCalcul(Contexte().ChoixNotationCourant, ANumeroPeriode);
  return MoyennesGeneralesClasse(b, AClasse, AProfesseur, AEleveRang, false, nullptr);
}

bool ServiceCourantEstFacultatif() {
  TBaseXiVlq& b = B("ServiceCourantEstFacultatif");
  return b.XiService() && EstFacultatif(b.XiService()->Lire(b.XiService()->NumArticleCourant));
}

// --- appraisals

namespace {

namespace mc = model::contracts;
using model::assessment::TXiAppreciation;

TXiAppreciation* Appreciations(const char* AOperation) { return B(AOperation).XiAppreciation(); }

template <class F>
bool AppelAppreciation(F&& AAppel) {
  return mc::EnveloppeBooleenne<mc::IServiceAppreciation>(ProxiesBaseCourante(), std::forward<F>(AAppel));
}

// The contract carries the row as the table declares it.
const mc::TypeAppreciation& Contrat(const TypeAppreciation& AAppreciation) {
  return reinterpret_cast<const mc::TypeAppreciation&>(AAppreciation);
}

Cardinal NumeroAppreciation(TXiAppreciation& ATable, Cardinal AService, Cardinal AEleve, Cardinal ARang,
                            Cardinal APeriode, Cardinal AClasse) {
  return ATable.NumeroArticleDEleveClasseServicePeriodeNotationEtRang(AEleve, AClasse, AService, APeriode, ARang);
}

// Every row of AIndex from rank ARang while ADans holds, each made current.
template <class Dans>
bool ParcourirAppreciationsDepuis(TXiAppreciation& ATable, objectdb::TIndexXi* AIndex, Cardinal ARang, Dans&& ADans,
                                  const TRappelParcours& ARappel) {
  TSauvegardeCurseur garde(&ATable);
  return as::detail::ParcourirRangs(ATable, AIndex, ARang, std::forward<Dans>(ADans),
                                    [](const TypeAppreciation&) { return true; },
                                    [&](Cardinal, Cardinal n, const TypeAppreciation&) {
                                      ATable.AccederParNumero(n);
                                      return ARappel();
                                    });
}

TToleranceEvolution GToleranceEvolution = &business::assessment::ToleranceEvolutionDeLaClasse;

TypeNote ToleranceEvolution(Cardinal AClasse) { return GToleranceEvolution(AClasse); }

// Only periods 2, 3 and 5 have a previous period, p - 1.
Cardinal PeriodePrecedente(Cardinal APeriode) { return APeriode == 2 || APeriode == 3 || APeriode == 5 ? APeriode - 1 : 0; }

// The student's own progress: A now, B before, t the tolerance.
TypeEvolution ComparerEleve(TypeNote A, TypeNote B, TypeNote t) {
  if (!as::EstUneNote(A) || !as::EstUneNote(B)) return TypeEvolution::Vide;
  if (as::AdditionnerNotes(A, t) < B) return TypeEvolution::Baisse;
  if (as::AdditionnerNotes(B, t) < A) return TypeEvolution::Hausse;
  return TypeEvolution::sTable;
}

// The student's gap to the class now (A - C) against before (B - P), in
// reals: a mark counts as 0.
TypeEvolution ComparerEcarts(TypeNote A, TypeNote B, TypeNote C, TypeNote P, TypeNote t) {
  const double g1 = as::NoteEnReel(B) - as::NoteEnReel(P);
  const double g2 = as::NoteEnReel(A) - as::NoteEnReel(C);
  const double tolerance = as::NoteEnReel(t);
  if (g2 + tolerance < g1) return TypeEvolution::Baisse;
  if (g1 + tolerance < g2) return TypeEvolution::Hausse;
  return TypeEvolution::sTable;
}

// The evolution entered by hand at that place; Vide when it has no rank-8 row.
TypeEvolution EvolutionSaisie(TBaseXiVlq& ABase, Cardinal AService, Cardinal AClasse) {
  TXiAppreciation* t = ABase.XiAppreciation();
  if (!t) return TypeEvolution::Vide;
  const Cardinal n = NumeroAppreciation(*t, AService, EleveCourant(ABase), kRangAppreciationEvolution,
                                        Contexte().NumeroPeriodeNotationCourante, AClasse);
  const TypeAppreciation* a = n ? t->Lire(n) : nullptr;
  return a ? a->Evolution : TypeEvolution::Vide;
}

}  // namespace

bool ChercherAppreciation(Cardinal ANumeroService, Cardinal ANumeroEleve, Cardinal ARang, Cardinal ANumeroPeriode,
                          Cardinal ANumeroClasse) {
  TXiAppreciation* t = Appreciations("ChercherAppreciation");
  if (!t) return false;
  const Cardinal n = NumeroAppreciation(*t, ANumeroService, ANumeroEleve, ARang, ANumeroPeriode, ANumeroClasse);
  return n != 0 && t->AccederParNumero(n);
}

bool ChercherAppreciationDuServiceCourant(Cardinal ARang, Cardinal ANumeroEleve, Cardinal ANumeroClasse,
                                          Cardinal ANumeroPeriode) {
  TBaseXiVlq& b = B("ChercherAppreciationDuServiceCourant");
  const Cardinal service = b.XiService() ? b.XiService()->NumArticleCourant : 0;
  return ChercherAppreciation(service, ANumeroEleve, ARang, ANumeroPeriode, ANumeroClasse);
}

bool ChercherAppreciationGenerale(Cardinal ANumeroEleve, Cardinal ARang, Cardinal ANumeroClasse,
                                  Cardinal ANumeroPeriode) {
  return ChercherAppreciation(0, ANumeroEleve, ARang, ANumeroPeriode, ANumeroClasse);
}

String TexteAppreciationCourante(bool AMasquer) {
  const TXiAppreciation* t = Appreciations("TexteAppreciationCourante");
  if (!t) return {};
  String r = t->ArticleCourant.Intitule;
  if (AMasquer) core::TMethodesChaine::Masquer(r, u'*');
  return r;
}

bool ModifierAppreciation(Cardinal ANumero, const TypeAppreciation& AAppreciation) {
  return AppelAppreciation([&](mc::IServiceAppreciation& s) { return s.Modifier(ANumero, Contrat(AAppreciation)); });
}

bool ModifierAppreciationCourante(const TypeAppreciation& AAppreciation) {
  const TXiAppreciation* t = Appreciations("ModifierAppreciationCourante");
  return t && t->NumArticleCourant != 0 && ModifierAppreciation(t->NumArticleCourant, AAppreciation);
}

bool SupprimerAppreciation(Cardinal ANumero) {
  return AppelAppreciation([&](mc::IServiceAppreciation& s) { return s.Supprimer(ANumero); });
}

bool SupprimerAppreciationCourante() {
  const TXiAppreciation* t = Appreciations("SupprimerAppreciationCourante");
  return t && t->NumArticleCourant != 0 && SupprimerAppreciation(t->NumArticleCourant);
}

bool SupprimerAppreciations(const TCardinalDynArray& ATableau) {
  return mc::EnveloppeTableau<mc::IServiceAppreciation>(
      ProxiesBaseCourante(), ATableau,
      [](mc::IServiceAppreciation& s, const TCardinalDynArray& t, objectdb::TypeOptionOperationTableau o) {
        return s.SupprimerTableau(t, o);
      });
}

bool ParcourirAppreciations(const TRappelParcours& ARappel) {
  TXiAppreciation* t = Appreciations("ParcourirAppreciations");
  if (!t) return false;
  return ParcourirAppreciationsDepuis(
      *t, t->IndexParEleveClasseServicePeriodeNotationEtRang(), 1, [](const TypeAppreciation&) { return true; },
      ARappel);
}

bool ParcourirAppreciationsDeLEleveCourant(const TRappelParcours& ARappel) {
  TBaseXiVlq& b = B("ParcourirAppreciationsDeLEleveCourant");
  TXiAppreciation* t = b.XiAppreciation();
  const Cardinal eleve = EleveCourant(b);
  if (!t || eleve == 0) return false;
  TypeAppreciation cle;
  cle.NumeroEleve = eleve;
  objectdb::TIndexXi* index = t->IndexParEleveEtService();
  return ParcourirAppreciationsDepuis(
      *t, index, index->RangArticle(&cle, 0, 1), [&](const TypeAppreciation& r) { return r.NumeroEleve == eleve; },
      ARappel);
}

bool ConvertirPeriodeAppreciationCourante(TypeConversionPeriode AMode) {
  const TXiAppreciation* t = Appreciations("ConvertirPeriodeAppreciationCourante");
  if (!t) return false;
  TypeAppreciation a = t->ArticleCourant;
  Cardinal& p = a.NumeroPeriodeNotation;
  switch (AMode) {
    case TypeConversionPeriode::VersTrimestres:
      if (p == 4 || p == 6) p = 1;
      else if (p == 5) p = 2;
      break;
    case TypeConversionPeriode::VersSemestres:
      if (p == 1 || p == 6) p = 4;
      else if (p == 2) p = 5;
      break;
    case TypeConversionPeriode::VersAnnee:
      if (p == 1 || p == 4) p = 6;
      break;
  }
  return ModifierAppreciationCourante(a);
}

Cardinal SupprimerAppreciationsElevesHistoriques() {
  const objectdb::TNetBase* net = as::BaseVlq().NetBase;
  if (!net || !net->EnConversion()) return 0;
  TBaseXiVlq& b = B("SupprimerAppreciationsElevesHistoriques");
  TXiAppreciation* t = b.XiAppreciation();
  auto* eleves = b.XiEleve();
  if (!t || !eleves) return 0;
  Cardinal supprimees = 0;
  ParcourirAppreciations([&] {
    const model::assessment::TypeEleve* e = eleves->Lire(t->ArticleCourant.NumeroEleve);
    if (e && e->Historique && SupprimerAppreciationCourante()) ++supprimees;
    return false;
  });
  return supprimees;
}

void InstallerToleranceEvolution(TToleranceEvolution ATolerance) {
  GToleranceEvolution = ATolerance ? ATolerance : &business::assessment::ToleranceEvolutionDeLaClasse;
}

TypeEvolution EvolutionMoyenneGenerale(Cardinal AClasse, TypeNote AMoyenneEleve, TypeNote AMoyennePrecedente,
                                       TypeNote AMoyenneClasse, TypeModeCalculEvolution AMode) {
  TBaseXiVlq& b = B("EvolutionMoyenneGenerale");
  const Cardinal precedente = PeriodePrecedente(Contexte().NumeroPeriodeNotationCourante);
  if (precedente == 0) return TypeEvolution::Vide;
  switch (AMode) {
    case TypeModeCalculEvolution::ComparaisonEleve:
      return ComparerEleve(AMoyenneEleve, AMoyennePrecedente, ToleranceEvolution(AClasse));
    case TypeModeCalculEvolution::ComparaisonClasse: {
      if (!as::EstUneNote(AMoyenneClasse)) return TypeEvolution::Vide;
      const TypeNote t = ToleranceEvolution(AClasse);
      const TypeNote P =
          CalculerMoyennesGeneralesClasseDuNumeroDePeriode(AClasse, precedente, 0, 0).Moyennes.Nette;
      if (!as::EstUneNote(P)) return TypeEvolution::Vide;
      return ComparerEcarts(AMoyenneEleve, AMoyennePrecedente, AMoyenneClasse, P, t);
    }
    default:
      return EvolutionSaisie(b, 0, AClasse);
  }
}

TypeEvolution EvolutionMoyenneService(Cardinal AClasse, Cardinal ANumeroService, TypeModeCalculEvolution AMode,
                                      TypeNote AMoyenneClasse, TypeNote AMoyenneEleve) {
  TBaseXiVlq& b = B("EvolutionMoyenneService");
  const Cardinal precedente = PeriodePrecedente(Contexte().NumeroPeriodeNotationCourante);
  if (precedente == 0) return TypeEvolution::Vide;
  const bool eleve = AMode == TypeModeCalculEvolution::ComparaisonEleve;
  if (!eleve && AMode != TypeModeCalculEvolution::ComparaisonClasse) return TypeEvolution::Vide;
  if (!as::EstUneNote(AMoyenneEleve) || (!eleve && !as::EstUneNote(AMoyenneClasse))) return TypeEvolution::Vide;
  const TypeNote t = ToleranceEvolution(AClasse);
  TGardeCalcul garde(b);
  FixerPeriodeCalcul(TypeChoixNotation::NotationParDefaut, precedente);
  const TypeNote avant = MoyennesEleveDuService(b, ANumeroService, 0, AClasse, true, true).Nette;
  if (eleve) return ComparerEleve(AMoyenneEleve, avant, t);
  // The class's average walks the class's students: that class made current.
  if (b.XiClasse() && b.XiClasse()->Lire(AClasse)) b.XiClasse()->AccederParNumero(AClasse);
  const TypeNote P =
      MoyennesClasseOuGroupeDuService(b, false, ANumeroService, 0, true, true, nullptr).Moyennes.Nette;
  if (!as::EstUneNote(P)) return TypeEvolution::Vide;
  return ComparerEcarts(AMoyenneEleve, avant, AMoyenneClasse, P, t);
}

TypeEvolution EvolutionDuService(Cardinal ANumeroService, Cardinal AClasse, TypeNote AMoyenneEleve,
                                 const TypeEvolutionEleve& AReglages, TypeNote AMoyenneClasse) {
  TBaseXiVlq& b = B("EvolutionDuService");
  if (!AReglages.Affiche) return TypeEvolution::Vide;
  switch (AReglages.GenreEvolution) {
    case TypeModeCalculEvolution::ComparaisonEleve:
    case TypeModeCalculEvolution::ComparaisonClasse:
      return EvolutionMoyenneService(AClasse, ANumeroService, AReglages.GenreEvolution, AMoyenneClasse,
                                     AMoyenneEleve);
    case TypeModeCalculEvolution::ASaisir:
      return EvolutionSaisie(b, ANumeroService, AClasse);
  }
  return TypeEvolution::Vide;
}

bool TestServiceOuProfesseur(Cardinal ANumeroService, Cardinal ANumeroProfesseur) {
  if (ANumeroService == 0) return as::GetIndicateurServicesProfesseurCourant();
  return as::LeProfesseurEnseigneDansLeService(ANumeroService, ANumeroProfesseur);
}

}  // namespace business::people

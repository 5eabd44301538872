#include "business/people/VlqMoyenne2.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

#include "business/assessment/ContexteCalculMoyenne.h"
#include "business/assessment/EssaiReponseService_test.h"
#include "business/assessment/ServiceVlq_RelationPeriodeNotationService.h"
#include "model/assessment/TableVlq_RelationMetaMatiereEleve.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationClasse.h"
#include "model/contracts/Contrats.h"
#include "model/contracts/ServicesNuls.h"
#include "business/people/EssaiBasePeople_test.h"
#include "business/people/ServiceVlq_CoefficientGeneral.h"
#include "business/people/VlqPeriodeNotation.h"
#include "business/people/VlqPeriodeNotationService.h"
#include "model/assessment/EssaiServices_test.h"
#include "business/assessment/VlqProfesseurCourant.h"
#include "objectdb/BaseJouet_test.h"
#include "objectdb/ChargementBase.h"

namespace business::people::vlq_moyenne2_test {
namespace {

namespace as = business::assessment;
using as::ConstruireNote;
using as::NoteVide;
using as::TContextePeriodeNotation;
using as::TypeChoixNotation;
using essai::D;
using model::assessment::TypeGenreService;
using model::queries::essai::Ligne;
using GP = model::shared::TypeGenrePeriodeNotation;

constexpr TypeNote kUn = ConstruireNote(1, 0);

// One trimester class, a student in it all year and a maths service of the
// class with its six period rows (active, coefficient 1, no rounding).
class TFixtureMoyennes : public essai::TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    as::TContexteCalculMoyenne::Reinitialiser();
    for (GP g : {GP::pnTrimestre1, GP::pnTrimestre2, GP::pnTrimestre3, GP::pnSemestre1, GP::pnSemestre2,
                 GP::pnAnnuelle})
      Std[static_cast<int>(g)] = Base->XiPeriodeNotation()->GetPeriodeStd(g);
    ClasseA = Ligne(Base->XiClasse(), [](model::assessment::TypeClasse& c) {
      c.Nom = decltype(c.Nom)(u"3A");
      c.GenreNotation = as::TypeGenreNotation::Trimestrielle;
    });
    EleveX = Eleve(u"X");
    Appartenance(ClasseA, EleveX, essai::kPremiere, essai::kDerniere);
    Prof = Ligne(Base->XiProfesseur(), [](model::shared::TypeProfesseur&) {});
    Maths = Matiere(u"Maths");
    SMaths = Service(TypeGenreService::GS_Matiere, Maths, ClasseA, 0);
    PeriodeEnCours(T(1));
    Base->XiEleve()->AccederParNumero(EleveX);
  }
  void TearDown() override {
    as::TContexteCalculMoyenne::Reinitialiser();
    TContextePeriodeNotation::Reinitialiser();
    TFixtureBase::TearDown();
  }

  Cardinal T(int AIndice) const { return Std[AIndice - 1]; }
  Cardinal Matiere(const String& ALibelle) {
    return Ligne(Base->XiMatiere(), [&](model::shared::TypeMatiere& m) { m.Libelle = decltype(m.Libelle)(ALibelle); });
  }
  Cardinal SousMatiere(const String& ALibelle) {
    return Ligne(Base->XiSousMatiere(), [&](model::assessment::TypeSousMatiere& m) {
      m.NumeroMatiereMere = Maths;
      m.Libelle = decltype(m.Libelle)(ALibelle);
    });
  }
  // A service with a row in each standard period.
  Cardinal Service(TypeGenreService AGenre, Cardinal AMatiere, Cardinal AClasse, Cardinal AGroupe, Cardinal APere = 0) {
    const Cardinal s =
        model::assessment::essai::CreerService(*Base->XiService(), AGenre, AMatiere, AClasse, AGroupe, Prof, APere);
    for (Cardinal p : Std) PeriodeService(s, p);
    return s;
  }
  Cardinal PeriodeService(Cardinal AService, Cardinal APeriode) {
    return Ligne(Base->XiRelationPeriodeNotationService(), [&](model::assessment::TypeRelationPeriodeNotationService& r) {
      r.NumeroService = AService;
      r.NumeroPeriodeNotation = APeriode;
    });
  }
  template <class F>
  void RegleService(Cardinal AService, Cardinal APeriode, F&& AModifier) {
    auto* t = Base->XiRelationPeriodeNotationService();
    const Cardinal n = t->NumeroArticleDePeriodeNotationEtService(APeriode, AService);
    ASSERT_NE(n, 0u);
    model::assessment::TypeRelationPeriodeNotationService r = *t->Lire(n);
    AModifier(r);
    t->ModifierArticle(n, r);
  }
  // An assignment on the services, in the trimester holding the date.
  Cardinal Devoir(std::initializer_list<Cardinal> AServices, TDateTime ADate, TypeNote ACoefficient = kUn,
                  bool AFacultatif = false, bool ABonus = false) {
    const Cardinal d = Ligne(Base->XiDevoir(), [&](model::assessment::TypeDevoir& x) {
      x.NumeroService = *AServices.begin();
      x.DateDevoir = ADate;
      x.Coefficient = ACoefficient;
      x.Bareme = ConstruireNote(20, 0);
      x.Facultatif = AFacultatif;
      x.Bonus = ABonus;
    });
    const Cardinal periode = ADate < essai::kFinT1 ? T(1) : ADate < essai::kFinT2 ? T(2) : T(3);
    for (Cardinal s : AServices)
      Ligne(Base->XiRelationDevoirService(), [&](model::assessment::TypeRelationDevoirService& r) {
        r.NumeroDevoir = d;
        r.NumeroService = s;
        r.NumeroPeriodeNotationPrincipale = periode;
      });
    return d;
  }
  void Note(Cardinal ADevoir, TypeNote ANote, Cardinal AEleve = 0) {
    Ligne(Base->XiNoteDEleve(), [&](model::assessment::TypeNoteDEleve& x) {
      x.NumeroDevoir = ADevoir;
      x.NumeroEleve = AEleve ? AEleve : EleveX;
      x.Note = ANote;
    });
  }
  void PeriodeEnCours(Cardinal APeriode) {
    auto& e = TContextePeriodeNotation::Courant();
    e.ChoixNotationCourant = TypeChoixNotation::NotationParDefaut;
    e.NumeroPeriodeNotationCourante = APeriode;
    e.PeriodeNotationCalculCourante = PeriodeCalculDePeriodeNotation(APeriode);
  }

  std::array<Cardinal, 6> Std{};
  Cardinal Prof = 0, ClasseA = 0, EleveX = 0, Maths = 0, SMaths = 0;
  const TDateTime kJourT1 = D(2026, 10, 5);
  const TDateTime kJourT2 = D(2027, 1, 10);
};

TEST_F(TFixtureMoyennes, WorkingTableKeepsItsFourKeysUniqueAndSorted) {
  TXiMoyenneSousMatiere table;
  const Cardinal cles[][4] = {{2, 0, 0, 1}, {1, 5, 0, 0}, {1, 0, 3, 0}, {1, 5, 0, 2}};
  for (const auto& c : cles) {
    TypeMoyenneSousMatiere l;
    l.NumeroMatiere = c[0];
    l.NumeroSousMatiere = c[1];
    l.NumeroGroupe = c[2];
    l.NumeroProfesseur = c[3];
    table.Creer(l);
  }
  TypeMoyenneSousMatiere doublon;
  doublon.NumeroMatiere = 1;
  doublon.NumeroSousMatiere = 5;
  EXPECT_THROW(table.Creer(doublon), std::invalid_argument);
  ASSERT_EQ(table.Nombre(), 4u);
  EXPECT_EQ(table.Lignes()[0].NumeroGroupe, 3u);
  EXPECT_EQ(table.Lignes()[3].NumeroMatiere, 2u);
  TypeMoyenneSousMatiere cle;
  cle.NumeroMatiere = 1;
  cle.NumeroSousMatiere = 5;
  EXPECT_EQ(table.Chercher(cle, 2)->NumeroProfesseur, 0u);  // the first of the two on two keys
  cle.NumeroMatiere = 3;
  EXPECT_EQ(table.Chercher(cle, 1), nullptr);
}

// Sub-subject services of 12 (coefficient 1) and 16 (coefficient 3).
TEST_F(TFixtureMoyennes, SubSubjectAveragesAreWeightedByTheirCoefficientsOrPooled) {
  const Cardinal algebre = SousMatiere(u"Algèbre"), geometrie = SousMatiere(u"Géométrie");
  const Cardinal sA = Service(TypeGenreService::GS_SousMatiere, algebre, ClasseA, 0, SMaths);
  const Cardinal sB = Service(TypeGenreService::GS_SousMatiere, geometrie, ClasseA, 0, SMaths);
  RegleService(sB, T(1), [](auto& r) { r.CoefficientService = ConstruireNote(3, 0); });
  Note(Devoir({sA}, kJourT1), ConstruireNote(12, 0));
  Note(Devoir({sB}, kJourT1), ConstruireNote(16, 0));
  struct Cas {
    bool ParSousMatiere;
    TypeNote Brute, Nette;
  };
  for (const Cas& c : {Cas{true, ConstruireNote(14, 0), ConstruireNote(15, 0)},
                       Cas{false, ConstruireNote(14, 0), ConstruireNote(14, 0)}}) {
    RegleService(SMaths, T(1), [&](auto& r) { r.MoyenneParSousMatiere = c.ParSousMatiere; });
    const auto m = CalculerMoyennesEleveDuService(SMaths, 0, 0, true, false);
    EXPECT_EQ(m.Brute, c.Brute) << c.ParSousMatiere;
    EXPECT_EQ(m.Nette, c.Nette) << c.ParSousMatiere;
  }
  // Without the sub-services nothing is read but the service's own grades.
  EXPECT_EQ(CalculerMoyennesEleveDuService(SMaths, 0, 0, false, false).Nette, as::NoteSansValeur);
}

TEST_F(TFixtureMoyennes, AnnualAverageWeighsTheTrimestersWhereTheStudentHasOne) {
  // The student leaves before the third trimester, weighted 2.
  auto* membres = Base->XiRelationClasseEleve();
  auto r = *membres->Lire(1);
  r.DateFin = essai::kFinT2 - 1;
  membres->ModifierArticle(1, r);
  const Cardinal coefficients[] = {kUn, kUn, ConstruireNote(2, 0)};
  for (int i = 0; i < 3; ++i)
    Ligne(Base->XiRelationPeriodeNotationClasse(), [&](model::assessment::TypeRelationPeriodeNotationClasse& x) {
      x.NumeroClasse = ClasseA;
      x.NumeroPeriodeNotation = T(i + 1);
      x.Coefficient = static_cast<core::Word>(coefficients[i]);
    });
  Note(Devoir({SMaths}, kJourT1), ConstruireNote(10, 0));
  Note(Devoir({SMaths}, kJourT2), ConstruireNote(12, 0));
  TypeTableauDeNotes serie;
  const auto m = CalculerMoyennesAnnuellesEleveDuService(SMaths, 0, ClasseA, &serie);
  EXPECT_EQ(m.Nette, ConstruireNote(11, 0));
  EXPECT_EQ(m.Brute, ConstruireNote(11, 0));
  ASSERT_EQ(serie.NombreTotalNotes, 3);
  EXPECT_EQ(serie.GetNote(3), NoteVide);
  EXPECT_EQ(serie.GetCoefficient(1), kUn);
  // The general annual average over the single service agrees.
  EXPECT_EQ(CalculerMoyennesGeneralesAnnuellesEleve(0, ClasseA).Nette, ConstruireNote(11, 0));
}

TEST_F(TFixtureMoyennes, BonusRepeatedAssignmentAndDepartedStudent) {
  // A bonus of 2.00 on 19.00 stops at the scale.
  RegleService(SMaths, T(1), [](auto& r) { r.AvecBonus = true; });
  Ligne(Base->XiRelationEleveService(), [&](model::assessment::TypeRelationEleveService& x) {
    x.NumeroEleve = EleveX;
    x.NumeroRelationPeriodeNotationService =
        Base->XiRelationPeriodeNotationService()->NumeroArticleDePeriodeNotationEtService(T(1), SMaths);
    x.Bonus = ConstruireNote(2, 0);
  });
  Note(Devoir({SMaths}, kJourT1), ConstruireNote(19, 0));
  const auto m = CalculerMoyennesEleveDuService(SMaths, 0, 0, true, true);
  EXPECT_EQ(m.Nette, ConstruireNote(20, 0));
  EXPECT_EQ(m.Brute, ConstruireNote(19, 0));

  // A group service whose two parts share an assignment: it counts once.
  const Cardinal classeB = Classe(u"3B");
  const Cardinal groupe = Ligne(Base->XiGroupe(), [](model::assessment::TypeGroupe& g) { g.Nom = decltype(g.Nom)(u"G"); });
  Ligne(Base->XiRelationGroupeEleve(), [&](model::assessment::TypeRelationGroupeEleve& x) {
    x.NumeroGroupe = groupe;
    x.NumeroEleve = EleveX;
    x.DateDebut = essai::kPremiere;
    x.DateFin = essai::kDerniere;
  });
  const Cardinal anglais = Matiere(u"Anglais");
  const Cardinal sGroupe = Service(TypeGenreService::GS_Matiere, anglais, 0, groupe);
  const Cardinal p1 = Service(TypeGenreService::GS_Matiere, anglais, ClasseA, groupe, sGroupe);
  const Cardinal p2 = Service(TypeGenreService::GS_Matiere, anglais, classeB, groupe, sGroupe);
  Note(Devoir({p1, p2}, kJourT1), ConstruireNote(10, 0));
  Note(Devoir({p1}, kJourT1), ConstruireNote(16, 0));
  EXPECT_EQ(CalculerMoyennesEleveDuService(sGroupe, 0, 0, false, false).Nette, ConstruireNote(13, 0));

  // Gone before the second trimester: outside the service for both averages.
  auto* membres = Base->XiRelationClasseEleve();
  auto r = *membres->Lire(1);
  r.DateFin = essai::kFinT1 - 1;
  membres->ModifierArticle(1, r);
  PeriodeEnCours(T(2));
  const auto parti = CalculerMoyennesEleveDuService(SMaths, 0, 0, true, true);
  EXPECT_EQ(parti.Brute, NoteVide);
  EXPECT_EQ(parti.Nette, NoteVide);
}

TEST_F(TFixtureMoyennes, OptionalAndBonusAssignmentsCountAsTheirFlagsSay) {
  Note(Devoir({SMaths}, kJourT1), ConstruireNote(10, 0));
  // Bonus alone is a normal grade.
  Note(Devoir({SMaths}, kJourT1, kUn, false, true), ConstruireNote(16, 0));
  EXPECT_EQ(CalculerMoyennesEleveDuService(SMaths, 0, 0, true, true).Nette, ConstruireNote(13, 0));
}

TEST_F(TFixtureMoyennes, ClassAverageRankAndExtremes) {
  const Cardinal y = Eleve(u"Y");
  Appartenance(ClasseA, y, essai::kPremiere, essai::kDerniere);
  const Cardinal d = Devoir({SMaths}, kJourT1);
  Note(d, ConstruireNote(8, 0));
  Note(d, ConstruireNote(14, 0), y);
  Base->XiClasse()->AccederParNumero(ClasseA);
  TypeTableauDeNotes serie;
  const auto c = CalculerMoyennesClasseDuService(SMaths, y, true, true, &serie);
  EXPECT_EQ(c.Moyennes.Nette, ConstruireNote(11, 0));
  EXPECT_EQ(c.Rang, 1);
  EXPECT_EQ(serie.NombreTotalNotes, 2);
  const auto g = CalculerMoyennesGeneralesClasse(ClasseA, 0, EleveX, false);
  EXPECT_EQ(g.Moyennes.Brute, ConstruireNote(11, 0));
  EXPECT_EQ(g.Rang, 2);
  Base->XiService()->AccederParNumero(SMaths);
  const auto e = NotesExtremesDesElevesDuService(0, true, true);
  EXPECT_EQ(e.Basses.Nette, ConstruireNote(8, 0));
  EXPECT_EQ(e.Hautes.Nette, ConstruireNote(14, 0));
  // The period wrapper on the second trimester: nobody has a grade there.
  EXPECT_EQ(CalculerMoyenneGeneraleEleveDeLaPeriode(T(2), 0, ClasseA).Nette, as::NoteSansValeur);
  EXPECT_EQ(CalculerMoyenneGeneraleEleveNumeroDeLaPeriode(y, T(1), 0, ClasseA).Nette, ConstruireNote(14, 0));
  EXPECT_EQ(CalculerMoyennesEleveDesServices({}, 0, ClasseA).Nette, NoteVide);
}

// A scale source that fails, to send an exception through the averages.
class TRequetesEnPanne final : public as::IRequetesCalculMoyenne {
 public:
  TypeNote GetBaremeNotation() const override { throw std::runtime_error("panne"); }
};

TEST_F(TFixtureMoyennes, CursorsAndContextComeBackAlsoWhenAnExceptionPasses) {
  Note(Devoir({SMaths}, kJourT1), ConstruireNote(12, 0));
  const Cardinal y = Eleve(u"Y");
  Base->XiEleve()->AccederParNumero(EleveX);
  Base->XiClasse()->AccederParNumero(ClasseA);
  Base->XiService()->AccederParNumero(SMaths);
  Base->XiDevoir()->AccederParNumero(0);
  TContextePeriodeNotation::TrimestreCourant() = T(1);
  const auto avant = TContextePeriodeNotation::Courant();
  auto verifier = [&](const char* ACas) {
    EXPECT_EQ(Base->XiEleve()->NumArticleCourant, EleveX) << ACas;
    EXPECT_EQ(Base->XiClasse()->NumArticleCourant, ClasseA) << ACas;
    EXPECT_EQ(Base->XiService()->NumArticleCourant, SMaths) << ACas;
    EXPECT_EQ(Base->XiDevoir()->NumArticleCourant, 0u) << ACas;
    EXPECT_EQ(Base->XiNoteDEleve()->NumArticleCourant, 0u) << ACas;
    const auto& e = TContextePeriodeNotation::Courant();
    EXPECT_EQ(e.ChoixNotationCourant, avant.ChoixNotationCourant) << ACas;
    EXPECT_EQ(e.NumeroPeriodeNotationCourante, avant.NumeroPeriodeNotationCourante) << ACas;
    EXPECT_EQ(e.PeriodeNotationCalculCourante.NumeroPeriodeNotation,
              avant.PeriodeNotationCalculCourante.NumeroPeriodeNotation)
        << ACas;
    EXPECT_EQ(e.PeriodeNotationCalculCourante.DateFinNotation, avant.PeriodeNotationCalculCourante.DateFinNotation)
        << ACas;
  };
  const std::pair<const char*, std::function<void()>> appels[] = {
      {"service", [&] { CalculerMoyennesEleveDuService(SMaths, 0, 0, true, true); }},
      {"annuelle", [&] { CalculerMoyennesAnnuellesEleveDuService(SMaths, 0, ClasseA); }},
      {"generale", [&] { CalculerMoyenneGeneraleEleve(0, ClasseA); }},
      {"generale annuelle", [&] { CalculerMoyennesGeneralesAnnuellesEleve(0, ClasseA); }},
      {"classe", [&] { CalculerMoyennesClasseDuService(SMaths, EleveX, true, true); }},
      {"classe generale", [&] { CalculerMoyennesGeneralesClasse(ClasseA, 0, 0, true); }},
      {"periode", [&] { CalculerMoyenneGeneraleEleveDeLaPeriode(T(2), 0, ClasseA); }},
      {"eleve numero", [&] { CalculerMoyenneGeneraleEleveNumeroDeLaPeriode(y, T(3), 0, ClasseA); }},
      {"classe annuelle",
       [&] { CalculerMoyennesClasseDuServiceDeLaPeriode(SMaths, 0, TypeChoixNotation::AnneeComplete, true, 0); }},
      {"extremes", [&] { NotesExtremesDesElevesDuService(0, true, true); }},
      {"meta", [&] { CalculerMoyennesNiveauDeLaMetaMatiere(1, 0); }},
  };
  for (const auto& [nom, appel] : appels) {
    appel();
    verifier(nom);
  }
  as::TContexteCalculMoyenne::Installer(std::make_unique<TRequetesEnPanne>());
  for (const char* nom : {"service", "annuelle", "classe generale"}) {
    for (const auto& [n, appel] : appels)
      if (std::string(n) == nom) {
        EXPECT_THROW(appel(), std::runtime_error) << nom;
      }
    verifier(nom);
  }
}

TEST_F(TFixtureMoyennes, PeriodSettingsOfTheCalculation) {
  struct Cas {
    TypeChoixNotation Choix;
    bool Attendu;
  };
  for (const Cas& c : {Cas{TypeChoixNotation::TousLesDevoirs, false}, Cas{TypeChoixNotation::NotationParDefaut, true}}) {
    as::TypePeriodeNotationCalcul p = PeriodeCalculDePeriodeNotation(T(1));
    p.ChoixNotation = c.Choix;
    EXPECT_EQ(PositionnerRelationPeriodeCalcul(p, SMaths), c.Attendu);
  }
  // Under the whole year a class of kind Aucun or Multiple has no period to read.
  auto& e = TContextePeriodeNotation::Courant();
  e.PeriodeNotationCalculCourante = PeriodeCalculDeChoix(TypeChoixNotation::AnneeComplete, 0, 0, 0);
  for (auto genre : {as::TypeGenreNotation::Aucun, as::TypeGenreNotation::Multiple, as::TypeGenreNotation::Trimestrielle}) {
    auto c = *Base->XiClasse()->Lire(ClasseA);
    c.GenreNotation = genre;
    Base->XiClasse()->ModifierArticle(ClasseA, c);
    Base->XiService()->AccederParNumero(SMaths);
    EXPECT_EQ(CoefficientCommunDuServiceCourant(),
              genre == as::TypeGenreNotation::Trimestrielle ? core::Integer{kUn} : core::Integer{-2});
  }
  RegleService(SMaths, T(2), [](auto& r) { r.CoefficientService = ConstruireNote(2, 0); });
  EXPECT_EQ(CoefficientCommunDuServiceCourant(), -1);
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
// The period-settings contract as the data service carries it out on the
// table, answering as it is told.
class TServicePeriodesEssai : public core::TObjetInterfacable,
                              public virtual model::contracts::IServiceRelationPeriodeNotationService {
 public:
  using R = core::TRef<core::IResultat>;
  using TypeLigne = model::contracts::TypeRelationPeriodeNotationService;
  explicit TServicePeriodesEssai(model::assessment::TXiRelationPeriodeNotationService* ATable)
      : core::TObjetInterfacable(true), FTable(ATable) {}
  as::essai::TypeReponse Reponse = as::essai::TypeReponse::Nil;
  R Repondre() { return as::essai::Repondre(Reponse); }
  template <class F>
  R Changer(core::Cardinal ANumero, F&& AChanger) {
    auto r = Repondre();
    auto ligne = *FTable->Lire(ANumero);
    AChanger(ligne);
    FTable->ModifierArticle(ANumero, ligne);
    return r;
  }
  R CreerSurModele(const TypeLigne&, core::Cardinal&) override { return Repondre(); }
  R Creer(core::Cardinal APeriode, core::Cardinal AService, core::Cardinal& ANumeroCree) override {
    auto r = Repondre();
    ANumeroCree = Ligne(FTable, [&](model::assessment::TypeRelationPeriodeNotationService& x) {
      x.NumeroPeriodeNotation = APeriode;
      x.NumeroService = AService;
    });
    return r;
  }
  R Modifier(core::Cardinal, const TypeLigne&) override { return Repondre(); }
  R ModifierPeriodeActive(core::Cardinal N, bool A) override {
    return Changer(N, [&](auto& l) { l.PeriodeActive = A; });
  }
  R ModifierMoyenneParSousMatiere(core::Cardinal N, bool A) override {
    return Changer(N, [&](auto& l) { l.MoyenneParSousMatiere = A; });
  }
  R ModifierRefBulletinSurLaClasse(core::Cardinal, bool) override { return Repondre(); }
  R ModifierAvecBonus(core::Cardinal N, bool A) override { return Changer(N, [&](auto& l) { l.AvecBonus = A; }); }
  R ModifierUniquementNotesSupA10(core::Cardinal N, bool A) override {
    return Changer(N, [&](auto& l) { l.UniquementNotesSupA10 = A; });
  }
  R ModifierCoefficientService(core::Cardinal N, core::Cardinal A) override {
    return Changer(N, [&](auto& l) { l.CoefficientService = static_cast<core::Word>(A); });
  }
  R ModifierCoefficientNoteHaute(core::Cardinal N, core::Cardinal A) override {
    return Changer(N, [&](auto& l) { l.CoefficientNoteHaute = static_cast<core::Word>(A); });
  }
  R ModifierCoefficientNoteBasse(core::Cardinal N, core::Cardinal A) override {
    return Changer(N, [&](auto& l) { l.CoefficientNoteBasse = static_cast<core::Word>(A); });
  }
  R ModifierArrondi(core::Cardinal N, model::contracts::TypeArrondi A) override {
    return Changer(N, [&](auto& l) { l.Arrondi = static_cast<model::assessment::TypeArrondi>(A); });
  }
  R ModifierArrondiMoyClasseGroupe(core::Cardinal, model::contracts::TypeArrondi) override { return Repondre(); }
  R InverserActivitePeriode(core::Cardinal) override { return Repondre(); }
  R Supprimer(core::Cardinal) override { return Repondre(); }
  R SupprimerTableau(const core::TCardinalDynArray&, objectdb::TypeOptionOperationTableau) override {
    return Repondre();
  }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<model::contracts::IServiceRelationPeriodeNotationService>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  model::assessment::TXiRelationPeriodeNotationService* FTable;
};
#pragma GCC diagnostic pop

TEST_F(TFixtureMoyennes, MissingPeriodRowIsCreatedInactiveInAClosedPeriod) {
  auto* relations = Base->XiRelationPeriodeNotationService();
  auto service = core::CreerRef<TServicePeriodesEssai>(relations);
  as::essai::TListeUnService<model::contracts::IServiceRelationPeriodeNotationService> liste(
      static_cast<core::IInterface*>(service.Get()));
  // A user period closed for the class, another open.
  const Cardinal close = Periode(u"Stage"), ouverte = Periode(u"Projet");
  Ligne(Base->XiRelationPeriodeNotationClasse(), [&](model::assessment::TypeRelationPeriodeNotationClasse& x) {
    x.NumeroClasse = ClasseA;
    x.NumeroPeriodeNotation = close;
    x.NoteCloturee = true;
  });
  // Without the service nothing is written.
  EXPECT_FALSE(as::CreerRelationManquantePeriodeService(SMaths, close));
  EXPECT_EQ(relations->NumeroArticleDePeriodeNotationEtService(close, SMaths), 0u);
  as::ModifierBaseVlq().Proxies = &liste.Liste;
  struct Cas {
    Cardinal Periode;
    bool Active;
  };
  for (const Cas& c : {Cas{close, false}, Cas{ouverte, true}}) {
    EXPECT_TRUE(as::CreerRelationManquantePeriodeService(SMaths, c.Periode));
    const Cardinal n = relations->NumeroArticleDePeriodeNotationEtService(c.Periode, SMaths);
    ASSERT_NE(n, 0u);
    EXPECT_EQ(relations->Lire(n)->PeriodeActive, c.Active);
  }
  // A row already there is left alone; an error from the service is false.
  EXPECT_TRUE(as::CreerRelationManquantePeriodeService(SMaths, close));
  const Cardinal autre = Periode(u"Voyage");
  for (const auto& [reponse, attendu] : as::essai::kReponses) {
    service->Reponse = reponse;
    Cardinal cree = 0;
    EXPECT_EQ(as::ModifierAvecBonusRelationPeriodeNotationService(
                  relations->NumeroArticleDePeriodeNotationEtService(ouverte, SMaths), true),
              attendu);
    if (reponse == as::essai::TypeReponse::Erreur) {
      EXPECT_FALSE(as::CreerRelationPeriodeNotationService(autre, SMaths, cree));
    }
  }
}

TEST_F(TFixtureMoyennes, LastActiveTrimesterOffSwitchesTheYearAndTheSemestersOff) {
  auto* relations = Base->XiRelationPeriodeNotationService();
  auto service = core::CreerRef<TServicePeriodesEssai>(relations);
  as::essai::TListeUnService<model::contracts::IServiceRelationPeriodeNotationService> liste(
      static_cast<core::IInterface*>(service.Get()));
  as::ModifierBaseVlq().Proxies = &liste.Liste;
  auto active = [&](Cardinal APeriode) {
    return relations->Lire(relations->NumeroArticleDePeriodeNotationEtService(APeriode, SMaths))->PeriodeActive;
  };
  auto desactiver = [&](Cardinal APeriode) {
    RegleService(SMaths, APeriode, [](auto& r) { r.PeriodeActive = false; });
    return as::AlignerActivitesPeriodesDuService(SMaths, APeriode, false);
  };
  for (Cardinal p : Std) RegleService(SMaths, p, [](auto& r) { r.PeriodeActive = true; });
  // Trimesters 1 and 2 off: the third is still active, nothing else moves.
  EXPECT_TRUE(desactiver(T(1)));
  EXPECT_TRUE(desactiver(T(2)));
  EXPECT_TRUE(active(T(6)) && active(T(4)) && active(T(5)));
  // The last one off: the year and both semesters follow.
  EXPECT_TRUE(desactiver(T(3)));
  for (int i : {4, 5, 6}) EXPECT_FALSE(active(T(i))) << i;
  // Back on: the year comes back, and so do the semesters.
  RegleService(SMaths, T(2), [](auto& r) { r.PeriodeActive = true; });
  EXPECT_TRUE(as::AlignerActivitesPeriodesDuService(SMaths, T(2), true));
  for (int i : {4, 5, 6}) EXPECT_TRUE(active(T(i))) << i;
  // A closed year is left as it is, and a refused write is reported.
  Ligne(Base->XiRelationPeriodeNotationClasse(), [&](model::assessment::TypeRelationPeriodeNotationClasse& x) {
    x.NumeroClasse = ClasseA;
    x.NumeroPeriodeNotation = T(6);
    x.NoteCloturee = true;
  });
  service->Reponse = as::essai::TypeReponse::Erreur;
  EXPECT_FALSE(desactiver(T(2)));
  EXPECT_TRUE(active(T(6)));
}

// The caller's student spares the search for the class's students only when
// he answers for the service: not in the group, another member must be found.
TEST_F(TFixtureMoyennes, AKnownStudentOfTheClassAnswersForItsGroupServicesOnlyWhenInTheGroup) {
  const Cardinal eleveY = Eleve(u"Y");
  Appartenance(ClasseA, eleveY, essai::kPremiere, essai::kDerniere);
  const Cardinal latin = Matiere(u"Latin");
  struct Cas {
    Cardinal DansLeGroupe;  // 0: nobody
    bool Attendu;
  };
  int i = 0;
  for (const Cas& c : {Cas{0, false}, Cas{eleveY, true}, Cas{EleveX, true}}) {
    const Cardinal g = essai::Groupe(*Base, String(u"G") + char16_t(u'1' + i++));
    const Cardinal devoir = Devoir({Service(TypeGenreService::GS_Matiere, latin, ClasseA, g)}, kJourT1);
    if (c.DansLeGroupe) essai::AppartenanceGroupe(*Base, g, c.DansLeGroupe, essai::kPremiere, essai::kDerniere);
    Base->XiDevoir()->AccederParNumero(devoir);
    EXPECT_EQ(ParcourirPeriodesDuDevoirCourant(&ClasseA, EleveX), c.Attendu) << c.DansLeGroupe;
    EXPECT_EQ(ParcourirPeriodesDuDevoirCourant(&ClasseA), c.Attendu) << c.DansLeGroupe;
  }
}

// One service's walk remembers its row and its links' periods: for every
// calculation period, link and class it answers as the full test does, also
// when the link it is handed fails and another link of the assignment holds.
TEST_F(TFixtureMoyennes, TheServiceWalksPeriodTestAnswersAsTheFullTest) {
  const Cardinal classeB = Classe(u"3B");
  const Cardinal physique = Service(TypeGenreService::GS_Matiere, Matiere(u"Physique"), ClasseA, 0);
  const Cardinal groupe = essai::Groupe(*Base, u"G");
  const Cardinal latin = Service(TypeGenreService::GS_Matiere, Matiere(u"Latin"), ClasseA, groupe);
  const TDateTime kJourT3 = D(2027, 5, 10);
  const Cardinal dT1 = Devoir({SMaths}, kJourT1);
  const Cardinal dT2 = Devoir({SMaths}, kJourT2);
  // In the second trimester for maths, in the first through the physics link.
  const Cardinal dAutreLien = Devoir({SMaths}, kJourT2);
  Ligne(Base->XiRelationDevoirService(), [&](model::assessment::TypeRelationDevoirService& r) {
    r.NumeroDevoir = dAutreLien;
    r.NumeroService = physique;
    r.NumeroPeriodeNotationPrincipale = T(1);
  });
  const Cardinal dT3 = Devoir({SMaths}, kJourT3);
  const Cardinal dGroupe = Devoir({latin}, kJourT1);
  // Links in an order that changes the pair of periods back and forth.
  std::vector<std::pair<Cardinal, TDateTime>> ordre = {{dT1, kJourT1}, {dT2, kJourT2}, {dT1, kJourT1},
                                                       {dAutreLien, kJourT2}, {dT3, kJourT3}, {dT1, kJourT1}};
  auto lien = [&](Cardinal ADevoir, Cardinal AService) {
    auto* liens = Base->XiRelationDevoirService();
    for (Cardinal n = 1; n <= liens->PlusGrandNumero(); ++n) {
      const auto* l = liens->Lire(n);
      if (l && l->NumeroDevoir == ADevoir && l->NumeroService == AService) return *l;
    }
    ADD_FAILURE() << "no link " << ADevoir << " " << AService;
    return model::assessment::TypeRelationDevoirService{};
  };
  // A secondary period of the first trimester on the third-trimester link.
  {
    auto* liens = Base->XiRelationDevoirService();
    for (Cardinal n = 1; n <= liens->PlusGrandNumero(); ++n)
      if (liens->Lire(n) && liens->Lire(n)->NumeroDevoir == dT3) {
        auto l = *liens->Lire(n);
        l.NumeroPeriodeNotationSecondaire = T(1);
        liens->ModifierArticle(n, l);
      }
  }
  struct Cas {
    const char* Nom;
    TypeChoixNotation Choix;
    Cardinal Periode;
    // dT1, dT2, dAutreLien, dT3 in class A for the student.
    std::array<bool, 4> Attendus;
  };
  const Cas cas[] = {
      {"first trimester", TypeChoixNotation::NotationParDefaut, T(1), {true, false, true, true}},
      {"second trimester", TypeChoixNotation::NotationParDefaut, T(2), {false, true, true, false}},
      {"by period", TypeChoixNotation::ParPeriode, T(2), {false, true, true, false}},
        {"between dates", TypeChoixNotation::EntreDates, 0, {true, false, false, false}},
      {"every assignment", TypeChoixNotation::TousLesDevoirs, 0, {true, true, true, true}},
      {"whole year", TypeChoixNotation::AnneeComplete, T(6), {true, true, true, true}},
  };
  for (const Cas& c : cas) {
    auto& e = TContextePeriodeNotation::Courant();
    e.PeriodeNotationCalculCourante = c.Choix == TypeChoixNotation::EntreDates
                                          ? PeriodeCalculDeChoix(c.Choix, 0, essai::kPremiere, essai::kFinT1)
                                          : PeriodeCalculDePeriodeNotation(c.Periode);
    e.PeriodeNotationCalculCourante.ChoixNotation = c.Choix;
    for (Cardinal classe : {ClasseA, classeB}) {
      TPeriodeCalculDesLiensDuService parcours(*Base, SMaths, EleveX);
      for (const auto& [devoir, date] : ordre) {
        const auto l = lien(devoir, SMaths);
        const bool attendu = LeDevoirEstDansLaPeriodeCalcul(devoir, date, &classe, EleveX, &l);
        EXPECT_EQ(parcours.LeDevoirEstDansLaPeriodeCalcul(devoir, date, classe, l), attendu)
            << c.Nom << " " << devoir << " " << classe;
        if (classe == ClasseA) {
          const size_t i = devoir == dT1 ? 0 : devoir == dT2 ? 1 : devoir == dAutreLien ? 2 : 3;
          EXPECT_EQ(attendu, c.Attendus[i]) << c.Nom << " " << devoir;
        } else {
          EXPECT_FALSE(attendu) << c.Nom << " " << devoir;
        }
      }
    }
    // A group service: the student outside the group, nobody in it.
    TPeriodeCalculDesLiensDuService parcours(*Base, latin, EleveX);
    const auto l = lien(dGroupe, latin);
    EXPECT_EQ(parcours.LeDevoirEstDansLaPeriodeCalcul(dGroupe, kJourT1, ClasseA, l),
              LeDevoirEstDansLaPeriodeCalcul(dGroupe, kJourT1, &ClasseA, EleveX, &l))
        << c.Nom;
    EXPECT_FALSE(parcours.LeDevoirEstDansLaPeriodeCalcul(dGroupe, kJourT1, ClasseA, l)) << c.Nom;
  }
}

// The bonus comes from the service's period row the average found, under
// every calculation choice as the query gives it.
TEST_F(TFixtureMoyennes, TheBonusIsThatOfTheServicesPeriodRowUnderEveryChoice) {
  Note(Devoir({SMaths}, kJourT1), ConstruireNote(17, 0));
  const Cardinal rangee =
      Base->XiRelationPeriodeNotationService()->NumeroArticleDePeriodeNotationEtService(T(1), SMaths);
  const Cardinal bonus = Ligne(Base->XiRelationEleveService(), [&](model::assessment::TypeRelationEleveService& x) {
    x.NumeroEleve = EleveX;
    x.NumeroRelationPeriodeNotationService = rangee;
    x.Bonus = ConstruireNote(2, 0);
  });
  struct Cas {
    const char* Nom;
    TypeChoixNotation Choix;
    bool AvecBonus;
    bool AvecLigne;
    TypeNote Attendu;
  };
  const Cas cas[] = {
      {"default", TypeChoixNotation::NotationParDefaut, true, true, ConstruireNote(19, 0)},
      {"by period", TypeChoixNotation::ParPeriode, true, true, ConstruireNote(19, 0)},
      // No period row is searched for every assignment; the period's bonus still counts.
      {"every assignment", TypeChoixNotation::TousLesDevoirs, true, true, ConstruireNote(19, 0)},
      {"bonus off", TypeChoixNotation::NotationParDefaut, false, true, ConstruireNote(17, 0)},
      {"no bonus row", TypeChoixNotation::NotationParDefaut, true, false, ConstruireNote(17, 0)},
  };
  for (const Cas& c : cas) {
    RegleService(SMaths, T(1), [&](auto& r) { r.AvecBonus = c.AvecBonus; });
    auto* lignes = Base->XiRelationEleveService();
    auto l = *lignes->Lire(bonus);
    l.NumeroEleve = c.AvecLigne ? EleveX : 0;
    lignes->ModifierArticle(bonus, l);
    auto& e = TContextePeriodeNotation::Courant();
    e.PeriodeNotationCalculCourante = PeriodeCalculDePeriodeNotation(T(1));
    e.PeriodeNotationCalculCourante.ChoixNotation = c.Choix;
    const auto attendu = Base->RequetesServiceNotation()->BonusPourEleveEtService(EleveX, SMaths, T(1), false);
    EXPECT_EQ(CalculerMoyennesEleveDuService(SMaths, 0, 0, true, true).Nette, c.Attendu) << c.Nom;
    EXPECT_EQ(as::AppliquerBonusMalus(ConstruireNote(17, 0), attendu), c.Attendu) << c.Nom;
  }
}

// A student with a national exam: his own meta-subject rows place the
// subjects; without one, the subjects' meta-subjects do.
TEST_F(TFixtureMoyennes, TheMetaSubjectOfAStudentWithANationalExamComesFromHisOwnRows) {
  const Cardinal sciences = Ligne(Base->XiMetaMatiere(), [](model::shared::TypeMetaMatiere& m) {
    m.Libelle = decltype(m.Libelle)(u"SCIENCES");
  });
  const Cardinal lettres = Ligne(Base->XiMetaMatiere(), [](model::shared::TypeMetaMatiere& m) {
    m.Libelle = decltype(m.Libelle)(u"LETTRES");
  });
  auto maths = *Base->XiMatiere()->Lire(Maths);
  maths.NumeroMetaMatiere = sciences;
  Base->XiMatiere()->ModifierArticle(Maths, maths);
  Note(Devoir({SMaths}, kJourT1), ConstruireNote(10, 0));
  Ligne(Base->XiRelationMetaMatiereEleve(), [&](model::assessment::TypeRelationMetaMatiereEleve& r) {
    r.NumeroMetaMatiere = lettres;
    r.NumeroEleve = EleveX;
    r.NumeroMatiere = Maths;
  });
  const auto aucune = CalculerMoyennesEleveDeLaMetaMatiere(lettres, 0, ClasseA).Nette;
  ASSERT_NE(aucune, ConstruireNote(10, 0));
  struct Cas {
    bool AvecExamen;
    Cardinal Meta;
    TypeNote Attendu;
  };
  const Cardinal examen = Ligne(Base->XiExamenScolaire(), [](model::shared::TypeExamenScolaire& x) {
    x.Abreviation = decltype(x.Abreviation)(u"DNB");
  });
  for (const Cas& c : {Cas{false, sciences, ConstruireNote(10, 0)}, Cas{false, lettres, aucune},
                       Cas{true, lettres, ConstruireNote(10, 0)}, Cas{true, sciences, aucune}}) {
    auto e = *Base->XiEleve()->Lire(EleveX);
    e.NumeroExamenScolaire = c.AvecExamen ? examen : 0;
    Base->XiEleve()->ModifierArticle(EleveX, e);
    Base->XiEleve()->AccederParNumero(EleveX);
    EXPECT_EQ(CalculerMoyennesEleveDeLaMetaMatiereDeLEleve(c.Meta, 0, ClasseA).Nette, c.Attendu)
        << c.AvecExamen << " " << c.Meta;
  }
}

// The period-settings service installed, every row of the maths service active.
class TFixturePeriodesServices : public TFixtureMoyennes {
 protected:
  void SetUp() override {
    TFixtureMoyennes::SetUp();
    as::ModifierBaseVlq().Proxies = &Liste.Liste;
    for (Cardinal p : Std) RegleService(SMaths, p, [](auto& r) { r.PeriodeActive = true; });
  }
  void TearDown() override {
    as::ModifierBaseVlq().Proxies = nullptr;
    TFixtureMoyennes::TearDown();
  }
  Cardinal N(Cardinal AService, Cardinal APeriode) {
    return Relations->NumeroArticleDePeriodeNotationEtService(APeriode, AService);
  }
  bool Active(Cardinal AService, Cardinal APeriode) { return Relations->Lire(N(AService, APeriode))->PeriodeActive; }
  void Activer(Cardinal AService, Cardinal APeriode, bool AActive) {
    RegleService(AService, APeriode, [&](auto& r) { r.PeriodeActive = AActive; });
  }
  model::assessment::TXiRelationPeriodeNotationService* Relations = Base->XiRelationPeriodeNotationService();
  core::TRef<TServicePeriodesEssai> Double = core::CreerRef<TServicePeriodesEssai>(Relations);
  as::essai::TListeUnService<model::contracts::IServiceRelationPeriodeNotationService> Liste{
      static_cast<core::IInterface*>(Double.Get())};
};

TEST_F(TFixturePeriodesServices, AChangeOfActivityReachesTheSubSubjectServicesAndTheirPeriods) {
  const Cardinal sA = Service(TypeGenreService::GS_SousMatiere, SousMatiere(u"Algèbre"), ClasseA, 0, SMaths);
  for (Cardinal p : Std) Activer(sA, p, true);
  auto desactiver = [&](int AIndice) {
    Activer(SMaths, T(AIndice), false);
    as::PropagerActiviteRelationPeriodeService(N(SMaths, T(AIndice)));
  };
  desactiver(1);
  EXPECT_FALSE(Active(sA, T(1)));
  EXPECT_TRUE(Active(sA, T(2)) && Active(sA, T(6)) && Active(SMaths, T(6)));
  desactiver(2);
  desactiver(3);
  // The last trimester off: the year and the semesters follow, in both services.
  for (Cardinal s : {SMaths, sA})
    for (int i : {3, 4, 5, 6}) EXPECT_FALSE(Active(s, T(i))) << s << " " << i;
  // Back on for one trimester: it and the year come back in the sub-subject service too.
  Activer(SMaths, T(2), true);
  as::PropagerActiviteRelationPeriodeService(N(SMaths, T(2)));
  EXPECT_TRUE(Active(sA, T(2)));
  EXPECT_TRUE(Active(sA, T(6)));
  EXPECT_FALSE(Active(sA, T(1)));
}

TEST_F(TFixturePeriodesServices, AServiceIsCompatibleWhenActiveOnlyWhereTheCurrentOneIs) {
  const Cardinal sFr = Service(TypeGenreService::GS_Matiere, Matiere(u"Francais"), ClasseA, 0);
  const Cardinal stage = Periode(u"Stage");
  PeriodeService(SMaths, stage);
  PeriodeService(sFr, stage);
  struct Cas {
    std::vector<int> ActivesX;  // indices of standard periods; 0 for the user period
    bool Attendu;
  };
  Activer(SMaths, T(2), false);
  Activer(SMaths, stage, false);
  for (const Cas& c : {Cas{{}, false}, Cas{{1}, true}, Cas{{1, 3, 0}, false}, Cas{{2}, false}, Cas{{4}, false},
                       Cas{{1, 3}, true}}) {
    for (Cardinal p : Std) Activer(sFr, p, false);
    Activer(sFr, stage, false);
    for (int i : c.ActivesX) Activer(sFr, i == 0 ? stage : T(i), true);
    EXPECT_EQ(as::ServiceCompatibleAuxPeriodes(SMaths, sFr), c.Attendu) << c.ActivesX.size();
  }
}

TEST_F(TFixturePeriodesServices, MissingRowsOfAServiceOrOfAPeriodAreCreatedFromTheParentsRows) {
  const Cardinal stage = Periode(u"Stage"), close = Periode(u"Close");
  Ligne(Base->XiRelationPeriodeNotationClasse(), [&](model::assessment::TypeRelationPeriodeNotationClasse& x) {
    x.NumeroClasse = ClasseA;
    x.NumeroPeriodeNotation = close;
    x.AppCloturee = true;
  });
  Activer(SMaths, T(2), false);
  RegleService(SMaths, T(1), [](auto& r) { r.UniquementNotesSupA10 = true; });
  // A sub-subject service without rows: its parent's activity, active
  // where the parent has no row, never in a closed period; no period 0.
  const Cardinal sA = model::assessment::essai::CreerService(*Base->XiService(), TypeGenreService::GS_SousMatiere,
                                                             SousMatiere(u"Algèbre"), ClasseA, 0, Prof, SMaths);
  EXPECT_TRUE(as::CreerRelationsManquantesDuService(sA));
  EXPECT_EQ(N(sA, 0), 0u);
  struct Cas {
    Cardinal Periode;
    bool Active, SupA10;
  };
  for (const Cas& c : {Cas{T(1), true, true}, Cas{T(2), false, false}, Cas{T(3), true, false},
                       Cas{stage, true, false}, Cas{close, false, false}}) {
    ASSERT_NE(N(sA, c.Periode), 0u) << c.Periode;
    EXPECT_EQ(Active(sA, c.Periode), c.Active) << c.Periode;
    EXPECT_EQ(Relations->Lire(N(sA, c.Periode))->UniquementNotesSupA10, c.SupA10) << c.Periode;
  }
  // A new period: a row for every service, period 0 for a subject service only.
  const Cardinal projet = Periode(u"Projet");
  EXPECT_TRUE(as::CreerRelationsManquantesDeLaPeriode(projet));
  EXPECT_NE(N(SMaths, projet), 0u);
  EXPECT_NE(N(sA, projet), 0u);
  const Cardinal sFr = model::assessment::essai::CreerService(*Base->XiService(), TypeGenreService::GS_Matiere,
                                                              Matiere(u"Francais"), ClasseA, 0, Prof);
  EXPECT_TRUE(as::CreerRelationsManquantesDuService(sFr));
  EXPECT_NE(N(sFr, 0), 0u);
  EXPECT_TRUE(Active(sFr, projet));
}

TEST_F(TFixturePeriodesServices, RoundingsOfTheClassServicesAndTheSubSubjectSetting) {
  const Cardinal zero = PeriodeService(SMaths, 0);
  RegleService(SMaths, 0, [](auto& r) { r.Arrondi = model::assessment::TypeArrondi::PointSuperieur; });
  Base->XiClasse()->AccederParNumero(ClasseA);
  as::SupprimerArrondisServicesDeLaClasseCourante();
  EXPECT_EQ(Relations->Lire(zero)->Arrondi, model::assessment::TypeArrondi::PasDArrondi);
  // The row callback on every row of the service, through the walk.
  Base->XiService()->AccederParNumero(SMaths);
  std::vector<Cardinal> periodes;
  EXPECT_FALSE(as::ParcourirRelationsDuServiceCourant([&] {
    periodes.push_back(Base->XiPeriodeNotation()->NumArticleCourant);
    as::ModifierMoyenneParSousMatiereRelationCourante(true);
    return false;
  }));
  EXPECT_EQ(periodes, (std::vector<Cardinal>{0, T(1), T(2), T(3), T(4), T(5), T(6)}));
  for (Cardinal p : Std) EXPECT_TRUE(Relations->Lire(N(SMaths, p))->MoyenneParSousMatiere);
  // Under the whole year some rows averaging per sub-subject and some not.
  RegleService(SMaths, T(2), [](auto& r) { r.MoyenneParSousMatiere = false; });
  bool avec = false, sans = true;
  EtatsMoyenneParSousMatiereDuServiceCourant(avec, sans);
  EXPECT_TRUE(avec);
  EXPECT_FALSE(sans) << "the first trimester alone";
  TContextePeriodeNotation::Courant().PeriodeNotationCalculCourante =
      PeriodeCalculDeChoix(TypeChoixNotation::AnneeComplete, 0, 0, 0);
  EtatsMoyenneParSousMatiereDuServiceCourant(avec, sans);
  EXPECT_TRUE(avec && sans);
}

TEST_F(TFixturePeriodesServices, TheLoadTimeCorrectionFillsEmptyGradeCoefficientsOfAConvertedBaseOnly) {
  RegleService(SMaths, T(1), [](auto& r) { r.CoefficientNoteHaute = NoteVide; });
  RegleService(SMaths, T(2), [](auto& r) {
    r.CoefficientNoteBasse = as::NoteSansValeur;
    r.CoefficientNoteHaute = ConstruireNote(2, 0);
  });
  as::ConvertirRelationsPeriodeNotationService(objectdb::TChargementBase::DepuisFichiers(u"ecole.vlq"));
  EXPECT_EQ(Relations->Lire(N(SMaths, T(1)))->CoefficientNoteHaute, NoteVide);
  as::ConvertirRelationsPeriodeNotationService(objectdb::TChargementBase::DepuisFichiers(u"ecole.vlq").Convertir());
  EXPECT_EQ(Relations->Lire(N(SMaths, T(1)))->CoefficientNoteHaute, kUn);
  EXPECT_EQ(Relations->Lire(N(SMaths, T(2)))->CoefficientNoteBasse, kUn);
  EXPECT_EQ(Relations->Lire(N(SMaths, T(2)))->CoefficientNoteHaute, ConstruireNote(2, 0));
}

// Random grades and integer coefficients against the weighted mean done in
// integer hundredths, halves rounded up.
TEST_F(TFixtureMoyennes, ServiceAverageEqualsAnIndependentIntegerWeightedMean) {
  std::mt19937 alea(20261227);
  for (int tirage = 0; tirage < 40; ++tirage) {
    const Cardinal matiere = Matiere(u"M" + core::String(1, static_cast<char16_t>(u'A' + tirage % 26)) +
                                     core::String(1, static_cast<char16_t>(u'a' + tirage / 26)));
    const Cardinal s = Service(TypeGenreService::GS_Matiere, matiere, ClasseA, 0);
    const int nombre = 1 + static_cast<int>(alea() % 12);
    long long somme = 0, poids = 0;
    for (int i = 0; i < nombre; ++i) {
      const int centiemes = static_cast<int>(alea() % 2001);  // 0.00 to 20.00
      const int coefficient = 1 + static_cast<int>(alea() % 5);
      Note(Devoir({s}, kJourT1, ConstruireNote(coefficient, 0)), ConstruireNote(centiemes / 100, centiemes % 100));
      somme += static_cast<long long>(centiemes) * coefficient;
      poids += coefficient;
    }
    const long long attendu = (2 * somme + poids) / (2 * poids);
    const TypeNote m = CalculerMoyennesEleveDuService(s, 0, 0, true, true).Nette;
    EXPECT_EQ(as::PartieEntiereNote(m) * 100 + as::CentiemesNote(m), attendu) << "draw " << tirage;
  }
}

// The general average finds each service's grades among all of the
// student's, however the services' assignments interleave, whichever lack a
// grade and whatever another student's grades sit between them.
TEST_F(TFixtureMoyennes, GeneralAverageEqualsTheMeanOfIndependentServiceMeans) {
  const Cardinal y = Eleve(u"Y");
  Appartenance(ClasseA, y, essai::kPremiere, essai::kDerniere);
  std::mt19937 alea(20261228);
  std::vector<Cardinal> services{SMaths};
  for (int i = 0; i < 5; ++i)
    services.push_back(Service(TypeGenreService::GS_Matiere,
                               Matiere(u"G" + core::String(1, static_cast<char16_t>(u'A' + i))), ClasseA, 0));
  std::vector<long long> sommes(services.size()), poids(services.size());
  for (int i = 0; i < 60; ++i) {
    const size_t k = alea() % services.size();
    const int coefficient = 1 + static_cast<int>(alea() % 4);
    const Cardinal d = Devoir({services[k]}, kJourT1, ConstruireNote(coefficient, 0));
    if (alea() % 3 == 0) Note(d, ConstruireNote(static_cast<int>(alea() % 20), 0), y);
    if (alea() % 4 == 0) continue;  // no grade for the student
    const int centiemes = static_cast<int>(alea() % 2001);
    Note(d, ConstruireNote(centiemes / 100, centiemes % 100));
    sommes[k] += static_cast<long long>(centiemes) * coefficient;
    poids[k] += coefficient;
  }
  long long somme = 0, nombre = 0;
  for (size_t k = 0; k < services.size(); ++k) {
    if (poids[k] == 0) continue;
    const long long attendu = (2 * sommes[k] + poids[k]) / (2 * poids[k]);
    const TypeNote m = CalculerMoyennesEleveDuService(services[k], 0, 0, true, true).Nette;
    EXPECT_EQ(as::PartieEntiereNote(m) * 100 + as::CentiemesNote(m), attendu) << "service " << k;
    somme += attendu;
    ++nombre;
  }
  ASSERT_GT(nombre, 1);
  const TypeNote g = CalculerMoyenneGeneraleEleve(0, ClasseA).Nette;
  EXPECT_EQ(as::PartieEntiereNote(g) * 100 + as::CentiemesNote(g), (2 * somme + nombre) / (2 * nombre));
}

// Over a list of services the student's memberships gathered once answer
// whether he is in each class service, as the query does for one service:
// memberships overlapping the period or not, the class given or the service's.
TEST_F(TFixtureMoyennes, AListOfServicesCountsThoseTheStudentIsInOverThePeriod) {
  Note(Devoir({SMaths}, kJourT1), ConstruireNote(12, 0));
  const Cardinal classeB = Classe(u"3B");
  struct Cas {
    const char* Nom;
    TDateTime Debut, Fin;  // the student's membership of class B; 0: none
    Cardinal Classe;       // the class given to the averages
    int Trimestre;         // of the calculation and of the class-B assignment's link, dated in the first
    bool Dedans;           // in the class-B service over the trimester
  };
  const Cas cas[] = {
      {"all year", essai::kPremiere, essai::kDerniere, 0, 1, true},
      {"until before the trimester ends", essai::kPremiere, essai::kFinT1 - 10, 0, 1, true},
      {"until before the next trimester", essai::kPremiere, essai::kFinT1 - 10, 0, 2, false},
      {"from the second trimester", essai::kFinT1 + 1, essai::kDerniere, 0, 1, false},
      {"never", 0, 0, 0, 1, false},
      {"never, his class given", 0, 0, ClasseA, 1, true},
      {"all year, class B given", essai::kPremiere, essai::kDerniere, classeB, 1, true},
      {"from the second trimester, class B given", essai::kFinT1 + 1, essai::kDerniere, classeB, 1, false},
      {"until before the next trimester, class B given", essai::kPremiere, essai::kFinT1 - 10, classeB, 2, false},
  };
  int i = 0;
  for (const Cas& c : cas) {
    const Cardinal sB = Service(TypeGenreService::GS_Matiere,
                                Matiere(u"B" + core::String(1, static_cast<char16_t>(u'A' + i++))), classeB, 0);
    const Cardinal dB = Devoir({sB}, kJourT1);
    Note(dB, ConstruireNote(16, 0));
    auto* liens = Base->XiRelationDevoirService();
    for (Cardinal n = 1; n <= liens->PlusGrandNumero(); ++n)
      if (liens->Lire(n) && liens->Lire(n)->NumeroDevoir == dB) {
        auto l = *liens->Lire(n);
        l.NumeroPeriodeNotationPrincipale = T(c.Trimestre);
        liens->ModifierArticle(n, l);
      }
    PeriodeEnCours(T(c.Trimestre));
    const Cardinal appartenance = c.Debut ? Appartenance(classeB, EleveX, c.Debut, c.Fin) : 0;
    const TypeNote seul = CalculerMoyennesEleveDuService(sB, 0, c.Classe, true, true).Nette;
    EXPECT_EQ(seul != NoteVide, c.Dedans) << c.Nom;
    // The plain mean of the two services' averages, each computed alone.
    TypeTableauDeNotes serie;
    as::InitialiserTableauDeNotes(serie);
    for (TypeNote m : {CalculerMoyennesEleveDuService(SMaths, 0, c.Classe, true, true).Nette, seul})
      as::AjouterNote(m, kUn, false, false, false, as::TCalculMoyenne::GetBaremeNotation(), false, serie);
    EXPECT_EQ(CalculerMoyennesEleveDesServices({SMaths, sB}, 0, c.Classe).Nette,
              as::CalculerMoyenne(serie, true, kUn, kUn, as::TypeArrondi::PasDArrondi))
        << c.Nom;
    if (appartenance) {  // the next case starts without it
      auto r = *Base->XiRelationClasseEleve()->Lire(appartenance);
      r.NumeroEleve = Eleve(u"Autre" + core::String(1, static_cast<char16_t>(u'A' + i)));
      Base->XiRelationClasseEleve()->ModifierArticle(appartenance, r);
    }
  }
}

// --- Coefficient sets and general coefficients, through a service double.

class TFixtureCoefficients : public TFixtureMoyennes {
 protected:
  void SetUp() override {
    TFixtureMoyennes::SetUp();
    Proxies.Ajouter<model::contracts::IServiceRelationEleveJeuCoefficient>(
        static_cast<model::contracts::IServiceRelationEleveJeuCoefficient*>(Double.Get()));
    Proxies.Ajouter<model::contracts::IServiceCoefficientGeneral>(
        static_cast<model::contracts::IServiceCoefficientGeneral*>(Double.Get()));
    objectdb::TBaseXi::SetListeProxies(*Base, &Proxies.Liste);
  }
  void TearDown() override {
    objectdb::TBaseXi::SetListeProxies(*Base, nullptr);
    TFixtureMoyennes::TearDown();
  }
  Cardinal Jeu(Cardinal APeriode, const String& ALibelle) {
    return Ligne(Base->XiJeuCoefficient(), [&](model::assessment::TypeJeuCoefficient& j) {
      j.NumeroClasse = ClasseA;
      j.NumeroPeriodeNotation = APeriode;
      j.Libelle = core::TypeChaineCourte12(ALibelle);
    });
  }
  core::TRef<essai::TServiceCoefficientsEssai> Double = core::CreerRef<essai::TServiceCoefficientsEssai>(*Base);
  essai::TProxiesEssai Proxies;
};

TEST_F(TFixtureCoefficients, EveryStandardPeriodReadsTheStudentsSetOfTheFirstTrimester) {
  const Cardinal j = Jeu(T(1), u"A");
  const Cardinal n = Ligne(Base->XiRelationEleveJeuCoefficient(), [&](model::assessment::TypeRelationEleveJeuCoefficient& r) {
    r.NumeroEleve = EleveX;
    r.NumeroJeuCoefficient = j;
    r.NumeroPeriodeNotation = T(1);
  });
  for (Cardinal p : {T(1), Cardinal(4), Cardinal(6)}) {
    Base->XiRelationEleveJeuCoefficient()->AccederParNumero(0);
    EXPECT_EQ(JeuCoefficientDeLEleveCourant(p), j) << p;
    EXPECT_EQ(Base->XiRelationEleveJeuCoefficient()->NumArticleCourant, n);
  }
  // A user period has rows of its own; the search itself replaces nothing.
  EXPECT_EQ(JeuCoefficientDeLEleveCourant(Periode(u"Stage")), 0u);
  EXPECT_FALSE(ChercherRelationEleveJeuCoefficientDeLEleveCourant(T(2)));
}

TEST_F(TFixtureCoefficients, AssigningASetCreatesChangesOrDeletesTheStudentsRow) {
  auto* t = Base->XiRelationEleveJeuCoefficient();
  const Cardinal a = Jeu(T(1), u"A");
  const Cardinal b = Jeu(T(1), u"B");
  // Set 0 for a student without a row still makes one, and reads as none.
  EXPECT_TRUE(AffecterJeuCoefficientALEleve(EleveX, 0, T(1)));
  const Cardinal n = t->NumeroArticleDEleveEtPeriodeNotation(EleveX, T(1));
  ASSERT_NE(n, 0u);
  EXPECT_EQ(t->Get(n).NumeroJeuCoefficient, 0u);
  EXPECT_EQ(JeuCoefficientDeLEleveCourant(T(1)), 0u);
  EXPECT_TRUE(AffecterJeuCoefficientALEleve(EleveX, a, T(1)));
  EXPECT_TRUE(AffecterJeuCoefficientALEleve(EleveX, b, T(1)));
  EXPECT_EQ(JeuCoefficientDeLEleveCourant(T(1)), b);
  EXPECT_EQ(t->NombreArticles(), 1u);
  // Set 0 on a row deletes it, and answers true even when refused.
  Double->Reponse = as::essai::TypeReponse::Erreur;
  EXPECT_TRUE(AffecterJeuCoefficientALEleve(EleveX, 0, T(1)));
  EXPECT_EQ(t->NombreArticles(), 1u);
  Double->Reponse = as::essai::TypeReponse::Nil;
  EXPECT_TRUE(AffecterJeuCoefficientALEleve(EleveX, 0, T(1)));
  EXPECT_EQ(t->NombreArticles(), 0u);
  EXPECT_EQ(Double->Appels, (std::vector<std::string>{"Creer 0", "ModifierJeuCoefficientTableauEleves " + std::to_string(a),
                                                       "ModifierJeuCoefficientTableauEleves " + std::to_string(b),
                                                       "Supprimer " + std::to_string(n), "Supprimer " + std::to_string(n)}));
  // A refused creation or a missing service: false, nothing changed.
  Double->Reponse = as::essai::TypeReponse::Erreur;
  EXPECT_FALSE(AffecterJeuCoefficientALEleve(EleveX, a, T(1)));
  objectdb::TBaseXi::SetListeProxies(*Base, nullptr);
  Double->Reponse = as::essai::TypeReponse::Nil;
  EXPECT_FALSE(AffecterJeuCoefficientALEleve(EleveX, a, T(1)));
  EXPECT_EQ(t->NombreArticles(), 0u);
}

TEST_F(TFixtureCoefficients, AGeneralCoefficientOfOneDeletesTheRowAndWeighsTheGeneralAverage) {
  Double->SupprimerCoefficients = true;
  auto* t = Base->XiCoefficientGeneral();
  const Cardinal francais = Matiere(u"Francais");
  const Cardinal sFrancais = Service(TypeGenreService::GS_Matiere, francais, ClasseA, 0);
  Note(Devoir({SMaths}, kJourT1), ConstruireNote(10, 0));
  Note(Devoir({sFrancais}, kJourT1), ConstruireNote(16, 0));
  EXPECT_EQ(CalculerMoyenneGeneraleEleve(0, ClasseA).Nette, ConstruireNote(13, 0));
  // Recorded under the first trimester for any standard period.
  EXPECT_TRUE(ModifierCoefficientGeneralDuServiceNumero(sFrancais, ConstruireNote(3, 0), T(2)));
  ASSERT_EQ(t->NombreArticles(), 1u);
  const Cardinal n = t->NumeroArticleDeMatiereSimulationJeuCoefficientClasseEtPeriodeNotation(francais, 0, 0, ClasseA, T(1));
  ASSERT_NE(n, 0u);
  EXPECT_EQ(t->Get(n).Coefficient, ConstruireNote(3, 0));
  EXPECT_EQ(CalculerMoyenneGeneraleEleve(0, ClasseA).Nette, ConstruireNote(14, 50));
  EXPECT_TRUE(ModifierCoefficientGeneralDuServiceNumero(sFrancais, ConstruireNote(2, 0), T(1)));
  EXPECT_EQ(t->Get(n).Coefficient, ConstruireNote(2, 0));
  EXPECT_TRUE(ModifierCoefficientGeneralDuServiceNumero(sFrancais, 256, T(1)));
  EXPECT_EQ(t->NombreArticles(), 0u);
  // 1.00 with no row writes nothing.
  EXPECT_TRUE(ModifierCoefficientGeneralDuServiceNumero(sFrancais, 256, T(1)));
  EXPECT_EQ(Double->Appels, (std::vector<std::string>{"Creer 768", "ModifierValeurCoefficient 512",
                                                       "Supprimer " + std::to_string(n)}));
  EXPECT_EQ(CalculerMoyenneGeneraleEleve(0, ClasseA).Nette, ConstruireNote(13, 0));
  // A missing service: false, nothing changed.
  objectdb::TBaseXi::SetListeProxies(*Base, nullptr);
  EXPECT_FALSE(ModifierCoefficientGeneralDuServiceNumero(sFrancais, ConstruireNote(3, 0), T(1)));
  EXPECT_EQ(t->NombreArticles(), 0u);
}

TEST_F(TFixtureCoefficients, TheGeneralAverageWeighsTheServicesWithTheStudentsCoefficientSet) {
  const Cardinal francais = Matiere(u"Francais");
  const Cardinal sFrancais = Service(TypeGenreService::GS_Matiere, francais, ClasseA, 0);
  const Cardinal eleveY = Eleve(u"Y");
  Appartenance(ClasseA, eleveY, essai::kPremiere, essai::kDerniere);
  for (Cardinal e : {EleveX, eleveY}) {
    Note(Devoir({SMaths}, kJourT1), ConstruireNote(10, 0), e);
    Note(Devoir({sFrancais}, kJourT1), ConstruireNote(16, 0), e);
  }
  const Cardinal jeu = Jeu(T(1), u"Lettres"), vide = Jeu(T(1), u"Vide");
  auto coefficient = [&](Cardinal AJeu, TypeNote AValeur) {
    Ligne(Base->XiCoefficientGeneral(), [&](model::assessment::TypeCoefficientGeneral& c) {
      c.NumeroMatiere = francais;
      c.NumeroJeuCoefficient = AJeu;
      c.NumeroClasse = ClasseA;
      c.NumeroPeriodeNotation = T(1);
      c.Coefficient = AValeur;
    });
  };
  coefficient(0, ConstruireNote(2, 0));
  coefficient(jeu, ConstruireNote(3, 0));
  auto* sets = Base->XiRelationEleveJeuCoefficient();
  const Cardinal n = Ligne(sets, [&](model::assessment::TypeRelationEleveJeuCoefficient& r) {
    r.NumeroEleve = EleveX;
    r.NumeroJeuCoefficient = jeu;
    r.NumeroPeriodeNotation = T(1);
  });
  // X weighs French 3 in his set, Y 2 as the class; a set without a row for
  // French weighs it 1.00, not the class's 2. Any standard period reads the
  // first trimester's set.
  struct Cas {
    Cardinal Eleve, Jeu, Periode;
    TypeNote Attendu;
  };
  for (const Cas& c : {Cas{EleveX, jeu, T(1), ConstruireNote(14, 50)}, Cas{eleveY, 0, T(1), ConstruireNote(14, 0)},
                       Cas{EleveX, vide, T(1), ConstruireNote(13, 0)}}) {
    auto r = *sets->Lire(n);
    r.NumeroJeuCoefficient = c.Jeu;
    sets->ModifierArticle(n, r);
    Base->XiEleve()->AccederParNumero(c.Eleve);
    sets->AccederParNumero(0);
    EXPECT_EQ(CalculerMoyenneGeneraleEleve(0, ClasseA).Nette, c.Attendu) << c.Eleve << " " << c.Jeu;
    EXPECT_EQ(sets->NumArticleCourant, 0u) << "the student-set table is left where it was";
  }
}

}  // namespace
}  // namespace business::people::vlq_moyenne2_test

// --- appraisals and evolution markers

namespace business::people::vlq_moyenne2_test {
namespace {

namespace mc = model::contracts;
using business::assessment::essai::kReponses;
using business::assessment::essai::TypeReponse;
using model::assessment::TypeAppreciation;
using O = objectdb::TypeOptionOperationTableau;

// Carries out the changes on the local appraisal table as the database
// server would, when its answer is a success, and notes each call.
class TServiceAppreciationsEssai : public core::TObjetInterfacable, public mc::TServiceAppreciationNul {
 public:
  explicit TServiceAppreciationsEssai(model::assessment::TXiAppreciation* ATable)
      : core::TObjetInterfacable(true), Table(ATable) {}
  core::TRef<core::IResultat> Modifier(Cardinal ANumero, const mc::TypeAppreciation& AAppreciation) override {
    Appels.push_back("Modifier " + std::to_string(ANumero));
    const auto& a = reinterpret_cast<const TypeAppreciation&>(AAppreciation);
    return essai::RepondreEtAppliquer(Reponse, [&] { Table->ModifierArticle(ANumero, a); });
  }
  core::TRef<core::IResultat> Supprimer(Cardinal ANumero) override {
    Appels.push_back("Supprimer " + std::to_string(ANumero));
    return essai::RepondreEtAppliquer(Reponse, [&] { Table->DetruireArticle(ANumero); });
  }
  core::TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray& ATableau, O AOption) override {
    Appels.push_back("SupprimerTableau " + std::to_string(ATableau.size()));
    Options.push_back(AOption);
    return essai::RepondreEtAppliquer(Reponse, [&] {
      for (Cardinal n : ATableau)
        if (Table->Lire(n)) Table->DetruireArticle(n);
    });
  }

  model::assessment::TXiAppreciation* Table;
  TypeReponse Reponse = TypeReponse::Nil;
  std::vector<std::string> Appels;
  std::vector<O> Options;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceAppreciation>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

TypeNote gTolerance = 0;
TypeNote ToleranceFixe(Cardinal) { return gTolerance; }
int gToleranceDemandee = 0;
TypeNote ToleranceComptee(Cardinal) {
  ++gToleranceDemandee;
  return 0;
}

class TFixtureAppreciations : public TFixtureMoyennes {
 protected:
  void SetUp() override {
    TFixtureMoyennes::SetUp();
    Service = core::CreerRef<TServiceAppreciationsEssai>(Base->XiAppreciation());
    Proxies.Ajouter<mc::IServiceAppreciation>(static_cast<mc::IServiceAppreciation*>(Service.Get()));
    objectdb::TBaseXi::SetListeProxies(*Base, &Proxies.Liste);
    gTolerance = 0;
    InstallerToleranceEvolution(&ToleranceFixe);
  }
  void TearDown() override {
    InstallerToleranceEvolution(nullptr);
    objectdb::TBaseXi::SetListeProxies(*Base, nullptr);
    as::ModifierBaseVlq().NetBase = nullptr;
    TFixtureMoyennes::TearDown();
  }
  Cardinal Appreciation(Cardinal AService, Cardinal AEleve, Cardinal ARang, Cardinal APeriode,
                        const String& AIntitule = u"Bien", TypeEvolution AEvolution = TypeEvolution::Vide) {
    return Ligne(Base->XiAppreciation(), [&](TypeAppreciation& a) {
      a.NumeroService = AService;
      a.NumeroEleve = AEleve;
      a.Rang = ARang;
      a.NumeroPeriodeNotation = APeriode;
      a.NumeroClasse = ClasseA;
      a.Intitule = AIntitule;
      a.Evolution = AEvolution;
    });
  }
  Cardinal Courante() const { return Base->XiAppreciation()->NumArticleCourant; }

  core::TRef<TServiceAppreciationsEssai> Service;
  essai::TProxiesEssai Proxies;
};

TEST_F(TFixtureAppreciations, SearchesPositionTheTableOnTheRowOfThePlace) {
  const Cardinal generale = Appreciation(0, EleveX, 1, T(1));
  const Cardinal maths = Appreciation(SMaths, EleveX, 1, T(1), u"Tr\u00E8s bien");
  const Cardinal classe = Appreciation(SMaths, 0, 1, T(1));
  ASSERT_TRUE(ChercherAppreciation(SMaths, EleveX, 1, T(1), ClasseA));
  EXPECT_EQ(Courante(), maths);
  EXPECT_EQ(TexteAppreciationCourante(false), u"Tr\u00E8s bien");
  EXPECT_EQ(TexteAppreciationCourante(true), u"*********");
  ASSERT_TRUE(ChercherAppreciationGenerale(EleveX, 1, ClasseA, T(1)));
  EXPECT_EQ(Courante(), generale);
  ASSERT_TRUE(ChercherAppreciation(SMaths, 0, 1, T(1), ClasseA));
  EXPECT_EQ(Courante(), classe);
  Base->XiService()->AccederParNumero(SMaths);
  ASSERT_TRUE(ChercherAppreciationDuServiceCourant(1, EleveX, ClasseA, T(1)));
  EXPECT_EQ(Courante(), maths);
  EXPECT_FALSE(ChercherAppreciation(SMaths, EleveX, 2, T(1), ClasseA));
  EXPECT_FALSE(ChercherAppreciation(SMaths, EleveX, 1, T(2), ClasseA));
  EXPECT_FALSE(ChercherAppreciationGenerale(0, 1, ClasseA, T(1)));
}

TEST_F(TFixtureAppreciations, WrappersAnswerTheServicesVerdict) {
  const Cardinal n = Appreciation(SMaths, EleveX, 1, T(1));
  TypeAppreciation a = Base->XiAppreciation()->Get(n);
  a.Intitule = u"Assez bien";
  for (const auto& r : kReponses) {
    Service->Reponse = r.Reponse;
    EXPECT_EQ(ModifierAppreciation(n, a), r.Attendu) << static_cast<int>(r.Reponse);
    EXPECT_EQ(SupprimerAppreciations({n + 50, n + 60}), r.Attendu) << static_cast<int>(r.Reponse);
  }
  EXPECT_EQ(Service->Options, std::vector<O>(4, O::OOT_ContinuerSiErreur));
  Service->Reponse = TypeReponse::Erreur;
  ASSERT_TRUE(Base->XiAppreciation()->AccederParNumero(n));
  EXPECT_FALSE(SupprimerAppreciationCourante());
  EXPECT_FALSE(ModifierAppreciationCourante(a));
  Service->Reponse = TypeReponse::Succes;
  a.Intitule = u"Passable";
  EXPECT_TRUE(ModifierAppreciationCourante(a));
  EXPECT_EQ(Base->XiAppreciation()->Get(n).Intitule, u"Passable");
  EXPECT_TRUE(SupprimerAppreciation(n));
  EXPECT_EQ(Base->XiAppreciation()->Lire(n), nullptr);
  objectdb::TBaseXi::SetListeProxies(*Base, nullptr);
  EXPECT_FALSE(SupprimerAppreciation(n)) << "no proxy list";
}

TEST_F(TFixtureAppreciations, DeletingAnEmptyListSucceedsWithoutCallingTheService) {
  Service->Reponse = TypeReponse::Exception;
  EXPECT_TRUE(SupprimerAppreciations({}));
  EXPECT_TRUE(Service->Appels.empty());
  // Nor a current row to act on.
  Base->XiAppreciation()->AccederParNumero(0);
  EXPECT_FALSE(SupprimerAppreciationCourante());
  EXPECT_TRUE(Service->Appels.empty());
}

TEST_F(TFixtureAppreciations, WalksFollowThePlaceIndexAndTheStudentsRowsByService) {
  const Cardinal y = Eleve(u"Y");
  const Cardinal a = Appreciation(SMaths, y, 1, T(1));
  const Cardinal b = Appreciation(SMaths, EleveX, 2, T(1));
  const Cardinal c = Appreciation(0, EleveX, 1, T(2));
  const Cardinal d = Appreciation(SMaths, 0, 1, T(1));
  std::vector<Cardinal> vus;
  Base->XiAppreciation()->AccederParNumero(c);
  EXPECT_FALSE(ParcourirAppreciations([&] {
    vus.push_back(Courante());
    return false;
  }));
  const bool xAvantY = EleveX < y;
  EXPECT_EQ(vus, xAvantY ? std::vector<Cardinal>({d, c, b, a}) : std::vector<Cardinal>({d, a, c, b}));
  EXPECT_EQ(Courante(), c) << "cursor back";
  vus.clear();
  Base->XiEleve()->AccederParNumero(EleveX);
  EXPECT_TRUE(ParcourirAppreciationsDeLEleveCourant([&] {
    vus.push_back(Courante());
    return Courante() == b;
  }));
  EXPECT_EQ(vus, (std::vector<Cardinal>{c, b}));
  // The callback may delete its row.
  vus.clear();
  EXPECT_FALSE(ParcourirAppreciations([&] {
    vus.push_back(Courante());
    return !SupprimerAppreciationCourante();
  }));
  EXPECT_EQ(vus.size(), 4u);
  EXPECT_EQ(Base->XiAppreciation()->NombreArticles(), 0u);
}

TEST_F(TFixtureAppreciations, PeriodConversionsTowardsEachNotationKind) {
  using C = TypeConversionPeriode;
  struct Cas {
    C Mode;
    int De, Vers;
  };
  const Cas cas[] = {{C::VersTrimestres, 5, 2}, {C::VersTrimestres, 4, 1}, {C::VersTrimestres, 6, 1},
                     {C::VersTrimestres, 2, 2}, {C::VersSemestres, 3, 3},  {C::VersSemestres, 1, 4},
                     {C::VersSemestres, 6, 4},  {C::VersSemestres, 2, 5},  {C::VersSemestres, 5, 5},
                     {C::VersAnnee, 1, 6},      {C::VersAnnee, 4, 6},      {C::VersAnnee, 2, 2}};
  for (const Cas& k : cas) {
    SCOPED_TRACE(std::to_string(static_cast<int>(k.Mode)) + ": " + std::to_string(k.De));
    const Cardinal n = Appreciation(SMaths, EleveX, 1, T(k.De));
    ASSERT_TRUE(Base->XiAppreciation()->AccederParNumero(n));
    Service->Appels.clear();
    EXPECT_TRUE(ConvertirPeriodeAppreciationCourante(k.Mode));
    EXPECT_EQ(Base->XiAppreciation()->Get(n).NumeroPeriodeNotation, T(k.Vers));
    // Saved even when unchanged.
    EXPECT_EQ(Service->Appels, std::vector<std::string>{"Modifier " + std::to_string(n)});
    Base->XiAppreciation()->DetruireArticle(n);
  }
}

TEST_F(TFixtureAppreciations, HistoricalStudentsAppraisalsGoOnlyDuringAConversion) {
  const Cardinal ancien = Eleve(u"Ancien");
  auto e = Base->XiEleve()->Get(ancien);
  e.Historique = true;
  Base->XiEleve()->ModifierArticle(ancien, e);
  const Cardinal a = Appreciation(SMaths, ancien, 1, T(1));
  const Cardinal b = Appreciation(0, ancien, 2, T(2));
  const Cardinal garde = Appreciation(SMaths, EleveX, 1, T(1));
  const Cardinal classe = Appreciation(SMaths, 0, 1, T(1));
  const auto nettoyer = [&](bool AEnConversion) {
    objectdb::jouet::TBaseJouet net;
    auto chargement = objectdb::TChargementBase::DepuisFichiers(u"ecole.vlq");
    if (AEnConversion) chargement.Convertir();
    const objectdb::TNetBase::TChargementEnCours enCours(net, chargement);
    as::ModifierBaseVlq().NetBase = &net;
    const Cardinal n = SupprimerAppreciationsElevesHistoriques();
    as::ModifierBaseVlq().NetBase = nullptr;
    return n;
  };
  EXPECT_EQ(nettoyer(false), 0u);
  EXPECT_EQ(SupprimerAppreciationsElevesHistoriques(), 0u) << "no stored base";
  EXPECT_EQ(Base->XiAppreciation()->NombreArticles(), 4u);
  EXPECT_EQ(nettoyer(true), 2u);
  EXPECT_EQ(Base->XiAppreciation()->Lire(a), nullptr);
  EXPECT_EQ(Base->XiAppreciation()->Lire(b), nullptr);
  EXPECT_NE(Base->XiAppreciation()->Lire(garde), nullptr);
  EXPECT_NE(Base->XiAppreciation()->Lire(classe), nullptr);
}

constexpr TypeNote N(int AEntier, int ACentiemes = 0) { return ConstruireNote(AEntier, ACentiemes); }
using M = TypeModeCalculEvolution;

TEST_F(TFixtureAppreciations, NoMarkerInAPeriodWithoutAPredecessor) {
  Note(Devoir({SMaths}, kJourT1), N(12));
  Appreciation(0, EleveX, kRangAppreciationEvolution, T(1), u"", TypeEvolution::Hausse);
  Appreciation(SMaths, EleveX, kRangAppreciationEvolution, T(4), u"", TypeEvolution::Hausse);
  gTolerance = N(0, 50);
  for (int p : {1, 4, 6}) {
    SCOPED_TRACE(p);
    PeriodeEnCours(T(p));
    for (M m : {M::ASaisir, M::ComparaisonEleve, M::ComparaisonClasse}) {
      EXPECT_EQ(EvolutionMoyenneGenerale(ClasseA, N(15), N(12), N(12), m), TypeEvolution::Vide);
      EXPECT_EQ(EvolutionMoyenneService(ClasseA, SMaths, m, N(12), N(15)), TypeEvolution::Vide);
      if (m != M::ASaisir)
        EXPECT_EQ(EvolutionDuService(SMaths, ClasseA, N(15), {true, m, 5}, N(12)), TypeEvolution::Vide);
    }
  }
  // A service's marker entered by hand is shown whatever the period.
  EXPECT_EQ(EvolutionDuService(SMaths, ClasseA, N(15), {true, M::ASaisir, 5}, N(12)), TypeEvolution::Vide);
  PeriodeEnCours(T(4));
  EXPECT_EQ(EvolutionDuService(SMaths, ClasseA, N(15), {true, M::ASaisir, 5}, N(12)), TypeEvolution::Hausse);
}

TEST_F(TFixtureAppreciations, TheStudentsProgressWithinTheTolerance) {
  PeriodeEnCours(T(2));
  gTolerance = N(0, 50);
  struct Cas {
    TypeNote Actuelle, Precedente;
    TypeEvolution Attendu;
  };
  for (const Cas& c : {Cas{N(12, 40), N(12), TypeEvolution::sTable}, Cas{N(12, 60), N(12), TypeEvolution::Hausse},
                       Cas{N(11, 40), N(12), TypeEvolution::Baisse}, Cas{N(11, 50), N(12), TypeEvolution::sTable},
                       Cas{N(12, 50), N(12), TypeEvolution::sTable}, Cas{NoteVide, N(12), TypeEvolution::Vide},
                       Cas{N(12), as::NoteSansValeur, TypeEvolution::Vide},
                       Cas{N(12), static_cast<TypeNote>(-3), TypeEvolution::Vide}}) {
    SCOPED_TRACE(std::to_string(c.Actuelle) + " / " + std::to_string(c.Precedente));
    EXPECT_EQ(EvolutionMoyenneGenerale(ClasseA, c.Actuelle, c.Precedente, N(10), M::ComparaisonEleve), c.Attendu);
  }
  // Periods 3 and 5 have a predecessor too.
  for (int p : {3, 5}) {
    PeriodeEnCours(T(p));
    EXPECT_EQ(EvolutionMoyenneGenerale(ClasseA, N(12, 60), N(12), N(10), M::ComparaisonEleve), TypeEvolution::Hausse);
  }
}

TEST_F(TFixtureAppreciations, TheGapToTheClassAgainstThePreviousGap) {
  // The class's general average of the first trimester: 12.
  Note(Devoir({SMaths}, kJourT1), N(12));
  PeriodeEnCours(T(2));
  EXPECT_EQ(EvolutionMoyenneGenerale(ClasseA, N(14), N(13), N(12), M::ComparaisonClasse), TypeEvolution::Hausse);
  EXPECT_EQ(EvolutionMoyenneGenerale(ClasseA, N(12), N(13), N(12), M::ComparaisonClasse), TypeEvolution::Baisse);
  EXPECT_EQ(EvolutionMoyenneGenerale(ClasseA, N(13), N(13), N(12), M::ComparaisonClasse), TypeEvolution::sTable);
  gTolerance = N(1, 50);
  EXPECT_EQ(EvolutionMoyenneGenerale(ClasseA, N(14), N(13), N(12), M::ComparaisonClasse), TypeEvolution::sTable);
  EXPECT_EQ(EvolutionMoyenneGenerale(ClasseA, N(14), N(13), NoteVide, M::ComparaisonClasse), TypeEvolution::Vide);
  // Without a previous class average there is nothing to compare.
  PeriodeEnCours(T(3));
  gTolerance = 0;
  EXPECT_EQ(EvolutionMoyenneGenerale(ClasseA, N(14), N(13), N(12), M::ComparaisonClasse), TypeEvolution::Vide);
  EXPECT_EQ(TContextePeriodeNotation::Courant().NumeroPeriodeNotationCourante, T(3)) << "context back";
}

TEST_F(TFixtureAppreciations, AServicesMarkerComputesThePreviousAverages) {
  const Cardinal y = Eleve(u"Y");
  Appartenance(ClasseA, y, essai::kPremiere, essai::kDerniere);
  const Cardinal d = Devoir({SMaths}, kJourT1);
  Note(d, N(12));
  Note(d, N(8), y);
  PeriodeEnCours(T(2));
  gTolerance = N(0, 50);
  Base->XiEleve()->AccederParNumero(EleveX);
  // Previously the student had 12, the class 10.
  EXPECT_EQ(EvolutionMoyenneService(ClasseA, SMaths, M::ComparaisonEleve, N(10), N(12, 60)), TypeEvolution::Hausse);
  EXPECT_EQ(EvolutionMoyenneService(ClasseA, SMaths, M::ComparaisonEleve, N(10), N(12, 40)), TypeEvolution::sTable);
  EXPECT_EQ(EvolutionMoyenneService(ClasseA, SMaths, M::ComparaisonEleve, N(10), N(11, 40)), TypeEvolution::Baisse);
  EXPECT_EQ(EvolutionMoyenneService(ClasseA, SMaths, M::ComparaisonClasse, N(11), N(13)), TypeEvolution::sTable);
  EXPECT_EQ(EvolutionMoyenneService(ClasseA, SMaths, M::ComparaisonClasse, N(10), N(13)), TypeEvolution::Hausse);
  EXPECT_EQ(EvolutionMoyenneService(ClasseA, SMaths, M::ComparaisonClasse, N(12), N(13)), TypeEvolution::Baisse);
  EXPECT_EQ(EvolutionMoyenneService(ClasseA, SMaths, M::ComparaisonClasse, NoteVide, N(13)), TypeEvolution::Vide);
  EXPECT_EQ(EvolutionMoyenneService(ClasseA, SMaths, M::ASaisir, N(10), N(13)), TypeEvolution::Vide);
  EXPECT_EQ(Base->XiEleve()->NumArticleCourant, EleveX);
  EXPECT_EQ(TContextePeriodeNotation::Courant().NumeroPeriodeNotationCourante, T(2));
  // A student without a grade before: no marker.
  Base->XiEleve()->AccederParNumero(Eleve(u"Z"));
  EXPECT_EQ(EvolutionMoyenneService(ClasseA, SMaths, M::ComparaisonEleve, N(10), N(13)), TypeEvolution::Vide);
}

TEST_F(TFixtureAppreciations, AMarkerEnteredByHandIsTheRank8Appraisals) {
  Appreciation(0, EleveX, kRangAppreciationEvolution, T(2), u"", TypeEvolution::Baisse);
  Appreciation(SMaths, EleveX, kRangAppreciationEvolution, T(2), u"", TypeEvolution::Hausse);
  Appreciation(SMaths, EleveX, 1, T(5), u"", TypeEvolution::Hausse);
  PeriodeEnCours(T(2));
  gToleranceDemandee = 0;
  InstallerToleranceEvolution(&ToleranceComptee);
  EXPECT_EQ(EvolutionMoyenneGenerale(ClasseA, N(10), N(10), N(10), M::ASaisir), TypeEvolution::Baisse);
  EXPECT_EQ(EvolutionDuService(SMaths, ClasseA, N(10), {true, M::ASaisir, 0}, N(10)), TypeEvolution::Hausse);
  EXPECT_EQ(EvolutionDuService(SMaths, ClasseA, N(10), {false, M::ASaisir, 0}, N(10)), TypeEvolution::Vide);
  PeriodeEnCours(T(5));
  EXPECT_EQ(EvolutionDuService(SMaths, ClasseA, N(10), {true, M::ASaisir, 0}, N(10)), TypeEvolution::Vide)
      << "rank 1 is no marker";
  EXPECT_EQ(EvolutionMoyenneGenerale(ClasseA, N(10), N(10), N(10), M::ASaisir), TypeEvolution::Vide);
  EXPECT_EQ(gToleranceDemandee, 0) << "a marker entered by hand needs no tolerance";
  // A comparison asks for it.
  EvolutionMoyenneGenerale(ClasseA, N(10), N(10), N(10), M::ComparaisonEleve);
  EXPECT_EQ(gToleranceDemandee, 1);
}

TEST_F(TFixtureAppreciations, AServicesMarkerUnderTheModelsSettings) {
  Note(Devoir({SMaths}, kJourT1), N(12));
  PeriodeEnCours(T(2));
  gTolerance = N(0, 50);
  Base->XiEleve()->AccederParNumero(EleveX);
  EXPECT_EQ(EvolutionDuService(SMaths, ClasseA, N(12, 60), {true, M::ComparaisonEleve, 5}, N(10)),
            TypeEvolution::Hausse);
  EXPECT_EQ(EvolutionDuService(SMaths, ClasseA, N(12, 60), {false, M::ComparaisonEleve, 5}, N(10)),
            TypeEvolution::Vide);
  EXPECT_EQ(EvolutionDuService(SMaths, ClasseA, N(12, 40), {true, M::ComparaisonClasse, 5}, N(12)),
            TypeEvolution::sTable);
  EXPECT_EQ(EvolutionDuService(SMaths, ClasseA, N(13), {true, M::ComparaisonClasse, 5}, N(12)),
            TypeEvolution::Hausse);
  EXPECT_EQ(EvolutionDuService(SMaths, ClasseA, N(12), {true, static_cast<M>(7), 5}, N(12)), TypeEvolution::Vide);
}

TEST_F(TFixtureAppreciations, ServiceOrTeacherTest) {
  const Cardinal autre = Ligne(Base->XiProfesseur(), [](model::shared::TypeProfesseur& p) { p.Nom = u"Autre"; });
  EXPECT_TRUE(TestServiceOuProfesseur(SMaths, Prof));
  EXPECT_FALSE(TestServiceOuProfesseur(SMaths, autre));
  // Service 0: the current teacher's services indicator, whoever is asked.
  const as::TContexteProfesseurCourant avant = as::ContexteProfesseurCourant();
  for (bool indicateur : {true, false}) {
    as::ContexteProfesseurCourant().IndicateurServicesProfesseurCourant = indicateur;
    EXPECT_EQ(TestServiceOuProfesseur(0, autre), indicateur);
  }
  as::ContexteProfesseurCourant() = avant;
}

}  // namespace
}  // namespace business::people::vlq_moyenne2_test

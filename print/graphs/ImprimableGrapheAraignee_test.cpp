#include "print/graphs/ImprimableGrapheAraignee.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/FormatNombres.h"
#include "business/people/VlqPeriodeNotationService.h"
#include "model/assessment/TableVlq_CoefficientGeneral.h"
#include "model/assessment/TableVlq_SousMatiere.h"
#include "platform/PdfEssai_test.h"
#include "platform/Png.h"
#include "print/engine/CiblesRapport.h"
#include "print/engine/RapportEssai_test.h"
#include "print/graphs/EssaiPdf_test.h"
#include "print/graphs/EssaiResultats_test.h"
#include "print/graphs/RapportJq.h"

namespace print::graphs::imprimable_graphe_araignee_test {

namespace as = business::assessment;
using as::TContextePeriodeNotation;
using as::TypeChoixNotation;
using as::TypeGenreNotation;
using essai::kDerniere;
using essai::kPremiere;
using essai::N;
using model::queries::essai::Ligne;
using platform::TElementTrace;
using platform::TGenreTrace;
using platform::TPenStyle;
using print::essai::TCibleRapportEssai;

const core::TDateTime kJourT1 = essai::Jour(2010, 10, 5);
constexpr TSize kA4{4961, 7016};

// The radar with its preparation steps in reach, and what each group saw.
class TRadarEssai : public TImprimableGrapheAraignee {
 public:
  using TImprimableGrapheAraignee::TImprimableGrapheAraignee;
  using TImprimableGrapheResultat::AjouterAffichageService;
  using TImprimableGrapheResultat::CalculerResultats;
  void CompleterResultats(const TListeInfosImpression& AListe, const core::TypeTableauIndices& AEleves,
                          Integer ANumeroListe) override {
    Groupes.push_back(AListe.Count());
    Genres.push_back(TContextePeriodeNotation::Courant().GenreNotationCourant);
    if (Echouer) throw std::runtime_error("completion");
    TImprimableGrapheAraignee::CompleterResultats(AListe, AEleves, ANumeroListe);
  }
  std::vector<Integer> Groupes;
  std::vector<TypeGenreNotation> Genres;
  bool Echouer = false;
};

std::vector<TElementTrace> DuGenre(const platform::TTraceCanvas& T, TGenreTrace AGenre) {
  std::vector<TElementTrace> r;
  for (const auto& e : T.Elements)
    if (e.Genre == AGenre) r.push_back(e);
  return r;
}

const TElementTrace* Texte(const platform::TTraceCanvas& T, const String& ADebut) {
  for (const auto& e : T.Elements)
    if (e.Genre == TGenreTrace::Texte && e.Texte.rfind(ADebut, 0) == 0) return &e;
  return nullptr;
}

// Five Sciences services of class 3A, each graded for the three students;
// the radar report on the test target, A4 at 600 ppi, without the page
// frame's texts.
class ImprimableGrapheAraignee : public essai::TEssaiResultats {
 protected:
  void SetUp() override {
    essai::TEssaiResultats::SetUp();
    ContexteImpression().ImpressionSimulee = true;
    core::ReinitialiserFormatNombres();
    TOptionsRapport& o = Rapport.Options();
    o.FAvecDate = o.FAvecPage = o.FAvecBase = o.FAvecEtablissement = o.FAvecCopyright = false;
    Rapport.SetCibleRapport(&CibleEssai, TypeCibleRapport::impCibleAucune);
    const char16_t* noms[] = {u"Chimie", u"SVT", u"Techno", u"Info"};
    Matieres = {Maths, Physique};
    for (const char16_t* nom : noms) Matieres.push_back(Matiere(nom, nom, Sciences));
    Matieres.resize(5);
    Cardinal k = 0;
    for (Cardinal m : Matieres) {
      const Cardinal s = Service(m, ClasseA, 0, Prof);
      Services.push_back(s);
      Notes(s, kJourT1, {{Eleves[0], N(8 + k)}, {Eleves[1], N(12)}, {Eleves[2], N(14)}});
      ++k;
    }
  }
  TypeInfosImpression Cible(Cardinal AEleve, Cardinal AClasse) {
    TypeInfosImpression c;
    c.FNumeroEleve = AEleve;
    c.FNumeroClasse = AClasse;
    c.FNumeroPeriode = Std[0];
    c.FChoixNotation = TypeChoixNotation::NotationParDefaut;
    return c;
  }
  // A radar of the targets, its source on the report.
  TRadarEssai& Radar(std::initializer_list<TypeInfosImpression> ACibles) {
    auto source = std::make_unique<TSourceImprimableEleveClasse>();
    for (const auto& c : ACibles) source->ListeInfosEleveClasse().Ajouter(c);
    Source = source.get();
    Rapport.AjouterSourceImprimable(std::move(source));
    auto& p = Rapport.Creer<TRadarEssai>(nullptr);
    p.OptionsAraignee().FEstGrapheComparaison = false;
    return p;
  }
  const TGrapheAraignee& Graphe(TRadarEssai& P, size_t AIndex) {
    const auto* l = P.SourcesGraphes().ListeGraphes();
    EXPECT_TRUE(l && AIndex < l->size());
    return dynamic_cast<const TGrapheAraignee&>(*l->at(AIndex));
  }

  TRapportJq Rapport;
  TCibleRapportEssai CibleEssai{Rapport, kA4};
  TSourceImprimableEleveClasse* Source = nullptr;
  std::vector<Cardinal> Matieres, Services;
};

TEST_F(ImprimableGrapheAraignee, ThreeStudentsGiveThreeGroupsInTargetOrderAndAComparisonOneGroup) {
  auto& p = Radar({Cible(Eleves[0], ClasseA), Cible(Eleves[1], ClasseA), Cible(Eleves[2], ClasseA)});
  const Integer avant = ContexteResultatsImpression().NombreRecreationsClasses;
  p.SetSourceImprimable(Source);
  p.InitialiserImpression();
  EXPECT_EQ(p.Groupes, (std::vector<Integer>{1, 1, 1}));
  EXPECT_EQ(ContexteResultatsImpression().NombreRecreationsClasses - avant, 3);
  ASSERT_EQ(p.SourcesGraphes().NombreGraphes(), 3);
  for (size_t i = 0; i < 3; ++i) {
    const TGrapheAraignee& g = Graphe(p, i);
    ASSERT_EQ(g.FListeRessources.Count(), 1);
    EXPECT_EQ(g.FListeRessources[0].FNumeroEleve, Eleves[i]);
    EXPECT_EQ(g.FGenreToile, TypeGenreToile::tgtEleve);
    ASSERT_EQ(g.NombreSeries(), 1);
    // The student's own averages: 8 + k in service k for the first one.
    if (i == 0) {
      std::vector<double> valeurs;
      for (const auto& c : (*g.ListeSeries())[0]->FTabClasses) valeurs.push_back(c.frequence);
      std::sort(valeurs.begin(), valeurs.end());
      EXPECT_EQ(valeurs, (std::vector<double>{8, 9, 10, 11, 12}));
    }
  }
  // The tables are freed at the end of the preparation.
  EXPECT_EQ(ContexteResultatsImpression().TableResultatsClasses, nullptr);
  EXPECT_EQ(ContexteResultatsImpression().TableResultatsEleves, nullptr);
  EXPECT_EQ(ContexteResultatsImpression().TableResultatsProfesseurs, nullptr);

  p.Groupes.clear();
  p.OptionsAraignee().FEstGrapheComparaison = true;
  const Integer avantComparaison = ContexteResultatsImpression().NombreRecreationsClasses;
  p.InitialiserImpression();
  EXPECT_EQ(p.Groupes, (std::vector<Integer>{3}));
  EXPECT_EQ(ContexteResultatsImpression().NombreRecreationsClasses - avantComparaison, 1);
  EXPECT_EQ(p.SourcesGraphes().NombreGraphes(), 0);  // no radar for a comparison
}

TEST_F(ImprimableGrapheAraignee, TheEvolutionOfAStudentInTrimesterAndSemesterClassesTakesTheTrimesterKind) {
  const Cardinal classeS = Classe(u"3S", Niveau3e, TypeGenreNotation::Semestrielle);
  Appartenance(classeS, Eleves[0]);
  auto& p = Radar({Cible(Eleves[0], ClasseA)});
  p.OptionsAraignee().FGrapheImp = TypeImpGrapheResultat::impHistogrammeEvolution;
  TContextePeriodeNotation::Courant().GenreNotationCourant = TypeGenreNotation::Aucun;
  p.SetSourceImprimable(Source);
  p.InitialiserImpression();
  EXPECT_EQ(p.Genres, (std::vector<TypeGenreNotation>{TypeGenreNotation::Trimestrielle}));
  EXPECT_EQ(TContextePeriodeNotation::Courant().GenreNotationCourant, TypeGenreNotation::Aucun);
}

TEST_F(ImprimableGrapheAraignee, AStudentTitleNamesTheStudentHisClassAndTheNamedPeriod) {
  const Cardinal paul = Ligne(Base->XiEleve(), [](model::assessment::TypeEleve& e) {
    e.Nom = u"MARTIN";
    e.Prenom = u"Paul";
  });
  Appartenance(ClasseA, paul);
  auto& p = Radar({Cible(paul, ClasseA)});
  auto& o = p.OptionsAraignee();
  o.FTitre = u"  Profil ";
  o.FEstTitreNominatif = true;
  const String periode = Base->XiPeriodeNotation()->Lire(Std[0])->Libelle.VersChaine();
  ASSERT_FALSE(periode.empty());
  EXPECT_EQ(p.CalculerTitre(paul), u"Profil Paul MARTIN - 3A - " + periode);
  // Without the name the blank after the text stays, as the title is made.
  o.FEstTitreNominatif = false;
  EXPECT_EQ(p.CalculerTitre(paul), u"Profil  - " + periode);
  o.FAvecTitre = false;
  EXPECT_EQ(p.CalculerTitre(paul), u"");
  o.FAvecTitre = true;
  o.FTitre.clear();
  EXPECT_EQ(p.CalculerTitre(paul), u"");
}

TEST_F(ImprimableGrapheAraignee, PagesOfTheSameStudentAndClassShareADocumentAndAnotherStudentStartsOne) {
  auto liste = std::make_unique<TSourcesGraphes::TListeGraphes>();
  for (const auto& c : {Cible(Eleves[0], ClasseA), Cible(Eleves[0], ClasseA), Cible(Eleves[1], ClasseA)}) {
    TListeInfosImpression l;
    l.Ajouter(c);
    liste->push_back(std::make_unique<TGrapheAraignee>(l, TypeGenreToile::tgtEleve));
  }
  auto sources = std::make_unique<TSourcesGraphes>();
  sources->SetGraphes(std::move(liste));
  auto& p = Rapport.Creer<TRadarEssai>(std::move(sources));
  auto& s = p.SourcesGraphes();
  s.RemplirSourcesGraphes(nullptr);
  for (Integer page = 1; page <= 3; ++page, s.Avancer()) s.AjouterPageDeGrapheCourant(page);
  String noms[4];
  const Integer nouveaux[] = {p.NouveauDocument(1, noms[1]), p.NouveauDocument(2, noms[2]), p.NouveauDocument(3, noms[3]),
                              p.NouveauDocument(4, noms[0])};
  EXPECT_EQ(nouveaux[0], 1);
  EXPECT_EQ(nouveaux[1], 0);
  EXPECT_EQ(nouveaux[2], 1);
  EXPECT_EQ(nouveaux[3], 1);  // no graph on page 4
  EXPECT_EQ(noms[0], u"");
  EXPECT_EQ(noms[1], noms[2]);
  EXPECT_NE(noms[2], noms[3]);
  EXPECT_EQ(noms[1], NomDocumentInfosImpression(Cible(Eleves[0], ClasseA), true, false, u" - "));
}

TEST_F(ImprimableGrapheAraignee, ATeacherSubSubjectServiceAddsItsRowItsParentsThenTheOneItIsAttachedTo) {
  const Cardinal sous = Ligne(Base->XiSousMatiere(), [&](model::assessment::TypeSousMatiere& m) {
    m.NumeroMatiereMere = Maths;
    m.Libelle = u"Calcul";
  });
  const Cardinal pere = Services[0];
  const Cardinal cible = Services[1];
  auto* t = Base->XiService();
  model::assessment::TypeService s;
  t->InitialiserArticle(s);
  s.Ident = t->GetIdentValide();
  s.GenreService = model::assessment::TypeGenreService::GS_SousMatiere;
  s.NumeroMatiere = sous;
  s.NumeroClasse = ClasseA;
  s.NumeroProfesseur = Prof;
  s.Visible = true;
  s.IdentServicePere = t->Lire(pere)->Ident;
  const Cardinal sousService = t->CreerCS(s);
  // The parent is attached to another service: so is its sub-service.
  model::assessment::TypeService ps = *t->Lire(pere);
  ps.IdentServiceRattachement = t->Lire(cible)->Ident;
  ASSERT_TRUE(t->ModifierArticle(pere, ps));
  for (Cardinal per : Std)
    Ligne(Base->XiRelationPeriodeNotationService(), [&](model::assessment::TypeRelationPeriodeNotationService& r) {
      r.NumeroService = sousService;
      r.NumeroPeriodeNotation = per;
    });
  auto& p = Radar({});
  p.OptionsAraignee().FGenreDonneesImp = TypeImpGrapheGenreDonnees::grapheProfesseur;
  auto ajouts = [&] {
    auto table = TXiAffichageService::CreerTableIndexee();
    business::people::TEnsembleGenresNotation genres;
    p.AjouterAffichageService(sousService, TypeGenreAjoutService::Professeur, *table, false, genres);
    std::vector<Cardinal> r;
    for (Cardinal n = 1; table->Lire(n); ++n) r.push_back(table->Lire(n)->NumeroService);
    return r;
  };
  EXPECT_EQ(ajouts(), (std::vector<Cardinal>{sousService, pere, cible}));
  {
    // The sub-service's row: its subject is the sub-subject's parent, its
    // parent service the one it is attached to through its subject service.
    auto table = TXiAffichageService::CreerTableIndexee();
    business::people::TEnsembleGenresNotation genres;
    p.AjouterAffichageService(sousService, TypeGenreAjoutService::Professeur, *table, false, genres);
    const TypeAffichageService& l = *table->Lire(1);
    EXPECT_EQ(l.RangMatiere, Base->XiMatiere()->IndexCreation()->RangDuNumero(Maths));
    EXPECT_EQ(l.RangSousMatiere, Base->XiSousMatiere()->IndexCreation()->RangDuNumero(sous));
    EXPECT_EQ(l.NumeroServicePere, cible);
    EXPECT_EQ(l.NumeroServiceRattachement, cible);
    EXPECT_FALSE(l.EstInfo);  // a sub-subject service
    EXPECT_TRUE(table->Lire(2)->EstInfo);
    EXPECT_EQ(l.NombreClasses, 1u);
    EXPECT_EQ(l.CoefficientGeneral, 256);  // no coefficient row: 1.00
    EXPECT_TRUE(genres.Contient(TypeGenreNotation::Trimestrielle));
  }
  // An invisible attached service is left out unless invisible ones are asked for.
  model::assessment::TypeService c = *t->Lire(cible);
  c.Visible = false;
  ASSERT_TRUE(t->ModifierArticle(cible, c));
  EXPECT_EQ(ajouts(), (std::vector<Cardinal>{sousService, pere}));
  p.OptionsAraignee().FAvecServicesNonVisible = true;
  EXPECT_EQ(ajouts(), (std::vector<Cardinal>{sousService, pere, cible}));
}

// A teacher's Maths group service over classes 3A and 3B, one part per
// class, each part with its own general coefficient; a Calcul sub-service
// of the group and its part in 3A.
class ServiceDeGroupe : public ImprimableGrapheAraignee {
 protected:
  void SetUp() override {
    ImprimableGrapheAraignee::SetUp();
    ClasseB = Classe(u"3B", Niveau3e, TypeGenreNotation::Trimestrielle);
    Groupe = Service(Maths, 0, GroupeG1, Prof2);
    PartieA = Ranger(Rangee(TypeGenreService::GS_Matiere, Maths, ClasseA, Groupe), 2);
    PartieB = Ranger(Rangee(TypeGenreService::GS_Matiere, Maths, ClasseB, Groupe), 3);
    const Cardinal calcul = Ligne(Base->XiSousMatiere(), [&](model::assessment::TypeSousMatiere& m) {
      m.NumeroMatiereMere = Maths;
      m.Libelle = u"Calcul";
    });
    SousGroupe = Ranger(Rangee(TypeGenreService::GS_SousMatiere, calcul, 0, Groupe), 1);
    SousPartieA = Ranger(Rangee(TypeGenreService::GS_SousMatiere, calcul, ClasseA, SousGroupe), 1);
    for (const auto& paire : {std::pair{ClasseA, 2}, std::pair{ClasseB, 4}})
      Ligne(Base->XiCoefficientGeneral(), [&](model::assessment::TypeCoefficientGeneral& c) {
        c.NumeroMatiere = Maths;
        c.NumeroClasse = paire.first;
        c.NumeroPeriodeNotation = Std[0];
        c.Coefficient = N(paire.second);
      });
  }
  using TypeGenreService = model::assessment::TypeGenreService;
  // A row of the group, its father given.
  model::assessment::TypeService Rangee(TypeGenreService AGenre, Cardinal AMatiere, Cardinal AClasse, Cardinal APere) {
    auto* t = Base->XiService();
    model::assessment::TypeService s;
    t->InitialiserArticle(s);
    s.Ident = t->GetIdentValide();
    s.GenreService = AGenre;
    s.NumeroMatiere = AMatiere;
    s.NumeroClasse = AClasse;
    s.NumeroGroupe = GroupeG1;
    s.NumeroProfesseur = Prof2;
    s.Visible = true;
    s.IdentServicePere = t->Lire(APere)->Ident;
    return s;
  }
  // Created with a row in each period at that subject coefficient.
  Cardinal Ranger(model::assessment::TypeService AService, Cardinal ACoefficient) {
    const Cardinal n = Base->XiService()->CreerCS(AService);
    for (Cardinal per : Std)
      Ligne(Base->XiRelationPeriodeNotationService(), [&](model::assessment::TypeRelationPeriodeNotationService& r) {
        r.NumeroService = n;
        r.NumeroPeriodeNotation = per;
        r.CoefficientService = N(ACoefficient);
      });
    return n;
  }
  void ChangerCoefficient(Cardinal AService, Cardinal ACoefficient) {
    auto* r = Base->XiRelationPeriodeNotationService();
    for (Cardinal n = 1; r->Lire(n); ++n)
      if (r->Lire(n)->NumeroService == AService) {
        auto x = *r->Lire(n);
        x.CoefficientService = N(ACoefficient);
        ASSERT_TRUE(r->ModifierArticle(n, x));
      }
  }
  // The row made for the service by the teacher's (or the class's) rules.
  TypeAffichageService LigneDe(Cardinal AService, TypeGenreAjoutService AGenre = TypeGenreAjoutService::Professeur) {
    auto& p = Radar({});
    auto table = TXiAffichageService::CreerTableIndexee();
    business::people::TEnsembleGenresNotation genres;
    p.AjouterAffichageService(AService, AGenre, *table, AGenre != TypeGenreAjoutService::Professeur, genres);
    for (Cardinal n = 1; table->Lire(n); ++n)
      if (table->Lire(n)->NumeroService == AService) return *table->Lire(n);
    ADD_FAILURE() << "no row for service " << AService;
    return {};
  }
  Cardinal ClasseB = 0, Groupe = 0, PartieA = 0, PartieB = 0, SousGroupe = 0, SousPartieA = 0;
};

TEST_F(ServiceDeGroupe, ATeachersGroupServiceGathersItsPartsCoefficients) {
  // The parts read the group's period rows, at 2: one subject coefficient;
  // their general coefficients, 2 and 4, differ.
  ChangerCoefficient(Groupe, 2);
  TypeAffichageService l = LigneDe(Groupe);
  EXPECT_FALSE(l.PlusieursCoefficientsMatiere);
  EXPECT_EQ(l.CoefficientMatiere, N(2));
  EXPECT_TRUE(l.PlusieursCoefficientsGeneraux);
  EXPECT_EQ(l.CoefficientGeneral, 0);  // no single one to show
  // A part attached elsewhere weighs in another general average: the other
  // part's general coefficient is the group's.
  auto b = *Base->XiService()->Lire(PartieB);
  b.IdentServiceRattachement = Base->XiService()->Lire(Services[1])->Ident;
  ASSERT_TRUE(Base->XiService()->ModifierArticle(PartieB, b));
  l = LigneDe(Groupe);
  EXPECT_FALSE(l.PlusieursCoefficientsGeneraux);
  EXPECT_EQ(l.CoefficientGeneral, N(2));
}

TEST_F(ServiceDeGroupe, APartsSubServiceHangsUnderThePartOfItsClassAndAttachmentsAreCounted) {
  EXPECT_EQ(LigneDe(SousPartieA, TypeGenreAjoutService::Classe).NumeroServicePere, PartieA);
  // The group's own sub-service has no class: its parent is the group service.
  EXPECT_EQ(LigneDe(SousGroupe).NumeroServicePere, Groupe);
  // A class service of 3A could be attached to any of the class's four
  // other services of the same periods; attached to one, it counts it.
  TypeAffichageService l = LigneDe(Services[0], TypeGenreAjoutService::Classe);
  EXPECT_EQ(l.NombreRattachementsPossibles, 4u);
  EXPECT_EQ(l.NombreServicesRattachement, 0u);
  auto s = *Base->XiService()->Lire(Services[0]);
  s.IdentServiceRattachement = Base->XiService()->Lire(Services[1])->Ident;
  ASSERT_TRUE(Base->XiService()->ModifierArticle(Services[0], s));
  EXPECT_EQ(LigneDe(Services[0], TypeGenreAjoutService::Classe).NombreServicesRattachement, 1u);
  EXPECT_EQ(LigneDe(Services[1], TypeGenreAjoutService::Classe).NombreServicesRattaches, 1u);
}

TEST_F(ServiceDeGroupe, CoefficientsAreShownWhenThePeriodsGiveOneAndForAServiceOnItsOwn) {
  auto* t = Base->XiService();
  auto physique = Rangee(TypeGenreService::GS_Matiere, Physique, ClasseA, Groupe);
  const Cardinal sansLigne = t->CreerCS(physique);
  struct Cas {
    Cardinal Service;
    bool Matiere, General;
  } cas[] = {
      {PartieA, true, true},       // period rows, attached to none
      {sansLigne, false, true},    // no period row: no subject coefficient
      {SousPartieA, true, false},  // a sub-service has no general coefficient
  };
  for (const Cas& c : cas) {
    ASSERT_TRUE(t->AccederParNumero(c.Service));
    const auto a = business::people::AffichageCoefficientsServiceCourant();
    EXPECT_EQ(a.Matiere, c.Matiere) << c.Service;
    EXPECT_EQ(a.General, c.General) << c.Service;
  }
  auto a = *t->Lire(PartieA);
  a.IdentServiceRattachement = t->Lire(Services[1])->Ident;
  ASSERT_TRUE(t->ModifierArticle(PartieA, a));
  ASSERT_TRUE(t->AccederParNumero(PartieA));
  EXPECT_FALSE(business::people::AffichageCoefficientsServiceCourant().General);
  // The row of a sub-service with its period rows shows its coefficient.
  EXPECT_TRUE(LigneDe(SousPartieA, TypeGenreAjoutService::Classe).AvecCoefficientMatiere);
}

// The page's trace after printing the radar.
class RadarImprime : public ImprimableGrapheAraignee {
 protected:
  const platform::TTraceCanvas& Imprimer(TRadarEssai& P) {
    (void)P;
    Rapport.GenererPages();
    EXPECT_EQ(CibleEssai.FTraces.size(), 1u);
    return CibleEssai.FTraces.at(0);
  }
  // The web's centre and radius, from its outer disc.
  static std::pair<TPoint, Integer> Toile(const platform::TTraceCanvas& T) {
    for (const auto& e : DuGenre(T, TGenreTrace::Ellipse))
      if (e.Couleur == 0xE2E2E2u)
        return {{(e.Rect.Left + e.Rect.Right) / 2, (e.Rect.Top + e.Rect.Bottom) / 2}, (e.Rect.Right - e.Rect.Left) / 2};
    ADD_FAILURE() << "no outer disc";
    return {};
  }
};

TEST_F(RadarImprime, FiveServicesStartStraightUpGoClockwiseAndThePolygonCloses) {
  auto& p = Radar({Cible(Eleves[0], ClasseA)});
  p.OptionsAraignee().FAvecBareme = false;
  const auto& trace = Imprimer(p);
  const auto [centre, R] = Toile(trace);
  ASSERT_GT(R, 100);
  std::vector<TElementTrace> polygone;
  for (const auto& e : DuGenre(trace, TGenreTrace::Trait))
    if (e.Couleur == platform::clBlack && !(e.Rect.Left == centre.X && e.Rect.Top == centre.Y)) polygone.push_back(e);
  ASSERT_GE(polygone.size(), 5u);
  polygone.resize(5);
  EXPECT_EQ(polygone[0].Rect.Left, centre.X);  // straight up
  EXPECT_LT(polygone[0].Rect.Top, centre.Y);
  EXPECT_GT(polygone[1].Rect.Left, centre.X);  // 72 degrees clockwise: right, above
  EXPECT_LT(polygone[1].Rect.Top, centre.Y);
  const double a = std::atan2(centre.Y - polygone[1].Rect.Top, polygone[1].Rect.Left - centre.X);
  EXPECT_NEAR(a * 180 / std::numbers::pi, 90 - 72, 0.5);
  for (size_t i = 0; i < 5; ++i)
    EXPECT_EQ((TPoint{polygone[i].Rect.Right, polygone[i].Rect.Bottom}),
              (TPoint{polygone[(i + 1) % 5].Rect.Left, polygone[(i + 1) % 5].Rect.Top}));
  // The inner disc is the platform's button face.
  bool interieur = false;
  for (const auto& e : DuGenre(trace, TGenreTrace::Ellipse))
    interieur |= platform::CouleurRGB(e.Couleur) == 0xF0F0F0u && (e.Rect.Right - e.Rect.Left) / 2 == R / 2;
  EXPECT_TRUE(interieur);
}

TEST_F(RadarImprime, TheClassSeriesIsDrawnFirstInRedAndAServiceWithoutTheStudentsGradeIsInNeither) {
  // A sixth Sciences service graded for the others only.
  const Cardinal s6 = Service(Matiere(u"Astronomie", u"AST", Sciences), ClasseA, 0, Prof);
  Notes(s6, kJourT1, {{Eleves[1], N(10)}, {Eleves[2], N(16)}});
  auto& p = Radar({Cible(Eleves[0], ClasseA)});
  p.OptionsAraignee().FAvecMoyClasse = true;
  p.SetSourceImprimable(Source);
  p.InitialiserImpression();
  const TGrapheAraignee& g = Graphe(p, 0);
  ASSERT_EQ(g.NombreSeries(), 2);
  const auto& eleve = (*g.ListeSeries())[0]->FTabClasses;
  const auto& classe = (*g.ListeSeries())[1]->FTabClasses;
  ASSERT_EQ(eleve.size(), 5u);
  ASSERT_EQ(classe.size(), 5u);
  for (size_t k = 0; k < 5; ++k) {
    EXPECT_EQ(eleve[k].libelle, classe[k].libelle);
    EXPECT_EQ(classe[k].couleur, 255u);
    EXPECT_EQ(eleve[k].couleur, 0x123456u);
    EXPECT_NE(eleve[k].libelle, u"Astronomie");
  }

  const auto& trace = Imprimer(p);
  const auto [centre, R] = Toile(trace);
  const Integer w = 20;
  // Series 2 first: its red polygon, then its red rays to its points and
  // points of R / w / 8; then series 1, rays to the rim, points of R / w / 4.
  const auto traits = DuGenre(trace, TGenreTrace::Trait);
  size_t premierRouge = traits.size(), premierNoir = traits.size();
  for (size_t i = 0; i < traits.size(); ++i) {
    if (traits[i].Couleur == 255u && premierRouge == traits.size()) premierRouge = i;
    if (traits[i].Couleur == platform::clBlack && traits[i].Rect.Left != centre.X && premierNoir == traits.size())
      premierNoir = i;
  }
  EXPECT_LT(premierRouge, premierNoir);
  std::vector<Integer> rayonsPoints;
  for (const auto& e : DuGenre(trace, TGenreTrace::Ellipse))
    if (e.Stylo.Style == TPenStyle::psSolid && e.Rect.Right - e.Rect.Left < R / 2)
      rayonsPoints.push_back((e.Rect.Right - e.Rect.Left) / 2);
  ASSERT_GE(rayonsPoints.size(), 10u);
  for (size_t k = 0; k < 5; ++k) EXPECT_EQ(rayonsPoints[k], static_cast<Integer>(static_cast<double>(R) / w / 8));
  for (size_t k = 5; k < 10; ++k) EXPECT_EQ(rayonsPoints[k], static_cast<Integer>(static_cast<double>(R) / w / 4));
  // Series 1's axes reach the rim in the meta-subject's colour.
  size_t axes = 0;
  for (const auto& e : traits)
    if (e.Couleur == 0x123456u && e.Rect.Left == centre.X && e.Rect.Top == centre.Y &&
        std::hypot(e.Rect.Right - centre.X, e.Rect.Bottom - centre.Y) > R - 2)
      ++axes;
  EXPECT_EQ(axes, 5u);
}

TEST_F(RadarImprime, TheLegendReadsBottomToTopTheStudentsGeneralAverageTheClassTheStudentAndTheHeading) {
  essai::TModuleFrancais francais;
  if (!francais.Charge) GTEST_SKIP() << "QUORVEL_SOURCE is not set";
  auto& p = Radar({Cible(Eleves[0], ClasseA)});
  p.OptionsAraignee().FAvecMoyClasse = true;
  p.OptionsAraignee().FAvecMoyGeneraleEleve = true;
  const auto& trace = Imprimer(p);
  const TElementTrace* generale = Texte(trace, u"Moy. g\u00E9n\u00E9rale de l'\u00E9l\u00E8ve (");
  const TElementTrace* classe = Texte(trace, u"Moy. de la classe");
  const TElementTrace* eleve = Texte(trace, u"Moy. de l'\u00E9l\u00E8ve");
  const TElementTrace* entete = Texte(trace, u"L\u00E9gende :");
  ASSERT_TRUE(generale && classe && eleve && entete);
  EXPECT_EQ(Texte(trace, u"Moy. g\u00E9n\u00E9rale de la classe"), nullptr);
  EXPECT_GT(generale->Rect.Top, classe->Rect.Top);
  EXPECT_GT(classe->Rect.Top, eleve->Rect.Top);
  EXPECT_GT(eleve->Rect.Top, entete->Rect.Top);
  EXPECT_TRUE(entete->Police.Style & platform::fsUnderline);
  // The student's general average with two decimals, as the module computes it.
  const String valeur = core::FormaterReel(u"#0.00", as::NoteEnReel(p.FNoteMoyGenEleve));
  EXPECT_EQ(generale->Texte, u"Moy. g\u00E9n\u00E9rale de l'\u00E9l\u00E8ve (" + valeur + u")");
  EXPECT_EQ(valeur, u"10,00");
  // The class line's marker is filled red, on the line's band.
  bool marqueurRouge = false;
  for (const auto& e : DuGenre(trace, TGenreTrace::Ellipse))
    marqueurRouge |= e.Couleur == 255u && e.Stylo.Color == 255u && e.Rect.Top < classe->Rect.Bottom &&
                     e.Rect.Bottom > classe->Rect.Top;
  EXPECT_TRUE(marqueurRouge);
}

TEST_F(RadarImprime, AClassGeneralAverageOfZeroIsRecordedUndrawnAndWrittenAndAClassRadarHasNoStudentCircle) {
  essai::TModuleFrancais francais;
  if (!francais.Charge) GTEST_SKIP() << "QUORVEL_SOURCE is not set";
  const Cardinal classeZ = Classe(u"3Z", Niveau3e, TypeGenreNotation::Trimestrielle);
  const Cardinal z = Ligne(Base->XiEleve(), [](model::assessment::TypeEleve& e) { e.Nom = u"Z"; });
  Appartenance(classeZ, z);
  Notes(Service(Maths, classeZ, 0, Prof), kJourT1, {{z, N(0)}});
  auto& p = Radar({Cible(0, classeZ)});
  p.OptionsAraignee().FGenreDonneesImp = TypeImpGrapheGenreDonnees::grapheClasse;
  p.OptionsAraignee().FAvecMoyGeneraleClasse = true;
  p.OptionsAraignee().FAvecMoyGeneraleEleve = true;
  const auto& trace = Imprimer(p);
  const TGrapheAraignee& g = Graphe(p, 0);
  ASSERT_NE(ChercherCercle(g.MoyennesGenerales(), TypeGenreCercle::Classe), nullptr);
  EXPECT_EQ(ChercherCercle(g.MoyennesGenerales(), TypeGenreCercle::Classe)->rayon, 0);
  for (const auto& e : DuGenre(trace, TGenreTrace::Ellipse)) {
    EXPECT_NE(e.Stylo.Style, TPenStyle::psDash);
    EXPECT_NE(e.Stylo.Style, TPenStyle::psDot);
  }
  ASSERT_NE(Texte(trace, u"Moy. g\u00E9n\u00E9rale de la classe"), nullptr);
  EXPECT_EQ(Texte(trace, u"Moy. g\u00E9n\u00E9rale de la classe")->Texte,
            u"Moy. g\u00E9n\u00E9rale de la classe (0,00)");
  ASSERT_NE(Texte(trace, u"Moy. de la classe"), nullptr);  // the resource line of a class radar
}

TEST_F(ImprimableGrapheAraignee, WithBulletinOrderingAxesFollowTheGroupingOrdersAndAGoneServiceComesLast) {
  auto* t = Base->XiService();
  const Cardinal ordres[][2] = {{2, 1}, {1, 2}, {1, 1}, {3, 0}, {2, 0}};
  for (size_t k = 0; k < 5; ++k) {
    model::assessment::TypeService s = *t->Lire(Services[k]);
    s.OrdreRegroupement = ordres[k][0];
    s.OrdreDansRegroupement = ordres[k][1];
    ASSERT_TRUE(t->ModifierArticle(Services[k], s));
  }
  auto& p = Radar({Cible(Eleves[0], ClasseA)});
  p.OptionsAraignee().FClassementMatiereSelonBulletin = true;
  TListeInfosImpression groupe;
  groupe.Ajouter(Cible(Eleves[0], ClasseA));
  p.CalculerResultats(0, groupe);
  // Gone from the base after the results were computed: orders 99 and 99.
  auto& resultats = *ContexteResultatsImpression().TableResultatsClasses;
  bool trouve = false;
  for (Cardinal n : resultats.NumerosArticles()) {
    TypeResultatClasse r = *resultats.Lire(n);
    for (auto& res : r.InfosRessources)
      for (auto& m : res.InfosMatieres)
        for (auto& sc : m.InfosServicesClasses)
          if (sc.NumeroService == Services[2]) {
            sc.NumeroService = 0xFFFF;
            trouve = true;
          }
    ASSERT_TRUE(resultats.ModifierArticle(n, r));
  }
  ASSERT_TRUE(trouve);
  TSourcesGraphes::TListeGraphes graphes;
  p.CreerGraphesDeListe(groupe, graphes);
  ReinitialiserContexteResultatsImpression();
  ASSERT_EQ(graphes.size(), 1u);
  const auto& g = dynamic_cast<const TGrapheAraignee&>(*graphes[0]);
  std::vector<String> axes;
  for (const auto& c : (*g.ListeSeries())[0]->FTabClasses) axes.push_back(c.libelle);
  // (1,2) Physique, (2,0) Techno, (2,1) Maths, (3,0) SVT, then the gone Chimie.
  EXPECT_EQ(axes, (std::vector<String>{u"Physique", u"Techno", u"Maths", u"SVT", u"Chimie"}));
}

TEST_F(ImprimableGrapheAraignee, NoRadarForTeachersHistogramsComparisonsOrAnUnselectedFirstRowRaisesNoData) {
  const Cardinal seul = Ligne(Base->XiEleve(), [](model::assessment::TypeEleve& e) { e.Nom = u"Seul"; });
  const Cardinal classeArts = Classe(u"3R", Niveau3e, TypeGenreNotation::Trimestrielle);
  const Cardinal r = Ligne(Base->XiEleve(), [](model::assessment::TypeEleve& e) { e.Nom = u"R"; });
  Appartenance(classeArts, r);
  Notes(Service(Dessin, classeArts, 0, Prof), kJourT1, {{r, N(12)}});  // Arts is not shown at the level
  struct Cas {
    const char* Nom;
    TypeInfosImpression Cible;
    void (*Regler)(TOptionsGrapheAraignee&);
  };
  const Cas cas[] = {
      {"teacher data", Cible(Prof, 0),
       [](TOptionsGrapheAraignee& o) { o.FGenreDonneesImp = TypeImpGrapheGenreDonnees::grapheProfesseur; }},
      {"histogram", Cible(Eleves[0], ClasseA),
       [](TOptionsGrapheAraignee& o) { o.FGrapheImp = TypeImpGrapheResultat::impHistogrammeMoyennes; }},
      {"comparison", Cible(Eleves[0], ClasseA), [](TOptionsGrapheAraignee& o) { o.FEstGrapheComparaison = true; }},
      {"no class results", Cible(seul, 0), [](TOptionsGrapheAraignee&) {}},
      {"unselected first row", Cible(r, classeArts), [](TOptionsGrapheAraignee&) {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TRapportJq rapport;
    TCibleRapportEssai cible(rapport, kA4);
    rapport.SetCibleRapport(&cible, TypeCibleRapport::impCibleAucune);
    auto source = std::make_unique<TSourceImprimableEleveClasse>();
    source->ListeInfosEleveClasse().Ajouter(c.Cible);
    rapport.AjouterSourceImprimable(std::move(source));
    auto& p = rapport.Creer<TRadarEssai>(nullptr);
    p.OptionsAraignee().FEstGrapheComparaison = false;
    c.Regler(p.OptionsAraignee());
    try {
      rapport.GenererPages();
      ADD_FAILURE() << "pages made";
    } catch (const EExceptionImpressionAucuneDonnee& e) {
      EXPECT_EQ(e.Message(), u"Aucune donn\u00E9e \u00E0 imprimer !");
    }
    EXPECT_EQ(p.SourcesGraphes().NombreGraphes(), 0);
  }
}

TEST_F(ImprimableGrapheAraignee, ASourceOfAnotherKindRaisesATypedErrorAndAFailingGroupPutsTheStateBack) {
  auto& p = Rapport.Creer<TRadarEssai>(nullptr);
  TSourceImprimable autre;
  p.SetSourceImprimable(&autre);
  EXPECT_THROW(p.InitialiserImpression(), ESourceImprimableGraphe);
  p.SetSourceImprimable(nullptr);
  EXPECT_THROW(p.InitialiserImpression(), ESourceImprimableGraphe);

  TSourceImprimableEleveClasse source;
  TypeInfosImpression c = Cible(Eleves[0], ClasseA);
  c.FNumeroPeriode = Std[3];  // the first semester
  source.ListeInfosEleveClasse().Ajouter(c);
  p.SetSourceImprimable(&source);
  p.OptionsAraignee().FEstGrapheComparaison = false;
  p.Echouer = true;
  auto& etat = TContextePeriodeNotation::Courant();
  etat.GenreNotationCourant = TypeGenreNotation::Annuelle;
  as::ContexteProfesseurCourant().GrapheSansProfesseur = true;
  const auto avant = etat;
  EXPECT_THROW(p.InitialiserImpression(), std::runtime_error);
  ASSERT_EQ(p.Groupes.size(), 1u);
  EXPECT_EQ(etat.NumeroPeriodeNotationCourante, avant.NumeroPeriodeNotationCourante);
  EXPECT_EQ(etat.PeriodeNotationCalculCourante.NumeroPeriodeNotation,
            avant.PeriodeNotationCalculCourante.NumeroPeriodeNotation);
  EXPECT_EQ(etat.PeriodeNotationCalculCourante.DateFinNotation, avant.PeriodeNotationCalculCourante.DateFinNotation);
  EXPECT_EQ(etat.ChoixNotationCourant, avant.ChoixNotationCourant);
  EXPECT_EQ(etat.GenreNotationCourant, TypeGenreNotation::Annuelle);
  EXPECT_TRUE(as::ContexteProfesseurCourant().GrapheSansProfesseur);
  EXPECT_EQ(ContexteResultatsImpression().TableResultatsClasses, nullptr);
  EXPECT_EQ(ContexteResultatsImpression().TableResultatsEleves, nullptr);
  EXPECT_EQ(ContexteResultatsImpression().TableResultatsProfesseurs, nullptr);
}

TEST_F(ImprimableGrapheAraignee, AGraphWithoutScaleDrawsNothing) {
  TListeInfosImpression l;
  l.Ajouter(Cible(Eleves[0], ClasseA));
  auto g = std::make_unique<TGrapheAraignee>(l, TypeGenreToile::tgtEleve);
  g->SetBareme(0, 0);
  g->AjouterSerie(u"");
  TypeClasseRepartition c;
  RemplirClasseRepartition(c, u"Maths", 0, 12, 0x123456);
  g->AjouterClasseDansSerieNumero(0, c);
  auto liste = std::make_unique<TSourcesGraphes::TListeGraphes>();
  liste->push_back(std::move(g));
  auto sources = std::make_unique<TSourcesGraphes>();
  sources->SetGraphes(std::move(liste));
  auto& p = Rapport.Creer<TImprimableGrapheAraignee>(std::move(sources));
  EXPECT_EQ(p.EtendueBareme(), 0);  // no current graph yet
  p.OptionsAraignee().FAvecTitre = false;
  // Printed straight from the graph list: no result preparation.
  auto& s = p.SourcesGraphes();
  s.RemplirSourcesGraphes(nullptr);
  EXPECT_EQ(p.EtendueBareme(), 0);
  platform::TImageCanvas image(1000, 1000);
  platform::TTraceCanvas trace;
  image.SetTrace(&trace);
  TBlocImpression bloc;
  bloc.Reset(&image, {0, 0, 1000, 1000});
  p.DessinerGraphe(bloc);
  EXPECT_TRUE(DuGenre(trace, TGenreTrace::Ellipse).empty());
  EXPECT_TRUE(DuGenre(trace, TGenreTrace::Trait).empty());
}

}  // namespace print::graphs::imprimable_graphe_araignee_test

namespace print::graphs::imprimable_graphe_araignee_test {

// 0xAARRGGBB of a platform colour (red in the low byte).
uint32_t Pixel(TColor ACouleur) {
  const TColor c = platform::CouleurRGB(ACouleur);
  return 0xFF000000u | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

TEST_F(ImprimableGrapheAraignee, OnTheScreenTargetThePageHoldsTheOuterDiscAndTheMetaSubjectColours) {
  const Cardinal arts = Service(Dessin, ClasseA, 0, Prof);
  Notes(arts, kJourT1, {{Eleves[0], N(15)}, {Eleves[1], N(11)}});
  Ligne(Base->XiRelationNiveauMetaMatiere(), [&](model::assessment::TypeRelationNiveauMetaMatiere& r) {
    r.NumeroNiveau = Niveau3e;
    r.NumeroMetaMatiere = Arts;
    r.Ordre = 5;
    r.EstAffiche = true;
  });
  TRapportJq rapport;
  TCibleRapportEcran ecran(rapport);
  ecran.OptionsImage().FRenduImage.FFormatDocument = TypeFormatDocument::impPersonnalise;
  ecran.OptionsImage().FRenduImage.FTailleDocumentPersonnalise = {800, 600};
  rapport.SetCibleRapport(&ecran, TypeCibleRapport::impCibleAucune);
  auto source = std::make_unique<TSourceImprimableEleveClasse>();
  source->ListeInfosEleveClasse().Ajouter(Cible(Eleves[0], ClasseA));
  rapport.AjouterSourceImprimable(std::move(source));
  auto& p = rapport.Creer<TImprimableGrapheAraignee>(nullptr);
  p.OptionsAraignee().FEstGrapheComparaison = false;
  rapport.GenererPages();
  std::string png;
  rapport.AffecterPageDansStreamImage(1, png);
  rapport.LibererPages();
  platform::TImagePixels image;
  ASSERT_EQ(platform::DecoderPng(png, image), "");
  EXPECT_EQ(image.Largeur, 800);
  EXPECT_EQ(image.Hauteur, 600);
  auto present = [&](TColor ACouleur) {
    return std::find(image.Pixels.begin(), image.Pixels.end(), Pixel(ACouleur)) != image.Pixels.end();
  };
  EXPECT_TRUE(present(0xE2E2E2));
  EXPECT_TRUE(present(platform::clBtnFace));
  EXPECT_TRUE(present(0x123456));  // Sciences
  EXPECT_TRUE(present(0x654321));  // Arts
}

}  // namespace print::graphs::imprimable_graphe_araignee_test

namespace print::graphs::imprimable_graphe_araignee_test {

// The reference page at 20 pixels an inch; QUORVEL_REGENERER_RADAR=1 writes it anew.
constexpr const char* kReferencePdf = "/print/graphs/fixtures/RadarEleve.png";

TEST_F(ImprimableGrapheAraignee, ThroughThePdfTargetTheSubjectsAndTheLegendAreTextAndThePageMatchesItsReference) {
  const char* racine = std::getenv("QUORVEL_SOURCE");
  if (!racine) GTEST_SKIP() << "QUORVEL_SOURCE is not set";
  essai::TModuleFrancais francais;
  TRapportJq rapport;
  TOptionsRapport& o = rapport.Options();
  o.FAvecDate = o.FAvecPage = o.FAvecBase = o.FAvecEtablissement = o.FAvecCopyright = false;
  TCibleRapportPDF cible(rapport);
  rapport.SetCibleRapport(&cible, TypeCibleRapport::impCiblePDF);
  auto source = std::make_unique<TSourceImprimableEleveClasse>();
  source->ListeInfosEleveClasse().Ajouter(Cible(Eleves[0], ClasseA));
  rapport.AjouterSourceImprimable(std::move(source));
  auto& p = rapport.Creer<TImprimableGrapheAraignee>(nullptr);
  p.OptionsAraignee().FEstGrapheComparaison = false;
  p.OptionsAraignee().FAvecMoyClasse = true;
  rapport.GenererPages();
  ASSERT_EQ(rapport.NumeroDernierePage(), 1);
  platform::essai::TDossierEssai dossier;
  const auto fichier = dossier.Chemin() / "radar.pdf";
  essai::EcrireDocumentPdf(rapport, cible, fichier);
  const std::string texte = platform::essai::TextePdf(fichier);
  EXPECT_NE(texte.find("L\xC3\xA9gende :"), std::string::npos) << texte;
  for (const char* m : {"Maths", "Physique", "Chimie", "SVT", "Techno"})
    EXPECT_NE(texte.find(m), std::string::npos) << m << "\n" << texte;

  essai::ComparerPageAReference(fichier, std::string(racine) + kReferencePdf, 20, 2.0);
}

}  // namespace print::graphs::imprimable_graphe_araignee_test

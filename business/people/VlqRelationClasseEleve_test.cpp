#include "business/people/VlqRelationClasseEleve.h"

#include <gtest/gtest.h>

#include <tuple>

#include "business/assessment/EssaiReponseService_test.h"
#include "business/people/EssaiBasePeople_test.h"
#include "core/ObjetInterfacable.h"
#include "core/Traduction.h"
#include "model/contracts/Contrats.h"
#include "objectdb/ObjetsReseau.h"

namespace business::people {
namespace {

using essai::kDerniere;
using essai::kPremiere;
using essai::Ligne;
using model::assessment::TypeRelationClasseEleve;
using business::assessment::essai::TypeReponse;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
// Carries out each call on the local table, as the database server would,
// and notes it; answers as told.
class TServiceRelationsEssai : public core::TObjetInterfacable,
                               public virtual model::contracts::IServiceRelationClasseEleve {
 public:
  explicit TServiceRelationsEssai(model::assessment::TXiRelationClasseEleve* ATable)
      : core::TObjetInterfacable(true), Table(ATable) {}
  model::assessment::TXiRelationClasseEleve* Table;
  TypeReponse Reponse = TypeReponse::Nil;
  int Appels = 0;

  core::TRef<core::IResultat> Appliquer(const std::function<void()>& AChangement) {
    ++Appels;
    if (Reponse == TypeReponse::Nil || Reponse == TypeReponse::Succes) AChangement();
    return business::assessment::essai::Repondre(Reponse);
  }
  core::TRef<core::IResultat> Creer(Cardinal AClasse, Cardinal AEleve, TDateTime ADebut, TDateTime AFin,
                                    Cardinal& ACree) override {
    return Appliquer([&] {
      TypeRelationClasseEleve r;
      Table->InitialiserArticle(r);
      r.Ident = Table->GetIdentValide();
      r.NumeroClasse = AClasse;
      r.NumeroEleve = AEleve;
      r.DateDebut = ADebut;
      r.DateFin = AFin;
      ACree = Table->CreerArticle(r);
    });
  }
  core::TRef<core::IResultat> ModifierDateDebut(Cardinal ANumero, TDateTime ADate) override {
    return Appliquer([&] {
      TypeRelationClasseEleve r = Table->Get(ANumero);
      r.DateDebut = ADate;
      Table->ModifierArticle(ANumero, r);
    });
  }
  core::TRef<core::IResultat> ModifierDateFin(Cardinal ANumero, TDateTime ADate) override {
    return Appliquer([&] {
      TypeRelationClasseEleve r = Table->Get(ANumero);
      r.DateFin = ADate;
      Table->ModifierArticle(ANumero, r);
    });
  }
  core::TRef<core::IResultat> Supprimer(Cardinal ANumero) override {
    return Appliquer([&] { Table->DetruireArticle(ANumero); });
  }
  core::TRef<core::IResultat> AffecterEleveALaClasse(Cardinal, Cardinal, TDateTime, TDateTime) override { return {}; }
  core::TRef<core::IResultat> AffecterClasseTableauEleves(const core::TCardinalDynArray&, Cardinal, TDateTime,
                                                          TDateTime, objectdb::TypeOptionOperationTableau) override {
    return {};
  }
  core::TRef<core::IResultat> CreerSurModele(const model::contracts::TypeRelationClasseEleve&, Cardinal&) override {
    return {};
  }
  core::TRef<core::IResultat> Modifier(Cardinal, const model::contracts::TypeRelationClasseEleve&) override {
    return {};
  }
  core::TRef<core::IResultat> ModifierDateDebutTableau(const core::TCardinalDynArray&, TDateTime,
                                                       objectdb::TypeOptionOperationTableau) override {
    return {};
  }
  core::TRef<core::IResultat> ModifierDateFinTableau(const core::TCardinalDynArray&, TDateTime,
                                                     objectdb::TypeOptionOperationTableau) override {
    return {};
  }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<model::contracts::IServiceRelationClasseEleve>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};
#pragma GCC diagnostic pop

// A membership as the tests compare it: class, first and last day.
using Rel = std::tuple<Cardinal, TDateTime, TDateTime>;

class Appartenances : public essai::TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    Service = core::CreerRef<TServiceRelationsEssai>(Base->XiRelationClasseEleve());
    Liste = std::make_unique<business::assessment::essai::TListeUnService<model::contracts::IServiceRelationClasseEleve>>(
        static_cast<core::IInterface*>(Service.Get()));
    objectdb::TBaseXi::SetListeProxies(*Base, &Liste->Liste);
    X = Classe(u"6A");
    Y = Classe(u"6B");
    E = Eleve(u"MARTIN", u"Paul");
  }
  void TearDown() override {
    objectdb::TBaseXi::SetListeProxies(*Base, nullptr);
    TFixtureBase::TearDown();
  }
  std::vector<Rel> Relations() {
    std::vector<Rel> r;
    for (Cardinal n : TRelationClasseEleve::GetListeArticleDEleveNumero(E, 0, model::assessment::kDateFinIndefinie)) {
      const auto* x = Base->XiRelationClasseEleve()->Lire(n);
      r.emplace_back(x->NumeroClasse, x->DateDebut, x->DateFin);
    }
    return r;
  }
  core::TRef<TServiceRelationsEssai> Service;
  std::unique_ptr<business::assessment::essai::TListeUnService<model::contracts::IServiceRelationClasseEleve>> Liste;
  Cardinal X = 0, Y = 0, E = 0;
  const TDateTime A = kPremiere + 30, B = kPremiere + 60, C = kPremiere + 90;
};

TEST_F(Appartenances, AssignmentCutsMovesMergesAndDeletesMemberships) {
  // Classes by index: 1 stands for X, 2 for Y, 0 for "out of every class".
  struct Cas {
    const char* Nom;
    std::vector<Rel> Avant;  // class indexes
    int Classe;
    TDateTime Debut, Fin;
    std::vector<Rel> Apres;
  };
  const TDateTime P = kPremiere, Dn = kDerniere;
  const Cas cas[] = {
      {"to Y from A to the year's end", {{1, P, Dn}}, 2, A, Dn, {{1, P, A - 1}, {2, A, Dn}}},
      {"same class from earlier", {{1, A, C}}, 1, A - 10, B, {{1, A - 10, C}}},
      {"other class from earlier", {{1, A, C}}, 2, A - 10, B, {{2, A - 10, B}, {1, B + 1, C}}},
      {"consecutive rows merged", {{1, A, B}, {1, B + 1, C}}, 1, A, B, {{1, A, C}}},
      {"out over a whole membership", {{1, A, B}}, 0, A - 5, B + 5, {}},
      {"out over a membership's start", {{1, A, C}}, 0, A - 5, B, {{1, B + 1, C}}},
      {"inside a longer membership: its end is kept", {{1, P, Dn}}, 2, A, B, {{1, P, A - 1}, {2, A, B}, {1, B + 1, Dn}}},
      {"out inside a longer membership", {{1, P, Dn}}, 0, A, B, {{1, P, A - 1}, {1, B + 1, Dn}}},
      {"a shorter membership taken in the class", {{1, A, B}}, 2, A - 10, C, {{2, A - 10, C}}},
      {"a shorter membership of the class extended", {{1, A, B}}, 1, A - 10, B, {{1, A - 10, B}}},
      {"no membership", {}, 2, A, B, {{2, A, B}}},
  };
  const Cardinal classes[] = {0, X, Y};
  for (const auto& c : cas) {
    for (Cardinal n : TRelationClasseEleve::GetListeArticleDEleveNumero(E, 0, model::assessment::kDateFinIndefinie))
      Base->XiRelationClasseEleve()->DetruireArticle(n);
    for (const auto& r : c.Avant) Appartenance(classes[std::get<0>(r)], E, std::get<1>(r), std::get<2>(r));
    AffecterClasseEleve(E, classes[c.Classe], c.Debut, c.Fin);
    std::vector<Rel> attendu;
    for (const auto& r : c.Apres) attendu.emplace_back(classes[std::get<0>(r)], std::get<1>(r), std::get<2>(r));
    EXPECT_EQ(Relations(), attendu) << c.Nom;
  }
}

TEST_F(Appartenances, AStudentWithAGradeInThePeriodAndAClassKeepsHisMembershipsAndNoCallIsSent) {
  Appartenance(X, E, kPremiere, kDerniere);
  NoteDatee(E, A + 1);
  EXPECT_FALSE(ChangementDeClassePossible(E, A, B));
  AffecterClasseEleve(E, Y, A, B);
  EXPECT_EQ(Relations(), (std::vector<Rel>{{X, kPremiere, kDerniere}}));
  EXPECT_EQ(Service->Appels, 0);
  // A grade outside the period, or no class during the year, lets it through.
  EXPECT_TRUE(ChangementDeClassePossible(E, B, C));
  EXPECT_FALSE(ChangementDeClassePossible(E + 100, A, B)) << "missing student";
}

TEST_F(Appartenances, RefusedCallsNeitherStopNorLoopTheAssignment) {
  Appartenance(X, E, kPremiere, kDerniere);
  Service->Reponse = TypeReponse::Erreur;
  AffecterClasseEleve(E, Y, A, B);
  EXPECT_EQ(Relations(), (std::vector<Rel>{{X, kPremiere, kDerniere}}));
  EXPECT_GT(Service->Appels, 0);
  Service->Reponse = TypeReponse::Exception;
  AffecterClasseEleve(E, 0, A, B);
  EXPECT_EQ(Relations(), (std::vector<Rel>{{X, kPremiere, kDerniere}}));
}

TEST_F(Appartenances, HooksRunOnlyWhenTheLastClassOrTheClassesOfThePeriodChange) {
  std::vector<TypeSuiteAffectation> piliers, groupes;
  InstallerSuitePiliersAffectation([&](const TypeSuiteAffectation& s) { piliers.push_back(s); });
  InstallerSuiteGroupesAffectation([&](const TypeSuiteAffectation& s) { groupes.push_back(s); });
  Appartenance(X, E, kPremiere, kDerniere);
  AffecterClasseEleve(E, Y, A, B);  // the last class stays X
  AffecterClasseEleve(E, Y, A, B);  // nothing changes
  AffecterClasseEleve(E, Y, B + 1, kDerniere);
  InstallerSuitePiliersAffectation({});
  InstallerSuiteGroupesAffectation({});
  ASSERT_EQ(groupes.size(), 2u);
  for (const auto& g : groupes) {
    EXPECT_EQ(g.ClassesRejointes, TCardinalDynArray{Y});
    EXPECT_EQ(g.ClassesQuittees, TCardinalDynArray{X});
    EXPECT_EQ(g.NumeroEleve, E);
  }
  EXPECT_EQ(groupes[1].DateDebut, B + 1);
  ASSERT_EQ(piliers.size(), 1u);
  EXPECT_EQ(piliers[0].DerniereClasseAvant, X);
  EXPECT_EQ(piliers[0].DerniereClasseApres, Y);
}

TEST_F(Appartenances, ReadsOfAStudentsMemberships) {
  const Cardinal r1 = Appartenance(X, E, kPremiere - 20, A);
  Appartenance(Y, E, A + 1, B);
  const Cardinal r3 = Appartenance(X, E, B + 1, kDerniere + 30);
  EXPECT_EQ(TRelationClasseEleve::ListeDesClassesDeLEleveNumeroSansDoublon(E, kPremiere, kDerniere),
            (TListeCardinal{Y, X}));
  EXPECT_EQ(TRelationClasseEleve::ListeDesClassesDeLEleveNumeroSansDoublon(E, A + 1, B), (TListeCardinal{Y}));
  EXPECT_EQ(ClassesDeLEleveEntreLesDates(E, kPremiere, kDerniere), (TCardinalDynArray{X, Y}));
  EXPECT_EQ(ClasseDeLEleveEntreLesDates(E, A, B), Y);
  EXPECT_EQ(ClasseDeLEleveEntreLesDates(E, kDerniere + 40, kDerniere + 50), 0u);
  EXPECT_EQ(ElevesDeLaClasseEntreLesDates(Y, B, B), TCardinalDynArray{E});
  EXPECT_TRUE(ElevesDeLaClasseEntreLesDates(Y, C, C).empty());
  EXPECT_EQ(TRelationClasseEleve::GetArticleNumero(X, E, A), r1);
  EXPECT_EQ(TRelationClasseEleve::GetArticleNumero(0, X, E, A), r1);
  EXPECT_EQ(TRelationClasseEleve::GetArticleNumero(X, E, A + 1), 0u);

  const String du = core::Traduire(u"VlqConstDu"), au = core::Traduire(u"VlqConstAu");
  EXPECT_EQ(TRelationClasseEleve::StrPeriode(r1, false), du + u" 01/09 " + au + u" 01/10");
  EXPECT_EQ(TRelationClasseEleve::StrPeriode(r3, true), du + u" 01/11/26 " + au + u" 04/07/27");
  EXPECT_EQ(TRelationClasseEleve::StrClasseEtPeriode(r1, false), u"6A " + du + u" 01/09 " + au + u" 01/10");
  EXPECT_ANY_THROW(TRelationClasseEleve::StrClasse(999));
}

TEST_F(Appartenances, MembershipWrappersAnswerAsTheServiceDoes) {
  const Cardinal r = Appartenance(X, E, A, B);
  Base->XiRelationClasseEleve()->AccederParNumero(r);
  for (const auto& c : business::assessment::essai::kReponses) {
    Service->Reponse = c.Reponse;
    EXPECT_EQ(ModifierDateFinRelationClasseEleveCourante(B), c.Attendu) << static_cast<int>(c.Reponse);
    EXPECT_EQ(ModifierDateDebutRelationClasseEleveCourante(A), c.Attendu);
  }
  Service->Reponse = TypeReponse::Nil;
  ASSERT_TRUE(CreerRelationClasseEleve(Y, E, C, C + 5));
  EXPECT_EQ(Base->XiRelationClasseEleve()->ArticleCourant.NumeroClasse, Y) << "positioned on the new row";
  EXPECT_TRUE(SupprimerRelationClasseEleveCourante());
  EXPECT_EQ(Relations(), (std::vector<Rel>{{X, A, B}}));
  objectdb::TBaseXi::SetListeProxies(*Base, nullptr);
  EXPECT_FALSE(SupprimerRelationClasseEleve(r)) << "no proxy list";
}

}  // namespace
}  // namespace business::people

namespace business::people {
namespace {

TEST_F(Appartenances, StudentsOfAClassAreSortedOrdinallyAndCaseSensitivelyByTheirNameText) {
  const Cardinal anne = Eleve(u"Dupont", u"Anne"), marc = Eleve(u"DUPONT", u"Marc"), zoe = Eleve(u"ALBERT", u"Zoe");
  const Cardinal parti = Eleve(u"AARON", u"Luc");
  for (Cardinal e : {anne, marc, zoe}) Appartenance(X, e, kPremiere, kDerniere);
  Appartenance(X, parti, kPremiere, A);
  EXPECT_EQ(TRelationClasseEleve::ListeElevesDeLaClasseNumeroParNomEleve(X, B, C), (TListeCardinal{zoe, marc, anne}));
  EXPECT_EQ(TRelationClasseEleve::NombreDElevesDeLaClasseNumero(X, B, C), 3u);
  EXPECT_EQ(TRelationClasseEleve::ListeElevesDeLaClasseNumeroParNomEleve(X, kPremiere, kDerniere).front(), parti);
}

TEST_F(Appartenances, TheExitDateEndsTheLastMembershipOfTheYear) {
  const Cardinal premiere = Appartenance(X, E, kPremiere, A);
  const Cardinal derniere = Appartenance(Y, E, A + 1, kDerniere + 20);
  const Cardinal autre = Appartenance(X, Eleve(u"B"), kPremiere, kDerniere);
  auto* eleves = Base->XiEleve();
  auto e = eleves->Get(E);
  e.DateSortieEtablissement = B;
  eleves->ModifierArticle(E, e);
  Base->XiRelationClasseEleve()->AccederParNumero(autre);
  AppliquerDateSortieEleve(E);
  EXPECT_EQ(Base->XiRelationClasseEleve()->NumArticleCourant, autre) << "cursor restored";
  EXPECT_EQ(Relations(), (std::vector<Rel>{{X, kPremiere, A}, {Y, A + 1, B}}));
  e.DateSortieEtablissement = 0;
  eleves->ModifierArticle(E, e);
  AppliquerDateSortieEleve(E);
  EXPECT_EQ(Base->XiRelationClasseEleve()->Lire(derniere)->DateFin, kDerniere) << "no exit date: the year's end";
  EXPECT_EQ(Base->XiRelationClasseEleve()->Lire(premiere)->DateFin, A);
}

}  // namespace
}  // namespace business::people

#include "business/people/VlqRelationClasseEleve.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "business/assessment/EssaiReponseService_test.h"
#include "business/people/EssaiBasePeople_test.h"
#include "core/ObjetInterfacable.h"
#include "core/Traduction.h"
#include "model/assessment/TableVlq_RelationClassePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"
#include "model/contracts/Contrats.h"
#include "objectdb/ObjetsReseau.h"

namespace business::people::vlq_relation_classe_eleve_test {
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
    return essai::RepondreEtAppliquer(Reponse, AChangement);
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
}  // namespace business::people::vlq_relation_classe_eleve_test

namespace business::people::vlq_relation_classe_eleve_test {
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

namespace mc = model::contracts;

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
// Notes each call as "Operation number" and answers as told; creations give NumeroCree.
class TNoteur : public core::TObjetInterfacable {
 public:
  TNoteur() : core::TObjetInterfacable(true) {}
  TypeReponse Reponse = TypeReponse::Nil;
  Cardinal NumeroCree = 0;
  std::vector<std::string> Appels;
  core::TRef<core::IResultat> Noter(const char* AOperation, Cardinal ANumero) {
    Appels.push_back(std::string(AOperation) + " " + std::to_string(ANumero));
    return business::assessment::essai::Repondre(Reponse);
  }
};

class TServiceServicesEssai : public TNoteur, public virtual mc::IServiceService {
 public:
  core::TRef<core::IResultat> Creer(const mc::TypeService& AService, const core::TCardinalDynArray& ATabNoCoEnseignant, core::Cardinal& ANumeroCree) override { ANumeroCree = NumeroCree; return Noter("Creer", 0); }
  core::TRef<core::IResultat> CreerSousService(core::Cardinal ANumeroService, core::Cardinal ANumeroSousMatiere, core::Cardinal ACoefficient, bool ADeplacerDevoirs, bool ASurNouveauSousService, core::Cardinal ANumeroProfesseur, core::Cardinal& ANumeroCree) override { ANumeroCree = NumeroCree; return Noter("CreerSousService", ANumeroService); }
  core::TRef<core::IResultat> Modifier(core::Cardinal ANumeroService, const mc::TypeService& AService) override { return Noter("Modifier", ANumeroService); }
  core::TRef<core::IResultat> ModifierStatutCoEnseignement(core::Cardinal ANumeroService, bool AEstEnCoEnseignement) override { return Noter("ModifierStatutCoEnseignement", ANumeroService); }
  core::TRef<core::IResultat> ModifierStatutCoEnseignementTableau(const core::TCardinalDynArray& ATableauServices, bool AEstEnCoEnseignement, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierStatutCoEnseignementTableau", 0); }
  core::TRef<core::IResultat> AffecterRattachement(core::Cardinal ANumeroService, core::Cardinal ANumeroServiceRattachement) override { return Noter("AffecterRattachement", ANumeroService); }
  core::TRef<core::IResultat> ModifierSurMatiere(core::Cardinal ANumeroService, core::Cardinal ANumeroSurMatiere) override { return Noter("ModifierSurMatiere", ANumeroService); }
  core::TRef<core::IResultat> ModifierSurMatiereTableau(const core::TCardinalDynArray& ATableauServices, core::Cardinal ANumeroSurMatiere, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierSurMatiereTableau", 0); }
  core::TRef<core::IResultat> Parametrer(core::Cardinal ANumeroService, core::Cardinal AOrdreRegroupement, core::Cardinal AOrdreDansRegroupement, core::Cardinal ANumeroSurMatiere, bool AAfficherSurMatiere, bool AAfficherSousMatiere, bool AAfficherMoyenneSousMatiere, bool AServiceAvecMoyenneMatiere, bool AAfficherMoyenneRegroupement, bool AAppreciationParSousService, bool AAfficherProfResponsable, bool AAfficherProfSousMatiere, bool AAfficherToutProfSurLigneResponsable, bool AAfficherMatiereProfSurMemeLigne, bool AAfficherMatiereSousService, bool AEstPersonnalise) override { return Noter("Parametrer", ANumeroService); }
  core::TRef<core::IResultat> ParametrerTableau(const core::TCardinalDynArray& ATableauServices, core::Cardinal AOrdreRegroupement, core::Cardinal AOrdreDansRegroupement, core::Cardinal ANumeroSurMatiere, bool AAfficherSurMatiere, bool AAfficherSousMatiere, bool AAfficherMoyenneSousMatiere, bool AServiceAvecMoyenneMatiere, bool AAfficherMoyenneRegroupement, bool AAppreciationParSousService, bool AAfficherProfResponsable, bool AAfficherProfSousMatiere, bool AAfficherToutProfSurLigneResponsable, bool AAfficherMatiereProfSurMemeLigne, bool AAfficherMatiereSousService, bool AEstPersonnalise, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ParametrerTableau", 0); }
  core::TRef<core::IResultat> ModifierOrdreDansReleve(core::Cardinal ANumeroService, core::Cardinal AOrdreDansReleve) override { return Noter("ModifierOrdreDansReleve", ANumeroService); }
  core::TRef<core::IResultat> ModifierOrdreDansReleveTableau(const core::TCardinalDynArray& ATableauServices, core::Cardinal AOrdreDansReleve, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierOrdreDansReleveTableau", 0); }
  core::TRef<core::IResultat> ModifierOrdreRegroupement(core::Cardinal ANumeroService, core::Cardinal AOrdreRegroupement) override { return Noter("ModifierOrdreRegroupement", ANumeroService); }
  core::TRef<core::IResultat> ModifierOrdreRegroupementTableau(const core::TCardinalDynArray& ATableauServices, core::Cardinal AOrdreRegroupement, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierOrdreRegroupementTableau", 0); }
  core::TRef<core::IResultat> ModifierOrdreDansRegroupement(core::Cardinal ANumeroService, core::Cardinal AOrdreDansRegroupement) override { return Noter("ModifierOrdreDansRegroupement", ANumeroService); }
  core::TRef<core::IResultat> ModifierOrdreDansRegroupementTableau(const core::TCardinalDynArray& ATableauServices, core::Cardinal AOrdreDansRegroupement, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierOrdreDansRegroupementTableau", 0); }
  core::TRef<core::IResultat> ModifierVisibiliteDansReleve(core::Cardinal ANumeroService, bool AVisibiliteDansReleve) override { return Noter("ModifierVisibiliteDansReleve", ANumeroService); }
  core::TRef<core::IResultat> ModifierVisibiliteDansReleveTableau(const core::TCardinalDynArray& ATableauServices, bool AVisibiliteDansReleve, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierVisibiliteDansReleveTableau", 0); }
  core::TRef<core::IResultat> ModifierAfficherMoyenneRegroupement(core::Cardinal ANumeroService, bool AAfficherMoyenneRegroupement) override { return Noter("ModifierAfficherMoyenneRegroupement", ANumeroService); }
  core::TRef<core::IResultat> ModifierAfficherMoyenneRegroupementTableau(const core::TCardinalDynArray& ATableauServices, bool AAfficherMoyenneRegroupement, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierAfficherMoyenneRegroupementTableau", 0); }
  core::TRef<core::IResultat> ModifierAppreciationParSousService(core::Cardinal ANumeroService, bool AAppreciationParSousService) override { return Noter("ModifierAppreciationParSousService", ANumeroService); }
  core::TRef<core::IResultat> ModifierAppreciationParSousServiceTableau(const core::TCardinalDynArray& ATableauServices, bool AAppreciationParSousService, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierAppreciationParSousServiceTableau", 0); }
  core::TRef<core::IResultat> ModifierAttributFacultatif(core::Cardinal ANumeroService, bool AFacultatif) override { return Noter("ModifierAttributFacultatif", ANumeroService); }
  core::TRef<core::IResultat> ModifierVolumeHoraire(core::Cardinal ANumeroService, core::Cardinal AVolumeHoraire) override { return Noter("ModifierVolumeHoraire", ANumeroService); }
  core::TRef<core::IResultat> ModifierCoefficientGeneral(core::Cardinal ANumeroService, core::Word ACoefficient, core::Cardinal ANumeroPeriodeNotation, mc::TypeChoixNotation AChoixNotation) override { return Noter("ModifierCoefficientGeneral", ANumeroService); }
  core::TRef<core::IResultat> ModifierParametrageParDefautDesNonPersonnalises() override { return Noter("ModifierParametrageParDefautDesNonPersonnalises", 0); }
  core::TRef<core::IResultat> AppliquerParametrageReleveDeLaClasseNumeroAuTableauDeClasses(core::Cardinal ANumeroClasse, const core::TCardinalDynArray& ATableauClasses) override { return Noter("AppliquerParametrageReleveDeLaClasseNumeroAuTableauDeClasses", ANumeroClasse); }
  core::TRef<core::IResultat> ModifierFacultatifTableau(const core::TCardinalDynArray& ATableauServices, bool AFacultatif, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierFacultatifTableau", 0); }
  core::TRef<core::IResultat> ModifierAfficherSurMatiere(core::Cardinal ANumeroService, bool AAfficherSurMatiere) override { return Noter("ModifierAfficherSurMatiere", ANumeroService); }
  core::TRef<core::IResultat> ModifierAfficherSurMatiereTableau(const core::TCardinalDynArray& ATableauServices, bool AAfficherSurMatiere, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierAfficherSurMatiereTableau", 0); }
  core::TRef<core::IResultat> ModifierAfficherSousMatiere(core::Cardinal ANumeroService, bool AAfficherSousMatiere) override { return Noter("ModifierAfficherSousMatiere", ANumeroService); }
  core::TRef<core::IResultat> ModifierAfficherSousMatiereTableau(const core::TCardinalDynArray& ATableauServices, bool AAfficherSousMatiere, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierAfficherSousMatiereTableau", 0); }
  core::TRef<core::IResultat> ModifierAfficherMoyenneSousMatiere(core::Cardinal ANumeroService, bool AAfficherMoyenneSousMatiere) override { return Noter("ModifierAfficherMoyenneSousMatiere", ANumeroService); }
  core::TRef<core::IResultat> ModifierAfficherMoyenneSousMatiereTableau(const core::TCardinalDynArray& ATableauServices, bool AAfficherMoyenneSousMatiere, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierAfficherMoyenneSousMatiereTableau", 0); }
  core::TRef<core::IResultat> ModifierAvecMoyenneMatiere(core::Cardinal ANumeroService, bool AAvecMoyenneMatiere) override { return Noter("ModifierAvecMoyenneMatiere", ANumeroService); }
  core::TRef<core::IResultat> ModifierAvecMoyenneMatiereTableau(const core::TCardinalDynArray& ATableauServices, bool AAvecMoyenneMatiere, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierAvecMoyenneMatiereTableau", 0); }
  core::TRef<core::IResultat> ModifierAfficherProfResponsable(core::Cardinal ANumeroService, bool AAfficherProfResponsable) override { return Noter("ModifierAfficherProfResponsable", ANumeroService); }
  core::TRef<core::IResultat> ModifierAfficherProfResponsableTableau(const core::TCardinalDynArray& ATableauServices, bool AAfficherProfResponsable, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierAfficherProfResponsableTableau", 0); }
  core::TRef<core::IResultat> ModifierAfficherProfSousMatiere(core::Cardinal ANumeroService, bool AAfficherProfSousMatiere) override { return Noter("ModifierAfficherProfSousMatiere", ANumeroService); }
  core::TRef<core::IResultat> ModifierAfficherProfSousMatiereTableau(const core::TCardinalDynArray& ATableauServices, bool AAfficherProfSousMatiere, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierAfficherProfSousMatiereTableau", 0); }
  core::TRef<core::IResultat> ModifierAfficherToutProfSurLigneResponsable(core::Cardinal ANumeroService, bool AAfficherToutProfSurLigneResponsable) override { return Noter("ModifierAfficherToutProfSurLigneResponsable", ANumeroService); }
  core::TRef<core::IResultat> ModifierAfficherToutProfSurLigneResponsableTableau(const core::TCardinalDynArray& ATableauServices, bool AAfficherToutProfSurLigneResponsable, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierAfficherToutProfSurLigneResponsableTableau", 0); }
  core::TRef<core::IResultat> ModifierAfficherMatiereProfSurMemeLigne(core::Cardinal ANumeroService, bool AAfficherMatiereProfSurMemeLigne) override { return Noter("ModifierAfficherMatiereProfSurMemeLigne", ANumeroService); }
  core::TRef<core::IResultat> ModifierAfficherMatiereProfSurMemeLigneTableau(const core::TCardinalDynArray& ATableauServices, bool AAfficherMatiereProfSurMemeLigne, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierAfficherMatiereProfSurMemeLigneTableau", 0); }
  core::TRef<core::IResultat> ModifierAfficherMatiereSousService(core::Cardinal ANumeroService, bool AAfficherMatiereSousService) override { return Noter("ModifierAfficherMatiereSousService", ANumeroService); }
  core::TRef<core::IResultat> ModifierAfficherMatiereSousTableau(const core::TCardinalDynArray& ATableauServices, bool AAfficherMatiereSousService, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierAfficherMatiereSousTableau", 0); }
  core::TRef<core::IResultat> ModifierEstPersonnalise(core::Cardinal ANumeroService, bool AEstPersonnalise) override { return Noter("ModifierEstPersonnalise", ANumeroService); }
  core::TRef<core::IResultat> ModifierEstPersonnaliseTableau(const core::TCardinalDynArray& ATableauServices, bool AEstPersonnalise, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierEstPersonnaliseTableau", 0); }
  core::TRef<core::IResultat> Supprimer(core::Cardinal ANumeroService) override { return Noter("Supprimer", ANumeroService); }
  core::TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray& ATableauServices, objectdb::TypeOptionOperationTableau AOption) override { return Noter("SupprimerTableau", 0); }
  core::TRef<core::IResultat> ModifierCoefficientGeneralTableau(const core::TCardinalDynArray& ATableauServices, core::Word ACoefficient, core::Cardinal ANumeroPeriodeNotation, mc::TypeChoixNotation AChoixNotation, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierCoefficientGeneralTableau", 0); }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceService>(this, AIID, AObjet) || TNoteur::GetInterfacePropre(AIID, AObjet);
  }
};

class TServicePiliersClasseEssai : public TNoteur, public virtual mc::IServiceRelationClassePilierDeCompetence {
 public:
  core::TRef<core::IResultat> CreerSurModele(const mc::TypeRelationClassePilierDeCompetence& ARelationClassePilierDeCompetence, core::Cardinal& ANumeroCree) override { ANumeroCree = NumeroCree; return Noter("CreerSurModele", 0); }
  core::TRef<core::IResultat> Creer(core::Cardinal ANumeroClasse, core::Cardinal ANumeroPilierDeCompetence, core::Cardinal ANumeroPalier, core::Cardinal& ANumeroCree) override { ANumeroCree = NumeroCree; return Noter("Creer", ANumeroClasse); }
  core::TRef<core::IResultat> Supprimer(core::Cardinal ANumeroRelationClassePilierDeCompetence) override { return Noter("Supprimer", ANumeroRelationClassePilierDeCompetence); }
  core::TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray& ATableauRelationsClassePilierDeCompetence, objectdb::TypeOptionOperationTableau AOption) override { return Noter("SupprimerTableau", 0); }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceRelationClassePilierDeCompetence>(this, AIID, AObjet) || TNoteur::GetInterfacePropre(AIID, AObjet);
  }
};

class TServicePiliersEleveEssai : public TNoteur, public virtual mc::IServiceRelationElevePilierDeCompetence {
 public:
  core::TRef<core::IResultat> CreerSurModele(const mc::TypeRelationElevePilierDeCompetence& ARelationElevePilierDeCompetence, core::Cardinal& ANumeroCree) override { ANumeroCree = NumeroCree; return Noter("CreerSurModele", 0); }
  core::TRef<core::IResultat> Creer(core::Cardinal ANumeroEleve, core::Cardinal ANumeroPilierDeCompetence, core::Cardinal ANumeroPalier, core::Cardinal ANumeroService, core::Cardinal& ANumeroCree) override { ANumeroCree = NumeroCree; return Noter("Creer", ANumeroEleve); }
  core::TRef<core::IResultat> AjouteNouvellesRelationsElevePilierLVE(core::Cardinal ANumeroEleve) override { return Noter("AjouteNouvellesRelationsElevePilierLVE", ANumeroEleve); }
  core::TRef<core::IResultat> AjouteNouvellesRelationsElevePilierLVESurChangementStickerLVE(core::Cardinal ANumeroMatiere, bool AAncienneValeurLVE, bool ANouvelleValeurLVE) override { return Noter("AjouteNouvellesRelationsElevePilierLVESurChangementStickerLVE", ANumeroMatiere); }
  core::TRef<core::IResultat> ModifierService(core::Cardinal ANumeroRelationElevePilierDeCompetence, core::Cardinal ANumeroService) override { return Noter("ModifierService", ANumeroRelationElevePilierDeCompetence); }
  core::TRef<core::IResultat> ModifierEvaluation(core::Cardinal ANumeroRelationElevePilierDeCompetence, mc::TypeEvaluationCompetence AEvaluation) override { return Noter("ModifierEvaluation", ANumeroRelationElevePilierDeCompetence); }
  core::TRef<core::IResultat> ModifierObservation(core::Cardinal ANumeroRelationElevePilierDeCompetence, const core::String& AObservation) override { return Noter("ModifierObservation", ANumeroRelationElevePilierDeCompetence); }
  core::TRef<core::IResultat> ModifierEvaluationTableau(const core::TCardinalDynArray& ATableauRelationsElevePilier, mc::TypeEvaluationCompetence AEvaluation, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierEvaluationTableau", 0); }
  core::TRef<core::IResultat> ModifierDate(core::Cardinal ANumeroRelationElevePilierDeCompetence, core::TDateTime ADate) override { return Noter("ModifierDate", ANumeroRelationElevePilierDeCompetence); }
  core::TRef<core::IResultat> ModifierDatePourTableau(const core::TCardinalDynArray& ATableauRelationsElevePilierDeCompetence, core::TDateTime ADate, objectdb::TypeOptionOperationTableau AOption) override { return Noter("ModifierDatePourTableau", 0); }
  core::TRef<core::IResultat> Supprimer(core::Cardinal ANumeroRelationElevePilierDeCompetence) override { return Noter("Supprimer", ANumeroRelationElevePilierDeCompetence); }
  core::TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray& ATableauRelationsElevePilierDeCompetence, objectdb::TypeOptionOperationTableau AOption) override { return Noter("SupprimerTableau", 0); }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<mc::IServiceRelationElevePilierDeCompetence>(this, AIID, AObjet) || TNoteur::GetInterfacePropre(AIID, AObjet);
  }
};
#pragma GCC diagnostic pop

// Memberships with groups: the class and group membership services act on
// the local tables; the teaching and pillar services note their calls.
class AppartenancesEtGroupes : public Appartenances {
 protected:
  void SetUp() override {
    Appartenances::SetUp();
    Groupes = core::CreerRef<essai::TServiceGroupesEssai>(Base->XiRelationGroupeEleve());
    Services = core::CreerRef<TServiceServicesEssai>();
    PiliersClasse = core::CreerRef<TServicePiliersClasseEssai>();
    PiliersEleve = core::CreerRef<TServicePiliersEleveEssai>();
    Proxies.Ajouter<mc::IServiceRelationClasseEleve>(static_cast<core::IInterface*>(Service.Get()));
    Proxies.Ajouter<mc::IServiceRelationGroupeEleve>(static_cast<core::IInterface*>(Groupes.Get()));
    Proxies.Ajouter<mc::IServiceService>(static_cast<core::IInterface*>(Services.Get()));
    Proxies.Ajouter<mc::IServiceRelationClassePilierDeCompetence>(static_cast<core::IInterface*>(PiliersClasse.Get()));
    Proxies.Ajouter<mc::IServiceRelationElevePilierDeCompetence>(static_cast<core::IInterface*>(PiliersEleve.Get()));
    objectdb::TBaseXi::SetListeProxies(*Base, &Proxies.Liste);
    AffecterRangBaseCourante(0);  // the assessment layer's view takes the list
    G = essai::Groupe(*Base, u"Latin");
  }
  Cardinal Membre(Cardinal AEleve, TDateTime ADebut, TDateTime AFin, Cardinal AGroupe = 0) {
    return essai::AppartenanceGroupe(*Base, AGroupe ? AGroupe : G, AEleve, ADebut, AFin);
  }
  std::vector<Rel> RelationsGroupe(Cardinal AEleve) {
    std::vector<Rel> r;
    for (Cardinal n : RelationsGroupeEleveEntreLesDates(AEleve, 0, model::assessment::kDateFinIndefinie)) {
      const auto* x = Base->XiRelationGroupeEleve()->Lire(n);
      r.emplace_back(x->NumeroGroupe, x->DateDebut, x->DateFin);
    }
    return r;
  }
  core::TRef<essai::TServiceGroupesEssai> Groupes;
  core::TRef<TServiceServicesEssai> Services;
  core::TRef<TServicePiliersClasseEssai> PiliersClasse;
  core::TRef<TServicePiliersEleveEssai> PiliersEleve;
  essai::TProxiesEssai Proxies;
  Cardinal G = 0;
};

TEST_F(AppartenancesEtGroupes, TheExitDateEndsTheGroupMembershipsOverTheLastClassMembership) {
  const Cardinal avant = Membre(E, kPremiere, A - 1);         // before the last class membership
  const Cardinal pendant = Membre(E, A + 5, kDerniere);       // during it
  const Cardinal autre = Membre(Eleve(u"B"), A, kDerniere);  // another student
  Appartenance(X, E, kPremiere, A - 1);
  Appartenance(Y, E, A, kDerniere);
  auto e = Base->XiEleve()->Get(E);
  e.DateSortieEtablissement = C;
  Base->XiEleve()->ModifierArticle(E, e);
  AppliquerDateSortieEleve(E);
  EXPECT_EQ(Groupes->Appels, (std::vector<std::string>{"ModifierDateFin " + std::to_string(pendant)}));
  EXPECT_EQ(Base->XiRelationGroupeEleve()->Lire(pendant)->DateFin, C);
  EXPECT_EQ(Base->XiRelationGroupeEleve()->Lire(avant)->DateFin, A - 1);
  EXPECT_EQ(Base->XiRelationGroupeEleve()->Lire(autre)->DateFin, kDerniere);
  EXPECT_EQ(Relations(), (std::vector<Rel>{{X, kPremiere, A - 1}, {Y, A, C}}));
}

TEST_F(AppartenancesEtGroupes, GroupMembershipsAreMergedReadSinceADateAndWalked) {
  const Cardinal h = essai::Groupe(*Base, u"Grec");
  Membre(E, kPremiere, A);
  const Cardinal deux = Membre(E, A + 1, B);
  const Cardinal trois = Membre(E, B + 5, C);  // a gap: kept apart
  const Cardinal autre = Membre(E, A + 1, C, h);
  EXPECT_EQ(RelationsGroupeEleveDepuis(E, G, A + 1), (TCardinalDynArray{deux, trois}));
  EXPECT_EQ(RelationsGroupeEleveDepuis(E, G, C + 1), TCardinalDynArray{});
  EXPECT_EQ(RelationsGroupeEleveEntreLesDates(E, B + 1, B + 2), (TCardinalDynArray{autre}));
  FusionnerRelationsGroupeEleve(E, G);
  EXPECT_EQ(RelationsGroupe(E), (std::vector<Rel>{{G, kPremiere, B}, {G, B + 5, C}, {h, A + 1, C}}));

  Base->XiEleve()->AccederParNumero(E);
  Base->XiGroupe()->AccederParNumero(G);
  std::vector<TDateTime> fins;
  EXPECT_FALSE(ParcourirRelationsDuGroupeCourantDeLEleveCourant([&] {
    fins.push_back(Base->XiRelationGroupeEleve()->ArticleCourant.DateFin);
    return false;
  }));
  EXPECT_EQ(fins, (std::vector<TDateTime>{B, C}));
  Cardinal toutes = 0;
  ParcourirRelationsGroupeEleve([&] { return ++toutes, false; });
  EXPECT_EQ(toutes, 3u);
}

TEST_F(AppartenancesEtGroupes, ARefusedGroupDeletionLeavesBothMemberships) {
  Membre(E, kPremiere, A);
  Membre(E, A + 1, B);
  Groupes->Reponse = TypeReponse::Erreur;
  FusionnerRelationsGroupeEleve(E, G);
  EXPECT_EQ(RelationsGroupe(E), (std::vector<Rel>{{G, kPremiere, A}, {G, A + 1, B}}));
  EXPECT_EQ(Groupes->Appels.size(), 1u) << "no start moved after the refusal";
}

TEST_F(AppartenancesEtGroupes, GroupServicesOfAClassGoWhenTheGroupHasNoStudentOfItLeft) {
  const Cardinal f = Eleve(u"F");
  const Cardinal h = essai::Groupe(*Base, u"Grec");
  Appartenance(Y, E, kPremiere, kDerniere);  // E has left X
  Appartenance(X, f, kPremiere, kDerniere);
  Membre(E, kPremiere, kDerniere);
  Membre(E, kPremiere, kDerniere, h);
  Membre(f, kPremiere, kDerniere, h);  // h keeps a student of X
  const auto service = [&](Cardinal AClasse, Cardinal AGroupe) {
    return Ligne(Base->XiService(), [&](model::assessment::TypeService& s) {
      s.GenreService = model::assessment::TypeGenreService::GS_Matiere;
      s.NumeroClasse = AClasse;
      s.NumeroGroupe = AGroupe;
    });
  };
  const Cardinal gx = service(X, G);
  service(Y, G);
  service(X, h);
  service(0, G);
  SupprimerServicesDeGroupeSansEleveDeLaClasse(X, E);
  EXPECT_EQ(Services->Appels, (std::vector<std::string>{"Supprimer " + std::to_string(gx)}));
  Services->Appels.clear();
  SupprimerServicesDeGroupeSansEleveDeLaClasse(0, E);
  SupprimerServicesDeGroupeSansEleveDeLaClasse(X, 0);
  EXPECT_TRUE(Services->Appels.empty());
}

TEST_F(AppartenancesEtGroupes, AClassChangeMovesCreatesOrDeletesTheGroupsPartServices) {
  const auto service = [&](Cardinal AClasse, Cardinal AGroupe) {
    return Ligne(Base->XiService(), [&](model::assessment::TypeService& s) {
      s.GenreService = model::assessment::TypeGenreService::GS_Matiere;
      s.NumeroClasse = AClasse;
      s.NumeroGroupe = AGroupe;
      s.IdentServicePere = s.Ident;
    });
  };
  const Cardinal Z = Classe(u"6C");
  // X left without a student of G, Y joined: G's part of X moves to Y.
  Appartenance(X, E, kPremiere, kDerniere);
  Membre(E, kPremiere, kDerniere);
  const Cardinal pxG = service(X, G);
  service(0, G);
  AffecterClasseEleve(E, Y, kPremiere, kDerniere);
  EXPECT_EQ(Services->Appels, (std::vector<std::string>{"Modifier " + std::to_string(pxG)}));

  // Z left for no class: H's part of Z goes.
  Services->Appels.clear();
  const Cardinal f = Eleve(u"F"), H = essai::Groupe(*Base, u"Grec");
  Appartenance(Z, f, kPremiere, kDerniere);
  Membre(f, kPremiere, kDerniere, H);
  const Cardinal pzH = service(Z, H);
  service(0, H);
  AffecterClasseEleve(f, 0, kPremiere, kDerniere);
  EXPECT_EQ(Services->Appels, (std::vector<std::string>{"Supprimer " + std::to_string(pzH)}));

  // X keeps a student of K, Y is joined: K's group service gets a part of Y,
  // its part of X stays.
  Services->Appels.clear();
  const Cardinal k = Eleve(u"K"), m = Eleve(u"M"), K = essai::Groupe(*Base, u"Chant");
  for (Cardinal e : {k, m}) {
    Appartenance(X, e, kPremiere, kDerniere);
    Membre(e, kPremiere, kDerniere, K);
  }
  service(X, K);
  service(0, K);
  AffecterClasseEleve(k, Y, A, B);
  EXPECT_EQ(Services->Appels, (std::vector<std::string>{"Creer 0"}));
}

TEST_F(AppartenancesEtGroupes, CurrentStudentInTheCurrentClass) {
  const Cardinal r1 = Appartenance(X, E, kPremiere - 40, kPremiere - 1);  // before the year
  Appartenance(Y, E, kPremiere, A);
  const Cardinal r3 = Appartenance(X, E, A + 1, B);
  const Cardinal r4 = Appartenance(X, E, B + 1 + 10, C);
  Base->XiEleve()->AccederParNumero(E);
  Base->XiClasse()->AccederParNumero(X);
  ASSERT_TRUE(NumeroRelationClasseEleveCourante());
  EXPECT_EQ(Base->XiRelationClasseEleve()->NumArticleCourant, r4);
  std::vector<Cardinal> vues;
  const auto noter = [&] {
    vues.push_back(Base->XiRelationClasseEleve()->NumArticleCourant);
    return false;
  };
  Base->XiRelationClasseEleve()->AccederParNumero(r1);
  EXPECT_FALSE(ParcourirRelationsClasseEleveCourantDansClasseCourante(noter, kPremiere - 50, B));
  EXPECT_EQ(vues, (std::vector<Cardinal>{r1, r3}));
  EXPECT_EQ(Base->XiRelationClasseEleve()->NumArticleCourant, r1) << "cursor restored";
  EXPECT_TRUE(EleveCourantEstDansClasseCouranteSurLAnnee()) << "X ends last in the year";
  Base->XiClasse()->AccederParNumero(Y);
  EXPECT_FALSE(EleveCourantEstDansClasseCouranteSurLAnnee());
  EXPECT_TRUE(TRelationClasseEleve::LEleveNumeroEstDansLaClasseEntreLesDates(E, Y, A, A));
  EXPECT_FALSE(TRelationClasseEleve::LEleveNumeroEstDansLaClasseEntreLesDates(E, Y, A + 1, B));
  Base->XiEleve()->AccederParNumero(Eleve(u"SANS"));
  EXPECT_FALSE(NumeroRelationClasseEleveCourante());
}

TEST_F(AppartenancesEtGroupes, CountsAndIndexArraysOfClassesAndGroups) {
  const Cardinal f = Eleve(u"F"), h = Eleve(u"H");
  Appartenance(X, E, kPremiere, A);
  Appartenance(X, E, A + 1, kDerniere);  // twice in X: counted once
  Appartenance(X, f, kPremiere, A);
  Appartenance(Y, h, kPremiere, kDerniere);
  Appartenance(Y, E, B, B);
  Membre(E, kPremiere, kDerniere);
  Membre(h, B, kDerniere);
  const struct {
    TDateTime Debut, Fin;
    Cardinal DansX, DansG;
  } cas[] = {{kPremiere, kDerniere, 2, 2}, {A + 1, kDerniere, 1, 2}, {kPremiere, A - 1, 2, 1}, {kDerniere + 1, kDerniere + 5, 0, 0}};
  for (const auto& c : cas) {
    EXPECT_EQ(NombreElevesClasseEntreLesDates(X, c.Debut, c.Fin), c.DansX) << c.Debut;
    Base->XiGroupe()->AccederParNumero(G);
    EXPECT_EQ(NombreElevesGroupeCourantEntreLesDates(c.Debut, c.Fin), c.DansG) << c.Debut;
  }
  Base->XiClasse()->AccederParNumero(Y);
  EXPECT_EQ(NombreElevesClasseCouranteEntreLesDates(kPremiere, kDerniere), 2u);
  EXPECT_EQ(NombreElevesClasseEntreLesDates(0, kPremiere, kDerniere), 0u);
  EXPECT_EQ(Base->XiClasse()->NumArticleCourant, Y);
  Base->XiEleve()->AccederParNumero(E);
  EXPECT_EQ(NombreClassesEleveCourantEntreLesDates(kPremiere, kDerniere), 2u);
  EXPECT_EQ(NombreClassesEleveCourantEntreLesDates(C, C), 1u);

  AjouterClassesEleveCourantEntreLesDates(nullptr, kPremiere, kDerniere);  // not allocated: nothing
  core::TTableauIndices classes;
  classes.AjouterUnIndice(77);
  AjouterClassesEleveCourantEntreLesDates(&classes, kPremiere, kDerniere);
  EXPECT_EQ(classes.NombreElements(), 3);
  EXPECT_TRUE(classes.TrouverIndice(X) && classes.TrouverIndice(Y) && classes.TrouverIndice(77));
  std::unique_ptr<core::TTableauIndices> eleves;
  Base->XiGroupe()->AccederParNumero(G);
  AjouterElevesGroupeCourantEntreLesDates(eleves, kPremiere, A);
  ASSERT_TRUE(eleves) << "allocated";
  EXPECT_EQ(eleves->NombreElements(), 1);
  AjouterElevesGroupeCourantEntreLesDates(eleves, kPremiere, kDerniere);
  EXPECT_EQ(eleves->NombreElements(), 2);
  Cardinal toutes = 0;
  ParcourirRelationsClasseEleve([&] { return ++toutes, false; });
  EXPECT_EQ(toutes, 5u);
}

TEST_F(AppartenancesEtGroupes, CompetencePillarWrappers) {
  const Cardinal pc = Ligne(Base->XiRelationClassePilierDeCompetence(), [](auto&) {});
  const Cardinal pe = Ligne(Base->XiRelationElevePilierDeCompetence(), [](auto&) {});
  PiliersClasse->NumeroCree = pc;
  PiliersEleve->NumeroCree = pe;
  for (const auto& r : business::assessment::essai::kReponses) {
    PiliersClasse->Reponse = PiliersEleve->Reponse = r.Reponse;
    Base->XiRelationClassePilierDeCompetence()->AccederParNumero(0);
    EXPECT_EQ(CreerRelationClassePilierDeCompetence(X, 3, 4), r.Attendu);
    EXPECT_EQ(Base->XiRelationClassePilierDeCompetence()->NumArticleCourant, r.Attendu ? pc : 0u);
    EXPECT_EQ(CreerRelationElevePilierDeCompetence(E, 3, 4, 9), r.Attendu);
    EXPECT_EQ(ModifierEvaluationRelationElevePilierDeCompetence(pe, static_cast<mc::TypeEvaluationCompetence>(2)),
              r.Attendu);
    EXPECT_EQ(SupprimerTableauRelationsElevePilierDeCompetence({pe}), r.Attendu);
  }
  PiliersEleve->Appels.clear();
  EXPECT_TRUE(SupprimerTableauRelationsElevePilierDeCompetence({}));
  EXPECT_TRUE(PiliersEleve->Appels.empty()) << "an empty array calls nothing";
  EXPECT_EQ(PiliersClasse->Appels.front(), "Creer " + std::to_string(X));
}

TEST_F(AppartenancesEtGroupes, TheLastClassBeforeAndAfterComesFromTheStudentQueries) {
  std::vector<TypeSuiteAffectation> piliers;
  InstallerSuitePiliersAffectation([&](const TypeSuiteAffectation& s) { piliers.push_back(s); });
  Appartenance(X, E, kPremiere, kDerniere);
  AffecterClasseEleve(E, 0, kPremiere, kDerniere);
  InstallerSuitePiliersAffectation({});
  ASSERT_EQ(piliers.size(), 1u);
  EXPECT_EQ(piliers[0].DerniereClasseAvant, X);
  EXPECT_EQ(piliers[0].DerniereClasseApres, 0u) << "out of every class";
}

}  // namespace
}  // namespace business::people::vlq_relation_classe_eleve_test

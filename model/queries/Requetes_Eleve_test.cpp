#include "model/queries/Requetes_Eleve.h"

#include <gtest/gtest.h>

#include "model/queries/EssaiRequetes_test.h"
#include "model/queries/Requetes_CalculMoyenne.h"
#include "model/queries/Requetes_Groupe.h"
#include "model/queries/Requetes_ServiceNotation.h"

namespace model::queries::requetes_eleve_test {
namespace {

using core::String;
using essai::D;
using essai::TBaseRequetes;
using model::params::TypeGenreNotation;
using V = TCardinalDynArray;
namespace ma = model::assessment;
namespace s = model::shared;

constexpr TDateTime kSansFin = ma::kDateFinIndefinie;

// The school year 2010-2011; the queries of the product base over it.
class Membres : public ::testing::Test {
 protected:
  Membres()
      : Eleves(&Base.Annee, Base.Eleves, Base.Classes, Base.Groupes, Base.RelationsClasseEleve,
               Base.RelationsGroupeEleve),
        Services(nullptr, Base.Classes, Base.Groupes, Base.Devoirs, Base.Services, Base.Periodes,
                 Base.RelationsDevoirService, &Eleves, &Base.Annee, Base.Matieres, Base.RelationsClasseEleve,
                 Base.ElevesService, Base.PeriodesService, nullptr),
        Groupes(&Base.Annee, Base.Classes, Base.Groupes, Base.RelationsClasseEleve, Base.RelationsGroupeEleve,
                Base.Services, &Services, Base.Cours, Base.CoursProfesseurs) {
    Base.Annee.SetPremiereEtDerniereDate(D(2010, 9, 1), D(2011, 7, 5), true);
  }

  TBaseRequetes Base;
  TRequetesEleve Eleves;
  TRequetesServiceNotation Services;
  TRequetesGroupe Groupes;
};

// A in class A from 1 September to 15 January, in B from 16 January.
class ChangementDeClasse : public Membres {
 protected:
  ChangementDeClasse() {
    A = Base.Classe(u"A");
    B = Base.Classe(u"B");
    Eleve = Base.Eleve(u"Martin");
    Base.DansLaClasse(Eleve, A, D(2010, 9, 1), D(2011, 1, 15));
    Base.DansLaClasse(Eleve, B, D(2011, 1, 16), kSansFin);
  }
  Cardinal A = 0, B = 0, Eleve = 0;
};

TEST_F(ChangementDeClasse, ClassesOverTheYearAtADateAndOverARange) {
  EXPECT_EQ(Eleves.ListeDesClassesDeLEleveNumero(Eleve), (V{A, B}));
  EXPECT_EQ(Eleves.NumeroDerniereClasseDeLEleveNumero(Eleve), B);
  EXPECT_EQ(Eleves.NumeroPremiereClasseDeLEleveNumero(Eleve), A);
  EXPECT_EQ(Eleves.NumeroClasseDeLEleveNumeroALaDate(Eleve, D(2011, 1, 10)), A);
  EXPECT_EQ(Eleves.NumeroClasseDeLEleveNumeroALaDate(Eleve, D(2011, 1, 16)), B);
  EXPECT_EQ(Eleves.ListeDesClassesDeLEleveNumero(Eleve, D(2011, 2, 1), D(2011, 3, 1)), V{B});
  EXPECT_EQ(Eleves.ListeDesElevesDeLaClasseNumero(A), V{Eleve});
  EXPECT_EQ(Eleves.ListeDesElevesDeLaClasseNumero(A, D(2011, 2, 1), D(2011, 3, 1)), V{});
  EXPECT_EQ(Eleves.ListeDesElevesDontLaDerniereClasseEst(A), V{});
  EXPECT_EQ(Eleves.ListeDesElevesDontLaDerniereClasseEst(B), V{Eleve});
  EXPECT_EQ(Eleves.NumeroDerniereClasseDeLEleveNumero(999), 0u);
}

TEST_F(ChangementDeClasse, BackInTheFirstClassListsItTwice) {
  // B ends on 31 March; A again from 1 April.
  ma::TypeRelationClasseEleve r = Base.RelationsClasseEleve->Get(
      Base.RelationsClasseEleve->NumeroArticleDeClasseDateFinEtEleve(B, kSansFin, Eleve));
  const Cardinal n = Base.RelationsClasseEleve->NumeroArticleDeClasseDateFinEtEleve(B, kSansFin, Eleve);
  r.DateFin = D(2011, 3, 31);
  Base.RelationsClasseEleve->ModifierCS(n, r);
  Base.DansLaClasse(Eleve, A, D(2011, 4, 1), kSansFin);
  EXPECT_EQ(Eleves.ListeDesClassesDeLEleveNumero(Eleve), (V{A, B, A}));
  EXPECT_EQ(Eleves.NumeroDerniereClasseDeLEleveNumero(Eleve), A);
  EXPECT_EQ(Eleves.ListeDesElevesDeLaClasseNumero(A), V{Eleve}) << "a student once";
  EXPECT_EQ(Eleves.ListeDesElevesDontLaDerniereClasseEst(A), V{Eleve});
}

TEST_F(ChangementDeClasse, BoundsAreIncludedAndGapsHaveNoClass) {
  // A row ending on the range's first day, or starting on its last, counts.
  EXPECT_EQ(Eleves.ListeDesClassesDeLEleveNumero(Eleve, D(2011, 1, 15), D(2011, 1, 15)), V{A});
  EXPECT_EQ(Eleves.ListeDesClassesDeLEleveNumero(Eleve, D(2011, 1, 10), D(2011, 1, 16)), (V{A, B}));
  EXPECT_TRUE(Eleves.LEleveNumeroEstDansLaClasseNumeroALaDate(Eleve, B, D(2011, 1, 16)));
  EXPECT_FALSE(Eleves.LEleveNumeroEstDansLaClasseNumeroALaDate(Eleve, B, D(2011, 1, 15)));
  const Cardinal autre = Base.Eleve(u"Durand");
  Base.DansLaClasse(autre, A, D(2010, 9, 1), D(2010, 12, 31));
  Base.DansLaClasse(autre, B, D(2011, 2, 1), kSansFin);
  EXPECT_EQ(Eleves.NumeroClasseDeLEleveNumeroALaDate(autre, D(2011, 1, 10)), 0u) << "between two memberships";
  EXPECT_EQ(Eleves.ListeDesElevesDeLaClasseNumero(B), (V{Eleve, autre}));
  EXPECT_EQ(Eleves.NombreDElevesDeLaClasseNumero(B, D(2011, 1, 20), D(2011, 1, 25)), 1);
}

TEST_F(ChangementDeClasse, GroupMembershipAndPresenceDates) {
  const Cardinal g = Base.Groupe(u"G");
  const Cardinal premier = Base.DansLeGroupe(Eleve, g, D(2010, 9, 1), D(2010, 11, 30));
  const Cardinal second = Base.DansLeGroupe(Eleve, g, D(2010, 12, 1), D(2011, 3, 31));
  EXPECT_EQ(Eleves.ListeDesGroupesDeLEleveNumero(Eleve, false), V{g});
  EXPECT_EQ(Eleves.ListeDesGroupesDeLEleveNumero(Eleve, true), (V{g, g}));
  EXPECT_TRUE(Eleves.LEleveNumeroEstDansLeGroupeNumero(Eleve, g, D(2011, 3, 31)));
  EXPECT_FALSE(Eleves.LEleveNumeroEstDansLeGroupeNumero(Eleve, g, D(2011, 4, 1)));
  EXPECT_EQ(Eleves.NumeroDerniereRelationGroupeEleveDEleveNumeroEtGroupeNumeroEntreLesDates(
                Eleve, g, D(2010, 10, 1), D(2011, 1, 1)),
            second);
  EXPECT_EQ(Eleves.NumeroDerniereRelationGroupeEleveDEleveNumeroEtGroupeNumeroEntreLesDates(
                Eleve, g, D(2010, 10, 1), D(2010, 10, 2)),
            premier);
  TDateTime entree = 1, sortie = 1;
  EXPECT_TRUE(Eleves.DatesPresenceEleveNumeroDansGroupeNumeroEntreLesDates(Eleve, g, D(2010, 9, 1), D(2011, 7, 5),
                                                                           entree, sortie));
  EXPECT_EQ(entree, D(2010, 12, 1));
  EXPECT_EQ(sortie, D(2011, 3, 31));
  EXPECT_FALSE(Eleves.DatesPresenceEleveNumeroDansGroupeNumeroEntreLesDates(Eleve, g, D(2011, 4, 1), D(2011, 7, 5),
                                                                            entree, sortie));
  EXPECT_EQ(entree, 0);
  // In the group while in the class: in A till 15 January, in the group till 31 March.
  EXPECT_EQ(Eleves.ListeDesElevesDeLaClasseNumeroEtLeGroupeNumero(A, g), V{Eleve});
  EXPECT_EQ(Eleves.ListeDesElevesDeLaClasseNumeroEtLeGroupeNumero(B, g, D(2011, 4, 1), D(2011, 7, 5)), V{});
  EXPECT_EQ(Groupes.NumerosClassesDuGroupeNumero(g), (V{A, B}));
  EXPECT_EQ(Groupes.NumerosClassesDuGroupeNumero(g, D(2010, 9, 1), D(2010, 12, 31)), V{A});
  EXPECT_EQ(Groupes.NumerosGroupesDeClasseNumero(B), V{g});
  EXPECT_TRUE(Groupes.EstUnGroupeDeLaClasse(g, B));
  EXPECT_FALSE(Groupes.EstUnGroupeDeLaClasse(0, B));
  EXPECT_FALSE(Groupes.EstUnGroupeDeLaClasse(g, 0));
}

TEST_F(ChangementDeClasse, WhetherAClassOrItsGroupHasStudentsAgreesWithTheirCounts) {
  // A second student, later in A, in the group only from 1 December: the
  // first member found must not hide a later row that matches.
  const Cardinal g = Base.Groupe(u"G");
  const Cardinal autre = Base.Eleve(u"Durand");
  Base.DansLaClasse(autre, A, D(2010, 11, 1), D(2011, 6, 30));
  Base.DansLeGroupe(autre, g, D(2010, 12, 1), D(2011, 6, 30));
  Base.DansLeGroupe(Eleve, g, D(2010, 9, 1), D(2010, 10, 31));
  struct Cas {
    Cardinal Classe;
    TDateTime Debut, Fin;
  };
  const Cas cas[] = {{A, D(2010, 9, 15), D(2010, 9, 15)},  {A, D(2010, 11, 15), D(2010, 11, 15)},
                     {A, D(2011, 1, 15), D(2011, 1, 15)},  {A, D(2011, 1, 16), D(2011, 1, 16)},
                     {A, D(2011, 7, 1), D(2011, 7, 1)},    {B, D(2011, 1, 15), D(2011, 1, 15)},
                     {B, D(2011, 1, 16), D(2011, 7, 5)},   {A, D(2010, 11, 5), D(2010, 11, 20)},
                     {999, D(2010, 9, 1), D(2011, 7, 5)},  {0, D(2010, 9, 1), D(2011, 7, 5)}};
  int avecEleves = 0, avecGroupe = 0;
  for (const Cas& c : cas) {
    const bool classe = Eleves.LaClasseNumeroADesElevesEntreLesDates(c.Classe, c.Debut, c.Fin);
    const bool groupe = Eleves.LaClasseNumeroEtLeGroupeNumeroOntDesElevesEntreLesDates(c.Classe, g, c.Debut, c.Fin);
    EXPECT_EQ(classe, Eleves.NombreDElevesDeLaClasseNumero(c.Classe, c.Debut, c.Fin) > 0) << c.Classe << " " << c.Debut;
    EXPECT_EQ(groupe, Eleves.NombreDElevesDeLaClasseNumeroEtLeGroupeNumero(c.Classe, g, c.Debut, c.Fin) > 0)
        << c.Classe << " " << c.Debut;
    avecEleves += classe;
    avecGroupe += groupe;
  }
  // Both answers occur, so the agreement is not between two constant falses.
  EXPECT_EQ(avecEleves, 6);
  EXPECT_EQ(avecGroupe, 3);
}

TEST_F(Membres, ComputedGradingRhythmOfAGroup) {
  auto classe = [&](const String& ANom, TypeGenreNotation AGenre) {
    const Cardinal c = Base.Classe(ANom);
    ma::TypeClasse r = Base.Classes->Get(c);
    r.GenreNotation = AGenre;
    Base.Classes->ModifierCS(c, r);
    return c;
  };
  const Cardinal g = Base.Groupe(u"G"), vide = Base.Groupe(u"Empty");
  int n = 0;
  auto inscrire = [&](Cardinal AClasse) {
    const Cardinal e = Base.Eleve(u"E" + String(1, char16_t(u'A' + n++)));
    Base.DansLaClasse(e, AClasse, D(2010, 9, 1), kSansFin);
    Base.DansLeGroupe(e, g, D(2010, 9, 1), kSansFin);
  };
  inscrire(classe(u"T1", TypeGenreNotation::Trimestrielle));
  inscrire(classe(u"T2", TypeGenreNotation::Trimestrielle));
  EXPECT_EQ(Groupes.GenreNotationCalculee(g), TypeGenreNotation::Trimestrielle);
  inscrire(classe(u"S1", TypeGenreNotation::Semestrielle));
  EXPECT_EQ(Groupes.GenreNotationCalculee(g), TypeGenreNotation::Multiple);
  EXPECT_EQ(Groupes.GenreNotationCalculee(vide), TypeGenreNotation::Aucun);
}

// The group's rhythms, kept up to date as rows come, go, move and roll
// back, against the same answer worked out from the crossing of its
// members with their classes.
TEST_F(Membres, GradingRhythmsFollowEveryMembershipChangeAndRollback) {
  using G = TypeGenreNotation;
  const G genres[] = {G::Trimestrielle, G::Trimestrielle, G::Semestrielle, G::Annuelle, G::Multiple};
  V classes, groupes, eleves;
  for (int i = 0; i < 5; ++i) {
    const Cardinal c = Base.Classe(u"C" + String(1, char16_t(u'0' + i)));
    ma::TypeClasse r = Base.Classes->Get(c);
    r.GenreNotation = genres[i];
    Base.Classes->ModifierCS(c, r);
    classes.push_back(c);
  }
  for (int i = 0; i < 3; ++i) groupes.push_back(Base.Groupe(u"G" + String(1, char16_t(u'0' + i))));
  for (int i = 0; i < 6; ++i) eleves.push_back(Base.Eleve(u"E" + String(1, char16_t(u'0' + i))));
  const TDateTime debut = D(2010, 9, 1);
  auto masque = [](const TypeEnsembleGenreNotation& AEnsemble) {
    int m = 0;
    for (int g = 0; g <= 4; ++g) m |= AEnsemble.Contient(static_cast<G>(g)) ? 1 << g : 0;
    return m;
  };
  const std::pair<TDateTime, TDateTime> plages[] = {
      {debut, debut + 307}, {debut, debut + 60}, {debut + 100, debut + 100}, {debut + 150, debut + 400}};
  int avecClasses = 0, multiples = 0;
  // Every group over every range, as the uncached crossing gives it.
  auto verifier = [&](int AEtape) {
    for (const Cardinal g : groupes)
      for (const auto& [d, f] : plages) {
        TypeEnsembleGenreNotation attendu;
        for (const Cardinal c : Groupes.NumerosClassesDuGroupeNumero(g, d, f))
          attendu.Inclure(Base.Classes->GetGenreNotation(c));
        ASSERT_EQ(masque(Groupes.EnsembleGenreNotationDuGroupe(g, d, f)), masque(attendu)) << AEtape << " " << g;
        const G calcule = Groupes.GenreNotationCalculee(g, d, f);
        const int m = masque(attendu);
        ASSERT_EQ(calcule, m == 0                                          ? G::Aucun
                           : (m & (m - 1)) != 0 || attendu.Contient(G::Multiple) ? G::Multiple
                                                                                : static_cast<G>(__builtin_ctz(m)))
            << AEtape << " " << g;
        avecClasses += m != 0;
        multiples += calcule == G::Multiple;
      }
  };
  uint32_t graine = 12345;
  auto tirer = [&](uint32_t AN) {
    graine = graine * 1103515245u + 12345u;
    return (graine >> 8) % AN;
  };
  auto ligneAuHasard = [&](auto& ATable) -> Cardinal {
    V lignes;
    for (const Cardinal n : ATable) lignes.push_back(n);
    return lignes.empty() ? 0 : lignes[tirer(static_cast<uint32_t>(lignes.size()))];
  };
  // One change: a new row, a deletion, a move to another class or group or
  // student, or new dates, in either table.
  auto changer = [&] {
    const TDateTime d = debut + tirer(300), f = d + tirer(120);
    const Cardinal e = eleves[tirer(6)], c = classes[tirer(5)], g = groupes[tirer(3)];
    const bool duGroupe = tirer(2) == 0;
    switch (tirer(5)) {
      case 0:
      case 1:
        duGroupe ? Base.DansLeGroupe(e, g, d, f) : Base.DansLaClasse(e, c, d, f);
        break;
      case 2:
        if (const Cardinal n = duGroupe ? ligneAuHasard(*Base.RelationsGroupeEleve) : ligneAuHasard(*Base.RelationsClasseEleve))
          duGroupe ? Base.RelationsGroupeEleve->DetruireCS(n) : Base.RelationsClasseEleve->DetruireCS(n);
        break;
      default:
        if (duGroupe) {
          if (const Cardinal n = ligneAuHasard(*Base.RelationsGroupeEleve)) {
            ma::TypeRelationGroupeEleve r = Base.RelationsGroupeEleve->Get(n);
            if (tirer(2) == 0) r.NumeroGroupe = g, r.NumeroEleve = e;
            else r.DateDebut = d, r.DateFin = f;
            Base.RelationsGroupeEleve->ModifierCS(n, r);
          }
        } else if (const Cardinal n = ligneAuHasard(*Base.RelationsClasseEleve)) {
          ma::TypeRelationClasseEleve r = Base.RelationsClasseEleve->Get(n);
          if (tirer(2) == 0) r.NumeroClasse = c, r.NumeroEleve = e;
          else r.DateDebut = d, r.DateFin = f;
          Base.RelationsClasseEleve->ModifierCS(n, r);
        }
    }
  };
  auto etat = [&] {
    std::vector<int> r;
    for (const Cardinal g : groupes)
      for (const auto& [d, f] : plages) r.push_back(masque(Groupes.EnsembleGenreNotationDuGroupe(g, d, f)));
    return r;
  };
  for (int etape = 0; etape < 300; ++etape) {
    try {
      changer();
    } catch (const std::exception&) {
      // A change a unique index refuses leaves the rows as they were.
    }
    verifier(etape);
    if (etape % 50 == 49) {
      const std::vector<int> avant = etat();
      Base.RelationsGroupeEleve->InitTransaction();
      Base.RelationsClasseEleve->InitTransaction();
      for (int i = 0; i < 10; ++i) {
        try {
          changer();
        } catch (const std::exception&) {
        }
        verifier(etape);
      }
      Base.RelationsClasseEleve->Rollback();
      Base.RelationsGroupeEleve->Rollback();
      EXPECT_EQ(etat(), avant) << etape;
      verifier(etape);
    }
  }
  // Groups with classes and mixed rhythms were met, not only empty groups.
  EXPECT_GT(avecClasses, 0);
  EXPECT_GT(multiples, 0);
}

TEST_F(Membres, AStudentFollowsHisClassServicesAndOnlyThePartsOfHisGroups) {
  const Cardinal t1 = Base.Professeur(u"T1"), t2 = Base.Professeur(u"T2");
  const Cardinal a = Base.Classe(u"A"), b = Base.Classe(u"B"), g = Base.Groupe(u"G");
  const Cardinal maths = Base.Matiere(u"MATHS"), anglais = Base.Matiere(u"ANG");
  const Cardinal mathsA = Base.Service(maths, t1, a), mathsB = Base.Service(maths, t1, b);
  const Cardinal anglaisG = Base.Service(anglais, t2, 0, g);
  const Cardinal anglaisGA = Base.Service(anglais, t2, a, g, anglaisG);
  const Cardinal anglaisGB = Base.Service(anglais, t2, b, g, anglaisG);
  const Cardinal e = Base.Eleve(u"Martin");
  Base.DansLaClasse(e, a, D(2010, 9, 1), D(2011, 1, 15));
  Base.DansLaClasse(e, b, D(2011, 1, 16), kSansFin);
  Base.DansLeGroupe(e, g, D(2010, 9, 1), kSansFin);
  EXPECT_EQ(Services.NumerosServicesDEleve(e, D(2010, 9, 1), D(2011, 7, 5), true),
            (V{mathsA, anglaisGA, mathsB, anglaisGB}));
  EXPECT_EQ(Services.NumerosServicesDEleve(e, D(2011, 2, 1), D(2011, 7, 5), false), (V{mathsB, anglaisGB}));
  EXPECT_TRUE(Services.LEleveEstDansLeServiceEntreLesDates(e, anglaisGA, 0, D(2010, 10, 1), D(2010, 10, 1)));
  EXPECT_FALSE(Services.LEleveEstDansLeServiceALaDate(e, anglaisGA, 0, D(2011, 2, 1)));
  EXPECT_TRUE(Services.LEleveEstDansLeServiceALaDate(e, anglaisG, 0, D(2011, 2, 1))) << "through its part of B";
  EXPECT_FALSE(Services.LEleveEstDansLeServiceALaDate(e, 999, 0, D(2011, 2, 1)));
  EXPECT_TRUE(Services.LeProfesseurEnseigneALEleve(t2, e));
  EXPECT_FALSE(Services.LeProfesseurEnseigneALEleve(Base.Professeur(u"T3"), e));
  EXPECT_EQ(Groupes.EquipePedagogiqueDuGroupe(g), V{t2});
  EXPECT_EQ(Groupes.EquipePedagogiqueDuGroupe(0), V{});
}

TEST_F(Membres, CoTaughtServiceTeachers) {
  const Cardinal t1 = Base.Professeur(u"T1"), t2 = Base.Professeur(u"T2");
  const Cardinal a = Base.Classe(u"A");
  const Cardinal service = Base.Service(Base.Matiere(u"SVT"), t1, a, 0, 0, true);
  Base.SousService(service, t1, u"Lab");
  Base.SousService(service, t2, u"Field");
  EXPECT_EQ(Services.NumerosProfesseurDeService(service, true), (V{t1, t2}));
  EXPECT_EQ(Services.NumerosProfesseurDeService(service, false), V{t2});
  EXPECT_TRUE(Services.EstServiceDeProfesseur(service, t2));
  EXPECT_EQ(Services.NumerosProfesseurDeService(999, true), V{});
  const Cardinal seul = Base.Service(Base.Matiere(u"HIST"), t2, a);
  Base.SousService(seul, t1, u"Geo");
  EXPECT_EQ(Services.NumerosProfesseurDeService(seul, true), V{t2}) << "not co-taught: the responsible teacher only";
}

TEST_F(Membres, BonusCoefficientsAndActivePeriods) {
  const Cardinal t = Base.Professeur(u"T"), a = Base.Classe(u"A"), e = Base.Eleve(u"E");
  const Cardinal service = Base.Service(Base.Matiere(u"MATHS"), t, a);
  const Cardinal p1 = Base.Periode(u"P1"), p2 = Base.Periode(u"P2");
  Base.Periodes->AjouterOfficielles(p1);
  Base.Periodes->AjouterOfficielles(p2);
  const Cardinal ligne1 = Base.PeriodeDuService(p1, service, false, false);
  Base.PeriodeDuService(p2, service, false, true);
  auto bonus = [&](Cardinal ALigne, core::Word AValeur) {
    ma::TypeRelationEleveService r;
    r.NumeroEleve = e;
    r.NumeroRelationPeriodeNotationService = ALigne;
    r.Bonus = AValeur;
    essai::Creer(*Base.ElevesService, r);
  };
  bonus(ligne1, 128);
  EXPECT_EQ(Services.BonusPourEleveEtService(e, service, 0, true), 0) << "period 0";
  EXPECT_EQ(Services.BonusPourEleveEtService(e, service, p1, false), 0) << "bonus off on the period";
  EXPECT_EQ(Services.BonusPourEleveEtService(e, service, p1, true), 128);
  EXPECT_EQ(Services.BonusPourEleveEtService(e, service, p2, false), 0) << "no row of the student";

  TypePeriodeNotationCalcul calcul;
  calcul.ChoixNotation = TypeChoixNotation::TousLesDevoirs;
  calcul.NumeroPeriodeNotation = p1;
  EXPECT_EQ(Services.CoefficientDuService(calcul, service), 256);
  calcul.ChoixNotation = TypeChoixNotation::AnneeComplete;
  EXPECT_FALSE(Services.LaPeriodeNotationActiveEstActivePourLeServiceNumero(service, calcul))
      << "every official period inactive";
  calcul.ChoixNotation = TypeChoixNotation::EntreDates;
  EXPECT_TRUE(Services.LaPeriodeNotationActiveEstActivePourLeServiceNumero(service, calcul));
  calcul.ChoixNotation = TypeChoixNotation::ParPeriode;
  EXPECT_FALSE(Services.LaPeriodeNotationActiveEstActivePourLeServiceNumero(service, calcul));
  EXPECT_FALSE(Services.LaPeriodeNotationNumeroEstActivePourLeServiceNumero(p1, service));
  EXPECT_TRUE(Services.LaPeriodeNotationNumeroEstActivePourLeServiceNumero(0, service));
  EXPECT_FALSE(Services.LaPeriodeNotationNumeroEstActivePourLeServiceNumero(Base.Periode(u"P3"), service))
      << "no row: not active";
  calcul.ChoixNotation = TypeChoixNotation::ParPeriode;
  EXPECT_EQ(Services.CoefficientDuService(calcul, service), 256) << "the new row's coefficient";
  EXPECT_EQ(Services.ArrondiMoyenneEleveDuService(calcul, service), TypeArrondi::PasDArrondi);
}

TEST_F(Membres, AnAssignmentTakesTheServiceRowOfTheStudentsClassAtItsDate) {
  const Cardinal t = Base.Professeur(u"T"), a = Base.Classe(u"A"), b = Base.Classe(u"B");
  const Cardinal maths = Base.Matiere(u"MATHS");
  const Cardinal mathsA = Base.Service(maths, t, a), mathsB = Base.Service(maths, t, b);
  const Cardinal e = Base.Eleve(u"Martin");
  Base.DansLaClasse(e, a, D(2010, 9, 1), D(2011, 1, 15));
  Base.DansLaClasse(e, b, D(2011, 1, 16), kSansFin);
  const Cardinal periode = Base.Periode(u"T2");
  auto devoir = [&](TDateTime ADate) {
    ma::TypeDevoir d;
    d.NumeroService = mathsA;
    d.DateDevoir = ADate;
    const Cardinal n = essai::Creer(*Base.Devoirs, d);
    for (Cardinal s : {mathsA, mathsB}) {
      ma::TypeRelationDevoirService r;
      r.NumeroDevoir = n;
      r.NumeroService = s;
      r.NumeroPeriodeNotationPrincipale = periode;
      essai::Creer(*Base.RelationsDevoirService, r);
    }
    return n;
  };
  const Cardinal enFevrier = devoir(D(2011, 2, 1)), enOctobre = devoir(D(2010, 10, 1));
  EXPECT_EQ(Services.NumeroServiceDeLElevePourLeDevoir(e, enFevrier), mathsB);
  EXPECT_EQ(Services.NumeroServiceDeLElevePourLeDevoir(e, enOctobre), mathsA);
  ma::TypeRelationDevoirService r{};
  EXPECT_FALSE(Services.GetRelationdevoirServiceDeLElevePourLeDevoir(Base.Eleve(u"Nobody"), enFevrier, r))
      << "no class at the date";
  EXPECT_EQ(Services.NumeroServiceDeLElevePourLeDevoir(e, 999), 0u);
}

TEST_F(Membres, SubServicesOfAPartAreTheClassSharesOfTheGroupServicesSubServices) {
  const Cardinal t = Base.Professeur(u"T"), a = Base.Classe(u"A"), b = Base.Classe(u"B"), g = Base.Groupe(u"G");
  const Cardinal anglais = Base.Matiere(u"ANG");
  const Cardinal groupe = Base.Service(anglais, t, 0, g);
  const Cardinal partA = Base.Service(anglais, t, a, g, groupe);
  Base.Service(anglais, t, b, g, groupe);
  const Cardinal oral = Base.SousService(groupe, t, u"Oral");
  auto partDe = [&](Cardinal ASousService, Cardinal AClasse) {
    const ma::TypeService& ss = *Base.Services->Lire(ASousService);
    return Base.UnService(ma::TypeGenreService::GS_SousMatiere, ss.NumeroMatiere, t, AClasse, g, ASousService, false);
  };
  const Cardinal oralA = partDe(oral, a);
  partDe(oral, b);
  EXPECT_EQ(Services.NumerosSousServiceDeServiceNumero(groupe, false, {}), V{oral});
  EXPECT_EQ(Services.NumerosSousServiceDeServiceNumero(partA, false, {}), V{oralA});
  EXPECT_EQ(Services.NumerosSousServiceDeServiceNumero(oral, false, {}), V{}) << "a sub-subject service has none";
  // Over a period where the sub-service is inactive it is left out.
  const Cardinal periode = Base.Periode(u"T1");
  Base.PeriodeDuService(periode, oral, false);
  TypePeriodeNotationCalcul calcul;
  calcul.ChoixNotation = TypeChoixNotation::ParPeriode;
  calcul.NumeroPeriodeNotation = periode;
  EXPECT_EQ(Services.NumerosSousServiceDeServiceNumero(groupe, true, calcul), V{});
}

TEST_F(Membres, ModernLanguageServicesOfAStudent) {
  const Cardinal t = Base.Professeur(u"T"), a = Base.Classe(u"A");
  s::TypeMatiere m;
  m.Code = u"ESP";
  m.EstLVE = true;
  const Cardinal espagnol = essai::Creer(*Base.Matieres, m);
  const Cardinal lve = Base.Service(espagnol, t, a);
  Base.Service(Base.Matiere(u"MATHS"), t, a);
  const Cardinal e = Base.Eleve(u"Martin");
  Base.DansLaClasse(e, a, D(2010, 9, 1), kSansFin);
  EXPECT_EQ(Services.NumerosServicesLVEDEleve(e), V{lve});
  EXPECT_TRUE(Services.EstServiceLVEDEleve(e, lve));
  EXPECT_EQ(Services.NumerosServicesLV1DEleve(e), V{}) << "no first-language meta-subject";
}

TEST_F(Membres, PartServicesReadTheirGroupServicesPeriods) {
  const Cardinal t = Base.Professeur(u"T"), a = Base.Classe(u"A"), g = Base.Groupe(u"G");
  const Cardinal anglais = Base.Matiere(u"ANG");
  const Cardinal groupe = Base.Service(anglais, t, 0, g);
  const Cardinal partie = Base.Service(anglais, t, a, g, groupe);
  const Cardinal t1 = Base.Periode(u"T1"), t2 = Base.Periode(u"T2"), libre = Base.Periode(u"Free");
  Base.Periodes->DeclarerPeriodeStd(t1, s::TypeGenrePeriodeNotation::pnTrimestre1);
  Base.Periodes->DeclarerPeriodeStd(t2, s::TypeGenrePeriodeNotation::pnTrimestre2);
  Base.PeriodeDuService(t1, groupe, true);
  Base.PeriodeDuService(t2, groupe, false);
  Base.PeriodeDuService(libre, groupe, true);
  EXPECT_TRUE(Services.LaPeriodeNotationNumeroEstActivePourLeServiceNumero(t1, partie));
  EXPECT_FALSE(Services.LaPeriodeNotationNumeroEstActivePourLeServiceNumero(t2, partie));
  // Official and active: T1 only, for the part as for its group service.
  EXPECT_EQ(Services.NombrePeriodesOfficiellesActivesPourLeService(partie), 1u);
  EXPECT_EQ(Services.NombrePeriodesOfficiellesActivesPourLeService(groupe), 1u);
}

TEST(CalculMoyenne, ValuesDerivedFromTheScale) {
  model::params::TParametresNotation notation;
  notation.Initialiser();
  TRequetesCalculMoyenne calcul(&notation);
  ASSERT_EQ(calcul.GetBaremeNotation(), 5120);
  EXPECT_EQ(calcul.GetNoteMoyenne(), 2560);
  EXPECT_EQ(calcul.GetNoteDeuxCinquieme(), 2048);
  EXPECT_EQ(calcul.GetNoteTroisCinquieme(), 3072);
  EXPECT_EQ(calcul.GetMaxValNote(), 20);
  notation.SetBaremeServiceNotation(3840);
  EXPECT_EQ(calcul.GetNoteMoyenne(), 1920) << "the raw value halved: 7 and 128/256";
  EXPECT_EQ(calcul.GetMaxValNote(), 15);
}

}  // namespace
}  // namespace model::queries::requetes_eleve_test

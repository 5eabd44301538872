#include "model/assessment/CacheTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "model/assessment/EssaiCours_test.h"

namespace model::assessment::cache_table_test {
namespace {

using essai::Creer;
using essai::Semaines;

// More rows than sixteen, so that after each change the first questions go
// through the index and the later ones through the rebuilt cache: every
// answer is checked against the rows kept by hand.
constexpr Cardinal kLecons = 40;
constexpr Integer kSemaines = 6;

class Caches : public ::testing::Test {
 protected:
  Caches() {
    const Cardinal maths = base.Matiere(u"MATHS");
    for (Cardinal i = 0; i < kLecons; ++i) lecons.push_back(base.UnCours(maths, 0, 0, i % 7));
  }

  // The lessons whose rows (lesson, weeks) meet each week, asked three times.
  template <class T>
  void Verifier(T& ATable, const std::map<Cardinal, std::pair<Cardinal, TypeDomaine>>& ALignes, const char* AEtape) {
    for (int passe = 0; passe < 3; ++passe)
      for (Cardinal c : lecons)
        for (Integer w = 1; w <= kSemaines; ++w) {
          bool attendu = false;
          for (const auto& [n, l] : ALignes) attendu |= l.first == c && l.second.Contient(w);
          ASSERT_EQ(ATable.CoursEstAnnuleSurDomaine(c, Semaines({w})), attendu)
              << AEtape << ": lesson " << c << ", week " << w << ", pass " << passe;
        }
  }

  // Creation, modification, deletion, a rolled-back creation and emptying,
  // each followed by the check. AFaire(lesson, cause, weeks) makes a row.
  template <class T, class R>
  void ParcourirLesChangements(T& ATable, const std::function<R(Cardinal, Cardinal, TypeDomaine)>& AFaire,
                               TypeDomaine R::*ADomaine) {
    std::map<Cardinal, std::pair<Cardinal, TypeDomaine>> lignes;
    auto creer = [&](Cardinal ALecon, Cardinal ACause, TypeDomaine ASemaines) {
      const Cardinal n = Creer(ATable, AFaire(ALecon, ACause, ASemaines));
      lignes[n] = {ALecon, ASemaines};
      return n;
    };
    std::vector<Cardinal> premieres;
    for (Cardinal i = 0; i < kLecons; ++i)
      premieres.push_back(creer(lecons[i], lecons[(i + 1) % kLecons], Semaines({1 + static_cast<Integer>(i % 5)})));
    Verifier(ATable, lignes, "created");

    R r = *ATable.Lire(premieres[0]);
    r.*ADomaine = Semaines({6});
    ASSERT_TRUE(ATable.ModifierArticle(premieres[0], r));
    lignes[premieres[0]].second = Semaines({6});
    Verifier(ATable, lignes, "modified");

    ASSERT_TRUE(ATable.DetruireArticle(premieres[1]));
    lignes.erase(premieres[1]);
    Verifier(ATable, lignes, "deleted");

    ATable.InitTransaction();
    Creer(ATable, AFaire(lecons[2], lecons[0], Semaines({6})));
    // Asked until the cache holds the row the rollback takes away.
    for (int passe = 0; passe < 4; ++passe) ASSERT_TRUE(ATable.CoursEstAnnuleSurDomaine(lecons[2], Semaines({6})));
    ATable.Rollback();
    Verifier(ATable, lignes, "rolled back");

    creer(lecons[3], lecons[0], Semaines({6}));
    Verifier(ATable, lignes, "second row of a lesson");

    ATable.Vider();
    lignes.clear();
    Verifier(ATable, lignes, "emptied");
  }

  essai::TBaseCours base;
  std::vector<Cardinal> lecons;
};

TEST_F(Caches, CancelledWeeksFollowEveryChangeOfTheCancellations) {
  ParcourirLesChangements<TXiAnnulationCours, TypeAnnulationCours>(
      *base.Annulations,
      [](Cardinal ALecon, Cardinal ACause, TypeDomaine ASemaines) {
        TypeAnnulationCours a;
        a.NumeroCours = ALecon;
        a.CauseAnnulation = static_cast<Integer>(ACause);
        a.Domaine = ASemaines;
        return a;
      },
      &TypeAnnulationCours::Domaine);
}

TEST_F(Caches, ReplacedWeeksFollowEveryChangeOfTheSubstitutes) {
  ParcourirLesChangements<TXiRelationCoursSubstitut, TypeRelationCoursSubstitut>(
      *base.Substituts,
      [](Cardinal ALecon, Cardinal ASubstitut, TypeDomaine ASemaines) {
        TypeRelationCoursSubstitut s;
        s.NumeroCoursNormal = ALecon;
        s.NumeroCoursSubstitut = ASubstitut;
        s.Domaine = ASemaines;
        return s;
      },
      &TypeRelationCoursSubstitut::Domaine);
}

// The cached lessons of a class are the index's own list, in its order
// (group, place, number), after every kind of change.
TEST_F(Caches, TheLessonsOfAClassAreTheIndexsOwnList) {
  TXiCours& cours = *base.Cours;
  const Cardinal maths = base.Matiere(u"MATHS");
  const Cardinal c1 = base.Classe(u"6A"), c2 = base.Classe(u"6B"), g = base.Groupe(u"6A1");
  std::vector<Cardinal> creees;
  for (Cardinal i = 0; i < 30; ++i)
    creees.push_back(base.UnCours(maths, i % 3 ? c1 : c2, i % 4 ? 0 : g, (7 * i) % 11));
  const auto verifier = [&](const char* AEtape) {
    bool repondu = false;
    for (int passe = 0; passe < 4; ++passe)
      for (const Cardinal c : {0u, c1, c2, c2 + 5}) {
        TypeCours cle{};
        cle.NumeroClasse = c;
        const objectdb::TCardinalDynArray attendu = cours.IndexParClasseGroupeEtPlace()->TrouverNumeros(cle, 1);
        if (const auto liste = cours.CoursDeClasse(c)) {
          repondu = true;
          EXPECT_EQ(std::vector<Cardinal>(liste->begin(), liste->end()), attendu) << AEtape << ", class " << c;
        }
      }
    EXPECT_TRUE(repondu) << AEtape;
  };
  verifier("created");

  TypeCours r = *cours.Lire(creees[4]);
  r.NumeroClasse = c2;
  r.Place = 0;
  ASSERT_TRUE(cours.ModifierArticle(creees[4], r));
  verifier("moved to another class");

  ASSERT_TRUE(cours.DetruireArticle(creees[5]));
  verifier("deleted");

  cours.InitTransaction();
  base.UnCours(maths, c1, 0, 1);
  ASSERT_TRUE(cours.DetruireArticle(creees[6]));
  verifier("inside a transaction");
  cours.Rollback();
  verifier("rolled back");
}

// The longest duration of each status's lessons is the rows' own, after
// every kind of change, a rolled-back one included.
TEST_F(Caches, TheLongestDurationOfAStatusFollowsEveryChange) {
  TXiCours& cours = *base.Cours;
  const Cardinal maths = base.Matiere(u"MATHS");
  const TypeStatutCours statuts[] = {TypeStatutCours::CoursNormal, TypeStatutCours::CoursRemplacement,
                                     TypeStatutCours::CoursPermanence, TypeStatutCours::CoursAnnule};
  const auto modifier = [&](Cardinal ANumero, TypeStatutCours AStatut, Cardinal ADuree) {
    TypeCours r = *cours.Lire(ANumero);
    r.StatutCours = AStatut;
    r.Duree = ADuree;
    ASSERT_TRUE(cours.ModifierArticle(ANumero, r));
  };
  std::vector<Cardinal> creees;
  for (Cardinal i = 0; i < 30; ++i) {
    creees.push_back(base.UnCours(maths, 0, 0, i % 9));
    modifier(creees.back(), i % 3 ? TypeStatutCours::CoursRemplacement : TypeStatutCours::CoursPermanence, 1 + i % 4);
  }
  const auto verifier = [&](const char* AEtape) {
    bool repondu = false;
    for (int passe = 0; passe < 4; ++passe)
      for (const TypeStatutCours statut : statuts) {
        Cardinal attendu = 0;
        for (const Cardinal n : cours)
          if (cours.Lire(n)->StatutCours == statut) attendu = std::max(attendu, cours.Lire(n)->Duree);
        if (const auto duree = cours.DureeMaxDeStatut(statut)) {
          repondu = true;
          EXPECT_EQ(*duree, attendu) << AEtape << ", status " << static_cast<int>(statut);
        }
      }
    EXPECT_TRUE(repondu) << AEtape;
  };
  verifier("created");

  modifier(creees[1], TypeStatutCours::CoursRemplacement, 9);
  verifier("lengthened");

  ASSERT_TRUE(cours.DetruireArticle(creees[1]));
  verifier("deleted");

  cours.InitTransaction();
  modifier(creees[2], TypeStatutCours::CoursPermanence, 12);
  verifier("inside a transaction");
  cours.Rollback();
  verifier("rolled back");

  cours.Vider();
  verifier("emptied");
}

}  // namespace
}  // namespace model::assessment::cache_table_test

// The memories the load-time correction keeps answer as a fresh read of
// their tables does, through every kind of change, rollback and emptying,
// over the walks' school (6A and 6B, groups G1 to G3).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

#include "business/assessment/EssaiBaseVlq_test.h"
#include "business/assessment/MemoiresCorrectionServices.h"
#include "business/assessment/VlqRelationPeriodeNotationClasse.h"
#include "business/assessment/VlqRelationProfMetaMatiere.h"
#include "model/assessment/TableVlq_RelationProfMetaMatiere.h"

namespace business::assessment::memoires_correction_services_test {
namespace {

using model::assessment::TypeGenreService;
using model::assessment::TypeService;

template <class T, class F>
void Modifier(T& ATable, Cardinal ANumero, F&& AChangement) {
  auto r = ATable.Get(ANumero);
  AChangement(r);
  ASSERT_TRUE(ATable.ModifierArticle(ANumero, r));
}

struct Cas {
  const char* Nom;
  std::function<void()> Changer;
  bool ChangeLesReponses;  // the case is there to move an answer the memory holds
};

// After each change: the memory gives what a fresh read gives, and a case
// meant to change an answer did change it (else it would test nothing).
template <class Reponses>
void Verifier(const std::vector<Cas>& ACas, const std::function<Reponses()>& AMemoire,
              const std::function<Reponses()>& AFraiche) {
  EXPECT_EQ(AMemoire(), AFraiche());
  for (const Cas& c : ACas) {
    SCOPED_TRACE(c.Nom);
    const Reponses avant = AFraiche();
    c.Changer();
    const Reponses apres = AFraiche();
    if (c.ChangeLesReponses) EXPECT_NE(avant, apres);
    EXPECT_EQ(AMemoire(), apres);
    EXPECT_EQ(AMemoire(), apres) << "asked again";
  }
}

class MemoiresCorrection : public essai::FixtureParcours {
 protected:
  void SetUp() override {
    essai::FixtureParcours::SetUp();
    base.Annee.SetPremiereEtDerniereDate(essai::kDebut, essai::kFin, true);
    classeC = essai::CreerAvecDefauts(*base.Classes, [](model::assessment::TypeClasse& c) { c.Nom = u"6C"; });
    ASSERT_NE(classeC, 0u);
  }
  Cardinal LienClasse(Cardinal AEleve, Cardinal AClasse) {
    for (Cardinal n : base.RelationsClasseEleve->NumerosArticles()) {
      const auto& r = base.RelationsClasseEleve->Get(n);
      if (r.NumeroEleve == AEleve && r.NumeroClasse == AClasse) return n;
    }
    return 0;
  }
  Cardinal LienGroupe(Cardinal AEleve, Cardinal AGroupe) {
    for (Cardinal n : base.RelationsGroupeEleve->NumerosArticles()) {
      const auto& r = base.RelationsGroupeEleve->Get(n);
      if (r.NumeroEleve == AEleve && r.NumeroGroupe == AGroupe) return n;
    }
    return 0;
  }
  Cardinal Ident(Cardinal AService) { return base.Services->Get(AService).Ident; }
  Cardinal classeC = 0;
};

using TClassesParGroupe = std::vector<std::vector<Cardinal>>;

TEST_F(MemoiresCorrection, ClassesOfTheGroupsFollowTheGroupsClassesMembershipsAndYear) {
  const std::vector<Cardinal> groupes{groupe[0], groupe[1], groupe[2], 99};
  const auto fraiche = [&] {
    TClassesParGroupe r;
    for (Cardinal g : groupes) {
      std::vector<Cardinal> classes;
      ParcourirClassesDesElevesDuGroupeNumero(
          [&] {
            classes.push_back(base.Classes->NumArticleCourant);
            return false;
          },
          g, base.Annee.PremiereDate(), base.Annee.DerniereDate());
      r.push_back(classes);
    }
    return r;
  };
  TMemoireClassesDesGroupes tenue;
  const auto memoire = [&] {
    TClassesParGroupe r;
    for (Cardinal g : groupes) r.push_back(ClassesDesElevesDuGroupeSurLAnnee(g, &tenue));
    return r;
  };
  auto& classes = *base.RelationsClasseEleve;
  auto& groupesEleves = *base.RelationsGroupeEleve;
  const std::vector<Cas> cas{
      {"nothing changed", [] {}, false},
      {"a class membership moved to another class",
       [&] { Modifier(classes, LienClasse(eleve[6], classeB), [&](auto& r) { r.NumeroClasse = classeC; }); }, true},
      {"a student joins a group",
       [&] {
         essai::CreerAvecDefauts(groupesEleves, [&](model::assessment::TypeRelationGroupeEleve& r) {
           r.NumeroGroupe = groupe[2];
           r.NumeroEleve = eleve[6];
           r.DateDebut = essai::Jour(0);
           r.DateFin = essai::Jour(300);
         });
       },
       true},
      {"a student leaves a group", [&] { groupesEleves.DetruireArticle(LienGroupe(eleve[5], groupe[2])); }, true},
      {"the year starts later", [&] { base.Annee.SetPremiereEtDerniereDate(essai::Jour(130), essai::kFin, true); },
       true},
      {"a group membership moved to another group",
       [&] { Modifier(groupesEleves, LienGroupe(eleve[2], groupe[1]), [&](auto& r) { r.NumeroGroupe = groupe[0]; }); },
       false},
      {"a class membership change rolled back",
       [&] {
         classes.InitTransaction();
         Modifier(classes, LienClasse(eleve[3], classeA), [&](auto& r) { r.NumeroClasse = classeB; });
         classes.Rollback();
       },
       false},
      {"class memberships deleted, then a deletion rolled back",
       [&] {
         classes.InitTransaction();
         classes.DetruireArticle(LienClasse(eleve[3], classeA));
         classes.Rollback();
         classes.DetruireArticle(LienClasse(eleve[0], classeA));
         classes.DetruireArticle(LienClasse(eleve[1], classeA));
         classes.DetruireArticle(LienClasse(eleve[2], classeA));
       },
       true},
      {"the class memberships emptied", [&] { classes.Vider(); }, true},
      {"students given classes again",
       [&] {
         Classe(classeA, 3, 0, 300);
         Classe(classeB, 6, 0, 300);
       },
       true},
      {"a class deleted", [&] { base.Classes->DetruireArticle(classeA); }, true},
      {"a group deleted", [&] { base.Groupes->DetruireArticle(groupe[2]); }, true},
  };
  Verifier<TClassesParGroupe>(cas, memoire, fraiche);
}

using TClassesParService = std::vector<std::vector<Cardinal>>;

TEST_F(MemoiresCorrection, ClassesClosingAServiceFollowEveryChangeOfTheServices) {
  const auto questions = [&] {
    std::vector<Cardinal> r = base.Services->NumerosArticles();
    r.push_back(base.Services->PlusGrandNumero() + 1);
    return r;
  };
  // Compared as sets: the closing asks whether any of them is closed.
  const auto reponses = [&](const std::function<std::vector<Cardinal>(Cardinal)>& AClasses) {
    TClassesParService r;
    for (Cardinal s : questions()) {
      std::vector<Cardinal> c = AClasses(s);
      std::sort(c.begin(), c.end());
      r.push_back(c);
    }
    return r;
  };
  TMemoireFilsDesServices tenue;
  const auto fraiche = [&] { return reponses(ClassesDeCloturePourLeService); };
  const auto memoire = [&] { return reponses([&](Cardinal s) { return ClassesDeClotureDuService(s, &tenue); }); };
  auto& services = *base.Services;
  const auto M = TypeGenreService::GS_Matiere;
  Cardinal cree = 0;
  const std::vector<Cas> cas{
      {"nothing changed", [] {}, false},
      {"a part moved to another class", [&] { Modifier(services, sMathsG1B, [&](TypeService& s) { s.NumeroClasse = classeC; }); },
       true},
      {"a part attached to another service",
       [&] { Modifier(services, sMathsG1A, [&](TypeService& s) { s.IdentServicePere = Ident(sHdaA); }); }, true},
      {"a part created",
       [&] {
         cree = model::assessment::essai::CreerService(services, M, maths, classeB, groupe[0], prof, sMathsG1);
         ASSERT_NE(cree, 0u);
       },
       true},
      {"a part deleted", [&] { services.DetruireArticle(sMathsG1B); }, true},
      {"a part's move to another service rolled back",
       [&] {
         services.InitTransaction();
         Modifier(services, cree, [&](TypeService& s) { s.IdentServicePere = Ident(sHdaA); });
         services.Rollback();
       },
       false},
      {"a part deleted, then a deletion rolled back",
       [&] {
         services.DetruireArticle(sCalculG1A);
         services.InitTransaction();
         services.DetruireArticle(sCalculG1B);
         services.Rollback();
       },
       true},
      {"the services emptied", [&] { services.Vider(); }, true},
  };
  Verifier<TClassesParService>(cas, memoire, fraiche);
}

// A level the table had joined before the memory was made would roll back
// without telling it: such a memory reads the table instead.
TEST_F(MemoiresCorrection, ServiceSonsMadeInsideAnOpenLevelAnswerAsTheTableAfterItsRollback) {
  auto& services = *base.Services;
  const auto partiesDeG1 = [&](const std::function<std::vector<Cardinal>(Cardinal)>& AClasses) {
    std::vector<Cardinal> c = AClasses(sMathsG1);
    std::sort(c.begin(), c.end());
    return c;
  };
  services.InitTransaction();
  Modifier(services, sMathsG1B, [&](TypeService& s) { s.NumeroClasse = classeC; });
  TMemoireFilsDesServices tenue;
  const auto memoire = [&](Cardinal s) { return ClassesDeClotureDuService(s, &tenue); };
  EXPECT_EQ(partiesDeG1(memoire), (std::vector<Cardinal>{classeA, classeC}));
  Modifier(services, sMathsG1A, [&](TypeService& s) { s.IdentServicePere = Ident(sHdaA); });
  EXPECT_EQ(partiesDeG1(memoire), (std::vector<Cardinal>{classeC}));
  services.Rollback();
  EXPECT_EQ(partiesDeG1(ClassesDeCloturePourLeService), (std::vector<Cardinal>{classeA, classeB}));
  EXPECT_EQ(partiesDeG1(memoire), (std::vector<Cardinal>{classeA, classeB}));
}

using TTriplet = std::tuple<Cardinal, Cardinal, Cardinal>;  // meta-subject, level, teacher
using TExistences = std::vector<bool>;

// Whether each triplet has its row, by AExiste.
TExistences Existences(const std::vector<TTriplet>& ATriplets,
                       const std::function<bool(Cardinal, Cardinal, Cardinal)>& AExiste) {
  TExistences r;
  for (const auto& [m, n, p] : ATriplets) r.push_back(AExiste(m, n, p));
  return r;
}
// The uncached answer: the table's unique index.
bool Lue(Cardinal AMeta, Cardinal ANiveau, Cardinal AProf) {
  return TRelationProfMetaMatiere::GetNumeroRelation(AMeta, ANiveau, AProf) != 0;
}
// The answer through the memory.
auto Tenue(TMemoireRelationsProfMetaMatiere& AMemoire) {
  return [&AMemoire](Cardinal AMeta, Cardinal ANiveau, Cardinal AProf) {
    return RelationProfMetaMatiereExiste(AMeta, ANiveau, AProf, &AMemoire);
  };
}

TEST_F(MemoiresCorrection, TeacherMetaSubjectRowsFollowEveryChangeOfTheirTable) {
  model::assessment::TXiRelationProfMetaMatiere relations{nullptr, nullptr, nullptr};
  ModifierBaseVlq().RelationsProfMetaMatiere = &relations;
  const Cardinal autreProf = model::shared::essai::Creer(*base.Professeurs, model::shared::TypeProfesseur{});
  const auto creer = [&](Cardinal AMeta, Cardinal ANiveau, Cardinal AProf) {
    model::assessment::TypeRelationProfMetaMatiere r;
    r.NumeroMetaMatiere = AMeta;
    r.NumeroNiveau = ANiveau;
    r.NumeroProfesseur = AProf;
    return model::shared::essai::Creer(relations, r);
  };
  const auto numero = [&](Cardinal AMeta, Cardinal ANiveau, Cardinal AProf) {
    return relations.NumeroArticleDeMetaMatiereNiveauEtProfesseur(AMeta, ANiveau, AProf);
  };
  ASSERT_NE(creer(metaHDA, niveau[0], prof), 0u);
  ASSERT_NE(creer(metaHDA, niveau[1], autreProf), 0u);
  std::vector<TTriplet> triplets;
  for (Cardinal m : {metaHDA, metaHDA + 1})
    for (Cardinal n : {niveau[0], niveau[1]})
      for (Cardinal p : {prof, autreProf}) triplets.emplace_back(m, n, p);
  TMemoireRelationsProfMetaMatiere tenue;
  const auto fraiche = [&] { return Existences(triplets, Lue); };
  const auto memoire = [&] { return Existences(triplets, Tenue(tenue)); };
  const std::vector<Cas> cas{
      {"nothing changed", [] {}, false},
      {"a row created", [&] { ASSERT_NE(creer(metaHDA + 1, niveau[0], prof), 0u); }, true},
      {"a row moved to another level",
       [&] { Modifier(relations, numero(metaHDA, niveau[0], prof), [&](auto& r) { r.NumeroNiveau = niveau[1]; }); },
       true},
      {"a row's averages changed",
       [&] { Modifier(relations, numero(metaHDA, niveau[1], prof), [&](auto& r) { r.Moyennes = 12; }); }, false},
      {"a row deleted", [&] { relations.DetruireArticle(numero(metaHDA, niveau[1], autreProf)); }, true},
      {"a creation rolled back",
       [&] {
         relations.InitTransaction();
         creer(metaHDA + 1, niveau[1], autreProf);
         relations.Rollback();
       },
       false},
      {"a move rolled back, then a row deleted",
       [&] {
         relations.InitTransaction();
         Modifier(relations, numero(metaHDA + 1, niveau[0], prof), [&](auto& r) { r.NumeroProfesseur = autreProf; });
         relations.Rollback();
         relations.DetruireArticle(numero(metaHDA, niveau[1], prof));
       },
       true},
      {"the table emptied", [&] { relations.Vider(); }, true},
  };
  Verifier<TExistences>(cas, memoire, fraiche);
  ModifierBaseVlq().RelationsProfMetaMatiere = nullptr;
}

// Enough rows that keys share their first probe: each deletion that empties
// a key must leave every other key findable.
TEST_F(MemoiresCorrection, ManyTeacherMetaSubjectRowsDeletedOneByOneKeepEveryOtherAnswer) {
  model::assessment::TXiRelationProfMetaMatiere relations{nullptr, nullptr, nullptr};
  ModifierBaseVlq().RelationsProfMetaMatiere = &relations;
  std::vector<TTriplet> triplets;
  for (Cardinal m = 1; m <= 10; ++m)
    for (Cardinal n = 1; n <= 4; ++n)
      for (Cardinal p = 1; p <= 10; ++p) triplets.emplace_back(m, n, p);
  std::vector<Cardinal> lignes;
  for (const auto& [m, n, p] : triplets) {
    if ((m + n + p) % 5 == 0) continue;  // some keys never have a row
    model::assessment::TypeRelationProfMetaMatiere r;
    r.NumeroMetaMatiere = m;
    r.NumeroNiveau = n;
    r.NumeroProfesseur = p;
    lignes.push_back(model::shared::essai::Creer(relations, r));
    ASSERT_NE(lignes.back(), 0u);
  }
  const auto fraiche = [&] { return Existences(triplets, Lue); };
  TMemoireRelationsProfMetaMatiere tenue;
  EXPECT_EQ(Existences(triplets, Tenue(tenue)), fraiche());
  // A scrambled order, so that the deleted key is sometimes first, sometimes
  // in the middle of a run of keys.
  for (size_t k = 0; k < lignes.size(); ++k) {
    const size_t i = (k * 37) % lignes.size();
    relations.DetruireArticle(lignes[i]);
    if (k % 7 == 0 || k + 1 == lignes.size()) {
      SCOPED_TRACE(k);
      ASSERT_EQ(Existences(triplets, Tenue(tenue)), fraiche());
    }
  }
  EXPECT_EQ(fraiche(), TExistences(triplets.size(), false));
  ModifierBaseVlq().RelationsProfMetaMatiere = nullptr;
}

}  // namespace
}  // namespace business::assessment::memoires_correction_services_test

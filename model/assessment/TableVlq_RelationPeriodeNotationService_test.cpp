// The four marking-period links: services, classes, students and levels
// in a period.
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"

#include <gtest/gtest.h>

#include <functional>

#include "model/assessment/EssaiLiens_test.h"

namespace model::assessment::table_vlq_relation_periode_notation_service_test {
namespace {

using essai::Creer;
using essai::CreerAvecDefauts;
using essai::Message;
using G = TypeGenreService;
using TCardinalDynArray = objectdb::TCardinalDynArray;

const String kSuppressionRefusee = u"Tentative de suppression d'un article r\u00E9f\u00E9renc\u00E9";

class LiensPeriodes : public essai::TFixtureLiens {
 protected:
  Cardinal Service(Cardinal AMatiere, Cardinal AClasse, Cardinal AGroupe, Cardinal AProf, Cardinal APere = 0) {
    return essai::CreerService(*base.Services, G::GS_Matiere, AMatiere, AClasse, AGroupe, AProf, APere);
  }
  Cardinal LienService(Cardinal APeriode, Cardinal AService) {
    return CreerAvecDefauts(*base.PeriodesServices, [&](TypeRelationPeriodeNotationService& r) {
      r.NumeroPeriodeNotation = APeriode;
      r.NumeroService = AService;
    });
  }
  Cardinal LienClasse(Cardinal AClasse, Cardinal APeriode) {
    return CreerAvecDefauts(*base.PeriodesClasses, [&](TypeRelationPeriodeNotationClasse& r) {
      r.NumeroClasse = AClasse;
      r.NumeroPeriodeNotation = APeriode;
    });
  }
  Cardinal LienEleve(Cardinal AEleve, Cardinal APeriode, Cardinal AMention) {
    return CreerAvecDefauts(*base.PeriodesEleves, [&](TypeRelationPeriodeNotationEleve& r) {
      r.NumeroEleve = AEleve;
      r.NumeroPeriodeNotation = APeriode;
      r.NumeroMention = AMention;
    });
  }
  Cardinal LienNiveau(Cardinal ANiveau, Cardinal APeriode) {
    return CreerAvecDefauts(*base.NiveauxPeriodes, [&](TypeRelationNiveauPeriodeNotation& r) {
      r.NumeroNiveau = ANiveau;
      r.NumeroPeriodeNotation = APeriode;
    });
  }
};

TEST_F(LiensPeriodes, ANewServiceRowIsActiveWithoutBonusWithUnitCoefficientsAndNoRounding) {
  TypeRelationPeriodeNotationService r;
  r.AvecBonus = true;
  r.VolumeHoraire = 12;
  r.Arrondi = TypeArrondi::PointSuperieur;
  r.CoefficientService = 3;
  base.PeriodesServices->InitialiserArticle(r);
  EXPECT_TRUE(r.PeriodeActive);
  EXPECT_FALSE(r.AvecBonus);
  EXPECT_FALSE(r.MoyenneParSousMatiere);
  EXPECT_EQ(r.CoefficientService, 256);
  EXPECT_EQ(r.CoefficientNoteHaute, 256);
  EXPECT_EQ(r.CoefficientNoteBasse, 256);
  EXPECT_EQ(r.Arrondi, TypeArrondi::PasDArrondi);
  EXPECT_EQ(r.ArrondiMoyClasseGroupe, TypeArrondi::PasDArrondi);
  EXPECT_EQ(r.VolumeHoraire, 0u);
  EXPECT_EQ(r.NumeroService, 0u);
}

TEST_F(LiensPeriodes, APartServiceReadsItsGroupServiceSettings) {
  const Cardinal groupeEntier = Service(matiere[0], 0, groupe[0], prof[0]);
  const Cardinal partie = Service(matiere[0], classe[0], groupe[0], prof[0], groupeEntier);
  const Cardinal classeEntiere = Service(matiere[1], classe[0], 0, prof[0]);
  const Cardinal partieOrpheline = Service(matiere[1], classe[1], groupe[1], prof[1]);
  for (Cardinal s : {groupeEntier, partie, classeEntiere, partieOrpheline}) ASSERT_NE(s, 0u);
  const Cardinal p = periode[0];
  const Cardinal lienGroupe = LienService(p, groupeEntier);
  const Cardinal lienClasse = LienService(p, classeEntiere);
  // The parts' own rows are never the answer.
  ASSERT_NE(LienService(p, partie), 0u);
  ASSERT_NE(LienService(p, partieOrpheline), 0u);
  ASSERT_NE(lienGroupe, 0u);
  ASSERT_NE(lienClasse, 0u);

  auto& t = *base.PeriodesServices;
  EXPECT_EQ(t.NumeroRelationPourPeriodeNotationEtService(p, partie), lienGroupe);
  EXPECT_EQ(t.NumeroRelationPourPeriodeNotationEtService(p, groupeEntier), lienGroupe);
  EXPECT_EQ(t.NumeroRelationPourPeriodeNotationEtService(p, classeEntiere), lienClasse);
  EXPECT_EQ(t.NumeroRelationPourPeriodeNotationEtService(p, partieOrpheline), 0u);
  EXPECT_EQ(t.NumeroRelationPourPeriodeNotationEtService(periode[1], classeEntiere), 0u);
  EXPECT_EQ(t.NumeroRelationPourPeriodeNotationEtService(p, 999), 0u);
}

TEST_F(LiensPeriodes, AServiceRowOfNoPeriodIsAcceptedAndFoundWithPeriodZero) {
  const Cardinal s = Service(matiere[0], classe[0], 0, prof[0]);
  const Cardinal sansPeriode = LienService(0, s);
  ASSERT_NE(sansPeriode, 0u);
  EXPECT_EQ(base.PeriodesServices->NumeroArticleDePeriodeNotationEtService(0, s), sansPeriode);
  EXPECT_EQ(base.PeriodesServices->NumeroRelationPourPeriodeNotationEtService(0, s), sansPeriode);
  EXPECT_EQ(Message([&] { LienService(periode[0], 0); }),
            u"Erreur de r\u00E9f\u00E9rencement : TXiRelationPeriodeNotationService : NumeroService -> TXiService");
}

TEST_F(LiensPeriodes, ServiceRowsComeByServiceForAPeriodAndByPeriodForAService) {
  const Cardinal s1 = Service(matiere[0], classe[0], 0, prof[0]);
  const Cardinal s2 = Service(matiere[1], classe[0], 0, prof[0]);
  const Cardinal b = LienService(periode[1], s2);
  const Cardinal a = LienService(periode[1], s1);
  const Cardinal c = LienService(periode[0], s2);
  auto& t = *base.PeriodesServices;
  EXPECT_EQ(t.NumerosArticlesDePeriodeNotationNumero(periode[1]), (TCardinalDynArray{a, b}));
  EXPECT_EQ(t.NumerosServicesDePeriodeNotationNumero(periode[1]), (TCardinalDynArray{s1, s2}));
  EXPECT_EQ(t.NumerosArticlesDeServiceNumero(s2), (TCardinalDynArray{c, b}));
  EXPECT_EQ(t.NumerosPeriodesNotationDeServiceNumero(s2), (TCardinalDynArray{periode[0], periode[1]}));
  EXPECT_TRUE(t.NumerosArticlesDePeriodeNotationNumero(periode[2]).empty());
  EXPECT_EQ(Message([&] { base.Services->DetruireCS(s1); }), kSuppressionRefusee);
}

TEST_F(LiensPeriodes, ANewClassRowTakesTheStandardModelOfTheMomentAndPublishesBothDocuments) {
  const Cardinal premier = DeclarerBulletinStandard();
  TypeRelationPeriodeNotationClasse r;
  r.NoteCloturee = true;
  base.PeriodesClasses->InitialiserArticle(r);
  EXPECT_EQ(r.Coefficient, 256);
  EXPECT_EQ(r.Arrondi, TypeArrondi::PasDArrondi);
  EXPECT_TRUE(r.BulletinPublie);
  EXPECT_TRUE(r.RelevePublie);
  EXPECT_FALSE(r.NoteCloturee);
  EXPECT_EQ(r.NumeroBulletin, premier);

  TypeBulletin autre;
  autre.Nom = u"Autre";
  const Cardinal second = Creer(*base.Bulletins, autre);
  base.Bulletins->SetNumeroStandard(second);
  base.PeriodesClasses->InitialiserArticle(r);
  EXPECT_EQ(r.NumeroBulletin, second);
}

TEST_F(LiensPeriodes, WithNoStandardModelAClassRowIsRefused) {
  TypeRelationPeriodeNotationClasse r;
  base.PeriodesClasses->InitialiserArticle(r);
  EXPECT_EQ(r.NumeroBulletin, 0u);
  EXPECT_EQ(Message([&] { LienClasse(classe[0], periode[0]); }),
            u"Erreur de r\u00E9f\u00E9rencement : TXiRelationPeriodeNotationClasse : NumeroBulletin -> TXiBulletin");
  EXPECT_EQ(base.PeriodesClasses->NombreArticles(), 0u);
  DeclarerBulletinStandard();
  EXPECT_NE(LienClasse(classe[0], periode[0]), 0u);
}

TEST_F(LiensPeriodes, APeriodListsItsStudentsInArticleOrderAndItsClassesByClass) {
  const Cardinal standard = DeclarerBulletinStandard();
  const Cardinal c1 = LienClasse(classe[1], periode[0]);
  const Cardinal c0 = LienClasse(classe[0], periode[0]);
  const Cardinal c0p2 = LienClasse(classe[0], periode[1]);
  EXPECT_EQ(base.PeriodesClasses->NumerosArticlesDePeriodeNotationNumero(periode[0]), (TCardinalDynArray{c0, c1}));
  EXPECT_EQ(base.PeriodesClasses->NumerosClassesDePeriodeNotationNumero(periode[0]),
            (TCardinalDynArray{classe[0], classe[1]}));
  EXPECT_EQ(base.PeriodesClasses->NumerosPeriodesNotationDeClasseNumero(classe[0]),
            (TCardinalDynArray{periode[0], periode[1]}));
  EXPECT_EQ(base.PeriodesClasses->NumerosArticlesDeBulletinNumero(standard), (TCardinalDynArray{c1, c0, c0p2}));

  const Cardinal e2 = LienEleve(eleve[2], periode[0], mention);
  const Cardinal e0 = LienEleve(eleve[0], periode[0], mention);
  const Cardinal e1p2 = LienEleve(eleve[1], periode[1], mention);
  const Cardinal e1 = LienEleve(eleve[1], periode[0], mention);
  EXPECT_EQ(base.PeriodesEleves->NumerosArticlesDePeriodeNotationNumero(periode[0]), (TCardinalDynArray{e2, e0, e1}));
  EXPECT_EQ(base.PeriodesEleves->NumerosArticlesDEleveNumero(eleve[1]), (TCardinalDynArray{e1, e1p2}));
  EXPECT_EQ(base.PeriodesEleves->NumerosPeriodesNotationDEleveNumero(eleve[1]),
            (TCardinalDynArray{periode[0], periode[1]}));
  EXPECT_EQ(base.PeriodesEleves->NumerosArticlesDeMentionNumero(mention), (TCardinalDynArray{e2, e0, e1p2, e1}));
  EXPECT_EQ(base.PeriodesEleves->NumeroArticleDEleveEtPeriodeNotation(eleve[1], periode[1]), e1p2);
}

TEST_F(LiensPeriodes, AStudentRowNeedsADistinctionAndAPeriod) {
  EXPECT_EQ(Message([&] { LienEleve(eleve[0], periode[0], 0); }),
            u"Erreur de r\u00E9f\u00E9rencement : TXiRelationPeriodeNotationEleve : NumeroMention -> TXiMention");
  EXPECT_EQ(Message([&] { LienEleve(eleve[0], 0, mention); }),
            u"Erreur de r\u00E9f\u00E9rencement : TXiRelationPeriodeNotationEleve : NumeroPeriodeNotation -> "
            u"TXiPeriodeNotation");
  EXPECT_EQ(base.PeriodesEleves->NombreArticles(), 0u);
}

TEST_F(LiensPeriodes, LevelRowsComeByLevelForAPeriodAndByPeriodForALevel) {
  const Cardinal b = LienNiveau(niveau[1], periode[0]);
  const Cardinal a = LienNiveau(niveau[0], periode[0]);
  const Cardinal c = LienNiveau(niveau[1], periode[2]);
  auto& t = *base.NiveauxPeriodes;
  EXPECT_EQ(t.NumeroArticleDePeriodeNotationEtNiveau(periode[0], niveau[1]), b);
  EXPECT_EQ(t.NumerosArticlesDePeriodeNotationNumero(periode[0]), (TCardinalDynArray{a, b}));
  EXPECT_EQ(t.NumerosNiveauxDePeriodeNotationNumero(periode[0]), (TCardinalDynArray{niveau[0], niveau[1]}));
  EXPECT_EQ(t.NumerosArticlesDeNiveauNumero(niveau[1]), (TCardinalDynArray{b, c}));
  EXPECT_EQ(t.NumerosPeriodesNotationDeNiveauNumero(niveau[1]), (TCardinalDynArray{periode[0], periode[2]}));
  EXPECT_EQ(Message([&] { LienNiveau(niveau[0], 0); }),
            u"Erreur de r\u00E9f\u00E9rencement : TXiRelationNiveauPeriodeNotation : NumeroPeriodeNotation -> "
            u"TXiPeriodeNotation");
}

// Each table, given the period and the other side of its pair.
struct TCasLien {
  const char* Table;
  std::function<Cardinal(Cardinal APeriode)> Creer;
};

TEST_F(LiensPeriodes, EachTableRefusesASecondRowOfAPairAndKeepsItsPeriodFromDeletion) {
  DeclarerBulletinStandard();
  const Cardinal s = Service(matiere[0], classe[0], 0, prof[0]);
  const TCasLien cas[] = {
      {"service", [this, s](Cardinal p) { return LienService(p, s); }},
      {"class", [this](Cardinal p) { return LienClasse(classe[0], p); }},
      {"student", [this](Cardinal p) { return LienEleve(eleve[0], p, mention); }},
      {"level", [this](Cardinal p) { return LienNiveau(niveau[0], p); }},
  };
  for (size_t i = 0; i < std::size(cas); ++i) {
    SCOPED_TRACE(cas[i].Table);
    const Cardinal p = periode[i % 2];
    ASSERT_NE(cas[i].Creer(p), 0u);
    EXPECT_EQ(cas[i].Creer(p), 0u);
    EXPECT_EQ(Message([&] { base.Periodes->DetruireCS(p); }), kSuppressionRefusee);
  }
  // A period nothing names goes.
  base.Periodes->DetruireCS(periode[2]);
  EXPECT_FALSE(base.Periodes->Lire(periode[2]));
}

}  // namespace
}  // namespace model::assessment::table_vlq_relation_periode_notation_service_test

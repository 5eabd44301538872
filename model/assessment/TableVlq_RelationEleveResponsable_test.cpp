// The student links: guardians, bonuses in a service's period, telephones.
#include "model/assessment/TableVlq_RelationEleveResponsable.h"

#include <gtest/gtest.h>

#include "model/assessment/EssaiLiens_test.h"

namespace model::assessment::table_vlq_relation_eleve_responsable_test {
namespace {

using essai::CreerAvecDefauts;
using essai::Message;
using TCardinalDynArray = objectdb::TCardinalDynArray;

const String kSuppressionRefusee = u"Tentative de suppression d'un article r\u00E9f\u00E9renc\u00E9";

class LiensEleves : public essai::TFixtureLiens {
 protected:
  Cardinal Lien(Cardinal AEleve, Cardinal AResponsable, Cardinal ALegal = 0, bool AAcces = false,
                Cardinal ALienParente = 0) {
    return CreerAvecDefauts(*base.ElevesResponsables, [&](TypeRelationEleveResponsable& r) {
      r.NumeroEleve = AEleve;
      r.NumeroResponsable = AResponsable;
      r.ResponsableLegal = ALegal;
      r.AccesEspaceParents = AAcces;
      r.NumeroLienParente = ALienParente;
    });
  }
  Cardinal Telephone(Cardinal AEleve, Cardinal AOrdre) {
    return CreerAvecDefauts(*base.Telephones, [&](TypeTelephoneEleve& t) {
      t.NumeroEleve = AEleve;
      t.Ordre = AOrdre;
    });
  }
  TXiRelationEleveResponsable& liens() { return *base.ElevesResponsables; }
};

TEST_F(LiensEleves, AStudentHasOneLinkPerGuardianAndNeedsBothButNotAKinship) {
  const Cardinal lien = Lien(eleve[0], responsable[0]);
  ASSERT_NE(lien, 0u);
  EXPECT_EQ(Lien(eleve[0], responsable[0], 1), 0u);
  EXPECT_EQ(liens().NombreArticles(), 1u);
  EXPECT_EQ(liens().NumeroArticleDEleveEtResponsable(eleve[0], responsable[0]), lien);
  EXPECT_TRUE(liens().RelationExiste(eleve[0], responsable[0]));
  EXPECT_FALSE(liens().RelationExiste(eleve[1], responsable[0]));
  EXPECT_EQ(liens().NumeroEleveResponsableDEleveEtRespNumero(eleve[0], responsable[0]), lien);
  EXPECT_THROW(Lien(0, responsable[1]), objectdb::EExceptionReferencementInvalide);
  EXPECT_THROW(Lien(eleve[1], 0), objectdb::EExceptionReferencementInvalide);
  EXPECT_EQ(Message([&] { Lien(eleve[1], 0); }),
            u"Erreur de r\u00E9f\u00E9rencement : TXiRelationEleveResponsable : NumeroResponsable -> TXiResponsable");
  EXPECT_EQ(liens().NombreArticles(), 1u);
  EXPECT_THROW(Lien(eleve[1], responsable[1], 0, false, 77), objectdb::EExceptionReferencementInvalide);
}

TEST_F(LiensEleves, EachSideListsTheOtherInArticleOrder) {
  const Cardinal a = Lien(eleve[1], responsable[2], 0, false, lienParente);
  const Cardinal b = Lien(eleve[1], responsable[0]);
  const Cardinal c = Lien(eleve[0], responsable[2], 0, false, lienParente);
  EXPECT_EQ(liens().NumerosArticlesDEleveNumero(eleve[1]), (TCardinalDynArray{b, a}));
  EXPECT_EQ(liens().NumerosResponsablesDEleveNumero(eleve[1]), (TCardinalDynArray{responsable[0], responsable[2]}));
  EXPECT_EQ(liens().NumerosArticlesDeResponsableNumero(responsable[2]), (TCardinalDynArray{c, a}));
  EXPECT_EQ(liens().NumerosElevesDeResponsableNumero(responsable[2]), (TCardinalDynArray{eleve[0], eleve[1]}));
  EXPECT_EQ(liens().NumerosArticlesDeLienParenteNumero(lienParente), (TCardinalDynArray{a, c}));
  EXPECT_EQ(liens().NumerosArticlesDeLienParenteNumero(0), (TCardinalDynArray{b}));
  EXPECT_TRUE(liens().NumerosArticlesDEleveNumero(eleve[2]).empty());
}

TEST_F(LiensEleves, TheFirstLegalGuardianIsTheLowestNumberedOfThatRank) {
  Lien(eleve[0], responsable[2], 1);
  Lien(eleve[0], responsable[1], 2);
  Lien(eleve[0], responsable[0], 1);
  EXPECT_EQ(liens().NumeroResponsableLegal1DeLEleve(eleve[0]), responsable[0]);
  EXPECT_EQ(liens().NumeroResponsableLegal2DeLEleve(eleve[0]), responsable[1]);
  Lien(eleve[1], responsable[0], 3);
  EXPECT_EQ(liens().NumeroResponsableLegal1DeLEleve(eleve[1]), 0u);
  EXPECT_EQ(liens().NumeroResponsableLegal2DeLEleve(eleve[2]), 0u);
}

TEST_F(LiensEleves, AGuardianWhoIsNotLegalCountsAmongTheStudentsButNotTheLegalOnes) {
  Lien(eleve[2], responsable[0], 1);
  Lien(eleve[1], responsable[0], 0);
  Lien(eleve[0], responsable[0], 2);
  EXPECT_EQ(liens().NombreDElevesDeResponsableNumero(responsable[0]), 3u);
  EXPECT_EQ(liens().NumerosElevesDeResponsableLegalNumero(responsable[0]), (TCardinalDynArray{eleve[0], eleve[2]}));
  EXPECT_EQ(liens().NombreDElevesDeResponsableNumero(responsable[1]), 0u);
}

TEST_F(LiensEleves, ParentSpaceAccessFollowsTheLinkGuardianFirst) {
  // Numbers chosen so that swapping the arguments names another pair.
  const Cardinal r = responsable[2];
  const Cardinal e = eleve[0];
  ASSERT_NE(r, e);
  EXPECT_FALSE(liens().LeResponsableAccedeALEspaceParentDEleve(r, e));
  const Cardinal lien = Lien(e, r, 1, true);
  EXPECT_TRUE(liens().LeResponsableAccedeALEspaceParentDEleve(r, e));
  EXPECT_FALSE(liens().LeResponsableAccedeALEspaceParentDEleve(e, r));
  TypeRelationEleveResponsable ligne = *liens().Lire(lien);
  ligne.AccesEspaceParents = false;
  liens().ModifierCS(lien, ligne);
  EXPECT_FALSE(liens().LeResponsableAccedeALEspaceParentDEleve(r, e));
}

TEST_F(LiensEleves, ABonusRowStartsWithoutBonusAndIsOnePerStudentAndServicePeriod) {
  const Cardinal service =
      essai::CreerService(*base.Services, TypeGenreService::GS_Matiere, matiere[0], classe[0], 0, prof[0]);
  const Cardinal periodeService = CreerAvecDefauts(*base.PeriodesServices, [&](TypeRelationPeriodeNotationService& r) {
    r.NumeroService = service;
    r.NumeroPeriodeNotation = periode[0];
  });
  ASSERT_NE(periodeService, 0u);
  TypeRelationEleveService r;
  r.Bonus = 5;
  base.ElevesServices->InitialiserArticle(r);
  EXPECT_EQ(r.Bonus, 0);
  auto bonus = [&](Cardinal AEleve) {
    return CreerAvecDefauts(*base.ElevesServices, [&](TypeRelationEleveService& b) {
      b.NumeroEleve = AEleve;
      b.NumeroRelationPeriodeNotationService = periodeService;
    });
  };
  const Cardinal b1 = bonus(eleve[1]);
  const Cardinal b0 = bonus(eleve[0]);
  ASSERT_NE(b1, 0u);
  EXPECT_EQ(bonus(eleve[1]), 0u);
  auto& t = *base.ElevesServices;
  EXPECT_EQ(t.NumeroArticleDEleveEtRelationPeriodeNotationService(eleve[0], periodeService), b0);
  EXPECT_EQ(t.NumerosArticlesDeRelationPeriodeNotationServiceNumero(periodeService), (TCardinalDynArray{b0, b1}));
  EXPECT_EQ(t.NumerosElevesDeRelationPeriodeNotationServiceNumero(periodeService), (TCardinalDynArray{eleve[0], eleve[1]}));
  EXPECT_EQ(t.NumerosRelationsPeriodeNotationServiceDEleveNumero(eleve[1]), (TCardinalDynArray{periodeService}));
  EXPECT_EQ(t.NumerosArticlesDEleveNumero(eleve[1]), (TCardinalDynArray{b1}));
  EXPECT_EQ(Message([&] { base.PeriodesServices->DetruireCS(periodeService); }), kSuppressionRefusee);
  EXPECT_THROW(bonus(0), objectdb::EExceptionReferencementInvalide);
}

TEST_F(LiensEleves, AStudentHasOneTelephoneEntryPerRankListedByRank) {
  const Cardinal deux = Telephone(eleve[0], 2);
  const Cardinal un = Telephone(eleve[0], 1);
  ASSERT_NE(deux, 0u);
  EXPECT_EQ(Telephone(eleve[0], 2), 0u);
  EXPECT_NE(Telephone(eleve[1], 2), 0u);
  EXPECT_EQ(base.Telephones->NumerosArticlesDEleveNumero(eleve[0]), (TCardinalDynArray{un, deux}));
  EXPECT_EQ(base.Telephones->NumeroArticleDEleveEtOrdre(eleve[0], 1), un);
  EXPECT_EQ(base.Telephones->NumeroArticleDEleveEtOrdre(eleve[2], 1), 0u);
  EXPECT_THROW(Telephone(0, 3), objectdb::EExceptionReferencementInvalide);
}

TEST_F(LiensEleves, AStudentGuardianOrKinshipStillLinkedCannotBeDeleted) {
  const Cardinal lien = Lien(eleve[0], responsable[0], 1, false, lienParente);
  Telephone(eleve[1], 1);
  EXPECT_EQ(Message([&] { base.Eleves->DetruireCS(eleve[0]); }), kSuppressionRefusee);
  EXPECT_EQ(Message([&] { base.Responsables->DetruireCS(responsable[0]); }), kSuppressionRefusee);
  EXPECT_EQ(Message([&] { base.LiensParente->DetruireCS(lienParente); }), kSuppressionRefusee);
  EXPECT_EQ(Message([&] { base.Eleves->DetruireCS(eleve[1]); }), kSuppressionRefusee);
  liens().DetruireCS(lien);
  base.Responsables->DetruireCS(responsable[0]);
  base.LiensParente->DetruireCS(lienParente);
  EXPECT_FALSE(base.Responsables->Lire(responsable[0]));
  EXPECT_FALSE(base.LiensParente->Lire(lienParente));
}

}  // namespace
}  // namespace model::assessment::table_vlq_relation_eleve_responsable_test

// Lateness and its reasons.
#include "model/schoollife/TableVlq_Retard.h"

#include <gtest/gtest.h>

#include "model/schoollife/EssaiAbsences_test.h"

namespace model::schoollife::table_vlq_retard_test {
namespace {

using essai::CreerAvecDefauts;

class Retards : public essai::TFixtureAbsences {
 protected:
  Cardinal Retard(Cardinal AEleve, Cardinal APlace, Cardinal AMotif = 0) {
    return CreerAvecDefauts(retards(), [&](TypeRetard& r) {
      r.NumeroEleve = AEleve;
      r.Place = APlace;
      r.NumeroMotif = AMotif;
    });
  }
  Cardinal Motif(const char16_t* ALibelle, bool ADispense = false, Cardinal ALettre = 0, Cardinal ASMS = 0) {
    return CreerAvecDefauts(*base.MotifsRetard, [&](TypeMotifRetard& m) {
      m.Libelle = ALibelle;
      m.Dispense = ADispense;
      m.NumeroLettreType = ALettre;
      m.NumeroSMSType = ASMS;
    });
  }
  TXiRetard& retards() { return *base.Retards; }
};

TEST_F(Retards, AStudentIsLateOncePerPlaceAndTwoStudentsMayBeAtOnePlace) {
  const Cardinal r = Retard(eleve[0], 14);
  ASSERT_NE(r, 0u);
  EXPECT_EQ(Retard(eleve[0], 14), 0u);
  EXPECT_NE(Retard(eleve[1], 14), 0u);
  EXPECT_EQ(retards().NombreArticles(), 2u);
  EXPECT_EQ(retards().NumeroArticleDEleveEtPlace(eleve[0], 14), r);
  EXPECT_EQ(retards().NumeroArticleDEleveEtPlace(eleve[0], 15), 0u);
}

TEST_F(Retards, OnlyAnExcusingReasonExcusesALateness) {
  const Cardinal excusant = Motif(u"RDV COP", true);
  const Cardinal ordinaire = Motif(u"PROBLEME DE REVEIL");
  const Cardinal sansMotif = Retard(eleve[0], 1);
  const Cardinal nonExcuse = Retard(eleve[0], 2, ordinaire);
  const Cardinal excuse = Retard(eleve[0], 3, excusant);
  struct TCas {
    Cardinal Retard;
    bool Dispense;
  };
  for (const TCas& c : {TCas{sansMotif, false}, TCas{nonExcuse, false}, TCas{excuse, true}, TCas{0, false},
                        TCas{excuse + 10, false}}) {
    SCOPED_TRACE(c.Retard);
    EXPECT_EQ(retards().EstUnRetardDispense(c.Retard), c.Dispense);
  }
}

TEST_F(Retards, AStudentsLatenessComesInAscendingPlace) {
  const Cardinal c = Retard(eleve[2], 90);
  const Cardinal a = Retard(eleve[2], 4);
  const Cardinal b = Retard(eleve[2], 33);
  Retard(eleve[1], 5);
  EXPECT_EQ(retards().NumerosArticlesDEleveNumero(eleve[2]), (TCardinalDynArray{a, b, c}));
  EXPECT_TRUE(retards().NumerosArticlesDEleveNumero(eleve[0]).empty());
}

TEST_F(Retards, TheStudentIsRequiredAndACarriedReasonCannotBeDeleted) {
  EXPECT_THROW(Retard(0, 3), objectdb::EExceptionReferencementInvalide);
  EXPECT_THROW(Retard(eleve[0], 3, 77), objectdb::EExceptionReferencementInvalide);
  EXPECT_EQ(retards().NombreArticles(), 0u);
  const Cardinal motif = Motif(u"DIVERS");
  const Cardinal r = Retard(eleve[0], 3, motif);
  ASSERT_NE(r, 0u);
  EXPECT_NE(Retard(eleve[0], 4, 0), 0u);
  EXPECT_THROW(base.MotifsRetard->DetruireCS(motif), objectdb::EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(base.MotifsRetard->Existe(motif));
  retards().DetruireCS(r);
  base.MotifsRetard->DetruireCS(motif);
  EXPECT_FALSE(base.MotifsRetard->Existe(motif));
}

TEST_F(Retards, NewRowsAreEmptyAndReasonLabelsUniqueIgnoringCase) {
  TypeRetard r{1, 2, 3, 4, true, 5, 6, 7.5, true, 8, true, u"0750001A", 9, 10, true};
  retards().InitialiserArticle(r);
  for (Cardinal v : {r.Ident, r.Place, r.NumeroEleve, r.NumeroMotif, r.NumeroLettreType, r.NumeroLettreTypeEntreprise,
                     r.NumeroSMSType, r.Duree, r.NumeroProfesseur})
    EXPECT_EQ(v, 0u);
  for (bool v : {r.Regle, r.Selectionne, r.SMSSelectionne, r.SelectionneEntreprise}) EXPECT_FALSE(v);
  EXPECT_EQ(r.DateEcheance, 0);
  EXPECT_TRUE(r.NumeroRNE.VersChaine().empty());

  const Cardinal m = Motif(u"Divers");
  ASSERT_NE(m, 0u);
  EXPECT_EQ(Motif(u"DIVERS"), 0u);
  EXPECT_EQ(base.MotifsRetard->NumeroArticleDeLibelle(u"divers"), m);
  EXPECT_EQ(base.MotifsRetard->NumeroArticleDeLibelle(u"Autre"), 0u);
}

TEST_F(Retards, TheOtherLookupsWalkTheRowsInArticleOrder) {
  const Cardinal m1 = Motif(u"A", false, lettre), m2 = Motif(u"B", false, 0, sms), m3 = Motif(u"C", true, lettre, sms);
  EXPECT_EQ(base.MotifsRetard->NumerosArticlesDeLettreTypeNumero(lettre), (TCardinalDynArray{m1, m3}));
  EXPECT_EQ(base.MotifsRetard->NumerosArticlesDeSMSTypeNumero(sms), (TCardinalDynArray{m2, m3}));
  EXPECT_EQ(base.MotifsRetard->NumerosArticlesDeSMSTypeNumero(0), (TCardinalDynArray{m1}));
  const auto retard = [&](Cardinal AEleve, Cardinal APlace, auto ARemplir) {
    return CreerAvecDefauts(retards(), [&](TypeRetard& r) {
      r.NumeroEleve = AEleve;
      r.Place = APlace;
      ARemplir(r);
    });
  };
  const Cardinal r1 = retard(eleve[2], 80, [&](TypeRetard& r) {
    r.NumeroMotif = m3;
    r.NumeroProfesseur = prof[0];
    r.NumeroSMSType = sms;
  });
  const Cardinal r2 = retard(eleve[1], 40, [&](TypeRetard& r) {
    r.NumeroLettreType = lettre;
    r.NumeroLettreTypeEntreprise = lettre;
  });
  const Cardinal r3 = retard(eleve[0], 10, [&](TypeRetard& r) {
    r.NumeroMotif = m3;
    r.NumeroProfesseur = prof[0];
    r.NumeroLettreType = lettre;
    r.NumeroSMSType = sms;
  });
  auto& t = retards();
  EXPECT_EQ(t.NumerosArticlesDeMotifNumero(m3), (TCardinalDynArray{r1, r3}));
  EXPECT_EQ(t.NumerosArticlesDeProfesseurNumero(prof[0]), (TCardinalDynArray{r1, r3}));
  EXPECT_EQ(t.NumerosArticlesDeLettreTypeNumero(lettre), (TCardinalDynArray{r2, r3}));
  EXPECT_EQ(t.NumerosArticlesDeLettreTypeEntrepriseNumero(lettre), (TCardinalDynArray{r2}));
  EXPECT_EQ(t.NumerosArticlesDeSMSTypeNumero(sms), (TCardinalDynArray{r1, r3}));
  EXPECT_TRUE(t.NumerosArticlesDeMotifNumero(m1).empty());
  EXPECT_EQ(t.IndexParPlace()->Numero(), 3u);
}

}  // namespace
}  // namespace model::schoollife::table_vlq_retard_test

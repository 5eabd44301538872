#include "model/queries/Requetes_CompetenceEleve.h"

#include <gtest/gtest.h>

#include <array>

#include "model/assessment/TableVlq_RelationGroupeEleve.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/queries/EssaiCompetencesVlq_test.h"
#include "model/queries/Requetes_RelationClassePilierDeCompetence.h"
#include "model/queries/Requetes_RelationElevePilierDeCompetence.h"
#include "model/queries/Requetes_SousItemEleve.h"

namespace model::queries::requetes_competence_eleve_test {
namespace {

namespace s = model::shared;
using core::TDateTime;
using essai::Jour;
using essai::TEC;
using objectdb::TCardinalDynArray;

TEST(CompetencePercentage, RoundsHalvesToTheEvenNeighbour) {
  struct Cas {
    core::Integer Valides, Total, Attendu;
  };
  for (const Cas c : {Cas{159, 200, 80}, Cas{161, 200, 80}, Cas{99, 200, 50}, Cas{101, 200, 50}, Cas{1, 8, 12},
                      Cas{3, 8, 38}, Cas{2, 3, 67}, Cas{0, 0, 0}, Cas{5, 0, 0}, Cas{40, 40, 100}})
    EXPECT_EQ(PourcentageArrondi(c.Valides, c.Total), c.Attendu) << c.Valides << "/" << c.Total;
}

// One student, the B2I pillar at the college palier, its validation row
// without service, and one element of one competence holding the sub-items.
class B2IThresholds : public ::testing::Test {
 protected:
  B2IThresholds() {
    Eleve = B.Eleve(u"Martin");
    Palier = B.Palier(u"P3");
    B2I = B.Pilier(u"INFCOM");
    Validation = B.Validation(Eleve, B2I, Palier);
    Element = B.Element(B2I, Palier, 1);
    Competence = B.Competence(Element, 1);
  }
  // ATotal compulsory sub-items, the first AValides acquired under the row.
  void SousItems(int ATotal, int AValides, Cardinal ACompetence = 0) {
    const Cardinal c = ACompetence ? ACompetence : Competence;
    for (int i = 0; i < ATotal; ++i) {
      const Cardinal s = B.SousItem(c, i + 1);
      B.ResultatSousItem(Eleve, s, Validation, i < AValides ? TEC::TEC_Acquis : TEC::TEC_NonAcquis);
    }
  }
  TRequetesCompetenceEleve& Q() { return *B.Base->RequetesCompetenceEleve(); }

  essai::TBaseCompetencesVlq B;
  Cardinal Eleve, Palier, B2I, Validation, Element, Competence;
};

TEST_F(B2IThresholds, OverallSubItemsPassFromEightyPercentRounded) {
  struct Cas {
    int Valides;
    bool Attendu;
  };
  for (const Cas c : {Cas{159, true}, Cas{158, false}, Cas{161, true}, Cas{200, true}}) {
    essai::TBaseCompetencesVlq b;
    const Cardinal eleve = b.Eleve(u"E"), palier = b.Palier(u"P3"), b2i = b.Pilier(u"INFCOM");
    const Cardinal v = b.Validation(eleve, b2i, palier);
    const Cardinal comp = b.Competence(b.Element(b2i, palier, 1), 1);
    for (int i = 0; i < 200; ++i)
      b.ResultatSousItem(eleve, b.SousItem(comp, i + 1), v, i < c.Valides ? TEC::TEC_Acquis : TEC::TEC_NonAcquis);
    // An optional sub-item, acquired, counts on neither side.
    b.ResultatSousItem(eleve, b.SousItem(comp, 201, true), v, TEC::TEC_Acquis);
    EXPECT_EQ(b.Base->RequetesCompetenceEleve()->PourcentageSousItemObligatoireValideAtteintPourB2IEleveEtLePalier(
                  eleve, palier),
              c.Attendu)
        << c.Valides;
  }
}

TEST_F(B2IThresholds, APalierWithoutCompulsorySubItemFailsTheOverallTest) {
  B.ResultatSousItem(Eleve, B.SousItem(Competence, 1, true), Validation, TEC::TEC_Acquis);
  EXPECT_FALSE(Q().PourcentageSousItemObligatoireValideAtteintPourB2IEleveEtLePalier(Eleve, Palier));
}

TEST_F(B2IThresholds, EachElementPassesFromFiftyPercentRounded) {
  struct Cas {
    int Valides;
    bool Attendu;
  };
  for (const Cas c : {Cas{99, true}, Cas{98, false}, Cas{101, true}}) {
    essai::TBaseCompetencesVlq b;
    const Cardinal eleve = b.Eleve(u"E"), palier = b.Palier(u"P3"), b2i = b.Pilier(u"INFCOM");
    const Cardinal v = b.Validation(eleve, b2i, palier);
    // A first element fully acquired, a second one at the case's rate.
    const Cardinal c1 = b.Competence(b.Element(b2i, palier, 1), 1);
    b.ResultatSousItem(eleve, b.SousItem(c1, 1), v, TEC::TEC_Acquis);
    const Cardinal c2 = b.Competence(b.Element(b2i, palier, 2), 1);
    for (int i = 0; i < 200; ++i)
      b.ResultatSousItem(eleve, b.SousItem(c2, i + 1), v, i < c.Valides ? TEC::TEC_Acquis : TEC::TEC_NonAcquis);
    EXPECT_EQ(
        b.Base->RequetesCompetenceEleve()->PourcentageSousItemObligatoireValideParEltPilierAtteintPourB2IEleveEtLePalier(
            eleve, palier),
        c.Attendu)
        << c.Valides;
  }
}

TEST_F(B2IThresholds, AnElementCountsItsOwnSubItemsOnly) {
  // The first element reaches a third; the next competence's sub-items, all
  // acquired, belong to the second element and may not lift it.
  SousItems(3, 1);
  const Cardinal suivante = B.Competence(B.Element(B2I, Palier, 2), 1);
  SousItems(4, 4, suivante);
  EXPECT_FALSE(Q().PourcentageSousItemObligatoireValideParEltPilierAtteintPourB2IEleveEtLePalier(Eleve, Palier));
  B.ResultatSousItem(Eleve, B.SousItem(Competence, 4), Validation, TEC::TEC_Acquis);
  EXPECT_TRUE(Q().PourcentageSousItemObligatoireValideParEltPilierAtteintPourB2IEleveEtLePalier(Eleve, Palier));
}

TEST_F(B2IThresholds, PerElementTestsNeedTheRowWithoutServiceAndEveryElement) {
  SousItems(2, 2);
  B.ResultatCompetence(Eleve, Competence, Validation, TEC::TEC_Acquis);
  EXPECT_TRUE(Q().PourcentageSousItemObligatoireValideParEltPilierAtteintPourB2IEleveEtLePalier(Eleve, Palier));
  EXPECT_TRUE(Q().PourcentageCompetenceValideParEltPilierAtteintPourB2IEleveEtLePalier(Eleve, Palier));
  EXPECT_TRUE(Q().PourcentageCompetenceValideAtteintPourB2IEleveEtLePalier(Eleve, Palier));
  // An element without compulsory sub-item nor competence fails both.
  B.Element(B2I, Palier, 2);
  EXPECT_FALSE(Q().PourcentageSousItemObligatoireValideParEltPilierAtteintPourB2IEleveEtLePalier(Eleve, Palier));
  EXPECT_FALSE(Q().PourcentageCompetenceValideParEltPilierAtteintPourB2IEleveEtLePalier(Eleve, Palier));

  // Another student whose only B2I row has a service: both fail whatever his results.
  const Cardinal autre = B.Eleve(u"Autre");
  const Cardinal service = B.Service(B.Matiere(u"Techno"), B.Classe(u"3A"));
  const Cardinal v = B.Validation(autre, B2I, Palier, service);
  B.ResultatCompetence(autre, Competence, v, TEC::TEC_Acquis);
  EXPECT_FALSE(Q().PourcentageSousItemObligatoireValideParEltPilierAtteintPourB2IEleveEtLePalier(autre, Palier));
  EXPECT_FALSE(Q().PourcentageCompetenceValideParEltPilierAtteintPourB2IEleveEtLePalier(autre, Palier));
}

// Asked for every student of a list, the per-element answers come from the
// rows searched at first, then from the rows gathered once asked enough
// since the last change: both follow an evaluation entered, a row created,
// deleted or moved to another sub-item, a sub-item made optional and a
// rolled-back level.
TEST_F(B2IThresholds, AListOfStudentsFollowsEveryChangeOfTheRows) {
  auto& lignes = *B.Base->XiRelationEleveSousItem();
  const auto evaluer = [&](Cardinal ALigne, TEC AEvaluation) {
    auto r = *lignes.Lire(ALigne);
    r.Evaluation = AEvaluation;
    lignes.ModifierCS(ALigne, r);
  };
  // Element 1: s1, s2; element 2: s3, s4.
  const Cardinal s1 = B.SousItem(Competence, 1), s2 = B.SousItem(Competence, 2);
  const Cardinal c2 = B.Competence(B.Element(B2I, Palier, 2), 1);
  const Cardinal s3 = B.SousItem(c2, 1), s4 = B.SousItem(c2, 2);
  const Cardinal martin1 = B.ResultatSousItem(Eleve, s1, Validation, TEC::TEC_Acquis);
  B.ResultatSousItem(Eleve, s2, Validation, TEC::TEC_Acquis);
  B.ResultatSousItem(Eleve, s3, Validation, TEC::TEC_Acquis);
  B.ResultatSousItem(Eleve, s4, Validation, TEC::TEC_NonAcquis);
  const Cardinal b = B.Eleve(u"B"), vb = B.Validation(b, B2I, Palier);
  const Cardinal b1 = B.ResultatSousItem(b, s1, vb, TEC::TEC_NonAcquis);
  B.ResultatSousItem(b, s3, vb, TEC::TEC_Acquis);
  B.ResultatSousItem(b, s4, vb, TEC::TEC_Acquis);
  // Optional sub-items, acquired: rows that count on neither side but make
  // the first questions after each change search the rows.
  const Cardinal c = B.Eleve(u"C"), vc = B.Validation(c, B2I, Palier);
  const Cardinal optionnel = B.SousItem(Competence, 10, true);
  for (int i = 0; i < 40; ++i) B.ResultatSousItem(c, B.SousItem(Competence, 11 + i, true), vc, TEC::TEC_Acquis);
  const Cardinal c1 = B.ResultatSousItem(c, s1, vc, TEC::TEC_Acquis);
  B.ResultatSousItem(c, s3, vc, TEC::TEC_Acquis);
  // Only a row with a service: never reached.
  const Cardinal d = B.Eleve(u"D");
  const Cardinal vd = B.Validation(d, B2I, Palier, B.Service(B.Matiere(u"Techno"), B.Classe(u"3A")));
  for (const Cardinal si : {s1, s2, s3, s4}) B.ResultatSousItem(d, si, vd, TEC::TEC_Acquis);

  const Cardinal eleves[] = {Eleve, b, c, d};
  const auto verifier = [&](std::array<bool, 4> AAttendus, const char* AEtape) {
    for (int tour = 0; tour < 4; ++tour)
      for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(Q().PourcentageSousItemObligatoireValideParEltPilierAtteintPourB2IEleveEtLePalier(eleves[i], Palier),
                  AAttendus[i])
            << AEtape << ": student " << i << ", round " << tour;
  };
  verifier({true, false, true, false}, "as made");
  evaluer(b1, TEC::TEC_Acquis);
  verifier({true, true, true, false}, "an evaluation entered");
  lignes.DetruireCS(c1);
  verifier({true, true, false, false}, "a row deleted");
  const Cardinal c2Ligne = B.ResultatSousItem(c, s2, vc, TEC::TEC_Acquis);
  verifier({true, true, true, false}, "a row created");
  auto deplacee = *lignes.Lire(b1);
  deplacee.NumeroSousItem = optionnel;
  lignes.ModifierCS(b1, deplacee);
  verifier({true, false, true, false}, "a row moved to an optional sub-item");
  auto si2 = *B.Base->XiSousItem()->Lire(s2);
  si2.Optionnel = true;
  B.Base->XiSousItem()->ModifierCS(s2, si2);
  verifier({true, false, false, false}, "a sub-item made optional");
  {
    objectdb::TypeTransactionBaseXi t = objectdb::TBaseXi::InitTransaction(*B.Base);
    evaluer(martin1, TEC::TEC_NonAcquis);
    verifier({false, false, false, false}, "an evaluation entered inside a level");
    evaluer(martin1, TEC::TEC_Acquis);
    auto ailleurs = *lignes.Lire(martin1);
    ailleurs.NumeroSousItem = optionnel;
    lignes.ModifierCS(martin1, ailleurs);
    verifier({false, false, false, false}, "a row moved inside a level");
    t.Rollback();
  }
  verifier({true, false, false, false}, "the level rolled back");
  EXPECT_NE(c2Ligne, 0u);
}

TEST_F(B2IThresholds, CompetencesPassFromEightyPercent) {
  // Four competences of five acquired: 80 %.
  B.ResultatCompetence(Eleve, Competence, Validation, TEC::TEC_Acquis);
  for (int i = 2; i <= 5; ++i)
    B.ResultatCompetence(Eleve, B.Competence(Element, i), Validation, i < 5 ? TEC::TEC_Acquis : TEC::TEC_NonAcquis);
  EXPECT_TRUE(Q().PourcentageCompetenceValideAtteintPourB2IEleveEtLePalier(Eleve, Palier));
  B.ResultatCompetence(Eleve, B.Competence(Element, 6), Validation, TEC::TEC_Absent);
  EXPECT_FALSE(Q().PourcentageCompetenceValideAtteintPourB2IEleveEtLePalier(Eleve, Palier));
}

TEST(CompetencePreviousYears, PillarRowsDatedZeroCountOthersNeedADate) {
  essai::TBaseCompetencesVlq b;
  b.Base->ParametresAnnee()->SetPremiereEtDerniereDate(Jour(2026, 9, 1), Jour(2027, 7, 4), true);
  TRequetesCompetenceEleve& q = *b.Base->RequetesCompetenceEleve();
  const Cardinal palier = b.Palier(u"P3"), pilier = b.Pilier(u"MATH");
  const Cardinal comp = b.Competence(b.Element(pilier, palier, 1), 1);
  struct Cas {
    TEC Evaluation;
    TDateTime Date;
    bool Pilier, Autres;
  };
  const TDateTime avant = Jour(2026, 6, 15), apres = Jour(2026, 10, 1);
  int i = 0;
  for (const Cas c : {Cas{TEC::TEC_Acquis, 0, true, false}, Cas{TEC::TEC_Acquis, avant, true, true},
                      Cas{TEC::TEC_Acquis, apres, false, false}, Cas{TEC::TEC_NonAcquis, avant, false, false}}) {
    const Cardinal e = b.Eleve(u"E" + platform::U16(std::to_string(++i)));
    const Cardinal v = b.Validation(e, pilier, palier, 0, c.Evaluation, c.Date);
    EXPECT_EQ(q.RelationElevePilierDeCompetenceAEteValideeAuCoursDAnneePrecedente(v), c.Pilier) << i;
    EXPECT_EQ(q.RelationEleveCompetenceAEteValideeAuCoursDAnneePrecedente(
                  b.ResultatCompetence(e, comp, v, c.Evaluation, c.Date)),
              c.Autres)
        << i;
    EXPECT_EQ(q.RelationEleveSousItemAEteValideeAuCoursDAnneePrecedente(
                  b.ResultatSousItem(e, b.SousItem(comp, i), v, c.Evaluation, c.Date)),
              c.Autres)
        << i;
  }
  EXPECT_FALSE(q.RelationElevePilierDeCompetenceAEteValideeAuCoursDAnneePrecedente(0));
  EXPECT_FALSE(q.RelationEleveCompetenceAEteValideeAuCoursDAnneePrecedente(999));
}

// A student in class 3A from September to June, its service's evaluations
// of one sub-item and one competence.
class RuleOfTheHundredPercent : public ::testing::Test {
 protected:
  RuleOfTheHundredPercent() {
    Palier = B.Palier(u"P3");
    Pilier = B.Pilier(u"MATH");
    Element = B.Element(Pilier, Palier, 1);
    Competence = B.Competence(Element, 1);
    SousItem = B.SousItem(Competence, 1);
    Eleve = B.Eleve(u"Martin");
    Classe = B.Classe(u"3A");
    B.DansLaClasse(Eleve, Classe, Jour(2026, 9, 1), Jour(2027, 6, 30));
    Service = B.Service(B.Matiere(u"Maths"), Classe);
    Validation = B.Validation(Eleve, Pilier, Palier);
  }
  // An evaluation of the service dated ADate with the sub-item, and the student's result.
  Cardinal Resultat(TEC AEvaluation, TDateTime ADate = Jour(2026, 10, 5), Cardinal AService = 0) {
    const Cardinal item = B.Item(B.Evaluation(AService ? AService : Service, ADate), SousItem);
    return B.Resultat(item, Eleve, AEvaluation);
  }
  bool DuSousItem(TEC& AEvaluation, bool AAvecSousItem = true, bool ALVE = false) {
    return Q().CalculeEvaluationSelonLaRegleDes100DuSousItem(Eleve, Service, SousItem, AAvecSousItem, ALVE,
                                                             AEvaluation);
  }
  TRequetesCompetenceEleve& Q() { return *B.Base->RequetesCompetenceEleve(); }

  essai::TBaseCompetencesVlq B;
  Cardinal Palier, Pilier, Element, Competence, SousItem, Eleve, Classe, Service, Validation;
};

TEST_F(RuleOfTheHundredPercent, OneResultNotAcquiredGivesNotFilledNeverNotAcquired) {
  struct Cas {
    TEC Autre;
    bool Manquant;
  };
  for (const Cas c : {Cas{TEC::TEC_NonAcquis, false}, Cas{TEC::TEC_Absent, false}, Cas{TEC::TEC_Acquis, true}}) {
    essai::TBaseCompetencesVlq b;
    const Cardinal palier = b.Palier(u"P3"), pilier = b.Pilier(u"MATH");
    const Cardinal si = b.SousItem(b.Competence(b.Element(pilier, palier, 1), 1), 1);
    const Cardinal eleve = b.Eleve(u"E"), classe = b.Classe(u"3A");
    b.DansLaClasse(eleve, classe, Jour(2026, 9, 1), Jour(2027, 6, 30));
    const Cardinal service = b.Service(b.Matiere(u"Maths"), classe);
    for (int i = 0; i < 3; ++i) {
      const Cardinal item = b.Item(b.Evaluation(service, Jour(2026, 10, 5 + i)), si);
      // The middle one differs: another value, or no result at all.
      if (i != 1) b.Resultat(item, eleve, TEC::TEC_Acquis);
      else if (!c.Manquant) b.Resultat(item, eleve, c.Autre);
    }
    TEC e = TEC::TEC_PresqueAcquis;
    EXPECT_TRUE(b.Base->RequetesCompetenceEleve()->CalculeEvaluationSelonLaRegleDes100DuSousItem(eleve, service, si,
                                                                                                 true, false, e));
    EXPECT_EQ(e, TEC::TEC_NonRempli);
  }
  TEC e = TEC::TEC_NonRempli;
  Resultat(TEC::TEC_Acquis);
  Resultat(TEC::TEC_Acquis, Jour(2027, 1, 10));
  EXPECT_TRUE(DuSousItem(e));
  EXPECT_EQ(e, TEC::TEC_Acquis);
}

TEST_F(RuleOfTheHundredPercent, EvaluationsOutsideTheStudentsClassesLeaveTheValue) {
  Resultat(TEC::TEC_Acquis, Jour(2026, 8, 20));                       // before he joined
  Resultat(TEC::TEC_NonAcquis, Jour(2026, 10, 5), B.Service(B.Matiere(u"Svt"), B.Classe(u"3B")));  // another class
  TEC e = TEC::TEC_PresqueAcquis;
  EXPECT_FALSE(DuSousItem(e));
  EXPECT_EQ(e, TEC::TEC_PresqueAcquis);
  // Without sub-items the sub-item variant answers false at once.
  Resultat(TEC::TEC_Acquis);
  EXPECT_FALSE(DuSousItem(e, false));
  EXPECT_EQ(e, TEC::TEC_PresqueAcquis);
  EXPECT_TRUE(DuSousItem(e));
  EXPECT_EQ(e, TEC::TEC_Acquis);
}

TEST_F(RuleOfTheHundredPercent, AGroupServiceCountsWhileTheStudentIsInTheGroup) {
  const Cardinal groupe = B.Groupe(u"Latin");
  essai::TBaseCompetencesVlq& b = B;
  objectdb::CreerLigneNeuve(*b.Base->XiRelationGroupeEleve(), [&](model::assessment::TypeRelationGroupeEleve& r) {
    r.NumeroEleve = Eleve;
    r.NumeroGroupe = groupe;
    r.DateDebut = Jour(2027, 1, 1);
    r.DateFin = Jour(2027, 6, 30);
  });
  const Cardinal service = B.Service(B.Matiere(u"Latin"), 0, groupe);
  Resultat(TEC::TEC_NonAcquis, Jour(2026, 11, 5), service);  // before he joined the group
  TEC e = TEC::TEC_PresqueAcquis;
  EXPECT_FALSE(DuSousItem(e));
  EXPECT_EQ(e, TEC::TEC_PresqueAcquis);
  Resultat(TEC::TEC_Acquis, Jour(2027, 2, 5), service);
  EXPECT_TRUE(DuSousItem(e));
  EXPECT_EQ(e, TEC::TEC_Acquis);
}

TEST_F(RuleOfTheHundredPercent, TheLanguagePillarCountsTheGivenServiceOnly) {
  const Cardinal autre = B.Service(B.Matiere(u"Anglais"), Classe);
  Resultat(TEC::TEC_NonAcquis, Jour(2026, 10, 5), autre);
  Resultat(TEC::TEC_Acquis);
  TEC e = TEC::TEC_NonRempli;
  EXPECT_TRUE(DuSousItem(e, true, true));
  EXPECT_EQ(e, TEC::TEC_Acquis);
  EXPECT_TRUE(DuSousItem(e, true, false));
  EXPECT_EQ(e, TEC::TEC_NonRempli);
}

TEST_F(RuleOfTheHundredPercent, ACompetenceFallsBackOnItsSubItemsRows) {
  TEC e = TEC::TEC_PresqueAcquis;
  // A competence without evaluation nor sub-item.
  const Cardinal seule = B.Competence(Element, 2);
  EXPECT_FALSE(Q().CalculeEvaluationSelonLaRegleDes100DeCompetence(Eleve, Service, seule, true, false, Validation, e));
  EXPECT_EQ(e, TEC::TEC_PresqueAcquis);
  // Its sub-item without the student's row: not acquired.
  EXPECT_TRUE(Q().CalculeEvaluationSelonLaRegleDes100DeCompetence(Eleve, Service, Competence, true, false,
                                                                  Validation, e));
  EXPECT_EQ(e, TEC::TEC_NonRempli);
  e = TEC::TEC_PresqueAcquis;
  B.ResultatSousItem(Eleve, SousItem, Validation, TEC::TEC_Acquis);
  EXPECT_FALSE(Q().CalculeEvaluationSelonLaRegleDes100DeCompetence(Eleve, Service, Competence, false, false,
                                                                   Validation, e));
  EXPECT_TRUE(Q().CalculeEvaluationSelonLaRegleDes100DeCompetence(Eleve, Service, Competence, true, false,
                                                                  Validation, e));
  EXPECT_EQ(e, TEC::TEC_Acquis);
  // A second sub-item without row: not acquired.
  B.SousItem(Competence, 2);
  EXPECT_TRUE(Q().CalculeEvaluationSelonLaRegleDes100DeCompetence(Eleve, Service, Competence, true, false,
                                                                  Validation, e));
  EXPECT_EQ(e, TEC::TEC_NonRempli);
  // An evaluation of the competence itself decides before the sub-items.
  B.Resultat(B.Item(B.Evaluation(Service, Jour(2026, 11, 2)), 0, Competence), Eleve, TEC::TEC_Acquis);
  EXPECT_TRUE(Q().CalculeEvaluationSelonLaRegleDes100DeCompetence(Eleve, Service, Competence, true, false,
                                                                  Validation, e));
  EXPECT_EQ(e, TEC::TEC_Acquis);
}

TEST_F(RuleOfTheHundredPercent, ElementsAndPillarsWalkTheirCompetencesRows) {
  TEC e = TEC::TEC_PresqueAcquis;
  const Cardinal vide = B.Element(Pilier, Palier, 2);
  EXPECT_FALSE(Q().CalculeEvaluationSelonLaRegleDes100DeEltPilier(Eleve, vide, true, false, Validation, e));
  EXPECT_EQ(e, TEC::TEC_PresqueAcquis);
  B.ResultatCompetence(Eleve, Competence, Validation, TEC::TEC_Acquis);
  EXPECT_TRUE(Q().CalculeEvaluationSelonLaRegleDes100DeEltPilier(Eleve, Element, true, false, Validation, e));
  EXPECT_EQ(e, TEC::TEC_Acquis);
  // The pillar: the first element's competence is acquired, the second
  // element has no competence and ends the walk with the outcome so far.
  e = TEC::TEC_PresqueAcquis;
  EXPECT_TRUE(Q().CalculeEvaluationSelonLaRegleDes100DePilier(Eleve, Pilier, Palier, true, false, false, Validation, e));
  EXPECT_EQ(e, TEC::TEC_Acquis);
  // By element rows: the second element has none, so not acquired.
  B.ResultatElement(Eleve, Element, Validation, TEC::TEC_Acquis);
  EXPECT_TRUE(Q().CalculeEvaluationSelonLaRegleDes100DePilier(Eleve, Pilier, Palier, true, false, true, Validation, e));
  EXPECT_EQ(e, TEC::TEC_NonRempli);
  // An element without competences met first ends the walk before any result.
  const Cardinal autrePilier = B.Pilier(u"HUMAN");
  B.Element(autrePilier, Palier, 1);
  const Cardinal c = B.Competence(B.Element(autrePilier, Palier, 2), 1);
  const Cardinal v = B.Validation(Eleve, autrePilier, Palier);
  B.ResultatCompetence(Eleve, c, v, TEC::TEC_Acquis);
  e = TEC::TEC_PresqueAcquis;
  EXPECT_FALSE(Q().CalculeEvaluationSelonLaRegleDes100DePilier(Eleve, autrePilier, Palier, true, false, false, v, e));
  EXPECT_EQ(e, TEC::TEC_PresqueAcquis);
}

TEST_F(RuleOfTheHundredPercent, ResultsOfAnEvaluationAndLanguageServices) {
  const Cardinal evaluation = B.Evaluation(Service, Jour(2026, 10, 5));
  const Cardinal i1 = B.Item(evaluation, SousItem);
  B.Item(evaluation, B.SousItem(Competence, 2));
  const Cardinal i3 = B.Item(evaluation, 0, Competence);
  const Cardinal r3 = B.Resultat(i3, Eleve, TEC::TEC_Acquis);
  const Cardinal r1 = B.Resultat(i1, Eleve, TEC::TEC_NonAcquis);
  B.Resultat(i1, B.Eleve(u"Autre"), TEC::TEC_Acquis);
  const TCardinalDynArray r = Q().NumerosRelationsEvaluationEleveDEvaluationEtEleve(evaluation, Eleve);
  EXPECT_EQ(r.size(), 2u);
  EXPECT_NE(std::find(r.begin(), r.end(), r1), r.end());
  EXPECT_NE(std::find(r.begin(), r.end(), r3), r.end());
  EXPECT_EQ(Q().NumerosServicesDeLangueParDefautDEleve(Pilier, Eleve), (TCardinalDynArray{0}));
}

TEST(LanguageRowsForTheBrevet, FirstAndSecondLanguagesAtTheCollegePalier) {
  essai::TBaseCompetencesVlq b;
  const Cardinal p3 = b.Palier(u"P3"), p4 = b.Palier(u"P4"), lve = b.Pilier(u"LVE-A2");
  const auto meta = [&](s::TypeOrigineCreationMetaMatiere AOrigine) {
    return objectdb::CreerLigneNeuve(*b.Base->XiMetaMatiere(), [&](s::TypeMetaMatiere& m) {
      m.OrigineCreation = AOrigine;
      m.Libelle = b.Unique(u"Meta");
    });
  };
  const Cardinal classe = b.Classe(u"3A");
  const Cardinal lv1 = b.Service(b.Matiere(u"Anglais", meta(s::TypeOrigineCreationMetaMatiere::OCMM_Pre_LV1)), classe);
  const Cardinal lv2 = b.Service(b.Matiere(u"Espagnol", meta(s::TypeOrigineCreationMetaMatiere::OCMM_Pre_LV2)), classe);
  const Cardinal eleve = b.Eleve(u"E");
  b.Validation(eleve, lve, p3);  // no service
  const Cardinal v2 = b.Validation(eleve, lve, p3, lv2);
  const Cardinal v1 = b.Validation(eleve, lve, p3, lv1);
  const Cardinal v1Lycee = b.Validation(eleve, lve, p4, lv1);
  TRequetesCompetenceEleve& q = *b.Base->RequetesCompetenceEleve();
  EXPECT_EQ(q.NumeroRelationElevePilierLV1ParDefautDElevePourLVEA2Brevet(eleve), v1);
  EXPECT_EQ(q.NumeroRelationElevePilierLV2ParDefautDElevePourLVEA2Brevet(eleve), v2);
  EXPECT_EQ(q.NumerosRelationsElevePilierLV1DEleveEtPalier(eleve, p4), (TCardinalDynArray{v1Lycee}));
  EXPECT_TRUE(q.NumerosRelationsElevePilierLV2DEleveEtPalier(eleve, p4).empty());
  EXPECT_EQ(q.NumeroRelationElevePilierLV1ParDefautDElevePourLVEA2Brevet(b.Eleve(u"Sans")), 0u);
}

TEST(PalierPillarFilling, AnythingBeneathThePairTellsItIsFilledIn) {
  essai::TBaseCompetencesVlq b;
  TRequetesRelationElevePilierDeCompetence& q = *b.Base->RequetesRelationElevePilierDeCompetence();
  const Cardinal palier = b.Palier(u"P3"), pilier = b.Pilier(u"MATH");
  EXPECT_FALSE(q.ArborescenceRenseignee(0));
  EXPECT_FALSE(q.ArborescenceRenseignee(999));
  const Cardinal pp = b.PalierPilier(palier, pilier);
  const Cardinal element = b.Element(pilier, palier, 1);
  const Cardinal si = b.SousItem(b.Competence(element, 1), 1);
  const Cardinal eleve = b.Eleve(u"E");
  b.Validation(eleve, pilier, palier);
  EXPECT_FALSE(q.ArborescenceRenseignee(pp));
  b.Item(b.Evaluation(b.Service(b.Matiere(u"Maths"), b.Classe(u"3A")), Jour(2026, 10, 5)), si);
  EXPECT_TRUE(q.ArborescenceRenseignee(pp));

  // The other ways: a filled-in validation, an element row, a competence row, a sub-item row.
  for (const int genre : {0, 1, 2, 3}) {
    essai::TBaseCompetencesVlq c;
    TRequetesRelationElevePilierDeCompetence& qc = *c.Base->RequetesRelationElevePilierDeCompetence();
    const Cardinal pa = c.Palier(u"P3"), pi = c.Pilier(u"MATH");
    const Cardinal r = c.PalierPilier(pa, pi);
    const Cardinal el = c.Element(pi, pa, 1);
    const Cardinal co = c.Competence(el, 1);
    const Cardinal it = c.SousItem(co, 1);
    const Cardinal e = c.Eleve(u"E");
    const Cardinal v = c.Validation(e, pi, pa, 0, TEC::TEC_NonRempli, 0, genre == 0 ? u"Bien" : u"");
    EXPECT_EQ(qc.ArborescenceRenseignee(r), genre == 0);
    if (genre == 1) c.ResultatElement(e, el, v, TEC::TEC_NonRempli);
    if (genre == 2) c.ResultatCompetence(e, co, v, TEC::TEC_NonRempli);
    if (genre == 3) c.ResultatSousItem(e, it, v, TEC::TEC_NonRempli);
    EXPECT_TRUE(qc.ArborescenceRenseignee(r)) << genre;
  }
}

TEST(StudentSubItemRows, OfThePillarAndPalierInSubItemOrder) {
  essai::TBaseCompetencesVlq b;
  const Cardinal p3 = b.Palier(u"P3"), p4 = b.Palier(u"P4"), maths = b.Pilier(u"MATH"), fr = b.Pilier(u"LANGFRANC");
  const Cardinal cMaths = b.Competence(b.Element(maths, p3, 1), 1);
  const Cardinal cFr = b.Competence(b.Element(fr, p3, 1), 1);
  const Cardinal cLycee = b.Competence(b.Element(maths, p4, 1), 1);
  const Cardinal s1 = b.SousItem(cMaths, 1), s2 = b.SousItem(cMaths, 2);
  const Cardinal e = b.Eleve(u"E"), autre = b.Eleve(u"Autre");
  const Cardinal v = b.Validation(e, maths, p3), vFr = b.Validation(e, fr, p3), v4 = b.Validation(e, maths, p4);
  const Cardinal r2 = b.ResultatSousItem(e, s2, v, TEC::TEC_Acquis);
  b.ResultatSousItem(e, b.SousItem(cFr, 1), vFr, TEC::TEC_Acquis);
  b.ResultatSousItem(e, b.SousItem(cLycee, 1), v4, TEC::TEC_Acquis);
  const Cardinal r1 = b.ResultatSousItem(e, s1, v, TEC::TEC_NonAcquis);
  b.ResultatSousItem(autre, s1, b.Validation(autre, maths, p3), TEC::TEC_Acquis);
  EXPECT_EQ(b.Base->RequetesSousItemEleve()->NumerosArticlesDElevePilierEtPalier(e, maths, p3),
            (TCardinalDynArray{r1, r2}));
  EXPECT_TRUE(b.Base->RequetesSousItemEleve()->NumerosArticlesDElevePilierEtPalier(0, maths, p3).empty());
}

TEST(ClassPillars, LevelsAndClassesByRecapMode) {
  essai::TBaseCompetencesVlq b;
  TRequetesRelationClassePilierDeCompetence& q = *b.Base->RequetesRelationClassePilierDeCompetence();
  const Cardinal p3 = b.Palier(u"P3"), p4 = b.Palier(u"P4");
  const Cardinal maths = b.Pilier(u"MATH"), perso = b.Pilier(u"Projet");
  const Cardinal n3 = b.Niveau(u"3e"), n4 = b.Niveau(u"4e");
  const Cardinal a = b.Classe(u"3A", n3), bb = b.Classe(u"3B", n3), c = b.Classe(u"4A", n4), d = b.Classe(u"3C", n3);
  b.ClassePilier(c, perso, p3);
  b.ClassePilier(a, maths, p3);
  b.ClassePilier(bb, perso, p3);
  b.ClassePilier(a, perso, p3);
  b.ClassePilier(d, maths, p4);
  using M = TypeModeRecap;
  EXPECT_EQ(q.NumerosArticlesNiveauxDePalier(p3, M::mTous), (TCardinalDynArray{n4, n3}));
  EXPECT_EQ(q.NumerosArticlesNiveauxDePalier(p3, M::mPiliersSocleCom1), (TCardinalDynArray{n3}));
  EXPECT_EQ(q.NumerosArticlesNiveauxDePalier(p3, M::mPiliersPersos), (TCardinalDynArray{n4, n3}));
  EXPECT_EQ(q.NumeroArticlesClassesDePalierEtNiveau(p3, n3, M::mTous), (TCardinalDynArray{a, bb}));
  EXPECT_EQ(q.NumeroArticlesClassesDePalierEtNiveau(p3, n3, M::mPiliersSocleCom1), (TCardinalDynArray{a}));
  EXPECT_EQ(q.NumeroArticlesClassesDePalierEtNiveau(p3, n3, M::mPiliersPersos), (TCardinalDynArray{a, bb}));
  EXPECT_EQ(q.NumeroArticlesClassesDePalierEtNiveau(p4, n3, M::mPiliersPersos), TCardinalDynArray{});
  EXPECT_EQ(q.NumeroArticlesClassesDePalierEtNiveau(p4, n3, M::mTous), (TCardinalDynArray{d}));
}

}  // namespace
}  // namespace model::queries::requetes_competence_eleve_test

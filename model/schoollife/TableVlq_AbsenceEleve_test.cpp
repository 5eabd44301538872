// Student absences and their reasons.
#include "model/schoollife/TableVlq_AbsenceEleve.h"

#include <gtest/gtest.h>

#include "model/schoollife/EssaiAbsences_test.h"

namespace model::schoollife::table_vlq_absence_eleve_test {
namespace {

using essai::Creer;
using essai::CreerAvecDefauts;

class AbsencesEleves : public essai::TFixtureAbsences {
 protected:
  Cardinal Absence(Cardinal AEleve, Cardinal ADebut, Cardinal AFin, Cardinal AMotif = 0) {
    return CreerAvecDefauts(*base.Absences, [&](TypeAbsenceEleve& a) {
      a.NumeroEleve = AEleve;
      a.PlaceDebut = ADebut;
      a.PlaceFin = AFin;
      a.NumeroMotif = AMotif;
    });
  }
  Cardinal Motif(const char16_t* ALibelle, Cardinal ALettre = 0, Cardinal ASMS = 0) {
    return CreerAvecDefauts(*base.MotifsAbsence, [&](TypeMotifAbsenceEleve& m) {
      m.Libelle = ALibelle;
      m.NumeroLettreType = ALettre;
      m.NumeroSMSType = ASMS;
    });
  }
  TXiAbsenceEleve& absences() { return *base.Absences; }
};

TEST_F(AbsencesEleves, AStudentHasOneAbsencePerFirstPlaceButSpansMayOverlap) {
  const Cardinal premiere = Absence(eleve[0], 10, 13);
  ASSERT_NE(premiere, 0u);
  // Same student and first place: the unique index refuses it, nothing raised.
  EXPECT_EQ(Absence(eleve[0], 10, 20), 0u);
  // The same first place for another student, an overlap starting elsewhere.
  const Cardinal autreEleve = Absence(eleve[1], 10, 13);
  const Cardinal chevauchement = Absence(eleve[0], 12, 18);
  EXPECT_NE(autreEleve, 0u);
  EXPECT_NE(chevauchement, 0u);
  EXPECT_EQ(absences().NombreArticles(), 3u);
  EXPECT_EQ(absences().NumeroArticleDEleveEtPlaceDebut(eleve[0], 10), premiere);
  EXPECT_EQ(absences().NumeroArticleDEleveEtPlaceDebut(eleve[0], 12), chevauchement);
  EXPECT_EQ(absences().NumeroArticleDEleveEtPlaceDebut(eleve[0], 11), 0u);
  EXPECT_EQ(absences().NumeroArticleDEleveEtPlaceDebut(eleve[2], 10), 0u);
}

TEST_F(AbsencesEleves, AStudentsAbsencesComeInAscendingFirstPlaceWhateverTheCreationOrder) {
  const Cardinal tard = Absence(eleve[1], 300, 305);
  const Cardinal ouverte = Absence(eleve[1], 400, kPlaceFinAbsenceOuverte);
  const Cardinal tot = Absence(eleve[1], 20, 21);
  const Cardinal milieu = Absence(eleve[1], 150, 150);
  Absence(eleve[0], 100, 101);
  EXPECT_EQ(absences().NumerosArticlesDEleveNumero(eleve[1]), (TCardinalDynArray{tot, milieu, tard, ouverte}));
  EXPECT_TRUE(absences().NumerosArticlesDEleveNumero(eleve[2]).empty());
  EXPECT_EQ(absences().Lire(ouverte)->PlaceFin, 0xFFFFFFFFu);
}

TEST_F(AbsencesEleves, ANewAbsenceIsEmptyButOutsideTheEstablishment) {
  TypeAbsenceEleve a;
  a = {1, 2, 3, 4, 5, 6, true, true, false, true, 7, 8, 9.5, true, true, 10, true, u"0750001A", 11};
  absences().InitialiserArticle(a);
  EXPECT_TRUE(a.HorsEtablissement);
  for (Cardinal v : {a.Ident, a.PlaceDebut, a.PlaceFin, a.NumeroEleve, a.NumeroMotif, a.DemiJourneesBulletin,
                     a.NumeroLettreType, a.NumeroLettreTypeEntreprise, a.NumeroSMSType, a.NumeroProfesseur})
    EXPECT_EQ(v, 0u);
  for (bool v : {a.CauseSante, a.MotifRecevable, a.Reglee, a.Selectionnee, a.SelectionneeEntreprise, a.SMSSelectionne})
    EXPECT_FALSE(v);
  EXPECT_EQ(a.DateEcheance, 0);
  EXPECT_TRUE(a.NumeroRNE.VersChaine().empty());
  // A reason is empty.
  TypeMotifAbsenceEleve m{1, u"MA", u"MALADIE", 255, true, true, true, 2, true, 3};
  base.MotifsAbsence->InitialiserArticle(m);
  for (Cardinal v : {m.Ident, m.NumeroLettreType, m.NumeroSMSType}) EXPECT_EQ(v, 0u);
  for (bool v : {m.Sante, m.Recevable, m.HorsEtablissement, m.Dispense}) EXPECT_FALSE(v);
  EXPECT_EQ(m.Couleur, 0);
  EXPECT_TRUE(m.Code.VersChaine().empty() && m.Libelle.VersChaine().empty());
}

TEST_F(AbsencesEleves, TheStudentIsRequiredTheReasonAndTheTemplatesAreNot) {
  EXPECT_THROW(Absence(0, 5, 6), objectdb::EExceptionReferencementInvalide);
  EXPECT_EQ(essai::Message([&] { Absence(0, 5, 6); }),
            u"Erreur de r\u00E9f\u00E9rencement : TXiAbsenceEleve : NumeroEleve -> TXiEleve");
  EXPECT_EQ(absences().NombreArticles(), 0u);
  EXPECT_NE(Absence(eleve[0], 5, 6, 0), 0u);
  // Every other reference must name a row when it is not 0.
  const auto creerAvec = [&](void (*ARemplir)(TypeAbsenceEleve&, Cardinal), Cardinal AValeur) {
    return CreerAvecDefauts(absences(), [&](TypeAbsenceEleve& a) {
      a.NumeroEleve = eleve[1];
      a.PlaceDebut = 40 + absences().NombreArticles();
      ARemplir(a, AValeur);
    });
  };
  using TRemplir = void (*)(TypeAbsenceEleve&, Cardinal);
  const TRemplir champs[] = {
      [](TypeAbsenceEleve& a, Cardinal v) { a.NumeroMotif = v; },
      [](TypeAbsenceEleve& a, Cardinal v) { a.NumeroLettreType = v; },
      [](TypeAbsenceEleve& a, Cardinal v) { a.NumeroLettreTypeEntreprise = v; },
      [](TypeAbsenceEleve& a, Cardinal v) { a.NumeroProfesseur = v; },
      [](TypeAbsenceEleve& a, Cardinal v) { a.NumeroSMSType = v; },
  };
  for (size_t i = 0; i < std::size(champs); ++i) {
    SCOPED_TRACE(i);
    EXPECT_THROW(creerAvec(champs[i], 999), objectdb::EExceptionReferencementInvalide);
  }
  const Cardinal motif = Motif(u"MALADIE");
  for (const auto& [champ, valeur] : {std::pair{champs[0], motif}, std::pair{champs[1], lettre},
                                      std::pair{champs[2], lettre}, std::pair{champs[3], prof[0]},
                                      std::pair{champs[4], sms}})
    EXPECT_NE(creerAvec(champ, valeur), 0u);
  EXPECT_EQ(absences().NombreArticles(), 6u);
}

TEST_F(AbsencesEleves, AReasonAnAbsenceCarriesCannotBeDeletedUntilTheAbsenceDropsIt) {
  const Cardinal motif = Motif(u"MALADIE");
  const Cardinal absence = Absence(eleve[0], 5, 8, motif);
  ASSERT_NE(absence, 0u);
  EXPECT_THROW(base.MotifsAbsence->DetruireCS(motif), objectdb::EExceptionReferencementArticleSurSuppression);
  EXPECT_TRUE(base.MotifsAbsence->Existe(motif));
  EXPECT_THROW(base.Eleves->DetruireCS(eleve[0]), objectdb::EExceptionReferencementArticleSurSuppression);
  TypeAbsenceEleve a = *absences().Lire(absence);
  a.NumeroMotif = 0;
  absences().ModifierCS(absence, a);
  base.MotifsAbsence->DetruireCS(motif);
  EXPECT_FALSE(base.MotifsAbsence->Existe(motif));
  EXPECT_EQ(absences().Lire(absence)->PlaceFin, 8u);
}

TEST_F(AbsencesEleves, ReasonLabelsAreUniqueIgnoringCase) {
  const Cardinal motif = Motif(u"Maladie");
  ASSERT_NE(motif, 0u);
  EXPECT_EQ(Motif(u"MALADIE"), 0u);
  EXPECT_EQ(base.MotifsAbsence->NombreArticles(), 1u);
  EXPECT_EQ(base.MotifsAbsence->NumeroArticleDeLibelle(u"maladie"), motif);
  EXPECT_EQ(base.MotifsAbsence->NumeroArticleDeLibelle(u"Malade"), 0u);
  EXPECT_THROW(Motif(u"Courrier", 999), objectdb::EExceptionReferencementInvalide);
  EXPECT_THROW(Motif(u"Courrier", 0, 999), objectdb::EExceptionReferencementInvalide);
}

TEST_F(AbsencesEleves, TheOtherLookupsWalkTheRowsInArticleOrder) {
  const Cardinal m1 = Motif(u"A", lettre, 0), m2 = Motif(u"B", 0, sms), m3 = Motif(u"C", lettre, sms);
  EXPECT_EQ(base.MotifsAbsence->NumerosArticlesDeLettreTypeNumero(lettre), (TCardinalDynArray{m1, m3}));
  EXPECT_EQ(base.MotifsAbsence->NumerosArticlesDeLettreTypeNumero(0), (TCardinalDynArray{m2}));
  EXPECT_EQ(base.MotifsAbsence->NumerosArticlesDeSMSTypeNumero(sms), (TCardinalDynArray{m2, m3}));
  const auto absence = [&](Cardinal AEleve, Cardinal ADebut, auto ARemplir) {
    return CreerAvecDefauts(absences(), [&](TypeAbsenceEleve& a) {
      a.NumeroEleve = AEleve;
      a.PlaceDebut = ADebut;
      ARemplir(a);
    });
  };
  // Created with decreasing places and students, so that no index order matches the article order.
  const Cardinal a1 = absence(eleve[2], 90, [&](TypeAbsenceEleve& a) {
    a.NumeroMotif = m2;
    a.NumeroProfesseur = prof[1];
    a.NumeroLettreType = lettre;
  });
  const Cardinal a2 = absence(eleve[1], 50, [&](TypeAbsenceEleve& a) {
    a.NumeroMotif = m2;
    a.NumeroLettreTypeEntreprise = lettre;
    a.NumeroSMSType = sms;
  });
  const Cardinal a3 = absence(eleve[0], 10, [&](TypeAbsenceEleve& a) {
    a.NumeroProfesseur = prof[1];
    a.NumeroLettreType = lettre;
    a.NumeroLettreTypeEntreprise = lettre;
    a.NumeroSMSType = sms;
  });
  auto& t = absences();
  EXPECT_EQ(t.NumerosArticlesDeMotifNumero(m2), (TCardinalDynArray{a1, a2}));
  EXPECT_EQ(t.NumerosArticlesDeMotifNumero(0), (TCardinalDynArray{a3}));
  EXPECT_EQ(t.NumerosArticlesDeProfesseurNumero(prof[1]), (TCardinalDynArray{a1, a3}));
  EXPECT_EQ(t.NumerosArticlesDeLettreTypeNumero(lettre), (TCardinalDynArray{a1, a3}));
  EXPECT_EQ(t.NumerosArticlesDeLettreTypeEntrepriseNumero(lettre), (TCardinalDynArray{a2, a3}));
  EXPECT_EQ(t.NumerosArticlesDeSMSTypeNumero(sms), (TCardinalDynArray{a2, a3}));
  EXPECT_TRUE(t.NumerosArticlesDeMotifNumero(m1).empty());
  EXPECT_EQ(t.IndexParPlaceFin()->Numero(), 3u);
}

}  // namespace
}  // namespace model::schoollife::table_vlq_absence_eleve_test

// Teacher absences and their reasons; the lesson cancellations they cause.
#include "model/schoollife/TableVlq_AbsenceRessource.h"

#include <gtest/gtest.h>

#include "model/assessment/TableVlq_AnnulationCours.h"
#include "model/schoollife/EssaiAbsences_test.h"

namespace model::schoollife::table_vlq_absence_ressource_test {
namespace {

namespace a = model::assessment;
using essai::Creer;
using essai::CreerAvecDefauts;
using model::shared::TypeStatutMotif;

class AbsencesRessources : public essai::TFixtureAbsences {
 protected:
  Cardinal Absence(Cardinal AProfesseur, Cardinal ADebut, Cardinal AMotif = 0, Cardinal AFin = 0) {
    return CreerAvecDefauts(absences(), [&](TypeAbsenceRessource& r) {
      r.NumeroProfesseur = AProfesseur;
      r.PlaceDebut = ADebut;
      r.PlaceFin = AFin ? AFin : ADebut + 1;
      r.NumeroMotif = AMotif;
    });
  }
  Cardinal Motif(const char16_t* ALibelle, TypeStatutMotif AStatut = TypeStatutMotif::SMAucun) {
    return CreerAvecDefauts(motifs(), [&](TypeMotifAbsenceRessource& m) {
      m.Libelle = ALibelle;
      m.StatutMotif = AStatut;
    });
  }
  TXiAbsenceRessource& absences() { return *base.AbsencesRessource; }
  TXiMotifAbsenceRessource& motifs() { return *base.MotifsAbsenceRessource; }
};

TEST_F(AbsencesRessources, ANewReasonIsWhiteWithoutStatusNorLabel) {
  TypeMotifAbsenceRessource m{4, 255, TypeStatutMotif::Personnel, u"Stage"};
  motifs().InitialiserArticle(m);
  EXPECT_EQ(m.CouleurMotif, 16777215);
  EXPECT_EQ(m.StatutMotif, TypeStatutMotif::SMAucun);
  EXPECT_TRUE(m.Libelle.VersChaine().empty());
  EXPECT_EQ(m.Ident, 0u);
  TypeAbsenceRessource r{1, 2, 3, 4, 5};
  absences().InitialiserArticle(r);
  for (Cardinal v : {r.Ident, r.PlaceDebut, r.PlaceFin, r.NumeroMotif, r.NumeroProfesseur}) EXPECT_EQ(v, 0u);
}

TEST_F(AbsencesRessources, AnAbsenceGivesItsReasonAndTheReasonItsStatusAFreeNumberGivesNone) {
  const Cardinal motif = Motif(u"Sortie", TypeStatutMotif::Accompagnateur);
  const Cardinal absence = Absence(prof[0], 10, motif);
  const Cardinal sansMotif = Absence(prof[0], 20);
  ASSERT_NE(absence * sansMotif, 0u);
  EXPECT_EQ(absences().NumeroMotifDAbsence(absence), motif);
  EXPECT_EQ(absences().NumeroMotifDAbsence(sansMotif), 0u);
  EXPECT_EQ(motifs().StatutMotifDeMotif(motif), TypeStatutMotif::Accompagnateur);
  for (Cardinal libre : {0u, 999u}) {
    EXPECT_EQ(absences().NumeroMotifDAbsence(libre), 0u);
    EXPECT_EQ(motifs().StatutMotifDeMotif(libre), TypeStatutMotif::SMAucun);
  }
}

TEST_F(AbsencesRessources, ATeacherHasOneAbsencePerReasonAtAFirstPlace) {
  const Cardinal motif = Motif(u"Formation", TypeStatutMotif::Administratif);
  const Cardinal avec = Absence(prof[0], 30, motif);
  const Cardinal sans = Absence(prof[0], 30);
  ASSERT_NE(avec, 0u);
  ASSERT_NE(sans, 0u);
  EXPECT_EQ(Absence(prof[0], 30, motif, 40), 0u);
  EXPECT_EQ(Absence(prof[0], 30, 0, 40), 0u);
  EXPECT_NE(Absence(prof[1], 30, motif), 0u);
  EXPECT_EQ(absences().NombreArticles(), 3u);
  EXPECT_EQ(absences().NumeroArticleDeRessourceMotifEtDebut(prof[0], motif, 30), avec);
  EXPECT_EQ(absences().NumeroArticleDeRessourceMotifEtDebut(prof[0], 0, 30), sans);
  EXPECT_EQ(absences().NumeroArticleDeRessourceMotifEtDebut(prof[0], motif, 31), 0u);
}

TEST_F(AbsencesRessources, TheTeacherIsRequiredTheReasonIsNot) {
  EXPECT_THROW(Absence(0, 5), objectdb::EExceptionReferencementInvalide);
  EXPECT_EQ(essai::Message([&] { Absence(0, 5); }),
            u"Erreur de r\u00E9f\u00E9rencement : TXiAbsenceRessource : NumeroProfesseur -> TXiProfesseur");
  EXPECT_THROW(Absence(prof[0], 5, 999), objectdb::EExceptionReferencementInvalide);
  EXPECT_EQ(absences().NombreArticles(), 0u);
  EXPECT_NE(Absence(prof[0], 5, 0), 0u);
  const Cardinal motif = Motif(u"Maladie");
  Absence(prof[1], 5, motif);
  EXPECT_THROW(motifs().DetruireCS(motif), objectdb::EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(base.Professeurs->DetruireCS(prof[1]), objectdb::EExceptionReferencementArticleSurSuppression);
}

TEST_F(AbsencesRessources, ATeachersAbsencesComeByFirstPlaceThenArticleNumber) {
  const Cardinal m1 = Motif(u"A"), m2 = Motif(u"B");
  const Cardinal tard = Absence(prof[1], 70, m1);
  const Cardinal memePlace2 = Absence(prof[1], 12, m2);
  const Cardinal tot = Absence(prof[1], 3);
  const Cardinal memePlace1 = Absence(prof[1], 12, m1);
  Absence(prof[0], 1, m2);
  EXPECT_EQ(absences().NumerosArticlesDeProfesseurNumero(prof[1]),
            (TCardinalDynArray{tot, memePlace2, memePlace1, tard}));
  EXPECT_EQ(absences().NumerosArticlesDeMotifNumero(m1), (TCardinalDynArray{tard, memePlace1}));
  EXPECT_TRUE(absences().NumerosArticlesDeProfesseurNumero(999).empty());
}

TEST_F(AbsencesRessources, ReasonLabelsAreUniqueIgnoringCase) {
  const Cardinal m = Motif(u"Maladie");
  ASSERT_NE(m, 0u);
  EXPECT_EQ(Motif(u"MALADIE", TypeStatutMotif::Personnel), 0u);
  EXPECT_EQ(motifs().NumeroArticleDeLibelle(u"maladie"), m);
  EXPECT_EQ(motifs().NumeroArticleDeLibelle(u"Autre"), 0u);
}

// The cancellations name an absence as their cause without a declared reference.
class TBaseAnnulations : public essai::TBaseAbsences {
 public:
  TBaseAnnulations() : TBaseAbsences(TSansConstruire{}) { Construire(); }
  void InstancierTables() override {
    TBaseAbsences::InstancierTables();
    Cours = Ajouter(std::make_unique<a::TXiCours>(nullptr, nullptr, Matieres));
    Annulations = Ajouter(std::make_unique<a::TXiAnnulationCours>(AbsencesRessource, Cours));
  }
  a::TXiCours* Cours;
  a::TXiAnnulationCours* Annulations;
};

TEST(AbsencesRessourcesAnnulations, AnAbsenceCauseIsNotAReference) {
  TBaseAnnulations base;
  EXPECT_EQ(base.Annulations->TableAbsenceRessource(), base.AbsencesRessource);
  model::shared::TypeProfesseur p;
  p.Nom = u"Prof";
  TypeAbsenceRessource r;
  r.NumeroProfesseur = Creer(*base.Professeurs, p);
  const Cardinal absence = Creer(*base.AbsencesRessource, r);
  ASSERT_NE(absence, 0u);
  a::TypeCours c;
  c.NumeroMatiere = Creer(*base.Matieres, model::shared::TypeMatiere{});
  a::TypeAnnulationCours annulation;
  annulation.NumeroCours = Creer(*base.Cours, c);
  annulation.CauseAnnulation = static_cast<core::Integer>(absence);
  ASSERT_NE(Creer(*base.Annulations, annulation), 0u);
  // A cause naming no absence row is kept as it is.
  annulation.CauseAnnulation = static_cast<core::Integer>(absence + 5);
  const Cardinal orpheline = Creer(*base.Annulations, annulation);
  ASSERT_NE(orpheline, 0u);
  EXPECT_EQ(base.Annulations->NumeroAbsenceProfDAnnulationCoursNumero(orpheline), absence + 5);
  // Nor does deleting the absence look at the cancellations: the services deal with them first.
  base.AbsencesRessource->DetruireCS(absence);
  EXPECT_FALSE(base.AbsencesRessource->Existe(absence));
  EXPECT_EQ(base.Annulations->NumerosArticlesDeCauseAnnulationNumero(static_cast<core::Integer>(absence)).size(), 1u);
}

}  // namespace
}  // namespace model::schoollife::table_vlq_absence_ressource_test

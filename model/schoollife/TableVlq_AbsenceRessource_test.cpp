// The teacher-absence table waits for its own work; cancellations keep it.
#include "model/schoollife/TableVlq_AbsenceRessource.h"

#include <gtest/gtest.h>

#include "model/assessment/EssaiTables_test.h"
#include "model/assessment/TableVlq_AnnulationCours.h"
#include "objectdb/BaseXi.h"

namespace model::schoollife {
namespace {

namespace a = model::assessment;

class TBaseAbsences : public objectdb::TBaseXi {
 public:
  TBaseAbsences() : TBaseXi(0) { Construire(); }
  void InstancierTables() override {
    Matieres = Ajouter(std::make_unique<model::shared::TXiMatiere>(nullptr, nullptr, nullptr));
    Absences = Ajouter(std::make_unique<TXiAbsenceRessource>());
    Cours = Ajouter(std::make_unique<a::TXiCours>(nullptr, nullptr, Matieres));
    Annulations = Ajouter(std::make_unique<a::TXiAnnulationCours>(Absences, Cours));
  }
  model::shared::TXiMatiere* Matieres;
  TXiAbsenceRessource* Absences;
  a::TXiCours* Cours;
  a::TXiAnnulationCours* Annulations;
};

TEST(AbsencesRessources, TheTableIsProvisionalAndAnAbsenceCauseIsNotAReference) {
  TBaseAbsences base;
  EXPECT_EQ(objectdb::ListeTablesProvisoires(base), u"TXiAbsenceRessource\n");
  EXPECT_EQ(base.Annulations->TableAbsenceRessource(), base.Absences);
  const Cardinal absence = a::essai::Creer(*base.Absences, TypeAbsenceRessource{});
  a::TypeCours c;
  c.NumeroMatiere = a::essai::Creer(*base.Matieres, model::shared::TypeMatiere{});
  a::TypeAnnulationCours annulation;
  annulation.NumeroCours = a::essai::Creer(*base.Cours, c);
  annulation.CauseAnnulation = static_cast<core::Integer>(absence);
  ASSERT_NE(a::essai::Creer(*base.Annulations, annulation), 0u);
  // A cause naming no absence row is kept as it is.
  annulation.CauseAnnulation = static_cast<core::Integer>(absence + 5);
  const Cardinal orpheline = a::essai::Creer(*base.Annulations, annulation);
  ASSERT_NE(orpheline, 0u);
  EXPECT_EQ(base.Annulations->NumeroAbsenceProfDAnnulationCoursNumero(orpheline), absence + 5);
  // Nor does deleting the absence look at the cancellations: the services deal with them first.
  base.Absences->DetruireCS(absence);
  EXPECT_FALSE(base.Absences->Existe(absence));
  EXPECT_EQ(base.Annulations->NumerosArticlesDeCauseAnnulationNumero(static_cast<core::Integer>(absence)).size(), 1u);
}

class TBaseMotifs : public objectdb::TBaseXi {
 public:
  TBaseMotifs() : TBaseXi(0) { Construire(); }
  void InstancierTables() override {
    Motifs = Ajouter(std::make_unique<TXiMotifAbsenceRessource>());
    Absences = Ajouter(std::make_unique<TXiAbsenceRessource>(Motifs, nullptr));
  }
  TXiMotifAbsenceRessource* Motifs;
  TXiAbsenceRessource* Absences;
};

TEST(AbsencesRessources, AnAbsenceGivesItsReasonAndTheReasonItsStatus) {
  using model::shared::TypeStatutMotif;
  TBaseMotifs base;
  TypeMotifAbsenceRessource m;
  m.StatutMotif = TypeStatutMotif::Accompagnateur;
  const Cardinal motif = a::essai::Creer(*base.Motifs, m);
  TypeAbsenceRessource avec;
  avec.NumeroMotif = motif;
  const Cardinal absence = a::essai::Creer(*base.Absences, avec);
  const Cardinal sansMotif = a::essai::Creer(*base.Absences, TypeAbsenceRessource{});
  ASSERT_NE(absence * sansMotif, 0u);
  EXPECT_EQ(base.Absences->NumeroMotifDAbsence(absence), motif);
  EXPECT_EQ(base.Absences->NumeroMotifDAbsence(sansMotif), 0u);
  EXPECT_EQ(base.Absences->NumeroMotifDAbsence(999), 0u);
  EXPECT_EQ(base.Motifs->StatutMotifDeMotif(motif), TypeStatutMotif::Accompagnateur);
  EXPECT_EQ(base.Motifs->StatutMotifDeMotif(0), TypeStatutMotif::SMAucun);
  // The reason is a reference: an absence naming no reason row is refused.
  TypeAbsenceRessource orpheline;
  orpheline.NumeroMotif = motif + 7;
  EXPECT_THROW(a::essai::Creer(*base.Absences, orpheline), objectdb::EExceptionXi);
  EXPECT_EQ(base.Absences->NombreArticles(), 2u);
}

}  // namespace
}  // namespace model::schoollife

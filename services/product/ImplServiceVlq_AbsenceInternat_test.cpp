// Boarding absences: the follow-up made and deleted with an absence in one
// transaction, the setters, and the conversion that fits the nights to the
// worked days and the public holidays.
#include "services/product/ImplServiceVlq_AbsenceInternat.h"

#include <gmock/gmock.h>

#include "core/EssaiResultat_test.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_JourFerie.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/schoollife/TableVlq_AbsenceInternat.h"
#include "model/schoollife/TableVlq_Media.h"
#include "model/schoollife/TableVlq_MotifAbsenceEleve.h"
#include "model/schoollife/TableVlq_SuiviAbsenceRetard.h"
#include "model/shared/TableQdr_LettreType.h"
#include "model/shared/TableQdr_Personnel.h"
#include "model/shared/TableQdr_SMSType.h"
#include "services/product/ImplServiceVlq_SuiviAbsenceRetard.h"
#include "services/product/ServicesVlqEssai_test.h"
#include "services/shared/GrilleEssai_test.h"

namespace services::product::essai::impl_service_vlq_absence_internat_test {
namespace {

namespace sl = model::schoollife;
using model::queries::essai::Ligne;
using OOT = objectdb::TypeOptionOperationTableau;

class AbsencesInternat : public ::testing::Test {
 protected:
  static constexpr core::TDateTime kLundi = 40427;  // 6 September 2010

  AbsencesInternat() {
    C.Persister(C.Base->XiAbsenceInternat(), u"AbsenceInternat");
    C.Persister(C.Base->XiSuiviAbsenceRetard(), u"SuiviAbsenceRetard");
    C.Persister(C.Base->XiEleve(), u"Eleve");
    C.Persister(C.Base->XiMotifAbsenceEleve(), u"MotifAbsenceEleve");
    C.Persister(C.Base->XiLettreType(), u"LettreType");
    C.Persister(C.Base->XiSMSType(), u"SMSType");
    C.Persister(C.Base->XiMedia(), u"Media");
    C.Persister(C.Base->XiPersonnel(), u"Personnel");
    C.Persister(C.Base->XiJourFerie(), u"JourFerie");
    // Monday to Friday open.
    shared::essai::GrilleVingtPlaces(*C.Base->ParametresGrille(), {true, true, true, true, true, false, false});
    C.Base->ParametresAnnee()->SetPremiereEtDerniereDate(kLundi, kLundi + 300, true);
    C.Creer<TServiceSuiviAbsenceRetard>();
    S = &C.Creer<TServiceAbsenceInternat>();
    Eleve = Ligne(C.Base->XiEleve(), [](model::assessment::TypeEleve& e) { e.Nom = u"MARTIN"; });
  }
  Cardinal Nouvelle(core::TDateTime ADebut, core::TDateTime AFin, Cardinal AMotif = 0) {
    Cardinal n = 0;
    EXPECT_TRUE(core::essai::SansErreur(S->Creer(Eleve, ADebut, AFin, AMotif, n)));
    return n;
  }
  size_t Suivis(Cardinal AAbsence) {
    return C.Base->XiSuiviAbsenceRetard()
        ->NumerosArticlesDElementNumeroEtGenre(AAbsence, sl::TypeGenreSuivi::SuiviAbsenceInternat)
        .size();
  }
  sl::TypeAbsenceInternat Lue(Cardinal ANumero) { return C.Base->XiAbsenceInternat()->Get(ANumero); }
  void Ferie(core::TDateTime ADate) {
    Ligne(C.Base->XiJourFerie(), [&](model::assessment::TypeJourFerie& j) {
      j.DateDebut = ADate;
      j.DateFin = ADate;
    });
  }

  TCoteVlq C;
  shared::essai::TFauxServices Faux{C.Liste};
  TServiceAbsenceInternat* S = nullptr;
  Cardinal Eleve = 0;
};

TEST_F(AbsencesInternat, AnAbsenceComesWithOneFollowUpAndGoesWithIt) {
  const Cardinal motif =
      Ligne(C.Base->XiMotifAbsenceEleve(), [](sl::TypeMotifAbsenceEleve& m) { m.Libelle = u"Maladie"; });
  const Cardinal n = Nouvelle(kLundi, kLundi + 2, motif);
  ASSERT_NE(n, 0u);
  EXPECT_EQ(Lue(n).NumeroMotif, motif);
  EXPECT_EQ(Lue(n).DateFin, kLundi + 2);
  EXPECT_EQ(Suivis(n), 1u);
  EXPECT_EQ(S->Supprimer(n).Get(), nullptr);
  EXPECT_FALSE(C.Base->XiAbsenceInternat()->Existe(n));
  EXPECT_EQ(Suivis(n), 0u);
  EXPECT_THROW(core::IgnorerResultat(S->Supprimer(n), u"it raises"), objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(core::IgnorerResultat(S->Supprimer(0), u"it raises"), objectdb::EExceptionArticleInexistant);
}

TEST_F(AbsencesInternat, ARefusedReasonLeavesNeitherAbsenceNorFollowUp) {
  Cardinal n = 7;
  EXPECT_THROW(core::IgnorerResultat(S->Creer(Eleve, kLundi, kLundi, 99, n), u"it raises"),
               objectdb::EExceptionReferencementInvalide);
  EXPECT_EQ(C.Base->XiAbsenceInternat()->NombreArticles(), 0u);
  EXPECT_EQ(C.Base->XiSuiviAbsenceRetard()->NombreArticles(), 0u);
  // A setter's bad reference is the table's refusal; the row stays as it was.
  const Cardinal a = Nouvelle(kLundi, kLundi);
  EXPECT_THROW(core::IgnorerResultat(S->ModifierMotif(a, 99), u"it raises"), objectdb::EExceptionReferencementInvalide);
  EXPECT_EQ(Lue(a).NumeroMotif, 0u);
}

TEST_F(AbsencesInternat, TheArraySettersRunTheirSetterOnEachAbsence) {
  const Cardinal a = Nouvelle(kLundi, kLundi), b = Nouvelle(kLundi + 1, kLundi + 1);
  EXPECT_EQ(S->ModifierReglementTableau({a, b}, true, OOT::OOT_AnnulerSiErreur).Get(), nullptr);
  EXPECT_EQ(S->ModifierDateEcheanceTableau({a, b}, kLundi + 9, OOT::OOT_AnnulerSiErreur).Get(), nullptr);
  for (const Cardinal n : {a, b}) {
    EXPECT_TRUE(Lue(n).Reglee);
    EXPECT_EQ(Lue(n).DateEcheance, kLundi + 9);
  }
  const TRef<core::IResultat> r = S->ModifierSelectionTableau({a, b + 5}, true, OOT::OOT_ContinuerSiErreur);
  ASSERT_NE(r.Get(), nullptr);
  EXPECT_TRUE(r->GetEstUneErreur());
  EXPECT_TRUE(Lue(a).Selectionnee);
  EXPECT_FALSE(Lue(b).Selectionnee);
}

TEST_F(AbsencesInternat, TheConversionFitsTheNightsToTheWorkedDaysAndTheHolidays) {
  struct Cas {
    const char* Nom;
    core::TDateTime Debut, Fin;
    bool Reste;
    core::TDateTime DebutApres, FinApres;
  };
  const core::TDateTime samedi = kLundi + 5, lundi2 = kLundi + 7;
  Ferie(kLundi + 2);  // Wednesdays
  Ferie(kLundi + 9);
  const Cas cas[] = {
      {"une nuit ouvrée", kLundi + 1, kLundi + 1, true, kLundi + 1, kLundi + 1},
      {"une nuit fériée", kLundi + 2, kLundi + 2, false, 0, 0},
      {"une nuit de dimanche", kLundi + 6, kLundi + 6, false, 0, 0},
      {"samedi à lundi", samedi, lundi2, true, lundi2, lundi2},
      {"lundi à dimanche", kLundi, kLundi + 6, true, kLundi, kLundi + 4},
      {"mercredi férié au jeudi", kLundi + 9, kLundi + 10, true, kLundi + 10, kLundi + 10},
      // Only closed days: nothing left, the absence goes.
      {"samedi et dimanche", kLundi + 12, kLundi + 13, false, 0, 0},
  };
  std::vector<Cardinal> numeros;
  for (const Cas& c : cas) numeros.push_back(Nouvelle(c.Debut, c.Fin));
  EXPECT_EQ(S->ConvertirAbsencesInternatSuivantJoursOuvresEtFeries().Get(), nullptr);
  for (size_t i = 0; i < std::size(cas); ++i) {
    const Cas& c = cas[i];
    ASSERT_EQ(C.Base->XiAbsenceInternat()->Existe(numeros[i]), c.Reste) << c.Nom;
    EXPECT_EQ(Suivis(numeros[i]), c.Reste ? 1u : 0u) << c.Nom;
    if (!c.Reste) continue;
    EXPECT_EQ(Lue(numeros[i]).DateDebut, c.DebutApres) << c.Nom;
    EXPECT_EQ(Lue(numeros[i]).DateFin, c.FinApres) << c.Nom;
  }
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_absence_internat_test

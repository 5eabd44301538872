// The lateness reasons: a deletion that leaves the latenesses and the
// imported latenesses of the reason without it (the table would refuse the
// deletion otherwise), whole or not at all; an excusing reason that recounts
// nothing.
#include "services/product/ImplServiceVlq_MotifRetard.h"

#include <gmock/gmock.h>

#include "core/EssaiResultat_test.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/schoollife/TableVlq_AbsenceFormatGEP.h"
#include "model/schoollife/TableVlq_Media.h"
#include "model/schoollife/TableVlq_MotifAbsenceEleve.h"
#include "model/schoollife/TableVlq_MotifRetard.h"
#include "model/schoollife/TableVlq_Retard.h"
#include "model/schoollife/TableVlq_SuiviAbsenceRetard.h"
#include "model/shared/TableQdr_LettreType.h"
#include "model/shared/TableQdr_Personnel.h"
#include "model/shared/TableQdr_SMSType.h"
#include "services/product/ImplServiceVlq_AbsenceFormatGEP.h"
#include "services/product/ImplServiceVlq_Retard.h"
#include "services/product/ServicesVlqEssai_test.h"

namespace services::product::essai::impl_service_vlq_motif_retard_test {
namespace {

namespace sl = model::schoollife;
using model::queries::essai::Ligne;

class MotifsRetard : public ::testing::Test {
 protected:
  MotifsRetard() {
    C.Persister(C.Base->XiRetard(), u"Retard");
    C.Persister(C.Base->XiMotifRetard(), u"MotifRetard");
    C.Persister(C.Base->XiAbsenceFormatGEP(), u"AbsenceFormatGEP");
    C.Persister(C.Base->XiMotifAbsenceEleve(), u"MotifAbsenceEleve");
    C.Persister(C.Base->XiSuiviAbsenceRetard(), u"SuiviAbsenceRetard");
    C.Persister(C.Base->XiEleve(), u"Eleve");
    C.Persister(C.Base->XiLettreType(), u"LettreType");
    C.Persister(C.Base->XiSMSType(), u"SMSType");
    C.Persister(C.Base->XiMedia(), u"Media");
    C.Persister(C.Base->XiPersonnel(), u"Personnel");
    C.Creer<TServiceRetard>();
    C.Creer<TServiceAbsenceFormatGEP>();
    C.Creer<TServiceMotifRetard>();
    S = mc::Acceder<mc::IServiceMotifRetard>(C.Liste);
    Eleve = Ligne(C.Base->XiEleve(), [](model::assessment::TypeEleve& e) { e.Nom = u"MARTIN"; });
    EXPECT_TRUE(core::essai::SansErreur(S->Creer(u"Bus", Bus)));
    EXPECT_TRUE(core::essai::SansErreur(S->Creer(u"Réveil", Reveil)));
  }
  Cardinal Retard(Cardinal AMotif, Cardinal APlace) {
    return Ligne(C.Base->XiRetard(), [&](sl::TypeRetard& r) {
      r.NumeroEleve = Eleve;
      r.NumeroMotif = AMotif;
      r.Place = APlace;
      r.Duree = 10;
    });
  }
  Cardinal Importe(Cardinal AMotif, sl::TypeGenreAbsence AGenre) {
    return Ligne(C.Base->XiAbsenceFormatGEP(), [&](sl::TypeAbsenceFormatGEP& a) {
      a.NumeroEleve = Eleve;
      a.NumeroMotif = AMotif;
      a.Genre = AGenre;
      a.NbRetards = 3;
    });
  }
  Cardinal MotifImporte(Cardinal n) { return C.Base->XiAbsenceFormatGEP()->Get(n).NumeroMotif; }

  TCoteVlq C;
  shared::essai::TFauxServices Faux{C.Liste};
  TRef<mc::IServiceMotifRetard> S;
  Cardinal Eleve = 0, Bus = 0, Reveil = 0;
};

TEST_F(MotifsRetard, ADeletionLeavesTheLatenessesAndTheImportedLatenessesWithoutReasonAndKeepsThem) {
  const Cardinal r1 = Retard(Bus, 3), r2 = Retard(Reveil, 4);
  const Cardinal importe = Importe(Bus, sl::TypeGenreAbsence::T_Retard);
  // An imported absence of the same number names an absence reason.
  const Cardinal absence = Ligne(C.Base->XiMotifAbsenceEleve(), [](sl::TypeMotifAbsenceEleve& m) { m.Libelle = u"X"; });
  ASSERT_EQ(absence, Bus);
  const Cardinal importeeAbsence = Importe(absence, sl::TypeGenreAbsence::T_Absence);
  EXPECT_EQ(S->Supprimer(Bus).Get(), nullptr);
  EXPECT_FALSE(C.Base->XiMotifRetard()->Existe(Bus));
  EXPECT_EQ(C.Base->XiRetard()->Get(r1).NumeroMotif, 0u);
  EXPECT_EQ(C.Base->XiRetard()->Get(r1).Duree, 10u);
  EXPECT_EQ(C.Base->XiRetard()->Get(r2).NumeroMotif, Reveil);
  EXPECT_EQ(MotifImporte(importe), 0u);
  EXPECT_EQ(C.Base->XiAbsenceFormatGEP()->Get(importe).NbRetards, 3u);
  EXPECT_EQ(MotifImporte(importeeAbsence), absence);
  EXPECT_EQ(C.Base->XiAbsenceFormatGEP()->NombreArticles(), 2u);
}

TEST_F(MotifsRetard, AFailingImportedStepRollsTheWholeDeletionBack) {
  const Cardinal r = Retard(Bus, 3);
  const Cardinal importe = Importe(Bus, sl::TypeGenreAbsence::T_Retard);
  Faux.Recenser<mc::IServiceAbsenceFormatGEP>().Reaction = [](const std::string&, void* const*) {
    throw std::runtime_error("import service down");
  };
  EXPECT_EQ(Message([&] { core::IgnorerResultat(S->Supprimer(Bus), u"it raises"); }), "import service down");
  EXPECT_TRUE(C.Base->XiMotifRetard()->Existe(Bus));
  EXPECT_EQ(C.Base->XiRetard()->Get(r).NumeroMotif, Bus);
  EXPECT_EQ(MotifImporte(importe), Bus);
  EXPECT_THROW(core::IgnorerResultat(S->Supprimer(0), u"it raises"), objectdb::EExceptionArticleInexistant);
}

TEST_F(MotifsRetard, AnExcusingReasonIsStoredAndRecountsNothing) {
  Retard(Bus, 3);
  Faux.Recenser<mc::IServiceRetard>();
  EXPECT_EQ(S->ModifierDispense(Bus, true).Get(), nullptr);
  EXPECT_TRUE(C.Base->XiMotifRetard()->Get(Bus).Dispense);
  EXPECT_TRUE(Faux.Journal.empty());
}

TEST_F(MotifsRetard, ALabelIsCutToTwentyEightAndTheTemplatesAreChecked) {
  Cardinal n = 0;
  ASSERT_TRUE(core::essai::SansErreur(S->Creer(String(40, u'r'), n)));
  EXPECT_EQ(C.Base->XiMotifRetard()->Get(n).Libelle.VersChaine(), String(28, u'r'));
  EXPECT_THROW(core::IgnorerResultat(S->ModifierSMSType(n, 7), u"it raises"), objectdb::EExceptionArticleInexistant);
  const Cardinal sms = Ligne(C.Base->XiSMSType(), [](model::shared::TypeSMSType& s) { s.Libelle = u"Retard"; });
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierSMSType(n, sms)));
  EXPECT_EQ(C.Base->XiMotifRetard()->Get(n).NumeroSMSType, sms);
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_motif_retard_test

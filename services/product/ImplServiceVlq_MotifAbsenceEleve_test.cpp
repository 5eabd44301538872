// The student-absence reasons: a deletion that leaves the absences, imported
// absences and boarding absences of the reason without it and keeps them,
// whole or not at all; the exemption flag that recounts the reason's
// absences after it is stored; the label cut to its short string.
#include "services/product/ImplServiceVlq_MotifAbsenceEleve.h"

#include <gmock/gmock.h>

#include "core/EssaiResultat_test.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_JourFerie.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/params/ParametresQdr_Grille.h"
#include "model/params/ParametresVLQ_Absence.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/schoollife/TableVlq_AbsenceEleve.h"
#include "model/schoollife/TableVlq_AbsenceFormatGEP.h"
#include "model/schoollife/TableVlq_AbsenceInternat.h"
#include "model/schoollife/TableVlq_Media.h"
#include "model/schoollife/TableVlq_MotifAbsenceEleve.h"
#include "model/schoollife/TableVlq_MotifRetard.h"
#include "model/schoollife/TableVlq_SuiviAbsenceRetard.h"
#include "model/shared/TableQdr_LettreType.h"
#include "model/shared/TableQdr_Personnel.h"
#include "model/shared/TableQdr_SMSType.h"
#include "services/product/ImplServiceVlq_AbsenceEleve.h"
#include "services/product/ImplServiceVlq_AbsenceFormatGEP.h"
#include "services/product/ImplServiceVlq_AbsenceInternat.h"
#include "services/product/ImplServiceVlq_SuiviAbsenceRetard.h"
#include "services/product/LignesContrats.h"
#include "services/product/ServicesVlqEssai_test.h"

namespace services::product::essai::impl_service_vlq_motif_absence_eleve_test {
namespace {

namespace sl = model::schoollife;
using model::queries::essai::Ligne;
using ::testing::ElementsAre;

// Eight places a day, the afternoon from place 4, Monday to Friday open;
// the year from Monday 6 September 2010.
class MotifsAbsenceEleve : public ::testing::Test {
 protected:
  static constexpr core::TDateTime kLundi = 40427;

  MotifsAbsenceEleve() {
    C.Persister(C.Base->XiAbsenceEleve(), u"AbsenceEleve");
    C.Persister(C.Base->XiMotifAbsenceEleve(), u"MotifAbsenceEleve");
    C.Persister(C.Base->XiAbsenceFormatGEP(), u"AbsenceFormatGEP");
    C.Persister(C.Base->XiAbsenceInternat(), u"AbsenceInternat");
    C.Persister(C.Base->XiMotifRetard(), u"MotifRetard");
    C.Persister(C.Base->XiSuiviAbsenceRetard(), u"SuiviAbsenceRetard");
    C.Persister(C.Base->XiEleve(), u"Eleve");
    C.Persister(C.Base->XiLettreType(), u"LettreType");
    C.Persister(C.Base->XiSMSType(), u"SMSType");
    C.Persister(C.Base->XiMedia(), u"Media");
    C.Persister(C.Base->XiPersonnel(), u"Personnel");
    C.Persister(C.Base->XiJourFerie(), u"JourFerie");
    auto& g = *C.Base->ParametresGrille();
    g.SetPremierJourSemaine(2);
    g.SetSequencesParJour(8);
    g.SetPlacesParSequence(1);
    g.SetJoursOuvres({true, true, true, true, true, false, false});
    g.SetDemiPensionDebutFin(3, 4);
    g.InitialiserJoursLibres({});
    C.Base->ParametresAnnee()->SetPremiereEtDerniereDate(kLundi, kLundi + 363, true);
    C.Base->ParametresAbsence()->SetDemiJourneeBruteBulletin(true);
    C.Base->SetListeProxies(&C.Liste);
    C.Creer<TServiceSuiviAbsenceRetard>();
    C.Creer<TServiceAbsenceEleve>();
    C.Creer<TServiceAbsenceFormatGEP>();
    C.Creer<TServiceAbsenceInternat>();
    C.Creer<TServiceMotifAbsenceEleve>();
    S = mc::Acceder<mc::IServiceMotifAbsenceEleve>(C.Liste);
    Eleve = Ligne(C.Base->XiEleve(), [](model::assessment::TypeEleve& e) { e.Nom = u"MARTIN"; });
    Maladie = Motif(u"Maladie");
    Autre = Motif(u"Autre");
  }
  ~MotifsAbsenceEleve() override { C.Base->SetListeProxies(nullptr); }

  Cardinal Motif(const String& ALibelle) {
    Cardinal n = 0;
    EXPECT_TRUE(core::essai::SansErreur(S->Creer(ALibelle, n)));
    return n;
  }
  // A whole day (two half-days) of the week AJour, written with its count.
  Cardinal Absence(Cardinal AJour, Cardinal AMotif, Cardinal ADJ = 200) {
    return Ligne(C.Base->XiAbsenceEleve(), [&](sl::TypeAbsenceEleve& a) {
      a.NumeroEleve = Eleve;
      a.PlaceDebut = AJour * 8;
      a.PlaceFin = AJour * 8 + 7;
      a.NumeroMotif = AMotif;
      a.DemiJourneesBulletin = ADJ;
      a.CauseSante = true;
      a.NumeroRNE = u"0751234A";
    });
  }
  Cardinal Importee(Cardinal AMotif, sl::TypeGenreAbsence AGenre) {
    return Ligne(C.Base->XiAbsenceFormatGEP(), [&](sl::TypeAbsenceFormatGEP& a) {
      a.NumeroEleve = Eleve;
      a.NumeroMotif = AMotif;
      a.Genre = AGenre;
      a.DjAjustees = 2.5f;
    });
  }
  // Nights of the week AJour.
  Cardinal Internat(Cardinal AMotif, Cardinal AJour = 0) {
    return Ligne(C.Base->XiAbsenceInternat(), [&](sl::TypeAbsenceInternat& a) {
      a.NumeroEleve = Eleve;
      a.NumeroMotif = AMotif;
      a.DateDebut = kLundi + 7 * AJour;
      a.DateFin = kLundi + 7 * AJour + 2;
    });
  }
  std::vector<Cardinal> Comptes() {
    return {C.Base->XiMotifAbsenceEleve()->NombreArticles(), C.Base->XiAbsenceEleve()->NombreArticles(),
            C.Base->XiAbsenceFormatGEP()->NombreArticles(), C.Base->XiAbsenceInternat()->NombreArticles()};
  }
  sl::TypeAbsenceEleve Lue(Cardinal n) { return C.Base->XiAbsenceEleve()->Get(n); }

  TCoteVlq C;
  shared::essai::TFauxServices Faux{C.Liste};
  TRef<mc::IServiceMotifAbsenceEleve> S;
  Cardinal Eleve = 0, Maladie = 0, Autre = 0;
};

TEST_F(MotifsAbsenceEleve, ADeletionLeavesTheAbsencesImportedAndBoardingAbsencesWithoutReasonAndKeepsThem) {
  const Cardinal absence = Absence(0, Maladie), autreAbsence = Absence(1, Autre);
  const Cardinal importee = Importee(Maladie, sl::TypeGenreAbsence::T_Absence);
  const Cardinal internat = Internat(Maladie), autreInternat = Internat(Autre, 1);
  const std::vector<Cardinal> avant = Comptes();
  EXPECT_EQ(S->Supprimer(Maladie).Get(), nullptr);
  EXPECT_FALSE(C.Base->XiMotifAbsenceEleve()->Existe(Maladie));
  EXPECT_EQ(Comptes(), (std::vector<Cardinal>{avant[0] - 1, avant[1], avant[2], avant[3]}));
  const sl::TypeAbsenceEleve a = Lue(absence);
  EXPECT_EQ(a.NumeroMotif, 0u);
  // The rest of the absence stays as it was.
  EXPECT_EQ(a.DemiJourneesBulletin, 200u);
  EXPECT_TRUE(a.CauseSante);
  EXPECT_EQ(a.NumeroRNE.VersChaine(), u"0751234A");
  EXPECT_EQ(C.Base->XiAbsenceFormatGEP()->Get(importee).NumeroMotif, 0u);
  EXPECT_FLOAT_EQ(C.Base->XiAbsenceFormatGEP()->Get(importee).DjAjustees, 2.5f);
  EXPECT_EQ(C.Base->XiAbsenceInternat()->Get(internat).NumeroMotif, 0u);
  EXPECT_EQ(Lue(autreAbsence).NumeroMotif, Autre);
  EXPECT_EQ(C.Base->XiAbsenceInternat()->Get(autreInternat).NumeroMotif, Autre);
}

TEST_F(MotifsAbsenceEleve, AMissingReasonOrReasonZeroIsRefusedBeforeAnythingChanges) {
  const Cardinal absence = Absence(0, Maladie);
  EXPECT_THROW(core::IgnorerResultat(S->Supprimer(0), u"it raises"), objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(core::IgnorerResultat(S->Supprimer(Maladie + 100), u"it raises"), objectdb::EExceptionArticleInexistant);
  EXPECT_EQ(Lue(absence).NumeroMotif, Maladie);
}

TEST_F(MotifsAbsenceEleve, AFailingBoardingStepRollsTheWholeDeletionBack) {
  const Cardinal absence = Absence(0, Maladie);
  const Cardinal importee = Importee(Maladie, sl::TypeGenreAbsence::T_Absence);
  const Cardinal internat = Internat(Maladie);
  Faux.Recenser<mc::IServiceAbsenceInternat>().Reaction = [](const std::string&, void* const*) {
    throw std::runtime_error("boarding service down");
  };
  const std::vector<Cardinal> avant = Comptes();
  EXPECT_EQ(Message([&] { core::IgnorerResultat(S->Supprimer(Maladie), u"it raises"); }), "boarding service down");
  EXPECT_EQ(Comptes(), avant);
  EXPECT_EQ(Lue(absence).NumeroMotif, Maladie);
  EXPECT_EQ(C.Base->XiAbsenceFormatGEP()->Get(importee).NumeroMotif, Maladie);
  EXPECT_EQ(C.Base->XiAbsenceInternat()->Get(internat).NumeroMotif, Maladie);
  EXPECT_THAT(Faux.Journal,
              ElementsAre("AbsenceInternat.ModifierMotifTableau([" + std::to_string(internat) + "],0,_)"));
}

TEST_F(MotifsAbsenceEleve, WithoutTheBoardingServiceAReasonWithBoardingAbsencesStays) {
  Internat(Maladie);
  C.Liste.SetProxy(mc::IServiceAbsenceInternat::IID, {});
  EXPECT_ANY_THROW(core::IgnorerResultat(S->Supprimer(Maladie), u"it raises"));
  EXPECT_TRUE(C.Base->XiMotifAbsenceEleve()->Existe(Maladie));
  // A reason no boarding absence carries needs no boarding service.
  EXPECT_EQ(S->Supprimer(Autre).Get(), nullptr);
  EXPECT_FALSE(C.Base->XiMotifAbsenceEleve()->Existe(Autre));
}

TEST_F(MotifsAbsenceEleve, AnImportedLatenessOfTheSameNumberKeepsItsReason) {
  // Reason numbers of the two genres name two tables: the lateness reason of
  // the same number is another reason.
  const Cardinal retard = Ligne(C.Base->XiMotifRetard(), [](sl::TypeMotifRetard& m) { m.Libelle = u"Bus"; });
  ASSERT_EQ(retard, Maladie);
  const Cardinal importe = Importee(retard, sl::TypeGenreAbsence::T_Retard);
  ASSERT_TRUE(core::essai::SansErreur(S->Supprimer(Maladie)));
  EXPECT_EQ(C.Base->XiAbsenceFormatGEP()->Get(importe).NumeroMotif, retard);
}

TEST_F(MotifsAbsenceEleve, AnExemptionSetsTheCountsOfItsAbsencesToZeroAndItsEndRecountsThem) {
  const Cardinal lundi = Absence(0, Maladie, 137), mardi = Absence(1, Maladie, 0), autre = Absence(2, Autre, 150);
  EXPECT_EQ(S->ModifierDispense(Maladie, true).Get(), nullptr);
  EXPECT_TRUE(C.Base->XiMotifAbsenceEleve()->Get(Maladie).Dispense);
  EXPECT_EQ(Lue(lundi).DemiJourneesBulletin, 0u);
  EXPECT_EQ(Lue(mardi).DemiJourneesBulletin, 0u);
  EXPECT_EQ(Lue(autre).DemiJourneesBulletin, 150u) << "another reason's absence is not counted again";
  EXPECT_EQ(S->ModifierDispense(Maladie, false).Get(), nullptr);
  EXPECT_FALSE(C.Base->XiMotifAbsenceEleve()->Get(Maladie).Dispense);
  EXPECT_EQ(Lue(lundi).DemiJourneesBulletin, 200u);
  EXPECT_EQ(Lue(mardi).DemiJourneesBulletin, 200u);
  EXPECT_EQ(Lue(autre).DemiJourneesBulletin, 150u);
}

TEST_F(MotifsAbsenceEleve, AFailingRecountLeavesTheFlagAndTheCountsAsTheyWere) {
  const Cardinal lundi = Absence(0, Maladie, 137);
  Faux.Recenser<mc::IServiceAbsenceEleve>().Reaction = [](const std::string&, void* const*) {
    throw std::runtime_error("absence service down");
  };
  EXPECT_EQ(Message([&] { core::IgnorerResultat(S->ModifierDispense(Maladie, true), u"it raises"); }),
            "absence service down");
  EXPECT_FALSE(C.Base->XiMotifAbsenceEleve()->Get(Maladie).Dispense);
  EXPECT_EQ(Lue(lundi).DemiJourneesBulletin, 137u);
}

TEST_F(MotifsAbsenceEleve, ALabelIsCutToItsTwentyEightCharactersAndTheSettersCheckTheirTemplates) {
  const String quarante = u"ABSENCE POUR RAISON MEDICALE JUSTIFIEE!!";
  ASSERT_EQ(quarante.size(), 40u);
  const Cardinal n = Motif(quarante);
  EXPECT_EQ(C.Base->XiMotifAbsenceEleve()->Get(n).Libelle.VersChaine(), quarante.substr(0, 28));
  EXPECT_THROW(core::IgnorerResultat(S->ModifierLettreType(n, 99), u"it raises"),
               objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(core::IgnorerResultat(S->ModifierSMSType(n, 99), u"it raises"), objectdb::EExceptionArticleInexistant);
  const Cardinal lettre =
      Ligne(C.Base->XiLettreType(), [](model::shared::TypeLettreType& l) { l.Libelle = u"Absence"; });
  EXPECT_EQ(S->ModifierLettreType(n, lettre).Get(), nullptr);
  EXPECT_EQ(C.Base->XiMotifAbsenceEleve()->Get(n).NumeroLettreType, lettre);
  EXPECT_EQ(S->ModifierLettreType(n, 0).Get(), nullptr);
  EXPECT_EQ(C.Base->XiMotifAbsenceEleve()->Get(n).NumeroLettreType, 0u);
}

TEST_F(MotifsAbsenceEleve, ARecordChangeKeepsTheStoredIdent) {
  sl::TypeMotifAbsenceEleve m = C.Base->XiMotifAbsenceEleve()->Get(Maladie);
  const Cardinal ident = m.Ident;
  m.Ident = 4242;
  m.Code = u"MA";
  m.Couleur = 255;
  ASSERT_TRUE(core::essai::SansErreur(S->Modifier(Maladie, shared::ContratDe<mc::TypeMotifAbsenceEleve>(m))));
  const sl::TypeMotifAbsenceEleve lu = C.Base->XiMotifAbsenceEleve()->Get(Maladie);
  EXPECT_EQ(lu.Ident, ident);
  EXPECT_EQ(lu.Code.VersChaine(), u"MA");
  EXPECT_EQ(lu.Couleur, 255);
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_motif_absence_eleve_test

// The absence sequences' service: the strict time reader, the times a new
// sequence takes from its texts (both 0 when either does not read, the
// texts kept as received), the cuts, and the deletions.
#include "services/product/ImplServiceVlq_SequenceAbsence.h"

#include <gmock/gmock.h>

#include "core/EssaiResultat_test.h"
#include "core/ExceptionsRTL.h"
#include "model/schoollife/TableVlq_SequenceAbsence.h"
#include "services/product/LignesContrats.h"
#include "services/product/ServicesVlqEssai_test.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::product::essai::impl_service_vlq_sequence_absence_test {
namespace {

namespace sl = model::schoollife;
namespace mc = model::contracts;
using G = sl::TypeGenreSequence;
using OOT = objectdb::TypeOptionOperationTableau;

TEST(HeureStricte, ReadsExactlyTwoDigitsEachAndRefusesTheRest) {
  EXPECT_DOUBLE_EQ(LireHeureStricte(u"08:30:00"), 8.5 / 24);
  EXPECT_DOUBLE_EQ(LireHeureStricte(u"23:59:59"), (86400.0 - 1) / 86400);
  EXPECT_EQ(LireHeureStricte(u"00:00:00"), 0.0);
  for (const char16_t* t : {u"8:30:00", u"24:00:00", u"08:60:00", u"08:30:60", u"08h30:00", u"08:30", u"08:30:00 ",
                            u" 8:30:00", u"0a:30:00", u""})
    EXPECT_THROW(LireHeureStricte(t), core::EConvertError) << core::String(t).size();
  EXPECT_DOUBLE_EQ(HeureDeChaineSequence(u"08h30"), 8.5 / 24);
  EXPECT_DOUBLE_EQ(HeureDeChaineSequence(u"17H45"), 17.75 / 24);
  for (const char16_t* t : {u"8h30", u"08", u""}) EXPECT_THROW(HeureDeChaineSequence(t), core::EConvertError);
}

class SequenceAbsence : public ::testing::Test {
 protected:
  SequenceAbsence() {
    C.Persister(C.Base->XiSequenceAbsence(), u"SequenceAbsence");
    C.Creer<TServiceSequenceAbsence>();
    S = mc::Acceder<mc::IServiceSequenceAbsence>(C.Liste);
  }
  Cardinal Nouvelle(const String& ACode, const String& ADebut, const String& AFin, G AGenre = G::SeqMatin) {
    Cardinal n = 0;
    EXPECT_TRUE(
        core::essai::SansErreur(S->Creer(ACode, ADebut, AFin, shared::Enumere<mc::TypeGenreSequence>(AGenre), n)));
    return n;
  }
  sl::TypeSequenceAbsence Lue(Cardinal ANumero) { return C.Base->XiSequenceAbsence()->Get(ANumero); }

  TCoteVlq C;
  TRef<mc::IServiceSequenceAbsence> S;
};

TEST_F(SequenceAbsence, TheTimesComeFromTheTextsAndTheCodeAndTextsAreCut) {
  const sl::TypeSequenceAbsence s = Lue(Nouvelle(u"MATIN", u"08h30", u"12h15", G::SeqRepas));
  EXPECT_EQ(s.CodeSequence, u"MA");
  EXPECT_EQ(s.ChaineHeureDebut, u"08h30");
  EXPECT_EQ(s.ChaineHeureFin, u"12h15");
  EXPECT_EQ(s.GenreSequence, G::SeqRepas);
  EXPECT_DOUBLE_EQ(s.HeureDebutSequence, 8.5 / 24);
  EXPECT_DOUBLE_EQ(s.HeureFinSequence, 12.25 / 24);
  // The times are read from the texts as received: "12h15xx" is stored cut
  // to "12h15" but does not read, so both times are 0.
  const sl::TypeSequenceAbsence l = Lue(Nouvelle(u"LO", u"08h30", u"12h15xx"));
  EXPECT_EQ(l.ChaineHeureFin, u"12h15");
  EXPECT_EQ(l.HeureDebutSequence, 0.0);
  EXPECT_EQ(l.HeureFinSequence, 0.0);
}

TEST_F(SequenceAbsence, AOneDigitHourGivesBothTimesZeroAndKeepsTheTexts) {
  for (const auto& [debut, fin] : {std::pair{u"8h30", u"12h00"}, std::pair{u"13h30", u"9h"}}) {
    const Cardinal n = Nouvelle(String(u"S") + debut[0], debut, fin, G::SeqSoir);
    ASSERT_NE(n, 0u);
    const sl::TypeSequenceAbsence s = Lue(n);
    EXPECT_EQ(s.HeureDebutSequence, 0.0);
    EXPECT_EQ(s.HeureFinSequence, 0.0);
    EXPECT_EQ(s.ChaineHeureDebut, debut);
    EXPECT_EQ(s.ChaineHeureFin, fin);
  }
  const Cardinal m = Nouvelle(u"NU", u"20h00", u"23h59", G::SeqNuit);
  EXPECT_DOUBLE_EQ(Lue(m).HeureFinSequence, (23 * 60 + 59) / 1440.0);
}

TEST_F(SequenceAbsence, TheModelRecordIsWrittenAsGivenAndADuplicateCodeIsRefused) {
  sl::TypeSequenceAbsence s;
  C.Base->XiSequenceAbsence()->InitialiserArticle(s);
  s.CodeSequence = u"RE";
  s.HeureDebutSequence = 0.5;
  s.ChaineHeureDebut = u"12h00";
  Cardinal n = 0;
  ASSERT_TRUE(core::essai::SansErreur(S->CreerSurModele(shared::ContratDe<mc::TypeSequenceAbsence>(s), n)));
  EXPECT_EQ(Lue(n).HeureDebutSequence, 0.5);
  EXPECT_EQ(Lue(n).CodeSequence, u"RE");
  EXPECT_ANY_THROW(Nouvelle(u"re", u"13h00", u"14h00"));
  EXPECT_EQ(C.Base->XiSequenceAbsence()->NombreArticles(), 1u);
}

TEST_F(SequenceAbsence, DeletionsRefuseAMissingSequenceAndAllCanGo) {
  const Cardinal a = Nouvelle(u"M1", u"08h00", u"09h00"), b = Nouvelle(u"M2", u"09h00", u"10h00");
  Nouvelle(u"M3", u"10h00", u"11h00");
  EXPECT_THROW(core::IgnorerResultat(S->Supprimer(b + 9), u"it raises"), objectdb::EExceptionArticleInexistant);
  EXPECT_ANY_THROW(core::IgnorerResultat(S->SupprimerTableau({a, b + 9, b}, OOT::OOT_AnnulerSiErreur), u"it raises"));
  EXPECT_FALSE(C.Base->XiSequenceAbsence()->Existe(a));
  EXPECT_TRUE(C.Base->XiSequenceAbsence()->Existe(b));
  EXPECT_EQ(S->SupprimerToutes(OOT::OOT_AnnulerSiErreur).Get(), nullptr);
  EXPECT_EQ(C.Base->XiSequenceAbsence()->NombreArticles(), 0u);
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_sequence_absence_test

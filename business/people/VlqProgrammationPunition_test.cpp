// Punishment sessions: the only session of a punishment, the comments and
// the postponement dates of its sessions as one text.
#include "business/people/VlqProgrammationPunition.h"

#include <gmock/gmock.h>

#include "business/people/EssaiPunitions_test.h"
#include "model/schoollife/TableVlq_ReportPunition.h"

namespace business::people::essai::vlq_programmation_punition_test {
namespace {

using ::testing::ElementsAre;

class ProgrammationsPunition : public TFixturePunitions {
 protected:
  Cardinal Seance(Cardinal APunition, TDateTime ADate, const String& ACommentaire = u"") {
    return TFixturePunitions::Seance(APunition, [&](sl::TypeProgrammationPunition& s) {
      s.DateExecution = ADate;
      s.Commentaire = ACommentaire;
    });
  }
};

TEST_F(ProgrammationsPunition, TheOnlySessionIsZeroItsNumberOrAllBits) {
  const Cardinal p = Punition(Retenue, kPremiere);
  EXPECT_EQ(NumeroProgrammationUniqueDePunition(p), 0u);
  EXPECT_FALSE(TProgrammationPunition::ExistePourLaPunitionNumero(p));
  const Cardinal s = Seance(p, kPremiere + 3);
  EXPECT_EQ(NumeroProgrammationUniqueDePunition(p), s);
  EXPECT_TRUE(TProgrammationPunition::ExistePourLaPunitionNumero(p));
  const Cardinal avant = Seance(p, kPremiere + 1);
  EXPECT_EQ(NumeroProgrammationUniqueDePunition(p), 0xFFFFFFFFu);
  EXPECT_THAT(TProgrammationPunition::GetListeArticlesDePunitionNumero(p), ElementsAre(avant, s));
  EXPECT_EQ(NumeroProgrammationUniqueDePunition(0), 0u);
}

TEST_F(ProgrammationsPunition, CommentsJoinedTheirLineBreaksMadeBlanksWhenAsked) {
  const Cardinal p = Punition(Retenue, kPremiere);
  Seance(p, kPremiere + 1, u"salle\r\n12");
  Seance(p, kPremiere + 2, u"CDI");
  EXPECT_EQ(StrCommentairesProgrammationsDePunition(p, true), u"salle 12, CDI");
  EXPECT_EQ(StrCommentairesProgrammationsDePunition(p, false), u"salle\r\n12, CDI");
}

TEST_F(ProgrammationsPunition, NoSeparatorBeforeTheFirstText) {
  const Cardinal p = Punition(Retenue, kPremiere);
  Seance(p, kPremiere + 1);
  Seance(p, kPremiere + 2, u"CDI");
  Seance(p, kPremiere + 3, u"étude");
  EXPECT_EQ(StrCommentairesProgrammationsDePunition(p, true), u"CDI, étude");
  EXPECT_EQ(StrCommentairesProgrammationsDePunition(p + 9, true), u"");
}

TEST_F(ProgrammationsPunition, PostponementDatesOfThePostponedSessions) {
  const Cardinal p = Punition(Retenue, kPremiere);
  const auto report = [&](TDateTime ADate) {
    return Ligne(Base->XiReportPunition(), [&](sl::TypeReportPunition& r) { r.DateReport = ADate; });
  };
  const Cardinal r1 = report(platform::EncoderDate(2026, 10, 8));
  const Cardinal r2 = report(platform::EncoderDate(2026, 11, 12));
  TFixturePunitions::Seance(p, [&](sl::TypeProgrammationPunition& s) {
    s.DateExecution = kPremiere + 1;
    s.NumeroReportPunition = r1;
  });
  Seance(p, kPremiere + 2);
  TFixturePunitions::Seance(p, [&](sl::TypeProgrammationPunition& s) {
    s.DateExecution = kPremiere + 3;
    s.NumeroReportPunition = r2;
  });
  EXPECT_EQ(TProgrammationPunition::StrDatesReportDePunitionNumero(p), u"08/10/26, 12/11/26");
  EXPECT_EQ(TProgrammationPunition::StrDatesReportDePunitionNumero(0), u"");
}

}  // namespace
}  // namespace business::people::essai::vlq_programmation_punition_test

// Contacts with families: a student's contacts by sent letter then date,
// the letter-sending test, and the display texts.
#include "business/people/VlqCommunication.h"

#include <gmock/gmock.h>

#include "business/people/EssaiPunitions_test.h"

namespace business::people::essai::vlq_communication_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Communications : public TFixturePunitions {
 protected:
  void SetUp() override {
    TFixturePunitions::SetUp();
    Telephone = Media(u"Téléphone");
    Courrier = Media(u"Courrier");
    Lettre1 = Lettre(u"Convocation");
    Lettre2 = Lettre(u"Avertissement");
  }
  Cardinal Media(const String& ALibelle) {
    return Ligne(Base->XiMedia(), [&](sl::TypeMedia& m) {
      m.Libelle = ALibelle;
      m.Envoi = true;
    });
  }
  Cardinal Lettre(const String& ALibelle) {
    return Ligne(Base->XiLettreEnvoyee(),
                 [&](model::shared::TypeLettreEnvoyee& l) { l.LibelleLettreType = ALibelle; });
  }
  template <class F>
  Cardinal Communication(TDateTime ADate, F ARemplir) {
    return Ligne(Base->XiCommunication(), [&](sl::TypeCommunication& c) {
      c.NumeroEleve = Eleve1;
      c.Date = ADate;
      ARemplir(c);
    });
  }
  Cardinal Communication(TDateTime ADate, Cardinal ALettre, Cardinal AMedia) {
    return Communication(ADate, [&](sl::TypeCommunication& c) {
      c.NumeroLettreEnvoyee = ALettre;
      c.NumeroMedia = AMedia;
    });
  }
  Cardinal Telephone = 0, Courrier = 0, Lettre1 = 0, Lettre2 = 0;
};

TEST_F(Communications, ThoseWithoutALetterFirstByDateThenEachLettersInLetterOrder) {
  const Cardinal l2 = Communication(kPremiere + 1, Lettre2, Courrier);
  const Cardinal appelTard = Communication(kPremiere + 9, 0, Telephone);
  const Cardinal l1Tard = Communication(kPremiere + 8, Lettre1, Courrier);
  const Cardinal appel = Communication(kPremiere + 2, 0, Telephone);
  const Cardinal l1 = Communication(kPremiere + 3, Lettre1, Courrier);
  const Cardinal autreEleve = Ligne(Base->XiCommunication(), [&](sl::TypeCommunication& c) {
    c.NumeroEleve = Eleve(u"LEROY");
    c.Date = kPremiere;
  });
  EXPECT_THAT(TCommunication::ListeCommunicationsDEleve(Eleve1, false), ElementsAre(appel, appelTard, l1, l1Tard, l2));
  EXPECT_THAT(TCommunication::ListeCommunicationsDEleve(Eleve1, true), ElementsAre(l1, l1Tard, l2));
  EXPECT_THAT(TCommunication::ListeCommunicationsDEleve(Eleve1 + 40, false), IsEmpty());
  EXPECT_NE(autreEleve, 0u);
}

TEST_F(Communications, TheLookupWantsStudentLetterAndExactDate) {
  const Cardinal c = Communication(kPremiere + 1.5, Lettre1, Courrier);
  sl::TypeCommunication cle;
  cle.NumeroEleve = Eleve1;
  cle.NumeroLettreEnvoyee = Lettre1;
  cle.Date = kPremiere + 1.5;
  EXPECT_EQ(TCommunication::GetArticleNumero(cle), c);
  EXPECT_EQ(TCommunication::GetArticleNumero(0, cle), c);
  cle.NumeroLettreEnvoyee = 0;
  EXPECT_EQ(TCommunication::GetArticleNumero(cle), 0u);
  cle.NumeroLettreEnvoyee = Lettre1;
  cle.Date = kPremiere + 1;
  EXPECT_EQ(TCommunication::GetArticleNumero(cle), 0u);
}

TEST_F(Communications, ALetterSendingIsOfTheLetterMedium) {
  const Cardinal lettre = Communication(kPremiere, Lettre1, Courrier);
  const Cardinal appel = Communication(kPremiere, 0, Telephone);
  const Cardinal sansMedia = Communication(kPremiere, 0, 0);
  EXPECT_TRUE(TCommunication::EstUnEnvoiCourrier(lettre));
  EXPECT_FALSE(TCommunication::EstUnEnvoiCourrier(appel));
  EXPECT_FALSE(TCommunication::EstUnEnvoiCourrier(sansMedia));
  EXPECT_FALSE(TCommunication::EstUnEnvoiCourrier(lettre + 10));
}

TEST_F(Communications, TheSentLetterOrElseTheMediumsLabel) {
  const Cardinal lettre = Communication(kPremiere, Lettre1, Courrier);
  const Cardinal appel = Communication(kPremiere, 0, Telephone);
  EXPECT_EQ(TCommunication::StrLettreEnvoyee(lettre), u"Convocation");
  EXPECT_EQ(TCommunication::StrLettreEnvoyee(appel), u"Téléphone");
  EXPECT_EQ(TCommunication::StrLettreEnvoyee(appel + 10), u"");
}

TEST_F(Communications, TheCommentOnOneLineAndThePersonSpokenTo) {
  const Cardinal c = Communication(kPremiere, [](sl::TypeCommunication& x) {
    x.Commentaire = u"rappeler\r\nlundi\r\nmatin";
    x.Interlocuteur = u"la mère";
  });
  EXPECT_EQ(TCommunication::StrCommentaire(c), u"rappeler lundi matin");
  EXPECT_EQ(TCommunication::StrInterlocuteur(c), u"la mère");
  EXPECT_EQ(TCommunication::StrCommentaire(c + 3), u"");
  EXPECT_EQ(TCommunication::StrInterlocuteur(0), u"");
}

}  // namespace
}  // namespace business::people::essai::vlq_communication_test

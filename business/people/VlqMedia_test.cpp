// Follow-up media: lookups by label and direction, kinds by translated
// label, and the SMS medium's exact lookup.
#include "business/people/VlqMedia.h"

#include <gtest/gtest.h>

#include "business/people/EssaiBasePeople_test.h"
#include "business/people/EssaiLangue_test.h"
#include "core/Traduction.h"

namespace business::people::vlq_media_test {
namespace {

using essai::Ligne;

using essai::TModuleLangue;

class Medias : public essai::TFixtureBase {
 protected:
  Cardinal Media(const String& ALibelle, bool AEnvoi, Cardinal AOrdre = 0) {
    return Ligne(Base->XiMedia(), [&](TypeMedia& m) {
      m.Libelle = ALibelle;
      m.Envoi = AEnvoi;
      m.Ordre = AOrdre;
    });
  }
  static TypeMedia Cle(const String& ALibelle, bool AEnvoi) {
    TypeMedia m;
    m.Libelle = ALibelle;
    m.Envoi = AEnvoi;
    return m;
  }
  TModuleLangue Langue{essai::kTextesMedias};
};

TEST_F(Medias, OneLabelInBothDirectionsIsTwoMediaToldApartByTheirDirection) {
  const Cardinal envoi = Media(u"Courrier", true);
  const Cardinal reception = Media(u"Courrier", false);
  ASSERT_NE(envoi, 0u);
  ASSERT_NE(reception, 0u);
  EXPECT_EQ(TMedia::GetArticleNumero(Cle(u"Courrier", true)), envoi);
  EXPECT_EQ(TMedia::GetArticleNumero(Cle(u"Courrier", false)), reception);
  EXPECT_EQ(TMedia::GetArticleNumero(0, Cle(u"courrier", false)), reception);
  EXPECT_TRUE(TMedia::Existe(Cle(u"COURRIER", true)));
  EXPECT_FALSE(TMedia::Existe(Cle(u"Fax", true)));
  EXPECT_TRUE(TGestionMedia::EstUnEnvoi(envoi));
  EXPECT_FALSE(TGestionMedia::EstUnEnvoi(reception));
  EXPECT_FALSE(TGestionMedia::EstUnEnvoi(reception + 10));
  EXPECT_EQ(TMedia::StrLibelle(reception), u"Courrier");
  EXPECT_EQ(TMedia::StrLibelle(reception + 10), u"");
}

TEST_F(Medias, AnSMSLabelInOtherCaseIsOfKindSMSButNotTheSMSMedium) {
  const Cardinal minuscules = Media(u"sms", true);
  EXPECT_TRUE(TGestionMedia::EstDeTypeSMS(minuscules));
  EXPECT_EQ(TGestionMedia::GetNumeroEnvoiSMS(), minuscules);
  EXPECT_EQ(NumeroMediaSMS(), 0u);
  // The exact label is found whatever its direction.
  const Cardinal exact = Media(u"SMS", false);
  EXPECT_EQ(NumeroMediaSMS(), exact);
  EXPECT_EQ(TGestionMedia::GetNumeroEnvoiSMS(), minuscules);
}

TEST_F(Medias, NoLetterMediumIsSentWhenTheOnlyLetterMediumReceives) {
  const Cardinal telephone = Media(u"Téléphone", true);
  const Cardinal courrier = Media(u" courrier ", false);
  EXPECT_TRUE(TGestionMedia::EstDeTypeCourrier(courrier));
  EXPECT_TRUE(TGestionMedia::EstDeTypeTelephone(Cle(u"TELEPHONE", true)));
  EXPECT_EQ(TGestionMedia::GetNumeroEnvoiCourrier(), 0u);
  const Cardinal envoye = Media(u"Courrier", true);
  EXPECT_EQ(TGestionMedia::GetNumeroEnvoiCourrier(), envoye);
  EXPECT_FALSE(TGestionMedia::EstDeTypeCourrier(telephone));
  EXPECT_FALSE(TGestionMedia::EstDeTypeSMS(telephone + 10));
}

TEST_F(Medias, TheDirectionListsFollowTheLabelIndex) {
  const Cardinal sms = Media(u"SMS", true, 1);
  const Cardinal fax = Media(u"Fax", false, 2);
  const Cardinal courrier = Media(u"Courrier", true, 3);
  const Cardinal appel = Media(u"Appel", false, 4);
  EXPECT_EQ(TMedia::GetTableauArticlesEnvoi(), (TCardinalDynArray{courrier, sms}));
  EXPECT_EQ(TMedia::GetTableauArticlesReception(), (TCardinalDynArray{appel, fax}));
}

TEST_F(Medias, KindsFollowAChangeOfLanguage) {
  const Cardinal courrier = Media(u"Courrier", true);
  const Cardinal letter = Media(u"Letter", true);
  EXPECT_TRUE(TGestionMedia::EstDeTypeCourrier(courrier));
  {
    TModuleLangue anglais("<chaine cle=\"VlqActionDeSuiviCourrier\">Letter</chaine>\r\n"
                         "<chaine cle=\"VlqActionDeSuiviSMS\">Text</chaine>\r\n");
    EXPECT_FALSE(TGestionMedia::EstDeTypeCourrier(courrier));
    EXPECT_TRUE(TGestionMedia::EstDeTypeCourrier(letter));
    EXPECT_EQ(TGestionMedia::GetNumeroEnvoiCourrier(), letter);
    const Cardinal text = Media(u"Text", false);
    EXPECT_EQ(NumeroMediaSMS(), text);
  }
  TModuleLangue retour(essai::kTextesMedias);
  EXPECT_EQ(TGestionMedia::GetNumeroEnvoiCourrier(), courrier);
}

TEST_F(Medias, TheWalkVisitsCreationOrderAndStopsOnTrue) {
  const Cardinal a = Media(u"Fax", true), b = Media(u"Appel", true);
  Media(u"Mail", true);
  std::vector<Cardinal> vus;
  Base->XiMedia()->AccederParNumero(a);
  EXPECT_TRUE(ParcourirMedias([&] {
    vus.push_back(Base->XiMedia()->NumArticleCourant);
    return vus.size() == 2;
  }));
  EXPECT_EQ(vus, (std::vector<Cardinal>{a, b}));
  EXPECT_EQ(Base->XiMedia()->NumArticleCourant, a);
}

}  // namespace
}  // namespace business::people::vlq_media_test

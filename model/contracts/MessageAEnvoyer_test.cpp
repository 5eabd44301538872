// The messages kept for a client and their list's text form.
#include "model/contracts/MessageAEnvoyer.h"

#include <gtest/gtest.h>

#include "model/contracts/ListeMessagesParDestinataire.h"

namespace model::contracts::message_a_envoyer_test {
namespace {

using core::String;

template <class M>
core::TRef<core::IResultat> Message(const String& AInfo) {
  return core::TRef<core::IResultat>(core::CreerRef<M>(AInfo));
}

// The list and its three messages are declared when the program starts:
// nothing here declares them again, so each read back below relies on it.
class MessagesAEnvoyer : public ::testing::Test {};

TEST_F(MessagesAEnvoyer, EachMessageGivesItsTextWithItsInformation) {
  struct Cas {
    core::TRef<core::IResultat> Message;
    const char16_t* Texte;
  } const cas[] = {
      {Message<TMessageEchecArchivage>(u"Base1"), u"Echec de l'archivage du Base1"},
      {Message<TMessageEchecSauvegarde>(u"Lycée"), u"Echec de la sauvegarde de Lycée"},
      {Message<TMessageAvertissementSMS>(u"x"), u"Avertissement SMS :\r\n\r\nx"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(c.Message->GetMessage(), c.Texte);
    EXPECT_FALSE(c.Message->GetEstUneErreur());
  }
}

TEST_F(MessagesAEnvoyer, TheTextFormStartsWithTheByteOrderMarkAndReadsBackTheSameClasses) {
  TListeMessagesParDestinataire liste;
  liste.AjouterElement(Message<TMessageEchecArchivage>(u"Base1"));
  liste.AjouterElement(Message<TMessageAvertissementSMS>(u"x"));
  const String texte = liste.SerialiserVersXML();
  const std::string octets = core::EncoderTexte(texte, core::TEncodage::Utf8);
  EXPECT_EQ(octets.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_EQ(texte.back(), u'|') << "every value ends with its separator";
  EXPECT_EQ(texte.find(u'<'), String::npos) << "no block";

  TListeMessagesParDestinataire lue;
  lue.DeserialiserDepuisXML(texte);
  ASSERT_EQ(lue.NombreElements(), 2);
  auto* archivage = dynamic_cast<TMessageEchecArchivage*>(lue.GetListe()[0].Get());
  auto* sms = dynamic_cast<TMessageAvertissementSMS*>(lue.GetListe()[1].Get());
  ASSERT_NE(archivage, nullptr);
  ASSERT_NE(sms, nullptr);
  EXPECT_EQ(archivage->GetMessage(), u"Echec de l'archivage du Base1");
  EXPECT_EQ(sms->GetMessage(), u"Avertissement SMS :\r\n\r\nx");
}

TEST_F(MessagesAEnvoyer, EmptyTextsAndNilResultsKeepTheirPlace) {
  TListeMessagesParDestinataire liste;
  liste.AjouterElement(Message<TMessageEchecSauvegarde>(u""));
  liste.AjouterElement({});
  liste.AjouterElement(Message<TMessageEchecSauvegarde>(u"é"));
  TListeMessagesParDestinataire lue;
  lue.DeserialiserDepuisXML(liste.SerialiserVersXML());
  ASSERT_EQ(lue.NombreElements(), 3);
  EXPECT_EQ(lue.GetListe()[0]->GetMessage(), u"Echec de la sauvegarde de ");
  EXPECT_FALSE(lue.GetListe()[1]);
  EXPECT_EQ(lue.GetListe()[2]->GetMessage(), u"Echec de la sauvegarde de é");
}

TEST_F(MessagesAEnvoyer, ATextCutBeforeItsLastSeparatorIsAReadErrorThatKeepsWhatWasRead) {
  TListeMessagesParDestinataire liste;
  liste.AjouterElement(Message<TMessageEchecArchivage>(u"Base1"));
  liste.AjouterElement(Message<TMessageAvertissementSMS>(u"x"));
  const String texte = liste.SerialiserVersXML();
  TListeMessagesParDestinataire lue;
  try {
    lue.DeserialiserDepuisXML(texte.substr(0, texte.rfind(u'|')));
    ADD_FAILURE() << "a cut text read";
  } catch (const core::EReadError& e) {
    EXPECT_STREQ(e.what(), "Erreur de lecture du flux");
  }
  ASSERT_EQ(lue.NombreElements(), 1);
  EXPECT_EQ(lue.GetListe()[0]->GetMessage(), u"Echec de l'archivage du Base1");
  // The formatter without exceptions answers -1 instead.
  core::TMemoryStream flux(std::vector<uint8_t>{'a', '|', 'b'});
  auto f = core::Creer<TFormateurTexteMessages>(&flux, false);
  String jeton;
  EXPECT_GE(f->ReadText(jeton), 0);
  EXPECT_EQ(jeton, u"a");
  EXPECT_EQ(f->ReadText(jeton), -1);
}

}  // namespace
}  // namespace model::contracts::message_a_envoyer_test

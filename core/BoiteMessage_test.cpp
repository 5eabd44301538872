#include "core/BoiteMessage.h"

#include <gtest/gtest.h>

#include "core/DictionnaireExtensions.h"
#include "core/InterfacesApplication.h"
#include "core/Progression.h"
#include "core/Resultat.h"

namespace core {
namespace {

using B = TKxBDBouton;
using G = TZkTMsgDlgType;

std::vector<String> Titres(const TKxBDBoutons& boutons) {
  std::vector<String> r;
  for (int b = 0; b <= 11; ++b)
    if (boutons.Contient(static_cast<B>(b))) r.push_back(TitreBouton(static_cast<B>(b)));
  return r;
}

TEST(BoiteMessage, ButtonBitsTranslateToDialogButtons) {
  using V = std::vector<String>;
  EXPECT_EQ(Titres(BoutonsDepuisBits(12)), (V{u"&Annuler", u"&Valider"}));
  EXPECT_EQ(Titres(BoutonsDepuisBits(8)), (V{u"&Fermer"}));
  EXPECT_EQ(Titres(BoutonsDepuisBits(8 | 1)), (V{u"&Oui", u"&Fermer"}));
  EXPECT_EQ(Titres(BoutonsDepuisBits(3)), (V{u"&Oui", u"&Non"}));
  EXPECT_EQ(Titres(BoutonsDepuisBits(32)), V{});
  EXPECT_EQ(Titres(BoutonsDepuisBits(7)), (V{u"&Oui", u"&Non", u"&Annuler"}));
  EXPECT_EQ(Titres(BoutonsDepuisBits(16 | 64 | 128)), (V{u"Oui pour tous", u"Non pour tous", u"&R\u00E9essayer"}));
}

TEST(BoiteMessage, NothingShownGivesTheDefaultAnswer) {
  const std::pair<G, Integer> cas[] = {{G::MDTConfirmation, mrYes}, {G::MDTInformation, mrOk}, {G::MDTAide, mrOk},
                                       {G::MDTAlerte, mrYes},       {G::MDTConseil, mrYes},     {G(7), mrYes}};
  for (const auto& [genre, attendu] : cas)
    EXPECT_EQ(AfficherBoiteMessageSansEcran(false, u"m", u"t", genre, 3, nullptr, 0, 0, 0, true), attendu);
}

// A journal that keeps what it receives, registered for one test.
class JournalMemoire : public TObjetInterfacable, public virtual IJournauxEvenements {
 public:
  JournalMemoire() : TObjetInterfacable(true) {}
  void AjouterEvenement(StringView, StringView APriorite, Integer, StringView ADetail, StringView ATitre) override {
    Lignes.push_back(String(APriorite) + u"|" + String(ATitre) + u"|" + String(ADetail));
  }
  std::filesystem::path NomFichierJournal(Integer) override { return {}; }
  std::string ContenuJournal(Integer) override { return {}; }
  std::vector<String> Lignes;

 protected:
  bool GetInterfacePropre(const TGUID& iid, void** o) override {
    return Offrir<IJournauxEvenements>(this, iid, o) || TObjetInterfacable::GetInterfacePropre(iid, o);
  }
};

class BoiteMessageSansEcran : public ::testing::Test {
 protected:
  void SetUp() override {
    ReinitialiserRoutinesMessages();
    FJournal = CreerRef<JournalMemoire>();
    TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID,
                                                       static_cast<IJournauxEvenements*>(FJournal.Get()));
  }
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
    ReinitialiserRoutinesMessages();
  }
  TRef<JournalMemoire> FJournal;
};

TEST_F(BoiteMessageSansEcran, AnswersWhatTheClosingKeyWouldAndJournalsTheMessage) {
  EXPECT_TRUE(MessagesSansEcran());
  EXPECT_EQ(AfficherBoiteMessage(true, u"Supprimer la base ?", u"Suppression", G::MDTConfirmation, 3), mrNo);
  ASSERT_EQ(FJournal->Lignes.size(), 1u);
  EXPECT_NE(FJournal->Lignes[0].find(u"Suppression : Supprimer la base ?"), String::npos);
  EXPECT_TRUE(MessagesSansEcran());  // the headless default now fills the variable
  struct Cas {
    G genre;
    Byte bits;
    Integer attendu;
  } cas[] = {
      {G::MDTAlerte, 7, mrOk},        {G::MDTInformation, 12, mrOk}, {G::MDTConfirmation, 12, mrCancel},
      {G::MDTConfirmation, 7, mrCancel}, {G::MDTConseil, 2 | 128, mrNoToAll}, {G::MDTConfirmation, 0, mrOk},
      {G::MDTAide, 1, mrOk},          {G(9), 64, mrOk},
  };
  for (const auto& c : cas)
    EXPECT_EQ(AfficherBoiteMessage(true, u"m", u"", c.genre, c.bits), c.attendu) << int(c.genre) << " " << int(c.bits);
  AfficherMessageAvecDelai(u"Publication arr\u00EAt\u00E9e", u"Serveur", 5000, G::MDTAlerte, 8);
  EXPECT_EQ(FJournal->Lignes.back().substr(0, 8), u"Anomalie");
  EXPECT_NE(FJournal->Lignes.back().find(u"Serveur : Publication arr\u00EAt\u00E9e"), String::npos);
}

TEST_F(BoiteMessageSansEcran, AnInstalledRoutineReplacesTheDefaultWithTheArgumentsUnchanged) {
  int appels = 0;
  RoutineAfficherBoiteMessage() = [&](bool a, const String& m, const String& t, G g, Byte b, void*, Integer,
                                      Integer, Integer, bool s) {
    ++appels;
    EXPECT_TRUE(a && s);
    EXPECT_EQ(m, u"texte");
    EXPECT_EQ(t, u"titre");
    EXPECT_EQ(g, G::MDTConseil);
    EXPECT_EQ(b, 7);
    return mrRetry;
  };
  EXPECT_FALSE(MessagesSansEcran());
  EXPECT_EQ(AfficherBoiteMessage(true, u"texte", u"titre", G::MDTConseil, 7), mrRetry);
  EXPECT_EQ(appels, 1);
  EXPECT_TRUE(FJournal->Lignes.empty());
}

TEST_F(BoiteMessageSansEcran, TheWaitingMessagesHooksAnswerNothingUntilInstalled) {
  EXPECT_EQ(NombreMessagesAffiches(), 0);
  AfficherLesMessages();  // headless: nothing to show, nothing fails
  int affichages = 0;
  InstallerCrochetsMessages([] { return Integer(2); }, [&] { ++affichages; });
  EXPECT_EQ(NombreMessagesAffiches(), 2);
  AfficherLesMessages();
  EXPECT_EQ(affichages, 1);
  InstallerCrochetsMessages(nullptr, nullptr);
  EXPECT_EQ(NombreMessagesAffiches(), 0);
  AfficherLesMessages();
  EXPECT_EQ(affichages, 1);
}

TEST_F(BoiteMessageSansEcran, AResultsTextListsItsDescendantsParentsFirst) {
  TRef<IResultat> echec(NouvelleErreur(u"\u00c9chec"));
  TRef<IResultat> a(NouvelleErreur(u"A"));
  a->Add(TRef<IResultat>(NouvelleErreur(u"A1")));
  echec->Add(a);
  echec->Add(TRef<IResultat>(NouvelleErreur(u"B")));
  EXPECT_EQ(ConstruireTexteResultat(echec), u"\u00c9chec\r\n\r\nD\u00e9tail :\r\n\r\nA\r\nA1\r\nB");
  EXPECT_EQ(ConstruireTexteResultat(TRef<IResultat>(NouvelleErreur(u"Seul"))), u"Seul");
  EXPECT_EQ(ConstruireTexteResultat(TRef<IResultat>()), u"");
}

TEST_F(BoiteMessageSansEcran, AResultShowsInABoxOfItsKindUnlessAnIgnoredCancellation) {
  std::vector<TZkTMsgDlgType> genres;
  std::vector<String> messages;
  RoutineAfficherBoiteMessage() = [&](bool, const String& m, const String& t, TZkTMsgDlgType g, Byte b, void*,
                                      Integer, Integer, Integer, bool) {
    EXPECT_EQ(t, u"Titre");
    EXPECT_EQ(b, 8);
    genres.push_back(g);
    messages.push_back(m);
    return mrOk;
  };
  TRef<IResultat> annulation(CreerRef<TErreurAnnulation>(u"Annul\u00e9"));
  EXPECT_EQ(AfficherTexteResultat(annulation, u"Titre", true), mrOk);
  EXPECT_TRUE(genres.empty());
  EXPECT_EQ(AfficherTexteResultat(annulation, u"Titre", false), mrOk);
  TRef<IResultat> succes(CreerRef<TResultat>());
  EXPECT_EQ(AfficherTexteResultat(succes, u"Titre", false), mrOk);  // an empty text still shows
  EXPECT_EQ(genres, (std::vector<TZkTMsgDlgType>{TZkTMsgDlgType::MDTAlerte, TZkTMsgDlgType::MDTInformation}));
  EXPECT_EQ(messages, (std::vector<String>{u"Annul\u00e9", u""}));
}

TEST_F(BoiteMessageSansEcran, HeadlessTheWorkRunsWithItsTextJournalledAndItsFailureGoesOn) {
  RoutineExecuterAvecPatience() = nullptr;
  int travaux = 0;
  ExecuterAvecPatience(u"Cr\u00e9ation du service", [&] { ++travaux; });
  ASSERT_TRUE(RoutineExecuterAvecPatience());  // the default, installed once
  ExecuterAvecPatience(u"Encore", [&] { ++travaux; });
  EXPECT_EQ(travaux, 2);
  ASSERT_EQ(FJournal->Lignes.size(), 2u);
  EXPECT_NE(FJournal->Lignes[0].find(u"Cr\u00e9ation du service"), String::npos);
  EXPECT_THROW(ExecuterAvecPatience(u"Echec", [] { throw std::runtime_error("travail"); }), std::runtime_error);
  // A routine in the slot replaces the default.
  String vu;
  RoutineExecuterAvecPatience() = [&](const String& t, const TTraitementPatience& w) {
    vu = t;
    w();
  };
  ExecuterAvecPatience(u"Remplac\u00e9", [&] { ++travaux; });
  EXPECT_EQ(vu, u"Remplac\u00e9");
  EXPECT_EQ(travaux, 3);
  RoutineExecuterAvecPatience() = nullptr;
}

}  // namespace
}  // namespace core

#include "core/DialoguesFichiers.h"

#include <gtest/gtest.h>

#include "core/DictionnaireExtensions.h"
#include "core/InterfacesApplication.h"
#include "core/ObjetInterfacable.h"
#include "platform/ContexteProcessus.h"

namespace core {
namespace {

class JournalDialogues : public TObjetInterfacable, public virtual IJournauxEvenements {
 public:
  JournalDialogues() : TObjetInterfacable(true) {}
  void AjouterEvenement(StringView, StringView, Integer, StringView ADetail, StringView ATitre) override {
    Lignes.push_back(String(ATitre) + u"|" + String(ADetail));
  }
  std::filesystem::path NomFichierJournal(Integer) override { return {}; }
  std::string ContenuJournal(Integer) override { return {}; }
  std::vector<String> Lignes;

 protected:
  bool GetInterfacePropre(const TGUID& iid, void** o) override {
    return Offrir<IJournauxEvenements>(this, iid, o) || TObjetInterfacable::GetInterfacePropre(iid, o);
  }
};

class Dialogues : public ::testing::Test {
 protected:
  void SetUp() override {
    FJournal = CreerRef<JournalDialogues>();
    TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID,
                                                       static_cast<IJournauxEvenements*>(FJournal.Get()));
  }
  void TearDown() override { TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID); }
  platform::ContexteProcessusRestaure FContexte;
  TRef<JournalDialogues> FJournal;
};

TEST_F(Dialogues, HeadlessEveryQuestionIsJournalledAndCancelled) {
  EXPECT_TRUE(DialoguesFichiersSansEcran());
  TQuestionFichier q;
  q.Titre = u"Enregistrer les fichiers *pdf sous :";
  q.RepertoireInitial = u"/srv/releves/";
  q.NomFichier = u"Releve";
  IDialoguesFichiers& d = DialoguesFichiers();
  using Appel = TReponseFichier (IDialoguesFichiers::*)(const TQuestionFichier&);
  for (Appel a : {&IDialoguesFichiers::Ouvrir, &IDialoguesFichiers::OuvrirPlusieurs, &IDialoguesFichiers::Enregistrer,
                  &IDialoguesFichiers::Repertoire, &IDialoguesFichiers::EnregistrerAvecCases}) {
    const TReponseFichier r = (d.*a)(q);
    EXPECT_FALSE(r.Confirme);
    EXPECT_TRUE(r.NomFichier.empty());
  }
  ASSERT_EQ(FJournal->Lignes.size(), 5u);
  EXPECT_EQ(FJournal->Lignes[2], u"Dialogue de fichier (enregistrer) : r\u00E9ponse annul\u00E9|"
                                 u"Enregistrer les fichiers *pdf sous : [/srv/releves/] Releve");
}

TEST_F(Dialogues, AScriptedOneAnswersInOrderThenCancelsAndKeepsTheQuestions) {
  auto s = std::make_shared<TDialoguesFichiersScriptes>();
  TReponseFichier oui;
  oui.Confirme = true;
  oui.NomFichier = u"/tmp/a.pdf";
  s->Reponses.push_back(oui);
  InstallerDialoguesFichiers(s);
  EXPECT_FALSE(DialoguesFichiersSansEcran());
  TQuestionFichier q;
  q.Genre = TGenreDialogueFichier::Enregistrer;
  q.Titre = u"un";
  EXPECT_EQ(DialoguesFichiers().Enregistrer(q).NomFichier, u"/tmp/a.pdf");
  q.Titre = u"deux";
  EXPECT_FALSE(DialoguesFichiers().Repertoire(q).Confirme);
  ASSERT_EQ(s->Questions.size(), 2u);
  EXPECT_EQ(s->Questions[1].Titre, u"deux");
  EXPECT_TRUE(FJournal->Lignes.empty());
  platform::ReinitialiserContexteProcessus();
  EXPECT_TRUE(DialoguesFichiersSansEcran());
}

TEST_F(Dialogues, TheExplorerGetsOneArgumentThatNeverReadsAsAnOption) {
  EXPECT_EQ(ArgumentsOuvertureExplorateur(u"/srv/Relev\u00E9s"), (std::vector<std::string>{"xdg-open", "/srv/Relev\xC3\xA9s"}));
  EXPECT_EQ(ArgumentsOuvertureExplorateur(u"--help"), (std::vector<std::string>{"xdg-open", "./--help"}));
  EXPECT_EQ(ArgumentsOuvertureExplorateur(u"a b; ls"), (std::vector<std::string>{"xdg-open", "./a b; ls"}));
  // Headless nothing is started: the folder is journalled.
  OuvertureExplorateur(u"/srv/releves");
  ASSERT_EQ(FJournal->Lignes.size(), 1u);
  EXPECT_EQ(FJournal->Lignes[0], u"Ouverture de l'explorateur|/srv/releves");
}

}  // namespace
}  // namespace core

#include "desktop/screens/IHMGestionFichierAppGraphique.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "app/ListeNetBases.h"
#include "basefiles/GestionnaireFichier.h"
#include "desktop/widgets/FicheGlobale.h"
#include "desktop/widgets/GestionSkin.h"
#include "desktop/widgets/KxFichePatience.h"
#include "desktop/widgets/OutilsTestsBureau.h"
#include "desktop/widgets/OutilsTestsDialoguesFichiers.h"
#include "desktop/widgets/VclDlgs.h"
#include "core/BoiteMessage.h"
#include "core/DictionnaireExtensions.h"
#include "core/Langue.h"
#include "objectdb/OrdresReseau.h"

namespace desktop::screens::ihm_gestion_fichier_app_graphique_test {
namespace {

namespace fs = std::filesystem;
using core::String;

struct TypeMessage {
  String Texte, Titre;
  core::TZkTMsgDlgType Genre;
  core::Integer RangPendant;
};

class IHMGestionFichierAppGraphique : public ::testing::Test {
 protected:
  void SetUp() override {
    desktop::widgets::tests::ApplicationTest();
    ASSERT_TRUE(FTemp.isValid());
    FDossier = QDir(FTemp.path()).canonicalPath();
    core::RoutineAfficherBoiteMessage() = [this](bool, const String& AMessage, const String& ATitre,
                                                 core::TZkTMsgDlgType AGenre, core::Byte, void*, core::Integer,
                                                 core::Integer, core::Integer, bool) {
      FMessages.push_back({AMessage, ATitre, AGenre, app::GetListeNetBases().RangCourant});
      return FReponse;
    };
    FIHM = core::CreerRef<TIHMGestionFichierAppGraphique>();
  }
  void TearDown() override {
    FIHM = nullptr;
    DesinstallerGestionFichierBureau();
    desktop::widgets::TFicheNettoyage::AfficherModal() = nullptr;
    app::GetListeNetBases().RangCourant = 0;
    core::ReinitialiserRoutinesMessages();
  }

  QTemporaryDir FTemp;
  QString FDossier;
  std::vector<TypeMessage> FMessages;
  core::Integer FReponse = core::mrOk;
  core::TRef<TIHMGestionFichierAppGraphique> FIHM;
};

TEST_F(IHMGestionFichierAppGraphique, ItAnswersTheFileManagersInterface) {
  void* p = nullptr;
  ASSERT_EQ(FIHM->QueryInterface(basefiles::IIHMGestionFichier::IID, &p), 0);
  EXPECT_EQ(static_cast<basefiles::IIHMGestionFichier*>(p), static_cast<basefiles::IIHMGestionFichier*>(FIHM.Get()));
  static_cast<basefiles::IIHMGestionFichier*>(p)->Release();
}

TEST_F(IHMGestionFichierAppGraphique, AnEmptyErrorShowsNothingAndAnotherShowsWhileNoBaseIsCurrent) {
  app::GetListeNetBases().RangCourant = 3;
  FIHM->GererMessageErreur(String(), u"Titre");
  EXPECT_TRUE(FMessages.empty());
  FIHM->GererMessageErreur(u"Fichier illisible", u"Lecture de la base impossible");
  ASSERT_EQ(FMessages.size(), 1u);
  EXPECT_EQ(FMessages[0].Texte, u"Fichier illisible");
  EXPECT_EQ(FMessages[0].Titre, u"Lecture de la base impossible");
  EXPECT_EQ(FMessages[0].RangPendant, 0);
  EXPECT_EQ(app::GetListeNetBases().RangCourant, 3);
  // An exception: the base exception's message or what() in full, no title.
  EXPECT_TRUE(FIHM->GererException(objectdb::EExceptionNet(String(u"Base verrouill\u00E9e"))));
  EXPECT_TRUE(FIHM->GererException(std::runtime_error("disque plein")));
  ASSERT_EQ(FMessages.size(), 3u);
  EXPECT_EQ(FMessages[1].Texte, u"Base verrouill\u00E9e");
  EXPECT_EQ(FMessages[2].Texte, u"disque plein");
  EXPECT_EQ(FMessages[2].Titre, String());
}

TEST_F(IHMGestionFichierAppGraphique, TheOverwriteQuestionIsTrueForYesOnly) {
  for (const auto& [reponse, attendu] : {std::pair{core::mrYes, true}, {core::mrNo, false}, {core::mrCancel, false}}) {
    FReponse = reponse;
    EXPECT_EQ(FIHM->ConfirmerEcrasementFichier(), attendu) << reponse;
  }
  ASSERT_EQ(FMessages.size(), 3u);
  EXPECT_EQ(FMessages[0].Texte, u"Ce fichier existe d\u00E9j\u00E0. Voulez-vous le remplacer ?");
  EXPECT_EQ(FMessages[0].Genre, core::TZkTMsgDlgType::MDTConfirmation);
}

// The new base's name asked through the global form's save dialog: the
// title, "Sans_Nom" in the given folder, filtered on the suffix.
TEST_F(IHMGestionFichierAppGraphique, ANewBasesNameGetsTheSuffixOnlyWithoutExtensionAndCancelAnswersFalse) {
  desktop::widgets::TFicheGlobale globale;
  const struct {
    const char* Saisi;
    const char* Attendu;
  } cas[] = {{"nouvelle", "nouvelle.vlq"}, {"autre.base", "autre.base"}, {"annee.vlq", "annee.vlq"}};
  for (const auto& c : cas) {
    bool vu = false;
    desktop::widgets::tests::PendantLaBoucleDialogue([&, c](QFileDialog& d) {
      vu = &d == globale.SaveDialogVLQ->Dialogue();
      EXPECT_EQ(d.windowTitle(), QStringLiteral("Enregistrer la nouvelle base sous"));
      EXPECT_EQ(QDir(d.directory()).canonicalPath(), FDossier);
      auto* nom = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      EXPECT_EQ(nom->text(), QStringLiteral("Sans_Nom"));
      EXPECT_TRUE(d.selectedNameFilter().contains(QStringLiteral("*.vlq"))) << d.selectedNameFilter().toStdString();
      nom->setText(QString::fromLatin1(c.Saisi));
      static_cast<QDialog&>(d).accept();
    });
    String nom;
    ASSERT_TRUE(FIHM->ChoisirFichierNouvelleBase(nom, FDossier.toStdU16String(), u".vlq")) << c.Saisi;
    EXPECT_TRUE(vu) << "the global form's save dialog";
    EXPECT_EQ(QString::fromStdU16String(nom), FDossier + QLatin1Char('/') + QLatin1String(c.Attendu));
  }
  desktop::widgets::tests::PendantLaBoucleDialogue([](QFileDialog& d) { d.reject(); });
  String nom = u"inchang\u00E9";
  EXPECT_FALSE(FIHM->ChoisirFichierNouvelleBase(nom, FDossier.toStdU16String(), u".vlq"));
  EXPECT_EQ(nom, u"inchang\u00E9");
}

TEST_F(IHMGestionFichierAppGraphique, WithoutTheGlobalFormItAsksThroughADialogOfItsOwn) {
  ASSERT_EQ(desktop::widgets::TFicheGlobale::FicheGlobale(), nullptr);
  desktop::widgets::tests::PendantLaBoucleDialogue([](QFileDialog& d) {
    d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("seule"));
    static_cast<QDialog&>(d).accept();
  });
  String nom;
  ASSERT_TRUE(FIHM->ChoisirFichierNouvelleBase(nom, FDossier.toStdU16String(), u".hvlq"));
  EXPECT_EQ(QString::fromStdU16String(nom), FDossier + QStringLiteral("/seule.hvlq"));
}

TEST_F(IHMGestionFichierAppGraphique, TheWaitingBoxIsTheSkinnedWindowOnTheSkinManagersData) {
  const fs::path avant = core::TChangementDeLangue::DossierProgramme();
  const fs::path dossier = fs::path(FDossier.toStdString());
  fs::copy_file(QUORVEL_SKIN_GENERE, dossier / "VelmareSkin2010.skn");
  core::TChangementDeLangue::DefinirDossierProgramme(dossier);
  desktop::widgets::InstallerGestionSkin();
  {
    const auto gestion = desktop::widgets::ObtenirGestionSkin();
    ASSERT_TRUE(gestion);
    ASSERT_NE(gestion->GetSkinDataPrincipal(), nullptr);
    core::TRef<core::IProgression> p = FIHM->CreerPatience(u"Enregistrement en cours", basefiles::kPatienceInfinie);
    auto* fenetre = dynamic_cast<desktop::widgets::TKxSkinPatience*>(p.Get());
    ASSERT_NE(fenetre, nullptr);
    EXPECT_EQ(fenetre->Caption(), QStringLiteral("Enregistrement en cours"));
    EXPECT_EQ(fenetre->GetOptions(), basefiles::kPatienceInfinie);
    EXPECT_EQ(fenetre->KxSkinInformations().GetKxSkinData(), gestion->GetSkinDataPrincipal());
  }
  core::TSingletonDictionnaireExtensions::SupprimerExtension(desktop::widgets::IGestionSkin::IID);
  core::TChangementDeLangue::DefinirDossierProgramme(avant);
}

// What the interactive start-up installs, and what the service keeps.
TEST_F(IHMGestionFichierAppGraphique, InstalledItIsEveryManagersFormAndTheCleaningAsksTheDialog) {
  const auto estGraphique = [] {
    return dynamic_cast<TIHMGestionFichierAppGraphique*>(basefiles::CreerIHMGestionFichier().Get()) != nullptr;
  };
  EXPECT_FALSE(estGraphique()) << "without the start-up, the headless form";
  EXPECT_EQ(desktop::widgets::TFicheGlobale::FicheGlobale(), nullptr);

  InstallerGestionFichierBureau();
  desktop::widgets::TFicheGlobale* globale = desktop::widgets::TFicheGlobale::FicheGlobale();
  ASSERT_NE(globale, nullptr);
  EXPECT_FALSE(globale->isVisible());
  EXPECT_TRUE(estGraphique());
  InstallerGestionFichierBureau();
  EXPECT_EQ(desktop::widgets::TFicheGlobale::FicheGlobale(), globale) << "one instance";

  int affichages = 0;
  desktop::widgets::TFicheNettoyage::AfficherModal() = [&](desktop::widgets::TFicheNettoyage&) {
    ++affichages;
    return static_cast<int>(affichages == 1 ? core::mrOk : core::mrCancel);
  };
  const auto& confirmation = basefiles::TGestionnaireFichier::ConfirmationNettoyage();
  ASSERT_TRUE(confirmation);
  EXPECT_TRUE(confirmation());
  EXPECT_FALSE(confirmation());
  EXPECT_EQ(affichages, 2);
  EXPECT_TRUE(FMessages.empty());

  DesinstallerGestionFichierBureau();
  EXPECT_EQ(desktop::widgets::TFicheGlobale::FicheGlobale(), nullptr);
  EXPECT_FALSE(estGraphique());
  // Headless again: the question is the message routine's, the dialog is not shown.
  FReponse = core::mrOk;
  EXPECT_TRUE(basefiles::TGestionnaireFichier::ConfirmationNettoyage()());
  EXPECT_EQ(affichages, 2);
  EXPECT_EQ(FMessages.size(), 1u);
}

TEST_F(IHMGestionFichierAppGraphique, WithoutABaseTheCleaningDialogShowsNoNameNorYear) {
  const desktop::widgets::TypeContexteFicheNettoyage c = ContexteNettoyageBaseCourante();
  EXPECT_EQ(c.NomBase, String());
  EXPECT_EQ(c.AnneeScolaire, String());
  EXPECT_EQ(c.PremiereDateAnnee, 0);
}

}  // namespace
}  // namespace desktop::screens::ihm_gestion_fichier_app_graphique_test

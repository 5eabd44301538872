#include "desktop/widgets/KxCadreTraductionEditeur.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "desktop/widgets/ImplMonsieurFiche.h"
#include "desktop/widgets/KxEcranPatience.h"
#include "desktop/widgets/KxFormArrondie.h"
#include "desktop/widgets/KxMessages.h"
#include "desktop/widgets/KxMrFicheEditeur.h"
#include "desktop/widgets/KxSkinBoiteDeDialogue.h"
#include "desktop/widgets/KxSkinMemo.h"
#include "desktop/widgets/KxFlatBoutonImage.h"
#include "desktop/widgets/KxPanelTitre.h"
#include "desktop/widgets/KxbsSkinButton.h"
#include "desktop/widgets/OutilsTestsBureau.h"
#include "desktop/widgets/TexteQt.h"
#include "core/BoiteMessage.h"
#include "core/Langue.h"
#include "core/Progression.h"
#include "desktop/rules/Rtf.h"
#include "desktop/rules/TexteComposant.h"
#include "desktop/rules/TitreMessageFormate.h"

namespace desktop::widgets::kx_cadre_traduction_editeur_test {

using tests::ApplicationTest;
using T = TKxTypeEditeur;
using B = TKxBDBouton;

// A formatted message given as a resource of the program for one test.
struct RessourceDfm {
  std::string cle;
  RessourceDfm(const std::string& ANom, const std::string& ATexte) : cle("DFM/" + ANom) {
    core::TModulesProcessus::DefinirRessource(core::kModuleProgramme, cle, ATexte);
  }
  ~RessourceDfm() { core::TModulesProcessus::DefinirRessource(core::kModuleProgramme, cle, std::nullopt); }
};

std::string Message(const std::string& ATypeCourant, const std::string& AAutorises, const std::string& ATitre) {
  std::string s = "object TKxTraductionEditeur\r\n";
  s += "  TexteRiche = '{\\rtf1\\ansi Un message}'\r\n";
  s += "  Titre = " + ATitre + "\r\n";
  for (const char* k : {"Aucun", "Boite", "Information", "Confirmation", "Aide"})
    s += std::string("  ") + k + ".Possible = " + (AAutorises.find(k) != std::string::npos ? "True" : "False") + "\r\n";
  return s + "  TypeCourant = " + ATypeCourant + "\r\nend\r\n";
}

struct TraductionEditeur : ::testing::Test {
  QApplication& application = ApplicationTest();
  TKxTraductionEditeur c{nullptr};

  void Autoriser(std::initializer_list<T> AKinds) {
    for (size_t i = 0; i < kNombreTypesEditeur; ++i) {
      const T t = static_cast<T>(i);
      TEditeurPossible e = c.TypePossible(t);
      e.SetPossible(std::find(AKinds.begin(), AKinds.end(), t) != AKinds.end());
      c.SetTypePossible(t, e);
    }
  }
};

TEST_F(TraductionEditeur, StartsAsAHelpSheetWithTheDefaultKinds) {
  EXPECT_EQ(c.TypeCourant(), T::KxAide);
  EXPECT_EQ(c.Environnement(), TypeEnvironnementEditeur::EETraduction);
  auto* fiche = dynamic_cast<TKxMrFicheEditeur*>(c.MessageFormatte());
  ASSERT_NE(fiche, nullptr);
  EXPECT_EQ(fiche->objectName(), QStringLiteral("BoiteDialogue"));
  EXPECT_FALSE(fiche->isWindow());  // placed in the component
  EXPECT_EQ(c.Cadre(), fiche->CadreEditeur());
  EXPECT_EQ(c.Cadre()->TypeEditeur(), T::KxAide);
  EXPECT_EQ(c.Header().MargeEntete, 0);
  EXPECT_EQ(c.Header().MargePied, 0);
  EXPECT_TRUE(c.RTFText().empty());
  const TEditeurPossible attendus[] = {TEditeurPossible(false, {}), TEditeurPossible(false, {B::KxBFermer}),
                                       TEditeurPossible(false, {B::KxBFermer}),
                                       TEditeurPossible(false, {B::KxBCancel, B::KxBOK}),
                                       TEditeurPossible(true, {B::KxBFermer})};
  for (size_t i = 0; i < kNombreTypesEditeur; ++i)
    EXPECT_EQ(c.TypePossible(static_cast<T>(i)), attendus[i]) << i;
}

TEST_F(TraductionEditeur, AKindNotAllowedFallsToTheFirstAllowedOne) {
  Autoriser({T::KxConfirmation});
  c.SetTypeCourant(T::KxAide);
  EXPECT_EQ(c.TypeCourant(), T::KxConfirmation);
  auto* confirmation = dynamic_cast<TKxConfirmation*>(c.MessageFormatte());
  ASSERT_NE(confirmation, nullptr);
  EXPECT_EQ(confirmation->Boutons(), (TKxBDBoutons{B::KxBCancel, B::KxBOK}));
  EXPECT_EQ(c.Cadre(), confirmation->Cadre());
  EXPECT_EQ(c.Cadre()->TypeEditeur(), T::KxConfirmation);
}

TEST_F(TraductionEditeur, WithNoKindAllowedOnlyTheBareFrameRemains) {
  Autoriser({});
  EXPECT_EQ(c.TypeCourant(), T::KxAucun);
  EXPECT_EQ(c.MessageFormatte(), nullptr);
  ASSERT_NE(c.Cadre(), nullptr);
  EXPECT_EQ(c.Cadre()->parentWidget(), c.Contenu());
  EXPECT_TRUE(c.Cadre()->isVisibleTo(&c));
  EXPECT_EQ(c.Cadre()->TypeEditeur(), T::KxAucun);
}

TEST_F(TraductionEditeur, NewButtonsOfTheCurrentDialogShowAtOnce) {
  Autoriser({T::KxConfirmation});
  TKxCustomBoiteDeDialogue* d = c.MessageFormatte();
  ASSERT_NE(d, nullptr);
  TEditeurPossible e = c.TypePossible(T::KxConfirmation);
  e.SetBoutons({B::KxBYes, B::KxBNo});
  c.SetTypePossible(T::KxConfirmation, e);
  EXPECT_EQ(c.MessageFormatte(), d);  // the same dialog, new buttons
  EXPECT_EQ(d->Boutons(), (TKxBDBoutons{B::KxBYes, B::KxBNo}));
  EXPECT_NE(d->Bouton(B::KxBYes), nullptr);
}

TEST_F(TraductionEditeur, TheTitleGoesToTheTitledDialogAndTheHelpSheetAndComesBack) {
  c.SetTitre(QStringLiteral("Aide du port"));
  EXPECT_EQ(c.MessageFormatte()->Caption(), QStringLiteral("Aide du port"));
  // Edited on the sheet in design mode, the title is what the text keeps.
  c.SetMode(TKxModeEditeur::KxMConception);
  auto* fiche = dynamic_cast<TKxMrFicheEditeur*>(c.MessageFormatte());
  ASSERT_TRUE(fiche && fiche->EditTitre());
  fiche->EditTitre()->setText(QStringLiteral("Titre changé"));
  c.SetMode(TKxModeEditeur::KxMVisualisation);
  EXPECT_TRUE(desktop::rules::TitreMessageFormate(c.ValeurDfm()) == u"Titre changé");
  Autoriser({T::KxBoite});
  ASSERT_NE(dynamic_cast<TKxSkinBoiteDeDialogue*>(c.MessageFormatte()), nullptr);
  EXPECT_EQ(c.MessageFormatte()->Caption(), QStringLiteral("Titre changé"));
}

TEST_F(TraductionEditeur, TheTextReadFromItGivesBackTitleBodyAndKinds) {
  Autoriser({T::KxBoite, T::KxConfirmation});
  TEditeurPossible e = c.TypePossible(T::KxBoite);
  e.SetBoutons({B::KxBOK, B::KxBRetry});
  c.SetTypePossible(T::KxBoite, e);
  c.SetTypeCourant(T::KxBoite);
  c.SetTitre(QStringLiteral("Une école"));
  c.SetTexteRiche(u"{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Un {\\b gras} \\'e9t\\'e9\\par Deux}");
  const core::String texte = c.ValeurDfm();
  EXPECT_TRUE(desktop::rules::TitreMessageFormate(texte) == u"Une école");

  TKxTraductionEditeur lu(nullptr);
  lu.SetValeurDfm(texte);
  EXPECT_EQ(lu.Titre(), QStringLiteral("Une école"));
  EXPECT_TRUE(lu.TexteRiche() == c.TexteRiche());
  EXPECT_EQ(desktop::rules::LireRtf(lu.RTFText()), desktop::rules::LireRtf(c.RTFText()));
  for (size_t i = 0; i < kNombreTypesEditeur; ++i)
    EXPECT_EQ(lu.TypePossible(static_cast<T>(i)), c.TypePossible(static_cast<T>(i))) << i;
  EXPECT_EQ(lu.TypeCourant(), T::KxBoite);
  ASSERT_NE(lu.MessageFormatte(), nullptr);
  EXPECT_EQ(lu.MessageFormatte()->Boutons(), (TKxBDBoutons{B::KxBOK, B::KxBRetry}));
  EXPECT_EQ(lu.MessageFormatte()->Caption(), QStringLiteral("Une école"));
  EXPECT_EQ(lu.Cadre()->Editeur()->toPlainText(), QStringLiteral("Un gras été\nDeux"));
  // And written again, the same text.
  EXPECT_EQ(Q(lu.ValeurDfm()).toStdString(), Q(texte).toStdString());
}

TEST_F(TraductionEditeur, WhileReadingAKindNotAllowedKeepsTheWindowThatExists) {
  TKxCustomBoiteDeDialogue* fiche = c.MessageFormatte();
  c.SetValeurDfm(QStringLiteral("object TKxTraductionEditeur\r\n  TypeCourant = KxConfirmation\r\nend\r\n")
                     .toStdU16String());
  EXPECT_EQ(c.TypeCourant(), T::KxConfirmation);
  EXPECT_EQ(c.MessageFormatte(), fiche);
}

TEST_F(TraductionEditeur, BadTextIsRefusedAndChangesNothing) {
  c.SetTitre(QStringLiteral("Avant"));
  const char* textes[] = {
      "",
      "object X: TAutreClasse\r\nend\r\n",
      "object TKxTraductionEditeur\r\n  Titre = 'Apres'\r\n  Inconnue = 1\r\nend\r\n",
      "object TKxTraductionEditeur\r\n  Titre = 'Apres'\r\n  LargeurEditeur = 'large'\r\nend\r\n",
      "object TKxTraductionEditeur\r\n  Titre = 'Apres'\r\n  Aide.Possible = Peutetre\r\nend\r\n",
      "object TKxTraductionEditeur\r\n  Titre = 'Apres'\r\n  Aide.Boutons = [KxBFermer, KxBRien]\r\nend\r\n",
      "object TKxTraductionEditeur\r\n  Titre = 'Apres'\r\n  TypeCourant = KxFenetre\r\nend\r\n",
      "object TKxTraductionEditeur\r\n  Titre = 'Apres'\r\n  TexteRiche = '{\\rtf1 ouvert'\r\nend\r\n",
      "object TKxTraductionEditeur\r\n  Titre = 'Apres'\r\n  Header.Largeur = -5\r\nend\r\n",
      "object TKxTraductionEditeur\r\n  Titre = 'Apres'\r\n  object Enfant: TLabel\r\n  end\r\nend\r\n",
      "object TKxTraductionEditeur\r\n  Titre = 'Apres\r\nend\r\n",
  };
  for (const char* t : textes) {
    bool refuse = false;
    try {
      c.SetValeurDfm(QString::fromUtf8(t).toStdU16String());
    } catch (const desktop::rules::ELectureTexteComposant&) {
      refuse = true;
    } catch (const desktop::rules::ELectureRtf&) {
      refuse = true;
    }
    EXPECT_TRUE(refuse) << t;
    EXPECT_EQ(c.Titre(), QStringLiteral("Avant")) << t;
    EXPECT_EQ(c.TypeCourant(), T::KxAide) << t;
    EXPECT_EQ(c.MessageFormatte()->Caption(), QStringLiteral("Avant")) << t;
  }
}

TEST_F(TraductionEditeur, TheEditorSizeIsTheDialogsClientSize) {
  c.SetLargeurEditeur(400);
  c.SetHauteurEditeur(250);
  EXPECT_EQ(c.LargeurEditeur(), 400);
  EXPECT_EQ(c.HauteurEditeur(), 250);
  EXPECT_EQ(c.MessageFormatte()->ClientWidth(), 400);
  // The component takes the dialog's outer size, which fills it.
  EXPECT_EQ(c.size(), c.MessageFormatte()->size());
  Autoriser({});
  c.SetLargeurEditeur(300);
  EXPECT_EQ(c.Cadre()->width(), 300);
  EXPECT_EQ(c.LargeurEditeur(), 300);
}

TEST_F(TraductionEditeur, LoadingReadsTheNamedResourceAndFailsForAMissingOne) {
  const RessourceDfm r("MessageEssai", Message("KxInformation", "Information", "'Bonjour'"));
  c.Charger(QStringLiteral("MessageEssai"));
  EXPECT_EQ(c.TypeCourant(), T::KxInformation);
  EXPECT_NE(dynamic_cast<TKxInformation*>(c.MessageFormatte()), nullptr);
  EXPECT_EQ(c.Cadre()->Editeur()->toPlainText(), QStringLiteral("Un message"));
  try {
    c.Charger(QStringLiteral("Absent"));
    ADD_FAILURE() << "no failure";
  } catch (const ERessourceNonTrouvee& e) {
    EXPECT_STREQ(e.what(), "Ressource Absent non trouvée");
  }
}

TEST_F(TraductionEditeur, HelpPagesBesideTheProgramAreResourcesButNothingOutsideTheirFolder) {
  const std::filesystem::path racine = std::filesystem::temp_directory_path() / "traduction_editeur_aide_test";
  std::filesystem::create_directories(racine / "aide");
  std::ofstream(racine / "aide" / "PageEssai.dfm", std::ios::binary) << Message("KxAide", "Aide", "'Page'");
  std::ofstream(racine / "Dehors.dfm", std::ios::binary) << Message("KxAide", "Aide", "'Dehors'");
  const std::filesystem::path avant = core::TChangementDeLangue::DossierProgramme();
  core::TChangementDeLangue::DefinirDossierProgramme(racine);
  EXPECT_TRUE(OctetsRessourceDfm(QStringLiteral("PageEssai")).has_value());
  for (const QString& nom : {QStringLiteral("..\\Dehors"), QStringLiteral("../Dehors"), QStringLiteral("C:Dehors"),
                             QStringLiteral("/tmp/Dehors"), QString()})
    EXPECT_FALSE(OctetsRessourceDfm(nom).has_value()) << nom.toStdString();
  const auto service = core::CreerRef<TMonsieurFiche>();
  EXPECT_TRUE(service->TitreAide(u"PageEssai") == u"Page");
  EXPECT_TRUE(service->TitreAide(u"..\\Dehors").empty());
  core::TChangementDeLangue::DefinirDossierProgramme(avant);
  std::filesystem::remove_all(racine);
}

struct MonsieurFiche : ::testing::Test {
  QApplication& application = ApplicationTest();
  core::TRef<TMonsieurFiche> service = core::CreerRef<TMonsieurFiche>();
};

TEST_F(MonsieurFiche, AMissingOrBrokenMessageAnswersZeroAndShowsNothing) {
  const RessourceDfm casse("Casse", "object TKxTraductionEditeur\r\n  Titre = \r\nend\r\n");
  for (const char16_t* id : {u"", u"Absent", u"Casse"}) {
    EXPECT_EQ(service->AfficherMessageFormate(id), 0);
    EXPECT_TRUE(service->TitreMessageFormate(id).empty());
    service->AfficherAide(id);
    for (QWidget* w : QApplication::topLevelWidgets())
      EXPECT_FALSE(w->isVisible()) << w->metaObject()->className();
  }
}

TEST_F(MonsieurFiche, AMessageShowsModallyAndAnswersItsLastButton) {
  const RessourceDfm r("Question", Message("KxConfirmation", "Confirmation", "'L'#233'cole'"));
  EXPECT_TRUE(service->TitreMessageFormate(u"Question") == u"L\u00e9cole");
  EXPECT_TRUE(service->TitreAide(u"Question") == u"L\u00e9cole");
  bool vu = false;
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = dynamic_cast<TKxConfirmation*>(w); d && d->isVisible()) {
        vu = d->Cadre() && dynamic_cast<TKxSkinCadreEditeur*>(d->Cadre())->Editeur()->toPlainText() ==
                               QStringLiteral("Un message");
        d->Bouton(B::KxBOK)->ButtonClick();
      }
  });
  EXPECT_EQ(service->AfficherMessageFormate(u"Question"), core::mrOk);
  EXPECT_TRUE(vu);
}

// A dialog's help button with the service registered and the pages beside
// the program: its hint is the page's title and a click shows the page in a
// help sheet, modally, until its close button.
TEST_F(MonsieurFiche, AHelpButtonShowsItsPageFromTheHelpFolder) {
  const char* source = std::getenv("QUORVEL_SOURCE");
  ASSERT_NE(source, nullptr);
  const std::filesystem::path racine = std::filesystem::temp_directory_path() / "monsieur_fiche_aide_test";
  std::filesystem::create_directories(racine / "aide");
  std::filesystem::copy_file(std::filesystem::path(source) / "desktop" / "widgets" / "aide" / "MFichePortPris.dfm",
                             racine / "aide" / "MFichePortPris.dfm",
                             std::filesystem::copy_options::overwrite_existing);
  const std::filesystem::path avant = core::TChangementDeLangue::DossierProgramme();
  core::TChangementDeLangue::DefinirDossierProgramme(racine);
  core::TSingletonDictionnaireExtensions::AjouterExtension(IMonsieurFiche::IID,
                                                           static_cast<IMonsieurFiche*>(service.Get()));
  {
    TKxBoiteDeDialogueGenerale d(nullptr);
    d.SetAide(true);
    d.SetIdentifiantAide(QStringLiteral("MFichePortPris"));
    EXPECT_EQ(d.Titre()->HintBoutonAide(), QStringLiteral("Port déjà utilisé"));
    QString titre, texte;
    QTimer::singleShot(0, [&] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = dynamic_cast<TKxMrFicheEditeur*>(w); f && f->isVisible()) {
          titre = f->Caption();
          texte = f->CadreEditeur()->Editeur()->toPlainText();
          f->Bouton(B::KxBFermer)->ButtonClick();
        }
    });
    d.Titre()->ControleBoutonAide()->Click();
    EXPECT_EQ(titre, QStringLiteral("Port déjà utilisé"));
    EXPECT_TRUE(texte.startsWith(QStringLiteral("Le port choisi est déjà pris"))) << texte.toStdString();
  }
  core::TSingletonDictionnaireExtensions::SupprimerExtension(IMonsieurFiche::IID);
  core::TChangementDeLangue::DefinirDossierProgramme(avant);
  std::filesystem::remove_all(racine);
}

TEST(ProgressionPatience, TheWaitingScreenShowsTheProgressTheTraceAndTheInterruption) {
  ApplicationTest();
  using O = core::TKxPatienceOption;
  auto p = core::CreerRef<TProgressionPatience>(u"Copie", core::TKxPatienceOptions{O::KxPOAvecInterruption,
                                                                                  O::KxPOInfoSecondaire},
                                                nullptr);
  TFichePatience* f = p->Fiche();
  ASSERT_NE(f, nullptr);
  EXPECT_FALSE(f->PanelGauge->isHidden());
  EXPECT_FALSE(f->PanelTrace->isHidden());
  p->SetValeurMax(4);
  p->SetValeur(3);
  EXPECT_EQ(f->PanelPourcent->text(), QStringLiteral("75%"));
  p->SetTexteInfo(u"premier");
  p->SetTexteInfo(u"second");
  EXPECT_EQ(f->Memo1->toPlainText(), QStringLiteral("premier\nsecond\n"));
  p->Afficher();
  EXPECT_TRUE(f->isVisible());
  EXPECT_FALSE(p->Interruption());
  f->BtnInterrompre->ButtonClick();
  EXPECT_TRUE(p->Interruption());
  p->Masquer();
  EXPECT_FALSE(f->isVisible());
  // An endless progress has no gauge; without the option, no trace.
  auto q = core::CreerRef<TProgressionPatience>(u"Attente", core::kOptionsPatienceParDefaut, nullptr);
  EXPECT_TRUE(q->Fiche()->PanelGauge->isHidden());
  EXPECT_TRUE(q->Fiche()->PanelTrace->isHidden());
  q->SetTexteInfo(u"rien");
  EXPECT_TRUE(q->Fiche()->Memo1->toPlainText().isEmpty());
}

// The pages shipped in the help folder read as messages whose title the
// quick scan finds.
TEST_F(TraductionEditeur, TheShippedHelpPagesReadAndGiveTheirTitle) {
  const char* source = std::getenv("QUORVEL_SOURCE");
  ASSERT_NE(source, nullptr);
  for (const char* nom : {"MFicheTestPagesNet", "MFichePortPris", "MFicheSecuriteNet"}) {
    std::ifstream f(std::filesystem::path(source) / "desktop" / "widgets" / "aide" / (std::string(nom) + ".dfm"), std::ios::binary);
    ASSERT_TRUE(f) << nom;
    const std::string octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const RessourceDfm r(nom, octets);
    TKxTraductionEditeur page(nullptr);
    page.Charger(QString::fromUtf8(nom));
    EXPECT_EQ(page.TypeCourant(), T::KxAide) << nom;
    EXPECT_FALSE(page.Titre().isEmpty()) << nom;
    EXPECT_EQ(Q(core::CreerRef<TMonsieurFiche>()->TitreAide(QString::fromUtf8(nom).toStdU16String())), page.Titre())
        << nom;
    EXPECT_GT(page.Cadre()->Editeur()->toPlainText().size(), 40) << nom;
  }
}

}  // namespace desktop::widgets::kx_cadre_traduction_editeur_test

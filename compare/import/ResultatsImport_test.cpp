// The import's warning result, its merge counters and the lock handlers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "compare/import/VlqGestionnaireResultatVerrouillageFichierAuxiliaire.h"
#include "compare/import/CompteursFusionImport.h"
#include "compare/import/VlqResultatImportBrisquet.h"
#include "core/BoiteMessage.h"
#include "core/FormateurBinaire.h"
#include "core/Serialisation.h"
#include "objectdb/ControleBase.h"
#include "platform/ContexteProcessus.h"
#include "platform/Fichiers.h"
#include "platform/Texte.h"

namespace compare::import::resultatsimport_test {
namespace {

namespace fs = std::filesystem;
using core::IResultat;
using core::TBinaryFormatter;
using core::TFSComplet;

TRef<IResultat> Relire(TBinaryFormatter& AFormatter) {
  AFormatter.Stream()->SetPosition(0);
  return core::Interroger<IResultat>(AFormatter.DeserialiserInterface(TFSComplet::Format()).Get());
}

TEST(ResultatImportBrisquet, IsAMessageThatIsNoErrorAndReadsBackByItsClassName) {
  auto r = Avertissement(u"Article à supprimer non trouvé");
  r->Add(Avertissement(u"détail"));
  EXPECT_FALSE(r->GetEstUneErreur());
  EXPECT_FALSE(r->GetEstAnnulation());
  TBinaryFormatter f;
  f.SerialiserInterface(static_cast<core::IInterface*>(r.Get()), TFSComplet::Format());
  auto lu = Relire(f);
  ASSERT_TRUE(lu);
  EXPECT_NE(dynamic_cast<TVlqResultatImportBrisquet*>(lu.Get()), nullptr);
  EXPECT_EQ(lu->GetMessage(), u"Article à supprimer non trouvé");
  EXPECT_FALSE(lu->GetEstUneErreur());
  ASSERT_EQ(lu->NombreFils(), 1);
  EXPECT_EQ(lu->Fils()[0]->GetMessage(), u"détail");
  EXPECT_EQ(f.Stream()->Restant(), 0);
}

std::unique_ptr<objectdb::TNetControleBase> Controle(objectdb::TNetBase* ABase) {
  return std::make_unique<objectdb::TNetControleBase>(ABase, u"ctl");
}

TypeInfosFusionClient Infos(core::Integer A, core::Integer B, core::Integer C, core::Integer D) { return {A, B, C, D}; }

TEST(InfosFusionClient, AnEntryNeverSetGivesFourZerosAndASetEntryIsReplaced) {
  TVlqInfosFusionClient c;
  c.AjouterOuAssignerUneInfoFusionClient(u"TXiDevoir", Infos(4, 1, 2, 3));
  TypeInfosFusionClient lu = Infos(9, 9, 9, 9);
  c.GetInfoFusionClient(u"TXiClasse", lu);
  EXPECT_EQ(lu, Infos(0, 0, 0, 0));
  c.AjouterOuAssignerUneInfoFusionClient(u"TXiDevoir", Infos(5, 0, 0, 1));
  c.GetInfoFusionClient(u"TXiDevoir", lu);
  EXPECT_EQ(lu, Infos(5, 0, 0, 1));
  // The caller's copy keeps the entries once the driver's are emptied.
  TVlqInfosFusionClient copie(c);
  c.Vider();
  EXPECT_TRUE(c.GetListe().empty());
  EXPECT_EQ(copie.GetListe().size(), 1u);
}

TEST(InfosFusionClient, WrittenThenReadBackGivesTheSameEntries) {
  auto c = core::CreerRef<TVlqInfosFusionClient>(true);
  c->AjouterOuAssignerUneInfoFusionClient(u"TXiDevoir", Infos(12, 3, 4, 1));
  c->AjouterOuAssignerUneInfoFusionClient(u"TXiAppréciation", Infos(-1, 0, 7, 0));
  c->AjouterOuAssignerUneInfoFusionClient(u"TXiClasse", Infos(0, 0, 0, 0));
  TBinaryFormatter f;
  f.SerialiserInterface(static_cast<core::IInterface*>(static_cast<core::ISerialisable*>(c.Get())), TFSComplet::Format());
  f.Stream()->SetPosition(0);
  auto lu = f.DeserialiserInterface(TFSComplet::Format());
  auto* infos = dynamic_cast<TVlqInfosFusionClient*>(lu.Get());
  ASSERT_NE(infos, nullptr);
  EXPECT_EQ(infos->GetListe(), c->GetListe());
  EXPECT_EQ(f.Stream()->Restant(), 0);
}

TEST(InfosFusionClient, AStreamCutShortRaisesAndKeepsTheEntriesReadSoFar) {
  TVlqInfosFusionClient c;
  c.AjouterOuAssignerUneInfoFusionClient(u"TXiA", Infos(1, 2, 3, 4));
  c.AjouterOuAssignerUneInfoFusionClient(u"TXiB", Infos(5, 6, 7, 8));
  TBinaryFormatter f;
  c.SerialiserTout(&f, TFSComplet::Format());
  // Cut inside the second entry's counters.
  f.Stream()->SetSize(f.Stream()->GetSize() - 6);
  f.Stream()->SetPosition(0);
  TVlqInfosFusionClient lu;
  lu.AjouterOuAssignerUneInfoFusionClient(u"TXiAncienne", Infos(1, 1, 1, 1));
  EXPECT_ANY_THROW(lu.DeserialiserTout(&f, TFSComplet::Format()));
  TypeInfosFusionClient a;
  lu.GetInfoFusionClient(u"TXiA", a);
  EXPECT_EQ(a, Infos(1, 2, 3, 4));
  EXPECT_EQ(lu.GetListe().size(), 1u);
}

TEST(InfosFusionClient, ARepeatedKeyKeepsItsLastRecord) {
  TBinaryFormatter f;
  TVlqInfosFusionClient vide;
  vide.SerialiserTout(&f, TFSComplet::Format());
  // Rewrite the count and append the same key twice.
  f.Stream()->SetSize(f.Stream()->GetSize() - 4);
  f.Stream()->SetPosition(f.Stream()->GetSize());
  f.WriteInteger(2);
  for (core::Integer v : {1, 2}) {
    f.WriteString(u"TXiDevoir");
    for (int i = 0; i < 4; ++i) f.WriteInteger(v);
  }
  f.Stream()->SetPosition(0);
  TVlqInfosFusionClient lu;
  lu.DeserialiserTout(&f, TFSComplet::Format());
  ASSERT_EQ(lu.GetListe().size(), 1u);
  EXPECT_EQ(lu.GetListe().at(u"TXiDevoir"), Infos(2, 2, 2, 2));
}

// ---- lock handlers ----

class TGestionnaireEssai : public TGestionnaireResultatVerrouillageFichier {
 public:
  void GestionEchecVerrouillage(objectdb::TNetBase& ANetBase, objectdb::TypeModeOuvertureFichier,
                                const std::vector<String>& AListe, objectdb::TypeModeOuvertureFichier) override {
    LeverExceptionVerrouillage(ANetBase, AListe, true);
  }
};

class Verrouillage : public ::testing::Test {
 protected:
  Verrouillage() {
    fs::create_directories(Racine / "lecture");
    fs::create_directories(Racine / "ecriture");
    core::RoutineAfficherBoiteMessage() = [this](bool, const String& AMessage, const String&, core::TZkTMsgDlgType,
                                                 core::Byte, void*, core::Integer, core::Integer, core::Integer, bool) {
      Montres.push_back(AMessage);
      return core::Integer{1};
    };
  }
  ~Verrouillage() override {
    std::error_code ec;
    fs::remove_all(Racine, ec);
  }
  String Fichier(const char* ADossier, const char* ANom) {
    const fs::path p = Racine / ADossier / ANom;
    std::ofstream(p) << "x";
    return platform::DepuisChemin(p);
  }
  // The folder "lecture" cannot be written in, whoever runs the test.
  template <class G>
  void Preparer(G& AGestionnaire) {
    const String lecture = platform::DepuisChemin(Racine / "lecture");
    AGestionnaire.FDroitEcriture = [lecture](const String& ARepertoire) { return ARepertoire != lecture; };
  }
  template <class G>
  String Message(G& AGestionnaire, const String& APremier, core::Integer ANombre, const std::vector<String>& AEchecs,
                 bool AAvecMessage) {
    try {
      AGestionnaire.LeverExceptionVerrouillage(APremier, ANombre, AEchecs, AAvecMessage);
    } catch (objectdb::EExceptionVerrouillageFichier& e) {
      return e.GetResultat() ? e.GetResultat()->GetMessage() : String(u"<aucun résultat>");
    }
    ADD_FAILURE() << "no exception";
    return {};
  }

  platform::ContexteProcessusRestaure FContexte;
  fs::path Racine = fs::temp_directory_path() / ("verrouillage_" + std::to_string(::getpid()));
  std::vector<String> Montres;
};

TEST_F(Verrouillage, EachOutcomeGivesItsMessageAndIsShownOnce) {
  TGestionnaireEssai g;
  Preparer(g);
  const String premier = Fichier("ecriture", "base.vlq");
  const String ro1 = Fichier("lecture", "t1.vlq"), ro2 = Fichier("lecture", "t2.vlq");
  const String w2 = Fichier("ecriture", "t3.vlq"), w3 = Fichier("ecriture", "t4.vlq");
  const String absent = platform::DepuisChemin(Racine / "ecriture" / "absent.vlq");
  struct Cas {
    std::vector<String> Echecs;
    core::Integer Nombre;
    String Attendu;
  };
  const Cas cas[] = {
      {{premier, ro1, ro2}, 3, u"2/3 fichiers de la base " + premier + u" sont en lecture seule."},
      {{ro1, ro2}, 2, u"la base " + premier + u" est en lecture seule."},
      {{premier, ro1}, 3, u"1/3 fichiers de la base " + premier + u" sont en lecture seule."},
      {{premier, w2, w3}, 3, u"la base " + premier + u" est en cours d'utilisation."},
      {{premier}, 3, u"1/3 fichiers de la base " + premier + u" sont en cours d'utilisation."},
      {{absent, ro1}, 3, u"Vous ne possédez pas les droits permettant d'écrire le fichier " + absent},
  };
  for (const Cas& c : cas) {
    Montres.clear();
    EXPECT_EQ(Message(g, premier, c.Nombre, c.Echecs, true), c.Attendu);
    EXPECT_EQ(Montres, std::vector<String>{c.Attendu});
  }
}

TEST_F(Verrouillage, AnEmptyListRaisesWithoutResultAndShowsNothing) {
  TGestionnaireEssai g;
  EXPECT_EQ(Message(g, u"base.vlq", 3, {}, true), u"<aucun résultat>");
  EXPECT_TRUE(Montres.empty());
}

TEST_F(Verrouillage, NoMessageModeAndTheAuxiliaryHandlerRaiseWithoutShowing) {
  TGestionnaireEssai g;
  Preparer(g);
  g.FModeAucunMessage = true;
  const String premier = Fichier("ecriture", "base.vlq");
  EXPECT_EQ(Message(g, premier, 1, {premier}, true), u"la base " + premier + u" est en cours d'utilisation.");
  EXPECT_TRUE(Montres.empty());
  // The auxiliary handler as a base calls it.
  objectdb::TNetBase base(&Controle, {}, 0);
  TGestionnaireResultatVerrouillageFichierAuxiliaire aux;
  objectdb::IGestionResultatVerrouillageFichier& recepteur = aux;
  const String absent = platform::DepuisChemin(Racine / "absent.vlq");
  try {
    recepteur.GestionEchecVerrouillage(base, objectdb::TypeModeOuvertureFichier::GOF_LectureEcriture, {absent},
                                       objectdb::TypeModeOuvertureFichier::GOF_Aucun);
    ADD_FAILURE() << "no exception";
  } catch (objectdb::EExceptionVerrouillageFichier& e) {
    ASSERT_TRUE(e.GetResultat());
    EXPECT_TRUE(e.GetResultat()->GetEstUneErreur());
    EXPECT_EQ(e.GetResultat()->GetMessage(), u"Vous ne possédez pas les droits permettant d'écrire le fichier " + absent);
  }
  EXPECT_TRUE(Montres.empty());
}

TEST_F(Verrouillage, TheHandlerIsFoundByItsGuid) {
  TGestionnaireEssai g;
  auto i = core::Interroger<IGestionResultatVerrouillageFichier>(static_cast<core::IInterface*>(&g));
  ASSERT_TRUE(i);
  EXPECT_EQ(IGestionResultatVerrouillageFichier::IID, core::GuidDe("{07A57DA9-114D-4937-9740-AE1461CDF69C}"));
}

}  // namespace
}  // namespace compare::import::resultatsimport_test

#include "web/protocol/THttpBufferSaisieClientLeger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/FichiersParametres.h"
#include "platform/Texte.h"
#include "web/protocol/XmlDonneesProduit.h"
#include "webserver/TestsHttpOutils_test.h"

namespace web::protocol::test {
namespace {

using core::String;
using R = TypeReponseEcritureRequete;

class BufferSaisie : public ::testing::Test {
 protected:
  BufferSaisie() : Buffer([this](core::StringView l) { Lignes.emplace_back(l); }) {}

  R Ecrire(core::Cardinal AGenre = 2, core::StringView AIdSaisie = u"", bool AAvecTrace = true,
           TypeSessionSaisie ASession = {}) {
    auto document = webserver::TXmlDonnees::Creer(u"<SaisieNotes/>");
    return Buffer.EcrireRequeteSaisie(AGenre, *document, AAvecTrace, Ident, AIdSaisie, ASession);
  }
  void Remplir(core::Cardinal ANombre) {
    for (core::Cardinal i = 0; i < ANombre; ++i) ASSERT_EQ(Ecrire(2, u"", false), R::RER_OK) << i;
  }
  static core::TMemoryStream Flux(const std::string& AOctets) {
    core::TMemoryStream f;
    f.Write(AOctets.data(), static_cast<core::Int64>(AOctets.size()));
    return f;
  }

  std::vector<String> Lignes;
  THttpBufferSaisieClientLeger Buffer;
  core::Integer Ident = 0;
};

TEST_F(BufferSaisie, SaturationStopsWritesAboveFourThousandAndOneRemovalReopens) {
  Remplir(4000);
  EXPECT_FALSE(Buffer.GetEstSature());
  EXPECT_EQ(Ecrire(), R::RER_OK) << "4000 waiting: still accepted";
  EXPECT_EQ(Buffer.GetNombreRequetes(), 4001u);
  EXPECT_TRUE(Buffer.GetEstSature());
  EXPECT_EQ(Ecrire(), R::RER_BufferSature);
  EXPECT_EQ(Ident, 0) << "a refused input has no number";
  EXPECT_EQ(Buffer.GetNombreRequetes(), 4001u);
  EXPECT_FALSE(Buffer.GetEstPlein());
  Buffer.SupprimerRequete();
  EXPECT_EQ(Ecrire(), R::RER_OK);
  EXPECT_EQ(Ident, 4002);
}

TEST_F(BufferSaisie, StoppedRefusesUnlessSaturatedWhichAnswersFirst) {
  Buffer.Arreter();
  EXPECT_TRUE(Buffer.GetEstArrete());
  EXPECT_EQ(Ecrire(), R::RER_BufferArrete);
  core::TMemoryStream f = Flux("abc");
  EXPECT_EQ(Buffer.AjouterStream(TypeSessionSaisie{1, 1}, u"s1", u"f", f), R::RER_BufferArrete);
  EXPECT_EQ(Buffer.NombreDictionnaires(), 0u) << "a refused file is not kept";
  Buffer.Activer();
  Remplir(4001);
  Buffer.Arreter();
  EXPECT_EQ(Ecrire(), R::RER_BufferSature);
}

TEST_F(BufferSaisie, NumbersKeepGrowingAcrossTheWrap) {
  String texte;
  model::contracts::TDictionnaireFlux* d = nullptr;
  core::Integer attendu = 0;
  // Three thousand at a time, read back in order, so the ring wraps twice.
  for (int tour = 0; tour < 4; ++tour) {
    for (int i = 0; i < 3000; ++i) {
      ASSERT_EQ(Ecrire(2, u"", false), R::RER_OK);
      ASSERT_EQ(Ident, ++attendu);
    }
    core::Integer position = 0, total = 0;
    bool enCours = true;
    ASSERT_TRUE(Buffer.UneRequeteSaisiesEstEnAttente(attendu, position, enCours, total));
    EXPECT_EQ(position, 3000);
    EXPECT_FALSE(enCours);
    while (Buffer.LireRequete(texte, d)) Buffer.SupprimerRequete();
    EXPECT_TRUE(Buffer.GetEstVide());
  }
  EXPECT_EQ(attendu, 12000);
}

TEST_F(BufferSaisie, TheQueuedTextCarriesItsKindAndReadingMarksItInProcess) {
  ASSERT_EQ(Ecrire(7, u"s1"), R::RER_OK);
  ASSERT_EQ(Ecrire(2, u"s2"), R::RER_OK);
  String texte;
  model::contracts::TDictionnaireFlux* d = nullptr;
  ASSERT_TRUE(Buffer.LireRequete(texte, d));
  EXPECT_EQ(d, nullptr);
  auto document = webserver::TXmlDonnees::Creer(texte);
  core::Cardinal genre = 0;
  EXPECT_FALSE(TXmlDonneesProduit::GetCardinal(genre, webserver::TXmlDonnees::GetRacine(*document), u"EcritureSurServeur"));
  EXPECT_EQ(genre, 7u);
  core::Integer position = 0, total = 0;
  bool enCours = false;
  ASSERT_TRUE(Buffer.UneRequeteSaisiesEstEnAttente(1, position, enCours, total));
  EXPECT_EQ(position, 1);
  EXPECT_TRUE(enCours);
  ASSERT_TRUE(Buffer.UneRequeteSaisiesEstEnAttente(2, position, enCours, total));
  EXPECT_EQ(position, 2);
  EXPECT_FALSE(enCours);
  EXPECT_EQ(total, 1);
  EXPECT_FALSE(Buffer.UneRequeteSaisiesEstEnAttente(3, position, enCours, total));
  Buffer.SupprimerRequete();
  EXPECT_FALSE(Buffer.UneRequeteSaisiesEstEnAttente(1, position, enCours, total));
}

TEST_F(BufferSaisie, TraceLinesOfInputsWithTraceOnly) {
  ASSERT_EQ(Ecrire(2, u"s1"), R::RER_OK);
  String texte;
  model::contracts::TDictionnaireFlux* d = nullptr;
  ASSERT_TRUE(Buffer.LireRequete(texte, d));
  Buffer.SupprimerRequete();
  ASSERT_EQ(Ecrire(1, u"", false), R::RER_OK);
  ASSERT_TRUE(Buffer.LireRequete(texte, d));
  Buffer.SupprimerRequete();
  const std::vector<String> attendu = {u"EcrireRequeteSaisie> IdRequete : 1; IdSaisie : s1; Genre : 2;",
                                       u"LireRequete> IdRequete : 1; IdSaisie : s1; Genre : 2;",
                                       u"SupprimerRequete> IdRequete : 1; IdSaisie : s1; Genre : 2;"};
  EXPECT_EQ(Lignes, attendu) << "no \" taille : \" without files, nothing for the navigation";
}

TEST_F(BufferSaisie, FilesReachOnlyTheirSessionsInputAndLeaveWithIt) {
  const TypeSessionSaisie moi{3, 10003}, autre{3, 20003};
  core::TMemoryStream a = Flux("abcd"), b = Flux("xy"), c = Flux("zzz");
  // Uploaded before the input is written, as the browser does.
  ASSERT_EQ(Buffer.AjouterStream(moi, u"S1", u"F1", a), R::RER_OK);
  ASSERT_EQ(Buffer.AjouterStream(moi, u"S1", u"F2", b), R::RER_OK);
  ASSERT_EQ(Buffer.AjouterStream(autre, u"S1", u"F3", c), R::RER_OK);
  ASSERT_EQ(Ecrire(2, u"S1", true, moi), R::RER_OK);
  String texte;
  model::contracts::TDictionnaireFlux* d = nullptr;
  ASSERT_TRUE(Buffer.LireRequete(texte, d));
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->Noms(), (std::vector<String>{u"F1", u"F2"}));
  EXPECT_EQ(Lignes.back(), u"LireRequete> IdRequete : 1; IdSaisie : S1; Genre : 2; taille : 6;");
  Buffer.SupprimerRequete();
  EXPECT_EQ(Buffer.NombreDictionnaires(), 1u) << "the other session's file stays";
}

TEST_F(BufferSaisie, EndingASessionFreesFilesNoWaitingInputNames) {
  const TypeSessionSaisie s{4, 10004}, voisine{5, 10005};
  core::TMemoryStream f = Flux("1234");
  Buffer.AjouterStream(s.Numero, s.Identite, u"attendue", u"F", std::make_unique<core::TMemoryStream>());
  ASSERT_EQ(Buffer.AjouterStream(s, u"orpheline", u"F", f), R::RER_OK);
  ASSERT_EQ(Buffer.AjouterStream(voisine, u"orpheline", u"F", f), R::RER_OK);
  ASSERT_EQ(Ecrire(2, u"attendue", true, s), R::RER_OK);
  ASSERT_EQ(Buffer.NombreDictionnaires(), 3u);
  Buffer.OublierSession(s);
  EXPECT_EQ(Buffer.NombreDictionnaires(), 2u) << "the waiting input keeps its file, the neighbour its own";
  String texte;
  model::contracts::TDictionnaireFlux* d = nullptr;
  ASSERT_TRUE(Buffer.LireRequete(texte, d));
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->Noms(), std::vector<String>{u"F"});
  Buffer.SupprimerRequete();
  EXPECT_EQ(Buffer.NombreDictionnaires(), 1u);
  Buffer.OublierSession(voisine);
  EXPECT_EQ(Buffer.NombreDictionnaires(), 0u);
}

// The files of the folder that the buffer keeps waiting, by name.
std::vector<std::filesystem::path> FichiersDe(const std::filesystem::path& ADossier) {
  std::vector<std::filesystem::path> r;
  for (const auto& f : std::filesystem::directory_iterator(ADossier)) r.push_back(f.path());
  std::sort(r.begin(), r.end());
  return r;
}

// Given a folder, a file waits there and not in memory: written when
// attached, read back for its input, removed with it or with its session.
// What an earlier run left there goes when the folder is given.
TEST_F(BufferSaisie, WithAFolderFilesWaitOnDiskAndLeaveWithTheirInput) {
  webserver::test::DossierTemporaire dossier;
  dossier.Ecrire("9-1.attente", "earlier run");
  dossier.Ecrire("autre.txt", "not ours");
  Buffer.SetDossier(dossier.Chemin());
  ASSERT_EQ(FichiersDe(dossier.Chemin()), std::vector<std::filesystem::path>{dossier.Chemin() / "autre.txt"});
  const TypeSessionSaisie s{3, 10003};
  const std::string octets(100000, 'p');
  core::TMemoryStream grand = Flux(octets), petit = Flux("xy");
  ASSERT_EQ(Buffer.AjouterStream(s, u"S1", u"F1", grand), R::RER_OK);
  ASSERT_EQ(Buffer.AjouterStream(s, u"S2", u"F2", petit), R::RER_OK);
  const auto fichiers = FichiersDe(dossier.Chemin());
  ASSERT_EQ(fichiers.size(), 3u);
  std::string contenu;
  ASSERT_TRUE(platform::LireFichier(fichiers[0], contenu));
  EXPECT_EQ(contenu, octets);
  ASSERT_EQ(Ecrire(2, u"S1", true, s), R::RER_OK);
  String texte;
  model::contracts::TDictionnaireFlux* d = nullptr;
  ASSERT_TRUE(Buffer.LireRequete(texte, d));
  ASSERT_NE(d, nullptr);
  ASSERT_NE(d->Get(u"F1"), nullptr);
  EXPECT_EQ(d->GetTaille(), 100000);
  EXPECT_EQ(d->Get(u"F1")->Octets()[99999], 'p');
  Buffer.SupprimerRequete();
  EXPECT_EQ(FichiersDe(dossier.Chemin()).size(), 2u) << "the input's file went with it";
  Buffer.OublierSession(s);
  EXPECT_EQ(FichiersDe(dossier.Chemin()), std::vector<std::filesystem::path>{dossier.Chemin() / "autre.txt"});
  EXPECT_EQ(Buffer.FichiersEnAttente(s), (std::pair<core::Cardinal, int64_t>{0, 0}));
}

// A session holds so many waiting files of so many bytes; past either the
// file is refused, said in the journal, and other sessions are not touched.
// A file replaced under its name counts once; a file gone gives its room back.
TEST_F(BufferSaisie, ASessionsWaitingFilesHaveACountAndATotal) {
  Buffer.SetLimitesFichiers(3, 10);
  const TypeSessionSaisie s{3, 10003}, autre{4, 10004};
  struct TCas {
    const char16_t* Saisie;
    const char16_t* Nom;
    std::string Octets;
    R Attendu;
    core::Cardinal Nombre;
    int64_t Total;
  };
  const TCas cas[] = {
      {u"S1", u"A", "1234", R::RER_OK, 1, 4},
      {u"S1", u"A", "123456", R::RER_OK, 1, 6},           // replaced
      {u"S1", u"B", "12345", R::RER_BufferSature, 1, 6},  // 11 bytes
      {u"S2", u"B", "12", R::RER_OK, 2, 8},
      {u"S3", u"C", "", R::RER_OK, 3, 8},
      {u"S3", u"D", "", R::RER_BufferSature, 3, 8},  // a fourth file
  };
  for (const TCas& c : cas) {
    core::TMemoryStream f = Flux(c.Octets);
    EXPECT_EQ(Buffer.AjouterStream(s, c.Saisie, c.Nom, f), c.Attendu) << platform::U8(c.Nom);
    EXPECT_EQ(Buffer.FichiersEnAttente(s), (std::pair<core::Cardinal, int64_t>{c.Nombre, c.Total}))
        << platform::U8(c.Nom);
  }
  EXPECT_NE(Lignes.back().find(u"refus"), String::npos);
  EXPECT_NE(Lignes.back().find(u"3 fichiers en attente"), String::npos);
  core::TMemoryStream f = Flux("1234567890");
  EXPECT_EQ(Buffer.AjouterStream(autre, u"S1", u"A", f), R::RER_OK) << "another session has its own budget";
  ASSERT_EQ(Ecrire(2, u"S1", true, s), R::RER_OK);
  String texte;
  model::contracts::TDictionnaireFlux* d = nullptr;
  ASSERT_TRUE(Buffer.LireRequete(texte, d));
  Buffer.SupprimerRequete();
  EXPECT_EQ(Buffer.FichiersEnAttente(s), (std::pair<core::Cardinal, int64_t>{2, 2}));
  core::TMemoryStream g = Flux("12345678");
  EXPECT_EQ(Buffer.AjouterStream(s, u"S4", u"E", g), R::RER_OK);
}

TEST_F(BufferSaisie, ReadingOrRemovingAnEmptyBufferDoesNothing) {
  String texte = u"avant";
  model::contracts::TDictionnaireFlux* d = nullptr;
  EXPECT_FALSE(Buffer.RequeteALire());
  EXPECT_FALSE(Buffer.LireRequete(texte, d));
  EXPECT_EQ(texte, u"avant");
  Buffer.SupprimerRequete();
  EXPECT_EQ(Buffer.GetNombreRequetes(), 0u);
  EXPECT_TRUE(Lignes.empty());
}

}  // namespace
}  // namespace web::protocol::test

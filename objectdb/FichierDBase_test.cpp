#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/BoiteMessage.h"
#include "core/ExceptionsRTL.h"
#include "objectdb/FichierDBase.h"
#include "platform/Texte.h"
#include "platform/ContexteProcessus.h"

namespace objectdb::fichier_d_base_test {
namespace {

using platform::U16;
using platform::U8;

// A file of three fields (10, 8, 1 bytes) holding the given rows.
core::TRef<IFluxImportExport> Construire(const std::vector<std::array<String, 3>>& lignes, bool conversion = true) {
  core::TRef<TFichierDBase> f = core::CreerRef<TFichierDBase>(String(u"c:\\x\\REF_ELEVES.DBF"));
  f->DefinirChamp(u"NOM", TypeChampDBase::DBCHAINE, 10, 0, u"le nom");
  f->DefinirChamp(u"NAISSANCE", TypeChampDBase::DBDATE, 8, 0);
  f->DefinirChamp(u"ACTIF", TypeChampDBase::DBBOOL, 1, 0);
  size_t i = 0;
  return f->RemplirContenu(nullptr, [&](TFichierDBase& fd) {
    if (i == lignes.size()) return true;
    for (Integer n = 1; n <= 3; ++n) {
      String v = lignes[i][static_cast<size_t>(n - 1)];
      fd.ChampDuNumero(n)->TransfererValeur(true, v, conversion);
    }
    ++i;
    return false;
  }, nullptr);
}

std::vector<uint8_t> Octets(core::TRef<IFluxImportExport>& flux) {
  return static_cast<core::TMemoryStream*>(flux->GetStream())->Donnees();
}

TEST(FichierDBase, NewFileLayout) {
  auto flux = Construire({{u"ABCDEFGHIJKL", u"20120315", u"T"}, {u"AB", u"", u"F"}});
  const auto o = Octets(flux);
  EXPECT_EQ(std::vector<uint8_t>(o.begin(), o.begin() + 4), (std::vector<uint8_t>{0x03, 0x5F, 0x04, 0x1C}));
  EXPECT_EQ(o[4], 2);             // record count
  EXPECT_EQ(o[8] | o[9] << 8, 130);   // first record offset
  EXPECT_EQ(o[10] | o[11] << 8, 20);  // record size
  EXPECT_EQ(std::string(o.begin() + 32, o.begin() + 35), "NOM");
  EXPECT_EQ(o[32 + 11], 'C');
  EXPECT_EQ(o[64 + 11], 'D');
  EXPECT_EQ(o[128], 0x0D);
  EXPECT_EQ(o[129], 0x00);
  EXPECT_EQ(std::string(o.begin() + 130, o.begin() + 150), " ABCDEFGHIJ20120315T");
  EXPECT_EQ(std::string(o.begin() + 150, o.begin() + 170), " AB                F");
  EXPECT_EQ(o.back(), 0x1A);
  EXPECT_EQ(o.size(), 171u);
  EXPECT_EQ(flux->GetDescription(),
            u"ELEVES; Nom; Genre; Description\r\n; NOM; Chaîne de Caractère; le nom\r\n"
            u"; NAISSANCE; Date; \r\n; ACTIF; Boolean; \r\n");
  EXPECT_EQ(flux->GetDate(), 0);
}

TEST(FichierDBase, FieldWriteCutsAndPads) {
  core::TRef<TFichierDBase> f = core::CreerRef<TFichierDBase>(String(u"t.dbf"));
  f->DefinirChamp(u"C", TypeChampDBase::DBCHAINE, 5, 0);
  String v = u"ABCDEFG";
  f->ChampDuNumero(1)->TransfererValeur(true, v, false);
  EXPECT_EQ(f->FArticle, " ABCDE");
  v = u"AB";
  f->ChampDuNumero(1)->TransfererValeur(true, v, false);
  EXPECT_EQ(f->FArticle, " AB   ");
  EXPECT_EQ(f->ChampDuNumero(0), nullptr);
  EXPECT_EQ(f->ChampDuNumero(2), nullptr);
}

// Reads back through a stream, as from a file: trimming, deletion flags,
// code pages.
TEST(FichierDBase, ReadingPassSkipsDeletedRecordsAndTrims) {
  auto flux = Construire({{u"  ABC  ", u"1", u"T"}, {u"\u00E9l\u00E8ve", u"2", u"F"}, {u"X", u"3", u"T"}});
  auto octets = Octets(flux);
  octets[130 + 20] = '*';  // delete the second record
  auto f = TFichierDBase::CreateFromStream(u"mem", std::make_unique<core::TMemoryStream>(octets));
  ASSERT_TRUE(f);
  EXPECT_EQ(f->FNombreChamps, 3);
  EXPECT_EQ(f->ChampDuNumero(2)->FGenre, TypeChampDBase::DBDATE);
  std::vector<String> noms;
  std::vector<Integer> numeros;
  f->PasseLecture([&](TFichierDBase& fd) {
    String nom;
    TFichierDBase::LireChampChaine(fd, u"NOM", nom, true);
    noms.push_back(nom);
    numeros.push_back(fd.NumeroRecord);
    return false;
  });
  EXPECT_EQ(noms, (std::vector<String>{u"ABC", u"X"}));
  EXPECT_EQ(numeros, (std::vector<Integer>{1, 3}));

  // The same bytes read as ANSI give other characters: the page matters.
  octets[130 + 20] = ' ';
  auto g = TFichierDBase::CreateFromStream(u"mem", std::make_unique<core::TMemoryStream>(octets));
  std::vector<String> ansi, oem;
  g->PasseLecture([&](TFichierDBase& fd) {
    String a, o;
    TFichierDBase::LireChampChaine(fd, u"NOM", a, false);
    TFichierDBase::LireChampChaine(fd, u"NOM", o, true);
    ansi.push_back(a);
    oem.push_back(o);
    return fd.NumeroRecord == 2;  // stop after the second
  });
  ASSERT_EQ(oem.size(), 2u);
  EXPECT_EQ(oem[1], u"\u00E9l\u00E8ve");
  EXPECT_NE(ansi[1], oem[1]);
}

TEST(FichierDBase, NumericFieldKeepsLeadingSpaces) {
  core::TRef<TFichierDBase> f = core::CreerRef<TFichierDBase>(String(u"n.dbf"));
  f->DefinirChamp(u"N", TypeChampDBase::DBNUM, 6, 0);
  f->DefinirChamp(u"C", TypeChampDBase::DBCHAINE, 7, 0);
  f->FArticle = std::string(" ") + "  12  " + "  ABC  ";
  String n, c;
  f->ChampDuNumero(1)->TransfererValeur(false, n, false);
  f->ChampDuNumero(2)->TransfererValeur(false, c, false);
  EXPECT_EQ(n, u"  12");
  EXPECT_EQ(c, u"ABC");
}

TEST(FichierDBase, ShortFileEndsThePassAtTheFirstShortRead) {
  auto flux = Construire({{u"A", u"", u""}, {u"B", u"", u""}});
  auto octets = Octets(flux);
  octets[4] = 9;  // announces 9 records
  octets.resize(octets.size() - 10);
  auto f = TFichierDBase::CreateFromStream(u"mem", std::make_unique<core::TMemoryStream>(octets));
  int vus = 0;
  f->PasseLecture([&](TFichierDBase&) { ++vus; return false; });
  EXPECT_EQ(vus, 1);
}

TEST(FichierDBase, FieldLookupErrorsAndCache) {
  core::TRef<TFichierDBase> f = core::CreerRef<TFichierDBase>(String(u"base.dbf"));
  f->DefinirChamp(u"NOM", TypeChampDBase::DBCHAINE, 4, 0);
  EXPECT_EQ(f->GetChampDuNom(u"nom", false), nullptr);  // case-sensitive
  try {
    f->GetChampDuNom(u"AUTRE", true);
    FAIL();
  } catch (const EDBError& e) {
    EXPECT_EQ(e.Message(), u"Le champ \"AUTRE\" n'existe pas dans le fichier base.dbf.");
  }
  EXPECT_EQ(f->GetChampDuNomDeType(u"ABSENT", TypeChampDBase::DBNUM), nullptr);
  try {
    f->GetChampDuNomDeType(u"NOM", TypeChampDBase::DBNUM);
    FAIL();
  } catch (const EDBError& e) {
    EXPECT_EQ(e.Message(), u"Conversion en nombre impossible.\r\nFichier : base.dbf; Champ = \"NOM\"");
  }
  // The second look-up comes from the cache: renaming the field behind the
  // cache's back does not change the answer.
  TInfoChampDBase* premier = f->GetChampDuNom(u"NOM", false);
  premier->FNomChamp = u"RENOMME";
  EXPECT_EQ(f->GetChampDuNom(u"NOM", false), premier);
}

TEST(FichierDBase, CorruptHeadersAreRefused) {
  auto flux = Construire({{u"A", u"", u""}});
  const auto bon = Octets(flux);
  struct Cas { const char* nom; size_t taille; size_t indice; uint8_t valeur; };
  const Cas cas[] = {
      {"truncated header", 20, 0, 0},
      {"truncated descriptors", 70, 0, 0},
      {"zero-sized field", bon.size(), 32 + 16, 0},
      {"field past the record", bon.size(), 96 + 16, 9},
      {"offset past the end", bon.size(), 9, 0xFF},
  };
  for (const auto& c : cas) {
    auto o = bon;
    o.resize(c.taille);
    if (c.indice) o[c.indice] = c.valeur;
    EXPECT_THROW(TFichierDBase::CreateFromStream(u"x", std::make_unique<core::TMemoryStream>(o)), EDBError) << c.nom;
  }
}

TEST(FichierDBase, FilesOnDiskWithBackupAndOpenFailures) {
  const auto dossier = std::filesystem::temp_directory_path() / "quorvel_dbase_test";
  std::filesystem::remove_all(dossier);
  std::filesystem::create_directories(dossier);
  const String nom = U16((dossier / "T.DBF").string());
  for (int passe = 0; passe < 2; ++passe) {
    core::TRef<TFichierDBase> f = core::CreerRef<TFichierDBase>(nom);
    f->DefinirChamp(u"V", TypeChampDBase::DBCHAINE, 3, 0);
    f->CreerFichier();
    int n = 0;
    f->PasseEcriture(nullptr, [&](TFichierDBase& fd) {
      String v = U16(std::to_string(passe * 10 + n));
      fd.ChampDuNumero(1)->TransfererValeur(true, v, true);
      return ++n > 2;
    }, nullptr);
  }
  EXPECT_TRUE(std::filesystem::exists(dossier / "T.BAK"));

  std::vector<String> lus;
  TFichierDBase::ParcourirFichier(nom, [&](TFichierDBase& fd) {
    String v;
    TFichierDBase::LireChampChaine(fd, u"V", v, true);
    lus.push_back(v);
    return false;
  });
  EXPECT_EQ(lus, (std::vector<String>{u"10", u"11"}));

  std::vector<String> messages;
  const platform::Surcharge<core::TRoutineAfficherBoiteMessage> routine(
      core::RoutineAfficherBoiteMessage(), [&](bool, const String& m, const String&, core::TZkTMsgDlgType, core::Byte,
                                            void*, core::Integer, core::Integer, core::Integer, bool) {
    messages.push_back(m);
    return core::mrOk;
  });
  core::TRef<TFichierDBase> f;
  EXPECT_FALSE(TFichierDBase::OuvrirFichier(nom + u"absent", f));
  TFichierDBase::ParcourirFichier(nom, [](TFichierDBase& fd) {
    fd.GetChampDuNom(u"ABSENT", true);
    return false;
  });
  EXPECT_THROW(TFichierDBase::ParcourirFichier(nom, [](TFichierDBase&) -> bool { throw core::EConvertError("x"); }),
               core::EConvertError);
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_NE(messages[0].find(u"Impossible d'ouvrir le fichier"), String::npos);
  EXPECT_EQ(messages[1], u"Le champ \"ABSENT\" n'existe pas dans le fichier " + nom + u".");
  EXPECT_EQ(messages[2], u"Des données du fichier " + nom + u" sont non conformes.");

  core::TRef<TFichierDBase> g = core::CreerRef<TFichierDBase>(U16((dossier / "absent" / "x.dbf").string()));
  EXPECT_THROW(g->CreerFichier(), EDBError);
  std::filesystem::remove_all(dossier);
}

}  // namespace
}  // namespace objectdb::fichier_d_base_test

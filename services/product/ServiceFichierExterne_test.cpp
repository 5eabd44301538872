// The external-files service over a temporary root: kind 1 is kept in step
// and swept, kind 2 only kept in step, kind 3 only marked for the sweep;
// the rollback copies go under the root's "tx".
#include "services/product/ServiceFichierExterne.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "core/CryptageInternet.h"
#include "formats/shared/EssaiLettres_test.h"
#include "model/shared/TableQdr_FichierExterne.h"
#include "objectdb/OrdresReseau.h"
#include "platform/Fichiers.h"
#include "platform/FichiersParametres.h"
#include "platform/Texte.h"
#include "services/product/ServiceInternetCategorie.h"
#include "services/product/EssaiFichiersExternes_test.h"
#include "services/product/ServicesVlqEssai_test.h"

namespace services::product::essai::service_fichier_externe_test {
namespace {

namespace fs = std::filesystem;
namespace ms = model::shared;
using formats::shared::essai::EcrireFichier;
using formats::shared::essai::LireFichierEssai;
using formats::shared::essai::TRepertoireTemporaire;
using ::testing::HasSubstr;
using IC = IConfigurationServiceFichierExterne;

core::TPossede<core::TFluxSerialisable> Flux(const std::string& AOctets) { return FluxDe(AOctets); }

class TConfiguration : public ms::TConfigurationFichierExterne, public IConfigurationServiceFichierExterne {
 public:
  explicit TConfiguration(fs::path ARacine) : FRacine(std::move(ARacine)) {}
  String GetRepertoireRacinePourGenre(Cardinal AGenre) const override {
    return (AGenre >= 1 && AGenre <= 3) || AGenre == 6 ? platform::DepuisChemin(FRacine / ("k" + std::to_string(AGenre)) / "sous")
                                      : String();
  }
  std::vector<TGenre> GenresFichierExterne() const override {
    // Out of order: the sweep takes them ascending.
    return {{3, kSuppressionFichiersObsoletes}, {1, kASynchroniser | kSuppressionFichiersObsoletes}, {2, kASynchroniser}};
  }
  String GetRacineRepertoireTransaction() const override { return platform::DepuisChemin(FRacine / "tx"); }

 private:
  fs::path FRacine;
};

class FichiersExternes : public ::testing::Test {
 protected:
  FichiersExternes() {
    C.Persister(C.Base->XiFichierExterne(), u"FichierExterne");
    T.SetInstanciateurConfiguration([r = R.Chemin](const String&) { return std::make_unique<TConfiguration>(r); });
    // As the product base's control does: its changes are not being saved.
    C.Net.SetSauverModifications(false);
  }
  fs::path Racine(Cardinal AGenre) const { return R.Chemin / ("k" + std::to_string(AGenre)) / "sous"; }
  fs::path Copie(Cardinal ANumero) const {
    return R.Chemin / "tx" / "_SysTransaction" / std::to_string(T.Get(ANumero).Ident);
  }
  Cardinal Creer(const String& ANom, const std::string& AContenu, Cardinal AGenre = 1) {
    Cardinal n = 0;
    auto f = Flux(AContenu);
    S.CreerFichier(ANom, AGenre, f.get(), n);
    return n;
  }
  static std::string Md5(const std::string& AOctets) {
    return platform::U8(core::TCryptageInternet::HashageMd5AnsiString(AOctets));
  }

  TRepertoireTemporaire R;
  TCoteVlq C;
  ms::TXiFichierExterne& T = *C.Base->XiFichierExterne();
  TServiceFichierExterne& S = C.Creer<TServiceFichierExterne>();
};

TEST_F(FichiersExternes, CreateMakesTheFoldersWritesThePrivateFileAndRecordsSizeAndMd5) {
  ASSERT_FALSE(fs::exists(Racine(1)));
  const Cardinal n = Creer(u"a\\b\\c.txt", "contenu");
  const fs::path f = Racine(1) / "a" / "b" / "c.txt";
  EXPECT_EQ(LireFichierEssai(f), "contenu");
  const ms::TypeFichierExterne r = T.Get(n);
  EXPECT_EQ(r.Genre, 1u);
  EXPECT_EQ(r.CheminRelatif, u"a\\b\\c.txt");
  EXPECT_EQ(r.Taille, 7);
  EXPECT_EQ(platform::U8(r.Checksum), "A692357425E2F4B186636EDC85908146");
  EXPECT_TRUE(T.FichierSynchroneBase(n));
  struct stat st{};
  ASSERT_EQ(::stat(f.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat((Racine(1) / "a").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  // Nothing else is left in the folder (no temporary file).
  EXPECT_EQ(std::distance(fs::directory_iterator(f.parent_path()), fs::directory_iterator()), 1);
}

TEST_F(FichiersExternes, NamesLeavingTheRootAreRefusedBeforeAnythingIsWritten) {
  for (const String& nom : {String(u"..\\x"), String(u"C:\\x"), String(u"/abs/x"), String(u"a\\..\\..\\x"), String()}) {
    Cardinal n = 0;
    auto f = Flux("mal");
    EXPECT_THAT(Message([&] { S.CreerFichier(nom, 1, f.get(), n); }),
                HasSubstr(platform::U8(ms::TResultatFichierExterne::MessageDe(
                    ms::TypeCompteRenduActionFichierExterne::CRFEX_FichierInexistant))))
        << platform::U8(nom);
    EXPECT_EQ(n, 0u);
  }
  EXPECT_EQ(T.NombreArticles(), 0);
  EXPECT_FALSE(fs::exists(R.Chemin / "x"));
  EXPECT_FALSE(fs::exists("/abs/x"));
  EXPECT_FALSE(fs::exists(Racine(1)));
  // A kind without a root writes nowhere.
  Cardinal n = 0;
  auto f = Flux("x");
  EXPECT_THROW(S.CreerFichier(u"x", 9, f.get(), n), core::EResultat);
  EXPECT_EQ(T.NombreArticles(), 0);
}

TEST_F(FichiersExternes, AFolderThatCannotBeMadeRollsTheRowBack) {
  // A file where the kind's root should be.
  EcrireFichier(R.Chemin / "k1", "obstacle");
  EXPECT_THAT(Message([&] { Creer(u"a.txt", "x"); }), HasSubstr("Erreur lors de la cr\xC3\xA9" "ation des r\xC3\xA9pertoires"));
  EXPECT_EQ(T.NombreArticles(), 0);
}

TEST_F(FichiersExternes, RegisteringAFileNeedsItOnDisk) {
  Cardinal n = 0;
  auto f = Flux("deja");
  S.CreerEnregistrementFichier(u"absent.txt", 1, f.get(), n);
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(T.NombreArticles(), 0);
  EcrireFichier(Racine(1) / "present.txt", "deja");
  S.CreerEnregistrementFichier(u"present.txt", 1, f.get(), n);
  ASSERT_NE(n, 0u);
  EXPECT_EQ(T.Get(n).Taille, 4);
  EXPECT_TRUE(T.FichierSynchroneBase(n));
}

TEST_F(FichiersExternes, ChangesKeepTheFirstRollbackCopyAndRollBackPutsItBack) {
  const Cardinal n = Creer(u"d\\f.txt", "v1");
  auto v2 = Flux("v2");
  S.ModifierFichier(n, v2.get(), false);
  EXPECT_EQ(LireFichierEssai(Racine(1) / "d" / "f.txt"), "v2");
  EXPECT_EQ(T.Get(n).Taille, 2);
  EXPECT_EQ(platform::U8(T.Get(n).Checksum), Md5("v2"));
  EXPECT_EQ(LireFichierEssai(Copie(n)), "v1");
  auto v3 = Flux("v3 plus long");
  S.ModifierFichier(n, v3.get(), false);
  EXPECT_EQ(LireFichierEssai(Copie(n)), "v1");
  // A file whose name is no number is ignored, then cleared with the rest.
  EcrireFichier(R.Chemin / "tx" / "_SysTransaction" / "abc", "bruit");
  S.RollBack();
  EXPECT_EQ(LireFichierEssai(Racine(1) / "d" / "f.txt"), "v1");
  EXPECT_TRUE(fs::is_directory(R.Chemin / "tx" / "_SysTransaction"));
  EXPECT_TRUE(fs::is_empty(R.Chemin / "tx" / "_SysTransaction"));
}

TEST_F(FichiersExternes, APhysicalOnlyChangeLeavesTheRowAndMakesNoCopy) {
  const Cardinal n = Creer(u"f.txt", "v1");
  const ms::TypeFichierExterne avant = T.Get(n);
  auto v2 = Flux("autre");
  S.ModifierFichier(n, v2.get(), true);
  EXPECT_EQ(LireFichierEssai(Racine(1) / "f.txt"), "autre");
  EXPECT_EQ(T.Get(n).Taille, avant.Taille);
  EXPECT_EQ(T.Get(n).Checksum, avant.Checksum);
  EXPECT_FALSE(fs::exists(Copie(n)));
}

TEST_F(FichiersExternes, NoCopyIsMadeWhileTheBaseIsBeingSaved) {
  const Cardinal n = Creer(u"f.txt", "v1");
  C.Net.SetSauverModifications(true);
  auto v2 = Flux("v2");
  S.ModifierFichier(n, v2.get(), false);
  EXPECT_FALSE(fs::exists(Copie(n)));
  S.RollBack();
  EXPECT_EQ(LireFichierEssai(Racine(1) / "f.txt"), "v2");
}

TEST_F(FichiersExternes, RenamingMovesTheFileOrRaisesAndKeepsThePath) {
  const Cardinal n = Creer(u"a.txt", "contenu");
  S.ModifierNomFichier(n, u"b.txt");
  EXPECT_EQ(T.Get(n).CheminRelatif, u"b.txt");
  EXPECT_FALSE(fs::exists(Racine(1) / "a.txt"));
  EXPECT_EQ(LireFichierEssai(Racine(1) / "b.txt"), "contenu");
  EXPECT_EQ(LireFichierEssai(Copie(n)), "contenu");
  // Into a folder that does not exist, over another file, or out of the root.
  Creer(u"c.txt", "autre");
  for (const String& nom : {String(u"absent\\b.txt"), String(u"c.txt"), String(u"..\\b.txt")}) {
    EXPECT_THAT(Message([&] { S.ModifierNomFichier(n, nom); }),
                HasSubstr("Erreur lors du renommage du fichier physique"));
    EXPECT_EQ(T.Get(n).CheminRelatif, u"b.txt");
  }
  EXPECT_EQ(LireFichierEssai(Racine(1) / "c.txt"), "autre");
  EXPECT_THAT(Message([&] { S.ModifierNomFichier(999, u"x"); }), HasSubstr("Article Inexistant"));
}

TEST_F(FichiersExternes, DeletingARowWhoseFileIsGoneDependsOnAcceptingIt) {
  const Cardinal a = Creer(u"a.txt", "a");
  const Cardinal b = Creer(u"b.txt", "b");
  fs::remove(Racine(1) / "a.txt");
  fs::remove(Racine(1) / "b.txt");
  S.SupprimerFichier(a, true);
  EXPECT_FALSE(T.Existe(a));
  EXPECT_THAT(Message([&] { S.SupprimerFichier(b, false); }),
              HasSubstr("Erreur lors de la suppression du fichier physique"));
  EXPECT_TRUE(T.Existe(b));
  const Cardinal c = Creer(u"c.txt", "c");
  S.SupprimerFichier(c, false);
  EXPECT_FALSE(T.Existe(c));
  EXPECT_FALSE(fs::exists(Racine(1) / "c.txt"));
  EXPECT_THAT(Message([&] { S.SupprimerFichier(999, true); }), HasSubstr("Article Inexistant"));
}

TEST_F(FichiersExternes, TheSmallOperationsTouchOnlyWhatTheySay) {
  const Cardinal n = Creer(u"a.txt", "abc");
  auto autre = Flux("xyz!");
  EXPECT_TRUE(S.ModifierEnregistrement(n, autre.get()));
  EXPECT_EQ(T.Get(n).Taille, 4);
  EXPECT_EQ(LireFichierEssai(Racine(1) / "a.txt"), "abc");
  EXPECT_THROW(S.ModifierEnregistrement(n, nullptr), core::EResultat);
  S.GestionFichierPhysiqueAbsent(n);
  EXPECT_EQ(T.Get(n).Taille, 0);
  EXPECT_TRUE(T.Get(n).Checksum.empty());
  S.GestionFichierPhysiqueAbsent(999);  // ignored
  EXPECT_TRUE(S.RenommerFichierPhysique(u"a.txt", u"b.txt", 1));
  EXPECT_FALSE(S.RenommerFichierPhysique(u"a.txt", u"b.txt", 1));
  EXPECT_EQ(T.Get(n).CheminRelatif, u"a.txt");
  EXPECT_TRUE(S.RenommerFichierPhysique(u"b.txt", u"a.txt", 1));
  EXPECT_TRUE(S.SupprimerFichierPhysique(n));
  EXPECT_FALSE(S.SupprimerFichierPhysique(n));
  EXPECT_FALSE(S.SupprimerFichierPhysique(999));
  EXPECT_TRUE(T.Existe(n));
  S.SupprimerArticle(n);
  EXPECT_FALSE(T.Existe(n));
  EXPECT_THROW(S.SupprimerArticle(n), core::EResultat);
  Cardinal cree = 0;
  S.CreerEnregistrement(u"x.txt", 2, 12, u"ABC", cree);
  EXPECT_EQ(T.Get(cree).Checksum, u"ABC");
  EXPECT_FALSE(fs::exists(Racine(2) / "x.txt"));
}

TEST_F(FichiersExternes, TheSweepKeepsTheRowsFilesExactlyAndFollowsNoLink) {
  Creer(u"garde.txt", "g");
  Creer(u"d\\Garde.txt", "g");
  EcrireFichier(Racine(1) / "GARDE.txt", "casse");   // differs only in case
  EcrireFichier(Racine(1) / "d" / "garde.txt", "casse");
  EcrireFichier(Racine(1) / "vide" / "orphelin.txt", "o");
  Creer(u"plein\\sous\\garde.txt", "g");
  EcrireFichier(Racine(1) / "plein" / "orphelin.txt", "o");
  fs::create_directories(Racine(1) / "plein" / "sous" / "vide");
  // Kept files of another folder and their link inside the root.
  EcrireFichier(R.Chemin / "dehors" / "cible.txt", "cible");
  fs::create_directory_symlink(R.Chemin / "dehors", Racine(1) / "lien-dossier");
  fs::create_symlink(R.Chemin / "dehors" / "cible.txt", Racine(1) / "lien.txt");
  // The kinds with only one of the options.
  EcrireFichier(Racine(2) / "orphelin.txt", "o");
  EcrireFichier(Racine(3) / "orphelin.txt", "o");
  S.SupprimerFichiersObsoletes();
  EXPECT_TRUE(fs::exists(Racine(1) / "garde.txt"));
  EXPECT_TRUE(fs::exists(Racine(1) / "d" / "Garde.txt"));
  EXPECT_FALSE(fs::exists(Racine(1) / "GARDE.txt"));
  EXPECT_FALSE(fs::exists(Racine(1) / "d" / "garde.txt"));
  EXPECT_FALSE(fs::exists(Racine(1) / "vide"));
  // Emptied of its own file, it still holds a sub-folder that keeps one: it stays.
  EXPECT_TRUE(fs::exists(Racine(1) / "plein" / "sous" / "garde.txt"));
  EXPECT_FALSE(fs::exists(Racine(1) / "plein" / "orphelin.txt"));
  EXPECT_FALSE(fs::exists(Racine(1) / "plein" / "sous" / "vide"));
  EXPECT_FALSE(fs::exists(fs::symlink_status(Racine(1) / "lien.txt")));
  EXPECT_FALSE(fs::exists(fs::symlink_status(Racine(1) / "lien-dossier")));
  EXPECT_EQ(LireFichierEssai(R.Chemin / "dehors" / "cible.txt"), "cible");
  EXPECT_TRUE(fs::exists(Racine(2) / "orphelin.txt"));
  EXPECT_TRUE(fs::exists(Racine(3) / "orphelin.txt"));
}

TEST_F(FichiersExternes, AWriteKilledHalfWayLeavesTheOldFileOrTheNew) {
  const Cardinal n = Creer(u"f.txt", std::string(1 << 20, 'a'));
  const fs::path f = Racine(1) / "f.txt";
  for (int etape = 0; etape < 2; ++etape) {
    const pid_t fils = ::fork();
    ASSERT_GE(fils, 0);
    if (fils == 0) {
      // The child dies between writing the new content and putting it in place,
      // or right after the whole change.
      if (etape == 0) platform::InstallerPointInterruptionEcriture([] { ::_exit(3); });
      auto nouveau = Flux(std::string(1 << 20, 'b'));
      S.ModifierFichier(n, nouveau.get(), true);
      ::_exit(0);
    }
    int statut = 0;
    ASSERT_EQ(::waitpid(fils, &statut, 0), fils);
    ASSERT_TRUE(WIFEXITED(statut));
    EXPECT_EQ(WEXITSTATUS(statut), etape == 0 ? 3 : 0);
    const std::string lu = LireFichierEssai(f);
    EXPECT_EQ(lu, std::string(1 << 20, etape == 0 ? 'a' : 'b'));
  }
}

TEST_F(FichiersExternes, ANewsCategoryStoresItsImageThroughTheService) {
  C.Persister(C.Base->XiInternetCategorie(), u"InternetCategorie");
  C.Creer<TServiceInternetCategorie>();
  auto categories = model::contracts::Acceder<model::contracts::IServiceInternetCategorie>(C.Liste);
  auto serveur = model::contracts::Acceder<model::contracts::IServiceInternetCategorieServeur>(C.Liste);
  Cardinal n = 0;
  ASSERT_FALSE(categories->Creer(u"Sorties", true, true, false, n));
  auto& table = *C.Base->XiInternetCategorie();
  auto image = Flux("\xFF\xD8image");
  ASSERT_FALSE(categories->CreerImageCategorieNumero(n, image.get()));
  const Cardinal fichier = table.Get(n).NumeroFichierExterne;
  ASSERT_NE(fichier, 0u);
  const fs::path chemin = Racine(6) / (std::to_string(table.Get(n).Ident) + ".jpg");
  EXPECT_EQ(LireFichierEssai(chemin), "\xFF\xD8image");
  EXPECT_TRUE(T.FichierSynchroneBase(fichier));
  auto autre = Flux("\xFF\xD8" "autre");
  ASSERT_FALSE(categories->ModifierImageCategorieNumero(n, autre.get()));
  core::TPossede<core::TFluxSerialisable> lue;
  ASSERT_FALSE(serveur->LireImageCategorieNumero(static_cast<core::Integer>(n), lue));
  ASSERT_NE(lue, nullptr);
  EXPECT_EQ(std::string(lue->Donnees().begin(), lue->Donnees().end()), "\xFF\xD8" "autre");
  ASSERT_FALSE(categories->SupprimerImageCategorie(n, true));
  EXPECT_EQ(table.Get(n).NumeroFichierExterne, 0u);
  EXPECT_FALSE(T.Existe(fichier));
  EXPECT_FALSE(fs::exists(chemin));
}

}  // namespace
}  // namespace services::product::essai::service_fichier_externe_test

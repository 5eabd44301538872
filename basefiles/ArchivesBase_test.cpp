#include "basefiles/ArchivesBase.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <random>

#include "app/ConfigurationFichierExterne.h"
#include "basefiles/EssaiArchives_test.h"
#include "core/DictionnaireExtensions.h"
#include "core/InterfacesApplication.h"
#include "model/params/ParametresVLQ_Propriete.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/EssaiPhotos_test.h"
#include "model/shared/GestionBaseUtilisateurs.h"
#include "services/product/ExceptionFichierExistant.h"
#include "platform/Fichiers.h"
#include "platform/Horloge.h"
#include "platform/Jpeg.h"
#include "platform/FichiersParametres.h"
#include "platform/Texte.h"
#include "platform/Zip.h"

namespace basefiles::archives_test {
namespace {

namespace fs = std::filesystem;
using platform::U16;
using platform::U8;

// The settings' root: the local hosting number.
class TParametresArchivesEssai : public core::TObjetInterfacable, public virtual core::IPersistanceParametresApplicatif {
 public:
  explicit TParametresArchivesEssai(const std::string& ANumero) : core::TObjetInterfacable(true) {
    FDocument.CreerRacine(u"CONFIGURATION").AjouterEnfant(u"NUMEROHEBERGE").FixerTexte(U16(ANumero));
  }
  platform::NoeudXml GetNodeRoot() override { return FDocument.Racine(); }
  bool EcrireFichier() override { return true; }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<core::IPersistanceParametresApplicatif>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  platform::DocumentXml FDocument;
};

void Ecrire(const fs::path& P, const std::string& C) {
  fs::create_directories(P.parent_path());
  std::ofstream(P, std::ios::binary) << C;
}

std::string Lire(const fs::path& P) {
  std::string r;
  platform::LireFichier(P, r);
  return r;
}

class Archives : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    Dossier = fs::temp_directory_path() / ("quorvel_archives_" + std::to_string(::getpid()) + "_" + std::to_string(rd()));
    fs::create_directories(Dossier / "base");
    core::TSingletonDictionnaireExtensions::AjouterExtension(
        core::IPersistanceParametresApplicatif::IID,
        static_cast<core::IPersistanceParametresApplicatif*>(core::CreerRef<TParametresArchivesEssai>("H42").Get()));
    core::TSingletonDictionnaireExtensions::AjouterExtension(
        app::IRepertoiresFichiersExternes::IID,
        static_cast<app::IRepertoiresFichiersExternes*>(core::CreerRef<basefiles::essai::TRepertoiresArchivesEssai>(Dossier / "racines").Get()));
  }
  void TearDown() override {
    core::TSingletonDictionnaireExtensions::SupprimerExtension(core::IPersistanceParametresApplicatif::IID);
    core::TSingletonDictionnaireExtensions::SupprimerExtension(app::IRepertoiresFichiersExternes::IID);
    std::error_code e;
    fs::remove_all(Dossier, e);
  }
  String NomBase() const { return platform::DepuisChemin(Dossier / "base" / "College.vlq"); }
  // A complete archive of a one-file base with the letter templates.
  core::TMemoryStream ArchiveAvecLettres(core::TRef<core::IProgression> AProgression = {}, const String& ANomFichier = {}) {
    Ecrire(Dossier / "base" / "College.vlq", "base");
    TChoixRecuperation choix;
    choix.AvecLettresType = true;
    core::TMemoryStream flux;
    TConstructeurArchiveBaseComplete c(nullptr, nullptr, choix, NomBase());
    c.LancerConstruction(flux, ANomFichier, std::move(AProgression));
    return flux;
  }

  // An archive made entry by entry, with the descriptor's root attributes.
  struct TEntreeEssai {
    std::string Nom;
    std::string Contenu;
    uint32_t Mode = 0;
  };
  core::TMemoryStream Archive(const std::string& ADescriptif, const std::vector<TEntreeEssai>& AEntrees) {
    auto a = platform::ArchiveZipEcriture::CreerEnMemoire();
    for (const auto& e : AEntrees) {
      EXPECT_TRUE(a->AjouterDonnees(e.Nom, std::vector<uint8_t>(e.Contenu.begin(), e.Contenu.end())));
      if (e.Mode) {
        EXPECT_TRUE(a->FixerModeUnix(e.Nom, e.Mode));
      }
    }
    if (!ADescriptif.empty())
      EXPECT_TRUE(a->AjouterDonnees("ContenuArchive.xml", std::vector<uint8_t>(ADescriptif.begin(), ADescriptif.end())));
    const std::optional<std::string> o = a->FermerEnMemoire();
    EXPECT_TRUE(o.has_value());
    return o ? core::TMemoryStream(std::vector<uint8_t>(o->begin(), o->end())) : core::TMemoryStream();
  }
  static std::string Descriptif(const std::string& AAttributs, const std::string& AEnfants) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<InfosArchive " + AAttributs + ">" + AEnfants + "</InfosArchive>";
  }

  fs::path Dossier;
};

TEST(CheminArchive, RefusesNamesThatCouldLeaveTheirDestination) {
  struct Cas {
    const char* Nom;
    bool Accepte;
  };
  for (const Cas& c : std::initializer_list<Cas>{{"a/b.txt", true},
                                                 {"a\\b\\c.txt", true},
                                                 {"./a//b", true},
                                                 {"..\\..\\x", false},
                                                 {"a/../../x", false},
                                                 {"/abs/x", false},
                                                 {"\\abs\\x", false},
                                                 {"C:\\x", false},
                                                 {"a/b\x01", false},
                                                 {"a/\x7f", false},
                                                 {"", false},
                                                 {"./", false}})
    EXPECT_EQ(CheminArchiveSur(c.Nom).has_value(), c.Accepte) << c.Nom;
  EXPECT_EQ(*CheminArchiveSur("Courrier\\Modele\\a.doc"), (std::vector<std::string>{"Courrier", "Modele", "a.doc"}));
}

TEST_F(Archives, ACompleteArchiveWithoutOptionHoldsTheBaseFilesAndADescriptorOfOneElement) {
  Ecrire(Dossier / "base" / "College.vlq", "base");
  Ecrire(Dossier / "base" / "College.sauv", "sauvegarde");
  Ecrire(Dossier / "base" / "College.HPhotos", "photos");
  Ecrire(Dossier / "base" / "College.ctl", "controle");
  Ecrire(Dossier / "base" / "Autre.vlq", "autre");
  const fs::path zip = Dossier / "sortie.zip";
  Ecrire(zip, "ancienne archive");
  TConstructeurArchiveBaseComplete c(nullptr, nullptr, TChoixRecuperation{}, NomBase());
  c.LancerConstruction(platform::DepuisChemin(zip));
  auto l = platform::ArchiveZipLecture::Ouvrir(zip);
  ASSERT_TRUE(l);
  auto entrees = l->Entrees();
  std::sort(entrees.begin(), entrees.end());
  EXPECT_EQ(entrees, (std::vector<std::string>{"College.ctl", "College.vlq", "ContenuArchive.xml"}));
  const auto d = l->Lire("ContenuArchive.xml");
  ASSERT_TRUE(d);
  EXPECT_EQ(std::string(d->begin(), d->end()),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<InfosArchive>\n    <Base Emplacement=\"College\" "
            "Identificateur=\"0\"/>\n</InfosArchive>\n");
  struct stat st {};
  ASSERT_EQ(::stat(zip.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(Archives, TheYearChangeArchiveCarriesTheSchoolYearAttribute) {
  Ecrire(Dossier / "base" / "College.vlq", "base");
  core::TMemoryStream flux;
  TConstructeurArchivePreparationAnneeSuivante c(nullptr, nullptr, NomBase());
  c.LancerConstruction(flux);
  auto l = platform::ArchiveZipLecture::OuvrirMemoire(flux.Octets(), static_cast<size_t>(flux.GetSize()));
  ASSERT_TRUE(l);
  const auto d = l->Lire("ContenuArchive.xml");
  ASSERT_TRUE(d);
  platform::DocumentXml x;
  ASSERT_TRUE(x.ChargerUtf8(std::string(d->begin(), d->end())).Ok);
  EXPECT_TRUE(x.Racine().Attribut(u"PAS_AnneeScolaire").has_value());
}

TEST_F(Archives, TheExtensionRuleAndTheIgnoredExtensions) {
  TKxAbZipper z;
  TCompresseurAbZipperVlq vlq(&z);
  vlq.DefinirNomFichierZip(platform::DepuisChemin(Dossier / "base.HVLQ"));
  EXPECT_EQ(z.FileName(), platform::DepuisChemin(Dossier / "base.HVLQ"));
  vlq.DefinirNomFichierZip(platform::DepuisChemin(Dossier / "arch"));
  EXPECT_EQ(z.FileName(), platform::DepuisChemin(Dossier / "arch.zip"));
  TCompresseurAbZipper simple(&z);
  simple.DefinirNomFichierZip(platform::DepuisChemin(Dossier / "base.HVLQ"));
  EXPECT_EQ(z.FileName(), platform::DepuisChemin(Dossier / "base.HVLQ.zip"));
  const auto ignorees = TConstructeurArchiveBase::GetExtensionsIgnorees();
  for (const char16_t* e : {u".sauv", u".HPhotos", u".zip", u".HVLQ"})
    EXPECT_NE(std::find(ignorees.begin(), ignorees.end(), String(e)), ignorees.end());
  TKxAbZipper tar(TypeArchiveAb::atTar);
  core::TMemoryStream flux;
  EXPECT_THROW(tar.OuvrirArchive(flux), core::EResultat);
}

TEST_F(Archives, ALinkInTheLettersFolderIsNotFollowed) {
  const fs::path courriers = Dossier / "racines" / "COURRIER" / "Courrier";
  Ecrire(courriers / "modele.doc", "modele");
  Ecrire(Dossier / "secret" / "cle.txt", "secret");
  fs::create_symlink(Dossier / "secret" / "cle.txt", courriers / "lien.doc");
  fs::create_directory_symlink(Dossier / "secret", courriers / "dossier");
  core::TMemoryStream flux = ArchiveAvecLettres();
  auto l = platform::ArchiveZipLecture::OuvrirMemoire(flux.Octets(), static_cast<size_t>(flux.GetSize()));
  ASSERT_TRUE(l);
  auto entrees = l->Entrees();
  std::sort(entrees.begin(), entrees.end());
  EXPECT_EQ(entrees, (std::vector<std::string>{"College.vlq", "ContenuArchive.xml", "Courrier/modele.doc"}));
  const auto d = l->Lire("ContenuArchive.xml");
  EXPECT_NE(std::string(d->begin(), d->end()).find("    <Courriers Emplacement=\"Courrier\"/>"), std::string::npos);
}

// The year-change archive takes the users base its manager gives, at the
// root under the manager's file name ("*.profils" without one), and lists
// the place only when it holds that file.
TEST_F(Archives, TheYearChangeArchiveCarriesTheUsersBaseItsManagerGives) {
  Ecrire(Dossier / "base" / "College.vlq", "base");
  const struct {
    const char16_t* Nom;
    bool Donne;
    const char* Entree;
  } cas[] = {{u"/ailleurs/Ecole.profils", true, "Ecole.profils"}, {u"", true, "*.profils"}, {u"Ecole.profils", false, ""}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Entree);
    core::TMemoryStream flux;
    TConstructeurArchivePreparationAnneeSuivante a(nullptr, nullptr, NomBase(), 0,
                                                   [&c](String& ANom, std::vector<uint8_t>& AOctets) {
                                                     ANom = c.Nom;
                                                     AOctets = {'u', 't', 'i'};
                                                     return c.Donne;
                                                   });
    a.LancerConstruction(flux);
    auto l = platform::ArchiveZipLecture::OuvrirMemoire(flux.Octets(), static_cast<size_t>(flux.GetSize()));
    ASSERT_TRUE(l);
    const auto d = l->Lire("ContenuArchive.xml");
    ASSERT_TRUE(d);
    const std::string descriptif(d->begin(), d->end());
    if (!c.Donne) {
      EXPECT_EQ(descriptif.find("<Profils"), std::string::npos) << descriptif;
      continue;
    }
    const auto octets = l->Lire(c.Entree);
    ASSERT_TRUE(octets);
    EXPECT_EQ(std::string(octets->begin(), octets->end()), "uti");
    EXPECT_NE(descriptif.find(std::string("<Profils Emplacement=\"") + c.Entree + "\"/>"), std::string::npos) << descriptif;
  }
}

// Without a provider of its own, the place asks the users-base manager
// registered when the archive is built; none registered, none listed.
TEST_F(Archives, TheYearChangeArchiveWithoutProviderTakesTheRegisteredUsersBaseManagers) {
  Ecrire(Dossier / "base" / "College.vlq", "base");
  struct TGestion : core::TObjetInterfacable, virtual model::shared::IGestionBaseUtilisateurs {
    TGestion() : core::TObjetInterfacable(true) {}
    String NomFichierBaseUtilisateurs() override { return u"Serveur.profils"; }
    bool FluxBaseUtilisateurs(std::vector<uint8_t>& AOctets) override {
      AOctets = {'b', 'a', 's', 'e'};
      return true;
    }
    bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
      return Offrir<model::shared::IGestionBaseUtilisateurs>(this, AIID, AObjet) ||
             core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
    }
  };
  for (const bool enregistre : {true, false}) {
    SCOPED_TRACE(enregistre);
    if (enregistre)
      core::TSingletonDictionnaireExtensions::AjouterExtension(
          model::shared::IGestionBaseUtilisateurs::IID,
          static_cast<model::shared::IGestionBaseUtilisateurs*>(core::CreerRef<TGestion>().Get()));
    core::TMemoryStream flux;
    TConstructeurArchivePreparationAnneeSuivante a(nullptr, nullptr, NomBase(), 0);
    a.LancerConstruction(flux);
    core::TSingletonDictionnaireExtensions::SupprimerExtension(model::shared::IGestionBaseUtilisateurs::IID);
    auto l = platform::ArchiveZipLecture::OuvrirMemoire(flux.Octets(), static_cast<size_t>(flux.GetSize()));
    ASSERT_TRUE(l);
    const auto d = l->Lire("ContenuArchive.xml");
    ASSERT_TRUE(d);
    const std::string descriptif(d->begin(), d->end());
    const auto octets = l->Lire("Serveur.profils");
    EXPECT_EQ(descriptif.find("<Profils Emplacement=\"Serveur.profils\"/>") != std::string::npos, enregistre)
        << descriptif;
    EXPECT_EQ(octets.has_value(), enregistre);
    if (octets) EXPECT_EQ(std::string(octets->begin(), octets->end()), "base");
  }
}

// The indicator restarts at 0 and steps once per file a folder walk adds;
// a named file takes the archive in place of the stream.
TEST_F(Archives, TheProgressFollowsTheFilesOfAFolderWalk) {
  const fs::path courriers = Dossier / "racines" / "COURRIER" / "Courrier";
  Ecrire(courriers / "a.doc", "a");
  Ecrire(courriers / "Modele" / "b.doc", "b");
  Ecrire(courriers / "c.doc", "c");
  fs::create_symlink(courriers / "a.doc", courriers / "lien.doc");
  auto p = core::CreerRef<core::TKxMerePatienceSansEcran>(u"Archive", core::kOptionsPatienceParDefaut);
  p->SetValeurMax(100);
  p->SetValeur(50);
  p->SetValeurMin(10);
  const fs::path zip = Dossier / "progression.zip";
  core::TMemoryStream flux = ArchiveAvecLettres(p, platform::DepuisChemin(zip));
  EXPECT_EQ(p->ValeurMin(), 0u);
  EXPECT_EQ(p->ValeurMax(), 3u);
  EXPECT_EQ(p->Valeur(), 3u);
  EXPECT_EQ(flux.GetSize(), 0);
  auto l = platform::ArchiveZipLecture::Ouvrir(zip);
  ASSERT_TRUE(l);
  EXPECT_EQ(l->Entrees().size(), 5u);
}

TEST(PhotosArchive, TheReductionRunsOnlyWhileTheSizeIsTooBig) {
  // A plain 600 x 800 image encodes far below 40960 bytes: kept as it is.
  std::vector<uint8_t> uni(600 * 800 * 3, 128);
  std::string jpeg = platform::EncoderJpeg(uni, 600, 800);
  ASSERT_LE(jpeg.size(), 40960u);
  const std::string avant = jpeg;
  ASSERT_TRUE(ReduireJPEG(jpeg, 300, 233, 40960));
  EXPECT_EQ(jpeg, avant);
  // Noise within 300 x 233 but over the byte limit is reduced below it.
  std::mt19937 g(7);
  std::vector<uint8_t> bruit(230 * 290 * 3);
  for (auto& o : bruit) o = static_cast<uint8_t>(g());
  jpeg = platform::EncoderJpeg(bruit, 230, 290, 100);
  ASSERT_GT(jpeg.size(), 40960u);
  ASSERT_TRUE(ReduireJPEG(jpeg, 300, 233, 40960));
  EXPECT_LE(jpeg.size(), 40960u);
  platform::TDimensionsJpeg dim;
  EXPECT_EQ(platform::VerifierJpeg(jpeg, &dim), "");
  EXPECT_LT(dim.Largeur, 230u);
  std::string pasJpeg = "pas une image";
  EXPECT_FALSE(ReduireJPEG(pasJpeg, 300, 233, 40960));
}

TEST(PhotosArchive, ResamplingAveragesAndNamesAreMadeSafe) {
  TImageRGB s{4, 4, std::vector<uint8_t>(48, 200)};
  TImageRGB c{2, 2, {}};
  RedimensionnerBitmap(s, c);
  EXPECT_EQ(c.Pixels, std::vector<uint8_t>(12, 200));
  EXPECT_EQ(NomPhotoNommee(u"DUPONT/../x", u"Jean\\Marc"), u"dupont_.._x.jean_marc.jpg");
}

TEST_F(Archives, InvalidDescriptorsExtractNothingAndRaiseNothing) {
  for (const std::string& d : {std::string(), std::string("<pas du xml"), std::string("<Autre NumeroHebergement=\"H42\"/>")}) {
    auto flux = Archive(d, {{"Courrier/a.doc", "x"}});
    TExtracteurArchiveHebergement x(nullptr);
    x.SetDestinationLettreType(platform::DepuisChemin(Dossier / "dest"));
    EXPECT_NO_THROW(x.Extraire(flux, false)) << d;
    EXPECT_EQ(x.FNombreExtraits, 0);
    EXPECT_FALSE(fs::exists(Dossier / "dest" / "Courrier" / "a.doc"));
  }
}

TEST_F(Archives, TheHostingChecksOfTheDescriptor) {
  struct Cas {
    std::string Attributs;
    std::string Message;  // empty: accepted
  };
  const std::string enfants = "<Courriers Emplacement=\"Courrier\"/><Base Emplacement=\"College\"/>";
  for (const Cas& c : std::initializer_list<Cas>{
           {"NumeroHebergement=\"H42\"", ""},
           {"IdentificateurBase=\"7\" NumeroHebergement=\"H43\"",
            "Le numéro saisi lors de la génération des fichiers  n'est pas compatible avec votre n° d'hébergement."},
           {"", "Le contenu du fichier est corrompu"}}) {
    auto flux = Archive(Descriptif(c.Attributs, enfants), {{"Courrier/a.doc", "lettre"}});
    const fs::path dest = Dossier / ("dest" + std::to_string(c.Message.size()));
    TExtracteurArchiveHebergement x(nullptr);
    x.SetDestinationLettreType(platform::DepuisChemin(dest));
    try {
      x.Extraire(flux, false);
      EXPECT_EQ(c.Message, "");
      EXPECT_EQ(Lire(dest / "Courrier" / "a.doc"), "lettre");
      EXPECT_EQ(x.FNombreExtraits, 1);
      EXPECT_EQ(x.NomBaseExtraite(), u"College.vlq");
    } catch (const core::EResultat& e) {
      EXPECT_EQ(U8(e.Message()), c.Message) << c.Attributs;
      EXPECT_EQ(x.FNombreExtraits, 0);
      EXPECT_FALSE(fs::exists(dest / "Courrier" / "a.doc"));
    }
  }
}

TEST_F(Archives, AnEmptyPlaceExtractsNothingAndIsNoRefusal) {
  auto flux = Archive(Descriptif("NumeroHebergement=\"H42\"", "<Base Emplacement=\"\"/><Courriers Emplacement=\"Courrier\"/>"),
                      {{"Courrier/a.doc", "lettre"}});
  TExtracteurArchiveHebergement x(nullptr);
  x.SetDestinationBase(platform::DepuisChemin(Dossier / "base"));
  x.SetDestinationLettreType(platform::DepuisChemin(Dossier / "dest"));
  x.Extraire(flux, false);
  EXPECT_EQ(Lire(Dossier / "dest" / "Courrier" / "a.doc"), "lettre");
  EXPECT_EQ(x.FNombreExtraits, 1);
}

TEST_F(Archives, WithoutABaseFileTheBasePlaceIsNotExtracted) {
  auto flux = Archive(Descriptif("NumeroHebergement=\"H42\"", "<Base Emplacement=\"College\"/>"),
                      {{"College.vlq", "base"}});
  TExtracteurArchiveHebergement x(nullptr);
  const fs::path courant = fs::current_path();
  fs::current_path(Dossier);
  x.Extraire(flux, false);
  fs::current_path(courant);
  EXPECT_FALSE(fs::exists(Dossier / "College.vlq"));
  EXPECT_EQ(x.FNombreExtraits, 0);
  auto flux2 = Archive(Descriptif("NumeroHebergement=\"H42\"", "<Base Emplacement=\"College\"/>"),
                       {{"College.vlq", "base"}, {"College/UTILISATEURS/u.util", "u"}, {"Collegiens.vlq", "non"}});
  TExtracteurArchiveHebergement y(nullptr);
  y.SetDestinationBase(platform::DepuisChemin(Dossier / "base"));
  y.Extraire(flux2, false);
  EXPECT_EQ(Lire(Dossier / "base" / "College.vlq"), "base");
  EXPECT_EQ(Lire(Dossier / "base" / "College" / "UTILISATEURS" / "u.util"), "u");
  EXPECT_FALSE(fs::exists(Dossier / "base" / "Collegiens.vlq"));
  EXPECT_EQ(y.FNombreExtraits, 2);
}

// Rewrites the inflated size of the first entry in its local header and in
// the central directory, as a lying archive would.
void AnnoncerTaille(std::vector<uint8_t>& AOctets, uint32_t ATaille) {
  auto ecrire = [&](size_t APosition) {
    for (int i = 0; i < 4; ++i) AOctets[APosition + i] = static_cast<uint8_t>(ATaille >> (8 * i));
  };
  const uint8_t local[4] = {0x50, 0x4b, 0x03, 0x04}, central[4] = {0x50, 0x4b, 0x01, 0x02};
  const auto l = std::search(AOctets.begin(), AOctets.end(), std::begin(local), std::end(local));
  const auto c = std::search(AOctets.begin(), AOctets.end(), std::begin(central), std::end(central));
  ASSERT_TRUE(l != AOctets.end() && c != AOctets.end());
  ecrire(static_cast<size_t>(l - AOctets.begin()) + 22);
  ecrire(static_cast<size_t>(c - AOctets.begin()) + 24);
}

TEST_F(Archives, HostileArchivesAreRefusedWithNothingWrittenOutside) {
  const std::string zeros(10 << 20, '\0');
  struct Cas {
    const char* Titre;
    std::string Enfants;
    std::vector<TEntreeEssai> Entrees;
    std::string Message;  // a substring of the refusal
    uint64_t MaxEntrees = 100000;
    uint32_t TailleAnnoncee = 0;  // when set, the headers announce this size for the first entry
  };
  const std::string courriers = "<Courriers Emplacement=\"Courrier\"/>";
  const std::vector<Cas> cas = {
      {"remontee", courriers, {{"..\\..\\x", "x"}}, "corrompu"},
      {"absolu", courriers, {{"/abs/x", "x"}}, "corrompu"},
      {"lecteur", courriers, {{"C:\\x", "x"}}, "corrompu"},
      {"lien", courriers, {{"Courrier/lien", "/etc/passwd", S_IFLNK | 0777}}, "corrompu"},
      {"emplacement", "<Courriers Emplacement=\"..\"/>", {{"Courrier/a.doc", "x"}}, "corrompu"},
      {"ratio", courriers, {{"Courrier/zeros.bin", zeros}}, "RATIOMAXCOMPRESSION (200)"},
      {"entrees", courriers, {{"Courrier/a", "1"}, {"Courrier/b", "2"}, {"Courrier/c", "3"}}, "NOMBREMAXENTREES (2)", 2},
      {"annonce", courriers, {{"Courrier/a.doc", std::string(100000, 'a')}}, "corrompu", 100000, 1000},
  };
  for (const Cas& c : cas) {
    const fs::path dest = Dossier / "dest" / c.Titre;
    auto flux = Archive(Descriptif("NumeroHebergement=\"H42\"", c.Enfants), c.Entrees);
    if (c.TailleAnnoncee) AnnoncerTaille(flux.Donnees(), c.TailleAnnoncee);
    TLimitesExtraction limites;
    limites.NombreMaxEntrees = c.MaxEntrees;
    TExtracteurArchiveHebergement x(nullptr, 0, limites);
    x.SetDestinationLettreType(platform::DepuisChemin(dest));
    try {
      x.Extraire(flux, false);
      ADD_FAILURE() << c.Titre;
    } catch (const core::EResultat& e) {
      EXPECT_NE(U8(e.Message()).find(c.Message), std::string::npos) << c.Titre << ": " << U8(e.Message());
    }
    EXPECT_EQ(x.FNombreExtraits, 0) << c.Titre;
    std::error_code ec;
    EXPECT_TRUE(!fs::exists(dest) || fs::is_empty(dest / "Courrier", ec) || !fs::exists(dest / "Courrier")) << c.Titre;
  }
  EXPECT_FALSE(fs::exists(Dossier / "x"));
  EXPECT_FALSE(fs::exists(Dossier / "dest" / "x"));
}

TEST_F(Archives, AFileBeneathTheDestinationIsNeverWrittenThroughALink) {
  const fs::path dest = Dossier / "dest";
  fs::create_directories(dest / "Courrier");
  Ecrire(Dossier / "cible.txt", "intact");
  fs::create_symlink(Dossier / "cible.txt", dest / "Courrier" / "a.doc");
  auto flux = Archive(Descriptif("NumeroHebergement=\"H42\"", "<Courriers Emplacement=\"Courrier\"/>"),
                      {{"Courrier/a.doc", "ecrase"}});
  TExtracteurArchiveHebergement x(nullptr);
  x.SetDestinationLettreType(platform::DepuisChemin(dest));
  x.Extraire(flux, false);
  EXPECT_EQ(Lire(Dossier / "cible.txt"), "intact");
  EXPECT_EQ(x.FNombreExtraits, 0);
}

TEST_F(Archives, AnArchiveBuiltHereExtractsBackUnderTheRoots) {
  const fs::path courriers = Dossier / "racines" / "COURRIER" / "Courrier";
  Ecrire(courriers / "sous" / "modele.doc", "modele");
  core::TMemoryStream flux = ArchiveAvecLettres();
  // The hosting extractor wants a hosting number: the check alone on a copy with one.
  TLimitesExtraction limites;
  class TExtracteurSansControle : public TExtracteurArchive {
   public:
    using TExtracteurArchive::TExtracteurArchive;
    void Ajouter(std::unique_ptr<TEmplacementAArchiver> P) { FListeEmplacements.push_back(std::move(P)); }

   protected:
    void VerifierDescriptif(const platform::NoeudXml&) override {}
  } x(limites);
  auto p = CreerEmplacementDossier(u"Courriers", 0);
  p->SetDestinationExtraction(platform::DepuisChemin(Dossier / "ailleurs"));
  x.Ajouter(std::move(p));
  x.Extraire(flux, false);
  EXPECT_EQ(Lire(Dossier / "ailleurs" / "Courrier" / "sous" / "modele.doc"), "modele");
  EXPECT_EQ(x.FNombreExtraits, 1);
}

}  // namespace
}  // namespace basefiles::archives_test

namespace basefiles::archives_test {
namespace {

TEST_F(Archives, TheYearChangeArchiveIsWrittenToItsFolderKeepingThePreviousOne) {
  try {
    FabriquerZipPreparationAnneeSuivante(nullptr, nullptr, false);
    ADD_FAILURE();
  } catch (const core::EResultat& e) {
    EXPECT_EQ(U8(e.Message()), "Configuration erronée");
  }
  const fs::path dossier = Dossier / "racines" / "PREPARATIONANNEESUIVANTE";
  fs::create_directories(dossier);
  FabriquerZipPreparationAnneeSuivante(nullptr, nullptr, false);
  const fs::path zip = dossier / "PreparationAS.zip";
  ASSERT_TRUE(fs::exists(zip));
  try {
    FabriquerZipPreparationAnneeSuivante(nullptr, nullptr, false);
    ADD_FAILURE();
  } catch (const services::product::TExceptionFichierExistant& e) {
    EXPECT_GT(e.FDateFichier, 40000.0);
  }
  platform::InstallerHorloge(std::make_unique<platform::HorlogeManuelle>(platform::EncoderDate(2027, 1, 1) +
                                                                        platform::EncoderHeure(2, 5, 0)));
  Ecrire(zip, "ancienne");
  FabriquerZipPreparationAnneeSuivante(nullptr, nullptr, true);
  platform::InstallerHorloge(nullptr);
  EXPECT_EQ(Lire(dossier / "SauvegardeAS" / "2027_01_01_02_05.zip"), "ancienne");
  EXPECT_TRUE(platform::ArchiveZipLecture::Ouvrir(zip));
}

}  // namespace
}  // namespace basefiles::archives_test

// Against a product base: the identifier checks with a base loaded, and the
// named photos of the year-change archive.
namespace basefiles::archives_test {
namespace {

using model::queries::TBaseXiVlq;

class ArchivesAvecBase : public Archives {
 protected:
  void SetUp() override {
    Archives::SetUp();
    ASSERT_NE(Base->ParametresPropriete(), nullptr);
    Base->ParametresPropriete()->SetIdentificateurBase(7);
  }
  std::unique_ptr<TBaseXiVlq> Base = TBaseXiVlq::Creer(0);
};

TEST_F(ArchivesAvecBase, TheIdentifierIsCheckedAgainstTheLoadedBase) {
  struct Cas {
    std::string Attributs;
    std::string Message;  // empty: accepted
  };
  const std::string ident = "Le contenu de l'archive ne correspond pas à la base courante";
  const std::string numero =
      "Le numéro saisi lors de la génération des fichiers  n'est pas compatible avec votre n° d'hébergement.";
  for (const Cas& c : std::initializer_list<Cas>{
           {"NumeroHebergement=\"H42\"", ""},
           {"IdentificateurBase=\"7\"", ""},
           {"IdentificateurBase=\"7\" NumeroHebergement=\"H42\"", ""},
           {"IdentificateurBase=\"8\"", ident},
           {"IdentificateurBase=\"8\" NumeroHebergement=\"H42\"", ident},
           {"IdentificateurBase=\"7\" NumeroHebergement=\"H43\"", numero},
           {"IdentificateurBase=\"sept\"", "'sept' n'est pas une valeur entière correcte"},
           {"", "Le contenu du fichier est corrompu"}}) {
    auto flux = Archive(Descriptif(c.Attributs, "<Courriers Emplacement=\"Courrier\"/>"), {{"Courrier/a.doc", "lettre"}});
    std::error_code ec;
    const fs::path dest = Dossier / "dest";
    fs::remove_all(dest, ec);
    TExtracteurArchiveHebergement x(Base.get());
    x.SetDestinationLettreType(platform::DepuisChemin(dest));
    std::string message;
    try {
      x.Extraire(flux, false);
    } catch (const core::EResultat& e) {
      message = U8(e.Message());
    }
    EXPECT_EQ(message, c.Message) << c.Attributs;
    EXPECT_EQ(x.FNombreExtraits, c.Message.empty() ? 1 : 0) << c.Attributs;
    EXPECT_EQ(fs::exists(dest / "Courrier" / "a.doc"), c.Message.empty()) << c.Attributs;
  }
  // Without a base loaded the identifier is not compared.
  auto flux = Archive(Descriptif("IdentificateurBase=\"8\"", "<Courriers Emplacement=\"Courrier\"/>"),
                      {{"Courrier/a.doc", "lettre"}});
  TExtracteurArchiveHebergement x(nullptr);
  x.SetDestinationLettreType(platform::DepuisChemin(Dossier / "sansbase"));
  EXPECT_NO_THROW(x.Extraire(flux, false));
  EXPECT_EQ(x.FNombreExtraits, 1);
}

// A JPEG of AOctets bytes exactly: the image's own bytes, then blanks past its end marker.
std::string JpegDeTaille(uint32_t ALargeur, uint32_t AHauteur, size_t AOctets) {
  std::string j = platform::EncoderJpeg(std::vector<uint8_t>(size_t{ALargeur} * AHauteur * 3, 90), ALargeur, AHauteur);
  EXPECT_LE(j.size(), AOctets);
  j.resize(AOctets, '\0');
  return j;
}

std::string Entree(const platform::ArchiveZipLecture& AZip, const std::string& ANom) {
  const auto d = AZip.Lire(ANom);
  return d ? std::string(d->begin(), d->end()) : std::string("<absente>");
}

TEST_F(ArchivesAvecBase, NamedPhotosAreStoredOrReducedByTheirSizeAndOnlyKindsWithPhotosAreListed) {
  model::queries::essai::TLieuPhotos lieu;
  Ecrire(Dossier / "base" / "College.vlq", "base");
  struct Cas {
    core::Cardinal Ident;
    uint32_t Largeur, Hauteur;
    size_t Octets;  // 0: no photo
    bool Inchangee;  // stored from disk as it is
  };
  const std::vector<Cas> cas = {
      {101, 100, 100, 40960, true},   // at the limit: from disk
      {102, 100, 100, 40961, false},  // one byte over: reduced even though it fits 300 x 233
      {103, 600, 800, 0, true},       // large but small in bytes: kept, dimensions and all
      {104, 0, 0, 0, true},           // no photo
  };
  std::map<core::Cardinal, std::string> photos;
  for (const Cas& c : cas) {
    model::queries::essai::EleveDIdent(*Base, c.Ident);
    if (!c.Largeur) continue;
    const std::string j = c.Octets ? JpegDeTaille(c.Largeur, c.Hauteur, c.Octets)
                                   : platform::EncoderJpeg(std::vector<uint8_t>(size_t{c.Largeur} * c.Hauteur * 3, 60),
                                                           c.Largeur, c.Hauteur);
    ASSERT_LE(c.Octets ? j.size() : 0u, 40961u);
    if (!c.Octets) ASSERT_LE(j.size(), 40960u);
    lieu.Deposer(lieu.Fichier("Eleve", c.Ident), j);
    photos[c.Ident] = j;
  }
  core::TMemoryStream flux;
  TConstructeurArchivePreparationAnneeSuivante constructeur(Base.get(), nullptr, NomBase(), 0);
  constructeur.LancerConstruction(flux);
  auto zip = platform::ArchiveZipLecture::OuvrirMemoire(flux.Octets(), static_cast<size_t>(flux.GetSize()));
  ASSERT_TRUE(zip);
  std::vector<std::string> entreesPhotos;
  for (const auto& e : zip->Entrees())
    if (e.starts_with("0/")) entreesPhotos.push_back(e);
  std::sort(entreesPhotos.begin(), entreesPhotos.end());
  EXPECT_EQ(entreesPhotos, (std::vector<std::string>{"0/Eleve/eleve101..jpg", "0/Eleve/eleve102..jpg",
                                                     "0/Eleve/eleve103..jpg"}));
  for (const Cas& c : cas) {
    if (!c.Largeur) continue;
    const std::string nom = "0/Eleve/eleve" + std::to_string(c.Ident) + "..jpg";
    const std::string stockee = Entree(*zip, nom);
    EXPECT_EQ(stockee == photos[c.Ident], c.Inchangee) << nom;
    EXPECT_LE(stockee.size(), 40960u) << nom;
    platform::TDimensionsJpeg dim;
    EXPECT_EQ(platform::VerifierJpeg(stockee, &dim), "") << nom;
    EXPECT_EQ(std::make_pair(dim.Largeur, dim.Hauteur), std::make_pair(c.Largeur, c.Hauteur)) << nom;
  }
  platform::DocumentXml d;
  ASSERT_TRUE(d.ChargerUtf8(Entree(*zip, "ContenuArchive.xml")).Ok);
  const platform::NoeudXml p = d.Racine().Enfant(u"Photos");
  ASSERT_TRUE(p);
  EXPECT_EQ(p.AttributOu(u"Delimiteur", u""), u".");
  ASSERT_TRUE(p.Enfant(u"Eleve"));
  EXPECT_EQ(p.Enfant(u"Eleve").AttributOu(u"Emplacement", u""), u"0\\Eleve");
  EXPECT_EQ(p.Enfant(u"Eleve").AttributOu(u"Nomenclature", u""), u"Nom;Prenom");
  EXPECT_FALSE(p.Enfant(u"Professeur"));
  EXPECT_FALSE(p.Enfant(u"Personnel"));

  // Without any photo left, no "Photos" element at all.
  fs::remove_all(lieu.Racine / "0");
  core::TMemoryStream sans;
  TConstructeurArchivePreparationAnneeSuivante c2(Base.get(), nullptr, NomBase(), 0);
  c2.LancerConstruction(sans);
  auto zip2 = platform::ArchiveZipLecture::OuvrirMemoire(sans.Octets(), static_cast<size_t>(sans.GetSize()));
  ASSERT_TRUE(zip2);
  platform::DocumentXml d2;
  ASSERT_TRUE(d2.ChargerUtf8(Entree(*zip2, "ContenuArchive.xml")).Ok);
  EXPECT_TRUE(d2.Racine());
  EXPECT_FALSE(d2.Racine().Enfant(u"Photos"));
  EXPECT_EQ(d2.Racine().Enfant(u"Base").AttributOu(u"Identificateur", u""), u"7");
}

}  // namespace
}  // namespace basefiles::archives_test

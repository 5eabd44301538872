#include "platform/RessourcesPe.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/PdfEssai_test.h"
#include "platform/PeEssai_test.h"

namespace platform {
namespace {

using essai::ConstruirePeEssai;
using essai::LireRessourceEssai;
using essai::TOptionsPeEssai;

const std::string kConfiguration = "\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n<Configuration/>\r\n";

std::string Lire(const std::filesystem::path& AFichier) {
  std::ifstream f(AFichier, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void Ecrire(const std::filesystem::path& AFichier, const std::string& AOctets) {
  std::ofstream(AFichier, std::ios::binary) << AOctets;
}

std::vector<essai::TRessourceEssai> RessourcesExistantes() {
  return {{u"AVI", u"ANIMATION", 0x40C, "RIFF-anim"},
          {uint16_t{10}, u"PGMINSTPARAMETREE", 0, std::string("\0\1\2\3", 4)},
          {uint16_t{16}, uint16_t{1}, 0x409, "VS_VERSION_INFO"}};
}

// Every layout: the configuration reads back, the other resources, the code
// and the data after the sections are kept, and a second stamp replaces it.
TEST(RessourcesPe, StampedConfigurationReadsBackAndEverythingElseIsKept) {
  struct Cas {
    const char* Nom;
    TOptionsPeEssai Options;
  };
  const auto options = [](bool APe32Plus, bool ARessources, bool AApres, std::string ASuite, bool ASigne) {
    TOptionsPeEssai o;
    o.Pe32Plus = APe32Plus;
    if (ARessources) o.Ressources = RessourcesExistantes();
    o.SectionApresRessources = AApres;
    o.Suite = std::move(ASuite);
    o.CertificatDansSuite = o.AvecSommeControle = ASigne;
    return o;
  };
  const Cas cas[] = {
      {"no resources", options(true, false, false, "", false)},
      {"resources last", options(true, true, false, "", false)},
      {"PE32 resources last", options(false, true, false, "", false)},
      {"a section after the resources", options(true, true, true, "", false)},
      {"signed, with a checksum", options(true, true, false, "CERTIFICAT-0123456789", true)},
      {"no resources, data after the sections", options(true, false, false, "charge utile", false)},
  };
  essai::TDossierEssai dossier;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    const std::string avant = ConstruirePeEssai(c.Options);
    ASSERT_FALSE(LireRessourceEssai(avant, uint16_t{10}, u"CONFIGURATION", 0));
    const auto fichier = dossier.Chemin() / "InstParametree.exe";
    Ecrire(fichier, avant);
    for (const std::string& configuration : {kConfiguration, std::string("seconde")}) {
      TMiseAJourRessourcesPe maj;
      ASSERT_TRUE(maj.Ouvrir(fichier)) << maj.Erreur();
      maj.Ajouter(kTypeRessourceRcData, u"CONFIGURATION", kLangueNeutre, configuration);
      ASSERT_TRUE(maj.Valider()) << maj.Erreur();
      const std::string apres = Lire(fichier);
      EXPECT_EQ(LireRessourceEssai(apres, uint16_t{10}, u"CONFIGURATION", 0), configuration);
      for (const auto& r : c.Options.Ressources)
        EXPECT_EQ(LireRessourceEssai(apres, r.Type, r.Nom, r.Langue), r.Octets);
      EXPECT_FALSE(LireRessourceEssai(apres, uint16_t{10}, u"CONFIGURATION", 0x40C)) << "the neutral language only";
      const auto code = essai::PositionEssai(apres, 0x1000);
      ASSERT_TRUE(code);
      EXPECT_EQ(apres.substr(*code, 20), avant.substr(0x400, 20));
      if (!c.Options.Suite.empty()) {
        EXPECT_TRUE(apres.ends_with(c.Options.Suite));
        if (c.Options.CertificatDansSuite) {
          const size_t repertoires = essai::pe_detail::L32(apres, 0x3C) + 24 + 112;
          EXPECT_EQ(essai::pe_detail::L32(apres, repertoires + 32), apres.size() - c.Options.Suite.size());
        }
      }
      // The image size covers the last section, on the section alignment.
      const size_t pe = essai::pe_detail::L32(apres, 0x3C), optionnel = pe + 24;
      const size_t sections = essai::pe_detail::L16(apres, pe + 6);
      const size_t derniere = optionnel + essai::pe_detail::L16(apres, pe + 20) + 40 * (sections - 1);
      const uint32_t tailleImage = essai::pe_detail::L32(apres, optionnel + 56);
      EXPECT_EQ(tailleImage % 0x1000, 0u);
      EXPECT_GE(tailleImage, essai::pe_detail::L32(apres, derniere + 12) + essai::pe_detail::L32(apres, derniere + 8));
      if (c.Options.AvecSommeControle) {
        EXPECT_NE(essai::pe_detail::L32(apres, optionnel + 64), 1u) << "recomputed";
      }
    }
  }
}

TEST(RessourcesPe, FileThatIsNoWindowsProgramIsRefusedAndLeftAsItIs) {
  TOptionsPeEssai options;
  options.Ressources = RessourcesExistantes();
  const std::string coupe = ConstruirePeEssai(options);
  std::string arbreFaux = coupe;
  const auto racine = essai::PositionEssai(arbreFaux, 0x2000);
  ASSERT_TRUE(racine);
  essai::pe_detail::E32(arbreFaux, *racine + 20, 0x80FFFFF0u);  // a sub-directory beyond the section
  const std::pair<const char*, std::string> cas[] = {
      {"text", "ceci n'est pas un programme"},
      {"MZ only", "MZ" + std::string(100, '\0')},
      {"section table cut short", coupe.substr(0, 0x80 + 24 + 240 + 10)},
      {"resource tree out of its section", arbreFaux},
  };
  essai::TDossierEssai dossier;
  for (const auto& [nom, octets] : cas) {
    SCOPED_TRACE(nom);
    const auto fichier = dossier.Chemin() / "f.exe";
    Ecrire(fichier, octets);
    TMiseAJourRessourcesPe maj;
    EXPECT_FALSE(maj.Ouvrir(fichier));
    EXPECT_FALSE(maj.Erreur().empty());
    maj.Ajouter(kTypeRessourceRcData, u"CONFIGURATION", kLangueNeutre, kConfiguration);
    EXPECT_FALSE(maj.Valider());
    EXPECT_EQ(Lire(fichier), octets);
  }
  TMiseAJourRessourcesPe absent;
  EXPECT_FALSE(absent.Ouvrir(dossier.Chemin() / "absent.exe"));
}

}  // namespace
}  // namespace platform

#include "basefiles/VlqFormattersBrisquet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "basefiles/EssaiBaseBrisquet_test.h"
#include "objectdb/OrdresReseau.h"
#include "platform/Fichiers.h"
#include "platform/Guid.h"
#include "platform/Texte.h"

namespace basefiles::vlq_formatters_brisquet_test {
namespace VlqFormattersBrisquet_test {

// An old teacher file: 0xFFFF, two bytes, the header's words, then a
// parameter block of zeros.
std::vector<uint8_t> FichierAncien(std::array<core::Word, 5> AMots, size_t ATaille = 400) {
  std::vector<uint8_t> r(ATaille, 0);
  r[0] = r[1] = 0xFF;
  for (size_t i = 0; i < AMots.size() && 5 + 2 * i < ATaille; ++i) {
    r[4 + 2 * i] = static_cast<uint8_t>(AMots[i]);
    r[5 + 2 * i] = static_cast<uint8_t>(AMots[i] >> 8);
  }
  return r;
}

std::unique_ptr<core::TBinaryFormatter, core::TLibereur> Sur(const std::vector<uint8_t>& AOctets) {
  return essai::Flux(AOctets);
}

TEST(OldTeacherFile, RecognisedByItsWordAndItsHeaderWordsOnly) {
  struct Cas {
    const char* Nom;
    std::vector<uint8_t> Octets;
    bool Reconnu;
  };
  auto autreMot = FichierAncien({10, 0, 5, 3, 1});
  autreMot[0] = 0xFE;
  for (const Cas& c : {Cas{"10.0.5.3", FichierAncien({10, 0, 5, 3, 1}), true},
                       Cas{"8.0.99.99", FichierAncien({8, 0, 99, 99, 7}), true},
                       Cas{"fifth word 0: the product's old backup", FichierAncien({10, 0, 5, 3, 0}), false},
                       Cas{"version 11", FichierAncien({11, 0, 5, 3, 1}), false},
                       Cas{"sub-version 1", FichierAncien({10, 1, 5, 3, 1}), false},
                       Cas{"release 100", FichierAncien({10, 0, 100, 3, 1}), false},
                       Cas{"sub-release 100", FichierAncien({10, 0, 5, 100, 1}), false},
                       Cas{"another first word", autreMot, false},
                       Cas{"header cut short", FichierAncien({10, 0, 5, 3, 1}, 12), false}}) {
    SCOPED_TRACE(c.Nom);
    auto f = Sur(c.Octets);
    const core::Word mot = static_cast<core::Word>(c.Octets[0] | (c.Octets[1] << 8));
    f->GetStream()->SetPosition(3);
    EXPECT_EQ(TVlqFormatterBrisquetAncien::EstConcerneEnLecture(mot, u".vlq", f.get()), c.Reconnu);
    EXPECT_EQ(f->GetStream()->Position(), 3) << "the position is kept";
  }
  EXPECT_FALSE(TVlqFormatterBrisquetAncien::EstConcerneEnLecture(0xFFFF, u".vlq", nullptr));
}

class OldTeacherFileRead : public ::testing::Test {
 protected:
  void TearDown() override {
    if (!FDossier.empty()) std::filesystem::remove_all(FDossier);
  }
  String Ecrire(const std::vector<uint8_t>& AOctets) {
    FDossier = std::filesystem::temp_directory_path() / ("brisquet-ancien-" + platform::Guid::Nouveau().EnTexte());
    std::filesystem::create_directories(FDossier);
    const auto p = FDossier / "Ancien.vlq";
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(AOctets.data()),
                                              static_cast<std::streamsize>(AOctets.size()));
    return platform::DepuisChemin(p);
  }
  std::filesystem::path FDossier;
};

TEST_F(OldTeacherFileRead, FromAFileOrAStreamItIsRefusedNamingItsVersionAndNothingIsLoaded) {
  const std::vector<uint8_t> octets = FichierAncien({10, 0, 5, 3, 1});
  const String nom = Ecrire(octets);
  const auto lecture = [&](bool AFichier) {
    auto b = essai::BaseBrisquet();
    String message;
    try {
      if (AFichier) {
        core::IgnorerResultat(b->Net->LireBaseDepuisFichiers(nom), u"it raises");
      } else {
        std::vector<uint8_t> bloc;
        const auto n = static_cast<uint32_t>(octets.size());
        for (int i = 0; i < 4; ++i) bloc.push_back(static_cast<uint8_t>(n >> (8 * i)));
        bloc.insert(bloc.end(), octets.begin(), octets.end());
        auto f = essai::Flux(bloc);
        core::IgnorerResultat(b->Net->LireBaseDepuisStream(f.get()), u"it raises");
      }
      ADD_FAILURE() << "read";
    } catch (core::EResultat& e) {
      message = e.Message();
      if (e.GetResultat())
        for (const auto& d : e.GetResultat()->Descendants()) message += u"\n" + d->GetMessage();
    }
    EXPECT_FALSE(b->Net->GetEstChargee());
    EXPECT_EQ(b->Xi->XiClasse()->NombreArticles(), 0u);
    return message;
  };
  for (const bool fichier : {true, false}) {
    SCOPED_TRACE(fichier ? "from the file" : "from a stream");
    const String message = lecture(fichier);
    EXPECT_NE(message.find(u"Base Brisquet de la version 10.0.5.3 : format ancien non pris en charge"), String::npos)
        << platform::U8(message);
  }
}

TEST(OldTeacherFile, ItsVersionIsTheFourHeaderWordsAndAHeaderCutShortHasNone) {
  auto f = Sur(FichierAncien({9, 0, 12, 4, 2}));
  auto lecteur = objectdb::ClasseNetFormatter<TVlqFormatterBrisquetAncien>()->CreerDepuisStream(f.get());
  core::TypeVersion v;
  objectdb::TypeProduitQuorvel p{};
  EXPECT_EQ(lecteur->InfosVersionFichier(v, p), objectdb::TypeInfosVersionFichier::ivLues);
  EXPECT_EQ(v.VersChaine(4), u"9.0.12.4");
  EXPECT_EQ(p, objectdb::TypeProduitQuorvel::Tzq_VELMARE);
  auto court = Sur(FichierAncien({9, 0, 12, 4, 2}, 9));
  auto lecteurCourt = objectdb::ClasseNetFormatter<TVlqFormatterBrisquetAncien>()->CreerDepuisStream(court.get());
  v = core::TypeVersion(1, 2, 3, 4);
  EXPECT_EQ(lecteurCourt->InfosVersionFichier(v, p), objectdb::TypeInfosVersionFichier::ivFormatInconnu);
  EXPECT_EQ(v.VersChaine(4), u"0.0.0.0");
}

TEST(TeacherFileList, WritesTheCurrentFileAndReadsTheOldOneFirst) {
  auto liste = ListeNetFormatterClassBrisquet();
  EXPECT_EQ(liste->GetNetFormatterEcriture(), objectdb::ClasseNetFormatter<TVlqFormatterBrisquetMonoFichier>());
  auto* l = dynamic_cast<TListeNetFormatterClassBrisquet*>(liste.Get());
  ASSERT_NE(l, nullptr);
  auto ancien = Sur(FichierAncien({10, 0, 5, 3, 1}));
  EXPECT_EQ(l->ChoisirClasseLecture(ancien.get(), u".vlq"), objectdb::ClasseNetFormatter<TVlqFormatterBrisquetAncien>());
  std::vector<uint8_t> actuel(300, 0);
  actuel[0] = 0x46;
  actuel[1] = 0x0B;
  auto courant = Sur(actuel);
  EXPECT_EQ(l->ChoisirClasseLecture(courant.get(), u".vlq"),
            objectdb::ClasseNetFormatter<TVlqFormatterBrisquetMonoFichier>());
  actuel[0] = 0x50;
  auto ecole = Sur(actuel);
  EXPECT_EQ(l->ChoisirClasseLecture(ecole.get(), u".vlq"), nullptr) << "the school's file is not the edition's";
}

}  // namespace VlqFormattersBrisquet_test
}  // namespace basefiles::vlq_formatters_brisquet_test

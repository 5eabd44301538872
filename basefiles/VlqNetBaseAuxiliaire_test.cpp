// The base an import opens beside the school: a school base file loaded into
// it is opened for reading only (a school base opens the same file for
// reading and writing) and is left as it was.
#include "basefiles/VlqNetBaseAuxiliaire.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "basefiles/EssaiBasefiles_test.h"
#include "core/EssaiResultat_test.h"
#include "platform/Fichiers.h"
#include "platform/Texte.h"

namespace basefiles::vlqnetbaseauxiliaire_test {
namespace {

namespace fs = std::filesystem;

std::string Contenu(const fs::path& AFichier) {
  std::ifstream f(AFichier, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

TEST(VlqNetBaseAuxiliaire, ASchoolFileIsOpenedForReadingOnlyAndLeftAsItWas) {
  const fs::path dossier = fs::temp_directory_path() / ("auxiliaire_" + std::to_string(::getpid()));
  fs::remove_all(dossier);
  fs::create_directories(dossier);
  const String nom = platform::DepuisChemin(dossier / "ecole.vlq");
  {
    auto ecole = essai::BaseClientServeur(0);
    ASSERT_FALSE(ecole->Net->CreerBaseMemoire(false));
    ASSERT_FALSE(ecole->Net->CreerFichiersBase(nom));
    ecole->Net->FermerBase();
  }
  const std::string avant = Contenu(dossier / "ecole.vlq");
  ASSERT_FALSE(avant.empty());

  struct Cas {
    bool Auxiliaire;
    objectdb::TypeModeOuvertureFichier Mode;
  };
  for (const Cas c : {Cas{true, objectdb::TypeModeOuvertureFichier::GOF_LectureSeule},
                      Cas{false, objectdb::TypeModeOuvertureFichier::GOF_LectureEcriture}}) {
    SCOPED_TRACE(c.Auxiliaire ? "auxiliaire" : "école");
    auto xi = model::queries::TBaseXiVlq::Creer(3);
    std::unique_ptr<TNetBaseClientServeurVLQ, core::TLibereur> base;
    if (c.Auxiliaire)
      base.reset(core::Creer<TVlqNetBaseAuxiliaire>(3, &CreerControleBaseAvecParametresVlq, essai::fe::ListeFormatsVlq(false),
                                                    nullptr, nullptr, xi.get())
                     .release());
    else {
      base.reset(core::Creer<TNetBaseClientServeurVLQ>(&CreerControleBaseAvecParametresVlq, essai::fe::ListeFormatsVlq(false), 3)
                     .release());
      base->AttacherBaseXi(xi.get());
    }
    ASSERT_TRUE(core::essai::SansErreur(base->LireBaseDepuisFichiers(nom)));
    EXPECT_EQ(base->GetModeOuvertureFichier(), c.Mode);
    base->FermerBase();
    base->SetBaseXi(nullptr);
  }
  EXPECT_EQ(Contenu(dossier / "ecole.vlq"), avant);
  fs::remove_all(dossier);
}

}  // namespace
}  // namespace basefiles::vlqnetbaseauxiliaire_test

// The photo services through the web server's link: the database server's
// descriptions of both are accepted, and an array of numbers whose table a
// genre chooses reaches the server as the rows of that genre's table.
// (FiltrerTableauRessourceAvecPhoto stays local: its array of Booleans has
// no wire form in this program.)
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/FluxSerialisable.h"
#include "model/contracts/Contrats.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Type_GenreRessourcePhoto.h"
#include "model/shared/TableQdr_Professeur.h"
#include "platform/JpegEssai_test.h"
#include "tests/route/RouteEnProcessus.h"

namespace tests::route::route_photos_test {
namespace {

namespace mc = model::contracts;
using core::Cardinal;
using G = mc::TypeGenreRessourcePhoto;
using model::queries::TypeGenreRessourcePhoto;

constexpr G kEleve = G(TypeGenreRessourcePhoto::PHOTO_Eleve);
constexpr G kProfesseur = G(TypeGenreRessourcePhoto::PHOTO_Professeur);

class RoutePhotos : public TRouteEnProcessus {
 protected:
  RoutePhotos() : TRouteEnProcessus("/tmp/route-photos-XXXXXX") {}

  // The first real teachers of the web server's base, by its own numbers.
  std::vector<Cardinal> Professeurs(size_t ANombre) const {
    std::vector<Cardinal> r;
    auto* t = XiWeb()->XiProfesseur();
    for (Cardinal n : t->NumerosArticles()) {
      if (n == t->NumeroArticleVide()) continue;
      r.push_back(n);
      if (r.size() == ANombre) break;
    }
    return r;
  }
  // The server's photo file of the teacher of web number ANumero.
  bool PhotoSurServeur(Cardinal ANumero) const {
    const Cardinal ident = XiWeb()->XiProfesseur()->Get(ANumero).Ident;
    for (const auto& f : std::filesystem::recursive_directory_iterator(FDossier / "serveur" / "Photos"))
      if (f.path().filename() == std::to_string(ident) + ".jpg" &&
          f.path().parent_path().filename() == "Professeur")
        return true;
    return false;
  }
};

TEST_F(RoutePhotos, BothServicesAreAcceptedAndTheirArraysOfNumbersNameTheRowsOfTheGenre) {
  EXPECT_EQ(FBanc->Trace().find("proxy refus"), std::string::npos) << FBanc->Trace();
  auto* liste = XiWeb()->ListeProxies();
  ASSERT_NE(liste, &FBanc->Serveur().ServicesBase()) << "the web server's own list";
  const auto ecriture = mc::Acceder<mc::IServicePhotos>(*liste);
  const auto lecture = mc::Acceder<mc::IServicePhotosServeur>(*liste);
  ASSERT_TRUE(ecriture);
  ASSERT_TRUE(lecture);

  const std::vector<Cardinal> profs = Professeurs(3);
  ASSERT_EQ(profs.size(), 3u);
  for (Cardinal p : {profs[0], profs[2]}) {
    auto f = core::Creer<core::TFluxSerialisable>();
    const std::string image = platform::essai::JpegEssai(8, 8, p);
    f->Write(image.data(), static_cast<int64_t>(image.size()));
    f->SetPosition(0);
    ASSERT_NO_THROW(ecriture->EcrirePhoto(kProfesseur, p, f.get()));
  }
  ASSERT_TRUE(PhotoSurServeur(profs[0]));
  ASSERT_FALSE(PhotoSurServeur(profs[1]));
  ASSERT_TRUE(PhotoSurServeur(profs[2]));
  core::TPossede<core::TFluxSerialisable> lue;
  ASSERT_NO_THROW(lecture->LirePhoto(kProfesseur, profs[2], lue));
  ASSERT_TRUE(lue);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(lue->Octets()), static_cast<size_t>(lue->GetSize())),
            platform::essai::JpegEssai(8, 8, profs[2]));

  // The same numbers as students name other rows: no teacher loses his photo.
  ASSERT_NO_THROW(ecriture->SupprimerPhotosTableauRessourcePhoto(kEleve, {profs[0], profs[2]}));
  EXPECT_TRUE(PhotoSurServeur(profs[0]));
  EXPECT_TRUE(PhotoSurServeur(profs[2]));
  // As teachers, the rows of the array lose theirs, and they alone.
  ASSERT_NO_THROW(ecriture->SupprimerPhotosTableauRessourcePhoto(kProfesseur, {profs[1], profs[0]}));
  EXPECT_FALSE(PhotoSurServeur(profs[0]));
  EXPECT_TRUE(PhotoSurServeur(profs[2]));
  ASSERT_NO_THROW(ecriture->SupprimerPhotosTableauRessourcePhoto(kProfesseur, {}));
  EXPECT_TRUE(PhotoSurServeur(profs[2]));
}

}  // namespace
}  // namespace tests::route::route_photos_test

#include "basefiles/GestionnaireFichiersPubliesRozozUva.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "app/ConfigurationFichierExterne.h"
#include "basefiles/EssaiBasefiles_test.h"
#include "core/CryptageInternet.h"
#include "model/shared/ConfigurationServiceFichierExterne.h"
#include "model/shared/TableQdr_FichierExterne.h"
#include "objectdb/LigneNeuve.h"
#include "platform/Fichiers.h"
#include "platform/Texte.h"

namespace basefiles::gestionnaire_fichiers_publies_rozoz_uva_test {
namespace {

namespace fs = std::filesystem;
namespace ms = model::shared;
using I = ms::IConfigurationServiceFichierExterne;

// The school's documents and the category pictures are published, the
// attached documents are kept but not published.
class TConfigurationPublication : public ms::TConfigurationFichierExterne, public I {
 public:
  explicit TConfigurationPublication(fs::path ARacine) : FRacine(std::move(ARacine)) {}
  String GetRepertoireRacinePourGenre(Cardinal AGenre) const override {
    return platform::DepuisChemin(FRacine / ("k" + std::to_string(AGenre)));
  }
  std::vector<TGenre> GenresFichierExterne() const override {
    return {{app::kGenreDocumentJoint, unsigned{kASynchroniser}},
            {app::kGenreInternetCategorie, unsigned{kASynchroniser | kAPublier}},
            {app::kGenreDocJointEtablissement, unsigned{kASynchroniser | kAPublier}}};
  }
  String GetRacineRepertoireTransaction() const override { return {}; }

 private:
  fs::path FRacine;
};

class FichiersPublies : public ::testing::Test {
 protected:
  FichiersPublies() {
    static std::atomic<int> n{0};
    Racine = fs::temp_directory_path() / ("publies_" + std::to_string(::getpid()) + "_" + std::to_string(n++));
    Base = essai::BaseServeurHttp();
    TGestionnaireFichiersPubliesRozozUva::Installer(Gestionnaire);
  }
  ~FichiersPublies() override {
    TGestionnaireFichiersPubliesRozozUva::Desinstaller();
    Base.reset();
    std::error_code ec;
    fs::remove_all(Racine, ec);
  }
  // Loads the school, then gives its table the configuration above.
  void Charger() {
    auto f = essai::Flux(essai::FluxEcole());
    ASSERT_FALSE(Base->Net->LireBaseDepuisStream(f.get()));
    Table().SetInstanciateurConfiguration(
        [r = Racine](const String&) { return std::make_unique<TConfigurationPublication>(r); });
    Table().ResetConfiguration(u"Ecole");
  }
  ms::TXiFichierExterne& Table() const { return *Base->Xi->XiFichierExterne(); }
  // A row of that content, its copy written beside it when AEcrire.
  Cardinal Ligne(Cardinal AGenre, const String& AChemin, const std::string& AContenu, bool AEcrire = true) {
    const Cardinal n = objectdb::CreerLigneNeuve(Table(), [&](ms::TypeFichierExterne& f) {
      f.Genre = AGenre;
      f.CheminRelatif = AChemin;
      f.Taille = static_cast<core::Int64>(AContenu.size());
      f.Checksum = core::TCryptageInternet::HashageMd5AnsiString(AContenu);
    });
    if (AEcrire) Ecrire(n, AContenu);
    return n;
  }
  void Ecrire(Cardinal ANumero, const std::string& AContenu) {
    const fs::path copie = *Table().CheminFichier(ANumero);
    fs::create_directories(copie.parent_path());
    std::ofstream(copie, std::ios::binary) << AContenu;
  }
  String Url(Cardinal ANumero) { return Gestionnaire->GetUrlFichierExterne(ANumero); }
  String Ident(Cardinal ANumero) const { return platform::U16(std::to_string(Table().Get(ANumero).Ident)); }

  fs::path Racine;
  std::unique_ptr<essai::TBaseEssai<TVlqNetBaseServeurHttp>> Base;
  std::shared_ptr<TGestionnaireFichiersPubliesRozozUva> Gestionnaire =
      std::make_shared<TGestionnaireFichiersPubliesRozozUva>();
};

TEST_F(FichiersPublies, ALoadPublishesEachPublishedKindsRowsUnderItsFolderAndACloseWithdrawsThem) {
  EXPECT_NO_THROW(Base->Net->FermerBase());  // never loaded: the stop is accepted
  EXPECT_FALSE(Gestionnaire->Synchronise());
  Charger();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Gestionnaire->Synchronise());
  const Cardinal plan = Ligne(app::kGenreDocJointEtablissement, u"Plan d'acces.pdf", "plan");
  const Cardinal image = Ligne(app::kGenreInternetCategorie, u"sous\\Sortie.PNG", "png");
  const Cardinal cours = Ligne(app::kGenreDocumentJoint, u"cours.pdf", "cours");
  EXPECT_EQ(Url(plan), u"DocJointEtablissement/" + Ident(plan) + u"/Plan d'acces.pdf");
  EXPECT_EQ(Url(image), u"InternetCategorie/" + Ident(image) + u"/Sortie.PNG");
  EXPECT_EQ(Url(cours), u"") << "a kind the configuration does not publish";
  EXPECT_EQ(Url(0), u"");
  EXPECT_EQ(Url(9999), u"");
  const auto infos = Gestionnaire->GetInfosPublicationFichierExterne(plan);
  ASSERT_TRUE(infos);
  EXPECT_EQ(infos->FNumero, plan);
  // A second load of the same base publishes again.
  Charger();
  if (HasFatalFailure()) return;
  EXPECT_TRUE(Gestionnaire->Synchronise());
  Base->Net->FermerBase();
  EXPECT_FALSE(Gestionnaire->Synchronise());
  EXPECT_EQ(Gestionnaire->GetUrlFichierExterne(1), u"");
  EXPECT_EQ(Gestionnaire->FichierDeChemin(u"/docjointetablissement/1/x.pdf"), 0u);
}

TEST_F(FichiersPublies, AnAddressFindsItsRowWhateverItsCaseAndOnlyTheWholeAddressDoes) {
  Charger();
  if (HasFatalFailure()) return;
  const Cardinal plan = Ligne(app::kGenreDocJointEtablissement, u"Plan.pdf", "plan");
  const Cardinal cours = Ligne(app::kGenreDocumentJoint, u"cours.pdf", "cours");
  const String id = Ident(plan);
  struct TCas {
    String Chemin;
    Cardinal Attendu;
  };
  const TCas cas[] = {
      {u"/DocJointEtablissement/" + id + u"/Plan.pdf", plan},
      {u"/docjointetablissement/" + id + u"/plan.pdf?Session=4", plan},
      {u"docjointetablissement/" + id + u"/plan.pdf", plan},
      {u"/docjointetablissement/" + id + u"/autre.pdf", 0},   // another name
      {u"/internetcategorie/" + id + u"/plan.pdf", 0},        // another kind's folder
      {u"/docjointetablissement/" + id + u"/plan.pdf/x", 0},  // longer
      {u"/docjointetablissement/+" + id + u"/plan.pdf", 0},   // not a plain number
      {u"/docjointetablissement/0/plan.pdf", 0},
      {u"/docjointetablissement/" + id, 0},
      {u"/docjoint/" + Ident(cours) + u"/cours.pdf", 0},  // not published
  };
  for (const auto& c : cas) EXPECT_EQ(Gestionnaire->FichierDeChemin(c.Chemin), c.Attendu) << platform::U8(c.Chemin);
}

TEST_F(FichiersPublies, OnlyACopyInStepWithItsRowIsReadAndItsBytesAreThoseChecked) {
  Charger();
  if (HasFatalFailure()) return;
  const Cardinal juste = Ligne(app::kGenreDocJointEtablissement, u"juste.txt", "contenu juste");
  const Cardinal absent = Ligne(app::kGenreDocJointEtablissement, u"absent.txt", "jamais copie", false);
  const Cardinal altere = Ligne(app::kGenreDocJointEtablissement, u"altere.txt", "version de la base");
  Ecrire(altere, "version du disque!");  // same size, another content
  const Cardinal court = Ligne(app::kGenreDocJointEtablissement, u"court.txt", "en cours de copie");
  Ecrire(court, "en cours");
  const auto lu = Gestionnaire->LireFichierPublie(juste);
  ASSERT_TRUE(lu);
  EXPECT_EQ(lu->Contenu, "contenu juste");
  EXPECT_EQ(lu->Chemin, *Table().CheminFichier(juste));
  for (const Cardinal n : {absent, altere, court}) EXPECT_FALSE(Gestionnaire->LireFichierPublie(n)) << n;
}

}  // namespace
}  // namespace basefiles::gestionnaire_fichiers_publies_rozoz_uva_test

// The users base as the server sends it: read whole into a base of the
// client factory, or refused whole.
#include "linkmanager/InstanciateurBaseUTI.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"
#include "formats/shared/NetBaseUtilisateurs.h"
#include "linkmanager/BaseUtilisateursLien.h"
#include "model/contracts/Contrats.h"
#include "platform/Texte.h"

namespace linkmanager::instanciateur_base_uti_test {
namespace {

using core::Cardinal;
using core::String;
namespace ms = model::shared;
namespace mc = model::contracts;

class BaseUtilisateursRecue : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Serveur.Prete);
    auto service = mc::GetServiceUtilisateur(*Serveur.Services);
    ASSERT_TRUE(service);
    ASSERT_FALSE(service->Creer(u"Accueil web", u"WEB", ms::TypeGenreUtilisateur::GU_Standard, Web));
    service->ModifierMotDePasse(Web, core::ChaineVersMotDePasseCrypte(u"S3cret"));
  }
  std::unique_ptr<TBaseUtilisateursRecue> Lire(const std::vector<uint8_t>& AOctets, String& AErreur) {
    core::TMemoryStream flux(AOctets);
    return LireBaseUtilisateursRecue(*Fabrique, flux, AErreur);
  }

  TBaseUtilisateursLien Serveur{ms::TypeModeBaseUtilisateur::modeSrv};
  core::TRef<TInstanciateurBaseUTIVLQClient> Fabrique = core::CreerRef<TInstanciateurBaseUTIVLQClient>();
  Cardinal Web = 0;
};

TEST_F(BaseUtilisateursRecue, TheServersBaseReadsBackWholeWithItsUsersAndBuiltInRows) {
  // Kept in its file, as the server keeps it.
  char dossier[] = "/tmp/uti-recue-XXXXXX";
  ASSERT_NE(::mkdtemp(dossier), nullptr);
  struct TNettoyer {
    const char* D;
    ~TNettoyer() {
      std::error_code ec;
      std::filesystem::remove_all(D, ec);
    }
  } nettoyer{dossier};
  ASSERT_FALSE(Serveur.Net.CreerFichiersBase(platform::U16(std::string(dossier) + "/utilisateurs.profils")));
  Serveur.Net.CreerNotifiantReseau(100, 50, 0);
  Serveur.Net.SetSauverModifications(true);
  mc::GetServiceUtilisateur(*Serveur.Services)->ModifierMotDePasse(Web, core::ChaineVersMotDePasseCrypte(u"S3cret"));
  std::vector<uint8_t> octets;
  ASSERT_TRUE(EcrireBaseUtilisateurs(Serveur.Net, octets));
  String erreur;
  const auto copie = Lire(octets, erreur);
  ASSERT_TRUE(copie) << platform::U8(erreur);
  ms::TBaseXiUtilisateurs& b = *copie->Xi();
  EXPECT_EQ(b.Mode(), ms::TypeModeBaseUtilisateur::modeCli);
  EXPECT_TRUE(b.XiProfilServeur()->FEstMonoProfil);
  ms::TXiUtilisateur& u = *b.XiUtilisateur();
  EXPECT_EQ(u.NombreArticles(), Serveur.Xi.XiUtilisateur()->NombreArticles());
  const Cardinal n = u.NumeroDeLogin(core::ChaineVersLoginCrypte(u"WEB"));
  ASSERT_NE(n, 0u);
  EXPECT_EQ(u.NumeroEnIdent(n), Serveur.Xi.XiUtilisateur()->NumeroEnIdent(Web));
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(u.Get(n).MotDePasse), u"S3CRET");
  EXPECT_EQ(u.NumeroEnIdent(u.FNumeroSuperviseur),
            Serveur.Xi.XiUtilisateur()->NumeroEnIdent(Serveur.Xi.XiUtilisateur()->FNumeroSuperviseur));
  EXPECT_EQ(b.XiAffectationUtilisateur()->NombreArticles(), Serveur.Xi.XiAffectationUtilisateur()->NombreArticles());
}

TEST_F(BaseUtilisateursRecue, ABaseThatDoesNotReadWholeOrLacksItsBuiltInRowsIsRefusedWithItsCause) {
  std::vector<uint8_t> entiere;
  ASSERT_TRUE(EcrireBaseUtilisateurs(Serveur.Net, entiere));
  ASSERT_GT(entiere.size(), 64u);
  // A users base with no row at all: none of its built-in rows.
  ms::TBaseXiUtilisateurs xiVide(0, ms::TypeModeBaseUtilisateur::modeSrv);
  formats::shared::TNetBaseUtilisateurs vide(0, &xiVide);
  vide.InitVersion(u"VELMARE");
  vide.DeclarerVersionLue(vide.GetProduitLu(), vide.GetVersionEcriture());
  ASSERT_FALSE(vide.CreerBaseMemoire(false));
  std::vector<uint8_t> sansLignes;
  ASSERT_TRUE(EcrireBaseUtilisateurs(vide, sansLignes));
  std::vector<uint8_t> signature = entiere;
  for (size_t i = 4; i < 12; ++i) signature[i] ^= 0x5A;
  const struct {
    const char* Cas;
    std::vector<uint8_t> Octets;
    bool SansLignesInitiales;
  } cas[] = {
      {"empty", {}, false},
      {"cut after its first bytes", std::vector<uint8_t>(entiere.begin(), entiere.begin() + 16), false},
      {"cut in the middle", std::vector<uint8_t>(entiere.begin(), entiere.begin() + entiere.size() / 2), false},
      {"cut before its last byte", std::vector<uint8_t>(entiere.begin(), entiere.end() - 1), false},
      {"header bytes altered", signature, false},
      {"no built-in rows", sansLignes, true},
  };
  for (const auto& c : cas) {
    String erreur;
    EXPECT_FALSE(Lire(c.Octets, erreur)) << c.Cas;
    EXPECT_FALSE(erreur.empty()) << c.Cas;
    EXPECT_EQ(erreur.starts_with(u"article initial absent"), c.SansLignesInitiales)
        << c.Cas << ": " << platform::U8(erreur);
    EXPECT_EQ(erreur.find(u"S3CRET"), String::npos) << c.Cas;
    EXPECT_EQ(erreur.find(u"WEB"), String::npos) << c.Cas;
  }
}

}  // namespace
}  // namespace linkmanager::instanciateur_base_uti_test

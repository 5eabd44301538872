// The news categories and their images, with a fake external-files service
// that keeps its rows in the base and can refuse.
#include "services/product/ServiceInternetCategorie.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/EssaiResultat_test.h"
#include "model/schoollife/TableVlq_InternetCategorie.h"
#include "model/shared/TableQdr_FichierExterne.h"
#include "platform/Fichiers.h"
#include "platform/Texte.h"
#include "serverlink/InvocationService.h"
#include "services/product/ServicesVlqEssai_test.h"

namespace services::product::essai::service_internet_categorie_test {
namespace {

using model::schoollife::TypeInternetCategorie;
using model::shared::TypeCompteRenduActionFichierExterne;
using ::testing::HasSubstr;

core::TPossede<core::TFluxSerialisable> Flux(const std::string& AOctets) {
  auto f = core::Creer<core::TFluxSerialisable>();
  f->Write(AOctets.data(), static_cast<int64_t>(AOctets.size()));
  f->SetPosition(0);
  return f;
}

// Rows of the external files made and removed in the base as the real
// service would; every call is noted; Refuser makes the next calls fail as
// a folder that cannot be created.
class TFauxFichierExterne : public core::TObjetInterfacable, public virtual model::contracts::IServiceFichierExterne {
 public:
  explicit TFauxFichierExterne(model::queries::TBaseXiVlq& ABase) : core::TObjetInterfacable(false), FBase(ABase) {}
  void CreerFichier(const String& ANom, Cardinal AGenre, core::TFluxSerialisable* AStream, Cardinal& ANumeroCree) override {
    Appels.push_back(u"CreerFichier " + ANom);
    // The row is written before the refusal: the caller's rollback undoes it.
    ANumeroCree = Ligne(AGenre, ANom, AStream ? AStream->GetSize() : 0);
    Refuser();
  }
  void ModifierFichier(Cardinal ANumero, core::TFluxSerialisable* AStream, bool AFichierPhysiqueSeulement) override {
    Appels.push_back(u"ModifierFichier " + Numero(ANumero) + (AFichierPhysiqueSeulement ? u" physique" : u""));
    Refuser();
    if (!FBase.XiFichierExterne()->Existe(ANumero))
      model::shared::TResultatFichierExterne::RaiseException(TypeCompteRenduActionFichierExterne::CRFEX_ArticleInexistant);
    auto r = FBase.XiFichierExterne()->Get(ANumero);
    r.Taille = AStream ? AStream->GetSize() : 0;
    FBase.XiFichierExterne()->ModifierCS(ANumero, r);
  }
  void SupprimerFichier(Cardinal ANumero, bool AAccepteAbsent) override {
    Appels.push_back(u"SupprimerFichier " + Numero(ANumero) + (AAccepteAbsent ? u" absent accepté" : u""));
    Refuser();
    FBase.XiFichierExterne()->DetruireCS(ANumero);
  }
  void SupprimerArticle(Cardinal ANumero) override {
    Appels.push_back(u"SupprimerArticle " + Numero(ANumero));
    Refuser();
    FBase.XiFichierExterne()->DetruireCS(ANumero);
  }
  void CreerEnregistrement(const String&, Cardinal, core::Int64, const String&, Cardinal&) override { NonAttendu(); }
  void CreerEnregistrementFichier(const String&, Cardinal, core::TFluxSerialisable*, Cardinal&) override { NonAttendu(); }
  void ModifierNomFichier(Cardinal, const String&) override { NonAttendu(); }
  bool ModifierEnregistrement(Cardinal, core::TFluxSerialisable*) override { NonAttendu(); }
  bool RenommerFichierPhysique(const String&, const String&, Cardinal) override { NonAttendu(); }
  void GestionFichierPhysiqueAbsent(Cardinal) override { NonAttendu(); }
  bool SupprimerFichierPhysique(Cardinal) override { NonAttendu(); }
  void SupprimerFichiersObsoletes() override { NonAttendu(); }
  void SupprimerRollBackInformations() override { NonAttendu(); }
  void RollBack() override { NonAttendu(); }

  Cardinal Ligne(Cardinal AGenre, const String& ANom, core::Int64 ATaille) {
    model::shared::TypeFichierExterne f;
    FBase.XiFichierExterne()->InitialiserArticle(f);
    f.Ident = FBase.XiFichierExterne()->GetIdentValide();
    f.Genre = AGenre;
    f.CheminRelatif = ANom;
    f.Taille = ATaille;
    return FBase.XiFichierExterne()->CreerCS(f);
  }

  std::vector<String> Appels;
  bool Refus = false;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<model::contracts::IServiceFichierExterne>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  void Refuser() const {
    if (Refus)
      model::shared::TResultatFichierExterne::RaiseException(
          TypeCompteRenduActionFichierExterne::CRFEX_ErreurCreationRepertoire);
  }
  static String Numero(Cardinal ANumero) { return core::FormaterMessage(u"%d", {core::Int64(ANumero)}); }
  model::queries::TBaseXiVlq& FBase;
};

class InternetCategories : public ::testing::Test {
 protected:
  void AvecFichiers() { C.Recenser<model::contracts::IServiceFichierExterne>(Fichiers.Get()); }
  Cardinal Categorie(const String& ANom, bool AParDefaut = false) {
    Cardinal n = 0;
    EXPECT_FALSE(I->Creer(ANom, true, false, AParDefaut, n));
    return n;
  }
  Cardinal AvecImage(const String& ANom) {
    const Cardinal n = Categorie(ANom);
    auto image = Flux("jpeg");
    EXPECT_FALSE(I->CreerImageCategorieNumero(n, image.get()));
    return n;
  }

  TCoteVlq C;
  TServiceInternetCategorie& S = C.Creer<TServiceInternetCategorie>();
  TRef<model::contracts::IServiceInternetCategorie> I =
      model::contracts::Acceder<model::contracts::IServiceInternetCategorie>(C.Liste);
  model::schoollife::TXiInternetCategorie& T = S.Table();
  model::shared::TXiFichierExterne& F = *C.Base->XiFichierExterne();
  TRef<TFauxFichierExterne> Fichiers = core::CreerRef<TFauxFichierExterne>(*C.Base);
};

TEST_F(InternetCategories, CreateCutsTheNameAndGivesTheDefaultNameToBuiltInOnesOnly) {
  const Cardinal utilisateur = Categorie(String(60, u'n'));
  EXPECT_EQ(T.Get(utilisateur).Nom.VersChaine(), String(50, u'n'));
  EXPECT_TRUE(T.Get(utilisateur).NomParDefaut.VersChaine().empty());
  EXPECT_TRUE(T.Get(utilisateur).AvecReponse);
  EXPECT_FALSE(T.Get(utilisateur).Publiee);
  const Cardinal integree = Categorie(u"Actualités", true);
  EXPECT_EQ(T.Get(integree).NomParDefaut.VersChaine(), u"Actualités");
  // Renaming keeps the default name; publishing touches nothing else.
  ASSERT_FALSE(I->ModifierNom(integree, u"Nouvelles"));
  ASSERT_FALSE(I->ModifierPubliee(integree, true));
  EXPECT_EQ(T.Get(integree).Nom.VersChaine(), u"Nouvelles");
  EXPECT_EQ(T.Get(integree).NomParDefaut.VersChaine(), u"Actualités");
  EXPECT_TRUE(T.Get(integree).Publiee);
  EXPECT_THROW(core::IgnorerResultat(I->ModifierNom(integree + 40, u"x"), u"it raises"),
               objectdb::EExceptionArticleInexistant);
}

TEST_F(InternetCategories, TheImageIsAKind6FileNamedByTheIdentAndAFailureLeavesTheCategory) {
  AvecFichiers();
  const Cardinal n = Categorie(u"Sorties");
  const Cardinal ident = T.Get(n).Ident;
  auto image = Flux("\xFF\xD8jpeg");
  ASSERT_FALSE(I->CreerImageCategorieNumero(n, image.get()));
  const Cardinal fichier = T.Get(n).NumeroFichierExterne;
  ASSERT_TRUE(F.Existe(fichier));
  EXPECT_EQ(F.Get(fichier).Genre, 6u);
  EXPECT_EQ(F.Get(fichier).CheminRelatif, core::FormaterMessage(u"%d.jpg", {core::Int64(ident)}));
  EXPECT_EQ(F.Get(fichier).Taille, 6);
  ASSERT_FALSE(I->ModifierImageCategorieNumero(n, Flux("png").get()));
  EXPECT_EQ(F.Get(fichier).Taille, 3);
  EXPECT_EQ(T.Get(n).NumeroFichierExterne, fichier);

  // The external-files service refuses: the category keeps what it had.
  const Cardinal autre = Categorie(u"Menus");
  Fichiers->Refus = true;
  EXPECT_THAT(Message([&] { core::IgnorerResultat(I->CreerImageCategorieNumero(autre, image.get()), u"it raises"); }),
              HasSubstr(platform::Utf16VersUtf8(model::shared::TResultatFichierExterne::MessageDe(
                  TypeCompteRenduActionFichierExterne::CRFEX_ErreurCreationRepertoire))));
  EXPECT_EQ(T.Get(autre).NumeroFichierExterne, 0u);
  EXPECT_THROW(core::IgnorerResultat(I->SupprimerImageCategorie(n, true), u"it raises"), std::exception);
  EXPECT_EQ(T.Get(n).NumeroFichierExterne, fichier);
  EXPECT_TRUE(F.Existe(fichier));
  EXPECT_EQ(F.NombreArticles(), 1);
}

TEST_F(InternetCategories, WithoutTheExternalFilesServiceAnImageCannotBeMadeAndTheCategoryStaysBare) {
  const Cardinal n = Categorie(u"Sorties");
  EXPECT_THAT(
      Message([&] { core::IgnorerResultat(I->CreerImageCategorieNumero(n, Flux("jpeg").get()), u"it raises"); }),
      HasSubstr("Service non recensé"));
  EXPECT_EQ(T.Get(n).NumeroFichierExterne, 0u);
  EXPECT_EQ(F.NombreArticles(), 0);
}

TEST_F(InternetCategories, RemovingAnImageDropsTheRowAndTheFileOrTheRowOnly) {
  AvecFichiers();
  const Cardinal avecFichier = AvecImage(u"A"), sansFichier = AvecImage(u"B");
  const Cardinal imageA = T.Get(avecFichier).NumeroFichierExterne, imageB = T.Get(sansFichier).NumeroFichierExterne;
  Fichiers->Appels.clear();
  ASSERT_FALSE(I->SupprimerImageCategorie(avecFichier, true));
  ASSERT_FALSE(I->SupprimerImageCategorie(sansFichier, false));
  EXPECT_EQ(Fichiers->Appels, (std::vector<String>{u"SupprimerFichier " + core::FormaterMessage(u"%d", {core::Int64(imageA)}) +
                                                       u" absent accepté",
                                                   u"SupprimerArticle " + core::FormaterMessage(u"%d", {core::Int64(imageB)})}));
  EXPECT_EQ(T.Get(avecFichier).NumeroFichierExterne, 0u);
  EXPECT_EQ(T.Get(sansFichier).NumeroFichierExterne, 0u);
  EXPECT_EQ(F.NombreArticles(), 0);
}

TEST_F(InternetCategories, RemovingTheImageOfACategoryWithoutOneOrOfNoneChangesNothing) {
  AvecFichiers();
  const Cardinal n = Categorie(u"Sorties");
  const TypeInternetCategorie avant = T.Get(n);
  EXPECT_FALSE(I->SupprimerImageCategorie(n, true));
  EXPECT_FALSE(I->SupprimerImageCategorie(n + 30, true));
  EXPECT_TRUE(Fichiers->Appels.empty());
  EXPECT_EQ(T.Get(n).Nom.VersChaine(), avant.Nom.VersChaine());
  EXPECT_EQ(T.NombreArticles(), 1);
}

TEST_F(InternetCategories, WithoutTheExternalFilesServiceRemovingTheImageOnlyForgetsIt) {
  const Cardinal n = Categorie(u"Sorties");
  auto c = T.Get(n);
  c.NumeroFichierExterne = Fichiers->Ligne(6, u"1.jpg", 4);
  T.ModifierCS(n, c);
  EXPECT_FALSE(I->SupprimerImageCategorie(n, true));
  EXPECT_EQ(T.Get(n).NumeroFichierExterne, 0u);
  EXPECT_EQ(F.NombreArticles(), 1);
}

TEST_F(InternetCategories, DeletingACategoryTakesItsImageAlongOrNothingWhenTheImageStays) {
  AvecFichiers();
  const Cardinal n = AvecImage(u"Sorties");
  const Cardinal image = T.Get(n).NumeroFichierExterne;
  Fichiers->Refus = true;
  EXPECT_THROW(core::IgnorerResultat(I->Supprimer(n), u"it raises"), std::exception);
  EXPECT_TRUE(T.Existe(n));
  EXPECT_TRUE(F.Existe(image));
  Fichiers->Refus = false;
  ASSERT_FALSE(I->Supprimer(n));
  EXPECT_FALSE(T.Existe(n));
  EXPECT_FALSE(F.Existe(image));
  EXPECT_THROW(core::IgnorerResultat(I->Supprimer(n), u"it raises"), objectdb::EExceptionArticleInexistant);
}

TEST_F(InternetCategories, TheWebServerReadsTheImageFromTheKindsRootOnly) {
  const auto racine = std::filesystem::temp_directory_path() / ("categories_" + std::to_string(::getpid()));
  std::filesystem::create_directories(racine);
  std::ofstream(racine / "7.jpg", std::ios::binary) << "\xFF\xD8image";
  struct TConfiguration : model::shared::TConfigurationFichierExterne {
    explicit TConfiguration(String ARacine) : Racine(std::move(ARacine)) {}
    String GetRepertoireRacinePourGenre(Cardinal AGenre) const override { return AGenre == 6 ? Racine : String(); }
    String Racine;
  };
  F.SetInstanciateurConfiguration([&](const String&) -> std::unique_ptr<model::shared::TConfigurationFichierExterne> {
    return std::make_unique<TConfiguration>(platform::DepuisChemin(racine));
  });
  auto serveur = model::contracts::Acceder<model::contracts::IServiceInternetCategorieServeur>(C.Liste);
  const Cardinal n = Categorie(u"Sorties"), sortie = Categorie(u"Sortie"), bare = Categorie(u"Nue");
  for (auto [categorie, chemin] : {std::pair{n, u"7.jpg"}, {sortie, u"..\\secret.jpg"}}) {
    auto c = T.Get(categorie);
    c.NumeroFichierExterne = Fichiers->Ligne(6, chemin, 7);
    T.ModifierCS(categorie, c);
  }
  core::TPossede<core::TFluxSerialisable> image;
  ASSERT_FALSE(serveur->LireImageCategorieNumero(static_cast<core::Integer>(n), image));
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(std::string(image->Donnees().begin(), image->Donnees().end()), "\xFF\xD8image");
  EXPECT_EQ(image->Position(), 0);
  const std::string absent = platform::Utf16VersUtf8(
      model::shared::TResultatFichierExterne::MessageDe(TypeCompteRenduActionFichierExterne::CRFEX_FichierInexistant));
  for (Cardinal refusee : {sortie, bare}) {
    EXPECT_THAT(Message([&] {
                  core::IgnorerResultat(serveur->LireImageCategorieNumero(static_cast<core::Integer>(refusee), image),
                                        u"it raises");
                }),
                HasSubstr(absent));
    EXPECT_EQ(image, nullptr);
  }
  std::filesystem::remove_all(racine);
}

TEST_F(InternetCategories, ReadingAnImageIsAllowedInTemporaryConsultationAndExclusiveMode) {
  auto* proxy = dynamic_cast<serverlink::TProxyGeneriqueServiceInvocable*>(
      C.Liste.GetProxy(model::contracts::IServiceInternetCategorieServeur::IID).Get());
  ASSERT_NE(proxy, nullptr);
  EXPECT_EQ(proxy->GetInfoMethode(u"LireImageCategorieNumero")->AutorisationsSpeciales(), 12);
  EXPECT_EQ(proxy->GetVisibilite(), 8u);
  EXPECT_TRUE(C.Liste.ProxyRecense(model::contracts::IServiceInternetCategorie::IID));
}

}  // namespace
}  // namespace services::product::essai::service_internet_categorie_test

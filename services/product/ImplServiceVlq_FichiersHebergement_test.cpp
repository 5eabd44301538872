// The hosted-files service's transfers, over an archive work that records
// what it is asked (the archives themselves are tested with their builders).
#include "services/product/ImplServiceVlq_FichiersHebergement.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "core/DictionnaireExtensions.h"
#include "platform/FichiersParametres.h"
#include "platform/Texte.h"
#include "serverlink/InvocationService.h"
#include "services/product/ServicesVlqEssai_test.h"

namespace services::product::fichiers_hebergement_test {
namespace {

namespace mc = model::contracts;
using essai::TCoteVlq;

class TArchivesEnregistreuses : public core::TObjetInterfacable, public virtual IArchivesHebergement {
 public:
  TArchivesEnregistreuses() : core::TObjetInterfacable(true) {}
  void Construire(objectdb::TBaseXi*, objectdb::TNetBase*, bool APreparation, const TChoixArchiveHebergement& AChoix,
                  core::TStream& AFlux) override {
    ++Constructions;
    Preparation = APreparation;
    Choix = AChoix;
    for (int i = 0; i < TailleArchive; ++i) {
      const uint8_t o = static_cast<uint8_t>(i * 7);
      AFlux.WriteBuffer(&o, 1);
    }
  }
  void FabriquerZipPreparation(objectdb::TBaseXi*, objectdb::TNetBase*, bool AForcer) override { Forcer = AForcer; }
  core::Integer Extraire(objectdb::TBaseXi*, objectdb::TNetBase*, const std::filesystem::path& AArchive) override {
    platform::LireFichier(AArchive, Recue);
    struct stat st {};
    ::stat(AArchive.c_str(), &st);
    ModeRecue = st.st_mode & 0777;
    Fichier = AArchive;
    return 3;
  }
  core::Integer ExtraireFlux(objectdb::TBaseXi*, objectdb::TNetBase*, core::TStream& AArchive) override {
    Recue.assign(reinterpret_cast<const char*>(AArchive.Octets()), static_cast<size_t>(AArchive.GetSize()));
    return 2;
  }
  uint64_t TailleMaxArchive() override { return 1000; }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<IArchivesHebergement>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 public:

  int TailleArchive = 1000, Constructions = 0;
  bool Preparation = false, Forcer = false;
  TChoixArchiveHebergement Choix;
  std::string Recue;
  unsigned ModeRecue = 0;
  std::filesystem::path Fichier;
};

core::TPossede<core::TFluxSerialisable> Flux(const std::string& AOctets) {
  auto f = core::Creer<core::TFluxSerialisable>();
  f->Write(AOctets.data(), static_cast<int64_t>(AOctets.size()));
  f->SetPosition(0);
  return f;
}

mc::TypeChoixRecuperation ChoixPhotosEtDocuments() {
  mc::TypeChoixRecuperation c;
  c.AvecPhotos = c.AvecDocumentsJoints = true;
  return c;
}

class FichiersHebergement : public ::testing::Test {
 protected:
  FichiersHebergement() {
    Archives = core::CreerRef<TArchivesEnregistreuses>();
    core::TSingletonDictionnaireExtensions::AjouterExtension(IArchivesHebergement::IID,
                                                            static_cast<IArchivesHebergement*>(Archives.Get()));
  }
  ~FichiersHebergement() override { core::TSingletonDictionnaireExtensions::SupprimerExtension(IArchivesHebergement::IID); }

  core::TRef<TArchivesEnregistreuses> Archives;
  TCoteVlq C;
  TServiceFichiersHebergement& S = C.Creer<TServiceFichiersHebergement>();
};

TEST_F(FichiersHebergement, ADownloadComesInPiecesAndTheLastReleasesTheArchive) {
  core::TPossede<core::TFluxSerialisable> morceau;
  core::Integer total = 0;
  std::string recu;
  for (int attendu : {400, 400, 200}) {
    EXPECT_FALSE(S.TelechargerArchiveBase(ChoixPhotosEtDocuments(), recu.empty() ? 400 : 0, morceau, total));
    ASSERT_TRUE(morceau);
    EXPECT_EQ(morceau->GetSize(), attendu);
    EXPECT_EQ(total, 1000);
    recu.append(reinterpret_cast<const char*>(morceau->Octets()), static_cast<size_t>(morceau->GetSize()));
  }
  EXPECT_EQ(Archives->Constructions, 1);
  EXPECT_FALSE(Archives->Preparation);
  EXPECT_TRUE(Archives->Choix.AvecPhotos && Archives->Choix.AvecDocumentsJoints);
  EXPECT_FALSE(Archives->Choix.AvecLettresType || Archives->Choix.AvecJournalEvt);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(static_cast<uint8_t>(recu[i]), static_cast<uint8_t>(i * 7));
  // Released: a further piece without a new transfer is an error result.
  auto r = S.TelechargerArchiveBase(mc::TypeChoixRecuperation{}, 0, morceau, total);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->GetEstUneErreur());
  EXPECT_FALSE(morceau);
  EXPECT_EQ(total, 0);
}

TEST_F(FichiersHebergement, TheYearChangeDownloadBuildsTheOtherArchive) {
  core::TPossede<core::TFluxSerialisable> morceau;
  core::Integer total = 0;
  auto r = S.TelechargerZipPreparationAnneeSuivante(-1, morceau, total);
  ASSERT_TRUE(r && r->GetEstUneErreur());
  EXPECT_EQ(Archives->Constructions, 0);
  EXPECT_FALSE(S.TelechargerZipPreparationAnneeSuivante(5000, morceau, total));
  EXPECT_TRUE(Archives->Preparation);
  EXPECT_EQ(morceau->GetSize(), 1000);
}

TEST_F(FichiersHebergement, AnUploadWhoseLastPieceCompletesTheTotalIsExtractedAtOnce) {
  core::Integer extraits = -1;
  EXPECT_FALSE(S.RecupererFichierParMorceaux(Flux("abcd").get(), 0, 10, extraits));
  EXPECT_EQ(extraits, 0);
  EXPECT_TRUE(Archives->Recue.empty());
  EXPECT_FALSE(S.RecupererFichierParMorceaux(Flux("efghij").get(), 4, 10, extraits));
  EXPECT_EQ(extraits, 3);
  EXPECT_EQ(Archives->Recue, "abcdefghij");
  EXPECT_EQ(Archives->ModeRecue, 0600u);
  EXPECT_FALSE(std::filesystem::exists(Archives->Fichier));
  // In one piece.
  EXPECT_FALSE(S.RecupererFichier(Flux("tout").get(), extraits));
  EXPECT_EQ(extraits, 2);
  EXPECT_EQ(Archives->Recue, "tout");
}

TEST_F(FichiersHebergement, UploadPiecesOutOfPlaceOrOverTheBoundAreRefused) {
  core::Integer extraits = -1;
  // No upload under way.
  auto r = S.RecupererFichierParMorceaux(Flux("x").get(), 4, 10, extraits);
  ASSERT_TRUE(r && r->GetEstUneErreur());
  EXPECT_EQ(extraits, 0);
  // Over the extraction limit, then a gap, then past the total.
  EXPECT_THROW(S.RecupererFichierParMorceaux(Flux("x").get(), 0, 1001, extraits), core::EResultat);
  EXPECT_FALSE(S.RecupererFichierParMorceaux(Flux("ab").get(), 0, 10, extraits));
  const std::filesystem::path temporaire = [] {
    for (const auto& e : std::filesystem::directory_iterator(platform::RepertoireTemporaire()))
      if (e.path().filename().string().rfind("quorvel-archive-", 0) == 0) return e.path();
    return std::filesystem::path();
  }();
  EXPECT_THROW(S.RecupererFichierParMorceaux(Flux("cd").get(), 3, 10, extraits), core::EResultat);
  if (!temporaire.empty()) EXPECT_FALSE(std::filesystem::exists(temporaire));
  EXPECT_FALSE(S.RecupererFichierParMorceaux(Flux("ab").get(), 0, 3, extraits));
  EXPECT_THROW(S.RecupererFichierParMorceaux(Flux("cd").get(), 2, 3, extraits), core::EResultat);
  EXPECT_TRUE(Archives->Recue.empty());
}

TEST_F(FichiersHebergement, TheObsoleteAndTheYearChangeBuildsAndTheProxies) {
  try {
    S.FabriquerZipV16Obsolete();
    ADD_FAILURE();
  } catch (const core::EResultat& e) {
    EXPECT_EQ(platform::U8(e.Message()), "Mettre à jour l'application client avec la dernière version");
  }
  S.FabriquerZipPreparationAnneeSuivante(true);
  EXPECT_TRUE(Archives->Forcer);
  auto* serveur = dynamic_cast<serverlink::TProxyGeneriqueServiceInvocable*>(
      C.Liste.GetProxy(mc::IServiceFichiersHebergementServeur::IID).Get());
  auto* envoi =
      dynamic_cast<serverlink::TProxyGeneriqueServiceInvocable*>(C.Liste.GetProxy(mc::IServiceFichiersHebergement::IID).Get());
  ASSERT_NE(serveur, nullptr);
  ASSERT_NE(envoi, nullptr);
  for (const char16_t* op : {u"TelechargerArchiveBase", u"TelechargerZipPreparationAnneeSuivante", u"FabriquerZipV16Obsolete",
                             u"FabriquerZipPreparationAnneeSuivante"})
    EXPECT_EQ(serveur->GetInfoMethode(op)->AutorisationsSpeciales(), 12) << platform::U8(op);
  EXPECT_EQ(envoi->GetInfoMethode(u"RecupererFichier")->AutorisationsSpeciales(), 0);
  EXPECT_EQ(serveur->GetVisibilite(), 8u);
  EXPECT_EQ(envoi->GetVisibilite(), 8u);
}

TEST_F(FichiersHebergement, WithoutArchiveWorkEveryTransferRaises) {
  core::TSingletonDictionnaireExtensions::SupprimerExtension(IArchivesHebergement::IID);
  core::TPossede<core::TFluxSerialisable> morceau;
  core::Integer total = 0, extraits = 0;
  EXPECT_THROW(S.TelechargerArchiveBase(mc::TypeChoixRecuperation{}, 10, morceau, total), core::EResultat);
  EXPECT_THROW(S.RecupererFichier(Flux("x").get(), extraits), core::EResultat);
}

}  // namespace
}  // namespace services::product::fichiers_hebergement_test

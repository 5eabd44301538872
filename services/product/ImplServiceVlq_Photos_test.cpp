// The photo files of the product base's people, under a temporary photo
// location; the images are small sound JPEG files.
#include "services/product/ImplServiceVlq_Photos.h"

#include <gtest/gtest.h>

#include "core/Resultat.h"

#include <filesystem>
#include <fstream>

#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/queries/EssaiPhotos_test.h"
#include "model/shared/TableQdr_Personnel.h"
#include "platform/JpegEssai_test.h"
#include "platform/FichiersParametres.h"
#include "platform/Texte.h"
#include "serverlink/InvocationService.h"
#include "services/product/ServicesVlqEssai_test.h"

namespace services::product::essai::impl_service_vlq_photos_test {
namespace {

namespace mc = model::contracts;
namespace ma = model::assessment;
using G = mc::TypeGenreRessourcePhoto;
using model::queries::TypeGenreRessourcePhoto;

constexpr G kEleve = G(TypeGenreRessourcePhoto::PHOTO_Eleve);
constexpr G kProfesseur = G(TypeGenreRessourcePhoto::PHOTO_Professeur);

core::TPossede<core::TFluxSerialisable> Flux(const std::string& AOctets) {
  auto f = core::Creer<core::TFluxSerialisable>();
  f->Write(AOctets.data(), static_cast<int64_t>(AOctets.size()));
  f->SetPosition(0);
  return f;
}
std::string Octets(const core::TFluxSerialisable& AFlux) {
  return std::string(reinterpret_cast<const char*>(AFlux.Octets()), static_cast<size_t>(AFlux.GetSize()));
}
std::string Contenu(const std::filesystem::path& AChemin) {
  std::string r;
  platform::LireFichier(AChemin, r);
  return r;
}
std::string Le32(uint32_t v) {
  return {char(v & 0xFF), char((v >> 8) & 0xFF), char((v >> 16) & 0xFF), char(v >> 24)};
}

class Photos : public ::testing::Test {
 protected:
  Photos() {
    C.Persister(C.Base->XiEleve(), u"Eleve");
    C.Persister(C.Base->XiPersonnel(), u"Personnel");
    C.Persister(C.Base->XiClasse(), u"Classe");
    C.Persister(C.Base->XiGroupe(), u"Groupe");
    C.Base->ParametresAnnee()->SetPremiereEtDerniereDate(40791, 40791 + 300, true);
  }
  Cardinal Eleve(Cardinal AIdent) { return model::queries::essai::EleveDIdent(*C.Base, AIdent); }
  Cardinal Professeur(Cardinal AIdent) { return model::queries::essai::ProfesseurDIdent(*C.Base, AIdent); }
  Cardinal Classe(std::initializer_list<Cardinal> AEleves) {
    ma::TypeClasse c;
    C.Base->XiClasse()->InitialiserArticle(c);
    c.Nom = u"3" + String(1, char16_t(u'A' + FClasses++));
    c.Ident = C.Base->XiClasse()->GetIdentValide();
    const Cardinal n = C.Base->XiClasse()->CreerArticle(c);
    for (Cardinal e : AEleves) {
      ma::TypeRelationClasseEleve r;
      C.Base->XiRelationClasseEleve()->InitialiserArticle(r);
      r.NumeroEleve = e;
      r.NumeroClasse = n;
      r.DateDebut = 0;
      r.DateFin = ma::kDateFinIndefinie;
      r.Ident = C.Base->XiRelationClasseEleve()->GetIdentValide();
      C.Base->XiRelationClasseEleve()->CreerCS(r);
    }
    return n;
  }
  Cardinal Id(Cardinal AEleve) const { return C.Base->XiEleve()->Get(AEleve).Ident; }
  void Ecrire(G AGenre, Cardinal ANumero, const std::string& AOctets) {
    auto f = Flux(AOctets);
    Ecriture->EcrirePhoto(AGenre, ANumero, f.get());
  }
  std::string Lire(G AGenre, Cardinal ANumero) {
    core::TPossede<core::TFluxSerialisable> f;
    Lecture->LirePhoto(AGenre, ANumero, f);
    return f ? Octets(*f) : std::string("nil");
  }

  int FClasses = 0;
  model::queries::essai::TLieuPhotos Lieu;
  TCoteVlq C;
  TServicePhotos& S = C.Creer<TServicePhotos>();
  TRef<mc::IServicePhotos> Ecriture = mc::Acceder<mc::IServicePhotos>(C.Liste);
  TRef<mc::IServicePhotosServeur> Lecture = mc::Acceder<mc::IServicePhotosServeur>(C.Liste);
  const std::string Image1 = platform::essai::JpegEssai(8, 8, 1);
  const std::string Image2 = platform::essai::JpegEssai(16, 8, 2);
};

TEST_F(Photos, WriteReadAndReplaceUnderTheRowsIdent) {
  const Cardinal e = Eleve(1234);
  EXPECT_EQ(Lire(kEleve, e), "");
  EXPECT_EQ(Lecture->FiltrerTableauRessourceAvecPhoto(kEleve, {e}), std::vector<bool>{false});
  Ecrire(kEleve, e, Image1);
  EXPECT_EQ(Contenu(Lieu.Fichier("Eleve", Id(e))), Image1);
  Ecrire(kEleve, e, Image2);
  EXPECT_EQ(Lire(kEleve, e), Image2);
  EXPECT_EQ(Lecture->FiltrerTableauRessourceAvecPhoto(kEleve, {e}), std::vector<bool>{true});
}

TEST_F(Photos, AStreamThatIsNoSoundImageWritesNothingAndKeepsTheOldPhoto) {
  const Cardinal e = Eleve(7);
  Ecrire(kEleve, e, Image1);
  for (const std::string& mauvais : {std::string(), std::string("pas une image"), Image2.substr(0, Image2.size() / 2)}) {
    SCOPED_TRACE(mauvais.size());
    EXPECT_THROW(Ecrire(kEleve, e, mauvais), core::EResultat);
    EXPECT_EQ(Contenu(Lieu.Fichier("Eleve", Id(e))), Image1);
  }
  // A file that is no image reads as no photo.
  Lieu.Deposer(Lieu.Fichier("Eleve", Id(e)), "abimee");
  EXPECT_EQ(Lire(kEleve, e), "");
}

TEST_F(Photos, UnknownRowsAndAMissingLocation) {
  EXPECT_THROW(Ecrire(kEleve, 999, Image1), objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(Lecture->FiltrerTableauRessourceAvecPhoto(kEleve, {999}), objectdb::EExceptionArticleInexistant);
  const Cardinal e = Eleve(5);
  core::TSingletonDictionnaireExtensions::SupprimerExtension(model::queries::ILocalisationPersistancePhoto::IID);
  try {
    Ecrire(kEleve, e, Image1);
    FAIL() << "written without location";
  } catch (const std::exception& x) {
    EXPECT_STREQ(x.what(), "anormal - seulement valable sur serveur et monoposte");
  }
  EXPECT_THROW(Lire(kEleve, e), core::EResultat);
  EXPECT_NO_THROW(Ecriture->SupprimerPhoto(kEleve, e));
  EXPECT_NO_THROW(Ecriture->SupprimerPhotosTableauRessourcePhoto(kEleve, {e, 999}));
}

TEST_F(Photos, AFolderThatCannotBeMadeRaisesThePhotoFileResult) {
  const Cardinal e = Eleve(8);
  std::filesystem::create_directories(Lieu.Racine / "0");
  Lieu.Deposer(Lieu.Racine / "0" / "Eleve", "un fichier à la place du dossier");
  try {
    Ecrire(kEleve, e, Image1);
    FAIL() << "written without folder";
  } catch (const std::exception& x) {
    EXPECT_STREQ(x.what(), "Erreur lors de la manipulation d'un fichier photo");
  }
}

TEST_F(Photos, ClassStreamHoldsTheStudentsWithAPhotoInListOrder) {
  const Cardinal a = Eleve(1000), b = Eleve(1234), c = Eleve(1500);
  const Cardinal classe = Classe({a, b, c});
  Ecrire(kEleve, b, Image1);
  core::TPossede<core::TFluxSerialisable> f;
  Lecture->LireToutesPhotosEleveDeClasse(classe, f);
  ASSERT_TRUE(f);
  EXPECT_EQ(Octets(*f), Le32(1) + Le32(Id(b)) + Le32(static_cast<uint32_t>(Image1.size())) + Image1);
  Ecrire(kEleve, a, Image2);
  Lecture->LireToutesPhotosEleveDeClasse(classe, f);
  EXPECT_EQ(Octets(*f), Le32(2) + Le32(Id(a)) + Le32(static_cast<uint32_t>(Image2.size())) + Image2 + Le32(Id(b)) +
                            Le32(static_cast<uint32_t>(Image1.size())) + Image1);
  // Without a photo: the count alone; without students: nothing at all.
  const Cardinal sans = Classe({c});
  Lecture->LireToutesPhotosEleveDeClasse(sans, f);
  EXPECT_EQ(Octets(*f), Le32(0));
  Lecture->LireToutesPhotosEleveDeClasse(Classe({}), f);
  EXPECT_EQ(Octets(*f), "");
}

TEST_F(Photos, RemovalOutsideATransactionIsImmediateAndAMissingFileIsNoFailure) {
  const Cardinal a = Eleve(21), b = Eleve(22);
  Ecrire(kEleve, a, Image1);
  Ecrire(kEleve, b, Image1);
  Ecriture->SupprimerPhoto(kEleve, a);
  EXPECT_FALSE(std::filesystem::exists(Lieu.Fichier("Eleve", Id(a))));
  EXPECT_NO_THROW(Ecriture->SupprimerPhoto(kEleve, a));
  // One number that is no row does not keep the others.
  S.SupprimerPhotosTableauRessourcePhoto(kEleve, {999, b});  // the proxy would refuse 999 first
  EXPECT_FALSE(std::filesystem::exists(Lieu.Fichier("Eleve", Id(b))));
}

TEST_F(Photos, RemovalInsideATransactionWaitsForTheOutermostCommitAndGoesWithARollback) {
  const Cardinal p = Professeur(31);
  Ecrire(kProfesseur, p, Image1);
  const auto fichier = Lieu.Fichier("Professeur", 31);
  {
    shared::TGardeTransaction externe(S.CreerTransaction(false));
    {
      shared::TGardeTransaction interne(S.CreerTransaction(false));
      Ecriture->SupprimerPhoto(kProfesseur, p);
      interne.Commit();
    }
    EXPECT_TRUE(std::filesystem::exists(fichier));
  }  // rolled back
  EXPECT_EQ(Contenu(fichier), Image1);
  {
    shared::TGardeTransaction externe(S.CreerTransaction(false));
    Ecriture->SupprimerPhoto(kProfesseur, p);
    EXPECT_TRUE(std::filesystem::exists(fichier));
    externe.Commit();
  }
  EXPECT_FALSE(std::filesystem::exists(fichier));
  // A photo written after its removal in the same transaction stays.
  {
    shared::TGardeTransaction externe(S.CreerTransaction(false));
    Ecriture->SupprimerPhoto(kProfesseur, p);
    Ecrire(kProfesseur, p, Image2);
    externe.Commit();
  }
  EXPECT_EQ(Contenu(fichier), Image2);
}

TEST_F(Photos, ReadingIsAllowedInTemporaryConsultationAndExclusiveMode) {
  auto* lecture = dynamic_cast<serverlink::TProxyGeneriqueServiceInvocable*>(
      C.Liste.GetProxy(mc::IServicePhotosServeur::IID).Get());
  auto* ecriture =
      dynamic_cast<serverlink::TProxyGeneriqueServiceInvocable*>(C.Liste.GetProxy(mc::IServicePhotos::IID).Get());
  ASSERT_NE(lecture, nullptr);
  ASSERT_NE(ecriture, nullptr);
  for (const char16_t* op :
       {u"LirePhoto", u"LireToutesPhotosEleveDeGroupe", u"LireToutesPhotosEleveDeClasse", u"FiltrerTableauRessourceAvecPhoto"})
    EXPECT_EQ(lecture->GetInfoMethode(op)->AutorisationsSpeciales(), 12) << platform::U8(op);
  for (const char16_t* op : {u"EcrirePhoto", u"SupprimerPhoto", u"SupprimerPhotosTableauRessourcePhoto"})
    EXPECT_EQ(ecriture->GetInfoMethode(op)->AutorisationsSpeciales(), 0) << platform::U8(op);
  EXPECT_EQ(lecture->GetVisibilite(), 8u);
  EXPECT_EQ(ecriture->GetVisibilite(), 8u);
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_photos_test

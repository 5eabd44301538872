// The hosted-files service end to end: the program, run against the
// simulated database server and the demo school, downloads in pieces a
// complete archive of the hosted base through its remote proxies; the
// client puts the hosting attributes in its descriptor and uploads it in
// pieces to the hosting of another copy of that base, which extracts every
// file beside its own base file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "basefiles/ArchivesBase.h"
#include "basefiles/NetBaseClientServeurVLQ.h"
#include "basefiles/NetControleBaseVlq.h"
#include "core/EssaiResultat_test.h"
#include "model/contracts/Contrats.h"
#include "model/params/ParametresVLQ_Propriete.h"
#include "model/queries/BaseXiVlq.h"
#include "platform/Fichiers.h"
#include "platform/FichiersParametres.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "platform/Zip.h"
#include "services/product/RegistresServicesVlq.h"
#include "tests/route/RouteEnProcessus.h"

namespace tests::route::archives_test {
namespace {

namespace fs = std::filesystem;
namespace mc = model::contracts;
using core::Integer;
using core::essai::SansErreur;
using platform::U16;
using platform::U8;

constexpr Integer kTailleMorceau = 400;

class RouteArchives : public TRouteEnProcessus {
 protected:
  RouteArchives() : TRouteEnProcessus("/tmp/route-archives-XXXXXX") {}
};

// Another hosting of the same base: a copy of the base file in a folder of
// its own, read as the database server reads its base, with the product's
// services over it.
struct THebergement {
  explicit THebergement(const fs::path& AFichier) {
    Xi = model::queries::TBaseXiVlq::Creer(0);
    Net = std::make_unique<basefiles::TNetBaseClientServeurVLQ>(&basefiles::CreerControleBaseAvecParametresVlq,
                                                                basefiles::ListeNetFormatterClassVlq());
    Net->AttacherBaseXi(Xi.get());
    const core::String fichier = platform::DepuisChemin(AFichier);
    const objectdb::TInfosVersionFichier infos = Net->AnalyserFichierPourOuverture(fichier);
    Net->DeclarerVersionLue(infos.Produit, infos.Version);
    Services = std::make_unique<services::product::TProxiesServicesLocauxVlq>(Xi.get(), Net.get());
    Xi->SetListeProxies(Services.get());
    Erreur = Net->LireBaseDepuisFichiers(fichier);
  }
  ~THebergement() {
    Xi->SetListeProxies(nullptr);
    Services.reset();
    Net->SetBaseXi(nullptr);
  }
  std::unique_ptr<model::queries::TBaseXiVlq> Xi;
  std::unique_ptr<basefiles::TNetBaseClientServeurVLQ> Net;
  std::unique_ptr<services::product::TProxiesServicesLocauxVlq> Services;
  core::TRef<core::IResultat> Erreur;  // nil when read
};

// The archive's entries but its descriptor, by name.
std::map<std::string, std::string> Fichiers(const platform::ArchiveZipLecture& AZip) {
  std::map<std::string, std::string> r;
  for (const std::string& e : AZip.Entrees()) {
    if (e == "ContenuArchive.xml" || e.ends_with("/")) continue;
    const auto d = AZip.Lire(e);
    r[e] = d ? std::string(d->begin(), d->end()) : std::string();
  }
  return r;
}

TEST_F(RouteArchives, ACompleteArchiveDownloadedInPiecesIsUploadedToAnotherHostingOfTheBaseWithTheCountsEqual) {
  auto& serveur = FBanc->Serveur();
  // The other hosting holds a copy of the base as it is before the download.
  const fs::path original = serveur.CheminBase();
  const fs::path ailleurs = FDossier / "hebergement";
  fs::create_directories(ailleurs);
  for (const auto& f : fs::directory_iterator(original.parent_path()))
    if (f.is_regular_file() && f.path().stem() == original.stem()) fs::copy_file(f.path(), ailleurs / f.path().filename());

  // The web server's remote proxies, not the database server's own list.
  auto* proxies = XiWeb()->ListeProxies();
  ASSERT_TRUE(proxies && proxies != &serveur.ServicesBase());
  const auto telechargement = mc::Acceder<mc::IServiceFichiersHebergementServeur>(*proxies);
  ASSERT_TRUE(telechargement);
  // The base alone: no part chosen beside it.
  const mc::TypeChoixRecuperation choix{};
  std::string archive;
  std::vector<size_t> morceaux;
  Integer total = -1;
  for (int appel = 0; appel < 1000 && (total < 0 || static_cast<Integer>(archive.size()) < total); ++appel) {
    core::TPossede<core::TFluxSerialisable> morceau;
    Integer annonce = 0;
    ASSERT_TRUE(SansErreur(telechargement->TelechargerArchiveBase(choix, appel == 0 ? kTailleMorceau : 0, morceau, annonce)))
        << "piece " << appel;
    ASSERT_TRUE(morceau) << "piece " << appel;
    if (total < 0) total = annonce;
    EXPECT_EQ(annonce, total) << "piece " << appel;
    morceaux.push_back(static_cast<size_t>(morceau->GetSize()));
    archive.append(reinterpret_cast<const char*>(morceau->Octets()), static_cast<size_t>(morceau->GetSize()));
  }
  ASSERT_GT(total, 2 * kTailleMorceau) << "an archive of three pieces at least";
  ASSERT_EQ(static_cast<Integer>(archive.size()), total);
  // Full pieces, then the rest.
  const size_t pleins = static_cast<size_t>(total) / kTailleMorceau, reste = static_cast<size_t>(total) % kTailleMorceau;
  std::vector<size_t> attendus(pleins, kTailleMorceau);
  if (reste) attendus.push_back(reste);
  EXPECT_EQ(morceaux, attendus);
  // The last piece released the archive: asking on is an error.
  {
    core::TPossede<core::TFluxSerialisable> morceau;
    Integer annonce = 0;
    const auto r = telechargement->TelechargerArchiveBase(choix, 0, morceau, annonce);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->GetEstUneErreur());
    EXPECT_EQ(annonce, 0);
  }

  auto zip = platform::ArchiveZipLecture::OuvrirEnMemoire(archive);
  ASSERT_TRUE(zip);
  const std::map<std::string, std::string> fichiers = Fichiers(*zip);
  ASSERT_FALSE(fichiers.empty());
  EXPECT_TRUE(fichiers.contains(U8(platform::DepuisChemin(original.filename())))) << "the base file";
  const auto brut = zip->Lire("ContenuArchive.xml");
  ASSERT_TRUE(brut);
  const std::string descriptif(brut->begin(), brut->end());
  platform::DocumentXml d;
  ASSERT_TRUE(d.ChargerUtf8(descriptif).Ok);
  const platform::NoeudXml base = d.Racine().Enfant(u"Base");
  ASSERT_TRUE(base);
  EXPECT_EQ(base.AttributOu(u"Emplacement", u""), platform::DepuisChemin(original.stem()));
  const core::Cardinal identifiant = serveur.Base().ParametresPropriete()->IdentificateurBase();
  EXPECT_EQ(base.AttributOu(u"Identificateur", u""), U16(std::to_string(identifiant)));
  // As built here it carries no hosting attribute: the hosting refuses it.
  EXPECT_FALSE(d.Racine().Attribut(u"IdentificateurBase"));
  EXPECT_FALSE(d.Racine().Attribut(u"NumeroHebergement"));

  // The client writes them: the base's identifier and the hosting's number.
  std::string attributs = " IdentificateurBase=\"" + std::to_string(identifiant) + "\"";
  const std::string numero = U8(basefiles::TExtracteurArchiveHebergement::NumeroHebergementLocal());
  if (!numero.empty()) attributs += " NumeroHebergement=\"" + numero + "\"";
  std::string signe = descriptif;
  const size_t racine = signe.find("<InfosArchive");
  ASSERT_NE(racine, std::string::npos);
  signe.insert(racine + std::string("<InfosArchive").size(), attributs);
  auto ecriture = platform::ArchiveZipEcriture::CreerEnMemoire();
  ASSERT_TRUE(ecriture);
  for (const auto& [nom, contenu] : fichiers)
    ASSERT_TRUE(ecriture->AjouterDonnees(nom, std::vector<uint8_t>(contenu.begin(), contenu.end())));
  ASSERT_TRUE(ecriture->AjouterDonnees("ContenuArchive.xml", std::vector<uint8_t>(signe.begin(), signe.end())));
  const std::optional<std::string> envoi = ecriture->FermerEnMemoire();
  ASSERT_TRUE(envoi);

  THebergement hebergement(ailleurs / original.filename());
  ASSERT_FALSE(hebergement.Erreur) << U8(hebergement.Erreur->GetMessage());
  ASSERT_EQ(hebergement.Xi->ParametresPropriete()->IdentificateurBase(), identifiant) << "a copy of the same base";
  const auto depot = mc::Acceder<mc::IServiceFichiersHebergement>(*hebergement.Services);
  ASSERT_TRUE(depot);
  const Integer totalEnvoi = static_cast<Integer>(envoi->size());
  Integer extraits = -1;
  for (Integer position = 0; position < totalEnvoi; position += kTailleMorceau) {
    const Integer taille = std::min(kTailleMorceau, totalEnvoi - position);
    auto morceau = core::Creer<core::TFluxSerialisable>();
    morceau->WriteBuffer(envoi->data() + position, taille);
    morceau->SetPosition(0);
    extraits = -1;
    ASSERT_TRUE(SansErreur(depot->RecupererFichierParMorceaux(morceau.get(), position, totalEnvoi, extraits)))
        << "piece at " << position;
    // Nothing is extracted before the last piece.
    if (position + taille < totalEnvoi) {
      EXPECT_EQ(extraits, 0) << "piece at " << position;
    }
  }
  // As many files extracted as the archive holds, each one beside the other hosting's base file.
  EXPECT_EQ(extraits, static_cast<Integer>(fichiers.size()));
  for (const auto& [nom, contenu] : fichiers) {
    std::string lu;
    EXPECT_TRUE(platform::LireFichier(ailleurs / nom, lu)) << nom;
    EXPECT_EQ(lu.size(), contenu.size()) << nom;
    EXPECT_TRUE(lu == contenu) << nom;
  }

  // The descriptor as built, with no hosting attribute, is refused and extracts nothing.
  auto sansAttribut = platform::ArchiveZipEcriture::CreerEnMemoire();
  for (const auto& [nom, contenu] : fichiers)
    ASSERT_TRUE(sansAttribut->AjouterDonnees(nom, std::vector<uint8_t>(contenu.begin(), contenu.end())));
  ASSERT_TRUE(sansAttribut->AjouterDonnees("ContenuArchive.xml", std::vector<uint8_t>(descriptif.begin(), descriptif.end())));
  const std::optional<std::string> brute = sansAttribut->FermerEnMemoire();
  ASSERT_TRUE(brute);
  auto entiere = core::Creer<core::TFluxSerialisable>();
  entiere->WriteBuffer(brute->data(), static_cast<int64_t>(brute->size()));
  entiere->SetPosition(0);
  extraits = -1;
  try {
    static_cast<void>(depot->RecupererFichier(entiere.get(), extraits));
    ADD_FAILURE() << "an archive without hosting attributes";
  } catch (const core::EResultat& e) {
    EXPECT_EQ(U8(e.Message()), "Le contenu du fichier est corrompu");
  }
  EXPECT_EQ(extraits, 0);
}

// The two procedures cross the link: the obsolete build's refusal comes
// back with its text.
TEST_F(RouteArchives, TheObsoleteBuildIsRefusedAcrossTheLink) {
  auto* proxies = XiWeb()->ListeProxies();
  ASSERT_TRUE(proxies);
  const auto serveur = mc::Acceder<mc::IServiceFichiersHebergementServeur>(*proxies);
  ASSERT_TRUE(serveur);
  try {
    serveur->FabriquerZipV16Obsolete();
    ADD_FAILURE() << "the obsolete build answered";
  } catch (const core::EResultat& e) {
    EXPECT_EQ(U8(e.Message()), "Mettre à jour l'application client avec la dernière version");
  }
}

}  // namespace
}  // namespace tests::route::archives_test

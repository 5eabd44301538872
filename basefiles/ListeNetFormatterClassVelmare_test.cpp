#include "basefiles/ListeNetFormatterClassVelmare.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "basefiles/EssaiBasefiles_test.h"
#include "basefiles/VlqFormatterFichierVlq.h"
#include "basefiles/VlqFormatterFichierVlqAgrege.h"
#include "basefiles/VlqFormatterFichierVlqAncien.h"
#include "basefiles/VlqFormatterVLQMonoFichier.h"
#include "basefiles/VlqFormatterVelmareAncienMonoFichier.h"
#include "basefiles/VlqFormatterXiCompteur.h"
#include "core/EssaiModuleFrancais_test.h"
#include "core/EssaiResultat_test.h"
#include "core/Langue.h"
#include "core/Traduction.h"
#include "formats/shared/NetFormattersMultiFichier.h"
#include "model/params/ParametresVLQ_Propriete.h"
#include "objectdb/OrdresReseau.h"
#include "platform/Fichiers.h"
#include "platform/Guid.h"
#include "platform/Texte.h"

namespace basefiles::ListeNetFormatterClassVelmare_test {
namespace {

namespace fs = std::filesystem;
using core::TypeVersion;
using core::Word;
using objectdb::ClasseNetFormatter;
using objectdb::TNetFormatterClass;

// Little-endian bytes.
struct TOctets {
  std::vector<uint8_t> V;
  TOctets& Mot(Word w) {
    V.push_back(static_cast<uint8_t>(w));
    V.push_back(static_cast<uint8_t>(w >> 8));
    return *this;
  }
  TOctets& Cardinal32(uint32_t c) {
    for (int i = 0; i < 4; ++i) V.push_back(static_cast<uint8_t>(c >> (8 * i)));
    return *this;
  }
  TOctets& Octet(uint8_t o, size_t n = 1) {
    V.insert(V.end(), n, o);
    return *this;
  }
  // A 276-byte base-file header of this signature and version.
  TOctets& Entete(Word ASignature, const TypeVersion& AVersion, uint8_t AVersionFichier = 1) {
    Mot(ASignature).Octet(AVersionFichier).Octet(0).Octet(0, 256);
    return Cardinal32(AVersion.NoVersion)
        .Cardinal32(AVersion.NoSousVersion)
        .Cardinal32(AVersion.NoRelease)
        .Cardinal32(AVersion.NoSousRelease);
  }
  // A 40-byte identifier field.
  TOctets& Identifiant(const std::string& AIdentifiant) {
    V.push_back(static_cast<uint8_t>(AIdentifiant.size()));
    V.insert(V.end(), AIdentifiant.begin(), AIdentifiant.end());
    return Octet(0, 39 - AIdentifiant.size());
  }
};

// The French module of the source tree, for the texts taken by key.
using core::essai::TModuleFrancais;

class BaseFileKinds : public ::testing::Test {
 protected:
  void SetUp() override {
    FDossier = fs::temp_directory_path() / ("types-fichiers-" + platform::Guid::Nouveau().EnTexte());
    fs::create_directories(FDossier);
  }
  void TearDown() override { fs::remove_all(FDossier); }
  String Ecrire(const std::string& ANom, const std::vector<uint8_t>& AOctets) const {
    const auto p = FDossier / ANom;
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(AOctets.data()), static_cast<std::streamsize>(AOctets.size()));
    return platform::DepuisChemin(p);
  }
  static std::vector<uint8_t> LireFichier(const String& ANom) {
    std::ifstream f(platform::VersChemin(ANom), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
  }
  // A client-server base whose files are read and written by AListe.
  static std::unique_ptr<essai::TBaseEssai<TNetBaseClientServeurVLQ>> Base(
      TRef<objectdb::IListeNetFormatterClass> AListe = ListeNetFormatterClassVelmare()) {
    auto xi = model::queries::TBaseXiVlq::Creer(0);
    auto net = core::Creer<TNetBaseClientServeurVLQ>(&CreerControleBaseAvecParametresVlq, std::move(AListe), 0);
    net->AttacherBaseXi(xi.get());
    return std::make_unique<essai::TBaseEssai<TNetBaseClientServeurVLQ>>(std::move(net), std::move(xi));
  }
  // A school written to a single file named ANom; its base's identifier.
  String EcrireEcole(const std::string& ANom, String* AIdentifiant = nullptr) const {
    auto b = Base();
    EXPECT_TRUE(core::essai::SansErreur(b->Net->CreerBaseMemoire(false)));
    essai::fe::RemplirEcole(*b->Xi);
    b->Xi->ParametresPropriete()->SetNomBaseVelmare(u"Lycée des Trois Rivières");
    const String nom = platform::DepuisChemin(FDossier / ANom);
    EXPECT_TRUE(core::essai::SansErreur(b->Net->CreerFichiersBase(nom)));
    if (AIdentifiant) *AIdentifiant = b->Net->GetIdentifiantBase();
    b->Net->FermerBase();
    return nom;
  }
  static String Message(core::EResultat& e) {
    String m = e.Message();
    if (e.GetResultat())
      for (const auto& d : e.GetResultat()->Descendants()) m += u"\n" + d->GetMessage();
    return m;
  }
  fs::path FDossier;
};

// ---- the reader choice ----

TEST_F(BaseFileKinds, EachKindIsRecognisedByItsReaderWithItsCodeAndTheOthersByNone) {
  struct Cas {
    const char* Nom;
    std::vector<uint8_t> Octets;
    TNetFormatterClass Classe;
    core::Integer Code;
    TypeVersion Version;
  };
  const TypeVersion v12(12, 0, 0, 3);
  const auto ancien = [](Word AVersion, Word ASousVersion) {
    return TOctets().Mot(AVersion).Mot(ASousVersion).Mot(5).Mot(3).Mot(0).Octet(0x11, 54);
  };
  const std::vector<Cas> cas = {
      {"un-octet", {0x50}, nullptr, -1, {}},
      {"vide", {}, nullptr, -1, {}},
      {"controle", TOctets().Entete(0xFF00, v12).Identifiant("ABC").V, ClasseNetFormatter<TVlqFormatterFichierVlq>(), 1,
       v12},
      // Recognised, but its header is cut short: no version.
      {"controle-court", TOctets().Mot(0xFF00).Octet(0, 100).V, ClasseNetFormatter<TVlqFormatterFichierVlq>(), -1, {}},
      {"agrege", TOctets().Entete(0xFFF0, TypeVersion(11, 2, 0, 1)).V,
       ClasseNetFormatter<TVlqFormatterFichierVlqAgrege>(), 1, TypeVersion(11, 2, 0, 1)},
      {"table-compteur", TOctets().Entete(0xEDBD, {}, 2).Identifiant("ABC").Cardinal32(7).V,
       ClasseNetFormatter<TVlqFormatterXiCompteur>(), -4, {}},
      {"controle-ancien", ancien(10, 0).V, ClasseNetFormatter<TVlqFormatterFichierVlqAncien>(), 1,
       TypeVersion(10, 0, 5, 3)},
      {"controle-ancien-sous-version", ancien(10, 1).V, nullptr, -1, {}},
      {"controle-ancien-onze", ancien(11, 0).V, nullptr, -1, {}},
      {"table-sans-entete", TOctets().Octet(0xFF, 44).Octet(1, 44).V,
       ClasseNetFormatter<formats::shared::TNetXiMultiFichierSansEnteteFormatter>(), -4, {}},
      {"monoposte-ancien", TOctets().Mot(0xFFFF).Mot(0x1234).Mot(9).Mot(0).Mot(2).Mot(7).Mot(0).V,
       ClasseNetFormatter<TVlqFormatterVelmareAncienMonoFichier>(), 1, TypeVersion(9, 0, 2, 7)},
      // The teacher edition's old file (fifth word not 0) is not this product's.
      {"brisquet-ancien", TOctets().Mot(0xFFFF).Mot(0).Mot(9).Mot(0).Mot(2).Mot(7).Mot(1).V, nullptr, -1, {}},
      {"mono-fichier", TOctets().Entete(0x0B50, v12).Cardinal32(0).V, ClasseNetFormatter<TVlqFormatterVLQMonoFichier>(),
       1, v12},
  };
  auto liste = ListeNetFormatterClassVelmare();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const String nom = Ecrire(c.Nom, c.Octets);
    const objectdb::TInfosVersionFichier infos = liste->InfosVersionFichier(nom);
    EXPECT_EQ(infos.Classe, c.Classe) << (infos.Classe ? platform::U8(infos.Classe->Nom) : "none");
    EXPECT_EQ(CodeInfosVersionFichier(infos.Etat), c.Code);
    if (c.Code == 1) {
      EXPECT_TRUE(infos.Version.EgalA(c.Version)) << platform::U8(infos.Version.VersChaine(4));
      EXPECT_EQ(infos.Produit, objectdb::TypeProduitQuorvel::Tzq_VELMARE);
    }
    if (c.Code == -1 && c.Classe) {
      EXPECT_TRUE(infos.Version.EgalA(TypeVersion()));
    }
  }
  EXPECT_EQ(CodeInfosVersionFichier(liste->InfosVersionFichier(platform::DepuisChemin(FDossier / "absent")).Etat), -3);
  EXPECT_EQ(liste->GetNetFormatterEcriture(), ClasseNetFormatter<TVlqFormatterVLQMonoFichier>());
}

TEST_F(BaseFileKinds, RecognisingAndAskingTheVersionKeepTheStreamPosition) {
  const std::vector<std::vector<uint8_t>> fichiers = {
      TOctets().Entete(0xFF00, TypeVersion(12)).Identifiant("X").V,
      TOctets().Mot(10).Mot(0).Mot(5).Mot(3).Mot(0).Octet(0, 60).V,
      TOctets().Mot(0xFFFF).Mot(0).Mot(9).Mot(0).Mot(2).Mot(7).Mot(0).Octet(0, 60).V,
      TOctets().Entete(0xFFF0, TypeVersion(11)).V,
  };
  auto liste = ListeNetFormatterClassVelmare();
  for (const auto& o : fichiers) {
    auto f = essai::fe::Flux(o);
    core::TStream& flux = *f->GetStream();
    flux.SetPosition(7);
    const auto infos = liste->InfosVersionFichierFormatter(f.get(), u".vlq");
    ASSERT_NE(infos.Classe, nullptr);
    EXPECT_EQ(flux.Position(), 7);
    auto lecteur = infos.Classe->CreerDepuisStream(f.get());
    if (auto entete = core::Interroger<IFormatterAvecEntete>(static_cast<core::IInterface*>(lecteur.get()))) {
      (void)entete->GetEntete();
      EXPECT_EQ(flux.Position(), 7);
    }
  }
}

// ---- the single file ----

TEST_F(BaseFileKinds, ASingleFileWrittenAndReadBackGivesTheSameBaseAndItsInformation) {
  String identifiant;
  const String nom = EcrireEcole("Lycee.vlq", &identifiant);
  const std::vector<uint8_t> octets = LireFichier(nom);
  ASSERT_GT(octets.size(), 280u);
  EXPECT_EQ(octets[0] | (octets[1] << 8), 0x0B50);

  auto source = Base();
  ASSERT_TRUE(core::essai::SansErreur(source->Net->CreerBaseMemoire(false)));
  essai::fe::RemplirEcole(*source->Xi);
  auto lue = Base();
  ASSERT_TRUE(core::essai::SansErreur(lue->Net->LireBaseDepuisFichiers(nom)));
  EXPECT_TRUE(lue->Net->GetEstChargee());
  EXPECT_EQ(lue->Xi->ParametresPropriete()->NomBaseVelmare(), u"Lycée des Trois Rivières");
  EXPECT_EQ(lue->Xi->XiClasse()->NombreArticles(), source->Xi->XiClasse()->NombreArticles());
  EXPECT_GT(lue->Xi->XiClasse()->NombreArticles(), 0u);
  // The header's count is the base's number of items, every one read back.
  auto f = essai::fe::Flux(octets);
  auto lecteur = core::Creer<TVlqFormatterVLQMonoFichier>(static_cast<core::IFormatter*>(f.get()));
  const auto squelette = lecteur->ConstruireSquelette();
  const core::Integer compte = squelette->FEnteteNetBase.NombreNetDonnees;  // a packed field: copied
  EXPECT_EQ(compte, squelette->GetNombreNetDonnees());
  EXPECT_EQ(squelette->GetNombreNetDonnees(), lue->Net->GetNbNetDonnees());
  // Its information: version, sub-version and release, then zeros.
  TypeEnteteFichierVlq attendu{};
  attendu[0] = 12;
  EXPECT_EQ(lecteur->GetEntete(), attendu);
  auto fc = essai::fe::Flux(std::vector<uint8_t>(octets.begin(), octets.begin() + 100));
  EXPECT_EQ(core::Creer<TVlqFormatterVLQMonoFichier>(static_cast<core::IFormatter*>(fc.get()))->GetEntete(),
            TypeEnteteFichierVlq{});
}

TEST_F(BaseFileKinds, ASingleFileCutInsideADataItemStopsWithTheSizeMessageAndLoadsNothing) {
  const String nom = EcrireEcole("Lycee.vlq");
  std::vector<uint8_t> octets = LireFichier(nom);
  auto f = essai::fe::Flux(octets);
  const auto squelette = core::Creer<TVlqFormatterVLQMonoFichier>(static_cast<core::IFormatter*>(f.get()))
                             ->ConstruireSquelette();
  // Cut in the middle of the largest item.
  const objectdb::TElementSquelette* plus = nullptr;
  for (core::Integer i = 0; i < squelette->GetNombreElements(); ++i) {
    const auto& e = squelette->GetElement(i);
    if (e.FGenre == objectdb::TypeGenreElementSquelette::GES_NetDonnee && (!plus || e.FTaille > plus->FTaille))
      plus = &e;
  }
  ASSERT_NE(plus, nullptr);
  octets.resize(static_cast<size_t>(plus->FDebut + plus->FTaille / 2));
  const String coupe = Ecrire("Coupe.vlq", octets);
  auto b = Base();
  String message;
  try {
    core::IgnorerResultat(b->Net->LireBaseDepuisFichiers(coupe), u"it raises");
    ADD_FAILURE() << "read";
  } catch (core::EResultat& e) {
    message = Message(e);
  }
  EXPECT_NE(message.find(core::FormaterMessage(u"Différence de taille écrite et lue de la netdonnee %s", {plus->FNom})),
            String::npos)
      << platform::U8(message);
  EXPECT_FALSE(b->Net->GetEstChargee());
}

TEST_F(BaseFileKinds, NamesOfFilesBelow11_0_99AreTranslatedIgnoringCaseAndLaterOnesStay) {
  struct Cas {
    const char16_t* Nom;
    TypeVersion Version;
    const char16_t* Attendu;
  };
  const std::vector<Cas> cas = {
      {u"SMS", TypeVersion(11, 0, 98, 0), u"SMSENVOYE"},
      {u"Sms", TypeVersion(11, 0, 98, 0), u"SMSENVOYE"},
      {u"PERIODE", TypeVersion(11, 0, 98, 0), u"PERIODENOTATION"},
      {u"periode", TypeVersion(9, 0, 0, 0), u"PERIODENOTATION"},
      {u"Classe", TypeVersion(10, 5), u"CLASSE"},
      {u"ETABLISSEMENT", TypeVersion(11), u"ETABLISSEMENTVLQAVANTMARVIX"},
      {u"Eleve", TypeVersion(11), u"Eleve"},
      // 11.0.99 on three numbers: the fourth does not count.
      {u"SMS", TypeVersion(11, 0, 99, 0), u"SMS"},
      {u"PERIODE", TypeVersion(11, 0, 99, 0), u"PERIODE"},
      {u"Classe", TypeVersion(12), u"Classe"},
  };
  auto f = essai::fe::Formateur();
  auto lecteur = core::Creer<TVlqFormatterVLQMonoFichier>(static_cast<core::IFormatter*>(f.get()));
  for (const Cas& c : cas)
    EXPECT_EQ(lecteur->TraduireNomNetDonnee(c.Nom, c.Version), c.Attendu)
        << platform::U8(c.Nom) << " " << platform::U8(c.Version.VersChaine(4));
}

// ---- the control file ----

TEST_F(BaseFileKinds, AControlFileIsWrittenWithItsHeaderAndReadBackGivesTheBaseItsIdentifier) {
  // A base kept in control files: the writer is the control file's.
  class TListeControle : public TListeNetFormatterClassAnalysee {
   protected:
    void InitialiserFormatters() override {
      FNetFormatterEcriture = ClasseNetFormatter<TVlqFormatterFichierVlq>();
      FNetFormattersClassLecture = {ClasseNetFormatter<TVlqFormatterFichierVlq>()};
    }
  };
  auto source = Base(core::CreerRef<TListeControle>());
  ASSERT_TRUE(core::essai::SansErreur(source->Net->CreerBaseMemoire(false)));
  source->Xi->ParametresPropriete()->SetNomBaseVelmare(u"Collège Jean Moulin");
  const String nom = platform::DepuisChemin(FDossier / "Controle.vlq");
  ASSERT_TRUE(core::essai::SansErreur(source->Net->CreerFichiersBase(nom)));
  const String identifiant = source->Net->GetIdentifiantBase();
  source->Net->FermerBase();
  source.reset();  // its files' locks go with it
  ASSERT_FALSE(identifiant.empty());
  const std::vector<uint8_t> octets = LireFichier(nom);
  ASSERT_GT(octets.size(), 316u);
  EXPECT_EQ(octets[0] | (octets[1] << 8), 0xFF00);
  EXPECT_EQ(octets[2], 1);
  EXPECT_EQ(octets[3], 0);
  EXPECT_EQ(octets[276], identifiant.size());
  EXPECT_EQ(std::string(octets.begin() + 277, octets.begin() + 277 + static_cast<long>(identifiant.size())),
            platform::U8(identifiant));

  // The tables are not in this file (they would be in their own), so the
  // load stops after the header and the parameters, which are taken.
  auto lue = Base(core::CreerRef<TListeControle>());
  try {
    core::IgnorerResultat(lue->Net->LireBaseDepuisFichiers(nom), u"it raises");
    ADD_FAILURE() << "read";
  } catch (core::EResultat& e) {
    EXPECT_NE(Message(e).find(u"Base sans disposition des tables du produit"), String::npos) << platform::U8(Message(e));
  }
  EXPECT_EQ(lue->Net->GetIdentifiantBase(), identifiant);
  EXPECT_EQ(lue->Xi->ParametresPropriete()->NomBaseVelmare(), u"Collège Jean Moulin");
  // Its information is the 64 bytes from the identifier on.
  auto f = essai::fe::Flux(octets);
  const auto entete = core::Creer<TVlqFormatterFichierVlq>(static_cast<core::IFormatter*>(f.get()))->GetEntete();
  EXPECT_TRUE(std::equal(entete.begin(), entete.end(), octets.begin() + 276));
  // Cut inside its header.
  auto fc = essai::fe::Flux(std::vector<uint8_t>(octets.begin(), octets.begin() + 300));
  try {
    core::IgnorerResultat(core::Creer<TVlqFormatterFichierVlq>(static_cast<core::IFormatter*>(fc.get()))->LireEnteteFichier(),
                          u"it raises");
    ADD_FAILURE() << "read";
  } catch (const objectdb::EExceptionLectureStream& e) {
    EXPECT_EQ(e.Message(), u"LireEnteteFichier  : Erreur chargement");
  }
}

// ---- table files of a base kept one file per table ----

class TXiCompteurAutreBase : public TVlqFormatterXiCompteur {
 public:
  using TVlqFormatterXiCompteur::TVlqFormatterXiCompteur;
  String Attendu = u"BASE-A";

 protected:
  String IdentifiantBaseAttendu() override { return Attendu; }
};

TEST_F(BaseFileKinds, ATableFileWithCounterWarnsOfAnotherBasesIdentifierAndItsCounterCutShortStops) {
  const auto fichier = [](const std::string& AIdentifiant) {
    return TOctets().Entete(0xEDBD, {}, 2).Identifiant(AIdentifiant).V;
  };
  for (const auto& [identifiant, avertissement] : {std::pair{std::string("BASE-A"), false}, {"BASE-B", true}}) {
    auto f = essai::fe::Flux(fichier(identifiant));
    core::TStream& flux = *f->GetStream();
    auto lecteur = core::Creer<TXiCompteurAutreBase>(static_cast<core::IFormatter*>(f.get()));
    const auto e = lecteur->LireEnteteFichier();
    EXPECT_EQ(static_cast<bool>(e), avertissement);
    if (e) {
      EXPECT_EQ(e->GetMessage(), u"IdentifiantBase différent dans le fichier ");
    }
    EXPECT_EQ(flux.Position(), 316);
  }
  // Its header is the one it fills.
  formats::shared::TypeEnteteMultiFichier entete{};
  auto f = essai::fe::Formateur();
  core::Creer<TVlqFormatterXiCompteur>(static_cast<core::IFormatter*>(f.get()))->RemplirEntete(entete);
  EXPECT_EQ(entete.Entete.Signature, 0xEDBD);
  EXPECT_EQ(entete.Entete.VersionFichier, 2);
  EXPECT_TRUE(std::all_of(std::begin(entete.Entete.NomApplication), std::end(entete.Entete.NomApplication),
                          [](core::Byte o) { return o == 0; }));
}

// ---- what the base accepts ----

TEST_F(BaseFileKinds, TheBaseAcceptsOrRefusesEachReaderWithItsText) {
  const TModuleFrancais francais;
  struct Cas {
    TNetFormatterClass Classe;
    TypeVersion Version;
    core::Integer Reponse;
    String Contient;
  };
  const String inferieure =
      core::FormaterMessage(core::Traduire(u"NetBaseVLQMessageBaseInferieureA8"), {u"Version 8.5.0.0"});
  const std::vector<Cas> cas = {
      {ClasseNetFormatter<TVlqFormatterFichierVlq>(), TypeVersion(8, 5), -1, inferieure},
      {ClasseNetFormatter<TVlqFormatterFichierVlq>(), TypeVersion(9), 1, {}},
      {ClasseNetFormatter<TVlqFormatterFichierVlqAncien>(), TypeVersion(8, 5), -1, inferieure},
      {ClasseNetFormatter<TVlqFormatterFichierVlqAncien>(), TypeVersion(10, 0, 5, 3), 1, {}},
      {ClasseNetFormatter<TVlqFormatterBrisquetAncien>(), TypeVersion(8, 5), -1, inferieure},
      {ClasseNetFormatter<TVlqFormatterBrisquetAncien>(), TypeVersion(9, 0, 0, 1), 1, {}},
      {ClasseNetFormatter<TVlqFormatterBrisquetMonoFichier>(), TypeVersion(12), -1, u"Le fichier B.vlq est issu de Brisquet"},
      {ClasseNetFormatter<TVlqFormatterVLQMonoFichier>(), TypeVersion(11, 5), 1, {}},
      {ClasseNetFormatter<TVlqFormatterVelmareAncienMonoFichier>(), TypeVersion(9), -1, u"Velmare 2007"},
      {ClasseNetFormatter<TVlqFormatterFichierVlqAgrege>(), TypeVersion(11), -1, u"Velmare 2008"},
      {ClasseNetFormatter<TVlqFormatterXiCompteur>(), TypeVersion(), 0, {}},
      {nullptr, TypeVersion(), 0, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Classe ? platform::U8(c.Classe->Nom) : "none");
    TRef<core::IErreur> erreur;
    EXPECT_EQ(AccepterLecteurVlq(c.Classe, c.Version, u"B.vlq", erreur), c.Reponse);
    EXPECT_EQ(static_cast<bool>(erreur), c.Reponse == -1);
    if (erreur) {
      EXPECT_NE(erreur->GetMessage().find(c.Contient), String::npos) << platform::U8(erreur->GetMessage());
    }
  }
  EXPECT_NE(inferieure.find(u"8.5.0.0"), String::npos);
  EXPECT_NE(inferieure, u"NetBaseVLQMessageBaseInferieureA8");
}

TEST_F(BaseFileKinds, OpeningAFileTheBaseRefusesSaysWhyAndAFileItAcceptsPasses) {
  const TModuleFrancais francais;
  const auto controle = [](const TypeVersion& v) { return TOctets().Entete(0xFF00, v).Identifiant("X").Octet(0, 8).V; };
  struct Cas {
    const char* Nom;
    std::vector<uint8_t> Octets;
    const char16_t* Refus;  // nil: accepted
  };
  const std::vector<Cas> cas = {
      {"v85.vlq", controle(TypeVersion(8, 5)), u"9.0"},
      {"v9.vlq", controle(TypeVersion(9)), nullptr},
      {"v13.vlq", controle(TypeVersion(13)), u"Lecture de base ultérieure impossible"},
      {"agrege.vlq", TOctets().Entete(0xFFF0, TypeVersion(11)).V, u"2008"},
      {"mono.vlq", TOctets().Mot(0xFFFF).Mot(0).Mot(9).Mot(0).Mot(2).Mot(7).Mot(0).V, u"2007"},
      {"illisible.vlq", {1, 2, 3}, u"Fichier invalide"},
  };
  auto b = Base();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const String nom = Ecrire(c.Nom, c.Octets);
    try {
      (void)b->Net->AnalyserFichierPourOuverture(nom);
      EXPECT_EQ(c.Refus, nullptr);
    } catch (objectdb::EExceptionNet& e) {
      ASSERT_NE(c.Refus, nullptr) << platform::U8(Message(e));
      EXPECT_NE(Message(e).find(c.Refus), String::npos) << platform::U8(Message(e));
    }
  }
}

}  // namespace
}  // namespace basefiles::ListeNetFormatterClassVelmare_test

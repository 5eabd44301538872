#include "model/contracts/Contrats.h"

#include "model/contracts/CiviliteEssai_test.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include <unistd.h>

namespace model::contracts::contrats_test {
namespace {

const DescripteurContrat& Contrat(const char* ANom) {
  for (auto& c : Contrats())
    if (std::string(c.Nom) == ANom) return c;
  throw std::runtime_error(std::string("contrat absent: ") + ANom);
}

const DescripteurOperation& Operation(const char* AContrat, const char* AOperation) {
  for (auto& op : Contrat(AContrat).Slots())
    if (std::string(op.Nom) == AOperation) return op;
  throw std::runtime_error(std::string("opération absente: ") + AOperation);
}

struct Attendu {
  const char* Nom;
  int32_t Offset;
  uint8_t Modes;
};

void VerifierParametres(const DescripteurOperation& AOp, std::initializer_list<Attendu> AAttendus) {
  ASSERT_EQ(AOp.NombreParametres, AAttendus.size()) << AOp.Nom;
  size_t i = 0;
  for (auto& a : AAttendus) {
    auto& p = AOp.InfoParametres()[i++];
    EXPECT_STREQ(p.Nom, a.Nom);
    EXPECT_EQ(p.Offset, a.Offset) << a.Nom;
    EXPECT_EQ(p.Modes, a.Modes) << a.Nom;
  }
}

TEST(Contrats, TheCountsAreThoseOfTheTables) {
  int contrats = 0, operations = 0, fonctions = 0, procedures = 0, autres = 0, queProcedures = 0, mixtes = 0;
  for (auto& c : Contrats()) {
    if (c.Lien) continue;
    ++contrats;
    // Own operations only: a derived contract's first slots are its parent's.
    size_t debut = 3;
    if (std::string(c.Parent) != "IInvokable") debut = Contrat(c.Parent).NombreSlots;
    int p = 0, f = 0;
    for (size_t i = debut; i < c.NombreSlots; ++i) {
      ++operations;
      switch (c.Operations[i].Genre) {
        case TypeOperation::Procedure: ++p, ++procedures; break;
        case TypeOperation::FonctionResultat: ++f, ++fonctions; break;
        case TypeOperation::FonctionAutre: ++f, ++autres; break;
      }
    }
    queProcedures += p && !f;
    mixtes += p && f;
  }
  EXPECT_EQ(contrats, 263);
  EXPECT_EQ(operations, 2392);
  EXPECT_EQ(fonctions, 1883);
  EXPECT_EQ(procedures, 504);
  EXPECT_EQ(autres, 5);
  EXPECT_EQ(queProcedures, 34);
  EXPECT_EQ(mixtes, 37);
}

TEST(Contrats, TheSlotsFollowTheOrderOfTheOperations) {
  auto& civilite = Contrat("IServiceCivilite");
  EXPECT_EQ(civilite.Guid, core::GuidDe("{672C70C9-CDC7-4C50-9B9A-D5EA2A9935C8}"));
  EXPECT_EQ(civilite.Guid, IServiceCivilite::IID);
  const char* noms[] = {"QueryInterface", "_AddRef", "_Release", "CreerSurModele",
                        "Creer", "ModifierNom", "ModifierOrigineCreation", "Supprimer"};
  ASSERT_EQ(civilite.NombreSlots, 8);
  for (int i = 0; i < 8; ++i) EXPECT_STREQ(civilite.Operations[i].Nom, noms[i]) << i;
  EXPECT_EQ(civilite.Operations[0].TaillePile, 12);
  EXPECT_EQ(civilite.Operations[1].TaillePile, 4);
  EXPECT_EQ(civilite.Operations[2].TaillePile, 4);

  auto& qdr = Contrat("IServiceLettreEnvoyeeQdr");
  EXPECT_EQ(Contrat("IServiceLettreEnvoyee").NombreSlots, 3 + 8);
  EXPECT_STREQ(qdr.Operations[11].Nom, "Creer");
  EXPECT_STREQ(qdr.Operations[3].Nom, Contrat("IServiceLettreEnvoyee").Operations[3].Nom);

  EXPECT_EQ(Contrat("IServiceEleve").NombreSlots, 3 + 103);
  EXPECT_EQ(Contrat("IServiceResponsable").NombreSlots, 3 + 64);
  auto& proxies = Contrat("IServiceGestionProxies");
  ASSERT_EQ(proxies.NombreSlots, 4);
  EXPECT_STREQ(proxies.Operations[3].Nom, "TableauProxies");
  EXPECT_EQ(proxies.Operations[3].Genre, TypeOperation::FonctionAutre);
  EXPECT_EQ(DescripteurDe(IServiceCivilite::IID), &civilite);
  EXPECT_EQ(DescripteurDe(core::TGUID{}), nullptr);
}

// Frames recomputed by hand: result slot at 0, return address at 4, then the
// hidden result address, Self and the parameters, each rounded to 4 bytes.
TEST(Contrats, TheFramesAreThoseOfThePeersStack) {
  auto& csm = Operation("IServiceCivilite", "CreerSurModele");
  VerifierParametres(csm, {{"Result", 8, 6}, {"ACivilite", 16, 5}, {"ANumeroCree", 20, 6}});
  EXPECT_FALSE(csm.ResultatDansEax);
  EXPECT_EQ(csm.OffsetInterface, 12);
  EXPECT_EQ(csm.TaillePile, 16);
  EXPECT_EQ(csm.TailleImage(), 24u);
  EXPECT_EQ(csm.InfoParametres()[1].Serialisateur, TypeSerialisateur::Article);
  EXPECT_STREQ(csm.InfoParametres()[1].Table, "Civilite");
  EXPECT_EQ(csm.InfoParametres()[2].Serialisateur, TypeSerialisateur::NumeroArticle);

  auto& stats = Operation("IServiceStatsPageInternet", "Creer");
  VerifierParametres(stats, {{"Result", 8, 6}, {"AOnglet", 16, 1}, {"AEspace", 20, 1}, {"ADate", 24, 1},
                             {"ANombreDAcces", 32, 1}, {"ANombreDeVisualisation", 36, 1},
                             {"ATempsSurPage", 40, 1}, {"ANumeroCree", 48, 6}});
  EXPECT_EQ(stats.TaillePile, 44);

  auto& enr = Operation("IServiceFichierExterne", "ModifierEnregistrement");
  EXPECT_TRUE(enr.ResultatDansEax);
  EXPECT_EQ(enr.OffsetInterface, 8);
  ASSERT_GE(enr.NombreParametres, 1);
  EXPECT_STREQ(enr.Parametres[0].Nom, "Result");
  EXPECT_EQ(enr.Parametres[0].Modes, 2);
  EXPECT_EQ(enr.Parametres[0].Offset, 0);
  // An object by value: sent, and read back into the same object.
  EXPECT_EQ(enr.Parametres[2].Modes, 3);

  auto& ident = Operation("IServiceIdentificationBase", "IdentifiantBase");
  VerifierParametres(ident, {{"Result", 8, 6}, {"ATypeDeBase", 16, 1}});
  EXPECT_FALSE(ident.ResultatDansEax);

  auto& ville = Operation("IServiceVille", "Supprimer");
  EXPECT_EQ(ville.Genre, TypeOperation::Procedure);
  VerifierParametres(ville, {{"ANumeroVille", 12, 1}});
  EXPECT_EQ(ville.OffsetInterface, 8);
  EXPECT_EQ(ville.TaillePile, 8);
}

// Operations whose lists come from their services' descriptions, recomputed
// by hand: a function has its hidden result at 8 and Self at 12, a procedure
// Self at 8; strings, numbers and Booleans take 4 bytes, dates 8; a constant
// record larger than 4 bytes and every out parameter travel by address.
struct TrameAttendue {
  const char* Contrat;
  const char* Operation;
  int32_t OffsetInterface;
  int32_t TaillePile;
  std::vector<Attendu> Parametres;
};

class TramesDecrites : public ::testing::TestWithParam<TrameAttendue> {};

TEST_P(TramesDecrites, AreThoseOfThePeersStack) {
  const auto& t = GetParam();
  auto& op = Operation(t.Contrat, t.Operation);
  EXPECT_FALSE(op.Incomplete);
  EXPECT_EQ(op.OffsetInterface, t.OffsetInterface);
  EXPECT_EQ(op.TaillePile, t.TaillePile);
  ASSERT_EQ(op.NombreParametres, t.Parametres.size());
  for (size_t i = 0; i < t.Parametres.size(); ++i) {
    auto& p = op.InfoParametres()[i];
    EXPECT_STREQ(p.Nom, t.Parametres[i].Nom);
    EXPECT_EQ(p.Offset, t.Parametres[i].Offset) << t.Parametres[i].Nom;
    EXPECT_EQ(p.Modes, t.Parametres[i].Modes) << t.Parametres[i].Nom;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Contrats, TramesDecrites,
    ::testing::Values(
        TrameAttendue{"IServiceCivilite", "Creer", 12, 16, {{"Result", 8, 6}, {"ANomCivilite", 16, 1}, {"ANumeroCree", 20, 6}}},
        TrameAttendue{"IServiceCoordonnees", "ModifierTelephonePortable", 12, 16,
                      {{"Result", 8, 6}, {"ANumeroCoordonnees", 16, 1}, {"ATelephonePortable", 20, 5}}},
        TrameAttendue{"IServiceParametresConfiguration", "ModifierCreneauxSuspensionImport", 8, 28,
                      {{"ANumeroCreneau", 12, 1}, {"AActive", 16, 1}, {"AHeureDebut", 20, 1}, {"AHeureFin", 28, 1}}},
        TrameAttendue{"IServiceParametresIdentite", "ModifierHeight", 8, 12, {{"AIdx", 12, 1}, {"Value", 16, 1}}},
        TrameAttendue{"IServiceParametresIdentite", "ModifierInfosLogo", 8, 8, {{"AInfosLogo", 12, 5}}},
        TrameAttendue{"IServiceMatiere", "Creer", 8, 32,
                      {{"ALibelle", 12, 1}, {"ACode", 16, 1}, {"ANumeroMetaMatiere", 20, 1}, {"ACouleur", 24, 1},
                       {"AAvecSousMatieresParDefaut", 28, 1}, {"ANumeroCree", 32, 6}, {"AAvecInitContraintes", 36, 1}}},
        TrameAttendue{"IServiceAuthentifiant", "FaireSurChangement", 12, 16,
                      {{"Result", 8, 6}, {"AOldNumeroAuthentifiant", 16, 1}, {"ANewNumeroAuthentifiant", 20, 1}}},
        TrameAttendue{"IServiceCalendrier", "MettreAJourHebdomadaireSurChangementFrequences", 8, 4, {}},
        // A Real duration by value takes 8 bytes: the kind that follows it sits at 28.
        TrameAttendue{"IServiceSanction", "ModifierDuree", 12, 24,
                      {{"Result", 8, 6}, {"ANumeroSanction", 16, 1}, {"ADuree", 20, 1}, {"AGenreDuree", 28, 1}}},
        // Two dates by value (8 bytes each) among eight 4-byte values, then the out number.
        TrameAttendue{"IServiceDevoir", "CreerSimple", 12, 60,
                      {{"Result", 8, 6}, {"ANumeroService", 16, 1}, {"ADateDevoir", 20, 1}, {"ACoefficient", 28, 1},
                       {"AVerrouille", 32, 1}, {"AFacultatif", 36, 1}, {"ABonus", 40, 1}, {"ACommentaire", 44, 1},
                       {"ABareme", 48, 1}, {"ARamenerSur20", 52, 1}, {"ADatePublication", 56, 1},
                       {"ANumeroCree", 64, 6}}},
        // A whole record by address, then an array and the out number.
        TrameAttendue{"IServiceService", "Creer", 12, 20,
                      {{"Result", 8, 6}, {"AService", 16, 5}, {"ATabNoCoEnseignant", 20, 1}, {"ANumeroCree", 24, 6}}},
        TrameAttendue{"IServiceService", "ModifierParametrageParDefautDesNonPersonnalises", 12, 8, {{"Result", 8, 6}}},
        // Procedures of a parameter set: Self at 8, no row number.
        TrameAttendue{"IServiceParametresGrille", "ModifierDemiPensionServiceDebutFin", 8, 16,
                      {{"AService", 12, 1}, {"ADebut", 16, 1}, {"AFin", 20, 1}}},
        TrameAttendue{"IServiceParametresGrille", "ModifierDureeSequence", 8, 12, {{"AValeur", 12, 1}}},
        TrameAttendue{"IServiceParametresAnnee", "ModifierJourFermeture", 8, 20,
                      {{"ADemiJournee", 12, 1}, {"AJour", 16, 1}, {"AOnAjoute", 24, 1}}},
        // An out Boolean travels by address like any out parameter.
        TrameAttendue{"IServiceLettreEnvoyee", "ChangeModeSuppressionFichierExterne", 12, 16,
                      {{"Result", 8, 6}, {"AOn", 16, 1}, {"AOnPrecedent", 20, 6}}},
        TrameAttendue{"IServiceMaquetteReleve", "ModifierCouleurFondEsthetiqueReleve", 12, 20,
                      {{"Result", 8, 6}, {"ANumeroMaquetteReleve", 16, 1}, {"ABlocsPiedDeReleve", 20, 1},
                       {"ACouleur", 24, 1}}}),
    [](const auto& AInfo) { return std::string(AInfo.param.Contrat).substr(8) + "_" + AInfo.param.Operation; });

// Travel declarations and kinds read from the same descriptions.
TEST(Contrats, TheDescribedOperationsDeclarationsFollowTheirServices) {
  struct Cas {
    const char* Contrat;
    const char* Operation;
    size_t Indice;
    TypeSerialisateur Serialisateur;
    const char* Table;
  };
  const Cas cas[] = {
      {"IServiceMatiere", "Creer", 2, TypeSerialisateur::NumeroArticle, "MetaMatiere"},
      {"IServiceAuthentifiant", "FaireSurChangement", 2, TypeSerialisateur::NumeroArticle, "Authentifiant"},
      {"IServiceInspecteurPedagogique", "CreerSurModeleAvecCoordonnees", 2, TypeSerialisateur::Article, "Coordonnees"},
      {"IServiceParametresAbsence", "ModifierSMSTypeAbsenceDeMotifInconnu", 0, TypeSerialisateur::NumeroArticle, "SMSType"},
      // Parameter sets carry plain values: no row number, nothing declared.
      {"IServiceParametresZkt", "ModifierDateGenerationZkT", 0, TypeSerialisateur::Flottant, nullptr},
      // The frequency choice is a set of three flags, not an enumeration.
      {"IServiceAlternance", "ModifierChoixFrequence", 1, TypeSerialisateur::Ensemble, nullptr},
      // Fax numbers are texts, not row numbers.
      {"IServiceEntreprise", "ModifierNumeroFax", 2, TypeSerialisateur::Chaine, nullptr},
      {"IServiceMaitreDeStage", "ModifierNumeroFax", 2, TypeSerialisateur::Chaine, nullptr},
      {"IServiceEtablissementBase", "ModifierNumeroHebergement", 2, TypeSerialisateur::Chaine, nullptr},
      {"IServiceConstanteGEP", "ModifierNombreSemainesAnnuelles", 1, TypeSerialisateur::Ordinal, nullptr},
      {"IServiceSalle", "ModifierNombreDOccurencesTableau", 2, TypeSerialisateur::Ordinal, nullptr},
      {"IServiceStatsPageInternet", "ModifierNombreDAcces", 2, TypeSerialisateur::Ordinal, nullptr},
      {"IServiceParametresPrevisionnel", "ModifierNombreElevesParClasseParDefaut", 0, TypeSerialisateur::Ordinal,
       nullptr},
      {"IServiceService", "ParametrerTableau", 1, TypeSerialisateur::NumeroArticle, "Service"},
      {"IServiceService", "ParametrerTableau", 4, TypeSerialisateur::NumeroArticle, "SurMatiere"},
      {"IServiceRetard", "ModifierLettreTypeEntreprise", 2, TypeSerialisateur::NumeroArticle, "LettreType"},
      {"IServiceDevoir", "Creer", 13, TypeSerialisateur::NumeroArticle, "PeriodeNotation"},
      {"IServiceRelationEleveCompetence", "CreerListe", 1, TypeSerialisateur::Article, "RelationEleveCompetence"},
  };
  for (auto& c : cas) {
    SCOPED_TRACE(std::string(c.Contrat) + "." + c.Operation);
    auto& op = Operation(c.Contrat, c.Operation);
    ASSERT_LT(c.Indice, op.NombreParametres);
    auto& p = op.InfoParametres()[c.Indice];
    EXPECT_EQ(p.Serialisateur, c.Serialisateur) << p.Nom;
    if (c.Table) EXPECT_STREQ(p.Table, c.Table);
    else EXPECT_EQ(p.Table, nullptr);
  }
}

TEST(Contrats, TheNumberAndGenreIsDeclaredOnItsGenreParameter) {
  auto& creer = Operation("IServiceStatsUtilisateurInternet", "Creer");
  auto& p = creer.InfoParametres()[2];
  EXPECT_STREQ(p.Nom, "ANumeroArticleEspace");
  EXPECT_EQ(p.Serialisateur, TypeSerialisateur::NumeroEtGenreArticle);
  EXPECT_STREQ(p.ParametreGenre, "AEspace");
  // A sent letter's recipient and target, and a forgotten person, are numbers of the table their genre names.
  struct Cas {
    const char* Contrat;
    const char* Operation;
    size_t Indice;
    const char* Nom;
    const char* Genre;
  };
  const Cas cas[] = {
      {"IServiceLettreEnvoyeeQdr", "Creer", 5, "ANumeroDestinataire", "AGenreDestinataire"},
      {"IServiceLettreEnvoyeeQdr", "Creer", 9, "ANumeroCible", "AGenreCible"},
      {"IServiceLettreEnvoyeeQdr", "GererSuppressionCibleOuDestinataire", 1, "ANumeroCibleOuDestinataire",
       "AGenreCibleOuDestinataire"},
      {"IServiceSMSEnvoyeQdr", "Creer", 6, "ANumeroCible", "AGenreCible"},
      {"IServiceSMSEnvoyeQdr", "Creer", 10, "ANumeroDestinataire", "AGenreDestinataire"},
  };
  for (auto& c : cas) {
    SCOPED_TRACE(std::string(c.Contrat) + "." + c.Operation);
    auto& op = Operation(c.Contrat, c.Operation);
    ASSERT_LT(c.Indice, op.NombreParametres);
    auto& q = op.InfoParametres()[c.Indice];
    EXPECT_STREQ(q.Nom, c.Nom);
    EXPECT_EQ(q.Serialisateur, TypeSerialisateur::NumeroEtGenreArticle);
    EXPECT_STREQ(q.ParametreGenre, c.Genre);
  }
  auto& tableau = Operation("IServiceCivilite", "Supprimer");
  EXPECT_STREQ(tableau.InfoParametres()[1].Nom, "ANumeroCivilite");
  EXPECT_EQ(tableau.InfoParametres()[1].Serialisateur, TypeSerialisateur::NumeroArticle);
}

// ---- Accessors ---------------------------------------------------------------

class TAutreService : public core::TObjetInterfacable {
 public:
  TAutreService() : core::TObjetInterfacable(true) {}
};

// A proxy that answers the contract's GUID itself, as a remote proxy does.
using TProxyRepondant = TCiviliteSur<objectdb::TProxyServiceInvocable>;

struct AccesseursTest : ::testing::Test {
  std::unique_ptr<objectdb::TListeProxiesServicesInvocables, core::TLibereur> liste{
      core::Creer<objectdb::TListeProxiesServicesInvocables>()};
};

TEST_F(AccesseursTest, AnEmptyListGivesTheUnlistedService) {
  try {
    GetServiceCivilite(*liste);
    ADD_FAILURE();
  } catch (const objectdb::EServiceNonRecense& e) {
    EXPECT_EQ(e.Message(), u"Service non recensé {672C70C9-CDC7-4C50-9B9A-D5EA2A9935C8}");
  }
}

TEST_F(AccesseursTest, AnImplementationWithoutTheContractIsRefusedEvenIfTheProxyKnowsIt) {
  auto proxy = core::CreerRef<TProxyRepondant>(IServiceCivilite::IID);
  liste->SetProxy(IServiceCivilite::IID, core::TRef<objectdb::IProxyServiceInvocable>(proxy.Get()));
  // Without an implementation the proxy stands for the service.
  EXPECT_EQ(GetServiceCivilite(*liste).Get(), static_cast<IServiceCivilite*>(proxy.Get()));
  proxy->SetServiceImpl(core::TRef<core::IInterface>(static_cast<core::IInterface*>(core::CreerRef<TAutreService>().Get())));
  EXPECT_THROW(GetServiceCivilite(*liste), objectdb::EInterfaceNonSupportee);
  auto impl = core::CreerRef<TCiviliteEssai>(true);
  proxy->SetServiceImpl(core::TRef<core::IInterface>(static_cast<core::IInterface*>(impl.Get())));
  auto service = GetServiceCivilite(*liste);
  ASSERT_EQ(service.Get(), static_cast<IServiceCivilite*>(impl.Get()));
  EXPECT_FALSE(service->Supprimer(1));
}

// The hosted-files contract, described whole: its two procedures take their
// slots after the two functions, and a null object gives a null service.
TEST_F(AccesseursTest, ANullObjectGivesNullAndTheHostedFilesProceduresAreDescribed) {
  EXPECT_FALSE(ConvertirService<IServiceCivilite>(core::TRef<core::IInterface>()));
  auto& obsolete = Operation("IServiceFichiersHebergementServeur", "FabriquerZipV16Obsolete");
  EXPECT_FALSE(obsolete.Incomplete);
  EXPECT_EQ(obsolete.NombreParametres, 0u);
  auto& preparation = Operation("IServiceFichiersHebergementServeur", "FabriquerZipPreparationAnneeSuivante");
  EXPECT_FALSE(preparation.Incomplete);
  EXPECT_EQ(preparation.NombreParametres, 1u);
  auto& telecharger = Operation("IServiceFichiersHebergementServeur", "TelechargerArchiveBase");
  EXPECT_FALSE(telecharger.Incomplete);
  EXPECT_EQ(sizeof(TypeChoixRecuperation), 6u);
}

// ---- The schema against its second transcription ------------------------------

std::filesystem::path Source() {
  const char* s = std::getenv("QUORVEL_SOURCE");
  return s ? s : ".";
}

TEST(Transcription, TheSchemaMatchesTheSecondTranscription) {
  std::ifstream in(Source() / "tests/contrats/transcription.txt");
  ASSERT_TRUE(in) << "transcription absente";
  int lues = 0;
  for (std::string l; std::getline(in, l);) {
    if (l.empty() || l[0] == '#') continue;
    std::istringstream ls(l);
    std::string nom, guid;
    int nombre = -1;
    ls >> nom >> guid >> nombre;
    ++lues;
    SCOPED_TRACE(nom);
    const DescripteurContrat* c = nullptr;
    for (auto& x : Contrats())
      if (nom == x.Nom) c = &x;
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Guid, platform::Guid::De(guid));
    size_t debut = std::string(c->Parent) == "IInvokable" ? 3 : Contrat(c->Parent).NombreSlots;
    EXPECT_EQ(static_cast<int>(c->NombreSlots - debut), nombre);
  }
  EXPECT_EQ(lues, 261);
}

// ---- The generator refuses broken schemas --------------------------------------

struct GenerateurTest : ::testing::Test {
  std::filesystem::path dossier = std::filesystem::temp_directory_path() /
                                  ("contrats_essai_" + std::to_string(::getpid()));
  void SetUp() override {
    std::filesystem::create_directories(dossier / "model/contracts");
    std::ofstream(dossier / "types.txt") << "Cardinal ordinal 4 core::Cardinal\nIResultat interface 4 core::IResultat\n";
  }
  void TearDown() override { std::filesystem::remove_all(dossier); }

  // The generator's exit status and its messages.
  std::pair<int, std::string> Generer(const std::string& ASchema) {
    const char* g = std::getenv("QUORVEL_GENERATEUR");
    if (!g) return {-1, "QUORVEL_GENERATEUR absent"};
    std::ofstream(dossier / "schema.txt") << ASchema;
    std::string cmd = std::string(g) + " " + (dossier / "types.txt").string() + " " + dossier.string() + " " +
                      (dossier / "schema.txt").string() + " 2>&1";
    FILE* f = popen(cmd.c_str(), "r");
    std::string sortie;
    char tampon[512];
    while (f && fgets(tampon, sizeof tampon, f)) sortie += tampon;
    int statut = f ? pclose(f) : -1;
    return {statut, sortie};
  }
};

TEST_F(GenerateurTest, ASoundSchemaIsGenerated) {
  auto [statut, sortie] = Generer(
      "contrat IServiceA {11111111-1111-1111-1111-111111111111} module M parent IInvokable visibilite 8 operations 2\n"
      "  fonction Supprimer(ANumeroA: Cardinal)\n  fonction Creer ?\n  declarer Supprimer.ANumeroA numero A\nfin\n");
  EXPECT_EQ(statut, 0) << sortie;
  std::ifstream rapport(dossier / "model/contracts/contrats-rapport.txt");
  std::string texte((std::istreambuf_iterator<char>(rapport)), std::istreambuf_iterator<char>());
  EXPECT_NE(texte.find("1 contrats, 2 opérations"), std::string::npos) << texte;
  EXPECT_NE(texte.find("IServiceA 4 Creer"), std::string::npos) << texte;
}

TEST_F(GenerateurTest, AFaultySchemaIsRefusedNamingTheFault) {
  const std::string entete = " module M parent IInvokable visibilite 8 operations ";
  struct Cas {
    const char* Nom;
    std::string Schema;
    const char* Attendu;
  } cas[] = {
      {"GUID en double",
       "contrat IServiceA {11111111-1111-1111-1111-111111111111}" + entete + "1\n  fonction Supprimer(ANumeroA: Cardinal)\nfin\n"
       "contrat IServiceB {11111111-1111-1111-1111-111111111111}" + entete + "1\n  fonction Supprimer(ANumeroB: Cardinal)\nfin\n",
       "IServiceB: GUID en double"},
      {"nombre d'opérations",
       "contrat IServiceA {11111111-1111-1111-1111-111111111111}" + entete + "2\n  fonction Supprimer(ANumeroA: Cardinal)\nfin\n",
       "IServiceA: 1 opérations au lieu de 2"},
      {"type inconnu",
       "contrat IServiceA {11111111-1111-1111-1111-111111111111}" + entete + "1\n  fonction Modifier(const ANom: string)\nfin\n",
       "IServiceA.Modifier: type absent de la table des types: string"},
      {"paramètre absent",
       "contrat IServiceA {11111111-1111-1111-1111-111111111111}" + entete +
           "1\n  fonction Supprimer(ANumeroA: Cardinal)\n  declarer Supprimer.ANumeroB numero A\nfin\n",
       "IServiceA.Supprimer: déclaration d'un paramètre absent ANumeroB"},
      {"opération absente",
       "contrat IServiceA {11111111-1111-1111-1111-111111111111}" + entete +
           "1\n  fonction Supprimer(ANumeroA: Cardinal)\n  declarer Creer.ANumeroCree numero A\nfin\n",
       "IServiceA.Creer: déclaration d'une opération absente"},
  };
  for (auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    auto [statut, sortie] = Generer(c.Schema);
    EXPECT_NE(statut, 0);
    EXPECT_NE(sortie.find(c.Attendu), std::string::npos) << sortie;
  }
}

// A model type is named with its header: the types file includes it, declares
// nothing in its place and checks a set's image against the table's size.
TEST_F(GenerateurTest, AModelTypeIsIncludedFromItsHeaderRatherThanDeclared) {
  const std::string types = "Cardinal ordinal 4 core::Cardinal\nIResultat interface 4 core::IResultat\n";
  const std::string schema =
      "contrat IServiceA {11111111-1111-1111-1111-111111111111} module M parent IInvokable visibilite 8 operations 1\n"
      "  procedure Creer(AChoix: TypeChoix; const ALigne: TypeLigne; out ANumeroCree: Cardinal)\nfin\n";
  std::ofstream(dossier / "types.txt") << types << "TypeChoix ensemble 1 model::shared::TypeChoix model/shared/Choix.h\n"
                                       << "TypeLigne ligne - model::shared::TypeLigne model/shared/Ligne.h\n"
                                       << "TypeAutre ligne - TypeAutre\n";
  auto [statut, sortie] = Generer(schema);
  ASSERT_EQ(statut, 0) << sortie;
  std::ifstream genere(dossier / "model/contracts/TypesContrats.h");
  std::string texte((std::istreambuf_iterator<char>(genere)), std::istreambuf_iterator<char>());
  for (const char* attendu : {"#include \"model/shared/Choix.h\"\n", "#include \"model/shared/Ligne.h\"\n",
                              "struct TypeAutre;",
                              "static_assert(model::shared::TypeChoix::kOctets == 1, \"TypeChoix: size of the type table\");"})
    EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
  EXPECT_EQ(texte.find("struct TypeChoix;"), std::string::npos) << texte;
  EXPECT_EQ(texte.find("struct TypeLigne;"), std::string::npos) << texte;

  // A header beside a type the generator declares, or a word that is
  // neither a GUID nor a header, is a fault of the table.
  const struct {
    const char* Ligne;
    const char* Attendu;
  } fautes[] = {{"TypeChoix ensemble 1 TypeChoix model/shared/Choix.h\n",
                 "en-tête pour un type sans espace de noms TypeChoix"},
                {"TypeChoix ensemble 1 model::shared::TypeChoix Choix\n", "type mal formé"}};
  for (const auto& f : fautes) {
    SCOPED_TRACE(f.Ligne);
    std::ofstream(dossier / "types.txt") << types << f.Ligne;
    auto [statutFaute, sortieFaute] = Generer(schema);
    EXPECT_NE(statutFaute, 0);
    EXPECT_NE(sortieFaute.find(f.Attendu), std::string::npos) << sortieFaute;
  }
}

// The frame of each parameter kind, as the contract's descriptor gives it.
TEST_F(GenerateurTest, ParameterModesFollowTheirKindAndSize) {
  std::ofstream(dossier / "types.txt") << "Cardinal ordinal 4 core::Cardinal\nIResultat interface 4 core::IResultat\n"
                                          "TypePetit enregistrement 4 TypePetit\nTypeGrand enregistrement 5 TypeGrand\n";
  auto [statut, sortie] = Generer(
      "contrat IServiceA {11111111-1111-1111-1111-111111111111} module M parent IInvokable visibilite 8 operations 1\n"
      "  fonction Appeler(var ACompteur: Cardinal; out ASortie: Cardinal; const APetit: TypePetit; "
      "const AGrand: TypeGrand; AValeur: Cardinal)\nfin\n");
  ASSERT_EQ(statut, 0) << sortie;
  std::ifstream genere(dossier / "model/contracts/ContratsGeneres.cpp");
  std::string texte((std::istreambuf_iterator<char>(genere)), std::istreambuf_iterator<char>());
  // Result by address, Self, then var 7, out 6, a constant record of 4
  // bytes by value (1), a larger one by address (5), a plain value 1.
  for (const char* attendu :
       {"{\"Result\", 8, 6,", "{\"ACompteur\", 16, 7,", "{\"ASortie\", 20, 6,", "{\"APetit\", 24, 1,",
        "{\"AGrand\", 28, 5,", "{\"AValeur\", 32, 1,", "{\"Appeler\", 28, false, 12,"})
    EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte.substr(0, 2000);
}

// The null services: a derived contract's takes its parent's operations
// from the parent's null service; an operation not described yet keeps the
// contract's raising slot.
TEST_F(GenerateurTest, NullServicesFollowTheParentAndLeaveIncompleteOperations) {
  auto [statut, sortie] = Generer(
      "contrat IServiceA {11111111-1111-1111-1111-111111111111} module M parent IInvokable visibilite 8 operations 3\n"
      "  fonction Supprimer(ANumeroA: Cardinal)\n  procedure Lire(out ANumero: Cardinal)\n  fonction Creer ?\nfin\n"
      "contrat IServiceB {22222222-2222-2222-2222-222222222222} module M parent IServiceA visibilite 8 operations 1\n"
      "  procedure Vider()\nfin\n");
  ASSERT_EQ(statut, 0) << sortie;
  std::ifstream genere(dossier / "model/contracts/ServicesNuls.h");
  std::string texte((std::istreambuf_iterator<char>(genere)), std::istreambuf_iterator<char>());
  for (const char* attendu :
       {"struct TServiceANul : virtual IServiceA {\n"
        "  core::TRef<core::IResultat> Supprimer(core::Cardinal) override { return {}; }\n"
        "  void Lire(core::Cardinal&) override {}\n};\n",
        "struct TServiceBNul : TServiceANul, virtual IServiceB {\n  void Vider() override {}\n};\n"})
    EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
  EXPECT_EQ(texte.find("Creer"), std::string::npos) << texte;

  // The interface keeps the slot as a raising method, and the descriptor
  // marks the operation incomplete with no parameter.
  std::ifstream entete(dossier / "model/contracts/Contrats.h");
  std::string interfaces((std::istreambuf_iterator<char>(entete)), std::istreambuf_iterator<char>());
  EXPECT_NE(interfaces.find("Creer(const OperationIncomplete&) {\n    LeverOperationIncomplete(\"IServiceA\", \"Creer\");"),
            std::string::npos)
      << interfaces;
  std::ifstream descripteurs(dossier / "model/contracts/ContratsGeneres.cpp");
  std::string desc((std::istreambuf_iterator<char>(descripteurs)), std::istreambuf_iterator<char>());
  const auto creer = desc.find("{\"Creer\",");
  ASSERT_NE(creer, std::string::npos) << desc.substr(0, 2000);
  const std::string ligne = desc.substr(creer, desc.find('}', creer) - creer);
  EXPECT_NE(ligne.find(", 0, TypeOperation::FonctionResultat, true"), std::string::npos) << ligne;
  try {
    LeverOperationIncomplete("IServiceA", "Creer");
    ADD_FAILURE();
  } catch (const EOperationIncomplete& e) {
    EXPECT_STREQ(e.what(), "Opération non décrite: IServiceA.Creer");
  }
}

}  // namespace
}  // namespace model::contracts::contrats_test

// Remote invocation over the in-process loopback: a client side and a
// serving side, each with its own copy of a small base (same idents,
// different record numbers) and its own serialization context.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <optional>

#include "core/EssaiResultat_test.h"
#include "model/contracts/Contrats.h"
#include "objectdb/BaseReseauEssai_test.h"
#include "platform/Texte.h"
#include "serverlink/AidesSouches.h"
#include "serverlink/LienBouclage.h"
#include "serverlink/OrdreDeclencherException.h"
#include "serverlink/ProxiesBaseCliente.h"
#include "serverlink/SerialisateursArticles.h"

namespace serverlink::invocation_test {
namespace {

using core::Cardinal;
using core::String;
using model::contracts::IServiceCivilite;
using model::contracts::TypeCivilite;
using objectdb::essai::TBaseEssai;
using objectdb::essai::TNetBaseEssai;
using objectdb::essai::TypeMatiere;
using ::testing::HasSubstr;

// The civility table is not built yet: the subjects' row stands for its row.
const TypeCivilite& CommeCivilite(const TypeMatiere& m) { return reinterpret_cast<const TypeCivilite&>(m); }

class TCiviliteServeur : public core::TObjetInterfacable, public virtual IServiceCivilite {
 public:
  TCiviliteServeur() : core::TObjetInterfacable(true) {}
  TRef<core::IResultat> CreerSurModele(const TypeCivilite& ACivilite, Cardinal& ANumeroCree) override {
    FRecu = reinterpret_cast<const TypeMatiere&>(ACivilite);
    ANumeroCree = FNumeroCree;
    return core::NouvelleErreur(u"créée");
  }
  TRef<core::IResultat> Creer(const core::String&, Cardinal&) override { return {}; }
  TRef<core::IResultat> ModifierNom(Cardinal ANumero, const String& ANom) override {
    if (ANom == u"boum") throw objectdb::EExceptionNet(String(u"Nom refusé"));
    FNumero = ANumero;
    FNom = ANom;
    return {};
  }
  TRef<core::IResultat> ModifierOrigineCreation(Cardinal, model::contracts::TypeOrigineCreationCivilite) override {
    return {};
  }
  TRef<core::IResultat> Supprimer(Cardinal ANumero) override {
    FNumero = ANumero;
    return {};
  }
  TypeMatiere FRecu;
  Cardinal FNumero = 0, FNumeroCree = 0;
  String FNom;

 protected:
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override {
    return Offrir<IServiceCivilite>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

// One side: a base copy, its context and its interlocutor.
struct TCote {
  TCote() { NetBase.AjouterDonnee(NetCivilites.get()); }
  TBaseEssai Base;
  TNetBaseEssai NetBase{Base};
  // The subjects' table also stands for the civilities' under that name.
  std::unique_ptr<objectdb::TNetXiMonoFichierDirect<TypeMatiere>, core::TLibereur> NetCivilites{
      core::Creer<objectdb::TNetXiMonoFichierDirect<TypeMatiere>>(&NetBase, &Base, Base.Matieres, u"Civilite").release()};
  TRef<core::IInterface> Contexte() {
    return TRef<core::IInterface>(static_cast<objectdb::IContexteSerialisation*>(&NetBase));
  }
  // The subject of ident AIdent, created after ADevant others.
  Cardinal Matiere(Cardinal AIdent, int ADevant, const String& ALibelle) {
    for (int i = 0; i < ADevant; ++i) {
      Base.Matieres->SetCompteurIdent(1000 + i);
      Base.CreerMatiere(u"autre" + String(1, char16_t(u'a' + i)), i);
    }
    Base.Matieres->SetCompteurIdent(AIdent - 1);
    return Base.CreerMatiere(ALibelle, 3);
  }
};

class Invocation : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerClassesProxies();
    DeclarerOrdresLien();
    Serveur.FContexteSerialisation = CoteServeur.Contexte();
    Lien = core::CreerRef<TLienBouclage>(&Serveur, std::vector<core::TClasse>{TOrdreInvocationService::ClasseStatique()});
    Client = std::make_unique<objectdb::TInterlocuteurServeur>(TRef<objectdb::ICommuniquantReseau>(Lien), 1);
    Client->FContexteSerialisation = CoteClient.Contexte();
    NumeroClient = CoteClient.Matiere(42, 0, u"Madame");
    NumeroServeur = CoteServeur.Matiere(42, 2, u"Madame");
    Implementation = core::CreerRef<TCiviliteServeur>();
    auto proxy = CreerProxyAuto(IServiceCivilite::IID);
    DeclarerTables(*proxy, CoteServeur);
    proxy->SetServiceImpl(TRef<core::IInterface>(static_cast<IServiceCivilite*>(Implementation.Get())));
    ListeServeur.SetProxy(IServiceCivilite::IID, TRef<objectdb::IProxyServiceInvocable>(proxy));
  }
  void TearDown() override {
    auto& executable = objectdb::TSingletonProxiesServicesInvocables::Liste();
    executable.Vider();
  }
  static void DeclarerTables(TProxyGeneriqueServiceInvocable& AProxy, TCote& ACote) {
    DeclarerParametreArticle(AProxy, u"CreerSurModele", u"ACivilite", ACote.NetCivilites.get());
    for (const char16_t* m : {u"CreerSurModele.ANumeroCree", u"ModifierNom.ANumeroCivilite", u"Supprimer.ANumeroCivilite"}) {
      const String s(m);
      const size_t point = s.find(u'.');
      DeclarerParametreNumeroArticle(AProxy, s.substr(0, point), s.substr(point + 1), ACote.Base.Matieres);
    }
  }
  // A client proxy of the civility service aimed at the serving list.
  TRef<TProxyAutoServiceInvocable> ProxyClient() {
    auto proxy = CreerProxyAuto(IServiceCivilite::IID);
    DeclarerTables(*proxy, CoteClient);
    proxy->SetInvocateur(CreerInvocateurService(Client.get(), ListeServeur.GetIdentifiantReseau(), 8));
    return proxy;
  }
  static TRef<IServiceCivilite> Civilite(const TRef<TProxyAutoServiceInvocable>& AProxy) {
    return core::Interroger<IServiceCivilite>(TRef<objectdb::IProxyServiceInvocable>(AProxy));
  }
  // A proxy's description written by the client and read by the server, as
  // a peer receives it; the reader and its class restriction stay open while
  // the test looks at the proxy read.
  struct TDescriptionRelue {
    core::TMemoryStream Flux;
    TFormateurInvocationPtr Lecteur;
    std::optional<TFormateurInvocation::TRestriction> Restriction;
    TRef<objectdb::IProxyServiceInvocable> Lu;
    TProxyGeneriqueServiceInvocable* Proxy = nullptr;
  };
  std::unique_ptr<TDescriptionRelue> Relire(objectdb::IProxyServiceInvocable* AProxy) {
    return Relire(AProxy, CoteClient, CoteServeur);
  }
  // The same, written with AEcrivain's context and read with ALecteur's.
  static std::unique_ptr<TDescriptionRelue> Relire(objectdb::IProxyServiceInvocable* AProxy, TCote& AEcrivain,
                                                   TCote& ALecteur) {
    auto r = std::make_unique<TDescriptionRelue>();
    {
      TFormateurInvocationPtr f(core::Creer<TFormateurInvocation>(&r->Flux, AEcrivain.Contexte().Get()).release());
      f->SerialiserInterface(AProxy, core::TFSComplet::Format());
    }
    r->Flux.SetPosition(0);
    r->Lecteur.reset(core::Creer<TFormateurInvocation>(&r->Flux, ALecteur.Contexte().Get()).release());
    r->Restriction.emplace(*r->Lecteur, &ClassesDescriptionsProxies());
    r->Lu = core::Interroger<objectdb::IProxyServiceInvocable>(r->Lecteur->DeserialiserInterface(core::TFSComplet::Format()));
    r->Proxy = dynamic_cast<TProxyGeneriqueServiceInvocable*>(r->Lu.Get());
    return r;
  }

  TCote CoteClient, CoteServeur;
  objectdb::TInterlocuteurLocal Serveur;
  TRef<TLienBouclage> Lien;
  std::unique_ptr<objectdb::TInterlocuteurServeur> Client;
  objectdb::TListeProxiesServicesInvocables ListeServeur{false};
  TRef<TCiviliteServeur> Implementation;
  Cardinal NumeroClient = 0, NumeroServeur = 0;
};

std::vector<uint8_t> Octets(std::initializer_list<int> AOctets) { return {AOctets.begin(), AOctets.end()}; }

TEST_F(Invocation, RequestOfADeletionIsExactToTheByteAndArrivesAsTheServersRecordNumber) {
  ASSERT_NE(NumeroClient, NumeroServeur);
  auto civilite = Civilite(ProxyClient());
  ASSERT_TRUE(civilite);
  EXPECT_FALSE(civilite->Supprimer(NumeroClient));
  EXPECT_EQ(Implementation->FNumero, NumeroServeur);

  ASSERT_EQ(Lien->FRequetes.size(), 1u);
  const std::string& r = Lien->FRequetes[0];
  const std::string nom = "TORDREINVOCATIONSERVICE";
  ASSERT_EQ(r.substr(4, nom.size()), nom);
  std::vector<uint8_t> attendu = {0x01};
  const TGUID cible = ListeServeur.GetIdentifiantReseau();
  const auto* g = reinterpret_cast<const uint8_t*>(&cible);
  attendu.insert(attendu.end(), g, g + 16);
  for (int o : {0xC9, 0x70, 0x2C, 0x67, 0xC7, 0xCD, 0x50, 0x4C, 0x9B, 0x9A, 0xD5, 0xEA, 0x2A, 0x99, 0x35, 0xC8,
                0x07, 0, 0, 0, 0x04, 0, 0, 0, 0x2A, 0, 0, 0})
    attendu.push_back(static_cast<uint8_t>(o));
  EXPECT_EQ(std::vector<uint8_t>(r.begin() + 4 + nom.size(), r.end()), attendu);
}

TEST_F(Invocation, RecordWithStringsAndOutNumberCrossBothWays) {
  auto civilite = Civilite(ProxyClient());
  TypeMatiere m;
  m.Libelle = u"Mademoiselle à l'école";
  m.Coefficient = 7;
  Implementation->FNumeroCree = NumeroServeur;
  Cardinal cree = 0;
  auto r = civilite->CreerSurModele(CommeCivilite(m), cree);
  EXPECT_EQ(Implementation->FRecu.Libelle, m.Libelle);
  EXPECT_EQ(Implementation->FRecu.Coefficient, 7);
  EXPECT_EQ(cree, NumeroClient);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->GetMessage(), u"créée");
}

TEST_F(Invocation, FailuresComeBackToTheCaller) {
  auto proxy = ProxyClient();
  auto civilite = Civilite(proxy);
  try {
    core::IgnorerResultat(civilite->ModifierNom(NumeroClient, u"boum"), u"it raises");
    FAIL();
  } catch (const EExceptionDistante& x) {
    EXPECT_EQ(x.ClasseDistante, u"EExceptionNet");
    EXPECT_THAT(x.what(), HasSubstr("Nom refusé"));
  }
  // An unknown ident on arrival.
  EXPECT_THROW(core::IgnorerResultat(civilite->Supprimer(999), u"it raises"), objectdb::EExceptionArticleInexistant);

  auto invocateur = CreerInvocateurService(Client.get(), ListeServeur.GetIdentifiantReseau(), 8);
  core::TMemoryStream vide;
  try {
    invocateur->Invoquer(IServiceCivilite::IID, 99, vide, 0);
    FAIL();
  } catch (const EExceptionDistante& x) {
    EXPECT_THAT(x.what(), HasSubstr("L'indice de méthode 99 est invalide"));
  }
  const TGUID inconnu = core::GuidDe("{44463C4F-FEC3-44CD-BB37-4CEAABCFACB1}");
  try {
    invocateur->Invoquer(inconnu, 3, vide, 0);
    FAIL();
  } catch (const EExceptionDistante& x) {
    EXPECT_THAT(x.what(), HasSubstr("Service non recensé {44463C4F-FEC3-44CD-BB37-4CEAABCFACB1}"));
  }
  auto ailleurs = CreerInvocateurService(Client.get(), TGUID::Nouveau(), 8);
  EXPECT_THROW(ailleurs->Invoquer(IServiceCivilite::IID, 7, vide, 0), EExceptionDistante);

  Lien->Fermer();
  try {
    core::IgnorerResultat(civilite->Supprimer(NumeroClient), u"it raises");
    FAIL();
  } catch (const core::EResultat& x) {
    EXPECT_THAT(x.what(), HasSubstr("Tentative d'envoi sur connexion close"));
  }
}

TEST_F(Invocation, MethodWithoutParametersSendsAnEmptyStream) {
  auto proxy = CreerProxyAuto(model::contracts::IServiceFichierExterne::IID);
  proxy->SetInvocateur(CreerInvocateurService(Client.get(), ListeServeur.GetIdentifiantReseau(), 8));
  auto fichiers = core::Interroger<model::contracts::IServiceFichierExterne>(TRef<objectdb::IProxyServiceInvocable>(proxy));
  ASSERT_TRUE(fichiers);
  // Not published on the serving side: the call raises there, after an empty stream went.
  EXPECT_THROW(fichiers->RollBack(), EExceptionDistante);
  ASSERT_EQ(Lien->FRequetes.size(), 1u);
  EXPECT_EQ(Lien->FRequetes[0].substr(Lien->FRequetes[0].size() - 4), std::string(4, '\0'));
}

TEST_F(Invocation, DescriptionsFollowTheContractAndSurviveTheirStream) {
  auto proxy = ProxyClient();
  ASSERT_EQ(proxy->NombreMethodes(), 8);
  auto* creer = proxy->GetInfoMethode(u"creersurmodele");
  ASSERT_NE(creer, nullptr);
  EXPECT_EQ(creer->FNom, u"CreerSurModele");
  // Result by address before Self, the record by address, the out number.
  struct Attendu {
    const char16_t* Nom;
    int Offset, Modes;
  };
  const Attendu attendus[] = {{u"Result", 8, 6}, {u"ACivilite", 16, 5}, {u"ANumeroCree", 20, 6}};
  ASSERT_EQ(creer->NombreParametres(), 3);
  for (int k = 0; k < 3; ++k) {
    uint8_t modes = 0;
    creer->Parametre(k)->FModes.VersOctets(&modes);
    EXPECT_EQ(creer->Parametre(k)->FNom, attendus[k].Nom);
    EXPECT_EQ(creer->Parametre(k)->FOffset, attendus[k].Offset);
    EXPECT_EQ(modes, attendus[k].Modes);
  }
  EXPECT_EQ(creer->FTaillePile, 16);

  const auto description = Relire(proxy.Get());
  auto* relu = description->Proxy;
  ASSERT_NE(relu, nullptr);
  EXPECT_EQ(relu->NomService(), u"IServiceCivilite");
  for (int s = 0; s < proxy->NombreMethodes(); ++s) {
    EXPECT_EQ(relu->InfoMethodes(s)->FTaillePile, proxy->InfoMethodes(s)->FTaillePile);
    EXPECT_EQ(relu->InfoMethodes(s)->NombreParametres(), proxy->InfoMethodes(s)->NombreParametres());
  }
  EXPECT_EQ(VerifierProxyRecu(*relu), u"");
  auto* article = dynamic_cast<TSerialisateurArticle*>(relu->GetInfoMethode(u"CreerSurModele")->Parametre(1)->Serialisateur());
  ASSERT_NE(article, nullptr);
  EXPECT_EQ(article->NetXi(), CoteServeur.NetCivilites.get());
  // Offsets are checked against the schema.
  relu->InfoMethodes(7)->Parametre(1)->FOffset = 20;
  EXPECT_THAT(platform::Utf16VersUtf8(VerifierProxyRecu(*relu)), HasSubstr("Supprimer"));
}

// A received description that differs from its contract is refused with
// the service, the operation and what differs; names compare without case.
TEST_F(Invocation, AReceivedDescriptionIsRefusedWithWhatDiffersFromItsContract) {
  struct Cas {
    const char* Nom;
    std::function<void(TProxyGeneriqueServiceInvocable&)> Changer;
    String Refus;
  };
  const Cas cas[] = {
      {"as received", [](TProxyGeneriqueServiceInvocable&) {}, u""},
      {"operation's name in capitals",
       [](TProxyGeneriqueServiceInvocable& p) { p.InfoMethodes(7)->FNom = u"SUPPRIMER"; }, u""},
      {"parameter's name in capitals",
       [](TProxyGeneriqueServiceInvocable& p) { p.InfoMethodes(7)->Parametre(1)->FNom = u"anumerocivilite"; }, u""},
      {"one method less", [](TProxyGeneriqueServiceInvocable& p) { p.SetNombreMethodes(7); },
       u"IServiceCivilite : 7 méthodes au lieu de 8"},
      {"another operation in its slot",
       [](TProxyGeneriqueServiceInvocable& p) { p.InfoMethodes(7)->FNom = u"Effacer"; },
       u"IServiceCivilite.Supprimer : méthode Effacer à sa place"},
      {"another stack", [](TProxyGeneriqueServiceInvocable& p) { p.InfoMethodes(6)->FTaillePile = 20; },
       u"IServiceCivilite.ModifierOrigineCreation : pile différente"},
      {"one parameter less",
       [](TProxyGeneriqueServiceInvocable& p) { p.InfoMethodes(5)->InfoParametres().SetNombreParametres(2); },
       u"IServiceCivilite.ModifierNom : nombre de paramètres différent"},
      {"another parameter's name",
       [](TProxyGeneriqueServiceInvocable& p) { p.InfoMethodes(7)->Parametre(1)->FNom = u"ANumero"; },
       u"IServiceCivilite.Supprimer : paramètre ANumero différent de ANumeroCivilite"},
      {"another parameter's offset",
       [](TProxyGeneriqueServiceInvocable& p) { p.InfoMethodes(4)->Parametre(1)->FOffset = 24; },
       u"IServiceCivilite.Creer : paramètre ANomCivilite différent de ANomCivilite"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const auto description = Relire(ProxyClient().Get());
    auto* relu = description->Proxy;
    ASSERT_NE(relu, nullptr);
    c.Changer(*relu);
    EXPECT_EQ(platform::Utf16VersUtf8(VerifierProxyRecu(*relu)), platform::Utf16VersUtf8(c.Refus));
  }
}

// ---- call shapes the schema's contracts do not all have ----

// A test contract written as the generator writes one, with a safe-call
// function, var and out numbers, and constant records on both sides of 4
// bytes. Its frames follow the peer's 32-bit layout: a safe call returns
// its status in the accumulator and its result by address after the
// declared parameters.
struct TypePetit {
  core::Word Debut = 0, Fin = 0;
};
QUORVEL_DECRIRE_RECORD(TypePetit, Debut, Fin)
struct TypeGrand {
  Cardinal Code = 0;
  String Libelle;
};
QUORVEL_DECRIRE_RECORD(TypeGrand, Code, Libelle)

struct IServiceEssaiAppels : virtual core::IInterface {
  static constexpr TGUID IID = core::GuidDe("{5A0D7E11-2C4B-4F3A-9E61-7B8C9D0E1F23}");
  virtual Cardinal Mesurer(const String& ANom) = 0;  // safe call
  virtual void Echanger(Cardinal& ACompteur, Cardinal& ASortie, Cardinal AEntree) = 0;
  virtual void Placer(const TypePetit& APetit, const TypeGrand& AGrand) = 0;
};

// The status a safe call answers when its implementation raises.
constexpr core::Integer kEchecInattendu = static_cast<core::Integer>(0x8000FFFFu);

class EStatutAppel : public core::EResultat {
 public:
  explicit EStatutAppel(core::Integer AStatut) : core::EResultat(u"Statut d'échec"), Statut(AStatut) {}
  core::Integer Statut;
};

namespace essai {
using model::contracts::DescripteurOperation;
using model::contracts::DescripteurParametre;
using model::contracts::TypeOperation;
using S = model::contracts::TypeSerialisateur;

constexpr DescripteurParametre kMesurer[] = {{"HResult", 0, 2, S::Ordinal, nullptr, nullptr, false},
                                             {"ANom", 12, 1, S::Chaine, nullptr, nullptr, false},
                                             {"Result", 16, 6, S::Ordinal, nullptr, nullptr, false}};
constexpr DescripteurParametre kEchanger[] = {{"ACompteur", 12, 7, S::Ordinal, nullptr, nullptr, false},
                                              {"ASortie", 16, 6, S::Ordinal, nullptr, nullptr, false},
                                              {"AEntree", 20, 1, S::Ordinal, nullptr, nullptr, false}};
constexpr DescripteurParametre kPlacer[] = {{"APetit", 12, 1, S::Enregistrement, nullptr, nullptr, false},
                                            {"AGrand", 16, 5, S::Enregistrement, nullptr, nullptr, false}};
constexpr DescripteurOperation kOperations[] = {
    model::contracts::kQueryInterface, model::contracts::kAddRef, model::contracts::kRelease,
    {"Mesurer", 12, true, 8, kMesurer, 3, TypeOperation::FonctionAutre, false},
    {"Echanger", 16, false, 8, kEchanger, 3, TypeOperation::Procedure, false},
    {"Placer", 12, false, 8, kPlacer, 2, TypeOperation::Procedure, false}};
const model::contracts::DescripteurContrat kContrat{
    "IServiceEssaiAppels", IServiceEssaiAppels::IID, "Essai", "IInvokable", 10u, kOperations, 6, false};

const TFabriqueSerialisateur kF3[] = {&souches::SerialisateurBrut<core::Integer, 4>, &souches::SerialisateurChaine,
                                      &souches::SerialisateurBrut<Cardinal, 4>};
const TFabriqueSerialisateur kF4[] = {&souches::SerialisateurBrut<Cardinal, 4>, &souches::SerialisateurBrut<Cardinal, 4>,
                                      &souches::SerialisateurBrut<Cardinal, 4>};
const TFabriqueSerialisateur kF5[] = {&souches::SerialisateurDecrit<TypePetit>, &souches::SerialisateurDecrit<TypeGrand>};
const TFabriqueSerialisateur* const kF[] = {nullptr, nullptr, nullptr, kF3, kF4, kF5};

class TSouche final : public TSoucheService, public virtual IServiceEssaiAppels {
 public:
  void* PointeurInterface() override { return static_cast<IServiceEssaiAppels*>(this); }
  Cardinal Mesurer(const String& ANom) override {
    core::Integer statut = -1;
    Cardinal r = 0;
    void* const a[] = {&statut, souches::Adresse(&ANom), &r};
    Appeler(3, a);
    if (statut != 0) throw EStatutAppel(statut);
    return r;
  }
  void Echanger(Cardinal& ACompteur, Cardinal& ASortie, Cardinal AEntree) override {
    void* const a[] = {souches::Adresse(&ACompteur), souches::Adresse(&ASortie), souches::Adresse(&AEntree)};
    Appeler(4, a);
  }
  void Placer(const TypePetit& APetit, const TypeGrand& AGrand) override {
    void* const a[] = {souches::Adresse(&APetit), souches::Adresse(&AGrand)};
    Appeler(5, a);
  }

 protected:
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override {
    return Offrir<IServiceEssaiAppels>(this, AIID, AObjet) || TSoucheService::GetInterfacePropre(AIID, AObjet);
  }
};

void Distribuer(core::IInterface* AImplementation, core::Integer ASlot, void* const* a) {
  auto s = core::Interroger<IServiceEssaiAppels>(AImplementation);
  if (!s) souches::LeverSansContrat("IServiceEssaiAppels");
  switch (ASlot) {
    case 3:
      // A safe call answers its failure as its status.
      try {
        *static_cast<Cardinal*>(a[2]) = s->Mesurer(*static_cast<const String*>(a[1]));
        *static_cast<core::Integer*>(a[0]) = 0;
      } catch (const std::exception&) {
        *static_cast<core::Integer*>(a[0]) = kEchecInattendu;
      }
      return;
    case 4:
      s->Echanger(*static_cast<Cardinal*>(a[0]), *static_cast<Cardinal*>(a[1]), *static_cast<const Cardinal*>(a[2]));
      return;
    case 5:
      s->Placer(*static_cast<const TypePetit*>(a[0]), *static_cast<const TypeGrand*>(a[1]));
      return;
    default:
      throw EIndiceMethodeInvalide(ASlot);
  }
}

const TInfoNativeContrat kNatif{&kContrat, kF, &souches::CreerSouche<TSouche>, &Distribuer};
}  // namespace essai

class TAppelsServeur : public core::TObjetInterfacable, public virtual IServiceEssaiAppels {
 public:
  TAppelsServeur() : core::TObjetInterfacable(true) {}
  Cardinal Mesurer(const String& ANom) override {
    if (ANom.empty()) throw core::EResultat(u"Nom vide");
    return static_cast<Cardinal>(ANom.size() * 10);
  }
  void Echanger(Cardinal& ACompteur, Cardinal& ASortie, Cardinal AEntree) override {
    FCompteurRecu = ACompteur;
    FSortieRecue = ASortie;
    ACompteur += AEntree;
    ASortie = AEntree * 2;
  }
  void Placer(const TypePetit& APetit, const TypeGrand& AGrand) override {
    FPetit = APetit;
    FGrand = AGrand;
  }
  Cardinal FCompteurRecu = 0, FSortieRecue = 0;
  TypePetit FPetit;
  TypeGrand FGrand;

 protected:
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override {
    return Offrir<IServiceEssaiAppels>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

class FormesDAppel : public Invocation {
 protected:
  void SetUp() override {
    Invocation::SetUp();
    RecenserInfoNative(essai::kNatif);
    auto serveur = CreerProxyAuto(IServiceEssaiAppels::IID);
    serveur->SetServiceImpl(TRef<core::IInterface>(static_cast<IServiceEssaiAppels*>(Appels.Get())));
    ListeServeur.SetProxy(IServiceEssaiAppels::IID, TRef<objectdb::IProxyServiceInvocable>(serveur));
    ProxyAppels = CreerProxyAuto(IServiceEssaiAppels::IID);
    ProxyAppels->SetInvocateur(CreerInvocateurService(Client.get(), ListeServeur.GetIdentifiantReseau(), 8));
    Service = core::Interroger<IServiceEssaiAppels>(TRef<objectdb::IProxyServiceInvocable>(ProxyAppels));
  }
  // The parameter stream of the last request, its count first, after
  // checking the slot before it.
  std::vector<uint8_t> DonneesRequete(int ASlot) const {
    const std::string& r = Lien->FRequetes.back();
    const auto* d = reinterpret_cast<const uint8_t*>(r.data());
    // Class name, answer flag, target and service.
    const size_t slot = 4 + std::strlen("TORDREINVOCATIONSERVICE") + 1 + 16 + 16;
    if (r.size() < slot + 8) return {};
    EXPECT_EQ(std::vector<uint8_t>(d + slot, d + slot + 4), Octets({ASlot, 0, 0, 0}));
    return {d + slot + 4, d + r.size()};
  }
  // The last answer's parameter stream (count and bytes) when it is EAttendu.
  ::testing::AssertionResult ReponseFinitPar(const std::vector<uint8_t>& AAttendu) const {
    const std::string& r = Lien->FReponses.back();
    if (r.size() < AAttendu.size()) return ::testing::AssertionFailure() << "réponse trop courte";
    std::vector<uint8_t> fin(r.end() - static_cast<std::ptrdiff_t>(AAttendu.size()), r.end());
    if (fin == AAttendu) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << ::testing::PrintToString(fin) << " au lieu de "
                                         << ::testing::PrintToString(AAttendu);
  }

  TRef<TAppelsServeur> Appels = core::CreerRef<TAppelsServeur>();
  TRef<TProxyAutoServiceInvocable> ProxyAppels;
  TRef<IServiceEssaiAppels> Service;
};

TEST_F(FormesDAppel, SafeCallSendsOnlyItsInputAndAnswersTheResultThenTheStatus) {
  auto* m = ProxyAppels->GetInfoMethode(u"mesurer");
  ASSERT_NE(m, nullptr);
  EXPECT_TRUE(m->FResultatDansEax);
  ASSERT_EQ(m->NombreParametres(), 3);
  EXPECT_EQ(m->Parametre(0)->FNom, u"HResult");
  EXPECT_EQ(m->Parametre(2)->FNom, u"Result");
  auto* statut = dynamic_cast<core::TSerialisateurParametreRaw*>(m->Parametre(0)->Serialisateur());
  ASSERT_NE(statut, nullptr);
  EXPECT_EQ(statut->TailleMemoire(), 4);

  EXPECT_EQ(Service->Mesurer(u"abc"), 30u);
  // Only ANom goes: "HResult" and "Result" are returned only.
  EXPECT_EQ(DonneesRequete(3), Octets({7, 0, 0, 0, 3, 0, 0, 0, 'a', 'b', 'c'}));
  // Last parameter first: the result 30, then the status 0.
  EXPECT_TRUE(ReponseFinitPar(Octets({8, 0, 0, 0, 30, 0, 0, 0, 0, 0, 0, 0})));

  // A failure travels as the status, after the untouched result.
  try {
    Service->Mesurer(u"");
    FAIL();
  } catch (const EStatutAppel& x) {
    EXPECT_EQ(x.Statut, kEchecInattendu);
  }
  EXPECT_TRUE(ReponseFinitPar(Octets({8, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0x00, 0x80})));
}

TEST_F(FormesDAppel, VarGoesAndComesBackOutOnlyComesBack) {
  Cardinal compteur = 5, sortie = 77;
  Service->Echanger(compteur, sortie, 0x0102);
  EXPECT_EQ(Appels->FCompteurRecu, 5u);
  // The caller's 77 never left: the serving side's out value starts empty.
  EXPECT_EQ(Appels->FSortieRecue, 0u);
  EXPECT_EQ(compteur, 5u + 0x0102);
  EXPECT_EQ(sortie, 0x0204u);
  EXPECT_EQ(DonneesRequete(4), Octets({8, 0, 0, 0, 5, 0, 0, 0, 0x02, 0x01, 0, 0}));
  // AEntree does not come back; ASortie, then ACompteur.
  EXPECT_TRUE(ReponseFinitPar(Octets({8, 0, 0, 0, 0x04, 0x02, 0, 0, 0x07, 0x01, 0, 0})));
}

TEST_F(FormesDAppel, ConstantRecordsTravelByValueOrByAddressAndArriveEqual) {
  auto* m = ProxyAppels->GetInfoMethode(u"Placer");
  ASSERT_NE(m, nullptr);
  // The modes travel in the description and are read back as they went.
  const auto description = Relire(ProxyAppels.Get());
  auto* relu = description->Proxy;
  ASSERT_NE(relu, nullptr);
  for (auto [k, attendu] : {std::pair{0, 1}, std::pair{1, 5}}) {
    uint8_t modes = 0;
    relu->GetInfoMethode(u"Placer")->Parametre(k)->FModes.VersOctets(&modes);
    EXPECT_EQ(modes, attendu) << k;
  }

  TypePetit petit;
  petit.Debut = 0x0102;
  petit.Fin = 0x0304;
  TypeGrand grand;
  grand.Code = 7;
  grand.Libelle = u"é";
  Service->Placer(petit, grand);
  EXPECT_EQ(Appels->FPetit.Debut, 0x0102);
  EXPECT_EQ(Appels->FPetit.Fin, 0x0304);
  EXPECT_EQ(Appels->FGrand.Code, 7u);
  EXPECT_EQ(Appels->FGrand.Libelle, u"é");
  EXPECT_EQ(DonneesRequete(5), Octets({14, 0, 0, 0, 0x02, 0x01, 0x04, 0x03, 7, 0, 0, 0, 2, 0, 0, 0, 0xC3, 0xA9}));
  // Nothing comes back.
  EXPECT_TRUE(ReponseFinitPar(Octets({0, 0, 0, 0})));
}

// An implementation published under a contract it does not answer.
TEST_F(FormesDAppel, ImplementationWithoutTheServicesInterfaceIsRefusedInTheCaller) {
  auto proxy = CreerProxyAuto(IServiceCivilite::IID);
  DeclarerTables(*proxy, CoteServeur);
  proxy->SetServiceImpl(TRef<core::IInterface>(static_cast<IServiceEssaiAppels*>(Appels.Get())));
  ListeServeur.SetProxy(IServiceCivilite::IID, TRef<objectdb::IProxyServiceInvocable>(proxy));
  auto civilite = Civilite(ProxyClient());
  try {
    core::IgnorerResultat(civilite->Supprimer(NumeroClient), u"it raises");
    FAIL();
  } catch (const EExceptionDistante& x) {
    EXPECT_THAT(x.what(), HasSubstr("L'implémentation ne répond pas au contrat IServiceCivilite"));
  }
  EXPECT_EQ(Implementation->FNumero, 0u);
  // The serving side goes on: the right implementation is then called.
  proxy->SetServiceImpl(TRef<core::IInterface>(static_cast<IServiceCivilite*>(Implementation.Get())));
  EXPECT_FALSE(civilite->Supprimer(NumeroClient));
  EXPECT_EQ(Implementation->FNumero, NumeroServeur);
}

// ---- serializers ----

class Serialisateurs : public ::testing::Test {
 protected:
  std::vector<uint8_t> Ecrire(core::TSerialisateurParametre& s, const void* v) {
    core::TMemoryStream flux;
    TFormateurInvocationPtr f(core::Creer<TFormateurInvocation>(&flux, Cote.Contexte().Get()).release());
    s.Ecrire(v, *f, false);
    return flux.Donnees();
  }
  template <class V>
  V Lire(core::TSerialisateurParametre& s, std::vector<uint8_t> o) {
    core::TMemoryStream flux(std::move(o));
    TFormateurInvocationPtr f(core::Creer<TFormateurInvocation>(&flux, Cote.Contexte().Get()).release());
    V v;
    s.Lire(&v, *f, false);
    return v;
  }
  TCote Cote;
};

TEST_F(Serialisateurs, NumbersTravelAsIdents) {
  const Cardinal n = Cote.Matiere(42, 1, u"x");
  auto s = core::CreerRef<TSerialisateurNumeroArticle>(Cote.Base.Matieres);
  TConteneurParametreCardinal v{n};
  EXPECT_EQ(Ecrire(*s, &v), Octets({42, 0, 0, 0}));
  EXPECT_EQ(Lire<TConteneurParametreCardinal>(*s, Octets({42, 0, 0, 0})).FValeur, n);
  TConteneurParametreCardinal zero{0};
  EXPECT_EQ(Ecrire(*s, &zero), Octets({0, 0, 0, 0}));
  EXPECT_EQ(Lire<TConteneurParametreCardinal>(*s, Octets({0, 0, 0, 0})).FValeur, 0u);
  EXPECT_THROW(Lire<TConteneurParametreCardinal>(*s, Octets({9, 9, 0, 0})), objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(Lire<TConteneurParametreCardinal>(*s, Octets({9, 9})), core::EReadError);
}

TEST_F(Serialisateurs, NumberAndGenrePairs) {
  const Cardinal n = Cote.Matiere(42, 0, u"x");
  core::TInfoParametreServiceInvocable genre(false);
  genre.FNom = u"AGenre";
  auto s = core::CreerRef<TSerialisateurNumeroEtGenreArticle>(
      &genre, std::vector<objectdb::TXiClientServeur_*>{nullptr, Cote.Base.Matieres});
  TConteneurNumeroEtGenreArticle v;
  v.FValeur = n;
  v.FGenre = 1;
  EXPECT_EQ(Ecrire(*s, &v), Octets({1, 42, 0, 0, 0}));
  auto lu = Lire<TConteneurNumeroEtGenreArticle>(*s, Octets({1, 42, 0, 0, 0}));
  EXPECT_EQ(lu.FValeur, n);
  EXPECT_EQ(lu.FGenre, 1);
  TConteneurNumeroEtGenreArticle sansTable;
  EXPECT_EQ(Ecrire(*s, &sansTable), Octets({0, 0, 0, 0, 0}));
  EXPECT_EQ(Lire<TConteneurNumeroEtGenreArticle>(*s, Octets({0, 0, 0, 0, 0})).FValeur, 0u);
  const std::string message = "Il ne peut pas y avoir de numéro associé à cette valeur du genre";
  sansTable.FValeur = 5;
  for (auto essai : std::vector<std::function<void()>>{
           [&] { Ecrire(*s, &sansTable); }, [&] { Lire<TConteneurNumeroEtGenreArticle>(*s, Octets({0, 42, 0, 0, 0})); },
           [&] { Lire<TConteneurNumeroEtGenreArticle>(*s, Octets({7, 0, 0, 0, 0})); }}) {
    try {
      essai();
      ADD_FAILURE();
    } catch (const ENumeroSansTable& x) {
      EXPECT_EQ(x.what(), message);
    }
  }
}

// An array's numbers whose table the call's genre chooses: each travels as
// a number and genre, yet in memory it is the array's plain 32-bit value,
// and nothing beside it is read or written.
TEST_F(Serialisateurs, ArrayNumbersOfTheCallsGenreAreHeldAsPlainNumbers) {
  const Cardinal n = Cote.Matiere(42, 0, u"x");
  core::TListeInfoParametresServiceInvocable parametres;
  auto info = core::Creer<core::TInfoParametreServiceInvocable>(false);
  info->FNom = u"AGenre";
  core::TInfoParametreServiceInvocable* genre = info.get();
  parametres.Ajouter(std::unique_ptr<core::TInfoParametreServiceInvocable, core::TLibereur>(info.release()));
  auto s = core::CreerRef<TSerialisateurNumeroEtGenreArticle>(
      genre, std::vector<objectdb::TXiClientServeur_*>{nullptr, Cote.Base.Matieres});
  s->SetElementDeTableau();
  EXPECT_EQ(s->TailleNative(), sizeof(Cardinal));
  core::Byte valeurGenre = 1;
  void* arguments[] = {&valeurGenre};
  TVecteurArguments vecteur{&parametres, arguments};
  s->LireAutresParametresSurPile(&vecteur, 1, nullptr);

  // Two numbers side by side, as in the array: each one alone is written and read.
  Cardinal voisins[2] = {n, 0xA5A5A5A5u};
  EXPECT_EQ(Ecrire(*s, &voisins[0]), Octets({1, 42, 0, 0, 0}));
  voisins[0] = 0;
  core::TMemoryStream flux(Octets({1, 42, 0, 0, 0}));
  TFormateurInvocationPtr f(core::Creer<TFormateurInvocation>(&flux, Cote.Contexte().Get()).release());
  s->Lire(&voisins[0], *f, false);
  EXPECT_EQ(voisins[0], n);
  EXPECT_EQ(voisins[1], 0xA5A5A5A5u);
  // The genre of the call, not a byte beside the number.
  valeurGenre = 0;
  s->LireAutresParametresSurPile(&vecteur, 1, nullptr);
  EXPECT_THROW(Ecrire(*s, &voisins[0]), ENumeroSansTable);
  Cardinal zero = 0;
  EXPECT_EQ(Ecrire(*s, &zero), Octets({0, 0, 0, 0, 0}));
}

TEST_F(Serialisateurs, RecordArrivesEqualInAnotherBase) {
  auto s = core::CreerRef<TSerialisateurArticle>(Cote.NetBase.NetMatieres.get());
  TypeMatiere m;
  m.Libelle = u"Éducation physique";
  m.Coefficient = 2;
  const auto octets = Ecrire(*s, &m);
  TCote autre;
  auto s2 = core::CreerRef<TSerialisateurArticle>(autre.NetBase.NetMatieres.get());
  core::TMemoryStream flux(octets);
  TFormateurInvocationPtr f(core::Creer<TFormateurInvocation>(&flux, autre.Contexte().Get()).release());
  TypeMatiere lu;
  s2->Lire(&lu, *f, false);
  EXPECT_EQ(lu.Libelle, m.Libelle);
  EXPECT_EQ(lu.Coefficient, 2);
  s2->Effacer(&lu, true);
  EXPECT_TRUE(lu.Libelle.empty());
}

TEST_F(Serialisateurs, DeclarationNamingNothingIsRefused) {
  auto proxy = CreerProxyAuto(IServiceCivilite::IID);
  EXPECT_THROW(DeclarerParametreNumeroArticle(*proxy, u"Absente", u"X", Cote.Base.Matieres), core::EResultat);
  EXPECT_THROW(DeclarerParametreNumeroArticle(*proxy, u"Supprimer", u"X", Cote.Base.Matieres), core::EResultat);
}

// ---- proxy lists ----

class ListesProxies : public Invocation {
 protected:
  // The civility proxy as the server declares it, read on the client's
  // side and checked, as the client receives it.
  std::unique_ptr<TDescriptionRelue> CiviliteRecue() {
    auto proxy = CreerProxyAuto(IServiceCivilite::IID);
    DeclarerTables(*proxy, CoteServeur);
    auto lu = Relire(proxy.Get(), CoteServeur, CoteClient);
    if (lu->Proxy) EXPECT_EQ(VerifierProxyRecu(*lu->Proxy), u"");
    return lu;
  }
  void Publier() {
    auto& executable = objectdb::TSingletonProxiesServicesInvocables::Liste();
    PublierGestionProxies(executable);
    PublierIdentificationBase(executable, {{kTypeBaseUtilisateurs, ListeServeur.GetIdentifiantReseau()},
                                           {kTypeBaseEtablissement, ListeServeur.GetIdentifiantReseau()}});
    PublierGestionProxies(ListeServeur);
  }
};

TEST_F(ListesProxies, UsersBaseFetchesWith16ThenCallsWith18) {
  Publier();
  std::vector<std::string> journal;
  SetJournalInvocation([&](const std::string& l) { journal.push_back(l); });
  TProxiesServicesDistantsClientUTI liste(Client.get());
  SetJournalInvocation(nullptr);
  EXPECT_TRUE(journal.empty()) << journal.front();
  EXPECT_EQ(Lien->FAutorisations, (std::vector<core::Integer>{16, 16, 16}));
  // The server's civility proxy declares its tables by the server's names:
  // the client's context resolves them to its own tables.
  auto civilite = model::contracts::Acceder<IServiceCivilite>(liste);
  EXPECT_TRUE(core::essai::SansErreur(civilite->Supprimer(NumeroClient)));
  EXPECT_EQ(Lien->FAutorisations.back(), 18);
  EXPECT_EQ(Implementation->FNumero, NumeroServeur);
}

TEST_F(ListesProxies, SchoolBaseFetchesWith0ThenCallsWith1) {
  Publier();
  TProxiesBaseCliente liste(Client.get(), kTypeClientEtablissement, kTypeBaseEtablissement);
  EXPECT_EQ(Lien->FAutorisations, (std::vector<core::Integer>{0, 0, 0}));
  EXPECT_TRUE(core::essai::SansErreur(model::contracts::Acceder<IServiceCivilite>(liste)->Supprimer(NumeroClient)));
  EXPECT_EQ(Lien->FAutorisations.back(), 1);
}

TEST_F(ListesProxies, DescriptionDisagreeingWithTheSchemaIsJournaledAndLeftOut) {
  auto faux = CreerProxyAuto(IServiceCivilite::IID);
  DeclarerTables(*faux, CoteServeur);
  faux->InfoMethodes(7)->Parametre(1)->FOffset = 24;
  faux->SetServiceImpl(TRef<core::IInterface>(static_cast<IServiceCivilite*>(Implementation.Get())));
  ListeServeur.SetProxy(IServiceCivilite::IID, TRef<objectdb::IProxyServiceInvocable>(faux));
  Publier();
  std::vector<std::string> journal;
  SetJournalInvocation([&](const std::string& l) { journal.push_back(l); });
  TProxiesBaseCliente liste(Client.get(), kTypeClientEtablissement, kTypeBaseEtablissement);
  SetJournalInvocation(nullptr);
  ASSERT_EQ(journal.size(), 1u);
  EXPECT_THAT(journal[0], HasSubstr("IServiceCivilite.Supprimer"));
  EXPECT_THROW(liste.GetProxy(IServiceCivilite::IID), objectdb::EServiceNonRecense);
}

// Numbers of a table the server does not store travel as plain values: the
// array of them does not cost the client the whole service.
TEST_F(ListesProxies, ArrayOfNumbersSentAsValuesLeavesTheServiceListed) {
  auto proxy = CreerProxyAuto(model::contracts::IServiceEleveHistorique::IID);
  proxy->SetVisibilite(kTypeClientEtablissement);
  ListeServeur.SetProxy(model::contracts::IServiceEleveHistorique::IID, TRef<objectdb::IProxyServiceInvocable>(proxy));
  Publier();
  std::vector<std::string> journal;
  SetJournalInvocation([&](const std::string& l) { journal.push_back(l); });
  TProxiesBaseCliente liste(Client.get(), kTypeClientEtablissement, kTypeBaseEtablissement);
  SetJournalInvocation(nullptr);
  EXPECT_TRUE(journal.empty()) << journal.front();
  EXPECT_NO_THROW(liste.GetProxy(model::contracts::IServiceEleveHistorique::IID));
}

// A serializer class outside the allowed ones: what names it is refused.
class TSerialisateurIntrus : public core::TSerialisateurParametreRaw {
  QUORVEL_CLASSE(TSerialisateurIntrus, core::TSerialisateurParametreRaw)

 public:
  explicit TSerialisateurIntrus(bool = true) : core::TSerialisateurParametreRaw(4) {}
};

TEST_F(ListesProxies, DescriptionNamingAnotherClassIsRefusedByName) {
  core::TObjetSerialisable::Declarer<TSerialisateurIntrus>();
  auto intrus = CreerProxyAuto(IServiceCivilite::IID);
  DeclarerTables(*intrus, CoteServeur);
  intrus->InfoMethodes(7)->Parametre(1)->SetSerialisateur(core::CreerRef<TSerialisateurIntrus>());
  intrus->SetServiceImpl(TRef<core::IInterface>(static_cast<IServiceCivilite*>(Implementation.Get())));
  ListeServeur.SetProxy(IServiceCivilite::IID, TRef<objectdb::IProxyServiceInvocable>(intrus));
  Publier();
  try {
    TProxiesBaseCliente liste(Client.get(), kTypeClientEtablissement, kTypeBaseEtablissement);
    FAIL();
  } catch (const EDescriptionRefusee& x) {
    EXPECT_THAT(x.what(), HasSubstr("TSERIALISATEURINTRUS"));
  }
}

// Two proxies of one GUID: the later one is kept.
class TGestionDoublee : public core::TObjetInterfacable, public virtual IServiceGestionProxies {
 public:
  TGestionDoublee() : core::TObjetInterfacable(true) {}
  objectdb::TypeTableauProxies TableauProxies(Cardinal) override { return Tableau; }
  objectdb::TypeTableauProxies Tableau;

 protected:
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override {
    return Offrir<IServiceGestionProxies>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

TEST_F(ListesProxies, GuidPublishedTwiceKeepsTheLaterProxy) {
  auto gestion = core::CreerRef<TGestionDoublee>();
  auto premier = CreerProxyAuto(IServiceCivilite::IID);
  auto second = CreerProxyAuto(IServiceCivilite::IID);
  DeclarerTables(*premier, CoteServeur);
  DeclarerTables(*second, CoteServeur);
  second->InfoMethodes(7)->FAutorisationsSpeciales = 4;
  gestion->Tableau = {TRef<objectdb::IProxyServiceInvocable>(premier), TRef<objectdb::IProxyServiceInvocable>(second)};
  auto proxy = CreerProxyAuto(IServiceGestionProxies::IID);
  proxy->SetServiceImpl(TRef<core::IInterface>(static_cast<IServiceGestionProxies*>(gestion.Get())));
  ListeServeur.SetProxy(IServiceGestionProxies::IID, TRef<objectdb::IProxyServiceInvocable>(proxy));
  objectdb::TListeProxiesServicesInvocables liste(false);
  ChargerProxies(liste, CreerInvocateurService(Client.get(), ListeServeur.GetIdentifiantReseau(), 8));
  auto* garde = dynamic_cast<TProxyGeneriqueServiceInvocable*>(liste.GetProxy(IServiceCivilite::IID).Get());
  ASSERT_NE(garde, nullptr);
  EXPECT_EQ(garde->InfoMethodes(7)->FAutorisationsSpeciales, 4);
}

// One parameter whose serializer is not its type's (a 2-byte value for a
// 1-byte one), in a list where a proxy of the same service is sound: the
// bad one is journaled and left out, before or after the sound one, whose
// parameters of the same types are accepted.
TEST_F(ListesProxies, ASerializerOtherThanTheTypesIsRefusedWhereverItStandsInTheList) {
  for (const bool fauxEnPremier : {true, false}) {
    SCOPED_TRACE(fauxEnPremier ? "refused one first" : "refused one last");
    auto gestion = core::CreerRef<TGestionDoublee>();
    auto faux = CreerProxyAuto(IServiceCivilite::IID);
    auto sain = CreerProxyAuto(IServiceCivilite::IID);
    DeclarerTables(*faux, CoteServeur);
    DeclarerTables(*sain, CoteServeur);
    faux->InfoMethodes(6)->Parametre(2)->SetSerialisateur(core::CreerRef<core::TSerialisateurParametreRaw>(2));
    sain->InfoMethodes(7)->FAutorisationsSpeciales = 4;
    const TRef<objectdb::IProxyServiceInvocable> f(faux), s(sain);
    gestion->Tableau = fauxEnPremier ? objectdb::TypeTableauProxies{f, s} : objectdb::TypeTableauProxies{s, f};
    auto proxy = CreerProxyAuto(IServiceGestionProxies::IID);
    proxy->SetServiceImpl(TRef<core::IInterface>(static_cast<IServiceGestionProxies*>(gestion.Get())));
    ListeServeur.SetProxy(IServiceGestionProxies::IID, TRef<objectdb::IProxyServiceInvocable>(proxy));
    std::vector<std::string> journal;
    SetJournalInvocation([&](const std::string& l) { journal.push_back(l); });
    objectdb::TListeProxiesServicesInvocables liste(false);
    ChargerProxies(liste, CreerInvocateurService(Client.get(), ListeServeur.GetIdentifiantReseau(), 8));
    SetJournalInvocation(nullptr);
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_THAT(journal[0], HasSubstr("IServiceCivilite."));
    EXPECT_THAT(journal[0], HasSubstr("sérialiseur différent de celui du type"));
    auto* garde = dynamic_cast<TProxyGeneriqueServiceInvocable*>(liste.GetProxy(IServiceCivilite::IID).Get());
    ASSERT_NE(garde, nullptr);
    EXPECT_EQ(garde->InfoMethodes(7)->FAutorisationsSpeciales, 4);
  }
}

// ---- received descriptions made at first use ----

// Everything a proxy's calls depend on, in one text: per method its name,
// frame and authorizations, per parameter its place, modes and serializer
// (its description's bytes, whether it holds native values, the tables it
// names).
std::string Portrait(const TProxyGeneriqueServiceInvocable& AProxy) {
  std::string o = platform::Utf16VersUtf8(AProxy.NomService()) + " " + std::to_string(AProxy.NombreMethodes()) +
                  (AProxy.Concentrateur() ? " stubs\n" : "\n");
  for (int s = 0; s < AProxy.NombreMethodes(); ++s) {
    const auto& m = *AProxy.InfoMethodes(s);
    o += platform::Utf16VersUtf8(m.FNom) + " " + std::to_string(m.FTaillePile) + " " +
         std::to_string(m.FResultatDansEax) + " " + std::to_string(m.FAutorisationsSpeciales) + " " +
         std::to_string(m.FOffsetInterface) + "\n";
    for (int k = 0; k < m.NombreParametres(); ++k) {
      const auto& p = *m.Parametre(k);
      uint8_t modes = 0;
      p.FModes.VersOctets(&modes);
      o += "  " + platform::Utf16VersUtf8(p.FNom) + " " + std::to_string(p.FOffset) + " " + std::to_string(modes) + " " +
           std::to_string(p.FNePasLibererLaValeur) + " " + std::to_string(p.FOffsetNatif);
      if (core::TSerialisateurParametre* ser = p.Serialisateur()) {
        core::TMemoryStream flux;
        {
          TFormateurInvocationPtr f(core::Creer<TFormateurInvocation>(&flux, nullptr).release());
          f->SerialiserInterface(p.FSerialisateur.Get(), core::TFSComplet::Format());
        }
        o += " native=" + std::to_string(ser->AvecTypeNatif()) + " octets=";
        for (uint8_t b : flux.Donnees()) o += std::to_string(b) + ",";
        if (auto* a = dynamic_cast<TSerialisateurArticle*>(ser)) o += " table@" + std::to_string(reinterpret_cast<uintptr_t>(a->NetXi()));
        if (auto* n = dynamic_cast<TSerialisateurNumeroArticle*>(ser)) o += " table@" + std::to_string(reinterpret_cast<uintptr_t>(n->Table()));
      }
      o += "\n";
    }
  }
  return o;
}

TEST_F(ListesProxies, ReceivedDescriptionsWaitForTheFirstCallAndAreThenTheOnesReceived) {
  Publier();
  TProxiesBaseCliente liste(Client.get(), kTypeClientEtablissement, kTypeBaseEtablissement);
  auto* recu = dynamic_cast<TProxyGeneriqueServiceInvocable*>(liste.GetProxy(IServiceCivilite::IID).Get());
  ASSERT_NE(recu, nullptr);
  EXPECT_FALSE(recu->DescriptionEtablie());
  // The same description read and checked, kept whole.
  const auto temoin = Relire(ListeServeur.GetProxy(IServiceCivilite::IID).Get(), CoteServeur, CoteClient);
  ASSERT_NE(temoin->Proxy, nullptr);
  ASSERT_EQ(VerifierProxyRecu(*temoin->Proxy), u"");

  EXPECT_TRUE(core::essai::SansErreur(model::contracts::Acceder<IServiceCivilite>(liste)->Supprimer(NumeroClient)));
  EXPECT_EQ(Implementation->FNumero, NumeroServeur);
  EXPECT_TRUE(recu->DescriptionEtablie());
  EXPECT_EQ(Portrait(*recu), Portrait(*temoin->Proxy));
  // The record and its number name the client's own tables.
  auto* creer = recu->GetInfoMethode(u"CreerSurModele");
  ASSERT_NE(creer, nullptr);
  auto* article = dynamic_cast<TSerialisateurArticle*>(creer->Parametre(1)->Serialisateur());
  ASSERT_NE(article, nullptr);
  EXPECT_EQ(article->NetXi(), CoteClient.NetCivilites.get());
  TypeMatiere m;
  m.Libelle = u"Monsieur";
  m.Coefficient = 5;
  Cardinal cree = 0;
  Implementation->FNumeroCree = NumeroServeur;
  auto r = model::contracts::Acceder<IServiceCivilite>(liste)->CreerSurModele(CommeCivilite(m), cree);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->GetMessage(), u"créée");
  EXPECT_EQ(Implementation->FRecu.Libelle, m.Libelle);
  EXPECT_EQ(cree, NumeroClient);
}

// Whatever a received description holds that the contract does not give
// (names in another case, the peer's authorizations, a parameter the peer
// cannot serialize, a method laid out otherwise) survives the wait.
TEST_F(ListesProxies, WhatDiffersFromTheContractSurvivesTheWait) {
  auto proxy = CreerProxyAuto(IServiceCivilite::IID);
  DeclarerTables(*proxy, CoteServeur);
  const auto lu = Relire(proxy.Get(), CoteServeur, CoteClient);
  ASSERT_NE(lu->Proxy, nullptr);
  ASSERT_EQ(VerifierProxyRecu(*lu->Proxy), u"");
  TProxyGeneriqueServiceInvocable& p = *lu->Proxy;
  p.InfoMethodes(7)->FAutorisationsSpeciales = 12;
  p.InfoMethodes(7)->FNom = u"supprimer";
  p.InfoMethodes(5)->Parametre(2)->FNom = u"anom";
  p.InfoMethodes(5)->Parametre(2)->SetSerialisateur({});
  p.InfoMethodes(4)->FTaillePile = 40;
  p.InfoMethodes(4)->Parametre(0)->FOffsetNatif = 3;
  const std::string avant = Portrait(p);
  p.DifererDescription();
  EXPECT_FALSE(p.DescriptionEtablie());
  EXPECT_EQ(Portrait(p), avant);
  EXPECT_TRUE(p.DescriptionEtablie());
  // A second wait after use gives the same again.
  p.DifererDescription();
  EXPECT_EQ(Portrait(p), avant);
}

// Every contract of the schema, made here, read as a peer's and checked:
// waiting changes nothing of it.
TEST_F(ListesProxies, EveryContractReadFromAPeerIsTheSameAfterTheWait) {
  int differes = 0;
  for (const TInfoNativeContrat* natif : InfosNativesGenerees()) {
    const auto& contrat = *natif->Descripteur;
    SCOPED_TRACE(contrat.Nom);
    auto proxy = CreerProxyAuto(contrat.Guid);
    std::unique_ptr<TDescriptionRelue> lu;
    // A contract with a serializer no peer may send is never received.
    try {
      lu = Relire(proxy.Get(), CoteServeur, CoteClient);
    } catch (const EDescriptionRefusee&) {
      continue;
    }
    ASSERT_NE(lu->Proxy, nullptr);
    if (!VerifierProxyRecu(*lu->Proxy).empty()) continue;
    const std::string avant = Portrait(*lu->Proxy);
    lu->Proxy->DifererDescription();
    differes += !lu->Proxy->DescriptionEtablie();
    EXPECT_EQ(Portrait(*lu->Proxy), avant);
  }
  EXPECT_GT(differes, 100);
}

// The numbers and genres of AProxy (an array's elements among them), each
// checked to take its genre from a parameter of its own method.
int GenresDansLeurMethode(const TProxyGeneriqueServiceInvocable& AProxy) {
  int genres = 0;
  for (int s = 3; s < AProxy.NombreMethodes(); ++s) {
    const auto& m = *AProxy.InfoMethodes(s);
    for (int k = 0; k < m.NombreParametres(); ++k) {
      core::TSerialisateurParametre* ser = m.Parametre(k)->Serialisateur();
      if (auto* t = dynamic_cast<core::TSerialisateurParametreTableau*>(ser))
        ser = t->SerialisateurElements() ? t->SerialisateurElements()->SerialisateurNatif() : nullptr;
      if (auto* g = dynamic_cast<TSerialisateurNumeroEtGenreArticle*>(ser)) {
        ++genres;
        EXPECT_GE(m.IndiceParametre(g->InfoParametreGenre()), 0) << platform::Utf16VersUtf8(m.FNom);
      }
    }
  }
  return genres;
}

// Every contract with its numbers declared here, as this program declares
// its own services' (numbers and genres pointing at the genre parameter of
// their own method, an array's elements among them): waiting changes
// nothing, and each genre is still read from the method it belongs to.
TEST_F(ListesProxies, DeclaredProxiesAreTheSameAfterTheWaitAndTheirGenresStayInTheirMethod) {
  using S = model::contracts::TypeSerialisateur;
  int genres = 0;
  for (const TInfoNativeContrat* natif : InfosNativesGenerees()) {
    const auto& contrat = *natif->Descripteur;
    SCOPED_TRACE(contrat.Nom);
    auto proxy = CreerProxyAuto(contrat.Guid);
    for (const auto& op : contrat.Slots()) {
      if (op.Incomplete) continue;
      const String methode = platform::Utf8VersUtf16(op.Nom);
      for (const auto& p : op.InfoParametres()) {
        const String chemin = platform::Utf8VersUtf16(p.Nom) + (p.Elements ? u".Elements" : u"");
        try {
          if (p.Serialisateur == S::NumeroArticle)
            DeclarerParametreNumeroArticle(*proxy, methode, chemin, CoteServeur.Base.Matieres);
          else if (p.Serialisateur == S::NumeroEtGenreArticle)
            DeclarerParametreNumeroEtGenreArticle(*proxy, methode, chemin, {nullptr, CoteServeur.Base.Matieres},
                                                  platform::Utf8VersUtf16(p.ParametreGenre));
        } catch (const core::EResultat&) {
          // A parameter this program holds no serializer for: nothing to declare.
        }
      }
    }
    const std::string avant = Portrait(*proxy);
    proxy->DifererDescription();
    // What the wait freed is taken again first, so that a pointer into it
    // cannot come back equal by chance.
    auto occupant = CreerProxyAuto(contrat.Guid);
    ASSERT_EQ(Portrait(*proxy), avant);
    genres += GenresDansLeurMethode(*proxy);
  }
  EXPECT_GT(genres, 10);
}

// Every contract's proxy made waiting and declared as this program declares
// its own services' is, once used, the proxy made whole and declared the
// same way: nothing of it is made before, what a declaration refuses is
// refused at once with the same message, and each genre stays in its method.
TEST_F(ListesProxies, ProxiesDeclaredWhileWaitingAreTheProxiesDeclaredWhole) {
  using S = model::contracts::TypeSerialisateur;
  int declares = 0, genres = 0;
  for (const TInfoNativeContrat* natif : InfosNativesGenerees()) {
    const auto& contrat = *natif->Descripteur;
    SCOPED_TRACE(contrat.Nom);
    auto entier = CreerProxyAuto(contrat.Guid);
    auto attente = CreerProxyAutoEnAttente(contrat.Guid);
    ASSERT_FALSE(attente->DescriptionEtablie());
    for (const auto& op : contrat.Slots()) {
      const String methode = platform::Utf8VersUtf16(op.Nom);
      for (const auto& p : op.InfoParametres()) {
        if (p.Serialisateur != S::NumeroArticle && p.Serialisateur != S::NumeroEtGenreArticle &&
            p.Serialisateur != S::Article)
          continue;
        const String chemin = platform::Utf8VersUtf16(p.Nom) + (p.Elements ? u".Elements" : u"");
        auto declarer = [&](TProxyGeneriqueServiceInvocable& AProxy) -> std::string {
          try {
            if (p.Serialisateur == S::NumeroArticle)
              DeclarerParametreNumeroArticle(AProxy, methode, chemin, CoteServeur.Base.Matieres);
            else if (p.Serialisateur == S::Article)
              DeclarerParametreArticle(AProxy, methode, chemin, CoteServeur.NetCivilites.get());
            else
              DeclarerParametreNumeroEtGenreArticle(AProxy, methode, chemin, {nullptr, CoteServeur.Base.Matieres},
                                                    platform::Utf8VersUtf16(p.ParametreGenre));
            return "";
          } catch (const core::EResultat& x) {
            return x.what();
          }
        };
        const std::string refusEntier = declarer(*entier);
        EXPECT_EQ(declarer(*attente), refusEntier) << op.Nom << "." << p.Nom;
        declares += refusEntier.empty();
      }
    }
    // A rename the contract does not give, as a service's authorizations.
    for (auto* proxy : {static_cast<TProxyGeneriqueServiceInvocable*>(entier.Get()),
                        static_cast<TProxyGeneriqueServiceInvocable*>(attente.Get())})
      EXPECT_TRUE(proxy->ModifierMethode(platform::Utf8VersUtf16(contrat.Slots().back().Nom),
                                         [](TInfoMethodeServiceInvocable& m) { m.FAutorisationsSpeciales = 12; }));
    EXPECT_FALSE(attente->ModifierMethode(u"Absente", [](TInfoMethodeServiceInvocable&) {}));
    // Let wait again, as the services do once declared: it goes on waiting.
    attente->DifererDescription();
    EXPECT_FALSE(attente->DescriptionEtablie());
    const std::string avant = Portrait(*entier);
    // What is freed meanwhile is taken again first, so that a pointer into
    // the copies made to check the declarations cannot come back equal.
    auto occupant = CreerProxyAuto(contrat.Guid);
    ASSERT_EQ(Portrait(*attente), avant);
    EXPECT_TRUE(attente->DescriptionEtablie());
    genres += GenresDansLeurMethode(*attente);
  }
  EXPECT_GT(declares, 500);
  EXPECT_GT(genres, 10);
}

// A declaration naming nothing raises on a waiting proxy as on a whole one,
// leaves it waiting and adds nothing to what it becomes; the declarations
// accepted around it, on its method and on others, all hold.
TEST_F(ListesProxies, ARefusedDeclarationOnAWaitingProxyRaisesAtOnceAndLeavesNothing) {
  const auto message = [](const std::function<void()>& AEssai) -> std::string {
    try {
      AEssai();
    } catch (const core::EResultat& x) {
      return x.what();
    }
    return "";
  };
  auto entier = CreerProxyAuto(IServiceCivilite::IID);
  auto attente = CreerProxyAutoEnAttente(IServiceCivilite::IID);
  struct TCas {
    const char16_t* Methode;
    const char16_t* Parametre;
    bool Refuse;
  };
  for (const TCas& cas : std::vector<TCas>{{u"Supprimer", u"ANumeroCivilite", false},
                                           {u"Absente", u"X", true},
                                           {u"Supprimer", u"X", true},
                                           {u"Supprimer", u"ANumeroCivilite.Elements", true},
                                           {u"ModifierNom", u"ANumeroCivilite", false},
                                           {u"Supprimer", u"ANumeroCivilite", false}}) {
    SCOPED_TRACE(platform::Utf16VersUtf8(String(cas.Methode) + u"." + cas.Parametre));
    const std::string attendu =
        message([&] { DeclarerParametreNumeroArticle(*entier, cas.Methode, cas.Parametre, CoteServeur.Base.Matieres); });
    EXPECT_EQ(!attendu.empty(), cas.Refuse);
    EXPECT_EQ(message([&] { DeclarerParametreNumeroArticle(*attente, cas.Methode, cas.Parametre, CoteServeur.Base.Matieres); }),
              attendu);
    EXPECT_FALSE(attente->DescriptionEtablie());
  }
  attente->DifererDescription();
  EXPECT_FALSE(attente->DescriptionEtablie());
  const std::string temoin = Portrait(*CreerProxyAuto(IServiceCivilite::IID));
  EXPECT_NE(Portrait(*entier), temoin);
  EXPECT_EQ(Portrait(*attente), Portrait(*entier));
}

// A change asked of a proxy whose waiting description differs from the
// contract (a peer's) is made on the description itself, at once.
TEST_F(ListesProxies, AChangeToAReceivedWaitingDescriptionIsMadeOnItAtOnce) {
  const auto lu = CiviliteRecue();
  ASSERT_NE(lu->Proxy, nullptr);
  TProxyGeneriqueServiceInvocable& p = *lu->Proxy;
  p.InfoMethodes(5)->FAutorisationsSpeciales = 3;
  p.InfoMethodes(7)->FAutorisationsSpeciales = 4;
  p.DifererDescription();
  ASSERT_FALSE(p.DescriptionEtablie());
  EXPECT_TRUE(p.ModifierMethode(u"supprimer", [](TInfoMethodeServiceInvocable& m) { m.FAutorisationsSpeciales = 6; }));
  EXPECT_TRUE(p.DescriptionEtablie());
  EXPECT_EQ(p.InfoMethodes(7)->FAutorisationsSpeciales, 6);
  EXPECT_EQ(p.InfoMethodes(5)->FAutorisationsSpeciales, 3);
}

// The receiver of a read gets each proxy as soon as it is read, once, and
// none once it is gone.
TEST_F(ListesProxies, AReceiverGetsEachProxyAsItIsReadAndNoneAfterwards) {
  auto proxy = CreerProxyAuto(IServiceCivilite::IID);
  DeclarerTables(*proxy, CoteServeur);
  std::vector<TProxyGeneriqueServiceInvocable*> recus;
  std::unique_ptr<TDescriptionRelue> lu;
  {
    TReceptionProxies reception([&](TProxyGeneriqueServiceInvocable& AProxy) {
      recus.push_back(&AProxy);
      // Whole and readable already; a proxy read in turn is not handed over.
      EXPECT_EQ(AProxy.NombreMethodes(), 8);
      Relire(&AProxy, CoteClient, CoteServeur);
    });
    lu = Relire(proxy.Get(), CoteServeur, CoteClient);
  }
  ASSERT_NE(lu->Proxy, nullptr);
  EXPECT_EQ(recus, (std::vector<TProxyGeneriqueServiceInvocable*>{lu->Proxy}));
  Relire(proxy.Get(), CoteServeur, CoteClient);
  EXPECT_EQ(recus.size(), 1u);
}

}  // namespace
}  // namespace serverlink::invocation_test

namespace serverlink::invocation_test {
namespace {

TEST_F(Invocation, AnOrderNamingALocalOnlyRegistrationIsAnsweredAsAnUnknownService) {
  ListeServeur.GetProxy(IServiceCivilite::IID)->SetVisibilite(kVisibiliteLocaleSeulement);
  try {
    core::IgnorerResultat(Civilite(ProxyClient())->Supprimer(NumeroClient), u"it raises");
    ADD_FAILURE() << "no exception";
  } catch (const std::exception& e) {
    EXPECT_THAT(e.what(), HasSubstr("Service non recensé"));
  }
  EXPECT_EQ(Implementation->FNumero, 0u);  // never ran
  ListeServeur.GetProxy(IServiceCivilite::IID)->SetVisibilite(8);
  EXPECT_TRUE(core::essai::SansErreur(Civilite(ProxyClient())->Supprimer(NumeroClient)));
  EXPECT_EQ(Implementation->FNumero, NumeroServeur);
}

}  // namespace
}  // namespace serverlink::invocation_test

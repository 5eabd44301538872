// Remote invocation over the in-process loopback: a client side and a
// serving side, each with its own copy of a small base (same idents,
// different record numbers) and its own serialization context.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "model/contracts/Contrats.h"
#include "objectdb/BaseReseauEssai_test.h"
#include "platform/Texte.h"
#include "serverlink/LienBouclage.h"
#include "serverlink/OrdreDeclencherException.h"
#include "serverlink/ProxiesBaseCliente.h"
#include "serverlink/SerialisateursArticles.h"

namespace serverlink {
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
    civilite->ModifierNom(NumeroClient, u"boum");
    FAIL();
  } catch (const EExceptionDistante& x) {
    EXPECT_EQ(x.ClasseDistante, u"EExceptionNet");
    EXPECT_THAT(x.what(), HasSubstr("Nom refusé"));
  }
  // An unknown ident on arrival.
  EXPECT_THROW(civilite->Supprimer(999), objectdb::EExceptionArticleInexistant);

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
    civilite->Supprimer(NumeroClient);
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

  core::TMemoryStream flux;
  {
    TFormateurInvocationPtr f(core::Creer<TFormateurInvocation>(&flux, CoteClient.Contexte().Get()).release());
    f->SerialiserInterface(static_cast<objectdb::IProxyServiceInvocable*>(proxy.Get()), core::TFSComplet::Format());
  }
  flux.SetPosition(0);
  TFormateurInvocationPtr f(core::Creer<TFormateurInvocation>(&flux, CoteServeur.Contexte().Get()).release());
  TFormateurInvocation::TRestriction restriction(*f, &ClassesDescriptionsProxies());
  auto lu = core::Interroger<objectdb::IProxyServiceInvocable>(f->DeserialiserInterface(core::TFSComplet::Format()));
  auto* relu = dynamic_cast<TProxyGeneriqueServiceInvocable*>(lu.Get());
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
  civilite->Supprimer(NumeroClient);
  EXPECT_EQ(Lien->FAutorisations.back(), 18);
  EXPECT_EQ(Implementation->FNumero, NumeroServeur);
}

TEST_F(ListesProxies, SchoolBaseFetchesWith0ThenCallsWith1) {
  Publier();
  TProxiesBaseCliente liste(Client.get(), kTypeClientEtablissement, kTypeBaseEtablissement);
  EXPECT_EQ(Lien->FAutorisations, (std::vector<core::Integer>{0, 0, 0}));
  model::contracts::Acceder<IServiceCivilite>(liste)->Supprimer(NumeroClient);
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

}  // namespace
}  // namespace serverlink

// Both ends of the link over loopback sockets, on one loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>

#include "core/ObjetTemporaire.h"
#include "platform/Aleatoire.h"
#include "platform/Crypto.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "serverlink/KxClientServeur.h"
#include "serverlink/KxServeur.h"
#include "serverlink/OrdreDeclencherException.h"

namespace serverlink::lien_test {
namespace {

using objectdb::TypeGenreEchange;

class TFinCollecteur : public ::testing::Environment {
 public:
  void TearDown() override { core::TSingletonRamasseMiettes::Finaliser(); }
};
const auto* kFinCollecteur = ::testing::AddGlobalTestEnvironment(new TFinCollecteur);

// Doubles its argument; a negative one raises, 13 answers with a broadcast first.
class TOrdreDouble : public objectdb::TOrdreReseau {
  QUORVEL_CLASSE(TOrdreDouble, objectdb::TOrdreReseau, QUORVEL_PROPRIETE(Integer, Valeur),
                 QUORVEL_PROPRIETE(Integer, Double))

 public:
  TOrdreDouble() : objectdb::TOrdreReseau(nullptr) {}
  bool EstParametreReponse(Integer n, core::TypeClasseFormatSerialisation&) override { return n == 0 || n == 2; }
  TRef<core::IResultat> TraiterOrdre() override {
    const Integer v = GetValeurParametreInteger(1);
    if (v < 0) throw objectdb::EExceptionLectureFichier(u"valeur négative");
    if (AvantReponse) AvantReponse(*this);
    SetValeurParametreInteger(2, 2 * v);
    ++Traitements;
    return {};
  }
  static inline std::function<void(TOrdreDouble&)> AvantReponse;
  static inline int Traitements = 0;
};

// A modification of the base: records the order it ran in.
class TCommandeNote : public objectdb::TCommandeReseau, public virtual objectdb::ICommandeModificationBase {
  QUORVEL_CLASSE(TCommandeNote, objectdb::TCommandeReseau, QUORVEL_PROPRIETE(Integer, Numero))

 public:
  TCommandeNote() : objectdb::TCommandeReseau(nullptr) {}
  TRef<core::IResultat> TraiterOrdre() override {
    Executees.push_back(GetValeurParametreInteger(1));
    const auto* i = dynamic_cast<const objectdb::TInterlocuteurServeur*>(FInterlocuteur);
    IdentsLus.push_back(i ? i->IdentConnexion() : 0);
    if (PendantTraitement) PendantTraitement();
    return {};
  }
  static inline std::vector<Integer> Executees;
  // The connection of the interlocutor each was read with (0: none).
  static inline std::vector<Integer> IdentsLus;
  static inline std::function<void()> PendantTraitement;

 protected:
  bool GetInterfacePropre(const core::TGUID& iid, void** o) override {
    return Offrir<objectdb::ICommandeModificationBase>(this, iid, o) ||
           objectdb::TCommandeReseau::GetInterfacePropre(iid, o);
  }
};

// Not on any allow-list.
class TOrdreIntrus : public objectdb::TCommandeReseau {
  QUORVEL_CLASSE(TOrdreIntrus, objectdb::TCommandeReseau)

 public:
  TOrdreIntrus() : objectdb::TCommandeReseau(nullptr) {}
  TRef<core::IResultat> TraiterOrdre() override {
    ++Executions;
    return {};
  }
  static inline int Executions = 0;
};

const bool kDeclares = [] {
  core::TSerializable::Declarer<TOrdreDouble>();
  core::TSerializable::Declarer<TCommandeNote>();
  core::TSerializable::Declarer<TOrdreIntrus>();
  return true;
}();

template <class T>
std::unique_ptr<T, core::TLibereur> Nouveau() {
  std::unique_ptr<T, core::TLibereur> o(core::Creer<T>());
  o->SetTemporaire(false);
  return o;
}

const TCleTrame kCleLien{u"0123456789ABCDEF0123456789ABCDEF"};

class Lien : public ::testing::Test {
 protected:
  void SetUp() override {
    TOrdreDouble::AvantReponse = nullptr;
    TOrdreDouble::Traitements = 0;
    TCommandeNote::Executees.clear();
    TCommandeNote::PendantTraitement = nullptr;
    TOrdreIntrus::Executions = 0;
    Decisions.AnnonceHost = [] {
      TypeEnvoiHostServeur a;
      a.NomFichierBase = u"college.base";
      a.Version.NoVersion = 12;
      return a;
    };
    Decisions.InfosProfils = [] { return std::string("profils"); };
    Decisions.Identifier = [](const TypeDemandeIdentification& d, const TConnexionServeur&) {
      TypeReponseLogin l;
      const bool ok = core::LoginCrypteVersChaine(d.Login) == u"SPR" &&
                      core::MotDePasseCrypteVersChaine(d.MotDePasse) == u"SECRET";
      l.Resultat = ok ? TypeResultatReponseLogin::LoginOk : TypeResultatReponseLogin::LoginInconnu;
      return l;
    };
    Decisions.OrdresAutorises = {TOrdreDouble::ClasseStatique()};
    Decisions.SurJournal = [this](const std::string& l) { JournalServeur.push_back(l); };
  }
  void TearDown() override {
    Client.reset();
    Serveur.reset();
    for (int i = 0; i < 20; ++i) Boucle.Tour(false);
  }

  // Runs the loop until the condition holds, bounded in time.
  bool Pomper(const std::function<bool()>& condition) {
    const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > fin) return false;
      Boucle.Tour(false);
    }
    return true;
  }

  void DemarrerServeur(TCleTrame cle = kCleLien) {
    Serveur = std::make_unique<TKxServeur>(Boucle, cle, Decisions);
    std::string erreur;
    ASSERT_TRUE(Serveur->Demarrer("127.0.0.1", 0, "", 0, erreur)) << erreur;
  }

  void Connecter(TCleTrame cle = kCleLien) {
    Client = std::make_unique<TKxClientDonnees>(Boucle);
    Client->FCleLien = cle;
    Client->AutoriserOrdre(TCommandeNote::ClasseStatique());
    Client->SurJournal = [this](const std::string& l) { JournalClient.push_back(l); };
    Client->SurCommunicationPrete = [this](Integer i) { Ident = i; };
    Client->SurReceptionHostServeur = [this](const TypeEnvoiHostServeur& a) {
      Annonce = a.NomFichierBase;
      return true;
    };
    ASSERT_TRUE(Client->DemarrerConnexionAuServeur(u"127.0.0.1", core::String(platform::U16(std::to_string(Serveur->PortTcp())))));
  }

  void ConnecterEtLoguer() {
    DemarrerServeur();
    Connecter();
    ASSERT_TRUE(Pomper([&] { return Ident != 0 && !Annonce.empty(); }));
    Client->SurReponseLogin = [this](const TypeReponseLogin& l) { Login = l; };
    Client->DemanderIdentification(Ident, core::ChaineVersLoginCrypte(u" spr "), core::ChaineVersMotDePasseCrypte(u"secret"));
    ASSERT_TRUE(Pomper([&] { return Client->EstLogue(); }));
  }

  TRef<core::IResultat> Doubler(Integer v, std::unique_ptr<TOrdreDouble, core::TLibereur>& o) {
    o = Nouveau<TOrdreDouble>();
    o->SetValeurParametreInteger(1, v);
    o->FReponseAttendue = true;
    return Client->EnvoyerOrdreReseauSynchrone(objectdb::TypeDefinitionProtocole::TCP, {}, 0, o.get());
  }

  platform::BoucleEvenements Boucle;
  TKxServeur::Decisions Decisions;
  std::unique_ptr<TKxServeur> Serveur;
  std::unique_ptr<TKxClientDonnees> Client;
  std::vector<std::string> JournalServeur, JournalClient;
  Integer Ident = 0;
  core::String Annonce;
  std::optional<TypeReponseLogin> Login;
};

TEST_F(Lien, ConnectionGivesKeyIdentifierAndAnnouncementThenLoginAndProfiles) {
  DemarrerServeur();
  Connecter();
  ASSERT_TRUE(Pomper([&] { return Ident != 0 && !Annonce.empty(); }));
  EXPECT_TRUE(Client->GetActifTcp());
  EXPECT_EQ(Annonce, u"college.base");
  EXPECT_EQ(Client->IdentClient(), Ident);
  std::string profils;
  ASSERT_FALSE(Client->DemanderInfosProfilsServeurs(profils));
  EXPECT_EQ(profils, "profils");

  Client->SurReponseLogin = [this](const TypeReponseLogin& l) { Login = l; };
  Client->DemanderIdentification(Ident, {}, {});
  ASSERT_TRUE(Pomper([&] { return Login.has_value(); }));
  EXPECT_EQ(Login->Resultat, TypeResultatReponseLogin::LoginInconnu);
  EXPECT_FALSE(Client->EstLogue());
  Login.reset();
  Client->DemanderIdentification(Ident, core::ChaineVersLoginCrypte(u"spr"), core::ChaineVersMotDePasseCrypte(u"secret"));
  ASSERT_TRUE(Pomper([&] { return Login.has_value(); }));
  EXPECT_EQ(Login->Resultat, TypeResultatReponseLogin::LoginOk);
  EXPECT_EQ(Login->IdentConnexion, Ident);
  EXPECT_TRUE(Serveur->Connexion(Ident)->Logue);
  // Journals name classes and sizes, never a login or a password.
  for (const auto* j : {&JournalClient, &JournalServeur})
    for (const auto& l : *j) {
      EXPECT_EQ(l.find("SPR"), std::string::npos) << l;
      EXPECT_EQ(l.find("SECRET"), std::string::npos) << l;
    }
}

TEST_F(Lien, AVersionRefusalClosesTheLink) {
  DemarrerServeur();
  Connecter();
  bool verifie = false;
  Client->OnVerifierVersionServeur = [&](const core::TypeVersion& v) {
    verifie = true;
    return v.NoVersion == 13;
  };
  ASSERT_TRUE(Pomper([&] { return verifie; }));
  EXPECT_FALSE(Client->GetActifTcp());
  EXPECT_TRUE(Pomper([&] { return Serveur->NombreConnexions() == 0; }));
}

TEST_F(Lien, AWrongLinkKeyFailsTheFirstDigestAndIsJournaledClearly) {
  DemarrerServeur();
  Connecter(TCleTrame{u"FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"});
  ASSERT_TRUE(Pomper([&] { return !JournalClient.empty(); }));
  EXPECT_NE(JournalClient[0].find("clé du lien diffère"), std::string::npos) << JournalClient[0];
  EXPECT_FALSE(Client->GetActifTcp());
  EXPECT_EQ(Ident, 0);
  for (const auto& l : JournalClient) EXPECT_EQ(l.find("FFFF"), std::string::npos);
}

TEST_F(Lien, SynchronousSendReturnsTheAnswerAndRaisesTheServersException) {
  ConnecterEtLoguer();
  std::unique_ptr<TOrdreDouble, core::TLibereur> o;
  EXPECT_FALSE(Doubler(21, o));
  EXPECT_EQ(o->GetValeurParametreInteger(2), 42);
  try {
    Doubler(-1, o);
    FAIL() << "no exception";
  } catch (const EExceptionDistante& e) {
    EXPECT_EQ(e.ClasseDistante, u"EExceptionLectureFichier");
    EXPECT_EQ(e.Message(), u"valeur négative");
  }
  // The link is still usable afterwards.
  EXPECT_FALSE(Doubler(1, o));
  EXPECT_EQ(o->GetValeurParametreInteger(2), 2);
}

TEST_F(Lien, SynchronousSendErrors) {
  DemarrerServeur();
  std::unique_ptr<TOrdreDouble, core::TLibereur> o = Nouveau<TOrdreDouble>();
  o->FReponseAttendue = true;
  TKxClientServeur ferme(Boucle);
  auto r = ferme.EnvoyerOrdreReseauSynchrone(objectdb::TypeDefinitionProtocole::TCP, {}, 0, o.get());
  ASSERT_TRUE(r);
  EXPECT_EQ(r->GetMessage(), u"Tentative d'envoi sur connexion close");

  Serveur.reset();
  ConnecterEtLoguer();
  // A second send while the first waits, then the link lost while waiting.
  TRef<core::IResultat> reentrant;
  TOrdreDouble::AvantReponse = [&](TOrdreDouble&) {
    auto autre = Nouveau<TOrdreDouble>();
    autre->FReponseAttendue = true;
    reentrant = Client->EnvoyerOrdreReseauSynchrone(objectdb::TypeDefinitionProtocole::TCP, {}, 0, autre.get());
    Serveur->Connexion(Ident)->Canal->Fermer();
  };
  auto perdu = Doubler(5, o);
  ASSERT_TRUE(reentrant);
  EXPECT_EQ(reentrant->GetMessage(), u"EnvoyerOrdreReseauSynchrone : réentrance");
  ASSERT_TRUE(perdu);
  EXPECT_EQ(perdu->GetMessage(), u"TKxClientServeur.EnvoyerOrdreReseauSynchrone : BufferReponse = NIL");
}

TEST_F(Lien, AnAnswerOfAnUnlistedClassRunsNothingAndNamesBothClasses) {
  ConnecterEtLoguer();
  // A server answering with another order's bytes.
  Decisions.OrdresAutorises = {TOrdreDouble::ClasseStatique()};
  TOrdreDouble::AvantReponse = [&](TOrdreDouble&) {
    auto intrus = Nouveau<TOrdreIntrus>();
    TypeEnteteOrdre e;
    e.Genre = TypeGenreMessage::Reponse;
    e.Sequence = 1;
    Serveur->Connexion(Ident)->Canal->Envoyer(e, SerialiserOrdre(*intrus, true));
  };
  std::unique_ptr<TOrdreDouble, core::TLibereur> o;
  try {
    Doubler(3, o);
    FAIL() << "no exception";
  } catch (const objectdb::EExceptionNet& e) {
    EXPECT_EQ(e.Message(), u"Réponse inattendue du serveur \"TORDREINTRUS\" au lieu de \"TOrdreDouble\"");
  }
  EXPECT_EQ(TOrdreIntrus::Executions, 0);
}

TEST_F(Lien, ABroadcastArrivingBeforeTheAnswerIsHandledAndTheAnswerStillPairs) {
  ConnecterEtLoguer();
  TOrdreDouble::AvantReponse = [&](TOrdreDouble&) {
    auto note = Nouveau<TCommandeNote>();
    note->SetValeurParametreInteger(1, 7);
    Serveur->EnvoyerOrdre(TypeGenreEchange::GE_TousLogues, 0, *note);
  };
  std::unique_ptr<TOrdreDouble, core::TLibereur> o;
  EXPECT_FALSE(Doubler(4, o));
  EXPECT_EQ(o->GetValeurParametreInteger(2), 8);
  EXPECT_EQ(TCommandeNote::Executees, std::vector<Integer>{7});
}

TEST_F(Lien, OrdersBeforeLoginAreRefusedAndJournaledAfterLoginTheyRun) {
  DemarrerServeur();
  Connecter();
  ASSERT_TRUE(Pomper([&] { return Ident != 0; }));
  auto o = Nouveau<TOrdreDouble>();
  o->SetValeurParametreInteger(1, 1);
  Client->EnvoyerOrdreReseauAsynchrone(objectdb::TypeDefinitionProtocole::TCP, {}, 0, o.get());
  ASSERT_TRUE(Pomper([&] { return !JournalServeur.empty(); }));
  EXPECT_NE(JournalServeur.back().find("non identifiée"), std::string::npos);
  EXPECT_EQ(TOrdreDouble::Traitements, 0);
  EXPECT_EQ(Serveur->NombreConnexions(), 1u);

  Client->DemanderIdentification(Ident, core::ChaineVersLoginCrypte(u"spr"), core::ChaineVersMotDePasseCrypte(u"secret"));
  ASSERT_TRUE(Pomper([&] { return Client->EstLogue(); }));
  Client->EnvoyerOrdreReseauAsynchrone(objectdb::TypeDefinitionProtocole::TCP, {}, 0, o.get());
  ASSERT_TRUE(Pomper([&] { return TOrdreDouble::Traitements == 1; }));
  // An order of a class off the server's list is refused and does not run.
  auto intrus = Nouveau<TOrdreIntrus>();
  const size_t avant = JournalServeur.size();
  Client->EnvoyerOrdreReseauAsynchrone(objectdb::TypeDefinitionProtocole::TCP, {}, 0, intrus.get());
  ASSERT_TRUE(Pomper([&] { return JournalServeur.size() > avant; }));
  EXPECT_NE(JournalServeur.back().find("TORDREINTRUS"), std::string::npos);
  EXPECT_EQ(TOrdreIntrus::Executions, 0);
}

TEST_F(Lien, CommandsReceivedWhileUpdatesAreLockedApplyInOrderAtUnlock) {
  ConnecterEtLoguer();
  Client->VerrouillerMAJ();
  for (Integer i = 1; i <= 3; ++i) {
    auto note = Nouveau<TCommandeNote>();
    note->SetValeurParametreInteger(1, i);
    Serveur->EnvoyerOrdre(TypeGenreEchange::GE_Unique, Ident, *note);
  }
  ASSERT_TRUE(Pomper([&] { return Client->OrdresEnAttente() == 3; }));
  EXPECT_TRUE(TCommandeNote::Executees.empty());
  Client->DeverrouillerMAJ();
  EXPECT_EQ(TCommandeNote::Executees, (std::vector<Integer>{1, 2, 3}));
  // A class the client does not allow never runs.
  auto intrus = Nouveau<TOrdreIntrus>();
  Serveur->EnvoyerOrdre(TypeGenreEchange::GE_Unique, Ident, *intrus);
  ASSERT_TRUE(Pomper([&] { return !JournalClient.empty() && JournalClient.back().find("refusé") != std::string::npos; }));
  EXPECT_EQ(TOrdreIntrus::Executions, 0);
}

TEST_F(Lien, SendingByExchangeKindPicksTheRightConnections) {
  DemarrerServeur();
  TKxServeur& s = *Serveur;
  Connecter();
  ASSERT_TRUE(Pomper([&] { return Ident != 0; }));
  const Integer premier = Ident;
  auto second = std::move(Client);
  Ident = 0;
  Connecter();
  ASSERT_TRUE(Pomper([&] { return Ident != 0; }));
  s.Connexion(premier)->Logue = true;
  s.SetBaseChargee(premier, true);
  s.Connexion(Ident)->Logue = true;
  using G = TypeGenreEchange;
  EXPECT_EQ(s.Destinataires(G::GE_TousConnectes, 0).size(), 2u);
  EXPECT_EQ(s.Destinataires(G::GE_Unique, Ident), std::vector<Integer>{Ident});
  EXPECT_EQ(s.Destinataires(G::GE_TousConnectesSauf, Ident), std::vector<Integer>{premier});
  EXPECT_EQ(s.Destinataires(G::GE_TousLoguesAvecBaseChargee, 0), std::vector<Integer>{premier});
  s.Connexion(Ident)->Logue = false;
  EXPECT_EQ(s.Destinataires(G::GE_TousLogues, 0), std::vector<Integer>{premier});
  EXPECT_TRUE(s.Destinataires(G::GE_TousLoguesSauf, premier).empty());
}

// Each client reads what it receives with its own interlocutor, which bears
// its connection's identifier: a second client takes nothing from the
// first, nor does its end. No client names the program's interlocutor.
TEST_F(Lien, EachClientReadsItsOrdersWithItsOwnInterlocutor) {
  const auto connecterEtLoguer = [&] {
    Ident = 0;
    Annonce.clear();
    Connecter();
    ASSERT_TRUE(Pomper([&] { return Ident != 0 && !Annonce.empty(); }));
    Client->DemanderIdentification(Ident, core::ChaineVersLoginCrypte(u" spr "),
                                   core::ChaineVersMotDePasseCrypte(u"secret"));
    ASSERT_TRUE(Pomper([&] { return Client->EstLogue(); }));
  };
  const auto recevoir = [&](Integer AIdent, Integer ANumero) {
    auto note = Nouveau<TCommandeNote>();
    note->SetValeurParametreInteger(1, ANumero);
    Serveur->EnvoyerOrdre(TypeGenreEchange::GE_Unique, AIdent, *note);
    return Pomper([&] { return TCommandeNote::Executees.size() == static_cast<size_t>(ANumero); });
  };
  TCommandeNote::Executees.clear();
  TCommandeNote::IdentsLus.clear();
  DemarrerServeur();
  connecterEtLoguer();
  std::unique_ptr<TKxClientDonnees> premier = std::move(Client);
  const Integer identPremier = Ident;
  connecterEtLoguer();
  ASSERT_NE(Ident, identPremier);
  ASSERT_TRUE(recevoir(identPremier, 1));
  ASSERT_TRUE(recevoir(Ident, 2));
  EXPECT_EQ(TCommandeNote::IdentsLus, (std::vector<Integer>{identPremier, Ident}));
  EXPECT_EQ(objectdb::InterlocuteurServeur(), nullptr);
  // The second one goes; the first keeps its own.
  Client.reset();
  ASSERT_TRUE(recevoir(identPremier, 3));
  EXPECT_EQ(TCommandeNote::IdentsLus.back(), identPremier);
  ASSERT_NE(premier->InterlocuteurServeur(), nullptr);
  EXPECT_EQ(premier->InterlocuteurServeur()->IdentConnexion(), identPremier);
  Client = std::move(premier);
  TCommandeNote::Executees.clear();
  TCommandeNote::IdentsLus.clear();
}

TEST_F(Lien, AStreamAboveTheFrameLimitArrivesWholeWithRisingProgress) {
  const size_t taille = size_t(kTailleMaxCharge) + 3 * 1024 * 1024 + 17;
  std::string base(taille, '\0');
  uint32_t x = 12345;
  for (size_t i = 0; i < taille; i += 4096) {
    x = x * 1103515245 + 12345;
    base[i] = static_cast<char>(x >> 16);
  }
  Decisions.FournirStream = [&](TypeGenreStream g, std::string& s) {
    if (g != TypeGenreStream::StreamBase) return false;
    s = base;
    return true;
  };
  ConnecterEtLoguer();
  std::vector<Int64> positions;
  std::optional<platform::Bloc16> md5;
  Client->SurProgressionStream = [&](TypeGenreStream, Int64 p, Int64 t) {
    EXPECT_EQ(t, Int64(taille));
    positions.push_back(p);
  };
  Client->SurLireStream = [&](const std::string& flux, TypeGenreStream) {
    md5 = platform::Md5(flux);
    return true;
  };
  Client->DemanderStream(TypeGenreStream::StreamBase);
  ASSERT_TRUE(Pomper([&] { return md5.has_value() || !Client->GetActifTcp(); }));
  ASSERT_TRUE(md5);
  EXPECT_EQ(*md5, platform::Md5(base));
  ASSERT_GT(positions.size(), 2u);
  EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
  EXPECT_EQ(positions.back(), Int64(taille));
  EXPECT_EQ(positions[1] - positions[0], Int64(kTaillePaquetsFluxParDefautKo) * 1024);
}

TEST_F(Lien, AStreamAnnouncedAboveTheSettingIsRefused) {
  Decisions.FournirStream = [](TypeGenreStream, std::string& s) {
    s.assign(5000, 'b');
    return true;
  };
  ConnecterEtLoguer();
  Client->FTailleMaxFlux = 4096;
  bool lu = false;
  Client->SurLireStream = [&](const std::string&, TypeGenreStream) { return lu = true; };
  Client->DemanderStream(TypeGenreStream::StreamInfosUtilisateur);
  ASSERT_TRUE(Pomper([&] { return !Client->GetActifTcp(); }));
  EXPECT_FALSE(lu);
}

// Each message the server may send once the key is in force, well-formed or
// not. A well-formed one reaches its event (after its state is set) and keeps
// the link, as the FinRequete sent behind it shows; any other closes the link
// with one journal line naming its kind and size, and runs no event.
TEST_F(Lien, EachServerMessageReachesItsEventOrIsRefusedAndClosesTheLink) {
  using G = TypeGenreMessage;
  using Ecrire = std::function<void(TEcrivainOctets&)>;
  struct Cas {
    G Genre;
    Ecrire Corps;
    std::optional<std::string> Evenement;  // nullopt: refused; "": accepted without event
  };
  const auto octets = [](std::initializer_list<Byte> l) {
    return [l = std::vector<Byte>(l)](TEcrivainOctets& w) {
      for (Byte b : l) w.Octet(b);
    };
  };
  const auto changement = [](Byte process, Byte action) {
    return [=](TEcrivainOctets& w) {
      w.Octet(1);
      w.Octet(process);
      w.Entier(7);
      w.Octet(0);
      w.Octet(action);
      w.Entier(9);
    };
  };
  const auto deconnexion = [](Byte cause) {
    return [=](TEcrivainOctets& w) {
      w.Entier(3);
      w.Octet(cause);
      w.Reel(30.5);
    };
  };
  const auto verrou = [](Byte process) {
    return [=](TEcrivainOctets& w) {
      w.Octet(1);
      w.Octet(process);
      w.Entier(5);
    };
  };
  const std::vector<Cas> table = {
      {G::ReponseModeExclusif, octets({1}), "exclusif 1 état 1"},
      {G::ReponseModeExclusif, octets({1, 0}), std::nullopt},
      {G::ReponseModeExclusif, octets({2}), std::nullopt},
      {G::ChangementModeExclusif, changement(6, 3), "changement 1 6 7 0 3 9"},
      {G::ChangementModeExclusif, changement(7, 3), std::nullopt},
      {G::ChangementModeExclusif, changement(6, 4), std::nullopt},
      {G::ChangementVerrouModeExclusif, verrou(6), "verrou 1 6 5 état 1"},
      {G::ChangementVerrouModeExclusif, verrou(7), std::nullopt},
      {G::DeconnexionApplicatif, deconnexion(5), "déconnexion 3 5 30.500000"},
      {G::DeconnexionApplicatif, deconnexion(6), std::nullopt},
      {G::DebutRequete, octets({}), "début"},
      {G::KeepAlive, octets({}), ""},
      {G::Identifiant, octets({1, 0, 0}), std::nullopt},
      {G::ReponseLogin, octets({}), std::nullopt},
      {G::AnnonceHost, octets({}), std::nullopt},
      // Kinds the server never sends once the link is up.
      {G::ClefConnexion, octets({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}), std::nullopt},
      {G::DemandeProfils, octets({}), std::nullopt},
  };
  DemarrerServeur();
  for (const Cas& c : table) {
    std::string corps;
    TEcrivainOctets w(corps);
    c.Corps(w);
    SCOPED_TRACE("genre " + std::to_string(int(c.Genre)) + ", " + std::to_string(corps.size()) + " octets");
    Ident = 0;
    Annonce.clear();
    JournalClient.clear();
    Connecter();
    ASSERT_TRUE(Pomper([&] { return Ident != 0 && !Annonce.empty(); }));
    std::vector<std::string> evenements;
    auto noter = [&](std::string s) { evenements.push_back(std::move(s)); };
    auto n = [](auto v) { return std::to_string(int(v)); };
    Client->SurReponseDemandeModeExclusif = [&](bool a) {
      noter("exclusif " + n(a) + " état " + n(Client->GetModeExclusif()));
    };
    Client->SurChangementModeExclusif = [&](bool m, TypeGenreProcess p, Integer i, bool v, TypeActionExclusive a,
                                            Integer d) {
      noter("changement " + n(m) + " " + n(p) + " " + n(i) + " " + n(v) + " " + n(a) + " " + n(d));
    };
    Client->SurChangementVerrouModeExclusif = [&](bool v, TypeGenreProcess p, Integer i) {
      noter("verrou " + n(v) + " " + n(p) + " " + n(i) + " état " + n(Client->GetModeExclusifVerrouille()));
    };
    Client->DeconnexionApplicatif = [&](Integer i, TypeModeDeconnexionApplicatif m, double p) {
      noter("déconnexion " + n(i) + " " + n(m) + " " + std::to_string(p));
    };
    Client->TraiterDebutRequete = [&] { noter("début"); };
    Client->TraiterFinRequete = [&] { noter("fin"); };
    Serveur->EnvoyerMessage(Ident, c.Genre, corps);
    Serveur->EnvoyerMessage(Ident, G::FinRequete);
    ASSERT_TRUE(Pomper([&] { return !Client->GetActifTcp() || (!evenements.empty() && evenements.back() == "fin"); }));
    if (c.Evenement) {
      std::vector<std::string> attendus;
      if (!c.Evenement->empty()) attendus.push_back(*c.Evenement);
      attendus.push_back("fin");
      EXPECT_EQ(evenements, attendus);
      EXPECT_TRUE(Client->GetActifTcp());
    } else {
      EXPECT_TRUE(evenements.empty());
      EXPECT_FALSE(Client->GetActifTcp());
      ASSERT_FALSE(JournalClient.empty());
      EXPECT_EQ(JournalClient.back(), "message du serveur mal formé ou inattendu (genre " + n(c.Genre) + ", " +
                                          std::to_string(corps.size()) + " octets), connexion fermée");
    }
    Client.reset();  // its events point at this round's list
  }
}

// The first frame must be a connection key of exactly its 16 bytes; a peer
// holding the link key but sending anything else is dropped before any event.
TEST_F(Lien, OnlyAWholeConnectionKeyOpensTheLink) {
  struct Cas {
    TypeGenreMessage Genre;
    size_t Taille;
    bool Accepte;
  };
  for (const Cas& c : {Cas{TypeGenreMessage::ClefConnexion, kTailleCleConnexion, true},
                       Cas{TypeGenreMessage::ClefConnexion, kTailleCleConnexion - 1, false},
                       Cas{TypeGenreMessage::ClefConnexion, kTailleCleConnexion + 1, false},
                       Cas{TypeGenreMessage::Identifiant, kTailleCleConnexion, false}}) {
    SCOPED_TRACE("genre " + std::to_string(int(c.Genre)) + ", " + std::to_string(c.Taille) + " octets");
    platform::EcouteurTcp ecouteur(Boucle.Contexte());
    std::unique_ptr<TCanalLien> canal;
    TCanalLien::Rappels rappels;
    rappels.SurMessage = [](const TypeEnteteOrdre&, std::string_view) {};
    rappels.SurTrameRefusee = [](TypeErreurTrame) {};
    rappels.SurErreur = [](platform::EtapeErreurSocket, int) {};
    rappels.SurFerme = [] {};
    rappels.SurConnecte = [] {};
    std::string erreur;
    ASSERT_TRUE(ecouteur.Demarrer(
        "127.0.0.1", 0,
        [&](std::shared_ptr<platform::ConnexionTcp> connexion) {
          canal = std::make_unique<TCanalLien>(std::move(connexion), kCleLien, rappels);
          canal->Demarrer();
          TypeEnteteOrdre e;
          e.Genre = c.Genre;
          canal->Envoyer(e, std::string(c.Taille, '\x5A'));
        },
        erreur))
        << erreur;
    JournalClient.clear();
    Client = std::make_unique<TKxClientDonnees>(Boucle);
    Client->FCleLien = kCleLien;
    Client->SurJournal = [this](const std::string& l) { JournalClient.push_back(l); };
    bool connecte = false;
    Client->SurConnexionServeur = [&] { connecte = true; };
    ASSERT_TRUE(Client->DemarrerConnexionAuServeur(u"127.0.0.1", platform::U16(std::to_string(ecouteur.Port()))));
    ASSERT_TRUE(Pomper([&] { return connecte || !JournalClient.empty(); }));
    EXPECT_EQ(connecte, c.Accepte);
    EXPECT_EQ(Client->GetActifTcp(), c.Accepte);
    if (!c.Accepte) {
      EXPECT_EQ(JournalClient, std::vector<std::string>{"première trame du serveur inattendue, connexion fermée"});
    }
    Client.reset();
    for (int i = 0; i < 20; ++i) Boucle.Tour(false);
  }
}

// ---- limits and deadlines of the link

// The six header bytes of an enciphered frame announcing N bytes.
std::string EnteteAnnoncant(Cardinal n) {
  std::string t;
  TEcrivainOctets w(t);
  w.Octet(kVersionTrame);
  w.Octet(static_cast<Byte>(TypeFormatTrame::Crypte));
  w.Entier(n);
  return t;
}

// A peer driven by hand: it takes the connection key and sends what it is told.
struct TPairBrut {
  std::unique_ptr<TCanalLien> Canal;
  std::vector<TypeEnteteOrdre> Recus;
  bool Ferme = false;
  Integer Ident = 0;

  void Connecter(platform::BoucleEvenements& ABoucle, uint16_t APort) {
    TCanalLien::Rappels r;
    r.SurMessage = [this](const TypeEnteteOrdre& e, std::string_view c) {
      if (e.Genre == TypeGenreMessage::ClefConnexion) {
        const TCleTrame k = TCleTrame::DepuisOctets(reinterpret_cast<const Byte*>(c.data()), c.size());
        Canal->SetCleEnvoi(k);
        Canal->SetCleReception(k);
      }
      if (e.Genre == TypeGenreMessage::Identifiant) {
        TLecteurOctets l(c);
        l.Entier(Ident);
      }
      Recus.push_back(e);
    };
    r.SurFerme = [this] { Ferme = true; };
    r.SurErreur = [this](platform::EtapeErreurSocket, int) { Ferme = true; };
    r.SurTrameRefusee = [this](TypeErreurTrame) { Ferme = true; };
    Canal = TCanalLien::Connecter(ABoucle.Contexte(), "127.0.0.1", APort, kCleLien, r);
  }
  size_t Nombre(TypeGenreMessage AGenre) const {
    return static_cast<size_t>(
        std::count_if(Recus.begin(), Recus.end(), [&](const TypeEnteteOrdre& e) { return e.Genre == AGenre; }));
  }
  void Envoyer(TypeGenreMessage AGenre, std::string_view ACorps = {}, Cardinal ASequence = 0) {
    TypeEnteteOrdre e;
    e.Genre = AGenre;
    e.Sequence = ASequence;
    Canal->Envoyer(e, ACorps);
  }
  void Identifier() {
    TypeDemandeIdentification d;
    d.IdentConnexion = Ident;
    d.Login = core::ChaineVersLoginCrypte(u"spr");
    d.MotDePasse = core::ChaineVersMotDePasseCrypte(u"secret");
    std::string corps;
    EcrireDemandeIdentification(d, corps);
    Envoyer(TypeGenreMessage::Identification, corps);
  }
};

std::string Incompressible(size_t n) {
  std::string s(n, '\0');
  platform::OctetsAleatoires(reinterpret_cast<Byte*>(s.data()), n);
  return s;
}

bool Contient(const std::vector<std::string>& AJournal, const std::string& ATexte) {
  return std::any_of(AJournal.begin(), AJournal.end(),
                     [&](const std::string& l) { return l.find(ATexte) != std::string::npos; });
}

TEST_F(Lien, BeforeLoginTheServerRefusesABigFrameFromItsHeaderAfterLoginItTakesIt) {
  DemarrerServeur();
  TPairBrut intrus;
  intrus.Connecter(Boucle, Serveur->PortTcp());
  ASSERT_TRUE(Pomper([&] { return intrus.Ident != 0; }));
  // 200 MiB announced: closed on the header, nothing of the payload kept.
  intrus.Canal->EnvoyerTrame(EnteteAnnoncant(kTailleMaxCharge) + std::string(60000, '\x33'));
  ASSERT_TRUE(Pomper([&] { return intrus.Ferme && Serveur->NombreConnexions() == 0; }));
  EXPECT_TRUE(Contient(JournalServeur, "taille de trame excessive")) << JournalServeur.back();

  // A frame above the limit before login (an incompressible keep-alive body)...
  const std::string gros = Incompressible(kTailleMaxChargeAvantLogin + 1000);
  TPairBrut avant;
  avant.Connecter(Boucle, Serveur->PortTcp());
  ASSERT_TRUE(Pomper([&] { return avant.Ident != 0; }));
  avant.Envoyer(TypeGenreMessage::KeepAlive, gros, 1);
  ASSERT_TRUE(Pomper([&] { return avant.Ferme; }));
  EXPECT_EQ(avant.Nombre(TypeGenreMessage::KeepAlive), 0u);
  // ...is taken once logged in.
  TPairBrut apres;
  apres.Connecter(Boucle, Serveur->PortTcp());
  ASSERT_TRUE(Pomper([&] { return apres.Ident != 0; }));
  apres.Identifier();
  ASSERT_TRUE(Pomper([&] { return apres.Nombre(TypeGenreMessage::ReponseLogin) == 1; }));
  ASSERT_TRUE(Serveur->Connexion(apres.Ident)->Logue);
  apres.Envoyer(TypeGenreMessage::KeepAlive, gros, 2);
  ASSERT_TRUE(Pomper([&] { return apres.Nombre(TypeGenreMessage::KeepAlive) == 1 || apres.Ferme; }));
  EXPECT_FALSE(apres.Ferme);
}

TEST_F(Lien, AConnectionNotLoggedInIsClosedAtItsLoginDeadlineALoggedOneStays) {
  Decisions.Limites.DelaiLogin = std::chrono::milliseconds(100);
  DemarrerServeur();
  TPairBrut muet;
  muet.Connecter(Boucle, Serveur->PortTcp());
  Connecter();
  ASSERT_TRUE(Pomper([&] { return Ident != 0 && muet.Ident != 0; }));
  Client->DemanderIdentification(Ident, core::ChaineVersLoginCrypte(u"spr"), core::ChaineVersMotDePasseCrypte(u"secret"));
  ASSERT_TRUE(Pomper([&] { return Client->EstLogue(); }));
  ASSERT_TRUE(Pomper([&] { return muet.Ferme; }));
  EXPECT_TRUE(Contient(JournalServeur, "connexion " + std::to_string(muet.Ident) + " : non identifiée dans le délai"));
  // Well past the deadline the logged-in client still works.
  bool fini = false;
  Boucle.DemarrerMinuteur(std::chrono::milliseconds(300), [&] { fini = true; }, false);
  ASSERT_TRUE(Pomper([&] { return fini; }));
  std::unique_ptr<TOrdreDouble, core::TLibereur> o;
  EXPECT_FALSE(Doubler(5, o));
  EXPECT_EQ(o->GetValeurParametreInteger(2), 10);
  // Leaving its login starts the deadline again.
  Client->AnnulerLogin();
  ASSERT_TRUE(Pomper([&] { return Serveur->NombreConnexions() == 0; }));
}

TEST_F(Lien, ConnectionsNotLoggedInAreCappedLoggedOnesDoNotCount) {
  Decisions.Limites.NonLogueesMax = 2;
  Decisions.Limites.DelaiLogin = std::chrono::milliseconds(0);
  DemarrerServeur();
  ConnecterEtLoguer();
  TPairBrut pairs[3];
  for (auto& p : pairs) {
    p.Connecter(Boucle, Serveur->PortTcp());
    ASSERT_TRUE(Pomper([&] { return p.Ident != 0 || p.Ferme; }));
  }
  EXPECT_NE(pairs[0].Ident, 0);
  EXPECT_NE(pairs[1].Ident, 0);
  EXPECT_TRUE(pairs[2].Ferme);
  EXPECT_TRUE(pairs[2].Recus.empty());
  EXPECT_TRUE(Contient(JournalServeur, "connexion refusée : 2 connexions non identifiées en attente"));
  EXPECT_EQ(Serveur->NombreConnexions(), 3u);
  // One logging in makes room.
  pairs[0].Identifier();
  ASSERT_TRUE(Pomper([&] { return pairs[0].Nombre(TypeGenreMessage::ReponseLogin) == 1; }));
  TPairBrut encore;
  encore.Connecter(Boucle, Serveur->PortTcp());
  ASSERT_TRUE(Pomper([&] { return encore.Ident != 0 || encore.Ferme; }));
  EXPECT_FALSE(encore.Ferme);
  EXPECT_EQ(Serveur->NombreNonLoguees(), 2u);
}

// The web server's end reads with the same rules: until the key has come
// under the link key, big frames are refused and the key has a deadline.
TEST_F(Lien, TheClientHoldsAServerWithoutItsKeyToTheSameLimits) {
  struct Cas {
    const char* nom;
    std::string envoi;  // what the server sends instead of its key
    const char* journal;
  };
  for (const Cas& c : {Cas{"silent", "", "clé de connexion absente dans le délai, connexion fermée"},
                       Cas{"200 MiB announced", EnteteAnnoncant(kTailleMaxCharge) + std::string(60000, '\x44'),
                           "trame refusée (taille de trame excessive), connexion fermée"},
                       Cas{"a frame left unfinished",
                           ConstruireTrame(Incompressible(2000), TypeFormatTrame::Crypte, &kCleLien).substr(0, 1000),
                           "trame refusée (trame incomplète à l'échéance), connexion fermée"}}) {
    SCOPED_TRACE(c.nom);
    platform::EcouteurTcp ecouteur(Boucle.Contexte());
    std::unique_ptr<TCanalLien> canal;
    bool ferme = false;
    TCanalLien::Rappels rappels;
    rappels.SurFerme = [&] { ferme = true; };
    rappels.SurErreur = [&](platform::EtapeErreurSocket, int) { ferme = true; };
    std::string erreur;
    ASSERT_TRUE(ecouteur.Demarrer(
        "127.0.0.1", 0,
        [&](std::shared_ptr<platform::ConnexionTcp> connexion) {
          canal = std::make_unique<TCanalLien>(std::move(connexion), kCleLien, rappels);
          canal->Demarrer();
          if (!c.envoi.empty()) canal->EnvoyerTrame(c.envoi);
        },
        erreur))
        << erreur;
    JournalClient.clear();
    Client = std::make_unique<TKxClientDonnees>(Boucle);
    Client->FCleLien = kCleLien;
    Client->FDelaiCleMs = 150;
    Client->FDelaiTrameMs = 50;
    Client->SurJournal = [this](const std::string& l) { JournalClient.push_back(l); };
    ASSERT_TRUE(Client->DemarrerConnexionAuServeur(u"127.0.0.1", platform::U16(std::to_string(ecouteur.Port()))));
    ASSERT_TRUE(Pomper([&] { return ferme; }));
    EXPECT_EQ(JournalClient, std::vector<std::string>{c.journal});
    EXPECT_FALSE(Client->Actif());
    Client.reset();
    for (int i = 0; i < 20; ++i) Boucle.Tour(false);
  }
}

// Reading waits for the received order's handler, so a synchronous send from
// it cannot get its answer: it fails after its delay instead of hanging, and
// the late answer is dropped.
TEST_F(Lien, ASynchronousSendFromAReceivedOrderFailsAtItsDeadline) {
  ConnecterEtLoguer();
  Client->FDelaiEnvoiImbriqueMs = 100;
  std::optional<TRef<core::IResultat>> imbrique;
  TCommandeNote::PendantTraitement = [&] {
    std::unique_ptr<TOrdreDouble, core::TLibereur> o;
    imbrique = Doubler(3, o);
  };
  auto note = Nouveau<TCommandeNote>();
  note->SetValeurParametreInteger(1, 1);
  Serveur->EnvoyerOrdre(TypeGenreEchange::GE_Unique, Ident, *note);
  ASSERT_TRUE(Pomper([&] { return imbrique.has_value(); }));
  ASSERT_TRUE(*imbrique);
  EXPECT_TRUE((*imbrique)->GetEstUneErreur());
  EXPECT_EQ((*imbrique)->GetMessage(),
            u"TKxClientServeur.EnvoyerOrdreReseauSynchrone : réponse absente dans le délai (envoi depuis un ordre reçu)");
  TCommandeNote::PendantTraitement = nullptr;
  ASSERT_TRUE(Pomper([&] { return Contient(JournalClient, "réponse sans demande ignorée"); }));
  // Not nested, the same send gets its answer.
  std::unique_ptr<TOrdreDouble, core::TLibereur> o;
  EXPECT_FALSE(Doubler(4, o));
  EXPECT_EQ(o->GetValeurParametreInteger(2), 8);
}

// ---- with the clock under the test's control

class LienHorloge : public Lien {
 protected:
  void SetUp() override {
    Lien::SetUp();
    auto h = std::make_unique<platform::HorlogeManuelle>(45000.0, 1000000);
    Horloge = h.get();
    platform::InstallerHorloge(std::move(h));
  }
  void TearDown() override {
    Lien::TearDown();
    platform::InstallerHorloge(nullptr);
  }
  platform::HorlogeManuelle* Horloge = nullptr;
};

TEST_F(LienHorloge, KeepAliveEveryMinuteAndWaitingIndicatorAfterOneAndAHalfSecond) {
  ConnecterEtLoguer();
  int keepAlives = 0;
  // Count what the server gets by wrapping its journal: keep-alives are silent,
  // so count frames through the connection's channel instead.
  const uint64_t avant = Serveur->Connexion(Ident)->Canal->TramesRecues();
  Horloge->Avancer(kIntervalleKeepAliveMs - 1);
  Client->Cadencer();
  Horloge->Avancer(1);
  Client->Cadencer();
  Client->Cadencer();
  ASSERT_TRUE(Pomper([&] { return Serveur->Connexion(Ident)->Canal->TramesRecues() > avant; }));
  for (int i = 0; i < 50; ++i) Boucle.Tour(false);
  keepAlives = int(Serveur->Connexion(Ident)->Canal->TramesRecues() - avant);
  EXPECT_EQ(keepAlives, 1);

  int indicateurs = 0;
  Client->OnRequeteProgressionAttenteReponse = [&] { ++indicateurs; };
  std::unique_ptr<TOrdreDouble, core::TLibereur> o;
  TOrdreDouble::AvantReponse = [&](TOrdreDouble&) { Horloge->Avancer(kDelaiIndicateurAttenteMs - 1); };
  EXPECT_FALSE(Doubler(1, o));
  EXPECT_EQ(indicateurs, 0);
  TOrdreDouble::AvantReponse = [&](TOrdreDouble&) { Horloge->Avancer(kDelaiIndicateurAttenteMs); };
  EXPECT_FALSE(Doubler(1, o));
  EXPECT_EQ(indicateurs, 1);
}

TEST_F(LienHorloge, DiscoveryEveryFiveSecondsListsVisibleServersFirstAndForgetsSilentOnes) {
  // Two servers answering on loopback, as the broadcast would reach them.
  auto decrire = [](const char16_t* fichier, bool visible) {
    return [=] {
      TypeServeurIP s;
      s.Fichier = fichier;
      s.Visible = visible;
      s.Host = u"hote";
      return s;
    };
  };
  TKxServeur::Decisions da = Decisions, db = Decisions;
  da.DescriptionServeur = decrire(u"zeta.base", true);
  db.DescriptionServeur = decrire(u"alpha.base", false);
  auto a = std::make_unique<TKxServeur>(Boucle, kCleLien, da);
  auto b = std::make_unique<TKxServeur>(Boucle, kCleLien, db);
  std::string erreur;
  ASSERT_TRUE(a->Demarrer("127.0.0.1", 0, "127.0.0.1", 0, erreur)) << erreur;
  ASSERT_TRUE(b->Demarrer("127.0.0.1", 0, "127.0.0.1", 0, erreur)) << erreur;

  // The client queries the configured address on the port of server a; b
  // listens on another port, so it gets its own client.
  Client = std::make_unique<TKxClientDonnees>(Boucle);
  Client->FAdresseServeur = u"127.0.0.1";
  Client->FDiffuser = false;  // loopback only
  Client->FPortUdpServeur = platform::U16(std::to_string(a->PortUdp()));
  int changements = 0;
  Client->SurChangementServeursPresents = [&] { ++changements; };
  ASSERT_TRUE(Client->ActiverUdp());
  ASSERT_TRUE(Pomper([&] { return Client->ServeursPresents().size() == 1; }));
  EXPECT_EQ(changements, 1);
  // b answers the next rounds, on its port.
  Client->FPortUdpServeur = platform::U16(std::to_string(b->PortUdp()));
  Horloge->Avancer(kIntervalleRechercheMs - 1);
  Client->Cadencer();
  for (int i = 0; i < 50; ++i) Boucle.Tour(false);
  EXPECT_EQ(Client->ServeursPresents().size(), 1u);  // no round before 5 s
  Horloge->Avancer(1);
  Client->Cadencer();
  ASSERT_TRUE(Pomper([&] { return Client->ServeursPresents().size() == 2; }));
  EXPECT_EQ(changements, 2);
  const auto& l = Client->ServeursPresents();
  EXPECT_EQ(l[0].Fichier, u"zeta.base");  // visible first
  EXPECT_EQ(l[1].Fichier, u"alpha.base");
  EXPECT_EQ(l[0].PortTCPEcoute, a->PortTcp());
  EXPECT_EQ(l[0].Adresse, "127.0.0.1");
  // a stays silent: three more rounds and it leaves, with one event.
  for (int tour = 0; tour < kToursAvantExpiration; ++tour) {
    Horloge->Avancer(kIntervalleRechercheMs);
    Client->Cadencer();
    ASSERT_TRUE(Pomper([&] { return true; }));
    for (int i = 0; i < 20; ++i) Boucle.Tour(false);
  }
  ASSERT_TRUE(Pomper([&] { return Client->ServeursPresents().size() == 1; }));
  EXPECT_EQ(Client->ServeursPresents()[0].Fichier, u"alpha.base");
  EXPECT_EQ(changements, 3);
  Client.reset();
}

TEST(KxClientDonnees, InitialSettingsAndInitialiserParametres) {
  platform::BoucleEvenements boucle;
  TKxClientDonnees c(boucle);
  EXPECT_EQ(c.GetPortUdpServeur(), u"55000");
  EXPECT_EQ(c.FPortTcpServeur, u"49200");
  EXPECT_EQ(c.FAdresseServeur, u"127.0.0.1");
  EXPECT_EQ(c.FNomApplication, u"VELMARE");
  EXPECT_TRUE(c.FKeepSocketTcpAlive);
  EXPECT_FALSE(c.FConnexionTcpAutomatique);
  c.SetPortUdpServeur(u"1");
  c.FPortTcpServeur = u"2";
  c.SetModeConnexion(TypeModeConnexion::MC_ServeurClient);
  c.InitialiserParametres();
  EXPECT_EQ(c.GetPortUdpServeur(), u"55000");
  EXPECT_EQ(c.FPortTcpServeur, u"49200");
  EXPECT_EQ(c.GetModeConnexion(), TypeModeConnexion::MC_ClientServeur);
  EXPECT_EQ(LirePort(u"0"), std::nullopt);
  EXPECT_EQ(LirePort(u"65536"), std::nullopt);
  EXPECT_EQ(LirePort(u"4x"), std::nullopt);
  EXPECT_EQ(LirePort(u"49200"), 49200);
}

}  // namespace
}  // namespace serverlink::lien_test

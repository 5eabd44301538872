#include "objectdb/OrdresReseau.h"

#include <gtest/gtest.h>

#include "core/FormateurBinaire.h"
#include "core/ObjetTemporaire.h"
#include "objectdb/Interlocuteurs.h"

namespace objectdb::ordres_reseau_test {
namespace {

using core::TBinaryFormatter;
using core::TLibereur;

// An order with one argument: fails when the argument is negative.
class TOrdreEssai : public TOrdreReseau {
  QUORVEL_CLASSE(TOrdreEssai, TOrdreReseau, QUORVEL_PROPRIETE(Integer, Valeur))

 public:
  explicit TOrdreEssai(TInterlocuteur* AInterlocuteur = nullptr) : TOrdreReseau(AInterlocuteur) {}
  TRef<core::IResultat> TraiterOrdre() override {
    ++Traitements;
    if (GetValeurParametreInteger(1) < 0) return core::NouvelleErreur(u"négatif");
    return {};
  }
  Integer Traitements = 0;
};

class TCommandeEssai : public TCommandeReseau {
  QUORVEL_CLASSE(TCommandeEssai, TCommandeReseau)

 public:
  TCommandeEssai() = default;
  explicit TCommandeEssai(bool AEchec, bool AException = false) : FEchec(AEchec), FException(AException) {}
  TRef<core::IResultat> TraiterOrdre() override {
    ++Traitements;
    if (FException) throw EExceptionNet(u"levée");
    return FEchec ? TRef<core::IResultat>(core::NouvelleErreur(u"échec")) : TRef<core::IResultat>();
  }
  bool FEchec = false;
  bool FException = false;
  Integer Traitements = 0;
};

// Orders are made temporary: the collector goes before the program's exit
// takes the per-thread lists away from under it.
class TFinCollecteur : public ::testing::Environment {
 public:
  void TearDown() override { core::TSingletonRamasseMiettes::Finaliser(); }
};
const auto* kFinCollecteur = ::testing::AddGlobalTestEnvironment(new TFinCollecteur);

const bool kDeclares = [] {
  core::TSerializable::Declarer<TOrdreEssai>();
  core::TSerializable::Declarer<TCommandeEssai>();
  return true;
}();

template <class T, class... A>
std::unique_ptr<T, TLibereur> Nouveau(A&&... args) {
  std::unique_ptr<T, TLibereur> o(core::Creer<T>(std::forward<A>(args)...));
  if constexpr (requires { o->SetTemporaire(false); }) o->SetTemporaire(false);
  return o;
}

std::vector<uint8_t> Requete(TOrdreReseau& AOrdre) {
  auto f = Nouveau<TBinaryFormatter>();
  AOrdre.SerialiserRequete(f.get(), core::TFSModeRequete::Format());
  return static_cast<core::TMemoryStream*>(f->Stream())->Donnees();
}

// The link: what was sent, and whether each side is up.
class TLienEssai : public core::TObjetInterfacable, public virtual ICommuniquantReseau {
 public:
  TLienEssai() : core::TObjetInterfacable(true) {}
  bool GetActifUdp() override { return Udp; }
  bool GetActifTcp() override { return Tcp; }
  bool GetModeExclusif() override { return Exclusif; }
  TRef<core::IResultat> EnvoyerOrdreReseauSynchrone(TypeDefinitionProtocole, const TypeInfosEchange& AInfos, Integer,
                                                     TOrdreReseau* AOrdre) override {
    Envois.push_back(Requete(*AOrdre));
    Infos = AInfos;
    return {};
  }
  void EnvoyerOrdreReseauAsynchrone(TypeDefinitionProtocole, const TypeInfosEchange& AInfos, Integer,
                                    TOrdreReseau* AOrdre) override {
    Envois.push_back(Requete(*AOrdre));
    Infos = AInfos;
  }
  bool Udp = true, Tcp = true, Exclusif = false;
  std::vector<std::vector<uint8_t>> Envois;
  TypeInfosEchange Infos;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<ICommuniquantReseau>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

class OrdresReseauServeur : public ::testing::Test {
 protected:
  void SetUp() override {
    Lien = core::CreerRef<TLienEssai>();
    Serveur = std::make_unique<TInterlocuteurServeur>(TRef<ICommuniquantReseau>(Lien.Get()), 7);
    DefinirInterlocuteurServeur(Serveur.get());
  }
  void TearDown() override {
    DefinirInterlocuteurServeur(nullptr);
    Serveur.reset();
  }
  TRef<TLienEssai> Lien;
  std::unique_ptr<TInterlocuteurServeur> Serveur;
};

TEST(OrdresReseau, RequestWithoutParametersIsABooleanAndTheAnswerItsResult) {
  auto c = Nouveau<TCommandeEssai>();
  c->FReponseAttendue = true;
  EXPECT_EQ(Requete(*c), (std::vector<uint8_t>{1}));

  c->SetValeurParametreResultat(0, core::NouvelleErreur(u"x"));
  auto f = Nouveau<TBinaryFormatter>();
  c->SerialiserReponse(f.get(), core::TFSModeReponse::Format());
  auto relue = Nouveau<TCommandeEssai>();
  f->Stream()->SetPosition(0);
  relue->DeserialiserReponse(f.get(), core::TFSModeReponse::Format());
  ASSERT_TRUE(relue->GetValeurParametreResultat(0));
  EXPECT_EQ(relue->GetValeurParametreResultat(0)->GetMessage(), u"x");
  EXPECT_EQ(f->Stream()->Position(), f->Stream()->GetSize());
}

TEST(OrdresReseau, RequestParametersRoundTrip) {
  auto o = Nouveau<TOrdreEssai>();
  o->SetValeurParametreInteger(1, -12);
  auto octets = Requete(*o);
  auto relu = Nouveau<TOrdreEssai>();
  core::TMemoryStream flux(octets);
  auto f = Nouveau<TBinaryFormatter>(core::TEncodage::Utf8, true, &flux, false);
  relu->DeserialiserRequete(f.get(), core::TFSModeRequete::Format());
  EXPECT_EQ(relu->GetValeurParametreInteger(1), -12);
  EXPECT_EQ(flux.Position(), flux.GetSize());
}

TEST(OrdresReseau, TheTemporaryFlagReadDoesNotDecideTheLifetime) {
  // An answer whose parameter and result say "temporary".
  auto f = Nouveau<TBinaryFormatter>();
  f->WriteBool(true);  // the parameter's flag
  f->WriteString(u"ResultatTraiter");
  f->WriteBool(false);
  f->WriteInteger(0);
  auto erreur = core::NouvelleErreur(u"distante");
  core::Interroger<core::IObjetTemporaire>(static_cast<core::IInterface*>(erreur.Get()))->SetEstTemporaire(true);
  f->SerialiserInterface(static_cast<core::IResultat*>(erreur.Get()), core::TFSModeReponse::Format());
  core::Interroger<core::IObjetTemporaire>(static_cast<core::IInterface*>(erreur.Get()))->SetEstTemporaire(false);
  f->Stream()->SetPosition(0);
  auto o = Nouveau<TOrdreEssai>();
  o->DeserialiserReponse(f.get(), core::TFSModeReponse::Format());
  auto r = o->GetValeurParametreResultat(0);
  ASSERT_TRUE(r);
  EXPECT_FALSE(o->Parametres()[0]->EstTemporaire());
  EXPECT_FALSE(core::Interroger<core::IObjetTemporaire>(static_cast<core::IInterface*>(r.Get()))->GetEstTemporaire());
  // A collection frees nothing this side holds.
  core::TSingletonRamasseMiettes::Collecter();
  EXPECT_EQ(r->GetMessage(), u"distante");
}

TEST(OrdresReseau, WithoutPeerOrBehaviourNothingIsDone) {
  auto o = Nouveau<TOrdreEssai>();
  o->FInterlocuteur = nullptr;
  EXPECT_FALSE(o->Executer());
  EXPECT_EQ(o->Traitements, 0);
}

TEST(OrdresReseau, LocallyTheResultStaysInTheOrder) {
  auto o = Nouveau<TOrdreEssai>();
  o->SetValeurParametreInteger(1, -1);
  auto r = o->Executer(TComportementLocal::Classe());
  ASSERT_TRUE(r);
  EXPECT_EQ(r->GetMessage(), u"négatif");
  EXPECT_EQ(o->GetValeurParametreResultat(0).Get(), r.Get());
}

TEST(OrdresReseau, WithoutServerTheOrderGoesToTheLocalPeer) {
  DefinirInterlocuteurServeur(nullptr);
  EXPECT_EQ(InterlocuteurCourant(), InterlocuteurLocal());
  EXPECT_EQ(InterlocuteurActif(), InterlocuteurLocal());
  auto o = Nouveau<TOrdreEssai>();
  EXPECT_EQ(o->FInterlocuteur, InterlocuteurLocal());
  EXPECT_FALSE(o->Executer());
  EXPECT_EQ(o->Traitements, 1);
  // Synchronously through the local interlocutor: run here too.
  EXPECT_FALSE(o->Executer(TComportementSynchrone::Classe()));
  EXPECT_EQ(o->Traitements, 2);
}

TEST(OrdresReseau, AsynchronousThroughTheLocalPeerIsNotImplemented) {
  auto o = Nouveau<TOrdreEssai>(InterlocuteurLocal());
  auto r = o->Executer(TComportementAsynchrone::Classe());
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->GetEstUneErreur());
  EXPECT_EQ(r->GetMessage(),
            u"Le comportement client serveur TComportementAsynchrone n'est pas implémenté par la classe "
            u"TInterlocuteurLocal");
  EXPECT_EQ(o->Traitements, 0);
}

TEST_F(OrdresReseauServeur, TheRequestsFirstValueSaysWhetherAnAnswerIsExpected) {
  struct TCas {
    bool FOrdre;
    TypeClasseComportementCS FComportement;
    uint8_t FAttendu;
  };
  for (const TCas& cas : {TCas{false, TComportementSynchrone::Classe(), 1},
                          TCas{false, TComportementAsynchrone::Classe(), 0},
                          TCas{true, TComportementAsynchrone::Classe(), 1},
                          TCas{true, TComportementSynchrone::Classe(), 1}}) {
    Lien->Envois.clear();
    std::unique_ptr<TOrdreReseau, TLibereur> o;
    if (cas.FOrdre)
      o = Nouveau<TOrdreEssai>();
    else
      o = Nouveau<TCommandeEssai>();
    core::IgnorerResultat(o->Executer(cas.FComportement), u"the case checks what is sent, not the answer");
    ASSERT_EQ(Lien->Envois.size(), 1u);
    EXPECT_EQ(Lien->Envois[0][0], cas.FAttendu);
    // Restored after the sending.
    EXPECT_FALSE(o->FReponseAttendue);
  }
  EXPECT_EQ(Lien->Infos.IdentConnexion, 7);
  EXPECT_EQ(Lien->Infos.Genre, TypeGenreEchange::GE_Unique);
}

TEST_F(OrdresReseauServeur, ClosedConnectionRefusesSendingWhateverTheProtocol) {
  Lien->Tcp = false;
  auto o = Nouveau<TOrdreEssai>();
  auto r = o->Executer();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->GetMessage(), u"Tentative d'envoi sur connexion close");
  TInterlocuteurServeur udp(TRef<ICommuniquantReseau>(Lien.Get()), 0);
  udp.FProtocole = TypeDefinitionProtocole::UDP;
  EXPECT_TRUE(udp.Actif());
  auto r2 = udp.EnvoyerOrdreAsynchrone(o.get(), 0);
  ASSERT_TRUE(r2);
  EXPECT_EQ(r2->GetMessage(), u"Tentative d'envoi sur connexion close");
  EXPECT_TRUE(Lien->Envois.empty());
}

TEST_F(OrdresReseauServeur, InExclusiveModeTheCurrentPeerIsLocal) {
  EXPECT_EQ(InterlocuteurCourant(), InterlocuteurServeur());
  Lien->Exclusif = true;
  EXPECT_EQ(InterlocuteurCourant(), InterlocuteurLocal());
  EXPECT_EQ(InterlocuteurActif(), InterlocuteurServeur());
}

TEST(OrdresReseauComposee, WithoutSubCommandsRequestFollowedByZeroAndNoResult) {
  auto c = Nouveau<TCommandeReseauComposee>(false, InterlocuteurLocal());
  EXPECT_EQ(Requete(*c), (std::vector<uint8_t>{0, 0, 0, 0, 0}));
  EXPECT_FALSE(c->Executer(TComportementLocal::Classe()));
}

TEST(OrdresReseauComposee, AFailingSubCommandDoesNotStopTheOthers) {
  auto c = Nouveau<TCommandeReseauComposee>(false, InterlocuteurLocal());
  auto* a = new TCommandeEssai(false);
  a->AfterConstruction();
  auto* b = new TCommandeEssai(true);
  b->AfterConstruction();
  auto* d = new TCommandeEssai(false, true);
  d->AfterConstruction();
  auto* e = new TCommandeEssai(false);
  e->AfterConstruction();
  for (auto* s : {a, b, d, e}) c->AjouterSousCommande(s);
  EXPECT_FALSE(a->EstTemporaire());
  auto r = c->Executer(TComportementLocal::Classe());
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->GetEstUneErreur());
  // The failing one and the one that raised; every one ran.
  ASSERT_EQ(r->NombreFils(), 2);
  EXPECT_EQ(r->Fils()[0]->GetMessage(), u"échec");
  EXPECT_EQ(r->Fils()[1]->GetMessage(), u"levée");
  EXPECT_EQ(e->Traitements, 1);
}

TEST(OrdresReseauComposee, SubCommandsRoundTripAndOtherClassesRefused) {
  auto c = Nouveau<TCommandeReseauComposee>(false, InterlocuteurLocal());
  c->AjouterSousCommande(Nouveau<TCommandeEssai>(true).release());
  c->AjouterSousCommande(Nouveau<TCommandeEssai>(false).release());
  auto octets = Requete(*c);
  {
    core::TMemoryStream flux(octets);
    auto f = Nouveau<TBinaryFormatter>(core::TEncodage::Utf8, true, &flux, false);
    auto relue = Nouveau<TCommandeReseauComposee>();
    relue->DeserialiserRequete(f.get(), core::TFSModeRequete::Format());
    ASSERT_EQ(relue->NombreSousCommandes(), 2u);
    EXPECT_FALSE(relue->SousCommande(0)->EstTemporaire());
    EXPECT_EQ(relue->SousCommande(0)->ClassName(), u"TCommandeEssai");
  }
  // An order that wants an answer may not hide inside: refused.
  auto g = Nouveau<TBinaryFormatter>();
  g->WriteBool(false);
  g->WriteInteger(1);
  auto o = Nouveau<TOrdreEssai>();
  g->SerialiserObjet(o.get(), core::TFSModeRequete::Format());
  g->Stream()->SetPosition(0);
  auto relue = Nouveau<TCommandeReseauComposee>();
  EXPECT_THROW(relue->DeserialiserRequete(g.get(), core::TFSModeRequete::Format()), core::EReadError);
  EXPECT_EQ(relue->NombreSousCommandes(), 0u);
}

TEST(OrdresReseauResultats, MessagesAndCancellationOnDuplicate) {
  auto creation = core::CreerRef<TResultatBaseCreationImpossible>();
  EXPECT_EQ(creation->GetMessage(), u"Cet article existe déjà");
  EXPECT_TRUE(creation->GetEstUneErreur());
  EXPECT_FALSE(creation->GetEstAnnulation());
  creation->FIdentifiantIndexErreur = u"ParLibelle";
  EXPECT_TRUE(creation->GetEstAnnulation());
  EXPECT_EQ(core::CreerRef<TResultatBaseArticleInexistant>()->GetMessage(), u"Article Inexistant");
  EXPECT_TRUE(core::Supporte<IResultatArticleInexistant>(
      static_cast<core::IInterface*>(core::CreerRef<TResultatBaseArticleInexistant>().Get())));
  // The index identifier crosses the wire.
  auto f = Nouveau<TBinaryFormatter>();
  f->SerialiserInterface(static_cast<core::IResultat*>(creation.Get()), core::TFSComplet::Format());
  f->Stream()->SetPosition(0);
  auto relu = core::Interroger<core::IResultat>(f->DeserialiserInterface(core::TFSComplet::Format()));
  ASSERT_TRUE(relu);
  EXPECT_TRUE(relu->GetEstAnnulation());
  EXPECT_EQ(relu->GetMessage(), u"Cet article existe déjà");
}

}  // namespace
}  // namespace objectdb::ordres_reseau_test

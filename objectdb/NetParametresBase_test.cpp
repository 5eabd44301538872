#include "objectdb/NetParametresBase.h"

#include <gtest/gtest.h>

#include "objectdb/BaseReseauEssai_test.h"
#include "objectdb/Interlocuteurs.h"

namespace objectdb::net_parametres_base_test {
namespace {

using core::TLibereur;
using essai::TBaseEssai;
using essai::TNetBaseEssai;

struct TypePeriode {
  Integer A = 0, B = 0, C = 0, D = 0, E = 0;
};

// A set with one value (method 1) and a record of five (method 2, codes "A".."E").
class TParametresEssai : public TParametresBase {
 public:
  String NomClasse() const override { return u"TParametresEssai"; }
  void Initialiser() override {
    FNombre = 0;
    FPeriode = {};
  }
  void SetNombre(Integer AValeur) {
    if (AValeur == FNombre) return;
    VerifierInitTransaction();
    FNombre = AValeur;
    if (!GestionLocale()) NetModifier(1, {MakeInteger(AValeur)}, false);
    if (FPublisher) FPublisher->NotifierParametreBase(this, TypeOperation::cNotifApresModification, &FNombre, u"NOMBRE");
  }
  void SetPeriode(const TypePeriode& AValeur) {
    core::TCustomParametres params;
    Integer n = 0;
    const std::pair<Integer TypePeriode::*, const char16_t*> champs[] = {
        {&TypePeriode::A, u"A"}, {&TypePeriode::B, u"B"}, {&TypePeriode::C, u"C"}, {&TypePeriode::D, u"D"},
        {&TypePeriode::E, u"E"}};
    for (auto [champ, code] : champs)
      if (FPeriode.*champ != AValeur.*champ) AddParametre(params, n, MakeInteger(AValeur.*champ, code));
    if (n == 0) return;
    VerifierInitTransaction();
    FPeriode = AValeur;
    params.resize(static_cast<size_t>(n));
    if (!GestionLocale()) NetModifier(2, std::move(params), false);
  }
  void TraiterCommandeModification(Integer AMethode, core::TDictionnaireParametres& AParametres) override {
    if (AMethode == 1) {
      SetNombre(AParametres.GetInteger(u""));
      return;
    }
    TypePeriode p = FPeriode;
    AParametres.TryGetInteger(u"A", p.A);
    AParametres.TryGetInteger(u"B", p.B);
    AParametres.TryGetInteger(u"C", p.C);
    AParametres.TryGetInteger(u"D", p.D);
    AParametres.TryGetInteger(u"E", p.E);
    SetPeriode(p);
  }
  Integer FNombre = 0;
  TypePeriode FPeriode;
};

class TNetParametresEssai : public TNetParametresBase {
 public:
  using TNetParametresBase::TNetParametresBase;
  TParametresEssai& Set() { return static_cast<TParametresEssai&>(*FParametresBase); }
  void Lire(core::IFormatter* AFormatter) override {
    TNetParametresBase::Lire(AFormatter);
    VerifierLu(AFormatter->ReadInteger(Set().FNombre));
    LireCanary(AFormatter);
  }
  void Ecrire(core::IFormatter* AFormatter) override {
    TNetParametresBase::Ecrire(AFormatter);
    AFormatter->WriteInteger(Set().FNombre);
    EcrireCanary(AFormatter);
  }
};

// Records what the item is handed.
class TDonneeParametresEssai : public TNetDonneeParametresBase {
 public:
  using TNetDonneeParametresBase::TNetDonneeParametresBase;
  void NetModifier(const String& ANom, Integer AMethode, const core::TCustomParametres& AParametres, bool) override {
    std::vector<String> noms;
    for (const auto& p : AParametres) noms.push_back(p->Nom());
    Envois.push_back({ANom, AMethode, noms});
  }
  struct TEnvoi {
    String Nom;
    Integer Methode;
    std::vector<String> Parametres;
  };
  std::vector<TEnvoi> Envois;
};

class TControleEssai : public core::TObjetInterfacable, public virtual IControleBase {
 public:
  TControleEssai() : core::TObjetInterfacable(true) {}
  bool EstOuvert() override { return true; }
  bool GetSauverModifications() override { return Sauver; }
  void SetSauverModifications(bool AValeur) override { Sauver = AValeur; }
  bool Sauver = true;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<IControleBase>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

class TTransactionEssai : public core::TObjetInterfacable, public virtual ITransactionBase {
 public:
  explicit TTransactionEssai(TRef<ITransactionBase> AMere) : core::TObjetInterfacable(true), FMere(std::move(AMere)) {}
  void Rollback() override {
    for (auto& i : FInfos) i->Rollback();
  }
  void Commit() override {}
  TRef<ITransactionBase> CreerSousTransaction() override { return {}; }
  void AddInfos(std::unique_ptr<TInfosTransactionSupplementaire> AInfos) override { FInfos.push_back(std::move(AInfos)); }
  TInfosTransactionSupplementaire* GetInfos(const String& ANom) override {
    for (auto& i : FInfos)
      if (i->FNom == ANom) return i.get();
    return nullptr;
  }
  void AddCommandes(std::vector<std::unique_ptr<TCommandeModification, TLibereur>>) override {}
  TRef<ITransactionBase> GetTransactionMere() override { return FMere; }
  bool GetPourSimulation() override { return false; }
  std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> FInfos;
  TRef<ITransactionBase> FMere;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<ITransactionBase>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

// The test base object, with a control file.
class TNetBaseParametres : public TNetBaseEssai {
 public:
  using TNetBaseEssai::TNetBaseEssai;
  TRef<TControleEssai> Controle = core::CreerRef<TControleEssai>();

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    if (AIID == IControleBase::IID) return Controle->QueryInterface(AIID, AObjet) == core::S_OK;
    return TNetBaseEssai::GetInterfacePropre(AIID, AObjet);
  }
};

class NetParametresBase : public ::testing::Test {
 protected:
  NetParametresBase() : Net(Base) {
    Donnee = core::Creer<TDonneeParametresEssai>(&Net);
    Donnee->SetTemporaire(false);
    Net.AjouterDonnee(Donnee.get());
    std::unique_ptr<TParametresEssai, TLibereur> set(core::Creer<TParametresEssai>());
    Set = set.get();
    Base.AjouterParametresBase(std::move(set));
    Donnee->AjouterNetParametresBase(std::unique_ptr<TNetParametresBase, TLibereur>(
        core::Creer<TNetParametresEssai>(&Net, u"TParametresEssai", Set)));
  }
  TRef<TTransactionEssai> Ouvrir() {
    auto t = core::CreerRef<TTransactionEssai>(Net.TransactionCourante);
    t->AddInfos(std::make_unique<TInfosRollbackParametresBase>(&Net));
    Net.TransactionCourante = TRef<ITransactionBase>(t.Get());
    return t;
  }
  TInfosRollbackParametresBase& Infos(TTransactionEssai& T) {
    return *static_cast<TInfosRollbackParametresBase*>(T.GetInfos(kNomInfosTransParametresBase));
  }

  TBaseEssai Base;
  TNetBaseParametres Net;
  std::unique_ptr<TDonneeParametresEssai, TLibereur> Donnee;
  TParametresEssai* Set = nullptr;
};

TEST_F(NetParametresBase, SameValueSendsNothingAndOpensNoSave) {
  auto t = Ouvrir();
  Set->SetNombre(0);
  EXPECT_TRUE(Donnee->Envois.empty());
  EXPECT_FALSE(Infos(*t).ABackup(u"TParametresEssai"));
  Set->SetNombre(4);
  ASSERT_EQ(Donnee->Envois.size(), 1u);
  EXPECT_EQ(Donnee->Envois[0].Methode, 1);
  EXPECT_EQ(Donnee->Envois[0].Parametres, std::vector<String>{u""});
  EXPECT_TRUE(Infos(*t).ABackup(u"TParametresEssai"));
}

TEST_F(NetParametresBase, WithoutPersistenceTheSetChangesLocally) {
  TParametresEssai seul;
  EXPECT_TRUE(seul.GestionLocale());
  seul.SetNombre(3);
  EXPECT_EQ(seul.FNombre, 3);
  EXPECT_TRUE(Donnee->Envois.empty());
  // A control that does not save: local too.
  Net.Controle->Sauver = false;
  Set->SetNombre(8);
  EXPECT_TRUE(Donnee->Envois.empty());
}

TEST_F(NetParametresBase, ARecordWithTwoChangedFieldsSendsTwoNamedParameters) {
  TypePeriode p;
  p.B = 2;
  p.E = 5;
  Set->SetPeriode(p);
  ASSERT_EQ(Donnee->Envois.size(), 1u);
  EXPECT_EQ(Donnee->Envois[0].Parametres, (std::vector<String>{u"B", u"E"}));
  Set->SetPeriode(p);
  EXPECT_EQ(Donnee->Envois.size(), 1u);
}

TEST_F(NetParametresBase, TwoChangesOneSaveAndTheRollbackRestores) {
  Set->FNombre = 1;
  auto exterieure = Ouvrir();
  auto interieure = Ouvrir();
  Set->SetNombre(2);
  Set->SetNombre(3);
  // Backed up in every enclosing transaction, as it was before the first change.
  EXPECT_TRUE(Infos(*exterieure).ABackup(u"TParametresEssai"));
  EXPECT_TRUE(Infos(*interieure).ABackup(u"TParametresEssai"));
  interieure->Rollback();
  EXPECT_EQ(Set->FNombre, 1);
}

TEST_F(NetParametresBase, ReadingByNameIgnoresCaseAndGuardWord) {
  auto* compagnon = Donnee->GetParametre(u"TParametresEssai");
  ASSERT_NE(compagnon, nullptr);
  auto f = Net.Formateur();
  f->WriteString(u"tparametresESSAI");
  f->WriteInteger(9);
  f->WriteCardinal(kCanaryParametres);
  const auto octets = essai::Octets(*f);
  EXPECT_EQ(std::vector<uint8_t>(octets.end() - 4, octets.end()), (std::vector<uint8_t>{0xAB, 0xCD, 0xEF, 0xFF}));
  f->Stream()->SetPosition(0);
  compagnon->Lire(f.get());
  EXPECT_EQ(Set->FNombre, 9);

  struct TCas {
    String FNom;
    Cardinal FMot;
    const char16_t* FMessage;
  };
  for (const TCas& cas : {TCas{u"TAutres", kCanaryParametres, u"Nom de paramètres de base incorrect (décalage ?)"},
                          TCas{u"TParametresEssai", 0xFFEFCDAC, u"Canary non vérifié (décalage ?)"}}) {
    auto g = Net.Formateur();
    g->WriteString(cas.FNom);
    g->WriteInteger(1);
    g->WriteCardinal(cas.FMot);
    g->Stream()->SetPosition(0);
    try {
      compagnon->Lire(g.get());
      ADD_FAILURE() << "accepté";
    } catch (const EExceptionLectureFichier& e) {
      EXPECT_EQ(e.Message(), cas.FMessage);
    }
  }
}

TEST_F(NetParametresBase, ReceivedCommandReplaysTheSetterAndAnUnknownSetChangesNothing) {
  auto envoyer = [&](const String& ANom, Integer AMethode, core::TCustomParametres AParams) {
    std::unique_ptr<TCommandeModificationParametreBase, TLibereur> c(
        core::Creer<TCommandeModificationParametreBase>(Donnee.get(), ANom, AMethode, std::move(AParams)));
    c->SetTemporaire(false);
    auto f = Net.Formateur();
    f->SerialiserObjet(c.get(), core::TFSModeRequete::Format());
    f->Stream()->SetPosition(0);
    std::unique_ptr<core::TObject, TLibereur> o(f->DeserialiserObjet(core::TFSModeRequete::Format()));
    auto* relue = dynamic_cast<TOrdreReseau*>(o.get());
    relue->SetTemporaire(false);
    return relue->Executer(TComportementLocal::Classe());
  };
  TypePeriode p;
  p.A = 1;
  p.C = 3;
  Set->SetPeriode(p);
  EXPECT_FALSE(envoyer(u"TParametresEssai", 2, {TParametresBase::MakeInteger(7, u"C")}));
  EXPECT_EQ(Set->FPeriode.A, 1);
  EXPECT_EQ(Set->FPeriode.C, 7);
  EXPECT_FALSE(envoyer(u"TParametresEssai", 1, {TParametresBase::MakeInteger(11)}));
  EXPECT_EQ(Set->FNombre, 11);
  auto r = envoyer(u"TInconnus", 1, {TParametresBase::MakeInteger(12)});
  ASSERT_TRUE(r);
  EXPECT_EQ(Set->FNombre, 11);
  // A value of another kind is refused, nothing changes.
  EXPECT_TRUE(envoyer(u"TParametresEssai", 1, {TParametresBase::MakeChaine(u"x")}));
  EXPECT_EQ(Set->FNombre, 11);
}

// Subscribers of a set hear every parameter; those of one name only it.
class TEcouteurParametres {
 public:
  void Entendre(TPublisher&, const TypeCheminEvenement& AChemin, void*) { Chemins.push_back(AChemin); }
  std::vector<TypeCheminEvenement> Chemins;
};

TEST_F(NetParametresBase, SubscribersOfTheSetAndOfAParameter) {
  TEcouteurParametres tous, un;
  auto& pub = Base.Publisher();
  EXPECT_TRUE(pub.GestionAbonnementParametreBase(true, Set, TypeOperation::cNotifGenerique, {},
                                                 CallbackDe<&TEcouteurParametres::Entendre>(&tous)));
  EXPECT_TRUE(pub.GestionAbonnementParametreBase(true, Set, TypeOperation::cNotifApresModification, u"NOMBRE",
                                                 CallbackDe<&TEcouteurParametres::Entendre>(&un)));
  pub.NotifierParametreBase(Set, TypeOperation::cNotifApresModification, nullptr, u"NOMBRE");
  pub.NotifierParametreBase(Set, TypeOperation::cNotifApresModification, nullptr, u"AUTRE");
  EXPECT_EQ(tous.Chemins.size(), 2u);
  ASSERT_EQ(un.Chemins.size(), 1u);
  EXPECT_TRUE(un.Chemins[0].empty());
  EXPECT_EQ(tous.Chemins[1], (TypeCheminEvenement{u"ApresModification", u"AUTRE"}));
}

TEST(NetParametresBaseDictionnaire, ASecondCompanionOfTheSameNameIsRefused) {
  TBaseEssai base;
  TNetBaseEssai net(base);
  std::unique_ptr<TNetDonneeParametresBase, TLibereur> d(core::Creer<TNetDonneeParametresBase>(&net));
  d->SetTemporaire(false);
  d->AjouterNetParametresBase(
      std::unique_ptr<TNetParametresBase, TLibereur>(core::Creer<TNetParametresBase>(&net, u"X", nullptr)));
  EXPECT_THROW(d->AjouterNetParametresBase(std::unique_ptr<TNetParametresBase, TLibereur>(
                   core::Creer<TNetParametresBase>(&net, u"X", nullptr))),
               core::EDoublonsNonAutorises);
  EXPECT_EQ(d->NomDonnee(), u"PARAMBASE");
}

}  // namespace
}  // namespace objectdb::net_parametres_base_test

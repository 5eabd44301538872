#include "objectdb/NetXi.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>

#include "core/DictionnaireExtensions.h"
#include "core/InterfacesApplication.h"
#include "objectdb/BaseReseauEssai_test.h"
#include "objectdb/ChargementBase.h"
#include "objectdb/Interlocuteurs.h"
#include "platform/Texte.h"

namespace objectdb::net_xi_test {
namespace {

using core::TLibereur;
using essai::TBaseEssai;
using essai::TNetBaseEssai;
using essai::TypeMatiere;
using essai::TypeNote;

class NetXiTable : public ::testing::Test {
 protected:
  NetXiTable() : Net(Base) {}

  Cardinal Creer(const String& ALibelle, Integer ACoefficient) { return Base.CreerMatiere(ALibelle, ACoefficient); }
  std::vector<uint8_t> EcrireSection() { return Section(Net, *Net.NetMatieres); }
  void LireSection(const std::vector<uint8_t>& AOctets, TBaseEssai&, TNetBaseEssai& ANet) {
    core::TMemoryStream flux(AOctets);
    auto f = ANet.Formateur(&flux);
    ANet.NetMatieres->DeserialiserTout(f.get(), core::TFSComplet::Format());
  }
  // A received command, through the bytes the server sends.
  TRef<core::IResultat> Recevoir(TCommandeModificationArticle& ACommande, TNetBaseEssai& ADestination) {
    auto f = Net.Formateur();
    f->SerialiserObjet(&ACommande, core::TFSModeRequete::Format());
    core::TMemoryStream flux(essai::Octets(*f));
    auto g = ADestination.Formateur(&flux);
    std::unique_ptr<core::TObject, TLibereur> o(g->DeserialiserObjet(core::TFSModeRequete::Format()));
    auto* c = dynamic_cast<TOrdreReseau*>(o.get());
    c->SetTemporaire(false);
    return c->Executer(TComportementLocal::Classe());
  }
  std::unique_ptr<TCommandeModificationArticle, TLibereur> Commande(TypeNetCommande AOp, Cardinal ANumero,
                                                                    TNetXi* ATable = nullptr) {
    std::unique_ptr<TCommandeModificationArticle, TLibereur> c(core::Creer<TCommandeModificationArticle>(
        ATable ? ATable : Net.NetMatieres.get(), AOp, ANumero));
    c->SetTemporaire(false);
    return c;
  }
  static std::vector<uint8_t> Section(TNetBaseEssai& ANet, TNetXi& ATable) {
    auto f = ANet.Formateur();
    ATable.SerialiserTout(f.get(), core::TFSComplet::Format());
    return essai::Octets(*f);
  }
  // One random creation, modification or deletion of a record of ATable,
  // made locally then received by ACopie as the server would send it.
  template <class T, class FNouveau, class FChanger>
  void ChangementAleatoire(TXiClientServeur<T>& ATable, TNetXi& ANetTable, std::vector<Cardinal>& AVivants,
                           std::mt19937& AAleatoire, FNouveau ANouveau, FChanger AChanger, TNetBaseEssai& ACopie) {
    const unsigned choix = AVivants.empty() ? 0 : AAleatoire() % 3;
    if (choix == 0) {
      T r = ANouveau();
      const Cardinal n = ATable.CreerCS(r);
      AVivants.push_back(n);
      ASSERT_FALSE(Recevoir(*Commande(TypeNetCommande::C, n, &ANetTable), ACopie));
      return;
    }
    const size_t k = AAleatoire() % AVivants.size();
    const Cardinal n = AVivants[k];
    if (choix == 1) {
      T r = ATable.Get(n);
      AChanger(r);
      ATable.ModifierCS(n, r);
      ASSERT_FALSE(Recevoir(*Commande(TypeNetCommande::M, n, &ANetTable), ACopie));
      return;
    }
    auto s = Commande(TypeNetCommande::S, n, &ANetTable);
    ATable.DetruireCS(n);
    AVivants.erase(AVivants.begin() + static_cast<std::ptrdiff_t>(k));
    ASSERT_FALSE(Recevoir(*s, ACopie));
  }

  TBaseEssai Base;
  TNetBaseEssai Net;
};

TEST_F(NetXiTable, LocalCreationGivesTheNextIdentAndARefusalLeavesTheCounter) {
  Base.Matieres->SetCompteurIdent(41);
  const Cardinal n = Creer(u"Maths", 3);
  EXPECT_EQ(Base.Matieres->Get(n).Ident, 42u);
  EXPECT_EQ(Base.Matieres->CompteurIdent(), 42u);
  EXPECT_EQ(Net.Modifications, 1);
  // Same label: the unique index refuses it.
  EXPECT_THROW(Creer(u"Maths", 4), core::EResultat);
  EXPECT_EQ(Base.Matieres->CompteurIdent(), 42u);
  EXPECT_EQ(Base.Matieres->NombreArticles(), 1u);
}

TEST_F(NetXiTable, CounterSectionCountThenMarkedRecords) {
  Base.Matieres->SetCompteurIdent(9);
  Creer(u"Maths", 3);
  const auto o = EcrireSection();
  ASSERT_GE(o.size(), 12u);
  EXPECT_EQ(std::vector<uint8_t>(o.begin(), o.begin() + 12),
            (std::vector<uint8_t>{10, 0, 0, 0, 1, 0, 0, 0, 0x41, 0x72, 0x54, 0x69}));
  TBaseEssai copie;
  TNetBaseEssai netCopie(copie);
  LireSection(o, copie, netCopie);
  ASSERT_EQ(copie.Matieres->NombreArticles(), 1u);
  EXPECT_EQ(copie.Matieres->CompteurIdent(), 10u);
  EXPECT_EQ(copie.Matieres->Get(1).Libelle, u"Maths");
}

TEST_F(NetXiTable, EmptySectionKeepsTheCounter) {
  TBaseEssai copie;
  TNetBaseEssai netCopie(copie);
  LireSection({5, 0, 0, 0, 0, 0, 0, 0}, copie, netCopie);
  EXPECT_EQ(copie.Matieres->NombreArticles(), 0u);
  EXPECT_EQ(copie.Matieres->CompteurIdent(), 5u);
}

TEST_F(NetXiTable, UnwrittenRecordSkippedAndUnknownMarkFatal) {
  Creer(u"Maths", 3);
  auto un = EcrireSection();
  // Two records announced: AnEc alone, then the record.
  std::vector<uint8_t> o(un.begin(), un.begin() + 4);
  for (uint8_t b : {2, 0, 0, 0, 0x41, 0x6E, 0x45, 0x63}) o.push_back(b);
  o.insert(o.end(), un.begin() + 8, un.end());
  TBaseEssai copie;
  TNetBaseEssai netCopie(copie);
  try {
    LireSection(o, copie, netCopie);
    ADD_FAILURE() << "le rapport de l'article non écrit manque";
  } catch (EExceptionDeserializationNetDonnee& e) {
    EXPECT_NE(e.Message().find(u"Erreur de désérialisation NetDonnee Matiere"), String::npos);
    auto tous = e.GetResultat()->Descendants();
    bool trouve = false;
    for (auto& r : tous) trouve |= r->GetMessage() == u"Matiere - Article non écrit";
    EXPECT_TRUE(trouve);
  }
  EXPECT_EQ(copie.Matieres->NombreArticles(), 1u);

  std::vector<uint8_t> mauvais = un;
  mauvais[8] = 0x42;
  TBaseEssai autre;
  TNetBaseEssai netAutre(autre);
  try {
    LireSection(mauvais, autre, netAutre);
    ADD_FAILURE();
  } catch (const EExceptionLectureFichier& e) {
    EXPECT_EQ(e.Message(), u"Matiere - Canary article non vérifié (décalage ?)");
  }
  EXPECT_EQ(autre.Matieres->NombreArticles(), 0u);
}

TEST_F(NetXiTable, PartialSendCountsTheIdentsPresent) {
  Creer(u"Maths", 3);
  Creer(u"Physique", 2);
  Net.NetMatieres->SetEnvoiPartiel(true);
  Net.NetMatieres->AjouterIdentAEnvoyer(2);
  Net.NetMatieres->AjouterIdentAEnvoyer(77);  // no such record
  const auto o = EcrireSection();
  Net.NetMatieres->SetEnvoiPartiel(false);
  EXPECT_EQ(o[4], 1);
  TBaseEssai copie;
  TNetBaseEssai netCopie(copie);
  LireSection(o, copie, netCopie);
  ASSERT_EQ(copie.Matieres->NombreArticles(), 1u);
  EXPECT_EQ(copie.Matieres->Get(1).Libelle, u"Physique");
}

TEST_F(NetXiTable, ReceivedCreationModificationAndDeletionCommands) {
  TBaseEssai copie;
  TNetBaseEssai netCopie(copie);
  const Cardinal n = Creer(u"Maths", 3);
  EXPECT_FALSE(Recevoir(*Commande(TypeNetCommande::C, n), netCopie));
  ASSERT_EQ(copie.Matieres->NombreArticles(), 1u);
  EXPECT_EQ(copie.Matieres->CompteurIdent(), 1u);
  auto m = Base.Matieres->Get(n);
  m.Coefficient = 5;
  Base.Matieres->ModifierCS(n, m);
  EXPECT_FALSE(Recevoir(*Commande(TypeNetCommande::M, n), netCopie));
  EXPECT_EQ(copie.Matieres->Get(copie.Matieres->IdentEnNumero(1)).Coefficient, 5);
  auto s = Commande(TypeNetCommande::S, n);
  Base.Matieres->DetruireCS(n);
  EXPECT_FALSE(Recevoir(*s, netCopie));
  EXPECT_EQ(copie.Matieres->NombreArticles(), 0u);
}

TEST_F(NetXiTable, ReceivedCreationBeyondTheCounterRaisesIt) {
  TBaseEssai copie;
  TNetBaseEssai netCopie(copie);
  Base.Matieres->SetCompteurIdent(99);
  const Cardinal n = Creer(u"Maths", 3);
  EXPECT_FALSE(Recevoir(*Commande(TypeNetCommande::C, n), netCopie));
  EXPECT_EQ(copie.Matieres->CompteurIdent(), 100u);
}

// Collects the events sent to the journals.
class TJournauxEssai : public core::TObjetInterfacable, public virtual core::IJournauxEvenements {
 public:
  TJournauxEssai() : core::TObjetInterfacable(true) {}
  void AjouterEvenement(core::StringView, core::StringView APriorite, Integer, core::StringView ADetail,
                        core::StringView) override {
    Evenements.push_back(String(APriorite) + u"|" + String(ADetail));
  }
  std::filesystem::path NomFichierJournal(Integer) override { return {}; }
  std::string ContenuJournal(Integer) override { return {}; }
  std::vector<String> Evenements;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<core::IJournauxEvenements>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

TEST_F(NetXiTable, ModificationOrDeletionForAnUnknownIdentChangesNothing) {
  for (TypeNetCommande op : {TypeNetCommande::M, TypeNetCommande::S}) {
    SCOPED_TRACE(static_cast<int>(op));
    TBaseEssai source;
    TNetBaseEssai netSource(source);
    TBaseEssai copie;
    TNetBaseEssai netCopie(copie);
    TypeMatiere m;
    m.Libelle = u"Maths";
    m.Coefficient = 3;
    const Cardinal n = source.Matieres->CreerCS(m);
    m.Libelle = u"Physique";
    copie.Matieres->CreerCS(m);  // ident 1 too, but not this one
    copie.Matieres->SetCompteurIdent(7);
    const auto avant = Section(netCopie, *netCopie.NetMatieres);
    std::unique_ptr<TCommandeModificationArticle, TLibereur> c(
        core::Creer<TCommandeModificationArticle>(netSource.NetMatieres.get(), op, n));
    c->SetTemporaire(false);
    c->SetIdent(5);

    auto journaux = core::CreerRef<TJournauxEssai>();
    core::TSingletonDictionnaireExtensions::AjouterExtension(
        core::IJournauxEvenements::IID, static_cast<core::IJournauxEvenements*>(journaux.Get()));
    auto r = Recevoir(*c, netCopie);
    core::TSingletonDictionnaireExtensions::SupprimerExtension(core::IJournauxEvenements::IID);

    ASSERT_TRUE(r);  // reported, nothing applied
    EXPECT_EQ(r->GetMessage(), u"Matiere : ident 5 inconnu, commande ignorée");
    EXPECT_EQ(journaux->Evenements, std::vector<String>{u"Avertissement|Matiere : ident 5 inconnu, commande ignorée"});
    EXPECT_EQ(Section(netCopie, *netCopie.NetMatieres), avant);
  }
}

TEST_F(NetXiTable, ReceivedCreationRefusedByAnIndexIsAnError) {
  TBaseEssai copie;
  TNetBaseEssai netCopie(copie);
  const Cardinal n = Creer(u"Maths", 3);
  EXPECT_FALSE(Recevoir(*Commande(TypeNetCommande::C, n), netCopie));
  auto c = Commande(TypeNetCommande::C, n);
  c->SetIdent(50);
  auto r = Recevoir(*c, netCopie);
  ASSERT_TRUE(r);
  EXPECT_NE(r->GetMessage().find(u"Impossible de créer un article (Matiere)"), String::npos);
  EXPECT_EQ(copie.Matieres->NombreArticles(), 1u);
}

TEST_F(NetXiTable, RefusedReceivedModificationLeavesTableAndCounter) {
  TBaseEssai copie;
  TNetBaseEssai netCopie(copie);
  const Cardinal a = Creer(u"Maths", 3);
  const Cardinal b = Creer(u"Physique", 1);
  ASSERT_FALSE(Recevoir(*Commande(TypeNetCommande::C, a), netCopie));
  ASSERT_FALSE(Recevoir(*Commande(TypeNetCommande::C, b), netCopie));
  // The label of the other record, with a far ident: the unique index refuses.
  auto c = Commande(TypeNetCommande::M, a);
  c->ConteneurNetArticle()->Valeur<TypeMatiere>().Libelle = u"Physique";
  c->ConteneurNetArticle()->Valeur<TypeMatiere>().Ident = 500;
  auto r = Recevoir(*c, netCopie);
  ASSERT_TRUE(r);
  EXPECT_NE(r->GetMessage().find(u"Impossible de modifier"), String::npos);
  EXPECT_EQ(copie.Matieres->CompteurIdent(), 2u);
  EXPECT_EQ(copie.Matieres->Get(copie.Matieres->IdentEnNumero(1)).Libelle, u"Maths");
}

// Subscribers of a table hear the change before and after, with the number.
class TEcouteur {
 public:
  void Entendre(TPublisher&, const TypeCheminEvenement& AChemin, void*) {
    TypeOperation op;
    Integer numero;
    TPublisherStd::OpEtArticle(AChemin, op, numero);
    Evenements.push_back({op, numero});
  }
  std::vector<std::pair<TypeOperation, Integer>> Evenements;
};

TEST_F(NetXiTable, ChangesArePublishedBeforeAndAfter) {
  TEcouteur e;
  const auto cb = CallbackDe<&TEcouteur::Entendre>(&e);
  EXPECT_TRUE(Base.Publisher().AbonnerXiCS(Base.Matieres, TypeOperation::cNotifGenerique, 0, cb));
  const Cardinal n = Creer(u"Maths", 3);
  Base.Matieres->DetruireCS(n);
  // Marks do not interest this subscriber.
  TypeNote note;
  Base.Notes->CreerCS(note);
  using Op = TypeOperation;
  EXPECT_EQ(e.Evenements, (std::vector<std::pair<Op, Integer>>{{Op::cNotifAvantCreation, 0},
                                                               {Op::cNotifApresCreation, Integer(n)},
                                                               {Op::cNotifAvantSuppression, Integer(n)},
                                                               {Op::cNotifApresSuppression, Integer(n)}}));
  EXPECT_TRUE(Base.Publisher().DesabonnerXiCS(Base.Matieres, TypeOperation::cNotifGenerique, 0, cb));
  EXPECT_EQ(Base.Publisher().NombreAbonnements(Base.Matieres), 0);
}

// 10 000 random changes made on a base of two tables and received by
// another through the server's path give the same tables: same sections
// byte for byte (counters, records in ident order) and same index orders.
TEST_F(NetXiTable, TenThousandRandomCommandsGiveTheSameBase) {
  TBaseEssai copie;
  TNetBaseEssai netCopie(copie);
  std::mt19937 aleatoire(1234);
  std::vector<Cardinal> matieres, notes;
  int creees = 0;
  auto nouvelleMatiere = [&] {
    TypeMatiere m;
    ++creees;
    for (char c : "M" + std::to_string(creees)) m.Libelle += char16_t(c);
    m.Coefficient = static_cast<Integer>(aleatoire() % 7);
    return m;
  };
  auto changerMatiere = [&](TypeMatiere& m) { m.Coefficient = static_cast<Integer>(aleatoire() % 11); };
  auto nouvelleNote = [&] {
    TypeNote n;
    n.IdentMatiere = aleatoire() % 50;
    n.Valeur = (aleatoire() % 200) / 10.0;
    n.Commentaire = String(1, char16_t(u'a' + aleatoire() % 26));
    return n;
  };
  auto changerNote = [&](TypeNote& n) {
    n.Valeur = (aleatoire() % 200) / 10.0;
    n.Commentaire += u'+';
  };
  for (int i = 0; i < 10000; ++i) {
    if (aleatoire() % 2)
      ChangementAleatoire(*Base.Matieres, *Net.NetMatieres, matieres, aleatoire, nouvelleMatiere, changerMatiere,
                          netCopie);
    else
      ChangementAleatoire(*Base.Notes, *Net.NetNotes, notes, aleatoire, nouvelleNote, changerNote, netCopie);
    if (HasFatalFailure()) return;
  }
  ASSERT_GT(Base.Matieres->NombreArticles(), 0u);
  ASSERT_GT(Base.Notes->NombreArticles(), 0u);
  EXPECT_EQ(Section(netCopie, *netCopie.NetMatieres), Section(Net, *Net.NetMatieres));
  EXPECT_EQ(Section(netCopie, *netCopie.NetNotes), Section(Net, *Net.NetNotes));
  EXPECT_EQ(Base.Matieres->NumerosEnIdent(Base.Matieres->FParCoefficient->NumerosArticles()),
            copie.Matieres->NumerosEnIdent(copie.Matieres->FParCoefficient->NumerosArticles()));
  EXPECT_EQ(Base.Notes->NumerosEnIdent(Base.Notes->FParMatiere->NumerosArticles()),
            copie.Notes->NumerosEnIdent(copie.Notes->FParMatiere->NumerosArticles()));
}

// A table with information of its own to carry across a copy of its base.
struct TInfoMatiereEssai : TInfoCustomNetTable {
  String FFiltre;
};
struct TAutreObjetEssai : core::TObject {};

class TNetMatiereAvecInfo : public TNetXiMonoFichierDirect<TypeMatiere> {
 public:
  explicit TNetMatiereAvecInfo(core::IInterface* ANetBase)
      : TNetXiMonoFichierDirect<TypeMatiere>(ANetBase, nullptr, nullptr, u"Matiere") {}
  std::unique_ptr<TInfoCustomNetTable, TLibereur> CreerInfo() override {
    return std::unique_ptr<TInfoCustomNetTable, TLibereur>(core::Creer<TInfoMatiereEssai>());
  }
  void SauverInfo(TInfoCustomNetTable& AInfo) override { static_cast<TInfoMatiereEssai&>(AInfo).FFiltre = Filtre; }
  void RestaurerInfo(const TInfoCustomNetTable& AInfo) override {
    Filtre = static_cast<const TInfoMatiereEssai&>(AInfo).FFiltre;
    ++Restaurations;
  }
  String Filtre;
  int Restaurations = 0;
};

std::unique_ptr<TNetMatiereAvecInfo, TLibereur> NetMatiereAvecInfo(core::IInterface* ANetBase, const String& AFiltre) {
  std::unique_ptr<TNetMatiereAvecInfo, TLibereur> t(core::Creer<TNetMatiereAvecInfo>(ANetBase));
  t->SetTemporaire(false);
  t->Filtre = AFiltre;
  return t;
}

TEST_F(NetXiTable, TableInformationSavedThenRestoredByName) {
  auto source = NetMatiereAvecInfo(&Net, u"coefficient > 2");
  TInfosNetTables infos;
  source->SauverInfos(infos);
  ASSERT_EQ(infos.count(u"Matiere"), 1u);
  // Saved again: the newer information replaces the older one.
  source->Filtre = u"tous";
  source->SauverInfos(infos);
  EXPECT_EQ(infos.size(), 1u);
  auto copie = NetMatiereAvecInfo(&Net, u"");
  copie->RestaurerInfos(infos);
  EXPECT_EQ(copie->Filtre, u"tous");
  EXPECT_EQ(copie->Restaurations, 1);
  // The information is still there for another copy.
  EXPECT_EQ(infos.count(u"Matiere"), 1u);
}

TEST_F(NetXiTable, AbsentOrForeignInformationRestoresNothing) {
  // A plain table has no information: nothing is stored.
  TInfosNetTables infos;
  Net.NetMatieres->SauverInfos(infos);
  EXPECT_TRUE(infos.empty());

  auto table = NetMatiereAvecInfo(&Net, u"garde");
  struct TCas {
    const char* FNom;
    std::function<void(TInfosNetTables&)> FRemplir;
  };
  const TCas cas[] = {
      {"vide", [](TInfosNetTables&) {}},
      {"autre nom",
       [](TInfosNetTables& AInfos) {
         AInfos[u"Note"].reset(core::Creer<TInfoMatiereEssai>().release());
       }},
      {"objet qui n'est pas une information de table",
       [](TInfosNetTables& AInfos) { AInfos[u"Matiere"].reset(core::Creer<TAutreObjetEssai>().release()); }},
      {"nul", [](TInfosNetTables& AInfos) { AInfos[u"Matiere"].reset(); }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.FNom);
    TInfosNetTables i;
    c.FRemplir(i);
    table->RestaurerInfos(i);
    EXPECT_EQ(table->Filtre, u"garde");
    EXPECT_EQ(table->Restaurations, 0);
  }
}

// Records where each created record was read from.
class TPositionsLues : public core::TObjetInterfacable, public virtual IGestionCleEtrangereALaPosition {
 public:
  TPositionsLues() : core::TObjetInterfacable(true) {}
  void ArticleLuALaPosition(TXiClientServeur_* AXi, Cardinal ANumero, core::Int64 APosition) override {
    Lus.push_back({AXi, ANumero, APosition});
  }
  std::vector<std::tuple<TXiClientServeur_*, Cardinal, core::Int64>> Lus;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<IGestionCleEtrangereALaPosition>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

TEST_F(NetXiTable, PositionOfEachRecordCreatedOnReading) {
  Creer(u"Maths", 3);
  Creer(u"Physique", 2);
  const auto deux = EcrireSection();
  // Where the second record's tag sits in the written section.
  size_t second = 0;
  for (size_t i = 12; i + 4 <= deux.size(); ++i)
    if (deux[i] == 0x41 && deux[i + 1] == 0x72 && deux[i + 2] == 0x54 && deux[i + 3] == 0x69) {
      second = i;
      break;
    }
  ASSERT_GT(second, 12u);
  // Four announced: one not written, the two records, the first again (its
  // label is taken: refused, so not told).
  std::vector<uint8_t> o(deux.begin(), deux.begin() + 4);
  for (uint8_t b : {4, 0, 0, 0, 0x41, 0x6E, 0x45, 0x63}) o.push_back(b);
  o.insert(o.end(), deux.begin() + 8, deux.end());
  o.insert(o.end(), deux.begin() + 8, deux.begin() + static_cast<std::ptrdiff_t>(second));

  TBaseEssai copie;
  TNetBaseEssai netCopie(copie);
  auto positions = core::CreerRef<TPositionsLues>();
  netCopie.NetMatieres->SetGestionCleEtrangereALaPosition(positions);
  EXPECT_THROW(LireSection(o, copie, netCopie), EExceptionDeserializationNetDonnee);
  ASSERT_EQ(copie.Matieres->NombreArticles(), 2u);
  using Lu = std::tuple<TXiClientServeur_*, Cardinal, core::Int64>;
  EXPECT_EQ(positions->Lus, (std::vector<Lu>{{copie.Matieres, 1, 12}, {copie.Matieres, 2, core::Int64(second + 4)}}));
}


// Fixed-size records whose holes may be stored, telling ident drifts; a
// record of value -2 is dropped by its format.
struct TypeFixeEssai {
  Cardinal Ident = 0;
  Integer Valeur = 0;
};
QUORVEL_DECRIRE_RECORD(TypeFixeEssai, Ident, Valeur)

class TNetFixeEssai : public TNetXiMonoFichierDirect<TypeFixeEssai> {
 public:
  TNetFixeEssai(core::IInterface* ANetBase, TXiClientServeur<TypeFixeEssai>* AXi)
      : TNetXiMonoFichierDirect<TypeFixeEssai>(ANetBase, nullptr, AXi, u"Fixe") {}
  TypeInfosArticle GetInfosArticle() const override {
    TypeInfosArticle i;
    i.PeutEtreUnTrou = true;
    return i;
  }
  bool SignalerDesynchronisationIdent() const override { return true; }
  TRef<core::IErreur> DeserialiserArticle_(core::TConteneurParametre* AConteneur, void* AArticle,
                                           TypeNetCommande AOp) override {
    if (AConteneur->Valeur<TypeFixeEssai>().Valeur == -2)
      return TRef<core::IErreur>(core::CreerRef<TErreurAbandonLectureArticle>(u"abandon").Get());
    return TNetXiMonoFichierDirect<TypeFixeEssai>::DeserialiserArticle_(AConteneur, AArticle, AOp);
  }
  // A record of value -3 has no image (its format says so), one of -4 makes
  // the format throw; one of -5 is stored as 0 with an error, as a reference
  // to no row is.
  TRef<core::IErreur> SerialiserArticle_(const void* AArticle, core::TConteneurParametre* AConteneur,
                                         TypeNetCommande AOp, Cardinal ANumero) override {
    const Integer v = static_cast<const TypeFixeEssai*>(AArticle)->Valeur;
    if (v == -3) return TRef<core::IErreur>(core::CreerRef<TErreurAbandonEcritureArticle>(u"valeur interdite").Get());
    if (v == -4) throw EExceptionSerialisationArticle(u"valeur impossible");
    auto e = TNetXiMonoFichierDirect<TypeFixeEssai>::SerialiserArticle_(AArticle, AConteneur, AOp, ANumero);
    if (v != -5) return e;
    AConteneur->Valeur<TypeFixeEssai>().Valeur = 0;
    return core::NouvelleErreur(u"valeur sans article");
  }
  void AbandonnerArticle(void* AArticle) override { Abandonnes.push_back(static_cast<TypeFixeEssai*>(AArticle)->Ident); }
  std::vector<Cardinal> Abandonnes;
};

// A stored Cardinal, little-endian, appended to a section being built by hand.
void AjouterCardinal(std::vector<uint8_t>& AOctets, Cardinal AValeur) {
  for (int i = 0; i < 4; ++i) AOctets.push_back(static_cast<uint8_t>(AValeur >> (8 * i)));
}

std::unique_ptr<TNetFixeEssai, TLibereur> NetFixe(TNetBaseEssai& ANet, TXiClientServeur<TypeFixeEssai>& AXi) {
  std::unique_ptr<TNetFixeEssai, TLibereur> t(core::Creer<TNetFixeEssai>(&ANet, &AXi));
  t->SetTemporaire(false);
  return t;
}

TEST_F(NetXiTable, ReadingHoleAbandonNullIdentDesynchronisationAndRefusal) {
  const auto ajouter = AjouterCardinal;
  struct TArticle {
    Cardinal FIdent;
    Cardinal FValeur;
  };
  const TArticle articles[] = {
      {2, 10},                      // read
      {0xFFFFFFFF, 0xFFFFFFFF},     // a hole: skipped, no report
      {4, Cardinal(-2)},            // dropped by the format, no report
      {0, 5},                       // ident 0: reported and abandoned
      {9, 7},                       // above the counter: read, counter raised, warned
      {2, 11},                      // ident taken: refused and abandoned
  };
  std::vector<uint8_t> o;
  ajouter(o, 3);
  ajouter(o, std::size(articles));
  for (const auto& a : articles) {
    ajouter(o, kTagArticleEcrit);
    ajouter(o, a.FIdent);
    ajouter(o, a.FValeur);
  }

  TXiClientServeur<TypeFixeEssai> xi;
  auto table = NetFixe(Net, xi);
  core::TMemoryStream flux(o);
  auto f = Net.Formateur(&flux);
  std::vector<String> messages;
  try {
    table->DeserialiserTout(f.get(), core::TFSComplet::Format());
    ADD_FAILURE() << "les erreurs de lecture manquent";
  } catch (EExceptionDeserializationNetDonnee& e) {
    for (auto& r : e.GetResultat()->Descendants())
      if (r->GetMessage().rfind(u"LireArticle Fixe : ", 0) == 0 || r->GetMessage() == u"abandon")
        messages.push_back(r->GetMessage());
  }
  // The section's reports share the parent made by the first one.
  EXPECT_EQ(messages, (std::vector<String>{u"LireArticle Fixe : Erreur de convertion", u"LireArticle Fixe : Ident = 0",
                                           u"LireArticle Fixe : Désynchronisation compteur ident",
                                           u"LireArticle Fixe : Erreur de création - index"}));
  EXPECT_EQ(flux.Restant(), 0);
  ASSERT_EQ(xi.NombreArticles(), 2u);
  EXPECT_EQ(xi.Get(xi.IdentEnNumero(2)).Valeur, 10);
  EXPECT_EQ(xi.Get(xi.IdentEnNumero(9)).Valeur, 7);
  EXPECT_EQ(xi.CompteurIdent(), 9u);
  EXPECT_EQ(table->Abandonnes, (std::vector<Cardinal>{0, 2}));
}


// The same bytes behind a stream that does not lie in memory: the reader
// then takes the formatter's reads for everything.
// In memory, but of another class than the two streams the reading knows
// by their type: it is read in place through its virtual calls.
class TMemoireDerivee : public core::TMemoryStream {
 public:
  using core::TMemoryStream::TMemoryStream;
};

class TFluxHorsMemoire : public core::TStream {
 public:
  explicit TFluxHorsMemoire(std::vector<uint8_t> AOctets) : FFlux(std::move(AOctets)) {}
  int64_t Read(void* ABuffer, int64_t ACount) override { return FFlux.Read(ABuffer, ACount); }
  int64_t Write(const void* ABuffer, int64_t ACount) override { return FFlux.Write(ABuffer, ACount); }
  int64_t Seek(int64_t AOffset, core::TOrigineFlux AOrigine) override { return FFlux.Seek(AOffset, AOrigine); }
  int64_t GetSize() const override { return FFlux.GetSize(); }
  void SetSize(int64_t ATaille) override { FFlux.SetSize(ATaille); }

 private:
  core::TMemoryStream FFlux;
};

// What a section's reading leaves: the error raised (its kind and every
// message under it), the rows, the counter, the abandoned idents and where
// the stream stopped.
struct TypeEtatLecture {
  std::string Erreur;
  std::vector<String> Messages;
  std::vector<std::pair<Cardinal, Integer>> Lignes;
  Cardinal Compteur = 0;
  std::vector<Cardinal> Abandonnes;
  int64_t Position = 0;
  bool operator==(const TypeEtatLecture&) const = default;
};

TypeEtatLecture LireFixe(TNetBaseEssai& ANet, core::TStream& AFlux) {
  TypeEtatLecture e;
  TXiClientServeur<TypeFixeEssai> xi;
  auto table = NetFixe(ANet, xi);
  auto f = ANet.Formateur(&AFlux);
  try {
    table->DeserialiserTout(f.get(), core::TFSComplet::Format());
  } catch (EExceptionDeserializationNetDonnee& x) {
    e.Erreur = "deserialisation";
    for (auto& r : x.GetResultat()->Descendants()) e.Messages.push_back(r->GetMessage());
  } catch (const EExceptionLectureFichier& x) {
    e.Erreur = "lecture";
    e.Messages.push_back(x.Message());
  } catch (const std::exception& x) {
    e.Erreur = std::string("autre: ") + x.what();
  }
  for (Cardinal n : xi.NumerosArticles()) e.Lignes.emplace_back(xi.Get(n).Ident, xi.Get(n).Valeur);
  e.Compteur = xi.CompteurIdent();
  e.Abandonnes = table->Abandonnes;
  e.Position = AFlux.Position();
  return e;
}

// Tags and record images are read in place from a stream in memory: every
// kind of tag and of damage gives what the formatter's and the serializer's
// own reads give.
TEST_F(NetXiTable, RecordsReadInPlaceGiveWhatTheFormattersReadsGive) {
  const auto ajouter = AjouterCardinal;
  // Each section: its count, then tag (and record) per entry; a record of
  // ident 0 stands for an unwritten one (tag alone), 0xBAD for a bad tag.
  struct TCas {
    const char* Nom;
    std::vector<Cardinal> Idents;
    size_t Coupe;        // bytes dropped from the end
    Cardinal EnPlus = 0;  // announced beyond those written
  };
  const TCas cas[] = {
      {"records", {1, 2, 3, 7}, 0},
      {"unwritten record between two", {1, 0, 3}, 0},
      {"unwritten record last", {1, 2, 0}, 0},
      {"bad tag", {1, 0xBAD, 3}, 0},
      {"stream ending inside the last tag", {1, 2, 3}, 8 + 2},
      {"stream ending right after the last tag", {1, 2, 3}, 8},
      {"stream ending inside the last record", {1, 2, 3}, 3},
      {"more records announced than held", {1, 2}, 0, 2},
  };
  for (const TCas& c : cas) {
    std::vector<uint8_t> o;
    ajouter(o, 9);
    ajouter(o, static_cast<Cardinal>(c.Idents.size()) + c.EnPlus);
    for (Cardinal ident : c.Idents) {
      if (ident == 0) {
        ajouter(o, kTagArticleNonEcrit);
        continue;
      }
      ajouter(o, ident == 0xBAD ? 0x12345678u : kTagArticleEcrit);
      ajouter(o, ident);
      ajouter(o, ident * 10);
    }
    o.resize(o.size() - c.Coupe);
    core::TMemoryStream enMemoire(o);
    core::TVueMemoire vue(o.data(), static_cast<int64_t>(o.size()));
    TMemoireDerivee derivee(o);
    TFluxHorsMemoire horsMemoire(o);
    const TypeEtatLecture attendu = LireFixe(Net, horsMemoire);
    EXPECT_EQ(LireFixe(Net, enMemoire), attendu) << c.Nom;
    EXPECT_EQ(LireFixe(Net, vue), attendu) << c.Nom << ", view";
    EXPECT_EQ(LireFixe(Net, derivee), attendu) << c.Nom << ", stream of a derived class";
    EXPECT_EQ(attendu.Erreur.empty(), &c == &cas[0]) << c.Nom << ": " << attendu.Erreur;
  }
}


// A record whose image cannot be made is written as AnEc alone; one whose
// conversion only reports errors is written whole. The errors are raised
// after the whole section, and the reader takes every record written.
TEST_F(NetXiTable, OnlyARecordWithoutImageIsWrittenAsAnEcAndEveryErrorIsReported) {
  TXiClientServeur<TypeFixeEssai> xi;
  auto table = NetFixe(Net, xi);
  for (Integer v : {1, -3, -4, -5, 2}) {
    TypeFixeEssai a;
    a.Valeur = v;
    xi.CreerCS(a);
  }
  auto f = Net.Formateur();
  try {
    table->SerialiserTout(f.get(), core::TFSComplet::Format());
    ADD_FAILURE() << "l'erreur d'écriture manque";
  } catch (EExceptionSerializationNetDonnee& e) {
    std::set<String> messages;
    for (auto& r : e.GetResultat()->Descendants()) messages.insert(r->GetMessage());
    for (const char16_t* m : {u"valeur interdite", u"valeur impossible", u"valeur sans article"})
      EXPECT_TRUE(messages.count(m)) << platform::U8(m);
  }
  std::vector<uint8_t> attendu;
  for (Cardinal c : {5u, 5u, kTagArticleEcrit, 1u, 1u, kTagArticleNonEcrit, kTagArticleNonEcrit, kTagArticleEcrit, 4u,
                     0u, kTagArticleEcrit, 5u, 2u})
    AjouterCardinal(attendu, c);
  EXPECT_EQ(essai::Octets(*f), attendu);

  TXiClientServeur<TypeFixeEssai> relu;
  auto tableRelue = NetFixe(Net, relu);
  core::TMemoryStream flux(attendu);
  auto g = Net.Formateur(&flux);
  EXPECT_THROW(tableRelue->DeserialiserTout(g.get(), core::TFSComplet::Format()), EExceptionDeserializationNetDonnee);
  ASSERT_EQ(relu.NombreArticles(), 3u);
  EXPECT_EQ(relu.Get(relu.IdentEnNumero(1)).Valeur, 1);
  EXPECT_EQ(relu.Get(relu.IdentEnNumero(4)).Valeur, 0);
  EXPECT_EQ(relu.Get(relu.IdentEnNumero(5)).Valeur, 2);
  EXPECT_EQ(relu.CompteurIdent(), 5u);
}

// Rows whose format leaves a field as the table's new record has it when
// the stored value is -5; a new record has Valeur 42 and Note 0.
struct TypeDefautEssai {
  Cardinal Ident = 0;
  Integer Valeur = 0;
  Integer Note = 0;
};
QUORVEL_DECRIRE_RECORD(TypeDefautEssai, Ident, Valeur, Note)

class TXiDefautEssai : public TXiClientServeur<TypeDefautEssai> {
 public:
  void InitialiserArticle(TypeDefautEssai& AArticle) override {
    ViderArticle(AArticle);
    AArticle.Valeur = 42;
  }
};

class TNetDefautEssai : public TNetXiMonoFichierDirect<TypeDefautEssai> {
 public:
  TNetDefautEssai(core::IInterface* ANetBase, TXiClientServeur<TypeDefautEssai>* AXi)
      : TNetXiMonoFichierDirect<TypeDefautEssai>(ANetBase, nullptr, AXi, u"Defaut") {}
  TRef<core::IErreur> DeserialiserArticle_(core::TConteneurParametre* AConteneur, void* AArticle,
                                           TypeNetCommande) override {
    const auto& stocke = AConteneur->Valeur<TypeDefautEssai>();
    auto& ligne = *static_cast<TypeDefautEssai*>(AArticle);
    ligne.Ident = stocke.Ident;
    if (stocke.Valeur != -5) ligne.Valeur = stocke.Valeur;
    if (stocke.Note != -5) ligne.Note = stocke.Note;
    return {};
  }
};

// Every record of a section, read through the one working record, starts
// from the table's new record: nothing of the record before it stays.
TEST_F(NetXiTable, EachRecordReadStartsFromTheTablesNewRecord) {
  const auto ajouter = AjouterCardinal;
  const TypeDefautEssai stockes[] = {{1, 7, 3}, {2, -5, -5}, {3, 8, -5}, {4, -5, 9}, {5, -5, -5}};
  std::vector<uint8_t> o;
  ajouter(o, 5);
  ajouter(o, std::size(stockes));
  for (const auto& s : stockes) {
    ajouter(o, kTagArticleEcrit);
    ajouter(o, s.Ident);
    ajouter(o, static_cast<Cardinal>(s.Valeur));
    ajouter(o, static_cast<Cardinal>(s.Note));
  }
  TXiDefautEssai xi;
  std::unique_ptr<TNetDefautEssai, TLibereur> table(core::Creer<TNetDefautEssai>(&Net, &xi));
  table->SetTemporaire(false);
  core::TMemoryStream flux(o);
  auto f = Net.Formateur(&flux);
  table->DeserialiserTout(f.get(), core::TFSComplet::Format());
  std::vector<std::tuple<Cardinal, Integer, Integer>> lignes;
  for (Cardinal n : xi.NumerosArticles()) lignes.emplace_back(xi.Get(n).Ident, xi.Get(n).Valeur, xi.Get(n).Note);
  EXPECT_EQ(lignes, (std::vector<std::tuple<Cardinal, Integer, Integer>>{
                        {1, 7, 3}, {2, 42, 0}, {3, 8, 0}, {4, 42, 9}, {5, 42, 0}}));
}

// A class's marks of a day, one per student: a unique index whose key holds
// a date (compared within a tolerance) and a non-unique one.
struct TypeMesureEssai {
  Cardinal Ident = 0;
  Integer Classe = 0;
  double Date = 0;
  Integer Eleve = 0;
};
QUORVEL_DECRIRE_RECORD(TypeMesureEssai, Ident, Classe, Date, Eleve)

class TXiMesureEssai : public TXiClientServeur<TypeMesureEssai> {
 public:
  TXiMesureEssai() {
    FUnique = CreerIndex(true, {u"Classe", u"Date", u"Eleve"}, 2);
    FParEleve = CreerIndex(false, {u"Eleve"}, 3);
  }
  TIndexComparaison<TypeMesureEssai>* FUnique;
  TIndexComparaison<TypeMesureEssai>* FParEleve;
};

// What a section's reading leaves: the error reports, every row by number,
// each index's order, the ident counter; "raised" when the reading threw.
template <class T, class FLigne>
std::string EtatApresLecture(TNetXi& ATable, TXiClientServeur<T>& AXi, TNetBaseEssai& ANet,
                             const std::vector<uint8_t>& AOctets, FLigne ALigne) {
  core::TMemoryStream flux(AOctets);
  auto f = ANet.Formateur(&flux);
  std::string etat;
  try {
    ATable.DeserialiserTout(f.get(), core::TFSComplet::Format());
    etat = "ok";
  } catch (EExceptionDeserializationNetDonnee& e) {
    etat = "errors";
    for (auto& r : e.GetResultat()->Descendants()) etat += " / " + platform::U8(r->GetMessage());
  } catch (const std::exception& e) {
    etat = std::string("raised: ") + e.what();
  }
  etat += "; rows";
  for (Cardinal n = 1; n <= AXi.PlusGrandNumero(); ++n)
    etat += " " + std::to_string(n) + "=" + (AXi.Existe(n) ? ALigne(AXi.Get(n)) : std::string("-"));
  for (Cardinal i = 1; i <= AXi.NombreIndexesNumerotes(); ++i) {
    etat += "; index " + std::to_string(i) + ":";
    for (Cardinal n : AXi.IndexComparaison(i)->NumerosArticles()) etat += " " + std::to_string(n);
  }
  return etat + "; counter " + std::to_string(AXi.CompteurIdent());
}

TEST_F(NetXiTable, UniqueKeysCheckedAtTheSectionsEndRefuseAsRowByRow) {
  const auto ajouter = AjouterCardinal;
  const auto ajouterReel = [](std::vector<uint8_t>& o, double v) {
    uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    for (int i = 0; i < 8; ++i) o.push_back(static_cast<uint8_t>(b >> (8 * i)));
  };
  // 1e-13 apart: equal within the tolerance (1e-12, relative).
  const double d = 40000, proche = 40000 * (1 + 1e-13), entre = 40000 * (1 + 5e-14);
  struct Cas {
    const char* nom;
    std::vector<TypeMesureEssai> lignes;
    Cardinal tronquer = 0;  // bytes cut from the end
    size_t gardees;
  };
  const std::vector<Cas> cas = {
      {"distinct, out of key order", {{1, 2, d, 5}, {2, 1, d, 7}, {3, 2, d - 1, 5}, {4, 1, d, 6}}, 0, 4},
      {"equal keys at the start", {{1, 1, d, 5}, {2, 1, d, 5}, {3, 2, d, 5}, {4, 1, d, 6}}, 0, 3},
      {"equal keys in the middle", {{1, 3, d, 1}, {2, 1, d, 5}, {3, 2, d, 5}, {4, 1, d, 5}, {5, 1, d, 9}}, 0, 4},
      {"equal keys at the end", {{1, 1, d, 5}, {2, 2, d, 5}, {3, 1, d + 1, 5}, {4, 2, d, 5}}, 0, 3},
      {"two pairs and a triple",
       {{1, 1, d, 5}, {2, 2, d, 6}, {3, 1, d, 5}, {4, 2, d, 6}, {5, 1, d, 5}, {6, 3, d, 1}},
       0,
       3},
      {"dates within the tolerance", {{1, 1, d, 5}, {2, 1, proche, 5}, {3, 1, proche, 6}}, 0, 2},
      // Sorted, a row of another student lies between the two equal ones.
      {"dates within the tolerance, another row between", {{1, 1, d, 5}, {2, 1, proche, 5}, {3, 1, entre, 4}}, 0, 2},
      {"near dates of other students", {{1, 1, d, 5}, {2, 1, proche, 6}, {3, 1, d, 7}}, 0, 3},
      {"a duplicate ident", {{1, 1, d, 5}, {1, 2, d, 5}, {2, 1, d, 5}}, 0, 1},
      {"equal keys, then the section cut short", {{1, 1, d, 5}, {2, 1, d, 5}, {3, 2, d, 5}, {4, 3, d, 5}}, 3, 2},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    std::vector<uint8_t> o;
    ajouter(o, 9);
    ajouter(o, static_cast<Cardinal>(c.lignes.size()));
    for (const TypeMesureEssai& l : c.lignes) {
      ajouter(o, kTagArticleEcrit);
      ajouter(o, l.Ident);
      ajouter(o, static_cast<Cardinal>(l.Classe));
      ajouterReel(o, l.Date);
      ajouter(o, static_cast<Cardinal>(l.Eleve));
    }
    o.resize(o.size() - c.tronquer);
    std::string etats[2];
    for (int differe = 0; differe < 2; ++differe) {
      TXiMesureEssai xi;
      std::unique_ptr<TNetXiMonoFichierDirect<TypeMesureEssai>, TLibereur> table(
          core::Creer<TNetXiMonoFichierDirect<TypeMesureEssai>>(&Net, nullptr, &xi, u"Mesure"));
      table->SetTemporaire(false);
      table->SetUnicitesDiffereesAuChargement(differe == 1);
      etats[differe] = EtatApresLecture(*table, xi, Net, o, [](const TypeMesureEssai& m) {
        return std::to_string(m.Ident) + ":" + std::to_string(m.Classe) + ":" + std::to_string(m.Eleve);
      });
      EXPECT_EQ(xi.NombreArticles(), c.gardees);
      xi.FUnique->VerifierTri();
      xi.FParEleve->VerifierTri();
    }
    EXPECT_EQ(etats[1], etats[0]);
    if (c.tronquer)
      EXPECT_EQ(etats[1].rfind("raised", 0), 0u) << etats[1];
    else
      EXPECT_EQ(etats[1].find("Erreur de création - index") != std::string::npos, c.gardees < c.lignes.size())
          << etats[1];
  }
}

TEST_F(NetXiTable, UniqueTextKeysCheckedAtTheSectionsEndRefuseAsRowByRow) {
  // Subjects: a unique label (its index keeps row keys), a non-unique coefficient.
  const std::vector<std::vector<std::pair<const char16_t*, Integer>>> cas = {
      {{u"Maths", 3}, {u"Français", 4}, {u"Anglais", 3}},
      {{u"Maths", 3}, {u"Maths", 4}, {u"Anglais", 3}},
      {{u"Maths", 3}, {u"Français", 4}, {u"Anglais", 3}, {u"Français", 1}, {u"Maths", 2}},
      {{u"Maths", 3}, {u"maths", 4}, {u"MATHS", 3}, {u"Éco", 1}, {u"Eco", 1}},
  };
  for (const auto& lignes : cas) {
    SCOPED_TRACE(platform::U8(lignes[1].first));
    TBaseEssai source;
    TNetBaseEssai netSource(source);
    // Written from a table without the unique index, whose rows may share a label.
    TXiClientServeur<TypeMatiere> libre;
    std::unique_ptr<TNetXiMonoFichierDirect<TypeMatiere>, TLibereur> ecrivain(
        core::Creer<TNetXiMonoFichierDirect<TypeMatiere>>(&netSource, nullptr, &libre, u"Matiere"));
    ecrivain->SetTemporaire(false);
    Cardinal ident = 0;
    for (const auto& [libelle, coefficient] : lignes) {
      TypeMatiere m;
      m.Ident = ++ident;
      m.Libelle = libelle;
      m.Coefficient = coefficient;
      libre.CreerArticle(m);
    }
    libre.SetCompteurIdent(ident);
    const std::vector<uint8_t> o = Section(netSource, *ecrivain);
    std::string etats[2];
    for (int differe = 0; differe < 2; ++differe) {
      TBaseEssai copie;
      TNetBaseEssai netCopie(copie);
      netCopie.NetMatieres->SetUnicitesDiffereesAuChargement(differe == 1);
      etats[differe] = EtatApresLecture(*netCopie.NetMatieres, *copie.Matieres, netCopie, o, [](const TypeMatiere& m) {
        return std::to_string(m.Ident) + ":" + platform::U8(m.Libelle) + ":" + std::to_string(m.Coefficient);
      });
      copie.Matieres->FParLibelle->VerifierTri();
    }
    EXPECT_EQ(etats[1], etats[0]);
  }
}

// Records each call of the initial-records manager.
class TArticlesInitiauxEssai : public TGestionnaireArticlesInitiaux {
 public:
  void GererArticleVide(bool AChercherSeulement) override { Appels.push_back(AChercherSeulement ? "vide?" : "vide"); }
  void GererArticlesPreExistants(bool AChercherSeulement) override {
    Appels.push_back(AChercherSeulement ? "existants?" : "existants");
    if (Echouer) throw std::runtime_error("échec");
  }
  void GererArticlesExemples(Integer ANombre) override { Appels.push_back("exemples " + std::to_string(ANombre)); }
  std::vector<std::string> Appels;
  bool Echouer = false;
};

TEST_F(NetXiTable, InitialRecordsAfterReadingFollowTheBasesState) {
  struct TCas {
    const char* FNom;
    const TChargementBase* FChargement;
    bool FEchouer;
    std::vector<std::string> FAttendu;
  };
  core::TBinaryFormatter flux;
  const TChargementBase fichiers = TChargementBase::DepuisFichiers(u"ecole.vlq");
  const TChargementBase serveur = TChargementBase::DepuisStream(flux);
  const TChargementBase formatFichier = TChargementBase::DepuisStream(flux, true);
  const TCas cas[] = {
      {"fichier", &fichiers, false, {"vide", "existants", "exemples 1"}},
      {"flux du serveur", &serveur, false, {"vide?", "existants?"}},
      {"flux au format fichier", &formatFichier, false, {"vide", "existants", "exemples 1"}},
      {"hors chargement, échec avalé", nullptr, true, {"vide", "existants"}},
  };
  Creer(u"Maths", 3);
  const auto section = EcrireSection();
  for (const auto& c : cas) {
    SCOPED_TRACE(c.FNom);
    TBaseEssai copie;
    TNetBaseEssai netCopie(copie);
    netCopie.Chargement = c.FChargement;
    auto gestion = core::CreerRef<TArticlesInitiauxEssai>();
    gestion->Echouer = c.FEchouer;
    netCopie.NetMatieres->FGestionnaireArticlesInitiaux = gestion;
    EXPECT_NO_THROW(LireSection(section, copie, netCopie));
    EXPECT_EQ(gestion->Appels, c.FAttendu);
    EXPECT_EQ(copie.Matieres->NombreArticles(), 1u);
  }
}


TEST_F(NetXiTable, PartialSendEmptiesOnlyAtTheSwitchAndDestructionNotice) {
  auto* t = Net.NetMatieres.get();
  t->SetEnvoiPartiel(true);
  t->AjouterIdentAEnvoyer(7);
  t->AjouterIdentAEnvoyer(3);
  t->SetEnvoiPartiel(true);  // unchanged: the set stays
  ASSERT_EQ(t->NombreElementsAEnvoyer(), 2);
  EXPECT_EQ(t->GetIdentAEnvoyer(0), 3u);
  EXPECT_EQ(t->GetIdentAEnvoyer(1), 7u);
  EXPECT_EQ(t->GetIdentAEnvoyer(2), 0u);
  EXPECT_TRUE(t->IdentAEnvoyerExiste(7));
  t->SetEnvoiPartiel(false);
  EXPECT_EQ(t->NombreElementsAEnvoyer(), 0);
  t->SetEnvoiPartiel(true);
  EXPECT_EQ(t->NombreElementsAEnvoyer(), 0);

  std::vector<TCustomNetDonnee*> detruits;
  auto autre = NetMatiereAvecInfo(&Net, u"");
  TCustomNetDonnee* adresse = autre.get();
  autre->FOnDelete.push_back([&](TCustomNetDonnee* ADonnee) { detruits.push_back(ADonnee); });
  autre.reset();
  EXPECT_EQ(detruits, std::vector<TCustomNetDonnee*>{adresse});
}

}  // namespace
}  // namespace objectdb::net_xi_test

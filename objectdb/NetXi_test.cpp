#include "objectdb/NetXi.h"

#include <gtest/gtest.h>

#include <random>

#include "objectdb/BaseReseauEssai_test.h"
#include "objectdb/Interlocuteurs.h"

namespace objectdb {
namespace {

using core::TLibereur;
using essai::TBaseEssai;
using essai::TNetBaseEssai;
using essai::TypeMatiere;
using essai::TypeNote;

class NetXiTable : public ::testing::Test {
 protected:
  NetXiTable() : Net(Base) {}

  Cardinal Creer(const String& ALibelle, Integer ACoefficient) {
    TypeMatiere m;
    m.Libelle = ALibelle;
    m.Coefficient = ACoefficient;
    return Base.Matieres->CreerCS(m);
  }
  std::vector<uint8_t> EcrireSection() {
    auto f = Net.Formateur();
    Net.NetMatieres->SerialiserTout(f.get(), core::TFSComplet::Format());
    return essai::Octets(*f);
  }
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
  std::unique_ptr<TCommandeModificationArticle, TLibereur> Commande(TypeNetCommande AOp, Cardinal ANumero) {
    std::unique_ptr<TCommandeModificationArticle, TLibereur> c(
        core::Construire<TCommandeModificationArticle>(Net.NetMatieres.get(), AOp, ANumero));
    c->SetTemporaire(false);
    return c;
  }

  TBaseEssai Base;
  TNetBaseEssai Net;
};

TEST_F(NetXiTable, CreationLocaleDonneLIdentSuivantEtUnRefusLaisseLeCompteur) {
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

TEST_F(NetXiTable, SectionCompteurNombrePuisArticlesMarques) {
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

TEST_F(NetXiTable, SectionVideGardeLeCompteur) {
  TBaseEssai copie;
  TNetBaseEssai netCopie(copie);
  LireSection({5, 0, 0, 0, 0, 0, 0, 0}, copie, netCopie);
  EXPECT_EQ(copie.Matieres->NombreArticles(), 0u);
  EXPECT_EQ(copie.Matieres->CompteurIdent(), 5u);
}

TEST_F(NetXiTable, ArticleNonEcritSauteEtMarqueInconnuFatal) {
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

TEST_F(NetXiTable, EnvoiPartielCompteLesIdentsPresents) {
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

TEST_F(NetXiTable, CommandesRecuesCreationModificationSuppression) {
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

TEST_F(NetXiTable, CreationRecueAuDelaDuCompteurLeRemonte) {
  TBaseEssai copie;
  TNetBaseEssai netCopie(copie);
  Base.Matieres->SetCompteurIdent(99);
  const Cardinal n = Creer(u"Maths", 3);
  EXPECT_FALSE(Recevoir(*Commande(TypeNetCommande::C, n), netCopie));
  EXPECT_EQ(copie.Matieres->CompteurIdent(), 100u);
}

TEST_F(NetXiTable, SuppressionPourUnIdentInconnuNeChangeRien) {
  TBaseEssai copie;
  TNetBaseEssai netCopie(copie);
  const Cardinal n = Creer(u"Maths", 3);
  auto s = Commande(TypeNetCommande::S, n);
  auto autre = Creer(u"Physique", 1);
  EXPECT_FALSE(Recevoir(*Commande(TypeNetCommande::C, autre), netCopie));
  auto r = Recevoir(*s, netCopie);
  ASSERT_TRUE(r);  // reported, nothing applied
  EXPECT_NE(r->GetMessage().find(u"inconnu"), String::npos);
  EXPECT_EQ(copie.Matieres->NombreArticles(), 1u);
}

TEST_F(NetXiTable, CreationRecueRefuseeParUnIndexEstUneErreur) {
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

TEST_F(NetXiTable, ModificationRecueRefuseeLaisseTableEtCompteur) {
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

TEST_F(NetXiTable, LesChangementsSontPubliesAvantEtApres) {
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

// 10 000 random changes made on one base and received by another through
// the server's path give the same tables.
TEST_F(NetXiTable, DixMilleCommandesAleatoiresDonnentLaMemeBase) {
  TBaseEssai copie;
  TNetBaseEssai netCopie(copie);
  std::mt19937 aleatoire(1234);
  std::vector<Cardinal> vivants;
  for (int i = 0; i < 10000; ++i) {
    const int choix = vivants.empty() ? 0 : static_cast<int>(aleatoire() % 3);
    if (choix == 0) {
      const Cardinal n = Creer(u"M" + String(1, char16_t(u'A' + i % 26)) + String(1, char16_t(u'0' + i % 10)) +
                                   String(1, char16_t(0x100 + i)),
                               static_cast<Integer>(aleatoire() % 7));
      vivants.push_back(n);
      ASSERT_FALSE(Recevoir(*Commande(TypeNetCommande::C, n), netCopie));
      continue;
    }
    const size_t k = aleatoire() % vivants.size();
    const Cardinal n = vivants[k];
    if (choix == 1) {
      auto m = Base.Matieres->Get(n);
      m.Coefficient = static_cast<Integer>(aleatoire() % 11);
      Base.Matieres->ModifierCS(n, m);
      ASSERT_FALSE(Recevoir(*Commande(TypeNetCommande::M, n), netCopie));
    } else {
      auto s = Commande(TypeNetCommande::S, n);
      Base.Matieres->DetruireCS(n);
      vivants.erase(vivants.begin() + static_cast<std::ptrdiff_t>(k));
      ASSERT_FALSE(Recevoir(*s, netCopie));
    }
  }
  ASSERT_EQ(copie.Matieres->NombreArticles(), Base.Matieres->NombreArticles());
  EXPECT_EQ(copie.Matieres->CompteurIdent(), Base.Matieres->CompteurIdent());
  for (Cardinal n : vivants) {
    const auto a = Base.Matieres->Get(n);
    const Cardinal nc = copie.Matieres->IdentEnNumero(a.Ident);
    ASSERT_NE(nc, 0u);
    const auto b = copie.Matieres->Get(nc);
    EXPECT_EQ(a.Libelle, b.Libelle);
    EXPECT_EQ(a.Coefficient, b.Coefficient);
  }
  // And the same order by coefficient in both.
  EXPECT_EQ(Base.Matieres->NumerosEnIdent(Base.Matieres->FParCoefficient->NumerosArticles()),
            copie.Matieres->NumerosEnIdent(copie.Matieres->FParCoefficient->NumerosArticles()));
}

}  // namespace
}  // namespace objectdb

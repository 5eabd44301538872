#include "formats/shared/NetTableQdr_Personnel.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/Type_LoginCrypte.h"
#include "formats/shared/EssaiPersonnes_test.h"
#include "formats/shared/NetTableQdr_Coordonnees.h"
#include "formats/shared/NetTableQdr_InspecteurPedagogique.h"
#include "platform/Texte.h"

namespace formats::shared::net_table_qdr_personnel_test {
namespace {

using essai::TBaseXiPersonnes;
using essai::TPersonnesEssai;
namespace ms = model::shared;
namespace mc = model::contracts;
using O = ms::TypeOrigineCreationPersonnel;

// Creates the members in the table as the database server would, and sets
// their functions.
class TServicePersonnel : public mc::essai::TServicePersonnelEssai {
 public:
  explicit TServicePersonnel(TBaseXiPersonnes& ABase) : FBase(ABase) {}
  TRef<core::IResultat> Creer(const String& ANom, const String& APrenom, Cardinal& ANumeroCree) override {
    ms::TypePersonnel p;
    FBase.Personnels->InitialiserArticle(p);
    p.Ident = FBase.Personnels->CompteurIdent() + 1;
    p.Nom = ANom;
    p.Prenom = APrenom;
    ANumeroCree = FBase.Creer(FBase.Personnels, p);
    ++Creations;
    return {};
  }
  TRef<core::IResultat> ModifierFonction(Cardinal ANumero, Cardinal ANumeroFonction) override {
    ms::TypePersonnel p = *FBase.Personnels->Lire(ANumero);
    p.NumeroFonction = ANumeroFonction;
    FBase.Personnels->ModifierArticle(ANumero, p);
    return {};
  }
  int Creations = 0;

 private:
  TBaseXiPersonnes& FBase;
};

class StaffExamples : public ::testing::Test {
 protected:
  void SetUp() override {
    Service = core::CreerRef<TServicePersonnel>(E.Base);
    E.Base.Recenser<mc::IServicePersonnel>(Service);
    essai::AttacherAuxCles<TGestionnaireArticlesInitiauxPersonnel>(E, u"PERSONNEL");
    Cardinal ident = 50;
    for (const char16_t* cle : {u"VlqFonctionProviseur", u"VlqFonctionCPE", u"VlqFonctionAssSociale",
                                u"VlqFonctionSurveillant"}) {
      ms::TypeFonctionPersonnel f;
      f.Ident = ++ident;
      f.Nom = std::u16string(cle);
      E.Base.Creer(E.Base.Fonctions, f);
    }
  }
  TPersonnesEssai E;
  TRef<TServicePersonnel> Service;
};

TEST_F(StaffExamples, AnEmptyTableReadFromAFileGetsTheFiveExamples) {
  // Header only: no row.
  EXPECT_EQ(E.Lire(u"PERSONNEL", essai::TOctets().Cardinal32(0).Cardinal32(0).V), u"");
  auto* t = E.Base.Personnels;
  ASSERT_EQ(t->NombreArticles(), 5);
  const auto& exemples = ExemplesPersonnel();
  for (Cardinal n = 1; n <= 5; ++n) {
    const auto* p = t->Lire(n);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(static_cast<int>(p->OrigineCreation), static_cast<int>(n));
    EXPECT_EQ(p->Nom, std::u16string(exemples[n - 1].CleNom));
    EXPECT_EQ(p->Prenom, u"");
    if (n < 5) {
      EXPECT_EQ(E.Base.Fonctions->Lire(p->NumeroFonction)->Nom.VersChaine(),
                std::u16string(exemples[n - 1].CleFonction));
    } else {
      EXPECT_EQ(p->NumeroFonction, 0u);  // the fifth has no function
    }
  }
  // Read again, emptied: the examples are made again, not doubled.
  t->Vider();
  EXPECT_EQ(E.Lire(u"PERSONNEL", essai::TOctets().Cardinal32(0).Cardinal32(0).V), u"");
  EXPECT_EQ(t->NombreArticles(), 5);
}

TEST_F(StaffExamples, ATableHoldingAUserRowOrASearchOnlyLoadGetsNone) {
  // One user row, stored with a function-less 4-byte origin of 0.
  essai::TOctets o;
  ms::TypeAuthentifiant a;
  a.Ident = 9;
  E.Base.Creer(E.Base.Authentifiants, a);
  o.Cardinal32(1).Cardinal32(1).Cardinal32(0x69547241);
  o.Cardinal32(1).Cardinal32(0).Cardinal32(0).Chaine("Durand").Chaine("Paul");
  o.Cardinal32(0).Cardinal32(9).Cardinal32(0).Cardinal32(0).Cardinal32(0).Octet(0, 4);
  EXPECT_EQ(E.Lire(u"PERSONNEL", o.V), u"");
  EXPECT_EQ(E.Base.Personnels->NombreArticles(), 1);
  EXPECT_EQ(Service->Creations, 0);
  // A load from the database server's stream only searches: no example step.
  E.Base.Personnels->Vider();
  E.Table(u"PERSONNEL")->GererArticlesInitiaux(true);
  EXPECT_EQ(E.Base.Personnels->NombreArticles(), 0);
  EXPECT_EQ(Service->Creations, 0);
}

TEST_F(StaffExamples, ARowOfTheExampleNameTakesItsOriginAndAFailingServiceLeavesItMissing) {
  ms::TypePersonnel p;
  p.Ident = 3;
  p.Nom = std::u16string(u"VlqAgentCPE");
  E.Base.Creer(E.Base.Personnels, p);
  E.Table(u"PERSONNEL")->FGestionnaireArticlesInitiaux->GererArticlesExemples(0);
  EXPECT_EQ(E.Base.Personnels->Lire(E.Base.Personnels->IdentEnNumero(3))->OrigineCreation, O::OCPe_Expl_CPE);
  EXPECT_EQ(Service->Creations, 4);
  // A service that raises: nothing made, nothing raised.
  struct TServiceEnPanne : mc::essai::TServicePersonnelEssai {
    TRef<core::IResultat> Creer(const String&, const String&, Cardinal&) override { throw std::runtime_error("x"); }
  };
  TPersonnesEssai vide;
  vide.Base.Recenser<mc::IServicePersonnel>(core::CreerRef<TServiceEnPanne>());
  TGestionnaireArticlesInitiauxPersonnel panne(&vide.Base);
  EXPECT_NO_THROW(panne.GererArticlesExemples(0));
  EXPECT_EQ(vide.Base.Personnels->NombreArticles(), 0);
}

TEST(StaffLayout, StoredOriginReadFromItsLowByteAndWrittenZeroExtended) {
  TPersonnesEssai e;
  auto* net = dynamic_cast<TNetPersonnel*>(e.Table(u"PERSONNEL"));
  ASSERT_NE(net, nullptr);
  ms::TypeAuthentifiant a;
  a.Ident = 9;
  const Cardinal auth = e.Base.Creer(e.Base.Authentifiants, a);
  TypeNetPersonnel stocke;
  stocke.Ident = 1;
  stocke.OrigineCreation = 0x00000305;
  stocke.IdentAuthentifiant = 9;
  ms::TypePersonnel p;
  EXPECT_FALSE(net->DeserialiserArticle(stocke, p, TypeNetCommande::C));
  EXPECT_EQ(p.OrigineCreation, O::OCPe_Expl_ConseilDiscipline);
  EXPECT_EQ(p.NumeroAuthentifiant, auth);
  EXPECT_FALSE(p.EstExtrait);  // not stored: the initial value
  TypeNetPersonnel ecrit;
  EXPECT_FALSE(net->SerialiserArticle(p, ecrit, TypeNetCommande::C, 1));
  EXPECT_EQ(ecrit.OrigineCreation, 5u);
  // A zero main login is the required-reference error.
  stocke.IdentAuthentifiant = 0;
  EXPECT_TRUE(net->DeserialiserArticle(stocke, p, TypeNetCommande::C));
}

std::string EnHexa(const std::vector<uint8_t>& AOctets) {
  static constexpr char kChiffres[] = "0123456789abcdef";
  std::string r;
  for (uint8_t o : AOctets) r += {kChiffres[o >> 4], kChiffres[o & 15]};
  return r;
}

// The rows a member or an inspector names: civility 31, function 32,
// logins 33 and 34, contact 35, rights profile 36.
void AjouterReferences(TPersonnesEssai& AEssai) {
  auto& b = AEssai.Base;
  ms::TypeCivilite c;
  c.Ident = 31;
  b.Creer(b.Civilites, c);
  ms::TypeFonctionPersonnel f;
  f.Ident = 32;
  b.Creer(b.Fonctions, f);
  for (Cardinal ident : {33u, 34u}) {
    ms::TypeAuthentifiant a;
    a.Ident = ident;
    a.Login = core::ChaineVersLoginCrypte(ident == 33 ? u"principal" : u"cas");  // logins are unique
    b.Creer(b.Authentifiants, a);
  }
  ms::TypeCoordonnees k;
  k.Ident = 35;
  b.Creer(b.Coordonnees, k);
  ms::TypeAutorisationPersonnel p;
  p.Ident = 36;
  b.Creer(b.Autorisations, p);
}

// Every stored field of a member, each of its own value, stored field by
// field as these bytes and read back into the same row.
TEST(StaffLayout, AMemberIsStoredAsTheseBytesAndReadsBackWhole) {
  TPersonnesEssai ecrit;
  AjouterReferences(ecrit);
  auto& b = ecrit.Base;
  ms::TypePersonnel p;
  p.Ident = 7;
  p.OrigineCreation = O::OCPe_Expl_CPE;
  p.NumeroCivilite = b.Civilites->IdentEnNumero(31);
  p.Nom = u"Dupré";
  p.Prenom = u"Lé";
  p.NumeroFonction = b.Fonctions->IdentEnNumero(32);
  p.NumeroAuthentifiant = b.Authentifiants->IdentEnNumero(33);
  p.NumeroAuthentifiantCAS = b.Authentifiants->IdentEnNumero(34);
  p.NumeroCoordonnees = b.Coordonnees->IdentEnNumero(35);
  p.NumeroAutorisation = b.Autorisations->IdentEnNumero(36);
  p.AutoriseSanction = true;
  p.PresidentConseil = false;
  p.DestinataireInfosGenerales = true;
  p.DestinataireInfosParent = true;
  b.Creer(b.Personnels, p);
  const auto octets = ecrit.Ecrire(u"PERSONNEL");
  // the ident counter, the row count, the row marker, Ident 7, the origin
  // in 4 bytes, civility 31, the two names, the idents 32 to 36, the four
  // flags
  EXPECT_EQ(EnHexa(octets),
            "07000000010000004172546907000000"
            "02000000"
            "1f000000"
            "0600000044757072c3a9"
            "030000004cc3a9"
            "2000000021000000220000002300000024000000"
            "01000101");

  TPersonnesEssai lu;
  AjouterReferences(lu);
  ASSERT_EQ(lu.Lire(u"PERSONNEL", octets), u"");
  auto& l = lu.Base;
  ASSERT_EQ(l.Personnels->NombreArticles(), 1u);
  const ms::TypePersonnel* r = l.Personnels->Lire(l.Personnels->IdentEnNumero(7));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->OrigineCreation, O::OCPe_Expl_CPE);
  EXPECT_EQ(r->NumeroCivilite, l.Civilites->IdentEnNumero(31));
  EXPECT_EQ(r->Nom, u"Dupré");
  EXPECT_EQ(r->Prenom, u"Lé");
  EXPECT_EQ(r->NumeroFonction, l.Fonctions->IdentEnNumero(32));
  EXPECT_EQ(r->NumeroAuthentifiant, l.Authentifiants->IdentEnNumero(33));
  EXPECT_EQ(r->NumeroAuthentifiantCAS, l.Authentifiants->IdentEnNumero(34));
  EXPECT_EQ(r->NumeroCoordonnees, l.Coordonnees->IdentEnNumero(35));
  EXPECT_EQ(r->NumeroAutorisation, l.Autorisations->IdentEnNumero(36));
  EXPECT_EQ(
      (std::array{r->AutoriseSanction, r->PresidentConseil, r->DestinataireInfosGenerales, r->DestinataireInfosParent}),
      (std::array{true, false, true, true}));
  EXPECT_EQ(lu.Ecrire(u"PERSONNEL"), octets);
}

// Every stored field of an inspector, each of its own value, stored field
// by field as these bytes and read back into the same row.
TEST(InspectorLayout, AnInspectorIsStoredAsTheseBytesAndReadsBackWhole) {
  TPersonnesEssai ecrit;
  AjouterReferences(ecrit);
  auto& b = ecrit.Base;
  ms::TypeInspecteurPedagogique i;
  i.Ident = 8;
  i.NumeroCivilite = b.Civilites->IdentEnNumero(31);
  i.Nom = u"Lefèvre";
  i.Prenom = u"Al";
  i.NumeroAuthentifiant = b.Authentifiants->IdentEnNumero(33);
  i.NumeroAuthentifiantCAS = b.Authentifiants->IdentEnNumero(34);
  i.NumeroCoordonnees = b.Coordonnees->IdentEnNumero(35);
  b.Creer(b.Inspecteurs, i);
  const auto octets = ecrit.Ecrire(u"INSPECTEURPEDAGOGIQUE");
  // the ident counter, the row count, the row marker, Ident 8, civility 31,
  // the two names, the idents 33 to 35
  EXPECT_EQ(EnHexa(octets),
            "08000000010000004172546908000000"
            "1f000000"
            "080000004c6566c3a8767265"
            "02000000416c"
            "210000002200000023000000");

  TPersonnesEssai lu;
  AjouterReferences(lu);
  ASSERT_EQ(lu.Lire(u"INSPECTEURPEDAGOGIQUE", octets), u"");
  auto& l = lu.Base;
  ASSERT_EQ(l.Inspecteurs->NombreArticles(), 1u);
  const ms::TypeInspecteurPedagogique* r = l.Inspecteurs->Lire(l.Inspecteurs->IdentEnNumero(8));
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->NumeroCivilite, l.Civilites->IdentEnNumero(31));
  EXPECT_EQ(r->Nom, u"Lefèvre");
  EXPECT_EQ(r->Prenom, u"Al");
  EXPECT_EQ(r->NumeroAuthentifiant, l.Authentifiants->IdentEnNumero(33));
  EXPECT_EQ(r->NumeroAuthentifiantCAS, l.Authentifiants->IdentEnNumero(34));
  EXPECT_EQ(r->NumeroCoordonnees, l.Coordonnees->IdentEnNumero(35));
  EXPECT_EQ(lu.Ecrire(u"INSPECTEURPEDAGOGIQUE"), octets);
}

TEST(ContactLayout, TownIdentNamingNoRowReadsZeroWithAnError) {
  TPersonnesEssai e;
  auto* net = dynamic_cast<TNetCoordonnees*>(e.Table(u"COORDONNEES"));
  ASSERT_NE(net, nullptr);
  TypeNetCoordonnees stocke;
  stocke.Ident = 4;
  stocke.IdentVille = 77;
  stocke.EMail = u"a@b.fr";
  ms::TypeCoordonnees c;
  const auto erreur = net->DeserialiserArticle(stocke, c, TypeNetCommande::C);
  ASSERT_TRUE(erreur);
  EXPECT_TRUE(TPersonnesEssai::Contient(TPersonnesEssai::Arbre(erreur), u"IDENT = 77"));
  EXPECT_EQ(c.NumeroVille, 0u);
  EXPECT_EQ(c.EMail, u"a@b.fr");
  stocke.IdentVille = 0;
  EXPECT_FALSE(net->DeserialiserArticle(stocke, c, TypeNetCommande::C));
  EXPECT_EQ(c.NumeroVille, 0u);
}

}  // namespace
}  // namespace formats::shared::net_table_qdr_personnel_test

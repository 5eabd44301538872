// The shared tables' comparers between two copies of the demo school, one
// of them altered test by test.
#include <gtest/gtest.h>

#include "compare/comparers/RegistreEssai_test.h"
#include "core/Type_MotDePasseCrypte.h"
#include "model/shared/TableQdr_Civilite.h"
#include "model/shared/TableQdr_Coordonnees.h"
#include "model/shared/TableQdr_ElementPilierDeCompetence.h"
#include "model/shared/TableQdr_InternetEvenement.h"
#include "model/shared/TableQdr_Responsable.h"
#include "objectdb/LigneNeuve.h"
#include "platform/Collation.h"
#include "platform/Texte.h"
#include "tests/comparaison/Alterations_test.h"
#include "tests/comparaison/BasesDemoJumelles.h"

namespace tests::comparaison::comparaison_bases_demo_test {

namespace sh = model::shared;
using compare::IComparateurTable;
using compare::essai::Arbre;
using compare::essai::Partenaire;
using compare::essai::TComparateursEssai;
using core::Cardinal;
using core::IErreur;
using core::String;
using core::TRef;

class ComparaisonBasesDemo : public ::testing::Test {
 protected:
  ComparaisonBasesDemo() { Bases.RecenserDest(); }
  // A guardian with a contact row and a login record.
  Cardinal ResponsableComplet() const {
    for (const Cardinal n : Src.XiResponsable()->NumerosArticles()) {
      const sh::TypeResponsable& r = *Src.XiResponsable()->Lire(n);
      if (r.NumeroCoordonnees && r.NumeroAuthentifiant && !Src.XiCoordonnees()->Get(r.NumeroCoordonnees).Adresse1.empty())
        return n;
    }
    ADD_FAILURE() << "no guardian with contact and login";
    return 0;
  }
  TBasesDemoJumelles& Bases = TBasesDemoJumelles::Instance();
  model::queries::TBaseXiVlq& Src = Bases.Src();
  model::queries::TBaseXiVlq& Dest = Bases.Dest();
  std::unique_ptr<TComparateursEssai> Comparateurs = core::Creer<TComparateursEssai>(Src, Dest);
};

TEST_F(ComparaisonBasesDemo, EveryRowOfTheSharedTablesFindsItsCopy) {
  for (const auto& [classe, comparateur] : Comparateurs->FTables) {
    const TRef<IComparateurTable> c = compare::InterfaceComparateur(*comparateur);
    const bool jamais = comparateur->NomComparateur() == u"TComparateurElementPilierDeCompetence";
    Cardinal trouves = 0, lignes = 0;
    for (const Cardinal n : Src.GetTable(classe)->NumerosArticles()) {
      ++lignes;
      Cardinal d = 0;
      if (!c->RechercheDepuisNumero(n, d, false)) continue;
      ++trouves;
      EXPECT_EQ(Src.GetTable(classe)->GetIdent_(Src.GetTable(classe)->Contenu(n)),
                Dest.GetTable(classe)->GetIdent_(Dest.GetTable(classe)->Contenu(d)))
          << platform::U8(comparateur->NomComparateur()) << " row " << n;
    }
    EXPECT_EQ(trouves, jamais ? 0 : lignes) << platform::U8(comparateur->NomComparateur());
  }
  EXPECT_GT(Src.XiElementPilierDeCompetence()->NombreArticles(), 0u);
  EXPECT_GT(Src.XiResponsable()->NombreArticles(), 0u);
}

TEST_F(ComparaisonBasesDemo, IdenticalGuardiansCompareWithAnEmptyError) {
  const TRef<IComparateurTable> c = Comparateurs->De<sh::TXiResponsable>();
  for (const Cardinal n : Src.XiResponsable()->NumerosArticles()) {
    const Cardinal d = Partenaire(c, n);
    ASSERT_NE(d, 0u);
    TRef<IErreur> e;
    c->Comparer(n, d, e);
    EXPECT_FALSE(e) << platform::U8(Arbre(e));
  }
}

TEST_F(ComparaisonBasesDemo, ABuiltInCivilityRenamedIsFoundThroughItsOrigin) {
  // The built-in row, in both copies alike when the school has none.
  const sh::TypeCivilite cle{0, sh::TypeOrigineCreationCivilite::OCC_Pre_Madame, {}};
  std::vector<std::unique_ptr<TLigneAjoutee<sh::TXiCivilite>>> ajoutees;
  for (auto* b : {&Src, &Dest})
    if (!b->XiCivilite()->IndexParOrigineCreationSaufUtilisateur()->TrouverNumero(cle, 1))
      ajoutees.push_back(std::make_unique<TLigneAjoutee<sh::TXiCivilite>>(*b->XiCivilite(), [](sh::TypeCivilite& c) {
        c.OrigineCreation = sh::TypeOrigineCreationCivilite::OCC_Pre_Madame;
        c.Nom = u"Mme";
      }));
  const Cardinal madame = Src.XiCivilite()->IndexParOrigineCreationSaufUtilisateur()->TrouverNumero(cle, 1);
  ASSERT_NE(madame, 0u);
  const Cardinal madameDest = Dest.XiCivilite()->IndexParOrigineCreationSaufUtilisateur()->TrouverNumero(cle, 1);
  EXPECT_EQ(Partenaire(Comparateurs->De<sh::TXiCivilite>(), madame), madameDest);
  ASSERT_NE(madameDest, 0u);
  TAlteration<sh::TXiCivilite> renommee(*Dest.XiCivilite(), madameDest, [](sh::TypeCivilite& c) { c.Nom = u"Dame"; });
  EXPECT_EQ(Partenaire(Comparateurs->De<sh::TXiCivilite>(), madame), madameDest);
}

TEST_F(ComparaisonBasesDemo, AUserCivilityIsFoundByItsNameWhateverCaseAndAccents) {
  TLigneAjoutee<sh::TXiCivilite> src(*Src.XiCivilite(), [](sh::TypeCivilite& c) { c.Nom = u"Mère Supérieure"; });
  TLigneAjoutee<sh::TXiCivilite> dest(*Dest.XiCivilite(), [](sh::TypeCivilite& c) { c.Nom = u"MERE SUPERIEURE "; });
  TLigneAjoutee<sh::TXiCivilite> autre(*Src.XiCivilite(), [](sh::TypeCivilite& c) { c.Nom = u"Mère Abbesse"; });
  EXPECT_EQ(Partenaire(Comparateurs->De<sh::TXiCivilite>(), src.Numero()), dest.Numero());
  EXPECT_EQ(Partenaire(Comparateurs->De<sh::TXiCivilite>(), autre.Numero()), 0u);
}

TEST_F(ComparaisonBasesDemo, OnlyTheFirstEventOfAStartDateIsTried) {
  auto evenement = [](const char16_t* titre) {
    return [titre](sh::TypeInternetEvenement& e) {
      e.Titre = titre;
      e.DateDeDebut = 47000;
      e.DateDeFin = 47000;
      e.HeureDeDebut = 0.5;
      e.HeureDeFin = 0.75;
    };
  };
  TLigneAjoutee<sh::TXiInternetEvenement> destA(*Dest.XiInternetEvenement(), evenement(u"Conseil A"));
  TLigneAjoutee<sh::TXiInternetEvenement> destB(*Dest.XiInternetEvenement(), evenement(u"Conseil B"));
  TLigneAjoutee<sh::TXiInternetEvenement> srcA(*Src.XiInternetEvenement(), evenement(u"Conseil A"));
  TLigneAjoutee<sh::TXiInternetEvenement> srcB(*Src.XiInternetEvenement(), evenement(u"Conseil B"));
  const TRef<IComparateurTable> c = Comparateurs->De<sh::TXiInternetEvenement>();
  EXPECT_EQ(Partenaire(c, srcA.Numero()), destA.Numero());
  EXPECT_EQ(Partenaire(c, srcB.Numero()), 0u) << "the second event of the date is never looked at";
}

TEST_F(ComparaisonBasesDemo, CompetencePillarElementsNeverFindAPartner) {
  const TRef<IComparateurTable> c = Comparateurs->De<sh::TXiElementPilierDeCompetence>();
  for (const Cardinal n : Src.XiElementPilierDeCompetence()->NumerosArticles()) EXPECT_EQ(Partenaire(c, n), 0u);
  Cardinal d = 0;
  EXPECT_FALSE(c->RechercheDepuisNumero(0, d, true)) << "not even a null reference";
}

TEST_F(ComparaisonBasesDemo, AGuardianWhoseFirstAddressLineDiffersIsNotFound) {
  const Cardinal n = ResponsableComplet();
  const TRef<IComparateurTable> c = Comparateurs->De<sh::TXiResponsable>();
  const Cardinal d = Partenaire(c, n);
  ASSERT_NE(d, 0u);
  TAlteration<sh::TXiCoordonnees> adresse(*Dest.XiCoordonnees(), Dest.XiResponsable()->Get(d).NumeroCoordonnees,
                                          [](sh::TypeCoordonnees& c) { c.Adresse1 = u"3 rue Ailleurs"; });
  EXPECT_EQ(Partenaire(c, n), 0u);
  TRef<IErreur> e;
  c->CreerErreurArticleNonTrouve(n, e);
  ASSERT_TRUE(e);
  const sh::TypeResponsable r = Src.XiResponsable()->Get(n);
  EXPECT_EQ(e->GetMessage(), u"Un article de la base 1 n'a pas été trouvé dans la base 2 :\r\n   Article.Ident = " +
                                 platform::U16(std::to_string(r.Ident)) + u"\r\n   Article.Nom = " + r.Nom +
                                 u"\r\n   Article.Prenoms = " + r.Prenoms + u"\r\n   Article.Adresse1 = " +
                                 Src.XiCoordonnees()->Get(r.NumeroCoordonnees).Adresse1 + u"\r\n");
}

TEST_F(ComparaisonBasesDemo, AGuardianWhoseMailPermissionAloneDiffersGivesOneDifference) {
  const Cardinal n = ResponsableComplet();
  const TRef<IComparateurTable> c = Comparateurs->De<sh::TXiResponsable>();
  const Cardinal d = Partenaire(c, n);
  ASSERT_NE(d, 0u);
  TAlteration<sh::TXiCoordonnees> mail(*Dest.XiCoordonnees(), Dest.XiResponsable()->Get(d).NumeroCoordonnees,
                                       [](sh::TypeCoordonnees& c) { c.EMailAutorise = !c.EMailAutorise; });
  TRef<IErreur> e;
  c->Comparer(n, d, e);
  ASSERT_TRUE(e);
  const sh::TypeResponsable r = Src.XiResponsable()->Get(n);
  const String ident = platform::U16(std::to_string(r.Ident));
  EXPECT_EQ(e->GetMessage(), u"Différence repérée sur l'article d'Ident = " + ident + u" avec l'article d'ident = " +
                                 ident + u" (" + r.Nom + u" " + r.Prenoms + u")");
  ASSERT_EQ(e->NombreFils(), 1) << platform::U8(Arbre(e));
  EXPECT_EQ(e->Fils()[0]->GetMessage(), u"Les EMailAutorise des responsables sont différents");
}

TEST_F(ComparaisonBasesDemo, AGuardiansPasswordIsNeverWrittenIntoAMessage) {
  const Cardinal n = ResponsableComplet();
  const TRef<IComparateurTable> c = Comparateurs->De<sh::TXiResponsable>();
  const Cardinal d = Partenaire(c, n);
  ASSERT_NE(d, 0u);
  const Cardinal auth = Dest.XiResponsable()->Get(d).NumeroAuthentifiant;
  const String ancien = core::MotDePasseCrypteVersChaine(Src.XiAuthentifiant()->Get(
      Src.XiResponsable()->Get(n).NumeroAuthentifiant).MotDePasse);
  ASSERT_FALSE(ancien.empty());
  {
    // The same password in another case is the same password.
    TAlteration<sh::TXiAuthentifiant> casse(*Dest.XiAuthentifiant(), auth, [&](sh::TypeAuthentifiant& a) {
      a.MotDePasse = core::ChaineVersMotDePasseCrypteExact(platform::EnMinuscules(ancien));
    });
    TRef<IErreur> e;
    c->Comparer(n, d, e);
    EXPECT_FALSE(e) << platform::U8(Arbre(e));
  }
  TAlteration<sh::TXiAuthentifiant> mdp(*Dest.XiAuthentifiant(), auth, [](sh::TypeAuthentifiant& a) {
    a.MotDePasse = core::ChaineVersMotDePasseCrypte(u"Zorglub42");
  });
  TRef<IErreur> e;
  c->Comparer(n, d, e);
  ASSERT_TRUE(e);
  ASSERT_EQ(e->NombreFils(), 1) << platform::U8(Arbre(e));
  EXPECT_EQ(e->Fils()[0]->GetMessage(), u"Article1.MotDePasse = **** et Article2.MotDePasse = ****");
  const String texte = Arbre(e);
  EXPECT_EQ(texte.find(ancien), String::npos);
  EXPECT_EQ(platform::EnMajuscules(texte).find(u"ZORGLUB42"), String::npos);
}

}  // namespace tests::comparaison::comparaison_bases_demo_test

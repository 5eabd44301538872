// The period, annual and ready-made appraisal services: the rank whose
// text is a trend, the rows each creation requires, the student deletion
// and the level change of a class reaching them, and one call of each over
// the remote-invocation loopback.
#include "services/product/ImplServiceVlq_Appreciation.h"

#include <gmock/gmock.h>

#include <functional>
#include <vector>

#include "core/EssaiResultat_test.h"
#include "model/assessment/TableVlq_Appreciation.h"
#include "model/assessment/TableVlq_AppreciationAnnuelle.h"
#include "model/assessment/TableVlq_AppreciationGenerique.h"
#include "model/assessment/TableVlq_FamilleGenerique.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_Professeur.h"
#include "serverlink/InvocationService.h"
#include "services/product/ImplServiceVlq_AppreciationAnnuelle.h"
#include "services/product/ImplServiceVlq_AppreciationGenerique.h"
#include "services/product/ImplServiceVlq_ClasseEssai_test.h"
#include "services/shared/Bouclage_test.h"

namespace services::product::essai::impl_service_vlq_appreciation_test {
namespace {

using model::shared::TypeEvolution;

void PersisterAppreciations(TCoteVlq& C) {
  C.Persister(C.Base->XiAppreciation(), u"Appreciation");
  C.Persister(C.Base->XiAppreciationAnnuelle(), u"AppreciationAnnuelle");
  C.Persister(C.Base->XiAppreciationGenerique(), u"AppreciationGenerique");
}

class Appreciations : public TEssaiClasses {
 protected:
  Appreciations() {
    PersisterAppreciations(C);
    C.Creer<TServiceAppreciation>();
    C.Creer<TServiceAppreciationAnnuelle>();
    C.Creer<TServiceAppreciationGenerique>();
    Periode = mc::Acceder<mc::IServiceAppreciation>(C.Liste);
    Annuelle = mc::Acceder<mc::IServiceAppreciationAnnuelle>(C.Liste);
    Generique = mc::Acceder<mc::IServiceAppreciationGenerique>(C.Liste);
    classe = Classe(u"4A");
    eleve = Eleve(u"DUPONT");
    niveau = NouveauNiveau(u"4EME");
  }
  Cardinal Annuelle1(Cardinal AEleve, Cardinal ANiveau, const String& ALibelle = u"Sérieux") {
    Cardinal n = 0;
    EXPECT_TRUE(core::essai::SansErreur(Annuelle->Creer(AEleve, 0, ANiveau, 0, ALibelle, n)));
    return n;
  }
  TRef<mc::IServiceAppreciation> Periode;
  TRef<mc::IServiceAppreciationAnnuelle> Annuelle;
  TRef<mc::IServiceAppreciationGenerique> Generique;
  Cardinal classe = 0, eleve = 0, niveau = 0;
};

TEST_F(Appreciations, AtRank8TheTextGivesTheTrendAndIsNotStored) {
  struct Cas {
    Cardinal Rang;
    const char16_t* Texte;
    TypeEvolution Evolution;
    const char16_t* Intitule;
  };
  const Cas cas[] = {{8, u"+", TypeEvolution::Hausse, u""},  {8, u"=", TypeEvolution::sTable, u""},
                     {8, u"-", TypeEvolution::Baisse, u""},  {8, u"++", TypeEvolution::Vide, u""},
                     {8, u" +", TypeEvolution::Vide, u""},   {8, u"", TypeEvolution::Vide, u""},
                     {8, u"Hausse", TypeEvolution::Vide, u""}, {1, u"+", TypeEvolution::Vide, u"+"},
                     {7, u"Bon trimestre", TypeEvolution::Vide, u"Bon trimestre"}};
  for (const Cas& c : cas) {
    Cardinal n = 0;
    ASSERT_TRUE(core::essai::SansErreur(Periode->Creer(eleve, classe, 0, c.Rang, 2, c.Texte, n)));
    const as::TypeAppreciation a = C.Base->XiAppreciation()->Get(n);
    EXPECT_EQ(a.Evolution, c.Evolution) << std::u16string(c.Texte).size() << " rank " << c.Rang;
    EXPECT_EQ(a.Intitule, c.Intitule);
    EXPECT_EQ(a.Rang, c.Rang);
    EXPECT_EQ(a.NumeroEleve, eleve);
    EXPECT_EQ(a.NumeroClasse, classe);
    EXPECT_EQ(a.NumeroPeriodeNotation, 2u);
    // One row per place: the next case takes it again.
    ASSERT_TRUE(core::essai::SansErreur(Periode->Supprimer(n)));
  }
}

TEST_F(Appreciations, ACreationNeedsItsRequiredRowsAndTheSettersChangeOneField) {
  Cardinal n = 0;
  for (const auto& creer : std::vector<std::function<TRef<core::IResultat>()>>{
           [&] { return Periode->Creer(eleve, 0, 0, 1, 1, u"x", n); },
           [&] { return Periode->Creer(eleve + 100, classe, 0, 1, 1, u"x", n); },
           [&] { return Periode->Creer(eleve, classe, 999, 1, 1, u"x", n); },
           [&] { return Annuelle->Creer(0, 0, niveau, 0, u"x", n); },
           [&] { return Annuelle->Creer(eleve, 0, 0, 0, u"x", n); },
           [&] { return Annuelle->Creer(eleve, 999, niveau, 0, u"x", n); },
           [&] { return Generique->Creer(0, u"x", 0, n); }})
    EXPECT_NE(Message([&] { core::IgnorerResultat(creer(), u"it raises"); }), "no exception");
  EXPECT_EQ(C.Base->XiAppreciation()->NombreArticles() + C.Base->XiAppreciationAnnuelle()->NombreArticles() +
                C.Base->XiAppreciationGenerique()->NombreArticles(),
            0u);

  // The class's own appraisal (no student), overall (no service).
  ASSERT_TRUE(core::essai::SansErreur(Periode->Creer(0, classe, 0, 2, 0, u"Classe agréable", n)));
  ASSERT_TRUE(core::essai::SansErreur(Periode->ModifierIntitule(n, u"Classe dynamique")));
  ASSERT_TRUE(core::essai::SansErreur(Periode->ModifierEvolution(n, static_cast<mc::TypeEvolution>(TypeEvolution::Baisse))));
  const as::TypeAppreciation a = C.Base->XiAppreciation()->Get(n);
  EXPECT_EQ(a.Intitule, u"Classe dynamique");
  EXPECT_EQ(a.Evolution, TypeEvolution::Baisse);
  EXPECT_EQ(a.Rang, 2u);

  const Cardinal annuelle = Annuelle1(eleve, niveau);
  ASSERT_TRUE(core::essai::SansErreur(Annuelle->ModifierLibelle(annuelle, u"Très sérieux")));
  EXPECT_EQ(C.Base->XiAppreciationAnnuelle()->Get(annuelle).Libelle, u"Très sérieux");
  as::TypeAppreciationAnnuelle x = C.Base->XiAppreciationAnnuelle()->Get(annuelle);
  x.Prioritaire = true;
  x.Ident = 12345;
  ASSERT_TRUE(core::essai::SansErreur(Annuelle->Modifier(annuelle, shared::ContratDe<mc::TypeAppreciationAnnuelle>(x))));
  EXPECT_TRUE(C.Base->XiAppreciationAnnuelle()->Get(annuelle).Prioritaire);
  EXPECT_NE(C.Base->XiAppreciationAnnuelle()->Get(annuelle).Ident, 12345u) << "the stored ident stays";
  ASSERT_TRUE(core::essai::SansErreur(Annuelle->Supprimer(annuelle)));
  EXPECT_NE(Message([&] { core::IgnorerResultat(Annuelle->Supprimer(annuelle), u"it raises"); }), "no exception");
}

TEST_F(Appreciations, AReadyMadeTextIsCommonOrATeachersAndGoesWhateverItIs) {
  const Cardinal famille = Ligne(C.Base->XiFamilleGenerique(), [](as::TypeFamilleGenerique& f) { f.Libelle = u"Travail"; });
  const Cardinal prof = Ligne(C.Base->XiProfesseur(), [](model::shared::TypeProfesseur& p) { p.Nom = u"MARTIN"; });
  Cardinal commun = 0, propre = 0;
  ASSERT_TRUE(core::essai::SansErreur(Generique->Creer(famille, u"Bon travail", 0, commun)));
  ASSERT_TRUE(core::essai::SansErreur(Generique->Creer(famille, u"Bon travail", prof, propre)));
  EXPECT_NE(Message([&] { core::IgnorerResultat(Generique->Creer(famille, u"x", prof + 100, commun), u"it raises"); }),
            "no exception");
  ASSERT_TRUE(core::essai::SansErreur(Generique->ModifierLibelle(propre, u"Excellent travail")));
  EXPECT_EQ(C.Base->XiAppreciationGenerique()->Get(propre).Libelle, u"Excellent travail");
  EXPECT_EQ(C.Base->XiAppreciationGenerique()->Get(propre).NumeroProfesseur, prof);
  const TRef<core::IResultat> r = Generique->SupprimerTableau({commun, propre + 100, propre}, OOT::OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->GetEstUneErreur());
  EXPECT_EQ(C.Base->XiAppreciationGenerique()->NombreArticles(), 0u);
}

TEST_F(Appreciations, AStudentsDeletionTakesHisAppraisalsThroughTheirServices) {
  const Cardinal autre = Eleve(u"MARTIN");
  Cardinal sienne = 0, classeEntiere = 0, autrui = 0;
  ASSERT_TRUE(core::essai::SansErreur(Periode->Creer(eleve, classe, 0, 1, 1, u"Bien", sienne)));
  ASSERT_TRUE(core::essai::SansErreur(Periode->Creer(0, classe, 0, 1, 1, u"Classe", classeEntiere)));
  ASSERT_TRUE(core::essai::SansErreur(Periode->Creer(autre, classe, 0, 1, 1, u"Assez bien", autrui)));
  const Cardinal annuelle = Annuelle1(eleve, niveau), annuelleAutre = Annuelle1(autre, niveau);
  ASSERT_TRUE(core::essai::SansErreur(TEssaiEleves::S->Supprimer(eleve)));
  EXPECT_FALSE(C.Base->XiEleve()->Existe(eleve));
  EXPECT_FALSE(C.Base->XiAppreciation()->Existe(sienne));
  EXPECT_FALSE(C.Base->XiAppreciationAnnuelle()->Existe(annuelle));
  EXPECT_TRUE(C.Base->XiAppreciation()->Existe(classeEntiere));
  EXPECT_TRUE(C.Base->XiAppreciation()->Existe(autrui));
  EXPECT_TRUE(C.Base->XiAppreciationAnnuelle()->Existe(annuelleAutre));
}

TEST_F(Appreciations, AClassChangingLevelMovesItsStudentsAnnualAppraisalsAtTheOldLevel) {
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierNiveau(classe, niveau)));
  const Cardinal nouveau = NouveauNiveau(u"3EME"), autreNiveau = NouveauNiveau(u"5EME");
  const Cardinal dehors = Eleve(u"DEHORS");
  Membre(classe, eleve, kRentree, kRentree + 300);
  const Cardinal suit = Annuelle1(eleve, niveau), reste = Annuelle1(eleve, autreNiveau, u"Autre année"),
                 pasDeLaClasse = Annuelle1(dehors, niveau);
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierNiveau(classe, nouveau)));
  auto& t = *C.Base->XiAppreciationAnnuelle();
  EXPECT_EQ(t.Get(suit).NumeroNiveau, nouveau);
  EXPECT_EQ(t.Get(reste).NumeroNiveau, autreNiveau);
  EXPECT_EQ(t.Get(pasDeLaClasse).NumeroNiveau, niveau);
  // To no level: nothing moves.
  ASSERT_TRUE(core::essai::SansErreur(S->ModifierNiveau(classe, 0)));
  EXPECT_EQ(t.Get(suit).NumeroNiveau, nouveau);
}

// A web server's list loaded from a database server's over the in-process loopback.
TEST(AppreciationsADistance, OneCallOfEachServiceChangesTheServerRowsOfTheSameIdents) {
  serverlink::DeclarerClassesProxies();
  serverlink::DeclarerOrdresLien();
  TCoteVlq client, serveur;
  for (TCoteVlq* c : {&client, &serveur}) {
    PersisterTablesEleve(*c);
    PersisterTablesClasse(*c);
    PersisterAppreciations(*c);
    c->Persister(c->Base->XiService(), u"Service");
    c->Persister(c->Base->XiNiveau(), u"Niveau");
    c->Persister(c->Base->XiProfesseur(), u"Professeur");
  }
  serveur.Creer<TServiceAppreciation>();
  serveur.Creer<TServiceAppreciationAnnuelle>();
  serveur.Creer<TServiceAppreciationGenerique>();
  services::essai::TBouclage boucle;
  boucle.Relier(serveur, client);
  for (auto& l : boucle.Journal) ADD_FAILURE() << l;
  // The server holds a row more before each: the numbers differ, the idents agree.
  Ligne(serveur.Base->XiClasse(), [](as::TypeClasse& c) { c.Nom = u"Autre"; });
  Cardinal classe[2]{}, appreciation[2]{}, annuelle[2]{}, generique[2]{};
  for (int i = 0; i < 2; ++i) {
    TCoteVlq& c = i == 0 ? client : serveur;
    classe[i] = Ligne(c.Base->XiClasse(), [](as::TypeClasse& k) {
      k.Ident = 60;
      k.Nom = u"4A";
    });
    const Cardinal e = Ligne(c.Base->XiEleve(), [](as::TypeEleve& x) {
      x.Ident = 61;
      x.Nom = u"DUPONT";
    });
    const Cardinal n = Ligne(c.Base->XiNiveau(), [](model::shared::TypeNiveau& x) { x.Ident = 62; });
    const Cardinal f = Ligne(c.Base->XiFamilleGenerique(), [](as::TypeFamilleGenerique& x) {
      x.Ident = 63;
      x.Libelle = u"Travail";
    });
    appreciation[i] = Ligne(c.Base->XiAppreciation(), [&](as::TypeAppreciation& a) {
      a.Ident = 64;
      a.NumeroClasse = classe[i];
      a.NumeroEleve = e;
      a.Rang = 8;
    });
    annuelle[i] = Ligne(c.Base->XiAppreciationAnnuelle(), [&](as::TypeAppreciationAnnuelle& a) {
      a.Ident = 65;
      a.NumeroEleve = e;
      a.NumeroNiveau = n;
    });
    generique[i] = Ligne(c.Base->XiAppreciationGenerique(), [&](as::TypeAppreciationGenerique& a) {
      a.Ident = 66;
      a.NumeroFamilleGenerique = f;
      a.Libelle = u"Bien";
    });
  }
  ASSERT_NE(classe[0], classe[1]);
  auto periode = mc::Acceder<mc::IServiceAppreciation>(client.Liste);
  ASSERT_EQ(dynamic_cast<TServiceAppreciation*>(periode.Get()), nullptr);  // the remote stub
  EXPECT_TRUE(core::essai::SansErreur(
      periode->ModifierEvolution(appreciation[0], static_cast<mc::TypeEvolution>(TypeEvolution::Hausse))));
  EXPECT_TRUE(core::essai::SansErreur(
      mc::Acceder<mc::IServiceAppreciationAnnuelle>(client.Liste)->ModifierLibelle(annuelle[0], u"Sérieux")));
  EXPECT_TRUE(core::essai::SansErreur(
      mc::Acceder<mc::IServiceAppreciationGenerique>(client.Liste)->ModifierLibelle(generique[0], u"Très bien")));
  EXPECT_EQ(serveur.Base->XiAppreciation()->Get(appreciation[1]).Evolution, TypeEvolution::Hausse);
  EXPECT_EQ(serveur.Base->XiAppreciationAnnuelle()->Get(annuelle[1]).Libelle, u"Sérieux");
  EXPECT_EQ(serveur.Base->XiAppreciationGenerique()->Get(generique[1]).Libelle, u"Très bien");
  // The server's rows of the client's numbers are others, untouched.
  EXPECT_EQ(serveur.Base->XiClasse()->Get(classe[0]).Nom.VersChaine(), u"Autre");
}

}  // namespace
}  // namespace services::product::essai::impl_service_vlq_appreciation_test

#include "model/assessment/TableVlq_Service.h"

#include <gtest/gtest.h>

#include "model/assessment/EssaiServices_test.h"

namespace model::assessment::table_vlq_service_test {
namespace {

using essai::Creer;
using essai::CreerAvecDefauts;
using essai::Message;
using G = TypeGenreService;

class Services : public ::testing::Test, protected essai::TLignesDeBase {
 protected:
  void SetUp() override {
    RemplirLignesDeBase(base);
    if (HasFatalFailure()) return;
    TypeSousMatiere sm;
    sm.NumeroMatiereMere = matiere[0];
    sm.Libelle = u"Algebre";
    sousMatiere = Creer(*base.SousMatieres, sm);
    ASSERT_NE(sousMatiere, 0u);
  }
  // A service whose parent is APere (0: itself).
  Cardinal Service(G AGenre, Cardinal AMatiere, Cardinal AClasse, Cardinal AGroupe, Cardinal AProf,
                   Cardinal APere = 0, bool ACoEnseignement = false) {
    return essai::CreerService(*base.Services, AGenre, AMatiere, AClasse, AGroupe, AProf, APere, ACoEnseignement);
  }
  const TypeService& Ligne(Cardinal ANumero) { return *base.Services->Lire(ANumero); }

  essai::TBaseServices base;
  Cardinal sousMatiere = 0;
};

TEST(TypeService, TheGenreCrossesAsAFlag) {
  TypeService s;
  s.SetEstService(true);
  EXPECT_EQ(s.GenreService, G::GS_Matiere);
  EXPECT_TRUE(s.GetEstService());
  s.SetEstService(false);
  EXPECT_EQ(s.GenreService, G::GS_SousMatiere);
  EXPECT_FALSE(s.GetEstService());
}

TEST_F(Services, DefaultsComeFromTheDefaultServiceOptionsButTheResponsibleTeacherIsAlwaysShown) {
  for (bool option : {true, false}) {
    SCOPED_TRACE(option);
    model::params::TypeParametresServiceParDefaut p;
    for (bool* b : {&p.AvecSousServices, &p.AvecMoyennesSousServices, &p.AvecMoyenneMatiere,
                    &p.AppreciationParSousService, &p.ProfResponsable, &p.AfficherProfServiceSansSousServices,
                    &p.AfficherProfServiceMonoEnseignant, &p.ToutProfSurLigneResponsable, &p.ProfSousMatiere,
                    &p.MatiereSousService, &p.MatiereProfSurMemeLigne})
      *b = option;
    base.Configuration.SetParametresServiceParDefaut(p);
    TypeService s;
    s.Facultatif = true;
    s.NumeroSurMatiere = 9;
    base.Services->InitialiserArticle(s);
    EXPECT_TRUE(s.AfficherProfResponsable);
    EXPECT_FALSE(s.AfficherSurMatiere);
    EXPECT_FALSE(s.AfficherMoyenneRegroupement);
    EXPECT_FALSE(s.Facultatif);
    EXPECT_FALSE(s.EstPersonnalise);
    EXPECT_FALSE(s.EstEnCoEnseignement);
    EXPECT_EQ(s.OrdreDansReleve, 4294967295u);
    EXPECT_TRUE(s.Visible);
    EXPECT_TRUE(s.VisibleDansReleve);
    EXPECT_EQ(s.GenreService, G::GS_Matiere);
    EXPECT_EQ(s.NumeroSurMatiere, 0u);
    for (bool v : {s.AfficherSousMatiere, s.AfficherMoyenneSousMatiere, s.AvecMoyenneMatiere,
                   s.AppreciationParSousService, s.AfficherToutProfSurLigneResponsable, s.AfficherProfSousMatiere,
                   s.AfficherMatiereSousService, s.AfficherMatiereProfSurMemeLigne})
      EXPECT_EQ(v, option);
  }
}

TEST_F(Services, WholeClassServiceIsItsOwnParentAndNotAChild) {
  const Cardinal s = Service(G::GS_Matiere, matiere[0], classe[0], 0, prof[0]);
  ASSERT_NE(s, 0u);
  EXPECT_EQ(base.Services->GetNumeroPere(s), s);
  EXPECT_FALSE(base.Services->EstUnServiceFils(s));
  EXPECT_TRUE(base.Services->EstUnServiceFils(999));
  EXPECT_FALSE(base.Services->EstUnServiceFils(0));
  EXPECT_TRUE(base.Services->NumerosServicesPartiesDuServiceNumero(s).empty());
  // A sub-subject service under it is of another genre: never one of its parts.
  const Cardinal ss = Service(G::GS_SousMatiere, sousMatiere, classe[0], 0, prof[0], s);
  ASSERT_NE(ss, 0u);
  EXPECT_TRUE(base.Services->EstUnServiceFils(ss));
  EXPECT_TRUE(base.Services->NumerosServicesPartiesDuServiceNumero(s).empty());
  EXPECT_EQ(base.Services->GetNumeroMatiereMere(ss), matiere[0]);
}

TEST_F(Services, PartsAndClassListings) {
  const Cardinal entiere = Service(G::GS_Matiere, matiere[0], classe[0], 0, prof[0]);
  const Cardinal g2 = Service(G::GS_Matiere, matiere[1], 0, groupe[1], prof[0]);
  const Cardinal g1 = Service(G::GS_Matiere, matiere[0], 0, groupe[0], prof[1]);
  const Cardinal partie2 = Service(G::GS_Matiere, matiere[1], classe[0], groupe[1], prof[0], g2);
  const Cardinal partie1 = Service(G::GS_Matiere, matiere[0], classe[0], groupe[0], prof[1], g1);
  const Cardinal partie1b = Service(G::GS_Matiere, matiere[0], classe[1], groupe[0], prof[1], g1);
  const Cardinal sousEntiere = Service(G::GS_SousMatiere, sousMatiere, classe[0], 0, prof[0], entiere);
  for (Cardinal n : {entiere, g1, g2, partie1, partie1b, partie2, sousEntiere}) ASSERT_NE(n, 0u);

  struct Cas {
    Cardinal numero;
    bool partie, groupeEntier, classeEntiere;
  };
  for (const Cas& c : {Cas{entiere, false, false, true}, Cas{g1, false, true, false}, Cas{partie1, true, false, false},
                       Cas{999, false, false, false}}) {
    SCOPED_TRACE(c.numero);
    EXPECT_EQ(base.Services->EstServicePartie(c.numero), c.partie);
    EXPECT_EQ(base.Services->EstEnGroupeEntier(c.numero), c.groupeEntier);
    EXPECT_EQ(base.Services->EstEnClasseEntiere(c.numero), c.classeEntiere);
  }

  EXPECT_EQ(base.Services->NumerosArticlesDeClasseNumero(classe[0], false), (TCardinalDynArray{entiere, sousEntiere}));
  EXPECT_EQ(base.Services->NumerosArticlesDeClasseNumero(classe[0], true),
            (TCardinalDynArray{entiere, sousEntiere, partie1, partie2}));
  EXPECT_EQ(base.Services->NumerosArticlesDeGroupeNumero(groupe[0], false), (TCardinalDynArray{g1}));
  EXPECT_EQ(base.Services->NumerosArticlesDeGroupeNumero(groupe[0], true), (TCardinalDynArray{g1, partie1, partie1b}));
  EXPECT_EQ(base.Services->NumerosArticlesDeGroupeNumeroEtClasseNumero(groupe[0], classe[1], false),
            (TCardinalDynArray{partie1b}));

  EXPECT_EQ(base.Services->NumerosServicesPartiesDuServiceNumero(g1), (TCardinalDynArray{partie1, partie1b}));
  EXPECT_EQ(base.Services->NumeroServiceGroupeDeServicePartie(partie1), g1);
  // Not a part: 0 even though a group service of the same subject and teacher exists.
  const Cardinal autreClasse = Service(G::GS_Matiere, matiere[0], classe[1], 0, prof[1]);
  ASSERT_NE(autreClasse, 0u);
  EXPECT_EQ(base.Services->NumeroServiceGroupeDeServicePartie(autreClasse), 0u);
  EXPECT_EQ(base.Services->NumeroServiceGroupeDeServicePartie(g1), 0u);
  EXPECT_EQ(base.Services->GetNumeroServicePartie(g1, classe[1]), partie1b);
  EXPECT_EQ(base.Services->GetNumeroServicePartie(g1, 999), 0u);
  EXPECT_EQ(base.Services->GetNumeroServicePartie(999, classe[1]), 0u);
}

TEST_F(Services, SubSubjectServicesFollowTheirParentAndAreFoundByTheirFiveValues) {
  const Cardinal pere = Service(G::GS_Matiere, matiere[0], classe[0], 0, prof[0], 0, true);
  const Cardinal ss = Service(G::GS_SousMatiere, sousMatiere, classe[0], 0, prof[0], pere, false);
  ASSERT_NE(ss, 0u);
  EXPECT_TRUE(base.Services->EstEnCoEnseignement(ss));
  TypeService m = Ligne(pere);
  m.EstEnCoEnseignement = false;
  base.Services->ModifierCS(pere, m);
  m = Ligne(ss);
  m.EstEnCoEnseignement = true;
  base.Services->ModifierCS(ss, m);
  EXPECT_FALSE(base.Services->EstEnCoEnseignement(ss));
  EXPECT_TRUE(base.Services->EstEnCoEnseignement(pere) == false);
  EXPECT_FALSE(base.Services->EstEnCoEnseignement(999));

  for (Cardinal pereDonne : {Cardinal{0}, pere, ss, Cardinal{999}}) {
    SCOPED_TRACE(pereDonne);
    Cardinal trouve = 77;
    EXPECT_TRUE(base.Services->TrouverNumeroSousService(pereDonne, sousMatiere, classe[0], 0, prof[0], trouve));
    EXPECT_EQ(trouve, ss);
    EXPECT_FALSE(base.Services->TrouverNumeroSousService(pereDonne, sousMatiere, classe[1], 0, prof[0], trouve));
    EXPECT_EQ(trouve, 0u);
  }
  EXPECT_EQ(base.Services->NumerosArticlesDeSousMatiereNumero(sousMatiere), (TCardinalDynArray{ss}));
  EXPECT_EQ(base.Services->NumerosArticlesDeMatiereNumero(matiere[0]), (TCardinalDynArray{pere}));
}

TEST_F(Services, AttachedServicesAreSubjectServicesOnly) {
  const Cardinal cible = Service(G::GS_Matiere, matiere[0], classe[0], 0, prof[0]);
  const Cardinal ss = Service(G::GS_SousMatiere, sousMatiere, classe[0], 0, prof[0], cible);
  auto Rattacher = [&](Cardinal n) {
    TypeService r = Ligne(n);
    r.IdentServiceRattachement = Ligne(cible).Ident;
    base.Services->ModifierCS(n, r);
  };
  const Cardinal b = Service(G::GS_Matiere, matiere[1], classe[1], 0, prof[1]);
  const Cardinal a = Service(G::GS_Matiere, matiere[1], classe[0], 0, prof[1]);
  Rattacher(b);
  Rattacher(a);
  Rattacher(ss);
  EXPECT_EQ(base.Services->NumerosServicesRattachesAuServiceNumero(cible), (TCardinalDynArray{b, a}));
  EXPECT_EQ(base.Services->GetNumeroServiceRattachement(a), cible);
  EXPECT_TRUE(base.Services->NumerosServicesRattachesAuServiceNumero(999).empty());
  EXPECT_TRUE(base.Services->NumerosServicesRattachesAuServiceNumero(0).empty());
}

TEST_F(Services, MissingParentRaisesOnlyThroughGetArticlePere) {
  const Cardinal pere = Service(G::GS_Matiere, matiere[0], classe[0], 0, prof[0]);
  TypeService copie;
  EXPECT_TRUE(base.Services->TryGetArticlePere(pere, copie));
  EXPECT_EQ(copie.Ident, Ligne(pere).Ident);
  EXPECT_FALSE(base.Services->TryGetArticlePere(999, copie));
  EXPECT_EQ(Message([&] { base.Services->GetArticlePere(999); }), u"TXiService Article inexistant");
}

TEST_F(Services, WritesAreCheckedAgainstTheTableOfTheGenre) {
  // A subject number on a sub-subject service names no sub-subject.
  EXPECT_EQ(Message([&] { Service(G::GS_SousMatiere, matiere[1], classe[0], 0, prof[0]); }),
            u"Erreur de référencement : TXiService : NumeroMatiere -> Table du genre GenreService");
  EXPECT_EQ(Message([&] { Service(G::GS_Matiere, 999, classe[0], 0, prof[0]); }),
            u"Erreur de référencement : TXiService : NumeroMatiere -> Table du genre GenreService");
  EXPECT_EQ(base.Services->NombreArticles(), 0u);

  const Cardinal s = Service(G::GS_Matiere, matiere[0], classe[0], 0, prof[0]);
  ASSERT_NE(s, 0u);
  EXPECT_EQ(Service(G::GS_Matiere, matiere[0], classe[0], 0, prof[0]), 0u);
  EXPECT_EQ(base.Services->NombreArticles(), 1u);
  EXPECT_EQ(base.Services->NumeroArticleDeGenreServiceMatiereClasseGroupeEtProfesseur(G::GS_Matiere, matiere[0],
                                                                                      classe[0], 0, prof[0]),
            s);
}

TEST_F(Services, AWholeClassServiceIsDeletableOnceNothingElseNamesIt) {
  const Cardinal pere = Service(G::GS_Matiere, matiere[0], classe[0], 0, prof[0]);
  const Cardinal ss = Service(G::GS_SousMatiere, sousMatiere, classe[0], 0, prof[0], pere);
  ASSERT_NE(ss, 0u);
  EXPECT_EQ(Message([&] { base.Services->DetruireCS(pere); }), u"Tentative de suppression d'un article référencé");
  EXPECT_NE(base.Services->Lire(pere), nullptr);
  base.Services->DetruireCS(ss);
  base.Services->DetruireCS(pere);
  EXPECT_EQ(base.Services->NombreArticles(), 0u);
}

}  // namespace
}  // namespace model::assessment::table_vlq_service_test

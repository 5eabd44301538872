#include "model/assessment/TableVlq_Classe.h"

#include <gtest/gtest.h>

#include "model/assessment/EssaiClasses_test.h"

namespace model::assessment::table_vlq_classe_test {
namespace {

using essai::CreerAvecDefauts;
using essai::Message;
using model::params::TypePeriodeNotationOfficielle;
using N = TypeEnumereLibelleNiveauParDefaut;

class Classes : public ::testing::Test {
 protected:
  Classes() {
    TypeMaquetteReleve m;
    m.Libelle = u"Standard";
    base.Maquettes->SetNumeroStandard(essai::Creer(*base.Maquettes, m));
  }
  Cardinal Niveau(const String& ALibelle) {
    model::shared::TypeNiveau n;
    n.Libelle = ALibelle;
    return essai::Creer(*base.Niveaux, n);
  }
  Cardinal Classe(const String& ANom, Cardinal ANiveau = 0) {
    return CreerAvecDefauts(classes, [&](TypeClasse& c) {
      c.Nom = ANom;
      c.NumeroNiveau = ANiveau;
    });
  }

  essai::TBaseClassesEleves base;
  TXiClasse& classes = *base.Classes;
};

TEST_F(Classes, NewClassesTakeTheDefaultsAndNeedATemplate) {
  base.Notation.SetNotationParDefaut(TypeGenreNotation::Semestrielle);
  TypeClasse c;
  c.NumeroNiveau = 4;
  classes.InitialiserArticle(c);
  EXPECT_TRUE(c.Visible && c.EstExtrait && c.PublierBrevet && c.PublierCompetence);
  EXPECT_FALSE(c.EstExtraitPostBac);
  EXPECT_EQ(c.NumeroNiveau, 0u);
  EXPECT_EQ(c.GenreNotation, TypeGenreNotation::Semestrielle);
  EXPECT_EQ(c.NumeroMaquetteReleve, base.Maquettes->NumeroStandard());
  EXPECT_NE(c.NumeroMaquetteReleve, 0u);

  c.Nom = u"6A";
  c.NumeroMaquetteReleve = 0;
  c.Ident = classes.GetIdentValide();
  EXPECT_EQ(Message([&] { classes.CreerCS(c); }),
            u"Erreur de r\u00E9f\u00E9rencement : TXiClasse : NumeroMaquetteReleve -> TXiMaquetteReleve");
  EXPECT_EQ(classes.NombreArticles(), 0u);
}

TEST_F(Classes, TheArraysKeepTheirDeclaredIndexRanges) {
  const core::TDescriptionType& d = core::DescriptionDe<TypeClasse>();
  struct Cas {
    const char16_t* Champ;
    Integer Nombre;
    core::Int64 Max;
  };
  for (const Cas& c : {Cas{u"DatesConseil", 3, 3}, Cas{u"DatesSaisieOrientations", 6, 6},
                       Cas{u"PublierSaisieOrientations", 3, 3}}) {
    const core::TDescriptionType* t = d.Champ(c.Champ)->Type;
    ASSERT_NE(t, nullptr) << std::u16string(c.Champ).size();
    EXPECT_EQ(t->Genre, core::TTypeKind::tkArray);
    EXPECT_EQ(t->NombreElements, c.Nombre);
    EXPECT_EQ(t->Min, 1);
    EXPECT_EQ(t->Max, c.Max);
  }
  TypeClasse c;
  c.DatesConseil[1] = 10;
  c.DatesConseil[3] = 30;
  EXPECT_EQ(c.DatesConseil.Elements[0], 10);
  EXPECT_EQ(c.DatesConseil.Elements[2], 30);
}

TEST_F(Classes, NamesAreUniqueIgnoringCaseAndTheFlagIgnoresAccents) {
  const Cardinal b = Classe(u"6\u00E8me B");
  ASSERT_NE(b, 0u);
  EXPECT_EQ(Classe(u"6\u00C8ME B"), 0u);
  EXPECT_EQ(classes.NumeroArticleDeNom(u"6\u00C8me b"), b);
  EXPECT_EQ(classes.TrouverNumeroDeNom(u"6EME B", false), 0u);
  EXPECT_EQ(classes.TrouverNumeroDeNom(u"6EME B", true), b);
  EXPECT_EQ(classes.TrouverNumeroDeNom(u"6EME C", true), 0u);
}

TEST_F(Classes, LevelsByDefaultLabel) {
  const Cardinal quatrieme = Niveau(u"4EME");
  const Cardinal troisieme = Niveau(u"3EME");
  const Cardinal seconde = Niveau(u"2NDE");
  const Cardinal sans = Classe(u"A");
  const Cardinal c4 = Classe(u"4A", quatrieme);
  const Cardinal c2 = Classe(u"2A", seconde);
  EXPECT_TRUE(classes.EstDeNiveau(sans, N::NiveauBidon));
  EXPECT_FALSE(classes.EstDeNiveau(c4, N::NiveauBidon));
  EXPECT_FALSE(classes.EstDeNiveau(99, N::NiveauBidon));
  EXPECT_TRUE(classes.EstDeNiveauQuatrieme(c4));
  EXPECT_FALSE(classes.EstDeNiveauTroisieme(c4));
  EXPECT_TRUE(classes.EstDeNiveauCollege(c4));
  EXPECT_FALSE(classes.EstDeNiveauLycee(c4));
  EXPECT_TRUE(classes.EstDeNiveauLycee(c2));
  EXPECT_FALSE(classes.EstDeNiveauCollege(sans));
  EXPECT_EQ(classes.NumerosArticlesDeNiveauNumero(quatrieme), TCardinalDynArray{c4});
  (void)troisieme;

  const Cardinal autre4 = Classe(u"4B", quatrieme);
  struct Cas {
    TCardinalDynArray Classes;
    Cardinal Niveau;
  };
  for (const Cas& c : {Cas{{sans, c4, autre4}, quatrieme}, Cas{{c4, sans}, 0}, Cas{{c4, c2}, 0}, Cas{{}, 0},
                       Cas{{99, c2}, seconde}})
    EXPECT_EQ(classes.NumeroNiveauDesClasses(c.Classes), c.Niveau) << c.Classes.size();
}

TEST_F(Classes, TheEmptyClassIsBuiltInAndLeftOutOfTheCounts) {
  const Cardinal vide = Classe(u"");
  const Cardinal a = CreerAvecDefauts(classes, [](TypeClasse& c) {
    c.Nom = u"A";
    c.GenreNotation = TypeGenreNotation::Annuelle;
  });
  Classe(u"B");
  EXPECT_EQ(classes.NombreDeClassesNonArticlesInitiaux(), 3);
  EXPECT_TRUE(classes.EstModifiable(vide) && classes.EstSupprimable(vide));
  classes.SetNumeroArticleVide(vide);
  EXPECT_EQ(classes.NombreDeClassesNonArticlesInitiaux(), 2);
  EXPECT_FALSE(classes.EstModifiable(vide) || classes.EstSupprimable(vide));
  EXPECT_TRUE(classes.EstModifiable(a) && classes.EstSupprimable(a));
  EXPECT_EQ(classes.NombreClasseDuGenreNotation(TypeGenreNotation::Annuelle), 1u);
  EXPECT_EQ(classes.NombreClasseDuGenreNotation(base.Notation.NotationParDefaut()), 1u) << "the empty class is not counted";
  EXPECT_EQ(classes.GetGenreNotation(a), TypeGenreNotation::Annuelle);
  EXPECT_EQ(classes.GetGenreNotation(99), TypeGenreNotation::Aucun);
  classes.Vider();
  EXPECT_EQ(classes.NumeroArticleVide(), 0u);
}

TEST_F(Classes, TheLastMarkingPeriodStartsAfterTheOfficialEnds) {
  base.Annee.SetPremiereEtDerniereDate(45173, 45475, true);
  base.Annee.SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::PremierSemestre, 45300);
  base.Annee.SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::SecondTrimestre, 45370);
  base.Annee.SetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::PremierTrimestre, 45280);
  ASSERT_NE(base.Annee.PremiereDate(), 0);
  struct Cas {
    TypeGenreNotation Genre;
    TDateTime Debut;
  };
  for (const Cas& c : {Cas{TypeGenreNotation::Semestrielle, 45301}, Cas{TypeGenreNotation::Trimestrielle, 45371},
                       Cas{TypeGenreNotation::Annuelle, base.Annee.PremiereDate()}, Cas{TypeGenreNotation::Aucun, 0},
                       Cas{TypeGenreNotation::Multiple, 0}}) {
    TypeClasse classe;
    classe.GenreNotation = c.Genre;
    EXPECT_EQ(classes.DateDebutDernierePeriodeNotation(classe), c.Debut) << static_cast<int>(c.Genre);
  }
}

TEST_F(Classes, PrincipalTeachersAndStreams) {
  const Cardinal p1 = essai::Creer(*base.Professeurs, model::shared::TypeProfesseur{});
  const Cardinal p2 = essai::Creer(*base.Professeurs, [] {
    model::shared::TypeProfesseur p;
    p.Nom = u"B";
    return p;
  }());
  const Cardinal filiere = essai::Creer(*base.Filieres, TypeFiliere{});
  const Cardinal a = CreerAvecDefauts(classes, [&](TypeClasse& c) {
    c.Nom = u"A";
    c.NumeroProfPrincipal = p1;
    c.NumeroProfPrincipal2 = p2;
    c.NumeroFiliere = filiere;
  });
  const Cardinal b = CreerAvecDefauts(classes, [&](TypeClasse& c) {
    c.Nom = u"B";
    c.NumeroProfPrincipal2 = p1;
  });
  EXPECT_EQ(classes.NumerosClassesDontProfNumeroEstPrincipal(p1), (TCardinalDynArray{a, b}));
  EXPECT_EQ(classes.NumerosClassesDontProfNumeroEstPrincipal(p2), TCardinalDynArray{a});
  EXPECT_TRUE(classes.EstProfPrincipalDeLaClasse(b, p1));
  EXPECT_FALSE(classes.EstProfPrincipalDeLaClasse(b, p2));
  EXPECT_EQ(classes.NumerosArticlesDeProfPrincipal2Numero(p1), TCardinalDynArray{b});
  EXPECT_EQ(classes.NombreDeClassesAffecteesAUneFiliere(), 1u);
  EXPECT_EQ(Message([&] { base.Professeurs->DetruireCS(p2); }),
            u"Tentative de suppression d'un article r\u00E9f\u00E9renc\u00E9");
}

}  // namespace
}  // namespace model::assessment::table_vlq_classe_test

#include "business/people/VlqMatiere.h"

#include <gtest/gtest.h>

#include "business/people/EssaiBasePeople_test.h"
#include "core/Traduction.h"
#include "model/assessment/TableVlq_RelationMatiereEleve.h"
#include "model/schoollife/TableVlq_AbsenceRessource.h"

namespace business::people::vlq_matiere_test {
namespace {

using essai::Ligne;
using model::shared::TypeMatiere;
using model::shared::TypeMEF;
using model::shared::TypeNiveau;
using L = TypeEnumereLibelleNiveauParDefaut;
using R = TypeReferencementMatiere;

class Subjects : public essai::TFixtureBase {
 protected:
  Cardinal Niveau(const String& ALibelle) {
    return Ligne(Base->XiNiveau(), [&](TypeNiveau& n) { n.Libelle = ALibelle; });
  }
  Cardinal Matiere(const String& ALibelle, const String& ACode, Cardinal AMeta = 0) {
    return Ligne(Base->XiMatiere(), [&](TypeMatiere& m) {
      m.Libelle = ALibelle;
      m.Code = ACode;
      m.NumeroMetaMatiere = AMeta;
    });
  }
  Cardinal Classe(const String& ANom, Cardinal ANiveau) {
    return Ligne(Base->XiClasse(), [&](model::assessment::TypeClasse& c) {
      c.Nom = ANom;
      c.NumeroNiveau = ANiveau;
    });
  }
  Cardinal Service(Cardinal AMatiere, Cardinal AClasse) {
    return Ligne(Base->XiService(), [&](model::assessment::TypeService& s) {
      s.GenreService = model::assessment::TypeGenreService::GS_Matiere;
      s.NumeroMatiere = AMatiere;
      s.NumeroClasse = AClasse;
    });
  }
};

TEST_F(Subjects, LevelsAreFoundIgnoringCaseButTheDefaultLevelTestsCompareExactly) {
  const Cardinal minuscule = Niveau(u"3eme");
  EXPECT_EQ(TNiveau::GetArticleNumero(u"3EME"), minuscule);
  EXPECT_EQ(TNiveau::GetArticleNumero(L::NiveauTroisieme), minuscule);
  EXPECT_FALSE(TNiveau::LeNiveauNumeroEstLeNiveauTroisieme(minuscule));
  EXPECT_EQ(TNiveau::GetNumeroNiveau(minuscule), 0u);
  EXPECT_FALSE(TNiveau::LeNiveauNumeroEstUnNiveauCollege(minuscule));

  const Cardinal troisieme = Niveau(u"3EME");
  const Cardinal quatrieme = Niveau(u"4EME");
  const Cardinal terminale = Niveau(u"TERMINALE");
  EXPECT_TRUE(TNiveau::LeNiveauNumeroEstLeNiveauTroisieme(troisieme));
  EXPECT_TRUE(TNiveau::LeNiveauNumeroEstUnNiveauCollege(quatrieme));
  EXPECT_FALSE(TNiveau::LeNiveauNumeroEstUnNiveauCollege(terminale));
  EXPECT_TRUE(TNiveau::LeNiveauNumeroEstLeNiveauTerminale(terminale));
  EXPECT_EQ(TNiveau::GetNumeroNiveau(terminale), 7u);
  EXPECT_EQ(TNiveau::StrLibelle(troisieme, true), u"3EME(4)");
  EXPECT_EQ(TNiveau::StrLibelle(troisieme, false), u"3EME");
  EXPECT_THROW(TNiveau::StrLibelle(99, false), objectdb::EExceptionArticleInexistant);
  EXPECT_FALSE(TNiveau::LeNiveauNumeroEstLeNiveauTroisieme(0));

  EXPECT_EQ(NumeroNiveauDeGenre(0), quatrieme);
  EXPECT_NE(NumeroNiveauDeGenre(1), 0u);
  EXPECT_EQ(TNiveau::StrLibelle(NumeroNiveauDeGenre(1), false).size(), 4u);
  EXPECT_EQ(NumeroNiveauDeGenre(2), 0u);
  EXPECT_FALSE(PositionnerNiveauDeLibelle(u"5EME"));
  EXPECT_TRUE(PositionnerNiveauDeLibelle(u"TERMINALE"));
  EXPECT_EQ(Base->XiNiveau()->NumArticleCourant, terminale) << "positions, by its contract";
}

TEST_F(Subjects, LevelNamesOfCodesAreTranslatedAndOtherCodesKept) {
  EXPECT_EQ(LibelleNiveauDeCode(u"X"), u"X");
  EXPECT_EQ(LibelleNiveauDeCode(u""), u"");
  // The dictionary's text, or the level's own name when it has none.
  const auto texte = [](const char16_t* ACle, const char16_t* ANom) {
    const String t = core::Traduire(ACle);
    return t.empty() ? String(ANom) : t;
  };
  EXPECT_EQ(LibelleNiveauDeCode(u"T"), texte(u"VlqNiveauTERMINALE", u"TERMINALE"));
  EXPECT_EQ(LibelleNiveauDeCode(u"3"), texte(u"VlqNiveau3EME", u"3EME"));
}

TEST_F(Subjects, SubjectsAreFoundByTrimmedLabelAndCodeIgnoringCaseAndAccents) {
  const Cardinal francais = Matiere(u"Fran\u00E7ais", u"FR");
  const Cardinal francais2 = Matiere(u"Fran\u00E7ais", u"FR2");
  EXPECT_EQ(TMatiere::GetArticleNumero(u"francais", u"fr"), francais);
  EXPECT_EQ(TMatiere::GetArticleNumero(u"FRAN\u00C7AIS", u"FR2"), francais2);
  EXPECT_FALSE(TMatiere::Existe(u"Francais", u"EN"));
  EXPECT_EQ(TMatiere::ListeArticles(u"fran\u00E7ais"), TListeCardinal{francais});
  EXPECT_TRUE(TMatiere::ListeArticles(u"Anglais").empty());
  EXPECT_EQ(TMatiere::StrLibelle(francais2), u"Fran\u00E7ais");
  EXPECT_EQ(TMatiere::NumeroMatiereDIdent(Base->XiMatiere()->Lire(francais2)->Ident), francais2);
}

TEST_F(Subjects, ReferencesDecideWhetherASubjectMayBeDeleted) {
  const Cardinal libre = Matiere(u"Latin", u"LA");
  const Cardinal enseignee = Matiere(u"Maths", u"MA");
  const Cardinal choisie = Matiere(u"Grec", u"GR");
  const Cardinal enCours = Matiere(u"Arts", u"AR");
  Service(enseignee, Classe(u"6A", 0));
  Ligne(Base->XiRelationMatiereEleve(), [&](model::assessment::TypeRelationMatiereEleve& r) {
    r.NumeroMatiere = choisie;
    r.NumeroEleve = Ligne(Base->XiEleve(), [](model::assessment::TypeEleve& e) { e.Nom = u"E"; });
    r.GenreAnnee = model::assessment::TypeGenreAnnee::IA_Precedente;
  });
  Ligne(Base->XiCours(), [&](model::assessment::TypeCours& c) { c.NumeroMatiere = enCours; });
  struct Cas {
    Cardinal Matiere;
    bool Reference, Impossible;
    R Bit;
  } cas[] = {{enseignee, true, true, R::RefMatiereParService},
             {choisie, true, true, R::RefMatiereParEleveAnneePrecedente},
             {enCours, true, true, R::RefMatiereParCours}};
  for (const Cas& c : cas) {
    EXPECT_EQ(TMatiere::ArticleReference(c.Matiere), c.Reference) << c.Matiere;
    EXPECT_EQ(TMatiere::SuppressionArticleImpossible(c.Matiere), c.Impossible) << c.Matiere;
    EXPECT_EQ(TMatiere::ArticleReference(c.Matiere, TypeReferencementsMatiere::Plein()),
              TypeReferencementsMatiere{c.Bit});
    EXPECT_TRUE(TMatiere::ArticleReference(c.Matiere, {R::RefMatiereParHistorique}).EstVide());
  }
  EXPECT_FALSE(TMatiere::ArticleReference(libre));
  EXPECT_FALSE(TMatiere::SuppressionArticleImpossible(libre));
  EXPECT_FALSE(TMatiere::ArticleReference(999));

  Base->XiMatiere()->SetNumeroArticleVide(libre);
  EXPECT_TRUE(TMatiere::SuppressionArticleImpossible(libre)) << "the empty subject";
  EXPECT_FALSE(TMatiere::ArticleReference(libre)) << "being the placeholder is not a reference";
  EXPECT_EQ(TMatiere::ArticleReference(libre, {R::RefMatiereParDefaut}), TypeReferencementsMatiere{R::RefMatiereParDefaut});
}

TEST_F(Subjects, MEFAreFoundByCodesAndLabel) {
  const Cardinal mef = Ligne(Base->XiMEF(), [](TypeMEF& m) {
    m.Code = u"100";
    m.Code2 = u"A";
    m.Libelle = u"Sixi\u00E8me";
  });
  EXPECT_EQ(TMEF::GetArticleNumero(u"100", u"a", u"SIXIEME"), mef);
  EXPECT_EQ(TMEF::GetArticleNumero(0, u"100", u"Sixi\u00E8me", u"A"), mef);
  EXPECT_FALSE(TMEF::Existe(u"100", u"A", u"Cinqui\u00E8me"));
  EXPECT_EQ(TMEF::GetArticleNumeroParCodeEtCode2(u"100", u"A"), mef);
  EXPECT_EQ(TMEF::GetArticleNumeroParCodeEtCode2(u"100", u"B"), 0u);
}

TEST_F(Subjects, WalksListsAndLevelsOfSubjectsAndTheirMetaSubjects) {
  const Cardinal meta = Ligne(Base->XiMetaMatiere(), [](model::shared::TypeMetaMatiere& m) {
    m.Libelle = u"Sciences";
    m.CouleurMeta = 0x123456;
  });
  const Cardinal physique = Matiere(u"Physique", u"PH", meta);
  const Cardinal svt = Matiere(u"SVT", u"SV", meta);
  const Cardinal vide = Matiere(u"", u"");
  Base->XiMatiere()->SetNumeroArticleVide(vide);
  const Cardinal n6 = Niveau(u"6EME"), n5 = Niveau(u"5EME");
  Service(physique, Classe(u"6A", n6));
  Service(svt, Classe(u"5A", n5));
  Service(svt, Classe(u"5B", 0));

  Base->XiMetaMatiere()->AccederParNumero(meta);
  std::vector<Cardinal> vues;
  EXPECT_FALSE(ParcourirMatieresDeLaMetaMatiereCourante([&] {
    vues.push_back(Base->XiMatiere()->NumArticleCourant);
    EXPECT_EQ(CouleurMetaMatiereDeMatiereCourante(), 0x123456);
    return false;
  }));
  EXPECT_EQ(vues, (std::vector<Cardinal>{physique, svt}));
  EXPECT_EQ(NiveauxDeMatiere(svt), TCardinalDynArray{n5});
  EXPECT_EQ(NiveauxDeMetaMatiere(meta), (TCardinalDynArray{n6, n5}));

  TypeListesSansDefaut& listes = TContexteMatieresEtProfesseurs::MatieresEtProfesseursSansDefaut();
  ListesMatieresEtProfesseursSansDefaut(listes);
  EXPECT_EQ(VersTableau(listes.first), (TCardinalDynArray{physique, svt}));
  LibererListesSansDefaut(listes);
  EXPECT_EQ(listes.first.NombreElements, 0u);
  int matieres = 0;
  EXPECT_TRUE(ParcourirMatieres([&] { return ++matieres == 2; }));
}

TEST_F(Subjects, TeacherAbsencesAreFoundByIdent) {
  const Cardinal prof = Ligne(Base->XiProfesseur(), [](model::shared::TypeProfesseur&) {});
  const Cardinal n =
      Ligne(Base->XiAbsenceRessource(), [&](model::schoollife::TypeAbsenceRessource& a) { a.NumeroProfesseur = prof; });
  const Cardinal ident = Base->XiAbsenceRessource()->Lire(n)->Ident;
  EXPECT_EQ(NumeroAbsenceRessourceDIdent(ident), n);
  EXPECT_EQ(IdentAbsenceRessourceNumero(n), ident);
  EXPECT_EQ(NumeroAbsenceRessourceDIdent(ident + 1), 0u);
  EXPECT_EQ(IdentAbsenceRessourceNumero(n + 1), 0u);
}

}  // namespace
}  // namespace business::people::vlq_matiere_test

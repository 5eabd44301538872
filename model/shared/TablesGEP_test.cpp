// The staging tables of the national import, wired to the tables they point
// to as the base wires them (references declared, so the checks run).
#include <gtest/gtest.h>

#include "model/shared/EssaiTables_test.h"
#include "model/shared/TableQdr_AlternanceGEP.h"
#include "model/shared/TableQdr_ConstanteGEP.h"
#include "model/shared/TableQdr_DivisionGEP.h"
#include "model/shared/TableQdr_GroupeGEP.h"
#include "model/shared/TableQdr_ModaliteGEP.h"
#include "model/shared/TableQdr_RelationMatiereMatiereGEP.h"
#include "model/shared/TableQdr_ResponsableGEP.h"
#include "model/shared/TableQdr_SalleGEP.h"
#include "objectdb/EssaiCreation_test.h"
#include "platform/Texte.h"

namespace model::shared::tables_gep_test {
namespace {

using essai::Creer;

class TablesGEP : public ::testing::Test {
 protected:
  void SetUp() override {
    for (objectdb::TXiClientServeur_* t :
         std::initializer_list<objectdb::TXiClientServeur_*>{&divisions, &groupes, &professeurs, &matieresGEP, &liens})
      t->InitialiserReferencement();
    TypeContrat c;
    c.Ident = contrats.GetIdentValide();
    contratVide = contrats.CreerCS(c);
    contrats.SetNumeroArticleVide(contratVide);
    principal = Etablissement(TypeRangEtablissement::Et_Principal);
    secondaire = Etablissement(TypeRangEtablissement::Et_Secondaire);
  }
  Cardinal Etablissement(TypeRangEtablissement rang) {
    TypeEtablissementBase e;
    e.Rang = rang;
    return Creer(etablissements, e);
  }
  Cardinal Division(Cardinal etablissement, bool partie, const String& nom) {
    TypeDivisionGEP d;
    divisions.InitialiserArticle(d);
    d.NumeroEtablissementBase = etablissement;
    d.Partie = partie;
    d.Nom = nom;
    return Creer(divisions, d);
  }
  Cardinal MatiereGEP(const String& code, const String& matricule) {
    TypeMatiereGEP m;
    matieresGEP.InitialiserArticle(m);
    m.Code = code;
    m.Matricule = matricule;
    return Creer(matieresGEP, m);
  }
  // Base subjects at the given article numbers, with their codes; others fill the gaps.
  void MatieresDeBase(std::initializer_list<std::pair<Cardinal, String>> codes) {
    for (const auto& [numero, code] : codes) {
      while (matieres.NombreArticles() + 1 < numero) {
        TypeMatiere bouche;
        bouche.Code = String(u"X") + static_cast<char16_t>(u'a' + matieres.NombreArticles());
        ASSERT_NE(Creer(matieres, bouche), 0u);
      }
      TypeMatiere m;
      m.Code = code;
      ASSERT_EQ(Creer(matieres, m), numero);
    }
  }
  Cardinal Lien(Cardinal matiere, Cardinal matiereGEP) {
    TypeRelationMatiereMatiereGEP r;
    r.NumeroMatiere = matiere;
    r.NumeroMatiereGEP = matiereGEP;
    if (const TypeMatiereGEP* g = matieresGEP.Lire(matiereGEP)) {
      r.CodeMatiereGEP = g->Code;
      r.MatriculeMatiereGEP = g->Matricule;
    }
    return Creer(liens, r);
  }

  TXiContrat contrats;
  TXiEtablissementBase etablissements{nullptr};
  TXiDisciplineGEP disciplines;
  TXiMatiere matieres{nullptr, nullptr, nullptr};
  TXiProfesseurGEP professeurs{&disciplines, &etablissements};
  TXiDivisionGEP divisions{&contrats, &etablissements, &professeurs};
  TXiGroupeGEP groupes{&contrats, &etablissements};
  TXiMatiereGEP matieresGEP{&etablissements};
  TXiRelationMatiereMatiereGEP liens{&matieres, &matieresGEP};
  Cardinal contratVide = 0, principal = 0, secondaire = 0;
};

TEST_F(TablesGEP, NewRowsBelongToThePrincipalEstablishmentWithTheEmptyContract) {
  TypeDivisionGEP d;
  divisions.InitialiserArticle(d);
  EXPECT_EQ(d.NumeroEtablissementBase, principal);
  EXPECT_EQ(d.NumeroContrat, contratVide);
  TypeGroupeGEP g;
  groupes.InitialiserArticle(g);
  EXPECT_EQ(g.NumeroEtablissementBase, principal);
  EXPECT_EQ(g.NumeroContrat, contratVide);
  TypeProfesseurGEP p;
  p.NumeroDiscipline = 3;
  professeurs.InitialiserArticle(p);
  EXPECT_EQ(p.NumeroEtablissementBase, principal);
  EXPECT_EQ(p.NumeroDiscipline, 0u);
  EXPECT_EQ(p.TypeRessourceProf, TypeRessourceProfesseur::RP_Epp);
  TypeMatiereGEP m;
  matieresGEP.InitialiserArticle(m);
  EXPECT_EQ(m.NumeroEtablissementBase, principal);
}

TEST_F(TablesGEP, DivisionsAreKeyedByEstablishmentPartFlagAndName) {
  const Cardinal sixieme = Division(principal, false, u"6A");
  const Cardinal partie = Division(principal, true, u"6A");
  ASSERT_NE(sixieme, 0u);
  ASSERT_NE(partie, 0u) << "a division and a part of a division share a name";
  EXPECT_EQ(Division(principal, false, u"6a"), 0u) << "names compare ignoring case";
  const Cardinal autre = Division(secondaire, true, u"6A");
  ASSERT_NE(autre, 0u);

  EXPECT_EQ(divisions.PremierArticleDeNomEtPartie(u"6A", true), partie) << "the lower article over two establishments";
  EXPECT_EQ(divisions.PremierArticleDeNomEtPartie(u"6A", false), sixieme);
  EXPECT_EQ(divisions.PremierArticleDeNomEtPartie(u"5A", false), 0u);
  EXPECT_EQ(divisions.NumeroArticleDeEtablissementBaseNomEtPartie(secondaire, u"6A", true), autre);
  EXPECT_EQ(divisions.NumeroArticleDeEtablissementBaseNomEtPartie(secondaire, u"6A", false), 0u);

  const Cardinal longue = Division(principal, false, u"TERMINALE-SCIENCES");
  ASSERT_NE(longue, 0u);
  EXPECT_EQ(divisions.NumeroArticleDeEtablissementBaseNomEtPartie(principal, u"TERMINALE-SCIENCXYZW", false), longue)
      << "a 20-character name is compared on its first 16 units";
  EXPECT_EQ(divisions.NumerosArticlesDEtablissementBaseNumero(principal),
            (TCardinalDynArray{sixieme, longue, partie}))
      << "whole divisions first, then parts, by name";
}

TEST_F(TablesGEP, DivisionsListedByContractAndMainTeacherInArticleOrder) {
  TypeProfesseurGEP p;
  professeurs.InitialiserArticle(p);
  p.NumeroIndividu = u"0001";
  const Cardinal prof = Creer(professeurs, p);
  const Cardinal b = Division(principal, false, u"B");
  const Cardinal a = Division(principal, false, u"A");
  for (Cardinal n : {b, a}) {
    TypeDivisionGEP d = divisions.Get(n);
    d.NumeroProfPrincipal = prof;
    divisions.ModifierCS(n, d);
  }
  EXPECT_EQ(divisions.NumerosArticlesDeProfPrincipalNumero(prof), (TCardinalDynArray{b, a}));
  EXPECT_EQ(divisions.NumerosArticlesDeContratNumero(contratVide), (TCardinalDynArray{b, a}));
}

TEST_F(TablesGEP, RowsWithInvalidReferencesAreRefused) {
  TypeDivisionGEP d;
  divisions.InitialiserArticle(d);
  d.Nom = u"6A";
  d.NumeroContrat = 0;
  EXPECT_THROW(Creer(divisions, d), objectdb::EExceptionXi) << "the contract may not be 0";
  d.NumeroContrat = contratVide;
  d.NumeroProfPrincipal = 42;
  EXPECT_THROW(Creer(divisions, d), objectdb::EExceptionXi) << "no such teacher";
  TypeGroupeGEP g;
  groupes.InitialiserArticle(g);
  g.NumeroEtablissementBase = 9;
  EXPECT_THROW(Creer(groupes, g), objectdb::EExceptionXi);
  TypeProfesseurGEP p;
  professeurs.InitialiserArticle(p);
  p.NumeroDiscipline = 5;
  EXPECT_THROW(Creer(professeurs, p), objectdb::EExceptionXi);
  EXPECT_EQ(divisions.NombreArticles() + groupes.NombreArticles() + professeurs.NombreArticles(), 0u);
}

TEST_F(TablesGEP, TeachersShareNamesButNotIndividualNumbers) {
  auto prof = [&](const String& individu, Cardinal etablissement) {
    TypeProfesseurGEP p;
    professeurs.InitialiserArticle(p);
    p.Nom = u"MARTIN";
    p.Prenom = u"Paul";
    p.NumeroIndividu = individu;
    p.NumeroEtablissementBase = etablissement;
    return Creer(professeurs, p);
  };
  const Cardinal b = prof(u"B2", principal);
  const Cardinal a = prof(u"A1", principal);
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u);
  EXPECT_EQ(prof(u"a1", principal), 0u);
  EXPECT_NE(prof(u"A1", secondaire), 0u);
  EXPECT_EQ(professeurs.NumeroArticleDEtablissementEtNumeroIndividu(principal, u"A1"), a);
  EXPECT_EQ(professeurs.NumerosArticlesDEtablissementBaseNumero(principal), (TCardinalDynArray{a, b}))
      << "by individual number";
}

TEST_F(TablesGEP, NationalSubjectsAreUniqueByCodeAndRegistrationNumberPerEstablishment) {
  const Cardinal maths = MatiereGEP(u"MATHS", u"061300");
  ASSERT_NE(maths, 0u);
  EXPECT_EQ(MatiereGEP(u"maths", u"999999"), 0u);
  EXPECT_EQ(MatiereGEP(u"FRANC", u"061300"), 0u);
  const Cardinal franc = MatiereGEP(u"FRANC", u"020100");
  EXPECT_EQ(matieresGEP.NumeroArticleDEtablissementBaseEtCode(principal, u"MATHS"), maths);
  EXPECT_EQ(matieresGEP.NumeroArticleDEtablissementBaseEtMatricule(principal, u"020100"), franc);
  EXPECT_EQ(matieresGEP.NumerosArticlesDEtablissementBaseNumero(principal), (TCardinalDynArray{franc, maths}));
  EXPECT_EQ(matieresGEP.StrCodeMatiereGEP(franc), u"FRANC");
  EXPECT_EQ(matieresGEP.StrCodeMatiereGEP(77), u"");
}

TEST_F(TablesGEP, TheBaseSubjectOfANationalSubjectIsTheLastWithItsCodeElseTheFirstLinked) {
  MatieresDeBase({{4, u"MATHS"}, {7, u"FRANC"}, {9, u" MATHS "}});
  struct Cas {
    const char16_t* code;
    Cardinal attendu;
  };
  for (const Cas& c : {Cas{u"MATHS", 9}, Cas{u" MATHS", 9}, Cas{u"ANGL", 4}, Cas{u"maths", 4}, Cas{u"FRANC", 7}}) {
    SCOPED_TRACE(platform::U8(c.code));
    liens.Vider();
    matieresGEP.Vider();
    const Cardinal g = MatiereGEP(c.code, u"1");
    for (Cardinal m : {9u, 4u, 7u}) ASSERT_NE(Lien(m, g), 0u);
    EXPECT_EQ(liens.NumeroMatiereAssocieeALaMatiereGEPNumero(g), c.attendu);
  }
  EXPECT_EQ(liens.NumeroMatiereAssocieeALaMatiereGEPNumero(99), 0u) << "no link";
}

TEST_F(TablesGEP, LinksKeepTheNationalIdentificationOnceTheNationalRowIsGone) {
  MatieresDeBase({{1, u"MATHS"}, {2, u"FRANC"}});
  const Cardinal g1 = MatiereGEP(u"MATHS", u"061300");
  const Cardinal g2 = [&] {
    TypeMatiereGEP m;
    matieresGEP.InitialiserArticle(m);
    m.Code = u"MATH2";
    m.Matricule = u"061301";
    m.NumeroEtablissementBase = secondaire;
    return Creer(matieresGEP, m);
  }();
  const Cardinal l2 = Lien(1, g2);
  const Cardinal l1 = Lien(1, g1);
  EXPECT_EQ(liens.NumerosArticlesDeMatiereNumero(1), (TCardinalDynArray{l1, l2}));
  EXPECT_EQ(liens.NumerosMatieresGEPDeMatiereNumero(1), (TCardinalDynArray{g1, g2}));
  EXPECT_EQ(liens.NumerosMatieresDeMatiereGEPNumero(g2), (TCardinalDynArray{1}));
  EXPECT_EQ(liens.NumeroMatiereGEPDeMatiereEtDEtablissement(1, secondaire), g2);
  EXPECT_EQ(liens.NumeroMatiereGEPDeMatiereEtDEtablissement(1, principal), g1);
  EXPECT_EQ(liens.NumeroMatiereGEPDeMatiereEtDEtablissement(2, principal), 0u);

  // The editing services detach the link, then delete the national row.
  TypeRelationMatiereMatiereGEP r = liens.Get(l1);
  r.NumeroMatiereGEP = 0;
  liens.ModifierCS(l1, r);
  matieresGEP.DetruireArticle(g1);
  String code = u"x", libelle = u"x";
  liens.CodeEtLibelleSconetDeMatiereNumero(1, code, libelle);
  EXPECT_EQ(code, u"061300") << "the registration number, from the link itself";
  EXPECT_EQ(libelle, u"MATHS");
  EXPECT_EQ(liens.NumerosMatieresGEPDeMatiereNumero(1), (TCardinalDynArray{0, g2}));
  EXPECT_EQ(Lien(1, 0), 0u) << "at most one link without national row";
  liens.CodeEtLibelleSconetDeMatiereNumero(2, code, libelle);
  EXPECT_EQ(code, u"");
  EXPECT_EQ(libelle, u"");
  EXPECT_THROW(Lien(0, g2), objectdb::EExceptionXi) << "a link has a base subject";
}

TEST(TablesGEPSimples, CodesAndNamesAreUniqueIgnoringCase) {
  TXiModaliteGEP modalites;
  TypeModaliteGEP m;
  m.Code = u"CO";
  const Cardinal co = Creer(modalites, m);
  m.Code = u"co";
  EXPECT_EQ(Creer(modalites, m), 0u);
  EXPECT_EQ(modalites.NumeroArticleParCode(u"cO"), co);
  EXPECT_EQ(modalites.NumeroArticleDeCode(u"XX"), 0u);

  TXiAlternanceGEP alternances;
  TypeAlternanceGEP a;
  a.Code = u"SEMAINE";  // cut to "SEM"
  const Cardinal sem = Creer(alternances, a);
  EXPECT_EQ(alternances.NumeroArticleDeCode(u"sem"), sem);

  TXiSalleGEP salles;
  TypeSalleGEP s;
  s.Nom = u"B12";
  const Cardinal b12 = Creer(salles, s);
  EXPECT_EQ(Creer(salles, s), 0u);
  EXPECT_EQ(salles.NumeroArticleDeNom(u"b12"), b12);

  TXiConstanteGEP constantes;
  TypeConstanteGEP c;
  c.SequenceEtDuree[24] = {700, 55};
  EXPECT_NE(Creer(constantes, c), 0u);
  EXPECT_NE(Creer(constantes, c), 0u) << "two identical rows";
  EXPECT_EQ(constantes.Get(2).SequenceEtDuree[24].Duree, 55u);
}

class ResponsablesGEP : public ::testing::Test {
 protected:
  void SetUp() override {
    table.InitialiserReferencement();
    TypeCivilite c;
    c.Ident = civilites.GetIdentValide();
    madame = civilites.CreerCS(c);
    dupont = Responsable(u"DUPONT", u"Éloïse", u"3 rue des Lilas", madame);
  }
  Cardinal Responsable(const String& nom, const String& prenoms, const String& adresse, Cardinal civilite) {
    TypeResponsableGEP r;
    table.InitialiserArticle(r);
    r.Nom = nom;
    r.Prenoms = prenoms;
    r.Adresse1 = adresse;
    r.NumeroCivilite = civilite;
    return objectdb::essai::CreeOuRefusee(table, r);
  }
  TXiCivilite civilites;
  TXiPays pays;
  TXiProfession professions;
  TXiSituation situations;
  TXiResponsableGEP table{&civilites, &pays, &professions, &situations};
  Cardinal madame = 0, dupont = 0;
};

TEST_F(ResponsablesGEP, HaveNoIdentAndANewRowHasNoImportIdentifier) {
  EXPECT_EQ(table.ModeGestionIdent(), 0);
  EXPECT_EQ(table.IndexComparaison(1), nullptr);
  ASSERT_NE(dupont, 0u);
  EXPECT_EQ(table.Get(dupont).IdPrv, 4294967295u);
  EXPECT_EQ(table.NumerosArticlesDeCiviliteNumero(madame), (TCardinalDynArray{dupont}));
  EXPECT_EQ(Responsable(u"dupont", u"éloïse", u"3 RUE DES LILAS", madame), 0u) << "case ignored";
  EXPECT_THROW(Responsable(u"X", u"Y", u"", 8), objectdb::EExceptionXi) << "no such civility";
}

TEST_F(ResponsablesGEP, FoundIgnoringAccentsOnlyWithTheFlag) {
  struct Cas {
    const char16_t* nom;
    const char16_t* prenom;
    bool auxAccents;
    bool trouve;
  };
  for (const Cas& c : {Cas{u"DUPONT", u"eloise", true, true}, Cas{u"DUPONT ", u"eloise", true, true},
                       Cas{u"dupont", u"Éloïse", false, true}, Cas{u"DUPONT", u"Eloise", false, false},
                       Cas{u"DUPONT", u"Eloise", true, true}, Cas{u"DURAND", u"eloise", true, false}}) {
    SCOPED_TRACE(platform::U8(String(c.nom) + u"/" + c.prenom));
    EXPECT_EQ(table.TrouverNumeroDeNomEtPrenom(c.nom, c.prenom, u"3 rue des Lilas", madame, c.auxAccents),
              c.trouve ? dupont : 0u);
  }
  EXPECT_EQ(table.TrouverNumeroDeNomEtPrenom(u"DUPONT", u"eloise", u"3 rue des Lilas", 0, true), 0u)
      << "the civility is part of the key";
}

TEST_F(ResponsablesGEP, ASurnameLongerThanItsCapacityIsNeverFoundIgnoringAccents) {
  const String nom = u"DELACROIX-BEAUMARCHE";  // 20 units: stored whole
  const Cardinal n = Responsable(nom + u"S", u"Jean", u"", madame);
  ASSERT_NE(n, 0u);
  EXPECT_EQ(table.TrouverNumeroDeNomEtPrenom(nom + u"S", u"Jean", u"", madame, true), 0u);
  EXPECT_EQ(table.TrouverNumeroDeNomEtPrenom(nom, u"Jean", u"", madame, true), n);
  EXPECT_EQ(table.TrouverNumeroDeNomEtPrenom(nom + u"S", u"Jean", u"", madame, false), n) << "cut for the exact lookup";
}

}  // namespace
}  // namespace model::shared::tables_gep_test

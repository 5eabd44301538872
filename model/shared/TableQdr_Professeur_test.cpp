#include "model/shared/TableQdr_Professeur.h"

#include <gtest/gtest.h>

#include "model/params/ParametresSelonPays.h"
#include "model/shared/EssaiTables_test.h"
#include "objectdb/BaseXi.h"

namespace model::shared::table_qdr_professeur_test {
namespace {

using essai::Creer;
using essai::Message;

// The teacher table and the tables it points to, wired as the school base
// wires them, so that the references are declared.
class TBaseProfesseurs : public objectdb::TBaseXi {
 public:
  TBaseProfesseurs() : TBaseXi(0) {
    ressources.Initialiser();
    Construire();
  }
  void InstancierTables() override {
    FonctionsProf = Ajouter(std::make_unique<TXiFonctionProf>());
    Pilier = Ajouter(std::make_unique<TXiPilierDeCompetence>());
    Departements = Ajouter(std::make_unique<TXiDepartement>());
    Pays = Ajouter(std::make_unique<TXiPays>());
    Villes = Ajouter(std::make_unique<TXiVille>(Departements));
    DisciplinesGEP = Ajouter(std::make_unique<TXiDisciplineGEP>());
    Civilites = Ajouter(std::make_unique<TXiCivilite>());
    Coordonnees = Ajouter(std::make_unique<TXiCoordonnees>(Departements, Pays, Villes));
    Authentifiants = Ajouter(std::make_unique<TXiAuthentifiant>());
    Zones = Ajouter(std::make_unique<TXiZone>());
    Genres = Ajouter(std::make_unique<TXiGenreEtablissement>());
    Etablissements = Ajouter(std::make_unique<TXiEtablissement>(Coordonnees, Genres, Zones));
    Disciplines = Ajouter(std::make_unique<TXiDiscipline>(DisciplinesGEP));
    Contraintes = Ajouter(std::make_unique<TXiContraintesProfesseur>(&grille));
    Inspecteurs = Ajouter(std::make_unique<TXiInspecteurPedagogique>(Authentifiants, Civilites, Coordonnees));
    Grades = Ajouter(std::make_unique<TXiGrade>());
    Statuts = Ajouter(std::make_unique<TXiStatut>());
    ModalitesAffectation = Ajouter(std::make_unique<TXiModaliteAffectation>());
    Metas = Ajouter(std::make_unique<TXiMetaMatiere>(Pilier));
    Autorisations = Ajouter(std::make_unique<TXiAutorisationProfesseur>());
    ModalitesService = Ajouter(std::make_unique<TXiModaliteService>());
    Natures = Ajouter(std::make_unique<TXiNatureSupport>());
    Matieres = Ajouter(std::make_unique<TXiMatiere>(&previsionnel, Disciplines, Metas));
    Professeurs = Ajouter(std::make_unique<TXiProfesseur>(
        Authentifiants, Autorisations, Civilites, Contraintes, Coordonnees, Disciplines, Etablissements,
        FonctionsProf, Grades, Inspecteurs, Matieres, ModalitesAffectation, ModalitesService, Natures, Statuts,
        &ressources));
  }
  model::params::TParametresGrille grille;
  model::params::TParametresPrevisionnel previsionnel;
  model::params::TParametresRessources ressources;
  TXiFonctionProf* FonctionsProf;
  TXiPilierDeCompetence* Pilier;
  TXiDepartement* Departements;
  TXiPays* Pays;
  TXiVille* Villes;
  TXiDisciplineGEP* DisciplinesGEP;
  TXiCivilite* Civilites;
  TXiCoordonnees* Coordonnees;
  TXiAuthentifiant* Authentifiants;
  TXiZone* Zones;
  TXiGenreEtablissement* Genres;
  TXiEtablissement* Etablissements;
  TXiDiscipline* Disciplines;
  TXiContraintesProfesseur* Contraintes;
  TXiInspecteurPedagogique* Inspecteurs;
  TXiGrade* Grades;
  TXiStatut* Statuts;
  TXiModaliteAffectation* ModalitesAffectation;
  TXiMetaMatiere* Metas;
  TXiAutorisationProfesseur* Autorisations;
  TXiModaliteService* ModalitesService;
  TXiNatureSupport* Natures;
  TXiMatiere* Matieres;
  TXiProfesseur* Professeurs;
};

class Professeurs : public ::testing::Test {
 protected:
  void SetUp() override {
    TypeStatut s;
    s.OrigineCreation = TypeOrigineCreationStatutProfesseur::OCST_Pre_Definitif;
    s.Libelle = u"Titulaire";
    definitif = Creer(*base.Statuts, s);
    s.OrigineCreation = TypeOrigineCreationStatutProfesseur::OCST_Utilisateur;
    s.Libelle = u"Vacataire";
    vacataire = Creer(*base.Statuts, s);
    matiereVide = Creer(*base.Matieres, TypeMatiere{});
    base.Matieres->SetNumeroArticleVide(matiereVide);
    TypeAutorisationProfesseur a;
    a.OrigineCreation = TypeOrigineCreationAutorisationProfesseur::OCAPr_Pre_Profil1;
    a.Libelle = u"Profil 1";
    a.AutInternet.AccesToutBulletin = true;
    profil1 = Creer(*base.Autorisations, a);
    for (auto* n : {&login, &loginENT, &loginBrisquet}) {
      TypeAuthentifiant l;
      base.Authentifiants->InitialiserArticle(l);
      l.Login = core::ChaineVersLoginCrypte(n == &login ? u"a" : n == &loginENT ? u"b" : u"c");
      *n = Creer(*base.Authentifiants, l);
    }
    contraintes = Creer(*base.Contraintes, TypeContraintesProfesseur{});
  }
  TypeProfesseur Nouveau(const String& nom, const String& prenom) {
    TypeProfesseur p;
    t.InitialiserArticle(p);
    p.Nom = nom;
    p.Prenom = prenom;
    p.NumeroAuthentifiant = login;
    p.NumeroAuthentifiantENT = loginENT;
    p.NumeroAuthentifiantBrisquet = loginBrisquet;
    p.NumeroContraintes = contraintes;
    return p;
  }
  Cardinal Professeur(const String& nom, const String& prenom) { return Creer(t, Nouveau(nom, prenom)); }

  TBaseProfesseurs base;
  TXiProfesseur& t = *base.Professeurs;
  Cardinal definitif = 0, vacataire = 0, matiereVide = 0, profil1 = 0;
  Cardinal login = 0, loginENT = 0, loginBrisquet = 0, contraintes = 0;
};

TEST_F(Professeurs, IndexesTwoToSixInTheirOrder) {
  EXPECT_EQ(t.IndexComparaison(2), t.IndexParNomEtPrenom());
  EXPECT_EQ(t.IndexComparaison(3), t.IndexParExtraitNomEtPrenom());
  EXPECT_EQ(t.IndexComparaison(4), t.IndexParDureeRestante());
  EXPECT_EQ(t.IndexComparaison(5), t.IndexParNom());
  EXPECT_EQ(t.IndexComparaison(6), t.IndexParNUMEN());
  EXPECT_EQ(t.NombreIndexesNumerotes(), 6u);
  TypeProfesseur p = Nouveau(u"Martin", u"Paul");
  p.EstExtrait = true;
  const Cardinal extrait = Creer(t, p);
  const Cardinal autre = Professeur(u"Bernard", u"Anne");
  EXPECT_EQ(t.IndexParExtraitNomEtPrenom()->NumerosArticles(), (TCardinalDynArray{extrait, autre}))
      << "extracted rows first";
}

TEST_F(Professeurs, ANewTeacherTakesTheBuiltInRowsAndTheCountrysQuota) {
  TypeProfesseur p;
  p.NumeroCivilite = 4;
  p.Nom = u"Ancien";
  t.InitialiserArticle(p);
  EXPECT_EQ(p.NombreDoccurences, 1u);
  EXPECT_DOUBLE_EQ(p.MaxHeuresServices.FValeur, 1.0 / 24);
  EXPECT_DOUBLE_EQ(p.QuotiteService.FValeur, 0.75);
  EXPECT_EQ(p.Support, TypeSupport::Principal);
  EXPECT_TRUE(p.DestinataireInfosGenerales);
  EXPECT_EQ(p.NumeroStatut, definitif);
  EXPECT_EQ(p.NumeroMatierePref, matiereVide);
  EXPECT_EQ(p.NumeroAutorisation, profil1);
  EXPECT_EQ(p.NumeroCivilite + p.NumeroContraintes + p.NumeroAuthentifiant + p.NumeroAuthentifiantCAS, 0u);
  EXPECT_EQ(p.Nom.VersChaine(), u"") << "cleared first";
  EXPECT_EQ(Message([&] { t.CreerCS(p); }),
            u"Erreur de référencement : TXiProfesseur : NumeroAuthentifiant -> TXiAuthentifiant, TXiProfesseur : "
            u"NumeroAuthentifiantENT -> TXiAuthentifiant, TXiProfesseur : NumeroAuthentifiantBrisquet -> "
            u"TXiAuthentifiant, TXiProfesseur : NumeroContraintes -> TXiContraintesProfesseur");
  EXPECT_EQ(t.NombreArticles(), 0u);
}

TEST_F(Professeurs, ReferencedRowsAreNotDeletedSilently) {
  const Cardinal p = Professeur(u"Martin", u"Paul");
  ASSERT_NE(p, 0u);
  EXPECT_NE(Message([&] { base.Statuts->DetruireCS(definitif); }), u"(nothing raised)");
  EXPECT_TRUE(base.Statuts->Existe(definitif));
  base.Statuts->DetruireCS(vacataire);
  EXPECT_FALSE(base.Statuts->Existe(vacataire));
  TypeProfesseur m = t.Get(p);
  m.NumeroGrade = 77;
  EXPECT_NE(Message([&] { t.ModifierCS(p, m); }), u"(nothing raised)") << "a nullable reference still names a row";
}

TEST_F(Professeurs, BuiltInNumbersAndCounts) {
  EXPECT_FALSE(t.EstModifiable(0));
  EXPECT_FALSE(t.EstSupprimable(0));
  EXPECT_FALSE(t.EstUnProfReel(0));
  const Cardinal vide = Professeur(u"", u"");
  const Cardinal p = Professeur(u"Martin", u"Paul");
  EXPECT_EQ(t.NombreDeProfesseursNonArticlesInitiaux(), 2) << "without the empty teacher";
  EXPECT_TRUE(t.EstUnProfReel(vide));
  t.SetNumeroArticleVide(vide);
  EXPECT_EQ(t.NombreDeProfesseursNonArticlesInitiaux(), 1);
  EXPECT_FALSE(t.EstSupprimable(vide));
  EXPECT_TRUE(t.EstModifiable(p));
  EXPECT_TRUE(t.EstModifiable(999)) << "a free number";
  t.Vider();
  EXPECT_EQ(t.NumeroArticleVide(), 0u);
}

TEST_F(Professeurs, ReadersOfAFreeNumberGiveTheirDefaults) {
  EXPECT_EQ(t.NumeroAutorisationDeProfesseurNumero(999), profil1);
  EXPECT_FALSE(t.DestinataireInfosGeneralesProfesseurNumero(999));
  EXPECT_EQ(t.NumeroVilleDeProfesseurNumero(999), 0u);
  EXPECT_FALSE(t.EstUnGroupeDeProfs(999));
  base.Autorisations->Vider();
  EXPECT_EQ(t.NumeroAutorisationDeProfesseurNumero(999), 0u) << "no profile 1";
  EXPECT_EQ(t.GetCoordonnees(999).TelephonePortable.Indicatif, u"+33");
}

TEST_F(Professeurs, RightsComeFromTheProfileOrAreAllOff) {
  const Cardinal p = Professeur(u"Martin", u"Paul");
  EXPECT_TRUE(t.GetAutorisations(p).AutInternet.AccesToutBulletin);
  EXPECT_EQ(t.GetAutorisations(p).Ident, base.Autorisations->Get(profil1).Ident);
  // A profile number that names no row (the table's own writes checked it once).
  TypeAutorisationProfesseur autre;
  autre.Libelle = u"Profil 3";
  autre.AutModeEnseignant.SaisieNotes = true;
  const Cardinal profil3 = Creer(*base.Autorisations, autre);
  TypeProfesseur m = t.Get(p);
  m.NumeroAutorisation = profil3;
  t.ModifierCS(p, m);
  base.Autorisations->SetAutoriserTousReferencementsNuls(true);
  base.Autorisations->DetruireArticle(profil3);
  EXPECT_EQ(t.GetAutorisations(p), TypeAutorisationProfesseur{});
  EXPECT_EQ(t.GetAutorisations(0), TypeAutorisationProfesseur{});
}

TEST_F(Professeurs, NamesAreOneKeyWhateverTheCaseAndFoundWithOrWithoutAccents) {
  const Cardinal dupont = Professeur(u"Dupont", u"Jean");
  EXPECT_EQ(Professeur(u"DUPONT", u"JEAN"), 0u);
  EXPECT_EQ(t.NumeroArticleDeNomEtPrenom(TypeChaineCourte30(u"dupont"), TypeChaineCourte16(u"jean")), dupont);
  const String long35 = u"Abcdefghijklmnopqrstuvwxyzabcdefghi";
  ASSERT_EQ(long35.size(), 35u);
  const Cardinal longue = Professeur(long35, u"Marie");
  EXPECT_EQ(t.TrouverNumeroDeNomEtPrenom(long35, u"Marie", false), longue) << "cut to 30 as stored";
  EXPECT_EQ(t.TrouverNumeroDeNomEtPrenom(long35, u"Marie", true), 0u) << "compared whole";
  const Cardinal helene = Professeur(u"Durand", u"Helene");
  EXPECT_EQ(t.TrouverNumeroDeNomEtPrenom(u"Durand", u"Hélène", true), helene);
  EXPECT_EQ(t.TrouverNumeroDeNomEtPrenom(u"Durand", u"Hélène", false), 0u);
}

TEST_F(Professeurs, ReverseLookupsWalkInArticleOrder) {
  const Cardinal a = Professeur(u"Zola", u"Emile");
  TypeProfesseur p = Nouveau(u"Anouilh", u"Jean");
  p.NumeroStatut = vacataire;
  const Cardinal b = Creer(t, p);
  const Cardinal c = Professeur(u"Balzac", u"Honoré");
  EXPECT_EQ(t.NumerosArticlesDeStatutNumero(definitif), (TCardinalDynArray{a, c}));
  EXPECT_EQ(t.NumerosArticlesDeStatutNumero(vacataire), (TCardinalDynArray{b}));
  EXPECT_EQ(t.NumerosArticlesDAuthentifiantNumero(login), (TCardinalDynArray{a, b, c}));
  EXPECT_EQ(t.NumerosArticlesDAuthentifiantCASNumero(0), (TCardinalDynArray{a, b, c})) << "0 lists the empty ones";
  EXPECT_EQ(t.NumerosArticlesDeGradeNumero(5), TCardinalDynArray{});
}

}  // namespace
}  // namespace model::shared::table_qdr_professeur_test

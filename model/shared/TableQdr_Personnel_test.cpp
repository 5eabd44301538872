#include "model/shared/TableQdr_Personnel.h"

#include <gtest/gtest.h>

#include "model/shared/EssaiTables_test.h"
#include "objectdb/BaseXi.h"

namespace model::shared::table_qdr_personnel_test {
namespace {

using essai::Creer;
using essai::Message;

using G = TypeGenreFonctionPersonnel;
using OF = TypeOrigineCreationFonctionPersonnel;

// The staff table and the tables it points to, wired as the school base
// wires them, so that the references are declared.
class TBasePersonnel : public essai::TBaseAvecAdresses {
 public:
  TBasePersonnel() { Construire(); }
  void InstancierTables() override {
    InstancierAdresses();
    Fonctions = Ajouter(std::make_unique<TXiFonctionPersonnel>());
    Autorisations = Ajouter(std::make_unique<TXiAutorisationPersonnel>());
    Personnel =
        Ajouter(std::make_unique<TXiPersonnel>(Authentifiants, Autorisations, Civilites, Coordonnees, Fonctions));
  }
  TXiFonctionPersonnel* Fonctions;
  TXiAutorisationPersonnel* Autorisations;
  TXiPersonnel* Personnel;
};

// Counts what the table would send to the database server.
class TPersistanceComptee : public objectdb::IPersistanceXi {
 public:
  Cardinal CreerArticle(void*) override { return ++FEnvois; }
  void ModifierArticle(Cardinal, void*) override { ++FEnvois; }
  void DetruireArticle(Cardinal) override { ++FEnvois; }
  int FEnvois = 0;
};

class Personnels : public ::testing::Test {
 protected:
  void SetUp() override {
    TypeAutorisationPersonnel a;
    base.Autorisations->InitialiserArticle(a);
    a.Libelle = u"Profil 1";
    profil1 = Creer(*base.Autorisations, a);
    base.Autorisations->AjouterPreExistants(profil1);
    base.Autorisations->SetNumeroProfil1(profil1);
    login = Login(u"dupont.jean", TypeGenreConnexion::GConnex_PersonnelProfs, TypeGenreAuthentifiant::GAut_Marvix);
    cpe = Fonction(u"CPE", G::FP_VieScolaire);
    surveillant = Fonction(u"Surveillant", G::FP_Encadrement);
    proviseur = Fonction(u"Proviseur", G::FP_Direction);
  }
  Cardinal Login(const String& clair, TypeGenreConnexion connexion, TypeGenreAuthentifiant genre) {
    TypeAuthentifiant l;
    base.Authentifiants->InitialiserArticle(l);
    l.Login = core::ChaineVersLoginCrypte(clair);
    l.GenreConnexion = connexion;
    l.GenreAuthentifiant = genre;
    return Creer(*base.Authentifiants, l);
  }
  Cardinal Fonction(const String& nom, G genre) {
    TypeFonctionPersonnel f;
    base.Fonctions->InitialiserArticle(f);
    f.Nom = nom;
    f.GenreFonction = genre;
    return Creer(*base.Fonctions, f);
  }
  TypePersonnel Nouveau(const String& nom, const String& prenom, Cardinal fonction = 0) {
    TypePersonnel p;
    t.InitialiserArticle(p);
    p.Nom = nom;
    p.Prenom = prenom;
    p.NumeroFonction = fonction;
    p.NumeroAuthentifiant = login;
    return p;
  }
  Cardinal Membre(const String& nom, const String& prenom, Cardinal fonction = 0) {
    return Creer(t, Nouveau(nom, prenom, fonction));
  }
  Cardinal Extrait(const String& nom, const String& prenom) {
    TypePersonnel p = Nouveau(nom, prenom);
    p.EstExtrait = true;
    return Creer(t, p);
  }
  Cardinal Contact(const String& email, bool autorise) {
    TypeCoordonnees c;
    base.Coordonnees->InitialiserArticle(c);
    c.EMail = email;
    c.EMailAutorise = autorise;
    return Creer(*base.Coordonnees, c);
  }
  void DonnerContact(Cardinal membre, Cardinal contact) {
    TypePersonnel p = t.Get(membre);
    p.NumeroCoordonnees = contact;
    t.ModifierCS(membre, p);
  }

  TBasePersonnel base;
  TXiPersonnel& t = *base.Personnel;
  Cardinal profil1 = 0, login = 0, cpe = 0, surveillant = 0, proviseur = 0;
};

TEST_F(Personnels, IndexesTwoToSixInTheirOrder) {
  EXPECT_EQ(t.IndexComparaison(2), t.IndexParNomEtPrenom());
  EXPECT_EQ(t.IndexComparaison(3), t.IndexParFonctionNomEtPrenom());
  EXPECT_EQ(t.IndexComparaison(4), t.IndexParExtraitNomEtPrenom());
  EXPECT_EQ(t.IndexComparaison(5), t.IndexParSanctionFonctionNomEtPrenom());
  EXPECT_EQ(t.IndexComparaison(6), t.IndexParOrigineCreationSaufUtilisateur());
  EXPECT_EQ(t.NombreIndexesNumerotes(), 6u);
  TypePersonnel p = Nouveau(u"Zola", u"Emile", cpe);
  p.AutoriseSanction = true;
  const Cardinal sanction = Creer(t, p);
  const Cardinal autre = Membre(u"Balzac", u"Honoré", cpe);
  EXPECT_EQ(t.IndexParSanctionFonctionNomEtPrenom()->NumerosArticles(), (TCardinalDynArray{sanction, autre}))
      << "members who may sanction first";
  EXPECT_EQ(t.NombreArticlesAutorisesSanction(), 1u);
}

TEST_F(Personnels, ANewMemberTakesProfileOneAndTheGeneralInformationOnly) {
  TypePersonnel p;
  p.Nom = u"Ancien";
  p.NumeroFonction = cpe;
  p.EstExtrait = p.AutoriseSanction = p.PresidentConseil = p.DestinataireInfosParent = true;
  p.OrigineCreation = TypeOrigineCreationPersonnel::OCPe_Expl_CPE;
  t.InitialiserArticle(p);
  TypePersonnel attendu;
  attendu.NumeroAutorisation = profil1;
  attendu.DestinataireInfosGenerales = true;
  EXPECT_EQ(std::tie(p.Nom, p.NumeroFonction, p.EstExtrait, p.AutoriseSanction, p.PresidentConseil,
                     p.DestinataireInfosParent, p.OrigineCreation, p.NumeroAutorisation, p.DestinataireInfosGenerales),
            std::tie(attendu.Nom, attendu.NumeroFonction, attendu.EstExtrait, attendu.AutoriseSanction,
                     attendu.PresidentConseil, attendu.DestinataireInfosParent, attendu.OrigineCreation,
                     attendu.NumeroAutorisation, attendu.DestinataireInfosGenerales));
  EXPECT_EQ(Message([&] { t.CreerCS(p); }),
            u"Erreur de référencement : TXiPersonnel : NumeroAuthentifiant -> TXiAuthentifiant");
  EXPECT_EQ(t.NombreArticles(), 0u);

  base.Autorisations->SetNumeroProfil1(0);
  TypePersonnel sansProfil = Nouveau(u"Martin", u"Paul");
  EXPECT_EQ(sansProfil.NumeroAutorisation, 0u);
  EXPECT_NE(Creer(t, sansProfil), 0u) << "no profile is allowed";
}

TEST_F(Personnels, ReferencedRowsAreNotDeletedSilently) {
  const Cardinal m = Membre(u"Martin", u"Paul", cpe);
  EXPECT_NE(Message([&] { base.Fonctions->DetruireCS(cpe); }), u"(nothing raised)");
  EXPECT_NE(Message([&] { base.Autorisations->DetruireCS(profil1); }), u"(nothing raised)");
  EXPECT_TRUE(base.Fonctions->Existe(cpe));
  TypePersonnel p = t.Get(m);
  p.NumeroCivilite = 77;
  EXPECT_NE(Message([&] { t.ModifierCS(m, p); }), u"(nothing raised)") << "a nullable reference still names a row";
}

TEST_F(Personnels, NamesAreOneKeyWhateverTheCaseAndFoundWithOrWithoutAccents) {
  const Cardinal dupont = Membre(u"Dupont", u"Jean", cpe);
  EXPECT_EQ(Membre(u"DUPONT", u"JEAN", surveillant), 0u);
  EXPECT_EQ(t.NumeroArticleDeNomEtPrenom(u"dupont", u"jean"), dupont);
  EXPECT_EQ(t.NumeroArticleDeFonctionNomEtPrenom(cpe, u"DUPONT", u"Jean"), dupont);
  EXPECT_EQ(t.NumeroArticleDeFonctionNomEtPrenom(surveillant, u"Dupont", u"Jean"), 0u);
  const Cardinal helene = Membre(u"Durand", u"Helene");
  EXPECT_EQ(t.TrouverNumeroDeNomEtPrenom(u"Durand", u"Hélène", true), helene);
  EXPECT_EQ(t.TrouverNumeroDeNomEtPrenom(u"DURAND", u"HÉLÈNE", true), helene);
  EXPECT_EQ(t.TrouverNumeroDeNomEtPrenom(u" Durand", u"Helene", true), 0u)
      << "only the first row not below is examined";
  EXPECT_EQ(t.TrouverNumeroDeNomEtPrenom(u"Durand", u"Hélène", false), 0u);
  EXPECT_EQ(t.TrouverNumeroDeNomEtPrenom(u"Durand", u"Hel", true), 0u);
}

TEST_F(Personnels, ExampleOriginsAreUniqueAndUsersAreNotIndexed) {
  using O = TypeOrigineCreationPersonnel;
  TypePersonnel p = Nouveau(u"Chef", u"");
  p.OrigineCreation = O::OCPe_Expl_ChefDEtab;
  const Cardinal chef = Creer(t, p);
  p.Nom = u"Autre chef";
  EXPECT_EQ(Creer(t, p), 0u);
  p.OrigineCreation = static_cast<O>(6);
  EXPECT_NE(Creer(t, p), 0u) << "a value past the examples is not indexed";
  Membre(u"Martin", u"Paul");
  EXPECT_EQ(t.NumeroArticleDOrigineCreationSaufUtilisateur(O::OCPe_Expl_ChefDEtab), chef);
  EXPECT_EQ(t.NumeroArticleDOrigineCreationSaufUtilisateur(O::OCPe_Utilisateur), 0u);
  EXPECT_EQ(t.IndexParOrigineCreationSaufUtilisateur()->NumerosArticles(), TCardinalDynArray{chef});
}

TEST_F(Personnels, ContactAndLoginOfAMember) {
  const Cardinal contact = Contact(u"jean.dupont@example.org", true);
  const Cardinal m = Membre(u"Dupont", u"Jean");
  EXPECT_EQ(t.GetCoordonnees(m).TelephonePortable.Indicatif, u"+33") << "no contact row: the defaults";
  DonnerContact(m, contact);
  EXPECT_EQ(t.GetCoordonnees(m).EMail, u"jean.dupont@example.org");
  EXPECT_EQ(t.GetAuthentifiant(m).Ident, base.Authentifiants->Get(login).Ident);
  TypePersonnel p = t.Get(m);
  base.Authentifiants->SetAutoriserTousReferencementsNuls(true);
  base.Authentifiants->DetruireArticle(login);
  EXPECT_EQ(t.GetAuthentifiant(m).GenreModifMDP, TypeModificationMotDePasse::TMMDP_Initialisation);
  EXPECT_EQ(t.GetAuthentifiant(m).Ident, 0u) << "the login table's defaults";
  EXPECT_THROW(t.GetCoordonnees(999), objectdb::EExceptionArticleInexistant);
  EXPECT_THROW(t.GetAuthentifiant(0), objectdb::EExceptionArticleInexistant);
}

TEST_F(Personnels, TheWebLoginFindsTheLowestMemberOfTheStaffRecord) {
  const Cardinal prof = Login(u"martin.paul", TypeGenreConnexion::GConnex_PersonnelProfs,
                              TypeGenreAuthentifiant::GAut_ENT);
  const Cardinal a = Membre(u"Zola", u"Emile");
  const Cardinal b = Membre(u"Balzac", u"Honoré");
  ASSERT_LT(a, b);
  EXPECT_EQ(t.NumeroArticleParLogin(core::ChaineVersLoginCrypte(u"DUPONT.JEAN")), a);
  EXPECT_EQ(t.NumeroArticleParLogin(core::ChaineVersLoginCrypte(u"martin.paul")), 0u)
      << "a record of another login kind";
  EXPECT_EQ(t.NumeroArticleParLogin(core::ChaineVersLoginCrypte(u"inconnu")), 0u);
  // A desktop-product record that only a teacher would name.
  Login(u"seul.prof", TypeGenreConnexion::GConnex_PersonnelProfs, TypeGenreAuthentifiant::GAut_Marvix);
  EXPECT_EQ(t.NumeroArticleParLogin(core::ChaineVersLoginCrypte(u"seul.prof")), 0u);
  EXPECT_EQ(t.NumerosArticlesDAuthentifiantNumero(login), (TCardinalDynArray{a, b}));
  EXPECT_EQ(t.NumerosArticlesDAuthentifiantNumero(prof), TCardinalDynArray{});
  EXPECT_EQ(t.NumerosArticlesDAuthentifiantCASNumero(0), (TCardinalDynArray{a, b})) << "0 lists the empty ones";
  EXPECT_EQ(t.NumerosArticlesDAutorisationNumero(profil1), (TCardinalDynArray{a, b}));
}

TEST_F(Personnels, EmailAddressesCountOnlyWhenAllowed) {
  const Cardinal avec = Membre(u"Avec", u"A");
  const Cardinal refuse = Membre(u"Refuse", u"R");
  const Cardinal vide = Membre(u"Vide", u"V");
  const Cardinal sans = Membre(u"Sans", u"S");
  DonnerContact(avec, Contact(u"a@example.org", true));
  DonnerContact(refuse, Contact(u"r@example.org", false));
  DonnerContact(vide, Contact(u"", true));
  const struct {
    TCardinalDynArray liste;
    bool une, toutes;
  } cas[] = {
      {{}, false, true},
      {{avec}, true, true},
      {{refuse}, false, false},
      {{refuse, vide, sans}, false, false},
      {{refuse, avec}, true, false},
      {{avec, 999}, true, false},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(t.AdressesEmailDefinies(c.liste), c.une) << c.liste.size();
    EXPECT_EQ(t.ToutesLesAdressesEmailDefinies(c.liste), c.toutes) << c.liste.size();
  }
}

TEST_F(Personnels, RanksAndPositionsWithinAFunction) {
  const Cardinal zola = Membre(u"Zola", u"Emile", cpe);
  const Cardinal balzac = Membre(u"Balzac", u"Honoré", cpe);
  const Cardinal hugo = Membre(u"Hugo", u"Victor", surveillant);
  const Cardinal dumas = Membre(u"Dumas", u"Alexandre", cpe);
  // Index 3: cpe (Balzac, Dumas, Zola), surveillant (Hugo).
  EXPECT_EQ(t.NumerosArticlesDeFonctionNumero(cpe), (TCardinalDynArray{balzac, dumas, zola}));
  EXPECT_EQ(t.NumerosArticlesDeFonctionNumero(proviseur), TCardinalDynArray{});
  const Cardinal attendus[] = {1, 2, 3, 1};
  for (Cardinal rang = 1; rang <= 4; ++rang) EXPECT_EQ(t.RangDansSaFonctionDuPersonnelDeRang(rang), attendus[rang - 1]);
  EXPECT_EQ(t.RangDansSaFonctionDuPersonnelDeRang(5), 0u);
  EXPECT_EQ(t.RangDansSaFonctionDuPersonnelDeRang(0), 0u);

  ASSERT_TRUE(t.AccederParNumero(hugo));
  EXPECT_FALSE(t.AccederIEmePersonnelDeNumeroFonction(0, cpe));
  EXPECT_FALSE(t.AccederIEmePersonnelDeNumeroFonction(4, cpe));
  EXPECT_EQ(t.NumArticleCourant, hugo) << "nothing moved";
  EXPECT_TRUE(t.AccederIEmePersonnelDeNumeroFonction(2, cpe));
  EXPECT_EQ(t.NumArticleCourant, dumas);
  EXPECT_EQ(t.ArticleCourant.Nom, u"Dumas");

  // Index 2: Balzac 1, Dumas 2, Hugo 3, Zola 4.
  const Cardinal directeur = Fonction(u"Directeur adjoint", G::FP_VieScolaire);
  Membre(u"Adam", u"Paul", directeur);  // Adam 1, the others one further
  EXPECT_EQ(t.RangsArticlesDeGenreFonctionPersonnel(G::FP_VieScolaire), (TCardinalDynArray{2, 3, 5, 1}))
      << "cpe first (lower number), in surname order";
  EXPECT_EQ(t.RangsArticlesDeGenreFonctionPersonnel(G::FP_Direction), TCardinalDynArray{});
}

TEST_F(Personnels, TheParserFindsAnExtractedSurnameOrTheLastRowOfIndexFour) {
  EXPECT_EQ(t.NumeroArticlePourParseur(u"Dupont"), 0u) << "empty table";
  const Cardinal dupont = Extrait(u"Dupont", u"");
  const Cardinal durand = Extrait(u"Durand", u"");
  Membre(u"Bernard", u"Anne");
  const Cardinal zola = Membre(u"Zola", u"");
  EXPECT_EQ(t.NumeroArticlePourParseur(u"DUPONT"), dupont);
  EXPECT_EQ(t.NumeroArticlePourParseur(u"Durand"), durand);
  EXPECT_EQ(t.NumeroArticlePourParseur(u"Zola"), zola) << "not extracted: the last row";
  EXPECT_EQ(t.NumeroArticlePourParseur(u"Inconnu"), zola) << "the last non-extracted member";
  EXPECT_EQ(t.NumerosArticlesExtraits(), (TCardinalDynArray{dupont, durand}));
  EXPECT_EQ(t.NombreArticlesExtraits(), 2u);
}

TEST_F(Personnels, ExtractionChangesStayLocal) {
  const Cardinal a = Extrait(u"Alain", u"A");
  const Cardinal b = Extrait(u"Bruno", u"B");
  const Cardinal c = Membre(u"Claude", u"C");
  const Cardinal d = Membre(u"Denis", u"D");
  TPersistanceComptee persistance;
  t.SetPersistance(&persistance);
  auto extraits = [&] { return t.NumerosArticlesExtraits(); };

  t.ModifierExtractionSelection({b, c, 999}, false);
  EXPECT_EQ(extraits(), TCardinalDynArray{a}) << "the selection leaves, the others keep their mark";
  t.ModifierExtractionSelection({c, d}, true);
  EXPECT_EQ(extraits(), (TCardinalDynArray{c, d})) << "exactly the selection";
  t.ModifierExtractionSelection({}, true);
  EXPECT_EQ(extraits(), TCardinalDynArray{});
  t.ToutExtraire();
  EXPECT_EQ(extraits(), (TCardinalDynArray{a, b, c, d}));
  t.ModifierExtraction(b, false);
  t.ModifierExtraction(999, false);
  EXPECT_EQ(extraits(), (TCardinalDynArray{a, c, d}));
  EXPECT_EQ(persistance.FEnvois, 0) << "nothing is sent to the database server";
  TypePersonnel p = t.Get(a);
  t.ModifierCS(a, p);
  EXPECT_EQ(persistance.FEnvois, 1) << "the counter sees a real change";
  t.SetPersistance(nullptr);
}

}  // namespace
}  // namespace model::shared::table_qdr_personnel_test

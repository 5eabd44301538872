#include "business/people/VlqProfesseur.h"

#include <gtest/gtest.h>

#include "business/people/EssaiBasePeople_test.h"
#include "model/params/ParametresVLQ_Propriete.h"
#include "objectdb/BaseJouet_test.h"

namespace business::people::vlq_professeur_test {
namespace {

using essai::kDerniere;
using essai::kPremiere;
using essai::Ligne;
using model::shared::TypeAuthentifiant;
using model::shared::TypeGenreAuthentifiant;
using model::shared::TypeProfesseur;

class Professeurs : public essai::TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    // The empty teacher a new base makes first.
    Vide = Ligne(Base->XiProfesseur(), [](TypeProfesseur&) {});
    Base->XiProfesseur()->SetNumeroArticleVide(Vide);
  }
  template <class F>
  Cardinal Prof(const String& ANom, const String& APrenom, F ARemplir) {
    return Ligne(Base->XiProfesseur(), [&](TypeProfesseur& p) {
      p.Nom = decltype(p.Nom)(ANom);
      p.Prenom = decltype(p.Prenom)(APrenom);
      ARemplir(p);
    });
  }
  Cardinal Prof(const String& ANom, const String& APrenom = u"Jean") {
    return Prof(ANom, APrenom, [](TypeProfesseur&) {});
  }
  Cardinal Authentifiant(const String& ALogin, TypeGenreAuthentifiant AGenre, const String& AMotDePasse = u"",
                         bool AMasquer = false) {
    return Ligne(Base->XiAuthentifiant(), [&](TypeAuthentifiant& a) {
      a.Login = core::ChaineVersLoginCrypte(ALogin);
      a.MotDePasse = core::ChaineVersMotDePasseCrypte(AMotDePasse);
      a.GenreAuthentifiant = AGenre;
      a.MasquerMDP = AMasquer;
    });
  }
  Cardinal Matiere(const String& ALibelle) {
    return Ligne(Base->XiMatiere(), [&](model::shared::TypeMatiere& m) { m.Libelle = decltype(m.Libelle)(ALibelle); });
  }
  Cardinal Service(Cardinal AMatiere, Cardinal AClasse, Cardinal AGroupe, Cardinal AProf) {
    return Ligne(Base->XiService(), [&](model::assessment::TypeService& s) {
      s.GenreService = model::assessment::TypeGenreService::GS_Matiere;
      s.IdentServicePere = s.Ident;
      s.NumeroMatiere = AMatiere;
      s.NumeroClasse = AClasse;
      s.NumeroGroupe = AGroupe;
      s.NumeroProfesseur = AProf;
    });
  }
  Cardinal Cours(Cardinal AClasse, Cardinal AGroupe, Cardinal AProf) {
    const Cardinal c = Ligne(Base->XiCours(), [&](model::assessment::TypeCours& r) {
      r.NumeroClasse = AClasse;
      r.NumeroGroupe = AGroupe;
    });
    Ligne(Base->XiRelationCoursRessource(), [&](model::assessment::TypeRelationCoursRessource& r) {
      r.NumeroCours = c;
      r.NumeroProfesseur = AProf;
    });
    return c;
  }
  Cardinal Vide = 0;
};

TEST_F(Professeurs, NameLookupsCompareTrimmedNamesIgnoringCaseAndAccents) {
  const Cardinal dupont = Prof(u"DUPONT", u"\u00C9lo\u00EFse"), martin = Prof(u"MARTIN", u"Paul");
  struct Cas {
    const char16_t* Nom;
    const char16_t* Prenom;
    Cardinal Numero;
  };
  for (const Cas& c : {Cas{u"  dupont ", u" Eloise", dupont}, Cas{u"Dupont", u"ELOISE", dupont},
                       Cas{u"martin", u"paul  ", martin}, Cas{u"dupont", u"Paul", 0}, Cas{u"DURAND", u"Paul", 0}}) {
    EXPECT_EQ(TProfesseur::GetNumero(c.Nom, c.Prenom), c.Numero) << std::string(c.Nom, c.Nom + 3);
    EXPECT_EQ(TProfesseur::GetNumero(0, c.Nom, c.Prenom), c.Numero);
  }
  // Blanks on either side, as GetNumero takes them: a key kept untrimmed
  // would sort past the row.
  EXPECT_TRUE(TProfesseur::Existe(u"dupont  ", u"Eloise "));
  EXPECT_TRUE(TProfesseur::Existe(u"  dupont", u"Eloise"));
  EXPECT_FALSE(TProfesseur::Existe(u"dupont", u"Paul"));
  EXPECT_THROW(TProfesseur::GetNumero(7, u"DUPONT", u"Eloise"), std::logic_error);

  const Cardinal ident = Base->XiProfesseur()->NumeroEnIdent(martin);
  EXPECT_EQ(TProfesseur::GetNumeroParIdent(ident), martin);
  EXPECT_EQ(TProfesseur::GetNumeroParIdent(ident + 1000), 0u);
  EXPECT_EQ(TProfesseur::GetNumeroParIdent(0), 0u);
}

TEST_F(Professeurs, ListsLeaveTheEmptyTeacherOutAndTheWalkSkipsIt) {
  const Cardinal discipline =
      Ligne(Base->XiDiscipline(), [](model::shared::TypeDiscipline& d) { d.Nom = decltype(d.Nom)(u"L0100"); });
  const Cardinal bernard = Prof(u"BERNARD"), arnaud = Prof(u"ARNAUD", u"Luc", [&](TypeProfesseur& p) {
    p.NumeroDiscipline = discipline;
  });
  EXPECT_EQ(TProfesseur::GetListeProfesseurs(), (TListeCardinal{bernard, arnaud}));
  EXPECT_EQ(TProfesseur::GetTableauProfesseursNonHistoriques(), (TCardinalDynArray{arnaud, bernard}));
  EXPECT_EQ(TProfesseur::GetNbrProfesseurs(), 2u);
  EXPECT_EQ(TProfesseur::GetListeProfesseurDeDiscipline(discipline), (TListeCardinal{arnaud}));
  EXPECT_EQ(TProfesseur::GetListeProfesseurDeDiscipline(0), (TListeCardinal{Vide, bernard}));

  Base->XiProfesseur()->AccederParNumero(bernard);
  TypeTableauIndices indices;
  TListeCardinal vus;
  EXPECT_FALSE(ParcourirProfesseurs(
      [&](TypeTableauIndices&) {
        vus.push_back(Base->XiProfesseur()->NumArticleCourant);
        return false;
      },
      indices));
  EXPECT_EQ(vus, (TListeCardinal{arnaud, bernard}));
  EXPECT_EQ(Base->XiProfesseur()->NumArticleCourant, bernard);
  vus.clear();
  EXPECT_TRUE(ParcourirProfesseurs(
      [&](TypeTableauIndices& AIndices) {
        core::AjouterIndiceTableau(AIndices, Base->XiProfesseur()->NumArticleCourant);
        return true;
      },
      indices));
  EXPECT_EQ(core::TableauIndicesVersTableau(indices), (TCardinalDynArray{arnaud}));
}

TEST_F(Professeurs, TeachingTeamsClassesAndGroupsCountServicesThenCoursesOnce) {
  const Cardinal c1 = Classe(u"6A"), c2 = Classe(u"6B"), g = essai::Groupe(*Base, u"Latin");
  const Cardinal m1 = Matiere(u"Maths"), m2 = Matiere(u"Physique");
  const Cardinal a = Prof(u"ALPHA"), b = Prof(u"BETA"), c = Prof(u"GAMMA");
  Service(m1, c1, 0, a);
  Service(m2, c1, 0, a);  // the same class through a second service
  Service(m1, c2, g, a);  // the share of the group coming from 6B
  Cours(c1, 0, b);        // B meets 6A only through a course
  Cours(c2, g, b);

  EXPECT_EQ(TListeProfesseur::GetTableauClassesDeProfesseur(a, true), (TCardinalDynArray{c1, c2}));
  EXPECT_EQ(TListeProfesseur::GetTableauClassesEntieresDeProfesseur(a), (TCardinalDynArray{c1}));
  EXPECT_EQ(TListeProfesseur::GetTableauGroupesDeProfesseur(a), (TCardinalDynArray{g}));
  EXPECT_TRUE(TListeProfesseur::GetTableauClassesDeProfesseur(b, false).empty());
  EXPECT_EQ(TListeProfesseur::GetTableauClassesDeProfesseur(b, true), (TCardinalDynArray{c1, c2}));
  EXPECT_EQ(TListeProfesseur::GetTableauGroupesDeProfesseur(b), (TCardinalDynArray{g}));
  EXPECT_TRUE(TListeProfesseur::GetTableauClassesDeProfesseur(c, true).empty());

  struct Cas {
    Cardinal Prof, Classe;
    bool Membre;
  };
  for (const Cas& x : {Cas{a, c1, true}, Cas{b, c1, true}, Cas{c, c1, false}, Cas{b, 0, false}, Cas{0, c1, false},
                       Cas{a, 999, false}})
    EXPECT_EQ(TProfesseur::LeProfesseurFaitPartieDeLEquipePedagogiqueDeLaClasse(x.Prof, x.Classe), x.Membre)
        << x.Prof << " " << x.Classe;
  EXPECT_TRUE(TProfesseur::LeProfesseurFaitPartieDeLEquipePedagogiqueDuGroupe(a, g));
  EXPECT_TRUE(TProfesseur::LeProfesseurFaitPartieDeLEquipePedagogiqueDuGroupe(b, g));
  EXPECT_FALSE(TProfesseur::LeProfesseurFaitPartieDeLEquipePedagogiqueDuGroupe(c, g));
  EXPECT_FALSE(TProfesseur::LeProfesseurFaitPartieDeLEquipePedagogiqueDuGroupe(a, 0));

  core::TArrayOfNumero equipe(0, 100);
  equipe.SetItems({c});
  RemplirEquipePedagogiqueDeLaClasse(equipe, c1);
  EXPECT_EQ(equipe.Items(), (TCardinalDynArray{a, b}));
  RemplirEquipePedagogiqueDeLaClasse(equipe, 999);
  EXPECT_TRUE(equipe.Items().empty());
  EXPECT_TRUE(TListeProfesseur::GetTableauProfesseursEnseignantLesMetaMatieresPourLaClasseNumero(c1, {}).empty());
  EXPECT_TRUE(TListeProfesseur::GetTableauProfesseursEnseignantLesMetaMatieresPourLaClasseNumero(0, {1}).empty());
}

TEST_F(Professeurs, DisplaysOfTheCurrentRowAndOfANumber) {
  const Cardinal m = Ligne(Base->XiCivilite(), [](model::shared::TypeCivilite& c) { c.Nom = u"M."; });
  const Cardinal avec = Prof(u"DUPONT", u"Jean", [&](TypeProfesseur& p) {
    p.NumeroCivilite = m;
    p.ParametresInternet = decltype(p.ParametresInternet)(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123");
    p.ConsultationCDTAutorisee = true;
  });
  const Cardinal sans = Prof(u"SANS", u"Luc", [](TypeProfesseur& p) { p.DestinataireInfosParent = true; });

  Base->XiProfesseur()->AccederParNumero(sans);
  EXPECT_EQ(StrProfesseurCourant(true, false), u"SANS");
  EXPECT_EQ(StrCiviliteProfesseurCourant(), u"");
  EXPECT_FALSE(ConsultationCDTAutoriseeProfesseurCourant());
  Base->XiProfesseur()->AccederParNumero(avec);
  EXPECT_EQ(StrProfesseurCourant(true, true), u"M. DUPONT Jean");
  EXPECT_EQ(StrCiviliteProfesseurCourant(), u"M.");
  EXPECT_EQ(StrProfesseurNumero(sans, true, true), u"SANS Luc");
  EXPECT_EQ(StrProfesseurNumero(avec, false, false), u"DUPONT");
  EXPECT_EQ(StrProfesseurNumero(999, true, true), u"");
  EXPECT_EQ(Base->XiProfesseur()->NumArticleCourant, avec);

  EXPECT_EQ(StrParametresInternetProfesseur(avec), u"ABCDEFGHIJKLMNOPQRS");
  EXPECT_EQ(StrParametresInternetProfesseur(999), u"");
  EXPECT_TRUE(ConsultationCDTAutoriseeProfesseur(avec));
  EXPECT_TRUE(TProfesseur::LeProfesseurAutoriseConsultationCahierDeTextes(avec));
  EXPECT_FALSE(TProfesseur::LeProfesseurAutoriseConsultationCahierDeTextes(999));
  EXPECT_TRUE(ProfesseurDestinataireInfosParent(sans));
  EXPECT_FALSE(ProfesseurDestinataireInfosParent(avec));
  EXPECT_EQ(TProfesseur::StrProfesseur(sans, false, false), u"SANS");
  EXPECT_LT(TProfesseur::CompareProfNumeroParNom(avec, sans), 0);
  EXPECT_GT(TProfesseur::CompareProfNumeroParNom(sans, avec), 0);
  EXPECT_EQ(TProfesseur::CompareProfNumeroParNom(avec, avec), 0);
}

TEST_F(Professeurs, LoginsPasswordsEntLoginsAndNumen) {
  const Cardinal dupont = Prof(u"DUPONT", u"Jean", [&](TypeProfesseur& p) {
    p.NumeroAuthentifiant = Authentifiant(u"JDUPONT", TypeGenreAuthentifiant::GAut_Marvix, u"secret");
    p.NumeroAuthentifiantENT = Authentifiant(u"DUPONT", TypeGenreAuthentifiant::GAut_ENT);
    p.NUMEN = decltype(p.NUMEN)(u"ABCDEFGHIJKLMNOP");
  });
  const Cardinal masque = Prof(u"MASQUE", u"Luc", [&](TypeProfesseur& p) {
    p.NumeroAuthentifiant = Authentifiant(u"LMASQUE", TypeGenreAuthentifiant::GAut_Marvix, u"cache", true);
  });

  EXPECT_EQ(NumeroProfesseurDeLoginENT(u" dupont "), dupont);
  EXPECT_EQ(NumeroProfesseurDeLoginENT(u"jdupont"), 0u);
  EXPECT_EQ(TProfesseur::GetArticleNumeroParLogin(core::ChaineVersLoginCrypte(u"jdupont")), dupont);
  EXPECT_TRUE(core::LoginsCryptesEgaux(TProfesseur::GetLogin(dupont), core::ChaineVersLoginCrypte(u"JDUPONT")));
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(TProfesseur::GetMotDePasse(dupont)), u"SECRET");

  Base->XiProfesseur()->AccederParNumero(masque);
  EXPECT_FALSE(PositionnerProfesseurDeLogin(core::ChaineVersLoginCrypte(u"PERSONNE")));
  EXPECT_EQ(Base->XiProfesseur()->NumArticleCourant, masque);
  EXPECT_TRUE(core::LoginsCryptesEgaux(LoginDuProfesseurCourant(), core::ChaineVersLoginCrypte(u"LMASQUE")));
  EXPECT_TRUE(PositionnerProfesseurDeLogin(core::ChaineVersLoginCrypte(u"jdupont")));
  EXPECT_EQ(Base->XiProfesseur()->NumArticleCourant, dupont);
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(MotDePasseDuProfesseurCourant()), u"SECRET");

  // Shown as the desktop shows it: the mask hides a masked password.
  EXPECT_EQ(TProfesseur::StrMotDePasseInternetAffiche(dupont), u"SECRET");
  EXPECT_EQ(TProfesseur::StrMotDePasseInternetAffiche(masque), u"*****");
  EXPECT_TRUE(TProfesseur::MasquerMotDePasseInternet(masque));
  EXPECT_FALSE(TProfesseur::MasquerMotDePasseInternet(dupont));

  EXPECT_EQ(NumeroProfesseurDeNUMEN(u"ABCDEFGHIJKLMNOPQRST"), dupont);
  EXPECT_EQ(NumeroProfesseurDeNUMEN(u"ABCDEFGHIJKLMNOQ"), 0u);
  // The empty teacher and MASQUE have no NUMEN: an empty one names nobody.
  EXPECT_EQ(NumeroProfesseurDeNUMEN(u""), 0u);
  EXPECT_EQ(NumeroProfesseurDeNUMEN(u"   "), 0u);
}

TEST_F(Professeurs, PrincipalTeachersOfClassesStudentsAndThirdYear) {
  const Cardinal n3 = Ligne(Base->XiNiveau(), [](model::shared::TypeNiveau& n) { n.Libelle = u"3EME"; });
  const Cardinal n4 = Ligne(Base->XiNiveau(), [](model::shared::TypeNiveau& n) { n.Libelle = u"4EME"; });
  const Cardinal a = Prof(u"ALPHA"), b = Prof(u"BETA"), c = Prof(u"GAMMA");
  const Cardinal c3 = Ligne(Base->XiClasse(), [&](model::assessment::TypeClasse& x) {
    x.Nom = decltype(x.Nom)(u"3A");
    x.NumeroNiveau = n3;
    x.NumeroProfPrincipal = a;
  });
  Ligne(Base->XiClasse(), [&](model::assessment::TypeClasse& x) {
    x.Nom = decltype(x.Nom)(u"4A");
    x.NumeroNiveau = n4;
    x.NumeroProfPrincipal2 = b;
  });
  const Cardinal eleve = Eleve(u"ELEVE");
  Appartenance(c3, eleve, kPremiere, kDerniere);

  struct Cas {
    Cardinal Prof;
    bool Principal, DeTroisieme, DeLEleve;
  };
  for (const Cas& x : {Cas{a, true, true, true}, Cas{b, true, false, false}, Cas{c, false, false, false},
                       Cas{0, false, false, false}}) {
    EXPECT_EQ(LeProfesseurEstProfPrincipal(x.Prof), x.Principal) << x.Prof;
    EXPECT_EQ(LeProfesseurEstProfPrincipalDeTroisieme(x.Prof), x.DeTroisieme) << x.Prof;
    EXPECT_EQ(LeProfesseurEstProfPrincipalDeLEleve(x.Prof, eleve), x.DeLEleve) << x.Prof;
  }
  EXPECT_FALSE(LeProfesseurEstProfPrincipalDeLEleve(a, 999));
  EXPECT_EQ(Base->XiEleve()->NumArticleCourant, 0u);
  Base->XiEleve()->AccederParNumero(eleve);
  EXPECT_TRUE(LeProfesseurEstProfPrincipalDeLEleveCourant(a));
  EXPECT_FALSE(LeProfesseurEstProfPrincipalDeLEleveCourant(b));
}

TEST_F(Professeurs, OwnerOfATeacherEditionBaseFoundByNameElseByIdentOrRaised) {
  const Cardinal ici = Prof(u"DUPONT", u"Jean");
  auto edition = TBaseXiVlq::Creer(5);
  const auto proprietaire = [&](const String& ANom, Cardinal AIdent) {
    const Cardinal n = Ligne(edition->XiProfesseur(), [&](TypeProfesseur& p) {
      p.Nom = decltype(p.Nom)(ANom);
      p.Prenom = decltype(p.Prenom)(u"Jean");
      p.Ident = AIdent;
    });
    edition->ParametresPropriete()->SetProfesseurProprietaire(edition->XiProfesseur()->NumeroEnIdent(n));
    return n;
  };
  objectdb::jouet::TBaseJouet net;
  net.SetBaseXi(edition.get());

  Cardinal brisquet = 0, velmare = 0;
  // Same name here, whatever the ident.
  const Cardinal parNom = proprietaire(u" dupont", 999990);
  EXPECT_FALSE(TProfesseur::GetNumeroProfesseurProprietaire(net, brisquet, velmare));
  EXPECT_EQ(brisquet, parNom);
  EXPECT_EQ(velmare, ici);
  // Another name: the teacher of the same ident, else none.
  const Cardinal parIdent = proprietaire(u"AUTRE", Base->XiProfesseur()->NumeroEnIdent(ici));
  EXPECT_FALSE(TProfesseur::GetNumeroProfesseurProprietaire(net, velmare));
  EXPECT_EQ(velmare, ici);
  static_cast<void>(parIdent);
  proprietaire(u"INCONNU", 999999);
  EXPECT_FALSE(TProfesseur::GetNumeroProfesseurProprietaire(net, brisquet, velmare));
  EXPECT_EQ(velmare, 0u);

  edition->ParametresPropriete()->SetProfesseurProprietaire(4242);
  try {
    core::IgnorerResultat(TProfesseur::GetNumeroProfesseurProprietaire(net, brisquet, velmare), u"it raises");
    ADD_FAILURE() << "no exception";
  } catch (core::EResultat& e) {
    ASSERT_TRUE(e.GetResultat());
    EXPECT_TRUE(e.GetResultat()->GetEstUneErreur());
    EXPECT_EQ(e.GetResultat()->GetMessage(), u"Professeur propri\u00E9taire non trouv\u00E9 dans la base Brisquet");
  }
  EXPECT_EQ(brisquet, 0u);
  EXPECT_EQ(velmare, 0u);

  auto autre = std::make_unique<objectdb::jouet::TBaseJouet>();
  EXPECT_THROW(core::IgnorerResultat(TProfesseur::GetNumeroProfesseurProprietaire(*autre, velmare), u"it raises"),
               std::bad_cast);
  net.SetBaseXi(nullptr);
}

}  // namespace
}  // namespace business::people::vlq_professeur_test
